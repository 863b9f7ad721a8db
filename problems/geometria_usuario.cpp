// geometria_usuario.cpp: the drawing "Geometría" of a user design problem: the display-model arrays of
// the model view created at their capacities, filled by the problem's drawing routine from the current
// design, cut to what it used, and the view's title, colour range and box set for them. Called by the
// model view's build in place of the finite-element display model; calls the drawing routines, the store
// and the view's BorraModelo and MCajaCentro.
// Store: creates, cuts or deletes the display arrays (shared prefix); reads ICPD and VDIS.
// Blocks: reads ControlProblema.IDPU; writes view3d::AjustesDibujo (title, colour-range switch, counts).
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "platform/fileio/fileio.h"
#include "problems/problems.h"
#include "view3d/view3d.h"

namespace problems {

namespace {

constexpr std::string_view kTitulo = "Geometría";

// The display arrays in the order they are created, with their type and shape at creation.
struct Arreglo {
    std::string_view nombre, tipo;
    int nf, nc, np;
};
constexpr Arreglo kArreglos[] = {
    {view3d::kCpun, "R", kCapacidadPuntos, kCoordenadas, 1},
    {view3d::kCopc, "R", kCapacidadPuntos, kCoordenadas, 1},
    {view3d::kNupu, "E", kCapacidadPuntos, 1, 1},
    {view3d::kItpu, "E", kCapacidadPuntos, 1, 1},
    {view3d::kIcpu, "E", kCapacidadPuntos, 1, 1},
    {view3d::kIepu, "R", kCapacidadPuntos, 1, 1},
    {view3d::kEpun, "A8", kCapacidadPuntos, 1, 1},
    {view3d::kLins, "E", kCapacidadLineas, 3, 1},
    {view3d::kItli, "E", kCapacidadLineas, 1, 1},
    {view3d::kIcli, "E", kCapacidadLineas, 2, 1},
    {view3d::kIeli, "R", kCapacidadLineas, 1, 1},
    {view3d::kElin, "A8", kCapacidadLineas, 1, 1},
    {view3d::kIpol, "E", kCapacidadVertices, 1, 1},
    {view3d::kInpo, "E", kCapacidadPoligonos, 2, 1},
    {view3d::kNupo, "E", kCapacidadPoligonos, 1, 1},
    {view3d::kIcpo, "E", kCapacidadPoligonos, 4, 1},
    {view3d::kEpol, "A8", kCapacidadPoligonos, 1, 1},
    {view3d::kInpe, "E", kCapacidadSolidos, kCarasSolido, kVerticesCara},
    {view3d::kIcpe, "E", kCapacidadSolidos, kCarasSolido, kVerticesCara},
    {view3d::kEtpe, "A8", kCapacidadSolidos, 1, 1},
};

// The title "Geometría" and no colour range (so that the routine also stands alone).
void titulo_geometria() {
    view3d::AjustesDibujo& a = view3d::ajustes_dibujo;
    a.VerRangoColores = 0;
    a.LineasTitulo[0] = kTitulo;
}

int falla(std::string_view rutina) {
    store::ERRIRR(rutina);
    return 1;
}

// Cuts a family to its count: deleted when it is 0 or less, shrunk by the rows not used below the
// capacity. 0 done, 1 a store operation failed.
int recorta_familia(std::initializer_list<std::string_view> nombres, int cuenta, int capacidad) {
    for (const std::string_view n : nombres) {
        if (cuenta <= 0) {
            if (store::BORRA(n) != 0) return 1;
        } else if (cuenta < capacidad && store::REDUCE(n, capacidad - cuenta, 0, 0) != 0) {
            return 1;
        }
    }
    return 0;
}

// Cuts every family to what the drawing used. 0 done, 1 a store operation failed.
int recorta(const DibujoProblema& d) {
    if (d.npun < kCapacidadPuntos) {
        if (store::REDUCE(view3d::kCpun, kCapacidadPuntos - d.npun, kCoordenadas - d.ncoor, 0) != 0) return 1;
        if (recorta_familia({view3d::kNupu, view3d::kItpu, view3d::kIcpu, view3d::kIepu, view3d::kEpun},
                            d.npun, kCapacidadPuntos) != 0)
            return 1;
    }
    if (recorta_familia({view3d::kLins, view3d::kItli, view3d::kIcli, view3d::kIeli, view3d::kElin}, d.nlin,
                        kCapacidadLineas) != 0)
        return 1;
    if (d.npol <= 0) {
        if (recorta_familia({view3d::kIpol, view3d::kInpo, view3d::kNupo, view3d::kIcpo, view3d::kEpol}, 0,
                            1) != 0)
            return 1;
    } else if (d.npol < kCapacidadPoligonos) {
        if (d.nipo < kCapacidadVertices &&
            store::REDUCE(view3d::kIpol, kCapacidadVertices - d.nipo, 0, 0) != 0)
            return 1;
        if (recorta_familia({view3d::kInpo, view3d::kNupo, view3d::kIcpo, view3d::kEpol}, d.npol,
                            kCapacidadPoligonos) != 0)
            return 1;
    }
    if (d.nsol <= 0) return recorta_familia({view3d::kInpe, view3d::kIcpe, view3d::kEtpe}, 0, 1);
    if (d.nsol < kCapacidadSolidos) {
        for (const std::string_view n : {view3d::kInpe, view3d::kIcpe})
            if (store::REDUCE(n, kCapacidadSolidos - d.nsol, kCarasSolido - d.ncaras,
                              kVerticesCara - d.nvert) != 0)
                return 1;
        if (store::REDUCE(view3d::kEtpe, kCapacidadSolidos - d.nsol, 0, 0) != 0) return 1;
    }
    return 0;
}

}  // namespace

// D_Graficos_Cims = Dibujo: GRAFICOS de CIMentacioneS: the drawing routine of the problem.
//   d [in,out] the design and the display arrays (DibujoProblema); the counts on exit
// Blocks:  reads ControlProblema.IDPU.
// Returns: 0 drawn; 1 after ERRIRR.
// Notes:   "CIM2" draws the stepped footing, "CIM5" the tower-leg footing, "VA10" the plate girder; any other
// identifier writes " **ERROR**" and the kind to the
//          errors file and calls ERRIRR "D_Graficos_Cims" (a loaded user problem never gets here: its
//          reader refuses such identifiers).
int D_Graficos_Cims(DibujoProblema& d) {
    const std::string_view idpu = store::control_problema.IDPU.vista();
    if (store::iguales(idpu, "CIM2")) {
        DIB_CIM2(d);
        return 0;
    }
    if (store::iguales(idpu, "CIM5")) {
        DIB_CIM5(d);
        return 0;
    }
    if (store::iguales(idpu, "VA10")) {
        DIB_VA10(d);
        return 0;
    }
    if (const std::int32_t u = store::ficheros.IUERR; u > 0) {
        const std::string_view tipo = idpu.starts_with("CIM")  ? " Tipo de cimentación *"
                                      : idpu.starts_with("VA") ? " Tipo de viga armada *"
                                                               : " Tipo de problema *";
        static_cast<void>(fileio::escribe_libre(u, {mensaje_problemas::kErrorDibujo}));
        static_cast<void>(fileio::escribe_libre(u, {tipo, idpu.substr(0, 4), "* no válido"}));
    }
    store::ERRIRR("D_Graficos_Cims");
    return 1;
}

// Mp_Graficos_PU = Modelo de Problema: GRAFICOS: the display model of the current design.
// Store:   creates the twenty display arrays zero-filled under "########" at their capacities, lets the
//          drawing routine fill them, then cuts each family to its count (a family of count 0 is
//          deleted); reads ICPD (number of variables) and VDIS under the caller's prefix. May move arrays.
// Blocks:  writes AjustesDibujo: title "Geometría", colour range off, NPUN, NLIN, NPOL, NIPO.
// Returns: 0 done; 1 after ERRIRR ("Mp_Graficos_PU" for a failed store operation, or the drawing's).
// Notes:   the caller's prefix is current again on every way out.
int Mp_Graficos_PU() {
    titulo_geometria();
    {
        const store::PrefijoPrestado compartido("####", "####");
        if (compartido.estado() != 0) return falla("Mp_Graficos_PU");
        for (const Arreglo& a : kArreglos) {
            int posicion = 0;
            if (store::CREA_C(a.nombre, a.tipo, a.nf, a.nc, a.np, posicion) != 0)
                return falla("Mp_Graficos_PU");
        }
    }
    int posicion = 0;
    if (store::BUSCA(design::kContadoresDiseno, posicion) != 0 ||
        store::BUSCA(catalogues::kVariablesDiseno, posicion) != 0)
        return falla("Mp_Graficos_PU");
    DibujoProblema d;
    d.nvar = store::vista<std::int32_t>(design::kContadoresDiseno)[2];
    const auto vdis = store::vista<double>(catalogues::kVariablesDiseno);
    const std::vector<double> variables(vdis.begin(), vdis.end());
    d.VDIS = variables;
    const store::PrefijoPrestado compartido("####", "####");
    if (compartido.estado() != 0) return falla("Mp_Graficos_PU");
    d.CPUN = store::vista<float>(view3d::kCpun);
    d.NUPU = store::vista<std::int32_t>(view3d::kNupu);
    d.ITPU = store::vista<std::int32_t>(view3d::kItpu);
    d.ICPU = store::vista<std::int32_t>(view3d::kIcpu);
    d.IEPU = store::vista<float>(view3d::kIepu);
    d.EPUN = store::vista<store::Texto<8>>(view3d::kEpun);
    d.LINS = store::vista<std::int32_t>(view3d::kLins);
    d.ITLI = store::vista<std::int32_t>(view3d::kItli);
    d.ICLI = store::vista<std::int32_t>(view3d::kIcli);
    d.IELI = store::vista<float>(view3d::kIeli);
    d.ELIN = store::vista<store::Texto<8>>(view3d::kElin);
    d.IPOL = store::vista<std::int32_t>(view3d::kIpol);
    d.INPO = store::vista<std::int32_t>(view3d::kInpo);
    d.NUPO = store::vista<std::int32_t>(view3d::kNupo);
    d.ICPO = store::vista<std::int32_t>(view3d::kIcpo);
    d.EPOL = store::vista<store::Texto<8>>(view3d::kEpol);
    d.INPE = store::vista<std::int32_t>(view3d::kInpe);
    d.ICPE = store::vista<std::int32_t>(view3d::kIcpe);
    d.ETPE = store::vista<store::Texto<8>>(view3d::kEtpe);
    if (D_Graficos_Cims(d) != 0) return 1;
    if (recorta(d) != 0) return falla("Mp_Graficos_PU");
    view3d::AjustesDibujo& a = view3d::ajustes_dibujo;
    a.NPUN = d.npun;
    a.NLIN = d.nlin;
    a.NPOL = d.npol;
    a.NIPO = d.nipo;
    return 0;
}

// mg_PU = Modelo Grafico de un Problema de Usuario: the drawing "Geometría" in place of the display model.
// Store:   deletes the display model, then Mp_Graficos_PU. May move arrays.
// Blocks:  writes AjustesDibujo (title, colour range off, counts, the model box).
// Returns: 0 done; 1 after ERRIRR (a prefix operation: "mg_PU"; a step: its own name).
int mg_PU() {
    const store::PrefijoPrestado propio;
    if (propio.estado() != 0) return falla("mg_PU");
    titulo_geometria();
    const std::int32_t antes = store::estado_general.IESTADO;
    view3d::BorraModelo();  // reports its own failure through ERRIRR
    if (antes == 0 && store::estado_general.IESTADO != 0) return 1;
    if (Mp_Graficos_PU() != 0) return 1;
    view3d::MCajaCentro();
    return antes == 0 && store::estado_general.IESTADO != 0 ? 1 : 0;
}

}  // namespace problems

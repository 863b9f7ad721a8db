// optimisation/control/datos_sensibilidad.cpp: what the analytic sensitivities of pin-jointed trusses
// share: the model and design arrays they read (reune_modelo, reune_diseno) and the list of restrictions
// whose derivatives they form (lista_derivables). Called by the derivative routines of this folder; calls
// the model-size and restriction queries and the store. Store: reads NECU, INFE, LONG, PROM, PROE, COOR,
// VGRA, VDIS, I_VDIS, NPD, INPD, INVP, NVG, D_AREA, DCOO, ICON, ACTI, I_REST, LRED, LREDE.
#include <algorithm>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "model/secciones.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_sensibilidad;

// The view of an array with its rows; false when it is missing or holds fewer than nf x nc elements.
template <typename T>
bool toma(std::string_view nombre, std::span<const T>& v, int& nf, int nc_minimo = 1) {
    int nc = 0;
    if (!dimensiones(nombre, nf, nc) || nc < nc_minimo) return false;
    v = store::vista<const T>(nombre);
    return true;
}

// A logical scalar that may be missing (false then).
bool logico(std::string_view nombre) {
    bool v = false;
    return store::EXISTE_B(nombre) && store::LECMDL(nombre, v) == 0 && v;
}

}  // namespace

int reune_modelo(ModeloBarras& m) {
    std::int32_t n = 0;
    const auto tamano = [&](std::string_view orden, int& valor) {
        if (!entero_modelo(orden, n)) return false;
        valor = n;
        return true;
    };
    if (!tamano("NEQ ", m.neq) || !tamano("NHC ", m.nhc) || !tamano("NE  ", m.ne) || !tamano("NU  ", m.nu) ||
        !tamano("NDIM", m.ndim) || !tamano("NGDL", m.ngdl) || !tamano("NNE ", m.nne))
        return 1;
    int nf = 0;
    if (!toma(model::kNecu, m.NECU, nf, m.ngdl) || nf < m.nu ||
        !toma(model::kInfe, m.INFE, m.nf_infe, m.nne + 2) || m.nf_infe < m.ne ||
        !toma(model::kLong, m.LONG, nf) || nf < m.ne || !toma(model::kProm, m.PROM, m.nf_prom, 6) ||
        !toma(model::kProe, m.PROE, m.nf_proe) || !toma(model::kCoor, m.COOR, m.nf_coor, m.ndim) ||
        m.nf_coor < m.nu)
        return 1;
    if (store::EXISTE_B(model::kVgra) && !toma(model::kVgra, m.VGRA, m.nf_vgra, m.ndim)) return 1;
    return 0;
}

int reune_diseno(DisenoBarras& d) {
    int nf = 0;
    if (!toma(catalogues::kVariablesDiseno, d.VDIS, d.nvd) ||
        !toma(design::kDescriptorVariables, d.I_VDIS, nf, 2) || nf != d.nvd ||
        store::LECMDE(catalogues::kNumeroPropiedadesDiseno, d.npd) != 0 ||
        store::LECMDE(problema::kVariablesGeometria, d.nvg) != 0)
        return 1;
    d.nt = d.nf = 0;
    if (d.npd >= 1) {
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (!toma(model::kInpd, d.INPD, nf) || nf < d.npd || !store::EXISTE_B(catalogues::kVariablesLey) ||
            store::TAMANO(catalogues::kVariablesLey, nf, d.nt, d.nf, tipo, palabras) != 0 || nf != d.npd)
            return 1;
        d.INVP = store::vista<const std::int32_t>(catalogues::kVariablesLey);
        if (!toma(kTasasPropiedades, d.D_AREA, nf, std::max(d.nvd, 1)) || nf != d.npd) return 1;
    }
    if (d.nvg >= 1) {
        int np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (!store::EXISTE_B(kTasasCoordenadas) ||
            store::TAMANO(kTasasCoordenadas, d.nu, d.ndim, np, tipo, palabras) != 0 || np < d.nvg)
            return 1;
        d.DCOO = store::vista<const double>(kTasasCoordenadas);
    }
    return 0;
}

int DisenoBarras::propiedad(int p) const {
    if (npd < 1) return p;
    const auto it = std::find(INPD.begin(), INPD.begin() + npd, p);
    return it == INPD.begin() + npd ? 0 : static_cast<int>(it - INPD.begin()) + 1;
}

bool DisenoBarras::mueve(int a, int b, int g) const {
    if (g < 1 || g > nvg || DCOO.empty()) return false;
    for (int k = 1; k <= ndim; ++k)
        if (dcoo(a, k, g) != 0.0 || dcoo(b, k, g) != 0.0) return true;
    return false;
}

// lista_derivables: the restrictions whose derivatives the analytic road forms.
//   lista  [out] in slot order: those passed to the optimiser (I_REST column 4 > 0) and active (ACTI) of
//                the kinds "TENS", "PAND", "ESBE" and "DESP", with their element or displacement row
//   nra    [out] the active optimiser restrictions ACTI(1..m)
//   rutina [in]  the name of the irrecoverable error
// Store:   reads ICON, ACTI, I_REST, LRED, LREDE, NORMA, LASCE, LPESOM; the restriction queries "TIPR",
// "TIPP", "TIPE", "NERT",
//          "NERE".
// Returns: 0 done; 1 after ERRIRR(rutina): a missing array, a failing query, a stress or slenderness
//          restriction of a set grouped by property sets (three lines in the errors file: its governing
//          element changes with the design), or a stress restriction valued by the "NBE-MV" standard or
//          the ASCE checks, or a buckling one with the fitter's weight (three lines: other rules).
int lista_derivables(std::vector<Derivable>& lista, int& nra, std::string_view rutina) {
    lista.clear();
    nra = 0;
    Cuentas c;
    int nf_rest = 0, nc_rest = 0;
    if (lee_cuentas(c, true) != 0 || !dimensiones(problema::kTablaRestricciones, nf_rest, nc_rest) ||
        nc_rest < 4 || nf_rest < c.nrest || (c.m > 0 && !store::EXISTE_B(problema::kActivasProblema)))
        return irrecuperable(rutina);
    std::vector<std::int32_t> acti(static_cast<std::size_t>(std::max(c.m, 0)), 0);
    if (c.m > 0) {
        const auto v = store::vista<const std::int32_t>(problema::kActivasProblema);
        if (std::ssize(v) < c.m) return irrecuperable(rutina);
        std::copy_n(v.begin(), c.m, acti.begin());
    }
    nra = static_cast<int>(std::ranges::count_if(acti, [](std::int32_t a) { return a != 0; }));
    const bool agrupada_t = logico(problema::kAgrupaRT), agrupada_e = logico(problema::kAgrupaRE);
    // Stress values by the steel standard, the ASCE checks or with the fitter's weight follow other rules.
    store::Texto<8> norma;
    if (store::EXISTE_B(problema::kNorma) && store::LECMDA(problema::kNorma, norma.datos()) != 0)
        return irrecuperable(rutina);
    const bool otra_regla = norma.vista().starts_with("NBE-MV") || logico(kComprobacionAcero),
               peso_montador = logico(problema::kPesoMontadorSi);
    for (int k = 1; k <= c.nrest; ++k) {
        const auto i_rest = [&](int j) {
            return store::vista<const std::int32_t>(
                problema::kTablaRestricciones)[ModeloBarras::ix(k, j, nf_rest)];
        };
        Derivable r{k, i_rest(4), i_rest(3), {}, {}, 0, i_rest(2)};
        if (r.ira < 1 || r.ira > c.m || acti[static_cast<std::size_t>(r.ira - 1)] == 0) continue;
        std::int32_t n = 0;
        if (!consulta_restriccion(k, r.caso, "TIPR", n, r.tipo)) return irrecuperable(rutina);
        const bool tension = r.tipo == "TENS" || r.tipo == "PAND", esbeltez = r.tipo == "ESBE";
        if (!tension && !esbeltez && !(r.tipo == "DESP")) continue;
        if ((tension && agrupada_t) || (esbeltez && agrupada_e)) {
            input::registra_err({msj::kErrorCorto});
            input::registra_err({msj::kNoImplementadas});
            input::registra_err({msj::kAgrupadas, k});
            return irrecuperable(rutina);
        }
        if (tension && (otra_regla || (peso_montador && r.tipo == "PAND"))) {
            input::registra_err({msj::kErrorCorto});
            input::registra_err({msj::kNoImplementadas});
            input::registra_err({msj::kOtraRegla, k});
            return irrecuperable(rutina);
        }
        if (tension || esbeltez) {
            store::Texto<4> w;
            if ((r.tipo == "PAND" || esbeltez) &&
                !consulta_restriccion(k, r.caso, esbeltez ? "TIPE" : "TIPP", n, r.subtipo))
                return irrecuperable(rutina);
            if (!consulta_restriccion(r.fila, r.caso, tension ? "NERT" : "NERE", n, w))
                return irrecuperable(rutina);
            r.elemento = n;
        }
        lista.push_back(r);
    }
    return 0;
}

}  // namespace control

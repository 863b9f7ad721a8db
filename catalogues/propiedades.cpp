// catalogues/propiedades.cpp: the section-property calculator: MPROEV runs it over the property sets of law
// kind "VL_M" and copies the results into PROE; MPPROP computes one design property (DATPER's polygon,
// PROPIF, PROPIC and the torsion constant) by the order words of ORDPRO (OPPROP). Called by the design
// model's property update; calls DATPER, PROPIF, PROPIC and the store. Arrays: ORDPRO, the 21 work arrays,
// PROPER, PROPEC (made and deleted); PROPEP, PROPEG, PROAUX (kept); reads NPD, TIPV, PROE (written).
// Blocks: TrabajoSecciones (the calculation-axis record), Ficheros.IUSAL and IUERR.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace catalogues {

namespace {

using input::registra_err;

inline constexpr std::string_view kVacio = "****";  // an empty slot of ORDPRO

// One work array of MPPROP: name, type code and shape by the polygon's n points and m plates.
struct ArrayTrabajo {
    std::string_view nombre, tipo;
    bool por_puntos;  // first dimension n (else m)
    int nc, np;
};
constexpr ArrayTrabajo kTrabajo[] = {
    {kLongitudPlacas, "D", false, 1, 1},   {kAreaPlacas, "D", false, 1, 1},
    {kAnguloPlacas, "D", false, 1, 1},     {kSectorialG, "D", true, 1, 1},
    {kSectorialNormal, "D", true, 1, 1},   {kMomentosSectoriales, "D", false, 2, 1},
    {kOrdenPlacas, "E", false, 2, 1},      {kIncidencias, "E", false, 2, 1},
    {kPuntosPrincipales, "D", true, 2, 1}, {kPuntosCortante, "D", true, 2, 1},
    {kPuntoAlcanzado, "E", true, 1, 1},    {kGradoPunto, "E", true, 1, 1},
    {kSumadasPunto, "E", true, 1, 1},      {kMomentoPunto, "D", true, 1, 1},
    {kPlacaSumada, "E", false, 1, 1},      {kOrdenRecorrido, "E", false, 1, 1},
    {kPlacaColocada, "L", false, 1, 1},    {kEsquinasYRef, "D", false, 2, 2},
    {kEsquinasZRef, "D", false, 2, 2},     {kEsquinasYPri, "D", false, 2, 2},
    {kEsquinasZPri, "D", false, 2, 2}};

// Deletes the arrays named, last first; 1 when a deletion failed (the store reports it).
int borra_en_orden_inverso(const std::vector<std::string_view>& creados) {
    int estado = 0;
    for (auto it = creados.rbegin(); it != creados.rend(); ++it) estado |= store::BORRA(*it);
    return estado;
}

// Finds a kept result array, or creates it (nf x nc) when missing.
int busca_o_crea(std::string_view nombre, int nf, int nc) {
    int existe = 0, posicion = 0;
    if (store::EXISTE(nombre, existe) != 0) return 1;
    return existe == 1 ? store::BUSCA(nombre, posicion) : store::CREA(nombre, "D", nf, nc, 1, posicion);
}

// Row d (1-based) of a (filas x columnas) double array, column c (1-based).
double& celda(std::span<double> a, int filas, int d, int c) {
    return a[static_cast<std::size_t>((d - 1) + (c - 1) * filas)];
}

// The torsion listing on the listing file.
void lista_torsion(double IX) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    const std::string igual = " " + std::string(30, '=');
    for (const std::string& l : {igual, std::string(" = Características de torsión ="), igual, std::string(),
                                 std::string(), std::string(" MOMENTO DE INERCIA DE TORSION PURA (\"IX\"):"),
                                 " IX=" + fileio::edita_e(IX, 15, 8), std::string()})
        (void)fileio::escribe_registro(u, l);
}

// The 17 values of one row in one axis system (columns 1..17).
using Fila17 = std::array<double, kColumnasPropiedades>;

}  // namespace

// OPPROP = Ordenes de Propiedades: the order words of the calculator.
//   ordenes [in,out] the slots of ORDPRO; all set to "****" when "BORR" is among the words read
//   o       [out]    flexure ("PROF", "PROC", "TODO"), shear centre ("PROC", "TODO"), torsion ("PROT",
//                    "TODO"), print ("IMPR"); "****" is skipped, every other word counts as an order
// Blocks:  reads Ficheros.IUERR; ERRIRR writes EstadoGeneral.IESTADO.
// Returns: 0 done; 1 an unknown word (two lines, ERRIRR "OPPROP"; the slots after it are not read, the
//          flags set so far stay, the slots are not refilled) or no order at all (two lines, ERRIRR).
int OPPROP(std::span<store::Texto<4>> ordenes, OrdenesPropiedades& o) {
    o = {};
    bool borra = false, alguna = false;
    for (const store::Texto<4>& palabra : ordenes) {
        const std::string_view w = palabra.vista();
        if (w == kVacio) continue;
        if (w == "PROF") {
            o.flexion = true;
        } else if (w == "PROC") {
            o.flexion = o.cortante = true;
        } else if (w == "PROT") {
            o.torsion = true;
        } else if (w == "TODO") {
            o.flexion = o.cortante = o.torsion = true;
        } else if (w == "IMPR") {
            o.imprime = true;
        } else if (w == "BORR") {
            borra = true;
        } else {
            registra_err({mensaje_sec::kErrorOrden});
            registra_err({mensaje_sec::kOrden, w, mensaje_sec::kNoDefinida});
            store::ERRIRR("OPPROP");
            return 1;
        }
        alguna = true;
    }
    if (!alguna) {
        registra_err({mensaje_sec::kErrorSinOrden});
        registra_err({mensaje_sec::kSinOrden});
        store::ERRIRR("OPPROP");
        return 1;
    }
    if (borra)
        for (store::Texto<4>& palabra : ordenes) palabra = kVacio;
    return 0;
}

// MPPROP = Memoria de PROPiedades: the section properties of design property d.
//   d [in] design property, 1..NPD (the rows of PROPEP)
// Store:   reads ORDPRO (may refill it), NPD, the law arrays (DATPER); creates and deletes the 21 work
//          arrays, PROPER and PROPEC; finds or creates PROPEP, PROPEG (NPD x 17), PROAUX (NPD x 10) and
//          writes their row d. May move arrays.
// Blocks:  TrabajoSecciones: DATPER's polygon; YGO, ZGO, BETA written after the flexure step.
// Notes:   a failed store operation: ERRIRR "MPPROP", the arrays made by this call deleted again. Failures
//          of DATPER, OPPROP, PROPIF and PROPIC are reported by them and the call goes on with what it
//          has (the shear-centre step needs a flexure step that did not fail); the columns of a step that
//          did not run hold 0. Listings only with "IMPR".
void MPPROP(int d) {
    DATPER(d);
    const TrabajoSecciones& b = trabajo_secciones;
    const PoligonoSeccion p = poligono_trabajo(b);
    const int n = kPuntosPerfil, m = kPlacasPerfil;

    int nf = 0, nc = 0, np = 0, posicion = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::BUSCA(kOrdenesPropiedades, posicion) != 0 ||
        store::TAMANO(kOrdenesPropiedades, nf, nc, np, tipo, palabras) != 0)
        return store::ERRIRR("MPPROP");
    const int slots = nf;

    std::vector<std::string_view> creados;
    const auto falla = [&creados] {
        (void)borra_en_orden_inverso(creados);
        store::ERRIRR("MPPROP");
    };
    for (const ArrayTrabajo& a : kTrabajo) {
        if (store::CREA(a.nombre, a.tipo, a.por_puntos ? n : m, a.nc, a.np, posicion) != 0) return falla();
        creados.push_back(a.nombre);
    }
    std::int32_t npd = 0;
    if (store::LECMDE(kNumeroPropiedadesDiseno, npd) != 0 || npd < 1 ||
        busca_o_crea(kPropiedadesPrincipales, npd, kColumnasPropiedades) != 0)
        return falla();
    for (const store::Nombre* nombre : {&kPropiedadesReferencia, &kPropiedadesCalculo}) {
        if (store::CREA(*nombre, "D", kColumnasPropiedades, 1, 1, posicion) != 0) return falla();
        creados.push_back(nombre->vista());  // the constant's own characters: the view outlives the loop
    }
    if (busca_o_crea(kPropiedadesCentroide, npd, kColumnasPropiedades) != 0 ||
        busca_o_crea(kPropiedadesAuxiliares, npd, kColumnasAuxiliares) != 0 ||
        store::TAMANO(kPropiedadesPrincipales, nf, nc, np, tipo, palabras) != 0)
        return falla();
    const int filas = nf;  // the NPD of the first call
    if (d < 1 || d > filas) {
        registra_err({mensaje_sec::kFueraDeResultados, d, filas});
        return falla();
    }

    // Order words (a failure is reported and the call goes on with the flags set so far).
    OrdenesPropiedades o;
    (void)OPPROP(store::vista<store::Texto<4>>(kOrdenesPropiedades).first(static_cast<std::size_t>(slots)),
                 o);
    const EjesCalculo ejes{b.ejes_calculo[0], b.ejes_calculo[1], b.ejes_calculo[2]};

    PropiedadesFlexion f;
    PropiedadesCortante c;
    double IX = 0;
    bool flexion_calculada = false;
    if (o.flexion) {
        const TrabajoFlexion w{
            store::vista<double>(kLongitudPlacas), store::vista<double>(kAreaPlacas),
            store::vista<double>(kAnguloPlacas),   store::vista<double>(kPuntosPrincipales),
            store::vista<double>(kEsquinasYRef),   store::vista<double>(kEsquinasZRef),
            store::vista<double>(kEsquinasYPri),   store::vista<double>(kEsquinasZPri)};
        flexion_calculada = PROPIF(p, ejes, o.imprime, w, f) == 0;
        trabajo_secciones.ejes_calculo[3] = f.YGO;
        trabajo_secciones.ejes_calculo[4] = f.ZGO;
        trabajo_secciones.ejes_calculo[5] = f.BETA;
    }
    if (o.cortante && flexion_calculada) {
        const auto E = [](store::Nombre nombre) { return store::vista<std::int32_t>(nombre); };
        const auto D = [](store::Nombre nombre) { return store::vista<double>(nombre); };
        const TrabajoCortante w{D(kPuntosPrincipales), D(kPuntosCortante), D(kSectorialG),
                                D(kSectorialNormal),   D(kMomentoPunto),   D(kMomentosSectoriales),
                                E(kPuntoAlcanzado),    E(kPlacaColocada),  E(kIncidencias),
                                E(kOrdenRecorrido),    E(kOrdenPlacas),    E(kGradoPunto),
                                E(kSumadasPunto),      E(kPlacaSumada)};
        (void)PROPIC(p, ejes, f, store::vista<double>(kAreaPlacas), o.imprime, w, c);
    }
    if (o.torsion) {
        for (int i = 0; i < m; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int I = b.inicio_placa[k] - 1, J = b.fin_placa[k] - 1;
            const double L =
                std::hypot(b.y_punto[static_cast<std::size_t>(J)] - b.y_punto[static_cast<std::size_t>(I)],
                           b.z_punto[static_cast<std::size_t>(J)] - b.z_punto[static_cast<std::size_t>(I)]);
            const double t = b.espesor[k];
            IX += L * t * t * t / 3.0;
        }
        if (o.imprime) lista_torsion(IX);
    }

    // Rows of the four axis systems and PROAUX.
    const auto fila = [&](double Ia, double Ib, double Iab, double ycec, double zcec) {
        Fila17 v{};
        v[0] = f.A;
        v[3] = IX;
        v[4] = Ia;
        v[5] = Ib;
        v[6] = Iab;
        v[13] = f.A > 0 ? std::sqrt(Ia / f.A) : 0.0;
        v[14] = f.A > 0 ? std::sqrt(Ib / f.A) : 0.0;
        v[15] = ycec;
        v[16] = zcec;
        return v;
    };
    Fila17 principal = fila(f.IY, f.IZ, 0, c.YCEC, c.ZCEC);
    principal[8] = f.WYPOS;
    principal[9] = f.WYNEG;
    principal[10] = f.WZPOS;
    principal[11] = f.WZNEG;
    const Fila17 centroide = fila(f.IYG, f.IZG, f.IYZG, c.YCECG, c.ZCECG);
    const Fila17 referencia = fila(f.IYO, f.IZO, f.IYOZO, c.YCECO, c.ZCECO);
    const Fila17 calculo = fila(f.IYC, f.IZC, f.IYZC, c.YCECC, c.ZCECC);
    const std::array<double, kColumnasAuxiliares> aux = {f.YGO, f.ZGO,  f.YGC,   f.ZGC,   f.SY,
                                                         f.SZ,  f.BETA, c.ISECY, c.ISECZ, c.ISEC};
    const auto pep = store::vista<double>(kPropiedadesPrincipales);
    const auto peg = store::vista<double>(kPropiedadesCentroide);
    const auto pau = store::vista<double>(kPropiedadesAuxiliares);
    for (int k = 1; k <= kColumnasPropiedades; ++k) {
        const auto j = static_cast<std::size_t>(k - 1);
        celda(pep, filas, d, k) = principal[j];
        celda(peg, filas, d, k) = centroide[j];
    }
    for (int k = 1; k <= kColumnasAuxiliares; ++k)
        celda(pau, filas, d, k) = aux[static_cast<std::size_t>(k - 1)];
    std::ranges::copy(referencia, store::vista<double>(kPropiedadesReferencia).begin());
    std::ranges::copy(calculo, store::vista<double>(kPropiedadesCalculo).begin());

    if (borra_en_orden_inverso(creados) != 0) store::ERRIRR("MPPROP");
}

// MPROEV = Modifica PROE por Variables: the property sets of law kind "VL_M" from their computed sections.
// Store:   creates ORDPRO when missing (5 slots "****"), writes "TODO" in slot 1 and deletes it at the end;
//          reads PROE's shape and TIPV; runs MPPROP for each set d with TIPV(d) = "VL_M" and writes PROE
//          (d, 1..7) from PROPEP (A, Ay, Az, the thin-walled torsion constant It, Iy, Iz and Iyz, 0, in the
//          principal axes), PROE(d, 9) the smaller magnitude of PROPEP(d, 9..10) and PROE(d, 10) of
//          PROPEP(d, 11..12); the other columns keep theirs. May move arrays.
// Notes:   a failed store operation on ORDPRO, PROE or TIPV: ERRIRR "MPROEV" and the run ends; PROPEP
//          missing, or fewer rows of PROPEP or entries of TIPV than property sets: ERRIRR "EPROEV", the
//          loop ends and ORDPRO is deleted.
void MPROEV() {
    int existe = 0, posicion = 0, nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::EXISTE(kOrdenesPropiedades, existe) != 0) return store::ERRIRR("MPROEV");
    if (existe == 0) {
        if (store::CREA(kOrdenesPropiedades, "A4", kSlotsOrdenes, 1, 1, posicion) != 0)
            return store::ERRIRR("MPROEV");
        for (auto& s : store::vista<store::Texto<4>>(kOrdenesPropiedades)) s = kVacio;
    } else if (store::BUSCA(kOrdenesPropiedades, posicion) != 0) {
        return store::ERRIRR("MPROEV");
    }
    if (store::BUSCA(kPropiedadesGeometricas, posicion) != 0 ||
        store::TAMANO(kPropiedadesGeometricas, nf, nc, np, tipo, palabras) != 0 ||
        store::BUSCA(kTipoLey, posicion) != 0)
        return store::ERRIRR("MPROEV");
    const int npg = nf, nip = nc;
    store::vista<store::Texto<4>>(kOrdenesPropiedades)[0] = "TODO";

    for (int d = 1; d <= npg; ++d) {
        const auto entradas = static_cast<std::int32_t>(store::vista<store::Texto<4>>(kTipoLey).size());
        if (d > entradas) {
            registra_err({mensaje_sec::kSinCobertura, npg, entradas});
            store::ERRIRR("EPROEV");
            break;
        }
        if (!(store::vista<store::Texto<4>>(kTipoLey)[static_cast<std::size_t>(d - 1)] == "VL_M")) continue;
        MPPROP(d);
        if (store::BUSCA(kPropiedadesPrincipales, posicion) != 0 ||
            store::TAMANO(kPropiedadesPrincipales, nf, nc, np, tipo, palabras) != 0) {
            store::ERRIRR("EPROEV");
            break;
        }
        if (d > nf) {
            registra_err({mensaje_sec::kSinCobertura, npg, entradas, nf});
            store::ERRIRR("EPROEV");
            break;
        }
        const auto pep = store::vista<double>(kPropiedadesPrincipales);
        const auto proe = store::vista<double>(kPropiedadesGeometricas);
        const auto P = [&](int c) { return celda(pep, nf, d, c); };
        // every value the section determines in the axes PROE takes (the principal ones): its torsion
        // constant too, which a space frame's bars take as their torsional stiffness
        for (const int c : {1, 2, 3, 4, 5, 6, 7}) celda(proe, npg, d, c) = P(c);
        if (nip >= 10) {
            celda(proe, npg, d, 9) = std::min(std::abs(P(9)), std::abs(P(10)));
            celda(proe, npg, d, 10) = std::min(std::abs(P(11)), std::abs(P(12)));
        }
    }
    if (store::BORRA(kOrdenesPropiedades) != 0) store::ERRIRR("MPROEV");
}

}  // namespace catalogues

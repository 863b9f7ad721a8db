// design/puntos_forma.cpp: the points of a parametric shape model that follow the design: control points
// moved from their base points along fixed directions by design variables (MACT_PC), dependent points at
// fixed fractions between two other points (MCOOR_PD) and the section points, the superelement nodes of
// the mesh data file (MACT_CS). Called by the shape-model builders, DF_REPF and DF_DMOD; calls the store,
// the errors file and ERRIRR. Arrays: INF_PC, COOR_PF, DIR_PC, VDIS -> COOR_PC; COOR_PG, COOR_PS, INF_PD
// -> COOR_PD, TPD; INF_SE, INF_N_SE, COOR_PG, COOR_PS, COOR_PD -> COOR_SE; NPS_ESC read.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "store/store.h"

namespace design {

int busca_puntos(std::string_view nombre, PuntosPlanos& p) {
    Extension e;
    if (busca_extension(nombre, e) != 0 || e.nc < 2) return 1;
    p = {store::vista<double>(nombre), e.nf};
    return 0;
}

int busca_tabla(std::string_view nombre, TablaEnteros& t) {
    Extension e;
    if (busca_extension(nombre, e) != 0) return 1;
    t = {store::vista<std::int32_t>(nombre), e.nf, e.nc * e.np};
    return 0;
}

int muestras_escritas() {
    std::int32_t n = 0;
    if (!store::EXISTE_B(kMuestrasEscritas) || store::LECMDE(kMuestrasEscritas, n) != 0) return 0;
    return n;
}

namespace {

using namespace mensaje_dis;

// A reference (row, kind) of a dependent or section point to a sample point that the last representation
// did not write (a row outside 1..escritas). Reported with the point's number; true when reported.
bool muestra_sin_calcular(std::string_view que, int punto, int clase, int fila, int escritas) {
    if (clase != 2 || (fila >= 1 && fila <= escritas)) return false;
    input::registra_err({kErrorPuntos});
    input::registra_err({que, punto, kMuestra, fila, kSinCalcular, escritas});
    return true;
}

// Point (fila, clase) of a dependent-point reference: 1 COOR_PG, 2 COOR_PS, else COOR_PD.
struct FuentesPuntos {
    PuntosPlanos pg, ps, pd;
    [[nodiscard]] const PuntosPlanos& de(int clase) const { return clase == 1 ? pg : clase == 2 ? ps : pd; }
};

}  // namespace

// MACT_PC = Modifica (ACTualiza) los Puntos de Control: for every control point i (1..rows of COOR_PC),
//          COOR_PC(i) = COOR_PF(b) + (VDIS(v) [+ VDIS(v2)]) (cos th, sin th), b, th = DIR_PC(.), v, v2
//          from INF_PC(i, 1..4) (v2 only when > 0): a signed distance along a fixed direction.
// Store:   reads INF_PC, COOR_PF, DIR_PC, VDIS; writes COOR_PC.
// Blocks:  IESTADO through ERRIRR.
// Notes:   an array missing, or a control point naming a design variable outside 1..rows of VDIS (the
//          line of each), ends in ERRIRR "MACT_PC" with COOR_PC unchanged.
void MACT_PC() {
    TablaEnteros inf;
    PuntosPlanos pf, pc;
    Extension dir, vdis;
    if (busca_tabla(kInfControl, inf) != 0 || busca_puntos(kPuntosBase, pf) != 0 ||
        busca_puntos(kPuntosControl, pc) != 0 || busca_extension(kDirecciones, dir) != 0 ||
        busca_extension(catalogues::kVariablesDiseno, vdis) != 0)
        return store::ERRIRR("MACT_PC");
    VERIFICA(inf.nf >= pc.n && inf.nc >= 4, "INF_PC holds a row of four per control point");
    bool mal = false;
    for (int i = 1; i <= pc.n; ++i)
        for (const int c : {3, 4}) {
            const std::int32_t v = inf(i, c);
            if ((c == 3 || v > 0) && (v < 1 || v > vdis.nf)) {
                input::registra_err({kErrorPuntos});
                input::registra_err({kPuntoControl, i, kVariableFuera, v, kMaximoVdis, vdis.nf});
                mal = true;
            }
        }
    if (mal) return store::ERRIRR("MACT_PC");
    const auto DIR = store::vista<const double>(kDirecciones);
    const auto VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    for (int i = 1; i <= pc.n; ++i) {
        const int b = inf(i, 1), k = inf(i, 2);
        VERIFICA(b >= 1 && b <= pf.n && k >= 1 && k <= dir.nf, "base points and directions of INF_PC exist");
        const double theta = DIR[static_cast<std::size_t>(k - 1)];
        const double d = VDIS[static_cast<std::size_t>(inf(i, 3) - 1)];
        double x = pf.x(b) + d * std::cos(theta);
        double y = pf.y(b) + d * std::sin(theta);
        if (inf(i, 4) > 0) {
            const double e = VDIS[static_cast<std::size_t>(inf(i, 4) - 1)];
            x += e * std::cos(theta);
            y += e * std::sin(theta);
        }
        pc.x(i) = x;
        pc.y(i) = y;
    }
}

// MCOOR_PD = Modifica las COORdenadas de los Puntos Dependientes: dependent point i lies on the line from
//          P1 = (INF_PD(i,1), kind INF_PD(i,2)) to P2 = (INF_PD(i,3), INF_PD(i,4)) at w = INF_PD(i,5)/1000
//          (formed in single precision): X1 + (X2 - X1) w, Y1 + w (Y2 - Y1). Kinds: 1 COOR_PG, 2 COOR_PS,
//          else COOR_PD (which must have been computed first).
// Store:   reads COOR_PG, COOR_PS, INF_PD, NPS_ESC; creates COOR_PD (D, nPD x 2) and TPD (E, nPD) when
//          COOR_PD does not exist, else writes them (TPD(i) 1 when point i was computed). May move arrays.
// Blocks:  IESTADO through ERRIRR.
// Notes:   points are resolved in passes (a point referring to a dependent point not yet computed waits
//          for the next pass), at most 30; then the unresolved report and ERRIRR "ECOOR_PD", the points
//          computed keeping their values. An array missing or not created: ERRIRR "MCOOR_PD". A reference
//          to a sample point that the last representation did not write is reported (each one) before
//          anything is written, then ERRIRR "MCOOR_PD".
void MCOOR_PD() {
    TablaEnteros inf;
    if (busca_tabla(kInfDependientes, inf) != 0) return store::ERRIRR("MCOOR_PD");
    VERIFICA(inf.nc >= 5, "INF_PD holds five columns");
    const int npd = inf.nf;
    if (!store::EXISTE_B(kPuntosDependientes) && (store::crea<double>(kPuntosDependientes, npd, 2) != 0 ||
                                                  store::crea<std::int32_t>(kDependientesHechos, npd) != 0))
        return store::ERRIRR("MCOOR_PD");
    FuentesPuntos f;
    TablaEnteros tpd;
    if (busca_tabla(kInfDependientes, inf) != 0 || busca_puntos(kPuntosGenerales, f.pg) != 0 ||
        busca_puntos(kPuntosMuestra, f.ps) != 0 || busca_puntos(kPuntosDependientes, f.pd) != 0 ||
        busca_tabla(kDependientesHechos, tpd) != 0)
        return store::ERRIRR("MCOOR_PD");
    VERIFICA(f.pd.n >= npd && tpd.nf >= npd, "COOR_PD and TPD hold a row per dependent point");
    const int escritas = muestras_escritas();
    bool mal = false;
    for (int i = 1; i <= npd; ++i)
        for (const int c : {1, 3})
            mal = muestra_sin_calcular(kPuntoDependiente, i, inf(i, c + 1), inf(i, c), escritas) || mal;
    if (mal) return store::ERRIRR("MCOOR_PD");

    for (int i = 1; i <= npd; ++i) tpd(i, 1) = 0;
    auto calculado = [&](int c, int i) {
        return inf(i, c + 1) == 1 || inf(i, c + 1) == 2 || tpd(inf(i, c), 1) == 1;
    };
    int pasadas = 0;
    bool salto = true;
    while (salto && pasadas < kPasadasDependientes) {
        ++pasadas;
        salto = false;
        for (int i = 1; i <= npd; ++i) {
            if (tpd(i, 1) != 0) continue;
            for (const int c : {1, 3})
                VERIFICA(inf(i, c) >= 1 && inf(i, c) <= f.de(inf(i, c + 1)).n, "the points of INF_PD exist");
            if (!calculado(1, i) || !calculado(3, i)) {
                salto = true;
                continue;
            }
            const PuntosPlanos& a = f.de(inf(i, 2));
            const PuntosPlanos& b = f.de(inf(i, 4));
            const int fa = inf(i, 1), fb = inf(i, 3);
            const double w = static_cast<double>(static_cast<float>(inf(i, 5)) / 1000.0F);
            f.pd.x(i) = a.x(fa) + (b.x(fb) - a.x(fa)) * w;
            f.pd.y(i) = a.y(fa) + w * (b.y(fb) - a.y(fa));
            tpd(i, 1) = 1;
        }
    }
    if (!salto) return;
    std::string hechos(kPuntosSin);
    for (int i = 1; i <= npd; ++i) hechos += " " + std::to_string(tpd(i, 1));
    input::registra_err({kErrorPuntos});
    input::registra_err({kSinCoordenadas});
    input::registra_err({kIteracionesPd, pasadas});
    input::registra_err({kMaximoPasadas, kPasadasDependientes});
    input::registra_err({std::string_view(hechos)});
    store::ERRIRR("ECOOR_PD");
}

// MACT_CS = Modifica (ACTualiza) las Coordenadas de Seccion: for every node g of every superelement
//          (8 of kind 1, 4 of kind 2, none of another kind), COOR_SE(g) = the point INF_N_SE(g, 2) of kind
//          INF_N_SE(g, 1): 1 COOR_PG, 2 COOR_PS, 3 COOR_PD, another kind leaves it as it is.
// Store:   reads INF_SE, INF_N_SE, COOR_PG, COOR_PS, COOR_PD, COOR_PC (must exist), NPS_ESC; writes COOR_SE.
// Blocks:  IESTADO through ERRIRR.
// Notes:   an array missing: ERRIRR "MACT_CS". A node taking a sample point that the last representation
//          did not write is reported (each one) before anything is written, then ERRIRR "MACT_CS".
void MACT_CS() {
    FuentesPuntos f;
    PuntosPlanos pc, se;
    TablaEnteros inf_se, inf_n;
    if (busca_puntos(kPuntosGenerales, f.pg) != 0 || busca_puntos(kPuntosDependientes, f.pd) != 0 ||
        busca_puntos(kPuntosControl, pc) != 0 || busca_puntos(kPuntosSeccion, se) != 0 ||
        busca_puntos(kPuntosMuestra, f.ps) != 0 || busca_tabla(kInfPuntosSeccion, inf_n) != 0 ||
        busca_tabla(kInfSuperelementos, inf_se) != 0)
        return store::ERRIRR("MACT_CS");
    VERIFICA(inf_se.nc >= 9 && inf_n.nc >= 2 && se.n >= inf_n.nf, "the superelement tables' shapes");
    auto nudos = [&](int s) { return inf_se(s, 1) == 1 ? 8 : inf_se(s, 1) == 2 ? 4 : 0; };
    const int escritas = muestras_escritas();
    bool mal = false;
    for (int s = 1; s <= inf_se.nf; ++s)
        for (int k = 1; k <= nudos(s); ++k) {
            const int g = inf_se(s, k + 1);
            VERIFICA(g >= 1 && g <= inf_n.nf, "superelement nodes are section points");
            mal = muestra_sin_calcular(kPuntoSeccion, g, inf_n(g, 1), inf_n(g, 2), escritas) || mal;
        }
    if (mal) return store::ERRIRR("MACT_CS");
    for (int s = 1; s <= inf_se.nf; ++s)
        for (int k = 1; k <= nudos(s); ++k) {
            const int g = inf_se(s, k + 1), clase = inf_n(g, 1), fila = inf_n(g, 2);
            if (clase < 1 || clase > 3) continue;
            const PuntosPlanos& p = f.de(clase);
            VERIFICA(fila >= 1 && fila <= p.n, "the points of INF_N_SE exist");
            se.x(g) = p.x(fila);
            se.y(g) = p.y(fila);
        }
}

// paso_minimo_forma: the least change of design variable k that moves the mesh of a shape design by an
//          amount its single-precision generator resolves: sqrt(FLT_EPSILON) x the largest coordinate of
//          the section points (at least 1). A node at distance L from the origin is kept to about
//          FLT_EPSILON L, so a difference over this step holds the rounding of every node within about
//          sqrt(FLT_EPSILON) (3.5e-4) of the step, the usual balance of rounding and truncation of a
//          finite difference (the mesh file's 6 decimals are finer still for any model above 0.003).
// Store:   reads INF_PC and COOR_SE when they exist; nothing reported.
// Returns: that step when a control point of the shape model takes its distance from VDIS(k) (INF_PC
//          columns 3 and 4); 0 when none does, or when the problem has no shape model built.
double paso_minimo_forma(int k) {
    if (!store::EXISTE_B(kInfControl) || !store::EXISTE_B(kPuntosSeccion)) return 0.0;
    TablaEnteros inf;
    PuntosPlanos se;
    if (busca_tabla(kInfControl, inf) != 0 || busca_puntos(kPuntosSeccion, se) != 0 || inf.nc < 4) return 0.0;
    bool mueve = false;
    for (int i = 1; i <= inf.nf && !mueve; ++i) mueve = inf(i, 3) == k || inf(i, 4) == k;
    if (!mueve) return 0.0;
    double extension = 1.0;
    for (int g = 1; g <= se.n; ++g) extension = std::max({extension, std::fabs(se.x(g)), std::fabs(se.y(g))});
    return std::sqrt(static_cast<double>(std::numeric_limits<float>::epsilon())) * extension;
}

}  // namespace design

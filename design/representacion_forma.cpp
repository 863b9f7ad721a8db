// design/representacion_forma.cpp: the evaluated geometry of a parametric shape model. DF_REPF evaluates
// every outline curve in the order of INF_CC (straight segments, weighted B-splines through CALBS, circular
// arcs), so that the B-spline sample points COOR_PS exist for the dependent and section points, computes
// those points (MCOOR_PD, MACT_CS) and builds a drawable representation: points CPUN1 with types TPUN1,
// lines CLIN1 with types TLIN1. Called by DF_DMOD on every design; calls CALBS, MCOOR_PD, MACT_CS, the
// store, the errors file and ERRIRR. Arrays: reads the model's tables (puntos_forma.cpp lists them);
// re-creates COOR_KN, COOR_KBS, COOR_BS, COOR_PS, NPS_ESC, CPBS, COOR_SE, CPUN1, TPUN1, CLIN1, TLIN1.
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "store/pi.h"
#include "store/store.h"

namespace design {

namespace {

using namespace mensaje_dis;
constexpr std::string_view kRutina = "DF_REPF";

// The representation being built: points and lines with their types, counted before they are stored.
struct Representacion {
    std::vector<std::array<float, 2>> puntos;
    std::vector<std::int32_t> tipos_punto;
    std::vector<std::array<std::int32_t, 2>> lineas;
    std::vector<std::int32_t> tipos_linea;

    std::int32_t punto(double x, double y, int tipo) {
        puntos.push_back({static_cast<float>(x), static_cast<float>(y)});
        tipos_punto.push_back(tipo);
        return static_cast<std::int32_t>(puntos.size());
    }
    void linea(std::int32_t a, std::int32_t b, int tipo) {
        lineas.push_back({a, b});
        tipos_linea.push_back(tipo);
    }
};

// The capacity report: which list, its capacity and what was needed; then ERRIRR.
void sin_capacidad(std::string_view que, int capacidad, int necesario) {
    input::registra_err({kErrorRepresentacion});
    input::registra_err({que});
    input::registra_err({kActualRep, capacidad, kNecesario, necesario});
    store::ERRIRR(kRutina);
}

// The model tables read by the representation (loans until the next call that may move arrays).
struct Tablas {
    PuntosPlanos pg, pc, pf, cpbs, kn, kbs, bs, ps, se;
    TablaEnteros inf_pc, cc, rec, arco, inf_bs, inf_se;
    std::span<double> pesos;
    // Point (row, kind) of a segment, arc or B-spline: 1 COOR_PG, else COOR_PC.
    [[nodiscard]] std::array<double, 2> punto(int fila, int clase) const {
        const PuntosPlanos& p = clase == 1 ? pg : pc;
        VERIFICA(fila >= 1 && fila <= p.n, "curve points exist");
        return {p.x(fila), p.y(fila)};
    }
};

// Steps 1, 2 and 4: the work and representation arrays deleted and made again. 0 done, 1 a store failure.
int rehace_arrays(int npt_bs, int nsn) {
    if (store::EXISTE_B(kNudosCurva))
        for (const std::string_view n : {kNudosCurva.vista(), kDibujoCurva.vista(), kPuntosMuestra.vista(),
                                         kControlCurva.vista(), kNudosCurvas.vista(), kPuntosSeccion.vista()})
            if (store::BORRA(n) != 0) return 1;
    if (store::EXISTE_B(kMuestrasEscritas) && store::BORRA(kMuestrasEscritas) != 0) return 1;
    if (store::EXISTE_B(kPuntosRepresentacion))
        for (const std::string_view n : {kPuntosRepresentacion.vista(), kTiposPunto.vista(),
                                         kLineasRepresentacion.vista(), kTiposLinea.vista()})
            if (store::BORRA(n) != 0) return 1;
    constexpr int c = kCapacidadRepresentacion;
    if (store::crea<float>(kPuntosRepresentacion, c, 2) != 0 ||
        store::crea<std::int32_t>(kTiposPunto, c) != 0 ||
        store::crea<std::int32_t>(kLineasRepresentacion, c, 2) != 0 ||
        store::crea<std::int32_t>(kTiposLinea, c) != 0)
        return 1;
    return store::crea<double>(kNudosCurva, kNudosBspline, 2) != 0 ||
                   store::crea<double>(kNudosCurvas, kNudosBsplines, 2) != 0 ||
                   store::crea<double>(kDibujoCurva, kDibujoBspline, 2) != 0 ||
                   store::crea<double>(kPuntosMuestra, kTramosMuestras * npt_bs, 2) != 0 ||
                   store::crea<std::int32_t>(kMuestrasEscritas, 1) != 0 ||
                   store::crea<double>(kControlCurva, kControlBspline, 2) != 0 ||
                   store::crea<double>(kPuntosSeccion, nsn, 2) != 0
               ? 1
               : 0;
}

// Step 3 (after the arrays are made): the views of every table; 0 found, 1 missing.
int busca_tablas(Tablas& t) {
    Extension wgts;
    if (busca_puntos(kPuntosGenerales, t.pg) != 0 || busca_puntos(kPuntosControl, t.pc) != 0 ||
        busca_puntos(kPuntosBase, t.pf) != 0 || busca_tabla(kInfControl, t.inf_pc) != 0 ||
        busca_tabla(kInfCurvas, t.cc) != 0 || busca_tabla(kInfRectas, t.rec) != 0 ||
        busca_tabla(kInfBsplines, t.inf_bs) != 0 || busca_extension(kPesos, wgts) != 0 ||
        busca_tabla(kInfSuperelementos, t.inf_se) != 0 || busca_puntos(kControlCurva, t.cpbs) != 0 ||
        busca_puntos(kNudosCurva, t.kn) != 0 || busca_puntos(kNudosCurvas, t.kbs) != 0 ||
        busca_puntos(kDibujoCurva, t.bs) != 0 || busca_puntos(kPuntosMuestra, t.ps) != 0 ||
        busca_puntos(kPuntosSeccion, t.se) != 0)
        return 1;
    t.pesos = store::vista<double>(kPesos);
    t.arco = {};
    return store::EXISTE_B(kInfArcos) && busca_tabla(kInfArcos, t.arco) != 0 ? 1 : 0;
}

// Counts of the curve step carried from one curve to the next.
struct Cuentas {
    int bsplines = 0;  // B-splines evaluated so far
    int muestras = 0;  // sample points in COOR_PS
    int nudos = 0;     // knot points in COOR_KBS
};

// Kind 2: B-spline row j. 0 done, 1 reported (ERRIRR "DF_REPF").
int bspline(const Tablas& t, int j, Cuentas& k, Representacion& r) {
    const TablaEnteros& b = t.inf_bs;
    VERIFICA(j >= 1 && j <= b.nf && b.nc >= 9 && b.nc >= 9 + 2 * b(j, 9), "INF_BS lists its control points");
    const int n = b(j, 9);
    const int necesarios = n + 2 + (b(j, 8) == 1 ? 3 : 0);
    if (necesarios > t.cpbs.n) {
        sin_capacidad(kDimensionControl, t.cpbs.n, necesarios);
        return 1;
    }
    ++k.bsplines;
    auto pon = [&](int fila, std::array<double, 2> p) {
        t.cpbs.x(fila) = p[0];
        t.cpbs.y(fila) = p[1];
    };
    pon(1, t.punto(b(j, 1), b(j, 2)));
    for (int m = 1; m <= n; ++m) pon(m + 1, t.punto(b(j, 8 + 2 * m), b(j, 9 + 2 * m)));
    pon(n + 2, t.punto(b(j, 3), b(j, 4)));

    const CurvaPesada curva{.grado = b(j, 5),
                            .cuerdas = b(j, 7) == 1,
                            .cerrada = b(j, 8) == 1,
                            .X = kPasosDibujo,
                            .W = store::vista<const std::int32_t>(kMuestrasTramo)[0],
                            .reinicia = k.bsplines == 1};
    int N = n + 2, n_nudos = 0, n_dibujo = 0, muestras = k.muestras;
    if (CALBS(curva, N, {t.cpbs.xy, t.cpbs.n}, t.pesos, {t.kn.xy, t.kn.n}, n_nudos, {t.bs.xy, t.bs.n},
              n_dibujo, {t.ps.xy, t.ps.n}, muestras) != 0) {
        store::ERRIRR(kRutina);
        return 1;
    }
    if (k.nudos + n_nudos > t.kbs.n) {
        sin_capacidad(kDimensionNudos, t.kbs.n, k.nudos + n_nudos);
        return 1;
    }
    for (int m = 1; m <= n_nudos; ++m) {
        t.kbs.x(k.nudos + m) = t.kn.x(m);
        t.kbs.y(k.nudos + m) = t.kn.y(m);
    }
    k.nudos += n_nudos;
    for (int m = k.muestras + 1; m <= muestras; ++m) r.punto(t.ps.x(m), t.ps.y(m), kPuntoMuestra);
    k.muestras = muestras;
    if (store::ESCMDE(kMuestrasEscritas, muestras) != 0) {
        store::ERRIRR(kRutina);
        return 1;
    }
    std::int32_t anterior = 0;
    for (int m = 1; m <= n_dibujo; ++m) {
        const std::int32_t p = r.punto(t.bs.x(m), t.bs.y(m), kPuntoDibujo);
        if (m > 1) r.linea(anterior, p, kLineaCurva);
        anterior = p;
    }
    return 0;
}

// Kind 3: circular arc row j, from its start point round its centre, from column 5 to column 6 (degrees):
// closed when the start angle exceeds the end angle by a whole turn or more (24 steps), else 23 steps.
void arco(const Tablas& t, int j, Representacion& r) {
    const TablaEnteros& a = t.arco;
    VERIFICA(j >= 1 && j <= a.nf && a.nc >= 6, "the arc of INF_CC exists");
    const auto P = t.punto(a(j, 1), a(j, 2));
    const auto C = t.punto(a(j, 3), a(j, 4));
    const double radio = std::hypot(P[0] - C[0], P[1] - C[1]);
    const double a0 = a(j, 5) * store::kPi / 180.0, a1 = a(j, 6) * store::kPi / 180.0;
    const bool cerrado = a(j, 5) - a(j, 6) >= 360;
    const double paso = -(a0 - a1) / (cerrado ? 24.0 : 23.0);
    std::int32_t primero = 0, anterior = 0;
    for (int m = 0; m < 24; ++m) {
        const double ang = a0 + m * paso;
        const std::int32_t p =
            r.punto(C[0] + radio * std::cos(ang), C[1] + radio * std::sin(ang), kPuntoCurva);
        if (m == 0)
            primero = p;
        else
            r.linea(anterior, p, kLineaCurva);
        anterior = p;
    }
    if (cerrado) r.linea(anterior, primero, kLineaCurva);
}

// Step 6: the outline curves. 0 done, 1 reported.
int curvas_contorno(const Tablas& t, Representacion& r) {
    Cuentas k;
    for (int c = 1; c <= t.cc.nf; ++c) {
        const int j = t.cc(c, 2);
        switch (t.cc(c, 1)) {
            case 1: {
                VERIFICA(j >= 1 && j <= t.rec.nf, "the segment of INF_CC exists");
                const auto P1 = t.punto(t.rec(j, 1), t.rec(j, 2));
                const auto P2 = t.punto(t.rec(j, 3), t.rec(j, 4));
                const std::int32_t a = r.punto(P1[0], P1[1], kPuntoCurva);
                r.linea(a, r.punto(P2[0], P2[1], kPuntoCurva), kLineaCurva);
                break;
            }
            case 2:
                if (bspline(t, j, k, r) != 0) return 1;
                break;
            case 3:
                arco(t, j, r);
                break;
            default:
                break;
        }
    }
    return 0;
}

// Step 10: the representation stored, its arrays shrunk to the points and lines used. 0 done, 1 reported.
int guarda(const Representacion& r) {
    const int np = static_cast<int>(r.puntos.size()), nl = static_cast<int>(r.lineas.size());
    if (np > kCapacidadRepresentacion) {
        sin_capacidad(kDimensionPuntos, kCapacidadRepresentacion, np);
        return 1;
    }
    if (nl > kCapacidadRepresentacion) {
        sin_capacidad(kDimensionLineas, kCapacidadRepresentacion, nl);
        return 1;
    }
    constexpr auto c = static_cast<std::size_t>(kCapacidadRepresentacion);
    const auto cpun = store::vista<float>(kPuntosRepresentacion);
    const auto tpun = store::vista<std::int32_t>(kTiposPunto);
    const auto clin = store::vista<std::int32_t>(kLineasRepresentacion);
    const auto tlin = store::vista<std::int32_t>(kTiposLinea);
    for (std::size_t i = 0; i < r.puntos.size(); ++i) {
        cpun[i] = r.puntos[i][0];
        cpun[c + i] = r.puntos[i][1];
        tpun[i] = r.tipos_punto[i];
    }
    for (std::size_t i = 0; i < r.lineas.size(); ++i) {
        clin[i] = r.lineas[i][0];
        clin[c + i] = r.lineas[i][1];
        tlin[i] = r.tipos_linea[i];
    }
    // Shrinking the arrays to the counts used (shrinking to nothing is refused by the store).
    const int sobran_l = kCapacidadRepresentacion - nl, sobran_p = kCapacidadRepresentacion - np;
    if ((sobran_l > 0 && (store::REDUCE(kLineasRepresentacion, sobran_l, 0, 0) != 0 ||
                          store::REDUCE(kTiposLinea, sobran_l, 0, 0) != 0)) ||
        (sobran_p > 0 && (store::REDUCE(kPuntosRepresentacion, sobran_p, 0, 0) != 0 ||
                          store::REDUCE(kTiposPunto, sobran_p, 0, 0) != 0))) {
        store::ERRIRR(kRutina);
        return 1;
    }
    return 0;
}

}  // namespace

// DF_REPF = Dibujo de la Forma: REPresentacion de la Forma: the evaluated geometry of the shape model.
//   curvas      [in] evaluate the outline curves (DF_DMOD: on)
//   direcciones [in] add each control point's base point (type 4), the point (type 1) and a line (type 12)
//   contornos   [in] add the edges of every superelement (lines of type 9 between points of type 3)
// Store:   deletes and re-creates COOR_KN (90 x 2), COOR_KBS (270 x 2), COOR_BS (540 x 2), COOR_PS (27 NPT_BS
//          x 2), NPS_ESC (sample rows written), CPBS (22 x 2), COOR_SE (rows of INF_N_SE x 2), CPUN1 (R),
//          TPUN1, CLIN1, TLIN1 (500 rows, shrunk to the points and lines used); reads the model's tables,
//          INF_ARCO when it exists, WGTS (replaced for a closed curve, as CALBS does). May move arrays.
// Blocks:  IESTADO through ERRIRR.
// Notes:   points: the general points (type 1); per segment its two ends (type 2) and a line (10); per
//          B-spline its new sample points (5) and its drawing points (0) joined by lines (10); per arc 24
//          points (2) and 23 lines (10), a 24th closing line when the arc turns a whole turn from its start
//          angle down to its end angle. pi is 3.14159265359. A store failure, a B-spline with more control
//          points than CPBS holds (closing included), CALBS refusing a curve, more than 270 knot points,
//          more than 500 points or lines: the lines of the capacity (or of CALBS), then ERRIRR "DF_REPF"
//          and the step ends; nothing is ever stored beyond an array's rows. The dependent and section
//          points are computed after the curves (MCOOR_PD, MACT_CS).
void DF_REPF(bool curvas, bool direcciones, bool contornos) {
    Extension nse;
    std::int32_t npt_bs = 0;
    if (busca_extension(kInfPuntosSeccion, nse) != 0 || store::LECMDE(kMuestrasTramo, npt_bs) != 0 ||
        rehace_arrays(npt_bs, nse.nf) != 0)
        return store::ERRIRR(kRutina);
    Tablas t;
    if (busca_tablas(t) != 0) return store::ERRIRR(kRutina);
    Representacion r;
    for (int i = 1; i <= t.pg.n; ++i) r.punto(t.pg.x(i), t.pg.y(i), kPuntoGeneral);
    if (curvas && curvas_contorno(t, r) != 0) return;
    if (direcciones)
        for (int i = 1; i <= t.pc.n; ++i) {
            const int b = t.inf_pc(i, 1);
            VERIFICA(b >= 1 && b <= t.pf.n, "base points of INF_PC exist");
            const std::int32_t a = r.punto(t.pf.x(b), t.pf.y(b), kPuntoBase);
            r.linea(a, r.punto(t.pc.x(i), t.pc.y(i), kPuntoGeneral), kLineaDireccion);
        }
    MCOOR_PD();
    MACT_CS();
    if (contornos) {
        PuntosPlanos se;
        TablaEnteros inf_se;
        if (busca_puntos(kPuntosSeccion, se) != 0 || busca_tabla(kInfSuperelementos, inf_se) != 0)
            return store::ERRIRR(kRutina);
        for (int s = 1; s <= inf_se.nf; ++s) {
            const int nn = inf_se(s, 1) == 1 ? 8 : inf_se(s, 1) == 2 ? 4 : 0;
            for (int k = 1; k <= nn; ++k) {
                const int g1 = inf_se(s, k + 1), g2 = inf_se(s, k == nn ? 2 : k + 2);
                const std::int32_t a = r.punto(se.x(g1), se.y(g1), kPuntoSuperelemento);
                r.linea(a, r.punto(se.x(g2), se.y(g2), kPuntoSuperelemento), kLineaSuperelemento);
            }
        }
    }
    static_cast<void>(guarda(r));
}

}  // namespace design

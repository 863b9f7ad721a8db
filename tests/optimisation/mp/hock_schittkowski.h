// tests/optimisation/mp/hock_schittkowski.h: the test problems of the solver tests and benchmarks: a
// table of problems from Hock and Schittkowski, Test Examples for Nonlinear Programming Codes (Lecture
// Notes in Economics and Mathematical Systems 187, 1981), with their start points, bounds, analytic
// gradients and published optimal values; and runners of NLPQL2 (self-evaluating or by reverse
// communication) and of VF13AD on plain arrays that count what a run costs.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "optimisation/mp/mp.h"
#include "store/store.h"

namespace prueba::hs {

// Stands for infinity in xl and xu. NLPQL2 receives it as it is, while resuelve_vf13ad first cuts
// it to kCotaVF13, because there each bound becomes a restriction with a value of its own.
inline constexpr double kSinLimite = 1.0e10;  // bound of a variable the problem leaves free

// One problem: minimise f(x) s.t. g_j(x) = 0 (j < me), g_j(x) >= 0 (j >= me), xl <= x <= xu.
// valores fills f and g; gradientes fills df (n) and dg (m x n by rows: dg[j n + i] = dg_j/dx_i).
struct Problema {
    const char* id;
    // The equalities come first, so 0 <= me <= m must hold. HS 71 has m = 2 and me = 1: g[0], the
    // sum of squares, must vanish, and g[1], the product less 25, must not be negative.
    int n, m, me;
    // Each holds n entries. The start point may break the bounds: HS 21 starts at x[0] = -1 with a
    // lower bound of 2, and HS 45 at x[0] = 2 with an upper bound of 1.
    std::vector<double> x0, xl, xu;
    double f_optimo;  // published optimal value
    bool resuelve;    // false: no solver is expected to converge (HS 13: no constraint qualification)
    // Must write no more than m values into g and leave the rest alone: resuelve_vf13ad passes a
    // longer array and keeps the restrictions of the bounds behind the first m. With m = 0 it must
    // not touch g.
    std::function<void(std::span<const double> x, double& f, std::span<double> g)> valores;
    // Must set each of the m x n entries of dg, the zeros too, since the caller's buffer may hold
    // other values. HS 100 clears its rows first for this reason.
    std::function<void(std::span<const double> x, std::span<double> df, std::span<double> dg)> gradientes;
};

// Gives n equal entries. Besides the limits of free variables it also builds uniform start points
// (HS 45: all 2) and zero lower bounds.
inline std::vector<double> libres(int n, double v) {
    return std::vector<double>(static_cast<std::size_t>(n), v);
}

// The table is built at the first call and lives until the program ends, so references to its
// problems stay valid. The entries are positional and follow the field order of Problema: a new
// field in the middle shifts the meaning of the values after it.
inline const std::vector<Problema>& problemas() {
    static const std::vector<Problema> tabla = {
        {"Rosenbrock",
         2,
         0,
         0,
         {-1.2, 1.0},
         libres(2, -kSinLimite),
         libres(2, kSinLimite),
         0.0,
         true,
         [](auto x, double& f, auto) {
             // At the start (-1.2, 1) the inner term is 1 - 1.44 = -0.44, so f = 19.36 + 4.84 =
             // 24.2; both squares vanish at (1, 1), which gives the optimal value 0.
             f = 100.0 * std::pow(x[1] - x[0] * x[0], 2) + std::pow(1.0 - x[0], 2);
         },
         [](auto x, auto df, auto) {
             df[0] = -400.0 * x[0] * (x[1] - x[0] * x[0]) - 2.0 * (1.0 - x[0]);
             df[1] = 200.0 * (x[1] - x[0] * x[0]);
         }},
        {"HS 6",
         2,
         1,
         1,
         {-1.2, 1.0},
         libres(2, -kSinLimite),
         libres(2, kSinLimite),
         0.0,
         true,
         [](auto x, double& f, auto g) {
             f = std::pow(1.0 - x[0], 2);
             g[0] = 10.0 * (x[1] - x[0] * x[0]);
         },
         [](auto x, auto df, auto dg) {
             df[0] = -2.0 * (1.0 - x[0]);
             df[1] = 0.0;
             dg[0] = -20.0 * x[0];
             dg[1] = 10.0;
         }},
        {"HS 7",
         2,
         1,
         1,
         {2.0, 2.0},
         libres(2, -kSinLimite),
         libres(2, kSinLimite),
         -std::sqrt(3.0),
         true,
         [](auto x, double& f, auto g) {
             // At (0, sqrt(3)) the logarithm is 0 and g[0] = 1 + 3 - 4 = 0, hence the optimal
             // value -sqrt(3).
             f = std::log(1.0 + x[0] * x[0]) - x[1];
             g[0] = std::pow(1.0 + x[0] * x[0], 2) + x[1] * x[1] - 4.0;
         },
         [](auto x, auto df, auto dg) {
             df[0] = 2.0 * x[0] / (1.0 + x[0] * x[0]);
             df[1] = -1.0;
             dg[0] = 4.0 * x[0] * (1.0 + x[0] * x[0]);
             dg[1] = 2.0 * x[1];
         }},
        {"HS 14",
         2,
         2,
         1,
         {2.0, 2.0},
         libres(2, -kSinLimite),
         libres(2, kSinLimite),
         9.0 - 23.0 * std::sqrt(7.0) / 8.0,
         true,
         [](auto x, double& f, auto g) {
             f = std::pow(x[0] - 2.0, 2) + std::pow(x[1] - 1.0, 2);
             // The equality and the inequality are both zero at x = ((sqrt(7) - 1) / 2, (sqrt(7) +
             // 1) / 4), about (0.823, 0.911), where f is about 1.3935.
             g[0] = x[0] - 2.0 * x[1] + 1.0;
             g[1] = -x[0] * x[0] / 4.0 - x[1] * x[1] + 1.0;
         },
         [](auto x, auto df, auto dg) {
             df[0] = 2.0 * (x[0] - 2.0);
             df[1] = 2.0 * (x[1] - 1.0);
             dg[0] = 1.0;
             dg[1] = -2.0;
             dg[2] = -x[0] / 2.0;
             dg[3] = -2.0 * x[1];
         }},
        {"HS 21",
         2,
         1,
         0,
         {-1.0, -1.0},
         {2.0, -50.0},
         {50.0, 50.0},
         -99.96,
         true,
         [](auto x, double& f, auto g) {
             // The optimum is at (2, 0), on the lower bound of x[0]: 0.04 + 0 - 100 = -99.96.
             // There g[0] = 20 - 0 - 10 = 10, so the bound is active and the restriction is not.
             f = 0.01 * x[0] * x[0] + x[1] * x[1] - 100.0;
             g[0] = 10.0 * x[0] - x[1] - 10.0;
         },
         [](auto x, auto df, auto dg) {
             df[0] = 0.02 * x[0];
             df[1] = 2.0 * x[1];
             dg[0] = 10.0;
             dg[1] = -1.0;
         }},
        {"HS 35",
         3,
         1,
         0,
         {0.5, 0.5, 0.5},
         libres(3, 0.0),
         libres(3, kSinLimite),
         1.0 / 9.0,
         true,
         [](auto x, double& f, auto g) {
             f = 9.0 - 8.0 * x[0] - 6.0 * x[1] - 4.0 * x[2] + 2.0 * x[0] * x[0] + 2.0 * x[1] * x[1] +
                 x[2] * x[2] + 2.0 * x[0] * x[1] + 2.0 * x[0] * x[2];
             g[0] = 3.0 - x[0] - x[1] - 2.0 * x[2];
         },
         [](auto x, auto df, auto dg) {
             df[0] = -8.0 + 4.0 * x[0] + 2.0 * x[1] + 2.0 * x[2];
             df[1] = -6.0 + 4.0 * x[1] + 2.0 * x[0];
             df[2] = -4.0 + 2.0 * x[2] + 2.0 * x[0];
             dg[0] = -1.0;
             dg[1] = -1.0;
             dg[2] = -2.0;
         }},
        {"HS 36",
         3,
         1,
         0,
         {10.0, 10.0, 10.0},
         libres(3, 0.0),
         {20.0, 11.0, 42.0},
         -3300.0,
         true,
         [](auto x, double& f, auto g) {
             f = -x[0] * x[1] * x[2];
             // Zero at the optimum (20, 11, 15): 72 - 20 - 22 - 30. The first two variables are on
             // their upper bounds there, and the product gives -3300.
             g[0] = 72.0 - x[0] - 2.0 * x[1] - 2.0 * x[2];
         },
         [](auto x, auto df, auto dg) {
             df[0] = -x[1] * x[2];
             df[1] = -x[0] * x[2];
             df[2] = -x[0] * x[1];
             dg[0] = -1.0;
             dg[1] = -2.0;
             dg[2] = -2.0;
         }},
        {"HS 45",
         5,
         0,
         0,
         libres(5, 2.0),
         libres(5, 0.0),
         {1.0, 2.0, 3.0, 4.0, 5.0},
         1.0,
         true,
         [](auto x, double& f, auto) { f = 2.0 - x[0] * x[1] * x[2] * x[3] * x[4] / 120.0; },
         [](auto x, auto df, auto) {
             for (int i = 0; i < 5; ++i) {
                 // The product is formed by leaving out factor i instead of dividing the whole
                 // product by x[i], which would fail at x[i] = 0, a value the lower bounds admit.
                 double p = 1.0;
                 for (int k = 0; k < 5; ++k)
                     if (k != i) p *= x[static_cast<std::size_t>(k)];
                 df[static_cast<std::size_t>(i)] = -p / 120.0;
             }
         }},
        {"HS 71",
         4,
         2,
         1,
         {1.0, 5.0, 5.0, 1.0},
         libres(4, 1.0),
         libres(4, 5.0),
         17.0140173,
         true,
         [](auto x, double& f, auto g) {
             f = x[0] * x[3] * (x[0] + x[1] + x[2]) + x[2];
             // At the start (1, 5, 5, 1) this is 52 - 40 = 12, so the equality is violated, while
             // g[1] = 25 - 25 = 0 is just met.
             g[0] = x[0] * x[0] + x[1] * x[1] + x[2] * x[2] + x[3] * x[3] - 40.0;
             g[1] = x[0] * x[1] * x[2] * x[3] - 25.0;
         },
         [](auto x, auto df, auto dg) {
             df[0] = x[3] * (2.0 * x[0] + x[1] + x[2]);
             df[1] = x[0] * x[3];
             df[2] = x[0] * x[3] + 1.0;
             df[3] = x[0] * (x[0] + x[1] + x[2]);
             for (int i = 0; i < 4; ++i)
                 dg[static_cast<std::size_t>(i)] = 2.0 * x[static_cast<std::size_t>(i)];
             dg[4] = x[1] * x[2] * x[3];
             dg[5] = x[0] * x[2] * x[3];
             dg[6] = x[0] * x[1] * x[3];
             dg[7] = x[0] * x[1] * x[2];
         }},
        {"HS 76", 4, 3, 0, libres(4, 0.5), libres(4, 0.0), libres(4, kSinLimite), -4.6818182, true,
         [](auto x, double& f, auto g) {
             f = x[0] * x[0] + 0.5 * x[1] * x[1] + x[2] * x[2] + 0.5 * x[3] * x[3] - x[0] * x[2] +
                 x[2] * x[3] - x[0] - 3.0 * x[1] + x[2] - x[3];
             g[0] = 5.0 - x[0] - 2.0 * x[1] - x[2] - x[3];
             g[1] = 4.0 - 3.0 * x[0] - x[1] - 2.0 * x[2] + x[3];
             g[2] = x[1] + 4.0 * x[2] - 1.5;
         },
         [](auto x, auto df, auto dg) {
             df[0] = 2.0 * x[0] - x[2] - 1.0;
             df[1] = x[1] - 3.0;
             df[2] = 2.0 * x[2] - x[0] + x[3] + 1.0;
             df[3] = x[3] + x[2] - 1.0;
             // The restrictions are linear, so their gradients are constant: three rows of four,
             // one per restriction. The third, (0, 1, 4, 0), belongs to x[1] + 4 x[2] - 1.5.
             const double filas[12] = {-1, -2, -1, -1, -3, -1, -2, 1, 0, 1, 4, 0};
             std::copy(filas, filas + 12, dg.begin());
         }},
        {"HS 100",
         7,
         4,
         0,
         {1.0, 2.0, 0.0, 4.0, 0.0, 1.0, 1.0},
         libres(7, -kSinLimite),
         libres(7, kSinLimite),
         680.6300573,
         true,
         [](auto x, double& f, auto g) {
             f = std::pow(x[0] - 10.0, 2) + 5.0 * std::pow(x[1] - 12.0, 2) + std::pow(x[2], 4) +
                 3.0 * std::pow(x[3] - 11.0, 2) + 10.0 * std::pow(x[4], 6) + 7.0 * x[5] * x[5] +
                 std::pow(x[6], 4) - 4.0 * x[5] * x[6] - 10.0 * x[5] - 8.0 * x[6];
             g[0] =
                 127.0 - 2.0 * x[0] * x[0] - 3.0 * std::pow(x[1], 4) - x[2] - 4.0 * x[3] * x[3] - 5.0 * x[4];
             g[1] = 282.0 - 7.0 * x[0] - 3.0 * x[1] - 10.0 * x[2] * x[2] - x[3] + x[4];
             g[2] = 196.0 - 23.0 * x[0] - x[1] * x[1] - 6.0 * x[5] * x[5] + 8.0 * x[6];
             g[3] = -4.0 * x[0] * x[0] - x[1] * x[1] + 3.0 * x[0] * x[1] - 2.0 * x[2] * x[2] - 5.0 * x[5] +
                    11.0 * x[6];
         },
         [](auto x, auto df, auto dg) {
             df[0] = 2.0 * (x[0] - 10.0);
             df[1] = 10.0 * (x[1] - 12.0);
             df[2] = 4.0 * std::pow(x[2], 3);
             df[3] = 6.0 * (x[3] - 11.0);
             df[4] = 60.0 * std::pow(x[4], 5);
             df[5] = 14.0 * x[5] - 4.0 * x[6] - 10.0;
             df[6] = 4.0 * std::pow(x[6], 3) - 4.0 * x[5] - 8.0;
             // Clears the 4 x 7 entries because the assignments below skip the zero ones. Row j
             // starts at 7 j: dg[19] is restriction 2 (from zero) and variable 5.
             std::fill(dg.begin(), dg.begin() + 28, 0.0);
             dg[0] = -4.0 * x[0];
             dg[1] = -12.0 * std::pow(x[1], 3);
             dg[2] = -1.0;
             dg[3] = -8.0 * x[3];
             dg[4] = -5.0;
             dg[7] = -7.0;
             dg[8] = -3.0;
             dg[9] = -20.0 * x[2];
             dg[10] = -1.0;
             dg[11] = 1.0;
             dg[14] = -23.0;
             dg[15] = -2.0 * x[1];
             dg[19] = -12.0 * x[5];
             dg[20] = 8.0;
             dg[21] = -8.0 * x[0] + 3.0 * x[1];
             dg[22] = -2.0 * x[1] + 3.0 * x[0];
             dg[23] = -4.0 * x[2];
             dg[26] = -5.0;
             dg[27] = 11.0;
         }},
        {"HS 13",
         2,
         1,
         0,
         {-2.0, -2.0},
         libres(2, 0.0),
         libres(2, kSinLimite),
         1.0,
         false,
         [](auto x, double& f, auto g) {
             f = std::pow(x[0] - 2.0, 2) + x[1] * x[1];
             g[0] = std::pow(1.0 - x[0], 3) - x[1];
         },
         [](auto x, auto df, auto dg) {
             df[0] = 2.0 * (x[0] - 2.0);
             df[1] = 2.0 * x[1];
             // Vanishes at the solution (1, 0), where the gradient of g is (0, -1) and that of the
             // bound on x[1] is (0, 1). No multipliers can balance df[0] = -2, which is why
             // resuelve is false.
             dg[0] = -3.0 * std::pow(1.0 - x[0], 2);
             dg[1] = -1.0;
         }},
    };
    return tabla;
}

// Largest violation of the restrictions and bounds at x.
inline double violacion(const Problema& p, std::span<const double> x) {
    // Starting v at zero makes the result 0 for a feasible point, since negative amounts never
    // replace it. HS 14 at (2, 2) has g = (-1, -4): the equality counts |-1| = 1, the inequality
    // 4, and the result is 4.
    double f = 0.0, v = 0.0;
    std::vector<double> g(static_cast<std::size_t>(std::max(p.m, 1)));
    p.valores(x, f, g);
    for (int j = 0; j < p.m; ++j)
        v = std::max(v,
                     j < p.me ? std::fabs(g[static_cast<std::size_t>(j)]) : -g[static_cast<std::size_t>(j)]);
    for (int i = 0; i < p.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        v = std::max({v, p.xl[k] - x[k], x[k] - p.xu[k]});
    }
    return v;
}

// What one run costs and gives.
struct Resultado {
    // For VF13AD both evaluation counts are equal, as values and gradients are computed together;
    // for NLPQL2 they are counted apart.
    int estado = 0, iteraciones = 0, evaluaciones_f = 0, evaluaciones_g = 0;
    double f = 0.0;
    double escala_objetivo = 1.0;  // SCF when the objective was scaled (the bound multipliers keep it)
    // U holds m + 2n multipliers after resuelve_nlpql2 and stays empty after resuelve_vf13ad.
    std::vector<double> x, U;
    // Cost in analyses when a gradient is charged as n of them, as with forward differences: 10
    // evaluations of f and 8 of the gradients with n = 4 give 10 + 32 = 42.
    [[nodiscard]] int analisis(int n) const { return evaluaciones_f + n * evaluaciones_g; }
};

// Evaluations into the solver's arrays (DG column-major with leading dimension mmax, rows with ACTI set).
inline void evalua_funciones(const Problema& p, std::span<const double> x, double& f, std::span<double> g) {
    p.valores(x, f, g);
}
inline void evalua_gradientes(const Problema& p, std::span<const double> x, std::span<double> df,
                              std::span<double> DG, int mmax, std::span<const std::int32_t> acti) {
    // The problems write their gradients by rows, so they go to a buffer first and are then
    // transposed: for n = 2, dg[3] (j = 1, i = 1) goes to DG[1 + mmax]. Rows with ACTI zero keep
    // what DG held before.
    std::vector<double> dg(static_cast<std::size_t>(std::max(p.m, 1) * p.n));
    p.gradientes(x, df, dg);
    for (int j = 0; j < p.m; ++j)
        if (acti[static_cast<std::size_t>(j)] != 0)
            for (int i = 0; i < p.n; ++i)
                DG[static_cast<std::size_t>(j + i * mmax)] = dg[static_cast<std::size_t>(j * p.n + i)];
}

// Runs NLPQL2 on p from its start point: MODE 2 by reverse communication (the loop answers -1, -2 and 9),
// any other mode self-evaluating. The store must be initialised; DAT_IRO is created blank when missing.
inline Resultado resuelve_nlpql2(const Problema& p, int modo, double acc, int maxi = 100, int maxf = 10,
                                 double scbo = 1.0e30, int unidad_listado = 0, int unidad_evolucion = 0,
                                 int unidad_errores = 0) {
    // The test lets several runs share one store: the block is created by the first of them and
    // found by the others.
    if (!store::EXISTE_B(mp::kPalabrasImpresion)) {
        int posicion = 0;
        static_cast<void>(store::CREA(mp::kPalabrasImpresion, "A4", 15, 1, 1, posicion));
        static_cast<void>(store::ESCMDA(mp::kPalabrasImpresion, ""));
    }
    // The spans in t do not own their memory, so espacio has to stay in scope until the results
    // have been copied into r.
    mp::EspacioNLPQL espacio(p.m, p.me, p.n);
    mp::TrabajoNLPQL t = espacio.vista();
    std::copy(p.x0.begin(), p.x0.end(), t.X.begin());
    std::copy(p.xl.begin(), p.xl.end(), t.XOMI.begin());
    std::copy(p.xu.begin(), p.xu.end(), t.XOMA.begin());
    const int mmax = t.MMAX();
    // The first p.m flags must be set before the first gradient evaluation below, because
    // evalua_gradientes skips the rows whose flag is zero. Later evaluations use the flags as the
    // solver leaves them.
    std::fill(t.ACTI.begin(), t.ACTI.end(), 0);
    std::fill_n(t.ACTI.begin(), p.m, 1);
    auto& est = mp::estado_nlpql;
    // The solver's state is global, so whatever an earlier run left is wiped here. The options
    // must be set after this line or they would be lost, and two runs cannot be interleaved.
    est = {};
    est.MODE = modo;
    est.ACC = acc;
    est.MAXI = maxi;
    est.MAXF = maxf;
    est.SCBO = scbo;
    mp::FuncionesNLPQL funciones;
    funciones.FUNC = [&p](int, int, int, int, double& f, std::span<double> g, std::span<const double> x) {
        evalua_funciones(p, x, f, g);
    };
    funciones.GRAD = [&p](int, int, int mm, int, double, std::span<const double>, std::span<double> df,
                          std::span<double> dg, std::span<const double> x,
                          std::span<const std::int32_t> acti) { evalua_gradientes(p, x, df, dg, mm, acti); };
    Resultado r;
    // MODE 7 takes the reverse communication loop too, like MODE 2. The callbacks above serve the
    // other modes.
    if (modo == 2 || modo == 7) {
        // A new start expects F, G, DF and DG at the start point to be in place already. These two
        // evaluations are part of the cost, so the counters below begin at 1.
        evalua_funciones(p, t.X, t.F[0], t.G);
        evalua_gradientes(p, t.X, t.DF, t.DG, mmax, t.ACTI);
        est.ESTNLP = mp::kInicioNuevo;
        int evaluaciones_f = 1, evaluaciones_g = 1;
        for (;;) {
            mp::NLPQL2(t, {}, unidad_listado, unidad_evolucion, unidad_errores);
            if (est.ESTNLP == mp::kEvaluaFunciones) {
                evalua_funciones(p, t.X.first(static_cast<std::size_t>(p.n)), t.F[0], t.G);
                ++evaluaciones_f;
            } else if (est.ESTNLP == mp::kEvaluaGradientes) {
                evalua_gradientes(p, t.X.first(static_cast<std::size_t>(p.n)), t.DF, t.DG, mmax, t.ACTI);
                ++evaluaciones_g;
            } else if (est.ESTNLP != mp::kIteracionHecha) {
                // Reached by the optimum and by the error statuses alike; the caller tells them
                // apart by r.estado. A finished iteration does not come here: it calls the solver
                // again with nothing evaluated.
                break;
            }
        }
        r.evaluaciones_f = evaluaciones_f;
        r.evaluaciones_g = evaluaciones_g;
    } else {
        mp::NLPQL2(t, funciones, unidad_listado, unidad_evolucion, unidad_errores);
        r.evaluaciones_f = est.NFUN;
        r.evaluaciones_g = est.NGRA;
    }
    r.estado = est.ESTNLP;
    // Taken from the counter in the store, which is shared between runs, so it has to be copied
    // before another run starts.
    r.iteraciones = store::contadores_optim.ITEROPT;
    r.escala_objetivo = est.VLOG[0] != 0 ? t.SCF[0] : 1.0;
    r.x.assign(t.X.begin(), t.X.begin() + p.n);
    r.U.assign(t.U.begin(), t.U.begin() + p.m + 2 * p.n);
    // The objective is evaluated again at the final point, so r.f is in the problem's own units
    // even when the solver worked with a scaled one.
    double f = 0.0;
    std::vector<double> g(static_cast<std::size_t>(std::max(p.m, 1)));
    p.valores(r.x, f, g);
    r.f = f;
    return r;
}

// The bounds VF13 gives a variable the problem leaves free.
inline constexpr double kCotaVF13 = 1000.0;
// Bounds already within the range pass unchanged: HS 35 has [0, 1e10] and gets [0, 1000], while
// the -50 of HS 21 stays.
inline double cota_vf13(double cota) { return std::clamp(cota, -kCotaVF13, kCotaVF13); }

// Runs VF13AD on p from its start point by reverse communication: the restrictions of p (equalities
// first) followed by x_i - l_i >= 0 and u_i - x_i >= 0 for every variable (free ones bounded by
// +-kCotaVF13). Every request is one evaluation of the values and all gradients; evaluaciones_f and
// evaluaciones_g both count them, iteraciones is the solver's k.
inline Resultado resuelve_vf13ad(const Problema& p, double acc, int maxi = 500) {
    // n1 is the leading dimension of A, one more than the number of variables. HS 14 (n = 2, m =
    // 2) gives mt = 2 + 4 = 6 and n1 = 3, so A has 18 entries.
    const int n = p.n, mt = p.m + 2 * n, n1 = n + 1;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    std::vector<double> x = p.x0, g(z(n1)), c(z(std::max(mt, 1))), A(z(n1 * mt)), dg(z(std::max(p.m, 1) * n)),
                        W(z(static_cast<int>(mp::longitud_w_vf13(n, mt))));
    std::vector<std::int32_t> IW(z(n1));
    double f = 0.0;
    // Captures by reference, so each call works at the x VF13AD has just moved and refills the
    // same arrays the solver reads.
    const auto evalua = [&] {
        p.valores(x, f, c);
        p.gradientes(x, g, dg);
        std::fill(A.begin(), A.end(), 0.0);
        // Here each restriction is a column of A, the transpose of the layout NLPQL2 uses: for HS
        // 14, dg[3] goes to A[1 + 1 * 3] = A[4].
        for (int j = 0; j < p.m; ++j)
            for (int i = 0; i < n; ++i) A[z(i + j * n1)] = dg[z(j * n + i)];
        for (int i = 0; i < n; ++i) {
            // The two bounds of a variable take neighbouring columns after those of the problem.
            // For HS 14 and i = 1, jl = 4 and ju = 5; at x[1] = 2 their values are 2 + 1000 = 1002
            // and 1000 - 2 = 998.
            const int jl = p.m + 2 * i, ju = jl + 1;
            c[z(jl)] = x[z(i)] - cota_vf13(p.xl[z(i)]);
            c[z(ju)] = cota_vf13(p.xu[z(i)]) - x[z(i)];
            A[z(i + jl * n1)] = 1.0;
            A[z(i + ju * n1)] = -1.0;
        }
    };
    // The solver needs the values and gradients at the start point before its first call, hence
    // the count of 1 below.
    evalua();
    int inf = mp::kVF13Inicio, evaluaciones = 1;
    for (;;) {
        mp::VF13AD(n, mt, p.me, x, f, g, c, A, n1, maxi, acc, 0, inf, W, std::ssize(W), IW);
        // Any status other than a request for an evaluation ends the run, whether converged or
        // failed, and is handed on in r.estado.
        if (inf != mp::kVF13Evalua) break;
        evalua();
        ++evaluaciones;
    }
    Resultado r;
    r.estado = inf;
    r.iteraciones = mp::estado_vf13.k;
    r.evaluaciones_f = evaluaciones;
    r.evaluaciones_g = evaluaciones;
    r.x = x;
    // Reuses c as scratch, overwriting its first m entries, which are not needed any more.
    p.valores(x, r.f, c);
    return r;
}

}  // namespace prueba::hs

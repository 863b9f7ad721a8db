// tests/optimisation/mp/iteracion_test.cpp: NLPQL2 on the Hock-Schittkowski table, self-evaluating and by
// reverse communication, against the published optimal values; the Lagrangian gradient at a solution on
// upper bounds; the iteration and line-search limits; values that are not finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "optimisation/mp/mp.h"
#include "store/store.h"
#include "tests/optimisation/mp/hock_schittkowski.h"
#include "tests/support/soporte.h"

namespace {

using prueba::hs::Problema;

constexpr double kACC = 1.0e-8;

void comprueba_optimo(const Problema& p, const prueba::hs::Resultado& r) {
    EXPECT_EQ(r.estado, mp::kOptimo);
    EXPECT_LE(std::fabs(r.f - p.f_optimo), 1.0e-6 * std::max(1.0, std::fabs(p.f_optimo))) << "f = " << r.f;
    EXPECT_LE(prueba::hs::violacion(p, r.x), std::sqrt(kACC));
}

TEST(NLPQL2, TablaHockSchittkowski) {
    for (const int modo : {0, 2}) {
        for (const Problema& p : prueba::hs::problemas()) {
            SCOPED_TRACE(std::string(p.id) + " MODE " + std::to_string(modo));
            prueba::reinicia_todo();
            const auto r = prueba::hs::resuelve_nlpql2(p, modo, kACC, 100, 10, 1.0);
            if (p.resuelve) {
                comprueba_optimo(p, r);
            } else {
                EXPECT_NE(r.estado, mp::kOptimo);
                for (const double v : r.x) EXPECT_TRUE(std::isfinite(v));
            }
        }
    }
}

}  // namespace

namespace {

// At the solutions of HS 36 (x1, x2 on their upper bounds) and HS 45 (every variable on its upper bound)
// the Lagrangian gradient grad f - sum u_j grad g_j - u_lower + u_upper vanishes with the multipliers the
// solver returns (the bound multipliers are in the scaled objective's units).
TEST(NLPQL2, GradienteDelLagrangianoNuloEnLimitesSuperiores) {
    for (const char* id : {"HS 36", "HS 45"}) {
        SCOPED_TRACE(id);
        prueba::reinicia_todo();
        const Problema& p = *std::find_if(prueba::hs::problemas().begin(), prueba::hs::problemas().end(),
                                          [&](const Problema& q) { return std::string(q.id) == id; });
        const auto r = prueba::hs::resuelve_nlpql2(p, 2, kACC, 100, 10, 1.0);
        ASSERT_EQ(r.estado, mp::kOptimo);
        std::vector<double> df(p.n), dg(std::max(p.m, 1) * p.n);
        p.gradientes(r.x, df, dg);
        double mayor = 0.0, superior = 0.0;
        for (int i = 0; i < p.n; ++i) {
            double l = df[i];
            for (int j = 0; j < p.m; ++j) l -= r.U[j] * dg[j * p.n + i];
            l += (-r.U[p.m + i] + r.U[p.m + p.n + i]) / r.escala_objetivo;
            mayor = std::max(mayor, std::fabs(l));
            superior = std::max(superior, r.U[p.m + p.n + i] / r.escala_objetivo);
        }
        EXPECT_GT(superior, 0.1);  // upper bounds are active with sizeable multipliers
        EXPECT_LE(mayor, 1.0e-4 * std::max(1.0, superior));
    }
}

// A one-variable problem that the tests below can steer: min (x - 3)^2 on [-10, 10], x0 = 0.
Problema parabola() {
    return {"parabola",
            1,
            0,
            0,
            {0.0},
            {-10.0},
            {10.0},
            0.0,
            true,
            [](auto x, double& f, auto) { f = (x[0] - 3.0) * (x[0] - 3.0); },
            [](auto x, auto df, auto) { df[0] = 2.0 * (x[0] - 3.0); }};
}

TEST(NLPQL2, LimitesDeIteracionesYDeBusqueda) {
    prueba::reinicia_todo();
    // MAXI 1: the count is raised before the test, so the run ends before any subproblem.
    auto r = prueba::hs::resuelve_nlpql2(parabola(), 2, kACC, 1);
    EXPECT_EQ(r.estado, mp::kLimiteIteraciones);
    EXPECT_EQ(mp::estado_nlpql.NQL, 0);
    EXPECT_EQ(r.x[0], 0.0);
    // MAXF reached: with a start far out the full step is refused and MAXF 1 stops the line search at its
    // first (untested) evaluation.
    prueba::reinicia_todo();
    Problema p = parabola();
    p.valores = [](auto x, double& f, auto) { f = std::pow(x[0] - 3.0, 4); };
    p.gradientes = [](auto x, auto df, auto) { df[0] = 4.0 * std::pow(x[0] - 3.0, 3); };
    r = prueba::hs::resuelve_nlpql2(p, 0, kACC, 100, 1);
    EXPECT_EQ(r.estado, mp::kLimiteBusqueda);
    EXPECT_EQ(mp::estado_nlpql.NFUN, 2);
}

// Values that are not finite: at the start the run ends with 5 and a line; a trial point whose value is
// not finite is refused and the step shrinks; X never holds them.
TEST(NLPQL2, ValoresNoFinitos) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    Problema p = parabola();
    p.valores = [](auto x, double& f, auto) {
        f = x[0] > 5.0 ? std::numeric_limits<double>::quiet_NaN() : (x[0] - 3.0) * (x[0] - 3.0);
    };
    p.x0 = {-6.0};  // the first full step lands on 12 > 5: refused, then 0.1 of it is accepted
    auto r = prueba::hs::resuelve_nlpql2(p, 2, kACC, 100, 10, 1.0e30, 0, 0, prueba::Registros::kUnidadErr);
    EXPECT_EQ(r.estado, mp::kOptimo);
    EXPECT_NEAR(r.x[0], 3.0, 1e-6);
    p.x0 = {6.0};
    r = prueba::hs::resuelve_nlpql2(p, 2, kACC, 100, 10, 1.0e30, 0, 0, prueba::Registros::kUnidadErr);
    EXPECT_EQ(r.estado, mp::kNoFinitos);
    EXPECT_EQ(r.x[0], 6.0);
    ASSERT_FALSE(registros.err().empty());
    EXPECT_EQ(registros.err().back(),
              std::string(mp::mensaje_nlpql::kNoFinito) + std::string(mp::mensaje_nlpql::kEnInicio));
    Problema q = parabola();
    q.gradientes = [](auto x, auto df, auto) {
        df[0] = x[0] != 0.0 ? std::numeric_limits<double>::infinity() : 2.0 * (x[0] - 3.0);
    };
    r = prueba::hs::resuelve_nlpql2(q, 0, kACC, 100, 10, 1.0e30, 0, 0, prueba::Registros::kUnidadErr);
    EXPECT_EQ(r.estado, mp::kNoFinitos);
    EXPECT_TRUE(std::isfinite(r.x[0]));
    EXPECT_EQ(registros.err().back(),
              std::string(mp::mensaje_nlpql::kNoFinito) + std::string(mp::mensaje_nlpql::kEnGradiente));
}

}  // namespace

namespace {

// MODE 2: the first return asks for F and G at the full step (x0 + d) with PASOSBL 0; the second trial of
// the same line search comes back with PASOSBL 1. Then -2 at the accepted point and 9 for the iteration.
TEST(NLPQL2, ComunicacionInversaYPASOSBL) {
    prueba::reinicia_todo();
    int posicion = 0;
    ASSERT_EQ(store::CREA(mp::kPalabrasImpresion, "A4", 15, 1, 1, posicion), 0);
    mp::EspacioNLPQL e(0, 0, 1);
    mp::TrabajoNLPQL t = e.vista();
    auto f = [](double x) {
        return x > 5.0 ? std::numeric_limits<double>::quiet_NaN() : (x - 3.0) * (x - 3.0);
    };
    t.X[0] = -6.0;
    t.XOMI[0] = -10.0;
    t.XOMA[0] = 20.0;
    t.F[0] = f(-6.0);
    t.DF[0] = 2.0 * (-6.0 - 3.0);
    auto& est = mp::estado_nlpql;
    est.MODE = 2;
    est.ACC = kACC;
    est.ESTNLP = mp::kInicioNuevo;
    mp::NLPQL2(t, {}, 0, 0, 0);
    ASSERT_EQ(est.ESTNLP, mp::kEvaluaFunciones);
    EXPECT_DOUBLE_EQ(t.X[0], 12.0);  // B = I: the full step d = -DF = 18, onto a point without a value
    EXPECT_EQ(store::estado_auxiliar.PASOSBL, 0);
    t.F[0] = f(t.X[0]);
    mp::NLPQL2(t, {}, 0, 0, 0);
    ASSERT_EQ(est.ESTNLP, mp::kEvaluaFunciones);
    EXPECT_EQ(store::estado_auxiliar.PASOSBL, 1);
    EXPECT_DOUBLE_EQ(t.X[0], -6.0 + 0.1 * 18.0);
    t.F[0] = f(t.X[0]);
    mp::NLPQL2(t, {}, 0, 0, 0);
    ASSERT_EQ(est.ESTNLP, mp::kEvaluaGradientes);
    EXPECT_EQ(store::estado_auxiliar.PASOSBL, 0);
    t.DF[0] = 2.0 * (t.X[0] - 3.0);
    mp::NLPQL2(t, {}, 0, 0, 0);
    EXPECT_EQ(est.ESTNLP, mp::kIteracionHecha);
    EXPECT_EQ(est.NFUN, 3);
    EXPECT_EQ(est.NGRA, 2);
}

}  // namespace

namespace {

// An objective constant in the variables (f = 0: zero gradient, zero multipliers) under g = 1 - 2 / x >= 0
// from x = 1: every x >= 2 is a solution, and nothing but the restriction moves the iterate, each step a
// Newton step on g. The run must end on a point that meets the restriction within ACC, not merely within
// the sum test's sqrt(ACC): it stopped at x = 1.99997 (g = -1.5e-5, ACC = 1e-8).
TEST(NLPQL2, ObjetivoConstanteTerminaFactibleDentroDeACC) {
    for (const int modo : {0, 2}) {
        SCOPED_TRACE("MODE " + std::to_string(modo));
        prueba::reinicia_todo();
        const Problema p{"constante",
                         1,
                         1,
                         0,
                         {1.0},
                         {0.1},
                         {10.0},
                         0.0,
                         true,
                         [](auto x, double& f, auto g) {
                             f = 0.0;
                             g[0] = 1.0 - 2.0 / x[0];
                         },
                         [](auto x, auto df, auto dg) {
                             df[0] = 0.0;
                             dg[0] = 2.0 / (x[0] * x[0]);
                         }};
        const auto r = prueba::hs::resuelve_nlpql2(p, modo, kACC, 100, 10, 1.0);
        EXPECT_EQ(r.estado, mp::kOptimo);
        EXPECT_LE(prueba::hs::violacion(p, r.x), kACC) << "x = " << r.x[0];
    }
}

}  // namespace

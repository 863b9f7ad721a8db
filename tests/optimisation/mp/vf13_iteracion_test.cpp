// tests/optimisation/mp/vf13_iteracion_test.cpp: the VF13 iteration on plain arrays: the
// Hock-Schittkowski table against the published optima, the workspace length and size checks with
// their messages, and the failure paths of the line search (20 trial points, the call limit) that must
// leave x at the best point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "optimisation/mp/mp.h"
#include "store/store.h"
#include "tests/optimisation/mp/hock_schittkowski.h"
#include "tests/support/soporte.h"

namespace {

using prueba::hs::Problema;

constexpr double kACC = 1.0e-9;

TEST(VF13AD, TablaDeHockSchittkowski) {
    for (const Problema& p : prueba::hs::problemas()) {
        if (!p.resuelve) continue;
        SCOPED_TRACE(p.id);
        prueba::reinicia_todo();
        const prueba::hs::Resultado r = prueba::hs::resuelve_vf13ad(p, kACC);
        EXPECT_EQ(r.estado, mp::kVF13Convergido);
        EXPECT_LE(std::fabs(r.f - p.f_optimo), 1.0e-6 * std::max(1.0, std::fabs(p.f_optimo))) << r.f;
        EXPECT_LE(prueba::hs::violacion(p, r.x), 1.0e-6);
    }
}

// A run on one variable with a caller of our own: F and g at x by the two functions given.
struct Corrida {
    Corrida(std::function<double(double)> f_, std::function<double(double)> df_)
        : f(std::move(f_)), df(std::move(df_)) {}
    std::function<double(double)> f, df;
    int K = 100;
    std::vector<double> x{1.0}, g{0.0, 0.0}, W, A{0.0};
    std::vector<std::int32_t> IW{0, 0};
    std::vector<double> evaluados;  // the points asked for
    int inf = mp::kVF13Inicio;

    int ejecuta() {
        W.assign(static_cast<std::size_t>(mp::longitud_w_vf13(1, 0)), 0.0);
        for (int llamadas = 0; llamadas < 1000; ++llamadas) {
            g[0] = df(x[0]);
            mp::VF13AD(1, 0, 0, x, f(x[0]), g, {}, A, 2, K, kACC, 0, inf, W, std::ssize(W), IW);
            if (inf != mp::kVF13Evalua) return inf;
            evaluados.push_back(x[0]);
        }
        return -1;
    }
};

// The caller gives the gradient of x^2 with the wrong sign: every step climbs, no trial point reaches
// the ratio 0.1 and the solver gives up after 20 trial points, then asks once for the best point again.
TEST(VF13AD, BusquedaSinDescensoSuficiente) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    Corrida c{[](double x) { return x * x; }, [](double x) { return -2.0 * x; }};
    EXPECT_EQ(c.ejecuta(), mp::kVF13Busqueda);
    ASSERT_EQ(c.evaluados.size(), 21u);
    for (std::size_t k = 0; k < 20; ++k) EXPECT_GT(c.evaluados[k], 1.0);
    EXPECT_EQ(c.evaluados[20], 1.0);
    EXPECT_EQ(c.x[0], 1.0);
    const auto err = registros.err();
    ASSERT_EQ(err.size(), 2u);
    EXPECT_EQ(err[0], "");
    EXPECT_EQ(err[1], "     ERROR RETURN FROM VF13AD DUE TO   20 CALLS OF VF13AD IN A LINE SEARCH");
}

// The call limit reached inside a line search: code 2 at the best point, which costs one evaluation.
TEST(VF13AD, LimiteDeLlamadasEnLaBusqueda) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    Corrida c{[](double x) { return x * x; }, [](double x) { return -2.0 * x; }};
    c.K = 5;
    EXPECT_EQ(c.ejecuta(), mp::kVF13Llamadas);
    ASSERT_EQ(c.evaluados.size(), 5u);  // 4 trial points (calls 2..5), then the best point
    EXPECT_EQ(c.evaluados[4], 1.0);
    EXPECT_EQ(c.x[0], 1.0);
    ASSERT_EQ(registros.err().size(), 2u);
    EXPECT_EQ(registros.err()[1], "     ERROR RETURN FROM VF13AD DUE TO    5 CALLS OF VF13AD");
}

// A trial point whose value is not finite (a design that has none, as a folded shape) is refused by the
// line search as one without enough descent, and the step shrinks: on (x - 3)^2, without a value beyond 5,
// from -6 the first trial lies beyond 5 and the run still converges to 3. From 1 with no value beyond 1
// every trial point the descent asks for lies beyond 1 (5, 1.4, 1.04, ..., each a tenth of the step
// before): all are refused, and the solver ends, not converged, at its best point 1, the start. x never
// ends at a point without a value.
TEST(VF13AD, ValoresNoFinitos) {
    struct Caso {
        double x0, frontera;
        bool converge;
        double x;
    };
    const Caso casos[] = {{-6.0, 5.0, true, 3.0}, {1.0, 1.0, false, 1.0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.x0);
        prueba::reinicia_todo();
        const double frontera = k.frontera;
        Corrida c{[frontera](double x) {
                      return x > frontera ? std::numeric_limits<double>::quiet_NaN() : (x - 3.0) * (x - 3.0);
                  },
                  [](double x) { return 2.0 * (x - 3.0); }};
        c.x = {k.x0};
        EXPECT_EQ(c.ejecuta() == mp::kVF13Convergido, k.converge);
        EXPECT_NEAR(c.x[0], k.x, 1e-6);
        EXPECT_TRUE(std::ranges::any_of(c.evaluados, [&](double x) { return x > frontera; }));
    }
}

// On a convex function without restrictions the run converges to the minimiser: (x - 3)^2 from 1.
TEST(VF13AD, SinRestricciones) {
    prueba::reinicia_todo();
    Corrida c{[](double x) { return (x - 3.0) * (x - 3.0); }, [](double x) { return 2.0 * (x - 3.0); }};
    EXPECT_EQ(c.ejecuta(), mp::kVF13Convergido);
    EXPECT_NEAR(c.x[0], 3.0, 1e-6);
}

// x >= 1 and x <= 0 at x = 0.5: both restrictions are violated and their linearisations relaxed by xi
// meet only at xi = 0, so the run ends at once with code 5; the trace record of iteration 0 names the
// first most violated restriction, the count of those <= 0 and < 0 and the sum of the negative ones.
TEST(VF13AD, RestriccionesInconsistentes) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    std::vector<double> x{0.5}, g{1.0, 0.0}, c{-0.5, -0.5}, A{1.0, 0.0, -1.0, 0.0},
        W(static_cast<std::size_t>(mp::longitud_w_vf13(1, 2)));
    std::vector<std::int32_t> IW(2);
    int inf = mp::kVF13Inicio;
    mp::VF13AD(1, 2, 0, x, 0.25, g, c, A, 2, 100, kACC, 0, inf, W, std::ssize(W), IW);
    EXPECT_EQ(inf, mp::kVF13Inconsistente);
    EXPECT_EQ(x[0], 0.5);
    ASSERT_EQ(registros.err().size(), 2u);
    EXPECT_EQ(registros.err()[1],
              "     ERROR RETURN FROM VF13AD BECAUSE THE CONSTRAINTS SEEM TO BE INCONSISTENT");
    ASSERT_EQ(registros.evd().size(), 0u);  // no subproblem solution to trace
}

// The trace record of every iteration on the evolution file, and the reports of print level 1 on the
// errors file: min (x - 3)^2 s.t. 1 - x >= 0 and x + 5 >= 0 from x = 2 (restriction 1 violated by 1);
// the solution x = 1 with multiplier 4 (2(x - 3) = -4 = -lambda).
TEST(VF13AD, TrazaEInformes) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    std::vector<double> x{2.0}, g(2), c(2), A(4), W(static_cast<std::size_t>(mp::longitud_w_vf13(1, 2)));
    std::vector<std::int32_t> IW(2);
    int inf = mp::kVF13Inicio;
    for (int llamadas = 0; llamadas < 100; ++llamadas) {
        g[0] = 2.0 * (x[0] - 3.0);
        c = {1.0 - x[0], x[0] + 5.0};
        A = {-1.0, 0.0, 1.0, 0.0};
        mp::VF13AD(1, 2, 0, x, (x[0] - 3.0) * (x[0] - 3.0), g, c, A, 2, 100, kACC, 1, inf, W, std::ssize(W),
                   IW);
        if (inf != mp::kVF13Evalua) break;
    }
    EXPECT_EQ(inf, mp::kVF13Convergido);
    EXPECT_NEAR(x[0], 1.0, 1e-9);
    const auto evd = registros.evd();
    ASSERT_GE(evd.size(), 2u);
    EXPECT_EQ(evd[0], "   0  F= 0.10000000E+01  R(1)=-0.10000000E+01  nra=1  S(1)Rv=-0.10000000E+01");
    const auto err = registros.err();
    ASSERT_GE(err.size(), 12u);
    EXPECT_EQ(err[0], "");
    EXPECT_EQ(err[1], " ITERATIONS =    0     CALLS OF VF13AD =    1");
    EXPECT_EQ(err[2], " THE CURRENT VALUES OF F, X AND C ARE AS FOLLOWS");
    EXPECT_EQ(err[3], " THESE VALUES ARE ALSO THE OPTIMAL ONES");
    EXPECT_EQ(err[4], " X =    0.2000000000E+01");
    EXPECT_EQ(err[6], " C =   -0.1000000000E+01    0.7000000000E+01");
    EXPECT_EQ(err[err.size() - 6], " THE FOLLOWING VALUES OF F, X AND C ARE RETURNED BY VF13AD");
    EXPECT_EQ(err[err.size() - 3], " X =    0.1000000000E+01");
}

// W of the minimum length runs, one less gives 7; MEQ = M runs, M + 1 gives 8; N = 0 gives 8. Codes 7
// and 8 leave x untouched and write their line.
TEST(VF13AD, LongitudYTamanos) {
    struct Caso {
        const char* id;
        int N, M, MEQ, menos;  // menos: W shorter than needed by this much
        int esperado;
        const char* linea;  // the errors-file record, or "" for none
    };
    const Caso casos[] = {
        {"justa", 2, 1, 0, 0, mp::kVF13Evalua, ""},
        {"corta", 2, 1, 0, 1, mp::kVF13Longitud,
         " ERROR RETURN FROM VF13AD BECAUSE W SHOULD HAVE LENGTH AT LEAST      73"},
        {"igualdades", 2, 1, 1, 0, mp::kVF13Evalua, ""},
        {"demasiadas", 2, 1, 2, 0, mp::kVF13Tamanos,
         " ERROR RETURN FROM VF13AD BECAUSE N=     2   M=     1   MEQ=     2"},
        {"sin_variables", 0, 1, 0, 0, mp::kVF13Tamanos,
         " ERROR RETURN FROM VF13AD BECAUSE N=     0   M=     1   MEQ=     0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        // min x1^2 + x2^2 s.t. x1 + x2 - 1 (>= 0 or = 0), from (2, 2).
        const int n1 = c.N + 1;
        const std::int64_t L = std::max<std::int64_t>(mp::longitud_w_vf13(c.N, c.M) - c.menos, 0);
        std::vector<double> x{2.0, 2.0}, g{4.0, 4.0, 0.0}, cv{3.0},
            A(static_cast<std::size_t>(n1 * c.M + 3), 1.0), W(static_cast<std::size_t>(L), 0.0);
        std::vector<std::int32_t> IW(3, 0);
        int inf = mp::kVF13Inicio;
        mp::VF13AD(c.N, c.M, c.MEQ, x, 8.0, g, cv, A, n1, 100, kACC, 0, inf, W, L, IW);
        EXPECT_EQ(inf, c.esperado);
        const auto err = registros.err();
        if (std::string(c.linea).empty()) {
            EXPECT_TRUE(err.empty());
            EXPECT_NE(x[0], 2.0);  // a trial point
        } else {
            ASSERT_EQ(err.size(), 1u);
            EXPECT_EQ(err[0], c.linea);
            EXPECT_EQ(x[0], 2.0);
        }
    }
    EXPECT_EQ(mp::longitud_w_vf13(2, 1), 2 * (10 + 43) / 2 + 6 + 14);
}

}  // namespace

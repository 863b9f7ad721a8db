// tests/optimisation/mp/vf13_subproblema_test.cpp: the dual active-set quadratic subproblem of VF13 on
// problems whose solutions and multipliers follow by hand from the optimality conditions; zero normals,
// an infeasible pair, a shifted indefinite matrix and the unconstrained case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "optimisation/mp/mp.h"
#include "tests/support/soporte.h"

namespace {

constexpr double kLejos = 1.0e6;

struct Caso {
    const char* id;
    int n, m, meq;
    std::vector<double> B, g, A, b;  // B n x n, A n x m, both by columns
    std::vector<double> l, u;        // empty: +-1e6
    std::vector<double> x;           // expected solution
    std::vector<std::int32_t> act;   // expected active set, in any order
    std::vector<double> mult;        // multipliers, in the order of act
};

struct Resultado {
    std::vector<double> x, work;
    std::vector<std::int32_t> act;
    int q = 0, status = 0;
    double sigma = -1.0;
};

Resultado resuelve(const Caso& c) {
    Resultado r;
    std::vector<double> l = c.l.empty() ? std::vector<double>(c.n, -kLejos) : c.l;
    std::vector<double> u = c.u.empty() ? std::vector<double>(c.n, kLejos) : c.u;
    r.x.assign(c.n, 0.0);
    r.act.assign(c.n, 0);
    r.work.assign(static_cast<std::size_t>(mp::longitud_trabajo_pcvf13(c.n, c.m)), 0.0);
    mp::PCVF13(c.n, c.m, c.meq, l, u, c.A, c.n, c.b, c.g, c.B, c.n, r.x, r.q, r.act, r.status, r.sigma,
               r.work);
    return r;
}

double valor_cuadratico(const Caso& c, const std::vector<double>& x) {
    double v = 0.0;
    for (int i = 0; i < c.n; ++i) {
        v += c.g[i] * x[i];
        for (int k = 0; k < c.n; ++k) v += 0.5 * x[i] * c.B[i + k * c.n] * x[k];
    }
    return v;
}

const std::vector<Caso> kCasos = {
    // min -5x2 + 1/2 x'x s.t. -4x1-3x2 >= -8, 2x1+x2 >= 2, -2x2+x3 >= 0: x = (10/21, 22/21, 44/21),
    // with x + g = 5/21 a2 + 44/21 a3.
    {"libro",
     3,
     3,
     0,
     {1, 0, 0, 0, 1, 0, 0, 0, 1},
     {0, -5, 0},
     {-4, -3, 0, 2, 1, 0, 0, -2, 1},
     {-8, 2, 0},
     {},
     {},
     {10.0 / 21, 22.0 / 21, 44.0 / 21},
     {2, 3},
     {5.0 / 21, 44.0 / 21}},
    // Hock-Schittkowski 35 as a QP: optimum (4/3, 7/9, 4/9), gradient 2/9 times the restriction normal.
    {"hs35",
     3,
     1,
     0,
     {4, 2, 2, 2, 4, 0, 2, 0, 2},
     {-8, -6, -4},
     {-1, -1, -2},
     {-3},
     {0, 0, 0},
     {},
     {4.0 / 3, 7.0 / 9, 4.0 / 9},
     {1},
     {2.0 / 9}},
    // Equality x1 + x2 = 2 on 1/2 x'x: (1, 1), multiplier 1; with = -2 the normal is met from the other
    // side: (-1, -1), multiplier -1.
    {"igualdad", 2, 1, 1, {1, 0, 0, 1}, {0, 0}, {1, 1}, {2}, {}, {}, {1, 1}, {1}, {1}},
    {"igualdad_negativa", 2, 1, 1, {1, 0, 0, 1}, {0, 0}, {1, 1}, {-2}, {}, {}, {-1, -1}, {1}, {-1}},
    // Bounds: min 1/2 x'x - 3x1 + 3x2 with x1 <= 1, x2 >= 0.5: the upper bound of x1 (m + n + 1 = 3)
    // with multiplier 2, the lower bound of x2 (m + 2 = 2) with multiplier 3.5.
    {"cotas",
     2,
     0,
     0,
     {1, 0, 0, 1},
     {-3, 3},
     {},
     {},
     {-kLejos, 0.5},
     {1, kLejos},
     {1, 0.5},
     {3, 2},
     {2, 3.5}},
    // No restrictions: x = -B^-1 g = (-1/5, -3/5).
    {"libre", 2, 0, 0, {2, 1, 1, 3}, {1, 2}, {}, {}, {}, {}, {-0.2, -0.6}, {}, {}},
    // A zero normal with b = 0 is ignored.
    {"normal_nula", 2, 1, 0, {1, 0, 0, 1}, {1, -1}, {0, 0}, {0}, {}, {}, {-1, 1}, {}, {}},
};

TEST(PCVF13, SolucionesYMultiplicadoresPorLasCondicionesDeOptimo) {
    prueba::reinicia_todo();
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const Resultado r = resuelve(c);
        EXPECT_GT(r.status, 0);
        EXPECT_EQ(r.sigma, 0.0);
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(r.x[i], c.x[i], 1e-12);
        EXPECT_NEAR(valor_cuadratico(c, r.x), valor_cuadratico(c, c.x), 1e-12);
        ASSERT_EQ(r.q, static_cast<int>(c.act.size()));
        for (std::size_t k = 0; k < c.act.size(); ++k) {
            int encontrada = -1;
            for (int j = 0; j < r.q; ++j)
                if (r.act[j] == c.act[k]) encontrada = j;
            ASSERT_GE(encontrada, 0) << "restriction " << c.act[k];
            EXPECT_NEAR(r.work[encontrada], c.mult[k], 1e-12);
        }
    }
}

TEST(PCVF13, ValoresDeReferencia) {
    prueba::reinicia_todo();
    EXPECT_NEAR(valor_cuadratico(kCasos[0], resuelve(kCasos[0]).x), -50.0 / 21, 1e-12);
    // HS 35 adds the constant 9 to the quadratic: 1/9 at the optimum.
    EXPECT_NEAR(9.0 + valor_cuadratico(kCasos[1], resuelve(kCasos[1]).x), 1.0 / 9, 1e-12);
}

TEST(PCVF13, RestriccionesImposibles) {
    prueba::reinicia_todo();
    // 0 >= 1 (zero normal, b > 0) and the equality 0 = 1 return at once with -j.
    Caso c{"cero", 2, 2, 0, {1, 0, 0, 1}, {0, 0}, {1, 0, 0, 0}, {-1, 1}, {}, {}, {}, {}, {}};
    EXPECT_EQ(resuelve(c).status, -2);
    c.meq = 2;
    c.b = {-1, 0};
    c.A = {1, 0, 0, 0};
    EXPECT_GT(resuelve(c).status, 0);  // 0 = 0 is no restriction at all
    c.b = {-1, 3};
    EXPECT_EQ(resuelve(c).status, -2);
    // x1 >= 1 and -x1 >= 0 together: the second one chosen cannot be met.
    Caso d{"par", 1, 2, 0, {1}, {0}, {1, -1}, {1, 0}, {}, {}, {}, {}, {}};
    const Resultado r = resuelve(d);
    EXPECT_LT(r.status, 0);
}

TEST(PCVF13, DiagonalNegativaDesplazada) {
    prueba::reinicia_todo();
    const Caso c{"indefinida", 2, 0, 0, {-1, 0, 0, 2}, {1, 1}, {}, {}, {}, {}, {}, {}, {}};
    const std::vector<double> B0 = c.B;
    const Resultado r = resuelve(c);
    EXPECT_GT(r.sigma, 0.0);
    EXPECT_EQ(c.B, B0);
    EXPECT_EQ(r.q, 0);
    // The solution of the shifted problem: (B + sigma I) x + g = 0, B diagonal.
    EXPECT_NEAR((-1.0 + r.sigma) * r.x[0] + 1.0, 0.0, 1e-12);
    EXPECT_NEAR((2.0 + r.sigma) * r.x[1] + 1.0, 0.0, 1e-12);
}

// Problems of many restrictions where the method must drop restrictions added before the last two: a
// restriction dropped from the front of the active set moves every later column of the factor. Each
// result is checked against the optimality conditions of the convex problem, which hold at its solution
// and nowhere else: every restriction and bound met, the active ones with equality, their multipliers
// >= 0, and B x + g = sum u_k n_k over the active normals n_k (a_j, e_i for a lower bound, -e_i for an
// upper one). Data from a fixed congruential sequence, feasible at x = 0; B = I + a smaller symmetric part.
TEST(PCVF13, CumpleLasCondicionesDeOptimoCuandoQuitaRestriccionesDelPrincipio) {
    prueba::reinicia_todo();
    std::uint64_t semilla = 12345;
    const auto aleatorio = [&semilla] {  // in [-1, 1)
        semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(semilla >> 11) / 4503599627370496.0 - 1.0;
    };
    int quitas_probadas = 0;
    for (int problema = 0; problema < 300; ++problema) {
        SCOPED_TRACE(problema);
        const int n = 4 + problema % 5, m = 2 * n;
        Caso c{"azar",
               n,
               m,
               0,
               std::vector<double>(static_cast<std::size_t>(n * n)),
               std::vector<double>(static_cast<std::size_t>(n)),
               std::vector<double>(static_cast<std::size_t>(n * m)),
               std::vector<double>(static_cast<std::size_t>(m)),
               std::vector<double>(static_cast<std::size_t>(n), -0.6),
               std::vector<double>(static_cast<std::size_t>(n), 0.6),
               {},
               {},
               {}};
        for (int i = 0; i < n; ++i)
            for (int k = 0; k <= i; ++k) {
                const double v = (i == k ? 1.0 : 0.0) + 0.3 * aleatorio() / n;
                c.B[static_cast<std::size_t>(i + k * n)] = c.B[static_cast<std::size_t>(k + i * n)] = v;
            }
        for (double& v : c.g) v = 3.0 * aleatorio();
        for (double& v : c.A) v = aleatorio();
        for (double& v : c.b) v = 0.15 * (aleatorio() - 1.0);  // x = 0 meets every restriction
        const Resultado r = resuelve(c);
        ASSERT_GT(r.status, 0);
        EXPECT_EQ(r.sigma, 0.0);
        const auto sz = [](int k) { return static_cast<std::size_t>(k); };
        std::vector<double> residuo(sz(n));
        for (int i = 0; i < n; ++i) {
            residuo[sz(i)] = c.g[sz(i)];
            for (int k = 0; k < n; ++k) residuo[sz(i)] += c.B[sz(i + k * n)] * r.x[sz(k)];
            EXPECT_GE(r.x[sz(i)], c.l[sz(i)] - 1e-12);
            EXPECT_LE(r.x[sz(i)], c.u[sz(i)] + 1e-12);
        }
        std::vector<double> holgura(sz(m));
        for (int j = 0; j < m; ++j) {
            holgura[sz(j)] = -c.b[sz(j)];
            for (int i = 0; i < n; ++i) holgura[sz(j)] += c.A[sz(i + j * n)] * r.x[sz(i)];
            EXPECT_GE(holgura[sz(j)], -1e-10) << "restriction " << j + 1;
        }
        for (int k = 0; k < r.q; ++k) {
            const int a = r.act[sz(k)];
            const double u = r.work[sz(k)];
            EXPECT_GE(u, -1e-10) << "restriction " << a;
            if (a <= m) {
                EXPECT_NEAR(holgura[sz(a - 1)], 0.0, 1e-10) << "restriction " << a;
                for (int i = 0; i < n; ++i) residuo[sz(i)] -= u * c.A[sz(i + (a - 1) * n)];
            } else if (a <= m + n) {
                residuo[sz(a - m - 1)] -= u;
            } else {
                residuo[sz(a - m - n - 1)] += u;
            }
        }
        for (int i = 0; i < n; ++i) EXPECT_NEAR(residuo[sz(i)], 0.0, 1e-9) << "row " << i;
        if (r.q >= 3) ++quitas_probadas;
    }
    EXPECT_GT(quitas_probadas, 100);
}

}  // namespace

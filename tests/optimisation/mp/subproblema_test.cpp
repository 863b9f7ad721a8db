// tests/optimisation/mp/subproblema_test.cpp: the quadratic subproblem by least squares on problems whose
// solutions and multipliers follow by hand from the optimality conditions; the iteration limit of the
// non-negative least squares.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

constexpr double kLibre = 1.0e10;

// One subproblem: min 1/2 ||R x + w||^2 s.t. A x + B (= 0 for the first me rows, >= 0 after), xl <= x <= xu.
struct Caso {
    const char* id;
    int n, m, me;
    std::vector<double> R;                // n x n by columns (upper triangle)
    std::vector<double> w, A, B, xl, xu;  // A m x n by columns
    int ifail;
    std::vector<double> x, U;  // expected (U: m + 2n; empty: not checked)
};

struct Salida {
    int ifail;
    std::vector<double> x, U;
};

Salida resuelve(const Caso& c, int unidad = 0) {
    Salida s{0, std::vector<double>(c.n, 0.0), std::vector<double>(c.m + 2 * c.n + 2, -1.0)};
    std::vector<double> trabajo(static_cast<std::size_t>(mp::trabajo_subpql(c.m, c.me, c.n)));
    std::vector<std::int32_t> entero(static_cast<std::size_t>(mp::trabajo_entero_subpql(c.m, c.me, c.n)));
    const std::vector<double> A = c.A.empty() ? std::vector<double>(c.n, 0.0) : c.A;
    const std::vector<double> B = c.B.empty() ? std::vector<double>(1, 0.0) : c.B;
    s.ifail = mp::SUBPQL(c.m, c.me, std::max(c.m, 1), c.n, c.n, c.R, c.w, A, B, c.xl, c.xu, s.x, s.U, trabajo,
                         entero, unidad);
    return s;
}

const std::vector<double> kI2 = {1, 0, 0, 1};

TEST(SUBPQL, CasosALaMano) {
    prueba::reinicia_todo();
    // R = [[2, 1], [0, 1]] and w = (1, 3): x = -R^-1 w = (1, -3).
    const Caso casos[] = {
        {"sin restricciones: -R^-1 w",
         2,
         0,
         0,
         {2, 0, 1, 1},
         {1, 3},
         {},
         {},
         {-kLibre, -kLibre},
         {kLibre, kLibre},
         0,
         {1, -3},
         {0, 0, 0, 0}},
        // min 1/2 ||x - (3, 0)||^2 with x1 <= 1: x = (1, 0), upper-bound multiplier 2.
        {"limite superior que corta",
         2,
         0,
         0,
         kI2,
         {-3, 0},
         {},
         {},
         {-kLibre, -kLibre},
         {1, kLibre},
         0,
         {1, 0},
         {0, 0, 2, 0}},
        // the same with x2 >= 1 from below: x = (3, 1), lower-bound multiplier 1.
        {"limite inferior que corta",
         2,
         0,
         0,
         kI2,
         {-3, 0},
         {},
         {},
         {-kLibre, 1},
         {kLibre, kLibre},
         0,
         {3, 1},
         {0, 1, 0, 0}},
        // min ||z|| s.t. z1 + z2 >= 2: z = (1, 1), multiplier 1 (z = u a).
        {"distancia minima z1 + z2 >= 2",
         2,
         1,
         0,
         kI2,
         {0, 0},
         {1, 1},
         {-2},
         {-kLibre, -kLibre},
         {kLibre, kLibre},
         0,
         {1, 1},
         {1, 0, 0, 0, 0}},
        {"z1 >= 1 y -z1 >= 0",
         2,
         2,
         0,
         kI2,
         {0, 0},
         {1, -1, 0, 0},
         {-1, 0},
         {-kLibre, -kLibre},
         {kLibre, kLibre},
         3,
         {},
         {}},
        {"limites contradictorios", 2, 0, 0, kI2, {0, 0}, {}, {}, {1, -kLibre}, {0, kLibre}, 3, {}, {}},
        // min 1/2 ||x||^2 with x1 + x2 = 2 and x1 >= 1.5: x = (1.5, 0.5); x2 = lambda = 0.5, x1 = lambda +
        // mu.
        {"igualdad con desigualdad",
         2,
         2,
         1,
         kI2,
         {0, 0},
         {1, 1, 1, 0},
         {-2, -1.5},
         {-kLibre, -kLibre},
         {kLibre, kLibre},
         0,
         {1.5, 0.5},
         {0.5, 1.0, 0, 0, 0, 0}},
        // the same with a bound x1 <= 1.2 as well: incompatible with x1 >= 1.5.
        {"igualdad, desigualdad y limite incompatibles",
         2,
         2,
         1,
         kI2,
         {0, 0},
         {1, 1, 1, 0},
         {-2, -1.5},
         {-kLibre, -kLibre},
         {1.2, kLibre},
         3,
         {},
         {}},
        // ME = N: x1 + x2 = 2, x1 - x2 = 0 gives (1, 1); multipliers solve x = A' lambda: (1, 0).
        {"ME = N",
         2,
         2,
         2,
         kI2,
         {0, 0},
         {1, 1, 1, -1},
         {-2, 0},
         {-kLibre, -kLibre},
         {kLibre, kLibre},
         0,
         {1, 1},
         {1, 0, 0, 0, 0, 0}},
        {"ME = N, bound violated",
         2,
         2,
         2,
         kI2,
         {0, 0},
         {1, 1, 1, -1},
         {-2, 0},
         {-kLibre, -kLibre},
         {0.5, kLibre},
         3,
         {},
         {}},
        {"igualdades dependientes",
         2,
         2,
         2,
         kI2,
         {0, 0},
         {1, 2, 1, 2},
         {-2, -4},
         {-kLibre, -kLibre},
         {kLibre, kLibre},
         1,
         {},
         {}},
        {"mas igualdades que variables", 1, 2, 2, {1}, {0}, {1, 1}, {-1, -1}, {-kLibre}, {kLibre}, 1, {}, {}},
        {"sin variables", 0, 0, 0, {}, {}, {}, {}, {}, {}, 1, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Salida s = resuelve(c);
        EXPECT_EQ(s.ifail, c.ifail);
        for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(s.x[i], c.x[i], 1e-12) << "x" << i + 1;
        for (std::size_t j = 0; j < c.U.size(); ++j) EXPECT_NEAR(s.U[j], c.U[j], 1e-12) << "U" << j + 1;
    }
}

// With equalities and inequalities together, every restriction holds (the equalities are eliminated, not
// the only rows enforced): a random-looking R and a cut by both kinds.
TEST(SUBPQL, EliminacionRespetaDesigualdadesYLimites) {
    prueba::reinicia_todo();
    const Caso c{"tres variables",
                 3,
                 2,
                 1,
                 {2, 0, 0, 0.5, 1.5, 0, -0.3, 0.2, 1.0},
                 {-4, 1, -2},
                 {1, 0, 1, -1, -1, 1},
                 {-1, 0},
                 {-kLibre, 0.2, -kLibre},
                 {kLibre, kLibre, 0.3},
                 0,
                 {},
                 {}};
    const Salida s = resuelve(c);
    ASSERT_EQ(s.ifail, 0);
    // A by columns: A(1,.) = (1, 1, -1), A(2,.) = (0, -1, 1).
    EXPECT_NEAR(s.x[0] + s.x[1] - s.x[2] - 1.0, 0.0, 1e-12);
    EXPECT_GE(-s.x[1] + s.x[2], -1e-12);
    EXPECT_GE(s.x[1], 0.2 - 1e-12);
    EXPECT_LE(s.x[2], 0.3 + 1e-12);
    // Optimality: R'(R x + w) = A' U(1..2) + lower - upper multipliers, all inequality multipliers >= 0.
    const std::vector<double> R = c.R;
    std::vector<double> z(3, 0.0), grad(3, 0.0);
    for (int i = 0; i < 3; ++i) {
        z[i] = c.w[i];
        for (int k = i; k < 3; ++k) z[i] += R[i + 3 * k] * s.x[k];
    }
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i <= k; ++i) grad[k] += R[i + 3 * k] * z[i];
    const double a[2][3] = {{1, 1, -1}, {0, -1, 1}};
    for (int k = 0; k < 3; ++k) {
        const double lag = grad[k] - s.U[0] * a[0][k] - s.U[1] * a[1][k] - s.U[2 + k] + s.U[5 + k];
        EXPECT_NEAR(lag, 0.0, 1e-10) << k;
    }
    for (int j = 1; j < 8; ++j) EXPECT_GE(s.U[j], -1e-12);
}

// The non-negative least squares counts the passes of its secondary loop: a problem whose columns all
// enter with positive coefficients takes one pass per column (here 3); a limit of 2 stops it with its line.
TEST(NNLS, LimiteDeIteracionesConSuLinea) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    for (const int limite : {3, 2}) {
        SCOPED_TRACE(limite);
        std::vector<double> A = {1, 0, 0, 0, 1, 0, 0, 0, 1}, b = {1, 2, 3}, y(3), w(3), zz(3);
        std::vector<std::int32_t> indice(3);
        double rnorm = 0.0;
        const int modo =
            mp::NNLS(A, 3, 3, 3, b, y, rnorm, w, zz, indice, limite, prueba::Registros::kUnidadErr);
        if (limite == 3) {
            EXPECT_EQ(modo, 1);
            EXPECT_NEAR(y[0], 1.0, 1e-14);
            EXPECT_NEAR(y[2], 3.0, 1e-14);
        } else {
            EXPECT_EQ(modo, 3);
            ASSERT_FALSE(registros.err().empty());
            EXPECT_EQ(registros.err().back(), mp::mensaje_nlpql::kLimiteNNLS);
        }
    }
}

// The least-distance routine passes 3K as the limit: with K = 1 the single pass fits.
TEST(DISTQL, LimiteEs3K) {
    prueba::reinicia_todo();
    const std::vector<double> G = {1, 1}, h = {2};
    std::vector<double> z(2), trabajo(3 * 3 + 2), U(1);
    std::vector<std::int32_t> entero(1);
    double norma = 0.0;
    EXPECT_EQ(mp::DISTQL(G, 1, 1, 2, h, z, norma, trabajo, entero, U, 0), 1);
    EXPECT_NEAR(z[0], 1.0, 1e-14);
    EXPECT_NEAR(z[1], 1.0, 1e-14);
    EXPECT_NEAR(norma, std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(U[0], 1.0, 1e-14);
}

}  // namespace

// tests/analysis/solucion_densa_test.cpp: the small dense solve ResolverSistemaDenso: solutions of
// systems with known unknowns (r = A x worked out here), the small-pivot and singular statuses, the
// refused orders, and A left as it was.
#include "analysis/solucion_densa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Caso {
    const char* id;
    int M;
    std::vector<double> A;  // by columns
    std::vector<double> x;  // the unknowns (r = A x); empty: r = (1, 2, ...) and no solution checked
    int IER;
};

// A written by rows, stored by columns.
std::vector<double> por_filas(int M, std::vector<double> filas) {
    std::vector<double> A(filas.size());
    for (int i = 0; i < M; ++i)
        for (int j = 0; j < M; ++j)
            A[static_cast<std::size_t>(i + j * M)] = filas[static_cast<std::size_t>(i * M + j)];
    return A;
}

TEST(ResolverSistemaDenso, Cases) {
    const Caso casos[] = {
        {"1x1", 1, {4.0}, {0.25}, 0},
        {"identity 4x4", 4, por_filas(4, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), {3, -1, 2, 7}, 0},
        {"diag(1, 1, 1, 1e-6)",
         4,
         por_filas(4, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1e-6}),
         {1, 2, 3, 4},
         4},
        {"zero diagonal, pivots off it", 3, por_filas(3, {0, 2, 1, 3, 0, 1, 1, 1, 0}), {1, -2, 3}, 0},
        {"permutation", 4, por_filas(4, {0, 0, 0, 5, 0, 0, 2, 0, 3, 0, 0, 0, 0, 4, 0, 0}), {1, 2, 3, 4}, 0},
        {"general 4x4",
         4,
         por_filas(4, {4, -2, 1, 3, 1, 5, -3, 2, 2, 1, 6, -1, -1, 3, 2, 7}),
         {0.5, -1.5, 2.0, 1.25},
         0},
        {"2x2 near singular", 2, por_filas(2, {1, 1, 1, 1 + 1e-6}), {1, 1}, 2},
        {"equal rows (exact zero pivot)",
         4,
         por_filas(4, {8, 4, 2, 1, 1, 4, 0, 2, 2, 0, 4, 1, 8, 4, 2, 1}),
         {},
         -1},
        {"1x1 zero", 1, {0.0}, {}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const auto M = static_cast<std::size_t>(c.M);
        std::vector<double> r(M, 0.0);
        if (c.x.empty()) {
            for (std::size_t i = 0; i < M; ++i) r[i] = static_cast<double>(i + 1);
        } else {
            for (std::size_t i = 0; i < M; ++i)
                for (std::size_t j = 0; j < M; ++j) r[i] += c.A[i + j * M] * c.x[j];
        }
        const std::vector<double> A = c.A;
        int IER = 99;
        analysis::ResolverSistemaDenso(r, A, c.M, IER);
        EXPECT_EQ(IER, c.IER);
        EXPECT_EQ(A, c.A);
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(r[i], c.x[i], 1e-9 * std::abs(c.x[i]) + 1e-12) << i + 1;
    }
}

// Orders outside 1..4 are refused with r untouched.
TEST(ResolverSistemaDenso, RefusedOrders) {
    for (const int M : {0, -1, 5}) {
        SCOPED_TRACE(M);
        std::vector<double> r = {1, 2, 3, 4, 5};
        const std::vector<double> A(25, 1.0);
        int IER = 99;
        analysis::ResolverSistemaDenso(r, A, M, IER);
        EXPECT_EQ(IER, -1);
        EXPECT_EQ(r, (std::vector<double>{1, 2, 3, 4, 5}));
    }
}

}  // namespace

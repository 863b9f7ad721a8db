// tests/optimisation/mp/merito_test.cpp: the pieces of the NLPQL iteration: the factor update against the
// dense matrix, the Cholesky form, the print selection, the scaling and the merit function by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "optimisation/mp/mp.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

constexpr int kN = 4, kNMAX = kN + 1;

double& en(std::vector<double>& a, int i, int k) { return a[static_cast<std::size_t>((i - 1) + (k - 1) * kNMAX)]; }

// B = L D L' of the strict lower triangle of dcl and the diagonal cd.
std::vector<double> densa(std::vector<double> dcl, const std::vector<double>& cd) {
    std::vector<double> b(kN * kN, 0.0);
    auto l = [&](int i, int k) { return i == k ? 1.0 : (i > k ? en(dcl, i, k) : 0.0); };
    for (int i = 1; i <= kN; ++i)
        for (int j = 1; j <= kN; ++j)
            for (int k = 1; k <= kN; ++k) b[(i - 1) * kN + (j - 1)] += l(i, k) * cd[k - 1] * l(j, k);
    return b;
}

struct CasoActfac {
    const char* id;
    std::vector<double> z, w;
};

TEST(ACTFAC, IgualQueLaMatrizDensa) {
    prueba::reinicia_todo();
    // L D L' of a well-conditioned start, then L D L' + z z' - w w' with w = B s / sqrt(s'Bs) (the BFGS
    // form keeps the result positive definite), checked against the dense sum.
    std::vector<double> dcl(kNMAX * kNMAX, 0.0), cd = {2.0, 1.5, 3.0, 0.5, 0.0};
    const double l[] = {0.3, -0.2, 0.5, 0.1, 0.4, -0.6};
    int k = 0;
    for (int j = 1; j <= kN; ++j)
        for (int i = j + 1; i <= kN; ++i) en(dcl, i, j) = l[k++];
    const auto b0 = densa(dcl, cd);
    const std::vector<double> s = {1.0, -0.5, 0.25, 2.0};
    std::vector<double> bs(kN, 0.0);
    double sbs = 0.0;
    for (int i = 0; i < kN; ++i)
        for (int j = 0; j < kN; ++j) bs[i] += b0[i * kN + j] * s[j];
    for (int i = 0; i < kN; ++i) sbs += s[i] * bs[i];
    std::vector<double> w(kN);
    for (int i = 0; i < kN; ++i) w[i] = bs[i] / std::sqrt(sbs);
    const CasoActfac casos[] = {
        {"solo z", {0.7, -1.1, 0.2, 0.9}, std::vector<double>(kN, 0.0)},
        {"z grande (razon > 4)", {5.0, 3.0, -4.0, 2.0}, std::vector<double>(kN, 0.0)},
        {"z y w (BFGS)", {0.7, -1.1, 0.2, 0.9}, w},
        {"z = w = 0", std::vector<double>(kN, 0.0), std::vector<double>(kN, 0.0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        auto d = dcl;
        auto diag = cd;
        auto z = c.z, ww = c.w;
        mp::ACTFAC(kN, kNMAX, d, diag, z, ww);
        const auto b = densa(d, diag);
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j)
                EXPECT_NEAR(b[i * kN + j], b0[i * kN + j] + c.z[i] * c.z[j] - c.w[i] * c.w[j], 1e-12) << i << "," << j;
        for (int i = 0; i < kN; ++i) EXPECT_GT(diag[i], 0.0);
    }
}

TEST(FACCHO, FactorDeCholeskyYTerminoLineal) {
    prueba::reinicia_todo();
    std::vector<double> dcl(kNMAX * kNMAX, 0.0), cd = {4.0, 1.0, 9.0, 0.25, 0.0}, clf(kNMAX, 0.0);
    en(dcl, 2, 1) = 0.5;
    en(dcl, 3, 1) = -1.0;
    en(dcl, 4, 2) = 2.0;
    en(dcl, 4, 3) = 0.25;
    const auto b = densa(dcl, cd);
    const std::vector<double> df = {1.0, 2.0, -1.0, 0.5, 0.0};
    ASSERT_EQ(mp::FACCHO(kN, kNMAX, dcl, cd, clf, df, 0, 0), 0);
    for (int i = 1; i <= kN; ++i)
        for (int j = 1; j <= kN; ++j) {
            double rtr = 0.0;  // (R'R)(i, j)
            for (int k = 1; k <= std::min(i, j); ++k) rtr += en(dcl, k, i) * en(dcl, k, j);
            EXPECT_NEAR(rtr, b[(i - 1) * kN + (j - 1)], 1e-13);
        }
    for (int i = 1; i <= kN; ++i) {  // R' clf = df
        double s = 0.0;
        for (int k = 1; k <= i; ++k) s += en(dcl, k, i) * clf[k - 1];
        EXPECT_NEAR(s, df[i - 1], 1e-13);
    }
    cd[2] = 0.0;
    EXPECT_EQ(mp::FACCHO(kN, kNMAX, dcl, cd, clf, df, 0, 0), mp::kFactorNulo);
}

}  // namespace

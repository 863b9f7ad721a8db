// tests/optimisation/mp/merito_test.cpp: the pieces of the NLPQL iteration: the factor update against the
// dense matrix, the Cholesky form, the print selection, the scaling and the merit function by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "optimisation/mp/mp.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

constexpr int kN = 4, kNMAX = kN + 1;

double& en(std::vector<double>& a, int i, int k) {
    return a[static_cast<std::size_t>((i - 1) + (k - 1) * kNMAX)];
}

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
                EXPECT_NEAR(b[i * kN + j], b0[i * kN + j] + c.z[i] * c.z[j] - c.w[i] * c.w[j], 1e-12)
                    << i << "," << j;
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

namespace {

// min -2 x with x <= 1: the upper-bound restriction 1 - x >= 0 has the gradient -1, so with its multiplier
// u = 2 the Lagrangian gradient -2 - u (-1) is 0 (not -2u); a lower-bound multiplier enters with "-".
TEST(GRALAG, SignosDeLosLimites) {
    mp::EspacioNLPQL e(1, 0, 1);
    mp::TrabajoNLPQL t = e.vista();
    t.DF[0] = -2.0;
    t.U[0] = 0.5;   // restriction
    t.U[1] = 0.0;   // lower bound
    t.U[2] = 2.0;   // upper bound
    t.DG[0] = 0.0;  // restriction gradient 0: no contribution
    mp::GRALAG(t, false);
    EXPECT_EQ(t.DLA[0], 0.0);
    t.DF[0] = 3.0;
    t.U[1] = 3.0;
    t.U[2] = 0.0;
    mp::GRALAG(t, false);
    EXPECT_EQ(t.DLA[0], 0.0);
}

void crea_palabras(std::initializer_list<const char*> palabras) {
    int posicion = 0;
    ASSERT_EQ(store::CREA(mp::kPalabrasImpresion, "A4", 15, 1, 1, posicion), 0);
    auto v = store::vista<store::Texto<4>>(mp::kPalabrasImpresion);
    std::size_t k = 0;
    for (const char* p : palabras) v[k++] = p;
}

TEST(PARINL, PalabrasDeImpresion) {
    struct Caso {
        const char* id;
        std::initializer_list<const char*> palabras;
        int iteracion, infa, resf, alguna;
    };
    const Caso casos[] = {
        {"INFA y RESF", {"INFA", "RESF"}, 0, 1, 1, 1},
        {"ITNI al final apaga todo", {"INFA", "RESF", "ITNI"}, 0, 0, 0, 0},
        {"ITNI al principio", {"ITNI", "IEVO", "INFA"}, 0, 0, 0, 0},
        {"ITIN sin efecto en la iteracion 0", {"ITIN", "INFA"}, 0, 1, 0, 1},
        {"ITIN apaga en la iteracion 2", {"ITIN", "INFA"}, 2, 0, 0, 0},
        {"otras palabras", {"ITTO", "XXXX"}, 0, 0, 0, 0},
        // the final report is printed whenever RESF asks for it; FINAL prints no iteration report, not even
        // that of iteration 0: the final report stands for the last one
        {"ITFI conserva RESF en la iteracion 3", {"ITFI", "RESF", "INFA"}, 3, 0, 1, 0},
        {"ITFI sin informe de la iteracion 0", {"ITFI", "INFA"}, 0, 0, 0, 0},
        {"ITIN conserva RESF en la iteracion 2", {"ITIN", "RESF"}, 2, 0, 1, 0},
        {"ITIF conserva RESF en la iteracion 4", {"RESF", "ITIF"}, 4, 0, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        crea_palabras(c.palabras);
        mp::Impresion f;
        mp::PARINL(f, c.iteracion);
        EXPECT_EQ(f.INFA, c.infa);
        EXPECT_EQ(f.RESF, c.resf);
        EXPECT_EQ(f.alguna, c.alguna);
    }
    prueba::reinicia_todo();
    mp::Impresion f;
    f.INFA = 1;
    mp::PARINL(f, 0);  // no DAT_IRO: ERRIRR and nothing printed
    EXPECT_EQ(f.INFA, 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// Scaling: SCBO 0 renews the objective factor; with F = 0 it is 1, not 1/sqrt(0). Modes 4 to 7 scale and
// unscale back to the same values.
TEST(OPTIM3, EscaladoYFactorDeObjetivoNulo) {
    prueba::reinicia_todo();
    mp::EspacioNLPQL e(2, 0, 2);
    mp::TrabajoNLPQL t = e.vista();
    auto& vlog = mp::estado_nlpql.VLOG;
    t.F[0] = 0.0;
    t.G[0] = 0.5;
    t.G[1] = 0.25;
    mp::OPTIM3(1, t, t.U, 0.0, 0, 0, 0);
    EXPECT_EQ(vlog[0], 1);
    EXPECT_EQ(t.SCF[0], 1.0);
    EXPECT_EQ(vlog[1], 1);  // |G| >= 0 everywhere: the factors already in SCG are used (0 in a new space)
    t.F[0] = 16.0;
    t.DF[0] = 8.0;
    t.G[0] = 9.0;
    t.G[1] = 0.25;
    t.DG[0] = 3.0;
    mp::OPTIM3(1, t, t.U, 1.0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(t.SCF[0], 0.25);
    EXPECT_DOUBLE_EQ(t.F[0], 4.0);
    EXPECT_DOUBLE_EQ(t.DF[0], 2.0);
    EXPECT_DOUBLE_EQ(t.SCG[0], 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(t.SCG[1], 1.0);
    EXPECT_DOUBLE_EQ(t.G[0], 3.0);
    EXPECT_DOUBLE_EQ(t.DG[0], 1.0);
    mp::OPTIM3(7, t, t.U, 1.0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(t.F[0], 16.0);
    EXPECT_DOUBLE_EQ(t.G[0], 9.0);
    EXPECT_DOUBLE_EQ(t.DG[0], 3.0);
    t.U[0] = 2.0;
    mp::OPTIM3(3, t, t.U, 1.0, 0, 0, 0);  // end of a run: U(j) times SCG / SCF
    EXPECT_DOUBLE_EQ(t.U[0], 2.0 * (1.0 / 3.0) / 0.25);
}

// The merit function by hand: M = 1 inequality, N = 1, f = 2, g = 0.5 (active: g <= v / r), bounds far.
TEST(FUNMER, ValorYGradienteALaMano) {
    mp::EspacioNLPQL e(1, 0, 1);
    mp::TrabajoNLPQL t = e.vista();
    t.X[0] = 1.0;
    t.XOMI[0] = -100.0;
    t.XOMA[0] = 100.0;
    t.F[0] = 2.0;
    t.DF[0] = 1.0;
    t.G[0] = 0.5;
    t.DG[0] = 4.0;
    t.VMU[0] = 1.0;
    for (int j = 0; j < 3; ++j) t.PEN[j] = 1.0;
    mp::FUNMER(3, t, 1e-8);
    // 2 - (1 - 0.5 * 0.5) * 0.5 = 1.625; the bounds (v = 0, g = 101 and 99 > 0) add nothing.
    EXPECT_DOUBLE_EQ(t.PHI[0], 1.625);
    mp::FUNMER(4, t, 1e-8);
    EXPECT_DOUBLE_EQ(t.DPHI[0], 1.0 - (1.0 - 0.5) * 4.0);
    EXPECT_DOUBLE_EQ(t.DPHI[1], -0.5);
    EXPECT_DOUBLE_EQ(t.DPHI[2], 0.0);
    t.G[0] = 3.0;  // inactive (g > v / r): -v^2 / (2 r)
    mp::FUNMER(3, t, 1e-8);
    EXPECT_DOUBLE_EQ(t.PHI[0], 1.5);
    t.VMU[0] = 0.0;
    mp::FUNMER(1, t, 1e-8);
    EXPECT_EQ(t.ACTI[0], 0);
}

}  // namespace

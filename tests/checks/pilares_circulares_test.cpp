// tests/checks/pilares_circulares_test.cpp: the circle's band integrals against numerical quadrature,
// the section resultant and the ultimate axial force against the strain-compatibility reference of
// oraculo.h (parabola-rectangle with plateau 0.85 fcd integrated over the circle, elastic-plastic bars,
// M = e N about the centre), two unit systems, invalid data and the search limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/checks/hormigon_prueba.h"

namespace {

using namespace prueba_hormigon;

constexpr double kT = 1000.0;

class PilaresCirculares : public PruebaHormigon {};

// The integral of z^k s(z) over [z1, z2] by quadrature: u = z + R - x = R sin(phi), s = R cos(phi).
double cuadratura(int k, double D, double x, double z1, double z2) {
    const double R = D / 2.0, a = R - x;
    const auto phi = [&](double z) { return std::asin(std::clamp((z + a) / R, -1.0, 1.0)); };
    return oraculo::integra(
        [&](double p) { return std::pow(R * std::sin(p) - a, k) * R * R * std::cos(p) * std::cos(p); },
        phi(z1), phi(z2), 32);
}

TEST_F(PilaresCirculares, INTSCContraCuadratura) {
    struct Caso {
        const char* id;
        double x, z1, z2;
    } const casos[] = {
        {"band inside", 0.25, 0.02, 0.15},
        {"band through the centre", 0.30, -0.10, 0.25},
        {"band from below the circle", 0.10, -0.50, 0.05},
        {"band reaching above the circle", 0.30, 0.10, 0.60},
        {"whole circle and more", 0.20, -1.0, 1.0},
        {"band wholly outside", 0.20, 0.30, 0.50},
        {"neutral axis below the circle", 0.60, 0.20, 0.45},
    };
    const double D = 0.40;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const double escala = std::pow(D / 2.0, 2.0);  // the size of the order-0 integral
        const double valores[] = {checks::INTSC0(D, c.x, c.z1, c.z2), checks::INTSC1(D, c.x, c.z1, c.z2),
                                  checks::INTSC2(D, c.x, c.z1, c.z2), checks::INTSC3(D, c.x, c.z1, c.z2)};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(valores[k], cuadratura(k, D, c.x, c.z1, c.z2), 1e-12 * escala * std::pow(D, k));
        }
    }
    EXPECT_NEAR(checks::INTSC0(D, 0.2, -1.0, 1.0), std::numbers::pi * 0.04 / 2.0, 1e-15);  // half the area
}

// RESSC at depths in every strain domain and on their limits (d/6 and 7d/27 belong to the lower one;
// both sides agree there), against the reference's resultant about the centre.
TEST_F(PilaresCirculares, RESSCContraCompatibilidad) {
    const double D = 0.40, r = 0.05, d = D - r, Aat = 16.08e-4;
    const int nrs = 8;
    const oraculo::Seccion s = oraculo::circulo(D, r, nrs, Aat);
    std::vector<double> y;
    for (const oraculo::Barra& b : s.barras) y.push_back(D / 2.0 - b.t);
    const double escala = oraculo::kFcd * std::numbers::pi * D * D / 4.0;  // squash load of the concrete
    for (const double x : {0.0, 0.03, d / 6.0, 0.08, 7.0 * d / 27.0, 0.15, 0.3, D, 0.45, 0.8, 3.0}) {
        SCOPED_TRACE(x);
        double N = 0.0, M = 0.0;
        checks::RESSC(x, D, r, kFyk, kGs, kFck, kGc, Aat, y, N, M);
        const oraculo::Resultante ref = oraculo::resultante(s, std::max(x, 1e-12), D / 2.0);
        EXPECT_NEAR(N, ref.N, 1e-9 * escala);
        EXPECT_NEAR(M, ref.M, 1e-9 * escala * D);
    }
    double N = 1.0, M = 1.0;
    checks::RESSC(-0.01, D, r, kFyk, kGs, kFck, kGc, Aat, y, N, M);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(M, 0.0);
}

TEST_F(PilaresCirculares, CMFRSCContraCompatibilidad) {
    struct Caso {
        const char* id;
        double D, r;
        int nrs;
        double Aat, Nd, Md;
        double Nu_enunciado;  // worked apart, to four figures
    } const casos[] = {
        {"e 0.05", 0.40, 0.05, 8, 16.08e-4, 100000.0, 5000.0, 0.0},
        {"e 0.10", 0.40, 0.05, 8, 16.08e-4, 100000.0, 10000.0, 0.0},
        {"e 0.20", 0.40, 0.05, 8, 16.08e-4, 100000.0, -20000.0, 0.0},
        {"e 0.50 > D: N/M", 0.40, 0.05, 8, 16.08e-4, 20000.0, 10000.0, 0.0},
        // D 0.5, 30 cm2, e 0.10: 232.4 t by the parabola-rectangle block at 0.85 fcd with strain
        // compatibility (the block at fcd would give 258.9 t)
        {"D 0.5, e 0.10", 0.50, 0.50 / 12.0, 8, 30.0e-4, 240000.0, 24000.0, 232400.0},
        {"e 2.0, 4 bars", 0.40, 0.05, 4, 16.08e-4, 5000.0, 10000.0, 0.0},
        {"e 0.01, 15 bars", 0.60, 0.05, 15, 40.0e-4, 300000.0, 3000.0, 0.0},
        {"e 0.3 = D, 2 bars", 0.30, 0.04, 2, 6.0e-4, 10000.0, 3000.0, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const oraculo::Axil ref =
            oraculo::axil_ultimo(oraculo::circulo(c.D, c.r, c.nrs, c.Aat), std::abs(c.Md) / c.Nd, c.D / 2.0);
        if (c.Nu_enunciado > 0.0) {
            EXPECT_TRUE(cerca(ref.N, c.Nu_enunciado, 3e-4));
        }
        for (const double inicio : {0.0, -1.0, 0.3 * c.D, 2.0 * c.D}) {
            SCOPED_TRACE(inicio);
            reinicia("mkp");
            double Nu = kSinResultado, X = inicio;
            ASSERT_EQ(checks::CMFRSC(c.D, c.r, kFyk, kGs, kFck, kGc, c.nrs, c.Aat, c.Nd, c.Md, Nu, X), 0);
            EXPECT_TRUE(cerca(Nu, ref.N, 1e-6));
            EXPECT_TRUE(cerca(X, ref.x, 1e-5));  // the tolerance 1e-7 m on M/N
            espera_sin_fallo();

            reinicia("mt");
            double Nu_t = kSinResultado, X_t = inicio;
            ASSERT_EQ(checks::CMFRSC(c.D, c.r, kFyk / kT, kGs, kFck / kT, kGc, c.nrs, c.Aat, c.Nd / kT,
                                     c.Md / kT, Nu_t, X_t),
                      0);
            EXPECT_TRUE(cerca(Nu_t, Nu / kT, 1e-9));
            EXPECT_TRUE(cerca(X_t, X, 1e-9));
        }
    }
}

// Without a moment there is no minimum eccentricity: the root lies at an infinite depth, where the
// whole section is compressed at 0.002 (concrete at 0.85 fcd, bars at Es x 0.002 = 4.2e7 kp/m2 < fyd). The
// answer is that limit; the depth stays as given. A moment within the tolerance counts as none.
TEST_F(PilaresCirculares, CMFRSCSinMomento) {
    const double agotamiento =
        0.85 * oraculo::kFcd * std::numbers::pi * 0.04 + 16.08e-4 * oraculo::kEs * 0.002;
    // The reference approaches it from below as the neutral axis goes down.
    const oraculo::Seccion s = oraculo::circulo(0.40, 0.05, 8, 16.08e-4);
    EXPECT_TRUE(cerca(oraculo::resultante(s, 1000.0, 0.2).N, agotamiento, 1e-5));
    for (const double Md : {0.0, 1e-3}) {
        SCOPED_TRACE(Md);
        for (const char* sistema : {"mkp", "mt"}) {
            reinicia(sistema);
            const double f = store::control_problema.SISUNI == "mt" ? kT : 1.0;
            double Nu = kSinResultado, X = 0.3;
            ASSERT_EQ(checks::CMFRSC(0.40, 0.05, kFyk / f, kGs, kFck / f, kGc, 8, 16.08e-4, 100000.0 / f,
                                     Md / f, Nu, X),
                      0);
            EXPECT_TRUE(cerca(Nu * f, agotamiento, 1e-12));
            EXPECT_EQ(X, 0.3);
            espera_sin_fallo();
        }
    }
}

TEST_F(PilaresCirculares, DatosNoValidos) {
    struct Caso {
        const char* id;
        double D, r, fyk, gs, fck, gc;
        int nrs;
        double Aat, Nd;
    } const casos[] = {
        {"D 0", 0.0, 0.0, kFyk, kGs, kFck, kGc, 8, 16e-4, 1e5},
        {"D - r 0", 0.4, 0.4, kFyk, kGs, kFck, kGc, 8, 16e-4, 1e5},
        {"r < 0", 0.4, -0.05, kFyk, kGs, kFck, kGc, 8, 16e-4, 1e5},
        {"gc 0", 0.4, 0.05, kFyk, kGs, kFck, 0.0, 8, 16e-4, 1e5},
        {"gs 0", 0.4, 0.05, kFyk, 0.0, kFck, kGc, 8, 16e-4, 1e5},
        {"fyk 0", 0.4, 0.05, 0.0, kGs, kFck, kGc, 8, 16e-4, 1e5},
        {"fck 0", 0.4, 0.05, kFyk, kGs, 0.0, kGc, 8, 16e-4, 1e5},
        {"nrs 1", 0.4, 0.05, kFyk, kGs, kFck, kGc, 1, 16e-4, 1e5},
        {"nrs 16", 0.4, 0.05, kFyk, kGs, kFck, kGc, 16, 16e-4, 1e5},
        {"Aat 0", 0.4, 0.05, kFyk, kGs, kFck, kGc, 8, 0.0, 1e5},
        {"Nd 0 with a moment", 0.4, 0.05, kFyk, kGs, kFck, kGc, 8, 16e-4, 0.0},
        {"Nd < 0", 0.4, 0.05, kFyk, kGs, kFck, kGc, 8, 16e-4, -1e5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        double Nu = kSinResultado, X = 0.25;
        EXPECT_EQ(checks::CMFRSC(c.D, c.r, c.fyk, c.gs, c.fck, c.gc, c.nrs, c.Aat, c.Nd, 1e4, Nu, X), 1);
        EXPECT_EQ(Nu, kSinResultado);
        EXPECT_EQ(X, 0.25);
        espera_fallo("CMFRSC", {"** ERROR ** en comprobación flexión recta", "sección circular",
                                " Diam= ", " diam-r= ", " fyk= ", " fck= ", " Nrs= ", " Nd= ", " Aat= "});
    }
    reinicia("XY");
    double Nu = kSinResultado, X = 0.25;
    EXPECT_EQ(checks::CMFRSC(0.4, 0.05, kFyk, kGs, kFck, kGc, 8, 16e-4, 1e5, 1e4, Nu, X), 1);
    EXPECT_EQ(Nu, kSinResultado);
    espera_fallo("UNI_H", {"unidades *XY   * no validas"});
}

// The search gives up when a 100th evaluation would be needed (a moment that is not a number leaves
// every residual undefined), the refinement after 50 rounds (a section so large, D 1e10 m, that its M/N
// of some 1e9 m cannot come within the absolute tolerance 1e-7 m of the target).
TEST_F(PilaresCirculares, LimitesDeIteraciones) {
    double Nu = kSinResultado, X = 0.25;
    EXPECT_EQ(checks::CMFRSC(0.4, 0.05, kFyk, kGs, kFck, kGc, 8, 16.08e-4, 1e5, kNaN, Nu, X), 1);
    EXPECT_EQ(Nu, kSinResultado);
    EXPECT_EQ(X, 0.25);
    espera_fallo("CMFRSC", {"** ERROR ** en CMFRSC", "realizadas  100 iteraciones",
                            "X1= ", "X2= ", "SIGNOP=", "dabs(ERREX2)=", " diam= ", " diam-rec= ", " fyk= ",
                            " fck= ", " nrs= ", " Aat= ", " Nd = ", " Nult=  -12345.0 X=  0.25"});

    reinicia("mkp");
    const double D = 1e10;
    X = 0.0;
    EXPECT_EQ(checks::CMFRSC(D, 0.1 * D, kFyk, kGs, kFck, kGc, 8, 0.01 * D * D, 1e5, 1e5 * 0.1 * D, Nu, X),
              1);
    EXPECT_EQ(Nu, kSinResultado);
    EXPECT_EQ(X, 0.0);
    espera_fallo("CMFRSC", {"** ERROR ** en CMFRSC", "realizadas  50 iteraciones",
                            "EX2= ", "dabs(ERREX2)=", " diam= ", " Nult= "});
}

}  // namespace

// tests/checks/pilares_rectangulares_test.cpp: the ultimate axial force of rectangular columns under
// uniaxial (CMFRSR) and biaxial (CMFESR) bending, against the strain-compatibility reference of
// oraculo.h (parabola-rectangle 0.85 fcd, the three pivots, elastic-plastic bars, M = e N about
// mid-depth); the biaxial reduction with beta read by hand from its table; unit systems; invalid data
// and the iteration limit; the unit code given back on every path of CMFESR.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/checks/hormigon_prueba.h"

namespace {

using namespace prueba_hormigon;

constexpr double kT = 1000.0;

class PilaresRectangulares : public PruebaHormigon {};

// The reference Nu of a b x h column (h in the bending direction) at eccentricity e.
double referencia(double b, double h, double r, int nrb, int nrh, double Aat, double e) {
    return oraculo::axil_ultimo(oraculo::rectangulo(b, h, r, oraculo::barras_pilar(h, r, nrb, nrh, Aat)), e,
                                h / 2.0)
        .N;
}

TEST_F(PilaresRectangulares, CMFRSRContraCompatibilidad) {
    struct Caso {
        const char* id;
        double b, h, r;
        int nrb, nrh;
        double Aat, Nd, Md;
        double e;             // the design eccentricity, by hand
        double Nu_enunciado;  // the figure worked by hand beforehand (0: none)
    } const casos[] = {
        {"Md 0: minimum e 0.02", 0.40, 0.40, 0.04, 2, 2, 12.57e-4, 100000.0, 0.0, 0.02, 249351.0},
        {"e 0.10", 0.40, 0.40, 0.04, 2, 2, 12.57e-4, 100000.0, 10000.0, 0.10, 159884.0},
        {"e 0.20", 0.40, 0.40, 0.04, 2, 2, 12.57e-4, 100000.0, -20000.0, 0.20, 99178.0},
        {"e 0.40 (= h)", 0.40, 0.40, 0.04, 2, 2, 12.57e-4, 50000.0, 20000.0, 0.40, 0.0},
        {"e 0.80 > h: N/M", 0.40, 0.40, 0.04, 2, 2, 12.57e-4, 10000.0, 8000.0, 0.80, 14511.4},
        {"3 x 3 bars, e 0.15", 0.40, 0.40, 0.04, 3, 3, 16.0e-4, 100000.0, 15000.0, 0.15, 0.0},
        {"9 rows, e 0.30", 0.30, 0.60, 0.05, 2, 9, 30.0e-4, 100000.0, 30000.0, 0.30, 0.0},
        {"Md 0: minimum h/20", 0.60, 0.80, 0.05, 3, 4, 40.0e-4, 100000.0, 0.0, 0.04, 0.0},
        {"Md 0: minimum 0.02 h/b", 0.30, 0.60, 0.05, 2, 3, 20.0e-4, 100000.0, 0.0, 0.04, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const double ref = referencia(c.b, c.h, c.r, c.nrb, c.nrh, c.Aat, c.e);
        if (c.Nu_enunciado > 0.0) {
            EXPECT_TRUE(cerca(ref, c.Nu_enunciado, 5e-6));
        }
        reinicia("mkp");
        double Nu = kSinResultado;
        ASSERT_EQ(checks::CMFRSR(c.b, c.h, c.r, kFyk, kGs, kFck, kGc, c.nrb, c.nrh, c.Aat, c.Nd, c.Md, Nu),
                  0);
        EXPECT_TRUE(cerca(Nu, ref, 1e-6));
        espera_sin_fallo();

        reinicia("mt");
        double Nu_t = kSinResultado;
        ASSERT_EQ(checks::CMFRSR(c.b, c.h, c.r, kFyk / kT, kGs, kFck / kT, kGc, c.nrb, c.nrh, c.Aat,
                                 c.Nd / kT, c.Md / kT, Nu_t),
                  0);
        EXPECT_TRUE(cerca(Nu_t, Nu / kT, 1e-9));
    }
}

// CMFESR: no moment gives 0.8 fcd b h + fyd Aat; one moment is the uniaxial check (My on the section
// turned a quarter turn); two moments give e' with beta from the table, read here by hand.
TEST_F(PilaresRectangulares, CMFESRReduccionEsviada) {
    const double fcd = oraculo::kFcd, fyd = oraculo::kFyd;
    struct Caso {
        const char* id;
        double b, h;
        int nrb, nrh;
        double Aat, Nd, Mx, My;
        bool girada;  // the reference section turned (width h, depth b)
        double e;     // its eccentricity, by hand (0: no moment)
    };
    const double r = 0.04;
    // nu = Nd / (fcd b h), omega = Aat fyd / (fcd b h); b h = 0.16 m2 unless said.
    const Caso casos[] = {
        {"no moment", 0.40, 0.40, 2, 2, 12.57e-4, 100000.0, 0.0, 0.0, false, 0.0},
        {"Mx alone", 0.30, 0.50, 2, 3, 12.0e-4, 80000.0, 8000.0, 0.0, false, 0.10},
        {"My alone: turned", 0.30, 0.50, 2, 3, 12.0e-4, 80000.0, 0.0, -8000.0, true, 0.10},
        // nu 0.375: beta 0.9 (between 0.9 and 0.9); omega 0.209; ex/ey 2 >= h/b 1: 0.10 + 0.9 x 0.05
        {"nu 0.375, 2 x 2 bars", 0.40, 0.40, 2, 2, 12.57e-4, 100000.0, 10000.0, 5000.0, false, 0.145},
        {"nu 0.375, 3 x 3 bars", 0.40, 0.40, 3, 3, 12.57e-4, 100000.0, 10000.0, 5000.0, false, 0.145},
        // nu 0.15: beta 0.75 (between 0.7 and 0.8); omega 0.209; turned: ey/ex 2: 0.10 + 0.75 x 0.05
        {"nu 0.15, turned", 0.40, 0.40, 2, 2, 12.57e-4, 40000.0, 2000.0, 4000.0, true, 0.1375},
        // nu 0.15, omega 0.665 > 0.6: beta 0.75 + 0.1
        {"omega above 0.6", 0.40, 0.40, 2, 2, 40.0e-4, 40000.0, 4000.0, 2000.0, false, 0.1 + 0.85 * 0.05},
        // nu 0.65: beta 0.65; omega 0.1663 < 0.2: beta 0.55
        {"omega below 0.2", 0.40, 0.40, 2, 2, 10.0e-4, 173333.333333333333, 17333.3333333333333,
         8666.66666666666667, false, 0.1 + 0.55 * 0.05},
        // nu 1.3 beyond the table: beta 0.4; omega 0.209; b x h 0.3 x 0.6, ex/ey 1 < h/b 2: turned,
        // e' = ey + 0.4 ex b/h = 0.05 + 0.4 x 0.05 x 0.5
        {"nu beyond the table", 0.30, 0.60, 2, 3, 14.14125e-4, 390000.0, 19500.0, 19500.0, true, 0.06},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        double Nu = kSinResultado;
        ASSERT_EQ(
            checks::CMFESR(c.b, c.h, r, kFyk, kGs, kFck, kGc, c.nrb, c.nrh, c.Aat, c.Nd, c.Mx, c.My, Nu), 0);
        espera_sin_fallo();
        EXPECT_EQ(store::control_problema.SISUNI.vista(), "mkp ");
        double ref = 0.8 * fcd * c.b * c.h + fyd * c.Aat;
        if (c.e > 0.0) {
            const double ancho = c.girada ? c.h : c.b, canto = c.girada ? c.b : c.h;
            ref = referencia(ancho, canto, r, c.nrb, c.nrh, c.Aat,
                             std::max({c.e, 0.02, canto / 20.0, 0.02 * canto / ancho}));
        }
        EXPECT_TRUE(cerca(Nu, ref, 1e-6));

        reinicia("mt");
        double Nu_t = kSinResultado;
        ASSERT_EQ(checks::CMFESR(c.b, c.h, r, kFyk / kT, kGs, kFck / kT, kGc, c.nrb, c.nrh, c.Aat, c.Nd / kT,
                                 c.Mx / kT, c.My / kT, Nu_t),
                  0);
        EXPECT_TRUE(cerca(Nu_t, Nu / kT, 1e-9));
        EXPECT_EQ(store::control_problema.SISUNI.vista(), "mt  ");
    }
    // The figure worked by hand with 3 x 3 bars.
    EXPECT_TRUE(cerca(referencia(0.40, 0.40, r, 3, 3, 12.57e-4, 0.145), 118067.0, 5e-4));
}

TEST_F(PilaresRectangulares, DatosNoValidos) {
    struct Caso {
        const char* id;
        double b, h, r, fyk, gs, fck, gc;
        int nrb, nrh;
        double Aat, Nd;
        bool de_cmfrsr, de_cmfesr;  // invalid for each check
    } const casos[] = {
        {"b 0", 0.0, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, true, true},
        {"h 0", 0.4, 0.0, 0.04, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, true, true},
        {"h - r 0", 0.4, 0.4, 0.4, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, true, true},
        {"h - 2r 0", 0.4, 0.4, 0.2, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, false, true},
        {"r < 0", 0.4, 0.4, -0.01, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, true, true},
        {"gc 0", 0.4, 0.4, 0.04, kFyk, kGs, kFck, 0.0, 2, 2, 12e-4, 1e5, true, true},
        {"gs 0", 0.4, 0.4, 0.04, kFyk, 0.0, kFck, kGc, 2, 2, 12e-4, 1e5, true, true},
        {"fyk 0", 0.4, 0.4, 0.04, 0.0, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, true, true},
        {"fck 0", 0.4, 0.4, 0.04, kFyk, kGs, 0.0, kGc, 2, 2, 12e-4, 1e5, true, true},
        {"nrb 0", 0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 0, 2, 12e-4, 1e5, true, true},
        {"nrh 1", 0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 1, 12e-4, 1e5, true, true},
        {"nrh 10", 0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 10, 12e-4, 1e5, true, true},
        {"Aat 0", 0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 2, 0.0, 1e5, true, true},
        {"Nd 0", 0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 0.0, true, false},
        {"Nd < 0 (tension)", 0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, -1e5, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        double Nu = kSinResultado;
        EXPECT_EQ(checks::CMFRSR(c.b, c.h, c.r, c.fyk, c.gs, c.fck, c.gc, c.nrb, c.nrh, c.Aat, c.Nd, 1e4, Nu),
                  c.de_cmfrsr ? 1 : 0);
        if (c.de_cmfrsr) {
            EXPECT_EQ(Nu, kSinResultado);
            espera_fallo("CMFRSR", {"** ERROR ** en comprobacion flexion recta", "sección rectangular",
                                    " b=  ", " h-r= ", " fyk= ", " fck= ", " nrb= ", " Aat= "});
        }
        reinicia("mt");
        Nu = kSinResultado;
        EXPECT_EQ(
            checks::CMFESR(c.b, c.h, c.r, c.fyk, c.gs, c.fck, c.gc, c.nrb, c.nrh, c.Aat, c.Nd, 10.0, 5.0, Nu),
            1);
        EXPECT_EQ(Nu, kSinResultado);
        EXPECT_EQ(store::control_problema.SISUNI.vista(), "mt  ");
        if (c.de_cmfesr)
            espera_fallo("CMFESR", {"** ERROR ** en comprobación flexión esviada",
                                    " b= ", " fyk= ", " fck= ", " Aat= ", " Nd = "});
        else  // Nd = 0 with moments reaches CMFRSR, which refuses it; the unit code is given back
            espera_fallo("CMFRSR", {"** ERROR ** en comprobacion flexion recta"});
    }
    // An unknown unit code: UNI_H's report, and CMFESR leaves the code as it was.
    reinicia("XY");
    double Nu = kSinResultado;
    EXPECT_EQ(checks::CMFESR(0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, 1e4, 5e3, Nu), 1);
    EXPECT_EQ(Nu, kSinResultado);
    EXPECT_EQ(store::control_problema.SISUNI.vista(), "XY  ");
    espera_fallo("UNI_H", {"unidades *XY   * no validas"});
}

// After 100 rounds the iteration reports on the errors and evolution files; in CMFESR the unit code is
// the caller's again. A moment that is not a number leaves every residual undefined.
TEST_F(PilaresRectangulares, LimiteDeIteraciones) {
    double Nu = kSinResultado;
    EXPECT_EQ(checks::CMFRSR(0.4, 0.4, 0.04, kFyk, kGs, kFck, kGc, 2, 2, 12e-4, 1e5, kNaN, Nu), 1);
    EXPECT_EQ(Nu, kSinResultado);
    espera_fallo("CMFRSR", {"** ERROR ** en CMFRSR", "realizadas  100 iteraciones", "ex2= ", "abs(errex2)="});
    EXPECT_TRUE(contiene_en_orden(evd(), {" b= ", " fyk= ", " Aat= ", " NULT=  -12345.0"}));

    reinicia("mt");
    EXPECT_EQ(
        checks::CMFESR(0.4, 0.4, 0.04, kFyk / kT, kGs, kFck / kT, kGc, 2, 2, 12e-4, 100.0, kNaN, 0.0, Nu), 1);
    EXPECT_EQ(Nu, kSinResultado);
    EXPECT_EQ(store::control_problema.SISUNI.vista(), "mt  ");
    espera_fallo("CMFRSR", {"realizadas  100 iteraciones"});
}

}  // namespace

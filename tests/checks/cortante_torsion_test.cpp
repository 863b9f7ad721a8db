// tests/checks/cortante_torsion_test.cpp: shear, punching and torsion capacities against hand
// computations in kp/cm2 and cm (the checks work in kp/m2 and m), in both unit systems; invalid data;
// the torsion cap of 90 kp/cm2 in the caller's stress unit.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/checks/hormigon_prueba.h"

namespace {

using namespace prueba_hormigon;

constexpr double kT = 1000.0;
constexpr double kFcdCm = 250.0 / 1.5;    // kp/cm2
constexpr double kFydCm = 5100.0 / 1.15;  // kp/cm2

class CortanteTorsion : public PruebaHormigon {};

// 0.30 x 0.50, cover 0.04 (d 46 cm), stirrups 5.03 cm2/m: Vcu = 0.55 sqrt(fcd) b d, Vsu = fyd A90 0.9 d
// (truss model: the stirrups crossed by a 45-degree crack over the lever arm 0.9 d).
TEST_F(CortanteTorsion, CMCSRAMano) {
    const double Vcu_mano = 0.55 * std::sqrt(kFcdCm) * 30.0 * 46.0;  // kp
    const double Vsu_mano = kFydCm * 5.03e-2 * 0.9 * 46.0;           // kp/cm2 x cm2/cm x cm
    EXPECT_TRUE(cerca(Vcu_mano, 9798.6, 1e-5));
    EXPECT_TRUE(cerca(Vsu_mano, 9235.1, 1e-5));
    double Vcu = kSinResultado, Vsu = kSinResultado;
    ASSERT_EQ(checks::CMCSR(0.30, 0.50, 0.04, kFyk, kGs, kFck, kGc, 5.03e-4, Vcu, Vsu), 0);
    EXPECT_TRUE(cerca(Vcu, Vcu_mano, 1e-12));
    EXPECT_TRUE(cerca(Vsu, Vsu_mano, 1e-12));
    ASSERT_EQ(checks::CMCSR(0.30, 0.50, 0.04, kFyk, kGs, kFck, kGc, 0.0, Vcu, Vsu), 0);  // no stirrups
    EXPECT_EQ(Vsu, 0.0);
    EXPECT_TRUE(cerca(Vcu, Vcu_mano, 1e-12));
    espera_sin_fallo();

    reinicia("mt");
    ASSERT_EQ(checks::CMCSR(0.30, 0.50, 0.04, kFyk / kT, kGs, kFck / kT, kGc, 5.03e-4, Vcu, Vsu), 0);
    EXPECT_TRUE(cerca(Vcu, Vcu_mano / kT, 1e-12));
    EXPECT_TRUE(cerca(Vsu, Vsu_mano / kT, 1e-12));
}

// Circle D 0.40, cover 0.05: de = 0.5 x 40 + 0.3 x 30 = 29 cm; Vcu = 0.85 x 0.5 sqrt(fcd) D de,
// Vsu = 0.85 de fyd At.
TEST_F(CortanteTorsion, CMCSCAMano) {
    struct Caso {
        const char* id;
        double D, r, At, de_cm;
    } const casos[] = {{"cover 0.05", 0.40, 0.05, 5.03e-4, 29.0},
                       {"no cover: de 0.8 D", 0.40, 0.0, 5.03e-4, 32.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        for (const char* sistema : {"mkp", "mt"}) {
            reinicia(sistema);
            const double f = store::control_problema.SISUNI == "mt" ? kT : 1.0;
            double Vcu = kSinResultado, Vsu = kSinResultado;
            ASSERT_EQ(checks::CMCSC(c.D, c.r, kFck / f, kGc, kFyk / f, kGs, c.At, Vcu, Vsu), 0);
            EXPECT_TRUE(cerca(Vcu * f, 0.85 * 0.5 * std::sqrt(kFcdCm) * c.D * 100.0 * c.de_cm, 1e-12));
            EXPECT_TRUE(cerca(Vsu * f, 0.85 * c.de_cm * kFydCm * c.At * 100.0, 1e-12));
        }
    }
    reinicia("mkp");
    double Vcu = kSinResultado, Vsu = kSinResultado;
    ASSERT_EQ(checks::CMCSC(0.40, 0.05, kFck, kGc, kFyk, kGs, 5.03e-4, Vcu, Vsu), 0);
    EXPECT_TRUE(cerca(Vcu, 6364.6, 1e-5));
    EXPECT_TRUE(cerca(Vsu, 5498.7, 1e-5));
    // Zero diameter, steel strength and stirrups are accepted and give zero capacities.
    ASSERT_EQ(checks::CMCSC(0.0, 0.0, kFck, kGc, 0.0, kGs, 0.0, Vcu, Vsu), 0);
    EXPECT_EQ(Vcu, 0.0);
    EXPECT_EQ(Vsu, 0.0);
    espera_sin_fallo();
}

// Footing 2 x 2, plate 0.50, cover 0.05 (d 0.45), critical depths 0.45: tau = sqrt(fcd) kp/cm2
// = 129,099 kp/m2; the critical surface u d with the perimeter at d/2 from the column's faces, its
// corners quarter circles of radius d/2: u = 2 (a1 + b1) + pi d; a plate narrower than the column and d
// cuts the perimeter at its sides, 2 (min(d + a1, a2) + min(d + b1, b2)), and leaves no corners.
TEST_F(CortanteTorsion, CMPUNZAMano) {
    const double tau = std::sqrt(kFcdCm) * 1e4;  // kp/m2
    struct Caso {
        const char* id;
        double a2, b2, a1, b1;
        double A;       // m2, by hand
        double factor;  // of tau A: 1 up to beta = 2, 0.5 (1 + 2/beta) beyond
    } const casos[] = {
        {"square column", 2.0, 2.0, 0.4, 0.4, (2.0 * (0.4 + 0.4) + std::numbers::pi * 0.45) * 0.45, 1.0},
        {"beta 2", 2.0, 2.0, 0.8, 0.4, (2.0 * (0.8 + 0.4) + std::numbers::pi * 0.45) * 0.45, 1.0},
        {"beta 4", 2.0, 2.0, 0.8, 0.2, (2.0 * (0.8 + 0.2) + std::numbers::pi * 0.45) * 0.45, 0.75},
        {"plate narrower than the column and d", 0.6, 2.0, 0.4, 0.4, 2.0 * (0.6 * 0.45 + 0.85 * 0.45), 1.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        for (const char* sistema : {"mkp", "mt"}) {
            reinicia(sistema);
            const double f = store::control_problema.SISUNI == "mt" ? kT : 1.0;
            double Vpu = kSinResultado;
            ASSERT_EQ(checks::CMPUNZ(c.a2, c.b2, c.a1, c.b1, 0.50, 0.05, 0.45, 0.45, kFck / f, kGc, Vpu), 0);
            EXPECT_TRUE(cerca(Vpu * f, c.factor * tau * c.A, 1e-12));
        }
    }
    reinicia("mkp");
    double Vpu = kSinResultado;
    ASSERT_EQ(checks::CMPUNZ(2.0, 2.0, 0.4, 0.4, 0.50, 0.05, 0.45, 0.45, kFck, kGc, Vpu), 0);
    EXPECT_TRUE(cerca(Vpu, 175081.1, 1e-5));
    ASSERT_EQ(checks::CMPUNZ(2.0, 2.0, 0.8, 0.2, 0.50, 0.05, 0.45, 0.45, kFck, kGc, Vpu), 0);
    EXPECT_TRUE(cerca(Vpu, 148739.3, 1e-5));
    espera_sin_fallo();
}

TEST_F(CortanteTorsion, DatosNoValidos) {
    struct Circular {
        const char* id;
        double D, r, fck, gc, fyk, gs, At;
    } const circulares[] = {
        {"D < 0", -0.4, 0.05, kFck, kGc, kFyk, kGs, 5e-4},  {"r < 0", 0.4, -0.05, kFck, kGc, kFyk, kGs, 5e-4},
        {"gc 0", 0.4, 0.05, kFck, 0.0, kFyk, kGs, 5e-4},    {"gs 0", 0.4, 0.05, kFck, kGc, kFyk, 0.0, 5e-4},
        {"fyk < 0", 0.4, 0.05, kFck, kGc, -1.0, kGs, 5e-4}, {"fck 0", 0.4, 0.05, 0.0, kGc, kFyk, kGs, 5e-4},
        {"At < 0", 0.4, 0.05, kFck, kGc, kFyk, kGs, -5e-4},
    };
    for (const Circular& c : circulares) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        double Vcu = kSinResultado, Vsu = kSinResultado;
        EXPECT_EQ(checks::CMCSC(c.D, c.r, c.fck, c.gc, c.fyk, c.gs, c.At, Vcu, Vsu), 1);
        EXPECT_EQ(Vcu, kSinResultado);
        EXPECT_EQ(Vsu, kSinResultado);
        espera_fallo("CMCSC", {"** ERROR ** en comprobación cortante", "sección circular (ACI)",
                               " Diam= ", " fyk= ", " fck= ", " At= "});
    }
    struct Punzonamiento {
        const char* id;
        double a2, b2, a1, b1, h, r, ha, hb, fck, gc;
    } const punzonamientos[] = {
        {"a2 0", 0.0, 2.0, 0.4, 0.4, 0.5, 0.05, 0.45, 0.45, kFck, kGc},
        {"b2 0", 2.0, 0.0, 0.4, 0.4, 0.5, 0.05, 0.45, 0.45, kFck, kGc},
        {"a1 0", 2.0, 2.0, 0.0, 0.4, 0.5, 0.05, 0.45, 0.45, kFck, kGc},
        {"b1 < 0", 2.0, 2.0, 0.4, -0.4, 0.5, 0.05, 0.45, 0.45, kFck, kGc},
        {"h 0", 2.0, 2.0, 0.4, 0.4, 0.0, 0.0, 0.45, 0.45, kFck, kGc},
        {"r < 0", 2.0, 2.0, 0.4, 0.4, 0.5, -0.05, 0.45, 0.45, kFck, kGc},
        {"h - r < 0", 2.0, 2.0, 0.4, 0.4, 0.5, 0.6, 0.45, 0.45, kFck, kGc},
        {"ha 0", 2.0, 2.0, 0.4, 0.4, 0.5, 0.05, 0.0, 0.45, kFck, kGc},
        {"hb 0", 2.0, 2.0, 0.4, 0.4, 0.5, 0.05, 0.45, 0.0, kFck, kGc},
        {"fck 0", 2.0, 2.0, 0.4, 0.4, 0.5, 0.05, 0.45, 0.45, 0.0, kGc},
        {"gc 0", 2.0, 2.0, 0.4, 0.4, 0.5, 0.05, 0.45, 0.45, kFck, 0.0},
    };
    for (const Punzonamiento& c : punzonamientos) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        double Vpu = kSinResultado;
        EXPECT_EQ(checks::CMPUNZ(c.a2, c.b2, c.a1, c.b1, c.h, c.r, c.ha, c.hb, c.fck, c.gc, Vpu), 1);
        EXPECT_EQ(Vpu, kSinResultado);
        espera_fallo("CMPUNZ", {"** ERROR ** en comprobación punzonadura",
                                " a2= ", " a1= ", " ha= ", " h= ", " fck= "});
    }
    // A cover equal to the depth leaves no effective depth but a valid perimeter of the column alone.
    reinicia("mkp");
    double Vpu = kSinResultado;
    EXPECT_EQ(checks::CMPUNZ(2.0, 2.0, 0.4, 0.4, 0.5, 0.5, 0.45, 0.45, kFck, kGc, Vpu), 0);
    espera_sin_fallo();
    // Unknown unit codes: UNI_H, no result.
    reinicia("XY");
    double Vcu = kSinResultado, Vsu = kSinResultado;
    EXPECT_EQ(checks::CMCSR(0.3, 0.5, 0.04, kFyk, kGs, kFck, kGc, 5e-4, Vcu, Vsu), 1);
    EXPECT_EQ(Vcu, kSinResultado);
    espera_fallo("UNI_H", {"unidades *XY   * no validas"});
}

// Torsion by the equivalent hollow section, 0.30 x 0.50: walls 0.05, band 0.15 - 0.40 x 0.20 = 0.07 m2,
// centre line 2 (0.45 + 0.25) = 1.4 m. Tu1 = 0.36 fcd A he (60 kp/cm2 < 90), Tu2 = 2 A at fytd / s,
// Tu3 = 2 A Al fyd / ue. Values in the caller's units, stresses in kp/m2 or t/m2.
TEST_F(CortanteTorsion, TorsionAMano) {
    const double fcd = oraculo::kFcd, fyd = oraculo::kFyd;
    const double A = 0.07, ue = 1.4, he = 0.05;
    for (const char* sistema : {"mkp", "mt"}) {
        SCOPED_TRACE(sistema);
        reinicia(sistema);
        const double f = store::control_problema.SISUNI == "mt" ? kT : 1.0;
        double e = 0.0, Tu1 = 0.0, Tu2 = 0.0, Tu3 = 0.0;
        ASSERT_EQ(checks::CMTRVR(0.50, 0.30, 4.02e-4, 4.02e-4, 0.503e-4, e, 0.2, kFyk / f, kGs, kFck / f, kGc,
                                 kFyk / f, Tu1, Tu2, Tu3),
                  0);
        EXPECT_DOUBLE_EQ(e, he);
        EXPECT_TRUE(cerca(Tu1 * f, 0.36 * fcd * A * he, 1e-12));
        EXPECT_TRUE(cerca(Tu2 * f, 2.0 * A * 0.503e-4 * fyd / 0.2, 1e-12));
        EXPECT_TRUE(cerca(Tu3 * f, 2.0 * A * 8.04e-4 * fyd / ue, 1e-12));
        if (f == 1.0) {
            EXPECT_TRUE(cerca(Tu1, 2100.0, 1e-12));
            EXPECT_TRUE(cerca(Tu2, 1561.5, 1e-4));
            EXPECT_TRUE(cerca(Tu3, 3565.6, 1e-5));
        }
        // The column form with the whole longitudinal area gives the same.
        double e2 = 0.0, T1 = 0.0, T2 = 0.0, T3 = 0.0;
        ASSERT_EQ(checks::CMTRPR(0.50, 0.30, 8.04e-4, 0.503e-4, e2, 0.2, kFyk / f, kGs, kFck / f, kGc,
                                 kFyk / f, T1, T2, T3),
                  0);
        EXPECT_EQ(e2, e);
        EXPECT_EQ(T1, Tu1);
        EXPECT_EQ(T2, Tu2);
        EXPECT_DOUBLE_EQ(T3, Tu3);

        // fck 400 kp/cm2: 0.36 fcd = 96 kp/cm2 is capped at 90 kp/cm2 (9e5 kp/m2, 900 t/m2).
        ASSERT_EQ(checks::CMTRVR(0.50, 0.30, 4.02e-4, 4.02e-4, 0.503e-4, e, 0.2, kFyk / f, kGs, 4.0e6 / f,
                                 kGc, kFyk / f, Tu1, Tu2, Tu3),
                  0);
        EXPECT_TRUE(cerca(Tu1 * f, 9.0e5 * A * he, 1e-12));

        // Circle D 0.40: walls D/6, the annulus out to the centre line of diameter D - he and its
        // circumference.
        const double D = 0.40, hc = D / 6.0;
        const double Ac = std::numbers::pi / 4.0 * (D * D - (D - hc) * (D - hc)),
                     uc = std::numbers::pi * (D - hc);
        ASSERT_EQ(checks::CMTRPC(D, 8.04e-4, 0.503e-4, e, 0.2, kFyk / f, kGs, kFck / f, kGc, kFyk / f, Tu1,
                                 Tu2, Tu3),
                  0);
        EXPECT_DOUBLE_EQ(e, hc);
        EXPECT_TRUE(cerca(Tu1 * f, 0.36 * fcd * Ac * hc, 1e-6));  // the check's pi is 3.141592
        EXPECT_TRUE(cerca(Tu2 * f, 2.0 * Ac * 0.503e-4 * fyd / 0.2, 1e-6));
        EXPECT_TRUE(cerca(Tu3 * f, 2.0 * Ac * 8.04e-4 * fyd / uc, 1e-6));

        // T h 0.60, hf 0.10, b 0.80, bw 0.25: flange wall 0.1/6, web wall 0.25/6; the band of the table
        // A = 0.0747222 m2 and perimeter ue = 3.283333 m, worked by hand; the flange wall in Tu1.
        double ew = 0.0, ea = 0.0;
        ASSERT_EQ(checks::CMTRVT(0.60, 0.10, 0.80, 0.25, 4.02e-4, 4.02e-4, 0.503e-4, ew, ea, 0.2, kFyk / f,
                                 kGs, kFck / f, kGc, kFyk / f, Tu1, Tu2, Tu3),
                  0);
        EXPECT_DOUBLE_EQ(ea, 0.1 / 6.0);
        EXPECT_DOUBLE_EQ(ew, 0.25 / 6.0);
        EXPECT_TRUE(cerca(Tu1 * f, 0.36 * fcd * 0.0747222222 * (0.1 / 6.0), 1e-9));
        EXPECT_TRUE(cerca(Tu2 * f, 2.0 * 0.0747222222 * 0.503e-4 * fyd / 0.2, 1e-9));
        EXPECT_TRUE(cerca(Tu3 * f, 2.0 * 0.0747222222 * 8.04e-4 * fyd / 3.2833333333, 1e-9));
    }
    // The cap needs the caller's stress unit: an unknown unit code gives UNI_H's report.
    reinicia("XY");
    double e = kSinResultado, Tu1 = kSinResultado, Tu2 = kSinResultado, Tu3 = kSinResultado;
    EXPECT_EQ(checks::CMTRVR(0.5, 0.3, 4e-4, 4e-4, 0.5e-4, e, 0.2, kFyk, kGs, kFck, kGc, kFyk, Tu1, Tu2, Tu3),
              1);
    EXPECT_EQ(Tu1, kSinResultado);
    EXPECT_EQ(e, kSinResultado);
    espera_fallo("UNI_H", {"unidades *XY   * no validas"});
}

}  // namespace

// Tests of problems/cim2_evaluacion.cpp: the evaluation of the stepped footing against values worked by
// hand: a prismatic block under uplift, overturning moment and shear (weights, soil wedge, stability by
// the rotation method, pressure against the triangle of a rigid block on a Winkler soil); a two-step
// design's volumes, formwork and costs; the guards of a vertical-only case and of a pulled-out footing;
// the grouping of several cases; the marks and switches; the reports; an unknown soil type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "tests/problems/cim2_prueba.h"

namespace {

using prueba::Lineas;

class EV_CIM2 : public prueba::PruebaCim2 {
  protected:
    void SetUp() override {
        prueba::PruebaCim2::SetUp();
        lee(prueba::secciones_cim2());
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    // Reads the block with the load table and the grouping replaced.
    void con_cargas(const Lineas& cargas, std::string_view agrup = "NO") {
        auto s = prueba::secciones_cim2();
        s[4] = cargas;
        s[6].back() = "AGRUP= " + std::string(agrup);
        problems::reinicia_problema_cim2();
        lee(s);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    static int linea(const Lineas& l, std::string_view texto) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].find(texto) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

// One prismatic block 1.2 x 1.2 m, t1 0.5 + t2 1.5 = 2 m deep, rotation 0.01 rad, coefficients constant
// (4e6 kp/m3), under Fz 20000 kp (uplift), Fx 1000 kp and My 10000 kp*m.
const std::vector<double> kBloque{0.0, 0.0, 0.5, 0.6, 0.6, 1.5, 0.01};

TEST_F(EV_CIM2, BloquePrismaticoContraElCalculoAMano) {
    prueba::Orden o(kBloque, 27);
    problems::EV_CIM2(o.e);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const problems::ProblemaCim2& p = problems::problema_cim2;
    // Concrete: 1.44 m2 x (0.5 + 1.5 + 0.2 + 0.3/3) m x 2400 kp/m3.
    const double Ph = 1.44 * 2.3 * 2400.0;
    EXPECT_NEAR(p.Ph, Ph, 1e-9 * Ph);
    EXPECT_DOUBLE_EQ(p.Pt, 0.0);  // no soil rests on a step without projection
    // Soil wedge at 30 degrees around the block, a prismatoid: bottom 1.2 x 1.2, top widened by
    // H tan(phi) on every side; by the prismatoid rule V = H/6 (A0 + 4 Am + A1) minus the block.
    const double H = 2.0, e = H * std::tan(prueba::kPhi30), em = e / 2;
    const double A0 = 1.44, A1 = (1.2 + 2 * e) * (1.2 + 2 * e), Am = (1.2 + 2 * em) * (1.2 + 2 * em);
    const double cuna = H / 6.0 * (A0 + 4 * Am + A1) - A0 * H;
    EXPECT_NEAR(p.Pta, 1800.0 * cuna, 1e-6 * 1800.0 * cuna);
    const double Fv = Ph + 1800.0 * cuna - 20000.0;
    EXPECT_NEAR(p.Fv, Fv, 1e-6 * Fv);
    // Rotation method, plane xz: the lateral soil reaction of a wall b x t turning about 2t/3 gives the
    // moment b t^3 C tan(theta)/36 about that point; the base carries Fv on a triangle whose resultant
    // lies a third of its width c from the edge, c = sqrt(2 Fv / (b C tan theta)).
    const double C = 4.0e6, tq = std::tan(0.01), b = 1.2;
    const double Ml = b * H * H * H * C * tq / 36.0;
    const double c = std::sqrt(2.0 * Fv / (b * C * tq));
    const double Mb = Fv * (0.6 - c / 3.0);
    const double Mext = 1000.0 * (2.0 * H / 3.0) + 10000.0;  // Fx at the turning depth plus My
    EXPECT_NEAR(o.rest[25], 1.0 - Mext / (Mb + Ml), 2e-4);   // Mb < Ml: safety coefficient 1
    EXPECT_NEAR(o.rest[25], 0.1042, 1e-4);
    EXPECT_DOUBLE_EQ(o.rest[23], 0.0);  // d = My/Fx = 10 m = 5 t
    EXPECT_DOUBLE_EQ(o.rest[24], 1.0);  // Fv > 0
    // Pressure: the triangle's peak C tan(theta) c, against 4/3 of the allowable pressure of a cohesive
    // soil at 2 m: 20000 + 1800 x 0.5.
    const double smax = C * tq * c;
    const double v4 = 1.0 - smax / (4.0 / 3.0 * 20900.0);
    EXPECT_NEAR(1.0 - o.rest[26], 1.0 - v4, 0.003 * (1.0 - v4));
    // Proportions: t2/a2 = 1.25, no projection, depth bounds 1 and 3 m.
    EXPECT_DOUBLE_EQ(o.rest[0], 5.0 * 1.2 / 1.5 - 1.0);
    EXPECT_DOUBLE_EQ(o.rest[1], 1.0);  // no load in the yz plane
    EXPECT_DOUBLE_EQ(o.rest[2], 1.0);  // a1 = a2
    EXPECT_DOUBLE_EQ(o.rest[4], 1.0);  // (2 - 1) / 1
    EXPECT_NEAR(o.rest[5], 1.0 / 3.0, 1e-15);
    EXPECT_DOUBLE_EQ(o.rest[14], (1.2 * 2.0 - 1.2) * 0.5);
    // Anchorage room, lower step in xz: 0.4 + 2 (1.0 sin 0.1 + 0.1).
    const double a1min = 0.4 + 2.0 * (std::sin(0.1) + 0.1);
    EXPECT_NEAR(o.rest[18], (1.2 - a1min) / a1min, 1e-12);
    // Flush steps: no formwork below the ground, only the pedestal's 2 (1.2 + 1.2) x 0.2 m2. Concrete
    // 1.44 x 2.3, excavation 1.44 x 2, anchorage 1.0 m: 331.2 + 28.8 + 5 + 0 + 19.2 uc.
    EXPECT_NEAR(o.fobj[0], 384.2, 1e-9);
    // Depth for the minimum anchorage: 1.0 cos 0.05 - 0.2 + 0.1 (the larger side).
    const double tmin = std::cos(0.05) - 0.1;
    EXPECT_NEAR(o.rest[22], (2.0 - tmin) / tmin, 1e-12);
}

// A rigid block on a Winkler soil of modulus k, its base l long and w wide turned by the slope tq and
// pressed by Fv: the settlement delta at the centre found by bisection so that the soil's reaction
// k max(0, delta + tq x) over the base balances Fv, the reaction and its moment about the centre
// integrated by the midpoint rule; the pressure at the most pressed edge and that moment.
struct BaseWinkler {
    double smax, Mb;
};
BaseWinkler bloque_en_winkler(double Fv, double k, double tq, double l, double w) {
    constexpr int n = 4000;
    const double dx = l / n;
    const auto reaccion = [&](double delta, double& M) {
        double R = 0.0;
        M = 0.0;
        for (int i = 0; i < n; ++i) {
            const double x = -l / 2 + (i + 0.5) * dx, p = k * std::max(0.0, delta + tq * x);
            R += p * w * dx;
            M += p * w * dx * x;
        }
        return R;
    };
    double bajo = -tq * l / 2, alto = Fv / (k * w * l) + tq * l, M = 0.0;
    for (int i = 0; i < 64; ++i) {
        const double medio = (bajo + alto) / 2;
        (reaccion(medio, M) < Fv ? bajo : alto) = medio;
    }
    reaccion(bajo, M);
    return {k * (bajo + tq * l / 2), M};
}

// The prismatic block turned 0.005 rad, pressed so that the triangle of contact would be longer than its
// 1.2 m base: the whole base is pressed. The largest pressure against 4/3 of the allowable one (20900
// kp/m2) at 0.9, 1.0 and 1.1 of it, and the stability under My at 0.9, 1.0 and 1.1 of the moment the base
// and the sides resist (the sides b H^3 C tan(theta)/36 about the turning depth, safety coefficient 1 while
// the base's moment is below theirs), each against the block on a Winkler soil.
TEST_F(EV_CIM2, BaseEnteramenteComprimida) {
    auto diseno = kBloque;
    diseno[6] = 0.005;
    const double k = 4.0e6, tq = std::tan(0.005), l = 1.2, H = 2.0, admisible = 4.0 / 3.0 * 20900.0;
    prueba::Orden previa(diseno, 27);
    problems::EV_CIM2(previa.e);
    const problems::ProblemaCim2& p = problems::problema_cim2;
    const double pesos = p.Ph + p.Pt + p.Pta;
    const double Ml = l * H * H * H * k * tq / 36.0;
    struct Caso {
        const char* id;
        bool presion;
        double veces;
    } const casos[] = {{"presión 0.9", true, 0.9},      {"presión 1.0", true, 1.0},
                       {"presión 1.1", true, 1.1},      {"estabilidad 0.9", false, 0.9},
                       {"estabilidad 1.0", false, 1.0}, {"estabilidad 1.1", false, 1.1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        double Fv = pesos + 5000.0, My = 0.0;
        if (c.presion) {
            double bajo = 1.0, alto = 1e6;  // the force whose edge pressure is veces x the allowable one
            for (int i = 0; i < 64; ++i) {
                const double medio = (bajo + alto) / 2;
                (bloque_en_winkler(medio, k, tq, l, l).smax < c.veces * admisible ? bajo : alto) = medio;
            }
            Fv = bajo;
        } else {
            const double Mb = bloque_en_winkler(Fv, k, tq, l, l).Mb;
            ASSERT_LT(Mb, Ml);
            My = c.veces * (Mb + Ml);
        }
        ASSERT_GT(Fv, k * tq * l * l * l / 2.0);  // the triangle would pass the far edge
        std::ostringstream carga;
        carga << std::setprecision(17) << "0 0 " << pesos - Fv << " 0 " << My << " 0";
        con_cargas({">CARGAS", "NECIM= 1", carga.str(), "REDUCCION= NO"});
        prueba::Orden o(diseno, 27);
        problems::EV_CIM2(o.e);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        ASSERT_NEAR(p.Fv, Fv, 1e-9 * Fv);
        const BaseWinkler base = bloque_en_winkler(Fv, k, tq, l, l);
        if (c.presion) {
            EXPECT_NEAR(o.rest[26], 1.0 - base.smax / admisible, 1e-7);
            EXPECT_NEAR(o.rest[26], 1.0 - c.veces, 1e-7);
        } else {
            EXPECT_NEAR(o.rest[25], 1.0 - My / (base.Mb + Ml), 1e-7);
            EXPECT_NEAR(o.rest[25], 1.0 - c.veces, 1e-7);
        }
    }
}

// Coefficients that grow linearly with depth are the given ones at 2 m.
TEST_F(EV_CIM2, CoeficientesLinealesADosMetros) {
    problems::problema_cim2.FVAR = "LINEAL";
    prueba::Orden o(kBloque, 27);
    problems::EV_CIM2(o.e);
    EXPECT_DOUBLE_EQ(problems::problema_cim2.CCOMPT, 4.0e6);
    EXPECT_DOUBLE_EQ(problems::problema_cim2.CCOMCO, 2.0e6);
    prueba::Orden somera({0.0, 0.0, 0.5, 0.6, 0.6, 0.5, 0.01}, 27);  // 1 m deep: half of them
    problems::EV_CIM2(somera.e);
    EXPECT_DOUBLE_EQ(problems::problema_cim2.CCOMPT, 2.0e6);
}

TEST_F(EV_CIM2, DosEscalonesVolumenesEncofradoYCostes) {
    auto s = prueba::secciones_cim2();
    s[5][1] = "FCOSTE= 1.5 CUHOR= 100 CUEXC= 10";
    problems::reinicia_problema_cim2();
    lee(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // a2 1.0, a1 1.01 (0.01 m of projection), b2 0.8, b1 1.4, t1 0.4, t2 1.2.
    prueba::Orden o({0.005, 0.3, 0.4, 0.5, 0.4, 1.2, 0.01}, 27);
    o.e.restricciones = false;
    o.e.impresion = 1;
    o.e.unidad = store::ficheros.IUSAL;
    problems::EV_CIM2(o.e);
    // Concrete 1.01 x 1.4 x 0.4 + 1.0 x 0.8 x (1.2 + 0.2 + 0.1) = 1.7656 m3; excavation 1.01 x 1.4 x 1.6 =
    // 2.2624 m3; backfill (1.414 - 0.8) x 1.2 = 0.7368 m3; formwork: the faces of width b2 get 0.75 of
    // 2 x 1.2 x 0.8, those of width a2 all of 2 x 1.2 x 1.0, the pedestal 2 x 1.8 x 0.2: 4.56 m2;
    // anchorage 1.0 m. Costs 176.56 + 22.624 + 5 + 2.2104 + 91.2 = 297.5944 uc, weighted 446.3916.
    EXPECT_NEAR(o.fobj[0], 446.3916, 1e-9);
    EXPECT_EQ(o.rest[0], -99.0);  // restrictions not asked for
    const Lineas l = rst();
    for (const std::string_view esperada : {"  RESULTADOS CIMENTACION ESCALONADA (CIM2)",
                                            "  Longitud escalón inferior (a1)             1.010 m",
                                            "  Volumen de hormigón                        1.766 m3",
                                            "  Superficie de encofrado                    4.560 m2",
                                            "  Coste del encofrado                       91.200 uc",
                                            "  Coste Total                              297.594 uc",
                                            "  Coste Total Ponderado                    446.392 uc"})
        EXPECT_GE(linea(l, esperada), 0) << esperada << "\n" << ::testing::PrintToString(l);
}

TEST_F(EV_CIM2, CasoVerticalYCimentacionArrancada) {
    // Case 1 vertical only (downwards); case 2, in the yz plane, pulls the footing out (Fv < 0).
    con_cargas({">CARGAS", "NECIM= 2", "0 0 -5000 0 0 0", "0 800 90000 3000 0 0", "REDUCCION= NO"});
    prueba::Orden o(kBloque, 31);
    problems::EV_CIM2(o.e);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_DOUBLE_EQ(o.rest[23], 1.0);  // no horizontal load
    EXPECT_DOUBLE_EQ(o.rest[24], 1.0);
    EXPECT_DOUBLE_EQ(o.rest[25], 1.0);  // no external moment, computed in the xz plane
    EXPECT_LT(o.rest[26], 1.0);         // a pressure is computed
    EXPECT_DOUBLE_EQ(o.rest[27], 1.0 - 5.0 * 2.0 / (3000.0 / 800.0));  // yz: d = Mx / Fy
    EXPECT_DOUBLE_EQ(o.rest[28], -1.0);                                // pulled out
    EXPECT_DOUBLE_EQ(o.rest[29], -1.0);
    EXPECT_DOUBLE_EQ(o.rest[30], 1.0);                   // no base pressure
    EXPECT_DOUBLE_EQ(o.rest[1], 5.0 * 1.2 / 1.5 - 1.0);  // a case in the yz plane now
    // Fv exactly 0: the restriction is 0, not 0/0.
    const double peso = problems::problema_cim2.Ph + problems::problema_cim2.Pta;
    problems::problema_cim2.FCARGA[0] = {0.0, 0.0, peso, 0.0, 0.0, 0.0};
    problems::EV_CIM2(o.e);
    EXPECT_DOUBLE_EQ(o.rest[24], 0.0);
    for (const double v : o.rest) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(EV_CIM2, AgrupadasElMenorDeLosCasos) {
    con_cargas({">CARGAS", "NECIM= 2", "1000 0 20000 0 10000 0", "0 0 -5000 0 0 0", "REDUCCION= NO"}, "SI");
    prueba::Orden o(kBloque, 27);
    problems::EV_CIM2(o.e);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // The first case alone gives 0, 1, 0.1042 and its pressure; the vertical case 1, 1, 1 and a smaller
    // pressure (more weight on the base).
    EXPECT_DOUBLE_EQ(o.rest[23], 0.0);
    EXPECT_DOUBLE_EQ(o.rest[24], 1.0);
    EXPECT_NEAR(o.rest[25], 0.1042, 1e-4);
    prueba::Orden solo(kBloque, 27);
    problems::problema_cim2.ncasos = 1;
    problems::EV_CIM2(solo.e);
    EXPECT_LT(o.rest[26], solo.rest[26]);
}

TEST_F(EV_CIM2, MarcasYPeticiones) {
    prueba::Orden o(kBloque, 27);
    std::fill(o.ires.begin(), o.ires.end(), 0);
    o.ires[5] = 1;
    o.ires[25] = 1;
    problems::EV_CIM2(o.e);
    for (std::size_t k = 0; k < o.rest.size(); ++k)
        if (k != 5 && k != 25) {
            EXPECT_EQ(o.rest[k], -99.0) << k + 1;
        }
    EXPECT_NEAR(o.rest[25], 0.1042, 1e-4);
    // Neither objective nor restrictions: nothing written; derivative requests stay unanswered.
    prueba::Orden nada(kBloque, 27);
    nada.e.objetivo = nada.e.restricciones = false;
    nada.e.dobjetivo = nada.e.drestricciones = true;
    problems::EV_CIM2(nada.e);
    EXPECT_EQ(nada.fobj[0], -7.0);
    EXPECT_EQ(nada.rest[0], -99.0);
    EXPECT_EQ(nada.idfo[0], 1);
    EXPECT_EQ(nada.dfob[0], 0.0);
}

TEST_F(EV_CIM2, InformeDeRestricciones) {
    prueba::Orden o(kBloque, 27);
    o.e.impresion = 3;
    o.e.unidad = store::ficheros.IUSAL;
    problems::EV_CIM2(o.e);
    const Lineas l = rst();
    for (const std::string_view esperada :
         {"  ANALISIS CIMENTACION CIM2", "  ==========================", "  Restricción  1: t2/a2 <= 5",
          "  R -    6. Condición  t <= Tmáx", "     Tmax - t =  1.000",
          "  Restricción 24: Condición  d/t >= 5. Cargas en plano xz",
          "  Restricción 26. Estabilidad. Cargas en plano xz",
          // 4e6 kp/m3 (the data's unit) shown in the unit the line names
          "  Valor del CCOMPT             =       4.000 kp/cm3.",
          "  Coeficiente de seguridad     =       1.000",
          "  Presión admisible a    2.000 m.  =   20900.000 kp/m2."})
        EXPECT_GE(linea(l, esperada), 0) << esperada << "\n" << ::testing::PrintToString(l);
}

TEST_F(EV_CIM2, TipoDeTerrenoNoValido) {
    problems::problema_cim2.TTERR = "ARENOSO";
    prueba::Orden o(kBloque, 27);
    o.e.unidad = store::ficheros.IUSAL;
    problems::EV_CIM2(o.e);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_GE(linea(rst(), " Tipo de terreno = ARENOS = no válido"), 0);
    EXPECT_EQ(o.rest[26], -99.0);
}

}  // namespace

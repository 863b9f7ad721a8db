// Tests of problems/cim5_evaluacion.cpp, cim5_restricciones.cpp and cim5_hormigon.cpp: the evaluation of
// a tower-leg footing against values worked by hand (volumes and costs, the earth cone by integration,
// Rankine's passive pressure, corner pressures N/A +- M/W, the kern of a square plate), the print levels,
// the grouping of the records, and the edge cases of the checks (no reinforcement, sands, a water table at
// the base, a step as wide as the shaft, no horizontal force, Fz = 0, impossible section data).
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "tests/problems/cim5_prueba.h"

namespace {

using prueba::Lineas;

constexpr double kTan30 = 0.5773502691896257;

class EvaluacionCim5 : public prueba::PruebaCim5 {
  protected:
    // Reads the base sections with the given records (each "leg Fx Fy Fz Mx My Mz"), grouping and soil
    // changes, then evaluates the design: objective and every restriction.
    void evalua(const Lineas& registros, std::vector<double> x = prueba::diseno_cim5(), int impresion = 0,
                const char* agrup = "NO", const Lineas& terreno = {}) {
        Lineas c{">CARGAS", "NHIP= 1"};
        c.insert(c.end(), registros.begin(), registros.end());
        c.push_back("REDCAR= NO");
        auto s = con_cargas(c);
        // NPATAS follows the number of records (one hypothesis).
        s[0][1] = "NPATAS = " + std::to_string(registros.size());
        s[8].back() = "AGRUP= " + std::string(agrup);
        if (!terreno.empty()) s[4] = terreno;
        lee(s);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        orden_ = std::make_unique<prueba::Orden>(std::move(x), problems::numero_restricciones_cim5());
        orden_->e.impresion = impresion;
        orden_->e.unidad = kUnidadRst;
        problems::EV_CIM5(orden_->e);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    [[nodiscard]] double R(int k) const { return orden_->rest[static_cast<std::size_t>(k - 1)]; }
    [[nodiscard]] double F() const { return orden_->fobj[0]; }
    std::unique_ptr<prueba::Orden> orden_;
};

// The earth cone over the 2.2 x 2.2 m base 2.7 m deep at 30 degrees: the integral over z of the plan
// (a + 2 r)(b + 2 r) with the corners rounded, r = z tan(30), minus the concrete below ground.
double cono_tierras() {
    const double h = 2.7, a = 2.2, b = 2.2, t = kTan30;
    const double cono = h * a * b + (a + b) * h * h * t + std::numbers::pi * t * t * h * h * h / 3.0;
    return cono - (2.2 * 2.2 * 0.4 + 1.2 * 1.2 * 0.3 + 0.6 * 0.6 * 2.0);
}
constexpr double kPc = 2400.0 * (1.936 + 0.432 + 0.72 + (0.3 + 0.2 / 3.0) * 0.36);  // 7728 kp

TEST_F(EvaluacionCim5, ArrancamientoContraElConoDeTierras) {
    evalua({"3 0 0 50000 0 0 0"});
    const double Fe = 1800.0 * cono_tierras() + kPc;  // sands: no cohesion
    EXPECT_NEAR(Fe, 71393.55, 0.01);
    EXPECT_NEAR(R(40), 1.0 - 50000.0 * 1.5 / Fe, 2e-6);
    EXPECT_DOUBLE_EQ(R(41), 1.0);  // the kern restriction does not apply to pull-out
}

TEST_F(EvaluacionCim5, CompresionConEmpujePasivoDeRankine) {
    evalua({"3 3000 0 -60000 0 0 0"});
    // Rankine: Kp(30) = tan^2(60) = 3, resultant 1/2 gamma Kp t^2 per metre of face.
    const double Kp = 3.0, t1 = 0.4, t2 = 0.3, t3 = 2.0;
    const std::array<double, 3> Eb{0.5 * 1800 * Kp * t1 * t1 * 2.2, 0.5 * 1800 * Kp * t2 * t2 * 1.2,
                                   0.5 * 1800 * Kp * t3 * t3 * 0.6};
    EXPECT_NEAR(Eb[0], 950.4, 1e-9);
    const double Tb = Eb[0] + Eb[1] + Eb[2];
    // The load 3000 < Tb: each face takes its share against it; levers t1/3, t1 + t2/3, t1 + t2 + t3/3.
    const double Myb =
        3000.0 * 3.2 - 3000.0 / Tb * (t1 / 3 * Eb[0] + (t1 + t2 / 3) * Eb[1] + (t1 + t2 + t3 / 3) * Eb[2]);
    EXPECT_NEAR(Myb, 6053.566, 1e-3);
    const double A = 2.2 * 2.2, W = 2.2 * 2.2 * 2.2 / 6.0;
    const double Smax = kPc / A + 60000.0 / A + Myb / W;
    EXPECT_NEAR(R(40), 1.0 - Smax / 30000.0, 1e-6);
    // Kern: one eccentricity only, a1/6.
    const double Fv = 60000.0 + kPc + 1800.0 * cono_tierras();
    EXPECT_NEAR(R(41), 1.0 - (Myb / Fv) / (2.2 / 6.0), 1e-6);
    EXPECT_NEAR(R(41), 0.874349, 1e-6);
}

// The free body of a rectangular footing, a1 = 3.0 m along x and b1 = 2.2 m along y (P1 = 0.9), under a
// horizontal force along one axis and 60000 kp down: the faces across the force (widths b along x, a along
// y) answer it with Rankine's resultants k t^2 width, k = 1/2 gamma Kp = 2700 kp/m3, in proportion to them,
// and together they equal the force while it is below their sum (Kpas = 1); beyond it each gives its full
// resultant. The moment about the base then gives the corner pressure N/A + |M|/W and restriction 40.
TEST_F(EvaluacionCim5, EmpujePasivoEnEquilibrioEnCadaDireccion) {
    const double k = 2700.0, t1 = 0.4, t2 = 0.3, t3 = 2.0, h0 = 0.3 + 2.7 + 0.2, a1 = 3.0, b1 = 2.2;
    const std::array<double, 3> Eb{k * t1 * t1 * b1, k * t2 * t2 * 1.2, k * t3 * t3 * 0.6};  // along x
    const std::array<double, 3> Ea{k * t1 * t1 * a1, k * t2 * t2 * 1.2, k * t3 * t3 * 0.6};  // along y
    EXPECT_NEAR(Ea[0] + Ea[1] + Ea[2], 8067.6, 1e-9);
    EXPECT_NEAR(Eb[0] + Eb[1] + Eb[2], 7722.0, 1e-9);
    const double Pc = 2400.0 * (a1 * b1 * t1 + 1.2 * 1.2 * t2 + 0.6 * 0.6 * t3 + (0.3 + 0.2 / 3.0) * 0.36);
    struct Caso {
        const char* registro;
        double fuerza;  // along the axis
        bool en_y;
        double reaccion;  // the passive reactions' sum, worked above
    };
    const Caso casos[] = {
        {"3 3000 0 -60000 0 0 0", 3000.0, false, -3000.0}, {"3 0 3000 -60000 0 0 0", 3000.0, true, -3000.0},
        {"3 0 8000 -60000 0 0 0", 8000.0, true, -8000.0},   // above the sum along x, below that along y
        {"3 0 9000 -60000 0 0 0", 9000.0, true, -8067.6},   // beyond the resistance along y
        {"3 8000 0 -60000 0 0 0", 8000.0, false, -7722.0},  // beyond the resistance along x
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        reinicia_fila();
        std::vector<double> x = prueba::diseno_cim5();
        x[0] = 0.9;
        evalua({c.registro}, x);
        const std::array<double, 3>& E = c.en_y ? Ea : Eb;
        const double suma = E[0] + E[1] + E[2];
        std::array<double, 3> R_{};
        for (std::size_t i = 0; i < 3; ++i) R_[i] = c.reaccion * E[i] / suma;
        EXPECT_NEAR(R_[0] + R_[1] + R_[2], std::max(-c.fuerza, -suma), 1e-9);
        // the moment of the force at the pedestal's top and of the reactions at their levers, t1/3,
        // t1 + t2/3, t1 + t2 + t3/3 above the base
        const double M =
            c.fuerza * h0 + t1 / 3.0 * R_[0] + (t1 + t2 / 3.0) * R_[1] + (t1 + t2 + t3 / 3.0) * R_[2];
        const double W = c.en_y ? a1 * b1 * b1 / 6.0 : b1 * a1 * a1 / 6.0;
        const double Smax = Pc / (a1 * b1) + 60000.0 / (a1 * b1) + std::fabs(M) / W;
        // (the program's degree, 0.017453293 rad, puts its Kp some 1e-8 off 3 where the resultants are whole)
        EXPECT_NEAR(R(40), 1.0 - Smax / 30000.0, 1e-7);
    }
}

TEST_F(EvaluacionCim5, PresionesEnEsquinasYNucleoDelRombo) {
    // Moments only, vertical shaft: the corners get N/A -+ Mx/Wx +- My/Wy.
    evalua({"3 0 0 -60000 5000 8000 0"}, prueba::diseno_cim5(), 1);
    const double A = 2.2 * 2.2, W = 2.2 * 2.2 * 2.2 / 6.0, s0 = 60000.0 / A, Sp = kPc / A;
    const double St4 = s0 + 5000.0 / W + 8000.0 / W;
    EXPECT_NEAR(R(40), 1.0 - (Sp + St4) / 30000.0, 1e-9);
    const Lineas l = rst();
    const auto e = [](double v) { return fileio::edita_e(v, 12, 5); };
    EXPECT_TRUE(prueba::contiene_texto(l, "  St1 =" + e(Sp + s0 - 5000.0 / W + 8000.0 / W) +
                                              "  St2 =" + e(Sp + s0 - 5000.0 / W - 8000.0 / W) + " Kp/m2"))
        << ::testing::PrintToString(l);
    // The kern of a 3 m square at ex = ey: the rhombus of half-diagonals a/6 cut at 45 degrees.
    reinicia_fila();
    std::vector<double> x = prueba::diseno_cim5();
    x[0] = x[1] = 0.9;  // a1 = b1 = 3.0
    evalua({"3 0 0 -60000 8000 8000 0"}, x, 1);
    const Lineas k = rst();
    EXPECT_TRUE(prueba::contiene_texto(k, "  Emáxx = 0.250 m.   Emáxy = 0.250 m.    Enc  = 0.354 m."))
        << ::testing::PrintToString(k);
    EXPECT_NEAR(0.25 * std::sqrt(2.0), 0.353553, 1e-6);
}

TEST_F(EvaluacionCim5, VolumenesYCostesDeUnDiseno) {
    evalua({"3 0 0 -60000 0 0 0", "3 0 0 -60000 0 0 0", "3 0 0 -60000 0 0 0", "3 0 0 -60000 0 0 0"},
           prueba::diseno_cim5(), 1);
    // Four legs. Concrete 1.936 + 0.432 + 0.72 + 0.36 (0.3 + 0.2/3) = 3.22 m3; excavation 4.84 x 2.7 = 13.068
    // m3; compaction 13.068 - 3.088 = 9.98 m3; anchorage 1.5 m (minimum); formwork 2 (2.4 x 0.3 + 1.2 x 2.3)
    // = 6.96 m2; longitudinal bars 7850 (0.004 x 3.15 + 2 x 0.002 x 2.35 + 2 x 0.004 x 2.6) = 335.98 kp;
    // stirrups 7850 x 0.0005 x 3.0 x (0.6 + 0.6 - 0.2) = 11.775 kp.
    const double costes[] = {60 * 3.22, 10 * 13.068,  5 * 9.98,    20 * 1.5,
                             15 * 6.96, 1.0 * 335.98, 1.2 * 11.775};
    double suma = 0.0;
    for (const double c : costes) suma += c;
    EXPECT_NEAR(F(), 4 * 1.0 * suma, 1e-6);
    EXPECT_DOUBLE_EQ(problems::geometria_cim5.FOBCIM5, F());
    const Lineas l = rst();
    const std::string total = fileio::edita_f(4 * suma, 12, 0);
    const auto fila = [](std::string etiqueta, const std::string& valor, std::string_view ud) {
        etiqueta.resize(42, ' ');
        return "  " + etiqueta + valor + std::string(ud);
    };
    EXPECT_TRUE(
        prueba::contiene_texto(l, "  Coste total (4 apoyos)" + std::string(20, ' ') + total + " uc."));
    EXPECT_TRUE(prueba::contiene_texto(l, fila("Coste Total Ponderado", total, " uc.")))
        << ::testing::PrintToString(l);
    EXPECT_TRUE(prueba::contiene_texto(l, fila("Volumen de compactación", "       9.980", " m3.")));
    EXPECT_TRUE(prueba::contiene_texto(l, "  ANALISIS CIMENTACION CIM5"));
}

TEST_F(EvaluacionCim5, NivelesDeImpresionYAnclaje) {
    for (const int nivel : {0, 2, 4}) {
        SCOPED_TRACE(nivel);
        reinicia_fila();
        evalua({"3 0 0 -60000 0 0 0"}, prueba::diseno_cim5(), nivel);
        const Lineas l = rst();
        EXPECT_EQ(prueba::contiene_texto(l, "RESULTADOS CIMENTACION FUSTE-PLACA (CIM5)"), nivel == 4);
        EXPECT_FALSE(prueba::contiene_texto(l, "ANALISIS CIMENTACION CIM5"));  // never at 4
        EXPECT_DOUBLE_EQ(problems::geometria_cim5.LANC, 1.5);
    }
    // "TOTAL" with both angles 0: the stub runs from the top to the base's cover.
    reinicia_fila();
    lee(prueba::secciones_cim5());
    problems::datos_cim5.TIPANC = "TOTAL";
    problems::GEOM_CIM5(20, prueba::diseno_cim5());
    EXPECT_NEAR(problems::geometria_cim5.LANC, 0.3 + 2.7 - 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(problems::MINACUM(0, 5.0, 1.0), 5.0);
    EXPECT_DOUBLE_EQ(problems::MINACUM(1, 5.0, 1.0), 1.0);
}

TEST_F(EvaluacionCim5, AgrupadasGuardanElMinimoDeLosRegistros) {
    const Lineas registros{"3 0 0 50000 0 0 0", "3 3000 0 -60000 0 0 0", "3 0 2000 -20000 0 0 0"};
    evalua(registros);
    std::array<double, 17> minimo{};
    minimo.fill(1e300);
    for (int k = 0; k < 3; ++k)
        for (int j = 1; j <= 17; ++j)
            minimo[static_cast<std::size_t>(j - 1)] =
                std::min(minimo[static_cast<std::size_t>(j - 1)], R(39 + 17 * k + j));
    const std::vector<double> por_registro(orden_->rest.begin(), orden_->rest.begin() + 39);
    reinicia_fila();
    evalua(registros, prueba::diseno_cim5(), 0, "SI");
    ASSERT_EQ(orden_->rest.size(), 56u);
    for (int j = 1; j <= 17; ++j) EXPECT_DOUBLE_EQ(R(39 + j), minimo[static_cast<std::size_t>(j - 1)]) << j;
    for (int k = 1; k <= 39; ++k) EXPECT_DOUBLE_EQ(R(k), por_registro[static_cast<std::size_t>(k - 1)]) << k;
}

TEST_F(EvaluacionCim5, SinArmadurasYCasosLimite) {
    // No bars and no minimum ratios: 25..29 hold; the minimum tension steel is violated (alfa 1.5) in the
    // layers a compression record stretches (34, 35), not in those of pull-out (36..39).
    auto x = prueba::diseno_cim5(0.0);
    x[9] = 0.0;   // ASLF
    x[10] = 0.0;  // ASTF
    Lineas terreno = prueba::secciones_cim5()[4];
    evalua({"3 0 0 -60000 0 0 0"}, x, 0, "NO", terreno);
    problems::datos_cim5.CGPLA = problems::datos_cim5.CGESC = problems::datos_cim5.CGFUS = 0.0;
    problems::EV_CIM5(orden_->e);
    for (int k = 25; k <= 29; ++k) EXPECT_DOUBLE_EQ(R(k), 1.0) << k;
    EXPECT_DOUBLE_EQ(R(34), -0.5);
    EXPECT_DOUBLE_EQ(R(35), -0.5);
    for (int k = 36; k <= 39; ++k) EXPECT_DOUBLE_EQ(R(k), 1.0) << k;
    // The shaft without bars cannot be checked: -1 with a warning, the run goes on.
    EXPECT_DOUBLE_EQ(R(44), -1.0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(prueba::contiene_texto(
        avs_ya(), " CIM5: datos imposibles para la comprobación CMFESR, restricción = -1: 44"))
        << ::testing::PrintToString(avs_ya());
    // Sands: the pull-out theory holds to 4 m; a depth of 2.7 m gives 1 - 2.7/4.
    EXPECT_NEAR(R(24), 1.0 - 2.7 / 4.0, 1e-12);
    // No horizontal force on a vertical shaft: no shear (base + 6 = 1).
    EXPECT_DOUBLE_EQ(R(45), 1.0);
}

// The minimum tension steel of the plate's bottom layer along a (34) under compression: with Us the
// bars' strength and Uc = t1 b1 fcd, alfa = 1.5 - 12.5 Us/Uc, never below 0, and the value 1 - alfa: 0 on
// the rule's boundary Us = 0.04 Uc from either side (no jump to 1 there), 0.5 at 0.08 Uc, 1 from 0.12 Uc.
TEST_F(EvaluacionCim5, CuantiaMinimaDeTraccionSinSaltoEnSuLimite) {
    const Lineas compresion{"3 0 0 -60000 0 0 0"};
    evalua(compresion);
    const auto& g = problems::geometria_cim5;
    const auto& p = problems::datos_cim5;
    const double Uc = g.T1 * g.B1 * p.FCK / p.GAMC, fyd = p.FYK / p.GAMS;
    const struct {
        double parte, valor;
    } casos[] = {
        {0.04 * (1.0 - 1e-9), 0.0}, {0.04 * (1.0 + 1e-9), 0.0}, {0.08, 0.5}, {0.12, 1.0}, {0.5, 1.0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parte);
        reinicia_fila();
        auto x = prueba::diseno_cim5();
        x[15] = c.parte * Uc / fyd;  // ASPIA
        evalua(compresion, x);
        EXPECT_NEAR(R(34), c.valor, 1e-7);
    }
}

TEST_F(EvaluacionCim5, NivelFreaticoEnLaBaseYOtrosTerrenos) {
    evalua({"3 0 0 50000 0 0 0"});
    const double seco = R(40);
    for (const char* nf : {"2.7", "1.0"}) {
        SCOPED_TRACE(nf);
        reinicia_fila();
        evalua({"3 0 0 50000 0 0 0"}, prueba::diseno_cim5(), 0, "NO",
               {">TERRENO", "TIPTER= ARCILLAS PET= 1800", "FI= 30 COH= 0 SADM= 30000",
                "ANGCONO= 30 HCONO= HTOT", "NFREA= " + std::string(nf) + " PETSUM= 1000 PEHSUM= 1400"});
        if (std::string_view(nf) == "2.7")
            EXPECT_DOUBLE_EQ(R(40), seco);  // at the base: dry
        else
            EXPECT_LT(R(40), seco);    // submerged weights are lighter
        EXPECT_DOUBLE_EQ(R(24), 1.0);  // not sands
    }
}

TEST_F(EvaluacionCim5, EscalonTanAnchoComoElFusteYFzNula) {
    auto x = prueba::diseno_cim5();
    x[4] = 0.0;  // P5: b2 = b3
    evalua({"3 0 0 -60000 0 0 0"}, x, 1);
    const Lineas l = rst();
    // Bending of the step about x on the degenerate inverted T: b = bw = a1, h = hf = t1.
    EXPECT_TRUE(prueba::contiene_texto(l, "  bsec =  2.200 m.   hsec =  0.400 m."))
        << ::testing::PrintToString(l);
    EXPECT_TRUE(prueba::contiene_texto(l, "  bsecw=  2.200 m.   hsecf=  0.400 m.    rec  =  0.050 m."));
    reinicia_fila();
    evalua({"3 0 0 0 0 0 0"}, prueba::diseno_cim5(), 1);
    const Lineas c = rst();
    EXPECT_TRUE(prueba::contiene_texto(c, "Restricción Vuelco plano xz. Compresión     "));
    EXPECT_TRUE(prueba::contiene_texto(c, "  R -   41: Restricción nucleo central. No considerada "));
    EXPECT_TRUE(prueba::contiene_texto(c, "  R -   45: Resistencia fuste (cortante). No considerada "));
    EXPECT_DOUBLE_EQ(R(41), 1.0);
    for (const double v : orden_->rest) EXPECT_TRUE(std::isfinite(v));
}

// The base plate's concrete checks against the standard methods, one record of 60 t down with My = 8000
// kp m on the square plate 2.2 x 2.2 x 0.4 m (step 1.2, shaft 0.6, covers 0.05, fck 2e6 kp/m2 with
// gamma_c 1.5, fyk 4.1e7 with gamma_s 1.15, gamma_f 1.5). The soil pressure varies along x from
// Smax = 60000/4.84 + 8000/W = 16,904.58 at the most loaded edge to Smin = 7888.80 kp/m2 (W = 2.2^3/6);
// a cantilever Lv from that edge takes the pressure Smax - Lv (Smax - Smin)/a1 at its root.
//   bending about y: Lv = 0.5 + 0.15 x 1.2 = 0.68; root 14,117.89; Md = 1.5 b1 Lv^2 (root + 2 Smax)/6 =
//     12,188.8 kp m
//   shear in plane yz: Lv = 0.5 - 0.35 = 0.15; root 16,289.87; Vd = 1.5 b1 Lv (Smax + root)/2 = 8215.63;
//     Vcu = 0.55 sqrt(fcd) b1 d = 5500 sqrt(133.33) 2.2 x 0.35 = 48,901.57 kp: 1 - Vd/Vcu = 0.831997
//   punching: the critical perimeter at d/2 = 0.175 from the step's faces with rounded corners,
//     u = 2 (1.2 + 1.2) + pi 0.35 = 5.89956 m, surface u d = 2.06485 m2, tau = sqrt(fcd) = 115,470 kp/m2:
//     Vpu = 238,427.8; the load outside it 1.5 x 12,396.69 x (4.84 - 1.55^2) = 45,325.41: 0.809899
// The shaft 0.6 x 0.6 under Fx = 3000 kp: Vd = 1.5 x 3000 = 4500; d = 0.55, Vcu = 5500 sqrt(133.33) 0.6 x
// 0.55 = 20,957.81, the stirrups 0.0005 m2/m over the lever arm 0.9 d: fyd 0.0005 x 0.495 = 8823.91 kp:
// 1 - 4500 / 29,781.73 = 0.848901.
TEST_F(EvaluacionCim5, PlacaYFusteContraLosMetodosUsuales) {
    evalua({"3 0 0 -60000 0 8000 0"}, prueba::diseno_cim5(), 1);
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, "  Semp =" + fileio::edita_e(14117.888122, 12, 5) +
                                              "   Smáx =" + fileio::edita_e(16904.581, 12, 5) + " Kp/m2"))
        << ::testing::PrintToString(l);
    EXPECT_TRUE(prueba::contiene_texto(l, "  Lv  =  0.680 m.   Md   =    12189. Kp m"));
    EXPECT_NEAR(R(39 + 11), 0.8319966472, 1e-9);
    EXPECT_NEAR(R(39 + 12), 0.8098987702, 1e-9);
    reinicia_fila();
    evalua({"3 3000 0 -60000 0 0 0"});
    EXPECT_NEAR(R(39 + 6), 0.8489006404, 1e-9);
}

// The shaft's shear against the crushing of its struts (EH-91), Vu1 = 0.30 fcd b d: the shaft 0.6 x 0.6,
// d = 0.55, fcd = 2e6 / 1.5 kp/m2, so Vu1 = 132,000 kp; stirrups of 100 cm2/m raise Vu2 = Vcu + Vsu to
// 20,957.81 + 3.565e7 x 0.01 x 0.495 = 197,435 kp, which would pass any shear below it. Fx with the
// factor 1.5 at 0.9, 1.0 and 1.1 times Vu1.
TEST_F(EvaluacionCim5, CortanteDelFusteHastaElAgotamientoDeLasBielas) {
    const double Vu1 = 0.30 * (2.0e6 / 1.5) * 0.6 * 0.55;
    auto x = prueba::diseno_cim5();
    x[10] = 0.01;  // ASTF
    for (const double veces : {0.9, 1.0, 1.1}) {
        SCOPED_TRACE(veces);
        reinicia_fila();
        std::ostringstream registro;
        registro << std::setprecision(17) << "3 " << veces * Vu1 / 1.5 << " 0 -60000 0 0 0";
        evalua({registro.str()}, x, 1);
        EXPECT_NEAR(R(39 + 6), 1.0 - veces, 1e-9);
        EXPECT_TRUE(prueba::contiene_texto(rst(), "   Vu1x=   132000. Kp   Vu1y=   132000. Kp (bielas)"));
    }
}

}  // namespace

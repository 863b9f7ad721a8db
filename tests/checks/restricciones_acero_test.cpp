// tests/checks/restricciones_acero_test.cpp: the NBE-MV restriction of steel-profile members: the axial
// sign (FX1 > 0 compression for both bar kinds), compression without bending with omega at slenderness
// 100 (omega the Perry-Robertson root), tension with the bending stresses of both ends, compression
// with bending about one axis and both, the kinds "TENS", "PANO" and "PAND", the trace records CC, CE
// and T byte for byte, a net area not above zero and failing queries.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::Fuerzas;
using prueba::ModeloAcero;
using prueba::Seccion;

// omega at slenderness 100 for E 2.1e6 and 2600 kp/cm2 (the Perry-Robertson root, solved in
// pandeo_esbeltez_test.cpp to 1e-9) and at 200.
constexpr double kOmega100 = 2.0051836621;
constexpr double kOmega200 = 6.7834394319;

// A rigid-jointed bar (element 1) and a pin-jointed bar (element 2) of 200 cm, A 20 cm2, I 80 cm4
// (radius 2 cm, slenderness 100 with beta 1), Wy 100 cm3, Wz 50 cm3, allowable stresses 2600 kp/cm2.
class RestPmTp : public prueba::PruebaAcero {
  protected:
    void modelo(const Fuerzas& rigida, const Fuerzas& articulada = {}, Seccion s = seccion()) {
        m_.nudos = {{0, 0, 0}, {200, 0, 0}};
        m_.secciones = {s};
        m_.barras = {Barra{1, 2, true, 1, 0}, Barra{1, 2, false, 1, 0}};
        m_.fuerza(0) = rigida;
        m_.fuerza(1) = articulada;
        m_.escribe();
    }
    static Seccion seccion() {
        Seccion s;
        s.A = 20.0, s.Iy = s.Iz = 80.0, s.Wy = 100.0, s.Wz = 50.0, s.eper = 0.8;
        return s;
    }
    double valor(int e, std::string_view clase) {
        double v = -99.0;
        checks::REST_PM_TP(e, 1, clase, v);
        return v;
    }
    ModeloAcero m_;
};

TEST_F(RestPmTp, ValoresPorCasos) {
    struct Caso {
        const char* id;
        int elemento;
        Fuerzas f;
        const char* clase;
        double esperado;
    };
    const double a = 500.0;  // 10,000 kp on 20 cm2
    const Caso casos[] = {
        {"compresion sin flexion, PAND",
         1,
         {10000, 0, 0, -10000, 0, 0},
         "PAND",
         1.0 - kOmega100 * a / 2600.0},
        {"compresion sin flexion, PANO",
         1,
         {10000, 0, 0, -10000, 0, 0},
         "PANO",
         1.0 - kOmega100 * a / 2600.0},
        {"compresion sin flexion, TENS", 1, {10000, 0, 0, -10000, 0, 0}, "TENS", 1.0 - a / 2600.0},
        {"momentos de 1e-8 cuentan como nulos",
         1,
         {10000, 1e-8, -1e-8, -10000, 1e-8, 1e-8},
         "PAND",
         1.0 - kOmega100 * a / 2600.0},
        {"biarticulada comprimida no lee momentos",
         2,
         {10000, 3000, 3000, 0, 0, 0},
         "PAND",
         1.0 - kOmega100 * a / 2600.0},
        {"traccion con momentos en ambos extremos",
         1,
         {-5000, 1000, 0, 5000, 0, 2000},
         "PAND",
         1.0 - 290.0 / 2600.0},
        {"traccion con flexion en dos ejes", 1, {-5000, 1000, 500, 5000, 0, 0}, "PAND", 1.0 - 270.0 / 2600.0},
        {"traccion de biarticulada: un extremo", 2, {-5000, 0, 0, 0, 0, 0}, "PAND", 1.0 - 250.0 / 2600.0},
        {"axil nulo es traccion", 1, {0, 0, 0, 0, 0, 0}, "PAND", 1.0},
        {"flexion en z, PAND",
         1,
         {10000, 0, 5000, -10000, 0, -2500},
         "PAND",
         1.0 - (kOmega100 * a + 90.0) / 2600.0},
        {"flexion en z, TENS: omega 1", 1, {10000, 0, 5000, -10000, 0, -2500}, "TENS", 1.0 - 600.0 / 2600.0},
        {"flexion en z, PANO: omega 1", 1, {10000, 0, 5000, -10000, 0, -2500}, "PANO", 1.0 - 600.0 / 2600.0},
        {"flexion en dos ejes",
         1,
         {10000, 1000, 500, -10000, 0, 0},
         "PAND",
         1.0 - (kOmega100 * a + 20.0) / 2600.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        modelo(c.elemento == 1 ? c.f : Fuerzas{}, c.elemento == 2 ? c.f : Fuerzas{});
        EXPECT_NEAR(valor(c.elemento, c.clase), c.esperado, 1e-9);
        EXPECT_EQ(estado(), 0);
    }
}

TEST_F(RestPmTp, FlexionEnYConElOmegaDelPlano2) {
    Seccion s = seccion();
    s.Iy = 20.0;  // plane 2: radius 1 cm, slenderness 200
    modelo({10000, 1000, 0, -10000, 0, 0}, {}, s);
    // sigma = max(a + y, w2 a + 0.9 y, w1 a) with a = 500, y = 10
    EXPECT_NEAR(valor(1, "PAND"), 1.0 - (kOmega200 * 500.0 + 9.0) / 2600.0, 1e-8);
}

// The model's buckling planes and coefficients (">PLANOS Y COEFICIENTES DE PANDEO") give the buckling
// length whatever the structural type: the bar of 200 cm (type 0, beta 1 by its rule) given beta 2
// buckles over 400 cm, slenderness 200. Compression without bending, 500 kp/cm2: 1 - omega 500 / 2600.
TEST_F(RestPmTp, CoeficientesDePandeoDelModelo) {
    struct Caso {
        const char* id;
        std::array<float, 2> beta;
        std::array<std::int32_t, 2> planos;
        double omega;  // the larger of both planes (radius 2 cm in both)
    };
    const Caso casos[] = {
        {"los de defecto: la regla del tipo", {1.0f, 1.0f}, {1, 2}, kOmega100},
        {"beta 2 en los dos planos", {2.0f, 2.0f}, {1, 2}, kOmega200},
        {"beta 2 en el plano 2", {1.0f, 2.0f}, {1, 2}, kOmega200},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        modelo({10000, 0, 0, -10000, 0, 0});
        ModeloAcero::prefijo("####", "####");
        ASSERT_EQ(store::crea<float>(model::kBeta, 2, 2), 0);
        ASSERT_EQ(store::crea<std::int32_t>(model::kPlanosp, 2, 2), 0);
        for (std::size_t e = 0; e < 2; ++e)
            for (std::size_t q = 0; q < 2; ++q) {
                store::vista<float>(model::kBeta)[q * 2 + e] = c.beta[q];
                store::vista<std::int32_t>(model::kPlanosp)[q * 2 + e] = c.planos[q];
            }
        ModeloAcero::prefijo("Pont", "rek ");
        double beta2 = 0.0;
        ASSERT_EQ(checks::Esbeltez(1, 1, "BE2 ", beta2), 0);
        EXPECT_EQ(beta2, c.beta[1]);
        EXPECT_NEAR(valor(1, "PAND"), 1.0 - c.omega * 500.0 / 2600.0, 1e-8);
        EXPECT_EQ(estado(), 0);
    }
}

TEST_F(RestPmTp, RegistrosDeTraza) {
    modelo({10000, 0, 0, -10000, 0, 0});
    static_cast<void>(valor(1, "PAND"));
    reinicia_fila();
    modelo({-5000, 1000, 0, 5000, 0, 2000});
    static_cast<void>(valor(1, "PAND"));
    const std::vector<std::string> t = {
        "  T: ke=    1 khc=    1 area_neta=  0.20000D+02",
        "    axial1=   -0.50000D+04 My1=    0.10000D+04 Mz1=    0.00000D+00",
        "    axial2=    0.50000D+04 My2=    0.00000D+00 Mz2=    0.20000D+04",
        "    tencom1=  0.26000D+03 tencom2=  0.29000D+03 vres=  0.88846D+00",
    };
    EXPECT_EQ(evd(), t);
    reinicia_fila();
    modelo({10000, 0, 0, -10000, 0, 0});
    static_cast<void>(valor(1, "PAND"));
    const std::vector<std::string> cc = {
        " CC: ke=    1 khc=    1 axial=  0.10000D+05",
        "     area=   0.20000D+02 rg1  =  0.20000D+01 rg2  =  0.20000D+01",
        "     beta1=  0.10000D+01 beta2=  0.10000D+01 omega=  0.20052D+01",
        "     tencom=  0.10026D+04 vres=  0.61439D+00",
    };
    EXPECT_EQ(evd(), cc);
    reinicia_fila();
    modelo({10000, 0, 5000, -10000, 0, -2500});
    static_cast<void>(valor(1, "PAND"));
    const std::vector<std::string> ce = evd();
    ASSERT_EQ(ce.size(), 8U);
    // free-format lines: one blank, then the texts and each number as one blank and its shortest form
    EXPECT_EQ(ce[0], "  CE: area=   20.0  Wy=     100.0   Wz= 50.0");
    EXPECT_EQ(ce[1].substr(0, 21), "  omega1= 2.005183662");
    EXPECT_EQ(ce[2], "  axial1= 10000.0  My1=    0.0  Mz1= 5000.0");
    EXPECT_EQ(ce[3], "  axial2= -10000.0  My2=    0.0  Mz2= -2500.0");
    EXPECT_EQ(ce[4], "  tenna=  -500.0  tennfy= 0.0 tennfz= -50.0");
    EXPECT_EQ(ce[5], "   1   1  0.100000D+05 0.200000D+02-0.500000D+03 0.000000D+00-0.500000D+02");
    EXPECT_EQ(ce[6], " 1.000 1.000 0.200000D+01 0.200000D+01 0.100000D+03 0.100000D+03");
    EXPECT_EQ(ce[7], "  2.005  2.005 0.109259D+04   *** vrest= 0.57977237D+00");
}

TEST_F(RestPmTp, AreaNetaYConsultasFallidas) {
    Seccion s = seccion();
    s.A = 0.0;
    modelo({-5000, 0, 0, 5000, 0, 0}, {}, s);
    EXPECT_EQ(valor(1, "PAND"), -99.0);
    EXPECT_EQ(estado(), 1);
    const std::vector<std::string> e = err();
    ASSERT_GE(e.size(), 4U);
    EXPECT_EQ(e[0], "  Area neta negativa, elemento:  1");
    EXPECT_EQ(e[1], "  Area neta negativa, area_neta:  0.0");
    EXPECT_EQ(e[2], "  Area del agujero, areaa:  0.0");
    EXPECT_EQ(e[3], "  Area del perfil, a_p:  0.0");
    EXPECT_TRUE(contiene(e, "rest_pm_t"));
    EXPECT_TRUE(evd().empty());
    // an element that does not exist: the first query fails
    EXPECT_EQ(valor(7, "PAND"), -99.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "REST_PM_TP"));
    // a buckling query that fails (no element data for the slenderness): "rest_pm_cc"
    reinicia_fila();
    modelo({10000, 0, 0, -10000, 0, 0});
    ModeloAcero::prefijo("Pont", "rek ");
    ASSERT_EQ(store::BORRA(model::kICard), 0);
    EXPECT_EQ(valor(1, "PAND"), -99.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "rest_pm_cc"));
}

}  // namespace

// tests/checks/angulares_asce_test.cpp: the ASCE rules of angle members: Cc and the allowable stress by
// the parabola and by Euler against published values (A36 steel, E 29,000 ksi), the effective
// slenderness curves continuous at 120, an L 80x8 in kp/cm (KL/r 129.03, Fa 1244.9 kp/cm2), tension on
// the net section (A - (d + 1.6 mm) t) SIGT in every length unit, the bending check of a rigid-jointed angle
// (moments along a principal axis, a compression above the Euler load), the slenderness limit with its sign
// rule, invalid codes and element kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checks/acero_interno.h"
#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::Fuerzas;
using prueba::ModeloAcero;
using prueba::Seccion;

TEST(TensionAdmisibleAsce, ParabolaYEuler) {
    // A36: Fy 36 ksi, E 29,000 ksi; Cc = pi sqrt(2 E / Fy) = 126.1, where both curves give Fy / 2
    const double E = 29000.0, Fy = 36.0;
    EXPECT_NEAR(checks::acero::tension_admisible_asce(100.0, E, Fy), 24.68, 0.005);
    EXPECT_NEAR(checks::acero::tension_admisible_asce(150.0, E, Fy), 12.72, 0.005);
    EXPECT_NEAR(checks::acero::tension_admisible_asce(126.09, E, Fy), 18.0, 0.01);
    EXPECT_NEAR(checks::acero::tension_admisible_asce(126.12, E, Fy), 18.0, 0.01);
    EXPECT_EQ(checks::acero::tension_admisible_asce(0.0, E, Fy), Fy);
    // Fy 50 ksi: Cc = 107.0
    EXPECT_NEAR(checks::acero::tension_admisible_asce(106.9, E, 50.0), 25.0, 0.05);
}

TEST(EsbeltezEfectivaAsce, CurvasContinuasEn120) {
    struct Caso {
        const char* id;
        std::int32_t d1, ntor;
        bool bandera;
        double g, esperado;
    };
    const Caso casos[] = {
        {"montante", 1, 2, false, 130.0, 130.0},
        {"diagonal, corta", 2, 2, false, 119.9999, 60.0 + 0.5 * 119.9999},
        {"diagonal, en 120", 2, 2, false, 120.0, 120.0},
        {"diagonal arriostrada en 120", 2, 2, true, 120.0, 120.04},
        {"diagonal con un tornillo", 2, 1, false, 150.0, 150.0},
        {"diagonal larga", 2, 2, false, 150.0, 46.2 + 0.615 * 150.0},
        {"horizontal en 120", 3, 2, false, 120.0, 120.0},
        {"horizontal corta", 3, 3, false, 100.0, 110.0},
        {"cordon corto", 4, 2, false, 100.0, 100.0},
        {"cordon en 120", 4, 2, false, 120.0, 120.0},
        {"cordon largo con un tornillo", 4, 1, false, 160.0, 160.0},
        {"primera cifra fuera de 1 a 4", 5, 2, false, 100.0, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        checks::acero::Angular a;
        a.d = {c.d1, 1, 1, 1};
        a.ntor = c.ntor;
        EXPECT_NEAR(checks::acero::esbeltez_efectiva(a, c.g, c.bandera), c.esperado, 1e-9);
    }
}

// An L 80x8 in kp/cm: A 12.3 cm2, ry 2.42 cm, rn 1.55 cm, bolts of 1.6 cm, legs 8 x 0.8 cm, E 2.1e6,
// SIGT = SIGC = 2600 kp/cm2, 200 cm long; element 1 a rigid-jointed bar, element 2 a pin-jointed one,
// both with the same forces.
class Asce : public prueba::PruebaAcero {
  protected:
    void modelo(std::int32_t tipo, const Fuerzas& f, Seccion s = angular(), std::int32_t ntor = 2) {
        store::control_problema.SISUNI = "cmkp";
        m_.nudos = {{0, 0, 0}, {200, 0, 0}};
        m_.secciones = {s};
        m_.barras = {Barra{1, 2, false, 1, tipo, ntor}, Barra{1, 2, true, 1, tipo, ntor}};
        m_.fuerza(0) = f;
        m_.fuerza(1) = f;
        m_.escribe();
    }
    static Seccion angular() {
        Seccion s;
        s.A = 12.3, s.Iy = 2.42 * 2.42 * 12.3, s.In = 1.55 * 1.55 * 12.3, s.Iz = s.Iy;
        s.dtor = 1.6, s.eper = 0.8, s.bper = 8.0;
        return s;
    }
    ModeloAcero m_;
};

TEST_F(Asce, CompresionDelAngular80x8) {
    modelo(1111, {10000, 0, 0, 0, 0, 0});
    // KL/r = 200 / 1.55 = 129.03 > Cc = pi sqrt(2 x 2.1e6 / 2600) = 126.27: Euler, Fa = 1244.9 kp/cm2
    const double Fa = 1244.9;
    double v = -99.0;
    checks::RESTT_ASCE(2, 1, v);
    EXPECT_NEAR(v, 1.0 - 10000.0 / (Fa * 12.3), 5e-5);
    checks::TENCR_ASCE(1, 1, v);
    EXPECT_NEAR(v, 1.0 - 10000.0 / (Fa * 12.3), 5e-5);
    EXPECT_EQ(estado(), 0);
    // a code 0 is no restriction
    reinicia_fila();
    modelo(0, {10000, 0, 0, 0, 0, 0});
    checks::TENCR_ASCE(1, 1, v);
    EXPECT_EQ(v, 1.0);
    // a third digit out of range: reported, the value still formed
    reinicia_fila();
    modelo(1151, {10000, 0, 0, 0, 0, 0});
    v = -99.0;
    checks::TENCR_ASCE(1, 1, v);
    EXPECT_NEAR(v, 1.0 - 10000.0 / (Fa * 12.3), 5e-5);
    EXPECT_EQ(estado(), 1);
    const std::vector<std::string> e = err();
    ASSERT_GE(e.size(), 4U);
    EXPECT_EQ(e[0], " Tipo estructural ASCE no valido");
    EXPECT_EQ(e[1], " Tipo introducido: 1151");
    EXPECT_EQ(e[2], " Tipos decodificados:");
    EXPECT_EQ(e[3], "  ind1= 1 ind2= 1 ind3=5 ind4= 1");
    EXPECT_TRUE(contiene(e, "CHECKTIPO"));
    // a second digit without a rule: no value
    reinicia_fila();
    modelo(3311, {10000, 0, 0, 0, 0, 0});
    v = -99.0;
    checks::TENCR_ASCE(1, 1, v);
    EXPECT_EQ(v, -99.0);
    EXPECT_TRUE(contiene(err(), " **ERROR** en ind1= 3"));
    EXPECT_TRUE(contiene(err(), "   Indice ind2=  3 no valido"));
    EXPECT_TRUE(contiene(err(), "TENCR_ASCE"));
}

TEST_F(Asce, ClaseDeElementoNoImplementada) {
    modelo(1111, {10000, 0, 0, 0, 0, 0});
    // the group of the pin-jointed bar made a group of plane-stress elements ("EPTP")
    ModeloAcero::prefijo("Korv", "90  ");
    std::vector<std::int32_t> igru(12);
    ASSERT_EQ(store::LECMDE_B(model::kIgru, igru), 0);
    igru[4] = 3, igru[6] = 1;
    ASSERT_EQ(store::ESCMDE_A(model::kIgru, igru), 0);
    double v = -99.0;
    checks::RESTT_ASCE(2, 1, v);
    EXPECT_EQ(v, -99.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "  Tipo de Elemento EPTP no implementado"));
    EXPECT_TRUE(contiene(err(), "RESTT_ASCE"));
}

TEST_F(Asce, TraccionEnLaSeccionNeta) {
    // the hole is the bolt and 1.6 mm: (A - (d + 0.16) t) SIGT = (12.3 - 1.76 x 0.8) x 2600 = 10.892 x
    // 2600 = 28,319.2 kp, the same in every length unit (the data scaled by the unit's size s in cm)
    struct Caso {
        const char* sistema;
        double s;  // the unit of length in cm
    };
    const Caso casos[] = {{"cmkp", 1.0}, {"SI", 100.0}, {"mmkN", 0.1}};
    double v = -99.0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sistema);
        reinicia_fila();
        Seccion s = angular();
        s.A /= c.s * c.s, s.dtor /= c.s, s.eper /= c.s, s.sigt *= c.s * c.s;
        modelo(1111, {-20000, 0, 0, 0, 0, 0}, s);
        store::control_problema.SISUNI = c.sistema;
        v = -99.0;
        checks::RESTT_ASCE(2, 1, v);
        EXPECT_NEAR(v, 1.0 - 20000.0 / 28319.2, 1e-12);
        EXPECT_EQ(estado(), 0);
    }
    reinicia_fila();
    modelo(1111, {0, 0, 0, 0, 0, 0});  // no force: checked in tension
    checks::RESTT_ASCE(2, 1, v);
    EXPECT_EQ(v, 1.0);
    EXPECT_EQ(estado(), 0);
    // a bolt wider than the leg leaves no net area
    reinicia_fila();
    Seccion s = angular();
    s.dtor = 20.0;
    modelo(1111, {-20000, 0, 0, 0, 0, 0}, s);
    v = -99.0;
    checks::TENSIO_ASCE(1, 1, v);
    EXPECT_EQ(v, -99.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "  Area neta negativa, elemento:  1"));
    EXPECT_TRUE(contiene(err(), "  Area del perfil, a_p:  12.3"));
    EXPECT_TRUE(contiene(err(), "TENSIO_ASCE"));
}

TEST_F(Asce, FlexionDelAngularRigido) {
    // without moments the bending check is the axial check
    modelo(1111, {-20000, 0, 0, 0, 0, 0});
    double v0 = -99.0;
    checks::RESTT_ASCE(1, 1, v0);
    EXPECT_NEAR(v0, 1.0 - 20000.0 / 28319.2, 1e-12);
    // MY = MZ: the moment acts along one principal axis; the other term (C1 = 0) counts 0 and the
    // value falls in proportion to the moment
    std::vector<double> v;
    for (const double M : {1000.0, 2000.0}) {
        reinicia_fila();
        modelo(1111, {-20000, M, M, 0, M, M});
        double x = -99.0;
        checks::RESTT_ASCE(1, 1, x);
        v.push_back(x);
    }
    ASSERT_TRUE(std::isfinite(v[0]) && std::isfinite(v[1]));
    EXPECT_LT(v[0], v0);
    EXPECT_NEAR(v0 - v[1], 2.0 * (v0 - v[0]), 1e-12);
    EXPECT_EQ(estado(), 0);
    // a moment about one geometric axis has components about both principal axes and still counts
    // once: value = v0 - M / Ma, Ma the resisting moment along it. Legs b' = 8 - 0.4 = 7.6, t = 0.8,
    // half length 100: Sw = b'^2 t / (3/sqrt 2) = 21.7827 cm3, Sv = Sw / 2.
    //   MY alone: beta = 2 pi, c = 4; yield Sw SIGT = 56,634.9; lateral-torsional Mob = 2.33 E b'^4 t /
    //     (4 x 100^2) sqrt(0.648 x 100^2 t^2 / b'^4) = 364,007.1 > My / 2, Mn = (1 - My/(4 Mob)) My
    //     = 54,432.0 = Ma
    //   MZ alone: beta = pi/2, c = 1; yield Sv SIGT = 28,317.5; Mob = 2.33 E b'^4 t / 100^2
    //     (sqrt(1 + 0.162 x 100^2 t^2 / b'^4) + 1) = 2,801,073, Mn = (1 - My/(4 Mob)) My = 28,245.9 = Ma
    struct Momento {
        const char* id;
        Fuerzas f;
        double Ma;
    };
    const Momento momentos[] = {
        {"MY 5000", {-20000, 5000, 0, 0, 5000, 0}, 54432.0},
        {"MZ 3000", {-20000, 0, 3000, 0, 0, 3000}, 28245.9},
    };
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.id);
        reinicia_fila();
        modelo(1111, m.f);
        double x = -99.0;
        checks::RESTT_ASCE(1, 1, x);
        const double M = std::max(m.f.MY1, m.f.MZ1);
        EXPECT_NEAR(x, v0 - M / m.Ma, 1e-5);
        EXPECT_EQ(estado(), 0);
    }
    // a compression at the Euler load over half the length (pi^2 E Iz / 100^2 = 149,300 kp): -1
    reinicia_fila();
    modelo(1111, {150000, 100, 0, 0, 0, 0});
    double x = -99.0;
    checks::TENSIO_F_ASCE(1, 1, x);
    EXPECT_EQ(x, -1.0);
    EXPECT_TRUE(contiene(err(), "Axil igual o mayor que la carga de Euler, elemento:  1"));
}

TEST_F(Asce, LimiteDeEsbeltez) {
    struct Caso {
        const char* id;
        std::int32_t tipo;
        double fx1;
        double esperado;
    };
    const double g = 200.0 / 1.55;
    const Caso casos[] = {
        {"traccion", 1111, -100.0, 1.0 - g / 300.0},
        {"axil positivo menor que 1e-8: traccion", 1111, 5e-9, 1.0 - g / 300.0},
        {"compresion, montante", 1111, 100.0, 1.0 - g / 200.0},
        {"compresion, horizontal larga", 3111, 100.0, 1.0 - (46.2 + 0.615 * g) / 200.0},
        {"sin codigo", 0, 100.0, 1.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        modelo(c.tipo, {c.fx1, 0, 0, 0, 0, 0});
        double v = -99.0;
        checks::RESTE_ASCE(1, 1, 300.0f, 200.0f, v);
        EXPECT_NEAR(v, c.esperado, 1e-12);
        EXPECT_EQ(estado(), 0);
    }
    // a first digit outside 1 to 4 is reported and gives 1.0
    reinicia_fila();
    modelo(5111, {100.0, 0, 0, 0, 0, 0});
    double v = -99.0;
    checks::RESTE_ASCE(1, 1, 300.0f, 200.0f, v);
    EXPECT_EQ(v, 1.0);
    EXPECT_TRUE(contiene(err(), " Tipo introducido: 5111"));
    // a failing query
    v = -99.0;
    checks::RESTE_ASCE(8, 1, 300.0f, 200.0f, v);
    EXPECT_EQ(v, -99.0);
    EXPECT_TRUE(contiene(err(), "RESTE_ASCE"));
}

}  // namespace

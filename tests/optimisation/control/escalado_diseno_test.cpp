// The design scaling on the example truss of the installation (celosia_prueba.h). From areas (1, 1) the
// stresses are 2000 and 1300 kp/cm2 against 1000 allowed, so g = (-1, -0.3) and the common factor is the
// largest demand/capacity ratio, 2: the areas become (2, 2), bar 1 exactly active (g = 0) and bar 2 at
// 1 - 1300 / 2000 = 0.35, by hand; one iteration removes every violation (uniform scaling divides every
// stress by the factor).
#include <gtest/gtest.h>

#include <vector>

#include "optimisation/control/control.h"
#include "tests/optimisation/control/celosia_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;

class M_ESCD : public prueba_control::Celosia {
  protected:
    void SetUp() override {
        Celosia::SetUp();
        control::M_FUNCS(1);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
};

TEST_F(M_ESCD, UnaIteracionDejaActivaLaMasViolada) {
    store::contadores_optim.ITEROPT = 5;
    const std::size_t antes = rst().size();
    control::mp_EscalV();  // REST_V false: the design is evaluated first
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], 2.0, 1e-12);
    EXPECT_NEAR(a[1], 2.0, 1e-12);
    const auto g = lee<double>(control::kValoresRestricciones);
    EXPECT_NEAR(g[0], 0.0, 1e-12);
    EXPECT_NEAR(g[1], 0.35, 1e-12);
    EXPECT_NEAR(lee<double>(control::kValorObjetivo)[0], 3600.0, 1e-9);
    EXPECT_EQ(store::contadores_optim.ITEROPT, 5);
    EXPECT_EQ(store::contadores_optim.escalado_variables, 1);
    const Lineas avisos = avs_ya();
    EXPECT_TRUE(prueba::contiene_texto(avisos, "Se ha obtenido un diseño con violación máxima:   0.0000"));
    EXPECT_TRUE(prueba::contiene_texto(avisos, "en  1 iteraciones de Escalado de Diseño"));
    const Lineas l = rst_desde(antes);
    EXPECT_TRUE(prueba::contiene_texto(l, " Factores de Escalado. Método: esca Variables continuas"));
    EXPECT_TRUE(prueba::contiene_texto(l, "   1   2.000   0.000   0.000   0.000   2.000   2.000"));
    EXPECT_TRUE(prueba::contiene_texto(l, "   2   1.300   0.000   0.000   0.000   2.000   2.000"));
}

// Every restriction slack (largest ratio 0.8 at areas (2.5, 2.5)): the common factor shrinks both areas to
// 80 percent, bar 1 then exactly active.
TEST_F(M_ESCD, DisenoHolgadoSeReduce) {
    areas(2.5, 2.5);
    std::int32_t estado = 7;
    control::M_ESCD(1, estado);
    EXPECT_EQ(estado, 0);
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], 2.0, 1e-12);
    EXPECT_NEAR(a[1], 2.0, 1e-12);
}

// A violation the factor cannot remove (the upper bound of A1 below the active area): the tenth iteration
// ends with the attention message, the state word 0.
TEST_F(M_ESCD, DiezIteracionesComoMaximo) {
    prueba_control::pon<double>(design::kMaximosDiseno, {1.5, 10.0});
    std::int32_t estado = 3;
    control::M_ESCD(1, estado);
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(store::contadores_optim.escalado_variables, 10);
    EXPECT_NEAR(lee<double>(catalogues::kVariablesDiseno)[0], 1.5, 1e-12);
    EXPECT_TRUE(prueba::contiene_texto(
        avs_ya(), "Realizado el número máximo de iteraciones (10) en Escalado de Diseño"));
}

}  // namespace

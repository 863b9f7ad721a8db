// The stress-ratio method on the example truss of the installation (celosia_prueba.h). The truss is
// statically determinate, so the bar forces 2000 and 1300 kp do not depend on the areas and the fully
// stressed areas are N / sigma_a = 2.0 and 1.3 cm2 (volume 500 x 2 + 1300 x 1.3 = 2690 cm3), by hand. One
// step takes A to A (N / (sigma_a A))^e, so with e = 1 it lands on them from any start, and with e = 0.75
// the error of log A shrinks by the factor 0.25 per step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/control/celosia_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;
using prueba_control::pon;

class StressRatio : public prueba_control::Celosia {
  protected:
    void SetUp() override {
        Celosia::SetUp();
        control::M_FUNCS(1);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    static void exponente(double e) { ASSERT_EQ(store::ESCMDD(problema::kExponenteTension, e), 0); }
};

TEST_F(StressRatio, ExponenteUnoDaElDisenoTotalmenteTensionadoEnUnPaso) {
    exponente(1.0);
    struct Caso {
        const char* id;
        double a1, a2;
    };
    const Caso casos[] = {
        {"desde 1, 1", 1.0, 1.0}, {"desde arriba y abajo", 7.5, 0.4}, {"ya tensionado", 2.0, 1.3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        areas(c.a1, c.a2);
        const std::int32_t iteropt = store::contadores_optim.ITEROPT = 17;
        EXPECT_EQ(control::StressRatio(1, 1, 1, 0.0), 1);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const auto a = lee<double>(catalogues::kVariablesDiseno);
        EXPECT_NEAR(a[0], 2.0, 1e-9);
        EXPECT_NEAR(a[1], 1.3, 1e-9);
        EXPECT_NEAR(lee<double>(control::kValorObjetivo)[0], 2690.0, 1e-6);
        EXPECT_EQ(store::contadores_optim.ITEROPT, iteropt);
        EXPECT_EQ(store::contadores_optim.relacion_tensiones, 1);
        EXPECT_EQ(store::estado_auxiliar.IREEVAL, 0);
    }
}

TEST_F(StressRatio, ExponenteTresCuartosReduceElErrorLogaritmicoACuarto) {
    exponente(0.75);
    areas(1.0, 1.0);
    double e1 = std::log(1.0 / 2.0), e2 = std::log(1.0 / 1.3);
    for (int paso = 1; paso <= 3; ++paso) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(control::StressRatio(1, 1, 1, 0.0), 1);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const auto a = lee<double>(catalogues::kVariablesDiseno);
        e1 *= 0.25;
        e2 *= 0.25;
        EXPECT_NEAR(std::log(a[0] / 2.0), e1, 1e-12);
        EXPECT_NEAR(std::log(a[1] / 1.3), e2, 1e-12);
    }
}

// The factor table of a step from (1, 1) with e = 1: the stress ratios 2 and 1.3 are the factors.
TEST_F(StressRatio, TablaDeFactores) {
    exponente(1.0);
    areas(1.0, 1.0);
    const std::size_t antes = rst().size();
    EXPECT_EQ(control::StressRatio(1, 1, 1, 0.0), 1);
    const Lineas l = rst_desde(antes);
    EXPECT_TRUE(prueba::contiene_texto(l, " Iteración Stress Ratio número    1"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Factores de Escalado. Método: srat Variables continuas"));
    EXPECT_TRUE(prueba::contiene_texto(l, " kpg   fac_t   fac_e   fac_d  fac_eg   fac_m  fac_rc"));
    EXPECT_TRUE(prueba::contiene_texto(l, "   1   2.000   0.000   0.000   0.000   2.000   2.000"));
    EXPECT_TRUE(prueba::contiene_texto(l, "   2   1.300   0.000   0.000   0.000   1.300   1.300"));
}

// With minimum factor 1.0 no variable decreases; a variable whose factor would pass DMAX stops there.
TEST_F(StressRatio, FactorMinimoYLimites) {
    exponente(1.0);
    areas(4.0, 0.12);  // ratios 0.5 and 10.83: A1 stays at 4 with the minimum factor 1, A2 becomes 1.3
    EXPECT_EQ(control::StressRatio(1, 1, 1, 1.0), 1);
    auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], 4.0, 1e-12);
    EXPECT_NEAR(a[1], 1.3, 1e-9);
    pon<double>(design::kMaximosDiseno, {10.0, 1.0});
    areas(4.0, 0.12);
    EXPECT_EQ(control::StressRatio(1, 1, 1, 0.0), 1);
    a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], 2.0, 1e-9);
    EXPECT_NEAR(a[1], 1.0, 1e-12);
}

// The stand-alone order: NITSR0 steps and the information message; NITSR0 = 0 does nothing but the message.
TEST_F(StressRatio, OrdenCritOpti) {
    exponente(1.0);
    areas(1.0, 1.0);
    ASSERT_EQ(store::ESCMDE(problema::kCiclosSRInicio, 2), 0);
    store::estado_auxiliar.IREEVAL = 1;
    control::MP_StressRatio();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_NEAR(lee<double>(catalogues::kVariablesDiseno)[0], 2.0, 1e-9);
    EXPECT_EQ(store::estado_auxiliar.IREEVAL, 0);
    EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "Realizadas   2  iteraciones de Stress Ratio"));
    ASSERT_EQ(store::ESCMDE(problema::kCiclosSRInicio, 0), 0);
    areas(1.0, 1.0);
    control::MP_StressRatio();
    EXPECT_EQ(lee<double>(catalogues::kVariablesDiseno)[0], 1.0);
    EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "Realizadas   0  iteraciones de Stress Ratio"));
}

// The restriction slots of the design at areas (2, 2), evaluated, with slot 2 (bar 2, g = 0.35) made into
// the kind and value given: a slenderness slot of bar 2 (the list I_RE made for it), or a global-stability
// slot.
class SlotsCambiados : public StressRatio {
  protected:
    void SetUp() override {
        StressRatio::SetUp();
        areas(2.0, 2.0);
        control::M_FUNCS(0);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        if (store::EXISTE_B(problema::kListaRE)) {
            ASSERT_EQ(store::BORRA(problema::kListaRE), 0);
        }
        prueba_control::crea_arreglo<std::int32_t>(problema::kListaRE, {2, 0, 31}, 1, 3);
        problema::reinicia_cache_inf_rests();
    }
    static void slot2(std::int32_t codigo, double g, std::int32_t relleno = 1) {
        const auto irest = store::vista<std::int32_t>(problema::kTablaRestricciones);
        const std::size_t nf = irest.size() / 4;
        irest[1] = codigo;
        irest[1 + nf] = 1;  // row 1 of its list
        irest[1 + 2 * nf] = 1;
        store::vista<double>(control::kValoresRestricciones)[1] = g;
        store::vista<std::int32_t>(control::kRestriccionRellena)[1] = relleno;
    }
};

// A slenderness value of -0.1 asks for (1 - g)^2 = 1.21: the common factor of the scaling (the stress
// slot of bar 1 asks for 1.0), and the factor of bar 2 in a stress-ratio step with EXPRE = 1.
TEST_F(SlotsCambiados, EsbeltezEntraAlCuadrado) {
    slot2(31, -0.1);
    control::MESCV("esca", 0.0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], 2.42, 1e-9);
    EXPECT_NEAR(a[1], 2.42, 1e-9);
    EXPECT_TRUE(prueba::contiene_texto(rst(), " Factores de Escalado. Método: esca Variables continuas"));
    areas(2.0, 2.0);
    ASSERT_EQ(store::ESCMDD(problema::kExponenteEsbeltez, 1.0), 0);
    exponente(1.0);
    control::MESCV("srat", 0.0);
    a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], 2.0, 1e-9);
    EXPECT_NEAR(a[1], 2.42, 1e-9);
    EXPECT_TRUE(prueba::contiene_texto(rst(), "   2   0.000   1.210   0.000   0.000   1.210   1.210"));
}

// A slot the last evaluation did not fill takes no part: bar 2 is left without an admitted restriction,
// so its factor is max(0, minimum factor) = 0 and its area drops to DMIN.
TEST_F(SlotsCambiados, SoloHuecosRellenos) {
    slot2(1, -5.0, 0);
    control::MESCV("srat", 0.0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], 2.0, 1e-9);
    EXPECT_NEAR(a[1], 0.1, 1e-12);
}

// Global stability: factor 1 / (g + 1); g + 1 <= 0 is refused with its message, nothing changed.
TEST_F(SlotsCambiados, EstabilidadGlobal) {
    slot2(9, -0.2);  // demand / capacity 1.25 for every designed set
    control::MESCV("esca", 0.0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_NEAR(lee<double>(catalogues::kVariablesDiseno)[0], 2.5, 1e-9);
    areas(2.0, 2.0);
    slot2(9, -1.0);
    control::MESCV("esca", 0.0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(lee<double>(catalogues::kVariablesDiseno), (std::vector<double>{2.0, 2.0}));
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, " Restricción de estabilidad global  2 con valor  -1.0"));
    EXPECT_TRUE(prueba::contiene_texto(e, "Detectado en: EESCV"));
}

// One design variable driving two property sets: the three error lines.
TEST_F(StressRatio, VariableEnDosPropiedades) {
    {
        const auto invp = store::vista<std::int32_t>(catalogues::kVariablesLey);
        invp[1] = 1;
    }
    control::MESCV("srat", 0.0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, " La variable de diseño  1 afecta a varias propiedades."));
    EXPECT_TRUE(prueba::contiene_texto(e, " La segunda afectada es kpd=  2"));
    EXPECT_TRUE(prueba::contiene_texto(e, "Detectado en: EESCV"));
}

}  // namespace

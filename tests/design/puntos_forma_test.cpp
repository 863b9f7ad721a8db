// Tests of the control, dependent and section points of the parametric shape models (MACT_PC, MCOOR_PD,
// MACT_CS): model 1's points against the values worked out from its tables, distances along a 3-4-5
// direction, chains resolved in passes, the unresolved report of a cycle, and points that would read
// B-spline samples never computed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "design/design.h"
#include "store/store.h"
#include "tests/design/forma_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::crea_array;

class PuntosForma : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
    }
    [[nodiscard]] bool irrecuperable(std::string_view rutina) const {
        return store::estado_general.IESTADO == 1 && prueba::contiene(registros_->err(), rutina);
    }
    std::optional<prueba::Registros> registros_;
};

TEST_F(PuntosForma, ModelOneControlAndDependentPoints) {
    prueba::problema_forma("m1 2    ", {0, 20, 20});
    design::MD_M1();
    design::DF_REPF(true, false, false);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto pc = prueba::puntos(design::kPuntosControl);
    EXPECT_DOUBLE_EQ(pc[0].x, 110.0);
    EXPECT_DOUBLE_EQ(pc[0].y, 45.0);
    // 90 degrees with pi taken as 3.14159265359: the cosine is not exactly 0.
    EXPECT_DOUBLE_EQ(pc[1].x, 89.99999999999793);
    EXPECT_DOUBLE_EQ(pc[1].y, 65.0);
    // The fraction 0.275 is formed in single precision; point 1 (halfway to point 2) waits a pass.
    const auto pd = prueba::puntos(design::kPuntosDependientes);
    EXPECT_DOUBLE_EQ(pd[1].x, 55.000001192092896);
    EXPECT_DOUBLE_EQ(pd[0].x, 27.500000596046448);
    EXPECT_EQ(pd[0].y, 0.0);
    EXPECT_EQ(prueba::lee_array<std::int32_t>(design::kDependientesHechos), std::vector<std::int32_t>(14, 1));
    // Every section point where the tables put it.
    const auto se = prueba::puntos(design::kPuntosSeccion);
    const auto esperado = prueba::seccion_m1();
    ASSERT_EQ(se.size(), esperado.size());
    for (std::size_t i = 0; i < se.size(); ++i) {
        EXPECT_NEAR(se[i].x, esperado[i].x, 1e-4) << i + 1;
        EXPECT_NEAR(se[i].y, esperado[i].y, 1e-4) << i + 1;
    }
}

// A small geometry: base point (1, 2), one direction along (0.8, 0.6) (a 3-4-5 triangle).
void direccion_345(const std::vector<std::int32_t>& inf_pc, int npc, const std::vector<double>& vdis) {
    prueba::problema_forma("m1 2    ", vdis);
    crea_array<double>(design::kPuntosBase, {1, 2}, 1, 2);
    crea_array<double>(design::kDirecciones, {std::atan2(0.6, 0.8)}, 1);
    crea_array<std::int32_t>(design::kInfControl, inf_pc, npc, 4);
    crea_array<double>(design::kPuntosControl, std::vector<double>(2 * static_cast<std::size_t>(npc), -1.0),
                       npc, 2);
}

TEST_F(PuntosForma, DistancesAddAlongTheDirection) {
    // Rows: VDIS(1) + VDIS(2) = 3 + 2; VDIS(3) = 5; VDIS(4) = 0 (the base point itself).
    direccion_345({1, 1, 1, /**/ 1, 1, 1, /**/ 1, 3, 4, /**/ 2, 0, 0}, 3, {3, 2, 5, 0});
    design::MACT_PC();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto pc = prueba::puntos(design::kPuntosControl);
    for (int i : {0, 1}) {
        EXPECT_NEAR(pc[static_cast<std::size_t>(i)].x, 5.0, 1e-12) << i;
        EXPECT_NEAR(pc[static_cast<std::size_t>(i)].y, 5.0, 1e-12) << i;
    }
    EXPECT_NEAR(pc[2].x, 1.0, 1e-12);
    EXPECT_NEAR(pc[2].y, 2.0, 1e-12);
}

TEST_F(PuntosForma, ControlPointWithoutItsDesignVariableIsReported) {
    direccion_345({1, 1, 2, 4}, 1, {3, 2});
    design::MACT_PC();
    EXPECT_TRUE(irrecuperable("MACT_PC"));
    EXPECT_TRUE(prueba::contiene(registros_->err(),
                                 "   Punto de control  1 con variable de diseno  4 no valida. Max.  2"));
    EXPECT_EQ(prueba::puntos(design::kPuntosControl)[0].x, -1.0);
}

// General points (0, 0) and (10, 20); three sample points at (100, 0), (100, 10), (100, 20) of which
// `escritas` were written; dependent points from the rows given.
void dependientes(const std::vector<std::int32_t>& inf_pd, int escritas) {
    prueba::prefijo_programa();
    crea_array<double>(design::kPuntosGenerales, {0, 10, 0, 20}, 2, 2);
    crea_array<double>(design::kPuntosMuestra, {100, 100, 100, 0, 10, 20}, 3, 2);
    crea_array<std::int32_t>(design::kMuestrasEscritas, {escritas}, 1);
    crea_array<std::int32_t>(design::kInfDependientes, inf_pd, static_cast<int>(inf_pd.size() / 5), 5);
}

TEST_F(PuntosForma, ChainsResolveInPassesAndFractionsAreExact) {
    // Stored column by column: 1 halfway from general 1 to dependent 2 (listed after it); 2 the fraction
    // 1000 of (0,0)-(10,20); 3 the fraction 0 of sample 3 - general 2; 4 a quarter from sample 1 to 3.
    dependientes({1, 1, 3, 1, /**/ 1, 1, 2, 2, /**/ 2, 2, 2, 3, /**/ 3, 1, 1, 2, /**/ 500, 1000, 0, 250}, 3);
    design::MCOOR_PD();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto pd = prueba::puntos(design::kPuntosDependientes);
    EXPECT_DOUBLE_EQ(pd[1].x, 10.0);
    EXPECT_DOUBLE_EQ(pd[1].y, 20.0);
    EXPECT_DOUBLE_EQ(pd[0].x, 5.0);
    EXPECT_DOUBLE_EQ(pd[0].y, 10.0);
    EXPECT_DOUBLE_EQ(pd[2].x, 100.0);
    EXPECT_DOUBLE_EQ(pd[2].y, 20.0);
    EXPECT_DOUBLE_EQ(pd[3].x, 100.0);
    EXPECT_DOUBLE_EQ(pd[3].y, 5.0);
}

TEST_F(PuntosForma, CycleIsReportedAfterThirtyPasses) {
    // Point 1 lies between itself and general 2; point 2 halfway between the general points.
    dependientes({1, 1, /**/ 3, 1, /**/ 2, 2, /**/ 1, 1, /**/ 500, 500}, 3);
    design::MCOOR_PD();
    EXPECT_TRUE(irrecuperable("ECOOR_PD"));
    const auto err = registros_->err();
    for (const char* linea : {"   No se pueden obtener las coordenadas", "   Iteraciones realizadas  30",
                              "   Numero maximo permitido 30", "   Puntos sin coordenadas  0 1"})
        EXPECT_TRUE(prueba::contiene(err, linea)) << linea;
    EXPECT_EQ(prueba::lee_array<std::int32_t>(design::kDependientesHechos),
              (std::vector<std::int32_t>{0, 1}));
    EXPECT_DOUBLE_EQ(prueba::puntos(design::kPuntosDependientes)[1].x, 5.0);
}

TEST_F(PuntosForma, SamplesNeverComputedAreReportedBeforeAnythingIsWritten) {
    // Point 1 takes sample 3 when only 2 were written.
    dependientes({1, 1, 3, 2, 500}, 2);
    design::MCOOR_PD();
    EXPECT_TRUE(irrecuperable("MCOOR_PD"));
    EXPECT_TRUE(prueba::contiene(
        registros_->err(), "   Punto dependiente  1: punto de muestra  3 sin calcular. Calculados:  2"));
    EXPECT_EQ(prueba::lee_array<std::int32_t>(design::kDependientesHechos), std::vector<std::int32_t>{0});
}

// One eight-node superelement over section points 1..8: kinds (1 general, 2 sample, 3 dependent, 0 none).
TEST_F(PuntosForma, SectionPointsTakeTheirKindsPoints) {
    for (const int escritas : {3, 2}) {
        SCOPED_TRACE(escritas);
        prueba::reinicia_todo();
        registros_.emplace();
        dependientes({1, 1, 2, 1, 500}, escritas);
        design::MCOOR_PD();
        crea_array<double>(design::kPuntosControl, {0, 0}, 1, 2);
        crea_array<double>(design::kPuntosSeccion, std::vector<double>(16, -1.0), 8, 2);
        crea_array<std::int32_t>(design::kInfSuperelementos, {1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 1, 1, 1}, 1,
                                 14);
        crea_array<std::int32_t>(design::kInfPuntosSeccion,
                                 {1, 2, 2, 3, 0, 1, 1, 1, /**/ 1, 2, 3, 1, 1, 2, 2, 2}, 8, 2);
        design::MACT_CS();
        const auto se = prueba::puntos(design::kPuntosSeccion);
        if (escritas == 3) {
            ASSERT_EQ(store::estado_general.IESTADO, 0);
            EXPECT_DOUBLE_EQ(se[1].x, 100.0);  // sample 2
            EXPECT_DOUBLE_EQ(se[1].y, 10.0);
            EXPECT_DOUBLE_EQ(se[2].y, 20.0);  // sample 3
            EXPECT_DOUBLE_EQ(se[3].x, 5.0);   // dependent 1
            EXPECT_DOUBLE_EQ(se[3].y, 10.0);
            EXPECT_DOUBLE_EQ(se[4].x, -1.0);  // kind 0: left as it was
            EXPECT_DOUBLE_EQ(se[5].x, 10.0);  // general 2
        } else {
            EXPECT_TRUE(irrecuperable("MACT_CS"));
            EXPECT_TRUE(
                prueba::contiene(registros_->err(),
                                 "   Punto de seccion  3: punto de muestra  3 sin calcular. Calculados:  2"));
            EXPECT_DOUBLE_EQ(se[0].x, -1.0);
        }
    }
}

}  // namespace

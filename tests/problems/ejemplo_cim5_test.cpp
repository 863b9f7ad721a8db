// The example tower-leg footings of the installation (installation/Datos/cim5.ptk) through the loader of
// the design problem: its block read (eight records of two hypotheses reduced to two in the design
// system), its twenty design variables defined, and its initial design evaluated: the objective against
// the cost worked by hand, every restriction finite.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "tests/problems/cim5_prueba.h"

namespace {

class EjemploCim5 : public prueba::PruebaCim5 {};

TEST_F(EjemploCim5, SeCargaYSuDisenoInicialCuestaLoCalculadoAMano) {
    problema::CONFOPT();  // the optimiser settings, as the load road makes them
    store::control_problema.IDPU = "CIM5";
    lee_ejemplo("cim5.ptk");
    EXPECT_EQ(problems::cargas_cim5.NCASOS, 2);
    const auto icpd = prueba::del_programa<std::int32_t>(design::kContadoresDiseno);
    EXPECT_EQ(icpd[0], 39 + 2 * 17);
    EXPECT_EQ(icpd[2], 20);
    const auto vdis = prueba::del_programa<double>(catalogues::kVariablesDiseno);
    const std::vector<double> inicial(vdis.begin(), vdis.begin() + 20);
    EXPECT_DOUBLE_EQ(inicial[8], 2.2);
    prueba::Orden o(inicial, 73);
    problems::EV_CIM5(o.e);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    // a1 = b1 = 2.4, a2 = b2 = 1.2, a3 = b3 = 0.6; t 0.5, 0.3, 2.2 (depth 3.0). Concrete 2.88 + 0.432 +
    // 0.792 + 0.36 (0.3 + 0.2/3) = 4.236 m3; excavation 5.76 x 3 = 17.28 m3; compaction 17.28 - 4.104 =
    // 13.176 m3; anchorage 1.5 m; formwork 2 (2.4 x 0.3 + 1.2 x 2.5) = 7.44 m2; bars 7850 (0.004 x 3.45 +
    // 2 x 0.002 x 2.45 + 2 x 0.004 x 2.9) = 367.38 kp; stirrups 7850 x 0.0005 x 3.3 x 1.0 = 12.9525 kp.
    const double una = 60 * 4.236 + 10 * 17.28 + 5 * 13.176 + 20 * 1.5 + 15 * 7.44 + 367.38 + 1.2 * 12.9525;
    EXPECT_NEAR(o.fobj[0], 4 * una, 1e-6);
    for (const double v : o.rest) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace

// The example footing of the installation (installation/Datos/cim2.ptk) through the loader of the design
// problem: its block read, its seven design variables defined, and its initial design evaluated, the
// objective checked against the cost worked by hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "tests/problems/cim2_prueba.h"

namespace {

class EjemploCim2 : public prueba::PruebaCim2 {};

TEST_F(EjemploCim2, SeCargaYSuDisenoInicialCuestaLoCalculadoAMano) {
    problema::CONFOPT();  // the optimiser settings, as the load road makes them
    store::control_problema.IDPU = "CIM2";
    lee_ejemplo("cim2.ptk");
    const auto icpd = prueba::del_programa<std::int32_t>(design::kContadoresDiseno);
    EXPECT_EQ(icpd[0], 27);
    EXPECT_EQ(icpd[2], 7);
    const auto vdis = prueba::del_programa<double>(catalogues::kVariablesDiseno);
    const std::vector<double> inicial(vdis.begin(), vdis.begin() + 7);
    EXPECT_EQ(inicial, (std::vector<double>{0.3, 0.3, 0.5, 0.5, 0.5, 1.4, 0.01}));
    prueba::Orden o(inicial, 27);
    problems::EV_CIM2(o.e);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // a1 = b1 = 1.6, a2 = b2 = 1.0, t1 0.5, t2 1.4 (depth 1.9), anchorage 1.2 m: concrete
    // 2.56 x 0.5 + 1.0 x 1.7 = 2.98 m3, excavation 2.56 x 1.9 = 4.864 m3, backfill 1.56 x 1.4 = 2.184 m3,
    // formwork 4 x 1.4 x 1.0 + 4 x 1.0 x 0.2 = 6.4 m2: 298 + 48.64 + 6 + 6.552 + 128 uc.
    EXPECT_NEAR(o.fobj[0], 487.192, 1e-9);
    for (const double v : o.rest) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace

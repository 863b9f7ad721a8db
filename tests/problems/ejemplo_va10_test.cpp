// The example plate girder of the installation (installation/Datos/va10.ptk) through the loader of the
// design problem: its block read, its seven design variables defined, and its initial design evaluated,
// the objective checked against the cost-weighted weight worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "tests/problems/va10_prueba.h"

namespace {

class EjemploVa10 : public prueba::PruebaVa10 {};

TEST_F(EjemploVa10, SeCargaYSuDisenoInicialPesaLoCalculadoAMano) {
    problema::CONFOPT();  // the optimiser settings, as the load road makes them
    store::control_problema.IDPU = "VA10";
    lee_ejemplo("va10.ptk");
    const auto icpd = prueba::del_programa<std::int32_t>(design::kContadoresDiseno);
    EXPECT_EQ(icpd[0], 35);
    EXPECT_EQ(icpd[2], 7);
    const auto vdis = prueba::del_programa<double>(catalogues::kVariablesDiseno);
    const std::vector<double> inicial(vdis.begin(), vdis.begin() + 7);
    EXPECT_EQ(inicial, (std::vector<double>{120, 1, 30, 30, 2, 2, 250}));
    prueba::Orden o(inicial, 35);
    problems::EV_VA10(o.e);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // Span 1500 cm: web 120 x 1 and two flanges 30 x 2 along it (cost 1), seven stiffener pairs (1500 / 250
    // + 1) 120 cm high of 2 x (120 / 20.74)^2 / 15 cm2 (cost 1.5), steel 0.00785 kp/cm3.
    const double bt = 120 / 20.74;
    const double esperado = 0.00785 * (1500 * 120 + 1500 * 120 + 1.5 * 7 * 120 * 2 * bt * bt / 15);
    EXPECT_NEAR(o.fobj[0], esperado, 1e-9);
    EXPECT_NEAR(o.fobj[0], 2870.149, 1e-3);
    for (const double v : o.rest) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_GE(v, 0.0);  // the initial design holds every restriction
    }
}

}  // namespace

// The example tower-leg footings of the installation (installation/Datos/cim5.ptk) optimised by the direct
// method with NLPQL and forward differences (the load road's default), as menu 40118 runs it: the run
// ends at a design that holds every restriction within the solver's feasibility tolerance sqrt(ACC)
// (the end-to-end run, tests/app/ejemplo_cim5_test.cpp, holds them to ACC) and costs less than the
// initial one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "problems/problems.h"
#include "tests/optimisation/mp/directo_prueba.h"

namespace {

constexpr double kCosteInicial = 4069.452;  // the initial design, worked by hand in ejemplo_cim5_test

class OptimizacionCim5 : public prueba_mp::ProblemaCerrado {
  protected:
    void SetUp() override {
        ProblemaCerrado::SetUp();
        store::control_problema.IDPU = "CIM5";
        problems::reinicia_problema_cim5();
        problems::reinicia_modelo_cim();
        problems::conecta_problemas();
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        mp::reinicia_servicios_mp();
        ProblemaCerrado::TearDown();
    }
};

TEST_F(OptimizacionCim5, DirectMethodReachesACheaperFeasibleFooting) {
    store::control_problema.TIPEJ = "OPTIM";
    lee_ejemplo("cim5.ptk");
    prueba_control::prefijo_programa();
    pon_oder("DFF ", "DFF ");
    std::int32_t estado = 0;
    mp::MP_OPTIM("AUTO", estado);
    ASSERT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
    const prueba::Lineas err = err_ya();
    EXPECT_FALSE(prueba::contiene_texto(err, mp::mensaje_nlpql::kNoFinito)) << ::testing::PrintToString(err);
    // Not a "TOEF" problem: the foundation-cost hooks of the derivative driver never ran.
    EXPECT_EQ(problems::reacciones_cim.NREA, 0);
    const double coste = store::vista<const double>(control::kValorObjetivo)[0];
    EXPECT_GT(coste, 0.0);
    EXPECT_LT(coste, kCosteInicial);
    double acc = 0.0;
    ASSERT_EQ(store::LECMDD(mp::kTolerancia, acc), 0);
    int k = 0;
    for (const double g : store::vista<const double>(control::kValoresRestricciones)) {
        ++k;
        EXPECT_GE(g, -std::sqrt(acc)) << "restriction " << k;  // NLPQL's own feasibility test
    }
}

}  // namespace

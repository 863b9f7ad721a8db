// The example plate girder of the installation (installation/Datos/va10.ptk: no transformation block, so
// its section ends early with the default scaling) optimised by the direct method with NLPQL and forward
// and central differences: the run ends without a non-finite derivative, at a design that holds every
// restriction and weighs less than the initial one (2870.149 kp, worked by hand in ejemplo_va10_test).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "problems/problems.h"
#include "tests/optimisation/mp/directo_prueba.h"

namespace {

constexpr double kPesoInicial = 2870.149;

class OptimizacionVa10 : public prueba_mp::ProblemaCerrado {
  protected:
    void SetUp() override {
        ProblemaCerrado::SetUp();
        store::control_problema.IDPU = "VA10";
        problems::reinicia_problema_va10();
        problems::conecta_problemas();
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        ProblemaCerrado::TearDown();
    }
    // Loads the installation's girder with the difference rule given, as the load road does.
    void carga(std::string_view oder) {
        store::control_problema.TIPEJ = "OPTIM";
        lee_ejemplo("va10.ptk");
        prueba_control::prefijo_programa();
        pon_oder(oder, oder);
    }
};

TEST_F(OptimizacionVa10, DirectMethodReachesALighterFeasibleGirder) {
    for (const char* oder : {"DFF ", "DFC "}) {
        SCOPED_TRACE(oder);
        if (std::string_view(oder) != "DFF ") {
            reinicia_fila();
        }
        carga(oder);
        std::int32_t estado = 0;
        mp::MP_OPTIM("AUTO", estado);
        ASSERT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
        const prueba::Lineas err = err_ya();
        EXPECT_TRUE(prueba::contiene_texto(err, "No hay informacion de TRANSFORMACION DE VARIABLES"));
        EXPECT_FALSE(prueba::contiene_texto(err, mp::mensaje_nlpql::kNoFinito))
            << ::testing::PrintToString(err);
        EXPECT_FALSE(prueba::contiene_texto(err, "número máximo de iteraciones"))
            << ::testing::PrintToString(err);
        const double peso = store::vista<const double>(control::kValorObjetivo)[0];
        EXPECT_LT(peso, 0.95 * kPesoInicial);
        EXPECT_GT(peso, 0.0);
        // Restrictions are 1 - demand/capacity: feasible to a thousandth of the capacity (the solver's
        // accuracy bounds the optimality conditions, not each restriction).
        for (const double g : store::vista<const double>(control::kValoresRestricciones)) EXPECT_GE(g, -1e-3);
    }
}

}  // namespace

// The optimum sensitivities on the example truss of the installation (celosia_prueba.h), with a test
// exchange that makes the load P of the loaded node (2100 kp) the parameter. The truss is statically
// determinate, so the bar forces grow with P and the optimum (fully stressed) volume is
// V*(P) = (500 x 2000 + 1300 x 1300) / (1000 x 2100) P = 2690 P / 2100: its rate is 2690 / 2100 cm3/kp and
// those of the optimal areas 2 / 2100 and 1.3 / 2100 cm2/kp, by hand. The steps: with ACC 1e-6 and EPSO 0
// forward differences take h = 1e-3 x 2100 and central ones h = 1e-2 x 2100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/estado.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/control/celosia_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;

constexpr double kCarga = 2100.0;

class MP_ESOP : public prueba_control::Celosia {
  protected:
    void SetUp() override {
        Celosia::SetUp();
        ASSERT_EQ(store::ESCMDD(problema::kTolerancia, 1e-6), 0);
        ASSERT_EQ(store::ESCMDD(problema::kPerturbacionOptimo, 0.0), 0);
        osop({"NO", "DFF", "IMPF", "IMPV", "IMPR"});
        cargas_.clear();
        control::servicios_sensibilidad_optimo.intercambio = [this](std::string_view modo,
                                                                    std::span<double> p) {
            const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
            const auto fn = store::vista<double>("FN01");  // FY of the loaded node: row 2
            if (modo == "VP=P") p[0] = -fn[1];
            if (modo == "P=VP") {
                fn[1] = -p[0];
                cargas_.push_back(p[0]);
            }
        };
    }
    void TearDown() override {
        control::reinicia_servicios_sensibilidad_optimo();
        Celosia::TearDown();
    }
    // The automatic optimisation the optimisers hand the sensitivities.
    static void automatica(std::int32_t& estado) { mp::MP_OPTIM("AUTO", estado); }
    static void osop(const std::vector<std::string_view>& palabras) {
        const auto v = store::vista<store::Texto<4>>(problema::kOrdenesSensibilidad);
        for (std::size_t i = 0; i < palabras.size(); ++i) v[i] = store::Texto<4>{palabras[i]};
    }
    std::vector<double> cargas_;  // the loads handed to the problem
};

// The exchange really moves the load: at areas (1, 1) and P = 4200 the stress restrictions are 1 - 4 and
// 1 - 2.6.
TEST_F(MP_ESOP, ElIntercambioMueveLaCarga) {
    control::M_FUNCS(1);
    std::vector<double> p{2.0 * kCarga};
    control::INSOPD("P=VP", p);
    control::M_FUNCS(0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const auto g = lee<double>(control::kValoresRestricciones);
    EXPECT_NEAR(g[0], -3.0, 1e-9);
    EXPECT_NEAR(g[1], -1.6, 1e-9);
}

TEST_F(MP_ESOP, TasasDelOptimoPorDiferencias) {
    struct Caso {
        const char* metodo;
        std::vector<double> cargas;
    };
    const Caso casos[] = {{"DFF", {kCarga + 2.1, kCarga}},
                          {"DFC", {kCarga + 21.0, kCarga, kCarga - 21.0, kCarga}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        if (&c != casos) {
            reinicia_fila();
        }
        osop({"NO", c.metodo});
        std::int32_t estado = 0;
        mp::MP_OPTIM("AUTO", estado);  // the base optimum (the central rule starts from the current state)
        ASSERT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
        ASSERT_EQ(store::ESCMDE(mp::kOrdenImpresion, 3), 0);
        const std::size_t antes = rst().size();
        control::MP_ESOP(automatica);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        ASSERT_EQ(cargas_.size(), c.cargas.size());
        for (std::size_t i = 0; i < c.cargas.size(); ++i) EXPECT_NEAR(cargas_[i], c.cargas[i], 1e-9);
        EXPECT_NEAR(lee<double>(control::kSensibilidadObjetivo)[0], 2690.0 / kCarga, 1e-5);
        const auto svdp = lee<double>(control::kSensibilidadVariables);
        EXPECT_NEAR(svdp[0], 2.0 / kCarga, 1e-8);
        EXPECT_NEAR(svdp[1], 1.3 / kCarga, 1e-8);
        // The base optimum, the report flags and the work arrays as they were.
        const auto a = lee<double>(catalogues::kVariablesDiseno);
        EXPECT_NEAR(a[0], 2.0, 1e-6);
        EXPECT_NEAR(a[1], 1.3, 1e-6);
        EXPECT_EQ(lee<std::int32_t>(mp::kOrdenImpresion)[0], 3);
        EXPECT_FALSE(store::EXISTE_B(control::kDisenoBase));
        const Lineas l = rst_desde(antes);
        EXPECT_TRUE(prueba::contiene_texto(l, "    SENSIBILIDADES DEL OPTIMO"));
        EXPECT_TRUE(prueba::contiene_texto(l, "    Sensibilidades Función Objetivo"));
        EXPECT_TRUE(prueba::contiene_texto(l, "    Sensibilidades Restricciones"));
        EXPECT_TRUE(prueba::contiene_texto(
            l, "     " + fileio::edita_e(lee<double>(control::kSensibilidadObjetivo)[0], 18, 10)));
    }
}

TEST_F(MP_ESOP, MetodoNoValido) {
    osop({"NO", "DFX"});
    control::MP_ESOP(automatica);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, " Tipo de sensibilidades del óptimo *DFX* no válido"));
    EXPECT_TRUE(prueba::contiene_texto(e, " Tipos válidos: DFF y DFC"));
    EXPECT_TRUE(prueba::irrecuperable(e, "MP_ESOP"));
}

// Without an exchange a problem outside the accepted identifiers is refused; an accepted one moves nothing.
TEST_F(MP_ESOP, IdentificadoresSinIntercambio) {
    control::reinicia_servicios_sensibilidad_optimo();
    std::vector<double> p{5.0};
    store::control_problema.IDPU = "CIM5";
    control::INSOPD("VP=P", p);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(p[0], 5.0);
    store::control_problema.IDPU = "TOEF";
    control::INSOPD("VP=P", p);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, " Problema TOEF no existe"));
    EXPECT_TRUE(prueba::irrecuperable(e, "INSOPD"));
}

}  // namespace

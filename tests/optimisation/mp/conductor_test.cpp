// Tests of optimisation/mp/conductor.cpp: the orders of the driver on a closed-form special problem
// (x in [0, 4] from 1, F = x, g1 = 2 - x >= 0, g2 = x - 0.9 >= 0: the optimum x = 0.9 by inspection):
// a table of order texts (any case, "REDI" with anything, "VARS" with another word, the procedures still
// to come), the automatic run by execution type (OPTIM optimises, OPTCON and VINT are refused, TEST only
// lists, AMEF is no type), the optimum sensitivities asked after optimising, and a method that is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "tests/optimisation/mp/directo_prueba.h"

namespace {

using prueba::Lineas;

const prueba_mp::FormaCerrada kRecta{[](const std::vector<double>& x) { return x[0]; },
                                     [](const std::vector<double>& x) {
                                         return std::vector<double>{2.0 - x[0], x[0] - 0.9};
                                     }};

class Conductor : public prueba_mp::ProblemaCerrado {
  protected:
    void SetUp() override {
        ProblemaCerrado::SetUp();
        define({"1 X1 0.0 1.0 4.0"}, 2, kRecta,
               {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 1", "NMAXRO = 2"});
        ASSERT_EQ(store::ESCMDD(problema::kTolerancia, 1e-8), 0);
        store::estado_auxiliar.IPRIMEV = 0;
        registra_ = true;
        puntos_.clear();
    }
    // Runs the order; returns the state word.
    static std::int32_t orden(std::string_view texto) {
        std::int32_t estado = 0;
        mp::MP_OPTIM(texto, estado);
        return estado;
    }
    static bool aviso(std::string_view texto) {
        for (const auto& caja : kit::sin_pantalla::cajas())
            if (caja.texto.find(texto) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Conductor, OrderTexts) {
    struct Caso {
        const char* orden;
        std::int32_t estado;
        const char* aviso;   // a box expected ("" none)
        const char* error;   // an errors-file line expected ("" none)
        const char* rutina;  // the irrecoverable error ("" none)
        bool optimiza;       // x ends at 0.9
    };
    const Caso casos[] = {
        {"vars_cont", 0, "", "", "", true},
        {"VARS CONT", 0, "", "", "", true},
        {"VARS_XXXX", 1, "", " **ERROR** Orden *VARS_XXXX* no valida", "oopti", false},
        {"HOLA_MUND", 1, "", " **ERROR** Orden *HOLA_MUND* no valida", "oopti", false},
        {"REDI_ABCDE", 1, "",
         "    REDIMENSIONADO solo en problemas de elementos finitos (TOEF). Problema CIM5", "MREDIM", false},
        {"redi", 1, "", "    REDIMENSIONADO solo en problemas de elementos finitos (TOEF). Problema CIM5",
         "MREDIM", false},
        {"CRIT_OPTI", 0, "Realizadas   0  iteraciones de Stress Ratio", "", "", false},  // NITSR0 0
        {"SUPE_RESP", 1, "", "", "MOPT_SR", false},  // a special problem has no geometry variables
        {"ESCA_DISE", 0, "en  1 iteraciones de Escalado de Diseño", "", "",
         false},                              // no designed property set
        {"VARS_DISC", 0, "", "", "", false},  // TIPEJ "OPTIM": no discrete design
        {"EVAL_FUNC", 0, "", "", "", false},
        {"REPR_GRAF", 0, "", "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        if (&c != casos) {
            reinicia_fila();
        }
        EXPECT_EQ(orden(c.orden), c.estado) << ::testing::PrintToString(err_ya());
        if (*c.aviso != '\0') {
            EXPECT_TRUE(aviso(c.aviso));
        }

        const Lineas err = err_ya();
        if (*c.error != '\0') {
            EXPECT_TRUE(prueba::contiene_texto(err, c.error)) << ::testing::PrintToString(err);
        }
        if (*c.rutina != '\0') {
            EXPECT_TRUE(prueba::irrecuperable(err, c.rutina)) << ::testing::PrintToString(err);
        }
        const double x = store::vista<const double>(mp::kVariables)[0];
        EXPECT_NEAR(x, c.optimiza ? 0.9 : 1.0, c.optimiza ? 1e-6 : 0.0);
        const std::string_view refu =
            std::string_view(c.orden) == "REPR_GRAF" || std::string_view(c.orden) == "ESCA_DISE"
                ? "IVF "
                : (c.optimiza ? " VFS" : "");
        EXPECT_TRUE(store::vista<const store::Texto<4>>(control::kRefu)[0] == refu);
    }
}

TEST_F(Conductor, AutomaticRunByExecutionType) {
    struct Caso {
        const char* tipej;
        const char* osop;
        std::int32_t estado;
        bool optimiza;
        bool lista;  // MP_RESU evaluated the design once more
        const char* aviso;
        const char* error;
        const char* rutina;
    };
    const Caso casos[] = {
        {"OPTIM", "NO", 0, true, true, "", "", ""},
        {"OPTIM", "SI", 1, true, true, "", "En MPOPTI: Sensibilidades del optimo NO INCLUIDAS", ""},
        {"OPTCON", "NO", 1, false, false, "En MPOPTI: Optimizacion conjunta NO INCLUIDA", "", ""},
        {"TEST", "NO", 0, false, true, "", "", ""},
        {"VINT", "NO", 1, false, false, "En MPOPTI: Optimizacion con variables enteras NO INCLUIDA", "", ""},
        {"AMEF", "NO", 1, false, false, "", " ** ERROR ** Tipo de ejecucion *AMEF     * no valido", "oauto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipej) + " " + c.osop);
        if (&c != casos) {
            reinicia_fila();
        }
        store::control_problema.TIPEJ = c.tipej;
        store::vista<store::Texto<4>>(problema::kOrdenesSensibilidad)[0] = c.osop;
        // DAT_IRD asks for the results of the last iteration.
        store::vista<store::Texto<4>>(problema::kResultadosDiseno)[0] = "ITFI";
        EXPECT_EQ(orden("AUTO"), c.estado);
        const double x = store::vista<const double>(mp::kVariables)[0];
        EXPECT_NEAR(x, c.optimiza ? 0.9 : 1.0, c.optimiza ? 1e-6 : 0.0);
        // The results evaluate the design reached: the last point the entry saw.
        if (c.lista) {
            ASSERT_FALSE(puntos_.empty());
            EXPECT_NEAR(puntos_.back()[0], x, 1e-9);
        }
        if (!c.optimiza && !c.lista) {
            EXPECT_TRUE(puntos_.empty());
        }
        if (*c.aviso != '\0') {
            EXPECT_TRUE(aviso(c.aviso));
        }

        const Lineas err = err_ya();
        if (*c.error != '\0') {
            EXPECT_TRUE(prueba::contiene_texto(err, c.error)) << ::testing::PrintToString(err);
        }
        if (*c.rutina != '\0') {
            EXPECT_TRUE(prueba::irrecuperable(err, c.rutina));
        }
    }
}

TEST_F(Conductor, MethodsOtherThanTheDirectOne) {
    struct Caso {
        const char* meto;
        std::int32_t estado;
        const char* error;
        const char* rutina;
        bool optimiza;  // x ends at 0.9
    };
    const Caso casos[] = {{"DIAP", 0, "", "", true},
                          {"DUAP", 1, "Algoritmo de Optimización no válido:NLPQ", "SUBPRO", false},
                          {"XXXX", 1, "  Metodo XXXX no implementado", "MPCONTI_PM", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.meto);
        if (&c != casos) {
            reinicia_fila();
        }
        ASSERT_EQ(store::ESCMDA(problema::kMetodo, c.meto), 0);
        EXPECT_EQ(orden("VARS_CONT"), c.estado);
        const Lineas err = err_ya();
        if (*c.error != '\0') {
            EXPECT_TRUE(prueba::contiene_texto(err, c.error)) << ::testing::PrintToString(err);
            EXPECT_TRUE(prueba::irrecuperable(err, c.rutina));
        }
        if (c.optimiza) {
            EXPECT_NEAR(store::vista<const double>(mp::kVariables)[0], 0.9, 1e-6);
        }
    }
}

}  // namespace

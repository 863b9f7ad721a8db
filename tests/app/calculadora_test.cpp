// Tests of app/calculadora.cpp: the calculator's text for expressions written by hand in the general
// form of 7 significant digits (fixed point from 0.1 up to 10^7, else 0.ddddddde+xx), a general parameter
// in an expression, the texts it cannot evaluate; and dialog 136 played by the script from its command.
#include <string>

#include "input/lenguaje.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

class Calculadora : public PruebaCarga {};

TEST_F(Calculadora, GeneralFormOfSevenDigits) {
    ASSERT_EQ(input::anade_parametro("H", "REAL", 6.0), 0);
    struct Caso {
        const char* expresion;
        const char* resultado;
    };
    const Caso casos[] = {
        {"1e8", "0.1000000e+09"},  {"0.5", "0.5000000"},
        {"123.45678", "123.4568"}, {"2+3*4", "14.00000"},
        {"0", "0.000000"},         {"123456789", "0.1234568e+09"},
        {"9999999", "9999999."},   {"0.05", "0.5000000e-01"},
        {"-2**3", "-8.000000"},    {"  H*2 ", "12.00000"},
        {"sqrt(16)", "4.000000"},  {"2+*3", "error"},
        {"NOEXISTE+1", "error"},   {"", "error"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.expresion);
        EXPECT_EQ(app::resultado_calculadora(c.expresion), c.resultado);
    }
}

// From its command: "0" in both fields, semi-modeless at (CL + W/2 - 124, CT + 40) with the focus on the
// operations list; Enter in the expression shows the result and gives the focus back; the close button
// ends it.
TEST_F(Calculadora, DialogEvaluatesOnEnter) {
    kit::sin_pantalla::guion(
        "set 136 1263 2+3*4\npush 1263 136\nset 136 1263 1/\npush 1263 136\npush 2 136\n");
    orden(app::kOrdenCalculadora);
    static_cast<void>(kit::selecciona_ventana(0));
    const kit::Medidas m = kit::medidas_ventana();
    EXPECT_EQ(lineas_con("diálogo 136 mostrado semimodal en " +
                         std::to_string(m.izquierda_cliente + m.ancho / 2 - 124) + "," +
                         std::to_string(m.arriba_cliente + 40)),
              1);
    EXPECT_EQ(lineas_con("  136/1263 = \"0\""), 1);
    EXPECT_EQ(lineas_con("  136/1262 = \"0\""), 1);
    EXPECT_EQ(lineas_con("campo 136/1262 = \"14.00000\""), 1);
    EXPECT_EQ(lineas_con("campo 136/1262 = \"error\""), 1);
    EXPECT_EQ(lineas_con("campo 136/1257 foco"), 3);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoCalculadora));
    EXPECT_TRUE(kit::sin_pantalla::errores().empty())
        << ::testing::PrintToString(kit::sin_pantalla::errores());
}

}  // namespace

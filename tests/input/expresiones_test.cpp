// The expression interpreter: precedence and associativity, signs, functions, parameters (case kept)
// against function names (any case), the kind rule, the failures, the texts refused before evaluation
// and the report switch; EvaluaExpresion over the caller's names with its status texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "input/lenguaje.h"
#include "tests/input/lenguaje_prueba.h"

namespace {

using input::InterpretaFuncs;

// A number that none of the refused texts could evaluate to, so finding it unchanged after a call
// shows that the output argument was never written.
constexpr double kSinValor = -777.0;  // what `valor` holds when no evaluation ran

// One row of the table below. The status and the kind are compared in each row; the value counts
// when ok is 1, so the 0 in the failing rows is just a filler. Failing rows expect the kind ALFA.
struct Caso {
    const char* id;
    const char* texto;
    int ok;
    const char* tipo;
    double valor;  // checked when ok
};

// Parameters: H ENTE 5, Ha ENTE 7, R REAL 2 (whole), DB DOBL 3, log REAL 10 (a function's name).
constexpr Caso kCasos[] = {
    // precedence and associativity
    {"1.1", "2+3*4", 1, "ENTE", 14},
    {"1.2", "2*3+4", 1, "ENTE", 10},
    {"1.3", "10-4-3", 1, "ENTE", 3},
    {"1.4", "2^3^2", 1, "ENTE", 64},
    {"1.5", "2**3", 1, "ENTE", 8},
    {"1.6", "(2+3)*4", 1, "ENTE", 20},
    {"1.7", "((1+2))*3", 1, "ENTE", 9},
    {"1.8", "2 * 3", 1, "ENTE", 6},
    {"1.9", "2 3", 1, "ENTE", 23},
    {"1.10", "12/4/3", 1, "ENTE", 1},
    // signs
    {"2.1", "-2^2", 1, "ENTE", -4},
    {"2.2", "2*-3", 1, "ENTE", -6},
    {"2.3", "2*(-3)", 1, "ENTE", -6},
    {"2.4", "2^-1", 1, "REAL", 0.5},
    {"2.5", "2--3", 1, "ENTE", 5},
    {"2.6", "+5", 1, "ENTE", 5},
    {"2.7", "-(2+3)", 1, "ENTE", -5},
    {"2.8", "2+-3*4", 1, "ENTE", -10},
    {"2.9", "2*-3^2", 1, "ENTE", -18},
    // kinds
    {"3.1", "1/4", 1, "REAL", 0.25},
    {"3.2", "8/4", 1, "ENTE", 2},
    {"3.3", "2.0", 1, "REAL", 2},
    {"3.4", "5.", 1, "REAL", 5},
    {"3.5", "1e3", 1, "ENTE", 1000},
    {"3.6", "1d300", 1, "DOBL", 1e300},
    {"3.7", "1.5e300", 1, "REAL", 1.5e300},
    {"3.8", "3000000000", 1, "REAL", 3e9},
    {"3.9", "2147483647", 1, "ENTE", 2147483647},
    // functions
    {"4.1", "sqrt(16)", 1, "ENTE", 4},
    {"4.2", "SQRT(16)", 1, "ENTE", 4},
    {"4.3", "Sqrt (16)", 1, "ENTE", 4},
    {"4.4", "int(2.5)", 1, "ENTE", 2},
    {"4.5", "int(2.5)+(0.5)", 1, "REAL", 2.5},
    {"4.6", "nint(2.5)", 1, "ENTE", 3},
    {"4.7", "nint(-2.5)", 1, "ENTE", -3},
    {"4.8", "int(-2.7)", 1, "ENTE", -2},
    {"4.9", "abs(-3)", 1, "ENTE", 3},
    {"4.10", "exp(0)+cos(0)", 1, "ENTE", 2},
    {"4.11", "log10(1000)", 1, "ENTE", 3},
    {"4.12", "atan(1)*4", 1, "REAL", std::numbers::pi},
    {"4.13", "2*sqrt(4)", 1, "ENTE", 4},
    {"4.14", "int(R*1.25)", 1, "ENTE", 2},
    {"4.15", "tanh(0)+sinh(0)+cosh(0)", 1, "ENTE", 1},
    // parameters
    {"5.1", "H*2", 1, "ENTE", 10},
    {"5.2", "H", 1, "ENTE", 5},
    {"5.3", "Ha*2", 1, "ENTE", 14},
    {"5.4", "R*2", 1, "REAL", 4},
    {"5.5", "DB+1", 1, "DOBL", 4},
    {"5.6", "log(1)", 1, "ENTE", 0},
    {"5.7", "log+1", 1, "REAL", 11},
    {"5.8", "(H-1)/2", 1, "ENTE", 2},
    // failures
    {"6.1", "h*2", 0, "ALFA", 0},
    {"6.2", "2+", 0, "ALFA", 0},
    {"6.3", "(2+3", 0, "ALFA", 0},
    {"6.4", "()", 0, "ALFA", 0},
    {"6.5", "2)", 0, "ALFA", 0},
    {"6.6", "2#3", 0, "ALFA", 0},
    {"6.7", "1.2.3", 0, "ALFA", 0},
    {"6.8", "2e", 0, "ALFA", 0},
    {"6.9", "2e+", 0, "ALFA", 0},
    {"6.10", ".", 0, "ALFA", 0},
    {"6.11", "2(3)", 0, "ALFA", 0},
    {"6.12", "(2)3", 0, "ALFA", 0},
    {"6.13", "2H", 0, "ALFA", 0},
    {"6.14", "*3", 0, "ALFA", 0},
    {"6.15", "2*/3", 0, "ALFA", 0},
    {"6.16", "1/0", 0, "ALFA", 0},
    {"6.17", "sqrt(-1)", 0, "ALFA", 0},
    {"6.18", "1e400", 0, "ALFA", 0},
    {"6.19", "sqrt16", 0, "ALFA", 0},
    {"6.20", "sqrt 16", 0, "ALFA", 0},
    {"6.21", "XYZ", 0, "ALFA", 0},
    {"6.22", "-", 0, "ALFA", 0},
    {"6.23", "2**", 0, "ALFA", 0},
};

// Starts each table case from the same five parameters. H and Ha share a first letter, so "Ha*2"
// giving 14 shows that the whole name is matched, not its first letter. The parameter log stands
// beside the function of that name: "log(1)" is 0 but "log+1" is 11.
class InterpretaFuncsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        prueba::define("H", "ENTE", 5);
        prueba::define("Ha", "ENTE", 7);
        prueba::define("R", "REAL", 2);
        prueba::define("DB", "DOBL", 3);
        prueba::define("log", "REAL", 10);
    }
};

// The kind follows both the operands and the result. "8/4" is ENTE 2 but "1/4" is REAL 0.25, and
// "R*2" stays REAL although 4 is whole, because R is REAL. Powers group from the left, so "2^3^2"
// is 8^2 = 64, and "-2^2" is -4 because the sign applies after the power. Blanks are dropped,
// which turns "2 3" into 23, and 3000000000 becomes REAL because it exceeds the largest 32-bit
// integer.
TEST_F(InterpretaFuncsTest, ValuesKindsAndFailures) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        // Neither 0 nor 1, so a call that fails to set the status is caught in both kinds of row.
        int ok = -1;
        store::Texto<4> tipo;
        double valor = kSinValor;
        InterpretaFuncs(c.texto, ok, tipo, valor, 0);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(tipo.vista(), c.tipo);
        if (c.ok == 1) {
            // The margin is relative for large results and absolute for small ones: 1e300 may
            // differ by 1e288, while 0.5 may differ by 1e-12.
            EXPECT_NEAR(valor, c.valor, 1e-12 * std::max(1.0, std::fabs(c.valor)));
        }
    }
}

// These texts are turned away before evaluation: the status is 0 and the kind ALFA, as in a failed
// evaluation, but the value stays as it was and nothing is reported, even with the report switch
// on.
TEST_F(InterpretaFuncsTest, RefusedTextsLeaveTheValueAndAreNotReported) {
    const prueba::Registros logs;
    // One character over the longest text accepted. It would be a valid number otherwise, so its
    // length is the reason for the refusal.
    const std::string largo(101, '1');
    for (const std::string& texto :
         {std::string(), std::string("   "), largo, std::string(".true."), std::string(". false .")}) {
        SCOPED_TRACE(texto);
        int ok = -1;
        store::Texto<4> tipo;
        double valor = kSinValor;
        // The last argument is 1 here on purpose: with 0 the check on the log after the loop would
        // pass without proving anything.
        InterpretaFuncs(texto, ok, tipo, valor, 1);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(tipo.vista(), "ALFA");
        EXPECT_EQ(valor, kSinValor);
    }
    EXPECT_FALSE(prueba::contiene(logs.avs(), "En InterpretaFuncs"));
}

// The accepted side of the length limit. 98 zeros and "+7" make exactly 100 characters, and the 20
// blanks after them do not count, although the whole argument has 120. The 7 sits in the last
// place, so losing one character would change the result.
TEST_F(InterpretaFuncsTest, HundredCharactersAreEvaluated) {
    int ok = 0;
    store::Texto<4> tipo;
    double valor = 0;
    InterpretaFuncs(std::string(98, '0') + "+7" + std::string(20, ' '), ok, tipo, valor, 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(valor, 7.0);
}

TEST_F(InterpretaFuncsTest, ReportSwitch) {
    const prueba::Registros logs;
    int ok = 0;
    store::Texto<4> tipo;
    double valor = 0;
    // The silent call comes first because both checks search the same log; after the reporting
    // call the message would already be there.
    InterpretaFuncs("2+", ok, tipo, valor, 0);
    EXPECT_FALSE(prueba::contiene(logs.avs(), "En InterpretaFuncs"));
    InterpretaFuncs("2+", ok, tipo, valor, 1);
    EXPECT_TRUE(prueba::contiene(logs.avs(), "En InterpretaFuncs"));
    EXPECT_EQ(ok, 0);
}

// An unknown name must fail with an empty table and also with one parameter in it. The table is
// reset once, before the loop, so the second pass adds A to an empty table.
TEST(InterpretaFuncs, NoPlaceholderNames) {
    prueba::reinicia_todo();
    for (int n = 0; n <= 1; ++n) {
        SCOPED_TRACE(n);
        if (n == 1) prueba::define("A", "ENTE", 1);
        // Slot 2 lies past the last parameter in both passes. A search that ran beyond the count
        // could pick up the 42 and report success.
        input::params_lenguaje.VALPARG(2) = 42.0;  // a stale value beyond the table
        for (const char* texto : {"zzzz", "yyyy"}) {
            int ok = -1;
            store::Texto<4> tipo;
            double valor = 0;
            InterpretaFuncs(texto, ok, tipo, valor, 0);
            EXPECT_EQ(ok, 0) << texto;
        }
    }
}

// Deleting A must not disturb B. "A+B" fails because A is gone, while "B*3" still gives 6, so B
// keeps its own value 2 after the table has changed.
TEST(InterpretaFuncs, DeletedParametersAreNotFound) {
    prueba::reinicia_todo();
    prueba::define("A", "ENTE", 1);
    prueba::define("B", "ENTE", 2);
    input::BorParamG("A");
    int ok = -1;
    store::Texto<4> tipo;
    double valor = 0;
    InterpretaFuncs("A+B", ok, tipo, valor, 0);
    EXPECT_EQ(ok, 0);
    InterpretaFuncs("B*3", ok, tipo, valor, 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(valor, 6.0);
}

TEST(EvaluaExpresion, CallerNamesAndStatus) {
    prueba::reinicia_todo();
    // Names and values are paired by position: X is 2 and Yb is 3, so "X*Yb+1" gives 7 and "Yb^X"
    // gives 9.
    const std::array<store::Texto<10>, 2> nombres = {store::Texto<10>{"X"}, store::Texto<10>{"Yb"}};
    const std::array<double, 2> valores = {2.0, 3.0};
    struct CasoE {
        const char* texto;
        double valor;
        const char* estado;  // its beginning
    };
    // The logical texts return the status ERROR and the value 0. A lone "y" is unknown: it is not
    // accepted as a short form of Yb.
    constexpr CasoE kCasosE[] = {
        {"X*Yb+1", 7, "OK"},
        {"X + Yb", 5, "OK"},
        {"Yb^X", 9, "OK"},
        {".true.", 0, "ERROR"},
        {".false.", 0, "ERROR"},
        {"Z+1", 0, "Unknown command or variable: Z+1"},
        {"2+", 0, "Premature end of function"},
        {"(1", 0, "Unbalanced brackets: (1"},
        {"()", 0, "Empty brackets encountered: ()"},
        {"1+2#", 0, "Unknown input:"},
        {"1/0", 0, "Result not finite"},
        {"y", 0, "Unknown command or variable: y"},
    };
    for (const CasoE& c : kCasosE) {
        SCOPED_TRACE(c.texto);
        store::Texto<255> estado;
        const double v = input::EvaluaExpresion(c.texto, nombres, valores, estado);
        // Only the beginning of the status is compared, since a message may go on after the
        // expected part, as "Unknown input:" does.
        EXPECT_EQ(estado.recortado().substr(0, std::string_view(c.estado).size()), c.estado);
        // The value is compared for OK and ERROR only; for the other messages the 0 in the table
        // is not checked.
        if (std::string_view(c.estado) == "OK" || std::string_view(c.estado) == "ERROR") {
            EXPECT_EQ(v, c.valor);
        }
    }
}

}  // namespace

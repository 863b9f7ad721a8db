// The design results: MP_RESD through the processor's print order on the closed-form special problem
// (the built-in sections, a fixed section order, nothing selected, refused words, equality restrictions,
// restriction derivatives only when they exist) and MP_RESU of a special problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "tests/optimisation/control/evaluacion_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;
using prueba_control::pon;

// Fixture on the special problem. Each test sets a list of four-character words, runs the listing,
// and looks only at the records the evolution file gained since a mark taken beforehand.
class Resultados : public prueba_control::PruebaEspecial {
  protected:
    // The base SetUp has to come first, then inicio, then the restore of RESD. A fatal failure
    // here keeps the test body from running.
    void SetUp() override {
        PruebaEspecial::SetUp();
        inicio();
        ASSERT_EQ(control::MRESTI("RESD"), 0);
    }
    // Writes the selection of result sections. Each word becomes a four-character text, the
    // element type the array is written with.
    static void ird(std::initializer_list<std::string> palabras) {
        std::vector<store::Texto<4>> t;
        for (const std::string& w : prueba::lista(palabras)) t.emplace_back(w);
        ASSERT_EQ(store::ESCMDA(problema::kResultadosDiseno, std::span<const store::Texto<4>>(t)), 0);
    }
    // Writes the order list that MP_RESD works through, so a test can call it without the
    // processor. The borrowed prefix lasts until the function returns and so covers the write;
    // reading the list back needs the same prefix.
    static void orda(std::initializer_list<std::string> palabras) {
        const store::PrefijoPrestado compartido("####", "####");
        std::vector<store::Texto<4>> t;
        for (const std::string& w : huecos_de(palabras)) t.emplace_back(w);
        ASSERT_EQ(store::ESCMDA(control::kOrdenesResultados, std::span<const store::Texto<4>>(t)), 0);
    }
    // Brings the list to a fixed length of 15, the number of slots SeccionesPorDefecto compares.
    static Lineas huecos_de(std::initializer_list<std::string> palabras) {
        return prueba_control::huecos(palabras, 15);
    }
    // The evolution file's records from the n-th on.
    [[nodiscard]] Lineas desde(std::size_t n) const {
        // The minimum clamps the start, so a mark beyond the end gives an empty list instead of an
        // iterator outside the vector.
        const Lineas e = evd_ya();
        return Lineas(e.begin() + static_cast<long>(std::min(n, e.size())), e.end());
    }
    // The place of the first record holding a text, -1 when none.
    static int linea(const Lineas& l, std::string_view texto) {
        const auto it = std::find_if(
            l.begin(), l.end(), [&](const std::string& s) { return s.find(texto) != std::string::npos; });
        return it == l.end() ? -1 : static_cast<int>(it - l.begin());
    }
};

// The built-in DAT_IRD ("ITTO", "VDIS", "FOBJ", "REST") at x = (1, 2): F = 13, g = (0.5, 0.5, -1).
TEST_F(Resultados, SeccionesPorDefecto) {
    // The mark is taken before the run because the file already holds records by then.
    const std::size_t antes = evd_ya().size();
    ejecuta({"FOBD", "RESD", "IMPR"});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const Lineas e = desde(antes);
    // The expected texts stand in printing order. F = 13 prints as 0.13000000D+02, and the most
    // violated restriction is the smallest value, g3 = -1.
    const std::vector<int> orden{linea(e, " Resultados de diseño. Problema CIM5"),
                                 linea(e, " Iteracion:   0"),
                                 linea(e, " Variables de Diseño:"),
                                 linea(e, "   1 X1        0.100000D+01   2 X2        0.200000D+01"),
                                 linea(e, " Funcion Objetivo:  0.13000000D+02"),
                                 linea(e, " Restricciones:"),
                                 linea(e, "     1  0.500000D+00     2  0.500000D+00     3 -0.100000D+01"),
                                 linea(e, "  Restricción más violada -0.100000D+01")};
    for (std::size_t i = 0; i < orden.size(); ++i) {
        // Presence is asserted before order: a missing text gives -1, which would let the next
        // text pass the comparison below.
        ASSERT_GE(orden[i], 0) << i
                               << ::testing::PrintToString(Lineas(
                                      e.end() - std::min<long>(20, static_cast<long>(e.size())), e.end()));
        if (i > 0) {
            EXPECT_GT(orden[i], orden[i - 1]) << i;
        }
    }
    // The order list is read under the prefix it is written with. After the run its fifteen slots
    // all hold ****.
    const store::PrefijoPrestado compartido("####", "####");
    EXPECT_EQ(prueba::ordenes(control::kOrdenesResultados),
              prueba::lista({"****", "****", "****", "****", "****", "****", "****", "****", "****", "****",
                             "****", "****", "****", "****", "****"}));
}

TEST_F(Resultados, NadaSeleccionadoNoListaNada) {
    ird({"ITTO", "ANAL"});
    const std::size_t antes = evd_ya().size();
    ejecuta({"FOBD", "IMPR"});
    EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    // Equal counts show that not even a heading was written.
    EXPECT_EQ(evd_ya().size(), antes);
}

TEST_F(Resultados, OrdenFijoYDerivadasSoloSiExisten) {
    ejecuta({"FOBD", "RESD"});
    std::size_t antes = evd_ya().size();
    // The words are deliberately out of printing order: REST precedes VDIS and CABE comes near the
    // end, yet the heading and the variables must be listed first.
    orda({"REST", "DRES", "VDIS", "CABE", "BORR"});
    control::MP_RESD();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    Lineas e = desde(antes);
    EXPECT_LT(linea(e, " Resultados de diseño"), linea(e, " Variables de Diseño:"));
    EXPECT_LT(linea(e, " Variables de Diseño:"), linea(e, " Restricciones:"));
    // DRES was asked for, but no derivative array has been created yet, so its section is left out
    // without an error.
    EXPECT_EQ(linea(e, " Derivadas Restricciones:"), -1);
    // With the derivatives of one restriction (m = 1): listed after the restrictions.
    pon<std::int32_t>(design::kControlOptimizador, {1, 0, 2});
    // One row for the single restriction and two columns for the two variables; the row must print
    // as -0.5 and 0.25 under restriction 1.
    prueba_control::crea_arreglo<double>(control::kDerivadasRestriccionesDiseno, {-0.5, 0.25}, 1, 2);
    antes = evd_ya().size();
    orda({"DRES", "DFOB", "BORR"});
    control::MP_RESD();
    e = desde(antes);
    EXPECT_GE(linea(e, " Derivadas Funcion Objetivo:"), 0);
    EXPECT_GE(linea(e, "  Rest.:    1"), 0);
    EXPECT_GE(linea(e, "     -0.500000D+00    0.250000D+00"), 0);
}

TEST_F(Resultados, PalabrasRechazadas) {
    struct Caso {
        const char* id;
        std::string palabra;
        const char* linea;
        const char* rutina;
    };
    // The refused word follows FOBJ, hence the 2 in the first message. The two words are refused
    // by different routines, which the last column tells apart.
    const Caso casos[] = {{"desconocida", "XXXX", "  Oper.  2 *XXXX* no definida", "OPRESD"},
                          {"VCOS", "VCOS", "  AVISO ***** intenta pasar por EPRESD *****", "EPRESD"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The state keeps its value between cases, so it is cleared to make sure the 1 checked
        // below comes from this one.
        store::estado_general.IESTADO = 0;
        orda({"FOBJ", c.palabra});
        control::MP_RESD();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const Lineas e = err_ya();
        EXPECT_TRUE(prueba::contiene_texto(e, c.linea)) << ::testing::PrintToString(e);
        EXPECT_TRUE(prueba::irrecuperable(e, c.rutina));
    }
    // Equality restrictions stop the listing after the objective.
    store::estado_general.IESTADO = 0;
    // The second counter is the number of equality restrictions, the 1 quoted in the message.
    pon<std::int32_t>(design::kContadoresDiseno, {3, 1, 2});
    const std::size_t antes = evd_ya().size();
    orda({"FOBJ", "REST"});
    control::MP_RESD();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "     Existen  1 restricciones de igualdad."));
    const Lineas e = desde(antes);
    // The objective, asked for first, is already written when the error comes; the restrictions
    // heading must not appear.
    EXPECT_GE(linea(e, " Funcion Objetivo:"), 0);
    EXPECT_EQ(linea(e, " Restricciones:"), -1);
}

TEST_F(Resultados, ResultadosFinalesDeProblemaEspecial) {
    control::M_FUNCS(1);  // the run whose final design is listed
    ird({"ITTO", "FOBJ", "REST"});
    const std::size_t antes = evd_ya().size();
    control::MP_RESU(0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    // The count covers M_FUNCS and MP_RESU together, so an additional or a skipped evaluation in
    // either one fails here.
    EXPECT_EQ(llamadas_, 2);
    const Lineas e = desde(antes);
    EXPECT_GE(linea(e, " Funcion Objetivo:  0.13000000D+02"), 0);
    EXPECT_GE(linea(e, "     3 -0.100000D+01"), 0);
}

}  // namespace

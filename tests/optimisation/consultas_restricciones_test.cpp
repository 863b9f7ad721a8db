// inf_rests: a table of orders on hand-made restriction arrays (five slots of stress, buckling,
// slenderness and displacement kinds) -> answers, and the refusals of slots, load cases, codes and
// orders; the cache renewed when ACTI appears and when the store moves the arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisation/problem/problema.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using prueba::Lineas;

// Fixture that gives every test the same five slots, stored by columns, so row i across the lists
// describes one slot: slot 2 is code 22, row 2 of I_RT, load case 1, ACTI entry 3. The tests rely
// on these numbers, so a changed cell alters expected answers in several of them.
class InfRests : public prueba::PruebaDiseno {
  protected:
    void SetUp() override {
        prueba::PruebaDiseno::SetUp();
        // inf_rests keeps what it learnt between calls, so it must forget the arrays of the
        // previous test before new ones are made.
        problema::reinicia_cache_inf_rests();
        lee_modelo(prueba::celosia({"*FIN"}));  // elements 1 and 2 in property sets 1 and 2
        // The arrays are made under this prefix; tests that later add or delete arrays borrow it
        // again in a block of their own.
        const store::PrefijoPrestado p("Pont", "rek ");
        // I_RT rows (element, case, code): (1, 1, 1), (2, 1, 22), (1, 2, 1); I_RE: (2, 0, 31).
        pon<std::int32_t>(problema::kListaRT, 3, 6, {1, 2, 1, 1, 1, 2, 1, 22, 1});
        pon<std::int32_t>(problema::kListaRE, 1, 3, {2, 0, 31});
        pon<std::int32_t>(problema::kListaRPL, 1, 4, {2, 1, 1, 0});
        // Slots (code, row, case, ACTI entry).
        pon<std::int32_t>(problema::kTablaRestricciones, 5, 4,
                          {1, 22, 1, 31, 4, 1, 2, 3, 1, 1, 1, 1, 2, 1, 2, 0, 3, 1, 0, 2});
        // Slot 4 holds the only zero, which EVRD returns for k = 4.
        pon<std::int32_t>(problema::kEvaluaRestriccion, 5, 1, {1, 1, 1, 0, 1});
        pon<double>(problema::kValoresRestricciones, 5, 1, {0.0005, 0.002, -0.002, 0.5, 0.3});
        // With a tolerance of 0.001, ESTA gives 1 for 0.0005 (within it), 0 for 0.002 (above) and
        // -1 for -0.002 (below -0.001).
        ASSERT_EQ(store::crea<double>(problema::kTolerancia, 1), 0);
        ASSERT_EQ(store::ESCMDD(problema::kTolerancia, 0.001), 0);
        int posicion = 0;
        ASSERT_EQ(store::CREA(problema::kAgrupaRT, "L", 1, 1, 1, posicion), 0);
    }
    // Creates the array and fills it column by column. The list may be shorter than nf * nc, as
    // for I_RT with 9 of 18 values, but never longer, since the copy does not check. A failed
    // ASSERT leaves only this helper, not its caller.
    template <typename T>
    static void pon(std::string_view nombre, int nf, int nc, std::vector<T> v) {
        ASSERT_EQ(store::crea<T>(nombre, nf, nc), 0);
        const auto a = store::vista<T>(nombre);
        std::copy(v.begin(), v.end(), a.begin());
    }
    // The starting values -99 and "----" are marks: an output still holding them after the call
    // was not written by the order.
    struct Respuesta {
        int r = 0;
        std::int32_t n = -99;
        double x = -99.0;
        std::string w;
    };
    static Respuesta pide(int k, std::string_view orden, int caso = 0) {
        Respuesta a;
        store::Texto<4> w{"----"};
        a.r = problema::inf_rests(k, caso, orden, a.n, a.x, w);
        a.w = std::string(w.recortado());
        return a;
    }
};

struct Caso {
    const char* orden;
    int k;
    int r;
    std::int32_t n;
    double x;
    const char* w;
};

// In the table k is a slot, an element, a list row or a property set, depending on the order. MRTE
// with k = 1 takes element 1, found in I_RT rows 1 and 3 and so in slots 1 and 3; the smaller of
// 0.0005 and -0.002 gives n = 3, x = -0.002. Element 5 has no row, so x is 1.0e20 and n keeps its
// mark.
TEST_F(InfRests, Ordenes) {
    const Caso casos[] = {
        {"NRD ", 0, 0, 5, -99.0, "----"},
        {"NRO ", 0, 0, 1, -99.0, "----"},
        {"EVRD", 4, 0, 0, -99.0, "----"},
        {"ESTR", 1, 0, 0, -99.0, "----"},
        {"ESTR", 3, 0, 1, -99.0, "----"},
        {"TIPR", 2, 0, -99, -99.0, "PAND"},
        {"TIPP", 2, 0, -99, -99.0, "PANW"},
        {"TIPE", 4, 0, -99, -99.0, "NORM"},
        {"T_TP", 2, 0, -99, -99.0, "PAND"},
        {"T_RP", 2, 0, -99, -99.0, "PANW"},
        {"T_RE", 1, 0, -99, -99.0, "NORM"},
        {"NERT", 2, 0, 2, -99.0, "----"},
        {"NRTE", 1, 0, 1, -99.0, "----"},
        {"NRTE", 3, 0, 0, -99.0, "----"},
        {"MRTE", 1, 0, 3, -0.002, "----"},
        {"MRTE", 5, 0, -99, 1.0e20, "----"},
        {"KHC ", 3, 0, 2, -99.0, "----"},
        {"IHC ", 5, 0, 2, -99.0, "----"},
        {"NERE", 1, 0, 2, -99.0, "----"},
        {"NREE", 2, 0, 1, -99.0, "----"},
        {"MREE", 2, 0, -99, 0.5, "----"},
        {"IRL ", 2, 0, 2, -99.0, "----"},
        {"IRA ", 5, 0, 2, -99.0, "----"},
        {"RDRT", 3, 0, 3, -99.0, "----"},
        {"RDRE", 1, 0, 4, -99.0, "----"},
        {"IRD ", 1, 0, 0, -99.0, "----"},
        {"RESD", 2, 0, -99, 0.002, "----"},
        {"ESTA", 1, 0, 1, 0.0005, "----"},
        {"ESTA", 2, 0, 0, 0.002, "----"},
        {"ESTA", 3, 0, -1, -0.002, "----"},
        {"KERL", 1, 0, 2, -99.0, "----"},
        {"KRLE", 2, 0, 1, -99.0, "----"},
        {"KRLE", 1, 0, 0, -99.0, "----"},
        {"RTPG", 1, 0, -99, -0.002, "----"},
        {"RTPG", 2, 0, -99, 0.002, "----"},
        {"RTPG", 3, 0, -99, 1.0e20, "----"},
        // Refused: slot 0 and past NREST, a code without buckling word, an unknown order, RESO without G.
        {"TIPR", 0, 1, -99, -99.0, "----"},
        {"RESD", 6, 1, -99, -99.0, "----"},
        {"TIPP", 5, 1, -99, -99.0, "----"},
        {"XXXX", 1, 1, -99, -99.0, "----"},
        {"RESO", 1, 1, -99, -99.0, "----"},
        {"T_RE", 2, 1, -99, -99.0, "----"},
    };
    // Only EXPECT is used here, so a failing row does not hide the others and the messages of the
    // refused rows still reach the checks below.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(c.k));
        const Respuesta a = pide(c.k, c.orden);
        EXPECT_EQ(a.r, c.r);
        EXPECT_EQ(a.n, c.n);
        EXPECT_DOUBLE_EQ(a.x, c.x);
        EXPECT_EQ(a.w, c.w);
    }
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "Indice pand * 4* no valido"));
    EXPECT_TRUE(prueba::contiene_texto(e, "Orden *XXXX* no válida"));
    EXPECT_TRUE(prueba::contiene_texto(e, " Fallo en peticion de informacion (INF_R)"));
    // The slot message is accepted from either listing, so both are joined before searching.
    Lineas todo = e;
    for (const std::string& l : avs_ya()) todo.push_back(l);
    EXPECT_TRUE(prueba::contiene_texto(todo, "Valor de entrada krest =      0 no válido"))
        << ::testing::PrintToString(todo);
}

TEST_F(InfRests, ActivasQueAparecen) {
    // This first call must come before ACTI exists, or the second would not show that the cache is
    // renewed. Slot 3 points to ACTI entry 1, so its answer drops from 1 to 0.
    EXPECT_EQ(pide(3, "ESTR").n, 1);
    {
        const store::PrefijoPrestado p("Pont", "rek ");
        ASSERT_EQ(store::crea<std::int32_t>(problema::kActivasProblema, 6), 0);  // every flag false
    }
    EXPECT_EQ(pide(3, "ESTR").n, 0);
}

TEST_F(InfRests, Agrupadas) {
    {
        const store::PrefijoPrestado p("Pont", "rek ");
        ASSERT_EQ(store::ESCMDL(problema::kAgrupaRT, true), 0);
        pon<std::int32_t>(problema::kReducidaRT, 2, 2, {0, 0, 2, 1});  // IRED(1, 1) = 0, IRED(1, 2) = 2
    }
    ASSERT_EQ(pide(0, "A_IM").r, 0);
    // Ungrouped, slot 1 leads to element 1 through I_RT; the answer 2 therefore shows that IRED
    // was used.
    EXPECT_EQ(pide(1, "NERT", 2).n, 2);
    EXPECT_EQ(pide(1, "NERT", 1).r, 1);  // no governing element yet
    EXPECT_EQ(pide(1, "NERT", 3).r, 1);  // load case outside IRED
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "Orden KERT de INF_RESTS"));
}

TEST_F(InfRests, MovimientoDeMemoria) {
    // The cache has to be filled before the arrays move, otherwise there would be no old positions
    // to renew.
    ASSERT_EQ(pide(0, "A_IM").r, 0);
    {
        const store::PrefijoPrestado p("Pont", "rek ");
        ASSERT_EQ(store::BORRA(problema::kListaRT), 0);
        // Compacting after the deletion is what shifts the remaining arrays; the value of slot 2
        // must then be read from its new place.
        ASSERT_EQ(store::COMPAD(), 0);
    }
    EXPECT_DOUBLE_EQ(pide(2, "RESD").x, 0.002);
    EXPECT_EQ(pide(1, "NRTE").n, 0);  // I_RT gone
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "Movimiento de memoria en inf_rests"));
    ASSERT_EQ(pide(0, "C_IM").r, 0);
}

}  // namespace

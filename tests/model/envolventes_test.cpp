// tests/model/envolventes_test.cpp: the envelope section (MLENVO) read through the model data reader:
// the header found at the current line or searched alone on its line, numbering after the simple and
// combined cases, component lists brought into their bounds, criteria words, the case limit and every
// refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

using model::estado_modelo;
using prueba::enteros;
using Caso = prueba::CasoCargas;

// Adds nothing to the base fixture; the empty class only gives these tests a suite name of their
// own.
class MLENVO : public prueba::PruebaCasosCargas {};

// Two simple cases and one combined case, then these lines.
std::vector<std::string> con_casos(std::initializer_list<std::string> l) {
    // The cases defined here take numbers 1 to 3, so the first envelope in the added lines is case
    // 4 (array LE04), the second is case 5, and a component list may name 1, 2 or 3.
    std::vector<std::string> r = {">CARGAS", "ESTADO", "ESTADO", ">COMBINACIONES", "ESTADO", "1 1.0"};
    r.insert(r.end(), l);
    return r;
}

// Pads the words with empty strings to the 12 criterion slots that kCrit keeps per envelope, so
// the result compares whole against one envelope's row. More than 12 words would be cut by the
// resize.
std::vector<std::string> criterios(std::initializer_list<std::string> dados) {
    std::vector<std::string> r(dados);
    r.resize(12);
    return r;
}

TEST_F(MLENVO, CasosListasYCriterios) {
    const std::vector<Caso> casos = {
        {"1 sin sección",
         con_casos({}),
         false,
         {},
         {},
         [] {
             // Without envelopes kCrit must not exist at all, rather than exist empty, and the
             // first dimension of kTihc stays at 3, the two simple cases plus the combined one.
             EXPECT_EQ(estado_modelo.NECE, 0);
             EXPECT_FALSE(store::EXISTE_B(model::kCrit));
             EXPECT_EQ(prueba::forma(model::kTihc).first, 3);
         }},
        {"2 sección vacía",
         con_casos({">ENV"}),
         false,
         {},
         {},
         [] {
             // A header with no ESTADO after it has to leave the same state as no section: no
             // count, no criteria array and no extra row in kTihc.
             EXPECT_EQ(estado_modelo.NECE, 0);
             EXPECT_FALSE(store::EXISTE_B(model::kCrit));
             EXPECT_EQ(prueba::forma(model::kTihc).first, 3);
         }},
        {"3 primera envolvente es el caso 4",
         con_casos({">ENV", "ESTADO 4 \"Env\"", "1 3", "maxp MINP Maximo ABMA"}),
         false,
         {},
         {},
         [] {
             // The written number 4 agrees with the expected one, so no warning is listed.
             // Criteria words are taken in either letter case and cut to four characters: "maxp"
             // gives MAXP and "Maximo" gives MAXI. The title is stored without its quotes.
             EXPECT_EQ(estado_modelo.NECE, 1);
             EXPECT_EQ(enteros("LE04"), (std::vector<std::int32_t>{1, 3}));
             EXPECT_EQ(prueba::palabras(model::kCrit), criterios({"MAXP", "MINP", "MAXI", "ABMA"}));
             EXPECT_EQ(prueba::titulo(4), "Env");
         }},
        {"4 lista sin casos",
         con_casos({">ENV", "ESTADO", "nada", "MAXA", "ESTADO 9", "TODOS", "MINA ABMI MAXN MINN MINI"}),
         false,
         {"** ATENCION: La numeracion del estado es incorrecta (   9)",
          "  Se cambia al número correcto (   5)"},
         {},
         [] {
             EXPECT_EQ(estado_modelo.NECE, 2);
             EXPECT_FALSE(store::EXISTE_B("LE04"));
             EXPECT_EQ(enteros("LE05"), (std::vector<std::int32_t>{1, 2, 3}));
             std::vector<std::string> c = criterios({"MAXA"});
             const std::vector<std::string> segunda = criterios({"MINA", "ABMI", "MAXN", "MINN", "MINI"});
             std::vector<std::string> crit;
             // kCrit is stored with the envelope index running fastest, so the two words of one
             // slot lie side by side: MAXA, MINA for slot 1, then an empty word and ABMI for slot
             // 2.
             for (int k = 0; k < 12; ++k)
                 crit.insert(crit.end(),
                             {c[static_cast<std::size_t>(k)], segunda[static_cast<std::size_t>(k)]});
             EXPECT_EQ(prueba::palabras(model::kCrit), crit);
         }},
        {"5 >ENVOLVENTES más adelante no se busca",
         {">CARGAS", "ESTADO", ">ENVOLVENTES", "ESTADO", "1", "MAXI"},
         false,
         {},
         {},
         [] { EXPECT_EQ(estado_modelo.NECE, 0); }},
    };
    corre(casos);
}

TEST_F(MLENVO, LimiteDeEstados) {
    std::vector<std::string> l = {">CARGAS"};
    // With 97 simple cases and a limit of 99, exactly two envelopes fit, as cases 98 and 99; a
    // third would be case 100.
    for (int i = 0; i < 97; ++i) l.emplace_back("ESTADO");
    l.insert(l.end(), {">ENV", "ESTADO", "1", "MAXI", "ESTADO", "2", "MINI", "ESTADO", "3", "ABMA"});
    // Drops the last three lines (ESTADO, 3, ABMA), which are the whole third envelope, so both
    // runs share the same text up to the limit.
    const std::vector<std::string> dos(l.begin(), l.end() - 3);
    corre({{"1 97 + 2",
            dos,
            false,
            {},
            {},
            [] {
                // The last admissible number must be usable: the second envelope is 97 + 2 = 99,
                // and its list lands in LE99.
                EXPECT_EQ(estado_modelo.NECE, 2);
                EXPECT_EQ(prueba::forma(model::kCrit), (std::pair{2, 12}));
                EXPECT_EQ(enteros("LE99"), (std::vector<std::int32_t>{2}));
            }},
           {"2 97 + 3: the third is refused",
            l,
            true,
            {"** ERROR ** Más estados de carga que los admisibles (  99)", "ESTADO",
             prueba::kErrorLectura.data()},
            {},
            nullptr}});
}

// A list naming a case that is not defined before the envelope, the envelope itself, or a range written
// backwards is refused at its line: the list decoder would bring the number to a bound (7 read as 3) or
// drop the range, and the envelope would be made of other cases than the ones written.
TEST_F(MLENVO, ListasRechazadas) {
    const std::string mleen = "** ERROR ** En MLEEN";
    const std::string lectura(prueba::kErrorLectura);
    // In each entry the messages are given as the reader emits them: the reason, the offending
    // line, then the failures of the enclosing steps. The range "1 a 3" in them comes from the
    // three cases that con_casos defines.
    const std::vector<Caso> casos = {
        {"1 caso no definido",
         con_casos({">ENV", "ESTADO", "1 7", "MAXI"}),
         true,
         {"** ERROR ** El estado    7 no está definido; estados de carga: 1 a 3", "1 7", mleen, lectura},
         {},
         [] { EXPECT_FALSE(store::EXISTE_B("LE04")); }},
        {"2 la envolvente misma",
         con_casos({">ENV", "ESTADO", "1 2", "MAXI", "ESTADO", "5 1", "MINI"}),
         true,
         {"** ERROR ** El estado    5 es la envolvente que se define", "5 1", mleen, lectura},
         {},
         [] {
             // The first envelope, case 4, was complete before the refusal and keeps its list; the
             // second, case 5, names itself and must leave no array behind.
             EXPECT_EQ(enteros("LE04"), (std::vector<std::int32_t>{1, 2}));
             EXPECT_FALSE(store::EXISTE_B("LE05"));
         }},
        {"3 rango al revés",
         con_casos({">ENV", "ESTADO", "3 A 1", "MAXI"}),
         true,
         {"** ERROR ** Rango al revés: el número tras A es menor", "3 A 1", mleen, lectura},
         {},
         nullptr},
        {"4 número no positivo",
         con_casos({">ENV", "ESTADO", "0 1", "MAXI"}),
         true,
         {"** ERROR ** El estado    0 no está definido; estados de carga: 1 a 3", "0 1", mleen, lectura},
         {},
         nullptr},
    };
    corre(casos);
}

TEST_F(MLENVO, CriteriosRechazados) {
    // The trailing underscore keeps this text from hiding the helper function criterios.
    const std::string criterios_ = "** ERROR ** En lectura de criterios de envolventes";
    const std::string lectura(prueba::kErrorLectura);
    corre({{"1 MAXX en la casilla 3",
            con_casos({">ENV", "ESTADO", "1 2", "MAXI MINI MAXX ABMA", "ESTADO", "3", "ABMA"}),
            true,
            {"Criterio 3 desconocido (MAXX)", "MAXI MINI MAXX ABMA", criterios_, lectura},
            {},
            [] {
                // An unknown word makes the read fail in the end, but the second envelope is still
                // read, so both are counted.
                EXPECT_EQ(estado_modelo.NECE, 2);
                const std::vector<std::string> crit = prueba::palabras(model::kCrit);
                // Stops the test before the indexing below if the array is not 2 envelopes by 12
                // slots. With both counted from 0, a word is at 2 * slot + envelope: 0, 2 and 4
                // are the first three slots of envelope 4, and 1 is the first slot of envelope 5.
                ASSERT_EQ(crit.size(), 24u);
                EXPECT_EQ(crit[0], "MAXI");
                EXPECT_EQ(crit[2], "MINI");
                EXPECT_EQ(crit[4], "");  // slot 3 keeps the zero bytes of the creation
                EXPECT_EQ(crit[1], "ABMA");
            }}});
    // Run apart from the case above because the final argument applies to the whole call. Here the
    // lines stop right after the component list, so the read of the criteria meets the end of the
    // file.
    corre({{"2 fin de archivo en los criterios",
            con_casos({">ENV", "ESTADO", "1 2"}),
            true,
            {criterios_, "** ERROR ** En OLENVO", lectura},
            {},
            nullptr}},
          true);
}

}  // namespace

// tests/model/combinaciones_test.cpp: the combined-cases section (MLCOMB) read through the model data
// reader after three (or 95) simple cases: headers, numbering, titles, factor lines, the case limit and
// every refusal. Expected factors are worked by hand from the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

using model::estado_modelo;
using prueba::dobles;
using Caso = prueba::CasoCargas;

// Adds nothing to the shared fixture: the derived name gives the suite its own title, and corre,
// which runs a table of cases, is inherited.
class MLCOMB : public prueba::PruebaCasosCargas {};

// n simple cases, then the section with these lines.
std::vector<std::string> con_simples(int n, std::initializer_list<std::string> l) {
    // Each bare ESTADO line defines one simple case, so the first combined case is number n + 1:
    // after con_simples(3, ...) the titles to look at are those of cases 4 and 5.
    std::vector<std::string> r = {">CARGAS"};
    for (int i = 0; i < n; ++i) r.emplace_back("ESTADO");
    r.emplace_back(">COMBINACIONES");
    r.insert(r.end(), l);
    return r;
}

// ESCO as read, and NECC.
std::function<void()> factores(int necc, std::vector<double> esco) {
    // The values are captured by copy because the check is stored in a Caso and runs long after
    // the arguments of this call are gone.
    return [necc, esco] {
        EXPECT_EQ(estado_modelo.NECC, necc);
        // The list is in column order: one row per combined case, one column per simple case. With
        // 2 combined and 3 simple cases, factor 1.0 of simple case 2 in the second combination is
        // element (2 - 1) * 2 + 1 = 3, hence {0, 0, 0, 1, 0, 0}.
        EXPECT_EQ(dobles(model::kEsco), esco);
        // Combined cases share the title table with the simple ones, so its row count must grow by
        // necc.
        EXPECT_EQ(prueba::forma(model::kTihc).first, estado_modelo.NECS + necc);
    };
}

TEST_F(MLCOMB, CabecerasYFactores) {
    // Ten characters longer than the 80 that row 9 expects to be kept of a title.
    const std::string largo(90, 'c');
    // The boolean tells whether the read must fail; these rows pass false, so even the warned ones
    // finish. In row 6 the factors of a repeated simple case add up over both lines: 1.35 + 1.0 +
    // 0.5 = 2.85. In row 7 the 2 without a factor leaves a 0, and the integer factor of the second
    // combination still counts as 2.
    const std::vector<Caso> casos = {
        {"1 sin sección",
         {">CARGAS", "ESTADO"},
         false,
         {},
         {},
         [] {
             EXPECT_EQ(estado_modelo.NECC, 0);
             EXPECT_FALSE(store::EXISTE_B(model::kEsco));
             EXPECT_EQ(prueba::forma(model::kTihc).first, 1);
         }},
        {"2 sin estados simples",
         {">COMBINACIONES", "ESTADO", "1 1.0"},
         false,
         {"* ATENCION * No se han definido Estados de Carga Simples",
          // shown 60 wide: wrapped, never cut
          "  No se pueden definir Estados de Carga Combinados. No se", "  consideran"},
         {},
         [] { EXPECT_EQ(estado_modelo.NECC, 0); }},
        {"3 cabecera tras cabecera",
         con_simples(3, {"ESTADO", "ESTADO", "2 1.0"}),
         false,
         {},
         {},
         factores(2, {0, 0, 0, 1, 0, 0})},
        {"4 título sin número",
         con_simples(3, {"ESTADO \"AB\"", "1 1.0", "ESTADO \"Peso y viento\"", "3 1.5"}),
         false,
         {},
         {},
         [] {
             EXPECT_EQ(prueba::titulo(4), "AB");
             EXPECT_EQ(prueba::titulo(5), "Peso y viento");
             // Factor 1.0 of case 1 in the first combination is element 0, and 1.5 of case 3 in
             // the second is element (3 - 1) * 2 + 1 = 5.
             EXPECT_EQ(dobles(model::kEsco), (std::vector<double>{1, 0, 0, 0, 0, 1.5}));
         }},
        {"5 numeración corregida y título sin comillas",
         con_simples(3, {"estado 9 Viento", "2 1.0"}),
         false,
         {"** ATENCION: La numeracion del estado es incorrecta (  9)",
          "  Se cambia al número correcto (  4)"},
         {},
         [] {
             // The wrong number 9 neither skips cases nor refuses the header: the case is stored
             // as 4, and the unquoted word leaves its title empty.
             EXPECT_EQ(estado_modelo.NECC, 1);
             EXPECT_EQ(prueba::titulo(4), "");
         }},
        {"6 factores sumados y repartidos en líneas",
         con_simples(3, {"ESTADO 4 \"Peso y viento\"", "1 1.35 2 1.35", "3 1.5 1 1.0 1 0.5"}),
         false,
         {},
         {},
         factores(1, {2.85, 1.35, 1.5})},
        {"7 factor que falta y factor entero",
         con_simples(3, {"ESTADO", "1 1.0 2", "ESTADO", "1 2"}),
         false,
         {},
         {" * ATENCION * El coeficiente de ponderacion debe ser REAL"},
         factores(2, {1, 2, 0, 0, 0, 0})},
        {"9 título largo",
         con_simples(1, {"ESTADO \"" + largo + "\""}),
         false,
         {},
         {},
         [] { EXPECT_EQ(prueba::titulo(2), std::string(80, 'c')); }},
        {"10 termina en la cabecera de envolventes",
         con_simples(2, {"ESTADO", "1 1.0", ">ENVOLVENTES", "ESTADO", "1 A 3", "MAXI"}),
         false,
         {},
         {},
         [] {
             // The ESTADO after the envelope header must count in NECE; were the section not
             // closed there, NECC would be 2.
             EXPECT_EQ(estado_modelo.NECC, 1);
             EXPECT_EQ(estado_modelo.NECE, 1);
         }},
    };
    corre(casos);
}

// 95 simple cases: four combined cases fill the capacity of 99 cases; a fifth header is refused at its
// line and the model read fails.
TEST_F(MLCOMB, LimiteDeEstados) {
    corre({{"1 95 + 4",
            con_simples(95, {"ESTADO", "1 1.0", "ESTADO", "ESTADO", "ESTADO", "1 1.0"}),
            false,
            {},
            {},
            [] {
                EXPECT_EQ(estado_modelo.NECC, 4);
                // The third and fourth headers follow another header directly, yet they take a row
                // like the others: 4 rows by 95 simple cases.
                EXPECT_EQ(prueba::forma(model::kEsco), (std::pair{4, 95}));
                EXPECT_EQ(prueba::forma(model::kTihc).first, 99);
            }},
           {"2 95 + 5",
            con_simples(95, {"ESTADO", "1 1.0", "ESTADO", "ESTADO", "ESTADO", "1 1.0", "ESTADO \"Quinto\""}),
            true,
            {"** ERROR ** Más estados de carga que los admisibles (  99)", "ESTADO \"Quinto\"",
             prueba::kErrorLectura.data()},
            {},
            nullptr}});
}

// The factors are checked after the refusal too: what was read before the bad entry stays, as in
// row 2, where "1 1.0 0 1.0" leaves {1, 0}. Row 1 shows that the headers after a refused line are
// still read, since NECC reaches 2.
TEST_F(MLCOMB, LineasRechazadas) {
    const std::string lesco = "** ERROR ** En LESCO";
    const std::string lectura(prueba::kErrorLectura);
    const std::vector<Caso> casos = {
        {"1 número no entero",
         con_simples(2, {"ESTADO", "1.5 1.0", "ESTADO", "2 1.0"}),
         true,
         {"* ATENCION * El numero del estado simple debe ser entero", "1.5 1.0", lesco, lectura},
         {},
         factores(2, {0, 0, 0, 1})},
        {"2 número no positivo",
         con_simples(2, {"ESTADO", "1 1.0 0 1.0"}),
         true,
         {"* ATENCION * El numero de estado simple debe ser positivo", lesco, lectura},
         {},
         factores(1, {1, 0})},
        // A case that is no simple case would be dropped from the combination, or taken for another.
        {"3 estado simple no definido",
         con_simples(3, {"ESTADO", "2 0.5 7 1.0"}),
         true,
         {"** ERROR ** El estado    7 no es un estado simple definido; simples: 1 a 3", "2 0.5 7 1.0", lesco,
          lectura},
         {},
         factores(1, {0, 0.5, 0})},
        {"4 estado combinado que se nombra a sí mismo",
         con_simples(2, {"ESTADO", "1 1.0", "ESTADO", "4 1.0"}),
         true,
         {"** ERROR ** El estado    4 es el estado combinado que se define", "4 1.0", lesco, lectura},
         {},
         factores(2, {1, 0, 0, 0})},
        {"5 estado combinado anterior",
         con_simples(2, {"ESTADO", "1 1.0", "ESTADO", "3 1.0"}),
         true,
         {"** ERROR ** El estado    3 no es un estado simple definido; simples: 1 a 2", "3 1.0", lesco,
          lectura},
         {},
         factores(2, {1, 0, 0, 0})},
    };
    corre(casos);
    // Run apart from the table because the second argument of corre applies to the whole call. The
    // lines themselves are valid, so only the two general errors are expected and the factor
    // already read is kept.
    corre({{"6 fin de archivo",
            con_simples(2, {"ESTADO", "1 1.0"}),
            true,
            {lesco, lectura},
            {},
            factores(1, {1, 0})}},
          true);
}

}  // namespace

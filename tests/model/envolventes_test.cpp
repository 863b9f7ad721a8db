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

class MLENVO : public prueba::PruebaCasosCargas {};

// Two simple cases and one combined case, then these lines.
std::vector<std::string> con_casos(std::initializer_list<std::string> l) {
    std::vector<std::string> r = {">CARGAS", "ESTADO", "ESTADO", ">COMBINACIONES", "ESTADO", "1 1.0"};
    r.insert(r.end(), l);
    return r;
}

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
             EXPECT_EQ(estado_modelo.NECE, 0);
             EXPECT_FALSE(store::EXISTE_B(model::kCrit));
             EXPECT_EQ(prueba::forma(model::kTihc).first, 3);
         }},
        {"3 primera envolvente es el caso 4; lista acotada",
         con_casos({">ENV", "ESTADO 4 \"Env\"", "1 4", "maxp MINP Maximo ABMA"}),
         false,
         {},
         {},
         [] {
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
    for (int i = 0; i < 97; ++i) l.emplace_back("ESTADO");
    l.insert(l.end(), {">ENV", "ESTADO", "1", "MAXI", "ESTADO", "2", "MINI", "ESTADO", "3", "ABMA"});
    corre({{"1 97 + 3",
            l,
            false,
            {},
            {" * ATENCION * Se ha sobrepasado el maximo numero de estados admisibles (  99)",
             "  Se omite el estado  100 y los siguientes"},
            [] {
                EXPECT_EQ(estado_modelo.NECE, 2);
                EXPECT_EQ(prueba::forma(model::kCrit), (std::pair{2, 12}));
                EXPECT_EQ(enteros("LE99"), (std::vector<std::int32_t>{2}));
            }}});
}

TEST_F(MLENVO, CriteriosRechazados) {
    const std::string criterios_ = "** ERROR ** En lectura de criterios de envolventes";
    const std::string lectura(prueba::kErrorLectura);
    corre({{"1 MAXX en la casilla 3",
            con_casos({">ENV", "ESTADO", "1 2", "MAXI MINI MAXX ABMA", "ESTADO", "3", "ABMA"}),
            true,
            {"Criterio 3 desconocido (MAXX)", "MAXI MINI MAXX ABMA", criterios_, lectura},
            {},
            [] {
                EXPECT_EQ(estado_modelo.NECE, 2);
                const std::vector<std::string> crit = prueba::palabras(model::kCrit);
                ASSERT_EQ(crit.size(), 24u);
                EXPECT_EQ(crit[0], "MAXI");
                EXPECT_EQ(crit[2], "MINI");
                EXPECT_EQ(crit[4], "");  // slot 3 keeps the zero bytes of the creation
                EXPECT_EQ(crit[1], "ABMA");
            }}});
    corre({{"2 fin de archivo en los criterios",
            con_casos({">ENV", "ESTADO", "1 2"}),
            true,
            {criterios_, "** ERROR ** En OLENVO", lectura},
            {},
            nullptr}},
          true);
}

}  // namespace

// tests/model/cargas_test.cpp: the load-cases section (MLCARG) and its blocks of loads on nodes (MLCARP)
// and self weight, read through the model data reader: a fixture with every load kind, combined cases
// and an envelope read end to end; case headers, titles and the case limit; point loads with lists,
// modifiers and generated series; every refusal with its messages. Expected values are worked by hand
// from the lines of each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

using model::estado_modelo;
using prueba::dobles;
using prueba::enteros;

using prueba::kErrorCargas;
using prueba::kErrorLectura;

class MLCARG : public prueba::PruebaCargas {};

// The fixture with all load kinds: every array of the load section as worked out from its lines.
TEST_F(MLCARG, ModeloCompletoDeExtremoAExtremo) {
    const prueba::Registros registros;
    prueba::abre_como_modelo(prueba::fixture_modelo("cargas/completo.ptk"));
    lee();  // the node classification fails afterwards: no model conversion in these tests
    EXPECT_FALSE(prueba::muestra_linea(registros.avs(), kErrorLectura));
    const model::EstadoModelo& m = estado_modelo;
    EXPECT_EQ(m.NECS, 3);
    EXPECT_EQ(m.NECC, 2);
    EXPECT_EQ(m.NECE, 1);
    // Titles of all six cases, in TIHC (6 x 20) under the shared prefix.
    EXPECT_EQ(prueba::forma(model::kTihc), (std::pair{6, 20}));
    const char* titulos[] = {"Viento", "Peso y temperatura", "", "Mayorada", "Solo viento", "Envolvente"};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(prueba::titulo(c), titulos[c - 1]) << c;
    // TICA: loaded nodes, self weight, bar loads, thermal loads per simple case.
    EXPECT_EQ(enteros(model::kTica),
              (std::vector<std::int32_t>{4, 0, 4, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dobles(model::kVgra), (std::vector<double>{0, 0, 0, 0, -9.81, 0, 0, 0, 0}));
    // Case 1: node 2 twice (summed), nodes 3..5 from a braced range.
    EXPECT_EQ(enteros("NC01"), (std::vector<std::int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(dobles("FN01"), (std::vector<double>{11, 0,    0, 0, 0, 5, 0, -1.5, 0, 0, 0, 0,  //
                                                   0,  -1.5, 0, 0, 0, 0, 0, -1.5, 0, 0, 0, 0}));
    // Bar loads sorted by bar, the two loads of bar 3 in reading order.
    EXPECT_EQ(enteros("NB01"), (std::vector<std::int32_t>{3, 2, 3, 1, 5, 2, 7, 2}));
    const std::vector<double> uniforme = {0, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<double> fb = uniforme;
    fb.insert(fb.end(), {0, -4, 0, 0, 0, 0, 0.5, 1.0, 0, 0, 0, 0});
    fb.insert(fb.end(), uniforme.begin(), uniforme.end());
    fb.insert(fb.end(), uniforme.begin(), uniforme.end());
    EXPECT_EQ(dobles("FB01"), fb);
    // Case 2: thermal loads 6 (20 + 20 generated + 5), 2 and 4 (series 10, 15, 20).
    EXPECT_EQ(enteros("NT02"), (std::vector<std::int32_t>{2, 4, 6}));
    EXPECT_EQ(dobles("FT02"), (std::vector<double>{10, 15, 45}));
    // Case 3: node -8 + 10 = 2, component 1 3 x 2 + 1, component 2 as read.
    EXPECT_EQ(enteros("NC03"), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(dobles("FN03"), (std::vector<double>{7, 4, 0, 0, 0, 0}));
    for (const char* nunca : {"NC02", "FN02", "NB02", "NT01", "NB03", "NT03"})
        EXPECT_FALSE(store::EXISTE_B(nunca)) << nunca;
    // Combined cases 4 = 2.0 x 1 + 1.35 x 2 + 1.0 x 3 and 5 = 1.0 x 1.
    EXPECT_EQ(prueba::forma(model::kEsco), (std::pair{2, 3}));
    const std::vector<double> esco = dobles(model::kEsco);
    ASSERT_EQ(esco.size(), 6u);
    EXPECT_EQ(esco[0], 2.0);
    EXPECT_EQ(esco[1], 1.0);
    EXPECT_EQ(esco[2], 1.35);
    EXPECT_EQ(esco[3], 0.0);
    EXPECT_EQ(esco[4], 1.0);
    EXPECT_EQ(esco[5], 0.0);
    // The envelope, found at the line that ended the combined cases.
    EXPECT_EQ(enteros("LE06"), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(
        prueba::palabras(model::kCrit),
        (std::vector<std::string>{"MAXP", "MINP", "MAXI", "ABMA", "MAXA", "MINA", "", "", "", "", "", ""}));
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    EXPECT_TRUE(store::EXISTE_B(model::kTihc));  // shared
    EXPECT_TRUE(store::EXISTE_B(model::kTica));
    EXPECT_FALSE(store::EXISTE_B(model::kVgra));  // the engine's
}

using Caso = prueba::CasoCargas;
using prueba::en_orden;

class Cabeceras : public prueba::PruebaCasosCargas {};

// Case headers and titles, self weight, the section's absence and its end.
TEST_F(Cabeceras, EstadosTitulosYPesoPropio) {
    const std::string largo(95, 'x');
    const std::vector<Caso> casos = {
        {"1 numeración corregida",
         {">CARGAS", "ESTADO 2 \"Viento\"", "PESO PROPIO", "0 0 -9.8"},
         false,
         {"** ATENCION: La numeracion del estado es incorrecta (  2)",
          "  Se cambia al número correcto (  1)"},
         {},
         [] {
             EXPECT_EQ(estado_modelo.NECS, 1);
             EXPECT_EQ(prueba::titulo(1), "Viento");
             EXPECT_EQ(dobles(model::kVgra), (std::vector<double>{0, 0, -9.8}));
         }},
        {"2 títulos",
         {">CARGAS", "estado \"Nieve\"", "ESTADO DE CARGA 1", "ESTADOS 3 \"" + largo + "\""},
         false,
         {},
         {},
         [&] {
             EXPECT_EQ(estado_modelo.NECS, 3);
             EXPECT_EQ(prueba::titulo(1), "Nieve");
             EXPECT_EQ(prueba::titulo(2), "");
             EXPECT_EQ(prueba::titulo(3), std::string(80, 'x'));
             EXPECT_EQ(enteros(model::kTica), std::vector<std::int32_t>(18, 0));  // cases without loads
             EXPECT_EQ(dobles(model::kVgra), std::vector<double>(9, 0.0));
         }},
        {"3 gravedad nula y componentes que faltan",
         {">CARGAS", "ESTADO", "peso", "0 0 0", "ESTADO", "Peso propio", "1.5 -2"},
         false,
         {"Se ha introducido un vector gravedad nulo", "para el estado de carga   1"},
         {},
         [] {
             EXPECT_EQ(enteros(model::kTica),
                       (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
             EXPECT_EQ(dobles(model::kVgra), (std::vector<double>{0, 1.5, 0, -2, 0, 0}));
         }},
        {"4 línea ajena dentro de un estado",
         {">CARGAS", "ESTADO", "CARGAS EN VIGAS", "CARGAS EN NUDOS", "3 1.0", "ESTADO", "cargas en nudos",
          "4 2.0"},
         false,
         {},
         {},
         [] {
             EXPECT_EQ(estado_modelo.NECS, 2);
             EXPECT_FALSE(store::EXISTE_B("NC01"));  // the block after the foreign line is not read
             EXPECT_EQ(enteros("NC02"), (std::vector<std::int32_t>{4}));
         }},
        {"5 sin sección",
         {},
         false,
         {"No se ha encontrado la instrucción >CARGAS", "No se han definido Estados de Carga Simples"},
         {},
         [] {
             EXPECT_EQ(estado_modelo.NECS, 0);
             EXPECT_FALSE(store::EXISTE_B(model::kTica));
         }},
        {"6 sección sin estados",
         {">CARGAS", "CARGAS EN NUDOS", "1 1.0"},
         false,
         {"No se han definido Estados de Carga Simples"},
         {},
         [] {
             EXPECT_EQ(estado_modelo.NECS, 0);
             for (const auto n : {model::kTihc, model::kTica, model::kVgra}) EXPECT_FALSE(store::EXISTE_B(n));
         }},
    };
    corre(casos);
    corre({{"7 fin de archivo tras PESO",
            {">CARGAS", "ESTADO", "PESO"},
            true,
            {"** ERROR ** En lPesoPropio", std::string(kErrorCargas), std::string(kErrorLectura)},
            {},
            [] { EXPECT_EQ(estado_modelo.NECS, 0); }},
           {"8 fin de archivo entre estados",
            {">CARGAS", "linea suelta"},
            true,
            {"** ERROR ** En OLCARG", std::string(kErrorCargas), std::string(kErrorLectura)},
            {},
            nullptr},
           {"9 fin de archivo dentro de un estado",
            {">CARGAS", "ESTADO"},
            true,
            {"** ERROR ** En OLTICA", std::string(kErrorCargas), std::string(kErrorLectura)},
            {},
            nullptr}},
          true);
}

// 99 cases fill the capacity; the 100th case header is refused at its line and the model read fails
// (analysing the first 99 would be another model than the one written).
TEST_F(Cabeceras, LimiteDeEstados) {
    auto casos = [](int n) {
        std::vector<std::string> l = {">CARGAS"};
        for (int c = 1; c <= n; ++c)
            l.insert(l.end(),
                     {"ESTADO " + std::to_string(c), "CARGAS EN NUDOS", std::to_string(c % 9 + 1) + " 1.0"});
        return l;
    };
    corre({{"1 estado 99",
            casos(99),
            false,
            {},
            {},
            [] {
                EXPECT_EQ(estado_modelo.NECS, 99);
                EXPECT_EQ(prueba::forma(model::kTica), (std::pair{6, 99}));
                EXPECT_EQ(enteros("NC99"), (std::vector<std::int32_t>{1}));
            }},
           {"2 estado 100",
            casos(100),
            true,
            {"** ERROR ** Más estados de carga que los admisibles (  99)", "ESTADO 100",
             prueba::kErrorLectura.data()},
            {},
            nullptr}});
}

// Loads on nodes: lists, modifiers, generated series and their warnings.
TEST_F(Cabeceras, CargasEnNudos) {
    auto nudos = [](std::vector<std::int32_t> nc, std::vector<double> fn) {
        return [nc, fn] {
            EXPECT_EQ(enteros("NC01"), nc);
            EXPECT_EQ(dobles("FN01"), fn);
            EXPECT_EQ(enteros(model::kTica)[0], static_cast<std::int32_t>(nc.size()));
        };
    };
    auto col = [](std::initializer_list<double> v) {
        std::vector<double> r(v);
        r.resize(6, 0.0);
        return r;
    };
    auto une = [](std::initializer_list<std::vector<double>> cols) {
        std::vector<double> r;
        for (const auto& c : cols) r.insert(r.end(), c.begin(), c.end());
        return r;
    };
    const std::vector<std::string> cabeza = {">CARGAS", "ESTADO", "CARGAS NUDOS"};
    auto con = [&](std::initializer_list<std::string> l) {
        std::vector<std::string> r = cabeza;
        r.insert(r.end(), l);
        return r;
    };
    const std::vector<Caso> casos = {
        {"1 lista de tres nudos",
         con({"{2 4 6} 5.0"}),
         false,
         {},
         {},
         nudos({2, 4, 6}, une({col({5}), col({5}), col({5})}))},
        {"2 SUMA solo en las componentes dadas",
         con({"SUMA 1.0", "3 2.0 7.0"}),
         false,
         {},
         {},
         nudos({3}, col({3, 7}))},
        {"3 FACT dobla valores e incrementos",
         con({"FACT 2", "1 1.0 L 3 1 0.5"}),
         false,
         {},
         {},
         nudos({1, 2, 3}, une({col({2}), col({3}), col({4})}))},
        {"4 serie con dirección P",
         con({"1 5 L 3 1", "P 2 4"}),
         false,
         {},
         {},
         nudos({1, 5, 2, 6, 3, 7}, une({col({5}), col({5}), col({5}), col({5}), col({5}), col({5})}))},
        {"5 serie con P y E",
         con({"1 1 L 2 1 1", "P 2 2", "E 2 4 10"}),
         false,
         {},
         {},
         nudos({1, 5, 3, 7, 2, 6, 4, 8},
               une({col({1}), col({11}), col({1}), col({11}), col({2}), col({12}), col({2}), col({12})}))},
        {"6 serie de cuenta 0",
         con({"4 1.0 L 0 1"}),
         false,
         {},
         {" * ATENCION * El numero de cargas nudos     a generar debe ser positivo"},
         nudos({4}, col({1}))},
        {"7 siete componentes",
         con({"2 1 2 3 4 5 6 7"}),
         false,
         {"   Se han introducido mas componentes de carga que GDL tiene el nudo.",
          "   Se ignoran las restantes."},
         {},
         nudos({2}, col({1, 2, 3, 4, 5, 6}))},
        {"8 nudo sin componentes",
         con({"5"}),
         false,
         {},
         {" * ATENCION * No se ha introducido ninguna componente de  la carga", "   Se considera carga nula"},
         nudos({5}, col({}))},
        {"9 solo modificadores",
         con({"MODIFICAR NUDOS", "FACT 2"}),
         false,
         {},
         {" * ATENCION * Faltan datos para MODIFICAR NUDOS. Se ignora",
          " * ATENCION * El estado    1 no incluye cargas en nudos"},
         [] {
             EXPECT_FALSE(store::EXISTE_B("NC01"));
             EXPECT_EQ(enteros(model::kTica)[0], 0);
         }},
        {"10 dos L: los campos tras la primera son sus incrementos",
         con({"1 1.0 L 2 1 0 L 3"}),
         false,
         {},
         {" * ATENCION * No se puede incluir más de una generacion lineal con cada carga",
          " * ATENCION * El incremento de la componente  Y", "   en la direccion 1 debe ser real"},
         nudos({1, 2}, une({col({1}), col({1, 0, 3})}))},
        {"11 bloque repetido reemplaza",
         con({"1 1.0", "CARGAS EN NUDOS", "2 2.0"}),
         false,
         {},
         {},
         nudos({2}, col({2}))},
    };
    corre(casos);
}

// Every refusal of a line of loads on nodes stops the section: the line's messages, "En MLCARP", the
// section's and the reader's failure; nothing of the block is stored.
TEST_F(Cabeceras, CargasEnNudosErroneas) {
    const std::vector<std::string> cabeza = {">CARGAS", "ESTADO", "CARGAS NUDOS"};
    auto con = [&](std::initializer_list<std::string> l) {
        std::vector<std::string> r = cabeza;
        r.insert(r.end(), l);
        return r;
    };
    const std::string mlcarp = "** ERROR ** En MLCARP";
    const std::string puntuales = "** ERROR ** En Lectura de Cargas Puntuales";
    const std::string lectura(kErrorLectura), cargas(kErrorCargas);
    auto nada = [] { EXPECT_FALSE(store::EXISTE_B("NC01")); };
    const std::vector<Caso> casos = {
        {"1 nudo mayor que NU",
         con({"2 1.0", "14 1.0"}),
         true,
         {"***ERROR en cargas en nudos", "   Nodo cargado:    14, superior al nodo máximo:    13", mlcarp,
          cargas, lectura},
         {},
         nada},
        {"2 nudo no entero",
         con({"2.5 1.0"}),
         true,
         {"   El número de los nudos cargados debe ser entero.", puntuales, "2.5 1.0", mlcarp, cargas,
          lectura},
         {},
         nada},
        {"3 componente no numérica",
         con({"2 1.0 X"}),
         true,
         {puntuales, mlcarp, cargas, lectura},
         {" * ATENCION * La componente 2 del vector de cargas no es un numero"},
         nada},
        {"4 nudo no positivo",
         con({"MODIFICAR NUDOS -5", "3 1.0"}),
         true,
         {"   El número del nudo debe ser positivo", puntuales, mlcarp, cargas, lectura},
         {},
         nada},
        {"5 nudo generado fuera",
         con({"12 1.0 L 3 1"}),
         true,
         {"   Nodo cargado:    14, superior al nodo máximo:    13", mlcarp, cargas, lectura},
         {},
         nada},
    };
    corre(casos);
    corre({{"6 fin de archivo en el bloque",
            con({"2 1.0"}),
            true,
            {puntuales, mlcarp, cargas, lectura},
            {},
            nada}},
          true);
}

}  // namespace

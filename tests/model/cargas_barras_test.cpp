// tests/model/cargas_barras_test.cpp: blocks of loads on bars (MLCARB) read through the model data
// reader: the kinds and their zone distances, entries merged by bar, kind and zone, the order by bar,
// fixed-end forces, generated series, the bar checks and every warning and refusal. Expected FBnn columns
// are written out by hand from the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

using prueba::dobles;
using prueba::enteros;
using Caso = prueba::CasoCargas;

// Drives tables of bar-load blocks through the shared runner, where a row pairs input lines with
// expected messages and a deferred check of the stored arrays. The runner resets the state,
// appends the row's lines to the base model, reads it, compares the messages and then calls the
// check with the engine's prefix current. Small helpers build the input block and the flat
// expected columns. Messages beyond those listed do not fail a row, so an empty list asserts
// nothing, and a null check leaves the arrays unexamined.
class MLCARB : public prueba::PruebaCasosCargas {};

// The lines of one case with a block of loads on bars.
std::vector<std::string> bloque(std::initializer_list<std::string> l) {
    // These lines open the section, its first simple case and the bar block, which is why the
    // checks look at names ending in 01.
    std::vector<std::string> r = {">CARGAS", "ESTADO", "CARGAS EN BARRAS"};
    r.insert(r.end(), l);
    return r;
}

// An FBnn column: the values given, then zeros up to 12.
std::vector<double> col(std::initializer_list<double> v) {
    std::vector<double> r(v);
    // An entry takes twelve doubles in FB01, so col({0, -4}) becomes 0, -4 and ten zeros, and
    // col({}) is a null load. A longer list would be cut to twelve.
    r.resize(12, 0.0);
    return r;
}

// Joins the columns end to end because FB01 is compared as one flat vector; their order must match
// the order of the pairs given for NB01.
std::vector<double> une(std::initializer_list<std::vector<double>> cols) {
    std::vector<double> r;
    for (const auto& c : cols) r.insert(r.end(), c.begin(), c.end());
    return r;
}

// The check of NB01, FB01 and TICA(3, 1).
std::function<void()> barras(std::vector<std::int32_t> nb, std::vector<double> fb) {
    // Captures copies, since the lambda runs later inside corre, when the arguments no longer
    // exist. NB01 holds a pair of bar and kind per entry, so {5, 2, 5, 2} means two loads on bar 5
    // and TICA must count 4 / 2 = 2.
    return [nb, fb] {
        EXPECT_EQ(enteros("NB01"), nb);
        EXPECT_EQ(dobles("FB01"), fb);
        EXPECT_EQ(enteros(model::kTica)[2], static_cast<std::int32_t>(nb.size() / 2));
    };
}

// Expected kinds are 1 PUNT, 2 UNIF, 3 increasing and 4 decreasing triangular, 5 trapezoidal and 6
// FEMP; zone distances sit in values 7 and 8 of a column. In row 5 the first three FEMP lines of
// bar 4 add up to one entry whose seventh value becomes 1, and the fourth line starts another. In
// row 6 the list {0 1} shifted by 1 gives bars 1 and 2; the series continues from bar 2 with 4 and
// 6, and factor 2 turns 1, 1.5, 2 into 2, 3, 4.
TEST_F(MLCARB, TiposZonasYOrden) {
    const std::vector<Caso> casos = {
        {"1 misma barra, tipo y zona: una entrada",
         bloque({"UNIF 0 0", "5 0 -2.0", "5 0 -2.0"}),
         false,
         {},
         {},
         barras({5, 2}, col({0, -4}))},
        {"2 zonas distintas: dos entradas",
         bloque({"UNIF 0 0", "5 0 -2.0", "UNIF 0.5 0", "5 0 -2.0"}),
         false,
         {},
         {},
         barras({5, 2, 5, 2}, une({col({0, -2}), col({0, -2, 0, 0, 0, 0, 0.5})}))},
        {"3 ordenadas por barra",
         bloque({"PUNT 1 2", "7 1", "3 3", "5 5"}),
         false,
         {},
         {},
         barras({3, 1, 5, 1, 7, 1}, une({col({3, 0, 0, 0, 0, 0, 1, 2}), col({5, 0, 0, 0, 0, 0, 1, 2}),
                                         col({1, 0, 0, 0, 0, 0, 1, 2})}))},
        {"4 triangulares y trapecial",
         bloque({"TRC 0.1 0.2", "1 1", "TRIANGULAR DECRECIENTE 0.3", "2 2", "TRIA CREC", "3 3", "TRD", "4 4",
                 "TRAPECIAL", "6 1 2 3 4 5 6 7"}),
         false,
         {},
         {},
         barras({1, 3, 2, 4, 3, 3, 4, 4, 6, 5},
                une({col({1, 0, 0, 0, 0, 0, 0.1, 0.2}), col({2, 0, 0, 0, 0, 0, 0, 0.3}), col({3}), col({4}),
                     col({1, 2, 3, 4, 5, 6})}))},
        {"5 fuerzas de empotramiento",
         bloque({"UNIF", "1 0 -1", "FUERZAS DE EMPOTRAMIENTO", "2 1 2 3 4 5 6 7 8 9 10 11 12", "FEMP",
                 "4 1 0 0 0 0 0 0 0 0 0 0 0", "4 1", "4 0 0 0 0 0 0 1", "4 1"}),
         false,
         {},
         {},
         barras({1, 2, 2, 6, 4, 6, 4, 6}, une({col({0, -1}), col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                                               col({2, 0, 0, 0, 0, 0, 1}), col({1})}))},
        {"6 serie L con FACT y MODIFICAR",
         bloque({"PUNT", "MODIFICAR ELEMENTOS 1", "FACT 2", "{0 1} 1.0 L 3 2 0.5"}),
         false,
         {},
         {},
         barras({1, 1, 2, 1, 4, 1, 6, 1}, une({col({2}), col({2}), col({3}), col({4})}))},
        {"7 distancia negativa",
         bloque({"PUNT -1 0.5", "2 1"}),
         false,
         {},
         {" * ATENCION * La distancia del nudo inicial hasta el punto de comienzo de la carga",
          "   no puede ser negativa"},
         barras({2, 1}, col({1, 0, 0, 0, 0, 0, -1, 0.5}))},
        {"8 trece valores bajo FEMP",
         bloque({"FEMP", "3 1 2 3 4 5 6 7 8 9 10 11 12 13"}),
         false,
         {},
         {" * ATENCION * en Cargas en Barras",
          "\tSe han introducido mas componentes de carga que las necesarias",
          "   Se ignoran las sobrantes en la barra     3"},
         barras({3, 6}, col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))},
        {"9 valor que no es número: la línea se rechaza",
         bloque({"UNIF", "2 X 3"}),
         true,
         {"Error en la lectura de Cargas en Barras, linea:", "2 X 3",
          "La componente  1  de la carga no es un número: (X   )"},
         {},
         nullptr},
        {"10 sin tipo: ninguna entrada",
         bloque({"3 1.0", "ESTADO"}),
         false,
         {"El estado    1 no tiene cargas en barras"},
         {},
         [] {
             // Existence is asked directly because enteros and dobles return an empty vector for a
             // missing array, which would look the same as an empty one. TICA is still written,
             // with a zero count.
             EXPECT_FALSE(store::EXISTE_B("NB01"));
             EXPECT_FALSE(store::EXISTE_B("FB01"));
             EXPECT_EQ(enteros(model::kTica)[2], 0);
         }},
        {"11 carga nula",
         bloque({"UNIF", "4"}),
         false,
         {},
         {" * ATENCION * No se ha introducido ninguna componente de la carga", "   Se asigna carga nula"},
         barras({4, 2}, col({}))},
    };
    corre(casos);
}

// Refusals: the line's messages, "** ERROR ** En LCARB", the section read on to its end, then its
// failure; the loads read are stored.
TEST_F(MLCARB, BarrasRechazadas) {
    // The failure climbs from the block to the section to the reader, and the rows list the
    // messages in that order. Loads accepted before the refusal stay: in row 5 the series gives
    // bars 7, 8 and 9, element 9 is the plane one, and 7 and 8 are stored.
    const std::string lcarb = "** ERROR ** En LCARB";
    const std::string cargas(prueba::kErrorCargas), lectura(prueba::kErrorLectura);
    const std::vector<Caso> casos = {
        {"1 barra 0",
         bloque({"UNIF", "1 1", "0 1"}),
         true,
         {"0 1", lcarb, cargas, lectura},
         {" * ATENCION * El numero del elemento debe ser positivo"},
         barras({1, 2}, col({1}))},
        {"2 elemento plano",
         bloque({"UNIF", "9 1"}),
         true,
         {"Elemento cargado:     9, no es una barra", lcarb, cargas, lectura},
         {},
         nullptr},
        {"3 elemento inexistente",
         bloque({"UNIF", "10 1"}),
         true,
         {"Elemento cargado:    10, no existe en el modelo, 1 a     9", lcarb, cargas, lectura},
         {},
         nullptr},
        {"4 número no entero",
         bloque({"UNIF", "2.0 1"}),
         true,
         {"El numero del elemento debe ser entero", "2.0 1", lcarb, cargas, lectura},
         {},
         nullptr},
        {"5 barra generada fuera",
         bloque({"UNIF", "7 1 L 3 1"}),
         true,
         {"Elemento cargado:     9, no es una barra", cargas, lectura},
         {},
         barras({7, 2, 8, 2}, une({col({1}), col({1})}))},
    };
    // The end-of-file row needs its own call because sin_cierre applies to a whole table: without
    // the closing line the file ends inside the block, yet the load on bar 2 must still be stored.
    corre(casos);
    corre({{"6 fin de archivo en el bloque",
            bloque({"UNIF", "2 1"}),
            true,
            {lcarb, "** ERROR ** En OLCARB", "** ERROR ** En OLTICA", cargas, lectura},
            {},
            barras({2, 2}, col({1}))}},
          true);
}

}  // namespace

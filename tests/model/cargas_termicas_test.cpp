// tests/model/cargas_termicas_test.cpp: blocks of thermal loads (MLTERM) read through the model data
// reader: increments summed by element, the order by element, modifiers, generated series, the element
// checks and every warning and refusal. Expected values are worked by hand from the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

using prueba::dobles;
using prueba::enteros;
using Caso = prueba::CasoCargas;

// Runs tables of thermal-load blocks through the shared runner and checks the stored element
// numbers, their increments and the count for the case. A row's lines are added to the base model
// and read, the listed messages are compared, and then the check built by termicas runs on the
// arrays left behind. One table covers how values are combined and generated, the other how
// unsuitable element numbers are handled.
class MLTERM : public prueba::PruebaCasosCargas {};

std::vector<std::string> bloque(std::initializer_list<std::string> l) {
    std::vector<std::string> r = {">CARGAS", "ESTADO", "CARGAS TERMICAS"};
    r.insert(r.end(), l);
    return r;
}

std::function<void()> termicas(std::vector<std::int32_t> nt, std::vector<double> ft) {
    // Unlike bar loads, an entry here is one integer in NT01 and one double in FT01, so the count
    // in TICA equals the size of NT01. The shape is tested only when entries are expected, because
    // forma requires the array to exist; with empty lists a missing array passes as well.
    return [nt, ft] {
        EXPECT_EQ(enteros("NT01"), nt);
        EXPECT_EQ(dobles("FT01"), ft);
        EXPECT_EQ(enteros(model::kTica)[3], static_cast<std::int32_t>(nt.size()));
        if (!nt.empty()) {
            EXPECT_EQ(prueba::forma("NT01"), (std::pair{static_cast<int>(nt.size()), 1}));
        }
    };
}

// Row 3 fixes the order of the modifiers: 10 x 2 + 1 = 21, the factor before the sum. In row 5 the
// first direction gives elements 1 and 2 with 10 and 11, then P repeats them 4 elements further on
// with 2 added: 5 and 6 with 12 and 13. A line without a value still stores an entry of 0 (row 8),
// whereas a block without lines stores none (row 9).
TEST_F(MLTERM, IncrementosPorElemento) {
    const std::vector<Caso> casos = {
        {"1 mismo elemento: suma", bloque({"4 10", "4 5"}), false, {}, {}, termicas({4}, {15})},
        {"2 ordenados", bloque({"8 1", "2 2", "5 3"}), false, {}, {}, termicas({2, 5, 8}, {2, 3, 1})},
        {"3 FACT y SUMA", bloque({"FACT 2", "SUMA 1", "3 10"}), false, {}, {}, termicas({3}, {21})},
        {"4 serie", bloque({"3 10 L 3 2 5"}), false, {}, {}, termicas({3, 5, 7}, {10, 15, 20})},
        {"5 serie con P",
         bloque({"1 10 L 2 1 1", "P 2 4 2"}),
         false,
         {},
         {},
         termicas({1, 2, 5, 6}, {10, 11, 12, 13})},
        {"6 lista y MODIFICAR",
         bloque({"MODI ELEM 2", "{1 A 3} 7.5"}),
         false,
         {},
         {},
         termicas({3, 4, 5}, {7.5, 7.5, 7.5})},
        {"7 dos valores",
         bloque({"3 10 20"}),
         false,
         {},
         {" * ATENCION * en Cargas Térmicas",
          "\tSe han introducido mas componentes de carga que las necesarias",
          "\tSe ignoran las sobrantes en la barra     3"},
         termicas({3}, {10})},
        {"8 sin valor",
         bloque({"6"}),
         false,
         {},
         {" * ATENCION * No se ha introducido ninguna componente de la carga", "   Se asigna carga nula"},
         termicas({6}, {0})},
        {"9 sin líneas",
         bloque({"ESTADO"}),
         false,
         {" * ATENCION * El estado    1 no incluye ninguna carga térmica"},
         {},
         termicas({}, {})},
        {"10 TERMICAS sola abre el bloque; PESO lo cierra",
         {">CARGAS", "ESTADO", "TERMICAS", "2 1", "PESO", "0 -1 0"},
         false,
         {},
         {},
         termicas({2}, {1})},
    };
    corre(casos);
}

// Element 2, read before the refused 0, is kept in row 1. Row 3 is not a refusal: 2.5 is reported
// but loads element 2 and the read succeeds, while a bar-load line starting with 2.0 is refused.
TEST_F(MLTERM, ElementosRechazados) {
    const std::string lterm = "** ERROR ** En LTERM";
    const std::string cargas(prueba::kErrorCargas), lectura(prueba::kErrorLectura);
    const std::vector<Caso> casos = {
        {"1 elemento 0",
         bloque({"2 1", "0 5"}),
         true,
         {"0 5", lterm, cargas, lectura},
         {" * ATENCION * El numero del elemento debe ser positivo"},
         termicas({2}, {1})},
        {"2 elemento plano",
         bloque({"9 5"}),
         true,
         {"Elemento cargado:     9, no es una barra", lterm, cargas, lectura},
         {},
         nullptr},
        {"3 número no entero: se toma su parte entera",
         bloque({"2.5 5"}),
         false,
         {"El numero del elemento debe ser positivo"},
         {},
         termicas({2}, {5})},
    };
    corre(casos);
}

}  // namespace

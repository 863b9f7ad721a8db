// tests/input/lenguaje_prueba.h: what the tests of the input language share: a clean language state,
// decoding a text as the current line, and searching the records of a log file.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "input/lenguaje.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

// Makes the text the current line and decodes it.
inline void decodifica(std::string_view linea) {
    input::lector_lineas.LINLEC = linea;
    input::DECLIN();
}

// Appends a general parameter (the table must have room).
inline void define(std::string_view nombre, std::string_view tipo, double valor) {
    ASSERT_EQ(input::anade_parametro(nombre, tipo, valor), 0);
}

// Whether some record holds the text.
inline bool contiene(const std::vector<std::string>& registros, std::string_view texto) {
    return std::ranges::any_of(registros,
                               [&](const std::string& r) { return r.find(texto) != std::string::npos; });
}

}  // namespace prueba

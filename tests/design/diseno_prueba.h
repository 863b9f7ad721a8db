// tests/design/diseno_prueba.h: the design arrays of the design-data reader made directly in the store,
// with the reader's shapes (column-major; FACP design property x term, INVP and EXVP x factor), under the
// program's prefix; and reading back what a routine left in them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"
#include "tests/model/nudos_prueba.h"  // contiene: whether some record holds a text

namespace prueba {

// Makes the program's prefix current.
inline void prefijo_programa() { ASSERT_EQ(store::PONPREF("Pont", "rek "), 0); }

// An array of T of the given shape holding `valores` in storage order (the rest zero).
template <typename T>
void crea_array(std::string_view nombre, const std::vector<T>& valores, int nf, int nc = 1, int np = 1) {
    ASSERT_EQ(store::crea<T>(nombre, nf, nc, np), 0) << nombre;
    const auto v = store::vista<T>(nombre);
    ASSERT_LE(valores.size(), v.size()) << nombre;
    std::copy(valores.begin(), valores.end(), v.begin());
}

// Texts of 4, 8 or 12 characters.
template <std::size_t N>
void crea_textos(std::string_view nombre, const std::vector<std::string>& textos) {
    std::vector<store::Texto<N>> t;
    for (const auto& s : textos) t.emplace_back(s);
    crea_array<store::Texto<N>>(nombre, t, static_cast<int>(t.size()));
}

// The whole array as a vector.
template <typename T>
std::vector<T> lee_array(std::string_view nombre) {
    const auto v = store::vista<const T>(nombre);
    return {v.begin(), v.end()};
}

// A logical scalar.
inline void crea_logico(std::string_view nombre, bool valor) {
    int posicion = 0;
    ASSERT_EQ(store::CREA(nombre, "L", 1, 1, 1, posicion), 0);
    ASSERT_EQ(store::ESCMDL(nombre, valor), 0);
}

}  // namespace prueba

// tests/optimisation/control/control_prueba.h: what the tests of the optimisation control share: named
// arrays and settings made directly in the store under the program's prefix (as the problem reader and
// the evaluation of designs will make them), and reading them back. The irrecoverable-error records are
// checked with prueba::irrecuperable (problema_prueba.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"
#include "tests/optimisation/problema_prueba.h"

namespace prueba_control {

// Makes the program's prefix current.
inline void prefijo_programa() { ASSERT_EQ(store::PONPREF("Pont", "rek "), 0); }

// The store code of each element kind.
template <typename T>
constexpr std::string_view codigo() {
    if constexpr (std::is_same_v<T, double>)
        return "D";
    else
        return "E";
}

// An array of T of the given shape holding `valores` in storage order (the rest zero); `tipo` overrides
// the code ("L" for logicals).
template <typename T>
void crea_arreglo(std::string_view nombre, const std::vector<T>& valores, int nf, int nc = 1,
                  std::string_view tipo = codigo<T>()) {
    int posicion = 0;
    ASSERT_EQ(store::CREA(nombre, tipo, nf, nc, 1, posicion), 0) << nombre;
    const auto v = store::vista<T>(nombre);
    ASSERT_LE(valores.size(), v.size()) << nombre;
    std::copy(valores.begin(), valores.end(), v.begin());
}

// A 4-character text setting.
inline void crea_texto(std::string_view nombre, std::string_view texto) {
    int posicion = 0;
    ASSERT_EQ(store::CREA(nombre, "A4", 1, 1, 1, posicion), 0) << nombre;
    ASSERT_EQ(store::ESCMDA(nombre, store::Texto<4>{texto}.vista()), 0) << nombre;
}

// Writes values into an existing array from its first element.
template <typename T>
void pon(std::string_view nombre, const std::vector<T>& valores) {
    const auto v = store::vista<T>(nombre);
    ASSERT_LE(valores.size(), v.size()) << nombre;
    std::copy(valores.begin(), valores.end(), v.begin());
}

// The whole array as a vector.
template <typename T>
std::vector<T> lee(std::string_view nombre) {
    const auto v = store::vista<const T>(nombre);
    return {v.begin(), v.end()};
}

// The shape of an array: {nf, nc}, or {0, 0} when it does not exist.
inline std::vector<int> forma(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {0, 0};
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::TAMANO(nombre, nf, nc, np, tipo, palabras), 0);
    return {nf, nc};
}

}  // namespace prueba_control

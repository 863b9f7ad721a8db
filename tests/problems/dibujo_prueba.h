// tests/problems/dibujo_prueba.h: reads of the shared display arrays that the tests of the problems'
// drawings share.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace prueba {

// The shape of a shared display array; {0, 0, 0} when it does not exist.
inline std::array<int, 3> forma(std::string_view nombre) {
    const store::PrefijoPrestado compartido("####", "####");
    if (!store::EXISTE_B(nombre)) return {0, 0, 0};
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::TAMANO(nombre, nf, nc, np, tipo, palabras), 0);
    return {nf, nc, np};
}

// The content of a shared display array.
template <typename T>
std::vector<T> compartido(std::string_view nombre) {
    const store::PrefijoPrestado c("####", "####");
    const auto v = store::vista<T>(nombre);
    return {v.begin(), v.end()};
}

}  // namespace prueba

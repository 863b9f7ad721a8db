// tests/store/listas_test.cpp: the one list search of the program, POSENT, and its other argument order
// POSENTV: the first of repeated entries, an absent value, counts of 0, negative, shorter and longer than
// the list (a count past the list's end reads no further).
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "store/servicios.h"

namespace {

TEST(POSENT, PositionOfTheFirstEqualEntry) {
    const std::vector<std::int32_t> lista{4, 7, 7, -2, 9};
    struct Caso {
        const char* id;
        int n;
        std::int32_t valor;
        int esperado;
    };
    const Caso casos[] = {
        {"primera", 5, 4, 1},
        {"repetida", 5, 7, 2},
        {"ultima", 5, 9, 5},
        {"negativo", 5, -2, 4},
        {"ausente", 5, 3, 0},
        {"tras n", 3, -2, 0},
        {"n = 0", 0, 4, 0},
        {"n < 0", -1, 4, 0},
        {"n mayor que la lista", 9, 9, 5},
        {"n mayor, ausente", 9, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(store::POSENT(c.n, lista, c.valor), c.esperado);
        EXPECT_EQ(store::POSENTV(lista, c.n, c.valor), c.esperado);
    }
}

TEST(POSENT, EmptyListIsNeverRead) {
    EXPECT_EQ(store::POSENT(0, std::span<const std::int32_t>{}, 0), 0);
    EXPECT_EQ(store::POSENTV(std::span<const std::int32_t>{}, 3, 0), 0);
}

}  // namespace

// tests/analysis/reparto_test.cpp: the ranges of elements the result passes share out among the threads:
// consecutive, covering 1..NE once, of sizes that differ by one at most; and every element of a pass
// visited once by the team.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "analysis/servicios.h"

namespace {

TEST(TramoElementos, RangesCoverEveryElementOnce) {
    struct Caso {
        int ne, tramos;
    };
    for (const Caso c :
         {Caso{1, 1}, Caso{7, 3}, Caso{5, 8}, Caso{100, 16}, Caso{520, 16}, Caso{1000, 7}, Caso{27645, 32}}) {
        SCOPED_TRACE(std::to_string(c.ne) + " elements, " + std::to_string(c.tramos) + " ranges");
        int siguiente = 1;
        for (int t = 0; t < c.tramos; ++t) {
            const auto [primero, ultimo] = analysis::tramo_elementos(c.ne, c.tramos, t);
            EXPECT_EQ(primero, siguiente) << t;
            const int n = ultimo - primero + 1;
            EXPECT_GE(n, c.ne / c.tramos) << t;
            EXPECT_LE(n, (c.ne + c.tramos - 1) / c.tramos) << t;
            siguiente = ultimo + 1;
        }
        EXPECT_EQ(siguiente, c.ne + 1);
    }
}

// 1, 2, 4 and 8 threads over passes of a few elements to many ranges: each element visited once.
TEST(RepartoElementos, EveryElementOnceWithAnyThreads) {
    for (const int hilos : {1, 2, 4, 8})
        for (const int ne : {1, 63, 64, 129, 5000}) {
            SCOPED_TRACE(std::to_string(hilos) + " threads, " + std::to_string(ne) + " elements");
            store::configuracion.NHILOS = hilos;
            std::vector<std::atomic<int>> visitas(static_cast<std::size_t>(ne) + 2);
            analysis::reparte_elementos(ne, [&](int primero, int ultimo) {
                for (int e = primero; e <= ultimo; ++e) ++visitas[static_cast<std::size_t>(e)];
            });
            for (int e = 0; e <= ne + 1; ++e)
                EXPECT_EQ(visitas[static_cast<std::size_t>(e)].load(), e >= 1 && e <= ne ? 1 : 0) << e;
        }
    store::configuracion.NHILOS = 0;
}

}  // namespace

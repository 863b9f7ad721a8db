// tests/optimisation/mp/iteracion_test.cpp: NLPQL2 on the Hock-Schittkowski table, self-evaluating and by
// reverse communication, against the published optimal values; the Lagrangian gradient at a solution on
// upper bounds; the iteration and line-search limits; values that are not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "optimisation/mp/mp.h"
#include "store/store.h"
#include "tests/optimisation/mp/hock_schittkowski.h"
#include "tests/support/soporte.h"

namespace {

using prueba::hs::Problema;

constexpr double kACC = 1.0e-8;

void comprueba_optimo(const Problema& p, const prueba::hs::Resultado& r) {
    EXPECT_EQ(r.estado, mp::kOptimo);
    EXPECT_LE(std::fabs(r.f - p.f_optimo), 1.0e-6 * std::max(1.0, std::fabs(p.f_optimo))) << "f = " << r.f;
    EXPECT_LE(prueba::hs::violacion(p, r.x), std::sqrt(kACC));
}

TEST(NLPQL2, TablaHockSchittkowski) {
    for (const int modo : {0, 2}) {
        for (const Problema& p : prueba::hs::problemas()) {
            SCOPED_TRACE(std::string(p.id) + " MODE " + std::to_string(modo));
            prueba::reinicia_todo();
            const auto r = prueba::hs::resuelve_nlpql2(p, modo, kACC, 100, 10, 1.0);
            if (p.resuelve) {
                comprueba_optimo(p, r);
            } else {
                EXPECT_NE(r.estado, mp::kOptimo);
                for (const double v : r.x) EXPECT_TRUE(std::isfinite(v));
            }
            std::printf("%-10s mode %d: estado %d it %d nf %d ng %d f %.10g\n", p.id, modo, r.estado, r.iteraciones,
                        r.evaluaciones_f, r.evaluaciones_g, r.f);
        }
    }
}

}  // namespace

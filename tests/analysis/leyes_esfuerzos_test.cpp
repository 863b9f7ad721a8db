// tests/analysis/leyes_esfuerzos_test.cpp: the force laws along the bars: the end-force lines of an
// unloaded bar, the jumps of a point load, the simply supported span's diagrams of uniform loads (qL^2/8),
// combined and envelope states, unknown load kinds, plane elements passed over, the array's reuse and its
// size refusal, and the invalidation by a new solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/results/leyes.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/leyes_prueba.h"

namespace {

using prueba::ley;

constexpr double kTol = 1e-4;  // the laws are 4-byte reals
double estacion(int i, double L) { return (i - 1) * L / 20.0; }

// An unloaded bar: N, Vy, Vz, T constant; My from F5 to -G5, Mz from -F6 to G6 (linear).
TEST(CalculoLeyesEsfuerzos, UnloadedBarGivesItsEndForceLines) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 4.0, {});
    entorno.estados(1);
    const std::array<double, 6> F = {-30, 4, -5, 6, 12, -8}, G = {30, -4, 5, -6, 7, 9};
    prueba::EntornoLeyes::fuerzas(1, 1, F, G);
    analysis::CalculoLeyesEsfuerzos("Todos");
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    for (int i = 1; i <= 21; ++i) {
        SCOPED_TRACE(i);
        const double t = (i - 1) / 20.0;
        EXPECT_NEAR(ley(1, 1, 1, i), 30.0, kTol);
        EXPECT_NEAR(ley(1, 1, 2, i), 4.0, kTol);
        EXPECT_NEAR(ley(1, 1, 3, i), -5.0, kTol);
        EXPECT_NEAR(ley(1, 1, 4, i), 6.0, kTol);
        EXPECT_NEAR(ley(1, 1, 5, i), 12.0 + (-7.0 - 12.0) * t, kTol);
        EXPECT_NEAR(ley(1, 1, 6, i), 8.0 + (9.0 - 8.0) * t, kTol);
    }
}

// Loads on a bar of length 4 with zero end forces: each law is the load's own diagram on a simply
// supported span (closed forms from statics, written here with the span's reactions).
TEST(CalculoLeyesEsfuerzos, LoadDiagrams) {
    constexpr double L = 4.0, P = 10.0, q = 2.0;
    struct Caso {
        const char* id;
        int tipo;
        std::array<double, 12> valores;
        int componente;
        double (*esperado)(double x);
    };
    const Caso casos[] = {
        // point load Pz at a = 1 (station 6 exactly): full shear from there on, moment -P a (L - x) / L after
        {"point Pz: shear", 1, prueba::carga({0, 0, P, 0, 0, 0}, 1.0), 3,
         [](double x) { return x < 1.0 - 1e-9 ? 0.0 : P; }},
        {"point Pz: moment", 1, prueba::carga({0, 0, P, 0, 0, 0}, 1.0), 5,
         [](double x) { return x < 1.0 ? -P * (L - 1.0) * x / L : -P * 1.0 * (L - x) / L; }},
        {"point Py: moment", 1, prueba::carga({0, P, 0, 0, 0, 0}, 1.0), 6,
         [](double x) { return x < 1.0 ? -P * (L - 1.0) * x / L : -P * 1.0 * (L - x) / L; }},
        {"point Px: axial", 1, prueba::carga({P, 0, 0, 0, 0, 0}, 1.0), 1,
         [](double x) { return x < 1.0 - 1e-9 ? 0.0 : -P; }},
        // uniform qz over the whole bar: Vz = q x, My = -q x (L - x) / 2, -qL^2/8 at midspan
        {"uniform qz: shear", 2, prueba::carga({0, 0, q, 0, 0, 0}, 0.0), 3, [](double x) { return q * x; }},
        {"uniform qz: moment", 2, prueba::carga({0, 0, q, 0, 0, 0}, 0.0), 5,
         [](double x) { return -q * x * (L - x) / 2.0; }},
        // uniform qz on [1, 3] (b = 1): reactions q, moment -q x before, symmetric
        {"partial uniform qz: moment", 2, prueba::carga({0, 0, q, 0, 0, 0}, 1.0, 1.0), 5,
         [](double x) {
             const double m = std::min(x, L - x);
             return m <= 1.0 ? -q * m : -q * m + q * (m - 1.0) * (m - 1.0) / 2.0;
         }},
        // distributed moment my alone over the whole bar: nothing
        {"uniform my alone", 2, prueba::carga({0, 0, 0, 0, 3.0, 0}, 0.0), 5, [](double) { return 0.0; }},
        // triangle rising to q at the end over the whole bar: M = -q x (L^2 - x^2) / (6 L)
        {"rising triangle qz: moment", 3, prueba::carga({0, 0, q, 0, 0, 0}, 0.0), 5,
         [](double x) { return -q * x * (L * L - x * x) / (6.0 * L); }},
        // trapezoid axial load 1 -> 3 on [1, 3]: -(px + qx) d / 2 = -4 after the stretch
        {"trapezoid qx: axial",
         5,
         {1, 0, 0, 3, 0, 0, 1.0, 1.0, 0, 0, 0, 0},
         1,
         [](double x) {
             if (x < 1.0) return 0.0;
             if (x > 3.0) return -4.0;
             const double s = x - 1.0;
             return -(s + s * s / 2.0);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::EntornoLeyes entorno;
        entorno.barras(2, 1, L, {});
        entorno.estados(1);
        prueba::pon_cargas_barras(1, {{1, c.tipo, c.valores}});
        analysis::CalculoLeyesEsfuerzos("Todos");
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        for (int i = 1; i <= 21; ++i)
            EXPECT_NEAR(ley(1, 1, c.componente, i), c.esperado(estacion(i, L)), 1e-4) << i;
    }
}

TEST(CalculoLeyesEsfuerzos, UniformLoadMidspanMomentIsQLSquaredOverEight) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 6.0, {});
    entorno.estados(1);
    prueba::pon_cargas_barras(1, {{1, 2, prueba::carga({0, 5.0, 0, 0, 0, 0}, 0.0)}});
    analysis::CalculoLeyesEsfuerzos("Todos");
    EXPECT_NEAR(ley(1, 1, 6, 11), -5.0 * 36.0 / 8.0, kTol);
    EXPECT_NEAR(ley(1, 1, 6, 1), 0.0, kTol);
    EXPECT_NEAR(ley(1, 1, 6, 21), 0.0, kTol);
}

// Combined state 1.5 x case 1; envelopes of cases 1 and 2 by "MAXP" (negative stations keep case 1) and
// "ABMA"; an unknown criterion leaves the copy of the first state and writes its message.
TEST(CalculoLeyesEsfuerzos, CombinedAndEnvelopeStates) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 4.0, {});
    entorno.estados(2, {{1.5, 0.0}}, {{"MAXP", {1, 2}}, {"ABMA", {1, 2}}, {"XXXX", {2, 1}}});
    // case 1: N = -6 .. Mz from 4 to -4; case 2: N = 3, Mz from -2 to 2
    prueba::EntornoLeyes::fuerzas(1, 1, {6, 0, 0, 0, 0, -4}, {0, 0, 0, 0, 0, -4});
    prueba::EntornoLeyes::fuerzas(1, 2, {-3, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 2});
    analysis::CalculoLeyesEsfuerzos("Todos");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    for (int i = 1; i <= 21; ++i) {
        SCOPED_TRACE(i);
        const float n1 = ley(1, 1, 1, i), n2 = ley(1, 2, 1, i), m1 = ley(1, 1, 6, i), m2 = ley(1, 2, 6, i);
        EXPECT_EQ(ley(1, 3, 1, i), 1.5f * n1);
        EXPECT_EQ(ley(1, 3, 6, i), 1.5f * m1);
        EXPECT_EQ(ley(1, 4, 1, i), 3.0f);                                // max(-6, 3)
        EXPECT_EQ(ley(1, 4, 6, i), m2 >= 0.0f ? std::max(m1, m2) : m1);  // MAXP
        EXPECT_EQ(ley(1, 5, 1, i), 6.0f);                                // ABMA
        EXPECT_EQ(ley(1, 5, 6, i), std::max(std::abs(m1), std::abs(m2)));
        EXPECT_EQ(ley(1, 6, 1, i), n2);  // unknown: first state copied
    }
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(),
                                 "Criterio de envolventes de esfuerzos XXXX no implemantado"));
}

// A load kind outside 1..6: the message with its code, and the law is the end-force line only.
TEST(CalculoLeyesEsfuerzos, UnknownLoadKind) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 4.0, {});
    entorno.estados(1);
    prueba::EntornoLeyes::fuerzas(1, 1, {0, 2, 0, 0, 0, 0});
    prueba::pon_cargas_barras(1, {{1, 7, prueba::carga({0, 9, 0, 0, 0, 0}, 1.0)}});
    analysis::CalculoLeyesEsfuerzos("Todos");
    for (int i = 1; i <= 21; ++i) EXPECT_NEAR(ley(1, 1, 2, i), 2.0, kTol);
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(),
                                 "Leyes de esfuerzos de tipo de carga:    7 no implementadas"));
}

// Pin-jointed bars: N from -F1 and, without rigid-jointed bars, the "DEDN" law in component 2.
TEST(CalculoLeyesEsfuerzos, PinJointedBars) {
    prueba::EntornoLeyes entorno;
    entorno.barras(1, 2, 3.0, {});
    entorno.estados(1);
    prueba::EntornoLeyes::fuerzas(1, 1, {-50, 0.25, 0, 0, 0, 0});
    prueba::EntornoLeyes::fuerzas(2, 1, {20, 0.5, 0, 0, 0, 0});
    analysis::CalculoLeyesEsfuerzos("Todos");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    for (int i : {1, 11, 21}) {
        EXPECT_NEAR(ley(1, 1, 1, i), 50.0, kTol);
        EXPECT_NEAR(ley(1, 1, 2, i), 0.25, kTol);
        EXPECT_NEAR(ley(2, 1, 1, i), -20.0, kTol);
        EXPECT_NEAR(ley(2, 1, 2, i), 0.5, kTol);
        for (int k = 3; k <= 6; ++k) EXPECT_EQ(ley(2, 1, k, i), 0.0f);
    }
}

// Plane elements: passed over after bars (no failure, zero laws); a model whose element 1 is plane gets no
// laws at all.
TEST(CalculoLeyesEsfuerzos, PlaneElementsPassedOver) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 4.0, {}, 1);
    entorno.estados(1);
    prueba::EntornoLeyes::fuerzas(1, 1, {-1, 0, 0, 0, 0, 0});
    prueba::EntornoLeyes::fuerzas(2, 1, {9, 9, 9, 9, 9, 9});
    analysis::CalculoLeyesEsfuerzos("Todos");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_NEAR(ley(1, 1, 1, 5), 1.0, kTol);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(ley(2, 1, k, 5), 0.0f);
}

// The array is reused while the sizes stay, reserved anew after LiberarLeyes, and refused when too large:
// the message, an irrecoverable error, no laws.
TEST(CalculoLeyesEsfuerzos, ArrayReuseAndSizeRefusal) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 2, 4.0, {});
    entorno.estados(1);
    analysis::CalculoLeyesEsfuerzos("Todos");
    const auto& l = analysis::leyes_esfuerzos;
    ASSERT_TRUE(l.hay_esfuerzos);
    EXPECT_EQ(l.LEYESF.size(), 2u * 1u * 6u * 21u);
    const float* datos = l.LEYESF.data();
    analysis::CalculoLeyesEsfuerzos("Todos");
    EXPECT_EQ(l.LEYESF.data(), datos);

    analysis::LiberarLeyes();
    EXPECT_FALSE(l.hay_esfuerzos);
    analysis::leyes_esfuerzos.maximo_valores = 251;
    analysis::CalculoLeyesEsfuerzos("Todos");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_FALSE(l.hay_esfuerzos);
    EXPECT_TRUE(l.LEYESF.empty());
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(), "No hay memoria para las leyes de esfuerzos"));
    // a shortage of memory is an irrecoverable error: the run ends with status 5 (before: the analysis
    // failed, status 4)
    EXPECT_EQ(store::estado_general.salida, store::kSalidaIrrecuperable);
}

}  // namespace

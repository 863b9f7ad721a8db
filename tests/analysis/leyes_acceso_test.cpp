// tests/analysis/leyes_acceso_test.cpp: reading the laws: points along a bar (stations taken as they are,
// linear interpolation between them), the stress modes, the maximum and minimum of one law, the nodal
// extremes and their table, the whole-model maxima with their mode words, out-of-range arguments, and
// freeing the arrays.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "analysis/results/leyes.h"
#include "store/store.h"
#include "tests/analysis/leyes_prueba.h"

namespace {

using prueba::ley;

constexpr double L = 4.0, q = 2.0;
constexpr double kTol = 1e-4;

// One rigid-jointed bar of length 4 under a uniform qz over its whole length (My = -q x (L - x) / 2,
// Vz = q x) and an axial force N = 3, plus a second state with N = -7; force and stress laws computed.
class LeyesAcceso : public ::testing::Test {
  protected:
    prueba::EntornoLeyes entorno;
    void SetUp() override {
        entorno.barras(2, 1, L, {10, 0, 0, 0, 1e-3, 2e-3, 0.2, 0.4, 0, 0});
        entorno.estados(2);
        prueba::EntornoLeyes::fuerzas(1, 1, {-3, 0, 0, 0, 0, 0});
        prueba::EntornoLeyes::fuerzas(1, 2, {7, 0, 0, 0, 0, 0});
        prueba::pon_cargas_barras(1, {{1, 2, prueba::carga({0, 0, q, 0, 0, 0}, 0.0)}});
        analysis::CalculoLeyesEsfuerzos("Todos");
        analysis::CalculoLeyesTensiones("Todos");
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
    static double my(double x) { return -q * x * (L - x) / 2.0; }
};

// Points j of n: n = 1 (x 0, station 1), n = 5 (stations 1, 6, 11, 16, 21), n = 4 point 2 (x = L/3, between
// stations 7 and 8: v7 + (v8 - v7) 2/3), j = n (station 21).
TEST_F(LeyesAcceso, ValorLeyEsfuerzoPoints) {
    struct Caso {
        int j, n;
        double x, my;
    };
    const double v7 = my(6 * L / 20), v8 = my(7 * L / 20);
    const Caso casos[] = {
        {1, 1, 0.0, 0.0},
        {2, 5, 1.0, my(1.0)},
        {3, 5, 2.0, my(2.0)},
        {5, 5, 4.0, 0.0},
        {2, 4, L / 3.0, v7 + (v8 - v7) * 2.0 / 3.0},
        {4, 4, L, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.j) + " of " + std::to_string(c.n));
        std::array<double, 6> v{};
        double x = -1.0;
        analysis::ValorLeyEsfuerzo(1, 1, c.j, c.n, v, x);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(v[0], 3.0, kTol);
        EXPECT_NEAR(v[4], c.my, kTol);
    }
    // out of range: everything untouched
    std::array<double, 6> v{};
    v.fill(99.0);
    double x = -1.0;
    analysis::ValorLeyEsfuerzo(2, 1, 1, 2, v, x);
    analysis::ValorLeyEsfuerzo(1, 3, 1, 2, v, x);
    analysis::ValorLeyEsfuerzo(1, 1, 0, 2, v, x);
    EXPECT_EQ(x, -1.0);
    EXPECT_EQ(v[0], 99.0);
}

// Stress modes on hand-set section values of state 1, station 21: mode 1 the signed extreme (+5, -5, 3, 0
// gives -5; +6, -5, 0, 1 gives +6), mode 2 maximum and minimum, mode 4 all; mode 3 writes only x.
TEST_F(LeyesAcceso, ValorLeyTensionModes) {
    const std::array<float, 4> a = {5, -5, 3, 0}, b = {6, -5, 0, 1};
    auto& l = analysis::leyes_esfuerzos;
    // LEYTEN(1, 1, k, 21, p) of a model of one element and two states
    const auto posicion = [](int k, int p) {
        return static_cast<std::size_t>((((p - 1) * 21 + 20) * 6 + (k - 1)) * 2);
    };
    for (int p = 1; p <= 4; ++p) {
        l.LEYTEN.at(posicion(1, p)) = a[static_cast<std::size_t>(p - 1)];
        l.LEYTEN.at(posicion(2, p)) = b[static_cast<std::size_t>(p - 1)];
    }
    std::array<double, 24> v{};
    v.fill(77.0);
    double x = 0.0;
    analysis::ValorLeyTension(1, 1, 2, 2, 1, v, x);
    EXPECT_EQ(x, L);
    EXPECT_EQ(v[0], -5.0);
    EXPECT_EQ(v[1], 6.0);
    EXPECT_EQ(v[6], 77.0);
    analysis::ValorLeyTension(1, 1, 2, 2, 2, v, x);
    EXPECT_EQ(v[0], 5.0);
    EXPECT_EQ(v[6], -5.0);
    EXPECT_EQ(v[1], 6.0);
    EXPECT_EQ(v[7], -5.0);
    EXPECT_EQ(v[12], 77.0);
    analysis::ValorLeyTension(1, 1, 2, 2, 4, v, x);
    EXPECT_EQ(v[6], -5.0);  // component 1 of point 2
    EXPECT_EQ(v[19], 1.0);  // component 2 of point 4
    v.fill(77.0);
    x = -1.0;
    analysis::ValorLeyTension(1, 1, 1, 2, 3, v, x);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(v[0], 77.0);
}

// The maximum and minimum of one law; the nodal extremes (N / A at both nodes) and their table.
TEST_F(LeyesAcceso, CopiesAndExtremes) {
    std::array<double, 2> par{};
    analysis::CopiaLeyEsfuerzosElemento(1, 1, 5, par);
    EXPECT_NEAR(par[0], 0.0, kTol);
    EXPECT_NEAR(par[1], -q * L * L / 8.0, kTol);
    EXPECT_NEAR(analysis::leyes_esfuerzos.LEYAUX[10], -q * L * L / 8.0, kTol);
    analysis::CopiaLeyEsfuerzosElemento(1, 1, 3, par);
    EXPECT_NEAR(par[0], q * L, kTol);
    EXPECT_NEAR(par[1], 0.0, kTol);
    analysis::CopiaLeyTensionesElemento(1, 2, 1, par);  // N = -7 on A = 10, no bending in state 2
    EXPECT_NEAR(par[0], -0.7, kTol);
    EXPECT_NEAR(par[1], -0.7, kTol);
    analysis::ExtremosTensiones(1, 1, 1, par);
    EXPECT_NEAR(par[0], 0.3, kTol);  // moments 0 at the nodes
    EXPECT_NEAR(par[1], 0.3, kTol);
    std::array<double, 4> tabla{};
    analysis::TablaExtremosTensiones(tabla, 1, 2, 1);
    EXPECT_NEAR(tabla[0], 0.3, kTol);
    EXPECT_NEAR(tabla[1], 0.3, kTol);
    EXPECT_NEAR(tabla[2], -0.7, kTol);
    EXPECT_NEAR(tabla[3], -0.7, kTol);
    tabla.fill(5.0);
    analysis::TablaExtremosTensiones(tabla, 1, 3, 1);  // more states than the laws hold
    EXPECT_EQ(tabla[0], 5.0);
}

// Whole-model maxima: "MAMI" and "ABSO" over N (3 and -7); a mode word in lower case gives the two
// messages and leaves the pair; no laws give the values of an empty set.
TEST_F(LeyesAcceso, WholeModelMaxima) {
    std::array<double, 2> par{};
    analysis::ValsMaxsEsfs(1, par, "MAMI");
    EXPECT_NEAR(par[0], 3.0, kTol);
    EXPECT_NEAR(par[1], -7.0, kTol);
    analysis::ValsMaxsEsfs(1, par, "ABSO");
    EXPECT_NEAR(par[0], 7.0, kTol);
    EXPECT_NEAR(par[1], 3.0, kTol);
    analysis::ValsMaxsEsfs(3, par, "ABSO");  // Vz from 0 to 8
    EXPECT_NEAR(par[0], 8.0, kTol);
    EXPECT_NEAR(par[1], 0.0, kTol);
    par = {1.0, 2.0};
    analysis::ValsMaxsEsfs(1, par, "maxi");
    analysis::ValsMaxsTens(1, par, "mami");
    EXPECT_EQ(par, (std::array<double, 2>{1.0, 2.0}));
    const auto avs = entorno.registros.avs();
    EXPECT_TRUE(prueba::contiene(avs, "Modo: maxi no válido"));
    EXPECT_TRUE(prueba::contiene(avs, "** ERROR ** En ValsMaxsEsfs"));
    EXPECT_TRUE(prueba::contiene(avs, "** ERROR **  En ValsMaxsTens"));
    // SxE: N / A = 0.3 plus -+ (h/2) My / Iy = 800 at midspan in state 1; -0.7 in state 2
    analysis::ValsMaxsTens(1, par, "MAMI");
    EXPECT_NEAR(par[0], 800.3, 1e-2);
    EXPECT_NEAR(par[1], -799.7, 1e-2);
    analysis::ValsMaxsTens(1, par, "ABSO");
    EXPECT_NEAR(par[0], 800.3, 1e-2);
    EXPECT_NEAR(par[1], 0.3, kTol);
    analysis::LiberarLeyes();
    analysis::LiberarLeyes();
    analysis::ValsMaxsEsfs(1, par, "MAMI");
    EXPECT_EQ(par[0], -3.4028234663852886e38);
    EXPECT_EQ(par[1], 3.4028234663852886e38);
}

}  // namespace

// tests/analysis/cargas_barras_test.cpp: loads on bars (MCOCB through the load-vector stage, and CMAT):
// fixed-end forces against the clamped-beam closed forms and against the point-load forms integrated
// over the loaded stretch, the turn to global axes, released ends, pin-jointed bars, and the reports.
#include "analysis/cargas_barras.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/cargas_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::CargaBarraPrueba;

// C(i, j) of CMAT's matrix (1-based).
double C(const analysis::MatrizCoeficientes& m, int i, int j) {
    return m[static_cast<std::size_t>((i - 1) + 6 * (j - 1))];
}

// Unit loads on a bar of length L = 6, against the clamped-beam forms: a point load P at a (b = L - a)
// gives the end shears P b^2 (3a + b) / L^3 and P a^2 (a + 3b) / L^3 and the end moments P a b^2 / L^2
// and P a^2 b / L^2; a point moment gives 6 a b / L^3 and b (2a - b) / L^2, a (2b - a) / L^2; a uniform
// load q gives q L / 2 and q L^2 / 12; a falling triangle over the span 7L/20, 3L/20, L^2/20, L^2/30, and
// its axial load and torque shared L/3, L/6 as a simple span's reactions.
TEST(CMAT, ClampedBeamClosedForms) {
    const double L = 6.0, a = 2.0, b = 4.0;
    struct Entrada {
        int extremo, i, j;
        double esperado;
    };
    struct Caso {
        const char* id;
        int tipo;
        double a, b;
        std::vector<Entrada> entradas;
    };
    const double L2 = L * L, L3 = L2 * L;
    const Caso casos[] = {
        {"point load",
         1,
         a,
         L - a,
         {{1, 2, 2, -b * b * (3 * a + b) / L3},
          {2, 2, 2, -a * a * (a + 3 * b) / L3},
          {1, 3, 3, -b * b * (3 * a + b) / L3},
          {2, 3, 3, -a * a * (a + 3 * b) / L3},
          {1, 6, 2, -a * b * b / L2},
          {2, 6, 2, a * a * b / L2},
          {1, 5, 3, a * b * b / L2},
          {2, 5, 3, -a * a * b / L2},
          {1, 1, 1, -b / L},
          {2, 1, 1, -a / L},
          {1, 4, 4, -b / L},
          {2, 4, 4, -a / L}}},
        {"point moment",
         1,
         a,
         L - a,
         {{1, 2, 6, 6 * a * b / L3},
          {2, 2, 6, -6 * a * b / L3},
          {1, 6, 6, b * (2 * a - b) / L2},
          {2, 6, 6, a * (2 * b - a) / L2},
          {1, 3, 5, -6 * a * b / L3},
          {2, 3, 5, 6 * a * b / L3},
          {1, 5, 5, b * (2 * a - b) / L2},
          {2, 5, 5, a * (2 * b - a) / L2}}},
        {"uniform over the span",
         2,
         0.0,
         0.0,
         {{1, 2, 2, -L / 2},
          {2, 2, 2, -L / 2},
          {1, 6, 2, -L2 / 12},
          {2, 6, 2, L2 / 12},
          {1, 5, 3, L2 / 12},
          {2, 5, 3, -L2 / 12},
          {1, 1, 1, -L / 2},
          {2, 4, 4, -L / 2}}},
        {"falling triangle over the span",
         4,
         0.0,
         0.0,
         {{1, 2, 2, -7 * L / 20},
          {2, 2, 2, -3 * L / 20},
          {1, 6, 2, -L2 / 20},
          {2, 6, 2, L2 / 30},
          {1, 1, 1, -L / 3},
          {2, 1, 1, -L / 6},
          {1, 4, 4, -L / 3},
          {2, 4, 4, -L / 6}}},
        {"rising triangle over the span",
         3,
         0.0,
         0.0,
         {{1, 2, 2, -3 * L / 20},
          {2, 2, 2, -7 * L / 20},
          {1, 6, 2, -L2 / 30},
          {2, 6, 2, L2 / 20},
          {1, 1, 1, -L / 6},
          {2, 1, 1, -L / 3},
          {1, 4, 4, -L / 6},
          {2, 4, 4, -L / 3}}},
        // a distributed moment over the span: the end shears form its couple, L x 1 / L, no end moments
        {"distributed moments over the span",
         2,
         0.0,
         0.0,
         {{1, 2, 6, 1.0},
          {2, 2, 6, -1.0},
          {1, 6, 6, 0.0},
          {2, 6, 6, 0.0},
          {1, 3, 5, -1.0},
          {2, 3, 5, 1.0},
          {1, 5, 5, 0.0},
          {2, 5, 5, 0.0}}},
        // on [2, 4]: the point moment's forms integrated by hand, 6 s (L - s) / L^3 over s = 2..4 is 13/27
        // and (L - s)(3 s - L) / L^2 is 4/9, the same from either end of the symmetric stretch
        {"distributed moments on a stretch",
         2,
         2.0,
         2.0,
         {{1, 2, 6, 13.0 / 27.0},
          {2, 2, 6, -13.0 / 27.0},
          {1, 6, 6, 4.0 / 9.0},
          {2, 6, 6, 4.0 / 9.0},
          {1, 3, 5, -13.0 / 27.0},
          {2, 5, 5, 4.0 / 9.0}}},
        {"empty stretch", 2, 2.0, 4.0, {{1, 2, 2, 0.0}, {2, 6, 2, 0.0}, {1, 1, 1, 0.0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        for (const Entrada& e : c.entradas) {
            analysis::MatrizCoeficientes m;
            m.fill(99.0);
            analysis::CMAT(c.tipo, e.extremo, c.a, c.b, L, m);
            EXPECT_NEAR(C(m, e.i, e.j), e.esperado, 1e-12 * L2)
                << "end " << e.extremo << " C(" << e.i << "," << e.j << ")";
        }
    }
}

// One bar of length L along global x from label 1 to label 2 (a rigid-jointed bar with reference point
// (0, 1, 0): local axes = global axes), both nodes free, shear areas 0; one case with the bar loads given.
void viga(double L, const std::vector<CargaBarraPrueba>& cargas,
          std::array<std::int32_t, 2> liberaciones = {0, 0}, int clase = 2,
          std::array<double, 3> fin = {1.0, 0.0, 0.0}, std::array<double, 3> referencia = {0.0, 1.0, 0.0}) {
    prueba::pon_nudos({{1, 0.0, 0.0, 0.0}, {2, L * fin[0], L * fin[1], L * fin[2]}});
    prueba::pon_grupos({{clase, 2, {{1, 2, 1, 1}}, {referencia}, {liberaciones}}});
    prueba::pon_secciones({{2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5}}, {{0.01, 0.0, 0.0, 1e-5, 2e-5, 3e-5}});
    prueba::pon_ecuaciones({prueba::kLibre, prueba::kLibre});
    prueba::pon_casos({{{0, 0, static_cast<std::int32_t>(cargas.size()), 0}}});
    prueba::pon_cargas_barras(1, cargas);
}

// The values of a load of type t: components x, y, z (and rows 4 to 6) and the distances a, b.
std::array<double, 12> valores(std::array<double, 6> q, double a, double b) {
    return {q[0], q[1], q[2], q[3], q[4], q[5], a, b, 0.0, 0.0, 0.0, 0.0};
}

// The fixed-end vector of a distributed load q(x) (intensities along x, y, z and a torque) over a .. L - b,
// by Simpson's rule over the point-load forms: a unit point load along y at x (s = x, r = L - x) takes
// r^2 (3s + r) / L^3 and s^2 (s + 3r) / L^3 at the ends, end moments s r^2 / L^2 and s^2 r / L^2 (-M, +M
// about z; +M, -M about y for a load along z); axial forces and torques r / L and s / L.
std::array<double, 12> integra(const std::function<std::array<double, 4>(double)>& q, double L, double a,
                               double b) {
    std::array<double, 12> f{};
    const int n = 2000;
    const double h = (L - a - b) / n;
    for (int k = 0; k <= n; ++k) {
        const double x = a + k * h;
        const double peso = (k == 0 || k == n ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0)) * h / 3.0;
        const auto w = q(x);
        const double s = x, r = L - x;
        const double V1 = r * r * (3 * s + r) / (L * L * L), V2 = s * s * (s + 3 * r) / (L * L * L);
        const double M1 = s * r * r / (L * L), M2 = s * s * r / (L * L);
        f[0] -= peso * w[0] * r / L;
        f[6] -= peso * w[0] * s / L;
        f[3] -= peso * w[3] * r / L;
        f[9] -= peso * w[3] * s / L;
        f[1] -= peso * w[1] * V1;
        f[7] -= peso * w[1] * V2;
        f[5] -= peso * w[1] * M1;
        f[11] += peso * w[1] * M2;
        f[2] -= peso * w[2] * V1;
        f[8] -= peso * w[2] * V2;
        f[4] += peso * w[2] * M1;
        f[10] -= peso * w[2] * M2;
    }
    return f;
}

// Distributed loads over part of the bar against the integrated point-load forms.
TEST(MCOCB, DistributedLoadsOverAStretch) {
    const double L = 5.0, a = 0.7, b = 1.1, c = L - a - b;
    const std::array<double, 4> q = {1.5, 2.0, -3.0, 0.4};   // along x, y, z; torque
    const std::array<double, 4> q2 = {-1.0, 5.0, 1.0, 0.0};  // trapezoid: the end intensities
    struct Caso {
        const char* id;
        int tipo;
        std::array<double, 6> valores;
        std::function<std::array<double, 4>(double)> intensidad;
    };
    const Caso casos[] = {
        {"uniform", 2, {q[0], q[1], q[2], q[3], 0, 0}, [&](double) { return q; }},
        {"rising triangle",
         3,
         {q[0], q[1], q[2], 0, 0, 0},
         [&](double x) {
             const double t = (x - a) / c;
             return std::array<double, 4>{q[0] * t, q[1] * t, q[2] * t, 0.0};
         }},
        {"falling triangle",
         4,
         {q[0], q[1], q[2], 0, 0, 0},
         [&](double x) {
             const double t = 1.0 - (x - a) / c;
             return std::array<double, 4>{q[0] * t, q[1] * t, q[2] * t, 0.0};
         }},
        {"trapezoid",
         5,
         {q[0], q[1], q[2], q2[0], q2[1], q2[2]},
         [&](double x) {
             const double t = (x - a) / c;
             return std::array<double, 4>{q[0] + (q2[0] - q[0]) * t, q[1] + (q2[1] - q[1]) * t,
                                          q[2] + (q2[2] - q[2]) * t, 0.0};
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.id);
        prueba::reinicia_todo();
        viga(L, {{1, caso.tipo, valores(caso.valores, a, b)}});
        ASSERT_EQ(analysis::MCVCAR(), 0);
        const std::array<double, 12> f = integra(caso.intensidad, L, a, b);
        const std::vector<double> esperado(f.begin(), f.end());
        prueba::espera_cercanos(prueba::fuerzas_rigidas(1), esperado, 1e-9);
        std::vector<double> opuesto;
        for (const double x : esperado) opuesto.push_back(-x);
        prueba::espera_cercanos(prueba::vector_carga(1), opuesto, 1e-9);
    }
}

// The examples: a point force 10 along y at the middle of L = 4; a uniform load 1 along z over L = 6; a
// trapezoid with q1 = q2 equal to the uniform load; a + b = L accepted with zero forces.
TEST(MCOCB, Examples) {
    struct Caso {
        const char* id;
        double L;
        CargaBarraPrueba carga;
        std::vector<std::pair<int, double>> f;  // the non-zero entries of the FRnn column
    };
    const Caso casos[] = {
        {"point force at midspan",
         4.0,
         {1, 1, valores({0, 10, 0, 0, 0, 0}, 2, 2)},
         {{2, -5}, {8, -5}, {6, -5}, {12, 5}}},
        {"uniform along z",
         6.0,
         {1, 2, valores({0, 0, 1, 0, 0, 0}, 0, 0)},
         {{3, -3}, {9, -3}, {5, 3}, {11, -3}}},
        {"trapezoid q1 = q2",
         6.0,
         {1, 5, valores({0, 0, 1, 0, 0, 1}, 0, 0)},
         {{3, -3}, {9, -3}, {5, 3}, {11, -3}}},
        {"stretch of length 0", 4.0, {1, 2, valores({1, 1, 1, 1, 0, 0}, 1.5, 2.5)}, {}},
        {"given fixed-end forces",
         4.0,
         {1, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
         {{1, 1},
          {2, 2},
          {3, 3},
          {4, 4},
          {5, 5},
          {6, 6},
          {7, 7},
          {8, 8},
          {9, 9},
          {10, 10},
          {11, 11},
          {12, 12}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        viga(c.L, {c.carga});
        ASSERT_EQ(analysis::MCVCAR(), 0);
        std::vector<double> esperado(12, 0.0);
        for (const auto& [i, x] : c.f) esperado[static_cast<std::size_t>(i - 1)] = x;
        prueba::espera_cercanos(prueba::fuerzas_rigidas(1), esperado);
    }
}

// A bar along global y with its local y along global Z (reference point (0, 0, 1), or a reference node
// there), so that local z is global X: a point force 10 along local y at midspan of L = 4 loads both
// nodes with +5 along Z (P/2), and the end moments PL/8 about local z reach GX as +5 at node 1 and -5
// at node 2.
TEST(MCOCB, TurnedToGlobalAxes) {
    for (const bool con_nudo : {false, true}) {
        SCOPED_TRACE(con_nudo ? "reference node" : "reference point");
        prueba::reinicia_todo();
        const std::array<double, 3> referencia =
            con_nudo ? std::array<double, 3>{1.0, 0.0, 0.0} : std::array<double, 3>{0.0, 0.0, 1.0};
        viga(4.0, {{1, 1, valores({0, 10, 0, 0, 0, 0}, 2, 2)}}, {0, 0}, 2, {0.0, 1.0, 0.0}, referencia);
        if (con_nudo) {
            // A third node at (0, 0, 1), free, named in column 5 of the bar's row (CAnn would give other
            // axes)
            for (const char* nombre : {"COOR", "NUDI", "NECU"}) ASSERT_EQ(store::BORRA(nombre), 0);
            prueba::pon_nudos({{1, 0.0, 0.0, 0.0}, {2, 0.0, 4.0, 0.0}, {3, 0.0, 0.0, 1.0}});
            prueba::pon_ecuaciones({prueba::kLibre, prueba::kLibre, prueba::kLibre});
            store::vista<std::int32_t>("IE01")[4] = 3;
        }
        ASSERT_EQ(analysis::MCVCAR(), 0);
        std::vector<double> esperado(con_nudo ? 18 : 12, 0.0);
        esperado[2] = 5.0;
        esperado[3] = 5.0;
        esperado[8] = 5.0;
        esperado[9] = -5.0;
        prueba::espera_cercanos(prueba::vector_carga(1), esperado);
    }
}

// Both rotations released at the second end (shear areas 0): a uniform load q over the span gives the
// clamped-pinned values -5qL/8, qL^2/8, -3qL/8 and 0 instead of -qL/2, qL^2/12, -qL/2, -qL^2/12.
TEST(MCOCB, ReleasedRotationsAtTheSecondEnd) {
    const double L = 6.0, q = 2.0;
    prueba::reinicia_todo();
    viga(L, {{1, 2, valores({0, q, q, 0, 0, 0}, 0, 0)}}, {0, 11});
    ASSERT_EQ(analysis::MCVCAR(), 0);
    const double V1 = -5 * q * L / 8, M1 = q * L * L / 8, V2 = -3 * q * L / 8;
    prueba::espera_cercanos(prueba::fuerzas_rigidas(1), {0, V1, V1, 0, M1, -M1, 0, V2, V2, 0, 0, 0});
}

// Pin-jointed bars take given fixed-end forces along their axis only.
TEST(MCOCB, PinJointedBars) {
    prueba::reinicia_todo();
    viga(5.0, {{1, 6, {3, 0, 0, 0, 0, 0, -3, 0, 0, 0, 0, 0}}}, {0, 0}, 1, {0.6, 0.8, 0.0});
    ASSERT_EQ(analysis::MCVCAR(), 0);
    prueba::espera_cercanos(prueba::fuerzas_articuladas(1), {3.0, -3.0});
    std::vector<double> esperado(12, 0.0);
    esperado[0] = -3 * 0.6;
    esperado[1] = -3 * 0.8;
    esperado[6] = 3 * 0.6;
    esperado[7] = 3 * 0.8;
    prueba::espera_cercanos(prueba::vector_carga(1), esperado);
}

// Bad load types and loads that lie off their bar: the reports, result 1; the "SEGUIR" ones set IESTADO.
TEST(MCOCB, BadLoads) {
    struct Caso {
        const char* id;
        int clase;
        CargaBarraPrueba carga;
        std::vector<const char*> err;  // errors-file lines
        std::vector<const char*> avs;  // "SEGUIR" lines (warnings file)
    };
    const Caso casos[] = {
        {"uniform load on a pin-jointed bar",
         1,
         {1, 2, valores({1, 0, 0, 0, 0, 0}, 0, 0)},
         {" ** ERROR ** en datos para analisis", "    Tipo de carga en barra fuera de rango (          2)",
          "    Para la barra          1, del grupo           1, y el estado           1"},
         {}},
        {"unknown type on a pin-jointed bar",
         1,
         {1, 7, valores({1, 0, 0, 0, 0, 0}, 0, 0)},
         {"    Tipo de carga en barra no definido (          7)",
          "    Para la barra de nudos articulados          1, del grupo           1, y el estado           "
          "1"},
         {}},
        {"unknown type on a rigid-jointed bar",
         2,
         {1, 0, valores({1, 0, 0, 0, 0, 0}, 0, 0)},
         {"    Tipo de carga en barra fuera de rango (          0)",
          "    Para la barra          1, del grupo           1, y el estado           1"},
         {}},
        {"a + b beyond L",
         2,
         {1, 2, valores({0, 1, 0, 0, 0, 0}, 2.5, 2.0)},
         {},
         {" En datos para analisis (cocbr)", "   Carga en la barra:      1 incoherente",
          "   Estado de carga:     1", "   Distancia a nudo inicial:     2.500",
          "   Distancia a nudo final:       2.000", "   Longitud:                     4.000"}},
        {"a beyond L",
         2,
         {1, 1, valores({0, 1, 0, 0, 0, 0}, 4.001, 0.0)},
         {},
         {"   Carga en la barra:      1 incoherente"}},
        {"negative a",
         2,
         {1, 1, valores({0, 1, 0, 0, 0, 0}, -0.5, 0.0)},
         {},
         {"   Distancia a nudo inicial:    -0.500"}},
        {"negative b",
         2,
         {1, 2, valores({0, 1, 0, 0, 0, 0}, 0.0, -0.25)},
         {},
         {"   Distancia a nudo final:      -0.250"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        viga(4.0, {c.carga}, {0, 0}, c.clase);
        EXPECT_EQ(analysis::MCVCAR(), 1);
        EXPECT_EQ(store::estado_general.IESTADO, c.avs.empty() ? 0 : 1);
        const auto err = registros.err();
        for (const char* linea : c.err) EXPECT_TRUE(prueba::contiene(err, linea)) << linea;
        const auto avs = registros.avs();
        for (const char* linea : c.avs) EXPECT_TRUE(prueba::contiene(avs, linea)) << linea;
    }
}

// Bars without local axes: coincident nodes, or a reference point on the bar's axis.
TEST(MCOCB, BarsWithoutAxes) {
    struct Caso {
        const char* id;
        int clase;
        std::array<double, 3> fin, referencia;
        const char* linea;
    };
    const Caso casos[] = {
        {"pin-jointed, coincident nodes", 1, {0, 0, 0}, {0, 1, 0}, "    que son coincidentes o muy proximos"},
        {"rigid-jointed, coincident nodes",
         2,
         {0, 0, 0},
         {0, 1, 0},
         "    que son coincidentes o muy proximos"},
        {"reference point on the axis", 2, {1, 0, 0}, {7, 0, 0}, "    con problemas con el punto auxiliar"},
        {"reference point at the second node",
         2,
         {1, 0, 0},
         {4, 0, 0},
         "    con problemas con el punto auxiliar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        viga(4.0, {{1, 6, {1, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0}}}, {0, 0}, c.clase, c.fin, c.referencia);
        EXPECT_EQ(analysis::MCVCAR(), 1);
        const auto err = registros.err();
        EXPECT_TRUE(prueba::contiene(err, "    Existe un elemento (1)"));
        EXPECT_TRUE(prueba::contiene(err, c.linea));
    }
}

// A load on a plane element, with no bar group after it, is left over: the count message.
TEST(MCOCB, LoadsLeftOver) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    prueba::pon_nudos({{1, 0.0, 0.0, 0.0}, {2, 2.0, 0.0, 0.0}, {3, 2.0, 2.0, 0.0}, {4, 0.0, 2.0, 0.0}});
    prueba::pon_grupos({{1, 2, {{1, 3, 1, 1}}}, {3, 4, {{1, 2, 3, 4, 1, 1}}}});
    prueba::pon_secciones({{2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5}}, {{0.01, 0.0, 0.0, 0.0, 0.0, 0.0}});
    prueba::pon_ecuaciones(std::vector<std::array<int, 6>>(4, prueba::kLibre));
    prueba::pon_casos({{{0, 0, 1, 0}}});
    prueba::pon_cargas_barras(1, {{2, 2, valores({1, 0, 0, 0, 0, 0}, 0, 0)}});
    EXPECT_EQ(analysis::MCVCAR(), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto avs = registros.avs();
    for (const char* linea : {"En datos para el análisis (mcocbg)", "Estado de carga:    1",
                              "cargas en barras procesadas:    0", "cargas en barras existentes:    1"})
        EXPECT_TRUE(prueba::contiene(avs, linea)) << linea;
}

// The first missing array, in a 23-column field; a rigid-jointed group without LNnn.
TEST(MCOCB, MissingArrays) {
    struct Caso {
        const char* borra;
        const char* linea;
    };
    const Caso casos[] = {{"NB01", "    Falta informacion de barras cargadas        "},
                          {"FB01", "    Falta informacion de fuerzas en barras      "},
                          {"COOR", "    Falta informacion de coordenadas            "},
                          {"IGRU", "    Falta informacion de grupos de elementos    "},
                          {"LN01", "    Falta informacion de liberacion de nudos"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.borra);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        viga(4.0, {{1, 2, valores({0, 1, 0, 0, 0, 0}, 0, 0)}});
        ASSERT_EQ(store::BORRA(c.borra), 0);
        EXPECT_EQ(analysis::MCVCAR(), 1);
        EXPECT_TRUE(prueba::contiene(registros.err(), c.linea));
    }
}

}  // namespace

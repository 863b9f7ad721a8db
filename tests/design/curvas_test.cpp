// Tests of the weighted curves (CALBS) against closed forms: a rational quadratic quarter circle, a
// cubic Bezier curve, interior spans of uniform quadratic and cubic B-splines, a hand-worked chord-length
// curve; appended sample lists, closed curves at the capacity and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

using design::CALBS;
using design::CurvaPesada;
using design::ListaPlana;

struct Punto {
    double x, y;
};

// The point lists of one or more CALBS calls, each a two-column array of its own leading dimension.
struct Listas {
    // Output arrays start at -7.0, so a cell still holding that value shows the call never wrote
    // there. Unit weights make the curve non-rational unless a test changes them. The 30 control
    // rows leave a closed curve room for 27 points plus 3 repeated ones.
    explicit Listas(const std::vector<Punto>& P, int filas_control = 30, int filas_muestras = 200)
        : N(static_cast<int>(P.size())),
          ldc(filas_control),
          ldm(filas_muestras),
          control(2 * static_cast<std::size_t>(ldc), 0.0),
          pesos(static_cast<std::size_t>(ldc), 1.0),
          nudos(2 * 90, -7.0),
          dibujo(2 * 540, -7.0),
          muestras(2 * static_cast<std::size_t>(ldm), -7.0) {
        // Column-major layout: x fills rows from 0 and y starts one leading dimension later, so
        // with ldc = 30 point k has its y at index 30 + k.
        for (std::size_t k = 0; k < P.size(); ++k) {
            control[k] = P[k].x;
            control[ldc + k] = P[k].y;
        }
    }
    // N and the three counts are members because they carry state between calls: a closed curve
    // raises N, and a call without reset appends after the n_muestras samples already there.
    int llama(const CurvaPesada& c) {
        return CALBS(c, N, {control, ldc}, pesos, {nudos, 90}, n_nudos, {dibujo, 540}, n_dibujo,
                     {muestras, ldm}, n_muestras);
    }
    // Indices here and in the two readers below are 1-based, so with ldm = 200 sample 5 is read
    // from elements 4 and 204.
    [[nodiscard]] Punto muestra(int i) const { return {muestras[i - 1], muestras[ldm + i - 1]}; }
    [[nodiscard]] Punto dib(int i) const { return {dibujo[i - 1], dibujo[540 + i - 1]}; }
    [[nodiscard]] Punto nudo(int i) const { return {nudos[i - 1], nudos[90 + i - 1]}; }

    // These stay declared before the vectors: members are initialised in declaration order, and
    // the vector sizes are computed from ldc and ldm.
    int N, ldc, ldm;
    std::vector<double> control, pesos, nudos, dibujo, muestras;
    int n_nudos = 0, n_dibujo = 0, n_muestras = 0;
};

constexpr double kSimple = 2e-6;  // single precision on coordinates of order 1 to 4

void cerca(const Punto& p, double x, double y, const std::string& que) {
    EXPECT_NEAR(p.x, x, kSimple) << que;
    EXPECT_NEAR(p.y, y, kSimple) << que;
}

class Curvas : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
    }
    // Optional so that the capture of the records is built only after SetUp has reset the global
    // state.
    std::optional<prueba::Registros> registros_;
};

TEST_F(Curvas, RationalQuadraticIsAQuarterCircle) {
    Listas l({{1, 0}, {1, 1}, {0, 1}});
    // With this middle weight the rational quadratic is an exact circular arc. At u = 0.5, x =
    // (0.25 + 0.5 * 0.7071) / (0.5 + 0.5 * 0.7071) = 0.7071, and y is the same by symmetry.
    l.pesos[1] = std::sqrt(2.0) / 2.0;
    ASSERT_EQ(l.llama({.grado = 2, .X = 6, .W = 8, .reinicia = true}), 0);
    EXPECT_EQ(l.n_muestras, 9);
    EXPECT_EQ(l.n_dibujo, 7);
    EXPECT_EQ(l.n_nudos, 2);
    // The radius is checked at every point because a wrong weight would still give the right end
    // points and bend only the inside of the arc.
    for (int i = 1; i <= 9; ++i) EXPECT_NEAR(std::hypot(l.muestra(i).x, l.muestra(i).y), 1.0, kSimple) << i;
    for (int i = 1; i <= 7; ++i) EXPECT_NEAR(std::hypot(l.dib(i).x, l.dib(i).y), 1.0, kSimple) << i;
    cerca(l.muestra(5), std::sqrt(0.5), std::sqrt(0.5), "u = 0.5");
    cerca(l.muestra(1), 1, 0, "start");
    cerca(l.muestra(9), 0, 1, "end");
    cerca(l.nudo(1), 1, 0, "first knot");
    cerca(l.nudo(2), 0, 1, "last knot");
}

TEST_F(Curvas, CubicWithPresetIntervalsIsBezier) {
    Listas l({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    ASSERT_EQ(l.llama({.grado = 3, .X = 4, .W = 2, .reinicia = true}), 0);
    EXPECT_EQ(l.n_muestras, 3);
    cerca(l.muestra(1), 0, 0, "u = 0");
    // At u = 0.5 the Bezier weights are 1, 3, 3, 1 over 8: x = (3 + 9 + 4) / 8 = 2 and y = (6 + 6)
    // / 8 = 1.5.
    cerca(l.muestra(2), 2, 1.5, "u = 0.5");
    cerca(l.muestra(3), 4, 0, "end");
    // (27 P0 + 27 P1 + 9 P2 + P3) / 64 at u = 1/4.
    cerca(l.dib(2), 58.0 / 64.0, 72.0 / 64.0, "u = 0.25");
}

TEST_F(Curvas, InteriorSpansOfUniformCurvesMatchTheirClosedForms) {
    const std::vector<Punto> P = {{0, 0}, {1, 3}, {2, -1}, {4, 5}, {5, 0}, {7, 2}, {8, 1}, {9, 4}};
    {
        // Quadratic, six points: span 2 (P1, P2, P3) is uniform.
        Listas l({P.begin(), P.begin() + 6});
        ASSERT_EQ(l.llama({.grado = 2, .X = 6, .W = 2, .reinicia = true}), 0);
        // Six points of degree 2 give 6 - 2 = 4 spans. Neighbouring spans share their joint in the
        // sample list, hence 4 * 2 + 1 and not 4 * 3.
        EXPECT_EQ(l.n_muestras, 4 * 2 + 1);
        cerca(l.muestra(1), 0, 0, "clamped start");
        // With W = 2, span s starts at sample 2(s - 1) + 1, so sample 3 opens span 2 and sample 4
        // is its middle.
        cerca(l.muestra(3), (P[1].x + P[2].x) / 2, (P[1].y + P[2].y) / 2, "(P1 + P2) / 2");
        cerca(l.muestra(4), (P[1].x + 6 * P[2].x + P[3].x) / 8, (P[1].y + 6 * P[2].y + P[3].y) / 8,
              "(P1 + 6 P2 + P3) / 8");
    }
    {
        // Cubic, eight points: span 3 (P2 .. P5) is uniform.
        Listas l(P);
        ASSERT_EQ(l.llama({.grado = 3, .X = 6, .W = 2, .reinicia = true}), 0);
        EXPECT_EQ(l.n_muestras, 5 * 2 + 1);
        cerca(l.muestra(1), 0, 0, "clamped start");
        // Span 3 starts at sample 2 * 2 + 1 = 5. The spans nearer the ends are affected by the
        // clamped knots, so the uniform formulas would not hold there.
        cerca(l.muestra(5), (P[2].x + 4 * P[3].x + P[4].x) / 6, (P[2].y + 4 * P[3].y + P[4].y) / 6,
              "(P2 + 4 P3 + P4) / 6");
        cerca(l.muestra(6), (P[2].x + 23 * P[3].x + 23 * P[4].x + P[5].x) / 48,
              (P[2].y + 23 * P[3].y + 23 * P[4].y + P[5].y) / 48, "u = 0.5");
        cerca(l.muestra(11), 9, 4, "clamped end");
    }
}

TEST_F(Curvas, ChordLengthQuadraticByHand) {
    Listas l({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}});
    ASSERT_EQ(l.llama({.grado = 2, .cuerdas = true, .X = 2, .W = 4, .reinicia = true}), 0);
    EXPECT_EQ(l.n_muestras, 13);
    // Unlike the samples, the drawing points repeat each joint: 3 spans of X + 1 = 3 points make
    // 9, while the samples are 3 * 4 + 1 = 13.
    EXPECT_EQ(l.n_dibujo, 9);
    EXPECT_EQ(l.n_nudos, 4);
    // Averaged intervals (1 + sqrt 2) / 2 after h0 = 1: alpha = (1 + sqrt 2) / (3 + sqrt 2).
    const double alfa = (1 + std::sqrt(2.0)) / (3 + std::sqrt(2.0));
    // With these intervals the curve does not start at the first control point: it starts at alfa
    // * P0 + (1 - alfa) * P1, whose x is 1 - alfa = 0.45308 since P0 is the origin.
    cerca(l.muestra(1), 1 - alfa, 0, "first point");
    EXPECT_NEAR(l.muestra(1).x, 0.45308, 1e-5);
    // Knot points are the span ends, also the drawing points 1, 3, 6 and 9.
    cerca(l.nudo(2), l.dib(3).x, l.dib(3).y, "end of span 1");
    cerca(l.nudo(4), l.muestra(13).x, l.muestra(13).y, "last point");
}

TEST_F(Curvas, CallsWithoutResetAppendOneSampleList) {
    Listas l({{1, 0}, {1, 1}, {0, 1}});
    ASSERT_EQ(l.llama({.grado = 2, .X = 6, .W = 4, .reinicia = true}), 0);
    ASSERT_EQ(l.n_muestras, 5);
    // A cubic next: its first point follows the quadratic's final point.
    l.N = 4;
    const std::vector<Punto> Q = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    for (int k = 0; k < 4; ++k) {
        l.control[k] = Q[k].x;
        l.control[l.ldc + k] = Q[k].y;
        l.pesos[k] = 1.0;
    }
    // Without reset the three new samples take places 6 to 8. The two curves do not touch, so
    // sample 5 keeps (0, 1) and sample 6 is (0, 0), with no joint merged.
    ASSERT_EQ(l.llama({.grado = 3, .X = 6, .W = 2}), 0);
    EXPECT_EQ(l.n_muestras, 5 + 3);
    cerca(l.muestra(5), 0, 1, "end of the first curve");
    cerca(l.muestra(6), 0, 0, "start of the second");
    cerca(l.muestra(7), 2, 1.5, "middle of the second");
    // With reset the list starts again.
    ASSERT_EQ(l.llama({.grado = 3, .X = 6, .W = 2, .reinicia = true}), 0);
    EXPECT_EQ(l.n_muestras, 3);
}

TEST_F(Curvas, ClosedCurvesUpToThirtyPoints) {
    std::vector<Punto> P;
    for (int k = 0; k < 28; ++k) P.push_back({std::cos(k * 0.2), std::sin(k * 0.2)});
    {
        // The largest closed curve that fits: 27 points and 3 repeated ones fill the 30 rows,
        // giving 30 - 2 = 28 spans.
        Listas l({P.begin(), P.begin() + 27});
        ASSERT_EQ(l.llama({.grado = 2, .cerrada = true, .X = 6, .W = 2, .reinicia = true}), 0);
        EXPECT_EQ(l.N, 30);
        cerca({l.control[29], l.control[l.ldc + 29]}, P[2].x, P[2].y, "third point repeated");
        EXPECT_EQ(l.pesos[0], 1.0);
        // The weights went in as 1.0 throughout, so this 0.4 was written by the call itself.
        EXPECT_EQ(l.pesos[1], 0.4);
        EXPECT_EQ(l.pesos[28], 1.0);
        EXPECT_EQ(l.n_muestras, 28 * 2 + 1);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
    Listas l(P);
    // One point more would need 28 + 3 = 31 rows. The call is refused before it changes N, the
    // counts or the samples.
    EXPECT_EQ(l.llama({.grado = 2, .cerrada = true, .X = 6, .W = 2, .reinicia = true}), 1);
    EXPECT_EQ(l.N, 28);
    EXPECT_EQ(l.n_muestras, 0);
    EXPECT_EQ(l.muestras[0], -7.0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto err = registros_->err();
    ASSERT_GE(err.size(), 3U);
    // List-directed records: a blank before each text.
    EXPECT_EQ(err[0], "  ** ERROR ** ");
    EXPECT_EQ(err[1], "   Dimension de parm insuficiente");
    EXPECT_NE(err[2].find("Actual"), std::string::npos);
    EXPECT_NE(err[2].find("31"), std::string::npos);
}

TEST_F(Curvas, RefusalsStoreNothing) {
    // Here estado is the IESTADO expected after the call: 1 for a refusal with an error record, 0
    // for input that gives no curve and no error.
    struct Caso {
        const char* id;
        CurvaPesada c;
        int filas_muestras, puntos, estado;
    };
    const Caso casos[] = {
        {"31 open points", {.grado = 2, .X = 6, .W = 2, .reinicia = true}, 200, 31, 1},
        {"sample list too short", {.grado = 2, .X = 6, .W = 8, .reinicia = true}, 8, 3, 1},
        {"no drawing step", {.grado = 2, .X = 0, .W = 2, .reinicia = true}, 200, 3, 1},
        {"degree 4: nothing, no error", {.grado = 4, .X = 6, .W = 2, .reinicia = true}, 200, 3, 0},
        {"too few points for a span", {.grado = 3, .X = 6, .W = 2, .reinicia = true}, 200, 3, 0},
    };
    for (const auto& caso : casos) {
        // Reset for each case, since the last two expect IESTADO 0 after three that leave it at 1.
        prueba::reinicia_todo();
        prueba::Registros r;
        std::vector<Punto> P;
        for (int k = 0; k < caso.puntos; ++k) P.push_back({double(k), double(k % 2)});
        // With 40 control rows the 31 points fit the arrays, so that refusal comes from the limit
        // of 30 and not from the leading dimension. The second case needs 9 samples and has 8
        // rows.
        Listas l(P, 40, caso.filas_muestras);
        l.n_muestras = 99;
        const int esperado = caso.estado == 1 ? 1 : 0;
        EXPECT_EQ(l.llama(caso.c), esperado) << caso.id;
        EXPECT_EQ(store::estado_general.IESTADO, caso.estado) << caso.id;
        EXPECT_EQ(l.muestras[0], -7.0) << caso.id;
        EXPECT_EQ(l.dibujo[0], -7.0) << caso.id;
        EXPECT_EQ(l.nudos[0], -7.0) << caso.id;
        if (caso.estado == 1) {
            EXPECT_EQ(r.err().at(0), "  ** ERROR ** ") << caso.id;
        }
    }
}

}  // namespace

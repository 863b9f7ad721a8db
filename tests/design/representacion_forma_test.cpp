// Tests of the representation of a parametric shape (DF_REPF): arcs opened and closed by their angles,
// model 1's B-spline samples against de Boor's algorithm on its knot vector, the counts of points and lines
// by their rules, a second call giving the same tables, and the refusals (a curve past the sample
// capacity, a representation without lines).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "design/design.h"
#include "store/store.h"
#include "tests/design/forma_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::crea_array;

class Representacion : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
    }
    [[nodiscard]] bool irrecuperable(std::string_view rutina) const {
        return store::estado_general.IESTADO == 1 && prueba::contiene(registros_->err(), rutina);
    }
    std::optional<prueba::Registros> registros_;
};

// A shape of one arc starting at general point 1 (1, 0) round general point 2 (0, 0); curve kind as
// given (3 the arc, 0 nothing); one dependent and one section point on the general points.
void un_arco(int desde, int hasta, int clase = 3) {
    prueba::problema_forma("m1 2    ", {0});
    crea_array<double>(design::kPuntosGenerales, {1, 0, 0, 0}, 2, 2);
    crea_array<double>(design::kPuntosBase, {0, 0}, 1, 2);
    crea_array<double>(design::kPuntosControl, {0, 0}, 1, 2);
    crea_array<std::int32_t>(design::kInfControl, {1, 1, 1, 0}, 1, 4);
    crea_array<std::int32_t>(design::kInfCurvas, {clase, 1}, 1, 2);
    crea_array<std::int32_t>(design::kInfRectas, {0, 0, 0, 0}, 1, 4);
    crea_array<std::int32_t>(design::kInfArcos, {1, 1, 2, 1, desde, hasta}, 1, 6);
    crea_array<std::int32_t>(design::kInfBsplines, std::vector<std::int32_t>(11, 0), 1, 11);
    crea_array<std::int32_t>(design::kMuestrasTramo, {2}, 1);
    crea_array<double>(design::kPesos, {1, 1, 1}, 3);
    crea_array<std::int32_t>(design::kInfDependientes, {1, 1, 2, 1, 500}, 1, 5);
    crea_array<std::int32_t>(design::kInfSuperelementos, std::vector<std::int32_t>(14, 0), 1, 14);
    crea_array<std::int32_t>(design::kInfPuntosSeccion, {1, 1}, 1, 2);
}

struct Rep {
    std::vector<float> xy;  // CPUN1, column-major
    std::vector<std::int32_t> tipos, lineas, tipos_linea;
    [[nodiscard]] std::size_t n() const { return tipos.size(); }
    [[nodiscard]] double x(std::size_t i) const { return xy[i]; }
    [[nodiscard]] double y(std::size_t i) const { return xy[n() + i]; }
};
Rep representacion() {
    return {prueba::lee_array<float>(design::kPuntosRepresentacion),
            prueba::lee_array<std::int32_t>(design::kTiposPunto),
            prueba::lee_array<std::int32_t>(design::kLineasRepresentacion),
            prueba::lee_array<std::int32_t>(design::kTiposLinea)};
}

TEST_F(Representacion, ArcsOpenOrClosedByTheirAngles) {
    struct Caso {
        const char* id;
        int desde, hasta;
        std::size_t lineas;
        double paso_grados;  // between consecutive points
    };
    constexpr Caso kCasos[] = {{"0 to 360: open", 0, 360, 23, 360.0 / 23.0},
                               {"360 to 0: closed", 360, 0, 24, -15.0},
                               {"0 to 180: half", 0, 180, 23, 180.0 / 23.0}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        registros_.emplace();
        un_arco(c.desde, c.hasta);
        design::DF_REPF(true, false, false);
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        const Rep r = representacion();
        ASSERT_EQ(r.n(), 2U + 24U);  // the general points, then the arc's 24
        EXPECT_EQ(r.tipos[0], 1);
        EXPECT_EQ(r.lineas.size(), 2 * c.lineas);
        for (std::size_t k = 0; k < 24; ++k) {
            const double a = (c.desde + c.paso_grados * static_cast<double>(k)) * std::numbers::pi / 180.0;
            EXPECT_NEAR(r.x(2 + k), std::cos(a), 1e-6) << k;
            EXPECT_NEAR(r.y(2 + k), std::sin(a), 1e-6) << k;
            EXPECT_EQ(r.tipos[2 + k], 2);
        }
        for (std::size_t l = 0; l < c.lineas; ++l) {
            EXPECT_EQ(r.lineas[l], static_cast<std::int32_t>(3 + l));
            EXPECT_EQ(r.lineas[c.lineas + l], static_cast<std::int32_t>(l + 1 < 24 ? 4 + l : 3));
            EXPECT_EQ(r.tipos_linea[l], 10);
        }
    }
}

TEST_F(Representacion, WithoutLinesTheTablesCannotShrink) {
    un_arco(0, 360, 0);
    design::DF_REPF(true, false, false);
    EXPECT_TRUE(irrecuperable("DF_REPF"));
}

TEST_F(Representacion, ModelOneSamplesFollowTheBspline) {
    prueba::problema_forma("m1 2    ", {0, 20, 20});
    design::MD_M1();
    design::DF_REPF(true, true, true);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::lee_array<std::int32_t>(design::kMuestrasEscritas)[0], 13);  // 2 spans x 6 + end
    const auto ps = prueba::puntos(design::kPuntosMuestra, 13);
    for (int i = 1; i <= 13; ++i) {
        const prueba::P2 e = i == 13 ? prueba::P2{90, 90} : prueba::muestra_m1(i);
        EXPECT_NEAR(ps[static_cast<std::size_t>(i - 1)].x, e.x, 1e-4) << i;
        EXPECT_NEAR(ps[static_cast<std::size_t>(i - 1)].y, e.y, 1e-4) << i;
    }
    const auto kbs = prueba::puntos(design::kNudosCurvas, 3);  // the curve's ends and its inner knot (t = 1)
    const prueba::P2 medio = prueba::muestra_m1(7);
    EXPECT_NEAR(kbs[0].x, 155, 1e-4);
    EXPECT_NEAR(kbs[1].x, medio.x, 1e-4);
    EXPECT_NEAR(kbs[1].y, medio.y, 1e-4);
    EXPECT_NEAR(kbs[2].y, 90, 1e-4);
    // Points: 6 general, 2 per segment (5), 13 samples, 7 drawing points per span (2), 2 per control point
    // (2), 2 per superelement edge (4 x 8). Lines: 5 segments, 13 between drawing points, 2, 32.
    const Rep r = representacion();
    EXPECT_EQ(r.n(), 6U + 10U + 13U + 14U + 4U + 64U);
    EXPECT_EQ(r.lineas.size(), 2U * (5U + 13U + 2U + 32U));
    const auto primera = representacion();
    design::DF_REPF(true, true, true);
    const Rep otra = representacion();
    EXPECT_EQ(otra.xy, primera.xy);
    EXPECT_EQ(otra.tipos, primera.tipos);
    EXPECT_EQ(otra.lineas, primera.lineas);
    EXPECT_EQ(otra.tipos_linea, primera.tipos_linea);
}

// Model 3 with closed curves needs 61 + 37 sample points where COOR_PS holds 81: the second B-spline is
// refused before it stores anything, and the points that would read its samples are reported.
TEST_F(Representacion, ClosedModelThreeExceedsTheSampleCapacity) {
    std::vector<double> vdis(17, 1.0);
    prueba::problema_forma("m3 2  1 ", vdis);
    design::MD_M3();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    design::DF_REPF(true, false, false);
    EXPECT_TRUE(irrecuperable("DF_REPF"));
    const auto err = registros_->err();
    EXPECT_TRUE(prueba::contiene(err, "  Dimension de puntos de curva insuficiente"));
    EXPECT_TRUE(prueba::contiene(err, "  Actual  81 necesaria  98"));
    EXPECT_EQ(prueba::lee_array<std::int32_t>(design::kMuestrasEscritas)[0], 61);
}

}  // namespace

// Tests of view3d/isolineas.cpp by GL feedback: the isoline at 0.5 over a square of corner values 0, 1, 1,
// 0 runs from the middle of side 1-2 through the centre to the middle of side 3-4; levels outside the
// values draw nothing; an edge lying on the level gives its first end (no NaN); and, over analysed
// models, the patch test's uniform von Mises stress, a tie of two thicknesses whose isolines lie where
// the stresses worked by hand put them, a bar model (no plane elements: nothing drawn) and
// the refused reference word; before any analysis (a repaint while the isoline run analyses its first
// design) nothing drawn and the state word untouched; the bilinear interpolation of corner values
// against hand values.
#include <algorithm>
#include <cmath>

#include "store/bloques.h"
#include "tests/view3d/modelo_gl.h"

namespace {

using prueba::Primitiva;
namespace sp = kit::sin_pantalla;
namespace v3 = view3d;

class Isolineas : public prueba::ModeloGl {};

// The segments of line strips, as pairs of window points.
std::vector<std::array<std::array<float, 3>, 2>> segmentos(const std::vector<Primitiva>& p) {
    std::vector<std::array<std::array<float, 3>, 2>> r;
    for (const Primitiva& q : p)
        if (q.tipo == GL_LINE_TOKEN) r.push_back({q.v[0], q.v[1]});
    return r;
}

TEST_F(Isolineas, isolinea_elemento_CuadradoDeValores0110) {
    abre(100, 100);  // one unit per pixel
    const std::array<v3::Punto3, 4> cuadrado{{{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}}};
    const std::array<float, 4> valores{0, 1, 1, 0};
    struct Caso {
        const char* id;
        float nivel;
        bool dibuja;
    };
    for (const Caso& c : {Caso{"0.5", 0.5f, true}, Caso{"bajo", -0.1f, false}, Caso{"alto", 1.1f, false}}) {
        SCOPED_TRACE(c.id);
        const auto s = segmentos(primitivas([&] { v3::isolinea_elemento(cuadrado, valores, c.nivel); }));
        if (!c.dibuja) {
            EXPECT_TRUE(s.empty());
            continue;
        }
        // Every point lies on x = 50 (the level is reached half-way along x), from y = 10 to y = 90, and
        // the centre (50, 50) is one of them.
        ASSERT_FALSE(s.empty());
        float ymin = 1e9f, ymax = -1e9f;
        bool centro = false;
        for (const auto& seg : s)
            for (const auto& q : seg) {
                EXPECT_NEAR(q[0], 50.0f, 1e-3f);
                ymin = std::min(ymin, q[1]);
                ymax = std::max(ymax, q[1]);
                centro = centro || (std::fabs(q[1] - 50.0f) < 1e-3f);
            }
        EXPECT_NEAR(ymin, 10.0f, 1e-3f);
        EXPECT_NEAR(ymax, 90.0f, 1e-3f);
        EXPECT_TRUE(centro);
    }
    // An element all on the level: every edge gives its first end; nothing is NaN.
    const std::array<float, 4> llano{2, 2, 2, 2};
    const auto s = segmentos(primitivas([&] { v3::isolinea_elemento(cuadrado, llano, 2.0f); }));
    EXPECT_FALSE(s.empty());
    for (const auto& seg : s)
        for (const auto& q : seg)
            for (const float x : q) EXPECT_FALSE(std::isnan(x));
}

TEST(InterpolacionBilineal, ValoresAMano) {
    prueba::reinicia_todo();
    struct Caso {
        std::array<float, 4> v;
        float xi, eta, esperado;
    };
    // Corners 1..4 hold 1, 2, 3, 4: the corners themselves, the centre (mean 2.5), the middle of side
    // 2-3, three quarters up side 1-4 (1 + 0.75 x 3) and (0.5, -0.5): 0.1875 + 2 x 0.5625 + 3 x 0.1875 +
    // 4 x 0.0625 = 2.125. One corner at 1 and the rest 0: 0.25 at the centre, 1.5 x 1.5 / 4 at (0.5, 0.5).
    const Caso kCasos[] = {
        {{1, 2, 3, 4}, -1, -1, 1},       {{1, 2, 3, 4}, 1, -1, 2},
        {{1, 2, 3, 4}, 1, 1, 3},         {{1, 2, 3, 4}, -1, 1, 4},
        {{1, 2, 3, 4}, 0, 0, 2.5f},      {{1, 2, 3, 4}, 1, 0, 2.5f},
        {{1, 2, 3, 4}, -1, 0.5f, 3.25f}, {{1, 2, 3, 4}, 0.5f, -0.5f, 2.125f},
        {{0, 0, 1, 0}, 0, 0, 0.25f},     {{0, 0, 1, 0}, 0.5f, 0.5f, 0.5625f},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message() << c.xi << ", " << c.eta);
        EXPECT_NEAR(v3::interpolacion_bilineal(c.v, c.xi, c.eta), c.esperado, 1e-6f);
    }
}

TEST_F(Isolineas, CurvasNivel_SobreModelosAnalizados) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("parche.ptk")));
    abre(100, 100);
    proyeccion(-100, 2100, -100, 2100);
    // The patch test's von Mises stress is 0.01 everywhere: a level below or above draws nothing.
    for (const float nivel : {0.005f, 0.02f}) {
        SCOPED_TRACE(nivel);
        EXPECT_TRUE(primitivas([&] { v3::CurvasNivel("TEVM-VMN", nivel, v3::paleta.RojoM, 1.0f); }).empty());
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // The refused word (not padded to "TEVM-VMN").
    const std::size_t antes = sp::cajas().size();
    EXPECT_TRUE(primitivas([] { v3::CurvasNivel("TEVM", 0.01f, v3::paleta.RojoM, 1.0f); }).empty());
    ASSERT_EQ(sp::cajas().size(), antes + 1);
    EXPECT_EQ(store::recorta(sp::cajas().back().texto),
              "En Curvas de nivel. Valor de referencia: TEVM     no válido");
}

// A tie of two squares in a row (tirante.ptk), 10 and 20 mm thick, on rollers in y and pulled by 100 kN:
// with no strain in y, sigma-x is 0.01 in the first element and 0.005 in the second and sigma-y is
// nu sigma-x (nu = 0.3), so the von Mises stress sqrt(sx^2 + sy^2 - sx sy) is k sigma-x with
// k = sqrt(1 - nu + nu^2); the two nodes the elements share hold the mean, k 0.0075. Inside each element
// the corner values then run linearly along x: the level k 0.009 lies at x = 400, in the first element
// only, and k 0.006 at x = 1600, in the second only, each from the bottom edge (y = 0) to the top edge
// (y = 1000).
TEST_F(Isolineas, CurvasNivel_TiranteDeDosEspesores) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("tirante.ptk")));
    abre(220, 120);
    proyeccion(-100, 2100, -100, 1100);  // 10 mm a pixel: window x = (x + 100) / 10, y likewise
    const float k = std::sqrt(1.0f - 0.3f + 0.09f);
    const struct { float nivel, x; } kCasos[] = {{k * 0.009f, 400.0f}, {k * 0.006f, 1600.0f}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nivel);
        const auto s =
            segmentos(primitivas([&] { v3::CurvasNivel("TEVM-VMN", c.nivel, v3::paleta.RojoM, 1.0f); }));
        ASSERT_FALSE(s.empty());
        float ymin = 1e9f, ymax = -1e9f;
        for (const auto& seg : s)
            for (const auto& q : seg) {
                EXPECT_NEAR(q[0], (c.x + 100.0f) / 10.0f, 0.01f);
                ymin = std::min(ymin, q[1]);
                ymax = std::max(ymax, q[1]);
            }
        EXPECT_NEAR(ymin, 10.0f, 0.01f);
        EXPECT_NEAR(ymax, 110.0f, 0.01f);
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(Isolineas, CurvasNivel_SinAnalisisNoDibujaNiPara) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("parche.ptk"), false));
    abre(100, 100);
    proyeccion(-100, 2100, -100, 2100);
    const std::size_t cajas = sp::cajas().size();
    for (const char* referencia : {"TEVM-VMN", "EDN-VMN"}) {
        SCOPED_TRACE(referencia);
        EXPECT_TRUE(primitivas([&] { v3::CurvasNivel(referencia, 0.01f, v3::paleta.RojoM, 1.0f); }).empty());
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
    EXPECT_EQ(sp::cajas().size(), cajas);
    EXPECT_FALSE(hay_mensaje("En inf_Tens"));
}

TEST_F(Isolineas, CurvasNivel_ModeloDeBarrasNoDibujaNada) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    abre(50, 50);
    store::estado_general.IESTADO = 0;
    EXPECT_TRUE(primitivas([] { v3::CurvasNivel("EDN-VMN", 0.0f, v3::paleta.RojoM, 1.0f); }).empty());
    EXPECT_EQ(store::estado_general.IESTADO, 1);  // no nodal values in a bar model: the query failed
}

}  // namespace

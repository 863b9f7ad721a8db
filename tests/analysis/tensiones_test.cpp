// tests/analysis/tensiones_test.cpp: the values derived at a point of a plane element (against Mohr's circle
// worked by hand) and the nodal averaging of MTENU: shared nodes across groups, a repeated node, labels
// with gaps, a node of bars only, the isoline weights, and its failures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "tests/analysis/resultados_prueba.h"

namespace {

using prueba::EntornoResultados;
using prueba::valor3;

TEST(TensionesPrincipales, CirculoDeMohr) {
    struct Caso {
        const char* id;
        int subclase;
        double nu, sx, sy, txy;
        double s1, s2, sz, R, theta, von_mises;
    };
    // theta: the angle from X to the direction of s1, clockwise (the listing's "X-Sig1"). By hand, the
    // unit vector (cos t, -sin t) is an eigenvector of [[sx, txy], [txy, sy]] for s1: the four quadrants of
    // (sx - sy, 2 txy), both signs of txy with sx = sy, and a state with every direction principal.
    const Caso casos[] = {
        {"general", 1, 0.25, 10.0, 4.0, 4.0, 12.0, 2.0, 0.0, 5.0, -26.5650512, std::sqrt(124.0)},
        {"sx>sy, txy<0", 1, 0.25, 10.0, 4.0, -4.0, 12.0, 2.0, 0.0, 5.0, 26.5650512, std::sqrt(124.0)},
        {"sy mayor", 1, 0.25, 0.0, 10.0, 5.0, 5.0 + std::sqrt(50.0), 5.0 - std::sqrt(50.0), 0.0,
         std::sqrt(50.0), -67.5, std::sqrt(175.0)},
        {"sy mayor, txy<0", 1, 0.25, 0.0, 10.0, -5.0, 5.0 + std::sqrt(50.0), 5.0 - std::sqrt(50.0), 0.0,
         std::sqrt(50.0), 67.5, std::sqrt(175.0)},
        {"sy mayor sin cortante", 1, 0.25, 1.0, 5.0, 0.0, 5.0, 1.0, 0.0, 2.0, -90.0, std::sqrt(21.0)},
        {"sx=sy", 1, 0.25, 3.0, 3.0, 2.0, 5.0, 1.0, 0.0, 2.0, -45.0, std::sqrt(21.0)},
        {"sx=sy, txy<0", 1, 0.25, 3.0, 3.0, -2.0, 5.0, 1.0, 0.0, 2.0, 45.0, std::sqrt(21.0)},
        {"hidrostatico", 1, 0.25, -3.0, -3.0, 0.0, -3.0, -3.0, 0.0, 0.0, 0.0, 3.0},
        {"casi iguales", 1, 0.25, 1.0 + 1e-10, 1.0, 1.0, 2.0, 0.0, 0.0, 1.0, -45.0, std::sqrt(4.0)},
        {"deformacion plana", 2, 0.3, 10.0, 0.0, 0.0, 10.0, 0.0, 3.0, 5.0, 0.0, std::sqrt(79.0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const auto p = analysis::TensionesPrincipales(c.subclase, c.nu, c.sx, c.sy, c.txy);
        EXPECT_NEAR(p.s1, c.s1, 1e-9);
        EXPECT_NEAR(p.s2, c.s2, 1e-9);
        EXPECT_NEAR(p.sz, c.sz, 1e-9);
        EXPECT_NEAR(p.R, c.R, 1e-9);
        EXPECT_NEAR(p.theta, c.theta, 1e-6);
        EXPECT_NEAR(analysis::TensionEquivalente("TEVM-TP", p.s1, p.s2, p.sz), c.von_mises, 1e-9);
    }
    EXPECT_EQ(analysis::TensionEquivalente("tevm-tp", 3.0, 0.0, 0.0), 3.0);
    EXPECT_EQ(analysis::TensionEquivalente("TRESCA", 3.0, 0.0, 0.0), 0.0);
}

// Group 1: element 1 (1 2 5 4); group 2: element 2 (2 3 6 5) and the degenerate element 3 (3 7 6 6);
// group 3: a pin-jointed bar 1-9 (label 8 unused). TE01's node columns are set by hand: element 1
// (2, 0, 0), element 2 (4, 2, 0), element 3 (6, 0, 0).
class Promedios : public ::testing::Test {
  protected:
    EntornoResultados x;
    void SetUp() override {
        x.prepara({{1, 0.0, 0.0, 0.0},
                   {2, 1.0, 0.0, 0.0},
                   {3, 2.0, 0.0, 0.0},
                   {4, 0.0, 1.0, 0.0},
                   {5, 1.0, 1.0, 0.0},
                   {6, 2.0, 1.0, 0.0},
                   {7, 3.0, 0.0, 0.0},
                   {9, 0.0, -1.0, 0.0}},
                  {{3, 4, {{1, 2, 5, 4, 1, 1}}},
                   {3, 4, {{2, 3, 6, 5, 1, 1}, {3, 7, 6, 6, 1, 1}}},
                   {1, 2, {{1, 9, 1, 1}}, {{0.0, 0.0, 1.0}}}},
                  {{200.0, 80.0, 0.25}}, {{0.5, 0.0, 0.0, 0.0, 0.0, 0.0}}, 4);
        model::estado_modelo.NECS = 1;
        int posicion = 0;
        ASSERT_EQ(store::CREA_C("TE01", "D", 10, 9, 4, posicion), 0);
        const auto te = store::vista<double>("TE01");
        const double sx[] = {2.0, 4.0, 6.0}, sy[] = {0.0, 2.0, 0.0};
        for (int e = 1; e <= 3; ++e)
            for (int j = 1; j <= 4; ++j) {
                te[static_cast<std::size_t>(((e - 1) * 9 + 5 + j - 1) * 10)] = sx[e - 1];
                te[static_cast<std::size_t>(((e - 1) * 9 + 5 + j - 1) * 10 + 1)] = sy[e - 1];
            }
    }
    void TearDown() override { analysis::reinicia_params_isolineas(); }
    static double tn(int etiqueta, int fila) {
        const int n = store::vista<const std::int32_t>(model::kNudi)[static_cast<std::size_t>(etiqueta - 1)];
        return valor3("TN01", fila, n, 1);
    }
};

TEST_F(Promedios, MediaSobreGruposUnaVezPorNudo) {
    int ok = 1;
    analysis::MTENU(ok, 1);
    EXPECT_EQ(ok, 1);
    struct Caso {
        int etiqueta;
        double sx, sy;
    };
    const Caso casos[] = {{1, 2.0, 0.0}, {2, 3.0, 1.0}, {5, 3.0, 1.0}, {3, 5.0, 1.0},
                          {6, 5.0, 1.0}, {7, 6.0, 0.0}, {4, 2.0, 0.0}, {9, 0.0, 0.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        EXPECT_DOUBLE_EQ(tn(c.etiqueta, 1), c.sx);
        EXPECT_DOUBLE_EQ(tn(c.etiqueta, 2), c.sy);
    }
    // node 2: c = 2, R = 1, s1 = 3, s2 = 1, von Mises sqrt(7); energy (9 + 1) / 400 x (two elements of
    // area 1, t 0.5, a quarter each)
    EXPECT_DOUBLE_EQ(tn(2, 4), 3.0);
    EXPECT_DOUBLE_EQ(tn(2, 5), 1.0);
    EXPECT_DOUBLE_EQ(tn(2, 7), 1.0);
    EXPECT_NEAR(tn(2, 9), std::sqrt(7.0), 1e-12);
    EXPECT_NEAR(tn(2, 10), 10.0 / 400.0 * 2 * 0.125, 1e-12);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(tn(9, r), 0.0) << "a node of bars only";
}

TEST_F(Promedios, PesosDeLaOptimizacionDeIsolineas) {
    struct Caso {
        const char* modo;
        double f1, f2, f3;
        int etiqueta;
        double sx;
    };
    const Caso casos[] = {
        {"MPS", 1.0, 0.0, 1.0, 2, 2.0},  // element 2 switched off adds nothing
        {"MP", 1.0, 1.0, 5e-7, 7, 3.0},  // W = 5e-7 below FACEMIN: 5e-7 x 6 / 1e-6
        {"MVP", 0.5, 1.0, 1.0, 2, 2.5},  // (0.5 x 2 + 4) / 2
        {"M", 0.5, 0.0, 1.0, 2, 3.0},    // no weights
        {"XYZ", 1.0, 1.0, 1.0, 2, 0.0},  // an unknown word adds nothing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        auto& iso = analysis::params_isolineas;
        iso.ISOACTIVA = 1;
        iso.FACEMIN = 1e-6;
        iso.PROMREF = c.modo;
        iso.FACNODISO.assign(16, 1.0);
        for (int k = 0; k < 4; ++k) {
            iso.FACNODISO[static_cast<std::size_t>(4 * k)] = c.f1;
            iso.FACNODISO[static_cast<std::size_t>(4 * k + 1)] = c.f2;
            iso.FACNODISO[static_cast<std::size_t>(4 * k + 2)] = c.f3;
        }
        int ok = 1;
        analysis::MTENU(ok, 1);
        EXPECT_NEAR(tn(c.etiqueta, 1), c.sx, 1e-12);
    }
}

TEST_F(Promedios, FaltanTensionesDeUnEstado) {
    model::estado_modelo.NECS = 2;
    int ok = 1;
    analysis::MTENU(ok, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(x.registros.err(),
              (std::vector<std::string>{" ** ERROR ** En tensiones en nudos",
                                        "    Falta informacion de esfuerzos en los elementos",
                                        "    (Para el estado           2)"}));
    EXPECT_TRUE(store::EXISTE_B("TN01")) << "the cases before it stay";
}

}  // namespace

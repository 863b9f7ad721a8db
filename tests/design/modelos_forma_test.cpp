// Tests of the built-in shape models (MD_M1 .. MD_M4): the settings that the model identifier gives
// (degree, weights, chords, closing, samples per span), model 3's points on its hole with its own pi, the
// sample points that model 4 names by degree, and a second build refused by the store.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "design/forma.h"
#include "store/store.h"
#include "tests/design/forma_prueba.h"
#include "tests/support/soporte.h"

namespace {

class ModelosForma : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
    }
    std::optional<prueba::Registros> registros_;
};

// Column c (from 1) of row i of INF_BS.
std::int32_t bs(int i, int c) {
    const auto v = prueba::lee_array<std::int32_t>(design::kInfBsplines);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::TAMANO(design::kInfBsplines, nf, nc, np, tipo, palabras), 0);
    return v[static_cast<std::size_t>((i - 1) + (c - 1) * nf)];
}

TEST_F(ModelosForma, IdentifierSettings) {
    struct Caso {
        const char* id;
        void (*construye)();
        int vdis;
        std::vector<std::int32_t> columnas_5_a_8;  // degree, weighted, chords, closed
        std::int32_t npt_bs;
        std::vector<int> pesadas;  // WGTS rows weighing 1.5
    };
    const std::vector<Caso> casos = {{"m1 2    ", design::MD_M1, 3, {2, 0, 0, 0}, 6, {}},
                                     {"m1 3111 ", design::MD_M1, 3, {3, 1, 1, 1}, 12, {2, 3}},
                                     {"m1      ", design::MD_M1, 3, {0, 0, 0, 0}, -1, {}},
                                     {"m2 21   ", design::MD_M2, 4, {2, 1, 0, 0}, 2, {1, 3}},
                                     {"m2 3 1 x", design::MD_M2, 4, {3, 0, 1, 0}, 2, {}},
                                     {"m3 2  1 ", design::MD_M3, 17, {2, 0, 0, 1}, 3, {}},
                                     {"m3 x1  ", design::MD_M3, 17, {0, 1, 0, 0}, 3, {2, 3}},
                                     {"m4 31  ", design::MD_M4, 8, {3, 1, 0, 0}, 2, {4, 5}},
                                     {"m4 Q   ", design::MD_M4, 8, {0, 0, 0, 0}, 0, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        registros_.emplace();
        prueba::problema_forma(c.id, std::vector<double>(static_cast<std::size_t>(c.vdis), 1.0));
        c.construye();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bs(1, 5 + k), c.columnas_5_a_8[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(prueba::lee_array<std::int32_t>(design::kMuestrasTramo)[0], c.npt_bs);
        const auto w = prueba::lee_array<double>(design::kPesos);
        ASSERT_FALSE(w.empty());
        for (std::size_t f = 0; f < w.size(); ++f) {
            const bool pesada =
                std::find(c.pesadas.begin(), c.pesadas.end(), static_cast<int>(f + 1)) != c.pesadas.end();
            EXPECT_EQ(w[f], pesada ? 1.5 : 1.0) << f + 1;
        }
    }
}

TEST_F(ModelosForma, ModelTwoDegreesDifferOnlyInTheDegreeCode) {
    std::vector<std::vector<std::int32_t>> tablas;
    for (const char* id : {"m2 2    ", "m2 3    "}) {
        prueba::reinicia_todo();
        prueba::problema_forma(id, {1, 1, 1, 1});
        design::MD_M2();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        std::vector<std::int32_t> t = prueba::lee_array<std::int32_t>(design::kInfBsplines);
        for (const auto n :
             {design::kInfControl, design::kInfCurvas, design::kInfRectas, design::kInfDependientes,
              design::kInfSuperelementos, design::kInfPuntosSeccion}) {
            const auto v = prueba::lee_array<std::int32_t>(n);
            t.insert(t.end(), v.begin(), v.end());
        }
        tablas.push_back(t);
    }
    ASSERT_EQ(tablas[0].size(), tablas[1].size());
    for (std::size_t k = 0; k < tablas[0].size(); ++k)
        EXPECT_EQ(tablas[1][k] - tablas[0][k], k == 4 ? 1 : 0) << k;  // INF_BS(1, 5), one row
    // Its B-spline runs from PC 1 to PC 8 through PC 2 .. PC 7, all control points.
    EXPECT_EQ(bs(1, 1), 1);
    EXPECT_EQ(bs(1, 3), 8);
    EXPECT_EQ(bs(1, 9), 6);
    for (int m = 1; m <= 6; ++m) {
        EXPECT_EQ(bs(1, 8 + 2 * m), m + 1);
        EXPECT_EQ(bs(1, 9 + 2 * m), 2);
    }
}

TEST_F(ModelosForma, ModelThreeHoleUsesItsOwnPi) {
    prueba::problema_forma("m3 2    ", std::vector<double>(17, 0.0));
    design::MD_M3();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto pg = prueba::puntos(design::kPuntosGenerales);
    ASSERT_EQ(pg.size(), 19U);
    EXPECT_NEAR(pg[2].x, 8.6602543, 5e-8);
    EXPECT_NEAR(pg[2].y, 134.9999996, 5e-8);
    EXPECT_NEAR(pg[5].x, 0.0000015, 5e-8);  // 90 degrees: not 0 with pi = 3.14159236
    EXPECT_NEAR(pg[5].y, 140.0, 5e-8);
    // With every distance 0 the control points lie on their base points on the axis X = 0.
    for (const auto& p : prueba::puntos(design::kPuntosControl)) EXPECT_NEAR(p.x, 0.0, 1e-12);
}

TEST_F(ModelosForma, ModelFourSamplesFollowTheDegree) {
    struct Caso {
        const char* id;
        std::int32_t s1, s2, s3, clase;
    };
    constexpr Caso kCasos[] = {
        {"m4 2    ", 12, 15, 14, 2}, {"m4 3    ", 11, 13, 12, 2}, {"m4      ", 0, 0, 0, 0}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        prueba::problema_forma(c.id, std::vector<double>(8, 1.0));
        design::MD_M4();
        const auto pd = prueba::lee_array<std::int32_t>(design::kInfDependientes);  // 10 x 5
        EXPECT_EQ(pd[2 * 10 + 2], c.s1);
        EXPECT_EQ(pd[2 * 10 + 3], c.s2);
        EXPECT_EQ(pd[3 * 10 + 2], 2);
        const auto nse = prueba::lee_array<std::int32_t>(design::kInfPuntosSeccion);  // 33 x 2
        EXPECT_EQ((std::vector<std::int32_t>{nse[4], nse[5], nse[6]}),
                  (std::vector<std::int32_t>(3, c.clase)));
        EXPECT_EQ((std::vector<std::int32_t>{nse[33 + 4], nse[33 + 5], nse[33 + 6]}),
                  (std::vector<std::int32_t>{c.s1, c.s3, c.s2}));
        // Point 5 of the notch: 150 degrees on the radius 7.5 about (67.5, 0).
        const auto pg = prueba::puntos(design::kPuntosGenerales);
        EXPECT_NEAR(pg[4].x, 67.5 - 7.5 * std::sqrt(3.0) / 2.0, 1e-9);
        EXPECT_NEAR(pg[4].y, 3.75, 1e-9);
    }
}

TEST_F(ModelosForma, SecondBuildIsRefused) {
    prueba::problema_forma("m1 2    ", {0, 20, 20});
    design::MD_M1();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    design::MD_M1();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(registros_->err(), "MD_M1"));
}

}  // namespace

// What each model takes from its problem and what its curves give, against the counts of the models'
// tables worked by hand: a B-spline of k control points (three more when closed) has k - degree spans of
// NPT_BS samples and its end point; COOR_PS holds 27 NPT_BS; a B-spline has at most one control point per
// weight of WGTS (4, 11, 32 and 11 in the four models), and at most 22.
TEST(NecesidadesForma, WhatEachModelTakesAndWhatItsCurvesGive) {
    struct Caso {
        const char* id;
        const char* modelo;
        int grado, variables, muestras, capacidad, muestra_mayor, control_mayor, control_cabe;
    };
    const Caso casos[] = {
        {"m1_2", "m1", 2, 3, 2 * 6 + 1, 27 * 6, 9, 4, 4},        // 4 control points: 2 spans of 6
        {"m1_3", "m1", 3, 3, 1 * 12 + 1, 27 * 12, 9, 4, 4},      // 1 span of 12
        {"m1_2001", "m1", 2, 3, 5 * 6 + 1, 27 * 6, 9, 7, 4},     // closed: 7 control points, 4 weights
        {"m2_2001", "m2", 2, 4, 9 * 2 + 1, 27 * 2, 16, 11, 11},  // closed: 8 + 3 control points
        {"m2_3001", "m2", 3, 4, 8 * 2 + 1, 27 * 2, 16, 11, 11},
        {"m2_2", "m2", 2, 4, 6 * 2 + 1, 27 * 2, 16, 8, 11},  // open: samples 14 to 16 missing
        {"m3_2", "m3", 2, 17, (17 * 3 + 1) + (9 * 3 + 1), 27 * 3, 74, 19, 22},
        {"m3_3", "m3", 3, 17, (16 * 3 + 1) + (8 * 3 + 1), 27 * 3, 74, 19, 22},
        {"m3_2001", "m3", 2, 17, (20 * 3 + 1) + (12 * 3 + 1), 27 * 3, 74, 22, 22},  // 98 > 81
        {"m4_2", "m4", 2, 8, 7 * 2 + 1, 27 * 2, 15, 9, 11},
        {"m4_3", "m4", 3, 8, 6 * 2 + 1, 27 * 2, 13, 9, 11},
        {"m4_2001", "m4", 2, 8, 10 * 2 + 1, 27 * 2, 15, 12, 11},
        {"m4", "m4", 0, 8, 0, 0, 10, 9, 11},  // no degree: nothing evaluated; the fixed sample points only
        {"m1_4", "m1", 0, 3, 0, 0, 9, 4, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const design::NecesidadesForma n = design::necesidades_forma(c.id);
        EXPECT_EQ(n.modelo, c.modelo);
        EXPECT_EQ(n.grado, c.grado);
        EXPECT_EQ(n.variables, c.variables);
        EXPECT_EQ(n.muestras, c.muestras);
        EXPECT_EQ(n.capacidad, c.capacidad);
        EXPECT_EQ(n.muestra_mayor, c.muestra_mayor);
        EXPECT_EQ(n.control_mayor, c.control_mayor);
        EXPECT_EQ(n.control_cabe, c.control_cabe);
    }
    for (const char* id : {"M1_2", "m5_2", "********", "", "m"})
        EXPECT_TRUE(design::necesidades_forma(id).modelo.empty()) << id;
}

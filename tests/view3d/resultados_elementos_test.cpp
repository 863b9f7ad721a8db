// tests/view3d/resultados_elementos_test.cpp: the shown values of one element (LEEKEL) from hand-made
// force and stress blocks: the axial force of both bar kinds, the sign rule of the rigid-jointed end
// forces, the refused components, the stress options of plane elements and the display factor.
#include <array>
#include <string>
#include <vector>

#include "tests/support/soporte.h"
#include "tests/view3d/modelo_prueba.h"
#include "view3d/view3d.h"

namespace {

class LEEKEL : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        prueba::reinicia_vista();
    }
    void TearDown() override { prueba::reinicia_vista(); }
    struct Salida {
        std::array<float, 9> v{};
        int cuenta = -1, aviso = 0;
    };
    Salida lee(std::string_view magnitud, int clase, int esfu, int tens, float factor = 1.0f,
               std::vector<std::int32_t> nudos = {}) {
        Salida s;
        view3d::LEEKEL(magnitud, r_, 1, clase, 1, esfu, tens, factor, s.aviso, s.v, s.cuenta, nudos, 0);
        return s;
    }
    view3d::ResultadosDibujo r_;
};

// A rigid-jointed bar: R(1..6) at end I, R(7..12) at end J; N = -R(1) at I and +R(7) at J, so R1 = 10 and
// R7 = -10 (a bar in compression of 10) shows -10 at both ends; My keeps the sign at I and changes it at J.
TEST_F(LEEKEL, BarForcesAndTheirSigns) {
    const std::vector<double> rigida = {10, 1, 2, 3, 4, 5, -10, -1, -2, -3, 6, 7};
    r_.es = rigida;
    r_.es_k = 12, r_.es_s = 1;
    struct Caso {
        const char* id;
        int componente;
        float i, j;
    };
    const Caso casos[] = {{"N", 1, -10, -10},
                          {"Vy", 2, 1, 1},
                          {"T", 4, -3, -3},
                          {"My", 5, 4, -6},
                          {"Mz", 6, -5, 7},
                          {"N again as 7", 7, -10, -10},
                          {"My again as 11", 11, 4, -6}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Salida s = lee("ESFU", 2, c.componente, 0);
        EXPECT_EQ(s.cuenta, 2);
        EXPECT_FLOAT_EQ(s.v[0], c.i);
        EXPECT_FLOAT_EQ(s.v[1], c.j);
        EXPECT_EQ(s.aviso, 0);
    }
    // A pin-jointed bar: the block's first value is -N (end I); N shows as its negation at both ends.
    const std::vector<double> articulada = {-7, 0.25, 7, 0};
    r_.es = articulada;
    r_.es_k = 2, r_.es_s = 2;
    Salida s = lee("ESFU", 1, 1, 0, 2.0f);
    EXPECT_FLOAT_EQ(s.v[0], 14.0f);
    EXPECT_FLOAT_EQ(s.v[1], 14.0f);
    s = lee("ESFU", 1, 2, 0);
    EXPECT_FLOAT_EQ(s.v[0], 0.25f);
    s = lee("ESFU", 1, 3, 0);
    EXPECT_EQ(s.v, (std::array<float, 9>{}));
    EXPECT_EQ(s.aviso, 0);  // no message for pin-jointed bars
}

// Refused components: one message per build step, values 0.
TEST_F(LEEKEL, RefusedComponentsShowOneMessage) {
    prueba::Registros registros;
    const std::vector<double> rigida(12, 1.0);
    r_.es = rigida;
    r_.es_k = 12, r_.es_s = 1;
    Salida s;
    view3d::LEEKEL("ESFU", r_, 1, 2, 1, 13, 0, 1.0f, s.aviso, s.v, s.cuenta, {}, 0);
    EXPECT_EQ(s.aviso, 1);
    EXPECT_EQ(s.v, (std::array<float, 9>{}));
    view3d::LEEKEL("ESFU", r_, 1, 2, 1, 0, 0, 1.0f, s.aviso, s.v, s.cuenta, {}, 0);  // already warned
    view3d::LEEKEL("TENS", r_, 1, 2, 1, 0, 7, 1.0f, s.aviso, s.v, s.cuenta, {}, 0);
    EXPECT_EQ(prueba::empiezan(registros, "Esfuerzo"), 1);
    EXPECT_TRUE(prueba::escrito(registros, "Esfuerzo 13 no valido. (Elementos BNRE)"));
}

// Plane elements: by the first option on; 8 nodes with averages at the nodes give 9 values.
TEST_F(LEEKEL, PlaneElementStressOptions) {
    // TE: 10 components x 13 stations (centre, 4 Gauss points, 8 nodes) of element 1: value 100 s + c.
    std::vector<double> te(10 * 13);
    for (int s = 1; s <= 13; ++s)
        for (int c = 1; c <= 10; ++c) te[static_cast<std::size_t>((s - 1) * 10 + c - 1)] = 100.0 * s + c;
    // TN: 10 components x 8 nodes, node i: 1000 i + c; labels 11..18 are nodes 1..8.
    std::vector<double> tn(10 * 8);
    for (int i = 1; i <= 8; ++i)
        for (int c = 1; c <= 10; ++c) tn[static_cast<std::size_t>((i - 1) * 10 + c - 1)] = 1000.0 * i + c;
    std::vector<std::int32_t> nudi(18, 0);
    for (int i = 1; i <= 8; ++i) nudi[static_cast<std::size_t>(10 + i - 1)] = i;
    r_.te = te, r_.te_k = 10, r_.te_s = 13;
    r_.tn = tn, r_.tn_k = 10;
    r_.nudi = nudi;
    const std::vector<std::int32_t> nudos = {11, 12, 13, 14, 15, 16, 17, 18};
    auto& a = view3d::ajustes_dibujo;
    Salida s = lee("TENS", 3, 0, 9, 2.0f, nudos);  // TensNudos after the reset
    EXPECT_EQ(s.cuenta, 9);
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(s.v[static_cast<std::size_t>(i)], 2.0f * (1000.0f * (i + 1) + 9));
    EXPECT_FLOAT_EQ(s.v[8], 2.0f * 109.0f);
    a.TensNudos = 0, a.TensNodales = 1;
    s = lee("TENS", 3, 0, 2, 1.0f, nudos);
    EXPECT_EQ(s.cuenta, 9);
    EXPECT_FLOAT_EQ(s.v[0], 602.0f);
    EXPECT_FLOAT_EQ(s.v[7], 1302.0f);
    EXPECT_FLOAT_EQ(s.v[8], 102.0f);
    a.TensGauss = 1;
    s = lee("TENS", 3, 0, 1, 1.0f, nudos);
    EXPECT_EQ(s.cuenta, 4);
    EXPECT_FLOAT_EQ(s.v[0], 201.0f);
    EXPECT_FLOAT_EQ(s.v[3], 501.0f);
    EXPECT_FLOAT_EQ(s.v[4], 0.0f);
    a.TensCentro = 1;
    s = lee("TENS", 3, 0, 10, 1.0f, nudos);
    EXPECT_EQ(s.v, (std::array<float, 9>{110, 110, 110, 110, 110, 110, 110, 110, 110}));
    s = lee("TENS", 3, 0, 11, 1.0f, nudos);
    EXPECT_EQ(s.aviso, 1);
    EXPECT_EQ(s.cuenta, 9);
    EXPECT_EQ(s.v, (std::array<float, 9>{}));
}

}  // namespace

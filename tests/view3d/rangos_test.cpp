// tests/view3d/rangos_test.cpp: the uniform colour range (limits, tolerance, single-class range, the
// ranges remembered per quantity), the class and colour of a value in both senses and the palette
// colours of the classes.
#include <string>
#include <vector>

#include "tests/support/soporte.h"
#include "tests/view3d/modelo_prueba.h"
#include "view3d/view3d.h"

namespace {

using view3d::ajustes_dibujo;

class PruebaRangos : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        prueba::reinicia_vista();
        view3d::PaletaRangos();
    }
    void TearDown() override { prueba::reinicia_vista(); }
    // The class and colour of a value in the current range.
    static std::pair<int, int> clase(float v, int sentido) {
        const auto& a = ajustes_dibujo;
        std::int32_t color = 0, k = 0;
        view3d::ClaseColor(v, color, k, a.LimitesClases, a.ColorClase, a.NumeroColoresRango, sentido);
        return {k, color};
    }
    static int color_de_clase(int k) { return ajustes_dibujo.ColorClase[static_cast<std::size_t>(k)]; }
};

using RangoUniforme = PruebaRangos;
using ClaseColor = PruebaRangos;
using PaletaRangos = PruebaRangos;

// n = 75 over 0..10: 73 limits 0, 10/72, ..., 10 and the tolerance 1e-5 (by hand: (10 - 0) x 1e-6).
TEST_F(RangoUniforme, SpreadsTheLimitsEvenly) {
    view3d::RangoUniforme(10.0, 0.0, 0.0, "DESP");
    const auto& a = ajustes_dibujo;
    EXPECT_FLOAT_EQ(a.LimitesClases[0], 0.0f);
    EXPECT_FLOAT_EQ(a.LimitesClases[1], 10.0f / 72.0f);
    EXPECT_FLOAT_EQ(a.LimitesClases[36], 5.0f);
    EXPECT_FLOAT_EQ(a.LimitesClases[72], 10.0f);
    EXPECT_EQ(a.LimitesClasesCopia, a.LimitesClases);
    EXPECT_FLOAT_EQ(a.TolRango, 1e-5f);
    EXPECT_EQ(a.RangoUnico, 0);
    EXPECT_DOUBLE_EQ(a.MaxRango[3], 10.0);  // DESP is quantity 4
    EXPECT_DOUBLE_EQ(a.MinRango[3], 0.0);
}

// Degenerate and collapsed ranges, a scaled top, a restored range and an unknown mode word.
TEST_F(RangoUniforme, DegenerateScaledRestoredAndUnknownRanges) {
    const auto& a = ajustes_dibujo;
    view3d::RangoUniforme(5.0, 5.0, 0.0, "ESFU");
    EXPECT_EQ(a.RangoUnico, 1);
    EXPECT_FLOAT_EQ(a.LimitesClases[0], 5.0f);
    EXPECT_FLOAT_EQ(a.LimitesClases[40], 5.0f);
    EXPECT_FLOAT_EQ(a.TolRango, 1e-6f);
    for (const float v : {-100.0f, 5.0f, 1e6f}) EXPECT_EQ(clase(v, 1), std::make_pair(1, color_de_clase(1)));

    view3d::RangoUniforme(1e-8, 0.0, 0.0, "ESFU");  // not degenerate by the relative test, but below t
    EXPECT_LT(a.LimitesClases[0], a.LimitesClases[72]);
    EXPECT_EQ(a.RangoUnico, 1);

    view3d::RangoUniforme(8.0, 2.0, 0.0, "TENS");
    view3d::RangoUniforme(0.0, 0.0, 0.5, "CARG");  // top of the current range halved: 2 .. 4
    EXPECT_FLOAT_EQ(a.LimitesClases[0], 2.0f);
    EXPECT_FLOAT_EQ(a.LimitesClases[72], 4.0f);
    view3d::RangoUniforme(100.0, -100.0, 0.0, "DESP");
    view3d::RangoUniforme(0.0, 0.0, 0.0, "RecuTENS");
    EXPECT_FLOAT_EQ(a.LimitesClases[0], 2.0f);
    EXPECT_FLOAT_EQ(a.LimitesClases[72], 8.0f);
    EXPECT_DOUBLE_EQ(a.MaxRango[3], 100.0);  // restoring remembers nothing new

    prueba::Registros registros;
    view3d::RangoUniforme(3.0, 1.0, 0.0, "XXXX");
    EXPECT_TRUE(prueba::escrito(registros, "Modo (XXXX) no válido para Rango Uniforme"));
    EXPECT_DOUBLE_EQ(a.MaxRango[0], 3.0);  // remembered under index 1
    EXPECT_FLOAT_EQ(a.LimitesClases[72], 3.0f);
}

// Classes of values in the range 0..10 of 75 colours, ascending and descending (m = 73 limits).
TEST_F(ClaseColor, ClassesInBothSenses) {
    view3d::RangoUniforme(10.0, 0.0, 0.0, "DESP");
    struct Caso {
        const char* id;
        float valor;
        int sentido, clase, color_clase;
    };
    const Caso casos[] = {
        {"asc: within the tolerance below", -1e-6f, 1, 1, 1},
        {"asc: below the range", -1e-4f, 1, 0, 0},
        {"asc: the top", 10.0f, 1, 72, 72},
        {"asc: above the top", 10.001f, 1, 73, 73},
        {"asc: middle", 5.0f, 1, 37, 37},
        {"desc: below the range", -1.0f, 2, 0, 0},
        {"desc: just above L(1)", 0.01f, 2, 73, 72},
        {"desc: above the range", 20.0f, 2, 1, 0},
        {"sense 0 takes ModoColor (1)", 5.0f, 0, 37, 37},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(clase(c.valor, c.sentido), std::make_pair(c.clase, color_de_clase(c.color_clase)));
    }
    std::int32_t color = -1, k = -1;
    view3d::ClaseColor(5.0f, color, k, ajustes_dibujo.LimitesClases, ajustes_dibujo.ColorClase, 2, 1);
    EXPECT_EQ(k, 0);  // two colours have no limits
    EXPECT_EQ(color, color_de_clase(0));
}

// Class 0 BLANCO, classes 1..72 palette entries 41..112 with the ramp's colours, 73 GRIS-B, 74 NEGRO.
TEST_F(PaletaRangos, ClassColoursFromTheRamp) {
    const auto& a = ajustes_dibujo;
    const auto& p = view3d::paleta;
    EXPECT_EQ(a.ColorClase[0], p.Blanco);
    EXPECT_EQ(a.ColorClase[1], 41);
    EXPECT_EQ(a.ColorClase[72], 112);
    EXPECT_EQ(a.ColorClase[73], p.GrisB);
    EXPECT_EQ(a.ColorClase[74], p.Negro);
    EXPECT_FLOAT_EQ(p.RojoColores(41), p.RampaRojo(1));
    EXPECT_FLOAT_EQ(p.AzulColores(113), p.RampaAzul(73));
    EXPECT_GT(p.AzulColores(41), p.AzulColores(113));  // the low end bluish, the high end red
    EXPECT_GT(p.RojoColores(113), p.RojoColores(41));
    view3d::ajustes_dibujo.RangoGrises = 1;
    view3d::PaletaRangos();
    EXPECT_FLOAT_EQ(p.RojoColores(41), p.VerdeColores(41));  // grey
}

}  // namespace

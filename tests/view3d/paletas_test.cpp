// tests/view3d/paletas_test.cpp: the named colours, grey levels and ramps of the palette.
#include <cmath>
#include <string>

#include "platform/kit/kit.h"
#include "store/texto.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

using view3d::paleta;

// Composed value of three channels 0..255.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Fixture over the global paleta, which outlives each test. Every test starts from an emptied
// palette filled again by IniPaletas, and TearDown leaves it in that same state for whatever runs
// next.
class PruebaPaleta : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        // Emptying comes first because IniPaletas leaves ramps and range colours as they are;
        // without it, values set by an earlier test would survive the refill.
        paleta = {};
        view3d::IniPaletas();
    }
    void TearDown() override {
        paleta = {};
        view3d::IniPaletas();
    }
    // The ramp entry k as (r, g, b) fractions.
    static std::array<float, 3> rampa(int k) {
        return {paleta.RampaRojo(k), paleta.RampaVerde(k), paleta.RampaAzul(k)};
    }
};

using IniPaletas = PruebaPaleta;
using TipoPaleta = PruebaPaleta;

TEST_F(IniPaletas, NamedColoursWithTheirNumbersAndFractions) {
    struct Caso {
        int numero;
        const char* nombre;
        // A pointer to member lets one loop check each named variable together with the tables
        // indexed by its number.
        std::int32_t view3d::Paleta::*variable;
        float r, g, b;
    };
    const Caso casos[] = {
        {1, "NEGRO", &view3d::Paleta::Negro, 0, 0, 0},
        {2, "BLANCO", &view3d::Paleta::Blanco, 1, 1, 1},
        {5, "GRIS-O", &view3d::Paleta::GrisO, 0.3f, 0.3f, 0.3f},
        {7, "ROJO-M", &view3d::Paleta::RojoM, 0.8f, 0, 0},
        {13, "VERDE-M", &view3d::Paleta::VerdeM, 0, 0.75f, 0},
        {18, "AZUL-B", &view3d::Paleta::AzulB, 0, 0, 1},
        {25, "MARRON-M", &view3d::Paleta::MarronM, 0.8f, 0.64f, 0.4f},
        {27, "NARANJA", &view3d::Paleta::Naranja, 1, 0.5f, 0},
        {28, "AZUL-C", &view3d::Paleta::AzulC, 218.5f / 255.0f, 232.0f / 255.0f, 1},
        {30, "CIANO-OO", &view3d::Paleta::CianoOO, 0, 0.45f, 0.5f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(paleta.*c.variable, c.numero);
        // The whole stored field is compared, fill included: NEGRO has to match as 8 characters,
        // while CIANO-OO already takes up all 8.
        EXPECT_EQ(paleta.NombresColores(c.numero).vista(), store::rellena(c.nombre, 8));
        EXPECT_FLOAT_EQ(paleta.RojoColores(c.numero), c.r);
        EXPECT_FLOAT_EQ(paleta.VerdeColores(c.numero), c.g);
        EXPECT_FLOAT_EQ(paleta.AzulColores(c.numero), c.b);
    }
    // Number 38 comes right after the last category colour, 37, and has a blank name.
    EXPECT_EQ(paleta.NombresColores(38).recortado(), "");
}

TEST_F(IniPaletas, WindowAndCategoryColoursCopyTheirSources) {
    struct Caso {
        const char* nombre;
        view3d::ColorVentana view3d::Paleta::*color;
        int numero;
        std::int32_t compuesto;
    };
    const Caso casos[] = {
        {"FondoVM", &view3d::Paleta::FondoVM, 31, 16771290},  // 218 + 256 x 232 + 65536 x 255
        {"FondoM", &view3d::Paleta::FondoM, 32, 16771290},
        {"FondoF", &view3d::Paleta::FondoF, 33, 16771290},
        {"FondoT", &view3d::Paleta::FondoT, 34, rgb(255, 255, 255)},
        {"TextoM", &view3d::Paleta::TextoM, 35, 0},
        {"Nudos", &view3d::Paleta::Nudos, 36, rgb(0, 127, 0)},
        {"Elemento", &view3d::Paleta::Elemento, 37, rgb(0, 191, 0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ((paleta.*c.color).numero, c.numero);
        EXPECT_EQ((paleta.*c.color).compuesto, c.compuesto);
        // The composed value kept in the member and the one looked up by number must agree.
        EXPECT_EQ(view3d::color_de_numero(c.numero), c.compuesto);
        EXPECT_EQ(paleta.NombresColores(c.numero).recortado(), c.nombre);
    }
    EXPECT_EQ(paleta.FondoMGuardado, 32);
    EXPECT_EQ(paleta.FondoFGuardado, 33);
    EXPECT_EQ(paleta.FondoTGuardado, 34);
    // Numbers without a colour answer -1, which no composed value can equal, since those run from
    // 0 to 16777215.
    EXPECT_EQ(view3d::color_de_numero(0), -1);
    EXPECT_EQ(view3d::color_de_numero(297), -1);
}

TEST_F(IniPaletas, GreyLevelsAndSteps) {
    // Level i holds trunc(255 i / 256) in its three channels, so level 2 gives 1.99, cut to 1, and
    // level 255 gives 254.004, cut to 254: the last grey is not pure white.
    EXPECT_EQ(paleta.NumeroGrises, 256);
    EXPECT_EQ(paleta.ColoresGrises[0], 0);
    EXPECT_EQ(paleta.ColoresGrises[1], 0);  // trunc(255 / 256)
    EXPECT_EQ(paleta.ColoresGrises[2], rgb(1, 1, 1));
    EXPECT_EQ(paleta.ColoresGrises[255], rgb(254, 254, 254));
    for (int k = 0; k < 16; ++k) EXPECT_EQ(paleta.Escalones16[static_cast<std::size_t>(k)], 16 * k);
}

TEST_F(IniPaletas, RestoresTheNamedColoursAndLeavesRampsAndRangeColours) {
    paleta.RojoColores(36) = 0.2f;  // a colour command changed the nodes
    paleta.FondoM.numero = paleta.Blanco;
    paleta.FondoMGuardado = 0;
    paleta.RojoColores(41) = 0.7f;  // a range colour
    // The ramp is built before the second IniPaletas so that there is something for that call to
    // preserve.
    view3d::TipoPaleta(4, "Colores");
    view3d::IniPaletas();
    EXPECT_FLOAT_EQ(paleta.RojoColores(36), 0.0f);
    EXPECT_EQ(paleta.FondoM.numero, 32);
    EXPECT_EQ(paleta.FondoMGuardado, 32);
    EXPECT_FLOAT_EQ(paleta.RojoColores(41), 0.7f);
    EXPECT_EQ(paleta.RampaCompuesta(4), rgb(255, 229, 0));
}

TEST_F(TipoPaleta, FourColourRampRunsFromBlueToRed) {
    view3d::TipoPaleta(4, "Colores");  // positions 0.9, 1.9, 2.9, 3.9 for j = 1..4
    // Position j counts from the red end, so entry k takes j = 5 - k. Entry 4 has position 0.9:
    // full red, with green rising to 0.9. Entry 3 has 1.9: full green, with red down to 2 - 1.9 =
    // 0.1. Entry 1 has 3.9: full blue, with green down to 4 - 3.9 = 0.1.
    const std::array<float, 3> esperado[] = {{0, 0.1f, 1}, {0, 1, 0.9f}, {0.1f, 1, 0}, {1, 0.9f, 0}};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto c = rampa(k);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(c[i], esperado[k - 1][i], 1e-6);
    }
    // Channels are cut, not rounded: 0.1 x 255 = 25.5 gives 25, and 0.9 x 255 = 229.5 gives 229.
    EXPECT_EQ(paleta.RampaCompuesta(1), rgb(0, 25, 255));
    EXPECT_EQ(paleta.RampaCompuesta(4), rgb(255, 229, 0));
}

TEST_F(TipoPaleta, DefaultRangeSizeEndsInPureRed) {
    view3d::TipoPaleta(73, "Colores");  // position of j = 1 is 4 / 73 - 0.1 < 0: taken as 0
    // Exact equality holds because the position is clamped to 0, where no green has been mixed in
    // yet.
    EXPECT_EQ(rampa(73), (std::array<float, 3>{1, 0, 0}));
    EXPECT_EQ(paleta.RampaCompuesta(73), 255);
    EXPECT_NEAR(paleta.RampaAzul(1), 1.0f, 1e-6);
}

TEST_F(TipoPaleta, GreyRampFromLightToBlack) {
    // A marker value, to show that the grey ramp writes the fractions but not the composed
    // colours.
    paleta.RampaCompuesta(1) = 12345;
    view3d::TipoPaleta(5, "Grises");
    // Entry k of n has level 1 - k / n, so k = 1 of 5 gives 0.8 and the last entry is black.
    const float niveles[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(paleta.RampaRojo(k), niveles[k - 1], 1e-6);
        EXPECT_EQ(paleta.RampaRojo(k), paleta.RampaVerde(k));
        EXPECT_EQ(paleta.RampaRojo(k), paleta.RampaAzul(k));
    }
    EXPECT_EQ(paleta.RampaCompuesta(1), 12345);
}

TEST_F(TipoPaleta, NoEntriesAndUnknownTypesChangeNothing) {
    struct Caso {
        const char* id;
        int n;
        const char* tipo;
        const char* aviso;  // "" none
    };
    // Zero entries are accepted silently. The type word is case-sensitive, and the warning quotes
    // it without its trailing blanks.
    const Caso casos[] = {{"Colores 0", 0, "Colores", ""},
                          {"Grises 0", 0, "Grises", ""},
                          {"minusculas", 4, "colores", "Tipo de paleta: colores, no válida"},
                          {"blancos", 4, "Arcoiris  ", "Tipo de paleta: Arcoiris, no válida"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Resetting inside the loop empties the list of message boxes, so the count of one below
        // belongs to this case alone.
        prueba::reinicia_todo();
        view3d::TipoPaleta(4, "Colores");
        const view3d::Paleta antes = paleta;
        view3d::TipoPaleta(c.n, c.tipo);
        // The comparison covers the full capacity of the ramp, so a write beyond the four entries
        // in use would show too.
        for (int k = 1; k <= view3d::kEntradasRampa; ++k) {
            EXPECT_EQ(paleta.RampaRojo(k), antes.RampaRojo(k));
            EXPECT_EQ(paleta.RampaVerde(k), antes.RampaVerde(k));
            EXPECT_EQ(paleta.RampaCompuesta(k), antes.RampaCompuesta(k));
        }
        const auto& cajas = kit::sin_pantalla::cajas();
        if (*c.aviso == '\0') {
            EXPECT_TRUE(cajas.empty());
        } else {
            // ASSERT rather than EXPECT: the next line indexes the first box, which must exist.
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_EQ(store::recorta(cajas[0].texto), c.aviso);
        }
    }
}

TEST_F(TipoPaleta, WindowsPaletteTakesTheLastColourRamp) {
    view3d::TipoPaleta(4, "Colores");
    view3d::TipoPaleta(2, "Grises");  // the grey ramp leaves the composed colours alone
    // Had the load used the fractions, entry 1 would come out as the grey 0.5 left by the
    // two-level ramp instead of the blue (0, 25, 255).
    view3d::TipoPaleta(4, "ColoresW");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(kit::color_paleta(k), paleta.RampaCompuesta(k)) << k;
    EXPECT_EQ(kit::color_paleta(1), rgb(0, 25, 255));
    // Just four entries were loaded, so the fifth answers -1.
    EXPECT_EQ(kit::color_paleta(5), -1);
}

}  // namespace

// Tests of graphs/plot2d.cpp: the 2-D plot layer drawn off-screen and its pixels read back: a filled
// polygon's exact palette colour, the stipple of a one-pixel line, a cross marker, text boxes worked out
// by hand, glyphs inside their box, turned text, warnings of undefined markers and fonts.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "tests/view3d/arnes_gl.h"

namespace {

using graphs::estado_capa_2d;
using prueba::ArnesGl;
namespace sp = kit::sin_pantalla;

class CapaDosD : public ArnesGl {
  protected:
    void SetUp() override {
        ArnesGl::SetUp();
        graphs::reinicia_capa_2d();
    }
    // A context of w x h pixels with the layer's viewport over it and one world unit a pixel.
    void prepara(int w, int h) {
        abre(w, h);
        graphs::PkF_vista(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
        graphs::PkF_proyeccion(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
    }
    struct Extension {
        int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1, n = 0;
    };
    [[nodiscard]] Extension encendidos() const {
        Extension e;
        for (int y = 0; y < alto_; ++y)
            for (int x = 0; x < ancho_; ++x)
                if (encendido(x, y)) {
                    e = {std::min(e.x0, x), std::max(e.x1, x), std::min(e.y0, y), std::max(e.y1, y), e.n + 1};
                }
        return e;
    }
    [[nodiscard]] std::string ultima_caja() const {
        return sp::cajas().empty() ? std::string() : prueba::lineas_caja(sp::cajas().back().texto).front();
    }
};

TEST_F(CapaDosD, PkF_relleno_ExactPaletteColourInsideBackgroundOutside) {
    prepara(200, 200);
    graphs::PkF_proyeccion(0.0f, 10.0f, 0.0f, 10.0f);
    const int color = view3d::paleta.VerdeM;
    const std::array<float, 4> x{2, 8, 8, 2}, y{2, 2, 8, 8};
    dibuja([&] { graphs::PkF_relleno(1, color, 4, x, y); });
    EXPECT_EQ(pixel(100, 100), prueba::rgb_paleta(color));
    EXPECT_EQ(pixel(45, 45), prueba::rgb_paleta(color));
    EXPECT_EQ(pixel(20, 100), (prueba::Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(180, 180), (prueba::Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(100, 170), (prueba::Rgb{255, 255, 255}));
}

TEST_F(CapaDosD, PkF_linea_StippleF0F0GivesRunsOfFourAndShortPolylinesDrawNothing) {
    prepara(200, 60);
    const std::array<float, 2> x{0.5f, 199.5f}, y{30.5f, 30.5f};
    dibuja([&] { graphs::PkF_linea(2, view3d::paleta.Negro, 2, x, y, 1.0f); });
    std::vector<int> tramos;  // lengths of the runs of lit and dark pixels along the row
    bool antes = encendido(0, 30);
    int largo = 0;
    for (int i = 0; i < 200; ++i) {
        if (encendido(i, 30) != antes) {
            tramos.push_back(largo);
            largo = 0;
            antes = !antes;
        }
        ++largo;
    }
    ASSERT_GE(tramos.size(), 40u);
    for (std::size_t k = 1; k + 1 < tramos.size(); ++k)
        EXPECT_EQ(tramos[k], 4) << "tramo " << k;  // ends aside
    EXPECT_FALSE(encendido(10, 29));
    EXPECT_FALSE(encendido(10, 31));
    // The pattern starts at the line's first pixel with its low bits: four dark, then four lit.
    EXPECT_FALSE(encendido(1, 30));
    EXPECT_TRUE(encendido(5, 30));
    // Solid line: every pixel of the row lit; 0 and 1 points: nothing at all.
    dibuja([&] { graphs::PkF_linea(1, view3d::paleta.Negro, 2, x, y, 1.0f); });
    for (int i = 1; i < 199; ++i) ASSERT_TRUE(encendido(i, 30)) << i;
    for (const int n : {0, 1}) {
        SCOPED_TRACE(n);
        glClear(GL_COLOR_BUFFER_BIT);
        dibuja([&] { graphs::PkF_linea(1, view3d::paleta.Negro, n, x, y, 3.0f); });
        EXPECT_EQ(encendidos().n, 0);
    }
}

TEST_F(CapaDosD, PkF_marca_CrossSquareAndUndefinedType) {
    prepara(200, 200);
    const int negro = view3d::paleta.Negro;
    dibuja([&] { graphs::PkF_marca(2, negro, 41.0f, 100.5f, 100.5f); });
    for (int d = -18; d <= 18; ++d) {
        EXPECT_TRUE(encendido(100 + d, 100)) << d;
        EXPECT_TRUE(encendido(100, 100 + d)) << d;
    }
    EXPECT_FALSE(encendido(90, 90));
    EXPECT_FALSE(encendido(130, 100));
    const Extension cruz = encendidos();
    EXPECT_EQ(cruz.x1 - cruz.x0, cruz.y1 - cruz.y0);
    // Types 5 and 6 are 3 and 4; 0 and undefined types draw nothing, an undefined one warns.
    struct Caso {
        int tipo;
        bool centro;  // the centre is lit
        bool borde;   // the outline is lit
    };
    const Caso casos[] = {
        {0, false, false}, {3, false, true}, {5, false, true}, {4, true, true}, {6, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        glClear(GL_COLOR_BUFFER_BIT);
        dibuja([&] { graphs::PkF_marca(c.tipo, negro, 40.0f, 100.5f, 100.5f); });
        EXPECT_EQ(encendido(100, 100), c.centro);
        EXPECT_EQ(encendido(80, 100), c.borde);
    }
    const std::size_t cajas = sp::cajas().size();
    glClear(GL_COLOR_BUFFER_BIT);
    dibuja([&] { graphs::PkF_marca(7, negro, 40.0f, 100.5f, 100.5f); });
    EXPECT_EQ(encendidos().n, 0);
    ASSERT_EQ(sp::cajas().size(), cajas + 1);
    EXPECT_EQ(ultima_caja(), "* ATENCION * Tipo de punto  7 no definido");
}

TEST_F(CapaDosD, pkF_creaFuente_SizesAnglesAndUndefinedFontKeepsFace) {
    prepara(400, 400);
    graphs::pkF_creaFuente(2, 1, 0, 0, 0.0f, 0.06f, 0.5f);
    EXPECT_EQ(estado_capa_2d.alto, 24);   // 400 x 0.06 = 24
    EXPECT_EQ(estado_capa_2d.ancho, 12);  // 24 x 0.5
    EXPECT_EQ(estado_capa_2d.angulo, 0);
    EXPECT_EQ(estado_capa_2d.cara, "Courier");
    EXPECT_NE(estado_capa_2d.base, 0u);
    const std::uint32_t base = estado_capa_2d.base;
    graphs::pkF_creaFuente(3, 1, 0, 0, 90.0f, 0.015f, 0.55f);
    EXPECT_EQ(estado_capa_2d.angulo, 900);
    EXPECT_EQ(estado_capa_2d.alto, 6);   // trunc(6 + 0.5)
    EXPECT_EQ(estado_capa_2d.ancho, 3);  // trunc(3.3)
    EXPECT_EQ(estado_capa_2d.cara, "Arial");
    EXPECT_EQ(estado_capa_2d.base, base);  // the lists are reserved once
    const std::size_t cajas = sp::cajas().size();
    graphs::pkF_creaFuente(5, 1, 0, 0, 0.0f, 0.06f, 0.5f);
    ASSERT_EQ(sp::cajas().size(), cajas + 1);
    EXPECT_EQ(ultima_caja(), "Fuente de texto no definido (   5)");
    EXPECT_EQ(estado_capa_2d.cara, "Arial");
    EXPECT_EQ(estado_capa_2d.alto, 24);
}

// The box of a text, worked out by hand: viewport 400 x 400 px over a world of 10 x 10, characters
// 24 x 12 px, so 0.6 x 0.3 world units; "ABC" is 0.9 wide.
TEST_F(CapaDosD, PkF_extension_BoxesByAlignment) {
    prepara(400, 400);
    graphs::PkF_proyeccion(0.0f, 10.0f, 0.0f, 10.0f);
    struct Caso {
        int horizontal, vertical;
        float x0, y0;  // lower left corner for the point (5, 5)
    };
    const Caso casos[] = {{2, 3, 4.55f, 4.7f}, {3, 1, 4.1f, 4.4f},  {0, 0, 5.0f, 5.0f}, {1, 5, 5.0f, 5.0f},
                          {1, 2, 5.0f, 4.52f}, {1, 4, 5.0f, 4.88f}, {7, 9, 0.0f, 0.0f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.horizontal) + "," + std::to_string(c.vertical));
        graphs::pkF_creaFuente(3, 1, c.horizontal, c.vertical, 0.0f, 0.06f, 0.5f);
        std::array<float, 4> bx{}, by{};
        graphs::PkF_extension(5.0f, 5.0f, "ABC", bx, by, 3);
        EXPECT_NEAR(bx[0], c.x0, 1e-5f);
        EXPECT_NEAR(bx[1], c.x0 + 0.9f, 1e-5f);
        EXPECT_NEAR(bx[2], c.x0 + 0.9f, 1e-5f);
        EXPECT_NEAR(bx[3], c.x0, 1e-5f);
        EXPECT_NEAR(by[0], c.y0, 1e-5f);
        EXPECT_NEAR(by[1], c.y0, 1e-5f);
        EXPECT_NEAR(by[2], c.y0 + 0.6f, 1e-5f);
        EXPECT_NEAR(by[3], c.y0 + 0.6f, 1e-5f);
    }
}

// Glyphs drawn: the pixels of "H" (and of a right-aligned "HHHH") lie inside the box PkF_extension
// gives, in every face; control codes are blanks.
TEST_F(CapaDosD, PkF_texto_GlyphsInsideTheirBox) {
    prepara(400, 400);
    struct Caso {
        int fuente, horizontal;
        const char* texto;
    };
    const Caso casos[] = {{1, 1, "H"}, {2, 1, "H"}, {3, 1, "H"}, {4, 1, "H"}, {3, 3, "HHHH"}, {3, 2, "HgjH"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.fuente) + " " + c.texto);
        glClear(GL_COLOR_BUFFER_BIT);
        graphs::pkF_creaFuente(c.fuente, view3d::paleta.Negro, c.horizontal, 0, 0.0f, 0.06f, 0.5f);
        const int n = static_cast<int>(std::string(c.texto).size());
        dibuja([&] { graphs::PkF_texto(200.0f, 100.0f, c.texto, n); });
        std::array<float, 4> bx{}, by{};
        graphs::PkF_extension(200.0f, 100.0f, c.texto, bx, by, n);
        const Extension e = encendidos();
        ASSERT_GT(e.n, 20);
        EXPECT_GE(e.x0, static_cast<int>(bx[0]));
        EXPECT_LT(e.x1, static_cast<int>(bx[1]));
        EXPECT_GE(e.y0, static_cast<int>(by[0]));
        EXPECT_LT(e.y1, static_cast<int>(by[2]));
        EXPECT_GT(e.x1 - e.x0, (n - 1) * 12);  // one glyph a character width
    }
    glClear(GL_COLOR_BUFFER_BIT);
    graphs::pkF_creaFuente(3, view3d::paleta.Negro, 1, 0, 0.0f, 0.06f, 0.5f);
    dibuja([&] { graphs::PkF_texto(100.0f, 100.0f, " H", 2); });
    const std::vector<std::uint8_t> blanco = imagen_.rgba;
    glClear(GL_COLOR_BUFFER_BIT);
    dibuja([&] { graphs::PkF_texto(100.0f, 100.0f, "\x01H", 2); });
    EXPECT_EQ(imagen_.rgba, blanco);
    // n counts the characters drawn: 0 draws nothing.
    glClear(GL_COLOR_BUFFER_BIT);
    dibuja([&] { graphs::PkF_texto(100.0f, 100.0f, "HHH", 0); });
    EXPECT_EQ(encendidos().n, 0);
}

TEST_F(CapaDosD, PkF_texto_AngleNinetyWritesUpwards) {
    prepara(400, 400);
    graphs::pkF_creaFuente(3, view3d::paleta.Negro, 1, 0, 90.0f, 0.06f, 0.5f);
    dibuja([&] { graphs::PkF_texto(200.0f, 100.0f, "HHHHHH", 6); });
    const Extension e = encendidos();
    ASSERT_GT(e.n, 50);
    EXPECT_GT(e.y1 - e.y0, 60);  // six glyphs of 12 pixels upwards
    EXPECT_LT(e.x1 - e.x0, 26);  // one glyph high across
    EXPECT_GE(e.y0, 100);        // from the raster position up
    EXPECT_LE(e.x1, 200 + 12);
}

// A turned text keeps its alignments along its direction: centred and hanging below, turned 90
// degrees, its box is centred on the point's height and stands right of it (hand-turned corners).
TEST_F(CapaDosD, PkF_extension_TurnedBoxAndGlyphsInside) {
    prepara(400, 400);
    graphs::pkF_creaFuente(2, view3d::paleta.Negro, 2, 1, 90.0f, 0.06f, 0.5f);  // 24 x 12 pixels
    std::array<float, 4> bx{}, by{};
    graphs::PkF_extension(200.0f, 200.0f, "HHHH", bx, by, 4);
    const std::array<float, 4> ex{224, 224, 200, 200}, ey{176, 224, 224, 176};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(bx[k], ex[k], 1e-3f) << k;
        EXPECT_NEAR(by[k], ey[k], 1e-3f) << k;
    }
    dibuja([&] { graphs::PkF_texto(200.0f, 200.0f, "HHHH", 4); });
    const Extension e = encendidos();
    ASSERT_GT(e.n, 50);
    EXPECT_GE(e.y0, 176);
    EXPECT_LE(e.y1, 224);
    EXPECT_GT(e.y1 - e.y0, 36);
    EXPECT_GE(e.x0, 196);
    EXPECT_LE(e.x1, 228);
}

}  // namespace

// Tests of view3d/textos.cpp: font sizes and faces, the box of a window text, window and 3-D texts drawn
// off-screen (their lit pixels against FreeType's own metrics and the palette's RGB), numbers, control
// bytes, polygon glyphs by GL feedback, the kit's justified text and the glyph list base.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/modulo.h"
#include "store/bloques.h"
#include "tests/view3d/arnes_gl.h"
#include "tests/view3d/casos_dibujo.h"

namespace {

using prueba::ArnesGl;
using view3d::estado_textos;
namespace sp = kit::sin_pantalla;

class Textos : public ArnesGl {};

// The lit columns and rows of the image: first and last, from the bottom left.
struct Extension {
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
};
Extension extension(int ancho, int alto, const std::function<bool(int, int)>& lit) {
    Extension e;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            if (lit(x, y)) {
                e.x0 = std::min(e.x0, x);
                e.x1 = std::max(e.x1, x);
                e.y0 = std::min(e.y0, y);
                e.y1 = std::max(e.y1, y);
            }
    return e;
}

// FreeType's own advances of a text in DejaVu Sans at an em of w x h pixels, in pixels.
float avances_freetype(const char* texto, int w, int h, bool contorno = false) {
    EXPECT_NE(kit::detalle::modulo(), nullptr);  // FreeType's functions are bound through the module
    FT_Library lib = nullptr;
    FT_Face cara = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&lib), 0);
    EXPECT_EQ(FT_New_Face(lib, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &cara), 0);
    float suma = 0.0f;
    if (contorno) {
        for (const char* c = texto; *c != 0; ++c) {
            FT_Load_Char(cara, static_cast<FT_ULong>(*c), FT_LOAD_NO_SCALE);
            suma += static_cast<float>(cara->glyph->advance.x) / static_cast<float>(cara->units_per_EM);
        }
    } else {
        FT_Set_Pixel_Sizes(cara, static_cast<FT_UInt>(w), static_cast<FT_UInt>(h));
        for (const char* c = texto; *c != 0; ++c) {
            FT_Load_Char(cara, static_cast<FT_ULong>(*c), FT_LOAD_DEFAULT);
            suma += static_cast<float>(cara->glyph->advance.x) / 64.0f;
        }
    }
    FT_Done_Face(cara);
    FT_Done_FreeType(lib);
    return suma;
}

TEST_F(Textos, PkM_creaFuente_TamanosCarasYCodigosNoDefinidos) {
    abre(200, 600);
    view3d::PkM_creaFuente(3, 1, 0, 0, 0.0f, 0.015f, 0.5f);
    EXPECT_EQ(estado_textos.alto, 9);   // 600 x 0.015 = 9
    EXPECT_EQ(estado_textos.ancho, 5);  // 9 x 0.5 + 0.5 = 5
    EXPECT_NE(estado_textos.base, 0u);
    struct Caso {
        int codigo;
        const char* cara;  // "" undefined
    };
    const Caso casos[] = {{1, "Roman"},  {2, "Courier"}, {3, "Arial"}, {4, "Times New Roman"},
                          {30, "Arial"}, {10, "Roman"},  {5, ""},      {9, ""},
                          {0, ""},       {-3, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        store::estado_general.IESTADO = 0;
        estado_textos.cara = store::Texto<20>{"previa"};
        const std::size_t antes = sp::cajas().size();
        view3d::PkM_creaFuente(c.codigo, 7, 2, 3, 0.0f, 0.015f, 0.5f);
        EXPECT_EQ(estado_textos.horizontal, 2);  // the alignments and colour are stored either way
        EXPECT_EQ(estado_textos.color, 7);
        const std::vector<kit::sin_pantalla::Caja> cajas(
            sp::cajas().begin() + static_cast<std::ptrdiff_t>(antes), sp::cajas().end());
        if (*c.cara != '\0') {
            EXPECT_EQ(estado_textos.cara.recortado(), c.cara);
            EXPECT_TRUE(cajas.empty()) << cajas[0].texto;
            EXPECT_EQ(store::estado_general.IESTADO, 0);
        } else {
            EXPECT_EQ(estado_textos.cara.recortado(), "previa");
            ASSERT_EQ(cajas.size(), 2u);
            const int cara = c.codigo > 4 ? c.codigo / 10 : c.codigo;
            char esperado[48];
            std::snprintf(esperado, sizeof esperado, "Fuente de texto no definida (%4d)", cara);
            EXPECT_EQ(store::recorta(cajas[0].texto), esperado);
            EXPECT_EQ(store::recorta(cajas[1].texto), "pkM_creaFuente");
            EXPECT_EQ(store::estado_general.IESTADO, 1);
        }
    }
}

TEST_F(Textos, CajaTexto2D_AlineacionesSegunLaCaja) {
    abre(200, 600);  // projection of one unit per pixel: s = 1
    view3d::PkM_creaFuente(3, 1, 2, 0, 0.0f, 0.015f, 0.5f);
    std::array<float, 4> xs{}, ys{};
    view3d::CajaTexto2D(100.0f, 50.0f, "0123456789", xs, ys);
    EXPECT_FLOAT_EQ(xs[0], 75.0f);  // 10 x 5 / 2 = 25 to the left
    EXPECT_FLOAT_EQ(xs[1], 125.0f);
    EXPECT_FLOAT_EQ(ys[0], 50.0f);
    EXPECT_FLOAT_EQ(ys[2], 59.0f);
    view3d::PkM_creaFuente(3, 1, 3, 1, 0.0f, 0.015f, 0.5f);  // right, top
    view3d::CajaTexto2D(100.0f, 50.0f, "0123456789", xs, ys);
    EXPECT_FLOAT_EQ(xs[0], 50.0f);
    EXPECT_FLOAT_EQ(ys[2], 50.0f);  // the top of the box at y: the baseline at y - 2h/3
    EXPECT_FLOAT_EQ(ys[0], 41.0f);
}

TEST_F(Textos, Texto2D_CentradoEnSuPuntoConLosAvancesDeFreeType) {
    prueba::caso_texto_centrado(*this);
    const Extension e = extension(ancho_, alto_, [this](int x, int y) { return encendido(x, y); });
    const float avance = avances_freetype("HOLA", 10, 9);
    EXPECT_LE(e.x1 - e.x0 + 1, std::ceil(avance));
    EXPECT_GE(e.x1 - e.x0 + 1, avance - 3.0f);  // the side bearings of H and A
    EXPECT_GE(e.y1 - e.y0 + 1, 6);              // capitals reach the cap height
}

TEST_F(Textos, Texto2D_CaracteresDeNuevePixelesYBytesDeControlEnBlanco) {
    abre(200, 600);
    view3d::PkM_creaFuente(3, 1, 0, 0, 0.0f, 0.015f, 0.5f);
    dibuja([] { view3d::Texto2D(10.0f, 300.0f, "Hg"); });
    const Extension e = extension(ancho_, alto_, [this](int x, int y) { return encendido(x, y); });
    EXPECT_LE(e.y1 - e.y0 + 1, 9);  // cap height plus descender within the 9-pixel em
    EXPECT_GE(e.y1 - e.y0 + 1, 8);
    const kit::Imagen con_blanco = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        dibuja([] {
            view3d::Texto2D(10.0f, 300.0f,
                            "A B\x7F"
                            "C");
        });
        return imagen_;
    }();
    glClear(GL_COLOR_BUFFER_BIT);
    dibuja([] {
        view3d::Texto2D(10.0f, 300.0f,
                        "A\tB\x01"
                        "C");
    });
    EXPECT_EQ(imagen_.rgba, con_blanco.rgba);
}

TEST_F(Textos, NumeroPunto3D_ComoSuTextoEscrito) {
    abre(300, 600);
    view3d::PkM_creaFuente(2, 1, 2, 3, 0.0f, 0.015f, 0.5f);  // alignments do not move 3-D texts
    struct Caso {
        float valor;
        const char* texto;
    };
    for (const Caso& c : {Caso{12.5f, "  12.500"}, Caso{0.0f, "0.0"}, Caso{2.0e7f, "  20.000E+06"}}) {
        SCOPED_TRACE(c.texto);
        glClear(GL_COLOR_BUFFER_BIT);
        dibuja([&] { view3d::TextoPunto3D(20.0f, 300.0f, 0.0f, c.texto); });
        const kit::Imagen esperada = imagen_;
        const Extension e = extension(ancho_, alto_, [this](int x, int y) { return encendido(x, y); });
        EXPECT_GE(e.x0, 20);  // drawn from the point, not centred on it
        glClear(GL_COLOR_BUFFER_BIT);
        dibuja([&] { view3d::NumeroPunto3D(20.0f, 300.0f, 0.0f, c.valor); });
        EXPECT_EQ(imagen_.rgba, esperada.rgba);
    }
}

TEST_F(Textos, TextoPunto3D_GlifosPoligonalesDeUnaUnidadPorEm) {
    abre(400, 400);
    view3d::ajustes_dibujo.TextosTrueType = 1;
    view3d::PkM_creaFuente(3, 1, 0, 0, 0.0f, 0.015f, 0.5f);
    const std::vector<float> f = realimentacion([] {
        glPushMatrix();
        glScalef(100.0f, 100.0f, 1.0f);
        view3d::TextoPunto3D(1.0f, 1.0f, 0.0f, "I");
        glPopMatrix();
    });
    float ymin = 1e9f, ymax = -1e9f;
    int poligonos = 0;
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] == GL_POLYGON_TOKEN) {
            const int n = static_cast<int>(f[i + 1]);
            ++poligonos;
            for (int k = 0; k < n; ++k) {
                ymin = std::min(ymin, f[i + 2 + 3 * k + 1]);
                ymax = std::max(ymax, f[i + 2 + 3 * k + 1]);
            }
            i += 2 + 3 * static_cast<std::size_t>(n);
        } else {
            i += 1;
        }
    }
    EXPECT_GT(poligonos, 0);
    // The I of DejaVu Sans runs from the baseline to its cap height (FreeType: yMax of the glyph box).
    ASSERT_NE(kit::detalle::modulo(), nullptr);  // FreeType's functions are bound through the module
    FT_Library lib = nullptr;
    FT_Face cara = nullptr;
    FT_Init_FreeType(&lib);
    FT_New_Face(lib, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &cara);
    FT_Load_Char(cara, 'I', FT_LOAD_NO_SCALE);
    const float alto =
        static_cast<float>(cara->glyph->metrics.height) / static_cast<float>(cara->units_per_EM);
    FT_Done_Face(cara);
    FT_Done_FreeType(lib);
    EXPECT_NEAR(ymin, 100.0f, 0.01f);
    EXPECT_NEAR(ymax, 100.0f + 100.0f * view3d::kEscalaContornos * alto, 0.01f);
}

TEST_F(Textos, TextoEscalado3D_JustificadoPorLosAvances) {
    abre(400, 100);
    const float avance = avances_freetype("Usuario", 0, 0, true);
    struct Caso {
        const char* palabra;
        float desde;  // first x in ems
    };
    for (const Caso& c :
         {Caso{"Izquierda", 0.0f}, Caso{"Derecha", -avance}, Caso{"Centro", -avance / 2.0f}}) {
        SCOPED_TRACE(c.palabra);
        glClear(GL_COLOR_BUFFER_BIT);
        view3d::TextoEscalado3D(200.0f, 50.0f, 0.0f, 20.0f, view3d::paleta.AzulM, 1.0f, "Usuario", c.palabra);
        kit::intercambia_gl(kVentana);
        ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen_), 0);
        const Extension e = extension(ancho_, alto_, [this](int x, int y) { return encendido(x, y); });
        // The lit span lies within the advances (side bearings of a fraction of an em).
        EXPECT_GE(e.x0, 200.0f + 20.0f * c.desde - 1.0f);
        EXPECT_LE(e.x0, 200.0f + 20.0f * (c.desde + 0.2f));
        EXPECT_LE(e.x1, 200.0f + 20.0f * (c.desde + avance) + 1.0f);
        EXPECT_GE(e.x1, 200.0f + 20.0f * (c.desde + avance - 0.2f));
    }
}

TEST_F(Textos, BaseDeGlifos_FueraDeLasListasFijasYPedidaDeNuevo) {
    abre(100, 100);
    const GLuint ocupadas = glGenLists(2290);  // the next free block would cover 2302..2312
    ASSERT_NE(ocupadas, 0u);
    view3d::PkM_creaFuente(3, 1, 0, 0, 0.0f, 0.015f, 0.5f);
    const GLuint base = estado_textos.base;
    ASSERT_NE(base, 0u);
    EXPECT_TRUE(base > kit::kUltimaListaFija || base + view3d::kGlifos <= kit::kPrimeraListaFija) << base;
    // The contexts released, the lists are gone: no text until the next font call asks again.
    sp::reinicia_graficos();
    abre(100, 100);
    dibuja([] { view3d::Texto2D(10.0f, 50.0f, "X"); });
    EXPECT_FALSE(extension(ancho_, alto_, [this](int x, int y) { return encendido(x, y); }).x1 >= 0);
    view3d::PkM_creaFuente(3, 1, 0, 0, 0.0f, 0.15f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    dibuja([] { view3d::Texto2D(10.0f, 50.0f, "X"); });
    EXPECT_TRUE(extension(ancho_, alto_, [this](int x, int y) { return encendido(x, y); }).x1 >= 0);
}

}  // namespace

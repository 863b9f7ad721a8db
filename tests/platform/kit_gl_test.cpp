// Tests of platform/kit/gl.cpp: off-screen OpenGL contexts per window, with no display: drawing with
// display lists, reading pixels back (rows from the top), resizing, several windows, GL_SELECT picking,
// the image of a GL window saved as PNG and decoded here with libpng, and the frames an off-screen
// window keeps until its pixels are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;

constexpr int kVentana = 7, kOtra = 8;
constexpr int kAncho = 64, kAlto = 32;
constexpr GLuint kLista = 2311;  // the loads list of the model view
using Rgba = std::array<std::uint8_t, 4>;

class Gl : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
    }
    void TearDown() override { sp::reinicia_graficos(); }
    prueba::CarpetaTemporal carpeta_;
};

Rgba pixel(const kit::Imagen& imagen, int x, int y) {
    const auto i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(imagen.ancho) +
                        static_cast<std::size_t>(x));
    return {imagen.rgba[i], imagen.rgba[i + 1], imagen.rgba[i + 2], imagen.rgba[i + 3]};
}

// Clears to blue; a red rectangle over the left half (through the display list, compiled with
// mode 4864 as the model view does); a green band over the top quarter of the window.
void dibuja_escena() {
    glViewport(0, 0, kAncho, kAlto);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);  // y up: 1 is the top of the window
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glNewList(kLista, 4864);
    glColor3f(1, 0, 0);
    glRectf(0, 0, 0.5f, 1);
    glEndList();
    glCallList(kLista);
    glColor3f(0, 1, 0);
    glRectf(0.5f, 0.75f, 1, 1);
}

// Decodes a PNG file with libpng's own reader into RGBA rows from the top.
kit::Imagen decodifica(const std::string& ruta) {
    kit::Imagen r;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, ruta.c_str())) return r;
    png.format = PNG_FORMAT_RGBA;
    r.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, r.rgba.data(), 0, nullptr)) return {};
    r.ancho = static_cast<int>(png.width);
    r.alto = static_cast<int>(png.height);
    return r;
}

constexpr Rgba kRojo{255, 0, 0, 255}, kVerde{0, 255, 0, 255}, kAzul{0, 0, 255, 255};

TEST_F(Gl, crea_contexto_gl_DibujaConListasYLeePixeles) {
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, kAncho, kAlto), 0)
        << (sp::errores().empty() ? "" : sp::errores().back());
    EXPECT_EQ(kit::ventana_gl_actual(), kVentana);
    EXPECT_NE(std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))).find("Compatibility"),
              std::string::npos);
    dibuja_escena();
    kit::intercambia_gl(kVentana);
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    ASSERT_EQ(imagen.ancho, kAncho);
    ASSERT_EQ(imagen.alto, kAlto);
    EXPECT_EQ(pixel(imagen, 0, kAlto - 1), kRojo);    // bottom left
    EXPECT_EQ(pixel(imagen, 0, 0), kRojo);            // top left
    EXPECT_EQ(pixel(imagen, kAncho - 1, 0), kVerde);  // top right: row 0 is the top
    EXPECT_EQ(pixel(imagen, kAncho - 1, kAlto - 1), kAzul);
    EXPECT_EQ(pixel(imagen, kAncho - 1, kAlto / 4 + 1), kAzul);
}

TEST_F(Gl, guarda_imagen_ventana_PngLegibleConLibpng) {
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, kAncho, kAlto), 0);
    dibuja_escena();
    const std::string ruta = carpeta_.archivo("Modelo_000001.png");
    ASSERT_EQ(kit::guarda_imagen_ventana(kVentana, ruta), 0);
    const kit::Imagen leida = decodifica(ruta);
    ASSERT_EQ(leida.ancho, kAncho);
    ASSERT_EQ(leida.alto, kAlto);
    EXPECT_EQ(pixel(leida, 10, 20), kRojo);
    EXPECT_EQ(pixel(leida, 50, 2), kVerde);
    EXPECT_EQ(pixel(leida, 50, 20), kAzul);
    // A JPEG name gives a JPEG file; a blank name the clipboard.
    const std::string jpeg = carpeta_.archivo("Modelo.jpg");
    ASSERT_EQ(kit::guarda_imagen_ventana(kVentana, jpeg), 0);
    EXPECT_TRUE(prueba::lee_bytes(jpeg).starts_with("\xFF\xD8\xFF"));
    ASSERT_EQ(kit::guarda_imagen_ventana(kVentana, "   "), 0);
    EXPECT_EQ(kit::portapapeles().ancho, kAncho);
    EXPECT_EQ(pixel(kit::portapapeles(), 50, 2), kVerde);
}

TEST_F(Gl, VentanasConContextosPropiosYCambioDeTamano) {
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, kAncho, kAlto), 0);
    dibuja_escena();
    ASSERT_EQ(kit::crea_contexto_gl(kOtra, 8, 8), 0);
    EXPECT_EQ(kit::ventana_gl_actual(), kOtra);
    EXPECT_TRUE(glIsList(kLista));  // every window's context shares the display lists
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Reading the first window leaves the second one current.
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    EXPECT_EQ(pixel(imagen, 0, 0), kRojo);
    EXPECT_EQ(kit::ventana_gl_actual(), kOtra);
    ASSERT_EQ(kit::lee_pixeles_gl(kOtra, imagen), 0);
    EXPECT_EQ(imagen.ancho, 8);
    EXPECT_EQ(pixel(imagen, 3, 3), kVerde);

    // A new size keeps the display lists of the context.
    ASSERT_EQ(kit::selecciona_gl(kVentana), 0);
    ASSERT_EQ(kit::redimensiona_gl(kVentana, 20, 10), 0);
    EXPECT_TRUE(glIsList(kLista));
    glViewport(0, 0, 20, 10);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(kLista);
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    EXPECT_EQ(imagen.ancho, 20);
    EXPECT_EQ(imagen.alto, 10);
    EXPECT_EQ(pixel(imagen, 2, 5), kRojo);
    EXPECT_EQ(pixel(imagen, 18, 5), kAzul);

    ASSERT_EQ(kit::selecciona_gl(0), 0);  // none current
    EXPECT_EQ(kit::ventana_gl_actual(), 0);
    kit::libera_gl(kOtra);
    EXPECT_FALSE(kit::tiene_contexto_gl(kOtra));
    EXPECT_TRUE(kit::tiene_contexto_gl(kVentana));
    kit::libera_gl_todo();
    EXPECT_FALSE(kit::tiene_contexto_gl(kVentana));
    // A context can be made again after a release.
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, 4, 4), 0);
}

TEST_F(Gl, SeleccionConGlSelect) {
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, kAncho, kAlto), 0);
    dibuja_escena();
    std::array<GLuint, 64> buffer{};
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    GLint vista[4] = {0, 0, kAncho, kAlto};  // gluPickMatrix takes it non-const
    struct Caso {
        const char* id;
        double x, y;  // window pixels, y up
        GLint toques;
    };
    const Caso casos[] = {{"sobre la lista", 5, 5, 1}, {"fuera", 60, 5, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPickMatrix(c.x, c.y, 2, 2, vista);
        glOrtho(0, 1, 0, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadName(42);
        glCallList(kLista);
        const GLint toques = glRenderMode(GL_RENDER);
        EXPECT_EQ(toques, c.toques);
        if (toques == 1) {
            EXPECT_EQ(buffer[3], 42u);  // count, zmin, zmax, then the names
        }
    }
}

// The window's pixel at (x, y) from the top left, read with GL itself: what the context holds now,
// without the frame the kit keeps.
Rgba pixel_directo(int x, int y) {
    Rgba p{};
    glFinish();
    glReadPixels(x, kAlto - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

// A frame that fills the window with one colour, counting its drawings.
std::function<void()> cuadro_lleno(float r, float g, float b, int& veces) {
    return [r, g, b, &veces] {
        ++veces;
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
}

TEST_F(Gl, dibuja_cuadro_gl_EsperaALaLecturaDeLosPixeles) {
    ASSERT_EQ(kit::crea_contexto_gl(kOtra, 8, 8), 0);
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, kAncho, kAlto), 0);
    dibuja_escena();  // drawn now: red left half
    int rojo = 0, verde = 0;
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(1, 0, 0, rojo));
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(0, 1, 0, verde));  // replaces the red one
    EXPECT_EQ(rojo + verde, 0);
    EXPECT_TRUE(kit::cuadro_pendiente_gl(kVentana));
    EXPECT_EQ(pixel_directo(kAncho - 1, kAlto - 1), kAzul);  // nothing rasterised yet

    // Read from another current window: the kept frame drawn once, in its own context.
    ASSERT_EQ(kit::selecciona_gl(kOtra), 0);
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    EXPECT_EQ(verde, 1);
    EXPECT_EQ(rojo, 0);
    EXPECT_EQ(pixel(imagen, 0, 0), kVerde);
    EXPECT_EQ(pixel(imagen, kAncho - 1, kAlto - 1), kVerde);
    EXPECT_EQ(kit::ventana_gl_actual(), kOtra);
    EXPECT_FALSE(kit::cuadro_pendiente_gl(kVentana));
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    EXPECT_EQ(verde, 1);  // drawn once
    // The saved image draws it too.
    ASSERT_EQ(kit::selecciona_gl(kVentana), 0);
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(1, 0, 0, rojo));
    const std::string ruta = carpeta_.archivo("cuadro.png");
    ASSERT_EQ(kit::guarda_imagen_ventana(kVentana, ruta), 0);
    EXPECT_EQ(rojo, 1);
    EXPECT_EQ(pixel(decodifica(ruta), 3, 3), kRojo);
}

TEST_F(Gl, dibuja_cuadro_gl_DescartesInmediatosYErrores) {
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, kAncho, kAlto), 0);
    dibuja_escena();
    int veces = 0;
    kit::Imagen imagen;
    // Dropped when the window is about to be cleared, and by a resize.
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(0, 1, 0, veces));
    kit::descarta_cuadro_gl(kVentana);
    EXPECT_FALSE(kit::cuadro_pendiente_gl(kVentana));
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    EXPECT_EQ(pixel(imagen, kAncho - 1, kAlto - 1), kAzul);
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(0, 1, 0, veces));
    ASSERT_EQ(kit::redimensiona_gl(kVentana, 20, 10), 0);
    EXPECT_FALSE(kit::cuadro_pendiente_gl(kVentana));
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    EXPECT_EQ(veces, 0);
    // With the keeping off the frame is drawn at once.
    kit::aplaza_cuadros_gl(false);
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(0, 1, 0, veces));
    EXPECT_EQ(veces, 1);
    EXPECT_FALSE(kit::cuadro_pendiente_gl(kVentana));
    EXPECT_EQ(pixel_directo(0, kAlto - 1), kVerde);  // the bottom row of any size
    // A window that is not the current one, or has no context, is refused: nothing drawn or kept.
    kit::aplaza_cuadros_gl(true);
    ASSERT_EQ(kit::crea_contexto_gl(kOtra, 8, 8), 0);
    const std::size_t errores = sp::errores().size();
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(1, 0, 0, veces));
    kit::dibuja_cuadro_gl(99, cuadro_lleno(1, 0, 0, veces));
    EXPECT_EQ(sp::errores().size(), errores + 2);
    EXPECT_FALSE(kit::cuadro_pendiente_gl(kVentana));
    EXPECT_EQ(veces, 1);
    // A release of every context puts the keeping back on.
    kit::aplaza_cuadros_gl(false);
    kit::libera_gl_todo();
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, 4, 4), 0);
    kit::dibuja_cuadro_gl(kVentana, cuadro_lleno(0, 1, 0, veces));
    EXPECT_TRUE(kit::cuadro_pendiente_gl(kVentana));
}

// Pixel coordinates over a window of w x h, cleared to black, drawing in white.
void blanco_sobre_negro(int w, int h) {
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
}

// The bitmap glyphs of a font, built as lists and a text (Windows-1252; "Ág 9" unless given) drawn with
// them at (4, 12) in white on black: the pixels, and the glyphs' advances.
struct TextoGlifos {
    std::vector<std::uint8_t> rgba;
    std::vector<float> avances;
};
TextoGlifos dibuja_glifos(const kit::FuenteGl& fuente, bool celda, const std::string& texto = "\xC1g 9") {
    constexpr int kAnchoTexto = 96, kAltoTexto = 48;
    TextoGlifos t;
    t.avances.assign(224, 0.0f);
    EXPECT_EQ(kit::crea_contexto_gl(kVentana, kAnchoTexto, kAltoTexto), 0);
    const unsigned base = kit::reserva_listas_gl(224);
    EXPECT_NE(base, 0U);
    EXPECT_EQ(celda ? kit::glifos_celda_gl(base, fuente) : kit::glifos_mapa_bits_gl(base, fuente, t.avances),
              0);
    blanco_sobre_negro(kAnchoTexto, kAltoTexto);
    glRasterPos2i(4, 12);
    glListBase(base - 32);
    glCallLists(static_cast<GLsizei>(texto.size()), GL_UNSIGNED_BYTE, texto.data());
    glDeleteLists(base, 224);
    kit::intercambia_gl(kVentana);
    kit::Imagen imagen;
    EXPECT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    t.rgba = imagen.rgba;
    kit::libera_gl_todo();
    return t;
}

// The fixed-pitch cells of a proportional face (the graphs' titles) keep each glyph's shape: a narrow "l"
// is not stretched across its cell into a solid block, so it inks less than an "M" and less than half
// its cell, and the cells still advance the width asked for (the three "M" span three cells).
TEST_F(Gl, GlifosDeCeldaNoEnsanchanLosEstrechos) {
    const kit::FuenteGl fuente{.cara = 3, .negrita = true, .alto = 20, .ancho = 10, .escape = 0};
    const auto tinta = [&](const std::string& texto) {
        const TextoGlifos t = dibuja_glifos(fuente, true, texto);
        std::vector<int> columnas;
        int n = 0;
        for (std::size_t p = 0; p + 3 < t.rgba.size(); p += 4)
            if (t.rgba[p] == 255) {
                ++n;
                columnas.push_back(static_cast<int>((p / 4) % 96));
            }
        const auto [izquierda, derecha] =
            std::ranges::minmax(columnas.empty() ? std::vector<int>{0} : columnas);
        return std::array<int, 3>{n, izquierda, derecha};
    };
    const auto l = tinta("l"), m = tinta("M"), mmm = tinta("MMM");
    EXPECT_GT(l[0], 0);
    EXPECT_LT(l[0], m[0]);
    EXPECT_LT(l[0], 20 * 10 / 2);
    EXPECT_GE(mmm[2] - mmm[1] + 1, 2 * 10 + 1);  // beyond two cells
    EXPECT_LE(mmm[2] - mmm[1] + 1, 3 * 10);      // within three
}

// The glyphs of a font are rendered once and their lists built again from them: a second build draws
// the same pixels with the same advances, and a font that differs in any of its fields (face, weight,
// height, width, direction) or in the form (cell height and fixed pitch) draws otherwise.
TEST_F(Gl, GlifosDeMapaDeBitsIgualesAlReconstruirlos) {
    const kit::FuenteGl base{.cara = 3, .negrita = false, .alto = 16, .ancho = 0, .escape = 0};
    const TextoGlifos primera = dibuja_glifos(base, false);
    ASSERT_NE(std::count(primera.rgba.begin(), primera.rgba.end(), 255), 0);  // some text was drawn
    const TextoGlifos segunda = dibuja_glifos(base, false);
    EXPECT_EQ(segunda.rgba, primera.rgba);
    EXPECT_EQ(segunda.avances, primera.avances);
    struct Caso {
        const char* que;
        kit::FuenteGl fuente;
        bool celda;
    };
    const Caso casos[] = {
        {"cara", {.cara = 1, .alto = 16}, false},
        {"negrita", {.cara = 3, .negrita = true, .alto = 16}, false},
        {"alto", {.cara = 3, .alto = 20}, false},
        {"ancho", {.cara = 3, .alto = 16, .ancho = 4}, false},
        {"escape", {.cara = 3, .alto = 16, .escape = 900}, false},
        {"celda", base, true},
    };
    for (const Caso& c : casos) EXPECT_NE(dibuja_glifos(c.fuente, c.celda).rgba, primera.rgba) << c.que;
}

TEST_F(Gl, ErroresSeAnotan) {
    const std::size_t antes = sp::errores().size();
    EXPECT_EQ(kit::crea_contexto_gl(kVentana, 0, 10), 1);
    EXPECT_EQ(kit::crea_contexto_gl(0, 10, 10), 1);
    EXPECT_EQ(kit::selecciona_gl(kOtra), 1);
    kit::Imagen imagen;
    EXPECT_EQ(kit::lee_pixeles_gl(kOtra, imagen), 1);
    EXPECT_EQ(kit::redimensiona_gl(kOtra, 5, 5), 1);
    EXPECT_GE(sp::errores().size(), antes + 4);
    EXPECT_EQ(imagen.ancho, 0);
    ASSERT_EQ(kit::crea_contexto_gl(kVentana, 10, 10), 0);
    EXPECT_EQ(kit::redimensiona_gl(kVentana, -1, 5), 1);
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen), 0);
    EXPECT_EQ(imagen.ancho, 10);  // the old surface stays
}

}  // namespace

using Celda = std::vector<bool>;
// Each glyph of a cell font drawn alone in white on black at (x, y) of a window w x h: the window's
// image for each. One context and one set of lists serve them all.
std::vector<kit::Imagen> imagenes_glifos(const kit::FuenteGl& fuente,
                                         const std::vector<unsigned char>& codigos, int w, int h, int x,
                                         int y) {
    EXPECT_EQ(kit::crea_contexto_gl(kVentana, w, h), 0);
    const unsigned base = kit::reserva_listas_gl(224);
    EXPECT_EQ(kit::glifos_celda_gl(base, fuente), 0);
    std::vector<kit::Imagen> imagenes;
    for (const unsigned char codigo : codigos) {
        blanco_sobre_negro(w, h);
        glRasterPos2i(x, y);
        glListBase(base - 32);
        glCallLists(1, GL_UNSIGNED_BYTE, &codigo);
        kit::intercambia_gl(kVentana);
        EXPECT_EQ(kit::lee_pixeles_gl(kVentana, imagenes.emplace_back()), 0);
    }
    glDeleteLists(base, 224);
    kit::libera_gl_todo();
    return imagenes;
}
// Glyphs of a cell font each drawn alone in white on black at (2 ancho, 2 alto) of a window 5 ancho x
// 5 alto, scaled by s; for each, the ink of the region around its cell (from a cell left of it to two
// cells right, from alto below the point to 2 alto above), each of the 3 ancho x 3 alto squares of s x s
// pixels inked when at least half its pixels are.
std::vector<Celda> celdas_glifos(const kit::FuenteGl& fuente, const std::vector<unsigned char>& codigos,
                                 int s) {
    kit::FuenteGl f = fuente;
    f.alto *= s;
    f.ancho *= s;
    const int w = 5 * f.ancho, h = 5 * f.alto;
    const int ac = 3 * fuente.ancho, al = 3 * fuente.alto;
    std::vector<Celda> celdas;
    for (const kit::Imagen& imagen : imagenes_glifos(f, codigos, w, h, 2 * f.ancho, 2 * f.alto)) {
        Celda& r = celdas.emplace_back(static_cast<std::size_t>(ac * al), false);
        for (int j = 0; j < al; ++j)
            for (int i = 0; i < ac; ++i) {
                int tinta = 0;
                for (int y = 0; y < s; ++y)
                    for (int x = 0; x < s; ++x) {
                        const int px = (fuente.ancho + i) * s + x;
                        const int py = h - 1 - ((fuente.alto + j) * s + y);  // rows of the image from the top
                        tinta += imagen.rgba[4 * (static_cast<std::size_t>(py) * w + px)] > 127 ? 1 : 0;
                    }
                r[static_cast<std::size_t>(j * ac + i)] = 2 * tinta >= s * s;
            }
    }
    return celdas;
}
Celda celda_glifo(const kit::FuenteGl& fuente, unsigned char codigo, int s) {
    return celdas_glifos(fuente, {codigo}, s).front();
}

// The small glyphs of the graphs' cell fonts keep the shapes of their letters: at the sizes of the graph
// windows' texts, in the serif and sans faces, the characters drawn symmetric about an upright axis (a
// serif "I" with its serifs on both sides, an "H", an "O", a "T", a "+") come out so, to a column.
// Outlines hinted at one size and narrowed afterwards into the cell lost their shapes: a serif "F" drew
// as a "B" and an "I" as a "[".
TEST_F(Gl, GlifosDeCeldaPequenosConservanSusLetras) {
    const std::string simetricas = "IHOTU08=-+|o";
    for (const kit::FuenteGl fuente :
         {kit::FuenteGl{.cara = 1, .alto = 11, .ancho = 6}, kit::FuenteGl{.cara = 1, .alto = 13, .ancho = 7},
          kit::FuenteGl{.cara = 1, .alto = 15, .ancho = 8}, kit::FuenteGl{.cara = 3, .alto = 11, .ancho = 6},
          kit::FuenteGl{.cara = 3, .negrita = true, .alto = 13, .ancho = 7}}) {
        SCOPED_TRACE("cara " + std::to_string(fuente.cara) + (fuente.negrita ? " negrita " : " ") +
                     std::to_string(fuente.alto) + " x " + std::to_string(fuente.ancho));
        const int ac = 3 * fuente.ancho, al = 3 * fuente.alto;
        std::string asimetricas;
        for (const char c : simetricas) {
            const Celda g = celda_glifo(fuente, static_cast<unsigned char>(c), 1);
            // the inked columns, mirrored about the middle of the inked span
            int izquierda = ac, derecha = -1;
            for (int j = 0; j < al; ++j)
                for (int i = 0; i < ac; ++i)
                    if (g[static_cast<std::size_t>(j * ac + i)]) {
                        izquierda = std::min(izquierda, i);
                        derecha = std::max(derecha, i);
                    }
            bool simetrica = derecha >= 0;
            const auto tinta = [&](int i, int j) { return g[static_cast<std::size_t>(j * ac + i)]; };
            for (int j = 0; j < al && simetrica; ++j)
                for (int i = izquierda; i <= derecha; ++i)
                    simetrica = simetrica && tinta(i, j) == tinta(izquierda + derecha - i, j);
            if (!simetrica) asimetricas += c;
        }
        EXPECT_EQ(asimetricas, "");
    }
}

// Every printable character of the graphs' cell fonts is told from every other by its drawing, at the
// sizes of the graph windows' texts: no letter draws as another (a serif "F" drew as a "B"), and the
// marks of accented letters survive ("Ó" drew as "O", "Ú" and "Ù" as "U"), and the narrow cells where a
// "V" came out with a bar (sans 12, 13 and 16 pixels high, serif 10) draw every letter otherwise too. The
// codes that may draw alike are those whose letters are alike (the blanks, "," and the low quote, "-" and
// the soft hyphen), and, in the smallest cells only, pairs that a 5- or 6-pixel cell cannot tell apart (a
// serif "0" and "O", the sans single and double quotes and the superscripts 2 and 3; the serif marks "©"
// and "®" at 15 pixels).
TEST_F(Gl, GlifosDeCeldaSeDistinguenTodos) {
    const std::vector<std::pair<int, int>> parecidos = {{44, 130}, {45, 173}};
    const std::vector<int> blancos = {129, 141, 143, 144, 157, 160};
    struct Caso {
        kit::FuenteGl fuente;
        std::vector<std::pair<int, int>> iguales;
    };
    const std::vector<Caso> casos = {
        {{.cara = 1, .alto = 11, .ancho = 6}, {{48, 79}}},
        {{.cara = 1, .alto = 13, .ancho = 7}, {}},
        {{.cara = 1, .alto = 15, .ancho = 8}, {{169, 174}}},
        {{.cara = 3, .alto = 11, .ancho = 6}, {{145, 146}, {147, 148}, {178, 179}}},
        {{.cara = 3, .negrita = true, .alto = 13, .ancho = 7}, {}},
        {{.cara = 1, .alto = 10, .ancho = 5}, {{48, 79}}},
        {{.cara = 3, .alto = 12, .ancho = 6}, {{145, 146}, {147, 148}}},
        {{.cara = 3, .alto = 13, .ancho = 6}, {{145, 146}, {147, 148}}},
        {{.cara = 3, .alto = 16, .ancho = 8}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("cara " + std::to_string(c.fuente.cara) + (c.fuente.negrita ? " negrita " : " ") +
                     std::to_string(c.fuente.alto) + " x " + std::to_string(c.fuente.ancho));
        std::vector<unsigned char> codigos;
        for (int codigo = 33; codigo < 256; ++codigo)
            if (codigo != 127 && std::ranges::find(blancos, codigo) == blancos.end())
                codigos.push_back(static_cast<unsigned char>(codigo));
        ASSERT_EQ(codigos.size(), 216u);  // 223 codes from 33, less DEL and the six blanks
        const std::vector<Celda> glifos = celdas_glifos(c.fuente, codigos, 1);
        ASSERT_EQ(glifos.size(), codigos.size());
        std::string iguales;
        for (std::size_t a = 0; a < glifos.size(); ++a) {
            EXPECT_NE(std::ranges::count(glifos[a], true), 0) << "sin tinta: " << int{codigos[a]};
            for (std::size_t b = a + 1; b < glifos.size(); ++b) {
                const std::pair<int, int> par{codigos[a], codigos[b]};
                if (glifos[a] == glifos[b] && std::ranges::find(parecidos, par) == parecidos.end() &&
                    std::ranges::find(c.iguales, par) == c.iguales.end())
                    iguales += std::to_string(par.first) + "=" + std::to_string(par.second) + " ";
            }
        }
        EXPECT_EQ(iguales, "");
    }
}

// The fonts of the graph windows' texts, titles included, at every height from 10 to 32 pixels: the plot
// panels' serif, fixed and sans faces in cells twice as high as wide, and the evolution charts' sans and
// bold sans in the cells their titles take: a title is 6 % of its window's height high and 3 % of its
// width wide, narrowed to fit a long title, and never higher than three widths, so any width from a
// third of the height up: every one to half the height (where strokes come close) and the square. A
// bold title is narrowed to 6 pixels at most and a regular one to 4 (a narrower bold title is written
// regular): a genetic run's long titles in its small windows came to bold cells 5 and 4 pixels wide.
std::vector<kit::FuenteGl> fuentes_de_las_graficas() {
    std::vector<kit::FuenteGl> fuentes;
    for (int alto = 10; alto <= 32; ++alto) {
        for (const int cara : {1, 2}) fuentes.push_back({.cara = cara, .alto = alto, .ancho = alto / 2});
        for (const bool negrita : {false, true}) {
            const int menor = std::max(negrita ? 6 : 4, (alto + 2) / 3);
            for (int ancho = menor; ancho <= std::max(menor, alto / 2); ++ancho)
                fuentes.push_back({.cara = 3, .negrita = negrita, .alto = alto, .ancho = ancho});
            if (alto > std::max(menor, alto / 2))
                fuentes.push_back({.cara = 3, .negrita = negrita, .alto = alto, .ancho = alto});
        }
    }
    return fuentes;
}

std::string nombre_fuente(const kit::FuenteGl& fuente) {
    return "cara " + std::to_string(fuente.cara) + (fuente.negrita ? " negrita " : " ") +
           std::to_string(fuente.alto) + "x" + std::to_string(fuente.ancho);
}

// The rows of a glyph's ink (ac x al squares, rows from the bottom) from its top row down to its bottom
// one, each as the runs of inked squares: first and last column.
using Tramos = std::vector<std::pair<int, int>>;
std::vector<Tramos> filas_de_tinta(const Celda& g, int ac, int al) {
    std::vector<Tramos> filas;
    for (int j = al - 1; j >= 0; --j) {
        Tramos tramos;
        for (int i = 0; i < ac; ++i)
            if (g[static_cast<std::size_t>(j * ac + i)]) {
                if (!tramos.empty() && tramos.back().second == i - 1)
                    tramos.back().second = i;
                else
                    tramos.emplace_back(i, i);
            }
        if (!tramos.empty() || !filas.empty()) filas.push_back(tramos);
    }
    while (!filas.empty() && filas.back().empty()) filas.pop_back();
    return filas;
}

// Glyphs of a font turned to read upwards (escape 900), each drawn alone at the middle of a window 4 alto
// square, turned back upright: 4 alto x 4 alto pixels, rows from the bottom.
std::vector<Celda> celdas_glifos_verticales(kit::FuenteGl fuente, const std::vector<unsigned char>& codigos) {
    fuente.escape = 900;
    const int n = 4 * fuente.alto;
    std::vector<Celda> celdas;
    for (const kit::Imagen& imagen : imagenes_glifos(fuente, codigos, n, n, n / 2, n / 2)) {
        Celda& r = celdas.emplace_back(static_cast<std::size_t>(n * n), false);
        // the pixel x from the left, y from the bottom is the upright glyph's column y, row n - 1 - x
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                r[static_cast<std::size_t>((n - 1 - x) * n + y)] =
                    imagen.rgba[4 * (static_cast<std::size_t>(n - 1 - y) * n + x)] > 127;
    }
    return celdas;
}

// A "V", a "v" and a "Y" in every cell of the graph windows, and turned for vertical titles in the cells
// twice as high as wide, are told from a "¥": their arms come down apart (the top row two runs) into one foot
// at most half as wide as the glyph, with no bar across: every row is two runs, or one no wider than two of
// the arms' strokes with a pixel between them. In the narrow cells the arms of a "V" fused where they met
// into a bar over a stem
// ("medFunc¥al", "posMD¥", "D¥s").
TEST_F(Gl, GlifosDeCeldaNoDibujanLaVComoYen) {
    const std::string letras = "VvY";
    const std::vector<unsigned char> codigos(letras.begin(), letras.end());
    std::string mal;
    for (const kit::FuenteGl& fuente : fuentes_de_las_graficas()) {
        const int ac = 3 * fuente.ancho, al = 3 * fuente.alto, n = 4 * fuente.alto;
        const std::vector<Celda> derechos = celdas_glifos(fuente, codigos, 1);
        const bool media = fuente.ancho == fuente.alto / 2;  // turned only in the half-width cells
        const std::vector<Celda> verticales =
            media ? celdas_glifos_verticales(fuente, codigos) : std::vector<Celda>{};
        for (std::size_t k = 0; k < (media ? 2 : 1) * letras.size(); ++k) {
            const bool vertical = k >= letras.size();
            const std::size_t letra = k % letras.size();
            const std::vector<Tramos> filas =
                vertical ? filas_de_tinta(verticales[letra], n, n) : filas_de_tinta(derechos[letra], ac, al);
            const auto largo = [](const std::pair<int, int>& t) { return t.second - t.first + 1; };
            int trazo = 0, izquierda = std::numeric_limits<int>::max(), derecha = -1;
            for (const Tramos& f : filas) {
                if (f.size() == 2) trazo = std::max({trazo, largo(f[0]), largo(f[1])});
                if (!f.empty()) {
                    izquierda = std::min(izquierda, f.front().first);
                    derecha = std::max(derecha, f.back().second);
                }
            }
            const bool bien = !filas.empty() && filas.front().size() == 2 && filas.back().size() == 1 &&
                              2 * largo(filas.back()[0]) <= derecha - izquierda + 1 &&
                              std::ranges::all_of(filas, [&](const Tramos& f) {
                                  return f.size() == 2 || (f.size() == 1 && largo(f[0]) <= 2 * trazo + 1);
                              });
            if (!bien) mal += nombre_fuente(fuente) + (vertical ? " vertical " : " ") + letras[letra] + "; ";
        }
    }
    EXPECT_EQ(mal, "");
}

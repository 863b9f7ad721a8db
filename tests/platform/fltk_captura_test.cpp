// The capture of a whole window under an X display (Xvfb in the test command, which fails without one;
// skipped elsewhere): a frame split into panes, an OpenGL window in a pane of the frame and another in a pane
// nested two deep, a plain pane between them: each window's pixels once, at its own place, and the toolbar
// whole. The expected places are the kit's split rule worked by hand; the expected colours are the ones the
// test clears its OpenGL windows and paints its panes and toolbar image with.
#include "platform/kit/fltk.h"
#include "platform/kit/funciones_dibujo.h"

// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/platform/pantalla.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;

constexpr int kAbrir = 101;
constexpr kit::EntradaMenu kMenu[] = {{0, 0, "&Archivo"}, {1, kAbrir, "&Abrir ..."}};
constexpr int kBarra[] = {kAbrir};
// The toolbar's only image: 16 x 16 of orange.
constexpr const char* kImagen[] = {
    "16 16 1 1",        "o c #FF8000",      "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo",
    "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo",
    "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo",
    "oooooooooooooooo", "oooooooooooooooo", "oooooooooooooooo"};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Where a colour lies in an image: how many pixels, and the box around them.
struct Mancha {
    int pixeles = 0;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;  // x1, y1: one past the last
};
Mancha mancha(const kit::Imagen& i, Rgb color) {
    Mancha m;
    for (int y = 0; y < i.alto; ++y)
        for (int x = 0; x < i.ancho; ++x) {
            const std::uint8_t* const p = &i.rgba[4 * (static_cast<std::size_t>(y) * i.ancho + x)];
            if (Rgb{p[0], p[1], p[2]} != color) continue;
            ++m.pixeles;
            m.x0 = std::min(m.x0, x);
            m.y0 = std::min(m.y0, y);
            m.x1 = std::max(m.x1, x + 1);
            m.y1 = std::max(m.y1, y + 1);
        }
    return m;
}

using CapturaDeVentanas = prueba::EnPantalla;

// An OpenGL window over a pane's whole client area, cleared to a colour and shown.
void pane_gl(int panel, float r, float g, float b) {
    ASSERT_EQ(kit::selecciona_ventana(panel), 0);
    const kit::Medidas m = kit::medidas_ventana();
    ASSERT_EQ(kit::crea_contexto_gl(panel, m.ancho, m.alto), 0);
    glClearColor(r, g, b, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    kit::intercambia_gl(panel);
}

// The frame (client area 632 x 381, as the toolbar test of the backend measures it) split side by side
// at the middle: the left pane an OpenGL window (magenta); the right pane split one over the other, a
// plain green pane over an OpenGL window (cyan), a window nested two deep.
TEST_F(CapturaDeVentanas, CadaVentanaAnidadaUnaVezEnSuSitio) {
    kit::registra_menu(1, kMenu);
    kit::registra_barra(2, kBarra);
    kit::registra_imagenes_barra(2, kImagen);
    const int barras[] = {2};
    ASSERT_EQ(kit::abre_marco(kit::kEstiloMenuSistema | kit::kEstiloBarraEstado, {50, 40, 640, 480}, 1,
                              barras, "Pórtico"),
              0);
    constexpr std::int32_t kVerde = 0x00A000;
    kit::Paneles a, b;
    ASSERT_EQ(kit::divide_ventana(0, kit::Sentido::lado_a_lado, 5000, {}, {}, a), 0);
    ASSERT_EQ(kit::divide_ventana(a.segundo, kit::Sentido::una_sobre_otra, 5000, {kit::kPanelLiso, kVerde, 0},
                                  {}, b),
              0);
    vr::actualiza_ventanas();
    Fl::check();
    pane_gl(a.primero, 1, 0, 1);
    pane_gl(b.segundo, 0, 1, 1);
    ASSERT_EQ(kit::selecciona_ventana(0), 0);
    ASSERT_EQ(kit::medidas_ventana().ancho, 632);
    ASSERT_EQ(kit::medidas_ventana().alto, 381);
    // By hand: 5000 x 632 / 9999 = 316 wide (left), 316 (right); 5000 x 381 / 9999 = 190 high (top),
    // 191 (bottom).
    struct Zona {
        const char* id;
        Rgb color;
        int x, y, ancho, alto;  // in the client area
        bool todo;              // the colour fills it (an OpenGL window), or only shows in it
    };
    const Zona kZonas[] = {{"izquierda: OpenGL magenta", {255, 0, 255}, 0, 0, 316, 381, true},
                           {"derecha arriba: panel verde", {0, 0xA0, 0}, 316, 0, 316, 190, false},
                           {"derecha abajo: OpenGL cian", {0, 255, 255}, 316, 190, 316, 191, true}};
    const kit::Rectangulo cliente = vr::cliente_fl(0);
    struct Captura {
        const char* id;
        bool completa;
        int x, y;  // the client area's corner in the image
    };
    const Captura kCapturas[] = {{"el marco entero", true, cliente.x, cliente.y},
                                 {"su área cliente", false, 0, 0}};
    for (const Captura& c : kCapturas) {
        SCOPED_TRACE(c.id);
        kit::Imagen i;
        ASSERT_TRUE(vr::captura_ventana(0, c.completa, i));
        for (const Zona& z : kZonas) {
            SCOPED_TRACE(z.id);
            const Mancha m = mancha(i, z.color);
            if (z.todo) {  // exactly its rectangle: nothing of it anywhere else (no copy at the corner)
                EXPECT_EQ(m.pixeles, z.ancho * z.alto);
            } else {
                EXPECT_GT(m.pixeles, z.ancho * z.alto / 2);
            }
            EXPECT_GE(m.x0, c.x + z.x);
            EXPECT_GE(m.y0, c.y + z.y);
            EXPECT_LE(m.x1, c.x + z.x + z.ancho);
            EXPECT_LE(m.y1, c.y + z.y + z.alto);
        }
        if (!c.completa) continue;
        // The toolbar's button, in the row under the 20-pixel menu bar, shows its image whole.
        const Mancha boton = mancha(i, {255, 0x80, 0});
        EXPECT_EQ(boton.pixeles, 16 * 16);
        EXPECT_GE(boton.y0, 20);
        EXPECT_LE(boton.y1, cliente.y);
    }
}

}  // namespace

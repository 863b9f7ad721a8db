// Drawing checks that run in both backends: off-screen (EGL) in the view's tests and again in an FLTK GL
// window under Xvfb (fltk_dibujo_test.cpp). Each draws into the harness's context and checks pixels
// against values worked out by hand or images the check builds itself: a point's pixel, a filled
// rectangle, the stipple of each line style, and a centred text's span and colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/view3d/arnes_gl.h"

namespace prueba {

// SimboloPunto: (5.5, 7.5) in a projection of one unit per pixel is the centre of pixel (5, 7); kinds up
// to 1000 and from 2000 light nothing, the latter with the "Tipo de punto" message (left out where a
// message box would wait for a user: con_mensajes false).
inline void caso_punto(ContextoGl& g, bool con_mensajes = true) {
    namespace sp = kit::sin_pantalla;
    g.abre(20, 20);
    struct Caso {
        const char* id;
        int tipo;
        bool punto, mensaje;
    };
    const Caso kCasos[] = {{"1000 nada", 1000, false, false},   {"1001 punto", 1001, true, false},
                           {"1500 punto", 1500, true, false},   {"1999 punto", 1999, true, false},
                           {"2000 mensaje", 2000, false, true}, {"4321 mensaje", 4321, false, true}};
    const int rojo = view3d::paleta.RojoM;
    for (const Caso& c : kCasos) {
        if (c.mensaje && !con_mensajes) continue;
        SCOPED_TRACE(c.id);
        glClear(GL_COLOR_BUFFER_BIT);
        const std::size_t antes = sp::cajas().size();
        g.dibuja([&] { view3d::SimboloPunto(c.tipo, rojo, 1.0f, 5.5f, 7.5f, 0.0f); });
        int encendidos = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) encendidos += g.encendido(x, y) ? 1 : 0;
        EXPECT_EQ(encendidos, c.punto ? 1 : 0);
        if (c.punto) {
            EXPECT_EQ(g.pixel(5, 7), rgb_paleta(rojo));
        }
        if (!con_mensajes) continue;
        if (sp::cajas().size() != antes + (c.mensaje ? 1u : 0u)) {
            ADD_FAILURE() << "mensajes: " << sp::cajas().size() - antes;
            continue;
        }
        if (!c.mensaje) continue;
        char esperado[64];
        std::snprintf(esperado, sizeof esperado, "Tipo de punto: %4dno definido", c.tipo);
        EXPECT_EQ(store::recorta(sp::cajas().back().texto), esperado);
    }
}

// PoligonosContorno in the solid model: the rectangle [4, 14] x [3, 11] lights the pixels whose centres lie
// inside, in the palette's RGB, and nothing outside; pixels within one pixel of an edge may go either way.
inline void caso_rectangulo(ContextoGl& g) {
    g.abre(24, 16);
    const std::vector<float> xyz{4, 14, 14, 4, 3, 3, 11, 11, 0, 0, 0, 0};
    const std::vector<std::int32_t> colores(4, view3d::paleta.AzulM);
    g.dibuja([&] { view3d::PoligonosContorno(colores, xyz, 4, 4, 0, "peri"); });
    const Rgb azul = rgb_paleta(view3d::paleta.AzulM);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            const bool dentro = cx > 4 && cx < 14 && cy > 3 && cy < 11;
            const bool borde = std::fabs(cx - 4) < 1 || std::fabs(cx - 14) < 1 || std::fabs(cy - 3) < 1 ||
                               std::fabs(cy - 11) < 1;
            if (borde) continue;
            if (dentro)
                ASSERT_EQ(g.pixel(x, y), azul) << x << "," << y;
            else
                ASSERT_FALSE(g.encendido(x, y)) << x << "," << y;
        }
}

// LineaPunteada3D: pixel x of a horizontal line is wholly in the line's colour when bit (x + s) mod 16 of
// the style's pattern is set, for one phase s (factor 1, first bit first; where the count starts is the
// rasteriser's); the line is smoothed, so blending shows its partly covered pixels lighter. Stippling
// is off again afterwards.
inline void caso_punteado(ContextoGl& g) {
    g.abre(64, 8);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    struct Caso {
        int estilo;
        std::uint16_t patron;
    };
    for (const Caso& c : {Caso{1, 0xFFFF}, Caso{2, 0xF0F0}, Caso{3, 0xEBAE}, Caso{4, 0xCCCC}}) {
        SCOPED_TRACE(c.estilo);
        glClear(GL_COLOR_BUFFER_BIT);
        const int negro = view3d::paleta.Negro;
        g.dibuja([&] {
            view3d::LineaPunteada3D(c.estilo, {negro, negro}, {0.0f, 4.5f, 0.0f}, {64.0f, 4.5f, 0.0f}, 1.0f);
        });
        EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
        int fase = -1;
        for (int s = 0; s < 16 && fase < 0; ++s) {
            bool igual = true;
            for (int x = 1; x < 63 && igual; ++x)
                igual = (g.pixel(x, 4) == Rgb{0, 0, 0}) == (((c.patron >> ((x + s) % 16)) & 1u) != 0);
            if (igual) fase = s;
        }
        std::string fila;
        for (int x = 0; x < 64; ++x)
            fila += g.pixel(x, 4) == Rgb{0, 0, 0} ? '#' : g.encendido(x, 4) ? '+' : '.';
        EXPECT_GE(fase, 0) << fila;
    }
    glDisable(GL_BLEND);
}

// Texto2D centred (horizontal code 2) at (100, 300) in a 600-pixel viewport at height 0.015: 9-pixel
// characters whose lit pixels are centred on the point within one pixel, all in the palette's colour.
inline void caso_texto_centrado(ContextoGl& g) {
    g.abre(200, 600);
    view3d::PkM_creaFuente(3, view3d::paleta.RojoM, 2, 0, 0.0f, 0.015f, 0.5f);
    EXPECT_EQ(view3d::estado_textos.alto, 9);
    g.dibuja([] { view3d::Texto2D(100.0f, 300.0f, "HOLA"); });
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
    const Rgb rojo = rgb_paleta(view3d::paleta.RojoM);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 200; ++x)
            if (g.encendido(x, y)) {
                EXPECT_EQ(g.pixel(x, y), rojo) << x << "," << y;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0);
    EXPECT_NEAR((x0 + x1 + 1) / 2.0, 100.0, 1.0);
    EXPECT_EQ(y0, 303);  // the baseline one third of the 9-pixel box above its bottom
    EXPECT_LE(y1 - y0 + 1, 9);
}

}  // namespace prueba

// plot2d.cpp: the 2-D plot layer of the graph windows: viewport, world window, clearing, markers, stippled
// polylines, filled polygons and bitmap texts in four faces, level or turned. Called by the function
// plots; calls OpenGL, the kit's glyph lists and the palette (view3d). Block: EstadoCapa2D.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "view3d/view3d.h"

namespace graphs {

EstadoCapa2D estado_capa_2d;

void reinicia_capa_2d() { estado_capa_2d = {}; }

namespace {

constexpr int kGlifos = 224;
constexpr std::array<std::string_view, 4> kCaras = {"Roman", "Courier", "Arial", "Times New Roman"};
// Stipple patterns of line types 1..4 (1: solid).
constexpr std::array<GLushort, 4> kPunteados = {0xFFFF, 0xF0F0, 0xEBAE, 0xCCCC};

// The face number of a face name of the table (3, sans, for a blank name: the default face).
int numero_cara(const store::Texto<20>& cara) {
    for (std::size_t i = 0; i < kCaras.size(); ++i)
        if (store::iguales(cara.vista(), kCaras[i])) return static_cast<int>(i) + 1;
    return 3;
}

// One warning line of the layer, kept in LINMEN and shown whole, mode ATENCION.
void aviso(const std::string& texto) {
    store::linea_mensaje.LINMEN = texto;
    store::AVISOS("ATENCION", store::recorta(texto));
}

// Left end and bottom of a text's box, its width and height, in world units.
struct Caja {
    float x0, y0, w, h;
};
Caja caja(float x, float y, int n) {
    const EstadoCapa2D& e = estado_capa_2d;
    const float alto_vista = e.vista[3] - e.vista[2];
    const float s = alto_vista != 0.0f ? (e.mundo[3] - e.mundo[2]) / alto_vista : 0.0f;
    const float hw = static_cast<float>(e.alto) * s,
                w = static_cast<float>(e.ancho) * static_cast<float>(n) * s;
    float x0 = 0.0f;
    switch (e.horizontal) {
        case 0:
        case 1:
            x0 = x;
            break;
        case 2:
            x0 = x - w / 2.0f;
            break;
        case 3:
            x0 = x - w;
            break;
        default:
            break;
    }
    float y0 = 0.0f;
    switch (e.vertical) {
        case 0:
        case 5:
            y0 = y;
            break;
        case 1:
            y0 = y - hw;
            break;
        case 2:
            y0 = y - 0.8f * hw;
            break;
        case 3:
            y0 = y - hw / 2.0f;
            break;
        case 4:
            y0 = y - 0.2f * hw;
            break;
        default:
            break;
    }
    return {x0, y0, w, hw};
}

// A point of a text's level box, offset (dx, dy) from the text's point (x, y), turned about that point
// by the font's escapement: a turned text keeps its alignments along its own direction, so a centred
// title turned 90 degrees is centred on its point's height and stands beside it.
std::array<float, 2> girado(float x, float y, float dx, float dy) {
    const double a = static_cast<double>(estado_capa_2d.angulo) * std::numbers::pi / 1800.0;
    const auto c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    return {x + c * dx - s * dy, y + s * dx + c * dy};
}

int cuantos(int n, std::size_t a, std::size_t b) {
    return std::max(0, std::min({n, static_cast<int>(a), static_cast<int>(b)}));
}

}  // namespace

// PkF_vista = PlotKit Funciones VISTA: glViewport at (trunc left, trunc bottom), trunc(right - left) by
// trunc(top - bottom) pixels; the four values are kept.
void PkF_vista(float izquierda, float derecha, float abajo, float arriba) {
    estado_capa_2d.vista = {izquierda, derecha, abajo, arriba};
    glViewport(static_cast<GLint>(izquierda), static_cast<GLint>(abajo),
               static_cast<GLsizei>(derecha - izquierda), static_cast<GLsizei>(arriba - abajo));
}

// PkF_proyeccion = PlotKit Funciones PROYECCION: glOrtho of the four bounds, near -1, far 1, the
// model-view matrix selected again; the bounds are kept.
void PkF_proyeccion(float izquierda, float derecha, float abajo, float arriba) {
    estado_capa_2d.mundo = {izquierda, derecha, abajo, arriba};
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(izquierda, derecha, abajo, arriba, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
}

// PkF_borra = PlotKit Funciones BORRA: glClear of colour and depth, the clear colour the palette's
// fractions of `color`.
void PkF_borra(int color) {
    const view3d::Paleta& p = view3d::paleta;
    glClearColor(p.RojoColores(color), p.VerdeColores(color), p.AzulColores(color), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// PkF_marca = PlotKit Funciones MARCA: one marker centred at (x, y).
//   tipo [in] 0 nothing, 1 point, 2 cross, 3 and 5 square outline, 4 and 6 filled square; any other
//             draws nothing and warns "* ATENCION * Tipo de punto tt no definido"
//   color [in] palette colour number; tamano [in] side, world units
void PkF_marca(int tipo, int color, float tamano, float x, float y) {
    view3d::color_gl3(color);
    const float h = tamano / 2.0f;
    switch (tipo) {
        case 0:
            break;
        case 1:
            glBegin(GL_POINTS);
            glVertex2f(x, y);
            glEnd();
            break;
        case 2:
            glBegin(GL_LINES);
            glVertex2f(x - h, y);
            glVertex2f(x + h, y);
            glVertex2f(x, y - h);
            glVertex2f(x, y + h);
            glEnd();
            break;
        case 3:
        case 5:
            glBegin(GL_LINE_LOOP);
            glVertex2f(x - h, y - h);
            glVertex2f(x + h, y - h);
            glVertex2f(x + h, y + h);
            glVertex2f(x - h, y + h);
            glEnd();
            break;
        case 4:
        case 6:
            glRectf(x - h, y - h, x + h, y + h);
            break;
        default: {
            std::string linea = std::string(kTipoPunto) + fileio::edita_i(tipo, 2) + std::string(kNoDefinido);
            linea.resize(50, ' ');
            aviso(linea);
            break;
        }
    }
}

// PkF_linea = PlotKit Funciones LINEA: one line strip through points 1..n.
//   tipo [in] 1 solid, 2 0xF0F0, 3 0xEBAE, 4 0xCCCC (stipple repeat 1); other types draw solid
//   n [in] points (fewer than 2 draw nothing visible); ancho [in] line width, pixels
void PkF_linea(int tipo, int color, int n, std::span<const float> x, std::span<const float> y, float ancho) {
    const bool punteada = tipo >= 2 && tipo <= 4;
    if (punteada) {
        glLineStipple(1, kPunteados[static_cast<std::size_t>(tipo - 1)]);
        glEnable(GL_LINE_STIPPLE);
    }
    glLineWidth(ancho);
    view3d::color_gl3(color);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < cuantos(n, x.size(), y.size()); ++i)
        glVertex2f(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]);
    glEnd();
    if (punteada) glDisable(GL_LINE_STIPPLE);
}

// PkF_relleno = PlotKit Funciones RELLENO: the polygon of corners 1..n filled, then the rectangle of
// corners 1 and 3 too (the bars of the function plots are that rectangle).
//   modo [in] 1 solid; other modes enable the context's polygon stipple (solid by default)
void PkF_relleno(int modo, int color, int n, std::span<const float> x, std::span<const float> y) {
    if (modo != 1) glEnable(GL_POLYGON_STIPPLE);
    view3d::color_gl3(color);
    const int m = cuantos(n, x.size(), y.size());
    glBegin(GL_POLYGON);
    for (int i = 0; i < m; ++i) glVertex2f(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]);
    glEnd();
    if (m >= 3) glRectf(x[0], y[0], x[2], y[2]);
    if (modo != 1) glDisable(GL_POLYGON_STIPPLE);
}

// pkF_creaFuente = PlotKit Funciones CREA FUENTE: the font of the following texts, its bitmap glyphs
// (codes 32..255) built into the layer's 224 lists in the current context.
//   fuente [in] 1 "Roman" (serif), 2 "Courier" (mono), 3 "Arial" (sans), 4 "Times New Roman" (serif);
//               any other warns "Fuente de texto no definido (ffff)" and keeps the previous face
//   angulo [in] degrees (escapement trunc(10 angulo)); tamano [in] character height over the viewport
//               height: trunc(height x tamano + 0.5) pixels; relacion [in] width trunc(height x relacion)
// Blocks:  writes EstadoCapa2D; IESTADO 1 when no list can be reserved.
// Notes:   no list to be had: "Fallo en PkF_creaFuente. No hay BASE", ERRIRR("pkF_creaFuente"), no
//          font built, the next set-up tries again. Each glyph advances the character width exactly
//          (fixed pitch), and the character height is the glyph cell, as a Windows font's height.
//          Lists are reserved once and again when the contexts that held them are gone.
void pkF_creaFuente(int fuente, int color, int horizontal, int vertical, float angulo, float tamano,
                    float relacion) {
    EstadoCapa2D& e = estado_capa_2d;
    if (e.primera_vez == 1 || e.base == 0 || glIsList(e.base) != GL_TRUE) {
        e.base = kit::reserva_listas_gl(kGlifos);
        if (e.base == 0) {
            aviso(std::string(kNoHayBase));
            store::estado_general.IESTADO = 1;
            e.primera_vez = 1;
            store::ERRIRR("pkF_creaFuente");
            return;
        }
        e.primera_vez = 0;
    }
    if (fuente >= 1 && fuente <= 4)
        e.cara = kCaras[static_cast<std::size_t>(fuente - 1)];
    else
        aviso(std::string(kFuenteNoDefinida) + fileio::edita_i(fuente, 4) + ")");
    e.color_texto = color;
    e.horizontal = horizontal;
    e.vertical = vertical;
    e.relacion = relacion;
    e.angulo = static_cast<std::int32_t>(angulo * 10.0f);
    e.alto = static_cast<std::int32_t>((e.vista[3] - e.vista[2]) * tamano + 0.5f);
    e.ancho = static_cast<std::int32_t>(static_cast<float>(e.alto) * relacion);
    const kit::FuenteGl f{numero_cara(e.cara), false, e.alto, e.ancho, e.angulo};
    if (kit::glifos_celda_gl(e.base, f) != 0) store::AVISOS("ATENCION", "Fallo en PkF_creaFuente: glifos");
}

// PkF_texto = PlotKit Funciones TEXTO: the first n bytes of the text, in the font's colour, from the
// raster position (left end, bottom + height / 3) of its box, that position turned about (x, y) by the
// font's escapement.
void PkF_texto(float x, float y, std::string_view texto, int n) {
    const EstadoCapa2D& e = estado_capa_2d;
    const int m = std::clamp(n, 0, static_cast<int>(texto.size()));
    if (e.base == 0 || m == 0 || glIsList(e.base) != GL_TRUE) return;
    const Caja c = caja(x, y, m);
    view3d::color_gl3(e.color_texto);
    const std::array<float, 2> r = girado(x, y, c.x0 - x, c.y0 + c.h / 3.0f - y);
    glRasterPos2f(r[0], r[1]);
    std::vector<GLubyte> bytes(static_cast<std::size_t>(m));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        bytes[i] = b < 32 || b == 127 ? GLubyte{' '} : b;
    }
    glPushAttrib(GL_LIST_BIT);
    glListBase(e.base - 32);
    glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
    glPopAttrib();
}

// PkF_extension = PlotKit Funciones EXTENSION: the box of PkF_texto's call with the same arguments:
// x (left, left + w, left + w, left), y (bottom, bottom, bottom + h, bottom + h), each corner turned
// about (x, y) by the font's escapement; draws nothing.
void PkF_extension(float x, float y, std::string_view /*texto*/, std::array<float, 4>& caja_x,
                   std::array<float, 4>& caja_y, int n) {
    const Caja c = caja(x, y, std::max(n, 0));
    const std::array<float, 4> bx{c.x0, c.x0 + c.w, c.x0 + c.w, c.x0}, by{c.y0, c.y0, c.y0 + c.h, c.y0 + c.h};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::array<float, 2> p = girado(x, y, bx[k] - x, by[k] - y);
        caja_x[k] = p[0];
        caja_y[k] = p[1];
    }
}

}  // namespace graphs

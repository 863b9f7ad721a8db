// textos.cpp: the viewport, the window projection, the font and the texts of the model window, drawn
// with the kit's GL text (glyph lists from FreeType).
#include "view3d/textos.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "store/bloques.h"
#include "store/informes.h"
#include "store/mensajes.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/internal.h"
#include "view3d/paletas.h"
#include "view3d/primitivas.h"

namespace view3d {

EstadoTextos estado_textos;

namespace {

constexpr std::array<std::string_view, 4> kCaras = {"Roman", "Courier", "Arial", "Times New Roman"};
constexpr float kFondoContornos = 0.1f;

// The text's bytes as list offsets: bytes below 32 and 127 become blanks (they would call lists below
// the glyph base).
std::vector<GLubyte> bytes_visibles(std::string_view texto) {
    std::vector<GLubyte> b(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        b[i] = (c < 32 || c == 127) ? GLubyte{' '} : c;
    }
    return b;
}

// The glyph lists called for the text (base - 32 as list base, the list state restored).
void llama_glifos(std::string_view texto) {
    const std::vector<GLubyte> b = bytes_visibles(texto);
    glPushAttrib(GL_LIST_BIT);
    glListBase(estado_textos.base - 32);
    glCallLists(static_cast<GLsizei>(b.size()), GL_UNSIGNED_BYTE, b.data());
    glPopAttrib();
}

// A glyph base there is (the lists die with the contexts that held them).
bool hay_base() { return estado_textos.base != 0 && glIsList(estado_textos.base) == GL_TRUE; }

void fallo_glifos(std::string_view texto, int resultado) {
    char cola[40];
    std::snprintf(cola, sizeof cola, "%15d  %10u  %4d", kit::ventana_gl_actual(), estado_textos.base,
                  resultado);
    store::AVISOS("IFAVS", std::string(texto) + cola);
}

// Left edge and bottom of the box of a window text, and its size, in projection units.
struct Caja {
    float x0, y0, w, h;
};
Caja caja(float x, float y, float ancho_texto_pixeles) {
    const EstadoTextos& e = estado_textos;
    const float s = (e.T - e.B) / (e.Y1 - e.Y0);
    const float w = ancho_texto_pixeles * s, h = static_cast<float>(e.alto) * s;
    float x0 = x;
    if (e.horizontal == 2) x0 = x - w / 2.0f;
    if (e.horizontal == 3) x0 = x - w;
    float y0 = y;
    switch (e.vertical) {
        case 1:
            y0 = y - h;
            break;
        case 2:
            y0 = y - 4.0f * h / 5.0f;
            break;
        case 3:
            y0 = y - h / 2.0f;
            break;
        case 4:
            y0 = y - h / 5.0f;
            break;
        default:
            break;
    }
    return {x0, y0, w, h};
}

}  // namespace

void ViewportModelo(float X0, float X1, float Y0, float Y1) {
    estado_textos.X0 = X0;
    estado_textos.X1 = X1;
    estado_textos.Y0 = Y0;
    estado_textos.Y1 = Y1;
    glViewport(static_cast<GLint>(X0), static_cast<GLint>(Y0), static_cast<GLsizei>(X1 - X0),
               static_cast<GLsizei>(Y1 - Y0));
}

void ProyeccionModelo(float L, float R, float B, float T) {
    estado_textos.L = L;
    estado_textos.R = R;
    estado_textos.B = B;
    estado_textos.T = T;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(L, R, B, T, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
}

void apila_pixeles(const std::array<float, 4>& marco) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    ViewportModelo(marco[0], marco[1], marco[2], marco[3]);
    ProyeccionModelo(marco[0], marco[1], marco[2], marco[3]);
}

void desapila_pixeles() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void PkM_creaFuente(std::int32_t codigo, std::int32_t color, std::int32_t horizontal, std::int32_t vertical,
                    float angulo, float altura, float relacion) {
    EstadoTextos& e = estado_textos;
    if (e.primera_vez == 1 || !hay_base()) {
        e.base = kit::reserva_listas_gl(kGlifos);
        if (e.base == 0) avisos("ATENCION_NoA", {kNoHayBase});
        e.primera_vez = 0;
    }
    e.vertical = vertical;
    e.color = color;
    e.horizontal = horizontal;
    const bool negrita = codigo > 4;
    const std::int32_t cara = negrita ? codigo / 10 : codigo;
    if (cara < 1 || cara > 4) {
        avisos("ATENCION_NoA", {con_entero(kFuenteNoDefinida, cara, 30, 4) + ")"});
        store::estado_general.IESTADO = 1;
        avisos("SEGUIR", {"pkM_creaFuente"});
        return;
    }
    e.escape = static_cast<std::int32_t>(angulo * 10.0f);
    e.alto = static_cast<std::int32_t>((e.Y1 - e.Y0) * altura + 0.5f);
    e.ancho = static_cast<std::int32_t>(static_cast<float>(std::abs(e.alto)) * relacion + 0.5f);
    e.relacion = relacion;
    e.cara = store::Texto<20>{kCaras[static_cast<std::size_t>(cara - 1)]};
    if (e.base == 0) return;  // no lists to build into: no text until a base is had
    const kit::FuenteGl fuente{cara, negrita, e.alto, e.ancho, e.escape};
    const int r = ajustes_dibujo.TextosTrueType != 0
                      ? kit::glifos_contorno_gl(e.base, fuente, kFondoContornos)
                      : kit::glifos_mapa_bits_gl(e.base, fuente, e.avances);
    if (r == 1) store::AVISOS("IFAVS", kFalloSelectObject);  // the face's file could not be opened
    if (r == 2) fallo_glifos(ajustes_dibujo.TextosTrueType != 0 ? kFalloContornos : kFalloMapaBits, r);
}

void Texto2D(float x, float y, std::string_view texto) {
    if (!hay_base()) return;
    float ancho = 0.0f;  // the advances the glyphs take, so that alignment holds for proportional faces
    for (const GLubyte b : bytes_visibles(texto))
        ancho += estado_textos.avances[static_cast<std::size_t>(b - 32)];
    const Caja c = caja(x, y, ancho);
    color_gl(estado_textos.color, 1.0f);
    glRasterPos2f(c.x0, c.y0 + c.h / 3.0f);
    glPushMatrix();
    llama_glifos(texto);
    glPopMatrix();
}

void CajaTexto2D(float x, float y, std::string_view texto, std::array<float, 4>& xs,
                 std::array<float, 4>& ys) {
    const Caja c = caja(x, y, static_cast<float>(estado_textos.ancho) * static_cast<float>(texto.size()));
    xs = {c.x0, c.x0 + c.w, c.x0 + c.w, c.x0};
    ys = {c.y0, c.y0, c.y0 + c.h, c.y0 + c.h};
}

void TextoPunto3D(float x, float y, float z, std::string_view texto) {
    if (!hay_base()) return;
    color_gl(estado_textos.color, 1.0f);
    if (ajustes_dibujo.TextosTrueType == 0) {
        glRasterPos3f(x, y, z);
        llama_glifos(texto);
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, z);
    glScalef(kEscalaContornos, kEscalaContornos, kEscalaContornos);
    llama_glifos(texto);
    glPopMatrix();
}

void NumeroPunto3D(float x, float y, float z, float valor) {
    const store::Texto<12> t = store::RTEXTO(valor);
    std::string_view v = t.vista();
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    TextoPunto3D(x, y, z, v);
}

// The width of the kit's font is that of its strokes; the polygon glyphs have none, so it is not used.
void TextoEscalado3D(float x, float y, float z, float escala, std::int32_t color,
                     [[maybe_unused]] float ancho, std::string_view texto, std::string_view justificacion) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(x, y, z);
    color_gl(color, 1.0f);
    kit::fuente_texto_gl(3, false);
    const std::string_view j = store::recorta(justificacion);
    kit::justifica_texto_gl(j == "Derecha" ? 2 : j == "Izquierda" ? 0 : 1);
    glScalef(escala, escala, escala);
    glPushMatrix();
    kit::dibuja_texto_gl(texto);
    glPopMatrix();
    glPopMatrix();
}

}  // namespace view3d

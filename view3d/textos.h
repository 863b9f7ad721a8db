// view3d/textos.h: the viewport, the window projection, the font and the texts of the model window
// (textos.cpp). Included through view3d/view3d.h.
//
// Conventions
// - One font at a time: PkM_creaFuente rebuilds the 224 glyph lists of the codes 32..255 (the kit's GL
//   text from FreeType glyphs, face 1 "Roman" serif, 2 "Courier" mono, 3 "Arial" sans, 4 "Times New
//   Roman" serif; codes above 4 the bold face code / 10). Bitmap glyphs while TextosTrueType is off,
//   polygon glyphs one unit high, 0.1 deep, while it is on. Every text after it takes that font.
// - The list base is asked for once and kept; while none could be had (or its lists died with the
//   contexts that held them) no text is drawn and the next font call asks again.
// - Texts are Windows-1252 bytes; bytes below 32 and 127 are drawn as blanks.
// - Failures set the state word IESTADO to 1 (never clear it) and show their messages.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/texto.h"

namespace view3d {

inline constexpr int kGlifos = 224;                     // glyph lists, codes 32..255
inline constexpr float kEscalaContornos = 0.45454544f;  // polygon glyphs at a 3-D point

// Text state of the model window: written by the operations below only.
struct EstadoTextos {
    float X0 = 0.0f, X1 = 0.0f, Y0 = 0.0f, Y1 = 0.0f;  // viewport corners, pixels
    float L = 0.0f, R = 0.0f, B = 0.0f, T = 0.0f;      // projection bounds
    std::uint32_t base = 0;                            // first glyph list, 0 none
    std::int32_t primera_vez = 1;                      // 1 until the base was asked for
    std::int32_t color = 0;                            // palette colour of the texts
    std::int32_t horizontal = 0;                       // 0, 1 left, 2 centred, 3 right
    std::int32_t vertical = 0;                         // 0, 5 bottom, 1 top, 2 4/5, 3 centre, 4 1/5
    store::Texto<20> cara;                             // face name of the table
    std::int32_t alto = 0, ancho = 0;                  // character height and width, pixels
    std::int32_t escape = 0;                           // tenths of a degree
    float relacion = 0.0f;                             // width as a fraction of the height
    std::array<float, kGlifos> avances{};              // advance of each bitmap glyph, pixels
};
extern EstadoTextos estado_textos;

// Message lines (shown without trailing blanks).
inline constexpr std::string_view kNoHayBase = "Fallo en PkM_creaFuente. No hay BASE";
inline constexpr std::string_view kFuenteNoDefinida = "Fuente de texto no definida (";
inline constexpr std::string_view kFalloSelectObject = "En pkM_CreaFuente: Fallo en SelectObject";
inline constexpr std::string_view kFalloMapaBits = "Fallo en fwglUseFontBitMaps. hdc,base,ios:";
inline constexpr std::string_view kFalloContornos = "Fallo en fwglUseFontOutLines. hdc,base,ios:";

// --- textos.cpp ---
// ViewportModelo: stores the corners; the GL viewport at (X0, Y0) of size (X1 - X0, Y1 - Y0), truncated.
void ViewportModelo(float X0, float X1, float Y0, float Y1);
// ProyeccionModelo: stores the bounds; an orthographic projection L..R, B..T, near -1, far 1.
void ProyeccionModelo(float L, float R, float B, float T);
// apila_pixeles: saves the projection and model-view matrices and draws in pixels over the rectangle
// marco (X0, X1, Y0, Y1): identity model-view, ViewportModelo and ProyeccionModelo over it.
void apila_pixeles(const std::array<float, 4>& marco);
// desapila_pixeles: the matrices apila_pixeles saved, back; the model-view matrix current.
void desapila_pixeles();
// PkM_creaFuente: the font of the following texts: face code, palette colour, alignments, angle in
// degrees, height as a fraction of the viewport height, width as a fraction of the character height.
void PkM_creaFuente(std::int32_t codigo, std::int32_t color, std::int32_t horizontal, std::int32_t vertical,
                    float angulo, float altura, float relacion);
// Texto2D: the text with its reference point at (x, y) in projection coordinates.
void Texto2D(float x, float y, std::string_view texto);
// CajaTexto2D: the box Texto2D fills, counter-clockwise from the lower left.
void CajaTexto2D(float x, float y, std::string_view texto, std::array<float, 4>& xs,
                 std::array<float, 4>& ys);
// TextoPunto3D: the text at the model point (x, y, z); the alignments do not move it.
void TextoPunto3D(float x, float y, float z, std::string_view texto);
// NumeroPunto3D: the value as RTEXTO writes it, without trailing blanks, as TextoPunto3D.
void NumeroPunto3D(float x, float y, float z, float valor);
// TextoEscalado3D: the kit's GL text at the model point, scaled, in a palette colour, justified by the
// word "Derecha" (right), "Izquierda" (left) or any other (centred).
void TextoEscalado3D(float x, float y, float z, float escala, std::int32_t color, float ancho,
                     std::string_view texto, std::string_view justificacion);

}  // namespace view3d

// view3d/internal.h: what the files of the view share: messages with numbers placed in columns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "view3d/primitivas.h"

namespace view3d {

// con_entero: the text with an integer right-aligned in columns columna .. columna + ancho - 1 (the text
// is lengthened with blanks when shorter; "*" fill when the number is wider).
[[nodiscard]] std::string con_entero(std::string_view texto, std::int32_t valor, int columna, int ancho);
// con_reales: the text followed by each value in fixed point, ancho columns with decimales decimals
// ("*" fill when a value does not fit).
[[nodiscard]] std::string con_reales(std::string_view texto, std::span<const float> valores, int ancho,
                                     int decimales);
// avisos: the lines shown as one message of the mode (store::AVISOSL, 79 columns).
void avisos(std::string_view modo, std::initializer_list<std::string_view> lineas);

// --- construccion.cpp ---
// nudo_dibujado, elemento_dibujado: a node (element) is drawn: its selection table does not exist yet,
// or its state "Dibujo" is 1.
[[nodiscard]] bool nudo_dibujado(std::int32_t etiqueta);
[[nodiscard]] bool elemento_dibujado(std::int32_t elemento);

// --- cargas_dibujo.cpp: the symbols of nodal values, shared by the loads and the reactions ---
// largo_visible: the signed length of a load or force symbol (an arrow, an arc's radius) lengthened, when
// shorter, to the least length that stays visible at the drawing's view: 30 pixels (LongPorPixel), but
// not more than a tenth of TamanoModelo (which a fitted view spreads over the window); 0 stays 0.
[[nodiscard]] double largo_visible(double largo);
// arco: the arc of a moment around c of radius r, angle step u (signed), about axis 0 x (angles
// decreasing), 1 y or 2 z; segments 1..14 of head radius factor ancho without head, the 15th a cone.
void arco(const Punto3& c, double r, double u, int eje, float tamano, float ancho, std::int32_t color);
// simbolo_nudo: component i (0-based) of a nodal value at P: an arrow onto P along the global axis
// (forces) or an arc around it (moments) of scale `escala`; `texto` written when `escribe`.
void simbolo_nudo(const Punto3& P, std::size_t i, double valor, double escala, std::int32_t color,
                  bool escribe, double texto);

}  // namespace view3d

// view3d/internal.h: what the files of the view share: messages with numbers placed in columns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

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

}  // namespace view3d

// platform/kit/exportacion_rejillas.h: the exports of a grid (graficos.h) with lines above the table that
// say what it is (its model, its cases): the saved text, the HTML page (as paragraphs before the table)
// and the print.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/kit/kit.h"

namespace kit {

[[nodiscard]] int guarda_rejilla(IdRejilla id, std::string_view ruta, RangoRejilla rango,
                                 std::span<const std::string> cabecera);
[[nodiscard]] int guarda_rejilla_html(IdRejilla id, std::string_view ruta, RangoRejilla rango, int opcion,
                                      std::string_view titulo, int borde,
                                      std::span<const std::string> cabecera);
[[nodiscard]] int imprime_rejilla(IdRejilla id, RangoRejilla rango, std::span<const std::string> cabecera);

}  // namespace kit

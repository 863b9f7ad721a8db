// store/lineas_mensaje.h: message lines of any length: their wrapping at the columns a message shows,
// and the message routine that takes them (store/mensajes.cpp).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// parte_linea: a line without its trailing blanks on lines of at most `ancho` characters, each cut at a
// blank where one lets it (the blanks there dropped), else after a "/" or "_" in the last quarter of the
// width (a path between its names), else at `ancho`; continuation lines keep the line's indentation
// when it is at most half the width. A path alone on its line (first character "/") keeps its blanks,
// which are inside its names. A line that fits (or ancho 0: "") is one.
[[nodiscard]] std::vector<std::string> parte_linea(std::string_view linea, std::size_t ancho);

// avisos_lineas: AVISOSL for up to 24 lines of any length (none cut at 80 characters): each wrapped at
// min(ncol, 79) columns.
void avisos_lineas(std::string_view modo, std::span<const std::string_view> lineas, int ncol);
inline void avisos_lineas(std::string_view modo, std::initializer_list<std::string_view> lineas, int ncol) {
    avisos_lineas(modo, std::span(lineas.begin(), lineas.size()), ncol);
}
// The same for lines held as strings.
void avisos_lineas(std::string_view modo, std::span<const std::string> lineas, int ncol);

// avisos_lineas_fatales: AVISOSF for lines of any length: avisos_lineas, then the fatal-error handling and
// the limit of AVISOSF.
void avisos_lineas_fatales(std::string_view modo, std::span<const std::string_view> lineas, int ncol);
inline void avisos_lineas_fatales(std::string_view modo, std::initializer_list<std::string_view> lineas,
                                  int ncol) {
    avisos_lineas_fatales(modo, std::span(lineas.begin(), lineas.size()), ncol);
}

}  // namespace store

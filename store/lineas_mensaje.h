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

// A cause of warnings that many elements can meet (a section without a datum, a bar too short ...): the
// first element writes it in full, the later ones are only noted, and the cause is then summed up once
// with the count and every element as ranges, none cut:
//   "   (repetido en 190 elementos: 1-10, 21-200)"
// rangos_elementos: the ascending element numbers as ranges, each a piece ("1-10", "15", "21-200").
[[nodiscard]] std::vector<std::string> rangos_elementos(std::span<const int> elementos);
// avisa_resumen: the summary of a cause met by these elements (ascending, at least two): the cause's text
// on its first line, then "   (repetido en N elementos: " and the ranges, wrapped at 78 columns, in
// messages of at most 20 lines of this mode.
void avisa_resumen(std::string_view modo, std::string_view causa, std::span<const int> elementos);
// aviso_repetido: notes that element e meets the cause (its text, which the summary repeats; the summary
// goes by `modo`: "IFAVS" the warnings file, "IFERR" the errors file). True when another element met it
// since the cause was last summed up: the caller then writes nothing of it.
[[nodiscard]] bool aviso_repetido(std::string_view causa, int e, std::string_view modo = "IFAVS");
// resume_avisos_repetidos: the summary (avisa_resumen) of each cause that more than one element met since
// the last call, in the order the causes came; then they are all forgotten. The frame calls it after
// every command and at the end; a computation may call it at its own end.
void resume_avisos_repetidos();

}  // namespace store

// model/malla_interno.h: what the files of the mesh generator share: writing the lines of its listings
// and of its failure reports.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/malla.h"
#include "model/nudos_interno.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"

namespace model::malla_interno {

// Writes the lines on the unit, one record each; nothing while the unit is 0 or less or not open. A
// listing line that cannot be written does not stop the generator.
inline void escribe_en(int unidad, std::initializer_list<std::string_view> lineas) {
    if (unidad <= 0 || !fileio::conectada(unidad)) return;
    for (const std::string_view l : lineas) static_cast<void>(fileio::escribe_registro(unidad, l));
}

// Lines of the problem's listing (IUSAL).
inline void listado(std::initializer_list<std::string_view> lineas) {
    escribe_en(store::ficheros.IUSAL, lineas);
}

// Lines of the errors file (IUERR).
inline void errores(std::initializer_list<std::string_view> lineas) {
    escribe_en(store::ficheros.IUERR, lineas);
}

// The text, n right-aligned in w columns, and ")".
[[nodiscard]] inline std::string con_parentesis(std::string_view texto, std::int64_t n, int ancho) {
    return nudos_interno::con_numero(texto, n, ancho) + ")";
}

// The two lines of a count above its capacity: the text with the count, then the capacity.
[[nodiscard]] inline std::array<std::string, 2> excede(std::string_view texto, std::int64_t cuenta,
                                                       std::int64_t maximo) {
    return {con_parentesis(texto, cuenta, 4), con_parentesis(mensaje_malla::kSuperiorMaximo, maximo, 4)};
}

}  // namespace model::malla_interno

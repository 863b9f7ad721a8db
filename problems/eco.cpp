// problems/eco.cpp: the lines of the problems' data echoes and reports: captions in a column, then the
// value in its Fortran-style field.
#include <string>

#include "platform/fileio/fileio.h"
#include "problems/internal.h"
#include "store/texto.h"

namespace problems {

// Builds report lines by joining an indented, fixed-width caption, an edited value and an optional
// unit; the typed methods only choose the edit, and fila assembles the record and hands it to
// escribe.
void escribe(int u, const std::string& linea) { static_cast<void>(fileio::escribe_registro(u, linea)); }

std::string ColumnaEco::etiqueta(std::string_view texto) const {
    std::string s = std::string(static_cast<std::size_t>(sangria), ' ') + std::string(texto);
    // Pads a short caption and cuts a long one, so values stay aligned: with sangria 5 and ancho
    // 30 the value starts at column 36. The width counts bytes.
    s.resize(static_cast<std::size_t>(sangria + ancho), ' ');
    return s;
}

void ColumnaEco::fila(int u, std::string_view texto, const std::string& valor,
                      std::string_view unidad) const {
    escribe(u, etiqueta(texto) + valor + std::string(unidad));
}

void ColumnaEco::real(int u, std::string_view texto, double v, std::string_view unidad) const {
    fila(u, texto, fileio::edita_f(v, 10, 3), unidad);
}

void ColumnaEco::exponente(int u, std::string_view texto, double v, std::string_view unidad) const {
    fila(u, texto, fileio::edita_e(v, 12, 5), unidad);
}

// The caller may choose the field width here, unlike the real and exponent fields.
void ColumnaEco::entero(int u, std::string_view texto, std::int32_t v, int w) const {
    fila(u, texto, fileio::edita_i(v, w));
}

void ColumnaEco::palabra(int u, std::string_view texto, std::string_view v) const {
    fila(u, texto, fileio::edita_a(store::recorta(v), 10));
}

}  // namespace problems

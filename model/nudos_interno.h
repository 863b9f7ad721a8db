// model/nudos_interno.h: what the readers of the coordinates and restraints sections share: tests on the
// fields of the line reader's current line and the shapes of their messages.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "store/lineas_mensaje.h"
#include "store/memoria.h"
#include "store/mensajes.h"
#include "store/texto.h"

namespace model::nudos_interno {

// Whether field k of the current line is of this kind (ENTE, ALFA, ...).
[[nodiscard]] inline bool es_tipo(int k, std::string_view tipo) {
    const input::LectorLineas& ll = input::lector_lineas;
    return k >= 1 && k <= ll.NCAMPOS && ll.TIPCAM(k) == tipo;
}

// Whether field k is a number (integer, real or double).
[[nodiscard]] inline bool es_numero(int k) {
    return es_tipo(k, input::kEnte) || es_tipo(k, input::kReal) || es_tipo(k, input::kDobl);
}

// Whether field k is a word whose first four characters in upper case are the keyword, blank padded to
// four ("L" matches the word "L" or "l" only).
[[nodiscard]] inline bool es_clave(int k, std::string_view clave) {
    if (!es_tipo(k, input::kAlfa)) return false;
    store::Texto<4> cabeza = input::lector_lineas.CABCAM(k);
    store::mayus(cabeza.datos());
    return store::iguales_k(cabeza.vista(), clave, 4);
}

// Runs over the labels of a generation in three directions: base + a*i0 + b*i1 + c*i2 for a below the
// first direction's count, b below the second's and c below the third's (c fastest). Each direction has
// `cuenta` and `incremento`; `haz(etiqueta, a, b, c)` is called for each label and the first non-zero
// answer stops the run and is returned.
template <typename Direcciones, typename Accion>
[[nodiscard]] int recorre_generacion(std::int64_t base, const Direcciones& d, Accion&& haz) {
    for (std::int32_t a = 0; a < d[0].cuenta; ++a)
        for (std::int32_t b = 0; b < d[1].cuenta; ++b)
            for (std::int32_t c = 0; c < d[2].cuenta; ++c) {
                const std::int64_t etiqueta = base + std::int64_t{a} * d[0].incremento +
                                              std::int64_t{b} * d[1].incremento +
                                              std::int64_t{c} * d[2].incremento;
                if (const int r = haz(etiqueta, a, b, c); r != 0) return r;
            }
    return 0;
}

// Whether the current line ends a section: its first field begins with "*" or ">".
[[nodiscard]] inline bool fin_de_seccion() {
    const char c = input::lector_lineas.TXT80CAM(1).c[0];
    return c == '*' || c == '>';
}

// Whether the current line is a "MODIFICAR NUDOS" line.
[[nodiscard]] inline bool es_modificar_nudos() { return es_clave(1, "MODI") && es_clave(2, "NUDO"); }

// The text followed by the number right-aligned in w columns.
[[nodiscard]] inline std::string con_numero(std::string_view texto, std::int64_t n, int w) {
    return std::string(texto) + fileio::edita_i(n, w);
}

// Shows lines as one message (mode SEGUIR), each wrapped at 79 columns.
inline void avisa(std::initializer_list<std::string_view> lineas) {
    store::avisos_lineas("SEGUIR", lineas, 80);
}

// Shows the message (mode SEGUIR) and sets the state word IESTADO to 1.
inline void falla_con(std::string_view mensaje) {
    store::AVISOS("SEGUIR", mensaje);
    store::estado_general.IESTADO = 1;
}

// Shows the current line as read, with its line number ("Línea N: ...", mode SEGUIR).
inline void avisa_linea() { store::AVISOS("SEGUIR", input::linea_leida()); }

// Whether the first n directions of a generation (each with its `cuenta`; a count below 1 taken as 1,
// which no walk passes) give at most `capacidad` positions; otherwise shows "   La generación pasa de
// <capacidad> <que>" and the caller refuses the line. More positions than the filled table holds either
// leave its range or repeat a number (an increment of 0), and walking them would take as long as the
// counts say (each up to 2**31): the counts are checked as each direction's line is read, while it is
// the current line.
template <typename Direcciones>
[[nodiscard]] bool generacion_cabe(const Direcciones& d, std::size_t n, std::int64_t capacidad,
                                   std::string_view que) {
    std::int64_t posiciones = 1;
    for (std::size_t i = 0; i < n; ++i) {
        posiciones *= std::max(d[i].cuenta, std::int32_t{1});
        if (posiciones > capacidad) {
            avisa({"   La generación pasa de " + std::to_string(capacidad) + " " + std::string(que)});
            return false;
        }
    }
    return true;
}

}  // namespace model::nudos_interno

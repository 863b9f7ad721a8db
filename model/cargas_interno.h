// model/cargas_interno.h: what the readers of the load section share: fields of the current line, the
// per-case names, the TICA view, the modifier lines (MODIFICAR, SUMA, FACT), the series of a generation
// line with its "P" and "E" lines, the element checks of bar and thermal loads and the title of a case
// header.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/cargas.h"
#include "model/elementos.h"
#include "model/estado.h"
#include "model/nudos_interno.h"
#include "store/lineas_mensaje.h"
#include "store/store.h"

namespace model::cargas_interno {

namespace ni = nudos_interno;

// The value of field k of the current line; 0 for a field the line does not have.
[[nodiscard]] inline std::int32_t entero(int k) {
    const input::LectorLineas& ll = input::lector_lineas;
    return k >= 1 && k <= ll.NCAMPOS ? ll.IVALCAM(k) : 0;
}
[[nodiscard]] inline double doble(int k) {
    const input::LectorLineas& ll = input::lector_lineas;
    return k >= 1 && k <= ll.NCAMPOS ? ll.DVALCAM(k) : 0.0;
}
[[nodiscard]] inline float real(int k) {
    const input::LectorLineas& ll = input::lector_lineas;
    return k >= 1 && k <= ll.NCAMPOS ? ll.RVALCAM(k) : 0.0f;
}

// The head of field k (its first four characters) in upper case; blanks for a field the line lacks.
[[nodiscard]] inline store::Texto<4> cabeza(int k) {
    const input::LectorLineas& ll = input::lector_lineas;
    if (k < 1 || k > ll.NCAMPOS) return {};
    store::Texto<4> c = ll.CABCAM(k);
    store::mayus(c.datos());
    return c;
}

// Whether the head of field k in upper case is this word (blank padded to four).
[[nodiscard]] inline bool cabeza_es(int k, std::string_view palabra) {
    return store::iguales_k(cabeza(k).vista(), palabra, 4);
}

// Takes the line to examine: the kept one (the flag is cleared) or the next one of the model file.
// Returns 0 a line stands, 1 the file ended or could not be read.
[[nodiscard]] inline int toma_linea(bool& guardada) {
    if (guardada) {
        guardada = false;
        return 0;
    }
    return input::LEELIN();
}

// One record of the errors file.
inline void registra(std::string_view texto) { input::registra_err({texto}); }

// Shows lines as one message (mode SEGUIR) wrapped at `ancho` columns.
inline void avisa_ancho(int ancho, std::initializer_list<std::string_view> lineas) {
    store::avisos_lineas("SEGUIR", lineas, ancho);
}

// Shows the current line and the message (mode SEGUIR) and sets IESTADO to 1.
inline void falla_con_linea(std::string_view mensaje) {
    ni::avisa_linea();
    ni::falla_con(mensaje);
}

// The name of a per-case array: base and case number (NC07).
struct NombreCaso {
    std::array<char, 4> c{};
    [[nodiscard]] std::string_view vista() const { return {c.data(), c.size()}; }
};
[[nodiscard]] inline int nombra(std::string_view base, int caso, NombreCaso& nombre) {
    return store::NOMBRE(base, caso, nombre.c);
}

// Element (fila, caso) of TICA (6 rows). The view is taken anew at each call.
[[nodiscard]] inline std::int32_t& tica(int fila, int caso) {
    return store::vista<std::int32_t>(kTica)[static_cast<std::size_t>(6 * (caso - 1) + fila - 1)];
}

// Deletes the arrays when they exist; 1 when a deletion failed.
[[nodiscard]] inline int borra_si_existen(std::initializer_list<std::string_view> nombres) {
    for (const std::string_view n : nombres)
        if (store::EXISTE_B(n) && store::BORRA(n) != 0) return 1;
    return 0;
}

// The modifiers of a block of loads: the number offset, SUMA(1..n) and FACT(1..n).
struct Modificadores {
    std::int32_t desplazamiento = 0;
    std::vector<double> suma;
    std::vector<double> factor;
    explicit Modificadores(int n)
        : suma(static_cast<std::size_t>(n), 0.0), factor(static_cast<std::size_t>(n), 1.0) {}
    [[nodiscard]] int valores() const { return static_cast<int>(suma.size()); }
};

// A line whose field 1 is a word: MODIFICAR <objeto> (its offset; a short line warns in the errors
// file), SUMA, FACT (values not given reset to 0 and 1.0). Returns true when it was one of them.
[[nodiscard]] inline bool lee_modificador(Modificadores& m, std::string_view objeto, std::string_view falta) {
    const int n = input::lector_lineas.NCAMPOS;
    if (cabeza_es(1, "MODI") && cabeza_es(2, objeto)) {
        if (n < 3)
            registra(falta);
        else
            m.desplazamiento = entero(3);
        return true;
    }
    const bool suma = cabeza_es(1, "SUMA");
    if (!suma && !cabeza_es(1, "FACT")) return false;
    std::vector<double>& v = suma ? m.suma : m.factor;
    for (int k = 1; k <= m.valores(); ++k)
        v[static_cast<std::size_t>(k - 1)] = k + 1 <= n ? doble(k + 1) : (suma ? 0.0 : 1.0);
    return true;
}

// The field of the generation word "L" on a data line (NCAMPOS + 1 without one); each further "L"
// writes the warning to the errors file.
[[nodiscard]] inline int campo_generacion(std::string_view aviso) {
    const int n = input::lector_lineas.NCAMPOS;
    int p = n + 1;
    for (int k = 2; k <= n; ++k) {
        if (!ni::es_clave(k, "L")) continue;
        if (p <= n)
            registra(aviso);
        else
            p = k;
    }
    return p;
}

// One direction of a series: count, number increment and value increments (already times FACT).
struct Direccion {
    std::int32_t cuenta = 1;
    std::int32_t incremento = 0;
    std::vector<double> delta;
};
// A series of loads: the "L" direction and the optional "P" and "E" directions (count 1 when absent).
struct Serie {
    std::array<Direccion, 3> d;
};

// The direction of a generation line whose keyword stands at field p: count, increment and the value
// increments of fields p + 3 .. (0 when missing) times FACT.
[[nodiscard]] inline Direccion lee_direccion(int p, const Modificadores& m) {
    Direccion d;
    d.cuenta = entero(p + 1);
    d.incremento = entero(p + 2);
    d.delta.assign(static_cast<std::size_t>(m.valores()), 0.0);
    for (int k = 1; k <= m.valores(); ++k)
        d.delta[static_cast<std::size_t>(k - 1)] =
            doble(p + 2 + k) * m.factor[static_cast<std::size_t>(k - 1)];
    return d;
}

// Reads the series of a data line with "L" at field p: checks it (COGECA with `componentes`), then the
// optional "P" line and, after it, the optional "E" line; a line that is neither stays kept. The counts
// may give at most `capacidad` loads (`que` names them in the message).
// Returns 0 read, 1 a line could not be read or the counts so far pass the capacity, the line at fault
// being the current one (the series is to be dropped).
[[nodiscard]] inline int lee_serie(int p, int componentes, std::string_view texto, const Modificadores& m,
                                   std::int64_t capacidad, std::string_view que, bool& guardada, Serie& s) {
    COGECA(componentes, 1, p, texto);
    s = Serie{};
    for (Direccion& d : s.d) d.delta.assign(static_cast<std::size_t>(m.valores()), 0.0);
    s.d[0] = lee_direccion(p, m);
    if (!ni::generacion_cabe(s.d, 1, capacidad, que)) return 1;
    const std::array<std::string_view, 2> claves = {"P", "E"};
    for (std::size_t i = 0; i < 2; ++i) {
        if (input::LEELIN() != 0) return 1;
        if (!ni::es_clave(1, claves[i])) {
            guardada = true;
            return 0;
        }
        COGECA(componentes, static_cast<int>(i) + 2, 1, texto);
        s.d[i + 1] = lee_direccion(1, m);
        if (!ni::generacion_cabe(s.d, i + 2, capacidad, que)) return 1;
    }
    return 0;
}

// Runs over the positions of a series but its first (the data line's own load), "L" outermost and "E"
// innermost: haz(a, b, e) with a, b, e counted from 0. A count below 1 generates nothing in its
// direction. Stops at the first non-zero answer of haz and returns it.
template <typename Accion>
[[nodiscard]] int recorre_serie(const Serie& s, Accion&& haz) {
    for (std::int32_t a = 0; a < s.d[0].cuenta; ++a) {
        if (a > 0)
            if (const int r = haz(a, 0, 0); r != 0) return r;
        for (std::int32_t b = 0; b < s.d[1].cuenta; ++b) {
            if (b > 0)
                if (const int r = haz(a, b, 0); r != 0) return r;
            for (std::int32_t e = 1; e < s.d[2].cuenta; ++e)
                if (const int r = haz(a, b, e); r != 0) return r;
        }
    }
    return 0;
}

// The number and the values of position (a, b, e) of a series that starts at `base` with `valores`.
[[nodiscard]] inline std::int64_t numero_en(const Serie& s, std::int64_t base, std::int32_t a, std::int32_t b,
                                            std::int32_t e) {
    return base + std::int64_t{a} * s.d[0].incremento + std::int64_t{b} * s.d[1].incremento +
           std::int64_t{e} * s.d[2].incremento;
}
[[nodiscard]] inline std::vector<double> valores_en(const Serie& s, const std::vector<double>& valores,
                                                    std::int32_t a, std::int32_t b, std::int32_t e) {
    std::vector<double> v = valores;
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] += a * s.d[0].delta[k] + b * s.d[1].delta[k] + e * s.d[2].delta[k];
    return v;
}

// The kind of element e (1 BNAE, 2 BNRE, 3 EPTD) from the group table IGRU; 0 when e is no element.
[[nodiscard]] inline int tipo_de_elemento(std::int64_t e) {
    const EstadoModelo& m = estado_modelo;
    if (e < 1 || e > m.NE || !store::EXISTE_B(kIgru)) return 0;
    const auto igru = store::vista<std::int32_t>(kIgru);
    std::int64_t ultimo = 0;
    for (int g = 1; g <= m.NGE && 4 * g <= static_cast<int>(igru.size()); ++g) {
        ultimo += igru[static_cast<std::size_t>(4 * (g - 1) + 1)];
        if (e <= ultimo) return igru[static_cast<std::size_t>(4 * (g - 1))];
    }
    return 0;
}

// Whether a bar or thermal load may name element e: an existing bar. Otherwise the message, false.
[[nodiscard]] inline bool barra_existente(std::int64_t e) {
    namespace msj = mensaje_cargas;
    const int tipo = tipo_de_elemento(e);
    if (tipo == 1 || tipo == 2) return true;
    std::string texto = ni::con_numero(msj::kElementoCargado, e, 6);
    texto += tipo == 0 ? ni::con_numero(msj::kNoExisteElemento, estado_modelo.NE, 6)
                       : std::string(msj::kNoEsBarra);
    store::AVISOS("SEGUIR", texto);
    return false;
}

// The title of a case header: the quoted text of field k (its first 80 characters), or blanks when the
// field is not a quoted text.
[[nodiscard]] inline std::string titulo_de_campo(int k) {
    const input::LectorLineas& ll = input::lector_lineas;
    if (!ni::es_tipo(k, input::kTira)) return {};
    const std::string_view linea = ll.LINLEC.vista();
    const std::vector<input::Campo> campos = input::divide_campos(linea);
    if (static_cast<int>(campos.size()) < k) return {};
    const input::Campo c = campos[static_cast<std::size_t>(k - 1)];
    std::string_view t = linea.substr(static_cast<std::size_t>(c.primera - 1),
                                      static_cast<std::size_t>(c.ultima - c.primera + 1));
    if (!t.empty() && t.front() == '"') t.remove_prefix(1);
    if (!t.empty() && t.back() == '"') t.remove_suffix(1);
    return std::string(t.substr(0, 4 * kPalabrasTitulo));
}

// Writes a title into row `fila` of TIHC (`filas` rows), four characters to a word, blank padded.
inline void escribe_titulo(int fila, int filas, std::string_view titulo) {
    const auto tihc = store::vista<store::Texto<4>>(kTihc);
    const std::string relleno = store::rellena(titulo, 4 * kPalabrasTitulo);
    for (int w = 1; w <= kPalabrasTitulo; ++w)
        tihc[static_cast<std::size_t>((w - 1) * filas + fila - 1)] =
            std::string_view(relleno).substr(static_cast<std::size_t>(4 * (w - 1)), 4);
}

// A case header past the capacity MAXCAS of load cases of all kinds is refused at its line: keeping the
// first cases would analyse a model other than the one written.
inline void rechaza_exceso_de_estados() {
    static_cast<void>(
        input::rechaza_linea({ni::con_numero(mensaje_cargas::kMaximoEstados, capacidades.MAXCAS, 4) + ")"}));
}

// The two-line warning on a case number written on a header that differs from the sequential one.
inline void avisa_numeracion(std::int32_t dado, std::int32_t correcto, int ancho) {
    namespace msj = mensaje_cargas;
    avisa_ancho(60, {ni::con_numero(msj::kNumeracionEstado, dado, ancho) + ")",
                     ni::con_numero(msj::kNumeroCorrecto, correcto, ancho) + ")"});
}

}  // namespace model::cargas_interno

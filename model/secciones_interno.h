// model/secciones_interno.h: what the materials and properties readers share: the numbers that field 1
// of a data line gives, the shared-prefix creation of their arrays, the error lines of a bad line and the
// text of a field.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/lenguaje.h"
#include "model/nudos_interno.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace model::secciones_interno {

// The numbers of a data line: each one offset, and the smallest and largest (0 when none).
struct Numeros {
    std::vector<std::int64_t> lista;
    std::int64_t menor = 0;
    std::int64_t mayor = 0;
};

// Where field 1 of a data line left the numbers.
enum class Campo1 { leido, no_entero, lista_fallida };

// The numbers of field 1 of the current line (an integer, a braced list or a named list), each plus the
// offset. A named list that cannot be recovered has been reported by RECLIS, a braced list with a range
// written backwards by rechaza_rango_al_reves (IESTADO 1 for both).
[[nodiscard]] inline Campo1 lee_numeros(std::int32_t desplazamiento, Numeros& numeros) {
    const input::LectorLineas& ll = input::lector_lineas;
    numeros = {};
    std::vector<std::int32_t> dados;
    if (nudos_interno::es_tipo(1, input::kEnte)) {
        dados.push_back(ll.IVALCAM(1));
    } else if (nudos_interno::es_tipo(1, input::kLisa)) {
        int aviso = 0;
        input::LECLISTA(1, "SI", aviso);
        if (input::rechaza_rango_al_reves(aviso) != 0) return Campo1::lista_fallida;
        for (int i = 1; i <= ll.NLISLEC; ++i) dados.push_back(ll.LISLEC(i));
    } else if (nudos_interno::es_tipo(1, input::kList)) {
        dados.resize(input::kMaxElementosLista);
        int cuenta = 0;
        if (input::RECLIS(ll.TXT8CAM(1).vista(), dados, cuenta) != 0) return Campo1::lista_fallida;
        dados.resize(static_cast<std::size_t>(cuenta));
    } else {
        return Campo1::no_entero;
    }
    for (const std::int32_t d : dados) numeros.lista.push_back(std::int64_t{desplazamiento} + d);
    if (!numeros.lista.empty()) {
        const auto [menor, mayor] = std::ranges::minmax(numeros.lista);
        numeros.menor = menor;
        numeros.mayor = mayor;
    }
    return Campo1::leido;
}

// Runs `crea` with the shared prefix "########" current and puts the caller's prefix back; 1 when a
// prefix operation or `crea` failed.
template <typename Accion>
[[nodiscard]] int con_prefijo_compartido(Accion&& crea) {
    std::array<char, 4> mitad1{}, mitad2{};
    if (store::COGPREF(mitad1, mitad2) != 0 || store::PONPREF("####", "####") != 0) return 1;
    const int creado = crea();
    const int repuesto = store::PONPREF({mitad1.data(), mitad1.size()}, {mitad2.data(), mitad2.size()});
    return creado != 0 || repuesto != 0 ? 1 : 0;
}

// The error exit of a section's line reader: its message and the current line with its number
// ("Línea N: ..."), shown (mode SEGUIR); IESTADO := 1.
inline void error_de_linea(std::string_view mensaje) {
    nudos_interno::avisa({mensaje, input::linea_leida()});
    store::estado_general.IESTADO = 1;
}

// The text of field k: a quoted text without its quotes, any other field as written.
[[nodiscard]] inline std::string_view texto_de_campo(int k) {
    const std::string_view t = input::lector_lineas.TXT80CAM(k).recortado();
    if (!nudos_interno::es_tipo(k, input::kTira) || t.empty()) return t;
    const std::string_view dentro = t.substr(1);
    return dentro.substr(0, dentro.find('"'));
}

// Element (i, j), 1-based, of a column-major array of n rows.
[[nodiscard]] constexpr std::size_t indice(std::int64_t i, std::int64_t j, std::int64_t n) {
    return static_cast<std::size_t>((j - 1) * n + i - 1);
}

}  // namespace model::secciones_interno

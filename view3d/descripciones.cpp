// view3d/descripciones.cpp: the status-bar texts of the selection: the fixed-column list of selected
// numbers (panels 2 and 3) and the descriptions of the node and the element under the pointer (panels 4
// and 5). Called by the selection's list update and by the pointer selection.
#include <algorithm>
#include <array>
#include <string>

#include "model/consultas.h"
#include "model/nudos.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "view3d/seleccion.h"

namespace view3d {

namespace {

std::string sin_blancos_finales(std::string_view s) {
    const std::size_t fin = s.find_last_not_of(' ');
    return fin == std::string_view::npos ? std::string() : std::string(s.substr(0, fin + 1));
}

// The words of a text answer of the element query run together ("" when the query failed).
std::string texto_elemento(std::int32_t e, std::string_view orden, std::size_t palabras) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 4> texto{};
    std::int32_t& iestado = store::estado_general.IESTADO;
    const std::int32_t antes = iestado;
    if (model::Inf_elems(e, orden, entero, real, texto) != 0 || (iestado != 0 && antes == 0)) {
        iestado = antes;
        return std::string(palabras * 4, ' ');
    }
    std::string r;
    for (std::size_t w = 0; w < palabras; ++w) r += texto[w].vista();
    return r;
}

}  // namespace

// TextoListaNumeros = TEXTO de una LISTA de NUMEROS: texto blank, then values 1..min(cuenta, length/4)
// right-aligned in 4 columns each; a value wider than 4 characters gives "****".
void TextoListaNumeros(std::span<const std::int32_t> valores, std::int32_t cuenta, std::span<char> texto) {
    std::ranges::fill(texto, ' ');
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(cuenta, 0)), texto.size() / 4, valores.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const std::string campo = fileio::edita_i(valores[i], 4);
        std::ranges::copy(campo, texto.begin() + static_cast<std::ptrdiff_t>(4 * i));
    }
}

// descripcion_nudo: "N: ", the number (I8, trailing blanks dropped), ", " and "rests.: " with the names of
// the restrained degrees of freedom (nothing for a free node).
std::string descripcion_nudo(std::int32_t nudo) {
    std::array<std::int32_t, 6> entero{};
    std::array<double, 3> real{};
    std::array<char, 20> texto{};
    texto.fill(' ');
    if (model::InfNudos(nudo, "RESC", entero, real, texto) != 0) texto.fill(' ');
    std::string restricciones = sin_blancos_finales({texto.data(), texto.size()});
    if (!restricciones.empty()) restricciones = ("rests.: " + restricciones).substr(0, 20);
    return "N: " + sin_blancos_finales(fileio::edita_i(nudo, 8)) + ", " + sin_blancos_finales(restricciones);
}

// descripcion_elemento: "E: " number, kind, range and profile, the end releases of a rigid-jointed bar
// and the length, separated by ", " (empty parts keep their separators).
std::string descripcion_elemento(std::int32_t elemento) {
    const std::string numero = fileio::edita_i(elemento, 8);
    const std::string clase = texto_elemento(elemento, "TIPA", 1);
    std::string gama(8, ' '), perfil(12, ' ');
    const std::string respuesta_gama = texto_elemento(elemento, "GAMA", 2);
    if (respuesta_gama.substr(0, 4) != "-   ") {
        gama = respuesta_gama;
        perfil = texto_elemento(elemento, "PERF", 3);
    }
    std::string libera_i(14, ' '), libera_j(14, ' ');
    if (clase == "BNRE") {
        libera_i = "LibsI.: " + texto_elemento(elemento, "LIBI", 2).substr(0, 6);
        libera_j = "LibsJ.: " + texto_elemento(elemento, "LIBJ", 2).substr(0, 6);
    }
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> longitud{};
    std::array<store::Texto<4>, 1> palabra{};
    const std::int32_t antes = store::estado_general.IESTADO;
    if (model::Inf_elems(elemento, "LONG", entero, longitud, palabra) != 0) longitud[0] = 0.0;
    store::estado_general.IESTADO = antes;
    return "E: " + sin_blancos_finales(numero) + ", " + clase + ", " + sin_blancos_finales(gama) + " " +
           sin_blancos_finales(perfil) + ", " + sin_blancos_finales(libera_i) + ", " +
           sin_blancos_finales(libera_j) + ", " +
           "L = " + sin_blancos_finales(fileio::edita_f(longitud[0], 12, 3));
}

// EscInfoNudo = ESCribe INFOrmación de un NUDO: the node description into a status-bar panel.
void EscInfoNudo(std::int32_t nudo, int panel) {
    store::EscBarraEstado(panel, "TEXTO", descripcion_nudo(nudo), 0);
}

// EscInfoElemento = ESCribe INFOrmación de un ELEMENTO: the element description into a panel.
void EscInfoElemento(std::int32_t elemento, int panel) {
    store::EscBarraEstado(panel, "TEXTO", descripcion_elemento(elemento), 0);
}

}  // namespace view3d

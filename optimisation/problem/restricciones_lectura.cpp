// optimisation/problem/restricciones_lectura.cpp: the reading helpers of the restriction sections: the
// next line and the search of a section, the decoding of lists of elements and load cases with their
// refusals, the group structure of sections 1 to 4 and the echo of a list's runs in the listing. Called by
// the section readers and efuno; calls the line reader, LOCTEX, the list decoder, the errors file and the
// listing.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "optimisation/problem/restricciones_interno.h"

namespace problema::restricciones_interno {

namespace {

// What a warning code of the list decoder means to the user.
std::string_view motivo_lista(int error) {
    switch (error) {
        case 2:
            return "SALTO sin paso o con paso 0";
        case 3:
            return "rango al revés: el número tras A es menor que el anterior";
        case 4:
            return "falta un entero a un lado de A";
        case 5:
            return "dato que no es un número entero";
        default:
            return "demasiados números";
    }
}

}  // namespace

int falla() {
    store::estado_general.IESTADO = 1;
    return 1;
}
// Reads the next line; 1 at the end of the file (a failure).
int lee(Lector& lc) {
    lc.vigente = false;
    if (input::LEELIN() != 0) return falla();
    lc.vigente = true;
    return 0;
}

// Finds a section: the current line when it is the header, else a search. hallado tells it was found.
int busca(Lector& lc, std::initializer_list<std::string_view> cabeza, std::string_view texto, bool& hallado) {
    if (lc.vigente && empiezan(cabeza)) {
        hallado = true;
        return 0;
    }
    lc.vigente = false;
    if (localiza_texto(texto, hallado) != 0) return falla();
    return 0;
}

// Decodes a list of elements or load cases (`que` names one in the refusal) from field `desde`: every
// number must lie in 1..alto, a first word beginning with T takes them all. A number outside is refused
// at its line (the decoder would clamp it to a bound and the restriction would bind another element or
// case), and so is a list the decoder warns about (the errors file also names the list).
int decodifica(int desde, int alto, std::string_view nombre, std::string_view que,
               std::vector<std::int32_t>& lista) {
    const bool todos =
        es_palabra(desde) && (palabra(desde).starts_with('T') || palabra(desde).starts_with('t'));
    lista.assign(static_cast<std::size_t>(std::max(alto, 1)) * 4 + 16, 0);
    int cuenta = 0, error = 0;
    input::DECLISTA(desde, lista, cuenta, todos ? 1 : input::kMinEnteroLista,
                    todos ? alto : input::kMaxEnteroLista, "NO", error);
    lista.resize(static_cast<std::size_t>(std::max(cuenta, 0)));
    const auto fuera = std::ranges::find_if(lista, [alto](std::int32_t n) { return n < 1 || n > alto; });
    if (fuera != lista.end()) {
        input::registra_err({" **ERROR** En lista ", nombre, " (", *fuera, ")"});
        return input::rechaza_linea(
            {msj::compone(msj::kFueraDeLista, {que, std::to_string(*fuera), std::to_string(alto)})});
    }
    if (error != 0) {
        input::registra_err({" **ERROR** En lista ", nombre, " (", error, ")"});
        return input::rechaza_linea({msj::compone(msj::kListaNoValida, {motivo_lista(error)})});
    }
    return 0;
}
// The load cases of a load-case line (from field 2), marked with 1 in `marcas`.
int casos(const Restricciones& r, std::vector<std::int32_t>& en_vigor, std::vector<std::int32_t>* marcas) {
    if (decodifica(2, r.nhc, "INDL2", "Estado de carga", en_vigor) != 0) return 1;
    if (marcas)
        for (const std::int32_t c : en_vigor) (*marcas)[at(c)] = 1;
    return 0;
}
std::vector<std::int32_t> todos(int n) {
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}
bool es_si(int k) { return palabra(k).starts_with("SI") || palabra(k).starts_with("si"); }
// The field after a keyword and its optional "=".
int tras_igual(int k) { return palabra(k) == "=" ? k + 1 : k; }

// Reads the section level and its groups from the line after the header. The line that ends the
// section stays current. Returns 1 on failure.
int lee_grupos(Restricciones& r, Lector& lc, Grupos& g) {
    if (lee(lc) != 0) return 1;
    for (;;) {
        if (palabra(1).starts_with(g.agrupa)) {
            if (es_si(2)) *g.agrupado = true;
            if (lee(lc) != 0) return 1;
            continue;
        }
        if (!(palabra(1).starts_with("ELEM") && palabra(2).starts_with("REST"))) return 0;
        std::vector<std::int32_t> en_vigor = todos(r.nhc);
        bool dados = false;
        for (;;) {
            if (lee(lc) != 0) return 1;
            if (palabra(1).starts_with("ESTA")) {
                if (g.limpia) std::ranges::fill(*g.marcas, 0);
                if (casos(r, en_vigor, g.marcas) != 0) return 1;
                dados = true;
                continue;
            }
            if (g.norma) {
                const int n = g.norma();
                if (n == 1) return 1;
                if (n == 0) continue;
            }
            if (palabra(1) == "TIPO") {
                const int t = g.tipo(en_vigor, dados);
                if (t == 1) return 1;
                if (t == 0) {
                    g.leido = true;
                    continue;
                }
            }
            break;  // back to the section level with this line
        }
    }
}

// The list of a type line starting at field k: an optional "ELEMENTOS"/"ELEMS..." word (or `clave`) and
// its optional "=" before it.
int lista_tipo(int k, std::string_view clave, int alto, std::vector<std::int32_t>& lista) {
    if (palabra(k) == clave || palabra(k) == "ELEMENTOS" || palabra(k).starts_with("ELEMS"))
        k = tras_igual(k + 1);
    return decodifica(k, alto, "INDL", "Elemento", lista);
}

// The runs of a list: consecutive rows with consecutive elements, one case and one kind, one line each.
void eco_tramos(const std::vector<std::array<std::int32_t, 3>>& filas, bool con_caso,
                const std::function<std::string_view(std::int32_t)>& palabra_de) {
    lista("");
    lista("");
    lista(" krest_i  krest_f   kele_i   kele_f      khc      Tipo");
    lista(raya('-', 53));
    std::size_t i = 0;
    while (i < filas.size()) {
        std::size_t j = i;
        while (j + 1 < filas.size() && filas[j + 1][0] == filas[j][0] + 1 && filas[j + 1][1] == filas[i][1] &&
               filas[j + 1][2] == filas[i][2])
            ++j;
        const auto ii = static_cast<std::int64_t>(i + 1), jj = static_cast<std::int64_t>(j + 1);
        lista(" " + fileio::edita_i(ii, 7) + " a" + fileio::edita_i(jj, 7) + "  " +
              fileio::edita_i(filas[i][0], 7) + " a" + fileio::edita_i(filas[j][0], 7) + "  " +
              (con_caso ? fileio::edita_i(filas[i][1], 7) : std::string("  todas")) + "  " +
              store::rellena(palabra_de(filas[i][2]), 8));
        i = j + 1;
    }
}

}  // namespace problema::restricciones_interno

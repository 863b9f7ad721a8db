// listings/comun.cpp: the shared helpers of the listings: the line builder over the edits of
// platform/fileio, the writers of the listing, errors and evolution files, store look-ups by name, case
// titles, unit labels and selection lists. Called by every table of both listings.
// Blocks: reads Ficheros (IUSAL, IUERR, IUEVD), Configuracion.ALMFICH.
#include <algorithm>
#include <cmath>
#include <string>

#include "listings/internal.h"
#include "listings/listings.h"
#include "model/cargas.h"
#include "platform/fileio/fileio.h"
#include "store/archivos.h"
#include "store/bloques.h"
#include "store/informes.h"
#include "store/mensajes.h"

namespace listings {

OpcionesListado opciones_listado;
// Every option goes back to its default member value, so nothing set for an earlier listing
// carries over.
void reinicia_opciones_listado() { opciones_listado = {}; }

namespace {

// A real as the listings write it: "*" fill for NaN and the infinities, and -0.0 as 0.
template <typename Edita>
std::string real(double valor, int w, Edita edita) {
    // The fill takes the full field width, so the columns after a bad value stay aligned; the edit
    // itself never receives a non-finite number.
    if (!std::isfinite(valor)) return std::string(static_cast<std::size_t>(std::max(w, 0)), '*');
    // -0.0 == 0.0 is true, so the comparison also catches negative zero and passes the plain
    // literal on.
    return edita(valor == 0.0 ? 0.0 : valor);
}

// A unit of 0 or less drops the line silently, and the result of the write is discarded, so
// callers get no sign of either.
void escribe(std::int32_t unidad, std::string_view linea) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, linea));
}

}  // namespace

// A negative count adds nothing; without the clamp it would convert to a huge unsigned length.
Linea& Linea::x(int n) {
    s_.append(static_cast<std::size_t>(std::max(n, 0)), ' ');
    return *this;
}
Linea& Linea::t(std::string_view texto) {
    s_ += texto;
    return *this;
}
Linea& Linea::a(std::string_view texto, int w) {
    std::string r = store::rellena(texto, static_cast<std::size_t>(std::max(w, 0)));
    std::ranges::replace(r, '\0', ' ');  // new text arrays of the store are zero bytes
    s_ += r;
    return *this;
}
Linea& Linea::i(std::int64_t valor, int w) {
    s_ += fileio::edita_i(valor, w);
    return *this;
}
Linea& Linea::e(double valor, int w, int d) {
    s_ += real(valor, w, [&](double v) { return fileio::edita_1pe(v, w, d); });
    return *this;
}
Linea& Linea::e0(double valor, int w, int d) {
    s_ += real(valor, w, [&](double v) { return fileio::edita_e(v, w, d); });
    return *this;
}
Linea& Linea::f(double valor, int w, int d) {
    s_ += real(valor, w, [&](double v) { return fileio::edita_f(v, w, d); });
    return *this;
}
// Cuts the trimmed label to its leftmost w characters before editing: "ABCDE" with w = 3 reaches
// the edit as "ABC".
Linea& Linea::u(std::string_view etiqueta, int w) {
    const std::string_view r = store::recorta(etiqueta);
    s_ += fileio::edita_a(r.substr(0, static_cast<std::size_t>(std::max(w, 0))), w);
    return *this;
}

void listado(std::string_view linea) { escribe(store::ficheros.IUSAL, linea); }
void errores(std::string_view linea) { escribe(store::ficheros.IUERR, linea); }
void evolucion(std::string_view linea) { escribe(store::ficheros.IUEVD, linea); }

void aviso_falta(std::initializer_list<std::string_view> lineas) {
    errores("");
    for (const std::string_view l : lineas) errores(l);
}

// Returns the line count reported by CABPAG. MCOFUH starts its page count from it, while
// cabecera_caso ignores it.
int cabecera_pagina() {
    int lineas = 0;
    store::CABPAG(store::ficheros.IUSAL, lineas, 0);
    return lineas;
}

// Keeps a failed query apart from an absent array, because callers answer the first with ERRIRR
// and the second with a warning.
Hallazgo busca(std::string_view nombre) {
    int existe = 0;
    if (store::EXISTE(nombre, existe) != 0) return Hallazgo::fallo;
    return existe != 0 ? Hallazgo::presente : Hallazgo::ausente;
}

// Here presente may mean that the array exists only in its job file, so a_memoria must run before
// a view of it is taken, as MEENVO does.
Hallazgo busca_o_archivo(std::string_view nombre) {
    const Hallazgo h = busca(nombre);
    if (h != Hallazgo::ausente || store::configuracion.ALMFICH == 0) return h;
    int existe = 0;
    if (store::EXISTF(nombre, existe) != 0) return Hallazgo::fallo;
    return existe != 0 ? Hallazgo::presente : Hallazgo::ausente;
}

// Returns 0 at once if the store already holds the array. Otherwise a copy is tried only with
// ALMFICH on. The copy may move other arrays, so take views after this call, not before.
int a_memoria(std::string_view nombre) {
    const Hallazgo h = busca(nombre);
    if (h == Hallazgo::presente) return 0;
    if (h == Hallazgo::fallo || store::configuracion.ALMFICH == 0) return 1;
    int posicion = 0;
    return store::COPIAM(nombre, posicion);
}

// Labels count from 1, and 0 means no such node. With nudi = {0, 1, 2} and nu = 2, label 3 gives
// 2, while labels 1 and 4 give 0.
int nudo_interno(std::span<const std::int32_t> nudi, int nu, std::int32_t etiqueta) {
    if (etiqueta < 1 || etiqueta > std::ssize(nudi)) return 0;
    const std::int32_t n = nudi[static_cast<std::size_t>(etiqueta - 1)];
    return n >= 1 && n <= nu ? n : 0;
}

int dimensiones(std::string_view nombre, int& nf, int& nc, int& np) {
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, nf, nc, np, tipo, palabras);
}

// Stops at the first table that fails (1) or is absent (2), so at most one is reported. textos
// runs parallel to nombres and needs an entry for each name.
int comprueba_tablas(std::span<const std::string_view> nombres, std::span<const std::string_view> textos,
                     std::string_view rutina) {
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        const Hallazgo h = busca(nombres[k]);
        if (h == Hallazgo::fallo) {
            store::ERRIRR(rutina);
            return 1;
        }
        if (h == Hallazgo::ausente) {
            errores(Linea().t(" * ATENCION * Falta informacion de ").a(textos[k], 31));
            return 2;
        }
    }
    return 0;
}

// nombre changes only on success; NOMBRE works on a separate four-character buffer.
int nombre_familia(std::string_view base, int n, std::string& nombre) {
    std::string r(4, ' ');
    if (store::NOMBRE(base, n, r) != 0) return 1;
    nombre = r;
    return 0;
}

// Joins the words of row caso, counted from 1, until the width is reached: at four characters a
// word, 72 characters take 18 columns. Without a usable title it returns blanks of that width, so
// the line keeps its layout.
std::string titulo_caso(int caso, int caracteres) {
    int nf = 0, nc = 0, np = 0;
    std::string t;
    if (busca(model::kTihc) != Hallazgo::presente || dimensiones(model::kTihc, nf, nc, np) != 0 || caso > nf)
        return Linea().x(caracteres).texto();
    const auto tihc = store::vista<store::Texto<4>>(model::kTihc);
    for (int w = 1; w <= nc && static_cast<int>(t.size()) < caracteres; ++w)
        t += en(tihc, nf, caso, w).vista();
    return Linea().a(t, caracteres).texto();
}

Linea titulo_resultados(int caso) {
    Linea l;
    l.t(" Estado de cargas").i(caso, 3).t(":").x(1).t(titulo_caso(caso, 64));
    return l;
}

// The default Seleccion stands for no restriction: it is the result both for a nonzero lisres and
// for an absent list. Only a failed look-up returns 1.
int seleccion(std::string_view lista, std::int32_t lisres, Seleccion& s) {
    s = Seleccion{};
    if (lisres != 0) return 0;
    const Hallazgo h = busca(lista);
    if (h == Hallazgo::fallo) return 1;
    if (h == Hallazgo::ausente) return 0;
    int nf = 0, nc = 0, np = 0;
    if (dimensiones(lista, nf, nc, np) != 0) return 1;
    const auto v = store::vista<std::int32_t>(lista);
    // Takes the first nf entries, that is the first column, capped at the array's size. They are
    // copied, so the selection doesn't depend on the store's array afterwards.
    s = Seleccion(
        std::vector<std::int32_t>(v.begin(), v.begin() + std::min<std::ptrdiff_t>(nf, std::ssize(v))));
    return 0;
}

}  // namespace listings

// optimisation/control/comunes.cpp: helpers the files of the optimisation control share (internal.h):
// the irrecoverable-error exit, records of the evolution file and the listing, the problem counts and the
// 4-character order lists. Calls the store and platform/fileio. Store: reads ICPD, ICON and the lists named.
#include <cstdint>

#include "design/design.h"
#include "optimisation/control/internal.h"

namespace control {

// The result is always 1, the folder's failure code, so a caller can report and leave in one
// statement: return irrecuperable(name).
int irrecuperable(std::string_view rutina) {
    store::ERRIRR(rutina);
    return 1;
}

bool de_lista_tension(const store::Texto<4>& tipo) {
    return tipo == "TENS" || tipo == "PAND" || tipo == "TEVM" || tipo == "TN_H" || tipo == "TT_H" ||
           tipo == "TO_H";
}

namespace {

// A unit of 0 or below drops the record silently, and the status of the write is discarded, so
// callers cannot learn from here that a record was lost.
void libre(std::int32_t unidad, std::initializer_list<fileio::Elemento> elementos) {
    if (unidad > 0) static_cast<void>(fileio::escribe_libre(unidad, elementos));
}

void registro(std::int32_t unidad, std::string_view texto) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, texto));
}

}  // namespace

void registra_evd(std::initializer_list<fileio::Elemento> elementos) {
    libre(store::ficheros.IUEVD, elementos);
}
void registra_rst(std::initializer_list<fileio::Elemento> elementos) {
    libre(store::ficheros.IUSAL, elementos);
}
void escribe_evd(std::string_view texto) { registro(store::ficheros.IUEVD, texto); }
void escribe_rst(std::string_view texto) { registro(store::ficheros.IUSAL, texto); }

// Returns 1 without calling ERRIRR, so reporting is left to the caller. With con_icon false, ICON
// is not touched and c.m and c.n keep whatever they held.
int lee_cuentas(Cuentas& c, bool con_icon) {
    if (!store::EXISTE_B(design::kContadoresDiseno) ||
        (con_icon && !store::EXISTE_B(design::kControlOptimizador)))
        return 1;
    const auto icpd = store::vista<const std::int32_t>(design::kContadoresDiseno);
    VERIFICA(icpd.size() >= 3, "ICPD holds NRES, NRI and NVD");
    c.nrest = icpd[0];
    c.nri = icpd[1];
    c.nvd = icpd[2];
    if (con_icon) {
        const auto icon = store::vista<const std::int32_t>(design::kControlOptimizador);
        VERIFICA(icon.size() >= 3, "ICON holds m, me and n");
        c.m = icon[0];
        // The index skips icon[1], the number of equality restrictions, which Cuentas is not given
        // here.
        c.n = icon[2];
    }
    return 0;
}

int lee_lista(std::string_view nombre, Lista& lista) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (!store::EXISTE_B(nombre) || store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return 1;
    // The span passed to LECMDA_B takes its length from the list, so the list must be sized first:
    // 15 rows, 1 column and 1 plane give 15 blank words.
    lista.assign(static_cast<std::size_t>(nf) * static_cast<std::size_t>(nc * np), store::Texto<4>{});
    return store::LECMDA_B(nombre, std::span<store::Texto<4>>(lista));
}

int escribe_lista(std::string_view nombre, const Lista& lista) {
    return store::ESCMDA(nombre, std::span<const store::Texto<4>>(lista));
}

int redibuja_etiquetado(std::string_view cabg, std::string_view rutina) {
    if (etiquetas_graficos(cabg, "IVF ", rutina) != 0) return 1;
    RepMF();
    // RepMF returns nothing, so its failure shows only in IESTADO; a state already set before this
    // call also yields 1.
    return store::estado_general.IESTADO != 0 ? 1 : 0;
}

// INF_VARS answers through three outputs; r and t only absorb the real and text ones. Use n only
// when the result is true.
bool entero_variables(int numero, std::string_view orden, std::int32_t& n) {
    double r = 0.0;
    store::Texto<4> t;
    return design::INF_VARS(numero, orden, n, r, t) == 0;
}

int lee_palabra(std::string_view nombre, store::Texto<4>& palabra) {
    return store::LECMDA(nombre, palabra.datos());
}

}  // namespace control

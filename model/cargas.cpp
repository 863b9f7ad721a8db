// model/cargas.cpp: the section ">CARGAS": MLCARG reads the case headers and the self-weight blocks and
// hands the blocks of loads on nodes, on bars and thermal loads to MLCARP, MLCARB and MLTERM. Called by
// MLDATOS after the element groups, under the engine's prefix; calls the section search, the line
// reader, the store and the message routines. Store: creates TIHC and TICA (shared) and VGRA, reduced
// to NECS cases at the end (deleted when there is none). Blocks: writes NECS and IESTADO; reads NDIM,
// Capacidades.MAXCAS.
#include "model/cargas.h"

#include <algorithm>
#include <string>

#include "model/cargas_interno.h"

namespace model {

namespace {

namespace ci = cargas_interno;
namespace ni = nudos_interno;
namespace msj = mensaje_cargas;

constexpr std::string_view kCabecera = ">CARGAS";

// The failure exit of the section.
void falla_seccion() { ni::falla_con(msj::kErrorCargas); }

// The tables of the section at MAXCAS cases; every title word four blanks. Returns 0 done, 1 failed.
int crea_tablas() {
    const int maxcas = capacidades.MAXCAS;
    int posicion = 0;
    {
        const store::PrefijoPrestado compartido("####", "####");
        if (compartido.estado() != 0 ||
            store::CREA_C(kTihc, "A", maxcas, kPalabrasTitulo, 1, posicion) != 0 ||
            store::CREA_C(kTica, "E", 6, maxcas, 1, posicion) != 0)
            return 1;
    }
    if (store::CREA_C(kVgra, "D", maxcas, estado_modelo.NDIM, 1, posicion) != 0) return 1;
    for (store::Texto<4>& w : store::vista<store::Texto<4>>(kTihc)) w = "    ";
    return 0;
}

// The end of the section: the tables cut to NECS cases, or deleted when there is none. 0 done, 1 failed.
int cierra_tablas() {
    const int necs = estado_modelo.NECS;
    const int sobran = capacidades.MAXCAS - necs;
    if (necs == 0) return ci::borra_si_existen({kVgra.vista(), kTica.vista(), kTihc.vista()});
    if (sobran == 0) return 0;
    return store::REDUCE(kVgra, sobran, 0, 0) != 0 || store::REDUCE(kTica, 0, sobran, 0) != 0 ||
                   store::REDUCE(kTihc, sobran, 0, 0) != 0
               ? 1
               : 0;
}

// What a block of a case has to be, by the heads of fields 1 to 3.
enum class Bloque { nudos, barras, peso, termicas, ninguno };

Bloque bloque_de_la_linea() {
    const bool carg = ci::cabeza_es(1, "CARG");
    auto en_2_o_3 = [](std::string_view w) { return ci::cabeza_es(2, w) || ci::cabeza_es(3, w); };
    if (carg && en_2_o_3("NUDO")) return Bloque::nudos;
    if (carg && (en_2_o_3("BARR") || en_2_o_3("ELEM"))) return Bloque::barras;
    if (ci::cabeza_es(1, "PESO")) return Bloque::peso;
    if ((carg && ci::cabeza_es(2, "TERM")) || ci::cabeza_es(1, "TERM")) return Bloque::termicas;
    return Bloque::ninguno;
}

// The blocks of case `caso`, up to a line that is none of them (kept). Returns 0 the case ended, 1 the
// section must end at once through its failure exit (messages shown).
int lee_caso(int caso, bool& guardada) {
    std::int32_t& iestado = store::estado_general.IESTADO;
    for (;;) {
        if (ci::toma_linea(guardada) != 0) {
            ci::falla_con_linea(msj::kEnOltica);
            return 1;
        }
        switch (bloque_de_la_linea()) {
            case Bloque::nudos:
                MLCARP(caso, guardada);
                if (iestado != 0) return 1;
                break;
            case Bloque::barras:
                MLCARB(caso, guardada);
                break;
            case Bloque::peso:
                if (lPesoPropio(caso, guardada) != 0) return 1;
                break;
            case Bloque::termicas: {
                bool irrecuperable = false;
                MLTERM(caso, guardada, irrecuperable);
                if (irrecuperable) return 1;
                break;
            }
            case Bloque::ninguno:
                guardada = true;
                return 0;
        }
    }
}

}  // namespace

// MLCARG = Modelo: Lee las CARGas: the section ">CARGAS" (case headers "ESTADO [n] ["title"]" and their
// blocks) up to a line beginning with "*" or ">", which stays the current line.
// Store:   creates TIHC (A4, MAXCAS x 20) and TICA (E, 6 x MAXCAS) shared, VGRA (D, MAXCAS x NDIM) under
//          the current prefix, and the per-case arrays of the block readers; at the end reduces VGRA,
//          TICA and TIHC to NECS cases, or deletes them when NECS is 0. May move arrays.
// Blocks:  writes NECS (0 at the start, the cases read at a normal end) and IESTADO (1 on failure).
// Notes:   a section not found is reported and is no error. Lines outside a case, and a case's lines
//          after a line that is no block of it, are passed over up to the next case header. More than
//          MAXCAS cases are refused at the header of the first case past it. On failure the tables
//          keep their full size and NECS its value.
void MLCARG() {
    EstadoModelo& m = estado_modelo;
    store::EscBarraEstado(kPanelEstado, "TEXTO", msj::kEstadoCargas, 0);
    m.NECS = 0;
    std::int32_t encontrado = 0;
    if (localiza_seccion(kCabecera, ReglaCabecera::al_inicio, true, encontrado) != 0) return falla_seccion();
    if (encontrado != 0) {
        store::AVISOS("SEGUIR", msj::kSinCargas);
        return;
    }
    if (crea_tablas() != 0) return falla_seccion();
    const int maxcas = capacidades.MAXCAS;
    const input::LectorLineas& ll = input::lector_lineas;
    int caso = 0;
    bool guardada = false;
    for (;;) {
        if (ci::toma_linea(guardada) != 0) {
            ci::falla_con_linea(msj::kEnOlcarg);
            return falla_seccion();
        }
        if (ni::fin_de_seccion()) break;
        if (!ci::cabeza_es(1, "ESTA")) continue;
        ++caso;
        const bool numerado = ni::es_tipo(2, input::kEnte);
        if (numerado && ll.IVALCAM(2) != caso) ci::avisa_numeracion(ll.IVALCAM(2), caso, 3);
        if (caso > maxcas) {
            ci::rechaza_exceso_de_estados();
            return falla_seccion();
        }
        ci::escribe_titulo(caso, maxcas, ci::titulo_de_campo(numerado ? 3 : 2));
        if (lee_caso(caso, guardada) != 0) return falla_seccion();
    }
    m.NECS = std::min(caso, maxcas);
    if (store::estado_general.IESTADO != 0 || cierra_tablas() != 0) return falla_seccion();
}

// lPesoPropio = Lee el PESO PROPIO: the gravity vector of case `caso`: fields 1..NDIM of the line after
// the "PESO" line (a missing field counts 0; a word or malformed number is refused).
//   caso     [in]     the case, 1..MAXCAS
//   guardada [in,out] the line-kept flag; cleared
// Store:   writes row caso of VGRA and TICA(2, caso) = 1.
// Returns: 0 read (a null vector is warned about and stored); 1 the line could not be read or holds a
//          field that is no number: the line and "** ERROR ** En lPesoPropio" shown, IESTADO 1
//          (TICA(2, caso) is set all the same).
int lPesoPropio(int caso, bool& guardada) {
    const int ndim = estado_modelo.NDIM;
    ci::tica(2, caso) = 1;
    if (ci::toma_linea(guardada) != 0) {
        ci::falla_con_linea(msj::kEnPesoPropio);
        return 1;
    }
    if (input::comprueba_numeros(1, ndim) != 0) {
        ci::falla_con_linea(msj::kEnPesoPropio);
        return 1;
    }
    const auto vgra = store::vista<double>(kVgra);
    const int filas = static_cast<int>(vgra.size()) / ndim;
    bool nulo = true;
    for (int k = 1; k <= ndim; ++k) {
        const double g = ni::es_numero(k) ? ci::doble(k) : 0.0;
        vgra[static_cast<std::size_t>((k - 1) * filas + caso - 1)] = g;
        nulo = nulo && g == 0.0;
    }
    if (nulo) ci::avisa_ancho(50, {msj::kGravedadNula, ni::con_numero(msj::kParaEstado, caso, 3)});
    return 0;
}

}  // namespace model

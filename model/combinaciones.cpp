// model/combinaciones.cpp: the section ">COMBINACIONES": MLCOMB reads the combined cases, each a header
// line (OLCOMB) and factor lines "case factor case factor ..." (LESCO). Called by MLDATOS once it has
// located the header, under the engine's prefix; calls the line reader, the store and the message
// routines. Store: enlarges and shrinks TIHC (shared), creates ESCO. Blocks: reads NECS, MAXCAS; writes
// NECC and IESTADO.
#include <algorithm>
#include <string>

#include "model/cargas.h"
#include "model/cargas_interno.h"

namespace model {

namespace {

namespace ci = cargas_interno;
namespace ni = nudos_interno;
namespace msj = mensaje_cargas;

// The reading state of the section.
struct Lectura {
    int contador = 0;       // load cases defined so far (the last header's number)
    int filas_esco = 0;     // rows of ESCO
    bool guardada = false;  // the line-kept flag
    bool fin = false;       // the section has ended
};

// OLCOMB = Obtiene La cabecera de una COMBinación: one header line. Returns true when a combined case
// was opened (its number is l.contador, its title written); sets l.fin at the end of the section.
bool OLCOMB(Lectura& l) {
    const input::LectorLineas& ll = input::lector_lineas;
    if (ci::toma_linea(l.guardada) != 0) {
        ci::falla_con_linea(msj::kEnOlcomb);
        l.fin = true;
        return false;
    }
    if (!ci::cabeza_es(1, "ESTA")) {
        l.guardada = true;
        l.fin = true;
        return false;
    }
    const int n = ++l.contador;
    const bool numerado = ni::es_tipo(2, input::kEnte);
    if (numerado && ll.IVALCAM(2) != n) ci::avisa_numeracion(ll.IVALCAM(2), n, 3);
    const int maxcas = capacidades.MAXCAS;
    if (n > maxcas) {
        ci::rechaza_exceso_de_estados();
        l.fin = true;
        return false;
    }
    ci::escribe_titulo(n, maxcas, ci::titulo_de_campo(numerado ? 3 : 2));
    return true;
}

// The error of a pair of a factor line: its message, the line and "** ERROR ** En LESCO", IESTADO 1.
void falla_par(std::string_view mensaje) {
    store::AVISOS("SEGUIR", mensaje);
    ci::falla_con_linea(msj::kEnLesco);
}

// LESCO = Lee ESCalares de COmbinación: the factor lines of combined case NECS + j into row j of ESCO,
// up to a line whose field 1 is a word (kept). A bad pair ends the case (the next line is read as a
// header); a line that cannot be read ends the section.
void LESCO(Lectura& l, int j) {
    const input::LectorLineas& ll = input::lector_lineas;
    const int necs = estado_modelo.NECS;
    for (;;) {
        if (ci::toma_linea(l.guardada) != 0) {
            ci::falla_con_linea(msj::kEnLesco);
            l.fin = true;
            return;
        }
        if (ni::es_tipo(1, input::kAlfa)) {
            l.guardada = true;
            return;
        }
        for (int i = 1; i <= ll.NCAMPOS; i += 2) {
            if (!ni::es_tipo(i, input::kEnte)) return falla_par(msj::kSimpleEntero);
            const std::int32_t k = ll.IVALCAM(i);
            if (k < 1) return falla_par(msj::kSimplePositivo);
            // A combined case is made of simple cases only: a later case, or the case itself, is no
            // factor of it, and dropping the pair would analyse other loads than the ones written.
            if (k > necs)
                return falla_par(ni::con_numero(msj::kEstadoNoSimple, k, 4) +
                                 (k == necs + j ? std::string(msj::kSeNombraASiMismo)
                                                : std::string(msj::kNoEsSimple) + std::to_string(necs)));
            if (input::comprueba_numeros(i + 1, i + 1) != 0) return ci::falla_con_linea(msj::kEnLesco);
            if (!ni::es_tipo(i + 1, input::kReal)) ci::registra(msj::kCoeficienteReal);
            const auto esco = store::vista<double>(kEsco);
            esco[static_cast<std::size_t>((k - 1) * l.filas_esco + j - 1)] += ci::doble(i + 1);
        }
    }
}

}  // namespace

// MLCOMB = Modelo: Lee las COMBinaciones: the combined cases of the section whose header was located,
// up to the first line, where a header is expected, that is no "ESTADO" line (it stays current).
// Store:   enlarges TIHC to MAXCAS rows and writes the titles of cases NECS+1..; creates ESCO (D, rows x
//          NECS, zero) and at the end cuts ESCO to NECC rows (deleted when NECC is 0) and TIHC to
//          NECS + NECC rows. May move arrays.
// Blocks:  writes NECC; IESTADO 1 after an error (the section is read to its end all the same).
// Notes:   without simple cases the section is not read (a warning, no error). A simple case named twice
//          in one combined case gets the sum of its factors; a case above NECS (the case itself
//          included) is refused at its line; a factor not written as a real is warned about and used.
void MLCOMB() {
    EstadoModelo& m = estado_modelo;
    m.NECC = 0;
    if (m.NECS < 1) {
        ci::avisa_ancho(60, {msj::kSinSimples, msj::kSinCombinados});
        return;
    }
    auto falla = [] { ni::falla_con(mensaje_modelo::kErrorCombinaciones); };
    const int maxcas = capacidades.MAXCAS;
    Lectura l;
    l.filas_esco = std::max(maxcas - m.NECS, 1);
    int posicion = 0;
    if (store::AMPLIA(kTihc, maxcas - m.NECS, 0, 0) != 0 ||
        store::CREA_C(kEsco, "D", l.filas_esco, m.NECS, 1, posicion) != 0)
        return falla();
    l.contador = m.NECS;
    int leidos = 0;
    while (!l.fin)
        if (OLCOMB(l)) {
            leidos = l.contador - m.NECS;
            LESCO(l, leidos);
        }
    m.NECC = leidos;
    if (store::REDUCE(kTihc, maxcas - m.NECS - m.NECC, 0, 0) != 0) return falla();
    if (m.NECC == 0 ? store::BORRA(kEsco) != 0 : store::REDUCE(kEsco, l.filas_esco - m.NECC, 0, 0) != 0)
        return falla();
}

}  // namespace model

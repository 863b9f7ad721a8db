// model/envolventes.cpp: the section ">ENV": MLENVO reads the envelope cases, each three lines: the
// header (OLENVO), the list of component cases (MLEEN) and the criteria, one word per result component.
// Called by MLDATOS after the combined cases, under the engine's prefix; calls the section search, the
// line reader, the list decoder, the store and the message routines. Store: enlarges and shrinks TIHC
// (shared), creates CRIT and LEnn. Blocks: reads NECS, NECC, MAXCAS; writes NECE and IESTADO.
#include <algorithm>
#include <string>
#include <vector>

#include "model/cargas.h"
#include "model/cargas_interno.h"

namespace model {

namespace {

namespace ci = cargas_interno;
namespace ni = nudos_interno;
namespace msj = mensaje_cargas;

constexpr std::string_view kCabecera = ">ENV";
// The criteria of an envelope, as the envelope computation applies them.
constexpr std::array<std::string_view, 10> kCriteriosValidos = {"MAXP", "MAXI", "MINN", "MINI", "MAXN",
                                                                "MINP", "MAXA", "MINA", "ABMA", "ABMI"};

// OLENVO = Obtiene La cabecera de una ENVOlvente: reads a header line. Returns the new case's number, or
// 0 when the section ends (the line that ended it stays current; a read failure is reported).
int OLENVO(int& contador) {
    const input::LectorLineas& ll = input::lector_lineas;
    if (input::LEELIN() != 0) {
        ci::falla_con_linea(msj::kEnOlenvo);
        return 0;
    }
    if (!ci::cabeza_es(1, "ESTA")) return 0;
    const int n = ++contador;
    const bool numerado = ni::es_tipo(2, input::kEnte);
    if (numerado && ll.IVALCAM(2) != n) ci::avisa_numeracion(ll.IVALCAM(2), n, 4);
    const int maxcas = capacidades.MAXCAS;
    if (n > maxcas) {
        ci::rechaza_exceso_de_estados();
        return 0;
    }
    ci::escribe_titulo(n, maxcas, ci::titulo_de_campo(numerado ? 3 : 2));
    return n;
}

// MLEEN = Modelo: Lee la lista de Estados de una ENvolvente: the list line of case n into LEnn (deleted
// and made again; not made when the list gives no case). Failures show the line and "** ERROR ** En
// MLEEN", IESTADO 1.
void MLEEN(int n) {
    const EstadoModelo& m = estado_modelo;
    ci::NombreCaso le;
    if (ci::nombra(kBaseEnvolvente, n, le) != 0 || ci::borra_si_existen({le.vista()}) != 0 ||
        input::LEELIN() != 0)
        return ci::falla_con_linea(msj::kEnMleen);
    std::vector<std::int32_t> lista(static_cast<std::size_t>(input::kMaxLisLec));
    int cuenta = 0, aviso = 0;
    // The numbers are taken as written, unbounded, and checked after: the expander would bring a case
    // out of 1..NECS + NECC to the nearest bound, another case than the one named. A list that is the
    // word T alone takes every case before the envelope.
    const std::int32_t casos = m.NECS + m.NECC;
    const bool todos = ni::es_tipo(1, input::kAlfa) && ci::cabeza(1).c[0] == 'T';
    input::DECLISTA(1, lista, cuenta, todos ? 1 : input::kMinEnteroLista,
                    todos ? casos : input::kMaxEnteroLista, "SI", aviso);
    if (input::rechaza_rango_al_reves(aviso) != 0) return ci::falla_con_linea(msj::kEnMleen);
    const auto fuera = std::find_if(lista.begin(), lista.begin() + cuenta,
                                    [casos](std::int32_t k) { return k < 1 || k > casos; });
    if (fuera != lista.begin() + cuenta) {
        store::AVISOS("SEGUIR",
                      ni::con_numero(msj::kEstadoNoSimple, *fuera, 4) +
                          (*fuera == n ? std::string(msj::kEnvolventeASiMisma)
                                       : std::string(msj::kNoDefinidoEnvolvente) + std::to_string(casos)));
        return ci::falla_con_linea(msj::kEnMleen);
    }
    if (cuenta < 1) return;
    int posicion = 0;
    if (store::CREA(le.vista(), "E", cuenta, 1, 1, posicion) != 0) return ci::falla_con_linea(msj::kEnMleen);
    std::copy_n(lista.begin(), cuenta, store::vista<std::int32_t>(le.vista()).begin());
}

// The criteria line of envelope j into row j of CRIT (`filas` rows). A word that is no criterion stops
// the line (its slot and the next keep the zero bytes of the creation) and fails.
void lee_criterios(int j, int filas) {
    if (input::LEELIN() != 0) return ci::falla_con_linea(msj::kEnCriterios);
    const int n = input::lector_lineas.NCAMPOS;
    for (int k = 1; k <= kCriterios; ++k) {
        const store::Texto<4> c = k <= n ? ci::cabeza(k) : store::Texto<4>{};
        if (k <= n && std::ranges::find(kCriteriosValidos, c.vista()) == kCriteriosValidos.end()) {
            store::AVISOS("SEGUIR", std::string(msj::kCriterio) + std::to_string(k) +
                                        std::string(msj::kDesconocido) + std::string(c.vista()) + ")");
            return ci::falla_con_linea(msj::kEnCriterios);
        }
        store::vista<store::Texto<4>>(kCrit)[static_cast<std::size_t>((k - 1) * filas + j - 1)] = c;
    }
}

}  // namespace

// MLENVO = Modelo: Lee las ENVOlventes: the section ">ENV" (the current line when its first field begins
// with ">ENV", else a line holding ">ENV" alone), up to the first line, where a header is expected, that
// is no "ESTADO" line (it stays current).
// Store:   enlarges TIHC to MAXCAS rows and writes the titles of the envelope cases; creates CRIT (A4,
//          rows x 12) and LEnn (E, count x 1, one per case whose list gives a case); at the end cuts CRIT
//          to NECE rows (deleted when NECE is 0) and TIHC to NECS + NECC + NECE rows. May move arrays.
// Blocks:  writes NECE; IESTADO 1 after an error (the section is read to its end all the same).
// Notes:   without simple cases the section is not read (a warning, no error). A list naming a case
//          outside 1..NECS + NECC (the envelope itself included) or holding a range written backwards is
//          refused at its line.
void MLENVO() {
    EstadoModelo& m = estado_modelo;
    store::EscBarraEstado(kPanelEstado, "TEXTO", msj::kEstadoEnvolventes, 0);
    m.NECE = 0;
    auto falla = [] { ni::falla_con(msj::kEnMlenvo); };
    const input::LectorLineas& ll = input::lector_lineas;
    const bool actual = ll.NCAMPOS >= 1 && store::iguales_k(ll.CABCAM(1).vista(), kCabecera, 4) &&
                        es_cabecera(ll.LINLEC.vista(), ll.TXT80CAM(1).recortado(), ReglaCabecera::al_inicio);
    if (!actual) {
        std::int32_t encontrado = 0;
        if (localiza_seccion(kCabecera, ReglaCabecera::sola, false, encontrado) != 0) return falla();
        if (encontrado != 0) return;
    }
    if (m.NECS < 1) {
        ci::avisa_ancho(60, {msj::kSinSimples, msj::kSinEnvolventes});
        return;
    }
    const int maxcas = capacidades.MAXCAS;
    const int previos = m.NECS + m.NECC;
    const int filas = std::max(maxcas - previos, 1);
    int posicion = 0;
    if (store::AMPLIA(kTihc, maxcas - previos, 0, 0) != 0 ||
        store::CREA_C(kCrit, "A", filas, kCriterios, 1, posicion) != 0)
        return falla();
    int contador = previos;
    int leidos = 0;
    for (int n = OLENVO(contador); n != 0; n = OLENVO(contador)) {
        MLEEN(n);
        leidos = n - previos;
        lee_criterios(leidos, filas);
    }
    m.NECE = leidos;
    if (store::REDUCE(kTihc, maxcas - previos - m.NECE, 0, 0) != 0) return falla();
    if (m.NECE == 0 ? store::BORRA(kCrit) != 0 : store::REDUCE(kCrit, filas - m.NECE, 0, 0) != 0)
        return falla();
}

}  // namespace model

// model/cargas_termicas.cpp: a block of thermal loads of one load case (MLTERM with its line reader
// LTERM): data lines of an element (or a list of elements) and its temperature increment, series by
// "L", "P" and "E" lines, and the modifier lines MODIFICAR ELEMENTOS, SUMA and FACT. Called by MLCARG;
// calls the line reader, the list services, COGECA, the store and the message routines. Store: creates
// NTnn and FTnn; writes TICA(4, case); reads IGRU. Blocks: reads NE, NGE, Capacidades.MAXBAR; writes
// IESTADO.
#include <algorithm>
#include <string>
#include <vector>

#include "model/cargas.h"
#include "model/cargas_interno.h"
#include "model/secciones_interno.h"

namespace model {

namespace {

namespace ci = cargas_interno;
namespace ni = nudos_interno;
namespace si = secciones_interno;
namespace msj = mensaje_cargas;

// The thermal loads of a block while it is read: elements in reading order and their increments.
struct CargasTermicas {
    std::size_t capacidad = 0;
    std::vector<std::int32_t> elementos;
    std::vector<double> incrementos;
    bool irrecuperable = false;  // a load did not fit
};

// Adds an increment to element e (summed when it has one already). Returns false when it does not fit
// (the two-line message shown, the irrecoverable flag set).
bool anade(CargasTermicas& c, std::int32_t e, double incremento) {
    const auto i = static_cast<std::size_t>(std::ranges::find(c.elementos, e) - c.elementos.begin());
    if (i < c.elementos.size()) {
        c.incrementos[i] += incremento;
        return true;
    }
    if (c.elementos.size() >= c.capacidad) {
        ci::avisa_ancho(
            60, {msj::kMemoriaTermicas,
                 ni::con_numero(msj::kNumeroActual, static_cast<std::int64_t>(c.elementos.size()) + 1, 4) +
                     ni::con_numero(msj::kMaximoAdmisible, static_cast<std::int64_t>(c.capacidad), 5)});
        c.irrecuperable = true;
        return false;
    }
    c.elementos.push_back(e);
    c.incrementos.push_back(incremento);
    return true;
}

// LTERM = Lee cargas TERMicas: the lines of one block up to an end line (kept). A failure of a line
// leaves IESTADO 1 and returns; a load that does not fit also sets c.irrecuperable.
void LTERM(CargasTermicas& c, bool& guardada) {
    const input::LectorLineas& ll = input::lector_lineas;
    ci::Modificadores mod(1);
    for (;;) {
        if (ci::toma_linea(guardada) != 0) return ci::falla_con_linea(msj::kEnLterm);
        if (ni::es_tipo(1, input::kAlfa)) {
            if (ni::fin_de_seccion() || ci::cabeza_es(1, "ESTA") || ci::cabeza_es(1, "PESO") ||
                ci::cabeza_es(1, "CARG")) {
                guardada = true;
                return;
            }
            static_cast<void>(ci::lee_modificador(mod, "ELEM", msj::kFaltanModificarElementos));
            continue;
        }
        const int p = ci::campo_generacion(msj::kMasDeUnaLSinTilde);
        const bool numero_valido =
            ni::es_tipo(1, input::kEnte) || ni::es_tipo(1, input::kLisa) || ni::es_tipo(1, input::kList);
        if (!numero_valido) store::AVISOS("SEGUIR", msj::kElementoPositivoTermico);
        if (p > 3) {
            ci::registra(msj::kEnCargasTermicas);
            ci::registra(msj::kMasComponentesNecesarias);
            ci::registra(ni::con_numero(msj::kSobrantesTermica, ci::entero(1), 6));
        }
        if (p < 3) {
            ci::registra(msj::kSinComponentes);
            ci::registra(msj::kAsignaNula);
        } else if (!ni::es_numero(2)) {
            ci::registra(std::string(msj::kLaComponente) + fileio::edita_i(1, 2) +
                         std::string(msj::kComponenteTermica));
        }
        const double incremento = p < 3 ? 0.0 : ci::doble(2) * mod.factor[0] + mod.suma[0];
        si::Numeros numeros;
        if (numero_valido) {
            if (si::lee_numeros(mod.desplazamiento, numeros) != si::Campo1::leido)
                return ci::falla_con_linea(msj::kEnLterm);
        } else {
            numeros.lista = {std::int64_t{ci::entero(1)} + mod.desplazamiento};
        }
        for (const std::int64_t e : numeros.lista) {
            if (e < 1) {
                ci::registra(msj::kElementoPositivo);
                return ci::falla_con_linea(msj::kEnLterm);
            }
            if (!ci::barra_existente(e)) return ci::falla_con_linea(msj::kEnLterm);
        }
        for (const std::int64_t e : numeros.lista)
            if (!anade(c, static_cast<std::int32_t>(e), incremento)) return;
        if (p > ll.NCAMPOS || numeros.lista.empty()) continue;
        ci::Serie s;
        if (ci::lee_serie(p, 1, msj::kTextoTermicas, mod, static_cast<std::int64_t>(c.capacidad),
                          "cargas térmicas", guardada, s) != 0) {
            ci::falla_con_linea(msj::kEnGterm);
            continue;
        }
        const std::int64_t base = numeros.lista.front();
        const std::vector<double> valor = {incremento};
        static_cast<void>(ci::recorre_serie(s, [&](std::int32_t a, std::int32_t b, std::int32_t e) {
            const std::int64_t m = ci::numero_en(s, base, a, b, e);
            if (!ci::barra_existente(m)) {
                store::estado_general.IESTADO = 1;
                return 1;
            }
            if (!anade(c, static_cast<std::int32_t>(m), ci::valores_en(s, valor, a, b, e)[0])) {
                ci::falla_con_linea(msj::kEnGterm);
                return 1;
            }
            return 0;
        }));
    }
}

// The capacity of a block: as many loads as the free room holds in both arrays, at most MAXBAR.
std::size_t capacidad_termicas() {
    int dobles = 0, enteros = 0, posicion = 0;
    if (store::HUECO("D", dobles, posicion) != 0 || store::HUECO("E", enteros, posicion) != 0) return 0;
    const auto por_dobles = static_cast<std::int64_t>(dobles / 1.25);
    const std::int64_t cap = std::min({por_dobles, std::int64_t{enteros}, std::int64_t{capacidades.MAXBAR}});
    return static_cast<std::size_t>(std::max<std::int64_t>(cap, 0));
}

// The entries sorted by ascending element into NTnn and FTnn. Returns 0 done, 1 a store failure.
int guarda(const CargasTermicas& c, std::string_view nt, std::string_view ft) {
    const auto n = static_cast<int>(c.elementos.size());
    int posicion = 0;
    if (store::CREA_C(nt, "E", n, 1, 1, posicion) != 0 || store::CREA_C(ft, "D", 1, n, 1, posicion) != 0)
        return 1;
    std::vector<std::size_t> orden(c.elementos.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::ranges::stable_sort(orden, {}, [&](std::size_t i) { return c.elementos[i]; });
    const auto vnt = store::vista<std::int32_t>(nt);
    const auto vft = store::vista<double>(ft);
    for (std::size_t i = 0; i < orden.size(); ++i) {
        vnt[i] = c.elementos[orden[i]];
        vft[i] = c.incrementos[orden[i]];
    }
    return 0;
}

}  // namespace

// MLTERM = Modelo: Lee cargas TERMicas: one block of thermal loads of case `caso`.
//   caso          [in]     the load case, 1..MAXCAS
//   guardada      [in,out] the line-kept flag; set on return, the line that ended the block current
//   irrecuperable [out]    true when a load could not be stored: the section must end at once
// Store:   creates NTnn (E, n x 1: the elements, ascending) and FTnn (D, 1 x n: their increments),
//          replacing an earlier block's; a block without loads deletes them. Writes TICA(4, caso) = n.
// Blocks:  IESTADO 1 when a line failed or a store operation failed ("** ERROR ** En MLTERM").
// Notes:   increments given or generated for one element add up. The capacity is the smaller of MAXBAR
//          and what the free room of the store holds.
void MLTERM(int caso, bool& guardada, bool& irrecuperable) {
    CargasTermicas c;
    c.capacidad = capacidad_termicas();
    irrecuperable = false;
    ci::NombreCaso ft, nt;
    if (ci::nombra(kBaseCargasTermicas, caso, ft) != 0 || ci::nombra(kBaseElementosTermicos, caso, nt) != 0)
        return ni::falla_con(msj::kEnMlterm);
    LTERM(c, guardada);
    if (c.irrecuperable) {
        irrecuperable = true;
        return;
    }
    const int n = static_cast<int>(c.elementos.size());
    if (n == 0) {
        if (ci::borra_si_existen({nt.vista(), ft.vista()}) != 0) return ni::falla_con(msj::kEnMlterm);
        ci::tica(4, caso) = 0;
        store::AVISOS("SEGUIR", ni::con_numero(msj::kElEstado, caso, 4) + std::string(msj::kSinTermicas));
        return;
    }
    if (guarda(c, nt.vista(), ft.vista()) != 0) return ni::falla_con(msj::kEnMlterm);
    ci::tica(4, caso) = n;
}

}  // namespace model

// model/cargas_barras.cpp: a block of loads on bars of one load case (MLCARB with its line reader
// LCARB): kind lines (point, uniform, triangular, trapezoidal loads over a zone of the bar, fixed-end
// forces), data lines of a bar (or a list of bars) and its values, series by "L", "P" and "E" lines,
// and the modifier lines MODIFICAR ELEMENTOS, SUMA and FACT. Called by MLCARG; calls the line reader,
// the list services, COGECA, the store and the message routines. Store: creates NBnn and FBnn; writes
// TICA(3, case); reads IGRU. Blocks: reads NE, NGE, NGDL, Capacidades.MAXBAR; writes IESTADO.
#include <algorithm>
#include <numeric>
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

// One load of the block: bar, kind and the 12 rows of its FBnn column.
struct CargaBarra {
    std::int32_t barra = 0;
    std::int32_t tipo = 0;
    std::array<double, kValoresBarra> f{};
};

// The loads of a block while it is read.
struct CargasBarras {
    std::size_t capacidad = 0;
    std::vector<CargaBarra> cargas;
};

// The kind of a kind line (1..6), 0 when the line is none. `dos_palabras` tells the forms TRIA CREC and
// TRIA DECR, whose second field is a word.
int tipo_de_linea(bool& dos_palabras) {
    dos_palabras = false;
    if (!ni::es_tipo(1, input::kAlfa)) return 0;
    if (ci::cabeza_es(1, "PUNT")) return 1;
    if (ci::cabeza_es(1, "UNIF")) return 2;
    if (ci::cabeza_es(1, "TRC")) return 3;
    if (ci::cabeza_es(1, "TRD")) return 4;
    if (ci::cabeza_es(1, "TRIA")) {
        dos_palabras = true;
        return ci::cabeza_es(2, "CREC") ? 3 : ci::cabeza_es(2, "DECR") ? 4 : 0;
    }
    if (ci::cabeza_es(1, "TRAP")) return 5;
    if (ci::cabeza_es(1, "FEMP")) return 6;
    if (ci::cabeza_es(1, "FUER") && (ci::cabeza_es(2, "EMPO") || ci::cabeza_es(3, "EMPO"))) return 6;
    return 0;
}

// Whether the current line ends the data lines of a kind.
bool es_fin_de_tipo() {
    if (ni::fin_de_seccion()) return true;
    for (const std::string_view w :
         {"CARG", "ESTA", "FEMP", "FUER", "PESO", "PUNT", "TERM", "TRAP", "TRC ", "TRD ", "TRIA", "UNIF"})
        if (ci::cabeza_es(1, w)) return true;
    return false;
}

// The distances of a kind line of kinds 1 to 5, a negative one warned about in the errors file. A
// distance that is no number (a word, a number out of range) is refused: taken as 0, it would put the
// loads elsewhere on the bars than written. Returns 0 read, 1 refused (comprueba_numeros; IESTADO 1).
int distancias(bool dos_palabras, std::array<double, 2>& d) {
    if (input::comprueba_numeros(dos_palabras ? 3 : 2, 3) != 0) return 1;
    d = {dos_palabras ? 0.0 : ci::doble(2), ci::doble(3)};
    if (d[0] < 0.0) {
        ci::registra(msj::kDistanciaInicial);
        ci::registra(msj::kNoNegativa);
    }
    if (d[1] < 0.0) {
        ci::registra(msj::kDistanciaFinalNegativa);
        ci::registra(msj::kNoNegativa);
    }
    return 0;
}

// Adds a load of kind t with distances d and values v (V of them are stored) to bar m: into the entry
// of the same bar, kind and zone, or a new entry. A load that does not fit is dropped with IESTADO 1, and
// false returned: the rest of its list or series would only repeat the message.
bool anade_carga(CargasBarras& c, std::int32_t m, int t, const std::array<double, 2>& d,
                 const std::vector<double>& v) {
    const int valores = t == 6 ? kValoresBarra : kValoresBarra / 2;
    auto igual = [&](const CargaBarra& x) {
        return x.barra == m && x.tipo == t && x.f[6] == d[0] && x.f[7] == d[1];
    };
    auto it = std::ranges::find_if(c.cargas, igual);
    if (it == c.cargas.end()) {
        if (c.cargas.size() >= c.capacidad) {
            ci::registra(msj::kErrorDatosBarras);
            ci::registra(ni::con_numero(msj::kMemoriaInsuficiente,
                                        static_cast<std::int64_t>(c.cargas.size()) + 1, 11) +
                         std::string(msj::kCargasEnBarras));
            ci::registra(
                ni::con_numero(msj::kMaximoCargasBarras, static_cast<std::int64_t>(c.capacidad), 11));
            ni::falla_con(msj::kEnScarb);
            return false;
        }
        CargaBarra nueva;
        nueva.barra = m;
        nueva.tipo = t;
        nueva.f[6] = d[0];
        nueva.f[7] = d[1];
        c.cargas.push_back(nueva);
        it = c.cargas.end() - 1;
    }
    for (int k = 0; k < valores; ++k) it->f[static_cast<std::size_t>(k)] += v[static_cast<std::size_t>(k)];
    return true;
}

// The failure exit of LCARB: the current line and its message, IESTADO 1.
void falla_lcarb() { ci::falla_con_linea(msj::kEnLcarb); }

// LCARB = Lee CARgas en Barras: the data lines after one kind line, up to an end line (kept).
void LCARB(CargasBarras& c, int tipo, const std::array<double, 2>& d, bool& guardada) {
    const input::LectorLineas& ll = input::lector_lineas;
    constexpr int kMaxValores = kValoresBarra;
    ci::Modificadores mod(kMaxValores);
    for (;;) {
        if (ci::toma_linea(guardada) != 0) return falla_lcarb();
        if (ni::es_tipo(1, input::kAlfa)) {
            if (es_fin_de_tipo()) {
                guardada = true;
                return;
            }
            static_cast<void>(ci::lee_modificador(mod, "ELEM", msj::kFaltanModificarElementos));
            continue;
        }
        const int p = ci::campo_generacion(msj::kMasDeUnaLSinTilde);
        const std::string linea = input::linea_leida();
        if (!ni::es_tipo(1, input::kEnte) && !ni::es_tipo(1, input::kLisa) && !ni::es_tipo(1, input::kList)) {
            ci::avisa_ancho(80, {msj::kElementoEntero, linea});
            return falla_lcarb();
        }
        if (p - 2 > kMaxValores) {
            ci::registra(msj::kEnCargasBarras);
            ci::registra(msj::kMasComponentesNecesarias);
            ci::registra(
                ni::con_numero(msj::kSobrantesBarra, std::int64_t{ci::entero(1)} + mod.desplazamiento, 6));
        }
        if (p < 3) {
            ci::registra(msj::kSinComponentes);
            ci::registra(msj::kAsignaNula);
        }
        const int dados = std::min(p - 2, kMaxValores);
        std::vector<double> v(static_cast<std::size_t>(kMaxValores), 0.0);
        for (int k = 1; k <= dados; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            if (!ni::es_numero(k + 1)) {
                ci::avisa_ancho(60, {msj::kErrorLecturaBarras, linea,
                                     std::string(msj::kComponenteBarra) + fileio::edita_i(k, 2) +
                                         std::string(msj::kNoEsNumeroBarra) +
                                         std::string(ll.CABCAM(k + 1).vista()) + ")"});
                return falla_lcarb();
            }
            v[i] = ci::doble(k + 1) * mod.factor[i] + mod.suma[i];
        }
        si::Numeros numeros;
        if (si::lee_numeros(mod.desplazamiento, numeros) != si::Campo1::leido) return falla_lcarb();
        for (const std::int64_t m : numeros.lista) {
            if (m < 1) {
                ci::registra(msj::kElementoPositivo);
                return falla_lcarb();
            }
            if (!ci::barra_existente(m)) return falla_lcarb();
        }
        for (const std::int64_t m : numeros.lista)
            if (!anade_carga(c, static_cast<std::int32_t>(m), tipo, d, v)) break;
        if (p > ll.NCAMPOS || numeros.lista.empty()) continue;
        ci::Serie s;
        if (ci::lee_serie(p, estado_modelo.NGDL, msj::kTextoElementos, mod,
                          static_cast<std::int64_t>(c.capacidad), "cargas en barras", guardada, s) != 0) {
            ci::falla_con_linea(msj::kEnGcarb);
            continue;
        }
        const std::int64_t base = numeros.lista.back();
        static_cast<void>(ci::recorre_serie(s, [&](std::int32_t a, std::int32_t b, std::int32_t e) {
            const std::int64_t m = ci::numero_en(s, base, a, b, e);
            if (!ci::barra_existente(m)) {
                store::estado_general.IESTADO = 1;
                return 1;
            }
            return anade_carga(c, static_cast<std::int32_t>(m), tipo, d, ci::valores_en(s, v, a, b, e)) ? 0
                                                                                                        : 1;
        }));
    }
}

// The capacity of a block: as many loads as the free room holds in both arrays, at most MAXBAR.
std::size_t capacidad_barras() {
    int dobles = 0, enteros = 0, posicion = 0;
    if (store::HUECO("D", dobles, posicion) != 0 || store::HUECO("E", enteros, posicion) != 0) return 0;
    const auto por_dobles = static_cast<std::int64_t>(dobles / (kValoresBarra + 0.5));
    const std::int64_t cap =
        std::min({por_dobles, std::int64_t{enteros} / 2, std::int64_t{capacidades.MAXBAR}});
    return static_cast<std::size_t>(std::max<std::int64_t>(cap, 0));
}

// The entries sorted by ascending bar (entries of one bar keep their reading order), into NBnn, FBnn.
int guarda(const CargasBarras& c, std::string_view nb, std::string_view fb) {
    const auto n = static_cast<int>(c.cargas.size());
    int posicion = 0;
    if (store::CREA_C(nb, "E", 2, n, 1, posicion) != 0 ||
        store::CREA_C(fb, "D", kValoresBarra, n, 1, posicion) != 0)
        return 1;
    std::vector<CargaBarra> ordenadas = c.cargas;
    std::ranges::stable_sort(ordenadas, {}, &CargaBarra::barra);
    const auto vnb = store::vista<std::int32_t>(nb);
    const auto vfb = store::vista<double>(fb);
    for (std::size_t i = 0; i < ordenadas.size(); ++i) {
        vnb[2 * i] = ordenadas[i].barra;
        vnb[2 * i + 1] = ordenadas[i].tipo;
        std::ranges::copy(ordenadas[i].f, vfb.begin() + static_cast<std::ptrdiff_t>(kValoresBarra * i));
    }
    return 0;
}

}  // namespace

// MLCARB = Modelo: Lee CARgas en Barras: one block of loads on bars of case `caso`: kind lines, each
// followed by its data lines, up to a line that is no kind line.
//   caso     [in]     the load case, 1..MAXCAS
//   guardada [in,out] the line-kept flag; set on return, the line that ended the block being current
// Store:   creates NBnn (E, 2 x n) and FBnn (D, 12 x n), replacing an earlier block's; a block without
//          loads deletes them. Writes TICA(3, caso) = n.
// Blocks:  IESTADO 1 when a line failed (its messages shown); the loads read are stored all the same.
// Notes:   loads of the same bar, kind and zone distances add up into one entry. The capacity is the
//          smaller of MAXBAR and what the free room of the store holds.
void MLCARB(int caso, bool& guardada) {
    CargasBarras c;
    c.capacidad = capacidad_barras();
    ci::NombreCaso fb, nb;
    if (ci::nombra(kBaseCargasBarras, caso, fb) != 0 || ci::nombra(kBaseBarrasCargadas, caso, nb) != 0)
        return ni::falla_con(msj::kEnMlcarb);
    for (;;) {
        if (ci::toma_linea(guardada) != 0) {
            ci::falla_con_linea(msj::kEnOlcarb);
            break;
        }
        bool dos_palabras = false;
        const int tipo = tipo_de_linea(dos_palabras);
        if (tipo == 0) {
            guardada = true;
            break;
        }
        std::array<double, 2> d{};
        if (tipo != 6 && distancias(dos_palabras, d) != 0) {
            ci::falla_con_linea(msj::kEnOlcarb);
            break;
        }
        LCARB(c, tipo, d, guardada);
    }
    const int n = static_cast<int>(c.cargas.size());
    if (n == 0) {
        if (ci::borra_si_existen({nb.vista(), fb.vista()}) != 0) return ni::falla_con(msj::kEnMlcarb);
        ci::tica(3, caso) = 0;
        store::AVISOS("SEGUIR",
                      ni::con_numero(msj::kSinCargasBarras1, caso, 4) + std::string(msj::kSinCargasBarras2));
        return;
    }
    if (guarda(c, nb.vista(), fb.vista()) != 0) return ni::falla_con(msj::kEnMlcarb);
    ci::tica(3, caso) = n;
}

}  // namespace model

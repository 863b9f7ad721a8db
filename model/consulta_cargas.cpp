// model/consulta_cargas.cpp: the load-case query InfCargas and its evaluator eInfCargas: numbers of
// cases, a case's title and gravity vector, its loads on nodes, on bars and thermal loads, the factors
// of a combined case, the components and criteria of an envelope case. Called by the results, the 3-D
// view and the optimisers; calls the store and the message routines. Store: reads TIHC, VGRA, NCnn,
// FNnn, NBnn, FBnn, NTnn, FTnn, ESCO, LEnn, CRIT under the engine's prefix. Blocks: reads NECS, NECC,
// NECE, NDIM, NGDL.
#include <algorithm>
#include <array>
#include <string>

#include "model/cargas.h"
#include "model/cargas_interno.h"

namespace model {

namespace {

namespace ci = cargas_interno;
namespace msj = mensaje_cargas;

constexpr std::size_t kAnchoOrden = 20;  // characters of the order field

// The order as compared: without its trailing blanks, in a field of 20 characters.
std::string campo_orden(std::string_view orden) { return store::rellena(store::recorta(orden), kAnchoOrden); }

// Whether the first n characters of the order field are the word (n 0: the whole field).
bool es_orden(const std::string& campo, std::string_view palabra, std::size_t n = 0) {
    return n == 0 ? campo == store::rellena(palabra, kAnchoOrden) : store::iguales_k(campo, palabra, n);
}

// The invalid-order report: the order and the evaluator's line, the failure flag 1.
void orden_no_valida(const std::string& campo, std::int32_t& fallo) {
    ci::avisa_ancho(50, {std::string(msj::kOrden) + campo + std::string(msj::kNoValida)});
    store::AVISOS("ATENCION_NoA", msj::kEnEinfCargas);
    fallo = 1;
}

// A found array and its dimensions.
struct Hallada {
    int nf = 0, nc = 0;
};

// Finds an array (the store reports it when missing) and gives its dimensions; 1 when it is not there.
int halla(std::string_view nombre, Hallada& h) {
    int posicion = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::BUSCA(nombre, posicion) != 0 || store::TAMANO(nombre, h.nf, h.nc, np, tipo, palabras) != 0)
        return 1;
    return 0;
}

// The pair of per-case arrays of a load kind for case n: both found, or both empty when the first does
// not exist. Returns 1 when the name cannot be made or the second array is missing.
template <typename T>
int halla_par(std::string_view base1, std::string_view base2, int n, std::span<const std::int32_t>& numeros,
              std::span<const T>& valores) {
    ci::NombreCaso n1, n2;
    if (ci::nombra(base1, n, n1) != 0 || ci::nombra(base2, n, n2) != 0) return 1;
    if (!store::EXISTE_B(n1.vista())) return 0;
    Hallada h;
    if (halla(n2.vista(), h) != 0) return 1;
    numeros = store::vista<std::int32_t>(n1.vista());
    valores = store::vista<T>(n2.vista());
    return 0;
}

}  // namespace

// InfCargas = INFormación de CARGAS: answers an order word about the load cases of the model read.
//   entidad [in]  the node ("DCAN") or the element ("NCAE", "TDCAE", "DCTE")
//   caso    [in]  the load case n, 0..99 (it names the per-case arrays)
//   item    [in]  "TDCAE": which of the element's bar loads, 1..the answer of "NCAE"
//   orden   [in]  the order word, trailing blanks ignored, compared as written on its leading characters:
//                 NECS NECC NECE (whole), NHC (3), TIHC VGRA (4), NTCAN (5), DCAN (4), NTCAE (5), NCAE
//                 (4), TDCAE NTCTE (5), DCTE (4), Combinaciones (13), Envolventes (11), NECEE (5), ECEE
//                 CRIT (4); the first that matches answers
//   entero  [out] the integer answer (at least 1; for "ECEE" as long as the envelope's list)
//   real    [out] the real answers (3 for VGRA, 6 DCAN, 12 TDCAE, 1 DCTE and Envolventes, NECS for
//                 Combinaciones)
//   texto   [out] the word answers (20 for TIHC, 12 for CRIT)
//   fallo   [out] 0 answered; 1 an array missing (the store's report) or an order that is not valid
// Store:   finds the arrays under "Korv90  " (the caller's prefix is current again on return).
// Notes:   an order on a case of the wrong kind (VGRA beyond the simple cases, Combinaciones beyond the
//          combined ones, NECEE, ECEE, CRIT beyond the envelopes) and TDCAE with an item beyond the
//          element's loads fail as an order that is not valid.
void InfCargas(std::int32_t entidad, std::int32_t caso, std::int32_t item, std::string_view orden,
               std::span<std::int32_t> entero, std::span<double> real, std::span<store::Texto<4>> texto,
               std::int32_t& fallo) {
    const EstadoModelo& m = estado_modelo;
    fallo = 1;
    const store::PrefijoPrestado motor(kPrefijoMotor1, kPrefijoMotor2);
    if (motor.estado() != 0) return;
    ArraysCargas a;
    Hallada h;
    if (halla(kVgra, h) != 0 || halla(kTihc, h) != 0) return;
    a.filas_tihc = h.nf;
    a.tihc = store::vista<store::Texto<4>>(kTihc);
    a.vgra = store::vista<double>(kVgra);
    if (halla_par(kBaseNudosCargados, kBaseCargasNudos, caso, a.nc, a.fn) != 0 ||
        halla_par(kBaseBarrasCargadas, kBaseCargasBarras, caso, a.nb, a.fb) != 0 ||
        halla_par(kBaseElementosTermicos, kBaseCargasTermicas, caso, a.nt, a.ft) != 0)
        return;
    if (m.NECC >= 1) {
        if (halla(kEsco, h) != 0) return;
        a.esco = store::vista<double>(kEsco);
    }
    if (m.NECE >= 1) {
        if (halla(kCrit, h) != 0) return;
        a.filas_crit = h.nf;
        a.crit = store::vista<store::Texto<4>>(kCrit);
        if (caso > m.NECS + m.NECC) {
            ci::NombreCaso le;
            if (ci::nombra(kBaseEnvolvente, caso, le) != 0 || halla(le.vista(), h) != 0) return;
            a.le = store::vista<std::int32_t>(le.vista());
        }
    }
    eInfCargas(entidad, caso, item, orden, entero, real, texto, a, fallo);
}

// eInfCargas = Evalúa INFormación de CARGAS: the answer of an order of InfCargas from the arrays found.
//   a     [in]  the arrays of the call (empty spans for the per-case arrays of a case without such loads)
//   fallo [out] 0 answered, 1 the order is not valid (reported)
// The other arguments as for InfCargas.
void eInfCargas(std::int32_t entidad, std::int32_t caso, std::int32_t item, std::string_view orden,
                std::span<std::int32_t> entero, std::span<double> real, std::span<store::Texto<4>> texto,
                const ArraysCargas& a, std::int32_t& fallo) {
    const EstadoModelo& m = estado_modelo;
    const std::string o = campo_orden(orden);
    fallo = 0;
    auto pide = [](auto respuesta, std::size_t n) {
        VERIFICA(respuesta.size() >= n, "the answer holds the values");
    };
    const auto n = static_cast<std::size_t>(std::max(caso, 0));
    const bool simple = caso >= 1 && caso <= m.NECS;
    const bool combinado = caso > m.NECS && caso <= m.NECS + m.NECC;
    const bool envolvente = caso > m.NECS + m.NECC && caso <= m.NECS + m.NECC + m.NECE;
    const int ngdl = m.NGDL;
    if (es_orden(o, "NECS") || es_orden(o, "NECC") || es_orden(o, "NECE") || es_orden(o, "NHC", 3)) {
        pide(entero, 1);
        entero[0] = es_orden(o, "NECS")   ? m.NECS
                    : es_orden(o, "NECC") ? m.NECC
                    : es_orden(o, "NECE") ? m.NECE
                                          : m.NECS + m.NECC + m.NECE;
    } else if (es_orden(o, "TIHC", 4)) {
        if (caso < 1 || caso > a.filas_tihc) return orden_no_valida(o, fallo);
        pide(texto, kPalabrasTitulo);
        for (std::size_t w = 0; w < kPalabrasTitulo; ++w)
            texto[w] = a.tihc[w * static_cast<std::size_t>(a.filas_tihc) + n - 1];
    } else if (es_orden(o, "VGRA", 4)) {
        if (!simple) return orden_no_valida(o, fallo);
        pide(real, 3);
        for (std::size_t k = 0; k < 3; ++k) real[k] = a.vgra[k * static_cast<std::size_t>(m.NECS) + n - 1];
    } else if (es_orden(o, "NTCAN", 5)) {
        pide(entero, 1);
        entero[0] = static_cast<std::int32_t>(a.nc.size());
    } else if (es_orden(o, "DCAN", 4)) {
        pide(real, 6);
        std::fill_n(real.begin(), 6, 0.0);
        if (a.nc.empty()) return;
        pide(entero, 1);
        const auto t = static_cast<std::size_t>(std::ranges::find(a.nc, entidad) - a.nc.begin());
        entero[0] = t < a.nc.size() ? 1 : 0;
        if (t < a.nc.size())
            for (std::size_t k = 0; k < 6; ++k) real[k] = a.fn[t * static_cast<std::size_t>(ngdl) + k];
    } else if (es_orden(o, "NTCAE", 5)) {
        pide(entero, 1);
        if (caso > m.NECS) store::AVISOS("SEGUIR", msj::kNtcaeCombinados);
        entero[0] = caso > m.NECS ? 0 : static_cast<std::int32_t>(a.nb.size() / 2);
    } else if (es_orden(o, "NCAE", 4) || es_orden(o, "TDCAE", 5)) {
        std::int32_t notadas = 0;
        std::size_t posicion = 0;
        for (std::size_t p = 0; 2 * p + 1 < a.nb.size(); ++p)
            if (a.nb[2 * p] == entidad && ++notadas == item) posicion = p;
        pide(entero, 1);
        if (es_orden(o, "NCAE", 4)) {
            entero[0] = notadas;
            return;
        }
        if (item < 1 || item > notadas) return orden_no_valida(o, fallo);
        pide(real, kValoresBarra);
        entero[0] = a.nb[2 * posicion + 1];
        for (std::size_t k = 0; k < kValoresBarra; ++k) real[k] = a.fb[posicion * kValoresBarra + k];
    } else if (es_orden(o, "NTCTE", 5)) {
        pide(entero, 1);
        entero[0] = static_cast<std::int32_t>(a.nt.size());
    } else if (es_orden(o, "DCTE", 4)) {
        pide(real, 1);
        const auto u = static_cast<std::size_t>(std::ranges::find(a.nt, entidad) - a.nt.begin());
        real[0] = u < a.nt.size() ? a.ft[u] : 0.0;
    } else if (es_orden(o, "Combinaciones", 13)) {
        if (m.NECS == 0) return;
        if (!combinado) return orden_no_valida(o, fallo);
        pide(real, static_cast<std::size_t>(m.NECS));
        const auto j = static_cast<std::size_t>(caso - m.NECS);
        for (std::size_t k = 0; k < static_cast<std::size_t>(m.NECS); ++k)
            real[k] = a.esco[k * static_cast<std::size_t>(m.NECC) + j - 1];
    } else if (es_orden(o, "Envolventes", 11)) {
        pide(entero, 1);
        pide(real, 1);
        entero[0] = 1;
        real[0] = 1.0;
    } else if (es_orden(o, "NECEE", 5) || es_orden(o, "ECEE", 4) || es_orden(o, "CRIT", 4)) {
        if (es_orden(o, "CRIT", 4) && m.NECE == 0) return;
        if (!envolvente) return orden_no_valida(o, fallo);
        if (es_orden(o, "NECEE", 5)) {
            pide(entero, 1);
            entero[0] = static_cast<std::int32_t>(a.le.size());
        } else if (es_orden(o, "ECEE", 4)) {
            pide(entero, a.le.size());
            std::ranges::copy(a.le, entero.begin());
        } else {
            pide(texto, kCriterios);
            const auto j = static_cast<std::size_t>(caso - m.NECS - m.NECC);
            for (std::size_t k = 0; k < kCriterios; ++k)
                texto[k] = a.crit[k * static_cast<std::size_t>(a.filas_crit) + j - 1];
        }
    } else {
        orden_no_valida(o, fallo);
    }
}

// titulo_caso: the title of load case `caso` (its TIHC words joined, trailing blanks dropped); empty when
// the model has no titles or the query fails (it says why).
std::string titulo_caso(int caso) {
    if (!store::EXISTE_B(kTihc)) return {};
    std::array<store::Texto<4>, 20> titulo{};
    std::int32_t fallo = 0;
    InfCargas(0, caso, 0, "TIHC", {}, {}, titulo, fallo);
    if (fallo != 0) return {};
    std::string t;
    for (const auto& w : titulo) t += w.vista();
    return std::string(store::recorta(t));
}

}  // namespace model

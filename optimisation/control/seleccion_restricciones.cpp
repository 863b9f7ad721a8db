// optimisation/control/seleccion_restricciones.cpp: the restrictions handed to the optimiser. MREDRE keeps
// the equality restrictions, the obligatory ones of each design property (RESTMIN) and the others at or
// below a threshold moved until their number lies between NMINRO and NMAXRO; MREVRE lists the restrictions
// violated beyond the tolerance and gives the smallest value. Called by the function evaluation (M_FUNCS),
// the heuristic methods and the optimisers; calls BUSRES, RESTRE, the restriction queries (inf_rests), the
// element queries (Inf_elems), the store and the message routines.
// Store: reads ICPD, REST, I_REST, PRPD, REDRI, MAXDRI, IMPRED, ACC, NPD; writes INDR, RESTA, VMAXRC, I_REST
// (column 4), ICON (1, 2); creates DRES and IDRES; INDRCO, INDREP and IRV while it runs.
// Blocks: ControlProblema.IDPU; Ficheros (IUEVD, IUSAL, IUERR, IUAVS).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "model/cargas.h"
#include "model/model.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_control;

constexpr int kMaxAjustes = 11;       // threshold moves before the selection gives up
constexpr double kValorVacio = 10.0;  // value of a free entry of an obligatory list
constexpr int kAjustesArriba = 4;     // a move up aims at four more than the minimum

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

// A record written to the evolution file and then to the listing.
void a_ambos(const std::string& registro) {
    escribe_evd(registro);
    escribe_rst(registro);
}

// The detailed report of the selection (IMPRED "SI") on the evolution file.
void informe_seleccion(const Cuentas& c, int m, double vmaxro, int nmaxro, double vact,
                       std::span<const std::int32_t> INDR, std::span<const double> REST) {
    int lineas = 0;
    if (store::ficheros.IUEVD > 0) store::CABPAG(store::ficheros.IUEVD, lineas, 0);
    const auto r = [](std::string_view s) { escribe_evd(" " + std::string(s)); };
    const auto n5 = [](std::string_view s, int v) {
        escribe_evd(" " + std::string(s) + fileio::edita_i(v, 5));
    };
    const auto f10 = [](std::string_view s, double v) {
        escribe_evd(" " + std::string(s) + fileio::edita_f(v, 10, 5));
    };
    escribe_evd("");
    for (const std::string_view s : msj::kInformeReduccion) r(s);
    n5(msj::kTotalRestricciones, c.nrest);
    n5(msj::kIgualdad, c.nri);
    escribe_evd("");
    r(msj::kAlgoritmoOpt);
    r(msj::kRayaAlgoritmo);
    n5(msj::kTotalRestricciones, m);
    n5(msj::kIgualdad, c.nri);
    escribe_evd("");
    escribe_evd("");
    r(msj::kDatosReduccion);
    r(std::string(msj::kDatosReduccion.size(), '='));
    f10(msj::kVmaxroDato, vmaxro);
    n5(msj::kNmaxro, nmaxro);
    f10(msj::kVmaxroUsado, vact);
    escribe_evd("");
    escribe_evd("");
    escribe_evd("");
    r(msj::kActivas);
    r(msj::kRayaActivas);
    r(msj::kColumnasActivas);
    r(msj::kPuntosActivas);
    escribe_evd("");
    std::string linea;
    for (int i = 1; i <= m; ++i) {
        linea += fileio::edita_i(i, 4) + fileio::edita_i(INDR[at(i)], 4) +
                 fileio::edita_g(REST[at(INDR[at(i)])], 12, 5) + "   ";
        if (i % 3 == 0 || i == m) {
            r(linea);
            linea.clear();
        }
    }
}

// The obligatory lists on the listing: each property, up to three pairs a line.
void lista_obligatorias(const std::vector<std::vector<std::pair<int, double>>>& listas) {
    escribe_rst("");
    escribe_rst("");
    escribe_rst(" " + std::string(msj::kObligatorias));
    escribe_rst(" " + std::string(msj::kRayaObligatorias));
    for (std::size_t p = 0; p < listas.size(); ++p) {
        std::string linea = fileio::edita_i(static_cast<std::int64_t>(p + 1), 4);
        for (std::size_t e = 0; e < listas[p].size(); ++e) {
            if (e > 0 && e % 3 == 0) {
                escribe_rst(linea);
                linea = "     ";
            }
            linea += fileio::edita_i(listas[p][e].first, 7) + fileio::edita_f(listas[p][e].second, 15, 8);
        }
        escribe_rst(linea);
    }
}

// The first element of buckling macro-element `macro` (IMEP); the macro-element's own number when the
// model keeps no macro-elements (each element is its own) or none of its elements is found.
std::int32_t primer_elemento(std::int32_t macro) {
    if (!store::EXISTE_B(model::kImep)) return macro;
    const auto imep = store::vista<const std::int32_t>(model::kImep);
    const auto e = std::ranges::find(imep, macro);
    return e == imep.end() ? macro : static_cast<std::int32_t>(e - imep.begin()) + 1;
}

}  // namespace

// RESTMIN = RESTricciones MINimas: the obligatory restrictions, the few most critical of each design
// property (finite-element problems only).
//   idpu   [in]  problem kind; only "TOEF" has design properties
//   REST   [in]  restriction values, nrest of them
//   INDRCO [out] 1 for an obligatory restriction, else 0 (untouched when t < 1 or NPD < 1)
//   nminrp, nmaxro [in] the settings; t = max(nmaxro div NPD, nminrp) entries per property
//   nco    [out] the number of obligatory restrictions
//   INDREP [in]  1 for a restriction left out as near-equal (never obligatory)
// Store:   reads NPD, I_REST (kind row and case of each slot); queries inf_rests and Inf_elems.
// Blocks:  Ficheros (IUAVS, IUSAL); messages "No hay propiedades de diseño. npd = " (SEGUIR), "En RESTMIN"
//          (ATENCION_NoA, a failing query ends the marking).
// Notes:   a value of 10.0 or more never enters a list; a property whose list stays empty is warned. A
//          problem of another kind has one list, of its t most critical restrictions, shown in the listing
//          and obligatory for none.
void RESTMIN(std::string_view idpu, std::span<const double> REST, int nrest, std::span<std::int32_t> INDRCO,
             int nminrp, int nmaxro, int& nco, std::span<const std::int32_t> INDREP) {
    nco = 0;
    const bool toef = store::iguales(idpu, "TOEF");
    std::int32_t npd = 1;
    if (toef && (store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 || npd < 1)) {
        store::AVISOS("SEGUIR", std::string(msj::kSinPropiedades) + std::to_string(npd));
        return;
    }
    const int t = std::max(nmaxro / npd, nminrp);
    if (t < 1) return;
    std::fill(INDRCO.begin(), INDRCO.begin() + std::max(nrest, 0), 0);
    std::vector<std::vector<std::pair<int, double>>> listas(
        static_cast<std::size_t>(npd),
        std::vector<std::pair<int, double>>(static_cast<std::size_t>(t), {0, kValorVacio}));
    // Restriction r into a list kept in ascending value: before the first larger value, the last falls off.
    const auto inserta = [&](std::vector<std::pair<int, double>>& lista, int r) {
        const auto sitio =
            std::find_if(lista.begin(), lista.end(), [&](const auto& e) { return e.second > REST[at(r)]; });
        if (sitio == lista.end()) return;
        lista.insert(sitio, {r, REST[at(r)]});
        lista.pop_back();
    };
    if (!toef) {
        // Without design properties nothing is obligatory (the threshold alone selects); the listing
        // shows the problem's t most critical restrictions with their values.
        for (int r = 1; r <= nrest; ++r)
            if (INDREP[at(r)] == 0) inserta(listas[0], r);
        return lista_obligatorias(listas);
    }
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> w;
    const auto falla_consulta = [] { store::AVISOS("ATENCION_NoA", msj::kEnRestmin); };
    if (problema::inf_rests(0, 0, "A_IM", n, x, w) != 0) return falla_consulta();
    const auto I_REST = store::vista<const std::int32_t>(problema::kTablaRestricciones);
    const auto ld = static_cast<std::size_t>(I_REST.size() / 4);
    std::int32_t nrpg = 0;
    if (store::EXISTE_B(problema::kNumRPG) && store::LECMDE(problema::kNumRPG, nrpg) != 0)
        return falla_consulta();
    int pandeos = 0;  // the buckling slots met so far
    for (int r = 1; r <= nrest; ++r) {
        // a grouped slot of a property set without a restricted element holds no restriction
        if (INDREP[at(r)] != 0 || I_REST[at(r)] == 0) continue;
        if (problema::inf_rests(r, 0, "TIPR", n, x, w) != 0) return falla_consulta();
        const bool pandeo = w == "PL_M";
        const std::string_view orden = de_lista_tension(w) ? "NERT" : w == "ESBE" ? "NERE" : "";
        if (orden.empty() && !pandeo) continue;
        const int fila = I_REST[at(r) + ld], caso = I_REST[at(r) + 2 * ld];
        std::int32_t elemento = 0;
        if (pandeo) {
            // The buckling slots (one kind for members and plates) name a macro-element: the global ones,
            // the first nrpg of them, in their own row, the plate ones through their row of I_RPL. The
            // macro-element's design property is that of its first element.
            std::int32_t macro = fila;
            if (++pandeos > nrpg && problema::inf_rests(fila, caso, "KERL", macro, x, w) != 0)
                return falla_consulta();
            elemento = primer_elemento(macro);
        } else if (problema::inf_rests(fila, caso, orden, elemento, x, w) != 0) {
            return falla_consulta();
        }
        std::array<std::int32_t, 2> kpd{};
        std::array<double, 1> real{};
        std::array<store::Texto<4>, 1> texto{};
        if (model::Inf_elems(elemento, "KPD ", kpd, real, texto) != 0) return falla_consulta();
        if (kpd[0] < 1 || kpd[0] > npd) continue;
        inserta(listas[at(kpd[0])], r);
    }
    for (std::size_t p = 0; p < listas.size(); ++p) {
        for (const auto& [k, v] : listas[p])
            if (k >= 1) {
                INDRCO[at(k)] = 1;
                ++nco;
            }
        if (listas[p][0].first == 0) {
            store::AVISOS("IFAVS", msj::kNingunaAsociada);
            store::AVISOS("IFAVS", std::string(msj::kAsociadaPropiedad) + std::to_string(p + 1));
        }
    }
    if (problema::inf_rests(0, 0, "C_IM", n, x, w) != 0) return falla_consulta();
    lista_obligatorias(listas);
}

// MREDRE = Modulo de REDuccion de REstricciones: selects the restrictions passed to the optimiser.
// Store:   see the file header. May move arrays.
// Blocks:  ControlProblema.IDPU; IESTADO through ERRIRR "MREDRE" (an array or setting missing), "REDRES"
//          (REDRI or MAXDRI unreadable, or no acceptable list after 11 threshold moves and none found above
//          NMAXRO either: its lines in the errors file; INDR and ICON unchanged).
// Notes:   equality restrictions 1..NRI come first, then the obligatory ones and those at or below the
//          threshold (near-equal ones left out when REDRI is "SI"), in ascending order. NMINRO counts up to
//          the restrictions a list can hold (those left out as near-equal do not); when equal values make
//          every threshold give a count outside NMINRO..NMAXRO, the shortest list above NMAXRO is taken,
//          with a notice in the listing and the evolution file. A shape design's mesh validity (kind
//          problema::kCodigoMalla) is passed always, on top of the list and its limits. m = 0 with
//          restrictions deletes RESTA and INDR. DRES and IDRES are made m x NVD (one row at least), zero.
void MREDRE() {
    Cuentas c;
    if (lee_cuentas(c, true) != 0 || !store::EXISTE_B(kValoresRestricciones) ||
        !store::EXISTE_B(problema::kTablaRestricciones) || !store::EXISTE_B(problema::kParametrosReduccion))
        return store::ERRIRR("MREDRE");
    const int nrest = std::max(c.nrest, 0), nri = std::clamp(c.nri, 0, nrest);
    const int filas = std::max(nrest, 1);
    int posicion = 0;
    if (!store::EXISTE_B(kValoresConsiderados) ||
        store::vista<double>(kValoresConsiderados).size() < static_cast<std::size_t>(nrest)) {
        if (store::CREA_C(kValoresConsiderados, "D", filas, 1, 1, posicion) != 0 ||
            store::CREA_C(kMaximaConsiderada, "D", 1, 1, 1, posicion) != 0 ||
            store::CREA_C(kRestriccionesOptimizador, "E", filas, 1, 1, posicion) != 0)
            return store::ERRIRR("MREDRE");
    }
    if (store::CREA_C(kRepetidasSeleccion, "E", filas, 1, 1, posicion) != 0 ||
        store::CREA_C(kObligatorias, "E", filas, 1, 1, posicion) != 0)
        return store::ERRIRR("MREDRE");
    const auto prpd = store::vista<const double>(problema::kParametrosReduccion);
    VERIFICA(prpd.size() >= 4, "PRPD holds VMAXRO, NMINRO, NMAXRO and NMINRP");
    const double vmaxro = prpd[0];
    const int nminro = static_cast<int>(prpd[1]), nmaxro = static_cast<int>(prpd[2]),
              nminrp = static_cast<int>(prpd[3]);
    // a restriction the list of those to consider leaves out is never evaluated: it takes no part
    std::vector<bool> consideradas;
    if (restricciones_consideradas(consideradas) != 0) return;
    VERIFICA(std::cmp_greater_equal(consideradas.size(), nrest), "a flag for every restriction");
    // a shape design's mesh validity is always passed, outside the selection and its limits: a design that
    // leaves it cannot be analysed, whatever the other restrictions say
    std::vector<std::int32_t> siempre;
    {
        const auto I_REST = store::vista<const std::int32_t>(problema::kTablaRestricciones);
        for (int k = nri + 1; k <= nrest; ++k)
            if (consideradas[at(k)] && I_REST[at(k)] == problema::kCodigoMalla) {
                siempre.push_back(k);
                consideradas[at(k)] = false;
            }
    }
    const auto REST = store::vista<const double>(kValoresRestricciones);

    double vmin = 1.0e10, vmax = -1.0e10;
    int imin = 1, imax = 1, nviol = 0;
    for (int k = nri + 1; k <= nrest; ++k) {
        if (!consideradas[at(k)]) continue;
        const double v = REST[at(k)];
        if (v < vmin) vmin = v, imin = k;
        if (v > vmax) vmax = v, imax = k;
        if (v < 0.0) ++nviol;
    }
    if (nviol > nmaxro) {
        a_ambos("");
        for (const std::string& s :
             {std::string(msj::kAtencion),
              std::string(msj::kExisten) + fileio::edita_i(nviol, 5) + std::string(msj::kVioladas),
              std::string(msj::kSuperior),
              std::string(msj::kNmaxroAviso) + fileio::edita_i(nmaxro, 5) + ")."})
            a_ambos(" " + s);
    }
    double vact = std::min(vmaxro, vmax);
    a_ambos("   vmin(" + fileio::edita_i(imin, 5) + ") = " + fileio::edita_g(vmin, 12, 5) +
            "   vact = " + fileio::edita_g(vact, 12, 5) + "   vmax(" + fileio::edita_i(imax, 5) +
            ") = " + fileio::edita_g(vmax, 12, 5));

    store::Texto<4> redri;
    double maxdri = 0.0;
    if (lee_palabra(problema::kReduceIguales, redri) != 0) return store::ERRIRR("REDRES");
    const bool reduce = redri == "SI";
    if (reduce) {
        if (store::LECMDD(problema::kDiferenciaIguales, maxdri) != 0) return store::ERRIRR("REDRES");
        if (RESTRE(REST, nrest, maxdri, store::vista<std::int32_t>(kRepetidasSeleccion),
                   store::ficheros.IUSAL) != 0)
            return;
    }
    // left out of the obligatory ones: the near-equal restrictions and those not considered
    std::vector<std::int32_t> fuera(static_cast<std::size_t>(filas), 0);
    {
        const auto indrep = store::vista<const std::int32_t>(kRepetidasSeleccion);
        for (int k = 1; k <= nrest; ++k) fuera[at(k)] = indrep[at(k)] != 0 || !consideradas[at(k)] ? 1 : 0;
    }
    int nco = 0;
    RESTMIN(store::control_problema.IDPU.vista(), store::vista<const double>(kValoresRestricciones), nrest,
            store::vista<std::int32_t>(kObligatorias), nminrp, nmaxro, nco, fuera);

    const auto rest = store::vista<const double>(kValoresRestricciones);
    const auto indrco = store::vista<const std::int32_t>(kObligatorias);
    const auto indrep = store::vista<const std::int32_t>(kRepetidasSeleccion);
    // never a threshold's candidate: the obligatory restrictions (taken anyway) and those not considered
    std::vector<std::int32_t> excluidas(static_cast<std::size_t>(filas), 0);
    for (int k = 1; k <= nrest; ++k) excluidas[at(k)] = indrco[at(k)] == 1 || !consideradas[at(k)] ? 1 : 0;
    // the restrictions a list can hold at all: near-equal ones left out never count
    int disponibles = nri;
    for (int k = nri + 1; k <= nrest; ++k)
        if (consideradas[at(k)] && (indrco[at(k)] == 1 || !reduce || indrep[at(k)] == 0)) ++disponibles;
    std::vector<std::int32_t> lista, encima;  // encima: the shortest list found above the window
    double referencia = vmin;
    for (int ajustes = 0;; ++ajustes) {
        lista.clear();
        for (int k = 1; k <= nri; ++k) lista.push_back(k);
        for (int k = nri + 1; k <= nrest; ++k)
            if (indrco[at(k)] == 1 ||
                (consideradas[at(k)] && rest[at(k)] <= vact && (!reduce || indrep[at(k)] == 0)))
                lista.push_back(k);
        const int cuenta = static_cast<int>(lista.size());
        int objetivo = 0;
        if (cuenta > std::min(nmaxro, nrest)) {
            if (encima.empty() || lista.size() < encima.size()) encima = lista;
            objetivo = nmaxro - nco;
        } else if (cuenta < std::min(nminro, disponibles)) {
            objetivo = nminro - nco + kAjustesArriba;
        } else {
            break;
        }
        if (ajustes == kMaxAjustes && !encima.empty()) {
            // restrictions of equal value come and go together, and no threshold gives a count within
            // NMINRO..NMAXRO: the fewest above it, rather than too few
            lista = encima;
            a_ambos(" " + std::string(msj::kAtencion) + " Restricciones de igual valor: se consideran " +
                    std::to_string(lista.size()) + " (NMAXRO = " + std::to_string(nmaxro) + ")");
            break;
        }
        if (ajustes == kMaxAjustes) {
            input::registra_err({msj::kErrorProcesador});
            input::registra_err({msj::kMaximoIteraciones});
            input::registra_err({msj::kParaEncontrar});
            input::registra_err({msj::kConsideradas, nco + cuenta});
            input::registra_err({msj::kNmaxra, nmaxro});
            input::registra_err({msj::kNminra, nminro});
            input::registra_err({msj::kRestsCo, nco});
            static_cast<void>(store::BORRA(kObligatorias));
            static_cast<void>(store::BORRA(kRepetidasSeleccion));
            return store::ERRIRR("REDRES");
        }
        int debajo = 0;
        BUSRES(rest, objetivo, vact, {}, 0, 0, nri, nrest, debajo, referencia, indrep, redri.vista(),
               excluidas);
    }

    lista.insert(lista.end(), siempre.begin(), siempre.end());
    std::sort(lista.begin() + std::min<std::ptrdiff_t>(nri, std::ssize(lista)), lista.end());
    const int m = static_cast<int>(lista.size());
    {
        const auto INDR = store::vista<std::int32_t>(kRestriccionesOptimizador);
        const auto RESTA = store::vista<double>(kValoresConsiderados);
        const auto I_REST = store::vista<std::int32_t>(problema::kTablaRestricciones);
        const auto ld = I_REST.size() / 4;
        for (int k = 1; k <= nrest; ++k) I_REST[at(k) + 3 * ld] = 0;
        for (int i = 1; i <= m; ++i) {
            const int k = lista[at(i)];
            INDR[at(i)] = k;
            RESTA[at(i)] = rest[at(k)];
            I_REST[at(k) + 3 * ld] = i;
        }
        if (store::ESCMDD(kMaximaConsiderada, vact) != 0) return store::ERRIRR("MREDRE");
    }
    a_ambos("   Consideradas " + fileio::edita_i(m, 5) + " restricciones, del total de " +
            fileio::edita_i(nrest, 5) + ".");
    a_ambos(std::string(msj::kValorMaximo) + fileio::edita_f(vact, 10, 5) + ".");
    store::Texto<4> impred;
    if (lee_palabra(problema::kImprimeReduccion, impred) == 0 && impred == "SI")
        informe_seleccion(c, m, vmaxro, nmaxro, vact,
                          store::vista<const std::int32_t>(kRestriccionesOptimizador), rest);
    if (store::BORRA(kObligatorias) != 0 || store::BORRA(kRepetidasSeleccion) != 0)
        return store::ERRIRR("MREDRE");
    if (m == 0 && nrest > 0 &&
        (store::BORRA(kValoresConsiderados) != 0 || store::BORRA(kRestriccionesOptimizador) != 0))
        return store::ERRIRR("MREDRE");
    const int nvd = std::max(c.nvd, 1), mm = std::max(m, 1);
    if (store::CREA_C(kDerivadasRestriccionesDiseno, "D", mm, nvd, 1, posicion) != 0 ||
        store::CREA_C(kEstadoDerivadasRestricciones, "E", mm, nvd, 1, posicion) != 0)
        return store::ERRIRR("MREDRE");
    const auto icon = store::vista<std::int32_t>(design::kControlOptimizador);
    icon[0] = m;
    icon[1] = nri;
}

// MREVRE = Maxima Restriccion Violada de REstricciones: the restrictions NRI+1..NRES below -|ACC|.
//   violado          [out] 1 when one is, else 0
//   violado_contado  [out] the same, but 0 whenever NMAXRO < 1
//   minimo           [out] the smallest value, 0.0 when none is negative
// Store:   reads ICPD, REST, PRPD, ACC; IRV while it runs.
// Blocks:  Ficheros (the report on IUEVD, then on IUSAL).
// Returns: 0 done; 1 an array or ACC missing (ERRIRR "MREVRE"; outputs unchanged).
int MREVRE(std::int32_t& violado, std::int32_t& violado_contado, double& minimo) {
    Cuentas c;
    double acc = 0.0;
    if (lee_cuentas(c, false) != 0 || !store::EXISTE_B(kValoresRestricciones) ||
        !store::EXISTE_B(problema::kParametrosReduccion) || store::LECMDD(problema::kTolerancia, acc) != 0)
        return irrecuperable("MREVRE");
    const int nrest = std::max(c.nrest, 0);
    int posicion = 0;
    if (store::CREA_C(kVioladas, "E", std::max(nrest, 1), 1, 1, posicion) != 0)
        return irrecuperable("MREVRE");
    const auto REST = store::vista<const double>(kValoresRestricciones);
    const int nmaxro = static_cast<int>(store::vista<const double>(problema::kParametrosReduccion)[2]);
    std::vector<int> irv;
    violado = 0;
    violado_contado = 0;
    minimo = 0.0;
    int kmin = 0;
    for (int k = std::max(c.nri, 0) + 1; k <= nrest; ++k) {
        const double v = REST[at(k)];
        if (v < -std::fabs(acc)) {
            violado = violado_contado = 1;
            irv.push_back(k);
        }
        if (v < minimo) minimo = v, kmin = k;
    }
    if (nmaxro < 1) violado_contado = 0;
    std::copy(irv.begin(), irv.end(), store::vista<std::int32_t>(kVioladas).begin());
    for (const auto escribe : {escribe_evd, escribe_rst}) {
        escribe("");
        escribe("");
        escribe(" " + std::string(msj::kComprobacion));
        escribe(" " + std::string(msj::kRayaComprobacion));
        escribe(" " + std::string(msj::kPrecision) + fileio::edita_g(acc, 13, 6));
        escribe(" " + std::string(msj::kAdmisible) + fileio::edita_g(-std::fabs(acc), 13, 6));
        escribe("");
        escribe("");
        if (irv.empty()) {
            escribe(" " + std::string(msj::kSinVioladas));
            continue;
        }
        escribe(" " + std::string(msj::kExcesivas));
        escribe(" " + std::string(msj::kRayaExcesivas));
        escribe(" " + std::string(msj::kMaximaViolacion) + fileio::edita_g(minimo, 12, 5) +
                std::string(msj::kEnRestriccion) + fileio::edita_i(kmin, 5));
        escribe("");
        std::string linea;
        for (std::size_t i = 0; i < irv.size(); ++i) {
            linea += "   " + fileio::edita_i(irv[i], 4) + " " + fileio::edita_g(REST[at(irv[i])], 12, 5);
            if ((i + 1) % 3 == 0 || i + 1 == irv.size()) {
                escribe(linea);
                linea.clear();
            }
        }
    }
    if (store::BORRA(kVioladas) != 0) return irrecuperable("MREVRE");
    return 0;
}

}  // namespace control

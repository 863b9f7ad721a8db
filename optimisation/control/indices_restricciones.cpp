// optimisation/control/indices_restricciones.cpp: the restriction index tables: MRESTI marks in IRES the
// restrictions the next evaluation must compute; BUSRES and RESTRE serve the restriction reduction (the
// threshold that keeps at most a given number of restrictions, and the restrictions whose values repeat
// an earlier one). Called by the evaluation of designs, the solver interface and the genetic algorithm;
// calls the store, the list search POSENT, the errors file and ERRIRR.
// Store: reads ICPD, IRDC, INDR, ICON, IMPRIN; writes IRES.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/design.h"
#include "input/archivos_texto.h"
#include "optimisation/control/control.h"
#include "platform/fileio/fileio.h"

namespace control {

namespace {

namespace msj = mensaje_control;

int falla(std::string_view rutina) {
    store::ERRIRR(rutina);
    return 1;
}

}  // namespace

// restricciones_consideradas: the restrictions of the design problem to consider: 1..NR0 always, the
//   others those the list IRDC names (all when IRDC is missing or its first dimension is NRES).
//   consideradas [out] NRES flags, restriction k at k - 1
// Store:   reads ICPD (NRES, NR0), IRDC (optional).
// Returns: 0 done; 1 a missing array or an unreadable size (ERRIRR "MRESTI", consideradas empty).
int restricciones_consideradas(std::vector<bool>& consideradas) {
    consideradas.clear();
    if (!store::EXISTE_B(design::kContadoresDiseno)) return falla("MRESTI");
    int nl = -1;
    if (store::EXISTE_B(kRestriccionesConsiderar)) {
        int nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(kRestriccionesConsiderar, nl, nc, np, tipo, palabras) != 0) return falla("MRESTI");
    }
    const auto icpd = store::vista<const std::int32_t>(design::kContadoresDiseno);
    VERIFICA(icpd.size() >= 2, "ICPD holds NRES and NR0");
    const int nres = icpd[0], nr0 = icpd[1];
    VERIFICA(0 <= nr0 && nr0 <= nres, "0 <= NR0 <= NRES");
    const auto lista = nl >= 0 ? store::vista<const std::int32_t>(kRestriccionesConsiderar)
                               : std::span<const std::int32_t>{};
    consideradas.resize(static_cast<std::size_t>(nres));
    for (int k = 1; k <= nres; ++k)
        consideradas[static_cast<std::size_t>(k - 1)] =
            k <= nr0 || nl < 0 || nl == nres || store::POSENT(nl, lista, k) > 0;
    return 0;
}

// MRESTI = Marca RESTricciones a evaluar: sets IRES(k) = 1 for the restrictions of an order word.
//   orden [in] "RESD": the restrictions to consider (restricciones_consideradas); "RESO": IRES(INDR(i))
//              for i = 1..m (none when m < 1); compared blank padded
// Store:   reads ICPD (NRES, NR0), IRDC (optional), INDR and ICON ("RESO"); writes IRES, only 1s: a flag
//          is never cleared.
// Returns: 0 done; 1 a missing array (ERRIRR "MRESTI", nothing marked after the lookup that failed), or
//          another order word (errors file kErrorMresti, kOperacion + word + kNoValida; ERRIRR "ERESTI";
//          IRES unchanged).
// Notes:   IRDC holds numbers 1..NRES (the problem reader refuses any other); 1..NR0 are marked anyway.
int MRESTI(std::string_view orden) {
    const store::Texto<4> op{orden};
    if (!store::EXISTE_B(design::kContadoresDiseno) || !store::EXISTE_B(kEvaluarRestriccion))
        return falla("MRESTI");
    const bool resd = op == "RESD", reso = op == "RESO";
    std::vector<bool> consideradas;
    if (resd && restricciones_consideradas(consideradas) != 0) return 1;
    if (reso &&
        (!store::EXISTE_B(kRestriccionesOptimizador) || !store::EXISTE_B(design::kControlOptimizador)))
        return falla("MRESTI");
    if (!resd && !reso) {
        input::registra_err({msj::kErrorMresti});
        input::registra_err({msj::kOperacion, op.vista(), msj::kNoValida});
        return falla("ERESTI");
    }

    const auto icpd = store::vista<const std::int32_t>(design::kContadoresDiseno);
    VERIFICA(icpd.size() >= 2, "ICPD holds NRES and NR0");
    const int nres = icpd[0];
    const auto ires = store::vista<std::int32_t>(kEvaluarRestriccion);
    VERIFICA(0 <= nres && std::cmp_less_equal(nres, ires.size()), "IRES holds NRES flags");
    if (resd) {
        for (int k = 1; k <= nres; ++k)
            if (consideradas[static_cast<std::size_t>(k - 1)]) ires[static_cast<std::size_t>(k - 1)] = 1;
        return 0;
    }
    const int m = store::vista<const std::int32_t>(design::kControlOptimizador)[0];
    if (m < 1) return 0;
    const auto indr = store::vista<const std::int32_t>(kRestriccionesOptimizador);
    VERIFICA(std::cmp_less_equal(m, indr.size()), "INDR holds the m restrictions of the optimiser");
    for (int i = 0; i < m; ++i) {
        const std::int32_t k = indr[static_cast<std::size_t>(i)];
        VERIFICA(1 <= k && k <= nres, "INDR names restrictions of the design problem");
        ires[static_cast<std::size_t>(k - 1)] = 1;
    }
    return 0;
}

// BUSRES = BUSca el valor de RESTriccion umbral: among the candidates, the value v(i) with the largest
// count c(i) of candidates at or below it, not above the limit (the first such i on equal counts).
//   v          [in]     restriction values, >= n
//   limite     [in]     most candidates the threshold may leave at or below it
//   umbral     [out]    v(i) of the chosen candidate; referencia (on entry) - 1.0e-8 when none qualifies
//   lista      [in]     restriction numbers, nlista of them (read only when usa_lista is not 0)
//   usa_lista  [in]     not 0: only restrictions in the list are candidates (searched as POSENT)
//   nfijas     [in]     restrictions 1..nfijas are never candidates
//   n          [in]     restrictions 1..n
//   ndebajo    [out]    c(i) of the chosen candidate, 0 when none
//   referencia [in,out] on entry the lower reference; on exit 1.0e300
//   repetida   [in]     with texto "SI": a candidate flagged (not 0) neither counts nor is chosen
//   texto      [in]     "SI" (blank padded) applies the repeated-value flags
//   excluida   [in]     not 0: not a candidate (restrictions already taken)
void BUSRES(std::span<const double> v, int limite, double& umbral, std::span<const std::int32_t> lista,
            int nlista, int usa_lista, int nfijas, int n, int& ndebajo, double& referencia,
            std::span<const std::int32_t> repetida, std::string_view texto,
            std::span<const std::int32_t> excluida) {
    constexpr double kMargen = 1.0e-8;
    constexpr double kReferenciaNueva = 1.0e300;
    umbral = referencia - kMargen;
    referencia = kReferenciaNueva;
    ndebajo = 0;
    if (n <= nfijas) return;
    VERIFICA(std::cmp_less_equal(n, v.size()) && std::cmp_less_equal(n, excluida.size()),
             "values and flags for every restriction");
    const bool con_repetidas = store::iguales(texto, "SI");
    VERIFICA(!con_repetidas || std::cmp_less_equal(n, repetida.size()), "repeated-value flags");
    const auto idx = [](int i) { return static_cast<std::size_t>(i - 1); };
    std::vector<int> candidatos;
    for (int i = std::max(nfijas, 0) + 1; i <= n; ++i)
        if (excluida[idx(i)] == 0 && (usa_lista == 0 || store::POSENT(nlista, lista, i) > 0))
            candidatos.push_back(i);
    int mejor = 0;
    for (const int i : candidatos) {
        int c = 0;
        if (!con_repetidas || repetida[idx(i)] == 0)
            for (const int k : candidatos)
                if (v[idx(k)] <= v[idx(i)] && (!con_repetidas || repetida[idx(k)] == 0)) ++c;
        if (mejor < c && c <= limite) {
            mejor = c;
            ndebajo = c;
            umbral = v[idx(i)];
        }
    }
}

// RESTRE = RESTricciones REpetidas: flags the restrictions whose value repeats that of an earlier
// independent restriction within tol, and counts them.
//   v        [in]  values of restrictions 1..n
//   n        [in]  number of restrictions, >= 0
//   tol      [in]  |v(j) - v(i)| <= tol is a repetition (0: exact repetitions only)
//   repetida [out] 1 for a restriction that repeats an earlier independent one, 0 otherwise (>= n)
//   unidad   [in]  unit of the summary (nothing when 0 or less)
// Store:   reads IMPRIN; "SI" writes the summary (mensaje_control: n, T independent, W independent with
//          repetitions, R repetitions; each I4) on the unit.
// Returns: 0 done; 1 IMPRIN unreadable (ERRIRR "RESTRE"; the flags are set).
// Notes:   each independent i flags every later j within tol, also one flagged already (R counts it
//          again); a flagged j is never compared with the later ones.
int RESTRE(std::span<const double> v, int n, double tol, std::span<std::int32_t> repetida, int unidad) {
    VERIFICA(n <= 0 || (std::cmp_less_equal(n, v.size()) && std::cmp_less_equal(n, repetida.size())),
             "values and flags for every restriction");
    const auto idx = [](int i) { return static_cast<std::size_t>(i - 1); };
    std::int32_t independientes = 0, con_repeticion = 0, repeticiones = 0;
    for (int i = 1; i <= n; ++i) repetida[idx(i)] = 0;
    for (int i = 1; i <= n; ++i) {
        if (repetida[idx(i)] != 0) continue;
        ++independientes;
        bool alguna = false;
        for (int j = i + 1; j <= n; ++j) {
            if (std::fabs(v[idx(j)] - v[idx(i)]) > tol) continue;
            repetida[idx(j)] = 1;
            ++repeticiones;
            alguna = true;
        }
        if (alguna) ++con_repeticion;
    }

    store::Texto<4> imprime;
    if (store::LECMDA(kImprimeRepetidas, imprime.datos()) != 0) return falla("RESTRE");
    if (imprime != "SI" || unidad <= 0) return 0;
    const auto linea = [&](std::string_view texto, std::int32_t numero) {
        return std::string(texto) + fileio::edita_i(numero, 4);
    };
    for (const std::string& r :
         {std::string(), std::string(), std::string(msj::kIndependientes), std::string(msj::kSubrayado),
          linea(msj::kTotal, n), linea(msj::kNumeroIndependientes, independientes),
          linea(msj::kConRepeticion, con_repeticion), linea(msj::kRepeticiones, repeticiones), std::string()})
        static_cast<void>(fileio::escribe_registro(unidad, r));
    return 0;
}

}  // namespace control

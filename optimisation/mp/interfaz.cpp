// optimisation/mp/interfaz.cpp: the solvers' evaluation interface. intFUN and intDER obtain the values
// and the gradients of the optimisation problem at VOPT into the named F, G, DF, DG (the direct and the
// sequential approximate methods call them between the solver steps); FUNC and GRAD do the same for the
// self-evaluating modes of the NLPQL iteration and copy the results into the solver's arrays. Calls the
// evaluation processor (ORDPRO, MDEFDA), MRESTI and MP_EDER. Store: reads ICON, ACTI, INDV, INDR; writes
// IFOB, IDFO, IDRES (the requests); F, G, DF, DG through the processor and the derivatives.
#include <algorithm>
#include <limits>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

// A trial design of the direct method that its shape model cannot mesh: F and G take values no step is
// accepted with (not finite), and the solver's line search (NLPQL's, VF13's) cuts the step and goes on.
// true when the failure was taken back.
bool paso_sin_malla(int m) {
    store::Texto<4> meto;
    if (store::LECMDA(problema::kMetodo, meto.datos()) != 0 || meto != "DIEX" || !retira_sin_malla())
        return false;
    constexpr double kNoAceptable = std::numeric_limits<double>::quiet_NaN();
    store::vista<double>(kObjetivo)[0] = kNoAceptable;
    const auto G = store::vista<double>(kRestricciones);
    std::fill_n(G.begin(), std::min<std::size_t>(G.size(), static_cast<std::size_t>(std::max(m, 0))),
                kNoAceptable);
    return true;
}

// The evaluation of values at VOPT with m restrictions; 1 after ERRIRR under `rutina` (a request array
// missing), 2 when the evaluation stopped (state word not 0).
int evalua_funciones(int m, std::string_view rutina) {
    if ((m >= 1 && (!store::EXISTE_B(control::kEvaluarRestriccion) ||
                    !store::EXISTE_B(control::kRestriccionesOptimizador))) ||
        !store::EXISTE_B(design::kDisenoDeOptimizador) || !store::EXISTE_B(design::kContadoresDiseno)) {
        store::ERRIRR(rutina);
        return 1;
    }
    control::ORDPRO("MPEFDA", "FOBJ", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    if (store::ESCMDE(control::kMarcaObjetivo, 1) != 0) {
        store::ERRIRR(rutina);
        return 1;
    }
    if (m < 1) {
        escribe(store::ficheros.IUEVD, fileio::texto_libre({mensaje_interfaz::kSinRestricciones, m}));
    } else {
        control::ORDPRO("MPEFDA", "REST", "PO");
        control::ORDPRO("MPEFDA", "BORR", "PO");
        if (control::MRESTI("RESO") != 0) return 1;
    }
    if (store::estado_general.IESTADO != 0) return 2;
    control::MDEFDA();
    if (store::estado_general.IESTADO != 0 && paso_sin_malla(m)) return 0;
    return store::estado_general.IESTADO != 0 ? 2 : 0;
}

// The derivative requests (IDFO for every optimiser variable, IDRES for the active restrictions) and
// MP_EDER; 1 after ERRIRR "GRAD  " when a request array is missing.
int evalua_derivadas(int m, int n, std::span<const std::int32_t> activas) {
    if (!store::EXISTE_B(control::kEstadoDerivadasObjetivo) ||
        !store::EXISTE_B(design::kDisenoDeOptimizador) || !store::EXISTE_B(design::kContadoresDiseno) ||
        (m >= 1 && (!store::EXISTE_B(control::kEstadoDerivadasRestricciones) ||
                    !store::EXISTE_B(control::kRestriccionesOptimizador)))) {
        store::ERRIRR("GRAD  ");
        return 1;
    }
    const auto INDV = store::vista<const std::int32_t>(design::kDisenoDeOptimizador);
    const auto IDFO = store::vista<std::int32_t>(control::kEstadoDerivadasObjetivo);
    const int nvd = static_cast<int>(IDFO.size());
    for (int i = 1; i <= n && at(i) < INDV.size(); ++i)
        if (1 <= INDV[at(i)] && INDV[at(i)] <= nvd) IDFO[at(INDV[at(i)])] = 1;
    if (m >= 1) {
        const auto IDRES = store::vista<std::int32_t>(control::kEstadoDerivadasRestricciones);
        const auto ld = static_cast<std::size_t>(m);
        for (int j = 1; j <= m && at(j) < activas.size(); ++j) {
            if (activas[at(j)] == 0) continue;
            for (int i = 1; i <= n && at(i) < INDV.size(); ++i) {
                const std::size_t k = at(j) + at(INDV[at(i)]) * ld;
                if (INDV[at(i)] >= 1 && k < IDRES.size()) IDRES[k] = 1;
            }
        }
    }
    MP_EDER();
    return 0;
}

// ICON's m and n; 1 when ICON is missing.
int cuentas(int& m, int& n) {
    if (!store::EXISTE_B(kControl)) return 1;
    const auto icon = store::vista<const std::int32_t>(kControl);
    m = icon[0];
    n = icon[2];
    return 0;
}

}  // namespace

bool retira_sin_malla() {
    if (!design::diseno_sin_malla() || store::estado_general.salida == store::kSalidaIrrecuperable)
        return false;
    store::estado_general.IESTADO = 0;
    escribe(store::ficheros.IUEVD, fileio::texto_libre({mensaje_interfaz::kPasoSinMalla}));
    return true;
}

// intFUN = INTerfaz de FUNciones: the objective and the considered restrictions at VOPT into F and G.
// Store:   reads ICON (m); writes IFOB := 1; queues "FOBJ" (and "REST" with the restrictions of the
//          optimiser's problem marked by MRESTI "RESO"), each followed by "BORR", and runs the processor.
//          May move arrays.
// Blocks:  Ficheros.IUEVD (with m < 1: " * ATENCION * No hay restricciones de optimizacion. m = " m);
//          IESTADO through ERRIRR "intFUN" (ICON, F, G or VOPT missing) or "FUNC  " (another array).
// Notes:   after an interrupted or failed evaluation F and G are as the processor left them.
void intFUN() {
    int m = 0, n = 0;
    if (cuentas(m, n) != 0 || !store::EXISTE_B(kObjetivo) || !store::EXISTE_B(kRestricciones) ||
        !store::EXISTE_B(kVariables))
        return store::ERRIRR("intFUN");
    static_cast<void>(evalua_funciones(m, "FUNC  "));
}

// FUNC = FUNCiones: intFUN for the NLPQL iteration: F and G at VOPT (X is not read) into its arguments.
//   M [in] restrictions; F [out]; G [out] M values (the named G whole, as far as it fits)
void FUNC(int M, int /*ME*/, int /*MMAX*/, int /*N*/, double& F, std::span<double> G,
          std::span<const double> /*X*/) {
    if (!store::EXISTE_B(kObjetivo) || !store::EXISTE_B(kRestricciones) || !store::EXISTE_B(kVariables))
        return store::ERRIRR("FUNC  ");
    if (evalua_funciones(M, "FUNC  ") != 0) return;
    F = store::vista<const double>(kObjetivo)[0];
    const auto g = store::vista<const double>(kRestricciones);
    std::copy_n(g.begin(), std::min(g.size(), G.size()), G.begin());
}

// intDER = INTerfaz de DERivadas: the derivatives of the objective and of the active restrictions at VOPT
// into DF and DG (rows j with ACTI(j) set).
// Store:   reads ICON (m, n), ACTI, INDV; writes IDFO(INDV(i)) := 1 for every optimiser variable and
//          IDRES(j, INDV(i)) := 1 for the active restrictions (other entries kept); then MP_EDER. May move
//          arrays.
// Blocks:  IESTADO through ERRIRR "intDER" (ICON, F, G, VOPT, DF, DG or ACTI missing) or "GRAD  ".
void intDER() {
    int m = 0, n = 0;
    if (cuentas(m, n) != 0 || !store::EXISTE_B(kObjetivo) || !store::EXISTE_B(kRestricciones) ||
        !store::EXISTE_B(kVariables) || !store::EXISTE_B(kDerivadaObjetivo) ||
        !store::EXISTE_B(kDerivadasRestricciones) || !store::EXISTE_B(kActivas))
        return store::ERRIRR("intDER");
    const auto acti = store::vista<const std::int32_t>(kActivas);
    const std::vector<std::int32_t> activas(acti.begin(), acti.end());
    static_cast<void>(evalua_derivadas(m, n, activas));
}

// GRAD = GRADientes: intDER for the NLPQL iteration, with its own active switches; the named DF and DG
// are copied into its DF and DG (as far as they fit).
//   M, N [in] restrictions and variables; DF, DG [out]; ACTIVE [in] one switch per restriction
void GRAD(int M, int /*ME*/, int /*MMAX*/, int N, double /*F*/, std::span<const double> /*G*/,
          std::span<double> DF, std::span<double> DG, std::span<const double> /*X*/,
          std::span<const std::int32_t> ACTIVE) {
    if (!store::EXISTE_B(kDerivadaObjetivo) || !store::EXISTE_B(kDerivadasRestricciones))
        return store::ERRIRR("GRAD  ");
    if (evalua_derivadas(M, N, ACTIVE) != 0) return;
    const auto df = store::vista<const double>(kDerivadaObjetivo);
    const auto dg = store::vista<const double>(kDerivadasRestricciones);
    std::copy_n(df.begin(), std::min(df.size(), DF.size()), DF.begin());
    std::copy_n(dg.begin(), std::min(dg.size(), DG.size()), DG.begin());
}

// The FUNC and GRAD of the self-evaluating modes, for NLPQL and DIREQL.
FuncionesNLPQL funciones_evaluador() { return {FUNC, GRAD}; }

}  // namespace mp

// optimisation/mp/aproximado.cpp: the sequential approximate method ("DIAP" in the primal, "DUAP" in the
// dual). MP_OPTIM_APRO evaluates the design exactly with its derivatives, builds an explicit approximation
// around it, boxes the variables with move limits and lets a solver find the optimum of the approximate
// subproblem, which becomes the next design; stress-ratio steps and design scaling help a badly violated
// design. It ends on convergence of the variables or the objective with every restriction satisfied, by
// the oscillation control or at the subproblem limit. Called by the driver (MPCONTI_PM); calls M_FUNCS,
// MREVRE, OSCILA, MRESTI, the evaluation processor, RepMF, the evaluation interface, LIMVAR, DIAPRO,
// DUAPRO, the solver drivers and the services of ServiciosMP. Store: see MP_OPTIM_APRO. Blocks:
// ContadoresOptim (ITEROPT, subproblema), EstadoAuxiliar.IREEVAL, Ficheros, IESTADO.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

namespace msj = mensaje_aproximado;

// REMESU = REad MEthod SUbproblem settings: the settings of one subproblem.
//   a [out] METO, ALGO, n = ICON(3), m = ICON(1), the move-limit settings, ERFU, ERVA, nvd = ICPD(3)
// Store:   reads ICON, ICPD, METO, ALGO, LIMOV, TLIMS, TLIMS2, INCV, INCI, INCV2, INCI2, FACLV, EXPLV, MINI,
//          MINS, ERFU, ERVA; requires IMRO, VOPT, F, XO, FO, XLV, XUV, XUMI, XUMA, XAMI, XAMA, TXVD to exist.
// Returns: 0 done; 1 any of them missing (ERRIRR "REMESU").
int REMESU(AjustesAproximados& a) {
    AjustesLimites& l = a.limites;
    bool falta = !store::EXISTE_B(kControl) || !store::EXISTE_B(design::kContadoresDiseno) ||
                 !store::EXISTE_B(kOrdenImpresion) || !store::EXISTE_B(problema::kNombresVariables);
    for (const store::Nombre n :
         {kVariables, kObjetivo, control::kPuntoExpansion, control::kObjetivoExpansion, kLimiteInferior,
          kLimiteSuperior, kMovimientoInferior, kMovimientoSuperior, kAsintotaInferior, kAsintotaSuperior})
        falta = falta || !store::EXISTE_B(n);
    if (!falta) {
        const auto icon = store::vista<const std::int32_t>(kControl);
        const auto icpd = store::vista<const std::int32_t>(design::kContadoresDiseno);
        falta = icon.size() < 3 || icpd.size() < 3;
        if (!falta) a.m = icon[0], a.n = icon[2], a.nvd = icpd[2];
    }
    falta = falta || store::LECMDA(problema::kMetodo, a.METO.datos()) != 0 ||
            store::LECMDA(problema::kAlgoritmo, a.ALGO.datos()) != 0 ||
            store::LECMDA(problema::kLimitesMovimiento, l.LIMOV.datos()) != 0 ||
            store::LECMDA(problema::kTipoLimites, l.TLIMS.datos()) != 0 ||
            store::LECMDA(problema::kTipoLimites2, l.TLIMS2.datos()) != 0;
    for (const auto& [nombre, valor] :
         {std::pair{problema::kIncrementoValor, &l.INCV}, std::pair{problema::kIncrementoIntervalo, &l.INCI},
          std::pair{problema::kIncrementoValor2, &l.INCV2},
          std::pair{problema::kIncrementoIntervalo2, &l.INCI2}, std::pair{problema::kFactorLimites, &l.FACLV},
          std::pair{problema::kExponenteLimites, &l.EXPLV}, std::pair{problema::kMovimientoInferior, &l.MINI},
          std::pair{problema::kMovimientoSuperior, &l.MINS}, std::pair{problema::kPrecisionFuncion, &a.ERFU},
          std::pair{problema::kPrecisionVariables, &a.ERVA}})
        falta = falta || store::LECMDD(nombre, *valor) != 0;
    if (falta) {
        store::ERRIRR("REMESU");
        return 1;
    }
    return 0;
}

namespace {

constexpr std::string_view kRutina = "MP_OPTIM_APRO";
// Share of a variable's move window within which it counts as sitting on a move limit, and of its range
// within which a move limit counts as on a bound.
constexpr double kHolguraLimite = 1e-6;
// The accuracy at which a subproblem is solved before its design may be taken as the optimum: a solver
// stopped at a looser ACC returns its start as its answer, and a sequence of such answers stalls above
// the optimum.
constexpr double kAccOptimo = 1e-8;
// Halvings of a subproblem's step whose shape gives no mesh before the expansion point itself is taken.
constexpr int kCortesMalla = 20;

std::span<double> vd(store::Nombre nombre) { return store::vista<double>(nombre); }

// Two records on the errors file.
void errores(std::string_view linea1, const std::string& linea2) {
    escribe(store::ficheros.IUERR, fileio::texto_libre({linea1}));
    escribe(store::ficheros.IUERR, linea2);
}

// The state of one run of MP_OPTIM_APRO.
class Aproximado {
  public:
    void ejecuta();

  private:
    enum class Fin { sigue, termina, acaba };  // next subproblem, end of the run (step 20), way out
    bool inicio();
    Fin subproblema();
    bool ayudas();
    bool primal();
    bool dual();
    bool arranca_solver();
    bool evalua_objetivo(int n);
    Fin convergencia();
    void variaciones(const AjustesAproximados& a);
    [[nodiscard]] static bool parado() { return store::estado_general.IESTADO != 0; }
    bool falla() {
        progreso_.cierra();
        if (!parado()) store::ERRIRR(kRutina);
        return false;
    }
    bool lee(store::Nombre nombre, std::int32_t& v) { return store::LECMDE(nombre, v) == 0 || falla(); }
    bool lee(store::Nombre nombre, double& v) { return store::LECMDD(nombre, v) == 0 || falla(); }
    bool lee(store::Nombre nombre, store::Texto<4>& v) {
        return store::LECMDA(nombre, v.datos()) == 0 || falla();
    }

    void anota_factible(std::vector<double>& mejor, double& f_mejor) const;
    void sin_respuesta(std::string_view solver, const std::vector<double>& mejor);
    void cuenta_inversiones(std::span<const double> x0);
    [[nodiscard]] int en_limite_movimiento() const;
    bool sin_solucion();

    Progreso progreso_;
    // The expansion points of the two subproblems before this one, and how many times each variable has
    // turned back: its move limits shrink once for every turn, not once for every subproblem.
    std::vector<double> anterior1_, anterior2_;
    std::vector<int> reducciones_;
    std::int32_t MAXS = 0;
    std::int32_t resultado_ = kInicioNuevo;
    AjustesAproximados a_;
    // The smallest restriction value of the expansion point, and whether the last subproblem found no
    // solution within its move limits from it while it was violated (the next one starts scaled).
    double gmin_ = 0.0;
    bool sin_solucion_ = false;
    bool escalado_tras_fallo_ = false;  // this subproblem starts from a design so scaled
    bool objetivo_quieto_ = false;      // the objective met its tolerance in the subproblem before
    // Whether the subproblems are solved at kAccOptimo (from the first design that met the stopping test
    // on a looser solution), and whether the last one was: only such a subproblem's design can be the
    // optimum.
    bool a_precision_optima_ = false;
    bool subproblema_preciso_ = false;
    // the last subproblem's step was halved because its design gave no mesh: a step cut short, no optimum
    bool paso_cortado_ = false;
};

// A subproblem whose solver fails from a violated expansion point is, as a rule, inconsistent: no point
// within its move limits meets the approximate restrictions (a start several times over its allowable
// stresses cannot become valid by moves of 10 % of each variable), and restarting the solver from the
// point reached fails the same way. The design is then scaled, as the scaling aid does, and the subproblem
// repeated from the scaled design, within the subproblem limit; true when that is done, false when the
// failure stands (a valid expansion point, a design the scaling could not make valid, or the limit
// reached).
bool Aproximado::sin_solucion() {
    if (!(gmin_ < 0.0) || escalado_tras_fallo_ || store::contadores_optim.subproblema >= MAXS) return false;
    for (const int unidad : {store::ficheros.IUERR, store::ficheros.IUEVD}) {
        escribe(unidad, fileio::texto_libre({msj::kAvisoAproximado}));
        escribe(unidad, fileio::texto_libre({msj::kSinSolucion}));
        escribe(unidad, fileio::texto_libre({msj::kSeEscala}));
    }
    sin_solucion_ = true;
    return true;
}

bool Aproximado::inicio() {
    if (!store::EXISTE_B(kControl)) return falla();
    store::vista<std::int32_t>(kControl)[4] = kInicioNuevo;
    if (!lee(problema::kMaxSubproblemas, MAXS)) return false;
    store::contadores_optim.subproblema = 0;
    store::contadores_optim.fin = 0;
    objetivo_quieto_ = false;
    a_precision_optima_ = false;
    anterior1_.clear();
    anterior2_.clear();
    reducciones_.clear();
    int codigo = 0;
    if (control::OSCILA(1, 4, codigo) != 0) return false;
    progreso_.abre(MAXS);
    return true;
}

void Aproximado::ejecuta() {
    if (!inicio()) return;
    for (;;) {
        const Fin f = subproblema();
        if (f == Fin::acaba) return;
        if (f == Fin::termina) break;
    }
    progreso_.cierra();
    if (resultado_ == 0 && control::etiquetas_graficos("RFAP", "IVFS", kRutina) == 0) control::RepMF();
    if (store::EXISTE_B(kControl)) store::vista<std::int32_t>(kControl)[4] = resultado_;
}

// Steps 2 to 7: the exact evaluation of the design and the aids before a subproblem.
bool Aproximado::ayudas() {
    auto& aux = store::estado_auxiliar;
    const std::int32_t k = store::contadores_optim.subproblema;
    control::M_FUNCS(1);
    aux.IREEVAL = 0;
    if (parado()) return false;
    const double f = fobj();
    progreso_.pon(k, f);
    iteracion_en_barra(k, f);
    tiempo_en_barra();
    std::int32_t violado = 0, contado = 0;
    double gmin = 0.0, maxvsr = 0.0;
    if (control::MREVRE(violado, contado, gmin) != 0 || !lee(problema::kViolacionSR, maxvsr)) return false;
    gmin_ = gmin;
    bool relacion = false;
    if (gmin < maxvsr) {
        std::int32_t nitsr1 = 0;
        if (!lee(problema::kCiclosSRIteracion, nitsr1)) return false;
        if (k > 0 && nitsr1 > 0) {
            servicios_mp.StressRatio(aux.IREEVAL, 1, nitsr1, 1);
            if (parado()) return false;
            aux.IREEVAL = 0;
            relacion = true;
        }
    }
    store::Texto<4> escalv;
    if (!lee(problema::kEscaladoVariables, escalv)) return false;
    // after a subproblem without solution the design is scaled whenever it is violated
    const bool rescate = std::exchange(sin_solucion_, false);
    escalado_tras_fallo_ = rescate;
    if (escalv == "SI" || rescate) {
        if (relacion && control::MREVRE(violado, contado, gmin) != 0) return false;
        double maxvp = 0.0;
        if (!lee(problema::kViolacionEscalado, maxvp)) return false;
        if (gmin < (rescate ? std::max(maxvp, 0.0) : maxvp)) {
            servicios_mp.M_ESCD(0, store::estado_general.IESTADO);
            if (parado() || control::MREVRE(violado, contado, gmin) != 0) return false;
            gmin_ = gmin;
            aux.IREEVAL = 0;
        }
    }
    if (control::etiquetas_graficos("SUBP", relacion ? " VF " : "IVF ", kRutina) != 0) return false;
    control::RepMF();
    if (parado()) return false;
    if (aux.IREEVAL == 1) {
        intFUN();
        aux.IREEVAL = 0;
        if (parado()) return false;
    }
    intDER();
    if (parado() || control::etiquetas_graficos("", "   S", kRutina) != 0) return false;
    if (control::servicios_redibujo.DIBFUNSG) control::servicios_redibujo.DIBFUNSG();
    return !parado();
}

// One subproblem (steps 2 to 19).
Aproximado::Fin Aproximado::subproblema() {
    if (!ayudas()) return Fin::acaba;
    std::int32_t& k = store::contadores_optim.subproblema;
    ++k;
    const int evd = store::ficheros.IUEVD, sal = store::ficheros.IUSAL;
    const std::string raya17 = " " + std::string(17, '-');
    for (const std::string& r : {std::string(), std::string(), raya17,
                                 std::string(msj::kSubproblema) + fileio::edita_i(k, 4), raya17})
        escribe(evd, r);
    store::contadores_optim.ITEROPT = 0;
    nuevo_subproblema_aproximado();
    control::ORDPRO("MPEFDA", "IMPR", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    if (parado() || REMESU(a_) != 0) return Fin::acaba;
    const std::string raya35 = " " + std::string(35, '-');
    for (const std::string& r :
         {std::string(), std::string(), raya35, std::string(msj::kMinimizacion), raya35})
        escribe(sal, r);
    const int n = a_.n;
    const auto XO = vd(control::kPuntoExpansion), VOPT = vd(kVariables);
    vd(control::kObjetivoExpansion)[0] = vd(kObjetivo)[0];
    std::copy_n(VOPT.begin(), n, XO.begin());
    const auto n_ = static_cast<std::size_t>(n);
    cuenta_inversiones(XO.first(n_));
    store::Texto<4> apro;
    const bool propias = store::LECMDA(problema::kAproximacion, apro.datos()) == 0 && apro == "MMA";
    if (LIMVAR(a_.limites, k, XO.first(n_), vd(kLimiteInferior).first(n_), vd(kLimiteSuperior).first(n_),
               vd(kMovimientoInferior), vd(kMovimientoSuperior), vd(kAsintotaInferior), vd(kAsintotaSuperior),
               store::vista<const store::Texto<8>>(problema::kNombresVariables), sal, store::ficheros.IUERR,
               propias ? std::span<const int>(reducciones_) : std::span<const int>()) != 0)
        return Fin::acaba;
    double acc = 0.0;
    if (!lee(kTolerancia, acc)) return Fin::acaba;
    const bool afina = a_precision_optima_ && acc > kAccOptimo;
    if (afina && store::ESCMDD(kTolerancia, kAccOptimo) != 0) {
        falla();
        return Fin::acaba;
    }
    subproblema_preciso_ = acc <= kAccOptimo || afina;
    bool hecho = false;
    if (a_.METO == "DIAP") {
        hecho = primal();
    } else if (a_.METO == "DUAP") {
        hecho = dual();
    } else {
        errores(msj::kErrorEspaciado, fileio::texto_libre({msj::kMetodoNoValido, a_.METO.vista()}));
        store::ERRIRR("SUBPRO");
    }
    // the setting stays the user's for every other use (the restrictions' tolerance among them)
    if (afina && store::ESCMDD(kTolerancia, acc) != 0) {
        falla();
        return Fin::acaba;
    }
    if (!hecho || parado()) return Fin::acaba;
    if (sin_solucion_) {
        // back to the expansion point, which the next subproblem scales
        std::copy_n(vd(control::kPuntoExpansion).begin(), n, vd(kVariables).begin());
        return Fin::sigue;
    }
    if (!evalua_objetivo(n)) return Fin::acaba;
    if (parado() || REMESU(a_) != 0) return Fin::acaba;
    return convergencia();
}

// The objective of the subproblem's design. A design whose shape gives no mesh (the step of the
// approximation folds it) is a step too long: it is halved towards the expansion point, which meshed,
// and evaluated again, at most kCortesMalla times, then the expansion point itself is taken (a step so
// near the fold is none). A step so cut cannot end the run as converged. false when the evaluation could
// not be asked for.
bool Aproximado::evalua_objetivo(int n) {
    paso_cortado_ = false;
    for (int corte = 0;; ++corte) {
        control::ORDPRO("MPEFDA", "FOBJ", "PO");
        control::ORDPRO("MPEFDA", "BORR", "PO");
        if (store::ESCMDE(control::kMarcaObjetivo, 1) != 0) return falla();
        control::MDEFDA();
        if (!parado() || corte > kCortesMalla || !retira_sin_malla()) return true;
        paso_cortado_ = true;
        const double parte = corte < kCortesMalla ? 0.5 : 0.0;
        const auto XO = vd(control::kPuntoExpansion), VOPT = vd(kVariables);
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            VOPT[i] = XO[i] + parte * (VOPT[i] - XO[i]);
    }
}

// The turns of the variables at this subproblem's expansion point x0: a variable whose last move reverses
// the one before counts one more reduction of its move limits. Shrinking every variable's limits at every
// subproblem bounded how far the sequence could go (a factor of 0.85 a subproblem from a fraction of 0.5
// lets an area fall at most to about 2 % of its start value, whatever the optimum); a variable that keeps
// its direction keeps its limits, one that oscillates has them shrunk to settle. This holds for the moving
// asymptotes, in the primal and in the dual alike (both solve the same subproblem, whose asymptotes also
// shrink at every turn); the other approximations keep the reduction at every subproblem.
void Aproximado::cuenta_inversiones(std::span<const double> x0) {
    const std::size_t n = x0.size();
    if (reducciones_.size() != n) {
        reducciones_.assign(n, 0);
        anterior1_.clear();
        anterior2_.clear();
    }
    if (anterior2_.size() == n)
        for (std::size_t i = 0; i < n; ++i)
            if ((x0[i] - anterior1_[i]) * (anterior1_[i] - anterior2_[i]) < 0.0) ++reducciones_[i];
    if (anterior1_.size() == n) anterior2_ = anterior1_;
    anterior1_.assign(x0.begin(), x0.end());
}

// Steps 16 to 19: the variable changes, the convergence test and the reaction. The test measures
// optimality: the design has stopped (every variable within ERVA of the expansion point, or the
// objective within ERFU over two successive subproblems) with no variable held by a move limit inside
// its bounds (a step the move limits cut short is no optimum, nor is one halved because its shape gave
// no mesh), and then every restriction satisfied. A
// run that stops at its subproblem limit or by the oscillation control keeps its last design and says
// that it has not converged.
Aproximado::Fin Aproximado::convergencia() {
    store::Texto<4> impvv;
    if (store::LECMDA(problema::kImprimeVariaciones, impvv.datos()) != 0) {
        progreso_.cierra();
        store::ERRIRR("CONVER");
        return Fin::acaba;
    }
    if (impvv == "SI") variaciones(a_);
    const auto x = store::vista<const double>(kVariables),
               x0 = store::vista<const double>(control::kPuntoExpansion);
    const auto cerca = [](double a, double b, double tolerancia) {
        return 2.0 * std::fabs(a - b) <= tolerancia * std::max(std::fabs(a) + std::fabs(b), 1.0e-30);
    };
    bool variables = true;
    for (int i = 0; i < a_.n; ++i)
        variables =
            variables && cerca(x[static_cast<std::size_t>(i)], x0[static_cast<std::size_t>(i)], a_.ERVA);
    const bool objetivo = cerca(store::vista<const double>(kObjetivo)[0],
                                store::vista<const double>(control::kObjetivoExpansion)[0], a_.ERFU);
    const bool dos_seguidos = objetivo && objetivo_quieto_;
    objetivo_quieto_ = objetivo;
    const int detenida = en_limite_movimiento();
    const bool quieto = (variables || dos_seguidos) && detenida == 0 && !paso_cortado_;
    // A design that stopped on a subproblem solved loosely (or not solved) is checked by subproblems
    // solved at kAccOptimo: the approximation has the design's values and gradients, so a subproblem
    // solved that closely leaves a design only where the first-order optimality conditions hold.
    const bool converge = quieto && subproblema_preciso_;
    if (quieto && !converge) {
        a_precision_optima_ = true;
        objetivo_quieto_ = false;
        escribe_evd_rst(fileio::texto_libre({msj::kSinPrecision}));
    }
    const std::int32_t k = store::contadores_optim.subproblema;
    if ((variables || dos_seguidos) && detenida > 0)
        escribe_evd_rst(fileio::texto_libre({msj::kEnLimiteMovimiento, detenida}));
    if (converge) {
        escribe_evd_rst(
            fileio::texto_libre({msj::kSatisfecho, variables ? msj::kEnVariables : msj::kEnObjetivo}));
        if (control::evalua_todas(true) != 0 || parado()) return Fin::acaba;
        std::int32_t violado = 0, contado = 0;
        double gmin = 0.0;
        if (control::MREVRE(violado, contado, gmin) != 0) return Fin::acaba;
        if (violado == 0) {
            resultado_ = 0;
            store::contadores_optim.fin = store::kFinConvergido;
            return Fin::termina;
        }
    }
    if (k < MAXS) {
        // A converged design that violates a restriction outside the considered set: another subproblem
        // selects it.
        if (converge) return Fin::sigue;
        int codigo = 0;
        if (control::OSCILA(0, 0, codigo) != 0) return Fin::acaba;
        if (codigo == control::kFinValido || codigo == control::kFinNoValido ||
            codigo > control::kRespuestaFin) {
            escribe_evd_rst(fileio::texto_libre({msj::kOscilacion}));
            resultado_ = kInicioNuevo;
            store::contadores_optim.fin = store::kFinOscilacion;
            return Fin::termina;
        }
        return Fin::sigue;
    }
    errores(msj::kError, fileio::texto_libre({msj::kMaximoSubproblemas}));
    escribe_evd_rst(fileio::texto_libre({msj::kNoConvergido}));
    resultado_ = 1;
    store::contadores_optim.fin = store::kFinSubproblemas;
    return Fin::termina;
}

// The first variable (1..n) whose new value sits on a move limit that lies inside its bounds, its move
// window still wider than ERVA, 0 when none does: the subproblem's step was cut short there.
int Aproximado::en_limite_movimiento() const {
    const auto x = store::vista<const double>(kVariables), lo = store::vista<const double>(kLimiteInferior),
               up = store::vista<const double>(kLimiteSuperior),
               mlo = store::vista<const double>(kMovimientoInferior),
               mup = store::vista<const double>(kMovimientoSuperior);
    for (int v = 0; v < a_.n; ++v) {
        const auto i = static_cast<std::size_t>(v);
        // on a limit within a share of the move window (however narrow it has become), the limit itself
        // a share of the range inside the bounds
        // a window already narrower than the variables' tolerance cuts no step the test could see
        if (mup[i] - mlo[i] <= a_.ERVA * std::fabs(x[i])) continue;
        const double ventana = kHolguraLimite * (mup[i] - mlo[i]), rango = kHolguraLimite * (up[i] - lo[i]);
        if ((x[i] - mlo[i] <= ventana && mlo[i] - lo[i] > rango) ||
            (mup[i] - x[i] <= ventana && up[i] - mup[i] > rango))
            return v + 1;
    }
    return 0;
}

// The variable changes of the subproblem (IMPVV "SI").
void Aproximado::variaciones(const AjustesAproximados& a) {
    const int sal = store::ficheros.IUSAL;
    const auto x = store::vista<const double>(kVariables),
               x0 = store::vista<const double>(control::kPuntoExpansion),
               lo = store::vista<const double>(kLimiteInferior),
               up = store::vista<const double>(kLimiteSuperior);
    escribe(sal, "");
    escribe(sal, "");
    escribe(sal, std::string(msj::kVariaciones) + fileio::edita_i(store::contadores_optim.subproblema, 4));
    escribe(sal, " " + std::string(45, '-'));
    for (int v = 0; v < a.n; ++v) {
        const auto i = static_cast<std::size_t>(v);
        const double d = x[i] - x0[i], rango = up[i] - lo[i];
        const double por_valor = 100.0 * d / (std::fabs(x0[i]) <= 1.0e-12 ? 1.0e-12 : x0[i]);
        const double por_rango = std::fabs(rango) <= 1.0e-12 ? 0.0 : 100.0 * d / rango;
        escribe(sal, " " + fileio::edita_i(v + 1, 4) + fileio::edita_e(x[i], 14, 6) +
                         fileio::edita_e(x0[i], 14, 6) + fileio::edita_e(d, 14, 6) +
                         fileio::edita_f(por_valor, 11, 3) + fileio::edita_f(por_rango, 11, 3));
    }
}

// Step 13: a solver start: ICON(5) and INF -5, ITEROPT 0.
bool Aproximado::arranca_solver() {
    store::vista<std::int32_t>(kControl)[4] = kInicioNuevo;
    int posicion = 0;
    if (store::CREA_C(kEstadoVF13, "E", 1, 1, 1, posicion) != 0 ||
        store::ESCMDE(kEstadoVF13, kVF13Inicio) != 0)
        return falla();
    store::contadores_optim.ITEROPT = 0;
    return true;
}

// Steps 12 to 14: the primal subproblem by NLPQL or VF13 on the explicit approximation.
bool Aproximado::primal() {
    const bool vf13 = a_.ALGO == "VF13";
    const std::string_view solver = vf13 ? "VF13" : "NLPQL";
    if (!vf13 && !(a_.ALGO == "NLPQ")) {
        errores(msj::kErrorEspaciado, fileio::texto_libre({msj::kAlgoritmoPrimal, a_.ALGO.vista()}));
        store::ERRIRR("SUBPRO");
        return false;
    }
    if ((vf13 ? ASDIVF("CREAR") : ASDIQL("CREAR", "APROXI  ")) != 0) return false;
    std::int32_t maxi = 0;
    bool hecho = lee(problema::kMaxIteraciones, maxi);
    // the best point that meets every approximate restriction among those the solver tried (empty: none)
    std::vector<double> mejor;
    double f_mejor = 0.0;
    for (int intento = 1; hecho; ++intento) {
        if (!arranca_solver()) {
            hecho = false;
            break;
        }
        int r = 0;
        bool sigue = true, reinicia = false;
        while (sigue) {
            if (DIAPRO(r) != 0 || parado()) {
                hecho = false;
                break;
            }
            if (r != 2) anota_factible(mejor, f_mejor);
            if (vf13) {
                servicios_mp.DIREVF();
                if (parado()) {
                    hecho = false;
                    break;
                }
                const std::int32_t inf = store::vista<const std::int32_t>(kEstadoVF13)[0];
                if (inf == kVF13Evalua) {
                    r = 0;
                } else if (inf == kVF13Convergido) {
                    sigue = false;
                } else if (inf == kVF13Llamadas) {
                    errores(msj::kErrorCorto,
                            fileio::texto_libre({msj::kMaximoIteraciones, msj::kParaSubproblema, maxi}));
                    if (!sin_solucion()) sin_respuesta(solver, mejor);
                    sigue = false;
                } else {
                    errores(msj::kError, fileio::texto_libre({msj::kErrorAst, inf, msj::kEnAlgoritmo}));
                    escribe(store::ficheros.IUERR, fileio::texto_libre({msj::kOptimizacionVF13}));
                    if (!sin_solucion()) sin_respuesta(solver, mejor);
                    sigue = false;
                }
                continue;
            }
            servicios_mp.DIREQL();
            if (parado()) {
                hecho = false;
                break;
            }
            const std::int32_t s = store::vista<const std::int32_t>(kControl)[4];
            if (s == kEvaluaFunciones) {
                r = 1;
            } else if (s == kEvaluaGradientes) {
                r = 2;
            } else if (s == kIteracionHecha) {
                r = 0;
            } else if (s == kOptimo) {
                sigue = false;
            } else if ((s >= 1 && s <= 7) || (s >= 11 && s <= 17)) {
                errores(msj::kErrorEspaciado, fileio::texto_libre({msj::kErrorNLPQL, s, msj::kEnNLPQL}));
                if (intento < 10) {
                    const int evd = store::ficheros.IUEVD;
                    for (int l = 0; l < 4; ++l) escribe(evd, "");
                    escribe(evd, std::string(5, ' ') + std::string(49, '-'));
                    escribe(evd, std::string(5, ' ') + std::string(msj::kContinuacion));
                    escribe(evd, std::string(5, ' ') + std::string(49, '-'));
                    reinicia = true;
                } else if (!sin_solucion()) {
                    sin_respuesta(solver, mejor);
                }
                sigue = false;
            } else {
                errores(msj::kError, fileio::texto_libre({msj::kErrorAst, s, msj::kEnAlgoritmo}));
                escribe(store::ficheros.IUERR, fileio::texto_libre({msj::kOptimizacionNLPQL}));
                if (!sin_solucion()) sin_respuesta(solver, mejor);
                sigue = false;
            }
        }
        if (!reinicia) break;
    }
    static_cast<void>(vf13 ? ASDIVF("BORRAR") : ASDIQL("BORRAR", "APROXI  "));
    return hecho;
}

// The approximation's values at the trial point VOPT just computed: a point that meets every approximate
// restriction with a lower approximate objective than the best so far becomes the best.
void Aproximado::anota_factible(std::vector<double>& mejor, double& f_mejor) const {
    const auto ga = store::vista<const double>(kRestriccionesAprox).first(static_cast<std::size_t>(a_.m));
    const double fa = store::vista<const double>(kObjetivoAprox)[0];
    if (std::ranges::any_of(ga, [](double g) { return !(g >= 0.0); }) || (!mejor.empty() && !(fa < f_mejor)))
        return;
    const auto x = store::vista<const double>(kVariables).first(static_cast<std::size_t>(a_.n));
    mejor.assign(x.begin(), x.end());
    f_mejor = fa;
}

// The solver (NLPQL or VF13, by the name given) gave up on the subproblem from a valid expansion point: a
// failure of one subproblem is no end of the run. Its answer is the best point it found that meets the
// approximate restrictions, or the expansion point when it found none; said on the evolution file and the
// listing. Such a design is never taken as the optimum: the sequence goes on from it, or ends not converged
// at its subproblem limit.
void Aproximado::sin_respuesta(std::string_view solver, const std::vector<double>& mejor) {
    const auto VOPT = vd(kVariables);
    if (mejor.empty()) {
        std::copy_n(vd(control::kPuntoExpansion).begin(), a_.n, VOPT.begin());
    } else {
        std::ranges::copy(mejor, VOPT.begin());
    }
    escribe_evd_rst(fileio::texto_libre({msj::kSubproblemaFallido, solver, std::string_view(":"),
                                         mejor.empty() ? msj::kTomaExpansion : msj::kTomaMejorValido}));
    subproblema_preciso_ = false;
}

// Step 15: the dual subproblem by VF13.
bool Aproximado::dual() {
    if (!(a_.ALGO == "VF13")) {
        errores(msj::kError, fileio::texto_libre({msj::kAlgoritmoDual, a_.ALGO.vista()}));
        store::ERRIRR("SUBPRO");
        return false;
    }
    std::int32_t maxi = 0;
    if (!lee(problema::kMaxIteraciones, maxi) || ASDUVF("CREAR") != 0) return false;
    bool hecho = arranca_solver() && INDUVF() == 0;
    while (hecho) {
        if (DUAPRO(0) != 0) {
            hecho = false;
            break;
        }
        servicios_mp.DUALVF();
        if (parado()) {
            hecho = false;
            break;
        }
        const std::int32_t inf = store::vista<const std::int32_t>(kEstadoVF13)[0];
        if (inf == kVF13Evalua) continue;
        if (inf == kVF13Convergido) break;
        // Every multiplier vector VF13 tried is a dual point, and VOPT = x(MUL) of the last one lies
        // within the move limits: when VF13 stops short of the dual's maximum that point is the
        // subproblem's answer, not the end of the run; the sequence's convergence test and oscillation
        // control judge the design it gives. A point VF13 failed on (at the dual's kinks) is never taken
        // as the optimum: the run goes on, or ends not converged at its subproblem limit.
        if (inf == kVF13Llamadas) {
            escribe(store::ficheros.IUEVD,
                    fileio::texto_libre({msj::kMaximoIteraciones, msj::kParaSubproblema, maxi}));
        } else {
            errores(msj::kErrorCorto, fileio::texto_libre({msj::kErrorDual, inf, msj::kEnAlgoritmoDual,
                                                           msj::kOptimizacionDual}));
            subproblema_preciso_ = false;
        }
        break;
    }
    static_cast<void>(ASDUVF("BORRAR"));
    return hecho;
}

}  // namespace

// MP_OPTIM_APRO = Modulo de Programacion matematica: OPTIMizacion APROximada: the methods "DIAP" and "DUAP".
// Store:   reads MAXS, MAXVSR, NITSR1, ESCALV, MAXVP, MAXI, IMPVV and the settings of REMESU; writes ICON(5)
//          (-5 at the start, the result at the end), XO := VOPT and FO := F at each subproblem, XUMI, XUMA,
//          XAMI, XAMA (LIMVAR, DIAPRO), IFOB, INF, CABG, REFU; VOPT through the solvers, F, G, DF, DG through
//          the evaluations. Creates and deletes the solver workspaces of each subproblem. May move arrays.
// Blocks:  ContadoresOptim.subproblema (NUMSUBP: 0 at the start, 1 for the first subproblem), ITEROPT (0 at
//          every solver start); EstadoAuxiliar.IREEVAL; status-bar panels 1 and 3; the CPU phase "MPAPRO  "
//          opened and closed on every way out; IESTADO: the run ends at the next test when it is not 0.
// Notes:   result in ICON(5): 0 converged with every restriction satisfied; 1 the subproblem limit was
//          reached, the last design not converged (said on the errors, evolution and listing files, no
//          question); -5 stopped by the oscillation control. ContadoresOptim.fin says which. Convergence:
//          2|x - x0| <= ERVA max(|x| + |x0|, 1e-30) for every variable, or the same for the objective with
//          ERFU in two successive subproblems, and no variable on a move limit inside its bounds. NLPQL
//          failures restart from the design reached up to ten starts per subproblem; then, as at once on a
//          VF13 failure (its call limit included), the subproblem's best point valid for the approximation,
//          or the expansion point, is its answer (said on the evolution file and the listing, no question)
//          and the run goes on. A solver failure from a violated expansion point does not ask: the design is
//          scaled and the subproblem repeated (within MAXS). A dual subproblem VF13 leaves unsolved gives the
//          primal point of its last multipliers. The limit MAXS also holds when converged designs keep
//          violating restrictions outside the considered set.
void MP_OPTIM_APRO() {
    const FaseCPU fase("MPAPRO  ");
    Aproximado a;
    a.ejecuta();
}

}  // namespace mp

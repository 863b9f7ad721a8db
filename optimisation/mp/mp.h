// optimisation/mp/mp.h: the mathematical-programming optimisers (the header other folders include):
// the optimisation driver of the menu's orders (MP_OPTIM), the direct method on exact functions
// (MP_OPTIM_DIRE), the sequential approximate method (MP_OPTIM_APRO: move limits LIMVAR, explicit
// approximations DIAPRO, the dual subproblem DUAPRO), the response-surface search (MOPT_SR), the solvers'
// evaluation interface (intFUN, intDER, FUNC, GRAD) and the design derivatives by differences (MP_EDER);
// and two sequential quadratic programming solvers with their store drivers: NLPQL (a quasi-Newton
// (BFGS) matrix in factored form, quadratic subproblems solved by least squares, an augmented Lagrangian
// merit function with an Armijo line search) and VF13 (Powell's variable-metric
// method: a dual active-set quadratic subproblem, an exact-penalty merit function, a damped BFGS update
// and the watchdog technique; the variable bounds become restrictions).
//
// Conventions
// - The problem: minimise f(x) subject to g_j(x) = 0 (j = 1..ME), g_j(x) >= 0 (j = ME+1..M) and
//   XOMI <= x <= XOMA. A restriction is satisfied when its value is not negative. N variables,
//   MMAX = max(M, 1), NMAX = N + 1 (the spare variable is the inconsistency variable delta).
// - Matrices are stored by columns, first index fastest, as the store keeps them:
//     DG   MMAX x NMAX, restriction index first: DG(j, i) = dg_j/dx_i at [(j-1) + (i-1) MMAX]
//     DCL  NMAX x NMAX: two forms of the quasi-Newton matrix B in one array, without overlap:
//            R   (diagonal and upper triangle)   B = R' R, R = D^(1/2) L'
//            L   (strict lower triangle, unit diagonal implied), with D in CD: B = L D L'
//   DGA of the approximate subproblem is stored variable index first: DGA(i, j) at [(i-1) + (j-1) N].
// - Multipliers U: restrictions 1..M, then the N lower bounds, then the N upper bounds (room for
//   M + 2N + 2 while the subproblem with delta is solved).
// - Logical arrays (ACTI, INDE, VLOG) are 32-bit integers, 1 true and 0 false.
// - Statuses of a run (ESTNLP, the driver's ICON(5)): -1 evaluate F, G; -2 evaluate DF, DG (rows with
//   ACTI set); 9 one iteration done; 0 optimal; 1 iteration limit; 2 no descent direction; 3 vanishing
//   diagonal of the factors; 4 line-search limit; 5 values that are not finite; 7 zero step while
//   infeasible; 13 incompatible bounds of the approximate subproblem; 10 + k subproblem failure k.
// - Reports go to the listing (IUSAL), evolution (IUEVD) and errors (IUERR) units of Ficheros; a unit
//   of 0 or less receives nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "store/store.h"

namespace mp {

// --- Store names (under the current prefix, normally "Pontrek ") ---
// The problem arrays and settings the drivers read, named where they are made (the design problem's
// set-up, the optimisation control), or by the tests:
inline constexpr const store::Nombre& kControl = design::kControlOptimizador;      // E 6: m, me, n, -,
                                                                                   // status word, iterations
inline constexpr const store::Nombre& kVariables = design::kVariablesOptimizador;  // D n: optimiser variables
inline constexpr const store::Nombre& kObjetivo = control::kObjetivoOptimizador;   // D 1: objective
inline constexpr const store::Nombre& kRestricciones = problema::kRestriccionesProblema;          // D mm
inline constexpr const store::Nombre& kDerivadaObjetivo = control::kDerivadaObjetivoOptimizador;  // D n+1
inline constexpr const store::Nombre& kDerivadasRestricciones =
    control::kDerivadasRestriccionesOptimizador;                              // D mm x (n+1)
inline constexpr const store::Nombre& kActivas = problema::kActivasProblema;  // L mm+5: gradients wanted
inline constexpr const store::Nombre& kLimiteInferior = problema::kLimiteInferiorOpt;  // D n: variable bounds
inline constexpr const store::Nombre& kLimiteSuperior = problema::kLimiteSuperiorOpt;  // D n
inline constexpr const store::Nombre& kObjetivoAprox =
    control::kObjetivoAprox;  // D 1: approximate subproblem
inline constexpr const store::Nombre& kRestriccionesAprox = control::kRestriccionesAprox;        // D m
inline constexpr const store::Nombre& kDerivadaObjetivoAprox = control::kDerivadaObjetivoAprox;  // D n
inline constexpr const store::Nombre& kDerivadasRestriccionesAprox =
    control::kDerivadasRestriccionesAprox;  // D n x m, variable index first
inline constexpr const store::Nombre& kMovimientoInferior = control::kMovimientoInferiorAprox;  // D n: first
inline constexpr const store::Nombre& kMovimientoSuperior = control::kMovimientoSuperiorAprox;  // bound pair
inline constexpr const store::Nombre& kAsintotaInferior = control::kAsintotaInferiorAprox;      // D n: second
inline constexpr const store::Nombre& kAsintotaSuperior = control::kAsintotaSuperiorAprox;      // bound pair
// Settings read by the drivers (named scalars):
inline constexpr const store::Nombre& kReduccion = problema::kReduccionIteraciones;  // E: located only
inline constexpr const store::Nombre& kCotaEscala = problema::kReferenciaEscalado;   // D: scaling bound
inline constexpr const store::Nombre& kTolerancia = problema::kTolerancia;           // D: final accuracy
inline constexpr const store::Nombre& kEscalaObjetivo =
    problema::kEscalaObjetivoSolver;                                                  // D: objective scale
inline constexpr const store::Nombre& kMaxEvaluaciones = problema::kMaxEvaluaciones;  // E: in one line search
inline constexpr const store::Nombre& kMaxIteraciones = problema::kMaxIteraciones;  // E: iterations (DIREQL)
inline constexpr const store::Nombre& kModo = problema::kModoAlgoritmo;  // E: solver mode (10 or more: -10)
inline constexpr const store::Nombre& kOrdenImpresion = control::kOrdenImpresion;  // E: print order
inline constexpr const store::Nombre& kOrdenImpresionDiseno = control::kOrdenImpresionDiseno;  // E, shared
inline constexpr const store::Nombre& kPalabrasImpresion = problema::kResultadosOptimizacion;  // A4 15
// The workspace, created by ASDIQL (types and sizes in nlpql/controladores.cpp):
inline constexpr store::Nombre kTrabajo{"WA"}, kTrabajoEntero{"KWA"}, kMultiplicadores{"U"}, kFactores{"DCL"},
    kDiagonal{"CD"}, kMerito{"PHI"}, kDerivadaDireccion{"DFDE"}, kProductoB{"DBD"}, kPasoInicial{"ALFM"},
    kPaso{"ALF0"}, kPendiente{"PROD"}, kEstimaciones{"VMU"}, kDireccion{"DEL"}, kGradienteLagrangiano{"DLA"},
    kTerminoLineal{"CLF"}, kVectorB{"BDEL"}, kVectorR{"ETA"}, kPuntoAnterior{"XOLD"},
    kGradienteAnterior{"DLAO"}, kHolguraInferior{"V"}, kHolguraSuperior{"WOP"},
    kEstimacionesAnteriores{"VMUO"}, kGradienteMerito{"DPHI"}, kPenalizaciones{"PEN"}, kTrabajoQL{"WAQL"},
    kInterruptores{"VLOG"}, kEvaluacionesF{"NFUN"}, kEvaluacionesG{"NGRA"}, kSubproblemas{"NQL"},
    kPasosBusqueda{"ILIN"}, kEstadoBusqueda{"IFLI"}, kCasiOptimas{"NOPT"}, kActivasMerito{"INDE"};
// The restrictions' scale factors: a setting the design problem may give (when SCBO is negative the
// solver scales by them) and that the solver renews when SCBO is positive. ASDIQL gives it one factor per
// restriction, keeping those it has and adding 1.0 (no scaling); the workspace's deletion leaves it.
inline constexpr const store::Nombre& kEscalasRestricciones = problema::kEscalasRestricciones;
// The approximate variant only:
inline constexpr store::Nombre kObjetivoQL{"FQL"}, kRestriccionesQL{"GQL"}, kDerivadaObjetivoQL{"DFQL"},
    kDerivadasRestriccionesQL{"DGQL"}, kLimiteInferiorQL{"XOMI"}, kLimiteSuperiorQL{"XOMA"};

// VF13 drivers: the reverse-communication word, the dual problem, and the arrays they own (created by
// ASDIVF, primal, or ASDUVF, dual; W and IW are shared, so creating one set deletes the other's).
inline constexpr store::Nombre kEstadoVF13{"INF"};  // E 1: INF of VF13AD (the caller starts -5)
inline constexpr const store::Nombre& kMultiplicadoresDuales =
    control::kMultiplicadoresDuales;  // D m: variables of the dual problem
inline constexpr const store::Nombre& kValorDual =
    control::kFuncionDual;  // D 1: dual function at MUL (DUAPRO)
inline constexpr const store::Nombre& kGradienteDual = control::kGradienteDual;  // D m: its gradient
inline constexpr store::Nombre kObjetivoVF{"FVF"};           // D 1: objective given to the solver
inline constexpr store::Nombre kDerivadaObjetivoVF{"DFVF"};  // D n+1 (the last element the solver's)
inline constexpr store::Nombre kRestriccionesVF{"GVF"};      // D m+2n: restrictions, then per variable i
                                                             // its lower (m+2i-1) and upper (m+2i) bound
inline constexpr store::Nombre kDerivadasRestriccionesVF{"DGVF"};  // D (n+1) x (m+2n), one column each
inline constexpr store::Nombre kTrabajoVF{"W"};                    // D: workspace (longitud_w_vf13)
inline constexpr store::Nombre kTrabajoEnteroVF{"IW"};             // E n+1 (dual: m+1): active list
inline constexpr store::Nombre kRestriccionesDuales{"DUC"};        // D m: restrictions of the dual (= MUL)
inline constexpr store::Nombre kDerivadasDuales{"DDUC"};           // D (m+1) x m: unit columns

// --- Blocks ---

// EstadoNLPQL: the scalar state of the NLPQL run in progress (one run at a time). The drivers fill it
// from the store before each call of NLPQL2 and store part of it back afterwards.
struct EstadoNLPQL {
    std::int32_t MAXF = 10;   // most merit evaluations in one line search, >= 1
    std::int32_t MAXI = 40;   // most iterations
    std::int32_t IMRO = 0;    // print order (not used by the iteration)
    std::int32_t MODE = 2;    // 1, 6: start from supplied factors and multipliers; 2, 7: the caller
                              // evaluates (reverse communication); from 5 on: delta at every iteration
    std::int32_t ESTNLP = 0;  // status word (Conventions); on entry -1, -2, 9 continue, else a fresh start
    double ACC = 1.0e-3;      // final accuracy; sqrt(ACC) is the feasibility tolerance
    double SCBO = 1.0e30;     // scaling bound: |F| or some |G| at or above it scales (negative: always,
                              // with the factors already in SCF, SCG)
    std::array<std::int32_t, 6> VLOG{};  // 1 objective scaled; 2 restrictions scaled; 3 line search
                                         // accepted; 4 delta used; 5 augmented Lagrangian direction;
                                         // 6 the caller evaluates
    std::int32_t NFUN = 0;               // function evaluations of the run
    std::int32_t NGRA = 0;               // gradient evaluations
    std::int32_t NQL = 0;                // quadratic subproblems solved
};
extern EstadoNLPQL estado_nlpql;
void reinicia_estado_nlpql();  // also clears the drivers' first-call switches

// The arrays of one NLPQL run, as views (sizes in the Conventions; the owner keeps them between
// calls). Scalars are one-element views.
struct TrabajoNLPQL {
    int M = 0, ME = 0, N = 0;
    std::span<double> X, F, G, DF, DG, U, XOMI, XOMA, DCL, CD, VMU, DEL, DLA, CLF, BDEL, ETA, XOLD, DLAO, V,
        WOP, VMUO, DPHI, PEN, SCG, SCF, WA;
    std::span<double> PHI, DFDE, DBD, ALFM, ALF0, PROD;
    std::span<std::int32_t> ILIN, IFLI, NOPT, KWA, ACTI, INDE;
    [[nodiscard]] int MMAX() const { return M > 1 ? M : 1; }
    [[nodiscard]] int NMAX() const { return N + 1; }
};

// The functions of the self-evaluating modes. FUNC fills F and G at X; GRAD fills DF(1..N) and the rows
// j of DG (leading dimension MMAX) whose ACTI(j) is set.
struct FuncionesNLPQL {
    std::function<void(int M, int ME, int MMAX, int N, double& F, std::span<double> G,
                       std::span<const double> X)>
        FUNC;
    std::function<void(int M, int ME, int MMAX, int N, double F, std::span<const double> G,
                       std::span<double> DF, std::span<double> DG, std::span<const double> X,
                       std::span<const std::int32_t> ACTI)>
        GRAD;
};

// An owner of the arrays of one run, for callers that do not keep them in the store.
class EspacioNLPQL {
  public:
    EspacioNLPQL(int M, int ME, int N);
    [[nodiscard]] TrabajoNLPQL vista();

  private:
    int M_, ME_, N_;
    std::vector<std::vector<double>> reales_;
    std::vector<std::vector<std::int32_t>> enteros_;
};

// The print selection of the words of DAT_IRO.
struct Impresion {
    int FOBJ = 0, VARS = 0, MULT = 0, REST = 0, PARP = 0, DFOB = 0, DRES = 0, INFA = 0, RESF = 0, IEVO = 0;
    int alguna = 0;  // any of them
};

// --- Messages: the texts of the solver's report lines (who writes them; how) ---
namespace mensaje_nlpql {
// NLPQL2, errors file, list-directed: kNoFinito + kEnInicio / kEnTrial / kEnGradiente / kEnDireccion;
// the run ends with status 5.
inline constexpr std::string_view kNoFinito = " **ERROR** NLPQL: valores no finitos ";
inline constexpr std::string_view kEnInicio = "de la funcion o las restricciones en el punto inicial";
inline constexpr std::string_view kEnGradiente = "en las derivadas";
inline constexpr std::string_view kEnDireccion = "en la direccion de busqueda";
// DIREQL, errors file: kLimitesIncompatibles, the variable number, kLimitesValores and the two bounds;
// the run ends with status 13.
inline constexpr std::string_view kLimitesIncompatibles =
    " **ERROR** DIREQL: limites incompatibles de la variable";
inline constexpr std::string_view kLimitesValores = " inferior, superior:";
// DISTQL, the message unit: the iteration limit of the non-negative least squares.
inline constexpr std::string_view kLimiteNNLS = " NNLS Excesivo numero de iteraciones.";
// OPTIM3, errors file: kError, then kIndice, the mode, kNoValido; then ERRIRR "OPTIM3".
inline constexpr std::string_view kError = " **ERROR**";
inline constexpr std::string_view kIndice = " Indice *";
inline constexpr std::string_view kNoValido = "* no valido";
}  // namespace mensaje_nlpql

// Status codes of a run (ESTNLP).
inline constexpr int kEvaluaFunciones = -1;
inline constexpr int kEvaluaGradientes = -2;
inline constexpr int kIteracionHecha = 9;
inline constexpr int kOptimo = 0;
inline constexpr int kLimiteIteraciones = 1;
inline constexpr int kSinDescenso = 2;
inline constexpr int kFactorNulo = 3;
inline constexpr int kLimiteBusqueda = 4;
inline constexpr int kNoFinitos = 5;
inline constexpr int kPasoNulo = 7;
inline constexpr int kFalloSubproblema = 10;  // + the subproblem's code
inline constexpr int kLimitesIncompatibles = 13;
inline constexpr int kInicioNuevo = -5;  // the caller's start of a run

// --- nlpql/subproblema.cpp: the quadratic subproblem by least squares ---
// HOUSQL = HOUSeholder para QL: constructs (modo 1) and applies, or only applies (modo 2), one
// elementary reflection to ncv vectors.
void HOUSQL(int modo, int pivote, int l1, int m, std::span<double> u, int paso_u, double& up,
            std::span<double> c, int paso_c, int paso_vectores, int ncv);
// NNLS = Non-Negative Least Squares: min ||A y - b|| with y >= 0 (Lawson-Hanson); returns 1, 2 bad
// sizes, 3 iteration limit.
[[nodiscard]] int NNLS(std::span<double> A, int lda, int m, int n, std::span<double> b, std::span<double> y,
                       double& rnorm, std::span<double> w, std::span<double> zz,
                       std::span<std::int32_t> indice, int max_iteraciones, int unidad);
// DISTQL = DISTancia minima para QL: min ||z|| s.t. G z >= h (least distance); returns LCODE.
[[nodiscard]] int DISTQL(std::span<const double> G, int MG, int K, int N, std::span<const double> h,
                         std::span<double> z, double& znorm, std::span<double> trabajo,
                         std::span<std::int32_t> trabajo_entero, std::span<double> U, int unidad);
// SUBPQL = SUBProblema de QL: min 1/2 ||R x + w||^2 s.t. linear restrictions and bounds; returns IFAIL.
[[nodiscard]] int SUBPQL(int M, int ME, int MMAX, int N, int NMAX, std::span<const double> R,
                         std::span<const double> w, std::span<const double> A, std::span<const double> B,
                         std::span<const double> XL, std::span<const double> XU, std::span<double> x,
                         std::span<double> U, std::span<double> trabajo,
                         std::span<std::int32_t> trabajo_entero, int unidad);
// Work lengths SUBPQL needs for these sizes (doubles, integers).
[[nodiscard]] std::int64_t trabajo_subpql(int M, int ME, int N);
[[nodiscard]] std::int64_t trabajo_entero_subpql(int M, int ME, int N);

// --- nlpql/merito.cpp: print selection, scaling, merit function, Lagrangian, factors ---
// PARINL = PARametros de Impresion de NLpql: the print flags of the words of DAT_IRO.
void PARINL(Impresion& flags, int iteracion);
// OPTIM3 = OPTIMizador, escalado: modes 1..7 scale or unscale F, G, DF, DG and the multipliers.
void OPTIM3(int modo, TrabajoNLPQL& t, std::span<double> multiplicadores, double SCBO, int INFA,
            int unidad_listado, int unidad_errores);
// FUNMER = FUNcion de MERito: 1 ACTI, 2 penalties, 3 PHI, 4 DPHI of the augmented Lagrangian.
void FUNMER(int modo, TrabajoNLPQL& t, double ACC);
// GRALAG = GRAdiente del LAGrangiano: DLA from DF (or DPHI when usa_dphi) and U.
void GRALAG(TrabajoNLPQL& t, bool usa_dphi);
// FACCHO = FACtor de CHOlesky: R from L and D in DCL, and CLF = R'^(-1) DF; returns 0 or 3.
[[nodiscard]] int FACCHO(int N, int NMAX, std::span<double> DCL, std::span<const double> CD,
                         std::span<double> CLF, std::span<const double> DF, int INFA, int unidad_listado);
// ACTFAC = ACTualiza los FACtores: L D L' + z z' - w w' (z and w overwritten).
void ACTFAC(int N, int NMAX, std::span<double> DCL, std::span<double> CD, std::span<double> z,
            std::span<double> w);

// --- nlpql/iteracion.cpp: the iteration ---
// NLPQL2: one step of a run (MODE 2, 7) or the whole run (other modes), on the arrays of t.
void NLPQL2(TrabajoNLPQL& t, const FuncionesNLPQL& funciones, int unidad_listado, int unidad_evolucion,
            int unidad_errores);

// --- nlpql/controladores.cpp: the store drivers and the workspace ---
// Workspace lengths for M restrictions, ME equalities, N variables.
[[nodiscard]] std::int64_t longitud_wa(int M, int ME, int N);
[[nodiscard]] std::int64_t longitud_kwa(int M, int ME, int N);
// ASDIQL = ASigna DIrecta QL: "CREAR" or "BORRAR" the workspace of kind "EXACTOS" or "APROXI".
// Returns 0, or 1 after ERRIRR "ASDIQL".
[[nodiscard]] int ASDIQL(std::string_view modo, std::string_view clase);
// REDIQL = REferencias DIrectas QL: the views of the workspace and problem arrays; 0 or 1 (ERRIRR).
[[nodiscard]] int REDIQL(TrabajoNLPQL& t, std::string_view clase);
// NLPQL: one solver step on the exact problem arrays (ICON(5) the status word).
void NLPQL(const FuncionesNLPQL& funciones = {});
// DIREQL = DIREcta QL: one solver step on the approximate subproblem.
void DIREQL(const FuncionesNLPQL& funciones = {});

// --- vf13/subproblema.cpp: the quadratic subproblem of VF13 (dual active-set method) ---
// min 1/2 x'Bx + g'x s.t. a_j'x = b_j (j <= MEQ), a_j'x >= b_j (others), l <= x <= u. A is lda x m by
// columns, B ldb x n (read only). Returns x, the q active restrictions in act (j; m + i lower bound of
// x_i; m + n + i its upper bound) with their multipliers in work[0..q), status (iterations + 1 > 0
// solved, 0 no more progress, -j restriction j cannot be satisfied) and the shift sigma added to B.
// work has longitud_trabajo_pcvf13(n, m) elements, act n.
[[nodiscard]] std::int64_t longitud_trabajo_pcvf13(int n, int m);
void PCVF13(int n, int m, int MEQ, std::span<const double> l, std::span<const double> u,
            std::span<const double> A, int lda, std::span<const double> b, std::span<const double> g,
            std::span<const double> B, int ldb, std::span<double> x, int& q, std::span<std::int32_t> act,
            int& status, double& sigma, std::span<double> work);

// --- vf13/iteracion.cpp: the VF13 iteration (Powell's variable-metric method with a watchdog) ---
// The saved state of the VF13 run in progress (one run at a time in the program); reset at the start
// of every run. Merits are of the exact penalty Phi = F + sum mu_j v_j (v_j = |c_j| for equalities,
// max(0, -c_j) for inequalities).
struct EstadoVF13 {
    std::int32_t s = 0;                        // state: -2 start, 0 iterating, -1 watchdog return to the best
                                               // point, 1..6 final code waiting to be returned
    std::int32_t k = 0;                        // iterations made
    std::int32_t proximo_informe = -1;         // next iteration reported (print level > 0), negative: none
    std::int32_t marca_vigilancia = -10;       // iteration of the last watchdog return
    std::int32_t busqueda_estricta = 1;        // line search: 1 strict (ratio >= 0.1), 0 relaxed
    std::int32_t llamadas = 1;                 // calls (evaluations) of the run
    std::int32_t llamadas_busqueda = 0;        // calls at the start of the current line search
    std::int32_t iteracion_mejor = 0;          // iteration at which the best point was stored
    std::int32_t activas = 0;                  // active restrictions of the last subproblem
    double F_mejor = 0.0, merito_mejor = 0.0;  // objective and merit at the best point
    double merito = 0.0;                       // merit at the current point
    double merito_lineal = 0.0;                // predicted (linearised) merit at the current step
    double merito_inicial = 0.0;               // merit at the start of the line search
    double lagrangiano_inicial = 0.0;          // Lagrangian there (multipliers of the last subproblem)
    double F_inicial = 0.0;                    // objective there
    double alfa = 1.0;                         // step length
    double gd = 0.0;                           // g'd
    double reduccion = 0.0;                    // weighted predicted reduction sum mu_j p_j
    double dBd = 0.0;                          // d'Bd
    double umbral = 0.0;                       // watchdog threshold
};
extern EstadoVF13 estado_vf13;
void reinicia_estado_vf13();

// Codes of INF (the reverse-communication word of VF13AD and of its drivers).
inline constexpr int kVF13Evalua = 0;         // evaluate F, c and all gradients at x and call again
inline constexpr int kVF13Convergido = 1;     // x is the solution
inline constexpr int kVF13Llamadas = 2;       // K calls made
inline constexpr int kVF13Busqueda = 3;       // 20 calls in one line search
inline constexpr int kVF13Ascenso = 4;        // uphill search direction
inline constexpr int kVF13Inconsistente = 5;  // the restrictions seem inconsistent
inline constexpr int kVF13Definida = 6;       // d'Bd <= 0: loss of positive definiteness
inline constexpr int kVF13Longitud = 7;       // W too short
inline constexpr int kVF13Tamanos = 8;        // N <= 0, MEQ < 0 or MEQ > M
inline constexpr int kVF13Inicio = -5;        // the drivers' start of a run

// The solver's messages (errors file; each after an empty record, most with 5 blanks first).
namespace mensaje_vf13 {
inline constexpr std::string_view kRetorno = "ERROR RETURN FROM VF13AD";
inline constexpr std::string_view kDebidoA = " DUE TO";
inline constexpr std::string_view kLlamadas = " CALLS OF VF13AD";
inline constexpr std::string_view kEnBusqueda = " IN A LINE SEARCH";
inline constexpr std::string_view kAscenso = " DUE TO AN UPHILL SEARCH DIRECTION";
inline constexpr std::string_view kInconsistentes = " BECAUSE THE CONSTRAINTS SEEM TO BE INCONSISTENT";
inline constexpr std::string_view kPerdida = " DUE TO LOSS OF";
inline constexpr std::string_view kDefinida = "POSITIVE DEFINITENESS.  THE SOLUTION MAY BE UNBOUNDED";
inline constexpr std::string_view kLongitud = " BECAUSE W SHOULD HAVE LENGTH AT LEAST";
inline constexpr std::string_view kTamanos = " BECAUSE N=";
}  // namespace mensaje_vf13

// Length of W that VF13AD needs: N(5N + 43)/2 + 6M + 14.
[[nodiscard]] std::int64_t longitud_w_vf13(int N, int M);
// VF13AD: one step of a run: min F(x) s.t. c_j(x) = 0 (j <= MEQ), c_j(x) >= 0 (others), by reverse
// communication through INF (codes above; on entry nonzero starts a run at x, whose F, g, c, A the
// caller has evaluated). A is lda x M by columns (column j the gradient of c_j; row N+1 is overwritten),
// g has N+1 elements, W L elements, IW N+1. p: print level (< 0 nothing, 0 errors only, > 0 reports).
void VF13AD(int N, int M, int MEQ, std::span<double> x, double F, std::span<const double> g,
            std::span<const double> c, std::span<double> A, int lda, int K, double ACC, int p, int& INF,
            std::span<double> W, std::int64_t L, std::span<std::int32_t> IW);

// --- vf13/controladores.cpp: the store drivers of VF13, the dual problem and the solver's input listing ---
// The arrays of one primal call, found by REDIVF. The bound pairs: XLV, XUV twice ("EXACTOS"), or
// XUMI, XUMA and XAMI, XAMA ("APROXI").
struct ArreglosVF13 {
    int N = 0, M = 0, MEQ = 0, N1 = 0, MMAX = 0, MT = 0;  // MT = M + 2N restrictions seen by the solver
    double ACC = 0.0;
    std::int32_t MAXI = 0, IMRO = 0;
    std::int64_t NW = 0;  // longitud_w_vf13(N, MT)
    bool aproximado = false;
    std::span<double> W, VOPT, FVF, DFVF, GVF, DGVF;
    std::span<std::int32_t> IW;
    std::span<const double> F, G, DF, DG;        // F, G, DF, DG or FA, GA, DFA, DGA
    std::span<const double> XLI, XLS, XAI, XAS;  // the two bound pairs
};
// ASDIVF = ASigna DIrecta VF13: "CREAR" or "BORRAR" the primal arrays; 0, or 1 after ERRIRR "ASDIVF".
[[nodiscard]] int ASDIVF(std::string_view modo);
// ASDUVF = ASigna DUal VF13: "CREAR" or "BORRAR" the dual arrays; 0, or 1 after ERRIRR "ASDUVF".
[[nodiscard]] int ASDUVF(std::string_view modo);
// INDUVF = INicia DUal VF13: MUL = 1 and DDUC the unit columns; 0, or 1 after ERRIRR "INDUVF".
[[nodiscard]] int INDUVF();
// REDIVF = REferencias DIrectas VF13: sizes, settings and views of one primal call ("EXACTOS" or
// "APROXI"); 0, or 1 after ERRIRR "REDIVF".
[[nodiscard]] int REDIVF(std::string_view modo, ArreglosVF13& a);
// VF13: one solver step on the exact problem (creates the arrays at the first call of a run).
void VF13();
// DIREVF = DIREcta VF13: one solver step on the explicit approximation of the subproblem.
void DIREVF();
// DUALVF = DUAL VF13: one solver step on the dual of the subproblem (maximises LG over MUL >= 0).
void DUALVF();
// IMPVF13 = IMPrime VF13: the solver's input of one call on the listing unit, by print order 1..3.
void IMPVF13(int llamada, int N, int M, int N1, int MT, std::span<const double> x, double F,
             std::span<const double> c, std::span<const double> g, std::span<const double> A, int orden,
             int unidad);

// --- The optimisation driver, the direct method, design derivatives and the solvers' evaluation ---
// Store names of the design derivatives (program prefix): copies made at the entry of MP_EDER and put
// back at its end.
inline constexpr store::Nombre kDisenoInicial{"VDIS0"};           // D NVD: VDIS at the entry
inline constexpr store::Nombre kObjetivoInicial{"F0"};            // D 1: F at the entry
inline constexpr store::Nombre kRestriccionesIniciales{"REST0"};  // D NRES: REST at the entry
// The frame's arrays under the shared prefix "########" (created at start-up) that the driver and the
// direct method use, besides the labels of the graphs window (control::kCabg, kRefu):
inline constexpr store::Nombre kOsis{"OSIS"};  // A4 25: the system's order list (must exist for AUTO)

// ServiciosMP: the services of other subsystems that the driver, the direct method and the derivatives
// call. reinicia_servicios_mp puts the start-up bodies back: an empty progress dialog (no window, as
// under the headless kit until the frame fills it) and, for the procedures not built yet, a body that
// shows "Orden no disponible todavía: " and its name (ATENCION_NoA) and sets the state word to 1; the
// solver steps are the drivers of this folder (tests may put scripted ones).
struct ServiciosMP {
    // dia_Progreso = DIAlogo de PROGRESO: iteration 0 opens it with the 8-character label; 1..maximo
    // shows the iteration, the two values and the bar; above maximo closes it; negative: nothing.
    std::function<void(int iteracion, int maximo, float valor1, float valor2, std::string_view etiqueta)>
        dia_Progreso;
    // StressRatio (evaluate first, evaluate after the last step, steps, option): stress-ratio steps.
    std::function<void(int, int, int, int)> StressRatio;
    std::function<void(int, std::int32_t&)> M_ESCD;  // design-scaling iterations (first, state)
    std::function<void(int, int, int)> MREDIM;       // resizing (first, graphs, last)
    std::function<void(int)> MVDISC;                 // discrete design (1 "VDISC_RU", 0 "VDISC")
    std::function<void()> MP_StressRatio, mp_EscalV, MOPT_SR, MP_OPTIM_APRO;
    std::function<void(int, double, int, int)> DREACS;  // reaction quotients (point, factor, variable, n)
    std::function<void()> DERCON;                       // foundation-cost terms added to DF
    // The solver steps of the direct method: NLPQL (with FUNC and GRAD) and VF13 on the exact problem.
    std::function<void()> NLPQL, VF13;
    // The solver steps of the sequential approximate method: NLPQL and VF13 on the explicit approximation,
    // VF13 on its dual.
    std::function<void()> DIREQL, DIREVF, DUALVF;
};
extern ServiciosMP servicios_mp;
void reinicia_servicios_mp();

// EstadoDerivadas: what the difference rules keep for the whole program run (reset at start-up only).
struct EstadoDerivadas {
    std::int32_t umbral_dff = 0;  // dependency threshold of the forward rule (IFOB read back)
};
extern EstadoDerivadas estado_derivadas;
void reinicia_estado_derivadas();

// Messages of this part (who writes them; how).
namespace mensaje_interfaz {
// intFUN, FUNC, evolution file, list-directed, with m: no restriction handed to the solver.
// intFUN, FUNC, the sequential methods, evolution file, list-directed: a trial design gave no mesh.
inline constexpr std::string_view kPasoSinMalla =
    " * ATENCION * El diseño de prueba no da una malla válida: paso rechazado, se acorta";
inline constexpr std::string_view kSinRestricciones =
    " * ATENCION * No hay restricciones de optimizacion. m = ";
}  // namespace mensaje_interfaz
namespace mensaje_derivadas {
// MP_EDER, errors file, list-directed, then ERRIRR "MP_EDER": kError; kCombinacion + ODER(1) + kCierre;
// kYRestricciones + ODER(2) + kNoValida; kValidas. Or (the restriction word no method word) kTipoRest +
// ODER(2) + kNoValido.
inline constexpr std::string_view kError = " ** ERROR ** en derivadas (MP_EDER)";
inline constexpr std::string_view kCombinacion = "    Combinación de derivadas de Función objetivo *";
inline constexpr std::string_view kCierre = "*";
inline constexpr std::string_view kYRestricciones = "    y de restricciones *";
inline constexpr std::string_view kNoValida = "* no válida.";
inline constexpr std::string_view kValidas = "    Combinaciones válidas: DFF - DFF, DFC - DFC, DFX - DFX";
inline constexpr std::string_view kTipoRest = " Tipo de derivadas de Rest. *";
inline constexpr std::string_view kNoValido = "* no válido";
// DPDFF, DPDFC, DPDFX, SEGUIR and the listing: a shape variable whose derivatives at the start of the order
// are all exactly 0: kFormaInmovil + its name + kDerivadasNulas.
inline constexpr std::string_view kFormaInmovil = " * ATENCION * La variable de forma ";
inline constexpr std::string_view kDerivadasNulas =
    " no cambia nada en el diseño inicial: sus derivadas son nulas y el optimizador no la moverá";
}  // namespace mensaje_derivadas
namespace mensaje_directo {
// MP_OPTIM_DIRE, errors file, list-directed, then ERRIRR "MP_OPTIM_DIRE": kError; kAlgoritmo + ALGO +
// kNoValido.
inline constexpr std::string_view kError = " ** ERROR **";
inline constexpr std::string_view kAlgoritmo = "    Algoritmo de Optimización *";
inline constexpr std::string_view kNoValido = "* no válido";
// Evolution file and listing: kViolada, then kDeNuevo (restart) when the budget allows.
inline constexpr std::string_view kViolada = " * ATENCION * Existe alguna restriccion violada";
inline constexpr std::string_view kDeNuevo = " Se empieza de nuevo con el diseño último alcanzado";
// Errors file, then the question (kPregunta*): the budget spent after a violated restriction (kMaximo1)
// or after a solver failure (kMaximo2).
inline constexpr std::string_view kAviso = " ** AVISO **";
inline constexpr std::string_view kMaximo1 = "    Realizado el maximo de iteraciones.";
inline constexpr std::string_view kMaximo2 = "    Realizado el número máximo de iteraciones";
inline constexpr std::string_view kNoConvergido =
    " El ultimo diseño NO ha convergido: limite de iteraciones alcanzado";
inline constexpr std::string_view kPreguntaMaximo1 = "   Realizado el número maximo de iteraciones.";
inline constexpr std::string_view kPreguntaFin1 = "   ¿Finalizar Si / No ?";
inline constexpr std::string_view kPreguntaMaximo2 = "  Realizado el número máximo de iteraciones.";
inline constexpr std::string_view kPreguntaFin2 = "  ¿Finalizar Si / No ?";
// Evolution file and listing after a solver failure that restarts: four empty records, kRaya,
// kIndiceError + the status (I4), kContinuacion, kRaya.
inline constexpr std::string_view kRaya = "=================================================";
inline constexpr std::string_view kIndiceError = " Índice de Error ";
inline constexpr std::string_view kContinuacion = " Continuación (Diseño inicial el último alcanzado)";
// Status-bar panel 1: kTiempo + hhh:mm:ss.mmm; panel 3: kIter + ITEROPT (I4) + kFobj + FOBJ (F15.6).
inline constexpr std::string_view kTiempo = "T-CPU: ";
inline constexpr std::string_view kIter = "Iter: ";
inline constexpr std::string_view kFobj = ", Fobj =";
}  // namespace mensaje_directo
namespace mensaje_aproximado {
// LIMVAR, errors file, list-directed, then ERRIRR "LIMVAR".
inline constexpr std::string_view kErrorDimension = "**ERROR**";
inline constexpr std::string_view kDimension = "  Dimension de VINC insuficiente";
inline constexpr std::string_view kActual = "  Actual ";
inline constexpr std::string_view kNecesaria = " necesaria ";
inline constexpr std::string_view kError = " **ERROR**";
inline constexpr std::string_view kErrorEspaciado = " ** ERROR **";
inline constexpr std::string_view kTipoVariable = " Tipo de variable *";
inline constexpr std::string_view kTipoLimites = " Tipo de limites *";
inline constexpr std::string_view kNoValido = "* no valido";
inline constexpr std::string_view kNoValidos = "* no validos";
inline constexpr std::string_view kOpcionLimites = "   Opcion limites de movimiento *";
inline constexpr std::string_view kNoValida = "* no valida";
inline constexpr std::string_view kValoresVariable = " Valores no validos para variable ";
// LIMVAR, listing with IMPLV "SI".
inline constexpr std::string_view kLimites = " Limites de las variables de optimizacion";
inline constexpr std::string_view kIncV = " Incremento (tanto por uno valor variable)   ";
inline constexpr std::string_view kIncI = " Incremento (tanto por uno valor interv. )   ";
inline constexpr std::string_view kIncV2 = " Incremento (tanto por uno valor variable) 2 ";
inline constexpr std::string_view kIncI2 = " Incremento (tanto por uno valor interv. ) 2 ";
inline constexpr std::string_view kCabecera = "Var. Variable        vin!        xmin        xini        xmax";
// DIAPRO, DUAPRO, errors file, then ERRIRR "DIAPRO"/"DUAPRO": kErrorEspaciado; kAproximacion + APRO +
// kNoImplementada.
inline constexpr std::string_view kAproximacion = " Aproximacion ";
inline constexpr std::string_view kNoImplementada = " no implementada.";
// Moving asymptotes, evolution file: kAsintota + j + kNegativa.
inline constexpr std::string_view kAsintota = "asintota inferior variable ";
inline constexpr std::string_view kNegativa = " negativa";
// DIAPRO, DUAPRO, evolution file, once per variable and subproblem: kLineal + j + kLinealFin (a
// variable at or below zero, or outside its asymptotes, takes the linear term).
inline constexpr std::string_view kLineal = "* ATENCION * Variable";
inline constexpr std::string_view kLinealFin = " fuera del dominio de la aproximacion: termino lineal";
// MP_OPTIM_APRO, evolution file and listing.
inline constexpr std::string_view kSubproblema = " Subproblema ";
inline constexpr std::string_view kMinimizacion = " Minimización de la función objetivo";
inline constexpr std::string_view kVariaciones = " Variaciones de las variables de optimizacion.Subp.";
inline constexpr std::string_view kContinuacion = "Continuacion (diseño inicial el último alcanzado)";
inline constexpr std::string_view kSatisfecho = "Satisfecho el criterio de convergencia";
inline constexpr std::string_view kEnVariables = " en las variables";
inline constexpr std::string_view kEnObjetivo = " en la funcion objetivo";
// The stopping test not met, on the evolution file and the listing: a variable held by its move limits.
inline constexpr std::string_view kEnLimiteMovimiento =
    " Variable detenida por sus limites de movimiento: no hay convergencia";  // + the variable's number
// The stopping test met on a subproblem not solved closely enough to tell an optimum: the next ones are.
inline constexpr std::string_view kSinPrecision =
    " Subproblema no resuelto con precision suficiente: se comprueba con ACC = 1.0E-8";
// A primal subproblem its solver could not solve, on the evolution file and the listing:
// kSubproblemaFallido + the solver's name ("NLPQL" or "VF13") + ":" + what the run goes on from.
inline constexpr std::string_view kSubproblemaFallido = " ** AVISO ** Subproblema no resuelto por ";
inline constexpr std::string_view kTomaMejorValido = " se toma su mejor punto valido";
inline constexpr std::string_view kTomaExpansion = " se toma el punto de expansion";
// How a run that did not converge ended, on the evolution file and the listing.
inline constexpr std::string_view kNoConvergido =
    " El ultimo diseño NO ha convergido: limite de subproblemas alcanzado";
inline constexpr std::string_view kOscilacion =
    " El ultimo diseño NO ha convergido: detenido por el control de oscilaciones";
// MP_OPTIM_APRO, errors file and the question.
inline constexpr std::string_view kMetodoNoValido = "    Método de Optimización no válido: ";
inline constexpr std::string_view kAlgoritmoPrimal = "    Algoritmo de Optimizacion no válido:";
inline constexpr std::string_view kAlgoritmoDual = " Algoritmo de Optimización no válido:";
inline constexpr std::string_view kErrorCorto = "**Error**";
inline constexpr std::string_view kMaximoIteraciones = "Numero maximo de iteraciones ";
inline constexpr std::string_view kParaSubproblema = "para el subproblema:";
inline constexpr std::string_view kErrorAst = " Error *";
inline constexpr std::string_view kEnAlgoritmo = "* en algoritmo de";
inline constexpr std::string_view kOptimizacionVF13 = " optimizacion VF13";
inline constexpr std::string_view kOptimizacionNLPQL = " optimizacion NLPQL";
inline constexpr std::string_view kErrorNLPQL = "    Error *";
inline constexpr std::string_view kEnNLPQL = "* en algoritmo NLPQL";
inline constexpr std::string_view kErrorDual = "Error ";
inline constexpr std::string_view kEnAlgoritmoDual = " en algoritmo de ";
inline constexpr std::string_view kOptimizacionDual = "optimización VF13";
inline constexpr std::string_view kMaximoSubproblemas = " Numero maximo de subproblemas";
// MP_OPTIM_APRO, errors and evolution files: a subproblem left without solution from a violated design.
inline constexpr std::string_view kAvisoAproximado = " ** AVISO **";
inline constexpr std::string_view kSinSolucion =
    " Subproblema sin solucion dentro de los limites de movimiento desde un diseño no valido:";
inline constexpr std::string_view kSeEscala = " se escala el diseño y se repite el subproblema";
// MOPT_SR, listing and errors file: kParabola when the fit has no vertex (coincident abscissae, or equal
// values at the three points); the search ends there.
inline constexpr std::string_view kParabola =
    " ** AVISO ** Superficie de respuesta sin vertice: fin de la busqueda";
inline constexpr std::string_view kEstrellas = " *********************************************";
inline constexpr std::string_view kFinSuperficies = " Fin optimizacion con superficies de respuesta";
}  // namespace mensaje_aproximado
namespace mensaje_conductor {
// MP_OPTIM, errors file, one record, then ERRIRR "oopti ": kOrden + the 9-character order + kNoValida.
inline constexpr std::string_view kOrden = "**ERROR** Orden *";
inline constexpr std::string_view kNoValida = "* no valida";
// OAUTO, errors file, then ERRIRR "oauto ": kTipo + TIPEJ (8) + kNoValido.
inline constexpr std::string_view kTipo = "** ERROR ** Tipo de ejecucion *";
inline constexpr std::string_view kNoValido = " * no valido";
// MP_OPTIM, AUTO refused before it runs (ATENCION_NoA, state word 1, run status 3): joint optimisation,
// integer variables.
inline constexpr std::string_view kConjunta = "En MPOPTI: Optimizacion conjunta NO INCLUIDA";
inline constexpr std::string_view kEnteras = "En MPOPTI: Optimizacion con variables enteras NO INCLUIDA";
// MP_OPTIM, errors file, state word 1: optimum sensitivities.
inline constexpr std::string_view kSensibilidades = "En MPOPTI: Sensibilidades del optimo NO INCLUIDAS";
// MPCONTI_PM, errors file, then ERRIRR "MPCONTI_PM": kError; kMetodo + METO + kNoImplementado.
inline constexpr std::string_view kError = " **ERROR**";
inline constexpr std::string_view kMetodo = " Metodo ";
inline constexpr std::string_view kNoImplementado = " no implementado";
}  // namespace mensaje_conductor

// --- interfaz.cpp: the solvers' evaluation interface ---
// intFUN = INTerfaz de FUNciones: F and G at VOPT through the evaluation processor.
void intFUN();
// FUNC = FUNCiones: as intFUN, the results copied into the NLPQL iteration's F and G.
void FUNC(int M, int ME, int MMAX, int N, double& F, std::span<double> G, std::span<const double> X);
// intDER = INTerfaz de DERivadas: DF and the rows of DG with ACTI set, at VOPT (MP_EDER).
void intDER();
// GRAD = GRADientes: as intDER with the iteration's active switches, copied into its DF and DG.
void GRAD(int M, int ME, int MMAX, int N, double F, std::span<const double> G, std::span<double> DF,
          std::span<double> DG, std::span<const double> X, std::span<const std::int32_t> ACTIVE);
// FUNC and GRAD as the self-evaluating modes of NLPQL take them.
[[nodiscard]] FuncionesNLPQL funciones_evaluador();

// --- derivadas.cpp: design derivatives ---
// MP_EDER = Modulo de Evaluacion de DERivadas: DF, DG by the method words of ODER, then DFOB, DRES.
void MP_EDER();
// The three difference rules (forward, two-point central inside the bounds, five-point central); the
// switches choose the objective pass and the restriction pass. A failure ends in ERRIRR under the name.
void DPDFF(int objetivo, int restricciones, std::span<double> G0);
void DPDFC(int objetivo, int restricciones, std::span<double> G0);
void DPDFX(int objetivo, int restricciones, std::span<double> G0);
// DPANA = Derivadas Por ANAliticas: the processor's "DFOB" and "DRES"; flags -1 become 0.
void DPANA(int nvd, int objetivo, int restricciones, int m);
// MTRSDER = Matriz de TRansformacion de DERivadas: DFOB, DRES from DF, DG (divided by MTRS, scaled back).
void MTRSDER();

// --- directo.cpp: direct optimisation on exact functions ---
// MP_OPTIM_DIRE = Modulo de Programacion matematica: OPTIMizacion DIREcta with NLPQL or VF13.
void MP_OPTIM_DIRE();

// --- limites_movimiento.cpp: move limits of the sequential approximate method ---
// The move-limit settings of one subproblem (REMESU reads them; LIMVAR leaves the four fractions it used).
struct AjustesLimites {
    store::Texto<4> LIMOV, TLIMS, TLIMS2;  // "SI"/"NO"; rules "VMIN" "VMAX" "VMED" (property, geometry)
    double INCV = 0.0, INCI = 0.0;         // fractions of the value and of the range, property variables
    double INCV2 = 0.0, INCI2 = 0.0;       // the same, geometry variables
    double FACLV = 1.0, EXPLV = 1.0;       // reduction f -> FACLV f^EXPLV from one subproblem to the next
    double MINI = 0.0, MINS = 0.0;         // smallest move below and above the expansion point
};
inline constexpr int kMaxVariablesLimites = 100;  // variables LIMVAR takes
// LIMVAR = LIMites de las VARiables: the box [XAMI, XAMA] of every optimiser variable around XO for
// subproblem k (XUMI, XUMA the box widened to contain XO); with `reducciones` (one count a variable) each
// variable's fractions are reduced its own count of times instead of k - 1. 0 done, 1 after ERRIRR
// "LIMVAR".
[[nodiscard]] int LIMVAR(AjustesLimites& a, int k, std::span<const double> XO, std::span<const double> XLV,
                         std::span<const double> XUV, std::span<double> XUMI, std::span<double> XUMA,
                         std::span<double> XAMI, std::span<double> XAMA,
                         std::span<const store::Texto<8>> TXVD, int unidad_listado, int unidad_errores,
                         std::span<const int> reducciones = {});

// --- aproximaciones.cpp, dual.cpp: explicit approximations of the subproblem and its dual ---
// EstadoAproximaciones: what the approximations keep within one subproblem. nuevo_subproblema_aproximado
// clears it; the sequential approximate method calls it at the start of every subproblem.
struct EstadoAproximaciones {
    bool coeficientes = false;   // the moving-asymptote coefficients of this subproblem are built
    std::vector<char> directas;  // moving asymptotes: variables that take the direct (linear) term
    std::vector<char> avisadas;  // variables already named on the evolution file in this subproblem
};
extern EstadoAproximaciones estado_aproximaciones;
void nuevo_subproblema_aproximado();
// DIAPRO = DIrecta APROximacion: FA, GA (req 0, 1) and DFA, DGA (req 0, 2) of the approximation APRO at
// VOPT around XO. 0 done, 1 after ERRIRR "ASMEDI" or "DIAPRO".
int DIAPRO(int req);
// DUAPRO = DUAl APROximacion: x(MUL) into VOPT and (req <= 0) the dual function LG with its gradient DLG.
// 0 done, 1 after ERRIRR "ASMEDU" or "DUAPRO".
int DUAPRO(int req);

// --- aproximado.cpp: the sequential approximate method ---
// The settings REMESU reads at every subproblem.
struct AjustesAproximados {
    store::Texto<4> METO, ALGO;
    int n = 0, m = 0, nvd = 0;  // ICON(3), ICON(1), ICPD(3)
    AjustesLimites limites;
    double ERFU = 0.0, ERVA = 0.0;
};
// REMESU = REad MEthod SUbproblem settings: 0 done, 1 after ERRIRR "REMESU".
[[nodiscard]] int REMESU(AjustesAproximados& a);
// MP_OPTIM_APRO = Modulo de Programacion matematica: OPTIMizacion APROximada ("DIAP", "DUAP").
void MP_OPTIM_APRO();

// --- superficies.cpp: response surfaces ---
// MOPT_SR = Modulo de OPTimizacion por Superficies de Respuesta: the first geometry variable by parabolas.
void MOPT_SR();

// --- conductor.cpp: the optimisation driver ---
// MP_OPTIM = Modulo de Programacion matematica: OPTIMizacion: the optimisation orders of the menu.
void MP_OPTIM(std::string_view orden, std::int32_t& estado);
// MPCONTI = Modulo de Programacion: CONTInua: first evaluation, aids, then the method.
void MPCONTI();
// MPCONTI_PM = MPCONTI: Programacion Matematica: the method chosen by METO and run.
void MPCONTI_PM();
// OAUTO = Orden AUTOmatica: the cases of the automatic run by the execution type and the settings.
void OAUTO(int primera, std::int32_t& optcon, std::int32_t& optim, std::int32_t& resultados,
           std::int32_t& resistencia, std::int32_t& osop, std::int32_t& clase, std::int32_t& vdisc);

}  // namespace mp

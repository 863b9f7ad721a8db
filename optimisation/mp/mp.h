// optimisation/mp/mp.h: the mathematical-programming optimisers (the header other folders include).
// So far it holds the NLPQL solver: a sequential quadratic programming method with a quasi-Newton
// (BFGS) matrix in factored form, quadratic subproblems solved by least squares, an augmented
// Lagrangian merit function with an Armijo line search, and its store drivers.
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

#include "store/store.h"

namespace mp {

// --- Store names (under the current prefix, normally "Pontrek ") ---
// Problem arrays the drivers read (created by the problem set-up, or by the tests):
inline constexpr store::Nombre kControl{"ICON"};         // E 6: m, me, n, -, status word, iteration limit
inline constexpr store::Nombre kVariables{"VOPT"};       // D n: optimiser variables
inline constexpr store::Nombre kObjetivo{"F"};           // D 1: objective
inline constexpr store::Nombre kRestricciones{"G"};      // D mm: restrictions
inline constexpr store::Nombre kDerivadaObjetivo{"DF"};  // D n+1
inline constexpr store::Nombre kDerivadasRestricciones{"DG"};  // D mm x (n+1)
inline constexpr store::Nombre kActivas{"ACTI"};           // L mm+5: restrictions whose gradients are wanted
inline constexpr store::Nombre kLimiteInferior{"XLV"};     // D n: variable bounds
inline constexpr store::Nombre kLimiteSuperior{"XUV"};     // D n
inline constexpr store::Nombre kObjetivoAprox{"FA"};       // D 1: approximate subproblem at VOPT
inline constexpr store::Nombre kRestriccionesAprox{"GA"};  // D m
inline constexpr store::Nombre kDerivadaObjetivoAprox{"DFA"};        // D n
inline constexpr store::Nombre kDerivadasRestriccionesAprox{"DGA"};  // D n x m, variable index first
inline constexpr store::Nombre kMovimientoInferior{"XUMI"};  // D n: first bound pair of the subproblem
inline constexpr store::Nombre kMovimientoSuperior{"XUMA"};
inline constexpr store::Nombre kAsintotaInferior{"XAMI"};  // D n: second bound pair
inline constexpr store::Nombre kAsintotaSuperior{"XAMA"};
// Settings read by the drivers (named scalars):
inline constexpr store::Nombre kReduccion{"NRIT"};             // E: located only
inline constexpr store::Nombre kCotaEscala{"SCBO"};            // D: scaling bound
inline constexpr store::Nombre kTolerancia{"ACC"};             // D: final accuracy
inline constexpr store::Nombre kEscalaObjetivo{"SCF"};         // D: objective scale factor
inline constexpr store::Nombre kMaxEvaluaciones{"MAXF"};       // E: merit evaluations in one line search
inline constexpr store::Nombre kMaxIteraciones{"MAXI"};        // E: iterations (DIREQL)
inline constexpr store::Nombre kModo{"MODE"};                  // E: solver mode (10 or more: reduced by 10)
inline constexpr store::Nombre kOrdenImpresion{"IMRO"};        // E: print order (first word)
inline constexpr store::Nombre kPalabrasImpresion{"DAT_IRO"};  // A4 15: the print words
// The workspace, created by ASDIQL (types and sizes in nlpql/controladores.cpp):
inline constexpr store::Nombre kTrabajo{"WA"}, kTrabajoEntero{"KWA"}, kMultiplicadores{"U"}, kFactores{"DCL"},
    kDiagonal{"CD"}, kMerito{"PHI"}, kDerivadaDireccion{"DFDE"}, kProductoB{"DBD"}, kPasoInicial{"ALFM"},
    kPaso{"ALF0"}, kPendiente{"PROD"}, kEstimaciones{"VMU"}, kDireccion{"DEL"}, kGradienteLagrangiano{"DLA"},
    kTerminoLineal{"CLF"}, kVectorB{"BDEL"}, kVectorR{"ETA"}, kPuntoAnterior{"XOLD"},
    kGradienteAnterior{"DLAO"}, kHolguraInferior{"V"}, kHolguraSuperior{"WOP"},
    kEstimacionesAnteriores{"VMUO"}, kGradienteMerito{"DPHI"}, kPenalizaciones{"PEN"}, kTrabajoQL{"WAQL"},
    kInterruptores{"VLOG"}, kEvaluacionesF{"NFUN"}, kEvaluacionesG{"NGRA"}, kSubproblemas{"NQL"},
    kPasosBusqueda{"ILIN"}, kEstadoBusqueda{"IFLI"}, kCasiOptimas{"NOPT"}, kActivasMerito{"INDE"},
    kEscalasRestricciones{"SCG"};
// The approximate variant only:
inline constexpr store::Nombre kObjetivoQL{"FQL"}, kRestriccionesQL{"GQL"}, kDerivadaObjetivoQL{"DFQL"},
    kDerivadasRestriccionesQL{"DGQL"}, kLimiteInferiorQL{"XOMI"}, kLimiteSuperiorQL{"XOMA"};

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

}  // namespace mp

// optimisation/control/control.h: the optimisation control (the header other folders include). So far it
// holds what the optimisers and the evaluation of designs share: the problem arrays of the
// mathematical-programming solvers, the marking of the restrictions to evaluate, the threshold search
// and the repeated-value scan of the restriction reduction, the oscillation control of the iterative
// methods, and the objective and restriction values of an analysed design (OintAO with the restriction
// set, the stress, buckling and slenderness values and the bolt counts of bolted members), the evaluation
// processor, and the analytic design sensitivities of pin-jointed trusses (MDEREF: node-coordinate and
// property rates, objective derivatives, restriction derivatives by the direct or the adjoint method on
// job files, the explicit part, the comparison with numerical derivatives); and the heuristic design
// methods (stress ratio, design scaling, resizing on catalogue profiles, discrete profile design) with the
// optimum sensitivities.
//
// Index
//   control.h    the optimisation control as other folders see it
//   internal.h   what this folder's files share: the irrecoverable-error exit, records of the evolution
//                and listing files, problem counts, order lists and the restriction slots of a pass
//
// Conventions
// - Arrays lie under the program's owner prefix ("Pontrek "), which the caller makes current; IRDC may
//   lie under the shared prefix. Numbering from 1; layouts column-major (first index fastest).
// - Sizes of the optimiser's problem come from ICON: m = ICON(1) restrictions handed to the solver (the
//   first me = ICON(2) of them equalities), n = ICON(3) optimiser variables; mm = max(m, 1), so that
//   every array has at least one row even when m = 0:
//       F 1 | G mm | DF n+1 | DG mm x (n+1), DG(j, i) = dg_j/dx_i at [(j-1) + (i-1) mm] | ACTI mm+5
//   The approximate subproblem's arrays (ASMEAP) put the variable index first: DGA, PGMM, QGMM n x mm.
// - Logical arrays (ACTI, LASCE, LTOR) are 32-bit integers, 0 false, anything else true.
// - Restrictions of the design problem are numbered 1..NRES = ICPD(1); the first NR0 = ICPD(2) are always
//   evaluated. A restriction value g >= 0 is satisfied.
// - Restriction slots (OintAO): REST(k), I_REST(k, 1..3) = kind code, row of the kind's list (property
//   set when grouped), load case, and IRLL(k) = 1 when the pass stored a value. Slots go by kind (stress
//   and buckling, global buckling, plate buckling, slenderness, displacement, global stability), then
//   load case, then row. Axial force: "FX1 " > 0 is compression (N = -FX1) for every bar kind.
// - Failures: a missing array, a store operation that fails or an unknown order word is an irrecoverable
//   error: list-directed records of the errors file where the routine writes them, then ERRIRR under the
//   name each routine gives (IESTADO becomes 1); the routine returns 1 and the caller returns at once.
// - The mathematical-programming optimisers (optimisation/mp) are built on this folder, which never calls
//   them: a method here that runs one of them (the discrete profile design, the optimum sensitivities) is
//   handed it by its caller.
// - The services OSCILA calls (the restriction queries, the restriction check, the yes/no question) are
//   reached through the table ServiciosOscilacion; the frame replaces the provisional question at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/checks.h"
#include "optimisation/problem/problema.h"
#include "store/store.h"

namespace control {

// --- Store names (program prefix). Named elsewhere and used here: design::kControlOptimizador (ICON),
// design::kContadoresDiseno (ICPD); catalogues::kVariablesDiseno (VDIS); problema::kRestriccionesProblema
// (G), kActivasProblema (ACTI), kMetodo (METO), kAproximacion (APRO), kControlOscilaciones (COOS),
// kModoOscilaciones (MCOOS), kMaxOscilaciones (MAXOS), kTolerancia (ACC). ---
// The exact problem of the optimisers besides G and ACTI (ASMEOP; filled by the evaluation processor):
inline constexpr store::Nombre kObjetivoOptimizador{"F"};                 // D 1: objective
inline constexpr store::Nombre kDerivadaObjetivoOptimizador{"DF"};        // D n+1
inline constexpr store::Nombre kDerivadasRestriccionesOptimizador{"DG"};  // D mm x (n+1)
// The approximate subproblem (ASMEAP; filled by the sequential approximate method):
inline constexpr store::Nombre kObjetivoAprox{"FA"};                 // D 1: approximate subproblem at VOPT
inline constexpr store::Nombre kRestriccionesAprox{"GA"};            // D m
inline constexpr store::Nombre kDerivadaObjetivoAprox{"DFA"};        // D n
inline constexpr store::Nombre kDerivadasRestriccionesAprox{"DGA"};  // D n x m, variable index first
inline constexpr store::Nombre kMovimientoInferiorAprox{"XUMI"};  // D n: first bound pair of the subproblem
inline constexpr store::Nombre kMovimientoSuperiorAprox{"XUMA"};
inline constexpr store::Nombre kAsintotaInferiorAprox{"XAMI"};  // D n: second bound pair
inline constexpr store::Nombre kAsintotaSuperiorAprox{"XAMA"};
inline constexpr store::Nombre kMultiplicadoresDuales{"MUL"};  // D mm: multipliers of the dual subproblem
inline constexpr store::Nombre kFuncionDual{"LG"};             // D 1: value of the dual function
inline constexpr store::Nombre kGradienteDual{"DLG"};          // D mm: its gradient
inline constexpr store::Nombre kPuntoExpansion{"XO"};          // D n: expansion point of the subproblem
inline constexpr store::Nombre kObjetivoExpansion{"FO"};       // D 1: objective at the expansion point
inline constexpr store::Nombre kAsintotaMMAInferior{"LMM"};    // D n: lower asymptotes
inline constexpr store::Nombre kAsintotaMMASuperior{"UMM"};    // D n: upper asymptotes
inline constexpr store::Nombre kPuntoAnterior1{"XO1"};         // D n: expansion point one subproblem back
inline constexpr store::Nombre kPuntoAnterior2{"XO2"};         // D n: two subproblems back
inline constexpr store::Nombre kCoeficientesPF{"PFMM"};        // D n: objective coefficients
inline constexpr store::Nombre kCoeficientesQF{"QFMM"};        // D n
inline constexpr store::Nombre kConstanteRF{"RFMM"};           // D 1: objective constant
inline constexpr store::Nombre kCoeficientesPG{"PGMM"};        // D n x mm: restriction coefficients
inline constexpr store::Nombre kCoeficientesQG{"QGMM"};        // D n x mm
inline constexpr store::Nombre kConstantesRG{"RGMM"};          // D mm: restriction constants
inline constexpr store::Nombre kCombinadosP{"AUXP"};           // D n: combined dual coefficients
inline constexpr store::Nombre kCombinadosQ{"AUXQ"};           // D n
inline constexpr store::Nombre kTrabajoMMA1{"W1MM"};           // D n: work vectors
inline constexpr store::Nombre kTrabajoMMA2{"W2MM"};           // D n
// Switches of the steel-code checks:
inline constexpr const store::Nombre& kComprobacionAcero =
    problema::kAsce;  // L 1: steel-code checks asked for (optional)
inline constexpr const store::Nombre& kComprobacionTornillos = problema::kTornillos;  // L 1: bolt checks
// The restriction tables:
inline constexpr const store::Nombre& kEvaluarRestriccion =
    problema::kEvaluaRestriccion;                                 // E NRES: 1 evaluate at the next "REST"
inline constexpr store::Nombre kRestriccionesConsiderar{"IRDC"};  // E NL: restrictions to consider
                                                                  // (optional; often shared prefix)
inline constexpr const store::Nombre& kRestriccionesOptimizador =
    problema::kRestriccionesOptimizador;  // E >= m: design restriction of each
                                          // restriction of the optimiser
inline constexpr const store::Nombre& kImprimeRepetidas =
    problema::kImprimeIndependientes;  // A4: "SI" prints the RESTRE summary
// The design evaluated last and the oscillation history:
inline constexpr const store::Nombre& kValorObjetivo =
    checks::kValorObjetivo;  // D 1: objective of the last evaluation
inline constexpr const store::Nombre& kValoresRestricciones =
    problema::kValoresRestricciones;                           // D NRES: values, 1 - demand/capacity
inline constexpr store::Nombre kRestriccionRellena{"IRLL"};    // E NRES: 1 when the last pass stored a value
inline constexpr store::Nombre kOscilacionesVariable{"OSVD"};  // E NVD: consecutive reversals of each
                                                               // design variable (negative: not counted)
inline constexpr store::Nombre kHistoriaVariables{"VD_OLD"};   // D NVD x 2: last, second-last value
inline constexpr store::Nombre kOscilacionesRestriccion{"OSRD"};  // E NRD: consecutive state changes
inline constexpr store::Nombre kHistoriaRestricciones{"RD_OLD"};  // E NRD: state at the previous call
// The objective and restriction step after an analysis (OintAO):
inline constexpr store::Nombre kOrdenesEvaluacion{"OIAO"};  // A4 n, shared prefix: operations, free "****"

// The evaluation processor (shared prefix "########", made by the frame's order-array initialisation):
inline constexpr store::Nombre kOrdenesProcesador{"OFDA"};     // A4 25: queued orders, free slots "****"
inline constexpr store::Nombre kPrimeraEvaluacion{"ILLA"};     // E 1: 1 until a processor run hands it on
inline constexpr store::Nombre kOrdenesResultados{"ORDA"};     // A4 15: sections of the design listing
inline constexpr store::Nombre kRestriccionesCalculo{"KRES"};  // E 1: restrictions to compute (ICON(1))
inline constexpr int kHuecosProcesador = 25;                   // slots of OFDA
inline constexpr int kHuecosOrdenes = 15;                      // slots of ORDA and OIAO
// The evaluation arrays "MDIN" creates (program prefix; REST, IRES, FOBJ, OSVD, VD_OLD, OSRD, RD_OLD above):
inline constexpr store::Nombre kMarcaObjetivo{"IFOB"};            // E 1: > 0 fresh, 0 scaled into F
inline constexpr store::Nombre kRestriccionesEscalado{"REST_V"};  // L 1: false (read by design scaling)
inline constexpr store::Nombre kEscalasRestricciones{"SCRE"};     // D NRES: scale of each restriction
inline constexpr store::Nombre kDerivadasObjetivo{"DFOB"};        // D NVD: dF/dVDIS
inline constexpr store::Nombre kEstadoDerivadasObjetivo{"IDFO"};  // E NVD: -1 available, 1 missing, 0 scaled
// The restriction selection (MREDRE):
inline constexpr store::Nombre kValoresConsiderados{"RESTA"};           // D NRES: values of INDR(1..m)
inline constexpr store::Nombre kMaximaConsiderada{"VMAXRC"};            // D 1
inline constexpr store::Nombre kDerivadasRestriccionesDiseno{"DRES"};   // D m x NVD: dg_i/dVDIS_k
inline constexpr store::Nombre kEstadoDerivadasRestricciones{"IDRES"};  // E m x NVD: as IDFO
inline constexpr store::Nombre kObligatorias{"INDRCO"};                 // E NRES: 1 obligatory (work)
inline constexpr store::Nombre kRepetidasSeleccion{"INDREP"};  // E NRES: 1 near-equal, left out (work)
inline constexpr store::Nombre kVioladas{"IRV"};               // E NRES: violated ones (MREVRE work)

// The heuristic design methods (program prefix):
inline constexpr store::Nombre kDisenoGuardado{"VDIS1"};     // D NVD: the best feasible design of a resizing
                                                             // run; the design of a discrete pass
inline constexpr store::Nombre kPropiedadesCrecen{"INDPV"};  // E NPD: 1 the property grows (resizing update)
// The optimum sensitivities (one parameter; PSOP, SFOP, SVDP, SREP kept after a computation):
inline constexpr store::Nombre kParametrosOptimo{"PSOP"};           // D 1: the problem's parameter
inline constexpr store::Nombre kSensibilidadObjetivo{"SFOP"};       // D 1: d(optimal objective)/dp
inline constexpr store::Nombre kSensibilidadVariables{"SVDP"};      // D NVD: d(optimal VDIS)/dp
inline constexpr store::Nombre kSensibilidadRestricciones{"SREP"};  // D max(NREST, 1): d(REST at optimum)/dp
inline constexpr store::Nombre kVariablesBase{"X0"};                // D NVO: VOPT of the base state (work)
inline constexpr store::Nombre kDisenoBase{"D0"};                   // D NVD: VDIS of the base state (work)
inline constexpr store::Nombre kRestriccionesBase{"R0"};            // D max(NREST, 1): REST (work)
// The discrete profile design's work arrays (created zero-filled by MVDISC, deleted at its end):
inline constexpr store::Nombre kObjetivoContinuo{"FCONT"};   // D 1: objective of the continuous optimum
inline constexpr store::Nombre kDisenoContinuo{"VCONT"};     // D NVD: design variables of that optimum
inline constexpr store::Nombre kOrdenDiscretas{"INDPD"};     // E NPD: order in which each property became
                                                             // discrete in the pass, 0 continuous
inline constexpr store::Nombre kPasadasDiscretas{"NUMDIS"};  // E NPD: passes in which it was discrete
inline constexpr store::Nombre kValorInicioPasada{"DATSC"};  // D NPD: its variable at the start of the pass
inline constexpr store::Nombre kPerfilInferior{"SOLDI"};     // D NPD: area of the profile next below (0.0
                                                             // below the smallest of its range)
inline constexpr store::Nombre kPerfilSuperior{"SOLDS"};     // D NPD: area of the profile next above
inline constexpr store::Nombre kIncrementoEstimado{"VINC"};  // D NPD: (SOLDS - DATSC) x dF/dVDIS
inline constexpr store::Nombre kNumeroDiscretas{"NVDISC"};   // E 1: discrete design properties

// The analytic sensitivities (MDEREF and the routines it calls; program prefix):
inline constexpr store::Nombre kTasasPropiedades{"D_AREA"};  // D NPD x NVD: d(design property)/dVDIS
inline constexpr store::Nombre kTasasCoordenadas{"DCOO"};  // D NU x NDIM x NVG: d(node coordinate)/d(geometry
                                                           // variable g, the g-th of kind 2)
inline constexpr store::Nombre kObjetivoAnalitico{"DFOA"};        // D NVD: MP_COMPDER's work copies, made and
inline constexpr store::Nombre kObjetivoNumerico{"DFON"};         // D NVD  deleted by each call
inline constexpr store::Nombre kRestriccionesAnaliticas{"DREA"};  // D m x NVD
inline constexpr store::Nombre kRestriccionesNumericas{"DREN"};   // D m x NVD
// The job files of the analytic restriction derivatives (file-manager elements, unformatted, kept on disk):
// records of three 4-byte integers (load case; restriction or design variable; optimiser restriction or
// design variable) and NEQ doubles by equation number.
inline constexpr std::string_view kArchivoDgdu = "DGDU";  // dg/du of each restriction derivable, by case
inline constexpr std::string_view kArchivoDfdx = "DFDX";  // pseudo-loads dF/dx - dK/dx u, by variable, case
inline constexpr std::string_view kArchivoDudx = "DUDX";  // du/dx = K^-1 DFDX (direct method)
inline constexpr std::string_view kArchivoKidg = "KIDG";  // K^-1 DGDU (adjoint method)

// --- Result codes of OSCILA (callers stop on kFinValido, kFinNoValido and every code above 20) ---
inline constexpr int kSinOscilacion = 0;
inline constexpr int kFinValido = 11;        // "AUTO": oscillation with a valid design
inline constexpr int kSigueNoValido = 12;    // "AUTO": invalid design, events within MAXOS
inline constexpr int kFinNoValido = 13;      // "AUTO": invalid design, more events than MAXOS
inline constexpr int kPreguntaValido = 1;    // "Inte": valid design, the user answered No
inline constexpr int kPreguntaNoValido = 2;  // "Inte": invalid design, the user answered No
inline constexpr int kRespuestaFin = 20;     // added when the user answered Yes (finish)

// --- Blocks ---

// EstadoOscilaciones: what OSCILA keeps for the whole program run (reset at start-up only, never by a
// model load or a new run: the event count grows over every run and the first steps of a run compare
// with the last objective values of the previous one).
struct EstadoOscilaciones {
    std::int32_t limite = 0;           // the limit in force: MAXOS, or the caller's default when negative
    std::int32_t cuenta_objetivo = 0;  // consecutive reversals of the objective
    double objetivo_ultimo = 0.0;      // the last objective value
    double objetivo_penultimo = 0.0;   // the second-last
    std::int32_t eventos = 0;          // oscillations met on an invalid design in the "AUTO" mode
};
extern EstadoOscilaciones estado_oscilaciones;
void reinicia_estado_oscilaciones();

// ServiciosOscilacion: the services of other subsystems that OSCILA calls. reinicia_servicios_oscilacion
// puts the provisional bodies (servicios_provisionales.cpp) back; tests may put their own.
struct ServiciosOscilacion {
    // inf_rests = INFormacion de RESTricciones: "NRD " n = the number of restrictions; "ESTA" for
    // restriction k: x = its value, n = its state class (0 satisfied, 1 active, -1 violated). 0 answered,
    // 1 failed (reported).
    std::function<int(int k, int caso, std::string_view orden, std::int32_t& n, double& x,
                      store::Texto<4>& w)>
        inf_rests;
    // MREVRE = Maxima Restriccion Violada de REstricciones: violado 1 when a restriction of the design is
    // below -|ACC|; violado_contado the same for the restriction reduction; minimo the lowest value (0.0
    // when none is negative). 0 done, 1 failed (ERRIRR "MREVRE").
    std::function<int(std::int32_t& violado, std::int32_t& violado_contado, double& minimo)> MREVRE;
    // PreguntaSiNo = PREGUNTA SI o NO: asks a yes/no question over n lines, each wrapped at `ancho` (<= 80)
    // characters, in a box titled with the program's name; respuesta 1 Yes, 0 otherwise. Returns the box's
    // answer code.
    std::function<int(std::span<const std::string> lineas, int ancho, int n, std::int32_t& respuesta)>
        PreguntaSiNo;
};
extern ServiciosOscilacion servicios_oscilacion;
void reinicia_servicios_oscilacion();

// The evaluation entry of a special design problem (EV_CIM2, EV_CIM5, EV_VA10): the design variables turned
// into the problem's working geometry, then the objective into FOBJ(1) when `objetivo` is set and the
// restriction values into REST(1..nrest) when `restricciones` is set (the stepped footing only those whose
// IRES mark is positive); derivatives asked by the other two switches, each filled one marking its status -1.
struct EvaluacionProblema {
    int nvar = 0;  // ICPD(3)
    std::span<const double> VDIS;
    int nrest = 0;  // ICPD(1)
    int nr0 = 0;    // ICPD(2)
    std::span<double> FOBJ;
    std::span<std::int32_t> IFOB;
    std::span<double> REST;
    std::span<std::int32_t> IRES;
    std::span<double> DFOB;
    std::span<std::int32_t> IDFO;
    std::span<double> DRES;
    std::span<std::int32_t> IDRES;
    bool objetivo = false, restricciones = false, dobjetivo = false, drestricciones = false;
    int orden = 0;      // ILLA(1), the processor's order counter
    int impresion = 0;  // 0 none, 1 analysis report, 2 optimisation report, 3 both
    int unidad = 0;     // the listing unit
};
// The special problems' entries. Until their folder fills them at start-up EV_CIM2 and EV_CIM5 show "Orden
// no disponible todavía: " and their name and set the state word to 1; EV_VA10 is empty (Efda_PU refuses
// "VA10" as a kind with no entry until it is filled).
struct ServiciosProblemas {
    std::function<void(EvaluacionProblema&)> EV_CIM2, EV_CIM5, EV_VA10;
};
extern ServiciosProblemas servicios_problemas;
void reinicia_servicios_problemas();

// ResumenDiseno: one evaluated design's objective and its most violated restriction (the smallest value
// of REST among the slots its evaluation filled, negative when violated; restriccion 0 and valor 0 when
// there are none).
struct ResumenDiseno {
    double objetivo = 0.0;
    std::int32_t restriccion = 0;
    double valor = 0.0;
};
// MejorDiseno: the design an optimisation order delivers, a design counting once both its objective and
// its restrictions were evaluated. A method delivers the last design it evaluated (final): its last
// iterate, or the result a genetic run or sweep evaluates again at its end; the model, the listing, the
// final analysis and the evolution file hold that design, whether or not it meets its restrictions. A
// search that ended without evaluating a result again (a genetic run or sweep that found no valid
// design) delivers the best design it evaluated: the least objective among the valid ones, else the
// least violated one (the largest most violated restriction). Valid: every restriction at -|ACC| or above.
struct MejorDiseno {
    bool evaluado = false;  // the order evaluated at least one design
    bool valido = false;    // the delivered design meets every restriction within ACC
    bool final = false;     // the delivered design is the method's final one, not the best of a search
    ResumenDiseno resumen;
    bool ultimo_valido = false;  // the last design evaluated (ultimo) is valid
    ResumenDiseno ultimo;
};

// EstadoProcesador: the process switches of the evaluation processor (reset at program start only).
struct EstadoProcesador {
    std::int32_t NUEVVAL = 0;             // values evaluated since the last scaling step
    std::int32_t NUEVDER = 0;             // derivatives evaluated since the last scaling step
    std::int32_t primera_asignacion = 1;  // handed to ASMEAP: 1 until the first problem-array set-up
    // designs analysed (or a special problem evaluated) by MPTOEF and Efda_PU; inicia_orden sets it to 0
    // when an optimisation order starts
    std::int32_t n_analisis = 0;
    // the best designs evaluated since inicia_orden on continuous variables [0] and on catalogue profiles
    // [1] (DISCP), and the kind of the last one: a command's result is a design of the kind it ends on
    std::array<MejorDiseno, 2> mejores;
    std::size_t clase = 0;
    // the design (VDIS) whose objective, and the one whose restrictions, were evaluated last, and their
    // values: a design counts for `mejores` when both are the same
    std::vector<double> diseno_objetivo, diseno_restricciones;
    // the optimiser's variables (VOPT) of the last design evaluated whole
    std::vector<double> optimizador_ultimo;
    double objetivo = 0.0;
    ResumenDiseno restricciones;
    // the order's first difference pass has checked its shape variables for derivatives that are all 0
    bool formas_revisadas = false;
    // a difference rule is evaluating designs around the current one: they are steps of a derivative, no
    // design of the order, and take no part in `mejores`
    bool diferencias = false;
    // the order is a search whose result is its best design until it evaluates that result again
    // (resultado_de_busqueda)
    bool busqueda = false;
};
extern EstadoProcesador estado_procesador;
void reinicia_estado_procesador();
// inicia_orden: the start of an optimisation order: no design analysed or evaluated yet.
void inicia_orden();
// mejor_diseno: the design the order delivers (MejorDiseno), among those of the kind (continuous variables
// or catalogue profiles) of the last design it evaluated.
[[nodiscard]] MejorDiseno mejor_diseno();
// evalua_entregado: the design a continuous method leaves (its optimiser variables VOPT) evaluated, its
// objective and every restriction to consider, when it is not the last design evaluated whole: a method
// that ends on a design it has not evaluated (the sequential approximations stopped at their subproblem
// limit end on their last subproblem's solution) delivers that design, which the model, the listing and
// the result line then hold. IESTADO as the evaluation leaves it.
void evalua_entregado();
// resultado_de_busqueda: true when a search (the genetic algorithm) starts, whose result is the best design
// it evaluated; false once it has evaluated that result again as its last design.
void resultado_de_busqueda(bool busqueda);

// PrimerasLlamadasControl: what is done once per loaded model, set again at every model load.
struct PrimerasLlamadasControl {
    bool funciones = true;  // M_FUNCS: the first-call work is still to do
    bool dato = true;       // MTRSVO: a "DATO" transformation is still to be rearranged
};
extern PrimerasLlamadasControl primeras_llamadas_control;
void reinicia_primeras_llamadas_control();

// ServiciosRedibujo: the frame's redraws after an optimisation step (RepMF). Empty hooks draw nothing, as
// under the headless kit; the model window's own redraw is model::ganchos_modelo.PreprocesoModelo.
struct ServiciosRedibujo {
    std::function<void(std::string_view)> MagMostrada;  // sets the quantity shown in the model window
    std::function<void()> DIBFUNSG;                     // redraws every graph window
    std::function<void()> RefrescaEditores;             // shows again the files of the editor windows
};
extern ServiciosRedibujo servicios_redibujo;
void reinicia_servicios_redibujo();

// ServiciosDerivadas: the derivative step of the optimisers that the derivative comparison runs (intDER:
// DFOB and DRES of the current design by the methods of ODER entries 1 and 2, then DF and DG). Until the
// optimisers fill it at start-up, the provisional body (servicios_provisionales.cpp) forms central
// differences of the design variables through the processor for the numerical words and calls MDEREF for
// "ANA "; reinicia_servicios_derivadas puts it back.
struct ServiciosDerivadas {
    std::function<void()> intDER;
};
extern ServiciosDerivadas servicios_derivadas;
void reinicia_servicios_derivadas();

// The request record of the processor: the switches the queued orders set (each 0 or 1), the value of ILLA
// read while decoding and the print mode (1 "ANAL" + 2 "OPTI" of DAT_IRD).
struct PeticionEvaluacion {
    int objetivo = 0, restricciones = 0, dobjetivo = 0, drestricciones = 0, inicio = 0, evalua = 0,
        completa = 0, transforma = 0, escala = 0, factores = 0, pide_impresion = 0, imprime = 0;
    std::int32_t primera = 0;
    int modo_impresion = 0;
};

inline constexpr double kValorCompletado = 999.0;  // a restriction no evaluation filled (far satisfied)
inline constexpr double kEscalaMinima = 1.0e-4;    // smallest automatic scale of objective and restrictions

// --- Messages: the texts of this folder's records and messages (who writes them; how) ---
namespace mensaje_control {
// MRESTI, errors file, list-directed: kErrorMresti; kOperacion + the 4-character word + kNoValida; then
// ERRIRR "ERESTI". An order word other than "RESD" and "RESO".
inline constexpr std::string_view kErrorMresti = "**ERROR**";
inline constexpr std::string_view kOperacion = "Operacion *";
inline constexpr std::string_view kNoValida = "* no valida";
// RESTRE, the unit given, when IMPRIN is "SI": two empty records, then kIndependientes, kSubrayado,
// kTotal + n, kNumeroIndependientes + T, kConRepeticion + W, kRepeticiones + R (numbers I4), one empty
// record.
inline constexpr std::string_view kIndependientes = " Restricciones independientes";
inline constexpr std::string_view kSubrayado = " ============================";
inline constexpr std::string_view kTotal = " Numero total de restricciones            ";
inline constexpr std::string_view kNumeroIndependientes = " Numero de restricciones independientes   ";
inline constexpr std::string_view kConRepeticion = " Numero de restricciones con repeticion   ";
inline constexpr std::string_view kRepeticiones = " Numero total de repeticiones             ";
// OSCILA, evolution file, list-directed: kMaxima + the lowest restriction value, at every oscillation.
inline constexpr std::string_view kMaxima = "oscilacion. maxvrd=";
// OSCILA, three message lines: line 1 kOscilaciones and, from column 17, the subject; line 2 the design;
// line 3 the outcome. "AUTO": ATENCION_NoA; "Inte": the yes/no question.
inline constexpr std::string_view kOscilaciones = "Oscilaciones en ";
inline constexpr std::string_view kRestriccionAuto = "rest. (       )";  // number: columns 24-29
inline constexpr std::string_view kVariableAuto = "variable (    )";     // number: columns 27-29
inline constexpr std::string_view kObjetivoAuto = "Func. Objetivo";
inline constexpr std::string_view kRestriccionInte = "restricciones (        )";  // columns 32-39
inline constexpr std::string_view kVariableInte = "variable (     )";             // columns 27-31
inline constexpr std::string_view kObjetivoInte = "Funcion Objetivo";
inline constexpr std::string_view kDisenoValido = "Diseno SI valido.";
inline constexpr std::string_view kDisenoNoValidoAuto = "Diseno NO valido. (Maxv=          )";  // 25-34
inline constexpr std::string_view kDisenoNoValidoInte = "Diseno NO valido. (Maxv=         )";   // 25-33
inline constexpr std::string_view kFinProceso = "         Fin del proceso";
inline constexpr std::string_view kSigueProceso = "         Sigue el proceso";
inline constexpr std::string_view kPreguntaFin = "Fin de proceso Si/No?";
// OSCILA, errors file, list-directed: kErrorModo; kModo + MCOOS + kModoNoValido; then ERRIRR "MOSCILA".
inline constexpr std::string_view kErrorModo = "** ERROR **";
inline constexpr std::string_view kModo = "   Modo de control de oscilaciones *";
inline constexpr std::string_view kModoNoValido = "* no valido";
// ORDPRO, OPEFDA, MPCOMR, errors file, list-directed: kErrorProcesador; then kProcesador + name +
// kNoValidoProcesador, kVectorLleno, kAccion + action + kNoValidaAccion, kNingunaOrden or kTodasCero
// and kNri + nri + kNrest + nrest; the warnings kAvisoInserta (kAvisoAnula), kOrden + order + kYaExiste
// (kNoExiste); an unknown word kErrorOperacion, kOperacionOpefda + word + kNoDefinida.
inline constexpr std::string_view kErrorProcesador = " ** ERROR **";
inline constexpr std::string_view kProcesador = "    Procesador *";
inline constexpr std::string_view kNoValidoProcesador = "* no válido";
inline constexpr std::string_view kAvisoInserta = " ** AVISO** en ORDPRO";
inline constexpr std::string_view kAvisoAnula = " ** AVISO ** en ORDPRO";
inline constexpr std::string_view kOrden = "    Orden *";
inline constexpr std::string_view kYaExiste = "* a insertar ya existe";
inline constexpr std::string_view kNoExiste = "* a anular no existe";
inline constexpr std::string_view kVectorLleno = "    Vector de ordenes lleno";
inline constexpr std::string_view kAccion = "    Accion *";
inline constexpr std::string_view kNoValidaAccion = "* no válida";
inline constexpr std::string_view kErrorOperacion = "**ERROR**";
inline constexpr std::string_view kOperacionOpefda = " Operacion *";
inline constexpr std::string_view kNingunaOrden = "    No hay ninguna orden";
inline constexpr std::string_view kTodasCero = "    Todas las restricciones estan a cero";
inline constexpr std::string_view kNri = "    nri= ";
inline constexpr std::string_view kNrest = "   nrest=";
// MPCOMR, evolution file, list-directed, per completed slot: kRestriccionSin + k + kSinValor; kSePone.
inline constexpr std::string_view kRestriccionSin = " * ATENCION * Restriccion ";
inline constexpr std::string_view kSinValor = " sin valor";
inline constexpr std::string_view kSePone = "   Se pone a valor 999.0";
// MDEFDA, "MDIN" without ICPD, ATENCION_NoA.
inline constexpr std::string_view kSinDatos = "No hay datos de variables y restricciones";
// MTRSVO, errors file, list-directed: a kind not in the table kErrorTransformacion, kTransformacion + kind
// + kNoValidaTransformacion; a zero row kErrorTransformacion, kNoCompleta, " ivdis= " j " ivo=" NVO + 1;
// warnings kAvisoLimites and kAvisoNormalizacion, each followed by two lines of values. Listing (IMPTRSV
// "SI"): kVariablesDiseno, kRayaDiseno (kVariablesOptimizacion, kRayaOptimizacion), kCabeceraVariables,
// kRayaVariables, then one line per variable.
inline constexpr std::string_view kErrorTransformacion = " **ERROR**";
inline constexpr std::string_view kTransformacion = " Transformacion *";
inline constexpr std::string_view kNoValidaTransformacion = "* no válida";
inline constexpr std::string_view kNoCompleta = " Transformacion de vars. no completa";
inline constexpr std::string_view kAvisoLimites = "* ATENCION * Error en limites de variables";
inline constexpr std::string_view kAvisoNormalizacion = "* ATENCION * Error en norm. vars. opt.";
inline constexpr std::string_view kVariablesDiseno = "Variables de Diseño";
inline constexpr std::string_view kRayaDiseno = "===================";
inline constexpr std::string_view kVariablesOptimizacion = "Variables de Optimizacion";
inline constexpr std::string_view kRayaOptimizacion = "=========================";
inline constexpr std::string_view kCabeceraVariables =
    "Variable    Val. Minimo   Val. Inicial    Val. Maximo";
inline constexpr std::string_view kRayaVariables = "--------  -------------  -------------  -------------";
// MREDRE, evolution file and listing: kAtencion, kExisten + n + kVioladas, kSuperior, kNmaxroAviso + NMAXRO
// + ")." (more violated restrictions than NMAXRO); the threshold line; "   Consideradas " m
// " restricciones, del total de " nrest "." and kValorMaximo + vact + ".". Errors file after 11 moves:
// kErrorProcesador, kMaximoIteraciones, kParaEncontrar, kConsideradas, kNmaxra, kNminra, kRestsCo (+
// numbers).
inline constexpr std::string_view kAtencion = "* ATENCION *";
inline constexpr std::string_view kExisten = "Existen ";
inline constexpr std::string_view kVioladas = " restricciones violadas.";
inline constexpr std::string_view kSuperior = "Valor superior al numero máximo";
inline constexpr std::string_view kNmaxroAviso = "de restricciones a considerar (NMAXRO= ";
inline constexpr std::string_view kValorMaximo = "   Valor máximo de las restricciones consideradas = ";
inline constexpr std::string_view kMaximoIteraciones =
    "    Alcanzado el número máximo de iteraciones permitido";
inline constexpr std::string_view kParaEncontrar =
    "    para encontrar el numero de restricciones a considerar.";
inline constexpr std::string_view kConsideradas = "       * Restricciones consideradas ";
inline constexpr std::string_view kNmaxra = "       * nmaxra      ";
inline constexpr std::string_view kNminra = "       * nminra      ";
inline constexpr std::string_view kRestsCo = "       * Rests. c.o. ";
// MREDRE, the detailed report (IMPRED "SI"), evolution file.
inline constexpr std::array<std::string_view, 4> kInformeReduccion = {
    "Reducción de restricciones                  ",
    "==========================                  ", "Problema de diseño                          ",
    "------------------                          "};
inline constexpr std::string_view kTotalRestricciones = "Número total de restricciones               ";
inline constexpr std::string_view kIgualdad = "Número de restricciones de igualdad         ";
inline constexpr std::string_view kAlgoritmoOpt = "Algoritmo de optimización                   ";
inline constexpr std::string_view kRayaAlgoritmo = "-------------------------                   ";
inline constexpr std::string_view kDatosReduccion = "Datos para reducción del problema de diseño";
inline constexpr std::string_view kVmaxroDato = "Valor máximo (dato) para considerar la restricción ";
inline constexpr std::string_view kNmaxro = "Número máximo de restricciones activas      ";
inline constexpr std::string_view kVmaxroUsado = "Valor máximo (utilizado) para considerar la restricción ";
inline constexpr std::string_view kActivas = "Restricciones activas";
inline constexpr std::string_view kRayaActivas = "---------------------";
inline constexpr std::string_view kColumnasActivas = " ira irestd       restd";
inline constexpr std::string_view kPuntosActivas = ".......................";
// RESTMIN: kSinPropiedades + NPD (SEGUIR); kEnRestmin (ATENCION_NoA) after a failing query; warnings file
// kNingunaAsociada, kAsociadaPropiedad + p; listing kObligatorias, kRayaObligatorias, one line a property.
inline constexpr std::string_view kSinPropiedades = "No hay propiedades de diseño. npd = ";
inline constexpr std::string_view kEnRestmin = "En RESTMIN";
inline constexpr std::string_view kNingunaAsociada = " No hay ninguna restricción";
inline constexpr std::string_view kAsociadaPropiedad = " asociada a la propiedad ";
inline constexpr std::string_view kObligatorias = "Restricciones obligatorias";
inline constexpr std::string_view kRayaObligatorias = "==========================";
// MREVRE, evolution file then listing.
inline constexpr std::string_view kComprobacion = "Modulo de comprobacion de restricciones";
inline constexpr std::string_view kRayaComprobacion = "========================================";
inline constexpr std::string_view kPrecision = "Precisión en algoritmo de optimización   ";
inline constexpr std::string_view kAdmisible = "Valor máximo admisible de violación      ";
inline constexpr std::string_view kSinVioladas = "No hay restricciones de diseño excesivamente violadas";
inline constexpr std::string_view kExcesivas = "Restricciones de diseño excesivamente violadas";
inline constexpr std::string_view kRayaExcesivas = "----------------------------------------------";
inline constexpr std::string_view kMaximaViolacion = "Maxima violación ";
inline constexpr std::string_view kEnRestriccion = " en restricción ";
// MPTOEF, status-bar panel 6 around OintAO.
inline constexpr std::string_view kIntAO = "IntAO ...";
inline constexpr std::string_view kFinIntAO = "Fin de IntAO";
// Efda_PU, errors file, one list-directed line, then ERRIRR "Efda_PU": kErrorCimentacion + id +
// kNoValidaCimentacion ("CIM..." other than CIM2, CIM5), kErrorViga + id + kNoValidoTipo ("VA..." other than
// VA10), kErrorProblema + id + kNoValidoTipo (anything else).
inline constexpr std::string_view kErrorCimentacion = " ** ERROR **  Cimentación ";
inline constexpr std::string_view kNoValidaCimentacion = " no válida";
inline constexpr std::string_view kErrorViga = " ** ERROR ** Tipo de viga armada";
inline constexpr std::string_view kErrorProblema = " ** ERROR ** Tipo de problema";
inline constexpr std::string_view kNoValidoTipo = " no válido";
// RepMF, errors file: kErrorTransformacion; kIdentificativo + IDPU + kNoValidoIdentificativo.
inline constexpr std::string_view kIdentificativo = " Identificativo ";
inline constexpr std::string_view kNoValidoIdentificativo = " no valido";
// M_FUNCS, ERROR message: kMetodoOptimizacion + METO + kNoValidoMetodo.
inline constexpr std::string_view kMetodoOptimizacion = "Método de optimización: ";
inline constexpr std::string_view kNoValidoMetodo = " no válido";
// MP_RESD, evolution file: the section titles; errors file kOper + position + " *" + word + kNoDefinida,
// kExistenIgualdad + nri + kRestriccionesIgualdad, kAvisoVcos; status-bar panel 4 kRmv + EN15.6.
inline constexpr std::string_view kResultadosDiseno = "Resultados de diseño. Problema ";
inline constexpr std::string_view kIteracion = "Iteracion: ";
inline constexpr std::string_view kSubproblema = "Subproblema: ";
inline constexpr std::string_view kVariablesResultado = "Variables de Diseño:";
inline constexpr std::string_view kFuncionObjetivoResultado = "Funcion Objetivo: ";
inline constexpr std::string_view kRestriccionesResultado = "Restricciones:";
inline constexpr std::string_view kMasViolada = " Restricción más violada ";
inline constexpr std::string_view kRmv = " rmv = ";
inline constexpr std::string_view kDerivadasObjetivo = "Derivadas Funcion Objetivo:";
inline constexpr std::string_view kDerivadasRestricciones = "Derivadas Restricciones:";
inline constexpr std::string_view kRestriccion = "Rest.: ";
inline constexpr std::string_view kOper = " Oper. ";
inline constexpr std::string_view kExistenIgualdad = "    Existen ";
inline constexpr std::string_view kRestriccionesIgualdad = " restricciones de igualdad.";
inline constexpr std::string_view kAvisoVcos = " AVISO ***** intenta pasar por EPRESD *****";
// MP_RESD, ATENCION_NoA: the option menu "Oint" needs a console the program does not have.
inline constexpr std::string_view kMenuNoDisponible = "Menú de opciones de resultados (Oint) no disponible";
// OintAO, errors file, list-directed, then ERRIRR "OintAO": kErrorCorto; kOperacionAst + word +
// kNoDefinida (a word that is no operation) or kNingunaOperacion (OIAO holds only "****").
inline constexpr std::string_view kErrorCorto = " **ERROR**";
inline constexpr std::string_view kOperacionAst = "   Operacion *";
inline constexpr std::string_view kNoDefinida = "* no definida";
inline constexpr std::string_view kNingunaOperacion = "   No se ha pedido ninguna operacion";
// OintAO's objective, then ERRIRR "MFOBJ": kErrorCorto; kFuncionObjetivoAst + TFUN + kNoValidaAst, or
// kCoscNoImplementada (after the cost sum is stored).
inline constexpr std::string_view kFuncionObjetivoAst = "   Funcion Objetivo *";
inline constexpr std::string_view kNoValidaAst = "* no valida";
inline constexpr std::string_view kCoscNoImplementada = "   Funcion objetivo COSC, no implementada";
// FOBVPC, then ERRIRR "FOBVPC": kErrorFobvpc; kTipoElementoAst + kind + kNoValidoTilde. kErrorAsteriscos;
// kFactorCoste + basis + kNoValidoEspacio, or kFuncionObjetivo + kind + kNoValidaSin.
inline constexpr std::string_view kErrorFobvpc = "**ERROR**";
inline constexpr std::string_view kTipoElementoAst = "  Tipo de elemento *";
inline constexpr std::string_view kNoValidoTilde = "* no válido";
inline constexpr std::string_view kErrorAsteriscos = " ** ERROR ** ";
inline constexpr std::string_view kFactorCoste = " Factor de coste ";
inline constexpr std::string_view kNoValidoEspacio = " no va lido";
inline constexpr std::string_view kFuncionObjetivo = " Funcion Objetivo ";
inline constexpr std::string_view kNoValidaSin = " no valida";
// ERESTS, the count check, then ERRIRR "ERESTS": kErrorEspacios; kCalculadas + count + kDistinto +
// kDefinido + NREST + kCierre (one record).
inline constexpr std::string_view kErrorEspacios = " ** ERROR **";
inline constexpr std::string_view kCalculadas = "    Numero de restricciones calculadas (";
inline constexpr std::string_view kDistinto = ") distinto del numero";
inline constexpr std::string_view kDefinido = " definido (";
inline constexpr std::string_view kCierre = ")";
// ERESTT, then ERRIRR "ERESTT": kErrorCorto; kNumeroElemento + e + kNoValido; kRestriccionTension + row,
// NRT, columns of INFE. kErrorCinco; kTipoRestriccion + word + kNoValidaAst.
inline constexpr std::string_view kNumeroElemento = "   Numero de Elemento ";
inline constexpr std::string_view kNoValido = " no valido";
inline constexpr std::string_view kRestriccionTension = "   Restriccion de tension ";
inline constexpr std::string_view kErrorCinco = " ** ERROR ** 5";
inline constexpr std::string_view kTipoRestriccion = "    Tipo de restriccion *";
// TENSIO, then ERRIRR "TENSIO": kErrorCorto; kTipoElemento + kind + kNoImplementado.
inline constexpr std::string_view kTipoElemento = " Tipo de Elemento ";
inline constexpr std::string_view kNoImplementado = " no implementado";
// TENART: kAreaElemento + e + kCero (SEGUIR); errors file kErrorCorto, kTipoPandeo + word + kNoValido;
// every failure ends with kEnTenart (ATENCION_NoA) and the state word 1.
inline constexpr std::string_view kAreaElemento = "Area elemento: ";
inline constexpr std::string_view kCero = " cero";
inline constexpr std::string_view kEnTenart = "En TENART";
inline constexpr std::string_view kTipoPandeo = " Tipo de Pandeo ";
// TENRIP, TENRIE, then ERRIRR with their name: kErrorEspacios; kPandeoEuler, or kPandeoTipo + word +
// kNoImplementado. TENRIE: kErrorTenrie; kTipoPerfil + family + kNoImplementado.
inline constexpr std::string_view kPandeoEuler = "    Pandeo PANE (EULER) no implementado";
inline constexpr std::string_view kPandeoTipo = "    Pandeo tipo ";
inline constexpr std::string_view kErrorTenrie = "** ERROR ** en tenrie";
inline constexpr std::string_view kTipoPerfil = "   Tipo de perfil ";
// ERESTE, then ERRIRR "ERESTE": kErrorEsbeltez; kIndiceEsbeltez; kElementoEsbeltez + e + kIndice + code.
inline constexpr std::string_view kErrorEsbeltez = " **ERROR";
inline constexpr std::string_view kIndiceEsbeltez = " Indice de restriccion esbeltez mal";
inline constexpr std::string_view kElementoEsbeltez = " Elemento";
inline constexpr std::string_view kIndice = ". Indice";
// MTORNIL, then ERRIRR "ETORNIL": the texts of checks::mensaje_tornillos (kErrorEspacio; kTipoTornillo +
// TIPTOR + kNoValido, or kTipoInd4 + ind4 + kNoValido); kErrorCorto; kCapacidadNula + element (a
// bearing or shear capacity not above zero).
inline constexpr std::string_view kCapacidadNula = " Capacidad de tornillo nula o negativa. Elemento ";
}  // namespace mensaje_control

// --- Messages of the heuristic design methods (stress ratio, design scaling, resizing, discrete profiles,
// optimum sensitivities) ---
namespace mensaje_heuristicos {
// EESCV, errors file, list-directed, then ERRIRR "EESCV": kErrorEescv; kVariableDiseno + X +
// kVariasPropiedades; kSegundaAfectada + kpd (one design variable drives two property sets). Or
// kErrorEescv; kEstabilidad + slot + kConValor + g; kEstabilidadNoValida (a global-stability value with
// g + 1 <= 0).
inline constexpr std::string_view kErrorEescv = " **ERROR**";
inline constexpr std::string_view kVariableDiseno = " La variable de diseño ";
inline constexpr std::string_view kVariasPropiedades = " afecta a varias propiedades.";
inline constexpr std::string_view kSegundaAfectada = " La segunda afectada es kpd= ";
inline constexpr std::string_view kEstabilidad = " Restricción de estabilidad global ";
inline constexpr std::string_view kConValor = " con valor ";
inline constexpr std::string_view kEstabilidadNoValida =
    " Factor crítico nulo o negativo (g + 1 <= 0): Stress Ratio no válido";
// EESCV, listing: kFactores + mode + kContinuas (kDiscretas); kColumnasFactores (+ kColumnaDiscreta); a
// rule of 51 (59) "="; one row per property set.
inline constexpr std::string_view kFactores = "Factores de Escalado. Método: ";
inline constexpr std::string_view kContinuas = " Variables continuas";
inline constexpr std::string_view kDiscretas = " Variables discretas";
inline constexpr std::string_view kColumnasFactores = "kpg   fac_t   fac_e   fac_d  fac_eg   fac_m  fac_rc";
inline constexpr std::string_view kColumnaDiscreta = "  fac_rd";
// StressRatio, listing: two empty lines, " " kIteracionSR + i (I4), a rule of 35 "=".
inline constexpr std::string_view kIteracionSR = "Iteración Stress Ratio número ";
// MP_StressRatio, INFORMACION_NoA: kRealizadas, " ", the steps (I3), "  ", kIteracionesSR.
inline constexpr std::string_view kRealizadas = "Realizadas";
inline constexpr std::string_view kIteracionesSR = "iteraciones de Stress Ratio";
// M_ESCD: ATENCION kMaximoEscalados; or INFORMACION two lines: kViolacionMaxima + " " + the smallest value
// (F8.4); "en " + the iterations (I2) + kIteracionesEscalado.
inline constexpr std::string_view kMaximoEscalados =
    "Realizado el número máximo de iteraciones (10) en Escalado de Diseño";
inline constexpr std::string_view kViolacionMaxima = "Se ha obtenido un diseño con violación máxima:";
inline constexpr std::string_view kIteracionesEscalado = " iteraciones de Escalado de Diseño";
// M_ESCD on a variable two property sets read, ATENCION: kEscaladoNoValido, then the variable's line.
inline constexpr std::string_view kEscaladoNoValido = "Escalado de Diseño no válido:";
// MPROPS_V, errors file, list-directed, then ERRIRR "EPROPS_V": a violated displacement restriction
// kErrorRedimensionado, kHayDesplazamiento, kRedimensionadoNoValido; a flagged property on a variable not
// active kErrorEnRedimensionado, kCambiarPropiedad + kpd, kVariableNoLibre + X; a variable above its upper
// bound kErrorEnRedimensionado, kLaPropiedad + kpd, kAsociadaVariable + X, kConValorLinea + value,
// kExcedeMaximo + DMAX; violated restrictions no property can fix kErrorEnRedimensionado, kSinRemedio, then
// one line each: kRestriccionViolada + slot, " ", kind, kEstado + load case, kValor + g.
inline constexpr std::string_view kErrorRedimensionado = " ** ERROR **";
inline constexpr std::string_view kHayDesplazamiento = "    Hay restricciones de desplazamiento";
inline constexpr std::string_view kRedimensionadoNoValido = "    REDIMENSIONADO no valido";
inline constexpr std::string_view kErrorEnRedimensionado = "** ERROR ** en Redimensionado";
inline constexpr std::string_view kCambiarPropiedad = "   Se intenta cambiar la propiedad ";
inline constexpr std::string_view kVariableNoLibre = "   asociada a la variable (no libre)";
inline constexpr std::string_view kLaPropiedad = "   La propiedad ";
inline constexpr std::string_view kAsociadaVariable = "   asociada a la variable ";
inline constexpr std::string_view kConValorLinea = "   con valor ";
inline constexpr std::string_view kExcedeMaximo = "   excede el valor maximo ";
inline constexpr std::string_view kSinRemedio =
    "   Restricciones violadas que ninguna propiedad de diseño puede corregir:";
inline constexpr std::string_view kRestriccionViolada = "   Restricción ";
inline constexpr std::string_view kEstado = " estado de carga ";
inline constexpr std::string_view kValor = " valor ";
// MREDIM, ATENCION, three lines: kAvisoMredim, kSinVariablesPropiedad, kAsociadasActivas (no active property
// variable); kAvisoMredim, kHay + NRD + kRestriccionesDesplazamiento (list-directed),
// kRedimensionadoNoValidoAviso (the resizing is not run); kAvisoMredim, kSinGamasCatalogo,
// kRedimensionadoNoValidoAviso (no catalogue ranges: not run). ATENCION kMaximoRedimensionados (the iteration
// limit). MREDIM, errors file, then ERRIRR "MREDIM": kErrorRedimensionado; kSoloElementosFinitos + IDPU (a
// problem other than a finite-element one).
inline constexpr std::string_view kSoloElementosFinitos =
    "    REDIMENSIONADO solo en problemas de elementos finitos (TOEF). Problema ";
inline constexpr std::string_view kAvisoMredim = "** AVISO ** en mredim";
inline constexpr std::string_view kSinVariablesPropiedad = "   No hay variables de propiedades";
inline constexpr std::string_view kSinGamasCatalogo = "   Las propiedades de diseño no son de catálogo";
inline constexpr std::string_view kAsociadasActivas = "   asociadas a variables activas";
inline constexpr std::string_view kHay = "   Hay ";
inline constexpr std::string_view kRestriccionesDesplazamiento = " restricciones de desplazamiento.";
inline constexpr std::string_view kRedimensionadoNoValidoAviso = "   REDIMENSIONADO no válido.";
inline constexpr std::string_view kMaximoRedimensionados =
    "Realizado el número máximo de iteraciones (50) en Redimensionado";
// MREDIM, listing: two empty lines, " " kIteracionRedimensionado + ITEROPT (I4), " " 37 "*", " "
// kColumnasPerfiles, " " 34 "=", one row per design property: kpg (I3), kpd (I3), the label, A (D12.5).
inline constexpr std::string_view kIteracionRedimensionado = "REDIMENSIONADO. Iteracion numero ";
inline constexpr std::string_view kColumnasPerfiles = "kpg  kpd        Perfil        area";
// MVDISC: the console, list-directed, per pass: 45 "*", kDiscretizacionIter + pass, 45 "*". One-shot,
// evolution file: 36 "*", kRoundUp, 36 "*", then the dump of EPRE. ATENCION_NoA kMaximoPasadas (five passes).
inline constexpr std::string_view kDiscretizacionIter = "Discretización de perfiles, iter_d = ";
inline constexpr std::string_view kRoundUp = "Discretización de Perfiles (RoundUp)";
// The search around the discrete solution, status-bar panel 3 before each trial design: kBusquedaDiscreta +
// round (I4) + kPropiedadBusqueda + kpd (I4) + "/" + npd (I4) + kFobjBusqueda + the objective (F15.6).
inline constexpr std::string_view kBusquedaDiscreta = "Búsqueda discreta: ronda ";
inline constexpr std::string_view kPropiedadBusqueda = ", propiedad ";
inline constexpr std::string_view kFobjBusqueda = ", Fobj =";
inline constexpr std::string_view kMaximoPasadas = "Número máximo (5) de iteraciones de discretización.";
// EVDISC, evolution file and listing, list-directed: kPosibleSolucion, kRayaSolucion; kViolaRestricciones
// before each repair by resizing. The pass report on the listing (D-forms of 14 columns).
inline constexpr std::string_view kPosibleSolucion = " Obtenida una posible solucion discreta";
inline constexpr std::string_view kRayaSolucion = " **************************************";
inline constexpr std::string_view kViolaRestricciones =
    " * ATENCION * El diseño discreto viola restricciones";
inline constexpr std::string_view kDiscretizacion = "Discretización: ";
inline constexpr std::string_view kSoluciones = "Soluciones continuas y discretas";
inline constexpr std::string_view kFuncionObjetivoDisc = "Función objetivo";
inline constexpr std::string_view kColumnasObjetivo = "       v_cont.        v_act.       v_disc. % inc_f";
inline constexpr std::string_view kPropiedades = "Propiedades";
inline constexpr std::string_view kMinimoDiscretizar = "Numero minimo de propiedades a discretizar   ";
inline constexpr std::string_view kNumeroDiscretasTexto = "Numero de propiedades discretas              ";
inline constexpr std::string_view kColumnasPropiedades =
    "kpd        v_cont.        v_act.       v_disc. % inc_p   % inc_f    estado no. nd.";
inline constexpr std::string_view kDiscreta = "discreta";
inline constexpr std::string_view kIncrementoEstimado = "Incremento estimado de la función objetivo";
inline constexpr std::string_view kGeometria = "Geometría";
inline constexpr std::string_view kColumnasGeometria =
    "kvg        v_cont.        v_act.       v_disc. % inc_v";
// INSOPD, errors file, list-directed, then ERRIRR "INSOPD": kErrorSensibilidad; kProblema + IDPU + kNoExiste.
inline constexpr std::string_view kErrorSensibilidad = " **ERROR**";
inline constexpr std::string_view kProblema = " Problema ";
inline constexpr std::string_view kNoExiste = " no existe";
// MP_ESOP, errors file, list-directed, then ERRIRR "MP_ESOP": kTipoSensibilidades + OSOP(2) + kNoValidoTipo;
// kTiposValidos. The report on the listing: kSensibilidadesOptimo and its parts.
inline constexpr std::string_view kTipoSensibilidades = " Tipo de sensibilidades del óptimo *";
inline constexpr std::string_view kNoValidoTipo = "* no válido";
inline constexpr std::string_view kTiposValidos = " Tipos válidos: DFF y DFC";
inline constexpr std::string_view kSensibilidadesOptimo = "SENSIBILIDADES DEL OPTIMO";
inline constexpr std::string_view kSensibilidadesObjetivo = "Sensibilidades Función Objetivo";
inline constexpr std::string_view kSensibilidadesVariables = "Sensibilidades Variables";
inline constexpr std::string_view kSensibilidadesRestricciones = "Sensibilidades Restricciones";
}  // namespace mensaje_heuristicos

// --- Messages of the analytic sensitivities (errors file, list-directed records, unless said otherwise) ---
namespace mensaje_sensibilidad {
inline constexpr std::string_view kErrorCorto = " **ERROR**";
inline constexpr std::string_view kErrorAsteriscos = " ** ERROR **";
inline constexpr std::string_view kErrorPegado = "** ERROR **";
// lista_derivables: kErrorCorto; kNoImplementadas; kAgrupadas + the restriction.
inline constexpr std::string_view kNoImplementadas = "   Derivadas analiticas no implementadas";
inline constexpr std::string_view kAgrupadas =
    "   para restricciones agrupadas por propiedades. Restriccion ";
// ... or kOtraRegla + the restriction (the "NBE-MV" standard, the ASCE checks, the fitter's weight).
inline constexpr std::string_view kOtraRegla =
    "   para tensiones por norma, ASCE o peso del montador. Restriccion ";
// MDERAR: kErrorCorto; kNoImplementadas; kParaElementos + kind + "*" (first group not "BNAE").
inline constexpr std::string_view kParaElementos = "   para elementos del tipo *";
// EDERAR, evolution file: no active restriction, no design variable.
inline constexpr std::string_view kSinActivas = " * ATENCION * No hay restricciones activas";
inline constexpr std::string_view kSinVariables = " * ATENCION * No hay variables activas";
// EDERAR, listing ("AUTO"): an empty line, kDatos, kRayaDatos, "nvdisa= " n "   nhca=" n "   nra= " n.
inline constexpr std::string_view kDatos = "Datos para derivadas analiticas";
inline constexpr std::string_view kRayaDatos = "===============================";
inline constexpr std::string_view kNvdisa = "nvdisa= ";
inline constexpr std::string_view kNhca = "   nhca=";
inline constexpr std::string_view kNra = "   nra= ";
// EDERAR: kErrorCorto, kFormaErronea (ODER(3) none of AUTO, NORM, ADJU); kErrorPegado, kPrograma + PAEF +
// "* no valido"; a record read back: kErrorCorto, kEnArchivo + label + "*", kIostat + status, kLnorm ..,
// or the header mismatches kLecturaDudx / kLecturaDgdu with kDistinta and the headers.
inline constexpr std::string_view kFormaErronea = " Forma de calculo de derivadas erronea";
inline constexpr std::string_view kPrograma = "   Programa de analisis *";
inline constexpr std::string_view kNoValido = "* no valido";
inline constexpr std::string_view kEnArchivo = " En archivo *";
inline constexpr std::string_view kIostat = " IOSTAT= ";
inline constexpr std::string_view kLnorm = " lnorm= ";
inline constexpr std::string_view kLadju = "   ladju=";
inline constexpr std::string_view kIvdis = " ivdis= ";
inline constexpr std::string_view kIhc = "   ihc=";
inline constexpr std::string_view kIrest = " irest= ";
inline constexpr std::string_view kIresta = "   iresta=";
inline constexpr std::string_view kKrg = " krg  = ";
inline constexpr std::string_view kKresta = "   kresta=";
inline constexpr std::string_view kNraLinea = " nra  = ";
inline constexpr std::string_view kLecturaDudx = " Inf. de lectura de DUDX o DFDX:";
inline constexpr std::string_view kLecturaDgdu = " Inf. lect. de DGDU o KIDGDU:";
inline constexpr std::string_view kDistinta = " distinta de la de escritura:";
// The 12-character labels of the job files in the read reports.
inline constexpr std::string_view kEtiquetaDgdu = "ldgdu       ";
inline constexpr std::string_view kEtiquetaDfdx = "ldfdx       ";
inline constexpr std::string_view kEtiquetaDudx = "ldudx       ";
inline constexpr std::string_view kEtiquetaKidg = "lkidgdu     ";
// EDPGDU, EDPGDX: kErrorCorto; kDerivadas + kEuler / kAsce (compressed bar of that buckling kind).
inline constexpr std::string_view kDerivadas = "   Derivadas analiticas ";
inline constexpr std::string_view kEuler = " pandeo tipo EULER no implementadas";
inline constexpr std::string_view kAsce = " pandeo tipo ASCE no implementadas";
// EDFGDX: kErrorCorto; kVariasVariables; kNoImplementadaDer; " NPD= " NPD " NMTAP= " nt " NMVAP= " nf.
inline constexpr std::string_view kVariasVariables = " Dependencia del area de varias variables";
inline constexpr std::string_view kNoImplementadaDer = " no implementada en derivadas analiticas";
// D_RGIRO: kErrorCorto; kTipoVariable + kind + "* no valida", or kEje + axis + kNoValidoElemento + element.
inline constexpr std::string_view kTipoVariable = " Tipo de variable *";
inline constexpr std::string_view kNoValida = "* no valida";
inline constexpr std::string_view kEje = " Eje perp. plano pand. *";
inline constexpr std::string_view kNoValidoElemento = "* no valido. Elemento ";
// MDERAF: kErrorAsteriscos; kFuncionObjetivo; kConMaterial.
inline constexpr std::string_view kFuncionObjetivo =
    " Derivadas analiticas de Funcion Objetivo no implementadas";
inline constexpr std::string_view kConMaterial = " con variables de material.";
// MDCOOR/EDCOOR: kCoordIndep + j + kNoValidaMax + NCD, kNudo + n + kDim + d;
// kErrorCoordenadas, kNoDerivables, kDespues + 50 + kIteraciones, kFalta + node + kDimPunto + d; an
// intersection node: kErrorCorto, kInterseccion + node, kNoDerivable.
inline constexpr std::string_view kCoordIndep = "   Coord. indep. ";
inline constexpr std::string_view kNoValidaMax = " no valida. Max. ";
inline constexpr std::string_view kNudo = "   Nudo ";
inline constexpr std::string_view kDim = " dim. ";
inline constexpr std::string_view kErrorCoordenadas = " **ERROR** En derivadas de coordenadas";
inline constexpr std::string_view kNoDerivables = " Existen coordenadas no derivables";
inline constexpr std::string_view kDespues = " Despues de ";
inline constexpr std::string_view kIteraciones = " iteraciones";
inline constexpr std::string_view kFalta = " Falta derivar nudo ";
inline constexpr std::string_view kDimPunto = " dim.";
inline constexpr std::string_view kInterseccion = "   Nudo de interseccion de rectas ";
inline constexpr std::string_view kNoDerivable = "   sin derivadas analiticas de coordenadas";
// MP_COMPDER: kErrorCorto, kComprobacion (analytic derivatives in force); evolution file kAnaliticas,
// kNumericas before the dumps; listing kComparacionObjetivo, kRayaObjetivo, kComparacionRestricciones,
// kRayaRestricciones, kRest + j (I4).
inline constexpr std::string_view kComprobacion = "   Comprobacion de derivadas analiticas no valida";
inline constexpr std::string_view kAnaliticas = " Derivadas analiticas";
inline constexpr std::string_view kNumericas = " Derivadas numericas";
inline constexpr std::string_view kComparacionObjetivo = " Comparacion Derivadas Funcion Objetivo (%):";
inline constexpr std::string_view kComparacionRestricciones = " Comparacion Derivadas Restricciones (%):";
inline constexpr std::string_view kRest = "  Rest.: ";
}  // namespace mensaje_sensibilidad

// --- matrices_problema.cpp: the problem arrays of the solvers ---
// ASMEOP = ASignacion de Matrices del problema Exacto de OPtimizacion: F, G, DF, DG, ACTI zero-filled at
// the sizes of ICON, ACTI(1..m) true. 0 done, 1 failed (ERRIRR "ASMEOP").
[[nodiscard]] int ASMEOP();
// ASMEAP = ASignacion de Matrices del problema APRoximado: the exact arrays and those of the approximate
// subproblem for METO and APRO; nueva_secuencia not 0 starts the history anew. 0 or 1 (ERRIRR "ASMEAP").
[[nodiscard]] int ASMEAP(int nueva_secuencia);
// OPER_SUB = OPERaciones SUBsidiarias: LTOR := true when LASCE exists and is true. 0 or 1 (ERRIRR).
[[nodiscard]] int OPER_SUB();

// --- indices_restricciones.cpp: restriction index tables ---
// MRESTI = Marca RESTricciones a evaluar: "RESD" the design problem's restrictions to consider, "RESO"
// those of the optimiser's problem, flagged 1 in IRES. 0 or 1 (ERRIRR "MRESTI" or "ERESTI").
[[nodiscard]] int MRESTI(std::string_view orden);
// restricciones_consideradas: the restrictions to consider (1..NR0 and those IRDC names), NRES flags.
[[nodiscard]] int restricciones_consideradas(std::vector<bool>& consideradas);
// BUSRES = BUSca el valor de RESTriccion umbral: the value with the most candidates at or below it, not
// above the limit.
void BUSRES(std::span<const double> v, int limite, double& umbral, std::span<const std::int32_t> lista,
            int nlista, int usa_lista, int nfijas, int n, int& ndebajo, double& referencia,
            std::span<const std::int32_t> repetida, std::string_view texto,
            std::span<const std::int32_t> excluida);
// RESTRE = RESTricciones REpetidas: flags the values within tol of an earlier independent one and prints
// the summary on the unit when IMPRIN is "SI". 0 or 1 (ERRIRR "RESTRE").
[[nodiscard]] int RESTRE(std::span<const double> v, int n, double tol, std::span<std::int32_t> repetida,
                         int unidad);

// --- objetivo_restricciones.cpp: objective and restrictions after an analysis ---
// OintAO = Optimizacion: INTerfase Analisis/Optimizacion: the objective FOBJ(1) and/or the restriction
// slots REST, I_REST, IRLL of the analysed design, by the operation words of OIAO ("FUNV"/"FUND",
// "RESV"/"RESD", "BORR" clears OIAO first). Failures: ERRIRR "OintAO", "MFOBJ", "FOBVPC", "MRESTS", ...
void OintAO();
// FOBVPC = Funcion OBjetivo: Valor Por Componentes: the sum over the elements of the objective kind
// TFUN ("PESO" "VOLU" "LONG" "SUPE" "COST" "COSC"; TCOS, COST by property set for the cost kinds) into
// valor. 0 done; 1 failed (ERRIRR "FOBVPC", valor unchanged).
[[nodiscard]] int FOBVPC(std::span<const store::Texto<4>> TCOS, std::span<const float> COST,
                         std::string_view TFUN, double& valor);

// --- conjunto_restricciones.cpp: the restriction set ---
// ERESTS = Evaluacion de RESTricciones: every restriction slot of the analysed design in the fixed
// order of kinds (stress and buckling, global buckling, plate buckling, slenderness, displacement,
// global stability), by load case and row. Failures: ERRIRR "MRESTT", "MRESTE", "MRESTD", "ERESTD",
// "MREST_EG", "ERESTS".
// The corner sine the elements of a shape design's mesh keep at least (about 3 degrees: an element as thin
// as that still gives a sound stiffness).
inline constexpr double kSenoMinimoMalla = 0.05;
struct CuentasRestricciones {
    int nrt = 0, nre = 0, nrpg = 0, nrpl = 0, nrd = 0, nreg = 0;  // rows of each kind's list
    int nrm = 0;                                                  // 1: a shape design's mesh validity
    int nrest = 0;                                                // NREST, the slots
};
void ERESTS(const CuentasRestricciones& cuentas, bool lasce, std::string_view norma);

// --- restricciones_tension.cpp: stress and buckling restrictions ---
// ERESTT = Evaluacion de RESTricciones de Tension: the rows of I_RT of load case `caso` into the slots
// after `contador` (under a grouped set: contador + property set; contador ends at + npg).
void ERESTT(int nrt, int& contador, bool agrupada, int caso, int npg, bool peso_propio, bool lasce,
            std::string_view norma);
// TENART = TENsiones en bARras aTiculadas: pin-jointed bars (and every bar under the ASCE checks).
void TENART(int elemento, int caso, std::string_view tipo, std::string_view pandeo, double& valor, bool lasce,
            bool peso_propio);
// TENRIP = TENsiones en baRras rIgidas Planas; TENRIE = TENsiones en baRras rIgidas Espaciales.
void TENRIP(int elemento, int caso, std::string_view tipo, std::string_view pandeo, double& valor);
void TENRIE(int elemento, int caso, std::string_view tipo, std::string_view pandeo, double& valor);
// dten_eb = restriccion de TENsion de Von Mises: 1 - TVMG / SIGT.
void dten_eb(int elemento, int caso, double& valor);

// --- restricciones_esbeltez.cpp: slenderness restrictions ---
// ERESTE = Evaluacion de RESTricciones de Esbeltez: the rows of I_RE for load case `caso` into the
// slots after `contador` (grouped: contador + property set, ending at + npg).
void ERESTE(int nre, int npg, int caso, bool agrupada, int& contador);

// --- tornillos.cpp: bolt counts of bolted members ---
// MTORNIL = Modelo: TORNILlos: NTOR (bolts of each element) sized for the largest axial force over the
// load cases, and DTOR, EPER, BPER ("d", "e", "b" of the catalogue profile of each design property).
void MTORNIL();

// --- oscilaciones.cpp: oscillation control ---
// OSCILA = OSCILAciones: watches the designs of a run for reversals and answers with a code (above).
// 0 done, 1 failed (ERRIRR "EOSCILA", "OSCILA" or "MOSCILA").
[[nodiscard]] int OSCILA(int inicio, int maximo_defecto, int& codigo);

// --- procesador.cpp: the evaluation processor MPEFDA ---
// ORDPRO = ORDenes del PROcesador: "PO" queues, "AO" removes, "IO" clears orders of OFDA.
void ORDPRO(std::string_view procesador, std::string_view orden, std::string_view accion);
// OPEFDA = OPeraciones del Evaluador: decodes OFDA into the request record. 0 or 1 (ERRIRR "OPEFDA").
[[nodiscard]] int OPEFDA(PeticionEvaluacion& p);
// MDEFDA = Modulo De Evaluacion de Funciones y Derivadas: runs the queued orders (state word on failure).
void MDEFDA();
// MPCOMR = Modulo de COMpletado de Restricciones: unfilled restriction slots become 999.0.
void MPCOMR();
// MTRSDA = Matriz de TRansformacion de Derivadas: DFOB, DRES carried to DF, DG.
void MTRSDA();
// MESFDA = Modulo de EScalado de Funciones y Derivadas: scale factors and scaled F, G, DF, DG.
void MESFDA(int factores, int escala);
// MIMPRO = Modulo de IMPresion de Resultados de Optimizacion: ORDA from DAT_IRD, then MP_RESD.
void MIMPRO();

// --- variables_optimizador.cpp: optimiser variables ---
// MTRSVO = Matriz de TRansformacion de Variables de Optimizacion: VCD0, MTRS by TRSVAR; VOPT, XLV, XUV
// from the design moved into its bounds (ERRIRR "MTRSVO" or "ETRSVO").
void MTRSVO();
// ACUMPOS = ACUMula por POSiciones: out(1..n) = 0, out(index(i)) += values(i) where index(i) > 0.
void ACUMPOS(int n, std::span<double> out, int m, std::span<const std::int32_t> indice,
             std::span<const double> valores);

// --- seleccion_restricciones.cpp: restriction selection ---
// MREDRE = Modulo de REDuccion de REstricciones: INDR, RESTA, ICON(1..2), DRES, IDRES (ERRIRR "MREDRE",
// "REDRES").
void MREDRE();
// RESTMIN = RESTricciones MINimas: the obligatory restrictions of each design property, flagged in INDRCO.
void RESTMIN(std::string_view idpu, std::span<const double> REST, int nrest, std::span<std::int32_t> INDRCO,
             int nminrp, int nmaxro, int& nco, std::span<const std::int32_t> INDREP);
// MREVRE = Maxima Restriccion Violada de REstricciones: the violation check. 0 or 1 (ERRIRR "MREVRE").
[[nodiscard]] int MREVRE(std::int32_t& violado, std::int32_t& violado_contado, double& minimo);

// --- evaluacion_diseno.cpp: the design evaluation step ---
// MPTOEF = Modulo del Problema TOEF: a finite-element design written into the model, analysed (restriction
// values only) and evaluated by OintAO (ERRIRR "MPTOEF").
void MPTOEF(int objetivo, int restricciones, int impresion);
// Efda_PU = Evaluacion de Funciones y Derivadas de un Problema Unico: a special problem's entry by IDPU;
// marks in IRLL the slots it was asked to fill (ERRIRR "Efda_PU").
void Efda_PU(int objetivo, int restricciones, int dobjetivo, int drestricciones, int primera, int impresion);
// RepMF = REPresenta Modelo y Funciones: the redraw after an optimisation step (ERRIRR "RepMF").
void RepMF();
// The print orders of the results (named scalars, created at start-up) and the labels of the graphs window
// (shared prefix "########", created at start-up), which every optimisation method writes:
inline constexpr store::Nombre kOrdenImpresion{"IMRO"};        // E: print order (first word)
inline constexpr store::Nombre kOrdenImpresionDiseno{"IMRD"};  // E, shared: design-results print order
inline constexpr store::Nombre kCabg{"CABG"};                  // A 1: kind of the last evaluation
inline constexpr store::Nombre kRefu{"REFU"};                  // A 1: reference of its function values
// etiquetas_graficos: CABG (when cabg is not empty) and REFU written for the graphs window; 1 after
// ERRIRR under `rutina`.
[[nodiscard]] int etiquetas_graficos(std::string_view cabg, std::string_view refu, std::string_view rutina);
// analisis_fallidos: the analyses of designs that have failed since the start (a mechanism, a design
// without a geometry), for the optimisers, which do not call the analysis engine themselves.
[[nodiscard]] std::int32_t analisis_fallidos();

// --- funciones_metodo.cpp: function evaluation by method ---
// M_FUNCS = Modulo de FUNCioneS: the scaled F and G of the current design, with the first-call set-up.
void M_FUNCS(int nuevo);
// evalua_todas: every restriction of the current design evaluated (a pass leaves the others a placeholder
// far on the satisfied side), with the design's print when `imprime`, before a check against the
// restrictions not handed to the solver. 1 after ERRIRR (MRESTI); a failed evaluation sets IESTADO.
[[nodiscard]] int evalua_todas(bool imprime);
// M_VCONT = Modulo de Variables CONTinuas: DISCP false, MAPROE, VOPT from VDIS (ERRIRR "M_VCONT").
void M_VCONT();
// M_VDISC = Modulo de Variables DISCretas: the catalogue profiles applied (kept with discreto not 0).
void M_VDISC(int discreto);

// --- resultados_diseno.cpp: design results ---
// MP_RESD = Modulo de Presentacion de RESultados de Diseño: the sections of ORDA on the evolution file.
void MP_RESD();
// MP_RESU = Modulo de Presentacion de RESUltados: the final results (re-analysis and listings, or printed
// evaluation of a special problem).
void MP_RESU(int sin_listado);
// resumen_diseno: FOBJ(1) and the smallest REST(k), k = 1..NRES, of the slots the last pass filled (IRLL;
// every slot without it). 0 done; 1 FOBJ, REST or ICPD missing: no design problem.
[[nodiscard]] int resumen_diseno(ResumenDiseno& r);

// --- relacion_tensiones.cpp: the stress-ratio method ---
// MESCV = Modulo de ESCalado de Variables: one resizing step, "srat" (stress ratio, a factor per property
// set, minimo its lower bound) or "esca" (design scaling, one common factor); the factor table on the
// listing (ERRIRR "MESCV" or "EESCV").
void MESCV(std::string_view modo, double minimo);
// StressRatio = STRESS RATIO: `iteraciones` steps, evaluated; returns the steps carried out (ERRIRR
// "StressRatio" and those of the step).
int StressRatio(int evalua_primero, int evalua_ultimo, int iteraciones, double minimo);
// MP_StressRatio = Modulo de Programacion: STRESS RATIO: the order CRIT_OPTI (NITSR0 steps and the
// information message; ERRIRR "MP_StressRatio").
void MP_StressRatio();

// --- escalado_diseno.cpp: the design scaling ---
// M_ESCD = Modulo de ESCalado del Diseño: scaling iterations until no restriction is violated (10 at most);
// estado := 0 at a normal end.
void M_ESCD(int evalua_primero, std::int32_t& estado);
// mp_EscalV = Modulo de Programacion: ESCALado de Variables: the order ESCA_DISE (ERRIRR "mp_EscalV").
void mp_EscalV();

// --- redimensionado.cpp: resizing on catalogue profiles ---
// MPROPS_V = Modulo de PROPiedades: Variables: modo 1 the active property variables to their lower bounds,
// modo 0 the properties of violated elements one profile up (cambio 1 when one was); ERRIRR "EPROPS_V",
// "MPROPS_V".
void MPROPS_V(std::int32_t& cambio, int modo);
// MREDIM = Modulo de REDIMensionado: the resizing run (ERRIRR "MREDIM" and those of the update).
void MREDIM(int evalua_primero, int redibuja_cada, int redibuja_mejor);

// --- perfiles_discretos.cpp: the discrete profile design ---
// The continuous optimisation a discrete profile design starts from (`primera`: the first evaluation, the
// aids, then the method) and runs again after each pass (`otra`: the method alone). The optimisers, which
// are built on this folder, hand theirs, and their progress dialog (`progreso`: paso 0 opens it, 1..pasos
// shows the step and the objective, above pasos closes it), which gives a stop asked meanwhile back in the
// state word; empty, the search around the discrete solution shows only the status bar.
struct OptimizacionContinua {
    std::function<void()> primera, otra;
    std::function<void(int paso, int pasos, double objetivo)> progreso;
};
// MVDISC = Modulo de Variables DISCretas: modo 0 iterative discrete design, 1 one-shot rounding up
// (ERRIRR "MVDISC", "MPERFI", "EVDISC").
void MVDISC(int modo, const OptimizacionContinua& continua);
// orden_redondeo: the continuous design properties (INDPD 0) in the order a pass rounds them up (VINC
// ascending, equal ones by kpd within one scan), each given the order number nfix + 1, nfix + 2, ...
[[nodiscard]] std::vector<int> orden_redondeo(std::span<const double> VINC, std::span<std::int32_t> INDPD,
                                              int nfix);

// --- sensibilidades_optimo.cpp: optimum sensitivities ---
// ServiciosSensibilidadOptimo: the parameter of the design problem whose effect on the optimum MP_ESOP
// measures. intercambio(modo, PSOP): "VP=P" the problem's parameter into PSOP(1), "P=VP" PSOP(1) handed to
// the problem (read back before its next evaluation). Empty (the start-up state): the problem has no
// parameter, and INSOPD exchanges nothing.
struct ServiciosSensibilidadOptimo {
    std::function<void(std::string_view modo, std::span<double> PSOP)> intercambio;
};
extern ServiciosSensibilidadOptimo servicios_sensibilidad_optimo;
void reinicia_servicios_sensibilidad_optimo();
// INSOPD = INtercambio de parametros de Sensibilidades del OPtimo: "INIP", "VP=P", "P=VP" (ERRIRR "INSOPD").
void INSOPD(std::string_view modo, std::span<double> PSOP);
// The automatic optimisation the optimum sensitivities run for each value of the parameter (the
// optimisers' driver with the order "AUTO", handed by the caller); estado 0 when it ended well.
using OptimizacionAutomatica = std::function<void(std::int32_t& estado)>;
// SOPDFF, SOPDFC = Sensibilidades del OPtimo por Diferencias Finitas (hacia adelante) y Centrales.
void SOPDFF(const OptimizacionAutomatica& optimizacion);
void SOPDFC(const OptimizacionAutomatica& optimizacion);
// MP_ESOP = Modulo de Programacion: Estudio de Sensibilidades del OPtimo: the rates SFOP, SVDP, SREP and
// their report (ERRIRR "MP_ESOP").
void MP_ESOP(const OptimizacionAutomatica& optimizacion);

// --- sensibilidades.cpp: analytic design sensitivities ---
// MDEREF = Modulo de DERivadas Exactas de Funciones: the derivatives of the objective (ODER(1) "ANA ") and
// of the restrictions (ODER(2) "ANA ") of a pin-jointed design with respect to the design variables,
// transformed and scaled into DF and DG (ERRIRR "MDEREF", "D_AREA", and those of the routines it calls).
void MDEREF();
// --- derivadas_coordenadas.cpp ---
// MDCOOR = Modulo de Derivadas de COORdenadas: DCOO, the node-coordinate rates of the geometry variables
// (ERRIRR "MDCOOR" or "EDCOOR").
void MDCOOR();
// --- derivadas_objetivo.cpp ---
// MDERAF = Modulo de DERivadas Analiticas de la Funcion objetivo: DFOB (ERRIRR "MDERAF", "EDERAF").
void MDERAF();
// --- derivadas_restricciones.cpp ---
// MDERAR = Modulo de DERivadas Analiticas de Restricciones: DRES of the derivable restrictions by the
// direct or adjoint method, marked fresh in IDRES (ERRIRR "MDERAR", "EDERAR" and those it calls).
void MDERAR();
// --- derivadas_desplazamientos.cpp ---
// MDPGDU = Modulo de Derivadas Parciales de G respecto de U: the records of "DGDU"; returns their count
// (-1 after ERRIRR "MDPGDU" or "EDPGDU").
[[nodiscard]] int MDPGDU(int unidad, std::span<const std::int32_t> casos);
// --- pseudocargas.cpp ---
// MDFGDX = Modulo de Derivadas de F y G respecto de X: the pseudo-load records of "DFDX" (ERRIRR
// "MDFGDX", "EDFGDX  ", "D_LONG", "DKEBNA").
void MDFGDX(int unidad, std::span<const std::int32_t> casos);
// --- derivadas_explicitas.cpp ---
// MDPGDX = Modulo de Derivadas Parciales de G respecto de X: the explicit part of DRES of the derivable
// restrictions (ERRIRR "MDPGDX", "EDPGDX", "D_RGIRO").
void MDPGDX();
// --- comparacion_derivadas.cpp ---
// MP_COMPDER = Modulo de Presentacion de la COMParacion de DERivadas: analytic against numerical
// derivatives in percent on the listing (ERRIRR "MP_COMPDER", "EPCOMPD").
void MP_COMPDER();

}  // namespace control

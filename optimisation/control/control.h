// optimisation/control/control.h: the optimisation control (the header other folders include). So far it
// holds what the optimisers and the evaluation of designs share: the problem arrays of the
// mathematical-programming solvers, the marking of the restrictions to evaluate, the threshold search
// and the repeated-value scan of the restriction reduction, the oscillation control of the iterative
// methods, and the objective and restriction values of an analysed design (OintAO with the restriction
// set, the stress, buckling and slenderness values and the bolt counts of bolted members).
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
// - Calls between the optimisation control and the mathematical-programming optimisers (optimisation/mp)
//   go both ways; the two static libraries are linked to each other (optimisation/control/CMakeLists.txt),
//   so each calls the other's routines directly.
// - Services that OSCILA needs from folders not built yet (the restriction query, the restriction check,
//   the yes/no question) are reached through the table ServiciosOscilacion; provisional bodies serve until
//   their owners replace them (the frame at start-up for the question).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "store/store.h"

namespace control {

// --- Store names (program prefix). Named elsewhere and used here: mp::kControl (ICON), kObjetivo (F),
// kRestricciones (G), kDerivadaObjetivo (DF), kDerivadasRestricciones (DG), kActivas (ACTI),
// kObjetivoAprox (FA), kDerivadaObjetivoAprox (DFA), kRestriccionesAprox (GA),
// kDerivadasRestriccionesAprox (DGA), kMovimientoInferior/Superior (XUMI, XUMA),
// kAsintotaInferior/Superior (XAMI, XAMA); design::kContadoresDiseno (ICPD); catalogues::kVariablesDiseno
// (VDIS); problema::kMetodo (METO), kAproximacion (APRO), kControlOscilaciones (COOS), kModoOscilaciones
// (MCOOS), kMaxOscilaciones (MAXOS), kTolerancia (ACC). ---
// The approximate subproblem (ASMEAP; filled by the sequential approximate method):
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
inline constexpr store::Nombre kComprobacionAcero{"LASCE"};     // L 1: steel-code checks asked for (optional)
inline constexpr store::Nombre kComprobacionTornillos{"LTOR"};  // L 1: bolt checks
// The restriction tables:
inline constexpr store::Nombre kEvaluarRestriccion{"IRES"};        // E NRES: 1 evaluate at the next "REST"
inline constexpr store::Nombre kRestriccionesConsiderar{"IRDC"};   // E NL: restrictions to consider
                                                                   // (optional; often shared prefix)
inline constexpr store::Nombre kRestriccionesOptimizador{"INDR"};  // E >= m: design restriction of each
                                                                   // restriction of the optimiser
inline constexpr store::Nombre kImprimeRepetidas{"IMPRIN"};        // A4: "SI" prints the RESTRE summary
// The design evaluated last and the oscillation history:
inline constexpr store::Nombre kValorObjetivo{"FOBJ"};            // D 1: objective of the last evaluation
inline constexpr store::Nombre kValoresRestricciones{"REST"};     // D NRES: values, 1 - demand/capacity
inline constexpr store::Nombre kRestriccionRellena{"IRLL"};      // E NRES: 1 when the last pass stored a value
inline constexpr store::Nombre kOscilacionesVariable{"OSVD"};     // E NVD: consecutive reversals of each
                                                                  // design variable (negative: not counted)
inline constexpr store::Nombre kHistoriaVariables{"VD_OLD"};      // D NVD x 2: last, second-last value
inline constexpr store::Nombre kOscilacionesRestriccion{"OSRD"};  // E NRD: consecutive state changes
inline constexpr store::Nombre kHistoriaRestricciones{"RD_OLD"};  // E NRD: state at the previous call
// The objective and restriction step after an analysis (OintAO):
inline constexpr store::Nombre kOrdenesEvaluacion{"OIAO"};  // A4 n, shared prefix: operations, free "****"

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
    // PreguntaSiNo = PREGUNTA SI o NO: asks a yes/no question over n lines of up to `ancho` (<= 80)
    // characters in a box titled with the program's name; respuesta 1 Yes, 0 otherwise. Returns the box's
    // answer code.
    std::function<int(std::span<const store::Texto<80>> lineas, int ancho, int n, std::int32_t& respuesta)>
        PreguntaSiNo;
};
extern ServiciosOscilacion servicios_oscilacion;
void reinicia_servicios_oscilacion();

// The evaluation entry of a special design problem (EV_CIM2, EV_CIM5, EV_VA10): the design variables turned
// into the problem's working geometry, then the objective into FOBJ(1) when `objetivo` is set and the
// restriction values into REST(1..nrest) when `restricciones` is set (the stepped footing only those whose
// IRES mark is positive); derivatives asked by the other two switches, each filled one marking its status -1.
struct EvaluacionProblema {
    int nvar = 0;                        // ICPD(3)
    std::span<const double> VDIS;
    int nrest = 0;                       // ICPD(1)
    int nr0 = 0;                         // ICPD(2)
    std::span<double> FOBJ;
    std::span<std::int32_t> IFOB;
    std::span<double> REST;
    std::span<std::int32_t> IRES;
    std::span<double> DFOB;
    std::span<std::int32_t> IDFO;
    std::span<double> DRES;
    std::span<std::int32_t> IDRES;
    bool objetivo = false, restricciones = false, dobjetivo = false, drestricciones = false;
    int orden = 0;                       // ILLA(1), the processor's order counter
    int impresion = 0;                   // 0 none, 1 analysis report, 2 optimisation report, 3 both
    int unidad = 0;                      // the listing unit
};
// The special problems' entries. Until their folder fills them at start-up each shows "Orden no disponible
// todavía: " and its name and sets the state word to 1.
struct ServiciosProblemas {
    std::function<void(EvaluacionProblema&)> EV_CIM2, EV_CIM5, EV_VA10;
};
extern ServiciosProblemas servicios_problemas;
void reinicia_servicios_problemas();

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
[[nodiscard]] int FOBVPC(std::span<const store::Texto<4>> TCOS, std::span<const float> COST, std::string_view TFUN,
                         double& valor);

// --- conjunto_restricciones.cpp: the restriction set ---
// ERESTS = Evaluacion de RESTricciones: every restriction slot of the analysed design in the fixed
// order of kinds (stress and buckling, global buckling, plate buckling, slenderness, displacement,
// global stability), by load case and row. Failures: ERRIRR "MRESTT", "MRESTE", "MRESTD", "ERESTD",
// "MREST_EG", "ERESTS".
struct CuentasRestricciones {
    int nrt = 0, nre = 0, nrpg = 0, nrpl = 0, nrd = 0, nreg = 0;  // rows of each kind's list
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

}  // namespace control

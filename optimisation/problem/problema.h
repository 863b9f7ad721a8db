// optimisation/problem/problema.h: the optimisation problem's data and parameters (the header other
// folders include): the problem-control block of the model file, the unit labels of its unit system, the
// optimiser settings with their built-in values, the configuration blocks that override them and the
// settings echo; the loading of a design problem (datos_pk): its definition and design variables, the
// design sections, the objective and restriction sections of a finite-element problem, and the
// restriction queries (inf_rests).
//
// Index
//   problema.h                    the problem's data and settings as other folders see them
//   internal.h                    what this folder's files share: the table of the named-scalar settings
//   restricciones_interno.h       what the readers of the objective and restriction sections share
//   secciones_diseno_interno.h    what the readers of the design sections share
//
// Conventions
// - Settings are named scalars of the store (1 x 1 x 1) under the owner prefix "Pontrek ", made current
//   by CONFOPT; the order lists DAT_IRD and DAT_IRO hold 15 words. Type codes: E int32, D double,
//   L logical, A and A4 texts of 4 characters, blank padded. Entries 1-4 of ODER and 1-5 of OSOP (A4,
//   15 entries under the shared prefix "########", created by the frame's order-array initialisation,
//   free entries "****") are settings too.
// - Switch texts are "SI" and "NO", compared whole and case-sensitively; an order list has no count: its
//   blank entries carry no order, and the order of its words does not matter.
// - Configuration blocks: a header line and lines of items "identifier = value" up to the first line
//   holding "*", ">" or "EOF" (the keyword blocks of input/archivos_texto.h). A missing block or
//   identifier leaves the setting as it was. The key in a block may differ from the store name it sets.
// - Every group of settings has a creator (DEFOPT_*, DEFCOE), a built-in-values writer (INIOPT_*,
//   INIPCE), a block reader (LECOPT_*, LECCOE) and an echo writer (ESCOPT_*, ESCCOE); each reports a
//   failing store or block operation through ERRIRR under its own name and the next group still runs.
//   Settings groups: SR stress ratio, MO method, PM mathematical programming, AP approximations and move
//   limits, SD design sensitivities, SO optimum sensitivities, COE execution control.
// - Evolution file: the configuration headers and the settings echo go to the evolution file (IUEVD of
//   Ficheros) only while it is open. Before the model's files are open the records are kept (the page
//   header as a mark) and written by vuelca_eco_pendiente when they are; the next CONFOPT drops what is
//   still kept. The load road therefore closes the previous model's files before it calls CONFOPT.
// - Number forms of the echo: texts right-aligned in their field (a 4-character value in 6 columns gets
//   two leading blanks), integers I6 ("*" fill), reals D13.4 ("   0.1000D-02") and E12.5
//   (" 0.10000E-06"); switches and logicals "SI"/"NO".
// - Failures: the state word IESTADO of EstadoGeneral is 1 after any failure (directly or through
//   ERRIRR); callers test it once a routine returns.
// - Design-problem readers: sections are found where the current line stands on their header, else by
//   a search of the whole model file; lines are read by the line reader, an integer is refused where a
//   real is asked for. Their messages are list-directed records of the errors file (IUERR), records of
//   the warnings file (IUAVS) or message boxes, as each routine's comment says; echoes go to the listing
//   (IUSAL) only while it is open. Arrays of the design problem lie under "Pontrek ", 2-D and 3-D ones
//   column-major; the restriction-list numbering (one row per restriction, case after case) is the
//   evaluation's slot order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "store/store.h"

namespace problema {

// --- Store names of the settings (under "Pontrek "), with their built-in values ---
// Stress ratio (SR), block ">STRESS RATIO":
inline constexpr store::Nombre kCiclosSRInicio{"NITSR0"};          // E 0: cycles before the optimisation
inline constexpr store::Nombre kCiclosSRIteracion{"NITSR1"};       // E 0: cycles within a later iteration
inline constexpr store::Nombre kExponenteTension{"EXPRT"};         // D 0.75: stress and buckling exponent
inline constexpr store::Nombre kExponenteEsbeltez{"EXPRE"};        // D 0.75: slenderness exponent
inline constexpr store::Nombre kExponenteDesplazamiento{"EXPRD"};  // D 0.75: displacement exponent
inline constexpr store::Nombre kViolacionSR{"MAXVSR"};             // D -1.0: NITSR1 cycles below this value
inline constexpr store::Nombre kSRDiscreto{"SRDISC"};  // L false: stress ratio on discrete variables
// Method (MO), block ">METODO DE OPTIMIZACION":
inline constexpr store::Nombre kMetodo{"METO"};  // A4 "DIEX": "DIEX", "DIAP", "DUAP" ("DUEX" refused)
// Mathematical programming (PM), block ">PROGRAMACION MATEMATICA":
inline constexpr store::Nombre kAlgoritmo{"ALGO"};        // A4 "NLPQ": "NLPQ" or "VF13"
inline constexpr store::Nombre kTolerancia{"ACC"};        // D 0.001: final accuracy, restriction tolerance
inline constexpr store::Nombre kMaxEvaluaciones{"MAXF"};  // E 10: evaluations in a line search
inline constexpr store::Nombre kMaxIteraciones{"MAXI"};   // E 40: iterations (or subproblems)
inline constexpr store::Nombre kModoAlgoritmo{"MODE"};    // E 12: solver flow mode (VF13: 2, 7, 12)
inline constexpr store::Nombre kReduccionIteraciones{"NRIT"};  // E 10: iteration reductions
inline constexpr store::Nombre kControlOscilaciones{"COOS"};   // A4 "SI": oscillation control
inline constexpr store::Nombre kModoOscilaciones{"MCOOS"};     // A4 "AUTO": "AUTO" or "intE"
inline constexpr store::Nombre kMaxOscilaciones{"MAXOS"};      // E -1: oscillations (-1 automatic)
// Approximations and move limits (AP), block ">CONTROL DE LA OPTIMIZACION":
inline constexpr store::Nombre kAproximacion{"APRO"};           // A "SHA": SLA SHA SIA GPA GHA MMA
inline constexpr store::Nombre kPrecisionFuncion{"ERFU"};       // D 0.0001: objective tolerance
inline constexpr store::Nombre kPrecisionVariables{"ERVA"};     // D 0.0001: variables tolerance
inline constexpr store::Nombre kMaxSubproblemas{"MAXS"};        // E 40: subproblems
inline constexpr store::Nombre kLimitesMovimiento{"LIMOV"};     // A "SI": move limits on
inline constexpr store::Nombre kTipoLimites{"TLIMS"};           // A "VMIN": VMIN VMAX VMED, limit (1)
inline constexpr store::Nombre kTipoLimites2{"TLIMS2"};         // A "VMIN": limit (2)
inline constexpr store::Nombre kFactorLimites{"FACLV"};         // D 1.0: update factor of the limits
inline constexpr store::Nombre kExponenteLimites{"EXPLV"};      // D 1.0: update exponent of the limits
inline constexpr store::Nombre kImprimeLimites{"IMPLV"};        // A "NO": print the variables' limits
inline constexpr store::Nombre kImprimeVariaciones{"IMPVV"};    // A "NO": print the variations
inline constexpr store::Nombre kIncrementoValor{"INCV"};        // D 0.1: limit (1), fraction of the value
inline constexpr store::Nombre kIncrementoIntervalo{"INCI"};    // D 0.1: limit (1), fraction of the interval
inline constexpr store::Nombre kIncrementoValor2{"INCV2"};      // D 0.1: limit (2), fraction of the value
inline constexpr store::Nombre kIncrementoIntervalo2{"INCI2"};  // D 0.1: limit (2), fraction of the interval
inline constexpr store::Nombre kMovimientoInferior{"MINI"};     // D 0.0: smallest lower move
inline constexpr store::Nombre kMovimientoSuperior{"MINS"};     // D 0.0: smallest upper move
inline constexpr store::Nombre kEscaladoVariables{"ESCALV"};    // A "NO": design scaling of properties
inline constexpr store::Nombre kViolacionEscalado{"MAXVP"};     // D -0.3: scale below this value
inline constexpr store::Nombre kParametroGPA{"PGPA"};           // D 1.0: P of GPA
inline constexpr store::Nombre kParametroPMIN{"PMIN"};          // D 0.0: PMIN of GHA
inline constexpr store::Nombre kParametroPMAX{"PMAX"};          // D 2.0: PMAX of GHA
inline constexpr store::Nombre kParametroMMA{"TMM"};            // D 0.25: t of MMA
inline constexpr store::Nombre kRestriccionMMA{"STMM"};         // D 0.75: st of MMA
inline constexpr store::Nombre kRelajacionMMA{"RLMM"};          // D 0.75: rl of MMA
// Design sensitivities (SD), block ">SENSIBILIDADES DEL DISE...": ODER entries 1-4 ("DFF", "DFF",
// "AUTO", "NO": objective and restriction derivative method, analytic form, comparison), and
inline constexpr store::Nombre kPerturbacionDiseno{"EPSD"};         // D 1.0e-7: finite-difference step
inline constexpr store::Nombre kDerivadasDesplazamientos{"DDESP"};  // A4 "NO": displacement derivatives
inline constexpr store::Nombre kDerivadasReacciones{"DREAC"};       // A4 "NO": reaction derivatives
// Optimum sensitivities (SO), block ">SENSIBILIDADES DEL OPTIMO": OSOP entries 1-2 ("NO", "DFC"),
// entries 3-5 "IMPF", "IMPV", "IMPR" or blank (not written by the built-in values), and
inline constexpr store::Nombre kPerturbacionOptimo{"EPSO"};  // D 0.0: parameter perturbation
// Execution control (COE), section "*CONTROL DE LA EJECUCION" (and the switches VA, ECO, CHEDAT, REPFU of
// ControlEjecucion, built-in 0):
inline constexpr store::Nombre kResultadosDiseno{"DAT_IRD"};        // A 15: "ITTO" "VDIS" "FOBJ" "REST"
inline constexpr store::Nombre kResultadosOptimizacion{"DAT_IRO"};  // A 15: "ITIF"
// The shared order arrays of the frame that hold settings:
inline constexpr store::Nombre kOrdenesDerivadas{"ODER"};     // A4 15, "########"
inline constexpr store::Nombre kOrdenesSensibilidad{"OSOP"};  // A4 15, "########"
inline constexpr int kEntradasOrdenes = 15;                   // entries of ODER, OSOP, DAT_IRD, DAT_IRO

// The owner prefix of the settings, as its two halves.
inline constexpr std::string_view kPrefijo1 = "Pont";
inline constexpr std::string_view kPrefijo2 = "rek ";

// --- Blocks ---

// Services of the application frame that these routines call. The frame fills the table at start-up;
// until it does (and in tests) the provisional bodies of marco_provisional.cpp serve.
struct MarcoProblema {
    // ASIGES = ASIGna un fichero de Entrada/Salida: with clave "NFENT" makes the named file the model
    // data file (NFENT, IUENT of Ficheros); the same name does nothing. error: 0 done, 1 failed.
    std::function<void(std::string_view clave, std::string_view nombre, int& error)> ASIGES;
    // CompruebaNombreArchivo: 0 when the part of the name before its first point (before its first blank
    // when it has no point) holds 1 to 95 characters; else 1, codigo 3 (too short) or 2 (too long), and
    // with aviso "SI" the warning. longitud: that position.
    std::function<int(std::string_view nombre, int& longitud, int& codigo, std::string_view aviso)>
        CompruebaNombreArchivo;
    // DiaTexto = DIAlogo de TEXTO: "ABRIR" loads the text dialog, "CERRAR" unloads it (empty: none).
    std::function<void(std::string_view modo, std::string_view titulo, std::span<const std::string> lineas)>
        DiaTexto;
};
extern MarcoProblema marco_problema;
// Puts the provisional bodies back.
void reinicia_marco_problema();

// The settings echo kept while the evolution file is not open.
struct EcoPendiente {
    struct Registro {
        bool cabecera = false;  // true: a page header of the evolution file goes here
        std::string texto;      // the record, when not a page header
    };
    std::vector<Registro> registros;  // in writing order
};
extern EcoPendiente eco_pendiente;
void reinicia_eco_pendiente();

// --- Messages: the texts of this folder's messages and error records (who writes them; how) ---
namespace mensaje_problema {
// LecParamsCP, AVISOS ATENCION_NoA: the model file has no problem-control block.
inline constexpr std::string_view kSinControl = "No hay instrucción *CONTROL DEL PROBLEMA";
// LecParamsCP, SEGUIR: an IDPR longer than its 8 characters: kIdprLargo + IDPR + kIdprCortado + the 8 used,
// then its line. The outputs are named after those 8: two models that share them write the same files.
inline constexpr std::string_view kIdprLargo = "* ATENCION * IDPR = ";
inline constexpr std::string_view kIdprCortado =
    " pasa de 8 caracteres: los archivos de salida se nombran con ";
// LecParamsCP, AVISOSL SEGUIR, six lines: the execution type is not accepted (the last: its setting's line).
inline constexpr std::string_view kErrorControl = "** ERROR ** en PARÁMETROS DE CONTROL";
inline constexpr std::string_view kTipoEjecucion =
    "            Tipo de ejecución (TIPEJ): ";  // + TIPEJ + kNoValida
inline constexpr std::string_view kNoValida = " no válida";
inline constexpr std::string_view kTipoAnalisisValido = "            Tipo válido para análisis: AMEF";
inline constexpr std::string_view kTiposOptimizacion1 =
    "            Tipos válidos para optimización: OPTIM, OPTCON, TEST, VDISC, VINT";
inline constexpr std::string_view kTiposOptimizacion2 =
    "                                             OPTIMI, VDISCI, OPT_AG, OPT_ISO";
// LecParamsCP, AVISOSL ATENCION_NoA, seven lines: the structure type is not accepted (the last: its line).
inline constexpr std::string_view kTipoEstructura =
    "** ERROR ** Tipo de estructura (TIPEST): ";  // + TIPEST + kNoValido
inline constexpr std::string_view kNoValido = " no válido";
inline constexpr std::array<std::string_view, 5> kTiposEstructura = {
    "            Tipos válidos: EP_NA_XY EP_NA_XZ EP_NA_YZ",
    "                           EP_NR_XY EP_NR_XZ EP_NR_YZ",
    "                           EM_NR_XY EM_NR_XZ EM_NR_YZ", "                           EE_NA    EE_NR",
    "                           EP_EF_XY"};
// LecParamsCP, AVISOSL ATENCION, three lines: the analysis program is not accepted (the last: its line).
inline constexpr std::string_view kPrograma =
    "** ERROR ** Programa de análisis (PAEF): ";  // + PAEF + kNoValido
inline constexpr std::string_view kProgramaValido = "            Programa válido: KORV";
// LecParamsCP, AVISOSL ATENCION_NoA, three lines: the unit system is not accepted (the last: its line).
inline constexpr std::string_view kSistema = "Sistema de unidades (SISUNI): ";  // + SISUNI + kNoValido
inline constexpr std::string_view kSistemasValidos = "Sistemas válidos: SI mkp cmkp mt mkN US-B";
// LecParamsCP, AVISOSL ATENCION_NoA, three lines: the optimisation problem type is not accepted (the last:
// its line).
inline constexpr std::string_view kTipoOptimizacion =
    "** ERROR ** Tipo de optimización (TIPP_OPT): ";  // + TIPP_OPT + kNoValido
inline constexpr std::string_view kTiposOptimizacionValidos =
    "            Tipos válidos: PROP (propiedades), DOF (diseño de forma)";
// LECANA, AVISOS ATENCION: no analysis section while IDPU is "TOEF".
inline constexpr std::string_view kSinAnalisis = "No existe: *PARAMETROS DE ANALISIS";
// LECOPT_MO, LECOPT_PM, list-directed records of the errors file, then ERRIRR:
inline constexpr std::string_view kError = " ** ERROR **";
inline constexpr std::string_view kMetodo = "    Método de optimización ";        // + METODO + kNoValido
inline constexpr std::string_view kAlgoritmo = "    Algoritmo de optimizacion ";  // + ALGO + kNoValidoSin
inline constexpr std::string_view kNoValidoSin = " no valido";
inline constexpr std::string_view kAlgoritmosValidos = "    Algoritmos válidos: NLPQ y VF13";
inline constexpr std::string_view kModo = "    Modo ";  // + MODO + kModoVF13
inline constexpr std::string_view kModoVF13 = " no valido para VF13";
inline constexpr std::string_view kModosValidos = "    Modos validos: 2, 7 y 12";
// LECCOE, one list-directed record of the errors file: the label of the first switch that is neither
// "SI" nor "NO", the value, kNoValidoSin; then ERRIRR.
inline constexpr std::array<std::string_view, 3> kParametros = {
    "** ERROR ** Parametro VAVI =", "** ERROR ** Parametro ECO =", "** ERROR ** Parametro CHEDAT ="};
// INIOPT, status-bar panel 6.
inline constexpr std::string_view kLeyendoConfiguracion = "Leyendo la configuración por defecto";
inline constexpr int kPanelConfiguracion = 6;

// --- The design-problem readers' messages (restricciones*.cpp, objetivo.cpp, secciones_diseno.cpp,
// propiedades_diseno.cpp, coordenadas_diseno.cpp, materiales_diseno.cpp, variables_diseno.cpp). A "{}" in a
// text is filled by compone with the next part, in order. Unless said otherwise a text is the first line
// of a message shown SEGUIR (or of a refused line, input::rechaza_linea) followed by the line read.
// The first record of a group of list-directed records of the errors file (the records that follow say
// what failed):
inline constexpr std::string_view kErrorRegistro = "** ERROR **";
inline constexpr std::string_view kErrorRegistroCorto = "**ERROR**";  // local buckling (LecRestric)
// Restrictions (LecRestric and its sections):
inline constexpr std::string_view kFueraDeLista = "** ERROR ** {} no válido: {} (1 a {})";  // what, n, top
inline constexpr std::string_view kListaNoValida = "** ERROR ** Lista no válida: {}";       // the reason
inline constexpr std::string_view kRedimensionadoSinCatalogo =
    "** ERROR ** El redimensionado necesita propiedades de diseño de catálogo:";
inline constexpr std::string_view kRedimensionadoConDesplazamiento =
    "** ERROR ** El redimensionado no admite restricciones de desplazamiento:";
// the method, the variable, properties p and q, their property sets
inline constexpr std::string_view kVariableVariasPropiedades =
    "** ERROR ** {}: la variable de diseño {} afecta a varias propiedades ({} y {}, conjuntos {} y {})";
inline constexpr std::string_view kDiscretoSinDesplazamiento =
    "** ERROR ** El diseño discreto (VDISC) no admite restricciones de desplazamiento:";
inline constexpr std::string_view kEstabilidadSinMedida =
    "** ERROR ** La restricción de estabilidad global no se puede medir:";
inline constexpr std::string_view kConstructivaNoValida =
    "** ERROR ** Restricción constructiva no válida (válida: TIPO = PESO MONTADOR)";
inline constexpr std::string_view kSinTipoEstructural =
    "** ERROR ** Elemento {} sin tipo estructural ({})";  // the element, the standard
inline constexpr std::string_view kPlanoRestriccionBarras =
    "** ERROR ** Elemento plano {} ({}): restricción {} de barras";  // the element, its kind, the stress kind
inline constexpr std::string_view kBarraSinRegla =
    "** ERROR ** Barra rígida {} de perfil {}: sin comprobación de tensiones";  // the bar, its family
inline constexpr std::string_view kLecturaEsbeltez =
    "** ERROR ** En la lectura de las restricciones de esbeltez";
// The objective (EFUNO, FACTORES DE COSTE):
inline constexpr std::string_view kObjetivoNoValido = "** ERROR ** Datos de la función objetivo no válidos";
inline constexpr std::string_view kFactoresCoste = "** ERROR ** en FACTORES DE COSTE.";  // errors file
inline constexpr std::string_view kFaltaObjetivo = "** ERROR ** Falta la sección >FUNCION OBJETIVO";
inline constexpr std::string_view kTipoObjetivo =
    "** ERROR ** Función objetivo * {} * no válida (PESO VOLU LONG SUPE COST COSC COSH)";  // the type
inline constexpr std::string_view kCoscNoImplementada =
    "** ERROR ** Función objetivo * COSC * no implementada (use COST)";
// Design sections, properties, coordinates and materials:
inline constexpr std::string_view kVariableConTipo =
    "** ERROR ** Variable {} ya tiene asignado tipo {}";  // the variable, its section type
inline constexpr std::string_view kVariableFuera = "** ERROR ** Variable de diseño {} fuera de 1..{}";
inline constexpr std::string_view kLimiteSeccion =
    "** ERROR ** {}: {} {}";  // the section, the limit, its value
inline constexpr std::string_view kTipoPerfilLey =
    "** ERROR ** Propiedad de diseño {}: tipo de perfil {} no válido para la ley {}";
// the property, its set, the element
inline constexpr std::string_view kEspesorPlano =
    "** ERROR ** Propiedad de diseño {}: espesor del conjunto de propiedades {}, que usa el elemento {} en "
    "deformación plana (EPDP)";
inline constexpr std::string_view kLeyTipoSeccion =
    "** ERROR ** {}: ley {} con el tipo de sección {}";  // the property, the law, the section type
inline constexpr std::string_view kLeyTerminos = "** ERROR ** {}: ley {} de {} términos";
inline constexpr std::string_view kLeyNoValida =
    "** ERROR ** {}: ley * {} * no válida (AREA, INER, ESP, VARS o VL_M)";
inline constexpr std::string_view kPropiedadFuera = "** ERROR ** Propiedad de diseño {} fuera de 1..{}";
inline constexpr std::string_view kPropiedadesHueco =
    "** ERROR ** Propiedades de diseño numeradas hasta la {} en {} líneas: falta alguna";
inline constexpr std::string_view kLeyVariasVariables =
    "** ERROR ** Propiedad de diseño {}: ley con {} término(s) y hasta {} variable(s) en un término";
inline constexpr std::string_view kSinPerfilesGama =
    "** ERROR ** {}: no hay perfiles de la gama {} (Perfiles/{}.PER) entre los que interpolar";
inline constexpr std::string_view kVariableLeyesDistintas =
    "** ERROR ** Propiedades de diseño {} y {}: la variable {} con leyes o gamas de perfiles distintas";
inline constexpr std::string_view kExcesoCoordenadas =
    "** ERROR ** Número excesivo de coordenadas de diseño: {} (máximo {})";
inline constexpr std::string_view kExcesoMateriales =
    "** ERROR ** Número excesivo de materiales de diseño: {} (máximo {})";
inline constexpr std::string_view kTerminosInsuficientes =
    "** ERROR ** Dimensiones insuficientes: {} términos (máximo {})";
inline constexpr std::string_view kParesInsuficientes =
    "** ERROR ** Dimensiones insuficientes: {} pares (máximo {})";
inline constexpr std::string_view kValorMaterialNoValido =
    "** ERROR ** Valor de material * {} * no válido (E, G, Nu, Rho, Alfa o SigE)";
inline constexpr std::string_view kMaterialDosLeyes =
    "** ERROR ** El material de diseño {} ya tiene su ley ({}): cada material de diseño admite una sola ley";
// Design variables and their settings (variables_diseno.cpp): errors file unless said otherwise.
inline constexpr std::string_view kSinIcpd = " ** ERROR **. No existe ICPD";
inline constexpr std::string_view kSinIcpd2 = "    Debe crearse en la subrutina de";
inline constexpr std::string_view kSinIcpd3 = "    datos del problema ";
inline constexpr std::string_view kSinReduccion =
    " * ATENCION * No hay informacion de REDUCCION DEL PROBLEMA DE DISEÑO";
inline constexpr std::string_view kSinConsiderar =
    " *ERROR* No hay informacion de RESTRICCIONES A CONSIDERAR";
inline constexpr std::string_view kListaIrdc = "** ERROR ** en lista IRDC (ierr=";
inline constexpr std::string_view kNoHayVariables = " ** ERROR ** No hay variables definidas";
inline constexpr std::string_view kSinVariables = "No hay informacion de VARIABLES DE DISEÑO";  // ATENCION
inline constexpr std::string_view kTextoIncorrecto = "    Texto incorrecto en variables";
inline constexpr std::string_view kMaximoVariables =
    " ** ERROR **  Superado el número máximo de variables de diseño";
inline constexpr std::string_view kDatosVariables =
    " ** ERROR **  en datos de variables de diseño";                                        // warnings
inline constexpr std::string_view kLecturaVariables = "En lectura de variables de diseño";  // SEGUIR
inline constexpr std::string_view kErrorEdatosg = "Error en edatosg_pk";                    // ATENCION_NoA
inline constexpr std::string_view kSinOptimizacion =
    " Error en lectura de variables de optimización";  // ERROR
inline constexpr std::string_view kSinTransformacion =
    " * ATENCION * No hay informacion de TRANSFORMACION DE VARIABLES";
inline constexpr std::string_view kSinConstantes = " * ATENCION * No hay informacion de VECTOR DE CONSTANTES";
inline constexpr std::string_view kSinMatriz = " * ATENCION * No hay informacion de MATRIZ DE TRANSFORMACION";
inline constexpr std::string_view kSinEscalaObjetivo =
    " * ATENCION * No hay informacion de ESCALADO DE LA FUNCION OBJETIVO";
inline constexpr std::string_view kSinFactorObjetivo =
    "** ERROR ** SCBOU negativo sin el factor del objetivo (ESCALADO DE LA FUNCION OBJETIVO)";
inline constexpr std::string_view kSinEscalaRestricciones =
    " * ATENCION * No hay informacion de ESCALADO DE LAS RESTRICCIONES";
inline constexpr std::string_view kErrorRegistroVariables = " ** ERROR**";  // then kTextoIncorrecto, the line
inline constexpr std::string_view kRedenrSinLista =
    "** ERROR ** REDENR = SI: falta la lista RESTRICCIONES A CONSIDERAR";
inline constexpr std::string_view kListaConsiderarNoValida =
    "** ERROR ** Lista RESTRICCIONES A CONSIDERAR no válida";
inline constexpr std::string_view kRestriccionNoValida = "** ERROR ** Restricción no válida: {} (1 a {})";
inline constexpr std::string_view kRangoAlReves = "** ERROR ** Variables de diseño: rango al revés";
inline constexpr std::string_view kVariableFueraDeMil =
    "** ERROR ** Número de variable de diseño fuera de 1..1000";
inline constexpr std::string_view kCamposVariable =
    "** ERROR ** Variables de diseño: se esperaban k [A k2] nombre Dmin Dini Dmax";
inline constexpr std::string_view kEstadoVariable =
    "** ERROR ** Estado de variable de diseño * {} * no válido";
inline constexpr std::string_view kTipoDiscreto = "** ERROR ** Tipo de variable discreta:{} incorrecto";
inline constexpr std::string_view kVariableDosVeces = "** ERROR ** Variable de diseño {} definida dos veces";
inline constexpr std::string_view kLimitesVariable =
    "** ERROR ** Variable de diseño {}: han de cumplirse Dmin <= Dini <= Dmax";
inline constexpr std::string_view kDatoNoValido =
    "** ERROR ** Dato no válido en el campo {}: {} (se esperaban {}";  // then kNumeros or kNumerosPositivos
inline constexpr std::string_view kNumeros = " números)";
inline constexpr std::string_view kNumerosPositivos = " números positivos)";
inline constexpr std::string_view kTrsvSinSeccion = "** ERROR ** TRSV = DATO sin la sección {}";
inline constexpr std::string_view kEscalasNoValidas =
    "** ERROR ** Número de factores de escala de restricciones no válido (válido: entero en [0, {}])";
inline constexpr std::string_view kFacMinNoValidos = "** ERROR ** Factores FAC_MIN no válidos";
inline constexpr std::string_view kPrimerDatoEntero =
    "** ERROR ** Variables de diseño: el primer dato ha de ser un número entero";
inline constexpr std::string_view kSinVariablesEnSeccion =
    "** ERROR ** Ninguna variable en la sección *VARIABLES DE DISEÑO";
inline constexpr std::string_view kVariablesHueco =
    "** ERROR ** Variables de diseño numeradas hasta la {}: falta la {}";
inline constexpr std::string_view kNadaQueOptimizar =
    "** ERROR ** Ninguna variable de diseño ACTIVA con Dmin < Dmax: nada que optimizar";
inline constexpr std::string_view kFaltaVariables = "** ERROR ** Falta la sección *VARIABLES DE DISEÑO";

// compone: a text of the table with each "{}" replaced by the next part, in order (parts left over are
// not used; a "{}" with no part left stays as it is).
[[nodiscard]] inline std::string compone(std::string_view plantilla,
                                         std::initializer_list<std::string_view> partes) {
    std::string r;
    auto parte = partes.begin();
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        if (plantilla.compare(i, 2, "{}") == 0 && parte != partes.end()) {
            r += *parte++;
            ++i;
        } else {
            r += plantilla[i];
        }
    }
    return r;
}
}  // namespace mensaje_problema

// --- ajustes.cpp: the settings and their built-in values ---
// CONFOPT = CONFiguracion del OPTimizador: creates every setting, gives the built-in values, reads the
// user options file when asked and echoes the settings.
void CONFOPT();
// DEFOPT_* = DEFine OPTimizador: create a group's settings (DEFOPT_SR makes "Pontrek " current first).
void DEFOPT_SR();
void DEFOPT_MO();
void DEFOPT_PM();
void DEFOPT_AP();
void DEFOPT_SD();
void DEFOPT_SO();
// DEFCOE = DEFine Control de la Ejecucion: creates DAT_IRD and DAT_IRO.
void DEFCOE();
// INIOPT = INIcializa el OPTimizador: resets ControlProblema (not its unit labels) and ParamsAnalisis and
// writes every group's built-in values.
void INIOPT();
// INIOPT_* = INIcializa el OPTimizador: a group's built-in values.
void INIOPT_SR();
void INIOPT_MO();
void INIOPT_PM();
void INIOPT_AP();
void INIOPT_SD();
void INIOPT_SO();
// INIPCE = INIcializa los Parametros de Control de la Ejecucion: switches 0, the two order lists.
void INIPCE();

// --- control_problema.cpp ---
// LecParamsCP = LEe los PARAMetroS de Control del Problema: the problem-control block of the model file,
// the unit labels and the working mode.
void LecParamsCP();

// --- etiquetas.cpp ---
// ETIUNI = ETIquetas de UNIdades: the unit labels of ControlProblema from SISUNI.
void ETIUNI();

// --- configuracion.cpp: the configuration blocks ---
// LECCONF = LEe la CONFiguracion: reads the blocks of one file; encontrado 1 when the file was read and
// the previous input file restored, else 0.
void LECCONF(std::string_view nombre, int& encontrado);
// LECANA = LEe el ANAlisis: the ">TIPO DE ANALISIS" block of "*PARAMETROS DE ANALISIS" into ParamsAnalisis.
void LECANA();
// LECOPT_* = LEe el OPTimizador: a group's block of the current input file.
void LECOPT_SR();
void LECOPT_MO();
void LECOPT_PM();
void LECOPT_AP();
void LECOPT_SD();
void LECOPT_SO();
// LECCOE = LEe el Control de la Ejecucion: the switches and order lists of "*CONTROL DE LA EJECUCION".
void LECCOE();
// The derivative words of ODER: regla_derivadas, the rule letter ('F' forward, 'C' central, 'X' five-point
// differences) of DFF, DFC, DFX and of the analytic ANAF, ANAC, ANAX, 0 for any other word;
// derivadas_analiticas, whether it is one of the analytic three. derivadas_validas: whether the objective's
// word o and the restrictions' r can be run together: the same rule for both, an analytic o with a rule for
// r, or, on a finite-element problem, "ANA" for both (the analytic sensitivities, which give the
// restrictions' derivatives only when r asks for them too).
[[nodiscard]] char regla_derivadas(std::string_view palabra);
[[nodiscard]] bool derivadas_analiticas(std::string_view palabra);
[[nodiscard]] bool derivadas_validas(std::string_view o, std::string_view r, bool toef);
// comprueba_derivadas: ODER entries 1 and 2 that cannot be run together (derivadas_validas) refused, naming
// both (IESTADO 1); a design load calls it once the model's blocks are read.
void comprueba_derivadas();
// comprueba_metodo: a dual method (METO "DUAP") whose ALGO is not "VF13", or whose APRO is not "SHA" nor
// "MMA", and a primal one ("DIAP") with "NLPQ" in a mode where NLPQL would evaluate the subproblem itself
// (MODE not 2, 7, 12 nor 17), and stress-ratio cycles on a special problem, refused (IESTADO 1); a design
// load calls it once the model's blocks are read.
void comprueba_metodo();

// --- eco.cpp: the settings echo ---
// ESCOPT = ESCribe el OPTimizador: the labelled report of every setting on the evolution file.
void ESCOPT();
// ESCOPT_* = ESCribe el OPTimizador: a group's section of the report.
void ESCOPT_SR();
void ESCOPT_MO();
void ESCOPT_PM();
void ESCOPT_AP();
void ESCOPT_SD();
void ESCOPT_SO();
// ESCCOE = ESCribe el Control de la Ejecucion: the switches and order lists.
void ESCCOE();
// vuelca_eco_pendiente: writes the kept echo to the evolution file once it is open, then forgets it.
void vuelca_eco_pendiente();
// revisa_cabeceras: the section headers of the model data file: each line that begins with ">" or "*"
// and with no known header is warned about (SEGUIR, naming the line and the nearest header); a second
// header of a section read once is refused at its line (IESTADO 1). The file is rewound. Returns 1
// after a refusal, else 0. A load runs it once the model's own output files and messages are open.
[[nodiscard]] int revisa_cabeceras();

// --- Store names of the design problem (under "Pontrek " unless said otherwise) ---
// Problem definition and design variables (datosg_pk). NVD design variables (1..1000, no gaps), NVO
// optimiser variables (active, not fixed by equal bounds), NSCG restriction scale factors (0..5000).
// VDIS, DMIN, DMAX, VCD0, MTRS, I_VDIS, INDV, VOPT, ICPD, ICON: the names of design/design.h.
inline constexpr store::Nombre kNombresVariables{"TXVD"};      // A8, NVD: variable names
inline constexpr store::Nombre kTiposDiscretos{"TDIS"};        // A8, NVD: "CONT" "NENT" "ESP1" "SRIG"
                                                               //   "Camp" "AISC", or "No"
inline constexpr store::Nombre kLimiteInferiorOpt{"XLV"};      // D, NVO: lower bounds of VOPT
inline constexpr store::Nombre kLimiteSuperiorOpt{"XUV"};      // D, NVO: upper bounds of VOPT
inline constexpr store::Nombre kTipoTransformacion{"TRSVAR"};  // A8, 1: "DATO" "OM1T" "OM1D0T" "int01" "NULA"
inline constexpr store::Nombre kImprimeTransformacion{"IMPTRSV"};  // A4, 1: "SI" prints it
inline constexpr store::Nombre kReduceIguales{"REDRI"};            // A4, 1: "SI" reduces equal restrictions
inline constexpr store::Nombre kDiferenciaIguales{"MAXDRI"};       // D, 1: largest difference of equal ones
inline constexpr store::Nombre kImprimeReduccion{"IMPRED"};        // A4, 1: "SI" prints the reduction
inline constexpr store::Nombre kImprimeIndependientes{"IMPRIN"};   // A4, 1: "SI" prints them
inline constexpr store::Nombre kParametrosReduccion{"PRPD"};       // D, 6: VMAXRO NMINRO NMAXRO NMINRP 0 0
inline constexpr store::Nombre kRestriccionesConsiderar{
    "IRDC"};  // E list, "########": restrictions kept, each 1..ICPD(1)
inline constexpr store::Nombre kReferenciaEscalado{"SCBO"};     // D, 1: reference value (SCBOU), > 0 or < 0
inline constexpr store::Nombre kEscalaObjetivoSolver{"SCF"};    // D, 1: objective factor when SCBO < 0
inline constexpr store::Nombre kEscalasRestricciones{"SCG"};    // D, NSCG: restriction factors (SCBO < 0)
inline constexpr store::Nombre kEscalaObjetivoSi{"ESFO"};       // A4, 1: "SI" scales the objective
inline constexpr store::Nombre kFactorObjetivo{"FE_FO"};        // D, 1: objective scale factor
inline constexpr store::Nombre kEscalaObjetivo{"SCFO"};         // D, 1: 1.0, set by the evaluation
inline constexpr store::Nombre kEscalaRestriccionesSi{"ESRE"};  // A4, 1: "SI" scales the restrictions
inline constexpr store::Nombre kFactoresVariables{"FACV"};      // D, 1000 x 3: work array of edatosg_pk
inline constexpr int kMaxVariablesDiseno = 1000;                // capacities of a design problem
inline constexpr int kMaxEscalasRestriccion = 5000;

// --- variables_diseno.cpp: problem definition and design variables ---
// datosg_pk = DATOS Generales del Pontrek: the reduction settings, restrictions to consider, design
// variables, transformation and scaling of the model file, stored in the arrays above.
void datosg_pk();
// edatosg_pk = Entrada de DATOS Generales: the design-variable section with its transformation and
// scaling blocks, into the arrays datosg_pk created at their capacities.
struct DefinicionVariables {
    std::int32_t nvd = 0, nvo = 0, nscg = 0;  // design variables, optimiser variables, scale factors
    store::Texto<8> trsv{"OM1T"};             // transformation kind
    store::Texto<4> imptrsv{"NO"};            // its print switch
};
void edatosg_pk(DefinicionVariables& definicion);

// Design sections (MDIOA): laws value = constant + sum of terms coefficient x prod VDIS(v)^e, the names
// of design/design.h and catalogues/propiedades_seccion.h for properties (INPD TIPP TIPV SUMP FACP INVP
// EXVP) and coordinates (SUMC FACC INVC EXVC IVCN), and for materials:
inline constexpr const store::Nombre& kMaterialDiseno =
    design::kMaterialDiseno;  // E, NMD: material set by design material m
inline constexpr const store::Nombre& kValorMaterial =
    design::kTipoMaterial;  // A4, NMD: "E" "G" "Nu" "Rho" "Alfa" "SigE"
inline constexpr const store::Nombre& kSumaMaterial = design::kSumaMaterial;  // R, NMD: constant
inline constexpr const store::Nombre& kFactorMaterial =
    design::kFactorMaterial;  // R, NMD x T: coefficient of each term
inline constexpr const store::Nombre& kVariableMaterial =
    design::kVariableMaterial;  // E, NMD x T x F: variables (0 none)
inline constexpr const store::Nombre& kExponenteMaterial =
    design::kExponenteMaterial;                             // R, NMD x T x F: exponents
inline constexpr store::Nombre kVariablesPropiedad{"NVP"};  // E, 1: distinct variables of property laws
inline constexpr store::Nombre kVariablesGeometria{"NVG"};  // E, 1: of coordinate laws
inline constexpr store::Nombre kVariablesMaterial{"NVM"};   // E, 1: of material laws
inline constexpr const store::Nombre& kNumeroCoordenadas =
    design::kNumeroCoordenadasDiseno;  // E, 1: design coordinates
inline constexpr const store::Nombre& kNumeroMateriales =
    design::kNumeroMaterialesDiseno;  // E, 1: design materials

// --- secciones_diseno.cpp: design properties, coordinates and materials ---
// MDIOA = Modelo de DIseño Optimizacion/Analisis: creates the law arrays, reads ">PROPIEDADES DE DISEÑO",
// ">COORDENADAS DE DISEÑO" and ">MATERIALES DE DISEÑO" (EPRODI, EGEODI, EMATDI), stores the counts and
// numbers every design variable within its kind (I_VDIS columns 1, 2).
void MDIOA();

// Objective and restrictions (MDIAO). Lists hold one row per restriction, column-major; case arrays one
// entry per load case (1 marks a case whose restrictions are evaluated).
inline constexpr store::Nombre kTipoObjetivo{"TFUN"};   // A4, 1: PESO VOLU LONG SUPE COST COSC COSH
inline constexpr store::Nombre kBaseCoste{"TCOS"};      // A4, NPG: CPUL CPUS CPUV CPUP (COST, COSC)
inline constexpr store::Nombre kFactorCoste{"COST"};    // R, NPG: cost factor (COST, COSC)
inline constexpr store::Nombre kCosteHormigon{"COSH"};  // R, NPG x 5: F! CH CE CAL CAT
inline constexpr store::Nombre kNumRT{"NRT"};           // E, 1: stress restrictions
inline constexpr store::Nombre kListaRT{"I_RT"};        // E, NRT x 6: element, case, code (1 6 7 8 17 21-23)
inline constexpr store::Nombre kAgrupaRT{"LRED"};       // L, 1: grouped by property set
inline constexpr store::Nombre kReducidaRT{"IRED"};     // E, NPG x NHC: governing element (evaluation)
inline constexpr store::Nombre kCasosRT{"ESTC_RTP"};    // E, NHC
inline constexpr store::Nombre kNorma{"NORMA"};         // A8, 1: "NO" "NBE-MV" "ASCE"
inline constexpr store::Nombre kPandeo{"LPAND"};        // L, 1: false
inline constexpr store::Nombre kAsce{"LASCE"};          // L, 1: a PANDEO_A or ASCE slenderness restriction
inline constexpr store::Nombre kTornillos{"LTOR"};      // L, 1: false
inline constexpr store::Nombre kNumRPG{"NRPG"};         // E, 1: global-buckling restrictions
inline constexpr store::Nombre kListaRPG{"I_RPG"};      // E, NRPG x 4: element or macro-element, case, 1
inline constexpr store::Nombre kAgrupaRPG{"LREDPG"};    // L, 1
inline constexpr store::Nombre kReducidaRPG{"IREDPG"};  // E, NPG x NHC
inline constexpr store::Nombre kPandeoGlobal{"PANG"};   // A4, 1: blank
inline constexpr store::Nombre kCasosRPG{"ESTC_RPG"};   // E, NHC: 1
inline constexpr store::Nombre kHayPandeoGlobal{"LPAND_G"};  // L, 1: NRPG > 0
inline constexpr store::Nombre kNumRE{"NRE"};                // E, 1: slenderness restrictions
inline constexpr store::Nombre kListaRE{"I_RE"};      // E, NRE x 3: element, 0, code (31 NORM, 32 ASCE)
inline constexpr store::Nombre kAgrupaRE{"LREDE"};    // L, 1
inline constexpr store::Nombre kReducidaRE{"IREDE"};  // E, NPG x NHC
inline constexpr store::Nombre kCasosRE{"ESTC_RE"};   // E, NHC
inline constexpr store::Nombre kNumRD{"NRD"};         // E, 1: displacement restrictions
inline constexpr store::Nombre kListaRD{"I_RD"};      // E, NRD x 3: node, degree of freedom 1-6, case
inline constexpr store::Nombre kDesplazamientoAdmisible{"DADM"};  // R, NRD x 2: for u >= 0, for u < 0 (> 0)
inline constexpr store::Nombre kCasosRD{"ESTC_RD"};               // E, NHC
inline constexpr store::Nombre kNumRPL{"NRPL"};                   // E, 1: local-buckling restrictions
inline constexpr store::Nombre kListaRPL{"I_RPL"};                // E, NRPL x 4
inline constexpr store::Nombre kAgrupaRPL{"LREDPL"};              // L, 1
inline constexpr store::Nombre kReducidaRPL{"IREDPL"};            // E, NPG x NHC
inline constexpr store::Nombre kCasosRPL{"ESTC_RPL"};             // E, NHC: 1
inline constexpr store::Nombre kNumREG{"NREG"};            // E, 1: 1 when the stability section is present
inline constexpr store::Nombre kCasosREG{"ESTC_REG"};      // E, NHC
inline constexpr store::Nombre kNumRM{"NRM"};              // E, 1: 1 for a shape design (its mesh's validity)
inline constexpr store::Nombre kPesoMontadorSi{"LPESOM"};  // L, 1: the fitter's weight on the members
inline constexpr store::Nombre kPesoMontador{"PESOM"};     // D, 1: its weight
inline constexpr store::Nombre kDireccionMontador{"DIRPM"};       // D, 3: its direction cosines (0, 0, -1)
inline constexpr store::Nombre kCasosPM{"ESTC_PM"};               // E, NHC: the case's number where it acts
inline constexpr store::Nombre kExponenteEstabilidad{"EXPR_EG"};  // D, 1: 0.75
inline constexpr store::Nombre kCasosSR{"ESTC_SR"};               // E, NHC: 1
inline constexpr store::Nombre kCasosRedimensionado{"ESTC_RED"};  // E, NHC: 1
inline constexpr store::Nombre kRedimensionado{"REDIM"};          // L, 1: resizing step
inline constexpr store::Nombre kEscalado{"ESCAL"};                // L, 1: design scaling
inline constexpr store::Nombre kListaElementos{"INDL"};           // E, work list while the sections are read
inline constexpr store::Nombre kListaCasos{"INDL2"};              // E, work list while the sections are read
inline constexpr store::Nombre kNumRestricciones{"NREST"};        // E, 1: restriction slots of the evaluation
// The kind code of a shape design's mesh validity in I_REST column 1 (its word "MALL").
inline constexpr std::int32_t kCodigoMalla = 10;

// --- restricciones.cpp: objective and restrictions of a finite-element problem ---
// MDIAO = Modelo de DIseño Analisis/Optimizacion: reads ">FUNCION OBJETIVO" (efuno) and the restriction
// sections (LecRestric: stress, global and local buckling, slenderness, displacement, global stability,
// constructive, stress ratio, resizing, design scaling), stores the lists, NREST and ICPD/ICON (1), (2),
// and writes "Resumen de Restricciones de diseño" to the listing.
void MDIAO();
// How the steel check of a rigid-jointed space bar (TENRIE) adds the stresses of its two bending
// moments, by its profile family (TIPP): as a vector sum for "TUBV", "SHC ", "SRED"; as a sum of absolute
// values for "IPE ", "IPN ", "IPNC", "HEB ", "HEA ", "HEM ", "UPNC", "UPNP", "SHR ", "SHRC"; ninguna for
// any other family, which that check cannot take (the stress restriction is refused when it loads).
enum class SumaFlexion { ninguna, vectorial, absoluta };
[[nodiscard]] SumaFlexion suma_flexion(const store::Texto<4>& familia);

// Restriction slots written by the evaluation and read by inf_rests:
inline constexpr store::Nombre kTablaRestricciones{"I_REST"};  // E, NREST x 4: code, row, case, ACTI entry
inline constexpr store::Nombre kEvaluaRestriccion{"IRES"};     // E, NREST: 1 the slot is evaluated
inline constexpr store::Nombre kValoresRestricciones{"REST"};  // D, NREST: values
inline constexpr store::Nombre kRestriccionesOptimizador{"INDR"};  // E: slots passed to the optimiser
inline constexpr store::Nombre kRestriccionesProblema{"G"};        // D, m: restrictions of the optimiser
inline constexpr store::Nombre kActivasProblema{"ACTI"};           // L, m + 5: active flags

// The positions inf_rests keeps between calls, watched through the store's position registry under
// "REST" (registro 0: none). Positions are of each array's typed view; absent lists have position 1 and
// no rows.
struct CacheInfRests {
    std::int32_t registro = 0;
    std::int32_t I_RT = 1, nf_rt = 0, nc_rt = 0, I_RE = 1, nf_re = 0, I_RPL = 1, nf_rpl = 0;
    std::int32_t I_REST = 1, nf_rest = 0, nc_rest = 0, IRES = 1, REST = 1;
    std::int32_t G = 1, nf_g = 1, ACTI = 1, nf_acti = 0, INDR = 1, nf_indr = 0;
    bool hay_g = false, hay_acti = false, hay_indr = false;
    bool lred = false, lrede = false, lredpl = false;  // grouped lists (their tables found)
    std::int32_t IRED = 1, nf_ired = 0, nc_ired = 0, IREDE = 1, nf_irede = 0, nc_irede = 0;
    std::int32_t IREDPL = 1, nf_iredpl = 0, nc_iredpl = 0;
    double acc = 0.0;  // ACC when it exists
};
extern CacheInfRests cache_inf_rests;
void reinicia_cache_inf_rests();

// --- consultas_restricciones.cpp ---
// inf_rests = INFormacion de RESTriccioneS: answers an order word about restriction slots, list rows,
// elements and property sets; 0 answered, 1 failed (reported).
[[nodiscard]] int inf_rests(int k, int caso, std::string_view orden, std::int32_t& n, double& x,
                            store::Texto<4>& w);
// INF_R = INFormacion de Restricciones: the answer on the kept positions.
[[nodiscard]] int INF_R(int k, int caso, std::string_view orden, std::int32_t& n, double& x,
                        store::Texto<4>& w, const CacheInfRests& cache);

// --- carga_optimizacion.cpp: the loading of a design problem ---
// The readers of later subsystems and the design transfer that the loading calls. The genetic
// algorithm's readers (LecParamsAG, LimVarAG) are filled at start-up (heuristica::conecta_carga) and have
// no provisional body. Until their subsystems fill them at start-up, the reader of the tower-leg footings
// (Datos_Cim5) and the optimiser variables of the optimisation control (MTRSVO) show "Orden no disponible
// todavía: " and their name (ATENCION_NoA) and set the state word to 1; DATOS_CIM2 and Datos_VA10 are
// empty (Datos_PU refuses "CIM2" and "VA10" as unknown kinds until they are filled); OintOA is the design
// model's.
struct ServiciosCarga {
    std::function<void()> LecParamsAG, LimVarAG;               // genetic algorithm ("OPT_AG")
    std::function<void()> DATOS_CIM2, Datos_Cim5, Datos_VA10;  // special design problems
    std::function<void()> MTRSVO;  // the optimiser variables VOPT of the initial design, so that OintOA
                                   // (VDIS = VCD0 + MTRS x VOPT first) writes that design
    std::function<void()> OintOA;  // the design written into the model
};
extern ServiciosCarga servicios_carga;
void reinicia_servicios_carga();
// datos_pk = DATOS del Problema: the optimisation data of a design model (the frame's hook): status bar,
// the model file's settings blocks (LECCONF, echo ESCOPT), then by IDPU: "TOEF" datosg_pk and DatosTOEF;
// "CIM..." or "VA..." Datos_PU and datosg_pk; any other kind refused; the genetic algorithm's readers
// for "OPT_AG"; store compaction.
void datos_pk();
// DatosTOEF = DATOS del problema TOEF: model, first analysis, data and results listing, design
// characteristics, MDIOA, MDIAO, MTRSVO, OintOA, under "Pontrek "; the caller's prefix restored.
void DatosTOEF();
// variable_de_dos_conjuntos: the first design variable that the design properties p and q (1..NPD) of two
// different property sets read, which the stress ratio and the design scaling cannot give one factor per
// set; 0 when none (p and q then unchanged).
[[nodiscard]] std::int32_t variable_de_dos_conjuntos(int& p, int& q);

// Datos_PU = DATOS de un Problema Unico: the special problem's reader by IDPU ("CIM2", "CIM5", "VA10").
void Datos_PU();

}  // namespace problema

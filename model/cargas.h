// model/cargas.h: the load section of the model: simple load cases (">CARGAS") with their loads on
// nodes, loads on bars, thermal loads and self weight; combined cases (">COMBINACIONES"); envelopes
// (">ENV"); the load-case query InfCargas; the design characteristics (">CARACTERISTICAS DE DISEÑO")
// and the lengths of the buckling macro-elements.
//
// Conventions
// - Load cases are numbered in one sequence: simple cases 1..NECS, combined cases NECS+1..NECS+NECC,
//   envelope cases after them; all share Capacidades.MAXCAS (99). A case number is its position in its
//   section (a number written on the header that differs is warned about and replaced).
// - Per-case arrays are named by NOMBRE from a two-letter base and the case number in two digits (NC01).
// - Arrays (column-major; "shared" = prefix "########", the others under the engine's "Korv90  "):
//       TIHC  A4 cases x 20    shared: row c, words 1..20 = the 80-character title of case c
//       TICA  E  6 x NECS      shared: column c: 1 loaded nodes, 2 self weight (0/1), 3 bar loads,
//                              4 thermal loads, 5-6 left to the load-vector stage
//       VGRA  D  NECS x NDIM   gravity vector of each simple case (X, Y, Z)
//       NCnn  E  1 x n         loaded nodes of case nn, in order of first load
//       FNnn  D  NGDL x n      their total loads: FX FY FZ MX MY MZ
//       NBnn  E  2 x n         bar loads of case nn, ascending bar: row 1 bar, row 2 kind (1 point,
//                              2 uniform, 3 rising triangle, 4 falling triangle, 5 trapezoid,
//                              6 fixed-end forces)
//       FBnn  D  12 x n        rows 1-6 values, 7 distance from node I to the start of the zone,
//                              8 distance from node J to its end, 9-12 zero; kind 6: the 12 end forces
//       NTnn  E  n x 1         elements with thermal loads of case nn, ascending
//       FTnn  D  1 x n         their temperature increments
//       ESCO  D  NECC x NECS   ESCO(j, k): factor of simple case k in combined case NECS + j
//       LEnn  E  n x 1         component cases of envelope case nn, as the list decoder gives them
//       CRIT  A4 NECE x 12     criteria of each envelope case by result component (blank: none)
//   Design characteristics, all shared, made by ECARDI:
//       IMEP E NE (macro-element of each element), NMEP E 1, PLANOSP E NE x 2 (buckling planes 1
//       PPXY, 2 PPXZ, 3 PPXM, 4 PPXN), BETA R NE x 2, ESBM R NE x 2 (slenderness in tension,
//       compression), I_CARD E n (structural types), TIPTOR A8 1, SIGM R NPG x 3, LMEP D NE.
// - Bar and thermal loads name existing bar elements (pin-jointed or rigid-jointed); loaded nodes are
//   1..NU. A load on anything else is refused with its message.
// - Statuses: the section readers report through IESTADO (0 read, 1 failed); the line-kept flag
//   `guardada` says that the current line of the line reader has not been used and must be examined
//   instead of a new one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "store/memoria.h"
#include "store/texto.h"

namespace model {

// Store arrays of the loads
inline constexpr store::Nombre kTihc{"TIHC"};  // A4, cases x 20, shared: titles
inline constexpr store::Nombre kTica{"TICA"};  // E, 6 x NECS, shared: load counts per simple case
inline constexpr store::Nombre kVgra{"VGRA"};  // D, NECS x NDIM: gravity vectors
inline constexpr store::Nombre kEsco{"ESCO"};  // D, NECC x NECS: factors of the combined cases
inline constexpr store::Nombre kCrit{"CRIT"};  // A4, NECE x 12: criteria of the envelope cases
// Bases of the per-case arrays (NOMBRE adds the case number)
inline constexpr std::string_view kBaseNudosCargados = "NC  ";
inline constexpr std::string_view kBaseCargasNudos = "FN  ";
inline constexpr std::string_view kBaseBarrasCargadas = "NB  ";
inline constexpr std::string_view kBaseCargasBarras = "FB  ";
inline constexpr std::string_view kBaseElementosTermicos = "NT  ";
inline constexpr std::string_view kBaseCargasTermicas = "FT  ";
inline constexpr std::string_view kBaseEnvolvente = "LE  ";
// Store arrays of the design characteristics (shared)
inline constexpr store::Nombre kImep{"IMEP"};        // E, NE: macro-element of each element
inline constexpr store::Nombre kNmep{"NMEP"};        // E, 1: number of macro-elements
inline constexpr store::Nombre kPlanosp{"PLANOSP"};  // E, NE x 2: buckling plane codes
inline constexpr store::Nombre kBeta{"BETA"};        // R, NE x 2: buckling-length coefficients
inline constexpr store::Nombre kEsbm{"ESBM"};        // R, NE x 2: maximum slenderness
inline constexpr store::Nombre kTiptor{"TIPTOR"};    // A8, 1: left for the bolt checks
inline constexpr store::Nombre kIeme{"IEME"};        // E, 100: elements of one macro-element line
inline constexpr store::Nombre kLmep{"LMEP"};        // D, NE: length of each macro-element

inline constexpr int kPalabrasTitulo = 20;   // 4-character words of a case title
inline constexpr int kCriterios = 12;        // criteria of an envelope case
inline constexpr int kValoresBarra = 12;     // rows of FBnn
inline constexpr int kCapacidadIeme = 100;   // elements of one macro-element line
inline constexpr int kCapacidadICard = 100;  // entries of the structural types

// ---------------------------------------------------------------------------------------------------
// Messages. SEGUIR unless marked: "err" records of the errors file, "ATN" mode ATENCION_NoA. A text
// followed by "+ n(w)" has the number n right-aligned in w columns appended.
namespace mensaje_cargas {
// MLCARG and lPesoPropio
inline constexpr std::string_view kEstadoCargas = "Cargas ...";  // status bar
inline constexpr std::string_view kSinCargas = "No se ha encontrado la instrucción >CARGAS";
inline constexpr std::string_view kErrorCargas = "** ERROR ** En lectura de cargas";
inline constexpr std::string_view kEnOlcarg = "** ERROR ** En OLCARG";
inline constexpr std::string_view kEnOltica = "** ERROR ** En OLTICA";
inline constexpr std::string_view kEnPesoPropio = "** ERROR ** En lPesoPropio";
inline constexpr std::string_view kNumeracionEstado =
    "** ATENCION: La numeracion del estado es incorrecta (";                             // + n(3 or 4) + ")"
inline constexpr std::string_view kNumeroCorrecto = "  Se cambia al número correcto (";  // + n + ")"
// A case header past the capacity of load cases of all kinds (SEGUIR, then the line): + MAXCAS(4) + ")".
inline constexpr std::string_view kMaximoEstados = "** ERROR ** Más estados de carga que los admisibles (";
inline constexpr std::string_view kGravedadNula = "Se ha introducido un vector gravedad nulo";
inline constexpr std::string_view kParaEstado = "para el estado de carga ";  // + c(3)
// Generation checks (COGECA), err
inline constexpr std::string_view kDatosGeneracion =
    " * ATENCION * El numero de datos no corresponde con el esperado";
inline constexpr std::string_view kGeneracionLineal = "   Para generacion lineal";
inline constexpr std::string_view kGeneracionPlana = "   Para generacion plana";
inline constexpr std::string_view kGeneracionEspacial = "   Para generacion espacial";
inline constexpr std::string_view kNumeroCargas = " * ATENCION * El numero de cargas ";  // + T + one of:
inline constexpr std::string_view kGenerarEntero = " a generar debe ser entero";
inline constexpr std::string_view kGenerarPositivo = " a generar debe ser positivo";
inline constexpr std::string_view kIncrementoNumeracion =
    " * ATENCION * El incremento de la numeración debe ser entero";
inline constexpr std::string_view kIncrementoComponente =
    " * ATENCION * El incremento de la componente ";                     // + name(2)
inline constexpr std::string_view kEnDireccion = "   en la direccion ";  // + kind(1) + kDebeSerReal
inline constexpr std::string_view kDebeSerReal = " debe ser real";
inline constexpr std::string_view kTextoNudos = "nudos    ";
inline constexpr std::string_view kTextoElementos = "elementos";
inline constexpr std::string_view kTextoTermicas = "termicas ";
// Loads on nodes (MLCARP, LCARP)
inline constexpr std::string_view kFaltanModificarNudos =
    " * ATENCION * Faltan datos para MODIFICAR NUDOS. Se ignora";          // err
inline constexpr std::string_view kElEstado = " * ATENCION * El estado ";  // err + c(4) + kSinCargasNudos
inline constexpr std::string_view kSinCargasNudos = " no incluye cargas en nudos";
inline constexpr std::string_view kMasDeUnaL =
    " * ATENCION * No se puede incluir más de una generacion lineal con cada carga";  // err
inline constexpr std::string_view kNudosEnteros = "   El número de los nudos cargados debe ser entero.";
inline constexpr std::string_view kMasComponentes =
    "   Se han introducido mas componentes de carga que GDL tiene el nudo.";
inline constexpr std::string_view kSeIgnoranRestantes = "   Se ignoran las restantes.";
inline constexpr std::string_view kSinComponentesNudo =
    " * ATENCION * No se ha introducido ninguna componente de  la carga";          // err
inline constexpr std::string_view kCargaNula = "   Se considera carga nula";       // err
inline constexpr std::string_view kLaComponente = " * ATENCION * La componente ";  // err + k(1) + ...
inline constexpr std::string_view kNoEsNumero = " del vector de cargas no es un numero";
inline constexpr std::string_view kNudoPositivo = "   El número del nudo debe ser positivo";
inline constexpr std::string_view kErrorCargasNudos = "***ERROR en cargas en nudos";
inline constexpr std::string_view kNodoCargado = "   Nodo cargado:";  // + m(6) + kSuperior + NU(6)
inline constexpr std::string_view kSuperior = ", superior al nodo máximo:";
inline constexpr std::string_view kErrorLecturaDatos = " ** ERROR ** en lectura de datos";  // err
inline constexpr std::string_view kMemoriaInsuficiente =
    "    Memoria insuficiente para almacenar ";  // err + n(11) + kNudosCargados
inline constexpr std::string_view kNudosCargados = " nudos cargados";
inline constexpr std::string_view kMaximoNudosCargados =
    " Maximo numero de nudos cargados admisible= ";  // err + C(11)
inline constexpr std::string_view kEnScarp = "** ERROR ** En SCARP";
inline constexpr std::string_view kEnGcarp = "** ERROR ** En GCARP";
inline constexpr std::string_view kEnMlcarp = "** ERROR ** En MLCARP";
inline constexpr std::string_view kCargasPuntuales = "** ERROR ** En Lectura de Cargas Puntuales";
// Loads on bars (MLCARB, LCARB)
inline constexpr std::string_view kDistanciaInicial =
    " * ATENCION * La distancia del nudo inicial hasta el punto de comienzo de la carga";  // err
inline constexpr std::string_view kDistanciaFinalNegativa =
    " * ATENCION * La distancia del nudo filal hasta el punto final de la carga";  // err
inline constexpr std::string_view kNoNegativa = "   no puede ser negativa";        // err
inline constexpr std::string_view kEnOlcarb = "** ERROR ** En OLCARB";
inline constexpr std::string_view kEnMlcarb = "** ERROR ** En MLCARB";
inline constexpr std::string_view kSinCargasBarras1 = "El estado ";  // + c(4) + kSinCargasBarras2
inline constexpr std::string_view kSinCargasBarras2 = " no tiene cargas en barras";
inline constexpr std::string_view kFaltanModificarElementos =
    " * ATENCION * Faltan datos para MODIFICAR ELEMENTOS. Se ignora";  // err
inline constexpr std::string_view kMasDeUnaLSinTilde =
    " * ATENCION * No se puede incluir mas de una generacion lineal con cada carga";  // err
inline constexpr std::string_view kElementoEntero = "El numero del elemento debe ser entero";
inline constexpr std::string_view kEnCargasBarras = " * ATENCION * en Cargas en Barras";  // err
inline constexpr std::string_view kMasComponentesNecesarias =
    "\tSe han introducido mas componentes de carga que las necesarias";                         // err
inline constexpr std::string_view kSobrantesBarra = "   Se ignoran las sobrantes en la barra";  // err + n(6)
inline constexpr std::string_view kSinComponentes =
    " * ATENCION * No se ha introducido ninguna componente de la carga";    // err
inline constexpr std::string_view kAsignaNula = "   Se asigna carga nula";  // err
inline constexpr std::string_view kErrorLecturaBarras = "Error en la lectura de Cargas en Barras, linea: ";
inline constexpr std::string_view kComponenteBarra = "La componente ";  // + k(2) + kNoEsNumeroBarra
inline constexpr std::string_view kNoEsNumeroBarra = "  de la carga no es un número: (";  // + head + ")"
inline constexpr std::string_view kElementoPositivo =
    " * ATENCION * El numero del elemento debe ser positivo";                              // err
inline constexpr std::string_view kErrorDatosBarras = " ** ERROR ** En lectura de datos";  // err
inline constexpr std::string_view kCargasEnBarras = " cargas en barras";  // err, after kMemoriaInsuficiente
inline constexpr std::string_view kMaximoCargasBarras =
    " Maximo numero de cargas en barras admisible= ";  // err + capacity(11)
inline constexpr std::string_view kEnScarb = "** ERROR ** En SCARB";
inline constexpr std::string_view kEnGcarb = "** ERROR ** En GCARB";
inline constexpr std::string_view kEnLcarb = "** ERROR ** En LCARB";
// The element a bar or thermal load names: kElementoCargado + e(6) + one of the two endings (+ NE(6))
inline constexpr std::string_view kElementoCargado = "Elemento cargado:";
inline constexpr std::string_view kNoExisteElemento = ", no existe en el modelo, 1 a";
inline constexpr std::string_view kNoEsBarra = ", no es una barra";
// Thermal loads (MLTERM, LTERM)
inline constexpr std::string_view kSinTermicas = " no incluye ninguna carga térmica";  // kElEstado + c(4) +
inline constexpr std::string_view kEnMlterm = "** ERROR ** En MLTERM";
inline constexpr std::string_view kEnLterm = "** ERROR ** En LTERM";
inline constexpr std::string_view kEnGterm = "** ERROR ** En GTERM";
inline constexpr std::string_view kElementoPositivoTermico = "El numero del elemento debe ser positivo";
inline constexpr std::string_view kEnCargasTermicas = " * ATENCION * en Cargas Térmicas";        // err
inline constexpr std::string_view kSobrantesTermica = "\tSe ignoran las sobrantes en la barra";  // err + n(6)
inline constexpr std::string_view kComponenteTermica = " de la carga no es un numero";  // err kLaComponente +
inline constexpr std::string_view kMemoriaTermicas =
    "   Memoria insuficiente para almacenar las cargas térmicas";
inline constexpr std::string_view kNumeroActual = "   Número actual: ";  // + n(4) + kMaximoAdmisible + C(5)
inline constexpr std::string_view kMaximoAdmisible = " máximo admisible: ";
// Combined cases (MLCOMB, OLCOMB, LESCO)
inline constexpr std::string_view kSinSimples = "* ATENCION * No se han definido Estados de Carga Simples";
inline constexpr std::string_view kSinCombinados =
    "  No se pueden definir Estados de Carga Combinados. No se consideran";
inline constexpr std::string_view kEnOlcomb = "** ERROR ** En OLCOMB";
inline constexpr std::string_view kEnLesco = "** ERROR ** En LESCO";
inline constexpr std::string_view kSimpleEntero = "* ATENCION * El numero del estado simple debe ser entero";
inline constexpr std::string_view kSimplePositivo =
    "* ATENCION * El numero de estado simple debe ser positivo";
// A factor pair naming a case that is no simple case (SEGUIR, then the line): + k(4) + kNoEsSimple or
// kSeNombraASiMismo.
inline constexpr std::string_view kEstadoNoSimple = "** ERROR ** El estado ";
inline constexpr std::string_view kNoEsSimple = " no es un estado simple definido; simples: 1 a ";  // + NECS
inline constexpr std::string_view kSeNombraASiMismo = " es el estado combinado que se define";
inline constexpr std::string_view kCoeficienteReal =
    " * ATENCION * El coeficiente de ponderacion debe ser REAL";  // err
// Envelopes (MLENVO, OLENVO, MLEEN)
inline constexpr std::string_view kEstadoEnvolventes = "Envolventes ...";  // status bar
inline constexpr std::string_view kSinEnvolventes =
    "  No se pueden definir Estados de Carga Envolventes. No se consideran";
inline constexpr std::string_view kEnMlenvo = "** ERROR ** En MLENVO";
inline constexpr std::string_view kEnOlenvo = "** ERROR ** En OLENVO";
inline constexpr std::string_view kEnMleen = "** ERROR ** En MLEEN";
inline constexpr std::string_view kEnCriterios = "** ERROR ** En lectura de criterios de envolventes";
inline constexpr std::string_view kCriterio = "Criterio ";  // + k + kDesconocido + word + ")"
inline constexpr std::string_view kDesconocido = " desconocido (";
// An envelope's list naming a case not defined before it (SEGUIR, then the line): kEstadoNoSimple + k +
// kNoDefinidoEnvolvente + NECS + NECC, or + kSeNombraASiMismo for the envelope itself.
inline constexpr std::string_view kNoDefinidoEnvolvente = " no está definido; estados de carga: 1 a ";
inline constexpr std::string_view kEnvolventeASiMisma = " es la envolvente que se define";
// InfCargas
inline constexpr std::string_view kOrden = "Orden: ";  // + order(20) + kNoValida
inline constexpr std::string_view kNoValida = " no válida";
inline constexpr std::string_view kEnEinfCargas = "En Información de cargas (eInfCargas)";  // ATN
inline constexpr std::string_view kNtcaeCombinados = "No hay NTCAE para Estados combinados o envolventes";
// ECARDI and its sub-blocks
inline constexpr std::string_view kTituloListado = " Características de diseño";            // listing
inline constexpr std::string_view kRayaListado = " *************************";              // listing
inline constexpr std::string_view kEnIniDatos = "En mIniDatosEcardi";                       // ATN
inline constexpr std::string_view kEnEcardi = "En ECARDI";                                  // ATN
inline constexpr std::string_view kEnMlTipo = "** ERROR ** En mLTipoEstructural";           // ATN
inline constexpr std::string_view kEnTensionesMaximas = "En lectura de Tensiones máximas";  // ATN
inline constexpr std::string_view kEnMacroelementos = "** ERROR ** En lectura de Macroelementos de Pandeo";
inline constexpr std::string_view kEnPlanos = "En lectura de Planos y Coeficientes de Pandeo";  // ATN
inline constexpr std::string_view kEnMlEsbelteces = "En mLEsbeltecesMaximas";                   // ATN
inline constexpr std::string_view kDimICard = "Dim. insuficientes de I_CARD()";
inline constexpr std::string_view kDimActuales = "Dimensiones actuales: ";  // + rows(3) + "  " + cols(3)
inline constexpr std::string_view kDimMinimas = "Dimensiones minimas:  ";   // + count(3) + "  " + 1(3)
inline constexpr std::string_view kEntradaTipo = "Entrada de TIPOS ESTRUCTURALES no válida: ";  // + n
inline constexpr std::string_view kFaltanTipos = "Faltan datos de TIPOS ESTRUCTURALES";
inline constexpr std::string_view kIntroducidos = "Introducidos: ";  // + n + kNecesarios + m
inline constexpr std::string_view kNecesarios = ", necesarios: ";
inline constexpr std::string_view kEnLTipo = "** ERROR ** En LTipoEstructural";  // ATN
inline constexpr std::string_view kTensionesReales = "Las TENSIONES MAXIMAS deben ser reales";
inline constexpr std::string_view kNumeroPropiedad = "Número propiedad: ";  // + g1
// A maximum stress not positive (SEGUIR, then the line): + its place (1 traction, 2 compression,
// 3 buckling) + ": " + the field.
inline constexpr std::string_view kTensionNoPositiva =
    "** ERROR ** Las TENSIONES MAXIMAS deben ser positivas, valor ";
inline constexpr std::string_view kTensionesNoValido = "Número de TENSIONES MAXIMAS no válido";
inline constexpr std::string_view kNumeroActualTension = "Número actual: ";  // + n + kNumeroMaximo + NPG
inline constexpr std::string_view kNumeroMaximo = ", número máximo: ";
inline constexpr std::string_view kFaltanTensiones = "Faltan datos de TENSIONES MAXIMAS";
inline constexpr std::string_view kEnLTensiones = "**ERROR** en lectura de Tensiones Máximas";  // ATN
inline constexpr std::string_view kFaltanMacro = "Falta definir macroelementos";  // kIntroducidos n(3) ...
inline constexpr std::string_view kDimIeme = "Dimensión insuficiente de IEME()";
inline constexpr std::string_view kDimActual = "Dimensión actual: ";  // + 100 + kDimMinima + k
inline constexpr std::string_view kDimMinima = ", dimensión mínima: ";
inline constexpr std::string_view kMacroNoValido = "Macroelemento no válido: ";  // + m + kDeUnoA + NE + ")"
inline constexpr std::string_view kElementoMacroNoValido =
    "Elemento no válido: ";  // + e + kDeUnoA + NE + ")"
inline constexpr std::string_view kDeUnoA = " (1 a ";
inline constexpr std::string_view kLineaMacroCorta =
    "Faltan elementos en la línea del macroelemento ";                                   // + m
inline constexpr std::string_view kEnLMacro = "En lectura de Macroelementos de pandeo";  // ATN
inline constexpr std::string_view kNumeroElemento =
    "Número de elemento:";  // + e(4) + kNoValidoMaximo + NE(4)
inline constexpr std::string_view kNoValidoMaximo = ",no válido (máximo:";
inline constexpr std::string_view kPlanoPandeo =
    "Plano de pandeo ";  // + 1 or 2 + ": " + word + kNoValidoPlano
inline constexpr std::string_view kNoValidoPlano = " no válido";
inline constexpr std::string_view kPandeoExcesivo = "Número de datos de pandeo excesivo";
inline constexpr std::string_view kDefinidos = "Definidos: ";  // + n(4) + kNumMaximo + NE(3)
inline constexpr std::string_view kNumMaximo = ",núm. máximo: ";
inline constexpr std::string_view kFaltanPlanos = "Faltan datos de planos de pandeo y coefs. beta";
inline constexpr std::string_view kIntroducidosPlanos = "Introducidos ";  // + n + kNecesariosPlanos + NE
inline constexpr std::string_view kNecesariosPlanos = ", necesarios ";
inline constexpr std::string_view kFaltanEsbelteces = "Faltan datos de ESBELTECES MAXIMAS";
inline constexpr std::string_view kEnLEsbelteces = "** ERROR ** En LEsbeltecesMaximas";  // ATN
inline constexpr std::string_view kRutinaLongitudes = "mLongsMacroElementosPandeo";      // ERRIRR
}  // namespace mensaje_cargas

// ---------------------------------------------------------------------------------------------------
// --- cargas.cpp: the section ">CARGAS" ---
// MLCARG = Modelo: Lee las CARGas: the simple load cases: TIHC, TICA, VGRA, the per-case load arrays
// and NECS; locates ">CARGAS" itself (the current line first). IESTADO 1 on failure.
void MLCARG();
// lPesoPropio = Lee el PESO PROPIO: the line after "PESO" into row caso of VGRA; TICA(2, caso) = 1.
// Returns 0 read, 1 the line could not be read (messages shown, IESTADO 1).
[[nodiscard]] int lPesoPropio(int caso, bool& guardada);

// --- cargas_nudos.cpp: loads on nodes ---
// MLCARP = Modelo: Lee CARgas Puntuales: one block of loads on nodes of case caso into NCnn, FNnn and
// TICA(1, caso); IESTADO 1 on failure (nothing stored then).
void MLCARP(int caso, bool& guardada);
// COGECA = COmprueba la GEneración de CArgas: warns (errors file) about a generation line whose keyword
// stands at field p, with `componentes` increments; tipo 1 "L", 2 "P", 3 "E"; texto names the loads.
void COGECA(int componentes, int tipo, int p, std::string_view texto);

// --- cargas_barras.cpp: loads on bars ---
// MLCARB = Modelo: Lee CARgas en Barras: one block of loads on bars of case caso into NBnn, FBnn and
// TICA(3, caso); IESTADO 1 on failure (what was read is stored all the same).
void MLCARB(int caso, bool& guardada);

// --- cargas_termicas.cpp: thermal loads ---
// MLTERM = Modelo: Lee cargas TERMicas: one block of thermal loads of case caso into NTnn, FTnn and
// TICA(4, caso); irrecuperable true when a load could not be stored (the section must stop).
void MLTERM(int caso, bool& guardada, bool& irrecuperable);

// --- combinaciones.cpp: the section ">COMBINACIONES" ---
// MLCOMB = Modelo: Lee las COMBinaciones: the combined cases into ESCO, TIHC and NECC, from the line
// after the located header. IESTADO 1 on failure.
void MLCOMB();

// --- envolventes.cpp: the section ">ENV" ---
// MLENVO = Modelo: Lee las ENVOlventes: the envelope cases into LEnn, CRIT, TIHC and NECE; locates
// ">ENV" itself (the current line first). IESTADO 1 on failure.
void MLENVO();

// --- consulta_cargas.cpp: the load-case query ---
// The arrays InfCargas finds for one call (empty spans for arrays that do not exist).
struct ArraysCargas {
    int filas_tihc = 0;                     // rows of TIHC
    std::span<const store::Texto<4>> tihc;  // TIHC
    std::span<const double> vgra;           // VGRA (NECS x NDIM)
    std::span<const std::int32_t> nc;       // NCnn
    std::span<const double> fn;             // FNnn
    std::span<const std::int32_t> nb;       // NBnn
    std::span<const double> fb;             // FBnn
    std::span<const std::int32_t> nt;       // NTnn
    std::span<const double> ft;             // FTnn
    std::span<const double> esco;           // ESCO (NECC x NECS)
    int filas_crit = 0;                     // rows of CRIT
    std::span<const store::Texto<4>> crit;  // CRIT
    std::span<const std::int32_t> le;       // LEnn
};
// InfCargas = INFormación de CARGAS: answers an order word about the load cases (see the orders in
// consulta_cargas.cpp); fallo 0 answered, 1 failed (reported).
void InfCargas(std::int32_t entidad, std::int32_t caso, std::int32_t item, std::string_view orden,
               std::span<std::int32_t> entero, std::span<double> real, std::span<store::Texto<4>> texto,
               std::int32_t& fallo);
// titulo_caso: the title of a load case, trailing blanks dropped; empty when the model has none.
[[nodiscard]] std::string titulo_caso(int caso);
// eInfCargas = Evalúa INFormación de CARGAS: the answer of InfCargas from the arrays it found.
void eInfCargas(std::int32_t entidad, std::int32_t caso, std::int32_t item, std::string_view orden,
                std::span<std::int32_t> entero, std::span<double> real, std::span<store::Texto<4>> texto,
                const ArraysCargas& a, std::int32_t& fallo);

// --- caracteristicas.cpp: the section ">CARACTERISTICAS DE DISEÑO" ---
// ECARDI = Entrada de CARacterísticas de DIseño: the default buckling data of the bars, the section's
// sub-blocks and the macro-element lengths, under the shared prefix; IESTADO 1 on failure.
void ECARDI();

// --- macroelementos.cpp ---
// mLongsMacroElementosPandeo: LMEP(m) = the sum of LONG(e) over the elements e of macro-element m.
void mLongsMacroElementosPandeo();

}  // namespace model

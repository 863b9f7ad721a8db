// design/design.h: the design model (the header other folders include): the transformation between
// optimiser and design variables, the queries on design variables, the section properties of profile
// families as functions of one variable, the profile type codes of discrete design, the element
// properties and the node coordinates that follow the design variables.
//
// Index
//   design.h    the design model as other folders see it
//   forma.h     what a built-in parametric shape model needs of its problem (necesidades_forma)
//   internal.h  what this folder's files share: arrays with their extents, point lists of shape models
//
// Conventions
// - Arrays of the design problem lie under the program's owner prefix ("Pontrek "), which the caller
//   makes current; PROE is shared ("########") and EPRE belongs to the analysis engine ("Korv90  ").
//   The design-data reader creates them; nothing here creates or resizes them, except CONDIS (GAMAD,
//   COND, IDPERF). Layouts are column-major (first index fastest), numbering from 1:
//       MTRS(i, j)        [(i-1) + (j-1) NVD]              weight of optimiser variable j in design variable
//       i I_VDIS(i, k)      [(i-1) + (k-1) NVD]              k: 1 kind (1 property, 2 geometry, 3 material),
//                                                          2 number within its kind, 3 state (1 active),
//                                                          4 optimiser variable that carries it (0 none)
//       FACP(p, t)        [(p-1) + (t-1) NPD]              factor of term t of design property p
//       INVP(p, t, f)     [(p-1) + (t-1) NPD + (f-1) NPD T] variable of factor f (<= 0: none), EXVP alike
//       COOR(n, d)        [(n-1) + (d-1) NU]               IVCN(n, k) [(n-1) + (k-1) NU], k = 1..NDIM + 4
//       PROE(s, j)        [(s-1) + (j-1) NPG]              j: A Ay Az It Iy Iz Iyz Wx Wy Wz Im In b h De
//                                                          et h1 e1 e e2 ez Beta (22 columns)
// - The law of a design property, coordinate or material i (one form for the three):
//       value = SUM(i) + sum over terms t with FAC(i, t) != 0.0 of FAC(i, t) x prod over factors f of
//               VDIS(INV(i, t, f)) ^ EXV(i, t, f)
//   factors with a variable number <= 0 count as 1; for coordinates also factors whose variable is
//   <= 0.0. SUM, FAC and EXV are single precision (widened to double), the rest double.
// - Section-property laws of profile families: value = a + b x^c, stated for x in cm2 (AREA) or cm4
//   (INER) and converted to the model's length unit with s = the length of 1 cm in that unit (cm 1,
//   m 0.01, mm 10, in 1/2.54): b s^k s^(-q c), a s^k, k the dimension power of the property, q that of
//   the variable (2 AREA, 4 INER).
// - Failures: error lines are list-directed records of the errors file (IUERR of Ficheros), messages
//   go through AVISOS; the state word IESTADO of EstadoGeneral becomes 1 (directly or through ERRIRR)
//   and callers test it. Statuses of our own: 0 done, 1 failed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "store/memoria.h"
#include "store/texto.h"

namespace design {

// --- Store arrays (program prefix unless said otherwise) ---
// Named where they were first written: catalogues::kVariablesDiseno (VDIS, D, NVD: the current design),
// kTipoSeccion (TIPP, A4, NPD: profile type code), kTipoLey (TIPV, A4, NPD: "AREA" "INER" "ESP " "VARS"
// "VL_M"), kFactoresLey (FACP, R, NPD x T), kVariablesLey (INVP, E, NPD x T x F), kExponentesLey (EXVP,
// R, as INVP); model::kInpd (INPD, E, NPD: property set of each), kProe (PROE), kEpre (EPRE), kCoor
// (COOR, D, NU x NDIM).
inline constexpr store::Nombre kControlOptimizador{"ICON"};        // E, 6: (3) NVO optimiser variables
inline constexpr store::Nombre kContadoresDiseno{"ICPD"};          // E, 6: (3) NVD design variables
inline constexpr store::Nombre kMinimosDiseno{"DMIN"};             // D, NVD: lower bounds
inline constexpr store::Nombre kMaximosDiseno{"DMAX"};             // D, NVD: upper bounds
inline constexpr store::Nombre kConstantesTransformacion{"VCD0"};  // D, NVD: VDIS = VCD0 + MTRS VOPT
inline constexpr store::Nombre kMatrizTransformacion{"MTRS"};      // D, NVD x NVD (first NVO columns used)
inline constexpr store::Nombre kVariablesOptimizador{"VOPT"};      // D, NVO: optimiser variables
inline constexpr store::Nombre kDisenoDeOptimizador{"INDV"};       // E, NVO: design variable of each
inline constexpr store::Nombre kDescriptorVariables{"I_VDIS"};     // E, NVD x 4: kind, number, state, carrier
inline constexpr store::Nombre kSumaPropiedad{"SUMP"};             // R, NPD: constant of the law
inline constexpr store::Nombre kPerfilesDiscretos{"DISCP"};        // L, 1: discrete profiles in use
inline constexpr store::Nombre kCaminoPropiedad{"PROPD"};    // E, NPD: 0, 1 continuous, 2 discrete, 3 interp.
inline constexpr store::Nombre kGamaPropiedad{"GAMAD"};      // A8, NPD: catalogue range (CONDIS)
inline constexpr store::Nombre kCondicionPropiedad{"COND"};  // A12, NPD: design condition (CONDIS)
inline constexpr store::Nombre kPerfilElegido{"IDPERF"};     // A12, NPD: chosen profile (CONDIS)
inline constexpr store::Nombre kSumaCoordenada{"SUMC"};      // R, NCD
inline constexpr store::Nombre kFactorCoordenada{"FACC"};    // R, NCD x T
inline constexpr store::Nombre kVariableCoordenada{"INVC"};  // E, NCD x T x F
inline constexpr store::Nombre kExponenteCoordenada{"EXVC"};     // R, NCD x T x F
inline constexpr store::Nombre kGeneracionNudos{"IVCN"};         // E, NU x (NDIM + 4): generation codes
inline constexpr store::Nombre kValorCoordenadas{"COORI"};       // D, NCD: design coordinates (scratch)
inline constexpr store::Nombre kNumeroCoordenadasDiseno{"NCD"};  // E, 1: design coordinates
inline constexpr store::Nombre kNumeroMaterialesDiseno{"NMD"};   // E, 1: design materials
inline constexpr store::Nombre kMaterialDiseno{"INMD"};          // E, NMD: material of each
inline constexpr store::Nombre kTipoMaterial{"TIPM"};            // A4, NMD: the material value it sets
inline constexpr store::Nombre kSumaMaterial{"SUMM"};            // R, NMD
inline constexpr store::Nombre kFactorMaterial{"FACM"};          // R, NMD x T
inline constexpr store::Nombre kVariableMaterial{"INVM"};        // E, NMD x T x F
inline constexpr store::Nombre kExponenteMaterial{"EXVM"};       // R, NMD x T x F

// Parametric shape models (current prefix). Point references are pairs (row, kind); kinds by table:
// INF_REC, INF_ARCO, INF_BS: 1 COOR_PG, else COOR_PC; INF_PD: 1 COOR_PG, 2 COOR_PS, else COOR_PD;
// INF_N_SE: 1 COOR_PG, 2 COOR_PS, 3 COOR_PD, else the section point is left as it is.
inline constexpr store::Nombre kPuntosGenerales{"COOR_PG"};  // D, nPG x 2: fixed points
inline constexpr store::Nombre kPuntosBase{"COOR_PF"};       // D, nPF x 2: base points of control points
inline constexpr store::Nombre kDirecciones{"DIR_PC"};       // D, nDIR: direction angles, radians
inline constexpr store::Nombre kInfControl{"INF_PC"};  // E, nPC x 4: base point, direction, VDIS row, second
inline constexpr store::Nombre kPuntosControl{"COOR_PC"};  // D, nPC x 2: control points (MACT_PC)
inline constexpr store::Nombre kInfCurvas{"INF_CC"};   // E, nCU x 2: kind (1 segment, 2 B-spline, 3 arc), row
inline constexpr store::Nombre kInfRectas{"INF_REC"};  // E, nREC x 4: two points (row, kind)
inline constexpr store::Nombre kInfArcos{"INF_ARCO"};  // E, nARC x 6: start (row, kind), centre, angles (deg)
inline constexpr store::Nombre kInfBsplines{"INF_BS"};  // E, nBS x (9 + 2n): first, last point, degree,
                                                        // weighted, chords, closed, n, n intermediate points
inline constexpr store::Nombre kMuestrasTramo{"NPT_BS"};        // E, 1: sample points per knot span
inline constexpr store::Nombre kPesos{"WGTS"};                  // D, nW: weight by control-point position
inline constexpr store::Nombre kInfDependientes{"INF_PD"};      // E, nPD x 5: two points, thousandths
inline constexpr store::Nombre kInfSuperelementos{"INF_SE"};    // E, nSUP x 14: kind, 8 nodes, material,
                                                                // property, rows, columns, element order
inline constexpr store::Nombre kInfPuntosSeccion{"INF_N_SE"};   // E, nSN x 2: kind, row of its point
inline constexpr store::Nombre kPuntosDependientes{"COOR_PD"};  // D, nPD x 2 (MCOOR_PD)
inline constexpr store::Nombre kDependientesHechos{"TPD"};      // E, nPD: 1 computed in the last call
inline constexpr store::Nombre kPuntosSeccion{"COOR_SE"};       // D, nSN x 2 (DF_REPF, MACT_CS)
inline constexpr store::Nombre kPuntosMuestra{"COOR_PS"};       // D, (27 NPT_BS) x 2 (DF_REPF)
inline constexpr store::Nombre kMuestrasEscritas{"NPS_ESC"};    // E, 1: rows of COOR_PS written (DF_REPF)
inline constexpr store::Nombre kNudosCurva{"COOR_KN"};          // D, 90 x 2: knot points of one B-spline
inline constexpr store::Nombre kNudosCurvas{"COOR_KBS"};        // D, 270 x 2: knot points of all
inline constexpr store::Nombre kDibujoCurva{"COOR_BS"};         // D, 540 x 2: drawing points of one
inline constexpr store::Nombre kControlCurva{"CPBS"};           // D, 22 x 2: control points of one
inline constexpr store::Nombre kPuntosRepresentacion{"CPUN1"};  // R, <= 500 x 2: representation points
inline constexpr store::Nombre kTiposPunto{"TPUN1"};            // E, <= 500: point types
inline constexpr store::Nombre kLineasRepresentacion{"CLIN1"};  // E, <= 500 x 2: lines (two points)
inline constexpr store::Nombre kTiposLinea{"TLIN1"};            // E, <= 500: line types

// --- Constants ---
inline constexpr int kColumnasProe = 22;              // values per property set
inline constexpr int kColumnaBeta = 22;               // the angle Beta of a property set, degrees
inline constexpr double kToleranciaRectas = 1e-9;     // intERE: lengths in the model's unit
inline constexpr double kToleranciaArea = 1e-8;       // EAPROI: catalogue areas taken as equal
inline constexpr int kPasadasGeneracion = 50;         // EACOOR: passes before the pass-limit error
inline constexpr int kPasadasDependientes = 30;       // MCOOR_PD: passes before the unresolved report
inline constexpr int kCapacidadRepresentacion = 500;  // DF_REPF: points and lines of the representation
inline constexpr int kControlBspline = 22;            // DF_REPF: control points of one B-spline (CPBS)
inline constexpr int kNudosBspline = 90;              // knot points of one B-spline (COOR_KN)
inline constexpr int kNudosBsplines = 270;            // knot points of all B-splines (COOR_KBS)
inline constexpr int kDibujoBspline = 540;            // drawing points of one B-spline (COOR_BS)
inline constexpr int kTramosMuestras = 27;            // COOR_PS holds 27 NPT_BS rows
inline constexpr int kPasosDibujo = 6;                // drawing steps per knot span
inline constexpr double kPiModelo3 = 3.14159236;      // pi of shape model 3
// Point and line types of the representation (TPUN1, TLIN1).
inline constexpr int kPuntoDibujo = 0, kPuntoGeneral = 1, kPuntoCurva = 2, kPuntoSuperelemento = 3,
                     kPuntoBase = 4, kPuntoMuestra = 5;
inline constexpr int kLineaCurva = 10, kLineaDireccion = 12, kLineaSuperelemento = 9;

// --- Blocks ---

// The store positions INF_VARS keeps between calls, watched through the store's position registry.
// reinicia_posiciones_inf_vars forgets them (a model load empties the registry with the store, so kept
// positions are then found stale and fetched again).
struct PosicionesInfVars {
    std::int32_t registro = 0;  // word position registered under "VARS", 0 when none
    std::int32_t I_VDIS = 0, VDIS = 0, DMIN = 0, DMAX = 0, VOPT = 0, INDV = 0, INVP = 0;  // positions
    std::int32_t nvd = 0;                              // first extent of I_VDIS (NVD)
    std::int32_t nvo = 0;                              // first extent of VOPT (NVO)
    std::int32_t npd = 0, terminos = 0, factores = 0;  // extents of INVP (1, 1, 1 when not "TOEF")
    bool con_leyes = false;                            // INVP was looked up (problem kind "TOEF")
};
extern PosicionesInfVars posiciones_inf_vars;
void reinicia_posiciones_inf_vars();

// The first-call switches of the design writer, set again at every model load (with the store emptied
// then, the shape model is built anew for the new model).
struct PrimerasLlamadas {
    bool longitudes = true;    // OintOA: element lengths not yet computed since the load
    bool modelo_forma = true;  // DF_DMOD: the shape model not yet built since the load
};
extern PrimerasLlamadas primeras_llamadas;
void reinicia_primeras_llamadas();

// --- Shared types ---

// A law of design properties, coordinates or materials: views of its four arrays (a loan) and extents.
struct Ley {
    std::span<const float> suma;              // n
    std::span<const float> factores;          // n x terminos
    std::span<const std::int32_t> variables;  // n x terminos x factores_termino
    std::span<const float> exponentes;        // as variables
    int n = 0, terminos = 0, factores_termino = 0;
};

// The fit of one section property: value = a + b x^c.
struct Ajuste {
    double a = 0.0, b = 0.0, c = 0.0;
};

// What EACOOR works on (views are a loan; COOR and IVCN are written in place).
struct DatosCoordenadas {
    std::span<const double> VDIS;
    std::span<double> COOR;  // NU x NDIM
    int NU = 0, NDIM = 0;
    Ley ley;                       // SUMC, FACC, INVC, EXVC: NCD = ley.n
    std::span<std::int32_t> IVCN;  // NU x (NDIM + 4)
    std::span<double> COORI;       // NCD
};

// A list of plane points in a two-column array (a loan): x of point i at [i-1], y at [ld + i-1].
struct ListaPlana {
    std::span<double> xy;
    int ld = 0;  // leading dimension: the rows the list can hold
};

// How CALBS evaluates one weighted curve.
struct CurvaPesada {
    int grado = 2;          // 2 quadratic, 3 cubic; any other: no points
    bool cuerdas = false;   // knot intervals from the chord lengths, else the preset ones
    bool cerrada = false;   // closes the curve by repeating its first three control points
    int X = 6;              // drawing steps per span (negative: no drawing points; 0 refused)
    int W = 1;              // sample points per span (at least 1)
    bool reinicia = false;  // the sample points start at the first row, else after n_muestras
};
inline constexpr int kPuntosControlCurva = 30;  // CALBS: control points, the three of closing included

// Codes of intERE.
inline constexpr int kRectasCortan = 0;     // the intersection was found
inline constexpr int kRectaDegenerada = 1;  // a line given by two equal points
inline constexpr int kRectasParalelas = 2;  // parallel or coincident lines
inline constexpr int kRectasSeCruzan = 3;   // skew lines

// --- Messages: texts of this folder's error lines and messages (who writes them; where) ---
namespace mensaje_dis {
// ETRSDX, errors file: kErrorTransformacion; kNoCompleta; " nvdis= " NVD " nvopt= " NVO;
// " ivdis= " i " ivopt= " NVO; kVolcada; then MTRS dumped to the evolution file.
inline constexpr std::string_view kErrorTransformacion = "***ERROR";
inline constexpr std::string_view kNoCompleta = " Transformacion de vars. no completa";
inline constexpr std::string_view kVolcada = " Volcada MTRS en archivo *.evd";
// INF_VARS: errors file kMovimiento when the store moved the arrays; a bad number: kErrorInf,
// kVariable (kPropiedad for "VDPD") + number + kNoValidaInf, kOrdenSolicitada + order, then kEnInfV
// (ATENCION_NoA); an unknown order: kOrden + order + kNoValidaInf (SEGUIR), then kEnInfV.
inline constexpr std::string_view kMovimiento = " * ATENCION * Movimiento de memoria en inf_vars";
inline constexpr std::string_view kErrorInf = " ** ERROR **";
inline constexpr std::string_view kVariable = "    Variable *";
inline constexpr std::string_view kPropiedad = "    Propiedad de diseno *";
inline constexpr std::string_view kNoValidaInf = "* no valida";
inline constexpr std::string_view kOrdenSolicitada = "    Orden solicitada ";
inline constexpr std::string_view kOrden = " Orden *";
inline constexpr std::string_view kEnInfV = "En INF_V";
// COEFSA, SEGUIR then kEnCoefsa (ATENCION_NoA): kTipoPerfil + code ("-" when blank) + kNoValidoTipo;
// kUnidad + label (8) + kNoDefinida; kPropiedadSin + name + kSinAjuste.
inline constexpr std::string_view kEnCoefsa = "En COEFSA";
inline constexpr std::string_view kTipoPerfilCoefsa = "    Tipo de perfil: ";
inline constexpr std::string_view kNoValidoTipo = ", no válido";
inline constexpr std::string_view kUnidad = "    Unidad de longitud: ";
inline constexpr std::string_view kNoDefinida = ", no definida";
inline constexpr std::string_view kPropiedadSin = " Propiedad *";
inline constexpr std::string_view kSinAjuste = " * sin ajuste";
// The fits, a variable kind a family does not implement (table in ajustes_perfiles.cpp):
inline constexpr std::string_view kVariableNo = "Variable: ";              // + kind + kNoImplementada
inline constexpr std::string_view kVariableNoSangrada = "    Variable: ";  // + kind + kNoImplementada
inline constexpr std::string_view kNoImplementada = ", no implementada";
inline constexpr std::string_view kErrorAjustes = " ** ERROR ** en ajustes perfiles (";  // + fit + ")"
inline constexpr std::string_view kErrorCorto = " **ERROR**";
inline constexpr std::string_view kErrorLargo = " ** ERROR **";
inline constexpr std::string_view kVariableAst = " Variable *";  // + kind + kNoImplementadaAst
inline constexpr std::string_view kVariableAstSangrada = "    Variable *";
inline constexpr std::string_view kNoImplementadaAst = "* no implementada";
inline constexpr std::string_view kTipoAst = " Tipo de perfil *";             // + code + kNoValidoAst
inline constexpr std::string_view kTipoAstSangrada = "    Tipo de perfil *";  // + code + kNoValidoAstTilde
inline constexpr std::string_view kNoValidoAst = "* no valido";
inline constexpr std::string_view kNoValidoAstTilde = "* no válido";
// perfil_TUB, "TUBV" with no band (an area S <= 0): kErrorAjustes "perfil_TUB)", kAreaTubo + S.
inline constexpr std::string_view kAreaTubo = "    Area sin banda de espesor: ";
// ECONDIS, errors file: kErrorLargo; kTipoAstSangrada + code + kNoValidoAst; kPropiedadDiseno + i.
inline constexpr std::string_view kPropiedadDiseno = "    Propiedad de diseño = ";
// MAPROE: kTipoIndependiente + word + kNoValidaTilde (SEGUIR), then kEnMaproe (ATENCION_NoA).
inline constexpr std::string_view kTipoIndependiente = "Tipo variable independiente *";
inline constexpr std::string_view kNoValidaTilde = "* no válida";
inline constexpr std::string_view kEnMaproe = "En MAPROE";
// MAPROE, errors file: kErrorCorto; kConjuntoFuera + p + kConjunto + set + kMaximo + NPG; ERRIRR "MAPROE".
inline constexpr std::string_view kConjuntoFuera = " Propiedad de diseno ";
inline constexpr std::string_view kConjunto = " con conjunto de propiedades ";
inline constexpr std::string_view kMaximo = " no valido. Max. ";
// EAPROI (EAPROD with kErrorLargo and four-blank indents): kErrorCorto; kUnaVariable; "   nmta= " T
// "   nmva= " F; then ERRIRR.
inline constexpr std::string_view kUnaVariable = "   Una propiedad no puede depender de mas de una variable";
inline constexpr std::string_view kUnaVariableD =
    "    Una propiedad no puede depender de mas de una variable";
// EAPROD, errors file: kErrorLargo; kLeyNoInvertible + p; " FACP= " f " EXVP= " e " base= " b; ERRIRR.
inline constexpr std::string_view kLeyNoInvertible = "    Ley no invertible en la propiedad de diseno ";
// EAPROI listing heading (the records are built in propiedades_elementos.cpp).
inline constexpr std::string_view kTituloInterpoladas = " Propiedades geometricas (interpoladas)";
// intERE, errors file: kErrorRectas; code 1 kRecta + k + kPuntosIguales; code 2 kParalelas; code 3
// kSeCruzan, kMinimaDistancia + d + kAdmisible + 1e-9.
inline constexpr std::string_view kErrorRectas = "**ERROR**";
inline constexpr std::string_view kRecta = "Recta ";
inline constexpr std::string_view kPuntosIguales = " dada por dos puntos iguales";
inline constexpr std::string_view kParalelas = "  Rectas paralelas o coincidentes";
inline constexpr std::string_view kSeCruzan = "  Las rectas se cruzan";
inline constexpr std::string_view kMinimaDistancia = "  minima distancia= ";
inline constexpr std::string_view kAdmisible = " distancia admisible=";
// EACOOR, errors file, then ERRIRR "EACOOR" (every generation mark removed first; the last two kinds,
// the design's geometry, are a failed analysis instead: kSinGeometria below):
//   kCoordIndep + j + kNoValidaMax + NCD; kNudo + n + kDim + d          invalid direct reference
//   kRectasInterseccion + n + kMalDefinidas; "kn... " r1 r2 r3 r4       intersection node 0 or > NU
//   kNudoReferencia + m + kNoValidoMax + NU; kNudo + n + kDim + d       reference node outside 1..NU
//   kParametro + j + kNoValidaMax + NDIM; kNudo + n + kDim + d          interpolation direction
//   kDivisorNulo + n + kDim + d; kNudos + m1 + " " + m2 + kIgualCoord + j   interpolation by equal ends
//   "Recta 1: ni=" r1 "  nf=" r2; "Recta 2: ni=" r3 "  nf=" r4; kCoordsPunto + node + ": " x y z
//   kGeneracion; kNoGenerables; kDespues + 50 + kIteraciones; kFaltaNudo + n + kDimension + d (123)
inline constexpr std::string_view kCoordIndep = " Coord. indep. ";
inline constexpr std::string_view kNoValidaMax = " no valida. Max. ";
inline constexpr std::string_view kNudo = " Nudo ";
inline constexpr std::string_view kDim = " dim. ";
inline constexpr std::string_view kRectasInterseccion = " Rectas para interseccion nudo ";
inline constexpr std::string_view kMalDefinidas = " mal definidas";
inline constexpr std::string_view kKn = "kn... ";
inline constexpr std::string_view kNudoReferencia = " Nudo de referencia ";
inline constexpr std::string_view kNoValidoMax = " no valido. Max. ";
inline constexpr std::string_view kParametro = " Coordenada de interpolacion ";
inline constexpr std::string_view kDivisorNulo = " Interpolacion sin divisor en nudo ";
inline constexpr std::string_view kNudos = " Nudos ";
inline constexpr std::string_view kIgualCoord = " con igual coordenada ";
inline constexpr std::string_view kCoordsPunto = "Coords punto ";
// EACOOR, a design without a geometry, two lines shown (SEGUIR) after the errors file's lines above
// (IESTADO 1, a failed analysis): kSinGeometria + n + ":", then "   corte de las rectas a-b y c-d, " +
// kUnaRectaEnUnPunto, kRectasSinCorte or kRectasQueSeCruzan, or "   situado entre los nudos a y b por la
// coordenada j, igual en los dos".
inline constexpr std::string_view kSinGeometria = "** ERROR ** Diseño sin geometría en el nudo ";
inline constexpr std::string_view kUnaRectaEnUnPunto = "una de dos nudos en el mismo punto";
inline constexpr std::string_view kRectasSinCorte = "que son paralelas o coinciden";
inline constexpr std::string_view kRectasQueSeCruzan = "que se cruzan sin cortarse";
inline constexpr std::string_view kGeneracion = "**ERROR** En generacion de coordenadas";
inline constexpr std::string_view kNoGenerables = "  Existen coordenadas no generables";
inline constexpr std::string_view kDespues = "  Despues de ";
inline constexpr std::string_view kIteraciones = " iteraciones";
inline constexpr std::string_view kFaltaNudo = "  Falta nudo ";
inline constexpr std::string_view kDimension = " dimension ";
// CALBS, errors file, then ERRIRR "CALBS" and nothing stored: kErrorCurva; kDimensionParm (too many
// control points, or their arrays too small) or kDimensionPuntosCurva (an output list too small);
// kActual + rows + kNecesaria + rows needed. Steps X = 0 or W < 1: kErrorCurva; kSubdivisiones X W.
inline constexpr std::string_view kErrorCurva = " ** ERROR ** ";
inline constexpr std::string_view kDimensionParm = "  Dimension de parm insuficiente";
inline constexpr std::string_view kDimensionPuntosCurva = "  Dimension de puntos de curva insuficiente";
inline constexpr std::string_view kActual = "  Actual ";
inline constexpr std::string_view kNecesaria = " necesaria ";
inline constexpr std::string_view kSubdivisiones = "  Subdivisiones de curva no validas: ";
// MACT_PC, errors file, then ERRIRR "MACT_PC": kErrorPuntos; kPuntoControl + i + kVariableFuera + row +
// kMaximoVdis + NVD (a control point naming a design variable that does not exist).
inline constexpr std::string_view kErrorPuntos = " **ERROR**";
inline constexpr std::string_view kPuntoControl = "   Punto de control ";
inline constexpr std::string_view kVariableFuera = " con variable de diseno ";
inline constexpr std::string_view kMaximoVdis = " no valida. Max. ";
// MCOOR_PD, errors file, then ERRIRR "ECOOR_PD": kErrorPuntos; kSinCoordenadas; kIteraciones + passes;
// kMaximoPasadas + 30; kPuntosSin + the TPD flags (1 computed, 0 not).
inline constexpr std::string_view kSinCoordenadas = "   No se pueden obtener las coordenadas";
inline constexpr std::string_view kIteracionesPd = "   Iteraciones realizadas ";
inline constexpr std::string_view kMaximoPasadas = "   Numero maximo permitido";
inline constexpr std::string_view kPuntosSin = "   Puntos sin coordenadas ";
// MCOOR_PD (ERRIRR "MCOOR_PD") and MACT_CS (ERRIRR "MACT_CS"), errors file, nothing written: kErrorPuntos;
// kPuntoDependiente (kPuntoSeccion) + i + kMuestra + r + kSinCalcular + rows of COOR_PS written: a point
// that takes a B-spline sample point not computed by the last representation.
inline constexpr std::string_view kPuntoDependiente = "   Punto dependiente ";
inline constexpr std::string_view kPuntoSeccion = "   Punto de seccion ";
inline constexpr std::string_view kMuestra = ": punto de muestra ";
inline constexpr std::string_view kSinCalcular = " sin calcular. Calculados: ";
// DF_REPF, errors file, then ERRIRR "DF_REPF": kErrorRepresentacion; one of kDimensionPuntos,
// kDimensionLineas, kDimensionControl (a B-spline with more control points than CPBS holds, closing
// included, or more than its INF_BS row lists), kDimensionNudos (knot points of all B-splines);
// kActualRep + capacity + kNecesario + count. CALBS refusing a curve (its own lines first) also ends in
// ERRIRR "DF_REPF".
inline constexpr std::string_view kErrorRepresentacion = "**ERROR**";
inline constexpr std::string_view kDimensionPuntos = "  Dimension de puntos insuficiente";
inline constexpr std::string_view kDimensionLineas = "  Dimension de lineas insuficiente";
inline constexpr std::string_view kDimensionControl = "  Dimension de puntos de control insuficiente";
inline constexpr std::string_view kDimensionNudos = "  Dimension de puntos de nudo insuficiente";
inline constexpr std::string_view kActualRep = "  Actual ";
inline constexpr std::string_view kNecesario = " Necesario ";
// MGENFICH, errors file, then ERRIRR "MGENFICH" ("fichgen.dat" left empty): kErrorPuntos; one of
// kCoordenadaFuera + point + ": " x y (a coordinate outside F13.6), kNudosFuera + NNUD (over 99999),
// kDatoFuera + superelement + ": " value (a field outside I4).
inline constexpr std::string_view kCoordenadaFuera =
    "   Coordenada fuera de campo (F13.6) en punto de seccion ";
inline constexpr std::string_view kNudosFuera = "   Demasiados puntos de seccion para el campo I5: ";
inline constexpr std::string_view kDatoFuera = "   Dato fuera de campo (I4) en superelemento ";
// DF_DMOD, errors file, then ERRIRR "DF_DMOD": kErrorPuntos; kModelo + ID_MOD (8) + kNoValidoModelo.
inline constexpr std::string_view kModelo = "   Modelo ";
inline constexpr std::string_view kNoValidoModelo = " no valido";
// OintOA materials, errors file, then ERRIRR "EAPROM" and OintOA ends: kErrorMaterial; kTipoMaterial +
// word + kNoValidoModelo; or kMaterialFuera + m + kMaterialNumero + INMD(m) + kMaximoVdis + NPM.
inline constexpr std::string_view kErrorMaterial = "** ERROR **";
inline constexpr std::string_view kTipoMaterialMal = "   Tipo de Material ";
inline constexpr std::string_view kMaterialFuera = "   Material de diseno ";
inline constexpr std::string_view kMaterialNumero = ": material ";
}  // namespace mensaje_dis

// --- leyes.cpp ---
// valor_ley: the value of law row i (1..n) for the design variables; solo_positivas: factors whose
// variable is <= 0.0 count as 1 (coordinates).
[[nodiscard]] double valor_ley(const Ley& ley, int i, std::span<const double> VDIS, bool solo_positivas);

// --- transformacion.cpp: optimiser variables <-> design variables ---
// MTRSXD = Matriz de TRansformacion, de X (optimiser) a D (design): VDIS = VCD0 + MTRS x VOPT.
void MTRSXD();
// MTRSDX = Matriz de TRansformacion, de D a X: finds the arrays named and runs ETRSDX on them.
void MTRSDX(std::string_view nombre_diseno, std::string_view nombre_optimizador);
// ETRSDX = Ejecuta la TRansformacion de D a X: every active row sets its carriers' optimiser variables.
void ETRSDX(int nvd, std::span<const double> VDIS, std::span<const double> VCD0, std::span<const double> MTRS,
            int nvo, std::span<double> VOPT, std::span<const std::int32_t> I_VDIS, int unidad_errores);

// --- curvas.cpp: weighted curves of the parametric shape models ---
// CALBS = CALcula B-Splines: the sample, drawing and knot points of a plane rational B-spline through
// N control points with their weights. A closed curve raises N by 3 (the control list gains copies of
// its first three points) and replaces the weights (1.0 at even, 0.4 at odd positions). The sample
// points are appended from row n_muestras + 1 (from row 1 with reinicia), W per span and the curve's
// last point; n_muestras becomes the last row written. Drawing points (X + 1 per span) and knot points
// start at row 1. Every capacity is checked before anything is stored. 0 done (also for a degree other
// than 2 and 3, or a curve without spans: nothing stored), 1 reported (ERRIRR "CALBS").
[[nodiscard]] int CALBS(const CurvaPesada& curva, int& N, ListaPlana control, std::span<double> pesos,
                        ListaPlana nudos, int& n_nudos, ListaPlana dibujo, int& n_dibujo, ListaPlana muestras,
                        int& n_muestras);

// --- puntos_forma.cpp: control, dependent and section points of a parametric shape model ---
// MACT_PC = Modifica (ACTualiza) los Puntos de Control: COOR_PC from the base points, directions and VDIS.
void MACT_PC();
// MCOOR_PD = Modifica las COORdenadas de los Puntos Dependientes: COOR_PD and TPD, in passes.
void MCOOR_PD();
// MACT_CS = Modifica (ACTualiza) las Coordenadas de Seccion: COOR_SE of every superelement node.
void MACT_CS();
// paso_minimo_forma: the least change of design variable k that moves a shape design's single-precision
// mesh resolvably (0 when k moves no control point of a built shape model).
[[nodiscard]] double paso_minimo_forma(int k);

// --- representacion_forma.cpp ---
// DF_REPF = Dibujo de la Forma: REPresentacion de la Forma: evaluates the outline curves (COOR_PS), the
// dependent and section points and the representation tables CPUN1, TPUN1, CLIN1, TLIN1.
void DF_REPF(bool curvas, bool direcciones, bool contornos);

// --- modelos_forma.cpp: the built-in shape models ---
// MD_M1 .. MD_M4 = Modelo De forma 1 .. 4: create and fill the geometry arrays, then MACT_PC.
void MD_M1();
void MD_M2();
void MD_M3();
void MD_M4();

// --- fichgen.cpp ---
// MGENFICH = Malla: GENera el FICHero "fichgen.dat" of the superelements, left open on the mesh unit.
void MGENFICH();
// ruta_fichgen: "fichgen.dat" in the run's own temporary-files folder (model::carpeta_de_malla).
[[nodiscard]] std::string ruta_fichgen();

// --- escritura_diseno.cpp: writing a design into the analysis model ---
// OintOA = Optimizacion: INTerfaz de Optimizacion con el Analisis: the current design into the model.
void OintOA();
// diseno_sin_malla: whether the last design OintOA wrote was a shape whose mesh could not be made (the
// generator refused it, or an element of it folds over): a design that does not exist, not one that fails.
[[nodiscard]] bool diseno_sin_malla();
// DF_DMOD = Dibujo de la Forma: Dispatcher of the MODel: builds (first call) and moves the shape model,
// writes "fichgen.dat" and meshes it anew.
void DF_DMOD();

// --- consultas_variables.cpp ---
// INF_VARS = INFormacion de VARiableS: counts, states, bounds and values of design variables by order word.
[[nodiscard]] int INF_VARS(int numero, std::string_view orden, std::int32_t& entero, double& real,
                           store::Texto<4>& texto);

// --- ajustes_perfiles.cpp: section properties of profile families ---
// COEFSA = COEFicientes de Secciones por Ajuste: (a, b, c) of one property of a family in the model's
// length unit; 0 done, 1 reported (state word 1, a b c unchanged).
[[nodiscard]] int COEFSA(std::string_view familia, std::string_view variable, std::string_view sistema,
                         double x, std::string_view propiedad, double& a, double& b, double& c);
// leyes_seccion: the laws of a list of properties of one family (COEFSA for each, the family fitted once);
// leyes[j] of propiedades[j]; 0 done, 1 reported (those from a refused property on unchanged).
[[nodiscard]] int leyes_seccion(std::string_view familia, std::string_view variable, std::string_view sistema,
                                double x, std::span<const std::string_view> propiedades,
                                std::span<Ajuste> leyes);

// --- tipos_perfil.cpp: profile type codes of discrete design ---
// familia_ajustada: whether COEFSA fits the profile type code for the variable kind ("AREA", "INER"),
// without a word: the check of a design property's code when the model loads.
[[nodiscard]] bool familia_ajustada(std::string_view familia, std::string_view variable);
// CONDIS = CONDiciones de DISeño: creates GAMAD, COND, IDPERF and splits every TIPP code.
void CONDIS();
// tipo_discreto: whether ECONDIS splits a profile type code into a catalogue range and a condition.
[[nodiscard]] bool tipo_discreto(std::string_view codigo);
// ECONDIS = Ejecuta CONDIS: range and condition of n codes; 0 done, 1 a code refused (ERRIRR "ECONDIS").
[[nodiscard]] int ECONDIS(int n, std::span<const store::Texto<4>> TIPP, std::span<store::Texto<8>> GAMAD,
                          std::span<store::Texto<12>> COND);

// --- propiedades_elementos.cpp ---
// MAPROE = Modifica el Array de PROpiedades de Elementos: every design property's row of PROE from the
// design variables (continuous fits, interpolated or discrete catalogue profiles, concrete and library
// sections).
void MAPROE();
// interpola_catalogo: whether the execution type (TIPEJ) takes every design property between the two
// catalogue profiles around its area (VINT..., VDISCI..., OPTIMI...).
[[nodiscard]] bool interpola_catalogo(std::string_view tipej);
// extremos_catalogo: the smallest and the largest area of the profiles of design property p's range and
// condition (GAMAD, COND; the profile library open), in the unit system `sistema`; 0 done, 1 none found.
[[nodiscard]] int extremos_catalogo(int p, std::string_view sistema, double& menor, double& mayor);

// --- coordenadas.cpp ---
// EACOOR = Ejecuta el Array de COORdenadas: design coordinates, direct, mirrored, interpolated and
// intersection node coordinates.
void EACOOR(const DatosCoordenadas& datos);
// intERE = intersección de REctas: the intersection of the line P1-P2 with the line P3-P4; returns the code.
[[nodiscard]] int intERE(const std::array<double, 3>& P1, const std::array<double, 3>& P2,
                         const std::array<double, 3>& P3, const std::array<double, 3>& P4, int ndim,
                         std::array<double, 3>& punto);
// busca_coordenadas: the views of VDIS, COOR, the coordinate law, IVCN and COORI for EACOOR; 0 found, 1 not.
[[nodiscard]] int busca_coordenadas(DatosCoordenadas& datos);

}  // namespace design

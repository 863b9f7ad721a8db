// problems/problems.h: the special design problems, those whose objective and restrictions come from a
// routine written for one product instead of the finite-element model (the header other folders include).
// So far: the frame that all of them share (the counters of a user problem, the drawing "Geometría" of the
// model window), the stepped footing "CIM2" and the welded plate girder "VA10" (for each its data block
// and reader, its evaluation entry with its reports, its drawing).
//
// Conventions
// - The problem identifier IDPU of ControlProblema selects the routines: "CIM2" stepped footing, "VA10"
//   plate girder; "CIM5" is named by the loader and the evaluation but has no routines here yet.
// - Units: the footing in metres, kiloponds (kp, kp*m, kp/m2, kp/m3), radians, costs in cost units "uc";
//   the girder in centimetres and kiloponds (kp/cm, kp/cm2, kp/cm3). No conversions.
// - Axes of the footing: x along a, y along b, z up; the ground at z = 0 (the drawing lowers everything by
//   HSOBRE + HPIR at the end, so that its apex lies at z = 0).
// - Design variables of CIM2 (VDIS, 7): 1 (a1 - a2)/2, 2 (b1 - b2)/2, 3 t1, 4 a2/2, 5 b2/2, 6 t2, 7 GIRO.
// - Restrictions of CIM2: 1..23 proportions, bounds, ratios and anchorage room; then four per load case
//   k0 + 1..4, k0 = 23 + 4 (i - 1): d/t >= 5, net vertical force >= 0, stability, soil pressure. With
//   AGRUP "SI" there are only 24..27, each the smallest value over the cases. Values: >= 0 satisfied.
// - A load case acts in the xz plane (Fx or My not 0) or in the yz plane (Fy or Mx not 0); a case with
//   loads in both is refused at load; a case with vertical load only is checked in the xz plane.
// - The plate girder lies on supports at x = 0 and x = LVIGA, loaded by QREP and two point loads PPUN at
//   DCARGA and DCARGA + DENTRE (symmetric: DENTRE = LVIGA - 2 DCARGA); the top flange is compressed.
//   Cross-section (heights from the bottom; HRL measured down from the top of the web):
//            bs
//       ==========   e1s          top flange
//           ||                    web h x e, transverse stiffener pairs every srt,
//           ||-- (HRL)            longitudinal stiffener of length LRL centred on the span
//       ==========   e1i          bottom flange
//            bi
//   Its design variables are those numbered IVH .. IVLRL (7 of them at least: h, e, bs, bi, e1s, e1i,
//   srt); restrictions (35): 1 strength, 2 deflection, 3 lateral buckling, 4 local buckling of the top
//   flange, 5 the bottom flange as a rigid stiffener, 6.. two per web panel (15 panels at most), the rest 1.
// - Display-model arrays (shared prefix "########", column-major, 1-based): created at the capacities
//   below, filled by the problem's drawing routine and cut to the counts it returns:
//       CPUN R 1000 x 3 (x y z) | COPC R 1000 x 3 | NUPU, ITPU, ICPU E 1000 | IEPU R 1000 | EPUN A8 1000
//       LINS E 1000 x 3 (ends in columns 1, 2) | ITLI E 1000 | ICLI E 1000 x 2 | IELI R 1000 | ELIN A8 1000
//       IPOL E 4000 | INPO E 1000 x 2 (vertex count, first place in IPOL) | NUPO E 1000 | ICPO E 1000 x 4
//       EPOL A8 1000 | INPE E 1000 x 6 x 4 (solid, face, vertex: point numbers, 0 ends a triangle)
//       ICPE E 1000 x 6 x 4 (colour of each face vertex) | ETPE A8 1000
//   A family whose count is 0 has no arrays afterwards.
// - Failures: store and search failures end in ERRIRR under the routine's name (IESTADO 1); readers keep
//   nothing partial: the data block is written only when every value was read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "optimisation/control/control.h"
#include "store/store.h"

namespace problems {

// --- Store names (owner prefix of the caller, "Pontrek " on the load road) ---
// Named elsewhere: design::kContadoresDiseno (ICPD), catalogues::kVariablesDiseno (VDIS),
// problema::kNumRestricciones (NREST), kTipoObjetivo (TFUN), kVariablesPropiedad (NVP), kVariablesGeometria
// (NVG), kVariablesMaterial (NVM), catalogues::kNumeroPropiedadesDiseno (NPD), problema::kNumRT (NRT),
// kNumRE (NRE), kNumRD (NRD), kNumREG (NREG), kPesoMontadorSi (LPESOM).
inline constexpr store::Nombre kVariablesUsuario{"NVGU"};      // E 1: design variables of a user problem
inline constexpr store::Nombre kRestriccionesUsuario{"NRGU"};  // E 1: restrictions of a user problem
// The display arrays, the solids INPE, ICPE, ETPE among them, are named in view3d (modelo_dibujo.h).

// --- Capacities of the display model of a user problem ---
inline constexpr int kCapacidadPuntos = 1000;
inline constexpr int kCapacidadLineas = 1000;
inline constexpr int kCapacidadPoligonos = 1000;
inline constexpr int kCapacidadVertices = 4000;  // entries of IPOL
inline constexpr int kCapacidadSolidos = 1000;
inline constexpr int kCarasSolido = 6;
inline constexpr int kVerticesCara = 4;
inline constexpr int kCoordenadas = 3;

inline constexpr int kRestriccionesVa10 = 35;      // 5 + 2 per web panel
inline constexpr int kRecuadrosVa10 = 15;          // web panels checked at most
inline constexpr int kMaxCasosCim2 = 15;          // rows of the load table
inline constexpr int kVariablesCim2 = 7;
inline constexpr int kRestriccionesFijasCim2 = 23;

// --- Blocks ---

// ProblemaCim2: the stepped footing's data (filled by DATOS_CIM2) and the working geometry and check
// quantities of the last evaluation or drawing.
struct ProblemaCim2 {
    std::int32_t NPAT = 0;           // legs of the tower (echoed only)
    double SEPXZ = 0, SEPYZ = 0;     // separation of the legs in the xz and yz planes, m
    double XANC = 0, YANC = 0, ZANC = 0;  // anchorage point (echoed only), m
    store::Texto<8> TANCL;           // "TOTAL": the anchorage runs through the footing; else LANCMIN
    double LANCMIN = 0;              // minimum anchorage length, m
    double ANGXZ = 0, ANGYZ = 0;     // inclination of the anchorage in the xz and yz planes, rad
    double HSOBRE = 0, HPIR = 0;     // pedestal top above the ground; height of the pyramidal top, m
    double RLIXZ = 0, RLSXZ = 0;     // lateral cover of the anchorage, lower and upper step, xz plane, m
    double RLIYZ = 0, RLSYZ = 0;     // the same, yz plane, m
    double RBASE = 0;                // cover under the anchorage end, m
    double PESH = 0;                 // specific weight of the concrete, kp/m3
    store::Texto<8> TTERR;           // soil: "COHESI" cohesive, "NOCOHE" non-cohesive
    double PEST = 0;                 // specific weight of the soil, kp/m3
    double PADM1 = 0, PADM05 = 0;    // allowable pressure at the reference depth and at 0.5 m, kp/m2
    double PHI = 0;                  // friction angle of the soil, rad
    double CC2M = 0, CCCOMP = 0;     // compressibility of the soil at 2 m and of the backfill, kp/m3
    store::Texto<8> FVAR;            // "LINEAL" (grows with depth, given at 2 m) or "CONST."
    std::int32_t NECIM = 0;          // load cases, 0..15
    std::int32_t ncasos = 0;         // the load-case count of the checks (a copy of NECIM)
    std::array<std::array<double, 6>, kMaxCasosCim2> FCARGA{};  // per case Fx Fy Fz Mx My Mz, kp, kp*m
    store::Texto<4> reduccion;       // reduction switch "SI"/"NO" (echoed only)
    double FCOSTE = 0;               // cost factor of the foundation
    double CUHOR = 0, CUEXC = 0, CUANC = 0, CUCOM = 0, CUENC = 0;  // uc/m3, uc/m3, uc/m, uc/m3, uc/m2
    double A1MAX = 0, A1MIN = 0, B1MAX = 0, B1MIN = 0;  // limits of a1 and b1, m
    double A2MAX = 0, A2MIN = 0, B2MAX = 0, B2MIN = 0;  // limits of a2 and b2, m
    double R1MAX = 0, R1MIN = 0, R2MAX = 0, R2MIN = 0;  // limits of a1/b1 and a2/b2
    double TMAX = 0, TMIN = 0;       // limits of the depth t1 + t2, m
    store::Texto<4> AGRUP;           // "SI": the per-case restrictions grouped into four
    // Working geometry of the last evaluation or drawing, m and rad
    double t1 = 0, a1 = 0, b1 = 0, a2 = 0, b2 = 0, t2 = 0, GIRO = 0;
    double HT = 0;                   // depth of the base, t1 + t2
    double LANC = 0;                 // anchorage length
    // Check quantities of the last restriction pass
    double Ph = 0, Pt = 0, Pta = 0;  // concrete, soil on the lower step, soil wedge, kp
    double Fv = 0;                   // net vertical force of the last case, kp
    double CCOMPT = 0, CCOMCO = 0;   // compressibility of soil and backfill at the footing's depth, kp/m3
};
extern ProblemaCim2 problema_cim2;
void reinicia_problema_cim2();

// DatosVA10: the plate girder's data, as Datos_VA10 reads them (cm, kp).
struct DatosVA10 {
    double LVIGA = 0, DCARGA = 0, DENTRE = 0, DARRI = 0;  // span; support to first point load; between the
                                                         // point loads; between laterally braced points
    double QREP = 0, PPUN = 0;        // distributed load, kp/cm; each point load, kp
    double GAMG = 0, GAMQ = 0;        // load factors of the distributed and of the point loads
    double EVIGA = 0, NUVIGA = 0;     // modulus of elasticity, kp/cm2; Poisson's ratio
    double Sigu = 0, PESA = 0;        // design strength, kp/cm2; specific weight of the steel, kp/cm3
    double FLMAX = 0;                 // largest deflection over span
    double LRL = 0;                   // length of the longitudinal stiffener when no variable gives it, cm
    double CCALMA = 0, CCALAS = 0, CCRT = 0, CCRL = 0;  // cost coefficients: web, flanges, transverse
                                                         // stiffeners, longitudinal stiffener
    // Numbers of the design variables of h, e, bs, bi, e1s, e1i, srt (>= 1), HRL and LRL (0: none).
    std::int32_t IVH = 0, IVE = 0, IVBS = 0, IVBI = 0, IVE1S = 0, IVE1I = 0, IVSRT = 0, IVHRL = 0, IVLRL = 0;
};
extern DatosVA10 datos_va10;

// GeometriaVA10: the current girder, rewritten by every evaluation and drawing (cm, kp).
struct GeometriaVA10 {
    double h = 0, e = 0;              // web height and thickness
    double bs = 0, e1s = 0;           // top flange width and thickness
    double bi = 0, e1i = 0;           // bottom flange width and thickness
    double srt = 0;                   // spacing of the transverse stiffeners
    double HRL = 0, LRL = 0;          // height of the longitudinal stiffener below the top of the web
                                      // (1e-8: none); its length, centred on the span
    double NRIGT = 0;                 // transverse stiffeners, LVIGA / srt + 1 (real)
    double BRIGT = 0, ERIGT = 0, ARIGT = 0;  // width, thickness, area (both sides) of a transverse pair
    double BRIGL = 0, ERIGL = 0, ARIGL = 0;  // width, thickness, area of the longitudinal stiffener
    double Ax = 0, ycg = 0, ys = 0, yi = 0;  // area, cm2; centroid above the bottom; centroid to the top
                                             // and bottom fibres
    double It = 0, Iy = 0, Iz = 0, Ia = 0;   // torsion, strong and weak axis inertia, cm4; warping, cm6
    double Wzs = 0, Wzi = 0;                 // section moduli of the top and bottom fibres, cm3
    double Qz = 0, Qze1s = 0, Qze1i = 0;     // first moments about the centroid: above it, top flange,
                                             // bottom flange, cm3
    double FPL = 0;                          // root term of the lateral-buckling moment
    double COSTVA10 = 0, PESOVA = 0;         // cost-weighted weight (the objective) and weight, kp
};
extern GeometriaVA10 geometria_va10;
// reinicia_problema_va10: data and girder to their initial values (every model load of a VA10 problem).
void reinicia_problema_va10();

// The display-model arrays handed to a problem's drawing routine, with its counts. Each span holds the
// array at its capacity (column-major); a routine writes within them only and reports what it used.
struct DibujoProblema {
    int nvar = 0;                      // ICPD(3)
    std::span<const double> VDIS;
    int cap_puntos = kCapacidadPuntos, cap_lineas = kCapacidadLineas, cap_poligonos = kCapacidadPoligonos;
    int cap_vertices = kCapacidadVertices, cap_solidos = kCapacidadSolidos;
    std::span<float> CPUN;             // cap_puntos x 3
    std::span<std::int32_t> NUPU, ITPU, ICPU;
    std::span<float> IEPU;
    std::span<store::Texto<8>> EPUN;
    std::span<std::int32_t> LINS;      // cap_lineas x 3
    std::span<std::int32_t> ITLI;
    std::span<std::int32_t> ICLI;      // cap_lineas x 2
    std::span<float> IELI;
    std::span<store::Texto<8>> ELIN;
    std::span<std::int32_t> IPOL;      // cap_vertices
    std::span<std::int32_t> INPO;      // cap_poligonos x 2
    std::span<std::int32_t> NUPO;
    std::span<std::int32_t> ICPO;      // cap_poligonos x 4
    std::span<store::Texto<8>> EPOL;
    std::span<std::int32_t> INPE, ICPE;  // cap_solidos x 6 x 4
    std::span<store::Texto<8>> ETPE;
    // Counts (out)
    int npun = 0, nlin = 0, npol = 0, ncoor = 0, nipo = 0;
    int nsol = 0, ncaras = 0, nvert = 0;
    bool lleno = false;                // a capacity was reached (warned once)
};

// Messages (texts as shown; "+" where a value goes)
namespace mensaje_problemas {
// DATOS_CIM2, errors file, list-directed, then ERRIRR "DATOS_CIM2": a value that cannot be read.
inline constexpr std::string_view kErrorLectura = " ** ERROR ** en la lectura de la sección ";  // + header
inline constexpr std::string_view kDato = "    Dato: ";                 // + item + kLinea + line number
inline constexpr std::string_view kLinea = " , línea ";
inline constexpr std::string_view kValorNoValido = "    valor no válido";
inline constexpr std::string_view kFinArchivo = "    fin del archivo antes del dato";
// DATOS_CIM2, ATENCION_NoA, then ERRIRR: load cases beyond the table.
inline constexpr std::string_view kCasosFuera = " Número de Estados de Carga ";  // + NECIM + kLimite + 15
inline constexpr std::string_view kLimite = " fuera de 0 a ";
// DATOS_CIM2, ATENCION_NoA, then ERRIRR: a case with loads in both planes.
inline constexpr std::string_view kDosPlanos = " Estado de Carga ";  // + case + kDosPlanos2
inline constexpr std::string_view kDosPlanos2 = " con cargas en los planos xz e yz (uno solo por estado)";
// Drawing: capacity reached (ATENCION_NoA, once per drawing).
inline constexpr std::string_view kCapacidad = " Dibujo de Geometría: capacidad del modelo de dibujo completa";
// Datos_VA10, ATENCION_NoA, then ERRIRR "Datos_VA10": the block missing.
inline constexpr std::string_view kSinParametros = "No hay instrucción *PARAMETROS DE DISEÑO";
// Datos_VA10, ATENCION_NoA, then ERRIRR: a dimension without a design variable; + name + " = " + number.
inline constexpr std::string_view kSinVariable = " Viga armada VA10: dimensión sin variable de diseño, ";
// Datos_VA10, ATENCION_NoA, then ERRIRR: point loads placed asymmetrically.
inline constexpr std::string_view kAsimetrica =
    " Viga armada VA10: cargas puntuales no simétricas (DENTRE debe ser LVIGA - 2 DCARGA)";
// D_Graficos_Cims, errors file: " **ERROR**", then kTipo... + IDPU + "* no válido".
inline constexpr std::string_view kErrorDibujo = " **ERROR**";
}  // namespace mensaje_problemas

// --- marco_usuario.cpp: the frame of the user problems ---
// st_memoria_repfuns = memoria de REPresentacion de FUNcioneS: the one-value counters of a user problem
// (NREST, NVGU, NRGU, TFUN, NVP, NVG, NVM, NPD, NRT, NRE, NRD, NREG, LPESOM).
void st_memoria_repfuns(int nrest, int nvar);
// conecta_problemas: fills the loader's and the evaluation's hooks of the problems built here.
void conecta_problemas();
// SO_CIM2 = Sensibilidad del Optimo, CIM2: the parameter interface ("INIP", "VP=P", "P=VP").
void SO_CIM2(int& indice, double& valor, std::string_view modo);

// --- geometria_usuario.cpp: the drawing "Geometría" ---
// mg_PU = Modelo Grafico de un Problema de Usuario: the display model of the current design.
[[nodiscard]] int mg_PU();  // 0 done, 1 failed (ERRIRR)
// Mp_Graficos_PU = Modelo de Problema: GRAFICOS: creates, fills and cuts the display-model arrays.
[[nodiscard]] int Mp_Graficos_PU();  // 0 done, 1 failed (ERRIRR)
// D_Graficos_Cims = Dibujo: GRAFICOS de CIMentacioneS: the dispatch on IDPU to the drawing routine.
[[nodiscard]] int D_Graficos_Cims(DibujoProblema& d);  // 0 done, 1 failed (ERRIRR)

// --- cim2_datos.cpp ---
// DATOS_CIM2 = DATOS de la CIMentacion 2: reads the block "*PARAMETROS DE DISEÑO", echoes it and declares
// the problem counts.
void DATOS_CIM2();
// numero_restricciones_cim2: 27 when AGRUP is "SI", else 23 + 4 NECIM.
[[nodiscard]] int numero_restricciones_cim2();

// --- cim2_evaluacion.cpp ---
// GEO_CIM2 = GEOmetria de la CIMentacion 2: the working geometry from the design variables.
void GEO_CIM2(int nvar, std::span<const double> VDIS);
// FO_CIM2 = Funcion Objetivo, CIM2: the weighted cost of the working geometry.
void FO_CIM2(double& objetivo);
// RE_CIM2 = REsultados, CIM2: the objective, with its report at print levels 1, 3 and 4.
void RE_CIM2(double& objetivo, int orden, int impresion, int unidad);
// RS_CIM2 = RestriccioneS, CIM2: the wanted restriction values, with their report at levels 1 and 3.
void RS_CIM2(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion, int unidad);
// EV_CIM2 = EValuacion, CIM2: the evaluation entry of the stepped footing.
void EV_CIM2(control::EvaluacionProblema& e);

// --- cim2_dibujo.cpp ---
// DIB_CIM2 = DIBujo de la CIMentacion 2: the footing, its anchorage and the largest excavation.
void DIB_CIM2(DibujoProblema& d);
// DIBALZ = DIBujo en ALZado: a straight member between two points of a plane figure, appended to the
// display arrays ("SEJE" its axis; "EAIV", "EADV", "EAIO", "EADO" faces, ends, inner line and polygon).
[[nodiscard]] int DIBALZ(double C, double Y, double E, int i, int j, std::string_view modo, int color_punto,
                         int color_linea, int color_poligono, DibujoProblema& d);

// --- va10_datos.cpp ---
// Datos_VA10 = DATOS de la Viga Armada 10: reads the block "*PARAMETROS DE DISEÑO" of the girder, echoes
// it and declares the problem counts.
void Datos_VA10();

// --- va10_evaluacion.cpp ---
// GEOVA10 = GEOmetria de la Viga Armada 10: the girder and its stiffeners from the design variables.
void GEOVA10(int nvar, std::span<const double> VDIS);
// PESOVA10 = PESO de la Viga Armada 10: COSTVA10 and PESOVA of the current girder.
void PESOVA10(double& coste);
// PROPVA10 = PROPiedades de la Viga Armada 10: the section properties of the current girder.
void PROPVA10();
// ESFVA10 = ESFuerzos de la Viga Armada 10: bending moment and shear at sections chosen by `modo`.
void ESFVA10(double Pd, double qd, double DCARGA, double DENTRE, double LVIGA, double x_inicio, double x_fin,
             double altura, double& M, double& V, int& indice, int modo);
// RS_VA10 = RestriccioneS, VA10: the 35 restriction values, with the girder's report at levels 1 and 3.
void RS_VA10(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion, int unidad);
// EV_VA10 = EValuacion, VA10: the evaluation entry of the plate girder.
void EV_VA10(control::EvaluacionProblema& e);
// SOVA10 = Sensibilidad del Optimo, VA10: Sigu and FLMAX as the two parameters ("VP=P", "P=VP").
void SOVA10(std::span<double, 2> valores, std::string_view modo, int unidad);

// --- va10_dibujo.cpp ---
// DIB_VA10 = DIBujo de la Viga Armada 10: the girder, its stiffeners, supports, braced points and loads.
void DIB_VA10(DibujoProblema& d);

}  // namespace problems

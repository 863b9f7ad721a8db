// problems/problems.h: the special design problems, those whose objective and restrictions come from a
// routine written for one product instead of the finite-element model (the header other folders include).
// So far: the frame that all of them share (the counters of a user problem, the drawing "Geometría" of the
// model window) and the stepped footing "CIM2" (its data block and reader, its evaluation entry with the
// results and restriction reports, its drawing).
//
// Conventions
// - The problem identifier IDPU of ControlProblema selects the routines: "CIM2" stepped footing; "CIM5"
//   and "VA10" are named by the loader and the evaluation but have no routines here yet.
// - Units: metres, kiloponds (kp, kp*m, kp/m2, kp/m3), radians; costs in cost units "uc". No conversions.
// - Axes of the footing: x along a, y along b, z up; the ground at z = 0 (the drawing lowers everything by
//   HSOBRE + HPIR at the end, so that its apex lies at z = 0).
// - Design variables of CIM2 (VDIS, 7): 1 (a1 - a2)/2, 2 (b1 - b2)/2, 3 t1, 4 a2/2, 5 b2/2, 6 t2, 7 GIRO.
// - Restrictions of CIM2: 1..23 proportions, bounds, ratios and anchorage room; then four per load case
//   k0 + 1..4, k0 = 23 + 4 (i - 1): d/t >= 5, net vertical force >= 0, stability, soil pressure. With
//   AGRUP "SI" there are only 24..27, each the smallest value over the cases. Values: >= 0 satisfied.
// - A load case acts in the xz plane (Fx or My not 0) or in the yz plane (Fy or Mx not 0); a case with
//   loads in both is refused at load; a case with vertical load only is checked in the xz plane.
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
// The solids of the display model (shared prefix; the other display arrays are named in view3d):
inline constexpr store::Nombre kVerticesSolidos{"INPE"};  // E 1000 x 6 x 4
inline constexpr store::Nombre kColoresSolidos{"ICPE"};   // E 1000 x 6 x 4
inline constexpr store::Nombre kEtiquetasSolidos{"ETPE"}; // A8 1000

// --- Capacities of the display model of a user problem ---
inline constexpr int kCapacidadPuntos = 1000;
inline constexpr int kCapacidadLineas = 1000;
inline constexpr int kCapacidadPoligonos = 1000;
inline constexpr int kCapacidadVertices = 4000;  // entries of IPOL
inline constexpr int kCapacidadSolidos = 1000;
inline constexpr int kCarasSolido = 6;
inline constexpr int kVerticesCara = 4;
inline constexpr int kCoordenadas = 3;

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

}  // namespace problems

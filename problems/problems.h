// problems/problems.h: the special design problems, those whose objective and restrictions come from a
// routine written for one product instead of the finite-element model (the header other folders include).
// So far: the frame that all of them share (the counters of a user problem, the drawing "Geometría" of the
// model window), the stepped footing "CIM2", the shaft-and-plate footings under the legs of a tower "CIM5"
// and the welded plate girder "VA10" (for each its data block and reader, its evaluation entry with its
// reports, its drawing), and the foundation-cost hooks of a tower optimisation (objective kind "COSC").
//
// Conventions
// - The problem identifier IDPU of ControlProblema selects the routines: "CIM2" stepped footing, "VA10"
//   plate girder, "CIM5" tower-leg footings.
// - Units: the footing in metres, kiloponds (kp, kp*m, kp/m2, kp/m3), radians, costs in cost units "uc";
//   the girder in centimetres and kiloponds (kp/cm, kp/cm2, kp/cm3). No conversions.
// - Axes of the footing: x along a, y along b, z up; the ground at z = 0 (the drawing lowers everything by
//   HSOBRE + HPIR at the end, so that its apex lies at z = 0).
// - Design variables of CIM2 (VDIS, 7): 1 (a1 - a2)/2, 2 (b1 - b2)/2, 3 t1, 4 a2/2, 5 b2/2, 6 t2, 7 GIRO.
// - Restrictions of CIM2: 1..23 proportions, bounds, ratios and anchorage room; then four per load case
//   k0 + 1..4, k0 = 23 + 4 (i - 1): d/t >= 5, net vertical force >= 0, stability, soil pressure. With
//   AGRUP "SI" there are only 24..27, each the smallest value over the cases. Values: >= 0 satisfied.
// - CIM5 footing (under each leg of the tower): a base plate a1 x b1 x t1, a step a2 x b2 x t2 on it and a
//   shaft a3 x b3 (t3 buried, HSOBRE above the ground, a pyramid HPIRAM on top), inclined by ALFXZ, ALFYZ;
//   local x along a, y along b, z up; the footing turned by TETA from the line's X axis. Loads: records
//   (hypothesis, leg) of Fx Fy Fz Mx My Mz at the anchor point, turned to the design system (S.C.D.) by
//   leg; Fz > 0 pulls the footing up. Design variables (VDIS, 20, m, m2, m2/m, sexagesimal degrees):
//       1, 4, 7 half-overhang of the plate, of the step, half-length of the shaft along a
//       2, 5, 8 the same along b;  3 t1, 6 t2, 9 t3;  10 ASLF, 11 ASTF, 12 ASEA, 13 ASEB, 14 ASPSA,
//       15 ASPSB, 16 ASPIA, 17 ASPIB;  18 TETA, 19 ALFXZ, 20 ALFYZ
//   Restrictions: 1..39 of the design, then 17 per record (base + 1..17, base = 39 + 17 (k - 1)): soil
//   pressure or pull-out, kern, overturning xz and yz, shaft normal forces, shear and minimum steel, plate
//   bending x and y, shear xz and yz, punching, step bending x and y, shear xz and yz, punching. With
//   AGRUP "SI" only 40..56, each the smallest over the records. A section check given impossible data
//   (a size not positive, a depth not above its cover, no tension steel) gives -1 with a warning.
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
// - Kept though nothing in the program calls them yet, for the users they serve: ESTFOI and SUMDFC, the
//   foundation-cost steps of a tower optimisation, and FO_CIM2, the stepped footing's objective alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

inline constexpr int kRestriccionesVa10 = 35;  // 5 + 2 per web panel
inline constexpr int kRecuadrosVa10 = 15;      // web panels checked at most
inline constexpr int kMaxCasosCim2 = 15;       // rows of the load table
inline constexpr int kVariablesCim2 = 7;
inline constexpr int kRestriccionesFijasCim2 = 23;
inline constexpr int kMaxRegistrosCim5 = 15;  // load records on one footing
inline constexpr int kVariablesCim5 = 20;
inline constexpr int kRestriccionesFijasCim5 = 39;
inline constexpr int kRestriccionesRegistroCim5 = 17;

// --- Blocks ---

// ProblemaCim2: the stepped footing's data (filled by DATOS_CIM2) and the working geometry and check
// quantities of the last evaluation or drawing.
struct ProblemaCim2 {
    std::int32_t NPAT = 0;                // legs of the tower (echoed only)
    double SEPXZ = 0, SEPYZ = 0;          // separation of the legs in the xz and yz planes, m
    double XANC = 0, YANC = 0, ZANC = 0;  // anchorage point (echoed only), m
    store::Texto<8> TANCL;         // "TOTAL": the anchorage runs through the footing; "PARCIAL": LANCMIN
    double LANCMIN = 0;            // minimum anchorage length, m
    double ANGXZ = 0, ANGYZ = 0;   // inclination of the anchorage in the xz and yz planes, rad
    double HSOBRE = 0, HPIR = 0;   // pedestal top above the ground; height of the pyramidal top, m
    double RLIXZ = 0, RLSXZ = 0;   // lateral cover of the anchorage, lower and upper step, xz plane, m
    double RLIYZ = 0, RLSYZ = 0;   // the same, yz plane, m
    double RBASE = 0;              // cover under the anchorage end, m
    double PESH = 0;               // specific weight of the concrete, kp/m3
    store::Texto<8> TTERR;         // soil: "COHESI" cohesive, "NOCOHE" non-cohesive
    double PEST = 0;               // specific weight of the soil, kp/m3
    double PADM1 = 0, PADM05 = 0;  // allowable pressure at the reference depth and at 0.5 m, kp/m2
    double PHI = 0;                // friction angle of the soil, rad
    double CC2M = 0, CCCOMP = 0;   // compressibility of the soil at 2 m and of the backfill, kp/m3
    store::Texto<8> FVAR;          // "LINEAL" (grows with depth, given at 2 m) or "CONST."
    std::int32_t NECIM = 0;        // load cases, 0..15
    std::int32_t ncasos = 0;       // the load-case count of the checks (a copy of NECIM)
    std::array<std::array<double, 6>, kMaxCasosCim2> FCARGA{};     // per case Fx Fy Fz Mx My Mz, kp, kp*m
    store::Texto<4> reduccion;                                     // reduction switch "SI"/"NO" (echoed only)
    double FCOSTE = 0;                                             // cost factor of the foundation
    double CUHOR = 0, CUEXC = 0, CUANC = 0, CUCOM = 0, CUENC = 0;  // uc/m3, uc/m3, uc/m, uc/m3, uc/m2
    double A1MAX = 0, A1MIN = 0, B1MAX = 0, B1MIN = 0;             // limits of a1 and b1, m
    double A2MAX = 0, A2MIN = 0, B2MAX = 0, B2MIN = 0;             // limits of a2 and b2, m
    double R1MAX = 0, R1MIN = 0, R2MAX = 0, R2MIN = 0;             // limits of a1/b1 and a2/b2
    double TMAX = 0, TMIN = 0;                                     // limits of the depth t1 + t2, m
    store::Texto<4> AGRUP;  // "SI": the per-case restrictions grouped into four; or "NO"
    // Working geometry of the last evaluation or drawing, m and rad
    double t1 = 0, a1 = 0, b1 = 0, a2 = 0, b2 = 0, t2 = 0, GIRO = 0;
    double HT = 0;    // depth of the base, t1 + t2
    double LANC = 0;  // anchorage length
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
    double QREP = 0, PPUN = 0;                            // distributed load, kp/cm; each point load, kp
    double GAMG = 0, GAMQ = 0;     // load factors of the distributed and of the point loads
    double EVIGA = 0, NUVIGA = 0;  // modulus of elasticity, kp/cm2; Poisson's ratio
    double Sigu = 0, PESA = 0;     // design strength, kp/cm2; specific weight of the steel, kp/cm3
    double FLMAX = 0;              // largest deflection over span
    double LRL = 0;                // length of the longitudinal stiffener when no variable gives it, cm
    double CCALMA = 0, CCALAS = 0, CCRT = 0, CCRL = 0;  // cost coefficients: web, flanges, transverse
                                                        // stiffeners, longitudinal stiffener
    // Numbers of the design variables of h, e, bs, bi, e1s, e1i, srt (>= 1), HRL and LRL (0: none).
    std::int32_t IVH = 0, IVE = 0, IVBS = 0, IVBI = 0, IVE1S = 0, IVE1I = 0, IVSRT = 0, IVHRL = 0, IVLRL = 0;
};
extern DatosVA10 datos_va10;

// GeometriaVA10: the current girder, rewritten by every evaluation and drawing (cm, kp).
struct GeometriaVA10 {
    double h = 0, e = 0;                     // web height and thickness
    double bs = 0, e1s = 0;                  // top flange width and thickness
    double bi = 0, e1i = 0;                  // bottom flange width and thickness
    double srt = 0;                          // spacing of the transverse stiffeners
    double HRL = 0, LRL = 0;                 // height of the longitudinal stiffener below the top of the web
                                             // (1e-8: none); its length, centred on the span
    double NRIGT = 0;                        // transverse stiffener pairs, round(LVIGA / srt) + 1 (whole)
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

// DatosCIM5: the tower-leg footings' data as Datos_Cim5 reads them (m, Kp, Kp/m2, Kp/m3, degrees where
// marked; the program converts nothing). The anchor angles are overwritten by every evaluation.
struct DatosCIM5 {
    std::int32_t NPATAS = 0;                  // legs of the tower (footings in the total cost)
    double LADOA0 = 0, LADOB0 = 0;            // leg spacing in the global XZ and YZ planes (through float)
    double X0 = 0, Y0 = 0, Z0 = 0;            // anchor point in S.C.C3 (through float)
    store::Texto<8> TIPANC;                   // "TOTAL": the stub runs down to the base; "PARCIAL": LANCMIN
    double LANCMIN = 0;                       // minimum anchor length
    double ANGAXZ = 0, ANGAYZ = 0;            // anchor angles in the xz and yz planes, rad
    double ANCHXZ = 0, ANCHYZ = 0;            // width of the leg profile parallel to xz and to yz
    double HSOBRE = 0, HPIRAM = 0;            // shaft top above the ground; height of its pyramid
    double RMPLA = 0, RMPLB = 0;              // minimum cover of the plate, sides a and b
    double RMESA = 0, RMESB = 0;              // of the step
    double RMFUA = 0, RMFUB = 0, RMBASE = 0;  // of the shaft, and at the base
    double RECFU = 0, RECES = 0, RECPL = 0;   // mechanical cover of the bars of shaft, step and plate
    std::int32_t NREDA3 = 0, NREDB3 = 0;      // shaft bars parallel to sides a3 and b3
    double EH = 0, PEH = 0, FCK = 0,
           GAMC = 0;  // concrete: modulus, Kp/m2; weight, Kp/m3; fck, Kp/m2; gamma c
    double EA = 0, PEA = 0, FYK = 0, GAMS = 0;  // steel: modulus, Kp/m2; weight, Kp/m3; fyk, Kp/m2; gamma s
    double KPAS = 0;                            // factor of the passive earth pressure
    store::Texto<8> METPRES;                    // soil pressures: "NUCLEO" or "AREAEF"
    double FCAES = 0, FCAPL = 0;                // compression-steel factors of step and plate
    double FDFES = 0, FDFPL = 0;                // distance factors of the bending sections of step and plate
    double DVCOM = 0, DVARR = 0;       // cantilever-to-depth divisors of the step: compression, pull-out
    double FEXCOM = 0;                 // factor of the largest eccentricity (compression)
    store::Texto<8> TIPTER;            // soil type: "ARENAS" or "ARCILLAS"
    double PET = 0;                    // specific weight of the soil, Kp/m3
    double FI = 0, COH = 0, SADM = 0;  // friction angle, degrees; cohesion, Kp/m2; allowable pressure
    double ANGCONO = 0;                // angle of the earth cone, degrees
    store::Texto<8>
        HCONO;  // height of the earth cone: "HTOT" the whole footing, "PARCIAL" above the lower step
    double NFREA = 0, PETSUM = 0, PEHSUM = 0;  // water-table depth; submerged weights of soil and concrete
    store::Texto<4> REDCAR;                    // "SI": records equal within 100 removed; or "NO"
    double CSEST = 0;                          // safety factor of the structural design (gamma f)
    double CSARR = 0, CSCOM = 0;               // soil safety factors: pull-out, compression
    double CSVARR = 0, CSVCOM = 0;             // overturning safety factors: pull-out, compression records
    double FCOSTE = 0, CUHOR = 0, CUEXC = 0, CUCOM = 0;  // cost factor; uc/m3 of concrete, excavation,
                                                         // compaction
    double CUANC = 0, CUENC = 0, CUARL = 0, CUART = 0;   // uc/m anchor; uc/m2 formwork; uc/kp bars
    double A1MAX = 0, A1MIN = 0, B1MAX = 0, B1MIN = 0;   // limits of the plate
    double A2MAX = 0, A2MIN = 0, B2MAX = 0, B2MIN = 0;   // limits of the step
    double R1MAX = 0, R1MIN = 0, R2MAX = 0, R2MIN = 0, R3MAX = 0, R3MIN = 0;  // limits of a/b
    double CGPLA = 0, CGESC = 0, CGFUS = 0;  // minimum geometric steel ratios of plate, step, shaft
    store::Texto<4> AGRUP;                   // "SI": the per-record restrictions grouped; or "NO"
};
extern DatosCIM5 datos_cim5;

// CargasCIM5: the load records on one footing, hypothesis after hypothesis, leg after leg; in S.C.D.
// after Datos_Cim5, reduced when REDCAR is "SI".
struct CargasCIM5 {
    std::int32_t NHIP = 0;                                        // hypotheses read
    std::array<std::int32_t, kMaxRegistrosCim5> IPATA{};          // leg of each record
    std::array<std::array<double, 6>, kMaxRegistrosCim5> FCAR{};  // Fx Fy Fz (kp), Mx My Mz (kp m)
    std::int32_t NCASOS = 0;                                      // records in use
};
extern CargasCIM5 cargas_cim5;

// GeometriaCIM5: the footing of the current design (m, m2, m2/m, rad), and its last weighted cost.
struct GeometriaCIM5 {
    double A1 = 0, B1 = 0, T1 = 0;  // base plate
    double A2 = 0, B2 = 0, T2 = 0;  // step
    double A3 = 0, B3 = 0, T3 = 0;  // shaft (T3 buried)
    double ASLF = 0, ASTF = 0;      // shaft: longitudinal bars, m2; stirrups, m2/m
    double ASEA = 0, ASEB = 0;      // step bars parallel to a and b
    double ASPSA = 0, ASPSB = 0;    // plate top bars
    double ASPIA = 0, ASPIB = 0;    // plate bottom bars
    double TETA = 0;                // local x against the line's X axis
    double ALFXZ = 0, ALFYZ = 0;    // shaft against the vertical in the xz and yz planes
    double TTOT = 0;                // T1 + T2 + T3
    double LANC = 0;                // anchor length
    double FOBCIM5 = 0;             // last weighted cost, uc
};
extern GeometriaCIM5 geometria_cim5;

// VistasCIM5: the layout of the CIM5 drawing, fixed by its first drawing after a model load.
struct VistasCIM5 {
    std::int32_t fijada = 0;                             // 1 once set
    float xplanta = 0, yplanta = 0;                      // centre of the plan
    float xalzado_xz = 0, xalzado_yz = 0;                // centre x of the two elevations
    float ybase = 0;                                     // base level of the elevations
    float ancho_marco = 0, alto_marco = 0, x_marco = 0;  // frame box
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;        // framing corners
};
extern VistasCIM5 vistas_cim5;

// reinicia_problema_cim5: data, records and geometry to their initial values (the layout apart).
void reinicia_problema_cim5();

// ReaccionesCim: the foundation reactions of a tower optimisation and their derivatives (DREACS), used by
// DERCON. REAC(r, j): rows f1x, f1z, f2x, f2z; column 0 the design last evaluated, column j the forward
// point and then the derivative for variable j (n + 1 columns).
struct ReaccionesCim {
    std::int32_t NREA = 0;                    // reactions used (4)
    std::int32_t NVAR = 0;                    // optimiser variables (ICON(3))
    std::vector<std::array<double, 4>> REAC;  // columns 0..NVAR
    double Ftorre = 0, Fcimen = 0;            // tower part and foundation part of the objective
    std::array<double, 4> CCIM{};             // foundation-cost coefficients (nothing assigns them)
};
extern ReaccionesCim reacciones_cim;
// reinicia_modelo_cim: VistasCIM5 and ReaccionesCim to their initial values (every model load).
void reinicia_modelo_cim();

// The display-model arrays handed to a problem's drawing routine, with its counts. Each span holds the
// array at its capacity (column-major); a routine writes within them only and reports what it used.
struct DibujoProblema {
    int nvar = 0;  // ICPD(3)
    std::span<const double> VDIS;
    int cap_puntos = kCapacidadPuntos, cap_lineas = kCapacidadLineas, cap_poligonos = kCapacidadPoligonos;
    int cap_vertices = kCapacidadVertices, cap_solidos = kCapacidadSolidos;
    std::span<float> CPUN;  // cap_puntos x 3
    std::span<std::int32_t> NUPU, ITPU, ICPU;
    std::span<float> IEPU;
    std::span<store::Texto<8>> EPUN;
    std::span<std::int32_t> LINS;  // cap_lineas x 3
    std::span<std::int32_t> ITLI;
    std::span<std::int32_t> ICLI;  // cap_lineas x 2
    std::span<float> IELI;
    std::span<store::Texto<8>> ELIN;
    std::span<std::int32_t> IPOL;  // cap_vertices
    std::span<std::int32_t> INPO;  // cap_poligonos x 2
    std::span<std::int32_t> NUPO;
    std::span<std::int32_t> ICPO;  // cap_poligonos x 4
    std::span<store::Texto<8>> EPOL;
    std::span<std::int32_t> INPE, ICPE;  // cap_solidos x 6 x 4
    std::span<store::Texto<8>> ETPE;
    // Counts (out)
    int npun = 0, nlin = 0, npol = 0, ncoor = 0, nipo = 0;
    int nsol = 0, ncaras = 0, nvert = 0;
    bool lleno = false;  // a capacity was reached (warned once)
};

// Messages (texts as shown; "+" where a value goes)
namespace mensaje_problemas {
// The readers of the special problems, errors file, list-directed, and shown (SEGUIR) with the line as
// read: a value that cannot be read.
inline constexpr std::string_view kErrorLectura = " ** ERROR ** en la lectura de la sección ";  // + header
inline constexpr std::string_view kDato = "    Dato: ";  // + item + kLinea + line number
inline constexpr std::string_view kLinea = " , línea ";
inline constexpr std::string_view kValorNoValido = "    valor no válido";
inline constexpr std::string_view kFinArchivo = "    fin del archivo antes del dato";
// The readers of the special problems, SEGUIR: a section header not found; + the header.
inline constexpr std::string_view kFaltaSeccion = " ** ERROR ** Falta la sección ";
// DATOS_CIM2, ATENCION_NoA, then ERRIRR: load cases beyond the table.
inline constexpr std::string_view kCasosFuera = " Número de Estados de Carga ";  // + NECIM + kLimite + 15
inline constexpr std::string_view kLimite = " fuera de 0 a ";
// DATOS_CIM2, ATENCION_NoA, then ERRIRR: a case with loads in both planes.
inline constexpr std::string_view kDosPlanos = " Estado de Carga ";  // + case + kDosPlanos2
inline constexpr std::string_view kDosPlanos2 = " con cargas en los planos xz e yz (uno solo por estado)";
// Drawing: capacity reached (ATENCION_NoA, once per drawing).
inline constexpr std::string_view kCapacidad =
    " Dibujo de Geometría: capacidad del modelo de dibujo completa";
// Datos_VA10, ATENCION_NoA, then ERRIRR "Datos_VA10": the block missing.
inline constexpr std::string_view kSinParametros = "No hay instrucción *PARAMETROS DE DISEÑO";
// Datos_VA10, ATENCION_NoA, then ERRIRR: a dimension without a design variable; + name + " = " + number.
inline constexpr std::string_view kSinVariable = " Viga armada VA10: dimensión sin variable de diseño, ";
// Datos_VA10, ATENCION_NoA, then ERRIRR: point loads placed asymmetrically.
inline constexpr std::string_view kAsimetrica =
    " Viga armada VA10: cargas puntuales no simétricas (DENTRE debe ser LVIGA - 2 DCARGA)";
// Datos_Cim5, ATENCION_NoA, then ERRIRR "Datos_Cim5": more load records than the table holds.
inline constexpr std::string_view kRegistrosFuera =
    " Cimentación CIM5: NHIP x NPATAS = ";  // + n + kLimite + 15
// Datos_Cim5, errors file, then ERRIRR: a key of >ESTRUCTURA missing or not a number (kErrorLectura + the
// section, kDato + the key, then this line).
inline constexpr std::string_view kClave = "    falta la clave o su valor no es un número";
// RS_CIM5, ATENCION_NoA: a section check given impossible data (+ check + kRestriccion + number); the
// restriction takes -1 and the evaluation goes on.
inline constexpr std::string_view kSeccionImposible = " CIM5: datos imposibles para la comprobación ";
inline constexpr std::string_view kRestriccionMenosUno = ", restricción = -1: ";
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
void RS_CIM2(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion,
             int unidad);
// EV_CIM2 = EValuacion, CIM2: the evaluation entry of the stepped footing.
void EV_CIM2(control::EvaluacionProblema& e);

// --- cim2_dibujo.cpp ---
// DIB_CIM2 = DIBujo de la CIMentacion 2: the footing, its anchorage and the largest excavation.
void DIB_CIM2(DibujoProblema& d);
// DIBALZ = DIBujo en ALZado: a straight member between two points of a plane figure, appended to the
// display arrays ("SEJE" its axis; "EAIV", "EADV", "EAIO", "EADO" faces, ends, inner line and polygon).
[[nodiscard]] int DIBALZ(double C, double Y, double E, int i, int j, std::string_view modo, int color_punto,
                         int color_linea, int color_poligono, DibujoProblema& d);

// --- cim5_datos.cpp ---
// Datos_Cim5 = DATOS de la CIMentacion 5: reads the block "*PARAMETROS DE DISEÑO" of the tower-leg
// footings, echoes it, turns and reduces the load records and declares the problem counts.
void Datos_Cim5();
// numero_restricciones_cim5: 56 when AGRUP is "SI", else 39 + 17 NCASOS.
[[nodiscard]] int numero_restricciones_cim5();
// CARSCD = CARgas del Sistema global al de Calculo (Diseño): the records brought to the orientation of
// leg 3 by sign changes by leg, in place.
void CARSCD(int npatas, CargasCIM5& c);
// REDCASOS = REDuccion de CASOS: records equal within 100 to an earlier one removed, in place.
void REDCASOS(int npatas, CargasCIM5& c, std::int32_t& ncasos);

// --- cim5_evaluacion.cpp ---
// GEOM_CIM5 = GEOMetria de la CIMentacion 5: the working geometry and anchor length of a design.
void GEOM_CIM5(int nvar, std::span<const double> VDIS);
// COSTE_CIM5: the weighted cost of the working geometry (kept in FOBCIM5).
void COSTE_CIM5(double& coste);
// RE_CIM5 = REsultados, CIM5: the objective with its report at print levels 1, 3 and 4.
void RE_CIM5(double& objetivo, int orden, int impresion, int unidad);
// MINACUM = MINimo ACUMulado: the new value when `acumula` is 0, else the smaller of the two.
[[nodiscard]] double MINACUM(int acumula, double nuevo, double guardado);
// EV_CIM5 = EValuacion, CIM5: the evaluation entry of the tower-leg footings.
void EV_CIM5(control::EvaluacionProblema& e);

// --- cim5_restricciones.cpp ---
// RS_CIM5 = RestriccioneS, CIM5: the wanted restriction values, with their report at levels 1 and 3.
void RS_CIM5(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion,
             int unidad);

// --- cim5_dibujo.cpp ---
// DIB_CIM5 = DIBujo de la CIMentacion 5: plan and the two elevations of the footing, flat.
void DIB_CIM5(DibujoProblema& d);

// --- reacciones_cimentacion.cpp: the foundation cost of a tower optimisation ("TOEF", TFUN "COSC") ---
// DREACS = Derivadas de las REACcioneS: the reactions after an evaluation of the central differences.
void DREACS(int modo, double factor, int j, int n);
// DERCON = DERivadas de la CONjunto: the foundation-cost sensitivity added to DF, with its tables.
void DERCON();
// ESTFOB = ESTimacion de la Funcion OBjetivo de la cimentacion: the estimate stage of DERCON.
void ESTFOB();
// ESTFOI: ESTFOB with the iteration number given.
void ESTFOI(int iteracion);
// FOBCON = Funcion OBjetivo del CONjunto: FOBJ(1) = Fcimen + Ftorre.
void FOBCON();
// SUMDFC = SUMa de Derivadas de la cimentacion (Foundation Cost): the adjustment on given derivatives.
void SUMDFC(std::span<double> derivadas, double escala);

// --- va10_datos.cpp ---
// Datos_VA10 = DATOS de la Viga Armada 10: reads the block "*PARAMETROS DE DISEÑO" of the girder, echoes
// it and declares the problem counts.
void Datos_VA10();

// --- va10_evaluacion.cpp ---
// GEOVA10 = GEOmetria de la Viga Armada 10: the girder and its stiffeners from the design variables.
void GEOVA10(int nvar, std::span<const double> VDIS);
// intervalos_rigidizadores: round(longitud / srt), the intervals between transverse stiffener pairs.
[[nodiscard]] int intervalos_rigidizadores(double longitud, double srt);
// PESOVA10 = PESO de la Viga Armada 10: COSTVA10 and PESOVA of the current girder.
void PESOVA10(double& coste);
// PROPVA10 = PROPiedades de la Viga Armada 10: the section properties of the current girder.
void PROPVA10();
// ESFVA10 = ESFuerzos de la Viga Armada 10: bending moment and shear at sections chosen by `modo`.
void ESFVA10(double Pd, double qd, double DCARGA, double DENTRE, double LVIGA, double x_inicio, double x_fin,
             double altura, double& M, double& V, int& indice, int modo);
// RS_VA10 = RestriccioneS, VA10: the 35 restriction values, with the girder's report at levels 1 and 3.
void RS_VA10(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion,
             int unidad);
// EV_VA10 = EValuacion, VA10: the evaluation entry of the plate girder.
void EV_VA10(control::EvaluacionProblema& e);
// SOVA10 = Sensibilidad del Optimo, VA10: Sigu and FLMAX as the two parameters ("VP=P", "P=VP").
void SOVA10(std::span<double, 2> valores, std::string_view modo, int unidad);

// --- va10_dibujo.cpp ---
// DIB_VA10 = DIBujo de la Viga Armada 10: the girder, its stiffeners, supports, braced points and loads.
void DIB_VA10(DibujoProblema& d);

}  // namespace problems

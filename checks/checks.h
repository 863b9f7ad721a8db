// checks/checks.h: member and section design checks (the header other folders include). So far the
// capacities of reinforced-concrete sections: the ultimate moment of rectangular, T and inverted-T
// sections under bending, the ultimate axial force of rectangular sections under uniaxial or biaxial
// bending and of circular sections, and the shear, torsion and punching capacities; and, on them, the
// concrete design: the element data query INF_E_H, the cost objective FOBJ_H ("COSH") and the
// restrictions of concrete bars DTENN_H ("TENN_H"), DTENT_H ("TENT_H") and DTENTO_H ("TORS_H").
//
// Conventions
// - Units. Every concrete check works inside in metres, kiloponds, kp/m2 and kp m. Its inputs come in
//   the model's unit system (store::control_problema.SISUNI) and are converted by the factors of UNI_H;
//   results are divided by the same factors, so each check answers in the caller's units:
//       SISUNI   length  force  area  stress  moment
//       "mt  "   1       1000   1     1000    1000     (t, t/m2, t m)
//       "mkp "   1       1      1     1       1        (kp, kp/m2, kp m)
//       other    invalid: UNI_H reports it and the check gives no result
//   The torsion capacities (CMTR*) take their values in the caller's units and convert nothing, except
//   the cap of the concrete-strut stress, 90 kp/cm2, which they give in the caller's stress unit.
// - Materials: characteristic strengths with their partial factors (fck, gc; fyk, gs), design
//   strengths fcd = fck/gc and fyd = fyk/gs formed inside. Steel modulus Es = 2.1e10 kp/m2, concrete
//   strains 0.002 (end of the parabola) and 0.0035 (ultimate), steel strain limit 0.01.
// - Concrete diagram: parabola-rectangle. Its plateau is 0.85 fcd in rectangles and T sections and fcd
//   in circles. Concrete is taken over the gross section (bars do not displace it).
// - Geometry. Depths are measured from the compressed face; r is the cover to the bar centres, so the
//   tension steel lies at d = h - r and the compression steel at r. Rectangular column bars (RESSR,
//   CMFRSR): y from mid-depth, positive towards the compressed face:
//         row 1      o  o  o  o      nrb bars at  h/2 - r
//         row i      o        o      2 bars at    y1 - (i - 1)(h - 2r)/(nrh - 1),  i = 2 .. nrh - 1
//         row nrh    o  o  o  o      nrb bars at  -(h/2 - r)
//   Circular bars (RESSC, CMFRSC): bar i at y = (D/2 - r) sin((i - 1) 2 pi/nrs + pi/2) from the centre;
//   bar 1 nearest the compressed fibre.
// - Signs: compression positive; moments and eccentricities are taken in absolute value.
// - Failures: a check that cannot give a result writes its lines as list-directed records to the
//   errors file (Ficheros.IUERR; CMFSTI's iteration report also to the listing file IUSAL, CMFRSR's to
//   the evolution file IUEVD), calls store::ERRIRR with its own name (IESTADO becomes 1) and returns 1,
//   its results unchanged. Nothing here writes to standard output or ends the program. Inputs are never
//   changed (they are passed by value), except the neutral-axis depths named [in,out].
// - Restriction values are formed by the callers (1 - demand/capacity); these routines give capacities.
//
// No blocks, no store arrays, no message numbers of its own; reads ControlProblema.SISUNI (CMFESR sets
// it to "mkp " for the length of its call and gives the caller's code back on every path).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "store/texto.h"

namespace checks {

// Unit factors of UNI_H: a value in the caller's units times the factor is in m, kp, m2, kp/m2, kp m.
struct FactoresUnidades {
    double longitud = 1.0;
    double fuerza = 1.0;
    double area = 1.0;
    double tension = 1.0;
    double momento = 1.0;
};

inline constexpr int kMaxFilasRectangular = 9;  // bar rows of a rectangular column (nrh)
inline constexpr int kMaxBarrasCircular = 15;   // bars of a circular column (nrs)

// The bars of a rectangular column, rows 1..nrh in entries 0..nrh-1 (see the diagram above).
struct ArmaduraRectangular {
    int nrh = 0;                                     // rows, 2..kMaxFilasRectangular
    double area_barra = 0.0;                         // area of one bar, m2
    std::array<double, kMaxFilasRectangular> y{};    // row positions from mid-depth, m
    std::array<int, kMaxFilasRectangular> barras{};  // bars in each row
};

// --- flexion.cpp: pure bending of rectangular, T and inverted-T sections ---
// UNI_H = UNIdades Hormigon: the factors of SISUNI; 1 (reported) for a code other than "mt  ", "mkp ".
[[nodiscard]] int UNI_H(FactoresUnidades& f);
// CMFSSR = Comprueba Momento Flexion Simple Seccion Rectangular: Mu of a b x h rectangle.
[[nodiscard]] int CMFSSR(double b, double h, double r, double fyk, double gs, double fck, double gc,
                         double Ast, double Asc, double& Mu);
// CMFSST = Comprueba Momento Flexion Simple Seccion en T: Mu of a T with its flange compressed.
[[nodiscard]] int CMFSST(double b, double h, double bw, double hf, double r, double fyk, double gs,
                         double fck, double gc, double Ast, double Asc, double& Mu);
// CMFSTI = Comprueba Momento Flexion Simple T Invertida: Mu of a T with its web compressed.
[[nodiscard]] int CMFSTI(double b, double h, double bw, double hf, double r, double fyk, double gs,
                         double fck, double gc, double Ast, double Asc, double& Mu);

// --- pilares_rectangulares.cpp: axial force with uniaxial or biaxial bending of rectangles ---
// RESSR = RESultante Seccion Rectangular: N and M (about mid-depth) for a neutral-axis depth x.
void RESSR(double& x, double b, double h, double d, double fyd, double fcd,
           const ArmaduraRectangular& armadura, double& N, double& M);
// CMFRSR = Comprueba Momento Flexion Recta Seccion Rectangular: Nu at the eccentricity of Nd, Md.
[[nodiscard]] int CMFRSR(double b, double h, double r, double fyk, double gs, double fck, double gc, int nrb,
                         int nrh, double Aat, double Nd, double Md, double& Nu);
// CMFESR = Comprueba Momento Flexion Esviada Seccion Rectangular: Nu under Nd, Mx and My.
[[nodiscard]] int CMFESR(double b, double h, double r, double fyk, double gs, double fck, double gc, int nrb,
                         int nrh, double Aat, double Nd, double Mx, double My, double& Nu);

// --- cortante_torsion.cpp: shear, punching and torsion capacities ---
// CMCSR = Comprueba Cortante Seccion Rectangular: concrete and stirrup parts Vcu, Vsu.
[[nodiscard]] int CMCSR(double b, double h, double r, double fyk, double gs, double fck, double gc,
                        double A90, double& Vcu, double& Vsu);
// CMCSC = Comprueba Cortante Seccion Circular: Vcu, Vsu of a circle (ACI).
[[nodiscard]] int CMCSC(double D, double r, double fck, double gc, double fyk, double gs, double At,
                        double& Vcu, double& Vsu);
// CMPUNZ = Comprueba PUNZonamiento: punching capacity Vpu of a footing plate around a column.
[[nodiscard]] int CMPUNZ(double a2, double b2, double a1, double b1, double h, double r, double ha, double hb,
                         double fck, double gc, double& Vpu);
// ESPEQR = ESPesor EQuivalente Rectangular: wall he of a rectangle.
void ESPEQR(double& he, double lado1, double lado2);
// ESPEQT = ESPesor EQuivalente en T: walls of the flange and of the web of a T.
void ESPEQT(double& he_ala, double& he_alma, double h, double hf, double b, double bw);
// ESPEQC = ESPesor EQuivalente Circular: wall he of a circle.
void ESPEQC(double& he, double D);
// CMTRVR = Comprueba Torsion Viga Rectangular: Tu1 (struts), Tu2 (stirrups), Tu3 (longitudinal bars).
[[nodiscard]] int CMTRVR(double h, double b, double as, double ai, double at, double& he, double s,
                         double fyk, double gs, double fck, double gc, double fykt, double& Tu1, double& Tu2,
                         double& Tu3);
// CMTRVT = Comprueba Torsion Viga en T.
[[nodiscard]] int CMTRVT(double h, double hf, double b, double bw, double as, double ai, double at,
                         double& he_alma, double& he_ala, double s, double fyk, double gs, double fck,
                         double gc, double fykt, double& Tu1, double& Tu2, double& Tu3);
// CMTRPR = Comprueba Torsion Pilar Rectangular.
[[nodiscard]] int CMTRPR(double h, double b, double Al, double at, double& he, double s, double fyk,
                         double gs, double fck, double gc, double fykt, double& Tu1, double& Tu2,
                         double& Tu3);
// CMTRPC = Comprueba Torsion Pilar Circular.
[[nodiscard]] int CMTRPC(double D, double Al, double at, double& he, double s, double fyk, double gs,
                         double fck, double gc, double fykt, double& Tu1, double& Tu2, double& Tu3);

// --- pilares_circulares.cpp: axial force with bending of circles ---
// INTSC0..INTSC3 = INTegral Seccion Circular de orden k: the integral of z^k s(z) from z1 to z2, z the
// height above the neutral axis at depth x, s the half width of the circle of diameter D there.
[[nodiscard]] double INTSC0(double D, double x, double z1, double z2);
[[nodiscard]] double INTSC1(double D, double x, double z1, double z2);
[[nodiscard]] double INTSC2(double D, double x, double z1, double z2);
[[nodiscard]] double INTSC3(double D, double x, double z1, double z2);
// RESSC = RESultante Seccion Circular: N and M (about the centre) for a neutral-axis depth x.
void RESSC(double x, double D, double r, double fyk, double gs, double fck, double gc, double Aat,
           std::span<const double> y, double& N, double& M);
// CMFRSC = Comprueba Momento Flexion Recta Seccion Circular: Nu and the neutral-axis depth X.
[[nodiscard]] int CMFRSC(double D, double r, double fyk, double gs, double fck, double gc, int nrs,
                         double Aat, double Nd, double Md, double& Nu, double& X);

// --- datos_hormigon.cpp: the data query of concrete elements ---
// The store positions INF_E_H keeps between calls (4-byte words, PROE in 8-byte units), valid while the
// registry does not report a move of the registered position (0 when none is registered).
struct CacheHormigon {
    std::int32_t registrada = 0;
    std::int32_t infe = 0, filas_infe = 0, tipp = 0, sigm = 0, proe = 0, inpd = 0;
    std::int32_t nne = 0, npm = 0, npg = 0, nip = 0, npd = 0;
};
extern CacheHormigon cache_hormigon;
// Forgets the cached positions; called where the store is emptied (model load, tests).
void reinicia_cache_hormigon();
// INF_E_H = INFormación de Elementos de Hormigón: one datum of a concrete element (ident > 0) or design
// property (-ident) by order word, in any case; 0 done, 1 failed (reported).
[[nodiscard]] int INF_E_H(int ident, std::string_view orden, std::int32_t& iaux, double& valor,
                          store::Texto<4>& tvalor);

// --- coste_hormigon.cpp: the cost objective "COSH" ---
// FOBJ_H = Función OBJetivo de Hormigón: the cost of every concrete element into FOBJ.
void FOBJ_H();

// --- restricciones_hormigon.cpp: normal-stress restrictions and their combination ---
// C_REST = Combina RESTricciones: "CRES" the least value, "KRST" the Kreisselmeier-Steinhauser
// aggregate with rho (10 when rho <= 0, written back).
void C_REST(std::string_view modo, double& rho, std::span<const double> g, double& valor);
// DTENN_H = restricción de TENsiones Normales de Hormigón of element e in load case m; no value for the
// pin-jointed bar kinds; failures irrecoverable (ERRIRR), value unchanged.
void DTENN_H(int elemento, int caso, double& valor);
// TENN_H_PHSR, TENN_H_VHSR: the parts of the rectangular column and the rectangular beam.
void TENN_H_PHSR(int elemento, int caso, double& valor);
void TENN_H_VHSR(int elemento, int caso, double& valor);

// --- cortante_hormigon.cpp: shear and torsion restrictions ---
// DTENT_H = restricción de TENsiones Tangenciales de Hormigón: the shear value of element e in case m.
void DTENT_H(int elemento, int caso, double& valor);
// TENT_H_VHST: the shear part of the T beam.
void TENT_H_VHST(int elemento, int caso, double& valor);
// DTENTO_H = restricción de TOrsión de Hormigón: the torsion value of element e in case m.
void DTENTO_H(int elemento, int caso, double& valor);

}  // namespace checks

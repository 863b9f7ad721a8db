// analysis/barra_arqueada.h: the rigid-jointed bar on moved nodes with the stability functions (GFA "FEST")
// and the shortening of its chord by its own bending (bowing): the axial force that agrees with its end
// moments, and the coupling of the two that its tangent stiffness adds.
//
// Conventions
// - Basic deformations of a bar relative to its chord: the stretch of the chord D = L - L0 (m), and in each
//   bending plane the end rotations relative to the chord t1, t2 (rad): plane x-y the local rotations
//   about z (degrees of freedom 6 and 12), plane x-z those about y (5 and 11).
// - N > 0 is tension here (the axial end force of the second end). The bending is measured on the length
//   of the bar's axis, Lb = L0 (1 + N / EA): its own length stretched by its axial force (the chord is
//   shorter by the bending, the axis is not; a straight bar's chord is its axis). t = -N Lb^2 / (E I) is
//   the argument of the stability functions (phi^2 in compression, -phi^2 in tension).
// - In each plane the end moments are M = K(N) t, K the 2 x 2 rotational stiffness of the bar (E I / Lb
//   times c1, c2 of the stability functions, with shear deformation and end releases as the bar's matrix
//   has them). The chord is the bar's stretch less the shortening W that its bending makes:
//       D = N L0 / (E A) - W(N, t),   W = sum over the planes of t^T K'(N) t / 2   (' = d/dN)
//   so that dW/dt = K' t = dM/dN = G: the end forces derive from one potential and the tangent in the
//   basic deformations is symmetric:
//       dM = (K + G G^T / H) dt + (G / H) dD,   dN = (G^T dt + dD) / H,   H = L0 / (E A) - W_N
//   W_N = sum t^T K'' t / 2 is negative: each mode's stiffness is the least energy of the bar's bent shapes
//   with its end rotations, each shape's energy affine in N (the slender bar's and, with shear
//   deformation, Engesser's beam-column alike), so it is concave in N; the axis's stretch adds terms of the
//   order of E I / (EA L0^2). So H > 0 (estado_arco checks it): the bending softens the bar's axial
//   stiffness. At N = 0 and without shear deformation
//       W = L0 (b1 (t1 + t2)^2 + b2 (t1 - t2)^2) - t^T K t / (2 L0 k),   k = EA / L0
//   the bowing functions b1 = 1/40, b2 = 1/24 of the cubic bent shape, and the bending stiffness's change
//   with the axis's length.
// - The structure's tangent takes K from the bar's matrix on its moved chord (shorter than the axis by W,
//   a difference of the order of the end rotations squared) and adds w w^T / H - (EA / L) e e^T
//   (suma_acoplamiento_arco).
#pragma once

#include <array>
#include <vector>

#include "analysis/barras_rigidas.h"

namespace analysis {

// A value with its first and second derivatives with respect to one variable.
struct Chorro {
    double v = 0.0, d = 0.0, dd = 0.0;
};
// The stability functions c1 (4 at t = 0) and c2 (2) with their derivatives in t.
struct DerivadasEstabilidad {
    Chorro c1, c2;
};

// The bending of one plane of a bar.
struct PlanoArco {
    double EI = 0.0;      // kN m2; 0: the plane does not bend (no moments, no bowing)
    double beta = 0.0;    // E I / (L0^2 G As), the shear deformation's share (0 without it)
    bool libre1 = false;  // the first end's rotation in this plane is released
    bool libre2 = false;  // the second end's
};
// A bar for its basic forces.
struct BarraArco {
    double EA = 0.0;                  // kN
    double L0 = 0.0;                  // the bar's length, m (> 0)
    std::array<PlanoArco, 2> planos;  // 0: plane x-y (about z), 1: plane x-z (about y)
};
// The basic forces of a bar and what its tangent needs.
struct EstadoArco {
    double N = 0.0;                            // axial force, kN, tension positive
    std::array<std::array<double, 2>, 2> M{};  // end moments M1, M2 of each plane, kN m
    std::array<std::array<double, 2>, 2> G{};  // dM/dN of each plane, m
    double H = 0.0;                            // dD/dN at fixed end rotations, m/kN (> 0)
};
// The statuses of estado_arco.
inline constexpr int kArcoBarraFuera = -1;      // EA, L0, an EI or a beta out of range
inline constexpr int kArcoEstiramiento = -2;    // the stretch not finite or the chord shrunk to nothing
inline constexpr int kArcoGiro = -3;            // a rotation not finite
inline constexpr int kArcoSinAxil = 1;          // no axial force of the bar's range bears the deformation
inline constexpr int kArcoSinConvergencia = 2;  // N not settled within the iterations
inline constexpr int kArcoRigidezAxil = 3;      // H at the root not positive or not finite

// What the force pass on moved nodes left of each bar for the tangent stiffness: the coupling of its end
// moments and its axial force (empty entries for the bars it did not form so).
struct AcoplamientoArco {
    bool valido = false;
    std::array<std::array<double, 2>, 2> G{};  // as in EstadoArco
    double H = 0.0;
};
// EstadoNudosMoviles: what the equilibrium on moved nodes hands to the element stage and the force pass.
// Owned by the moving-node equilibrium (no_lineal_equilibrio.cpp), which sets the switches around the
// stages it runs and keeps its levels' couplings; reinicia_estado_nudos_moviles is the start-up state, and
// the analysis's reset (reinicia_estado_analisis) calls it.
struct EstadoNudosMoviles {
    bool matrices = false;  // the stage forms the tangent of an equilibrium on moved nodes: the bars add the
                            //   turn of their end shears with the chord (mrBNRE2)
    bool tangente_arco = false;  // the bars add the coupling of bending and axial force of acoplamientos
    // One entry per element (element e at e - 1), written by the force pass on moved nodes with GFA "FEST",
    // read by the bars' matrices while tangente_arco is true (the moving-node equilibrium of a level, which
    // starts from the entries of the last accepted level; each run starts with none).
    std::vector<AcoplamientoArco> acoplamientos;
};
extern EstadoNudosMoviles estado_nudos_moviles;
// reinicia_estado_nudos_moviles: switches off, no couplings (barra_arqueada.cpp).
void reinicia_estado_nudos_moviles();

// --- barra_arqueada.cpp ---
// derivadas_estabilidad: c1, c2 and their first two derivatives in t; 0 done, -1 t not finite, 1 t at or
// past the first pole of the functions (t >= 4 pi^2, a bar compressed to its clamped Euler load).
[[nodiscard]] int derivadas_estabilidad(double t, DerivadasEstabilidad& d);
// con_cortante: c1, c2 of a bending plane with shear deformation (Engesser's beam-column, barras_rigidas.h)
// from the slender bar's at t* and beta, with their derivatives; 0 done, -2 beta negative or not finite, 1
// a pole of the shear mode.
[[nodiscard]] int con_cortante(const DerivadasEstabilidad& esbelta, Chorro beta, DerivadasEstabilidad& c);
// estado_arco: the axial force that agrees with the bending (D = N L0 / EA - W(N, t) solved for N), the end
// moments at it, G and H (estado untouched unless 0): 0 done; -1 the bar's values, -2 the stretch, -3 a
// rotation out of range; 1 no axial force of the bar's range bears it; 2 N not settled; 3 H not positive.
[[nodiscard]] int estado_arco(const BarraArco& b, double estiramiento,
                              const std::array<std::array<double, 2>, 2>& giros, EstadoArco& estado);
// suma_acoplamiento_arco: adds to the local tangent K (full 12 x 12) the coupling of a bar's bending and
// axial force: w w^T / H - (E A / L) e e^T, w the gradient of N's basic deformations weighted by G
// (w = G1 . grad t1 + ... + grad D), e = grad D: the axial stiffness becomes 1 / H.
void suma_acoplamiento_arco(Matriz12& K, const AcoplamientoArco& a, double L, double EA);

}  // namespace analysis

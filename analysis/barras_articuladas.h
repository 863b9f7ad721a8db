// analysis/barras_articuladas.h: pin-jointed bar elements (kind 1, BNAE) of the element-matrix stage.
//
// Conventions
// - A bar joins its first node (IEnn column 1) and its second (column 2); material in column 3, property
//   set in column 4. Six degrees of freedom: the translations of the first node, then of the second.
// - Direction: d = X(first) - X(second), D = |d|, c = d / D; ST = (c, -c): elongation = ST u.
// - Stiffness uses the stored length L = LONG(e): k = E A / L; STRI = k ST (tension = STRI u);
//   RIL: k at (1,1) and (4,4), -k at (1,4); RIG = STRI (x) ST plus, while the geometric stiffness is
//   active, (N / D)(I - c c^T) on the diagonal blocks and its opposite on the off-diagonal block,
//   N = -ESF_A(1, 1, e) the bar's tension: the turning of the axial force of the bar as its nodes stand
//   (D = L on the initial nodes; on nodes moved by a non-linear analysis, the current distance).
// - A bar with coincident nodes (D or L at most 1e-12) or a material or property number outside PROM or
//   PROE is refused: its group fails (result 1).
#pragma once

#include <span>

#include "analysis/matrices_elementos_interno.h"

namespace analysis {

// The data of one bar for mrBNAE2.
struct BarraArticulada {
    int e = 0, il = 0;   // element number and row of its group
    int m = 0, p = 0;    // material (IEnn column 3) and property set (column 4)
    double L = 0.0;      // stored length LONG(e), m, > 0
    double D = 0.0;      // distance of its nodes as they stand, m, > 0
    double N = 0.0;      // tension while the geometric stiffness is active, kN
    int geometrica = 0;  // 1: add the geometric stiffness
};
// Its columns of the work arrays.
struct ColumnasBarraArticulada {
    std::span<const double> st;  // 6, filled by STBNAE
    std::span<double> ril;       // 21
    std::span<double> stri;      // 6
    std::span<double> rig;       // 21
};

// --- barras_articuladas.cpp ---
// MRBNAE = Matrices de Rigidez de Barras de Nudos Articulados en el Espacio: the matrices of one group.
[[nodiscard]] int MRBNAE(const GrupoElementos& g);
// STBNAE = ST de una Barra de Nudos Articulados en el Espacio: distance D and direction row ST of bar e;
// 0 done, 1 nodes closer than 1e-12 (warning shown, ST untouched).
[[nodiscard]] int STBNAE(int e, const Punto& X1, const Punto& X2, std::span<double> st, double& D);
// mrBNAE2: RIL, STRI and RIG of one bar from its ST column; 0 done, 1 refused (message shown).
[[nodiscard]] int mrBNAE2(const BarraArticulada& b, const VistasModelo& v, const ColumnasBarraArticulada& c);

}  // namespace analysis

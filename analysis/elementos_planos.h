// analysis/elementos_planos.h: plane elements (kind 3, EPTD) of the element-matrix stage: quadrilaterals
// of 4 to 8 nodes in plane stress or plane strain, in the global X-Y plane; and the isoline optimiser's
// modulus factors that scale them.
//
// Conventions
// - Nodes and natural coordinates (xi, eta): corners 1 (-1,-1), 2 (1,-1), 3 (1,1), 4 (-1,1) counter-
//   clockwise, mid-side 5 (0,-1), 6 (1,0), 7 (0,1), 8 (-1,0); an element of n nodes has nodes 1..n.
//   Every node must have Z exactly 0; the element's axes are the global axes.
//         4 ---- 7 ---- 3
//         |             |
//         8      .      6        eta up, xi to the right
//         |             |
//         1 ---- 5 ---- 2
// - Shape functions: corners (1 + xi xi_i)(1 + eta eta_i)/4 less half of each present mid-side function
//   of their two edges; mid-side (1 - xi^2)(1 - eta)/2 (5), (1 + xi)(1 - eta^2)/2 (6), (1 - xi^2)(1 + eta)/2
//   (7), (1 - xi)(1 - eta^2)/2 (8). Derivatives dN (2 x 8 by columns): dN/dxi of node i at 2(i - 1),
//   dN/deta at 2(i - 1) + 1.
// - Three degrees of freedom per node (X, Y, Z translations), node after node; Z takes no stiffness.
//   B (3 x 3n by columns): node i has (dN/dx, 0, dN/dy) in column 3i - 2, (0, dN/dy, dN/dx) in 3i - 1
//   and zeros in 3i; stresses (sx, sy, txy) = D B u.
// - D: plane stress E/(1 - nu^2) [1 nu 0; nu 1 0; 0 0 (1 - nu)/2], thickness t = PROE(p, 1); plane strain
//   E(1 - nu)/((1 + nu)(1 - 2 nu)) [1 nu/(1-nu) 0; ...; 0 0 (1 - 2nu)/(2(1 - nu))], t = 1. nu must lie in
//   (0, 0.5] in plane stress and in (0, 0.5) in plane strain.
// - Stiffness by 2 x 2 Gauss points (-a,-a), (a,-a), (a,a), (-a,a), a = 0.577350269189626, weights 1.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/matrices_elementos_interno.h"
#include "store/texto.h"

namespace analysis {

// The isoline optimiser's element modulus factors (set by that optimiser around its runs; here read).
struct OptimIso {
    std::int32_t ISOACTIVO = 0;   // non-zero while an isoline optimisation run is active
    std::int32_t EGAUSS = 0;      // 0: E times the mean of the element's four factors; else factor k at
                                  // Gauss point k
    std::vector<double> FACTISO;  // NE x 4 by columns: factor k of element e at (k - 1) NE + e - 1
    double FACEMIN = 0.0;         // factor threshold of the nodal averaging: 0 until the isoline
                                  // settings are read, 1e-06 by default then
    store::Texto<8> MODOMEDIA{"MPS"};  // weighting of the nodal averaging: M, MS, MP, MPS, MVP, MVPS
};
extern OptimIso optim_iso;
void reinicia_optim_iso();

inline constexpr double kPuntoGauss = 0.577350269189626;  // natural coordinate of the 2 x 2 rule

// The nodes of one element in the plane.
struct NudosPlano {
    int n = 4;                  // nodes, 4..8
    std::array<double, 8> x{};  // X of nodes 1..n, m
    std::array<double, 8> y{};  // Y of nodes 1..n, m
};

// --- elementos_planos.cpp ---
// MREPTD = Matrices de Rigidez de Elementos Planos de Tensión y Deformación: the matrices of one group.
[[nodiscard]] int MREPTD(const GrupoElementos& g);
// JACEPTD = JACobiano de un EPTD: det J and B (3 x 3n) at (xi, eta); 0 done, 1 det < 0 (errors file).
[[nodiscard]] int JACEPTD(const NudosPlano& nudos, double xi, double eta, double& det, std::span<double> B,
                          int il);
// FFEPTD = Funciones de Forma de un EPTD: N (8) and dN (2 x 8) at (xi, eta) for n nodes; returns n.
int FFEPTD(double xi, double eta, int n, std::span<double, 8> N, std::span<double, 16> dN);

}  // namespace analysis

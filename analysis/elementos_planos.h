// analysis/elementos_planos.h: plane elements (kind 3, EPTD) of the element-matrix stage: quadrilaterals
// of 4 to 8 nodes in plane stress or plane strain, in the global X-Y plane; and the isoline optimiser's
// state (ParamsIsolineas), whose nodal modulus factors scale them.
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
#include "model/funciones_forma.h"
#include "store/texto.h"

namespace analysis {

// ParamsIsolineas: the one state of the isoline optimiser (optimisation/heuristic/isolines): its
// settings, the namelist group OPTIMISO of the model data file, read by LecOptimIso with these
// defaults at every read (DIBISO and DIBMATERIAL keep their values), and the state of a run. While
// ISOACTIVA is set the plane-element stiffness reads EGAUSS and FACNODISO, the nodal stresses read
// FACEMIN, PROMREF and FACNODISO, and the model view reads DIBISO, DIBMATERIAL, REFISO, ValRefIso and
// FACNODISO. Logical settings hold 1 true, 0 false. One instance, the defaults at program start; the
// model reset (ResetArrIso) frees the factors and clears DIBISO; the settings stay.
struct AjustesIsolineas {               // the settings, in the order of the group (the order of its echo)
    double FACEMIN = 1e-6;              // smallest modulus factor (a void node); above it a node is active
    std::int32_t EGAUSS = 0;            // 0: E times the mean of the element's four factors; else factor k
                                        // at Gauss point k
    store::Texto<8> PROMREF{"MPS"};     // weighting of the nodal stress averaging: M, MS, MP, MPS, MVP, MVPS
    std::int32_t DIBISO = 0;            // the model view draws the isoline at ValRefIso
    std::int32_t DIBMATERIAL = 0;       // the model view draws the nodal factors as materials ("MATE")
    std::int32_t CRECER = 0;            // growing run: from almost void, lowering the level
    std::int32_t IMAGENESOPTIMISO = 1;  // save step images
    std::int32_t INCREPVALS = 1;        // period (iterations) of the stress display and its image, >= 1
    std::int32_t INCREPMATE = 10;       // period of the material display and its image, >= 1
    std::int32_t INCREPREDV = 10;       // period of the stress display during the level retries, >= 1
    store::Texto<8> FUNREF{"medVRef"};  // level reference: "medVRef" mean, "maxVRef" maximum, "medmaxN" both
    store::Texto<8> REFISO{
        "TEVM-VMN"};              // reference function: "TEVM-VMN" weighted von Mises, "EDN-VMN" energy
    double FACMINREF = 0.1;       // lower bound of the level, factor of the reference value
    double FACMAXREF = 10.0;      // upper bound of the level
    double FACINCVALREF = 0.01;   // level step per iteration
    std::int32_t MITER = 500;     // iterations and rows of HISTISO, >= 1
    double MAXCAMBIO = 2.5;       // % of changing nodes below which the layout has settled
    double MAXREDV = 99.9;        // largest volume reduction, %
    double FRACR = 0.75;          // fraction of the return towards the earlier level
    std::int32_t NUMITERR = 501;  // period of that return, >= 1
    double MAXINCREDV = 1.0;      // largest volume change of one iteration, %
    std::int32_t MITERREDV = 10;  // level retries per iteration; restarts of a growing run
    std::int32_t MITERC = 10;     // iterations in a row before the layout counts as settled
    std::int32_t INCREDVA = 1;    // volume change against the previous volume (1) or the initial (0)
    double FACITERREDV = 1.0;     // factor of the level correction of a retry
    double PORFILT = 99.0;        // cumulative % of the histograms giving the filtered maximum
    std::int32_t NDIVH = 100;     // histogram classes, 2..100
    std::int32_t NUTEER = 9;      // stress display: 9 von Mises, 10 strain-energy density
    std::int32_t REPFICT = 0;     // the histograms count void nodes too
    store::Texto<8> PGNUDOREF{"NudoRef"};  // general parameter naming the reference node
};
struct ParamsIsolineas : AjustesIsolineas {  // the settings and the state of a run
    std::int32_t ISOACTIVA = 0;              // a run is active: the element routines apply FACNODISO
    double FACEINI = 0.0;                    // 1.05 FACEMIN, the starting factor of a growing run
    std::int32_t ITERISO = 0, ITERC = 0, ITERVR = 0, NREINT = 0;  // iteration counters
    double ValRefIso = 0.0;                                       // the level
    std::array<float, 200> HISTOGISO{};  // 2 rows x 100 classes, % of nodes: (r, c) at (c - 1) 2 + r - 1
    std::vector<double> FACNODISO;  // NE x 4 by columns: factor at node k of element e at (k - 1) NE + e - 1
    std::vector<double> FACNODANT;  // the factors of the last accepted step, same layout
    std::vector<float> HISTISO;     // MITER x 15 by columns: (i, j) at (j - 1) MITER + i - 1
    // The outcome of the last run, for the batch result line: why it ended (a FinIsolineas of the
    // method, 0 before any run ended) and its initial and final material volumes.
    std::int32_t fin_corrida = 0;
    double volumen_inicial = 0.0, volumen_final = 0.0;
};
extern ParamsIsolineas params_isolineas;
void reinicia_params_isolineas();
// factor_nodal: the factor at node k (1..4) of element e (1..ne) in a FACNODISO-like array.
[[nodiscard]] inline double& factor_nodal(std::vector<double>& f, int ne, int e, int k) {
    return f[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(ne) +
             static_cast<std::size_t>(e - 1)];
}

// The shape functions and the Gauss rule are the model's, which judges the elements' shapes with them.
using model::FFEPTD;
using model::kEtaGauss;
using model::kEtaNudo;
using model::kPuntoGauss;
using model::kXiGauss;
using model::kXiNudo;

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

}  // namespace analysis

// analysis/generador_marcos.h: regular space frames (building grids) for the tests and the benchmarks of
// the engine: written as a model data file (.ptk) that the model reader reads, or put straight into the
// engine's arrays as the model reader leaves them. Not on the program's own path.
//
// Conventions
// - A grid of nx x ny x nz nodes: node (i, j, k), 0-based, at X = i bay, Y = j bay, Z = k storey (level 0
//   is the ground). Labels 1..nx ny nz run through the axes in the order `orden` (fastest first), so the
//   same frame can be numbered along any direction:
//       orden {0, 1, 2}: label = 1 + i + nx (j + ny k)   (level by level: the worst band of a building)
// - Elements, one group of rigid-jointed bars (BNR), storey by storey k = 1..nz-1: the columns from level
//   k - 1 to k, then the beams of level k along X, then those along Y. Level 0 is fixed (all six degrees
//   of freedom); every other node carries the same nodal load in load case 1. The model file may carry
//   more load cases (`casos`): case c loads every free node with c times the load, its X and Y components
//   (forces and moments) exchanged when c is even. The engine's arrays (carga_marco) hold case 1 only.
// - One steel material (E 2.1e8 kN/m2, G 8.1e7, nu 0.3, rho 78.5, alpha 1.2e-5) and one section (HEB 300,
//   with its width and depth, so that every bar's bending stresses can be computed).
// - The model file is complete, as an engineer writes one: problem control (linear analysis, space frame,
//   units m and kN), analysis type, the data sections, and the data and results listings asked for.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace analysis {

struct MarcoEspacial {
    int nx = 2, ny = 2, nz = 2;         // nodes along X, Y and Z (levels), each >= 2
    double vano = 5.0;                  // bay in X and Y, m
    double altura = 3.5;                // storey height, m
    std::array<int, 3> orden{0, 1, 2};  // axes (0 X, 1 Y, 2 Z) from the fastest-varying label to the slowest
    std::array<double, 6> carga{10.0, 5.0, -20.0, 0.0, 0.0, 0.0};  // load on every free node, kN and kN m
    bool renumerar = false;  // the model file asks for the node renumbering (">RENUMERACION")
    int casos = 1;           // load cases of the model file (>= 1)
};

// The frame as lists, by label.
struct DescripcionMarco {
    std::vector<std::array<double, 3>> coordenadas;   // node label l at l - 1: X, Y, Z in m
    std::vector<std::array<std::int32_t, 2>> barras;  // element e at e - 1: its two node labels
    std::vector<std::int32_t> apoyos;                 // labels of the fixed nodes (level 0), ascending
    std::vector<std::int32_t> cargados;               // labels of the loaded nodes (the others), ascending
};

// describe_marco: the nodes, bars, supports and loaded nodes of a frame (nx, ny, nz >= 2).
[[nodiscard]] DescripcionMarco describe_marco(const MarcoEspacial& marco);
// escribe_marco: writes the frame as a model data file; 0 done, 1 the file could not be written.
[[nodiscard]] int escribe_marco(const MarcoEspacial& marco, std::string_view ruta);
// carga_marco: the frame straight into the engine's arrays (as read, under "Korv90  "): COOR, NUDI,
// NUDR, IGDR, IGRU, IE01, VGRA, NC01, FN01 and the shared PROM, PROE, TICA, with the sizes of
// EstadoModelo; 0 done, 1 the store refused an array. The caller's prefix is kept.
[[nodiscard]] int carga_marco(const MarcoEspacial& marco);

}  // namespace analysis

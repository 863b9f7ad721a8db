// analysis/solucion_densa.h: the small dense linear solve of the analysis engine.
//
// Conventions
// - A is M x M, stored column by column: A(i, j) at position i + (j - 1) M (1-based), read only.
// - r is the right-hand side on entry and the solution on return (M values).
// - M is 1 to 4: the work copy of A is a fixed array of 16 values.
#pragma once

#include <span>

namespace analysis {

inline constexpr int kOrdenMaximoDenso = 4;               // largest M of the dense solve
inline constexpr double kFactorToleranciaDensa = 1.0e-5;  // pivot warning: |pivot| <= this x max |A|

// --- solucion_densa.cpp ---
// ResolverSistemaDenso: A x = r by Gauss elimination with complete pivoting; IER 0 solved, K in 2..M
// solved with a small pivot at step K, -1 no solution (M outside 1..4 or an exact zero pivot).
void ResolverSistemaDenso(std::span<double> r, std::span<const double> A, int M, int& IER);

}  // namespace analysis

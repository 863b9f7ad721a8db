// analysis/solucion_densa.cpp: one small dense system A x = r (M <= 4) by Gauss elimination with
// complete pivoting, leaving A as it was. Called by the nodal-stress routines of the plane elements,
// which extrapolate Gauss-point stresses to the four nodes. Calls nothing; touches no block or array.
#include "analysis/solucion_densa.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "store/mensajes.h"

namespace analysis {

// ResolverSistemaDenso = RESOLVER un SISTEMA DENSO: x = A^-1 r, Gauss elimination with complete pivoting.
//   r   [in,out] M values: the right-hand side on entry, the unknowns x (in the order of the columns of
//       A) on return; left partly transformed when IER is -1 after the elimination started
//   A   [in]  M x M values by columns (A(i, j) at i + (j - 1) M); never written
//   M   [in]  number of equations; 1..4 are solved, any other value gives IER = -1 with r unchanged
//   IER [out] 0 solved; K (2 <= K <= M) solved, but at step K the pivot was not above 1e-5 times the
//       largest |A| (the first such step only); -1 no solution (M out of range or a pivot exactly zero)
// Notes:   the work copy W keeps, in the diagonal place of each eliminated step, the column exchanged
//          with it (as the offset q - K, a real); the back substitution undoes the exchanges from the
//          last step to the first.
void ResolverSistemaDenso(std::span<double> r, std::span<const double> A, int M, int& IER) {
    IER = -1;
    if (M < 1 || M > kOrdenMaximoDenso) return;
    const auto m = static_cast<std::size_t>(M);
    VERIFICA(r.size() >= m && A.size() >= m * m, "r holds M values and A holds M x M values");

    std::array<double, kOrdenMaximoDenso * kOrdenMaximoDenso> W{};
    auto w = [&](std::size_t i, std::size_t j) -> double& { return W[(i - 1) + (j - 1) * m]; };  // 1-based
    auto x = [&](std::size_t i) -> double& { return r[i - 1]; };

    // Largest |A| and its first position in storage order
    double piv = 0.0;
    std::size_t I = 1;
    for (std::size_t k = 0; k < m * m; ++k) {
        W[k] = A[k];
        if (std::abs(W[k]) > piv) {
            piv = std::abs(W[k]);
            I = k + 1;
        }
    }
    const double tol = kFactorToleranciaDensa * piv;
    IER = 0;

    for (std::size_t K = 1; K <= m; ++K) {
        if (piv <= 0.0) {
            IER = -1;
            return;
        }
        if (IER == 0 && piv <= tol) IER = static_cast<int>(K);
        const std::size_t q = (I - 1) / m + 1;  // pivot column
        const std::size_t p = I - (q - 1) * m;  // pivot row
        const double pivi = 1.0 / W[I - 1];

        // Right-hand side: the pivot row's value, scaled, goes to row K
        const double t = x(p) * pivi;
        x(p) = x(K);
        x(K) = t;
        if (K == m) break;

        for (std::size_t i = K; i <= m; ++i) std::swap(w(i, K), w(i, q));  // column exchange
        for (std::size_t j = K; j <= m; ++j) {                             // row exchange, pivot row scaled
            const double v = w(p, j) * pivi;
            w(p, j) = w(K, j);
            w(K, j) = v;
        }
        w(K, K) = static_cast<double>(q - K);

        // Elimination below the pivot row; the next pivot is the largest updated value, row by row
        piv = 0.0;
        for (std::size_t i = K + 1; i <= m; ++i) {
            const double multiplicador = -w(i, K);
            for (std::size_t j = K + 1; j <= m; ++j) {
                w(i, j) += multiplicador * w(K, j);
                if (std::abs(w(i, j)) > piv) {
                    piv = std::abs(w(i, j));
                    I = i + (j - 1) * m;
                }
            }
            x(i) += multiplicador * x(K);
        }
    }

    // Back substitution, undoing the column exchanges
    for (std::size_t i = m - 1; i >= 1; --i) {
        const auto L = static_cast<std::size_t>(w(i, i) + 0.5);
        double t = x(i);
        for (std::size_t j = i + 1; j <= m; ++j) t -= w(i, j) * x(j);
        x(i) = x(i + L);
        x(i + L) = t;
    }
}

}  // namespace analysis

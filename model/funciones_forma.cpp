// model/funciones_forma.cpp: the shape functions of the plane elements and their Jacobian (see the header).
// Calls nothing of the store.
#include "model/funciones_forma.h"

#include <algorithm>
#include <cstddef>

namespace model {

// FFEPTD = Funciones de Forma de un EPTD: shape functions and their natural derivatives.
//   xi, eta [in]  the point, natural coordinates
//   n       [in]  nodes of the element, 4..8 (mid-side nodes 5..n present)
//   N       [out] N(1..8), zero for the nodes after n
//   dN      [out] dN/dxi of node i at 2(i - 1), dN/deta at 2(i - 1) + 1
// Returns: n.
int FFEPTD(double xi, double eta, int n, std::span<double, 8> N, std::span<double, 16> dN) {
    std::ranges::fill(N, 0.0);
    std::ranges::fill(dN, 0.0);
    for (std::size_t i = 0; i < 4; ++i) {
        const double a = kXiNudo[i], b = kEtaNudo[i];
        N[i] = (1.0 + xi * a) * (1.0 + eta * b) / 4.0;
        dN[2 * i] = a * (1.0 + eta * b) / 4.0;
        dN[2 * i + 1] = b * (1.0 + xi * a) / 4.0;
    }
    // Mid-side node k (5..8): value, d/dxi, d/deta, and the corners of its edge
    const std::array<std::array<double, 3>, 4> medios = {{
        {(1.0 - xi * xi) * (1.0 - eta) / 2.0, -xi * (1.0 - eta), -(1.0 - xi * xi) / 2.0},
        {(1.0 + xi) * (1.0 - eta * eta) / 2.0, (1.0 - eta * eta) / 2.0, -(1.0 + xi) * eta},
        {(1.0 - xi * xi) * (1.0 + eta) / 2.0, -xi * (1.0 + eta), (1.0 - xi * xi) / 2.0},
        {(1.0 - xi) * (1.0 - eta * eta) / 2.0, -(1.0 - eta * eta) / 2.0, -(1.0 - xi) * eta},
    }};
    for (int k = 5; k <= n; ++k) {
        const auto m = static_cast<std::size_t>(k - 1);
        const auto& [valor, dxi, deta] = medios[m - 4];
        N[m] = valor;
        dN[2 * m] = dxi;
        dN[2 * m + 1] = deta;
        for (const std::size_t esquina : {m - 4, (m - 3) % 4}) {
            N[esquina] -= valor / 2.0;
            dN[2 * esquina] -= dxi / 2.0;
            dN[2 * esquina + 1] -= deta / 2.0;
        }
    }
    return n;
}

// jacobiano_plano: the Jacobian of the map from natural to plane coordinates.
//   x, y [in] the coordinates of nodes 1..n
//   n    [in] nodes, 4..8
//   dN   [in] the natural derivatives at the point, as FFEPTD gives them
Jacobiano jacobiano_plano(std::span<const double> x, std::span<const double> y, int n,
                          std::span<const double, 16> dN) {
    Jacobiano J;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        J.J11 += dN[2 * i] * x[i];
        J.J12 += dN[2 * i] * y[i];
        J.J21 += dN[2 * i + 1] * x[i];
        J.J22 += dN[2 * i + 1] * y[i];
    }
    return J;
}

}  // namespace model

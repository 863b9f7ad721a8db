// model/funciones_forma.h: the shape functions of the plane elements, their Jacobian and the 2 x 2 Gauss
// rule: one definition for the shape checks made as the model loads and for the engine's element
// matrices. Node order: corners 1-4 counter-clockwise at (-1,-1), (1,-1), (1,1), (-1,1); mid-side nodes
// 5-8 on the sides 1-2, 2-3, 3-4, 4-1; Gauss points 1-4 at (-a,-a), (a,-a), (a,a), (-a,a), a = 1/sqrt(3),
// weights 1.
#pragma once

#include <array>
#include <span>

namespace model {

inline constexpr double kPuntoGauss = 0.577350269189626;  // natural coordinate of the 2 x 2 rule
// Natural coordinates of the nodes 1..8 and of the Gauss points 1..4.
inline constexpr std::array<double, 8> kXiNudo = {-1.0, 1.0, 1.0, -1.0, 0.0, 1.0, 0.0, -1.0};
inline constexpr std::array<double, 8> kEtaNudo = {-1.0, -1.0, 1.0, 1.0, -1.0, 0.0, 1.0, 0.0};
inline constexpr std::array<double, 4> kXiGauss = {-kPuntoGauss, kPuntoGauss, kPuntoGauss, -kPuntoGauss};
inline constexpr std::array<double, 4> kEtaGauss = {-kPuntoGauss, -kPuntoGauss, kPuntoGauss, kPuntoGauss};

// FFEPTD = Funciones de Forma de un EPTD: N (8) and dN (2 x 8) at (xi, eta) for n nodes; returns n.
int FFEPTD(double xi, double eta, int n, std::span<double, 8> N, std::span<double, 16> dN);

// The Jacobian of an element's map at a point: J1. = d(x, y)/dxi, J2. = d(x, y)/deta.
struct Jacobiano {
    double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0;
    [[nodiscard]] double det() const { return J11 * J22 - J12 * J21; }
};
// jacobiano_plano: J from the natural derivatives dN (FFEPTD's layout) of n nodes at (x, y).
[[nodiscard]] Jacobiano jacobiano_plano(std::span<const double> x, std::span<const double> y, int n,
                                        std::span<const double, 16> dN);

}  // namespace model

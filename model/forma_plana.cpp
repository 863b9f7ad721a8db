// model/forma_plana.cpp: the shape of a plane element as its node coordinates give it, judged when the
// model loads: the corner polygon's area and crossing, the mid-side nodes' places on their sides and the
// sign of the Jacobian of the element's map at its Gauss points and at its nodes. Called by the element
// groups reader (elementos.cpp) for every plane element it writes; calls nothing of the store.
// The shape functions, node order and Gauss points are those of the engine's element matrices
// (funciones_forma.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "model/elementos.h"
#include "model/funciones_forma.h"

namespace model {

namespace {

constexpr int kEsquinas = 4;
// Relative size of a Jacobian (to the mean one, area / 4) or of an area (to the square of the longest
// side) taken as zero: rounding of the coordinates, not geometry.
constexpr double kCero = 1e-9;
// A mid-side node stands in the middle half of its side: its projection on the chord between 1/4 and
// 3/4 of it (at a quarter point the Jacobian vanishes at the corner) and its distance to the chord at
// most a quarter of the chord (a circular arc of 90 degrees has 0.21).
constexpr double kDesdeEsquina = 0.25;
constexpr double kFlechaMaxima = 0.25;

struct Punto {
    double x, y;
};

double cruz(Punto a, Punto b, Punto c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Whether the segments p1-p2 and q1-q2 cross each other at a point inside both.
bool se_cortan(Punto p1, Punto p2, Punto q1, Punto q2) {
    const double d1 = cruz(q1, q2, p1), d2 = cruz(q1, q2, p2), d3 = cruz(p1, p2, q1), d4 = cruz(p1, p2, q2);
    return ((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) &&
           ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0));
}

// The Jacobian determinant of the element's map at (xi, eta).
double jacobiano(std::span<const double> x, std::span<const double> y, int n, double xi, double eta) {
    std::array<double, 8> N{};
    std::array<double, 16> dN{};
    return jacobiano_plano(x, y, FFEPTD(xi, eta, n, N, dN), dN).det();
}

}  // namespace

// revisa_forma_plana: whether a plane element's nodes make an element the analysis can trust.
//   x, y [in] the coordinates of nodes 1 to n, in the engine's order
//   n    [in] nodes, 4 to 8
// Returns: the verdict (FormaPlana) with the node or Gauss point (1-based) it concerns and the figure that
//          shows it: the corner polygon's area (area_no_positiva), the Jacobian determinant
//          (jacobiano_negativo, jacobiano_nulo), the mid-side node's place along its side as a fraction
//          of the chord and its distance to the chord over the chord (nodo_intermedio_fuera).
// Notes:   checked in this order: the area of the corners 1-2-3-4 (not above zero: clockwise, or on one
//          line); opposite sides of the corners crossing each other; each mid-side node in the middle
//          half of its side; the Jacobian at the four Gauss points (negative or zero: the stiffness of
//          another body), then at the nodes, where a negative one is refused and a zero one (two
//          corners on one node, three corners on one line) only warned about: the stiffness is sound and
//          the stresses at that node are not.
RevisionPlana revisa_forma_plana(std::span<const double> x, std::span<const double> y, int n) {
    std::array<Punto, kEsquinas> c{};
    double lado_mayor = 0.0, area = 0.0;
    for (int i = 0; i < kEsquinas; ++i) {
        const auto k = static_cast<std::size_t>(i), s = static_cast<std::size_t>((i + 1) % kEsquinas);
        c[k] = {x[k], y[k]};
        lado_mayor = std::max(lado_mayor, std::hypot(x[s] - x[k], y[s] - y[k]));
        area += (x[k] * y[s] - x[s] * y[k]) / 2.0;
    }
    if (area <= kCero * lado_mayor * lado_mayor) return {FormaPlana::area_no_positiva, 0, area, 0.0};
    if (se_cortan(c[0], c[1], c[2], c[3])) return {FormaPlana::cruzado, 0, area, 0.0};
    if (se_cortan(c[1], c[2], c[3], c[0])) return {FormaPlana::cruzado, 0, area, 0.0};
    for (int i = kEsquinas; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i), lado = static_cast<std::size_t>(i - kEsquinas);
        const Punto a = c[lado], b = c[(lado + 1) % kEsquinas];
        const double cuerda2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        const double s = ((x[k] - a.x) * (b.x - a.x) + (y[k] - a.y) * (b.y - a.y)) / cuerda2;
        const double flecha = std::abs(cruz(a, b, {x[k], y[k]})) / cuerda2;
        if (s < kDesdeEsquina || s > 1.0 - kDesdeEsquina || flecha > kFlechaMaxima)
            return {FormaPlana::nodo_intermedio_fuera, i + 1, s, flecha};
    }
    const double referencia = area / 4.0;  // the Jacobian of a parallelogram of this area
    for (int p = 0; p < kEsquinas; ++p) {
        const auto k = static_cast<std::size_t>(p);
        const double det = jacobiano(x, y, n, kXiGauss[k], kEtaGauss[k]);
        if (det <= kCero * referencia) return {FormaPlana::jacobiano_negativo_gauss, p + 1, det, 0.0};
    }
    RevisionPlana revision{FormaPlana::buena, 0, 0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double det = jacobiano(x, y, n, kXiNudo[k], kEtaNudo[k]);
        if (det < -kCero * referencia) return {FormaPlana::jacobiano_negativo, i + 1, det, 0.0};
        if (det <= kCero * referencia && revision.forma == FormaPlana::buena)
            revision = {FormaPlana::jacobiano_nulo, i + 1, det, 0.0};
    }
    return revision;
}

// seno_minimo_esquinas: how far a plane element is from folding over.
//   x, y [in] the coordinates of the corners 1 to 4, in the engine's order
// Returns: the smallest of (e_next x e_previous) / (|e_next| |e_previous|) over the corners apart from the
//          one before (a triangle repeats a node): 1 for a square, near 0 for a corner almost flat or
//          almost closed, negative for a reentrant corner, a crossed element or one turning clockwise. A
//          bilinear element whose corners all give a positive value has a positive Jacobian everywhere.
//          Fewer than three corners apart give 1 (nothing to fold).
// Notes:   scale-free and continuous in the coordinates, so its differences with respect to a design that
//          moves the nodes are those of a smooth function near the element that limits it.
double seno_minimo_esquinas(std::span<const double> x, std::span<const double> y) {
    std::array<Punto, kEsquinas> c{};
    int n = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kEsquinas); ++k) {
        const Punto p{x[k], y[k]};
        const auto previa = static_cast<std::size_t>(n > 0 ? n - 1 : 0);
        if (n > 0 && p.x == c[previa].x && p.y == c[previa].y) continue;
        c[static_cast<std::size_t>(n++)] = p;
    }
    if (n > 1 && c[0].x == c[static_cast<std::size_t>(n - 1)].x &&
        c[0].y == c[static_cast<std::size_t>(n - 1)].y)
        --n;
    if (n < 3) return 1.0;
    double minimo = 1.0;
    for (int i = 0; i < n; ++i) {
        const Punto a = c[static_cast<std::size_t>(i)], siguiente = c[static_cast<std::size_t>((i + 1) % n)],
                    previa = c[static_cast<std::size_t>((i + n - 1) % n)];
        const double largo =
            std::hypot(siguiente.x - a.x, siguiente.y - a.y) * std::hypot(previa.x - a.x, previa.y - a.y);
        minimo = std::min(minimo, largo > 0.0 ? cruz(a, siguiente, previa) / largo : 0.0);
    }
    return minimo;
}

}  // namespace model

// tests/design/forma_prueba.h: what the tests of the parametric shape models share: a design problem with
// a model identifier and design variables under the program's prefix, reading point lists back, an
// independent evaluation of B-splines (de Boor's algorithm on an explicit knot vector), and the section
// points of model 1 worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "store/store.h"
#include "tests/design/diseno_prueba.h"

namespace prueba {

struct P2 {
    double x, y;
};

// The program's prefix, ID_MOD and VDIS.
inline void problema_forma(std::string_view id_mod, const std::vector<double>& vdis) {
    prefijo_programa();
    store::control_problema.ID_MOD = id_mod;
    crea_array<double>(catalogues::kVariablesDiseno, vdis, static_cast<int>(vdis.size()));
}

// The points of a two-column D array (or of its first n rows).
inline std::vector<P2> puntos(std::string_view nombre, int n = -1) {
    const auto v = store::vista<const double>(nombre);
    const int filas = static_cast<int>(v.size() / 2);
    std::vector<P2> p;
    for (int i = 0; i < (n < 0 ? filas : n); ++i)
        p.push_back({v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(filas + i)]});
    return p;
}

// A point of a rational B-spline of degree p with the knot vector U at t (de Boor on homogeneous points).
inline P2 de_boor(const std::vector<P2>& P, const std::vector<double>& w, const std::vector<double>& U, int p,
                  double t) {
    std::size_t k = static_cast<std::size_t>(p);
    while (k + 1 < U.size() - static_cast<std::size_t>(p) - 1 && t >= U[k + 1]) ++k;
    std::vector<std::array<double, 3>> d;
    for (std::size_t j = 0; j <= static_cast<std::size_t>(p); ++j) {
        const std::size_t i = j + k - static_cast<std::size_t>(p);
        d.push_back({P[i].x * w[i], P[i].y * w[i], w[i]});
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const std::size_t i = static_cast<std::size_t>(j) + k - static_cast<std::size_t>(p);
            const double a = (t - U[i]) / (U[i + static_cast<std::size_t>(p - r) + 1] - U[i]);
            for (int c = 0; c < 3; ++c)
                d[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] =
                    (1 - a) * d[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(c)] +
                    a * d[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
        }
    const auto& h = d[static_cast<std::size_t>(p)];
    return {h[0] / h[2], h[1] / h[2]};
}

// Model 1 with VDIS (0, 20, 20): its B-spline from PG 4 through PC 1 (110, 45) and PC 2 (90, 65) to PG 5
// is the clamped quadratic of knots 0 0 0 1 1.5 1.5 1.5 (spans of length 1 and 0.5), sampled at six
// points per span: sample r of span s lies at t = (s - 1) + (r - 1)/6 x its length.
inline P2 muestra_m1(int fila) {
    const std::vector<P2> P = {{155, 45}, {110, 45}, {90, 65}, {90, 90}};
    const std::vector<double> U = {0, 0, 0, 1, 1.5, 1.5, 1.5};
    const double t = fila <= 6 ? (fila - 1) / 6.0 : 1.0 + 0.5 * (fila - 7) / 6.0;
    return de_boor(P, {1, 1, 1, 1}, U, 2, t);
}

// The 23 section points of model 1 with VDIS (0, 20, 20), from the tables by hand: general points, the
// dependent points at their fractions (0.275 of (0,0)-(200,0) is (55, 0), and so on) and the samples.
inline std::vector<P2> seccion_m1() {
    const P2 pd7{102.5, 0}, ps5 = muestra_m1(5);
    const P2 pd8{ps5.x + (pd7.x - ps5.x) * 0.4, ps5.y + (pd7.y - ps5.y) * 0.4};
    return {{0, 0},        {27.5, 0},   {55, 0},     {74.25, 49.5}, {90, 90},   {45, 90},
            {0, 90},       {0, 49.5},   {78.75, 0},  pd7,           pd8,        ps5,
            muestra_m1(9), {126.25, 0}, {150, 0},    {153, 27},     {155, 45},  muestra_m1(3),
            {175, 0},      {200, 0},    {200, 22.5}, {200, 45},     {177.5, 45}};
}

}  // namespace prueba

// tests/checks/oraculo.h: an independent reference for the concrete section checks: the ultimate state
// of a section by strain compatibility, the stresses integrated numerically over the depth (or over the
// circle) and the neutral axis found by bisection. It knows nothing of the checks' coefficient formulas.
//
// Assumptions (the textbook ultimate limit state):
// - Plane sections. The strain plane turns about one of three pivots: steel strain 0.01 at the pivot
//   depth d (the farthest bar centre, h - r), concrete strain 0.0035 at the compressed face, or 0.002 at
//   3/7 of the depth from the compressed face when the whole section is compressed. The first two meet
//   where the face strain reaches 0.0035 with the steel at 0.01.
// - Concrete: parabola-rectangle, stress plateau fc = 0.85 fcd from the strain 0.002 on, the
//   parabola fc (1 - (1 - e/0.002)^2) below; no tension. Or, for the checks that use it, a uniform block
//   fc over 0.8 of the neutral-axis depth. Concrete over the gross section.
// - Steel: elastic-plastic, Es = 2.1e10 kp/m2, yield fyd in tension and compression.
// Units: m, kp, kp/m2. Depths t from the compressed face; compression positive.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace oraculo {

inline constexpr double kEs = 2.1e10;  // kp/m2
inline constexpr double kEc2 = 0.002, kEcu = 0.0035, kEsu = 0.01;

// Materials of every test: fck 250 kp/cm2, gc 1.5, fyk 5100 kp/cm2, gs 1.15, in kp/m2.
inline constexpr double kFck = 2.5e6, kGc = 1.5, kFyk = 5.1e7, kGs = 1.15;
inline constexpr double kFcd = kFck / kGc, kFyd = kFyk / kGs;

enum class Diagrama { parabola_rectangulo, bloque };

struct Barra {
    double t;     // depth of the bar centre, m
    double area;  // m2
};
struct Capa {
    double t0, t1, ancho;  // a band of the section from depth t0 to t1 of constant width
};
struct Seccion {
    std::vector<Capa> capas;  // rectangles and T sections; empty for a circle
    double diametro = 0.0;    // circle, > 0
    double canto = 0.0;       // total depth
    double d = 0.0;           // depth of the steel pivot
    double meseta = 0.0;      // concrete plateau stress fc
    double fyd = kFyd;
    Diagrama diagrama = Diagrama::parabola_rectangulo;
    std::vector<Barra> barras;
};
struct Resultante {
    double N = 0.0;  // kp
    double M = 0.0;  // kp m about the reference depth, compression above it positive
};

// Strain at depth t for a neutral axis at depth x (x > 0).
inline double deformacion(const Seccion& s, double x, double t) {
    const double x_pivotes = kEcu / (kEcu + kEsu) * s.d;  // steel 0.01 and face 0.0035 at once
    if (x <= x_pivotes) return kEsu * (x - t) / (s.d - x);
    if (x <= s.canto) return kEcu * (x - t) / x;
    return kEc2 * (x - t) / (x - 3.0 / 7.0 * s.canto);
}

inline double tension_hormigon(const Seccion& s, double x, double t) {
    if (s.diagrama == Diagrama::bloque) return t <= 0.8 * x ? s.meseta : 0.0;
    const double e = deformacion(s, x, t);
    if (e <= 0.0) return 0.0;
    if (e >= kEc2) return s.meseta;
    const double q = 1.0 - e / kEc2;
    return s.meseta * (1.0 - q * q);
}

inline double tension_acero(const Seccion& s, double x, double t) {
    return std::clamp(kEs * deformacion(s, x, t), -s.fyd, s.fyd);
}

// Composite 8-point Gauss-Legendre over [a, b].
inline double integra(const std::function<double(double)>& f, double a, double b, int paneles = 8) {
    static constexpr std::array<double, 4> xg = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                                 0.9602898564975363};
    static constexpr std::array<double, 4> wg = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                                 0.1012285362903763};
    double suma = 0.0;
    const double h = (b - a) / paneles;
    for (int p = 0; p < paneles; ++p) {
        const double c = a + (p + 0.5) * h, m = h / 2.0;
        for (std::size_t i = 0; i < xg.size(); ++i) suma += wg[i] * m * (f(c - m * xg[i]) + f(c + m * xg[i]));
    }
    return suma;
}

// N and M about the depth t_ref of concrete and bars for a neutral axis at depth x.
inline Resultante resultante(const Seccion& s, double x, double t_ref) {
    // Depths where the integrand changes its law: the faces, the bands, the end of the parabola (or of
    // the block) and the neutral axis.
    std::vector<double> cortes = {0.0, s.canto};
    for (const Capa& c : s.capas) cortes.insert(cortes.end(), {c.t0, c.t1});
    if (s.diagrama == Diagrama::bloque) {
        cortes.push_back(0.8 * x);
    } else {
        cortes.push_back(x);
        const double e0 = deformacion(s, x, 0.0), e1 = deformacion(s, x, 1.0);  // linear in t
        if (e0 != e1) cortes.push_back((kEc2 - e0) / (e1 - e0));
    }
    std::erase_if(cortes, [&](double t) { return !(t >= 0.0 && t <= s.canto); });
    std::sort(cortes.begin(), cortes.end());

    Resultante r;
    for (std::size_t i = 0; i + 1 < cortes.size(); ++i) {
        const double ta = cortes[i], tb = cortes[i + 1];
        if (tb <= ta) continue;
        if (s.diametro > 0.0) {
            // t = R (1 - sin phi): the width 2 R cos phi, dt = -R cos phi dphi, a smooth integrand.
            const double R = s.diametro / 2.0;
            const auto phi = [&](double t) { return std::asin(std::clamp((R - t) / R, -1.0, 1.0)); };
            const auto fuerza = [&](double p) {
                const double t = R * (1.0 - std::sin(p));
                return tension_hormigon(s, x, t) * 2.0 * R * R * std::cos(p) * std::cos(p);
            };
            r.N += integra(fuerza, phi(tb), phi(ta), 16);
            r.M += integra([&](double p) { return fuerza(p) * (t_ref - R * (1.0 - std::sin(p))); }, phi(tb),
                           phi(ta), 16);
        } else {
            const auto ancho = [&](double t) {
                for (const Capa& c : s.capas)
                    if (t >= c.t0 && t <= c.t1) return c.ancho;
                return 0.0;
            };
            const auto fuerza = [&](double t) { return tension_hormigon(s, x, t) * ancho(t); };
            r.N += integra(fuerza, ta, tb);
            r.M += integra([&](double t) { return fuerza(t) * (t_ref - t); }, ta, tb);
        }
    }
    for (const Barra& b : s.barras) {
        const double F = tension_acero(s, x, b.t) * b.area;
        r.N += F;
        r.M += F * (t_ref - b.t);
    }
    return r;
}

// The root of f on [a, b] (f(a) and f(b) of opposite signs) by bisection to the last bit.
inline double biseccion(const std::function<double(double)>& f, double a, double b) {
    const bool creciente = f(a) < 0.0;
    for (int i = 0; i < 200; ++i) {
        const double c = (a + b) / 2.0;
        if ((f(c) < 0.0) == creciente)
            a = c;
        else
            b = c;
    }
    return (a + b) / 2.0;
}

// Pure bending: the neutral axis where N = 0, and the moment there.
struct Flexion {
    double x = 0.0;
    double Mu = 0.0;
};
inline Flexion flexion_simple(const Seccion& s) {
    const double x = biseccion([&](double xx) { return resultante(s, xx, 0.0).N; }, 1e-9, s.canto);
    return {x, resultante(s, x, s.canto / 2.0).M};
}

// Axial force with bending at eccentricity e from the reference depth t_ref: the neutral axis where
// M = e N, and N there.
struct Axil {
    double x = 0.0;
    double N = 0.0;
};
inline Axil axil_ultimo(const Seccion& s, double e, double t_ref) {
    const auto f = [&](double x) {
        const Resultante r = resultante(s, x, t_ref);
        return r.M - e * r.N;
    };
    const double x = biseccion(f, 1e-9, 50.0 * s.canto);
    return {x, resultante(s, x, t_ref).N};
}

// A rectangle b x h with the plateau 0.85 fcd.
inline Seccion rectangulo(double b, double h, double r, std::vector<Barra> barras) {
    Seccion s;
    s.capas = {{0.0, h, b}};
    s.canto = h;
    s.d = h - r;
    s.meseta = 0.85 * kFcd;
    s.barras = std::move(barras);
    return s;
}

// The bars of a rectangular column: nrb on each face of width b, two in each of the nrh - 2 rows
// between, Aat shared equally, rows evenly spaced from r to h - r.
inline std::vector<Barra> barras_pilar(double h, double r, int nrb, int nrh, double Aat) {
    const double a = Aat / (2.0 * (nrb + nrh - 2));
    std::vector<Barra> v;
    for (int i = 0; i < nrh; ++i) {
        const int n = i == 0 || i == nrh - 1 ? nrb : 2;
        v.push_back({r + i * (h - 2.0 * r) / (nrh - 1), n * a});
    }
    return v;
}

// A circle of diameter D with nrs bars evenly spaced on the circle of radius D/2 - r, one at the top,
// and the plateau 0.85 fcd.
inline Seccion circulo(double D, double r, int nrs, double Aat) {
    Seccion s;
    s.diametro = D;
    s.canto = D;
    s.d = D - r;
    s.meseta = 0.85 * kFcd;
    for (int i = 0; i < nrs; ++i) {
        const double angulo = 2.0 * std::numbers::pi * i / nrs;
        s.barras.push_back({D / 2.0 - (D / 2.0 - r) * std::cos(angulo), Aat / nrs});
    }
    return s;
}

}  // namespace oraculo

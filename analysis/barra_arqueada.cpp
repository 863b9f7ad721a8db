// analysis/barra_arqueada.cpp: the rigid-jointed bar on moved nodes with its bowing: the derivatives of the
// stability functions and their shear-flexible form, the rotational stiffness of a bending plane as a
// function of the axial force, the axial force that agrees with the bar's end moments, and the coupling term
// of its tangent stiffness. Called by the force pass on moved nodes (esfuerzos.cpp) and by the bars'
// matrices (flexion_barra, mrBNRE2); calls nothing else. Store: none (the pass and the stage hand it the
// bar's values). Blocks: defines EstadoNudosMoviles and its reset.
#include "analysis/barra_arqueada.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "store/mensajes.h"

namespace analysis {

EstadoNudosMoviles estado_nudos_moviles;

void reinicia_estado_nudos_moviles() { estado_nudos_moviles = {}; }

namespace {

constexpr double kPolo = 1e-9;            // a within this share of pi below it: the pole of c1, c2
constexpr double kPrecisionAxil = 1e-14;  // relative change of N that ends its iterations
constexpr int kIteracionesAxil = 200;
constexpr double kPivoteGiro = 1e-12;  // a released end's own stiffness below this share of E I / L: none

Chorro operator+(Chorro a, Chorro b) { return {a.v + b.v, a.d + b.d, a.dd + b.dd}; }
Chorro operator-(Chorro a, Chorro b) { return {a.v - b.v, a.d - b.d, a.dd - b.dd}; }
Chorro operator*(Chorro a, Chorro b) {
    return {a.v * b.v, a.d * b.v + a.v * b.d, a.dd * b.v + 2.0 * a.d * b.d + a.v * b.dd};
}
Chorro operator/(Chorro a, Chorro b) {
    const double q = a.v / b.v, qd = (a.d - q * b.d) / b.v;
    return {q, qd, (a.dd - 2.0 * qd * b.d - q * b.dd) / b.v};
}
Chorro por(double s, Chorro a) { return {s * a.v, s * a.d, s * a.dd}; }

// The rotational stiffness of a plane, k11, k12, k22, with its derivatives in N.
struct RigidezGiro {
    Chorro k11, k12, k22;
};

// rigidez_giro: the 2 x 2 rotational stiffness of a bending plane at the axial force N (tension positive)
// with its derivatives in N: E I / Lb times c1, c2 of the beam-column with shear deformation (con_cortante
// of the slender bar's at t* = t / (1 - beta t)), t = -N Lb^2 / E I, as the bar's matrix (flexion_barra), on
// the length of the bar's axis stretched by N, Lb = L0 + N / k (k = E A / L0); a released end condensed
// out. Returns 0 done; 1 past the pole of the functions (t* at 4 pi^2, or the compression at G As), or a
// released end without stiffness (the bar buckles on its own).
int rigidez_giro(const PlanoArco& p, double L0, double k, double N, RigidezGiro& r) {
    r = {};
    if (!(p.EI > 0.0) || (p.libre1 && p.libre2)) return 0;
    const Chorro uno{1.0, 0.0, 0.0}, Lb{L0 + N / k, 1.0 / k, 0.0}, axil{N, 1.0, 0.0};
    const Chorro t = por(-1.0 / p.EI, axil * Lb * Lb);
    const Chorro beta = por(p.beta * L0 * L0, uno / (Lb * Lb)), divisor = uno - beta * t;
    if (!(divisor.v > 0.0)) return 1;
    const Chorro t_esbelta = t / divisor;
    DerivadasEstabilidad c;
    if (derivadas_estabilidad(t_esbelta.v, c) != 0) return 1;
    const auto en_N = [&t_esbelta](Chorro x) {
        return Chorro{x.v, x.d * t_esbelta.d, x.dd * t_esbelta.d * t_esbelta.d + x.d * t_esbelta.dd};
    };
    DerivadasEstabilidad con;
    if (con_cortante({en_N(c.c1), en_N(c.c2)}, beta, con) != 0) return 1;
    Chorro k11 = con.c1, k12 = con.c2;
    Chorro k22 = k11;
    if (p.libre1 || p.libre2) {
        if (!(k11.v > kPivoteGiro)) return 1;
        const Chorro condensado = k11 - k12 * k12 / k11;
        (p.libre1 ? k22 : k11) = condensado;
        (p.libre1 ? k11 : k22) = {};
        k12 = {};
    }
    const Chorro rigidez = por(p.EI, Chorro{1.0, 0.0, 0.0} / Lb);
    r = {k11 * rigidez, k12 * rigidez, k22 * rigidez};
    return 0;
}

// The bending's share of the equation of N at one axial force: W, its derivative in N, the moments and G.
struct Flexion {
    double W = 0.0, WN = 0.0;
    std::array<std::array<double, 2>, 2> M{}, G{};
};
int flexion(const BarraArco& b, double N, const std::array<std::array<double, 2>, 2>& giros, Flexion& f) {
    f = {};
    for (std::size_t p = 0; p < 2; ++p) {
        const double t1 = giros[p][0], t2 = giros[p][1];
        if (t1 == 0.0 && t2 == 0.0) continue;  // a plane that does not bend: no moments, no bowing
        RigidezGiro k;
        if (rigidez_giro(b.planos[p], b.L0, b.EA / b.L0, N, k) != 0) return 1;
        f.M[p] = {k.k11.v * t1 + k.k12.v * t2, k.k12.v * t1 + k.k22.v * t2};
        f.G[p] = {k.k11.d * t1 + k.k12.d * t2, k.k12.d * t1 + k.k22.d * t2};
        f.W += 0.5 * (f.G[p][0] * t1 + f.G[p][1] * t2);
        f.WN += 0.5 * (k.k11.dd * t1 * t1 + 2.0 * k.k12.dd * t1 * t2 + k.k22.dd * t2 * t2);
    }
    return 0;
}

}  // namespace

// derivadas_estabilidad: c1, c2 and their derivatives in t.
//   t [in]  L^2 |N| / E I, positive in compression, negative in tension; finite, below 4 pi^2
//   d [out] c1, c2 and d/dt, d2/dt2 of each (untouched unless the result is 0)
// Returns: 0 done; -1 t not finite; 1 compression at or past the pole t = 4 pi^2 (within kPolo).
// Notes:   with a = sqrt(|t|) / 2 and h = a cot a (compression) or a coth a (tension):
//              c1 - c2 = 2 h,   c1 + c2 = (t / 2) / (1 - h)
//          h' = cot a - a / sin^2 a, h'' = 2 (a cot a - 1) / sin^2 a (hyperbolic alike), da/dt = +-1 / (8a),
//          d2a/dt2 = -1 / (64 a^3). For |t| < kSerieEstabilidad the series kSerieC1, kSerieC2 and their
//          derivatives term by term. In tension the hyperbolic functions through q = exp(-2a), free of
//          overflow for any a.
int derivadas_estabilidad(double t, DerivadasEstabilidad& d) {
    if (!std::isfinite(t)) return -1;
    if (std::abs(t) < kSerieEstabilidad) {
        const auto serie = [t](const std::array<double, 6>& c) {
            Chorro r;
            for (auto k = c.size(); k-- > 0;) {
                const double n = static_cast<double>(k);
                r.v = c[k] + t * r.v;
                if (k >= 1) r.d = n * c[k] + t * r.d;
                if (k >= 2) r.dd = n * (n - 1.0) * c[k] + t * r.dd;
            }
            return r;
        };
        d = {serie(kSerieC1), serie(kSerieC2)};
        return 0;
    }
    const bool compresion = t > 0.0;
    const double a = 0.5 * std::sqrt(std::abs(t));
    double cotangente = 0.0, cosecante2 = 0.0;  // cot a and 1 / sin^2 a, or coth a and 1 / sinh^2 a
    if (compresion) {
        if (a >= std::numbers::pi * (1.0 - kPolo)) return 1;
        const double seno = std::sin(a);
        cotangente = std::cos(a) / seno;
        cosecante2 = 1.0 / (seno * seno);
    } else {
        const double q = std::exp(-2.0 * a);
        cotangente = (1.0 + q) / (1.0 - q);
        cosecante2 = 4.0 * q / ((1.0 - q) * (1.0 - q));
    }
    const double h = a * cotangente;
    const double ha = cotangente - a * cosecante2, haa = 2.0 * cosecante2 * (h - 1.0);
    const double at = (compresion ? 1.0 : -1.0) / (8.0 * a), att = -1.0 / (64.0 * a * a * a);
    const Chorro hh{h, ha * at, haa * at * at + ha * att};
    const double u = 1.0 / (1.0 - h), ut = hh.d * u * u, utt = hh.dd * u * u + 2.0 * hh.d * hh.d * u * u * u;
    const Chorro suma{0.5 * t * u, 0.5 * u + 0.5 * t * ut, ut + 0.5 * t * utt};  // c1 + c2
    d.c1 = por(0.5, suma) + hh;
    d.c2 = por(0.5, suma) - hh;
    return 0;
}

// con_cortante: c1 and c2 of the beam-column with shear deformation from the slender bar's (Engesser's
// beam-column, barras_rigidas.h).
//   esbelta [in]  c1*, c2* of the slender bar at t* = t / (1 - beta t), with their derivatives in a variable
//   beta    [in]  E I / (L^2 G As), >= 0 and finite, with its derivatives in the same variable
//   c       [out] c1 - c2 = c1* - c2*, c1 + c2 = c4* / (1 + 2 beta c4*), c4* = c1* + c2*, with their
//                 derivatives (untouched unless the result is 0)
// Returns: 0 done; -2 beta negative or not finite; 1 1 + 2 beta c4* within kPolo of 0 (a pole: the bar's
//          shear mode has no stiffness).
int con_cortante(const DerivadasEstabilidad& esbelta, Chorro beta, DerivadasEstabilidad& c) {
    if (!std::isfinite(beta.v) || beta.v < 0.0) return -2;
    const Chorro suma = esbelta.c1 + esbelta.c2, diferencia = esbelta.c1 - esbelta.c2;
    const Chorro divisor = Chorro{1.0, 0.0, 0.0} + por(2.0, beta * suma);
    if (!(std::abs(divisor.v) > kPolo)) return 1;
    const Chorro blanda = suma / divisor;  // c1 + c2
    c = {por(0.5, blanda + diferencia), por(0.5, blanda - diferencia)};
    return 0;
}

// estado_arco: the basic forces of a bar on moved nodes from its chord's stretch and end rotations.
//   b            [in]  the bar: EA > 0 (kN), L0 > 0 (m); each plane's EI >= 0 (kN m2) and beta >= 0; all
//                      finite
//   estiramiento [in]  D = L - L0, m, finite, > -L0
//   giros        [in]  the end rotations relative to the chord of each plane, rad, finite
//   estado       [out] N, the end moments, G and H (> 0) at that N; untouched unless the result is 0
// Returns: 0 done; kArcoBarraFuera (-1) b out of range; kArcoEstiramiento (-2) D out of range; kArcoGiro
//          (-3) a rotation not finite; kArcoSinAxil (1) no axial force where the functions hold bears the
//          deformation (F keeps its sign from N0 up to tension and down to the pole); kArcoSinConvergencia
//          (2) N not settled within kIteracionesAxil iterations; kArcoRigidezAxil (3) H at the root not
//          positive or not finite (the bending took all the bar's axial stiffness: the solve's premise
//          fails).
// Notes:   F(N) = N L0 / EA - W(N) - D = 0, with F' = H; W >= 0 and falls with N (H > 0, see the header), so
//          the root lies between N0 = EA D / L0 and N0 + (EA / L0) W(N0), where Newton starts. The
//          bracket is found from N0 by steps that double until F changes sign (F is -infinity past the
//          pole); Newton's steps are kept within it, bisection where a step leaves it or lands past the
//          pole, until N changes by kPrecisionAxil of the bar's force scale.
int estado_arco(const BarraArco& b, double estiramiento, const std::array<std::array<double, 2>, 2>& giros,
                EstadoArco& estado) {
    const auto finito_positivo = [](double x) { return std::isfinite(x) && x > 0.0; };
    const auto finito_no_negativo = [](double x) { return std::isfinite(x) && x >= 0.0; };
    if (!finito_positivo(b.EA) || !finito_positivo(b.L0)) return kArcoBarraFuera;
    for (const PlanoArco& p : b.planos)
        if (!finito_no_negativo(p.EI) || !finito_no_negativo(p.beta)) return kArcoBarraFuera;
    if (!std::isfinite(estiramiento) || !(estiramiento > -b.L0)) return kArcoEstiramiento;
    for (const auto& plano : giros)
        for (const double giro : plano)
            if (!std::isfinite(giro)) return kArcoGiro;

    const double k = b.EA / b.L0;
    const double N0 = k * estiramiento;
    double EI = 0.0;
    for (const PlanoArco& p : b.planos) EI = std::max(EI, p.EI);
    Flexion f;
    // F(N) = N / k - W - D; past the pole it counts as -infinity (the bending there outgrows any stretch)
    const auto ecuacion = [&](double N) {
        return flexion(b, N, giros, f) == 0 ? N / k - f.W - estiramiento
                                            : -std::numeric_limits<double>::infinity();
    };
    const double F0 = ecuacion(N0);
    const double escala =
        std::max({std::abs(N0), k * std::abs(std::isfinite(F0) ? f.W : 0.0), EI / (b.L0 * b.L0)});
    // the bracket: from N0 by steps that double until F changes sign
    double bajo = N0, alto = N0;
    double paso = std::max(std::isfinite(F0) ? k * std::abs(F0) : 0.0, kPrecisionAxil * escala);
    for (int i = 0; i < kIteracionesAxil && ecuacion(alto) < 0.0; ++i, paso *= 2.0) alto = N0 + paso;
    paso = std::max(std::isfinite(F0) ? k * std::abs(F0) : 0.0, kPrecisionAxil * escala);
    for (int i = 0; i < kIteracionesAxil && ecuacion(bajo) > 0.0; ++i, paso *= 2.0) bajo = N0 - paso;
    if (!(ecuacion(alto) >= 0.0) || !(ecuacion(bajo) <= 0.0)) return kArcoSinAxil;
    double N = std::isfinite(F0) ? std::clamp(N0 + k * f.W, bajo, alto) : alto;
    bool hecho = !(alto > bajo);
    for (int i = 0; i < kIteracionesAxil && !hecho; ++i) {
        const double F = ecuacion(N);
        if (F == 0.0) break;
        (F > 0.0 ? alto : bajo) = N;
        double siguiente = 0.5 * (bajo + alto);
        if (std::isfinite(F)) {
            const double nuevo = N - F / (1.0 / k - f.WN);
            if (nuevo > bajo && nuevo < alto) siguiente = nuevo;
        }
        hecho = std::abs(siguiente - N) <= kPrecisionAxil * escala || !(alto > bajo);
        N = siguiente;
    }
    if (!hecho && ecuacion(N) != 0.0) return kArcoSinConvergencia;
    if (flexion(b, N, giros, f) != 0) return kArcoSinAxil;
    const double H = 1.0 / k - f.WN;
    if (!finito_positivo(H)) return kArcoRigidezAxil;
    estado = {N, f.M, f.G, H};
    return 0;
}

// suma_acoplamiento_arco: the coupling of a bar's bending and axial force in its local tangent.
//   K  [in,out] the bar's local tangent (full 12 x 12 by columns)
//   a  [in]     its G and H (> 0, finite) from the force pass (estado_arco)
//   L  [in]     the chord's length, m, > 0;  EA [in] kN (the axial stiffness E A / L that 1 / H replaces)
// Notes:   the basic deformations' gradients in the local degrees of freedom: D = u7 - u1; plane x-y
//          t = rz - (v2 - v1) / L (rz at 6 and 12); plane x-z t = ry + (w2 - w1) / L (ry at 5 and 11).
void suma_acoplamiento_arco(Matriz12& K, const AcoplamientoArco& a, double L, double EA) {
    VERIFICA(std::isfinite(a.H) && a.H > 0.0 && L > 0.0, "a bar's coupling has a positive H and length");
    std::array<double, 12> w{};  // by local degree of freedom, 0-based
    w[0] = -1.0;
    w[6] = 1.0;
    constexpr std::array<std::array<std::size_t, 2>, 2> giro = {{{5, 11}, {4, 10}}};
    constexpr std::array<std::array<std::size_t, 2>, 2> traslacion = {{{1, 7}, {2, 8}}};
    for (std::size_t p = 0; p < 2; ++p) {
        const double signo = p == 0 ? -1.0 : 1.0;  // the chord's turn in the plane, per unit relative move
        for (std::size_t j = 0; j < 2; ++j) {
            const double G = a.G[p][j];
            w[giro[p][j]] += G;
            w[traslacion[p][0]] -= signo * G / L;
            w[traslacion[p][1]] += signo * G / L;
        }
    }
    const double axil = EA / L;
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < 12; ++j) K[j * 12 + i] += w[i] * w[j] / a.H;
    K[0] -= axil;
    K[6 * 12 + 6] -= axil;
    K[6 * 12] += axil;
    K[6] += axil;
}

}  // namespace analysis

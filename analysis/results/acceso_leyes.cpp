// analysis/results/acceso_leyes.cpp: reading the law arrays: values at any point of a bar (interpolated
// between stations), the maximum and minimum of one law, the nodal stress extremes, whole-model maxima,
// the nodal stress table, and freeing the arrays.
// Called by the results dialogs, the 3-D element display, the stress laws (TEnn) and the results
// conversion. Calls Inf_elems ("LONG") and the message routines. Blocks: LeyesEsfuerzos (reads the laws;
// writes LEYAUX, TENAUX; LiberarLeyes frees them).
// Every reader checks that the arrays exist and that the element, state, component and point lie in
// range; otherwise its outputs are left untouched.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "analysis/results/leyes_interno.h"
#include "store/store.h"

namespace analysis {

namespace {

using leyes::esfuerzo;
using leyes::tension;

constexpr float kMayorReal = std::numeric_limits<float>::max();  // 3.4028235e38

bool en_esfuerzos(int e, int c, int k) {
    const auto& l = leyes_esfuerzos;
    return l.hay_esfuerzos && e >= 1 && e <= l.ne_esfuerzos && c >= 1 && c <= l.nhc_esfuerzos && k >= 1 &&
           k <= kComponentesLey;
}
bool en_tensiones(int e, int c, int k) {
    const auto& l = leyes_esfuerzos;
    return l.hay_tensiones && e >= 1 && e <= l.ne_tensiones && c >= 1 && c <= l.nhc_tensiones && k >= 1 &&
           k <= kComponentesLey;
}

// Running maximum and minimum of a set of values (empty: -3.4028235e38 and +3.4028235e38).
struct Extremos {
    double maximo = -std::numeric_limits<double>::infinity();
    double minimo = std::numeric_limits<double>::infinity();
    void suma(double v) {
        maximo = std::max(maximo, v);
        minimo = std::min(minimo, v);
    }
    // the maximum when its magnitude is larger than the minimum's, else the minimum
    [[nodiscard]] double con_signo() const { return std::abs(maximo) > std::abs(minimo) ? maximo : minimo; }
    [[nodiscard]] double mayor() const { return std::isinf(maximo) ? -kMayorReal : maximo; }
    [[nodiscard]] double menor() const { return std::isinf(minimo) ? kMayorReal : minimo; }
};

// The point j of n along element e: its position x and the station walk. f(i) gives the values at
// station i; on return `estacion` is the station found (0 none) and `fraccion` the share of the way from
// station estacion - 1 to it (0: the station itself). estricta: the stress laws' test (x - eps >= x_i,
// |x_i - x| < eps). The length is the one the force laws were computed with, else the model's; false
// when that query failed (nothing written).
struct Punto {
    int estacion = 0;
    double fraccion = 0.0;
};
bool busca_punto(int e, int j, int n, bool estricta, double& x, Punto& punto) {
    const std::vector<double>& guardadas = leyes_esfuerzos.longitudes;
    double L = e >= 1 && e <= std::ssize(guardadas) ? guardadas[static_cast<std::size_t>(e - 1)] : 0.0;
    if (L <= 0.0 && leyes::longitud_elemento(e, L) != 0) return false;
    x = n > 1 ? (j - 1) * L / (n - 1) : 0.0;
    const double eps = 1.0e-6 * L, h = L / (NPLE - 1);
    for (int i = 1; i <= NPLE; ++i) {
        const double xi = (i - 1) * h;
        if (estricta ? x - eps >= xi : x - eps > xi) continue;
        const bool en_estacion = estricta ? std::abs(xi - x) < eps : std::abs(xi - x) <= eps;
        if (en_estacion || i == 1) {
            punto = {i, 0.0};
        } else {
            punto = {i, (x - (i - 2) * h) / h};
        }
        return true;
    }
    return true;
}

// v(i - 1) + (v(i) - v(i - 1)) t, the difference in 4-byte arithmetic.
double interpola(float anterior, float actual, double t) {
    return static_cast<double>(anterior) + static_cast<double>(actual - anterior) * t;
}

void modo_no_valido(std::string_view modo, std::string_view rutina) {
    std::string m(modo.substr(0, std::min<std::size_t>(modo.size(), 4)));
    m.resize(4, ' ');
    store::AVISOS("SEGUIR",
                  std::string(mensaje_leyes::kModo) + m + std::string(mensaje_leyes::kModoNoValido));
    store::AVISOS("SEGUIR", rutina);
}

}  // namespace

// ValorLeyEsfuerzo = VALOR de la LEY de ESFUERZO: the six force values at point j of n equally spaced
// points of element e in load state c.
//   valores [out] N, Vy, Vz, T, My, Mz (untouched when no station is found)
//   x [out] the point's distance from the first node, (j - 1) L / (n - 1) (0 when n <= 1)
// Notes:   a point within 1e-6 L of a station takes its values; otherwise linear interpolation between
//          the stations around it. A failed length query, missing laws or e, c out of range leave every
//          output untouched.
void ValorLeyEsfuerzo(int e, int c, int j, int n, std::span<double, 6> valores, double& x) {
    if (!en_esfuerzos(e, c, 1) || j < 1) return;
    Punto punto;
    if (!busca_punto(e, j, n, false, x, punto) || punto.estacion == 0) return;
    for (int k = 1; k <= kComponentesLey; ++k) {
        const float v = esfuerzo(e, c, k, punto.estacion);
        valores[static_cast<std::size_t>(k - 1)] =
            punto.fraccion == 0.0 ? v : interpola(esfuerzo(e, c, k, punto.estacion - 1), v, punto.fraccion);
    }
}

// ValorLeyTension = VALOR de la LEY de TENSIÓN: the stresses at point j of n of element e in state c.
//   modo [in] 1: value k (k = 1..6) the signed extreme of component k over the four section points;
//             2: value k the maximum and value k + 6 the minimum over the points; 4: all 24 values (six
//             components of point 1, then points 2, 3, 4); another mode writes only x
//   valores [out] as the mode says; the other values untouched   x [out] as ValorLeyEsfuerzo
// Notes:   as ValorLeyEsfuerzo, with the strict tests of the stress laws; no station is found on an
//          element of length 0 or beyond its end (values untouched).
void ValorLeyTension(int e, int c, int j, int n, int modo, std::span<double, 24> valores, double& x) {
    if (!en_tensiones(e, c, 1) || j < 1) return;
    Punto punto;
    if (!busca_punto(e, j, n, true, x, punto) || punto.estacion == 0) return;
    std::array<double, 24> v{};
    for (int p = 1; p <= kPuntosSeccion; ++p)
        for (int k = 1; k <= kComponentesLey; ++k) {
            const float actual = tension(e, c, k, punto.estacion, p);
            v[static_cast<std::size_t>((p - 1) * kComponentesLey + k - 1)] =
                punto.fraccion == 0.0
                    ? actual
                    : interpola(tension(e, c, k, punto.estacion - 1, p), actual, punto.fraccion);
        }
    if (modo == 4) {
        std::ranges::copy(v, valores.begin());
        return;
    }
    if (modo != 1 && modo != 2) return;
    for (std::size_t k = 0; k < kComponentesLey; ++k) {
        Extremos x4;
        for (std::size_t p = 0; p < kPuntosSeccion; ++p) x4.suma(v[p * kComponentesLey + k]);
        if (modo == 1) {
            valores[k] = x4.con_signo();
        } else {
            valores[k] = x4.maximo;
            valores[k + kComponentesLey] = x4.minimo;
        }
    }
}

// CopiaLeyEsfuerzosElemento: LEYAUX = the law of component k of element e in state c; par = (maximum,
// minimum) of it. Out-of-range arguments or missing laws leave par untouched.
void CopiaLeyEsfuerzosElemento(int e, int c, int k, std::span<double, 2> par) {
    if (!en_esfuerzos(e, c, k)) return;
    auto& aux = leyes_esfuerzos.LEYAUX;
    Extremos x;
    for (int i = 1; i <= NPLE; ++i) {
        aux[static_cast<std::size_t>(i - 1)] = esfuerzo(e, c, k, i);
        x.suma(aux[static_cast<std::size_t>(i - 1)]);
    }
    par[0] = x.mayor();
    par[1] = x.menor();
}

// CopiaLeyTensionesElemento: TENAUX(i, p) = the stress law of component k of element e in state c over the
// stations and section points; par = (maximum, minimum) of its 84 values. As CopiaLeyEsfuerzosElemento.
void CopiaLeyTensionesElemento(int e, int c, int k, std::span<double, 2> par) {
    if (!en_tensiones(e, c, k)) return;
    auto& aux = leyes_esfuerzos.TENAUX;
    Extremos x;
    for (int p = 1; p <= kPuntosSeccion; ++p)
        for (int i = 1; i <= NPLT; ++i) {
            float& a = aux[static_cast<std::size_t>((p - 1) * NPLT + i - 1)];
            a = tension(e, c, k, i, p);
            x.suma(a);
        }
    par[0] = x.mayor();
    par[1] = x.menor();
}

// ExtremosTensiones: par = the signed extremes of stress component k over the four section points at
// station 1 (first node) and at station 21 (second node). Untouched when out of range or absent.
void ExtremosTensiones(int e, int c, int k, std::span<double, 2> par) {
    if (!en_tensiones(e, c, k)) return;
    Extremos primero, ultimo;
    for (int p = 1; p <= kPuntosSeccion; ++p) {
        primero.suma(tension(e, c, k, 1, p));
        ultimo.suma(tension(e, c, k, NPLT, p));
    }
    par[0] = primero.con_signo();
    par[1] = ultimo.con_signo();
}

// ValsMaxsEsfs = VALores MÁXimos de ESFuerzoS: par = (maximum, minimum) of force component k over every
// element, state and station: of the values with "MAMI", of their magnitudes with "ABSO" (exact words).
// Notes:   no laws: the values of an empty set; another word writes "Modo: " + word + " no válido" and
//          "** ERROR ** En ValsMaxsEsfs" and leaves par; k outside 1..6 leaves par.
void ValsMaxsEsfs(int k, std::span<double, 2> par, std::string_view modo) {
    const bool absolutos = modo == "ABSO";
    if (!absolutos && modo != "MAMI") return modo_no_valido(modo, mensaje_leyes::kErrorMaximosEsfuerzos);
    if (k < 1 || k > kComponentesLey) return;
    const auto& l = leyes_esfuerzos;
    Extremos x;
    if (l.hay_esfuerzos)
        for (int i = 1; i <= NPLE; ++i)
            for (int c = 1; c <= l.nhc_esfuerzos; ++c)
                for (int e = 1; e <= l.ne_esfuerzos; ++e) {
                    const double v = esfuerzo(e, c, k, i);
                    x.suma(absolutos ? std::abs(v) : v);
                }
    par[0] = x.mayor();
    par[1] = x.menor();
}

// ValsMaxsTens = VALores MÁXimos de TENsiones: the same over stress component k, all section points.
// The mode message ends with "** ERROR **  En ValsMaxsTens".
void ValsMaxsTens(int k, std::span<double, 2> par, std::string_view modo) {
    const bool absolutos = modo == "ABSO";
    if (!absolutos && modo != "MAMI") return modo_no_valido(modo, mensaje_leyes::kErrorMaximosTensiones);
    if (k < 1 || k > kComponentesLey) return;
    const auto& l = leyes_esfuerzos;
    Extremos x;
    if (l.hay_tensiones)
        for (int p = 1; p <= kPuntosSeccion; ++p)
            for (int i = 1; i <= NPLT; ++i)
                for (int c = 1; c <= l.nhc_tensiones; ++c)
                    for (int e = 1; e <= l.ne_tensiones; ++e) {
                        const double v = tension(e, c, k, i, p);
                        x.suma(absolutos ? std::abs(v) : v);
                    }
    par[0] = x.mayor();
    par[1] = x.menor();
}

// TablaExtremosTensiones: tabla(e, 1, c) and tabla(e, 2, c) (shape m x 2 x s, element fastest) = the two
// values of ExtremosTensiones(e, c, k) for e = 1..m and c = 1..s.
//   tabla [out] at least 2 m s doubles   m [in] elements, s [in] load states
// Notes:   nothing is written when m or s is below 1, exceeds the stress laws' extents, or no laws exist.
void TablaExtremosTensiones(std::span<double> tabla, int m, int s, int k) {
    const auto& l = leyes_esfuerzos;
    if (m < 1 || s < 1 || !l.hay_tensiones || m > l.ne_tensiones || s > l.nhc_tensiones || k < 1 ||
        k > kComponentesLey)
        return;
    VERIFICA(std::ssize(tabla) >= 2LL * m * s, "the table holds m x 2 x s values");
    for (int c = 1; c <= s; ++c)
        for (int e = 1; e <= m; ++e) {
            std::array<double, 2> par{};
            ExtremosTensiones(e, c, k, par);
            const auto base = static_cast<std::size_t>((c - 1) * 2 * m + e - 1);
            tabla[base] = par[0];
            tabla[base + static_cast<std::size_t>(m)] = par[1];
        }
}

// LiberarLeyes = LIBERAR las LEYES: frees LEYESF, LEYAUX, LEYTEN and TENAUX; the sizes of the last
// allocations and HAYLTEN are left as they are.
void LiberarLeyes() {
    auto& l = leyes_esfuerzos;
    for (auto* v : {&l.LEYESF, &l.LEYAUX, &l.LEYTEN, &l.TENAUX}) {
        v->clear();
        v->shrink_to_fit();
    }
    l.longitudes.clear();
    l.longitudes.shrink_to_fit();
    l.hay_esfuerzos = l.hay_tensiones = l.esfuerzos_vigentes = l.vigentes = false;
}

}  // namespace analysis

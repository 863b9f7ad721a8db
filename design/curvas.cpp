// design/curvas.cpp: the weighted curves of the parametric shape models. CALBS evaluates a plane
// rational B-spline of degree 2 or 3 at equal parameter steps on every knot span and returns its sample
// points (appended after those of earlier curves), its drawing points and its knot points. Called by the
// representation of the parametric geometry; calls the errors file and ERRIRR. All arithmetic on knots,
// weights, coordinates and basis values is single precision; the points are stored as doubles.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "design/design.h"
#include "input/input.h"
#include "store/store.h"

namespace design {

namespace {

struct Punto2 {
    float x = 0.0F, y = 0.0F;
};

// The intervals h0 .. hN of a curve of N control points (step 1 and 3 of the evaluation).
std::vector<float> intervalos(const std::vector<Punto2>& P, int grado, bool cuerdas, bool cerrada) {
    const int N = static_cast<int>(P.size());
    std::vector<float> h(static_cast<std::size_t>(N) + 1, 0.0F);
    for (int k = 0; k < N; ++k)
        h[k] = cerrada ? static_cast<float>(k % 2) : (k == 0 || k == N - 1 ? 0.0F : 1.0F);
    if (cuerdas) {
        for (int k = 1; k < N; ++k) {
            const float dx = P[k].x - P[k - 1].x, dy = P[k].y - P[k - 1].y;
            h[k] = std::sqrt(dx * dx + dy * dy);
        }
        h[0] = N > 1 ? h[1] : 0.0F;
    } else if (grado == 3 && N > 1) {
        h[1] = 0.0F;
    }
    h[N] = N > 0 ? h[N - 1] : 0.0F;
    if (grado == 2) {
        const std::vector<float> antes = h;
        for (int k = 1; k <= N - 2; ++k) h[k] = (antes[k] + antes[k + 1]) / 2.0F;
    }
    return h;
}

// One span: its first control point and its basis at a parameter u in [0, 1].
class Tramo {
  public:
    // Span i (1-based) of a curve of the given degree.
    Tramo(const std::vector<float>& h, int grado, int i) : grado_(grado), primero_(i - 1) {
        if (grado == 2) {
            longitud_ = h[i];
            if (longitud_ != 0.0F) {
                alfa_ = h[i] / (h[i - 1] + h[i]);
                beta_ = h[i] / (h[i] + h[i + 1]);
            }
        } else {
            longitud_ = h[i + 1];
            // Local knots t(-2) .. t(3) from the differences h(i-1) .. h(i+3); the span is [t0, t1].
            nudos_[0] = 0.0F;
            for (int k = 1; k < 6; ++k) nudos_[k] = nudos_[k - 1] + h[i - 2 + k];
        }
    }
    [[nodiscard]] bool vacio() const { return longitud_ == 0.0F; }
    [[nodiscard]] int primero() const { return primero_; }  // 0-based first control point
    [[nodiscard]] int puntos() const { return grado_ + 1; }

    // The basis values of the span's control points at u.
    [[nodiscard]] std::array<float, 4> base(float u) const {
        std::array<float, 4> B{};
        if (grado_ == 2) {
            B[0] = alfa_ * (1.0F - u) * (1.0F - u);
            B[2] = beta_ * u * u;
            B[1] = 1.0F - B[0] - B[2];
            return B;
        }
        // Cox-de Boor on the span [t0, t1] = [nudos_[2], nudos_[3]]; every denominator holds the span.
        const float t = nudos_[2] + u * (nudos_[3] - nudos_[2]);
        std::array<float, 4> izq{}, der{};
        B[0] = 1.0F;
        for (int j = 1; j <= 3; ++j) {
            izq[j] = t - nudos_[3 - j];
            der[j] = nudos_[2 + j] - t;
            float guardado = 0.0F;
            for (int r = 0; r < j; ++r) {
                const float temp = B[r] / (der[r + 1] + izq[j - r]);
                B[r] = guardado + der[r + 1] * temp;
                guardado = izq[j - r] * temp;
            }
            B[j] = guardado;
        }
        return B;
    }

  private:
    int grado_ = 2, primero_ = 0;
    float longitud_ = 0.0F, alfa_ = 0.0F, beta_ = 0.0F;
    std::array<float, 6> nudos_{};
};

Punto2 evalua(const Tramo& t, const std::vector<Punto2>& P, const std::vector<float>& w, float u) {
    const auto B = t.base(u);
    float nx = 0.0F, ny = 0.0F, d = 0.0F;
    for (int k = 0; k < t.puntos(); ++k) {
        const int m = t.primero() + k;
        const float bw = B[k] * w[m];
        nx += bw * P[m].x;
        ny += bw * P[m].y;
        d += bw;
    }
    return {nx / d, ny / d};
}

void guarda(const ListaPlana& l, int fila, const Punto2& p) {
    l.xy[fila - 1] = static_cast<double>(p.x);
    l.xy[static_cast<std::size_t>(l.ld) + fila - 1] = static_cast<double>(p.y);
}

bool cabe(const ListaPlana& l, int filas) {
    return filas <= l.ld && static_cast<std::size_t>(l.ld) + filas <= l.xy.size();
}

}  // namespace

int CALBS(const CurvaPesada& c, int& N, ListaPlana control, std::span<double> pesos, ListaPlana nudos,
          int& n_nudos, ListaPlana dibujo, int& n_dibujo, ListaPlana muestras, int& n_muestras) {
    using namespace mensaje_dis;
    const int necesarios = c.cerrada ? N + 3 : N;
    if (necesarios > kPuntosControlCurva) {
        input::registra_err({kErrorCurva});
        input::registra_err({kDimensionParm});
        input::registra_err({kActual, kPuntosControlCurva, kNecesaria, necesarios});
        store::ERRIRR("CALBS");
        return 1;
    }
    if (N < 1 || !cabe(control, necesarios) || pesos.size() < static_cast<std::size_t>(necesarios)) {
        input::registra_err({kErrorCurva});
        input::registra_err({kDimensionParm});
        input::registra_err(
            {kActual, std::min(control.ld, static_cast<int>(pesos.size())), kNecesaria, necesarios});
        store::ERRIRR("CALBS");
        return 1;
    }
    if (c.cerrada) {
        for (int k = 0; k < 3; ++k) {
            control.xy[N + k] = control.xy[k];
            control.xy[static_cast<std::size_t>(control.ld) + N + k] =
                control.xy[static_cast<std::size_t>(control.ld) + k];
        }
        N += 3;
        for (int k = 0; k < N; ++k) pesos[k] = k % 2 == 0 ? 1.0 : 0.4;
    }
    if (c.grado != 2 && c.grado != 3) return 0;
    if (c.X == 0 || c.W < 1) {
        input::registra_err({kErrorCurva});
        input::registra_err({kSubdivisiones, c.X, c.W});
        store::ERRIRR("CALBS");
        return 1;
    }
    std::vector<Punto2> P(static_cast<std::size_t>(N));
    std::vector<float> w(static_cast<std::size_t>(N));
    for (int k = 0; k < N; ++k) {
        P[k] = {static_cast<float>(control.xy[k]),
                static_cast<float>(control.xy[static_cast<std::size_t>(control.ld) + k])};
        w[k] = static_cast<float>(pesos[k]);
    }
    const std::vector<float> h = intervalos(P, c.grado, c.cuerdas, c.cerrada);
    std::vector<Tramo> tramos;
    for (int i = 1; i <= N - c.grado; ++i)
        if (Tramo t(h, c.grado, i); !t.vacio()) tramos.push_back(t);

    // Counts before anything is stored: a curve without spans has no last point and gives nothing.
    const int inicio = c.reinicia ? 0 : n_muestras;
    const int ntramos = static_cast<int>(tramos.size());
    if (ntramos == 0) {
        n_nudos = 0;
        n_dibujo = 0;
        n_muestras = inicio;
        return 0;
    }
    const int pide_dibujo = c.X >= 0 ? ntramos * (c.X + 1) : 0;
    const int pide_nudos = ntramos + (c.X >= 0 ? 1 : 0);
    const int pide_muestras = inicio + ntramos * c.W + 1;
    for (const auto& [lista, filas] :
         {std::pair{dibujo, pide_dibujo}, std::pair{nudos, pide_nudos}, std::pair{muestras, pide_muestras}})
        if (!cabe(lista, filas)) {
            input::registra_err({kErrorCurva});
            input::registra_err({kDimensionPuntosCurva});
            input::registra_err({kActual, lista.ld, kNecesaria, filas});
            store::ERRIRR("CALBS");
            return 1;
        }

    int fila_m = inicio, fila_d = 0, fila_n = 0;
    Punto2 ultimo{};
    for (std::size_t s = 0; s < tramos.size(); ++s) {
        const Tramo& t = tramos[s];
        for (int k = 0; k < c.W; ++k)
            guarda(muestras, ++fila_m, evalua(t, P, w, static_cast<float>(k) / static_cast<float>(c.W)));
        if (c.X >= 0) {
            for (int k = 0; k <= c.X; ++k) {
                const Punto2 p = evalua(t, P, w, static_cast<float>(k) / static_cast<float>(c.X));
                guarda(dibujo, ++fila_d, p);
                if (s == 0 && k == 0) guarda(nudos, ++fila_n, p);
                ultimo = p;
            }
        } else {
            ultimo = evalua(t, P, w, static_cast<float>(c.W - 1) / static_cast<float>(c.W));
        }
        guarda(nudos, ++fila_n, ultimo);
    }
    guarda(muestras, ++fila_m, ultimo);
    n_muestras = fila_m;
    n_dibujo = fila_d;
    n_nudos = fila_n;
    return 0;
}

}  // namespace design

// optimisation/mp/vf13/subproblema.cpp: the quadratic subproblem of the VF13 iteration by the dual
// active-set method of Goldfarb and Idnani. It starts from the unconstrained minimiser with no active
// restriction, adds the most violated restriction at each step and keeps the multipliers of the active
// inequalities non-negative by partial steps that drop a restriction. The active set is kept as
// J = L^-T Q (L the Cholesky factor of B + sigma I) and the triangular R of the active normals, both
// updated by Givens rotations. All storage is the caller's workspace.
#include <algorithm>
#include <cmath>
#include <limits>

#include "optimisation/mp/mp.h"

namespace mp {

namespace {

constexpr double kPequeno = 1.0e-30;
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// True when r changes the sum T of the magnitudes it is formed from, in floating point.
bool significativo(double T, double r) {
    const volatile double a = T + std::fabs(r);
    const volatile double b = T + 1.5 * std::fabs(r);
    return T < a && a < b;
}

// True when t counts against the sum S of the magnitudes of its terms.
bool cambio_significativo(double S, double t) {
    const volatile double a = S + 0.1 * std::fabs(t);
    const volatile double b = S + 0.2 * std::fabs(t);
    return S < a && a < b;
}

// Givens rotation taking (a, b) to (h, 0).
void givens(double a, double b, double& c, double& s, double& h) {
    h = std::hypot(a, b);
    if (h == 0.0) {
        c = 1.0;
        s = 0.0;
    } else {
        c = a / h;
        s = b / h;
    }
}

// Views of the workspace: multipliers first (the caller reads work(1..q)).
struct Espacio {
    double* u;   // n: multipliers of the active restrictions
    double* J;   // n x n by columns
    double* R;   // n(n+1)/2: upper triangle packed by columns
    double* z;   // n: primal direction
    double* r;   // n: change of the active multipliers
    double* d;   // n: J' n+
    double* np;  // n: normal of the restriction being added
    double* y;   // n: point saved for the progress check
    double* sg;  // n: orientation (+1 or -1) of each active normal
    double* s;   // m: scale factors 1/||a_j||
    int n;
    double& Rij(int i, int j) const { return R[i + j * (j + 1) / 2]; }
    double& Jij(int i, int j) const { return J[i + j * n]; }
};

// Cholesky factor of B + sigma I into J (lower triangle). Returns 0 or the failing pivot's row + 1,
// with p the pivot and w 1 + the squares of the partial solution of that row.
int cholesky(const Espacio& e, std::span<const double> B, int ldb, double sigma, double& p, double& w) {
    const int n = e.n;
    for (int j = 0; j < n; ++j) {
        w = 1.0;
        for (int k = 0; k < j; ++k) w += e.Jij(j, k) * e.Jij(j, k);
        p = B[static_cast<std::size_t>(j + j * ldb)] + sigma;
        for (int k = 0; k < j; ++k) p -= e.Jij(j, k) * e.Jij(j, k);
        if (p < kPequeno) return j + 1;
        const double ljj = std::sqrt(p);
        e.Jij(j, j) = ljj;
        for (int i = j + 1; i < n; ++i) {
            double t = B[static_cast<std::size_t>(i + j * ldb)];
            for (int k = 0; k < j; ++k) t -= e.Jij(i, k) * e.Jij(j, k);
            e.Jij(i, j) = t / ljj;
        }
    }
    return 0;
}

// J = L^-T in place from the lower factor L held in J.
void invierte_factor(const Espacio& e) {
    const int n = e.n;
    // Inverse X of the lower triangle, in place, from X L = I: the columns from the last, and in each
    // column the rows from the last, so every L entry is read before it is overwritten.
    for (int j = n - 1; j >= 0; --j) {
        for (int i = n - 1; i > j; --i) {
            double t = 0.0;
            for (int k = j + 1; k <= i; ++k) t += e.Jij(i, k) * e.Jij(k, j);
            e.Jij(i, j) = -t / e.Jij(j, j);
        }
        e.Jij(j, j) = 1.0 / e.Jij(j, j);
    }
    // Transpose: L^-T is upper triangular.
    for (int j = 0; j < n; ++j)
        for (int i = j + 1; i < n; ++i) {
            e.Jij(j, i) = e.Jij(i, j);
            e.Jij(i, j) = 0.0;
        }
}

// Drops active restriction k (0-based) and restores the triangular form of R with rotations, applied
// to the columns of J as well. Each later column moves one place left while its element below the
// diagonal is rotated away: R is packed, so a column has no room for that element once it has moved.
void quita(const Espacio& e, int k, int& q, std::span<std::int32_t> act) {
    const int n = e.n;
    for (int j = k; j < q - 1; ++j) {
        // Column j + 1 becomes column j: its rows j and j + 1 rotated into one, and the same rotation
        // on rows j and j + 1 of the columns after it (not moved yet) and on columns j and j + 1 of J.
        double c, s, h;
        givens(e.Rij(j, j + 1), e.Rij(j + 1, j + 1), c, s, h);
        for (int i = 0; i < j; ++i) e.Rij(i, j) = e.Rij(i, j + 1);
        e.Rij(j, j) = h;
        for (int col = j + 2; col < q; ++col) {
            const double a = e.Rij(j, col), bb = e.Rij(j + 1, col);
            e.Rij(j, col) = c * a + s * bb;
            e.Rij(j + 1, col) = -s * a + c * bb;
        }
        for (int i = 0; i < n; ++i) {
            const double a = e.Jij(i, j), bb = e.Jij(i, j + 1);
            e.Jij(i, j) = c * a + s * bb;
            e.Jij(i, j + 1) = -s * a + c * bb;
        }
        e.u[j] = e.u[j + 1];
        e.sg[j] = e.sg[j + 1];
        act[static_cast<std::size_t>(j)] = act[static_cast<std::size_t>(j + 1)];
    }
    --q;
}

// Adds the restriction whose d = J' n+ is in e.d: rotations zero d(q+1..n) into d(q), applied to J.
void agrega(const Espacio& e, int& q) {
    const int n = e.n;
    for (int j = n - 1; j > q; --j) {
        double c, s, h;
        givens(e.d[j - 1], e.d[j], c, s, h);
        if (e.d[j] == 0.0) continue;
        e.d[j - 1] = h;
        e.d[j] = 0.0;
        for (int i = 0; i < n; ++i) {
            const double a = e.Jij(i, j - 1), bb = e.Jij(i, j);
            e.Jij(i, j - 1) = c * a + s * bb;
            e.Jij(i, j) = -s * a + c * bb;
        }
    }
    for (int i = 0; i <= q; ++i) e.Rij(i, q) = e.d[i];
    ++q;
}

// One call of PCVF13: the arguments under their names, the views of the workspace and the counters of
// the dual iteration, and the steps of the method.
struct SubproblemaVF13 {
    const int n, m, MEQ;
    const std::span<const double> l, u, A;
    const int lda;
    const std::span<const double> b, g, B;
    const int ldb;
    const std::span<double> x;
    int& q;
    const std::span<std::int32_t> act;
    int& status;
    double& sigma;
    Espacio e{};
    int contador = 0;     // progress counter: the check of the dual method runs when it reaches 3
    int iteraciones = 0;  // restrictions chosen
    int elegida = 0;      // the restriction being added (numbering of act), 0 none
    double signo = 1.0;   // orientation of its normal

    double Bij(int i, int k) const { return B[static_cast<std::size_t>(i + k * ldb)]; }
    bool activa(int p1) const {
        for (int k = 0; k < q; ++k)
            if (act[static_cast<std::size_t>(k)] == p1) return true;
        return false;
    }

    // The workspace split into its views, multipliers first (the caller reads work(1..q)).
    void reparte(std::span<double> work) {
        const auto sn = static_cast<std::size_t>(n);
        e.n = n;
        e.u = work.data();
        e.J = e.u + sn;
        e.R = e.J + sn * sn;
        e.z = e.R + sn * (sn + 1) / 2;
        e.r = e.z + sn;
        e.d = e.r + sn;
        e.np = e.d + sn;
        e.y = e.np + sn;
        e.sg = e.y + sn;
        e.s = e.sg + sn;
    }

    // Scale factors; a zero normal is never chosen, and fails when no x satisfies it. Returns false when
    // the call ends at once (status -j).
    bool escala_restricciones() {
        for (int j = 0; j < m; ++j) {
            double s2 = 0.0;
            for (int i = 0; i < n; ++i) {
                const double a = A[static_cast<std::size_t>(i + j * lda)];
                s2 += a * a;
            }
            e.s[j] = s2 > 0.0 ? 1.0 / std::sqrt(s2) : 0.0;
            const double bj = b[static_cast<std::size_t>(j)];
            if (s2 == 0.0 && bj != 0.0) {
                status = -(j + 1);
                if (j < MEQ || bj > 0.0) return false;
            }
        }
        status = 0;
        return true;
    }

    // A shift that makes B positive definite, when B may not be; J = L^-T of B + sigma I.
    void factoriza_desplazada() {
        double sigma0 = -kInfinito;
        for (int i = 0; i < n; ++i) {
            sigma0 = std::max(sigma0, kPequeno - Bij(i, i));
            for (int k = i + 1; k < n; ++k) {
                const double den = std::fabs(Bij(i, i) - Bij(k, k)) + std::fabs(Bij(i, k));
                if (den > 0.0)
                    sigma0 = std::max(sigma0, -std::min(Bij(i, i), Bij(k, k)) + Bij(i, k) * Bij(i, k) / den);
            }
        }
        sigma = sigma0 > 0.0 ? 2.0 * sigma0 : 0.0;
        double p = 0.0, w = 1.0;
        while (cholesky(e, B, ldb, sigma, p, w) != 0) sigma = 2.0 * (sigma + kPequeno - p / w);
        invierte_factor(e);
    }

    // Unconstrained minimiser x = -J J' g, and the progress counter's start.
    void minimo_sin_restricciones() {
        for (int i = 0; i < n; ++i) {
            double t = 0.0;
            for (int k = 0; k < n; ++k) t += e.Jij(k, i) * g[static_cast<std::size_t>(k)];
            e.d[i] = t;
        }
        for (int i = 0; i < n; ++i) {
            double t = 0.0;
            for (int k = 0; k < n; ++k) t += e.Jij(i, k) * e.d[k];
            x[static_cast<std::size_t>(i)] = -t;
        }
        contador = -std::max(n, 10);
    }

    // The most violated significant restriction, weighted, into elegida and signo. Returns false when
    // none is left (status iterations + 1).
    bool elige_violada() {
        elegida = 0;
        signo = 1.0;
        double peor = kPequeno;
        for (int j = 0; j < m; ++j) {
            if (e.s[j] == 0.0 || activa(j + 1)) continue;
            const double bj = b[static_cast<std::size_t>(j)];
            double ax = 0.0, T = std::fabs(bj);
            for (int i = 0; i < n; ++i) {
                const double t = A[static_cast<std::size_t>(i + j * lda)] * x[static_cast<std::size_t>(i)];
                ax += t;
                T += std::fabs(t);
            }
            double res = bj - ax, sg = 1.0;
            if (j < MEQ && res < 0.0) {
                res = -res;
                sg = -1.0;
            }
            if (res > 0.0 && significativo(T, res) && res * e.s[j] > peor) {
                peor = res * e.s[j];
                elegida = j + 1;
                signo = sg;
            }
        }
        for (int i = 0; i < n; ++i) {
            const double xi = x[static_cast<std::size_t>(i)];
            const double li = l[static_cast<std::size_t>(i)], ui = u[static_cast<std::size_t>(i)];
            const double rl = li - xi, ru = xi - ui;
            if (!activa(m + i + 1) && rl > peor && significativo(std::fabs(li) + std::fabs(xi), rl)) {
                peor = rl;
                elegida = m + i + 1;
                signo = 1.0;
            }
            if (!activa(m + n + i + 1) && ru > peor && significativo(std::fabs(ui) + std::fabs(xi), ru)) {
                peor = ru;
                elegida = m + n + i + 1;
                signo = 1.0;
            }
        }
        if (elegida == 0) {
            status = iteraciones + 1;
            return false;
        }
        ++iteraciones;
        return true;
    }

    // Progress check of the dual method: x saved as y when the counter reaches 0; at 3, twice the rise
    // of the objective from y must count against its terms. Returns false when it does not (status 0).
    bool comprueba_progreso() {
        ++contador;
        if (contador == 0) std::copy(x.begin(), x.begin() + n, e.y);
        if (contador == 3) {
            double delta = 0.0, T = 0.0;
            for (int i = 0; i < n; ++i) {
                double t = 2.0 * g[static_cast<std::size_t>(i)];
                double ta = std::fabs(t);
                for (int k = 0; k < n; ++k) {
                    const double bk = Bij(i, k) * (x[static_cast<std::size_t>(k)] + e.y[k]);
                    t += bk;
                    ta += std::fabs(bk);
                }
                const double dx = x[static_cast<std::size_t>(i)] - e.y[i];
                delta += t * dx;
                T += ta * std::fabs(dx);
            }
            const volatile double a = T + delta, c = T + 1.5 * delta;
            if (!(T < a && a < c)) {
                status = 0;
                return false;
            }
            contador = 0;
            std::copy(x.begin(), x.begin() + n, e.y);
        }
        return true;
    }

    // Normal of restriction p (numbering of act) into e.np, oriented by sg; returns its value a'x - b
    // (oriented), which is negative when violated.
    double normal(int p, double sg) const {
        std::fill(e.np, e.np + n, 0.0);
        double valor;
        if (p <= m) {
            valor = -b[static_cast<std::size_t>(p - 1)];
            for (int i = 0; i < n; ++i) {
                e.np[i] = A[static_cast<std::size_t>(i + (p - 1) * lda)];
                valor += e.np[i] * x[static_cast<std::size_t>(i)];
            }
        } else if (p <= m + n) {
            const int i = p - m - 1;
            e.np[i] = 1.0;
            valor = x[static_cast<std::size_t>(i)] - l[static_cast<std::size_t>(i)];
        } else {
            const int i = p - m - n - 1;
            e.np[i] = -1.0;
            valor = u[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i)];
        }
        if (sg < 0.0)
            for (int i = 0; i < n; ++i) e.np[i] = -e.np[i];
        return sg * valor;
    }

    // Steps towards the chosen restriction, dropping the active ones that limit the dual step, until it
    // is added. Returns false when it cannot be satisfied (status -elegida).
    bool agrega_elegida() {
        double uplus = 0.0;
        for (;;) {
            const double valor = normal(elegida, signo);
            double S = 0.0, t2n = 0.0;
            for (int i = 0; i < n; ++i) {
                double t = 0.0;
                for (int k = 0; k < n; ++k) t += e.Jij(k, i) * e.np[k];
                e.d[i] = t;
                S += t * t;
                if (i >= q) t2n += t * t;
            }
            bool z_nula = !cambio_significativo(S, t2n);
            for (int i = 0; i < n; ++i) {
                double t = 0.0;
                if (!z_nula)
                    for (int k = q; k < n; ++k) t += e.Jij(i, k) * e.d[k];
                e.z[i] = t;
            }
            for (int i = q - 1; i >= 0; --i) {
                double t = e.d[i];
                for (int k = i + 1; k < q; ++k) t -= e.Rij(i, k) * e.r[k];
                e.r[i] = t / e.Rij(i, i);
            }
            int limita = -1;
            double t1 = kInfinito;
            for (int k = 0; k < q; ++k) {
                const int a = act[static_cast<std::size_t>(k)];
                if (a <= MEQ || e.r[k] <= 0.0) continue;
                const double t = e.u[k] / e.r[k];
                if (t < t1) {
                    t1 = t;
                    limita = k;
                }
            }
            double zn = 0.0;
            for (int i = 0; i < n; ++i) zn += e.z[i] * e.np[i];
            const double t2 = z_nula || zn <= 0.0 ? kInfinito : -valor / zn;
            if (t2 == kInfinito && limita < 0) {
                status = -elegida;
                return false;
            }
            const double t = std::min(t1, t2);
            if (t2 != kInfinito)
                for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] += t * e.z[i];
            for (int k = 0; k < q; ++k) e.u[k] -= t * e.r[k];
            uplus += t;
            if (t2 <= t1) {
                agrega(e, q);
                e.u[q - 1] = uplus;
                e.sg[q - 1] = signo;
                act[static_cast<std::size_t>(q - 1)] = elegida;
                return true;
            }
            quita(e, limita, q, act);
        }
    }

    // Active bounds exactly at their values; multipliers for the normals as given.
    void cierra() {
        for (int k = 0; k < q; ++k) {
            const int a = act[static_cast<std::size_t>(k)];
            if (a > m && a <= m + n)
                x[static_cast<std::size_t>(a - m - 1)] = l[static_cast<std::size_t>(a - m - 1)];
            if (a > m + n)
                x[static_cast<std::size_t>(a - m - n - 1)] = u[static_cast<std::size_t>(a - m - n - 1)];
            e.u[k] *= e.sg[k];
        }
    }
};

}  // namespace

std::int64_t longitud_trabajo_pcvf13(int n, int m) {
    return m + static_cast<std::int64_t>(n) * (3 * n + 15) / 2;
}

void PCVF13(int n, int m, int MEQ, std::span<const double> l, std::span<const double> u,
            std::span<const double> A, int lda, std::span<const double> b, std::span<const double> g,
            std::span<const double> B, int ldb, std::span<double> x, int& q, std::span<std::int32_t> act,
            int& status, double& sigma, std::span<double> work) {
    q = 0;
    sigma = 0.0;
    status = 0;
    SubproblemaVF13 s{n, m, MEQ, l, u, A, lda, b, g, B, ldb, x, q, act, status, sigma};
    s.reparte(work);
    if (!s.escala_restricciones()) return;
    s.factoriza_desplazada();
    s.minimo_sin_restricciones();
    // One restriction added at a time, until none is violated, progress stops or one cannot be met.
    bool sigue = true;
    while (sigue) sigue = s.elige_violada() && s.comprueba_progreso() && s.agrega_elegida();
    s.cierra();
}

}  // namespace mp

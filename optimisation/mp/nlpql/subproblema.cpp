// optimisation/mp/nlpql/subproblema.cpp: the quadratic subproblem of the NLPQL iteration, solved by
// least squares: the problem is turned into a least-distance problem (min ||z|| s.t. G z >= h), which the
// Lawson-Hanson method solves through non-negative least squares with Householder reflections and
// Givens rotations. Equality restrictions are eliminated first by Householder reflections, and the
// least-distance problem of the inequality and bound rows is solved in the reduced space, so that every
// restriction holds. Called by NLPQL2; calls nothing but the message unit it is given. All storage is
// the caller's work arrays.
#include <algorithm>
#include <cmath>
#include <string>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"

namespace mp {

namespace {

// A reduced problem whose constraint is violated by less than this (relative) is taken as satisfied.
constexpr double kHolguraFactible = 1.0e-10;
// A pivot of the equality system below this fraction of the largest row norm counts as zero.
constexpr double kPivoteNulo = 1.0e-13;
// The residual of the least squares of the least-distance method is 1 / sqrt(1 + ||z||^2) at a solution
// z and vanishes when the restrictions are incompatible; below this it is taken as vanished (||z|| would
// be above 1e14).
constexpr double kResiduoNulo = 1.0e-14;

// Givens rotation that takes (a, b) to (r, 0): c, s and r = |larger| sqrt(1 + (smaller/larger)^2).
void rotacion(double a, double b, double& c, double& s, double& r) {
    if (std::fabs(a) > std::fabs(b)) {
        const double x = b / a, y = std::sqrt(1.0 + x * x);
        c = std::copysign(1.0 / y, a);
        s = c * x;
        r = std::fabs(a) * y;
    } else if (b != 0.0) {
        const double x = a / b, y = std::sqrt(1.0 + x * x);
        s = std::copysign(1.0 / y, b);
        c = s * x;
        r = std::fabs(b) * y;
    } else {
        c = 0.0;
        s = 1.0;
        r = 0.0;
    }
}

}  // namespace

// HOUSQL = HOUSeholder para QL: the reflection H = I + v v' / (up s) that zeroes elements l1..m of u
// against its pivot, with v = (up at the pivot, u(l1..m)) and s the new pivot element.
//   modo  [in] 1: construct it from u (u(pivote) becomes s, up the saved element) and apply it; 2: apply
//              one constructed before with the same u and up
//   pivote, l1, m [in] 1-based; nothing is done unless 1 <= pivote < l1 <= m
//   u     [in,out] the vector, element i at u[(i-1) paso_u]
//   c     [in,out] ncv vectors, element i of vector k at c[(i-1) paso_c + (k-1) paso_vectores]
// Notes:   Lawson and Hanson, Solving Least Squares Problems, ch. 10; the norm is scaled by the largest
//          magnitude; a vector whose product with v vanishes is left as it is.
void HOUSQL(int modo, int pivote, int l1, int m, std::span<double> u, int paso_u, double& up,
            std::span<double> c, int paso_c, int paso_vectores, int ncv) {
    if (pivote < 1 || pivote >= l1 || l1 > m) return;
    auto ue = [&](int i) -> double& { return u[static_cast<std::size_t>((i - 1) * paso_u)]; };
    double s = std::fabs(ue(pivote));
    if (modo == 1) {
        for (int i = l1; i <= m; ++i) s = std::max(s, std::fabs(ue(i)));
        if (s <= 0.0) return;
        double suma = (ue(pivote) / s) * (ue(pivote) / s);
        for (int i = l1; i <= m; ++i) suma += (ue(i) / s) * (ue(i) / s);
        s *= std::sqrt(suma);
        if (ue(pivote) > 0.0) s = -s;
        up = ue(pivote) - s;
        ue(pivote) = s;
    } else if (s <= 0.0) {
        return;
    }
    if (ncv <= 0) return;
    const double b = up * ue(pivote);
    if (b >= 0.0) return;
    for (int k = 1; k <= ncv; ++k) {
        auto ce = [&](int i) -> double& {
            return c[static_cast<std::size_t>((i - 1) * paso_c + (k - 1) * paso_vectores)];
        };
        double p = ce(pivote) * up;
        for (int i = l1; i <= m; ++i) p += ce(i) * ue(i);
        if (p == 0.0) continue;
        p /= b;
        ce(pivote) += p * up;
        for (int i = l1; i <= m; ++i) ce(i) += p * ue(i);
    }
}

// NNLS = Non-Negative Least Squares: min ||A y - b|| subject to y >= 0, by the active-set method of
// Lawson and Hanson (ch. 23): columns enter the set P by the largest dual value, the triangle of P is
// kept by Householder reflections and restored by Givens rotations when a column leaves.
//   A [in,out] m x n by columns, leading dimension lda; overwritten by the transformed matrix
//   b [in,out] m; overwritten by Q'b
//   y [out] n, the solution; rnorm [out] ||A y - b||; w [out] n, the dual vector
//   zz [work] m; indice [work] n: the column numbers, P first
//   max_iteraciones [in] passes of the secondary loop allowed (the least-distance routine gives 3n)
//   unidad [in] receives the iteration-limit line (none when <= 0)
// Returns: 1 solved; 2 m or n <= 0; 3 iteration limit reached (y holds the last iterate).
int NNLS(std::span<double> A, int lda, int m, int n, std::span<double> b, std::span<double> y, double& rnorm,
         std::span<double> w, std::span<double> zz, std::span<std::int32_t> indice, int max_iteraciones,
         int unidad) {
    rnorm = 0.0;
    if (m <= 0 || n <= 0) return 2;
    auto a = [&](int i, int j) -> double& { return A[static_cast<std::size_t>((i - 1) + (j - 1) * lda)]; };
    auto ind = [&](int k) -> std::int32_t& { return indice[static_cast<std::size_t>(k - 1)]; };
    auto Y = [&](int j) -> double& { return y[static_cast<std::size_t>(j - 1)]; };
    auto W = [&](int j) -> double& { return w[static_cast<std::size_t>(j - 1)]; };
    auto Z = [&](int i) -> double& { return zz[static_cast<std::size_t>(i - 1)]; };
    auto Bv = [&](int i) -> double& { return b[static_cast<std::size_t>(i - 1)]; };
    auto columna = [&](int j) { return A.subspan(static_cast<std::size_t>((j - 1) * lda)); };

    for (int j = 1; j <= n; ++j) {
        Y(j) = 0.0;
        W(j) = 0.0;
        ind(j) = j;
    }
    int iz1 = 1, nsetp = 0, iteraciones = 0, resultado = 1;
    const int iz2 = n;
    double up = 0.0;

    // Back substitution of the triangle of P into zz (zz holds Q'b on entry).
    auto resuelve = [&] {
        for (int ip = nsetp; ip >= 1; --ip) {
            double s = Z(ip);
            for (int k = ip + 1; k <= nsetp; ++k) s -= a(ip, ind(k)) * Z(k);
            Z(ip) = s / a(ip, ind(ip));
        }
    };

    for (;;) {
        if (iz1 > iz2 || nsetp >= m) break;
        for (int iz = iz1; iz <= iz2; ++iz) {
            const int j = ind(iz);
            double s = 0.0;
            for (int l = nsetp + 1; l <= m; ++l) s += a(l, j) * Bv(l);
            W(j) = s;
        }
        // Choose the entering column: the largest dual value whose column is independent enough and
        // whose trial coefficient is positive.
        int izmax = 0, j = 0;
        for (;;) {
            double wmax = 0.0;
            izmax = 0;
            for (int iz = iz1; iz <= iz2; ++iz)
                if (W(ind(iz)) > wmax) {
                    wmax = W(ind(iz));
                    izmax = iz;
                }
            if (izmax == 0) break;
            j = ind(izmax);
            const int npp1 = nsetp + 1;
            const double guarda = a(npp1, j);
            HOUSQL(1, npp1, npp1 + 1, m, columna(j), 1, up, zz, 1, 1, 0);
            double unorm = 0.0;
            for (int l = 1; l <= nsetp; ++l) unorm += a(l, j) * a(l, j);
            unorm = std::sqrt(unorm);
            if ((unorm + std::fabs(a(npp1, j)) * 0.01) - unorm > 0.0) {
                for (int l = 1; l <= m; ++l) Z(l) = Bv(l);
                HOUSQL(2, npp1, npp1 + 1, m, columna(j), 1, up, zz, 1, 1, 1);
                if (Z(npp1) / a(npp1, j) > 0.0) break;
            }
            a(npp1, j) = guarda;
            W(j) = 0.0;
        }
        if (izmax == 0) break;  // the Kuhn-Tucker conditions hold

        for (int l = 1; l <= m; ++l) Bv(l) = Z(l);
        ind(izmax) = ind(iz1);
        ind(iz1) = j;
        ++iz1;
        nsetp = nsetp + 1;
        const int npp1 = nsetp + 1;
        for (int jz = iz1; jz <= iz2; ++jz)
            HOUSQL(2, nsetp, npp1, m, columna(j), 1, up, columna(ind(jz)), 1, lda, 1);
        for (int l = npp1; l <= m; ++l) a(l, j) = 0.0;
        W(j) = 0.0;
        resuelve();

        // Secondary loop: step back towards the feasible iterate while a coefficient is not positive.
        for (;;) {
            if (++iteraciones > max_iteraciones) {
                resultado = 3;
                if (unidad > 0)
                    static_cast<void>(fileio::escribe_registro(unidad, mensaje_nlpql::kLimiteNNLS));
                break;
            }
            double alfa = 2.0;
            int jj = 0;
            for (int ip = 1; ip <= nsetp; ++ip) {
                const int l = ind(ip);
                if (Z(ip) <= 0.0) {
                    const double t = -Y(l) / (Z(ip) - Y(l));
                    if (alfa > t) {
                        alfa = t;
                        jj = ip;
                    }
                }
            }
            if (jj == 0) break;  // every coefficient positive
            for (int ip = 1; ip <= nsetp; ++ip) {
                const int l = ind(ip);
                Y(l) += alfa * (Z(ip) - Y(l));
            }
            // Move to Z the column jj and then every other column whose coefficient is not positive.
            while (jj != 0) {
                const int i = ind(jj);
                Y(i) = 0.0;
                for (int k = jj + 1; k <= nsetp; ++k) {
                    const int ii = ind(k);
                    ind(k - 1) = ii;
                    double cc = 0.0, ss = 0.0, r = 0.0;
                    rotacion(a(k - 1, ii), a(k, ii), cc, ss, r);
                    a(k - 1, ii) = r;
                    a(k, ii) = 0.0;
                    for (int l = 1; l <= n; ++l) {
                        if (l == ii) continue;
                        const double t1 = a(k - 1, l), t2 = a(k, l);
                        a(k - 1, l) = cc * t1 + ss * t2;
                        a(k, l) = -ss * t1 + cc * t2;
                    }
                    const double t1 = Bv(k - 1), t2 = Bv(k);
                    Bv(k - 1) = cc * t1 + ss * t2;
                    Bv(k) = -ss * t1 + cc * t2;
                }
                --nsetp;
                --iz1;
                ind(iz1) = i;
                jj = 0;
                for (int ip = 1; ip <= nsetp; ++ip)
                    if (Y(ind(ip)) <= 0.0) {
                        jj = ip;
                        break;
                    }
            }
            for (int l = 1; l <= m; ++l) Z(l) = Bv(l);
            resuelve();
        }
        if (resultado != 1) break;
        for (int ip = 1; ip <= nsetp; ++ip) Y(ind(ip)) = Z(ip);
    }
    double suma = 0.0;
    for (int l = nsetp + 1; l <= m; ++l) suma += Bv(l) * Bv(l);
    rnorm = std::sqrt(suma);
    return resultado;
}

// DISTQL = DISTancia minima para QL: min ||z|| subject to G z >= h, through the non-negative least
// squares min ||E y - f||, y >= 0, with E = [G'; h'] and f = (0, ..., 0, 1) (Lawson and Hanson, ch. 23).
//   G [in] K x N rows of the restrictions, leading dimension MG; h [in] K
//   z [out] N, the solution (0 on any failure); znorm [out] its norm
//   trabajo [work] (N+1)(K+2) + 2K; trabajo_entero [work] K
//   U [out] K, the multipliers y / (1 - h'y) (non-negative), set only when solved
//   unidad [in] receives the iteration-limit line
// Returns: LCODE 1 solved; 2 N <= 0; 3 iteration limit (3K passes); 4 the restrictions are incompatible.
int DISTQL(std::span<const double> G, int MG, int K, int N, std::span<const double> h, std::span<double> z,
           double& znorm, std::span<double> trabajo, std::span<std::int32_t> trabajo_entero,
           std::span<double> U, int unidad) {
    if (N <= 0) return 2;
    std::fill_n(z.begin(), N, 0.0);
    znorm = 0.0;
    if (K <= 0) return 1;
    const auto n1 = static_cast<std::size_t>(N + 1), k = static_cast<std::size_t>(K);
    const std::span<double> E = trabajo.first(n1 * k), f = trabajo.subspan(n1 * k, n1),
                            y = trabajo.subspan(n1 * k + n1, k), w = trabajo.subspan(n1 * k + n1 + k, k),
                            zz = trabajo.subspan(n1 * k + n1 + 2 * k, n1);
    auto g = [&](int j, int i) { return G[static_cast<std::size_t>((j - 1) + (i - 1) * MG)]; };
    for (int j = 1; j <= K; ++j) {
        for (int i = 1; i <= N; ++i) E[(j - 1) * n1 + (i - 1)] = g(j, i);
        E[(j - 1) * n1 + N] = h[static_cast<std::size_t>(j - 1)];
    }
    std::fill(f.begin(), f.end(), 0.0);
    f[static_cast<std::size_t>(N)] = 1.0;
    double rnorm = 0.0;
    const int lcode = NNLS(E, N + 1, N + 1, K, f, y, rnorm, w, zz, trabajo_entero, 3 * K, unidad);
    if (lcode != 1) return lcode;
    if (rnorm <= kResiduoNulo) return 4;
    double c = 1.0;
    for (int j = 1; j <= K; ++j) c -= h[static_cast<std::size_t>(j - 1)] * y[static_cast<std::size_t>(j - 1)];
    if (c <= 0.0) return 4;
    double suma = 0.0;
    for (int i = 1; i <= N; ++i) {
        double s = 0.0;
        for (int j = 1; j <= K; ++j) s += g(j, i) * y[static_cast<std::size_t>(j - 1)];
        z[static_cast<std::size_t>(i - 1)] = s / c;
        suma += (s / c) * (s / c);
    }
    znorm = std::sqrt(suma);
    for (int j = 1; j <= K; ++j) U[static_cast<std::size_t>(j - 1)] = y[static_cast<std::size_t>(j - 1)] / c;
    return 1;
}

std::int64_t trabajo_subpql(int M, int ME, int N) {
    const std::int64_t K = M - ME + 2 * N, nr = std::max(N - ME, 0);
    return K * N + K + std::int64_t{ME} * N + 3 * ME + N + (nr + 1) * (K + 2) + 2 * K + nr;
}

std::int64_t trabajo_entero_subpql(int M, int ME, int N) { return std::max(M - ME + 2 * N, 1); }

// SUBPQL = SUBProblema de QL: minimise 1/2 ||R x + w||^2 subject to A(j,.) x + B(j) = 0 (j <= ME),
// A(j,.) x + B(j) >= 0 (j > ME) and XL <= x <= XU. With z = R x + w it is the least-distance problem
// min ||z|| s.t. E z = f (equalities) and G z >= h (K = M - ME + 2N rows: inequalities, lower bounds,
// upper bounds). The equalities are eliminated by Householder reflections from the right, E Q = [L 0],
// z = Q (y1, y2) with L y1 = f, and the least-distance problem in y2 takes every other row.
//   M, ME, MMAX, N, NMAX [in] restrictions, equalities, leading dimension of A, variables, of R
//   R [in] NMAX x N, its upper triangle the factor; w [in] N; A [in] MMAX x N; B [in] M
//   XL, XU [in] N bounds; x [out] N, formed from the current z in every case
//   U [out] M + 2N multipliers (restrictions, lower bounds, upper bounds), set when solved
//   trabajo [work] trabajo_subpql(M, ME, N); trabajo_entero [work] trabajo_entero_subpql(M, ME, N)
//   unidad [in] receives the iteration-limit line of the least squares
// Returns: IFAIL 0 solved; 1 N <= 0, more equalities than variables or dependent equalities;
//          2 iteration limit of the least squares; 3 incompatible restrictions.
int SUBPQL(int M, int ME, int MMAX, int N, int NMAX, std::span<const double> R, std::span<const double> w,
           std::span<const double> A, std::span<const double> B, std::span<const double> XL,
           std::span<const double> XU, std::span<double> x, std::span<double> U, std::span<double> trabajo,
           std::span<std::int32_t> trabajo_entero, int unidad) {
    if (N <= 0) return 1;
    VERIFICA(static_cast<std::int64_t>(trabajo.size()) >= trabajo_subpql(M, ME, N) &&
                 static_cast<std::int64_t>(trabajo_entero.size()) >= trabajo_entero_subpql(M, ME, N),
             "SUBPQL work arrays of the documented lengths");
    const int K = M - ME + 2 * N, nr = N - ME;
    const auto sz = [](std::int64_t v) { return static_cast<std::size_t>(v); };
    std::size_t p = 0;
    auto toma = [&](std::int64_t n) {
        const std::span<double> s = trabajo.subspan(p, sz(std::max<std::int64_t>(n, 0)));
        p += sz(std::max<std::int64_t>(n, 0));
        return s;
    };
    const std::span<double> Gm = toma(std::int64_t{K} * N), h = toma(K), Em = toma(std::int64_t{ME} * N),
                            f = toma(ME), up = toma(ME), rhs = toma(ME), z = toma(N);
    const std::span<double> resto = trabajo.subspan(p);
    auto r = [&](int i, int k) { return R[sz((i - 1) + (k - 1) * NMAX)]; };
    auto a = [&](int j, int i) { return A[sz((j - 1) + (i - 1) * MMAX)]; };
    auto g = [&](int j, int i) -> double& { return Gm[sz((j - 1) + (i - 1) * K)]; };
    auto e = [&](int j, int i) -> double& { return Em[sz((j - 1) + (i - 1) * ME)]; };
    auto X = [&](int i) -> double& { return x[sz(i - 1)]; };
    auto Z = [&](int i) -> double& { return z[sz(i - 1)]; };

    // R^-1 by columns (upper triangular), into the bound rows of G.
    std::fill(Gm.begin(), Gm.end(), 0.0);
    const int fi = M - ME, fs = M - ME + N;
    for (int k = 1; k <= N; ++k)
        for (int i = k; i >= 1; --i) {
            double s = i == k ? 1.0 : 0.0;
            for (int l = i + 1; l <= k; ++l) s -= r(i, l) * g(fi + l, k);
            g(fi + i, k) = s / r(i, i);
            g(fs + i, k) = -g(fi + i, k);
        }
    auto rinv = [&](int i, int k) { return g(fi + i, k); };
    // (R^-1 w) and the rows A(j,.) R^-1 with their right sides.
    for (int i = 1; i <= N; ++i) {
        double s = 0.0;
        for (int k = i; k <= N; ++k) s += rinv(i, k) * w[sz(k - 1)];
        Z(i) = s;  // R^-1 w, until z is cleared
    }
    auto fila = [&](int j, auto&& destino) {
        double s = 0.0;
        for (int k = 1; k <= N; ++k) {
            double v = 0.0;
            for (int l = 1; l <= k; ++l) v += a(j, l) * rinv(l, k);
            destino(k, v);
            s += v * w[sz(k - 1)];
        }
        return s - B[sz(j - 1)];
    };
    for (int j = 1; j <= ME; ++j) f[sz(j - 1)] = fila(j, [&](int k, double v) { e(j, k) = v; });
    for (int j = 1; j <= M - ME; ++j) h[sz(j - 1)] = fila(ME + j, [&](int k, double v) { g(j, k) = v; });
    for (int i = 1; i <= N; ++i) {
        h[sz(fi + i - 1)] = XL[sz(i - 1)] + Z(i);
        h[sz(fs + i - 1)] = -XU[sz(i - 1)] - Z(i);
    }
    std::fill(z.begin(), z.end(), 0.0);

    int lcode = 1;
    double znorm = 0.0;
    if (ME == 0) {
        lcode = DISTQL(Gm, K, K, N, h, z, znorm, resto, trabajo_entero, U, unidad);
    } else if (nr < 0) {
        lcode = 2;
    } else {
        double norma = 0.0;
        for (int j = 1; j <= ME; ++j) {
            double s = 0.0;
            for (int k = 1; k <= N; ++k) s += e(j, k) * e(j, k);
            norma = std::max(norma, std::sqrt(s));
        }
        // E Q = [L 0]: reflection i from row i of E, applied to the rows below it and to every row of G.
        for (int i = 1; i <= ME; ++i) {
            const std::span<double> filai = Em.subspan(sz(i - 1));
            HOUSQL(1, i, i + 1, N, filai, ME, up[sz(i - 1)], Em.subspan(sz(i)), ME, 1, ME - i);
            HOUSQL(2, i, i + 1, N, filai, ME, up[sz(i - 1)], Gm, K, 1, K);
        }
        for (int i = 1; i <= ME && lcode == 1; ++i) {
            if (!(std::fabs(e(i, i)) > kPivoteNulo * norma)) {
                lcode = 2;
                break;
            }
            double s = f[sz(i - 1)];
            for (int k = 1; k < i; ++k) s -= e(i, k) * Z(k);
            Z(i) = s / e(i, i);
        }
        if (lcode == 1) {
            // The reduced right sides h - G Q (y1, 0), then the least-distance problem in y2.
            for (int j = 1; j <= K; ++j) {
                double s = h[sz(j - 1)];
                for (int k = 1; k <= ME; ++k) s -= g(j, k) * Z(k);
                h[sz(j - 1)] = s;
            }
            const std::span<double> mu = U.subspan(sz(ME), sz(K));
            if (nr == 0) {
                for (int j = 1; j <= K && lcode == 1; ++j)
                    if (h[sz(j - 1)] > kHolguraFactible * (1.0 + std::fabs(h[sz(j - 1)]))) lcode = 4;
                if (lcode == 1) std::fill(mu.begin(), mu.end(), 0.0);
            } else {
                lcode = DISTQL(Gm.subspan(sz(std::int64_t{ME} * K)), K, K, nr, h, z.subspan(sz(ME)), znorm,
                               resto, trabajo_entero, mu, unidad);
            }
            if (lcode == 1) {
                // Multipliers of the equalities: L' lambda = y1 - (G Q)_1' mu.
                for (int k = 1; k <= ME; ++k) {
                    double s = Z(k);
                    for (int j = 1; j <= K; ++j) s -= g(j, k) * mu[sz(j - 1)];
                    rhs[sz(k - 1)] = s;
                }
                for (int k = ME; k >= 1; --k) {
                    double s = rhs[sz(k - 1)];
                    for (int l = k + 1; l <= ME; ++l) s -= e(l, k) * U[sz(l - 1)];
                    U[sz(k - 1)] = s / e(k, k);
                }
            }
            if (lcode != 1) std::fill(z.begin() + ME, z.end(), 0.0);
        } else {
            std::fill(z.begin(), z.end(), 0.0);
        }
        if (lcode == 1 || lcode == 3 || lcode == 4)
            for (int i = ME; i >= 1; --i)
                HOUSQL(2, i, i + 1, N, Em.subspan(sz(i - 1)), ME, up[sz(i - 1)], z, 1, 0, 1);
    }
    // x = R^-1 (z - w).
    for (int i = N; i >= 1; --i) {
        double s = Z(i) - w[sz(i - 1)];
        for (int k = i + 1; k <= N; ++k) s -= r(i, k) * X(k);
        X(i) = s / r(i, i);
    }
    return lcode - 1;
}

}  // namespace mp

// tests/optimisation/mp/vf13_dual_test.cpp: VF13 maximising the dual of small separable problems over
// multipliers >= 0, as the dual road hands it: the restrictions are the multipliers themselves (unit
// gradients), the function -phi and its gradient the restriction values at x(lambda). The primal
// variables x_j(lambda) minimise the Lagrangian in closed form and stop at their bounds, so the dual is
// concave with jumps in its curvature, and the restrictions of the inactive multipliers end at 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "optimisation/mp/mp.h"
#include "tests/support/soporte.h"

namespace {

// min sum_j c_j x_j subject to g_i(x) = 1 - sum_j a_ij / x_j >= 0 and l_j <= x_j <= u_j (a_ij >= 0): the
// Lagrangian c_j x_j + (sum_i lambda_i a_ij) / x_j is least at x_j = sqrt(sum_i lambda_i a_ij / c_j)
// within the bounds.
struct Separable {
    std::vector<double> c, l, u;
    std::vector<std::vector<double>> a;  // a[i][j]

    int n() const { return static_cast<int>(c.size()); }
    int m() const { return static_cast<int>(a.size()); }
    std::vector<double> x(const std::vector<double>& lambda) const {
        std::vector<double> r(c.size());
        for (int j = 0; j < n(); ++j) {
            double s = 0.0;
            for (int i = 0; i < m(); ++i)
                s += lambda[static_cast<std::size_t>(i)] *
                     a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const auto jj = static_cast<std::size_t>(j);
            r[jj] = std::clamp(std::sqrt(std::max(s, 0.0) / c[jj]), l[jj], u[jj]);
        }
        return r;
    }
    double f(const std::vector<double>& x) const {
        double s = 0.0;
        for (int j = 0; j < n(); ++j) s += c[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
        return s;
    }
    double g(int i, const std::vector<double>& x) const {
        double s = 1.0;
        for (int j = 0; j < n(); ++j)
            s -= a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] / x[static_cast<std::size_t>(j)];
        return s;
    }
};

struct Resultado {
    int estado = -1;
    std::vector<double> lambda, x;
};

// The dual run as the dual road drives it: lambda = 1 at the start, the restrictions c = lambda with
// unit gradients (the solver overwrites the row of its extra variable), -phi and -grad phi = g(x).
Resultado maximiza_dual(const Separable& p, double acc) {
    const int M = p.m(), M1 = M + 1;
    Resultado r;
    r.lambda.assign(static_cast<std::size_t>(M), 1.0);
    std::vector<double> grad(static_cast<std::size_t>(M1)), c(static_cast<std::size_t>(M)),
        A(static_cast<std::size_t>(M1 * M), 0.0), W(static_cast<std::size_t>(mp::longitud_w_vf13(M, M)));
    std::vector<std::int32_t> IW(static_cast<std::size_t>(M1));
    for (int j = 0; j < M; ++j) A[static_cast<std::size_t>(j + j * M1)] = 1.0;
    int inf = mp::kVF13Inicio;
    for (int llamadas = 0; llamadas < 1000; ++llamadas) {
        const std::vector<double> x = p.x(r.lambda);
        double phi = p.f(x);
        for (int i = 0; i < M; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            const double gi = p.g(i, x);
            phi -= r.lambda[ii] * gi;
            grad[ii] = gi;
        }
        std::copy(r.lambda.begin(), r.lambda.end(), c.begin());
        mp::VF13AD(M, M, 0, r.lambda, -phi, grad, c, A, M1, 500, acc, 0, inf, W, std::ssize(W), IW);
        if (inf != mp::kVF13Evalua) break;
    }
    r.estado = inf;
    r.x = p.x(r.lambda);
    return r;
}

// Problems from a fixed congruential sequence, many restrictions idle and many variables on their
// bounds: the dual solver adds and drops several multiplier restrictions in one subproblem. At the
// returned multipliers the duality gap proves the optimum whatever it is: x(lambda) meets every
// restriction, lambda_i g_i(x) = 0 and lambda >= 0 make phi(lambda) = f(x), and no feasible x is lighter
// than phi(lambda) for any lambda >= 0.
TEST(VF13ADDual, SinHuecoDeDualidadEnProblemasMayores) {
    std::uint64_t semilla = 2024;
    const auto aleatorio = [&semilla] {  // in [0, 1)
        semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(semilla >> 11) / 9007199254740992.0;
    };
    for (int problema = 0; problema < 40; ++problema) {
        SCOPED_TRACE(problema);
        prueba::reinicia_todo();
        const int n = 4 + problema % 7, m = 3 + problema % 6;
        Separable p;
        for (int j = 0; j < n; ++j) {
            p.c.push_back(10.0 + 1000.0 * aleatorio());
            p.l.push_back(0.1);
            p.u.push_back(2.0 + 8.0 * aleatorio());
        }
        for (int i = 0; i < m; ++i) {
            std::vector<double> fila;
            for (int j = 0; j < n; ++j) fila.push_back(aleatorio() < 0.5 ? 0.0 : 0.05 * aleatorio());
            p.a.push_back(fila);
        }
        const Resultado r = maximiza_dual(p, 1.0e-10);
        EXPECT_EQ(r.estado, mp::kVF13Convergido);
        const double f = p.f(r.x);
        for (int i = 0; i < m; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            const double gi = p.g(i, r.x);
            EXPECT_GE(gi, -1e-6) << i;
            EXPECT_GE(r.lambda[ii], -1e-9) << i;
            EXPECT_LE(std::fabs(r.lambda[ii] * gi), 1e-6 * f) << i;
        }
    }
}

}  // namespace

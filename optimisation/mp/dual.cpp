// optimisation/mp/dual.cpp: the dual of the approximate subproblem ("DUAP"). For the multipliers MUL of
// the restrictions, DUAPRO minimises the Lagrangian of a separable convex approximation ("MMA " moving
// asymptotes, "SHA " hybrid linear/reciprocal) over the subproblem's bounds in closed form, and gives the
// dual function with its gradient to the dual solver (DUALVF). Called by MP_OPTIM_APRO; calls the
// moving-asymptote build of aproximaciones.cpp, the store and ERRIRR. Store: see DUAPRO. Blocks:
// ContadoresOptim.ITEROPT, EstadoAproximaciones, Ficheros.IUEVD, IUERR.
#include <algorithm>
#include <cmath>

#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"

namespace mp {

namespace {

// The arrays of the dual besides the expansion.
struct Dual {
    std::span<double> MUL, LG, DLG, XUMI, XUMA, AUXP, AUXQ;
};

// The dual on the moving asymptotes.
void dual_mma(Expansion& e, const Dual& d, int req) {
    const int n = e.n, m = e.m;
    std::vector<double> c(static_cast<std::size_t>(n), 0.0);  // linear terms' Lagrangian slopes
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const double x0 = e.XO[jj];
        double alfa = std::max(d.XUMI[jj], e.XAMI[jj]), beta = std::min(d.XUMA[jj], e.XAMA[jj]);
        double x = alfa;
        if (directa_mma(j)) {
            c[jj] = e.DF[jj];
            for (int i = 0; i < m; ++i) c[jj] -= d.MUL[static_cast<std::size_t>(i)] * e.dg(i, j);
            x = c[jj] < 0.0 ? beta : alfa;
            d.AUXP[jj] = d.AUXQ[jj] = 0.0;
        } else {
            const double L = e.LMM[jj], U = e.UMM[jj];
            // Kept strictly between the asymptotes also when the move limits alone bound the variable.
            alfa = std::max(alfa, 0.9 * L + 0.1 * x0);
            beta = std::min(beta, 0.9 * U + 0.1 * x0);
            double P = e.PFMM[jj], Q = e.QFMM[jj];
            for (int i = 0; i < m; ++i) {
                const double l = d.MUL[static_cast<std::size_t>(i)];
                P += l * e.PGMM[Expansion::nm(j, i, n)];
                Q += l * e.QGMM[Expansion::nm(j, i, n)];
            }
            d.AUXP[jj] = P;
            d.AUXQ[jj] = Q;
            const auto pendiente = [&](double t) {
                return P / ((U - t) * (U - t)) - Q / ((t - L) * (t - L));
            };
            if (std::fabs(P) < 1.0e-8 && std::fabs(Q) < 1.0e-8)
                x = alfa;
            else if (pendiente(alfa) > 0.0)
                x = alfa;
            else if (pendiente(beta) < 0.0)
                x = beta;
            else
                x = (L * std::sqrt(P) + U * std::sqrt(Q)) / (std::sqrt(P) + std::sqrt(Q));
        }
        e.VOPT[jj] = x;
    }
    if (req > 0) return;
    double phi = e.RFMM[0];
    for (int i = 0; i < m; ++i) {
        phi -= d.MUL[static_cast<std::size_t>(i)] * e.RGMM[static_cast<std::size_t>(i)];
        d.DLG[static_cast<std::size_t>(i)] = -e.RGMM[static_cast<std::size_t>(i)];
    }
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const double x = e.VOPT[jj];
        if (directa_mma(j)) {
            const double paso = x - e.XO[jj];
            phi += c[jj] * paso;
            for (int i = 0; i < m; ++i) d.DLG[static_cast<std::size_t>(i)] -= e.dg(i, j) * paso;
            continue;
        }
        const double w2 = x - e.LMM[jj], w1 = e.UMM[jj] - x;
        e.W1MM[jj] = w1;
        e.W2MM[jj] = w2;
        phi += d.AUXP[jj] / w1 + d.AUXQ[jj] / w2;
        for (int i = 0; i < m; ++i)
            d.DLG[static_cast<std::size_t>(i)] +=
                e.PGMM[Expansion::nm(j, i, n)] / w1 + e.QGMM[Expansion::nm(j, i, n)] / w2;
    }
    d.LG[0] = phi;
}

// The dual on the hybrid approximation. A variable whose expansion value or lower bound is not positive
// cannot take reciprocal terms: it takes the direct ones, and its Lagrangian, linear, is least at a bound.
void dual_sha(Expansion& e, const Dual& d, int req) {
    const int n = e.n, m = e.m;
    std::vector<char> directa(static_cast<std::size_t>(n), 0);
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const double x0 = e.XO[jj], df = e.DF[jj];
        double x = 0.0;
        if (!(x0 > 0.0 && d.XUMI[jj] > 0.0)) {
            directa[jj] = 1;
            avisa_lineal(j, n);
            double c = df;
            for (int i = 0; i < m; ++i) c -= d.MUL[static_cast<std::size_t>(i)] * e.dg(i, j);
            x = c < 0.0 ? d.XUMA[jj] : d.XUMI[jj];
        } else {
            double A = 0.0, B = 0.0;
            for (int i = 0; i < m; ++i) {
                const double l = d.MUL[static_cast<std::size_t>(i)], g = e.dg(i, j);
                if (g > 0.0)
                    A += l * g;
                else
                    B -= l * g;
            }
            bool limita = true;
            if (df > 0.0) {
                x = x0 * std::sqrt(A / (df + B));
            } else if (std::fabs(B) < 1.0e-10) {
                x = d.XUMA[jj];
                limita = false;
            } else {
                x = x0 * std::sqrt((A - df) / B);
            }
            if (limita) x = x > d.XUMI[jj] ? std::min(x, d.XUMA[jj]) : d.XUMI[jj];
        }
        e.VOPT[jj] = x;
    }
    if (req > 0) return;
    double phi = e.F[0];
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const double x = e.VOPT[jj], x0 = e.XO[jj], df = e.DF[jj];
        phi += (df > 0.0 || directa[jj] != 0) ? df * (x - x0) : df * x0 * (x - x0) / x;
    }
    for (int i = 0; i < m; ++i) {
        double g = e.G[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            const double x = e.VOPT[jj], x0 = e.XO[jj], dg = e.dg(i, j);
            g += (dg > 0.0 && directa[jj] == 0) ? dg * x0 * (x - x0) / x : dg * (x - x0);
        }
        d.DLG[static_cast<std::size_t>(i)] = -g;
        phi += d.MUL[static_cast<std::size_t>(i)] * d.DLG[static_cast<std::size_t>(i)];
    }
    d.LG[0] = phi;
}

}  // namespace

// DUAPRO = DUAl APROximacion: the primal point x(MUL) and the dual function at MUL.
//   req [in] <= 0: VOPT, LG and DLG; > 0: VOPT only
// Store:   reads ICON, IMRO (must exist), APRO, LIMOV, TMM, STMM, RLMM ("MMA "), XO, F, G, DF, DG, MUL, XUMI,
//          XUMA, XAMI, XAMA; writes VOPT = x(MUL), LG = phi(MUL) (the approximate Lagrangian f - sum
//          MUL_i g_i at x(MUL)) and DLG(i) = -g_i(x(MUL)); "MMA " also AUXP, AUXQ (the combined P_j, Q_j),
//          and the moving-asymptote build of DIAPRO (LMM, UMM, XO1, XO2, coefficients, XAMI, XAMA).
// Blocks:  "MMA " builds its coefficients once per subproblem, at the first call with ITEROPT 0 after
//          nuevo_subproblema_aproximado (DUALVF advances ITEROPT); later calls only evaluate.
// Returns: 0 done; 1 after ERRIRR "ASMEDU" (a setting or array missing or short, nothing computed) or
//          "DUAPRO" (an APRO other than "MMA " and "SHA ", after the lines of DIAPRO).
// Notes:   "MMA ": x_j in [max(XUMI, XAMI), min(XUMA, XAMA)] (kept inside 0.9 L + 0.1 x0 .. 0.9 U + 0.1 x0),
//          the lower bound when P_j and Q_j vanish. "SHA ": x_j = x0_j sqrt(A_j / (d_j + B_j)) for d_j > 0,
//          x0_j sqrt((A_j - d_j) / B_j) otherwise (XUMA when B_j = 0), clamped to [XUMI, XUMA]. A variable
//          outside the domain of the reciprocal or asymptote terms takes the direct ones (named once per
//          subproblem on the evolution file).
int DUAPRO(int req) {
    Expansion e;
    if (lee_expansion("ASMEDU", e) != 0) return 1;
    Dual d;
    if (!vista_minima(kMultiplicadoresDuales, e.m, d.MUL) || !vista_minima(kValorDual, 1, d.LG) ||
        !vista_minima(kGradienteDual, e.m, d.DLG) || !vista_minima(kMovimientoInferior, e.n, d.XUMI) ||
        !vista_minima(kMovimientoSuperior, e.n, d.XUMA) ||
        (e.mma() && (!vista_minima(control::kCombinadosP, e.n, d.AUXP) ||
                     !vista_minima(control::kCombinadosQ, e.n, d.AUXQ)))) {
        store::ERRIRR("ASMEDU");
        return 1;
    }
    if (e.mma()) {
        if (store::contadores_optim.ITEROPT == 0 && !estado_aproximaciones.coeficientes) construye_mma(e);
        dual_mma(e, d, req);
    } else if (e.APRO == "SHA") {
        dual_sha(e, d, req);
    } else {
        return aproximacion_no_implementada(e.APRO, "DUAPRO");
    }
    return 0;
}

}  // namespace mp

// optimisation/mp/nlpql/merito.cpp: the pieces the NLPQL iteration delegates: the print selection of
// DAT_IRO, the scaling of objective and restrictions, the augmented Lagrangian merit function with its
// active set and penalties, the gradient of the Lagrangian, and the two forms of the quasi-Newton matrix
// with their rank-two update. Called by NLPQL2. Reads DAT_IRO; reads and writes the arrays of the run
// and EstadoNLPQL.VLOG(1..2).
#include <algorithm>
#include <cmath>
#include <string>

#include "optimisation/mp/internal.h"

namespace mp {

namespace {

constexpr double kDiminuto = 1.0e-70;
constexpr double kObjetivoNulo = 1.0e-30;  // |F| below this is not used to scale the objective
constexpr double kSuelo = 1.0e-12;         // floor of t in the negative step of ACTFAC

}  // namespace

// PARINL = PARametros de Impresion de NLpql: the print flags from the 15 words of DAT_IRO.
//   flags     [out] each 0 or 1; alguna when any other is 1
//   iteracion [in]  the iteration counter: "ITIN", "ITIF" switch the iteration reports off when it is not 0,
//                   "ITFI" always (the final report stands for the final iteration); RESF stays as asked
//                   unless "ITNI" is in the list
// Store:   reads DAT_IRO (missing: ERRIRR "PARINL", every flag 0).
// Notes:   "ITNI" anywhere switches printing off, the final report included, whatever the order of the
//          words.
void PARINL(Impresion& flags, int iteracion) {
    flags = {};
    if (!store::EXISTE_B(kPalabrasImpresion)) {
        store::ERRIRR("PARINL");
        return;
    }
    const auto palabras = store::vista<const store::Texto<4>>(kPalabrasImpresion);
    bool apagado = false, ninguna = false;
    for (std::size_t i = 0; i < std::min<std::size_t>(palabras.size(), 15); ++i) {
        const std::string_view p = palabras[i].vista();
        int* const f = p == "FOBJ"   ? &flags.FOBJ
                       : p == "VARS" ? &flags.VARS
                       : p == "MULT" ? &flags.MULT
                       : p == "REST" ? &flags.REST
                       : p == "PARP" ? &flags.PARP
                       : p == "DFOB" ? &flags.DFOB
                       : p == "DRES" ? &flags.DRES
                       : p == "INFA" ? &flags.INFA
                       : p == "RESF" ? &flags.RESF
                       : p == "IEVO" ? &flags.IEVO
                                     : nullptr;
        if (f != nullptr) {
            *f = 1;
            flags.alguna = 1;
        }
        if (p == "ITNI") ninguna = true;
        if ((iteracion != 0 && (p == "ITIN" || p == "ITIF")) || p == "ITFI") apagado = true;
    }
    // the iterations a list leaves out print nothing, but the final report it asks for is printed (only
    // "ITNI" keeps every report out); "ITFI" leaves every iteration out, the final one included: the final
    // report gives it
    const int resf = flags.RESF;
    if (apagado || ninguna) flags = {};
    if (!ninguna) flags.RESF = resf;
}

// OPTIM3 = OPTIMizador, escalado: scales or unscales the objective (factor SCF, when VLOG(1)) and the
// restrictions (factors SCG, when VLOG(2)).
//   modo [in] 1 decide the scaling (renew the factors when SCBO allows) and scale F, DF, G, DG; 2 F, G and
//             the restriction multipliers times SCF / SCG; 3 end of a run: F, G unscaled, multipliers
//             times SCG / SCF; 4 scale F, DF, G, DG; 5 scale F, G; 6 unscale F, G; 7 unscale F, DF, G, DG
//   multiplicadores [in,out] modes 2 and 3: the M restriction multipliers
//   SCBO [in] the scaling bound; INFA [in] 1 writes the mode-1 line to the listing
// Blocks:  reads and writes EstadoNLPQL.VLOG(1), VLOG(2).
// Notes:   another mode: kError, kIndice lines in the errors file and ERRIRR "OPTIM3". With |F| below
//          1e-30 the renewed objective factor is 1 (1/sqrt(|F|) would not be finite).
void OPTIM3(int modo, TrabajoNLPQL& t, std::span<double> multiplicadores, double SCBO, int INFA,
            int unidad_listado, int unidad_errores) {
    if (modo < 1 || modo > 7) {
        escribe(unidad_errores, mensaje_nlpql::kError);
        escribe(unidad_errores,
                fileio::texto_libre({mensaje_nlpql::kIndice, modo, mensaje_nlpql::kNoValido}));
        store::ERRIRR("OPTIM3");
        return;
    }
    auto& vlog = estado_nlpql.VLOG;
    const int M = t.M, N = t.N, mmax = t.MMAX();
    double& F = t.F[0];
    double& scf = t.SCF[0];
    auto dg = [&](int j, int i) -> double& {
        return t.DG[static_cast<std::size_t>((j - 1) + (i - 1) * mmax)];
    };
    auto escala_objetivo = [&](double factor, bool derivadas) {
        F *= factor;
        if (derivadas)
            for (int i = 0; i < N; ++i) t.DF[static_cast<std::size_t>(i)] *= factor;
    };
    auto escala_restricciones = [&](bool dividir, bool derivadas) {
        for (int j = 1; j <= M; ++j) {
            const double s = t.SCG[static_cast<std::size_t>(j - 1)], factor = dividir ? 1.0 / s : s;
            t.G[static_cast<std::size_t>(j - 1)] *= factor;
            if (derivadas)
                for (int i = 1; i <= N; ++i) dg(j, i) *= factor;
        }
    };
    switch (modo) {
        case 1: {
            vlog[0] = std::fabs(F) >= SCBO ? 1 : 0;
            if (vlog[0] != 0) {
                if (SCBO >= 0.0) scf = std::fabs(F) < kObjetivoNulo ? 1.0 : 1.0 / std::sqrt(std::fabs(F));
                escala_objetivo(scf, true);
            }
            bool alguna = false;
            for (int j = 0; j < M; ++j)
                alguna = alguna || std::fabs(t.G[static_cast<std::size_t>(j)]) >= SCBO;
            vlog[1] = alguna ? 1 : 0;
            if (alguna) {
                if (SCBO > 0.0)
                    for (int j = 0; j < M; ++j)
                        t.SCG[static_cast<std::size_t>(j)] =
                            1.0 / std::max(1.0, std::sqrt(std::fabs(t.G[static_cast<std::size_t>(j)])));
                escala_restricciones(false, true);
            }
            if (INFA != 0 && (vlog[0] != 0 || vlog[1] != 0))
                escribe(unidad_listado,
                        std::string(" \"Scaling\"") + (vlog[1] == 0   ? " de la funcion objetivo"
                                                       : vlog[0] != 0 ? " de funcion objetivo y restricciones"
                                                                      : " de las restricciones"));
            break;
        }
        case 2:
            if (vlog[0] != 0) F *= scf;
            if (vlog[1] != 0) escala_restricciones(false, false);
            if (vlog[0] != 0 || vlog[1] != 0)
                for (int j = 0; j < M; ++j)
                    multiplicadores[static_cast<std::size_t>(j)] *=
                        (vlog[0] != 0 ? scf : 1.0) /
                        (vlog[1] != 0 ? t.SCG[static_cast<std::size_t>(j)] : 1.0);
            break;
        case 3:
            if (vlog[0] != 0) F /= scf;
            if (vlog[0] != 0 || vlog[1] != 0)
                for (int j = 0; j < M; ++j)
                    multiplicadores[static_cast<std::size_t>(j)] *=
                        (vlog[1] != 0 ? t.SCG[static_cast<std::size_t>(j)] : 1.0) /
                        (vlog[0] != 0 ? scf : 1.0);
            if (vlog[1] != 0) escala_restricciones(true, false);
            break;
        case 4:
        case 5:
            if (vlog[0] != 0) escala_objetivo(scf, modo == 4);
            if (vlog[1] != 0) escala_restricciones(false, modo == 4);
            break;
        default:  // 6, 7
            if (vlog[0] != 0) escala_objetivo(1.0 / scf, modo == 7);
            if (vlog[1] != 0) escala_restricciones(true, modo == 7);
            break;
    }
}

// FUNMER = FUNcion de MERito: the augmented Lagrangian
//   Phi(x, v; r) = f - sum over active j of (v_j g_j - r_j g_j^2 / 2) - sum over inactive j of v_j^2 / (2
//   r_j),
// with the bounds as 2N further restrictions x - XOMI >= 0 and XOMA - x >= 0 (v, r at M + i, M + N + i).
//   modo [in] 1 ACTI(j) of the inequalities (0 when VMU(j) = 0 and G(j) > ACC); 2 the penalties from the
//             record WA(1..4) = (d'Bd, delta, rmax, k); 3 PHI (and INDE); 4 DPHI (and INDE)
// Notes:   a restriction counts as active (INDE) when it is an equality or G(j) <= v_j / r_j.
void FUNMER(int modo, TrabajoNLPQL& t, double ACC) {
    const int M = t.M, ME = t.ME, N = t.N, mmax = t.MMAX();
    const auto z = [](int i) { return static_cast<std::size_t>(i - 1); };
    auto v = [&](int j) { return t.VMU[z(j)]; };
    auto r = [&](int j) { return t.PEN[z(j)]; };
    auto g = [&](int j) { return t.G[z(j)]; };
    auto x = [&](int i) { return t.X[z(i)]; };
    if (modo == 1) {
        for (int j = ME + 1; j <= M; ++j) t.ACTI[z(j)] = (v(j) == 0.0 && g(j) > ACC) ? 0 : 1;
        return;
    }
    if (modo == 2) {
        const double dbd = t.WA[0], delta = t.WA[1], rmax = t.WA[2], k = t.WA[3];
        const double b = dbd > kDiminuto ? 2.0 * M / (dbd * (1.0 - delta)) : rmax;
        for (int j = 1; j <= M + 2 * N; ++j) {
            const double du = t.U[z(j)] - v(j);
            t.PEN[z(j)] = std::max(std::min(rmax, b * du * du), std::min(r(j), k * std::sqrt(r(j))));
        }
        return;
    }
    for (int j = 1; j <= M; ++j) t.INDE[z(j)] = (j > ME && g(j) > v(j) / r(j)) ? 0 : 1;
    if (modo == 3) {
        double phi = t.F[0];
        for (int j = 1; j <= M; ++j)
            phi -= t.INDE[z(j)] != 0 ? (v(j) - 0.5 * r(j) * g(j)) * g(j) : 0.5 * v(j) * v(j) / r(j);
        for (int i = 1; i <= N; ++i)
            for (const int j : {M + i, M + N + i}) {
                const double gb = j == M + i ? x(i) - t.XOMI[z(i)] : t.XOMA[z(i)] - x(i);
                phi -= v(j) / r(j) >= gb ? (v(j) - 0.5 * r(j) * gb) * gb : 0.5 * v(j) * v(j) / r(j);
            }
        t.PHI[0] = phi;
        return;
    }
    // modo 4
    for (int i = 1; i <= N; ++i) {
        double s = t.DF[z(i)];
        for (int j = 1; j <= M; ++j)
            if (t.INDE[z(j)] != 0)
                s -= (v(j) - r(j) * g(j)) * t.DG[static_cast<std::size_t>((j - 1) + (i - 1) * mmax)];
        t.DPHI[z(i)] = s;
    }
    for (int j = 1; j <= M; ++j) t.DPHI[z(N + j)] = t.INDE[z(j)] != 0 ? -g(j) : -v(j) / r(j);
    for (int i = 1; i <= N; ++i) {
        const int jl = M + i, ju = M + N + i;
        const double gl = x(i) - t.XOMI[z(i)], gu = t.XOMA[z(i)] - x(i);
        if (v(jl) / r(jl) >= gl) {
            t.DPHI[z(i)] += -v(jl) + r(jl) * gl;
            t.DPHI[z(N + jl)] = -gl;
        } else {
            t.DPHI[z(N + jl)] = -v(jl) / r(jl);
        }
        if (v(ju) / r(ju) >= gu) {
            t.DPHI[z(i)] += v(ju) - r(ju) * gu;
            t.DPHI[z(N + ju)] = -gu;
        } else {
            t.DPHI[z(N + ju)] = -v(ju) / r(ju);
        }
    }
}

// GRALAG = GRAdiente del LAGrangiano: DLA(i) = b(i) - U(M+i) + U(M+N+i), with b = DPHI when usa_dphi,
// otherwise b = DF - sum over j with U(j) not 0 of U(j) DG(j, i).
// Notes:   the upper bound XOMA - x >= 0 has the gradient -1, so its multiplier enters with "+": the
//          Lagrangian gradient then vanishes at a solution on an upper bound.
void GRALAG(TrabajoNLPQL& t, bool usa_dphi) {
    const int M = t.M, N = t.N, mmax = t.MMAX();
    for (int i = 1; i <= N; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        double s = usa_dphi ? t.DPHI[k] : t.DF[k];
        if (!usa_dphi)
            for (int j = 1; j <= M; ++j)
                if (t.U[static_cast<std::size_t>(j - 1)] != 0.0)
                    s -= t.U[static_cast<std::size_t>(j - 1)] *
                         t.DG[static_cast<std::size_t>((j - 1) + (i - 1) * mmax)];
        t.DLA[k] =
            s - t.U[static_cast<std::size_t>(M + i - 1)] + t.U[static_cast<std::size_t>(M + N + i - 1)];
    }
}

// FACCHO = FACtor de CHOlesky: R = D^(1/2) L' into the diagonal and upper triangle of DCL, and
// CLF = R'^(-1) DF by forward substitution.
//   DCL [in,out] NMAX x NMAX: L in the strict lower triangle (read), R written
//   INFA [in] 1 writes the underflow line to the listing
// Returns: 0 done; 3 a diagonal element whose square root is not above 1e-70 (R left partly formed).
int FACCHO(int N, int NMAX, std::span<double> DCL, std::span<const double> CD, std::span<double> CLF,
           std::span<const double> DF, int INFA, int unidad_listado) {
    auto c = [&](int i, int k) -> double& { return DCL[static_cast<std::size_t>((i - 1) + (k - 1) * NMAX)]; };
    for (int i = 1; i <= N; ++i) {
        const double h = std::sqrt(CD[static_cast<std::size_t>(i - 1)]);
        if (!(h > kDiminuto)) {
            if (INFA != 0) escribe(unidad_listado, "        *\"UNDERFLOW\" en actualización BFGS");
            return kFactorNulo;
        }
        c(i, i) = h;
        for (int k = i + 1; k <= N; ++k) c(i, k) = c(k, i) * h;
    }
    for (int i = 1; i <= N; ++i) {
        double s = DF[static_cast<std::size_t>(i - 1)];
        for (int k = 1; k < i; ++k) s -= c(k, i) * CLF[static_cast<std::size_t>(k - 1)];
        CLF[static_cast<std::size_t>(i - 1)] = s / c(i, i);
    }
    return 0;
}

// ACTFAC = ACTualiza los FACtores: L D L' becomes L D L' + z z' - w w', in two rank-one steps.
//   DCL [in,out] L in its strict lower triangle; CD [in,out] D (kept positive); z, w [in,out] N, overwritten
// Notes:   positive step by the composite-t method of Fletcher and Powell (of the two equivalent forms,
//          the one with less cancellation); negative step by the backward recurrence on p = L^-1 w, with
//          t floored at 1e-12 so that D stays positive (Gill, Golub, Murray and Saunders, 1974).
void ACTFAC(int N, int NMAX, std::span<double> DCL, std::span<double> CD, std::span<double> z,
            std::span<double> w) {
    auto L = [&](int k, int j) -> double& { return DCL[static_cast<std::size_t>((k - 1) + (j - 1) * NMAX)]; };
    auto d = [&](int j) -> double& { return CD[static_cast<std::size_t>(j - 1)]; };
    auto Z = [&](int j) -> double& { return z[static_cast<std::size_t>(j - 1)]; };
    auto P = [&](int j) -> double& { return w[static_cast<std::size_t>(j - 1)]; };
    double t = 1.0;
    for (int j = 1; j <= N; ++j) {
        const double zj = Z(j), tn = t + zj * zj / d(j), razon = tn / t, beta = zj / (d(j) * tn);
        for (int k = j + 1; k <= N; ++k) {
            if (razon > 4.0) {
                const double l = L(k, j);
                L(k, j) = l / razon + beta * Z(k);
                Z(k) -= zj * l;
            } else {
                Z(k) -= zj * L(k, j);
                L(k, j) += beta * Z(k);
            }
        }
        d(j) *= razon;
        t = tn;
    }
    // Negative step: p = L^-1 w (in w), then backwards with q rebuilding w (in z).
    for (int j = 1; j <= N; ++j)
        for (int k = 1; k < j; ++k) P(j) -= L(j, k) * P(k);
    double s = 0.0;
    for (int j = 1; j <= N; ++j) s += P(j) * P(j) / d(j);
    t = std::max(kSuelo, 1.0 - s);
    for (int j = 1; j <= N; ++j) Z(j) = P(j);
    for (int j = N; j >= 1; --j) {
        const double pj = P(j), tn = t + pj * pj / d(j), beta = -pj / (d(j) * t);
        d(j) = d(j) * t / tn;
        for (int k = j + 1; k <= N; ++k) {
            const double l = L(k, j);
            L(k, j) = l + beta * Z(k);
            Z(k) += l * pj;
        }
        t = tn;
    }
}

}  // namespace mp

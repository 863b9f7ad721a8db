// optimisation/mp/vf13/iteracion.cpp: the VF13 iteration: Powell's variable-metric method for
// constrained minimisation by reverse communication. Each iteration solves a quadratic subproblem
// (PCVF13) on B and the linearised restrictions, relaxed by an extra variable xi when they are
// inconsistent, sets the penalty weights of an exact-penalty merit function, searches along the step
// and updates B by the damped BFGS formula; the watchdog lets a few iterations raise the merit before
// the best point is restored. Called by the drivers VF13, DIREVF and DUALVF; calls PCVF13. Blocks:
// EstadoVF13 (the saved state), Ficheros (IUERR messages and reports, IUEVD trace).
#include <algorithm>
#include <cmath>
#include <string>

#include "optimisation/mp/internal.h"

namespace mp {

EstadoVF13 estado_vf13;

void reinicia_estado_vf13() { estado_vf13 = {}; }

std::int64_t longitud_w_vf13(int N, int M) {
    return std::int64_t{N} * (5 * std::int64_t{N} + 43) / 2 + 6 * std::int64_t{M} + 14;
}

namespace {

constexpr double kCotaPaso = 1.0e6;        // bound of every step component
constexpr double kPesoInicial = 1.0e-20;   // penalty weights of a fresh start
constexpr double kCosteXi = 1.0e10;        // the subproblem pays -1e10 xi
constexpr double kXiMinimo = 1.0e-6;       // xi at or below: inconsistent restrictions
constexpr int kLlamadasBusqueda = 20;      // trial points of one line search
constexpr int kIteracionesVigilancia = 2;  // iterations the merit may rise before the watchdog acts

// The arguments of one call and the views of W, in this order (N1 = N + 1): mu (M penalty weights),
// sup and inf (N1 upper and lower bounds of the subproblem's variables: the step, then xi), lam (M
// multipliers of the last subproblem; its right-hand sides while it is built), x_mejor (N) and c_mejor
// (M) of the best point, B (N1 x N1), c0 (M: restrictions at the start of the line search, before that
// the predicted reductions p_j), h (M: grad c_j' d), gl0 (N: gradient of the Lagrangian at the start of
// the line search, then eta), gl1 (N: at the accepted point), x0 (N), Bd (N), sol (N1: d and xi), lin
// (N1: the linear term), trabajo (PCVF13's workspace; its first entries the active multipliers).
struct Paso {
    int N = 0, M = 0, MEQ = 0, N1 = 0, lda = 0, K = 0, p = 0;
    double F = 0.0, ACC = 0.0;
    std::span<double> x, A;
    std::span<const double> g, c;
    std::span<std::int32_t> IW;
    std::span<double> mu, sup, inf, lam, x_mejor, c_mejor, B, c0, h, gl0, gl1, x0, Bd, sol, lin, trabajo;
    int unidad = 0;  // errors file

    double& Bij(int i, int j) const { return B[static_cast<std::size_t>(i + j * N1)]; }
    double Aij(int i, int j) const { return A[static_cast<std::size_t>(i + j * lda)]; }
};

std::size_t z(int k) { return static_cast<std::size_t>(k); }

// Exact-penalty merit of F and c with the weights in W.
double merito(const Paso& t, double F, std::span<const double> c) {
    double phi = F;
    for (int j = 0; j < t.M; ++j) {
        const double v = j < t.MEQ ? std::fabs(c[z(j)]) : std::max(0.0, -c[z(j)]);
        phi += t.mu[z(j)] * v;
    }
    return phi;
}

// Gradient of the Lagrangian g - sum lambda_j grad c_j (N components) into gl.
void gradiente_lagrangiano(const Paso& t, std::span<double> gl) {
    for (int i = 0; i < t.N; ++i) {
        double v = t.g[z(i)];
        for (int j = 0; j < t.M; ++j) v -= t.lam[z(j)] * t.Aij(i, j);
        gl[z(i)] = v;
    }
}

void guarda_mejor(const Paso& t) {
    auto& e = estado_vf13;
    std::copy_n(t.x.begin(), t.N, t.x_mejor.begin());
    std::copy_n(t.c.begin(), t.M, t.c_mejor.begin());
    e.F_mejor = t.F;
    e.merito_mejor = e.merito;
    e.iteracion_mejor = e.k;
}

// A list of values after its label: min(n, 5) on the first record, then 5 a record indented 5 blanks.
void escribe_lista(int unidad, std::string_view etiqueta, std::span<const double> v) {
    std::string r(etiqueta);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0 && i % 5 == 0) {
            escribe(unidad, r);
            r = "     ";
        }
        r += fileio::edita_e(v[i], 20, 10);
    }
    escribe(unidad, r);
}

void escribe_punto(const Paso& t, std::span<const double> x, double F, std::span<const double> c) {
    escribe_lista(t.unidad, " X =", x.first(z(t.N)));
    escribe_lista(t.unidad, " F =", std::span<const double>(&F, 1));
    escribe_lista(t.unidad, " C =", c.first(z(t.M)));
}

void escribe_iteraciones(const Paso& t) {
    const auto& e = estado_vf13;
    escribe(t.unidad, "");
    escribe(t.unidad, " ITERATIONS =" + fileio::edita_i(e.k, 5) +
                          "     CALLS OF VF13AD =" + fileio::edita_i(e.llamadas, 5));
}

// The report of print level p > 0: the current point and, when it is not the best one, the best point.
void informe(const Paso& t) {
    const auto& e = estado_vf13;
    escribe_iteraciones(t);
    escribe(t.unidad, " THE CURRENT VALUES OF F, X AND C ARE AS FOLLOWS");
    const bool es_mejor = e.iteracion_mejor == e.k;
    if (es_mejor) escribe(t.unidad, " THESE VALUES ARE ALSO THE OPTIMAL ONES");
    escribe_punto(t, t.x, t.F, t.c);
    if (!es_mejor) {
        escribe(t.unidad, " AND THE OPTIMAL VALUES ARE THE FOLLOWING ONES");
        escribe_punto(t, t.x_mejor, e.F_mejor, t.c_mejor);
    }
}

void informe_final(const Paso& t) {
    if (t.p <= 0) return;
    escribe(t.unidad, "");
    escribe(t.unidad, " THE FOLLOWING VALUES OF F, X AND C ARE RETURNED BY VF13AD");
    escribe_iteraciones(t);
    escribe_punto(t, t.x, t.F, t.c);
}

// The error message of a final code 2..6 (print level >= 0).
void mensaje_fallo(const Paso& t, int s) {
    namespace m = mensaje_vf13;
    if (t.p < 0) return;
    const std::string inicio = "     " + std::string(m::kRetorno);
    escribe(t.unidad, "");
    switch (s) {
        case kVF13Llamadas:
            escribe(t.unidad, inicio + std::string(m::kDebidoA) + fileio::edita_i(estado_vf13.llamadas, 5) +
                                  std::string(m::kLlamadas));
            break;
        case kVF13Busqueda:
            escribe(t.unidad, inicio + std::string(m::kDebidoA) + fileio::edita_i(kLlamadasBusqueda, 5) +
                                  std::string(m::kLlamadas) + std::string(m::kEnBusqueda));
            break;
        case kVF13Ascenso:
            escribe(t.unidad, inicio + std::string(m::kAscenso));
            break;
        case kVF13Inconsistente:
            escribe(t.unidad, inicio + std::string(m::kInconsistentes));
            break;
        default:
            escribe(t.unidad, inicio + std::string(m::kPerdida));
            escribe(t.unidad, "     " + std::string(m::kDefinida));
            break;
    }
}

// I: the end of a run with code s (2..6): x goes back to the best point first when the current merit
// is above its merit or has no value (a trial point that could not be evaluated: one more evaluation; the
// code is returned at the next call).
int termina(const Paso& t, int s) {
    auto& e = estado_vf13;
    e.s = s;
    mensaje_fallo(t, s);
    if (!(e.merito <= e.merito_mejor)) {
        std::copy_n(t.x_mejor.begin(), t.N, t.x.begin());
        ++e.llamadas;
        return kVF13Evalua;
    }
    informe_final(t);
    return s;
}

int convergido(const Paso& t) {
    estado_vf13.s = kVF13Convergido;
    informe_final(t);
    return kVF13Convergido;
}

// The next trial point x0 + alpha d, or the end with code 2 when K calls are made (F5).
int punto_de_prueba(const Paso& t) {
    auto& e = estado_vf13;
    if (e.llamadas >= t.K) return termina(t, kVF13Llamadas);
    for (int i = 0; i < t.N; ++i) t.x[z(i)] = t.x0[z(i)] + e.alfa * t.sol[z(i)];
    ++e.llamadas;
    e.s = 0;
    return kVF13Evalua;
}

// Solves the subproblem with the current right-hand sides and bounds; returns xi.
double resuelve_subproblema(const Paso& t) {
    int q = 0, status = 0;
    double sigma = 0.0;
    PCVF13(t.N1, t.M, t.MEQ, t.inf, t.sup, t.A, t.lda, t.lam, t.lin, t.B, t.N1, t.sol, q, t.IW, status, sigma,
           t.trabajo);
    estado_vf13.activas = q;
    return t.sol[z(t.N)];
}

bool cota_xi_activa(const Paso& t) {
    const int numero = t.M + 2 * t.N1;
    for (int k = 0; k < estado_vf13.activas; ++k)
        if (t.IW[z(k)] == numero) return true;
    return false;
}

// The trace record of iteration k on the evolution file.
void traza(const Paso& t) {
    int peor = 0, no_positivas = 0, negativas = 0;
    double valor = 0.0, suma = 0.0;
    for (int j = 0; j < t.M; ++j) {
        const double cj = t.c[z(j)];
        if (cj <= 0.0) ++no_positivas;
        if (cj < 0.0) {
            ++negativas;
            suma += cj;
            if (cj < valor) {
                valor = cj;
                peor = j + 1;
            }
        }
    }
    const auto e = [](double v) { return fileio::edita_e(v, 15, 8); };
    escribe(store::ficheros.IUEVD, " " + fileio::edita_i(estado_vf13.k, 3) + "  F=" + e(t.F) + "  R(" +
                                       std::to_string(peor) + ")=" + e(valor) +
                                       "  nra=" + std::to_string(no_positivas) + "  S(" +
                                       std::to_string(negativas) + ")Rv=" + e(suma));
}

// D to F: one iteration at the current point x, up to the first trial point of its line search.
int iteracion(const Paso& t) {
    auto& e = estado_vf13;
    const int N = t.N, M = t.M;
    if (t.p > 0 && e.k == e.proximo_informe) {
        informe(t);
        e.proximo_informe += t.p;
    }
    // D1-D2: the linear term and the restrictions of the subproblem.
    std::copy_n(t.g.begin(), N, t.lin.begin());
    t.lin[z(N)] = -kCosteXi;
    for (int j = 0; j < M; ++j) {
        const double cj = t.c[z(j)];
        const bool relajada = j < t.MEQ || cj < 0.0;
        t.lam[z(j)] = relajada ? 0.0 : -cj;
        t.A[z(N + j * t.lda)] = relajada ? cj : 0.0;
    }
    t.sup[z(N)] = 1.0;
    // D3-D5: solve; when the bound xi <= 1 is not active, once more with it lowered to 0.9 xi.
    double xi = resuelve_subproblema(t);
    if (xi > kXiMinimo && !cota_xi_activa(t)) {
        t.sup[z(N)] = 0.9 * xi;
        xi = resuelve_subproblema(t);
    }
    if (xi <= kXiMinimo || !cota_xi_activa(t)) return termina(t, kVF13Inconsistente);
    std::fill_n(t.lam.begin(), M, 0.0);
    for (int k = 0; k < e.activas; ++k) {
        const int a = t.IW[z(k)];
        if (a >= 1 && a <= M) t.lam[z(a - 1)] = t.trabajo[z(k)];
    }
    traza(t);

    // E: convergence.
    double gd = 0.0;
    for (int i = 0; i < N; ++i) gd += t.g[z(i)] * t.sol[z(i)];
    e.gd = gd;
    double prueba = std::fabs(gd);
    for (int j = 0; j < M; ++j) prueba += std::fabs(t.lam[z(j)] * t.c[z(j)]);
    e.s = 0;
    if (prueba <= t.ACC) {
        e.s = kVF13Convergido;
        if (e.merito_mejor >= e.merito) return convergido(t);
    }

    // F1: changes of the linearised restrictions and predicted reductions (p_j kept in c0 for now).
    const std::span<double> pj = t.c0;
    double P = 0.0;
    for (int j = 0; j < M; ++j) {
        double hj = 0.0;
        for (int i = 0; i < N; ++i) hj += t.Aij(i, j) * t.sol[z(i)];
        t.h[z(j)] = hj;
        const double cj = t.c[z(j)];
        pj[z(j)] = j < t.MEQ ? std::max(0.0, std::fabs(cj) - std::fabs(cj + hj))
                             : std::max(0.0, std::min(0.0, cj + hj) - cj);
        P += t.mu[z(j)] * pj[z(j)];
    }
    e.reduccion = P;
    // F2: curvature along d.
    double dBd = 0.0;
    for (int i = 0; i < N; ++i) {
        double v = 0.0;
        for (int k = 0; k < N; ++k) v += t.Bij(i, k) * t.sol[z(k)];
        t.Bd[z(i)] = v;
        dBd += t.sol[z(i)] * v;
    }
    e.dBd = dBd;
    if (dBd <= 0.0) return termina(t, kVF13Definida);
    // F3: new penalty weights when the predicted reduction is too small against the step's gain.
    if (gd + 0.5 * dBd > 0.0 && P < 1.5 * std::fabs(gd)) {
        double Y = 2.0 * std::fabs(gd), S = 0.0;
        for (int j = 0; j < M; ++j) {
            if (t.lam[z(j)] == 0.0) {
                Y -= t.mu[z(j)] * pj[z(j)];
                pj[z(j)] = 0.0;
            }
            S += std::fabs(t.lam[z(j)] * pj[z(j)]);
        }
        if (S > 0.0) {
            double tau = Y / S;
            for (bool cambio = true; cambio;) {
                cambio = false;
                for (int j = 0; j < M; ++j)
                    if (pj[z(j)] != 0.0 && t.mu[z(j)] > std::fabs(t.lam[z(j)]) * tau) {
                        Y -= t.mu[z(j)] * pj[z(j)];
                        S -= std::fabs(t.lam[z(j)] * pj[z(j)]);
                        pj[z(j)] = 0.0;
                        cambio = true;
                    }
                if (cambio && S > 0.0) tau = Y / S;
                if (S <= 0.0) break;
            }
            for (int j = 0; j < M; ++j)
                if (pj[z(j)] > 0.0) t.mu[z(j)] = std::fabs(t.lam[z(j)]) * tau;
            e.merito_mejor = merito(t, e.F_mejor, t.c_mejor);
            e.merito = merito(t, t.F, t.c);
            if (e.iteracion_mejor != e.k) {
                e.umbral = e.merito_mejor;
                if (e.merito <= e.umbral) {
                    guarda_mejor(t);
                    if (e.s == kVF13Convergido) return convergido(t);
                }
            }
        }
    }
    if (e.s == kVF13Convergido) {
        if (e.merito <= e.merito_mejor) return convergido(t);
        e.s = 0;
    }
    // F4: the start of the line search.
    gradiente_lagrangiano(t, t.gl0);
    std::copy_n(t.x.begin(), N, t.x0.begin());
    std::copy_n(t.c.begin(), M, t.c0.begin());
    double L0 = t.F;
    for (int j = 0; j < M; ++j) L0 -= t.lam[z(j)] * t.c[z(j)];
    e.lagrangiano_inicial = L0;
    e.F_inicial = t.F;
    e.merito_inicial = e.merito;
    e.alfa = 1.0;
    e.llamadas_busqueda = e.llamadas;
    return punto_de_prueba(t);
}

// H: the update of B at the accepted point and the watchdog; the next iteration or the return to the
// best point.
int acepta(const Paso& t) {
    auto& e = estado_vf13;
    const int N = t.N;
    // H1-H2: damped BFGS update with eta = (change of the Lagrangian's gradient) / alpha.
    gradiente_lagrangiano(t, t.gl1);
    const std::span<double> eta = t.gl0;
    double q = 0.0;
    for (int i = 0; i < N; ++i) {
        eta[z(i)] = (t.gl1[z(i)] - t.gl0[z(i)]) / e.alfa;
        q += t.sol[z(i)] * eta[z(i)];
    }
    const double dBd = e.dBd;
    if (q < 0.1 * dBd) {
        const double theta = 0.9 * dBd / (dBd - q);
        for (int i = 0; i < N; ++i) eta[z(i)] = theta * eta[z(i)] + (1.0 - theta) * t.Bd[z(i)];
        q = 0.1 * dBd;
    }
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) t.Bij(i, j) += eta[z(i)] * eta[z(j)] / q - t.Bd[z(i)] * t.Bd[z(j)] / dBd;
    // H3: the watchdog.
    if (e.iteracion_mejor == e.k) e.umbral = e.merito_inicial - 0.1 * (e.merito_inicial - e.merito_lineal);
    e.busqueda_estricta = (e.k < e.marca_vigilancia + 10 || e.merito > e.umbral) ? 1 : 0;
    ++e.k;
    if (e.merito <= e.merito_mejor) {
        guarda_mejor(t);
        return iteracion(t);
    }
    if (e.k <= e.iteracion_mejor + kIteracionesVigilancia) return iteracion(t);
    e.marca_vigilancia = e.k;
    e.s = -1;
    std::copy_n(t.x_mejor.begin(), N, t.x.begin());
    ++e.llamadas;
    return kVF13Evalua;
}

// G: a trial point of the line search, whose merit is in the state.
int busqueda(const Paso& t) {
    auto& e = estado_vf13;
    double lineal = e.F_inicial + e.alfa * e.gd;
    for (int j = 0; j < t.M; ++j) {
        const double cj = t.c0[z(j)] + e.alfa * t.h[z(j)];
        lineal += t.mu[z(j)] * (j < t.MEQ ? std::fabs(cj) : std::max(0.0, -cj));
    }
    e.merito_lineal = lineal;
    if (lineal >= e.merito_inicial) return termina(t, kVF13Ascenso);
    const double r = (e.merito_inicial - e.merito) / (e.merito_inicial - lineal);
    bool aceptado = r >= 0.1;
    if (!aceptado && e.busqueda_estricta == 0) {
        double L = t.F;
        for (int j = 0; j < t.M; ++j) L -= t.lam[z(j)] * t.c[z(j)];
        aceptado = e.merito <= e.merito_inicial || L <= e.lagrangiano_inicial;
    }
    if (aceptado) return acepta(t);
    if (e.llamadas - e.llamadas_busqueda >= kLlamadasBusqueda) return termina(t, kVF13Busqueda);
    e.alfa *= std::max(0.1, 0.5 / (1.0 - r));
    return punto_de_prueba(t);
}

// B: the start of a run at x (code: INF on entry).
int inicio(const Paso& t, int codigo) {
    auto& e = estado_vf13;
    const bool guarda_pesos = codigo == -110 || codigo == -111;
    const bool guarda_cotas = codigo == -101 || codigo == -111;
    e = {};
    e.proximo_informe = t.p - 1 < 0 ? t.p - 1 : 0;
    e.s = (guarda_pesos || guarda_cotas) ? codigo : -2;
    if (!guarda_pesos) std::fill_n(t.mu.begin(), t.M, kPesoInicial);
    // B = I, the relaxation variable included: its unit curvature keeps the subproblem well scaled (with
    // none, the unconstrained xi would be 1e10 over a shift of 1e-30) and changes nothing while xi = 1
    // is reached. The update touches only the N x N part.
    std::fill(t.B.begin(), t.B.end(), 0.0);
    for (int i = 0; i < t.N1; ++i) t.Bij(i, i) = 1.0;
    for (int i = 0; i < t.N; ++i) {
        if (!guarda_cotas) t.sup[z(i)] = kCotaPaso;
        t.inf[z(i)] = -t.sup[z(i)];
    }
    t.inf[z(t.N)] = 0.0;
    e.merito = merito(t, t.F, t.c);
    e.umbral = e.merito;
    guarda_mejor(t);
    return iteracion(t);
}

}  // namespace

// VF13AD: one step of a VF13 run (Powell's variable-metric method with a watchdog).
//   N [in] variables, >= 1;  M [in] restrictions, >= MEQ;  MEQ [in] equalities (the first MEQ), >= 0
//   x    [in,out] the point where F, g, c, A were evaluated; on return the next point or the final one
//   F, g, c [in] objective, its gradient (N + 1 elements, the last unread) and restriction values at x
//   A    [in,out] restriction gradients, lda x M by columns; row N + 1 is overwritten (xi's coefficient)
//   lda  [in] leading dimension of A, >= N + 1;  K [in] most calls (evaluations) of a run
//   ACC  [in] required accuracy of |g'd| + sum |lambda_j c_j|;  p [in] print level
//   INF  [in,out] nonzero starts a run (-101, -110, -111 keep step bounds and/or weights in W), 0
//        continues; on return the codes kVF13Evalua .. kVF13Tamanos
//   W    [in,out] workspace of L >= longitud_w_vf13(N, M) values;  IW [out] active list, N + 1
// Blocks:  EstadoVF13 (read and written); reads Ficheros.IUERR (messages, reports), IUEVD (trace).
// Notes:   codes 7 and 8 leave x, W and the state untouched. After 2..6 the returned x is the best point
//          (one extra evaluation is asked for first when the current point is worse).
void VF13AD(int N, int M, int MEQ, std::span<double> x, double F, std::span<const double> g,
            std::span<const double> c, std::span<double> A, int lda, int K, double ACC, int p, int& INF,
            std::span<double> W, std::int64_t L, std::span<std::int32_t> IW) {
    namespace m = mensaje_vf13;
    const int unidad = store::ficheros.IUERR;
    if (N > 0 && M >= 0 && L < longitud_w_vf13(N, M)) {
        if (p >= 0)
            escribe(unidad, " " + std::string(m::kRetorno) + std::string(m::kLongitud) +
                                fileio::edita_i(longitud_w_vf13(N, M), 8));
        INF = kVF13Longitud;
        return;
    }
    if (N <= 0 || M < MEQ || MEQ < 0) {
        if (p >= 0)
            escribe(unidad, " " + std::string(m::kRetorno) + std::string(m::kTamanos) +
                                fileio::edita_i(N, 6) + "   M=" + fileio::edita_i(M, 6) +
                                "   MEQ=" + fileio::edita_i(MEQ, 6));
        INF = kVF13Tamanos;
        return;
    }
    const int N1 = N + 1;
    const auto sN = z(N), sM = z(M), sN1 = z(N1);
    Paso t;
    t.N = N;
    t.M = M;
    t.MEQ = MEQ;
    t.N1 = N1;
    t.lda = lda;
    t.K = K;
    t.p = p;
    t.F = F;
    t.ACC = ACC;
    t.x = x;
    t.A = A;
    t.g = g;
    t.c = c;
    t.IW = IW;
    t.unidad = unidad;
    std::size_t k = 0;
    const auto corta = [&](std::size_t n) {
        const auto v = W.subspan(k, n);
        k += n;
        return v;
    };
    t.mu = corta(sM);
    t.sup = corta(sN1);
    t.inf = corta(sN1);
    t.lam = corta(sM);
    t.x_mejor = corta(sN);
    t.c_mejor = corta(sM);
    t.B = corta(sN1 * sN1);
    t.c0 = corta(sM);
    t.h = corta(sM);
    t.gl0 = corta(sN);
    t.gl1 = corta(sN);
    t.x0 = corta(sN);
    t.Bd = corta(sN);
    t.sol = corta(sN1);
    t.lin = corta(sN1);
    t.trabajo = W.subspan(k, z(static_cast<int>(longitud_trabajo_pcvf13(N1, M))));

    auto& e = estado_vf13;
    if (INF != 0) {
        const int codigo = INF;
        INF = inicio(t, codigo);
        return;
    }
    if (e.s > 0) {
        INF = e.s;
        informe_final(t);
        return;
    }
    e.merito = merito(t, t.F, t.c);
    if (e.s == -1) {
        e.iteracion_mejor = e.k;
        e.s = 0;
        INF = iteracion(t);
        return;
    }
    INF = busqueda(t);
}

}  // namespace mp

// optimisation/mp/aproximaciones.cpp: the explicit approximations of the subproblems of the sequential
// approximate method. DIAPRO turns the exact values and gradients at the expansion point into one of six
// approximations ("SLA " linear, "SIA " reciprocal, "SHA " hybrid, "GPA " power, "GHA " hybrid power,
// "MMA " moving asymptotes) and evaluates it at the solver's trial point; the moving-asymptote build is
// shared with the dual (DUAPRO). Called by MP_OPTIM_APRO; calls the store and ERRIRR. Store: see DIAPRO.
// Blocks: ContadoresOptim (ITEROPT, subproblema), EstadoAproximaciones, Ficheros.IUEVD, IUERR.
#include <cmath>

#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

EstadoAproximaciones estado_aproximaciones;

void nuevo_subproblema_aproximado() { estado_aproximaciones = EstadoAproximaciones{}; }

namespace msj_a = mensaje_aproximado;

bool vista_minima(store::Nombre nombre, int minimo, std::span<double>& v) {
    if (!store::EXISTE_B(nombre)) return false;
    const auto w = store::vista<double>(nombre);
    if (std::ssize(w) < minimo) return false;
    v = w;
    return true;
}

int lee_expansion(std::string_view rutina, Expansion& e) {
    const auto falla = [&] {
        store::ERRIRR(rutina);
        return 1;
    };
    if (!store::EXISTE_B(kControl) || !store::EXISTE_B(kOrdenImpresion)) return falla();
    const auto icon = store::vista<const std::int32_t>(kControl);
    if (icon.size() < 3 || icon[0] < 0 || icon[2] < 0) return falla();
    e.m = icon[0];
    e.n = icon[2];
    e.mm = e.m > 1 ? e.m : 1;
    if (store::LECMDA(problema::kAproximacion, e.APRO.datos()) != 0 ||
        store::LECMDA(problema::kLimitesMovimiento, e.LIMOV.datos()) != 0)
        return falla();
    if (e.APRO == "GPA" && store::LECMDD(problema::kParametroGPA, e.PGPA) != 0) return falla();
    if ((e.APRO == "GPA" || e.APRO == "GHA") && (store::LECMDD(problema::kParametroPMIN, e.PMIN) != 0 ||
                                                 store::LECMDD(problema::kParametroPMAX, e.PMAX) != 0))
        return falla();
    if (e.mma() && (store::LECMDD(problema::kParametroMMA, e.TMM) != 0 ||
                    store::LECMDD(problema::kRestriccionMMA, e.STMM) != 0 ||
                    store::LECMDD(problema::kRelajacionMMA, e.RLMM) != 0))
        return falla();
    std::span<double> XO, F, G, DF, DG;
    if (!vista_minima(kVariables, e.n, e.VOPT) || !vista_minima(control::kPuntoExpansion, e.n, XO) ||
        !vista_minima(kObjetivo, 1, F) || !vista_minima(kRestricciones, e.m, G) ||
        !vista_minima(kDerivadaObjetivo, e.n, DF) || !vista_minima(kDerivadasRestricciones, e.mm * e.n, DG) ||
        !vista_minima(kAsintotaInferior, e.n, e.XAMI) || !vista_minima(kAsintotaSuperior, e.n, e.XAMA))
        return falla();
    e.XO = XO, e.F = F, e.G = G, e.DF = DF, e.DG = DG;
    if (e.mma() && (!vista_minima(control::kAsintotaMMAInferior, e.n, e.LMM) ||
                    !vista_minima(control::kAsintotaMMASuperior, e.n, e.UMM) ||
                    !vista_minima(control::kPuntoAnterior1, e.n, e.XO1) ||
                    !vista_minima(control::kPuntoAnterior2, e.n, e.XO2) ||
                    !vista_minima(control::kCoeficientesPF, e.n, e.PFMM) ||
                    !vista_minima(control::kCoeficientesQF, e.n, e.QFMM) ||
                    !vista_minima(control::kConstanteRF, 1, e.RFMM) ||
                    !vista_minima(control::kCoeficientesPG, e.n * e.m, e.PGMM) ||
                    !vista_minima(control::kCoeficientesQG, e.n * e.m, e.QGMM) ||
                    !vista_minima(control::kConstantesRG, e.m, e.RGMM) ||
                    !vista_minima(control::kTrabajoMMA1, e.n, e.W1MM) ||
                    !vista_minima(control::kTrabajoMMA2, e.n, e.W2MM)))
        return falla();
    return 0;
}

int aproximacion_no_implementada(const store::Texto<4>& apro, std::string_view rutina) {
    const int u = store::ficheros.IUERR;
    escribe(u, fileio::texto_libre({msj_a::kErrorEspaciado}));
    escribe(u, fileio::texto_libre({msj_a::kAproximacion, apro.vista(), msj_a::kNoImplementada}));
    store::ERRIRR(rutina);
    return 1;
}

void avisa_lineal(int j, int n) {
    auto& avisadas = estado_aproximaciones.avisadas;
    if (std::ssize(avisadas) != n) avisadas.assign(static_cast<std::size_t>(n), 0);
    if (avisadas[static_cast<std::size_t>(j)] != 0) return;
    avisadas[static_cast<std::size_t>(j)] = 1;
    escribe(store::ficheros.IUEVD, fileio::texto_libre({msj_a::kLineal, j + 1, msj_a::kLinealFin}));
}

bool directa_mma(int j) {
    const auto& d = estado_aproximaciones.directas;
    return j < std::ssize(d) && d[static_cast<std::size_t>(j)] != 0;
}

void construye_mma(Expansion& e) {
    const int n = e.n, k = store::contadores_optim.subproblema;
    auto& directas = estado_aproximaciones.directas;
    directas.assign(static_cast<std::size_t>(n), 0);
    const auto at = [](std::span<double> v, int j) -> double& { return v[static_cast<std::size_t>(j)]; };
    for (int j = 0; j < n; ++j) {
        const double x0 = e.XO[static_cast<std::size_t>(j)];
        double& L = at(e.LMM, j);
        double& U = at(e.UMM, j);
        if (k <= 2) {
            L = e.TMM * x0;
            U = x0 / e.TMM;
            if (k == 2)
                at(e.XO1, j) = x0;
            else
                at(e.XO2, j) = x0;
        } else {
            const double x1 = at(e.XO1, j), x2 = at(e.XO2, j);
            if ((x0 - x1) * (x1 - x2) < 0.0) {
                L = x0 - (x1 - L) * e.STMM;
                U = x0 + (U - x1) * e.STMM;
                if (L <= 0.0) {
                    escribe(store::ficheros.IUEVD,
                            fileio::texto_libre({msj_a::kAsintota, j + 1, msj_a::kNegativa}));
                    L = e.STMM * x0;
                }
            } else {
                L = x0 - (x1 - L) / e.RLMM;
                U = x0 + (U - x1) / e.RLMM;
            }
        }
        // Asymptotes that do not enclose a positive expansion point (a variable at or below zero, or
        // factors out of range) would divide by zero or change sign: that variable is approximated linearly.
        const bool directa = !(x0 > 0.0 && L < x0 && x0 < U && std::isfinite(L) && std::isfinite(U));
        directas[static_cast<std::size_t>(j)] = directa ? 1 : 0;
        if (directa) {
            avisa_lineal(j, n);
        } else if (e.LIMOV == "SI") {
            at(e.XAMI, j) = 0.9 * L + 0.1 * x0;
            at(e.XAMA, j) = 0.9 * U + 0.1 * x0;
        }
    }
    if (k > 2)
        for (int j = 0; j < n; ++j) {
            at(e.XO2, j) = at(e.XO1, j);
            at(e.XO1, j) = e.XO[static_cast<std::size_t>(j)];
        }
    double r0 = e.F[0];
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const bool directa = directas[jj] != 0;
        const double w1 = directa ? 0.0 : e.UMM[jj] - e.XO[jj], w2 = directa ? 0.0 : e.XO[jj] - e.LMM[jj];
        e.W1MM[jj] = w1;
        e.W2MM[jj] = w2;
        const double d = directa ? 0.0 : e.DF[jj];
        e.PFMM[jj] = d > 0.0 ? d * w1 * w1 : 0.0;
        e.QFMM[jj] = d < 0.0 ? -d * w2 * w2 : 0.0;
        if (!directa) r0 -= e.PFMM[jj] / w1 + e.QFMM[jj] / w2;
    }
    e.RFMM[0] = r0;
    for (int i = 0; i < e.m; ++i) {
        double r = e.G[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            const std::size_t c = Expansion::nm(j, i, n);
            const bool directa = directas[jj] != 0;
            const double d = directa ? 0.0 : e.dg(i, j), w1 = e.W1MM[jj], w2 = e.W2MM[jj];
            e.PGMM[c] = d < 0.0 ? -d * w1 * w1 : 0.0;
            e.QGMM[c] = d > 0.0 ? d * w2 * w2 : 0.0;
            if (!directa) r += e.PGMM[c] / w1 + e.QGMM[c] / w2;
        }
        e.RGMM[static_cast<std::size_t>(i)] = r;
    }
    estado_aproximaciones.coeficientes = true;
}

namespace {

// The form of one term of the five kinds without stored coefficients.
struct Termino {
    enum class Forma { directa, reciproca, potencia } forma = Forma::directa;
    double e = 1.0;  // exponent of the power form
};

// Value and derivative of a term of exact derivative d at x, expanded at x0. The reciprocal and power
// forms need x0 > 0 and x > 0; elsewhere the term is the direct one and the variable is named once.
void termino(Termino t, double d, double x, double x0, int j, int n, double& valor, double& derivada) {
    if (t.forma != Termino::Forma::directa && !(x0 > 0.0 && x > 0.0)) {
        avisa_lineal(j, n);
        t.forma = Termino::Forma::directa;
    }
    switch (t.forma) {
        case Termino::Forma::directa:
            valor = d * (x - x0);
            derivada = d;
            break;
        case Termino::Forma::reciproca:
            valor = d * x0 * (x - x0) / x;
            derivada = d * x0 * x0 / (x * x);
            break;
        case Termino::Forma::potencia:
            if (t.e == 1.0) {
                valor = d * x0 * std::log(x / x0);
                derivada = d * x0 / x;
            } else {
                valor = d * (x0 - std::pow(x0, t.e) * std::pow(x, 1.0 - t.e)) / (t.e - 1.0);
                derivada = d * std::pow(x0 / x, t.e);
            }
            break;
    }
}

using Forma = Termino::Forma;

// The form of the objective (restriccion false) or restriction term of exact derivative d at x.
Termino forma(const Expansion& e, bool restriccion, double d, double x) {
    if (e.APRO == "SLA") return {};
    if (e.APRO == "SIA") return {Forma::reciproca};
    if (e.APRO == "SHA") {
        if (restriccion) return d * x > 0.0 ? Termino{Forma::reciproca} : Termino{};
        return d * x >= 0.0 ? Termino{} : Termino{Forma::reciproca};
    }
    if (e.APRO == "GPA") return {Forma::potencia, e.PGPA};
    if (restriccion) return {Forma::potencia, d > 0.0 ? e.PMAX : e.PMIN};  // "GHA "
    return {Forma::potencia, d > 0.0 ? e.PMIN : e.PMAX};
}

// The approximate arrays written by DIAPRO.
struct Salida {
    std::span<double> FA, DFA, GA, DGA;
};

void evalua_explicita(const Expansion& e, int req, const Salida& s) {
    const int n = e.n;
    const bool valores = req == 0 || req == 1, derivadas = req == 0 || req == 2;
    if (!valores && !derivadas) return;
    double fa = e.F[0];
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const double x = e.VOPT[jj], x0 = e.XO[jj], d = e.DF[jj];
        double v = 0.0, dv = 0.0;
        termino(forma(e, false, d, x), d, x, x0, j, n, v, dv);
        fa += v;
        if (derivadas) s.DFA[jj] = dv;
    }
    if (valores) s.FA[0] = fa;
    for (int i = 0; i < e.m; ++i) {
        double ga = e.G[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            const double x = e.VOPT[jj], x0 = e.XO[jj], d = e.dg(i, j);
            double v = 0.0, dv = 0.0;
            termino(forma(e, true, d, x), d, x, x0, j, n, v, dv);
            ga += v;
            if (derivadas) s.DGA[Expansion::nm(j, i, n)] = dv;
        }
        if (valores) s.GA[static_cast<std::size_t>(i)] = ga;
    }
}

// The moving-asymptote approximation at VOPT. A variable marked direct, or a trial value outside its
// asymptotes, takes the linear term (added to the value the asymptote terms have at the expansion point).
void evalua_mma(Expansion& e, int req, const Salida& s) {
    const int n = e.n;
    const bool valores = req == 0 || req == 1, derivadas = req == 0 || req == 2;
    if (!valores && !derivadas) return;
    std::vector<char> lineal(static_cast<std::size_t>(n), 0);
    double fa = e.RFMM[0];
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const double x = e.VOPT[jj], x0 = e.XO[jj], L = e.LMM[jj], U = e.UMM[jj];
        const bool directa = directa_mma(j);
        if (!directa && !(L < x && x < U)) avisa_lineal(j, n);
        if (directa || !(L < x && x < U)) {
            lineal[jj] = 1;
            fa += e.DF[jj] * (x - x0) + (directa ? 0.0 : e.PFMM[jj] / (U - x0) + e.QFMM[jj] / (x0 - L));
            if (derivadas) s.DFA[jj] = e.DF[jj];
            continue;
        }
        const double w1 = U - x, w2 = x - L;
        e.W1MM[jj] = w1;
        e.W2MM[jj] = w2;
        fa += e.PFMM[jj] / w1 + e.QFMM[jj] / w2;
        if (derivadas) s.DFA[jj] = e.PFMM[jj] / (w1 * w1) - e.QFMM[jj] / (w2 * w2);
    }
    if (valores) s.FA[0] = fa;
    for (int i = 0; i < e.m; ++i) {
        double ga = e.RGMM[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            const std::size_t c = Expansion::nm(j, i, n);
            const double x = e.VOPT[jj], x0 = e.XO[jj];
            if (lineal[jj] != 0) {
                const double en_x0 =
                    directa_mma(j) ? 0.0 : e.PGMM[c] / (e.UMM[jj] - x0) + e.QGMM[c] / (x0 - e.LMM[jj]);
                ga += e.dg(i, j) * (x - x0) - en_x0;
                if (derivadas) s.DGA[c] = e.dg(i, j);
                continue;
            }
            const double w1 = e.W1MM[jj], w2 = e.W2MM[jj];
            ga -= e.PGMM[c] / w1 + e.QGMM[c] / w2;
            if (derivadas) s.DGA[c] = -e.PGMM[c] / (w1 * w1) + e.QGMM[c] / (w2 * w2);
        }
        if (valores) s.GA[static_cast<std::size_t>(i)] = ga;
    }
}

}  // namespace

// DIAPRO = DIrecta APROximacion: the approximation APRO of the subproblem at the trial point VOPT.
//   req [in] 0 values FA, GA and derivatives DFA, DGA; 1 values only; 2 derivatives only; other: nothing
// Store:   reads ICON, IMRO (must exist), APRO, LIMOV, PGPA ("GPA "), PMIN, PMAX ("GPA ", "GHA "), TMM, STMM,
//          RLMM ("MMA "), VOPT, XO, F, G, DF, DG; writes FA, DFA, GA, DGA (n x m, variable first). "MMA "
//          also LMM, UMM, XO1, XO2, the coefficients PFMM, QFMM, RFMM, PGMM, QGMM, RGMM, the work W1MM,
//          W2MM and (LIMOV "SI") XAMI = 0.9 L + 0.1 x0, XAMA = 0.9 U + 0.1 x0.
// Blocks:  "MMA " builds its coefficients once per subproblem: at the first call made with ITEROPT 0
//          after nuevo_subproblema_aproximado, with NUMSUBP (ContadoresOptim.subproblema) choosing the
//          asymptote rule; later calls only evaluate. EstadoAproximaciones; Ficheros.IUEVD, IUERR.
// Returns: 0 done; 1 after ERRIRR "ASMEDI" (a setting or array missing or short, nothing computed) or
//          "DIAPRO" (another APRO, after kErrorEspaciado and kAproximacion APRO kNoImplementada).
// Notes:   every kind reproduces F, G, DF, DG at XO. The reciprocal and power forms need x0 > 0 and x > 0,
//          the asymptote form L < x < U: a term outside that domain takes the direct form, and the variable
//          is named once per subproblem on the evolution file (kLineal), so no value that is not finite
//          reaches the solver.
int DIAPRO(int req) {
    Expansion e;
    if (lee_expansion("ASMEDI", e) != 0) return 1;
    Salida s;
    if (!vista_minima(kObjetivoAprox, 1, s.FA) || !vista_minima(kDerivadaObjetivoAprox, e.n, s.DFA) ||
        !vista_minima(kRestriccionesAprox, e.m, s.GA) ||
        !vista_minima(kDerivadasRestriccionesAprox, e.n * e.m, s.DGA)) {
        store::ERRIRR("ASMEDI");
        return 1;
    }
    if (e.mma()) {
        if (store::contadores_optim.ITEROPT == 0 && !estado_aproximaciones.coeficientes) construye_mma(e);
        evalua_mma(e, req, s);
        return 0;
    }
    if (!(e.APRO == "SLA" || e.APRO == "SIA" || e.APRO == "SHA" || e.APRO == "GPA" || e.APRO == "GHA"))
        return aproximacion_no_implementada(e.APRO, "DIAPRO");
    evalua_explicita(e, req, s);
    return 0;
}

}  // namespace mp

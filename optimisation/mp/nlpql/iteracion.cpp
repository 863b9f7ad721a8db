// optimisation/mp/nlpql/iteracion.cpp: NLPQL2, the iteration of the NLPQL solver: a quasi-Newton (BFGS)
// matrix in factored form with Powell's damped update, quadratic subproblems by least squares, an extra
// variable that makes an inconsistent subproblem solvable, an augmented Lagrangian merit function with an
// Armijo line search, and a direction from the merit function itself as the last resort. Called by the
// drivers (controladores.cpp), the benchmarks and the tests; calls SUBPQL, the routines of merito.cpp,
// the caller's FUNC and GRAD, TIEMPOSCPU and CABPAG. Writes EstadoNLPQL, ContadoresOptim.ITEROPT and
// EstadoAuxiliar.PASOSBL; the run's arrays live with its owner between calls. Each step of the method is
// one routine of IteracionNLPQL that returns the step that follows.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "optimisation/mp/internal.h"

namespace mp {

EstadoNLPQL estado_nlpql;

namespace {

constexpr double kDiminuto = 1.0e-70;
constexpr double kDeltaMaximo = 0.9;      // largest accepted inconsistency variable
constexpr double kCrecimientoRho = 10.0;  // growth of rho and of the penalties
constexpr double kRhoMaximo = 1000.0;     // cap of rho (and of the penalties of the last resort)
constexpr double kPenalizacionMaxima = 1.0e9;
constexpr double kPenalizacionInicial = 0.01;
constexpr double kArmijo = 1.0e-4;
constexpr double kReduccionMinima = 0.1;
constexpr int kIteracionesCasiOptimas = 3;

// Number layouts of the reports.
std::string e(double v, int w, int d) { return fileio::edita_e(v, w, d); }
std::string i(std::int64_t v, int w) { return fileio::edita_i(v, w); }
std::string junta(std::initializer_list<std::string_view> partes) {
    std::string linea;
    for (const std::string_view p : partes) linea += p;
    return linea;
}

// Opens or closes a CPU-time phase, whatever state it is in (the phase timer toggles by name).
void fase(std::string_view nombre, bool abrir) {
    const store::Texto<8> t(nombre);
    const auto& tf = store::tiempos_fases;
    bool abierta = false;
    for (int k = 0; k < tf.n_fases; ++k)
        abierta = abierta || tf.fases[static_cast<std::size_t>(k)].nombre == t.vista();
    if (abierta != abrir) store::TIEMPOSCPU(nombre);
}

bool finitos(std::span<const double> v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

// Lines of values, `por_linea` a line, each line begun by `inicio`.
void valores(int unidad, std::string_view inicio, std::span<const double> v, int w, int d,
             int por_linea = 4) {
    std::string linea(inicio);
    for (std::size_t k = 0; k < v.size(); ++k) {
        linea += e(v[k], w, d);
        if ((k + 1) % static_cast<std::size_t>(por_linea) == 0 || k + 1 == v.size()) {
            escribe(unidad, linea);
            linea = inicio;
        }
    }
}

// Lines of "index value" groups, four a line.
void pares(int unidad, std::span<const double> v, int ancho_indice) {
    std::string linea;
    for (std::size_t k = 0; k < v.size(); ++k) {
        linea += "  " + i(static_cast<std::int64_t>(k + 1), ancho_indice) + " " + e(v[k], 13, 6);
        if ((k + 1) % 4 == 0 || k + 1 == v.size()) {
            escribe(unidad, linea);
            linea.clear();
        }
    }
}

void a_ambos(int listado, int evolucion, std::string_view texto) {
    escribe(listado, texto);
    escribe(evolucion, texto);
}

// The steps of the iteration, each the routine of the same name, which returns the step that follows;
// `fin` ends the call (a finished run, or a return to the caller for an evaluation).
enum class Paso {
    inicio_nuevo,
    inicio_iteracion,
    cuenta_iteracion,
    direccion_busqueda,
    rho_inconsistencia,
    subproblema_delta,
    direccion_lagrangiano,
    tratamiento_direccion,
    pruebas_parada,
    penalizaciones,
    funcion_merito,
    inicio_busqueda,
    punto_prueba,
    evaluacion_prueba,
    gradientes,
    actualizacion_cuasi_newton,
    fin_iteracion,
    fin
};

// One call of NLPQL2: the run's arrays and state under short names, the measures of the iteration, and
// the steps.
struct IteracionNLPQL {
    TrabajoNLPQL& t;
    const FuncionesNLPQL& funciones;
    const int unidad_listado, unidad_evolucion, unidad_errores;
    EstadoNLPQL& est = estado_nlpql;
    decltype(EstadoNLPQL::VLOG)& vlog = est.VLOG;
    decltype(store::contadores_optim.ITEROPT)& iter = store::contadores_optim.ITEROPT;
    const int M = t.M, ME = t.ME, N = t.N, mmax = t.MMAX(), nmax = t.NMAX(), mn2 = M + 2 * N;
    const std::span<double> x = t.X.first(static_cast<std::size_t>(N)), d = t.DEL;
    double& F = t.F[0];
    double& PHI = t.PHI[0];
    double& DBD = t.DBD[0];
    double& ALF0 = t.ALF0[0];
    double& PROD = t.PROD[0];
    std::int32_t& ILIN = t.ILIN[0];
    std::int32_t& IFLI = t.IFLI[0];
    const std::span<double> G = t.G.first(static_cast<std::size_t>(M));
    const std::span<double> U = t.U;
    const double tol = std::sqrt(est.ACC), raiz4 = std::sqrt(tol);
    const std::span<double> subtrabajo = t.WA.subspan(40);
    const std::span<std::int32_t> subentero = t.KWA.subspan(10);
    Impresion imp{};
    // Measures of the iteration (tratamiento_direccion), kept for the stopping tests.
    double dnorm = 0.0, lnorm = 0.0, lmax = 0.0, compl_ = 0.0, viol = 0.0, vmax = 0.0;
    int nviol = 0, jmax = 0;

    static std::size_t z(int k) { return static_cast<std::size_t>(k - 1); }
    double& dcl(int a, int b) { return t.DCL[static_cast<std::size_t>((a - 1) + (b - 1) * nmax)]; }
    double& dg(int j, int k) { return t.DG[static_cast<std::size_t>((j - 1) + (k - 1) * mmax)]; }

    // Values that are not finite: the errors-file line and status 5.
    Paso no_finitos(std::string_view donde) {
        escribe(unidad_errores, std::string(mensaje_nlpql::kNoFinito) + std::string(donde));
        est.ESTNLP = kNoFinitos;
        return Paso::fin_iteracion;
    }
    bool gradientes_finitos() {
        if (!finitos(t.DF.first(static_cast<std::size_t>(N)))) return false;
        for (int j = 1; j <= M; ++j)
            if (t.ACTI[z(j)] != 0)
                for (int k = 1; k <= N; ++k)
                    if (!std::isfinite(dg(j, k))) return false;
        return true;
    }
    int llama_subproblema(int m, int me, int n, std::span<double> clf) {
        ++est.NQL;
        return SUBPQL(m, me, mmax, n, nmax, t.DCL, clf, t.DG, t.G, t.V, t.WOP, d, U, subtrabajo, subentero,
                      unidad_evolucion);
    }
    Paso fallo_subproblema(int k) {
        est.ESTNLP = kFalloSubproblema + k;
        if (imp.IEVO != 0) {
            a_ambos(unidad_listado, unidad_evolucion, " **AVISO** ");
            a_ambos(unidad_listado, unidad_evolucion,
                    fileio::texto_libre({" Error (", k, ") en resolucion subproblema cuadrático"}));
            if (k == 2) a_ambos(unidad_listado, unidad_evolucion, " Numero máximo de iteraciones en NNLS");
        }
        return Paso::fin_iteracion;
    }

    // Entry: the phase, the print flags, and the step where this call goes on (a run continued in MODE 2
    // or 7 after the caller's evaluation, or after a finished iteration), else a fresh start.
    Paso entrada() {
        fase("NLPQL2", true);
        store::estado_auxiliar.PASOSBL = 0;
        PARINL(imp, iter);
        vlog[3] = vlog[4] = vlog[5] = 0;
        Paso paso = Paso::inicio_nuevo;
        if (est.MODE == 2 || est.MODE == 7) {
            vlog[5] = 1;
            if (est.ESTNLP == kEvaluaFunciones) paso = Paso::evaluacion_prueba;
            if (est.ESTNLP == kEvaluaGradientes) paso = Paso::actualizacion_cuasi_newton;
        }
        if (est.ESTNLP == kIteracionHecha) paso = Paso::inicio_iteracion;
        VERIFICA(vlog[5] != 0 || (funciones.FUNC && funciones.GRAD),
                 "FUNC and GRAD given in the self-evaluating modes");
        return paso;
    }

    // Fresh start: counters, the first evaluation, scaling, the starting factor, multipliers and penalties.
    Paso inicio_nuevo() {
        iter = 0;
        est.NQL = 0;
        t.NOPT[0] = 0;
        vlog[0] = vlog[1] = 0;
        if (vlog[5] == 0) {
            est.NFUN = est.NGRA = 0;
            for (int j = 1; j <= M; ++j) t.ACTI[z(j)] = 1;
            funciones.FUNC(M, ME, mmax, N, F, G, x);
            funciones.GRAD(M, ME, mmax, N, F, G, t.DF, t.DG, x, t.ACTI);
        }
        ++est.NFUN;
        ++est.NGRA;
        if (!std::isfinite(F) || !finitos(G) || !gradientes_finitos() || !finitos(x))
            return no_finitos(mensaje_nlpql::kEnInicio);
        OPTIM3(1, t, U, est.SCBO, imp.INFA, unidad_listado, unidad_errores);
        t.DF[z(nmax)] = 0.0;
        t.CLF[z(nmax)] = 0.0;
        for (int k = 1; k <= nmax; ++k) dcl(nmax, k) = dcl(k, nmax) = 0.0;
        dcl(nmax, nmax) = 1.0;
        if (est.MODE == 1 || est.MODE == 6) {
            if (FACCHO(N, nmax, t.DCL, t.CD, t.CLF, t.DF, imp.INFA, unidad_listado) != 0) {
                est.ESTNLP = kFactorNulo;
                return Paso::fin_iteracion;
            }
        } else {
            for (int a = 1; a <= N; ++a) {
                for (int b = 1; b <= N; ++b) dcl(a, b) = a == b ? 1.0 : 0.0;
                t.CD[z(a)] = 1.0;
                t.CLF[z(a)] = t.DF[z(a)];
            }
        }
        for (int j = 1; j <= mn2; ++j) {
            t.VMU[z(j)] = (est.MODE == 1 || est.MODE == 6) ? U[z(j)] : 0.0;
            t.PEN[z(j)] = kPenalizacionInicial;
        }
        FUNMER(3, t, est.ACC);
        return Paso::inicio_iteracion;
    }

    // Start of an iteration: the report of the iterate when any print flag is set.
    Paso inicio_iteracion() {
        fase("ITER-RQP", true);
        vlog[2] = 0;
        if (imp.alguna != 0) {
            OPTIM3(7, t, U, est.SCBO, imp.INFA, unidad_listado, unidad_errores);
            Impresion bloques;
            PARINL(bloques, iter);
            imp.INFA = bloques.INFA;
            int lineas = 0;
            if (unidad_listado > 0) store::CABPAG(unidad_listado, lineas, 0);
            escribe(unidad_listado, "");
            escribe(unidad_listado, "");
            escribe(unidad_listado, " Resultados algoritmo de optimizacion");
            escribe(unidad_listado, " " + std::string(36, '='));
            escribe(unidad_listado, "");
            escribe(unidad_listado, " Iteracion   " + i(iter, 3));
            if (bloques.VARS != 0) {
                escribe(unidad_listado, " Variables de Optimizacion:");
                pares(unidad_listado, x, 3);
            }
            if (bloques.FOBJ != 0) {
                escribe(unidad_listado, " Funcion objetivo: " + e(F, 15, 8));
                escribe(unidad_listado, " " + std::string(17, '='));
            }
            if (bloques.REST != 0 && M > 0) {
                escribe(unidad_listado, " Restricciones:");
                pares(unidad_listado, G, 4);
            }
            if (bloques.DFOB != 0) {
                escribe(unidad_listado, " Derivadas funcion objetivo:");
                valores(unidad_listado, "  ", t.DF.first(static_cast<std::size_t>(N)), 16, 6);
            }
            if (bloques.DRES != 0 && M > 0) {
                escribe(unidad_listado, " Derivadas restricciones:");
                std::vector<double> fila(static_cast<std::size_t>(N));
                for (int j = 1; j <= M; ++j) {
                    escribe(unidad_listado, "  Rest.:" + i(j, 4));
                    for (int k = 1; k <= N; ++k) fila[z(k)] = dg(j, k);
                    valores(unidad_listado, "  ", fila, 16, 6);
                }
            }
            if (bloques.MULT != 0) {
                escribe(unidad_listado, " Multiplicadores:");
                valores(unidad_listado, "  ", t.VMU.first(static_cast<std::size_t>(mn2)), 16, 6);
            }
            OPTIM3(4, t, U, est.SCBO, imp.INFA, unidad_listado, unidad_errores);
        }
        return Paso::cuenta_iteracion;
    }

    // Iteration count and its limit.
    Paso cuenta_iteracion() {
        ++iter;
        if (iter >= est.MAXI) {
            est.ESTNLP = kLimiteIteraciones;
            escribe(unidad_listado, " Numero maximo de iteraciones");
            if (imp.INFA != 0) escribe(unidad_evolucion, " Numero maximo de iteraciones");
            return Paso::fin_iteracion;
        }
        return Paso::direccion_busqueda;
    }

    // Search direction: the bounds of the step and the plain quadratic subproblem (MODE < 5).
    Paso direccion_busqueda() {
        for (int k = 1; k <= N; ++k) {
            t.V[z(k)] = t.XOMI[z(k)] - x[z(k)];
            t.WOP[z(k)] = t.XOMA[z(k)] - x[z(k)];
        }
        d[z(nmax)] = 0.0;
        if (est.MODE < 5) {
            const int fallo = llama_subproblema(M, ME, N, t.CLF);
            vlog[3] = 0;
            d[z(nmax)] = 0.0;
            if (fallo == 0) {
                vlog[4] = 0;
                return Paso::tratamiento_direccion;
            }
        }
        return Paso::rho_inconsistencia;
    }

    // From the second iteration on, rho of the inconsistency variable from the previous step.
    Paso rho_inconsistencia() {
        if (iter >= 2) {
            const double delta = d[z(nmax)];
            const double rho =
                delta < 1.0 ? 2.0 * std::sqrt(std::max(DBD, 0.0)) * std::fabs(t.DFDE[0]) / (1.0 - delta)
                            : kRhoMaximo;
            dcl(nmax, nmax) = std::min(kRhoMaximo, std::max(1.0, rho));
        }
        return Paso::subproblema_delta;
    }

    // The subproblem with the inconsistency variable delta, rho growing while delta stays large.
    Paso subproblema_delta() {
        std::fill(d.begin(), d.end(), 0.0);
        d[z(nmax)] = 1.0;
        for (int j = 1; j <= M; ++j) dg(j, nmax) = t.ACTI[z(j)] != 0 ? -G[z(j)] : 0.0;
        t.V[z(nmax)] = 0.0;
        t.WOP[z(nmax)] = 1.0;
        const int fallo = llama_subproblema(M, ME, nmax, t.CLF);
        vlog[3] = 1;
        if (fallo != 0) return fallo_subproblema(fallo);
        // Drop the two multipliers of delta's bounds: U keeps restrictions, N lower, N upper.
        for (int k = 1; k <= N; ++k) U[z(M + N + k)] = U[z(M + N + 1 + k)];
        const double delta = d[z(nmax)];
        if (imp.INFA != 0)
            a_ambos(unidad_listado, unidad_evolucion,
                    " Prevencion de inconsistencia: DELTA   " + e(delta, 13, 4));
        if (imp.IEVO != 0)
            a_ambos(unidad_listado, unidad_evolucion,
                    " Parametro de penalizacion DELTA: RHO   " + e(std::sqrt(dcl(nmax, nmax)), 13, 4));
        if (delta < kDeltaMaximo) {
            vlog[4] = 0;
            return Paso::tratamiento_direccion;
        }
        const double antes = dcl(nmax, nmax);
        dcl(nmax, nmax) = antes * kCrecimientoRho;
        return antes < kRhoMaximo ? Paso::subproblema_delta : Paso::direccion_lagrangiano;
    }

    // The last resort: the direction of the augmented Lagrangian merit function.
    Paso direccion_lagrangiano() {
        vlog[4] = 1;
        if (imp.IEVO != 0) {
            a_ambos(unidad_listado, unidad_evolucion, " **AVISO**");
            a_ambos(unidad_listado, unidad_evolucion, " Direccion de busqueda tipo Lagrangiano Aumentado");
        }
        FUNMER(4, t, est.ACC);
        for (int k = 1; k <= N; ++k) t.CLF[z(k)] = t.DPHI[z(k)];
        const int fallo = llama_subproblema(0, 0, N, t.CLF);
        if (fallo != 0) return fallo_subproblema(fallo);
        for (int k = 2 * N; k >= 1; --k) U[z(M + k)] = U[z(k)];
        for (int j = 1; j <= M; ++j) U[z(j)] = t.VMU[z(j)] - t.DPHI[z(N + j)];
        return Paso::tratamiento_direccion;
    }

    // The direction kept inside the bounds, the products it needs and the measures of the iterate.
    Paso tratamiento_direccion() {
        for (int k = 1; k <= N; ++k) d[z(k)] = std::max(t.V[z(k)], std::min(t.WOP[z(k)], d[z(k)]));
        if (!finitos(d.first(static_cast<std::size_t>(N)))) return no_finitos(mensaje_nlpql::kEnDireccion);
        t.ALFM[0] = 1.0;
        GRALAG(t, vlog[4] != 0);
        double dfde = 0.0;
        for (int k = 1; k <= N; ++k) dfde += t.DF[z(k)] * d[z(k)];
        t.DFDE[0] = dfde;
        for (int k = 1; k <= N; ++k) {
            t.DLAO[z(k)] = t.DLA[z(k)];
            t.XOLD[z(k)] = x[z(k)];
        }
        for (int j = 1; j <= mn2; ++j) t.VMUO[z(j)] = t.VMU[z(j)];
        DBD = 0.0;
        for (int a = 1; a <= N; ++a) {
            double s = 0.0;
            for (int b = a; b <= N; ++b) s += dcl(a, b) * d[z(b)];
            t.ETA[z(a)] = s;
            DBD += s * s;
        }
        for (int a = 1; a <= N; ++a) {
            double s = 0.0;
            for (int b = 1; b <= a; ++b) s += dcl(b, a) * t.ETA[z(b)];
            t.BDEL[z(a)] = s;
        }
        const double scf = vlog[0] != 0 ? t.SCF[0] : 1.0;
        dnorm = lnorm = lmax = 0.0;
        for (int k = 1; k <= N; ++k) {
            dnorm += d[z(k)] * d[z(k)];
            lnorm += t.DLA[z(k)] * t.DLA[z(k)];
            lmax = std::max(lmax, std::fabs(t.DLA[z(k)]));
        }
        dnorm = std::sqrt(dnorm);
        lnorm = std::sqrt(lnorm) / scf;
        compl_ = std::fabs(dfde) / scf;
        for (int j = 1; j <= M; ++j) compl_ += std::fabs(U[z(j)] * G[z(j)]);
        for (int k = 1; k <= N; ++k)
            compl_ += std::fabs(U[z(M + k)] * t.V[z(k)]) + std::fabs(U[z(M + N + k)] * t.WOP[z(k)]);
        viol = vmax = 0.0;
        nviol = jmax = 0;
        for (int j = 1; j <= M; ++j) {
            if (j > ME && !(G[z(j)] < est.ACC)) continue;
            const double v = std::fabs(G[z(j)]) / (vlog[1] != 0 ? t.SCG[z(j)] : 1.0);
            viol += v;
            ++nviol;
            if (v > vmax) {
                vmax = v;
                jmax = j;
            }
        }
        if (imp.INFA != 0) {
            escribe(unidad_listado, " Norma E. dirección de búsqueda       " + e(dnorm, 12, 5));
            escribe(unidad_listado, " Norma E. Gradiente de Lagrangiano    " + e(lnorm, 12, 5));
            escribe(unidad_listado, " Suma de violación de restricciones   " + e(viol, 12, 5));
            escribe(unidad_listado, " Maxima violación de restricciones    " + e(vmax, 12, 5));
            escribe(unidad_listado, " Maxima violación en la restricción   " + i(jmax, 15));
        }
        if (imp.IEVO != 0) {
            if (vlog[4] != 0) {
                a_ambos(unidad_listado, unidad_evolucion, " ** AVISO **");
                a_ambos(unidad_listado, unidad_evolucion,
                        " Direccion de busqueda tipo Lagrangiano Aumentado");
            }
            a_ambos(unidad_listado, unidad_evolucion,
                    junta({" ", i(iter - 1, 4), "  F = ", e(F / scf, 12, 5), "  R(", i(jmax, 5),
                           ") = ", e(-vmax, 12, 5), "  ä(", i(nviol, 3), ") Rv = ", e(-viol, 12, 5)}));
            a_ambos(unidad_listado, unidad_evolucion,
                    junta({"       í = ", e(PHI / scf, 12, 5), "  |d| =", e(dnorm, 12, 5), "  |L| =",
                           e(lnorm, 12, 5), "  alfa0(", i(ILIN, 3), ") = ", fileio::edita_f(ALF0, 8, 5)}));
        }
        return Paso::pruebas_parada;
    }

    // Whether the point meets every restriction within ACC, or lies within ACC (relative to the variables)
    // of a point that meets their linearisation: the step the subproblem still asks for is that short. The
    // sum of the violations alone lets through a point sqrt(ACC) outside, and nothing pulls such a point
    // further in when the objective's gradient is zero (an objective constant in the variables).
    [[nodiscard]] bool factible() const {
        if (vmax <= est.ACC) return true;
        double escala = 1.0;
        for (const double v : x) escala = std::max(escala, std::fabs(v));
        return dnorm <= est.ACC * escala;
    }

    // Stopping tests.
    Paso pruebas_parada() {
        if (DBD < kDiminuto) {
            if (viol < tol && factible()) {
                est.ESTNLP = kOptimo;
                return Paso::fin_iteracion;
            } else if (DBD > 0.0) {
                return Paso::penalizaciones;
            } else if (vlog[4] != 0) {
                est.ESTNLP = kPasoNulo;
                if (imp.IEVO != 0)
                    a_ambos(unidad_listado, unidad_evolucion,
                            " *\"Underflow\" en D(T)*B*D e iteracion imposible X");
                return Paso::fin_iteracion;
            } else {
                return Paso::direccion_lagrangiano;
            }
        }
        if (compl_ < est.ACC && viol <= tol && factible()) {
            ++t.NOPT[0];
            if (lmax <= raiz4 || DBD <= est.ACC || t.NOPT[0] >= kIteracionesCasiOptimas) {
                est.ESTNLP = kOptimo;
                return Paso::fin_iteracion;
            }
        }
        return Paso::penalizaciones;
    }

    // Penalty parameters, and their report.
    Paso penalizaciones() {
        if (vlog[4] == 0) {
            t.WA[0] = DBD;
            t.WA[1] = d[z(nmax)];
            t.WA[2] = kPenalizacionMaxima;
            t.WA[3] = iter;
            FUNMER(2, t, est.ACC);
        } else {
            double s = 0.0;
            for (int k = 1; k <= N; ++k)
                s += t.DPHI[z(k)] * d[z(k)] + std::fabs(U[z(M + k)] * t.V[z(k)]) +
                     std::fabs(U[z(M + N + k)] * t.WOP[z(k)]);
            if (s <= raiz4)
                for (int j = 1; j <= mn2; ++j)
                    t.PEN[z(j)] = std::min(kRhoMaximo, kCrecimientoRho * t.PEN[z(j)]);
        }
        if (imp.INFA != 0) escribe(unidad_listado, " Producto D(T)*B*D   " + e(DBD, 16, 8));
        if (imp.PARP != 0) {
            escribe(unidad_listado, " Parámetros de penalización");
            escribe(unidad_listado, "");
            valores(unidad_listado, " ", t.PEN.first(static_cast<std::size_t>(mn2)), 16, 8);
        }
        return Paso::funcion_merito;
    }

    // Merit function and its slope along the direction; the penalties grow until it descends.
    Paso funcion_merito() {
        FUNMER(3, t, est.ACC);
        if (vlog[4] == 0) FUNMER(4, t, est.ACC);
        double s = 0.0;
        for (int k = 1; k <= N; ++k) s += t.DPHI[z(k)] * d[z(k)];
        for (int j = 1; j <= mn2; ++j) s += (U[z(j)] - t.VMU[z(j)]) * t.DPHI[z(N + j)];
        PROD = s;
        if (PROD < 0.0) {
            if (imp.INFA != 0) escribe(unidad_listado, " Producto DFI*P   " + e(PROD, 13, 4));
            IFLI = 0;
            return Paso::inicio_busqueda;
        }
        double mayor = 0.0;
        for (int j = 1; j <= mn2; ++j) {
            t.PEN[z(j)] *= kCrecimientoRho;
            mayor = std::max(mayor, t.PEN[z(j)]);
        }
        if (mn2 > 0 && mayor < kPenalizacionMaxima) {
            if (vlog[4] != 0) FUNMER(4, t, est.ACC);
            return Paso::funcion_merito;
        } else if (DBD <= est.ACC && dnorm * dnorm <= est.ACC && viol <= tol && factible()) {
            // A feasible point whose step is below the accuracy: the merit function cannot fall
            // further in double precision, so the point is the solution. The step itself must be that
            // short: a small d'Bd alone may come from a quasi-Newton factor that has shrunk (repeated
            // restrictions whose multipliers the iteration shares out), with a step far from negligible.
            est.ESTNLP = kOptimo;
            return Paso::fin_iteracion;
        } else if (vlog[4] != 0) {
            est.ESTNLP = kSinDescenso;
            if (imp.IEVO != 0)
                a_ambos(unidad_listado, unidad_evolucion,
                        " Dirección de búsqueda no util: DFI*P" + e(PROD, 13, 4));
            return Paso::fin_iteracion;
        } else if (vlog[3] != 0 && DBD >= est.ACC && dcl(nmax, nmax) < kRhoMaximo) {
            dcl(nmax, nmax) *= kCrecimientoRho;
            return Paso::subproblema_delta;
        } else {
            return Paso::direccion_lagrangiano;
        }
    }

    // Start of the line search.
    Paso inicio_busqueda() {
        t.WA[5] = PHI;
        ALF0 = t.ALFM[0];
        ILIN = 1;
        PROD *= ALF0;
        t.WA[6] = ALF0;
        IFLI = -1;
        return Paso::punto_prueba;
    }

    // Trial point of the line search, and what follows by the outcome of its last test.
    Paso punto_prueba() {
        for (int k = 1; k <= N; ++k) x[z(k)] = t.XOLD[z(k)] + ALF0 * d[z(k)];
        for (int j = 1; j <= mn2; ++j) t.VMU[z(j)] = t.VMUO[z(j)] + ALF0 * (U[z(j)] - t.VMUO[z(j)]);
        if (IFLI == 0) {
            vlog[2] = 1;
            if (imp.INFA != 0)
                escribe(unidad_listado, ILIN == 1
                                            ? std::string("    Busqueda lineal Util en un paso: Alfa = 1.")
                                            : "    Busqueda lineal Util en " + i(ILIN, 3) +
                                                  " pasos:" + " Alfa =" + e(ALF0, 13, 4));
            return Paso::gradientes;
        } else if (IFLI == 1) {
            est.ESTNLP = kLimiteBusqueda;
            escribe(unidad_evolucion, " **AVISO**");
            escribe(unidad_evolucion, "  Numero máximo de evaluaciones de función en busqueda lineal");
            return Paso::fin_iteracion;
        } else if (vlog[5] != 0) {
            est.ESTNLP = kEvaluaFunciones;
            if (ILIN > 1) store::estado_auxiliar.PASOSBL = 1;
            fase("NLPQL2", false);
            return Paso::fin;
        } else {
            funciones.FUNC(M, ME, mmax, N, F, G, x);
            return Paso::evaluacion_prueba;
        }
    }

    // Evaluation of the trial point and the Armijo test (also the entry after the caller evaluated it).
    Paso evaluacion_prueba() {
        ++est.NFUN;
        const bool valido = std::isfinite(F) && finitos(G);
        if (valido) {
            OPTIM3(5, t, U, est.SCBO, imp.INFA, unidad_listado, unidad_errores);
            FUNMER(3, t, est.ACC);
        }
        if (ILIN >= est.MAXF) {
            IFLI = 1;
        } else if (valido && kArmijo * PROD >= PHI - t.WA[5]) {
            IFLI = 0;
        } else {
            const double cambio = PHI - t.WA[5];
            const double factor =
                valido ? std::max(kReduccionMinima, 0.5 * PROD / (PROD - cambio)) : kReduccionMinima;
            ++ILIN;
            ALF0 *= factor;
            PROD *= factor;
            t.WA[6] = factor;
            IFLI = -1;
        }
        return Paso::punto_prueba;
    }

    // Active set, unscaled functions and the gradients at the new point.
    Paso gradientes() {
        FUNMER(1, t, est.ACC);
        OPTIM3(6, t, U, est.SCBO, imp.INFA, unidad_listado, unidad_errores);
        if (vlog[5] != 0) {
            est.ESTNLP = kEvaluaGradientes;
            fase("NLPQL2", false);
            return Paso::fin;
        }
        funciones.GRAD(M, ME, mmax, N, F, G, t.DF, t.DG, x, t.ACTI);
        return Paso::actualizacion_cuasi_newton;
    }

    // Quasi-Newton update of the factor with Powell's damping (also the entry after the caller's gradients).
    Paso actualizacion_cuasi_newton() {
        ++est.NGRA;
        OPTIM3(4, t, U, est.SCBO, imp.INFA, unidad_listado, unidad_errores);
        if (!std::isfinite(F) || !finitos(G) || !gradientes_finitos())
            return no_finitos(mensaje_nlpql::kEnGradiente);
        GRALAG(t, vlog[4] != 0);
        double sy = 0.0;
        DBD *= ALF0 * ALF0;
        for (int k = 1; k <= N; ++k) {
            t.ETA[z(k)] = t.DLA[z(k)] - t.DLAO[z(k)];
            sy += ALF0 * d[z(k)] * t.ETA[z(k)];
            t.BDEL[z(k)] *= ALF0;
        }
        if (DBD > kDiminuto) {
            double factor = 1.0 / sy;
            if (sy < 0.2 * DBD) {
                const double theta = 0.8 * DBD / (DBD - sy);
                for (int k = 1; k <= N; ++k) t.ETA[z(k)] = theta * t.ETA[z(k)] + (1.0 - theta) * t.BDEL[z(k)];
                factor = 1.0 / (0.2 * DBD);
            }
            const double rz = std::sqrt(factor), rw = std::sqrt(1.0 / DBD);
            for (int k = 1; k <= N; ++k) {
                t.ETA[z(k)] *= rz;
                t.BDEL[z(k)] *= rw;
            }
            ACTFAC(N, nmax, t.DCL, t.CD, t.ETA, t.BDEL);
        }
        if (FACCHO(N, nmax, t.DCL, t.CD, t.CLF, t.DF, imp.INFA, unidad_listado) != 0) {
            est.ESTNLP = kFactorNulo;
            return Paso::fin_iteracion;
        }
        fase("ITER-RQP", false);
        if (vlog[5] != 0) {
            est.ESTNLP = kIteracionHecha;
            fase("NLPQL2", false);
            return Paso::fin;
        }
        return Paso::inicio_iteracion;
    }

    // End of the run: unscaled values and the convergence report.
    Paso fin_iteracion() {
        OPTIM3(3, t, U, est.SCBO, imp.INFA, unidad_listado, unidad_errores);
        if (imp.RESF != 0) {
            escribe(unidad_listado, "1");
            escribe(unidad_listado, "");
            escribe(unidad_listado, " ANALISIS DE LA CONVERGENCIA");
            escribe(unidad_listado, "");
            const std::string nueve(9, ' ');
            escribe(unidad_listado, " Valor Funcion objetivo ..." + e(F, 16, 8));
            escribe(unidad_listado, " Valores de las variables");
            valores(unidad_listado, nueve, x, 16, 8);
            escribe(unidad_listado, " Valores de los Multiplicadores ");
            valores(unidad_listado, nueve, U.first(static_cast<std::size_t>(mn2)), 16, 8);
            if (M > 0) {
                escribe(unidad_listado, " Valores de las restricciones");
                valores(unidad_listado, nueve, G, 16, 8);
            }
            escribe(unidad_listado, " Distancias a los limites inferiores");
            valores(unidad_listado, nueve, t.V.first(static_cast<std::size_t>(N)), 16, 8);
            escribe(unidad_listado, " Distancias a los limites superiores");
            valores(unidad_listado, nueve, t.WOP.first(static_cast<std::size_t>(N)), 16, 8);
            escribe(unidad_listado, " Numero de evaluaciones de funciones    " + i(est.NFUN, 4));
            escribe(unidad_listado, " Numero de evaluaciones de gradientes   " + i(est.NGRA, 4));
            escribe(unidad_listado, " Numero de subproblemas cuadraáticos    ." + i(est.NQL, 4));
            for (int k = 0; k < 3; ++k) escribe(unidad_listado, "");
        }
        fase("ITER-RQP", false);
        fase("NLPQL2", false);
        return Paso::fin;
    }

    // The step `paso`; returns the one that follows.
    Paso da_paso(Paso paso) {
        switch (paso) {
            case Paso::inicio_nuevo:
                return inicio_nuevo();
            case Paso::inicio_iteracion:
                return inicio_iteracion();
            case Paso::cuenta_iteracion:
                return cuenta_iteracion();
            case Paso::direccion_busqueda:
                return direccion_busqueda();
            case Paso::rho_inconsistencia:
                return rho_inconsistencia();
            case Paso::subproblema_delta:
                return subproblema_delta();
            case Paso::direccion_lagrangiano:
                return direccion_lagrangiano();
            case Paso::tratamiento_direccion:
                return tratamiento_direccion();
            case Paso::pruebas_parada:
                return pruebas_parada();
            case Paso::penalizaciones:
                return penalizaciones();
            case Paso::funcion_merito:
                return funcion_merito();
            case Paso::inicio_busqueda:
                return inicio_busqueda();
            case Paso::punto_prueba:
                return punto_prueba();
            case Paso::evaluacion_prueba:
                return evaluacion_prueba();
            case Paso::gradientes:
                return gradientes();
            case Paso::actualizacion_cuasi_newton:
                return actualizacion_cuasi_newton();
            case Paso::fin_iteracion:
                return fin_iteracion();
            case Paso::fin:
                break;
        }
        return Paso::fin;
    }
};

}  // namespace

// NLPQL2: minimise f(x) subject to g_j(x) = 0 (j <= ME), g_j(x) >= 0 (j > ME) and XOMI <= x <= XOMA.
//   t [in,out] the arrays of the run (mp.h); kept by the caller between calls
//   funciones [in] FUNC and GRAD, called in the modes other than 2 and 7
//   unidad_listado, unidad_evolucion, unidad_errores [in] the report units (<= 0: nothing written)
// Blocks:  reads and writes EstadoNLPQL (ESTNLP the status word: on entry -1, -2 and 9 continue a run in
//          MODE 2 or 7, any other value starts one; on return the codes of mp.h), ContadoresOptim.ITEROPT
//          (0 at a fresh start, +1 per iteration), EstadoAuxiliar.PASOSBL (1 when it returns for a
//          line-search trial beyond the first).
// Notes:   Schittkowski's NLPQL method (Ann. Oper. Res. 5, 1985/86). In MODE 2 and 7 the caller evaluates
//          F, G, DF, DG at the start point before the first call. A trial point whose F or G is not finite
//          is rejected like a failed Armijo test (smallest step factor); values that are not finite at the
//          start, in the derivatives or in the direction end the run with status 5 and a line in the
//          errors file, so that X never holds them. F, G and U are returned unscaled.
void NLPQL2(TrabajoNLPQL& t, const FuncionesNLPQL& funciones, int unidad_listado, int unidad_evolucion,
            int unidad_errores) {
    IteracionNLPQL it{t, funciones, unidad_listado, unidad_evolucion, unidad_errores};
    for (Paso paso = it.entrada(); paso != Paso::fin;) paso = it.da_paso(paso);
}

}  // namespace mp

// penalizaciones_ag.cpp: the penalty rules of one restriction kind of a finite-element problem (ag_restX):
// the amplified restriction values, the violation measure and the penalty law of the forms "Coef",
// "Fobj", "Fopt", the distribution over the elements of the form "RepB" (the material each violating
// element lacks, in weight), and the generation, history and population factors. Called by EvalIndivAG
// for the kinds D, T, E; calls the model, results, design and restriction queries, COEFSA and ConvVB_VD.
// Blocks: reads ParamsAG; writes EstadoPenalAG (the kind's RMODAG, worst value, position, negative sum,
// COEFCP, COEFCPP, TOLDIN, NVIOL, CONTVIO); IESTADO 10 (invalid form or law) or 1 (a query failed).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "design/design.h"
#include "model/model.h"
#include "optimisation/heuristic/internal.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"

namespace heuristica {

namespace {

// A failed query inside ag_restX: the message and the state word 1.
void falla_consulta() {
    store::AVISOS("ATENCION_NoA", "** ERROR ** En ag_restX");
    store::estado_general.IESTADO = 1;
}

// The fraction of the run behind: IGEN / MAXGEN in single precision (0 while MAXGEN is not set).
float fraccion_generaciones() {
    const ParamsAG& p = params_ag;
    return p.MAXGEN > 0 ? static_cast<float>(p.IGEN) / static_cast<float>(p.MAXGEN) : 0.0f;
}

// The history and population coefficients of a kind, the generation factor, and their product h
// applied to the penalty and to every element penalty; then the division by the violations.
void factores(const ClaseAG& c, int nueva_generacion, double& P, std::span<double> Pe) {
    const ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    EstadoPenalAG::PorClase& k = e.clase[static_cast<std::size_t>(c.k)];
    std::int32_t& racha = e.CONTVIO[static_cast<std::size_t>(c.k)];
    const double g =
        p.PEND != 0 && p.MAXGEN > 0 ? std::pow(1.0 + p.IGEN * p.COEFPD / p.MAXGEN, p.EXPPD) : 1.0;
    const bool salida = salida_ag.SALIDAAG != 0;
    if (p.PENCP == 0) {
        k.COEFCP = 1.0;
    } else {
        if (p.IGEN == 1) k.COEFCP = p.CPINI;
        if (nueva_generacion != 0) {
            if (racha <= -p.DVINC) {
                k.COEFCP = std::min(k.COEFCP * p.BETA1, p.COEFCPMAX);
                racha = 0;
                if (salida)
                    store::AVISOS("SEGUIR", "Aumenta pen./historia gens. a " +
                                                fileio::edita_f(k.COEFCP, 10, 3) + " en rests. " +
                                                std::string(c.tipo));
            }
            if (racha >= p.DVINC) {
                if (p.BETA2 != 0.0) k.COEFCP = std::max(k.COEFCP / p.BETA2, p.COEFCPMIN);
                racha = 0;
                if (salida)
                    store::AVISOS("SEGUIR", "Reduce pen./historia gens. a " +
                                                fileio::edita_f(k.COEFCP, 10, 3) + " en rests. " +
                                                std::string(c.tipo));
            }
        }
    }
    if (p.PENCPP == 0) {
        k.COEFCPP = 1.0;
    } else {
        if (p.IGEN == 1) k.COEFCPP = 1.0;
        if (nueva_generacion != 0) {
            const double porviol = e.PORVIOL[static_cast<std::size_t>(c.k)];
            double f = porviol / 100.0, m = 1.0;
            std::string_view etiqueta = " Estable:    f_Djk= ";
            if (p.PORVALDIN == 0) {
                if (f > 1.0 - p.PORINFVAL) {
                    m = 1.0 + p.ALPHA0 * (f - (1.0 - p.PORINFVAL));
                    etiqueta = " Presión:    f_Djk= ";
                } else if (f < 1.0 - p.PORSUPVAL) {
                    m = 1.0 - p.ALPHA0 * ((1.0 - p.PORSUPVAL) - f);
                    etiqueta = " Relajación: f_Djk= ";
                }
            } else {
                const double t = fraccion_generaciones();
                const double d = porviol - (100.0 - (p.PORINFVAL + t * (p.PORSUPVAL - p.PORINFVAL)));
                f = 0.0;
                if (std::abs(d) > 0.5 * p.BANDA) {
                    m = 1.0 + p.ALPHA0 * d / 100.0;
                    etiqueta = " Presión:    f_Djk= ";
                } else {
                    m = 0.0;
                }
            }
            k.COEFCPP = std::clamp(k.COEFCPP * m, p.COEFCPPMIN, std::max(p.COEFCPPMIN, p.COEFCPPMAX));
            if (salida)
                store::AVISOS("SEGUIR", std::string(c.tipo) + " Vjk=" + fileio::edita_f(f, 6, 3) +
                                            std::string(etiqueta) + fileio::edita_f(m, 6, 3) +
                                            " Djk= " + fileio::edita_f(k.COEFCPP, 6, 3));
        }
    }
    const double h = k.COEFCPP * g * k.COEFCP;
    P *= h;
    for (double& x : Pe) x *= h;
    const std::int32_t nviol = e.NVIOL[static_cast<std::size_t>(c.k)];
    if (c.DIVREST != 0 && nviol >= 1) {
        P /= nviol;
        for (double& x : Pe) x /= nviol;
    }
}

// The forms "Coef", "Fobj", "Fopt" (and "RMV"): a penalty law of the worst or the summed violation.
void penalidad_global(const ClaseAG& c, int n, double fobj, double& P) {
    const ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    EstadoPenalAG::PorClase& k = e.clase[static_cast<std::size_t>(c.k)];
    std::int32_t& nviol = e.NVIOL[static_cast<std::size_t>(c.k)];
    const std::string_view forma = c.TIPOF.vista();
    if (forma != "Coef" && forma != "Fobj" && forma != "Fopt" && forma.substr(0, 3) != "RMV") {
        muestra("ATENCION", {"En Ag_RestX", "Tipo penalización *" + std::string(forma) + "* no válido",
                             "   Tipos válidos: RepB, RMV, Coef, Fobj, Fopt"});
        store::estado_general.IESTADO = 10;
        return;
    }
    double violada = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double r = k.RMODAG[static_cast<std::size_t>(i)];
        if (r < 0.0) k.suma += r;
        if (r <= -c.TOL) {
            ++nviol;
            violada += r;
            k.peor = std::min(k.peor, r);
            if (r == k.peor) k.posicion = i;
        }
    }
    double medida = 0.0;
    const std::string_view tipor = c.TIPOR.vista();
    if (tipor.starts_with("RMV")) {
        medida = k.peor;
    } else if (tipor.starts_with("SRV")) {
        medida = violada;
    } else {
        muestra("ATENCION", {"En Ag_RestX. Tipo restricción R " +
                                 std::string(store::recorta(tipor).empty() ? "    " : tipor) + " no válido",
                             "   Tipos válidos: RMV y SRV"});
    }
    medida = std::min(medida, -1e-12);
    double referencia = 0.0;
    if (forma == "Fobj") {
        referencia = fobj;
    } else if (forma == "Fopt") {
        referencia = e.FOBJ5;
    } else if (forma == "Coef") {
        referencia = 1.0;
    } else {
        muestra("ATENCION", {"En Ag_RestX. TipoFX " + std::string(forma) + " no válido",
                             "   Tipos válidos: Fobj  Fopt y Coef"});
    }
    // The base SUM - measure is at least SUM + 1e-12; a negative SUM could make it negative, and a
    // negative base to a fractional power has no real value: it counts as 0.
    const double base = std::pow(std::max(c.SUM - medida, 0.0), c.EXP) - c.SUM;
    const double factor = std::pow(c.FAC, p.EXPF);
    if (p.TIPOPEN == -2) {
        P = factor * referencia * base;
    } else if (p.TIPOPEN == -1) {
        P = factor * std::pow(referencia, c.EXP) * base;
    } else {
        muestra("ATENCION", {"En Ag_RestX. Tipo penalización " + std::to_string(p.TIPOPEN) + " no válido",
                             "   Tipos válidos: -2 -1"});
        store::estado_general.IESTADO = 10;
    }
}

// The exponent n of the law property ~ area^n of a profile family (COEFSA); 0 when it cannot be had.
double exponente(std::string_view familia, double area, std::string_view propiedad) {
    double a = 0.0, b = 0.0, n = 0.0;
    if (design::COEFSA(familia, "AREA", store::control_problema.SISUNI.vista(), area, propiedad, a, b, n) !=
        0)
        return 0.0;
    return n;
}

// The form "RepB": each violating element's penalty is the weight of the material it lacks.
// Returns: 0, or 1 after a failed query (message, IESTADO 1).
int penalidad_elementos(const ClaseAG& c, int n, std::span<double> Pe) {
    const ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    EstadoPenalAG::PorClase& k = e.clase[static_cast<std::size_t>(c.k)];
    std::int32_t& nviol = e.NVIOL[static_cast<std::size_t>(c.k)];
    const int ne = static_cast<int>(Pe.size());
    std::int32_t entero = 0;
    double real = 0.0;
    store::Texto<4> texto;
    std::array<std::int32_t, 2> ie{};
    std::array<double, 2> re{};
    std::array<store::Texto<4>, 1> te;
    const auto elemento = [&](int el, std::string_view orden) -> int {
        return model::Inf_elems(el, orden, ie, re, te) != 0 || store::estado_general.IESTADO != 0 ? 1 : 0;
    };
    const auto densidad = [&](int el, double& dedn) -> int {
        std::int32_t cuenta = 0;
        std::array<double, 1> v{};
        if (analysis::inf_esfs(el, 1, "DEDN", cuenta, v) != 0) return 1;
        dedn = v[0];
        return 0;
    };
    double w = 0.0;
    if (p.AJUSTEDEDN_T != 0 || p.AJUSTEDEDN_D != 0) {
        double suma_a = 0.0, suma_da = 0.0;
        for (int el = 1; el <= ne; ++el) {
            double dedn = 0.0;
            if (densidad(el, dedn) != 0 || elemento(el, "A   ") != 0) return falla_consulta(), 1;
            suma_a += re[0];
            suma_da += dedn * re[0];
        }
        w = suma_da != 0.0 ? suma_a / suma_da : 0.0;
    }
    if (c.k == kD) {
        for (int i = 1; i <= n; ++i) {
            const double r = k.RMODAG[static_cast<std::size_t>(i)];
            if (r < -k.TOLDIN) ++nviol;
            if (r < 0.0) k.suma += r;
            k.peor = std::min(k.peor, r);
        }
    }
    double q = 0.0, ultimo_n = 0.0;
    for (int el = 1; el <= ne; ++el) {
        if (model::inf_pc_a(el, "T_EL", entero, real, texto) != 0) return falla_consulta(), 1;
        const std::int32_t clase_elemento = entero;
        double r = 0.0;
        std::string tipo_restriccion, tipo_pandeo;
        if (c.k == kT) {
            std::int32_t fila = 0;
            if (problema::inf_rests(el, 1, "NRTE", fila, real, texto) != 0) return falla_consulta(), 1;
            if (fila == 0) continue;
            if (problema::inf_rests(fila, 1, "T_TP", entero, real, texto) != 0) return falla_consulta(), 1;
            tipo_restriccion = texto.recortado();
            if (tipo_restriccion == "PAND") {
                if (problema::inf_rests(fila, 1, "T_RP", entero, real, texto) != 0)
                    return falla_consulta(), 1;
                tipo_pandeo = texto.recortado();
            }
            std::int32_t npg = 0;
            if (model::inf_pc_a(0, "NPG ", npg, real, texto) != 0) return falla_consulta(), 1;
            if (ne == npg) {
                if (problema::inf_rests(el, 1, "MRTE", entero, r, texto) != 0) return falla_consulta(), 1;
            } else {
                if (elemento(el, "KPG ") != 0) return falla_consulta(), 1;
                if (problema::inf_rests(ie[0], 1, "RTPG", entero, r, texto) != 0) return falla_consulta(), 1;
            }
            if (p.AJUSTEDEDN_T != 0) {
                double dedn = 0.0;
                if (densidad(el, dedn) != 0) return falla_consulta(), 1;
                r *= dedn * w;
            }
        } else if (c.k == kE) {
            std::int32_t fila = 0;
            if (problema::inf_rests(el, 1, "NREE", fila, real, texto) != 0) return falla_consulta(), 1;
            if (fila == 0) continue;
            if (problema::inf_rests(fila, 1, "T_RE", entero, real, texto) != 0) return falla_consulta(), 1;
            tipo_restriccion = texto.recortado();
            if (problema::inf_rests(el, 1, "MREE", entero, r, texto) != 0) return falla_consulta(), 1;
        } else {
            r = k.peor;
            if (r < -k.TOLDIN) k.posicion = 1;
            if (p.AJUSTEDEDN_D != 0) {
                double dedn = 0.0;
                if (densidad(el, dedn) != 0) return falla_consulta(), 1;
                r *= w * dedn;
            }
        }
        if (r > -k.TOLDIN) continue;
        if (c.k != kD && r < -k.TOLDIN) {
            ++nviol;
            if (r < 0.0) k.suma += r;
            k.peor = std::min(k.peor, r);
            if (r == k.peor) k.posicion = el;
        }
        if (elemento(el, "Rho ") != 0) return falla_consulta(), 1;
        const double rho = re[0];
        if (elemento(el, "LONG") != 0) return falla_consulta(), 1;
        const double longitud = re[0];
        if (elemento(el, "A   ") != 0) return falla_consulta(), 1;
        const double area = re[0];
        std::string familia = "    ";
        if (model::Inf_elems(el, "TIPP", ie, re, te) == 0 && store::estado_general.IESTADO == 0)
            familia = std::string(te[0].vista());
        store::estado_general.IESTADO = 0;
        // The exponent by which the area must grow for a demand ratio; a law exponent that would divide
        // by zero leaves q as it was.
        const auto inversa = [&](double numerador, double denominador) {
            if (denominador != 0.0) q = numerador / denominador;
        };
        if (c.k == kT) {
            if (tipo_restriccion == "TENS") {
                if (clase_elemento == 1) {
                    q = 1.0;
                } else if (clase_elemento == 2) {
                    inversa(1.0, ultimo_n = exponente(familia, area, "Wz  "));
                }
            } else if (tipo_pandeo == "PANE" || tipo_pandeo == "PANW") {
                inversa(1.0, ultimo_n = exponente(familia, area, "Iz  "));
            } else {
                store::AVISOS("ATENCION", "Rest. pandeo /" + tipo_pandeo + "/ no implementado para AG");
            }
        } else if (c.k == kE) {
            if (tipo_restriccion == "NORM") {
                inversa(2.0, (ultimo_n = exponente(familia, area, "Iz  ")) - 1.0);
            } else {
                store::AVISOS("ATENCION",
                              "Rest. esbeltez /" + tipo_restriccion + "/ no implementado para AG");
                inversa(2.0, ultimo_n - 1.0);
            }
        } else if (clase_elemento == 1) {
            q = 1.0;
        } else if (clase_elemento == 2) {
            inversa(1.0, ultimo_n = exponente(familia, area, "Iz  "));
        } else {
            store::AVISOS("ATENCION", "Rest. desplazamiento no implementada para TP o DP en AG");
        }
        double inc = std::pow(std::max(1.0 - valor_modificado(r, c.TOL, k.TOLDIN), 0.0), q) - 1.0;
        if (elemento(el, "KPD ") != 0) return falla_consulta(), 1;
        std::int32_t iv = 0;
        if (design::INF_VARS(ie[0], "VDPD", iv, real, texto) != 0) return falla_consulta(), 1;
        double dmax = 0.0;
        if (design::INF_VARS(iv, "DMAX", entero, dmax, texto) != 0) return falla_consulta(), 1;
        if (dmax > 0.0 && (1.0 + inc) * area > dmax)
            inc *= std::pow(((1.0 + inc) * area - dmax) / dmax + 1.0, 1.1);
        const std::string_view tipo1 = p.TIPVAG[1].vista();
        if (!tipo1.starts_with("No") && tipo1 != "CONT" && area != 0.0) {
            const double v = (1.0 + inc) * area;
            double redondeado = v, mayor = 0.0;
            std::int32_t desborde = 0;
            ConvVB_VD(0, 0, tipo1, v, redondeado, desborde, mayor, "REAL");
            if (desborde != 0 && mayor != 0.0)
                inc *= (v - mayor) / mayor + 1.0;
            else
                inc = redondeado / area - 1.0;
        }
        Pe[static_cast<std::size_t>(el - 1)] = inc * rho * longitud * area;
    }
    const double factor = std::pow(c.FAC, p.EXPF);
    for (double& x : Pe) x *= factor;
    return 0;
}

}  // namespace

// valor_modificado: a restriction value amplified below -TOL: r' = c r, c = 1 down to -TOL, then
// linear from 1 at -TOLDIN to FACCP1 at -TOLCP1, then from FACCP1 to FACCP2 at -TOLCP2 and beyond.
// Notes:   a zero-width segment (TOLCP1 = TOLDIN) takes the factor at its end (FACCP1).
double valor_modificado(double r, double tol, double toldin) {
    const ParamsAG& p = params_ag;
    if (r >= -tol) return r;
    double c = p.FACCP1;
    if (r >= -p.TOLCP1) {
        if (p.TOLCP1 != toldin) c = 1.0 + (p.FACCP1 - 1.0) * (-r - toldin) / (p.TOLCP1 - toldin);
    } else if (p.TOLCP2 != p.TOLCP1) {
        c = p.FACCP1 + (p.FACCP2 - p.FACCP1) * (-r - p.TOLCP1) / (p.TOLCP2 - p.TOLCP1);
    }
    return c * r;
}

// factor_acelerado: the PENACEL factor: with m = MAXGEN in single precision, 1.0 before generation
// trunc(0.25 m), 1.25 before trunc(0.5 m), 1.5 before trunc(0.75 m), then 3.0.
double factor_acelerado(int igen, int maxgen) {
    const float m = static_cast<float>(maxgen);
    if (igen < static_cast<int>(0.25f * m)) return 1.0;
    if (igen < static_cast<int>(0.5f * m)) return 1.25;
    if (igen < static_cast<int>(0.75f * m)) return 1.5;
    return 3.0;
}

// clase_ag: kind k (kT, kE, kD) with its settings.
ClaseAG clase_ag(int k) {
    const ParamsAG& p = params_ag;
    switch (k) {
        case kT:
            return {kT, "ResT", p.TIPOFT, p.TIPORT, p.FACT, p.SUMT, p.EXPT, p.TOLT, p.ALFAT, p.DIVRESTT};
        case kE:
            return {kE, "ResE", p.TIPOFE, p.TIPORE, p.FACE, p.SUME, p.EXPE, p.TOLE, p.ALFAE, p.DIVRESTE};
        default:
            return {kD, "ResD", p.TIPOFD, p.TIPORD, p.FACD, p.SUMD, p.EXPD, p.TOLD, p.ALFAD, p.DIVRESTD};
    }
}

// ag_restX = AG: RESTricciones de la clase X: the penalty of one kind of restriction values.
//   c     [in]  the kind and its settings (clase_ag)
//   R     [in]  its n restriction values (1 - demand/capacity; negative violated), n <= 999
//   fobj  [in]  the objective of the design
//   nueva_generacion [in] 1 at the first evaluation of a generation (the coefficients adapt)
//   P     [out] the kind's penalty (forms other than "RepB")
//   Pe    [out] the element penalties (form "RepB"; NE entries, zero on entry)
// Blocks:  EstadoPenalAG: the kind's results and NVIOL; IESTADO 10 invalid form or law, 1 a query failed.
void ag_restX(const ClaseAG& c, std::span<const double> R, double fobj, int nueva_generacion, double& P,
              std::span<double> Pe) {
    EstadoPenalAG& e = estado_penal_ag;
    EstadoPenalAG::PorClase& k = e.clase[static_cast<std::size_t>(c.k)];
    const int n = static_cast<int>(R.size());
    P = 0.0;
    k.suma = 0.0;
    e.NVIOL[static_cast<std::size_t>(c.k)] = 0;
    k.peor = 0.0;
    k.posicion = 0;
    k.TOLDIN = std::exp(static_cast<double>(1.0f - fraccion_generaciones()) * c.ALFA) * c.TOL;
    for (int i = 1; i <= n; ++i)
        k.RMODAG[static_cast<std::size_t>(i)] =
            valor_modificado(R[static_cast<std::size_t>(i - 1)], c.TOL, k.TOLDIN);
    if (c.TIPOF != "RepB") {
        penalidad_global(c, n, fobj, P);
    } else if (penalidad_elementos(c, n, Pe) != 0) {
        return;
    }
    if (store::estado_general.IESTADO != 0) return;
    factores(c, nueva_generacion, P, Pe);
}

}  // namespace heuristica

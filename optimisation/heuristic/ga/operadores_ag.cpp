// operadores_ag.cpp: the operators of the genetic algorithm: the initial population (iniciaAG), the
// crossover of a pair (crosovr), the jump and creep mutation of the children (mutate), the children made
// parents with elitism (NuevaGenAG), the filter that accepts or rejects a new chromosome (FilterAG) and
// the chromosome helpers (DecodificaAG, AjustaParamsAG). Called by the generation loop; calls the
// decoding, AleatorioAG, EvalIndivAG and the message routines.
// Blocks: reads the settings of ParamsAG; writes PoblacionAG (GENPAD, GENHIJ, VDPOB, VDHIJ, TOPOAG), NFILTAG.
// Store: reads NVP (the filter).
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "optimisation/heuristic/internal.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"

namespace heuristica {

namespace {

constexpr int kPanelFiltro = 4;

std::span<const std::int32_t> genes_de(const Matriz<std::int32_t, kMaxGenes, kMaxIndividuos>& m, int j) {
    return std::span<const std::int32_t>(m.columna(j)).first(static_cast<std::size_t>(params_ag.LONCROM));
}

void barra_filtro(const std::string& texto) { store::EscBarraEstado(kPanelFiltro, "TEXTO", texto, 0); }

// The text of a filter type without its trailing blanks, right-aligned in 8 columns.
std::string tipo_8(std::string_view tipo) {
    const std::string_view t = store::recorta(tipo);
    return t.size() >= 8 ? std::string(t.substr(0, 8)) : std::string(8 - t.size(), ' ') + std::string(t);
}

}  // namespace

double sorteo_ag() {
    std::int32_t semilla = 1;
    double r = 0.0;
    AleatorioAG(semilla, r);
    return r;
}

int individuo_al_azar() {
    const int n = params_ag.NPOPSIZ;
    return std::min(1 + static_cast<int>(n * sorteo_ag()), n);
}

// iniciaAG = INICIA el AG: the initial population.
//   A, B   [out]    sum of NPOSIBL and sum of 2^NBITSAG over the parameters (0 without parameters)
//   estado [in,out] the state word: 1 when the chromosome passes 1800 genes (nothing built)
// Blocks:  writes NBITSAG, PMINAG, RANGOAG, PASOAG, LONCROM, GENPAD(:, 1..NPOPSIZ), VDPOB (A < B);
//          IDUM becomes 1 when it started the stream again.
// Notes:   an individual that no attempt of the filter accepts takes the last accepted chromosome
//          (or stays as drawn when none was accepted yet), after a notice.
void iniciaAG(double& A, double& B, std::int32_t& estado) {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    A = B = 0.0;
    if (disposicion_ag() != 0) {
        estado = 1;
        return;
    }
    for (int i = 1; i <= p.NPARAM; ++i) {
        A += p.NPOSIBL[i];
        B += std::ldexp(1.0, q.NBITSAG[i]);
    }
    if (A < B && p.MICROGA == 1)
        for (const std::string_view l : {"WARNING: for some cases, a considerable performance",
                                         "   reduction has been observed when running a non-",
                                         "   optimal number of bits with the micro-GA.",
                                         "   if possible, use values for nposibl of 2**n,",
                                         "   e.g. 2, 4, 8, 16, 32, 64, etc.  See readMe file."})
            evolucion_ag(" " + std::string(l));
    double r = 0.0;
    AleatorioAG(p.IDUM, r);
    std::vector<std::int32_t> ultimo_aceptado(kMaxGenes, 0);
    const int intentos = std::max(p.MITERFILTERI, 1);
    int evaluaciones = 0;
    for (int j = 1; j <= p.NPOPSIZ; ++j) {
        auto genes = q.GENPAD.columna(j);
        for (int intento = 1; intento <= intentos; ++intento) {
            ++evaluaciones;
            for (int n = 0; n < p.LONCROM; ++n)
                genes[static_cast<std::size_t>(n)] = sorteo_ag() >= 0.5 ? 1 : 0;
            std::int32_t resultado = 0;
            double ref = 0.0;
            FilterAG("iniciaAG", p.TIPOFILTERI.vista(), j, genes_de(q.GENPAD, j), resultado, ref, ref);
            if (resultado == 1) {
                std::copy(genes.begin(), genes.end(), ultimo_aceptado.begin());
                break;
            }
            if (intento == p.MITERFILTERI) {
                store::AVISOS("SEGUIR_NoA", "*** Max. iters. (" + fileio::edita_i(p.MITERFILTERI, 4) + ", " +
                                                tipo_8(p.TIPOFILTERI.vista()) + ") individuo:" +
                                                fileio::edita_i(j, 4) + ", se adopta uno anterior");
                if (std::find(ultimo_aceptado.begin(), ultimo_aceptado.end(), 1) != ultimo_aceptado.end())
                    std::copy(ultimo_aceptado.begin(), ultimo_aceptado.end(), genes.begin());
            }
            barra_filtro(
                "FilterI: iPop = " + fileio::edita_i(j, 4) + ", nIter = " + fileio::edita_i(intento, 4) +
                "/" + fileio::edita_i(p.MITERFILTERI, 4) + ", nEvalF = " + fileio::edita_i(evaluaciones, 6));
        }
    }
    if (A < B) AjustaParamsAG(q.VDPOB, q.GENPAD);
}

// crosovr = CROSsOVeR: the crossover of one pair.
//   cruces  [in,out] crossovers of the generation, increased by those made here
//   j       [in]     the first child of the pair (GENHIJ(:, j) = mate 1; with NCHILD 2, j + 1 = mate 2)
//   padre1, padre2 [in] the mates (their fitness APTI goes to the filter)
//   aceptado [out]   1 when the filter accepts the pair (always when MITERFILTERC < 1)
// Notes:   uniform (IUNIFRM 1): each gene with probability PCROSS; single point: one draw against
//          PCROSS, then the genes from c = 2 + trunc((LONCROM - 1) r) on (gene 1 is never exchanged).
//          A second child beyond NPOPSIZ (odd population, NCHILD 2) is not made.
void crosovr(std::int32_t& cruces, int j, int padre1, int padre2, std::int32_t& aceptado) {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    const bool dos = p.NCHILD == 2 && j + 1 <= p.NPOPSIZ;
    const auto cambia = [&](int n) {
        q.GENHIJ(n, j) = q.GENPAD(n, padre2);
        if (dos) q.GENHIJ(n, j + 1) = q.GENPAD(n, padre1);
    };
    if (p.IUNIFRM == 1) {
        for (int n = 1; n <= p.LONCROM; ++n)
            if (sorteo_ag() <= p.PCROSS) {
                ++cruces;
                cambia(n);
            }
    } else if (sorteo_ag() <= p.PCROSS) {
        ++cruces;
        const int c = 2 + static_cast<int>((p.LONCROM - 1) * sorteo_ag());
        for (int n = c; n <= p.LONCROM; ++n) cambia(n);
    }
    aceptado = 1;
    if (p.MITERFILTERC < 1) return;
    double r1 = q.APTI[padre1], r2 = q.APTI[padre2];
    FilterAG("crosovr", p.TIPOFILTERC.vista(), 1, genes_de(q.GENHIJ, j), aceptado, r1, r2);
    if (dos) {
        std::int32_t segundo = 0;
        r1 = q.APTI[padre1];
        r2 = q.APTI[padre2];
        FilterAG("crosovr", p.TIPOFILTERC.vista(), 2, genes_de(q.GENHIJ, j + 1), segundo, r1, r2);
        aceptado = std::min(aceptado, segundo);
    }
}

// mutate = MUTATE: jump mutation (each gene inverted with probability PMUTATE) and creep mutation (each
// parameter one step up or down with probability PCREEP, ICREEP on) of children 1..NPOPSIZ.
// Blocks:  writes GENHIJ, VDHIJ; the trace lines go to the evolution file when NOWRITE is 0.
// Notes:   a creep beyond PARMAX lands on PARMAX - step, below PARMIN on PARMIN + step. A rejected
//          attempt is not undone; after MITERFILTERM attempts the last one stays (a notice).
void mutate() {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    const bool traza = p.NOWRITE == 0;
    const int intentos = std::max(p.MITERFILTERM, 1);
    int saltos = 0, reptaciones = 0, evaluaciones = 0;
    std::vector<std::int32_t> copia(static_cast<std::size_t>(p.LONCROM));
    for (int j = 1; j <= p.NPOPSIZ; ++j) {
        for (int intento = 1; intento <= intentos; ++intento) {
            const auto hijo = genes_de(q.GENHIJ, j);
            std::copy(hijo.begin(), hijo.end(), copia.begin());
            for (int n = 1; n <= p.LONCROM; ++n)
                if (sorteo_ag() <= p.PMUTATE) {
                    ++saltos;
                    q.GENHIJ(n, j) = q.GENHIJ(n, j) == 0 ? 1 : 0;
                    if (traza)
                        evolucion_ag("*** Jump mutation performed on individual  " + fileio::edita_i(j, 4) +
                                     ", chromosome " + fileio::edita_i(n, 3) + " ***");
                }
            if (p.ICREEP != 0)
                for (int i = 1; i <= p.NPARAM; ++i) {
                    if (sorteo_ag() > p.PCREEP) continue;
                    DecodificaAG(j, q.VDHIJ, q.GENHIJ);
                    ++reptaciones;
                    const double sentido = sorteo_ag() >= 0.5 ? 1.0 : -1.0;
                    double v = q.VDHIJ(i, j) + sentido * q.PASOAG[i];
                    if (v > p.PARMAX[i])
                        v = p.PARMAX[i] - q.PASOAG[i];
                    else if (v < p.PARMIN[i])
                        v = p.PARMIN[i] + q.PASOAG[i];
                    q.VDHIJ(i, j) = v;
                    codifica_ag(q.GENHIJ.columna(j), i, v);
                    if (traza)
                        evolucion_ag("*** Creep mutation performed on individual " + fileio::edita_i(j, 4) +
                                     ", parameter  " + fileio::edita_i(i, 3) + " ***");
                }
            if (p.MITERFILTERM <= 0) break;
            ++evaluaciones;
            double r1 = std::numeric_limits<double>::max(), fb = 0.0;
            std::int32_t resultado = 0;
            if (p.FILTERMS != 0) FilterAG("mutate", p.TIPOFILTERM.vista(), j, copia, resultado, r1, fb);
            FilterAG("mutate", p.TIPOFILTERM.vista(), 2, genes_de(q.GENHIJ, j), resultado, fb, r1);
            if (resultado == 1) break;
            barra_filtro(
                "FilterM: iPop = " + fileio::edita_i(j, 4) + ", nIter = " + fileio::edita_i(intento, 4) +
                "/" + fileio::edita_i(p.MITERFILTERM, 4) + " nEvalF = " + fileio::edita_i(evaluaciones, 5));
            if (intento == p.MITERFILTERM)
                store::AVISOS("SEGUIR",
                              "** " + fileio::edita_i(p.MITERFILTERM, 4) + " iterations in Mutation");
        }
    }
    if (traza) {
        evolucion_ag("");
        evolucion_ag("  Number of Jump Mutations  =" + fileio::edita_i(saltos, 5));
        evolucion_ag("  Number of Creep Mutations =" + fileio::edita_i(reptaciones, 5));
    }
}

// NuevaGenAG = NUEVA GENeracion del AG: GENPAD := GENHIJ, then elitism.
//   elite [in] IELITE: 1 the best, 2 the best feasible, 3 both, into a random individual when missing;
//              any other value none
//   A, B  [in] the code counts of iniciaAG (B > A: codes beyond the possible values are redrawn first)
//   mejor, mejor_factible [in] the chromosomes of the evaluated generation's best and best feasible
void NuevaGenAG(int elite, double A, double B, std::span<const std::int32_t> mejor,
                std::span<const std::int32_t> mejor_factible) {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    if (B > A) AjustaParamsAG(q.VDHIJ, q.GENHIJ);
    const auto n = static_cast<std::size_t>(p.LONCROM);
    bool hay_mejor = false, hay_factible = false;
    for (int j = 1; j <= p.NPOPSIZ; ++j) {
        const auto hijo = genes_de(q.GENHIJ, j);
        std::copy(hijo.begin(), hijo.end(), q.GENPAD.columna(j).begin());
        hay_mejor = hay_mejor || std::equal(hijo.begin(), hijo.end(), mejor.begin());
        hay_factible = hay_factible || std::equal(hijo.begin(), hijo.end(), mejor_factible.begin());
    }
    const bool salida = salida_ag.SALIDAAG == 1;
    const auto pon = [&](std::span<const std::int32_t> genes, int k, std::string_view cual) {
        std::copy_n(genes.begin(), n, q.GENPAD.columna(k).begin());
        if (salida)
            evolucion_ag(" Elitist reproduction (" + std::string(cual) +
                         ") to individual: " + fileio::edita_i(k, 4));
    };
    switch (elite) {
        case 1:
            if (!hay_mejor) pon(mejor, individuo_al_azar(), "best");
            break;
        case 2:
            if (!hay_factible) pon(mejor_factible, individuo_al_azar(), "best valid");
            break;
        case 3: {
            int k1 = 0;
            if (!hay_mejor) {
                k1 = individuo_al_azar();
                if (p.JMEJOR == p.JMEJFAC) {
                    pon(mejor, k1, "best = best valid");
                    break;
                }
                pon(mejor, k1, "best");
            }
            if (!hay_factible) {
                int k2 = individuo_al_azar();
                if (k1 != 0 && k2 == k1) {
                    k2 = std::min(k1 + 1, p.NPOPSIZ);
                    if (k2 == k1) k2 = std::max(k1 - 1, 1);
                }
                pon(mejor_factible, k2, "best valid");
            }
            break;
        }
        default:
            break;
    }
}

// FilterAG = FILTER del AG: the judgement of a new chromosome.
//   paso [in] "iniciaAG", "crosovr" or "mutate" (each filtered only with FILTERI, FILTERC, FILTERM on)
//   tipo [in] the filter type: "TopVal..." rejects a failed analysis, "DisVal..." an infeasible design,
//             "Top???Rep" also a member-presence pattern repeated in individuals 1..k-1
//   k    [in] the row of TOPOAG written (the individual's number)
//   genes [in] the chromosome;  resultado [out] 1 accepted, 0 rejected, -1 fewer than MINBARS members,
//             -2 repeated pattern, 3 not judged (NVP missing: message, IESTADO 1)
//   ref1, ref2 [in,out] the selective tests: mutation (FILTERMS) rejects F > ref1 and leaves F in ref2;
//             crossover (FILTERCS) takes the mates' fitness and rejects a child whose fitness
//             ESCAPT / F is below their mean
// Blocks:  writes NFILTAG, TOPOAG; the evaluation writes the design (EvalIndivAG, individual 2).
void FilterAG(std::string_view paso, std::string_view tipo, int k, std::span<const std::int32_t> genes,
              std::int32_t& resultado, double& ref1, double& ref2) {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    std::int32_t& iestado = store::estado_general.IESTADO;
    if ((paso == "iniciaAG" && p.FILTERI == 0) || (paso == "crosovr" && p.FILTERC == 0) ||
        (paso == "mutate" && p.FILTERM == 0)) {
        resultado = 1;
        return;
    }
    ++p.NFILTAG;
    resultado = 3;
    std::vector<double> vd(static_cast<std::size_t>(p.NPARAM));
    for (int i = 1; i <= p.NPARAM; ++i) vd[static_cast<std::size_t>(i - 1)] = decodifica_ag(genes, i);
    std::int32_t nvp = 0;
    if (store::LECMDE(problema::kVariablesPropiedad, nvp) != 0) {
        iestado = 1;
        store::AVISOS("ATENCION", mensaje_ag::kEnFilterAG);
        return;
    }
    const int miembros = std::min(p.NPARAM, nvp);
    int presentes = 0;
    for (int i = 1; i <= miembros; ++i) {
        double& v = vd[static_cast<std::size_t>(i - 1)];
        if (v < p.MINVDP) {
            v = 0.0;
            q.TOPOAG(k, i) = 0;
        } else {
            q.TOPOAG(k, i) = 1;
            ++presentes;
        }
    }
    const std::string_view t = tipo.substr(0, std::min<std::size_t>(tipo.size(), 12));
    if (t.size() >= 9 && t.substr(0, 3) == "Top" && t.substr(6, 3) == "Rep" && k != 1)
        for (int otro = 1; otro < k; ++otro) {
            bool igual = true;
            for (int i = 1; i <= miembros && igual; ++i) igual = q.TOPOAG(otro, i) == q.TOPOAG(k, i);
            if (igual) {
                resultado = -2;
                return;
            }
        }
    if (presentes < p.MINBARS) {
        resultado = -1;
        return;
    }
    double F = 0.0, fobj = 0.0, pt = 0.0, pe = 0.0, pd = 0.0, pu = 0.0;
    std::int32_t factible = 0;
    EvalIndivAG(2, vd, F, fobj, pt, pe, pd, pu, factible);
    if ((t.starts_with("TopVal") && iestado == 1) || (t.starts_with("DisVal") && factible == 0)) {
        resultado = 0;
        iestado = 0;
        return;
    }
    resultado = 1;
    if (paso == "mutate" && p.FILTERMS != 0) {
        resultado = F > ref1 ? 0 : 1;
        ref2 = F;
    } else if (paso == "crosovr" && p.FILTERCS != 0) {
        resultado = p.ESCAPT / std::max(F, 1e-12) < 0.5 * (ref1 + ref2) ? 0 : 1;
    }
}

// DecodificaAG = DECODIFICA un individuo del AG: valores(i, j) = the value of parameter i of chromosome j.
void DecodificaAG(int j, Matriz<double, kMaxParametros, kMaxIndividuos>& valores,
                  const Matriz<std::int32_t, kMaxGenes, kMaxIndividuos>& cromosomas) {
    const auto genes = genes_de(cromosomas, j);
    for (int i = 1; i <= params_ag.NPARAM; ++i) valores(i, j) = decodifica_ag(genes, i);
}

// AjustaParamsAG = AJUSTA los PARAMetroS del AG: every individual 1..NPOPSIZ decoded; a parameter
// with spare codes whose value passes PARMAX is drawn again among its NPOSIBL values (repara_ag).
void AjustaParamsAG(Matriz<double, kMaxParametros, kMaxIndividuos>& valores,
                    Matriz<std::int32_t, kMaxGenes, kMaxIndividuos>& cromosomas) {
    const ParamsAG& p = params_ag;
    for (int j = 1; j <= p.NPOPSIZ; ++j) {
        DecodificaAG(j, valores, cromosomas);
        for (int i = 1; i <= p.NPARAM; ++i)
            if (repara_ag(valores(i, j), cromosomas.columna(j), i) && p.NOWRITE == 0)
                evolucion_ag("*** Parameter adjustment to individual " + fileio::edita_i(j, 4) +
                             ", parameter " + fileio::edita_i(i, 3) + " ***");
    }
}

}  // namespace heuristica

// aptitud_ag.cpp: the penalised fitness of one individual (EvalIndivAG): its parameters written into the
// design, one evaluation of the design through the evaluation processor, the penalties of the stress,
// slenderness and displacement restrictions of a finite-element problem (ag_restX) or of the user
// restrictions of a special problem, the generation factor, the streaks of the reference individual,
// the shares of violating individuals and the trace record of datosxyz.grf. Called by the population
// evaluation (and later by the filter of individuals and the graphs window); calls the optimisation
// control (ORDPRO, MDEFDA, M_FUNCS, MRESTI), the design transformation, the model queries and ag_restX.
// Blocks: reads ParamsAG; writes EstadoPenalAG, NEVAG, FREFAG and the run values at a run's start.
// Store: writes VDIS (the marked design variables), VOPT, ILLA, IFOB; reads FOBJ, REST, NRT, NRE, NRD, ICPD.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/internal.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"

namespace heuristica {

namespace {

constexpr std::string_view kProcesador = "MPEFDA";
constexpr int kPanelPenal = 6;

// The analysis driver's message switches, off during an evaluation and given back on every way out.
class SilencioAnalisis {
  public:
    SilencioAnalisis() : imsan1_(store::estado_auxiliar.IMSAN1), imsan2_(store::estado_auxiliar.IMSAN2) {
        store::estado_auxiliar.IMSAN1 = store::estado_auxiliar.IMSAN2 = 0;
    }
    ~SilencioAnalisis() {
        store::estado_auxiliar.IMSAN1 = imsan1_;
        store::estado_auxiliar.IMSAN2 = imsan2_;
    }
    SilencioAnalisis(const SilencioAnalisis&) = delete;
    SilencioAnalisis& operator=(const SilencioAnalisis&) = delete;

  private:
    std::int32_t imsan1_, imsan2_;
};

std::int32_t tamano_modelo(std::string_view orden) {
    std::int32_t n = 0;
    double real = 0.0;
    store::Texto<4> texto;
    return model::inf_pc_a(0, orden, n, real, texto) == 0 ? n : 0;
}

// MATORIG: the material of every element at the start of the run.
void guarda_materiales() {
    EstadoPenalAG& e = estado_penal_ag;
    const int ne = tamano_modelo("NE  ");
    e.MATORIG.assign(static_cast<std::size_t>(std::max(ne, 0)), 0);
    std::array<std::int32_t, 2> ie{};
    std::array<double, 2> re{};
    std::array<store::Texto<4>, 1> te;
    std::int32_t ultimo = 0;
    for (int el = 1; el <= ne; ++el) {
        if (model::Inf_elems(el, "KMAT", ie, re, te) == 0 && store::estado_general.IESTADO == 0)
            ultimo = ie[0];
        store::estado_general.IESTADO = 0;
        e.MATORIG[static_cast<std::size_t>(el - 1)] = ultimo;
    }
}

// The void material (the model's last) for the elements whose variable falls below MINVDP, their own
// material for the rest; such a variable becomes max(MINVDP x 1e-6, 1e-20) in VD.
void aplica_materiales(std::span<double> VD, const std::vector<int>& marcadas) {
    const ParamsAG& p = params_ag;
    const EstadoPenalAG& e = estado_penal_ag;
    const std::int32_t npm = tamano_modelo("NPM ");
    std::array<std::int32_t, 2> ie{};
    std::array<double, 2> re{};
    std::array<store::Texto<4>, 1> te;
    std::int32_t kpd = 0, iv = 0;
    double real = 0.0;
    store::Texto<4> texto;
    for (int el = 1; el <= static_cast<int>(e.MATORIG.size()); ++el) {
        if (model::Inf_elems(el, "KPD ", ie, re, te) == 0 && store::estado_general.IESTADO == 0) kpd = ie[0];
        store::estado_general.IESTADO = 0;
        if (kpd < 1 || design::INF_VARS(kpd, "VDPD", iv, real, texto) != 0) continue;
        const auto i = std::find(marcadas.begin(), marcadas.end(), iv);
        if (i == marcadas.end()) continue;
        double& v = VD[static_cast<std::size_t>(i - marcadas.begin())];
        ie[0] = e.MATORIG[static_cast<std::size_t>(el - 1)];
        if (v < p.MINVDP) {
            v = std::max(p.MINVDP * 1e-6, 1e-20);
            ie[0] = npm;
        }
        static_cast<void>(model::Inf_elems(el, "EMAT", ie, re, te));
    }
}

// The individual into the design: parameter i into the i-th marked design variable (the others keep
// their values), then the optimiser variables VOPT from the design variables through the transformation.
// Returns: 0, or 1 when the arrays cannot be had.
int escribe_diseno(std::span<const double> VD, const std::vector<int>& marcadas) {
    if (!store::EXISTE_B(catalogues::kVariablesDiseno) || !store::EXISTE_B(design::kVariablesOptimizador))
        return 1;
    const auto vdis = store::vista<double>(catalogues::kVariablesDiseno);
    for (std::size_t i = 0; i < std::min(VD.size(), marcadas.size()); ++i) {
        const auto j = static_cast<std::size_t>(marcadas[i] - 1);
        if (j < vdis.size()) vdis[j] = VD[i];
    }
    design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
    return store::estado_general.IESTADO != 0 ? 1 : 0;
}

// The first evaluation of a run: the processor prepared, the whole set-up of the problem, the counts of
// the restriction kinds and the objective of the initial design. Returns: 0, or 1 (message given).
int inicia_evaluacion(bool fe) {
    ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    if (p.MODEFIC != 0 && fe) guarda_materiales();
    if (store::ESCMDE(control::kPrimeraEvaluacion, 1) != 0) return 1;
    control::ORDPRO(kProcesador, "MDIN", "PO");
    control::MDEFDA();
    control::ORDPRO(kProcesador, "MDIN", "AO");
    control::M_FUNCS(1);
    if (store::estado_general.IESTADO != 0) {
        store::AVISOS("ATENCION_NoA", "AG. Estructura inicial no válida");
        return 1;
    }
    if (fe) {
        if (store::LECMDE(problema::kNumRT, e.NRT) != 0 || store::LECMDE(problema::kNumRE, e.NRE) != 0 ||
            store::LECMDE(problema::kNumRD, e.NRD) != 0)
            return 1;
    } else {
        if (!store::EXISTE_B(design::kContadoresDiseno)) return 1;
        e.NRU = store::vista<std::int32_t>(design::kContadoresDiseno)[0];
    }
    if (store::LECMDD(control::kValorObjetivo, e.FOBJ0) != 0) return 1;
    p.INIAG = 0;
    e.NEVALAG = 0;
    e.trazados = 0;
    return 0;
}

// The values of a run's start (the first individual of its first generation).
void inicia_run() {
    ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    e.FOBJ5 = p.FREFAG = 5.0 * e.FOBJ0;
    e.PORVIOL.fill((p.PORINFVAL + p.PORSUPVAL) * 0.5);
    for (int k : {kT, kE, kD}) {
        e.clase[static_cast<std::size_t>(k)].COEFCP = e.clase[static_cast<std::size_t>(k)].COEFCPP = 1.0;
        e.clase[static_cast<std::size_t>(k)].peor = 0.0;
    }
    p.FPENAG = 1.0;
    p.COEFRP1 = p.COEFRP2 = p.COEFRP = 1.0;
    p.IGENMEJ = p.IRANMEJ = 0;
    poblacion_ag.VDMEJ.fill(0.0);
    e.GENULT = 1;
    e.CONTVIO.fill(0);
    e.NVIOL.fill(0);
    e.VIOMEJ.fill(0);
    e.inicio = 0;
}

// The user restrictions of a special problem (REST(1..NRU)). Returns the penalty PU; IESTADO 1 with
// more than 999 of them.
double penal_usuario(std::span<const double> REST, int j, int nueva_generacion, std::int32_t& FEAS) {
    const ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    EstadoPenalAG::PorClase& u = e.clase[kU];
    std::int32_t& racha = e.CONTVIO[kU];
    if (j == 1) {
        if (p.IGEN > 1 && p.NPOPSIZ > 0)
            e.PORINFU = static_cast<float>(e.NINFU * 100) / static_cast<float>(p.NPOPSIZ);
        e.NINFU = 0;
    }
    if (p.PENCP == 0) {
        u.COEFCP = 1.0;
    } else {
        if (p.IGEN == 1) u.COEFCP = p.CPINI;
        if (nueva_generacion != 0) {
            if (racha <= -p.DVINC) {
                u.COEFCP *= p.BETA1;
                racha = 0;
            }
            if (racha >= p.DVINC) {
                if (p.BETA2 != 0.0) u.COEFCP = std::max(u.COEFCP / p.BETA2, 1.0);
                racha = 0;
            }
        }
    }
    if (e.NRU > kMaxRestriccionesAG) {
        muestra("ATENCION_NoA", {"Excedido el número máximo de restricciones",
                                 " núm. actual = " + fileio::edita_i(e.NRU, 4) +
                                     " > núm. máximo = " + std::to_string(kMaxRestriccionesAG)});
        store::estado_general.IESTADO = 1;
        store::AVISOS("ATENCION", "En evaluación de restricciones de usuario (ag_restU)");
        return 0.0;
    }
    std::int32_t& nviol = e.NVIOL[kU];
    nviol = 0;
    u.peor = u.suma = 0.0;
    u.posicion = 0;
    double terminos = 0.0;
    for (int i = 1; i <= e.NRU; ++i) {
        const double r = REST[static_cast<std::size_t>(i - 1)];
        u.RMODAG[static_cast<std::size_t>(i)] = r;
        if (!(r < -p.TOLU)) continue;
        ++nviol;
        if (r < u.peor) {
            u.peor = r;
            u.posicion = i;
        }
        u.suma += r;
        switch (p.TIPOPEN) {
            case 0:
                terminos += p.FACU * std::pow(std::abs(r), p.EXPU);
                break;
            case 1:
                terminos += p.FACU * p.FREFAG * std::pow(std::abs(r), p.EXPU);
                break;
            case 2:
                terminos += p.FACU * std::pow(std::abs(r) * p.FREFAG, p.EXPU);
                break;
            default:
                muestra("ATENCION",
                        {"En Ag_RestU. Tipo de penalización " + std::to_string(p.TIPOPEN) + " no válido",
                         "   Tipos válidos: 0 1 y 2"});
        }
    }
    double PU = u.COEFCP * u.COEFCPP * terminos;
    if (p.DIVRESTU != 0 && nviol >= 1) PU /= nviol;
    if (p.PENCPP == 0 || p.IGEN == 1) {
        u.COEFCPP = 1.0;
    } else if (p.INDACT < 0) {
        const double phi = (100.0 - e.PORINFU) / 100.0;
        std::string_view texto;
        if (phi > p.PORSUPVAL && p.BETA2 != 0.0) {
            u.COEFCPP /= p.BETA2;
            texto = " % Disminuye pen_pob a ";
        } else if (phi < p.PORINFVAL) {
            u.COEFCPP *= p.BETA1;
            texto = " % Aumenta pen_pob a ";
        }
        if (!texto.empty())
            store::AVISOS("SEGUIR", "   porvalU=" + fileio::edita_f(phi * 100.0, 5, 1) + std::string(texto) +
                                        fileio::edita_f(u.COEFCPP, 10, 3) + " en restU");
    }
    if (store::estado_general.IESTADO != 0) return PU;
    e.NVIOL_GRAF[kU] = nviol;
    if (nviol >= 1) {
        ++e.NINFU;
    } else if (j > 0) {
        FEAS = 1;
    }
    return PU;
}

// The trace record of a population evaluation (the header first in a run).
void traza(std::span<const double> VD, double F, double FOBJ) {
    const ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    const int u = fileio::kUnidadGrafica;
    if (e.trazados == 0) {
        static_cast<void>(fileio::escribe_libre(u, {p.MAXGEN, p.NPOPSIZ, p.NPARAM}));
        e.FTRAZAAG = 3.0 * FOBJ;
    }
    ++e.trazados;
    std::string r = fileio::texto_libre({e.trazados});
    for (const double v : VD) r += fileio::texto_libre({v}).substr(1);
    r += fileio::texto_libre({static_cast<float>(std::min(F, e.FTRAZAAG))}).substr(1);
    static_cast<void>(fileio::escribe_registro(u, r));
}

}  // namespace

// EvalIndivAG = EVALúa un INDIViduo del AG: the penalised objective of one decoded individual.
//   j      [in]     its number in the generation (1 opens it, NPOPSIZ closes it, negative: the
//                   generation's reference individual; other callers any positive number)
//   VD     [in,out] its NPARAM design values (with MODEFIC a value below MINVDP is replaced)
//   F      [out]    objective + penalty; -1.0 when the design was not evaluated
//   FOBJ   [out]    the objective (0 when not evaluated);  PT, PE, PD [out] the kinds' penalties;
//   PU     [out]    the user restrictions' penalty;  FEAS [out] 1 when j > 0 and nothing is violated
// Store:   see the file's header. May move arrays.
// Blocks:  IESTADO: 10 the evaluation was interrupted (outputs not set) or an invalid penalty form or law;
//          1 the initial design could not be evaluated, too many restrictions, a failed query.
// Notes:   only the evaluations of a population (EstadoPenalAG.traza_poblacion) are traced, so the trace
//          holds its header and one record per individual and generation.
void EvalIndivAG(int j, std::span<double> VD, double& F, double& FOBJ, double& PT, double& PE, double& PD,
                 double& PU, std::int32_t& FEAS) {
    ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    std::int32_t& iestado = store::estado_general.IESTADO;
    const SilencioAnalisis silencio;
    e.NVIOL_GRAF.fill(0);
    FEAS = 0;
    PU = 0.0;
    ++p.NEVAG;
    if (j == 1) {
        e.NINDVIOL.fill(0);
        if (p.IGEN == 1) e.inicio = 1;
    }
    const bool fe = store::control_problema.IDPU == "TOEF";
    if (p.INIAG != 0 && inicia_evaluacion(fe) != 0) return;
    if (e.inicio != 0) inicia_run();
    const int nueva = j == 1 && (p.IGEN == 1 || e.GENULT < p.IGEN) ? 1 : 0;
    const std::vector<int> marcadas = variables_marcadas();
    if (fe && p.MODEFIC != 0) aplica_materiales(VD, marcadas);
    if (escribe_diseno(VD, marcadas) != 0) return;
    for (const std::string_view orden : {"FOBJ", "REST", "BORR"}) control::ORDPRO(kProcesador, orden, "PO");
    if (store::ESCMDE(control::kMarcaObjetivo, 1) != 0) return;
    if (control::MRESTI("RESD") != 0) return;
    control::MDEFDA();
    if (iestado == 10) return;
    const bool evaluado = iestado == 0 && e.FOBJ0 != 0.0;
    double Pmax = 0.0;
    bool todas_repb = false;
    if (evaluado) {
        if (store::LECMDD(control::kValorObjetivo, FOBJ) != 0 ||
            !store::EXISTE_B(control::kValoresRestricciones))
            return;
        const std::vector<double> rest = [] {
            const auto v = store::vista<double>(control::kValoresRestricciones);
            return std::vector<double>(v.begin(), v.end());
        }();
        if (fe) {
            const int ne = tamano_modelo("NE  ");
            std::array<std::vector<double>, 3> Pe;
            std::array<double, 3> P{};
            const std::array<std::int32_t, 3> n = {e.NRT, e.NRE, e.NRD};
            const std::array<std::size_t, 3> inicio = {0, static_cast<std::size_t>(e.NRT),
                                                       static_cast<std::size_t>(e.NRT + e.NRE)};
            const std::array<std::string_view, 3> nombre = {"T", "E", "D"};
            for (const int k : {kD, kT, kE}) {
                const auto ks = static_cast<std::size_t>(k);
                Pe[ks].assign(static_cast<std::size_t>(std::max(ne, 0)), 0.0);
                if (n[ks] <= 0) {
                    if (k == kD) e.clase[ks].COEFCP = e.clase[ks].COEFCPP = 0.0;
                    continue;
                }
                if (n[ks] > kMaxRestriccionesAG) {
                    store::AVISOS("SEGUIR", "**ERROR** (1): nr" + std::string(nombre[ks]) + "= " +
                                                fileio::edita_i(n[ks], 4) + " > maxRest" +
                                                std::string(nombre[ks]) + "= " +
                                                std::to_string(kMaxRestriccionesAG));
                    iestado = 1;
                    return;
                }
                if (inicio[ks] + static_cast<std::size_t>(n[ks]) > rest.size())
                    return store::ERRIRR("EvalIndivAG");
                if (k == kT) store::EscBarraEstado(kPanelPenal, "TEXTO", "Penal tensión/pandeo ...", 0);
                ag_restX(clase_ag(k),
                         std::span<const double>(rest).subspan(inicio[ks], static_cast<std::size_t>(n[ks])),
                         FOBJ, nueva, P[ks], Pe[ks]);
                if (k == kT) store::EscBarraEstado(kPanelPenal, "TEXTO", "Fin Penal tensión/pandeo", 0);
                e.NVIOL_GRAF[ks] = e.NVIOL[ks];
                if (j > 0 && e.NVIOL[ks] > 0) ++e.NINDVIOL[ks];
            }
            if (iestado != 0) return;
            if (j > 0 && e.NVIOL[kT] == 0 && e.NVIOL[kE] == 0 && e.NVIOL[kD] == 0) FEAS = 1;
            const auto repb = [&](int k) { return clase_ag(k).TIPOF == "RepB"; };
            const auto suma = [](const std::vector<double>& v) {
                double s = 0.0;
                for (const double x : v) s += x;
                return s;
            };
            todas_repb = repb(kT) && repb(kE) && repb(kD);
            if (todas_repb)
                for (std::size_t el = 0; el < Pe[kT].size(); ++el)
                    Pmax += std::max({Pe[kT][el], Pe[kE][el], Pe[kD][el]});
            PD = e.NRD <= 0 ? 0.0 : repb(kD) ? suma(Pe[kD]) : P[kD];
            PT = e.NRT <= 0 ? 0.0 : repb(kT) ? suma(Pe[kT]) : P[kT];
            PE = e.NRE <= 0 ? 0.0 : repb(kE) ? suma(Pe[kE]) : P[kE];
        } else {
            PU = penal_usuario(rest, j, nueva, FEAS);
            if (iestado != 0) return;
            PT = PE = PD = 0.0;
        }
        if (p.PENACEL != 0) {
            e.FACACEL = factor_acelerado(p.IGEN, p.MAXGEN);
            PT *= e.FACACEL;
            PE *= e.FACACEL;
            PD *= e.FACACEL;
            PU *= e.FACACEL;
            Pmax *= e.FACACEL;
        }
        F = FOBJ + (fe ? (todas_repb ? Pmax : PT + PE + PD) * p.FPENAG : PU);
    } else {
        if (j > 0) {
            if (e.NRT > 0) ++e.NINDVIOL[kT];
            if (e.NRE > 0) ++e.NINDVIOL[kE];
            if (e.NRD > 0) ++e.NINDVIOL[kD];
        }
        FOBJ = PT = PE = PD = 0.0;
        F = -1.0;
    }
    // The streaks of the reference individual change at the first evaluation after its generation.
    if (p.IGEN > e.GENULT) {
        for (std::size_t k = 0; k < 4; ++k) {
            std::int32_t& c = e.CONTVIO[k];
            if (e.VIOMEJ[k] != 0)
                c = c > 0 ? 0 : c - 1;
            else
                c = c < 0 ? 0 : c + 1;
        }
        e.VIOMEJ.fill(0);
        e.GENULT = p.IGEN;
    } else if (p.IGEN == e.GENULT && j < 0) {
        for (std::size_t k = 0; k < 4; ++k)
            if (e.NVIOL[k] > 0) e.VIOMEJ[k] = 1;
    }
    if (fe && p.PENCPP != 0 && j == p.NPOPSIZ && p.NPOPSIZ > 0) {
        for (const int k : {kD, kT, kE})
            e.PORVIOL[static_cast<std::size_t>(k)] =
                static_cast<float>(e.NINDVIOL[static_cast<std::size_t>(k)] * 100) /
                static_cast<float>(p.NPOPSIZ);
        if (salida_ag.SALIDAAG != 0) {
            const std::array<std::pair<int, std::string_view>, 3> clases = {
                {{kD, "D"}, {kT, "T"}, {kE, "E"}}};
            const std::array<std::int32_t, 3> n = {e.NRT, e.NRE, e.NRD};
            for (const auto& [k, letra] : clases)
                if (n[static_cast<std::size_t>(k)] > 0) {
                    const double v = e.PORVIOL[static_cast<std::size_t>(k)];
                    store::AVISOS("SEGUIR", "pordViol" + std::string(letra) + "= " +
                                                fileio::edita_f(v, 8, 3) + " pordVal" + std::string(letra) +
                                                "= " + fileio::edita_f(100.0 - v, 8, 3));
                }
        }
    }
    ++e.NEVALAG;
    if (salida_ag.SALIDAAG != 0 && e.traza_poblacion != 0) traza(VD, F, FOBJ);
}

}  // namespace heuristica

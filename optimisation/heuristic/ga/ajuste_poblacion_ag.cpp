// ajuste_poblacion_ag.cpp: what the population evaluation does to the whole population after its
// individuals were evaluated: ChkTiposAG adjusts the penalties (relative and dynamic penalties of the
// population, failed designs made the worst) and keeps the statistics the generation report shows;
// ValorCompliance gives the compliance of the analysed structure. Called by EvalOut and the graphs
// window; calls the model sizes, the displacement getter and the load-case query.
// Blocks: reads and writes ParamsAG (FOBPOB, PENPOB, COEFRP1, COEFRP2, COEFRP), PoblacionAG.APTI (F),
// EstadoPenalAG (FMEDBUE, PORPENAG, PORDNVAG); IESTADO 1 on a failure.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "analysis/results/resultados.h"
#include "model/model.h"
#include "optimisation/heuristic/internal.h"

namespace heuristica {

// ChkTiposAG = CHequea los TIPOS del AG: the penalty adjustment of the population 1..NPOPSIZ, on the
// penalised objectives F in APTI. Individuals with F < 0 (designs not evaluated) take part only in the
// largest F; at the end every F = -1.0 becomes 1.01 x the largest F (objective 0, all of it penalty).
// Blocks:  see the file's header; IESTADO 1 for an invalid TIPOFUNREF (message, nothing after it).
// Notes:   the "FObj" reference of the dynamic penalty is the smallest objective of the feasible
//          individuals (of all evaluated ones when none is feasible); divisions by F, Fmin and the
//          factors' denominators are guarded, so no F becomes NaN.
void ChkTiposAG() {
    ParamsAG& p = params_ag;
    EstadoPenalAG& e = estado_penal_ag;
    auto& F = poblacion_ag.APTI;
    const int n = std::clamp(p.NPOPSIZ, 0, kMaxIndividuos);
    const auto mayor_F = [&] {
        double m = -std::numeric_limits<double>::max();
        for (int j = 1; j <= n; ++j) m = std::max(m, F[j]);
        return m;
    };
    const double fmax = mayor_F();
    double fmin = std::numeric_limits<double>::max();
    double fmin_f = fmax, fmax_f = 0.0, suma_f = 0.0;
    double fobj_factible = std::numeric_limits<double>::max(),
           fobj_minimo = std::numeric_limits<double>::max();
    int nfact = 0;
    for (int j = 1; j <= n; ++j) {
        if (F[j] < 0.0) continue;
        fmin = std::min(fmin, F[j]);
        fobj_minimo = std::min(fobj_minimo, p.FOBPOB[j]);
        if (p.FACTPOB[j] != 1) continue;
        ++nfact;
        fmin_f = std::min(fmin_f, F[j]);
        fmax_f = std::max(fmax_f, F[j]);
        suma_f += F[j];
        fobj_factible = std::min(fobj_factible, p.FOBPOB[j]);
    }
    double fm = nfact > 0 ? suma_f / nfact : 0.0;
    if (nfact == 0) {
        fmin_f = p.FREFAG;
        fmax_f = 1.2 * p.FREFAG;
        fm = (fmin_f + fmax_f) * 0.5;
    }
    const auto penaliza_no_factibles = [&](double factor, double suma) {
        for (int j = 1; j <= n; ++j)
            if (p.FACTPOB[j] != 1 && F[j] >= 0.0) {
                p.PENPOB[j] = factor * p.PENPOB[j] + suma;
                F[j] = p.FOBPOB[j] + p.PENPOB[j];
            }
    };
    if (p.PENRP != 0) penaliza_no_factibles(p.COEFRP, 0.0);
    int m = 0;
    double suma = 0.0, suma_parte = 0.0;
    for (int j = 1; j <= n; ++j)
        if (F[j] >= 0.0 && F[j] <= fm) {
            ++m;
            suma += F[j];
            if (F[j] != 0.0) suma_parte += (F[j] - p.FOBPOB[j]) / F[j];
        }
    e.FMEDBUE = m > 0 ? suma / m : fm;
    e.PORPENAG = m > 0 ? 100.0 * suma_parte / m : 0.0;
    if (p.PENRP != 0) {
        if (p.ALPHARP0 > 0.0) {
            const float t = p.MAXGEN > 0 ? static_cast<float>(p.IGEN) / static_cast<float>(p.MAXGEN) : 0.0f;
            const float g = t * t;
            const double alfa = p.ALPHARP0 / (g * p.LANDARP + 1.0);
            const double s = e.PORPENAG / 100.0;
            if (s + alfa != 0.0) p.COEFRP1 = ((s - alfa) * p.WRP / (s + alfa) + 1.0) * p.COEFRP1;
        }
        if (p.PORDVALRP > 0.0) {
            const float v = n > 0 ? static_cast<float>(nfact * 100) / static_cast<float>(n) : 0.0f;
            const double q = (1.0 - (v - p.PORDVALRP) * p.WRP / (v + p.PORDVALRP)) * p.COEFRP2;
            p.COEFRP2 = p.PORDVALRP > v ? q : std::max(1.0, q);
        } else {
            p.COEFRP2 = 1.0;
        }
        penaliza_no_factibles(p.COEFRP1 * p.COEFRP2, 0.0);
        p.COEFRP = p.COEFRP1 * p.COEFRP2;
    }
    if (p.PENDNV != 0) {
        const std::string_view ref = p.TIPOFUNREF.vista();
        double base = 0.0;
        if (ref.substr(0, 8) == "LiMiMaFV") {
            base = (1.0 - p.ALPHADNV) * fmin_f + p.ALPHADNV * fmax_f;
        } else if (ref.substr(0, 8) == "LiMiMeFV") {
            base = (1.0 - p.ALPHADNV) * fmin_f + p.ALPHADNV * fm;
        } else {
            muestra("ATENCION", {"Tipo de función de referencia: " + std::string(ref) + ", no válida",
                                 "Típos válidos: (1:8) LiMiMa LiMiMe, (9:12) FObj y FMin"});
            store::estado_general.IESTADO = 1;
            return;
        }
        const bool hay_evaluados = fmin != std::numeric_limits<double>::max();
        double resta = 0.0;
        if (ref.substr(8, 4) == "FObj") {
            resta = nfact > 0 ? fobj_factible : hay_evaluados ? fobj_minimo : 0.0;
        } else if (ref.substr(8, 4) == "FMin") {
            resta = hay_evaluados ? fmin : 0.0;
        }
        double d = std::max(base - resta, 0.0) * p.COEFDNV;
        if (p.PENDDNV != 0 && p.MAXGEN > 0) d *= static_cast<float>(p.IGEN) / static_cast<float>(p.MAXGEN);
        penaliza_no_factibles(1.0, d);
        e.PORDNVAG[0] = e.PORDNVAG[1] = hay_evaluados && fmin != 0.0 ? d * 100.0 / fmin : 0.0;
    }
    const double fw = mayor_F();
    for (int j = 1; j <= n; ++j)
        if (F[j] == -1.0) {
            F[j] = 1.01 * fw;
            p.FOBPOB[j] = 0.0;
            p.PENPOB[j] = 1.01 * fw;
        }
}

// ValorCompliance = VALOR de la COMPLIANCE: the work of the nodal loads of a load case on their
// displacements, sum over the nodes of F . u.
//   compliance [out] the value (0 when no node is loaded);  caso [in] the load case
// Blocks:  IESTADO 1 when a displacement read fails ("En ValorCompliance", ATENCION_NoA).
void ValorCompliance(double& compliance, int caso) {
    compliance = 0.0;
    std::int32_t nu = 0;
    double real = 0.0;
    store::Texto<4> texto;
    if (model::inf_pc_a(0, "NU  ", nu, real, texto) != 0) nu = 0;
    for (int k = 1; k <= nu; ++k) {
        std::array<double, 6> u{}, f{};
        std::int32_t estado = 0, fallo = 0;
        if (analysis::inf_desp(k, caso, "DESN", estado, u) != 0) {
            store::estado_general.IESTADO = 1;
            store::AVISOS("ATENCION_NoA", "En ValorCompliance");
            return;
        }
        std::array<std::int32_t, 1> cargado{};
        std::array<store::Texto<4>, 1> t;
        model::InfCargas(k, caso, 0, "DCAN", cargado, f, t, fallo);
        if (fallo == 0 && cargado[0] == 1)
            for (std::size_t i = 0; i < 6; ++i) compliance += f[i] * u[i];
    }
}

}  // namespace heuristica

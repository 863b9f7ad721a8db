// evaluacion_ag.cpp: the evaluation of a range of the population (EvalOut): each chromosome decoded and
// evaluated (EvalIndivAG), the population's penalties adjusted (ChkTiposAG), the penalised objectives
// turned into the fitness the operators maximise, the best and best feasible individuals, the ranking
// handed to the graphs window, the running reference value and the means. Called once per generation by
// the generation loop; calls the decoding, EvalIndivAG, ChkTiposAG, ValorCompliance and the graphs hooks.
// Blocks: reads the settings of ParamsAG and PoblacionAG.GENPAD; writes PoblacionAG (VDPOB, VDIND, VDMEJ,
// APTI) and the run values of ParamsAG (INDACT, HAYFACT, FMIN1AG, ESCAPT, FPMEJ, FOBMEJFAC, FMEDAG, FOBMEDAG,
// FREFAG, FREFMED, IGENMEJ, IRANMEJ, APTMED, the per-individual and per-rank tables).
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"

namespace heuristica {

namespace {

constexpr double kRaizMedio = 0.7071067811865476;  // 1 / sqrt(2)

template <typename T>
std::string libres(std::span<const T> v) {
    std::string r;
    for (const T x : v) r += fileio::texto_libre({x}).substr(1);
    return r;
}

// The genes and values line of individual j (the evolution file).
void linea_individuo(int j, double aptitud, bool con_aptitud) {
    const ParamsAG& p = params_ag;
    const PoblacionAG& q = poblacion_ag;
    std::string r = fileio::texto_libre({static_cast<std::int32_t>(j)});
    r += libres<std::int32_t>(std::span(q.GENPAD.columna(j)).first(static_cast<std::size_t>(p.LONCROM)));
    r += libres<double>(std::span(q.VDPOB.columna(j)).first(static_cast<std::size_t>(p.NPARAM)));
    if (con_aptitud) r += fileio::texto_libre({aptitud}).substr(1);
    evolucion_ag(r);
}

}  // namespace

// EvalOut = EVALúa la poblacion: individuals primero..ultimo of the current generation.
//   primero, ultimo [in] the range (0: 1 and NPOPSIZ)
//   mejor, mejor_factible [out] the genes of the best and of the best feasible individual (LONCROM)
//   aptitud_media [out] the mean fitness (over NPOPSIZ);  aptitud_mejor, aptitud_mejor_factible [out]
//   their fitness (-1.0e30 when none);  jmejor, jmejor_factible [out] their numbers;
//   fobj_mejor [out] the objective of the best;  estado [in,out] the state word IESTADO
// Blocks:  see the file's header. estado 10 (interrupted) or -1 (the frame closed) returns at once;
//          another value from an individual is cleared and the loop goes on; 1 after ChkTiposAG refused
//          its reference word.
// Notes:   ties go to the lower individual (best) and to the lower individual number (ranking).
void EvalOut(int primero, int ultimo, std::span<std::int32_t> mejor, std::span<std::int32_t> mejor_factible,
             double& aptitud_media, double& aptitud_mejor, double& aptitud_mejor_factible,
             std::int32_t& jmejor, std::int32_t& jmejor_factible, double& fobj_mejor, std::int32_t& estado) {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    EstadoPenalAG& e = estado_penal_ag;
    const int npop = std::clamp(p.NPOPSIZ, 0, kMaxIndividuos);
    const int a = primero == 0 ? 1 : primero;
    const int b = ultimo == 0 ? npop : ultimo;
    const bool salida = salida_ag.SALIDAAG != 0;
    const auto nparam = static_cast<std::size_t>(p.NPARAM);
    const auto loncrom = static_cast<std::size_t>(p.LONCROM);
    p.HAYFACT = 0;
    std::fill(p.FACTPOB.begin(), p.FACTPOB.end(), 0);
    aptitud_mejor = aptitud_mejor_factible = -1.0e30;
    for (int j = a; j <= b; ++j) {
        p.INDACT = j;
        if (estado != 0) return;
        const auto genes = std::span<const std::int32_t>(q.GENPAD.columna(j)).first(loncrom);
        for (int i = 1; i <= p.NPARAM; ++i) q.VDPOB(i, j) = decodifica_ag(genes, i);
        if (salida && primero == ultimo && primero != 0) linea_individuo(j, 0.0, false);
        const auto vd = std::span<double>(q.VDIND).subspan(1, nparam);
        std::copy_n(q.VDPOB.columna(j).begin(), nparam, vd.begin());
        double F = 0.0, fobj = 0.0, pt = 0.0, pe = 0.0, pd = 0.0, pu = 0.0;
        std::int32_t factible = 0;
        e.traza_poblacion = 1;
        EvalIndivAG(j, vd, F, fobj, pt, pe, pd, pu, factible);
        e.traza_poblacion = 0;
        // A stop (10) or the frame's close (-1, the end of the program) ends the loop; what else an
        // individual leaves (a design that could not be evaluated) is cleared.
        if (estado == 10 || estado == -1) return;
        estado = 0;
        if (factible != 0) {
            p.HAYFACT = 1;
            p.FACTPOB[j] = 1;
            if (p.REPALLMODEL != 0 && ganchos_graficos_ag.redibuja_modelo)
                ganchos_graficos_ag.redibuja_modelo();
        }
        q.APTI[j] = F;
        p.FOBPOB[j] = fobj;
        p.PENPOB[j] = F - fobj;
        double c = 0.0;
        ValorCompliance(c, 1);
        p.COMPPOB[j] = static_cast<float>(c);
    }
    ChkTiposAG();
    if (estado != 0) return;
    double suma_fobj = 0.0, suma_F = 0.0;
    for (int j = a; j <= b; ++j) {
        suma_fobj += p.FOBPOB[j];
        suma_F += q.APTI[j];
    }
    if (p.IGEN == 1 && a <= b) {
        p.FMIN1AG = std::numeric_limits<double>::max();
        for (int j = a; j <= b; ++j) p.FMIN1AG = std::min(p.FMIN1AG, q.APTI[j]);
        p.ESCAPT = p.FMIN1AG * p.FMIN1AG * kRaizMedio;
    }
    double suma_aptitud = 0.0;
    std::vector<double> suma_valores(nparam, 0.0);
    for (int j = a; j <= b; ++j) {
        q.APTI[j] = p.ESCAPT / std::max(q.APTI[j], 1e-12);
        if (salida) {
            std::string r = fileio::texto_libre({static_cast<std::int32_t>(j)});
            r += libres<double>(std::span(q.VDPOB.columna(j)).first(nparam));
            r += fileio::texto_libre({q.APTI[j], p.FOBPOB[j]}).substr(1);
            evolucion_ag(r);
        }
        suma_aptitud += q.APTI[j];
        for (std::size_t i = 0; i < nparam; ++i) suma_valores[i] += q.VDPOB(static_cast<int>(i) + 1, j);
        const auto genes = std::span<const std::int32_t>(q.GENPAD.columna(j)).first(loncrom);
        if (q.APTI[j] > aptitud_mejor) {
            aptitud_mejor = q.APTI[j];
            p.FPMEJ = p.ESCAPT / q.APTI[j];
            fobj_mejor = p.FOBPOB[j];
            jmejor = j;
            std::copy(genes.begin(), genes.end(), mejor.begin());
        }
        if (p.FACTPOB[j] == 1 && q.APTI[j] > aptitud_mejor_factible) {
            aptitud_mejor_factible = q.APTI[j];
            p.FOBMEJFAC = p.FOBPOB[j];
            jmejor_factible = j;
            std::copy(genes.begin(), genes.end(), mejor_factible.begin());
        }
    }
    // The ranking: position a + k holds the individual of the (k + 1)-th highest fitness.
    std::vector<float> w(static_cast<std::size_t>(npop) + 1, 0.0f);
    for (int j = 1; j <= npop; ++j) w[static_cast<std::size_t>(j)] = static_cast<float>(q.APTI[j]);
    std::vector<float> valores(nparam);
    std::vector<int> individuo(static_cast<std::size_t>(b) + 1, 0);  // the individual at each position
    for (int k = 0; k <= b - a; ++k) {
        int r = 1;
        for (int j = 2; j <= npop; ++j)
            if (w[static_cast<std::size_t>(j)] > w[static_cast<std::size_t>(r)]) r = j;
        const int pos = a + k;
        individuo[static_cast<std::size_t>(pos)] = r;
        p.FOBRAN[pos] = p.FOBPOB[r];
        p.PENRAN[pos] = p.PENPOB[r];
        p.FACTRAN[pos] = p.FACTPOB[r];
        p.COMPRAN[pos] = p.COMPPOB[r];
        w[static_cast<std::size_t>(r)] = -1.0f;
        for (std::size_t i = 0; i < nparam; ++i)
            valores[i] = static_cast<float>(q.VDPOB(static_cast<int>(i) + 1, r));
        if (ganchos_graficos_ag.variables_ag) ganchos_graficos_ag.variables_ag(p.IGEN, pos, valores);
    }
    // The best valid design stays named by the generation and rank position that recorded it (the
    // variables kept for that position are its own): an earlier generation's position is never moved
    // into a later ranking, whose individual at that position is another. Its variables are kept too.
    for (int pos = a; pos <= b; ++pos)
        if (p.FACTRAN[pos] == 1 && p.FOBRAN[pos] < p.FREFAG) {
            p.FREFAG = p.FOBRAN[pos];
            p.IGENMEJ = p.IGEN;
            p.IRANMEJ = pos;
            const int r = individuo[static_cast<std::size_t>(pos)];
            for (int i = 1; i <= p.NPARAM; ++i) q.VDMEJ[static_cast<std::size_t>(i)] = q.VDPOB(i, r);
        }
    const double n = npop > 0 ? npop : 1;
    std::vector<double> medias(nparam);
    for (std::size_t i = 0; i < nparam; ++i) medias[i] = suma_valores[i] / n;
    aptitud_media = p.APTMED = suma_aptitud / n;
    p.FOBMEDAG = suma_fobj / n;
    p.FMEDAG = suma_F / n;
    if (p.IGEN > 0) p.FREFMED = ((p.IGEN - 1) * p.FREFMED + p.FREFAG) / p.IGEN;
    if (salida) {
        if (p.IGEN == 1) linea_individuo(1, q.APTI[1], true);
        evolucion_ag(" Valores medios:" + libres<double>(medias) +
                     fileio::texto_libre({aptitud_media, p.FOBMEDAG}).substr(1));
        evolucion_ag(fileio::texto_libre({"Valor medio Ajuste en la generación   ", aptitud_media}));
        evolucion_ag(fileio::texto_libre({"Valor máximo Ajuste                   ", aptitud_mejor}));
        evolucion_ag(fileio::texto_libre({"Valor mínimo Función objetivo         ", fobj_mejor}));
    }
}

}  // namespace heuristica

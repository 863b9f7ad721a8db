// generaciones_ag.cpp: one run of the genetic algorithm (GeneracionesAG): the initial population, then
// per generation the evaluation of the population, its history, report and progress, the image of the
// generation, niching, the children by tournament selection and crossover, mutation, the new generation
// with elitism and the micro-GA restart; the results summary at the end. Called by the driver of runs
// and sweeps; calls the operators, EvalOut, the graphs hooks, the model redraw and the kit's images.
// Store: VDIS and VOPT kept and given back around a run.
// Blocks: reads the settings of ParamsAG, EstadoBarridoAG (run counter, run folder); writes PoblacionAG
// and the run values of ParamsAG (IGEN, JMEJOR, JMEJFAC, APTMEJ, APTMEJFAC, APTMED, NEVAG, NFILTAG, INIAG);
// IESTADO. Files: datosxyz.grf on its unit for the length of a traced run.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "model/model.h"
#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"

namespace heuristica {

namespace {

constexpr std::string_view kEtiquetaProgreso = "Fp/Fv:  ";
constexpr double kRadioNicho = 0.1;  // sharing radius in normalised parameter space

void progreso(int iteracion, int maximo, double v1, double v2) {
    if (ganchos_graficos_ag.dia_Progreso)
        ganchos_graficos_ag.dia_Progreso(iteracion, maximo, static_cast<float>(v1), static_cast<float>(v2),
                                         kEtiquetaProgreso);
}

// datosxyz.grf on its unit from the start of a traced run to its end, whichever way it ends.
class TrazaAG {
  public:
    explicit TrazaAG(bool activa) {
        if (!activa) return;
        const int u = fileio::kUnidadGrafica;
        static_cast<void>(fileio::cierra(u));
        const std::string ruta = une_ruta(store::ficheros.DIRRES.recortado(), "datosxyz.grf");
        // a file the system refuses is named with its reason by the program after the command (fileio
        // keeps it among the failed writes)
        if (fileio::abre(u, ruta, fileio::Forma::formateado, fileio::Estado::unknown) != 0) return;
        abierta_ = true;
        if (fileio::rebobina(u) != 0) avisa_no_escrito(ruta);
    }
    ~TrazaAG() {
        if (abierta_) static_cast<void>(fileio::cierra(fileio::kUnidadGrafica));
    }
    TrazaAG(const TrazaAG&) = delete;
    TrazaAG& operator=(const TrazaAG&) = delete;
    void vacia() const {
        if (abierta_) static_cast<void>(fileio::vacia(fileio::kUnidadGrafica));
    }

  private:
    bool abierta_ = false;
};

// The frame's picture after generation igen: run folder / TITU + "_" + run counter + "_" + igen.
void imagen_generacion(int igen) {
    const std::string carpeta(estado_barrido_ag.carpeta.recortado());
    const std::string titulo = componente_archivo(store::control_problema.TITU.vista());
    if (carpeta.empty() || titulo.empty() || os::crea_carpeta(carpeta) != 0) return;
    const auto seis = [](int n) {
        std::string t = fileio::edita_i(n, 6);
        std::replace(t.begin(), t.end(), ' ', '0');
        return t;
    };
    const std::string ruta =
        une_ruta(carpeta, titulo + "_" + seis(estado_barrido_ag.ejecuciones) + "_" + seis(igen) + ".png");
    static_cast<void>(kit::selecciona_ventana(0));
    if (kit::guarda_imagen_ventana(0, ruta) != 0) avisa_no_escrito(ruta);
}

// The design variables as the run found them, given back when it ends in any way: every run starts
// from the same design (its objective is the reference of the penalties), so equal settings give equal
// runs whatever ran before.
class DisenoGuardado {
  public:
    DisenoGuardado() {
        if (!store::EXISTE_B(catalogues::kVariablesDiseno)) return;
        const auto v = store::vista<double>(catalogues::kVariablesDiseno);
        vdis_.assign(v.begin(), v.end());
    }
    ~DisenoGuardado() {
        if (vdis_.empty() || !store::EXISTE_B(catalogues::kVariablesDiseno)) return;
        const auto v = store::vista<double>(catalogues::kVariablesDiseno);
        std::copy_n(vdis_.begin(), std::min(v.size(), vdis_.size()), v.begin());
        if (!store::EXISTE_B(design::kVariablesOptimizador)) return;
        const std::int32_t iestado = store::estado_general.IESTADO;
        design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
        store::estado_general.IESTADO = iestado;
    }
    DisenoGuardado(const DisenoGuardado&) = delete;
    DisenoGuardado& operator=(const DisenoGuardado&) = delete;

  private:
    std::vector<double> vdis_;
};

struct Historia {
    int generacion = 0;
    double media = 0.0, mejor = 0.0, fobj = 0.0;
};

void resumen(const std::vector<Historia>& h) {
    evolucion_ag("");
    evolucion_ag("Resumen de resultados:");
    evolucion_ag("  Gener.  Evals. Ajuste medio  Mejor ajuste          Fobj");
    for (const Historia& g : h)
        evolucion_ag(fileio::edita_i(g.generacion, 8) +
                     fileio::edita_i(std::int64_t{g.generacion} * params_ag.NPOPSIZ, 8) +
                     fileio::edita_f(g.media, 14, 5) + fileio::edita_f(g.mejor, 14, 4) +
                     fileio::edita_f(g.fobj, 14, 4));
}

}  // namespace

// selecciona_ag = SELECCIONA: one tournament between the parents at puntero and puntero + 1.
//   puntero [in,out] the pick pointer: NPOPSIZ or more shuffles the parents (chromosomes and fitness,
//                    not VDPOB) and restarts at 1; advanced by 2
// Returns: the winner: the first only when its fitness is strictly larger.
int selecciona_ag(int& puntero) {
    const ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    const int n = p.NPOPSIZ;
    if (puntero >= n) {
        puntero = 1;
        for (int j = 1; j <= n - 1; ++j) {
            const int otro = std::min(j + 1 + static_cast<int>((n - j) * sorteo_ag()), n);
            const auto a = q.GENPAD.columna(j), b = q.GENPAD.columna(otro);
            std::swap_ranges(a.begin(), a.begin() + p.LONCROM, b.begin());
            std::swap(q.APTI[j], q.APTI[otro]);
        }
    }
    const int ganador = q.APTI[puntero] > q.APTI[puntero + 1] ? puntero : puntero + 1;
    puntero += 2;
    return ganador;
}

// construye_hijos: (NPOPSIZ - 1 + NCHILD) / NCHILD pairs j = 1, 1 + NCHILD, ..., each from two
// tournaments, crossed by crosovr; a pair the filter rejects is made again up to MITERFILTERC times.
//   cruces [out] the crossovers of the generation
// Blocks:  writes GENHIJ (and GENPAD, APTI reshuffled); IESTADO 1 with a selection other than 1.
void construye_hijos(std::int32_t& cruces) {
    const ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    cruces = 0;
    int puntero = p.NPOPSIZ, evaluaciones = 0;
    const int intentos = std::max(p.MITERFILTERC, 1);
    for (int j = 1; j <= p.NPOPSIZ; j += p.NCHILD) {
        for (int intento = 1; intento <= intentos; ++intento) {
            ++evaluaciones;
            int padre1 = j, padre2 = j;
            if (p.ISELECT == 1) {
                padre1 = selecciona_ag(puntero);
                padre2 = selecciona_ag(puntero);
                const auto a = q.GENPAD.columna(padre1), b = q.GENPAD.columna(padre2);
                std::copy_n(a.begin(), p.LONCROM, q.GENHIJ.columna(j).begin());
                if (p.NCHILD == 2 && j + 1 <= p.NPOPSIZ)
                    std::copy_n(b.begin(), p.LONCROM, q.GENHIJ.columna(j + 1).begin());
            } else {
                store::AVISOS("ATENCION", std::string(mensaje_ag::kSeleccionNoValida) +
                                              fileio::edita_i(p.ISELECT, 5) + " not valid");
                store::estado_general.IESTADO = 1;
            }
            std::int32_t aceptado = 0;
            crosovr(cruces, j, padre1, padre2, aceptado);
            if (aceptado == 1) break;
            store::EscBarraEstado(4, "TEXTO",
                                  "FilterC: iPop = " + fileio::edita_i(j, 4) + ", nIter = " +
                                      fileio::edita_i(intento, 4) + "/" + fileio::edita_i(p.MITERFILTERC, 4) +
                                      ", nEvalF = " + fileio::edita_i(evaluaciones, 6),
                                  0);
            if (intento == p.MITERFILTERC)
                store::AVISOS("SEGUIR",
                              "** " + fileio::edita_i(p.MITERFILTERC, 4) + " iterations in CrosOver");
        }
    }
}

// nichos_ag: APTI(j) divided by the niche count c(j) = sum over k of s(d(j, k)) / NPOPSIZ, d the
// distance over the flagged parameters (each divided by its range) over their number, s(d) = 1 - d / 0.1
// below 0.1, else 0. No flagged parameter: message, IESTADO 1, no sharing.
void nichos_ag() {
    const ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    std::vector<int> marcados;
    for (int i = 1; i <= p.NPARAM; ++i)
        if (p.NICHFLG[i] != 0) marcados.push_back(i);
    if (marcados.empty()) {
        store::AVISOS("ATENCION", mensaje_ag::kNiche);
        store::estado_general.IESTADO = 1;
        return;
    }
    const int n = p.NPOPSIZ;
    const double m = static_cast<double>(marcados.size());
    std::vector<double> cuenta(static_cast<std::size_t>(n) + 1, 0.0);
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= n; ++k) {
            double s = 0.0;
            for (const int i : marcados) {
                if (q.RANGOAG[i] == 0.0) continue;  // a fixed parameter: no distance
                const double x = (q.VDPOB(i, k) - q.VDPOB(i, j)) / q.RANGOAG[i];
                s += x * x;
            }
            const double d = std::sqrt(s) / m;
            if (d < kRadioNicho) cuenta[static_cast<std::size_t>(j)] += (1.0 - d / kRadioNicho) / n;
        }
    for (int j = 1; j <= n; ++j)
        if (cuenta[static_cast<std::size_t>(j)] != 0.0) q.APTI[j] /= cuenta[static_cast<std::size_t>(j)];
}

// fraccion_diferente: genes n = 1..LONCROM of parents 1..NPOPSIZ that differ from the best's, over
// (NPOPSIZ - 1) LONCROM.
double fraccion_diferente(std::span<const std::int32_t> mejor) {
    const ParamsAG& p = params_ag;
    const double total = static_cast<double>(p.NPOPSIZ - 1) * p.LONCROM;
    if (total <= 0.0) return 0.0;
    long diferentes = 0;
    for (int j = 1; j <= p.NPOPSIZ; ++j)
        for (int n = 1; n <= p.LONCROM; ++n)
            if (poblacion_ag.GENPAD(n, j) != mejor[static_cast<std::size_t>(n - 1)]) ++diferentes;
    return diferentes / total;
}

// reinicia_microga: every gene of every parent drawn again; then by elite: 1 individual 1 takes the
// best, 2 the best feasible, 3 individual 1 the best feasible and individual NPOPSIZ / 2 the best.
void reinicia_microga(int elite, double A, double B, std::span<const std::int32_t> mejor,
                      std::span<const std::int32_t> mejor_factible) {
    const ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    for (int j = 1; j <= p.NPOPSIZ; ++j)
        for (int n = 1; n <= p.LONCROM; ++n) q.GENPAD(n, j) = sorteo_ag() >= 0.5 ? 1 : 0;
    const auto pon = [&](std::span<const std::int32_t> genes, int j) {
        if (j >= 1) std::copy_n(genes.begin(), p.LONCROM, q.GENPAD.columna(j).begin());
    };
    switch (elite) {
        case 1:
            pon(mejor, 1);
            break;
        case 2:
            pon(mejor_factible, 1);
            break;
        case 3:
            pon(mejor_factible, 1);
            pon(mejor, p.NPOPSIZ / 2);
            break;
        default:
            break;
    }
    if (A < B) AjustaParamsAG(q.VDPOB, q.GENPAD);
    const std::string texto =
        "¡¡¡ Restart micro-population at generation" + fileio::edita_i(p.IGEN, 5) + " !!!";
    evolucion_ag(texto);
    store::AVISOS("SEGUIR", texto);
}

// GeneracionesAG = GENERACIONES del AG: one run of MAXGEN generations.
// Blocks:  see the file's header. IESTADO on return: 0 after the last generation (IGEN = MAXGEN + 1),
//          10 interrupted and -1 the frame closed (IGEN the generation evaluated), another value after
//          an error.
// Notes:   with SALIDAAG 1 the run writes its generation lines and summary to the evolution file and
//          datosxyz.grf (flushed after every generation, closed when the run ends in any way); with
//          NPOPSIZ 1 or ISKIP not 0 it evaluates the first generation only. The evolution file is
//          flushed, never closed, by such a run. The design variables are given back as the run found
//          them.
void GeneracionesAG() {
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    std::int32_t& iestado = store::estado_general.IESTADO;
    const bool salida = salida_ag.SALIDAAG == 1;
    const DisenoGuardado diseno;
    const TrazaAG traza(salida);
    if (ganchos_graficos_ag.MemResultadosAG) ganchos_graficos_ag.MemResultadosAG("CREA");
    if (iestado != 0) return;  // no memory for the result store (its message given)
    p.INIAG = 1;
    p.IGEN = 1;
    double A = 0.0, B = 0.0;
    iniciaAG(A, B, iestado);
    progreso(0, p.MAXGEN, 0.0, 0.0);
    if (iestado != 0) return;
    p.NFILTAG = 0;
    p.NEVAG = 0;
    p.IGEN = 1;
    const int maxgen = std::clamp(p.MAXGEN, 0, kMaxGeneraciones);
    std::vector<Historia> historia;
    std::vector<std::int32_t> mejor(kMaxGenes, 0), mejor_factible(kMaxGenes, 0);
    while (p.IGEN <= maxgen) {
        if (salida) {
            evolucion_ag("");
            evolucion_ag("===================== Generación" + fileio::edita_i(p.IGEN, 5) +
                         " =====================");
            evolucion_ag(
                "       Param1   Param2   Param3   Param4   Param5   Param6   Param7   Param8   Param9  "
                "Param10"
                "      Fitness   Fobjetivo");
        }
        double media = 0.0, fobj_mejor = 0.0;
        EvalOut(p.ISKIP, p.IEND, mejor, mejor_factible, media, p.APTMEJ, p.APTMEJFAC, p.JMEJOR, p.JMEJFAC,
                fobj_mejor, iestado);
        if (iestado == 10 || iestado == -1) {
            progreso(maxgen + 1, maxgen, 0.0, 0.0);
            return;
        }
        historia.push_back({p.IGEN, media, p.APTMEJ, fobj_mejor});
        traza.vacia();
        if (p.NPOPSIZ == 1 || p.ISKIP != 0) {
            if (store::ficheros.IUEVD > 0) static_cast<void>(fileio::vacia(store::ficheros.IUEVD));
            return;
        }
        for (int i = 1; i <= p.NPARAM; ++i) q.VDIND[i] = q.VDPOB(i, p.JMEJOR);
        p.APTMED = media;
        if (ganchos_graficos_ag.InformeAG) ganchos_graficos_ag.InformeAG();
        if (model::ganchos_modelo.PreprocesoModelo) model::ganchos_modelo.PreprocesoModelo();
        progreso(p.IGEN, maxgen, p.FPMEJ, p.FREFAG);
        if (iestado != 0) return;
        if (p.IMAGENESGENS != 0) imagen_generacion(p.IGEN);
        if (p.IGEN == maxgen) {
            progreso(maxgen + 1, maxgen, p.FPMEJ, p.FREFAG);
            if (iestado != 0) return;
        }
        if (p.INICHE == 1) nichos_ag();
        std::int32_t cruces = 0;
        construye_hijos(cruces);
        if (salida) {
            evolucion_ag("");
            evolucion_ag(" Número de cruces             " + fileio::edita_i(cruces, 5));
        }
        mutate();
        NuevaGenAG(p.IELITE, A, B, mejor, mejor_factible);
        if (p.MICROGA == 1) {
            const double f = fraccion_diferente(mejor);
            store::AVISOS("SEGUIR", "difFrac= " + fileio::edita_f(100.0 * f, 8, 3) + "%");
            if (f < p.MINDIFFRAC) reinicia_microga(p.IELITE, A, B, mejor, mejor_factible);
        }
        ++p.IGEN;
    }
    if (salida) resumen(historia);
}

}  // namespace heuristica

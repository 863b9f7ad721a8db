// optimisation/mp/derivadas.cpp: the design derivatives of the optimisation problem. MP_EDER forms DF and
// the rows of DG the solvers ask for, by the method words of ODER: forward differences (DPDFF), two-point
// central differences inside the bounds (DPDFC), five-point central differences (DPDFX), the processor's
// analytic derivatives completed by a difference rule (DPANA), or the analytic design sensitivities of a
// finite-element problem (MDEREF); then MTRSDER turns them into DFOB, DRES per design variable. Called by
// the solvers' evaluation interface; every function value comes from the evaluation processor (ORDPRO,
// MDEFDA), so a derivative costs analyses. Store: see MP_EDER. Blocks: EstadoDerivadas; ControlProblema
// (IDPU); Ficheros (IUERR); IESTADO.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

EstadoDerivadas estado_derivadas;

void reinicia_estado_derivadas() { estado_derivadas = {}; }

namespace {

namespace msj = mensaje_derivadas;

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

enum class Regla { adelante, central, cinco_puntos };

// The rule of a method word (problema::regla_derivadas); false for a word that is no method word.
bool regla_de(std::string_view palabra, Regla& regla) {
    const char letra = problema::regla_derivadas(palabra);
    regla = letra == 'F' ? Regla::adelante : letra == 'C' ? Regla::central : Regla::cinco_puntos;
    return letra != 0;
}

// The first dimension of an existing array (0 when missing).
int filas(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, nf, nc, np, tipo, palabras) == 0 ? nf : 0;
}

// What a difference pass reads: sizes, settings and switches.
struct Pase {
    Regla regla = Regla::adelante;
    int M = 0, N = 0, mm = 1;
    bool objetivo = false, restricciones = false;
    bool desplazamientos = false;  // DDESP "SI" on a "TOEF" problem
    bool reacciones = false;       // "TOEF" with TFUN "COSC" (central rule only)
    std::int32_t umbral = 0;
    double e = 0.0;  // step factor
    // per optimiser variable, the least step that moves a shape design's mesh resolvably (0: none needed)
    std::vector<double> minimos;
};

// The least step of each optimiser variable j: over the design variables k it carries (MTRS(k, j) not 0),
// the largest design::paso_minimo_forma(k) / |MTRS(k, j)|, so that each shape variable it moves moves its
// mesh resolvably; 0 for a variable that moves no shape.
std::vector<double> minimos_forma(int n) {
    std::vector<double> m(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    if (!store::EXISTE_B(design::kMatrizTransformacion) || !store::EXISTE_B(design::kContadoresDiseno))
        return m;
    const int nvd = store::vista<const std::int32_t>(design::kContadoresDiseno)[2];
    std::vector<double> paso(static_cast<std::size_t>(std::max(nvd, 0)), 0.0);
    bool alguno = false;
    for (int k = 1; k <= nvd; ++k) alguno = (paso[at(k)] = design::paso_minimo_forma(k)) > 0.0 || alguno;
    if (!alguno) return m;
    const auto MTRS = store::vista<const double>(design::kMatrizTransformacion);
    const auto ld = static_cast<std::size_t>(std::max(filas(design::kMatrizTransformacion), 1));
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= nvd; ++k) {
            const std::size_t c = at(k) + at(j) * ld;
            if (c < MTRS.size() && MTRS[c] != 0.0 && paso[at(k)] > 0.0)
                m[at(j)] = std::max(m[at(j)], paso[at(k)] / std::fabs(MTRS[c]));
        }
    return m;
}

const char* nombre_de(Regla r) {
    return r == Regla::adelante ? "DPDFF " : r == Regla::central ? "DPDFC " : "DPDFX ";
}

// Runs the processor on one order: the forward rule queues "BORR" after it, the central rules remove
// the order afterwards. 1 when the state word is not 0 (the evaluation failed or was stopped).
int ejecuta(Regla regla, std::string_view orden) {
    if (store::estado_general.IESTADO != 0) return 1;
    control::ORDPRO("MPEFDA", orden, "PO");
    if (regla == Regla::adelante) control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    if (regla != Regla::adelante) control::ORDPRO("MPEFDA", orden, "AO");
    return store::estado_general.IESTADO != 0 ? 1 : 0;
}

// The objective at the current VOPT: F(1). 1 when the evaluation failed.
int objetivo_en(Pase& p, double& valor) {
    if (store::ESCMDE(control::kMarcaObjetivo, 1) != 0) return 1;
    if (ejecuta(p.regla, "FOBJ") != 0) return 1;
    if (p.regla == Regla::adelante) {
        if (store::LECMDE(control::kMarcaObjetivo, p.umbral) != 0) return 1;
        estado_derivadas.umbral_dff = p.umbral;
    } else if (store::ESCMDE(control::kMarcaObjetivo, p.umbral) != 0) {
        return 1;
    }
    valor = store::vista<const double>(kObjetivo)[0];
    return 0;
}

// The restrictions j whose derivative with respect to optimiser variable i is wanted.
std::vector<int> pedidas(const Pase& p, int i) {
    std::vector<int> j_pedidas;
    const auto ACTI = store::vista<const std::int32_t>(kActivas);
    const auto IDRES = store::vista<const std::int32_t>(control::kEstadoDerivadasRestricciones);
    const int kv = store::vista<const std::int32_t>(design::kDisenoDeOptimizador)[at(i)];
    for (int j = 1; j <= p.M; ++j) {
        const std::size_t k = at(j) + at(kv) * static_cast<std::size_t>(p.mm);
        if (ACTI[at(j)] != 0 && kv >= 1 && k < IDRES.size() && IDRES[k] > p.umbral) j_pedidas.push_back(j);
    }
    return j_pedidas;
}

// The restrictions of the list at the current VOPT, into valores (M entries; the others untouched). The
// processor runs only when some restriction is asked for. 1 when the evaluation failed.
int restricciones_en(const Pase& p, const std::vector<int>& lista, std::vector<double>& valores) {
    if (lista.empty()) return 0;
    {
        const auto IRES = store::vista<std::int32_t>(control::kEvaluarRestriccion);
        const auto INDR = store::vista<const std::int32_t>(control::kRestriccionesOptimizador);
        for (const int j : lista) IRES[at(INDR[at(j)])] = 1;
    }
    const int st = ejecuta(p.regla, "REST");
    const auto IRES = store::vista<std::int32_t>(control::kEvaluarRestriccion);
    const auto INDR = store::vista<const std::int32_t>(control::kRestriccionesOptimizador);
    for (const int j : lista) IRES[at(INDR[at(j)])] = p.umbral;
    if (st != 0) return 1;
    const auto G = store::vista<const double>(kRestricciones);
    for (const int j : lista) valores[at(j)] = G[at(j)];
    return 0;
}

// The points and weights of a rule for one variable: D = sum w_k v(x0 + d_k) (+ w0 v(x0) for the
// forward rule).
struct Puntos {
    std::vector<double> d, w;
    double w0 = 0.0;
    double h = 0.0;  // the step (for the records: 1/h or c)
};

Puntos puntos(const Pase& p, double x0, double xl, double xu, double minimo) {
    const double h = std::max(p.e * std::max(1.0, std::fabs(x0)), minimo);
    Puntos r;
    switch (p.regla) {
        case Regla::adelante: {
            double ha = xu - x0 > 0.0 ? std::min(h, xu - x0) : h;
            // a shape variable the upper bound holds below its least step steps back, where there is room
            if (ha < minimo && x0 - xl > ha) ha = -std::min(h, x0 - xl);
            r.d = {ha};
            r.w = {1.0 / ha};
            r.w0 = -1.0 / ha;
            r.h = ha;
            break;
        }
        case Regla::central: {
            const double hu = std::min(h, xu - x0), hl = std::min(h, x0 - xl);
            if (hu + hl > 0.0) {  // a fixed variable (both bounds at x0) keeps no point: derivative 0
                const double c = 1.0 / (hu + hl);
                r.d = {hu, -hl};
                r.w = {c, -c};
                r.h = c;
            }
            break;
        }
        case Regla::cinco_puntos: {
            const double c = 1.0 / (12.0 * h);
            r.d = {2.0 * h, h, -h, -2.0 * h};
            r.w = {-c, 8.0 * c, -8.0 * c, c};
            r.h = c;
            break;
        }
    }
    return r;
}

// The one-sided difference from x0 against the step that failed: as long, or as the bound on that side
// allows when it lies nearer.
Puntos opuesto(double fallido, double x0, double xl, double xu) {
    const double lado = fallido > 0.0 ? x0 - xl : xu - x0;
    const double largo = lado > 0.0 ? std::min(std::fabs(fallido), lado) : std::fabs(fallido);
    const double d = fallido > 0.0 ? -largo : largo;
    Puntos r;
    r.d = {d};
    r.w = {1.0 / d};
    r.w0 = -1.0 / d;
    r.h = d;
    return r;
}

void pon_variable(int i, double x) { store::vista<double>(kVariables)[at(i)] = x; }

// A shape variable (design variable kv) whose derivatives at the start of the order are all exactly 0: its
// name on the messages (the standard error of a batch run) and in the listing.
void forma_inmovil(int kv) {
    std::string nombre = std::to_string(kv);
    if (store::EXISTE_B(problema::kNombresVariables)) {
        const auto TXVD = store::vista<const store::Texto<8>>(problema::kNombresVariables);
        if (kv >= 1 && at(kv) < TXVD.size()) nombre = store::recorta(TXVD[at(kv)].vista());
    }
    const std::string linea = std::string(msj::kFormaInmovil) + nombre + std::string(msj::kDerivadasNulas);
    store::AVISOS("SEGUIR", linea);
    if (store::ficheros.IUSAL > 0) static_cast<void>(fileio::escribe_registro(store::ficheros.IUSAL, linea));
}

// The difference rule over every optimiser variable. Returns 1 when an evaluation fails or stops, the
// perturbed variable put back first: a perturbed design whose analysis failed (a mechanism, a design
// without a geometry) stops the method as any failed analysis does (IESTADO 1); any other failure or a
// stop ends in ERRIRR under the rule's name. A perturbed shape whose mesh cannot be made (it folds) is
// no failure: the variable's derivatives are taken one-sided from x0 the other way (not for a central
// rule that keeps displacement or reaction records), and only a failure there ends the pass.
int diferencias(Pase& p, std::span<double> G0) {
    const char* const rutina = nombre_de(p.regla);
    double F0 = store::vista<const double>(kObjetivo)[0];
    {
        const auto G = store::vista<const double>(kRestricciones);
        std::copy_n(G.begin(), std::min(G.size(), G0.size()), G0.begin());
    }
    const auto restaura_fg = [&] {
        store::vista<double>(kObjetivo)[0] = F0;
        const auto G = store::vista<double>(kRestricciones);
        std::copy_n(G0.begin(), std::min(G.size(), G0.size()), G.begin());
    };
    const auto registro = [&](int modo, double factor, int i) {
        int variable = i;
        analysis::DDESPS(modo, factor, variable, p.N, 2);
    };
    if (p.desplazamientos && p.regla == Regla::adelante)
        for (int i = 1; i <= p.N; ++i) registro(1, 0.0, i);  // the base of every variable's slot
    // the designs evaluated below are steps of a derivative, not designs of the order
    struct Perturbando {
        Perturbando() { control::estado_procesador.diferencias = true; }
        ~Perturbando() { control::estado_procesador.diferencias = false; }
        Perturbando(const Perturbando&) = delete;
        Perturbando& operator=(const Perturbando&) = delete;
    } const perturbando;
    for (int i = 1; i <= p.N; ++i) {
        const double x0 = store::vista<const double>(kVariables)[at(i)];
        const double xl = store::vista<const double>(kLimiteInferior)[at(i)];
        const double xu = store::vista<const double>(kLimiteSuperior)[at(i)];
        const double minimo = at(i) < p.minimos.size() ? p.minimos[at(i)] : 0.0;
        Puntos pt = puntos(p, x0, xl, xu, minimo);
        const int kv = store::vista<const std::int32_t>(design::kDisenoDeOptimizador)[at(i)];
        const auto IDFO = store::vista<const std::int32_t>(control::kEstadoDerivadasObjetivo);
        const bool con_objetivo = p.objetivo && kv >= 1 && at(kv) < IDFO.size() && IDFO[at(kv)] > p.umbral;
        const std::vector<int> lista = p.restricciones && p.M >= 1 ? pedidas(p, i) : std::vector<int>{};
        const bool registra = p.regla == Regla::central && !lista.empty();
        double df = 0.0;
        std::vector<double> dg(static_cast<std::size_t>(p.mm), 0.0);
        std::vector<double> g(static_cast<std::size_t>(p.mm), 0.0);
        // The rule's points; 0 done, 1 an evaluation failed, 2 a point is a shape the model cannot mesh
        // (the failure taken back, `fallido` its step).
        double fallido = 0.0;
        const auto evalua = [&](const Puntos& r, bool con_registros) {
            df = r.w0 * F0;
            for (const int j : lista) dg[at(j)] = r.w0 * G0[at(j)];
            for (std::size_t k = 0; k < r.d.size(); ++k) {
                pon_variable(i, x0 + r.d[k]);
                double f = 0.0;
                const std::int32_t fallidos = control::analisis_fallidos();
                if ((con_objetivo && objetivo_en(p, f) != 0) || restricciones_en(p, lista, g) != 0) {
                    pon_variable(i, x0);
                    restaura_fg();
                    if (control::analisis_fallidos() == fallidos && design::diseno_sin_malla() &&
                        store::estado_general.salida != store::kSalidaIrrecuperable) {
                        store::estado_general.IESTADO = 0;
                        fallido = r.d[k];
                        return 2;
                    }
                    if (control::analisis_fallidos() == fallidos) store::ERRIRR(rutina);
                    return 1;
                }
                df += r.w[k] * f;
                for (const int j : lista) dg[at(j)] += r.w[k] * g[at(j)];
                if (con_registros) {
                    if (p.reacciones) servicios_mp.DREACS(static_cast<int>(k) + 1, r.h, i, p.N);
                    if (p.desplazamientos) registro(static_cast<int>(k) + 1, r.h, i);
                }
            }
            return 0;
        };
        int st = evalua(pt, registra);
        // A step that folds the shape's mesh is taken from x0 the other way, where the records a central
        // rule keeps per point allow a one-sided difference
        if (st == 2 && !(registra && (p.reacciones || p.desplazamientos))) {
            pt = opuesto(fallido, x0, xl, xu);
            st = evalua(pt, false);
        }
        if (st != 0) {
            if (st == 2) store::ERRIRR(rutina);
            return 1;
        }
        if (p.regla == Regla::adelante && p.desplazamientos) registro(2, pt.h, i);
        pon_variable(i, x0);
        if (minimo > 0.0 && !pt.d.empty() && !control::estado_procesador.formas_revisadas &&
            (con_objetivo || !lista.empty()) && (!con_objetivo || df == 0.0) &&
            std::ranges::all_of(lista, [&](int j) { return dg[at(j)] == 0.0; }))
            forma_inmovil(kv);
        if (con_objetivo) store::vista<double>(kDerivadaObjetivo)[at(i)] = df;
        const auto DG = store::vista<double>(kDerivadasRestricciones);
        for (const int j : lista) DG[at(j) + at(i) * static_cast<std::size_t>(p.mm)] = dg[at(j)];
    }
    restaura_fg();
    control::estado_procesador.formas_revisadas = true;
    return 0;
}

// The pass of one rule: the sizes and switches, then the differences.
void pase(Regla regla, int objetivo, int restricciones, std::span<double> G0) {
    Pase p;
    p.regla = regla;
    const auto icon = store::vista<const std::int32_t>(kControl);
    p.M = icon[0];
    p.N = icon[2];
    p.mm = std::max(p.M, 1);
    p.objetivo = objetivo != 0;
    p.restricciones = restricciones != 0;
    const bool toef = store::control_problema.IDPU == "TOEF";
    store::Texto<4> ddesp, tfun;
    if (toef) {
        static_cast<void>(store::LECMDA(problema::kDerivadasDesplazamientos, ddesp.datos()));
        static_cast<void>(store::LECMDA(problema::kTipoObjetivo, tfun.datos()));
    }
    p.desplazamientos = toef && ddesp == "SI";
    p.reacciones = toef && tfun == "COSC";
    double epsd = 0.0;
    if (store::LECMDD(problema::kPerturbacionDiseno, epsd) != 0) return store::ERRIRR(nombre_de(regla));
    constexpr double kPasoDefecto[] = {1.0e-7, 1.0e-4, 1.0e-5};
    p.e = epsd > 0.0 ? epsd : kPasoDefecto[static_cast<int>(regla)];
    p.umbral = regla == Regla::adelante ? estado_derivadas.umbral_dff : 0;
    p.minimos = minimos_forma(p.N);
    static_cast<void>(diferencias(p, G0));
}

// The errors-file lines of MP_EDER, then ERRIRR "MP_EDER".
void error_combinacion(std::string_view o, std::string_view r) {
    const int u = store::ficheros.IUERR;
    escribe(u, fileio::texto_libre({msj::kError}));
    escribe(u, fileio::texto_libre({msj::kCombinacion, o, msj::kCierre}));
    escribe(u, fileio::texto_libre({msj::kYRestricciones, r, msj::kNoValida}));
    escribe(u, fileio::texto_libre({msj::kValidas}));
    store::ERRIRR("MP_EDER");
}

}  // namespace

// DPDFF = Derivadas Por Diferencias Finitas hacia adelante: D = (v(x0 + h) - v(x0)) / h with
// h = EPSD max(1, |x0|) (1e-7 when EPSD <= 0), shortened to XUV - x0 when that distance is positive.
// A variable that moves a shape design's mesh takes at least its least step (minimos_forma: every shape
// variable it carries moves the single-precision mesh resolvably, whatever EPSD), and when the upper bound
// would shorten it below that, the step goes back from x0 as far as h and the lower bound allow.
//   objetivo, restricciones [in] not 0: the objective pass, the restriction pass
//   G0 [in,out] room for MMAX values: G at the base point while the variables are perturbed
// Store:   perturbs VOPT(i) one at a time and puts it back; writes DF(i) where IDFO(INDV(i)) is above the
//          threshold and DG(j, i) for the active j whose IDRES(j, INDV(i)) is above it; F and G as on entry.
// Blocks:  EstadoDerivadas.umbral_dff := IFOB read back after each objective evaluation.
// Notes:   with DDESP "SI" the displacements of every variable's slot are recorded before the loop
//          (DDESPS phase 1) and each slot's quotient formed after its variable. A failed evaluation puts
//          VOPT(i), F and G back; a failed analysis of the perturbed design leaves IESTADO 1 (the method
//          stops on it), any other failure ends in ERRIRR "DPDFF ". The order's first pass names each
//          shape variable whose derivatives came out all exactly 0 (forma_inmovil: SEGUIR and the
//          listing), then EstadoProcesador.formas_revisadas is set.
void DPDFF(int objetivo, int restricciones, std::span<double> G0) {
    pase(Regla::adelante, objetivo, restricciones, G0);
}

// DPDFC = Derivadas Por Diferencias Finitas Centrales: D = (v(x0 + hu) - v(x0 - hl)) / (hu + hl), with
// hu = min(h, XUV - x0), hl = min(h, x0 - XLV), h = EPSD max(1, |x0|) (1e-4 when EPSD <= 0): one-sided at a
// bound; h at least a shape variable's least step. As DPDFF otherwise (threshold 0, written into IFOB
// after each objective evaluation).
// Notes:   a fixed variable (XLV = XUV = x0) gets the derivative 0 without evaluations. The reaction
//          quotients (DREACS) and displacement records (DDESPS) follow each point of the restriction pass.
void DPDFC(int objetivo, int restricciones, std::span<double> G0) {
    pase(Regla::central, objetivo, restricciones, G0);
}

// DPDFX = Derivadas Por Diferencias finitas centrales de cinco puntos (X): D = (-v(x0 + 2h) + 8 v(x0 + h)
// - 8 v(x0 - h) + v(x0 - 2h)) / (12 h), h = EPSD max(1, |x0|) (1e-5 when EPSD <= 0), at least a shape
// variable's least step; the bounds are not consulted. As DPDFC otherwise, without records.
void DPDFX(int objetivo, int restricciones, std::span<double> G0) {
    pase(Regla::cinco_puntos, objetivo, restricciones, G0);
}

// DPANA = Derivadas Por ANAliticas: the processor's analytic derivatives ("DFOB", "DRES"); every flag of
// IDFO(1..nvd) (and of IDRES, m x nvd) equal to -1 becomes 0, so that the difference rule that follows
// forms only the derivatives still flagged.
// Blocks:  IESTADO through ERRIRR "DPANA " (IDFO or IDRES unreadable).
void DPANA(int nvd, int objetivo, int restricciones, int m) {
    const auto limpia = [](std::string_view nombre, std::size_t n) {
        if (!store::EXISTE_B(nombre)) return 1;
        const auto v = store::vista<std::int32_t>(nombre);
        for (std::size_t k = 0; k < std::min(n, v.size()); ++k)
            if (v[k] == -1) v[k] = 0;
        return 0;
    };
    const auto corre = [](std::string_view orden) {
        control::ORDPRO("MPEFDA", orden, "PO");
        control::MDEFDA();
        control::ORDPRO("MPEFDA", orden, "AO");
    };
    const auto nv = static_cast<std::size_t>(std::max(nvd, 0));
    if (objetivo != 0) {
        corre("DFOB");
        if (limpia(control::kEstadoDerivadasObjetivo, nv) != 0) return store::ERRIRR("DPANA ");
    }
    if (restricciones != 0) {
        corre("DRES");
        if (limpia(control::kEstadoDerivadasRestricciones, static_cast<std::size_t>(std::max(m, 0)) * nv) !=
            0)
            return store::ERRIRR("DPANA ");
    }
}

// MTRSDER = Matriz de TRansformacion de DERivadas: the derivatives per design variable, unscaled:
// DFOB(l) = SCFO(1) sum_m DF(m) / MTRS(l, m) and DRES(j, l) = SCRE(INDR(j)) sum_m DG(j, m) / MTRS(l, m),
// over the entries MTRS(l, m) that are not 0 (each design variable taken as the optimiser variable
// divided by its coefficient).
// Store:   reads MTRS, DF, DG, SCFO, SCRE, INDR, ICON (m, n), ICPD (NVD); writes DFOB, DRES.
// Blocks:  IESTADO through ERRIRR "MTRSDER" (an array missing).
// Notes:   NVD < 1 does nothing.
void MTRSDER() {
    if (!store::EXISTE_B(design::kMatrizTransformacion) || !store::EXISTE_B(control::kDerivadasObjetivo) ||
        !store::EXISTE_B(kDerivadaObjetivo) || !store::EXISTE_B(kDerivadasRestricciones) ||
        !store::EXISTE_B(problema::kEscalaObjetivo) || !store::EXISTE_B(control::kEscalasRestricciones) ||
        !store::EXISTE_B(kControl) || !store::EXISTE_B(design::kContadoresDiseno))
        return store::ERRIRR("MTRSDER");
    const auto icon = store::vista<const std::int32_t>(kControl);
    const int M = icon[0], N = icon[2];
    const int nvd = store::vista<const std::int32_t>(design::kContadoresDiseno)[2];
    if (nvd < 1) return;
    if (M >= 1 && (!store::EXISTE_B(control::kDerivadasRestriccionesDiseno) ||
                   !store::EXISTE_B(control::kRestriccionesOptimizador)))
        return store::ERRIRR("MTRSDER");
    const auto ld = static_cast<std::size_t>(std::max(filas(design::kMatrizTransformacion), 1));
    const auto MTRS = store::vista<const double>(design::kMatrizTransformacion);
    const auto DF = store::vista<const double>(kDerivadaObjetivo);
    const auto DFOB = store::vista<double>(control::kDerivadasObjetivo);
    const double SCFO = store::vista<const double>(problema::kEscalaObjetivo)[0];
    const auto mtrs = [&](int l, int m) { return MTRS[at(l) + at(m) * ld]; };
    for (int l = 1; l <= nvd && at(l) < DFOB.size(); ++l) {
        double s = 0.0;
        for (int m = 1; m <= N; ++m)
            if (mtrs(l, m) != 0.0) s += DF[at(m)] / mtrs(l, m);
        DFOB[at(l)] = s * SCFO;
    }
    if (M < 1) return;
    const auto DG = store::vista<const double>(kDerivadasRestricciones);
    const auto DRES = store::vista<double>(control::kDerivadasRestriccionesDiseno);
    const auto SCRE = store::vista<const double>(control::kEscalasRestricciones);
    const auto INDR = store::vista<const std::int32_t>(control::kRestriccionesOptimizador);
    const auto um = static_cast<std::size_t>(M);
    for (int j = 1; j <= M; ++j) {
        const double escala = SCRE[at(INDR[at(j)])];
        for (int l = 1; l <= nvd; ++l) {
            double s = 0.0;
            for (int m = 1; m <= N; ++m)
                if (mtrs(l, m) != 0.0) s += DG[at(j) + at(m) * um] / mtrs(l, m);
            DRES[at(j) + at(l) * um] = s * escala;
        }
    }
}

// MP_EDER = Modulo de Evaluacion de DERivadas: DF and the active rows of DG at VOPT, then DFOB and DRES.
// Store:   copies VDIS, F, REST to VDIS0, F0, REST0 at the entry and back at the end, and sets FOBJ to
//          F x SCFO of the entry (so VOPT, F, G, VDIS and REST are as on entry, and FOBJ is the design's:
//          what is listed after the derivatives is its own, not the last perturbed design's); reads
//          ODER(1..2) (shared), EPSD, DDESP, TFUN, ICON, ICPD, ACTI, IDFO, IDRES, INDV, INDR, XLV, XUV;
//          writes DF, DG, DFOB, DRES and what the processor writes. May move arrays.
// Blocks:  the CPU phase "MP_EDER " opened and closed; ControlProblema.IDPU; IESTADO through ERRIRR
//          "MP_EDER" (an array missing: no copy back; a combination of method words that is not valid:
//          its lines in the errors file, no copy back), or the worker's name (then the copies go back).
// Notes:   passes (o, r the rules of ODER(1), ODER(2)): both analytic: DPANA for both; o = r: the rule
//          for both; ODER(1) analytic: DPANA and rule o for the objective, DPANA (when ODER(2) is
//          analytic) and rule r for the restrictions; otherwise "Combinación". "ANA " on a "TOEF"
//          problem: MDEREF alone. With TFUN "COSC" on a "TOEF" problem DERCON adds the foundation cost.
void MP_EDER() {
    const FaseCPU fase("MP_EDER ");
    // the objective the listings write, FOBJ, is the design's own again at the end: F x SCFO, F as the
    // solver holds it at the entry (F = FOBJ / SCFO; FOBJ itself may not have been evaluated at this design)
    const bool con_fobj =
        store::EXISTE_B(control::kValorObjetivo) && store::EXISTE_B(problema::kEscalaObjetivo);
    if (!store::EXISTE_B(catalogues::kVariablesDiseno) || !store::EXISTE_B(kObjetivo) ||
        !store::EXISTE_B(control::kValoresRestricciones) ||
        store::COPIMD(catalogues::kVariablesDiseno, kDisenoInicial) != 0 ||
        store::COPIMD(kObjetivo, kObjetivoInicial) != 0 ||
        store::COPIMD(control::kValoresRestricciones, kRestriccionesIniciales) != 0 ||
        !store::EXISTE_B(problema::kOrdenesDerivadas))
        return store::ERRIRR("MP_EDER");
    double fobj = 0.0;
    if (con_fobj) {
        double scfo = 0.0;
        if (store::LECMDD(problema::kEscalaObjetivo, scfo) != 0) return store::ERRIRR("MP_EDER");
        fobj = store::vista<const double>(kObjetivo)[0] * (scfo != 0.0 ? scfo : 1.0);
    }
    const auto restaura = [con_fobj, fobj] {
        static_cast<void>(store::COPIMD(kDisenoInicial, catalogues::kVariablesDiseno));
        static_cast<void>(store::COPIMD(kObjetivoInicial, kObjetivo));
        if (con_fobj) store::vista<double>(control::kValorObjetivo)[0] = fobj;
        static_cast<void>(store::COPIMD(kRestriccionesIniciales, control::kValoresRestricciones));
    };
    store::Texto<4> o_palabra, r_palabra;
    {
        const auto oder = store::vista<const store::Texto<4>>(problema::kOrdenesDerivadas);
        o_palabra = oder[0];
        r_palabra = oder[1];
    }
    const bool toef = store::control_problema.IDPU == "TOEF";
    if (toef && o_palabra == "ANA ") {
        control::MDEREF();
        return restaura();
    }
    for (const store::Nombre& n :
         {kVariables, kRestricciones, kDerivadaObjetivo, kDerivadasRestricciones, kActivas,
          control::kEstadoDerivadasObjetivo, control::kMarcaObjetivo, control::kEvaluarRestriccion, kControl,
          design::kContadoresDiseno, design::kDisenoDeOptimizador, kLimiteInferior, kLimiteSuperior,
          problema::kPerturbacionDiseno})
        if (!store::EXISTE_B(n)) return store::ERRIRR("MP_EDER");
    const auto icon = store::vista<const std::int32_t>(kControl);
    const int M = icon[0];
    if (M >= 1 && (!store::EXISTE_B(control::kEstadoDerivadasRestricciones) ||
                   !store::EXISTE_B(control::kRestriccionesOptimizador)))
        return store::ERRIRR("MP_EDER");
    const int nvd = store::vista<const std::int32_t>(design::kContadoresDiseno)[2];
    std::vector<double> G0(static_cast<std::size_t>(std::max(M, 1)), 0.0);
    Regla o{}, r{};
    const bool o_valida = regla_de(o_palabra.vista(), o), r_valida = regla_de(r_palabra.vista(), r);
    const bool o_ana = problema::derivadas_analiticas(o_palabra.vista()),
               r_ana = problema::derivadas_analiticas(r_palabra.vista());
    const auto regla = [&](Regla x, int obj, int res) {
        if (store::estado_general.IESTADO != 0) return;
        if (x == Regla::adelante)
            DPDFF(obj, res, G0);
        else if (x == Regla::central)
            DPDFC(obj, res, G0);
        else
            DPDFX(obj, res, G0);
    };
    if (o_ana && r_ana) DPANA(nvd, 1, 1, M);
    if (o_valida && r_valida && o == r) {
        regla(o, 1, 1);
    } else if (o_ana) {
        if (!r_valida) {
            escribe(store::ficheros.IUERR,
                    fileio::texto_libre({msj::kTipoRest, r_palabra.vista(), msj::kNoValido}));
            return store::ERRIRR("MP_EDER");
        }
        DPANA(nvd, 1, 0, M);
        regla(o, 1, 0);
        if (r_ana) DPANA(nvd, 0, 1, M);
        regla(r, 0, 1);
    } else {
        return error_combinacion(o_palabra.vista(), r_palabra.vista());
    }
    MTRSDER();
    if (toef) {
        store::Texto<4> tfun;
        if (store::LECMDA(problema::kTipoObjetivo, tfun.datos()) == 0 && tfun == "COSC")
            servicios_mp.DERCON();
    }
    restaura();
}

}  // namespace mp

// optimisation/mp/nlpql/controladores.cpp: the store side of the NLPQL solver: the workspace arrays that
// keep a run between calls (ASDIQL creates and deletes them, REDIQL finds them), the two drivers that
// run one solver step on the exact problem (NLPQL, for the direct optimisation) or on the explicit
// approximate subproblem (DIREQL, for the sequential approximate optimisation), and an owner of the
// arrays for callers outside the store. Calls NLPQL2 and the store; reads ICON, the problem arrays and
// the settings; writes ICON(5). Blocks: EstadoNLPQL, ContadoresOptim.ITEROPT, Ficheros (units).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "optimisation/mp/internal.h"

namespace mp {

namespace {

// The drivers' first-call switches (set at program start, cleared after the first workspace creation).
struct PrimerasLlamadas {
    bool nlpql = true;
    bool direql = true;
};
PrimerasLlamadas primeras_llamadas;

struct Dimensiones {
    int M = 0, ME = 0, N = 0;
    [[nodiscard]] int mmax() const { return std::max(M, 1); }
    [[nodiscard]] int nmax() const { return N + 1; }
};

// One workspace array: name, type code and shape.
struct Arreglo {
    store::Nombre nombre;
    std::string_view tipo;
    std::int64_t nf, nc;
};

// The workspace of a kind, in the order of creation (deletion runs backwards).
std::vector<Arreglo> arreglos(const Dimensiones& s, bool aproximado) {
    const int N = s.N, M = s.M, mm = s.mmax(), nm = s.nmax(), mn2 = M + 2 * N;
    std::vector<Arreglo> a = {
        {kTrabajo, "D", longitud_wa(M, s.ME, N), 1},
        {kTrabajoEntero, "E", longitud_kwa(M, s.ME, N), 1},
        {kMultiplicadores, "D", mn2 + 2, 1},
        {kFactores, "D", nm, nm},
        {kDiagonal, "D", nm, 1},
        {kMerito, "D", 1, 1},
        {kDerivadaDireccion, "D", 1, 1},
        {kProductoB, "D", 1, 1},
        {kPasoInicial, "D", 1, 1},
        {kPaso, "D", 1, 1},
        {kPendiente, "D", 1, 1},
        {kEstimaciones, "D", mn2, 1},
        {kDireccion, "D", nm, 1},
        {kGradienteLagrangiano, "D", N, 1},
        {kTerminoLineal, "D", nm, 1},
        {kVectorB, "D", N, 1},
        {kVectorR, "D", N, 1},
        {kPuntoAnterior, "D", N, 1},
        {kGradienteAnterior, "D", N, 1},
        {kHolguraInferior, "D", nm, 1},
        {kHolguraSuperior, "D", nm, 1},
        {kEstimacionesAnteriores, "D", mn2, 1},
        {kGradienteMerito, "D", M + 3 * N, 1},
        {kPenalizaciones, "D", mn2, 1},
        {kTrabajoQL, "D", 40, 1},
        {kInterruptores, "L", 6, 1},
        {kEvaluacionesF, "E", 1, 1},
        {kEvaluacionesG, "E", 1, 1},
        {kSubproblemas, "E", 1, 1},
        {kPasosBusqueda, "E", 1, 1},
        {kEstadoBusqueda, "E", 1, 1},
        {kCasiOptimas, "E", 1, 1},
        {kActivasMerito, "L", mm, 1},
    };
    if (aproximado) {
        a.push_back({kObjetivoQL, "D", 1, 1});
        a.push_back({kRestriccionesQL, "D", mm, 1});
        a.push_back({kDerivadaObjetivoQL, "D", nm, 1});
        a.push_back({kDerivadasRestriccionesQL, "D", mm, nm});
        a.push_back({kLimiteInferiorQL, "D", N, 1});
        a.push_back({kLimiteSuperiorQL, "D", N, 1});
    }
    return a;
}

// The sizes from ICON; 1 when it is missing or holds sizes out of range.
int dimensiones(Dimensiones& s) {
    if (!store::EXISTE_B(kControl)) return 1;
    const auto icon = store::vista<const std::int32_t>(kControl);
    if (icon.size() < 6) return 1;
    s = {icon[0], icon[1], icon[2]};
    return (s.M < 0 || s.ME < 0 || s.ME > s.M || s.N < 1) ? 1 : 0;
}

bool aproximado(std::string_view clase) { return store::iguales(clase, "APROXI"); }

// The views of the run; 1 when an array is missing (nothing is left half-filled that matters: the
// caller does not call the solver then).
int vistas(TrabajoNLPQL& t, const Dimensiones& s, bool aprox) {
    const std::array<store::Nombre, 4> funciones =
        aprox ? std::array{kObjetivoQL, kRestriccionesQL, kDerivadaObjetivoQL, kDerivadasRestriccionesQL}
              : std::array{kObjetivo, kRestricciones, kDerivadaObjetivo, kDerivadasRestricciones};
    const std::array<store::Nombre, 2> limites = aprox ? std::array{kLimiteInferiorQL, kLimiteSuperiorQL}
                                                       : std::array{kLimiteInferior, kLimiteSuperior};
    for (const auto& a : arreglos(s, aprox))
        if (!store::EXISTE_B(a.nombre)) return 1;
    for (const store::Nombre n :
         {kVariables, kActivas, funciones[0], funciones[1], funciones[2], funciones[3], limites[0],
          limites[1], kEscalaObjetivo, kEscalasRestricciones, kReduccion, kCotaEscala, kTolerancia})
        if (!store::EXISTE_B(n)) return 1;
    if (aprox)
        for (const store::Nombre n :
             {kObjetivoAprox, kRestriccionesAprox, kDerivadaObjetivoAprox, kDerivadasRestriccionesAprox,
              kMovimientoInferior, kMovimientoSuperior, kAsintotaInferior, kAsintotaSuperior})
            if (!store::EXISTE_B(n)) return 1;
    const auto d = [](store::Nombre n) { return store::vista<double>(n); };
    const auto e = [](store::Nombre n) { return store::vista<std::int32_t>(n); };
    t.M = s.M;
    t.ME = s.ME;
    t.N = s.N;
    t.X = d(kVariables);
    t.F = d(funciones[0]);
    t.G = d(funciones[1]);
    t.DF = d(funciones[2]);
    t.DG = d(funciones[3]);
    t.XOMI = d(limites[0]);
    t.XOMA = d(limites[1]);
    t.U = d(kMultiplicadores);
    t.DCL = d(kFactores);
    t.CD = d(kDiagonal);
    t.VMU = d(kEstimaciones);
    t.DEL = d(kDireccion);
    t.DLA = d(kGradienteLagrangiano);
    t.CLF = d(kTerminoLineal);
    t.BDEL = d(kVectorB);
    t.ETA = d(kVectorR);
    t.XOLD = d(kPuntoAnterior);
    t.DLAO = d(kGradienteAnterior);
    t.V = d(kHolguraInferior);
    t.WOP = d(kHolguraSuperior);
    t.VMUO = d(kEstimacionesAnteriores);
    t.DPHI = d(kGradienteMerito);
    t.PEN = d(kPenalizaciones);
    t.SCG = d(kEscalasRestricciones);
    t.SCF = d(kEscalaObjetivo);
    t.WA = d(kTrabajo);
    t.PHI = d(kMerito);
    t.DFDE = d(kDerivadaDireccion);
    t.DBD = d(kProductoB);
    t.ALFM = d(kPasoInicial);
    t.ALF0 = d(kPaso);
    t.PROD = d(kPendiente);
    t.ILIN = e(kPasosBusqueda);
    t.IFLI = e(kEstadoBusqueda);
    t.NOPT = e(kCasiOptimas);
    t.KWA = e(kTrabajoEntero);
    t.ACTI = e(kActivas);
    t.INDE = e(kActivasMerito);
    const bool formas =
        std::ssize(t.X) >= s.N && std::ssize(t.G) >= s.mmax() && std::ssize(t.DF) >= s.nmax() &&
        std::ssize(t.DG) >= std::int64_t{s.mmax()} * s.nmax() && std::ssize(t.ACTI) >= s.mmax() &&
        std::ssize(t.XOMI) >= s.N && std::ssize(t.XOMA) >= s.N && std::ssize(t.SCG) >= s.mmax();
    return formas ? 0 : 1;
}

// Fills EstadoNLPQL from the store (the iteration limit given by the driver); 1 when a setting is missing.
int carga_estado(std::int32_t maxi) {
    auto& est = estado_nlpql;
    std::int32_t maxf = 0, modo = 0;
    double acc = 0.0, scbo = 0.0;
    if (store::LECMDE(kMaxEvaluaciones, maxf) != 0 || store::LECMDE(kModo, modo) != 0 ||
        store::LECMDD(kTolerancia, acc) != 0 || store::LECMDD(kCotaEscala, scbo) != 0 ||
        !store::EXISTE_B(kOrdenImpresion))
        return 1;
    est.MAXF = maxf;
    est.MAXI = maxi;
    est.IMRO = store::vista<const std::int32_t>(kOrdenImpresion)[0];
    est.MODE = modo >= 10 ? modo - 10 : modo;
    est.ESTNLP = store::vista<const std::int32_t>(kControl)[4];
    est.ACC = acc;
    est.SCBO = scbo;
    const auto vlog = store::vista<const std::int32_t>(kInterruptores);
    std::copy_n(vlog.begin(), 6, est.VLOG.begin());
    est.NFUN = store::vista<const std::int32_t>(kEvaluacionesF)[0];
    est.NGRA = store::vista<const std::int32_t>(kEvaluacionesG)[0];
    est.NQL = store::vista<const std::int32_t>(kSubproblemas)[0];
    return 0;
}

void guarda_estado() {
    const auto& est = estado_nlpql;
    std::copy(est.VLOG.begin(), est.VLOG.end(), store::vista<std::int32_t>(kInterruptores).begin());
    store::vista<std::int32_t>(kEvaluacionesF)[0] = est.NFUN;
    store::vista<std::int32_t>(kEvaluacionesG)[0] = est.NGRA;
    store::vista<std::int32_t>(kSubproblemas)[0] = est.NQL;
    store::vista<std::int32_t>(kControl)[4] = est.ESTNLP;
}

void llama_nlpql2(TrabajoNLPQL& t, const FuncionesNLPQL& funciones) {
    const auto& f = store::ficheros;
    NLPQL2(t, funciones, f.IUSAL, f.IUEVD, f.IUERR);
    guarda_estado();
}

// Creates the workspace of the kind at the first call of a run (ITEROPT 0) or the first since program
// start; 1 after ERRIRR under the driver's name when that fails.
int crea_en_primera_llamada(bool& primera, std::string_view clase, std::string_view rutina) {
    if (store::contadores_optim.ITEROPT != 0 && !primera) return 0;
    if (ASDIQL("CREAR", clase) != 0) {
        store::ERRIRR(rutina);
        return 1;
    }
    primera = false;
    return 0;
}

}  // namespace

void reinicia_estado_nlpql() {
    estado_nlpql = {};
    primeras_llamadas = {};
}

// The workspace lengths. The second term of WA keeps room for the subproblem with the inconsistency
// variable (N + 1 variables) when many equalities are eliminated; for few equalities the first holds.
std::int64_t longitud_wa(int M, int ME, int N) {
    const std::int64_t formula = std::int64_t{N + 4} * (M - ME + 2 * N + 2) +
                                 std::int64_t{N - ME + 2} * (M - ME + 2 * N + 4) + N + 2 * ME + 806;
    return std::max(formula, 40 + trabajo_subpql(M, ME, N + 1));
}

std::int64_t longitud_kwa(int M, int ME, int N) {
    return std::max<std::int64_t>(M - ME + 2 * N + 110, 10 + trabajo_entero_subpql(M, ME, N + 1));
}

namespace {

// The restrictions' scale factors for m restrictions: those SCG holds (the design problem's, or those of
// an earlier run) kept, the missing ones 1.0, which leaves a restriction unscaled; made when missing. A
// factor of 0, as a zero-filled array would give, would scale every restriction away when the solver uses
// the factors as they are (SCBO negative). 1 when the store fails.
int factores_restricciones(int m) {
    int tiene = 0;
    if (store::EXISTE_B(kEscalasRestricciones)) {
        tiene = static_cast<int>(store::vista<const double>(kEscalasRestricciones).size());
        if (tiene < m && store::AMPLIA(kEscalasRestricciones, m - tiene, 0, 0) != 0) return 1;
    } else if (int posicion = 0; store::CREA(kEscalasRestricciones, "D", m, 1, 1, posicion) != 0) {
        return 1;
    }
    const auto scg = store::vista<double>(kEscalasRestricciones);
    std::fill(scg.begin() + std::min<std::ptrdiff_t>(tiene, std::ssize(scg)), scg.end(), 1.0);
    return 0;
}

}  // namespace

// ASDIQL = ASigna DIrecta QL: creates or deletes the NLPQL workspace.
//   modo  [in] "CREAR" (deletes an existing workspace first) or "BORRAR"
//   clase [in] "EXACTOS" or "APROXI" (also FQL, GQL, DFQL, DGQL, XOMI, XOMA)
// Store:   reads ICON; deletes (when WA exists) and creates the workspace arrays, zero-filled; on
//          "CREAR" gives SCG one factor per restriction (factores_restricciones), which no mode deletes.
//          May move arrays.
// Returns: 0 done; 1 ICON missing or a store operation failed (ERRIRR "ASDIQL"; the arrays made so far
//          stay).
int ASDIQL(std::string_view modo, std::string_view clase) {
    Dimensiones s;
    if (dimensiones(s) != 0) {
        store::ERRIRR("ASDIQL");
        return 1;
    }
    const auto lista = arreglos(s, aproximado(clase));
    const bool crear = store::iguales(modo, "CREAR");
    if ((crear || store::iguales(modo, "BORRAR")) && store::EXISTE_B(kTrabajo))
        for (auto a = lista.rbegin(); a != lista.rend(); ++a)
            if (store::EXISTE_B(a->nombre) && store::BORRA(a->nombre) != 0) {
                store::ERRIRR("ASDIQL");
                return 1;
            }
    if (!crear) return 0;
    for (const auto& a : lista) {
        int posicion = 0;
        if (store::CREA(a.nombre, a.tipo, static_cast<int>(a.nf), static_cast<int>(a.nc), 1, posicion) != 0) {
            store::ERRIRR("ASDIQL");
            return 1;
        }
    }
    if (factores_restricciones(s.mmax()) != 0) {
        store::ERRIRR("ASDIQL");
        return 1;
    }
    return 0;
}

// REDIQL = REferencias DIrectas QL: the views of one run: the workspace of the kind and, by the kind, the
// solver's F, G, DF, DG and bounds (EXACTOS: F, G, DF, DG, XLV, XUV; APROXI: FQL, GQL, DFQL, DGQL, XOMI,
// XOMA), VOPT, ACTI, SCF and SCG.
// Returns: 0 done; 1 an array is missing or too small (ERRIRR "REDIQL").
// Notes:   the views are loans: take them again after any call that may move arrays.
int REDIQL(TrabajoNLPQL& t, std::string_view clase) {
    Dimensiones s;
    if (dimensiones(s) != 0 || vistas(t, s, aproximado(clase)) != 0) {
        store::ERRIRR("REDIQL");
        return 1;
    }
    return 0;
}

// NLPQL: one solver step on the exact problem arrays F, G, DF, DG at VOPT, bounds XLV, XUV.
//   funciones [in] FUNC and GRAD for the self-evaluating modes (not used in MODE 2 and 7)
// Store:   ICON(5) [in,out] the status word (-5 starts a run); ICON(6) the iteration limit; creates the
//          workspace when ITEROPT is 0 or at the first call. May move arrays.
// Notes:   a failing workspace creation or lookup ends the call (ERRIRR "NLPQL ") with ICON(5) unchanged.
void NLPQL(const FuncionesNLPQL& funciones) {
    if (crea_en_primera_llamada(primeras_llamadas.nlpql, "EXACTOS", "NLPQL ") != 0) return;
    TrabajoNLPQL t;
    if (REDIQL(t, "EXACTOS") != 0 || carga_estado(store::vista<const std::int32_t>(kControl)[5]) != 0) {
        store::ERRIRR("NLPQL ");
        return;
    }
    llama_nlpql2(t, funciones);
}

// DIREQL = DIREcta QL: one solver step on the explicit approximate subproblem.
//   funciones [in] FUNC and GRAD for the self-evaluating modes
// Store:   ICON(5) [in,out] the status word: with -1 or -5 FQL, GQL take FA, GA; with -2 or -5 DFQL and the
//          rows of DGQL with ACTI set take DFA and DGA (transposed); XOMI = max(XUMI, XAMI) and
//          XOMA = min(XUMA, XAMA) at every call. Creates the approximate workspace when ITEROPT is 0 or at
//          the first call. May move arrays.
// Notes:   a variable whose two bound pairs do not overlap is named in the errors file
//          (kLimitesIncompatibles) and the run ends with ICON(5) = 13 without a solver step.
void DIREQL(const FuncionesNLPQL& funciones) {
    if (crea_en_primera_llamada(primeras_llamadas.direql, "APROXI", "DIREQL") != 0) return;
    TrabajoNLPQL t;
    std::int32_t maxi = 0;
    LimitesAproximados limites;
    if (REDIQL(t, "APROXI") != 0 || store::LECMDE(kMaxIteraciones, maxi) != 0 || carga_estado(maxi) != 0 ||
        limites_aproximados(t.N, limites) != 0) {
        store::ERRIRR("DIREQL");
        return;
    }
    const int M = t.M, N = t.N, mmax = t.MMAX();
    const std::int32_t s = estado_nlpql.ESTNLP;
    const auto fa = store::vista<const double>(kObjetivoAprox),
               ga = store::vista<const double>(kRestriccionesAprox),
               dfa = store::vista<const double>(kDerivadaObjetivoAprox),
               dga = store::vista<const double>(kDerivadasRestriccionesAprox);
    const auto z = [](int k) { return static_cast<std::size_t>(k - 1); };
    if (s == kEvaluaFunciones || s == kInicioNuevo) {
        t.F[0] = fa[0];
        for (int j = 1; j <= M; ++j) t.G[z(j)] = ga[z(j)];
    }
    if (s == kEvaluaGradientes || s == kInicioNuevo) {
        for (int i = 1; i <= N; ++i) t.DF[z(i)] = dfa[z(i)];
        for (int j = 1; j <= M; ++j)
            if (t.ACTI[z(j)] != 0)
                for (int i = 1; i <= N; ++i)
                    t.DG[static_cast<std::size_t>((j - 1) + (i - 1) * mmax)] =
                        dga[static_cast<std::size_t>((i - 1) + (j - 1) * N)];
    }
    bool solapan = true;
    for (int i = 1; i <= N; ++i) {
        t.XOMI[z(i)] = limites.inferior(z(i));
        t.XOMA[z(i)] = limites.superior(z(i));
        if (!(t.XOMI[z(i)] <= t.XOMA[z(i)])) {
            solapan = false;
            escribe(store::ficheros.IUERR,
                    fileio::texto_libre({mensaje_nlpql::kLimitesIncompatibles, std::int32_t{i},
                                         mensaje_nlpql::kLimitesValores, t.XOMI[z(i)], t.XOMA[z(i)]}));
        }
    }
    if (!solapan) {
        estado_nlpql.ESTNLP = kLimitesIncompatibles;
        guarda_estado();
        return;
    }
    llama_nlpql2(t, funciones);
}

// EspacioNLPQL: the arrays of one run in vectors of the workspace's sizes, zero-filled.
EspacioNLPQL::EspacioNLPQL(int M, int ME, int N) : M_(M), ME_(ME), N_(N) {
    const Dimensiones s{M, ME, N};
    const int mm = s.mmax(), nm = s.nmax(), mn2 = M + 2 * N;
    const std::vector<std::int64_t> reales = {N,
                                              1,
                                              mm,
                                              nm,
                                              std::int64_t{mm} * nm,
                                              mn2 + 2,
                                              N,
                                              N,
                                              std::int64_t{nm} * nm,
                                              nm,
                                              mn2,
                                              nm,
                                              N,
                                              nm,
                                              N,
                                              N,
                                              N,
                                              N,
                                              nm,
                                              nm,
                                              mn2,
                                              M + 3 * N,
                                              mn2,
                                              mm,
                                              1,
                                              longitud_wa(M, ME, N),
                                              1,
                                              1,
                                              1,
                                              1,
                                              1,
                                              1};
    for (const std::int64_t n : reales) reales_.emplace_back(static_cast<std::size_t>(n), 0.0);
    const std::vector<std::int64_t> enteros = {1, 1, 1, longitud_kwa(M, ME, N), mm + 5, mm};
    for (const std::int64_t n : enteros) enteros_.emplace_back(static_cast<std::size_t>(n), 0);
    reales_[24][0] = 1.0;  // SCF
}

TrabajoNLPQL EspacioNLPQL::vista() {
    TrabajoNLPQL t;
    t.M = M_;
    t.ME = ME_;
    t.N = N_;
    std::size_t k = 0;
    for (std::span<double>* v :
         {&t.X,   &t.F,   &t.G,   &t.DF,   &t.DG,  &t.U,    &t.XOMI, &t.XOMA, &t.DCL,  &t.CD,   &t.VMU,
          &t.DEL, &t.DLA, &t.CLF, &t.BDEL, &t.ETA, &t.XOLD, &t.DLAO, &t.V,    &t.WOP,  &t.VMUO, &t.DPHI,
          &t.PEN, &t.SCG, &t.SCF, &t.WA,   &t.PHI, &t.DFDE, &t.DBD,  &t.ALFM, &t.ALF0, &t.PROD})
        *v = reales_[k++];
    k = 0;
    for (std::span<std::int32_t>* v : {&t.ILIN, &t.IFLI, &t.NOPT, &t.KWA, &t.ACTI, &t.INDE})
        *v = enteros_[k++];
    return t;
}

}  // namespace mp

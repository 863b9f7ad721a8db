// optimisation/control/procesador.cpp: the evaluation processor MPEFDA. The optimisers queue 4-character
// orders in OFDA (ORDPRO) and run them with MDEFDA, which decodes them (OPEFDA) and runs its steps in a
// fixed order: start (the evaluation arrays), evaluation (MPTOEF or MTRSXD and Efda_PU), completion of
// the restriction values (MPCOMR), transformation of the derivatives (MTRSDA), scaling into F, G, DF and
// DG (MESFDA) and printing (MIMPRO, then MP_RESD); after an evaluation of values, the order's best design
// (inicia_orden starts it). Called by every optimiser and by the design results;
// calls the design evaluation step, the design results, MTRSXD, the store and the message routines.
// Store: OFDA, ILLA, ORDA (shared); METO, ALGO, DAT_IRD, ICPD, ICON, IDPU's arrays; creates FOBJ, IFOB, OSVD,
// VD_OLD, REST, I_REST, OSRD, RD_OLD, REST_V, SCRE, IRES, DFOB, IDFO; writes F, G, DF, DG, SCFO, SCRE.
// Blocks: EstadoProcesador; ControlProblema.IDPU; Ficheros (IUEVD, IUERR, IUSAL); IESTADO.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

EstadoProcesador estado_procesador;

void reinicia_estado_procesador() { estado_procesador = EstadoProcesador{}; }

MejorDiseno mejor_diseno() {
    MejorDiseno m = estado_procesador.mejores[estado_procesador.clase];
    if (!estado_procesador.busqueda) {
        m.final = true;
        m.valido = m.ultimo_valido;
        m.resumen = m.ultimo;
    }
    return m;
}

void resultado_de_busqueda(bool busqueda) { estado_procesador.busqueda = busqueda; }

void evalua_entregado() {
    const EstadoProcesador& e = estado_procesador;
    if (store::estado_general.IESTADO != 0 || !store::EXISTE_B(design::kVariablesOptimizador)) return;
    if (std::ranges::equal(store::vista<const double>(design::kVariablesOptimizador), e.optimizador_ultimo))
        return;
    if (marca_frescos() != 0) return;
    evalua({"FOBJ", "REST"});
}

void inicia_orden() {
    EstadoProcesador& e = estado_procesador;
    e.n_analisis = 0;
    e.mejores = {};
    e.clase = 0;
    e.diseno_objetivo.clear();
    e.diseno_restricciones.clear();
    e.optimizador_ultimo.clear();
    e.formas_revisadas = false;
    e.busqueda = false;
    store::contadores_optim.fin = 0;
}

namespace {

namespace msj = mensaje_control;

// The orders of MPEFDA and the switches each sets.
struct Orden {
    std::string_view palabra;
    bool objetivo, restricciones, dobjetivo, drestricciones, evalua, completa, transforma, escala, factores,
        imprime, borra, inicio;
};
constexpr std::array<Orden, 13> kOrdenes{{
    {"MDIN", false, false, false, false, false, false, false, false, false, false, false, true},
    {"FOBJ", true, false, false, false, true, false, false, true, false, false, false, false},
    {"FOBS", true, false, false, false, true, false, false, true, false, false, false, false},
    {"FOBD", true, false, false, false, true, false, false, false, false, false, false, false},
    {"REST", false, true, false, false, true, true, false, true, false, false, false, false},
    {"RESS", false, true, false, false, true, true, false, true, false, false, false, false},
    {"RESD", false, true, false, false, true, true, false, false, false, false, false, false},
    {"DFOB", false, false, true, false, true, false, true, true, false, false, false, false},
    {"DRES", false, false, false, true, true, true, true, true, false, false, false, false},
    {"ESCA", false, false, false, false, false, false, false, true, false, false, false, false},
    {"VIES", false, false, false, false, false, false, false, false, true, false, false, false},
    {"IMPR", false, false, false, false, false, false, false, false, false, true, false, false},
    {"BORR", false, false, false, false, false, false, false, false, false, false, true, false},
}};

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

// Whether an array exists and holds at least n elements.
bool tiene(std::string_view nombre, std::size_t n) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::EXISTE_B(nombre) && store::TAMANO(nombre, nf, nc, np, tipo, palabras) == 0 &&
           static_cast<std::size_t>(nf) * static_cast<std::size_t>(nc) * static_cast<std::size_t>(np) >= n;
}

// The first dimension of an existing array.
int filas(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, nf, nc, np, tipo, palabras) == 0 ? nf : 0;
}

// Start ("MDIN"): the evaluation arrays, zero-filled (I_REST kept when present with its shape).
void inicia() {
    Cuentas c;
    if (lee_cuentas(c, false) != 0) {
        store::AVISOS("ATENCION_NoA", msj::kSinDatos);
        store::ERRIRR("MDEFDA");
        return;
    }
    const int nrest = std::max(c.nrest, 1), nvd = std::max(c.nvd, 1);
    struct A {
        const store::Nombre& nombre;
        std::string_view tipo;
        int nf, nc;
    };
    const std::array<A, 13> arrays{{{kValorObjetivo, "D", 1, 1},
                                    {kMarcaObjetivo, "E", 1, 1},
                                    {kOscilacionesVariable, "E", nvd, 1},
                                    {kHistoriaVariables, "D", nvd, 2},
                                    {kValoresRestricciones, "D", nrest, 1},
                                    {problema::kTablaRestricciones, "E", nrest, 4},
                                    {kOscilacionesRestriccion, "E", nrest, 1},
                                    {kHistoriaRestricciones, "E", nrest, 1},
                                    {kRestriccionesEscalado, "L", 1, 1},
                                    {kEscalasRestricciones, "D", nrest, 1},
                                    {kEvaluarRestriccion, "E", nrest, 1},
                                    {kDerivadasObjetivo, "D", nvd, 1},
                                    {kEstadoDerivadasObjetivo, "E", nvd, 1}}};
    int posicion = 0;
    for (const A& a : arrays) {
        const int st = &a.nombre == &problema::kTablaRestricciones
                           ? store::CREA_0(a.nombre, a.tipo, a.nf, a.nc, 1, posicion)
                           : store::CREA_C(a.nombre, a.tipo, a.nf, a.nc, 1, posicion);
        if (st != 0) return store::ERRIRR("MDEFDA");
    }
}

// The print switch and mode from DAT_IRD (only with "IMPR").
int impresion(PeticionEvaluacion& p) {
    Lista ird;
    if (lee_lista(problema::kResultadosDiseno, ird) != 0) return 1;
    for (const store::Texto<4>& w : ird) {
        if (w == "ITTO" || ((w == "ITIN" || w == "ITIF") && p.primera == 1)) p.imprime = 1;
        if (w == "ANAL") p.modo_impresion += 1;
        if (w == "OPTI") p.modo_impresion += 2;
    }
    return 0;
}

}  // namespace

// ORDPRO = ORDenes del PROcesador: queues ("PO"), removes ("AO") or clears ("IO") orders of OFDA.
//   procesador [in] must be "MPEFDA"
//   orden      [in] a 4-character order (shorter: blank padded)
//   accion     [in] "PO", "AO" or "IO"
// Store:   reads and writes OFDA (shared).
// Blocks:  IESTADO through ERRIRR "ORDPRO": another processor name, a full vector, another action word or
//          OFDA missing (their lines in the errors file, nothing changed).
// Notes:   "PO" stops at the first free slot; an equal order before it (other than "BORR") is warned and
//          not queued again. "AO" of an order not queued is warned.
void ORDPRO(std::string_view procesador, std::string_view orden, std::string_view accion) {
    if (!store::iguales(procesador, "MPEFDA")) {
        input::registra_err({msj::kErrorProcesador});
        input::registra_err({msj::kProcesador, procesador, msj::kNoValidoProcesador});
        return store::ERRIRR("ORDPRO");
    }
    const store::Texto<4> op{orden};
    const store::Texto<2> ac{accion};
    Lista ofda;
    if (lee_lista(kOrdenesProcesador, ofda) != 0) return store::ERRIRR("ORDPRO");
    if (ac == "PO") {
        for (store::Texto<4>& w : ofda) {
            if (w == kOrdenLibre) {
                w = op;
                if (escribe_lista(kOrdenesProcesador, ofda) != 0) store::ERRIRR("ORDPRO");
                return;
            }
            if (w == op && op != "BORR") {
                input::registra_err({msj::kAvisoInserta});
                input::registra_err({msj::kOrden, op.vista(), msj::kYaExiste});
                return;
            }
        }
        input::registra_err({msj::kErrorProcesador});
        input::registra_err({msj::kVectorLleno});
        return store::ERRIRR("ORDPRO");
    }
    if (ac == "AO") {
        const auto it = std::find(ofda.begin(), ofda.end(), op);
        if (it == ofda.end()) {
            input::registra_err({msj::kAvisoAnula});
            input::registra_err({msj::kOrden, op.vista(), msj::kNoExiste});
            return;
        }
        *it = kOrdenLibre;
    } else if (ac == "IO") {
        std::fill(ofda.begin(), ofda.end(), store::Texto<4>{kOrdenLibre});
    } else {
        input::registra_err({msj::kErrorProcesador});
        input::registra_err({msj::kAccion, ac.vista(), msj::kNoValidaAccion});
        return store::ERRIRR("ORDPRO");
    }
    if (escribe_lista(kOrdenesProcesador, ofda) != 0) store::ERRIRR("ORDPRO");
}

// OPEFDA = OPeraciones del Evaluador de Funciones y Derivadas: decodes OFDA into the request record.
//   p [out] the switches of the queued orders, ILLA's value and the print mode (all 0 on a failure)
// Store:   reads OFDA, METO, ALGO, ILLA, DAT_IRD; writes ILLA := 0 when it was 1, OFDA "****" with "BORR".
// Returns: 0 decoded; 1 an unknown word (its lines; decoding ends), no order queued, or an array
//          unreadable (ERRIRR "OPEFDA").
// Notes:   "MDIN" ends the decoding at once with only the start switch (ILLA and OFDA untouched).
int OPEFDA(PeticionEvaluacion& p) {
    p = PeticionEvaluacion{};
    Lista ofda;
    if (lee_lista(kOrdenesProcesador, ofda) != 0) return irrecuperable("OPEFDA");
    bool alguna = false, borra = false;
    for (const store::Texto<4>& w : ofda) {
        if (w == kOrdenLibre) continue;
        const auto o =
            std::find_if(kOrdenes.begin(), kOrdenes.end(), [&](const Orden& x) { return w == x.palabra; });
        if (o == kOrdenes.end()) {
            input::registra_err({msj::kErrorOperacion});
            input::registra_err({msj::kOperacionOpefda, w.vista(), msj::kNoDefinida});
            p = PeticionEvaluacion{};
            return irrecuperable("OPEFDA");
        }
        alguna = true;
        if (o->inicio) {
            p.inicio = 1;
            return 0;
        }
        p.objetivo |= o->objetivo;
        p.restricciones |= o->restricciones;
        p.dobjetivo |= o->dobjetivo;
        p.drestricciones |= o->drestricciones;
        p.evalua |= o->evalua;
        p.completa |= o->completa;
        p.transforma |= o->transforma;
        p.escala |= o->escala;
        p.factores |= o->factores;
        p.pide_impresion |= o->imprime;
        borra |= o->borra;
    }
    store::Texto<4> meto, algo;
    if (lee_palabra(problema::kMetodo, meto) != 0 || lee_palabra(problema::kAlgoritmo, algo) != 0)
        return irrecuperable("OPEFDA");
    if (meto == "DIEX" && algo == "NLPQ") p.completa = 0;
    if (!alguna) {
        input::registra_err({msj::kErrorProcesador});
        input::registra_err({msj::kNingunaOrden});
        return irrecuperable("OPEFDA");
    }
    std::int32_t illa = 0;
    if (store::LECMDE(kPrimeraEvaluacion, illa) != 0) return irrecuperable("OPEFDA");
    p.primera = illa;
    if (p.pide_impresion && impresion(p) != 0) return irrecuperable("OPEFDA");
    if (illa == 1 && store::ESCMDE(kPrimeraEvaluacion, 0) != 0) return irrecuperable("OPEFDA");
    if (borra) {
        std::fill(ofda.begin(), ofda.end(), store::Texto<4>{kOrdenLibre});
        if (escribe_lista(kOrdenesProcesador, ofda) != 0) return irrecuperable("OPEFDA");
    }
    return 0;
}

// The design just evaluated, for the order's best design (EstadoProcesador.mejores): its objective and
// its restrictions are kept with the design variables they belong to, and once both belong to the same
// design it is weighed against the best so far of its kind (continuous, or on catalogue profiles: DISCP).
// Restrictions count only when their pass was asked for every restriction to consider (IRES). A design a
// difference rule evaluates around the current one (EstadoProcesador.diferencias) is none.
//   objetivo, restricciones [in] what this evaluation computed
// Store:   reads VDIS, FOBJ, REST, IRLL, IRES, I_REST, ICPD, IRDC, ACC (missing: no tolerance), DISCP
// (missing:
//          continuous).
namespace {
void anota_diseno(bool objetivo, bool restricciones) {
    EstadoProcesador& e = estado_procesador;
    ResumenDiseno r;
    if (e.diferencias || !store::EXISTE_B(catalogues::kVariablesDiseno) || resumen_diseno(r) != 0) return;
    const auto VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    if (objetivo) {
        e.diseno_objetivo.assign(VDIS.begin(), VDIS.end());
        e.objetivo = r.objetivo;
    }
    if (restricciones) {
        // a pass not asked for every restriction to consider (one the optimiser was not handed keeps a
        // placeholder) does not tell whether the design meets them
        std::vector<bool> consideradas;
        const auto IRES = store::EXISTE_B(kEvaluarRestriccion)
                              ? store::vista<const std::int32_t>(kEvaluarRestriccion)
                              : std::span<const std::int32_t>{};
        bool completa = IRES.empty() || restricciones_consideradas(consideradas) == 0;
        // (a slot no pass ever gave a restriction, that of a property set without a bar, is none)
        const auto I_REST = store::EXISTE_B(problema::kTablaRestricciones)
                                ? store::vista<const std::int32_t>(problema::kTablaRestricciones)
                                : std::span<const std::int32_t>{};
        for (std::size_t k = 0; completa && !IRES.empty() && k < consideradas.size(); ++k)
            completa =
                !consideradas[k] || (k < I_REST.size() && I_REST[k] == 0) || (k < IRES.size() && IRES[k] > 0);
        if (completa)
            e.diseno_restricciones.assign(VDIS.begin(), VDIS.end());
        else
            e.diseno_restricciones.clear();
        e.restricciones = r;
    }
    if (e.diseno_objetivo.empty() || e.diseno_restricciones.empty() ||
        e.diseno_objetivo != e.diseno_restricciones)
        return;
    r = e.restricciones;
    r.objetivo = e.objetivo;
    double acc = 0.0;
    if (store::EXISTE_B(problema::kTolerancia) && store::LECMDD(problema::kTolerancia, acc) != 0) acc = 0.0;
    const bool valido = r.restriccion == 0 || r.valor >= -std::fabs(acc);
    bool discreto = false;
    if (store::EXISTE_B(design::kPerfilesDiscretos) &&
        store::LECMDL(design::kPerfilesDiscretos, discreto) != 0)
        discreto = false;
    e.clase = discreto ? 1 : 0;
    MejorDiseno& m = e.mejores[e.clase];
    m.ultimo_valido = valido;
    m.ultimo = r;
    if (store::EXISTE_B(design::kVariablesOptimizador)) {
        const auto VOPT = store::vista<const double>(design::kVariablesOptimizador);
        e.optimizador_ultimo.assign(VOPT.begin(), VOPT.end());
    } else {
        e.optimizador_ultimo.clear();
    }
    const bool mejor = !m.evaluado || (valido && (!m.valido || r.objetivo < m.resumen.objetivo)) ||
                       (!valido && !m.valido && r.valor > m.resumen.valor);
    if (!mejor) return;
    m.evaluado = true;
    m.valido = valido;
    m.resumen = r;
}
}  // namespace

// MDEFDA = Modulo De Evaluacion de Funciones y Derivadas: decodes the queued orders and runs the steps they
// ask for, in the fixed order start, evaluation, completion, transformation, scaling, printing.
// Store:   see the file header. May move arrays.
// Blocks:  EstadoProcesador (NUEVVAL, NUEVDER; the order's best design after each evaluation of values);
//          ControlProblema.IDPU; IESTADO.
// Notes:   after each evaluation the pending messages are handled (the windows stay painted and the status
//          bar shows the run's progress, also for the special problems, whose evaluations run no analysis;
//          "Finalizar proceso actual" sets IESTADO). A failed or stopped evaluation (IESTADO not 0) ends
//          the run before the completion; a failure in a later step
//          is reported by that step and the next steps still run. Scaling runs only when values or
//          derivatives were evaluated since the last scaling, so a repeated "ESCA" divides nothing twice.
void MDEFDA() {
    PeticionEvaluacion p;
    if (OPEFDA(p) != 0) return;
    std::int32_t& iestado = store::estado_general.IESTADO;
    EstadoProcesador& e = estado_procesador;
    if (p.inicio) inicia();
    if (p.objetivo || p.restricciones || p.dobjetivo || p.drestricciones) {
        if (store::control_problema.IDPU == "TOEF") {
            MPTOEF(p.objetivo, p.restricciones, p.modo_impresion);
        } else {
            design::MTRSXD();
            if (iestado != 0) return;
            Efda_PU(p.objetivo, p.restricciones, p.dobjetivo, p.drestricciones, p.primera, p.modo_impresion);
        }
        store::ProcesaMensajesPendientes();  // windows repainted, the status bar shown, a stop taken
        if (iestado != 0) return;
        if (p.objetivo || p.restricciones) e.NUEVVAL = 1;
        if (p.dobjetivo || p.drestricciones) e.NUEVDER = 1;
    }
    if (p.completa) MPCOMR();
    if ((p.objetivo || p.restricciones) && iestado == 0) anota_diseno(p.objetivo, p.restricciones);
    if (p.transforma) MTRSDA();
    if ((p.escala || p.factores) && (e.NUEVVAL != 0 || e.NUEVDER != 0)) {
        MESFDA(p.factores, p.escala);
        e.NUEVVAL = 0;
        e.NUEVDER = 0;
    }
    if (p.imprime) MIMPRO();
}

// MPCOMR = Modulo de Puesta a punto (COMpletado) de Restricciones: restrictions NRI+1..NRES that the last
// evaluation did not fill take 999.0 (far on the satisfied side).
// Store:   reads ICPD, IRLL (missing: no slot filled); writes REST.
// Blocks:  Ficheros (IUEVD: " * ATENCION * Restriccion " k " sin valor", "   Se pone a valor 999.0" per
//          slot; IUERR: the all-empty lines); IESTADO through ERRIRR "MPCOMR" (arrays missing) or
//          "EPCOMR" (no slot of NRI+1..NRES filled, or that range empty).
// Notes:   a filled slot keeps its value, 0.0 included (an exactly active restriction). Restrictions 1..NRI
//          are never touched.
void MPCOMR() {
    Cuentas c;
    if (lee_cuentas(c, false) != 0 ||
        !tiene(kValoresRestricciones, static_cast<std::size_t>(std::max(c.nrest, 0))))
        return store::ERRIRR("MPCOMR");
    const bool con_marcas = tiene(kRestriccionRellena, static_cast<std::size_t>(std::max(c.nrest, 0)));
    const auto rest = store::vista<double>(kValoresRestricciones);
    const auto rellena =
        con_marcas ? store::vista<const std::int32_t>(kRestriccionRellena) : std::span<const std::int32_t>{};
    bool alguna = false;
    for (int k = c.nri + 1; k <= c.nrest; ++k) {
        if (con_marcas && rellena[at(k)] != 0) {
            alguna = true;
            continue;
        }
        registra_evd({msj::kRestriccionSin, k, msj::kSinValor});
        registra_evd({msj::kSePone});
        rest[at(k)] = kValorCompletado;
    }
    if (alguna) return;
    input::registra_err({msj::kErrorProcesador});
    input::registra_err({msj::kTodasCero});
    input::registra_err({msj::kNri, c.nri, msj::kNrest, c.nrest});
    store::ERRIRR("EPCOMR");
}

// MTRSDA = Matriz de TRansformacion de Derivadas: the derivatives with respect to the design variables
// carried to the optimiser variables, DF = MTRS^T DFOB and DG = DRES MTRS.
// Store:   reads ICPD (NVD), ICON (m, n), MTRS, INDV, DFOB, DRES, IDRES; writes DF, DG and IDFO.
// Blocks:  IESTADO through ERRIRR "MTRSDA" (an array missing; nothing changed).
// Notes:   the status of optimiser variable j (-1 when every design variable it moves has its objective
//          derivative, else 1 and DF(j) kept) is formed for every j first and then stored at IDFO(INDV(j)),
//          where the scaling reads it. Row i of DG takes column j only where IDRES(i, INDV(j)) is -1.
void MTRSDA() {
    Cuentas c;
    if (lee_cuentas(c, true) != 0) return store::ERRIRR("MTRSDA");
    const int nvd = c.nvd, m = std::max(c.m, 0), n = std::max(c.n, 0);
    const auto uv = static_cast<std::size_t>(std::max(nvd, 0));
    const std::size_t mm = static_cast<std::size_t>(std::max(m, 1));
    if (!tiene(design::kMatrizTransformacion, uv * static_cast<std::size_t>(n)) ||
        !tiene(design::kDisenoDeOptimizador, static_cast<std::size_t>(n)) || !tiene(kDerivadasObjetivo, uv) ||
        !tiene(kEstadoDerivadasObjetivo, uv) ||
        !tiene(kDerivadaObjetivoOptimizador, static_cast<std::size_t>(n)) ||
        (m > 0 && (!tiene(kDerivadasRestriccionesDiseno, static_cast<std::size_t>(m) * uv) ||
                   !tiene(kEstadoDerivadasRestricciones, static_cast<std::size_t>(m) * uv) ||
                   !tiene(kDerivadasRestriccionesOptimizador, mm * static_cast<std::size_t>(n)))))
        return store::ERRIRR("MTRSDA");
    const auto ld = static_cast<std::size_t>(std::max(filas(design::kMatrizTransformacion), 1));
    const auto MTRS = store::vista<const double>(design::kMatrizTransformacion);
    const auto INDV = store::vista<const std::int32_t>(design::kDisenoDeOptimizador);
    const auto DFOB = store::vista<const double>(kDerivadasObjetivo);
    const auto IDFO = store::vista<std::int32_t>(kEstadoDerivadasObjetivo);
    const auto DF = store::vista<double>(kDerivadaObjetivoOptimizador);
    const auto mtrs = [&](int k, int j) { return MTRS[at(k) + at(j) * ld]; };
    std::vector<std::int32_t> estado(static_cast<std::size_t>(n), -1);
    for (int j = 1; j <= n; ++j) {
        if (nvd < 1) {
            DF[at(j)] = 0.0;
            continue;
        }
        double suma = 0.0;
        for (int k = 1; k <= nvd; ++k) {
            if (mtrs(k, j) == 0.0) continue;
            if (IDFO[at(k)] != -1) estado[at(j)] = 1;
            suma += mtrs(k, j) * DFOB[at(k)];
        }
        if (estado[at(j)] == -1) DF[at(j)] = suma;
    }
    for (int j = 1; j <= n; ++j) {
        const int k = INDV[at(j)];
        if (1 <= k && k <= nvd) IDFO[at(k)] = estado[at(j)];
    }
    if (m < 1) return;
    const auto DRES = store::vista<const double>(kDerivadasRestriccionesDiseno);
    const auto IDRES = store::vista<const std::int32_t>(kEstadoDerivadasRestricciones);
    const auto DG = store::vista<double>(kDerivadasRestriccionesOptimizador);
    const auto um = static_cast<std::size_t>(m);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) {
            const int kv = INDV[at(j)];
            if (kv < 1 || kv > nvd || IDRES[at(i) + at(kv) * um] != -1) continue;
            double suma = 0.0;
            for (int k = 1; k <= nvd; ++k) suma += DRES[at(i) + at(k) * um] * mtrs(k, j);
            DG[at(i) + at(j) * mm] = suma;
        }
}

// MESFDA = Modulo de EScalado de Funciones y Derivadas: the scale factors and the scaled values.
//   factores [in] not 0: SCFO and SCRE from the current values ("VIES")
//   escala   [in] not 0: F, DF, G and DG from the fresh values and derivatives
// Store:   reads ICPD, ICON, ESFO, FE_FO, FOBJ, IFOB, ESRE, REST, IRES, INDR, INDV; writes SCFO, SCRE, F, G,
//          DF, DG, IFOB, IRES, IDFO, IDRES.
// Blocks:  IESTADO through ERRIRR "MESFDA" (an array missing: the parts before it done).
// Notes:   SCFO = 1/FE_FO, or |FOBJ| (at least 1.0e-4) when FE_FO is 0, with ESFO "SI" and a fresh
//          objective, else 1.0; SCRE(k) = max(|REST(k)|, 1.0e-4) with ESRE "SI" and IRES(1) fresh, else
//          1.0. A zero factor divides nothing. Row i of DG is divided by SCRE(INDR(i)) where its
//          derivatives are fresh (IDRES -1, then 0), as DF is by SCFO.
void MESFDA(int factores, int escala) {
    Cuentas c;
    if (lee_cuentas(c, true) != 0 || !store::EXISTE_B(kMarcaObjetivo) || !store::EXISTE_B(kValorObjetivo) ||
        !store::EXISTE_B(problema::kEscalaObjetivo))
        return store::ERRIRR("MESFDA");
    const int m = std::max(c.m, 0), n = std::max(c.n, 0);
    std::int32_t ifob = 0;
    double fobj = 0.0, scfo = 1.0;
    if (store::LECMDE(kMarcaObjetivo, ifob) != 0 || store::LECMDD(kValorObjetivo, fobj) != 0 ||
        store::LECMDD(problema::kEscalaObjetivo, scfo) != 0)
        return store::ERRIRR("MESFDA");
    const auto divide = [](double x, double s) { return s != 0.0 ? x / s : x; };
    if (factores != 0) {
        store::Texto<4> esfo;
        double fe_fo = 0.0;
        if (lee_palabra(problema::kEscalaObjetivoSi, esfo) != 0 ||
            store::LECMDD(problema::kFactorObjetivo, fe_fo) != 0)
            return store::ERRIRR("MESFDA");
        scfo = 1.0;
        if (esfo == "SI" && ifob > 0)
            scfo = fe_fo != 0.0 ? 1.0 / fe_fo : std::max(std::fabs(fobj), kEscalaMinima);
        if (store::ESCMDD(problema::kEscalaObjetivo, scfo) != 0) return store::ERRIRR("MESFDA");
    }
    if (escala != 0) {
        if (!tiene(kObjetivoOptimizador, 1) ||
            !tiene(kDerivadaObjetivoOptimizador, static_cast<std::size_t>(n)) ||
            !tiene(design::kDisenoDeOptimizador, static_cast<std::size_t>(n)) ||
            !tiene(kEstadoDerivadasObjetivo, static_cast<std::size_t>(std::max(c.nvd, 0))))
            return store::ERRIRR("MESFDA");
        if (ifob > 0) {
            if (store::ESCMDD(kObjetivoOptimizador, divide(fobj, scfo)) != 0 ||
                store::ESCMDE(kMarcaObjetivo, 0) != 0)
                return store::ERRIRR("MESFDA");
        }
        const auto DF = store::vista<double>(kDerivadaObjetivoOptimizador);
        const auto INDV = store::vista<const std::int32_t>(design::kDisenoDeOptimizador);
        const auto IDFO = store::vista<std::int32_t>(kEstadoDerivadasObjetivo);
        for (int j = 1; j <= n; ++j) {
            const int k = INDV[at(j)];
            if (k < 1 || k > c.nvd || IDFO[at(k)] != -1) continue;
            DF[at(j)] = divide(DF[at(j)], scfo);
            IDFO[at(k)] = 0;
        }
    }
    if (m < 1) return;
    const auto nr = static_cast<std::size_t>(std::max(c.nrest, 0));
    if (!tiene(kEscalasRestricciones, nr) || !tiene(kValoresRestricciones, nr) ||
        !tiene(kEvaluarRestriccion, nr))
        return store::ERRIRR("MESFDA");
    if (factores != 0) {
        store::Texto<4> esre;
        if (lee_palabra(problema::kEscalaRestriccionesSi, esre) != 0) return store::ERRIRR("MESFDA");
        const auto REST = store::vista<const double>(kValoresRestricciones);
        const bool automatica =
            esre == "SI" && nr > 0 && store::vista<const std::int32_t>(kEvaluarRestriccion)[0] > 0;
        const auto SCRE = store::vista<double>(kEscalasRestricciones);
        for (std::size_t k = 0; k < nr; ++k)
            SCRE[k] = automatica ? std::max(std::fabs(REST[k]), kEscalaMinima) : 1.0;
    }
    if (escala == 0) return;
    const auto mm = static_cast<std::size_t>(m);
    if (!tiene(kRestriccionesOptimizador, mm) || !tiene(problema::kRestriccionesProblema, mm))
        return store::ERRIRR("MESFDA");
    const bool con_derivadas =
        tiene(kEstadoDerivadasRestricciones, mm * static_cast<std::size_t>(std::max(c.nvd, 0))) &&
        tiene(kDerivadasRestriccionesOptimizador, mm * static_cast<std::size_t>(n)) &&
        tiene(design::kDisenoDeOptimizador, static_cast<std::size_t>(n));
    const auto REST = store::vista<const double>(kValoresRestricciones);
    const auto SCRE = store::vista<const double>(kEscalasRestricciones);
    const auto IRES = store::vista<std::int32_t>(kEvaluarRestriccion);
    const auto INDR = store::vista<const std::int32_t>(kRestriccionesOptimizador);
    const auto G = store::vista<double>(problema::kRestriccionesProblema);
    // the derivative arrays looked up once for all the rows (nothing in the loop moves arrays)
    std::span<std::int32_t> IDRES;
    std::span<double> DG;
    std::span<const std::int32_t> INDV;
    if (con_derivadas) {
        IDRES = store::vista<std::int32_t>(kEstadoDerivadasRestricciones);
        DG = store::vista<double>(kDerivadasRestriccionesOptimizador);
        INDV = store::vista<const std::int32_t>(design::kDisenoDeOptimizador);
    }
    for (int i = 1; i <= m; ++i) {
        const int k = INDR[at(i)];
        VERIFICA(1 <= k && k <= c.nrest, "INDR names restrictions of the design problem");
        if (IRES[at(k)] > 0) {
            G[at(i)] = divide(REST[at(k)], SCRE[at(k)]);
            IRES[at(k)] = 0;
        }
        if (!con_derivadas) continue;
        for (int j = 1; j <= n; ++j) {
            const int kv = INDV[at(j)];
            if (kv < 1 || kv > c.nvd) continue;
            std::int32_t& estado = IDRES[at(i) + at(kv) * mm];
            if (estado != -1) continue;
            DG[at(i) + at(j) * mm] = divide(DG[at(i) + at(j) * mm], SCRE[at(k)]);
            estado = 0;
        }
    }
}

// MIMPRO = Modulo de IMPresion de Resultados de Optimizacion: the sections of DAT_IRD to list copied into
// ORDA (in the order of DAT_IRD, then "CABE" and "BORR"), then the design-results listing MP_RESD.
// Store:   reads DAT_IRD; writes ORDA (shared).
// Blocks:  IESTADO through ERRIRR "MIMPRO" (a list unreadable or not written).
// Notes:   with no section word selected ORDA stays free and MP_RESD lists nothing.
void MIMPRO() {
    Lista orda, ird;
    if (lee_lista(kOrdenesResultados, orda) != 0 || lee_lista(problema::kResultadosDiseno, ird) != 0)
        return store::ERRIRR("MIMPRO");
    std::size_t n = 0;
    for (const store::Texto<4>& w : ird)
        if ((w == "DFOB" || w == "FOBJ" || w == "DRES" || w == "VDIS" || w == "REST") && n < orda.size())
            orda[n++] = w;
    if (n > 0)
        for (const std::string_view w : {"CABE", "BORR"})
            if (n < orda.size()) orda[n++] = store::Texto<4>{w};
    if (escribe_lista(kOrdenesResultados, orda) != 0) return store::ERRIRR("MIMPRO");
    MP_RESD();
}

}  // namespace control

// registros_evolucion.cpp: the evolution records of an optimisation run. MFUNS, run by DIBFUNSG once
// for every graph window, finds or creates the records, turns the label REFU into the graph selection
// (ORG_FUNS), appends the iteration the label asks for (AEV_FUNS) and hands the rest to the graphs
// (ERG_FUNS). Calls the store, the restriction and model queries and ERRIRR. Blocks: EstadoEvolucion,
// store::EstadoAuxiliar (NITREG, IREPIT), ControlProblema.IDPU. Arrays: reads VDIS, DMIN, DMAX, FOBJ,
// DFOB, REST, VOPT, DRES, VMAXRC and the counts; writes REFU (its I consumed); creates and writes the
// records EVFOBJ ... LIVARS.
#include <algorithm>
#include <array>
#include <cmath>

#include "catalogues/catalogues.h"
#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "graphs/graficas_aplazadas.h"
#include "graphs/graphs.h"
#include "model/consultas.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "problems/problems.h"
#include "store/store.h"

namespace graphs {

EstadoEvolucion estado_evolucion;
void reinicia_estado_evolucion() { estado_evolucion = {}; }

namespace {

constexpr float kEscalaPequenas = 10000.0f;  // scale of property variables below kPequena
constexpr double kPequena = 0.01;
constexpr std::string_view kEtiquetaPequenas = "*10E+4";
constexpr int kColumnasResumen = 5;  // summary columns of EVREST after NREST
constexpr int kMaxColumnas = 75;
constexpr float kSinRestriccion = 2.0f;  // a property set without restrictions of the kind

// First extent of an existing array (0 when it does not exist); false on a store failure.
bool extension(std::string_view nombre, int& nf) {
    nf = 0;
    if (!store::EXISTE_B(nombre)) return true;
    int nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, nf, nc, np, tipo, palabras) == 0;
}

// Element (k, j) of a 100-row record.
float& celda(std::span<float> r, int k, int j) {
    return r[static_cast<std::size_t>(j - 1) * kFilasEvolucion + static_cast<std::size_t>(k - 1)];
}

struct Registro {
    const store::Nombre& nombre;
    char tipo;  // 'R' real, 'E' integer
    int filas, columnas;
    bool existe;
};

// The records of the table of MFUNS, in creation order, with their extents and conditions.
std::array<Registro, 13> registros(const CuentasEvolucion& c) {
    const int nv = std::max(c.nv, 1);
    return {{{kEvVariables, 'R', kFilasEvolucion, nv, true},
             {kEvObjetivo, 'R', kFilasEvolucion, 1, true},
             {kEvSensibilidades, 'R', kFilasEvolucion, nv, true},
             {kEvRestricciones, 'R', kFilasEvolucion, c.NCOLEV, c.IREGRES == 1},
             {kEvUsuario, 'R', kFilasEvolucion, c.NRGU, c.NRGU > 0},
             {kEvDesplazamientos, 'R', kFilasEvolucion, c.NRD, c.NRD > 0},
             {kEvEstabilidad, 'R', kFilasEvolucion, c.NREG, c.NREG > 0},
             {kValoresBarras, 'R', 1, c.NCOLEV, true},
             {kListaFunciones, 'E', c.NCOLEV, 1, true},
             {kListaIteraciones, 'E', kFilasEvolucion, 1, true},
             {kEvTensionesGrupo, 'R', kFilasEvolucion, std::max(c.grupos, 1), true},
             {kEvEsbeltezGrupo, 'R', kFilasEvolucion, std::max(c.grupos, 1), true},
             {kRangoVariables, 'R', nv, 6, true}}};
}

// Finds every record or, when none is there yet, creates them; false after a failure.
bool prepara_registros(const CuentasEvolucion& c) {
    const bool hay = store::EXISTE_B(kEvObjetivo) || store::EXISTE_B(kEvVariables);
    for (const Registro& r : registros(c)) {
        if (!r.existe) continue;
        if (hay) {
            if (!store::EXISTE_B(r.nombre)) return false;
        } else if ((r.tipo == 'R' ? store::crea<float>(r.nombre, r.filas, r.columnas)
                                  : store::crea<std::int32_t>(r.nombre, r.filas, r.columnas)) != 0) {
            return false;
        }
    }
    return true;
}

// The element and the property set of restriction l (kind list "NERT" or "NERE"); 0 when not found.
int grupo_de(int l, std::string_view orden_elemento, bool& fallo) {
    std::int32_t lugar = 0, elemento = 0;
    double x = 0.0;
    store::Texto<4> w;
    if (problema::inf_rests(l, 1, "IRL ", lugar, x, w) != 0 ||
        problema::inf_rests(lugar, 1, orden_elemento, elemento, x, w) != 0) {
        fallo = true;
        return 0;
    }
    std::array<std::int32_t, 1> kpg{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    if (model::Inf_elems(elemento, "KPG ", kpg, real, texto) != 0) {
        fallo = true;
        return 0;
    }
    return kpg[0];
}

// The slots of one kind of restriction, in the order the evaluation fills them.
struct Clase {
    int primera = 1, n = 0;  // restrictions primera .. primera + n - 1
    bool agrupada = false;   // one slot per property set and case: the set of slot l is known from l
};

// The slots the stress (tension true) or slenderness restrictions take, as the evaluation lays them out:
// one a row of the list (its case included), the slenderness rows once per marked case; grouped, one per
// property set and marked case. False when a count cannot be read.
bool clase_restricciones(bool tension, int npg, Clase& clase) {
    int filas = 0;
    bool agrupada = false;
    if (!lee_cuenta(tension ? problema::kNumRT : problema::kNumRE, filas)) return false;
    const store::Nombre& agrupa = tension ? problema::kAgrupaRT : problema::kAgrupaRE;
    if (store::EXISTE_B(agrupa) && store::LECMDL(agrupa, agrupada) != 0) return false;
    int marcados = 1;
    if (agrupada || !tension) {
        const store::Nombre& casos = tension ? problema::kCasosRT : problema::kCasosRE;
        if (!store::EXISTE_B(casos)) return filas < 1;
        marcados = static_cast<int>(std::ranges::count(store::vista<const std::int32_t>(casos), 1));
    }
    clase.agrupada = agrupada;
    clase.n = filas < 1 ? 0 : (agrupada ? npg : filas) * (tension && !agrupada ? 1 : marcados);
    return true;
}

// The stress or slenderness restrictions of row k: EVREST columns, the least value per property set and
// the summary columns; false after a query failure.
bool por_grupos(int k, const Clase& clase, const CuentasEvolucion& c, const store::Nombre& por_grupo,
                std::string_view orden_elemento, int resumen) {
    const int primera = clase.primera, n = clase.n;
    if (n < 1) return true;
    float mayor = -1.0f, menor = 1.0f;
    for (int l = primera; l < primera + n; ++l) {
        const float v = recorta_restriccion(
            store::vista<const double>(control::kValoresRestricciones)[static_cast<std::size_t>(l - 1)]);
        if (c.IREGRES == 1) celda(store::vista<float>(kEvRestricciones), k, l) = v;
        if (l == primera)
            for (int g = 1; g <= c.grupos; ++g) celda(store::vista<float>(por_grupo), k, g) = kSinRestriccion;
        bool fallo = false;
        const int g = clase.agrupada ? (l - primera) % c.grupos + 1 : grupo_de(l, orden_elemento, fallo);
        if (fallo) return false;
        if (g >= 1 && g <= c.grupos) {
            float& m = celda(store::vista<float>(por_grupo), k, g);
            m = std::min(m, v);
        }
        mayor = std::max(mayor, v);
        menor = std::min(menor, v);
    }
    if (c.IREGRES == 1) {
        const auto E = store::vista<float>(kEvRestricciones);
        celda(E, k, c.NREST + resumen) = mayor;
        celda(E, k, c.NREST + resumen + 1) = menor;
        celda(E, k, c.NREST + kColumnasResumen) = static_cast<float>(c.VMAXRC);
    }
    return true;
}

}  // namespace

// lee_cuenta: a named integer scalar of the store; false when it does not exist or cannot be read.
bool lee_cuenta(std::string_view nombre, int& valor) {
    std::int32_t v = 0;
    if (!store::EXISTE_B(nombre) || store::LECMDE(nombre, v) != 0) return false;
    valor = v;
    return true;
}

// recorta_restriccion: the value in single precision, limited to -1..1.
float recorta_restriccion(double r) { return std::clamp(static_cast<float>(r), -1.0f, 1.0f); }

// lee_cuentas_evolucion: the sizes of step 1 of MFUNS.
//   c [out] the counts (CuentasEvolucion)
// Store:   reads FOBJ, VDIS, DMIN, DMAX, DFOB, REST (must exist), NREST, the extents of VOPT and DRES
//          (0 when absent), VMAXRC (1.0 when absent); "TOEF": NPD, NPG (inf_pc_a), NVP, NRD, NREG; any
//          other problem: NRGU.
// Returns: 0 done; 1 something missing (ERRIRR "MFUNS").
int lee_cuentas_evolucion(CuentasEvolucion& c) {
    c = {};
    c.toef = store::iguales(store::control_problema.IDPU.vista(), "TOEF");
    const auto falla = [] {
        store::ERRIRR("MFUNS");
        return 1;
    };
    for (const std::string_view n :
         {std::string_view(control::kValorObjetivo), std::string_view(catalogues::kVariablesDiseno),
          std::string_view(design::kMinimosDiseno), std::string_view(design::kMaximosDiseno),
          std::string_view(control::kDerivadasObjetivo), std::string_view(control::kValoresRestricciones)})
        if (!store::EXISTE_B(n)) return falla();
    if (!extension(catalogues::kVariablesDiseno, c.nv) || !extension(design::kVariablesOptimizador, c.nvo) ||
        !extension(control::kDerivadasRestriccionesDiseno, c.ndr) ||
        !lee_cuenta(problema::kNumRestricciones, c.NREST))
        return falla();
    if (store::EXISTE_B(control::kMaximaConsiderada) &&
        store::LECMDD(control::kMaximaConsiderada, c.VMAXRC) != 0)
        return falla();
    const int columnas = std::min(c.NREST + kColumnasResumen, kMaxColumnas);
    if (c.toef) {
        int npd = 0;
        std::int32_t npg = 0;
        double x = 0.0;
        store::Texto<4> w;
        if (!lee_cuenta(catalogues::kNumeroPropiedadesDiseno, npd) ||
            model::inf_pc_a(0, "NPG ", npg, x, w) != 0 || !lee_cuenta(problema::kVariablesPropiedad, c.NVP) ||
            !lee_cuenta(problema::kNumRD, c.NRD) || !lee_cuenta(problema::kNumREG, c.NREG))
            return falla();
        c.NPG = npg;
        c.grupos = npg;
        c.NCOLEV = std::max(columnas, c.NPG + c.NVP);
    } else {
        if (!lee_cuenta(problems::kRestriccionesUsuario, c.NRGU)) return falla();
        c.grupos = c.nv;
        c.NCOLEV = std::max(columnas, c.nv);
    }
    c.IREGRES = c.NREST + kColumnasResumen <= c.NCOLEV ? 1 : 0;
    return 0;
}

// ORG_FUNS = ORGaniza las FUNcioneS: the first-recording settings (once per program run) and the graph
// selection of the label REFU.
// Store:   reads NVP, NVG, NVM, NRT, NRE, NRD, NREG and VDIS (first recording), REFU.
// Blocks:  writes EstadoEvolucion (selection flags, remembered letters, PRIMEV and the settings).
// Notes:   a count or REFU that cannot be read gives ERRIRR("ORG_FUNS"); the flags stay as they are.
void ORG_FUNS() {
    EstadoEvolucion& e = estado_evolucion;
    if (e.PRIMEV != 0) {
        int n = 0;
        bool legibles = store::EXISTE_B(catalogues::kVariablesDiseno);
        for (const std::string_view cuenta :
             {std::string_view(problema::kVariablesPropiedad),
              std::string_view(problema::kVariablesGeometria), std::string_view(problema::kVariablesMaterial),
              std::string_view(problema::kNumRT), std::string_view(problema::kNumRE),
              std::string_view(problema::kNumRD), std::string_view(problema::kNumREG)})
            legibles = legibles && lee_cuenta(cuenta, n);
        if (!legibles) {
            store::ERRIRR("ORG_FUNS");
        } else {
            const EstadoEvolucion inicial;
            const bool pequena = store::vista<const double>(catalogues::kVariablesDiseno)[0] < kPequena;
            e.ESCVPR = pequena ? kEscalaPequenas : 1.0f;
            e.ETIVPR = pequena ? kEtiquetaPequenas : "";
            e.ESCFOB = e.ESCVGE = e.ESCVGU = e.ESCRES = e.ESCSEN = 1.0f;
            e.modo_sensibilidad = 'D';
            e.VGU_evolucion = inicial.VGU_evolucion, e.VGU_rango = inicial.VGU_rango;
            e.VPR_evolucion = inicial.VPR_evolucion, e.VPR_rango = inicial.VPR_rango;
            e.VGE_evolucion = inicial.VGE_evolucion, e.VGE_rango = inicial.VGE_rango;
            e.esbeltez_por_grupo = 1, e.esbeltez_resumen = 0, e.ajuste_tensiones = 0;
            e.PRIMEV = 0;
        }
    }
    e.VERFUN = e.NUEVAIT = e.VERVAR = e.VERFOB = e.VERRES = e.VERSEN = 0;
    store::Texto<4> refu;
    if (store::LECMDA(control::kRefu, refu.datos()) != 0) return store::ERRIRR("ORG_FUNS");
    for (const char letra : refu.vista()) {
        if (letra == 'I') {
            e.NUEVAIT = 1, e.VERFUN = 1, e.VERSEN = e.MEMSEN;
        } else if (letra == 'V') {
            e.VERVAR = 1, e.MEMVAR = 1, e.VERFUN = 1;
        } else if (letra == 'F') {
            e.VERFOB = e.VERRES = e.MEMFOB = e.MEMRES = e.VERFUN = 1;
        } else if (letra == 'S') {
            e.VERSEN = e.MEMSEN = e.VERFUN = 1;
            e.VERVAR = e.MEMVAR, e.VERFOB = e.MEMFOB, e.VERRES = e.MEMRES;
        }
    }
}

// AEV_FUNS = Añade la EVolución de las FUNcioneS: row k of the records from the design arrays.
//   k [in] row, 1..100; c [in] the counts of lee_cuentas_evolucion
// Store:   reads VDIS, DFOB, FOBJ, REST, NRT, NRE; writes row k of EVVARS, EVDFOB, EVFOBJ and, by
//          problem, EVRESGU or EVREST, EV_RTP, EV_REP, EVRESD, EVRESEG.
// Notes:   "TOEF": the restriction query is opened ("A_IM") and released ("C_IM"); a query or count
//          that fails gives ERRIRR("AEV_FUNS") and the rest of the row is left.
void AEV_FUNS(int k, const CuentasEvolucion& c) {
    {
        const auto V = store::vista<const double>(catalogues::kVariablesDiseno);
        const auto D = store::vista<const double>(control::kDerivadasObjetivo);
        const auto EV = store::vista<float>(kEvVariables), ED = store::vista<float>(kEvSensibilidades);
        for (int j = 1; j <= c.nv; ++j) {
            celda(EV, k, j) = static_cast<float>(V[static_cast<std::size_t>(j - 1)]);
            celda(ED, k, j) =
                j <= std::ssize(D) ? static_cast<float>(D[static_cast<std::size_t>(j - 1)]) : 0.0f;
        }
        celda(store::vista<float>(kEvObjetivo), k, 1) =
            static_cast<float>(store::vista<const double>(control::kValorObjetivo)[0]);
    }
    const auto R = store::vista<const double>(control::kValoresRestricciones);
    const auto restriccion = [&](int l) {
        return l >= 1 && l <= std::ssize(R) ? recorta_restriccion(R[static_cast<std::size_t>(l - 1)]) : 0.0f;
    };
    if (!c.toef) {
        if (c.NRGU > 0) {
            const auto U = store::vista<float>(kEvUsuario);
            for (int j = 1; j <= c.NRGU; ++j) celda(U, k, j) = restriccion(j);
        }
        return;
    }
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> w;
    if (problema::inf_rests(0, 0, "A_IM", n, x, w) != 0) return store::ERRIRR("AEV_FUNS");
    // The evaluation fills the slots kind after kind: stress, global and local buckling, slenderness,
    // displacement, global stability.
    Clase tension, esbeltez;
    int NRPG = 0, NRPL = 0;
    const bool cuentas = clase_restricciones(true, c.NPG, tension) &&
                         clase_restricciones(false, c.NPG, esbeltez) &&
                         (!store::EXISTE_B(problema::kNumRPG) || lee_cuenta(problema::kNumRPG, NRPG)) &&
                         (!store::EXISTE_B(problema::kNumRPL) || lee_cuenta(problema::kNumRPL, NRPL));
    esbeltez.primera = tension.n + NRPG + NRPL + 1;
    const bool hecho = cuentas && por_grupos(k, tension, c, kEvTensionesGrupo, "NERT", 1) &&
                       por_grupos(k, esbeltez, c, kEvEsbeltezGrupo, "NERE", 3);
    if (hecho) {
        const int desplazamientos = esbeltez.primera + esbeltez.n - 1;
        if (c.NRD > 0) {
            const auto ED = store::vista<float>(kEvDesplazamientos);
            for (int l = 1; l <= c.NRD; ++l) celda(ED, k, l) = restriccion(desplazamientos + l);
        }
        if (c.NREG > 0) {
            const auto EG = store::vista<float>(kEvEstabilidad);
            for (int l = 1; l <= c.NREG; ++l) celda(EG, k, l) = restriccion(desplazamientos + c.NRD + l);
        }
    }
    if (problema::inf_rests(0, 0, "C_IM", n, x, w) != 0 || !hecho) store::ERRIRR("AEV_FUNS");
}

// MFUNS = Monta las FUNcioneS: records the iteration the label asks for and draws the graphs.
// Store:   see lee_cuentas_evolucion, ORG_FUNS and AEV_FUNS; creates the records at the model's first
//          redraw; writes REFU with its I blanked once the row is recorded. May move arrays.
// Blocks:  store::EstadoAuxiliar (NITREG advanced, limited to 100; kept while IREPIT is 1; a new
//          iteration on a full record counts in iteraciones_sin_registro); EstadoEvolucion (nuevo_registro).
// Notes:   a label's I records one row however many windows and repaints draw it; with no row yet
//          (NITREG 0) nothing is written or drawn. Once an iteration past the 100th arrived nothing more
//          is written (row 100 keeps the 100th iteration) and the graphs are drawn from the rows kept.
//          A missing array or a refused creation gives ERRIRR("MFUNS") and nothing is drawn.
void MFUNS() {
    CuentasEvolucion c;
    if (lee_cuentas_evolucion(c) != 0) return;
    if (!prepara_registros(c)) return store::ERRIRR("MFUNS");
    ORG_FUNS();
    EstadoEvolucion& e = estado_evolucion;
    store::EstadoAuxiliar& aux = store::estado_auxiliar;
    e.nuevo_registro = 0;
    if (e.NUEVAIT != 0) {
        if (aux.IREPIT != 1 && aux.NITREG < kFilasEvolucion)
            ++aux.NITREG;
        else if (aux.IREPIT != 1)
            ++aux.iteraciones_sin_registro;
        store::Texto<4> refu;
        if (store::LECMDA(control::kRefu, refu.datos()) == 0) {
            std::ranges::replace(refu.datos(), 'I', ' ');
            static_cast<void>(store::ESCMDA(control::kRefu, refu.vista()));
        }
        e.nuevo_registro = aux.NITREG > 0 && aux.iteraciones_sin_registro == 0 ? 1 : 0;
    }
    if (aux.NITREG == 0) return;
    if (aux.iteraciones_sin_registro == 0) AEV_FUNS(aux.NITREG, c);
    if (e.VERFUN != 0) ERG_FUNS(aux.NITREG, c, "RMV ");
}

// DibujaRegistrosFunciones: ERG_FUNS of the last row with the families of every letter seen and no new
// row.
void DibujaRegistrosFunciones() {
    CuentasEvolucion c;
    if (lee_cuentas_evolucion(c) != 0) return;
    if (!prepara_registros(c)) return store::ERRIRR("DibujaRegistrosFunciones");
    const int n = store::estado_auxiliar.NITREG;
    if (n == 0) return;
    EstadoEvolucion& e = estado_evolucion;
    const EstadoEvolucion pasada = e;
    e.VERVAR = e.MEMVAR, e.VERFOB = e.MEMFOB, e.VERRES = e.MEMRES, e.VERSEN = e.MEMSEN;
    e.nuevo_registro = 0;
    ERG_FUNS(n, c, "RMV ");
    e.VERVAR = pasada.VERVAR, e.VERFOB = pasada.VERFOB, e.VERRES = pasada.VERRES, e.VERSEN = pasada.VERSEN;
    e.nuevo_registro = pasada.nuevo_registro;
}

}  // namespace graphs

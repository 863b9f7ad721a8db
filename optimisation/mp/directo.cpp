// optimisation/mp/directo.cpp: the direct method "DIEX": the whole problem, evaluated exactly by the
// structural analysis, handed to NLPQL or VF13 (ALGO) by reverse communication. MP_OPTIM_DIRE calls the
// solver, evaluates what its status word asks for (intFUN, intDER), restarts it after a failure (MODE
// above 10) or when the optimum violates a restriction that was not handed to it, asks the user when the
// iteration budget is spent, and keeps the progress dialog, the status bar and the graphs up to date.
// Called by the driver (MPCONTI_PM); calls the solver drivers, the evaluation interface, the evaluation
// processor, M_FUNCS, MREVRE, RepMF and the services of ServiciosMP. Store: see MP_OPTIM_DIRE. Blocks:
// ContadoresOptim.ITEROPT, EstadoAuxiliar (IPRIMEV, IREEVAL, PASOSBL), Ficheros, IESTADO.
#include <algorithm>
#include <array>
#include <string>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

namespace msj_d = mensaje_directo;

void escribe_evd_rst(std::string_view registro) {
    escribe(store::ficheros.IUEVD, registro);
    escribe(store::ficheros.IUSAL, registro);
}

double fobj() {
    double f = 0.0;
    if (store::EXISTE_B(control::kValorObjetivo)) f = store::vista<const double>(control::kValorObjetivo)[0];
    return f;
}

void tiempo_en_barra() {
    std::int32_t h = 0, m = 0, s = 0, ms = 0;
    store::CRONO("TIEMPO", h, m, s, ms);
    const auto dos = [](std::int32_t v, int w) {
        std::string t = std::to_string(v);
        return std::string(static_cast<std::size_t>(std::max(0, w - static_cast<int>(t.size()))), '0') + t;
    };
    store::EscBarraEstado(
        1, "TEXTO",
        std::string(msj_d::kTiempo) + dos(h, 3) + ":" + dos(m, 2) + ":" + dos(s, 2) + "." + dos(ms, 3), 0);
}

void iteracion_en_barra(int iteracion, double valor) {
    store::EscBarraEstado(3, "TEXTO",
                          std::string(msj_d::kIter) + fileio::edita_i(iteracion, 4) +
                              std::string(msj_d::kFobj) + fileio::edita_f(valor, 15, 6),
                          0);
}

bool pregunta_si_no(std::string_view linea1, std::string_view linea2) {
    const std::array<std::string, 2> lineas{std::string(linea1), std::string(linea2)};
    std::int32_t respuesta = 1;
    static_cast<void>(control::servicios_oscilacion.PreguntaSiNo(lineas, 80, 2, respuesta));
    return respuesta == 1;
}

namespace {

constexpr std::string_view kRutina = "MP_OPTIM_DIRE";

bool evalua_en_inicio(std::int32_t modo) { return modo == 2 || modo == 7 || modo == 12; }

// The settings of a run.
struct Ajustes {
    store::Texto<4> ALGO;
    std::int32_t MODE = 0, MAXI = 0;
};

// The state of one run of MP_OPTIM_DIRE.
class Directo {
  public:
    void ejecuta();

  private:
    enum class Paso { inicio, pasada, solver, fin, salida };
    Paso inicio();
    Paso pasada();
    Paso solver();
    Paso convergencia();
    Paso fallo();
    Paso pregunta(std::string_view linea1, std::string_view linea2);
    Paso fin();
    void muestra_iterado();
    [[nodiscard]] bool parado() const { return store::estado_general.IESTADO != 0; }
    int lee_ajuste(std::string_view nombre, std::int32_t& valor) {
        if (store::LECMDE(nombre, valor) == 0) return 0;
        progreso_.cierra();
        store::ERRIRR(kRutina);
        return 1;
    }
    // ICON(6) lowered by max(NRIT, 1); false after an irrecoverable error.
    bool descuenta(std::int32_t& resto);

    Ajustes a_;
    Progreso progreso_;
    int ultimo_mostrado_ = 0;
    bool seleccion_nueva_ = false;  // the next evaluation of step 5 selects the restrictions again
    std::int32_t presupuesto_ = 0;  // iterations left to the restarts after a violated restriction
    bool primera_pasada_ = true;
};

void Directo::ejecuta() {
    Paso p = Paso::inicio;
    while (p != Paso::salida) {
        switch (p) {
            case Paso::inicio:
                p = inicio();
                break;
            case Paso::pasada:
                p = pasada();
                break;
            case Paso::solver:
                p = solver();
                break;
            case Paso::fin:
                p = fin();
                break;
            case Paso::salida:
                break;
        }
    }
}

// Step 2: the start of a run (also after a violated restriction).
Directo::Paso Directo::inicio() {
    if (store::LECMDA(problema::kAlgoritmo, a_.ALGO.datos()) != 0 || !store::EXISTE_B(kControl)) {
        progreso_.cierra();
        store::ERRIRR(kRutina);
        return Paso::salida;
    }
    store::vista<std::int32_t>(kControl)[4] = kInicioNuevo;
    int posicion = 0;
    if (store::CREA_C(kEstadoVF13, "E", 1, 1, 1, posicion) != 0 ||
        store::ESCMDE(kEstadoVF13, kVF13Inicio) != 0) {
        progreso_.cierra();
        store::ERRIRR(kRutina);
        return Paso::salida;
    }
    store::contadores_optim.ITEROPT = 0;
    if (lee_ajuste(problema::kModoAlgoritmo, a_.MODE) != 0 ||
        lee_ajuste(problema::kMaxIteraciones, a_.MAXI) != 0)
        return Paso::salida;
    if (primera_pasada_) presupuesto_ = a_.MAXI;
    primera_pasada_ = false;
    store::vista<std::int32_t>(kControl)[5] = presupuesto_;
    progreso_.abre(a_.MAXI);
    return Paso::pasada;
}

// Steps 3 to 10: the top of a pass (also after a solver failure that restarts).
Directo::Paso Directo::pasada() {
    auto& aux = store::estado_auxiliar;
    const std::int32_t& iter = store::contadores_optim.ITEROPT;
    ultimo_mostrado_ = iter;
    if (iter >= 0) progreso_.pon(iter, fobj());
    if (parado()) return Paso::salida;
    tiempo_en_barra();
    if (aux.IREEVAL == 1) {
        int primera = seleccion_nueva_ ? 1 : 0;
        if (aux.IPRIMEV == 0) {
            primera = 1;
            aux.IPRIMEV = 1;
        }
        seleccion_nueva_ = false;
        control::M_FUNCS(primera);
        aux.IREEVAL = 0;
        if (parado() || control::etiquetas_graficos("DIEX", "IVF ", kRutina) != 0) return Paso::salida;
        control::RepMF();
        if (parado()) return Paso::salida;
    }
    std::int32_t nitsr1 = 0;
    if (lee_ajuste(problema::kCiclosSRIteracion, nitsr1) != 0) return Paso::salida;
    if (iter > 0 && nitsr1 > 0) {
        servicios_mp.StressRatio(aux.IREEVAL, 1, nitsr1, 0);
        if (parado()) return Paso::salida;
        aux.IREEVAL = 0;
    }
    store::Texto<4> escalv;
    if (store::LECMDA(problema::kEscaladoVariables, escalv.datos()) != 0) {
        progreso_.cierra();
        store::ERRIRR(kRutina);
        return Paso::salida;
    }
    if (escalv == "SI") {
        servicios_mp.M_ESCD(1, store::estado_general.IESTADO);
        if (parado()) return Paso::salida;
        aux.IREEVAL = 0;
    }
    if (a_.MAXI <= 0) {
        if (control::etiquetas_graficos("DIEX", " VFS", kRutina) == 0) control::RepMF();
        return Paso::salida;
    }
    if (evalua_en_inicio(a_.MODE)) {
        if (aux.IREEVAL == 1) {
            intFUN();
            if (parado()) return Paso::salida;
            aux.IREEVAL = 0;
        }
        if (iter > ultimo_mostrado_ && aux.PASOSBL == 0) muestra_iterado();
        if (parado()) return Paso::salida;
        intDER();
        if (parado() || control::etiquetas_graficos("", "   S", kRutina) != 0) return Paso::salida;
        if (control::servicios_redibujo.DIBFUNSG) control::servicios_redibujo.DIBFUNSG();
        if (parado()) return Paso::salida;
    }
    control::ORDPRO("MPEFDA", "IMPR", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    return parado() ? Paso::salida : Paso::solver;
}

// Step 12: the iterate shown.
void Directo::muestra_iterado() {
    if (control::etiquetas_graficos("DIEX", "IVF ", kRutina) != 0) return;
    control::RepMF();
    ultimo_mostrado_ = store::contadores_optim.ITEROPT;
    iteracion_en_barra(ultimo_mostrado_, fobj());
}

// Step 11: the solver steps and the reaction to each status.
Directo::Paso Directo::solver() {
    auto& aux = store::estado_auxiliar;
    const std::int32_t& iter = store::contadores_optim.ITEROPT;
    for (;;) {
        if (iter > 0) progreso_.pon(iter, fobj());
        if (parado()) return Paso::salida;
        if (a_.ALGO == "NLPQ") {
            servicios_mp.NLPQL();
        } else if (a_.ALGO == "VF13") {
            servicios_mp.VF13();
        } else {
            const int u = store::ficheros.IUERR;
            escribe(u, fileio::texto_libre({msj_d::kError}));
            escribe(u, fileio::texto_libre({msj_d::kAlgoritmo, a_.ALGO.vista(), msj_d::kNoValido}));
            progreso_.cierra();
            store::ERRIRR(kRutina);
            return Paso::salida;
        }
        if (parado()) return Paso::salida;
        const std::int32_t s = store::vista<const std::int32_t>(kControl)[4];
        const std::int32_t v = store::vista<const std::int32_t>(kEstadoVF13)[0];
        if (s == kEvaluaFunciones) {
            aux.IREEVAL = 1;
            intFUN();
            if (parado()) return Paso::salida;
            aux.IREEVAL = 0;
            if (iter > ultimo_mostrado_ && aux.PASOSBL == 0) muestra_iterado();
        } else if (s == kEvaluaGradientes) {
            intDER();
            if (parado()) return Paso::salida;
            control::ORDPRO("MPEFDA", "IMPR", "PO");
            control::ORDPRO("MPEFDA", "BORR", "PO");
            control::MDEFDA();
            if (parado() || control::etiquetas_graficos("", "   S", kRutina) != 0) return Paso::salida;
            if (control::servicios_redibujo.DIBFUNSG) control::servicios_redibujo.DIBFUNSG();
        } else if (v == kVF13Evalua) {
            intFUN();
            if (parado()) return Paso::salida;
            // a trial design whose shape gave no mesh has no derivatives: VF13 refuses it on its values
            if (design::diseno_sin_malla()) continue;
            intDER();
            if (parado()) return Paso::salida;
            aux.IREEVAL = 0;
            if (control::etiquetas_graficos("DIEX", "IVFS", kRutina) != 0) return Paso::salida;
            control::RepMF();
            control::ORDPRO("MPEFDA", "IMPR", "PO");
            control::ORDPRO("MPEFDA", "BORR", "PO");
        } else if (s == kOptimo || v == kVF13Convergido) {
            return convergencia();
        } else if ((s >= 1 && s <= 7) || (s >= 11 && s <= 17) || v == kVF13Llamadas) {
            return fallo();
        } else if (s == kIteracionHecha) {
            aux.IREEVAL = 1;
        } else {
            return Paso::fin;
        }
        if (parado()) return Paso::salida;
    }
}

bool Directo::descuenta(std::int32_t& resto) {
    std::int32_t nrit = 0;
    if (lee_ajuste(problema::kReduccionIteraciones, nrit) != 0) return false;
    auto& limite = store::vista<std::int32_t>(kControl)[5];
    limite -= std::max<std::int32_t>(nrit, 1);
    resto = limite;
    return true;
}

// Step 13: the convergence check against the restrictions not handed to the solver.
Directo::Paso Directo::convergencia() {
    if (!store::EXISTE_B(design::kContadoresDiseno)) {
        progreso_.cierra();
        store::ERRIRR(kRutina);
        return Paso::salida;
    }
    const std::int32_t nres = store::vista<const std::int32_t>(design::kContadoresDiseno)[0];
    auto& fin = store::contadores_optim.fin;
    fin = store::kFinConvergido;
    if (nres <= store::vista<const std::int32_t>(kControl)[0]) return Paso::fin;
    // the restrictions not handed to the solver have no value of this design yet
    if (control::evalua_todas(false) != 0 || store::estado_general.IESTADO != 0) return Paso::salida;
    std::int32_t violado = 0, contado = 0;
    double gmin = 0.0;
    if (control::MREVRE(violado, contado, gmin) != 0) return Paso::salida;
    if (violado == 0) return Paso::fin;
    fin = 0;
    escribe_evd_rst(msj_d::kViolada);
    std::int32_t resto = 0;
    if (!descuenta(resto)) return Paso::salida;
    if (resto > 0) {
        escribe_evd_rst(msj_d::kDeNuevo);
        presupuesto_ = resto;
        seleccion_nueva_ = true;
        store::estado_auxiliar.IREEVAL = 1;
        return Paso::inicio;
    }
    const int u = store::ficheros.IUERR;
    escribe(u, fileio::texto_libre({msj_d::kAviso}));
    escribe(u, fileio::texto_libre({msj_d::kMaximo1}));
    return pregunta(msj_d::kPreguntaMaximo1, msj_d::kPreguntaFin1);
}

// Step 14: a solver failure: the end of the run, or (MODE above 10) a new pass from the design reached.
Directo::Paso Directo::fallo() {
    store::estado_auxiliar.IREEVAL = 1;
    const bool vf13 = a_.ALGO == "VF13";
    const std::int32_t s = vf13 ? store::vista<const std::int32_t>(kEstadoVF13)[0]
                                : store::vista<const std::int32_t>(kControl)[4];
    // a solver stopped by its iteration limit leaves a design that has not converged
    store::contadores_optim.fin =
        (vf13 ? s == kVF13Llamadas : s == kLimiteIteraciones) ? store::kFinIteraciones : 0;
    if (store::contadores_optim.fin == store::kFinIteraciones) escribe_evd_rst(msj_d::kNoConvergido);
    if (a_.MODE <= 10) return Paso::fin;
    std::int32_t resto = 0;
    if (!descuenta(resto)) return Paso::salida;
    if (resto > 0) {
        for (int k = 0; k < 4; ++k) escribe_evd_rst("");
        escribe_evd_rst(msj_d::kRaya);
        escribe_evd_rst(std::string(msj_d::kIndiceError) + fileio::edita_i(s, 4));
        escribe_evd_rst(msj_d::kContinuacion);
        escribe_evd_rst(msj_d::kRaya);
        store::contadores_optim.ITEROPT = 0;
        return Paso::pasada;
    }
    const int u = store::ficheros.IUERR;
    escribe(u, fileio::texto_libre({msj_d::kAviso}));
    escribe(u, fileio::texto_libre({msj_d::kMaximo2}));
    return pregunta(msj_d::kPreguntaMaximo2, msj_d::kPreguntaFin2);
}

// Step 16: the question; Yes ends the run at once, No through the end of the run.
Directo::Paso Directo::pregunta(std::string_view linea1, std::string_view linea2) {
    return pregunta_si_no(linea1, linea2) ? Paso::salida : Paso::fin;
}

// Step 15: the end of the run.
Directo::Paso Directo::fin() {
    progreso_.cierra();
    control::ORDPRO("MPEFDA", "", "IO");
    if (evalua_en_inicio(a_.MODE) && control::etiquetas_graficos("DIEX", " VFS", kRutina) == 0)
        control::RepMF();
    return Paso::salida;
}

}  // namespace

// MP_OPTIM_DIRE = Modulo de Programacion matematica: OPTIMizacion DIREcta: the direct method "DIEX".
// Store:   reads ALGO, MODE, MAXI, NRIT, NITSR1, ESCALV, FOBJ, ICPD(1); writes ICON(5) := -5 and ICON(6) at
//          each start, INF (created zero-filled, -5), CABG, REFU (shared); VOPT through the solvers and F,
//          G, DF, DG through the evaluations. May move arrays.
// Blocks:  ContadoresOptim.ITEROPT (0 at each start and after a failure that restarts); EstadoAuxiliar
//          IPRIMEV, IREEVAL (1 while VOPT is newer than its evaluation); status-bar panels 1 and 3; the
//          CPU phase "MP_OPT_D" opened and closed on every way out; IESTADO: the run ends at the next test
//          when it is not 0 (the stop button, 10, leaves the design reached in VOPT); ERRIRR
//          "MP_OPTIM_DIRE" (a setting or array missing, an ALGO other than "NLPQ" and "VF13").
// Notes:   MAXI <= 0 calls no solver. A solver failure (NLPQL 1..7, 11..17, VF13 2) ends the run with
//          MODE <= 10, else writes the error block and starts a new pass from the design reached; VF13 3
//          and above end it silently. A converged design that violates a restriction not handed to the
//          solver restarts the run with a new restriction selection (M_FUNCS 1). Each restart charges
//          max(NRIT, 1) iterations of one budget that starts at MAXI; when none are left the user is
//          asked whether to finish (Yes ends at once, No through the end of the run).
void MP_OPTIM_DIRE() {
    const FaseCPU fase("MP_OPT_D");
    Directo d;
    d.ejecuta();
}

}  // namespace mp

// optimisation/mp/conductor.cpp: the optimisation driver. MP_OPTIM takes a 9-character order of the
// "Optimización" menu (words in characters 1-4 and 6-9, any case), starts the evaluation of a run and
// runs the procedure of the order: the automatic run of the problem's execution type (OAUTO), the
// continuous optimisation (MPCONTI) with its method (MPCONTI_PM: the direct method, or the sequential
// approximate one), stress ratio, response surfaces, resizing, scaling, continuous or discrete variables,
// one evaluation or a redraw. Called by the frame through its MP_OPTIM hook and by the discrete design;
// calls the evaluation processor, M_FUNCS, M_VCONT, M_VDISC, MP_RESU, RepMF, MRESB, MP_OPTIM_DIRE and the
// services of ServiciosMP. Blocks: ControlProblema (TIPEJ, IDPU), EstadoAuxiliar (IPRIMEV, IREEVAL),
// Ficheros (IUERR), IESTADO.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "checks/checks.h"
#include "design/design.h"
#include "model/consultas.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

namespace {

namespace msj = mensaje_conductor;

bool parado() { return store::estado_general.IESTADO != 0; }

constexpr std::int32_t kClaseEnteras = 5;  // OAUTO's code of the execution type "VINT"

// The objective and restriction values of the design evaluated last (FOBJ, REST), empty where an array
// is missing.
struct Valores {
    std::vector<double> objetivo, restricciones;
};
Valores valores_evaluados() {
    Valores v;
    for (auto [nombre, destino] : {std::pair{&control::kValorObjetivo, &v.objetivo},
                                   std::pair{&control::kValoresRestricciones, &v.restricciones}})
        if (store::EXISTE_B(*nombre)) {
            const auto x = store::vista<const double>(*nombre);
            destino->assign(x.begin(), x.end());
        }
    return v;
}
// Puts them back into arrays of the same sizes.
void repone(const Valores& v) {
    for (auto [nombre, origen] : {std::pair{&control::kValorObjetivo, &v.objetivo},
                                  std::pair{&control::kValoresRestricciones, &v.restricciones}})
        if (!origen->empty() && store::EXISTE_B(*nombre)) {
            const auto x = store::vista<double>(*nombre);
            if (x.size() == origen->size()) std::ranges::copy(*origen, x.begin());
        }
}

// "MDIN" queued, run and removed: the evaluation of a run starts.
void inicia_evaluacion() {
    control::ORDPRO("MPEFDA", "MDIN", "PO");
    control::MDEFDA();
    control::ORDPRO("MPEFDA", "MDIN", "AO");
}

// The redraw of CONT, DISC and REPR_GRAF.
void redibuja() {
    if (control::etiquetas_graficos("RGEN", "IVF ", "MP_OPTIM") != 0) return;
    control::RepMF();
}

// An optional logical setting: false when it does not exist.
bool logico(std::string_view nombre, bool& existe) {
    existe = store::EXISTE_B(nombre);
    bool v = false;
    if (existe && store::LECMDL(nombre, v) != 0) existe = false;
    return existe && v;
}

// The discrete design of the execution types "VDISC" and "VDISC_RU".
void diseno_discreto() {
    const auto& t = store::control_problema.TIPEJ;
    if (t == "VDISC_RU")
        servicios_mp.MVDISC(1);
    else if (t == "VDISC")
        servicios_mp.MVDISC(0);
}

// AUTO: the automatic run by the execution type.
void automatico() {
    std::int32_t optcon = 0, optim = 0, resultados = 0, resistencia = 0, osop = 0, clase = 0, vdisc = 0;
    OAUTO(1, optcon, optim, resultados, resistencia, osop, clase, vdisc);
    if (parado()) return;
    // joint optimisation and integer variables have no procedure: the order is refused before anything
    // runs, so that no result of the start design passes for theirs
    if (optcon != 0 || clase == kClaseEnteras) {
        store::AVISOS("ATENCION_NoA", optcon != 0 ? msj::kConjunta : msj::kEnteras);
        store::anota_salida(store::kSalidaLectura);
        store::estado_general.IESTADO = 1;
        return;
    }
    if (optim != 0) MPCONTI();  // a failure inside it still lets the steps below run, each ending the order
    if (vdisc != 0) {
        diseno_discreto();
        if (parado()) return;
    }
    OAUTO(0, optcon, optim, resultados, resistencia, osop, clase, vdisc);
    if (parado()) return;
    if (resultados != 0) {
        control::MP_RESU(store::estado_general.IESTADO);
        if (parado()) return;
    }
    if (resistencia != 0) {
        checks::MRESB();
        if (parado()) return;
    }
    if (osop != 0) {
        escribe(store::ficheros.IUERR, fileio::texto_libre({msj::kSensibilidades}));
        store::estado_general.IESTADO = 1;
    }
}

// The upper-case 4-character word of the order text from position `desde` (blank padded).
store::Texto<4> palabra(std::string_view orden, std::size_t desde) {
    store::Texto<4> w{desde < orden.size() ? orden.substr(desde, 4) : std::string_view{}};
    store::mayus(w.datos());
    return w;
}

}  // namespace

// OAUTO = Orden AUTOmatica: the cases of the automatic run (each output set to 0, then 1 when it holds).
//   primera     [in]  1 the first call of the run (results not examined), 0 the second
//   optcon      [out] TIPEJ "OPTCON";  optim [out] TIPEJ "OPTIM";  vdisc [out] "VDISC" or "VDISC_RU"
//   resultados  [out] (primera 0) DAT_IRD holds "ITTO", "ITIF" or "ITFI"
//   resistencia [out] IDPU "TOEF", LASCE readable, IDPERF and NTOR exist
//   osop        [out] OSOP(1) begins with "SI"
//   clase       [in,out] 0 on entry: the code of TIPEJ (1 OPTIM, 2 OPTCON, 3 TEST, 4 VDISC/VDISC_RU,
//               5 VINT) is checked and set; another value skips the check
// Blocks:  ControlProblema (TIPEJ, IDPU); IESTADO through ERRIRR "OAUTO " (OSIS or DAT_IRD missing) and
//          "oauto " (after it, and for an execution type none of the five: its record in the errors file).
void OAUTO(int primera, std::int32_t& optcon, std::int32_t& optim, std::int32_t& resultados,
           std::int32_t& resistencia, std::int32_t& osop, std::int32_t& clase, std::int32_t& vdisc) {
    optcon = optim = resultados = resistencia = osop = vdisc = 0;
    const auto& tipej = store::control_problema.TIPEJ;
    if (!store::EXISTE_B(kOsis) || !store::EXISTE_B(problema::kResultadosDiseno)) {
        store::ERRIRR("OAUTO ");
        store::ERRIRR("oauto ");
        return;
    }
    if (clase == 0) {
        constexpr std::array<std::pair<std::string_view, int>, 6> kTipos = {
            {{"OPTIM", 1}, {"OPTCON", 2}, {"TEST", 3}, {"VDISC", 4}, {"VDISC_RU", 4}, {"VINT", 5}}};
        for (const auto& [t, c] : kTipos)
            if (tipej == t) clase = c;
        if (clase == 0) {
            escribe(store::ficheros.IUERR,
                    fileio::texto_libre({std::string(msj::kTipo) + std::string(tipej.vista()) +
                                         std::string(msj::kNoValido)}));
            return store::ERRIRR("oauto ");
        }
    }
    optcon = tipej == "OPTCON" ? 1 : 0;
    optim = tipej == "OPTIM" ? 1 : 0;
    vdisc = tipej == "VDISC" || tipej == "VDISC_RU" ? 1 : 0;
    if (primera == 0) {
        const auto ird = store::vista<const store::Texto<4>>(problema::kResultadosDiseno);
        for (const auto& w : ird)
            if (w == "ITTO" || w == "ITIF" || w == "ITFI") resultados = 1;
    }
    bool lasce = false;
    const bool con_lasce = store::EXISTE_B(control::kComprobacionAcero) &&
                           store::LECMDL(control::kComprobacionAcero, lasce) == 0;
    resistencia = store::control_problema.IDPU == "TOEF" && con_lasce &&
                          store::EXISTE_B(design::kPerfilElegido) && store::EXISTE_B(model::kNtor)
                      ? 1
                      : 0;
    if (store::EXISTE_B(problema::kOrdenesSensibilidad))
        osop =
            store::vista<const store::Texto<4>>(problema::kOrdenesSensibilidad)[0].vista().starts_with("SI")
                ? 1
                : 0;
}

// MPCONTI = Modulo de Programacion: CONTInua: the continuous optimisation: the first evaluation with the
// full set-up (M_FUNCS 1), the graphs, the stress-ratio pre-iterations (NITSR0), resizing (REDIM),
// scaling (ESCAL, ESCALV), then a new start of the evaluation and the method (MPCONTI_PM).
// Blocks:  EstadoAuxiliar: IREEVAL 0 and IPRIMEV 1 after the first evaluation, IREEVAL 1 after the
//          stress-ratio steps, 0 after the scaling; IESTADO: every procedure that leaves it not 0 ends the
//          optimisation; ERRIRR "MPCONTI" (CABG, REFU or a setting unreadable).
void MPCONTI() {
    auto& aux = store::estado_auxiliar;
    control::M_FUNCS(1);
    if (parado()) return;
    aux.IREEVAL = 0;
    aux.IPRIMEV = 1;
    if (control::etiquetas_graficos("DIEX", "IVF ", "MPCONTI") != 0) return;
    if (model::ganchos_modelo.PreprocesoModelo) model::ganchos_modelo.PreprocesoModelo();
    if (control::servicios_redibujo.DIBFUNSG) control::servicios_redibujo.DIBFUNSG();
    if (parado()) return;
    if (store::EXISTE_B(problema::kCiclosSRInicio)) {
        std::int32_t nitsr0 = 0;
        if (store::LECMDE(problema::kCiclosSRInicio, nitsr0) != 0) return store::ERRIRR("MPCONTI");
        if (nitsr0 >= 1) {
            servicios_mp.StressRatio(aux.IREEVAL, 0, nitsr0, 0);
            if (parado()) return;
            aux.IREEVAL = 1;
        }
    }
    bool existe = false;
    if (logico(problema::kRedimensionado, existe)) {
        servicios_mp.MREDIM(1, 1, 1);
        if (parado()) return;
    }
    const bool escal = logico(problema::kEscalado, existe);
    if (existe) {
        store::Texto<4> escalv;
        if (store::LECMDA(problema::kEscaladoVariables, escalv.datos()) != 0) return store::ERRIRR("MPCONTI");
        if (escal || escalv.vista().starts_with("SI")) {
            servicios_mp.M_ESCD(1, store::estado_general.IESTADO);
            if (parado()) return;
            aux.IREEVAL = 0;
        }
    }
    MPCONTI_PM();
}

// MPCONTI_PM = MPCONTI: Programacion Matematica: a new start of the evaluation (the objective and
// restriction values of the design evaluated last kept), then the method of METO:
// "DIEX" the direct method, "DIAP" or "DUAP" the sequential approximate method; the design it ends on is
// then evaluated whole when it was not (control::evalua_entregado).
// Blocks:  IESTADO through ERRIRR "MPCONTI_PM" (METO unreadable, or another method: " **ERROR**" and
//          " Metodo " METO " no implementado" in the errors file).
void MPCONTI_PM() {
    // The new start clears the evaluation arrays; the design's values stay for the method's first record
    // (iteration 0), which lists them. A design changed since is evaluated again (IREEVAL) before that.
    const Valores evaluados = valores_evaluados();
    inicia_evaluacion();
    if (parado()) return;
    repone(evaluados);
    store::Texto<4> meto;
    if (store::LECMDA(problema::kMetodo, meto.datos()) != 0) return store::ERRIRR("MPCONTI_PM");
    if (meto == "DIEX" || meto == "DIAP" || meto == "DUAP") {
        if (meto == "DIEX")
            MP_OPTIM_DIRE();
        else
            servicios_mp.MP_OPTIM_APRO();
        // the design the method ends on is the one it delivers, evaluated whole for the result
        return control::evalua_entregado();
    }
    escribe(store::ficheros.IUERR, fileio::texto_libre({msj::kError}));
    escribe(store::ficheros.IUERR, fileio::texto_libre({msj::kMetodo, meto.vista(), msj::kNoImplementado}));
    store::ERRIRR("MPCONTI_PM");
}

// MP_OPTIM = Modulo de Programacion matematica: OPTIMizacion: one order of the "Optimización" menu.
//   orden  [in]     9 characters: the first word in 1-4, the second in 6-9 (any case; shorter texts are
//                   blank padded)
//   estado [in,out] the state word (IESTADO); each procedure may set it, and the order ends when it does
// Blocks:  the stopwatch ("INICIO"); IESTADO through ERRIRR "oopti " (an order not in the table:
//          "**ERROR** Orden *" order "* no valida" in the errors file) and the procedures' own.
// Notes:   orders: AUTO, CRIT_OPTI, SUPE_RESP, REDI, ESCA_DISE, VARS_CONT, VARS_DISC, CONT, DISC, EVAL_FUNC,
//          REPR_GRAF; CONT, DISC and REPR_GRAF end with the redraw ("RGEN", "IVF "). VARS_CONT on a model
//          whose first evaluation has not been made (IPRIMEV 0) sets IREEVAL 1 first.
void MP_OPTIM(std::string_view orden, std::int32_t& estado) {
    std::int32_t& iestado = store::estado_general.IESTADO;
    iestado = estado;
    std::int32_t h = 0, m = 0, s = 0, ms = 0;
    store::CRONO("INICIO", h, m, s, ms);
    inicia_evaluacion();
    const store::Texto<4> w1 = palabra(orden, 0), w2 = palabra(orden, 5);
    if (iestado == 0) {
        if (w1 == "AUTO") {
            automatico();
        } else if (w1 == "CRIT" && w2 == "OPTI") {
            servicios_mp.MP_StressRatio();
        } else if (w1 == "SUPE" && w2 == "RESP") {
            servicios_mp.MOPT_SR();
        } else if (w1 == "REDI") {
            servicios_mp.MREDIM(1, 1, 1);
        } else if (w1 == "ESCA" && w2 == "DISE") {
            servicios_mp.mp_EscalV();
        } else if (w1 == "VARS" && w2 == "CONT") {
            // A model not evaluated for the optimiser yet (no automatic run before): the direct method's
            // re-evaluation makes the first evaluation with the full set-up of the problem arrays.
            if (store::estado_auxiliar.IPRIMEV == 0) store::estado_auxiliar.IREEVAL = 1;
            MPCONTI_PM();
        } else if (w1 == "VARS" && w2 == "DISC") {
            diseno_discreto();
        } else if (w1 == "CONT") {
            control::M_VCONT();
            if (iestado == 0) redibuja();
        } else if (w1 == "DISC") {
            control::M_VDISC(0);
            if (iestado == 0) redibuja();
        } else if (w1 == "EVAL" && w2 == "FUNC") {
            control::M_FUNCS(0);
        } else if (w1 == "REPR" && w2 == "GRAF") {
            redibuja();
        } else {
            store::Texto<9> texto{orden};
            escribe(store::ficheros.IUERR,
                    fileio::texto_libre({std::string(msj::kOrden) + std::string(texto.vista()) +
                                         std::string(msj::kNoValida)}));
            store::ERRIRR("oopti ");
        }
    }
    estado = iestado;
}

}  // namespace mp

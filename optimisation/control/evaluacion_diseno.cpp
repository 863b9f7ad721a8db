// optimisation/control/evaluacion_diseno.cpp: the evaluation of one design for the processor and the
// redraw after an optimisation step. MPTOEF writes a finite-element design into the analysis model,
// analyses it (restriction values only) and runs the objective and restriction step OintAO; Efda_PU hands
// a special design problem to its evaluation entry (ServiciosProblemas) and marks the slots it filled;
// RepMF redraws the model, graph and editor windows (ServiciosRedibujo, empty under the headless kit), after
// etiquetas_graficos has labelled the evaluation for the graphs window.
// Called by MDEFDA and the heuristic methods; calls OintOA, the analysis driver, OintAO and the status bar.
// Store: reads ICON, ICPD, VDIS, FOBJ, IFOB, REST, IRES, DFOB, IDFO, DRES, IDRES; writes KRES, OIAO (shared),
// IRLL, CABG and REFU (shared). Blocks: ControlProblema.IDPU; Ficheros.IUSAL; ServiciosProblemas,
// ServiciosRedibujo; IESTADO; EstadoProcesador.n_analisis (one more per design analysed or evaluated).
#include <algorithm>
#include <string>

#include "analysis/motor.h"
#include "catalogues/catalogues.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "model/model.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

ServiciosRedibujo servicios_redibujo;

void reinicia_servicios_redibujo() { servicios_redibujo = ServiciosRedibujo{}; }

namespace {

namespace msj = mensaje_control;

constexpr int kPanelEvaluacion = 6;  // status-bar panel of the restriction step

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

}  // namespace

// MPTOEF = Modulo del Problema TOEF: one finite-element design evaluated.
//   objetivo      [in] not 0: the objective value ("FUNV")
//   restricciones [in] not 0: the restriction values ("RESV"), after an analysis in mode "OPT_"
//   impresion     [in] print mode, accepted and not used
// Store:   writes KRES(1) = ICON(1) and OIAO from slot 1 ("FUNV", "RESV", "BORR" as asked; nothing with
//          neither switch); what OintOA, the analysis and OintAO write. May move arrays.
// Blocks:  IESTADO: a failed design transfer or analysis ends the step before OintAO (values kept);
//          ERRIRR "MPTOEF" when ICON, KRES or OIAO is missing.
void MPTOEF(int objetivo, int restricciones, int /*impresion*/) {
    const std::int32_t& iestado = store::estado_general.IESTADO;
    design::OintOA();
    if (iestado != 0) return;
    if (restricciones != 0) {
        analysis::KORVAN("OPT_");
        int iavis = 0;
        ++estado_procesador.n_analisis;
        analysis::KORVAN_EJEC(iavis);
        if (iestado != 0) return;
    }
    Lista oiao;
    if (!store::EXISTE_B(design::kControlOptimizador) || !store::EXISTE_B(kRestriccionesCalculo) ||
        lee_lista(kOrdenesEvaluacion, oiao) != 0)
        return store::ERRIRR("MPTOEF");
    if (store::ESCMDE(kRestriccionesCalculo,
                      store::vista<const std::int32_t>(design::kControlOptimizador)[0]) != 0)
        return store::ERRIRR("MPTOEF");
    std::vector<std::string_view> ordenes;
    if (objetivo != 0) ordenes.push_back("FUNV");
    if (restricciones != 0) ordenes.push_back("RESV");
    if (!ordenes.empty()) ordenes.push_back("BORR");
    for (std::size_t i = 0; i < ordenes.size() && i < oiao.size(); ++i) oiao[i] = store::Texto<4>{ordenes[i]};
    if (escribe_lista(kOrdenesEvaluacion, oiao) != 0) return store::ERRIRR("MPTOEF");
    store::EscBarraEstado(kPanelEvaluacion, "TEXTO", msj::kIntAO, 0);
    OintAO();
    store::EscBarraEstado(kPanelEvaluacion, "TEXTO", msj::kFinIntAO, 0);
}

std::int32_t analisis_fallidos() { return analysis::estado_analisis.fallidos; }

// Efda_PU = Evaluacion de Funciones y Derivadas de un Problema Unico: a special design problem evaluated
// by its entry ("CIM2" EV_CIM2, "CIM5" EV_CIM5, "VA10" EV_VA10).
//   objetivo, restricciones, dobjetivo, drestricciones [in] what to compute (not 0: asked)
//   primera   [in] ILLA as the processor read it (1: first evaluation of a series)
//   impresion [in] 0 none, 1 analysis report, 2 optimisation report, 3 both
// Store:   the entry writes FOBJ, REST, DFOB, DRES and their flags; with restricciones IRLL (created when
//          missing) marks the slots asked: those with IRES > 0 for "CIM2", all for the others.
// Blocks:  IESTADO through ERRIRR "Efda_PU": an array missing, or a kind with no entry (its line in the
//          errors file; nothing evaluated).
void Efda_PU(int objetivo, int restricciones, int dobjetivo, int drestricciones, int primera, int impresion) {
    Cuentas c;
    if (lee_cuentas(c, true) != 0) return store::ERRIRR("Efda_PU");
    for (const store::Nombre& n :
         {catalogues::kVariablesDiseno, kValorObjetivo, kMarcaObjetivo, kValoresRestricciones,
          kEvaluarRestriccion, kDerivadasObjetivo, kEstadoDerivadasObjetivo})
        if (!store::EXISTE_B(n)) return store::ERRIRR("Efda_PU");
    if (drestricciones != 0 &&
        (!store::EXISTE_B(kDerivadasRestriccionesDiseno) || !store::EXISTE_B(kEstadoDerivadasRestricciones)))
        return store::ERRIRR("Efda_PU");
    const std::string_view idpu = store::control_problema.IDPU.vista();
    std::function<void(EvaluacionProblema&)>* entrada = nullptr;
    if (store::iguales(idpu, "CIM2")) {
        entrada = &servicios_problemas.EV_CIM2;
    } else if (store::iguales(idpu, "CIM5")) {
        entrada = &servicios_problemas.EV_CIM5;
    } else if (store::iguales(idpu, "VA10") && servicios_problemas.EV_VA10) {
        entrada = &servicios_problemas.EV_VA10;
    } else {
        const std::string_view id = store::recorta(idpu);
        if (idpu.starts_with("CIM"))
            input::registra_err({msj::kErrorCimentacion, id, msj::kNoValidaCimentacion});
        else if (idpu.starts_with("VA"))
            input::registra_err({msj::kErrorViga, id, msj::kNoValidoTipo});
        else
            input::registra_err({msj::kErrorProblema, id, msj::kNoValidoTipo});
        return store::ERRIRR("Efda_PU");
    }
    const int nrest = std::max(c.nrest, 0);
    int posicion = 0;
    if (restricciones != 0 &&
        store::CREA_0(kRestriccionRellena, "E", std::max(nrest, 1), 1, 1, posicion) != 0)
        return store::ERRIRR("Efda_PU");
    const bool escalonada = store::iguales(idpu, "CIM2");
    std::vector<std::int32_t> pedidas(static_cast<std::size_t>(nrest), 1);
    if (escalonada) {
        const auto IRES = store::vista<const std::int32_t>(kEvaluarRestriccion);
        for (int k = 1; k <= nrest; ++k) pedidas[at(k)] = IRES[at(k)] > 0 ? 1 : 0;
    }
    const bool con_derivadas =
        store::EXISTE_B(kDerivadasRestriccionesDiseno) && store::EXISTE_B(kEstadoDerivadasRestricciones);
    if (objetivo != 0 || restricciones != 0) ++estado_procesador.n_analisis;
    EvaluacionProblema e;
    e.nvar = c.nvd;
    e.VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    e.nrest = c.nrest;
    e.nr0 = c.nri;
    e.FOBJ = store::vista<double>(kValorObjetivo);
    e.IFOB = store::vista<std::int32_t>(kMarcaObjetivo);
    e.REST = store::vista<double>(kValoresRestricciones);
    e.IRES = store::vista<std::int32_t>(kEvaluarRestriccion);
    e.DFOB = store::vista<double>(kDerivadasObjetivo);
    e.IDFO = store::vista<std::int32_t>(kEstadoDerivadasObjetivo);
    if (con_derivadas) {
        e.DRES = store::vista<double>(kDerivadasRestriccionesDiseno);
        e.IDRES = store::vista<std::int32_t>(kEstadoDerivadasRestricciones);
    }
    e.objetivo = objetivo != 0;
    e.restricciones = restricciones != 0;
    e.dobjetivo = dobjetivo != 0;
    e.drestricciones = drestricciones != 0;
    e.orden = primera;
    e.impresion = impresion;
    e.unidad = store::ficheros.IUSAL;
    (*entrada)(e);
    if (restricciones == 0 || store::estado_general.IESTADO != 0) return;
    const auto IRLL = store::vista<std::int32_t>(kRestriccionRellena);
    std::copy(pedidas.begin(), pedidas.end(), IRLL.begin());
}

// etiquetas_graficos: the labels of the graphs window, which tell it what the last evaluation was.
// Returns: 0 done; 1 CABG or REFU cannot be written (ERRIRR under `rutina`).
int etiquetas_graficos(std::string_view cabg, std::string_view refu, std::string_view rutina) {
    if ((!cabg.empty() && store::ESCMDA(kCabg, cabg) != 0) || store::ESCMDA(kRefu, refu) != 0) {
        store::ERRIRR(rutina);
        return 1;
    }
    return 0;
}

// RepMF = REPresenta Modelo y Funciones: the windows redrawn after an optimisation step.
// Blocks:  ControlProblema.IDPU ("TOEF" keeps the quantity shown, "CIM..." and "VA..." show the geometry,
//          "INIC" draws nothing, any other: " **ERROR**", " Identificativo " id " no valido" and ERRIRR
//          "RepMF"); ServiciosRedibujo and model::ganchos_modelo.PreprocesoModelo; a draw that sets IESTADO
//          ends the redraw.
void RepMF() {
    const std::string_view idpu = store::control_problema.IDPU.vista();
    ServiciosRedibujo& s = servicios_redibujo;
    if (store::iguales(idpu, "INIC")) return;
    if (idpu.starts_with("CIM") || idpu.starts_with("VA")) {
        if (s.MagMostrada) s.MagMostrada("GEOM");
    } else if (!store::iguales(idpu, "TOEF")) {
        input::registra_err({msj::kErrorTransformacion});
        input::registra_err({msj::kIdentificativo, store::recorta(idpu), msj::kNoValidoIdentificativo});
        return store::ERRIRR("RepMF");
    }
    const std::int32_t& iestado = store::estado_general.IESTADO;
    if (model::ganchos_modelo.PreprocesoModelo) model::ganchos_modelo.PreprocesoModelo();
    if (iestado != 0) return;
    if (s.DIBFUNSG) s.DIBFUNSG();
    if (iestado != 0) return;
    if (s.RefrescaEditores) s.RefrescaEditores();
}

}  // namespace control

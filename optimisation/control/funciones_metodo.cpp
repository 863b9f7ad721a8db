// optimisation/control/funciones_metodo.cpp: the objective and restrictions of the current design in the
// form an optimiser's method needs. M_FUNCS builds on its first call the optimiser variables, selects the
// restrictions, creates the problem arrays and computes the scale factors, and on every call evaluates and
// scales through the processor; M_VCONT and M_VDISC switch the design between continuous variables and
// catalogue profiles. Called by the optimisers and the heuristic methods; calls OPER_SUB, MTRSVO, ORDPRO,
// MRESTI, MDEFDA, MREDRE, ASMEOP, ASMEAP, MAPROE, MTRSDX and the message routines.
// Store: writes IFOB, ILLA (shared), DISCP, PROPD; reads METO, NPD. Blocks: PrimerasLlamadasControl
// (funciones), EstadoProcesador (primera_asignacion); IESTADO.
#include <algorithm>
#include <string>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

// PROPD(1..NPD) := modo; 1 after ERRIRR.
int caminos(std::int32_t modo, std::string_view rutina) {
    std::int32_t npd = 0;
    if (store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 ||
        !store::EXISTE_B(design::kCaminoPropiedad))
        return irrecuperable(rutina);
    const auto propd = store::vista<std::int32_t>(design::kCaminoPropiedad);
    std::fill(propd.begin(),
              propd.begin() + std::clamp<std::int32_t>(npd, 0, static_cast<std::int32_t>(propd.size())),
              modo);
    return 0;
}

}  // namespace

// Queues the orders and a final "BORR", then runs the processor.
void evalua(std::initializer_list<std::string_view> ordenes) {
    for (const std::string_view o : ordenes) ORDPRO("MPEFDA", o, "PO");
    ORDPRO("MPEFDA", "BORR", "PO");
    if (store::estado_general.IESTADO == 0) MDEFDA();
}

int evalua_todas(bool imprime) {
    if (MRESTI("RESD") != 0) return 1;
    if (imprime)
        evalua({"REST", "IMPR"});
    else
        evalua({"REST"});
    return 0;
}

// IFOB := 1 and the restrictions to evaluate marked in IRES; 1 after ERRIRR.
int marca_frescos() {
    if (store::ESCMDE(kMarcaObjetivo, 1) != 0) return irrecuperable("M_FUNCS");
    return MRESTI("RESD");
}

// M_FUNCS = Modulo de FUNCioneS: the scaled objective F and the scaled selected restrictions G of the
// current design.
//   nuevo [in] not 0: the first-call work, as on the first call after a model load
// Store:   see the file header; the first-call work also VOPT, XLV, XUV (MTRSVO), INDR, ICON(1..2) (MREDRE),
//          the problem arrays (ASMEOP or ASMEAP), SCFO and SCRE. May move arrays.
// Blocks:  PrimerasLlamadasControl.funciones (cleared by the first call); EstadoProcesador.primera_asignacion
//          (cleared after the first problem-array set-up); IESTADO: every step that fails ends the call;
//          a METO other than "DIEX", "DIAP", "DUAP" shows "Método de optimización: " METO " no válido"
//          (ERROR) and sets it to 1; ERRIRR "M_FUNCS" when IFOB, ILLA or METO cannot be written or read.
// Notes:   the first-call work: optimiser variables, the unscaled values ("FOBD", "RESD"), the selection,
//          the problem arrays by method, then "VIES" and "ESCA". Later calls queue "FOBJ" and "REST".
void M_FUNCS(int nuevo) {
    const std::int32_t& iestado = store::estado_general.IESTADO;
    if (OPER_SUB() != 0) return;
    if (!primeras_llamadas_control.funciones && nuevo == 0) {
        if (marca_frescos() != 0) return;
        evalua({"FOBJ", "REST"});
        return;
    }
    primeras_llamadas_control.funciones = false;
    MTRSVO();
    if (iestado != 0) return;
    if (marca_frescos() != 0) return;
    if (store::ESCMDE(kPrimeraEvaluacion, 1) != 0) return store::ERRIRR("M_FUNCS");
    evalua({"FOBD", "RESD"});
    if (iestado != 0) return;
    MREDRE();
    if (iestado != 0) return;
    store::Texto<4> meto;
    if (lee_palabra(problema::kMetodo, meto) != 0) return store::ERRIRR("M_FUNCS");
    EstadoProcesador& e = estado_procesador;
    if (meto == "DIEX") {
        if (ASMEOP() != 0) return;
    } else if (meto == "DIAP" || meto == "DUAP") {
        if (ASMEAP(e.primera_asignacion) != 0) return;
    } else {
        store::AVISOS("ERROR", std::string(mensaje_control::kMetodoOptimizacion) + std::string(meto.vista()) +
                                   std::string(mensaje_control::kNoValidoMetodo));
        store::estado_general.IESTADO = 1;
        return;
    }
    e.primera_asignacion = 0;
    evalua({"VIES", "ESCA"});
}

// M_VCONT = Modulo de Variables CONTinuas: the design with continuous variables again.
// Store:   DISCP := false; the element properties (MAPROE); VOPT from VDIS (MTRSDX).
// Blocks:  IESTADO through ERRIRR "M_VCONT" when DISCP cannot be written.
void M_VCONT() {
    if (store::ESCMDL(design::kPerfilesDiscretos, false) != 0) return store::ERRIRR("M_VCONT");
    design::MAPROE();
    design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
}

// M_VDISC = Modulo de Variables DISCretas: the catalogue profiles applied to the design.
//   discreto [in] 0: the profiles are applied once and the design returns to continuous variables (DISCP
//            false, PROPD 0); otherwise DISCP stays true and PROPD 2
// Store:   reads NPD; writes DISCP, PROPD; the element properties (MAPROE); VOPT from VDIS (MTRSDX).
// Blocks:  IESTADO through ERRIRR "M_VDISC" (NPD, PROPD or DISCP unavailable).
void M_VDISC(int discreto) {
    if (caminos(2, "M_VDISC") != 0) return;
    if (store::ESCMDL(design::kPerfilesDiscretos, true) != 0) return store::ERRIRR("M_VDISC");
    design::MAPROE();
    if (discreto == 0) {
        if (store::ESCMDL(design::kPerfilesDiscretos, false) != 0) return store::ERRIRR("M_VDISC");
        if (caminos(0, "M_VDISC") != 0) return;
    }
    design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
}

}  // namespace control

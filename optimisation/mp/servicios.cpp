// optimisation/mp/servicios.cpp: the table ServiciosMP of the services other subsystems give the driver,
// the direct method, the sequential approximate method and the derivatives: the frame's progress dialog
// (empty until the frame fills it), the heuristic methods of the optimisation control, the solver steps,
// and the procedures not built yet (the foundation reactions), which say so. Their owners replace the
// bodies at start-up. Calls the message routines. Blocks: IESTADO.
#include <string>

#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"

namespace mp {

namespace {

// The body of a procedure not built yet: its message and the state word 1.
void no_disponible(std::string_view nombre) {
    store::AVISOS("ATENCION_NoA", std::string(mensaje_conductor::kNoDisponible) + std::string(nombre));
    store::estado_general.IESTADO = 1;
}

ServiciosMP iniciales() {
    ServiciosMP s;
    s.dia_Progreso = [](int, int, float, float, std::string_view) {};
    s.StressRatio = [](int primero, int ultimo, int pasos, int minimo) {
        static_cast<void>(control::StressRatio(primero, ultimo, pasos, minimo));
    };
    s.M_ESCD = control::M_ESCD;
    s.MREDIM = control::MREDIM;
    s.MVDISC = control::MVDISC;
    s.MP_StressRatio = control::MP_StressRatio;
    s.mp_EscalV = control::mp_EscalV;
    s.MOPT_SR = MOPT_SR;
    s.MP_OPTIM_APRO = MP_OPTIM_APRO;
    s.DREACS = [](int, double, int, int) { no_disponible("DREACS"); };
    s.DERCON = [] { no_disponible("DERCON"); };
    s.NLPQL = [] { NLPQL(funciones_evaluador()); };
    s.VF13 = [] { VF13(); };
    s.DIREQL = [] { DIREQL(); };
    s.DIREVF = DIREVF;
    s.DUALVF = DUALVF;
    return s;
}

}  // namespace

ServiciosMP servicios_mp = iniciales();

void reinicia_servicios_mp() { servicios_mp = iniciales(); }

}  // namespace mp

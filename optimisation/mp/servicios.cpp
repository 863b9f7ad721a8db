// optimisation/mp/servicios.cpp: the table ServiciosMP of the services other subsystems give the driver,
// the direct method, the sequential approximate method and the derivatives. The heuristic methods of the
// optimisation control and the solver steps are set here; the frame's progress dialog (nothing until the
// frame fills it) and the foundation reactions DREACS and DERCON (the special problems fill them; until
// then they say they are not available and set the state word) are filled at start-up by their owners.
// Calls the message routines. Blocks: IESTADO.
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "store/no_disponible.h"

namespace mp {

namespace {

constexpr std::string_view kEtiquetaBusqueda = "Fobj:   ";  // the label of the discrete search's progress

ServiciosMP iniciales() {
    ServiciosMP s;
    s.dia_Progreso = [](int, int, float, float, std::string_view) {};
    s.StressRatio = [](int primero, int ultimo, int pasos, int minimo) {
        static_cast<void>(control::StressRatio(primero, ultimo, pasos, minimo));
    };
    s.M_ESCD = control::M_ESCD;
    s.MREDIM = control::MREDIM;
    s.MVDISC = [](int modo) {
        control::MVDISC(modo, {MPCONTI, MPCONTI_PM, [](int paso, int pasos, double f) {
                                   servicios_mp.dia_Progreso(paso, pasos, static_cast<float>(f),
                                                             static_cast<float>(f), kEtiquetaBusqueda);
                               }});
    };
    s.MP_StressRatio = control::MP_StressRatio;
    s.mp_EscalV = control::mp_EscalV;
    s.MOPT_SR = MOPT_SR;
    s.MP_OPTIM_APRO = MP_OPTIM_APRO;
    s.DREACS = [](int, double, int, int) { store::orden_no_disponible("DREACS"); };
    s.DERCON = [] { store::orden_no_disponible("DERCON"); };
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

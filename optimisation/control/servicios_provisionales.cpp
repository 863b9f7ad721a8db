// optimisation/control/servicios_provisionales.cpp: provisional bodies of the services OSCILA calls from
// folders that do not hold them yet, kept in the table ServiciosOscilacion: the restriction query (read
// from ICPD, REST and ACC), the restriction check (the same arrays) and the yes/no question (the kit's
// message box, which the headless backend answers from its script); and the evaluation entries of the
// special design problems (ServiciosProblemas). Their owners replace them: the frame fills PreguntaSiNo,
// the special problems their entries, at start-up. Calls the store and the kit.
// Store: reads ICPD, REST, ACC. Blocks: ServiciosOscilacion; NombrePrograma.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"

namespace control {

namespace {

// The restrictions of the design problem: NRES, NR0 and the values; 1 when an array is missing.
struct Restricciones {
    int nres = 0, nr0 = 0;
    std::span<const double> valores;
};
int restricciones(Restricciones& r) {
    if (!store::EXISTE_B(design::kContadoresDiseno) || !store::EXISTE_B(kValoresRestricciones)) return 1;
    const auto icpd = store::vista<const std::int32_t>(design::kContadoresDiseno);
    r.valores = store::vista<const double>(kValoresRestricciones);
    if (icpd.size() < 2) return 1;
    r.nres = std::clamp(icpd[0], 0, static_cast<int>(r.valores.size()));
    r.nr0 = std::clamp(icpd[1], 0, r.nres);
    return 0;
}

// "NRD " the number of restrictions; "ESTA" the value and state class of restriction k against ACC.
int inf_rests(int k, int /*caso*/, std::string_view orden, std::int32_t& n, double& x,
              store::Texto<4>& /*w*/) {
    Restricciones r;
    if (restricciones(r) != 0) return 1;
    const store::Texto<4> op{orden};
    if (op == "NRD ") {
        n = r.nres;
        return 0;
    }
    double acc = 0.0;
    if (op != "ESTA" || k < 1 || k > r.nres || store::LECMDD(problema::kTolerancia, acc) != 0) return 1;
    x = r.valores[static_cast<std::size_t>(k - 1)];
    n = x > acc ? 0 : (x < -acc ? -1 : 1);
    return 0;
}

// The design restrictions NR0+1..NRES against -|ACC|; the smallest value, 0.0 when none is negative.
int mrevre(std::int32_t& violado, std::int32_t& violado_contado, double& minimo) {
    Restricciones r;
    double acc = 0.0;
    if (restricciones(r) != 0 || store::LECMDD(problema::kTolerancia, acc) != 0) {
        store::ERRIRR("MREVRE");
        return 1;
    }
    violado = 0;
    minimo = 0.0;
    for (int k = r.nr0 + 1; k <= r.nres; ++k) {
        const double g = r.valores[static_cast<std::size_t>(k - 1)];
        if (g < -std::fabs(acc)) violado = 1;
        minimo = std::min(minimo, g);
    }
    violado_contado = violado;
    return 0;
}

// The kit's box with the Yes and No buttons, the question icon, Yes as default; lines joined by CR LF.
int pregunta_si_no(std::span<const store::Texto<80>> lineas, int ancho, int n, std::int32_t& respuesta) {
    const auto columnas = static_cast<std::size_t>(std::clamp(ancho, 0, 80));
    std::string texto;
    for (int i = 0; i < std::min(n, static_cast<int>(lineas.size())); ++i) {
        if (i > 0) texto += "\r\n";
        texto += store::recorta(lineas[static_cast<std::size_t>(i)].vista().substr(0, columnas));
    }
    const int boton = kit::caja_mensaje(kit::kBotonesSiNo, kit::kIconoPregunta, 1, texto,
                                        store::nombre_programa.NOMPROG.recortado());
    respuesta = boton == 1 ? 1 : 0;
    return boton;
}

}  // namespace

ServiciosOscilacion servicios_oscilacion{inf_rests, mrevre, pregunta_si_no};

void reinicia_servicios_oscilacion() { servicios_oscilacion = {inf_rests, mrevre, pregunta_si_no}; }

namespace {

// An entry of a special problem not yet filled in: its message and the state word 1.
std::function<void(EvaluacionProblema&)> entrada_no_disponible(std::string_view nombre) {
    return [nombre](EvaluacionProblema&) {
        store::AVISOS("ATENCION_NoA", "Orden no disponible todavía: " + std::string(nombre));
        store::estado_general.IESTADO = 1;
    };
}

ServiciosProblemas entradas_no_disponibles() {
    return {entrada_no_disponible("EV_CIM2"), entrada_no_disponible("EV_CIM5"), entrada_no_disponible("EV_VA10")};
}

}  // namespace

ServiciosProblemas servicios_problemas = entradas_no_disponibles();

void reinicia_servicios_problemas() { servicios_problemas = entradas_no_disponibles(); }

}  // namespace control

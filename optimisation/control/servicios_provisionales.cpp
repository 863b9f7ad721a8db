// optimisation/control/servicios_provisionales.cpp: the services OSCILA calls, kept in the table
// ServiciosOscilacion: the restriction queries (inf_rests), the restriction check (MREVRE) and a
// provisional yes/no question (the kit's message box, which the headless backend answers from its
// script); and the stand-ins of the evaluation entries of the special design problems
// (ServiciosProblemas). Their owners replace the provisional ones at start-up: the frame PreguntaSiNo, the
// special problems their entries. Calls the kit. Blocks: ServiciosOscilacion; NombrePrograma.
#include <algorithm>
#include <string>

#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"

namespace control {

namespace {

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

ServiciosOscilacion servicios_oscilacion{problema::inf_rests, MREVRE, pregunta_si_no};

void reinicia_servicios_oscilacion() { servicios_oscilacion = {problema::inf_rests, MREVRE, pregunta_si_no}; }

namespace {

// An entry of a special problem not yet filled in: its message and the state word 1.
std::function<void(EvaluacionProblema&)> entrada_no_disponible(std::string_view nombre) {
    return [nombre](EvaluacionProblema&) {
        store::AVISOS("ATENCION_NoA", "Orden no disponible todavía: " + std::string(nombre));
        store::estado_general.IESTADO = 1;
    };
}

ServiciosProblemas entradas_no_disponibles() {
    return {entrada_no_disponible("EV_CIM2"), entrada_no_disponible("EV_CIM5"), {}};
}

}  // namespace

ServiciosProblemas servicios_problemas = entradas_no_disponibles();

void reinicia_servicios_problemas() { servicios_problemas = entradas_no_disponibles(); }

}  // namespace control

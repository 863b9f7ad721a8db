// bloques_ag.cpp: the blocks of the genetic algorithm (settings and results, population, random stream,
// penalty state, the driver's state), the graphs window's hooks and the message and evolution-file
// helpers, with the reset that puts them all back to program start.
#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"
#include "store/lineas_mensaje.h"

namespace heuristica {

ParamsAG params_ag;
PoblacionAG poblacion_ag;
SalidaAG salida_ag;
EstadoAleatorioAG estado_aleatorio_ag;
EstadoPenalAG estado_penal_ag;
EstadoBarridoAG estado_barrido_ag;
GanchosGraficosAG ganchos_graficos_ag;

void reinicia_ganchos_graficos_ag() { ganchos_graficos_ag = {}; }

void muestra(std::string_view modo, const std::vector<std::string>& lineas) {
    store::avisos_lineas(modo, lineas, 80);
}

void evolucion_ag(std::string_view registro) {
    const std::int32_t u = store::ficheros.IUEVD;
    if (u > 0 && fileio::conectada(u)) static_cast<void>(fileio::escribe_registro(u, registro));
}

void reinicia_ag() {
    params_ag = {};
    // The population is too large for a temporary on the stack: cleared in place.
    PoblacionAG& q = poblacion_ag;
    q.GENPAD.v.fill(0);
    q.GENHIJ.v.fill(0);
    q.APTI.fill(0.0);
    q.VDPOB.v.fill(0.0);
    q.VDHIJ.v.fill(0.0);
    q.VDIND.fill(0.0);
    q.NBITSAG.fill(0);
    q.PMINAG.fill(0.0);
    q.RANGOAG.fill(0.0);
    q.PASOAG.fill(0.0);
    q.TOPOAG.v.fill(0);
    salida_ag = {};
    estado_aleatorio_ag = {};
    estado_penal_ag = {};
    estado_barrido_ag = {};
    reinicia_ganchos_graficos_ag();
}

}  // namespace heuristica

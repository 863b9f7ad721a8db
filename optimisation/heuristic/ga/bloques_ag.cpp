// bloques_ag.cpp: the blocks of the genetic algorithm (settings and results, population, random stream,
// penalty state, the driver's state), the graphs window's hooks and the message and evolution-file
// helpers, with the reset that puts them all back to program start.
#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"
#include "platform/os/bloque_paginas.h"
#include "store/lineas_mensaje.h"

namespace heuristica {

namespace {

os::BloquePaginas<PoblacionAG> bloque_poblacion;

}  // namespace

ParamsAG params_ag;
PoblacionAG& poblacion_ag = *bloque_poblacion;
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
    // Every table of the population back to zero, at the cost of the pages that runs have touched.
    bloque_poblacion.vacia();
    salida_ag = {};
    estado_aleatorio_ag = {};
    estado_penal_ag = {};
    estado_barrido_ag = {};
    reinicia_ganchos_graficos_ag();
}

}  // namespace heuristica

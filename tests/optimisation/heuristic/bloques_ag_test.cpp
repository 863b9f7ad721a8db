// Tests of optimisation/heuristic/ga/bloques_ag.cpp: the reset between runs leaves every table of the
// population as at program start, whichever was written last (the best design of a run among them), and
// the settings with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "optimisation/heuristic/heuristic.h"
#include "tests/support/soporte.h"

namespace {

using heuristica::kMaxGenes;
using heuristica::kMaxIndividuos;
using heuristica::kMaxParametros;
using heuristica::poblacion_ag;

TEST(reinicia_ag, LaPoblacionVuelveACeroEnCadaTabla) {
    prueba::reinicia_todo();
    // The last value of each table, written as a run leaves it.
    heuristica::PoblacionAG& q = poblacion_ag;
    const std::pair<const char*, std::int32_t*> enteros[] = {
        {"GENPAD", &q.GENPAD(kMaxGenes, kMaxIndividuos)},
        {"GENHIJ", &q.GENHIJ(kMaxGenes, kMaxIndividuos)},
        {"NBITSAG", &q.NBITSAG[kMaxParametros]},
        {"TOPOAG", &q.TOPOAG(kMaxIndividuos, kMaxParametros)},
    };
    const std::pair<const char*, double*> reales[] = {
        {"APTI", &q.APTI[kMaxIndividuos]},
        {"VDPOB", &q.VDPOB(kMaxParametros, kMaxIndividuos)},
        {"VDHIJ", &q.VDHIJ(kMaxParametros, kMaxIndividuos)},
        {"VDIND", &q.VDIND[kMaxParametros]},
        {"VDMEJ", &q.VDMEJ[kMaxParametros]},
        {"PMINAG", &q.PMINAG[kMaxParametros]},
        {"RANGOAG", &q.RANGOAG[kMaxParametros]},
        {"PASOAG", &q.PASOAG[kMaxParametros]},
    };
    for (const auto& [tabla, valor] : enteros) *valor = 12;
    for (const auto& [tabla, valor] : reales) *valor = 3.5;
    heuristica::params_ag.NPOPSIZ = 40;
    heuristica::reinicia_ag();
    for (const auto& [tabla, valor] : enteros) EXPECT_EQ(*valor, 0) << tabla;
    for (const auto& [tabla, valor] : reales) EXPECT_EQ(*valor, 0.0) << tabla;
    EXPECT_EQ(heuristica::params_ag.NPOPSIZ, 0);
}

}  // namespace

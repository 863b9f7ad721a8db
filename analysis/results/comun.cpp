// analysis/results/comun.cpp: the model reader's hooks into the engine and the results, and the results'
// part of a model reset.
// Called by the frame's start-up and the isoline reset; calls the engine and the results routines.
#include "analysis/banda.h"
#include "analysis/renumeracion.h"
#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "model/model.h"

namespace analysis {

void conecta_modelo() {
    model::ganchos_modelo.MLONG = [] { MLONG(); };
    model::ganchos_modelo.MCID_KVPK = [] { MCID_KVPK(); };
    model::ganchos_modelo.RenumerarNudos = [](int informe) { RenumerarNudos(informe); };
    model::ganchos_modelo.ResetArrIso = [] { reinicia_resultados_modelo(); };
}

// A model reset drops every result kept outside the store: the laws, the getters' positions and a kept
// one-block factor, so nothing of the old model is read for the new one.
void reinicia_resultados_modelo() {
    model::IniParamsNum();
    model::IniContadores();
    model::IniContadores();
    LiberarLeyes();
    reinicia_caches_resultados();
    libera_buferes();
    suelta_buferes();
}

}  // namespace analysis

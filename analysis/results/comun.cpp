// analysis/results/comun.cpp: the result modules of the engine's road and the model reader's hooks into
// the engine and the results, installed by the frame's start-up; and the results' part of a model reset.
// Called by the frame's start-up and the isoline reset; calls the engine and the results routines.
// Blocks: writes analysis::modulos_motor (its result modules) and model::ganchos_modelo.
#include "analysis/banda.h"
#include "analysis/camino.h"
#include "analysis/renumeracion.h"
#include "analysis/results/envolventes.h"
#include "analysis/results/fuerzas_nudos.h"
#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "model/model.h"

namespace analysis {

void conecta_motor() {
    ModulosMotor& m = modulos_motor;
    m.MCIA_KVPK = [] { MCIA_KVPK(); };
    m.ESTE = [](std::string_view clase, int& ok, int& iavis) { ESTE(clase, ok, iavis); };
    m.MFUNU = [](int& exito, int& iavis) { MFUNU(exito, iavis); };
    m.MCONU = [](int& exito, int& iavis) { MCONU(exito, iavis); };
    m.ENVOL = [](int& iavis) { ENVOL(iavis); };
    m.MCIR_KVPK = [] { MCIR_KVPK(); };
    m.CalculoLeyesEsfuerzos = [](std::string_view casos) { CalculoLeyesEsfuerzos(casos); };
    m.CalculoLeyesTensiones = [](std::string_view casos) { CalculoLeyesTensiones(casos); };
    m.InvalidaLeyes = [] { InvalidaLeyes(); };
    m.MCID_KVPK = [] { MCID_KVPK(); };
    m.AvisosLeyesCorrida = [](bool abre) { AvisosLeyesCorrida(abre); };
}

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

// analysis/camino.h: the linear road of the engine, the stages that the driver (motor.h) and the
// non-linear driver (no_lineal.h) both run: the table of its modules (the module flags and the state of
// the road are analysis.h's), the flags by mode word (fija_banderas) and the road itself (KORVAN_SECU). Both
// drivers sit above this file; nothing here calls them.
//
// Conventions: those of motor.h (prefix, flags, success word, failed steps).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/matrices_elementos.h"  // kPanelMotor: the status-bar panel of the engine

namespace analysis {

// The modules of the road, called through this table so that tests may put their own in. Two owners fill
// it: the engine its own stages (modulos_lineales; reinicia_modulos_motor in motor.h puts them back and
// empties the rest), and the analysis results, a library above the engine, their modules (conecta_motor
// of analysis/results/resultados.h, which the program's start-up runs): the engine never names a result
// routine. KORVAN_EJEC and KORVAN_SECU refuse to run with a slot empty (a bug of the start-up: VERIFICA
// ends the program). KorvNL, the non-linear driver that KORVAN_EJEC runs for TIPAN "NOLI", is the one slot
// left empty on purpose: then KORVAN_EJEC calls the driver itself.
struct ModulosMotor {
    // The engine's stages
    std::function<void()> MCNECU;
    std::function<int(int& iavis)> MPARIG;
    std::function<int()> mrELEMS;
    std::function<int()> MCVCAR;
    std::function<void(int& exito, int& iavis)> mEnsamMRE;
    std::function<void(double& pivmin, int& exito, int informe, int& estado, int informe2)> MTRIAN;
    std::function<void(int& exito, int& iavis)> MRESOL;
    std::function<void(int& iavis)> COMBI;
    // The result modules (filled by the results)
    std::function<void()> MCIA_KVPK;  // numbering and results conversion
    std::function<void(std::string_view clase, int& ok, int& iavis)> ESTE;  // element forces, stresses
    std::function<void(int& exito, int& iavis)> MFUNU;                      // nodal forces and reactions
    std::function<void(int& exito, int& iavis)> MCONU;                      // nodal force components
    std::function<void(int& iavis)> ENVOL;                                  // envelope states
    std::function<void()> MCIR_KVPK;                                        // element results to the program
    std::function<void(std::string_view casos)> CalculoLeyesEsfuerzos;      // force laws
    std::function<void(std::string_view casos)> CalculoLeyesTensiones;      // stress laws
    std::function<void()> InvalidaLeyes;  // the laws no longer belong to the solution (a new one comes)
    std::function<void()> MCID_KVPK;      // model data to the program (the moved geometry)
    // The stress laws' warnings kept over the computations of a run (true, at its start) and summed up at
    // its end (false): each element and cause warned of once in the run, not once per level.
    std::function<void(bool abre)> AvisosLeyesCorrida;
    // Above the road
    std::function<void(int& iavis)> KorvNL;
};
extern ModulosMotor modulos_motor;

// Messages of the driver (AVISOS / AVISOSL; modes as noted)
namespace mensaje_motor {
inline constexpr std::string_view kOrdenNoValida = "Orden de análisis no válida: ";  // + mode (8), SEGUIR
inline constexpr std::string_view kEstgNoDisponible =
    "Análisis de estabilidad global (ESTG) no disponible";               // INFORMACION_NoA
inline constexpr std::string_view kTipoAnalisis = "Tipo de análisis *";  // + TIPAN (4) + kNoValido, ERROR_NoA
inline constexpr std::string_view kNoValido = "* no válido";
inline constexpr std::string_view kErrorAnalisis = "** ERROR ** en el análisis";  // ERROR_NoA, TIPEJ "AMEF"
// A factorisation status >= 2: three lines, 60 characters shown, SEGUIR (while IMSAN1 or IMSAN2)
inline constexpr std::string_view kErrorTriangulacion =
    "** ERROR ** En la triangularización de la matriz de rigidez";
inline constexpr std::string_view kMatrizSingular = "   Matriz singular (kms= ";  // + kms (I4) + ")"
inline constexpr std::string_view kPivMin = "   PivMin = ";                       // + PivMin (1PE14.6)
// A failed result module with IAVIS not 0: four lines, SEGUIR
inline constexpr std::string_view kErrorModulo = "***ERROR en análisis. Módulo: ";  // + module label (10)
inline constexpr std::string_view kVerArchivo = "   Ver archivo:";                  // then "   " + NFERR
inline constexpr std::string_view kAnalisisFinalizado = "   Analisis finalizado";
inline constexpr std::string_view kEtiquetaEsfuerzos = "meste-Esfs";
inline constexpr std::string_view kEtiquetaTensiones = "meste-Tens";
}  // namespace mensaje_motor

// Status texts (panel kPanelMotor)
namespace estado_motor {
inline constexpr std::string_view kNumeracion = "Numeración de ecuaciones ...";
inline constexpr std::string_view kAnalisis = "Análisis ...";
inline constexpr std::string_view kFinNumeracion = "Fin de numeración de ecuaciones";
inline constexpr std::string_view kFinAnalisis = "Fin del análisis";
}  // namespace estado_motor

// --- camino.cpp: the road ---
// fija_banderas: clears the 15 module flags and sets them by the mode word (KORVAN's table); true when
// the word asks the road to run at once ("CALCLTEN").
[[nodiscard]] bool fija_banderas(std::string_view modo);
// avisa_modulo_fallido: the four lines of a failed module (SEGUIR): kErrorModulo and its label, kVerArchivo
// and the errors file's path, kAnalisisFinalizado.
void avisa_modulo_fallido(std::string_view etiqueta);
// KORVAN_SECU = KORVAN SECUencia: runs the linear module road under the current prefix.
void KORVAN_SECU(int& iavis);
// recorre_camino_lineal: the road of KORVAN_EJEC for TIPAN "LINE": true when it reached its end (or a
// stop), false when a step failed (flags left set).
[[nodiscard]] bool recorre_camino_lineal(int& iavis);
// parada_pedida: the user asked to stop while the road ran (IESTADO -1, the frame's close, or 10,
// "Finalizar proceso actual"): no failure of the analysis, and IESTADO stays as it is.
[[nodiscard]] bool parada_pedida();
// modulos_lineales: the engine's routines of the module table (the result modules and KorvNL empty).
[[nodiscard]] ModulosMotor modulos_lineales();
// exige_modulos: ends the program through VERIFICA, naming rutina and the empty slots, when a slot of
// modulos_motor but KorvNL is empty.
void exige_modulos(std::string_view rutina);

}  // namespace analysis

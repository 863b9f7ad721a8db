// analysis/motor.h: the linear analysis engine (the header other folders include): its driver and module
// road, and the index of its stages.
//
// Index
//   motor.h               the driver: EstadoAnalisis, the module table ModulosMotor, KORVAN, KORVAN_EJEC,
//                         KORVAN_SECU (motor.cpp)
//   numeracion.h          equation numbering MCNECU
//   banda.h               band parameters and memory plan MPARIG, MEMOAN; the blocked band storage
//   renumeracion.h        node renumbering RenumerarNudos
//   matrices_elementos.h  element-matrix stage mrELEMS
//   ensamblaje.h, factorizacion.h, solucion.h  assembly mEnsamMRE, factorisation MTRIAN, solution MRESOL
//   results/resultados.h  the result modules the road runs from the results share: ESTE, MCIA_KVPK,
//                         MCIR_KVPK
//   vectores_carga.h      load-vector stage MCVCAR
//   combinaciones.h       combined load states COMBI
//   results/fuerzas_nudos.h  nodal forces and reactions MFUNU, nodal force components MCONU
//   results/envolventes.h    envelope load states ENVOL
//   no_lineal.h           the non-linear driver KorvNL (TIPAN "NOLI") and its methods
//   results/evolucion_nl.h   the evolution window of the non-linear analysis
//   generador_marcos.h    regular space frames (building grids) for tests and benchmarks
//
// Conventions
// - Every module works under the engine's owner prefix "Korv90  " (model::kPrefijoMotor1/2), which
//   KORVAN_EJEC sets and restores; KORVAN_SECU runs under the prefix already current.
// - The engine always works with NDIM = 3 coordinates and NGDL = 6 degrees of freedom per node.
// - Module flags 0..14 of EstadoAnalisis, one per step of the road, in this order of the road:
//       0 numbering MCNECU + MCIA_KVPK   5 factorisation MTRIAN       10 nodal force components MCONU
//       1 band and plan MPARIG           6 solution MRESOL            11 combined states COMBI
//       2 element matrices mrELEMS       7 element forces ESTE ESFU   14 envelope states ENVOL
//       3 load vectors MCVCAR            8 stresses ESTE TENS         12 force laws, 13 stress laws
//       4 assembly mEnsamMRE             9 nodal forces MFUNU
//   (the envelope step, flag 14, runs right after the combined states; the laws run last).
// - Success word of one road: 1 at its start; the result modules clear it when they fail. Report flag
//   IAVIS: non-zero, a failed module is reported by the driver and the road goes on; 0, a failed module
//   ends in the irrecoverable-error routine.
// - A failed assembly (success word cleared) ends the road as a failed step does; after a failed solution
//   the steps that derive results from it (7 to 10, 12, 13) are skipped and HAYESFU, HAYTENS and HAYFUNU
//   are cleared, so that no result of an earlier solution is offered as current.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "analysis/matrices_elementos.h"  // kPanelMotor: the status-bar panel of the engine
#include "analysis/no_lineal.h"           // KorvNL

namespace analysis {

inline constexpr int kBanderas = 15;  // module flags of the road

// Module flags (indices into EstadoAnalisis::banderas)
namespace bandera {
inline constexpr int kNumeracion = 0;
inline constexpr int kParametros = 1;
inline constexpr int kMatrices = 2;
inline constexpr int kCargas = 3;
inline constexpr int kEnsamblaje = 4;
inline constexpr int kTriangulacion = 5;
inline constexpr int kSolucion = 6;
inline constexpr int kEsfuerzos = 7;
inline constexpr int kTensiones = 8;
inline constexpr int kFuerzasNudos = 9;
inline constexpr int kComponentes = 10;
inline constexpr int kCombinaciones = 11;
inline constexpr int kLeyesEsfuerzos = 12;
inline constexpr int kLeyesTensiones = 13;
inline constexpr int kEnvolventes = 14;
}  // namespace bandera

// The driver's state. reinicia_estado_analisis is the start-up state (also of the evolution window of the
// non-linear analysis); loading a model does not reset it.
struct EstadoAnalisis {
    std::array<std::int32_t, kBanderas> banderas{};  // module flags, 1 runs the step (see Conventions)
    std::int32_t HAYRES = 0;                         // 1: results exist for the drawing, menus and toolbar
    std::int32_t anuncio_desplazamientos = 0;        // latches: 1 once the kind of result was announced
    std::int32_t anuncio_esfuerzos = 0;              //   through HAYRES; cleared only by a failed solution
    std::int32_t anuncio_tensiones = 0;
    std::int32_t kms = 0;               // factorisations that ended with a non-zero status, never reset
    std::int32_t resumen_mostrado = 0;  // 1: MPARIG's seven-line summary was shown (once per run)
    std::int32_t plan_escrito = 0;      // 1: MEMOAN's plan report was written (once per run)
};
extern EstadoAnalisis estado_analisis;
void reinicia_estado_analisis();

// The modules of the road, called through this table so that tests may put their own in.
// reinicia_modulos_motor puts back the engine's routines and empties the non-linear analysis' hooks
// (reinicia_ganchos_no_lineal).
struct ModulosMotor {
    std::function<void()> MCNECU;
    std::function<void()> MCIA_KVPK;
    std::function<int(int& iavis)> MPARIG;
    std::function<int()> mrELEMS;
    std::function<int()> MCVCAR;
    std::function<void(int& exito, int& iavis)> mEnsamMRE;
    std::function<void(double& pivmin, int& exito, int informe, int& estado, int informe2)> MTRIAN;
    std::function<void(int& exito, int& iavis)> MRESOL;
    std::function<void(std::string_view clase, int& ok, int& iavis)> ESTE;
    std::function<void(int& exito, int& iavis)> MFUNU;
    std::function<void(int& exito, int& iavis)> MCONU;
    std::function<void(int& iavis)> COMBI;
    std::function<void(int& iavis)> ENVOL;
    std::function<void()> MCIR_KVPK;
    std::function<void(std::string_view casos)> CalculoLeyesEsfuerzos;
    std::function<void(std::string_view casos)> CalculoLeyesTensiones;
    std::function<void(int& iavis)> KorvNL;
};
extern ModulosMotor modulos_motor;
void reinicia_modulos_motor();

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

// --- motor.cpp: the driver ---
// KORVAN = KORV ANalysis: clears the 15 module flags and sets them by the mode word; "CALCLTEN" also runs
// the road at once.
void KORVAN(std::string_view modo);
// KORVAN_EJEC = KORVAN EJECuta: runs the flagged modules under "Korv90  " (or the non-linear driver).
void KORVAN_EJEC(int& iavis);
// KORVAN_SECU = KORVAN SECUencia: runs the linear module road under the current prefix.
void KORVAN_SECU(int& iavis);

// The non-linear driver (KorvNL) is in no_lineal.h. The nodal forces and components (MFUNU, MCONU) are in
// results/fuerzas_nudos.h, the combined states (COMBI) in combinaciones.h, the envelope states (ENVOL) in
// results/envolventes.h.
// The force and stress laws (CalculoLeyesEsfuerzos, CalculoLeyesTensiones) are in results/leyes.h.

}  // namespace analysis

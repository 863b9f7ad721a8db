// analysis/motor.h: the linear analysis engine (the header other folders include): its driver and module
// road, and the index of its stages.
//
// Index
//   motor.h               the driver: KORVAN, KORVAN_EJEC (motor.cpp), above the linear road and the
//                         non-linear driver
//   analysis.h            the engine's state: the module flags and EstadoAnalisis, with its reset
//   camino.h              the linear road both drivers run: the module table ModulosMotor, the flags by
//                         mode word, KORVAN_SECU (camino.cpp)
//   numeracion.h          equation numbering MCNECU
//   banda.h               band parameters and memory plan MPARIG, MEMOAN; the blocked band storage
//   renumeracion.h        node renumbering RenumerarNudos
//   matrices_elementos.h  element-matrix stage mrELEMS
//   matrices_elementos_interno.h  what the element-matrix stage and its element routines share
//   barras_articuladas.h  pin-jointed bars (kind 1, BNAE)
//   barras_rigidas.h      rigid-jointed bars (kind 2, BNRE) and the pieces of their local stiffness
//   barra_arqueada.h      the rigid-jointed bar on moved nodes: stability functions and bowing
//   elementos_planos.h    plane elements (kind 3, EPTD) and the isoline optimiser's state
//   ensamblaje.h, factorizacion.h, solucion.h  assembly mEnsamMRE, factorisation MTRIAN, solution MRESOL
//   vectores_carga.h      load-vector stage MCVCAR
//   cargas_barras.h       loads on bars: point, distributed and given fixed-end forces
//   cargas_termicas.h     thermal loads on bars
//   cargas_interno.h      what the three files of the load-vector stage share
//   combinaciones.h       combined load states COMBI
//   no_lineal.h           the non-linear driver KorvNL (TIPAN "NOLI") and its methods
//   no_lineal_interno.h   what the files of the non-linear analysis share
//   motor_interno.h       what the driver, numbering, plan and renumbering share: the element-group table
//   servicios.h           what the engine and the results share: owner prefixes, error records, array
//                         families, the per-element passes shared among threads
//   blas.h, blas_rutinas.h  the BLAS the band factorisation and solution call, and its work memory
//   equipo_hilos.h        the team of worker threads of the factorisation, assembly and solution
//   The result modules the road runs (ESTE, MCIA_KVPK, MCIR_KVPK, MFUNU, MCONU, ENVOL, the laws) belong
//   to the analysis results (results/), a library above the engine: the road calls them through the
//   module table, where the results install them (conecta_motor); no file of the engine includes theirs.
//   generador_marcos.h    regular space frames (building grids) for tests and benchmarks
//   Kept though nothing in the program calls them yet, for the users they serve: the dense simplex
//   package (simplex.h, for its users that fill TablaSimplex), the dense solver ResolverSistemaDenso
//   (solucion_densa.h, for the plane elements' nodal stresses) and the table of nodal stress extremes
//   TablaExtremosTensiones (results/leyes.h, offered beside the laws).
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
//   ends in the irrecoverable-error routine. A road whose success word was cleared has failed (IESTADO 1,
//   the analysis counted as failed) once it reaches its end: its results are not the model's.
// - A failed assembly (success word cleared) ends the road as a failed step does; after a failed solution
//   the steps that derive results from it (7 to 10, 12, 13) are skipped and HAYESFU, HAYTENS and HAYFUNU
//   are cleared, so that no result of an earlier solution is offered as current.
#pragma once

#include <string_view>

#include "analysis/camino.h"     // the road (and the state, analysis.h), module table and messages
#include "analysis/no_lineal.h"  // KorvNL

namespace analysis {

// The engine's routines back in the module table, its result modules emptied (the results' conecta_motor
// fills them again), the non-linear analysis' hooks emptied (reinicia_ganchos_no_lineal).
void reinicia_modulos_motor();

// --- motor.cpp: the driver ---
// KORVAN = KORV ANalysis: clears the 15 module flags and sets them by the mode word; "CALCLTEN" also runs
// the road at once.
void KORVAN(std::string_view modo);
// KORVAN_EJEC = KORVAN EJECuta: runs the flagged modules under "Korv90  " (or the non-linear driver).
void KORVAN_EJEC(int& iavis);
// The road itself (KORVAN_SECU, fija_banderas) is in camino.h.

// The non-linear driver (KorvNL) is in no_lineal.h, the combined states (COMBI) in combinaciones.h.

}  // namespace analysis

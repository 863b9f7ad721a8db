// store/store.h: the named-array store and the core services (the header other folders include).
//
// Index
//   texto.h     fixed-length blank-padded texts (every subsystem uses them)
//   bloques.h   shared data blocks read below the frame (Ficheros, EstadoGeneral, EstadoAuxiliar,
//               ContadoresOptim, NombrePrograma, DatosVentanas, Configuracion, ControlEjecucion,
//               ControlProblema, ParamsAnalisis)
//   ganchos.h   upcalls into the frame and the program-exit function
//   mensajes.h  user messages, the irrecoverable-error exit and VERIFICA
//   memoria.h   the named-array store: directory, lookup, creation, deletion, dumps, prefixes and
//               typed transfers, resizing, copying, compaction, the position registry, arithmetic
//   archivos.h  the job files of the file manager, moving arrays to and from them, the whole-store file
//   informes.h  number insertion into report lines and the listing page header
//   servicios.h units of measure and unit systems, the status bar, timers, integer packing, list search
//   estado_vigilado.h  a call run under a watch of the state word IESTADO (vigila_estado), for the queries
//               whose refusal shows only there
#pragma once

#include "store/archivos.h"
#include "store/bloques.h"
#include "store/estado_vigilado.h"
#include "store/ganchos.h"
#include "store/informes.h"
#include "store/lineas_mensaje.h"
#include "store/memoria.h"
#include "store/mensajes.h"
#include "store/servicios.h"
#include "store/texto.h"

// Kept though nothing in the program calls them yet, for the tools and tests that use them: the
// whole-store file CAMINO, GUARMD, REPOMD, BORMD (guarda.cpp) and its trace TRAZAMD; the job files' trace
// TRAZAF; the array forms ESCMDL_A, LECMDL_B, LECMDR_B; the general number inserter inserta_numero; PITIDO
// and PROGRESO.

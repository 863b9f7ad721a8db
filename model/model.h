// model/model.h: the structural model (the header other folders include): reading the analysis model
// of the model data file into the store, the model state and its resets, the node queries.
//
// Index
//   estado.h  the blocks EstadoModelo, EstadoNoLineal, Capacidades and the hook table
//             GanchosModelo, their resets; the model data reader MLDATOS and MLTIPO, the section-header
//             search
//   nudos.h   the node arrays, the coordinates and restraints sections, the node query and node types
//   consultas.h  the model-size and group query inf_pc_a, the element query Inf_elems
//   elementos.h  the element groups section: IGRU, the per-group arrays, ELELEM, MLBNRE, MLNOD
//   secciones.h  the materials and properties sections (PROM, MATS, PROE, EPRE)
//   cargas.h  the load cases, combined cases and envelopes, the load-case query, the design
//             characteristics and the macro-element lengths
//   malla.h   the quadrilateral mesh generator: "fichgen.dat" (EDMALLA), the mesh (MESH, RENMAL) and its
//             entry into COOR and INFE (SD_KORV); the block DatosMalla
#pragma once

#include "model/cargas.h"
#include "model/consultas.h"
#include "model/elementos.h"
#include "model/estado.h"
#include "model/malla.h"
#include "model/nudos.h"
#include "model/secciones.h"

// analysis/cargas_termicas.h: the thermal loads of the load-vector stage: a uniform temperature step
// of a bar becomes fixed-end forces of the bar (in NAnn/FAnn or NRnn/FRnn, vectores_carga.h) and their
// opposite, in global axes, in the case's load vector VCnn.
//
// Conventions
// - Per simple case nn: NTnn (E, n) the element of each thermal load, ascending; FTnn (D, rows x n) its
//   temperature step in row 1. Only bars carry thermal loads.
// - A heated bar held at both ends: N = E A Alfa dT (E, Alfa of its material: PROM columns 1 and 5; A of
//   its property set: PROE column 1). Its fixed-end forces are +N at end 1 and -N at end 2 along the
//   bar's axis (local x), positive from the first node towards the second.
// - Rigid-jointed bars: local x from node 1 to node 2; local y toward the reference point (the node in
//   column 5 of IEnn, else the point of CAnn), measured from node 2; z = x × y. Released end degrees of
//   freedom (LNnn, six decimal digits per end: 100000 u ... 1 θz) are condensed out of f with the bar's
//   local stiffness with shear deformation (RILO).
#pragma once

#include <string_view>

#include "analysis/vectores_carga.h"

namespace analysis {

// Messages (errors file unless said); numbers follow in 11 columns unless said
namespace mensaje_termicas {
inline constexpr std::string_view kEnDatos = " ** ERROR ** En datos para el análisis";
inline constexpr int kAnchoFalta = 30;  // field of the missing item after "    Falta informacion de "
inline constexpr std::string_view kFaltaElementos = "elementos con carga termica";  // NTnn
inline constexpr std::string_view kFaltaCargas = "cargas termicas";                 // FTnn
inline constexpr std::string_view kFaltaCoordenadas = "coordenadas";                // COOR
inline constexpr std::string_view kFaltaMateriales = "propiedades de materiales";   // PROM
inline constexpr std::string_view kFaltaPropiedades = "propiedades de elementos";   // PROE
inline constexpr std::string_view kFaltaGrupos = "      grupos de elementos     ";  // IGRU (set right)
inline constexpr std::string_view kSobreBarraFueraRango = "    Carga termica sobre barra fuera de rango (";
inline constexpr std::string_view kEnElementoFueraRango = "    Carga termica en elemento fuera de rango (";
inline constexpr std::string_view kProcesadas = "    cargas termicas procesadas=";
inline constexpr std::string_view kExistentes = "    cargas termicas existentes=";
inline constexpr std::string_view kFaltaReferencias = "    Falta informacion de coordenadas auxiliares";
inline constexpr std::string_view kFaltaLiberaciones = "    Falta informacion de liberación de nudos";
// A released degree of freedom without stiffness: mode "ERROR", the element in 5 columns
inline constexpr std::string_view kSolidoRigido1 = " ** ERROR ** en datos para el análisis";
inline constexpr std::string_view kSolidoRigido2 = "    Posibilidad de movimiento de solido rigido";
inline constexpr std::string_view kSolidoRigido3 = "    Para el elemento:";
}  // namespace mensaje_termicas

// --- cargas_termicas.cpp ---
// MCOTE = Modulo: COnversión de cargas TErmicas: the thermal loads of a case into VCnn and the
// equivalent-load arrays; 0 done (or stopped by a store failure, IESTADO 1), 1 a data error.
[[nodiscard]] int MCOTE(ContadoresCaso& cuenta);

}  // namespace analysis

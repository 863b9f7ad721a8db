// listings/listings.h: the data and results listings (the header other folders include): the analysis
// model's data and the analysis results of every load case, written as paged tables of 80-column lines
// to the listing file (.rst, unit IUSAL of store::Ficheros), with their warnings in the errors file
// (IUERR) and their notices in the evolution file (IUEVD).
//
// Conventions
// - Both listings read the model and the results under the engine's owner prefix "Korv90  "
//   (model::kPrefijoMotor1/2); the caller's prefix is current again when they return.
// - Neither listing opens, rewinds or closes the listing file. "Analizar" rewinds it and resets its page
//   count (store::CABPAG mode 1) before the data listing; the menu listings append and go on counting.
// - Every table begins with the page header of store::CABPAG. Data-listing tables run on without further
//   headers; results tables count their lines (the header's 5, then title and heading) and start a new
//   page, repeating the case title and heading, before a row that would run past kLongitudPagina.
// - Numbers: integers right-aligned; reals in the Fortran-style edits of platform/fileio (rounded),
//   "scientific" meaning one digit before the point (1PEw.d); a value that does not fit, NaN and the
//   infinities fill the field with "*"; -0.0 is written as 0.
// - Load cases: simple 1..NECS, combined NECS+1.., envelopes after them (NHC in all); per-case arrays are
//   named by store::NOMBRE from a two-letter base and the case number in two digits (DE01).
// - Element numbers run over the groups in group order (IGRU word 2 gives each group's count).
// - Selection lists NEST (cases), NUDS (node labels), NELS (elements): optional named integer lists of
//   the input language; they restrict a results table only when LISRES is off, and are walked in step
//   with the table (an entry is passed only when met, so a list out of ascending order drops entries).
// - Storage switch (store::Configuracion.ALMFICH) on: the envelope data (TIHC, CRIT, LEnn) and a
//   displacement array DEnn missing from the store are copied from their job files into the store.
// - Failures: a missing array gives its warning in the errors file and leaves its table (or case) out; a
//   store failure goes to store::ERRIRR with the table's routine name; the listing goes on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/memoria.h"

namespace listings {

inline constexpr int kLongitudPagina = 60;  // lines of a results page

// The listing switches: 4-byte words, 0 off. All 0 at start-up and after every model load; each listing
// clears its own words when it ends, so one request gives one listing.
struct OpcionesListado {
    std::int32_t LISDAT = 0;               // write the whole data listing
    std::array<std::int32_t, 10> datos{};  // one data table each, in the order of tabla_datos below
    std::int32_t LISRES = 0;               // write the whole results listing (tables 1 to 5)
    std::int32_t LISDES = 0;               // displacements
    std::int32_t LISESF = 0;               // element end forces
    std::int32_t LISTNS = 0;               // element stresses
    std::int32_t LISREA = 0;               // reactions
    std::int32_t LISFUE = 0;               // nodal forces
    std::int32_t LISCOF = 0;               // nodal force components (not included in LISRES)
};
extern OpcionesListado opciones_listado;
void reinicia_opciones_listado();

// Indices of the per-table data switches (OpcionesListado::datos).
namespace tabla_datos {
inline constexpr int kControl = 0;        // control information (with the general parameters)
inline constexpr int kNumeracion = 1;     // node numbering
inline constexpr int kCoordenadas = 2;    // node coordinates
inline constexpr int kRestricciones = 3;  // restraints
inline constexpr int kMateriales = 4;     // materials
inline constexpr int kPropiedades = 5;    // property sets
inline constexpr int kElementos = 6;      // element groups
inline constexpr int kCargas = 7;         // loads of the simple cases
inline constexpr int kCombinados = 8;     // combined cases
inline constexpr int kEnvolventes = 9;    // envelope cases
}  // namespace tabla_datos

// Result arrays read here (engine prefix; nn the case number in two digits). Named by the results
// (analysis/results/resultados.h): DEnn (D, NEQ: displacements by equation), FUnn (D, NEQ + NR: nodal
// forces, free by equation, restrained at NEQ + reaction index), ESnn and TEnn (D, components x
// stations x NE: element forces and stresses), TNnn (D, components x NU: stresses averaged at the
// nodes). Named here, as the engine leaves them:
//   REnn D NR     reactions by reaction index
//   ENnn D k x 4  magnitude and direction cosines of a force at a node (simple cases)
//   NNnn E k x 2  node label and element of each ENnn row (0: the load applied to the node)
inline constexpr std::string_view kBaseReacciones = "RE";
inline constexpr std::string_view kBaseComponentes = "EN";
inline constexpr std::string_view kBaseNudosComponentes = "NN";
// Selection lists (shared prefix).
inline constexpr store::Nombre kNest{"NEST"};
inline constexpr store::Nombre kNuds{"NUDS"};
inline constexpr store::Nombre kNels{"NELS"};

// --- datos.cpp: the data listing's driver and its node, restraint, material and property tables ---
// KorvEscDatos = KORV ESCribe DATOS: the data listing, table by table, under the switches.
void KorvEscDatos();
// activa_listado_datos, activa_listado_resultados: set LISDAT, LISRES (the model reader's hooks).
void activa_listado_datos();
void activa_listado_resultados();
// conecta_modelo: fills model::ganchos_modelo's listing hooks with the two routines above.
void conecta_modelo();

// --- cargas.cpp: the load tables of the data listing ---
// EscCargas = ESCribe CARGAS: the load tables of the simple cases (driver part MECARG included).
void EscCargas();
// Combined cases (MECOMB) and MEENVO = Modelo: Escribe ENVOlventes.
void MECOMB();
void MEENVO();

// --- elementos.cpp: the element-group tables of the data listing ---
// MEELEM = Modelo: Escribe ELEMentos: checks the model arrays and writes every group's table.
void MEELEM();

// --- resultados.cpp: the results listing's driver, displacements, nodal forces and reactions ---
// KORVRE = KORV REsultados: the results listing, table by table, under the switches.
void KORVRE();
// MESFU = Modelo: Escribe FUerzas: kind "REAC" the reactions, "FUER" the nodal forces of every case.
void MESFU(std::int32_t lisres, int longitud_pagina, std::string_view clase);

// --- componentes.cpp: the nodal force components ---
// MCOFU = Modelo: COmponentes de FUerzas: the force components at the nodes of every simple case.
void MCOFU(std::int32_t lisres, int longitud_pagina);

// --- esfuerzos.cpp: the element forces and stresses of the results listing ---
// MEESTE = Modelo: Escribe ESfuerzos y TEnsiones: mode "ESFU" forces, "TENS" stresses, every case.
void MEESTE(std::string_view modo, std::int32_t lisres, int longitud_pagina);
// METEN = Modelo: Escribe TENsiones en nudos: averaged stresses at the nodes (no live caller).
void METEN(std::int32_t lisres, int longitud_pagina);
// axil_traccion = AXIL de TRACCION: a pin-jointed bar's N, tension positive, from its start end force.
[[nodiscard]] double axil_traccion(double fuerza_inicio);

}  // namespace listings

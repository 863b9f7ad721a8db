// analysis/results/fuerzas_nudos.h: the nodal forces and reactions of the simple load cases (MFUNU) and
// the nodal force components of the pin-jointed bars (MCONU), steps 9 and 10 of the analysis road.
//
// Conventions
// - Engine prefix "Korv90  "; both routines borrow it and give the caller's prefix back on every way out.
// - Degree-of-freedom code q (NECU, ML): q > 0 the equation number of a free degree of freedom; q = -r
//   the restrained one with reaction index r. Per-case arrays over all degrees of freedom put the
//   restrained ones after the free ones:
//       FUnn  D, NEQ + NR:  | 1 .. NEQ free, by equation | NEQ + 1 .. NEQ + NR restrained, by r |
//       REnn  D, max(NR, 1): reactions by r; after MFUNU FUnn(NEQ + r) = REnn(r)
//   "Adding v at q": q > 0 FUnn(q) += v; q = -r: REnn(r) += v and FUnn(NEQ + r) += v.
// - Signs: every contribution is an element end force in global axes, the force the node exerts on the
//   element (for a pin-jointed bar -ESnn(1,1,e) ST, for a rigid-jointed bar R^T of its local end forces,
//   for a plane element K u). At a free degree of freedom FUnn is then the applied load (nodal loads,
//   lumped self weight, equivalent bar loads); REnn(r) is FUnn(NEQ + r) less the point loads and the
//   self-weight shares applied at r, so that the reactions and all applied loads sum to zero.
// - Element data: from the element-matrix file IERI, a record per block of at most NBLOX elements of one
//   group, read into buffers of the routine; or, when en_almacen() (one group, NBLOX >= NE), from the
//   engine's work arrays ML, ST and RIG left in the store (slot j for element j).
// - Nodal force components (pin-jointed bars only), M = point loads of the case + 2 NE rows:
//       ENnn  D, M x 4: value v, unit direction d1 d2 d3 (v d the force in global axes)
//       NNnn  E, M x 2: node label, element number of a bar end (0 for a point load)
//   rows sorted by label, stable: unfilled rows (label 0) first, then by label in filling order (bar
//   ends in element order, first end before second, then the point loads).
// - Failures: the success word goes to 0 and, with IAVIS 0, the irrecoverable error of the routine
//   follows; a store failure is an irrecoverable error (ERRIRR) with the name of the routine at work.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "analysis/servicios.h"
#include "store/memoria.h"

namespace analysis {

// Bases of the per-case families (two-digit case number) made here; FUnn is kBaseFuerzasNodales and REnn
// kBaseReacciones (analysis/servicios.h).
inline constexpr std::string_view kBaseComponentesValor = "EN";  // ENnn, D, M x 4
inline constexpr std::string_view kBaseComponentesNudo = "NN";   // NNnn, E, M x 2

// Messages (errors file unless said; numbers right-aligned in 11 columns)
namespace mensaje_fuerzas {
inline constexpr std::string_view kEstado = "Fuerzas en los nudos ...";  // status bar
inline constexpr std::string_view kError = " ** ERROR ** En fuerzas en nudos";
// Message box, ATENCION, 2 lines of 60 characters: kError and one of these
inline constexpr std::string_view kFaltaNumeracion = "    Falta informacion de numeracion de nudos";
inline constexpr std::string_view kFaltaEcuaciones = "    Falta informacion de numeros de ecuaciones";
inline constexpr std::string_view kFaltaGrupos = "    Falta informacion de Grupo de elementos";
inline constexpr std::string_view kFaltaIeri = "    Falta informacion de matrices de elementos";
// MFUNKH
inline constexpr std::string_view kFaltaEsfuerzos = "    Falta informacion de esfuerzos en elementos";
inline constexpr std::string_view kParaEstado = "    Para el estado";  // + case
inline constexpr std::string_view kFaltaMatrices = "    Falta informacion de matrices de los elementos";
inline constexpr std::string_view kGrupos = "    La informacion de grupos";
inline constexpr std::string_view kIdentificador =
    "    contiene un identificador desconocido (";                                       // + kind ")"
inline constexpr std::string_view kParaGrupo = "    Para el grupo ";                     // + group
inline constexpr std::string_view kFalloIeri = "    Fallo en lectura del archivo IERI";  // + " (unidad=" ...
inline constexpr std::string_view kParaElementos = "    Para los elementos ";            // + first " a " last
// Message box, ATENCION, 3 lines of 50 characters: a plane group without DEnn
inline constexpr std::string_view kEnFuerzas = "En fuerzas en nudos";
inline constexpr std::string_view kFaltaDesplazamientos = "Falta informacion de desplazamientos";
inline constexpr std::string_view kParaEstadoCarga = "Para el estado de carga:";  // + case (I4)
// A location code 0 of a pin-jointed bar: list-directed lines, then ERRIRR "BNAEF"
inline constexpr std::string_view kErrorCorto = " **ERROR**";
inline constexpr std::string_view kEcuacionNoValida = " Numero de ecuacion no valido";
// Point loads and self weight of MFUNU
inline constexpr std::string_view kFueraDeRango = "    Carga en nudo fuera de rango (";  // + label ")"
inline constexpr std::string_view kParaEstadoCargas = "    Para el estado ";             // + case
inline constexpr std::string_view kEnFucoppro = "En fucoppro";                           // ATENCION_NoA
}  // namespace mensaje_fuerzas

namespace mensaje_componentes {
inline constexpr std::string_view kEstado = "Componentes de las fuerzas en los nudos ...";  // status bar
inline constexpr std::string_view kError = " ** ERROR ** En componentes de fuerzas en nudos";
inline constexpr std::string_view kFaltaGrupos =
    "    Falta informacion de parametros de los grupos de elementos";
inline constexpr std::string_view kFaltaIeri =
    "    Falta informacion de matrices de rigidez de los elementos";
inline constexpr std::string_view kFaltaEsfuerzos = "    Falta informacion de esfuerzos en elementos";
inline constexpr std::string_view kParaEstado = "    Para el estado de cargas ";  // + case
inline constexpr std::string_view kFaltaElementos =
    "    Falta informacion de los elementos del grupo ";  // + g
inline constexpr std::string_view kGrupos = "    La informacion de grupos";
inline constexpr std::string_view kIdentificador =
    "    contiene un identificador desconocido (";                    // + kind ")"
inline constexpr std::string_view kParaGrupo = "    para el grupo ";  // + group
inline constexpr std::string_view kErrorElementos = " ** ERROR ** En componentes de fuerzas en elementos";
inline constexpr std::string_view kFaltaMatrices = "    Falta informacion de matrices de los elementos";
inline constexpr std::string_view kFalloIeri =
    "    Fallo en lectura del archivo IERI (unidad ";                          // + unit ")"
inline constexpr std::string_view kParaElementos = "    Para los elementos ";  // + first " a " last
inline constexpr std::string_view kCarga = "    Existe informacion sobre una carga";
inline constexpr std::string_view kDelEstado = "    (del estado de cargas ";          // + case ")"
inline constexpr std::string_view kFueraDeRango = "    en un nudo fuera de rango (";  // + label ")"
}  // namespace mensaje_componentes

// What MFUNKH works on for one simple case (views taken after the arrays were made).
struct CasoFuerzas {
    int caso = 0;                        // simple case nn
    bool archivo = false;                // element data from IERI (else the store's ML, ST, RIG)
    int unidad = 0;                      // unit of IERI while archivo
    std::span<const std::int32_t> igru;  // IGRU, 4 x NGE
    std::span<const double> es;          // ESnn, d1 x d2 x NE (empty when it does not exist)
    int es_d1 = 1, es_d2 = 1;            // its first two dimensions
    std::span<double> fu;                // FUnn
    std::span<double> re;                // REnn
};

// --- fuerzas_nudos.cpp ---
// MFUNU = Modelo: FUerzas en NUdos: FUnn and REnn of every simple case: element end forces, less the
// point loads and the self weight at the restrained degrees of freedom.
void MFUNU(int& exito, int& iavis);
// MFUNKH = Modelo: FUerzas en Nudos en Kada Hipótesis: adds the element end forces of one case into
// FUnn and REnn; 0 done, 1 failed (reported).
[[nodiscard]] int MFUNKH(const CasoFuerzas& c);

// --- componentes_nudos.cpp ---
// MCONU = Modelo: COmponentes de fuerzas en NUdos: ENnn and NNnn of every simple case (pin-jointed bars).
void MCONU(int& exito, int& iavis);

}  // namespace analysis

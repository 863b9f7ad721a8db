// analysis/numeracion.h: equation numbering of the analysis engine (flag 0 of the road).
//
// Conventions
// - NECU (engine prefix, "E", NU x NGDL x 1, column-major): entry (n, j) of internal node n and degree of
//   freedom j is element (j - 1) NU + n. Value k = 1..NEQ: the k-th free degree of freedom; -r: the r-th
//   restrained one. Both counts run over the nodes in internal order and, within a node, over j.
//       node n:   DX  DY  DZ  GX  GY  GZ        e.g. node 1 fully restrained, node 2 free:
//       NECU(n,j)                                    node 1: -1 -2 -3 -4 -5 -6    node 2: 1 2 3 4 5 6
// - Inputs under the engine's prefix: NUDI (label -> internal node), NUDR (labels of the restrained nodes),
//   IGDR (NGDL x NNR restraint codes, 0 free, 1 restrained). Their names are model::kNudi, kNudr, kIgdr;
//   NECU is model::kNecu.
#pragma once

#include <string_view>

namespace analysis {

// Messages of the numbering ("SEGUIR" messages, then the errors-file records)
namespace mensaje_numeracion {
inline constexpr std::string_view kFaltaNudr = "No hay información de nudos con restricciones (NUDR)";
inline constexpr std::string_view kFaltaIgdr = "No hay información de gdl restringidos (IGDR)";
inline constexpr std::string_view kFaltaNudi = "No hay información de numeración de nudos (NUDI)";
inline constexpr std::string_view kEnMcnecu = "En cálculo de números de ecuaciones (MCNECU)";
inline constexpr std::string_view kErrorDatos = " ** ERROR ** En datos para analisis";
inline constexpr std::string_view kMasRestringidos =
    "    Existen más nudos restringidos (";                                               // + NNR (I11) ")"
inline constexpr std::string_view kQueNudos = "    que nudos (";                          // + NU (I11) ")"
inline constexpr std::string_view kNudoRestringido = "    Existe un nudo restringido (";  // + label (I11) ")"
inline constexpr std::string_view kFueraDeRango = " fuera de rango";
inline constexpr std::string_view kInternaFuera =
    "    con numeracion interna fuera de rango (";  // + n (I11) ")"
inline constexpr std::string_view kCodigosFuera =
    "    con restricciones fuera de rango:";  // then 4 blanks, I6 each
}  // namespace mensaje_numeracion

// Status text (panel 6)
inline constexpr std::string_view kEstadoNumeracion = "Cálculo números de ecuaciones ...";

// --- numeracion.cpp ---
// MCNECU = Modelo: Calcula los Números de ECUaciones: NECU, NEQ, NR and HAYNECU from NUDI, NUDR, IGDR.
void MCNECU();

}  // namespace analysis

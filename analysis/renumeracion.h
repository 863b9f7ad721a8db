// analysis/renumeracion.h: node renumbering: new internal node numbers that keep nodes joined by an element
// close, so that the half band the equation numbering and the plan derive from the internal order is small.
//
// Conventions
// - Works on the engine's arrays under the prefix already current ("Korv90  ", made current by the model
//   reader): reads IGRU and the group arrays IEnn (node labels), rewrites NUDI (label -> internal number)
//   and COOR (NU x NDIM, internal number fastest) in place. Nothing else changes: the other arrays name
//   nodes by their labels.
// - Numberings: a numbering is NU integers, entry i the new internal number of the node whose current
//   internal number is i. The node band of a numbering is the largest j - n over the nodes n and their
//   neighbours j (0 when not positive).
// - Work data (DatosRenumeracion) lives only during one call; every failure leaves NUDI and COOR as read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace analysis {

inline constexpr int kRanurasElemento = 8;  // node slots per element of the connectivity table
inline constexpr int kVecinosPorNudo = 40;  // room of the adjacency list: 40 entries per node

// The work data of one renumbering.
struct DatosRenumeracion {
    std::vector<std::int32_t> conectividad;  // ranuras x NE: internal node of each slot, element by element
    std::vector<std::int32_t> punteros;      // NU + 1: neighbours of n are adyacentes[punteros[n-1]-1 ..
    std::vector<std::int32_t> adyacentes;    //   punteros[n]-2] (1-based positions, as the list is built)
    std::vector<std::int32_t> numeracion;    // NU: the kept numbering
};

// Messages (errors file unless said)
namespace mensaje_renumeracion {
inline constexpr std::string_view kError = " ** ERROR ** en renumeracion";
inline constexpr std::string_view kErrorAcento = " ** ERROR ** en renumeración";
inline constexpr std::string_view kFaltaInformacion = "    Falta información de ";  // + one of the three:
inline constexpr std::string_view kFaltaNudi = "numeracion de nudos    ";
inline constexpr std::string_view kFaltaIgru = "grupos de elementos    ";
inline constexpr std::string_view kFaltaCoor = "coordenadas de nudos   ";
inline constexpr std::string_view kInformacionGrupos = "    La informacion de grupos";
inline constexpr std::string_view kElementosFuera =
    "    contiene un numero de elementos fuera de";  // + kRango L ")"
inline constexpr std::string_view kRango = " rango (";
inline constexpr std::string_view kNudosFuera =
    "    contiene un numero de nudos fuera de rango (";               // + k ")"
inline constexpr std::string_view kParaGrupo = "    para el grupo ";  // + g (I11)
inline constexpr std::string_view kFaltaElementos =
    "    Falta información de los elementos";  // + kDelGrupo g
inline constexpr std::string_view kDelGrupo = " del grupo";
inline constexpr std::string_view kElemento = "    El elemento ";  // + e (I11)
inline constexpr std::string_view kNudoNoDefinido =
    "    esta conectado a un nudo no definido ";  // + label (I11)
inline constexpr std::string_view kMemoriaInsuficiente = "    Memoria insuficiente para realizar la";
inline constexpr std::string_view kRenumeracion = " renumeracion";
inline constexpr std::string_view kFaltaNumeracion = "    Falta información de numeración de nudos";
inline constexpr std::string_view kIncoherenciaNumeracion = "    Incoherencia en la numeracion de nudos:";
inline constexpr std::string_view kNudosExistentes = "    Nudos existentes (NUMPN) =";   // + NU (I11)
inline constexpr std::string_view kNudosEncontrados = "    Nudos encontrados (NUDI) =";  // + count (I11)
inline constexpr std::string_view kIncoherenciaConexion = "    Incoherencia en la conexion de nudos:";
inline constexpr std::string_view kUltimoNudo = "    Ultimo nudo renumerado =";  // + internal number (I11)
// Shown with SEGUIR
inline constexpr std::string_view kNudo = "Nudo ";  // + n (I6) + kNoConectado
inline constexpr std::string_view kNoConectado = " no conectado a elementos";
inline constexpr std::string_view kNoSeRenumeran = "No se renumeran los nudos de la estructura";
inline constexpr std::string_view kDifInicial = "Renumeración: difNodInicial = ";  // + I6 + kDifFinal + I6
inline constexpr std::string_view kDifFinal = ", difNodFinal = ";
}  // namespace mensaje_renumeracion

// Status texts (panel 6)
inline constexpr std::string_view kEstadoRenumeracion = "Renumeración ...";
inline constexpr std::string_view kEstadoFinRenumeracion = "Fin Renumeración";

// --- renumeracion.cpp ---
// RenumerarNudos = RENUMERAr los NUDOS: connectivity, adjacency, best breadth-first numbering, applied.
void RenumerarNudos(int& informe);
// MFOCON = Matriz: FOrma la CONectividad: the connectivity table, `ranuras` slots per element.
[[nodiscard]] int MFOCON(int ranuras, DatosRenumeracion& datos);
// MCONKG = Matriz: CONectividad Por Grupo (KG): one group's elements into the connectivity table.
[[nodiscard]] int MCONKG(int grupo, int primero, int ranuras, DatosRenumeracion& datos);
// construye_adyacencia: each node's neighbours in first-appearance order; 0 done, 1 not renumbered.
[[nodiscard]] int construye_adyacencia(int ranuras, DatosRenumeracion& datos);
// MRENU = Matriz: RENUmeración: the breadth-first numbering from every start node, the best one kept.
[[nodiscard]] int MRENU(int& dif_inicial, int& dif_final, DatosRenumeracion& datos);
// MCAMNU = Matriz: CAMbia la NUmeración: the kept numbering applied to NUDI and COOR.
[[nodiscard]] int MCAMNU(const DatosRenumeracion& datos);

}  // namespace analysis

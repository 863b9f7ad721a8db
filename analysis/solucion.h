// analysis/solucion.h: solution of the simple load cases (flag 6 of the road) and of the sensitivity
// right-hand sides of the optimisation, with the factorisation that MTRIAN left.
//
// Conventions
// - DEnn (engine prefix, "D", max(NEQ, 1) x 1 x 1): the displacements of simple case nn by equation
//   number; restrained degrees of freedom have no entry. Made from VCnn (the case's load vector).
// - Forward reduction L y = f, then y /= D (a zero pivot leaves its value undivided), then back
//   substitution L^T x = y; block by block, RITB read forwards and then backwards with several blocks.
//   Both sweep the rows of the factor, which hold the columns of L contiguously.
// - The factorisation of a one-block matrix (the buffer Kred and the store array LOCO) stays after the
//   solution, until the next assembly or factorisation, so that MSENSI serves one-block models too;
//   with several blocks RITB stays (on disk or in memory) until the next factorisation.
// - Sensitivity records (MSENSI): three integers of the caller, copied through, then NEQ doubles.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace analysis {

// Messages
namespace mensaje_solucion {
inline constexpr std::string_view kFaltaRga = "Falta inf. matriz triang. RGA";
inline constexpr std::string_view kFaltaRitb = "Falta inf. matriz triang. RITB";
inline constexpr std::string_view kErrorDesplazamientos = "** ERROR ** En desplazamientos";
inline constexpr std::string_view kFaltaCargas = "   Falta informacion de vectores de cargas";
inline constexpr std::string_view kParaEstado = "   Para el estado";  // + case (I11)
inline constexpr std::string_view kErrorLecturaDirecta = " ***ERROR En desplazamientos";
inline constexpr std::string_view kErrorLecturaInversa = " ** ERROR ** En desplazamientos";
inline constexpr std::string_view kFalloRitb = "    Fallo en lectura del archivo RITB";
inline constexpr std::string_view kUnidad = "    (unidad";             // + unit (I11) + ")"
inline constexpr std::string_view kParaBloque = "    Para el bloque";  // + b (I11)
inline constexpr std::string_view kErrorSensibilidades = " ** ERROR ** En sensibilidades";
inline constexpr std::string_view kFaltaTriangularizada = "    Falta informacion de matriz triangularizada";
}  // namespace mensaje_solucion

// Status text (panel 6)
inline constexpr std::string_view kEstadoSolucion = "Resolución sistema de ecuaciones ...";

// --- solucion.cpp ---
// MRESOL = Matriz: RESOLución: the displacements DEnn of every simple case.
void MRESOL(int& exito, int& iavis);
// MSENSI = Matriz: SENSIbilidades: solves `cuenta` right-hand sides read from one unit into another.
[[nodiscard]] int MSENSI(int unidad_entrada, int unidad_salida, int cuenta);

}  // namespace analysis

// analysis/cargas_barras.h: the loads on bars of the load-vector stage: point loads and moments,
// uniform, triangular and trapezoidal loads along a stretch of a bar, or given fixed-end forces, become
// fixed-end forces of the bar (NAnn/FAnn, NRnn/FRnn, vectores_carga.h) and their opposite, in global
// axes, in the case's load vector VCnn.
//
// Conventions
// - Per simple case nn: NBnn (E, 2 x n) the element of each bar load (ascending) and its type; FBnn (D,
//   12 x n) its values in the bar's local axes (cargas_termicas.h):
//     type 1 point load at a from node 1: forces x, y, z and moments x, y, z (rows 1-6)
//     type 2 uniform over the stretch: intensities x, y, z and distributed moments about x, y, z
//     type 3 triangle rising from 0 at the start of the stretch, type 4 falling to 0 at its end: x, y, z
//            and a distributed torque (rows 1-4)
//     type 5 trapezoid from q1 (rows 1-3) to q2 (rows 4-6)
//     type 6 given fixed-end forces f(1..12), end 1 then end 2
//   row 7: a, the distance from node 1 to the start of the stretch (or to the point); row 8: b, from
//   node 2 to its end. The stretch runs from a to L - b, of length c = L - a - b; 0 <= a, b and
//   a + b <= L (1e-12 allowed).
// - Fixed-end forces: the end actions of a straight prismatic bar clamped at both ends (no shear
//   deformation in the load terms). With the local stiffness's signs: for a load along local y the end
//   moments about z are -M at end 1 and +M at end 2; along local z the moments about y are +M and -M;
//   shears and axial forces oppose the load; axial forces and torques are shared like the reactions of
//   a simple span.
// - Coefficient matrix of one end C(i, j), i = N, Vy, Vz, T, My, Mz of that end, j = unit load value
//   (force x, y, z, moment x, y, z): C(i, j) at (i - 1) + 6 (j - 1).
// - Pin-jointed bars take only type 6: rows 1 and 7 are their axial fixed-end forces.
#pragma once

#include <array>
#include <string_view>

#include "analysis/vectores_carga.h"

namespace analysis {

inline constexpr double kToleranciaTramo = 1e-12;   // m: how far a, b and a + b may pass L
using MatrizCoeficientes = std::array<double, 36>;  // C of CMAT

// Messages (errors file unless said); numbers follow in 11 columns unless said
namespace mensaje_barras {
inline constexpr std::string_view kFaltaBarras = "barras cargadas";     // NBnn (23-column field)
inline constexpr std::string_view kFaltaFuerzas = "fuerzas en barras";  // FBnn
inline constexpr std::string_view kBarraFueraRango = "    Barra cargada fuera de rango (";
inline constexpr std::string_view kTipoFueraRango = "    Tipo de carga en barra fuera de rango (";
inline constexpr std::string_view kTipoNoDefinido = "    Tipo de carga en barra no definido (";
inline constexpr std::string_view kParaBarra = "    Para la barra";
inline constexpr std::string_view kParaBarraArticulada = "    Para la barra de nudos articulados";
inline constexpr std::string_view kDelGrupo = ", del grupo ";
inline constexpr std::string_view kYEstado = ", y el estado ";
inline constexpr std::string_view kFaltaLiberaciones = "    Falta informacion de liberacion de nudos";
// A load off its bar, mode "SEGUIR": the element and the case in 6 columns, a, b and L as F10.3
inline constexpr std::string_view kIncoherente1 = " En datos para analisis (cocbr)";
inline constexpr std::string_view kIncoherente2 = "   Carga en la barra: ";
inline constexpr std::string_view kIncoherente2b = " incoherente";
inline constexpr std::string_view kIncoherente3 = "   Estado de carga:";
inline constexpr std::string_view kIncoherente4 = "   Distancia a nudo inicial:";
inline constexpr std::string_view kIncoherente5 = "   Distancia a nudo final:  ";
inline constexpr std::string_view kIncoherente6 = "   Longitud:                ";
// Loads left that no bar group took, mode "SEGUIR": numbers in 4 columns
inline constexpr std::string_view kCuenta1 = "En datos para el análisis (mcocbg)";
inline constexpr std::string_view kCuenta2 = "Estado de carga: ";
inline constexpr std::string_view kCuenta3 = "cargas en barras procesadas: ";
inline constexpr std::string_view kCuenta4 = "cargas en barras existentes: ";
}  // namespace mensaje_barras

// --- cargas_barras.cpp ---
// MCOCB = Modulo: COnversión de Cargas en Barras: the loads on bars of a case into VCnn and the
// equivalent-load arrays; 0 done (or stopped by a store failure, IESTADO 1), 1 a data error.
[[nodiscard]] int MCOCB(ContadoresCaso& cuenta);
// CMAT = Coeficientes de la MATriz: C of one end (1 or 2) of a bar of length L for unit values of a
// load of type 1 to 4 on the stretch a .. L - b.
void CMAT(int tipo, int extremo, double a, double b, double L, MatrizCoeficientes& C);

}  // namespace analysis

// analysis/barras_rigidas.h: rigid-jointed 3-D bar elements (kind 2, BNRE) of the element-matrix stage,
// and the pieces of a bar's local stiffness that the thermal and bar loads may share.
//
// Conventions
// - Local degrees of freedom: u, v, w, tx, ty, tz of the first end, then of the second (1..12). Local x
//   runs from the first node X1 to the second X2; local y toward the reference point X3 (the node of
//   IEnn column 5, or row il of CAnn when that column is 0): with a = X2 - X1 and b = X3 - X2, y is the
//   direction of (a.a) b - (a.b) a; z = x cross y. R (3 x 3, by columns like ST) has the local axes as
//   rows: local = R global; T = diag(R, R, R, R).
// - Full 12 x 12 matrices (Matriz12) by columns: entry (i, j) at (j - 1) 12 + i - 1.
// - Local stiffness from the bending coefficients c1..c4 of each plane, shear deformation included:
//       (1,1)=(7,7)=EA/L  (4,4)=(10,10)=G Ix/L  (2,2)=(8,8)=c3 Cz/L  (2,6)=(2,12)=c4 Cz  (6,6)=c1 Cz L
//       (6,12)=c2 Cz L  (3,3)=(9,9)=c3 Cy/L  (3,5)=(3,11)=-c4 Cy  (5,5)=c1 Cy L ...
//   with Cz = E Iz / L^2, Cy = E Iy / L^2 (the negative partners as usual). The coefficients are those of
//   the beam-column with shear deformation (Engesser's: the shear strain is the transverse force across
//   the bent axis over G As) under the compression N, t = N L^2 / E I, beta = E I / (L^2 G As):
//       c1 - c2 = (c1 - c2)*,   c4 = c1 + c2 = c4* / (1 + 2 beta c4*),   c3 = 2 c4 - t
//   (* the slender bar's stability functions at t* = t / (1 - beta t), the compression N / (1 - N / G As);
//   4, 2, 12, 6 at t = 0). The shear flexibility softens only the mode in which the bar carries shear
//   (c1 + c2), and the axial force's turn with the chord, the -t in c3, stays outside it. Without axial
//   force these are (4 + Phi) / (1 + Phi), (2 - Phi) / (1 + Phi), 12 / (1 + Phi), 6 / (1 + Phi), Phi =
//   12 beta; as G As grows they tend to the slender bar's. They are exact for the beam-column, so a column's
//   critical load is Engesser's P_E / (1 + P_E / G As) in any mesh.
//   With GFA "MRG" the elastic matrix gets the linear geometric stiffness -(N / L) G of the beam-column
//   (6/5, L/10, 2L^2/15, -L^2/30 in each bending plane).
// - End releases: a code of up to six decimal digits per end, one per local degree of freedom (100000
//   releases u, 000001 tz); a released degree of freedom is condensed out of K (row and column zero).
// - On moved nodes the bar's end forces f stand in the chord's axes, F = T^T f: as the chord turns by
//   dpsi = z.(du2 - du1) / L the shear V of the second end (f8, f9) turns toward the chord, and the
//   tangent adds -(V / L)(e z^T + z e^T) on the ends' relative translations, e the chord, z the shear's
//   direction (the axial force's turn, N / L z z^T, is the geometric stiffness's string term). With
//   "FEST" the force pass solves each bar's axial force with its bending (barra_arqueada.h), and the
//   tangent adds their coupling (suma_acoplamiento_arco).
// - N > 0 is compression: N = (P1 + P2) / 2 from the accumulated end forces P1 = ESF_A(1, 1, e) and
//   P2 = -ESF_A(7, 1, e) (P2 = P1 when ESF_A has fewer than 7 values per element).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "analysis/matrices_elementos_interno.h"

namespace analysis {

using Matriz12 = std::array<double, 144>;  // full 12 x 12 matrix by columns

// The stability functions c1 and c2 as series in t = phi^2 (compression) or -phi^2 (tension), t^0 to t^5,
// taken for |t| below kSerieEstabilidad (free of the cancellation of the closed forms near t = 0).
inline constexpr double kSerieEstabilidad = 0.25;
inline constexpr std::array<double, 6> kSerieC1 = {
    4.0, -2.0 / 15.0, -11.0 / 6300.0, -1.0 / 27000.0, -509.0 / 582120000.0, -14617.0 / 681080400000.0};
inline constexpr std::array<double, 6> kSerieC2 = {
    2.0, 1.0 / 30.0, 13.0 / 12600.0, 11.0 / 378000.0, 907.0 / 1164240000.0, 27641.0 / 1362160800000.0};

// Section and material values of one bar.
struct SeccionBarra {
    double E = 0.0, G = 0.0;              // longitudinal and shear moduli, kN/m2
    double A = 0.0, Ay = 0.0, Az = 0.0;   // area and shear areas, m2
    double Ix = 0.0, Iy = 0.0, Iz = 0.0;  // torsion and bending inertias, m4
};
// seccion_barra: the section of a bar from its material set m and property set p (1-based): PROM by columns
// of filas_prom rows (E, G its columns 1 and 2), PROE by columns of filas_proe rows read in the bar's local
// axes (model::seccion_local). The caller checks the sets against the tables.
[[nodiscard]] SeccionBarra seccion_barra(std::span<const double> prom, int filas_prom, int m,
                                         std::span<const double> proe, int filas_proe, int p);
// Bending coefficients of one plane, its shear deformation included (flexion_barra): 4, 2, 12, 6 without
// axial force or shear deformation.
struct CoeficientesFlexion {
    double c1 = 4.0, c2 = 2.0, c3 = 12.0, c4 = 6.0;
};

// The data of one bar for mrBNRE2.
struct BarraRigida {
    int e = 0, il = 0;                         // element number and row of its group
    int m = 0, p = 0;                          // material (IEnn column 3) and property set (column 4)
    double L = 0.0;                            // length from the coordinates, m, > 0
    double P1 = 0.0, P2 = 0.0;                 // accumulated axial end forces (0 while inactive), kN
    double Vy = 0.0, Vz = 0.0;                 // on moved nodes: the second end's local y and z forces, kN
    std::array<std::int32_t, 2> liberacion{};  // release codes of the first and second end (LNnn)
    std::array<std::int32_t, 2> etiquetas{};   // node labels of the two ends (messages)
};
// Its columns of the work arrays.
struct ColumnasBarraRigida {
    std::span<const double> st;  // 9: R by columns, filled before
    std::span<double> ril;       // 78
    std::span<double> stri;      // 144
    std::span<double> rig;       // 78
};

// --- barras_rigidas.cpp ---
// MRBNRE = Matrices de Rigidez de Barras de Nudos Rígidos en el Espacio: the matrices of one group.
[[nodiscard]] int MRBNRE(const GrupoElementos& g);
// mrBNRE2: RIL, STRI and RIG of one bar from its ST column (RIG with the turn of the end shears Vy, Vz and,
// on moved nodes with "FEST", the coupling of bending and axial force of estado_nudos_moviles);
// 0 done, 1 a data error (errors file);
// fallo := 1 when a released degree of freedom has no stiffness.
[[nodiscard]] int mrBNRE2(const BarraRigida& b, const VistasModelo& v, const ColumnasBarraRigida& c,
                          int& fallo);
// ejes_barra: length L and rotation R (9 values by columns) of a bar X1 -> X2 with reference point X3;
// 0 done, 1 the nodes coincide (L^2 <= 1e-20), 2 the reference point lies on the bar's axis.
[[nodiscard]] int ejes_barra(const Punto& X1, const Punto& X2, const Punto& X3, std::span<double> R,
                             double& L);
// rigidez_local_barra: the local stiffness K (full) from the bending coefficients a (plane x-y, about z,
// Iz) and b (plane x-z, about y, Iy), shear deformation included (flexion_barra).
void rigidez_local_barra(const SeccionBarra& s, double L, const CoeficientesFlexion& a,
                         const CoeficientesFlexion& b, Matriz12& K);
// flexion_barra: the bending coefficients a (plane x-y: Iz, Ay) and b (plane x-z: Iy, Az) of a bar with
// shear deformation under the compression N (0: the linear bar); 0 done, -2 L not positive, -3 N not
// finite, 1 a pole of the stability functions (phi := L sqrt(|N*| / E I) of that plane), 2 N at or above a
// plane's G As.
[[nodiscard]] int flexion_barra(const SeccionBarra& s, double L, double N, CoeficientesFlexion& a,
                                CoeficientesFlexion& b, double& phi);
// coeficientes_estabilidad: c1..c4 of a bar with phi = L sqrt(|N| / E I), in compression or tension;
// 0 done, 1 the determinant of the stability functions is about 0 (the bar's matrix is singular).
[[nodiscard]] int coeficientes_estabilidad(double phi, bool compresion, CoeficientesFlexion& c);
// grados_liberados: the released local degrees of freedom (1 released) of one end's release code.
[[nodiscard]] std::array<int, 6> grados_liberados(std::int32_t codigo);
// condensa_grado: condenses degree of freedom i (1..12) out of K and, when given, of the end-force vector
// f (12); 0 done, 1 K(i, i) <= 1e-12: row and column i (and f(i)) set to 0 without a division.
[[nodiscard]] int condensa_grado(Matriz12& K, int i, std::span<double> f = {});

}  // namespace analysis

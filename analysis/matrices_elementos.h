// analysis/matrices_elementos.h: the element-matrix stage of the analysis engine and the element-matrix
// file IERI that the assembly, the nodal forces and the element forces and stresses read.
//
// Conventions
// - Units of the model (kN, m); the engine always works in space: NDIM 3, NGDL 6. Elements are numbered
//   1..NE over the groups in group order; il = e - primero + 1 is element e's row of its group's IEnn.
// - Element kinds (IGRU word 1): 1 pin-jointed bar (barras_articuladas.h), 2 rigid-jointed 3-D bar
//   (barras_rigidas.h), 3 plane element of n = 4..8 nodes (elementos_planos.h).
// - Packed symmetric matrices (RIG, RIL): the upper triangle of an order-m matrix row by row; entry
//   (i, j), i <= j, at position (i - 1)(2m - i + 2)/2 + (j - i) + 1 (posicion_empaquetada):
//       m = 3:  (1,1)=1 (1,2)=2 (1,3)=3 (2,2)=4 (2,3)=5 (3,3)=6
// - Work arrays of one block (engine prefix), one column of each per element of the block, in the order
//   of the fields 5 to 9 of an IERI record:
//       kind  | 5 ML (E)  | 6 RIG (D)         | 7               | 8                   | 9
//       bar 1 | 6 x B     | 21 x B            | STRI 6 x B      | ST 6 x B            | RIL 21 x B
//       bar 2 | 12 x B    | 78 x B            | STRI 12x12 x B  | ST 3x3 x B          | RIL 78 x B
//       EPTD  | 3n x B    | 3n(3n+1)/2 x B    | DBST 3x3n x 4B  | DBNE 3x3n x (n+1)B  | ST 3x3 x B
//   (B = NBLOX). ML holds NECU of the element's nodes, node after node (bars 1 and plane elements:
//   columns 1..3 of NECU, bars 2: 1..6). RIG: stiffness in global axes. Bars 1: ST the direction row
//   (elongation = ST u), STRI = (EA/L) ST (tension = STRI u), RIL the local stiffness. Bars 2: ST the
//   rotation R global -> local by columns (rows of R = local axes), STRI = K T by columns (end forces in
//   local axes from global displacements), RIL the local stiffness K after the end releases. Plane
//   elements: DBST the 3 x 3n stress matrix (sx, sy, txy) of each Gauss point by columns, DBNE the same
//   at nodes 1..n and at the centre, ST the identity.
// - IERI: a job file (unformatted, sequential), one record per block of at most NBLOX elements of one
//   group, groups in order, a group without elements has none. Record: K (elements in the block), the
//   number of its last element, NDOFE, NRIG (int32 each), then the five arrays of the table above, whole
//   (all NBLOX columns; those after the K-th are zero). Readers take the kind of a record from IGRU.
// - In-store form: with NGE <= 1 and NBLOX >= NE (en_almacen) no file is made; the work arrays of the one
//   group stay in the store after the stage, column k for element k.
// - Failures: the routines return 0 done, 1 failed (messages written); a store or file-manager failure is
//   an irrecoverable error (ERRIRR with the routine's name, IESTADO 1) and the routine returns 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/memoria.h"

namespace analysis {

// Store arrays of the stage (engine prefix "Korv90  ")
inline constexpr store::Nombre kMl{"ML"};      // E, NDOFE x NBLOX: equation numbers of the elements
inline constexpr store::Nombre kRig{"RIG"};    // D, NRIG x NBLOX: packed stiffness in global axes
inline constexpr store::Nombre kRil{"RIL"};    // D, NRIG x NBLOX: packed stiffness in local axes (bars)
inline constexpr store::Nombre kSt{"ST"};      // D: direction row (bars 1) or rotation (bars 2, plane)
inline constexpr store::Nombre kStri{"STRI"};  // D: axial-force row (bars 1) or end-force matrix (bars 2)
inline constexpr store::Nombre kDbst{"DBST"};  // D, 3 x 3n x 4 NBLOX: stress matrices at the Gauss points
inline constexpr store::Nombre kDbne{"DBNE"};  // D, 3 x 3n x (n+1) NBLOX: at the nodes and the centre
// Accumulated element forces of the non-linear analysis (made there), d1 x d2 x NE like ESnn: read while
// the geometric stiffness is active.
inline constexpr store::Nombre kEsfA{"ESF_A"};
// The element-matrix job file (a logical file of the file manager)
inline constexpr std::string_view kArchivoMatrices = "IERI";
inline constexpr int kPanelMotor = 6;  // status-bar panel of the engine's progress texts

// The rows per element column of the fields 5 to 9 of a record (and of the work arrays) of one kind.
struct FormaBloque {
    int ndofe;   // field 5, ML: degrees of freedom of the element
    int nrig;    // field 6, RIG: ndofe (ndofe + 1) / 2
    int filas7;  // field 7: STRI (6, 144) or DBST (36n)
    int filas8;  // field 8: ST (6, 9) or DBNE (9n (n + 1))
    int filas9;  // field 9: RIL (21, 78) or ST (9)
};
// forma_bloque: the shape of a kind (1, 2 or 3) with n nodes per element (plane elements, 4..8).
[[nodiscard]] FormaBloque forma_bloque(int clase, int nudos);

// Entry (i, j) of a packed symmetric matrix of order m, 1-based, either order of i and j.
[[nodiscard]] constexpr int posicion_empaquetada(int i, int j, int m) {
    if (i > j) return posicion_empaquetada(j, i, m);
    return (i - 1) * (2 * m - i + 2) / 2 + (j - i) + 1;
}

// What the element routine of one group receives from the stage.
struct GrupoElementos {
    int grupo = 0;         // g, 1..NGE
    int primero = 1;       // number of its first element
    int ultimo = 0;        // number of its last element (primero - 1: no elements)
    std::string ie;        // name of its element array IEnn (NELG x (nodes + 4) or more rows)
    int filas_ie = 0;      // rows of IEnn
    int columnas_ie = 0;   // columns of IEnn
    int nudos = 0;         // nodes per element (IGRU word 4)
    int clase_plana = 0;   // IGRU word 3: 1 plane stress, 2 plane strain (plane elements)
    int unidad = 0;        // unit of IERI while archivo is 1
    int archivo = 0;       // 1: write the blocks to IERI; 0: keep the matrices in the store
    int nblox = 1;         // NBLOX, elements per block, >= 1
    int geometrica = 0;    // 1: the geometric stiffness is active (ESF_A exists)
    int d1 = 1, d2 = 1;    // first two dimensions of ESF_A (element stride d1 x d2)
    bool moviles = false;  // the matrices are the tangent on moved nodes (the bars' forces turn with them)
};

// --- matrices_elementos.cpp: the stage ---
// mrELEMS = Matrices de Rigidez de los ELEMentoS: the element matrices of every group, to IERI or the store.
[[nodiscard]] int mrELEMS();
// mrGruposE = Matrices de Rigidez por GRUPOS de Elementos: the group loop of the stage; 0 done, 1 failed.
[[nodiscard]] int mrGruposE(GrupoElementos plantilla);
// rigidez_geometrica_activa: TIPAN "NOLI" or "ESTG" and GFA "FEST" or "MRG".
[[nodiscard]] bool rigidez_geometrica_activa();
// en_almacen: NGE <= 1 and NBLOX >= NE: the element matrices stay in the store, no IERI.
[[nodiscard]] bool en_almacen();

}  // namespace analysis

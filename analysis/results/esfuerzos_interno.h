// analysis/results/esfuerzos_interno.h: what the element-result passes share (esfuerzos.cpp, tensiones.cpp,
// tensiones_nudos.cpp):
// the context of one load case of a pass and the reading of the element-matrix blocks.
//
// Block protocol: the matrices of a group come from the job file IERI (file mode: one record per block of
// at most NBLOX elements, groups in order, each group starting a new record) or from the engine's work
// arrays left in the store (store mode: one group, element j in slot j). A record holds K, the number of
// its last element, NDOFE, NRIG (int32), then ML (NDOFE x NBLOX), RIG (NRIG x NBLOX, read past) and the
// recovery arrays of the kind: STRI (bars), or DBST, DBNE, ST (plane elements); matrices_elementos.h has
// their shapes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/matrices_elementos.h"
#include "analysis/servicios.h"

namespace analysis {

// One load case of a pass, as MESEKH hands it to the element routines.
struct CasoPaso {
    std::string_view texto;      // pass text: "Esfuerzos" or "Tensiones"
    bool tensiones = false;      // the stress pass
    bool nudos_moviles = false;  // the force pass on moved nodes ("ESFM"): bars by their deformation
    int iavis = 0;               // the driver's message flag
    int caso = 0;                // simple case nn
    bool archivo = false;        // file mode (IERI) or store mode
    int unidad = 0;              // unit of IERI in file mode
    int nblox = 1;               // NBLOX, elements per block
    std::span<const double> de;  // DEnn (empty when NEQ is 0)
    std::span<double> es;        // ESnn (empty when not made)
    int es_filas = 0;            // r, its first dimension
    std::span<double> te;        // TEnn (empty when not made)
    int te_columnas = 0;         // P, its second dimension
};

// The blocks of one group: where the slot of the current element stands and the views of its matrices.
struct BloquesGrupo {
    int clase = 0;                     // IGRU kind 1, 2, 3
    int nudos = 0;                     // nodes per element (plane elements)
    int primero = 1;                   // the group's first element
    FormaBloque forma{};               // rows per element of the record fields
    int nb = 0;                        // elements in the current block (the last block count read)
    int ranura = 0;                    // slot of the current element
    int filas_ml = 0;                  // rows of ML per element
    std::span<const std::int32_t> ml;  // ML
    std::span<const double> campo7;    // STRI, or DBST
    std::span<const double> campo8;    // ST (bars: the local axes), or DBNE (plane elements)
    // File mode: the record buffers
    std::vector<std::int32_t> ml_archivo;
    std::vector<double> rig_archivo, campo7_archivo, campo8_archivo, campo9_archivo;
};

// prepara_bloques: the group's blocks: buffers in file mode, the engine's work arrays in store mode
// (missing: "Falta informacion de matrices de los elementos"). 0 done, 1 failed (errors file written).
[[nodiscard]] int prepara_bloques(const CasoPaso& c, int clase, int nudos, int primero, BloquesGrupo& b);
// ranura_elemento: the slot of element e (taken in order from the group's first); in file mode reads the
// next record at the group's first element and after the last slot of a block. 0 done, 1 read failure
// (the three lines in the errors file).
[[nodiscard]] int ranura_elemento(const CasoPaso& c, BloquesGrupo& b, int e, int& ranura);
// salta_grupo: in file mode reads past the records of a group of n elements starting at element e;
// nothing in store mode. 0 done, 1 read failure.
[[nodiscard]] int salta_grupo(const CasoPaso& c, int n, int e);

// The equation-number gather of slot s: u_j = DEnn(ML(j, s)) for ML > 0, else 0, j = 1..n.
void desplazamientos_elemento(const CasoPaso& c, const BloquesGrupo& b, int ranura, std::span<double> u);

// Errors-file lines: " ** ERROR ** En <pass> en elementos" and the lines given (integers: entero11).
void error_paso(std::string_view texto, std::initializer_list<std::string> lineas);

// TensionesPuntosEPTD: the stresses of a plane group (first..last elements, k nodes, sub-kind) for the
// case into TEnn. 0 done (also when stopped through the state word), 1 failed (errors file written).
[[nodiscard]] int TensionesPuntosEPTD(const CasoPaso& c, int grupo, int primero, int ultimo, int nudos,
                                      int subclase);
// deformacion_barra: the 12 displacements u (global axes) of a bar on moved nodes less its rigid motion,
// in place: x the moved chord's direction, dX the initial chord X2 - X1 (see esfuerzos.cpp).
void deformacion_barra(std::array<double, 12>& u, const std::array<double, 3>& x,
                       const std::array<double, 3>& dX);
// deriva_filas_tension: rows 4 to 9 of a stress column (TEnn or TNnn) from its rows 1 to 3; returns the
// energy density (s1^2 + s2^2 + sz^2) / (2E) the caller scales into row 10 (tensiones.cpp).
[[nodiscard]] double deriva_filas_tension(int subclase, double nu, double E, std::span<double> v);

}  // namespace analysis

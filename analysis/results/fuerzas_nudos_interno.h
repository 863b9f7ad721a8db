// analysis/results/fuerzas_nudos_interno.h: what the nodal forces (fuerzas_nudos.cpp) and the nodal force
// components (componentes_nudos.cpp) share: the walk over the element data of one group, block by block,
// taking only what they use (the location codes ML, and the direction values or rotations ST of the
// bars or the packed stiffness RIG of the plane elements); the other fields of a record are read past.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/matrices_elementos.h"

namespace analysis {

// The element data of one group. Slot p of the block in hand and its element count b start at NBLOX, so
// the first element of the group reads a record (file) or takes slot 1 (store).
struct BloquesNudos {
    int clase = 0;                     // IGRU kind: 1 pin-jointed, 2 rigid-jointed bar, 3 plane element
    bool archivo = false;              // records of IERI (else the engine's arrays in the store)
    int unidad = 0;                    // unit of IERI
    int nblox = 1;                     // NBLOX
    FormaBloque forma{};               // rows of the record fields of the kind
    int p = 0, b = 0;                  // slot of the element in hand, elements of the block in hand
    int ndofe = 0;                     // location codes per element (file: the record's; store: ML's rows)
    int filas_datos = 0;               // rows per element of datos: ST (6, 9) or RIG (nrig)
    std::span<const std::int32_t> ml;  // ML, ndofe per slot
    std::span<const double> datos;     // ST (bars) or RIG (plane elements), filas_datos per slot
    std::vector<std::int32_t> ml_archivo;  // file buffers
    std::vector<double> salto, datos_archivo;
    // The location codes and the data of slot p.
    [[nodiscard]] std::span<const std::int32_t> ml_ranura() const {
        return ml.subspan(static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(ndofe),
                          static_cast<std::size_t>(ndofe));
    }
    [[nodiscard]] std::span<const double> datos_ranura() const {
        return datos.subspan(static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(filas_datos),
                             static_cast<std::size_t>(filas_datos));
    }
};

// prepara_bloques_nudos: the buffers of the kind (file), or the views of ML and ST or RIG in the store.
// Returns: 0 done; 1 without the file, ML, or ST or RIG, is missing or too small for NE elements.
[[nodiscard]] int prepara_bloques_nudos(int clase, int nudos, bool archivo, int unidad, int nblox,
                                        BloquesNudos& b);
// siguiente_ranura: moves to the slot of the next element of the group; in file mode reads the group's
// next record when the block in hand is used up.
// Returns: 0 done; else the I/O status of the failed read (kErrRegistroMalo: a record not of the kind).
[[nodiscard]] int siguiente_ranura(BloquesNudos& b);

}  // namespace analysis

// optimisation/control/internal.h: what the files of this folder share: the irrecoverable-error exit of a
// routine, records of the evolution and listing files, the problem counts and the 4-character order lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "optimisation/control/control.h"
#include "platform/fileio/fileio.h"

namespace control {

// ERRIRR under the routine's name; returns 1 for the caller's return statement.
int irrecuperable(std::string_view rutina);

// One list-directed record of the evolution file (IUEVD) or of the listing (IUSAL); nothing while the unit
// is not open.
void registra_evd(std::initializer_list<fileio::Elemento> elementos);
void registra_rst(std::initializer_list<fileio::Elemento> elementos);
// One record as it stands on the evolution file or the listing; nothing while the unit is not open.
void escribe_evd(std::string_view registro);
void escribe_rst(std::string_view registro);

// The counts of the design problem: ICPD (1) NRES, (2) NRI, (3) NVD; ICON (1) m, (3) n.
struct Cuentas {
    int nrest = 0, nri = 0, nvd = 0, m = 0, n = 0;
};
// Reads ICPD (and ICON when con_icon); 1 when an array is missing (nothing reported).
[[nodiscard]] int lee_cuentas(Cuentas& c, bool con_icon);

// The words of a 4-character order list (OFDA, ORDA, DAT_IRD); 1 when it cannot be read.
using Lista = std::vector<store::Texto<4>>;
[[nodiscard]] int lee_lista(std::string_view nombre, Lista& lista);
[[nodiscard]] int escribe_lista(std::string_view nombre, const Lista& lista);
// A 4-character text setting; 1 when it cannot be read.
[[nodiscard]] int lee_palabra(std::string_view nombre, store::Texto<4>& palabra);

inline constexpr std::string_view kOrdenLibre = "****";  // a free slot of an order list

}  // namespace control

// store/no_disponible.h: the warning of a command or procedure this run has not got (a driver or a
// subsystem left out of it), shown by the frame, the optimisation drivers and the problem loaders.
#pragma once

#include <string_view>

namespace store {

// The warning's text, followed by the name of what is missing.
inline constexpr std::string_view kOrdenNoDisponible = "Orden no disponible todavía: ";
// orden_no_disponible: that warning (ATENCION_NoA) with the name, and the state word IESTADO = 1.
void orden_no_disponible(std::string_view nombre);

}  // namespace store

// optimisation/mp/internal.h: what the files of the two SQP solvers share: the record writer of the
// report units and the store lookups their drivers have in common.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"

namespace mp {

// Writes one record on a report unit; a unit of 0 or less (not open) receives nothing.
inline void escribe(int unidad, std::string_view registro) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, registro));
}

// The bounds of the variables of the approximate subproblem: the tighter of the move limits (XUMI,
// XUMA) and the limits of the approximation (XAMI, XAMA), variable by variable.
struct LimitesAproximados {
    std::span<const double> XUMI, XUMA, XAMI, XAMA;
    [[nodiscard]] double inferior(std::size_t i) const { return XUMI[i] > XAMI[i] ? XUMI[i] : XAMI[i]; }
    [[nodiscard]] double superior(std::size_t i) const { return XUMA[i] < XAMA[i] ? XUMA[i] : XAMA[i]; }
};
// Views of the four bound arrays; 1 when one is missing or holds fewer than n values.
[[nodiscard]] int limites_aproximados(int n, LimitesAproximados& limites);

}  // namespace mp

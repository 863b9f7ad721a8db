// optimisation/mp/internal.h: what the files of this folder share: the record writer of the report
// units, the CPU-phase guard and the store lookups the solver drivers have in common.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"

namespace mp {

// FaseCPU: a CPU-time phase of TIEMPOSCPU opened by the constructor and closed (with its report) by the
// destructor, so that every way out of a routine closes it.
class FaseCPU {
  public:
    explicit FaseCPU(std::string_view nombre) : nombre_(nombre) { store::TIEMPOSCPU(nombre_); }
    ~FaseCPU() { store::TIEMPOSCPU(nombre_); }
    FaseCPU(const FaseCPU&) = delete;
    FaseCPU& operator=(const FaseCPU&) = delete;

  private:
    std::string nombre_;
};

// Writes one record on a report unit; a unit of 0 or less (not open) receives nothing.
inline void escribe(int unidad, std::string_view registro) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, registro));
}

// One record on the evolution file and the listing.
void escribe_evd_rst(std::string_view registro);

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

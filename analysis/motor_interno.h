// analysis/motor_interno.h: what the engine's driver, numbering, plan and renumbering files share: the
// check of the element-group table and the access to a group's element array.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "analysis/servicios.h"

namespace analysis {

// What comprueba_grupos found wrong, the first fault in group order.
struct FalloGrupos {
    enum class Clase {
        ninguno,    // the table is sound
        elementos,  // group `grupo` has an element count outside 1..NE, or the counts do not add up to NE
        nudos,      // group `grupo` has a node count outside 2..8
    };
    Clase clase = Clase::ninguno;
    int grupo = 0;           // the group at fault (NGE when only the total is wrong)
    std::int32_t valor = 0;  // the count at fault (the total of all groups when only the total is wrong)
};

// comprueba_grupos: checks IGRU (4 x NGE, column per group: kind, element count NELG, sub-kind, nodes k)
// before any table sized by NE or by 8 node slots is written: each NELG in 1..NE and their running sum
// never above NE, each k in 2..8, and the sum of all NELG equal to NE.
[[nodiscard]] FalloGrupos comprueba_grupos(std::span<const std::int32_t> igru, int nge, int ne);

// A group's element array IEnn (NELG x (k + 4), column-major): node i (1-based) of element l (1-based).
struct ElementosGrupo {
    std::span<const std::int32_t> ie;  // the array
    int filas = 0;                     // its first dimension (>= NELG)
    [[nodiscard]] std::int32_t nudo(int l, int i) const {
        return ie[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(filas) +
                  static_cast<std::size_t>(l - 1)];
    }
};

// lee_elementos_grupo: the view of IEnn of group g under the current prefix. existe 0 when the array is
// not there. Returns 0 done (also when absent), 1 the store failed (name, lookup or size).
[[nodiscard]] int lee_elementos_grupo(int grupo, ElementosGrupo& elementos, int& existe, std::string& nombre);

}  // namespace analysis

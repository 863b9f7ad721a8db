// store/estado_vigilado.h: a call run under a watch of the state word IESTADO, for the queries whose
// refusal shows only there (the element, node and buckling queries, the section data); used by the
// results getters, the checks and the optimisation restrictions.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "store/bloques.h"

namespace store {

// vigila_estado: runs a call with IESTADO cleared and tells whether it failed, keeping the caller's state:
// IESTADO ends as the larger of the caller's value and the call's.
//   llamada [in] the call: returns an int status (0 done) or nothing
// Returns: 0 the call succeeded; 1 its status was not 0 or it set IESTADO.
template <typename F>
[[nodiscard]] int vigila_estado(F&& llamada) {
    const std::int32_t antes = estado_general.IESTADO;
    estado_general.IESTADO = 0;
    bool fallo = false;
    if constexpr (std::is_void_v<std::invoke_result_t<F>>)
        llamada();
    else
        fallo = llamada() != 0;
    fallo = fallo || estado_general.IESTADO != 0;
    estado_general.IESTADO = std::max(antes, estado_general.IESTADO);
    return fallo ? 1 : 0;
}

}  // namespace store

// model/macroelementos.cpp: the lengths of the buckling macro-elements, each the sum of the lengths of
// its elements. Called by ECARDI at the end of its section and again by the design checks and the
// optimisation control whenever the element lengths change; calls the element query and the store.
// Store: reads NMEP, IMEP, LONG; creates or refills LMEP.
#include <algorithm>

#include "model/cargas.h"
#include "model/consultas.h"
#include "store/store.h"

namespace model {

// mLongsMacroElementosPandeo: LMEP(m) = sum of LONG(e) over the elements e with IMEP(e) = m.
// Store:   reads NMEP, IMEP and LONG; finds LMEP, or creates it (D, NE x 1 x 1) under the prefix in force.
//          Entries 1..NMEP are set from zero; the others keep what they held.
// Blocks:  IESTADO 1 through the irrecoverable-error routine when NMEP, IMEP or LONG is missing, the
//          element query fails or the store fails (LMEP then keeps what it held).
// Notes:   a macro-element number outside 1..size of LMEP adds nothing.
void mLongsMacroElementosPandeo() {
    std::int32_t nmep = 0;
    std::array<std::int32_t, 1> ne{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto;
    int posicion = 0;
    auto irrecuperable = [] { store::ERRIRR(mensaje_cargas::kRutinaLongitudes); };
    if (store::LECMDE(kNmep, nmep) != 0 || Inf_elems(0, "NE  ", ne, real, texto) != 0 ||
        store::estado_general.IESTADO != 0 || store::BUSCA(kImep, posicion) != 0)
        return irrecuperable();
    if (!store::EXISTE_B(kLmep) && store::CREA(kLmep, "D", std::max(ne[0], 1), 1, 1, posicion) != 0)
        return irrecuperable();
    if (store::BUSCA(kLmep, posicion) != 0 || store::BUSCA(kLong, posicion) != 0) return irrecuperable();
    const auto imep = store::vista<const std::int32_t>(kImep);
    const auto longitudes = store::vista<const double>(kLong);
    const auto lmep = store::vista<double>(kLmep);
    std::fill_n(lmep.begin(),
                std::clamp<std::size_t>(static_cast<std::size_t>(std::max(nmep, 0)), 0, lmep.size()), 0.0);
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(ne[0], 0)), imep.size(), longitudes.size()});
    for (std::size_t j = 0; j < n; ++j) {
        const std::int32_t m = imep[j];
        if (m > 0 && static_cast<std::size_t>(m) <= lmep.size())
            lmep[static_cast<std::size_t>(m - 1)] += longitudes[j];
    }
}

}  // namespace model

// design/leyes.cpp: the law shared by design properties, coordinates and materials: a constant plus
// terms, each a factor times a product of powers of design variables. Called by the element-property
// and node-coordinate steps; touches nothing but the views it is given.
#include <cmath>

#include "design/design.h"
#include "store/mensajes.h"

namespace design {

// valor_ley: value of law row i for the design variables.
//   ley            [in] the four arrays and their extents (law variables in 1..VDIS.size() or <= 0)
//   i              [in] row, 1..ley.n
//   VDIS           [in] design variables
//   solo_positivas [in] true: a factor whose variable is <= 0.0 counts as 1 (coordinate laws)
// Returns: SUM(i) + sum over terms with FAC(i, t) != 0.0 of FAC(i, t) x prod VDIS(v)^EXV, terms and
//          factors in increasing order, single-precision data widened to double.
double valor_ley(const Ley& ley, int i, std::span<const double> VDIS, bool solo_positivas) {
    VERIFICA(i >= 1 && i <= ley.n, "law row inside the law's arrays");
    const auto n = static_cast<std::size_t>(ley.n), nt = static_cast<std::size_t>(ley.terminos);
    const auto fila = static_cast<std::size_t>(i - 1);
    double valor = ley.suma[fila];
    for (std::size_t t = 0; t < nt; ++t) {
        const double factor = ley.factores[fila + t * n];
        if (factor == 0.0) continue;
        double producto = 1.0;
        for (std::size_t f = 0; f < static_cast<std::size_t>(ley.factores_termino); ++f) {
            const std::size_t k = fila + t * n + f * n * nt;
            const std::int32_t v = ley.variables[k];
            if (v <= 0) continue;
            VERIFICA(static_cast<std::size_t>(v) <= VDIS.size(), "law variables lie in 1..NVD");
            const double x = VDIS[static_cast<std::size_t>(v - 1)];
            if (solo_positivas && x <= 0.0) continue;
            producto *= std::pow(x, static_cast<double>(ley.exponentes[k]));
        }
        valor += factor * producto;
    }
    return valor;
}

}  // namespace design

// optimisation/mp/limites.cpp: the store lookups that the drivers of both solvers share: the two bound
// pairs of the approximate subproblem's variables. Called by DIREQL and DIREVF; reads XUMI, XUMA, XAMI,
// XAMA.
#include "optimisation/mp/internal.h"

namespace mp {

// limites_aproximados: views of the move limits and the approximation's limits of n variables.
//   n       [in]  number of variables, >= 0
//   limites [out] the four views (loans: take them again after any call that may move arrays)
// Returns: 0 done; 1 an array is missing or shorter than n (limites then unchanged).
int limites_aproximados(int n, LimitesAproximados& limites) {
    for (const store::Nombre nombre :
         {kMovimientoInferior, kMovimientoSuperior, kAsintotaInferior, kAsintotaSuperior})
        if (!store::EXISTE_B(nombre) || std::ssize(store::vista<const double>(nombre)) < n) return 1;
    limites = {store::vista<const double>(kMovimientoInferior),
               store::vista<const double>(kMovimientoSuperior), store::vista<const double>(kAsintotaInferior),
               store::vista<const double>(kAsintotaSuperior)};
    return 0;
}

}  // namespace mp

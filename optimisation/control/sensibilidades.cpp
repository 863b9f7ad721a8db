// optimisation/control/sensibilidades.cpp: the analytic design sensitivities of a pin-jointed design
// (MDEREF): the node-coordinate rates, the rates of the design properties (D_AREA), the objective and
// restriction derivatives, then the processor's transformation and scaling. Called by the optimisers'
// derivative step for "ANA " and by the derivative comparison; calls MDCOOR, MDERAF, MDERAR, MTRSDA,
// MESFDA and the query series. Store: reads ODER (shared), NVG, ICPD, ICON, VDIS, INVP, FACP, EXVP;
// creates or renews D_AREA; writes IDFO.
#include <algorithm>
#include <cmath>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

// D_AREA(i, j) = sum over the terms k and factors l of design property i whose variable is j of
// FACP(i, k) EXVP(i, k, l) VDIS(j)^(EXVP(i, k, l) - 1): the rate of every design property with respect
// to every design variable, exact for laws of one factor per term (the only ones the restriction
// derivatives accept). Created, or created again at NPD x NVD when its shape differs; 1 after ERRIRR.
int tasas_propiedades() {
    int nvd = 0, nc = 0, npd = 0, nt = 0, nf = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (!dimensiones(catalogues::kVariablesDiseno, nvd, nc)) return irrecuperable("D_AREA");
    if (store::EXISTE_B(catalogues::kVariablesLey) &&
        store::TAMANO(catalogues::kVariablesLey, npd, nt, nf, tipo, palabras) != 0)
        return irrecuperable("D_AREA");
    if (npd > 0 &&
        (!store::EXISTE_B(catalogues::kFactoresLey) || !store::EXISTE_B(catalogues::kExponentesLey)))
        return irrecuperable("D_AREA");
    int posicion = 0;
    if (store::CREA_C(kTasasPropiedades, "D", std::max(npd, 1), std::max(nvd, 1), 1, posicion) != 0)
        return irrecuperable("D_AREA");
    if (npd == 0) return 0;
    const auto VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    const auto INVP = store::vista<const std::int32_t>(catalogues::kVariablesLey);
    const auto FACP = store::vista<const float>(catalogues::kFactoresLey);
    const auto EXVP = store::vista<const float>(catalogues::kExponentesLey);
    const auto D_AREA = store::vista<double>(kTasasPropiedades);
    const auto n = static_cast<std::size_t>(npd * nt);
    if (FACP.size() < n || EXVP.size() < n * static_cast<std::size_t>(nf)) return irrecuperable("D_AREA");
    for (int i = 1; i <= npd; ++i)
        for (int k = 1; k <= nt; ++k)
            for (int l = 1; l <= nf; ++l) {
                const std::size_t p =
                    ModeloBarras::ix(i, k, npd) + static_cast<std::size_t>((l - 1) * npd * nt);
                const int j = INVP[p];
                if (j < 1 || j > nvd) continue;
                const double e = static_cast<double>(EXVP[p]);
                D_AREA[ModeloBarras::ix(i, j, npd)] +=
                    static_cast<double>(FACP[ModeloBarras::ix(i, k, npd)]) * e *
                    std::pow(VDIS[static_cast<std::size_t>(j - 1)], e - 1.0);
            }
    return 0;
}

}  // namespace

// MDEREF = Modulo de DERivadas Exactas de Funciones: analytic derivatives of the objective and of the
// restrictions, transformed to the optimiser variables and scaled, as the processor leaves derivatives.
// Store:   reads ODER (1) objective and (2) restriction method ("ANA " analytic), NVG, ICPD, ICON;
//          creates or renews D_AREA and (NVG > 0) DCOO; writes DFOB, IDFO (MDERAF), DRES, IDRES (MDERAR),
//          DF, DG (MTRSDA, MESFDA). May move arrays.
// Blocks:  IESTADO through ERRIRR "MDEREF" (ODER, NVG, the counts, IDFO or IDRES missing, or a query series
//          that does not open or close), "D_AREA", and those of the routines called.
// Notes:   only the derivatives computed are marked fresh: IDFO(1..NVD) = -1 when MDERAF ran without
//          failure, and MDERAR marks the rows of IDRES it filled; the rest keep their marks, so that the
//          caller forms them by differences. A failure in a step is reported by it and the later steps
//          still run (the caller tests the state word).
void MDEREF() {
    Lista oder;
    Cuentas c;
    std::int32_t nvg = 0;
    if (lee_lista(problema::kOrdenesDerivadas, oder) != 0 || oder.size() < 3 ||
        store::LECMDE(problema::kVariablesGeometria, nvg) != 0 || lee_cuentas(c, true) != 0 ||
        !store::EXISTE_B(kEstadoDerivadasObjetivo) || !store::EXISTE_B(kEstadoDerivadasRestricciones))
        return store::ERRIRR("MDEREF");
    const bool objetivo = oder[0] == "ANA", restricciones = oder[1] == "ANA";
    // The arrays made here come before the query series, whose kept positions no creation may move.
    if (nvg > 0 && (objetivo || restricciones)) MDCOOR();
    static_cast<void>(tasas_propiedades());
    if (!serie_consultas("A_IM")) return store::ERRIRR("MDEREF");
    if (objetivo) {
        const std::int32_t antes = store::estado_general.IESTADO;
        MDERAF();
        if (store::estado_general.IESTADO == antes) {
            const auto IDFO = store::vista<std::int32_t>(kEstadoDerivadasObjetivo);
            std::fill_n(IDFO.begin(), std::min<std::ptrdiff_t>(std::max(c.nvd, 0), std::ssize(IDFO)), -1);
        }
    }
    if (restricciones) MDERAR();
    MTRSDA();
    MESFDA(0, 1);
    if (!serie_consultas("C_IM")) store::ERRIRR("MDEREF");
}

}  // namespace control

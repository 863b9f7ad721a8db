// optimisation/control/servicios_provisionales.cpp: the services OSCILA calls, kept in the table
// ServiciosOscilacion: the restriction queries (inf_rests), the restriction check (MREVRE) and a
// provisional yes/no question (the kit's message box, which the headless backend answers from its
// script); and the stand-ins of the evaluation entries of the special design problems
// (ServiciosProblemas). Their owners replace the provisional ones at start-up: the frame PreguntaSiNo, the
// special problems their entries; and the stand-in of the optimisers' derivative step (ServiciosDerivadas:
// central differences through the processor, MDEREF for "ANA "), until the optimisers fill it. Calls the
// store's question box, the processor and the design transfer.
// Blocks: ServiciosOscilacion; NombrePrograma.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"
#include "store/no_disponible.h"

namespace control {

namespace {

// The kit's box titled with the program's name.
int pregunta_si_no(std::span<const std::string> lineas, int ancho, int n, std::int32_t& respuesta) {
    return store::pregunta_si_no(lineas, ancho, n, respuesta, store::nombre_programa.NOMPROG.recortado());
}

}  // namespace

ServiciosOscilacion servicios_oscilacion{problema::inf_rests, MREVRE, pregunta_si_no};

void reinicia_servicios_oscilacion() { servicios_oscilacion = {problema::inf_rests, MREVRE, pregunta_si_no}; }

namespace {

// An entry of a special problem not yet filled in: its message and the state word 1.
std::function<void(EvaluacionProblema&)> entrada_no_disponible(std::string_view nombre) {
    return [nombre](EvaluacionProblema&) { store::orden_no_disponible(nombre); };
}

ServiciosProblemas entradas_no_disponibles() {
    return {entrada_no_disponible("EV_CIM2"), entrada_no_disponible("EV_CIM5"), {}};
}

}  // namespace

ServiciosProblemas servicios_problemas = entradas_no_disponibles();

void reinicia_servicios_problemas() { servicios_problemas = entradas_no_disponibles(); }

namespace {

// The objective FOBJ(1) and the values REST(INDR(i)) of the optimiser restrictions i = 1..m, evaluated
// unscaled through the processor for the design VDIS (carried to VOPT first); false after a failure.
bool valores(const std::vector<double>& vdis, int m, double& f, std::vector<double>& g) {
    const auto VDIS = store::vista<double>(catalogues::kVariablesDiseno);
    std::copy(vdis.begin(), vdis.end(), VDIS.begin());
    design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
    if (store::estado_general.IESTADO != 0 || marca_frescos() != 0) return false;
    evalua({"FOBD", "RESD"});
    if (store::estado_general.IESTADO != 0) return false;
    f = store::vista<const double>(kValorObjetivo)[0];
    const auto REST = store::vista<const double>(kValoresRestricciones);
    const auto INDR = store::vista<const std::int32_t>(kRestriccionesOptimizador);
    g.assign(static_cast<std::size_t>(m), 0.0);
    for (int i = 1; i <= m; ++i)
        g[static_cast<std::size_t>(i - 1)] =
            REST[static_cast<std::size_t>(INDR[static_cast<std::size_t>(i - 1)] - 1)];
    return true;
}

// The stand-in of intDER: DFOB and DRES by central differences of every design variable (step 1e-4
// max(|x|, 1)) for the numerical words of ODER (1, 2), the design evaluated again at its own variables
// afterwards; MDEREF for the words "ANA "; the fresh derivatives marked, transformed and scaled.
void derivadas_provisionales() {
    Lista oder;
    Cuentas c;
    if (lee_lista(problema::kOrdenesDerivadas, oder) != 0 || oder.size() < 2 || lee_cuentas(c, true) != 0)
        return store::ERRIRR("intDER");
    const bool objetivo = !(oder[0] == "ANA"), restricciones = !(oder[1] == "ANA");
    if (objetivo || restricciones) {
        const auto v0 = store::vista<const double>(catalogues::kVariablesDiseno);
        const std::vector<double> x0(v0.begin(), v0.begin() + c.nvd);
        const auto o0 = store::vista<const double>(design::kVariablesOptimizador);
        const std::vector<double> vopt(o0.begin(), o0.end());
        std::vector<double> dfob(static_cast<std::size_t>(c.nvd)),
            dres(static_cast<std::size_t>(std::max(c.m, 1) * c.nvd));
        for (int j = 1; j <= c.nvd; ++j) {
            const auto k = static_cast<std::size_t>(j - 1);
            const double h = 1.0e-4 * std::max(std::fabs(x0[k]), 1.0);
            double fmas = 0.0, fmenos = 0.0;
            std::vector<double> gmas, gmenos, x = x0;
            x[k] = x0[k] + h;
            if (!valores(x, c.m, fmas, gmas)) return store::ERRIRR("intDER");
            x[k] = x0[k] - h;
            if (!valores(x, c.m, fmenos, gmenos)) return store::ERRIRR("intDER");
            dfob[k] = (fmas - fmenos) / (2.0 * h);
            for (int i = 1; i <= c.m; ++i)
                dres[static_cast<std::size_t>(i - 1) + k * static_cast<std::size_t>(std::max(c.m, 1))] =
                    (gmas[static_cast<std::size_t>(i - 1)] - gmenos[static_cast<std::size_t>(i - 1)]) /
                    (2.0 * h);
        }
        double f = 0.0;
        std::vector<double> g;
        if (!valores(x0, c.m, f, g)) return store::ERRIRR("intDER");
        const auto O = store::vista<double>(design::kVariablesOptimizador);
        std::copy(vopt.begin(), vopt.end(), O.begin());
        if (objetivo) {
            std::ranges::copy(dfob, store::vista<double>(kDerivadasObjetivo).begin());
            std::ranges::fill(
                store::vista<std::int32_t>(kEstadoDerivadasObjetivo).first(static_cast<std::size_t>(c.nvd)),
                -1);
        }
        if (restricciones && c.m > 0) {
            std::ranges::copy(dres, store::vista<double>(kDerivadasRestriccionesDiseno).begin());
            std::ranges::fill(store::vista<std::int32_t>(kEstadoDerivadasRestricciones).first(dres.size()),
                              -1);
        }
    }
    if (!objetivo || !restricciones) {
        MDEREF();
        return;
    }
    MTRSDA();
    MESFDA(0, 1);
}

}  // namespace

ServiciosDerivadas servicios_derivadas{derivadas_provisionales};

void reinicia_servicios_derivadas() { servicios_derivadas = {derivadas_provisionales}; }

}  // namespace control

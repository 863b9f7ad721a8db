// optimisation/control/pseudocargas.cpp: the pseudo-loads of the analytic restriction derivatives
// (MDFGDX): for every design variable and flagged load case, P = dF/dx - (dK/dx) u, from the rate of the
// bars' self weight and of their stiffness (DKEBNA), one record of the job file "DFDX" each. Called by
// MDERAR; calls the displacement query, D_LONG and platform/fileio. Store: reads the model and design
// arrays, FACP; writes the records.
#include <algorithm>
#include <array>
#include <vector>

#include "analysis/results/resultados.h"
#include "catalogues/propiedades_seccion.h"
#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"

namespace control {

namespace {

namespace msj = mensaje_sensibilidad;

using Bloque = std::array<std::array<double, 3>, 3>;

// Whether some design property's law has a second term or factor in use.
bool varias_variables(const DisenoBarras& d) {
    if (d.npd < 1) return false;
    const auto FACP = store::vista<const float>(catalogues::kFactoresLey);
    for (int i = 1; i <= d.npd; ++i)
        for (int t = 1; t <= d.nt; ++t)
            for (int f = 1; f <= d.nf; ++f) {
                if ((t == 1 && f == 1) || FACP[ModeloBarras::ix(i, t, d.npd)] == 0.0f) continue;
                if (d.INVP[ModeloBarras::ix(i, t, d.npd) + static_cast<std::size_t>((f - 1) * d.npd * d.nt)] >
                    0)
                    return true;
            }
    return false;
}

// DKEBNA = Derivada de la K Elemental de Barra Articulada: the translational block k' of the rate of the
// bar stiffness (EA/L) c c^T, K' = [k', -k'; -k', k']: property rate dA (t = E dA / L, the direction
// fixed) or geometry variable g (t = -A E dL / L^2, dc = (d(dx) - dL c) / L).
Bloque DKEBNA(const ModeloBarras& m, const DisenoBarras& d, int e, double dA, int g) {
    const int a = m.nudo(e, 1), b = m.nudo(e, 2), p = m.conjunto(e);
    const double L = m.LONG[static_cast<std::size_t>(e - 1)], A = m.area(p), E = m.E(m.material(e));
    std::array<double, 3> c{}, dc{};
    for (int k = 1; k <= std::min(m.ndim, 3); ++k)
        c[static_cast<std::size_t>(k - 1)] = (m.x(b, k) - m.x(a, k)) / L;
    double t = E * dA / L;
    if (g > 0) {
        const double dL = D_LONG(m, d, a, b, L, g);
        t = -A * E * dL / (L * L);
        for (int k = 1; k <= std::min(m.ndim, 3); ++k)
            dc[static_cast<std::size_t>(k - 1)] =
                (d.dcoo(b, k, g) - d.dcoo(a, k, g) - dL * c[static_cast<std::size_t>(k - 1)]) / L;
    }
    const double s = A * E / L;
    Bloque k{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) k[i][j] = t * c[i] * c[j] + s * (dc[i] * c[j] + c[i] * dc[j]);
    return k;
}

}  // namespace

// MDFGDX = Modulo de Derivadas de F y G respecto de X: for every design variable ascending and every flagged
// load case ascending, the record (case, variable, variable, P(1..NEQ)).
//   unidad [in] the unit of "DFDX", rewound here
//   casos  [in] NHC flags: 1 the case holds a derivable restriction
// Store:   reads the model and design arrays (D_AREA, DCOO), FACP.
// Blocks:  IESTADO through ERRIRR "MDFGDX" (an array missing), "EDFGDX  " (a law with a second term or
//          factor in use: three lines in the errors file and no record; a failing query or write).
// Notes:   a property variable reaches the bars of the design property whose law it drives (dA =
//          D_AREA), a geometry variable the bars whose nodes it moves (dL by D_LONG); a material variable
//          none (a zero record). Self weight rho A L g / 2 at each end node: its rate with dA or dL.
void MDFGDX(int unidad, std::span<const std::int32_t> casos) {
    ModeloBarras m;
    DisenoBarras d;
    if (reune_modelo(m) != 0 || reune_diseno(d) != 0 ||
        (d.npd > 0 && !store::EXISTE_B(catalogues::kFactoresLey)))
        return store::ERRIRR("MDFGDX");
    if (varias_variables(d)) {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kVariasVariables});
        input::registra_err({msj::kNoImplementadaDer});
        input::registra_err({" NPD= ", d.npd, " NMTAP= ", d.nt, " NMVAP= ", d.nf});
        return store::ERRIRR("EDFGDX  ");
    }
    if (fileio::rebobina(unidad) != 0) return store::ERRIRR("EDFGDX  ");
    std::vector<double> F(static_cast<std::size_t>(std::max(m.neq, 0)));
    for (int v = 1; v <= d.nvd; ++v) {
        const int clase = d.clase(v), g = clase == 2 ? d.numero(v) : 0;
        for (int caso = 1; caso <= std::min<int>(m.nhc, static_cast<int>(casos.size())); ++caso) {
            if (casos[static_cast<std::size_t>(caso - 1)] == 0) continue;
            std::ranges::fill(F, 0.0);
            bool gravedad = false;
            for (int k = 1; k <= m.ndim; ++k) gravedad = gravedad || m.gravedad(caso, k) != 0.0;
            for (int e = 1; e <= m.ne && (clase == 1 || clase == 2); ++e) {
                const int a = m.nudo(e, 1), b = m.nudo(e, 2), p = m.conjunto(e), pd = d.propiedad(p);
                if (clase == 1 ? !d.gobierna(pd, v) : !d.mueve(a, b, g)) continue;
                const double L = m.LONG[static_cast<std::size_t>(e - 1)];
                const double dA = clase == 1 ? d.d_area(pd, v) : 0.0,
                             dL = clase == 2 ? D_LONG(m, d, a, b, L, g) : 0.0;
                const auto suma = [&](int n, int k, double valor) {
                    if (const int q = m.ecuacion(n, k); q >= 1 && q <= m.neq)
                        F[static_cast<std::size_t>(q - 1)] += valor;
                };
                if (gravedad) {
                    const double peso = m.rho(m.material(e)) * (clase == 1 ? dA * L : m.area(p) * dL) * 0.5;
                    for (const int n : {a, b})
                        for (int k = 1; k <= m.ndim; ++k) suma(n, k, m.gravedad(caso, k) * peso);
                }
                const Bloque kp = DKEBNA(m, d, e, dA, g);
                std::array<double, 6> ua{}, ub{};
                std::int32_t estado = 0;
                if (analysis::inf_desp(a, caso, "DESN", estado, ua) != 0 ||
                    analysis::inf_desp(b, caso, "DESN", estado, ub) != 0 ||
                    store::estado_general.IESTADO != 0)
                    return store::ERRIRR("EDFGDX  ");
                for (int i = 1; i <= std::min(m.ndim, 3); ++i) {
                    double f = 0.0;
                    for (int j = 1; j <= std::min(m.ndim, 3); ++j)
                        f += kp[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] *
                             (ub[static_cast<std::size_t>(j - 1)] - ua[static_cast<std::size_t>(j - 1)]);
                    suma(b, i, -f);
                    suma(a, i, f);
                }
            }
            const std::array<std::int32_t, 3> cabecera{caso, v, v};
            if (fileio::escribe_sin_formato(
                    unidad, {std::as_bytes(std::span(cabecera)), std::as_bytes(std::span(F))}) != 0)
                return store::falla_escritura("EDFGDX  ", unidad);
        }
    }
}

}  // namespace control

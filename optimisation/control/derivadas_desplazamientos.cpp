// optimisation/control/derivadas_desplazamientos.cpp: the gradients dg/du of the derivable restrictions
// with respect to the nodal displacements (MDPGDU), one record of the job file "DGDU" each. Called by
// MDERAR; calls the force, buckling and displacement queries and platform/fileio. Store: reads the model
// arrays, I_RD, DADM; writes the records.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/results/resultados.h"
#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace msj = mensaje_sensibilidad;

// MDPGDU = Modulo de Derivadas Parciales de G respecto de U: for every flagged load case ascending and every
// derivable restriction of that case in slot order, the record (case, restriction, IRA, v(1..NEQ)).
//   unidad [in] the unit of "DGDU", positioned where the records go
//   casos  [in] NHC flags: 1 the case holds a derivable restriction
// Returns: the records written; -1 after ERRIRR "MDPGDU" (an array missing), or "EDPGDU" (a failing query
//          or write; a compressed "PAND" bar of buckling kind "PANE" or "ASCE": two lines in the errors
//          file), the remaining records not written.
// Notes:   "DESP" g = 1 - |u|/D: v(q) = -1/DADM(k, 1) for u >= 0, +1/DADM(k, 2) for u < 0 at the equation q
//          of its node and degree of freedom (none when restrained). "TENS" and "PAND" of bar a-b,
//          sigma = E (u_b - u_a).c / L: v = s c at the translations of b, -s c at those of a, with
//          s = -E / (SIGT L) in tension and E omega / (SIGC L) in compression (the allowable stresses of the
//          restriction value: the element's, from its design characteristics or its material; "PAND" "PANW":
//          omega = max(W1, W2), held constant; "TENS" omega 1); rotations 0. "ESBE": zero vector.
int MDPGDU(int unidad, std::span<const std::int32_t> casos) {
    ModeloBarras m;
    std::vector<Derivable> lista;
    int nra = 0, nf_rd = 0, nc = 0;
    if (reune_modelo(m) != 0 ||
        (store::EXISTE_B(problema::kListaRD) && (!dimensiones(problema::kListaRD, nf_rd, nc) ||
                                                 !store::EXISTE_B(problema::kDesplazamientoAdmisible)))) {
        store::ERRIRR("MDPGDU");
        return -1;
    }
    if (lista_derivables(lista, nra, "MDPGDU") != 0) return -1;
    const auto falla = [] {
        store::ERRIRR("EDPGDU");
        return -1;
    };
    std::vector<double> v(static_cast<std::size_t>(std::max(m.neq, 0)));
    int escritos = 0;
    for (int caso = 1; caso <= std::min<int>(m.nhc, static_cast<int>(casos.size())); ++caso) {
        if (casos[static_cast<std::size_t>(caso - 1)] == 0) continue;
        for (const Derivable& r : lista) {
            if (r.caso != caso) continue;
            std::ranges::fill(v, 0.0);
            const auto pon = [&](int n, int k, double valor) {
                if (const int q = m.ecuacion(n, k); q >= 1 && q <= m.neq)
                    v[static_cast<std::size_t>(q - 1)] = valor;
            };
            if (r.tipo == "DESP") {
                const auto ird = store::vista<const std::int32_t>(problema::kListaRD);
                const auto dadm = store::vista<const float>(problema::kDesplazamientoAdmisible);
                const int n = ird[ModeloBarras::ix(r.fila, 1, nf_rd)],
                          gdl = ird[ModeloBarras::ix(r.fila, 2, nf_rd)];
                std::array<double, 6> u{};
                std::int32_t estado = 0;
                if (gdl < 1 || gdl > m.ngdl || gdl > 6 ||
                    analysis::inf_desp(n, caso, "DESN", estado, u) != 0 || store::estado_general.IESTADO != 0)
                    return falla();
                const double d = u[static_cast<std::size_t>(gdl - 1)];
                const double limite =
                    static_cast<double>(dadm[ModeloBarras::ix(r.fila, d >= 0.0 ? 1 : 2, nf_rd)]);
                pon(n, gdl, (d >= 0.0 ? -1.0 : 1.0) / limite);
            } else if (!(r.tipo == "ESBE")) {
                const int e = r.elemento, a = m.nudo(e, 1), b = m.nudo(e, 2);
                double fx1 = 0.0, omega = 1.0;
                if (!fuerza_elemento(e, caso, "FX1 ", fx1)) return falla();
                const double N = -fx1;
                const bool traccion = r.tipo == "TENS" ? N > 0.0 : N >= 0.0;
                if (r.tipo == "PAND" && !traccion) {
                    if (r.subtipo == "PANE" || r.subtipo == "ASCE") {
                        input::registra_err({msj::kErrorCorto});
                        input::registra_err(
                            {msj::kDerivadas, r.subtipo == "PANE" ? msj::kEuler : msj::kAsce});
                        return falla();
                    }
                    double w1 = 1.0, w2 = 1.0;
                    if (r.subtipo == "PANW" && (!dato_pandeo(e, "W1  ", w1) || !dato_pandeo(e, "W2  ", w2)))
                        return falla();
                    omega = std::max(w1, w2);
                }
                double limite = 0.0;
                if (!real_elemento(e, traccion ? "SIGT" : "SIGC", limite)) return falla();
                const double L = m.LONG[static_cast<std::size_t>(e - 1)], E = m.E(m.material(e));
                const double s = traccion ? -E / (limite * L) : E * omega / (limite * L);
                for (int k = 1; k <= std::min(m.ndim, m.ngdl); ++k) {
                    const double ck = (m.x(b, k) - m.x(a, k)) / L;
                    pon(b, k, s * ck);
                    pon(a, k, -s * ck);
                }
            }
            const std::array<std::int32_t, 3> cabecera{caso, r.irest, r.ira};
            if (fileio::escribe_sin_formato(
                    unidad, {std::as_bytes(std::span(cabecera)), std::as_bytes(std::span(v))}) != 0) {
                store::falla_escritura("EDPGDU", unidad);
                return -1;
            }
            ++escritos;
        }
    }
    return escritos;
}

}  // namespace control

// checks/peso_puntual.cpp: the stress that a weight hung at the middle of a bar adds to it: its
// component across the bar bends it as a simply supported beam, its component along the bar loads it
// axially, half at each end. Called by the optimisation control's pin-jointed member stresses; calls
// the store (PESOM, DIRPM), the element, node and model queries, the errors file and ERRIRR.
// Blocks: EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "analysis/results/resultados.h"
#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "input/input.h"
#include "store/store.h"

namespace checks {

namespace {

constexpr double kMedioPi = 1.570796327;  // pi / 2 of the transverse factor

// The weight and its direction (as many components as DIRPM holds, at most 3); 1 when either is missing.
int lee_peso(double& P, std::array<double, 3>& direccion) {
    const store::PrefijoPrestado prefijo(analysis::kPrefijoPrograma1, analysis::kPrefijoPrograma2);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (prefijo.estado() != 0 || store::LECMDD(kPesom, P) != 0 ||
        store::TAMANO(kDirpm, nf, nc, np, tipo, palabras) != 0)
        return 1;
    const auto n = static_cast<std::size_t>(std::clamp(nf * nc * np, 0, 3));
    return store::LECMDD_B(kDirpm, std::span<double>(direccion).first(n));
}

}  // namespace

// REST_PM = RESTricción de Peso en el Medio: s = |sin a P L / (4 Wy)| + |cos a P / (2 A)|, a the angle
// between the bar (node 1 to node 2) and the unit direction of DIRPM, P = PESOM.
//   ke [in] the bar, 1..NE; s [out] the stress, in the model's units
// Notes:   DIRPM is normalised; a zero direction, a missing PESOM or DIRPM and a failed query write
//          their lines and raise ERRIRR "REST_PM" (s unwritten). cos a is kept within [-1, 1].
void REST_PM(int ke, double& s) {
    double P = 0.0, L = 0.0, A = 0.0, Wy = 0.0;
    std::array<double, 3> direccion{}, x1{}, x2{};
    std::int32_t n1 = 0, n2 = 0, ndim = 0;
    if (lee_peso(P, direccion) != 0 || acero::real_de(ke, "LONG", L) != 0 ||
        acero::real_de(ke, "A   ", A) != 0 || acero::real_de(ke, "Wy  ", Wy) != 0 ||
        acero::nudos_de(ke, n1, n2) != 0 || acero::modelo_de("NDIM", ndim) != 0 ||
        acero::coordenadas_de(n1, x1) != 0 || acero::coordenadas_de(n2, x2) != 0) {
        store::ERRIRR("REST_PM");
        return;
    }
    const auto n = static_cast<std::size_t>(std::clamp(ndim, 0, 3));
    double norma = 0.0;
    for (std::size_t k = 0; k < n; ++k) norma += direccion[k] * direccion[k];
    norma = std::sqrt(norma);
    if (norma == 0.0) {
        input::registra_err({mensaje_acero::kDireccionNula});
        store::ERRIRR("REST_PM");
        return;
    }
    double c = 0.0;
    for (std::size_t k = 0; k < n; ++k) c += direccion[k] / norma * (x2[k] - x1[k]) / L;
    const double alfa = std::acos(std::clamp(c, -1.0, 1.0));
    s = std::abs(std::cos(kMedioPi - alfa) * P * L * 0.25 / Wy) + std::abs(P * std::cos(alfa) * 0.5 / A);
}

}  // namespace checks

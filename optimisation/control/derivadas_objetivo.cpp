// optimisation/control/derivadas_objetivo.cpp: the analytic derivatives of the objective (MDERAF): the
// element sums of the objective kinds differentiated through the area rates (property variables) and the
// length rates (geometry variables). Called by MDEREF; calls the model-size queries and D_LONG. Store:
// reads TFUN, TCOS, COST, NMD, the model and design arrays of ModeloBarras and DisenoBarras; writes DFOB.
#include <algorithm>

#include "design/design.h"
#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_sensibilidad;

// The rates of one element's objective term with respect to its area (por_area) or its length, by the
// objective kind and the cost basis of its property set: weight A L rho, volume A L, length L, surface A,
// costs L c, A c, A L c, A L rho c ("CPUL", "CPUS", "CPUV", "CPUP").
double coeficiente(const store::Texto<4>& tfun, const store::Texto<4>& base, double coste, double A, double L,
                   double rho, bool por_area) {
    if (tfun == "PESO") return (por_area ? L : A) * rho;
    if (tfun == "VOLU") return por_area ? L : A;
    if (tfun == "LONG") return por_area ? 0.0 : 1.0;
    if (tfun == "SUPE") return por_area ? 1.0 : 0.0;
    if (!(tfun == "COST") && !(tfun == "COSC")) return 0.0;
    if (base == "CPUL") return por_area ? 0.0 : coste;
    if (base == "CPUS") return por_area ? coste : 0.0;
    if (base == "CPUV") return coste * (por_area ? L : A);
    if (base == "CPUP") return coste * rho * (por_area ? L : A);
    return 0.0;
}

}  // namespace

// MDERAF = Modulo de DERivadas Analiticas de la Funcion objetivo: DFOB(v), the derivative of the objective
// with respect to every design variable v.
// Store:   reads TFUN, TCOS and COST (cost kinds), NMD, the model and design arrays (D_AREA, DCOO); writes
//          DFOB(1..NVD).
// Blocks:  IESTADO through ERRIRR "MDERAF": an array missing, or a problem with design materials (three
//          lines in the errors file; DFOB untouched).
// Notes:   property variable v: sum over the bars of (d term / d A) D_AREA(pd, v); geometry variable g:
//          sum of (d term / d L) dL, dL by D_LONG. "LONG" and "SUPE" have their real rates (the length
//          and area sums); "COSH" and material variables give 0. Bars only (LONG, PROE column 1).
void MDERAF() {
    ModeloBarras m;
    DisenoBarras d;
    Cuentas c;
    store::Texto<4> tfun;
    std::int32_t nmd = 0;
    if (lee_cuentas(c, false) != 0 || !store::EXISTE_B(kDerivadasObjetivo) ||
        lee_palabra(problema::kTipoObjetivo, tfun) != 0 ||
        (store::EXISTE_B(problema::kNumeroMateriales) &&
         store::LECMDE(problema::kNumeroMateriales, nmd) != 0))
        return store::ERRIRR("MDERAF");
    if (nmd >= 1) {
        input::registra_err({msj::kErrorAsteriscos});
        input::registra_err({msj::kFuncionObjetivo});
        input::registra_err({msj::kConMaterial});
        return store::ERRIRR("MDERAF");
    }
    const bool coste = tfun == "COST" || tfun == "COSC";
    Lista tcos;
    if ((coste && (lee_lista(problema::kBaseCoste, tcos) != 0 || !store::EXISTE_B(problema::kFactorCoste))) ||
        reune_modelo(m) != 0 || reune_diseno(d) != 0)
        return store::ERRIRR("MDERAF");
    const auto cost = coste ? store::vista<const float>(problema::kFactorCoste) : std::span<const float>{};
    const auto DFOB = store::vista<double>(kDerivadasObjetivo);
    const int nvd = std::min<int>(d.nvd, static_cast<int>(DFOB.size()));
    for (int v = 1; v <= nvd; ++v) {
        double suma = 0.0;
        const int clase = d.clase(v);
        for (int e = 1; clase != 3 && e <= m.ne; ++e) {
            const int a = m.nudo(e, 1), b = m.nudo(e, 2), p = m.conjunto(e), pd = d.propiedad(p);
            const double L = m.LONG[static_cast<std::size_t>(e - 1)], A = m.area(p),
                         rho = m.rho(m.material(e));
            store::Texto<4> base;
            double cp = 0.0;
            if (coste && p >= 1 && p <= static_cast<int>(std::min(tcos.size(), cost.size()))) {
                base = tcos[static_cast<std::size_t>(p - 1)];
                cp = static_cast<double>(cost[static_cast<std::size_t>(p - 1)]);
            }
            if (clase == 1) {
                if (pd >= 1 && pd <= d.npd)
                    suma += coeficiente(tfun, base, cp, A, L, rho, true) * d.d_area(pd, v);
            } else if (clase == 2 && d.mueve(a, b, d.numero(v))) {
                suma += coeficiente(tfun, base, cp, A, L, rho, false) * D_LONG(m, d, a, b, L, d.numero(v));
            }
        }
        DFOB[static_cast<std::size_t>(v - 1)] = suma;
    }
}

}  // namespace control

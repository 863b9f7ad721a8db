// optimisation/control/restricciones_esbeltez.cpp: the slenderness restrictions of one load case
// (ERESTE): the standard rule (kind 31) against the tension or compression limit by the sign of the axial
// force, and the ASCE rule of the member checks (kind 32). Called by ERESTS; calls the restriction query
// ("EVRD"), the element, force and buckling queries and RESTE_ASCE.
// Store: reads and writes I_RE (column 2), IREDE when grouped; slots through the slot helpers.
#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/checks.h"
#include "input/archivos_texto.h"
#include "optimisation/control/control.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {
namespace msj = mensaje_control;
constexpr double kTolerancia = 1.0e-6;  // axial force below which a bar counts as in tension
}  // namespace

// ERESTE = Evaluacion de RESTricciones de Esbeltez: the rows of I_RE for one load case.
//   nre      [in]     rows of I_RE (every row takes a slot, whatever case it was last stored for)
//   npg      [in]     property sets
//   caso     [in]     the load case: its axial force chooses the limit
//   agrupada [in]     LREDE: one slot per property set (slot = entry contador + set), least value kept
//   contador [in,out] the last slot taken; grouped: ends at its entry value + npg
// Store:   kind 31: 1 - max(ESB1, ESB2) / L, L = ESBC when "FX1 " > 1e-6 (compression), else ESBT;
//          kind 32: RESTE_ASCE with ESBT, ESBC. Stored with (kind, row, case) and I_RE(r, 2) = caso;
//          grouped: (kind, set, case), IREDE(set, caso) = the element of the row kept. A slot whose
//          evaluate flag (IRES) is not 1 is taken and left as it is.
// Blocks:  a failing query or a kind code other than 31 and 32 (errors file) ends the case with
//          ERRIRR "ERESTE".
void ERESTE(int nre, int npg, int caso, bool agrupada, int& contador) {
    int nf_re = 0, nc_re = 0;
    Huecos h;
    if (!dimensiones(problema::kListaRE, nf_re, nc_re) || nc_re < 3 || nf_re < nre ||
        store::LECMDE(problema::kNumRestricciones, h.nrest) != 0 || huecos_actuales(h) != 0) {
        store::ERRIRR("ERESTE");
        return;
    }
    auto ire = [&](int r, int k) -> std::int32_t& {
        return store::vista<std::int32_t>(
            problema::kListaRE)[static_cast<std::size_t>((k - 1) * nf_re + r - 1)];
    };
    const int base = contador;
    for (int r = 1; r <= nre; ++r) {
        const std::int32_t e = ire(r, 1), codigo = ire(r, 3);
        std::int32_t grupo = 0, evalua = 0;
        store::Texto<4> w;
        if (!entero_elemento(e, "KPG ", grupo) || (agrupada && (grupo < 1 || grupo > npg))) {
            store::ERRIRR("ERESTE");
            return;
        }
        const int s = agrupada ? base + grupo : contador + 1;
        contador = s;
        if (!consulta_restriccion(s, caso, "EVRD", evalua, w)) {
            store::ERRIRR("ERESTE");
            return;
        }
        if (evalua != 1) continue;
        double esbt = 0.0, esbc = 0.0, valor = std::numeric_limits<double>::quiet_NaN();
        if (!dato_pandeo(e, "ESBT", esbt) || !dato_pandeo(e, "ESBC", esbc)) {
            store::ERRIRR("ERESTE");
            return;
        }
        if (codigo == 31) {
            double l1 = 0.0, l2 = 0.0, fx1 = 0.0;
            if (!dato_pandeo(e, "ESB1", l1) || !dato_pandeo(e, "ESB2", l2) ||
                !fuerza_elemento(e, caso, "FX1 ", fx1)) {
                store::ERRIRR("ERESTE");
                return;
            }
            valor = 1.0 - std::max(l1, l2) / (fx1 > kTolerancia ? esbc : esbt);
        } else if (codigo == 32) {
            checks::RESTE_ASCE(e, caso, static_cast<float>(esbt), static_cast<float>(esbc), valor);
        } else {
            input::registra_err({msj::kErrorEsbeltez});
            input::registra_err({msj::kIndiceEsbeltez});
            input::registra_err({msj::kElementoEsbeltez, e, msj::kIndice, codigo});
            store::ERRIRR("ERESTE");
            return;
        }
        if (std::isnan(valor)) continue;
        if (!agrupada) {
            if (anota(h, s, valor, codigo, r, caso)) ire(r, 2) = caso;
        } else if (anota_minimo(h, s, valor, codigo, grupo, caso)) {
            ire(r, 2) = caso;
            int nf_red = 0, nc_red = 0;
            if (dimensiones(problema::kReducidaRE, nf_red, nc_red) && grupo >= 1 && grupo <= nf_red &&
                caso <= nc_red)
                store::vista<std::int32_t>(
                    problema::kReducidaRE)[static_cast<std::size_t>((caso - 1) * nf_red + grupo - 1)] = e;
        }
    }
    if (agrupada) contador = base + npg;
}

}  // namespace control

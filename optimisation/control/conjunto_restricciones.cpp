// optimisation/control/conjunto_restricciones.cpp: the restriction set of an analysed design (ERESTS):
// every slot of REST and I_REST in the fixed order of kinds, with the filled flag IRLL of each slot; the
// slot and query helpers the stress and slenderness steps share. Called by OintAO; calls ERESTT,
// MRESTPG_V, mrestpl_v, ERESTE, the restriction query, the displacement query and AvisoUnFccrit.
// Store: reads I_RT, IRED, ESTC_RTP, LPESOM, ESTC_PM, LRED, I_RE, LREDE, ESTC_RE, I_RD, DADM, ESTC_RD,
// ESTC_REG, INFE; writes REST, I_REST (columns 1-3), IRLL (created or re-created at NREST).
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/results/resultados.h"
#include "checks/checks.h"
#include "input/archivos_texto.h"
#include "model/consultas.h"
#include "model/elementos.h"
#include "model/nudos.h"
#include "optimisation/control/control.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"
#include "store/estado_vigilado.h"

namespace control {

namespace msj = mensaje_control;

// ---------------------------------------------------------------------------------------------------
// Slots and one-answer queries
// ---------------------------------------------------------------------------------------------------

bool dimensiones(std::string_view nombre, int& nf, int& nc) {
    int np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::EXISTE_B(nombre) && store::TAMANO(nombre, nf, nc, np, tipo, palabras) == 0;
}

int huecos_actuales(Huecos& h) {
    int nc = 0, nr = 0, nl = 0;
    if (!dimensiones(problema::kTablaRestricciones, h.ld, nc) || nc < 3 ||
        !dimensiones(kValoresRestricciones, nr, nc) || !dimensiones(kRestriccionRellena, nl, nc))
        return 1;
    return h.nrest <= std::min({h.ld, nr, nl}) ? 0 : 1;
}

int huecos_del_pase(int nrest, Huecos& h) {
    h = Huecos{};
    h.nrest = std::max(nrest, 0);
    int nl = 0, nc = 0;
    if (dimensiones(kRestriccionRellena, nl, nc) && nl != std::max(h.nrest, 1) &&
        store::BORRA(kRestriccionRellena) != 0)
        return 1;
    if (!store::EXISTE_B(kRestriccionRellena) &&
        store::crea<std::int32_t>(kRestriccionRellena, std::max(h.nrest, 1)) != 0)
        return 1;
    if (huecos_actuales(h) != 0) return 1;
    const auto rest = store::vista<double>(kValoresRestricciones);
    std::fill_n(rest.begin(), h.nrest, 0.0);
    const auto irll = store::vista<std::int32_t>(kRestriccionRellena);
    std::fill(irll.begin(), irll.end(), 0);
    return 0;
}

namespace {
// The views of REST, I_REST and IRLL, taken again when the store's directory or the prefix changed
// since the last.
const Huecos& con_vistas(const Huecos& h) {
    const std::uint64_t cambios = store::cambios_directorio();
    const store::CTRLMD& c = store::ctrlmd;
    if (!h.con_vistas || h.cambios != cambios || !(h.prefijo1 == c.prefijo1.vista()) ||
        !(h.prefijo2 == c.prefijo2.vista())) {
        h.rest = store::vista<double>(kValoresRestricciones);
        h.i_rest = store::vista<std::int32_t>(problema::kTablaRestricciones);
        h.irll = store::vista<std::int32_t>(kRestriccionRellena);
        h.cambios = cambios;
        h.prefijo1 = c.prefijo1;
        h.prefijo2 = c.prefijo2;
        h.con_vistas = true;
    }
    return h;
}

void escribe_hueco(const Huecos& h, int s, double valor, std::int32_t codigo, std::int32_t fila,
                   std::int32_t caso) {
    const auto i = static_cast<std::size_t>(s - 1), ld = static_cast<std::size_t>(h.ld);
    h.rest[i] = valor;
    h.i_rest[i] = codigo;
    h.i_rest[i + ld] = fila;
    h.i_rest[i + 2 * ld] = caso;
    h.irll[i] = 1;
}
}  // namespace

bool anota(const Huecos& h, int s, double valor, std::int32_t codigo, std::int32_t fila, std::int32_t caso) {
    if (s < 1 || s > h.nrest) return false;
    escribe_hueco(con_vistas(h), s, valor, codigo, fila, caso);
    return true;
}

bool anota_minimo(const Huecos& h, int s, double valor, std::int32_t codigo, std::int32_t grupo,
                  std::int32_t caso) {
    if (s < 1 || s > h.nrest) return false;
    const auto i = static_cast<std::size_t>(s - 1);
    if (con_vistas(h).irll[i] != 0 && !(valor < h.rest[i])) return false;
    escribe_hueco(h, s, valor, codigo, grupo, caso);
    return true;
}

void marca_rellenos(const Huecos& h, int desde, int hasta) {
    const auto irll = con_vistas(h).irll;
    for (int s = std::max(desde, 1); s <= std::min(hasta, h.nrest); ++s)
        irll[static_cast<std::size_t>(s - 1)] = 1;
}

bool entero_elemento(int elemento, std::string_view orden, std::int32_t& n) {
    std::array<std::int32_t, 2> e{};
    std::array<double, 1> x{};
    std::array<store::Texto<4>, 1> w{};
    const bool ok = store::vigila_estado([&] { return model::Inf_elems(elemento, orden, e, x, w); }) == 0;
    n = e[0];
    return ok;
}
bool real_elemento(int elemento, std::string_view orden, double& x) {
    return model::real_elemento(elemento, orden, x) == 0;
}
bool texto_elemento(int elemento, std::string_view orden, store::Texto<4>& w) {
    std::array<std::int32_t, 1> e{};
    std::array<double, 1> r{};
    std::array<store::Texto<4>, 1> t{};
    const bool ok = store::vigila_estado([&] { return model::Inf_elems(elemento, orden, e, r, t); }) == 0;
    w = t[0];
    return ok;
}
bool fuerza_elemento(int elemento, int caso, std::string_view orden, double& x) {
    std::int32_t cuenta = 0;
    std::array<double, 12> v{};
    const bool ok =
        store::vigila_estado([&] { return analysis::inf_esfs(elemento, caso, orden, cuenta, v); }) == 0;
    x = v[0];
    return ok;
}
bool dato_pandeo(int elemento, std::string_view orden, double& x) {
    std::int32_t ires = 0;
    store::Texto<4> t;
    x = 0.0;
    return store::vigila_estado(
               [&] { return checks::Inf_Pandeo(elemento, orden, ires, x, t) != 0 ? 1 : ires; }) == 0;
}
bool entero_modelo(std::string_view orden, std::int32_t& n) {
    double x = 0.0;
    store::Texto<4> t;
    return store::vigila_estado([&] { return model::inf_pc_a(0, orden, n, x, t); }) == 0;
}
bool consulta_restriccion(int k, int caso, std::string_view orden, std::int32_t& n, store::Texto<4>& w) {
    double x = 0.0;
    return consulta_restriccion(k, caso, orden, n, x, w);
}
bool consulta_restriccion(int k, int caso, std::string_view orden, std::int32_t& n, double& x,
                          store::Texto<4>& w) {
    return store::vigila_estado([&] { return problema::inf_rests(k, caso, orden, n, x, w); }) == 0;
}
std::vector<std::int32_t> enteros(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<const std::int32_t>(nombre);
    return {v.begin(), v.end()};
}
std::int32_t marca(const std::vector<std::int32_t>& v, int i) {
    return i >= 1 && i <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i - 1)] : 0;
}

// ---------------------------------------------------------------------------------------------------
// ERESTS
// ---------------------------------------------------------------------------------------------------

namespace {

// A logical scalar; false when it does not exist.
bool logico(std::string_view nombre) {
    bool v = false;
    return store::EXISTE_B(nombre) && store::LECMDL(nombre, v) == 0 && v;
}

// Step 1: stress and buckling rows, case after case.
void paso_tensiones(const CuentasRestricciones& c, int& contador, bool lasce, std::string_view norma) {
    std::int32_t npg = 0, nhc = 0;
    int nf = 0, nc = 0;
    if (!entero_modelo("NPG ", npg) || !entero_modelo("NHC ", nhc) || !dimensiones(model::kInfe, nf, nc) ||
        !store::EXISTE_B(problema::kListaRT) || !store::EXISTE_B(problema::kCasosRT)) {
        store::ERRIRR("MRESTT");
        return;
    }
    const bool agrupada = logico(problema::kAgrupaRT);
    if (agrupada && !store::EXISTE_B(problema::kReducidaRT)) {
        store::ERRIRR("MRESTT");
        return;
    }
    const bool lpesom = logico(problema::kPesoMontadorSi);
    const std::vector<std::int32_t> estc = enteros(problema::kCasosRT);
    const std::vector<std::int32_t> estc_pm =
        lpesom ? enteros(problema::kCasosPM) : std::vector<std::int32_t>{};
    for (int i = 1; i <= nhc; ++i)
        if (marca(estc, i) == 1)
            ERESTT(c.nrt, contador, agrupada, i, npg, lpesom && marca(estc_pm, i) >= 1, lasce, norma);
}

// Steps 2 and 3: the buckling restrictions of the member checks, their slots marked filled.
void paso_pandeo(const Huecos& h, int& contador, int filas, bool global) {
    const int antes = contador;
    {
        const checks::SalidaRestricciones salida{
            store::vista<double>(kValoresRestricciones).first(static_cast<std::size_t>(h.nrest)),
            store::vista<std::int32_t>(problema::kTablaRestricciones), h.ld, contador};
        if (global)
            checks::MRESTPG_V(salida, filas);
        else
            checks::mrestpl_v(salida, filas);
    }
    marca_rellenos(h, antes + 1, contador);
}

// Step 4: slenderness rows, case after case.
void paso_esbeltez(int& contador) {
    std::int32_t npg = 0, nre = 0, nhc = 0;
    if (!entero_modelo("NPG ", npg) || !entero_modelo("NHC ", nhc) || !store::EXISTE_B(problema::kListaRE) ||
        !store::EXISTE_B(problema::kCasosRE) || store::LECMDE(problema::kNumRE, nre) != 0) {
        store::ERRIRR("MRESTE");
        return;
    }
    const bool agrupada = logico(problema::kAgrupaRE);
    if (agrupada && !store::EXISTE_B(problema::kReducidaRE)) {
        store::ERRIRR("MRESTE");
        return;
    }
    const std::vector<std::int32_t> estc = enteros(problema::kCasosRE);
    for (int i = 1; i <= nhc; ++i)
        if (marca(estc, i) == 1) ERESTE(nre, npg, i, agrupada, contador);
}

// Step 5: displacement rows of each marked case; a slot not to be evaluated is taken and left unfilled.
void paso_desplazamientos(const Huecos& h, int nrd, int& contador) {
    std::int32_t nhc = 0;
    int nf_rd = 0, nf_dadm = 0, nc = 0;
    if (!entero_modelo("NHC ", nhc) || !dimensiones(problema::kListaRD, nf_rd, nc) || nc < 3 ||
        !dimensiones(problema::kDesplazamientoAdmisible, nf_dadm, nc) || nc < 2 || nf_rd < nrd ||
        nf_dadm < nrd || !store::EXISTE_B(problema::kCasosRD)) {
        store::ERRIRR("MRESTD");
        return;
    }
    const std::vector<std::int32_t> estc = enteros(problema::kCasosRD);
    const std::vector<std::int32_t> ird = enteros(problema::kListaRD);
    const auto dadm_v = store::vista<const float>(problema::kDesplazamientoAdmisible);
    const std::vector<float> dadm(dadm_v.begin(), dadm_v.end());
    const auto rd = [&](int r, int k) { return ird[static_cast<std::size_t>((k - 1) * nf_rd + r - 1)]; };
    for (int i = 1; i <= nhc; ++i) {
        if (marca(estc, i) != 1) continue;
        for (int r = 1; r <= nrd; ++r) {
            if (rd(r, 3) != i) continue;
            ++contador;
            std::int32_t evalua = 0;
            store::Texto<4> w;
            if (!consulta_restriccion(contador, i, "EVRD", evalua, w)) {
                store::ERRIRR("ERESTD");
                break;
            }
            if (evalua != 1) continue;
            std::int32_t estado = 0;
            std::array<double, 6> u{};
            const int gdl = rd(r, 2);
            if (gdl < 1 || gdl > 6 || analysis::inf_desp(rd(r, 1), i, "DESN", estado, u) != 0) {
                store::ERRIRR("ERESTD");
                break;
            }
            const double d = u[static_cast<std::size_t>(gdl - 1)];
            const double admisible = dadm[static_cast<std::size_t>((d >= 0.0 ? 0 : nf_dadm) + r - 1)];
            anota(h, contador, 1.0 - std::fabs(d / static_cast<double>(admisible)), 4, r, i);
        }
    }
}

// Step 6: one global-stability slot per marked case, from the critical load factor.
void paso_estabilidad(const Huecos& h, int& contador) {
    std::int32_t nhc = 0;
    if (!entero_modelo("NHC ", nhc) || !store::EXISTE_B(problema::kCasosREG)) {
        store::ERRIRR("MREST_EG");
        return;
    }
    const std::vector<std::int32_t> estc = enteros(problema::kCasosREG);
    for (int i = 1; i <= nhc; ++i) {
        if (marca(estc, i) != 1) continue;
        double factor = 0.0;
        analysis::AvisoUnFccrit(i, factor);
        anota(h, ++contador, factor - 1.0, 9, 1, i);
    }
}

// Step 7: the validity of a shape design's mesh, one slot: the smallest corner sine of the mesh's elements
// (model::seno_minimo_esquinas) less kSenoMinimoMalla. Its elements turn counterclockwise and fold over as
// a corner turns reentrant or flat; a bound the solvers see keeps every design they try meshable.
void paso_malla(const Huecos& h, int& contador) {
    std::int32_t ne = 0;
    int nf_c = 0, nc_c = 0, nf_e = 0, nc_e = 0;
    if (!entero_modelo("NE  ", ne) || !dimensiones(model::kCoor, nf_c, nc_c) || nc_c < 2 ||
        !dimensiones(model::kInfe, nf_e, nc_e) || nc_e < 4 || nf_e < ne) {
        store::ERRIRR("MREST_M");
        return;
    }
    const auto coor = store::vista<const double>(model::kCoor);
    const auto infe = store::vista<const std::int32_t>(model::kInfe);
    double minimo = 1.0;
    for (int e = 0; e < ne; ++e) {
        std::array<double, 4> x{}, y{};
        for (int k = 0; k < 4; ++k) {
            const std::int32_t n = infe[static_cast<std::size_t>(k * nf_e + e)];
            if (n < 1 || n > nf_c) {
                store::ERRIRR("MREST_M");
                return;
            }
            x[static_cast<std::size_t>(k)] = coor[static_cast<std::size_t>(n - 1)];
            y[static_cast<std::size_t>(k)] = coor[static_cast<std::size_t>(nf_c + n - 1)];
        }
        minimo = std::min(minimo, model::seno_minimo_esquinas(x, y));
    }
    anota(h, ++contador, minimo - kSenoMinimoMalla, problema::kCodigoMalla, 1, 1);
}

}  // namespace

// ERESTS = Evaluacion de RESTricciones: the restriction slots of the analysed design.
//   cuentas [in] the rows of each kind's list and NREST
//   lasce   [in] the ASCE checks of angle members are on (bars go to TENART)
//   norma   [in] the design standard; "NBE-MV" sends stress and buckling rows to REST_PM_TP
// Store:   REST(1..NREST) and IRLL cleared (IRLL created or re-created at NREST), then every slot
//          written with its value, I_REST columns 1-3 (kind code, row or property set, load case) and
//          IRLL 1. Reads the lists and case marks of the problem. May move arrays (member checks).
// Blocks:  IESTADO 1 after any failure (ERRIRR under the step's name); the next step still runs.
// Notes:   slots are ordered by kind, then load case, then row (property set when grouped); a shape
//          design's mesh validity is the last slot (code kCodigoMalla, row 1, case 1). A slot no
//          step fills (a displacement not to be evaluated, a check that gives no value) stays unfilled;
//          nothing is stored beyond NREST, and a count other than NREST is reported ("ERESTS").
void ERESTS(const CuentasRestricciones& cuentas, bool lasce, std::string_view norma) {
    Huecos h;
    if (huecos_del_pase(cuentas.nrest, h) != 0) {
        store::ERRIRR("ERESTS");
        return;
    }
    int contador = 0;
    if (cuentas.nrt >= 1) paso_tensiones(cuentas, contador, lasce, norma);
    if (cuentas.nrpg >= 1) paso_pandeo(h, contador, cuentas.nrpg, true);
    if (cuentas.nrpl >= 1) paso_pandeo(h, contador, cuentas.nrpl, false);
    if (cuentas.nre >= 1) paso_esbeltez(contador);
    if (cuentas.nrd >= 1) paso_desplazamientos(h, cuentas.nrd, contador);
    if (cuentas.nreg >= 1) paso_estabilidad(h, contador);
    if (cuentas.nrm >= 1) paso_malla(h, contador);
    if (contador != h.nrest) {
        input::registra_err({msj::kErrorEspacios});
        input::registra_err(
            {msj::kCalculadas, contador, msj::kDistinto, msj::kDefinido, h.nrest, msj::kCierre});
        store::ERRIRR("ERESTS");
    }
}

}  // namespace control

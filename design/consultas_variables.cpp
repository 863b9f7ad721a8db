// design/consultas_variables.cpp: INF_VARS, the query on design variables by order word (counts,
// kinds, states, carriers, bounds and values), with the positions of its arrays kept between calls and
// watched through the store's position registry. Called by the optimisation control, the optimisers and
// the graphs; calls the store (lookup, registry), the messages and ERRIRR.
// Store: reads I_VDIS, VDIS, DMIN, DMAX, VOPT, INDV and, for "TOEF" problems, INVP.
// Blocks: PosicionesInfVars; ControlProblema.IDPU; IESTADO.
#include <algorithm>
#include <string>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "store/store.h"

namespace design {

PosicionesInfVars posiciones_inf_vars;

void reinicia_posiciones_inf_vars() { posiciones_inf_vars = PosicionesInfVars{}; }

namespace {

constexpr std::string_view kEtiqueta = "VARS";  // owner tag of the registry entry

// Fetches every position and extent afresh and registers the highest word position; 1 when a lookup
// failed (the store's line in the warnings file).
int renueva(PosicionesInfVars& c) {
    Extension ivdis, vdis, dmin, dmax, vopt, indv, invp;
    if (store::BUSCA(kDescriptorVariables, c.I_VDIS) != 0 ||
        busca_extension(kDescriptorVariables, ivdis) != 0 ||
        store::BUSCA(catalogues::kVariablesDiseno, c.VDIS) != 0 ||
        busca_extension(catalogues::kVariablesDiseno, vdis) != 0 ||
        store::BUSCA(kMinimosDiseno, c.DMIN) != 0 || busca_extension(kMinimosDiseno, dmin) != 0 ||
        store::BUSCA(kMaximosDiseno, c.DMAX) != 0 || busca_extension(kMaximosDiseno, dmax) != 0 ||
        store::BUSCA(kVariablesOptimizador, c.VOPT) != 0 ||
        busca_extension(kVariablesOptimizador, vopt) != 0 ||
        store::BUSCA(kDisenoDeOptimizador, c.INDV) != 0 || busca_extension(kDisenoDeOptimizador, indv) != 0)
        return 1;
    VERIFICA(ivdis.nc >= 4 && vdis.nf >= ivdis.nf && dmin.nf >= ivdis.nf && dmax.nf >= ivdis.nf &&
                 indv.nf >= vopt.nf,
             "I_VDIS has 4 columns, VDIS DMIN DMAX NVD values and INDV NVO values");
    c.con_leyes = store::control_problema.IDPU == "TOEF";
    if (c.con_leyes) {
        if (store::BUSCA(catalogues::kVariablesLey, c.INVP) != 0 ||
            busca_extension(catalogues::kVariablesLey, invp) != 0)
            return 1;
    } else {
        c.INVP = 1;
        invp = {1, 1, 1};
    }
    c.nvd = ivdis.nf;
    c.nvo = vopt.nf;
    c.npd = invp.nf;
    c.terminos = invp.nc;
    c.factores = invp.np;
    int respuesta = 0;
    if (c.registro != 0) static_cast<void>(store::REGPMD(kEtiqueta, "QPMD", c.registro, respuesta));
    // Every array read counts (DMIN and DMAX too), so that a move of any of them is noticed.
    c.registro = std::max(
        {c.INDV, c.con_leyes ? c.INVP : 0, 2 * c.VOPT, 2 * c.VDIS, 2 * c.DMIN, 2 * c.DMAX, c.I_VDIS});
    static_cast<void>(store::REGPMD(kEtiqueta, "PPMD", c.registro, respuesta));
    if (respuesta != 0) return 1;
    static_cast<void>(store::REGPMD(kEtiqueta, "EMMD", c.registro, respuesta));
    return respuesta;
}

// The report of a number outside its range for the order.
int numero_no_valido(std::string_view que, int numero, const store::Texto<4>& orden) {
    input::registra_err({mensaje_dis::kErrorInf});
    input::registra_err({que, numero, mensaje_dis::kNoValidaInf});
    input::registra_err({mensaje_dis::kOrdenSolicitada, orden.vista()});
    store::AVISOS("ATENCION_NoA", mensaje_dis::kEnInfV);
    store::estado_general.IESTADO = 1;
    store::ERRIRR("INF_VARS");
    return 1;
}

}  // namespace

// INF_VARS = INFormacion de VARiableS: one answer about the design variables by a 4-character order.
//   numero [in]  design variable i (1..NVD) or, for "VDPD", design property p (1..NPD); ignored otherwise
//   orden  [in]  order word, compared whole once blank padded to 4: "A_IM" "C_IM" "TIPV" "NVD " "IVL "
//                "ESTV" "NVPA" "IVA " "IVO " "IVD " "VDIS" "DMIN" "DMAX" "VARO" "VDPD"
//   entero, real, texto [out] only the one the order names is written
// Store:   reads I_VDIS, VDIS, DMIN, DMAX, VOPT, INDV, INVP ("TOEF" problems) at kept positions.
// Blocks:  PosicionesInfVars (renewed after "A_IM", or when the registry reports a move: the line
//          kMovimiento first); ControlProblema.IDPU; IESTADO through ERRIRR.
// Returns: 0 answered (or "A_IM"/"C_IM" done); 1 reported: a missing array or registry failure, a number
//          outside its range, "VARO" of a variable no optimiser variable carries, "VDPD" without laws,
//          a kind other than 1..3 ("TIPV"), an unknown order; each ends with ERRIRR "INF_VARS".
// Notes:   "C_IM" with valid positions releases the registration; with invalid ones it registers afresh.
int INF_VARS(int numero, std::string_view orden_pedida, std::int32_t& entero, double& real,
             store::Texto<4>& texto) {
    using mensaje_dis::kVariable;
    const store::Texto<4> orden{orden_pedida};
    PosicionesInfVars& c = posiciones_inf_vars;
    bool validas = c.registro != 0;
    if (validas) {
        int movida = 0;
        static_cast<void>(store::REGPMD(kEtiqueta, "IMMD", c.registro, movida));
        if (movida != 0) {
            input::registra_err({mensaje_dis::kMovimiento});
            validas = false;
        }
    }
    const bool abre = orden == "A_IM", cierra = orden == "C_IM";
    if (abre || !validas) {
        if (renueva(c) != 0) {
            store::ERRIRR("INF_VARS");
            return 1;
        }
        if (abre || cierra) return 0;
    } else if (cierra) {
        int respuesta = 0;
        static_cast<void>(store::REGPMD(kEtiqueta, "QPMD", c.registro, respuesta));
        c.registro = 0;
        if (respuesta != 0) {
            store::ERRIRR("INF_VARS");
            return 1;
        }
        return 0;
    }

    const auto i = static_cast<std::int64_t>(numero);
    const std::int64_t nvd = c.nvd;
    const auto ivdis = [&](int k) { return store::E(c.I_VDIS + (i - 1) + (k - 1) * nvd); };
    const auto carrier = [&]() -> std::int32_t {  // the optimiser variable that carries it, 0 none
        return c.nvo < 1 ? 0
                         : store::POSENT(c.nvo, {&store::E(c.INDV), static_cast<std::size_t>(c.nvo)}, numero);
    };
    const bool por_variable = orden == "TIPV" || orden == "IVL " || orden == "ESTV" || orden == "IVA " ||
                              orden == "IVO " || orden == "IVD " || orden == "VDIS" || orden == "DMIN" ||
                              orden == "DMAX" || orden == "VARO";
    if (por_variable && (numero < 1 || numero > c.nvd)) return numero_no_valido(kVariable, numero, orden);

    if (orden == "TIPV") {
        static constexpr std::array<std::string_view, 3> kClases = {"VPRO", "VGEO", "VMAT"};
        const std::int32_t clase = ivdis(1);
        if (clase < 1 || clase > 3) return numero_no_valido(kVariable, numero, orden);
        texto = kClases[static_cast<std::size_t>(clase - 1)];
    } else if (orden == "NVD ") {
        entero = c.nvd;
    } else if (orden == "IVL ") {
        entero = ivdis(2);
    } else if (orden == "ESTV") {
        entero = ivdis(3);
    } else if (orden == "NVPA") {
        std::int32_t activas = 0;
        for (std::int64_t k = 1; k <= std::min(c.npd, c.nvd); ++k)
            if (store::E(c.I_VDIS + (k - 1) + 2 * nvd) == 1) ++activas;
        entero = activas;
    } else if (orden == "IVA " || orden == "IVO ") {
        entero = ivdis(4);
    } else if (orden == "IVD ") {
        entero = carrier();
    } else if (orden == "VDIS") {
        real = store::D(c.VDIS + i - 1);
    } else if (orden == "DMIN") {
        real = store::D(c.DMIN + i - 1);
    } else if (orden == "DMAX") {
        real = store::D(c.DMAX + i - 1);
    } else if (orden == "VARO") {
        const std::int32_t k = carrier();
        if (k == 0) return numero_no_valido(kVariable, numero, orden);
        real = store::D(c.VOPT + k - 1);
    } else if (orden == "VDPD") {
        if (!c.con_leyes || numero < 1 || numero > c.npd)
            return numero_no_valido(mensaje_dis::kPropiedad, numero, orden);
        entero = store::E(c.INVP + i - 1);
    } else {
        store::AVISOS(
            "SEGUIR",
            store::rellena(
                std::string(mensaje_dis::kOrden).append(orden.vista()).append(mensaje_dis::kNoValidaInf),
                80));
        store::AVISOS("ATENCION_NoA", mensaje_dis::kEnInfV);
        store::estado_general.IESTADO = 1;
        store::ERRIRR("INF_VARS");
        return 1;
    }
    return 0;
}

}  // namespace design

// optimisation/problem/consultas_restricciones.cpp: inf_rests, the query on the restrictions of a
// finite-element design problem by order word (counts, kinds, elements, load cases, values, minima,
// active flags), with the store positions of its arrays kept between calls and watched through the
// store's position registry; INF_R answers on the kept positions. Called by the evaluation, the
// optimisers, the 3-D view and the graphs; calls the store (lookups, registry, dump), the element query
// and the message routines.
// Store (under "Pontrek "): reads I_REST, IRES, REST, G, ACTI, INDR, I_RT, I_RE, I_RPL, LRED, IRED,
// LREDE, IREDE, LREDPL, IREDPL, ACC. Blocks: CacheInfRests.
#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "store/lineas_mensaje.h"

namespace problema {

CacheInfRests cache_inf_rests;

void reinicia_cache_inf_rests() { cache_inf_rests = CacheInfRests{}; }

namespace {

constexpr std::string_view kEtiqueta = "REST";  // owner tag of the registry entry
constexpr double kSinValor = 1.0e20;            // a minimum over no value

// The number of an order word written in the code: the dispatch of INF_R compares the order asked for
// (store::numero_palabra) with many words, one step each.
consteval std::uint32_t W(std::string_view s) { return store::numero_palabra(s); }

bool es_tension(std::int32_t c) {
    return c == 1 || c == 6 || c == 7 || c == 8 || c == 17 || (c >= 21 && c <= 23);
}
bool es_esbeltez(std::int32_t c) { return c == 31 || c == 32; }

std::string_view palabra_general(std::int32_t c) {
    switch (c) {
        case 1:
            return "TENS";
        case 4:
            return "DESP";
        case 5:
            return "PL_M";
        case 6:
            return "TN_H";
        case 7:
            return "TT_H";
        case 8:
            return "TO_H";
        case 9:
            return "ESTG";
        case kCodigoMalla:
            return "MALL";
        case 17:
            return "TEVM";
        case 21:
        case 22:
        case 23:
            return "PAND";
        case 31:
        case 32:
            return "ESBE";
        default:
            return {};
    }
}
std::string_view palabra_pandeo(std::int32_t c) {
    switch (c) {
        case 1:
            return "PANO";
        case 21:
            return "PANE";
        case 22:
            return "PANW";
        case 23:
            return "ASCE";
        default:
            return {};
    }
}
std::string_view palabra_esbeltez(std::int32_t c) {
    return c == 31 ? "NORM" : c == 32 ? "ASCE" : std::string_view();
}

// The position and first two extents of an array; `existe` false when it is absent.
struct Extension {
    std::int32_t posicion = 1, nf = 0, nc = 0;
    bool existe = false;
};
int busca(std::string_view nombre, Extension& e, bool obligatoria) {
    e = {};
    if (!store::EXISTE_B(nombre)) return obligatoria ? 1 : 0;
    int nf = 0, nc = 0, np = 0, pos = 0;
    std::int64_t pal = 0;
    store::Texto<4> tipo;
    if (store::BUSCA(nombre, pos) != 0 || store::TAMANO(nombre, nf, nc, np, tipo, pal) != 0) return 1;
    e = {pos, nf, nc, true};
    return 0;
}
bool logico(std::string_view nombre) {
    bool v = false;
    return store::EXISTE_B(nombre) && store::LECMDL(nombre, v) == 0 && v;
}

// Fetches every position and extent afresh and registers the highest word position; 1 on failure.
int renueva(CacheInfRests& c) {
    if (store::EXISTE_B(kTolerancia)) static_cast<void>(store::LECMDD(kTolerancia, c.acc));
    Extension rt, re, rpl, rest, ires, valores, g, acti, indr;
    if (busca(kListaRT, rt, false) != 0 || busca(kListaRE, re, false) != 0 ||
        busca(kListaRPL, rpl, false) != 0 || busca(kTablaRestricciones, rest, true) != 0 ||
        busca(kEvaluaRestriccion, ires, true) != 0 || busca(kValoresRestricciones, valores, true) != 0 ||
        busca(kRestriccionesProblema, g, false) != 0 || busca(kActivasProblema, acti, false) != 0 ||
        busca(kRestriccionesOptimizador, indr, false) != 0)
        return 1;
    c.I_RT = rt.posicion, c.nf_rt = rt.nf, c.nc_rt = rt.nc;
    c.I_RE = re.posicion, c.nf_re = re.nf;
    c.I_RPL = rpl.posicion, c.nf_rpl = rpl.nf;
    c.I_REST = rest.posicion, c.nf_rest = rest.nf, c.nc_rest = rest.nc;
    c.IRES = ires.posicion, c.REST = valores.posicion;
    c.G = g.posicion, c.nf_g = g.existe ? g.nf : 1, c.hay_g = g.existe;
    c.ACTI = acti.posicion, c.hay_acti = acti.existe, c.nf_acti = acti.nf;
    c.INDR = indr.posicion, c.hay_indr = indr.existe, c.nf_indr = indr.nf;
    const std::array<std::pair<const store::Nombre*, const store::Nombre*>, 3> reducidas{
        {{&kAgrupaRT, &kReducidaRT}, {&kAgrupaRE, &kReducidaRE}, {&kAgrupaRPL, &kReducidaRPL}}};
    std::array<Extension, 3> red;
    for (std::size_t i = 0; i < 3; ++i)
        if (logico(*reducidas[i].first) && busca(*reducidas[i].second, red[i], true) != 0) return 1;
    c.IRED = red[0].posicion, c.nf_ired = red[0].nf, c.nc_ired = red[0].nc, c.lred = red[0].existe;
    c.IREDE = red[1].posicion, c.nf_irede = red[1].nf, c.nc_irede = red[1].nc, c.lrede = red[1].existe;
    c.IREDPL = red[2].posicion, c.nf_iredpl = red[2].nf, c.nc_iredpl = red[2].nc, c.lredpl = red[2].existe;
    int respuesta = 0;
    if (c.registro != 0) static_cast<void>(store::REGPMD(kEtiqueta, "QPMD", c.registro, respuesta));
    c.registro = std::max({c.I_RT, c.I_RE, c.I_RPL, c.I_REST, c.IRES, 2 * c.REST, 2 * c.G, c.ACTI, c.INDR,
                           c.IRED, c.IREDE, c.IREDPL});
    static_cast<void>(store::REGPMD(kEtiqueta, "PPMD", c.registro, respuesta));
    if (respuesta != 0) return 1;
    static_cast<void>(store::REGPMD(kEtiqueta, "EMMD", c.registro, respuesta));
    return respuesta;
}

// The failure of a query: its closing line in the errors file; 1.
int falla_consulta() {
    input::registra_err({" Fallo en peticion de informacion (INF_R)"});
    return 1;
}
// A number out of range for the order.
int entrada_no_valida(int k, int caso, std::string_view orden, bool por_caso) {
    std::vector<std::string> l{" ** ERROR ** En información de elementos",
                               "   Valor de entrada krest = " + fileio::edita_i(k, 6) + " no válido"};
    if (por_caso) l.emplace_back("   Estado de carga = " + fileio::edita_i(caso, 6) + " no válido");
    l.emplace_back("   Orden: " + std::string(orden));
    store::avisos_lineas("ERROR", l, 80);
    return falla_consulta();
}

}  // namespace

// INF_R = INFormacion de Restricciones: one answer on the kept positions (see inf_rests).
int INF_R(int k, int caso, std::string_view orden_pedida, std::int32_t& n, double& x, store::Texto<4>& w,
          const CacheInfRests& c) {
    const store::Texto<4> orden{orden_pedida};
    const std::string_view o = orden.vista();
    const std::uint32_t op = store::numero_palabra(o);
    const auto rest = [&](int s, int j) { return store::E(c.I_REST + (s - 1) + (j - 1) * c.nf_rest); };
    const auto irt = [&](int r, int j) { return store::E(c.I_RT + (r - 1) + (j - 1) * c.nf_rt); };
    const auto ire = [&](int r, int j) { return store::E(c.I_RE + (r - 1) + (j - 1) * c.nf_re); };
    const auto irpl = [&](int r, int j) { return store::E(c.I_RPL + (r - 1) + (j - 1) * c.nf_rpl); };
    const auto valor = [&](int s) { return store::D(c.REST + (s - 1)); };
    // The first slot of row r of a kind's list.
    const auto hueco = [&](int r, bool (*clase)(std::int32_t)) {
        for (int s = 1; s <= c.nf_rest; ++s)
            if (rest(s, 2) == r && clase(rest(s, 1))) return s;
        return 0;
    };
    // Ranges of k by order.
    struct Dominio {
        std::uint32_t orden;
        int maximo;
    };
    const std::array<Dominio, 24> dominios{
        {{W("EVRD"), c.nf_rest}, {W("ESTR"), c.nf_rest}, {W("TIPR"), c.nf_rest}, {W("TIPP"), c.nf_rest},
         {W("TIPE"), c.nf_rest}, {W("KHC "), c.nf_rest}, {W("IHC "), c.nf_rest}, {W("IRL "), c.nf_rest},
         {W("IRA "), c.nf_rest}, {W("IRD "), c.nf_rest}, {W("RESD"), c.nf_rest}, {W("ESTA"), c.nf_rest},
         {W("T_TP"), c.nf_rt},   {W("T_RP"), c.nf_rt},   {W("NERT"), c.nf_rt},   {W("RDRT"), c.nf_rt},
         {W("T_RE"), c.nf_re},   {W("NERE"), c.nf_re},   {W("RDRE"), c.nf_re},   {W("KERL"), c.nf_rpl},
         {W("RESO"), c.nf_g},    {W("MRTE"), INT32_MAX}, {W("RTPG"), INT32_MAX}, {W("MREE"), INT32_MAX}}};
    const bool sin_k =
        op == W("NRD ") || op == W("NRO ") || op == W("NRTE") || op == W("NREE") || op == W("KRLE");
    if (!sin_k) {
        const auto d = std::ranges::find_if(dominios, [&](const Dominio& e) { return e.orden == op; });
        if (k < 1 || (d != dominios.end() && k > d->maximo)) return entrada_no_valida(k, caso, o, false);
    }
    const auto reducido = [&](bool agrupado, std::int32_t pos, int nf, int nc, std::int32_t lista) -> int {
        if (!agrupado) return lista;
        if (caso < 1 || caso > nc || k > nf) return -1;
        return store::E(pos + (k - 1) + (caso - 1) * nf);
    };
    if (op == W("NRD ")) {
        n = c.nf_rest;
    } else if (op == W("NRO ")) {
        n = c.nf_g;
    } else if (op == W("EVRD")) {
        n = store::E(c.IRES + (k - 1));
    } else if (op == W("ESTR")) {
        const std::int32_t a = rest(k, 4);
        n = a < 1 ? 0 : !c.hay_acti ? 1 : (a <= c.nf_acti && store::L(c.ACTI + (a - 1)) != 0) ? 1 : 0;
    } else if (op == W("TIPR") || op == W("TIPP") || op == W("TIPE")) {
        const std::int32_t codigo = rest(k, 1);
        const std::string_view p = op == W("TIPR")   ? palabra_general(codigo)
                                   : op == W("TIPP") ? palabra_pandeo(codigo)
                                                     : palabra_esbeltez(codigo);
        if (p.empty()) {
            if (op == W("TIPR")) {
                muestra("SEGUIR", {" Indice de restricción " + std::to_string(codigo) + " no válido",
                                   "Operación: " + std::string(o)});
            } else {
                input::registra_err({" **ERROR**"});
                input::registra_err(
                    {op == W("TIPP") ? " Indice pand *" : " Indice reste *", codigo, "* no valido"});
                input::registra_err({" Operacion ", o});
            }
            return falla_consulta();
        }
        w = p;
    } else if (op == W("T_TP") || op == W("T_RP")) {
        const std::int32_t codigo = irt(k, 3);
        const std::string_view p =
            op == W("T_TP") ? (es_tension(codigo) ? palabra_general(codigo) : "") : palabra_pandeo(codigo);
        if (p.empty()) {
            if (op == W("T_TP")) {
                input::registra_err({" **ERROR**"});
                input::registra_err({" Indice de i_rt (", k, " ) no valido"});
                input::registra_err({" Operacion ", o});
            } else {
                input::registra_err({" ** ERROR **"});
                input::registra_err({"    Indice de i_rt (", codigo, ") no valido"});
                input::registra_err({"    Operacion ", o});
            }
            return falla_consulta();
        }
        w = p;
    } else if (op == W("T_RE")) {
        const std::string_view p = palabra_esbeltez(ire(k, 3));
        if (p.empty()) {
            input::registra_err({" ** ERROR **"});
            input::registra_err({"    Índice de i_re (", ire(k, 3), ") no válido"});
            input::registra_err({"    Operación ", o});
            return falla_consulta();
        }
        w = p;
    } else if (op == W("NERT") || op == W("NERE") || op == W("KERL")) {
        const int e = op == W("NERT")   ? reducido(c.lred, c.IRED, c.nf_ired, c.nc_ired, irt(k, 1))
                      : op == W("NERE") ? reducido(c.lrede, c.IREDE, c.nf_irede, c.nc_irede, ire(k, 1))
                                        : reducido(c.lredpl, c.IREDPL, c.nf_iredpl, c.nc_iredpl, irpl(k, 1));
        if (e == -1) return entrada_no_valida(k, caso, o, true);
        if (op == W("NERT") && e < 1) {
            input::registra_err({"**ERROR**. Orden KERT de INF_RESTS"});
            input::registra_err({"  Elemento ", e, " no valido"});
            input::registra_err({"  asociado a restriccion ", k});
            return falla_consulta();
        }
        n = e;
    } else if (op == W("NRTE") || op == W("NREE") || op == W("KRLE")) {
        const int filas = op == W("NRTE") ? c.nf_rt : op == W("NREE") ? c.nf_re : c.nf_rpl;
        n = 0;
        for (int r = 1; r <= filas; ++r) {
            const std::int32_t e = op == W("NRTE") ? irt(r, 1) : op == W("NREE") ? ire(r, 1) : irpl(r, 1);
            if (e == k) {
                n = r;
                break;
            }
        }
    } else if (op == W("MRTE") || op == W("MREE")) {
        const bool tension = op == W("MRTE");
        const int filas = tension ? c.nf_rt : c.nf_re;
        double minimo = kSinValor;
        bool alguna = false;
        int ultimo = 0;
        for (int r = 1; r <= filas; ++r) {
            if ((tension ? irt(r, 1) : ire(r, 1)) != k) continue;
            alguna = true;
            ultimo = hueco(r, tension ? es_tension : es_esbeltez);
            if (ultimo > 0) minimo = std::min(minimo, valor(ultimo));
        }
        x = minimo;
        if (tension && alguna) n = ultimo;
    } else if (op == W("RTPG")) {
        double minimo = kSinValor;
        for (int r = 1; r <= c.nf_rt; ++r) {
            std::array<std::int32_t, 2> kpg{};
            std::array<double, 2> d{};
            std::array<store::Texto<4>, 1> t;
            if (model::Inf_elems(irt(r, 1), "KPG ", kpg, d, t) != 0 || store::estado_general.IESTADO != 0)
                return falla_consulta();
            if (kpg[0] != k) continue;
            const int s = hueco(r, es_tension);
            if (s > 0) minimo = std::min(minimo, valor(s));
        }
        x = minimo;
    } else if (op == W("KHC ") || op == W("IHC ")) {
        n = rest(k, 3);
    } else if (op == W("IRL ") || op == W("IRA ") || op == W("RDRT") || op == W("RDRE")) {
        n = op == W("IRL ")   ? rest(k, 2)
            : op == W("IRA ") ? rest(k, 4)
                              : hueco(k, op == W("RDRT") ? es_tension : es_esbeltez);
        if (n == 0 && op != W("IRA ")) {
            input::registra_err({" **ERROR**"});
            input::registra_err({"   Valor de entrada krest =", k});
            input::registra_err({"   Valor de salida ent4 =", 0, " no valido. Orden: ", o});
            static_cast<void>(store::VUELCA(kTablaRestricciones, store::ficheros.IUERR));
            return falla_consulta();
        }
    } else if (op == W("IRD ")) {
        n = 0;
        if (c.hay_indr)
            for (int i = 1; i <= std::min(c.nf_g, c.nf_indr); ++i)
                if (store::E(c.INDR + (i - 1)) == k) {
                    n = i;
                    break;
                }
    } else if (op == W("RESD")) {
        x = valor(k);
    } else if (op == W("ESTA")) {
        x = valor(k);
        n = x > c.acc ? 0 : x < -c.acc ? -1 : 1;
    } else if (op == W("RESO")) {
        if (!c.hay_g) return entrada_no_valida(k, caso, o, false);
        x = store::D(c.G + (k - 1));
    } else {
        input::registra_err({" ** ERROR **"});
        input::registra_err({"    Orden *", o, "* no válida"});
        return falla_consulta();
    }
    return 0;
}

// inf_rests = INFormacion de RESTriccioneS: one answer about the restrictions by a 4-character order.
//   k     [in]  a slot, a row of a list, an element, a property set or an optimiser restriction, by order
//   caso  [in]  a load case ("NERT", "NERE", "KERL" under grouping)
//   orden [in]  "A_IM" "C_IM" "NRD " "NRO " "EVRD" "ESTR" "TIPR" "TIPP" "TIPE" "T_TP" "T_RP" "T_RE"
//               "NERT" "NRTE" "MRTE" "RTPG" "KHC " "IHC " "NERE" "NREE" "MREE" "KERL" "KRLE" "IRL " "IRA "
//               "IRD " "RDRT" "RDRE" "RESD" "ESTA" "RESO"
//   n, x, w [out] only what the order names is written
// Store:   reads the arrays of the file header at kept positions under "Pontrek " (the caller's prefix is
//          current again on return).
// Blocks:  CacheInfRests (renewed after "A_IM", when the registry reports a move: the line " * ATENCION *
//          Movimiento de memoria en inf_rests" first, or when ACTI appeared since).
// Returns: 0 answered; 1 reported: a missing array, k or the load case outside the cached extents, an
//          unknown code or order (each ends with " Fallo en peticion de informacion (INF_R)").
int inf_rests(int k, int caso, std::string_view orden_pedida, std::int32_t& n, double& x,
              store::Texto<4>& w) {
    const store::PrefijoPrestado prefijo(kPrefijo1, kPrefijo2);
    if (prefijo.estado() != 0) return 1;
    const store::Texto<4> orden{orden_pedida};
    const std::uint32_t op = store::numero_palabra(orden.vista());
    CacheInfRests& c = cache_inf_rests;
    bool renovar = c.registro == 0 || op == W("A_IM");
    if (!renovar) {
        int movida = 0;
        static_cast<void>(store::REGPMD(kEtiqueta, "IMMD", c.registro, movida));
        if (movida != 0) {
            input::registra_err({" * ATENCION * Movimiento de memoria en inf_rests"});
            renovar = true;
        } else if (op == W("ESTR") && !c.hay_acti && store::EXISTE_B(kActivasProblema)) {
            renovar = true;
        }
    }
    if (!renovar && op == W("C_IM")) {
        int respuesta = 0;
        static_cast<void>(store::REGPMD(kEtiqueta, "QPMD", c.registro, respuesta));
        c.registro = 0;
        return 0;
    }
    if (renovar) {
        if (renueva(c) != 0) return falla_consulta();
        if (op == W("A_IM") || op == W("C_IM")) return 0;
    }
    return INF_R(k, caso, orden.vista(), n, x, w, c);
}

}  // namespace problema

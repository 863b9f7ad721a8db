// optimisation/control/restricciones_tension.cpp: the stress and member-buckling restrictions of one load
// case (ERESTT) and the steel values by element kind: TENART (pin-jointed bars, every bar under the ASCE
// checks), TENRIP (rigid-jointed plane bars), TENRIE (rigid-jointed space bars) and dten_eb (Von Mises).
// Called by ERESTS; calls the restriction query ("T_TP", "T_RP"), the element, force and buckling
// queries, and the member checks (REST_PM_TP, RESTT_ASCE, REST_PM, DTENN_H, DTENT_H, DTENTO_H).
// Store: reads I_RT, INFE; writes REST, I_REST, IRLL (through the slot helpers) and IRED when grouped.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "checks/checks.h"
#include "input/archivos_texto.h"
#include "model/consultas.h"
#include "optimisation/control/control.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_control;

constexpr double kSinValor = std::numeric_limits<double>::quiet_NaN();

// The value of TENART's failures: its closing message and the state word 1.
void falla_tenart() {
    store::AVISOS("ATENCION_NoA", msj::kEnTenart);
    store::estado_general.IESTADO = 1;
}

// The buckling sub-kind of a rigid bar other than "PANW": its lines and ERRIRR(rutina).
void pandeo_no_implementado(std::string_view pandeo, std::string_view rutina) {
    input::registra_err({msj::kErrorEspacios});
    if (store::Texto<4>{pandeo} == "PANE")
        input::registra_err({msj::kPandeoEuler});
    else
        input::registra_err({msj::kPandeoTipo, pandeo, msj::kNoImplementado});
    store::ERRIRR(rutina);
}

// The steel dispatch of a "TENS" or "PAND" row (TENSIO): by the standard, then by the element kind.
void TENSIO(int elemento, int caso, int fila, std::string_view tipo, bool lasce, std::string_view norma,
            bool peso_propio, double& valor) {
    std::int32_t n = 0;
    store::Texto<4> pandeo, clase;
    if (!consulta_restriccion(fila, caso, "T_RP", n, pandeo) || !texto_elemento(elemento, "TIPA", clase)) {
        store::ERRIRR("TENSIO");
        return;
    }
    if (norma.substr(0, std::min<std::size_t>(norma.size(), 6)) == "NBE-MV") {
        checks::REST_PM_TP(elemento, caso, tipo, valor);
    } else if (clase == "BNAP" || clase == "BNAE" || lasce) {
        TENART(elemento, caso, tipo, pandeo.vista(), valor, lasce, peso_propio);
    } else if (clase == "BNRP") {
        TENRIP(elemento, caso, tipo, pandeo.vista(), valor);
    } else if (clase == "BNRE") {
        TENRIE(elemento, caso, tipo, pandeo.vista(), valor);
    } else {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kTipoElemento, clase.vista(), msj::kNoImplementado});
        store::ERRIRR("TENSIO");
    }
}

}  // namespace

// ERESTT = Evaluacion de RESTricciones de Tension: the rows of I_RT of one load case.
//   nrt         [in]     rows of I_RT
//   contador    [in,out] the last slot taken; grouped: ends at its entry value + npg
//   agrupada    [in]     LRED: one slot per property set (slot = entry contador + set), least value kept
//   caso        [in]     the load case; rows of other cases take no slot
//   npg         [in]     property sets
//   peso_propio [in]     the fitter's weight acts in this case (TENART's "PAND" rows)
//   lasce, norma [in]    the ASCE switch and the design standard (TENSIO's dispatch)
// Store:   reads I_RT, INFE; slots through anota / anota_minimo; grouped: IRED(set, caso) = the element
//          of the row whose value the slot keeps. Computed whatever the slot's evaluate flag says.
// Blocks:  IESTADO 1 after a failure. An element outside INFE or an unknown kind word ends the case
//          (ERRIRR "ERESTT"); a failure inside a value ends that row only, its slot taken and unfilled.
void ERESTT(int nrt, int& contador, bool agrupada, int caso, int npg, bool peso_propio, bool lasce,
            std::string_view norma) {
    int nf_rt = 0, nc_rt = 0, nf_e = 0, nc_e = 0;
    if (!dimensiones(problema::kListaRT, nf_rt, nc_rt) || nc_rt < 3 || nf_rt < nrt ||
        !dimensiones(model::kInfe, nf_e, nc_e)) {
        store::ERRIRR("ERESTT");
        return;
    }
    Huecos h;
    if (store::LECMDE(problema::kNumRestricciones, h.nrest) != 0 || huecos_actuales(h) != 0) {
        store::ERRIRR("ERESTT");
        return;
    }
    const int base = contador;
    // The view of I_RT, taken again only when the store's directory or the prefix changed since (the
    // queries of a row may move arrays), not for every row.
    std::span<const std::int32_t> rt;
    store::SelloVistas sello_rt;
    for (int j = 1; j <= nrt; ++j) {
        if (!sello_rt.vigente()) {
            rt = store::vista<const std::int32_t>(problema::kListaRT);
            sello_rt.sella();
        }
        // The row's element, case and code.
        const auto irt = [&](int k) { return rt[static_cast<std::size_t>((k - 1) * nf_rt + j - 1)]; };
        const std::int32_t e = irt(1), codigo = irt(3), caso_fila = irt(2);
        if (e < 1 || e > nf_e || nc_e < 4) {
            input::registra_err({msj::kErrorCorto});
            input::registra_err({msj::kNumeroElemento, e, msj::kNoValido});
            input::registra_err({msj::kRestriccionTension, j, nrt, nc_e});
            store::ERRIRR("ERESTT");
            return;
        }
        if (caso_fila != caso) continue;
        std::int32_t grupo = 0;
        if (!entero_elemento(e, "KPG ", grupo) || (agrupada && (grupo < 1 || grupo > npg))) {
            store::ERRIRR("ERESTT");
            return;
        }
        const int s = agrupada ? base + grupo : contador + 1;
        contador = s;
        std::int32_t n = 0;
        store::Texto<4> tipo;
        if (!consulta_restriccion(j, caso, "T_TP", n, tipo)) {
            store::ERRIRR("ERESTT");
            return;
        }
        double valor = kSinValor;
        if (tipo == "TENS" || tipo == "PAND") {
            TENSIO(e, caso, j, tipo.vista(), lasce, norma, peso_propio, valor);
        } else if (tipo == "TN_H") {
            checks::DTENN_H(e, caso, valor);
        } else if (tipo == "TT_H") {
            checks::DTENT_H(e, caso, valor);
        } else if (tipo == "TO_H") {
            checks::DTENTO_H(e, caso, valor);
        } else if (tipo == "TEVM") {
            dten_eb(e, caso, valor);
        } else {
            input::registra_err({msj::kErrorCinco});
            input::registra_err({msj::kTipoRestriccion, tipo.vista(), msj::kNoValidaAst});
            store::ERRIRR("ERESTT");
            return;
        }
        if (std::isnan(valor)) continue;
        if (!agrupada) {
            anota(h, s, valor, codigo, j, caso);
        } else if (anota_minimo(h, s, valor, codigo, grupo, caso)) {
            int nf_red = 0, nc_red = 0;
            if (dimensiones(problema::kReducidaRT, nf_red, nc_red) && grupo >= 1 && grupo <= nf_red &&
                caso <= nc_red)
                store::vista<std::int32_t>(
                    problema::kReducidaRT)[static_cast<std::size_t>((caso - 1) * nf_red + grupo - 1)] = e;
        }
    }
    if (agrupada) contador = base + npg;
}

// TENART = TENsiones en bARras aTiculadas: the stress restriction of a bar by its axial force alone,
// N = -"FX1 " (tension positive), sigma = N / A.
//   tipo [in] "TENS": 1 - sigma/SIGT in tension, 1 - |sigma|/SIGC in compression; "PAND": in tension as
//             "TENS" (RESTT_ASCE with lasce), then minus REST_PM/SIGT with peso_propio; in compression by
//             the sub-kind pandeo: "PANE" 1 - |sigma|/min(SCR1, SCR2, SIGC), "PANW" 1 - max(W1, W2)
//             |sigma|/SIGC, "ASCE" RESTT_ASCE minus REST_PM/SIGC with peso_propio
//   valor [out] unwritten after a failure
// Blocks:  area <= 0 ("Area elemento: " e " cero", SEGUIR), a failing query or another sub-kind (errors
//          file) end with "En TENART" (ATENCION_NoA) and IESTADO 1.
void TENART(int elemento, int caso, std::string_view tipo, std::string_view pandeo, double& valor, bool lasce,
            bool peso_propio) {
    double A = 0.0, fx1 = 0.0, sigt = 0.0, sigc = 0.0;
    if (!real_elemento(elemento, "A   ", A) || !fuerza_elemento(elemento, caso, "FX1 ", fx1) ||
        !real_elemento(elemento, "SIGT", sigt) || !real_elemento(elemento, "SIGC", sigc))
        return falla_tenart();
    if (A <= 0.0) {
        store::AVISOS("SEGUIR",
                      std::string(msj::kAreaElemento) + std::to_string(elemento) + std::string(msj::kCero));
        return falla_tenart();
    }
    const double N = -fx1, sigma = N / A;
    const store::Texto<4> t{tipo}, p{pandeo};
    double peso = 0.0;
    if (t == "TENS") {
        valor = N > 0.0 ? 1.0 - sigma / sigt : 1.0 - std::fabs(sigma) / sigc;
    } else if (N >= 0.0) {
        double v = lasce ? kSinValor : 1.0 - sigma / sigt;
        if (lasce) checks::RESTT_ASCE(elemento, caso, v);
        if (peso_propio) checks::REST_PM(elemento, peso);
        if (!std::isnan(v)) valor = v - (peso_propio ? peso / sigt : 0.0);
    } else if (p == "PANE") {
        double s1 = 0.0, s2 = 0.0;
        if (!dato_pandeo(elemento, "SCR1", s1) || !dato_pandeo(elemento, "SCR2", s2)) return falla_tenart();
        valor = 1.0 - std::fabs(sigma) / std::min({s1, s2, sigc});
    } else if (p == "PANW") {
        double w1 = 0.0, w2 = 0.0;
        if (!dato_pandeo(elemento, "W1  ", w1) || !dato_pandeo(elemento, "W2  ", w2)) return falla_tenart();
        valor = 1.0 - std::max(w1, w2) * std::fabs(sigma) / sigc;
    } else if (p == "ASCE") {
        double v = kSinValor;
        checks::RESTT_ASCE(elemento, caso, v);
        if (peso_propio) checks::REST_PM(elemento, peso);
        if (!std::isnan(v)) valor = v - (peso_propio ? peso / sigc : 0.0);
    } else {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kTipoPandeo, pandeo, msj::kNoValido});
        return falla_tenart();
    }
}

// TENRIP = TENsiones en baRras rIgidas Planas: axial force and bending about z at both ends,
// e_k = max(s + m, w1 s + 0.9 m, w2 s) with s = |FXk/A|, m = |MZk/Wz|; value 1 - max(0, e_1, e_2) /
// limit. Buckling ("PAND" with "FX1 " > 0, compression): sub-kind "PANW" only, w = W1, W2, limit SIGC;
// otherwise w = 1 and SIGT. A failure (ERRIRR "TENRIP") leaves valor unwritten.
void TENRIP(int elemento, int caso, std::string_view tipo, std::string_view pandeo, double& valor) {
    double A = 0.0, W = 0.0, fx1 = 0.0;
    if (!real_elemento(elemento, "A   ", A) || !real_elemento(elemento, "Wz  ", W) ||
        !fuerza_elemento(elemento, caso, "FX1 ", fx1))
        return store::ERRIRR("TENRIP");
    double w1 = 1.0, w2 = 1.0, limite = 0.0;
    if (store::Texto<4>{tipo} == "PAND" && fx1 > 0.0) {
        if (!(store::Texto<4>{pandeo} == "PANW")) return pandeo_no_implementado(pandeo, "TENRIP");
        if (!dato_pandeo(elemento, "W1  ", w1) || !dato_pandeo(elemento, "W2  ", w2) ||
            !real_elemento(elemento, "SIGC", limite))
            return store::ERRIRR("TENRIP");
    } else if (!real_elemento(elemento, "SIGT", limite)) {
        return store::ERRIRR("TENRIP");
    }
    double e = 0.0;
    for (const auto& [fx, mz] : {std::pair{"FX1 ", "MZ1 "}, {"FX2 ", "MZ2 "}}) {
        double f = 0.0, m = 0.0;
        if (!fuerza_elemento(elemento, caso, fx, f) || !fuerza_elemento(elemento, caso, mz, m))
            return store::ERRIRR("TENRIP");
        const double s = std::fabs(f / A), b = std::fabs(m / W);
        e = std::max({e, s + b, w1 * s + 0.9 * b, w2 * s});
    }
    valor = 1.0 - e / limite;
}

// TENRIE = TENsiones en baRras rIgidas Espaciales: e_k = s + b, or with buckling max(s + b, w s + b),
// s = |FXk/A|, b by the profile family: vector sum of MYk/Wy and MZk/Wz for "TUBV", "SHC ", "SRED", sum
// of absolute values for the I, H, U and rectangular families. Buckling ("PAND" with "FX1 " > 0): "PANW"
// only, w = max(W1, W2), limit SIGC; "TENS" rows take SIGC in compression, SIGT otherwise. Value
// 1 - max(e_1, e_2) / limit. A failure (ERRIRR "TENRIE") leaves valor unwritten.
void TENRIE(int elemento, int caso, std::string_view tipo, std::string_view pandeo, double& valor) {
    double A = 0.0, Wy = 0.0, Wz = 0.0, fx1 = 0.0;
    store::Texto<4> familia;
    if (!real_elemento(elemento, "A   ", A) || !real_elemento(elemento, "Wy  ", Wy) ||
        !real_elemento(elemento, "Wz  ", Wz) || !texto_elemento(elemento, "TIPP", familia) ||
        !fuerza_elemento(elemento, caso, "FX1 ", fx1))
        return store::ERRIRR("TENRIE");
    const bool pand = store::Texto<4>{tipo} == "PAND";
    const bool pandeo_activo = pand && fx1 > 0.0;
    double w = 1.0, limite = 0.0;
    if (pandeo_activo) {
        if (!(store::Texto<4>{pandeo} == "PANW")) return pandeo_no_implementado(pandeo, "TENRIE");
        double w1 = 0.0, w2 = 0.0;
        if (!dato_pandeo(elemento, "W1  ", w1) || !dato_pandeo(elemento, "W2  ", w2))
            return store::ERRIRR("TENRIE");
        w = std::max(w1, w2);
    }
    if (!real_elemento(elemento, (pandeo_activo || (!pand && fx1 > 0.0)) ? "SIGC" : "SIGT", limite))
        return store::ERRIRR("TENRIE");
    const problema::SumaFlexion suma = problema::suma_flexion(familia);
    const bool vectorial = suma == problema::SumaFlexion::vectorial;
    if (suma == problema::SumaFlexion::ninguna) {
        input::registra_err({msj::kErrorTenrie});
        input::registra_err({msj::kTipoPerfil, familia.vista(), msj::kNoImplementado});
        return store::ERRIRR("TENRIE");
    }
    double e = 0.0;
    for (const auto& [fx, my, mz] : {std::tuple{"FX1 ", "MY1 ", "MZ1 "}, {"FX2 ", "MY2 ", "MZ2 "}}) {
        double f = 0.0, m_y = 0.0, m_z = 0.0;
        if (!fuerza_elemento(elemento, caso, fx, f) || !fuerza_elemento(elemento, caso, my, m_y) ||
            !fuerza_elemento(elemento, caso, mz, m_z))
            return store::ERRIRR("TENRIE");
        const double s = std::fabs(f / A);
        const double b =
            vectorial ? std::hypot(m_y / Wy, m_z / Wz) : std::fabs(m_y / Wy) + std::fabs(m_z / Wz);
        e = std::max(e, pandeo_activo ? std::max(s + b, w * s + b) : s + b);
    }
    valor = 1.0 - e / limite;
}

// dten_eb = restriccion de TENsion de Von Mises de Elementos Barra: 1 - sigma_VM / SIGT. A pin-jointed bar
// ("BNAE", "BNAP") is stressed along its axis alone: sigma_VM = |"FX1 "| / A ("TVMG" answers its energy
// density there, no stress); other elements take "TVMG". A failing query or an area not above 0 (ERRIRR
// "dten_eb") leaves valor unwritten.
void dten_eb(int elemento, int caso, double& valor) {
    store::Texto<4> tipo;
    double sigma = 0.0, sigt = 0.0;
    if (!texto_elemento(elemento, "TIPA", tipo) || !real_elemento(elemento, "SIGT", sigt))
        return store::ERRIRR("dten_eb");
    if (tipo == "BNAE" || tipo == "BNAP") {
        double A = 0.0, fx1 = 0.0;
        if (!real_elemento(elemento, "A   ", A) || !fuerza_elemento(elemento, caso, "FX1 ", fx1) || A <= 0.0)
            return store::ERRIRR("dten_eb");
        sigma = std::fabs(fx1) / A;
    } else if (!fuerza_elemento(elemento, caso, "TVMG", sigma)) {
        return store::ERRIRR("dten_eb");
    }
    valor = 1.0 - sigma / sigt;
}

}  // namespace control

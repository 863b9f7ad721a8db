// graficas_restricciones.cpp: the restriction graphs of an optimisation run: stress and slenderness
// restrictions per property set (REP_RET, REP_REE), displacement and global-stability restrictions
// (REP_RED, REP_REEG), user restrictions (REP_REGU), all on the fixed range -1.01..1.01, and the bars
// of the sensitivities of the most critical restriction (REP_SER). Called by ERG_FUNS (REP_SER by
// whoever offers it); calls the plot settings, DibujaGrafica, the restriction and design-variable
// queries and the store. Blocks: EstadoEvolucion (ESCRES), RangosEvolucion, Configuracion.IDIOMA.
// Arrays: reads EV_RTP, EV_REP, EVRESD, EVRESEG, EVRESGU, REST; writes LIFUN, LITER, VALFUN.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "design/design.h"
#include "graphs/graphs.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "problems/problems.h"
#include "store/store.h"

namespace graphs {

namespace {

constexpr float kLimiteRestricciones = 1.01f;
constexpr double kSinValor = 1.0e30;

using Titulo = TituloGrafica;

// A title by the kind (and buckling method) of a restriction.
struct TituloTipo {
    std::string_view tipo, metodo;
    Titulo titulo;
};
constexpr TituloTipo kTitulosTensiones[] = {
    {"TENS", "", {"   Rests.: TENSION   ", "   Const.: STRESS    "}},
    {"TN_H", "", {"   Rests.: TENN_H    ", "   Const.: STRN_H    "}},
    {"TT_H", "", {"   Rests.: TENT_H    ", "   Const.: STRT_H    "}},
    {"TO_H", "", {"   Rests.: TORS_H    ", "   Const.: TORQ_H    "}},
    {"PAND", "PANW", {" Rests.: pandeo Omega", " Const.: Omega buckling"}},
    {"PAND", "ASCE", {" Rests.: pandeo ASCE ", " Const.: ASCE buckling"}},
    {"PAND", "PANE", {" Rests.: pandeo Euler", " Const.: Euler buckling"}},
    {"TEVM", "", {"     Rests.: TEVM     ", "     Const.: TEVM     "}}};
constexpr TituloTipo kTitulosEsbeltez[] = {{"NORM", "", {"   Rests. esbeltez   ", "   Slender Const.    "}},
                                           {"ASCE", "", {"Rests. Esbeltez ASCE ", "ASCE Slender Const.  "}}};
// The title of a kind outside the tables.
constexpr Titulo kTituloGenerico{"Rests.", "Const."};

// Reads the counts of a graph (the first decides); false after ERRIRR with the graph's name.
bool cuentas(std::string_view rutina, std::initializer_list<std::string_view> nombres, int& primera) {
    int v = 0;
    bool todas = true;
    bool es_primera = true;
    for (const std::string_view n : nombres) {
        todas = todas && lee_cuenta(n, v);
        if (es_primera) primera = v;
        es_primera = false;
    }
    if (!todas) store::ERRIRR(rutina);
    return todas;
}

// The graph of a restriction record over the iterations (steps 2 and 3 of the common rules).
void restricciones(int n, std::string_view tabla, const std::vector<std::int32_t>& funciones, Grafica g,
                   const Titulo& titulo, std::string_view eje_x_en, std::string_view eje_y_en, int panel) {
    RangoGrafica& r = rango(g);
    if (n == 1) r.inferior = -kLimiteRestricciones, r.superior = kLimiteRestricciones;
    const auto fin = static_cast<float>(rangos_evolucion.fin_iteraciones);
    PkF_orden("RANX", 0, {1.0f, fin}, "", 0);
    PkF_orden("RANY", 0, {r.inferior, r.superior}, "", 0);
    textos_evolucion(titulo.es, titulo.en, eje_x_en, "Restricciones", eje_y_en);
    const int redibuja = marca_redibujo(r, {1.0f, fin, r.inferior, r.superior});
    dibuja_evolucion(tabla, "VARFUN", funciones, iteraciones(n), panel, estado_evolucion.ESCRES, redibuja);
}

// The kind word of restriction k by order ("TIPR", "T_RP", "TIPE"); false when the query failed.
bool tipo(int k, std::string_view orden, store::Texto<4>& w) {
    std::int32_t n = 0;
    double x = 0.0;
    return problema::inf_rests(k, 1, orden, n, x, w) == 0;
}

}  // namespace

// titulo_tensiones: the stress graph's title by the kind of restriction 1 and, for "PAND", its buckling
// method; "Rests." / "Const." for a kind outside the table.
TituloGrafica titulo_tensiones(std::string_view clase, std::string_view metodo) {
    for (const TituloTipo& t : kTitulosTensiones)
        if (store::iguales(clase, t.tipo) && (t.metodo.empty() || store::iguales(metodo, t.metodo)))
            return t.titulo;
    return kTituloGenerico;
}

// titulo_esbeltez: the slenderness graph's title by the slenderness kind ("NORM", "ASCE"; else generic).
TituloGrafica titulo_esbeltez(std::string_view clase) {
    for (const TituloTipo& t : kTitulosEsbeltez)
        if (store::iguales(clase, t.tipo)) return t.titulo;
    return kTituloGenerico;
}

// REP_RET = REPresenta las Restricciones de Tensión: EV_RTP, one curve a property set, in `panel`,
// titled by the kind of restriction 1 (and its buckling method).
//   n [in] row; c [in] counts (grupos); panel [in] 1..8
// Store:   reads NRT (a failure, or of the kind query: ERRIRR "REP_RET", nothing drawn).
void REP_RET(int n, const CuentasEvolucion& c, int panel) {
    int NRT = 0;
    if (!cuentas("REP_RET", {problema::kNumRT}, NRT) || NRT < 1) return;
    store::Texto<4> clase, metodo;
    if (!tipo(1, "TIPR", clase) || (clase == "PAND" && !tipo(1, "T_RP", metodo)))
        return store::ERRIRR("REP_RET");
    restricciones(n, kEvTensionesGrupo, secuencia(1, c.grupos), Grafica::rtp,
                  titulo_tensiones(clase.vista(), metodo.vista()), "Iterations", "Restrictions", panel);
}

// REP_REE = REPresenta las Restricciones de Esbeltez: EV_REP per property set, titled by the slenderness
// kind of restriction NRT + 1.
// Store:   reads NRE, NRT (a failure, or of the kind query: ERRIRR "REP_REE").
void REP_REE(int n, const CuentasEvolucion& c, int panel) {
    int NRE = 0, NRT = 0;
    if (!cuentas("REP_REE", {problema::kNumRE, problema::kNumRT}, NRE) || NRE < 1) return;
    static_cast<void>(lee_cuenta(problema::kNumRT, NRT));
    store::Texto<4> clase;
    if (!tipo(NRT + 1, "TIPE", clase)) return store::ERRIRR("REP_REE");
    restricciones(n, kEvEsbeltezGrupo, secuencia(1, c.grupos), Grafica::rep, titulo_esbeltez(clase.vista()),
                  "Iterations", "Restrictions", panel);
}

// REP_RED = REPresenta las Restricciones de Desplazamiento: EVRESD, restrictions 1..NRD.
// Store:   reads NRD, NRT, NRE (a failure: ERRIRR "REP_RED").
void REP_RED(int n, const CuentasEvolucion& /*c*/, int panel) {
    int NRD = 0;
    if (!cuentas("REP_RED", {problema::kNumRD, problema::kNumRT, problema::kNumRE}, NRD) || NRD < 1) return;
    restricciones(n, kEvDesplazamientos, secuencia(1, NRD), Grafica::resd, {"Rests. Desp.", "Disp. Const."},
                  "Iterations  ", "Constraints ", panel);
}

// REP_REEG = REPresenta las Restricciones de Estabilidad Global: EVRESEG, restrictions 1..NREG.
// Store:   reads NREG, NRT, NRE, NRD (a failure: ERRIRR "REP_REEG").
void REP_REEG(int n, const CuentasEvolucion& /*c*/, int panel) {
    int NREG = 0;
    if (!cuentas("REP_REEG", {problema::kNumREG, problema::kNumRT, problema::kNumRE, problema::kNumRD},
                 NREG) ||
        NREG < 1)
        return;
    restricciones(n, kEvEstabilidad, secuencia(1, NREG), Grafica::reseg, {"Rests. Est. G.", "G. Est. Const."},
                  "Iterations", "Constraints ", panel);
}

// REP_REGU = REPresenta las Restricciones Generales de Usuario: EVRESGU.
//   seleccion [in] "RMV" (first 3 characters): the restriction of least current value (the first of
//             equal ones); "Todas" (first 5): all; any other: no curve
// Store:   reads NRGU (a failure: ERRIRR "REP_REGU"), REST.
void REP_REGU(int n, const CuentasEvolucion& /*c*/, std::string_view seleccion, int panel) {
    int NRGU = 0;
    if (!cuentas("REP_REGU", {problems::kRestriccionesUsuario}, NRGU) || NRGU < 1) return;
    restricciones(n, kEvUsuario, restricciones_usuario_mostradas(seleccion, NRGU), Grafica::resgu,
                  {"Rests. Usuario", "User Constrai."}, "Iterations", "Constraints ", panel);
}

// restricciones_usuario_mostradas: the functions of the user-restriction graph.
//   seleccion [in] "RMV" (3 characters compared), "Todas" (5), other; NRGU [in] user restrictions
// Store:   reads REST ("RMV").
std::vector<std::int32_t> restricciones_usuario_mostradas(std::string_view seleccion, int NRGU) {
    if (store::iguales_k(seleccion, "RMV", 3)) {
        const auto R = store::vista<const double>(control::kValoresRestricciones);
        int menor = 1;
        for (int j = 2; j <= NRGU && j <= std::ssize(R); ++j)
            if (R[static_cast<std::size_t>(j - 1)] < R[static_cast<std::size_t>(menor - 1)]) menor = j;
        return {menor};
    }
    if (store::iguales_k(seleccion, "Todas", 5)) return secuencia(1, NRGU);
    return {};
}

// REP_SER = REPresenta Sensibilidades de una Restricción: bars of dg/dx of the most critical restriction.
//   REST [in] current restriction values; nres [in] restrictions scanned (those with a position in REST,
//        "IRA " above 0); DG, filas_dg [in] sensitivities by optimiser variable; DRES, filas_dres [in] by
//        design variable; nvd, nvo [in] design and optimiser variables; escala [in]; panel [in] 1..8
// Store:   writes VALFUN (bar values) and LIFUN; reads the design-variable states (INF_VARS).
// Blocks:  RangosEvolucion (restriccion_ser, its range last drawn).
// Notes:   no positioned restriction: " **ERROR**" and "   No hay restricciones de optimizacion" in the
//          errors file and ERRIRR("REP_SER"). No design variable, or all its design sensitivities
//          zero: nothing drawn. A failed query gives ERRIRR("REP_SER").
void REP_SER(std::span<const double> REST, int nres, std::span<const double> DG, int filas_dg,
             std::span<const double> DRES, int filas_dres, int nvd, int nvo, float escala, int panel) {
    int elegida = 0;
    double menor = kSinValor;
    for (int k = 1; k <= nres; ++k) {
        std::int32_t posicion = 0;
        double x = 0.0;
        store::Texto<4> w;
        if (problema::inf_rests(k, 1, "IRA ", posicion, x, w) != 0) return store::ERRIRR("REP_SER");
        if (posicion < 1 || posicion > std::ssize(REST)) continue;
        const double v = REST[static_cast<std::size_t>(posicion - 1)];
        if (v < menor) menor = v, elegida = k;
    }
    if (elegida == 0) {
        const std::int32_t u = store::ficheros.IUERR;
        if (u > 0) {
            static_cast<void>(fileio::escribe_registro(u, " **ERROR**"));
            static_cast<void>(fileio::escribe_registro(u, "   No hay restricciones de optimizacion"));
        }
        return store::ERRIRR("REP_SER");
    }
    rangos_evolucion.restriccion_ser = elegida;
    const auto dg = [&](int j) {  // the chosen restriction's sensitivity to optimiser variable j
        const std::size_t i =
            static_cast<std::size_t>(elegida - 1) + static_cast<std::size_t>(j - 1) * filas_dg;
        return i < DG.size() ? DG[i] : 0.0;
    };
    bool alguna = false;
    for (int i = 1; i <= nvd; ++i) {
        const std::size_t p =
            static_cast<std::size_t>(elegida - 1) + static_cast<std::size_t>(i - 1) * filas_dres;
        alguna = alguna || (p < DRES.size() && DRES[p] != 0.0);
    }
    if (nvd < 1 || !alguna) return;
    RangoGrafica& r = rango(Grafica::ser);
    r.inferior = 1.0e30f, r.superior = -1.0e30f;
    for (int j = 1; j <= nvo; ++j) {
        const auto g = static_cast<float>(dg(j)) * escala;
        r.inferior = std::min({r.inferior, 0.8f * g, 1.25f * g});
        r.superior = std::max({r.superior, 1.2f * g, 0.8f * g});
    }
    if (!(r.inferior < r.superior)) r.inferior = std::min(r.inferior, 0.0f), r.superior = 10.0f;
    std::vector<float> valores(static_cast<std::size_t>(nvd), 0.0f);
    for (int i = 1; i <= nvd; ++i) {
        std::int32_t estado = 0, numero = 0;
        double x = 0.0;
        store::Texto<4> w;
        if (design::INF_VARS(i, "ESTV", estado, x, w) != 0) return store::ERRIRR("REP_SER");
        if (estado != 1) continue;
        if (design::INF_VARS(i, "IVO ", numero, x, w) != 0) return store::ERRIRR("REP_SER");
        valores[static_cast<std::size_t>(i - 1)] = static_cast<float>(dg(numero)) * escala;
    }
    const auto V = store::vista<float>(kValoresBarras);
    std::copy_n(valores.begin(), std::min(valores.size(), V.size()), V.begin());
    char numero[8];
    std::snprintf(numero, sizeof numero, "%5d", elegida);
    const bool es = store::configuracion.IDIOMA == 1;
    std::string titulo = store::rellena(es ? "Sensibilidades rest." : "Const. Sensitivities", 21) + numero;
    textos_grafica(titulo, titulo, "Variables", "Variables", "Sensibilidades", "Sensitivities");
    const auto x1 = static_cast<float>(nvd + 1);
    PkF_orden("RANX", 0, {0.0f, x1}, "", 0);
    PkF_orden("RANY", 0, {r.inferior, r.superior}, "", 0);
    const int redibuja = marca_redibujo(r, {0.0f, x1, r.inferior, r.superior});
    PkF_orden("TPFU", 0, {}, "", 0);
    PkF_orden("TCFU", 0, {}, "", 0);
    PkF_orden("TBFU", 1, {}, "", 0);
    PkF_orden("CBFU", kColorVerdeM, {}, "", 0);
    PkF_orden("CCFU", kColorCianoM, {}, "", 0);
    dibuja_evolucion(kValoresBarras, "FUNVAR", {1}, secuencia(1, nvd), panel, 1.0f, redibuja);
    PkF_orden("TCFU", 1, {}, "", 0);
    PkF_orden("TBFU", 0, {}, "", 0);
}

}  // namespace graphs

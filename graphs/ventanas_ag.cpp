// ventanas_ag.cpp: the result windows of a genetic-algorithm run (DibFunsAG): the variables within their
// bounds and the population's objectives as bars, the evolution per generation of the variables, the
// restrictions, the objective values, the population statistics and the penalty coefficients as curves,
// each graph in the window its slot names; and the replay of chosen individuals (RepModelosAG). Called
// by the generation report, by the frame's repaints of the graph windows (mode "rege": only drawing)
// and by the models dialog; calls the chart routines, the kit's windows and the GA's evaluation.
// Blocks: DibujoAG; reads ResultadosAG, ParamsAG, PoblacionAG (VDIND, APTI), EstadoPenalAG (restriction
// counts), VentanasFunciones (NVENTF, VentanasAG, the problem's counts), ControlProblema.IDPU,
// Paleta.FondoF.
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/mensajes.h"
#include "store/servicios.h"
#include "view3d/view3d.h"

namespace graphs {

DibujoAG dibujo_ag;

namespace {

using fileio::edita_1pe;
using fileio::edita_f;
using fileio::edita_i;

constexpr int kTodas = 20;  // a request above this draws every window
constexpr int kRanuras = 16;
constexpr std::string_view kGeneracion = "Generación";
constexpr std::string_view kValor = "Valor";
constexpr std::string_view kEvolucion = "Evolución";

// The variable and restriction counts of the problem as the window layout kept them (a user problem's
// design variables and restrictions are NVUAG and NRU).
struct Cuentas {
    bool toef = false;
    std::int32_t NVPAG = 0, NVGAG = 0, NVUAG = 0, NRU = 0;
};
Cuentas cuentas() {
    const VentanasFunciones& v = ventanas_funciones;
    Cuentas c;
    c.toef = store::control_problema.IDPU == "TOEF";
    const std::int32_t nvp = std::clamp(v.NVPAG, 0, kColumnasVariablesAG);
    if (c.toef) {
        c.NVPAG = nvp;
        c.NVGAG = std::clamp(v.NVGAG, 0, kColumnasVariablesAG - nvp);
    } else {
        c.NVUAG = nvp;
        c.NRU = std::max(v.NRTAG, 0);
    }
    return c;
}

// Columns cols of an R-row table, rows 1..G, as a G-row table; each value limited to tope.
std::vector<float> columnas(const std::vector<float>& tabla, std::initializer_list<int> cols, int G,
                            float tope = std::numeric_limits<float>::max()) {
    const auto R = static_cast<std::size_t>(resultados_ag.NGENRES);
    std::vector<float> t;
    t.reserve(cols.size() * static_cast<std::size_t>(G));
    for (const int c : cols)
        for (int g = 1; g <= G; ++g)
            t.push_back(
                std::min(tabla[static_cast<std::size_t>(c - 1) * R + static_cast<std::size_t>(g - 1)], tope));
    return t;
}

float en(const std::vector<float>& tabla, int g, int c) {
    return tabla[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(resultados_ag.NGENRES) +
                 static_cast<std::size_t>(g - 1)];
}

void curvas(std::span<const float> t, int filas, int G, int capacidad, int n, std::string_view tipo,
            std::string_view titulo, std::string_view eje_x = kGeneracion, std::string_view eje_y = kValor) {
    graficosEvolucion(t, filas, G, capacidad, n, tipo, titulo, eje_x, eje_y);
}

// Bars of n variables within their bounds: the lower bound (floored at 0 when suelo), the value above
// it and the room left to the upper bound, from parameter desde + 1.
void barras_variables(int desde, int n, bool suelo, std::string_view titulo) {
    const auto& p = heuristica::params_ag;
    const auto& vd = heuristica::poblacion_ag.VDIND;
    std::vector<float> t(3 * static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) {
        const int k = desde + j;
        const double a = suelo ? std::max(p.VDMINAG[k], 0.0) : p.VDMINAG[k];
        t[static_cast<std::size_t>(j - 1)] = static_cast<float>(a);
        t[static_cast<std::size_t>(n + j - 1)] = static_cast<float>(vd[k] - a);
        t[static_cast<std::size_t>(2 * n + j - 1)] = static_cast<float>(p.VDMAXAG[k] - vd[k]);
    }
    barrasEvolucion(t, n, n, 0, 3, "VARS", titulo, "Variable", kValor, 0.0f);
}

// The population bars of the current generation in fitness order (slot 10, kept for redraws).
void barras_poblacion() {
    const auto& p = heuristica::params_ag;
    const auto& q = heuristica::poblacion_ag;
    DibujoAG& d = dibujo_ag;
    const int n = std::clamp(p.NPOPSIZ, 0, heuristica::kMaxIndividuos);
    std::vector<float> aptitud(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) aptitud[static_cast<std::size_t>(i)] = static_cast<float>(q.APTI[i]);
    if (p.IGEN == 1) d.TOPEPOB = static_cast<float>(std::min(2.5 * p.FMIN1AG, 2.5 * p.FREFAG));
    for (int k = 1; k <= n; ++k) {
        int i = 1;
        for (int m = 2; m <= n; ++m)
            if (aptitud[static_cast<std::size_t>(m)] > aptitud[static_cast<std::size_t>(i)]) i = m;
        const auto ks = static_cast<std::size_t>(k - 1);
        d.BARFO[ks] = std::min(static_cast<float>(p.FOBPOB[i]), d.TOPEPOB);
        d.BARFP[ks] = std::min(static_cast<float>(p.FOBPOB[i] + p.PENPOB[i]), d.TOPEPOB);
        if (d.BARFO[ks] < 0.0f) store::AVISOS("SEGUIR", "Valor <= 0 de FObj. imax:" + edita_i(i, 4));
        if (d.BARFP[ks] <= 0.0f) store::AVISOS("SEGUIR", "Valor <= 0 de FObj+FPen. imax:" + edita_i(i, 4));
        aptitud[static_cast<std::size_t>(i)] = -1.0f;
    }
}

// The graph of slot s into the selected window, G generations drawn.
void dibuja_ranura(int s, int G, bool redibujo, const Cuentas& c) {
    const auto& p = heuristica::params_ag;
    const auto& e = heuristica::estado_penal_ag;
    const ResultadosAG& r = resultados_ag;
    DibujoAG& d = dibujo_ag;
    const int R = r.NGENRES;
    switch (s) {
        case 1:
            kit::titulo_ventana("Variables", 0);
            if (c.toef && c.NVPAG > 0)
                barras_variables(0, c.NVPAG, true, "Variables de propiedades");
            else if (!c.toef && c.NVUAG > 0)
                barras_variables(0, c.NVUAG, false, "Variables de usuario");
            return;
        case 2:
            kit::titulo_ventana(kEvolucion, 0);
            if (c.toef && c.NVPAG > 0)
                curvas(r.VPRAG, R, G, kColumnasVariablesAG, c.NVPAG, "VARS", "Variables de propiedades",
                       kGeneracion, "Variables");
            else if (!c.toef && c.NVUAG > 0)
                curvas(r.VUSAG, R, G, kColumnasVariablesAG, c.NVUAG, "VARS", "Variables de usuario");
            return;
        case 3:
            kit::titulo_ventana("Variables", 0);
            if (c.toef && c.NVGAG > 0) barras_variables(c.NVPAG, c.NVGAG, false, "Variables de geometría");
            return;
        case 4:
            kit::titulo_ventana(kEvolucion, 0);
            if (c.toef && c.NVGAG > 0)
                curvas(r.VGEAG, R, G, kColumnasVariablesAG, c.NVGAG, "VARS", "Variables de geometría");
            return;
        case 5:
            kit::titulo_ventana(kEvolucion, 0);
            if (c.toef && r.NCRT > 0)
                curvas(r.RTEAG, R, G, kColumnasRestriccionesAG, r.NCRT, "REST", "Restricciones de tensión");
            else if (!c.toef && c.NRU > 0 && r.NCRU > 0)
                curvas(r.RUSAG, R, G, kColumnasRestriccionesAG, r.NCRU, "REST", "Restricciones de usuario");
            return;
        case 6:
            kit::titulo_ventana(kEvolucion, 0);
            if (r.NCRE > 0)
                curvas(r.RESAG, R, G, kColumnasRestriccionesAG, r.NCRE, "REST", "Restricciones de esbeltez");
            return;
        case 7:
            kit::titulo_ventana(kEvolucion, 0);
            if (r.NCRD > 0)
                curvas(r.RDEAG, R, G, kColumnasRestriccionesAG, r.NCRD, "REST",
                       "Restricciones de desplazamiento");
            return;
        case 8: {
            kit::titulo_ventana(kEvolucion, 0);
            const auto t = columnas(r.FUNAG, {2, 3, 4}, G, en(r.FUNAG, 1, 4));
            curvas(t, G, G, 3, 3, "VARS",
                   "Fo(" + edita_1pe(en(r.FUNAG, G, 2), 12, 3) + ") Fp(" +
                       edita_1pe(en(r.FUNAG, G, 3), 12, 3) + ") Fv(" + edita_1pe(en(r.FUNAG, G, 4), 12, 3) +
                       ")");
            return;
        }
        case 9: {
            kit::titulo_ventana(kEvolucion, 0);
            const auto t = columnas(r.FUNAG, {5, 6}, G, 1.5f * en(r.FUNAG, 1, 6));
            curvas(t, G, G, 2, 2, "VARS",
                   "medFuncVal(" + edita_1pe(en(r.FUNAG, G, 5), 12, 3) + ") medFuncValR(" +
                       edita_1pe(en(r.FUNAG, G, 6), 12, 3) + ")");
            return;
        }
        case 10: {
            kit::titulo_ventana("Datos Población", 0);
            if (!redibujo) barras_poblacion();
            const int n = std::clamp(p.NPOPSIZ, 0, heuristica::kMaxIndividuos);
            std::vector<float> t(3 * static_cast<std::size_t>(n), 0.0f);
            for (int k = 0; k < n; ++k) {
                const auto ks = static_cast<std::size_t>(k);
                t[static_cast<std::size_t>(n) + ks] = d.BARFO[ks];
                t[2 * static_cast<std::size_t>(n) + ks] = d.BARFP[ks] - d.BARFO[ks];
            }
            barrasEvolucion(t, n, n, 0, 3, "VARS", "Funciones (FObj y FPen)", "Individuo", kValor, d.TOPEPOB);
            return;
        }
        case 11: {
            kit::titulo_ventana(kEvolucion, 0);
            std::vector<int> cols;
            std::string titulo;
            const auto pieza = [&](int n, int col, std::string_view nombre) {
                if (n <= 0) return;
                cols.push_back(col);
                titulo += std::string(
                    store::recorta(std::string(nombre) + edita_f(en(r.ESTAG, G, col), 5, 1) + ")"));
            };
            pieza(e.NRT, 3, "DVT(");
            pieza(e.NRE, 4, " DVE(");
            pieza(e.NRD, 5, " DVD(");
            if (cols.empty()) return;
            std::vector<float> t;
            for (const int col : cols)
                for (int g = 1; g <= G; ++g) t.push_back(en(r.ESTAG, g, col));
            const int n = static_cast<int>(cols.size());
            curvas(t, G, G, n, n, "FUNS", titulo + " %");
            return;
        }
        case 12:
            kit::titulo_ventana(kEvolucion, 0);
            curvas(columnas(r.ESTAG, {1, 2, 9}, G), G, G, 3, 3, "FUNS",
                   "posMDV (" + edita_f(en(r.ESTAG, G, 1), 5, 1) + ") DVs(" +
                       edita_f(en(r.ESTAG, G, 2), 5, 1) + ") medPR(" + edita_f(en(r.ESTAG, G, 9), 5, 1) +
                       ") %");
            return;
        case 13: {
            kit::titulo_ventana(kEvolucion, 0);
            if (!(en(r.ESTAG, 1, 1) > 0.0f)) return;
            std::string_view titulo;
            if (p.PENCP != 0)
                titulo = "CoefCPT, CoefCPE, CoefCPD";
            else if (p.PENCPP != 0)
                titulo = "CoefCPPT, CoefCPPE, CoefCPPD";
            else if (p.PENDNV != 0)
                titulo = "PenCalcDNV,PenApliDNV,medPenApliDNV (% minF)";
            else if (p.PENRP != 0)
                titulo = "CoefRPP,CoefRPV,CoefRPA";
            else
                return;
            curvas(columnas(r.ESTAG, {6, 7, 8}, G), G, G, 3, 3, "PENS", titulo);
            return;
        }
        case 14:
            kit::titulo_ventana(kEvolucion, 0);
            curvas(columnas(r.ESTAG, {10, 11}, G), G, G, 2, 2, "FUNS", "nFilter, nEvalFunc");
            return;
        case 15: {
            kit::titulo_ventana("Variables Población", 0);
            if (!redibujo) d.GENPOBDIB = G;
            const int P = r.poblacion, V = r.parametros;
            if (d.GENPOBDIB < 1 || d.GENPOBDIB > R || P < 1 || V < 1) return;
            const auto bloque = static_cast<std::size_t>(P) * static_cast<std::size_t>(V);
            curvas(std::span<const float>(r.POBAG).subspan(static_cast<std::size_t>(d.GENPOBDIB - 1) * bloque,
                                                           bloque),
                   P, P, V, V, "DATP", "Variables", "Individuo");
            return;
        }
        default: {
            const std::array<float, 1> cero{};
            curvas(cero, 1, 1, 1, 1, "VARS", "Libre", "Individuo");
            return;
        }
    }
}

// The selected window cleared to the graph windows' background (its picture and its OpenGL target).
void limpia_ventana() {
    const std::int32_t fondo = view3d::paleta.FondoF.compuesto;
    kit::borra_ventana(fondo);
    kit::inicia_pg({kit::TipoGrafico::lineas, 0, 0, 0, 1, false, "P"});
    kit::borra_pg(fondo);
    kit::termina_pg();
}

int identificador(int n) { return servicios_ag.IDVENTF ? servicios_ag.IDVENTF(n) : -1; }

}  // namespace

// DibFunsAG = DIBuja FUNcioneS del AG: the result graphs.
//   peticion [in] the kit handle of one graph window (its slots are drawn), or above 20 (every window)
//   modo     [in] "rege": a redraw of what the last other call drew (repaints); any other word: the
//                 generations so far (the report, the models replay, printing)
// Blocks:  DibujoAG (NGENDIB, GENPOBDIB, TOPEPOB, BARFO, BARFP written by calls other than "rege");
//          reads ResultadosAG and the GA's state; the windows through ServiciosAG.
// Notes:   G = min(generations, MAXGEN, the store's rows); G = 0 clears every graph window. A slot is
//          drawn into its window (VentanasAG) when the window is open and asked for; slots sharing a
//          window are drawn one after the other. A handle of no slot draws nothing. Nothing here
//          evaluates or changes the run.
void DibFunsAG(int peticion, std::string_view modo) {
    const auto& p = heuristica::params_ag;
    DibujoAG& d = dibujo_ag;
    const bool redibujo = store::iguales(modo, "rege");
    int G = 0;
    if (redibujo) {
        G = std::min(d.NGENDIB, p.MAXGEN);
    } else {
        G = std::min(p.IGEN, p.MAXGEN);
        d.NGENDIB = G;
    }
    G = std::clamp(G, 0, resultados_ag.NGENRES);
    const VentanasFunciones& v = ventanas_funciones;
    const int nventanas = std::clamp(v.NVENTF, 0, kMaxVentanasFunciones);
    if (G == 0) {
        for (int n = 1; n <= nventanas; ++n)
            if (const int id = identificador(n); id >= 0 && kit::selecciona_ventana(id) == 0)
                limpia_ventana();
        return;
    }
    const Cuentas c = cuentas();
    for (int s = 1; s <= kRanuras; ++s) {
        const int w = v.VentanasAG[static_cast<std::size_t>(s - 1)];
        if (w < 1 || w > nventanas) continue;
        const int id = identificador(w);
        if (id < 0 || (peticion <= kTodas && peticion != id)) continue;
        if (kit::selecciona_ventana(id) != 0) continue;
        dibuja_ranura(s, G, redibujo, c);
    }
}

// RepModelosAG = REPresenta MODELOS del AG: individuals i1..i2 of generations g1..g2 in turn, each
// evaluated, the model and the result windows redrawn, a one-line summary written, then a pause.
//   g1, g2 [in] generations (limited to 1..MAXGEN and the store's rows); i1, i2 [in] individuals by
//   rank (limited to 1..NPOPSIZ); pausa [in] seconds after each one
// Blocks:  VDIND and IGEN are given back as they were; IESTADO 0 after each evaluation (a failed one
//          does not stop the replay). The evaluation counts and results of the last one shown stay.
void RepModelosAG(int g1, int g2, int i1, int i2, float pausa) {
    auto& p = heuristica::params_ag;
    auto& q = heuristica::poblacion_ag;
    const ResultadosAG& r = resultados_ag;
    const auto vdind = q.VDIND;
    const std::int32_t igen = p.IGEN;
    const int nparam = std::clamp(std::min(p.NPARAM, r.parametros), 0, heuristica::kMaxParametros);
    const bool toef = store::control_problema.IDPU == "TOEF";
    const auto P = static_cast<std::size_t>(r.poblacion), V = static_cast<std::size_t>(r.parametros);
    for (int g = std::max(g1, 1); g <= std::min({g2, p.MAXGEN, r.NGENRES}); ++g)
        for (int i = std::max(i1, 1); i <= std::min({i2, p.NPOPSIZ, r.poblacion}); ++i) {
            for (int j = 1; j <= nparam; ++j)
                q.VDIND[j] = std::max(
                    static_cast<double>(
                        r.POBAG[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * P +
                                static_cast<std::size_t>(g - 1) * P * V]),
                    0.0001);
            double Fp = 0, Fo = 0, PT = 0, PE = 0, PD = 0, PU = 0;
            std::int32_t factible = 0;
            evalua_individuo_ag(i, std::span<double>(q.VDIND).subspan(1, static_cast<std::size_t>(nparam)),
                                Fp, Fo, PT, PE, PD, PU, factible);
            store::estado_general.IESTADO = 0;
            if (servicios_ag.PreprocesoModelo) servicios_ag.PreprocesoModelo();
            p.IGEN = g;
            DibFunsAG(100, "actv");
            std::string linea = "g=" + edita_i(g, 4) + " i=" + edita_i(i, 4) +
                                " Fo=" + fileio::edita_g(Fo, 11, 4) + " Fp=" + fileio::edita_g(Fp, 11, 4);
            if (toef)
                linea += " PT=" + fileio::edita_g(PT, 11, 4) + " PE=" + fileio::edita_g(PE, 11, 4) +
                         " PD=" + fileio::edita_g(PD, 11, 4);
            else
                linea += " PU=" + fileio::edita_g(PU, 11, 4);
            store::AVISOS("SEGUIR", linea);
            static_cast<void>(store::ESPERA(pausa));
        }
    q.VDIND = vdind;
    p.IGEN = igen;
}

}  // namespace graphs

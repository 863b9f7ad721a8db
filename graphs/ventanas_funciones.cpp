// ventanas_funciones.cpp: the graph windows of an optimisation run: how many the frame opens and what
// each genetic-algorithm graph window shows (DefVentanasFunciones), the eight panels of a window
// (CoordVentanasFunciones) and the drawing pass over every window (DIBFUNSG), which hands each window
// to the evolution recorder MFUNS. Called by the frame (layouts, repaints, menu commands) and by the
// optimisers after the iterations they show. Calls the kit (window and OpenGL selection), the 2-D layer
// (clearing), the store and the GA report hook. Blocks: VentanasFunciones, PanelesFunciones,
// store::EstadoAuxiliar (PRIDIB, GRAFDIB), ControlProblema (IDPU, TIPEJ), ParamsAG (penalty switches).
#include <algorithm>

#include "design/design.h"
#include "graphs/graficas_aplazadas.h"
#include "graphs/graphs.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "store/store.h"
#include "view3d/view3d.h"

namespace graphs {

VentanasFunciones ventanas_funciones;

namespace {

// Headless, the graph windows whose drawing waits until a picture is read (-1 none).
std::array<std::int32_t, kMaxVentanasFunciones> aplazadas = [] {
    std::array<std::int32_t, kMaxVentanasFunciones> a{};
    a.fill(-1);
    return a;
}();

}  // namespace

void reinicia_ventanas_funciones() {
    ventanas_funciones = {};
    aplazadas.fill(-1);
}

namespace {

// The slots of a GA problem: step 5 of DefVentanasFunciones. c the start count; the window total out.
int asigna_huecos(std::array<std::int32_t, kVentanasAG>& s, bool propiedades, bool geometria, bool tensiones,
                  bool esbeltez, bool desplazamientos, int c) {
    int w = 0;
    const auto siguiente = [&w] { return ++w; };
    s.fill(-1);
    if (propiedades) s[0] = siguiente(), s[1] = siguiente();
    if (geometria) s[2] = siguiente(), s[3] = siguiente();
    if (tensiones) s[4] = siguiente();
    if (esbeltez) s[5] = siguiente();
    if (desplazamientos) s[6] = siguiente();
    for (int k = 7; k <= 9; ++k) s[static_cast<std::size_t>(k)] = siguiente();
    if (c < 9)
        ++c, s[10] = siguiente();
    else
        s[10] = 9;
    if (c < 10)
        ++c, s[11] = siguiente();
    else
        s[11] = 10;
    const heuristica::ParamsAG& p = heuristica::params_ag;
    if (p.PENCP != 0 || p.PENCPP != 0 || p.PENDNV != 0 || p.PENRP != 0) {
        if (c >= 11) {  // the penalty graph shares window 11, slots 14 and 15 stay empty
            s[12] = kMaxVentanasFunciones;
            return w;
        }
        ++c;
        s[12] = siguiente();
    }
    if (c >= 11) return w;
    s[13] = siguiente();
    if (c + 1 >= 11) return w;
    s[14] = siguiente();
    if (c + 2 < 11) {
        s[15] = w + 1;
        w += 9 - c;
    }
    return w;
}

// The window total of step 6: above 11 gives 11, 7 gives 8, 9 and 10 give 11.
int total_ventanas(int w) {
    if (w > kMaxVentanasFunciones || w == 9 || w == 10) return kMaxVentanasFunciones;
    return w == 7 ? 8 : w;
}

// Clears the current window's drawing target to palette colour `color` (and its kit background).
void BorraVentanaGrafica(int color) {
    kit::borra_ventana(view3d::color_de_numero(color));
    PkF_borra(color);
}

// Forgets the ranges last drawn, so that every graph of the next call draws its panel anew.
void olvida_rangos_dibujados() {
    for (RangoGrafica& r : rangos_evolucion.grafica) r.ultimo.fill(-1.0e30f);
}

}  // namespace

// DefVentanasFunciones = DEFine las VENTANAS de FUNCIONES: the number of graph windows of a run.
//   modo [in] "ISO " isoline run (11 windows), "PMNL" mathematical programming (1), "AG  " genetic
//             algorithm (1 unless TIPEJ begins "OPT_AG": the slots of VentanasAG and their total)
// Store:   reads NVP, NVG, NRT, NRE, NRD ("TOEF") or ICPD (another problem) for a GA problem.
// Blocks:  writes VentanasFunciones (NVENTF; VentanasAG and the GA counts for a GA problem); reads
//          ControlProblema (IDPU, TIPEJ) and the penalty switches of ParamsAG.
// Notes:   a count that cannot be read gives ERRIRR("DefVentanasFunciones") and leaves the block as it was.
void DefVentanasFunciones(std::string_view modo) {
    VentanasFunciones& v = ventanas_funciones;
    if (store::iguales(modo, "ISO")) {
        v.NVENTF = kMaxVentanasFunciones;
        return;
    }
    const store::ControlProblema& cp = store::control_problema;
    if (store::iguales(modo, "PMNL") || !cp.TIPEJ.vista().starts_with("OPT_AG")) {
        v.NVENTF = 1;
        return;
    }
    VentanasFunciones nueva = v;
    int c = 0;
    if (store::iguales(cp.IDPU.vista(), "TOEF")) {
        std::int32_t NVP = 0, NVG = 0, NRT = 0, NRE = 0, NRD = 0;
        if (store::LECMDE(problema::kVariablesPropiedad, NVP) != 0 ||
            store::LECMDE(problema::kVariablesGeometria, NVG) != 0 ||
            store::LECMDE(problema::kNumRT, NRT) != 0 || store::LECMDE(problema::kNumRE, NRE) != 0 ||
            store::LECMDE(problema::kNumRD, NRD) != 0)
            return store::ERRIRR("DefVentanasFunciones");
        nueva.NVPAG = NVP, nueva.NVGAG = NVG, nueva.NRTAG = NRT, nueva.NREAG = NRE, nueva.NRDAG = NRD;
        c = 3 + 2 * (NVP > 0) + 2 * (NVG > 0) + (NRT > 0) + (NRE > 0) + (NRD > 0);
        nueva.NVENTF =
            total_ventanas(asigna_huecos(nueva.VentanasAG, NVP > 0, NVG > 0, NRT > 0, NRE > 0, NRD > 0, c));
    } else {
        if (!store::EXISTE_B(design::kContadoresDiseno) ||
            store::vista<const std::int32_t>(design::kContadoresDiseno).size() < 3)
            return store::ERRIRR("DefVentanasFunciones");
        const auto icpd = store::vista<const std::int32_t>(design::kContadoresDiseno);
        const std::int32_t variables = icpd[2], restricciones = icpd[0];
        nueva.NVPAG = variables, nueva.NVGAG = 0, nueva.NRTAG = restricciones, nueva.NREAG = 0,
        nueva.NRDAG = 0;
        c = 2 + 2 * (variables > 0) + (restricciones > 0);
        nueva.NVENTF = total_ventanas(
            asigna_huecos(nueva.VentanasAG, variables > 0, false, restricciones > 0, false, false, c));
    }
    v = nueva;
}

// CoordVentanasFunciones = COORDenadas de las VENTANAS de FUNCIONES: the eight panels of a graph window.
//   ancho, alto [in] the drawing area of a graph window, pixels
// Blocks:  writes PanelesFunciones (upper, left, lower, right of each panel; the layout above).
void CoordVentanasFunciones(int ancho, int alto) {
    const int mitad = static_cast<int>(0.98 * ancho * 0.5);
    const float derecha = 0.98f * static_cast<float>(ancho);
    const int q = static_cast<int>(alto * 0.25);
    for (int k = 1; k <= 4; ++k) {
        const auto superior = static_cast<float>(alto - (k - 1) * q);
        const auto inferior = k == 4 ? 0.0f : static_cast<float>(alto - k * q);
        paneles_funciones.panel[static_cast<std::size_t>(k - 1)] = {superior, 0.0f, inferior,
                                                                    static_cast<float>(mitad)};
        paneles_funciones.panel[static_cast<std::size_t>(k + 3)] = {superior, static_cast<float>(mitad),
                                                                    inferior, derecha};
    }
    ventanas_funciones.tamano_paneles = {ancho, alto};
}

namespace {

// One graph window (the selected kit window `id`, slot i, of size m) drawn by `dibujo`: its OpenGL context
// made (or resized) and current, the panels laid out for its size, the window cleared and every graph's
// range forgotten first when `borra`, when it had no context or when its size changed since it was last
// drawn. Nothing for an empty window or one whose context cannot be had (the kit has said why).
void dibuja_ventana(std::int32_t id, std::size_t i, const kit::Medidas& m, bool borra, void (*dibujo)()) {
    const bool nueva = !kit::tiene_contexto_gl(id);
    if (m.ancho < 1 || m.alto < 1 || kit::crea_contexto_gl(id, m.ancho, m.alto) != 0 ||
        kit::selecciona_gl(id) != 0)
        return;
    auto& tamano = ventanas_funciones.tamano_ventana[i];
    const bool cambiada = nueva || tamano != std::array<std::int32_t, 2>{m.ancho, m.alto};
    tamano = {m.ancho, m.alto};
    if (ventanas_funciones.tamano_paneles != tamano) CoordVentanasFunciones(m.ancho, m.alto);
    kit::dibujo_directo_gl(true);
    if (borra || cambiada) {
        BorraVentanaGrafica(view3d::paleta.FondoF.numero);
        olvida_rangos_dibujados();
    }
    dibujo();
    kit::dibujo_directo_gl(false);
    kit::intercambia_gl(id);
}

}  // namespace

// DIBFUNSG = DIBuja FUNcioneS Graficas: the evolution graphs of the current run in every graph window.
//   marco [in] the frame's layout switch, graph-window handles and run switches
// Store:   under the program prefix "Pontrek " (the caller's is put back): tests FOBJ (none: nothing
//          drawn) and reads METO; MFUNS records and draws. May move arrays.
// Blocks:  reads ControlProblema.TIPEJ; reads and clears store::EstadoAuxiliar.PRIDIB, sets GRAFDIB;
//          PanelesFunciones follow the size of the window drawn.
// Notes:   a GA run ("OPT_AG") redraws its result windows instead (DibFunsAG "rege", which changes
//          nothing of the run). The first pass of a model resets the
//          plot settings and clears each window; so does a window whose size changed since it was
//          last drawn or that has no drawing yet (opened again by a new layout), and then every graph
//          draws its panel anew. A store failure gives
//          ERRIRR("DIBFUNSG") and nothing is drawn. The current kit window is kept. Headless, while the
//          kit keeps off-screen frames until their pixels are read, no window gets an OpenGL context:
//          MFUNS records and widens the ranges without drawing, and the window waits in
//          graficas_aplazadas.h until a picture is read (CompletaGraficasAplazadas).
void DIBFUNSG(const VentanasMarcoFunciones& marco) {
    if (marco.ACTVFUN == 0) return;
    if (store::control_problema.TIPEJ.vista().starts_with("OPT_AG")) {
        DibFunsAG(100, "rege");  // a redraw: the report runs once a generation, from the run
        return;
    }
    if (!marco.hay_ejecucion) return;
    // The design arrays and the records live under the program's prefix, whatever the caller's.
    const store::PrefijoPrestado prefijo(problema::kPrefijo1, problema::kPrefijo2);
    if (prefijo.estado() != 0) return store::ERRIRR("DIBFUNSG");
    int existe = 0;
    if (store::EXISTE(control::kValorObjetivo, existe) != 0) return store::ERRIRR("DIBFUNSG");
    if (existe == 0) return;
    store::Texto<4> metodo;
    if (store::LECMDA(problema::kMetodo, metodo.datos()) != 0) return store::ERRIRR("DIBFUNSG");
    store::EstadoAuxiliar& aux = store::estado_auxiliar;
    if (aux.PRIDIB != 0) IniAjustesGrafica("TODO");
    const int previa = kit::ventana_actual();
    const int n = std::min<int>(static_cast<int>(marco.IDVENTF.size()), kMaxVentanasFunciones);
    const bool aplaza = kit::cuadros_aplazados();
    for (int i = 1; i <= n; ++i) {
        const std::int32_t id = marco.IDVENTF[static_cast<std::size_t>(i - 1)];
        if (id < 0 || kit::selecciona_ventana(id) != 0) continue;
        const kit::Medidas m = kit::medidas_ventana();
        if (aplaza) {
            if (m.ancho < 1 || m.alto < 1) continue;
            aplazadas[static_cast<std::size_t>(i - 1)] = id;
            sin_dibujo = true;
            MFUNS();
            sin_dibujo = false;
            continue;
        }
        dibuja_ventana(id, static_cast<std::size_t>(i - 1), m, aux.PRIDIB != 0, MFUNS);
    }
    if (previa >= 0) static_cast<void>(kit::selecciona_ventana(previa));
    aux.PRIDIB = 0;
    aux.GRAFDIB = 1;
}

void DescartaGraficasAplazadas() { aplazadas.fill(-1); }

// CompletaGraficasAplazadas: the list emptied first; a window that is gone or has no OpenGL context to be
// had is left (the kit has said why). The current kit window is kept.
void CompletaGraficasAplazadas() {
    if (std::ranges::all_of(aplazadas, [](std::int32_t id) { return id < 0; })) return;
    const auto ventanas = aplazadas;
    aplazadas.fill(-1);
    const store::PrefijoPrestado prefijo(problema::kPrefijo1, problema::kPrefijo2);
    if (prefijo.estado() != 0) return store::ERRIRR("CompletaGraficasAplazadas");
    if (!store::EXISTE_B(kEvObjetivo) && !store::EXISTE_B(kEvVariables)) return;
    const int previa = kit::ventana_actual();
    for (std::size_t i = 0; i < ventanas.size(); ++i) {
        const std::int32_t id = ventanas[i];
        if (id < 0 || kit::selecciona_ventana(id) != 0) continue;
        dibuja_ventana(id, i, kit::medidas_ventana(), true, DibujaRegistrosFunciones);
    }
    if (previa >= 0) static_cast<void>(kit::selecciona_ventana(previa));
}

}  // namespace graphs

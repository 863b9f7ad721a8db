// app/disposicion_ventanas.cpp: the window layouts of the frame's client area: every mosaic of model,
// text and graph panes and the optimisation layouts, built by nested two-way splits of the kit's panes.
// Called through Mp_Ventanas (start-up, resizes, layout commands) and before and after optimisation
// runs; calls the frame's measuring and closing of windows, the menu-state updates, the model window's
// fitting (AjustaVentanaModelo) and the graphs window's panel layout (CoordVentanasFunciones).
// Blocks: VentanasMarco (mosaic code, layout switch, graph and text handles, counts and switches,
//         measured sizes), view3d::VentanasModelo.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/app.h"

namespace app {

namespace {

enum class Contenido { division, modelo, texto, grafico };

// One part of a split: what it holds (a window of a kind and its number, or a pane divided again),
// its pane look and, for a text pane, whether it carries the editor toolbar.
struct Parte {
    Contenido contenido;
    int numero = 0;  // text window 1..4, graph window 1..11
    int estilo = kit::kPanelLiso;
    bool barra = false;
    Fondo color = Fondo::texto;  // background of a divided pane (the kind's own for a window)
};

// One split of a layout. Parts are numbered as the splits make them: the frame's client area is 0,
// split k (from 0) makes parts 2k + 1 (left or top) and 2k + 2 (right or bottom).
struct Corte {
    int parte;  // the part divided
    kit::Sentido sentido;
    int posicion;  // units of 1/9999
    int reserva;   // multiple of the height reserve added to posicion
    Parte primera, segunda;
};

struct Mosaico {
    std::string_view codigo;
    std::span<const Corte> cortes;
    int textos;    // text windows of the layout (-1: their switch off, the count kept)
    int graficos;  // graph windows
};

constexpr auto kLado = kit::Sentido::lado_a_lado;
constexpr auto kSobre = kit::Sentido::una_sobre_otra;
constexpr Parte modelo{Contenido::modelo, 1};
constexpr Parte texto(int n, int estilo = kit::kPanelHundido, bool barra = true) {
    return {Contenido::texto, n, estilo, barra};
}
constexpr Parte grafico(int n) { return {Contenido::grafico, n, kit::kPanelRealzado}; }
constexpr Parte division(int estilo, Fondo color) { return {Contenido::division, 0, estilo, false, color}; }

constexpr Corte kMVTM[] = {{0, kLado, 2200, 0, texto(1), modelo}};
constexpr Corte kMVT2M[] = {{0, kLado, 2200, 0, division(kit::kPanelRealzado, Fondo::texto), modelo},
                            {1, kSobre, 5000, -3, texto(1), texto(2)}};
constexpr Corte kMHMT[] = {{0, kSobre, 7000, 0, modelo, texto(1)}};
constexpr Corte kMHMT2[] = {{0, kSobre, 7000, 0, modelo, division(kit::kPanelLiso, Fondo::texto)},
                            {2, kLado, 5000, 0, texto(1), texto(2)}};
constexpr Corte kTMTTT[] = {
    {0, kSobre, 8500, 0, division(kit::kPanelRealzado, Fondo::modelo),
     division(kit::kPanelRealzado, Fondo::modelo)},
    {1, kLado, 2200, 0, texto(1), modelo},
    {2, kLado, 4000, 0, texto(2, kit::kPanelLiso, false), division(kit::kPanelRealzado, Fondo::texto)},
    {6, kLado, 5000, 0, texto(3, kit::kPanelLiso, false), texto(4, kit::kPanelLiso, false)}};
constexpr Corte kOPT_PMNL[] = {{0, kLado, 4000, 0, grafico(1), modelo}};
constexpr Parte kGrupo = division(kit::kPanelRealzado, Fondo::funciones);
constexpr Corte kOPT_AG[] = {{0, kLado, 4000, 0, kGrupo, kGrupo},           // L, R
                             {1, kLado, 5000, 0, kGrupo, kGrupo},           // L1, L2
                             {3, kSobre, 5000, 0, kGrupo, kGrupo},          // L1a, L1b
                             {4, kSobre, 5000, 0, kGrupo, kGrupo},          // L2a, L2b
                             {5, kSobre, 5000, 0, grafico(1), grafico(3)},  // L1a
                             {7, kSobre, 5000, 0, grafico(2), grafico(4)},  // L2a
                             {6, kSobre, 5000, 0, grafico(5), grafico(7)},  // L1b
                             {8, kSobre, 5000, 0, grafico(6), grafico(8)},  // L2b
                             {2, kSobre, 7490, -1, modelo, kGrupo},         // R: model, S
                             {18, kLado, 3333, 0, grafico(9), kGrupo},      // S: graph 9, S2
                             {20, kLado, 5000, 0, grafico(10), grafico(11)}};

constexpr Mosaico kMosaicos[] = {{"M", {}, 0, 0},
                                 {"MVTM", kMVTM, 1, 0},
                                 {"MVT2M", kMVT2M, 2, 0},
                                 {"MHMT", kMHMT, 1, 0},
                                 {"MHMT2", kMHMT2, 2, 0},
                                 {"TMTTT", kTMTTT, 4, 0},
                                 {"OPT_PMNL", kOPT_PMNL, -1, 1},
                                 {"OPT_AG", kOPT_AG, -1, 11},
                                 {"OPT_ISO", kOPT_AG, -1, 11}};

constexpr int kEstiloModeloSolo = kit::kEstiloHija + kit::kEstiloMinimizar;  // flags 18
constexpr kit::Rectangulo kRectModeloSolo{0, 0, 9915, 9640};

Fondo fondo_de(const Parte& p) {
    switch (p.contenido) {
        case Contenido::modelo:
            return Fondo::modelo;
        case Contenido::grafico:
            return Fondo::funciones;
        case Contenido::texto:
            return Fondo::texto;
        case Contenido::division:
            break;
    }
    return p.color;
}

// Records the window a pane holds in the frame's handles.
void registra(const Parte& p, int panel) {
    auto& v = ventanas_marco;
    if (p.contenido == Contenido::modelo) view3d::ventanas_modelo.modelo[0] = panel;
    if (p.contenido == Contenido::texto) v.textos[static_cast<std::size_t>(p.numero - 1)] = panel;
    if (p.contenido == Contenido::grafico) v.funciones[static_cast<std::size_t>(p.numero - 1)] = panel;
}

// Divides the client area by the layout's splits; every pane that holds a window is cleared to its
// kind's colour and the text panes so marked carry the editor toolbar.
void divide(const Mosaico& mo) {
    std::vector<int> partes{0};
    for (const Corte& c : mo.cortes) {
        const auto panel = [](const Parte& p) {
            return kit::Panel{p.estilo, ColorFondo(fondo_de(p)), p.barra ? kBarraEditores : 0};
        };
        kit::Paneles hechos;
        const int posicion = c.posicion + c.reserva * ventanas_marco.banda_superior_unidades;
        if (kit::divide_ventana(partes[static_cast<std::size_t>(c.parte)], c.sentido, posicion,
                                panel(c.primera), panel(c.segunda), hechos) != 0)
            return;
        partes.push_back(hechos.primero);
        partes.push_back(hechos.segundo);
        registra(c.primera, hechos.primero);
        registra(c.segunda, hechos.segundo);
    }
}

void cuenta(const Mosaico& mo) {
    auto& v = ventanas_marco;
    auto& vm = view3d::ventanas_modelo;
    vm.n_modelo = 1;
    vm.modelo_activas = 1;
    v.n_funciones = mo.graficos;
    v.funciones_activas = mo.graficos > 0 ? 1 : 0;
    if (mo.textos >= 0) v.n_textos = mo.textos;
    v.textos_activos = mo.textos > 0 ? 1 : 0;
}

}  // namespace

// ConfVentanas_ZQJ = CONFiguración de VENTANAS: builds the layout of the current mosaic code.
// Blocks:  reads VentanasMarco.rutina_disposicion (off: nothing), mosaico_actual and the height reserve
//          banda_superior_unidades; writes the model, text and graph handles, counts and switches (the
//          optimisation layouts switch the text windows off and keep their count).
// Notes:   every child window is closed and the previous division undone first. "M" is one model
//          window of 9915 x 9640 units at the client area's corner; the others divide the client area
//          as kMosaicos says (positions in 1/9999 of the part divided, less 3 or 1 height reserves).
//          An unknown code gives the warning "** ERROR ** en ConfVentanas_ZQJ. Conf <code> no válida"
//          (ERROR_NoA) and the "M" layout, its code becoming "M". Then the menus, the model window's
//          fitting and the graph panels (client size less the child borders); the frame ends current.
void ConfVentanas_ZQJ() {
    if (pendientes.ConfVentanas_ZQJ) return pendientes.ConfVentanas_ZQJ();
    auto& v = ventanas_marco;
    if (v.rutina_disposicion == 0) return;
    static_cast<void>(kit::selecciona_ventana(0));
    TamanoVentanasHijas();
    static_cast<void>(SizeVentana("TODO"));
    static_cast<void>(CierraVentanas("TODO"));
    const Mosaico* mosaico = nullptr;
    for (const Mosaico& mo : kMosaicos)
        if (store::iguales(v.mosaico_actual, mo.codigo)) mosaico = &mo;
    if (mosaico == nullptr) {
        store::AVISOS("ERROR_NoA", "** ERROR ** en ConfVentanas_ZQJ. Conf " +
                                       std::string(v.mosaico_actual.vista()) + " no válida");
        v.mosaico_actual = "M";
        mosaico = &kMosaicos[0];
    }
    if (store::iguales(mosaico->codigo, "OPT_PMNL")) {
        static_cast<void>(SizeVentana("TODO"));
        static_cast<void>(CierraVentanas("TODO"));
    }
    static_cast<void>(kit::selecciona_ventana(0));
    kit::deshace_division(0);
    cuenta(*mosaico);
    auto& modelo = view3d::ventanas_modelo.modelo[0];
    if (mosaico->cortes.empty()) {
        const VentanaRecordada recordada;
        modelo = kit::abre_ventana(kEstiloModeloSolo, kRectModeloSolo, 0, 0, "Modelo");
        if (kit::selecciona_ventana(modelo) == 0) kit::borra_ventana(ColorFondo(Fondo::modelo));
    } else {
        divide(*mosaico);
        if (store::iguales(mosaico->codigo, "OPT_PMNL") && modelo >= 0)
            static_cast<void>(kit::instala_barra(kBarraVacia, modelo, 2));
    }
    ActMenusBH("CambioConfVents");
    ActMenusModelo("Actualizar");
    ActMenusVista("Actualizar");
    ActMenusDatos("Actualizar");
    if (kit::selecciona_ventana(modelo) == 0) AjustaVentanaModelo(1);
    CoordVentanasFunciones(v.ancho_cliente - v.borde_x, v.alto_cliente - v.borde_y);
    static_cast<void>(kit::selecciona_ventana(0));  // the frame's menus and items are the current ones
}

// OrdenMosaico = ORDEN de MOSAICO: the mosaic commands 20005, 4000, 4004, 4007, 4013 and 4016.
//   orden [in] command id
// Returns: false when orden is not a mosaic command.
// Notes:   the current mosaic chosen again does nothing. Otherwise, under the busy cursor (4000 selects
//          the frame first): the code set, the windows laid out, the text windows' files shown again
//          (all but 20005), the model rebuilt and drawn fitted to its new window.
bool OrdenMosaico(int orden) {
    const auto* const item = std::ranges::find(kOrdenesMosaico, orden, &ItemMosaico::orden);
    if (item == kOrdenesMosaico.end()) return false;
    auto& v = ventanas_marco;
    if (store::iguales(v.mosaico_actual, item->codigo)) return true;
    const CursorOcupado cursor;
    if (orden == 4000) static_cast<void>(kit::selecciona_ventana(0));
    v.mosaico_actual = item->codigo;
    ConfVentanas_ZQJ();
    if (orden != 20005) RefrescaEditores();
    estado_ejecucion.ajustar_ventana = 1;
    PreprocesoModelo();
    estado_ejecucion.ajustar_ventana = 0;
    cursor.restaura();
    return true;
}

}  // namespace app

// app/ordenes.cpp: the menu command dispatcher. Every menu item, toolbar button and push button that
// the message handling passes on reaches ProcesaMensajesMenu, which greys the six optimiser items and
// routes the command id to the handler of its group (loading, analysis, display, files and windows,
// mouse and colours), to nothing (the empty handlers) or to the common path, which refreshes the menus
// around the result maps and every id without a handler. Called by the main loop, the pending-message
// pump, the start-up (a model named on the command line) and the command editor.
// Blocks: reads VentanasMarco (initial mosaic), EstadoAuxiliarMarco (ICURSOR).
#include <algorithm>
#include <array>

#include "app/app.h"

namespace app {

namespace {

constexpr int kOrdenConfiguracionInicial = 20007;
constexpr int kOrdenCortantesBarrasArticuladas = 4002;  // the pin-jointed toolbar's copy of 40126
constexpr int kOrdenCortantesVy = 40126;

struct Encaminamiento {
    int orden;
    GrupoOrden grupo;
};

// Command ids and their groups, sorted by id here so that grupo_orden can search them.
constexpr auto kGrupos = [] {
    using enum GrupoOrden;
    // clang-format off
    auto t = std::to_array<Encaminamiento>({
        // Loading a model
        {40145, carga_modelo}, {40204, carga_modelo}, {40216, carga_modelo}, {40217, carga_modelo},
        {40218, carga_modelo}, {40159, carga_modelo},
        // Analysis and runs (40167, 40169 and 40219 are result maps)
        {40120, analisis}, {40072, analisis}, {40100, analisis}, {40118, analisis}, {40156, analisis},
        {40039, analisis}, {40040, analisis}, {40041, analisis}, {40042, analisis}, {40043, analisis},
        {40121, analisis}, {40329, analisis}, {1355, analisis}, {40008, analisis}, {4001, analisis},
        // Result maps (the common path chooses the shown result)
        {40131, mapa_resultados}, {40126, mapa_resultados}, {4002, mapa_resultados}, {40133, mapa_resultados},
        {40135, mapa_resultados}, {40136, mapa_resultados}, {40132, mapa_resultados}, {40140, mapa_resultados},
        {40138, mapa_resultados}, {40142, mapa_resultados}, {40143, mapa_resultados}, {40139, mapa_resultados},
        {40220, mapa_resultados}, {40144, mapa_resultados}, {40146, mapa_resultados}, {40137, mapa_resultados},
        {40249, mapa_resultados}, {40248, mapa_resultados}, {40314, mapa_resultados}, {40313, mapa_resultados},
        {40167, mapa_resultados}, {40169, mapa_resultados}, {40219, mapa_resultados},
        // Display and view: model quantities, load case, switches, diagrams, drawing modes, views, sizes
        {40307, vista}, {40153, vista}, {40149, vista}, {40155, vista}, {40168, vista}, {4025, vista},
        {40206, vista}, {40180, vista}, {4024, vista},
        {4005, vista}, {4010, vista}, {4003, vista}, {4006, vista}, {4009, vista}, {4011, vista}, {4027, vista},
        {40023, vista}, {40069, vista}, {40161, vista}, {40165, vista}, {40123, vista}, {40125, vista},
        {40141, vista}, {40332, vista}, {40252, vista}, {40245, vista}, {40250, vista}, {40328, vista},
        {40331, vista}, {40336, vista}, {40160, vista}, {40099, vista}, {40300, vista},
        {40297, vista}, {40299, vista}, {40263, vista},
        {40163, vista}, {40162, vista}, {40209, vista}, {40237, vista}, {40152, vista},
        {40078, vista}, {40258, vista}, {40079, vista}, {40259, vista}, {40077, vista}, {40257, vista},
        {40311, vista}, {20022, vista}, {20023, vista}, {20024, vista}, {40058, vista}, {40067, vista},
        {40210, vista}, {40032, vista},
        {40320, vista}, {40319, vista}, {40318, vista}, {40315, vista}, {40312, vista}, {40334, vista},
        // Mouse modes, selection and colours
        {40102, raton}, {40104, raton}, {40106, raton}, {40070, raton}, {40290, raton}, {40261, raton},
        {40281, raton}, {40264, raton}, {4014, raton}, {40295, raton}, {40287, raton}, {40294, raton},
        {40293, raton}, {40289, raton}, {40244, raton},
        {20027, raton}, {20028, raton}, {40087, raton}, {40088, raton}, {40089, raton}, {40172, raton},
        {40260, raton}, {40305, raton},
        // Files, printing and images, windows, dialogs, tools and help
        {20011, archivos}, {40073, archivos}, {40081, archivos}, {40092, archivos}, {4008, archivos},
        {40082, archivos}, {40158, archivos}, {40037, archivos}, {40124, archivos},
        {40111, archivos}, {40110, archivos}, {40012, archivos}, {40094, archivos}, {40327, archivos},
        {40096, archivos}, {20006, archivos},
        {20005, archivos}, {4000, archivos}, {4004, archivos}, {4007, archivos}, {4013, archivos},
        {4016, archivos}, {20007, archivos}, {40122, archivos}, {40101, archivos}, {40103, archivos},
        {40059, archivos}, {40060, archivos}, {40071, archivos}, {4012, archivos},
        {40075, archivos}, {40157, archivos}, {40093, archivos}, {20018, archivos}, {40191, archivos},
        {40208, archivos}, {20014, archivos}, {40333, archivos}, {40185, archivos}, {20003, archivos},
        {20004, archivos}, {40052, archivos}, {40061, archivos}, {40335, archivos}, {40116, archivos},
        {40200, archivos}, {20019, archivos}, {20020, archivos}, {20021, archivos}, {40003, archivos},
        {40243, archivos}, {40292, archivos},
        {20025, archivos}, {20001, archivos}, {40251, archivos}, {20000, archivos},
        // Empty handlers
        {40019, vacio}, {40021, vacio}, {40022, vacio}, {40027, vacio}, {40029, vacio}, {40030, vacio},
        {40049, vacio}, {40050, vacio}, {40051, vacio}, {40053, vacio}, {40054, vacio}, {40055, vacio},
        {40056, vacio}, {40057, vacio}, {40066, vacio}, {40080, vacio}, {40127, vacio}, {40128, vacio},
        {40129, vacio}, {40130, vacio}, {40134, vacio}, {40150, vacio}, {40154, vacio}, {40255, vacio},
        {40256, vacio},
    });
    // clang-format on
    std::ranges::sort(t, {}, &Encaminamiento::orden);
    return t;
}();
static_assert(std::ranges::adjacent_find(kGrupos, {}, &Encaminamiento::orden) == kGrupos.end(),
              "a command id has one group");

// The common path: busy cursor, the shown result of a result map, the menus refreshed, cursor back.
void camino_comun(int orden, bool mapa) {
    const int cursor = kit::cursor();
    kit::fija_cursor(estado_auxiliar_marco.ICURSOR);
    if (mapa) MapaResultados(orden == kOrdenCortantesBarrasArticuladas ? kOrdenCortantesVy : orden);
    ActMenusDatos("Actualizar");
    ActMenusModelo("Actualizar");
    kit::fija_cursor(cursor);
}

// The command of "&Configuración inicial" by the initial mosaic code (0: none for the code).
int orden_mosaico_inicial() {
    const auto& m = ventanas_marco.mosaico_inicial;
    if (m == "M") return 20005;
    if (m == "MVTM") return 4000;
    if (m == "MHMT") return 4004;
    if (m == "TMTTT") return 4016;
    return 0;
}

}  // namespace

// grupo_orden: the group of handlers of a command id (GrupoOrden::ninguno: none, the common path).
GrupoOrden grupo_orden(int orden) {
    const auto e = std::ranges::lower_bound(kGrupos, orden, {}, &Encaminamiento::orden);
    return e != kGrupos.end() && e->orden == orden ? e->grupo : GrupoOrden::ninguno;
}

// EncaminaOrden = ENCAMINA una ORDEN: routes a command id to its handler, without the greying of
// ProcesaMensajesMenu; the handlers call it to route a command again with another id.
//   orden [in] command id; 20007 goes on as the command of the initial mosaic code ("M" 20005, "MVTM"
//              4000, "MHMT" 4004, "TMTTT" 4016; any other code: nothing)
void EncaminaOrden(int orden) {
    if (orden == kOrdenConfiguracionInicial) {
        if (const int mosaico = orden_mosaico_inicial(); mosaico != 0) EncaminaOrden(mosaico);
        return;
    }
    switch (grupo_orden(orden)) {
        case GrupoOrden::vacio:
            return;
        case GrupoOrden::ninguno:
            camino_comun(orden, false);
            return;
        case GrupoOrden::mapa_resultados:
            camino_comun(orden, true);
            return;
        case GrupoOrden::carga_modelo:
            OrdenCargaModelo(orden);
            return;
        case GrupoOrden::analisis:
            OrdenAnalisis(orden);
            return;
        case GrupoOrden::vista:
            OrdenVista(orden);
            return;
        case GrupoOrden::archivos:
            OrdenArchivos(orden);
            return;
        case GrupoOrden::raton:
            OrdenRaton(orden);
            return;
    }
}

// ProcesaMensajesMenu = PROCESA los MENSAJES del MENU: the command of a menu item, toolbar button or
// push button.
//   mensaje [in] the kit's message; valor1 is the command id
// Notes:   first greys 40039, 40147, 40148, 40150, 40154 and 40151 in the current window, whatever the
//          id; then routes it (EncaminaOrden). An id without a handler is no error: it refreshes the
//          menus.
void ProcesaMensajesMenu(const kit::Mensaje& mensaje) {
    for (const int orden : kOrdenesOptimizador) kit::fija_estado(orden, kit::kEstadoActivo, 0);
    EncaminaOrden(mensaje.valor1);
    store::escribe_avisos_omitidos();
}

}  // namespace app

// platform/kit/menus.cpp: menus and toolbars from the registered resources, the state (enabled,
// checked) and text of their items per window, popup menus, and whether a command can be chosen.
// Called by the application frame (item states, toolbars per program state) and by the backends (what
// the user may choose). Touches Recursos::menus, barras and VentanaViva::menu, barras, elementos,
// emergente. An item is the menu entry and the toolbar buttons of one command id in one window: they
// share one state; an item a window shows but never set follows the frame's. Installing a menu gives its
// items the resource's initial states.
#include <algorithm>

#include "platform/kit/internal.h"

namespace kit {

namespace {

VentanaViva* actual() { return ventana_viva(estado_kit.actual); }

bool en_menu(int menu, int orden) {
    const auto m = recursos.menus.find(menu);
    if (m == recursos.menus.end()) return false;
    return std::any_of(m->second.begin(), m->second.end(), [&](const auto& e) { return e.orden == orden; });
}

bool en_barra(int barra, int orden) {
    const auto b = recursos.barras.find(barra);
    return b != recursos.barras.end() &&
           std::find(b->second.begin(), b->second.end(), orden) != b->second.end();
}

// The item of a command in window `ventana`: the window's own when it set one or installed a menu
// carrying it, else, when the window shows the command, the frame's (window 0): the same command in a
// popup or a toolbar of another window is the frame's command, greyed or checked as the frame shows it.
// nullptr when neither has one (or no such window).
const Elemento* elemento(int ventana, int orden) {
    const VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return nullptr;
    if (const auto e = v->elementos.find(orden); e != v->elementos.end()) return &e->second;
    const VentanaViva* const marco = ventana_viva(0);
    if (marco == nullptr || marco == v || !orden_presente(orden, ventana)) return nullptr;
    const auto e = marco->elementos.find(orden);
    return e != marco->elementos.end() ? &e->second : nullptr;
}

}  // namespace

// instala_menu = INSTALA MENU: the menu bar of the current window; 0 removes it.
// Returns: 0 done; 1 the menu is not registered or there is no window (nothing changes).
int instala_menu(int menu) {
    VentanaViva* const v = actual();
    if (v == nullptr) return 1;
    const auto m = recursos.menus.find(menu);
    if (menu != 0 && m == recursos.menus.end()) return 1;
    v->menu = menu;
    if (menu != 0)
        for (const EntradaMenuPropia& e : m->second)
            if (e.orden != 0) v->elementos[e.orden] = {e.activo, e.marcado, {}};
    presenta({.clase = Clase::menu_instalado, .ventana = estado_kit.actual, .id = menu});
    return 0;
}

// instala_barra = INSTALA BARRA de herramientas: toolbar `barra` (0: none) in slot 1..4 of a window.
// Returns: 0 done; 1 toolbar not registered; 2 no such window; 3 slot out of range.
int instala_barra(int barra, int ventana, int posicion) {
    if (barra != 0 && !recursos.barras.contains(barra)) return 1;
    VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return 2;
    if (posicion < 1 || posicion > kPosicionesBarra) return 3;
    v->barras[static_cast<std::size_t>(posicion) - 1] = barra;
    presenta({.clase = Clase::barra_instalada, .ventana = ventana, .id = barra, .valor = posicion});
    return 0;
}

// fija_estado = FIJA ESTADO de un elemento: enabled (clase 1) or checked (clase 2) on (1) or off (0),
// in the current window. An item the window does not show keeps the state for when it does.
void fija_estado(int orden, int clase, int valor) {
    VentanaViva* const v = actual();
    if (v == nullptr || (clase != kEstadoActivo && clase != kEstadoMarcado)) return;
    const bool previo_existe = v->elementos.contains(orden);
    Elemento& e = v->elementos[orden];
    bool& campo = clase == kEstadoActivo ? e.activo : e.marcado;
    if (previo_existe && campo == (valor != 0)) return;
    campo = valor != 0;
    presenta({.clase = Clase::estado_elemento,
              .ventana = estado_kit.actual,
              .id = orden,
              .valor = clase,
              .valor2 = valor != 0 ? 1 : 0});
}

// estado = ESTADO de un elemento in the current window: 1 on, 0 off; an item the window shows but never
// set follows the frame's; one neither set is enabled when the window shows it, and unchecked.
int estado(int orden, int clase) {
    if (actual() == nullptr) return 0;
    const Elemento* const e = elemento(estado_kit.actual, orden);
    if (e == nullptr) return clase == kEstadoActivo && orden_presente(orden, estado_kit.actual) ? 1 : 0;
    return (clase == kEstadoActivo ? e->activo : e->marcado) ? 1 : 0;
}

void fija_texto_menu(int orden, std::string_view texto) {
    VentanaViva* const v = actual();
    if (v == nullptr) return;
    v->elementos[orden].texto = texto;
    presenta({.clase = Clase::texto_elemento,
              .ventana = estado_kit.actual,
              .id = orden,
              .texto = std::string(texto)});
}

// texto_menu = TEXTO del MENU: the text of a command's item in the current window: the one set, else
// the installed menu's.
std::string texto_menu(int orden) {
    const VentanaViva* const v = actual();
    if (v == nullptr) return {};
    if (const auto e = v->elementos.find(orden); e != v->elementos.end() && !e->second.texto.empty())
        return e->second.texto;
    if (const auto m = recursos.menus.find(v->menu); m != recursos.menus.end())
        for (const EntradaMenuPropia& e : m->second)
            if (e.orden == orden) return e.texto;
    return {};
}

// menu_emergente = MENU EMERGENTE: shows a menu resource as a popup in the current window until the
// next message is read.
// Returns: 0 done; 1 the menu is not registered or there is no window.
int menu_emergente(int menu, int x, int y) {
    VentanaViva* const v = actual();
    if (v == nullptr || !recursos.menus.contains(menu)) return 1;
    v->emergente = menu;
    presenta(
        {.clase = Clase::menu_emergente, .ventana = estado_kit.actual, .id = menu, .valor = x, .valor2 = y});
    return 0;
}

bool orden_presente(int orden, int ventana) {
    const VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr || orden == 0) return false;
    if (en_menu(v->menu, orden) || en_menu(v->emergente, orden)) return true;
    return std::any_of(v->barras.begin(), v->barras.end(),
                       [&](int b) { return b != 0 && en_barra(b, orden); });
}

// orden_elegible = ORDEN ELEGIBLE: the user can choose the command in the window now: it is there,
// enabled (in the window, or in the frame when the window never set it), not refused by a busy scope,
// and no modal or semi-modeless dialog holds the windows.
bool orden_elegible(int orden, int ventana) {
    if (!orden_presente(orden, ventana) || dialogo_bloqueante() || !orden_permitida(orden)) return false;
    const Elemento* const e = elemento(ventana, orden);
    return e == nullptr || e->activo;
}

}  // namespace kit

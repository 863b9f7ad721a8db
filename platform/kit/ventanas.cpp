// platform/kit/ventanas.cpp: the frame, child and owned windows: opening and closing, the current
// window, views (shown, hidden, maximised), captions, clearing, sizes and the geometry the frame
// measures (client area, edges, window units); panes: splits of a client area, their undoing and their
// rectangles, computed from their window's client area whenever they are measured. Called by the
// application frame; calls presenta() of the backend, and libera_gl for a window that closes. Touches
// Estado::ventanas, actual, siguiente. Decoration of a window (internal.h), the same on every screen (a batch
// run's geometry is thus fixed): borders of kBorde pixels, a caption bar of kTitulo when it has a system
// menu, a menu bar of kMenu when a menu is installed, one row of kFilaBarras for its toolbars, a status bar
// of kBarraEstadoAlto.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/kit/internal.h"

namespace kit {

namespace {

constexpr int kUnidadesMaximas = 9999;
constexpr int kTamanoPorDefecto = 8000;  // units, for a size below 1

bool tiene(int estilo, int bit) { return (estilo & bit) != 0; }

// Non-client heights above and below the client area, and the width of each side; a pane has only
// its toolbar row.
struct Marcos {
    int arriba, abajo, lado;
};
Marcos marcos(const VentanaViva& v) {
    const bool barras = v.barras[0] != 0 || v.barras[1] != 0 || v.barras[2] != 0 || v.barras[3] != 0;
    if (v.padre >= 0) return {barras ? kFilaBarras : 0, 0, 0};
    return {kBorde + (tiene(v.estilo, kEstiloMenuSistema) ? kTitulo : 0) + (v.menu != 0 ? kMenu : 0) +
                (barras ? kFilaBarras : 0),
            kBorde + (tiene(v.estilo, kEstiloBarraEstado) ? kBarraEstadoAlto : 0), kBorde};
}

Medidas medidas_de(int ventana, const VentanaViva& v);

// a b / c in 64 bits, brought back into the int range (window units times pixels overflow an int).
int escala(int a, int b, int c) {
    const std::int64_t r = static_cast<std::int64_t>(a) * b / c;
    return static_cast<int>(
        std::clamp<std::int64_t>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Part 1 (left or top) or 2 of a rectangle split at posicion (units of 1/9999 of its width or height).
Rectangulo parte_de(const Rectangulo& r, Sentido sentido, int posicion, int parte) {
    if (sentido == Sentido::lado_a_lado) {
        const int a = escala(posicion, r.ancho, kUnidadesMaximas);
        return parte == 1 ? Rectangulo{r.x, r.y, a, r.alto} : Rectangulo{r.x + a, r.y, r.ancho - a, r.alto};
    }
    const int a = escala(posicion, r.alto, kUnidadesMaximas);
    return parte == 1 ? Rectangulo{r.x, r.y, r.ancho, a} : Rectangulo{r.x, r.y + a, r.ancho, r.alto - a};
}

// A window's client area on the screen.
Rectangulo cliente_de(int ventana, const VentanaViva& v) {
    const Medidas m = medidas_de(ventana, v);
    return {m.izquierda_cliente, m.arriba_cliente, m.ancho, m.alto};
}

// The outer rectangle the window has in its present view: a maximised frame fills the screen, a
// maximised child the frame's client area; a pane its part of the client area it divides.
Rectangulo exterior_visible(int ventana, const VentanaViva& v) {
    if (const VentanaViva* const padre = ventana_viva(v.padre); v.padre >= 0 && padre != nullptr)
        return parte_de(cliente_de(v.padre, *padre), padre->sentido, padre->posicion, v.parte);
    if (v.vista != Vista::maximizada) return v.exterior;
    if (ventana == 0 || !tiene(v.estilo, kEstiloHija)) return {0, 0, ancho_pantalla(), alto_pantalla()};
    const VentanaViva* const marco = ventana_viva(0);
    if (marco == nullptr) return v.exterior;
    const Rectangulo e = exterior_visible(0, *marco);
    const Marcos m = marcos(*marco);
    return {e.x + m.lado, e.y + m.arriba, e.ancho - 2 * m.lado, e.alto - m.arriba - m.abajo};
}

Medidas medidas_de(int ventana, const VentanaViva& v) {
    const Rectangulo e = exterior_visible(ventana, v);
    const Marcos m = marcos(v);
    return {e.ancho - 2 * m.lado, e.alto - m.arriba - m.abajo, e.x, e.y, e.x + m.lado, e.y + m.arriba};
}

// Opens a window record under a handle and tells the backend.
void abre(int ventana, int estilo, const Rectangulo& exterior, std::string_view titulo) {
    VentanaViva v;
    v.estilo = estilo;
    v.exterior = exterior;
    v.titulo = titulo;
    v.vista = tiene(estilo, kEstiloOculta)       ? Vista::oculta
              : tiene(estilo, kEstiloMaximizada) ? Vista::maximizada
                                                 : Vista::normal;
    estado_kit.ventanas[ventana] = std::move(v);
    presenta(
        {.clase = Clase::ventana_abierta, .ventana = ventana, .valor = estilo, .texto = std::string(titulo)});
}

VentanaViva* actual() { return ventana_viva(estado_kit.actual); }

}  // namespace

int ancho_pantalla() { return operaciones().ancho_pantalla(); }
int alto_pantalla() { return operaciones().alto_pantalla(); }

// posicion_en_pixeles = POSICION EN PIXELES: u (S - 1) / 9999 of a client dimension of S pixels.
int posicion_en_pixeles(int unidades, int pixeles_cliente) {
    return escala(unidades, pixeles_cliente - 1, kUnidadesMaximas);
}

// tamano_en_pixeles = TAMANO EN PIXELES: S u / 9999 pixels; a size below 1 stands for 8000 units.
int tamano_en_pixeles(int unidades, int pixeles_cliente) {
    if (unidades < 1) unidades = kTamanoPorDefecto;
    return escala(pixeles_cliente, unidades, kUnidadesMaximas);
}

// abre_marco = ABRE MARCO: opens the frame, window 0, which becomes the current window.
//   estilo [in] kEstilo* bits; r [in] restore rectangle in screen pixels; menu [in] menu resource (0 none);
//   barras [in] toolbars of slots 1..4 (0 none, at most 4); titulo [in] caption
// Returns: 0 opened; 1 a frame exists already (nothing changes); 2 opened, but a menu or toolbar is
//          not registered (left out).
int abre_marco(int estilo, const Rectangulo& r, int menu, std::span<const int> barras,
               std::string_view titulo) {
    if (ventana_viva(0) != nullptr) return 1;
    abre(0, estilo, r, titulo);
    estado_kit.actual = 0;
    int st = menu != 0 && instala_menu(menu) != 0 ? 2 : 0;
    for (std::size_t i = 0; i < barras.size() && i < kPosicionesBarra; ++i)
        if (barras[i] != 0 && instala_barra(barras[i], 0, static_cast<int>(i) + 1) != 0) st = 2;
    return st;
}

void cierra_marco() {
    if (ventana_viva(0) == nullptr) return;
    deshace_division(0);
    while (estado_kit.ventanas.size() > 1) cierra_ventana(estado_kit.ventanas.rbegin()->first);
    estado_kit.ventanas.erase(0);
    libera_gl(0);
    estado_kit.actual = -1;
    presenta({.clase = Clase::ventana_cerrada, .ventana = 0});
}

// abre_ventana = ABRE VENTANA: a child window (kEstiloHija: r in window units of the frame's client
// area) or a top-level window (r in screen pixels; a size below 1 is 8000 units of the screen).
// Returns: the new handle (1, 2, ...); -1 when there is no frame.
int abre_ventana(int estilo, const Rectangulo& r, int menu, int barra, std::string_view titulo) {
    const VentanaViva* const marco = ventana_viva(0);
    if (marco == nullptr) return -1;
    Rectangulo e;
    if (tiene(estilo, kEstiloHija)) {
        const Medidas m = medidas_de(0, *marco);
        e = {m.izquierda_cliente + posicion_en_pixeles(r.x, m.ancho),
             m.arriba_cliente + posicion_en_pixeles(r.y, m.alto), tamano_en_pixeles(r.ancho, m.ancho),
             tamano_en_pixeles(r.alto, m.alto)};
    } else {
        e = {r.x, r.y, r.ancho < 1 ? tamano_en_pixeles(r.ancho, ancho_pantalla()) : r.ancho,
             r.alto < 1 ? tamano_en_pixeles(r.alto, alto_pantalla()) : r.alto};
    }
    const int ventana = estado_kit.siguiente++;
    abre(ventana, estilo, e, titulo);
    const int previa = estado_kit.actual;
    estado_kit.actual = ventana;
    if (menu != 0) static_cast<void>(instala_menu(menu));
    if (barra != 0) static_cast<void>(instala_barra(barra, ventana, 1));
    estado_kit.actual = previa;
    return ventana;
}

void cierra_ventana(int ventana) {
    if (ventana == 0) return cierra_marco();
    const VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return;
    deshace_division(ventana);
    if (VentanaViva* const padre = ventana_viva(v->padre); padre != nullptr) {
        if (padre->division.primero == ventana) padre->division.primero = -1;
        if (padre->division.segundo == ventana) padre->division.segundo = -1;
    }
    estado_kit.ventanas.erase(ventana);
    libera_gl(ventana);  // its OpenGL context goes with it
    if (estado_kit.actual == ventana) estado_kit.actual = ventana_viva(0) != nullptr ? 0 : -1;
    presenta({.clase = Clase::ventana_cerrada, .ventana = ventana});
}

int selecciona_ventana(int ventana) {
    if (ventana_viva(ventana) == nullptr) return 1;
    estado_kit.actual = ventana;
    return 0;
}

int ventana_actual() { return estado_kit.actual; }

bool existe_ventana(int ventana) { return ventana_viva(ventana) != nullptr; }

void muestra_ventana(Vista vista) {
    VentanaViva* const v = actual();
    if (v == nullptr || v->vista == vista) return;
    v->vista = vista;
    presenta({.clase = Clase::ventana_vista, .ventana = estado_kit.actual, .valor = static_cast<int>(vista)});
}

Vista vista_ventana() {
    const VentanaViva* const v = actual();
    return v == nullptr ? Vista::oculta : v->vista;
}

void titulo_ventana(std::string_view titulo, int icono) {
    VentanaViva* const v = actual();
    if (v == nullptr) return;
    v->titulo = titulo;
    v->icono = icono;
    presenta({.clase = Clase::ventana_titulo,
              .ventana = estado_kit.actual,
              .valor = icono,
              .texto = std::string(titulo)});
}

std::string texto_titulo() {
    const VentanaViva* const v = actual();
    return v == nullptr ? std::string() : v->titulo;
}

void borra_ventana(std::int32_t color) {
    VentanaViva* const v = actual();
    if (v == nullptr) return;
    v->fondo = color;
    presenta({.clase = Clase::ventana_borrada, .ventana = estado_kit.actual, .valor = color});
}

// medidas_ventana = MEDIDAS de la VENTANA: the current window's client size and its corners on the
// screen, in its present view (no window: all 0).
Medidas medidas_ventana() {
    const VentanaViva* const v = actual();
    return v == nullptr ? Medidas{0, 0, 0, 0, 0, 0} : medidas_de(estado_kit.actual, *v);
}

// cambia_tamano = CAMBIA TAMANO: the user gave a window a new client size (the view becomes normal),
// each side brought into 1..kPixelesMaximos.
void cambia_tamano(int ventana, int ancho, int alto) {
    VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return;
    ancho = std::clamp(ancho, 1, kPixelesMaximos);
    alto = std::clamp(alto, 1, kPixelesMaximos);
    const Rectangulo e = exterior_visible(ventana, *v);
    const Marcos m = marcos(*v);
    v->exterior = {e.x, e.y, ancho + 2 * m.lado, alto + m.arriba + m.abajo};
    v->vista = Vista::normal;
    presenta({.clase = Clase::ventana_tamano, .ventana = ventana, .valor = ancho, .valor2 = alto});
}

// divide_ventana = DIVIDE una VENTANA: splits a window's client area into two new panes.
//   ventana  [in]  the frame, a child or owned window, or a pane, not divided already
//   sentido  [in]  side by side (the first pane on the left) or one above the other (first on top)
//   posicion [in]  0..9999: the first pane is posicion S / 9999 pixels of the S the client area has
//   primero, segundo [in] looks, background colours and toolbars of the two panes
//   paneles  [out] the handles of the two panes (opened in that order)
// Returns: 0 done; 1 no such window; 2 divided already; 3 posicion out of range (nothing changes).
int divide_ventana(int ventana, Sentido sentido, int posicion, const Panel& primero, const Panel& segundo,
                   Paneles& paneles) {
    VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return 1;
    if (v->posicion >= 0) return 2;
    if (posicion < 0 || posicion > kUnidadesMaximas) return 3;
    v->posicion = posicion;
    v->sentido = sentido;
    presenta({.clase = Clase::ventana_dividida,
              .ventana = ventana,
              .valor = posicion,
              .valor2 = sentido == Sentido::lado_a_lado ? 0 : 1});
    Paneles hechos;
    for (const int parte : {1, 2}) {
        const Panel& p = parte == 1 ? primero : segundo;
        const int panel = estado_kit.siguiente++;
        VentanaViva& nuevo = estado_kit.ventanas[panel];
        nuevo.estilo = kEstiloHija;
        nuevo.padre = ventana;
        nuevo.parte = parte;
        nuevo.estilo_panel = p.estilo;
        nuevo.fondo = p.color;
        nuevo.exterior = exterior_visible(panel, nuevo);
        (parte == 1 ? hechos.primero : hechos.segundo) = panel;
        v->division = hechos;
        presenta({.clase = Clase::ventana_abierta, .ventana = panel, .valor = kEstiloHija});
        if (p.barra != 0) static_cast<void>(instala_barra(p.barra, panel, 1));
    }
    paneles = hechos;
    return 0;
}

// deshace_division = DESHACE la DIVISION: closes the panes of a window (theirs first); its client area
// is whole again. Nothing for a window that is not divided.
void deshace_division(int ventana) {
    VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr || v->posicion < 0) return;
    const Paneles p = v->division;
    for (const int panel : {p.segundo, p.primero})
        if (panel >= 0) cierra_ventana(panel);
    v->posicion = -1;  // closing panes erases only their own records: v stays valid
    v->division = {};
    presenta({.clase = Clase::division_deshecha, .ventana = ventana});
}

Paneles paneles(int ventana) {
    const VentanaViva* const v = ventana_viva(ventana);
    return v == nullptr || v->posicion < 0 ? Paneles{} : v->division;
}

int panel_de(int ventana) {
    const VentanaViva* const v = ventana_viva(ventana);
    return v == nullptr ? -1 : v->padre;
}

int estilo_panel(int ventana) {
    const VentanaViva* const v = ventana_viva(ventana);
    return v == nullptr || v->padre < 0 ? -1 : v->estilo_panel;
}

// rectangulo_panel = RECTANGULO del PANEL: a pane's outer rectangle in pixels of the client area of
// the window its division tree starts from.
Rectangulo rectangulo_panel(int ventana) {
    const VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr || v->padre < 0) return {};
    int raiz = v->padre;
    while (panel_de(raiz) >= 0) raiz = panel_de(raiz);
    const Rectangulo c = cliente_de(raiz, *ventana_viva(raiz));
    const Rectangulo e = exterior_visible(ventana, *v);
    return {e.x - c.x, e.y - c.y, e.ancho, e.alto};
}

}  // namespace kit

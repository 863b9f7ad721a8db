// view3d/seleccion_grafica.cpp: the selection of nodes and elements in the model window by OpenGL
// picking: a window (rubber band) dragged around them, or the pointer, which highlights the node or
// element under it and describes it in the status bar, a click selecting it. Called by the frame's mouse
// handling (SeleccionVentana on a press with nothing shown, SeleccionPuntero "Mostrar" on moves and
// "Seleccionar" on a press with something shown). Calls the drawing driver (mDiModel into list 2302,
// DibujoModelo), the selection operations and the status-bar descriptions.
// Blocks: DibujoVentana (PickNudos, PickElementos, PasadaSeleccion), ListaSeleccion (shown node and
//         element), SeleccionRaton (forma_ventana, SeleccionTodo, RecalcCaja), SeleccionPorPuntero.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "model/model.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/store.h"
#include "view3d/view3d.h"

namespace view3d {

SeleccionPorPuntero seleccion_por_puntero;

namespace {

constexpr int kLadoPuntero = 16;     // pixels of the pick box under the pointer
constexpr int kLadoMinimo = 4;       // pixels of a window's pick box without width or height
constexpr int kPalabrasImpacto = 4;  // hit record: name count 1, two depths, the name
constexpr int kFormaRectangulo = 3, kFormaElipse = 5;

// The operation word of the modifier switches: Shift adds, else Ctrl toggles, else replace.
std::string_view operacion(const kit::Mensaje& m) {
    TeclasModificadoras(m);
    const ParamsInteraccion& p = params_interaccion;
    return p.TeclaMayus != 0 ? "ListaMas" : p.TeclaCtrl != 0 ? "ListaInvMas" : "ListaT";
}

// The model window's GL context made current (its drawing state is what the pick pass projects with).
void contexto_modelo(int ventana) {
    static_cast<void>(kit::selecciona_ventana(ventana));
    if (ContextoVentanaModelo(ventana)) static_cast<void>(kit::selecciona_gl(ventana));
}

// pasada: the pick pass of a box centred at (cx, cy), w x h pixels (origin bottom left), room for n hits:
// the display model drawn with its pick names in selection mode under the window's projection and view.
// Returns the hit count (-1: the buffer overflowed) and the hits' names in drawing order; names that
// are not positive (drawn before any node or element name was loaded) are skipped. The model list keeps
// what the last drawing compiled.
int pasada(int cx, int cy, int w, int h, int n, std::vector<std::int32_t>& nombres) {
    DibujoVentana& d = dibujo_ventana;
    d.PasadaSeleccion = 1;
    std::vector<GLuint> buffer(static_cast<std::size_t>(kPalabrasImpacto * std::max(n, 1)), 0);
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glRenderMode(GL_SELECT);
    std::array<GLfloat, 16> proyeccion{};
    glMatrixMode(GL_PROJECTION);
    glGetFloatv(GL_PROJECTION_MATRIX, proyeccion.data());
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(cx, cy, w, h, viewport.data());
    glMultMatrixf(proyeccion.data());
    glMatrixMode(GL_MODELVIEW);
    MatricesPicking();
    mDiModel();  // drawn as it goes: Mesa's software rasteriser crashes calling the model list here
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glFlush();
    const GLint impactos = glRenderMode(GL_RENDER);
    glMatrixMode(GL_MODELVIEW);
    d.PasadaSeleccion = 0;
    nombres.clear();
    for (GLint i = 1; i <= impactos && i <= n; ++i) {
        const auto nombre =
            static_cast<std::int32_t>(buffer[static_cast<std::size_t>(kPalabrasImpacto * i - 1)]);
        if (nombre > 0) nombres.push_back(nombre);
    }
    return impactos < 0 ? -1 : static_cast<int>(impactos);
}

// Element names lie at or below MAXBAR, node names above it (node = name - MAXBAR).
bool es_nudo(std::int32_t nombre) { return nombre > model::capacidades.MAXBAR; }

void separa(std::span<const std::int32_t> nombres, std::vector<std::int32_t>& nudos,
            std::vector<std::int32_t>& elementos) {
    nudos.clear();
    elementos.clear();
    for (const std::int32_t n : nombres)
        (es_nudo(n) ? nudos : elementos).push_back(es_nudo(n) ? n - model::capacidades.MAXBAR : n);
}

// The redraw after a window selection, the model box kept.
void redibuja_sin_caja() {
    SeleccionRaton& s = seleccion_raton;
    const std::int32_t recalcula = s.RecalcCaja;
    s.RecalcCaja = 0;
    DibujoModelo();
    s.RecalcCaja = recalcula;
}

}  // namespace

// SeleccionVentana = SELECCION por VENTANA: nodes and elements inside a window dragged from a press.
//   tipo [in] message kind: only a press (4) starts the window
//   m    [in] the press: window, pointer (pixels from the top left), state word (Shift adds, Ctrl toggles,
//             neither replaces)
// Blocks:  reads SeleccionRaton.forma_ventana ("Eliptica": the band is the ellipse inscribed in the
//          window, which is picked by its bounding box); writes SeleccionPorPuntero (press and end
//          points), SeleccionRaton.SeleccionTodo := 0 when something was hit; the pick switches restored.
// Notes:   only a band ended by a button release and not flat in either direction picks; a window
//          dragged to the right keeps only the elements whose nodes are all selected, to the left
//          every element it crosses. With no hit (or an overflowing pick) nothing changes. Timer
//          messages are off while the band is dragged.
void SeleccionVentana(int tipo, const kit::Mensaje& m) {
    if (tipo != kit::kRatonPulsado) return;
    CompletaModeloAplazado();  // picking draws the display model
    SeleccionPorPuntero& sp = seleccion_por_puntero;
    const int forma =
        store::iguales(seleccion_raton.forma_ventana, "Eliptica") ? kFormaElipse : kFormaRectangulo;
    const std::string_view op = operacion(m);
    sp.inicio = {m.x, m.y};
    contexto_modelo(m.ventana);
    const int alto = kit::medidas_ventana().alto;
    const bool temporizador = kit::tipo_activo(kit::kTemporizador);
    kit::activa_tipo(kit::kTemporizador, false);
    int fx = m.x, fy = m.y;
    const int fin = kit::banda_elastica_gl(forma, m.x, m.y, fx, fy);
    kit::activa_tipo(kit::kTemporizador, temporizador);
    sp.fin = {fx, fy};
    if (fin != kit::kRatonSoltado || fx == m.x || fy == m.y) return;
    const int x0 = std::min(m.x, fx), x1 = std::max(m.x, fx);
    const int y0 = std::min(alto - m.y, alto - fy), y1 = std::max(alto - m.y, alto - fy);
    int w = x1 - x0, h = y1 - y0;
    if (w == 0 || h == 0) w = h = kLadoMinimo;
    DibujoVentana& d = dibujo_ventana;
    const std::int32_t pick_nudos = d.PickNudos, pick_elementos = d.PickElementos;
    d.PickNudos = d.PickElementos = 1;
    const int n = model::estado_modelo.NU + model::estado_modelo.NE;
    std::vector<std::int32_t> nombres;
    const int impactos = pasada((x0 + x1) / 2, (y0 + y1) / 2, w, h, n, nombres);
    d.PickNudos = pick_nudos;
    d.PickElementos = pick_elementos;
    if (impactos <= 0 || nombres.empty()) return;
    std::vector<std::int32_t> nudos, elementos;
    separa(nombres, nudos, elementos);
    seleccion_raton.SeleccionTodo = 0;
    actSelecNudos(op, nudos, static_cast<std::int32_t>(nudos.size()));
    actSelecElementos(op, elementos, static_cast<std::int32_t>(elementos.size()));
    if (fx > m.x) QuitaElementosParciales();
    redibuja_sin_caja();
}

// SeleccionPuntero = SELECCION con el PUNTERO: "Seleccionar" applies the node or element shown under the
// pointer to the selection; any other mode ("Mostrar") picks under the pointer and highlights.
//   modo [in] "Seleccionar" or "Mostrar"
//   m    [in] the mouse message: window, pointer (pixels from the top left), state word
// Blocks:  reads the pick switches (both on or both off: the first node hit, else the last element
//          hit; one alone: the first hit of its kind); writes SeleccionPorPuntero and the shown node and
//          element of ListaSeleccion; status-bar panels 4 (node) and 5 (element) describe what is shown.
// Notes:   a 16 x 16 pixel box, room for 10 hits (more: nothing changes). The window is redrawn only
//          when the highlighting changes: an unselected node or element newly under the pointer, or a
//          highlighted one left for empty space; the same hit as the last move does nothing.
void SeleccionPuntero(std::string_view modo, const kit::Mensaje& m) {
    CompletaModeloAplazado();  // picking draws the display model
    SeleccionPorPuntero& sp = seleccion_por_puntero;
    ListaSeleccion& l = lista_seleccion;
    if (store::iguales(modo, "Seleccionar")) {
        const std::string_view op = operacion(m);
        contexto_modelo(m.ventana);
        if (!sp.nudos.empty() && l.nudo_mostrado > 0) actSelecNudos(op, std::array{l.nudo_mostrado}, 1);
        if (!sp.elementos.empty() && l.elemento_mostrado > 0)
            actSelecElementos(op, std::array{l.elemento_mostrado}, 1);
        DibujoModelo();
        sp.nudo_resaltado = sp.elemento_resaltado = 0;
        l.nudo_mostrado = l.elemento_mostrado = 0;
        return;
    }
    contexto_modelo(m.ventana);
    const int alto = kit::medidas_ventana().alto;
    DibujoVentana& d = dibujo_ventana;
    const bool ambos = (d.PickNudos != 0) == (d.PickElementos != 0);
    const std::int32_t pick_nudos = d.PickNudos, pick_elementos = d.PickElementos;
    if (ambos) d.PickNudos = d.PickElementos = 1;
    std::vector<std::int32_t> nombres;
    const int impactos = pasada(m.x, alto - m.y, kLadoPuntero, kLadoPuntero, kImpactosPuntero, nombres);
    d.PickNudos = pick_nudos;
    d.PickElementos = pick_elementos;
    if (impactos < 0) return;
    std::int32_t nombre = 0;  // the one hit the pointer shows
    for (const std::int32_t n : nombres) {
        if (ambos) {
            nombre = n;
            if (es_nudo(n)) break;
        } else if (es_nudo(n) == (pick_nudos != 0)) {
            nombre = n;
            break;
        }
    }
    if (nombre == 0) {
        bool quitado = false;
        std::int32_t seleccionado = 0;
        if (sp.elemento_resaltado != 0) {
            EstadoElemento("Seleccion", sp.elemento_resaltado, seleccionado);
            if (seleccionado == 0) l.elemento_mostrado = sp.elemento_resaltado = 0, quitado = true;
        }
        if (sp.nudo_resaltado != 0) {
            EstadoNudo("Seleccion", sp.nudo_resaltado, seleccionado);
            if (seleccionado == 0) l.nudo_mostrado = sp.nudo_resaltado = 0, quitado = true;
        }
        if (quitado) {
            DibujoModelo();
            sp.impacto_previo = 0;
        }
        return;
    }
    if (nombre == sp.impacto_previo) return;
    sp.impacto_previo = nombre;
    separa(std::array{nombre}, sp.nudos, sp.elementos);
    l.elemento_mostrado = sp.elementos.empty() ? 0 : sp.elementos.front();
    l.nudo_mostrado = sp.nudos.empty() ? 0 : sp.nudos.front();
    if (l.elemento_mostrado > 0) EscInfoElemento(l.elemento_mostrado, kPanelElemento);
    if (l.nudo_mostrado > 0) EscInfoNudo(l.nudo_mostrado, kPanelNudo);
    bool redibuja = false;
    std::int32_t seleccionado = 0;
    EstadoElemento("Seleccion", l.elemento_mostrado, seleccionado);
    if (l.elemento_mostrado != sp.elemento_resaltado && seleccionado == 0) {
        sp.elemento_resaltado = l.elemento_mostrado;
        redibuja = true;
    }
    EstadoNudo("Seleccion", l.nudo_mostrado, seleccionado);
    if (l.nudo_mostrado != sp.nudo_resaltado && seleccionado == 0) {
        sp.nudo_resaltado = l.nudo_mostrado;
        redibuja = true;
    }
    if (redibuja) DibujoModelo();
}

}  // namespace view3d

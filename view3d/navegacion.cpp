// view3d/navegacion.cpp: the view navigation of the model window: the view state and its copies, its
// derivation from the camera and the target, the handlers of keys, buttons, drags, wheel turns and the
// zoom window, and the quick redraw that calls the compiled lists under the current view. Called by the
// frame's message handling with the message it has just read, and by the drawing driver; calls the view
// parameters, the kit (cursor, windows, rubber band, direct drawing) and OpenGL.
// Blocks: ParamsInteraccion (all), DibujoVentana (margins, list switches), AjustesDibujo (LongPorPixel,
//         Ortogonal, DimensionModelo, switches, MarcaRedibujo), SeleccionRaton (DistCamara), Paleta.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "store/pi.h"
#include "store/store.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"
#include "view3d/seleccion.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

ParamsInteraccion params_interaccion;

namespace {

constexpr int kEsc = 27, kArriba = 258, kAbajo = 259, kDerecha = 260, kIzquierda = 261;
constexpr double kRadianesAGrados = 57.29577951308232;
using store::kPi;
// The zoom keys' factors, single-precision values widened to double.
const double kZoomMas = static_cast<double>(1.02f);
const double kZoomMenos = static_cast<double>(0.98039216f);
constexpr int kBandaRectangulo = 3;

// The window the message is for made current; the previous one given back at the end of the scope.
class VentanaDelMensaje {
  public:
    explicit VentanaDelMensaje(int ventana) : anterior_(kit::ventana_actual()) {
        static_cast<void>(kit::selecciona_ventana(ventana));
    }
    ~VentanaDelMensaje() {
        if (anterior_ >= 0) static_cast<void>(kit::selecciona_ventana(anterior_));
    }
    VentanaDelMensaje(const VentanaDelMensaje&) = delete;
    VentanaDelMensaje& operator=(const VentanaDelMensaje&) = delete;

  private:
    int anterior_;
};

void escala_vista(double f) {
    EstadoVista& v = params_interaccion.vista;
    v.EscalaX *= f;
    v.EscalaY *= f;
    v.EscalaZ *= f;
}

// The quick redraw in the model window that has a context (the first), as the interactive handlers do it.
void redibujo_rapido() { RedibujaGL(1, -1, 1); }

// v turned by a degrees about the unit axis k (Rodrigues' formula; glRotated's sense).
std::array<double, 3> gira(const std::array<double, 3>& v, double a, const std::array<double, 3>& k) {
    const double c = std::cos(a * kPi / 180.0), s = std::sin(a * kPi / 180.0);
    const double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
    const std::array<double, 3> kxv{k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2],
                                    k[0] * v[1] - k[1] * v[0]};
    std::array<double, 3> r{};
    for (std::size_t i = 0; i < 3; ++i) r[i] = v[i] * c + kxv[i] * s + k[i] * kv * (1.0 - c);
    return r;
}

// The points the view fits: the display model's points (CPUN, found under any prefix), or the eight
// corners of the model box when there are none.
std::vector<std::array<double, 3>> puntos_a_encuadrar() {
    std::vector<std::array<double, 3>> puntos;
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::EXISTE_B(kCpun) && store::TAMANO(kCpun, nf, nc, np, tipo, palabras) == 0 && nc >= 3) {
        const auto c = store::vista<float>(kCpun);
        const auto n = static_cast<std::size_t>(nf);
        for (std::size_t i = 0; i < n; ++i) puntos.push_back({c[i], c[n + i], c[2 * n + i]});
    }
    if (!puntos.empty()) return puntos;
    const CajaModelo& k = ajustes_dibujo.Caja;
    for (const double x : {k.XMIN, k.XMAX})
        for (const double y : {k.YMIN, k.YMAX})
            for (const double z : {k.ZMIN, k.ZMAX}) puntos.push_back({x, y, z});
    return puntos;
}

// The box of the display points on the picture plane under the view's angles (turned as
// MatricesPicking turns them about MotivoVista, before the view's scale and pan): x min, y min, x max,
// y max.
std::array<double, 4> caja_girada() {
    const ParamsInteraccion& p = params_interaccion;
    const EstadoVista& v = p.vista;
    const double g = v.GiroZ * kPi / 180.0;
    std::array<double, 4> caja{1e300, 1e300, -1e300, -1e300};
    for (const auto& punto : puntos_a_encuadrar()) {
        const auto girado_x =
            gira(resta_triple(punto, p.MotivoVista), v.GiroX, {std::cos(g), -std::sin(g), 0.0});
        const auto q = gira(girado_x, v.GiroZ, {0.0, 0.0, 1.0});
        for (std::size_t i = 0; i < 2; ++i) {
            caja[i] = std::min(caja[i], q[i]);
            caja[i + 2] = std::max(caja[i + 2], q[i]);
        }
    }
    return caja;
}

// A turn of the view by the angles dz (GiroZ) and dx (GiroX) about the model: the pan follows the turn
// so that the centre of the model's box on the screen stays where it was (a fitted model stays in the
// middle of the window, whatever the angles).
void gira_vista(double dz, double dx) {
    EstadoVista& v = params_interaccion.vista;
    const std::array<double, 4> antes = caja_girada();
    v.GiroZ += dz;
    v.GiroX += dx;
    const std::array<double, 4> despues = caja_girada();
    if (antes[0] > antes[2] || despues[0] > despues[2]) return;  // no points
    v.TraslX += v.EscalaX * 0.5 * ((antes[0] + antes[2]) - (despues[0] + despues[2]));
    v.TraslY += v.EscalaY * 0.5 * ((antes[1] + antes[3]) - (despues[1] + despues[3]));
}

}  // namespace

// IniVistaRaton = INIcializa la VISTA del RATON: the three buttons released, the three mouse modes 0.
void IniVistaRaton() {
    ParamsInteraccion& p = params_interaccion;
    p.pulsado = {};
    p.ModoTeclas = p.ModoBoton1 = p.ModoBoton2 = 0;
}

// TeclasModificadoras = TECLAS MODIFICADORAS: TeclaMayus (bit value 2) and TeclaCtrl (bit value 1) of the
// message's state word; a word of -1 (no information) changes nothing.
void TeclasModificadoras(const kit::Mensaje& m) {
    if (m.valor2 == -1) return;
    params_interaccion.TeclaMayus = (m.valor2 & 2) != 0 ? 1 : 0;
    params_interaccion.TeclaCtrl = (m.valor2 & 1) != 0 ? 1 : 0;
}

// TeclaModelo = TECLA del MODELO: the key handler of the model window.
//   m [in] a key message: valor1 Esc 27 (cancels the mouse mode), arrows 258 up, 259 down, 260 right,
//          261 left, acting by ModoTeclas: 2 pans by 0.01 LADMAX, 3 up/down zooms; in any other mode
//          (none chosen, rotation) and left/right in mode 3 they turn by 1 degree (about the model, as a
//          rotation drag): the arrows work whatever mode the load or the user left
// Blocks:  writes the view state and AjustesDibujo.MarcaRedibujo (1 after a change, which is redrawn at
//          once); reads DimensionModelo (LADMAX).
// Notes:   other keys change and redraw nothing.
void TeclaModelo(const kit::Mensaje& m) {
    const int tecla = m.valor1;
    if (tecla == kEsc) {
        if (ganchos_vista.CancelaSelRaton) ganchos_vista.CancelaSelRaton();
        return;
    }
    CompletaModeloAplazado();  // the view a load chose, before the key moves it
    ParamsInteraccion& p = params_interaccion;
    EstadoVista& v = p.vista;
    const double paso = 0.01 * ajustes_dibujo.Caja.LADMAX;
    bool cambio = true;
    const bool vertical = tecla == kArriba || tecla == kAbajo;
    const int modo = p.ModoTeclas == 2 || (p.ModoTeclas == 3 && vertical) ? p.ModoTeclas : 1;
    switch (modo * 1000 + tecla) {
        case 1000 + kIzquierda:
            gira_vista(-1.0, 0.0);
            break;
        case 1000 + kDerecha:
            gira_vista(1.0, 0.0);
            break;
        case 1000 + kAbajo:
            gira_vista(0.0, 1.0);
            break;
        case 1000 + kArriba:
            gira_vista(0.0, -1.0);
            break;
        case 2000 + kIzquierda:
            v.TraslX -= paso;
            break;
        case 2000 + kDerecha:
            v.TraslX += paso;
            break;
        case 2000 + kAbajo:
            v.TraslY -= paso;
            break;
        case 2000 + kArriba:
            v.TraslY += paso;
            break;
        case 3000 + kAbajo:
        case 3000 + kArriba: {
            const int anterior = kit::cursor();
            kit::fija_cursor(kCursorZoom);
            escala_vista(tecla == kArriba ? kZoomMas : kZoomMenos);
            kit::fija_cursor(anterior);
            break;
        }
        default:
            cambio = false;
    }
    if (!cambio) return;
    ajustes_dibujo.MarcaRedibujo = 1;
    redibujo_rapido();
}

// BotonRaton = BOTON del RATON: press (4) and release (5) of buttons 1..3.
//   tipo [in] message kind; other kinds change nothing
//   m    [in] the message: valor1 the button, x y the pointer in pixels of its window
// Blocks:  writes pulsado and posicion of the button; a press remembers whether mouse-move messages were
//          enabled and enables them, the release gives the remembered enabling back.
void BotonRaton(int tipo, const kit::Mensaje& m) {
    ParamsInteraccion& p = params_interaccion;
    if (m.valor1 < 1 || m.valor1 > 3) return;
    const auto b = static_cast<std::size_t>(m.valor1 - 1);
    const VentanaDelMensaje ventana(m.ventana);
    if (tipo == kit::kRatonPulsado) {
        p.pulsado[b] = 1;
        p.posicion[b] = {static_cast<double>(m.x), static_cast<double>(m.y)};
        p.movimientos_activos = kit::tipo_activo(kit::kRatonMovido) ? 1 : 0;
        kit::activa_tipo(kit::kRatonMovido, true);
    } else if (tipo == kit::kRatonSoltado) {
        p.pulsado[b] = 0;
        kit::activa_tipo(kit::kRatonMovido, p.movimientos_activos != 0);
    }
}

// MueveRaton = MUEVE el RATON: a drag by the mode of the button held (left: ModoBoton1, else middle:
// ModoBoton2, else right: nothing).
//   m [in] a mouse-move message
// Blocks:  1 rotates a degree a pixel (GiroZ += dx, GiroX += dy) about the model: the pan follows so
//          that the centre of the model's box on the screen stays put; 2 pans by LongPorPixel a pixel
//          (TraslX += dx p, TraslY -= dy p); 3 zooms by f = 1 + 0.005 dy (dy > 0) or 1 / (1 - 0.005 dy)
//          (dy < 0): orthographic scales / f, perspective TraslZ x f. The pointer becomes the button's last
//          position; modes 1..3 redraw, also without motion.
void MueveRaton(const kit::Mensaje& m) {
    CompletaModeloAplazado();
    ParamsInteraccion& p = params_interaccion;
    const VentanaDelMensaje ventana(m.ventana);
    TeclasModificadoras(m);
    int b = -1, modo = 0;
    if (p.pulsado[0] != 0) {
        b = 0;
        modo = p.ModoBoton1;
    } else if (p.pulsado[1] != 0) {
        b = 1;
        modo = p.ModoBoton2;
    } else if (p.pulsado[2] != 0) {
        b = 2;
    }
    if (b < 0) return;
    const auto ib = static_cast<std::size_t>(b);
    const double x = m.x, y = m.y;
    const double dx = x - p.posicion[ib][0], dy = y - p.posicion[ib][1];
    EstadoVista& v = p.vista;
    if (modo == 1) {
        gira_vista(dx, dy);
    } else if (modo == 2) {
        const double l = ajustes_dibujo.LongPorPixel;
        v.TraslX += dx * l;
        v.TraslY -= dy * l;
    } else if (modo == 3) {
        const double f = dy > 0.0 ? 1.0 + 0.005 * dy : dy < 0.0 ? 1.0 / (1.0 + 0.005 * -dy) : 1.0;
        const int anterior = kit::cursor();
        kit::fija_cursor(kCursorZoom);
        if (ajustes_dibujo.Ortogonal == 1)
            escala_vista(1.0 / f);
        else
            v.TraslZ *= f;
        kit::fija_cursor(anterior);
    }
    p.posicion[ib] = {x, y};
    if (modo >= 1 && modo <= 3) redibujo_rapido();
}

// MatricesPicking = MATRICES de PICKING: the model-view matrix of the current view, from the identity.
void MatricesPicking() {
    const ParamsInteraccion& p = params_interaccion;
    const EstadoVista& v = p.vista;
    const double g = v.GiroZ * kPi / 180.0;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(v.TraslX, v.TraslY, v.TraslZ);
    glScaled(v.EscalaX, v.EscalaY, v.EscalaZ);
    glRotated(v.GiroZ, 0.0, 0.0, 1.0);
    glRotated(v.GiroX, std::cos(g), -std::sin(g), 0.0);
    glTranslated(-p.MotivoVista[0], -p.MotivoVista[1], -p.MotivoVista[2]);
}

namespace {

// The solid diagrams' list with hidden surfaces removed on every redraw, whatever state the lists before
// it left. Two bars meeting at a node put their diagrams in one plane, where a depth test alone lets
// the two faces fight pixel by pixel (the pattern changing with every turn of the view). So the first pass
// lays down the diagrams' depths pushed back, colours masked, and the second draws them pulled forward
// against those depths, writing no depth, the two passes kHolguraProfundidad of the depth range apart: of
// faces in one plane the one drawn last is seen, and a face nearer by more than that slack hides what lies
// behind it.
// The slack is a share of the depth range, not polygon offset units, whose size is the depth buffer's own
// (a 32-bit buffer makes them far finer than the rounding of two faces' depths). The GL state is left as
// found.
constexpr double kHolguraProfundidad = 1e-5;

void diagramas_sin_huecos(unsigned lista) {
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_VIEWPORT_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthRange(kHolguraProfundidad, 1.0);
    glCallList(lista);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDepthRange(0.0, 1.0 - kHolguraProfundidad);
    glCallList(lista);
    glPopAttrib();
}

}  // namespace

// RedibujaGL = REDIBUJA GL: the compiled lists under the current view, inside the scissor box of the
// model's rectangle (rectangulo_modelo: the drawing rectangle less the title, logo, footer and legend
// margins), which is also the viewport the view is framed in.
//   borrar   [in] 1 the quick redraw: straight to what the window shows (the kit's direct drawing: the
//                 whole window shown at once, the margins as the last full redraw left them), the box
//                 cleared to the model background first; 0 nothing cleared, the frame ended (shown)
//   listas   [in] -1: the model list and every optional list whose switch is on (the only value used)
//   terminar [in] 1 (the only value used)
// Blocks:  reads DibujoVentana, AjustesDibujo, Paleta.FondoM; writes AjustesDibujo.MarcaRedibujo := 1.
// Notes:   while a list is being compiled the redraw is only marked pending (done when the drawing ends);
//          with no GL context current nothing is drawn. The viewport and projection (ProyeccionVista),
//          the view, the box, the background and the lists to call are set now; the lists are called as one
//          frame of the kit, which an off-screen window keeps until its pixels are read (both kinds of redraw
//          cover the same box, so a later one replaces it). Solid diagrams: diagramas_sin_huecos.
void RedibujaGL(int borrar, int listas, int terminar) {
    static_cast<void>(listas);
    static_cast<void>(terminar);
    DibujoVentana& d = dibujo_ventana;
    if (d.dibujando != 0) {
        d.redibujo_aplazado = 1;
        return;
    }
    CompletaModeloAplazado();  // the lists called below, compiled first
    if (borrar != 0) {
        const int m = ventanas_modelo.modelo[0];
        if (m < 0 || !ContextoVentanaModelo(m) || kit::selecciona_gl(m) != 0) return;
    } else if (kit::ventana_gl_actual() == 0) {
        return;
    }
    ajustes_dibujo.MarcaRedibujo = 1;
    ProyeccionVista();  // the texts and the legend drawn since may have left their own
    MatricesPicking();
    const std::array<float, 4> r = rectangulo_modelo();
    glScissor(static_cast<GLint>(r[0]), static_cast<GLint>(r[2]), static_cast<GLsizei>(r[1] - r[0]),
              static_cast<GLsizei>(r[3] - r[2]));
    const Paleta& p = paleta;
    const int fondo = p.FondoM.numero;
    glClearColor(p.RojoColores(fondo), p.VerdeColores(fondo), p.AzulColores(fondo), 1.0f);
    const AjustesDibujo& a = ajustes_dibujo;
    const std::pair<unsigned, std::int32_t> opcionales[] = {
        {kListaEjes, a.EjesGlobales},
        {kListaNumNudos, d.ListaNumNudos},
        {kListaNumLineas, d.ListaNumElementos},
        {kListaNumPoligonos, d.ListaNumPoligonos},
        {kListaEtiqNudos, d.ListaEtiqNudos},
        {kListaEtiqLineas, d.ListaEtiqElementos},
        {kListaEtiqPoligonos, d.ListaEtiqPoligonos},
        {kListaRejilla, a.MallaPuntos},
        {kListaCargas, a.VerCargas},
        {kListaDiagramas, a.EstiloSolido | a.EstiloLineal | a.EstiloGraduado}};
    std::vector<unsigned> llamadas{kListaModelo};
    for (const auto& [lista, activa] : opcionales)
        if (activa != 0) llamadas.push_back(lista);
    const bool solidos = a.EstiloSolido != 0;
    kit::dibuja_cuadro_gl(kit::ventana_gl_actual(), [borrar, solidos, llamadas = std::move(llamadas)] {
        if (borrar != 0) {
            kit::dibujo_directo_gl(true);
            glEnable(GL_SCISSOR_TEST);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        glEnable(GL_SCISSOR_TEST);
        for (const unsigned lista : llamadas) {
            if (lista != kListaModelo && !glIsList(lista)) continue;
            if (lista == kListaDiagramas && solidos)
                diagramas_sin_huecos(lista);
            else
                glCallList(lista);
        }
        glDisable(GL_SCISSOR_TEST);
        if (borrar != 0)
            kit::dibujo_directo_gl(false);
        else
            kit::intercambia_gl(kit::ventana_gl_actual());
    });
}

// AngulosVista = ANGULOS de la VISTA: the view state from the camera C and the target T of the view
// parameters: azimuth a = atan2(dy, dx) (-pi/2 when dx = dy = 0), elevation e = acos(dz / r) (0 when
// r = 0), r = |C - T|; GiroZ = -a 180/pi - 90, GiroX = -e 180/pi, TraslX = TraslY = 0, TraslZ = -r,
// scales 1.0; MotivoVista := T, SeleccionRaton.DistCamara := r.
void AngulosVista() {
    std::array<double, 3> c{}, t{};
    PKM_CAMARA("COGER", c[0], c[1], c[2]);
    PKM_MOTIVO("COGER", t[0], t[1], t[2]);
    ParamsInteraccion& p = params_interaccion;
    p.MotivoVista = t;
    const std::array<double, 3> s = esfericas(resta_triple(c, t));
    EstadoVista& v = p.vista;
    v.GiroZ = -s[0] * kRadianesAGrados - 90.0;
    v.GiroX = -s[1] * kRadianesAGrados;
    v.TraslX = v.TraslY = 0.0;
    v.TraslZ = -s[2];
    v.EscalaX = v.EscalaY = v.EscalaZ = 1.0;
    seleccion_raton.DistCamara = s[2];
}

// VistaGuardada = VISTA GUARDADA: "GuardarVista" view -> VistaSalvada, "RecuperarVista" back,
// "GuardarVistaInicial" view -> VistaInicial, "RecuperarVistaInicial" back; another word nothing.
void VistaGuardada(std::string_view modo) {
    ParamsInteraccion& p = params_interaccion;
    if (store::iguales(modo, "GuardarVista"))
        p.VistaSalvada = p.vista;
    else if (store::iguales(modo, "RecuperarVista"))
        p.vista = p.VistaSalvada;
    else if (store::iguales(modo, "GuardarVistaInicial"))
        p.VistaInicial = p.vista;
    else if (store::iguales(modo, "RecuperarVistaInicial"))
        p.vista = p.VistaInicial;
}

// DibujaBandaElastica = DIBUJA la BANDA ELASTICA: the zoom window dragged from a left-button press.
//   tipo [in] 4 (a press; other kinds do nothing)
//   m    [in] the press: its window and position (pixels from the top left)
// Blocks:  on a release whose point differs from the press point in both coordinates, with the box
//          bw x bh pixels and the model's rectangle (rectangulo_modelo) W x H with its centre (xm, ym):
//          f = min(W / bw, H / bh) (single precision), the scales x f, TraslX += (xm - cx) p EscalaX,
//          TraslY += (ym - cy) p EscalaY with the box centre (cx, cy) truncated, pixels from the bottom,
//          p = LongPorPixel; then the quick redraw. The zoom-window mode stays on.
// Notes:   timer messages are off while the band is dragged; a band ended by anything but a release, or
//          empty in a direction, changes nothing.
void DibujaBandaElastica(int tipo, const kit::Mensaje& m) {
    if (tipo != kit::kRatonPulsado) return;
    CompletaModeloAplazado();
    const VentanaDelMensaje ventana(m.ventana);
    const kit::Medidas medidas = kit::medidas_ventana();
    const int H = medidas.alto;
    const int x0 = m.x, y0 = H - m.y;  // pixels from the bottom left
    // the model's rectangle, where the view is framed: its size and its centre
    const std::array<float, 4> rect = rectangulo_modelo();
    const double W = rect[1] - rect[0], alto = rect[3] - rect[2];
    const double centro_x = 0.5 * (rect[0] + rect[1]), centro_y = 0.5 * (rect[2] + rect[3]);
    if (ventanas_modelo.modelo[0] >= 0 && ContextoVentanaModelo(m.ventana))
        static_cast<void>(kit::selecciona_gl(m.ventana));
    const bool temporizador = kit::tipo_activo(kit::kTemporizador);
    kit::activa_tipo(kit::kTemporizador, false);
    int fx = m.x, fy = m.y;
    const int fin = kit::banda_elastica_gl(kBandaRectangulo, m.x, m.y, fx, fy);
    kit::activa_tipo(kit::kTemporizador, temporizador);
    if (fin != kit::kRatonSoltado || fx == m.x || fy == m.y) return;
    const int x1 = fx, y1 = H - fy;
    const int bw = std::abs(x1 - x0), bh = std::abs(y1 - y0);
    if (bw <= 0 || bh <= 0) return;
    const double f = static_cast<double>(std::min(static_cast<float>(W) / static_cast<float>(bw),
                                                  static_cast<float>(alto) / static_cast<float>(bh)));
    escala_vista(f);
    const double cx = std::trunc((x0 + x1) * 0.5), cy = std::trunc((y0 + y1) * 0.5);
    EstadoVista& v = params_interaccion.vista;
    const double p = ajustes_dibujo.LongPorPixel;
    v.TraslX += (centro_x - cx) * p * v.EscalaX;
    v.TraslY += (centro_y - cy) * p * v.EscalaY;
    redibujo_rapido();
}

// ajusta_vista_a_ventana: "Ajustar a ventana", and the first view of a model. The display points (or
// the model box's corners) turned as the view turns them (MatricesPicking without pan and scale) span
// xs x ys on the picture plane around the point (xc, yc); the scales become f = min(ancho / xs,
// alto / ys) / FactorEncuadre for the visible field (campo_visible), so the model keeps the framing's
// margin, and the pan (-f xc, -f yc) puts its centre in the middle; in perspective the camera is put
// back at its distance (TraslZ = -DistCamara). The view angles stay. A model of no extent on the plane
// leaves the scales at 1. The view it leaves is kept (vista_ajustada) for reajusta_vista.
void ajusta_vista_a_ventana() {
    EstadoVista& v = params_interaccion.vista;
    const std::array<double, 4> caja = caja_girada();
    const std::array<double, 2> minimo{caja[0], caja[1]}, maximo{caja[2], caja[3]};
    const CampoVisible campo = campo_visible();
    const double xs = maximo[0] - minimo[0], ys = maximo[1] - minimo[1];
    const double margen = std::max(ajustes_dibujo.FactorEncuadre, 1.0);
    double f = 1.0;
    if (xs > 0.0 || ys > 0.0)
        f = std::min(xs > 0.0 ? campo.ancho / xs : 1e300, ys > 0.0 ? campo.alto / ys : 1e300) / margen;
    v.EscalaX = v.EscalaY = v.EscalaZ = f;
    v.TraslX = -f * 0.5 * (minimo[0] + maximo[0]);
    v.TraslY = -f * 0.5 * (minimo[1] + maximo[1]);
    if (ajustes_dibujo.Ortogonal != 1) v.TraslZ = -seleccion_raton.DistCamara;
    params_interaccion.vista_ajustada = v;
    params_interaccion.hay_vista_ajustada = 1;
}

void reajusta_vista() {
    const ParamsInteraccion& p = params_interaccion;
    if (p.hay_vista_ajustada != 0 && p.vista == p.vista_ajustada) ajusta_vista_a_ventana();
}

double radio_modelo() {
    const std::array<double, 3>& m = params_interaccion.MotivoVista;
    std::vector<std::array<double, 3>> puntos = puntos_a_encuadrar();
    const CajaModelo& k = ajustes_dibujo.Caja;
    if (k.XMIN <= k.XMAX && k.YMIN <= k.YMAX && k.ZMIN <= k.ZMAX)
        for (const double x : {k.XMIN, k.XMAX})
            for (const double y : {k.YMIN, k.YMAX})
                for (const double z : {k.ZMIN, k.ZMAX}) puntos.push_back({x, y, z});
    double r = 0.0;
    for (const auto& q : puntos) {
        const std::array<double, 3> d = resta_triple(q, m);
        r = std::max(r, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    }
    return std::isfinite(r) ? r : 0.0;
}

// rueda_vista: one wheel turn of the frame's wheel loop (which redraws after it): button 4 (away from
// the user) scales by 1.1, 5 by 0.9.
void rueda_vista(int boton) {
    CompletaModeloAplazado();
    escala_vista(boton == 4 ? 1.1 : 0.9);
}

std::array<double, 3> resta_triple(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// esfericas: (atan2(y, x), or -pi/2 when x = y = 0; acos(z / r), or 0 when r = 0; r).
std::array<double, 3> esfericas(const std::array<double, 3>& v) {
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const double a = v[0] == 0.0 && v[1] == 0.0 ? -kPi / 2.0 : std::atan2(v[1], v[0]);
    const double e = r == 0.0 ? 0.0 : std::acos(std::clamp(v[2] / r, -1.0, 1.0));
    return {a, e, r};
}

}  // namespace view3d

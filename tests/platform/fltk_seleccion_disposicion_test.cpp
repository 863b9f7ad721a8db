// The model window under real windows (Xvfb in the test command, which fails without one; skipped elsewhere),
// driven through FLTK's own event path: the example portal frame loaded and analysed by the "Analizar"
// button; dialog 205 opened from the menu bar, its radio button clicked, the displacement factor typed, the
// force "Mz" picked from its list and "Aceptar" clicked: the deformed shape with the Mz line diagram and its
// legend on the screen; a rotation drag and a wheel turn change the view state as the navigation says and the
// picture with it. The screenshots are saved in the test's folder and, when PONTREK_CAPTURA names a path,
// beside it
// ("<path>-<name>.png"). What the X server itself shows of the windows is read back too: after a quick
// redraw the model window shows on the screen the very pixels its context holds, its margins (title,
// legend, footer) as the full redraw left them; the frame's menu bar, toolbars and status bar show
// as FLTK draws them alone, no window nested in the frame over them.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Spinner.H>
#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "app/app.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "platform/kit/fltk.h"
#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;

template <typename T>
T* busca(Fl_Group* g, std::string_view etiqueta = {}, int salta = 0) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        Fl_Widget* const w = g->child(i);
        if (auto* const t = dynamic_cast<T*>(w);
            t != nullptr && (etiqueta.empty() || (w->label() != nullptr && etiqueta == w->label())) &&
            salta-- == 0)
            return t;
        if (T* const t = busca<T>(w->as_group(), etiqueta, salta)) return t;
    }
    return nullptr;
}

// Runs an action from FLTK's timer queue, so that it happens inside a modal loop.
void despues(double segundos, std::function<void()> accion) {
    static std::function<void()> pendiente;
    pendiente = std::move(accion);
    Fl::add_timeout(segundos, [](void*) { pendiente(); });
}

// A mouse event at (x, y) of a window nested anywhere, delivered as X delivers it: to the top-level
// window, in its coordinates.
void evento(Fl_Window* w, int tipo, int x, int y, int boton = 1, int dy = 0) {
    Fl_Window* top = w;
    for (; top->parent() != nullptr; top = top->window()) {
        x += top->x();
        y += top->y();
    }
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = top->x_root() + x;
    Fl::e_y_root = top->y_root() + y;
    Fl::e_keysym = FL_Button + boton;
    Fl::e_state = tipo == FL_RELEASE || tipo == FL_MOVE || tipo == FL_MOUSEWHEEL ? 0 : FL_BUTTON1;
    Fl::e_dy = dy;
    Fl::e_is_click = 0;
    Fl::handle(tipo, top);
    Fl::e_state = 0;
}

// Pixels of the model window other than its background.
std::size_t dibujados(const kit::Imagen& im) {
    const auto& p = view3d::paleta;
    const int n = p.FondoM.numero;
    const auto c = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
    const std::array<int, 3> fondo{c(p.RojoColores(n)), c(p.VerdeColores(n)), c(p.AzulColores(n))};
    std::size_t r = 0;
    for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4)
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(im.rgba[i + k] - fondo[k]) > 1) {
                ++r;
                break;
            }
    return r;
}

// What the X server shows of a window (with the windows nested in it), as an RGBA image.
kit::Imagen en_servidor(Fl_Window* w) {
    Fl::flush();
    XSync(fl_display, False);
    kit::Imagen im{w->w(), w->h(), std::vector<std::uint8_t>(4 * static_cast<std::size_t>(w->w()) * w->h())};
    XImage* const x = XGetImage(fl_display, fl_xid(w), 0, 0, static_cast<unsigned>(w->w()),
                                static_cast<unsigned>(w->h()), AllPlanes, ZPixmap);
    if (x == nullptr) return {};
    for (int fila = 0; fila < w->h(); ++fila)
        for (int col = 0; col < w->w(); ++col) {
            const unsigned long p = XGetPixel(x, col, fila);
            std::uint8_t* const q = &im.rgba[4 * (static_cast<std::size_t>(fila) * w->w() + col)];
            q[0] = static_cast<std::uint8_t>(p >> 16 & 255);
            q[1] = static_cast<std::uint8_t>(p >> 8 & 255);
            q[2] = static_cast<std::uint8_t>(p & 255);
            q[3] = 255;
        }
    XDestroyImage(x);
    return im;
}

// The pixels of two images of one size that differ in a row band [desde, hasta) (rows from the top);
// an image of another size differs everywhere.
long distintos(const kit::Imagen& a, const kit::Imagen& b, int desde, int hasta) {
    if (a.ancho != b.ancho || a.alto != b.alto) return -1;
    long n = 0;
    for (int fila = std::max(desde, 0); fila < std::min(hasta, a.alto); ++fila)
        for (int col = 0; col < a.ancho; ++col) {
            const std::size_t k = 4 * (static_cast<std::size_t>(fila) * a.ancho + col);
            if (!std::equal(&a.rgba[k], &a.rgba[k + 3], &b.rgba[k])) ++n;
        }
    return n;
}

// The rows of a band that are wholly black.
int filas_negras(const kit::Imagen& im, int desde, int hasta) {
    int n = 0;
    for (int fila = std::max(desde, 0); fila < std::min(hasta, im.alto); ++fila) {
        bool negra = true;
        for (int col = 0; col < im.ancho && negra; ++col) {
            const std::size_t k = 4 * (static_cast<std::size_t>(fila) * im.ancho + col);
            negra = im.rgba[k] == 0 && im.rgba[k + 1] == 0 && im.rgba[k + 2] == 0;
        }
        n += negra ? 1 : 0;
    }
    return n;
}

// The pixels outside the quick redraw's scissor box (x X0, y Y0 + AltoPie, width X1 - AnchoLeyenda,
// height Y1 - max(AltoCabecera, AltoLogo), from the bottom left) that differ between two images of the
// model window.
long distintos_fuera_de_la_caja(const kit::Imagen& a, const kit::Imagen& b) {
    const auto& d = view3d::dibujo_ventana;
    const auto& r = d.MarcoDibujo;
    const int x0 = static_cast<int>(r[0]), y0 = static_cast<int>(r[2] + d.AltoPie);
    const int x1 = x0 + static_cast<int>(r[1] - d.AnchoLeyenda);
    const int y1 = y0 + static_cast<int>(r[3] - std::max(d.AltoCabecera, d.AltoLogo));
    if (a.ancho != b.ancho || a.alto != b.alto) return -1;
    long n = 0;
    for (int fila = 0; fila < a.alto; ++fila)
        for (int col = 0; col < a.ancho; ++col) {
            const int y = a.alto - 1 - fila;
            if (col >= x0 && col < x1 && y >= y0 && y < y1) continue;
            const std::size_t k = 4 * (static_cast<std::size_t>(fila) * a.ancho + col);
            if (!std::equal(&a.rgba[k], &a.rgba[k + 3], &b.rgba[k])) ++n;
        }
    return n;
}

// Whether a status-bar panel of the frame shows the text (blanks around it aside).
bool muestra(Fl_Group* g, const std::string& texto) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        const Fl_Widget* const w = g->child(i);
        if (dynamic_cast<const Fl_Box*>(w) != nullptr && w->label() != nullptr &&
            store::recorta(w->label()) == " " + texto)  // the panel's text follows a blank
            return true;
        if (muestra(g->child(i)->as_group(), texto)) return true;
    }
    return false;
}
bool en_barra_estado(std::string_view texto) {
    return muestra(vr::ventana_fl(0), vr::utf8(store::recorta(texto)));
}

class ModeloEnVentanasReales : public PantallaReal {
  protected:
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
    }
    void TearDown() override {
        Fl_Tooltip::enable();
        PantallaReal::TearDown();
    }
    // The program started on the real windows, the example loaded as the command line loads it and
    // analysed by a click on "Analizar" (boxes answered with their default button meanwhile).
    void arranca(std::string_view ejemplo = "portico.ptk") {
        Fl::add_timeout(0.3, responde);
        ASSERT_NO_FATAL_FAILURE(arranca_con(carpeta_.ruta(), ejemplo));
        Fl_Button* const analizar = boton_con_consejo(vr::ventana_fl(0), "Analizar");
        ASSERT_NE(analizar, nullptr);
        clic_en(analizar);
        app::ProcesaMensajesPendientes();
        ASSERT_EQ(analysis::estado_analisis.HAYRES, 1);
        Fl::remove_timeout(responde);
        vr::actualiza_ventanas();
        Fl::check();
    }
    Fl_Gl_Window* gl() const {
        return busca<Fl_Gl_Window>(vr::ventana_fl(view3d::ventanas_modelo.modelo[0]));
    }
    kit::Imagen foto(std::string_view nombre) {
        vr::actualiza_ventanas();
        Fl::check();
        kit::Imagen f;
        EXPECT_TRUE(vr::captura_ventana(0, true, f));
        const std::string archivo = std::string(nombre) + ".png";
        static_cast<void>(kit::guarda_png((carpeta_.ruta() / archivo).string(), f));
        if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
            static_cast<void>(kit::guarda_png(std::string(copia) + "-" + archivo, f));
        return f;
    }
    static kit::Imagen modelo() {
        kit::Imagen im;
        EXPECT_EQ(kit::lee_pixeles_gl(view3d::ventanas_modelo.modelo[0], im), 0);
        return im;
    }
};

TEST_F(ModeloEnVentanasReales, DiagramsDialogRotationDragAndWheel) {
    ASSERT_NO_FATAL_FAILURE(arranca());
    const kit::Imagen geometria = modelo();
    // Dialog 205 from the menu bar: "Esfuerzos", displacement factor 50, force "Mz" of case 1, "Aceptar".
    bool jugado = false;
    despues(0.3, [&jugado] {
        Fl_Window* const d = vr::dialogo_fl(app::kDialogoDiagramas);
        if (d == nullptr) return;
        clic_en(busca<Fl_Round_Button>(d, "Esfuerzos"));
        Fl_Spinner* const factor = busca<Fl_Spinner>(d, {}, 1);  // the second spinner: 10007
        factor->value(50);
        factor->do_callback();
        Fl_Choice* const esfuerzo = busca<Fl_Choice>(d, {}, 1);  // the second list: 10011
        const Fl_Menu_Item* const mz = esfuerzo->find_item("Mz");
        if (mz != nullptr) esfuerzo->picked(mz);
        jugado = mz != nullptr;
        clic_en(busca<Fl_Button>(d, "Aceptar"));
    });
    ASSERT_TRUE(elige_y_atiende("&Diagramas ..."));
    EXPECT_TRUE(jugado);
    const auto& a = view3d::ajustes_dibujo;
    EXPECT_EQ(view3d::seleccion_raton.MagMostrada, "ESFU");
    EXPECT_EQ(a.FactorDeformada, 50.0f);
    EXPECT_EQ(a.ComponenteEsfuerzos, 6);
    EXPECT_EQ(a.EstiloLineal, 1);
    EXPECT_GT(view3d::dibujo_ventana.AnchoLeyenda, 0.0f);
    const kit::Imagen diagrama = modelo();
    EXPECT_NE(diagrama.rgba, geometria.rgba);
    EXPECT_GT(dibujados(diagrama), 2000u);
    foto("diagramas");

    // A rotation drag of 90 pixels to the right turns the view 90 degrees about z; a wheel turn away
    // from the user scales it by 1.1; each changes the picture.
    kit::Mensaje m;
    m.valor1 = 40102;  // rotation mode
    app::ProcesaMensajesMenu(m);
    Fl_Gl_Window* const g = gl();
    ASSERT_NE(g, nullptr);
    const view3d::EstadoVista antes = view3d::params_interaccion.vista;
    EXPECT_EQ(distintos(en_servidor(g), diagrama, 0, g->h()), 0);  // the full redraw on the screen
    evento(g, FL_MOVE, 100, 100, 0);
    evento(g, FL_PUSH, 100, 100);
    evento(g, FL_DRAG, 190, 100);
    evento(g, FL_RELEASE, 190, 100);
    app::ProcesaMensajesPendientes();
    EXPECT_NEAR(view3d::params_interaccion.vista.GiroZ, antes.GiroZ + 90.0, 1e-9);
    const kit::Imagen girada = modelo();
    EXPECT_NE(girada.rgba, diagrama.rgba);
    // The quick redraw changed nothing outside its box, and the screen shows what the context holds:
    // the footer rows (user name) and the title rows are those of the full redraw, not black.
    const int pie = static_cast<int>(view3d::dibujo_ventana.AltoPie);
    ASSERT_GT(pie, 0);
    EXPECT_EQ(distintos_fuera_de_la_caja(girada, diagrama), 0);
    const kit::Imagen pantalla = en_servidor(g);
    EXPECT_EQ(distintos(pantalla, girada, 0, g->h()), 0);
    EXPECT_EQ(filas_negras(pantalla, g->h() - pie, g->h()), 0);
    EXPECT_EQ(filas_negras(pantalla, 0, pie), 0);
    foto("arrastrada");
    m.valor1 = 40102;  // rotation off
    app::ProcesaMensajesMenu(m);
    evento(g, FL_MOUSEWHEEL, 200, 200, 0, -1);
    evento(g, FL_MOVE, 201, 200, 0);
    app::ProcesaMensajesPendientes();
    EXPECT_NEAR(view3d::params_interaccion.vista.EscalaX, antes.EscalaX * 1.1, 1e-9);
    const kit::Imagen ampliada = modelo();
    EXPECT_NE(ampliada.rgba, girada.rgba);
    EXPECT_EQ(distintos_fuera_de_la_caja(ampliada, diagrama), 0);
    EXPECT_EQ(distintos(en_servidor(g), ampliada, 0, g->h()), 0);
    foto("girada");
}

// The analysed portal frame in the mouse mode its load leaves (none chosen), turned by the arrow keys (as
// FLTK delivers them) and zoomed by the wheel, step by step as a user presses and turns them: every press
// turns the view a degree and every wheel turn zooms it, and after every step the whole frame is drawn, its
// four nodes and the midpoints of its three bars shown in the model's colours where the view puts them (the
// near or far plane cut away half of the beam; without a mode chosen the arrows did nothing).
TEST_F(ModeloEnVentanasReales, ArrowsAndWheelTurnAndZoomTheWholeFrameInAnyMode) {
    ASSERT_NO_FATAL_FAILURE(arranca());
    Fl_Gl_Window* const g = gl();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(view3d::params_interaccion.ModoTeclas, 0);
    const auto& p = view3d::paleta;
    const auto fondo = [&](const kit::Imagen& im, int x, int y) {
        const std::size_t k = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(im.ancho) +
                                   static_cast<std::size_t>(x));
        const int n = p.FondoM.numero;
        const std::array<float, 3> c{p.RojoColores(n), p.VerdeColores(n), p.AzulColores(n)};
        for (std::size_t i = 0; i < 3; ++i)
            if (std::abs(im.rgba[k + i] - static_cast<int>(std::lround(c[i] * 255.0f))) > 1) return false;
        return true;
    };
    constexpr std::array<std::array<double, 3>, 7> kPuntos{
        {{0, 0, 0}, {0, 4, 0}, {6, 4, 0}, {6, 0, 0}, {0, 2, 0}, {3, 4, 0}, {6, 2, 0}}};
    struct Paso {
        const char* que;
        int tecla, rueda, veces;  // an FLTK key, or the wheel's dy
    };
    constexpr Paso kPasos[] = {{"rueda", 0, 1, 3},        {"derecha", FL_Right, 0, 12},
                               {"abajo", FL_Down, 0, 40}, {"izquierda", FL_Left, 0, 50},
                               {"arriba", FL_Up, 0, 75},  {"rueda", 0, -1, 2}};
    // the drawing box the quick redraw fills (pixels from the top left)
    const auto& d = view3d::dibujo_ventana;
    const auto& r = d.MarcoDibujo;
    const int x0 = static_cast<int>(r[0]), x1 = x0 + static_cast<int>(r[1] - d.AnchoLeyenda);
    const int y1 = g->h() - static_cast<int>(r[2] + d.AltoPie);
    const int y0 = y1 - static_cast<int>(r[3] - std::max(d.AltoCabecera, d.AltoLogo));
    Fl::focus(g);
    int fallos = 0;
    for (const Paso& paso : kPasos)
        for (int k = 1; k <= paso.veces; ++k) {
            SCOPED_TRACE(std::string(paso.que) + " " + std::to_string(k));
            const view3d::EstadoVista antes = view3d::params_interaccion.vista;
            if (paso.tecla != 0) {
                Fl::e_keysym = paso.tecla;
                Fl::e_state = 0;
                Fl::e_length = 0;
                Fl::handle(FL_KEYBOARD, g->top_window());
                app::ProcesaMensajesPendientes();
            } else {  // one turn as the frame's wheel loop takes it: the view scaled, the quick redraw
                view3d::rueda_vista(paso.rueda < 0 ? 4 : 5);
                app::RedibujaGL();
            }
            const view3d::EstadoVista& v = view3d::params_interaccion.vista;
            ASSERT_TRUE(v.GiroZ != antes.GiroZ || v.GiroX != antes.GiroX || v.EscalaX != antes.EscalaX);
            const kit::Imagen im = modelo();
            for (const auto& q : kPuntos) {
                const auto [x, y] = pixel_modelo(q[0], q[1], q[2]);
                ASSERT_TRUE(x >= x0 + 2 && y >= y0 + 2 && x < x1 - 2 && y < y1 - 2) << x << ", " << y;
                bool dibujado = false;  // a pixel of the model within two of the point's
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) dibujado = dibujado || !fondo(im, x + dx, y + dy);
                if (!dibujado && ++fallos <= 5)
                    ADD_FAILURE() << "(" << q[0] << ", " << q[1] << ") sin dibujar en " << x << ", " << y;
            }
        }
    foto("teclas-rueda");
    EXPECT_EQ(fallos, 0);
}

// The pointer mode from its command; the pointer moved onto node 2 at (0, 4) (its pixel projected from
// the view) shows the node and describes it in the status bar's panel 4; a click selects it.
TEST_F(ModeloEnVentanasReales, PointerShowsAndClickSelectsANode) {
    ASSERT_NO_FATAL_FAILURE(arranca());
    kit::Mensaje m;
    m.valor1 = 40290;  // show and select with the pointer
    app::ProcesaMensajesMenu(m);
    ASSERT_EQ(view3d::lista_seleccion.seleccion_puntero, 1);
    Fl_Gl_Window* const g = gl();
    ASSERT_NE(g, nullptr);
    const auto [x, y] = pixel_modelo(0.0, 4.0);
    ASSERT_TRUE(x > 0 && x < g->w() && y > 0 && y < g->h()) << x << ", " << y;
    evento(g, FL_MOVE, x, y, 0);
    app::ProcesaMensajesPendientes();
    EXPECT_EQ(view3d::lista_seleccion.nudo_mostrado, 2);
    vr::actualiza_ventanas();
    Fl::check();
    EXPECT_TRUE(en_barra_estado(view3d::descripcion_nudo(2))) << view3d::descripcion_nudo(2);
    foto("puntero");
    evento(g, FL_PUSH, x, y);
    evento(g, FL_RELEASE, x, y);
    app::ProcesaMensajesPendientes();
    std::vector<int> seleccionados;
    const auto& nudos = view3d::lista_seleccion.SelNudos;
    for (int i = 1; i <= nudos.n(); ++i)
        if (nudos.fila(i)[view3d::kSeleccionado] == 1) seleccionados.push_back(i);
    EXPECT_EQ(seleccionados, std::vector<int>{2});
    foto("seleccionado");
}

// Each mosaic command on the analysed frame, then the initial layout: the code and text-window count it
// names, every pane shown on the screen at the rectangle the kit gives it, the panes holding windows
// tiling the client area (their areas add up to it, none outside it), a screenshot of each. The
// screen shows the frame's menu bar, toolbars and status bar as FLTK draws the frame alone: no window
// nested in it lies over them.
TEST_F(ModeloEnVentanasReales, EachMosaicShowsItsPanes) {
    ASSERT_NO_FATAL_FAILURE(arranca());
    struct Caso {
        int orden;
        std::string_view codigo;
        int textos;
    };
    constexpr std::array<Caso, 6> kCasos{{{4000, "MVTM", 1},
                                          {4004, "MHMT", 1},
                                          {4013, "MVT2M", 2},
                                          {4007, "MHMT2", 2},
                                          {4016, "TMTTT", 4},
                                          {20007, "M", 0}}};
    const kit::Rectangulo cliente = vr::cliente_fl(0);
    Fl_Tooltip::disable();  // no tooltip over the bars on the screen
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.codigo));
        kit::Mensaje m;
        m.valor1 = c.orden;
        app::ProcesaMensajesMenu(m);
        app::ProcesaMensajesPendientes();
        vr::actualiza_ventanas();
        Fl::check();
        const auto& v = app::ventanas_marco;
        EXPECT_EQ(store::recorta(v.mosaico_actual.vista()), c.codigo);
        ASSERT_EQ(v.n_textos, c.textos);
        std::vector<int> ventanas{view3d::ventanas_modelo.modelo[0]};
        for (int i = 0; i < c.textos; ++i) ventanas.push_back(v.textos[static_cast<std::size_t>(i)]);
        long area = 0;
        for (const int h : ventanas) {
            Fl_Window* const w = vr::ventana_fl(h);
            ASSERT_NE(w, nullptr) << h;
            EXPECT_TRUE(w->visible()) << h;
            const kit::Rectangulo r = kit::rectangulo_panel(h);
            if (c.textos == 0) {
                EXPECT_EQ(kit::panel_de(h), -1);
                continue;
            }
            EXPECT_EQ(w->w(), r.ancho) << h;
            EXPECT_EQ(w->h(), r.alto) << h;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.ancho <= cliente.ancho &&
                        r.y + r.alto <= cliente.alto)
                << h << ": " << r.x << " " << r.y << " " << r.ancho << " " << r.alto;
            area += static_cast<long>(r.ancho) * r.alto;
        }
        if (c.textos > 0) {
            EXPECT_EQ(area, static_cast<long>(cliente.ancho) * cliente.alto);
        }
        EXPECT_GT(dibujados(modelo()), 500u);
        foto("mosaico-" + std::string(c.codigo));
        Fl_Window* const marco = vr::ventana_fl(0);
        kit::Imagen solo;
        ASSERT_TRUE(vr::dibuja_aparte(*marco, solo));
        const kit::Imagen pantalla = en_servidor(marco);
        EXPECT_EQ(distintos(pantalla, solo, 0, cliente.y), 0);  // menu bar and toolbars
        EXPECT_EQ(distintos(pantalla, solo, cliente.y + cliente.alto, marco->h()), 0);  // status bar
    }
    EXPECT_EQ(kit::paneles(0).primero, -1);
}

// "Rotación 3D" turns the model about its centre: on the space frame of marco3d.ptk, after each of
// several large drags (half turns about the vertical and over the top included), the nodes' box on the
// screen keeps its centre where the fitted view put it (the middle of the rectangle the model is framed
// in, the drawing rectangle less the title or logo band at the top, the footer and the legend, within a
// tenth of its size: the box of the turned nodes is not symmetric about the model's centre) and stays
// inside the window; "Ajustar a ventana" then centres it (to the rounding of the projected pixels).
TEST_F(ModeloEnVentanasReales, RotationTurnsAboutTheModelCentre) {
    ASSERT_NO_FATAL_FAILURE(arranca("marco3d.ptk"));
    Fl_Gl_Window* const g = gl();
    ASSERT_NE(g, nullptr);
    const view3d::DibujoVentana& d = view3d::dibujo_ventana;
    const auto& r = d.MarcoDibujo;
    const std::array<double, 4> rm{r[0], r[1] - d.AnchoLeyenda, r[2] + d.AltoPie,
                                   r[3] - std::max(d.AltoCabecera, d.AltoLogo)};
    const double cx = 0.5 * (rm[0] + rm[1]), cy = g->h() - 0.5 * (rm[2] + rm[3]);
    const double ancho = rm[1] - rm[0], alto = rm[3] - rm[2];
    // The box of the nodes on the screen: x0, x1, y0, y1 (pixels from the top left).
    const auto caja = [&] {
        std::array<double, 4> b{1e9, -1e9, 1e9, -1e9};
        for (std::int32_t n = 1; n <= model::estado_modelo.NU; ++n) {
            std::array<std::int32_t, 1> e{};
            std::array<double, 3> c{};
            EXPECT_EQ(model::InfNudos(n, "COOR", e, c, {}), 0);
            const auto p = pixel_modelo(c[0], c[1], c[2]);
            b = {std::min(b[0], 1.0 * p[0]), std::max(b[1], 1.0 * p[0]), std::min(b[2], 1.0 * p[1]),
                 std::max(b[3], 1.0 * p[1])};
        }
        return b;
    };
    kit::Mensaje m;
    m.valor1 = 40102;  // rotation mode
    app::ProcesaMensajesMenu(m);
    struct Arrastre {
        const char* id;
        int dx, dy;
    };
    constexpr Arrastre kArrastres[] = {
        {"media vuelta", 180, 0}, {"por encima", 0, 180}, {"oblicuo", -130, 95}, {"de vuelta", 75, -240}};
    int x = g->w() / 2, y = g->h() / 2;
    for (const Arrastre& a : kArrastres) {
        SCOPED_TRACE(a.id);
        const view3d::EstadoVista antes = view3d::params_interaccion.vista;
        evento(g, FL_MOVE, x, y, 0);
        evento(g, FL_PUSH, x, y);
        const int pasos = 6;  // the drag in steps, as a hand makes it
        for (int k = 1; k <= pasos; ++k) evento(g, FL_DRAG, x + a.dx * k / pasos, y + a.dy * k / pasos);
        evento(g, FL_RELEASE, x + a.dx, y + a.dy);
        app::ProcesaMensajesPendientes();
        x = std::clamp(x + a.dx, 20, g->w() - 20);
        y = std::clamp(y + a.dy, 20, g->h() - 20);
        const view3d::EstadoVista& v = view3d::params_interaccion.vista;
        EXPECT_NEAR(v.GiroZ - antes.GiroZ, a.dx, 1e-9);
        EXPECT_NEAR(v.GiroX - antes.GiroX, a.dy, 1e-9);
        const auto b = caja();
        EXPECT_NEAR(0.5 * (b[0] + b[1]), cx, 0.1 * ancho);
        EXPECT_NEAR(0.5 * (b[2] + b[3]), cy, 0.1 * alto);
        EXPECT_GE(b[0], r[0]);
        EXPECT_LE(b[1], r[1]);
        EXPECT_GE(b[2], g->h() - r[3]);
        EXPECT_LE(b[3], g->h() - r[2]);
    }
    foto("girada-marco3d");
    m.valor1 = 40102;  // rotation off
    app::ProcesaMensajesMenu(m);
    ASSERT_TRUE(elige_y_atiende("&Ajustar a ventana"));
    const auto b = caja();
    EXPECT_NEAR(0.5 * (b[0] + b[1]), cx, 3.0);  // pixels rounded, the viewport's margin of a pixel or two
    EXPECT_NEAR(0.5 * (b[2] + b[3]), cy, 3.0);
    foto("ajustada-marco3d");
}

// Solid bending-moment diagrams of the portal frame in a turned view: at node 3 (6, 4) the beam's
// diagram (about -7.5 kN m there, cyan) and the right column's (about +5.8 kN m, orange) lie in the
// frame's plane and overlap inside the corner. Of two faces in one plane the one drawn last, the
// column's, is seen over the whole overlap, and every redraw gives the same picture: the one that chose
// the diagrams, an expose, a turn and back, and the frame made smaller and back. The depth test fought
// there pixel by pixel while its state came from the redraw that chose the diagrams.
TEST_F(ModeloEnVentanasReales, SolidDiagramsOfBarsMeetingAtANodeShowOneFaceOnEveryRedraw) {
    ASSERT_NO_FATAL_FAILURE(arranca());
    view3d::EstadoVista& v = view3d::params_interaccion.vista;
    v.GiroX -= 50.0;
    v.GiroZ += 30.0;
    kit::Mensaje m;
    m.valor1 = 40132;  // "Momentos flectores (Mz)"
    app::ProcesaMensajesMenu(m);
    m.valor1 = 40297;  // solid diagrams
    app::ProcesaMensajesMenu(m);
    app::ProcesaMensajesPendientes();
    ASSERT_EQ(view3d::ajustes_dibujo.EstiloSolido, 1);
    // Points inside the corner's overlap, 0.08 to 0.2 m from node 3 along the beam and down the column
    // (both ordinates there exceed 0.3 m).
    std::vector<std::array<int, 2>> solape;
    for (const double dx : {0.08, 0.12, 0.16, 0.2})
        for (const double dy : {0.08, 0.12, 0.16, 0.2}) {
            const auto [x, y] = pixel_modelo(6.0 - dx, 4.0 - dy);
            solape.push_back({x, y});
        }
    const auto del_pilar = [&solape](const kit::Imagen& im, const std::string& cuando) {
        SCOPED_TRACE(cuando);
        int cian = 0;
        for (const auto& [x, y] : solape) {
            const std::size_t k = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(im.ancho) +
                                       static_cast<std::size_t>(x));
            if (!(im.rgba[k] >= 200 && im.rgba[k + 2] <= 80) && ++cian <= 3)
                ADD_FAILURE() << x << ", " << y << ": " << int{im.rgba[k]} << " " << int{im.rgba[k + 1]}
                              << " " << int{im.rgba[k + 2]};
        }
        EXPECT_EQ(cian, 0);
    };
    const kit::Imagen elegida = modelo();
    del_pilar(elegida, "al elegirlos");
    foto("solidos");

    app::DibujoModelo();  // what an expose of the model window runs
    const kit::Imagen expuesta = modelo();
    del_pilar(expuesta, "expuesta");
    EXPECT_EQ(distintos(expuesta, elegida, 0, elegida.alto), 0);

    v.GiroZ += 40.0;
    app::RedibujaGL();
    v.GiroZ -= 40.0;
    app::RedibujaGL();
    const kit::Imagen vuelta = modelo();
    del_pilar(vuelta, "girada y vuelta");
    EXPECT_EQ(distintos(vuelta, elegida, 0, elegida.alto), 0);

    Fl_Window* const marco = vr::ventana_fl(0);
    const int ancho = marco->w(), alto = marco->h();
    arrastra_esquina(marco, ancho - 200, alto - 150);
    EXPECT_LT(marco->w(), ancho);
    arrastra_esquina(marco, ancho, alto);
    ASSERT_EQ(marco->w(), ancho);
    const kit::Imagen redimensionada = modelo();
    del_pilar(redimensionada, "redimensionada y vuelta");
    EXPECT_EQ(distintos(redimensionada, elegida, 0, elegida.alto), 0);
    foto("solidos-redimensionada");
}

}  // namespace

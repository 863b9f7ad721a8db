// The real-window backend (FLTK) under an X display (Xvfb in the test command, which fails without one;
// skipped elsewhere): the frame's menu bar, toolbar images and status bar on the screen; clicks and keys
// through FLTK's event path becoming the kit's messages; a dialog laid out from its table, typed into, pushed
// and closed, with its grid, whose cells the user edits; panes nested in the frame and in a child window,
// placed and coloured as the kit's splits say, a click in a pane reaching the program as that pane's;
// a modal dialog and a message box ended by the user; an editor's text both ways; OpenGL windows
// sharing display lists, on the screen and read back; print jobs drawn by FLTK into PostScript files.
// Expected pixels are the colours the test's own toolbar images and OpenGL scenes carry.
#include "platform/kit/fltk.h"

#include "platform/kit/funciones_dibujo.h"

// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Table.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/platform/pantalla.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;

constexpr int kAbrir = 101, kAnalizar = 40120, kDetener = 103;
constexpr kit::EntradaMenu kMenu[] = {{0, 0, "&Archivo"},
                                      {1, kAbrir, "&Abrir ..."},
                                      {1, 0, ""},
                                      {1, 102, "&Salir"},
                                      {0, 0, "A&nálisis"},
                                      {1, kAnalizar, "&Analizar"},
                                      {1, kDetener, "&Detener", false}};
constexpr int kBarra[] = {kAbrir, 0, kAnalizar, kDetener};

// A toolbar strip of three 16 x 16 images: red, green, blue.
struct Tira {
    std::vector<std::string> lineas{"48 16 3 1", "r c #C00000", "g c #00A000", "b c #0000C0"};
    std::vector<const char*> punteros;
    Tira() {
        for (int fila = 0; fila < 16; ++fila)
            lineas.push_back(std::string(16, 'r') + std::string(16, 'g') + std::string(16, 'b'));
        for (const std::string& l : lineas) punteros.push_back(l.c_str());
    }
};

// Toolbar buttons of 24 pixels from x = 2 in the row under the 20-pixel menu bar, a gap of 8 after a
// separator: the centres of buttons 1, 2 and 3.
constexpr int kCentroY = 20 + 1 + 12;
constexpr int kCentrosX[] = {2 + 12, 2 + 24 + 8 + 12, 2 + 24 + 8 + 24 + 12};

// The first widget of a kind (and, when given, with that label) under a group.
template <typename T>
T* busca(Fl_Group* g, std::string_view etiqueta = {}) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        Fl_Widget* const w = g->child(i);
        if (auto* const t = dynamic_cast<T*>(w);
            t != nullptr && (etiqueta.empty() || (w->label() != nullptr && etiqueta == w->label())))
            return t;
        if (T* const t = busca<T>(w->as_group(), etiqueta)) return t;
    }
    return nullptr;
}

// A press and release of a mouse button (1 left, 3 right) at (x, y) of a window, as FLTK delivers it.
void clic(Fl_Window* w, int x, int y, int boton = 1) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = w->x_root() + x;
    Fl::e_y_root = w->y_root() + y;
    Fl::e_keysym = FL_Button + boton;
    Fl::e_state = boton == 1 ? FL_BUTTON1 : FL_BUTTON3;
    Fl::e_is_click = 1;
    Fl::handle(FL_PUSH, w);
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, w);
}

void clic_en(Fl_Widget* w) {
    Fl_Window* const v = w->window();
    clic(v, w->x() + w->w() / 2, w->y() + w->h() / 2);
}

// A key (with its text, if it has one) as FLTK delivers it to a window.
void tecla(Fl_Window* w, int simbolo, const char* texto = "", int estado = 0) {
    Fl::e_keysym = simbolo;
    Fl::e_state = estado;
    Fl::e_text = const_cast<char*>(texto);
    Fl::e_length = static_cast<int>(std::string_view(texto).size());
    Fl::handle(FL_KEYBOARD, w);
    Fl::e_state = 0;
}

// Runs an action from FLTK's timer queue, so that it happens inside a modal loop.
void despues(double segundos, std::function<void()> accion) {
    static std::function<void()> pendiente;
    pendiente = std::move(accion);
    Fl::add_timeout(segundos, [](void*) { pendiente(); });
}

std::vector<kit::Mensaje> mensajes() {
    std::vector<kit::Mensaje> r;
    kit::Mensaje m;
    while (kit::lee_mensaje(m) != 0) r.push_back(m);
    return r;
}

class VentanasReales : public prueba::EnPantalla {
  protected:
    // The frame with the test's menu and toolbar (images registered) and a status bar of two panels.
    Fl_Window* abre_marco() {
        kit::registra_menu(1, kMenu);
        kit::registra_barra(2, kBarra);
        kit::registra_imagenes_barra(2, tira_.punteros);
        const int barras[] = {2};
        EXPECT_EQ(kit::abre_marco(kit::kEstiloMenuSistema | kit::kEstiloBarraEstado, {50, 40, 640, 480}, 1,
                                  barras, "Pórtico"),
                  0);
        const int partes[] = {5000, -1};
        kit::barra_estado_partes(partes, 0);
        kit::barra_estado_texto(1, "Listo");
        vr::actualiza_ventanas();
        Fl::check();
        return vr::ventana_fl(0);
    }
    Tira tira_;
};

struct Rgb {
    int r, g, b;
};
Rgb pixel(const kit::Imagen& i, int x, int y) {
    const std::size_t p = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(i.ancho) + x);
    return {i.rgba[p], i.rgba[p + 1], i.rgba[p + 2]};
}

TEST_F(VentanasReales, MarcoConMenusBarraDeHerramientasYBarraDeEstado) {
    Fl_Window* const w = abre_marco();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->shown());
    EXPECT_STREQ(w->label(), "P\xC3\xB3rtico");  // UTF-8 for FLTK
    // The client area the kit measures is the one on the screen: 640 - 2 * 4 wide, the caption bar,
    // menu bar, toolbar row and status bar (23, 20, 26, 22) and the borders (4 + 4) taken from 480.
    const kit::Medidas m = kit::medidas_ventana();
    EXPECT_EQ(m.ancho, 632);
    EXPECT_EQ(m.alto, 480 - 8 - 23 - 20 - 26 - 22);
    EXPECT_EQ(w->w(), m.ancho);
    EXPECT_EQ(w->h(), 20 + 26 + m.alto + 22);
    auto* const menu = busca<Fl_Menu_Bar>(w);
    ASSERT_NE(menu, nullptr);
    const Fl_Menu_Item* const analizar = menu->find_item("A&n\xC3\xA1lisis/&Analizar");
    ASSERT_NE(analizar, nullptr);
    EXPECT_TRUE(analizar->active());
    const Fl_Menu_Item* const detener = menu->find_item("A&n\xC3\xA1lisis/&Detener");
    ASSERT_NE(detener, nullptr);
    EXPECT_FALSE(detener->active());  // greyed by its resource
    EXPECT_NE(busca<Fl_Widget>(w, " Listo"), nullptr);
    kit::barra_estado_texto(1, "Cálculo");
    EXPECT_NE(busca<Fl_Widget>(w, " C\xC3\xA1lculo"), nullptr);

    kit::Imagen i;
    ASSERT_TRUE(vr::captura_ventana(0, true, i));
    EXPECT_EQ(i.ancho, w->w());
    EXPECT_EQ(i.alto, w->h());
    const Rgb rojo = pixel(i, kCentrosX[0], kCentroY), verde = pixel(i, kCentrosX[1], kCentroY),
              azul = pixel(i, kCentrosX[2], kCentroY);
    EXPECT_EQ(rojo.r, 0xC0);
    EXPECT_EQ(rojo.g, 0);
    EXPECT_EQ(verde.g, 0xA0);
    EXPECT_EQ(verde.r, 0);
    EXPECT_FALSE(azul.r == 0 && azul.g == 0 && azul.b == 0xC0);  // the disabled button's image is greyed
    // The client area alone, through the kit's window image: its size, in the frame's clear colour.
    kit::borra_ventana(0x804020);
    ASSERT_EQ(kit::imagen_ventana(0, i), 0);
    EXPECT_EQ(i.ancho, m.ancho);
    EXPECT_EQ(i.alto, m.alto);
    const Rgb fondo = pixel(i, i.ancho / 2, i.alto / 2);
    EXPECT_EQ(fondo.r, 0x20);
    EXPECT_EQ(fondo.g, 0x40);
    EXPECT_EQ(fondo.b, 0x80);
}

TEST_F(VentanasReales, ClicEnLaBarraYEnElMenuLleganComoOrdenes) {
    Fl_Window* const w = abre_marco();
    ASSERT_NE(w, nullptr);
    clic(w, kCentrosX[1], kCentroY);  // Analizar
    clic(w, kCentrosX[2], kCentroY);  // Detener: disabled, no message
    auto r = mensajes();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tipo, kit::kOrden);
    EXPECT_EQ(r[0].valor1, kAnalizar);
    EXPECT_EQ(r[0].ventana, 0);

    kit::fija_estado(kAnalizar, kit::kEstadoActivo, 0);  // now greyed: the rebuilt button gives nothing
    vr::actualiza_ventanas();
    clic(w, kCentrosX[1], kCentroY);
    EXPECT_TRUE(mensajes().empty());
    kit::fija_estado(kAnalizar, kit::kEstadoActivo, 1);
    vr::actualiza_ventanas();

    // The menu: Alt+n opens "Análisis" (FLTK's pull-down loop); down and Enter, played from the timer
    // queue inside that loop, choose its first item.
    const auto alt_n_analizar = [w] {
        despues(0.2, [] {
            Fl_Window* const menu = Fl::grab() != nullptr ? Fl::grab() : Fl::first_window();
            tecla(menu, FL_Down);
            tecla(menu, FL_Enter, "\r");
        });
        tecla(w, 'n', "n", FL_ALT);
        const auto m = mensajes();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].tipo, kit::kOrden);
        EXPECT_EQ(m[0].valor1, kAnalizar);
    };
    alt_n_analizar();

    // The same with the keys' focus in a child window's client area (the model window after a click),
    // which takes the other keys as the window's messages.
    const int hija = kit::abre_ventana(kit::kEstiloHija, {0, 0, 5000, 5000}, 0, 0, "Hija");
    ASSERT_GT(hija, 0);
    vr::actualiza_ventanas();
    Fl::check();
    Fl_Window* const h = vr::ventana_fl(hija);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->children(), 1);
    h->child(0)->take_focus();  // as a click in it does
    ASSERT_EQ(Fl::focus(), h->child(0));
    tecla(w, 'z', "z");  // a key it takes as the window's message
    r = mensajes();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tipo, kit::kTecla);
    alt_n_analizar();
}

// OpenGL windows: a scene of the test's own colours. Window A compiles list kLista (a red rectangle over
// the left half) and draws it over blue; window B only calls it, over green: the lists are shared.
constexpr GLuint kLista = 2311;
constexpr int kAnchoGl = 64, kAltoGl = 32;

void escena(float r, float g, float b, bool compila) {
    glViewport(0, 0, kAnchoGl, kAltoGl);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (compila) {
        glNewList(kLista, GL_COMPILE);
        glColor3f(1, 0, 0);
        glRectf(0, 0, 0.5f, 1);
        glEndList();
    }
    glCallList(kLista);
}

TEST_F(VentanasReales, VentanasOpenGLCompartenListasYMuestranSusPixeles) {
    ASSERT_NE(abre_marco(), nullptr);
    const int a = kit::abre_ventana(kit::kEstiloHija, {0, 0, 4000, 8000}, 0, 0, "A");
    const int b = kit::abre_ventana(kit::kEstiloHija, {5000, 0, 4000, 8000}, 0, 0, "B");
    vr::actualiza_ventanas();
    ASSERT_EQ(kit::crea_contexto_gl(a, kAnchoGl, kAltoGl), 0)
        << testing::PrintToString(kit::sin_pantalla::errores());
    escena(0, 0, 1, true);
    kit::intercambia_gl(a);
    ASSERT_EQ(kit::crea_contexto_gl(b, kAnchoGl, kAltoGl), 0);
    EXPECT_EQ(kit::ventana_gl_actual(), b);
    ASSERT_TRUE(glIsList(kLista));  // compiled while A was selected
    escena(0, 1, 0, false);
    kit::intercambia_gl(b);
    // Real windows: an Fl_Gl_Window over each client area, double buffered with a depth buffer.
    auto* const gl_b = busca<Fl_Gl_Window>(vr::ventana_fl(b));
    ASSERT_NE(gl_b, nullptr);
    EXPECT_TRUE(gl_b->shown());
    EXPECT_EQ(gl_b->w(), kAnchoGl);
    EXPECT_EQ(gl_b->h(), kAltoGl);
    GLint profundidad = 0, doble = 0;
    glGetIntegerv(GL_DEPTH_BITS, &profundidad);
    glGetIntegerv(GL_DOUBLEBUFFER, &doble);
    EXPECT_GE(profundidad, 16);
    EXPECT_EQ(doble, 1);

    struct Caso {
        const char* id;
        int ventana;
        int x, y;  // pixel of the image, rows from the top
        Rgb esperado;
    };
    const Caso kCasos[] = {{"A izquierda: la lista", a, 5, 5, {255, 0, 0}},
                           {"A derecha: su fondo", a, 60, 28, {0, 0, 255}},
                           {"B izquierda: la lista de A", b, 5, 28, {255, 0, 0}},
                           {"B derecha: su fondo", b, 60, 5, {0, 255, 0}}};
    kit::Imagen i;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(kit::lee_pixeles_gl(c.ventana, i), 0);
        ASSERT_EQ(i.ancho, kAnchoGl);
        ASSERT_EQ(i.alto, kAltoGl);
        const Rgb p = pixel(i, c.x, c.y);
        EXPECT_EQ(p.r, c.esperado.r);
        EXPECT_EQ(p.g, c.esperado.g);
        EXPECT_EQ(p.b, c.esperado.b);
    }
    EXPECT_EQ(kit::ventana_gl_actual(), b);  // reading A left B current

    // The screen shows what was swapped: the frame's pixels where B's client area is.
    ASSERT_TRUE(vr::captura_ventana(0, true, i));
    int bx = gl_b->x(), by = gl_b->y();  // B's OpenGL window in the frame
    for (Fl_Widget* p = gl_b->parent(); p != nullptr && p->parent() != nullptr; p = p->parent())
        if (p->as_window() != nullptr) {
            bx += p->x();
            by += p->y();
        }
    const Rgb izquierda = pixel(i, bx + 5, by + 16), derecha = pixel(i, bx + 60, by + 16);
    EXPECT_EQ(izquierda.r, 255);
    EXPECT_EQ(izquierda.g, 0);
    EXPECT_EQ(derecha.g, 255);
    EXPECT_EQ(derecha.r, 0);

    // The window image saved through the kit, read back as a PNG.
    prueba::CarpetaTemporal carpeta;
    const std::string png = carpeta.archivo("modelo.png");
    ASSERT_EQ(kit::guarda_imagen_ventana(b, png), 0);
    kit::Imagen leida;
    ASSERT_EQ(kit::lee_png(png, leida), 0);
    EXPECT_EQ(leida.ancho, kAnchoGl);
    EXPECT_EQ(pixel(leida, 5, 5).r, 255);
    EXPECT_EQ(pixel(leida, 60, 5).g, 255);

    // Rebuilds of the frame and of A (new titles) keep A's OpenGL window; a new size keeps the context
    // and its lists.
    Fl_Gl_Window* const gl_a = busca<Fl_Gl_Window>(vr::ventana_fl(a));
    kit::titulo_ventana("Pórtico 2", 0);
    ASSERT_EQ(kit::selecciona_ventana(a), 0);
    kit::titulo_ventana("A 2", 0);
    vr::actualiza_ventanas();
    EXPECT_EQ(busca<Fl_Gl_Window>(vr::ventana_fl(a)), gl_a);
    ASSERT_EQ(kit::selecciona_gl(a), 0);
    ASSERT_EQ(kit::redimensiona_gl(a, 40, 20), 0);
    EXPECT_TRUE(glIsList(kLista));
    glViewport(0, 0, 40, 20);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(kLista);
    kit::intercambia_gl(a);
    ASSERT_EQ(kit::lee_pixeles_gl(a, i), 0);
    EXPECT_EQ(i.ancho, 40);
    EXPECT_EQ(i.alto, 20);
    EXPECT_EQ(pixel(i, 2, 10).r, 255);
    EXPECT_EQ(pixel(i, 38, 10).b, 255);

    // The mouse in an OpenGL window is the window's message, in its pixels.
    static_cast<void>(mensajes());
    kit::activa_tipo(kit::kRatonSoltado, true);
    clic(vr::ventana_fl(0), bx + 10, by + 7, 3);
    const auto r = mensajes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].tipo, kit::kRatonPulsado);
    EXPECT_EQ(r[0].valor1, 3);
    EXPECT_EQ(r[0].ventana, b);
    EXPECT_EQ(r[0].x, 10);
    EXPECT_EQ(r[0].y, 7);
    EXPECT_EQ(r[1].tipo, kit::kRatonSoltado);

    // A closed window takes its context with it; the lists stay with the others.
    kit::cierra_ventana(a);
    EXPECT_FALSE(kit::tiene_contexto_gl(a));
    ASSERT_EQ(kit::selecciona_gl(b), 0);
    EXPECT_TRUE(glIsList(kLista));

    // A window that is not on the screen has nothing to draw in: an error, and B stays current.
    const int oculta =
        kit::abre_ventana(kit::kEstiloHija | kit::kEstiloOculta, {0, 0, 2000, 2000}, 0, 0, "C");
    vr::actualiza_ventanas();
    const std::size_t errores = kit::sin_pantalla::errores().size();
    EXPECT_EQ(kit::crea_contexto_gl(oculta, 8, 8), 1);
    EXPECT_FALSE(kit::tiene_contexto_gl(oculta));
    EXPECT_GT(kit::sin_pantalla::errores().size(), errores);
    EXPECT_EQ(kit::ventana_gl_actual(), b);
}

TEST_F(VentanasReales, EditorYLineaDeOrdenes) {
    ASSERT_NE(abre_marco(), nullptr);
    const int e =
        kit::abre_ventana(kit::kEstiloHija | kit::kEstiloMenuSistema, {0, 0, 5000, 5000}, 0, 0, "Mensajes");
    ASSERT_EQ(kit::selecciona_ventana(e), 0);
    ASSERT_EQ(kit::edita_archivo(" ", 0, 0, ""), 0);
    kit::pon_texto_editor("línea 1\r\nlínea 2");
    kit::indicador_orden("Orden:");
    vr::actualiza_ventanas();
    Fl_Window* const w = vr::ventana_fl(e);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parent()->window(), vr::ventana_fl(0));  // a child lives inside the frame
    auto* const editor = busca<Fl_Text_Editor>(w);
    ASSERT_NE(editor, nullptr);
    char* const texto = editor->buffer()->text();
    EXPECT_STREQ(texto, "l\xC3\xADnea 1\nl\xC3\xADnea 2");
    std::free(texto);
    editor->buffer()->append("\n\xC3\xBA");  // the user types a line "ú"
    EXPECT_EQ(kit::texto_editor(), "línea 1\r\nlínea 2\r\nú");

    auto* const linea = busca<Fl_Input>(w, "Orden:");
    ASSERT_NE(linea, nullptr);
    linea->value("CARGA 1");
    linea->take_focus();
    tecla(w, FL_Enter, "\r");
    const auto r = mensajes();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tipo, kit::kLineaOrden);
    EXPECT_EQ(r[0].ventana, e);
    EXPECT_EQ(kit::lee_orden(), "CARGA 1");
}

constexpr int kDialogo = 500, kPlantilla = 7;
constexpr std::string_view kElementos[] = {"Acero", "Hormigón"};
constexpr kit::CampoDialogo kCampos[] = {
    {.id = 10, .tipo = kit::Campo::etiqueta, .texto = "Número de barras"},
    {.id = 11, .tipo = kit::Campo::entero},
    {.id = 12, .tipo = kit::Campo::etiqueta, .texto = "Material"},
    {.id = 13, .tipo = kit::Campo::lista, .elementos = kElementos},
    {.id = 14, .tipo = kit::Campo::casilla, .texto = "Con peso propio"},
    {.id = 15, .tipo = kit::Campo::rejilla, .maximo = 10, .grupo = kPlantilla},
    {.id = 1, .tipo = kit::Campo::boton, .texto = "Aceptar"},
    {.id = 2, .tipo = kit::Campo::boton, .texto = "Cancelar"}};
constexpr kit::ColumnaPlantilla kColumnas[] = {{"Nudo", kit::TipoCelda::entero, 40, {}},
                                               {"DX", kit::TipoCelda::doble, 60, "(F8.3)"}};

TEST_F(VentanasReales, DialogoConRejillaSeAbreSeUsaYSeCierra) {
    ASSERT_NE(abre_marco(), nullptr);
    kit::registra_plantilla_rejilla(kPlantilla, kColumnas);
    kit::registra_dialogo(kDialogo,
                          {.titulo = "Datos de la barra", .ancho = 200, .alto = 120, .campos = kCampos});
    ASSERT_EQ(kit::carga_dialogo(kDialogo), 0);
    kit::pon_entero(11, 42);
    const kit::IdRejilla g = kit::rejilla(15);
    kit::fija_filas_rejilla(g, 3);
    kit::pon_celda_doble(g, 2, 3, 1.5);
    kit::activa_tipo(kit::kCampoCambiado, true);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 11), 0);
    Fl_Window* const w = vr::dialogo_fl(kDialogo);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->shown());
    EXPECT_STREQ(w->label(), "Datos de la barra");
    vr::actualiza_ventanas();  // what the wait before the next message does
    // Every field is there, the label column left of the field column, buttons at the bottom.
    auto* const numero = busca<Fl_Input>(w);
    auto* const etiqueta = busca<Fl_Widget>(w, "N\xC3\xBAmero de barras");
    auto* const aceptar = busca<Fl_Button>(w, "Aceptar");
    auto* const tabla = busca<Fl_Table>(w);
    ASSERT_TRUE(numero != nullptr && etiqueta != nullptr && aceptar != nullptr && tabla != nullptr);
    EXPECT_STREQ(numero->value(), "42");
    EXPECT_EQ(etiqueta->y(), numero->y());
    EXPECT_LT(etiqueta->x() + etiqueta->w(), numero->x());
    EXPECT_GT(aceptar->y(), tabla->y() + tabla->h());
    EXPECT_LE(aceptar->y() + aceptar->h(), w->h());
    EXPECT_EQ(tabla->rows(), 3);
    EXPECT_EQ(tabla->cols(), 2);
    kit::fija_filas_rejilla(g, 5);
    vr::actualiza_ventanas();
    EXPECT_EQ(tabla->rows(), 5);

    // The user types a digit into the number and pushes Aceptar.
    numero->take_focus();
    numero->position(2);
    tecla(w, '7', "7");
    clic_en(aceptar);
    const auto r = mensajes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].tipo, kit::kCampoCambiado);
    EXPECT_EQ(r[0].valor1, 11);
    EXPECT_EQ(r[0].dialogo, kDialogo);
    EXPECT_EQ(r[1].tipo, kit::kBoton);
    EXPECT_EQ(r[1].valor1, 1);
    int n = 0;
    ASSERT_EQ(kit::selecciona_dialogo(kDialogo), 0);
    EXPECT_EQ(kit::lee_entero(11, n), 0);
    EXPECT_EQ(n, 427);

    kit::descarga_dialogo();
    EXPECT_EQ(vr::dialogo_fl(kDialogo), nullptr);
}

// A grid's columns take the width of their widest text (header or cell, in the grid's font) as the
// texts change, and its dialog can be resized: the grid takes the room and the dialog stays shown.
TEST_F(VentanasReales, RejillaAjustaSusColumnasYCreceConElDialogo) {
    ASSERT_NE(abre_marco(), nullptr);
    kit::registra_plantilla_rejilla(kPlantilla, kColumnas);
    kit::registra_dialogo(kDialogo,
                          {.titulo = "Datos de la barra", .ancho = 200, .alto = 120, .campos = kCampos});
    ASSERT_EQ(kit::carga_dialogo(kDialogo), 0);
    const kit::IdRejilla g = kit::rejilla(15);
    kit::fija_filas_rejilla(g, 2);
    kit::pon_celda_entero(g, 1, 1, 7);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 0), 0);
    Fl_Window* const w = vr::dialogo_fl(kDialogo);
    ASSERT_NE(w, nullptr);
    vr::actualiza_ventanas();
    auto* const tabla = busca<Fl_Table>(w);
    ASSERT_NE(tabla, nullptr);
    fl_font(FL_HELVETICA, 12);
    const auto ancho = [](const char* t) { return static_cast<int>(fl_width(t)); };
    // A long value written later widens its column to hold it; the narrow one fits its header.
    kit::pon_celda_texto(g, 2, 2, "-1.234567890123E+03");
    vr::actualiza_ventanas();
    EXPECT_GE(tabla->col_width(1), ancho("-1.234567890123E+03") + 6);
    EXPECT_GE(tabla->col_width(0), ancho("Nudo") + 6);
    EXPECT_LT(tabla->col_width(0), tabla->col_width(1));
    // The user makes the dialog larger (once the window manager has placed it): the grid grows by as much
    // as the dialog, and the dialog stays shown.
    prueba::espera_hasta([&] { return prueba::enmarcada(w); });
    const int ancho_tabla = tabla->w(), alto_tabla = tabla->h(), ancho_dialogo = w->w(),
              alto_dialogo = w->h();
    w->size(ancho_dialogo + 200, alto_dialogo + 100);
    prueba::espera_hasta([&] {  // the manager's answer: the server has the dialog at FLTK's size
        XWindowAttributes a{};
        return XGetWindowAttributes(fl_display, fl_xid(w), &a) != 0 && a.width == w->w() &&
               a.height == w->h() && w->w() > ancho_dialogo;
    });
    vr::actualiza_ventanas();
    EXPECT_TRUE(w->shown());
    EXPECT_GT(w->w(), ancho_dialogo);
    EXPECT_GT(w->h(), alto_dialogo);
    EXPECT_EQ(tabla->w() - ancho_tabla, w->w() - ancho_dialogo);
    EXPECT_EQ(tabla->h() - alto_tabla, w->h() - alto_dialogo);
    kit::descarga_dialogo();
}

// A dialog without a caption (the progress strip) is shown without a title bar, so no empty "Unnamed
// Window" bar appears, and placed where it asks only as far as the screen lets it be seen whole.
TEST_F(VentanasReales, DialogoSinTituloSinBordeYDentroDeLaPantalla) {
    ASSERT_NE(abre_marco(), nullptr);
    kit::registra_plantilla_rejilla(kPlantilla, kColumnas);
    kit::registra_dialogo(kDialogo, {.titulo = "", .ancho = 200, .alto = 120, .campos = kCampos});
    ASSERT_EQ(kit::carga_dialogo(kDialogo), 0);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, Fl::w() - 20, Fl::h() - 10, 0), 0);
    Fl_Window* const w = vr::dialogo_fl(kDialogo);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->shown());
    EXPECT_EQ(w->border(), 0);
    EXPECT_LE(w->x() + w->w(), Fl::x() + Fl::w());
    EXPECT_LE(w->y() + w->h(), Fl::y() + Fl::h());
    kit::descarga_dialogo();
}

// The progress strip of an optimisation is one row inside the screen: the bar, the iteration "/" its
// limit, "Fp/Fv:" and the two values " /" apart, left to right in that order, all in one row of the
// dialog, placed at the fractions it asks for (734.375 / 1280, 741.84 / 800) of the frame's client area
// as far as that area lets it be seen whole.
TEST_F(VentanasReales, TiraDeProgresoEnUnaFilaDentroDeLaPantalla) {
    ASSERT_NE(abre_marco(), nullptr);
    app::dia_Progreso(0, 10, 0.0f, 0.0f, " ");
    app::dia_Progreso(3, 10, 1.5f, 2.5f, " ");
    vr::actualiza_ventanas();
    Fl::check();
    Fl_Window* const w = vr::dialogo_fl(148);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->shown());
    ASSERT_EQ(w->children(), 8);
    const std::string_view textos[] = {"", "", "/", "", "Fp/Fv:", "", " /", ""};
    for (int i = 0; i < w->children(); ++i) {
        const Fl_Widget* const c = w->child(i);
        SCOPED_TRACE(i);
        EXPECT_GE(c->y(), 0);
        EXPECT_LE(c->y() + c->h(), w->h());
        if (i > 0) {
            EXPECT_GE(c->x(), w->child(i - 1)->x() + w->child(i - 1)->w());
        }
        if (!textos[i].empty()) {
            EXPECT_EQ(std::string_view(c->label() != nullptr ? c->label() : ""), textos[i]);
        }
    }
    EXPECT_LT(w->h(), 2 * 24);  // one row of fields
    EXPECT_LE(w->x() + w->w(), Fl::x() + Fl::w());
    EXPECT_LE(w->y() + w->h(), Fl::y() + Fl::h());
    ASSERT_EQ(kit::selecciona_ventana(0), 0);
    const kit::Medidas f = kit::medidas_ventana();
    EXPECT_EQ(w->x(), std::max(f.izquierda_cliente,
                               std::min(f.izquierda_cliente + static_cast<int>(f.ancho * 734.375 / 1280.0),
                                        f.izquierda_cliente + f.ancho - w->w())));
    EXPECT_EQ(w->y(), std::max(f.arriba_cliente,
                               std::min(f.arriba_cliente + static_cast<int>(f.alto * 741.84 / 800.0),
                                        f.arriba_cliente + f.alto - w->h())));
    const Window marco_tira = prueba::superior(fl_xid(w));
    app::dia_Progreso(11, 10, 0.0f, 0.0f, " ");
    EXPECT_EQ(vr::dialogo_fl(148), nullptr);
    XSync(fl_display, False);
    prueba::espera_hasta([&] { return !prueba::en_la_raiz(marco_tira); });  // the manager let the strip go
}

// At rest the program spends no processor time: the turns of its loops while nothing happens draw
// nothing (a grid, a status panel given the text it shows), and a dialog loop's read with no message
// waiting sleeps until something happens (here a timer 50 ms away) instead of coming straight back: a
// few turns, not one per poll.
TEST_F(VentanasReales, EnReposoNadaSeRedibujaYElBucleDelDialogoEspera) {
    ASSERT_NE(abre_marco(), nullptr);
    kit::registra_plantilla_rejilla(kPlantilla, kColumnas);
    kit::registra_dialogo(kDialogo,
                          {.titulo = "Datos de la barra", .ancho = 200, .alto = 120, .campos = kCampos});
    ASSERT_EQ(kit::carga_dialogo(kDialogo), 0);
    const kit::IdRejilla g = kit::rejilla(15);
    kit::fija_filas_rejilla(g, 3);
    kit::pon_celda_doble(g, 2, 3, 1.5);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 11), 0);
    vr::actualiza_ventanas();
    // shown, framed, given the focus by the window manager (its last answer to a new window), exposed and
    // drawn: no answer of the manager's is left to wake the loops counted below
    Fl_Window* const dialogo = vr::dialogo_fl(kDialogo);
    XSync(fl_display, False);
    prueba::espera_hasta([dialogo] {
        return prueba::enmarcada(dialogo) && Fl::focus() != nullptr && Fl::focus()->top_window() == dialogo &&
               Fl::damage() == 0;
    });
    ASSERT_EQ(Fl::damage(), 0);
    for (int vuelta = 0; vuelta < 3; ++vuelta) {  // what each wait for the next message does first
        vr::actualiza_ventanas();
        EXPECT_EQ(Fl::damage(), 0) << "vuelta " << vuelta;
    }
    kit::barra_estado_texto(1, "Listo");
    vr::actualiza_ventanas();
    EXPECT_EQ(Fl::damage(), 0);
    kit::pon_celda_doble(g, 2, 1, 2.5);  // a change is shown
    vr::actualiza_ventanas();
    EXPECT_NE(Fl::damage(), 0);
    Fl::flush();
    kit::barra_estado_texto(1, "Calculando");
    vr::actualiza_ventanas();
    EXPECT_NE(Fl::damage(), 0);
    Fl::flush();

    while (Fl::ready()) Fl::check();  // nothing left to handle
    bool disparado = false;
    const Fl_Timeout_Handler marca = [](void* d) { *static_cast<bool*>(d) = true; };
    Fl::add_timeout(0.05, marca, &disparado);
    kit::Mensaje m;
    int vueltas = 0;  // the turns of a dialog loop that polls until the timer fires
    for (; !disparado && vueltas < 1000; ++vueltas)
        if (kit::lee_mensaje(m) == 0) kit::espera_actividad();
    EXPECT_TRUE(disparado);
    // A loop that did not wait would turn a thousand times in the timer's 50 ms; a waiting one turns
    // once, plus once for each stray event the window manager or the server sends meanwhile.
    EXPECT_LE(vueltas, 10);
    Fl::remove_timeout(marca, &disparado);
    kit::descarga_dialogo();
}

// A graphics window shows its window's background from the moment its context is made, before the
// program first draws in it (not black while a model loads).
TEST_F(VentanasReales, VentanaOpenGLNuevaMuestraElFondoDeSuVentana) {
    ASSERT_NE(abre_marco(), nullptr);
    const int v = kit::abre_ventana(kit::kEstiloHija, {0, 0, 9999, 9999}, 0, 0, "Modelo");
    ASSERT_GT(v, 0);
    ASSERT_EQ(kit::selecciona_ventana(v), 0);
    kit::borra_ventana(0x40 + 0x80 * 256 + 0xC0 * 65536);
    vr::actualiza_ventanas();
    Fl::check();
    const kit::Medidas m = kit::medidas_ventana();
    ASSERT_EQ(kit::crea_contexto_gl(v, m.ancho, m.alto), 0);
    kit::Imagen imagen;
    ASSERT_TRUE(vr::captura_ventana(v, false, imagen));
    ASSERT_GT(imagen.ancho, 10);
    const Rgb centro = pixel(imagen, imagen.ancho / 2, imagen.alto / 2);
    EXPECT_EQ(centro.r, 0x40);
    EXPECT_EQ(centro.g, 0x80);
    EXPECT_EQ(centro.b, 0xC0);
    kit::libera_gl_todo();
}

TEST_F(VentanasReales, CeldaEditadaEnLaRejillaLlegaComoCambioDelCampo) {
    ASSERT_NE(abre_marco(), nullptr);
    kit::registra_plantilla_rejilla(kPlantilla, kColumnas);
    kit::registra_dialogo(kDialogo, {.titulo = "Datos", .ancho = 200, .alto = 120, .campos = kCampos});
    ASSERT_EQ(kit::carga_dialogo(kDialogo), 0);
    const kit::IdRejilla g = kit::rejilla(15);
    kit::fija_filas_rejilla(g, 3);
    kit::activa_tipo(kit::kCampoCambiado, true);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 0), 0);
    vr::actualiza_ventanas();  // the grid takes its rows
    Fl_Window* const w = vr::dialogo_fl(kDialogo);
    auto* const tabla = busca<Fl_Table>(w);
    ASSERT_NE(tabla, nullptr);
    auto* const campo = busca<Fl_Input>(tabla);  // the edit field over a cell, hidden until used
    ASSERT_NE(campo, nullptr);
    // Cell (2, 3) of the grid: column DX (F8.3) of the third row, holding 1.5 ("1.500").
    const int x = tabla->x() + Fl::box_dx(tabla->box()) + tabla->row_header_width() + tabla->col_width(0) +
                  tabla->col_width(1) / 2;
    const int y = tabla->y() + Fl::box_dy(tabla->box()) + tabla->col_header_height() +
                  2 * tabla->row_height(0) + tabla->row_height(2) / 2;
    struct Caso {
        const char* id;
        bool solo_lectura;
        bool doble_clic;       // else: typing on the selected cell
        const char* teclas;    // typed into the edit field
        int fin;               // FL_Enter or FL_Escape
        const char* esperado;  // the cell's text afterwards
        bool mensaje;          // a kind 10 message for the grid field
    };
    constexpr Caso kCasos[] = {{"doble clic y Enter", false, true, "2.5", FL_Enter, "2.5", true},
                               {"tecla sobre la celda elegida", false, false, "-7", FL_Enter, "-7", true},
                               {"Escape no cambia nada", false, true, "9", FL_Escape, "1.500", false},
                               {"solo lectura", true, true, "9", FL_Enter, "1.500", false},
                               {"solo lectura al teclear", true, false, "9", FL_Enter, "1.500", false}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(kit::selecciona_dialogo(kDialogo), 0);
        kit::pon_celda_doble(g, 2, 3, 1.5);
        kit::fija_solo_lectura_rejilla(g, c.solo_lectura);
        vr::actualiza_ventanas();
        static_cast<void>(mensajes());
        if (c.doble_clic) {
            Fl::e_clicks = 1;
            clic(w, x, y);
            Fl::e_clicks = 0;
        } else {
            tabla->set_selection(2, 1, 2, 1);
            tabla->take_focus();
        }
        EXPECT_EQ(campo->visible() != 0, c.doble_clic && !c.solo_lectura);
        for (const char* t = c.teclas; *t != '\0'; ++t) {
            const char letra[2] = {*t, '\0'};
            tecla(w, static_cast<unsigned char>(*t), letra);
        }
        tecla(w, c.fin, c.fin == FL_Enter ? "\r" : "\x1b");
        EXPECT_FALSE(campo->visible());
        EXPECT_TRUE(w->shown());  // Escape in the cell does not close the dialog
        EXPECT_EQ(kit::texto_celda(g, 2, 3), c.esperado);
        const auto r = mensajes();
        ASSERT_EQ(r.size(), c.mensaje ? 1u : 0u);
        if (c.mensaje) {
            EXPECT_EQ(r[0].tipo, kit::kCampoCambiado);
            EXPECT_EQ(r[0].valor1, 15);
            EXPECT_EQ(r[0].dialogo, kDialogo);
            double v = 0;  // a number typed into the real column is a number
            EXPECT_EQ(kit::lee_celda_doble(g, 2, 3, v), 0);
            EXPECT_EQ(v, std::stod(c.esperado));
        }
    }
    // A click chooses the cell: the kit's grid has the selection, and no message comes.
    clic(w, x, y);
    const kit::RangoRejilla elegida = kit::seleccion_rejilla(g);
    EXPECT_EQ(elegida.primera_columna, 2);
    EXPECT_EQ(elegida.ultima_columna, 2);
    EXPECT_EQ(elegida.primera_fila, 3);
    EXPECT_EQ(elegida.ultima_fila, 3);
    EXPECT_TRUE(mensajes().empty());
}

// Printing without a printer named: FLTK draws every job into the spool's PostScript file.
TEST_F(VentanasReales, ImpresionDibujadaPorFltkEnArchivosPostScript) {
    ASSERT_NE(abre_marco(), nullptr);
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
    prueba::CarpetaTemporal carpeta;
    kit::fija_cola_impresion(carpeta.ruta().string());
    std::vector<std::string> corto{"Nudo 1 DX 0.1431", "Nudo 2 DX 0.1430"};
    std::vector<std::string> largo;
    for (int i = 1; i <= 400; ++i) largo.push_back("Linea " + std::to_string(i) + " del listado");
    kit::borra_ventana(0x00FF00);
    struct Caso {
        const char* id;
        const std::vector<std::string>* lineas;  // nullptr: the frame's image
        bool varias_paginas;
    };
    const Caso kCasos[] = {{"texto de una página", &corto, false},
                           {"texto de varias páginas", &largo, true},
                           {"imagen de la ventana", nullptr, false}};
    const kit::Medidas m = kit::medidas_ventana();
    // FLTK's PostScript draws each text with its procedure show_pos_width and an image of w x h pixels
    // with "w h <flag> CII".
    auto cuenta = [](const std::string& ps, const std::string& que) {
        int n = 0;
        for (std::size_t p = ps.find(que); p != std::string::npos; p = ps.find(que, p + 1)) ++n;
        return n;
    };
    const std::string imagen = " " + std::to_string(m.ancho) + " " + std::to_string(m.alto);
    int trabajo = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(c.lineas != nullptr ? kit::imprime_texto("Listado", *c.lineas) : kit::imprime_imagen(0), 0)
            << testing::PrintToString(kit::sin_pantalla::errores());
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "trabajo_%06d.ps", ++trabajo);
        const std::string ps = prueba::lee_bytes(carpeta.archivo(nombre));
        EXPECT_TRUE(ps.starts_with("%!PS-Adobe")) << nombre;
        const int paginas = cuenta(ps, "%%Page:");
        if (c.varias_paginas) {
            EXPECT_GT(paginas, 1);
        } else {
            EXPECT_EQ(paginas, 1);
        }
        // A text job draws every line once and the title on every page; an image job the image alone.
        EXPECT_EQ(cuenta(ps, " show_pos_width\n"),
                  c.lineas != nullptr ? static_cast<int>(c.lineas->size()) + paginas : 0);
        EXPECT_EQ(cuenta(ps, " CII\n"), c.lineas != nullptr ? 0 : 1);
        if (c.lineas == nullptr) {
            EXPECT_TRUE(ps.find(imagen + " false CII") != std::string::npos ||
                        ps.find(imagen + " true CII") != std::string::npos);
        }
        const std::string linea = kit::sin_pantalla::transcripcion().back();
        EXPECT_NE(linea.find(nombre), std::string::npos) << linea;
        EXPECT_NE(linea.find(std::to_string(paginas) + (paginas == 1 ? " página" : " páginas")),
                  std::string::npos)
            << linea;
    }
    EXPECT_EQ(kit::trabajos_impresos(), 3);
    // A job's name taken already (by a folder, as by a job of another run) is passed over: the job goes to
    // the next free name, and nothing is overwritten or refused.
    std::filesystem::create_directory(carpeta.archivo("trabajo_000004.ps"));
    static_cast<void>(fileio::toma_escrituras_fallidas());
    EXPECT_EQ(kit::imprime_texto("Listado", corto), 0);
    EXPECT_TRUE(fileio::toma_escrituras_fallidas().empty());
    EXPECT_TRUE(std::filesystem::is_directory(carpeta.archivo("trabajo_000004.ps")));
    EXPECT_TRUE(prueba::lee_bytes(carpeta.archivo("trabajo_000005.ps")).starts_with("%!PS-Adobe"));
    EXPECT_EQ(kit::destino_impresion(), carpeta.archivo("trabajo_000005.ps"));
    EXPECT_EQ(kit::trabajos_impresos(), 4);
}

TEST_F(VentanasReales, DialogoModalYCajaTerminanConElBotonDelUsuario) {
    ASSERT_NE(abre_marco(), nullptr);
    kit::registra_plantilla_rejilla(kPlantilla, kColumnas);
    kit::registra_dialogo(kDialogo, {.titulo = "Datos", .ancho = 200, .alto = 120, .campos = kCampos});
    ASSERT_EQ(kit::carga_dialogo(kDialogo), 0);
    despues(0.2, [] { clic_en(busca<Fl_Button>(vr::dialogo_fl(kDialogo), "Cancelar")); });
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0), 2);
    EXPECT_FALSE(vr::dialogo_fl(kDialogo)->shown());
    EXPECT_TRUE(mensajes().empty());  // a modal dialog's buttons are its answer, not messages
    // Return pushes the button the dialog gives the focus (its default, as "Aceptar" of "Acerca de"),
    // Escape closes it.
    // A key the dialog ignores leaves it to the other way out, a wrong answer.
    static constexpr auto otra_salida = [](void* boton) {
        if (Fl_Window* const d = vr::dialogo_fl(kDialogo); d != nullptr && d->shown())
            clic_en(busca<Fl_Button>(d, static_cast<const char*>(boton)));
    };
    for (const auto& [t, esperado] : {std::pair{FL_Enter, 1}, std::pair{FL_Escape, 2}}) {
        ASSERT_EQ(kit::selecciona_dialogo(kDialogo), 0);
        despues(0.2, [t] {
            tecla(vr::dialogo_fl(kDialogo), t, t == FL_Enter ? "\r" : "\x1b");
            Fl::add_timeout(0.5, otra_salida, const_cast<char*>(t == FL_Enter ? "Cancelar" : "Aceptar"));
        });
        EXPECT_EQ(kit::muestra_dialogo(kit::Modo::modal, -1, -1, 1), esperado) << t;
        Fl::remove_timeout(otra_salida);
    }

    struct Caso {
        const char* id;
        int botones, defecto;
        int tecla;  // Enter: the default button; Escape: the close box
        int esperado;
    };
    constexpr Caso kCasos[] = {{"aceptar", kit::kBotonesAceptar, 1, FL_Enter, 1},
                               {"no por defecto", kit::kBotonesSiNoCancelar, 2, FL_Enter, 2},
                               {"cerrada", kit::kBotonesSiNo, 1, FL_Escape, 0}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const int t = c.tecla;
        despues(0.2, [t] { tecla(Fl::modal(), t, t == FL_Enter ? "\r" : "\x1b"); });
        EXPECT_EQ(kit::caja_mensaje(c.botones, kit::kIconoPregunta, c.defecto, "¿Seguir?\r\nSí", "Pregunta"),
                  c.esperado);
    }
}

TEST_F(VentanasReales, PanelesAnidadosSeColocanYRecibenElRaton) {
    Fl_Window* const w = abre_marco();
    ASSERT_NE(w, nullptr);
    const kit::Medidas m = kit::medidas_ventana();  // client 632 x 381
    constexpr std::int32_t kRojo = 0x0000C0, kVerde = 0x00A000, kAzul = 0xC00000;
    kit::Paneles a, b;
    ASSERT_EQ(kit::divide_ventana(0, kit::Sentido::lado_a_lado, 2200, {kit::kPanelHundido, kRojo, 0},
                                  {kit::kPanelLiso, kVerde, 0}, a),
              0);
    ASSERT_EQ(kit::divide_ventana(a.segundo, kit::Sentido::una_sobre_otra, 7000, {kit::kPanelLiso, kVerde, 0},
                                  {kit::kPanelRealzado, kAzul, 0}, b),
              0);
    vr::actualiza_ventanas();
    Fl::check();
    // Each pane's FLTK window where the kit puts it: 2200 x 632 / 9999 = 139 wide, 7000 x 381 / 9999 =
    // 266 high (by hand); nested panes inside the pane they divide.
    const int izquierda = 2200 * m.ancho / 9999, arriba = 7000 * m.alto / 9999;
    EXPECT_EQ(izquierda, 139);
    EXPECT_EQ(arriba, 266);
    Fl_Window* const fi = vr::ventana_fl(a.primero);
    Fl_Window* const fd = vr::ventana_fl(a.segundo);
    Fl_Window* const fb = vr::ventana_fl(b.segundo);
    ASSERT_TRUE(fi != nullptr && fd != nullptr && fb != nullptr);
    EXPECT_EQ(fi->w(), izquierda);
    EXPECT_EQ(fd->w(), m.ancho - izquierda);
    EXPECT_EQ(fd->x() - fi->x(), izquierda);
    EXPECT_EQ(fb->parent(), fd);
    EXPECT_EQ(fb->y(), arriba);
    EXPECT_EQ(fb->h(), m.alto - arriba);
    // On the screen: the panes' colours in their rectangles.
    kit::Imagen i;
    ASSERT_EQ(kit::imagen_ventana(0, i), 0);
    const Rgb rojo = pixel(i, izquierda / 2, m.alto / 2), verde = pixel(i, izquierda + 200, arriba / 2),
              azul = pixel(i, izquierda + 200, arriba + 50);
    EXPECT_EQ(rojo.r, 0xC0);
    EXPECT_EQ(rojo.g, 0);
    EXPECT_EQ(verde.g, 0xA0);
    EXPECT_EQ(azul.b, 0xC0);
    EXPECT_EQ(azul.r, 0);
    // A click in the lower pane is that pane's message, in its own pixels.
    mensajes();
    kit::activa_tipo(kit::kRatonSoltado, true);
    clic(w, fd->x() + fb->x() + 30, fd->y() + fb->y() + 20);  // FLTK takes it from the top-level window
    const std::vector<kit::Mensaje> r = mensajes();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].tipo, kit::kRatonPulsado);
    EXPECT_EQ(r[0].ventana, b.segundo);
    EXPECT_EQ(r[0].x, 30);
    EXPECT_EQ(r[0].y, 20);
    // Undone, the panes' windows go; a child window divided 75 % / 25 % holds its panes inside it.
    kit::deshace_division(0);
    vr::actualiza_ventanas();
    EXPECT_EQ(vr::ventana_fl(a.primero), nullptr);
    EXPECT_EQ(vr::ventana_fl(b.segundo), nullptr);
    const int hija =
        kit::abre_ventana(kit::kEstiloHija | kit::kEstiloMenuSistema, {0, 0, 9999, 9999}, 0, 0, "G");
    kit::Paneles g;
    ASSERT_EQ(kit::divide_ventana(hija, kit::Sentido::una_sobre_otra, 7500, {kit::kPanelLiso, kVerde, 0},
                                  {kit::kPanelHundido, kRojo, 0}, g),
              0);
    vr::actualiza_ventanas();
    Fl::check();
    Fl_Window* const fg = vr::ventana_fl(g.segundo);
    ASSERT_NE(fg, nullptr);
    EXPECT_EQ(fg->parent(), vr::ventana_fl(hija));
    ASSERT_EQ(kit::selecciona_ventana(hija), 0);
    const kit::Medidas mh = kit::medidas_ventana();
    EXPECT_EQ(fg->h(), mh.alto - 7500 * mh.alto / 9999);
    EXPECT_EQ(fg->y(), vr::cliente_fl(hija).y + 7500 * mh.alto / 9999);
}

// The file dialog speaks Spanish and names each filter once: its buttons and labels are the Spanish
// texts, none of FLTK's English ones; the program's filter of every file ("Todos los archivos (*.*)",
// pattern *.*) is listed once, as "Todos los archivos (*)", not beside FLTK's own of the same name, nor
// as "Todos los archivos (*.*)(*.*)". "Cancelar" answers "cancelled".
TEST_F(VentanasReales, ElectorDeArchivosEnEspanolConCadaFiltroUnaVez) {
    ASSERT_NE(abre_marco(), nullptr);
    static std::vector<std::string> textos;
    textos.clear();
    despues(0.5, [] {
        Fl_Window* e = Fl::first_window();  // the last shown
        while (e != nullptr && e == vr::ventana_fl(0)) e = Fl::next_window(e);
        if (e == nullptr) return;
        const std::function<void(Fl_Group*)> recoge = [&](Fl_Group* g) {
            for (int i = 0; i < g->children(); ++i) {
                Fl_Widget* const w = g->child(i);
                if (w->label() != nullptr) textos.emplace_back(w->label());
                if (auto* const c = dynamic_cast<Fl_Choice*>(w))
                    for (int k = 0; k < c->size() - 1; ++k)
                        if (c->menu()[k].label() != nullptr) textos.emplace_back(c->menu()[k].label());
                if (w->as_group() != nullptr) recoge(w->as_group());
            }
        };
        recoge(e);
        if (Fl_Button* const cancelar = busca<Fl_Button>(e, "Cancelar"))
            cancelar->do_callback();
        else
            e->hide();
    });
    std::string ruta;
    const std::string_view filtro = "Todos los archivos (*.*)|*.*|Datos Pontrek (*.ptk)|*.ptk||";
    EXPECT_EQ(kit::elige_archivo(0, filtro, "Abrir", ruta), kit::kCancelado);
    const auto hay = [](std::string_view t) { return std::ranges::find(textos, t) != textos.end(); };
    EXPECT_TRUE(hay("Cancelar"));
    EXPECT_TRUE(hay("Mostrar:"));
    EXPECT_TRUE(hay("Todos los archivos (*)"));
    EXPECT_EQ(std::ranges::count_if(textos,
                                    [](const std::string& t) { return t.starts_with("Todos los archivos"); }),
              1)
        << testing::PrintToString(textos);
    EXPECT_TRUE(hay("Datos Pontrek (*.ptk)"));
    for (const std::string_view ingles : {"Cancel", "Show:", "Filename:", "All Files (*)"})
        EXPECT_FALSE(hay(ingles)) << ingles;
    for (const std::string& t : textos) EXPECT_EQ(t.find(")("), std::string::npos) << t;
}

}  // namespace

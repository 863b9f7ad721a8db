// The program's dialogs and top-level windows in front of the frame, on a real display under a window
// manager (Xvfb and openbox in the test command, which fails without a display; skipped elsewhere): the
// program starts with the example portal frame, the scripted user chooses one menu item after another (the
// model data tables, the profile catalogue, the budget, the calculator and "Acerca de"); each window that
// opens must be transient for the frame, above it in the X server's stacking order (XQueryTree of the root:
// bottom to top), centred on it unless it has a place of its own, with its columns sized to their texts when
// it holds grids; then its close box closes it. A picture of each window that fails is left in the test's
// folder (and copied to PONTREK_CAPTURA_DELANTE when set).
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Table.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "model/model.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 90;

// The menu items the scripted user chooses, in order (FLTK's paths, UTF-8), the grids of the window each
// opens (in the order of their widgets), and whether it has a place of its own (the calculator's, under
// the frame's top edge) instead of the centre of the frame.
struct Orden {
    std::string ruta;
    std::vector<kit::IdRejilla> rejillas;
    bool colocada = false;
};
const std::vector<Orden> kOrdenes{
    {utf8(u8"&Datos/T&ablas/&Análisis ..."),
     {{158, 1369}, {159, 1375}, {162, 1388}, {163, 1389}, {144, 1392}}},
    {utf8(u8"&Herramientas/&Base de datos de perfiles ..."), {{app::kDialogoPerfiles, 10015}}},
    {utf8(u8"&Herramientas/&Presupuesto ..."), {{app::kDialogoPresupuesto, 10022}}},
    {utf8(u8"&Herramientas/&Calculadora ..."), {}, true},
    {utf8(u8"A&yuda/Acerca de &pontrek"), {}}};

// What was seen of the window an item opened.
struct Visto {
    std::string ruta, titulo;
    bool abierta = false, transitoria = false, encima = false, centrada = false, columnas_medidas = true;
};

struct Sesion : Espera {
    std::size_t siguiente = 0;     // the next item to choose
    std::set<Fl_Window*> antes;    // the windows shown before the item was chosen
    Fl_Window* abierta = nullptr;  // the window it opened, while open
    double desde = 0;              // when the item was chosen (seconds waited)
    std::vector<Visto> vistos;
    fs::path carpeta;
};
Sesion sesion;

std::set<Fl_Window*> mostradas() {
    std::set<Fl_Window*> r;
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w))
        if (w->shown() && w->visible() && w != vr::ventana_fl(0)) r.insert(w);
    return r;
}

// The place of a top-level window in the root's stacking order (0 bottom); -1 when not found.
int altura(Fl_Window* v) {
    const Window buscada = superior(fl_xid(v));
    Window raiz = 0, padre = 0, *hijos = nullptr;
    unsigned n = 0;
    if (XQueryTree(fl_display, RootWindow(fl_display, fl_screen), &raiz, &padre, &hijos, &n) == 0) return -1;
    int r = -1;
    for (unsigned i = 0; i < n; ++i)
        if (hijos[i] == buscada) r = static_cast<int>(i);
    if (hijos != nullptr) XFree(hijos);
    return r;
}

// Where a window's client area is on the screen, as the X server has it: the place FLTK keeps for a
// window lags the window manager's events while it frames the window (a slow dialog can read 0,0 for a
// while after it showed at its real place).
std::pair<int, int> en_pantalla(Fl_Window* v) {
    int x = 0, y = 0;
    Window hijo = 0;
    XTranslateCoordinates(fl_display, fl_xid(v), RootWindow(fl_display, fl_screen), 0, 0, &x, &y, &hijo);
    return {x, y};
}

// Whether every grid of a window shows each column at least as wide as its widest text (its header or a
// cell, measured in the grids' font) and the row headers as wide as their labels.
bool columnas_medidas(Fl_Window* v, const std::vector<kit::IdRejilla>& rejillas) {
    std::vector<Fl_Table*> tablas;
    busca_si<Fl_Table>(v, [&](Fl_Table* t) {
        tablas.push_back(t);
        return false;
    });
    if (tablas.size() != rejillas.size()) return false;
    fl_font(FL_HELVETICA, 12);
    const auto ancho = [](const std::string& t) { return static_cast<int>(fl_width(vr::utf8(t).c_str())); };
    for (std::size_t k = 0; k < tablas.size(); ++k) {
        const kit::IdRejilla id = rejillas[k];
        for (int c = 1; c <= kit::columnas_rejilla(id); ++c) {
            int a = ancho(kit::etiqueta_columna(id, c));
            for (int f = 1; f <= kit::filas_rejilla(id); ++f)
                a = std::max(a, ancho(kit::texto_celda(id, c, f)));
            if (tablas[k]->col_width(c - 1) < a + 6) return false;
        }
    }
    return true;
}

// What is seen of a window the current item opened.
Visto mide(Fl_Window* v) {
    Fl_Window* const marco = vr::ventana_fl(0);
    Visto x{.ruta = kOrdenes[sesion.siguiente - 1].ruta, .titulo = v->label() != nullptr ? v->label() : ""};
    x.abierta = true;
    Window padre = 0;
    x.transitoria = XGetTransientForHint(fl_display, fl_xid(v), &padre) != 0 && padre == fl_xid(marco);
    x.encima = altura(v) > altura(marco) && altura(marco) >= 0;
    const auto [vx, vy] = en_pantalla(v);
    const auto [mx, my] = en_pantalla(marco);
    const int dx = (vx + v->w() / 2) - (mx + marco->w() / 2);
    const int dy = (vy + v->h() / 2) - (my + marco->h() / 2);
    x.centrada = kOrdenes[sesion.siguiente - 1].colocada || (std::abs(dx) <= 40 && std::abs(dy) <= 40);
    x.columnas_medidas = columnas_medidas(v, kOrdenes[sesion.siguiente - 1].rejillas);
    return x;
}

bool en_su_sitio(const Visto& x) { return x.transitoria && x.encima && x.centrada && x.columnas_medidas; }

// Records a window once the window manager has framed, placed and stacked it, or once it had 5 s to:
// a loaded machine can take that long, and a window that is never in its place is seen as it stands.
void examina(Fl_Window* v) {
    Visto x;
    espera_hasta([&] {
        x = mide(v);
        return en_su_sitio(x);
    });
    if (!en_su_sitio(x))
        static_cast<void>(
            fotografia(v, sesion.carpeta / ("delante_" + std::to_string(sesion.siguiente) + ".png"),
                       "PONTREK_CAPTURA_DELANTE"));
    sesion.vistos.push_back(x);
}

void juega(void*) {
    if (mide(sesion) >= kPlazoSegundos) return cierra_marco();
    Fl_Window* const marco = vr::ventana_fl(0);
    if (sesion.abierta != nullptr) {  // waits for it to go after its close box
        if (mostradas().contains(sesion.abierta)) return Fl::repeat_timeout(0.25, juega);
        sesion.abierta = nullptr;
    } else if (sesion.siguiente > 0 && sesion.vistos.size() < sesion.siguiente) {  // waits for it to open
        std::set<Fl_Window*> nuevas;
        for (Fl_Window* w : mostradas())
            if (!sesion.antes.contains(w)) nuevas.insert(w);
        if (nuevas.empty() && sesion.esperado - sesion.desde < 10) return Fl::repeat_timeout(0.25, juega);
        if (nuevas.empty()) {
            sesion.vistos.push_back({.ruta = kOrdenes[sesion.siguiente - 1].ruta, .titulo = {}});
        } else {
            sesion.abierta = *nuevas.begin();
            examina(sesion.abierta);
            sesion.abierta->do_callback();
        }
        return Fl::repeat_timeout(0.25, juega);
    }
    const bool quieto = marco != nullptr && marco->shown() && model::estado_modelo.HAYMODELO == 1 && reposa();
    if (!quieto) return Fl::repeat_timeout(0.25, juega);
    if (sesion.siguiente == kOrdenes.size()) return cierra_marco();
    Fl_Menu_Bar* const m = barra_menu(marco);
    const Fl_Menu_Item* const item =
        m == nullptr ? nullptr : m->find_item(kOrdenes[sesion.siguiente].ruta.c_str());
    ++sesion.siguiente;
    sesion.antes = mostradas();
    sesion.desde = sesion.esperado;
    if (item == nullptr || !item->active()) {
        sesion.vistos.push_back({.ruta = kOrdenes[sesion.siguiente - 1].ruta, .titulo = {}});
        return Fl::repeat_timeout(0.25, juega);
    }
    m->picked(item);
    Fl::repeat_timeout(0.25, juega);
}

class VentanasDelante : public PantallaReal {
  protected:
    VentanasDelante() : PantallaReal({juega}) {}
};

TEST_F(VentanasDelante, EveryWindowOpensTransientAboveAndCentredOnTheFrame) {
    instala();
    sesion = {};
    sesion.carpeta = carpeta_.ruta();
    const std::string modelo = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", modelo.c_str()};
    Fl::add_timeout(0.25, juega);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    ASSERT_EQ(sesion.vistos.size(), kOrdenes.size()) << "no se eligieron todas las órdenes";
    for (const Visto& x : sesion.vistos) {
        SCOPED_TRACE(x.ruta + " (" + x.titulo + ")");
        ASSERT_TRUE(x.abierta) << "no se abrió ninguna ventana";
        EXPECT_FALSE(x.titulo.empty()) << "ventana sin título";
        EXPECT_TRUE(x.transitoria) << "no es transitoria del marco";
        EXPECT_TRUE(x.encima) << "queda debajo del marco";
        EXPECT_TRUE(x.centrada) << "no está centrada en el marco";
        EXPECT_TRUE(x.columnas_medidas) << "columnas más estrechas que sus textos";
    }
}

}  // namespace

namespace {

constexpr int kDialogoPosterior = 501;
constexpr kit::CampoDialogo kCamposPosterior[] = {{.id = 10, .tipo = kit::Campo::etiqueta, .texto = "Datos"},
                                                  {.id = 1, .tipo = kit::Campo::boton, .texto = "Aceptar"}};

// The window opened later is in front: a dialog shown after the frame's "Avisos" window stays above it
// while that window is written to again (each message rebuilds it), as it does when the model data
// dialog opens while the run still warns.
TEST_F(VentanasDelante, UnDialogoPosteriorQuedaSobreLaVentanaDeAvisos) {
    kit::inicia(kit::Backend::ventanas);
    ASSERT_EQ(kit::abre_marco(kit::kEstiloMenuSistema, {50, 40, 900, 700}, 0, {}, "Marco"), 0);
    const int avisos = kit::abre_ventana(app::kEstiloAvisos, {60, 135, 500, 250}, 0, 0, "Avisos");
    ASSERT_GT(avisos, 0);
    ASSERT_EQ(kit::selecciona_ventana(avisos), 0);
    kit::muestra_ventana(kit::Vista::normal);  // it opens hidden, and shows with its first message
    const auto asienta = [avisos] {            // the manager frames and stacks every window shown
        vr::actualiza_ventanas();
        XSync(fl_display, False);
        espera_hasta([avisos] {
            for (Fl_Window* const w :
                 {vr::ventana_fl(0), vr::ventana_fl(avisos), vr::dialogo_fl(kDialogoPosterior)})
                if (w != nullptr && w->shown() && !enmarcada(w)) return false;
            return true;
        });
    };
    asienta();
    kit::registra_dialogo(kDialogoPosterior,
                          {.titulo = "Datos modelo", .ancho = 200, .alto = 60, .campos = kCamposPosterior});
    ASSERT_EQ(kit::carga_dialogo(kDialogoPosterior), 0);
    ASSERT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 0), 0);
    asienta();
    Fl_Window* const dialogo = vr::dialogo_fl(kDialogoPosterior);
    Fl_Window* const ventana_avisos = vr::ventana_fl(avisos);
    ASSERT_TRUE(dialogo != nullptr && dialogo->shown());
    ASSERT_TRUE(ventana_avisos != nullptr && ventana_avisos->shown());
    EXPECT_GT(altura(dialogo), altura(ventana_avisos));
    for (int mensaje = 0; mensaje < 3; ++mensaje) {
        ASSERT_EQ(kit::selecciona_ventana(avisos), 0);
        kit::borra_ventana(0xFFFFFF);
        kit::titulo_ventana("Avisos", 0);
        asienta();
    }
    EXPECT_GT(altura(dialogo), altura(ventana_avisos)) << "la ventana de avisos sube sobre el diálogo";
    kit::descarga_dialogo();
}

}  // namespace

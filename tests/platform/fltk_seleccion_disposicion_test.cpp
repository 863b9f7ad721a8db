// The model window under real windows (Xvfb in the test command; skipped without one), driven through
// FLTK's own event path: the example portal frame loaded and analysed by the "Analizar" button; dialog 205
// opened from the menu bar, its radio button clicked, the displacement factor typed, the force "Mz"
// picked from its list and "Aceptar" clicked: the deformed shape with the Mz line diagram and its legend
// on the screen; a rotation drag and a wheel turn change the view state as the navigation says and the
// picture with it. The screenshots are saved in the test's folder and, when PONTREK_CAPTURA names a path, beside it
// ("<path>-<name>.png").
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Spinner.H>
#include <FL/Fl_Window.H>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "analysis/motor.h"
#include "app/app.h"
#include "platform/kit/fltk.h"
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

Fl_Menu_Bar* barra_menu(Fl_Group* g) { return busca<Fl_Menu_Bar>(g); }

// Picks the frame's menu item of that label as a user does; the program handles what it brings.
bool elige(std::string_view etiqueta) {
    vr::actualiza_ventanas();
    Fl::check();
    Fl_Menu_Bar* const m = barra_menu(vr::ventana_fl(0));
    if (m == nullptr) return false;
    for (const Fl_Menu_Item* i = m->menu(); i != nullptr && i < m->menu() + m->size(); ++i)
        if (i->label() != nullptr && etiqueta == i->label() && i->active()) {
            m->picked(i);
            Fl::check();
            app::ProcesaMensajesPendientes();
            Fl::check();
            return true;
        }
    return false;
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

class ModeloEnVentanasReales : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        app::reinicia_marco();
        ::unsetenv("PONTREK_SIN_PANTALLA");
        if (!vr::abre_pantalla()) GTEST_SKIP() << "no hay pantalla X";
        copia_instalacion(carpeta_.ruta());
        ::setenv("PONTREK_ROOT", carpeta_.ruta().string().c_str(), 1);
        os::fija_espera([](std::int64_t) {});
    }
    void TearDown() override {
        Fl::remove_timeout(responde);
        ::unsetenv("PONTREK_ROOT");
        kit::libera_gl_todo();
        kit::termina();
        vr::cierra_todas();
        Fl::check();
        kit::inicia(kit::Backend::sin_pantalla);
        prueba::reinicia_todo();
        app::reinicia_marco();
    }
    // The program started on the real windows, the example loaded as the command line loads it and
    // analysed by a click on "Analizar" (boxes answered with their default button meanwhile).
    void arranca() {
        kit::inicia(kit::Backend::ventanas);
        ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
        app::registra_recursos_arranque();
        app::registra_recursos_menus();
        app::instala_ganchos();
        app::IniPontrek();
        app::AbreVentanaMarco();
        vr::actualiza_ventanas();
        Fl::check();
        Fl::add_timeout(0.3, responde);
        store::ficheros.NFCOM = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
        store::estado_general.IESTADO = -5;
        kit::Mensaje m;
        m.valor1 = app::kOrdenCargarDatos;
        app::ProcesaMensajesMenu(m);
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        vr::actualiza_ventanas();
        Fl::check();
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
    prueba::CarpetaTemporal carpeta_;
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
    ASSERT_TRUE(elige("&Diagramas ..."));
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
    evento(g, FL_MOVE, 100, 100, 0);
    evento(g, FL_PUSH, 100, 100);
    evento(g, FL_DRAG, 190, 100);
    evento(g, FL_RELEASE, 190, 100);
    app::ProcesaMensajesPendientes();
    EXPECT_NEAR(view3d::params_interaccion.vista.GiroZ, antes.GiroZ + 90.0, 1e-9);
    const kit::Imagen girada = modelo();
    EXPECT_NE(girada.rgba, diagrama.rgba);
    m.valor1 = 40102;  // rotation off
    app::ProcesaMensajesMenu(m);
    evento(g, FL_MOUSEWHEEL, 200, 200, 0, -1);
    evento(g, FL_MOVE, 201, 200, 0);
    app::ProcesaMensajesPendientes();
    EXPECT_NEAR(view3d::params_interaccion.vista.EscalaX, antes.EscalaX * 1.1, 1e-9);
    EXPECT_NE(modelo().rgba, girada.rgba);
    foto("girada");
}

}  // namespace

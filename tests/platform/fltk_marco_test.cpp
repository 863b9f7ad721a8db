// The program on a real display (Xvfb in the test command; skipped without one): it starts with the
// example model (its load is a stand-in until the main road is in the program), its frame (menus, toolbars,
// status bar, messages window) is on the screen, big and not blank; a click on the "Analizar" toolbar button
// goes through FLTK's event path to the program's message dispatcher with the analysis command; closing the
// frame ends the run normally. The screenshot is left in the test's folder, and copied to the file named by
// PONTREK_CAPTURA when that variable is set (to look at it).
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;

constexpr int kAnalizar = 40120;  // the analysis command

Fl_Button* boton_con_consejo(Fl_Group* g, std::string_view consejo) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        Fl_Widget* const w = g->child(i);
        if (auto* const b = dynamic_cast<Fl_Button*>(w);
            b != nullptr && b->tooltip() != nullptr && consejo == b->tooltip())
            return b;
        if (Fl_Button* const b = boton_con_consejo(w->as_group(), consejo)) return b;
    }
    return nullptr;
}

void clic_en(Fl_Widget* w) {
    Fl_Window* const v = w->window();
    Fl::e_x = w->x() + w->w() / 2;
    Fl::e_y = w->y() + w->h() / 2;
    Fl::e_x_root = v->x_root() + Fl::e_x;
    Fl::e_y_root = v->y_root() + Fl::e_y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_is_click = 1;
    Fl::handle(FL_PUSH, v);
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, v);
}

// What the scripted user saw and did, filled in from FLTK's timer queue during the run.
struct Sesion {
    kit::Imagen captura;
    int ancho_marco = 0, alto_marco = 0;
    bool boton_analizar = false;
    std::string carpeta;
};
Sesion sesion;

// Answers every box or modal dialog that waits with its default button (Enter).
void responde(void*) {
    if (Fl_Window* const m = Fl::modal()) {
        Fl::e_keysym = FL_Enter;
        Fl::e_text = const_cast<char*>("\r");
        Fl::e_length = 1;
        Fl::handle(FL_KEYBOARD, m);
    }
    Fl::repeat_timeout(0.3, responde);
}

void cierra(void*) {
    if (Fl_Window* const marco = vr::ventana_fl(0)) marco->do_callback();  // the frame's close box
}

void juega(void*) {
    Fl_Window* const marco = vr::ventana_fl(0);
    if (marco == nullptr || !marco->shown()) return Fl::repeat_timeout(0.5, juega);
    sesion.ancho_marco = marco->w();
    sesion.alto_marco = marco->h();
    static_cast<void>(vr::captura_ventana(0, true, sesion.captura));
    static_cast<void>(kit::guarda_png(sesion.carpeta + "/marco.png", sesion.captura));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png(copia, sesion.captura));
    if (Fl_Button* const b = boton_con_consejo(marco, "Analizar"); b != nullptr && b->active()) {
        sesion.boton_analizar = true;
        clic_en(b);
    }
    Fl::add_timeout(1.0, cierra);
}

class ProgramaEnPantalla : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        app::reinicia_marco();
        ::unsetenv("PONTREK_SIN_PANTALLA");
        if (!vr::abre_pantalla()) GTEST_SKIP() << "no hay pantalla X";
        std::filesystem::copy(PONTREK_INSTALACION, carpeta_.ruta(), std::filesystem::copy_options::recursive);
        ::setenv("PONTREK_ROOT", carpeta_.ruta().string().c_str(), 1);
        os::fija_espera([](std::int64_t) {});
        sesion = {};
        sesion.carpeta = carpeta_.ruta().string();
    }
    void TearDown() override {
        ::unsetenv("PONTREK_ROOT");
        Fl::remove_timeout(responde);
        kit::termina();
        vr::cierra_todas();
        app::pendientes = {};
        prueba::reinicia_todo();
        app::reinicia_marco();
    }
    prueba::CarpetaTemporal carpeta_;
};

TEST_F(ProgramaEnPantalla, MarcoConElModeloDeEjemploYClicEnAnalizar) {
    const std::string modelo = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", modelo.c_str()};
    // The model load and the analysis are the main road's (to come): the load's stand-in puts the frame
    // in the state of a loaded model (full menu, the model's toolbars, the messages window with the
    // model file's first lines); the analysis' stand-in records the command it is given.
    app::pendientes.OrdenCargaModelo = [&modelo](int) {
        static_cast<void>(kit::selecciona_ventana(0));
        static_cast<void>(kit::instala_menu(app::kMenuCompleto));
        app::ActMenusBH("CargarArchivoDatos");
        store::estado_auxiliar.ventana_avisos = 1;
        app::EscribeVentanaAvisos("Modelo cargado: portico.ptk");
        std::ifstream archivo(modelo);
        std::string linea;
        for (int i = 0; i < 12 && std::getline(archivo, linea); ++i)
            app::EscribeVentanaAvisos(fileio::de_utf8(linea));
        static_cast<void>(kit::selecciona_ventana(app::ventanas_marco.avisos));
        kit::muestra_ventana(kit::Vista::normal);
        static_cast<void>(kit::selecciona_ventana(0));
    };
    std::vector<int> analisis;
    app::pendientes.OrdenAnalisis = [&analisis](int orden) { analisis.push_back(orden); };
    Fl::add_timeout(2.0, juega);
    Fl::add_timeout(0.3, responde);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);

    // The screenshot: the whole frame, as large as the screen lets a maximised frame be.
    ASSERT_GT(sesion.ancho_marco, 0);
    EXPECT_EQ(sesion.captura.ancho, sesion.ancho_marco);
    EXPECT_EQ(sesion.captura.alto, sesion.alto_marco);
    EXPECT_GE(sesion.captura.ancho, kit::ancho_pantalla() / 2);
    EXPECT_GE(sesion.captura.alto, kit::alto_pantalla() / 2);
    // Not blank: many colours, and no colour covers nearly everything.
    std::map<std::uint32_t, std::size_t> colores;
    for (std::size_t p = 0; p + 3 < sesion.captura.rgba.size(); p += 4)
        ++colores[sesion.captura.rgba[p] | (sesion.captura.rgba[p + 1] << 8) |
                  (sesion.captura.rgba[p + 2] << 16)];
    EXPECT_GT(colores.size(), 16u);
    std::size_t mayor = 0;
    for (const auto& [color, cuantos] : colores) mayor = std::max(mayor, cuantos);
    EXPECT_LT(mayor, sesion.captura.rgba.size() / 4 * 19 / 20);
    EXPECT_TRUE(std::filesystem::exists(carpeta_.ruta() / "marco.png"));

    // The click reached the message dispatcher as the analysis command from the frame. (The listing
    // that the analysis writes is checked once the analysis road is in the program.)
    ASSERT_TRUE(sesion.boton_analizar);
    const auto& t = kit::sin_pantalla::transcripcion();
    EXPECT_NE(std::find(t.begin(), t.end(), "mensaje 2 " + std::to_string(kAnalizar) + " ventana 0"),
              t.end());
    EXPECT_EQ(analisis, std::vector<int>{kAnalizar});
}

}  // namespace

// tests/platform/fltk_usuario.h: the scripted user of the program's tests on a real display: finding a
// toolbar button by its tooltip and clicking it through FLTK's event path, answering boxes with their
// default button, a clean copy of the installation tree, reading a file back; and the fixture those
// tests share, which opens the display and leaves the program reset and headless after each test.
#pragma once

// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "platform/kit/fltk.h"
#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/pantalla.h"
#include "tests/support/pixel_modelo.h"
#include "tests/support/soporte.h"

namespace prueba::usuario {

namespace fs = std::filesystem;
using prueba::a_la_vista;
using prueba::enmarcada;
using prueba::espera_hasta;
using prueba::superior;

inline Fl_Button* boton_con_consejo(Fl_Group* g, std::string_view consejo) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        Fl_Widget* const w = g->child(i);
        if (auto* const b = dynamic_cast<Fl_Button*>(w);
            b != nullptr && b->tooltip() != nullptr && consejo == b->tooltip())
            return b;
        if (Fl_Button* const b = boton_con_consejo(w->as_group(), consejo)) return b;
    }
    return nullptr;
}

// The first menu bar among a window's widgets, at any depth.
inline Fl_Menu_Bar* barra_menu(Fl_Group* g) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        if (auto* const m = dynamic_cast<Fl_Menu_Bar*>(g->child(i))) return m;
        if (Fl_Menu_Bar* const m = barra_menu(g->child(i)->as_group())) return m;
    }
    return nullptr;
}

// The first widget of type W under g, at any depth, for which es(widget) holds; nullptr if none.
template <typename W>
W* busca_si(Fl_Group* g, auto&& es) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        if (auto* const w = dynamic_cast<W*>(g->child(i)); w != nullptr && es(w)) return w;
        if (W* const w = busca_si<W>(g->child(i)->as_group(), es)) return w;
    }
    return nullptr;
}

// A label as FLTK holds it (UTF-8; the sources' plain literals are Windows-1252).
inline std::string utf8(std::u8string_view texto) {
    return {reinterpret_cast<const char*>(texto.data()), texto.size()};
}

// Picks the active item of that label in the frame's menu bar, as a click on it does; false if none.
inline bool elige_etiqueta(Fl_Window* marco, std::string_view etiqueta) {
    Fl_Menu_Bar* const m = barra_menu(marco);
    for (const Fl_Menu_Item* i = m == nullptr ? nullptr : m->menu();
         i != nullptr && i < m->menu() + m->size(); ++i)
        if (i->label() != nullptr && etiqueta == i->label() && i->active()) {
            m->picked(i);
            return true;
        }
    return false;
}

// Picks the frame's menu item of that label as a user does, and lets the program handle what it brings;
// false if the frame has no active item of that label.
inline bool elige_y_atiende(std::string_view etiqueta) {
    kit::ventanas_reales::actualiza_ventanas();
    Fl::check();
    if (!elige_etiqueta(kit::ventanas_reales::ventana_fl(0), etiqueta)) return false;
    Fl::check();
    app::ProcesaMensajesPendientes();
    Fl::check();
    return true;
}

inline void clic_en(Fl_Widget* w) {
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

// The user drags the frame's corner: the window manager is asked for the size and gives what the hints
// allow; the program then handles what the resize brought. Returns once FLTK has the manager's answer
// (at most 5 s).
inline void arrastra_esquina(Fl_Window* marco, int ancho, int alto) {
    const int antes_w = marco->w(), antes_h = marco->h();
    XResizeWindow(fl_display, fl_xid(marco), static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
    XFlush(fl_display);
    espera_hasta([&] { return marco->w() != antes_w || marco->h() != antes_h; });
    app::ProcesaMensajesPendientes();
    kit::ventanas_reales::actualiza_ventanas();
    Fl::check();
}

// The pixel (from the top left, as mouse messages count) of a model point under the model window's
// current view.
inline std::array<int, 2> pixel_modelo(double x, double y, double z = 0.0) {
    return prueba::pixel_modelo(view3d::ventanas_modelo.modelo[0], x, y, z);
}

// The program started on the real windows, its frame open, and an example of the installation copied to
// raiz (instala_en) loaded as the command line loads it.
inline void arranca_con(const fs::path& raiz, std::string_view ejemplo) {
    kit::inicia(kit::Backend::ventanas);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    app::registra_recursos_arranque();
    app::registra_recursos_menus();
    app::instala_ganchos();
    app::IniPontrek();
    app::AbreVentanaMarco();
    kit::ventanas_reales::actualiza_ventanas();
    Fl::check();
    store::ficheros.NFCOM = (raiz / "Datos" / ejemplo).string();
    store::estado_general.IESTADO = -5;
    kit::Mensaje m;
    m.valor1 = app::kOrdenCargarDatos;
    app::ProcesaMensajesMenu(m);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    kit::ventanas_reales::actualiza_ventanas();
    Fl::check();
}

// arranca_con, then "Analizar" as the command reaches the program; its windows shown.
inline void arranca_y_analiza(const fs::path& raiz, std::string_view ejemplo) {
    ASSERT_NO_FATAL_FAILURE(arranca_con(raiz, ejemplo));
    kit::Mensaje m;
    m.valor1 = app::kOrdenAnalizar;
    app::ProcesaMensajesMenu(m);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    kit::ventanas_reales::actualiza_ventanas();
    Fl::check();
}

// Answers every box or modal dialog that waits with its default button (Enter).
inline void responde(void*) {
    if (Fl_Window* const m = Fl::modal()) {
        Fl::e_keysym = FL_Enter;
        Fl::e_text = const_cast<char*>("\r");
        Fl::e_length = 1;
        Fl::handle(FL_KEYBOARD, m);
    }
    Fl::repeat_timeout(0.3, responde);
}

// The frame's close box, as the user clicks it (nothing once the frame is gone).
inline void cierra_marco() {
    if (Fl_Window* const marco = kit::ventanas_reales::ventana_fl(0)) marco->do_callback();
}

// A scripted user's wait for the program to rest in its main loop (timers fire only while it waits for
// events), against a deadline on a steady clock from the wait's start.
struct Espera {
    std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();
    double esperado = 0;  // seconds from inicio, as the last check measured them
};

// The seconds the wait e has lasted (kept in e.esperado).
inline double mide(Espera& e) {
    e.esperado = std::chrono::duration<double>(std::chrono::steady_clock::now() - e.inicio).count();
    return e.esperado;
}

// Whether the program rests: it waits for the user's next message with none queued, no box up, nothing
// running (a command just given is queued or running, never resting).
inline bool reposa() {
    return kit::ventanas_reales::en_reposo() && !kit::ocupado() && app::estado_ejecucion.calculando == 0;
}

// One check of the wait e: true once the program rests, or plazo seconds have passed; e.esperado is
// measured at every check, rested or not.
inline bool descansa(Espera& e, double plazo) {
    const bool agotado = mide(e) >= plazo;
    return reposa() || agotado;
}

// What the screen shows of a window, raised above the frame (whose redraws may have covered it) and
// exposed by the server first, as an RGBA image; false when it cannot be read. Under a window manager a
// window just shown is mapped a moment later (reparented into its frame): the read waits up to 2 s for
// the server to show the window and for FLTK to have drawn it, and is tried again until then.
inline bool imagen_en_pantalla(Fl_Window* d, kit::Imagen& imagen) {
    d->show();
    std::unique_ptr<uchar[]> rgb;
    espera_hasta(
        [&] {
            if (!a_la_vista(d) || Fl::damage() != 0) return false;
            d->make_current();
            rgb.reset(fl_read_image(nullptr, 0, 0, d->w(), d->h()));
            return rgb != nullptr;
        },
        2.0);
    if (rgb == nullptr) return false;
    imagen.ancho = d->w();
    imagen.alto = d->h();
    imagen.rgba.resize(static_cast<std::size_t>(4 * d->w() * d->h()));
    for (int p = 0; p < d->w() * d->h(); ++p) {
        for (int c = 0; c < 3; ++c) imagen.rgba[static_cast<std::size_t>(4 * p + c)] = rgb[3 * p + c];
        imagen.rgba[static_cast<std::size_t>(4 * p + 3)] = 255;
    }
    return true;
}

// A window's picture as the screen shows it, saved as a PNG at ruta and copied into the folder that the
// environment variable `carpeta_copia` names, when it is set (to be looked at); true when ruta was written.
inline bool fotografia(Fl_Window* d, const fs::path& ruta, const char* carpeta_copia) {
    kit::Imagen imagen;
    if (!imagen_en_pantalla(d, imagen)) return false;
    const bool guardada = kit::guarda_png(ruta.string(), imagen) == 0;
    if (const char* const copia = std::getenv(carpeta_copia); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png((fs::path(copia) / ruta.filename()).string(), imagen));
    return guardada;
}

// One turn of a scripted user's timer f that gives up once the wait e has lasted plazo seconds on its
// steady clock: f again a quarter second later and true while time is left; otherwise agotado() and false.
inline bool en_plazo(Espera& e, double plazo, Fl_Timeout_Handler f, void (*agotado)()) {
    if (mide(e) < plazo) {
        Fl::repeat_timeout(0.25, f);
        return true;
    }
    agotado();
    return false;
}

inline std::string lee(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The installation tree as the repository holds it (the files a run leaves in a build tree's copy,
// its configuration and results, are not part of it).
inline void copia_instalacion(const fs::path& destino) {
    fs::copy(PONTREK_INSTALACION, destino, fs::copy_options::recursive);
    fs::remove(destino / fs::path(u8"Parámetros") / "Pontconf.par");
    for (const char* carpeta : {"Resultados", "Temporales"})
        for (const auto& a : fs::directory_iterator(destino / carpeta))
            if (a.path().filename() != ".keep") fs::remove_all(a.path());
}

// A clean installation copied to raiz and made the program's root (PONTREK_ROOT), its waits instant.
inline void instala_en(const fs::path& raiz) {
    copia_instalacion(raiz);
    ::setenv("PONTREK_ROOT", raiz.string().c_str(), 1);
    os::fija_espera([](std::int64_t) {});
}

// The fixture of the tests that play the program on a real display: EnPantalla's, the frame's state reset
// as well. TearDown first removes the scripted user's timers (responde and those the derived fixture names
// on construction) and forgets the program's root.
class PantallaReal : public EnPantalla {
  protected:
    explicit PantallaReal(std::initializer_list<Fl_Timeout_Handler> temporizadores = {})
        : temporizadores_(temporizadores) {}
    void SetUp() override {
        EnPantalla::SetUp();
        app::reinicia_marco();
    }
    void TearDown() override {
        Fl::remove_timeout(responde);
        for (const Fl_Timeout_Handler t : temporizadores_) Fl::remove_timeout(t);
        ::unsetenv("PONTREK_ROOT");
        EnPantalla::TearDown();
        app::reinicia_marco();
    }
    // The installation copied to the test's folder as the program's root (see instala_en).
    void instala() { instala_en(carpeta_.ruta()); }

    prueba::CarpetaTemporal carpeta_;

  private:
    std::vector<Fl_Timeout_Handler> temporizadores_;
};

}  // namespace prueba::usuario

// Every dialog fits a 1024 x 768 screen, on a real display under a window manager (Xvfb and openbox in
// the test command): the program starts with the example portal frame and analyses it; the node and
// element results dialogs (each quantity a row of a small table: name, unit, value), the analysis
// results tables and the budget of the structure are opened as the user opens them, measured once shown,
// every field inside the window, and closed through their close box; then every dialog the
// program has registered by then is laid out and measured, its window and a title bar within the screen;
// one that is larger to show its grids whole is made to fit, and keeps every field inside it.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Table.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/app.h"
#include "app/herramientas.h"
#include "app/tablas.h"
#include "platform/kit/fltk.h"
#include "platform/kit/internal.h"
#include "platform/kit/kit.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;
using Reloj = std::chrono::steady_clock;

constexpr int kAnchoPantalla = 1024, kAltoPantalla = 768;
constexpr int kBarraTitulo = 30;  // the window manager's title bar over a dialog

// The dialog the scripted user waits for, and its size once shown.
struct Medida {
    int dialogo = 0;
    int ancho = 0, alto = 0;
    bool con_rejilla = false;
    Reloj::time_point limite{};
};
Medida medida;

// Every widget of g lies inside the window d.
void dentro(Fl_Window* d, Fl_Group* g) {
    for (int i = 0; i < g->children(); ++i) {
        const Fl_Widget* const w = g->child(i);
        EXPECT_GE(w->x(), 0);
        EXPECT_GE(w->y(), 0);
        EXPECT_LE(w->x() + w->w(), d->w());
        EXPECT_LE(w->y() + w->h(), d->h());
        if (Fl_Group* const h = g->child(i)->as_group();
            h != nullptr && dynamic_cast<Fl_Table*>(h) == nullptr)
            dentro(d, h);
    }
}

// Once the dialog is shown: its size, then its close box.
void mide_y_cierra(void*) {
    Fl_Window* const d = vr::dialogo_fl(medida.dialogo);
    if (d != nullptr && d->shown() && d->visible()) {
        medida.ancho = d->w();
        medida.alto = d->h();
        medida.con_rejilla = busca_si<Fl_Table>(d, [](auto*) { return true; }) != nullptr;
        dentro(d, d);
        d->do_callback();
        return;
    }
    if (Reloj::now() > medida.limite) {
        if (d != nullptr) d->do_callback();
        return;
    }
    Fl::repeat_timeout(0.1, mide_y_cierra);
}

class DialogosEnPantalla : public PantallaReal {
  protected:
    DialogosEnPantalla() : PantallaReal({mide_y_cierra}) {}
};

TEST_F(DialogosEnPantalla, EveryDialogFitsA1024By768Screen) {
    instala();
    ASSERT_NO_FATAL_FAILURE(arranca_y_analiza(carpeta_.ruta(), "portico.ptk"));
    struct Caso {
        int dialogo;
        int (*abre)();
    };
    for (const Caso& c :
         {Caso{app::kDialogoResultadosNudos, [] { return app::dia_ResultadosNudos(1); }},
          Caso{app::kDialogoResultadosElementos, [] { return app::dia_ResultadosElementos(1); }},
          Caso{app::kDialogoResultadosAnalisis, app::dia_ResultadosAnalisis},
          Caso{app::kDialogoPresupuesto, app::dia_Presupuesto}}) {
        SCOPED_TRACE(c.dialogo);
        medida = Medida{.dialogo = c.dialogo, .limite = Reloj::now() + std::chrono::seconds(20)};
        Fl::add_timeout(0.1, mide_y_cierra);
        EXPECT_EQ(c.abre(), 0);
        Fl::remove_timeout(mide_y_cierra);
        EXPECT_GT(medida.ancho, 0) << "no se mostró";
        // a dialog with grids is widened to show their columns as far as the screen's work area allows
        // (at 1024 x 768, that screen's width)
        int sx = 0, sy = 0, sw = 0, sh = 0;
        Fl::screen_work_area(sx, sy, sw, sh);
        EXPECT_LE(medida.ancho, medida.con_rejilla ? sw : kAnchoPantalla);
        EXPECT_LE(medida.alto + kBarraTitulo, kAltoPantalla);
    }
    std::vector<int> dialogos;
    for (const auto& [id, plantilla] : kit::recursos.dialogos) dialogos.push_back(id);
    for (const int id : dialogos) {
        SCOPED_TRACE(id);
        ASSERT_EQ(kit::carga_dialogo(id), 0);
        vr::actualiza_ventanas();
        Fl_Window* const d = vr::dialogo_fl(id);
        ASSERT_NE(d, nullptr);
        if (d->w() > kAnchoPantalla || d->h() + kBarraTitulo > kAltoPantalla) {
            // larger only to show its grids' columns and rows at once: made to fit the screen, its grids
            // take the loss (and scroll), every field stays inside the window
            ASSERT_NE(busca_si<Fl_Table>(d, [](auto*) { return true; }), nullptr) << "sin rejilla";
            d->size(std::min(d->w(), kAnchoPantalla), std::min(d->h(), kAltoPantalla - kBarraTitulo));
            dentro(d, d);
        }
        kit::descarga_dialogo();
    }
}

}  // namespace

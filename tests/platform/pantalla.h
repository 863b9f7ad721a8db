// tests/platform/pantalla.h: what every test on a real display shares: the fixture that opens the display
// (skipping the test without one, failing it under the test command) and leaves the kit headless and the
// program reset after the test, and the wait for a condition against a deadline on a steady clock.
#pragma once

// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <utility>

#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace prueba {

// Lets FLTK handle events until hecho() holds or plazo seconds have passed on a steady clock; true if it
// held. Fl::wait returns early on any event, so it is only the pause between two polls of the condition:
// the deadline, not a count of its calls, ends the wait.
template <class Condicion>
inline bool espera_hasta(Condicion&& hecho, double plazo = 5.0) {
    return espera_con_plazo(std::forward<Condicion>(hecho), plazo, [] { Fl::wait(0.02); });
}

// The child of the root that holds an X window: under a window manager, the frame it drew around it; the
// window itself when nothing holds it.
inline Window superior(Window w) {
    for (;;) {
        Window raiz = 0, padre = 0, *hijos = nullptr;
        unsigned n = 0;
        if (XQueryTree(fl_display, w, &raiz, &padre, &hijos, &n) == 0) return w;
        if (hijos != nullptr) XFree(hijos);
        if (padre == raiz || padre == 0) return w;
        w = padre;
    }
}

// Whether the X server shows a window: mapped, and its parents too.
inline bool a_la_vista(Fl_Window* v) {
    XWindowAttributes a{};
    return v != nullptr && v->shown() && XGetWindowAttributes(fl_display, fl_xid(v), &a) != 0 &&
           a.map_state == IsViewable;
}

// Whether the window manager has framed a window: the server shows it inside a frame the manager drew.
inline bool enmarcada(Fl_Window* v) { return a_la_vista(v) && superior(fl_xid(v)) != fl_xid(v); }

// Whether an X window is still a child of the root (a window manager's frame not yet taken away).
inline bool en_la_raiz(Window w) {
    Window raiz = 0, padre = 0, *hijos = nullptr;
    unsigned n = 0;
    if (XQueryTree(fl_display, RootWindow(fl_display, fl_screen), &raiz, &padre, &hijos, &n) == 0)
        return false;
    bool esta = false;
    for (unsigned i = 0; i < n; ++i) esta = esta || hijos[i] == w;
    if (hijos != nullptr) XFree(hijos);
    return esta;
}

// The fixture of the tests on a real display. SetUp resets the program, puts the kit on the real windows
// and skips the test without a display (fails it under the test command, see PRUEBA_SIN_PANTALLA_X): a
// derived SetUp calls it first and returns when IsSkipped() or HasFatalFailure(). TearDown, where the
// display was opened, releases the GL contexts, ends the kit, closes every window and lets FLTK handle
// what the closes left; then it puts the kit back on the headless backend and resets the program. A
// derived TearDown does its own part first and calls it last.
class EnPantalla : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        ::unsetenv("PONTREK_SIN_PANTALLA");
        kit::inicia(kit::Backend::ventanas);
        abierta_ = kit::backend() == kit::Backend::ventanas;
        if (!abierta_) PRUEBA_SIN_PANTALLA_X();
    }
    void TearDown() override {
        if (abierta_) {
            kit::libera_gl_todo();
            kit::termina();
            kit::ventanas_reales::cierra_todas();
            Fl::check();
        }
        kit::inicia(kit::Backend::sin_pantalla);
        prueba::reinicia_todo();
    }
    // Whether SetUp opened the display (the test was not skipped).
    [[nodiscard]] bool abierta() const { return abierta_; }

  private:
    bool abierta_ = false;
};

}  // namespace prueba

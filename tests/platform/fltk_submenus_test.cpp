// The letters of the frame's menus typed from the keyboard, on a real display (skipped without one): Alt
// and a menu's letter open it, and each letter typed then goes to the innermost menu open, in either
// case, before the menus around it. The keys are given as FLTK gives a key of the display: to the menu
// window that holds the pointer grab while a menu is open (looked up again for each key, since a menu
// window goes once its menu closes), with the key's text in a buffer FLTK may write (it swaps the case
// of a letter no widget took).
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/marco.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;

constexpr double kPlazoMenu = 10;  // seconds the menus may take to open on a loaded display

// The letters typed once the first menu is open, one each time a menu more is shown, and what was seen.
struct Guion {
    std::string letras;     // typed in turn, without Alt
    std::size_t dadas = 0;  // letters typed so far
    int menus_vistos = 0;   // menu windows shown when the last letter was typed
    int menus = 0;          // menu windows shown at the last look
    std::chrono::steady_clock::time_point inicio, cambio;  // the menus opened; the count last changed
    bool escapado = false;                                 // the menus did not go in time: Escape closed them
};
Guion guion;

char texto_tecla[2] = {};  // FLTK's event text: writable

void da_tecla(int tecla, char texto, int estado, Fl_Window* ventana) {
    texto_tecla[0] = texto;
    texto_tecla[1] = '\0';
    Fl::e_keysym = tecla;
    Fl::e_text = texto_tecla;
    Fl::e_length = texto == '\0' ? 0 : 1;
    Fl::e_state = estado;
    Fl::handle(FL_KEYBOARD, ventana);
}

// The menu windows shown (the menu bar's, each menu open and its title).
int menus_mostrados() {
    int n = 0;
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w))
        if (dynamic_cast<Fl_Menu_Window*>(w) != nullptr && w->shown() && w->visible()) ++n;
    return n;
}

// Runs inside the menus' own loop: types the next letter once the menu it goes to is up (more menu
// windows than when the last letter was typed, their count steady for a while), and closes the menus
// with Escape if they are still open when the time is out.
void teclea(void*) {
    using reloj = std::chrono::steady_clock;
    Fl_Window* const agarre = Fl::grab();
    if (agarre == nullptr || dynamic_cast<Fl_Menu_Window*>(agarre) == nullptr) return;  // menus closed
    const reloj::time_point ahora = reloj::now();
    if (guion.inicio == reloj::time_point{}) guion.inicio = guion.cambio = ahora;
    const int menus = menus_mostrados();
    if (menus != guion.menus) {
        guion.menus = menus;
        guion.cambio = ahora;
    }
    if (ahora - guion.inicio >= std::chrono::duration<double>(kPlazoMenu)) {
        guion.escapado = true;
        da_tecla(FL_Escape, '\033', 0, agarre);
        return;
    }
    if (guion.dadas < guion.letras.size() && menus > guion.menus_vistos &&
        ahora - guion.cambio >= std::chrono::milliseconds(300)) {
        guion.menus_vistos = menus;
        const char letra = guion.letras[guion.dadas++];
        da_tecla(letra, letra, 0, agarre);
    }
    Fl::repeat_timeout(0.05, teclea);
}

class SubmenusEnPantalla : public PantallaReal {
  protected:
    SubmenusEnPantalla() : PantallaReal({teclea}) {}
};

// Alt+R opens Resultados; "t" opens its submenu "&Tablas" (no item of Resultados has a lower-case "t");
// "a" in it picks "&Análisis ..." (40185), though the "M&atrices ..." of Resultados (40333) has a
// lower-case "a" and FLTK tried it first; "A" picks the same. In "&Escritura", "a" picks its own
// "&Análisis ..." (40100).
TEST_F(SubmenusEnPantalla, LetterInASubmenuPicksItsOwnItem) {
    kit::inicia(kit::Backend::ventanas);
    app::registra_recursos_menus();
    ASSERT_EQ(kit::abre_marco(kit::kEstiloMenuSistema, {50, 40, 900, 700}, app::kMenuCompleto, {}, "Marco"),
              0);
    struct Caso {
        const char* letras;
        int orden;  // the command picked
    };
    const Caso casos[] = {
        {"ta", 40185},
        {"tA", 40185},
        {"ea", 40100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letras);
        vr::actualiza_ventanas();
        Fl_Window* const marco = vr::ventana_fl(0);
        ASSERT_NE(marco, nullptr);
        ASSERT_TRUE(espera_hasta([&] { return marco->shown() && marco->visible(); }, kPlazoMenu));
        kit::Mensaje m;
        while (kit::lee_mensaje(m) != 0) {
        }
        guion = Guion{};
        guion.letras = c.letras;
        Fl::add_timeout(0.05, teclea);
        da_tecla('r', 'r', FL_ALT, marco);  // the menu's own loop runs until a menu item is picked
        Fl::remove_timeout(teclea);
        EXPECT_FALSE(guion.escapado);
        EXPECT_EQ(guion.dadas, guion.letras.size());
        EXPECT_GT(guion.menus_vistos, 0);
        std::vector<int> ordenes;
        ASSERT_TRUE(espera_hasta([&] {
            while (kit::lee_mensaje(m) != 0)
                if (m.tipo == kit::kOrden) ordenes.push_back(m.valor1);
            return !ordenes.empty();
        }));
        EXPECT_EQ(ordenes, std::vector<int>{c.orden});
    }
}

}  // namespace

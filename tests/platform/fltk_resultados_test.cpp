// The node and element results dialogs on a real display (Xvfb and openbox in the test command): the
// program starts with an example, analyses it, and the user opens each dialog as the menu opens it. Once
// FLTK has drawn the dialog, every edit field shows its whole text (FLTK scrolled none to its end); the
// compressed diagonal of the example truss shows its axial force and stress with their signs, as hand
// statics and the listing give them; each group's title stands over its rows, every value field of the
// element has a label beside it, and the nodes' column has a heading over it.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "app/app.h"
#include "app/tablas.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;
using Reloj = std::chrono::steady_clock;

// FLTK's own scroll of an edit field's text (protected in the widget): above 0 when the text is wider
// than the field and FLTK shows its end.
struct Desplazamiento : Fl_Input_ {
    static int de(const Fl_Input_* e) { return static_cast<const Desplazamiento*>(e)->xscroll(); }
};

// What the scripted user saw of a field once the dialog was drawn: its text (an edit field's value, a
// label's caption), FLTK's scroll of an edit field's text, and its place.
struct Visto {
    std::string texto;
    int desplazamiento = 0;
    int x = 0, y = 0, w = 0, h = 0;
};
struct Vista {
    int dialogo = 0;
    std::map<int, Visto> campos;  // by field
    bool vista = false;
    Reloj::time_point limite{};
};
Vista vista;

// Once the dialog is shown and drawn: what its fields show, then its close box.
void mira_y_cierra(void*) {
    Fl_Window* const d = vr::dialogo_fl(vista.dialogo);
    if (d != nullptr && a_la_vista(d) && Fl::damage() == 0) {
        vista.campos.clear();
        for (int id = 1; id < 40000; ++id)
            if (const Fl_Widget* const w = vr::campo_fl(vista.dialogo, id)) {
                Visto v;
                v.x = w->x();
                v.y = w->y();
                v.w = w->w();
                v.h = w->h();
                if (const auto* const e = dynamic_cast<const Fl_Input_*>(w)) {
                    v.texto = e->value();
                    v.desplazamiento = Desplazamiento::de(e);
                } else if (w->label() != nullptr) {
                    v.texto = w->label();
                }
                vista.campos[id] = v;
            }
        vista.vista = true;
        d->do_callback();
        return;
    }
    if (Reloj::now() > vista.limite) {
        if (d != nullptr) d->do_callback();
        return;
    }
    Fl::repeat_timeout(0.1, mira_y_cierra);
}

// A field as the scripted user saw it (empty when not shown).
Visto campo(int id) {
    const auto v = vista.campos.find(id);
    return v == vista.campos.end() ? Visto{} : v->second;
}

// A field's text without the blanks that right-justify a number.
std::string cifras(int id) {
    const std::string t = campo(id).texto;
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

// A number as "(en12.3)" writes it, from a value worked out by hand.
std::string en12_3(double v) {
    const int exponente = static_cast<int>(std::floor(std::log10(std::abs(v)) / 3.0)) * 3;
    char b[32];
    std::snprintf(b, sizeof b, "%.3fE%+03d", v / std::pow(10.0, exponente), exponente);
    return b;
}

class ResultadosEnPantalla : public PantallaReal {
  protected:
    ResultadosEnPantalla() : PantallaReal({mira_y_cierra}) {}

    // Opens the dialog on the object as its command does, and keeps what the user saw.
    void abre(int dialogo, int (*dia)(int), int objeto) {
        vista = Vista{};
        vista.dialogo = dialogo;
        vista.limite = Reloj::now() + std::chrono::seconds(20);
        Fl::add_timeout(0.1, mira_y_cierra);
        EXPECT_EQ(dia(objeto), 0);
        Fl::remove_timeout(mira_y_cierra);
        ASSERT_TRUE(vista.vista) << "no se mostró";
        ASSERT_FALSE(vista.campos.empty());
        for (const auto& [id, v] : vista.campos)
            EXPECT_EQ(v.desplazamiento, 0) << id << " \"" << v.texto << "\"";
    }
};

TEST_F(ResultadosEnPantalla, TheTrussDiagonalShowsItsSignedForceWhole) {
    instala();
    ASSERT_NO_FATAL_FAILURE(arranca_y_analiza(carpeta_.ruta(), "celosia.ptk"));
    // the diagonal 1-4 (run 2 m, rise 3 m) balances at node 1 the reaction of the two 20 kN loads:
    // N = -20 kN * sqrt(13) / 3, its stress N / A with A = 1.2E-3 m2
    const double n = -20000.0 * std::sqrt(13.0) / 3.0, s = n / 1.2e-3;
    app::ajustes_dibujo.CasoEsfuerzos = 1;
    ASSERT_NO_FATAL_FAILURE(abre(app::kDialogoResultadosElementos, app::dia_ResultadosElementos, 3));
    EXPECT_EQ(cifras(1135), en12_3(n));
    EXPECT_EQ(cifras(1153), en12_3(n));
    EXPECT_EQ(cifras(1313), en12_3(s));
    // each group's title over its rows; the element's group, kind and load cases labelled on their row;
    // "Nudo" over the nodes' column
    for (const auto& [titulo, primero] : {std::pair{29004, 1141}, std::pair{29005, 1321}})
        EXPECT_LE(campo(titulo).y + campo(titulo).h, campo(primero).y) << titulo;
    for (const auto& [etiqueta, valor] :
         {std::pair{29006, 1134}, std::pair{29007, 1133}, std::pair{29003, 1366}, std::pair{29008, 1365}}) {
        EXPECT_EQ(campo(etiqueta).y, campo(valor).y) << valor;
        EXPECT_LT(campo(etiqueta).x, campo(valor).x) << valor;
    }
    for (const auto& [titulo, nudo] : {std::pair{29009, 1159}, std::pair{29010, 1322}}) {
        EXPECT_EQ(campo(titulo).texto, "Nudo");
        EXPECT_EQ(campo(titulo).x, campo(nudo).x);
        EXPECT_LT(campo(titulo).y, campo(nudo).y);
    }
    // the listing gives the same figures, with their signs, in its own format (one figure before the point)
    const std::string listado = lee(carpeta_.ruta() / "Resultados" / "CELOSIA.rst");
    for (const double v : {n, s}) {
        char e[32];
        std::snprintf(e, sizeof e, " %.3E", v);
        EXPECT_NE(listado.find(e), std::string::npos) << e;
    }
    ASSERT_NO_FATAL_FAILURE(abre(app::kDialogoResultadosNudos, app::dia_ResultadosNudos, 4));
    for (const auto& [titulo, primero] : {std::pair{29003, 1164}, std::pair{29004, 1186}})
        EXPECT_LE(campo(titulo).y + campo(titulo).h, campo(primero).y) << titulo;
}

TEST_F(ResultadosEnPantalla, ThePortalsLargeForcesShowWhole) {
    instala();
    ASSERT_NO_FATAL_FAILURE(arranca_y_analiza(carpeta_.ruta(), "portico.ptk"));
    for (int e = 1; e <= 3; ++e) {
        SCOPED_TRACE(e);
        ASSERT_NO_FATAL_FAILURE(abre(app::kDialogoResultadosElementos, app::dia_ResultadosElementos, e));
    }
    for (int nudo = 1; nudo <= 4; ++nudo) {
        SCOPED_TRACE(nudo);
        ASSERT_NO_FATAL_FAILURE(abre(app::kDialogoResultadosNudos, app::dia_ResultadosNudos, nudo));
    }
}

}  // namespace

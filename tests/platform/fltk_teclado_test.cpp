// The keys of the program's dialogs and editors, on a real display under a window manager (Xvfb and
// openbox in the test command, which fails without a display; skipped elsewhere). Return: the program starts
// with the example portal frame and analyses it; the user opens dialogs whose first focus is no push button
// (the modal "Diagramas", the semi-modeless "Deformada") and presses Return: the dialog's default push
// button, the only one drawn bold, is pushed ("Aceptar" applies the diagrams); a dialog that Return leaves
// open is closed through its close box after a few seconds. In the modeless model data tables, whose default
// is "Salir", the focus is on a grid, whose Return is its own (it ends a cell's editing), as an edit field's
// is: the tables stay. Ctrl+S in a model's editor window saves the text typed into its file.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Window.H>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 4;  // Return left the dialog open this long: its close box ends it

// What the scripted user saw of the dialog it pressed Return in.
struct Retorno {
    int dialogo = 0;          // the dialog waited for
    bool pulsado = false;     // Return was pressed in it
    bool cerrado = false;     // it went after Return, before the close box
    bool agotado = false;     // it was still there kPlazoSegundos after Return: its close box was clicked
    Espera tras_retorno;      // from Return, on a steady clock
    std::string defecto;      // the caption of the button that takes Return (UTF-8; "" none)
    int botones_negrita = 0;  // push buttons drawn bold
};
Retorno retorno;

void cuenta_botones(Fl_Group* g) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        Fl_Widget* const w = g->child(i);
        if (auto* const b = dynamic_cast<Fl_Button*>(w); b != nullptr && b->type() == FL_NORMAL_BUTTON) {
            if (b->shortcut() == FL_Enter && b->label() != nullptr) retorno.defecto = b->label();
            if (b->labelfont() == FL_HELVETICA_BOLD) ++retorno.botones_negrita;
        }
        cuenta_botones(w->as_group());
    }
}

// Once the dialog is shown, presses Return in it as a user does (the key goes to the field with the
// focus, and then to the window's shortcuts); then waits for it to go.
void pulsa_retorno(void*) {
    Fl_Window* const d = vr::dialogo_fl(retorno.dialogo);
    const bool visible = d != nullptr && d->shown() && d->visible();
    if (!retorno.pulsado && visible) {
        // the dialog takes its first focus as it shows
        espera_hasta([&] { return Fl::focus() != nullptr && Fl::focus()->top_window() == d; }, 1.0);
        cuenta_botones(d);
        if (Fl::focus() == nullptr || Fl::focus()->top_window() != d) Fl::focus(d);
        Fl::e_keysym = FL_Enter;
        Fl::e_text = const_cast<char*>("\r");
        Fl::e_length = 1;
        Fl::e_state = 0;
        retorno.tras_retorno = {};
        Fl::handle(FL_KEYBOARD, d);
        retorno.pulsado = true;
    } else if (retorno.pulsado && !retorno.cerrado) {
        if (!visible) {
            retorno.cerrado = true;
            return;
        }
        if (mide(retorno.tras_retorno) >= kPlazoSegundos) {
            retorno.agotado = true;
            d->do_callback();
            return;
        }
    }
    Fl::repeat_timeout(0.25, pulsa_retorno);
}

class RetornoEnPantalla : public PantallaReal {
  protected:
    RetornoEnPantalla() : PantallaReal({pulsa_retorno}) {}
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
    }
};

struct Caso {
    const char* id;
    std::u8string ruta;     // the menu item that opens it (FLTK's path, UTF-8)
    int dialogo;            // the dialog it opens
    std::u8string defecto;  // the caption of its default button
    bool cierra;            // Return pushes it (else the field with the focus, a grid, keeps Return)
};

TEST_F(RetornoEnPantalla, ReturnPushesTheDefaultButtonOfDialogsFocusedElsewhere) {
    ASSERT_NO_FATAL_FAILURE(arranca_y_analiza(carpeta_.ruta(), "portico.ptk"));
    const Caso kCasos[] = {
        {"diagramas", u8"&Resultados/&Diagramas ...", app::kDialogoDiagramas, u8"Aceptar", true},
        {"deformada", u8"&Resultados/A&brir diálogo estructura deformada", app::kDialogoDeformada,
         u8"Aceptar", true},
        {"tablas de datos", u8"&Datos/T&ablas/&Análisis ...", app::kDialogoDatosModelo, u8"Salir", false},
    };
    view3d::ajustes_dibujo.EstiloLineal = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        retorno = Retorno{};
        retorno.dialogo = c.dialogo;
        Fl::add_timeout(0.25, pulsa_retorno);
        vr::actualiza_ventanas();
        Fl::check();
        Fl_Menu_Bar* const barra = barra_menu(vr::ventana_fl(0));
        ASSERT_NE(barra, nullptr);
        const Fl_Menu_Item* const item = barra->find_item(utf8(c.ruta).c_str());
        ASSERT_NE(item, nullptr) << utf8(c.ruta);
        barra->picked(item);
        // The program handles the command (a modal or semi-modeless dialog runs its loop meanwhile); a
        // modeless one is left to the main loop's messages, handled here until it goes.
        espera_hasta(
            [] {
                app::ProcesaMensajesPendientes();
                return retorno.cerrado || retorno.agotado;
            },
            kPlazoSegundos + 6);
        Fl::remove_timeout(pulsa_retorno);
        EXPECT_TRUE(retorno.pulsado) << "el diálogo no se mostró";
        EXPECT_EQ(retorno.cerrado, c.cierra) << "Intro y el botón por defecto";
        EXPECT_EQ(retorno.defecto, utf8(c.defecto));
        EXPECT_EQ(retorno.botones_negrita, 1);
    }
    // "Aceptar" of the diagrams dialog applied its choice: the diagrams drawn as lines.
    EXPECT_EQ(view3d::ajustes_dibujo.EstiloLineal, 1);
}

// Ctrl+S in the editor window of a model file (the editors' menu, as the program installs it) saves
// what the user typed into the file.
TEST_F(RetornoEnPantalla, CtrlSSavesTheModelEditor) {
    kit::inicia(kit::Backend::ventanas);
    app::registra_recursos_menus();
    ASSERT_EQ(kit::abre_marco(kit::kEstiloMenuSistema, {50, 40, 900, 700}, 0, {}, "Marco"), 0);
    const std::filesystem::path archivo = carpeta_.ruta() / "modelo.ptk";
    { std::ofstream(archivo) << "*CONTROL DEL PROBLEMA\n"; }
    const int e = kit::abre_ventana(app::kEstiloEditor, {100, 100, 600, 400}, app::kMenuEditor, 0, "Editor");
    ASSERT_GT(e, 0);
    ASSERT_EQ(kit::selecciona_ventana(e), 0);
    ASSERT_EQ(kit::edita_archivo(archivo.string(), app::kMenuEditor, 0, ""), 0);
    vr::actualiza_ventanas();
    espera_hasta([&] { return a_la_vista(vr::ventana_fl(e)); });
    Fl_Window* const w = vr::ventana_fl(e);
    ASSERT_NE(w, nullptr);
    auto* const editor = busca_si<Fl_Text_Editor>(w, [](Fl_Text_Editor*) { return true; });
    ASSERT_NE(editor, nullptr);
    editor->buffer()->append("TITULO Portico\n");  // the user types a line
    editor->take_focus();
    Fl::e_keysym = 's';
    Fl::e_text = const_cast<char*>("\x13");
    Fl::e_length = 1;
    Fl::e_state = FL_CTRL;
    Fl::handle(FL_KEYBOARD, w);
    Fl::e_state = 0;
    espera_hasta([&] { return lee(archivo).find("TITULO Portico") != std::string::npos; }, 2.0);
    EXPECT_NE(lee(archivo).find("TITULO Portico"), std::string::npos) << lee(archivo);
}

}  // namespace

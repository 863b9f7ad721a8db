// The file dialog on a real display under a window manager (Xvfb and openbox in the test command): a
// name typed key by key into its name field, at a person's pace, names a file of the folder the dialog
// shows (not of the process's working folder) and the cursor stays after the keys typed; a dialog
// cancelled from a model's editor leaves the model's name, so that "Actualizar modelo" in that editor
// reads the model again under its own name.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/camino.h"
#include "app/app.h"
#include "model/model.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;
using Reloj = std::chrono::steady_clock;

// The dialog not shown or not ended by this long: it is cancelled.
constexpr auto kPlazo = std::chrono::seconds(20);
constexpr double kPausa = 0.15;  // seconds between two keys, a person's pace

// A key with its text as FLTK delivers it to the window with the keyboard focus.
void tecla(Fl_Window* w, int simbolo, const char* texto) {
    Fl::e_keysym = simbolo;
    Fl::e_state = 0;
    Fl::e_text = const_cast<char*>(texto);
    Fl::e_length = static_cast<int>(std::string_view(texto).size());
    Fl::handle(FL_KEYBOARD, w);
}

// The file dialog's window once shown (the shown window that holds a name field), and its name field.
Fl_Window* elector(Fl_File_Input*& campo) {
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
        campo = busca_si<Fl_File_Input>(w, [](auto*) { return true; });
        if (campo != nullptr && w->visible()) return w;
    }
    campo = nullptr;
    return nullptr;
}

// The scripted user of the file dialog: the name it types and what the name field showed after each key.
struct Tecleo {
    std::string nombre{};              // the keys to type, then Return
    std::size_t escritas = 0;          // keys typed so far
    bool seleccionado = false;         // the field's text was selected before the first key
    std::vector<std::string> campo{};  // the field's text after each key
    std::vector<int> cursor{};         // the start of the field's selection (the cursor) after each key
    Reloj::time_point limite{};        // past this, the dialog is closed as cancelled
};
Tecleo tecleo;

void teclea(void*) {
    Fl_File_Input* campo = nullptr;
    Fl_Window* const e = elector(campo);
    if (Reloj::now() > tecleo.limite) {
        if (e != nullptr) e->hide();
        return;
    }
    if (e == nullptr) {
        Fl::repeat_timeout(kPausa, teclea);
        return;
    }
    if (!tecleo.seleccionado) {  // the user clicks into the field and selects its text
        campo->take_focus();
        campo->position(campo->size(), 0);
        tecleo.seleccionado = true;
    } else if (tecleo.escritas < tecleo.nombre.size()) {
        const char texto[2] = {tecleo.nombre[tecleo.escritas], '\0'};
        tecla(e, texto[0], texto);
        ++tecleo.escritas;
        tecleo.campo.emplace_back(campo->value());
        tecleo.cursor.push_back(std::min(campo->position(), campo->mark()));
    } else {
        tecla(e, FL_Enter, "\r");
        return;
    }
    Fl::repeat_timeout(kPausa, teclea);
}

// Presses Escape in the file dialog once it is shown.
void escapa(void*) {
    Fl_File_Input* campo = nullptr;
    if (Fl_Window* const e = elector(campo)) {
        tecla(e, FL_Escape, "\x1b");
        return;
    }
    if (Reloj::now() < tecleo.limite) Fl::repeat_timeout(kPausa, escapa);
}

class ElectorEnPantalla : public PantallaReal {
  protected:
    ElectorEnPantalla() : PantallaReal({teclea, escapa}) {}
};

TEST_F(ElectorEnPantalla, NameTypedKeyByKeyNamesAFileOfTheDialogsFolder) {
    kit::inicia(kit::Backend::ventanas);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    const std::filesystem::path carpeta = carpeta_.ruta() / "Datos";
    std::filesystem::create_directories(carpeta);
    for (const char* archivo : {"portico.ptk", "puente.ptk"})
        std::ofstream(carpeta / archivo) << "*CONTROL\n";
    ASSERT_NE(std::filesystem::current_path(), carpeta);
    tecleo = Tecleo{.nombre = "puente.ptk", .limite = Reloj::now() + kPlazo};
    Fl::add_timeout(kPausa, teclea);
    std::string ruta = carpeta.string();
    EXPECT_EQ(kit::elige_archivo(0, "Datos Pontrek (*.ptk)|*.ptk||", "Abrir", ruta), kit::kElegido);
    EXPECT_EQ(ruta, (carpeta / "puente.ptk").string());
    ASSERT_EQ(tecleo.campo.size(), tecleo.nombre.size());
    const std::string delante = carpeta.string() + "/";
    for (std::size_t k = 0; k < tecleo.campo.size(); ++k) {
        // after the k+1 first keys: the folder, then those keys (and at most a completion, selected)
        const std::string escrito = delante + tecleo.nombre.substr(0, k + 1);
        SCOPED_TRACE(escrito);
        EXPECT_TRUE(tecleo.campo[k].starts_with(escrito)) << tecleo.campo[k];
        EXPECT_EQ(tecleo.cursor[k], static_cast<int>(escrito.size()));
    }
}

// Portal frame analysed; its data file in an editor; the editor's "Abrir archivo" dialog cancelled with
// Escape; then "Actualizar modelo" from that editor: the model is read again as PORTICO, no error.
TEST_F(ElectorEnPantalla, ReloadAfterACancelledDialogReadsTheModelAgain) {
    instala();
    ASSERT_NO_FATAL_FAILURE(arranca_y_analiza(carpeta_.ruta(), "portico.ptk"));
    const std::string modelo = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
    ASSERT_EQ(app::nombre_carga.archivo.recortado(), modelo);
    int editor = 0;  // the model data file in a new editor window
    app::EditarArchivo(modelo, editor);
    ASSERT_GT(editor, 0);
    kit::Mensaje m;
    tecleo = Tecleo{.limite = Reloj::now() + kPlazo};
    Fl::add_timeout(kPausa, escapa);
    m.valor1 = app::kOrdenAbrirArchivo;
    m.ventana = editor;
    app::bucle.mensaje = m;
    app::ProcesaMensajesMenu(m);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(app::nombre_carga.archivo.recortado(), modelo);
    m.valor1 = app::kOrdenActualizarModelo;
    app::bucle.mensaje = m;
    app::ProcesaMensajesMenu(m);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(model::estado_modelo.HAYMODELO, 1);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
    EXPECT_EQ(store::control_problema.IDPR, "PORTICO");
    EXPECT_TRUE(store::ficheros.NFSAL.recortado().ends_with("PORTICO.rst"))
        << store::ficheros.NFSAL.recortado();
}

}  // namespace

// The About box and the help on a real display (Xvfb in the test command, which fails without one; skipped
// elsewhere): the program starts without a model; the scripted user chooses "Acerca de pontrek" in the start
// menu's "Ayuda", finds the program and version lines in the box (screenshot acerca.png in the test's folder,
// copied into the folder named by PONTREK_CAPTURA_AYUDA when set), closes it with "Aceptar", then
// chooses "Introducción a pontrek": the opener (replaced by the test) gets the installed introduction as
// its one argument. The frame's close ends the run; the close is repeated until the program ends.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 60;

bool con_etiqueta(Fl_Widget* w, std::string_view texto) {
    return w->label() != nullptr && std::string_view(w->label()) == texto;
}

struct Usuario : Espera {
    int paso = 0;  // 0 start, 1 About asked for, 2 About closed, 3 help asked for: closing
    bool programa = false, version = false, foto = false;
    std::vector<std::vector<std::string>> abiertos;  // the opener's argument vectors
    fs::path carpeta;
};
Usuario usuario;

bool elige(std::string_view ruta) {
    Fl_Menu_Bar* const m = busca_si<Fl_Menu_Bar>(vr::ventana_fl(0), [](Fl_Menu_Bar*) { return true; });
    const std::string r(ruta);
    const Fl_Menu_Item* const item = m == nullptr ? nullptr : m->find_item(r.c_str());
    if (item == nullptr || !item->active()) return false;
    m->picked(item);
    return true;
}

// The dialog's picture into the test's folder (and the copy folder).
void fotografia(Fl_Window* d, const std::string& nombre) {
    usuario.foto = prueba::usuario::fotografia(d, usuario.carpeta / nombre, "PONTREK_CAPTURA_AYUDA");
}

void vigila(void*) {
    Fl_Window* const marco = vr::ventana_fl(0);
    const bool quieto = marco != nullptr && marco->shown() && reposa();
    if (mide(usuario) >= kPlazoSegundos) usuario.paso = 3;
    switch (usuario.paso) {
        case 0:
            if (quieto && elige("A&yuda/Acerca de &pontrek")) usuario.paso = 1;
            break;
        case 1: {
            Fl_Window* const d = vr::dialogo_fl(app::kDialogoAcercaDe);
            if (d == nullptr || !d->shown()) break;
            usuario.programa = busca_si<Fl_Widget>(
                                   d, [](Fl_Widget* w) { return con_etiqueta(w, "pontrek2024"); }) != nullptr;
            usuario.version = busca_si<Fl_Widget>(d, [](Fl_Widget* w) {
                                  return con_etiqueta(w, "pontrek2024, v 26.22, 26 de enero de 2024");
                              }) != nullptr;
            fotografia(d, "acerca.png");
            if (Fl_Button* const b =
                    busca_si<Fl_Button>(d, [](Fl_Button* x) { return con_etiqueta(x, "Aceptar"); }))
                clic_en(b);
            usuario.paso = 2;
            break;
        }
        case 2:
            if (quieto && !kit::dialogo_cargado(app::kDialogoAcercaDe) &&
                elige(reinterpret_cast<const char*>(u8"A&yuda/&Introducción a pontrek")))
                usuario.paso = 3;
            break;
        default:
            if (marco != nullptr) marco->do_callback();  // again at every tick until the program ends
    }
    Fl::repeat_timeout(0.25, vigila);
}

class AyudaEnPantalla : public PantallaReal {
  protected:
    AyudaEnPantalla() : PantallaReal({vigila}) {}
    void TearDown() override {
        os::fija_abridor({});
        PantallaReal::TearDown();
    }
};

TEST_F(AyudaEnPantalla, AboutBoxOpensAndClosesAndTheIntroductionGoesToTheOpener) {
    const fs::path raiz = carpeta_.ruta() / "instalacion";
    instala_en(raiz);
    usuario = {};
    usuario.carpeta = carpeta_.ruta();
    os::fija_abridor([](std::span<const std::string> a) {
        usuario.abiertos.emplace_back(a.begin(), a.end());
        return 0;
    });
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024"};
    Fl::add_timeout(0.25, vigila);
    EXPECT_EQ(app::ProgramaPrincipal(1, argv), 0);
    Fl::remove_timeout(vigila);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    EXPECT_LT(usuario.esperado, kPlazoSegundos) << "la ejecución no terminó a tiempo";
    EXPECT_TRUE(usuario.programa) << "sin la línea del programa";
    EXPECT_TRUE(usuario.version) << "sin la línea de la versión";
    EXPECT_TRUE(usuario.foto);
    const fs::path introduccion =
        raiz / "Ayuda" / fs::path(u8"Análisis/Introducción al programa pontrek.html");
    ASSERT_EQ(usuario.abiertos.size(), 1u);
    EXPECT_EQ(usuario.abiertos[0], (std::vector<std::string>{"xdg-open", introduccion.string()}));
    EXPECT_TRUE(fs::exists(introduccion));
}

}  // namespace

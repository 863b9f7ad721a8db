// The stress-ratio method on a real display (Xvfb in the test command, which fails without one; skipped
// elsewhere): the program starts with the example design truss of the installation (Datos/celosia_diseno.ptk:
// bars of 500 and 1300 cm carrying 2000 and 1300 kp, 1000 kp/cm2 allowed, NITSR0 = 2, EXPRT = 1) in real
// windows; once the model is loaded the scripted user chooses "Stress ratio" (40156) in the "Optimización"
// menu, answers the end box with its default button and closes the frame. The listing holds the factor tables
// of the same two steps as the headless run (fully stressed areas 2.0 and 1.3 cm2 in the first, factors 1 in
// the second) and the end box says "Realizadas   2  iteraciones de Stress Ratio".
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "model/model.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 60;

// The scripted user: waits until the program rests (no box, nothing running, twice in a row), chooses
// "Optimización/Stress ratio" in the menu bar once the model is loaded, and closes the frame when the
// program rests again.
struct Usuario : Espera {
    bool elegido = false;
};
Usuario usuario;

void vigila(void*) {
    if (!descansa(usuario, kPlazoSegundos)) return Fl::repeat_timeout(0.25, vigila);
    Fl_Window* const marco = vr::ventana_fl(0);
    if (!usuario.elegido && model::estado_modelo.HAYMODELO == 1 && usuario.esperado < kPlazoSegundos) {
        Fl_Menu_Bar* const m = barra_menu(marco);
        const auto* const ruta = reinterpret_cast<const char*>(u8"&Optimización/Stress rat&io");
        if (const Fl_Menu_Item* const item = m == nullptr ? nullptr : m->find_item(ruta);
            item != nullptr && item->active()) {
            usuario.elegido = true;
            m->picked(item);
            return Fl::repeat_timeout(0.25, vigila);
        }
    }
    // The frame's close box, again until the program ends: a close that comes during a computation
    // only stops it.
    cierra_marco();
    Fl::repeat_timeout(0.25, vigila);
}

class StressRatioEnPantalla : public PantallaReal {
  protected:
    StressRatioEnPantalla() : PantallaReal({vigila}) {}
};

TEST_F(StressRatioEnPantalla, LaOrdenDelMenuHaceLosPasosDelGuion) {
    const fs::path raiz = carpeta_.ruta() / "instalacion";
    app::reinicia_marco();
    view3d::BorraSeleccion();
    instala_en(raiz);
    usuario = {};
    const std::string ruta = (raiz / "Datos" / "celosia_diseno.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", ruta.c_str()};
    Fl::add_timeout(0.25, vigila);
    Fl::add_timeout(0.3, responde);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    Fl::remove_timeout(responde);
    Fl::remove_timeout(vigila);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    EXPECT_LT(usuario.esperado, kPlazoSegundos) << "la ejecución no terminó";
    EXPECT_TRUE(usuario.elegido) << "no se pudo elegir Stress ratio en el menú";
    const std::vector<std::string> rst = prueba::lee_lineas(raiz / "Resultados" / "CELODIS.rst");
    for (const std::string_view l :
         {" Iteración Stress Ratio número    1", "   1   2.000   0.000   0.000   0.000   2.000   2.000",
          "   2   1.300   0.000   0.000   0.000   1.300   1.300", " Iteración Stress Ratio número    2",
          "   1   1.000   0.000   0.000   0.000   1.000   1.000"})
        EXPECT_TRUE(std::ranges::find(rst, l) != rst.end()) << l;
    const std::vector<std::string> t = kit::sin_pantalla::transcripcion();
    EXPECT_TRUE(std::ranges::any_of(t, [](const std::string& l) {
        return l.starts_with("caja ") &&
               l.find("Realizadas   2  iteraciones de Stress Ratio") != std::string::npos;
    })) << ::testing::PrintToString(t);
}

}  // namespace

// The isoline method on a real display (Xvfb in the test command; skipped without one): the example plate
// of the installation loaded in real windows and optimised through the menu command "Optimizar con
// isolíneas" (40329); the step images are written from the GL model window and the screenshot of the
// frame at the end shows the model in the model window. The screenshot is saved in the test's folder and
// copied to PONTREK_CAPTURA when that is set.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/elementos_planos.h"
#include "app/app.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;

class IsolineasEnPantalla : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        app::reinicia_marco();
        ::unsetenv("PONTREK_SIN_PANTALLA");
        if (!vr::abre_pantalla()) GTEST_SKIP() << "no hay pantalla X";
        copia_instalacion(carpeta_.ruta());
        ::setenv("PONTREK_ROOT", carpeta_.ruta().string().c_str(), 1);
        os::fija_espera([](std::int64_t) {});
        Fl::add_timeout(0.3, responde);
    }
    void TearDown() override {
        Fl::remove_timeout(responde);
        ::unsetenv("PONTREK_ROOT");
        kit::libera_gl_todo();
        kit::termina();
        vr::cierra_todas();
        Fl::check();
        kit::inicia(kit::Backend::sin_pantalla);
        prueba::reinicia_todo();
        app::reinicia_marco();
    }
    static void orden(int id) {
        kit::Mensaje m;
        m.valor1 = id;
        app::ProcesaMensajesMenu(m);
        vr::actualiza_ventanas();
        Fl::check();
    }
    prueba::CarpetaTemporal carpeta_;
};

TEST_F(IsolineasEnPantalla, PlacaOptimizadaDesdeElMenu) {
    kit::inicia(kit::Backend::ventanas);
    app::instala_ganchos();
    app::IniPontrek();
    app::AbreVentanaMarco();
    vr::actualiza_ventanas();
    Fl::check();
    store::ficheros.NFCOM = (carpeta_.ruta() / "Datos" / "opt_isolineas.ptk").string();
    store::estado_general.IESTADO = -5;
    orden(app::kOrdenCargarDatos);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    orden(40329);  // "Optimizar con isolíneas"
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(analysis::params_isolineas.ITERISO, 80);
    const auto pasos = carpeta_.ruta() / std::filesystem::path(u8"Imágenes") / "PONTREK";
    kit::Imagen paso;
    ASSERT_EQ(kit::lee_png((pasos / "PONTREK_Opt_T-000080.png").string(), paso), 0);
    EXPECT_GT(paso.ancho, 100);
    // The frame at the end: the model drawn in its window (not all one colour).
    kit::Imagen foto;
    ASSERT_TRUE(vr::captura_ventana(0, true, foto));
    static_cast<void>(kit::guarda_png((carpeta_.ruta() / "isolineas.png").string(), foto));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png(copia, foto));
    std::size_t distintos = 0;
    for (std::size_t i = 4; i + 3 < foto.rgba.size(); i += 4)
        distintos += foto.rgba[i] != foto.rgba[0] || foto.rgba[i + 1] != foto.rgba[1];
    EXPECT_GT(distintos, foto.rgba.size() / 400);
}

}  // namespace

// The bad models of the batch-run table on a real display (Xvfb in the test command, which fails without
// one; skipped elsewhere): the program starts with each named on its command line, in real windows, and shows
// in its boxes or in its messages window the same texts that a batch run writes to the standard error, and
// ends with the batch run's status. The model that loads but cannot be analysed is analysed through the
// "Analizar" toolbar button, as a user would.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/motor.h"
#include "app/app.h"
#include "model/model.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/app/modelos_malos.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 60;  // a run is given up (the frame closed) after this long

// The scripted user of one run: waits until the program rests in its main loop (timers fire only while
// it waits for events; no box up, nothing running, twice in a row), clicks "Analizar" once when asked
// to and the model loaded, and closes the frame when the program rests again.
struct Usuario : Espera {
    bool analizar = false, analizado = false;
};
Usuario usuario;

void vigila(void*) {
    if (!descansa(usuario, kPlazoSegundos)) return Fl::repeat_timeout(0.25, vigila);
    Fl_Window* const marco = vr::ventana_fl(0);
    if (usuario.analizar && !usuario.analizado && model::estado_modelo.HAYMODELO == 1 &&
        usuario.esperado < kPlazoSegundos) {
        if (Fl_Button* const b = boton_con_consejo(marco, "Analizar"); b != nullptr && b->active()) {
            usuario.analizado = true;
            clic_en(b);
            return Fl::repeat_timeout(0.25, vigila);
        }
    }
    // The frame's close box, again until the program ends: a close that comes during a computation
    // only stops it.
    cierra_marco();
    Fl::repeat_timeout(0.25, vigila);
}

// The texts of the boxes the run showed, as the transcript records them.
std::vector<std::string> cajas_mostradas() {
    std::vector<std::string> r;
    for (const std::string& l : kit::sin_pantalla::transcripcion())
        if (l.starts_with("caja ")) r.push_back(l);
    return r;
}

class LoteEnPantalla : public PantallaReal {
  protected:
    LoteEnPantalla() : PantallaReal({vigila}) {}
    // One run of the program with a display on a model, in a fresh installation copy.
    void ejecuta(const prueba::ModeloMalo& c, const fs::path& raiz) {
        prueba::reinicia_todo();
        app::reinicia_marco();
        view3d::BorraSeleccion();
        analysis::reinicia_estado_analisis();
        instala_en(raiz);
        const fs::path modelo = raiz / "Datos" / c.archivo;
        if (!c.texto.empty()) prueba::escribe_archivo(modelo, c.texto);
        usuario = {};
        usuario.analizar = c.salida == store::kSalidaAnalisis;
        const std::string ruta = modelo.string();
        const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", ruta.c_str()};
        Fl::add_timeout(0.25, vigila);
        Fl::add_timeout(0.3, responde);
        EXPECT_EQ(app::ProgramaPrincipal(2, argv), c.salida);  // the batch run's status
        Fl::remove_timeout(responde);
        Fl::remove_timeout(vigila);
        ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
        EXPECT_LT(usuario.esperado, kPlazoSegundos) << "la ejecución no terminó";
        EXPECT_EQ(usuario.analizado, usuario.analizar) << "no se pudo pulsar Analizar";
    }
    // The run's texts of a bad model: each in a box or in the messages window; no error box for a
    // model that loads.
    void comprueba_textos(const prueba::ModeloMalo& c) {
        const std::vector<std::string> cajas = cajas_mostradas();
        const std::string& avisos = app::editores.texto_avisos;
        for (const std::string& l : c.lineas) {
            const bool en_caja = std::ranges::any_of(
                cajas, [&](const std::string& t) { return t.find(l) != std::string::npos; });
            EXPECT_TRUE(en_caja || avisos.find(l) != std::string::npos) << l;
        }
        if (c.salida == store::kSalidaCorrecta) {
            for (const std::string& t : cajas) EXPECT_EQ(t.find("ERROR"), std::string::npos) << t;
        }
    }
};

TEST_F(LoteEnPantalla, BadModelsShowTheTextsOfTheBatchRun) {
    const std::string portico = lee(fs::path(PONTREK_INSTALACION) / "Datos" / "portico.ptk");
    int n = 0;
    for (const prueba::ModeloMalo& c : prueba::modelos_malos(portico)) {
        SCOPED_TRACE(c.id);
        ejecuta(c, carpeta_.ruta() / ("instalacion" + std::to_string(++n)));
        comprueba_textos(c);
    }
}

// A failed analysis ("Analizar") shows its cause (element or node, the routine's message) in a box on the
// screen too.
TEST_F(LoteEnPantalla, FailedAnalysesShowTheirCauseInABox) {
    const auto ejemplo = [](const char* nombre) {
        return lee(fs::path(PONTREK_INSTALACION) / "Datos" / nombre);
    };
    int n = 0, saltadas = 0;
    for (const prueba::ModeloMalo& c :
         prueba::analisis_fallidos(ejemplo("pilar_no_lineal.ptk"), ejemplo("panel.ptk"),
                                   ejemplo("celosia.ptk"), ejemplo("celosia_diseno.ptk"))) {
        // the design's analysis fails in its load, which leaves no model to analyse with "Analizar"
        if (std::string_view(c.archivo) == "od.ptk") {
            ++saltadas;
            continue;
        }
        SCOPED_TRACE(c.id);
        ejecuta(c, carpeta_.ruta() / ("analisis" + std::to_string(++n)));
        comprueba_textos(c);
    }
    // a renamed row is seen: exactly the one row above is left out, and the others ran
    EXPECT_EQ(saltadas, 1);
    EXPECT_GT(n, 0);
}

// A misspelt section header is warned about, naming its line and the nearest header, in the messages
// of a run with a display too (the check runs once the model's messages are open).
TEST_F(LoteEnPantalla, MisspeltHeadersAreWarnedAboutWithADisplay) {
    const auto ejemplo = [](const char* nombre) {
        return lee(fs::path(PONTREK_INSTALACION) / "Datos" / nombre);
    };
    int n = 0;
    for (const prueba::ModeloMalo& c :
         prueba::disenos_malos(ejemplo("celosia_diseno.ptk"), ejemplo("cim2.ptk"), ejemplo("cim5.ptk"),
                               ejemplo("va10.ptk"), ejemplo("opt_superficies.ptk"))) {
        const std::string id = c.id;
        if (!id.starts_with("d11 ") && !id.starts_with("d13 ")) continue;
        SCOPED_TRACE(c.id);
        ejecuta(c, carpeta_.ruta() / ("cabecera" + std::to_string(++n)));
        comprueba_textos(c);
    }
    EXPECT_EQ(n, 2);  // d11 and d13: a renamed row would leave the test running nothing
}

}  // namespace

// The evolution graphs on a real display (Xvfb in the test command, which fails without one; skipped
// elsewhere): the program starts in real windows with the example five-bar truss (direct method, NLPQL), a
// scripted user picks
// "&Automático" from the menu bar and, once the run has ended and the program rests, takes a screenshot
// of the graph window; then shrinks the frame, which lays the windows out again and redraws the graphs,
// and takes another. The records are the same after the resize (repaints only draw), and both
// screenshots show the graphs (saved in the test's folder and beside PONTREK_CAPTURA when set).
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "graphs/graphs.h"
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

constexpr double kPlazoSegundos = 300;

// What the scripted user saw at each stage.
struct Captura {
    kit::Imagen imagen;
    int filas = -1;
    std::vector<float> objetivos;
};
struct Usuario : Espera {
    int etapa = 0;  // 0 waiting for the model, 1 run picked, 2 resized, 3 done
    bool sin_item = false;
    Captura tras_ejecucion, tras_cambio;
};
Usuario usuario;

void captura(Captura& c) {
    const std::int32_t ventana = app::ventanas_marco.funciones[0];
    if (ventana >= 0) static_cast<void>(kit::lee_pixeles_gl(ventana, c.imagen));
    c.filas = store::estado_auxiliar.NITREG;
    if (c.filas > 0 && store::EXISTE_B(graphs::kEvObjetivo)) {
        const auto EV = store::vista<const float>(graphs::kEvObjetivo);
        c.objetivos.assign(EV.begin(), EV.begin() + c.filas);
    }
}

// Every quarter second, once the program rests: picks the command, then captures and shrinks the frame,
// then captures again and closes the frame.
void vigila(void*) {
    if (!descansa(usuario, kPlazoSegundos)) return Fl::repeat_timeout(0.25, vigila);
    Fl_Window* const marco = vr::ventana_fl(0);
    if (marco == nullptr) return;
    if (usuario.etapa == 0 && usuario.esperado < kPlazoSegundos) {
        usuario.etapa = 1;
        if (elige_etiqueta(marco, utf8(u8"&Automático (SR+E+PMNL)"))) return Fl::repeat_timeout(0.25, vigila);
        usuario.sin_item = true;
    } else if (usuario.etapa == 1 && usuario.esperado < kPlazoSegundos) {
        usuario.etapa = 2;
        captura(usuario.tras_ejecucion);
        marco->resize(marco->x(), marco->y(), marco->w() - 240, marco->h() - 120);
        return Fl::repeat_timeout(0.25, vigila);
    } else if (usuario.etapa == 2) {
        captura(usuario.tras_cambio);
    }
    usuario.etapa = 3;
    marco->do_callback();  // the frame's close box
}

class GraficasEvolucionEnPantalla : public PantallaReal {
  protected:
    GraficasEvolucionEnPantalla() : PantallaReal({vigila}) {}
    static void guarda(const kit::Imagen& imagen, const fs::path& carpeta, const std::string& nombre) {
        static_cast<void>(kit::guarda_png((carpeta / nombre).string(), imagen));
        if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
            static_cast<void>(kit::guarda_png(std::string(copia) + "-" + nombre, imagen));
    }
    // Dark pixels (texts, axes, curves) of a picture.
    static int oscuros(const kit::Imagen& imagen) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < imagen.rgba.size(); i += 4)
            n += imagen.rgba[i] < 60 && imagen.rgba[i + 1] < 60 && imagen.rgba[i + 2] < 60;
        return n;
    }
    // Pixels of the graph windows' background colour.
    static int fondo(const kit::Imagen& imagen) {
        const auto& p = view3d::paleta;
        const int c = p.FondoF.numero;
        const auto a8 = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
        const int r = a8(p.RojoColores(c)), g = a8(p.VerdeColores(c)), b = a8(p.AzulColores(c));
        int n = 0;
        for (std::size_t i = 0; i + 3 < imagen.rgba.size(); i += 4)
            n += std::abs(imagen.rgba[i] - r) <= 1 && std::abs(imagen.rgba[i + 1] - g) <= 1 &&
                 std::abs(imagen.rgba[i + 2] - b) <= 1;
        return n;
    }
};

TEST_F(GraficasEvolucionEnPantalla, GraphsAfterTheRunAndAfterAResize) {
    prueba::reinicia_todo();
    app::reinicia_marco();
    const fs::path raiz = carpeta_.ruta() / "opt_directo_nlpq";
    instala_en(raiz);
    usuario = {};
    const std::string ruta = (raiz / "Datos" / "opt_directo_nlpq.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", ruta.c_str()};
    Fl::add_timeout(0.25, vigila);
    Fl::add_timeout(0.3, responde);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    EXPECT_LT(usuario.esperado, kPlazoSegundos) << "la ejecución no terminó";
    EXPECT_FALSE(usuario.sin_item);
    ASSERT_EQ(usuario.etapa, 3);
    const Captura& a = usuario.tras_ejecucion;
    const Captura& b = usuario.tras_cambio;
    EXPECT_GE(a.filas, 3);
    EXPECT_EQ(b.filas, a.filas);
    EXPECT_EQ(b.objetivos, a.objetivos);
    ASSERT_GT(a.imagen.ancho, 100);
    ASSERT_GT(b.imagen.ancho, 100);
    // Both pictures: texts and lines drawn over the graph background, which fills most of the window.
    for (const kit::Imagen* i : {&a.imagen, &b.imagen}) {
        EXPECT_GT(oscuros(*i), 500);
        EXPECT_GT(fondo(*i), i->ancho * i->alto / 2);
    }
    guarda(a.imagen, carpeta_.ruta(), "evolucion.png");
    guarda(b.imagen, carpeta_.ruta(), "evolucion-redimensionada.png");
}

}  // namespace

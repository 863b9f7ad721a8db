// Function graphs on a real display (Xvfb in the test command, which fails without one; skipped elsewhere):
// two graphs drawn into panels 1 and 6 of a 1000 x 803 graph window of the frame, the screenshot saved in the
// test's folder and copied to PONTREK_CAPTURA_GRAFICOS (a folder) when that is set, to be looked at. The
// window's pixels are checked for the background, the curves, the bars and the titles of each panel.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/kit/fltk.h"
#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/platform/pantalla.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using graphs::PkF_orden;

constexpr store::Nombre kEvolucion{"EVOL"};
constexpr store::Nombre kRangos{"RANG"};

std::array<int, 3> rgb(int color) {
    const auto c = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
    const auto& p = view3d::paleta;
    return {c(p.RojoColores(color)), c(p.VerdeColores(color)), c(p.AzulColores(color))};
}

class GraficaEnPantalla : public prueba::EnPantalla {
  protected:
    void SetUp() override {
        EnPantalla::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        view3d::paleta = {};
        view3d::IniPaletas();
        graphs::reinicia_capa_2d();
        graphs::reinicia_ajustes_grafica();
        graphs::reinicia_paneles_funciones();
        ASSERT_EQ(kit::abre_marco(0, {20, 20, 1000, 803}, 0, {}, "Gráficas"), 0);
        ventana_ = kit::abre_ventana(kit::kEstiloHija, {0, 0, 9999, 9999}, 0, 0, "Gráficas 1");
        ASSERT_GT(ventana_, 0);
        vr::actualiza_ventanas();
        Fl::check();
    }
    int ventana_ = -1;
};

TEST_F(GraficaEnPantalla, TwoGraphsInTheirPanels) {
    constexpr int W = 1000, H = 803;
    ASSERT_EQ(kit::crea_contexto_gl(ventana_, W, H), 0);
    // The panels of CoordVentanasFunciones(1000, 803).
    for (int k = 0; k < 4; ++k) {
        const float arriba = static_cast<float>(H - 200 * k),
                    abajo = k == 3 ? 0.0f : static_cast<float>(H - 200 * (k + 1));
        graphs::paneles_funciones.panel[static_cast<std::size_t>(k)] = {arriba, 0.0f, abajo, 490.0f};
        graphs::paneles_funciones.panel[static_cast<std::size_t>(k + 4)] = {arriba, 490.0f, abajo, 980.0f};
    }
    const auto& p = view3d::paleta;
    glClearColor(p.RojoColores(p.FondoF.numero), p.VerdeColores(p.FondoF.numero),
                 p.AzulColores(p.FondoF.numero), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Panel 1: objective and a restriction over 12 iterations, markers, curves and labels.
    ASSERT_EQ(store::crea<float>(kEvolucion, 12, 2), 0);
    {
        const auto v = store::vista<float>(kEvolucion);
        for (int k = 0; k < 12; ++k) {
            v[static_cast<std::size_t>(k)] = 1800.0f * std::exp(-0.25f * static_cast<float>(k)) + 400.0f;
            v[static_cast<std::size_t>(12 + k)] = 300.0f + 40.0f * static_cast<float>(k);
        }
    }
    graphs::IniAjustesGrafica("TODO");
    for (const auto& [orden, entero] : std::vector<std::pair<const char*, int>>{{"TTEJ", 3},
                                                                                {"TLEJ", 1},
                                                                                {"CLEJ", p.Negro},
                                                                                {"CLGR", p.GrisB},
                                                                                {"TPFU", 4},
                                                                                {"CPFU", -1},
                                                                                {"TLFU", 1},
                                                                                {"CLFU", -1},
                                                                                {"TCFU", 1},
                                                                                {"TBFU", 0}})
        PkF_orden(orden, entero, {}, "", 0);
    for (const char* o : {"EJES", "FUNC", "ETIQ"}) PkF_orden(o, 0, {}, "SI", 2);
    PkF_orden("ROTU", 0, {}, "Función objetivo", 16);
    PkF_orden("EJEX", 0, {}, "Iteración", 9);
    PkF_orden("EJEY", 0, {}, "F", 1);
    PkF_orden("TR_X", 0, {}, "AUTO", 4);
    const std::array<std::int32_t, 2> dos{1, 2};
    std::array<std::int32_t, 12> puntos{};
    for (int k = 0; k < 12; ++k) puntos[static_cast<std::size_t>(k)] = k + 1;
    int fallo = -1;
    graphs::DibujaGrafica(kEvolucion, "VARFUN", 2, dos, 12, puntos, "ORDEN", 1, 1.0f, 1, fallo);
    ASSERT_EQ(fallo, 0);

    // Panel 6: range bars of a design variable between its bounds, and its value curve.
    ASSERT_EQ(store::crea<float>(kRangos, 3, 8), 0);
    {
        const auto v = store::vista<float>(kRangos);
        for (int k = 0; k < 8; ++k) {
            const float x = 10.0f + 3.0f * static_cast<float>(k % 4);
            v[static_cast<std::size_t>(3 * k)] = 0.8f * x;
            v[static_cast<std::size_t>(3 * k + 1)] = 1.2f * x;
            v[static_cast<std::size_t>(3 * k + 2)] = x;
        }
    }
    graphs::IniAjustesGrafica("TODO");
    for (const auto& [orden, entero] : std::vector<std::pair<const char*, int>>{
             {"TTEJ", 3}, {"TBFU", 2}, {"CBFU", p.AzulB}, {"CCFU", p.AzulO}, {"TCFU", 0}, {"TPFU", 0}})
        PkF_orden(orden, entero, {}, "", 0);
    PkF_orden("ETIQ", 0, {}, "NO", 2);
    PkF_orden("ROTU", 0, {}, "Variables de diseño", 19);
    PkF_orden("EJEX", 0, {}, "Variable", 8);
    PkF_orden("EJEY", 0, {}, "cm2", 3);
    PkF_orden("TR_X", 0, {}, "AUTO", 4);
    std::array<std::int32_t, 8> ocho{};
    for (int k = 0; k < 8; ++k) ocho[static_cast<std::size_t>(k)] = k + 1;
    const std::array<std::int32_t, 2> cotas{1, 2};
    graphs::DibujaGrafica(kRangos, "FUNVAR", 2, cotas, 8, ocho, "ORDEN", 6, 1.0f, 1, fallo);
    ASSERT_EQ(fallo, 0);
    PkF_orden("TBFU", 0, {}, "", 0);
    PkF_orden("TPFU", 6, {}, "", 0);
    PkF_orden("CPFU", p.RojoO, {}, "", 0);
    PkF_orden("EJES", 0, {}, "NO", 2);
    PkF_orden("TR_X", 0, {}, "DADO", 4);
    PkF_orden("TR_Y", 0, {}, "DADO", 4);
    const std::array<std::int32_t, 1> valor{3};
    graphs::DibujaGrafica(kRangos, "FUNVAR", 1, valor, 8, ocho, "ORDEN", 6, 1.0f, 0, fallo);
    ASSERT_EQ(fallo, 0);
    kit::intercambia_gl(ventana_);
    vr::actualiza_ventanas();
    Fl::check();

    kit::Imagen foto, ventana;
    ASSERT_TRUE(vr::captura_ventana(0, true, foto));
    ASSERT_EQ(kit::lee_pixeles_gl(ventana_, ventana), 0);
    const prueba::CarpetaTemporal carpeta;
    for (const auto& [nombre, imagen] :
         {std::pair<const char*, const kit::Imagen*>{"grafica_pantalla.png", &foto},
          {"grafica_ventana.png", &ventana}}) {
        EXPECT_EQ(kit::guarda_png(carpeta.archivo(nombre), *imagen), 0);
        if (const char* const d = std::getenv("PONTREK_CAPTURA_GRAFICOS"); d != nullptr && *d != '\0')
            static_cast<void>(kit::guarda_png((fs::path(d) / nombre).string(), *imagen));
    }
    ASSERT_EQ(ventana.ancho, W);
    ASSERT_EQ(ventana.alto, H);
    // Counts of a colour and of dark pixels in a rectangle (pixels from the top left).
    const auto de = [&](std::array<int, 3> c, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto i = 4 * (static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x));
                n += std::abs(ventana.rgba[i] - c[0]) <= 1 && std::abs(ventana.rgba[i + 1] - c[1]) <= 1 &&
                     std::abs(ventana.rgba[i + 2] - c[2]) <= 1;
            }
        return n;
    };
    EXPECT_GT(de(rgb(p.FondoF.numero), 0, W, 0, H), W * H / 2);
    EXPECT_GT(de(rgb(p.RojoM), 0, 490, 0, 200), 100);      // the objective's curve and markers, panel 1
    EXPECT_GT(de(rgb(p.MagenM), 0, 490, 0, 200), 100);     // the restriction's
    EXPECT_GT(de(rgb(p.AzulB), 490, 980, 200, 400), 500);  // the bars of panel 6
    EXPECT_EQ(de(rgb(p.AzulB), 0, 490, 0, H), 0);          // and nowhere in the left column
    EXPECT_GT(de(rgb(p.Negro), 100, 400, 0, 30), 40);      // the title of panel 1
    EXPECT_GT(de(rgb(p.Negro), 590, 890, 200, 230), 40);   // the title of panel 6
    EXPECT_EQ(de(rgb(p.Negro), 985, W, 0, H), 0);          // the 2 % strip at the right stays empty
}

}  // namespace

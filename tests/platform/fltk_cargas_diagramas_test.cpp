// The loads and the diagrams on a real display (Xvfb in the test command; skipped without one): the
// example portal frame loaded and analysed, then "A/D representar las cargas", "Momentos flectores (Mz)"
// and "A/D diagramas lineales" picked from the frame's menu bar; the model window then shows the load
// arrows and the line diagram of Mz over the bars: more drawn pixels than the plain geometry, in colours of
// the ranges. The screenshot of the frame is saved in the test's folder and copied to PONTREK_CAPTURA
// when that is set.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/app.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;

// The pixels of the model window other than its background.
std::size_t dibujados(const kit::Imagen& im) {
    const auto& p = view3d::paleta;
    const int n = p.FondoM.numero;
    const auto c = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
    const std::array<int, 3> fondo{c(p.RojoColores(n)), c(p.VerdeColores(n)), c(p.AzulColores(n))};
    std::size_t r = 0;
    for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4)
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(im.rgba[i + k] - fondo[k]) > 1) {
                ++r;
                break;
            }
    return r;
}

class CargasDiagramasEnPantalla : public PantallaReal {
  protected:
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped()) return;
        instala();
        Fl::add_timeout(0.3, responde);
    }
};

TEST_F(CargasDiagramasEnPantalla, PorticoLoadsAndMzLineDiagramFromTheMenus) {
    kit::inicia(kit::Backend::ventanas);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    app::registra_recursos_arranque();
    app::registra_recursos_menus();
    app::instala_ganchos();
    app::IniPontrek();
    app::AbreVentanaMarco();
    vr::actualiza_ventanas();
    Fl::check();
    store::ficheros.NFCOM = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
    store::estado_general.IESTADO = -5;
    kit::Mensaje m;
    m.valor1 = app::kOrdenCargarDatos;
    app::ProcesaMensajesMenu(m);
    m.valor1 = app::kOrdenAnalizar;
    app::ProcesaMensajesMenu(m);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    vr::actualiza_ventanas();
    Fl::check();
    const int v = view3d::ventanas_modelo.modelo[0];
    kit::Imagen geometria;
    ASSERT_EQ(kit::lee_pixeles_gl(v, geometria), 0);

    ASSERT_TRUE(elige_y_atiende("A/D representar las cargas"));
    EXPECT_EQ(view3d::ajustes_dibujo.VerCargas, 1);
    ASSERT_TRUE(elige_y_atiende("Momentos flectores (Mz)"));
    EXPECT_EQ(view3d::seleccion_raton.MagMostrada, "ESFU");
    EXPECT_EQ(view3d::ajustes_dibujo.ComponenteEsfuerzos, 6);
    ASSERT_TRUE(elige_y_atiende("A/D diagramas lineales"));
    EXPECT_EQ(view3d::ajustes_dibujo.EstiloLineal, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 0);

    kit::Imagen con_todo;
    ASSERT_EQ(kit::lee_pixeles_gl(v, con_todo), 0);
    EXPECT_GT(dibujados(con_todo), dibujados(geometria) + 500);
    // Colours of the ranges (palette entries 41 onwards) are on the screen: arrows and diagrams.
    std::set<std::array<int, 3>> colores;
    for (std::size_t i = 0; i + 3 < con_todo.rgba.size(); i += 4)
        colores.insert({con_todo.rgba[i], con_todo.rgba[i + 1], con_todo.rgba[i + 2]});
    int de_rango = 0;
    const auto& p = view3d::paleta;
    for (int k = 41; k < 41 + view3d::ajustes_dibujo.NumeroColoresRango - 3; ++k) {
        const auto c = [](float f) { return static_cast<int>(f * 255.0f); };
        for (int d = 0; d <= 1; ++d)
            if (colores.contains(
                    {c(p.RojoColores(k)) + d, c(p.VerdeColores(k)) + d, c(p.AzulColores(k)) + d}) ||
                colores.contains({c(p.RojoColores(k)), c(p.VerdeColores(k)), c(p.AzulColores(k))})) {
                ++de_rango;
                break;
            }
    }
    EXPECT_GE(de_rango, 3);

    kit::Imagen foto;
    ASSERT_TRUE(vr::captura_ventana(0, true, foto));
    static_cast<void>(kit::guarda_png((carpeta_.ruta() / "cargas_diagramas.png").string(), foto));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png(copia, foto));
}

}  // namespace

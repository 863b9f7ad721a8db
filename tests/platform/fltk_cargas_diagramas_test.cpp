// The loads and the diagrams on a real display (Xvfb in the test command, which fails without one; skipped
// elsewhere): the example portal frame loaded and analysed, then "A/D representar las cargas", "Momentos
// flectores (Mz)" and "A/D diagramas lineales" picked from the frame's menu bar; the model window then shows
// the load arrows and the line diagram of Mz over the bars: more drawn pixels than the plain geometry, in
// colours of the ranges. The screenshot of the frame is saved in the test's folder and copied to
// PONTREK_CAPTURA when that is set.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        Fl::add_timeout(0.3, responde);
    }
};

TEST_F(CargasDiagramasEnPantalla, PorticoLoadsAndMzLineDiagramFromTheMenus) {
    ASSERT_NO_FATAL_FAILURE(arranca_con(carpeta_.ruta(), "portico.ptk"));
    kit::Mensaje m;
    m.valor1 = app::kOrdenAnalizar;
    app::ProcesaMensajesMenu(m);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    vr::actualiza_ventanas();
    Fl::check();
    const int v = view3d::ventanas_modelo.modelo[0];
    kit::Imagen geometria;
    ASSERT_EQ(kit::lee_pixeles_gl(v, geometria), 0);

    ASSERT_TRUE(elige_y_atiende("A/D representar las &cargas"));
    EXPECT_EQ(view3d::ajustes_dibujo.VerCargas, 1);
    ASSERT_TRUE(elige_y_atiende("Mome&ntos flectores (Mz)"));
    EXPECT_EQ(view3d::seleccion_raton.MagMostrada, "ESFU");
    EXPECT_EQ(view3d::ajustes_dibujo.ComponenteEsfuerzos, 6);
    ASSERT_TRUE(elige_y_atiende("A/D diag&ramas lineales"));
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

// The loads of marco3d.ptk (case 1: a uniform load on the lintel, bar 2 from (0,0,4) to (6,0,4), and a
// point load on the cantilever, bar 4 from (0,0,4) to (0,5,4)) in the load colour, at the fitted view of
// the loaded model: no pixel of that colour before the loads are switched on, then hundreds; some at the
// middle of the lintel and by the cantilever; and every patch of them (an arrow, or arrows joined by the
// uniform load's outline) at least 30 pixels long.
TEST_F(CargasDiagramasEnPantalla, Marco3dLoadsInTheLoadColourLongEnough) {
    ASSERT_NO_FATAL_FAILURE(arranca_con(carpeta_.ruta(), "marco3d.ptk"));
    const int v = view3d::ventanas_modelo.modelo[0];
    const auto& p = view3d::paleta;
    const int carga = view3d::ajustes_dibujo.ColorCargas;
    const auto c = [](float f) { return static_cast<int>(f * 255.0f); };
    const std::array<int, 3> rgb{c(p.RojoColores(carga)), c(p.VerdeColores(carga)), c(p.AzulColores(carga))};
    // The pixels of the load colour (a unit either way in each channel).
    const auto de_carga = [&](const kit::Imagen& im) {
        std::vector<char> r(static_cast<std::size_t>(im.ancho) * static_cast<std::size_t>(im.alto), 0);
        for (std::size_t i = 0; i < r.size(); ++i) {
            bool igual = true;
            for (std::size_t k = 0; k < 3; ++k) igual = igual && std::abs(im.rgba[4 * i + k] - rgb[k]) <= 1;
            r[i] = igual ? 1 : 0;
        }
        return r;
    };
    kit::Imagen antes;
    ASSERT_EQ(kit::lee_pixeles_gl(v, antes), 0);
    const auto sin_cargas = de_carga(antes);
    EXPECT_EQ(std::count(sin_cargas.begin(), sin_cargas.end(), 1), 0);

    ASSERT_TRUE(elige_y_atiende("A/D representar las &cargas"));
    ASSERT_EQ(view3d::ajustes_dibujo.VerCargas, 1);
    kit::Imagen con_cargas;
    ASSERT_EQ(kit::lee_pixeles_gl(v, con_cargas), 0);
    kit::Imagen foto;
    ASSERT_TRUE(vr::captura_ventana(0, true, foto));
    static_cast<void>(kit::guarda_png((carpeta_.ruta() / "cargas_marco3d.png").string(), foto));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png(std::string(copia) + "-marco3d.png", foto));
    const auto mascara = de_carga(con_cargas);
    const int W = con_cargas.ancho, H = con_cargas.alto;
    EXPECT_GT(std::count(mascara.begin(), mascara.end(), 1), 300);
    const auto en = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < W && y < H && mascara[static_cast<std::size_t>(y * W + x)] != 0;
    };
    // Where the loads are: some pixel of the colour within 40 pixels of each loaded point.
    for (const auto& [id, punto] :
         {std::pair{"dintel", std::array{3.0, 0.0, 4.0}}, std::pair{"voladizo", std::array{0.0, 1.5, 4.0}}}) {
        const auto q = pixel_modelo(punto[0], punto[1], punto[2]);
        bool cerca = false;
        for (int y = q[1] - 40; y <= q[1] + 40 && !cerca; ++y)
            for (int x = q[0] - 40; x <= q[0] + 40 && !cerca; ++x) cerca = en(x, y);
        EXPECT_TRUE(cerca) << id << " (" << q[0] << ", " << q[1] << ")";
    }
    // The patches (8-connected) and their extents.
    std::vector<char> visto(mascara.size(), 0);
    int parches = 0;
    for (int y0 = 0; y0 < H; ++y0)
        for (int x0 = 0; x0 < W; ++x0) {
            if (!en(x0, y0) || visto[static_cast<std::size_t>(y0 * W + x0)] != 0) continue;
            std::vector<std::array<int, 2>> pila{{x0, y0}};
            visto[static_cast<std::size_t>(y0 * W + x0)] = 1;
            std::array<int, 4> caja{x0, x0, y0, y0};
            while (!pila.empty()) {
                const auto [x, y] = pila.back();
                pila.pop_back();
                caja = {std::min(caja[0], x), std::max(caja[1], x), std::min(caja[2], y),
                        std::max(caja[3], y)};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (en(x + dx, y + dy) &&
                            visto[static_cast<std::size_t>((y + dy) * W + x + dx)] == 0) {
                            visto[static_cast<std::size_t>((y + dy) * W + x + dx)] = 1;
                            pila.push_back({x + dx, y + dy});
                        }
            }
            ++parches;
            EXPECT_GE(std::max(caja[1] - caja[0], caja[3] - caja[2]) + 1, 30)
                << "(" << caja[0] << ", " << caja[2] << ") - (" << caja[1] << ", " << caja[3] << ")";
        }
    EXPECT_GE(parches, 1);
}

}  // namespace

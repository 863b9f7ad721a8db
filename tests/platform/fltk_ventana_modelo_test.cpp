// The model window on a real display (Xvfb in the test command, which fails without one; skipped elsewhere):
// the analysed example portal frame drawn in the FLTK GL model window with node numbers and the colour
// legend; its pixels agree with an off-screen rendering of the same size; the screenshot of the frame has the
// frame's size, mostly the model background in the model window and the model where its framing puts
// it. The screenshot is saved in the test's folder and copied to PONTREK_CAPTURA when that is set.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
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

// The palette colour of a number as 8-bit RGB.
std::array<std::uint8_t, 3> rgb(int color) {
    const auto c = [](float f) { return static_cast<std::uint8_t>(std::lround(f * 255.0f)); };
    const auto& p = view3d::paleta;
    return {c(p.RojoColores(color)), c(p.VerdeColores(color)), c(p.AzulColores(color))};
}
// A pixel of that colour, to a unit of each channel (GL truncates where the palette's 8 bits round).
bool es(const kit::Imagen& im, std::size_t i, const std::array<std::uint8_t, 3>& c) {
    for (std::size_t k = 0; k < 3; ++k)
        if (std::abs(static_cast<int>(im.rgba[i + k]) - static_cast<int>(c[k])) > 1) return false;
    return true;
}

class VentanaModeloEnPantalla : public PantallaReal {
  protected:
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        Fl::add_timeout(0.3, responde);
    }
    // The program started on a backend with the example loaded and analysed, drawn with node numbers
    // and the legend in a model window of w x h pixels (0: as the layout makes it); its pixels.
    kit::Imagen dibuja(kit::Backend backend, int w, int h) {
        kit::inicia(backend);
        app::instala_ganchos();
        app::IniPontrek();
        app::AbreVentanaMarco();
        if (backend == kit::Backend::ventanas) {
            vr::actualiza_ventanas();
            Fl::check();
        }
        store::ficheros.NFCOM = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
        store::estado_general.IESTADO = -5;
        kit::Mensaje m;
        m.valor1 = app::kOrdenCargarDatos;
        app::ProcesaMensajesMenu(m);
        m.valor1 = 40120;  // "Analizar"
        app::ProcesaMensajesMenu(m);
        const int v = view3d::ventanas_modelo.modelo[0];
        if (w > 0) {
            kit::cambia_tamano(v, w, h);
            if (backend == kit::Backend::ventanas) {
                vr::actualiza_ventanas();
                Fl::check();
            }
        }
        app::AjustaVentanaModelo(1);
        view3d::seleccion_raton.MagMostrada = "PROP";  // coloured by the section area, with its legend
        view3d::ajustes_dibujo.IndicePropiedad = 1;
        view3d::ajustes_dibujo.NumerarNudos = 1;
        view3d::ajustes_dibujo.VerRangoColores = 1;
        app::PreprocesoModelo();
        if (backend == kit::Backend::ventanas) Fl::check();
        kit::Imagen im;
        EXPECT_EQ(kit::lee_pixeles_gl(v, im), 0);
        return im;
    }
    // The program started on the real windows with a model of the installation loaded as the command
    // line loads it (a special design problem draws its "Geometría"); the screenshot of the frame.
    kit::Imagen captura_cargado(std::string_view modelo) {
        kit::inicia(kit::Backend::ventanas);
        app::instala_ganchos();
        app::IniPontrek();
        app::AbreVentanaMarco();
        vr::actualiza_ventanas();
        Fl::check();
        store::ficheros.NFCOM = (carpeta_.ruta() / "Datos" / std::string(modelo)).string();
        store::estado_general.IESTADO = -5;
        kit::Mensaje m;
        m.valor1 = app::kOrdenCargarDatos;
        app::ProcesaMensajesMenu(m);
        vr::actualiza_ventanas();
        Fl::check();
        kit::Imagen foto;
        EXPECT_TRUE(vr::captura_ventana(0, true, foto));
        return foto;
    }
};

TEST_F(VentanaModeloEnPantalla, PorticoWithNumbersAndLegendAsOffScreen) {
    const kit::Imagen real = dibuja(kit::Backend::ventanas, 0, 0);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    ASSERT_GT(real.ancho, 100);
    EXPECT_EQ(view3d::dibujo_ventana.ListaNumNudos, 1);
    EXPECT_GT(view3d::dibujo_ventana.AnchoLeyenda, 0.0f);
    // The screenshot of the whole frame: its size, the model background's share, saved to look at.
    kit::Imagen foto;
    ASSERT_TRUE(vr::captura_ventana(0, true, foto));
    Fl_Window* const marco = vr::ventana_fl(0);
    EXPECT_EQ(foto.ancho, marco->w());
    EXPECT_EQ(foto.alto, marco->h());
    static_cast<void>(kit::guarda_png((carpeta_.ruta() / "modelo.png").string(), foto));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png(copia, foto));
    const auto fondo = rgb(view3d::paleta.FondoM.numero);
    std::size_t n_fondo = 0;
    for (std::size_t i = 0; i + 3 < foto.rgba.size(); i += 4) n_fondo += es(foto, i, fondo) ? 1 : 0;
    EXPECT_GT(static_cast<double>(n_fondo) / static_cast<double>(foto.rgba.size() / 4), 0.5);
    // The model's extent in the model window: the 6 x 4 m frame framed 1.5 times over the rectangle the
    // model is drawn in (the drawing rectangle less the title or logo band, the footer and the legend) by
    // the side that fits (pixels per metre p = min(w / 9, h / 6)), centred; the pixels other than the
    // background below the title strip and left of the legend (the node numbers sit beside their nodes,
    // within the tolerance).
    const view3d::DibujoVentana& d = view3d::dibujo_ventana;
    const std::array<double, 4> r{d.MarcoDibujo[0], d.MarcoDibujo[1] - d.AnchoLeyenda,
                                  d.MarcoDibujo[2] + d.AltoPie,
                                  d.MarcoDibujo[3] - std::max(d.AltoCabecera, d.AltoLogo)};
    const double w = r[1] - r[0], h = r[3] - r[2];
    const double ppm = std::min(w / 9.0, h / 6.0);
    int x0 = real.ancho, x1 = -1, y0 = real.alto, y1 = -1;
    const int arriba = static_cast<int>(view3d::dibujo_ventana.AltoCabecera) + 60;
    const int derecha = real.ancho - static_cast<int>(view3d::dibujo_ventana.AnchoLeyenda) - 70;
    for (int y = arriba; y < real.alto; ++y)
        for (int x = 0; x < derecha; ++x)
            if (!es(real, 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(real.ancho) + x),
                    fondo)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, x0);
    EXPECT_NEAR(x1 - x0, 6.0 * ppm, 20.0);
    EXPECT_NEAR(y1 - y0, 4.0 * ppm, 20.0);
    EXPECT_NEAR(0.5 * (x0 + x1), r[0] + w / 2.0, 12.0);
    // The same drawing off-screen at the same size gives the same pixels (a few edge pixels aside).
    const int ancho = real.ancho, alto = real.alto;
    kit::libera_gl_todo();
    kit::termina();
    vr::cierra_todas();
    Fl::check();
    prueba::reinicia_todo();
    app::reinicia_marco();
    const kit::Imagen fuera = dibuja(kit::Backend::sin_pantalla, ancho, alto);
    ASSERT_EQ(fuera.ancho, ancho);
    ASSERT_EQ(fuera.alto, alto);
    std::size_t distintos = 0;
    for (std::size_t i = 0; i + 3 < real.rgba.size(); i += 4)
        distintos += real.rgba[i] != fuera.rgba[i] || real.rgba[i + 1] != fuera.rgba[i + 1] ||
                     real.rgba[i + 2] != fuera.rgba[i + 2];
    EXPECT_LT(static_cast<double>(distintos) / static_cast<double>(real.rgba.size() / 4), 0.005);
}

// The special design problems' drawings on the real display: the footing and the girder drawn with their
// solids, the tower-leg footing in lines (plan and elevations), the model window's pixels mostly
// background with a share of drawing; the screenshots saved beside PONTREK_CAPTURA (its name with
// "-cim2.png", "-va10.png", "-cim5.png") when that is set.
TEST_F(VentanaModeloEnPantalla, GeometriaDeLosProblemasDeUsuario) {
    for (const std::string_view modelo : {"cim2.ptk", "va10.ptk", "cim5.ptk"}) {
        SCOPED_TRACE(modelo);
        const kit::Imagen foto = captura_cargado(modelo);
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(view3d::ajustes_dibujo.NPUN, modelo == "cim2.ptk" ? 49 : modelo == "va10.ptk" ? 189 : 63);
        if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
            static_cast<void>(
                kit::guarda_png(std::string(copia) + "-" + std::string(modelo.substr(0, 4)) + ".png", foto));
        kit::Imagen im;
        ASSERT_EQ(kit::lee_pixeles_gl(view3d::ventanas_modelo.modelo[0], im), 0);
        const auto fondo = rgb(view3d::paleta.FondoM.numero);
        std::size_t n_fondo = 0;
        for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4) n_fondo += es(im, i, fondo) ? 1 : 0;
        const double parte = static_cast<double>(n_fondo) / static_cast<double>(im.rgba.size() / 4);
        EXPECT_GT(parte, 0.3);
        EXPECT_LT(parte,
                  modelo == "cim5.ptk" ? 0.999 : 0.995);  // the girder and the legs' footing in outlines
        kit::libera_gl_todo();
        kit::termina();
        vr::cierra_todas();
        Fl::check();
        prueba::reinicia_todo();
        app::reinicia_marco();
    }
}

}  // namespace

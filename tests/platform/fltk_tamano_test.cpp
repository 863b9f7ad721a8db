// The frame and its windows change size as a desktop user makes them, on a real display under a window
// manager (Xvfb and openbox in the test command, which fails without a display; skipped elsewhere): the
// program starts with the example portal frame; the frame's size hints let it shrink and grow (a least size,
// no largest one equal to it); the user drags its corner, through the window manager, to a smaller and then
// to a tiny size; the kit and the program take each size the manager gave, the child windows are laid out
// again inside the new client area, the model window draws at its new size, and the frame never goes below
// its least size; at that least size the model window still shows the whole example frame.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/kit/fltk.h"
#include "platform/kit/graficos.h"
#include "platform/kit/internal.h"
#include "platform/kit/kit.h"
#include "store/bloques.h"
#include "store/servicios.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

namespace vr = kit::ventanas_reales;
using namespace prueba::usuario;

constexpr int kAnchoMinimo = 640, kAltoMinimo = 420;  // the least frame a user can make (see the kit)

class TamanoEnPantalla : public PantallaReal {
  protected:
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        Fl::add_timeout(0.3, responde);
    }
};

kit::Medidas medidas(int ventana) {
    const int previa = kit::ventana_actual();
    EXPECT_EQ(kit::selecciona_ventana(ventana), 0);
    const kit::Medidas m = kit::medidas_ventana();
    static_cast<void>(kit::selecciona_ventana(previa));
    return m;
}

// Every child window shown lies inside the frame's client area.
void hijas_dentro(const std::string& cuando) {
    SCOPED_TRACE(cuando);
    const kit::Medidas f = medidas(0);
    int vistas = 0;
    for (const auto& [ventana, v] : kit::estado_kit.ventanas) {
        if (ventana == 0 || (v.estilo & kit::kEstiloHija) == 0 || v.vista == kit::Vista::oculta) continue;
        SCOPED_TRACE("ventana " + std::to_string(ventana) + " " + v.titulo);
        ++vistas;
        const kit::Medidas m = medidas(ventana);
        EXPECT_GE(m.izquierda, f.izquierda_cliente);
        EXPECT_GE(m.arriba, f.arriba_cliente);
        EXPECT_LE(m.izquierda_cliente + m.ancho, f.izquierda_cliente + f.ancho);
        EXPECT_LE(m.arriba_cliente + m.alto, f.arriba_cliente + f.alto);
        EXPECT_GT(m.ancho, 0);
        EXPECT_GT(m.alto, 0);
    }
    EXPECT_GT(vistas, 0);
}

TEST_F(TamanoEnPantalla, TheFrameResizesLaysOutItsWindowsAndKeepsALeastSize) {
    ASSERT_NO_FATAL_FAILURE(arranca_y_analiza(carpeta_.ruta(), "portico.ptk"));
    Fl_Window* const marco = vr::ventana_fl(0);
    ASSERT_NE(marco, nullptr);
    espera_hasta([&] { return enmarcada(marco); });  // the manager frames the window

    // The hints the window manager reads: a least size, and no largest size equal to it.
    XSizeHints h{};
    long dados = 0;
    ASSERT_NE(XGetWMNormalHints(fl_display, fl_xid(marco), &h, &dados), 0);
    ASSERT_NE(h.flags & PMinSize, 0);
    EXPECT_LE(h.min_width, kAnchoMinimo);
    EXPECT_LE(h.min_height, kAltoMinimo);
    if ((h.flags & PMaxSize) != 0) {
        EXPECT_GT(h.max_width, h.min_width);
        EXPECT_GT(h.max_height, h.min_height);
    }
    hijas_dentro("al abrir");
    const kit::Medidas modelo_antes = medidas(view3d::ventanas_modelo.modelo[0]);

    // Smaller: the kit and the program have the size the manager gave; the windows fit in it again.
    arrastra_esquina(marco, 1000, 700);
    EXPECT_EQ(marco->w(), 1000);
    const kit::Medidas f = medidas(0);
    EXPECT_EQ(f.ancho, marco->w());
    EXPECT_EQ(f.alto + kit::kMenu + kit::kFilaBarras + kit::kBarraEstadoAlto, marco->h());
    hijas_dentro("1000 x 700");
    const int modelo = view3d::ventanas_modelo.modelo[0];  // the layout may open it anew
    const kit::Medidas modelo_despues = medidas(modelo);
    EXPECT_LT(modelo_despues.ancho, modelo_antes.ancho);
    // The model is drawn again at the model window's new size.
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(modelo, imagen), 0);
    EXPECT_EQ(imagen.ancho, modelo_despues.ancho);
    EXPECT_EQ(imagen.alto, modelo_despues.alto);

    // Tiny: the manager keeps the least size; the windows still fit.
    arrastra_esquina(marco, 200, 150);
    EXPECT_GE(marco->w(), kAnchoMinimo);
    EXPECT_GE(marco->h(), kAltoMinimo);
    EXPECT_EQ(medidas(0).ancho, marco->w());
    hijas_dentro("mínimo");
}

// At the least frame the example portal (columns (0,0)-(0,4) and (6,0)-(6,4), beam (0,4)-(6,4)) is seen
// whole in the model window: its four nodes fall inside the window, below the title lines and the logo
// letters and above the footer, and the beam is drawn along its length (a pixel of another colour than
// the background within three rows of each point of it at x = 0.5, 1.5 ... 5.5).
TEST_F(TamanoEnPantalla, TheLeastFrameShowsTheWholePortalBelowTheTitle) {
    ASSERT_NO_FATAL_FAILURE(arranca_y_analiza(carpeta_.ruta(), "portico.ptk"));
    Fl_Window* const marco = vr::ventana_fl(0);
    ASSERT_NE(marco, nullptr);
    espera_hasta([&] { return enmarcada(marco); });
    arrastra_esquina(marco, kAnchoMinimo, kAltoMinimo);
    ASSERT_EQ(marco->w(), kAnchoMinimo);
    ASSERT_EQ(marco->h(), kAltoMinimo);
    const int modelo = view3d::ventanas_modelo.modelo[0];
    const kit::Medidas m = medidas(modelo);
    const view3d::DibujoVentana& d = view3d::dibujo_ventana;
    const float arriba = std::max(d.AltoCabecera, d.AltoLogo);
    ASSERT_GT(arriba, 0.0f);  // the title lines were drawn
    const std::array<std::array<double, 2>, 4> nudos{{{0, 0}, {0, 4}, {6, 4}, {6, 0}}};
    for (const auto& n : nudos) {
        SCOPED_TRACE("nudo (" + std::to_string(n[0]) + ", " + std::to_string(n[1]) + ")");
        const auto p = pixel_modelo(n[0], n[1]);
        EXPECT_GE(p[0], 0);
        EXPECT_LT(p[0], m.ancho - static_cast<int>(d.AnchoLeyenda));
        EXPECT_GE(p[1], static_cast<int>(arriba));
        EXPECT_LT(p[1], m.alto - static_cast<int>(d.AltoPie));
    }
    std::vector<std::array<int, 2>> viga;
    for (double x = 0.5; x < 6.0; x += 1.0) viga.push_back(pixel_modelo(x, 4.0));
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(modelo, imagen), 0);
    ASSERT_EQ(imagen.ancho, m.ancho);
    ASSERT_EQ(imagen.alto, m.alto);
    const auto& paleta = view3d::paleta;
    const int fondo = paleta.FondoM.numero;
    const auto c = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
    const std::array<int, 3> rgb{c(paleta.RojoColores(fondo)), c(paleta.VerdeColores(fondo)),
                                 c(paleta.AzulColores(fondo))};
    const auto dibujado = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= imagen.ancho || y >= imagen.alto) return false;
        const std::size_t i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(imagen.ancho) +
                                   static_cast<std::size_t>(x));
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(imagen.rgba[i + k] - rgb[k]) > 1) return true;
        return false;
    };
    for (const auto& p : viga) {
        SCOPED_TRACE("viga en el pixel (" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ")");
        bool hay = false;
        for (int dy = -3; dy <= 3 && !hay; ++dy) hay = dibujado(p[0], p[1] + dy);
        EXPECT_TRUE(hay);
    }
}

// Every status-bar panel shows its text whole, on the bar: the frame's layout 2 as a wide child-window
// layout gives it (its parts add up to more than the bar, and its second part is a few pixels), with the
// texts a genetic run writes, at the screen's width and at a narrower frame.
TEST_F(TamanoEnPantalla, EveryStatusPanelIsWideEnoughForItsText) {
    kit::inicia(kit::Backend::ventanas);
    ASSERT_EQ(
        kit::abre_marco(kit::kEstiloMenuSistema | kit::kEstiloBarraEstado, {0, 0, 1592, 969}, 0, {}, "Marco"),
        0);
    store::datos_ventanas.ancho_pantalla = 1600;
    store::datos_ventanas.W1 = 800;
    store::datos_ventanas.W2 = 800;  // v = 2 (k = 2727): parts 2999, 136, 6272, 6681, 9272 and the rest
    store::ConfBarraEstado(2);
    const std::string textos[] = {"T-CPU:   0: 0: 8.206 (  0-    18)",
                                  "RMV",
                                  "Generación   18 de   25",
                                  "RMVU=   -0.3333 SRVU=   -0.3333 PU=   50.0000",
                                  "Mejor:    6.47000",
                                  "Listo"};
    for (std::size_t i = 0; i < std::size(textos); ++i)
        kit::barra_estado_texto(static_cast<int>(i) + 1, textos[i]);
    for (const int ancho : {1592, 1000}) {
        SCOPED_TRACE(ancho);
        kit::cambia_tamano(0, ancho, 600);
        vr::actualiza_ventanas();
        espera_hasta([&] { return vr::ventana_fl(0) != nullptr && vr::ventana_fl(0)->w() == ancho; });
        Fl_Window* const marco = vr::ventana_fl(0);
        ASSERT_NE(marco, nullptr);
        std::vector<Fl_Box*> paneles;
        busca_si<Fl_Box>(marco, [&](Fl_Box* b) {
            if (b->box() == FL_THIN_DOWN_BOX && b->y() > marco->h() - kit::kBarraEstadoAlto - 2)
                paneles.push_back(b);
            return false;
        });
        ASSERT_EQ(paneles.size(), std::size(textos));
        fl_font(FL_HELVETICA, 12);
        for (std::size_t i = 0; i < paneles.size(); ++i) {
            SCOPED_TRACE(textos[i]);
            EXPECT_GE(paneles[i]->w(), static_cast<int>(fl_width((" " + textos[i]).c_str())) + 4);
            EXPECT_LE(paneles[i]->x() + paneles[i]->w(), marco->w());
        }
    }
}

}  // namespace

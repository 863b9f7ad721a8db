// The model window's drawing checks run again in an FLTK GL window of the frame under an X display
// (Xvfb in the test command, which fails without one; skipped elsewhere): the same routines, the same
// expected pixels as off-screen (casos_dibujo.h).
#include "platform/kit/fltk.h"

// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>

#include <cstdlib>

#include "tests/platform/pantalla.h"
#include "tests/view3d/casos_dibujo.h"

namespace {

class DibujoVentanasReales : public prueba::EnPantalla, public prueba::ContextoGl {
  protected:
    void SetUp() override {
        EnPantalla::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        inicia_contexto();
        prueba::reinicia_dibujo();
        view3d::seleccion_raton.lineal = 0;
        view3d::seleccion_raton.solido = 1;
        ASSERT_EQ(kit::abre_marco(0, {20, 20, 800, 800}, 0, {}, "Modelo"), 0);
        kit::ventanas_reales::actualiza_ventanas();
        Fl::check();
        ventanas_reales_ = true;
    }
    void TearDown() override {
        if (abierta()) termina_contexto(HasFailure());
        EnPantalla::TearDown();
    }
};

TEST_F(DibujoVentanasReales, PuntoEnSuPixel) { prueba::caso_punto(*this, false); }
TEST_F(DibujoVentanasReales, RectanguloRellenoComoSuImagen) { prueba::caso_rectangulo(*this); }
TEST_F(DibujoVentanasReales, LineasConElPatronDeSuEstilo) { prueba::caso_punteado(*this); }
TEST_F(DibujoVentanasReales, TextoCentradoEnSuPunto) { prueba::caso_texto_centrado(*this); }

}  // namespace

// tests/view3d/modelo_gl.h: the drawing tests that need the program's files (messages read back from
// the warnings, errors and evolution files) or a model read and analysed: the display-model test set-up
// with an off-screen GL context beside it.
#pragma once

#include "tests/view3d/arnes_gl.h"
#include "tests/view3d/modelo_prueba.h"

namespace prueba {

class ModeloGl : public PruebaModeloDibujo, public ContextoGl {
  protected:
    void SetUp() override {
        PruebaModeloDibujo::SetUp();
        inicia_contexto();
        reinicia_dibujo();
    }
    void TearDown() override {
        termina_contexto(HasFailure());
        PruebaModeloDibujo::TearDown();
    }
};

}  // namespace prueba

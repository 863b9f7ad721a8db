// tests/support/pixel_modelo.h: where a model point falls in a model window, as a mouse message counts
// pixels, for the tests that point at the model (headless and on the real windows).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "view3d/view3d.h"

namespace prueba {

// The pixel (from the top left) of a model point under the window's current view, projected through the
// window's own matrices and viewport (a part of the window: rows are counted from the window's top).
inline std::array<int, 2> pixel_modelo(int ventana, double x, double y, double z = 0.0) {
    static_cast<void>(kit::selecciona_ventana(ventana));
    const int alto = kit::medidas_ventana().alto;
    static_cast<void>(kit::selecciona_gl(ventana));
    view3d::MatricesPicking();
    std::array<GLdouble, 16> mv{}, pr{};
    std::array<GLint, 4> vp{};
    glGetDoublev(GL_MODELVIEW_MATRIX, mv.data());
    glGetDoublev(GL_PROJECTION_MATRIX, pr.data());
    glGetIntegerv(GL_VIEWPORT, vp.data());
    GLdouble wx = 0, wy = 0, wz = 0;
    EXPECT_EQ(gluProject(x, y, z, mv.data(), pr.data(), vp.data(), &wx, &wy, &wz), GL_TRUE);
    return {static_cast<int>(std::lround(wx)), alto - static_cast<int>(std::lround(wy))};
}

}  // namespace prueba

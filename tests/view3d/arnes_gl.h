// The off-screen harness of the model window's drawing tests: a w x h OpenGL context (EGL, no display)
// in which a routine is compiled into a display list and called; its pixels (rows from the top) and its
// GL feedback are read back; on a failed check the test saves the image as a PNG in the test's
// temporary folder's parent (ARNES_GL_PNG, or /tmp) to look at.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace prueba {

using Rgb = std::array<std::uint8_t, 3>;

class ArnesGl : public ::testing::Test {
  protected:
    static constexpr int kVentana = 31;
    static constexpr GLuint kLista = 2302;  // the model's list

    void SetUp() override {
        reinicia_todo();
        kit::sin_pantalla::reinicia_graficos();
        view3d::IniPaletas();
        view3d::estado_textos = {};
        view3d::ajustes_dibujo.TextosTrueType = 0;
    }
    void TearDown() override {
        if (HasFailure() && !imagen_.rgba.empty()) {
            const char* carpeta = std::getenv("ARNES_GL_PNG");
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string ruta = std::string(carpeta != nullptr ? carpeta : "/tmp") + "/" +
                                     info->test_suite_name() + "." + info->name() + ".png";
            if (kit::guarda_png(ruta, imagen_) == 0) std::fprintf(stderr, "imagen: %s\n", ruta.c_str());
        }
        kit::sin_pantalla::reinicia_graficos();
    }

    // A context of w x h pixels, current, viewport and an orthographic projection of one unit per pixel
    // (x 0..w, y 0..h from the bottom), cleared to white.
    void abre(int w, int h) {
        ASSERT_EQ(kit::crea_contexto_gl(kVentana, w, h), 0);
        ancho_ = w;
        alto_ = h;
        view3d::ViewportModelo(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
        view3d::ProyeccionModelo(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
        glLoadIdentity();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The routine compiled into the model's list, the list called, the pixels read.
    void dibuja(const std::function<void()>& rutina) {
        glNewList(kLista, GL_COMPILE);
        rutina();
        glEndList();
        glCallList(kLista);
        kit::intercambia_gl(kVentana);
        ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen_), 0);
    }
    // The feedback of the routine's list: GL_3D vertices in window coordinates.
    std::vector<float> realimentacion(const std::function<void()>& rutina) {
        glNewList(kLista, GL_COMPILE);
        rutina();
        glEndList();
        std::vector<float> buffer(1 << 20);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        glCallList(kLista);
        const GLint n = glRenderMode(GL_RENDER);
        buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return buffer;
    }
    // Pixel (x, y) counted from the bottom left, as GL counts.
    [[nodiscard]] Rgb pixel(int x, int y) const {
        const auto i = 4 * (static_cast<std::size_t>(alto_ - 1 - y) * static_cast<std::size_t>(ancho_) +
                            static_cast<std::size_t>(x));
        return {imagen_.rgba[i], imagen_.rgba[i + 1], imagen_.rgba[i + 2]};
    }
    [[nodiscard]] bool encendido(int x, int y) const { return pixel(x, y) != Rgb{255, 255, 255}; }

    kit::Imagen imagen_;
    int ancho_ = 0, alto_ = 0;
};

}  // namespace prueba

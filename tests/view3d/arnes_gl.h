// The off-screen harness of the model window's drawing tests: a w x h OpenGL context (EGL, no display;
// or, for the tests run again under Xvfb, an FLTK GL window of the frame) in which a routine is compiled
// into a display list and called; its pixels (rows from the top), its GL feedback (parsed into points,
// lines and polygons) and its selection hits are read back; on a failed check the test saves the image
// as a PNG (ARNES_GL_PNG, or /tmp) to look at.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace prueba {

using Rgb = std::array<std::uint8_t, 3>;

// One primitive of a feedback buffer: GL_POINT_TOKEN, GL_LINE_TOKEN (both line tokens), GL_POLYGON_TOKEN
// or GL_BITMAP_TOKEN, with its window-coordinate vertices.
struct Primitiva {
    GLint tipo = 0;
    std::vector<std::array<float, 3>> v;
};

// The colour of a palette number as 8-bit RGB.
inline Rgb rgb_paleta(int color) {
    const auto c = [](float f) { return static_cast<std::uint8_t>(std::lround(f * 255.0f)); };
    return {c(view3d::paleta.RojoColores(color)), c(view3d::paleta.VerdeColores(color)),
            c(view3d::paleta.AzulColores(color))};
}

// The view's blocks as the drawing tests start from: palette, drawing settings, mouse state, text state.
inline void reinicia_dibujo() {
    view3d::paleta = {};
    view3d::IniPaletas();
    view3d::ajustes_dibujo = {};
    view3d::IniAjustesDibujo();
    view3d::seleccion_raton = {};
    view3d::estado_textos = {};
    view3d::errores_orientacion = {};
}

class ContextoGl {
  public:
    static constexpr GLuint kLista = 2302;  // the model's list

    // Real FLTK windows (under a display) instead of the off-screen context.
    bool ventanas_reales_ = false;

    void inicia_contexto() { kit::sin_pantalla::reinicia_graficos(); }
    void termina_contexto(bool fallo) {
        if (fallo && !imagen_.rgba.empty()) {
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
        ventana_ = 31;
        if (ventanas_reales_) {
            ventana_ = kit::abre_ventana(kit::kEstiloHija, {0, 0, 9999, 9999}, 0, 0, "Modelo");
            ASSERT_GT(ventana_, 0);
        }
        ASSERT_EQ(kit::crea_contexto_gl(ventana_, w, h), 0);
        ancho_ = w;
        alto_ = h;
        view3d::ViewportModelo(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
        view3d::ProyeccionModelo(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
        glLoadIdentity();
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // An orthographic projection of the model box x0..x1, y0..y1 over the whole window, depths -p..p.
    static void proyeccion(double x0, double x1, double y0, double y1, double p = 100.0) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(x0, x1, y0, y1, -p, p);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // The routine compiled into the model's list, the list called, the pixels read.
    void dibuja(const std::function<void()>& rutina) {
        glNewList(kLista, GL_COMPILE);
        rutina();
        glEndList();
        glCallList(kLista);
        kit::intercambia_gl(ventana_);
        ASSERT_EQ(kit::lee_pixeles_gl(ventana_, imagen_), 0);
    }
    // The feedback of the routine's list: GL_3D vertices in window coordinates. Mesa's feedback of a
    // replayed list that holds GLU spheres or disks crashes, so those are fed back as drawn (directa).
    std::vector<float> realimentacion(const std::function<void()>& rutina, bool directa = false) {
        if (!directa) {
            glNewList(kLista, GL_COMPILE);
            rutina();
            glEndList();
        }
        std::vector<float> buffer(1 << 20);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        if (directa)
            rutina();
        else
            glCallList(kLista);
        const GLint n = glRenderMode(GL_RENDER);
        buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return buffer;
    }
    // The feedback parsed into primitives.
    std::vector<Primitiva> primitivas(const std::function<void()>& rutina, bool directa = false) {
        const std::vector<float> f = realimentacion(rutina, directa);
        std::vector<Primitiva> r;
        auto vertice = [&](std::size_t i) { return std::array<float, 3>{f[i], f[i + 1], f[i + 2]}; };
        for (std::size_t i = 0; i < f.size();) {
            const auto t = static_cast<GLint>(f[i]);
            Primitiva p;
            if (t == GL_POINT_TOKEN || t == GL_BITMAP_TOKEN || t == GL_DRAW_PIXEL_TOKEN ||
                t == GL_COPY_PIXEL_TOKEN) {
                p = {t == GL_POINT_TOKEN ? GL_POINT_TOKEN : GL_BITMAP_TOKEN, {vertice(i + 1)}};
                i += 4;
            } else if (t == GL_LINE_TOKEN || t == GL_LINE_RESET_TOKEN) {
                p = {GL_LINE_TOKEN, {vertice(i + 1), vertice(i + 4)}};
                i += 7;
            } else if (t == GL_POLYGON_TOKEN) {
                const auto n = static_cast<std::size_t>(f[i + 1]);
                p.tipo = GL_POLYGON_TOKEN;
                for (std::size_t k = 0; k < n; ++k) p.v.push_back(vertice(i + 2 + 3 * k));
                i += 2 + 3 * n;
            } else {
                i += 2;  // pass-through token and its value
                continue;
            }
            r.push_back(std::move(p));
        }
        return r;
    }
    // The names hit by the routine's list in a pick box of 3 x 3 pixels centred on window pixel (x, y):
    // the names of every hit record, in order.
    std::vector<GLuint> seleccion(const std::function<void()>& rutina, double x, double y) {
        glNewList(kLista, GL_COMPILE);
        rutina();
        glEndList();
        std::vector<GLuint> buffer(4096);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        GLint vista[4];
        glGetIntegerv(GL_VIEWPORT, vista);
        GLdouble proyeccion[16];
        glGetDoublev(GL_PROJECTION_MATRIX, proyeccion);
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPickMatrix(x, y, 3.0, 3.0, vista);
        glMultMatrixd(proyeccion);
        glMatrixMode(GL_MODELVIEW);
        glCallList(kLista);
        const GLint hits = glRenderMode(GL_RENDER);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(proyeccion);
        glMatrixMode(GL_MODELVIEW);
        std::vector<GLuint> nombres;
        for (GLint h = 0, i = 0; h < hits; ++h) {
            const GLuint n = buffer[static_cast<std::size_t>(i)];
            for (GLuint k = 0; k < n; ++k) nombres.push_back(buffer[static_cast<std::size_t>(i) + 3 + k]);
            i += 3 + static_cast<GLint>(n);
        }
        return nombres;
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
    int ventana_ = 31;
};

class ArnesGl : public ::testing::Test, public ContextoGl {
  protected:
    static constexpr int kVentana = 31;

    void SetUp() override {
        reinicia_todo();
        inicia_contexto();
        reinicia_dibujo();
        view3d::ajustes_dibujo.TextosTrueType = 0;
    }
    void TearDown() override { termina_contexto(HasFailure()); }
};

// The lines of a message box's text (joined by CR LF), trailing blanks removed.
inline std::vector<std::string> lineas_caja(std::string_view texto) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i <= texto.size();) {
        const std::size_t j = std::min(texto.find("\r\n", i), texto.size());
        r.emplace_back(store::recorta(texto.substr(i, j - i)));
        i = j + 2;
    }
    return r;
}

// Every vertex of the primitives of a kind (0: any).
inline std::vector<std::array<float, 3>> vertices(const std::vector<Primitiva>& p, GLint tipo = 0) {
    std::vector<std::array<float, 3>> r;
    for (const Primitiva& q : p)
        if (tipo == 0 || q.tipo == tipo) r.insert(r.end(), q.v.begin(), q.v.end());
    return r;
}
inline int cuenta(const std::vector<Primitiva>& p, GLint tipo) {
    int n = 0;
    for (const Primitiva& q : p) n += q.tipo == tipo ? 1 : 0;
    return n;
}

}  // namespace prueba

// platform/kit/fltk_gl.cpp: the OpenGL contexts of the real windows. A graphics window's client area
// gets an Fl_Gl_Window (RGBA, double buffered, 24-bit depth) of the context's size; its GLX context is
// ours, made with the window's visual and sharing display lists with a root context that lives until
// libera_gl_todo, so lists survive the windows that compiled them. The program draws
// outside FLTK's drawing (selects, draws, swaps; a quick redraw is shown by a copy of the back buffer
// to the front); an expose shows the last frame again and asks the program for a redraw. Called through the
// table operaciones_gl by gl.cpp, and by fltk_ventanas.cpp, which keeps the OpenGL windows when it rebuilds a
// window. Reads the kit's windows (ventana_fl).
#include <FL/Fl.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Group.H>
#include <FL/x.H>
#include <GL/gl.h>
#include <GL/glx.h>

#include <map>
#include <string>

#include "platform/kit/fltk.h"

namespace kit::ventanas_reales {

namespace {

// The visual of every graphics window: RGBA 8 bits a channel, double buffered, 24-bit depth.
const int kAtributos[] = {
    GLX_RGBA,       GLX_RED_SIZE, 8,   GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_DOUBLEBUFFER,
    GLX_DEPTH_SIZE, 24,           None};

class VentanaGl;

struct ContextoGlx {
    VentanaGl* ventana = nullptr;  // owned by the kit window's FLTK window; nullptr once it is gone
    GLXContext contexto = nullptr;
    int ancho = 0, alto = 0;  // pixels
    bool dibujada = false;    // a frame was swapped onto the screen
};
struct EstadoGlx {
    GLXContext raiz = nullptr;             // never current: it holds the display lists the others share
    std::map<int, ContextoGlx> contextos;  // by kit window
};
EstadoGlx glx;

class VentanaGl : public Fl_Gl_Window {
  public:
    VentanaGl(int ventana, int x, int y, int w, int h) : Fl_Gl_Window(x, y, w, h), ventana_(ventana) {
        mode(kAtributos);
        end();
    }
    ~VentanaGl() override {
        const auto c = glx.contextos.find(ventana_);
        if (c != glx.contextos.end() && c->second.ventana == this) c->second.ventana = nullptr;
    }
    VentanaGl(const VentanaGl&) = delete;
    VentanaGl& operator=(const VentanaGl&) = delete;
    // FLTK's own drawing of the window (its context made current, draw, swap) is the program's: an
    // expose shows the last frame again (the back buffer keeps it) and becomes a redraw message.
    void flush() override {
        const auto c = glx.contextos.find(ventana_);
        if (c != glx.contextos.end() && c->second.dibujada && shown())
            glXSwapBuffers(fl_display, fl_xid(this));
        encola({.tipo = kRedibujo, .ventana = ventana_});
    }
    int handle(int evento) override {
        return mensaje_de_evento(ventana_, evento, *this, 0, 0) ? 1 : Fl_Gl_Window::handle(evento);
    }
    [[nodiscard]] int ventana() const { return ventana_; }

  private:
    int ventana_;
};

bool falla(std::string_view operacion, int ventana, std::string_view por_que) {
    detalle::rechaza(std::string(operacion) + ": ventana " + std::to_string(ventana) + ": " +
                     std::string(por_que));
    return false;
}

void suelta(ContextoGlx& c) {
    if (c.contexto != nullptr) {
        if (glXGetCurrentContext() == c.contexto) glXMakeCurrent(fl_display, None, nullptr);
        glXDestroyContext(fl_display, c.contexto);
    }
    if (VentanaGl* const w = c.ventana) {
        c.ventana = nullptr;
        w->hide();
        if (w->parent() != nullptr) w->parent()->remove(w);
        Fl::delete_widget(w);
    }
}

// The root context, made once with the visual the windows ask for. Returns: true when there is one.
bool raiz() {
    if (glx.raiz != nullptr) return true;
    XVisualInfo* const visual = glXChooseVisual(fl_display, fl_screen, const_cast<int*>(kAtributos));
    if (visual == nullptr) return false;
    glx.raiz = glXCreateContext(fl_display, visual, nullptr, True);
    XFree(visual);
    return glx.raiz != nullptr;
}

// A context for a shown window with the window's own visual, sharing the root's lists.
GLXContext contexto_de(const VentanaGl& w) {
    XWindowAttributes atributos{};
    if (XGetWindowAttributes(fl_display, fl_xid(&w), &atributos) == 0) return nullptr;
    XVisualInfo plantilla{};
    plantilla.visualid = XVisualIDFromVisual(atributos.visual);
    int n = 0;
    XVisualInfo* const visual = XGetVisualInfo(fl_display, VisualIDMask, &plantilla, &n);
    if (visual == nullptr) return nullptr;
    const GLXContext c = glXCreateContext(fl_display, visual, glx.raiz, True);
    XFree(visual);
    return c;
}

// A new window's first frame: its kit window's background colour (white when none was given), so that
// it shows the background at once instead of black until the program first draws in it.
void primer_cuadro(int ventana, ContextoGlx& c) {
    const GLXContext previo = glXGetCurrentContext();
    const GLXDrawable superficie = glXGetCurrentDrawable();
    if (glXMakeCurrent(fl_display, fl_xid(c.ventana), c.contexto) != True) return;
    const VentanaViva* const v = ventana_viva(ventana);
    const std::int32_t color = v == nullptr || v->fondo < 0 ? 0xFFFFFF : v->fondo;
    glClearColor(static_cast<float>(color & 255) / 255.0f, static_cast<float>((color >> 8) & 255) / 255.0f,
                 static_cast<float>((color >> 16) & 255) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glXSwapBuffers(fl_display, fl_xid(c.ventana));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // the back buffer too: an expose shows it
    c.dibujada = true;
    glXMakeCurrent(fl_display, previo != nullptr ? superficie : None, previo);
}

bool crea(int ventana, int ancho, int alto) {
    actualiza_ventanas();
    Fl_Window* const w = ventana_fl(ventana);
    if (w == nullptr || !w->shown() || !w->visible())
        return falla("crea_contexto_gl", ventana, "no está en pantalla");
    if (!raiz()) return falla("crea_contexto_gl", ventana, "GLX no da un visual RGBA doble con profundidad");
    const Rectangulo c = cliente_fl(ventana);
    Fl_Group::current(nullptr);  // made on its own, then put in the window (no group stays open)
    auto* const gl = new VentanaGl(ventana, c.x, c.y, ancho, alto);
    w->add(gl);
    gl->show();
    ContextoGlx nuevo{gl, gl->shown() ? contexto_de(*gl) : nullptr, ancho, alto, false};
    if (nuevo.contexto == nullptr) {
        suelta(nuevo);
        return falla("crea_contexto_gl", ventana, "GLX no creó el contexto");
    }
    primer_cuadro(ventana, glx.contextos[ventana] = nuevo);
    return true;
}

bool hace_actual(int ventana) {
    if (fl_display == nullptr) return ventana == 0;
    if (ventana == 0) return glXMakeCurrent(fl_display, None, nullptr) == True;
    const ContextoGlx& c = glx.contextos.at(ventana);
    if (c.ventana == nullptr || !c.ventana->shown())
        return falla("selecciona_gl", ventana, "su ventana OpenGL no está en pantalla");
    return glXMakeCurrent(fl_display, fl_xid(c.ventana), c.contexto) == True;
}

// The OpenGL window takes the new size; its context lets go of the drawable, so that binding it again
// (gl.cpp does) gives buffers of the new size.
bool redimensiona(int ventana, int ancho, int alto) {
    ContextoGlx& c = glx.contextos.at(ventana);
    if (c.ventana == nullptr) return falla("redimensiona_gl", ventana, "su ventana OpenGL se cerró");
    c.ventana->size(ancho, alto);
    c.ancho = ancho;
    c.alto = alto;
    Fl::flush();  // FLTK sends a subwindow's new size to the server when it flushes
    XSync(fl_display, False);
    if (glXGetCurrentContext() == c.contexto) glXMakeCurrent(fl_display, None, nullptr);
    return true;
}

void intercambia(int ventana) {
    ContextoGlx& c = glx.contextos.at(ventana);
    if (c.ventana == nullptr || !c.ventana->shown()) return;
    glXSwapBuffers(fl_display, fl_xid(c.ventana));
    c.dibujada = true;
}

void libera(int ventana) {
    const auto c = glx.contextos.find(ventana);
    if (c == glx.contextos.end()) return;
    suelta(c->second);
    glx.contextos.erase(c);
}

void libera_todo() {
    if (fl_display == nullptr) return;
    for (auto& [ventana, c] : glx.contextos) suelta(c);
    glx.contextos.clear();
    if (glx.raiz != nullptr) glXDestroyContext(fl_display, glx.raiz);
    glx.raiz = nullptr;
}

}  // namespace

const detalle::OperacionesGl operaciones_gl{crea,   hace_actual, redimensiona, intercambia,
                                            libera, libera_todo, GL_BACK};

bool es_ventana_gl(const Fl_Widget* w) { return dynamic_cast<const VentanaGl*>(w) != nullptr; }

bool lee_gl(const Fl_Widget* w, Imagen& imagen) {
    const auto* const gl = dynamic_cast<const VentanaGl*>(w);
    if (gl == nullptr) return false;
    const auto c = glx.contextos.find(gl->ventana());
    return c != glx.contextos.end() && c->second.ventana == gl && c->second.dibujada &&
           lee_pixeles_gl(gl->ventana(), imagen) == 0;
}

// coloca_gl = COLOCA GL: after a rebuild of a window, its OpenGL window at the client area's top-left
// corner again, at the context's size (a resize of the window scales its children).
void coloca_gl(int ventana) {
    const auto c = glx.contextos.find(ventana);
    if (c == glx.contextos.end() || c->second.ventana == nullptr) return;
    const Rectangulo r = cliente_fl(ventana);
    c->second.ventana->resize(r.x, r.y, c->second.ancho, c->second.alto);
}

}  // namespace kit::ventanas_reales

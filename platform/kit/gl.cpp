// gl.cpp: an OpenGL context per graphics window, whichever backend runs: the real windows' contexts
// (fltk_gl.cpp: GLX on Fl_Gl_Window) or off-screen ones, made here: Mesa's EGL on the surfaceless
// platform (no display needed) with a pbuffer surface of the window's size and a compatibility-profile
// context (display lists, the matrix stack, glReadPixels and GL_SELECT picking work). Either way the
// contexts share their display lists. An off-screen window keeps the last frame it was given and draws
// it only when its pixels are read: nobody sees them before, and rasterising a large model in software
// is most of a batch run's time. Called by the 3-D view and the graph windows (select, draw, read back)
// and by the window images; the backend of a context is the kit's backend when it is made.
// Calls EGL and GL through glvnd, so it lives in the same program as the real windows' GLX; an off-screen
// context first loads the module that links them (modulo.h).
// Notes: the EGL display is initialised once and never terminated: terminating it unloads Mesa's driver
// while its allocations are still owned by it (a leak checker then cannot even name them).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <utility>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/graficos_internos.h"
#include "platform/kit/modulo.h"

namespace kit {

namespace {

// --- What every backend shares: which window has a context of which backend, and the current one ---
struct Contexto {
    const detalle::OperacionesGl* backend = nullptr;
    int ancho = 0, alto = 0;       // pixels
    std::function<void()> cuadro;  // the frame kept until the pixels are read (off-screen only)
};
struct EstadoGl {
    std::map<int, Contexto> contextos;  // by window
    int actual = 0;                     // window whose context is current, 0: none
    const detalle::OperacionesGl* de_actual = nullptr;
    bool aplaza = true;             // off-screen frames kept until their pixels are read
    std::function<void()> prepara;  // runs before any pixels are read (kept by libera_gl_todo)
};
EstadoGl gl;

// --- The off-screen contexts: EGL, surfaceless ---
struct ContextoEgl {
    EGLContext contexto = EGL_NO_CONTEXT;
    EGLSurface superficie = EGL_NO_SURFACE;
};
struct EstadoEgl {
    bool intentado = false;  // the display was tried (once per run)
    EGLDisplay pantalla = EGL_NO_DISPLAY;
    EGLConfig configuracion = nullptr;
    EGLContext raiz = EGL_NO_CONTEXT;      // never current: it holds the display lists the others share
    std::map<int, ContextoEgl> contextos;  // by window
};
EstadoEgl egl;

bool tiene_extension(const char* lista, std::string_view nombre) {
    if (!lista) return false;
    for (std::string_view resto(lista); !resto.empty();) {
        const std::size_t fin = std::min(resto.find(' '), resto.size());
        if (resto.substr(0, fin) == nombre) return true;
        resto.remove_prefix(std::min(fin + 1, resto.size()));
    }
    return false;
}

// The surfaceless EGL display and a configuration with RGBA 8 bits, depth 24 and pbuffers, once.
// Returns: true when OpenGL can be had (a failure is an error, once).
bool inicia_egl() {
    if (egl.intentado) return egl.pantalla != EGL_NO_DISPLAY;
    egl.intentado = true;
    auto falla = [](std::string_view por_que) {
        detalle::sin_dibujo("OpenGL no disponible: " + std::string(por_que));
        return false;
    };
    if (detalle::modulo() == nullptr) return false;  // the loader's message says it
    if (!tiene_extension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
        return falla("EGL sin la plataforma surfaceless");
    const auto pantalla_de_plataforma =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!pantalla_de_plataforma) return falla("falta eglGetPlatformDisplayEXT");
    EGLDisplay pantalla = pantalla_de_plataforma(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint mayor = 0, menor = 0;
    if (pantalla == EGL_NO_DISPLAY || !eglInitialize(pantalla, &mayor, &menor)) return falla("eglInitialize");
    const EGLint atributos[] = {EGL_SURFACE_TYPE,
                                EGL_PBUFFER_BIT,
                                EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_BIT,
                                EGL_RED_SIZE,
                                8,
                                EGL_GREEN_SIZE,
                                8,
                                EGL_BLUE_SIZE,
                                8,
                                EGL_ALPHA_SIZE,
                                8,
                                EGL_DEPTH_SIZE,
                                24,
                                EGL_NONE};
    EGLint n = 0;
    if (!eglChooseConfig(pantalla, atributos, &egl.configuracion, 1, &n) || n < 1)
        return falla("ninguna configuración RGBA con profundidad y pbuffer");
    egl.pantalla = pantalla;
    return true;
}

EGLSurface crea_superficie(int ancho, int alto) {
    const EGLint atributos[] = {EGL_WIDTH, ancho, EGL_HEIGHT, alto, EGL_NONE};
    return eglCreatePbufferSurface(egl.pantalla, egl.configuracion, atributos);
}

void destruye(const ContextoEgl& c) {
    if (c.contexto != EGL_NO_CONTEXT) eglDestroyContext(egl.pantalla, c.contexto);
    if (c.superficie != EGL_NO_SURFACE) eglDestroySurface(egl.pantalla, c.superficie);
}

bool crea_egl(int ventana, int ancho, int alto) {
    if (!inicia_egl()) return false;
    if (!eglBindAPI(EGL_OPENGL_API)) {
        detalle::sin_dibujo("crea_contexto_gl: EGL no admite la API OpenGL");
        return false;
    }
    if (egl.raiz == EGL_NO_CONTEXT)
        egl.raiz = eglCreateContext(egl.pantalla, egl.configuracion, EGL_NO_CONTEXT, nullptr);
    const ContextoEgl c{egl.raiz == EGL_NO_CONTEXT
                            ? EGL_NO_CONTEXT
                            : eglCreateContext(egl.pantalla, egl.configuracion, egl.raiz, nullptr),
                        crea_superficie(ancho, alto)};
    if (c.contexto == EGL_NO_CONTEXT || c.superficie == EGL_NO_SURFACE) {
        destruye(c);
        detalle::sin_dibujo("crea_contexto_gl: EGL no creó el contexto de la ventana " +
                            std::to_string(ventana));
        return false;
    }
    egl.contextos[ventana] = c;
    return true;
}

bool hace_actual_egl(int ventana) {
    if (egl.pantalla == EGL_NO_DISPLAY) return ventana == 0;
    if (ventana == 0) return eglMakeCurrent(egl.pantalla, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    const ContextoEgl& c = egl.contextos.at(ventana);
    return eglMakeCurrent(egl.pantalla, c.superficie, c.superficie, c.contexto);
}

// A new surface of the new size for the same context (the caller makes it current again; the old
// surface goes when it stops being current).
bool redimensiona_egl(int ventana, int ancho, int alto) {
    const EGLSurface nueva = crea_superficie(ancho, alto);
    if (nueva == EGL_NO_SURFACE) {
        detalle::sin_dibujo("redimensiona_gl: EGL no creó la superficie de la ventana " +
                            std::to_string(ventana));
        return false;
    }
    ContextoEgl& c = egl.contextos.at(ventana);
    const EGLSurface vieja = c.superficie;
    c.superficie = nueva;
    eglDestroySurface(egl.pantalla, vieja);
    return true;
}

// A pbuffer has one buffer: what was drawn is what the window shows once every command is done.
void intercambia_egl(int /*ventana*/) { glFinish(); }

void libera_egl(int ventana) {
    const auto c = egl.contextos.find(ventana);
    if (c == egl.contextos.end()) return;
    destruye(c->second);
    egl.contextos.erase(c);
}

void libera_todo_egl() {
    if (egl.pantalla == EGL_NO_DISPLAY) return;
    (void)hace_actual_egl(0);
    for (auto& [ventana, c] : egl.contextos) destruye(c);
    egl.contextos.clear();
    if (egl.raiz != EGL_NO_CONTEXT) eglDestroyContext(egl.pantalla, egl.raiz);
    egl.raiz = EGL_NO_CONTEXT;
    eglReleaseThread();
}

// --- The kit's routines over either backend ---

// Makes a window's context current (0: none); a context of the other backend is released first, since
// glvnd lets a thread hold one API's context at a time. Returns: true done.
bool hace_actual(int ventana) {
    const detalle::OperacionesGl* const destino = ventana == 0 ? nullptr : gl.contextos.at(ventana).backend;
    if (gl.de_actual != nullptr && gl.de_actual != destino) {
        if (!gl.de_actual->hace_actual(0)) return false;
        gl.actual = 0;
        gl.de_actual = nullptr;
    }
    if (destino != nullptr && !destino->hace_actual(ventana)) return false;
    gl.actual = ventana;
    gl.de_actual = destino;
    return true;
}

bool tamano_valido(int ventana, int ancho, int alto, std::string_view operacion) {
    if (ancho >= 1 && alto >= 1) return true;
    detalle::rechaza(std::string(operacion) + ": tamaño " + std::to_string(ancho) + " x " +
                     std::to_string(alto) + " no válido para la ventana " + std::to_string(ventana));
    return false;
}

Contexto* busca(int ventana, std::string_view operacion) {
    const auto c = gl.contextos.find(ventana);
    if (c != gl.contextos.end()) return &c->second;
    detalle::rechaza(std::string(operacion) + ": la ventana " + std::to_string(ventana) +
                     " no tiene contexto OpenGL");
    return nullptr;
}

}  // namespace

const detalle::OperacionesGl detalle::gl_fuera_de_pantalla{
    crea_egl, hace_actual_egl, redimensiona_egl, intercambia_egl, libera_egl, libera_todo_egl, 0};

// crea_contexto_gl = CREA CONTEXTO GL: the OpenGL context of a window, made current. With real windows
// the window must be on the screen: its client area gets an OpenGL window of that size.
//   ventana      [in] window handle, not 0
//   ancho, alto  [in] size in pixels, >= 1
// Returns: 0 done (a window that has one already is resized instead, keeping its display lists);
//          1 bad size or no OpenGL to be had (an error).
int crea_contexto_gl(int ventana, int ancho, int alto) {
    if (ventana == 0 || !tamano_valido(ventana, ancho, alto, "crea_contexto_gl")) return 1;
    if (gl.contextos.contains(ventana)) return redimensiona_gl(ventana, ancho, alto);
    const detalle::OperacionesGl& b =
        backend() == Backend::ventanas ? *detalle::modulo_cargado()->gl : detalle::gl_fuera_de_pantalla;
    if (!b.crea(ventana, ancho, alto)) return 1;
    gl.contextos[ventana] = {&b, ancho, alto, {}};
    if (!hace_actual(ventana)) {
        libera_gl(ventana);
        detalle::rechaza("crea_contexto_gl: el contexto de la ventana " + std::to_string(ventana) +
                         " no se pudo hacer actual");
        return 1;
    }
    detalle::anota("contexto OpenGL de la ventana " + std::to_string(ventana) + ": " + std::to_string(ancho) +
                   " x " + std::to_string(alto));
    return 0;
}

// selecciona_gl = SELECCIONA GL: the window whose context takes the next GL calls; 0: none.
// Returns: 0 done; 1 the window has no context (an error) or it cannot be made current.
int selecciona_gl(int ventana) {
    if (ventana != 0 && !busca(ventana, "selecciona_gl")) return 1;
    return hace_actual(ventana) ? 0 : 1;
}

// redimensiona_gl = REDIMENSIONA GL: the window's drawing buffers take the new size, the context stays
// (its display lists survive; its pixels do not: the window is drawn again).
// Returns: 0 done; 1 no context, bad size or the backend refused (recorded; the old size stays).
int redimensiona_gl(int ventana, int ancho, int alto) {
    Contexto* c = busca(ventana, "redimensiona_gl");
    if (!c || !tamano_valido(ventana, ancho, alto, "redimensiona_gl")) return 1;
    if (c->ancho == ancho && c->alto == alto) return 0;
    if (!c->backend->redimensiona(ventana, ancho, alto)) return 1;
    c->ancho = ancho;
    c->alto = alto;
    c->cuadro = nullptr;
    if (gl.actual == ventana) (void)c->backend->hace_actual(ventana);
    return 0;
}

// lee_pixeles_gl = LEE PIXELES GL: what the window's context has drawn, as an RGBA image (rows from
// the top): real windows' from their back buffer, which holds the last frame also after the swap and
// is not hidden by the windows over them; the drawing left undone is done first (prepara_lectura_gl) and
// an off-screen window draws the frame it kept. The current context is left as it was.
// Returns: 0 done; 1 no context (an error), an image of more than kPixelesImagen pixels, or it cannot be
//          made current.
int lee_pixeles_gl(int ventana, Imagen& imagen) {
    const int previa = gl.actual;
    detalle::prepara_lectura();
    Contexto* c = busca(ventana, "lee_pixeles_gl");
    if (!c) return 1;
    if (detalle::demasiado_grande("lee_pixeles_gl", c->ancho, c->alto)) return 1;
    if (gl.actual != ventana && !hace_actual(ventana)) return 1;
    if (c->cuadro) std::exchange(c->cuadro, nullptr)();
    glFinish();
    const auto fila = static_cast<std::size_t>(c->ancho) * 4;
    std::vector<std::uint8_t> abajo_arriba(fila * static_cast<std::size_t>(c->alto));
    GLint alineacion = 4, buffer = 0;  // the drawing code's own packing and read buffer are put back
    glGetIntegerv(GL_PACK_ALIGNMENT, &alineacion);
    glGetIntegerv(GL_READ_BUFFER, &buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (c->backend->buffer_lectura != 0) glReadBuffer(c->backend->buffer_lectura);
    glReadPixels(0, 0, c->ancho, c->alto, GL_RGBA, GL_UNSIGNED_BYTE, abajo_arriba.data());
    glReadBuffer(static_cast<GLenum>(buffer));
    glPixelStorei(GL_PACK_ALIGNMENT, alineacion);
    imagen.ancho = c->ancho;
    imagen.alto = c->alto;
    imagen.rgba.resize(abajo_arriba.size());
    for (std::size_t y = 0; y < static_cast<std::size_t>(c->alto); ++y)
        std::memcpy(imagen.rgba.data() + y * fila,
                    abajo_arriba.data() + (static_cast<std::size_t>(c->alto) - 1 - y) * fila, fila);
    if (gl.actual != previa && (previa == 0 || gl.contextos.contains(previa))) (void)hace_actual(previa);
    return 0;
}

// intercambia_gl = INTERCAMBIA GL: the end of a frame of the current window: everything drawn is in its
// pixels (a real window shows it: its buffers are swapped). A context that is not current has nothing
// pending: making another current flushed it.
void intercambia_gl(int ventana) {
    if (gl.actual == ventana && ventana != 0) gl.contextos.at(ventana).backend->intercambia(ventana);
}

void libera_gl(int ventana) {
    const auto c = gl.contextos.find(ventana);
    if (c == gl.contextos.end()) return;
    if (gl.actual == ventana) (void)hace_actual(0);
    c->second.backend->libera(ventana);
    gl.contextos.erase(c);
}

// dibuja_cuadro_gl = DIBUJA CUADRO GL: see graficos.h. The window must be the current one (else an
// error, nothing drawn).
void dibuja_cuadro_gl(int ventana, std::function<void()> dibujo) {
    Contexto* c = busca(ventana, "dibuja_cuadro_gl");
    if (!c) return;
    if (gl.actual != ventana) {
        detalle::rechaza("dibuja_cuadro_gl: la ventana " + std::to_string(ventana) + " no es la actual");
        return;
    }
    if (gl.aplaza && c->backend == &detalle::gl_fuera_de_pantalla) {
        c->cuadro = std::move(dibujo);
        return;
    }
    c->cuadro = nullptr;
    dibujo();
}

void descarta_cuadro_gl(int ventana) {
    if (const auto c = gl.contextos.find(ventana); c != gl.contextos.end()) c->second.cuadro = nullptr;
}

bool cuadro_pendiente_gl(int ventana) {
    const auto c = gl.contextos.find(ventana);
    return c != gl.contextos.end() && c->second.cuadro != nullptr;
}

void aplaza_cuadros_gl(bool activo) { gl.aplaza = activo; }

bool cuadros_aplazados() { return gl.aplaza && backend() == Backend::sin_pantalla; }

void prepara_lectura_gl(std::function<void()> preparacion) { gl.prepara = std::move(preparacion); }

void detalle::prepara_lectura() {
    if (gl.prepara) gl.prepara();
}

void libera_gl_todo() {
    (void)hace_actual(0);
    std::function<void()> prepara = std::move(gl.prepara);
    gl = {};
    gl.prepara = std::move(prepara);
    libera_todo_egl();
    if (const detalle::Modulo* const m = detalle::modulo_cargado()) m->gl->libera_todo();
}

bool tiene_contexto_gl(int ventana) { return gl.contextos.contains(ventana); }

int ventana_gl_actual() { return gl.actual; }

// dibujo_directo_gl = DIBUJO DIRECTO GL: see graficos.h. The drawing goes on into the picture the
// window keeps (a real window's back buffer, which holds every pixel of the last frame); the end shows
// it whole. Nothing without a current context.
void dibujo_directo_gl(bool activo) {
    if (activo || gl.de_actual == nullptr) return;
    if (gl.de_actual->buffer_lectura == 0) {
        glFlush();
        return;
    }
    const Contexto& c = gl.contextos.at(gl.actual);
    detalle::copia_al_frente_gl(c.ancho, c.alto);
}

// copia_al_frente_gl: see graficos_internos.h. A quick redraw draws only inside its scissor box; drawn
// straight into a front buffer that the driver keeps apart (Mesa's software rasteriser under X), the
// window would show that buffer's stale pixels around the box, so the whole window is copied.
void detalle::copia_al_frente_gl(int ancho, int alto) {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_PIXEL_MODE_BIT | GL_CURRENT_BIT | GL_VIEWPORT_BIT |
                 GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, ancho, alto);
    for (const GLenum prueba : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_ALPHA_TEST, GL_BLEND,
                                GL_COLOR_LOGIC_OP, GL_FOG, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_DITHER})
        glDisable(prueba);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelZoom(1.0f, 1.0f);
    glReadBuffer(GL_BACK);
    glDrawBuffer(GL_FRONT);
    glRasterPos2f(-1.0f, -1.0f);  // the bottom-left corner of the window
    glCopyPixels(0, 0, ancho, alto, GL_COLOR);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    glFlush();
}

namespace {

// The band's outline in XOR, in pixels from the top left of a window alto pixels high.
void traza_banda(int forma, int x0, int y0, int x1, int y1, int alto) {
    constexpr int kElipse = 5;
    constexpr int kPasos = 64;
    const auto gx = [](int x) { return static_cast<float>(x) + 0.5f; };
    const auto gy = [alto](int y) { return static_cast<float>(alto - y) - 0.5f; };
    glBegin(GL_LINE_LOOP);
    if (forma == kElipse) {
        const float cx = 0.5f * (gx(x0) + gx(x1)), cy = 0.5f * (gy(y0) + gy(y1));
        const float rx = 0.5f * std::abs(gx(x1) - gx(x0)), ry = 0.5f * std::abs(gy(y1) - gy(y0));
        for (int k = 0; k < kPasos; ++k) {
            const float t = 6.2831853f * static_cast<float>(k) / kPasos;
            glVertex2f(cx + rx * std::cos(t), cy + ry * std::sin(t));
        }
    } else {
        glVertex2f(gx(x0), gy(y0));
        glVertex2f(gx(x1), gy(y0));
        glVertex2f(gx(x1), gy(y1));
        glVertex2f(gx(x0), gy(y1));
    }
    glEnd();
}

}  // namespace

// banda_elastica_gl = BANDA ELASTICA GL: see graficos.h. Without a current context the band is not drawn
// and the input runs all the same.
int banda_elastica_gl(int forma, int x0, int y0, int& fin_x, int& fin_y) {
    const bool dibuja = gl.actual != 0;
    const int alto = dibuja ? gl.contextos.at(gl.actual).alto : 0;
    const int ancho = dibuja ? gl.contextos.at(gl.actual).ancho : 0;
    auto traza = [&](int x1, int y1) {
        if (!dibuja || (x1 == x0 && y1 == y0)) return;
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0.0, ancho, 0.0, alto, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glViewport(0, 0, ancho, alto);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_LINE_STIPPLE);
        glLineWidth(1.0f);
        glEnable(GL_COLOR_LOGIC_OP);
        glLogicOp(GL_XOR);
        glColor3f(1.0f, 1.0f, 1.0f);
        dibujo_directo_gl(true);
        traza_banda(forma, x0, y0, x1, y1, alto);
        dibujo_directo_gl(false);
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopAttrib();
    };
    fin_x = x0;
    fin_y = y0;
    const bool movimientos = tipo_activo(kRatonMovido), sueltas = tipo_activo(kRatonSoltado);
    activa_tipo(kRatonMovido, true);
    activa_tipo(kRatonSoltado, true);
    Mensaje m;
    int tipo = 0;
    for (;;) {
        tipo = espera_mensaje(m);
        if (tipo != kRatonMovido) break;
        traza(fin_x, fin_y);  // the previous outline erased
        fin_x = m.x;
        fin_y = m.y;
        traza(fin_x, fin_y);
    }
    traza(fin_x, fin_y);
    activa_tipo(kRatonMovido, movimientos);
    activa_tipo(kRatonSoltado, sueltas);
    if (tipo == kRatonPulsado || tipo == kRatonSoltado) {
        fin_x = m.x;
        fin_y = m.y;
    }
    return tipo;
}

}  // namespace kit

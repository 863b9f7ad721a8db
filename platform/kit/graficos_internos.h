// platform/kit/graficos_internos.h: what the files of the grids, images, printing and OpenGL share:
// their transcript lines and errors, file names for the system and whole-file writes, and the resets
// each file offers to sin_pantalla::reinicia_graficos.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kit/graficos.h"

namespace kit::detalle {

// --- imagenes.cpp ---
// The largest image of a window, in pixels (16384 x 16384): a window the scripts may make 32767 pixels
// wide and high has no picture of its own. demasiado_grande: true, after the routine's error, for an
// image of more.
inline constexpr std::int64_t kPixelesImagen = std::int64_t{16384} * 16384;
[[nodiscard]] bool demasiado_grande(std::string_view rutina, int ancho, int alto);

// --- graficos.cpp ---
void anota(std::string linea);    // what was done (file written, job printed): a transcript line
void rechaza(std::string linea);  // a call ignored or failed: an error (also in the transcript)
// A drawing that cannot be made (no module of the windows, no OpenGL to be had): a transcript line and, echo
// on, the standard error; no error of the run, which ends with the status it would have had. The line is
// kept until toma_sin_dibujo takes it: why the last drawing could not be made (empty: none since).
void sin_dibujo(const std::string& linea);
[[nodiscard]] std::string toma_sin_dibujo();
// A file the system refused to write (trailing blanks of the name dropped): kept with the reason among the
// failed writes, which the program names once (with the reason), and a transcript line; not an error of
// the kit's own, which would name the file a second time.
void no_escrito(std::string_view ruta, std::string_view razon);
// A Windows-1252 file name, trailing blanks dropped, as the system takes it (UTF-8).
[[nodiscard]] std::string ruta_sistema(std::string_view ruta);
// Writes a whole file (bytes as given). Returns 0 (the caller tells what it wrote); 1 when it cannot be
// written (no_escrito).
[[nodiscard]] int escribe_archivo(std::string_view ruta, std::string_view bytes);

// The OpenGL contexts of one backend: off-screen (gl.cpp, EGL) or the real windows' (fltk_gl.cpp, GLX).
// gl.cpp keeps which window has a context of which backend, checks the arguments, tracks the current
// window and reads the pixels; a backend only makes, binds, resizes, swaps and destroys. Every context
// of a backend shares its display lists with the others of that backend (and they survive as long as
// the backend keeps any context, or until libera_todo).
struct OperacionesGl {
    // A context for the window, of ancho x alto pixels, not made current. false: none to be had (the
    // backend has recorded why).
    bool (*crea)(int ventana, int ancho, int alto);
    bool (*hace_actual)(int ventana);  // 0: none current
    bool (*redimensiona)(int ventana, int ancho, int alto);
    void (*intercambia)(int ventana);  // the window is current
    void (*libera)(int ventana);       // not current any more
    void (*libera_todo)();             // every context and the lists they share
    unsigned buffer_lectura;           // the GL buffer the pixels are read from (GL_BACK, ...)
};
extern const OperacionesGl gl_fuera_de_pantalla;  // gl.cpp
// Runs what must run before pixels are read (prepara_lectura_gl; gl.cpp).
void prepara_lectura();
// Shows the current context's back buffer (ancho x alto pixels) whole: copied into the front buffer
// and flushed, the back buffer left as it was (gl.cpp).
void copia_al_frente_gl(int ancho, int alto);

// Resets, one per file.
void reinicia_rejillas();      // rejillas.cpp
void reinicia_imagenes();      // imagenes.cpp
void reinicia_impresion();     // impresion.cpp
void reinicia_presentacion();  // presentacion.cpp

}  // namespace kit::detalle

// platform/kit/modulo.h: the module of the real windows and the drawing libraries, loaded when first needed.
// The real-window backend (FLTK on X11, its OpenGL windows and printing) is a shared library of its own,
// pontrek2024_ventanas.so, beside the program; it links FLTK, X11, OpenGL (GL, GLU, EGL, GLX), FreeType,
// libpng and libjpeg, which the program and the kit's core do not. A run that makes no window and no image
// never loads it, so it maps none of those libraries. The core calls the C functions of those libraries
// through jumps of its own (enlaces.cpp) that the module's loading binds to them: until then they do
// nothing and return 0, as OpenGL does without a current context; every caller that needs one of them
// (a context made, an image file written or read, a font's glyphs, the display opened) loads the module
// first, and makes nothing when it cannot be had: a drawing that cannot be made is the loader's message,
// never an error that changes how the run ends.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"

namespace kit::detalle {

// What the module gives the core: the real-window backend.
struct Modulo {
    const Operaciones* operaciones;  // the backend's table
    bool (*abre_pantalla)();         // opens the display DISPLAY names; false when it cannot be opened
    const OperacionesGl* gl;         // the OpenGL contexts of the real windows
    // A print job drawn by the real windows (ventanas_reales::imprime).
    int (*imprime)(std::string& archivo, std::string_view titulo, std::span<const std::string> lineas,
                   const Imagen* imagen);
};

// The file of the module, looked for beside the program (the build puts it beside the program and links
// it there for every test and benchmark binary).
inline constexpr const char* kArchivoModulo = "pontrek2024_ventanas.so";
// The name of the module's entry, which returns its Modulo.
inline constexpr const char* kEntradaModulo = "pontrek2024_modulo_ventanas";

// The module, loaded at the first call (and the libraries' functions bound); nullptr when it cannot be
// loaded (tried once a run; the message aviso_sin_modulo is then a transcript line and, echo on, on the
// standard error: what needed the module is not made, and that is no error of the run).
[[nodiscard]] const Modulo* modulo();
// The module when a call has loaded it already, else nullptr (it is not loaded for this).
[[nodiscard]] const Modulo* modulo_cargado();
// The message of a module that could not be loaded, with the loader's reason (Windows-1252).
[[nodiscard]] std::string aviso_sin_modulo();
// Binds the jumps of the libraries' functions to their definitions in the loaded module (enlaces.cpp).
void enlaza_funciones(void* modulo);

}  // namespace kit::detalle

extern "C" const kit::detalle::Modulo* pontrek2024_modulo_ventanas();

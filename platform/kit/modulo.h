// platform/kit/modulo.h: the module of the real windows and the drawing libraries, loaded when first needed.
// The real-window backend (FLTK on X11, its OpenGL windows and printing) is a shared library of its own,
// pontrek2024_ventanas.so, beside the program; it links FLTK, X11, OpenGL (GL, GLU, EGL, GLX), FreeType,
// libpng and libjpeg, which the program and the kit's core do not. A run that makes no window and no image
// never loads it, so it maps none of those libraries. The core calls the C functions of those libraries
// through the module's table of typed pointers (funciones_dibujo.h), which it takes when it loads the
// module; every caller that needs one of them (a context made, an image file written or read, a font's
// glyphs, the display opened) loads the module first, and makes nothing when it cannot be had: a drawing
// that cannot be made is the loader's message, never an error that changes how the run ends. Only a module
// made for this program is loaded: its file is checked whole and its stamp (sello_modulo.h) compared before
// the loader maps it, and its entry compares the core's stamp with its own; any other is refused as a
// missing one is.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"

namespace kit::detalle {

struct FuncionesDibujo;  // tabla_dibujo.h

// What the module gives the core: the real-window backend and the drawing libraries' functions.
struct Modulo {
    const Operaciones* operaciones;  // the backend's table
    bool (*abre_pantalla)();         // opens the display DISPLAY names; false when it cannot be opened
    const OperacionesGl* gl;         // the OpenGL contexts of the real windows
    // A print job drawn by the real windows (ventanas_reales::imprime).
    int (*imprime)(std::string& archivo, std::string_view titulo, std::span<const std::string> lineas,
                   const Imagen* imagen);
    const FuncionesDibujo* funciones;  // the libraries' functions, every pointer set (enlaces.cpp)
};

// The file of the module, looked for beside the program (the build puts it beside the program and links
// it there for every test and benchmark binary).
inline constexpr const char* kArchivoModulo = "pontrek2024_ventanas.so";
// The name of the module's entry, which takes the core's stamp and returns its Modulo (nullptr when the
// stamp is not its own).
inline constexpr const char* kEntradaModulo = "pontrek2024_modulo_ventanas";

// The module, loaded at the first call (and its table of the libraries' functions taken); nullptr when it
// cannot be loaded (tried once a run; the message aviso_sin_modulo is then a transcript line and, echo on,
// on the standard error: what needed the module is not made, and that is no error of the run).
[[nodiscard]] const Modulo* modulo();
// The module when a call has loaded it already, else nullptr (it is not loaded for this).
[[nodiscard]] const Modulo* modulo_cargado();
// The message of a module that could not be loaded, with the reason (Windows-1252).
[[nodiscard]] std::string aviso_sin_modulo();

}  // namespace kit::detalle

extern "C" const kit::detalle::Modulo* pontrek2024_modulo_ventanas(const char* sello);

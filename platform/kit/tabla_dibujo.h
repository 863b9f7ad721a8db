// platform/kit/tabla_dibujo.h: the table of the drawing libraries' functions (OpenGL, GLU, EGL, FreeType,
// libpng, libjpeg): one typed pointer for each name of the list platform/kit/funciones_dibujo.lst, of the
// type the library's own header declares. The module of the real windows links the libraries and fills the
// table (enlaces.cpp); the core takes it when it loads the module (modulo.cpp), each pointer checked, and
// calls through it by the names of funciones_dibujo.h.
#pragma once

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <ft2build.h>
#include <png.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

// clang-format off
#include <cstdio>     // before jpeglib.h, which uses FILE and size_t without including their headers
#include <jpeglib.h>
// clang-format on

#include "platform/kit/funciones_dibujo_lista.h"  // made by the build: KIT_FUNCIONES_DIBUJO(X)

namespace kit::detalle {

#define KIT_PUNTERO(nombre) decltype(&::nombre) nombre;
struct FuncionesDibujo {
    KIT_FUNCIONES_DIBUJO(KIT_PUNTERO)
};
#undef KIT_PUNTERO

// The module's table once the module is loaded and its table checked whole; nullptr before (modulo.cpp).
extern const FuncionesDibujo* funciones_dibujo;

}  // namespace kit::detalle

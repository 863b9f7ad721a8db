// platform/kit/funciones_dibujo.h: the C functions of the drawing libraries (OpenGL, GLU, EGL, FreeType,
// libpng, libjpeg) as the kit, the 3-D view, the graphs and their tests call them: by their own names, each
// of which, after this header, calls through the table of the module of the real windows (tabla_dibujo.h),
// so the program links none of those libraries and a run that draws nothing maps none of them. The table
// is there only once the module is loaded and its table found whole, which everything that draws, reads
// or writes an image file or renders a font asks for first (detalle::modulo(), or a context made): a call
// before that meets no table and stops the process at once, so it can never pass for a call that did
// nothing. Built with PONTREK_ENLACE_DIRECTO the program links the libraries and the names are theirs.
// Include this header instead of the libraries' own; a name called and not in funciones_dibujo.lst is an
// undefined reference at the program's link.
#pragma once

#include "platform/kit/tabla_dibujo.h"

#ifndef PONTREK_ENLACE_DIRECTO
#include "platform/kit/funciones_dibujo_nombres.h"  // made by the build: one call through the table a name
#endif

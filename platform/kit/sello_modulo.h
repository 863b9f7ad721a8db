// platform/kit/sello_modulo.h: the stamp of the module of the real windows: what a module must have been
// built with to be this program's (the version of the core's calls into it, the build's options, the
// compiler, and the names of the table of the drawing libraries, in order). The module carries it in a
// section of its file, where the core reads it before the loader maps the file (modulo.cpp), and its entry
// compares the core's with its own before it gives anything: a module of another build, another version
// or other options is refused as a missing one is. Included by modulo.cpp and enlaces.cpp only, which the
// build gives the options.
#pragma once

#include <array>

#include "platform/kit/tabla_dibujo.h"

#ifndef PONTREK_OPCIONES_MODULO
#error "the build gives the files that make or check the module's stamp PONTREK_OPCIONES_MODULO"
#endif

namespace kit::detalle {

// The version (after "version") counts the changes of what the core and the module give each other
// (modulo.h): one more each time it changes.
#define KIT_NOMBRE_EN_SELLO(nombre) " " #nombre
inline constexpr auto kSelloModulo =
    std::to_array("pontrek2024: modulo de ventanas y dibujos, version 2; " PONTREK_OPCIONES_MODULO
                  "; " __VERSION__ ";" KIT_FUNCIONES_DIBUJO(KIT_NOMBRE_EN_SELLO));
#undef KIT_NOMBRE_EN_SELLO

// The section of the module's file that holds the stamp.
inline constexpr const char* kSeccionSello = ".pontrek2024_sello";

}  // namespace kit::detalle

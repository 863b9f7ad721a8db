// platform/kit/enlaces.cpp: the module's entry and what it gives the core: the real-window backend
// (fltk*.cpp) and the table of the drawing libraries' functions (tabla_dibujo.h), each pointer the address
// of the library's function, which the module links; and the module's stamp (sello_modulo.h), in a section
// of its own that the core reads from the file before it loads it. Built into the module; called by the
// core's loader (modulo.cpp).
#include <cstring>

#include "platform/kit/fltk.h"
#include "platform/kit/modulo.h"
#include "platform/kit/sello_modulo.h"

namespace {

#define KIT_DIRECCION(nombre) .nombre = &::nombre,
constexpr kit::detalle::FuncionesDibujo kFunciones{KIT_FUNCIONES_DIBUJO(KIT_DIRECCION)};
#undef KIT_DIRECCION

}  // namespace

// The stamp in the module's file, where the core reads it before the loader maps the file.
extern "C" [[gnu::used,
             gnu::section(".pontrek2024_sello")]] const std::array<char, kit::detalle::kSelloModulo.size()>
    pontrek2024_sello_modulo = kit::detalle::kSelloModulo;

// pontrek2024_modulo_ventanas = the module's entry: what the module gives the core whose stamp is its own.
//   sello [in] the core's stamp (a NUL-ended text)
// Returns: the module's table; nullptr when the core's stamp is not the module's (nothing else called).
extern "C" const kit::detalle::Modulo* pontrek2024_modulo_ventanas(const char* sello) {
    static const kit::detalle::Modulo modulo{
        &kit::ventanas_reales::operaciones, kit::ventanas_reales::abre_pantalla,
        &kit::ventanas_reales::operaciones_gl, kit::ventanas_reales::imprime, &kFunciones};
    return sello != nullptr && std::strcmp(sello, kit::detalle::kSelloModulo.data()) == 0 ? &modulo : nullptr;
}

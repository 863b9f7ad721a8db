// tests/app/modulo_ajeno.cpp: a module of the real windows that is not this program's, for the tests of the
// module's loading (modulo_ventanas_test.cpp). The build makes it three ways: with no stamp (a library of
// another program), with the stamp of other build options, and with this build's stamp but no function of
// the drawing libraries in its table. Its entry answers whatever stamp it is given, as a module of another
// program would.
#include "platform/kit/modulo.h"

#ifdef PONTREK_OPCIONES_MODULO
#include "platform/kit/sello_modulo.h"

extern "C" [[gnu::used,
             gnu::section(".pontrek2024_sello")]] const std::array<char, kit::detalle::kSelloModulo.size()>
    pontrek2024_sello_modulo = kit::detalle::kSelloModulo;
#else
#include "platform/kit/tabla_dibujo.h"
#endif

extern "C" const kit::detalle::Modulo* pontrek2024_modulo_ventanas(const char* /*sello*/) {
    static const kit::detalle::FuncionesDibujo funciones{};
    static const kit::detalle::Modulo modulo{nullptr, nullptr, nullptr, nullptr, &funciones};
    return &modulo;
}

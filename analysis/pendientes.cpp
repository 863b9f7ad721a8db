// analysis/pendientes.cpp: stand-ins of the modules of the analysis road that later work builds (the
// non-linear driver). Each shows that it is not built yet, so that partial roads run to their end.
// Called through the module table of the driver. Each goes when its real routine arrives.
#include <string>

#include "analysis/motor.h"
#include "store/store.h"

namespace analysis {

namespace {

void no_construido(std::string_view modulo) {
    store::AVISOS("SEGUIR", std::string(mensaje_motor::kNoConstruido) + std::string(modulo));
}

}  // namespace

void KorvNL(int& /*iavis*/) {
    no_construido("KorvNL");
    store::estado_general.IESTADO = 1;
}

}  // namespace analysis

// app/herramientas_ordenes.cpp: the commands of the "Herramientas" menu that open the catalogue
// browsers (20019 profiles, 20020 materials) and the budget (20021). Called by the files-and-windows
// handler; a dialog that fails has set IESTADO and said why.
#include "app/app.h"
#include "app/herramientas.h"

namespace app {

bool OrdenHerramientas(int orden) {
    switch (orden) {
        case kOrdenBaseDatosPerfiles:
            static_cast<void>(dia_BaseDatosPerfiles());
            return true;
        case kOrdenBaseDatosMateriales:
            static_cast<void>(dia_BaseDatosMateriales());
            return true;
        case kOrdenPresupuesto:
            static_cast<void>(dia_Presupuesto());
            return true;
        default:
            return false;
    }
}

}  // namespace app

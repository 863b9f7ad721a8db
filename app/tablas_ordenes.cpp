// app/tablas_ordenes.cpp: the commands that open the result and model tables: 40185 the analysis
// results tables, 20004 the node results (lowest selected node), 20003 the element results (lowest
// selected element), 40333 the matrices, 40191 the model data tables, 20018 the data display options.
// Called by the files-and-windows handler; a failed node or element dialog ends through ERRIRR.
// Blocks: reads ListaSeleccion (the ascending lists of selected nodes and elements).
#include "app/app.h"
#include "app/tablas.h"

namespace app {

namespace {

// The first entry of the ascending list (column kLista) of a selection table, or 1 when it is not
// above 0.
int primero_seleccionado(const view3d::TablaSeleccion& t) {
    const int n = t.valido(1) ? t.fila(1)[view3d::kLista] : 0;
    return n > 0 ? n : 1;
}

}  // namespace

bool OrdenTablas(int orden) {
    switch (orden) {
        case kOrdenTablasAnalisis:
            static_cast<void>(dia_ResultadosAnalisis());
            return true;
        case kOrdenTablasNudos:
            if (dia_ResultadosNudos(primero_seleccionado(view3d::lista_seleccion.SelNudos)) != 0)
                store::ERRIRR("ProcesaMensajesMenu");
            return true;
        case kOrdenTablasElementos:
            if (dia_ResultadosElementos(primero_seleccionado(view3d::lista_seleccion.SelElementos)) != 0)
                store::ERRIRR("ProcesaMensajesMenu");
            return true;
        case kOrdenMatrices:
            static_cast<void>(dia_Matrices());
            return true;
        case kOrdenDatosModelo:
            static_cast<void>(dia_DatosModelo());
            return true;
        case kOrdenOpcionesDatos:
            dia_OpcionesDatosModelo();
            return true;
        default:
            return false;
    }
}

}  // namespace app

// app/tablas_interno.h: what the table dialogs share (consultas_tablas.cpp): the element and node facts
// the tables list, through the model queries, and the loop of the one-object results dialogs.
#pragma once

#include <cstdint>
#include <functional>

#include "store/texto.h"

namespace app {

// An element as the tables list it.
struct ElementoTabla {
    double longitud = 0.0;       // "LONG", model length units
    store::Texto<4> tipo;        // "TIPA": "BNAE", "BNRE", "EPTD", ...
    int nudo_i = 0, nudo_j = 0;  // "NUDS": the first two nodes
    int grupo = 0;               // "KGRU"
};

// consulta_elemento: length, kind, end nodes and group of element e; 0 done, 1 a query failed.
[[nodiscard]] int consulta_elemento(int elemento, ElementoTabla& el);
// tipo_nudo: the node's kind ("TIPN": 1 pin-jointed bars only, 2 rigid-jointed only, 12 both); 0 done,
// 1 failed.
[[nodiscard]] int tipo_nudo(int nudo, int& tipo);

// The fields of a one-object results dialog (a node's or an element's) that its loop reads.
struct DialogoObjeto {
    int dialogo = 0;  // registered already
    int objeto = 0;   // the field of the node or element number
    int caso = 0;     // the field of the load case
    int salir = 0;    // the "Salir" button
};
// dialogo_objeto: loads the dialog, fills it for `objeto` and the case (kept within 1..NHC), refills it at
// every change of either field, and ends at "Salir", the close button or the frame's close (IESTADO -1).
//   llena [in] fills the dialog for an object and a case: (objeto, caso, NHC, shown) -> 0 done, 1 failed
// Returns: 0 closed; 1 the number of cases could not be asked, the dialog not loaded or a fill failed
//          (IESTADO 1, the dialog unloaded).
[[nodiscard]] int dialogo_objeto(
    const DialogoObjeto& d, int objeto, int caso,
    const std::function<int(int objeto, int caso, int nhc, bool& mostrado)>& llena);

}  // namespace app

// app/tablas_interno.h: what the table dialogs share (consultas_tablas.cpp): the element and node facts
// the tables list, through the model queries.
#pragma once

#include <cstdint>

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

}  // namespace app

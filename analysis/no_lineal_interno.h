// analysis/no_lineal_interno.h: what the files of the non-linear analysis share: the names of a case's
// arrays, whole-array copies and deletions, and the calls of the analysis type and the model redraw.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace analysis {

// The arrays of simple case nn (engine prefix): load vector VCnn, displacements DEnn, element forces ESnn.
struct NombresCaso {
    std::string vc, de, es;
};
// nombres_caso: the three names of the case; 0 done, 1 refused (case outside 0..99, the store's record).
[[nodiscard]] int nombres_caso(int caso, NombresCaso& nombres);
// copia: the whole array onto the target (COPIMD: made when absent, else of equal type and shape);
// 0 done, 1 failed (the store's record names the array).
[[nodiscard]] int copia(std::string_view origen, std::string_view destino);
// borra_existentes: deletes those of the arrays that exist; 0 done, 1 a deletion failed.
[[nodiscard]] int borra_existentes(std::initializer_list<std::string_view> nombres);
// pon_tipan: the analysis type of ParamsAnalisis ("LINE" around linear passes, "NOLI" otherwise).
void pon_tipan(std::string_view tipo);
// redibuja_modelo: the model redraw of the 3-D view (model::ganchos_modelo.PreprocesoModelo), if any.
void redibuja_modelo();
// rigidez_geometrica_pedida: GFA is "FEST" or "MRG".
[[nodiscard]] bool rigidez_geometrica_pedida();

}  // namespace analysis

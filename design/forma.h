// design/forma.h: what a built-in parametric shape model needs of its problem, for the load's checks of a
// shape design before any design is meshed (necesidades_forma, in modelos_forma.cpp).
#pragma once

#include <cstdint>
#include <string_view>

namespace design {

// What a built-in shape model takes from its problem and what its curves give with the options of its
// identifier (characters 4 to 7), worked from its tables.
struct NecesidadesForma {
    std::string_view modelo;  // "m1" .. "m4"; empty: the identifier names none
    std::int32_t grado = 0;   // of its B-splines: 2 or 3; 0 for another character 4
    int variables = 0;        // the highest design variable (VDIS row) its control points take
    int muestras = 0;         // B-spline sample points its curves give
    int capacidad = 0;        // sample points COOR_PS holds (27 NPT_BS)
    int muestra_mayor = 0;    // the highest sample point its dependent and section points take
    int control_mayor = 0;    // control points of its largest B-spline, the three of closing included
    int control_cabe = 0;     // control points a B-spline may have: its weights (WGTS), at most CPBS's 22
};
// necesidades_forma: those of the model that the identifier ID_MOD names (an empty modelo for none).
[[nodiscard]] NecesidadesForma necesidades_forma(std::string_view id);

}  // namespace design

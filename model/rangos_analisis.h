// model/rangos_analisis.h: the valid ranges of the numbers of the ">TIPO DE ANALISIS" block, checked where
// they are read (MLTIPO of the model reader, LECANA of a design model's configuration) and shared with the
// analysis-type dialog.
#pragma once

#include "input/rangos.h"

namespace model {

// At least one load increment and at most kMaxIncrementos (a run of 10 NINC iterations stays bounded), a
// shown load case from 1, a positive tolerance and a positive maximum load factor.
inline constexpr int kMaxIncrementos = 1000;
inline constexpr input::RangoAjuste kRangosAnalisis[] = {{"NINC", 1, kMaxIncrementos},
                                                         {"NEC", 1, 2147483647.0},
                                                         {"TOLC", 0, 1e300, true},
                                                         {"FACM", 0, 1e300, true}};

}  // namespace model

// model/rangos_analisis.h: the valid ranges of the numbers and the words of the texts of the ">TIPO DE
// ANALISIS" block, checked where they are read (MLTIPO of the model reader, LECANA of a design model's
// configuration) and shared with the analysis-type dialog.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "input/rangos.h"

namespace model {

// At least one load increment and at most kMaxIncrementos (a run of 10 NINC iterations stays bounded), a
// shown load case from 1, a positive tolerance and a positive maximum load factor.
inline constexpr int kMaxIncrementos = 1000;
inline constexpr input::RangoAjuste kRangosAnalisis[] = {{"NINC", 1, kMaxIncrementos},
                                                         {"NEC", 1, 2147483647.0},
                                                         {"TOLC", 0, 1e300, true},
                                                         {"FACM", 0, 1e300, true}};

// The words of the texts: the analysis type, the non-linear method (read under "NOLI" only), the large
// displacements and the geometric stiffness of the axial forces.
inline constexpr std::string_view kTiposAnalisis[] = {"LINE", "NOLI"};
inline constexpr std::string_view kMetodosNoLineales[] = {"INCR", "INC1", "INC2"};
inline constexpr std::string_view kGrandesDesplazamientos[] = {"SI", "NO"};
inline constexpr std::string_view kFuerzasAxiales[] = {"NO", "FEST", "MRG"};

// lee_palabras_analisis: TIPAN, METAN, GD and GFA of the keyword block BLOQUE into ParamsAnalisis, each
// given one checked whole, as written, against its words where it is written (input::comprueba_palabra,
// with its line): a longer word, a second word or no word is refused.
//   interruptores [in] the switches of the block look-ups
// Returns: 0 read; 1 a look-up failed; 2 a word refused (IESTADO 1, each refusal shown with its line).
[[nodiscard]] int lee_palabras_analisis(std::span<const std::int32_t> interruptores);

}  // namespace model

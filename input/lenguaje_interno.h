// input/lenguaje_interno.h: what the files of the input language share and nobody else needs.
#pragma once

#include <string>
#include <string_view>

namespace input {

// convierte_decimal: the value of a decimal number text: an optional sign, digits with at most one
// point (at least one digit), an optional exponent (letter e, E, d or D, an optional sign and at least
// one digit). Returns 0 done (a value below the double range gives 0), 1 not such a text (valor
// untouched), 2 beyond the double range (valor untouched).
[[nodiscard]] int convierte_decimal(std::string_view texto, double& valor);

// TEXBLQ = TEXto del BLoQue (bloques_clave.cpp): whether BLOQUE names an identifier, and its value field
// as written (for the refusal of a setting that a typed look-up did not take, rangos.cpp).
[[nodiscard]] int TEXBLQ(std::string_view identificador, bool& nombrado, std::string& texto);

}  // namespace input

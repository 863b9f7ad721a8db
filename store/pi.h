// store/pi.h: pi as the program takes it: the stored constant of twelve decimals (and 2 pi), and the
// six-decimal value of the circular column's torsion check and of the footings' earth cone. Any other use
// takes std::numbers::pi.
#pragma once

namespace store {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kDosPi = 6.28318530718;
inline constexpr double kPiSeisDecimales = 3.141592;

}  // namespace store

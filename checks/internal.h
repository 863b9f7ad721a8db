// checks/internal.h: what the files of this folder share: the material constants of the concrete
// checks, the parabola-rectangle block coefficients of rectangles, clamping, and the writer of the
// list-directed records of the log files.
#pragma once

#include <initializer_list>

#include "checks/checks.h"
#include "platform/fileio/fileio.h"

namespace checks {

inline constexpr double kFactorW = 2.1e6;               // Es (kp/m2) per unit of w = 10^4 x strain
inline constexpr double kEsDeformacionUltima = 7.35e7;  // 0.0035 Es, kp/m2
inline constexpr double kDeformacionUltima = 0.0035;    // concrete ultimate strain
inline constexpr double kDeformacionAcero = 0.01;       // steel strain limit (pivot)
inline constexpr double kModuloAcero = 2.1e10;          // Es, kp/m2
inline constexpr double kDiagrama = 0.85;               // plateau of rectangles and T sections, x fcd

// The strain domains of the parabola-rectangle block of a rectangle: steel at 0.01 and the top fibre
// below 0.002 (parabola), steel at 0.01 and the top between 0.002 and 0.0035, concrete at 0.0035.
// Each caller chooses the domain with its own limits.
enum class Dominio { parabola, parabola_meseta, hormigon };

// Block coefficients for a relative depth xi = x/d: psi the force over fcd b x (0.85 included),
// lambda the depth of the resultant over x, w = 10^4 x the top concrete strain.
struct Bloque {
    double psi = 0.0;
    double lambda = 0.0;
    double w = 0.0;
};
[[nodiscard]] Bloque bloque_rectangular(double xi, Dominio dominio);

// v limited to [-limite, limite].
[[nodiscard]] double acota(double v, double limite);

// One list-directed record on a log unit (nothing when the unit is not open).
void registro(int unidad, std::initializer_list<fileio::Elemento> elementos);
// One list-directed record on the errors file.
void registro_errores(std::initializer_list<fileio::Elemento> elementos);

}  // namespace checks

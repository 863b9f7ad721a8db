// optimisation/heuristic/internal.h: what the files of the genetic algorithm share.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "optimisation/heuristic/heuristic.h"

namespace heuristica {

// variables_marcadas: the design variables (1-based) whose state in I_VDIS is 1, in order: parameter i
// of the GA drives the i-th of them (ajustes_ag.cpp).
[[nodiscard]] std::vector<int> variables_marcadas();

// muestra: message lines of 80 characters through AVISOSL in the mode given (bloques_ag.cpp).
void muestra(std::string_view modo, const std::vector<std::string>& lineas);

// --- penalizaciones_ag.cpp ---
// One restriction kind of a finite-element problem and its settings.
struct ClaseAG {
    int k;                        // kT, kE, kD
    std::string_view tipo;        // "ResT", "ResE", "ResD"
    const store::Texto<4>& TIPOF; // penalty form
    const store::Texto<4>& TIPOR; // violation measure
    double FAC, SUM, EXP, TOL, ALFA;
    std::int32_t DIVREST;
};
[[nodiscard]] ClaseAG clase_ag(int k);
// valor_modificado: the amplified restriction value r' of r with the kind's tolerances.
[[nodiscard]] double valor_modificado(double r, double tol, double toldin);
// ag_restX = AG: RESTricciones de la clase X: the penalty P (or the element penalties Pe, form "RepB")
// of one kind's restriction values R.
void ag_restX(const ClaseAG& c, std::span<const double> R, double fobj, int nueva_generacion, double& P,
              std::span<double> Pe);
// factor_acelerado: the PENACEL factor of generation igen of maxgen: 1.0, 1.25, 1.5, 3.0 by quarters.
[[nodiscard]] double factor_acelerado(int igen, int maxgen);

}  // namespace heuristica

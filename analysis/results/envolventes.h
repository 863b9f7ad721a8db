// analysis/results/envolventes.h: the envelope load states (step 14 of the analysis road).
//
// Conventions
// - Envelope e (1..NECE) is state F = NECS + NECC + e. Its list LEnn (E, P, nn = F) names its component
//   states (simple or combined) in strictly increasing order; the walk j = 1..NECS + NECC only moves to
//   the next entry on a match, so from an entry out of order (below 1, not above its predecessor, above
//   NECS + NECC) no further entry is used.
// - CRIT (A4, NECE x 12): CRIT(e, c) the criterion of result component c of envelope e. The component of a
//   value: displacements DEnn and nodal forces FUnn / reactions REnn by the degree of freedom (1..6) of
//   its code in NECU; element forces ESnn and stresses TEnn (c, p, element) by their first index c.
// - Criteria (x the component state's value, y the envelope's, w = x for the first component state
//   applied, else y):
//       MAXI, MAXP  y = max(w, x)             MAXA  first: y = x; then y = x when |x| > |y|
//       MINI, MINN  y = min(w, x)             MINA  first: y = x; then y = x when |x| < |y|
//       ABMA        y = max(|w|, |x|)         MINP  when x > 0: y = x if w <= 0, else min(w, x)
//       ABMI        y = min(|w|, |x|)         MAXN  when x < 0: y = x if w >= 0, else max(w, x)
//   MINP and MAXN leave 0 when no component state has a value of their sign. Any other word (blanks
//   included) is an error where a value is enveloped.
// - The envelope arrays (DEnn, ESnn, TEnn, FUnn, REnn of state F, shapes as a simple case's) are deleted
//   and created zero-filled on every run. The arrays read are looked for in the store first; with the
//   storage switch (Configuracion.ALMFICH) on, one not in the store is brought from its job file.
// - Failures: a failed step (message written) ends ENVOL; with IAVIS 0 the irrecoverable error "ENVOL"
//   follows. A store failure is an irrecoverable error with the step's name ("MendE ", "MENES ",
//   "MENTE ", "MENFU ": the step ends) or the per-state name ("MEDEKH", "MENEKH", "METEKH", "MEFUKH": the
//   envelope state in hand keeps what it has).
#pragma once

#include <string_view>

namespace analysis {

// Messages (errors file unless said; j, c and e in 11 columns)
namespace mensaje_envolventes {
inline constexpr std::string_view kEstado = "Estados envolventes ...";                          // status bar
inline constexpr std::string_view kNoExisten = " * ATENCION * No existen estados envolventes";  // evolution
inline constexpr std::string_view kNoImplementada =  // evolution file, list-directed, after success
    "* ATENCION * Envolventes de componentes de fuerzas en nudos no implementada";
inline constexpr std::string_view kError = " ** ERROR ** En estados envolventes";
inline constexpr std::string_view kAtencion = " * ATENCION * En estados envolventes";
inline constexpr std::string_view kSinEsfuerzos = "   No hay informacion de esfuerzos";
inline constexpr std::string_view kFaltanDatos = "    Faltan datos (";  // + name ")" (+ a "Durante" text)
inline constexpr std::string_view kDuranteDesplazamientos = "    durante el calculo de desplazamientos";
inline constexpr std::string_view kDuranteEsfuerzos = "    Durante el calculo de esfuerzos en elementos";
inline constexpr std::string_view kDuranteFuerzas = "    Durante el cálculo de fuerzas en nudos";
inline constexpr std::string_view kFaltaDesplazamientos = "    Falta informacion de desplazamientos";
inline constexpr std::string_view kFaltaEsfuerzos = "    Falta informacion de esfuerzos";
inline constexpr std::string_view kFaltaTensiones = "    Falta informacion de tensiones";
inline constexpr std::string_view kParaEstado = "    Para el estado";                  // + j
inline constexpr std::string_view kParaEstadoCargas = "    Para el estado de cargas";  // + j
// A criterion word that is none of the ten: message line 1 (SEGUIR) list-directed "Criterio", c,
// " del estado", e, " incorrecto (", word, ")", then one of these (ATENCION_NoA); for stresses the errors
// file gets kError and "    Criterio" c " del estado" e " incorrecto (" word ")".
inline constexpr std::string_view kCriterio = "Criterio";
inline constexpr std::string_view kCriterioErrores = "    Criterio";
inline constexpr std::string_view kDelEstado = " del estado";
inline constexpr std::string_view kIncorrecto = " incorrecto (";
inline constexpr std::string_view kEnAdekh = "En lectura de criterios envolventes (ADEKH)";
inline constexpr std::string_view kEnEnekh = "En ENEKH";
inline constexpr std::string_view kEnAfukh = "En AFUKH";
}  // namespace mensaje_envolventes

// --- envolventes.cpp ---
// ENVOL = ENVOLventes: the envelope arrays of every envelope state.
void ENVOL(int& iavis);
// MENES = Modelo: ENvolventes de ESfuerzos: the element-force envelopes; 0 done (or nothing to do, or
// ended by a store failure), 1 failed (message written).
[[nodiscard]] int MENES();
// aplica_criterio: one value of a criterion (see Conventions); false when the word is none of the ten
// (y unchanged).
[[nodiscard]] bool aplica_criterio(std::string_view criterio, bool primero, double x, double& y);

}  // namespace analysis

// analysis/combinaciones.h: the combined load states (step 11 of the analysis road).
//
// Conventions
// - State numbers: simple cases 1..NECS; combined case k (1..NECC) is state NECS + k. Every state has the
//   per-state arrays of a simple case under the engine's prefix, named by the two-digit state number:
//       DEnn  D, NEQ                displacements (made only when NEQ > 0)
//       ESnn  D, the shape of ES01  element forces (made only when ES01 exists)
//       TEnn  D, the shape of TE01  element stresses (only for models with plane elements and TE01)
//       FUnn  D, NEQ + NR           nodal forces;  REnn  D, max(NR, 1): reactions
// - A combined array is, value by value, sum over the simple cases i with ESCO(k, i) != 0 of ESCO(k, i)
//   times the array of case i, added in the order of the cases (ESCO: D, NECC x NECS, column-major). Zero
//   factors are never looked up. Every run deletes and recreates the combined arrays (zero-filled).
// - Failures: a step that fails (message in the errors file) ends COMBI; with IAVIS 0 the irrecoverable
//   error "COMBI" follows. A store failure is an irrecoverable error with the step's name (MSDESE, MSESFE,
//   MSTENE, MSFNUE: the step ends, COMBI goes on) or the worker's (MSDEKH, MSESKH, MSTEKH, MSFUKH: that
//   combined state is left as it is, the step goes on with the next).
#pragma once

#include <string_view>

namespace analysis {

// Messages (errors file; a case number follows in 11 columns where said)
namespace mensaje_combinaciones {
inline constexpr std::string_view kEstado = "Estados combinados ...";  // status bar
inline constexpr std::string_view kNoExisten =
    " * ATENCION * No existen estados combinados";  // evolution file
inline constexpr std::string_view kError = " ** ERROR ** En estados combinados";
inline constexpr std::string_view kAtencion = " * ATENCION * En estados combinados";
inline constexpr std::string_view kSinEsfuerzos = "   No hay informacion de esfuerzos";
inline constexpr std::string_view kSinTensiones = "   No hay informacion de tensiones";
inline constexpr std::string_view kFaltaCoeficientes = "    Falta informacion de coeficientes de ponderacion";
inline constexpr std::string_view kFaltanLosCoeficientes =
    "    Falta informacion de los coeficientes de ponderacion";
inline constexpr std::string_view kDuranteDesplazamientos = "    durante el calculo de desplazamientos";
inline constexpr std::string_view kDuranteEsfuerzos = "    Durante el calculo de esfuerzos en elementos";
inline constexpr std::string_view kDuranteTensiones = "    Durante el calculo de tensiones en elementos";
inline constexpr std::string_view kDuranteFuerzas = "    Durante el calculo de fuerzas en nudos";
inline constexpr std::string_view kFaltaDesplazamientos = "    Falta informacion de desplazamientos";
inline constexpr std::string_view kFaltaEsfuerzos = "    Falta informacion de esfuerzos";
inline constexpr std::string_view kFaltaTensiones = "    Falta informacion de tensiones";
inline constexpr std::string_view kFaltaFuerzas = "    Falta informacion de fuerzas en nudos";
inline constexpr std::string_view kFaltaReacciones = "    Falta informacion de reacciones";
inline constexpr std::string_view kParaEstado = "    Para el estado";                  // + case
inline constexpr std::string_view kParaEstadoCargas = "    Para el estado de cargas";  // + case
}  // namespace mensaje_combinaciones

// --- combinaciones.cpp ---
// COMBI = COMBInaciones: the arrays of every combined state from those of the simple cases.
void COMBI(int& iavis);
// The four steps; 0 done (or nothing to do, or ended by a store failure), 1 failed (message written).
// MSDESE = Modelo: eStados combinados: DEsplazamientos; MSESFE: ESFuerzos en Elementos; MSTENE: TENsiones
// en Elementos; MSFNUE: Fuerzas en NUdos (FUnn and REnn).
[[nodiscard]] int MSDESE();
[[nodiscard]] int MSESFE();
[[nodiscard]] int MSTENE();
[[nodiscard]] int MSFNUE();

}  // namespace analysis

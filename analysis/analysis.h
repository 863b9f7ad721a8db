// analysis/analysis.h: the engine's state: the module flags that choose the steps of the road (one per
// step, in the road's order) and the record of the driver's state that the drivers (motor.h, no_lineal.h),
// the road (camino.h), the band plan and the optimiser's analyses read and write.
//
// Conventions: those of motor.h (flags, success word).
#pragma once

#include <array>
#include <cstdint>

namespace analysis {

inline constexpr int kBanderas = 15;  // module flags of the road

// Module flags (indices into EstadoAnalisis::banderas)
namespace bandera {
inline constexpr int kNumeracion = 0;
inline constexpr int kParametros = 1;
inline constexpr int kMatrices = 2;
inline constexpr int kCargas = 3;
inline constexpr int kEnsamblaje = 4;
inline constexpr int kTriangulacion = 5;
inline constexpr int kSolucion = 6;
inline constexpr int kEsfuerzos = 7;
inline constexpr int kTensiones = 8;
inline constexpr int kFuerzasNudos = 9;
inline constexpr int kComponentes = 10;
inline constexpr int kCombinaciones = 11;
inline constexpr int kLeyesEsfuerzos = 12;
inline constexpr int kLeyesTensiones = 13;
inline constexpr int kEnvolventes = 14;
}  // namespace bandera

// The driver's state. reinicia_estado_analisis (below) is the start-up state; loading a model does not
// reset it.
struct EstadoAnalisis {
    std::array<std::int32_t, kBanderas> banderas{};  // module flags, 1 runs the step (see Conventions)
    std::int32_t HAYRES = 0;                         // 1: results exist for the drawing, menus and toolbar
    std::int32_t anuncio_desplazamientos = 0;        // latches: 1 once the kind of result was announced
    std::int32_t anuncio_esfuerzos = 0;              //   through HAYRES; cleared only by a failed solution
    std::int32_t anuncio_tensiones = 0;
    std::int32_t kms = 0;       // factorisations that ended with a non-zero status, never reset
    std::int32_t fallidos = 0;  // analyses that failed (KORVAN_EJEC's road, or a design whose
                                //   geometry could not be built: design::falla_geometria), never reset
    std::int32_t resumen_mostrado = 0;  // 1: MPARIG's seven-line summary was shown (once per run)
    std::int32_t plan_escrito = 0;      // 1: MEMOAN's plan report was written (once per run)
    std::int32_t diseno = 0;  // 1: the flags are an optimiser's ("OPT_..."): the analysis keeps its band
                              //   buffers' memory for the next design's (no fresh pages to touch again)
};
extern EstadoAnalisis estado_analisis;
// reinicia_estado_analisis: the start-up state of the road and of the moving-node state that the
// equilibrium on moved nodes hands to the element stage (EstadoNudosMoviles, barra_arqueada.h) (motor.cpp).
void reinicia_estado_analisis();

}  // namespace analysis

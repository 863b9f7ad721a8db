// analysis/results/evolucion_nl.h: the evolution window of the incremental non-linear analysis: a child
// window of the frame in which the accumulated load factor FACACU and the current step DFAC are plotted
// point by point while the analysis runs. The progress dialog opens and closes it and asks it for a new
// point whenever the iteration counter has grown.
//
// Conventions
// - Point table: kPuntosEvolucion rows x 2 columns of 4-byte reals, by columns (column 1 FACACU, column 2
//   DFAC of EstadoNoLineal): row i at tabla[i - 1] and tabla[kPuntosEvolucion + i - 1]. Past the last row
//   every new point overwrites the last one.
// - The window is a child of the frame (kit window units), open while ventana is not 0; the drawing goes
//   through ganchos_no_lineal (analysis/no_lineal.h): graficosEvolucion draws, IGrSelect(1) makes the
//   main drawing target current again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace analysis {

inline constexpr int kPuntosEvolucion = 100;  // rows of the point table

// EstadoEvolucionNL: the window and its points; reinicia_evolucion_nl: closed, no points.
struct EstadoEvolucionNL {
    std::array<float, 2 * kPuntosEvolucion> tabla{};  // the points, by columns (see Conventions)
    std::int32_t puntos = 0;                          // points shown, 0..kPuntosEvolucion
    std::int32_t abierta = 0;                         // 1 while the window is open
    std::int32_t ventana = 0;  // the kit's handle of the window, 0 when none (the progress dialog tests it)
};
extern EstadoEvolucionNL evolucion_nl;
void reinicia_evolucion_nl();

// Texts of the window and of its plot (padded to 4, 30, 20 and 20 characters when drawn)
namespace textos_evolucion {
inline constexpr std::string_view kTituloVentana = "Evolución Análisis No Lineal";
inline constexpr std::string_view kIdentificador = "ANL";
inline constexpr std::string_view kTitulo = "Evolución análisis no lineal";
inline constexpr std::string_view kEjeX = "Iteración";
inline constexpr std::string_view kEjeY = "Factor de carga";
}  // namespace textos_evolucion

// --- evolucion_nl.cpp ---
// VentanaEvolucionNL = VENTANA de EVOLUCIÓN No Lineal: "ABRIR" opens the window with one point at the
// origin, "CERRAR" closes it, any other mode adds the point (FACACU, DFAC) and draws.
void VentanaEvolucionNL(std::string_view modo);

}  // namespace analysis

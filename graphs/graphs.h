// graphs/graphs.h: the graphs window (the header other folders include): the 2-D plot layer under the
// function plots, the evolution charts of optimisation runs and of the non-linear analysis, and the
// design-space plot.
//
// Conventions
// - Colours of the 2-D layer are palette colour numbers of view3d::paleta; every primitive sets its
//   colour from the number's fractions. Reals are single precision.
// - The 2-D layer draws into the OpenGL context current when it is called, in world units of the
//   projection its caller set (PkF_proyeccion) inside the viewport it set (PkF_vista, pixels, y up).
//   Text sizes convert between pixels and world units with the vertical factor
//       s = (world top - world bottom) / (viewport top - viewport bottom).
// - Texts are Windows-1252 bytes; codes below 32 and 127 are drawn as blanks.
// - The charts draw with the kit's presentation graphics (kit::*_pg) into the current kit window; the
//   caller selects the window first. Series of a chart are one array vals(mValues, mSets) stored
//   column by column: series c (1-based) at (c - 1) mValues, its first nValues used.
// - The design space: a 100 x 100 grid over X1 and X2 in 0.35..35, X1 index fastest:
//       z(i, j) at (j - 1) 100 + i,  X1 = 0.35 i,  X2 = 0.35 j,  i, j = 1..100.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "store/texto.h"

namespace graphs {

// --- Data blocks ---
// EstadoCapa2D: the last viewport, world window and font of the 2-D layer (written by plot2d.cpp only).
struct EstadoCapa2D {
    store::Texto<20> cara;             // face name of the current font; blank until the first set-up
    std::int32_t angulo = 0;           // escapement, tenths of a degree
    std::int32_t color_texto = 0;      // palette colour number of the texts
    std::int32_t horizontal = 0;       // alignment: 0, 1 left; 2 centred; 3 right
    std::int32_t vertical = 0;         // 0, 5 above the point; 1 below; 2 0.8; 3 centred; 4 0.2
    float relacion = 0.0f;             // character width over height
    std::int32_t alto = 0, ancho = 0;  // character height and width, pixels
    std::uint32_t base = 0;            // first of the 224 glyph lists (codes 32..255), 0 none
    std::array<float, 4> mundo{};      // world window: left, right, bottom, top
    std::array<float, 4> vista{};      // viewport: left, right, bottom, top, pixels
    std::int32_t primera_vez = 1;      // 1 until the glyph lists were reserved
};
extern EstadoCapa2D estado_capa_2d;

// EspacioDisenoAG: the design-space grid kept for repaints (espacio_diseno.cpp).
struct EspacioDisenoAG {
    std::int32_t calculado = 0;  // 1 once the grid holds the last request's values
    float zmin = 0.0f, zmax = 0.0f;
    std::vector<float> z;  // 100 x 100, layout above
};
extern EspacioDisenoAG espacio_diseno_ag;

inline constexpr int kLadoEspacio = 100;         // grid nodes a side
inline constexpr float kMaximoEspacio = 35.0f;   // X1 and X2 run up to this
inline constexpr float kTopeEspacio = 20000.0f;  // |objective| is capped here
inline constexpr int kParametrosEspacio = 10;    // the design: five X1 then five X2

// Resets (tests, model load).
void reinicia_capa_2d();
void reinicia_espacio_diseno();

// --- Messages ---
inline constexpr std::string_view kNoHayBase = "Fallo en PkF_creaFuente. No hay BASE";
inline constexpr std::string_view kFuenteNoDefinida = "Fuente de texto no definido (";  // + I4 + ")"
inline constexpr std::string_view kTipoPunto = "* ATENCION * Tipo de punto ";           // + I2 + kNoDefinido
inline constexpr std::string_view kNoDefinido = " no definido";
inline constexpr std::string_view kAtencionEvolucion = "¡ ATENCION ! En graficosEvolucion";
inline constexpr std::string_view kEspacioParametros =
    "El espacio de diseño necesita 10 parámetros del algoritmo genético; hay ";  // + count

// --- plot2d.cpp: the 2-D plot layer ---
// PkF_vista = PlotKit Funciones VISTA: the viewport (pixels, y up), truncated to whole pixels.
void PkF_vista(float izquierda, float derecha, float abajo, float arriba);
// PkF_proyeccion = PlotKit Funciones PROYECCION: the world window, an orthographic projection.
void PkF_proyeccion(float izquierda, float derecha, float abajo, float arriba);
// PkF_marca = PlotKit Funciones MARCA: marker type 0-6 (0 none, 1 point, 2 cross, 3/5 square, 4/6
// filled square) of size tamano (world units) centred at (x, y).
void PkF_marca(int tipo, int color, float tamano, float x, float y);
// PkF_linea = PlotKit Funciones LINEA: the open polyline of n points, line type 1-4, width in pixels.
void PkF_linea(int tipo, int color, int n, std::span<const float> x, std::span<const float> y, float ancho);
// PkF_relleno = PlotKit Funciones RELLENO: the filled polygon of n corners (fill mode 1 solid).
void PkF_relleno(int modo, int color, int n, std::span<const float> x, std::span<const float> y);
// pkF_creaFuente = PlotKit Funciones CREA FUENTE: font 1-4, text colour, alignments, angle (degrees),
// size (fraction of the viewport height), width ratio.
void pkF_creaFuente(int fuente, int color, int horizontal, int vertical, float angulo, float tamano,
                    float relacion);
// PkF_texto = PlotKit Funciones TEXTO: the first n characters of the text at (x, y).
void PkF_texto(float x, float y, std::string_view texto, int n);
// PkF_extension = PlotKit Funciones EXTENSION: the box PkF_texto would fill, counter-clockwise from
// its lower left corner.
void PkF_extension(float x, float y, std::string_view texto, std::array<float, 4>& caja_x,
                   std::array<float, 4>& caja_y, int n);

// --- graficos_evolucion.cpp: evolution charts ---
// graficosEvolucion = GRAFICOS de EVOLUCION: a line chart of nSets series of nValues values.
void graficosEvolucion(std::span<const float> vals, int mValues, int nValues, int mSets, int nSets,
                       std::string_view nombre, std::string_view titulo, std::string_view titulo_x,
                       std::string_view titulo_y);
// barrasEvolucion = BARRAS de EVOLUCION: a stacked bar chart; ytop 0 chooses the top itself.
void barrasEvolucion(std::span<const float> vals, int mValues, int nValues, int ignorado, int nSets,
                     std::string_view nombre, std::string_view titulo, std::string_view titulo_x,
                     std::string_view titulo_y, float ytop);
// The graph windows' print switch: the frame sets it while a graph window is printed.
struct ImpresionGraficos {
    std::int32_t imprimir = 0;  // 1: the charts go to a printer page and end it
};
extern ImpresionGraficos impresion_graficos;

// The curve colours of the charts (entries 2 to 13 used, in turn): palette colour numbers.
inline constexpr std::array<std::int32_t, 13> kColoresCurvas = {1,  7,  19, 13, 22, 10, 16,
                                                                26, 27, 8,  20, 14, 23};

// --- espacio_diseno.cpp: the design space of a two-variable GA problem ---
// CalculaEspacioDiseno = CALCULA el ESPACIO de DISEÑO: evaluates the 10 000 designs into the kept grid.
// Returns 0 done; 1 NPARAM is not 10 (message, nothing kept).
[[nodiscard]] int CalculaEspacioDiseno();
// EspacioDiseno = ESPACIO de DISEÑO: draws the kept grid, computing it first when none is kept.
void EspacioDiseno();
// DibEspacioDiseno = DIBuja el ESPACIO de DISEÑO: the 3-D surface of a grid (nx x ny, x fastest).
void DibEspacioDiseno(std::span<const float> z, float xmin, float xmax, float ymin, float ymax, float zmin,
                      float zmax, int nx, int ny);
// The evaluation the design space calls: empty, the genetic algorithm's own (EvalIndivAG); tests put a
// stand-in here.
struct ServiciosEspacio {
    std::function<void(int j, std::span<double> VD, double& F, double& FOBJ, double& PT, double& PE,
                       double& PD, double& PU, std::int32_t& FEAS)>
        EvalIndivAG;
};
extern ServiciosEspacio servicios_espacio;

}  // namespace graphs

// platform/kit/presentacion.h: the kit's presentation graphics (included beside kit.h): line, bar and
// stacked-bar charts, 3-D surfaces of a grid (plain or coloured by contour levels), filled contour maps,
// scattered-data gridding, free texts and printer pages, drawn into the current window.
//
// Conventions
// - A chart draws into the current kit window (selecciona_ventana): its OpenGL context, made at the
//   window's client size when it has none (off-screen headless, the real window's otherwise), so that
//   both backends draw the same pixels and a window image (guarda_imagen_ventana) saves the chart.
//   Each call draws at once; termina_pg ends the frame (a real window shows it).
// - Window fractions: x 0..1 from the left, y 0..1 from the bottom. The plotting area is a rectangle
//   of fractions; data map into it by the ranges of the chart (x to the right, y upwards; in 3-D the
//   grid's x and y span the floor of a box whose height is the z range, turned and tilted by the view).
// - Colours: composed RGB words (red + 256 green + 65536 blue) or entries of the kit's palette
//   (color_paleta): an entry never set takes the default palette, in which entry i is the grey of level
//   255 - i (so 223, 230, 240, 250 and 255 are dark greys and black). Colour sets 1..31 of contour
//   colouring are entries 1..31 (TipoPaleta "ColoresW" loads them; restaura_paleta_pg forgets them).
// - Character sizes are fractions: width of the window's width, height of its height. Text option
//   letters: "C" centred on its position (else from it), "V" turned 90 degrees (reads upwards).
// - Axis numbering: ticks every "nice" step (1, 2 or 5 times a power of ten, the smallest at least a
//   fifth of the range) from the first multiple of the step in the range to the range's end; bar-chart
//   x axes number their categories. Option letters: "N" numbers, "T" tick marks.
// - Every call adds one line to the log (registro_pg), which tests read; numbers are written %g (the
//   contour levels of a surface or a contour map follow its line after a colon).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/graficos.h"

namespace kit {

enum class TipoGrafico { barras = 1, barras_apiladas = 2, lineas = 4, superficie = 8 };
enum class TituloPg { principal, x, y, z };

// A chart: its kind, series (conjuntos) and values per series (nx), or the grid nx x ny of a surface.
struct GraficoPg {
    TipoGrafico tipo = TipoGrafico::lineas;
    int estilo = 0;      // the kit's style number, recorded
    int conjuntos = 1;   // data sets (series)
    int nx = 0, ny = 1;  // values per set; grid of a surface
    bool tres_d = false;
    std::string_view opcion{};  // presentation option, recorded
};

inline constexpr int kColoresContorno = 31;  // colour sets of contour colouring, palette entries 1..31
inline constexpr std::int32_t kNegro = 0;

// --- texto_gl.cpp: the glyphs of the graph windows' texts ---
// Bitmap glyphs (codes 32..255 at base + code - 32) sized as a Windows font: fuente.alto is the cell
// (ascent + descent) and every glyph advances exactly fuente.ancho pixels along its direction (fixed
// pitch), so a text of n characters is n ancho long in every face. Returns as glifos_mapa_bits_gl.
[[nodiscard]] int glifos_celda_gl(unsigned base, const FuenteGl& fuente);

// --- presentacion.cpp ---
// Starts a chart in the current window: ranges 0..1, plotting area 0.1..0.9 both ways, view rotation 0
// and elevation 22.5, series styles cleared, colour black, default font, characters 0.014 x 0.03.
void inicia_pg(const GraficoPg& grafico);
void borra_pg(std::int32_t color);  // clears the whole window (colour and depth)
void area_pg(float x0, float x1, float y0, float y1);
void rangos_pg(float xmin, float xmax, float ymin, float ymax, float zmin = 0.0f, float zmax = 1.0f);
// View of a 3-D chart, degrees: a rotation whose magnitude reaches 360 becomes 0, a negative one gains
// 360; the elevation is kept within 0..45.
void vista_pg(float rotacion, float elevacion);
// Style of series `conjunto` (1-based): the kit's line and symbol (or fill) numbers and its colour (a
// series without a style takes palette entry conjunto + 1).
void serie_pg(int conjunto, int linea, int simbolo, std::int32_t color);
void color_pg(std::int32_t color);              // texts, frame, axes from now on
void color_entrada_pg(int entrada);             // a palette entry
void color_nombre_pg(std::string_view nombre);  // "black", "white", "red", "green", "blue", "grey"
void estilo_superficie_pg(int estilo, std::int32_t color);  // fill of a plain 3-D surface
void fuente_pg(int fuente);  // 0 the default font (sans), 102 the fixed one (sans bold)
void caracteres_pg(float ancho, float alto);
void titulo_pg(TituloPg titulo, std::string_view texto, float posicion, std::string_view opcion);
void marco_pg();  // the outline of the plotting area (in 3-D the box of the ranges)
// Numbering of the following axes: turned by angulo degrees, its distance from the axis changed by
// desplazamiento (hundredths of the character height).
void numeracion_pg(float angulo, float desplazamiento);
void eje_pg(char eje, std::string_view opcion);  // 'x', 'y' or 'z' over its range
// Series `conjunto` of a line chart: y at x = 1, 2, ... (fewer than 2 values draw markers only).
void lineas_pg(int conjunto, std::span<const float> y);
// Every series of a bar chart, nx values a series, series after series: side by side or stacked.
void barras_pg(std::span<const float> valores);
// The grid (nx x ny, x index fastest) as a 3-D surface: in the surface colour when niveles is empty,
// else each quad in the colour set of its mean value's band (below).
void superficie_pg(std::span<const float> z, std::span<const float> niveles);
// The grid as a filled contour map over the plotting area, each grid cell split into resolucion x
// resolucion parts (fewer where a part would be smaller than a pixel) coloured by the band of their
// bilinear value. With n rising levels the bands are n:
// band k (colour set k) from level k up to level k + 1, band 1 also below level 1, band n above.
void contornos_pg(std::span<const float> z, std::span<const float> niveles, int resolucion);
[[nodiscard]] int banda_pg(float valor, std::span<const float> niveles);  // 1..n (n >= 1)
// Scattered points onto the grid gx x gy spanning the x and y ranges: each node the weighted mean
// (weights 1 / (distance^2 + 1e-12), distances in half-widths) of the points within hx / 2 and hy / 2
// of it; a node with none takes the nearest point's z. Returns 0; 1 with no points or a grid smaller
// than 2 x 2 (salida untouched); salida holds gx gy values, x index fastest.
[[nodiscard]] int rejilla_pg(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                             int gx, int gy, float hx, float hy, std::span<float> salida);
void carga_paleta_pg(std::span<const std::int32_t> colores);  // entries 1..n take the colours
void restaura_paleta_pg();  // the palette entries set are forgotten: the default palette again
[[nodiscard]] std::int32_t color_entrada_rgb(int entrada);  // the RGB word an entry draws with
void texto_pg(float x, float y, std::string_view texto);    // at window fractions, option-free
// A filled box at window fractions (x0..x1, y0..y1) in the colour of a palette entry, outlined in the
// current colour (legends).
void caja_pg(float x0, float x1, float y0, float y1, int entrada);
void termina_pg();                  // the chart is whole: the window shows it
[[nodiscard]] int fin_pagina_pg();  // the window's chart as one printer page (imprime_imagen)
[[nodiscard]] const std::vector<std::string>& registro_pg();
void olvida_registro_pg();

}  // namespace kit

// view3d/paletas.h: the colour palettes (block Paleta). Every colour the model window, the graph
// windows and the text windows use is a number into one table of named colours; the colour ranges of
// results take their colours from ramps built here. Included through view3d/view3d.h.
//
// Conventions
// - Colour numbers run 1..296; numbers 1..37 are named by IniPaletas, 38..296 are never named (the
//   colour-range set-up copies ramp entries into them from 41 on). Tables numbered from 1 are
//   input::Tabla, read t(k).
// - Fractions are 32-bit reals 0..1. A composed colour value is red + 256 green + 65536 blue, each
//   channel trunc(255 x fraction) computed in 32-bit floating point (the kit's RGB composition).
// - Named colours (the suffixes read B light, M medium, O dark, OO darker, C clear):
//      1 NEGRO     2 BLANCO    3 GRIS-B    4 GRIS-M    5 GRIS-O    6 ROJO-B    7 ROJO-M    8 ROJO-O
//      9 OCRE-B   10 OCRE-M   11 OCRE-O   12 VERDE-B  13 VERDE-M  14 VERDE-O  15 CIANO-B  16 CIANO-M
//     17 CIANO-O  18 AZUL-B   19 AZUL-M   20 AZUL-O   21 MAGEN-B  22 MAGEN-M  23 MAGEN-O  24 MARRON-B
//     25 MARRON-M 26 MARRON-O 27 NARANJA  28 AZUL-C   29 VERDE-OO 30 CIANO-OO
//   and the window and category colours, each a copy of a named colour after IniPaletas:
//     31 FondoVM  frame background (the fractions of AZUL-C)    32 FondoM  model windows (AZUL-C)
//     33 FondoF   graph windows (AZUL-C)                         34 FondoT  text windows (BLANCO)
//     35 TextoM   text of the model window (NEGRO)               36 Nudos   nodes (VERDE-O)
//     37 Elemento elements (VERDE-M)
//   Code refers to a colour only through its number variable (Paleta::Negro ... Paleta::Elemento).
// - Ramps (RampaRojo, RampaVerde, RampaAzul, RampaCompuesta): entries 1..n of the last TipoPaleta;
//   entry 1 is the low end of the range (bluish, or white in grey), entry n the high end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "input/lenguaje.h"
#include "store/texto.h"

namespace view3d {

inline constexpr int kNumeroColores = 296;  // colour numbers 1..296
inline constexpr int kColoresNombrados = 37;
inline constexpr int kEntradasRampa = 256;  // entries of a ramp, 1..256
inline constexpr int kNivelesGris = 256;    // grey levels, index 0..255

// A window or category colour: its number and its composed value.
struct ColorVentana {
    std::int32_t numero = 0;
    std::int32_t compuesto = 0;
};

struct Paleta {
    input::Tabla<store::Texto<8>, kNumeroColores> NombresColores;  // name of colour k, blank padded
    input::Tabla<float, kNumeroColores> RojoColores;               // red fraction of colour k
    input::Tabla<float, kNumeroColores> VerdeColores;              // green fraction
    input::Tabla<float, kNumeroColores> AzulColores;               // blue fraction
    // Number variables of the named colours 1..30.
    std::int32_t Negro = 0, Blanco = 0, GrisB = 0, GrisM = 0, GrisO = 0;
    std::int32_t RojoB = 0, RojoM = 0, RojoO = 0, OcreB = 0, OcreM = 0, OcreO = 0;
    std::int32_t VerdeB = 0, VerdeM = 0, VerdeO = 0, CianoB = 0, CianoM = 0, CianoO = 0;
    std::int32_t AzulB = 0, AzulM = 0, AzulO = 0, MagenB = 0, MagenM = 0, MagenO = 0;
    std::int32_t MarronB = 0, MarronM = 0, MarronO = 0, Naranja = 0, AzulC = 0, VerdeOO = 0, CianoOO = 0;
    // Window and category colours 31..37 (the colour commands of the frame change them).
    ColorVentana FondoVM, FondoM, FondoF, FondoT, TextoM, Nudos, Elemento;
    // Second numbers of FondoM, FondoF and FondoT: equal to their own numbers after IniPaletas; the
    // "Fondo blanco" command keeps the numbers it replaces here.
    std::int32_t FondoMGuardado = 0, FondoFGuardado = 0, FondoTGuardado = 0;
    std::int32_t NumeroGrises = 0;                           // 256
    std::array<std::int32_t, kNivelesGris> ColoresGrises{};  // composed grey level i, i = 0..255
    std::array<std::int32_t, 16> Escalones16{};              // 16 k, k = 0..15 (graph windows)
    input::Tabla<float, kEntradasRampa> RampaRojo;           // fractions of ramp entry k
    input::Tabla<float, kEntradasRampa> RampaVerde;
    input::Tabla<float, kEntradasRampa> RampaAzul;
    input::Tabla<std::int32_t, kEntradasRampa> RampaCompuesta;  // composed values of the last "Colores"
};
// The palette starts as IniPaletas leaves it (so that windows opened before the start-up's
// initialisation get their background colours); the ramps start at 0.
extern Paleta paleta;

// Message of TipoPaleta for an unknown type (mode ATENCION_NoA): the type without trailing blanks
// between these two texts.
inline constexpr std::string_view kTipoPaletaNoValido = "Tipo de paleta: ";
inline constexpr std::string_view kNoValida = ", no válida";

// --- paletas.cpp ---
// IniPaletas = INIcializa las PALETAS: the named colours 1..37 with their numbers and composed values,
// the grey table and Escalones16.
void IniPaletas();
// TipoPaleta = TIPO de PALETA: the ramp of n entries (1..256): "Colores" blue-cyan-green-yellow-red,
// "Grises" grey levels, "ColoresW" the last colour ramp into the kit's palette.
void TipoPaleta(int n, std::string_view tipo);
// PaletaVacia = PALETA VACIA: called after every colour change; does nothing.
void PaletaVacia();
// color_compuesto: the composed value of three fractions.
[[nodiscard]] std::int32_t color_compuesto(float rojo, float verde, float azul);
// color_de_numero: the composed value of colour number k (1..296); -1 (the kit's default colour) for
// any other number.
[[nodiscard]] std::int32_t color_de_numero(int numero);

}  // namespace view3d

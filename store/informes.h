// store/informes.h: numbers inserted into report lines, the 12-character text of a real and the page
// header of the listing and evolution files.
//
// Conventions
// - A line is a text of any length L (usually 80 or 132 characters), passed as a writable span; columns
//   are numbered from 1. A field is columns c to c + w - 1 (w = width).
// - Alignment: a text whose first character is "I" aligns the number to the left of its field; any other
//   (callers pass "D") to the right. The rest of the field is blank.
// - A number wider than its field never spills over: the field is filled with "*".
// - Forms of a real in eslir: integer (decimals 0, the value truncated toward zero), fixed point with d
//   decimals (the value truncated, not rounded, to d decimals; no digit before the point below 1: ".25"),
//   exponent (a point, d significant digits, E, the sign and two exponent digits: ".12E+06"). Texts are
//   built by the one formatter of platform/fileio.
// - Page header, 83 columns, written by CABPAG on the listing (IUSAL) or evolution (IUEVD) unit:
//     (two empty records on every page after the first)
//     " " NOMPROG(1:30), 40 blanks, "Página ", page number in 5 columns
//     " " TITU(1:59), hh:mm:ss:mmm dd-mm-yyyy (each field right-aligned with leading blanks)
//     (one empty record)
//   Only the listing and evolution units have a page count; a header on any other unit is a first page.
// - Failures of eslii, eslir and inserta_numero are list-directed records of the errors file (IUERR of
//   Ficheros; nothing is written while it is 0 or less); the line is left unchanged and the result is 1.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "store/texto.h"

namespace store {

// The page counts of the two listing files, 0 at program start.
struct ContadorPaginas {
    std::int32_t listado = 0;    // pages written on the listing unit IUSAL since its last reset
    std::int32_t evolucion = 0;  // pages written on the evolution unit IUEVD since its last reset
};
extern ContadorPaginas contador_paginas;
void reinicia_contador_paginas();

// --- informes.cpp ---
// eslii = EScribe en Linea un I (entero): the integer in the field, or "*" fill (1: field outside the line).
[[nodiscard]] int eslii(std::int32_t valor, int columna, int ancho, std::span<char> linea,
                        std::string_view alineacion);
// eslir = EScribe en Linea un R (real): the real in integer, fixed or exponent form chosen by magnitude.
[[nodiscard]] int eslir(float valor, int columna, int ancho, int decimales, std::span<char> linea,
                        std::string_view alineacion);
// inserta_numero: the general inserter: "I" the integer, "F" or "E" the real in that form, no range check.
[[nodiscard]] int inserta_numero(std::string_view forma, std::int64_t entero, float real, int columna,
                                 int ancho, int decimales, std::span<char> linea,
                                 std::string_view alineacion);
// RTEXTO = Real a TEXTO: the 12-character text of a real, its precision chosen by magnitude.
[[nodiscard]] Texto<12> RTEXTO(float valor);
// CABPAG = CABecera de PAGina: writes the page header on a unit, or resets the unit's page count.
void CABPAG(int unidad, int& lineas, int modo);

}  // namespace store

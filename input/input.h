// input/input.h: the input language and text-file reading (the header other folders include).
//
// Index
//   archivos_texto.h  logical units and file opening, locating texts in data files
//   lenguaje.h        the line reader and control lines, the current line and its field decoder,
//                     integer lists and named lists, the general-parameter table, its block and
//                     assignments, and the arithmetic expression interpreter
//   editor_ordenes.h  the command editor
//   rangos.h          the valid ranges and words of the settings groups' values, and their refusals
#pragma once

#include "input/archivos_texto.h"
#include "input/editor_ordenes.h"
#include "input/lenguaje.h"
#include "input/rangos.h"

// Kept though nothing in the program calls them yet, offered to the readers that may want them:
// the line look-ups LEETEX, VARLIN, VARLIN_E, VARLIN_R, VARLIN_D, VARLIN_A, and the keyword-block forms
// LISBLQ and VARBLQ_R.

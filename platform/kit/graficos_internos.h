// platform/kit/graficos_internos.h: what the files of the grids, images, printing and OpenGL share:
// their transcript lines and errors, file names for the system and whole-file writes, and the resets
// each file offers to sin_pantalla::reinicia_graficos.
#pragma once

#include <string>
#include <string_view>

#include "platform/kit/graficos.h"

namespace kit::detalle {

// --- graficos.cpp ---
void anota(std::string linea);    // what was done (file written, job printed): a transcript line
void rechaza(std::string linea);  // a call ignored or failed: an error (also in the transcript)
// A Windows-1252 file name, trailing blanks dropped, as the system takes it (UTF-8).
[[nodiscard]] std::string ruta_sistema(std::string_view ruta);
// Writes a whole file (bytes as given). Returns 0 (the caller tells what it wrote); 1 when it cannot be
// written (an error).
[[nodiscard]] int escribe_archivo(std::string_view ruta, std::string_view bytes);

// Resets, one per file.
void reinicia_rejillas();   // rejillas.cpp
void reinicia_imagenes();   // imagenes.cpp
void reinicia_impresion();  // impresion.cpp

}  // namespace kit::detalle

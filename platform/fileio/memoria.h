// platform/fileio/memoria.h: memory files, unformatted sequential files kept in the program's memory.
//
// Conventions
// - crea_en_memoria makes a name a memory file, empty (a file of that name on disk is deleted). Until it
//   is deleted (a close with Cierre::borrar) or the program ends, it is the file of that name: abre of the
//   name connects to it (at its start, whatever its status and form asked), consulta finds it. Its
//   records, positions and statuses are those of an unformatted file on disk (fileio.h); other forms of
//   operation on it are kErrForma. No disk and no page cache are used.
// - The memory of the records a memory file gives back (libera_leido, a write that cuts the file, its
//   deletion) is kept for the next records written to any memory file, until suelta_memoria: a fresh
//   page costs the system a zeroing, a reused one nothing.
#pragma once

#include <string_view>

namespace fileio {

// crea_en_memoria = CREA EN MEMORIA: the name becomes an empty memory file, not connected.
// Returns 0 done; kErrApertura an empty name or a path that cannot be resolved; kErrYaAbierto the name is
// connected to a unit.
[[nodiscard]] int crea_en_memoria(std::string_view nombre);
// suelta_memoria = SUELTA la MEMORIA: gives the kept memory of the memory files' records back to the system.
void suelta_memoria();

}  // namespace fileio

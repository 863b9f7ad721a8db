// store/archivos_memoria.h: the file manager's job files kept in memory (platform/fileio/memoria.h): an
// element whose file is a memory file is listed, opened, closed, inquired and deleted as any other
// (ABRE, CIERRA, EXISTF, BORRAF of archivos.h); only its creation differs.
#pragma once

#include <string_view>

namespace store {

// CREAFM = CREA un Fichero en Memoria: CREAF of an unformatted element (recl in 4-byte units) whose file
// is a new, empty memory file.
[[nodiscard]] int CREAFM(std::string_view nombre, int& unidad, int recl);

}  // namespace store

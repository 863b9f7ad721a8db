// platform/os/clases_archivo.h: what kind of file a path names, asked before the program opens it: a
// model read from a folder, a device or a pipe would never end, and an output written where a folder
// has its name fails with no file named. Paths are Windows-1252, as in os.h.
#pragma once

#include <string>
#include <string_view>

namespace os {

// The path names a regular file (a link is followed to one), not a folder, a device or a pipe.
[[nodiscard]] bool es_archivo(std::string_view ruta);
// Whether a program can write a file of this name, looked at without opening it (opening a pipe would wait
// for its reader): empty when it is missing or a regular file it may write; otherwise the system's reason
// (Windows-1252): a folder, a device or a pipe, no permission.
[[nodiscard]] std::string razon_archivo_no_escribible(std::string_view archivo);

}  // namespace os

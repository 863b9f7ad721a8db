// platform/os/espacio.h: the address space of the process and the files of the libraries loaded in it
// (system.cpp). Never found by mapping.
#pragma once

#include <cstdint>
#include <string>

namespace os {

// The address space the process maps now, in bytes.
[[nodiscard]] std::int64_t espacio_usado();
// The address space the process may still map and have charged, in bytes: what the soft RLIMIT_AS leaves
// above espacio_usado and, under strict overcommit (vm.overcommit_memory 2), what CommitLimit leaves above
// Committed_AS; INT64_MAX when neither bounds it.
[[nodiscard]] std::int64_t espacio_libre();
// The file of the program or shared library whose code holds `direccion`, as the dynamic loader found it
// (Windows-1252); empty when none does.
[[nodiscard]] std::string archivo_de_direccion(const void* direccion);

}  // namespace os

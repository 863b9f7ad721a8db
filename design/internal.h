// design/internal.h: what the files of the design model share: finding an array with its extents.
#pragma once

#include <string_view>

namespace design {

// The extents of a named array.
struct Extension {
    int nf = 0, nc = 0, np = 0;
};
// busca_extension (transformacion.cpp): whether the array exists under the current (or the shared) prefix,
// and its extents; 0 found, 1 missing (the store's line in the warnings file).
[[nodiscard]] int busca_extension(std::string_view nombre, Extension& e);

}  // namespace design

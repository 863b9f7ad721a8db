// design/internal.h: what the files of the design model share: finding an array with its extents, and
// the two-column point lists and integer tables of the parametric shape models.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace design {

// The extents of a named array.
struct Extension {
    int nf = 0, nc = 0, np = 0;
};
// busca_extension (transformacion.cpp): whether the array exists under the current (or the shared) prefix,
// and its extents; 0 found, 1 missing (the store's line in the warnings file).
[[nodiscard]] int busca_extension(std::string_view nombre, Extension& e);

// A D array of n x 2 plane points (a loan): x of point i at [i-1], y at [n + i-1].
struct PuntosPlanos {
    std::span<double> xy;
    int n = 0;
    [[nodiscard]] double& x(int i) const { return xy[static_cast<std::size_t>(i - 1)]; }
    [[nodiscard]] double& y(int i) const { return xy[static_cast<std::size_t>(n + i - 1)]; }
};
// An E array of nf x nc integers (a loan), element (i, j) from 1.
struct TablaEnteros {
    std::span<std::int32_t> v;
    int nf = 0, nc = 0;
    [[nodiscard]] std::int32_t& operator()(int i, int j) const {
        return v[static_cast<std::size_t>((i - 1) + (j - 1) * nf)];
    }
};
// busca_puntos, busca_tabla (puntos_forma.cpp): the views of an existing array of at least two columns
// (points) or of any shape (table); 0 found, 1 missing or of another shape.
[[nodiscard]] int busca_puntos(std::string_view nombre, PuntosPlanos& p);
[[nodiscard]] int busca_tabla(std::string_view nombre, TablaEnteros& t);
// muestras_escritas (puntos_forma.cpp): the rows of COOR_PS that the last representation wrote (0 when
// it has not run).
[[nodiscard]] int muestras_escritas();

}  // namespace design

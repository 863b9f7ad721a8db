// analysis/matrices_elementos_interno.h: what the element-matrix stage and its three element routines
// share: views of the model arrays, the block loop common to the element routines (work arrays, IERI
// records) and the small helpers of their messages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "analysis/matrices_elementos.h"

namespace analysis {

using Punto = std::array<double, 3>;  // global coordinates X, Y, Z, m

// Views of the model arrays an element routine reads (taken after its work arrays were created).
struct VistasModelo {
    std::span<const std::int32_t> necu;  // NECU, NU x NGDL
    std::span<const std::int32_t> nudi;  // NUDI, NUMAX
    std::span<const double> coor;        // COOR, NU x NDIM
    std::span<const double> prom;        // PROM, NPM x NIM (shared)
    std::span<const double> proe;        // PROE, NPG x NIP (shared)
    std::span<const double> longitudes;  // LONG, NE (shared)
    std::span<const std::int32_t> ie;    // IEnn of the group
    std::span<const double> esf_a;       // ESF_A while the geometric stiffness is active, else empty
};
// vistas_elementos: the views above for group g (the arrays were checked by the stage).
[[nodiscard]] VistasModelo vistas_elementos(const GrupoElementos& g);

// Column c (1-based) of element row il of the group's IEnn.
[[nodiscard]] std::int32_t dato_elemento(const GrupoElementos& g, const VistasModelo& v, int il, int c);
// Value c of material m (PROM) and of property set p (PROE); m and p checked by the caller.
[[nodiscard]] double material(const VistasModelo& v, int m, int c);
[[nodiscard]] double propiedad(const VistasModelo& v, int p, int c);
// Coordinate d (1..3) of internal node n; equation number of degree of freedom j of internal node n.
[[nodiscard]] double coordenada(const VistasModelo& v, int n, int d);
[[nodiscard]] std::int32_t ecuacion(const VistasModelo& v, int n, int j);
// Value i (1-based, within the element's d1 x d2 entry) of element e of ESF_A; 0 while inactive.
[[nodiscard]] double esfuerzo_acumulado(const GrupoElementos& g, const VistasModelo& v, int e, int i);

// nudo_elemento: the internal node of node column c of element e (row il); 0 after writing to the errors
// file that the label names no node.
[[nodiscard]] int nudo_elemento(const GrupoElementos& g, const VistasModelo& v, int e, int il, int c);

// The views of a block's work arrays, in record order, and the shape of one column of each.
struct Trabajo {
    FormaBloque forma;
    std::span<std::int32_t> ml;  // field 5
    std::span<double> rig;       // field 6
    std::span<double> campo7;    // STRI or DBST
    std::span<double> campo8;    // ST or DBNE
    std::span<double> campo9;    // RIL or ST
};
// Column kb (1-based) of a work array whose columns have `filas` values.
template <typename T>
[[nodiscard]] std::span<T> columna(std::span<T> arreglo, int filas, int kb) {
    return arreglo.subspan(static_cast<std::size_t>(kb - 1) * static_cast<std::size_t>(filas),
                           static_cast<std::size_t>(filas));
}

// What the per-element step tells the block loop: go on, end the group with result 1, or end it at once
// with result 0 (a stop request).
enum class Paso { sigue, falla, termina };
// How the block loop ended: every element done (or a stop), an element failed, a store failure (ERRIRR).
enum class FinGrupo { hecho, fallo, almacen };
// recorre_grupo: the steps common to the element routines: creates the work arrays of the kind (CREA_C,
// NBLOX columns), takes the views, calls paso(e, il, kb, trabajo, vistas) for every element of the
// group, writes a record of IERI for every full block and for the last one (file), zero-fills the arrays
// between blocks and deletes them at the end (file). rutina names the element routine in messages and in
// ERRIRR.
using PasoElemento =
    std::function<Paso(int e, int il, int kb, const Trabajo& trabajo, const VistasModelo& vistas)>;
[[nodiscard]] FinGrupo recorre_grupo(const GrupoElementos& g, int clase, std::string_view rutina,
                                     const PasoElemento& paso);

// Texts of numbers in the errors-file lines: integers in 11 columns, reals in 1PE13.5.
[[nodiscard]] std::string texto_entero(std::int64_t valor);
[[nodiscard]] std::string texto_real(double valor);
// Records of the errors file, written as given (nothing while it is not open).
void lineas_errores(std::initializer_list<std::string_view> lineas);

}  // namespace analysis

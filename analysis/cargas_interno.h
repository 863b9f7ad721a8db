// analysis/cargas_interno.h: what the three files of the load-vector stage share (vectores_carga.cpp,
// cargas_termicas.cpp, cargas_barras.cpp): views of the model arrays, the walk of the element groups
// against a case's list of loaded elements, the data of one loaded bar, and the rigid-jointed bar
// procedures (local axes, local stiffness RILO, condensation of released ends, distribution of its
// fixed-end forces) that the thermal loads and the loads on bars both use; their geometry, stiffness and
// condensation are those of the element matrices (barras_rigidas.h).
//
// Local vector of a rigid-jointed bar: f(1..12), end 1 then end 2, each end u, v, w, θx, θy, θz (forces
// N, Vy, Vz, torque, My, Mz). RILO: the full 12 x 12 local stiffness by columns (Matriz12).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "analysis/barras_rigidas.h"
#include "analysis/vectores_carga.h"

namespace analysis {

inline constexpr int kGdlBarraRigida = 12;         // degrees of freedom of a rigid-jointed bar
inline constexpr double kGeometriaMinima = 1e-20;  // squared lengths at or below it: coincident nodes

using VectorBarra = std::array<double, kGdlBarraRigida>;  // f, FGLO
using Rotacion = std::array<double, 9>;  // R(r, c) at 3(c - 1) + r - 1 (by columns): rows x, y, z

// Views of the model arrays that the steps read and of the case's load vector. The store's CREA,
// CREA_C, BORRA and REDUCE move no other array, so the views stay good while the steps make or shrink
// the equivalent-load arrays; a missing array gives an empty view (the steps check first).
struct VistasCarga {
    std::span<const double> coor;        // COOR, NU x 3
    std::span<const std::int32_t> nudi;  // NUDI, NUMAX
    std::span<const std::int32_t> necu;  // NECU, NU x 6
    std::span<const double> prom;        // PROM, filas_prom x 8 (shared)
    std::span<const double> proe;        // PROE, filas_proe x 22 (shared)
    std::span<const std::int32_t> igru;  // IGRU, 4 x NGE
    std::span<double> vc;                // VCnn of the case
    int filas_prom = 0;
    int filas_proe = 0;
};

// toma_vistas: the views of the case; 0 done, 1 the store failed (VCnn missing or unreadable).
[[nodiscard]] int toma_vistas(int caso, VistasCarga& v);

// A model array a step needs, and the item its missing-array line names.
struct Requisito {
    std::string_view nombre;
    std::string_view que;
};
// falta_alguno: whether one of the arrays is missing; the first one missing is reported as the header
// and "    Falta informacion de " with its item in a field of `ancho` columns.
[[nodiscard]] bool falta_alguno(std::string_view cabecera, int ancho,
                                std::initializer_list<Requisito> requisitos);

// The number in the 11-column field of the errors-file lines.
[[nodiscard]] std::string n11(std::int64_t valor);
// The internal node of a label, 0 when the label names no node.
[[nodiscard]] std::int32_t nudo_interno(const VistasCarga& v, std::int32_t etiqueta);
[[nodiscard]] double coordenada(const VistasCarga& v, std::int32_t nudo, int d);
[[nodiscard]] double material(const VistasCarga& v, std::int32_t m, int columna);   // PROM(m, columna)
[[nodiscard]] double propiedad(const VistasCarga& v, std::int32_t p, int columna);  // PROE(p, columna)
// suma_carga: adds a load to VCnn at equation NECU(nudo, d) when that equation is positive.
void suma_carga(VistasCarga& v, std::int32_t nudo, int d, double valor);

// One element group met by a walk: IEnn(j, c) at (c - 1) filas + j - 1.
struct GrupoCargado {
    int g = 0;         // group number
    int clase = 0;     // IGRU word 1: 1 pin-jointed, 2 rigid-jointed, 3 plane
    int I = 0;         // elements of the groups before it
    int primero = 0;   // element number of its first element, I + 1
    int ultimo = 0;    // of its last, I + m
    int filas = 0;     // rows of IEnn (its element count)
    int columnas = 0;  // columns of IEnn
    std::span<const std::int32_t> ie;
    [[nodiscard]] std::int32_t IE(int j, int c) const {
        return ie[static_cast<std::size_t>((c - 1) * filas + (j - 1))];
    }
};

// recorre_grupos: the walk of the groups against a case's ascending list of loaded elements, while k of
// them are processed: a group is visited when the next element lies at or before its last element.
//   elementos [in] the list; k [in] processed count, advanced by `trata`
//   trata     [in] the group's step: 0 done, 1 data error, 2 store stop (it called ERRIRR)
// Returns: 0 walked (k may still be short of the list: the caller reports it), 1 data error, 2 store stop
// (ERRIRR called: with `rutina` when the walk's own store operation failed, by `trata` otherwise).
using TrataGrupo = std::function<int(const GrupoCargado&)>;
[[nodiscard]] int recorre_grupos(const VistasCarga& v, int caso, std::span<const std::int32_t> elementos,
                                 const int& k, std::string_view rutina, const TrataGrupo& trata);
// The lines of a loaded element that lies before the group the walk is in.
void elemento_fuera_de_rango(std::string_view texto, std::int32_t e, int grupo, int caso);
// siguiente_carga: the next load of a case on a group, from the case's loaded elements (ascending).
//   elementos [in] the loaded elements;  caso [in] the case;  fuera_de_rango [in] the text of the error
//   k [in,out] loads taken so far: one more when a load is taken;  e [out] its element
// Returns: carga, a load taken (its data at index k - 1); fin, no load left on the group; error, a load on an
//          element before the group (elemento_fuera_de_rango written).
enum class Siguiente { carga, fin, error };
[[nodiscard]] Siguiente siguiente_carga(std::span<const std::int32_t> elementos, const GrupoCargado& grupo,
                                        int caso, std::string_view fuera_de_rango, int& k, std::int32_t& e);

// One bar of a group: its element number, row, internal nodes, length, unit axis, material and set.
struct Barra {
    std::int32_t e = 0;           // element number
    int j = 0;                    // row in the group
    std::int32_t n1 = 0, n2 = 0;  // internal nodes of its ends
    std::array<double, 3> a{};    // X(n2) - X(n1)
    double L = 0.0;               // length from the coordinates, m
    std::array<double, 3> x{};    // a / L (zero when L is 0)
    std::int32_t m = 0, p = 0;    // material and property set
};
// barra_de: bar j of the group; 0 done, 1 data error reported (a node, material or set not defined).
// Coincident nodes pass (L = 0): eje_de_barra refuses them where an axis is needed.
[[nodiscard]] int barra_de(const VistasCarga& v, const GrupoCargado& grupo, int j, Barra& barra);
// eje_de_barra: 0 the bar has an axis, 1 its nodes coincide (reported).
[[nodiscard]] int eje_de_barra(const Barra& barra);

// --- cargas_termicas.cpp: the rigid-jointed bar procedures ---
// What a rigid-jointed group adds: its reference points CAnn and release codes LNnn (rows as IEnn).
struct DatosRigidos {
    std::span<const double> ca;        // CAnn(j, d) at (d - 1) filas_ca + j - 1
    std::span<const std::int32_t> ln;  // LNnn(j, end) at (end - 1) filas_ln + j - 1
    int filas_ca = 0;
    int filas_ln = 0;
};
// toma_rigidos: CAnn and LNnn of the group; 0 done, 1 missing (reported with `liberacion`, the
// release line of the caller), 2 the store failed (the caller calls ERRIRR).
[[nodiscard]] int toma_rigidos(const GrupoCargado& grupo, std::string_view liberacion, DatosRigidos& datos);
// ejes_locales: R of the bar (rows x, y, z in global components); 0 done, 1 degenerate (reported).
[[nodiscard]] int ejes_locales(const VistasCarga& v, const GrupoCargado& grupo, const DatosRigidos& datos,
                               const Barra& barra, Rotacion& R);
// RILO of the bar: its linear local stiffness with shear deformation.
void rigidez_local(const VistasCarga& v, const Barra& barra, Matriz12& RILO);
// condensa_liberaciones: f and RILO with the released degrees of freedom of both ends condensed;
// 0 done, 1 a released pivot without stiffness (mode "ERROR" message, IESTADO 1).
[[nodiscard]] int condensa_liberaciones(std::int32_t e, std::array<std::int32_t, 2> codigos, Matriz12& RILO,
                                        VectorBarra& f);
// reparte_rigida: a rigid-jointed bar's fixed-end vector f (local axes): its FRnn column found (made on
// demand), its released ends condensed, then f added to the column and, opposite and in global axes, to
// VCnn; 0 done, 1 data error (reported), 2 the store failed (ERRIRR with `rutina`).
[[nodiscard]] int reparte_rigida(ContadoresCaso& cuenta, VistasCarga& v, const DatosRigidos& datos,
                                 const Barra& barra, const Rotacion& R, VectorBarra& f,
                                 std::string_view rutina);

}  // namespace analysis

// checks/acero_interno.h: what the steel-member files of checks/ share: the element, force, node and
// model queries with their failure seen whole (status or state word), the geometry of a member for the
// aligned-bar searches, the net-area report, and the slenderness rules of the angle members that the
// resistance table applies with its own forces.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "store/texto.h"

namespace checks::acero {

// --- consultas_acero.cpp ---
// Each query answers 0, or 1 when the query returned 1 or set the state word; the caller's state word
// is kept (a state word already 1 stays 1).
[[nodiscard]] int real_de(int elemento, std::string_view orden, double& valor);
[[nodiscard]] int entero_de(int elemento, std::string_view orden, std::int32_t& valor);
[[nodiscard]] int textos_de(int elemento, std::string_view orden, std::span<store::Texto<4>> textos);
[[nodiscard]] int nudos_de(int elemento, std::int32_t& nudo1, std::int32_t& nudo2);
[[nodiscard]] int esfuerzo_de(int elemento, int caso, std::string_view orden, double& valor);
// The values of a force order (up to 12, `cuenta` of them written).
[[nodiscard]] int esfuerzos_de(int elemento, int caso, std::string_view orden, std::span<double, 12> valores,
                               std::int32_t& cuenta);
[[nodiscard]] int coordenadas_de(std::int32_t nudo, std::array<double, 3>& x);
[[nodiscard]] int modelo_de(std::string_view orden, std::int32_t& valor);
// Esbeltez's answer; 1 when it set the state word.
[[nodiscard]] int esbeltez_de(int elemento, int caso, std::string_view orden, double& valor);
// The four errors-file lines of a net area not above zero (element, net area, hole area, area).
void informa_area_neta(int elemento, double area_neta, double area_agujero, double area);
// The diameter of the hole of a bolt of diameter `tornillo`: the bolt and 1.6 mm of clearance, in the
// length unit of the model's unit system. 1 when the unit system is unknown (FACSIS reports it).
[[nodiscard]] int diametro_agujero(double tornillo, double& agujero);

// --- barras_alineadas.cpp ---
// A member as the searches see it: its length, nodes, their coordinates, the model's NDIM and NE, and
// the first two fields of its structural type code (CODI4E "DEC_1": its family).
struct Miembro {
    int e = 0;
    double L = 0.0;
    std::array<std::int32_t, 2> nudos{};
    std::array<std::array<double, 3>, 2> x{};
    std::int32_t ndim = 3, ne = 0;
    std::array<std::int32_t, 2> familia{};
};
// One bar met at the member's end node: its number, length, direction from the node into it, and
// whether that direction agrees with the member's outward direction there.
struct Vecina {
    int b = 0;
    double L = 0.0;
    std::array<double, 3> v{};
    bool alineada = false;
};
[[nodiscard]] int lee_miembro(int elemento, Miembro& m);
// The bars of the model at the member's node of end 1 or 2 (every bar, or only those of its family),
// each passed to `visita` in element order until it returns true. 0 done, 1 a query failed.
[[nodiscard]] int recorre_extremo(const Miembro& m, int extremo, bool misma_familia,
                                  const std::function<bool(const Vecina&)>& visita);
// Whether two directions agree: each of their ndim components differs by 0.001 at most.
[[nodiscard]] bool coinciden(const std::array<double, 3>& a, const std::array<double, 3>& b, int ndim);

// --- angulares_asce.cpp ---
// The data of an angle member that its slenderness needs.
struct Angular {
    int e = 0;
    double L = 0.0, ry = 0.0, rn = 0.0;
    std::int32_t ntor = 0;
    std::array<std::int32_t, 4> d{};  // digits d1..d4 of its structural type code
};
// The slenderness ratio g of the member by (d1, d2), with `referencia` the axial force the aligned
// bar's FX1 in load case `caso` is compared with (x 0.6); `bandera` whether g equals L/rn in the
// aligned-bar cases. Returns 0, or 1 after reporting `rutina` (invalid d2, failed search or query).
[[nodiscard]] int esbeltez_asce(const Angular& a, int caso, double referencia, std::string_view rutina,
                                double& g, bool& bandera);
// The effective slenderness KLr by d1 (0 for a d1 outside 1..4).
[[nodiscard]] double esbeltez_efectiva(const Angular& a, double g, bool bandera);
// The allowable compressive stress Fa at KLr for E and the yield stress Fy.
[[nodiscard]] double tension_admisible_asce(double KLr, double E, double Fy);

}  // namespace checks::acero

// dibujante.cpp: the writer of display entities that the problems' drawings share: points, lines, solid
// faces, boxes and polygons written into the display arrays of a drawing (DibujoProblema) within their
// capacities, the counts advanced, one warning when a capacity is reached. Called by DIB_CIM2, DIBALZ and
// DIB_VA10; calls the message routines.
#include <algorithm>

#include "problems/internal.h"

namespace problems {

// Stores numbered entities in column-major arrays: entity k of a family with capacity n has column
// c, counted from 0, at index (k - 1) + n * c. Writes pass through cabe first, and a refused
// entity leaves arrays and counts untouched. The lleno flag lives in the drawing, so all families
// share it and only the first refusal warns. Counts keep the largest number written, except nipo,
// which advances by the vertices appended.
bool Dibujante::cabe(int numero, int capacidad) {
    VERIFICA(numero >= 1, "entities are numbered from 1");
    if (numero <= capacidad) return true;
    if (!d_.lleno) store::AVISOS("ATENCION_NoA", mensaje_problemas::kCapacidad);
    d_.lleno = true;
    return false;
}

bool Dibujante::punto(int p, double x, double y, double z) {
    if (!cabe(p, d_.cap_puntos)) return false;
    // Coordinates lie a whole capacity apart: with cap_puntos 100, point 3 goes to indices 2, 102
    // and 202.
    const auto i = static_cast<std::size_t>(p - 1), n = static_cast<std::size_t>(d_.cap_puntos);
    d_.CPUN[i] = static_cast<float>(x);
    d_.CPUN[n + i] = static_cast<float>(y);
    d_.CPUN[2 * n + i] = static_cast<float>(z);
    // Taking the maximum lets points arrive in any order: rewriting point 2 after point 5 leaves
    // npun at 5.
    d_.npun = std::max(d_.npun, p);
    return true;
}

void Dibujante::punto(int p, double x, double y, double z, std::int32_t tipo, std::int32_t color,
                      float tamano) {
    if (!punto(p, x, y, z)) return;
    const auto i = static_cast<std::size_t>(p - 1);
    d_.ITPU[i] = tipo;
    d_.ICPU[i] = color;
    d_.IEPU[i] = tamano;
}

void Dibujante::linea(int l, int p1, int p2, int tipo, float ancho, int color) {
    if (!cabe(l, d_.cap_lineas)) return;
    const auto i = static_cast<std::size_t>(l - 1), n = static_cast<std::size_t>(d_.cap_lineas);
    d_.LINS[i] = p1;
    d_.LINS[n + i] = p2;
    d_.ITLI[i] = tipo;
    d_.IELI[i] = ancho;
    d_.ICLI[i] = color;
    d_.ICLI[n + i] = color;
    d_.nlin = std::max(d_.nlin, l);
}

void Dibujante::cara(int s, int f, std::initializer_list<int> vertices, int color) {
    if (!cabe(s, d_.cap_solidos)) return;
    const auto n = static_cast<std::size_t>(d_.cap_solidos);
    std::size_t v = 0;
    for (const int p : vertices) {
        // Solid varies fastest, then face, then vertex: with capacity 10, solid 2 and face 3 start
        // at 1 + 10 * 2 = 21, and each further vertex adds 10 * kCarasSolido.
        const std::size_t i =
            static_cast<std::size_t>(s - 1) + n * (static_cast<std::size_t>(f - 1) + kCarasSolido * v++);
        d_.INPE[i] = p;
        d_.ICPE[i] = color;
    }
    d_.nsol = std::max(d_.nsol, s);
    d_.ncaras = std::max(d_.ncaras, f);
    d_.nvert = std::max(d_.nvert, static_cast<int>(vertices.size()));
}

// The corner orders make the two faces that meet at an edge run along it in opposite directions,
// so all six turn the same way; keep this when reordering corners.
void Dibujante::caja(int s, const std::array<int, 4>& a, const std::array<int, 4>& b, int color) {
    cara(s, 1, {a[0], a[1], a[2], a[3]}, color);
    cara(s, 2, {a[1], b[1], b[2], a[2]}, color);
    cara(s, 3, {a[2], b[2], b[3], a[3]}, color);
    cara(s, 4, {a[0], a[3], b[3], b[0]}, color);
    cara(s, 5, {a[0], b[0], b[1], a[1]}, color);
    cara(s, 6, {b[0], b[3], b[2], b[1]}, color);
}

void Dibujante::poligono(int q, std::initializer_list<int> vertices, int numero, int color) {
    const int n = static_cast<int>(vertices.size());
    // Both capacities are tested before anything is written, so a polygon whose vertices do not
    // fit leaves no partial entry.
    if (!cabe(q, d_.cap_poligonos) || !cabe(d_.nipo + n, d_.cap_vertices)) return;
    const auto i = static_cast<std::size_t>(q - 1), c = static_cast<std::size_t>(d_.cap_poligonos);
    d_.INPO[i] = n;
    // The start position counts from 1 and must be taken before the loop moves nipo: with nipo 7
    // and 4 vertices it is 8, and nipo ends at 11.
    d_.INPO[c + i] = d_.nipo + 1;
    for (const int p : vertices) d_.IPOL[static_cast<std::size_t>(d_.nipo++)] = p;
    d_.NUPO[i] = numero;
    for (std::size_t k = 0; k < 4; ++k) d_.ICPO[k * c + i] = color;
    d_.npol = std::max(d_.npol, q);
}

std::array<double, 2> Dibujante::xy(int p) const {
    const auto i = static_cast<std::size_t>(p - 1), n = static_cast<std::size_t>(d_.cap_puntos);
    return {d_.CPUN[i], d_.CPUN[n + i]};
}

bool arreglos_completos(const DibujoProblema& d) {
    auto al_menos = [](std::size_t n, int capacidad, int columnas) {
        // The sign test comes first because a negative capacity would become a huge unsigned
        // number in the cast.
        return capacidad >= 0 &&
               n >= static_cast<std::size_t>(capacidad) * static_cast<std::size_t>(columnas);
    };
    const int np = d.cap_puntos, nl = d.cap_lineas, npo = d.cap_poligonos, ns = d.cap_solidos;
    return al_menos(d.CPUN.size(), np, kCoordenadas) && al_menos(d.NUPU.size(), np, 1) &&
           al_menos(d.ITPU.size(), np, 1) && al_menos(d.ICPU.size(), np, 1) &&
           al_menos(d.IEPU.size(), np, 1) && al_menos(d.EPUN.size(), np, 1) &&
           al_menos(d.LINS.size(), nl, 3) && al_menos(d.ITLI.size(), nl, 1) &&
           al_menos(d.ICLI.size(), nl, 2) && al_menos(d.IELI.size(), nl, 1) &&
           al_menos(d.ELIN.size(), nl, 1) && al_menos(d.IPOL.size(), d.cap_vertices, 1) &&
           al_menos(d.INPO.size(), npo, 2) && al_menos(d.NUPO.size(), npo, 1) &&
           al_menos(d.ICPO.size(), npo, 4) && al_menos(d.EPOL.size(), npo, 1) &&
           al_menos(d.INPE.size(), ns, kCarasSolido * kVerticesCara) &&
           al_menos(d.ICPE.size(), ns, kCarasSolido * kVerticesCara) && al_menos(d.ETPE.size(), ns, 1);
}

}  // namespace problems

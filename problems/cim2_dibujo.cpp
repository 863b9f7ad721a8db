// cim2_dibujo.cpp: the drawing of the stepped footing "CIM2" for the model window: the two steps and the
// pyramidal top as solids, the largest allowed excavation, and the four anchorage bars of the tower leg
// with their bracing as lines; and DIBALZ, a straight member in elevation of the same drawing family (no
// caller yet). Called by D_Graficos_Cims; calls GEO_CIM2 and the palette and switches of the model view.
// Blocks: reads ProblemaCim2 and view3d::paleta; writes the working geometry (GEO_CIM2) and the solid,
// lighting, hidden-face and transparency switches of view3d::SeleccionRaton.
#include <array>
#include <cmath>

#include "platform/fileio/fileio.h"
#include "problems/internal.h"
#include "view3d/view3d.h"

namespace problems {

namespace {

// Every attribute over the full capacities as the footing's drawing starts from (coordinates and point
// numbers stay as created).
void inicializa(DibujoProblema& d) {
    const store::Texto<8> blanco;
    for (auto* a : {&d.ITPU, &d.ICPU, &d.LINS, &d.IPOL, &d.INPO, &d.NUPO, &d.ICPO, &d.INPE})
        std::fill(a->begin(), a->end(), 0);
    std::fill(d.IEPU.begin(), d.IEPU.end(), 0.0f);
    std::fill(d.IELI.begin(), d.IELI.end(), 0.0f);
    for (auto* a : {&d.ITLI, &d.ICLI, &d.ICPE}) std::fill(a->begin(), a->end(), 1);
    for (auto* a : {&d.EPUN, &d.ELIN, &d.EPOL, &d.ETPE}) std::fill(a->begin(), a->end(), blanco);
    d.npun = d.nlin = d.npol = d.nipo = d.nsol = d.ncaras = d.nvert = 0;
}

// The four corners of a rectangle a x b centred on the axis at height z, from point p on:
// (-,-), (+,-), (-,+), (+,+).
void rectangulo(Dibujante& dib, int p, double a, double b, double z) {
    dib.punto(p, -a / 2, -b / 2, z);
    dib.punto(p + 1, a / 2, -b / 2, z);
    dib.punto(p + 2, -a / 2, b / 2, z);
    dib.punto(p + 3, a / 2, b / 2, z);
}

}  // namespace

// DIB_CIM2 = DIBujo de la CIMentacion 2: the current design of the stepped footing as a display model.
//   d [in,out] the design (VDIS, nvar) and the arrays at their capacities; on exit the arrays hold 49
//              points, 24 lines, no polygons and 4 solids (of at most 6 faces of at most 4 vertices),
//              with their counts (3 coordinates per point)
// Blocks:  writes the working geometry (GEO_CIM2: the drawing never relies on an earlier evaluation)
//          and switches on the solid drawing, the lighting, the hidden-face removal and the
//          transparencies of the model view.
// Notes:   points: 1-4 the largest excavation at its largest depth, 5-8 and 9-12 the base and top of the
//          lower step, 13-16 and 17-20 the foot and top of the upper step, 21 the apex, 22-25 the
//          largest excavation at ground level, 26-29 the lower ends of the anchorage bars and 30-49
//          points along them at thirds of their length (38-41 on the footing's top). Everything is
//          lowered by HSOBRE + HPIR at the end, so that the apex lies at z = 0. An entity beyond a
//          capacity is left out with one warning.
void DIB_CIM2(DibujoProblema& d) {
    VERIFICA(arreglos_completos(d), "the display arrays hold their capacities");
    inicializa(d);
    GEO_CIM2(d.nvar, d.VDIS);
    const ProblemaCim2& p = problema_cim2;
    const view3d::Paleta& pal = view3d::paleta;
    Dibujante dib(d);
    rectangulo(dib, 1, p.A1MAX, p.B1MAX, -p.TMAX);
    rectangulo(dib, 5, p.a1, p.b1, -p.HT);
    rectangulo(dib, 9, p.a1, p.b1, -p.t2);
    rectangulo(dib, 13, p.a2, p.b2, -p.t2);
    rectangulo(dib, 17, p.a2, p.b2, p.HSOBRE);
    dib.punto(21, 0, 0, p.HSOBRE + p.HPIR);
    rectangulo(dib, 22, p.A1MAX, p.B1MAX, 0);
    // The anchorage bars: lower ends in the order (-,-), (+,-), (+,+), (-,+), then towards the axis.
    const double sx = p.LANC * std::sin(p.ANGXZ), sy = p.LANC * std::sin(p.ANGYZ);
    const double sz = p.LANC * std::cos(p.ANGXZ) * std::cos(p.ANGYZ);
    constexpr int kSignos[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k = 0; k <= 5; ++k)
        for (int e = 0; e < 4; ++e) {
            const double fx = kSignos[e][0], fy = kSignos[e][1], t = k / 3.0;
            dib.punto(26 + 4 * k + e, fx * (p.SEPXZ / 2 + sx - t * sx), fy * (p.SEPYZ / 2 + sy - t * sy),
                      p.HSOBRE - sz + t * sz);
        }
    constexpr int kLineas[24][2] = {{26, 27}, {27, 28}, {28, 29}, {29, 26}, {26, 46}, {27, 47},
                                    {28, 48}, {29, 49}, {26, 31}, {31, 34}, {34, 39}, {39, 42},
                                    {27, 32}, {32, 35}, {35, 40}, {40, 43}, {28, 33}, {33, 36},
                                    {36, 41}, {41, 44}, {29, 30}, {30, 37}, {37, 38}, {38, 45}};
    for (int l = 0; l < 24; ++l) dib.linea(l + 1, kLineas[l][0], kLineas[l][1], 11, 0.07f, pal.AzulM);
    const int gris = pal.GrisM, marron = pal.MarronO;
    dib.cara(1, 1, {5, 7, 8, 6}, gris);
    dib.cara(1, 2, {5, 9, 11, 7}, gris);
    dib.cara(1, 3, {7, 8, 12, 11}, gris);
    dib.cara(1, 4, {5, 6, 10, 9}, gris);
    dib.cara(1, 5, {6, 8, 12, 10}, gris);
    dib.cara(1, 6, {9, 10, 12, 11}, gris);
    dib.cara(2, 1, {13, 14, 18, 17}, gris);
    dib.cara(2, 2, {14, 16, 20, 18}, gris);
    dib.cara(2, 3, {16, 15, 19, 20}, gris);
    dib.cara(2, 4, {15, 13, 17, 19}, gris);
    dib.cara(3, 1, {17, 18, 21}, gris);
    dib.cara(3, 2, {18, 20, 21}, gris);
    dib.cara(3, 3, {20, 19, 21}, gris);
    dib.cara(3, 4, {19, 17, 21}, gris);
    dib.cara(4, 1, {1, 3, 4, 2}, marron);
    dib.cara(4, 2, {1, 2, 23, 22}, marron);
    dib.cara(4, 3, {2, 4, 25, 23}, marron);
    dib.cara(4, 4, {4, 3, 24, 25}, marron);
    dib.cara(4, 5, {1, 22, 24, 3}, marron);
    dib.cara(4, 6, {22, 23, 25, 24}, marron);
    d.npol = 0;
    d.nipo = 0;
    d.ncoor = kCoordenadas;
    // The apex at z = 0.
    const auto n = static_cast<std::size_t>(d.cap_puntos);
    const auto bajada = static_cast<float>(p.HSOBRE + p.HPIR);
    for (std::size_t i = 0; i < static_cast<std::size_t>(d.npun); ++i) d.CPUN[2 * n + i] -= bajada;
    view3d::SeleccionRaton& s = view3d::seleccion_raton;
    s.solido = 1;
    s.alambrico = s.puntos = s.lineal = 0;
    s.iluminacion = 1;
    s.ocultas = 1;
    s.transparencia = 1;
}

// DIBALZ = DIBujo en ALZado: appends a straight member between points i and j of a plane figure.
//   C, Y, E [in] depth of the member, offset of its inner line, fraction of the depth on the first side
//   i, j    [in] its end points (1..npun; x in column 1 and y in column 2 of CPUN)
//   modo    [in] "SEJE" the axis only; "EAIV", "EADV", "EAIO", "EADO" the axis, both faces, the end
//                lines, an inner line at V - Y from the axis (V = E C for "EAI.", (1 - E) C for "EAD.";
//                type 4 when the fourth letter is "O", else 1) and the polygon of the faces
//   color_punto, color_linea, color_poligono [in] palette colours of the new entities
//   d       [in,out] the display arrays; npun, nlin, npol, nipo advanced
// Returns: the new point count.
// Notes:   the direction K = atan((yj - yi) / h), h = xj - xi kept at least 1e-8 in magnitude (negative
//          when xi > xj), and n = (sin K, -cos K) across it. New points get type 1, the point colour and
//          their own numbers; the first label of points, lines and polygons is set blank. Another mode
//          writes its error record and calls ERRIRR "DIBALZ"; nothing is added.
int DIBALZ(double C, double Y, double E, int i, int j, std::string_view modo, int color_punto,
           int color_linea, int color_poligono, DibujoProblema& d) {
    const bool eje = store::iguales(modo, "SEJE");
    const bool izquierda = store::iguales(modo, "EAIV") || store::iguales(modo, "EAIO");
    const bool derecha = store::iguales(modo, "EADV") || store::iguales(modo, "EADO");
    if (!eje && !izquierda && !derecha) {
        if (const std::int32_t u = store::ficheros.IUERR; u > 0)
            static_cast<void>(fileio::escribe_libre(u, {" ** ERROR ** DIBALZ: modo *", modo, "* no válido"}));
        store::ERRIRR("DIBALZ");
        return d.npun;
    }
    VERIFICA(i >= 1 && i <= d.npun && j >= 1 && j <= d.npun, "the member's ends are points of the drawing");
    Dibujante dib(d);
    const auto [xi, yi] = dib.xy(i);
    const auto [xj, yj] = dib.xy(j);
    double h = xj - xi;
    if (std::fabs(h) < 0.00000001) h = xi > xj ? -0.00000001 : 0.00000001;
    const double K = std::atan((yj - yi) / h);
    const double nx = std::sin(K), ny = -std::cos(K);
    const int p0 = d.npun;
    auto nuevo = [&](double x, double y) {
        const int p = d.npun + 1;
        dib.punto(p, x, y, 0.0);
        if (p > d.cap_puntos) return;
        const auto k = static_cast<std::size_t>(p - 1);
        d.ITPU[k] = 1;
        d.ICPU[k] = color_punto;
        d.NUPU[k] = p;
    };
    nuevo(xi, yi);
    nuevo(xj, yj);
    int l = d.nlin;
    dib.linea(++l, p0 + 1, p0 + 2, 3, 0.0f, color_linea);
    if (!eje) {
        const double V = izquierda ? E * C : (1.0 - E) * C;
        for (const double desvio : {E * C, -(1.0 - E) * C, V - Y}) {
            nuevo(xi + desvio * nx, yi + desvio * ny);
            nuevo(xj + desvio * nx, yj + desvio * ny);
        }
        const int interior = modo.size() >= 4 && modo[3] == 'O' ? 4 : 1;
        dib.linea(++l, p0 + 3, p0 + 4, 1, 0.0f, color_linea);
        dib.linea(++l, p0 + 5, p0 + 6, 1, 0.0f, color_linea);
        dib.linea(++l, p0 + 3, p0 + 5, 1, 0.0f, color_linea);
        dib.linea(++l, p0 + 4, p0 + 6, 1, 0.0f, color_linea);
        dib.linea(++l, p0 + 7, p0 + 8, interior, 0.0f, color_linea);
        dib.poligono(d.npol + 1, {p0 + 3, p0 + 4, p0 + 6, p0 + 5}, 1, color_poligono);
    }
    const store::Texto<8> blanco;
    for (auto* a : {&d.EPUN, &d.ELIN, &d.EPOL})
        if (!a->empty()) a->front() = blanco;
    return d.npun;
}

}  // namespace problems

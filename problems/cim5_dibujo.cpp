// cim5_dibujo.cpp: the drawing of the tower-leg footing "CIM5" for the model window: a flat drawing of
// the plan (plate, step, shaft foot and inclined top, local axes) and of the two elevations (plate, step,
// shaft, pyramid, ground marks, anchor stub) with a frame box. Its layout and framing are fixed by the
// first drawing after a model load, so that the views stay in place while the design changes. Called by
// D_Graficos_Cims; calls GEOM_CIM5, COSTE_CIM5 and the entity writer.
// Blocks: writes GeometriaCIM5 (through GEOM_CIM5, COSTE_CIM5) and VistasCIM5; reads DatosCIM5.
#include <algorithm>
#include <array>
#include <cmath>

#include "problems/internal.h"

namespace problems {

VistasCIM5 vistas_cim5;

namespace {

constexpr int kPuntos = 63;

// The lines: first and last point, type and colour, in the order they are numbered.
struct Tramo {
    int p1, p2, tipo, color;
};
constexpr std::array<std::array<int, 2>, 21> kPlanta = {
    {{1, 2},   {3, 4},  {5, 6},  {13, 14}, {15, 16}, {9, 10},  {11, 12}, {1, 11}, {3, 9},  {5, 7}, {13, 15},
     {14, 16}, {4, 10}, {2, 12}, {13, 17}, {14, 17}, {15, 17}, {16, 17}, {7, 15}, {5, 13}, {6, 14}}};
constexpr std::array<std::array<int, 2>, 16> kAlzadoXZ = {{{18, 19},
                                                           {18, 20},
                                                           {19, 23},
                                                           {20, 21},
                                                           {22, 23},
                                                           {21, 24},
                                                           {22, 27},
                                                           {24, 25},
                                                           {26, 27},
                                                           {25, 28},
                                                           {26, 29},
                                                           {28, 30},
                                                           {29, 31},
                                                           {30, 31},
                                                           {30, 32},
                                                           {31, 32}}};
constexpr std::array<std::array<int, 2>, 16> kAlzadoYZ = {{{35, 36},
                                                           {35, 37},
                                                           {36, 40},
                                                           {37, 38},
                                                           {39, 40},
                                                           {38, 41},
                                                           {39, 44},
                                                           {41, 42},
                                                           {43, 44},
                                                           {42, 45},
                                                           {43, 46},
                                                           {45, 47},
                                                           {46, 48},
                                                           {47, 48},
                                                           {47, 49},
                                                           {48, 49}}};
constexpr std::array<Tramo, 12> kOtras = {{{28, 52, 1, 14},
                                           {29, 53, 1, 14},
                                           {45, 54, 1, 14},
                                           {46, 55, 1, 14},
                                           {33, 34, 4, 5},
                                           {50, 51, 4, 5},
                                           {17, 56, 3, 7},
                                           {17, 57, 3, 7},
                                           {58, 59, 1, 3},
                                           {59, 60, 1, 3},
                                           {60, 61, 1, 3},
                                           {61, 58, 1, 3}}};

// The layout of the views for a footing of plan a1 x b1.
void fija_vistas(double a1, double b1) {
    VistasCIM5& v = vistas_cim5;
    const double G = a1 + b1;
    v.xplanta = static_cast<float>(0.5 * a1);
    v.yplanta = static_cast<float>(0.5 * b1);
    v.ybase = static_cast<float>(b1 + 0.15 * G);
    v.xalzado_xz = static_cast<float>(0.5 * a1);
    v.xalzado_yz = static_cast<float>(a1 + 0.15 * G + 0.5 * b1);
    v.ancho_marco = static_cast<float>(0.45 * G);
    v.alto_marco = static_cast<float>(0.5 * G);
    v.x_marco = static_cast<float>(0.7 * G);
}

}  // namespace

// DIB_CIM5 = DIBujo de la CIMentacion 5: the current design of the footing as a flat display model.
//   d [in,out] the design (VDIS, nvar) and the arrays at their capacities; on exit 63 points (z = 0,
//              numbered, type 1, colour 1), 65 lines, no polygons and no solids, 3 coordinates per point
// Blocks:  writes the working geometry (GEOM_CIM5, COSTE_CIM5); VistasCIM5 on the first drawing after a
//          model load (the layout, then the framing corners: the extent of points 1..61 widened by 5 %).
// Notes:   points 1-17 the plan, 18-34 the xz elevation (33-34 the anchor stub), 35-51 the yz elevation,
//          52-55 ground marks, 56-57 the local axes from the shaft top's centre 17, 58-61 the frame box,
//          62-63 the framing corners.
void DIB_CIM5(DibujoProblema& d) {
    VERIFICA(arreglos_completos(d), "the display arrays hold their capacities");
    GEOM_CIM5(d.nvar, d.VDIS);
    double coste = 0.0;
    COSTE_CIM5(coste);
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const auto n = static_cast<std::size_t>(d.cap_puntos);
    for (std::size_t i = 0; i < n; ++i) {
        d.NUPU[i] = static_cast<std::int32_t>(i + 1);
        d.ITPU[i] = 1;
        d.ICPU[i] = 1;
        d.IEPU[i] = 0.0f;
        d.CPUN[2 * n + i] = 0.0f;
    }
    const store::Texto<8> blanco;
    for (auto* a : {&d.EPUN, &d.ELIN, &d.EPOL})
        if (!a->empty()) a->front() = blanco;
    VistasCIM5& v = vistas_cim5;
    const bool primera = v.fijada == 0;
    if (primera) fija_vistas(g.A1, g.B1);
    const double a1 = g.A1, b1 = g.B1, a2 = g.A2, b2 = g.B2, a3 = g.A3, b3 = g.B3, t1 = g.T1, t2 = g.T2,
                 t3 = g.T3;
    const double u = p.HSOBRE, hp = p.HPIRAM, tx = std::tan(g.ALFXZ), ty = std::tan(g.ALFYZ);
    std::array<std::array<double, 2>, kPuntos + 1> P{};
    const auto pon = [&](int i, double x, double y) { P[static_cast<std::size_t>(i)] = {x, y}; };
    const auto X = [&](int i) { return P[static_cast<std::size_t>(i)][0]; };
    const auto Y = [&](int i) { return P[static_cast<std::size_t>(i)][1]; };
    // The plan.
    const double x0 = v.xplanta - a1 / 2.0, y0 = v.yplanta - b1 / 2.0;
    pon(1, x0, y0);
    pon(2, x0 + a1, y0);
    pon(3, x0 + (a1 - a2) / 2.0, y0 + (b1 - b2) / 2.0);
    pon(4, X(3) + a2, Y(3));
    pon(5, X(3) + (a2 - a3) / 2.0, Y(3) + (b2 - b3) / 2.0);
    pon(6, X(5) + a3, Y(5));
    pon(7, X(5), Y(5) + b3);
    pon(8, X(6), Y(6) + b3);
    pon(9, X(3), Y(3) + b2);
    pon(10, X(4), Y(4) + b2);
    pon(11, X(1), Y(1) + b1);
    pon(12, X(2), Y(2) + b1);
    pon(13, X(5) + (t3 + u) * tx, Y(5) + (t3 + u) * ty);
    pon(14, X(13) + a3, Y(13));
    pon(15, X(13), Y(13) + b3);
    pon(16, X(13) + a3, Y(13) + b3);
    pon(17, X(13) + a3 / 2.0, Y(13) + b3 / 2.0);
    // The elevation in the xz plane.
    const double yB = v.ybase, y20 = yB + t1, y24 = y20 + t2, yG = y24 + t3, yT = yG + u;
    pon(18, v.xalzado_xz - a1 / 2.0, yB);
    pon(19, X(18) + a1, yB);
    pon(20, X(18), y20);
    pon(21, X(3), y20);
    pon(22, X(4), y20);
    pon(23, X(2), y20);
    pon(24, X(3), y24);
    pon(25, X(5), y24);
    pon(26, X(6), y24);
    pon(27, X(4), y24);
    pon(28, X(25) + t3 * tx, yG);
    pon(29, X(28) + a3, yG);
    pon(30, X(28) + u * tx, yT);
    pon(31, X(30) + a3, yT);
    pon(32, X(30) + a3 / 2.0, yT + hp);
    pon(33, X(32) + p.X0, Y(32) + p.Z0);
    pon(34, X(33) - g.LANC * std::sin(p.ANGAXZ), Y(33) - g.LANC * std::cos(p.ANGAXZ));
    // The elevation in the yz plane (y of the plan running along x, mirrored for the inclination).
    pon(35, v.xalzado_yz - b1 / 2.0, yB);
    pon(36, X(35) + b1, yB);
    pon(37, X(35), y20);
    pon(38, X(37) + (b1 - b2) / 2.0, y20);
    pon(39, X(38) + b2, y20);
    pon(40, X(36), y20);
    pon(41, X(38), y24);
    pon(42, X(41) + (b2 - b3) / 2.0, y24);
    pon(43, X(42) + b3, y24);
    pon(44, X(39), y24);
    pon(45, X(42) - t3 * ty, yG);
    pon(46, X(45) + b3, yG);
    pon(47, X(45) - u * ty, yT);
    pon(48, X(47) + b3, yT);
    pon(49, X(47) + b3 / 2.0, yT + hp);
    pon(50, X(49) - p.Y0, Y(49) + p.Z0);
    pon(51, X(50) + g.LANC * std::sin(p.ANGAYZ), Y(50) - g.LANC * std::cos(p.ANGAYZ));
    // Ground marks, local axes, frame box.
    pon(52, X(28) - a2 / 2.0, yG);
    pon(53, X(29) + a2 / 2.0, yG);
    pon(54, X(45) - b2 / 2.0, yG);
    pon(55, X(46) + b2 / 2.0, yG);
    pon(56, X(17) + 0.5 * a1 * std::cos(g.TETA), Y(17) - 0.5 * a1 * std::sin(g.TETA));
    pon(57, X(17) + 0.5 * b1 * std::sin(g.TETA), Y(17) + 0.5 * b1 * std::cos(g.TETA));
    const double xm = v.x_marco, w = v.ancho_marco, h = v.alto_marco;
    pon(58, xm, 0.0);
    pon(59, xm + w, 0.0);
    pon(60, xm + w, h);
    pon(61, xm, h);
    if (primera) {
        double xmin = X(1), xmax = X(1), ymin = Y(1), ymax = Y(1);
        for (int i = 2; i <= 61; ++i) {
            xmin = std::min(xmin, X(i));
            xmax = std::max(xmax, X(i));
            ymin = std::min(ymin, Y(i));
            ymax = std::max(ymax, Y(i));
        }
        const double mx = 0.05 * (xmax - xmin), my = 0.05 * (ymax - ymin);
        v.xmin = static_cast<float>(xmin - mx);
        v.xmax = static_cast<float>(xmax + mx);
        v.ymin = static_cast<float>(ymin - my);
        v.ymax = static_cast<float>(ymax + my);
        v.fijada = 1;
    }
    pon(62, v.xmin, v.ymin);
    pon(63, v.xmax, v.ymax);
    Dibujante dib(d);
    for (int i = 1; i <= kPuntos; ++i) static_cast<void>(dib.punto(i, X(i), Y(i), 0.0));
    int l = 0;
    for (const auto& grupo :
         {std::span<const std::array<int, 2>>(kPlanta), std::span<const std::array<int, 2>>(kAlzadoXZ),
          std::span<const std::array<int, 2>>(kAlzadoYZ)})
        for (const auto& [a, b] : grupo) dib.linea(++l, a, b, 1, 0.0f, 2);
    for (const Tramo& t : kOtras) dib.linea(++l, t.p1, t.p2, t.tipo, 0.0f, t.color);
    d.npol = 0;
    d.nipo = 0;
    d.nsol = d.ncaras = d.nvert = 0;
    d.ncoor = kCoordenadas;
}

}  // namespace problems

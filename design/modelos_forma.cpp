// design/modelos_forma.cpp: the four built-in parametric shape models. MD_M1 .. MD_M4 create the
// geometry arrays of their model under the current prefix, fill them from the tables below with the curve
// settings of the model identifier ID_MOD (characters 4 to 7) and place the control points (MACT_PC).
// Called by DF_DMOD on its first call after a model load; calls the store, MACT_PC and ERRIRR. Arrays
// created: COOR_PG, COOR_PF, DIR_PC, INF_PC, COOR_PC, INF_CC, INF_REC, INF_ARCO (models 3 and 4), INF_BS,
// NPT_BS, WGTS, INF_PD, INF_SE, INF_N_SE. Blocks: ControlProblema.ID_MOD.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "design/forma.h"
#include "store/pi.h"
#include "store/store.h"

namespace design {

namespace {

// The curve settings of ID_MOD: character 4 the degree ("2", "3", else 0: the B-splines are not
// evaluated); characters 5, 6, 7 "1": weighted curves, knot intervals from chords, closed curves.
struct Opciones {
    std::int32_t grado = 0;
    bool pesada = false, cuerdas = false, cerrada = false;
};

Opciones opciones_de(std::string_view id) {
    auto caracter = [&](std::size_t i) { return i < id.size() ? id[i] : ' '; };
    const char c4 = caracter(3);
    return {c4 == '2' ? 2 : c4 == '3' ? 3 : 0, caracter(4) == '1', caracter(5) == '1', caracter(6) == '1'};
}

// A B-spline of a model: first and last point (row, kind) and the rows of its intermediate control points,
// all of them control points (kind 2).
struct Bspline {
    std::array<std::int32_t, 4> extremos;
    std::vector<std::int32_t> intermedios;
};

// The tables of one model (rows as written; angles in degrees).
struct Modelo {
    std::string_view rutina;
    double pi = store::kPi;
    std::vector<std::array<double, 2>> pg, pf;
    std::vector<double> direcciones;
    std::vector<std::array<std::int32_t, 4>> pc, rec;
    std::vector<std::array<std::int32_t, 2>> cc, nse;
    std::vector<std::array<std::int32_t, 6>> arco;
    std::vector<Bspline> bs;
    int columnas_bs = 0;
    std::vector<std::array<std::int32_t, 5>> pd;
    std::vector<std::array<std::int32_t, 14>> se;
    int n_pesos = 0;
    std::array<int, 2> filas_pesadas{};  // WGTS rows weighed 1.5 by the weighted option
    std::int32_t npt_bs = 0;
};

// Creates the array at the rows' shape and writes them column by column; 0 done, 1 not created.
template <typename T, std::size_t K>
int escribe(std::string_view nombre, const std::vector<std::array<T, K>>& filas) {
    const int nf = static_cast<int>(filas.size());
    if (store::crea<T>(nombre, nf, static_cast<int>(K)) != 0) return 1;
    const auto v = store::vista<T>(nombre);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (std::size_t j = 0; j < K; ++j) v[i + j * filas.size()] = filas[i][j];
    return 0;
}
template <typename T>
int escribe(std::string_view nombre, const std::vector<T>& valores) {
    if (store::crea<T>(nombre, static_cast<int>(valores.size())) != 0) return 1;
    const auto v = store::vista<T>(nombre);
    std::copy(valores.begin(), valores.end(), v.begin());
    return 0;
}

// Steps 1 to 3 of every builder: the arrays, the settings, the control points.
void construye(const Modelo& m, const Opciones& o) {
    std::vector<double> radianes;
    for (const double g : m.direcciones) radianes.push_back(g * m.pi / 180.0);
    std::vector<std::int32_t> bs;
    for (const Bspline& b : m.bs) {
        std::vector<std::int32_t> fila(b.extremos.begin(), b.extremos.end());
        fila.insert(fila.end(), {o.grado, o.pesada ? 1 : 0, o.cuerdas ? 1 : 0, o.cerrada ? 1 : 0,
                                 static_cast<std::int32_t>(b.intermedios.size())});
        for (const std::int32_t r : b.intermedios) fila.insert(fila.end(), {r, 2});
        fila.resize(static_cast<std::size_t>(m.columnas_bs), 0);
        bs.insert(bs.end(), fila.begin(), fila.end());
    }
    std::vector<double> pesos(static_cast<std::size_t>(m.n_pesos), 1.0);
    if (o.pesada)
        for (const int f : m.filas_pesadas) pesos[static_cast<std::size_t>(f - 1)] = 1.5;
    const int nbs = static_cast<int>(m.bs.size());
    const bool mal = escribe(kPuntosGenerales, m.pg) != 0 || escribe(kPuntosBase, m.pf) != 0 ||
                     escribe(kDirecciones, radianes) != 0 || escribe(kInfControl, m.pc) != 0 ||
                     store::crea<double>(kPuntosControl, static_cast<int>(m.pc.size()), 2) != 0 ||
                     escribe(kInfCurvas, m.cc) != 0 || escribe(kInfRectas, m.rec) != 0 ||
                     (!m.arco.empty() && escribe(kInfArcos, m.arco) != 0) ||
                     store::crea<std::int32_t>(kInfBsplines, nbs, m.columnas_bs) != 0 ||
                     escribe(kMuestrasTramo, std::vector<std::int32_t>{m.npt_bs}) != 0 ||
                     escribe(kPesos, pesos) != 0 || escribe(kInfDependientes, m.pd) != 0 ||
                     escribe(kInfSuperelementos, m.se) != 0 || escribe(kInfPuntosSeccion, m.nse) != 0;
    if (mal) return store::ERRIRR(m.rutina);
    const auto v = store::vista<std::int32_t>(kInfBsplines);
    for (int i = 0; i < nbs; ++i)
        for (int j = 0; j < m.columnas_bs; ++j)
            v[static_cast<std::size_t>(i + j * nbs)] = bs[static_cast<std::size_t>(i * m.columnas_bs + j)];
    MACT_PC();
}

// Points of a circle of radius r about (cx, cy) at the angles t (degrees), converted with pi.
std::vector<std::array<double, 2>> en_circulo(double cx, double cy, double r, std::initializer_list<double> t,
                                              double pi) {
    std::vector<std::array<double, 2>> p;
    for (const double g : t)
        p.push_back({cx + r * std::cos(g * pi / 180.0), cy + r * std::sin(g * pi / 180.0)});
    return p;
}

// modelo_1: the tables of MD_M1 = Modelo De forma 1: a plate outline of five straight segments and one
// B-spline (PG 4 to PG 5
//         through PC 1 and PC 2); 2 control points moved by VDIS(2) along 0 and VDIS(3) along 90 degrees
//         from (90, 45); 14 dependent points, 4 superelements, 23 section points.
// Store:   creates the model's arrays (sizes in the tables); NPT_BS 6 (quadratic), 12 (cubic), else -1;
//          WGTS rows 2 and 3 weigh 1.5 with the weighted option. May move arrays.
// Blocks:  reads ControlProblema.ID_MOD; IESTADO through ERRIRR.
// Notes:   an array not created: ERRIRR "MD_M1", the arrays created so far remain. Then MACT_PC.
Modelo modelo_1(const Opciones& o) {
    Modelo m;
    m.rutina = "MD_M1";
    m.pg = {{0, 0}, {200, 0}, {200, 45}, {155, 45}, {90, 90}, {0, 90}};
    m.pf = {{90, 45}};
    m.direcciones = {0, 90};
    m.pc = {{1, 1, 2, 0}, {1, 2, 3, 0}};
    m.cc = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {1, 4}, {1, 5}};
    m.rec = {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 4, 1}, {5, 1, 6, 1}, {6, 1, 1, 1}};
    m.pd = {{1, 1, 2, 3, 500},  {1, 1, 2, 1, 275},  {5, 1, 2, 3, 450}, {5, 1, 6, 1, 500},  {6, 1, 1, 1, 450},
            {7, 3, 2, 3, 500},  {2, 3, 10, 3, 500}, {5, 2, 7, 3, 400}, {7, 3, 10, 3, 500}, {1, 1, 2, 1, 750},
            {10, 3, 4, 1, 600}, {10, 3, 2, 1, 500}, {2, 1, 3, 1, 500}, {4, 1, 3, 1, 500}};
    m.se = {{1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 6, 7, 1},
            {1, 3, 9, 10, 11, 12, 13, 5, 4, 1, 1, 6, 7, 1},
            {1, 10, 14, 15, 16, 17, 18, 12, 11, 1, 1, 6, 6, 1},
            {1, 15, 19, 20, 21, 22, 23, 17, 16, 1, 1, 6, 4, 1}};
    m.nse = {{1, 1}, {3, 1}, {3, 2},  {3, 3}, {1, 5},  {3, 4}, {1, 6},  {3, 5},
             {3, 6}, {3, 7}, {3, 8},  {2, 5}, {2, 9},  {3, 9}, {3, 10}, {3, 11},
             {1, 4}, {2, 3}, {3, 12}, {1, 2}, {3, 13}, {1, 3}, {3, 14}};
    m.bs = {{{4, 1, 5, 1}, {1, 2}}};
    m.columnas_bs = 17;
    m.n_pesos = 4;
    m.filas_pesadas = {2, 3};
    const std::int32_t grado = o.grado;
    m.npt_bs = grado == 2 ? 6 : grado == 3 ? 12 : -1;
    return m;
}

// modelo_2: the tables of MD_M2 = Modelo De forma 2: a 100 x 100 square plate centred on the origin with an
// inner outline of one
//         B-spline through 8 control points moved radially from the centre (VDIS 2 along the axes X,
//         VDIS 4 along Y, VDIS 3 along the diagonals); 20 dependent points, 8 superelements, 40 section
//         points. NPT_BS 2; WGTS rows 1 and 3 weigh 1.5 with the weighted option. As MD_M1 otherwise
//         ("MD_M2").
Modelo modelo_2(const Opciones& /*o*/) {
    Modelo m;
    m.rutina = "MD_M2";
    m.pg = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    m.pf = {{0, 0}};
    m.direcciones = {0, 45, 90, 135, 180, 225, 270, 315};
    m.pc = {{1, 1, 2, 0}, {1, 2, 3, 0}, {1, 3, 4, 0}, {1, 4, 3, 0},
            {1, 5, 2, 0}, {1, 6, 3, 0}, {1, 7, 4, 0}, {1, 8, 3, 0}};
    m.cc = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}};
    m.rec = {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 4, 1}, {4, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    m.pd = {{1, 1, 2, 1, 500}, {1, 1, 2, 1, 750},  {2, 1, 13, 2, 650}, {1, 3, 11, 2, 650}, {2, 1, 3, 1, 250},
            {3, 1, 2, 1, 500}, {6, 3, 15, 2, 650}, {2, 1, 3, 1, 750},  {3, 1, 1, 2, 650},  {3, 1, 4, 1, 250},
            {3, 1, 4, 1, 500}, {11, 3, 3, 2, 650}, {3, 1, 4, 1, 750},  {4, 1, 5, 2, 650},  {4, 1, 1, 1, 250},
            {4, 1, 1, 1, 500}, {16, 3, 7, 2, 650}, {4, 1, 1, 1, 750},  {1, 1, 9, 2, 650},  {1, 1, 2, 1, 250}};
    m.se = {{1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 7, 7, 1},
            {1, 3, 9, 10, 11, 12, 13, 5, 4, 1, 1, 7, 7, 1},
            {1, 10, 14, 15, 16, 17, 18, 12, 11, 1, 1, 7, 7, 1},
            {1, 15, 19, 20, 21, 22, 23, 17, 16, 1, 1, 7, 7, 1},
            {1, 20, 24, 25, 26, 27, 28, 22, 21, 1, 1, 7, 7, 1},
            {1, 25, 29, 30, 31, 32, 33, 27, 26, 1, 1, 7, 7, 1},
            {1, 30, 34, 35, 36, 37, 38, 32, 31, 1, 1, 7, 7, 1},
            {1, 35, 39, 1, 8, 7, 40, 37, 36, 1, 1, 7, 7, 1}};
    m.nse = {{3, 1},  {3, 2},  {1, 2},  {3, 3},  {2, 13}, {2, 12}, {2, 11}, {3, 4},  {3, 5},  {3, 6},
             {3, 7},  {2, 15}, {2, 14}, {3, 8},  {1, 3},  {3, 9},  {2, 1},  {2, 16}, {3, 10}, {3, 11},
             {3, 12}, {2, 3},  {2, 2},  {3, 13}, {1, 4},  {3, 14}, {2, 5},  {2, 4},  {3, 15}, {3, 16},
             {3, 17}, {2, 7},  {2, 6},  {3, 18}, {1, 1},  {3, 19}, {2, 9},  {2, 8},  {3, 20}, {2, 10}};
    m.bs = {{{1, 2, 8, 2}, {2, 3, 4, 5, 6, 7}}};
    m.columnas_bs = 21;
    m.n_pesos = 11;
    m.filas_pesadas = {1, 3};
    m.npt_bs = 2;
    return m;
}

// modelo_3: the tables of MD_M3 = Modelo De forma 3: an outline of two B-splines (19 and 11 control points)
// joined by two
//         segments, with a circular hole of radius 10 about (0, 130); control points moved horizontally
//         or radially round the top from points of the axis X = 0 (VDIS 2, 5 to 12 as distances, 13 to 17
//         and 1 added); 20 dependent points, 18 superelements, 90 section points. pi is 3.14159236 in this
//         model. NPT_BS 3; WGTS rows 2 and 3 weigh 1.5 with the weighted option. As MD_M1 otherwise
//         ("MD_M3").
Modelo modelo_3(const Opciones& /*o*/) {
    Modelo m;
    m.rutina = "MD_M3";
    m.pi = kPiModelo3;
    m.pg = {{10, 130}, {0, 130}};
    const auto agujero = en_circulo(
        0, 130, 10, {30, 60, 75, 90, 105, 120, 150, 180, 210, 225, 240, 255, 270, 285, 300, 315, 330}, m.pi);
    m.pg.insert(m.pg.end(), agujero.begin(), agujero.end());
    m.pf = {{0, 130}, {0, 110}, {0, 90}, {0, 60}, {0, 35}, {0, 15}, {0, 0}};
    m.direcciones = {0,   0,   0,   0,   0, 0, 0, 30, 60, 90, 120, 150, 180, 180, 180,
                     180, 180, 180, 180, 0, 0, 0, 0,  30, 90, 150, 180, 180, 180, 180};
    m.pc = {{7, 1, 12, 17},  {6, 2, 11, 16}, {5, 3, 10, 15}, {4, 4, 9, 14},  {3, 5, 8, 13},   {2, 6, 6, 0},
            {1, 7, 5, 0},    {1, 8, 2, 0},   {1, 9, 2, 0},   {1, 10, 2, 0},  {1, 11, 2, 0},   {1, 12, 2, 0},
            {1, 13, 5, 0},   {2, 14, 6, 0},  {3, 15, 8, 13}, {4, 16, 9, 14}, {5, 17, 10, 15}, {6, 18, 11, 16},
            {7, 19, 12, 17}, {7, 20, 12, 1}, {6, 21, 11, 0}, {5, 22, 10, 0}, {4, 23, 9, 0},   {3, 24, 8, 0},
            {3, 25, 7, 0},   {3, 26, 8, 0},  {4, 27, 9, 0},  {5, 28, 10, 0}, {6, 29, 11, 0},  {7, 30, 12, 0}};
    m.cc = {{2, 1}, {3, 1}, {1, 1}, {2, 2}, {1, 2}};
    m.rec = {{30, 2, 19, 2}, {20, 2, 1, 2}};
    m.arco = {{1, 1, 2, 1, 0, 360}};
    m.pd = {{50, 2, 1, 2, 500},  {52, 2, 3, 2, 500},  {54, 2, 5, 2, 500},  {56, 2, 7, 2, 500},
            {58, 2, 9, 2, 500},  {60, 2, 13, 2, 500}, {19, 1, 13, 2, 500}, {17, 1, 60, 2, 500},
            {3, 1, 18, 2, 500},  {5, 1, 22, 2, 500},  {7, 1, 28, 2, 500},  {9, 1, 32, 2, 500},
            {11, 1, 37, 2, 500}, {64, 2, 37, 2, 500}, {66, 2, 41, 2, 500}, {68, 2, 43, 2, 500},
            {70, 2, 45, 2, 500}, {72, 2, 47, 2, 500}, {74, 2, 49, 2, 500}, {13, 1, 64, 2, 500}};
    m.se = {{1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 3, 4, 1},
            {1, 7, 6, 5, 9, 10, 11, 12, 13, 1, 1, 3, 4, 1},
            {1, 12, 11, 10, 14, 15, 16, 17, 18, 1, 1, 3, 4, 1},
            {1, 17, 16, 15, 19, 20, 21, 22, 23, 1, 1, 3, 4, 1},
            {1, 22, 21, 20, 24, 25, 26, 28, 86, 1, 1, 5, 4, 1},
            {1, 28, 26, 25, 29, 30, 88, 31, 33, 1, 1, 5, 4, 1},
            {1, 30, 29, 25, 34, 35, 36, 37, 38, 1, 1, 4, 5, 1},
            {1, 37, 36, 35, 39, 40, 41, 42, 43, 1, 1, 4, 5, 1},
            {1, 42, 41, 40, 44, 45, 46, 47, 48, 1, 1, 5, 5, 1},
            {1, 50, 51, 52, 53, 47, 46, 45, 49, 1, 1, 4, 5, 1},
            {1, 55, 56, 57, 58, 52, 51, 50, 54, 1, 1, 4, 5, 1},
            {1, 55, 59, 65, 89, 60, 90, 57, 56, 1, 1, 5, 4, 1},
            {1, 65, 27, 28, 33, 31, 32, 60, 89, 1, 1, 5, 3, 1},
            {1, 62, 63, 64, 87, 65, 59, 55, 61, 1, 1, 5, 4, 1},
            {1, 67, 68, 69, 70, 64, 63, 62, 66, 1, 1, 3, 4, 1},
            {1, 72, 73, 74, 75, 69, 68, 67, 71, 1, 1, 3, 4, 1},
            {1, 77, 78, 79, 80, 74, 73, 72, 76, 1, 1, 3, 4, 1},
            {1, 82, 83, 84, 85, 79, 78, 77, 81, 1, 1, 3, 4, 1}};
    m.nse = {{2, 50}, {3, 1},  {2, 1},  {2, 2},  {2, 3},  {3, 2},  {2, 52}, {2, 51}, {2, 4},  {2, 5},
             {3, 3},  {2, 54}, {2, 53}, {2, 6},  {2, 7},  {3, 4},  {2, 56}, {2, 55}, {2, 8},  {2, 9},
             {3, 5},  {2, 58}, {2, 57}, {2, 11}, {2, 13}, {3, 6},  {2, 62}, {2, 60}, {3, 7},  {1, 19},
             {1, 17}, {1, 15}, {3, 8},  {2, 16}, {2, 18}, {3, 9},  {1, 3},  {1, 1},  {2, 20}, {2, 22},
             {3, 10}, {1, 5},  {1, 4},  {2, 25}, {2, 28}, {3, 11}, {1, 7},  {1, 6},  {2, 30}, {2, 32},
             {3, 12}, {1, 9},  {1, 8},  {2, 34}, {2, 37}, {3, 13}, {1, 11}, {1, 10}, {3, 14}, {1, 13},
             {2, 39}, {2, 41}, {3, 15}, {2, 66}, {2, 64}, {2, 42}, {2, 43}, {3, 16}, {2, 68}, {2, 67},
             {2, 44}, {2, 45}, {3, 17}, {2, 70}, {2, 69}, {2, 46}, {2, 47}, {3, 18}, {2, 72}, {2, 71},
             {2, 48}, {2, 49}, {3, 19}, {2, 74}, {2, 73}, {2, 59}, {2, 65}, {1, 18}, {3, 20}, {1, 12}};
    Bspline primera{{1, 2, 19, 2}, {}}, segunda{{20, 2, 30, 2}, {}};
    for (std::int32_t k = 2; k <= 18; ++k) primera.intermedios.push_back(k);
    for (std::int32_t k = 21; k <= 29; ++k) segunda.intermedios.push_back(k);
    m.bs = {primera, segunda};
    m.columnas_bs = 43;
    m.n_pesos = 32;
    m.filas_pesadas = {2, 3};
    m.npt_bs = 3;
    return m;
}

// modelo_4: the tables of MD_M4 = Modelo De forma 4: an outline along the X axis with a semicircular notch of
// radius 7.5 about
//         (67.5, 0), closed by one B-spline through 9 control points moved from points of the X axis (VDIS
//         2 to 8); 10 dependent points, 6 superelements, 33 section points. The sample points (s1, s2, s3)
//         that three section points and two dependent points take are (12, 15, 14) for quadratic curves,
//         (11, 13, 12) for cubic ones, else 0 (section points of kind and row 0). NPT_BS 2 (0 when the
//         degree is neither 2 nor 3); WGTS rows 4 and 5 weigh 1.5 with the weighted option. As MD_M1
//         otherwise ("MD_M4").
Modelo modelo_4(const Opciones& o) {
    const std::int32_t grado = o.grado;
    const std::int32_t kS1 = grado == 2 ? 12 : grado == 3 ? 11 : 0;
    const std::int32_t kS2 = grado == 2 ? 15 : grado == 3 ? 13 : 0;
    const std::int32_t kS3 = grado == 2 ? 14 : grado == 3 ? 12 : 0;
    Modelo m;
    m.rutina = "MD_M4";
    m.pg = {{0, 0}, {60, 0}, {75, 0}, {67.5, 0}};
    const auto entalla = en_circulo(67.5, 0, 7.5, {150, 120, 90, 60, 45, 30, 15}, m.pi);
    m.pg.insert(m.pg.end(), entalla.begin(), entalla.end());
    m.pf = {{67.5, 0}, {45, 0}, {30, 0}, {15, 0}, {0, 0}};
    m.direcciones = {0, 11.9888, 41.0076, 77.9911, 101.3099, 90, 90, 90, 90};
    m.pc = {{1, 1, 2, 0}, {1, 2, 2, 0}, {1, 3, 3, 0}, {1, 4, 4, 0}, {1, 5, 5, 0},
            {2, 6, 6, 0}, {3, 7, 7, 0}, {4, 8, 8, 0}, {5, 9, 8, 0}};
    m.cc = {{1, 1}, {1, 2}, {3, 1}, {1, 3}, {2, 1}};
    m.rec = {{9, 2, 1, 1}, {1, 1, 2, 1}, {3, 1, 1, 2}};
    m.arco = {{3, 1, 4, 1, 0, 180}};
    m.pd = {{1, 1, 2, 1, 300},  {1, 1, 2, 1, 600}, {2, 3, kS1, 2, 500}, {1, 1, kS2, 2, 500},
            {1, 1, 2, 1, 800},  {2, 1, 9, 2, 500}, {6, 1, 7, 2, 450},   {8, 1, 5, 2, 400},
            {10, 1, 3, 2, 400}, {3, 1, 1, 2, 400}};
    m.se = {{1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 7, 4, 1},
            {1, 3, 9, 10, 11, 12, 13, 5, 4, 1, 1, 7, 5, 1},
            {1, 10, 14, 15, 16, 17, 18, 12, 11, 1, 1, 7, 3, 1},
            {1, 15, 19, 20, 21, 22, 23, 17, 16, 1, 1, 7, 4, 1},
            {1, 20, 24, 25, 26, 27, 28, 22, 21, 1, 1, 7, 4, 1},
            {1, 25, 29, 30, 31, 32, 33, 27, 26, 1, 1, 7, 4, 1}};
    m.nse = {{1, 1}, {3, 1},  {3, 2},  {3, 3}, {2, kS1}, {2, kS3}, {2, kS2}, {3, 4}, {3, 5},  {1, 2}, {3, 6},
             {2, 9}, {2, 10}, {1, 5},  {1, 6}, {3, 7},   {2, 7},   {2, 8},   {1, 7}, {1, 8},  {3, 8}, {2, 5},
             {2, 6}, {1, 9},  {1, 10}, {3, 9}, {2, 3},   {2, 4},   {1, 11},  {1, 3}, {3, 10}, {2, 1}, {2, 2}};
    if (grado == 0)
        for (const int g : {5, 6, 7}) m.nse[static_cast<std::size_t>(g - 1)] = {0, 0};
    m.bs = {{{1, 2, 9, 2}, {2, 3, 4, 5, 6, 7, 8}}};
    m.columnas_bs = 40;
    m.n_pesos = 11;
    m.filas_pesadas = {4, 5};
    m.npt_bs = grado == 0 ? 0 : 2;
    return m;
}

// The tables of the model ID_MOD names (characters 1-2, as written) with its options, and its name ("m1"
// .. "m4"); an empty name for none.
std::string_view tablas_de(std::string_view id, const Opciones& o, Modelo& m) {
    constexpr std::array<Modelo (*)(const Opciones&), 4> kTablas = {modelo_1, modelo_2, modelo_3, modelo_4};
    constexpr std::array<std::string_view, 4> kNombres = {"m1", "m2", "m3", "m4"};
    for (std::size_t k = 0; k < kNombres.size(); ++k)
        if (id.substr(0, std::min<std::size_t>(id.size(), 2)) == kNombres[k]) {
            m = kTablas[k](o);
            return kNombres[k];
        }
    return {};
}

// The arrays of a model from its tables with the options of ID_MOD, then MACT_PC.
void construye_con_opciones(Modelo (*tablas)(const Opciones&)) {
    const Opciones o = opciones_de(store::control_problema.ID_MOD.vista());
    construye(tablas(o), o);
}

}  // namespace

void MD_M1() { construye_con_opciones(modelo_1); }
void MD_M2() { construye_con_opciones(modelo_2); }
void MD_M3() { construye_con_opciones(modelo_3); }
void MD_M4() { construye_con_opciones(modelo_4); }

// necesidades_forma: what the model's tables take from the problem and what its curves give, worked from
// the tables with the options of the identifier: the highest design variable its control points take
// (INF_PC columns 3 and 4); the sample points its B-splines give, each with (control points - degree)
// spans of NPT_BS points and its end point, a closed one with three control points more; the rows of
// COOR_PS (27 NPT_BS); the highest sample point its dependent and section points take; the control points
// of its largest B-spline and those a B-spline may have (one weight each, at most the 22 rows of CPBS).
NecesidadesForma necesidades_forma(std::string_view id) {
    NecesidadesForma n;
    const Opciones o = opciones_de(id);
    Modelo m;
    n.modelo = tablas_de(id, o, m);
    if (n.modelo.empty()) return n;
    n.grado = o.grado;
    for (const auto& c : m.pc) n.variables = std::max({n.variables, c[2], c[3]});
    for (const Bspline& b : m.bs) {
        const int puntos = 2 + static_cast<int>(b.intermedios.size()) + (o.cerrada ? 3 : 0);
        n.control_mayor = std::max(n.control_mayor, puntos);
        const int tramos = puntos - o.grado;
        if (o.grado != 0 && tramos >= 1 && m.npt_bs >= 1) n.muestras += tramos * m.npt_bs + 1;
    }
    n.capacidad = std::max(0, kTramosMuestras * m.npt_bs);
    n.control_cabe = std::min(kControlBspline, m.n_pesos);
    for (const auto& d : m.pd)
        for (const int c : {0, 2})
            if (d[static_cast<std::size_t>(c + 1)] == 2)
                n.muestra_mayor = std::max(n.muestra_mayor, d[static_cast<std::size_t>(c)]);
    for (const auto& p : m.nse)
        if (p[0] == 2) n.muestra_mayor = std::max(n.muestra_mayor, p[1]);
    return n;
}
}  // namespace design

// tests/analysis/barras_rigidas_test.cpp: rigid-jointed 3-D bar matrices (MRBNRE through the element-matrix
// stage) against closed forms worked by hand: the stiffness coefficients 4, 2, 12, 6 EI/L.., Timoshenko's
// Phi, a bar along Y turned to global axes, end releases (the propped-cantilever coefficients 3EI/L^n), the
// reference point and data errors; the stability functions against values computed in 40-digit
// arithmetic, compressed bars softer than bars in tension, and the linear geometric stiffness of "MRG".
#include "analysis/barras_rigidas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/barra_arqueada.h"
#include "analysis/matrices_elementos.h"
#include "analysis/results/esfuerzos_interno.h"
#include "tests/analysis/matrices_prueba.h"

namespace {

using prueba::EntornoMatrices;
using prueba::GrupoMotor;
using prueba::NudoMotor;

// E = 1000, G = 400, A = 0.1, Ix = 0.02, Iy = 0.03, Iz = 0.04, L = 2:
//   EA/L = 50, G Ix/L = 4; plane x-y (Iz): 12EI/L^3 = 60, 6EI/L^2 = 60, 4EI/L = 80, 2EI/L = 40;
//   plane x-z (Iy): 45, 45, 60, 30.
const prueba::Propiedad kSeccion{0.1, 0.0, 0.0, 0.02, 0.03, 0.04};
// Node 1 at the origin, node 2 at (2, 0, 0), node 3 at (0, 2, 0), node 4 at (-1, 2, 0), node 5 at (4, 0, 0).
const std::vector<NudoMotor> kNudos = {
    {1, 0.0, 0.0, 0.0}, {2, 2.0, 0.0, 0.0}, {3, 0.0, 2.0, 0.0}, {4, -1.0, 2.0, 0.0}, {5, 4.0, 0.0, 0.0}};

struct Barra {
    std::vector<std::int32_t> fila;    // nodes, material, property set, reference node
    std::array<double, 3> referencia;  // CAnn row (used when the reference node is 0)
    std::array<std::int32_t, 2> liberaciones;
};

void modelo(EntornoMatrices& x, const std::vector<Barra>& barras, const prueba::Propiedad& seccion = kSeccion,
            double E = 1000.0, const std::vector<NudoMotor>& nudos = kNudos) {
    GrupoMotor g{2, 2, {}};
    for (const Barra& b : barras) {
        g.filas.push_back(b.fila);
        g.referencias.push_back(b.referencia);
        g.liberaciones.push_back(b.liberaciones);
    }
    x.modelo(nudos, {g}, {{E, 400.0, 0.25}}, {seccion}, 4);
}

// The bar 1-2 along X with the reference point (0, 1, 0): local axes = global axes.
const Barra kBarraX{{1, 2, 1, 1, 0}, {0.0, 1.0, 0.0}, {0, 0}};

// Entry (i, j) of the local matrix of bar k.
double ril(int k, int i, int j) {
    return prueba::empaquetada(prueba::arreglo<double>(analysis::kRil), 12, k, i, j);
}
double rig(int k, int i, int j) {
    return prueba::empaquetada(prueba::arreglo<double>(analysis::kRig), 12, k, i, j);
}

struct Entrada {
    int i, j;
    double valor;
};

void comprueba(const std::vector<Entrada>& entradas, double (*matriz)(int, int, int), int k = 1) {
    for (const Entrada& en : entradas)
        EXPECT_NEAR(matriz(k, en.i, en.j), en.valor, 1e-9) << "(" << en.i << "," << en.j << ")";
}

// The linear bar along X: every coefficient of the closed form, RIG = RIL, STRI = K, R = I.
TEST(MRBNRE, CoeficientesDeLaBarraLineal) {
    EntornoMatrices x;
    modelo(x, {kBarraX});
    ASSERT_EQ(analysis::mrELEMS(), 0);
    const std::vector<Entrada> K = {{1, 1, 50},   {1, 7, -50}, {7, 7, 50},  {4, 4, 4},   {4, 10, -4},
                                    {10, 10, 4},  {2, 2, 60},  {2, 6, 60},  {2, 8, -60}, {2, 12, 60},
                                    {6, 6, 80},   {6, 8, -60}, {6, 12, 40}, {8, 8, 60},  {8, 12, -60},
                                    {12, 12, 80}, {3, 3, 45},  {3, 5, -45}, {3, 9, -45}, {3, 11, -45},
                                    {5, 5, 60},   {5, 9, 45},  {5, 11, 30}, {9, 9, 45},  {9, 11, 45},
                                    {11, 11, 60}, {1, 2, 0},   {2, 3, 0},   {5, 6, 0},   {4, 5, 0}};
    comprueba(K, ril);
    comprueba(K, rig);
    const auto st = prueba::arreglo<double>(analysis::kSt);
    const double identidad[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(st[i], identidad[i], 1e-15);
    const auto stri = prueba::arreglo<double>(analysis::kStri);
    EXPECT_NEAR(stri[(6 - 1) * 12 + (2 - 1)], 60.0, 1e-9);    // STRI(2, 6)
    EXPECT_NEAR(stri[(11 - 1) * 12 + (3 - 1)], -45.0, 1e-9);  // STRI(3, 11)
    const auto ml = prueba::arreglo<std::int32_t>(analysis::kMl);
    for (int j = 0; j < 12; ++j) EXPECT_EQ(ml[static_cast<std::size_t>(j)], j + 1);
    EXPECT_TRUE(x.registros.err().empty());
}

// The bar 1-3 along Y with the reference node 4 at (-1, 2, 0): local x = Y, y = -X, z = Z. In global axes
// DX carries -v, DY u, DZ w, GX -ty, GY tx, GZ tz.
TEST(MRBNRE, BarraGiradaConNudoDeReferencia) {
    EntornoMatrices x;
    modelo(x, {{{1, 3, 1, 1, 4}, {0.0, 0.0, 0.0}, {0, 0}}});
    ASSERT_EQ(analysis::mrELEMS(), 0);
    const auto st = prueba::arreglo<double>(analysis::kSt);
    const double R[] = {0, -1, 0, 1, 0,
                        0, 0,  0, 1};  // by columns: rows x = (0,1,0), y = (-1,0,0), z = (0,0,1)
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(st[i], R[i], 1e-15) << i;
    comprueba({{1, 1, 60},
               {2, 2, 50},
               {3, 3, 45},
               {4, 4, 60},
               {5, 5, 4},
               {6, 6, 80},
               {1, 6, -60},
               {3, 4, 45},
               {1, 7, -60},
               {2, 8, -50},
               {1, 2, 0},
               {4, 10, 30}},
              rig);
}

// Shear deformation: Phi_y = 12 E Iz / (L^2 G Ay) = 1 with Ay = 0.3: 12EI/(L^3 2) = 30, 6EI/(L^2 2) = 30,
// (4 + 1) EI / (2L) = 50, (2 - 1) EI / (2L) = 10. A zero Az leaves the other plane without shear.
TEST(MRBNRE, DeformacionPorCortante) {
    EntornoMatrices x;
    prueba::Propiedad seccion = kSeccion;
    seccion.Ay = 0.3;
    modelo(x, {kBarraX}, seccion);
    ASSERT_EQ(analysis::mrELEMS(), 0);
    comprueba({{2, 2, 30}, {2, 6, 30}, {6, 6, 50}, {6, 12, 10}, {12, 12, 50}, {3, 3, 45}, {5, 5, 60}}, ril);
}

// Releases: 000011 at the second end frees ty and tz there: rows and columns 11 and 12 are zero and the
// bending coefficients are those of a propped cantilever, 3EI/L^3, 3EI/L^2, 3EI/L. 100000 at the first end
// frees the axial force.
TEST(MRBNRE, Liberaciones) {
    EntornoMatrices x;
    modelo(x, {{{1, 2, 1, 1, 0}, {0.0, 1.0, 0.0}, {0, 11}}, {{1, 2, 1, 1, 0}, {0.0, 1.0, 0.0}, {100000, 0}}});
    ASSERT_EQ(analysis::mrELEMS(), 0);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(ril(1, i, 11), 0.0) << i;
        EXPECT_EQ(ril(1, i, 12), 0.0) << i;
    }
    comprueba({{2, 2, 15},
               {2, 6, 30},
               {6, 6, 60},
               {2, 8, -15},
               {6, 8, -30},
               {8, 8, 15},
               {3, 3, 11.25},
               {3, 5, -22.5},
               {5, 5, 45},
               {1, 1, 50},
               {4, 4, 4}},
              ril);
    comprueba({{1, 1, 0}, {1, 7, 0}, {7, 7, 0}, {2, 2, 60}, {6, 6, 80}}, ril, 2);
    EXPECT_TRUE(x.registros.err().empty());
}

// A torsion released at both ends leaves no stiffness for the second release: the report names the
// element, the degree of freedom and the end's label; the group is completed (the second bar too) and
// the stage fails.
TEST(MRBNRE, LiberacionSinRigidez) {
    EntornoMatrices x;
    modelo(x, {{{1, 2, 1, 1, 0}, {0.0, 1.0, 0.0}, {100, 100}}, kBarraX});
    EXPECT_EQ(analysis::mrELEMS(), 1);
    const auto err = x.registros.err();
    EXPECT_TRUE(prueba::contiene(err, " ** ERROR ** en cálculo de matrices de rigidez."))
        << testing::PrintToString(err);
    EXPECT_TRUE(prueba::contiene(err, "    Movimiento de sólido rígido para el elemento           1, "));
    EXPECT_TRUE(
        prueba::contiene(err, "    posiblemente la liberación           4 del nudo extremo           2."));
    EXPECT_EQ(ril(1, 10, 10), 0.0);
    EXPECT_NEAR(ril(1, 2, 2), 60.0, 1e-9);
    EXPECT_NEAR(ril(2, 4, 4), 4.0, 1e-9);  // the next bar was computed
    for (const double v : prueba::arreglo<double>(analysis::kRig)) EXPECT_FALSE(std::isnan(v));
}

// Bars without local axes and data errors end the group at once with the report.
TEST(MRBNRE, ErroresDeDatos) {
    struct Caso {
        const char* id;
        Barra barra;
        prueba::Propiedad seccion;
        double E;
        std::vector<std::string> lineas;
    };
    const prueba::Propiedad s = kSeccion;
    const Caso casos[] = {
        {"reference point on the axis",
         {{1, 2, 1, 1, 0}, {4.0, 0.0, 0.0}, {0, 0}},
         s,
         1000.0,
         {" ** ERROR ** en datos para el analisis", "    Existe un elemento (          1)",
          "    conectado a los nudos           1 y           2", "    con problemas con el punto auxiliar",
          "    (Longitud del elemento=   2.00000E+00)"}},
        {"reference point at the second node",
         {{1, 2, 1, 1, 0}, {2.0, 0.0, 0.0}, {0, 0}},
         s,
         1000.0,
         {"    con problemas con el punto auxiliar"}},
        {"reference node on the axis",
         {{1, 2, 1, 1, 5}, {0.0, 1.0, 0.0}, {0, 0}},
         s,
         1000.0,
         {"    con problemas con el punto auxiliar"}},
        {"coincident nodes",
         {{1, 1, 1, 1, 0}, {0.0, 1.0, 0.0}, {0, 0}},
         s,
         1000.0,
         {"    que son coincidentes o muy proximos", "    (Longitud del elemento=   0.00000E+00)"}},
        {"material out of range",
         {{1, 2, 2, 1, 0}, {0.0, 1.0, 0.0}, {0, 0}},
         s,
         1000.0,
         {" ** ERROR ** en cálculo de matrices de rigidez.",
          "    Hay un número de grupo de material fuera de rango (          2), ",
          "    para el elemento           1."}},
        {"property set out of range",
         {{1, 2, 1, 0, 0}, {0.0, 1.0, 0.0}, {0, 0}},
         s,
         1000.0,
         {"    Hay un número de grupo de propiedades fuera de rango (          0), "}},
        {"E = 0",
         kBarraX,
         s,
         0.0,
         {"    Hay un módulo de elasticidad logitudinal E no positivo (  0.00000E+00), "}},
        {"A = 0",
         kBarraX,
         {0.0, 0, 0, 0.02, 0.03, 0.04},
         1000.0,
         {"    Hay una Area               no positiva (  0.00000E+00)"}},
        {"Ay < 0",
         kBarraX,
         {0.1, -1.0, 0, 0.02, 0.03, 0.04},
         1000.0,
         {"    Hay una Area a cortante Y  no positiva ( -1.00000E+00)"}},
        {"Iz < 0",
         kBarraX,
         {0.1, 0, 0, 0.02, 0.03, -0.04},
         1000.0,
         {"    Hay una Inercia Z          no positiva ( -4.00000E-02)", "    para el elemento           1."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        modelo(x, {c.barra}, c.seccion, c.E);
        EXPECT_EQ(analysis::mrELEMS(), 1);
        const auto err = x.registros.err();
        for (const std::string& l : c.lineas)
            EXPECT_TRUE(prueba::contiene(err, l)) << l << testing::PrintToString(err);
        for (const double v : prueba::arreglo<double>(analysis::kRig)) EXPECT_EQ(v, 0.0);
    }
}

// Zero shear areas and inertias pass; a zero inertia gives a plane without bending stiffness.
TEST(MRBNRE, InerciasNulas) {
    EntornoMatrices x;
    modelo(x, {kBarraX}, {0.1, 0.0, 0.0, 0.0, 0.0, 0.0});
    ASSERT_EQ(analysis::mrELEMS(), 0);
    comprueba({{1, 1, 50}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {6, 6, 0}}, ril);
}

// The stability functions against their closed forms evaluated with 40 digits: compression, tension, both
// sides of the change to the series at phi = 0.5, a tension far beyond the range of cosh, and the pole of
// compression at phi = 2 pi. At phi = pi in compression: c1 = c2 = pi^2/4, c3 = 0, c4 = pi^2/2.
TEST(coeficientes_estabilidad, FormasCerradas) {
    const double pi = std::numbers::pi;
    struct Caso {
        const char* id;
        double phi;
        bool compresion;
        double c1, c2, c3, c4;
    };
    const Caso casos[] = {
        {"compression 0.1", 0.1, true, 3.9986664920264462804, 2.0003334365370448296, 11.98799985712698222,
         5.99899992856349111},
        {"compression 0.49", 0.49, true, 3.9678854958477618088, 2.0080632168329699145, 11.711797425361463447,
         5.9759487126807317233},
        {"compression 0.51", 0.51, true, 3.9652012217008748862, 2.0087403153440080459, 11.687783074089765864,
         5.9739415370448829321},
        {"compression 1", 1.0, true, 3.8648827014824902856, 2.0343949797700383663, 10.798555362505057304,
         5.8992776812525286519},
        {"compression 3", 3.0, true, 2.6241992267607407535, 2.4114546938527834072, 1.0713078412270483214,
         5.0356539206135241607},
        {"compression pi", pi, true, pi * pi / 4, pi * pi / 4, 0.0, pi * pi / 2},
        {"tension 0.1", 0.1, false, 4.0013331587671870254, 1.9996667698121771006, 12.011999857158728252,
         6.0009999285793641261},
        {"tension 0.49", 0.49, false, 4.0319131878292123403, 1.9920557445563571298, 12.28803786477113894,
         6.0239689323855694701},
        {"tension 0.51", 0.51, false, 4.0345625251806996113, 1.9913992911731232411, 12.312023632707645705,
         6.0259618163538228523},
        {"tension 2", 2.0, false, 4.5075633349646564173, 1.88149276396599381, 16.778112197861300454,
         6.3890560989306502272},
        {"tension 800", 800.0, false, 801.0025062656641604, 1.002506265664160401, 641604.01002506265664,
         802.0050125313283208},
        {"no force", 0.0, true, 4.0, 2.0, 12.0, 6.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        analysis::CoeficientesFlexion f;
        ASSERT_EQ(analysis::coeficientes_estabilidad(c.phi, c.compresion, f), 0);
        const double tolerancia = 1e-12 * std::max(1.0, std::abs(c.c3));
        EXPECT_NEAR(f.c1, c.c1, tolerancia);
        EXPECT_NEAR(f.c2, c.c2, tolerancia);
        EXPECT_NEAR(f.c3, c.c3, tolerancia);
        EXPECT_NEAR(f.c4, c.c4, tolerancia);
    }
    analysis::CoeficientesFlexion f;
    EXPECT_EQ(analysis::coeficientes_estabilidad(2.0 * pi, true, f), 1);
    EXPECT_EQ(f.c1, 4.0);
}

// The coefficients of a shear-flexible bar (beta = E I / (L^2 G As)) against the closed forms of the
// beam-column with shear deformation: without axial force Timoshenko's linear beam, c1 + c2 = 6 / (1 + 12
// beta) and c1 - c2 = 2 (the single-curvature mode carries no shear); the single-curvature mode loses its
// stiffness at the bar's pinned buckling load, Engesser's P_E / (1 + P_E / G As), where c1 = c2; and c3 =
// 2 (c1 + c2) - N L^2 / E I, the axial force's turn with the chord untouched by the shear. The plane
// without a shear area keeps the slender bar's functions (c1 = c2 = c4 / 2 at its own pinned load
// P_E). Compression at or above G As, and a length or force out of range, are refused with their own
// status.
TEST(flexion_barra, ShearFlexibleBeamColumn) {
    const double pi = std::numbers::pi, L = 2.0, E = 1000.0, G = 400.0, I = 0.04, Ay = 0.3;
    const analysis::SeccionBarra s{E, G, 0.1, Ay, 0.0, 0.02, I, I};
    const double EI = E * I, GAs = G * Ay, beta = EI / (L * L * GAs), euler = pi * pi * EI / (L * L);
    analysis::CoeficientesFlexion a, b;
    double phi = 0.0;
    ASSERT_EQ(analysis::flexion_barra(s, L, 0.0, a, b, phi), 0);
    EXPECT_NEAR(a.c1 + a.c2, 6.0 / (1.0 + 12.0 * beta), 1e-12);
    EXPECT_NEAR(a.c1 - a.c2, 2.0, 1e-12);
    EXPECT_NEAR(a.c3, 12.0 / (1.0 + 12.0 * beta), 1e-12);
    EXPECT_NEAR(b.c1, 4.0, 1e-12);
    const double engesser = euler / (1.0 + euler / GAs);
    ASSERT_EQ(analysis::flexion_barra(s, L, engesser, a, b, phi), 0);
    EXPECT_NEAR(a.c1 - a.c2, 0.0, 1e-9);
    EXPECT_NEAR(a.c3, 2.0 * a.c4 - engesser * L * L / EI, 1e-12);
    EXPECT_GT(b.c1 - b.c2, 0.0);  // the slender plane below its own pinned load
    ASSERT_EQ(analysis::flexion_barra(s, L, 1.01 * engesser, a, b, phi), 0);
    EXPECT_LT(a.c1 - a.c2, 0.0);  // the shear-flexible plane just past its own
    ASSERT_EQ(analysis::flexion_barra(s, L, euler, a, b, phi), 0);
    EXPECT_NEAR(b.c1 - b.c2, 0.0, 1e-9);
    EXPECT_EQ(analysis::flexion_barra(s, L, GAs, a, b, phi), 2);
    EXPECT_EQ(analysis::flexion_barra(s, 0.0, 1.0, a, b, phi), -2);
    EXPECT_EQ(analysis::flexion_barra(s, L, std::numeric_limits<double>::quiet_NaN(), a, b, phi), -3);
}

// ESF_A (12 x 2 x NE): values 1 and 7 of the bar's entry are its axial end forces at the first and the
// second end; N = (P1 - ESF_A(7)) / 2, compression positive.
void esfuerzo_axil(double N, std::string_view gfa) {
    EntornoMatrices::pon_esfuerzos(12, 2, {{N, 0, 0, 0, 0, 0, -N}}, gfa);
}

// "FEST": a compressed bar is softer than the linear one, which is softer than one in tension; at
// phi = pi (N = pi^2 EIz / L^2 = 98.696) the lateral stiffness of plane x-y vanishes (c3 = 0), and the
// coefficients of plane x-z follow phi_y = pi sqrt(Iz / Iy). A force below 1e-6 max(EI) keeps 4, 2, 12, 6.
TEST(MRBNRE, FuncionesDeEstabilidad) {
    const double pi = std::numbers::pi;
    const double N_pi = pi * pi * 40.0 / 4.0;
    struct Caso {
        const char* id;
        double N;
        double k22;  // 12 EIz / L^3 times c3 / 12
    };
    double linea = 0.0;
    std::vector<double> rigideces;
    for (const double N : {-N_pi, 0.0, 1e-6, N_pi}) {
        EntornoMatrices x;
        modelo(x, {kBarraX});
        esfuerzo_axil(N, "FEST");
        ASSERT_EQ(analysis::mrELEMS(), 0);
        rigideces.push_back(ril(1, 2, 2));
        if (N == N_pi) {
            EXPECT_NEAR(ril(1, 2, 2), 0.0, 1e-9);
            EXPECT_NEAR(ril(1, 6, 6), pi * pi / 4 * 20.0, 1e-9);
            EXPECT_NEAR(ril(1, 2, 6), pi * pi / 2 * 10.0, 1e-9);
        }
        if (N == 0.0) linea = ril(1, 6, 6);
    }
    EXPECT_GT(rigideces[0], rigideces[1]);
    EXPECT_DOUBLE_EQ(rigideces[1], 60.0);
    EXPECT_DOUBLE_EQ(rigideces[2], 60.0);  // below the 1e-6 threshold: exactly 12
    EXPECT_LT(rigideces[3], rigideces[1]);
    EXPECT_DOUBLE_EQ(linea, 80.0);
}

// An inertia about 0 keeps 4, 2, 12, 6 in its plane (no NaN from an infinite phi); compression at the pole
// phi = 2 pi is a singular matrix: reported, the group fails.
TEST(MRBNRE, InerciaNulaYPolo) {
    {
        EntornoMatrices x;
        modelo(x, {kBarraX}, {0.1, 0.0, 0.0, 0.02, 0.03, 0.0});
        esfuerzo_axil(50.0, "FEST");
        ASSERT_EQ(analysis::mrELEMS(), 0);
        for (const double v : prueba::arreglo<double>(analysis::kRig)) EXPECT_FALSE(std::isnan(v));
        EXPECT_EQ(ril(1, 2, 2), 0.0);
        EXPECT_LT(ril(1, 3, 3), 45.0);
    }
    {
        EntornoMatrices x;
        modelo(x, {kBarraX});
        esfuerzo_axil(4.0 * std::numbers::pi * std::numbers::pi * 40.0 / 4.0, "FEST");
        EXPECT_EQ(analysis::mrELEMS(), 1);
        EXPECT_TRUE(prueba::contiene(x.registros.err(),
                                     "    Funciones de estabilidad singulares (phi =  6.28319E+00), "));
    }
}

// "MRG": the elastic matrix plus (-N / L) times the beam-column's geometric matrix; N = 10 in compression,
// L = 2: 12EI/L^3 - 6N/(5L) = 54, 6EI/L^2 - N/10 = 59, 4EI/L - 2NL/15 = 77.333, 2EI/L + NL/30 = 40.667;
// the axial and torsion terms stay elastic. With ESF_A of two values per element (a pin-jointed layout)
// the second end takes the first end's force.
TEST(MRBNRE, RigidezGeometricaLineal) {
    for (const int d1 : {12, 2}) {
        SCOPED_TRACE(d1);
        EntornoMatrices x;
        modelo(x, {kBarraX});
        EntornoMatrices::pon_esfuerzos(
            d1, 2, {d1 == 12 ? std::vector<double>{10.0, 0, 0, 0, 0, 0, -10.0} : std::vector<double>{10.0}},
            "MRG");
        ASSERT_EQ(analysis::mrELEMS(), 0);
        comprueba({{2, 2, 54},
                   {2, 8, -54},
                   {2, 6, 59},
                   {6, 8, -59},
                   {6, 6, 80 - 8.0 / 3.0},
                   {6, 12, 40 + 2.0 / 3.0},
                   {3, 3, 39},
                   {3, 5, -44},
                   {5, 9, 44},
                   {5, 5, 60 - 8.0 / 3.0},
                   {1, 1, 50},
                   {4, 4, 4}},
                  ril);
    }
}

// Condensing the second end's tz of a beam with the fixed-end forces of a uniform load q (qL/2, qL^2/12 at
// the first end, qL/2, -qL^2/12 at the second) gives the propped cantilever: 5qL/8, qL^2/8, 3qL/8, 0.
TEST(condensa_grado, VigaApoyadaEmpotrada) {
    const double q = 3.0, L = 2.0;
    analysis::Matriz12 K{};
    analysis::rigidez_local_barra({1000.0, 400.0, 0.1, 0.0, 0.0, 0.02, 0.03, 0.04}, L, {}, {}, K);
    std::array<double, 12> f{};
    f[1] = q * L / 2;
    f[5] = q * L * L / 12;
    f[7] = q * L / 2;
    f[11] = -q * L * L / 12;
    ASSERT_EQ(analysis::condensa_grado(K, 12, f), 0);
    EXPECT_NEAR(f[1], 5 * q * L / 8, 1e-12);
    EXPECT_NEAR(f[5], q * L * L / 8, 1e-12);
    EXPECT_NEAR(f[7], 3 * q * L / 8, 1e-12);
    EXPECT_EQ(f[11], 0.0);
    EXPECT_NEAR(K[(2 - 1) * 12 + (2 - 1)], 15.0, 1e-12);  // 3EI/L^3
    analysis::Matriz12 vacia{};
    EXPECT_EQ(analysis::condensa_grado(vacia, 4, f), 1);
}

// Missing CAnn or LNnn of the group: reported, result 1.
TEST(MRBNRE, FaltanArraysDelGrupo) {
    for (const char* falta : {"CA01", "LN01"}) {
        SCOPED_TRACE(falta);
        EntornoMatrices x;
        modelo(x, {kBarraX});
        ASSERT_EQ(store::BORRA(falta), 0);
        EXPECT_EQ(analysis::mrELEMS(), 1);
        const std::string linea = std::string(falta) == "CA01"
                                      ? "    Falta información de coordenadas auxiliares del grupo          1"
                                      : "    Falta información de liberación de nudos del grupo          1";
        EXPECT_TRUE(prueba::contiene(x.registros.err(), linea));
    }
}

// What the force pass on moved nodes gives for the bar kBarraX (L0 = 2) moved by u (12 global displacements
// from its initial nodes): its local end forces f = K T u_d, u_d its deformation relative to the moved
// chord, T and K of the moved chord under the end forces held in ESF_A; the nodal forces F = T^T f; and
// the tangent the element stage forms there (global, full, by columns).
struct PasoBarra {
    std::array<double, 12> f{}, F{};
    std::array<double, 144> tangente{};
};
PasoBarra paso_barra(const std::array<double, 12>& u, const std::vector<double>& esf, std::string_view gfa) {
    EntornoMatrices x;
    modelo(x, {kBarraX}, kSeccion, 1000.0, {{1, u[0], u[1], u[2]}, {2, 2.0 + u[6], u[7], u[8]}});
    EntornoMatrices::pon_esfuerzos(12, 2, {esf}, gfa);
    analysis::estado_nudos_moviles.matrices = true;
    const int resultado = analysis::mrELEMS();
    analysis::estado_nudos_moviles.matrices = false;
    EXPECT_EQ(resultado, 0);
    const auto st = prueba::arreglo<double>(analysis::kSt);
    const auto stri = prueba::arreglo<double>(analysis::kStri);
    std::array<double, 12> d = u;
    analysis::deformacion_barra(d, {st.at(0), st.at(3), st.at(6)}, {2.0, 0.0, 0.0});
    PasoBarra p;
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t c = 0; c < 12; ++c) p.f[r] += stri.at(c * 12 + r) * d[c];
    for (std::size_t B = 0; B < 4; ++B)
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t i = 0; i < 3; ++i) p.F[3 * B + j] += st.at(j * 3 + i) * p.f[3 * B + i];
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j)
            p.tangente[static_cast<std::size_t>((j - 1) * 12 + i - 1)] =
                rig(1, std::min(i, j), std::max(i, j));
    return p;
}

// The tangent on moved nodes is the derivative of the nodal forces of the force pass. The bar's chord is
// turned by 60 degrees about Z and shortened by 1 %, its ends turned by a further 0.1 and -0.05 rad (end
// moments 6 and 0 of 4EI/L = 80, 2EI/L = 40, so an end shear V = 3 and V / L = 1.5 against the 60 of
// 12EI/L^3); ESF_A holds the end forces of that state. F is differenced (central, h = 1e-6, its error about
// 1e-10) along each direction that keeps the chord's length: the translation of either end square to the
// chord in the plane of bending, and the rotation of either end about Z. The tangent must give the same to
// 1e-6 of the stiffness's scale, GFA "MRG" and "FEST". Without the turn of the shear with the chord the
// rows along the chord were off by V / L.
TEST(MRBNRE, TangenteEnNudosMoviles) {
    const double angulo = std::numbers::pi / 3.0, L = 2.0 * 0.99;
    const double c = std::cos(angulo), s = std::sin(angulo);
    std::array<double, 12> u{};
    u[5] = angulo + 0.1;
    u[6] = L * c - 2.0;
    u[7] = L * s;
    u[11] = angulo - 0.05;
    std::array<std::array<double, 12>, 4> direcciones{};
    direcciones[0][0] = direcciones[1][6] = -s;  // square to the chord, in the plane X-Y
    direcciones[0][1] = direcciones[1][7] = c;
    direcciones[2][5] = direcciones[3][11] = 1.0;  // rotations about Z
    for (const char* gfa : {"MRG", "FEST"}) {
        SCOPED_TRACE(gfa);
        std::vector<double> esf(12, 0.0);
        for (int k = 0; k < 6; ++k) {  // the end forces of the state under its own axial force
            const PasoBarra p = paso_barra(u, esf, gfa);
            esf.assign(p.f.begin(), p.f.end());
        }
        ASSERT_NEAR(std::abs(esf[7]), 3.0, 0.2);
        const PasoBarra base = paso_barra(u, esf, gfa);
        for (std::size_t k = 0; k < direcciones.size(); ++k) {
            SCOPED_TRACE(k);
            constexpr double h = 1e-6;
            std::array<double, 12> mas = u, menos = u;
            for (std::size_t i = 0; i < 12; ++i) {
                mas[i] += h * direcciones[k][i];
                menos[i] -= h * direcciones[k][i];
            }
            const PasoBarra pm = paso_barra(mas, esf, gfa), pn = paso_barra(menos, esf, gfa);
            for (std::size_t i = 0; i < 12; ++i) {
                double tangente = 0.0;
                for (std::size_t j = 0; j < 12; ++j)
                    tangente += base.tangente[j * 12 + i] * direcciones[k][j];
                EXPECT_NEAR(tangente, (pm.F[i] - pn.F[i]) / (2.0 * h), 6e-5) << "row " << i + 1;
            }
        }
    }
}

}  // namespace

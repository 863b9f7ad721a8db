// tests/analysis/esfuerzos_test.cpp: the element-result passes (ESTE): bar end forces against closed forms
// (a symmetric two-bar truss, a cantilever), the energy density of pin-jointed bars, equivalent element
// loads, the plane-stress patch test at every stress point, file mode against store mode, and the
// failures with their errors-file lines. Displacement fields are imposed in DEnn (no solver).
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/analysis/resultados_prueba.h"

namespace {

using prueba::EntornoResultados;
using prueba::GrupoMotor;
using prueba::NudoMotor;
using prueba::valor3;

// Symmetric two-bar truss: supports 1 (-3, 0) and 2 (3, 0), apex 3 (0, 4); bars 1-3 and 2-3 (L = 5,
// cos a = 4/5 with the vertical); EA = 200 x 0.5 = 100. A vertical load P at the apex gives in each bar
// N = -P / (2 cos a) and the apex moves v = -P L / (2 EA cos^2 a) (statics and compatibility by hand).
constexpr double kP = 10.0;
const std::vector<NudoMotor> kNudosCercha = {{1, -3.0, 0.0, 0.0}, {2, 3.0, 0.0, 0.0}, {3, 0.0, 4.0, 0.0}};
const GrupoMotor kCercha{1, 2, {{1, 3, 1, 1}, {2, 3, 1, 1}}, {{0.0, 0.0, 1.0}, {0.0, 0.0, 1.0}}};
const std::vector<prueba::Material> kAcero = {{200.0, 80.0, 0.25}};
const std::vector<prueba::Propiedad> kSeccion = {{0.5, 0.0, 0.0, 0.01, 0.02, 0.03}};

std::array<double, 6> campo_cercha(double x, double y, double) {
    const double v = -kP * 5.0 / (2.0 * 100.0 * 0.64);
    return {0.0, x == 0.0 && y == 4.0 ? v : 0.0, 0.0, 0.0, 0.0, 0.0};
}

// The two-bar truss in file mode (one element per block) and store mode give N = -P/(2 cos a) = -6.25 at
// end J, +6.25 at end I, and the energy density 0.5 (N/A)^2 / E = 0.390625.
TEST(ESTE, CerchaDeDosBarrasEnArchivoYEnAlmacen) {
    for (const int nblox : {1, 4}) {
        SCOPED_TRACE(nblox);
        EntornoResultados x;
        x.prepara(kNudosCercha, {kCercha}, kAcero, kSeccion, nblox);
        EXPECT_EQ(x.hay_ieri(), nblox == 1);
        x.desplazamientos(1, campo_cercha);
        EXPECT_EQ(prueba::pasa("ESFU"), 1);
        for (int e = 1; e <= 2; ++e) {
            SCOPED_TRACE(e);
            EXPECT_NEAR(valor3("ES01", 1, 2, e), -6.25, 1e-12);
            EXPECT_NEAR(valor3("ES01", 1, 1, e), 6.25, 1e-12);
            EXPECT_DOUBLE_EQ(valor3("ES01", 2, 1, e), 0.390625);
            EXPECT_EQ(valor3("ES01", 2, 2, e), 0.0);
        }
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_FALSE(store::EXISTE_B("TE01")) << "the stress pass is not run for bars";
        EXPECT_EQ(prueba::pasa("TENS"), 1);
        EXPECT_FALSE(store::EXISTE_B("TE01"));
    }
}

// A zero axial force gives the smallest normal float as energy density; a zero area uses 1e-12 and stays
// finite; an equivalent load of the listed element is subtracted from N, and only on equal numbers.
TEST(ESTE, DensidadDeEnergiaYCargasEquivalentes) {
    EntornoResultados x;
    x.prepara(kNudosCercha, {kCercha}, kAcero, {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}}, 4);
    x.desplazamientos(1, [](double, double, double) { return std::array<double, 6>{}; });
    ASSERT_EQ(store::crea<std::int32_t>("NA01", 1), 0);
    ASSERT_EQ(store::crea<double>("FA01", 1, 1), 0);
    store::vista<std::int32_t>("NA01")[0] = 2;
    store::vista<double>("FA01")[0] = 1.5;
    EXPECT_EQ(prueba::pasa("ESFU"), 1);
    EXPECT_EQ(valor3("ES01", 2, 1, 1), static_cast<double>(FLT_MIN));
    EXPECT_EQ(valor3("ES01", 1, 2, 1), 0.0);
    EXPECT_EQ(valor3("ES01", 1, 2, 2), -1.5);
    EXPECT_TRUE(std::isfinite(valor3("ES01", 2, 1, 2)));
    EXPECT_GT(valor3("ES01", 2, 1, 2), 1e20);
}

// Cantilever 1-2 along X, L = 2, fixed at node 1, tip load P = 3 along +Y: tip deflection PL^3/(3 EI) and
// rotation PL^2/(2 EI) (Timoshenko & Gere, Mechanics of Materials, table of beam deflections). The end
// forces acting on the bar are Vy = -P and Mz = -PL at end I, Vy = +P and Mz = 0 at end J.
TEST(ESTE, MensulaConCargaEnElExtremo) {
    const double L = 2.0, P = 3.0, E = 200.0, Iz = 0.03;
    EntornoResultados x;
    x.prepara({{1, 0.0, 0.0, 0.0}, {2, L, 0.0, 0.0}}, {{2, 2, {{1, 2, 1, 1}}, {{0.0, 1.0, 0.0}}, {{0, 0}}}},
              kAcero, kSeccion, 4);
    x.desplazamientos(1, [&](double px, double, double) {
        if (px == 0.0) return std::array<double, 6>{};
        return std::array<double, 6>{0.0, P * L * L * L / (3 * E * Iz), 0.0, 0.0,
                                     0.0, P * L * L / (2 * E * Iz)};
    });
    EXPECT_EQ(prueba::pasa("ESFU"), 1);
    const double esperado[12] = {0.0, -P, 0.0, 0.0, 0.0, -P * L, 0.0, P, 0.0, 0.0, 0.0, 0.0};
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(valor3("ES01", i, 1, 1), esperado[i - 1], 1e-10) << i;
}

// Plane-stress patch test: two distorted quadrilaterals under the linear field u = 0.045 x + 0.025 y,
// v = 0.025 x + 0.0075 y (E 200, nu 0.25) carry sx = 10, sy = 4, txy = 4 at every point. Mohr's circle:
// c = 7, R = 5, s1 = 12, s2 = 2, theta = -atan(8/6)/2 = -26.565051 degrees, von Mises sqrt(124).
TEST(ESTE, PruebaDeLaParcelaEnTensionPlana) {
    const std::vector<NudoMotor> nudos = {{1, 0.0, 0.0, 0.0}, {2, 1.2, 0.0, 0.0}, {3, 2.0, 0.0, 0.0},
                                          {4, 0.0, 1.0, 0.0}, {5, 0.9, 1.3, 0.0}, {6, 2.0, 1.0, 0.0}};
    const GrupoMotor planos{3, 4, {{1, 2, 5, 4, 1, 1}, {2, 3, 6, 5, 1, 1}}};
    for (const int nblox : {1, 4}) {
        SCOPED_TRACE(nblox);
        EntornoResultados x;
        x.prepara(nudos, {planos}, kAcero, {{0.1, 0.0, 0.0, 0.0, 0.0, 0.0}}, nblox);
        x.desplazamientos(1, [](double px, double py, double) {
            return std::array<double, 6>{
                0.045 * px + 0.025 * py, 0.025 * px + 0.0075 * py, 0.0, 0.0, 0.0, 0.0};
        });
        EXPECT_EQ(prueba::pasa("ESFU", 1), 1);
        EXPECT_FALSE(store::EXISTE_B("ES01"));
        const auto err = x.registros.err();
        ASSERT_EQ(err.size(), 3u) << "one note per plane group and case";
        EXPECT_EQ(err[0], " ** ERROR ** En Esfuerzos en elementos");
        EXPECT_EQ(err[1], "    No hay Esfuerzos para elementos EPTP");
        EXPECT_EQ(err[2], "    Para el grupo           1");
        EXPECT_EQ(prueba::pasa("TENS"), 1);
        const double esperado[9] = {10.0, 4.0, 4.0, 12.0, 2.0, 0.0, 5.0, -26.565051, std::sqrt(124.0)};
        for (int e = 1; e <= 2; ++e)
            for (int p = 1; p <= 9; ++p)
                for (int r = 1; r <= 9; ++r)
                    EXPECT_NEAR(valor3("TE01", r, p, e), esperado[r - 1], 1e-6) << e << " " << p << " " << r;
        // the energy term of the centre: (s1^2 + s2^2) / (2E) x A/4 x t, A the element's area
        std::vector<double> longitudes = prueba::compartido<double>(model::kLong);
        ASSERT_EQ(longitudes.size(), 2u);
        EXPECT_NEAR(valor3("TE01", 10, 1, 1), 148.0 / 400.0 * longitudes[0] / 4.0 * 0.1, 1e-12);
        // nodal averages equal the uniform state; node 6 belongs to element 2 only
        for (int n = 1; n <= 6; ++n)
            for (int r = 1; r <= 9; ++r)
                EXPECT_NEAR(valor3("TN01", r, n, 1), esperado[r - 1], 1e-6) << n << r;
    }
}

// Bar, plane and bar groups in file mode (one element per block): each group reads its own records in both
// passes. Under the patch field the bars along X carry N = EA eps_x = 100 x 0.045 = 4.5 and the plane
// elements sx = 10; the stress pass writes no bar forces and the force pass no stresses.
TEST(ESTE, GruposMixtosEnArchivo) {
    EntornoResultados x;
    x.prepara({{1, 0.0, 0.0, 0.0},
               {2, 1.0, 0.0, 0.0},
               {3, 2.0, 0.0, 0.0},
               {4, 0.0, 1.0, 0.0},
               {5, 1.0, 1.0, 0.0},
               {6, 2.0, 1.0, 0.0}},
              {{1, 2, {{1, 2, 1, 1}, {2, 3, 1, 1}}, {{0.0, 0.0, 1.0}, {0.0, 0.0, 1.0}}},
               {3, 4, {{1, 2, 5, 4, 1, 1}, {2, 3, 6, 5, 1, 1}}},
               {1, 2, {{4, 6, 1, 1}}, {{0.0, 0.0, 1.0}}}},
              kAcero, kSeccion, 1);
    ASSERT_TRUE(x.hay_ieri());
    x.desplazamientos(1, [](double px, double py, double) {
        return std::array<double, 6>{0.045 * px + 0.025 * py, 0.025 * px + 0.0075 * py, 0.0, 0.0, 0.0, 0.0};
    });
    EXPECT_EQ(prueba::pasa("ESFU", 0), 1);
    EXPECT_EQ(prueba::pasa("TENS", 0), 1);
    for (const int e : {1, 2, 5}) EXPECT_NEAR(valor3("ES01", 1, 2, e), 4.5, 1e-12) << e;
    for (const int e : {3, 4}) {
        EXPECT_EQ(valor3("ES01", 1, 2, e), 0.0) << e;
        EXPECT_NEAR(valor3("TE01", 1, 1, e), 10.0, 1e-9) << e;
        EXPECT_NEAR(valor3("TE01", 3, 5, e), 4.0, 1e-9) << e;
    }
    for (const int e : {1, 2, 5}) EXPECT_EQ(valor3("TE01", 1, 1, e), 0.0) << e;
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// Plane strain: sz = nu (s1 + s2) enters von Mises; the same field in one element.
TEST(ESTE, DeformacionPlana) {
    EntornoResultados x;
    x.prepara({{1, 0.0, 0.0, 0.0}, {2, 1.0, 0.0, 0.0}, {3, 1.0, 1.0, 0.0}, {4, 0.0, 1.0, 0.0}},
              {{3, 4, {{1, 2, 3, 4, 1, 1}}}}, kAcero, {{1.0, 0.0, 0.0, 0.0, 0.0, 0.0}}, 4, 2);
    // eps_x = 0.01 only: sx = E(1-nu)/((1+nu)(1-2nu)) 0.01 = 2.4, sy = sz-free nu/(1-nu) sx = 0.8
    x.desplazamientos(1, [](double px, double, double) { return std::array<double, 6>{0.01 * px}; });
    EXPECT_EQ(prueba::pasa("TENS"), 1);
    EXPECT_NEAR(valor3("TE01", 1, 1, 1), 2.4, 1e-12);
    EXPECT_NEAR(valor3("TE01", 2, 1, 1), 0.8, 1e-12);
    EXPECT_NEAR(valor3("TE01", 6, 1, 1), 0.8, 1e-12);  // 0.25 (2.4 + 0.8)
    EXPECT_NEAR(valor3("TE01", 9, 1, 1), 1.6, 1e-12);  // sqrt(((1.6)^2 + 0 + (1.6)^2) / 2)
    EXPECT_EQ(valor3("TE01", 8, 1, 1), 0.0);           // txy 0, sx > sy
}

// Failures: each ends the pass with ok 0 and writes its lines to the errors file.
TEST(ESTE, Fallos) {
    struct Caso {
        const char* id;
        const char* pase;
        std::function<void(EntornoResultados&)> estropea;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"modo",
         "ESFX",
         [](EntornoResultados&) {},
         {"** ERROR ** En esfuerzos/tensiones en elementos", "   Modo ESFX no valido"}},
        {"igru",
         "ESFU",
         [](EntornoResultados&) { ASSERT_EQ(store::BORRA("IGRU"), 0); },
         {"** ERROR ** En Esfuerzos en elementos", "   Falta informacion de grupos de elementos"}},
        {"ieri",
         "ESFU",
         [](EntornoResultados&) { ASSERT_EQ(store::BORRAF("IERI"), 0); },
         {"** ERROR ** En Esfuerzos en elementos", "   Falta informacion de matrices de los elementos"}},
        {"lista",
         "ESFU",
         [](EntornoResultados&) { ASSERT_EQ(store::crea<double>("FA01", 1, 1), 0); },
         {" ** ERROR ** En Esfuerzos en elementos", "    Falta informacion de barras articuladas cargadas",
          "    Para el estado          1"}},
        {"desordenada",
         "ESFU",
         [](EntornoResultados&) {
             ASSERT_EQ(store::crea<std::int32_t>("NA01", 2), 0);
             ASSERT_EQ(store::crea<double>("FA01", 1, 2), 0);
             store::vista<std::int32_t>("NA01")[0] = 1;
             store::vista<std::int32_t>("NA01")[1] = 1;
         },
         {" ** ERROR ** En Esfuerzos en elementos",
          "    La informacion de cargas equivalentes esta desordenada", "    Para el elemento           1"}},
        {"elementos",
         "ESFU",
         [](EntornoResultados&) { store::vista<std::int32_t>("IGRU")[1] = 7; },
         {" ** ERROR ** En Esfuerzos en elementos", "    La informacion de grupos",
          "    contiene un numero de elementos fuera de rango (          7)",
          "    Para el grupo           1"}},
        {"corto",
         "ESFU",
         [](EntornoResultados& x) {
             fileio::vacia_todo();
             std::filesystem::resize_file(x.ruta_ieri(), 40);
         },
         {" ** ERROR ** En Esfuerzos en elementos",
          "    Fallo en lectura del archivo IERI (unidad          10)",
          "    Para los elementos           1 a           0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoResultados x;
        x.prepara(kNudosCercha, {kCercha}, kAcero, kSeccion, 1);
        x.desplazamientos(1, campo_cercha);
        c.estropea(x);
        EXPECT_EQ(prueba::pasa(c.pase, 0), 0);
        EXPECT_EQ(x.registros.err(), c.lineas);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_FALSE(fileio::conectada(10)) << "IERI closed";
    }
}

// Missing displacements of a case stop the pass with the two-line message; NECS 0 makes nothing.
TEST(ESTE, SinDesplazamientos) {
    EntornoResultados x;
    x.prepara(kNudosCercha, {kCercha}, kAcero, kSeccion, 4);
    EXPECT_EQ(prueba::pasa("ESFU"), 1) << "no case";
    EXPECT_FALSE(store::EXISTE_B("ES01"));
    model::estado_modelo.NECS = 1;
    EXPECT_EQ(prueba::pasa("ESFU"), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    std::vector<std::string> avs;
    for (const std::string& l : x.registros.avs()) avs.emplace_back(store::recorta(l));
    EXPECT_EQ(avs, (std::vector<std::string>{" No hay informacion de desplazamientos. Modo: Esfuerzos",
                                             " Para el estado de carga  1", " En ESTE"}));
}

// Plane elements: a Poisson's ratio of 0 and a material number out of range are refused.
TEST(ESTE, MaterialDeElementosPlanos) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> fila;
        double nu;
        std::string linea;
    };
    const Caso casos[] = {
        {"poisson", {1, 2, 3, 4, 1, 1}, 0.0, "    Hay un modulo de Poisson no positivo (      0.0000000)"},
        {"material",
         {1, 2, 3, 4, 2, 1},
         0.25,
         "    Hay un numero de grupo de material fuera de rango (          2)"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoResultados x;
        x.prepara({{1, 0.0, 0.0, 0.0}, {2, 1.0, 0.0, 0.0}, {3, 1.0, 1.0, 0.0}, {4, 0.0, 1.0, 0.0}},
                  {{3, 4, {{1, 2, 3, 4, 1, 1}}}}, {{200.0, 80.0, 0.25}}, {{1.0, 0.0, 0.0, 0.0, 0.0, 0.0}}, 4);
        x.desplazamientos(1, [](double, double, double) { return std::array<double, 6>{}; });
        store::vista<std::int32_t>("IE01")[4] = c.fila[4];
        prueba::prefijo_compartido();
        store::vista<double>(model::kProm)[2] = c.nu;
        prueba::prefijo_motor();
        EXPECT_EQ(prueba::pasa("TENS"), 0);
        EXPECT_EQ(x.registros.err(), (std::vector<std::string>{" ** ERROR ** En Tensiones en elementos",
                                                               c.linea, "    para el elemento          1"}));
    }
}

}  // namespace

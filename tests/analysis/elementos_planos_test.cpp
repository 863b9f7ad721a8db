// tests/analysis/elementos_planos_test.cpp: plane elements: the shape functions (Kronecker delta at the
// nodes, partition of unity, the mid-side corrections), the Jacobian of a square of side 2 (J = I) and of a
// clockwise element, the 4-node stiffness of a square against its exact integral (k1..k8 of the textbook
// matrix), plane strain as plane stress with E/(1 - nu^2) and nu/(1 - nu), the patch test of the stress
// matrices under a linear displacement field, rigid-body modes, the checks of the data, the isoline
// factors and a stop request during a large group.
#include "analysis/elementos_planos.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/matrices_elementos.h"
#include "tests/analysis/matrices_prueba.h"

namespace {

using prueba::EntornoMatrices;
using prueba::GrupoMotor;
using prueba::NudoMotor;

constexpr double a = analysis::kPuntoGauss;
constexpr std::array<double, 8> kXi = {-1, 1, 1, -1, 0, 1, 0, -1};
constexpr std::array<double, 8> kEta = {-1, -1, 1, 1, -1, 0, 1, 0};

TEST(FFEPTD, DeltaEnLosNudosYParticionDeLaUnidad) {
    for (int n = 4; n <= 8; ++n) {
        SCOPED_TRACE(n);
        std::array<double, 8> N{};
        std::array<double, 16> dN{};
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(analysis::FFEPTD(kXi[static_cast<std::size_t>(j)], kEta[static_cast<std::size_t>(j)], n,
                                       N, dN),
                      n);
            for (int i = 0; i < 8; ++i)
                EXPECT_NEAR(N[static_cast<std::size_t>(i)], i == j ? 1.0 : 0.0, 1e-15)
                    << i << " at node " << j;
        }
        static_cast<void>(analysis::FFEPTD(0.3, -0.7, n, N, dN));
        double suma = 0, dxi = 0, deta = 0;
        for (int i = 0; i < 8; ++i) {
            suma += N[static_cast<std::size_t>(i)];
            dxi += dN[static_cast<std::size_t>(2 * i)];
            deta += dN[static_cast<std::size_t>(2 * i + 1)];
        }
        EXPECT_NEAR(suma, 1.0, 1e-15);
        EXPECT_NEAR(dxi, 0.0, 1e-15);
        EXPECT_NEAR(deta, 0.0, 1e-15);
    }
}

// A 5-node element corrects only the corners of edge 1-2: N3 and N4 keep their bilinear values.
TEST(FFEPTD, CincoNudos) {
    std::array<double, 8> N{};
    std::array<double, 16> dN{};
    static_cast<void>(analysis::FFEPTD(0.3, -0.7, 5, N, dN));
    EXPECT_NEAR(N[2], 1.3 * 0.3 / 4, 1e-15);
    EXPECT_NEAR(N[3], 0.7 * 0.3 / 4, 1e-15);
    EXPECT_NEAR(N[4], (1 - 0.09) * 1.7 / 2, 1e-15);
    EXPECT_NEAR(N[0], 0.7 * 1.7 / 4 - N[4] / 2, 1e-15);
    EXPECT_NEAR(N[1], 1.3 * 1.7 / 4 - N[4] / 2, 1e-15);
}

analysis::NudosPlano cuadrado(double lado, bool horario = false) {
    analysis::NudosPlano p;
    const double h = lado / 2;
    p.x = {-h, h, h, -h};
    p.y = {-h, -h, h, h};
    if (horario) {
        std::swap(p.x[1], p.x[3]);
        std::swap(p.y[1], p.y[3]);
    }
    return p;
}

// A square of side 2 centred at the origin: J = I, det = 1, B holds the natural derivatives; a square of
// side 4: det = 4 and half the derivatives; node 5 of the B columns has zero Z columns.
TEST(JACEPTD, CuadradosCentrados) {
    for (const double lado : {2.0, 4.0}) {
        SCOPED_TRACE(lado);
        const double escala = 2.0 / lado;
        for (int k = 0; k < 4; ++k) {
            const double xi = k == 0 || k == 3 ? -a : a, eta = k < 2 ? -a : a;
            double det = 0;
            std::vector<double> B(36, 99.0);
            ASSERT_EQ(analysis::JACEPTD(cuadrado(lado), xi, eta, det, B, 1), 0);
            EXPECT_NEAR(det, 1.0 / (escala * escala), 1e-14);
            for (int i = 0; i < 4; ++i) {
                const auto c = static_cast<std::size_t>(9 * i);
                const double dx = escala * kXi[static_cast<std::size_t>(i)] *
                                  (1 + eta * kEta[static_cast<std::size_t>(i)]) / 4;
                const double dy = escala * kEta[static_cast<std::size_t>(i)] *
                                  (1 + xi * kXi[static_cast<std::size_t>(i)]) / 4;
                EXPECT_NEAR(B[c], dx, 1e-15);
                EXPECT_EQ(B[c + 1], 0.0);
                EXPECT_NEAR(B[c + 2], dy, 1e-15);
                EXPECT_NEAR(B[c + 4], dy, 1e-15);
                EXPECT_NEAR(B[c + 5], dx, 1e-15);
                for (std::size_t z = 6; z < 9; ++z) EXPECT_EQ(B[c + z], 0.0);
            }
        }
    }
}

// Clockwise nodes give det < 0: the report with its three diagnostic lines; a degenerate point is not an
// error, det is taken as 1e-8.
TEST(JACEPTD, HorarioYDegenerado) {
    EntornoMatrices x;
    double det = 0;
    std::vector<double> B(36, 0.0);
    EXPECT_EQ(analysis::JACEPTD(cuadrado(2.0, true), 0.0, 0.0, det, B, 7), 1);
    EXPECT_NEAR(det, -1.0, 1e-15);
    const auto err = x.registros.err();
    ASSERT_EQ(err.size(), 6U) << testing::PrintToString(err);
    EXPECT_EQ(err[0], " ** ERROR ** en datos para análisis");
    EXPECT_EQ(err[1], "    Elemento          7 muy distorsionado");
    EXPECT_EQ(err[2], "    Determinante del Jacobiano = -1.00000E+00");
    EXPECT_EQ(err[3].rfind(" coor = ", 0), 0U);
    EXPECT_EQ(err[4].rfind(" dh   = ", 0), 0U);
    EXPECT_EQ(err[5], " jaco = 0.0 1.0 1.0 0.0");
    analysis::NudosPlano punto;
    EXPECT_EQ(analysis::JACEPTD(punto, 0.0, 0.0, det, B, 1), 0);
    EXPECT_EQ(det, 1e-8);
}

// Nodes 1..9 on a 3 x 3 grid of spacing 1 (labels by rows), plus node 10 above the plane.
std::vector<NudoMotor> rejilla(double z10 = 1e-9) {
    std::vector<NudoMotor> nudos;
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c)
            nudos.push_back({3 * f + c + 1, static_cast<double>(c), static_cast<double>(f), 0.0});
    nudos.push_back({10, 2.0, 2.0, z10});
    return nudos;
}

// One plane element of the grid (nodes by label, then material 1 and property set 1) in a model of its own.
void elemento(EntornoMatrices& x, std::vector<std::int32_t> nudos, int clase_plana, prueba::Material m,
              double espesor, const std::vector<NudoMotor>& todos = rejilla()) {
    const int n = static_cast<int>(nudos.size());
    nudos.insert(nudos.end(), {1, 1});
    x.modelo(todos, {GrupoMotor{3, n, {nudos}}}, {m}, {{espesor, 0, 0, 0, 0, 0}}, 4);
    EntornoMatrices::pon_clase_plana(1, clase_plana);
}

// The stiffness of a square of side 2 (nodes 1, 3, 9, 7) in plane stress, E = 1000, nu = 0.25, t = 0.1:
// E t/(1 - nu^2) times k1..k8 of the exact integral (row u1: k1 k2 k3 k4 k5 k6 k7 k8, row v1: k2 k1 k8 k7
// k6 k5 k4 k3, with k1 = 1/2 - nu/6, k2 = (1 + nu)/8, k3 = -1/4 - nu/12, k4 = (3nu - 1)/8, k5 = -1/4 + nu/12,
// k6 = -(1 + nu)/8, k7 = nu/6, k8 = (1 - 3nu)/8); the Z rows are zero. The same square in plane strain equals
// plane stress with E/(1 - nu^2) and nu/(1 - nu), t = 1 (its thickness column is ignored).
std::array<double, 8> fila_u1(double nu) {
    return {0.5 - nu / 6,    (1 + nu) / 8,  -0.25 - nu / 12, (3 * nu - 1) / 8,
            -0.25 + nu / 12, -(1 + nu) / 8, nu / 6,          (1 - 3 * nu) / 8};
}

TEST(MREPTD, RigidezDelCuadrado) {
    struct Caso {
        const char* id;
        int clase;
        double espesor;
        double factor, nu;  // expected: factor times k(nu)
    };
    const double nu_d = 0.25 / 0.75, E_d = 1000.0 / (1 - 0.0625);
    const Caso casos[] = {{"plane stress", 1, 0.1, 1000.0 * 0.1 / (1 - 0.0625), 0.25},
                          {"plane strain", 2, 7.0, E_d / (1 - nu_d * nu_d), nu_d}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        elemento(x, {1, 3, 9, 7}, c.clase, {1000.0, 0.0, 0.25}, c.espesor);
        ASSERT_EQ(analysis::mrELEMS(), 0);
        EXPECT_TRUE(x.registros.err().empty());
        const auto rig = prueba::arreglo<double>(analysis::kRig);
        const auto en = [&](int i, int j) { return prueba::empaquetada(rig, 12, 1, i, j); };
        const auto k = fila_u1(c.nu);
        const int v1[] = {1, 0, 7, 6, 5, 4, 3, 2};  // row v1 in terms of k
        for (int j = 0; j < 8; ++j) {
            const int col = 3 * (j / 2) + j % 2 + 1;
            EXPECT_NEAR(en(1, col), c.factor * k[static_cast<std::size_t>(j)], 1e-9) << "u1 " << col;
            EXPECT_NEAR(en(2, col), c.factor * k[static_cast<std::size_t>(v1[j])], 1e-9) << "v1 " << col;
        }
        for (int i = 1; i <= 12; ++i)
            for (const int z : {3, 6, 9, 12}) EXPECT_EQ(en(i, z), 0.0) << i << "," << z;
        const auto st = prueba::arreglo<double>(analysis::kSt);
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(st[i], i % 4 == 0 ? 1.0 : 0.0);
        const auto ml = prueba::arreglo<std::int32_t>(analysis::kMl);
        EXPECT_EQ(std::vector<std::int32_t>(ml.begin(), ml.begin() + 12),
                  (std::vector<std::int32_t>{1, 2, 3, 13, 14, 15, 49, 50, 51, 37, 38, 39}));
    }
}

// Patch test: under u = 0.1 + 2e-3 x + 1e-3 y, v = -0.2 + 3e-3 x - 1e-3 y (strains 2e-3, -1e-3, 4e-3) every
// stress matrix of a distorted 4-node element and of an 8-node element with straight edges gives
// sigma = D eps exactly; a rigid-body motion gives no nodal forces.
TEST(MREPTD, ParcheYSolidoRigido) {
    // Straight-edged quadrilateral 1 (0,0), 2 (3,0.5), 3 (2.5,2), 4 (0.5,2.5) and its mid-side nodes.
    const std::vector<NudoMotor> nudos = {{1, 0.0, 0.0, 0.0},  {2, 3.0, 0.5, 0.0},  {3, 2.5, 2.0, 0.0},
                                          {4, 0.5, 2.5, 0.0},  {5, 1.5, 0.25, 0.0}, {6, 2.75, 1.25, 0.0},
                                          {7, 1.5, 2.25, 0.0}, {8, 0.25, 1.25, 0.0}};
    const double E = 1000.0, nu = 0.3, D11 = E / (1 - nu * nu);
    const double ex = 2e-3, ey = -1e-3, gxy = 4e-3;
    const double sx = D11 * (ex + nu * ey), sy = D11 * (nu * ex + ey), txy = D11 * (1 - nu) / 2 * gxy;
    for (const int n : {4, 8}) {
        SCOPED_TRACE(n);
        EntornoMatrices x;
        std::vector<std::int32_t> fila;
        for (int i = 1; i <= n; ++i) fila.push_back(i);
        elemento(x, fila, 1, {E, 0.0, nu}, 0.5, nudos);
        ASSERT_EQ(analysis::mrELEMS(), 0);
        std::vector<double> U(static_cast<std::size_t>(3 * n)), R(static_cast<std::size_t>(3 * n));
        for (int i = 0; i < n; ++i) {
            const double X = nudos[static_cast<std::size_t>(i)].x, Y = nudos[static_cast<std::size_t>(i)].y;
            U[static_cast<std::size_t>(3 * i)] = 0.1 + ex * X + 1e-3 * Y;
            U[static_cast<std::size_t>(3 * i + 1)] = -0.2 + 3e-3 * X + ey * Y;
            U[static_cast<std::size_t>(3 * i + 2)] = 5.0;  // Z: no stiffness, no stress
            R[static_cast<std::size_t>(3 * i)] = 0.3 - 0.01 * Y;
            R[static_cast<std::size_t>(3 * i + 1)] = -0.4 + 0.01 * X;
        }
        const auto tension = [&](const std::vector<double>& m, int punto, int s) {
            double suma = 0;
            for (int c = 0; c < 3 * n; ++c)
                suma +=
                    m[static_cast<std::size_t>(9 * n * punto + 3 * c + s)] * U[static_cast<std::size_t>(c)];
            return suma;
        };
        const auto dbst = prueba::arreglo<double>(analysis::kDbst);
        const auto dbne = prueba::arreglo<double>(analysis::kDbne);
        ASSERT_EQ(dbst.size(), static_cast<std::size_t>(36 * n * 4));
        for (int p = 0; p < 4; ++p) {
            EXPECT_NEAR(tension(dbst, p, 0), sx, 1e-10);
            EXPECT_NEAR(tension(dbst, p, 1), sy, 1e-10);
            EXPECT_NEAR(tension(dbst, p, 2), txy, 1e-10);
        }
        for (int p = 0; p <= n; ++p) {
            EXPECT_NEAR(tension(dbne, p, 0), sx, 1e-10) << "point " << p;
            EXPECT_NEAR(tension(dbne, p, 1), sy, 1e-10);
            EXPECT_NEAR(tension(dbne, p, 2), txy, 1e-10);
        }
        const auto rig = prueba::arreglo<double>(analysis::kRig);
        for (int i = 1; i <= 3 * n; ++i) {
            double f = 0;
            for (int j = 1; j <= 3 * n; ++j)
                f += prueba::empaquetada(rig, 3 * n, 1, i, j) * R[static_cast<std::size_t>(j - 1)];
            EXPECT_NEAR(f, 0.0, 1e-10) << i;
        }
    }
}

// Data that refuse the element: the report and result 1. nu = 0.5 passes in plane stress.
TEST(MREPTD, DatosRechazados) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> nudos;
        int clase;
        prueba::Material m;
        double espesor;
        int material;  // IEnn column n + 1
        std::vector<std::string> lineas;
    };
    const std::vector<std::int32_t> q = {1, 3, 9, 7};
    const Caso casos[] = {
        {"material out of range",
         q,
         1,
         {1000, 0, 0.25},
         0.1,
         2,
         {" ** ERROR ** en datos para analisis",
          "    Hay un numero de grupo de material fuera de rango (          2)",
          "    para el elemento          1"}},
        {"thickness 0", q, 1, {1000, 0, 0.25}, 0.0, 1, {"    Hay un espesor no positivo (  0.00000E+00)"}},
        {"E = 0", q, 1, {0, 0, 0.25}, 0.1, 1, {"    Modulo de elasticidad no válido (  0.00000E+00)"}},
        {"nu = 0", q, 1, {1000, 0, 0.0}, 0.1, 1, {"    Módulo de Poisson no válido (  0.00000E+00)"}},
        {"nu > 0.5", q, 1, {1000, 0, 0.6}, 0.1, 1, {"    Módulo de Poisson no válido (  6.00000E-01)"}},
        {"plane strain nu = 0.5",
         q,
         2,
         {1000, 0, 0.5},
         0.1,
         1,
         {"    Módulo de Poisson no válido (  5.00000E-01)"}},
        {"unknown plane kind",
         q,
         3,
         {1000, 0, 0.25},
         0.1,
         1,
         {"    Tipo de elemento plano no válido (          3)"}},
        {"node off the plane",
         {1, 3, 10, 7},
         1,
         {1000, 0, 0.25},
         0.1,
         1,
         {"    Nudo          3 fuera del plano XOY (Z=  1.00000E-09)"}},
        {"clockwise",
         {1, 7, 9, 3},
         1,
         {1000, 0, 0.25},
         0.1,
         1,
         {"    Elemento          1 muy distorsionado"}},
        {"undefined node",
         {1, 3, 9, 11},
         1,
         {1000, 0, 0.25},
         0.1,
         1,
         {"    Hay un nudo conectado al elemento          1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        std::vector<std::int32_t> fila = c.nudos;
        elemento(x, fila, c.clase, c.m, c.espesor);
        store::vista<std::int32_t>(model::kIe01)[4] = c.material;
        EXPECT_EQ(analysis::mrELEMS(), 1);
        const auto err = x.registros.err();
        for (const std::string& l : c.lineas)
            EXPECT_TRUE(prueba::contiene(err, l)) << l << testing::PrintToString(err);
    }
    EntornoMatrices x;
    elemento(x, q, 1, {1000, 0, 0.5}, 0.1);
    EXPECT_EQ(analysis::mrELEMS(), 0);
}

// Isoline factors: with EGAUSS 0 the mean (1 + 2 + 3 + 6)/4 = 3 scales E (the stiffness and every stress
// matrix triple); with EGAUSS 1 and factors 2 the stiffness and the Gauss-point stresses double, the
// nodal ones do not; a negative factor gives a negative diagonal, refused.
TEST(MREPTD, FactoresIsolineas) {
    std::vector<double> rig0, dbst0, dbne0;
    {
        EntornoMatrices x;
        elemento(x, {1, 3, 9, 7}, 1, {1000, 0, 0.25}, 0.1);
        ASSERT_EQ(analysis::mrELEMS(), 0);
        rig0 = prueba::arreglo<double>(analysis::kRig);
        dbst0 = prueba::arreglo<double>(analysis::kDbst);
        dbne0 = prueba::arreglo<double>(analysis::kDbne);
    }
    struct Caso {
        const char* id;
        int egauss;
        std::vector<double> factores;
        double f_rig, f_dbst, f_dbne;
    };
    const Caso casos[] = {{"mean", 0, {1, 2, 3, 6}, 3, 3, 3}, {"per point", 1, {2, 2, 2, 2}, 2, 2, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        elemento(x, {1, 3, 9, 7}, 1, {1000, 0, 0.25}, 0.1);
        auto& iso = analysis::params_isolineas;
        iso.ISOACTIVA = 1;
        iso.EGAUSS = c.egauss;
        iso.FACNODISO = c.factores;
        ASSERT_EQ(analysis::mrELEMS(), 0);
        const auto rig = prueba::arreglo<double>(analysis::kRig);
        const auto dbst = prueba::arreglo<double>(analysis::kDbst);
        const auto dbne = prueba::arreglo<double>(analysis::kDbne);
        for (std::size_t i = 0; i < 78; ++i) EXPECT_NEAR(rig[i], c.f_rig * rig0[i], 1e-9);
        for (std::size_t i = 0; i < 144; ++i) EXPECT_NEAR(dbst[i], c.f_dbst * dbst0[i], 1e-9);
        for (std::size_t i = 0; i < 180; ++i) EXPECT_NEAR(dbne[i], c.f_dbne * dbne0[i], 1e-9);
    }
    EntornoMatrices x;
    elemento(x, {1, 3, 9, 7}, 1, {1000, 0, 0.25}, 0.1);
    analysis::params_isolineas.ISOACTIVA = 1;
    analysis::params_isolineas.EGAUSS = 1;
    analysis::params_isolineas.FACNODISO = {-1, -1, -1, -1};
    EXPECT_EQ(analysis::mrELEMS(), 1);
    EXPECT_TRUE(
        prueba::contiene(x.registros.err(), "    para el elemento          1 (Componente           1)"))
        << testing::PrintToString(x.registros.err());
}

// A stop request taken at element 5000 ends that group with the records written so far (four full blocks
// of 1000; the block being filled is dropped); the next group is still computed and the stage ends
// normally, the state word left for the driver.
TEST(MREPTD, ParadaEnUnGrupoGrande) {
    EntornoMatrices x;
    constexpr int kElementos = 5001;
    std::vector<NudoMotor> nudos;
    for (int i = 0; i <= kElementos; ++i) {
        nudos.push_back({2 * i + 1, static_cast<double>(i), 0.0, 0.0});
        nudos.push_back({2 * i + 2, static_cast<double>(i), 1.0, 0.0});
    }
    GrupoMotor planos{3, 4, {}};
    for (int i = 0; i < kElementos; ++i)
        planos.filas.push_back({2 * i + 1, 2 * i + 3, 2 * i + 4, 2 * i + 2, 1, 1});
    x.modelo(nudos, {planos, GrupoMotor{1, 2, {{1, 3, 1, 1}}}}, {{1000, 400, 0.25}}, {{0.1, 0, 0, 0, 0, 0}},
             1000);
    EntornoMatrices::pon_clase_plana(1, 1);
    int llamadas = 0;
    store::ganchos.ProcesaMensajesPendientes = [&llamadas] {
        ++llamadas;
        store::estado_general.IESTADO = 10;
    };
    EXPECT_EQ(analysis::mrELEMS(), 0);
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    const auto cabeceras = prueba::cabeceras_sin_formato(x.ruta_ieri());
    ASSERT_EQ(cabeceras.size(), 5U);
    EXPECT_EQ(cabeceras[3], (std::array<std::int32_t, 4>{1000, 4000, 12, 78}));
    EXPECT_EQ(cabeceras[4], (std::array<std::int32_t, 4>{1, kElementos + 1, 6, 21}));  // the bar of group 2
}

}  // namespace

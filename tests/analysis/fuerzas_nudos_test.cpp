// tests/analysis/fuerzas_nudos_test.cpp: the nodal forces and reactions (MFUNU)
// and the nodal force components (MCONU): equilibrium of a statically
// determinate truss with point loads and self weight in file and store mode,
// the rotation of rigid-jointed bar end forces, K u of plane elements under a
// uniform stress field, the rows of the components and their order, and the
// failures with their messages. Element forces and displacements are written by
// hand from closed forms (no solver).
#include "analysis/results/fuerzas_nudos.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "analysis/results/leyes.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/analysis/fuerzas_prueba.h"
#include "tests/analysis/motor_prueba.h"
#include "tests/model/modelo_prueba.h"

namespace {

using prueba::Codigos;
using prueba::EntornoFuerzas;
using prueba::GrupoMotor;
using prueba::NudoMotor;

constexpr Codigos kFijo = {1, 1, 1, 1, 1, 1};
constexpr Codigos kPlano = {0, 0, 1, 1, 1, 1};  // a truss node in the XY plane: DX and DY free

// Symmetric two-bar truss: supports 1 (-3, 0) and 2 (3, 0), apex 3 (0, 4); bars
// 1-3 and 2-3, L = 5, cos a = 0.8 with the vertical; A = 0.5. A vertical load W
// at the apex gives N = -W / 1.6 in each bar (statics by hand), so ESnn(1, 1,
// e) = -N = W / 1.6.
const std::vector<NudoMotor> kNudos = {{1, -3.0, 0.0, 0.0}, {2, 3.0, 0.0, 0.0}, {3, 0.0, 4.0, 0.0}};
const GrupoMotor kCercha{1, 2, {{1, 3, 1, 1}, {2, 3, 1, 1}}};
const std::vector<prueba::Material> kAcero = {{200.0, 80.0, 0.25}};
const std::vector<prueba::Propiedad> kSeccion = {{0.5, 0.0, 0.0, 0.01, 0.02, 0.03}};

int ejecuta_mfunu(int iavis = 1) {
    int exito = 1;
    analysis::MFUNU(exito, iavis);
    return exito;
}

// The apex load (0, -10) and a load (5, 0) on the restrained DX of support 1;
// with gravity (0, -1, 0) and rho = 2 each bar weighs L A rho = 5, half at each
// end: the apex then carries W = 15 in all. Expected (statics): apex FU = (0,
// -W) = load + lumped weight; support 1: RX = 0.375 W - 5, RY = 0.5 W + 2.5
// (the weight share at the support counts as a load there); support 2: RX =
// -0.375 W, RY = 0.5 W + 2.5. In every direction the reactions and all the
// loads sum to zero.
TEST(MFUNU, TrussReactionsBalanceTheLoads) {
    struct Caso {
        const char* id;
        int nblox;
        double g;
    };
    const Caso casos[] = {{"file, no weight", 1, 0.0},
                          {"store, no weight", 4, 0.0},
                          {"file, weight", 1, -1.0},
                          {"store, weight", 4, -1.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoFuerzas x;
        x.prepara(kNudos, {kCercha}, kAcero, kSeccion, c.nblox, {{1, kFijo}, {2, kFijo}, {3, kPlano}}, 2.0);
        EXPECT_EQ(x.hay_ieri(), c.nblox == 1);
        x.gravedad(1, {0.0, c.g, 0.0});
        x.cargas(1, {{3, {0.0, -10.0, 0.0, 0.0, 0.0, 0.0}}, {1, {5.0, 0.0, 0.0, 0.0, 0.0, 0.0}}});
        const double peso = -c.g * 5.0;  // lumped at the apex: two half bars
        const double W = 10.0 + peso;
        x.esfuerzos(1, 2, {{W / 1.6, 0.0, 0.0, 0.0}, {W / 1.6}});
        EXPECT_EQ(ejecuta_mfunu(), 1);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
        EXPECT_NEAR(x.fuerza(1, 3, 1), 0.0, 1e-12);
        EXPECT_NEAR(x.fuerza(1, 3, 2), -W, 1e-12);
        const double media = -c.g * 2.5;
        EXPECT_NEAR(x.reaccion(1, 1, 1), 0.375 * W - 5.0, 1e-12);
        EXPECT_NEAR(x.reaccion(1, 1, 2), 0.5 * W + media, 1e-12);
        EXPECT_NEAR(x.reaccion(1, 2, 1), -0.375 * W, 1e-12);
        EXPECT_NEAR(x.reaccion(1, 2, 2), 0.5 * W + media, 1e-12);
        const auto& m = model::estado_modelo;
        const auto fu = store::vista<const double>("FU01");
        const auto re = store::vista<const double>("RE01");
        ASSERT_EQ(fu.size(), static_cast<std::size_t>(m.NEQ + m.NR));
        ASSERT_EQ(re.size(), static_cast<std::size_t>(m.NR));
        for (int r = 1; r <= m.NR; ++r)
            EXPECT_EQ(fu[static_cast<std::size_t>(m.NEQ + r - 1)], re[static_cast<std::size_t>(r - 1)]) << r;
        // sum of reactions + point loads + self weight (2 bars of weight 5), per
        // direction
        const std::array<double, 3> cargas = {5.0, -10.0 + 2.0 * 5.0 * c.g, 0.0};
        for (int j = 1; j <= 3; ++j) {
            double suma = cargas[static_cast<std::size_t>(j - 1)];
            for (const NudoMotor& n : kNudos) suma += x.reaccion(1, n.etiqueta, j);
            EXPECT_NEAR(suma, 0.0, 1e-12) << "direction " << j;
        }
    }
}

// Cantilever from node 1 (fixed) to node 2 at (3, 4, 0), L = 5, with the local
// end forces of a tip load P along local -y: (0, P, 0, 0, 0, P L) at the fixed
// end, (0, -P, 0, 0, 0, 0) at the tip. In global axes the tip force has
// magnitude P and is normal to the bar, the two end forces cancel and the
// moments balance about node 1 (M1 + M2 + r x F2 = 0): an R instead of R^T
// would break them.
TEST(MFUNU, RigidBarEndForcesInGlobalAxes) {
    const double P = 3.0, L = 5.0;
    EntornoFuerzas x;
    x.prepara({{1, 0.0, 0.0, 0.0}, {2, 3.0, 4.0, 0.0}}, {{2, 2, {{1, 2, 1, 1}}, {{0.0, 0.0, 1.0}}, {{0, 0}}}},
              kAcero, kSeccion, 4, {{1, kFijo}});
    x.esfuerzos(1, 12, {{0.0, P, 0.0, 0.0, 0.0, P * L, 0.0, -P, 0.0, 0.0, 0.0, 0.0}});
    EXPECT_EQ(ejecuta_mfunu(), 1);
    std::array<double, 6> f1{}, f2{};
    for (int j = 1; j <= 6; ++j) {
        f1[static_cast<std::size_t>(j - 1)] = x.reaccion(1, 1, j);
        f2[static_cast<std::size_t>(j - 1)] = x.fuerza(1, 2, j);
    }
    EXPECT_NEAR(std::hypot(f2[0], f2[1], f2[2]), P, 1e-12);
    EXPECT_NEAR(0.6 * f2[0] + 0.8 * f2[1], 0.0, 1e-12) << "normal to the bar";
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(f1[k] + f2[k], 0.0, 1e-12) << k;
    const std::array<double, 3> r = {3.0, 4.0, 0.0};
    const std::array<double, 3> rxf = {r[1] * f2[2] - r[2] * f2[1], r[2] * f2[0] - r[0] * f2[2],
                                       r[0] * f2[1] - r[1] * f2[0]};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(f1[3 + k] + f2[3 + k] + rxf[k], 0.0, 1e-12) << k;
    EXPECT_NEAR(std::hypot(f1[3], f1[4], f1[5]), P * L, 1e-12);
}

// Plane-stress patch: two quadrilaterals (t = 0.1) under u = 0.045 x + 0.025 y,
// v = 0.025 x + 0.0075 y (E 200, nu 0.25) carry sx = 10, sy = 4, txy = 4. K u
// at a node is then the edge tractions t = s n times half the adjacent edge
// lengths times t (exact for a linear field): corner 1 (0, 0), restrained:
// (-4, -4) 0.6 0.1 + (-10, -4) 0.5 0.1 = (-0.74, -0.44); bottom node 2 (1.2,
// 0): (-4, -4) 1.0 0.1; corner 3 (2, 0): (-4, -4) 0.4 0.1 + (10, 4) 0.5 0.1 =
// (0.34, 0.04). All nodal forces sum to zero.
TEST(MFUNU, PlaneElementsGiveKu) {
    const std::vector<NudoMotor> nudos = {{1, 0.0, 0.0, 0.0}, {2, 1.2, 0.0, 0.0}, {3, 2.0, 0.0, 0.0},
                                          {4, 0.0, 1.0, 0.0}, {5, 0.9, 1.3, 0.0}, {6, 2.0, 1.0, 0.0}};
    const GrupoMotor planos{3, 4, {{1, 2, 5, 4, 1, 1}, {2, 3, 6, 5, 1, 1}}};
    const Codigos plano = {0, 0, 1, 1, 1, 1};
    for (const int nblox : {1, 4}) {
        SCOPED_TRACE(nblox);
        EntornoFuerzas x;
        x.prepara(nudos, {planos}, kAcero, {{0.1, 0.0, 0.0, 0.0, 0.0, 0.0}}, nblox,
                  {{1, kFijo}, {2, plano}, {3, plano}, {4, plano}, {5, plano}, {6, plano}});
        x.desplazamientos(1, [](double px, double py, double) {
            return std::array<double, 6>{
                0.045 * px + 0.025 * py, 0.025 * px + 0.0075 * py, 0.0, 0.0, 0.0, 0.0};
        });
        EXPECT_EQ(ejecuta_mfunu(), 1);
        EXPECT_NEAR(x.reaccion(1, 1, 1), -0.74, 1e-12);
        EXPECT_NEAR(x.reaccion(1, 1, 2), -0.44, 1e-12);
        EXPECT_NEAR(x.fuerza(1, 2, 1), -0.4, 1e-12);
        EXPECT_NEAR(x.fuerza(1, 2, 2), -0.4, 1e-12);
        EXPECT_NEAR(x.fuerza(1, 3, 1), 0.34, 1e-12);
        EXPECT_NEAR(x.fuerza(1, 3, 2), 0.04, 1e-12);
        for (int j = 1; j <= 2; ++j) {
            double suma = 0.0;
            for (const NudoMotor& n : nudos) suma += x.fuerza(1, n.etiqueta, j);
            EXPECT_NEAR(suma, 0.0, 1e-12) << j;
        }
    }
}

// Bad input: each row breaks one thing of the truss case; the messages, the
// success word and IESTADO.
TEST(MFUNU, BadInput) {
    enum class Rotura {
        sin_nudi,
        sin_necu,
        sin_igru,
        sin_ieri,
        sin_es,
        etiqueta_cero,
        etiqueta_alta,
        etiqueta_libre,
        clase
    };
    struct Caso {
        const char* id;
        Rotura rotura;
        int nblox;
        int exito;                        // the success word after MFUNU
        std::vector<std::string> lineas;  // errors-file records (empty: the box lines below)
        const char* caja;                 // second line of the box, or nullptr
    };
    const std::string e = " ** ERROR ** En fuerzas en nudos";
    const Caso casos[] = {
        {"NUDI", Rotura::sin_nudi, 4, 1, {}, "    Falta informacion de numeracion de nudos"},
        {"NECU", Rotura::sin_necu, 4, 1, {}, "    Falta informacion de numeros de ecuaciones"},
        {"IGRU", Rotura::sin_igru, 4, 1, {}, "    Falta informacion de Grupo de elementos"},
        {"IERI", Rotura::sin_ieri, 1, 1, {}, "    Falta informacion de matrices de elementos"},
        {"ES01",
         Rotura::sin_es,
         4,
         0,
         {e, "    Falta informacion de esfuerzos en elementos", "    Para el estado          1"},
         nullptr},
        {"label 0",
         Rotura::etiqueta_cero,
         4,
         0,
         {e, "    Carga en nudo fuera de rango (          0)", "    Para el estado           1"},
         nullptr},
        {"label 4",
         Rotura::etiqueta_alta,
         4,
         0,
         {e, "    Carga en nudo fuera de rango (          4)", "    Para el estado           1"},
         nullptr},
        {"no node",
         Rotura::etiqueta_libre,
         4,
         0,
         {e, "    Carga en nudo fuera de rango (          2)", "    Para el estado           1"},
         nullptr},
        {"kind 7",
         Rotura::clase,
         4,
         0,
         {e, "    La informacion de grupos", "    contiene un identificador desconocido (          7)",
          "    Para el grupo           1"},
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoFuerzas x;
        // labels 1, 3, 4 (label 2 names no node: NUMAX 4)
        x.prepara({{1, -3.0, 0.0, 0.0}, {3, 0.0, 4.0, 0.0}, {4, 3.0, 0.0, 0.0}},
                  {{1, 2, {{1, 3, 1, 1}, {4, 3, 1, 1}}}}, kAcero, kSeccion, c.nblox,
                  {{1, kFijo}, {4, kFijo}, {3, kPlano}});
        x.esfuerzos(1, 2, {{1.0}, {1.0}});
        const std::int32_t etiqueta = c.rotura == Rotura::etiqueta_cero   ? 0
                                      : c.rotura == Rotura::etiqueta_alta ? 4
                                                                          : 2;
        switch (c.rotura) {
            case Rotura::sin_nudi:
                ASSERT_EQ(store::BORRA(model::kNudi), 0);
                break;
            case Rotura::sin_necu:
                ASSERT_EQ(store::BORRA(model::kNecu), 0);
                break;
            case Rotura::sin_igru:
                ASSERT_EQ(store::BORRA(model::kIgru), 0);
                break;
            case Rotura::sin_ieri:
                ASSERT_EQ(store::BORRAF(analysis::kArchivoMatrices), 0);
                break;
            case Rotura::sin_es:
                ASSERT_EQ(store::BORRA("ES01"), 0);
                break;
            case Rotura::clase:
                store::vista<std::int32_t>(model::kIgru)[0] = 7;
                break;
            default:
                break;
        }
        if (c.rotura == Rotura::etiqueta_alta) model::estado_modelo.NUMAX = 3;
        if (c.rotura == Rotura::etiqueta_cero || c.rotura == Rotura::etiqueta_alta ||
            c.rotura == Rotura::etiqueta_libre)
            x.cargas(1, {{3, {0.0, -1.0, 0.0, 0.0, 0.0, 0.0}}, {etiqueta, {0.0, -1.0, 0.0, 0.0, 0.0, 0.0}}});
        kit::sin_pantalla::reinicia();
        EXPECT_EQ(ejecuta_mfunu(), c.exito);
        EXPECT_EQ(store::estado_general.IESTADO, c.caja != nullptr ? 1 : 0);
        EXPECT_EQ(x.registros.err(), c.lineas);
        if (c.caja != nullptr) {
            const auto& cajas = kit::sin_pantalla::cajas();
            ASSERT_EQ(cajas.size(), 1u);
            const std::string_view caja(c.caja);
            EXPECT_NE(cajas[0].texto.find("** ERROR ** En fuerzas en nudos"), std::string::npos)
                << cajas[0].texto;
            EXPECT_NE(cajas[0].texto.find(caja.substr(caja.find_first_not_of(' '))), std::string::npos)
                << cajas[0].texto;
        }
        EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
    }
}

// The portal frame of the fixture (columns 1-2 and 4-3 of H = 4, beam 2-3 of 6;
// A = 28.5e-4, rho = 78.5) read by the model reader and analysed by the whole
// road: case 1 a load of 10 along X at node 2, case 2 the self weight with
// gravity (0, -1, 0), state 3 = 1.5 case 1 + 1.35 case 2, envelope state 4 over
// the states 1 to 3 with "MAXA" for the six degrees of freedom.
TEST(MFUNU, PortalFrameThroughTheRoad) {
    struct LiberaLeyes {  // the laws live outside the store: later tests must not find them
        ~LiberaLeyes() { analysis::LiberarLeyes(); }
    } libera;
    prueba::reinicia_motor();
    const prueba::Registros registros;
    analysis::conecta_modelo();
    ASSERT_EQ(store::INICIF("PONT", registros.carpeta().ruta().string() + "/"), 0);
    prueba::abre_como_modelo(prueba::fixture_modelo("portico.ptk"));
    model::MLDATOS(0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(registros.err());
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    analysis::KORVAN("ANALISIS");
    int iavis = 1;
    analysis::KORVAN_EJEC(iavis);
    prueba::prefijo_motor();
    const auto& m = model::estado_modelo;
    ASSERT_EQ(m.NECS, 2);
    const std::vector<std::int32_t> necu = prueba::enteros_de(model::kNecu);
    const auto codigo = [&](int nudo, int j) {
        return necu.at(static_cast<std::size_t>((j - 1) * m.NU + nudo - 1));
    };
    const auto valores = [](std::string_view nombre) {
        return store::EXISTE_B(nombre) ? prueba::dobles_de(nombre) : std::vector<double>{};
    };
    const double peso = 28.5e-4 * 78.5;  // kN per m of bar
    // applied loads at the free degrees of freedom (nodes 2 and 3: DX, DY, GZ),
    // load and lumped weight
    struct Carga {
        int caso, nudo, j;
        double valor;
    };
    const Carga aplicadas[] = {{1, 2, 1, 10.0},        {1, 2, 2, 0.0}, {1, 2, 6, 0.0},
                               {1, 3, 1, 0.0},         {1, 3, 2, 0.0}, {2, 2, 1, 0.0},
                               {2, 2, 2, -5.0 * peso}, {2, 2, 6, 0.0}, {2, 3, 2, -5.0 * peso}};
    for (const Carga& c : aplicadas) {
        SCOPED_TRACE(std::to_string(c.caso) + " " + std::to_string(c.nudo) + " " + std::to_string(c.j));
        const std::vector<double> fu = valores(prueba::nombre_grupo("FU", c.caso));
        ASSERT_EQ(fu.size(), static_cast<std::size_t>(m.NEQ + m.NR));
        const std::int32_t q = codigo(c.nudo, c.j);
        ASSERT_GT(q, 0);
        EXPECT_NEAR(fu[static_cast<std::size_t>(q - 1)], c.valor, 1e-9);
    }
    // sum of the reactions along X and Y against the applied loads: 10 along X;
    // the weight 14 m x peso
    const double suma_cargas[2][2] = {{10.0, 0.0}, {0.0, -14.0 * peso}};
    for (int caso = 1; caso <= 2; ++caso) {
        const std::vector<double> re = valores(prueba::nombre_grupo("RE", caso));
        const std::vector<double> fu = valores(prueba::nombre_grupo("FU", caso));
        ASSERT_EQ(re.size(), static_cast<std::size_t>(m.NR));
        for (int j = 1; j <= 2; ++j) {
            double suma = suma_cargas[caso - 1][j - 1];
            for (int n = 1; n <= m.NU; ++n)
                if (const std::int32_t q = codigo(n, j); q < 0) suma += re[static_cast<std::size_t>(-q - 1)];
            EXPECT_NEAR(suma, 0.0, 1e-9) << "case " << caso << " direction " << j;
        }
        for (int r = 1; r <= m.NR; ++r)
            EXPECT_EQ(fu[static_cast<std::size_t>(m.NEQ + r - 1)], re[static_cast<std::size_t>(r - 1)]);
    }
    // the combined state: the factor sum of every family
    for (const char* base : {"DE", "ES", "FU", "RE"}) {
        SCOPED_TRACE(base);
        const auto s1 = valores(prueba::nombre_grupo(base, 1)), s2 = valores(prueba::nombre_grupo(base, 2)),
                   s3 = valores(prueba::nombre_grupo(base, 3));
        ASSERT_EQ(s3.size(), s1.size());
        ASSERT_FALSE(s3.empty());
        for (std::size_t i = 0; i < s3.size(); ++i) EXPECT_NEAR(s3[i], 1.5 * s1[i] + 1.35 * s2[i], 1e-9) << i;
    }
    // the envelope: the displacement of largest magnitude; its element forces
    // need twelve criteria, so the envelope stops at component 7 and its nodal
    // forces are not made
    const auto d1 = valores("DE01"), d2 = valores("DE02"), d3 = valores("DE03"), d4 = valores("DE04");
    ASSERT_EQ(d4.size(), d1.size());
    for (std::size_t i = 0; i < d4.size(); ++i) {
        double y = d1[i];
        for (const double x : {d2[i], d3[i]})
            if (std::abs(x) > std::abs(y)) y = x;
        EXPECT_EQ(d4[i], y) << i;
    }
    EXPECT_TRUE(prueba::contiene(registros.avs(), "Criterio 7 del estado 1 incorrecto (    )"));
    EXPECT_FALSE(store::EXISTE_B("FU04"));
    EXPECT_FALSE(store::EXISTE_B("EN01")) << "no pin-jointed bars";
}

// Failures inside the walk: a read failure of IERI ends the step; a location
// code 0 of a pin-jointed bar is reported and skips the rest of its group
// without failing; a failed element query stops the self-weight correction of
// the case ("En fucoppro"); with IAVIS 0 a failure ends in ERRIRR "MFUNU".
TEST(MFUNU, FailuresInsideTheWalk) {
    const std::map<std::int32_t, Codigos> apoyos = {{1, kFijo}, {2, kFijo}, {3, kPlano}};
    {
        SCOPED_TRACE("read");
        EntornoFuerzas x;
        x.prepara(kNudos, {kCercha}, kAcero, kSeccion, 1, apoyos);
        x.esfuerzos(1, 2, {{1.0}, {1.0}});
        fileio::provoca_fallo(fileio::Fallo::lectura);
        EXPECT_EQ(ejecuta_mfunu(), 0);
        EXPECT_EQ(x.registros.err(),
                  (std::vector<std::string>{" ** ERROR ** En fuerzas en nudos",
                                            "    Fallo en lectura del archivo IERI (unidad=         10, "
                                            "iostat=          8)",
                                            "    Para los elementos           1 a           1"}));
    }
    {
        SCOPED_TRACE("code 0");
        EntornoFuerzas x;
        x.prepara(kNudos, {kCercha}, kAcero, kSeccion, 4, apoyos);
        x.esfuerzos(1, 2, {{1.0}, {1.0}});
        store::vista<std::int32_t>(analysis::kMl)[0] = 0;
        EXPECT_EQ(ejecuta_mfunu(), 1);
        const auto err = x.registros.err();
        ASSERT_GE(err.size(), 4u);
        EXPECT_EQ(err[0], "  **ERROR**");
        EXPECT_EQ(err[1], "  Numero de ecuacion no valido");
        EXPECT_EQ(err[2], "  Elemento  1 gdl=  1 ext= 1");
        EXPECT_TRUE(prueba::irrecuperable(err, "BNAEF"));
        EXPECT_EQ(x.fuerza(1, 3, 2), 0.0) << "the rest of the group is skipped";
    }
    {
        SCOPED_TRACE("query");
        EntornoFuerzas x;
        x.prepara(kNudos, {kCercha}, kAcero, kSeccion, 4, apoyos, 2.0);
        x.esfuerzos(1, 2, {{1.0}, {1.0}});
        x.gravedad(1, {0.0, -1.0, 0.0});
        prueba::prefijo_compartido();
        ASSERT_EQ(store::BORRA(model::kInfe), 0);
        prueba::prefijo_motor();
        EXPECT_EQ(ejecuta_mfunu(), 1);
        EXPECT_TRUE(prueba::contiene(x.registros.avs(), "En fucoppro"));
        EXPECT_NEAR(x.reaccion(1, 1, 2), 0.8, 1e-12) << "no weight share taken off";
    }
    {
        SCOPED_TRACE("IAVIS 0");
        EntornoFuerzas x;
        x.prepara(kNudos, {kCercha}, kAcero, kSeccion, 4, apoyos);
        EXPECT_EQ(ejecuta_mfunu(0), 0);
        EXPECT_TRUE(prueba::irrecuperable(x.registros.err(), "MFUNU"));
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
}

}  // namespace

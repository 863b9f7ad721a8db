// tests/analysis/cargas_termicas_test.cpp: thermal loads (MCOTE, through the load-vector stage): a
// heated bar held at both ends gives N = E A Alfa dT as fixed-end forces and as opposite loads at its
// nodes, for both bar kinds; released ends of rigid-jointed bars; the walk's and the missing-array
// reports.
#include "analysis/cargas_termicas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/analysis/cargas_prueba.h"
#include "tests/support/soporte.h"

namespace {

constexpr double kE = 2.1e8, kA = 0.001, kAlfa = 1.2e-5;  // kN/m2, m2, 1/ºC
constexpr double kN = 25.2;                               // E A Alfa 10, by hand

// One bar from label 1 at the origin to label 2 at `fin`, of kind `clase` (1 pin-jointed, 2 rigid-jointed
// with reference point (0, 0, 1) and the release codes given); both nodes free; one case with the
// thermal loads given.
void barra(int clase, std::array<double, 3> fin, std::vector<std::pair<std::int32_t, double>> termicas,
           std::array<std::int32_t, 2> liberaciones = {0, 0},
           std::vector<std::array<int, 6>> restricciones = {prueba::kLibre, prueba::kLibre}) {
    prueba::pon_nudos({{1, 0.0, 0.0, 0.0}, {2, fin[0], fin[1], fin[2]}});
    prueba::pon_grupos({{clase, 2, {{1, 2, 1, 1}}, {{{0.0, 0.0, 1.0}}}, {liberaciones}}});
    prueba::pon_secciones({{kE, 8.1e7, 0.3, 78.5, kAlfa}}, {{kA, 0.0, 0.0, 1e-6, 1e-5, 2e-5}});
    prueba::pon_ecuaciones(restricciones);
    prueba::pon_casos({{{0, 0, 0, static_cast<std::int32_t>(termicas.size())}}});
    prueba::pon_termicas(1, termicas);
}

// A vector of 12 values with the given entries (1-based) set.
std::vector<double> con(std::vector<std::pair<int, double>> entradas, std::size_t n = 12) {
    std::vector<double> v(n, 0.0);
    for (const auto& [i, x] : entradas) v[static_cast<std::size_t>(i - 1)] = x;
    return v;
}

TEST(MCOTE, HeatedBarHeldAtBothEnds) {
    struct Caso {
        const char* id;
        int clase;
        std::array<double, 3> fin;
        double dT;
        std::vector<std::array<int, 6>> restricciones;
        std::vector<double> vc;
        std::vector<double> equivalentes;  // FAnn (2 values) or FRnn (12 values)
    };
    const double c = 0.6 * kN, s = 0.8 * kN;  // a 3-4-5 bar
    const Caso casos[] = {
        {"pin-jointed along x",
         1,
         {2.0, 0.0, 0.0},
         10.0,
         {prueba::kLibre, prueba::kLibre},
         con({{1, -kN}, {7, kN}}),
         {kN, -kN}},
        {"rigid-jointed along x",
         2,
         {2.0, 0.0, 0.0},
         10.0,
         {prueba::kLibre, prueba::kLibre},
         con({{1, -kN}, {7, kN}}),
         con({{1, kN}, {7, -kN}})},
        {"cooled pin-jointed bar",
         1,
         {2.0, 0.0, 0.0},
         -10.0,
         {prueba::kLibre, prueba::kLibre},
         con({{1, kN}, {7, -kN}}),
         {-kN, kN}},
        {"cooled rigid-jointed bar",
         2,
         {2.0, 0.0, 0.0},
         -10.0,
         {prueba::kLibre, prueba::kLibre},
         con({{1, kN}, {7, -kN}}),
         con({{1, -kN}, {7, kN}})},
        {"pin-jointed 3-4-5 bar",
         1,
         {3.0, 4.0, 0.0},
         10.0,
         {prueba::kLibre, prueba::kLibre},
         con({{1, -c}, {2, -s}, {7, c}, {8, s}}),
         {kN, -kN}},
        {"rigid-jointed 3-4-5 bar",
         2,
         {3.0, 4.0, 0.0},
         10.0,
         {prueba::kLibre, prueba::kLibre},
         con({{1, -c}, {2, -s}, {7, c}, {8, s}}),
         con({{1, kN}, {7, -kN}})},
        {"pin-jointed, first node held",
         1,
         {3.0, 4.0, 0.0},
         10.0,
         {prueba::kEmpotrado, prueba::kLibre},
         con({{1, c}, {2, s}}, 6),
         {kN, -kN}},
        {"restrained bar",
         1,
         {2.0, 0.0, 0.0},
         10.0,
         {prueba::kEmpotrado, prueba::kEmpotrado},
         {0.0},
         {kN, -kN}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        barra(caso.clase, caso.fin, {{1, caso.dT}}, {0, 0}, caso.restricciones);
        EXPECT_EQ(analysis::MCVCAR(), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        prueba::espera_cercanos(prueba::vector_carga(1), caso.vc);
        const bool rigida = caso.clase == 2;
        prueba::espera_cercanos(rigida ? prueba::fuerzas_rigidas(1) : prueba::fuerzas_articuladas(1),
                                caso.equivalentes);
        EXPECT_EQ(rigida ? prueba::barras_rigidas(1) : prueba::barras_articuladas(1),
                  std::vector<std::int32_t>{1});
        EXPECT_TRUE(registros.err().empty());
    }
    EXPECT_DOUBLE_EQ(kE * kA * kAlfa * 10.0, kN);
}

// Released ends of a heated rigid-jointed bar: a released axial degree of freedom at either end takes
// the thermal load away; bending releases leave it unchanged.
TEST(MCOTE, ReleasedEnds) {
    struct Caso {
        const char* id;
        std::array<std::int32_t, 2> codigos;
        double N;  // what remains of the axial fixed-end force
    };
    const Caso casos[] = {{"axial at end 1", {100000, 0}, 0.0},
                          {"axial at end 2", {0, 100000}, 0.0},
                          {"both bending rotations at both ends", {11, 11}, kN},
                          {"shears and bending at end 2", {11011, 0}, kN}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        barra(2, {2.0, 0.0, 0.0}, {{1, 10.0}}, c.codigos);
        EXPECT_EQ(analysis::MCVCAR(), 0);
        prueba::espera_cercanos(prueba::fuerzas_rigidas(1), con({{1, c.N}, {7, -c.N}}));
        prueba::espera_cercanos(prueba::vector_carga(1), con({{1, -c.N}, {7, c.N}}));
    }
}

// Torsion released at both ends: condensing the second end finds no stiffness left (a mechanism),
// shown with mode "ERROR" naming the element; the stage fails with IESTADO 1.
TEST(MCOTE, TorsionReleasedAtBothEndsIsAMechanism) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    barra(2, {2.0, 0.0, 0.0}, {{1, 10.0}}, {100, 100});
    EXPECT_EQ(analysis::MCVCAR(), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto err = registros.err();
    EXPECT_TRUE(prueba::contiene(err, "    Posibilidad de movimiento de solido rigido"));
    EXPECT_TRUE(prueba::contiene(err, "    Para el elemento:    1"));
    ASSERT_FALSE(kit::sin_pantalla::cajas().empty());
}

// The walk: thermal loads on plane elements, or listed back to a group already left, fail with the
// out-of-range report of the next bar group or with the processed and existing counts; missing
// arrays of a rigid-jointed group.
TEST(MCOTE, WalkReports) {
    using prueba::GrupoMotor;
    const GrupoMotor plano{3, 4, {{1, 2, 3, 4, 1, 1}}};
    const GrupoMotor articuladas{1, 2, {{1, 3, 1, 1}}};
    const GrupoMotor rigidas{2, 2, {{2, 4, 1, 1}}, {{{0.0, 0.0, 1.0}}}, {{{0, 0}}}};
    const GrupoMotor rigidas_sin_ca{2, 2, {{2, 4, 1, 1}}, {}, {{{0, 0}}}};
    const GrupoMotor rigidas_sin_ln{2, 2, {{2, 4, 1, 1}}, {{{0.0, 0.0, 1.0}}}, {}};
    struct Caso {
        const char* id;
        std::vector<GrupoMotor> grupos;
        std::vector<std::pair<std::int32_t, double>> termicas;
        std::vector<const char*> lineas;
    };
    const Caso casos[] = {
        {"plane element, then a pin-jointed group",
         {plano, articuladas},
         {{1, 10.0}, {2, 10.0}},
         {" ** ERROR ** en datos para analisis", "    Carga termica sobre barra fuera de rango (          1)",
          "    Para el grupo           2, y el estado           1"}},
        {"plane element, then a rigid-jointed group",
         {plano, rigidas},
         {{1, 10.0}},
         {"    Carga termica en elemento fuera de rango (          1)",
          "    Para el grupo           2, y el estado           1"}},
        {"plane element last",
         {articuladas, plano},
         {{1, 10.0}, {2, 10.0}},
         {"    cargas termicas procesadas=          1", "    cargas termicas existentes=          2",
          "    Para el estado de cargas          1"}},
        {"list running back",
         {articuladas, rigidas},
         {{2, 10.0}, {1, 10.0}},
         {"    Carga termica en elemento fuera de rango (          1)"}},
        {"CAnn missing",
         {articuladas, rigidas_sin_ca},
         {{2, 10.0}},
         {"    Falta informacion de coordenadas auxiliares", "    Para el grupo           2"}},
        {"LNnn missing",
         {articuladas, rigidas_sin_ln},
         {{2, 10.0}},
         {"    Falta informacion de liberación de nudos", "    Para el grupo           2"}},
        {"groups add up past NE",
         {articuladas, articuladas, articuladas},
         {{3, 10.0}},
         {"    contiene un numero de elementos fuera de rango (          1)",
          "    Para el grupo           3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        prueba::pon_nudos({{1, 0.0, 0.0, 0.0}, {2, 2.0, 0.0, 0.0}, {3, 2.0, 2.0, 0.0}, {4, 0.0, 2.0, 0.0}});
        prueba::pon_grupos(c.grupos);
        if (std::string_view(c.id) == "groups add up past NE") model::estado_modelo.NE = 2;
        prueba::pon_secciones({{kE, 8.1e7, 0.3, 78.5, kAlfa}}, {{kA, 0.0, 0.0, 1e-6, 1e-5, 2e-5}});
        prueba::pon_ecuaciones(std::vector<std::array<int, 6>>(4, prueba::kLibre));
        prueba::pon_casos({{{0, 0, 0, static_cast<std::int32_t>(c.termicas.size())}}});
        prueba::pon_termicas(1, c.termicas);
        EXPECT_EQ(analysis::MCVCAR(), 1);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const auto err = registros.err();
        for (const char* linea : c.lineas) EXPECT_TRUE(prueba::contiene(err, linea)) << linea;
    }
}

// The first missing array, in a 30-column field after " ** ERROR ** En datos para el análisis".
TEST(MCOTE, MissingArrays) {
    struct Caso {
        const char* borra;
        const char* linea;
    };
    const Caso casos[] = {{"NT01", "    Falta informacion de elementos con carga termica   "},
                          {"FT01", "    Falta informacion de cargas termicas               "},
                          {"COOR", "    Falta informacion de coordenadas                   "},
                          {"PROM", "    Falta informacion de propiedades de materiales     "},
                          {"PROE", "    Falta informacion de propiedades de elementos      "},
                          {"IGRU", "    Falta informacion de       grupos de elementos     "}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.borra);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        barra(1, {2.0, 0.0, 0.0}, {{1, 10.0}});
        if (std::string_view(c.borra).starts_with("PRO")) prueba::prefijo_compartido();
        ASSERT_EQ(store::BORRA(c.borra), 0);
        EXPECT_EQ(analysis::MCVCAR(), 1);
        const auto err = registros.err();
        EXPECT_TRUE(prueba::contiene(err, " ** ERROR ** En datos para el análisis"));
        EXPECT_EQ(std::count(err.begin(), err.end(), std::string(c.linea)), 1);
    }
}

}  // namespace

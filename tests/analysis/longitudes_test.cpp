// tests/analysis/longitudes_test.cpp: element lengths and areas (MLONG) against hand-computed values,
// the refusal of clockwise and mixed-orientation quadrilaterals, and every missing-data report.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/support/soporte.h"

namespace {

using prueba::GrupoMotor;
using prueba::NudoMotor;

// Nodes with label gaps, stored in the engine in an order other than the labels'. Bars: 1-2 is a 3-4-5
// bar in the plane, 3-4 runs (2, 3, 6) in space (length 7), 1-5 joins two nodes at the same place.
// Squares of side 2: 6-7-8-9 counter-clockwise (at two heights: the area uses X and Y only).
const std::vector<NudoMotor> kNudos = {{9, 0.0, 2.0, 1.0},  {1, 0.0, 0.0, 0.0},  {2, 3.0, 4.0, 0.0},
                                       {3, 1.0, 2.0, 3.0},  {4, 3.0, 5.0, 9.0},  {5, 0.0, 0.0, 0.0},
                                       {6, 0.0, 0.0, 0.0},  {7, 2.0, 0.0, 0.0},  {8, 2.0, 2.0, 1.0},
                                       {12, 4.0, 0.0, 0.0}, {13, 4.0, 4.0, 0.0}, {14, 3.0, 1.0, 0.0}};

void modelo(const std::vector<GrupoMotor>& grupos) {
    prueba::pon_nudos(kNudos);
    prueba::pon_grupos(grupos);
}

TEST(MLONG, BarsAndPlaneElementsGetHandValues) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo({{1, 2, {{1, 2, 1, 1}, {3, 4, 1, 1}}}, {2, 2, {{1, 5, 1, 1}}}, {3, 4, {{6, 7, 8, 9, 1, 1}}}});
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    analysis::MLONG();
    EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const std::vector<double> esperado = {5.0, 7.0, 0.0, 4.0};
    const std::vector<double> longitudes = prueba::compartido<double>(model::kLong);
    ASSERT_EQ(longitudes.size(), esperado.size());
    for (std::size_t e = 0; e < esperado.size(); ++e) EXPECT_DOUBLE_EQ(longitudes[e], esperado[e]) << e + 1;
    EXPECT_TRUE(registros.err().empty());
}

// A plane element refused: its LONG stays as it was, the report names both determinants, IESTADO is
// 1, and the bar group after it is still computed.
TEST(MLONG, RefusesClockwiseAndMixedOrientation) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> nudos;
        const char* det1;
        const char* det2;  // or their sum
    };
    const Caso casos[] = {{"clockwise square", {6, 9, 8, 7}, "det1=  -4.0", "det2=  -4.0"},
                          {"triangles of opposite sense", {1, 12, 13, 14}, "det1=  16.0", "det2=  -8.0"},
                          {"degenerate", {6, 7, 7, 6}, "det1=  0.0", "det1+det2=  0.0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        std::vector<std::int32_t> fila = c.nudos;
        fila.insert(fila.end(), {1, 1});
        modelo({{3, 4, {fila}}, {1, 2, {{1, 2, 1, 1}}}});
        analysis::MLONG();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const std::vector<double> longitudes = prueba::compartido<double>(model::kLong);
        ASSERT_EQ(longitudes.size(), 2U);
        EXPECT_EQ(longitudes[0], 0.0);
        EXPECT_DOUBLE_EQ(longitudes[1], 5.0);
        const auto err = registros.err();
        EXPECT_TRUE(prueba::contiene(err, " ** ATENCION ERROR**"));
        EXPECT_TRUE(prueba::contiene(err, "   Area elemento  1 negativa o cero"));
        EXPECT_TRUE(prueba::contiene(err, c.det1));
        EXPECT_TRUE(prueba::contiene(err, c.det2));
        EXPECT_TRUE(prueba::contiene(err, "AREA"));
    }
}

// Undefined nodes: a bar group stops with the message box lines, a plane group with the errors-file
// report; in both cases IESTADO is 1 and the next group is computed.
TEST(MLONG, UndefinedNodes) {
    struct Caso {
        const char* id;
        GrupoMotor grupo;
        const char* registro;  // in the warnings file (bars) or the errors file (plane elements)
        bool en_avisos;
    };
    const Caso casos[] = {
        {"bar label 0", {1, 2, {{0, 2, 1, 1}}}, "   kEl =     1, nudoI =     0, nudoJ =     2", true},
        {"bar label unused", {2, 2, {{1, 10, 1, 1}}}, "   kEl =     1, nudoI =     2, nudoJ =     0", true},
        {"bar label beyond NUMAX",
         {1, 2, {{99, 1, 1, 1}}},
         "   kEl =     1, nudoI =    99, nudoJ =     1",
         true},
        {"plane label unused",
         {3, 4, {{6, 7, 11, 9, 1, 1}}},
         "    conectado a un nudo no definido: 11",
         false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        modelo({c.grupo, {1, 2, {{1, 2, 1, 1}}}});
        analysis::MLONG();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const std::vector<double> longitudes = prueba::compartido<double>(model::kLong);
        ASSERT_EQ(longitudes.size(), 2U);
        EXPECT_DOUBLE_EQ(longitudes[1], 5.0);
        if (c.en_avisos) {
            const auto avs = registros.avs();
            EXPECT_TRUE(prueba::contiene(avs, analysis::mensaje_resultados::kNudoNoDefinido));
            EXPECT_TRUE(prueba::contiene(avs, c.registro));
            EXPECT_TRUE(prueba::contiene(avs, "En cálculo de longitudes y áreas (ELONG)"));
        } else {
            const auto err = registros.err();
            EXPECT_TRUE(prueba::contiene(err, " ** ERROR ** en calculo de areas"));
            EXPECT_TRUE(prueba::contiene(err, "    Existe un elemento (1)"));
            EXPECT_TRUE(prueba::contiene(err, c.registro));
        }
    }
}

// Missing arrays are reported to the errors file only; IESTADO stays 0 and the elements not reached
// keep their earlier LONG values.
TEST(MLONG, MissingArraysAreReported) {
    struct Caso {
        const char* id;
        std::string borra;  // array deleted under the engine's prefix
        const char* linea;
    };
    const Caso casos[] = {{"COOR", "COOR", "    Falta informacion de coordenadas"},
                          {"NUDI", "NUDI", "    Falta informacion de numeracion de nudos"},
                          {"IGRU", "IGRU", "    Falta informacion de grupos de elementos"},
                          {"IE02", "IE02", "    Falta informacion de elementos del grupo          2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        modelo({{1, 2, {{1, 2, 1, 1}}}, {1, 2, {{3, 4, 1, 1}}}});
        prueba::prefijo_compartido();
        ASSERT_EQ(store::crea<double>(model::kLong, 2), 0);
        store::vista<double>(model::kLong)[1] = -1.0;  // an earlier value
        prueba::prefijo_motor();
        ASSERT_EQ(store::BORRA(c.borra), 0);
        analysis::MLONG();
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const auto err = registros.err();
        EXPECT_TRUE(prueba::contiene(err, " ** ERROR ** en calculo de longitudes"));
        EXPECT_TRUE(prueba::contiene(err, c.linea));
        EXPECT_EQ(prueba::compartido<double>(model::kLong)[1], -1.0);
    }
}

TEST(MLONG, UnknownKindStopsTheGroups) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo({{1, 2, {{1, 2, 1, 1}}}, {7, 2, {{3, 4, 1, 1}}}, {1, 2, {{3, 4, 1, 1}}}});
    analysis::MLONG();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(prueba::compartido<double>(model::kLong), (std::vector<double>{5.0, 0.0, 0.0}));
    const auto err = registros.err();
    EXPECT_TRUE(prueba::contiene(err, "    La informacion de grupos"));
    EXPECT_TRUE(prueba::contiene(err, "    contiene un identificador desconocido (7)"));
    EXPECT_TRUE(prueba::contiene(err, "    para el grupo 2"));
    EXPECT_TRUE(prueba::contiene(err, "ELONKG"));
}

}  // namespace

namespace {

// The model reader reaches both routines through its hooks once conecta_modelo has filled them.
TEST(MLONG, ReachedThroughTheModelHooks) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo({{1, 2, {{1, 2, 1, 1}}, {{{0.0, 0.0, 1.0}}}}});
    analysis::conecta_modelo();
    ASSERT_TRUE(model::ganchos_modelo.MLONG && model::ganchos_modelo.MCID_KVPK);
    model::ganchos_modelo.MLONG();
    model::ganchos_modelo.MCID_KVPK();
    model::reinicia_ganchos_modelo();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::compartido<double>(model::kLong), (std::vector<double>{5.0}));
    EXPECT_EQ(prueba::compartido<std::int32_t>(model::kInfe), (std::vector<std::int32_t>{1, 2, 1, 1, 0, 0}));
}

}  // namespace

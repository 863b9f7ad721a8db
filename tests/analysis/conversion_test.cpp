// tests/analysis/conversion_test.cpp: the model data conversion between the engine's arrays and the
// program's (MCID_KVPK, MCI_PKKV): coordinates by label, element rows by global element number, and
// every failure path with its message.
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

// Labels 1..4 stored in the engine in the order 3, 1, 4, 2 (as after a renumbering).
const std::vector<NudoMotor> kNudos = {
    {3, 3.0, 30.0, 300.0}, {1, 1.0, 10.0, 100.0}, {4, 4.0, 40.0, 400.0}, {2, 2.0, 20.0, 200.0}};

// Two pin-jointed bars, two rigid-jointed bars with releases, one four-node plane element.
const std::vector<GrupoMotor> kMixto = {
    {1, 2, {{1, 2, 1, 1}, {2, 3, 1, 2}}, {{{1.0, 0.0, 0.0}}, {{0.0, 1.0, 0.0}}}},
    {2, 2, {{3, 4, 2, 1}, {4, 1, 2, 2}}, {{{0.0, 0.0, 1.0}}, {{1.0, 1.0, 0.0}}}, {{{111000, 0}}, {{0, 1}}}},
    {3, 4, {{1, 2, 3, 4, 1, 3}}}};

void modelo(const std::vector<GrupoMotor>& grupos) {
    prueba::pon_nudos(kNudos);
    prueba::pon_grupos(grupos);
}

TEST(MCID_KVPK, CoordinatesComeBackInLabelOrder) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo(kMixto);
    model::estado_modelo.NDIM = 2;
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    analysis::MCID_KVPK();
    EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(model::estado_modelo.NDIM, 3);
    EXPECT_EQ(prueba::compartido<double>(model::kCoor),
              (std::vector<double>{1, 2, 3, 4, 10, 20, 30, 40, 100, 200, 300, 400}));
}

// INFE rows follow the groups; its width is the plane group's 4 nodes + 4, so a bar's row holds its two
// nodes, two zeros, then its four data words. CKVP holds the bars' vectors, LIBE the rigid-jointed
// bars' releases; rows a group does not carry stay 0.
TEST(MCID_KVPK, ElementsByGlobalNumber) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo(kMixto);
    analysis::MCID_KVPK();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const std::vector<std::int32_t> infe = prueba::compartido<std::int32_t>(model::kInfe);
    const std::vector<std::int32_t> esperado = {1, 2, 3, 4, 1,  // node 1 of elements 1..5
                                                2, 3, 4, 1, 2,  // node 2
                                                0, 0, 0, 0, 3,  // node 3: the plane element's only
                                                0, 0, 0, 0, 4,  // node 4
                                                1, 1, 2, 2, 1,  // material
                                                1, 2, 1, 2, 3,  // property set
                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(infe, esperado);
    EXPECT_EQ(prueba::compartido<double>(model::kCkvp),
              (std::vector<double>{1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(prueba::compartido<std::int32_t>(model::kLibe),
              (std::vector<std::int32_t>{0, 0, 111000, 0, 0, 0, 0, 0, 1, 0}));
}

TEST(MCID_KVPK, PlaneOnlyModelHasNoBarArrays) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo({{3, 4, {{1, 2, 3, 4, 1, 1}}}});
    analysis::MCID_KVPK();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::compartido<std::int32_t>(model::kInfe),
              (std::vector<std::int32_t>{1, 2, 3, 4, 1, 1, 0, 0}));
    EXPECT_TRUE(prueba::compartido<double>(model::kCkvp).empty());
    EXPECT_TRUE(prueba::compartido<std::int32_t>(model::kLibe).empty());
}

// A second conversion finds the shared arrays (same positions) and takes the new engine values; the
// back conversion writes the program's coordinates into the engine's rows.
TEST(MCI_PKKV, RoundTripAndRepeatedConversion) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo(kMixto);
    analysis::MCID_KVPK();
    prueba::prefijo_compartido();
    int posicion = 0;
    ASSERT_EQ(store::BUSCA(model::kCoor, posicion), 0);
    store::vista<double>(model::kCoor)[0] = 7.5;  // label 1, X
    analysis::MCI_PKKV();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    prueba::prefijo_motor();
    EXPECT_EQ(store::vista<const double>(model::kCoor)[1], 7.5);  // engine row 2 holds label 1
    analysis::MCID_KVPK();
    prueba::prefijo_compartido();
    int otra = 0;
    ASSERT_EQ(store::BUSCA(model::kCoor, otra), 0);
    EXPECT_EQ(otra, posicion);
    EXPECT_EQ(prueba::compartido<double>(model::kCoor),
              (std::vector<double>{7.5, 2, 3, 4, 10, 20, 30, 40, 100, 200, 300, 400}));
    EXPECT_EQ(model::estado_modelo.NU, 4);
}

// Each failure: its message in the warnings or errors file, its failure text, IESTADO 1; the
// coordinates are converted whenever the coordinate step had what it needs.
TEST(MCID_KVPK, FailurePaths) {
    struct Caso {
        const char* id;
        const char* borra;    // engine array deleted ("" none)
        std::int32_t clase1;  // kind word of group 1
        const char* aviso;    // in the warnings file
        const char* error;    // in the errors file ("" none)
        bool coordenadas;     // shared COOR converted
        bool elementos;       // INFE written for group 1
    };
    const Caso casos[] = {
        {"COOR missing", "COOR", 1, "El modelo no tiene nudos: falta la instrucción >COORDENADAS", "", false,
         true},
        {"NUDI missing", "NUDI", 1, "En la preparación de las coordenadas de los nudos", "", false, true},
        {"IGRU missing", "IGRU", 1, "El modelo no tiene grupos de elementos: falta la instrucción >ELEMENTOS",
         "", true, false},
        {"IGRU missing, step text", "IGRU", 1, "En la preparación de los elementos", "", true, false},
        {"unknown kind", "", 5, "En la preparación de los grupos de elementos",
         "Elementos del grupo 1 de tipo incorrecto ( 5)", true, false},
        {"IE01 missing", "IE01", 1, "En la preparación de los grupos de elementos",
         " Faltan los elementos del grupo 1", true, false},
        {"CA02 missing", "CA02", 1, "En la preparación de los grupos de elementos",
         " Faltan los datos de barra del grupo 2", true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        modelo(kMixto);
        prueba::prefijo_motor();
        store::vista<std::int32_t>(model::kIgru)[0] = c.clase1;
        if (*c.borra != '\0') {
            ASSERT_EQ(store::BORRA(c.borra), 0);
        }
        analysis::MCID_KVPK();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::contiene(registros.avs(), c.aviso));
        if (*c.error != '\0') {
            EXPECT_TRUE(prueba::contiene(registros.err(), " **ERROR**"));
            EXPECT_TRUE(prueba::contiene(registros.err(), c.error));
        }
        const std::vector<double> coor = prueba::compartido<double>(model::kCoor);
        EXPECT_EQ(!coor.empty() && coor[0] == 1.0, c.coordenadas);
        const std::vector<std::int32_t> infe = prueba::compartido<std::int32_t>(model::kInfe);
        EXPECT_EQ(!infe.empty() && infe[0] == 1, c.elementos);
    }
}

TEST(MCI_PKKV, FailurePaths) {
    struct Caso {
        const char* id;
        bool convierte;     // shared COOR made first
        const char* borra;  // engine array deleted ("" none)
        const char* aviso;
    };
    const Caso casos[] = {
        {"program COOR missing", false, "", "El modelo no tiene coordenadas de los nudos"},
        {"engine NUDI missing", true, "NUDI", "El modelo de análisis no tiene nudos numerados"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        modelo(kMixto);
        if (c.convierte) analysis::MCID_KVPK();
        prueba::prefijo_motor();
        if (*c.borra != '\0') {
            ASSERT_EQ(store::BORRA(c.borra), 0);
        }
        analysis::MCI_PKKV();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::contiene(registros.avs(), c.aviso));
        EXPECT_TRUE(prueba::contiene(registros.avs(),
                                     "En el paso de las coordenadas del diseño al modelo de análisis"));
    }
}

}  // namespace

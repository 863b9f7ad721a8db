// Tests of the design-variable query INF_VARS: every order word, the ranges of its numbers, the
// series brackets "A_IM"/"C_IM" with the position registry, and answers after the store moved arrays.
#include <gtest/gtest.h>

#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "store/store.h"
#include "tests/design/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::contiene;
using prueba::crea_array;

// Four design variables: kinds 1 2 3 1, numbers 1 1 1 2, states 1 0 1 -1, carriers 1 0 2 0; two optimiser
// variables carrying variables 1 and 3; two design properties whose laws start with variables 3 and 1.
void crea_variables(bool con_relleno = false) {
    prueba::reinicia_todo();
    // INF_VARS keeps its array positions between calls, so they are forgotten along with the
    // store. Otherwise a test could start with the registration left by the one before it.
    design::reinicia_posiciones_inf_vars();
    prueba::prefijo_programa();
    // Created ahead of the design arrays so that it lies below them: deleting it later leaves room
    // for a compaction to move them into.
    if (con_relleno) crea_array<double>("RELLENO", {}, 1000);
    // Stored by columns, one row per variable: column k of variable i is item (i - 1) + 4 (k - 1),
    // counted from 0. The state of variable 4 is thus item 3 + 4 * 2 = 11, which holds -1.
    crea_array<std::int32_t>(design::kDescriptorVariables, {1, 2, 3, 1, 1, 1, 1, 2, 1, 0, 1, -1, 1, 0, 2, 0},
                             4, 4);
    crea_array<double>(catalogues::kVariablesDiseno, {1.5, 2.5, 3.5, 4.5}, 4);
    crea_array<double>(design::kMinimosDiseno, {0.1, 0.2, 0.3, 0.4}, 4);
    crea_array<double>(design::kMaximosDiseno, {10, 20, 30, 40}, 4);
    crea_array<double>(design::kVariablesOptimizador, {11.0, 33.0}, 2);
    crea_array<std::int32_t>(design::kDisenoDeOptimizador, {1, 3}, 2);
    // The first index, the property, runs fastest, so the first two items are the leading
    // variables of properties 1 and 2. The zeros leave the second place of each law empty.
    crea_array<std::int32_t>(catalogues::kVariablesLey, {3, 1, 0, 0}, 2, 1, 2);
}

// The outputs start from values that no order here answers with, so a test can tell which of them
// the query wrote and which it left alone.
struct Respuesta {
    int estado;
    std::int32_t entero = -99;
    double real = -99.0;
    std::string texto = "????";
};

Respuesta pregunta(int numero, std::string_view orden) {
    Respuesta r{0};
    store::Texto<4> texto{"????"};
    r.estado = design::INF_VARS(numero, orden, r.entero, r.real, texto);
    r.texto = std::string(texto.vista());
    return r;
}

TEST(INF_VARS, EveryOrderWord) {
    struct Caso {
        const char* orden;
        int numero;
        std::int32_t entero;
        double real;
        const char* texto;
    };
    // Each case also checks that the outputs its order does not use keep their initial values.
    // VARO goes through the carrier: variable 3 has carrier 2, so the answer is the second
    // optimiser value, 33.0.
    const Caso casos[] = {
        {"TIPV", 1, -99, -99.0, "VPRO"}, {"TIPV", 2, -99, -99.0, "VGEO"}, {"TIPV", 3, -99, -99.0, "VMAT"},
        {"NVD ", 0, 4, -99.0, "????"},   {"IVL ", 4, 2, -99.0, "????"},   {"ESTV", 2, 0, -99.0, "????"},
        {"ESTV", 4, -1, -99.0, "????"},  {"NVPA", 0, 1, -99.0, "????"},   {"IVA ", 3, 2, -99.0, "????"},
        {"IVO ", 3, 2, -99.0, "????"},   {"IVD ", 3, 2, -99.0, "????"},   {"IVD ", 2, 0, -99.0, "????"},
        {"VDIS", 2, -99, 2.5, "????"},   {"DMIN", 4, -99, 0.4, "????"},   {"DMAX", 1, -99, 10.0, "????"},
        {"VARO", 3, -99, 33.0, "????"},  {"VDPD", 1, 3, -99.0, "????"},   {"VDPD", 2, 1, -99.0, "????"},
        {"NVD", 0, 4, -99.0, "????"},  // blank padded to "NVD "
    };
    crea_variables();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(c.numero));
        const Respuesta r = pregunta(c.numero, c.orden);
        EXPECT_EQ(r.estado, 0);
        EXPECT_EQ(r.entero, c.entero);
        EXPECT_EQ(r.real, c.real);
        EXPECT_EQ(r.texto, c.texto);
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST(INF_VARS, NumbersOutsideTheirRangeAndUnknownOrders) {
    struct Caso {
        const char* id;
        const char* orden;
        int numero;
        const char* linea;  // expected in the errors file ("" for none)
        const char* aviso;  // expected in the warnings file
    };
    const Caso casos[] = {
        {"variable 0", "VDIS", 0, "    Variable * 0* no valida", "En INF_V"},
        {"variable NVD + 1", "ESTV", 5, "    Variable * 5* no valida", "En INF_V"},
        {"kind 0", "TIPV", 4, "", "En INF_V"},
        {"VARO of an uncarried variable", "VARO", 2, "    Variable * 2* no valida", "En INF_V"},
        {"VDPD beyond NPD", "VDPD", 3, "    Propiedad de diseno * 3* no valida", "En INF_V"},
        {"unknown order", "XXXX", 1, "", " Orden *XXXX* no valida"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Rebuilt for each case, because a refused query leaves IESTADO at 1 and one case alters
        // the descriptors.
        crea_variables();
        // Item 3 of the first column is the kind of variable 4; TIPV has a word for kinds 1 to 3
        // only.
        if (std::string(c.id) == "kind 0") store::vista<std::int32_t>(design::kDescriptorVariables)[3] = 0;
        const prueba::Registros registros;
        const Respuesta r = pregunta(c.numero, c.orden);
        EXPECT_EQ(r.estado, 1);
        // A refused query must leave all three outputs as the caller set them.
        EXPECT_EQ(r.entero, -99);
        EXPECT_EQ(r.real, -99.0);
        EXPECT_EQ(r.texto, "????");
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const auto err = registros.err();
        if (*c.linea != '\0') {
            EXPECT_TRUE(contiene(err, c.linea));
        }
        EXPECT_TRUE(contiene(err, "Detectado en: INF_VARS"));
        EXPECT_TRUE(contiene(registros.avs(), c.aviso));
    }
}

TEST(INF_VARS, ProblemsOtherThanFiniteElementHaveNoLaws) {
    crea_variables();
    store::control_problema.IDPU = "CIM2";
    // The laws are deleted to show that, with this IDPU, the query neither needs their array nor
    // fails without it. NVPA still answers, while VDPD has no property to accept.
    ASSERT_EQ(store::BORRA(catalogues::kVariablesLey), 0);
    EXPECT_EQ(pregunta(0, "NVPA").entero, 1);  // states of variable 1 only
    EXPECT_EQ(pregunta(1, "VDPD").estado, 1);
}

TEST(INF_VARS, MissingArrayIsIrrecoverable) {
    crea_variables();
    const prueba::Registros registros;
    // VDIS does not read the maxima, yet it must fail: one missing array spoils the query whatever
    // the order asks for.
    ASSERT_EQ(store::BORRA(design::kMaximosDiseno), 0);
    EXPECT_EQ(pregunta(1, "VDIS").estado, 1);
    EXPECT_TRUE(contiene(registros.err(), "Detectado en: INF_VARS"));
}

TEST(INF_VARS, SeriesBracketsKeepAndReleaseTheRegistration) {
    crea_variables();
    // Registrations are counted relative to this value, so the test does not depend on how many
    // others exist.
    const int antes = store::registro_posiciones.cuenta;
    EXPECT_EQ(pregunta(0, "A_IM").estado, 0);
    EXPECT_EQ(store::registro_posiciones.cuenta, antes + 1);
    // Inside the bracket a query reuses the registered positions, so the count must not grow.
    EXPECT_EQ(pregunta(2, "VDIS").real, 2.5);
    EXPECT_EQ(store::registro_posiciones.cuenta, antes + 1);
    EXPECT_EQ(pregunta(0, "C_IM").estado, 0);
    EXPECT_EQ(store::registro_posiciones.cuenta, antes);
    EXPECT_EQ(design::posiciones_inf_vars.registro, 0);
    // "C_IM" with nothing registered fetches and registers the positions.
    EXPECT_EQ(pregunta(0, "C_IM").estado, 0);
    EXPECT_EQ(store::registro_posiciones.cuenta, antes + 1);
    EXPECT_NE(design::posiciones_inf_vars.registro, 0);
}

TEST(INF_VARS, AnswersFromRenewedPositionsAfterTheStoreMovedArrays) {
    crea_variables(true);
    const prueba::Registros registros;
    // This first query makes INF_VARS hold positions from before the move; without it there would
    // be nothing out of date to renew.
    EXPECT_EQ(pregunta(1, "DMAX").real, 10.0);
    ASSERT_EQ(store::BORRA("RELLENO"), 0);
    ASSERT_EQ(store::COMPAD(), 0);  // moves every design array down over the freed room
    EXPECT_FALSE(contiene(registros.err(), "Movimiento de memoria"));
    EXPECT_EQ(pregunta(4, "DMAX").real, 40.0);
    // Reads the carrier from the descriptors and then the optimiser value, so both arrays must be
    // found at their new places.
    EXPECT_EQ(pregunta(3, "VARO").real, 33.0);
    EXPECT_TRUE(contiene(registros.err(), " * ATENCION * Movimiento de memoria en inf_vars"));
    // The notice of the move goes to the errors file, but it is only a warning and the state stays
    // at 0.
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

}  // namespace

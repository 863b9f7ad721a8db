// tests/analysis/numeracion_test.cpp: the equation numbering MCNECU: equation and reaction numbers of
// small restrained models worked out by hand, numbering by internal order, and every data error with its
// errors-file lines and the message the user sees.
#include "analysis/numeracion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "tests/analysis/motor_prueba.h"

namespace {

using prueba::ApoyoPrueba;
using prueba::kFijo;
using prueba::kSuelto;

// Six codes for one node, 1 for a restrained freedom and 0 for a free one. The third is DZ, so a
// node 2 with these codes gets its only negative number at index 2 (3 - 1) + 2 - 1 = 5 of NECU.
constexpr std::array<std::int32_t, 6> kSoloDz = {0, 0, 1, 0, 0, 0};

// NECU of two nodes, column-major: (n, j) at 2 (j - 1) + n - 1.
TEST(MCNECU, NumbersFreeThenRestrainedInInternalOrder) {
    // Two nodes have twelve freedoms, so neq + nr must be 12 in a new case, and necu needs twelve
    // entries.
    struct Caso {
        const char* id;
        std::vector<prueba::NudoMotor> nudos;
        std::vector<ApoyoPrueba> apoyos;
        std::vector<std::int32_t> necu;
        int neq, nr;
    };
    // Free freedoms count up from 1 and restrained ones down from -1, in two separate series that
    // run through node 1 before node 2. With only DZ of node 2 restrained, node 1 takes 1 to 6 and
    // node 2 takes 7, 8, -1, 9, 10, 11. In the case listed twice, the second entry replaces the
    // first: merged codes would give NR 6 instead of 1.
    const Caso casos[] = {
        {"node 1 fixed, node 2 free",
         {{1, 0, 0, 0}, {2, 1, 0, 0}},
         {{1, kFijo}},
         {-1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6},
         6,
         6},
        {"only DZ of node 2",
         {{1, 0, 0, 0}, {2, 1, 0, 0}},
         {{2, kSoloDz}},
         {1, 7, 2, 8, 3, -1, 4, 9, 5, 10, 6, 11},
         11,
         1},
        {"internal order, not labels",
         {{5, 0, 0, 0}, {2, 1, 0, 0}},
         {{2, kFijo}},
         {1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6},
         6,
         6},
        {"a node listed twice keeps its last codes",
         {{1, 0, 0, 0}, {2, 1, 0, 0}},
         {{2, kFijo}, {2, kSoloDz}},
         {1, 7, 2, 8, 3, -1, 4, 9, 5, 10, 6, 11},
         11,
         1},
        {"all free but one listed without codes",
         {{1, 0, 0, 0}, {2, 1, 0, 0}},
         {{1, kSuelto}},
         {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12},
         12,
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        prueba::pon_nudos(c.nudos);
        prueba::pon_apoyos(c.apoyos);
        analysis::MCNECU();
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        // The whole array is compared, so a right number stored under the wrong node or freedom
        // fails too.
        EXPECT_EQ(prueba::enteros_de(model::kNecu), c.necu);
        EXPECT_EQ(model::estado_modelo.NEQ, c.neq);
        EXPECT_EQ(model::estado_modelo.NR, c.nr);
        EXPECT_EQ(model::estado_modelo.HAYNECU, 1);
        EXPECT_EQ(prueba::panel_motor(), analysis::kEstadoNumeracion);
        EXPECT_TRUE(registros.err().empty());
    }
}

// Data errors stop at the first one with errors-file lines; the user sees the MCNECU message; NEQ and NR
// are 0 and IESTADO is 1.
TEST(MCNECU, DataErrorsAreReportedAndFail) {
    // lineas leaves out the heading that all these errors share; the loop puts it in front.
    struct Caso {
        const char* id;
        std::vector<prueba::NudoMotor> nudos;
        std::vector<ApoyoPrueba> apoyos;
        std::vector<std::string> lineas;
    };
    const std::vector<prueba::NudoMotor> dos = {{1, 0, 0, 0}, {3, 1, 0, 0}};  // label 2 unused, NUMAX 3
    // The first case repeats a valid label with valid codes, so only the count can fail: three
    // entries against two nodes, repeats included. In the unused label case the entry for node 3
    // is good, which shows that the check goes on to later entries.
    const Caso casos[] = {
        {"more restrained nodes than nodes",
         dos,
         {{1, kFijo}, {3, kFijo}, {1, kFijo}},
         {"    Existen más nudos restringidos (          3)", "    que nudos (          2)"}},
        {"label 0", dos, {{0, kFijo}}, {"    Existe un nudo restringido (          0) fuera de rango"}},
        {"label above the highest",
         dos,
         {{4, kFijo}},
         {"    Existe un nudo restringido (          4) fuera de rango"}},
        {"unused label",
         dos,
         {{3, kFijo}, {2, kFijo}},
         {"    Existe un nudo restringido (          2) fuera de rango"}},
        {"restraint code 2",
         dos,
         {{3, {1, 0, 2, 0, 0, 0}}},
         {"    Existe un nudo restringido (          3)",
          "    con restricciones fuera de rango:", "         1     0     2     0     0     0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        prueba::pon_nudos(c.nudos);
        prueba::pon_apoyos(c.apoyos);
        // Starting from 99 proves that the failing call itself sets both counts to 0, rather than
        // leaving them as the reset did.
        model::estado_modelo.NEQ = model::estado_modelo.NR = 99;
        analysis::MCNECU();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(model::estado_modelo.NEQ, 0);
        EXPECT_EQ(model::estado_modelo.NR, 0);
        EXPECT_EQ(model::estado_modelo.HAYNECU, 0);
        std::vector<std::string> esperado = {" ** ERROR ** En datos para analisis"};
        esperado.insert(esperado.end(), c.lineas.begin(), c.lineas.end());
        // Exact equality also proves that nothing more is reported after the first error.
        EXPECT_EQ(registros.err(), esperado);
        EXPECT_TRUE(prueba::muestra_linea(registros.avs(), "En cálculo de números de ecuaciones (MCNECU)"));
    }
}

// A model without restraints has no NUDR nor IGDR: both are reported, in order, and nothing is numbered.
TEST(MCNECU, MissingArraysAreShownInOrder) {
    // Only nodes are stored here, so NUDI exists while both restraint arrays are absent.
    prueba::reinicia_motor();
    const prueba::Registros registros;
    prueba::pon_nudos({{1, 0, 0, 0}});
    analysis::MCNECU();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto avs = registros.avs();
    const int nudr = prueba::posicion_linea(avs, "No hay información de nudos con restricciones (NUDR)");
    const int igdr = prueba::posicion_linea(avs, "No hay información de gdl restringidos (IGDR)");
    const int mcnecu = prueba::posicion_linea(avs, "En cálculo de números de ecuaciones (MCNECU)");
    // This bound and the two strict comparisons after it prove together that all three lines were
    // shown, since each later position must exceed one that is at least 0.
    EXPECT_GE(nudr, 0);
    EXPECT_LT(nudr, igdr);
    EXPECT_LT(igdr, mcnecu);
    EXPECT_FALSE(prueba::muestra_linea(avs, "No hay información de numeración de nudos (NUDI)"));
    EXPECT_FALSE(store::EXISTE_B(model::kNecu));
}

}  // namespace

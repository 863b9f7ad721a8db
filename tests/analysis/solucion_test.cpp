// tests/analysis/solucion_test.cpp: the solution of the load cases (MRESOL) and of the sensitivity
// right-hand sides (MSENSI): one block and several (the following blocks kept in rgb or passed through
// AUX1 and AUX2) against a dense reference solve, a missing load vector or factorisation, the one-block
// factorisation kept for the sensitivity solves.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "tests/analysis/sistema_prueba.h"

namespace {

using prueba::ElementoSistema;

// Right-hand sides of NEQ values, reproducible.
std::vector<double> carga(int neq, unsigned semilla) {
    // A fixed seed makes the vector repeat within a build, so a test can call this twice with the
    // same arguments and load the same system.
    std::mt19937 azar(semilla);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    std::vector<double> f(static_cast<std::size_t>(neq));
    for (double& v : f) v = u(azar);
    return f;
}

struct Plan {
    const char* id;
    // Each free node brings 6 equations and neqb 0 keeps them all in one block. Otherwise bloques
    // is 6 nu / neqb: 20 nodes at 30 equations per block give 120 / 30 = 4.
    int nu, salto, neqb;  // nodes, node gap of the elements (band 6 (salto + 1)), equations per block
    int bloques;          // NBLOQS expected
    bool aux;             // AUX1 and AUX2 in use (e > 1)
};

// Each plan is assembled, factorised and solved for two load cases, and DE01 and DE02 are then
// compared with a dense solve of the same elements. The dense matrix is built from the element
// list, so it does not depend on how the equations were split into blocks.
TEST(MRESOL, BlocksAgreeWithDenseSolve) {
    const Plan planes[] = {
        {"one block", 20, 3, 0, 1, false},
        {"e = 1, rgb", 20, 3, 30, 4, false},        // NBANDA 24 <= NEQB + 1
        {"e = 3, AUX1/AUX2", 20, 3, 10, 12, true},  // (24 - 2) / 10 + 1 = 3
        {"e = 4, last block short", 21, 3, 7, 18, true},
        {"band 12, blocks of 1", 6, 1, 1, 36, true},  // (12 - 2) / 1 + 1 = 11 following blocks
    };
    for (const Plan& p : planes) {
        SCOPED_TRACE(p.id);
        // Declared inside the loop, so the environment of one plan is destroyed before the next
        // plan sets up its own.
        prueba::EntornoSistema entorno;
        prueba::pon_nudos_libres(p.nu);
        const auto elementos = prueba::cadena(p.nu, p.salto, 7);
        prueba::pon_elementos(elementos, p.neqb);
        const int neq = model::estado_modelo.NEQ;
        // Stops here if the split differs from the plan, since the solve below would then exercise
        // another block path than the one named.
        ASSERT_EQ(model::estado_modelo.NBLOQS, p.bloques);
        model::estado_modelo.NECS = 2;
        // Different seeds give the two cases different loads, so a displacement vector stored
        // under the wrong case would fail its comparison.
        const auto f1 = carga(neq, 1), f2 = carga(neq, 2);
        prueba::pon_carga(1, f1);
        prueba::pon_carga(2, f2);
        double pivmin = 0.0;
        ASSERT_EQ(prueba::ensambla_y_factoriza(pivmin), 0);
        // RITB holds the factorisation only when there are several blocks; the one-block solve
        // looks for RGA instead, as MissingFactorisation checks.
        EXPECT_EQ(entorno.existe("RITB"), p.bloques > 1);
        EXPECT_FALSE(entorno.existe("RIBL"));
        EXPECT_FALSE(entorno.existe("AUX1"));
        // exito goes in as 1 and a failure turns it to 0, so the assertion after the call checks
        // that MRESOL did not clear it.
        int exito = 1, iavis = 1;
        analysis::MRESOL(exito, iavis);
        ASSERT_EQ(exito, 1);
        const auto K = prueba::matriz_densa(elementos, neq);
        EXPECT_LT(prueba::diferencia_relativa(prueba::dobles("DE01"), prueba::resuelve_denso(K, f1)), 1e-12);
        EXPECT_LT(prueba::diferencia_relativa(prueba::dobles("DE02"), prueba::resuelve_denso(K, f2)), 1e-12);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

// The same system in one block and in several gives the same displacements, digit for digit nearly.
TEST(MRESOL, SeveralBlocksEqualOneBlock) {
    std::vector<double> referencia;
    // The first pass, in one block, sets the reference. With 90 equations and band 18, neqb 12
    // gives 8 blocks, the last with 6 equations, and neqb 5 gives 18 full blocks.
    for (const int neqb : {0, 12, 5}) {
        SCOPED_TRACE(neqb);
        prueba::EntornoSistema entorno;
        prueba::pon_nudos_libres(15);
        prueba::pon_elementos(prueba::cadena(15, 2, 11), neqb);
        model::estado_modelo.NECS = 1;
        prueba::pon_carga(1, carga(model::estado_modelo.NEQ, 3));
        double pivmin = 0.0;
        ASSERT_EQ(prueba::ensambla_y_factoriza(pivmin), 0);
        int exito = 1, iavis = 1;
        analysis::MRESOL(exito, iavis);
        ASSERT_EQ(exito, 1);
        const auto de = prueba::dobles("DE01");
        // The first pass is compared with itself and passes trivially; only the passes with 12 and
        // 5 test anything here.
        if (referencia.empty()) referencia = de;
        EXPECT_LT(prueba::diferencia_relativa(de, referencia), 1e-12);
    }
}

TEST(MRESOL, MissingLoadVectorFailsAfterTheCasesBefore) {
    prueba::EntornoSistema entorno;
    prueba::pon_nudos_libres(4);
    const auto elementos = prueba::cadena(4, 1, 5);
    prueba::pon_elementos(elementos, 0);
    // Two cases are announced but only the load vector of case 1 is stored, so the solve fails on
    // reaching case 2.
    model::estado_modelo.NECS = 2;
    const auto f1 = carga(24, 9);
    prueba::pon_carga(1, f1);
    double pivmin = 0.0;
    ASSERT_EQ(prueba::ensambla_y_factoriza(pivmin), 0);
    int exito = 1, iavis = 1;
    analysis::MRESOL(exito, iavis);
    EXPECT_EQ(exito, 0);
    // The displacements of case 1 must be complete and correct although the call as a whole
    // reports failure.
    EXPECT_LT(prueba::diferencia_relativa(prueba::dobles("DE01"),
                                          prueba::resuelve_denso(prueba::matriz_densa(elementos, 24), f1)),
              1e-12);
    EXPECT_FALSE(store::EXISTE_B("DE02"));
    const auto err = entorno.registros.err();
    EXPECT_TRUE(prueba::contiene(err, "** ERROR ** En desplazamientos"));
    EXPECT_TRUE(prueba::contiene(err, "   Falta informacion de vectores de cargas"));
    EXPECT_TRUE(prueba::contiene(err, "   Para el estado          2"));
    EXPECT_EQ(store::estado_general.IESTADO, 0);  // IAVIS 1: only the success word
}

// ensambla_y_factoriza is deliberately not called. The load vector is stored, so the factorisation
// is the missing input, and the message names the array that the block layout needs: RGA for one
// block, RITB for the 3 blocks that 18 equations make at 6 each.
TEST(MRESOL, MissingFactorisation) {
    struct Caso {
        const char* id;
        int neqb;
        const char* mensaje;
    };
    const Caso casos[] = {{"one block", 0, "Falta inf. matriz triang. RGA"},
                          {"several blocks", 6, "Falta inf. matriz triang. RITB"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::EntornoSistema entorno;
        prueba::pon_nudos_libres(3);
        prueba::pon_elementos(prueba::cadena(3, 1, 5), c.neqb);
        model::estado_modelo.NECS = 1;
        prueba::pon_carga(1, carga(18, 1));
        int exito = 1, iavis = 1;
        analysis::MRESOL(exito, iavis);
        EXPECT_EQ(exito, 0);
        // This message is looked for in avs, whereas the missing load vector is reported in err.
        EXPECT_TRUE(prueba::contiene(entorno.registros.avs(), c.mensaje));
        EXPECT_FALSE(store::EXISTE_B("DE01"));
    }
}

// MSENSI solves records of three integers and NEQ doubles with the factorisation of the last road; the
// one-block factorisation is still there after MRESOL.
TEST(MSENSI, SolvesRecordsWithTheKeptFactorisation) {
    // Covers both storage forms: 0 keeps the 48 equations in one block, while 9 splits them into 6
    // blocks, the last with 3 equations.
    for (const int neqb : {0, 9}) {
        SCOPED_TRACE(neqb);
        prueba::EntornoSistema entorno;
        prueba::pon_nudos_libres(8);
        const auto elementos = prueba::cadena(8, 2, 21);
        prueba::pon_elementos(elementos, neqb);
        const int neq = model::estado_modelo.NEQ;
        model::estado_modelo.NECS = 1;
        prueba::pon_carga(1, carga(neq, 4));
        double pivmin = 0.0;
        ASSERT_EQ(prueba::ensambla_y_factoriza(pivmin), 0);
        int exito = 1, iavis = 1;
        analysis::MRESOL(exito, iavis);
        ASSERT_EQ(exito, 1);
        const std::string entrada = (entorno.registros.carpeta().ruta() / "rhs.bin").string();
        const std::string salida = (entorno.registros.carpeta().ruta() / "sol.bin").string();
        constexpr int kEntrada = 70, kSalida = 71;
        ASSERT_EQ(fileio::abre(kEntrada, entrada, fileio::Forma::sin_formato, fileio::Estado::unknown), 0);
        ASSERT_EQ(fileio::abre(kSalida, salida, fileio::Forma::sin_formato, fileio::Estado::unknown), 0);
        // The integers differ between records and include a negative and a zero, so the check on
        // reading back shows that they reach the output unchanged and in order.
        const std::array<std::array<std::int32_t, 3>, 2> enteros = {{{7, -1, 3}, {8, 0, 42}}};
        std::vector<std::vector<double>> rhs;
        for (std::size_t i = 0; i < 2; ++i) {
            rhs.push_back(carga(neq, 30 + static_cast<unsigned>(i)));
            // The integers and the right-hand side go out in one call as a single record, the same
            // layout that is read back from the output below.
            ASSERT_EQ(fileio::escribe_sin_formato(kEntrada, {std::as_bytes(std::span(enteros[i])),
                                                             std::as_bytes(std::span(rhs.back()))}),
                      0);
        }
        // The input unit is still positioned after its last record, since the test does not rewind
        // it; MSENSI has to start from the first record by itself.
        ASSERT_EQ(analysis::MSENSI(kEntrada, kSalida, 2), 0);
        // The output was just written, so it must be rewound before its records can be read from
        // the first one.
        ASSERT_EQ(fileio::rebobina(kSalida), 0);
        const auto K = prueba::matriz_densa(elementos, neq);
        for (std::size_t i = 0; i < 2; ++i) {
            std::array<std::int32_t, 3> leidos{};
            std::vector<double> x(static_cast<std::size_t>(neq));
            ASSERT_EQ(fileio::lee_sin_formato(kSalida, {std::as_writable_bytes(std::span(leidos)),
                                                        std::as_writable_bytes(std::span(x))}),
                      0);
            EXPECT_EQ(leidos, enteros[i]);
            EXPECT_LT(prueba::diferencia_relativa(x, prueba::resuelve_denso(K, rhs[i])), 1e-12);
        }
        // Both units are closed in each pass because the next one opens the same numbers again.
        ASSERT_EQ(fileio::cierra(kEntrada), 0);
        ASSERT_EQ(fileio::cierra(kSalida), 0);
    }
}

// Units 70 and 71 are not opened here: the result 1 must come with the report of the missing
// factorisation, which the two messages confirm.
TEST(MSENSI, WithoutFactorisation) {
    prueba::EntornoSistema entorno;
    prueba::pon_nudos_libres(2);
    prueba::pon_elementos(prueba::cadena(2, 1, 5), 0);
    EXPECT_EQ(analysis::MSENSI(70, 71, 1), 1);
    const auto err = entorno.registros.err();
    EXPECT_TRUE(prueba::contiene(err, " ** ERROR ** En sensibilidades"));
    EXPECT_TRUE(prueba::contiene(err, "    Falta informacion de matriz triangularizada"));
}

}  // namespace

// tests/analysis/no_lineal_acumulados_test.cpp: the updates of the accumulated arrays of the non-linear
// analysis on arrays written straight into the store: the coordinate update (free directions only,
// unused labels skipped), the accumulated displacements and element forces, the equal load increments,
// and the messages of each when an array is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/matrices_elementos.h"
#include "analysis/no_lineal.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/model/nudos_prueba.h"
#include "tests/support/soporte.h"

namespace {

// Writes a double array of the engine's prefix with these dimensions and values.
void pon(std::string_view nombre, int n1, int n2, int n3, const std::vector<double>& valores) {
    ASSERT_EQ(store::crea<double>(nombre, n1, n2, n3), 0);
    const auto v = store::vista<double>(nombre);
    ASSERT_EQ(v.size(), valores.size());
    std::ranges::copy(valores, v.begin());
}

// Three nodes with labels 1, 3, 4 (label 2 unused); node 1 (label 1) fully restrained, node 2 (label 3)
// free along X and Z, node 3 (label 4) free along X, Y, Z and GZ: NEQ = 6.
class Acumulados : public ::testing::Test {
    struct Reinicio {
        Reinicio() { prueba::reinicia_todo(); }
    } reinicio_;  // before the logs are opened

  protected:
    prueba::Registros registros;

    static void pon_modelo() {
        prueba::pon_nudos({{1, 0, 0, 0}, {3, 1, 0, 0}, {4, 2, 0, 0}});
        ASSERT_EQ(store::crea<std::int32_t>(model::kNecu, 3, 6), 0);
        const auto necu = store::vista<std::int32_t>(model::kNecu);  // NU x 6, by columns
        const std::vector<std::int32_t> valores = {-1, 1,  3,  -2, -3, 4,   -4,  2,   5,
                                                   -5, -6, -7, -8, -9, -10, -11, -12, 6};
        std::ranges::copy(valores, necu.begin());
        model::estado_modelo.NEQ = 6;
    }
};

using MCOOR_A = Acumulados;
using MCARGA_A = Acumulados;

// MCOOR_A moves each free direction by factor x its displacement; restrained ones and rotations stay.
TEST_F(MCOOR_A, CoordinatesFollowFreeDirections) {
    pon_modelo();
    pon("DE02", 6, 1, 1, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    ASSERT_EQ(analysis::MCOOR_A(2, 7, 0.5), 0);
    // COOR by columns (X of nodes 1..3, Y, Z): node 2 X += 0.05 (eq 1), Z += 0.1 (eq 2); node 3 X += 0.15
    // (eq 3), Y += 0.2 (eq 4), Z += 0.25 (eq 5); eq 6 is a rotation.
    const std::vector<double> esperadas = {0.0, 1.05, 2.15, 0.0, 0.0, 0.2, 0.0, 0.1, 0.25};
    const auto coor = prueba::dobles_de(model::kCoor);
    ASSERT_EQ(coor.size(), esperadas.size());
    for (std::size_t i = 0; i < coor.size(); ++i) EXPECT_DOUBLE_EQ(coor[i], esperadas[i]) << i;
}

// A missing array: MCOOR_A names it (ATENCION_NoA) and returns 1, COOR untouched; a missing NECU also
// ends in the irrecoverable error of MCOOR_A.
TEST_F(MCOOR_A, NamesMissingArray) {
    struct Caso {
        const char* id;
        const char* falta;  // the array deleted
        const char* mensaje;
        bool irrecuperable;
    };
    const Caso casos[] = {
        {"COOR", "COOR", "* ATENCION * Falta información de coordenadas (COOR)", false},
        {"NUDI", "NUDI", "* ATENCION * Falta información de coordenadas (NUDI)", false},
        {"DE01", "DE01", "* ATENCION * Falta información de desplazamientos (DE01)", false},
        {"NECU", "NECU", "Faltan desplazamientos (NECU)", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        pon_modelo();
        pon("DE01", 6, 1, 1, {1, 1, 1, 1, 1, 1});
        ASSERT_EQ(store::BORRA(c.falta), 0);
        const std::vector<double> antes =
            store::EXISTE_B(model::kCoor) ? prueba::dobles_de(model::kCoor) : std::vector<double>{};
        EXPECT_EQ(analysis::MCOOR_A(1, 1, 1.0), 1);
        EXPECT_TRUE(prueba::contiene(logs.avs(), c.mensaje));
        EXPECT_EQ(prueba::contiene(logs.err(), "Detectado en: MCOOR_A"), c.irrecuperable);
        EXPECT_EQ(store::estado_general.IESTADO, c.irrecuperable ? 1 : 0);
        if (!antes.empty()) {
            EXPECT_EQ(prueba::dobles_de(model::kCoor), antes);
        }
    }
}

// MDESP_A adds DEnn to DESP_A; MESF_A adds ESnn to ESF_A element by element (12 x 2 x NE).
TEST_F(Acumulados, DisplacementsAndForcesAccumulate) {
    model::estado_modelo.NEQ = 3;
    prueba::prefijo_motor();
    pon("DE03", 3, 1, 1, {1.0, -2.0, 0.5});
    pon(analysis::kDesplazamientosAcumulados, 3, 1, 1, {10.0, 10.0, 10.0});
    std::vector<double> es(48), acumulados(48);
    for (std::size_t i = 0; i < es.size(); ++i) {
        es[i] = 0.5 * static_cast<double>(i);
        acumulados[i] = 100.0 + static_cast<double>(i);
    }
    pon("ES03", 12, 2, 2, es);
    pon(analysis::kEsfA, 12, 2, 2, acumulados);
    ASSERT_EQ(analysis::MDESP_A(3), 0);
    ASSERT_EQ(analysis::MDESP_A(3), 0);
    EXPECT_EQ(prueba::dobles_de(analysis::kDesplazamientosAcumulados),
              (std::vector<double>{12.0, 6.0, 11.0}));
    ASSERT_EQ(analysis::MESF_A(3), 0);
    const auto esf = prueba::dobles_de(analysis::kEsfA);
    ASSERT_EQ(esf.size(), 48u);
    for (std::size_t i = 0; i < esf.size(); ++i) EXPECT_EQ(esf[i], 100.0 + 1.5 * static_cast<double>(i)) << i;
}

// A missing case array is named (SEGUIR) and the accumulated array is left alone; an accumulated array of
// another shape is an irrecoverable error.
TEST_F(Acumulados, MissingOrMismatchedCaseArrays) {
    struct Caso {
        const char* id;
        int (*rutina)(int);
        bool con_caso;  // the case's array exists (of another shape)
        const char* mensaje;
    };
    const Caso casos[] = {
        {"DE05 missing", analysis::MDESP_A, false, "** ATENCION Faltan desplazamientos (DE05)"},
        {"ES05 missing", analysis::MESF_A, false, "** ATENCION Faltan esfuerzos (ES05)"},
        {"ES05 of another shape", analysis::MESF_A, true, "Detectado en: MESF_A"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        model::estado_modelo.NEQ = 2;
        prueba::prefijo_motor();
        pon(analysis::kDesplazamientosAcumulados, 2, 1, 1, {1.0, 2.0});
        pon(analysis::kEsfA, 2, 2, 1, {1.0, 2.0, 3.0, 4.0});
        if (c.con_caso) pon("ES05", 12, 2, 1, std::vector<double>(24, 1.0));
        EXPECT_EQ(c.rutina(5), 1);
        EXPECT_TRUE(prueba::contiene(logs.avs(), c.mensaje) || prueba::contiene(logs.err(), c.mensaje));
        EXPECT_EQ(prueba::dobles_de(analysis::kDesplazamientosAcumulados), (std::vector<double>{1.0, 2.0}));
        EXPECT_EQ(prueba::dobles_de(analysis::kEsfA), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    }
}

// MCARGA_A: each call makes VCnn = CARGA_T / n and adds it to VC_A; without CARGA_T the two lines of the
// errors file and the irrecoverable error.
TEST_F(MCARGA_A, EqualIncrements) {
    model::estado_modelo.NEQ = 3;
    prueba::prefijo_motor();
    pon(analysis::kCargaTotal, 3, 1, 1, {8.0, -4.0, 2.0});
    pon("VC02", 3, 1, 1, {0.0, 0.0, 0.0});
    pon(analysis::kCargaAcumulada, 3, 1, 1, {0.0, 0.0, 0.0});
    ASSERT_EQ(analysis::MCARGA_A(2, 4), 0);
    ASSERT_EQ(analysis::MCARGA_A(2, 4), 0);
    EXPECT_EQ(prueba::dobles_de("VC02"), (std::vector<double>{2.0, -1.0, 0.5}));
    EXPECT_EQ(prueba::dobles_de(analysis::kCargaAcumulada), (std::vector<double>{4.0, -2.0, 1.0}));

    ASSERT_EQ(store::BORRA(analysis::kCargaTotal), 0);
    EXPECT_EQ(analysis::MCARGA_A(2, 4), 1);
    std::vector<std::string> err;
    for (const auto& r : registros.err()) err.emplace_back(store::recorta(r));
    const auto i = std::ranges::find(err, "**ERROR** En Cargas acumuladas");
    ASSERT_NE(i, err.end());
    ASSERT_NE(i + 1, err.end());
    EXPECT_EQ(*(i + 1), "  Falta informacion de vectores de cargas");
    EXPECT_TRUE(prueba::contiene(registros.err(), "Detectado en: MCARGA_A"));
    EXPECT_EQ(prueba::dobles_de(analysis::kCargaAcumulada), (std::vector<double>{4.0, -2.0, 1.0}));
}

}  // namespace

// tests/analysis/matrices_tablas_test.cpp: the matrix tables (TablasMatrices): the leading block of the band
// matrix expanded to both triangles, a diagonal band, the load vectors, and the element matrices with
// their refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/matrices_prueba.h"

namespace {

using analysis::TablasMatrices;

// Kred of NEQ 4 and band 2 (K(i, i) = 10 i, K(i, i + 1) = i), or band 1.
void pon_banda(int b) {
    prueba::prefijo_motor();
    model::estado_modelo.NEQ = 4;
    ASSERT_EQ(store::crea<double>(analysis::kKred, 4, b), 0);
    const auto k = store::vista<double>(analysis::kKred);
    for (int i = 1; i <= 4; ++i) {
        k[static_cast<std::size_t>(i - 1)] = 10.0 * i;
        if (b > 1) k[static_cast<std::size_t>(4 + i - 1)] = i == 4 ? 99.0 : i;  // (4, 2) lies outside
    }
}

TEST(TablasMatrices, MatrizDeLaEstructura) {
    struct Caso {
        const char* id;
        int banda, n;
        std::vector<double> tabla;  // by columns
    };
    const Caso casos[] = {
        {"banda 2", 2, 4, {10, 1, 0, 0, 1, 20, 2, 0, 0, 2, 30, 3, 0, 0, 3, 40}},
        {"diagonal", 1, 4, {10, 0, 0, 0, 0, 20, 0, 0, 0, 0, 30, 0, 0, 0, 0, 40}},
        {"bloque 2x2", 2, 2, {10, 1, 1, 20}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::ReinicioMatrices reinicio;
        pon_banda(c.banda);
        std::vector<double> tabla(static_cast<std::size_t>(c.n * c.n), -1.0);
        TablasMatrices(0, "Kred", tabla, c.n, c.n);
        EXPECT_EQ(tabla, c.tabla);
    }
}

TEST(TablasMatrices, VectoresDeCarga) {
    prueba::ReinicioMatrices reinicio;
    prueba::prefijo_motor();
    for (int c = 1; c <= 3; ++c) {
        const std::string nombre = "VC0" + std::to_string(c);
        ASSERT_EQ(store::crea<double>(nombre, 2), 0);
        store::vista<double>(nombre)[0] = c;
        store::vista<double>(nombre)[1] = -c;
    }
    std::vector<double> tabla(8, -1.0);
    TablasMatrices(0, "Pred", tabla, 2, 4);  // the fourth vector is missing: its column stays 0
    EXPECT_EQ(tabla, (std::vector<double>{1, -1, 2, -2, 3, -3, 0, 0}));
}

// One pin-jointed bar along X (EA/L = 200 x 0.5 / 2 = 50) kept in the store: "Kij" is the 6 x 6 global
// stiffness, EA/L [1 -1; -1 1] on the X translations; with two groups the element tables are refused.
TEST(TablasMatrices, MatricesDeElemento) {
    const std::vector<prueba::NudoMotor> nudos = {{1, 0, 0, 0}, {2, 2, 0, 0}, {3, 2, 2, 0}};
    const prueba::GrupoMotor barra{1, 2, {{1, 2, 1, 1}}, {{0, 0, 1}}};
    {
        prueba::EntornoMatrices x;
        x.modelo(nudos, {barra}, {{200, 80, 0.25}}, {{0.5, 0, 0, 0, 0, 0}}, 4);
        ASSERT_EQ(analysis::mrELEMS(), 0);
        std::vector<double> k(36, -1.0);
        TablasMatrices(1, "Kij", k, 6, 6);
        EXPECT_DOUBLE_EQ(k[0], 50.0);
        EXPECT_DOUBLE_EQ(k[3], -50.0);   // (4, 1)
        EXPECT_DOUBLE_EQ(k[18], -50.0);  // (1, 4)
        EXPECT_DOUBLE_EQ(k[21], 50.0);
        EXPECT_EQ(k[7], 0.0);  // (2, 2): no transverse stiffness
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
    prueba::EntornoMatrices x;
    x.modelo(nudos, {barra, {1, 2, {{2, 3, 1, 1}}, {{0, 0, 1}}}}, {{200, 80, 0.25}}, {{0.5, 0, 0, 0, 0, 0}},
             4);
    ASSERT_EQ(analysis::mrELEMS(), 0);
    for (const char* nombre : {"kij", "Kij", "Rij"}) {
        SCOPED_TRACE(nombre);
        store::estado_general.IESTADO = 0;
        std::vector<double> k(36, -1.0);
        TablasMatrices(1, nombre, k, 6, 6);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(k, std::vector<double>(36, 0.0));
        std::vector<std::string> avs;
        for (const std::string& l : x.registros.avs()) avs.emplace_back(store::recorta(l));
        EXPECT_EQ(avs.back(),
                  " Matrices (" + std::string(nombre) + ") no disponibles cuando hay grupos de elementos");
    }
}

}  // namespace

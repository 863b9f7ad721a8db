// tests/app/matrices_test.cpp: the matrices dialog (166) run headless from its menu command: a
// rigid-jointed bar's local stiffness against EA/L, 12EI/L^3, 6EI/L^2, 4EI/L, 2EI/L and GJ/L (the
// textbook beam-column element), its rotation matrix orthogonal, two springs in series assembled into
// [[2k, -k], [-k, k]], the load vector of a chosen simple case and a pin-jointed bar's direction cosines.
#include <cmath>
#include <string>

#include "tests/app/tablas_prueba.h"

namespace {

using prueba::PruebaTablas;

// Two pin-jointed bars of 1 m in series along X, node 1 fixed, nodes 2 and 3 free along X only.
const std::string kMuelles = prueba::modelo_lineal("MUELLES", "Muelles", "EP_NA_XY", R"(>COORDENADAS
1 0 0 0
2 1 0 0
3 2 0 0
>RESTRICCIONES
TODO DY DZ GX GY GZ
1 DX
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 1.0E-3
>ELEMENTOS
GRUPO 1 BNA
1 1 2 1 1
2 2 3 1 1
>CARGAS
ESTADO 1 "Tiro"
CARGAS EN NUDOS
3 1
)");

// One pin-jointed bar from (0, 0) to (4, 3) m: its local x axis has the direction cosines (4/5, 3/5, 0).
const std::string kDiagonal = prueba::modelo_lineal("DIAGONAL", "Diagonal", "EP_NA_XY", R"(>COORDENADAS
1 0 0 0
2 4 3 0
>RESTRICCIONES
TODO DZ GX GY GZ
1 DX DY
2 DY
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 1.0E-3
>ELEMENTOS
GRUPO 1 BNA
1 1 2 1 1
>CARGAS
ESTADO 1 "Tiro"
CARGAS EN NUDOS
2 1
)");

constexpr int kKij = 149, gKij = 1325, kRij = 146, gRij = 1415, kKred = 154, gKred = 1416, kPred = 167,
              gPred = 1417;

TEST_F(PruebaTablas, RigidBarStiffnessAndRotation) {
    ASSERT_TRUE(analiza("voladizo.ptk", prueba::kVoladizo));
    int vistas = 0;
    ejecuta(app::kOrdenMatrices, "redraw\nset 166 1408 2\nredraw\n", [&] {
        ++vistas;
        if (vistas == 1) {
            const double E = 2.1e8, A = 28.5e-4, I = 1943e-8, G = 8.1e7, J = 6.98e-8, L = 2.0;
            struct Caso {
                int fila, columna;
                double valor;
            };
            const Caso casos[] = {{1, 1, E * A / L},
                                  {2, 2, 12 * E * I / (L * L * L)},
                                  {2, 6, 6 * E * I / (L * L)},
                                  {6, 6, 4 * E * I / L},
                                  {6, 12, 2 * E * I / L},
                                  {4, 4, G * J / L},
                                  {3, 3, 12 * E * I / (L * L * L)}};
            ASSERT_EQ(filas(kKij, gKij), 12);
            ASSERT_EQ(columnas(kKij, gKij), 12);
            for (const Caso& c : casos)
                EXPECT_NEAR(std::abs(celda(kKij, gKij, c.columna, c.fila)), c.valor, 1e-6 * c.valor)
                    << c.fila << "," << c.columna;
            EXPECT_TRUE(kit::texto_celda({kKij, gKij}, 1, 2).empty());  // the upper triangle only
            EXPECT_EQ(kit::etiqueta_columna({kKij, gKij}, 7), "dxj");
            EXPECT_EQ(kit::etiqueta_fila({kKij, gKij}, 4), " Ti");
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) {
                    double s = 0.0;
                    for (int k = 1; k <= 3; ++k) s += celda(kRij, gRij, k, i) * celda(kRij, gRij, k, j);
                    EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-9);
                }
            EXPECT_EQ(columnas(kPred, gPred), 2);
        } else {
            ASSERT_EQ(columnas(kPred, gPred), 1);
            EXPECT_EQ(kit::etiqueta_columna({kPred, gPred}, 1), "ECS-  2");
            EXPECT_EQ(kit::etiqueta_fila({kPred, gPred}, 1), "     1");
            double suma = 0.0;
            for (int r = 1; r <= filas(kPred, gPred); ++r) suma += std::abs(celda(kPred, gPred, 1, r));
            EXPECT_NEAR(suma, 5.0, 1e-9);
        }
    });
    EXPECT_EQ(vistas, 2);
    EXPECT_FALSE(kit::dialogo_cargado(166));
}

TEST_F(PruebaTablas, SpringsInSeriesAssembleTheStructureMatrix) {
    ASSERT_TRUE(analiza("muelles.ptk", kMuelles));
    ejecuta(app::kOrdenMatrices, "redraw\n", [&] {
        const double k = 2.1e8 * 1e-3 / 1.0;
        ASSERT_EQ(filas(kKred, gKred), 2);
        EXPECT_NEAR(celda(kKred, gKred, 1, 1), 2 * k, 1e-6 * k);
        EXPECT_NEAR(celda(kKred, gKred, 2, 1), -k, 1e-6 * k);
        EXPECT_NEAR(celda(kKred, gKred, 2, 2), k, 1e-6 * k);
        EXPECT_TRUE(kit::texto_celda({kKred, gKred}, 1, 2).empty());
        EXPECT_EQ(kit::colores_celda({kKred, gKred}, 2, 1).frente, app::kColorRojo);
        EXPECT_EQ(filas(kKij, gKij), 6);  // a pin-jointed bar: 6 x 6
        EXPECT_EQ(kit::etiqueta_columna({kKij, gKij}, 4), "dxj");
        EXPECT_EQ(kit::etiqueta_fila({kKij, gKij}, 2), "Vyi");
    });
}

// The rotation page of a pin-jointed bar is the one row a bar without bending has, its local x axis in
// global axes: the direction cosines from node i to node j, (4, 3, 0) / 5 for the bar (0, 0)-(4, 3).
// Before, the six values the engine keeps (-c, c) were folded into a 3 x 3 that was no rotation.
TEST_F(PruebaTablas, PinJointedBarRotationIsItsDirectionCosines) {
    ASSERT_TRUE(analiza("diagonal.ptk", kDiagonal));
    int vistas = 0;
    ejecuta(app::kOrdenMatrices, "redraw\n", [&] {
        ++vistas;
        ASSERT_EQ(filas(kRij, gRij), 1);
        ASSERT_EQ(columnas(kRij, gRij), 3);
        EXPECT_EQ(kit::etiqueta_fila({kRij, gRij}, 1), "dx");
        EXPECT_EQ(kit::etiqueta_columna({kRij, gRij}, 2), "DY");
        const double esperados[] = {0.8, 0.6, 0.0};
        for (int c = 1; c <= 3; ++c) EXPECT_NEAR(celda(kRij, gRij, c, 1), esperados[c - 1], 1e-9) << c;
    });
    EXPECT_EQ(vistas, 1);
}

}  // namespace

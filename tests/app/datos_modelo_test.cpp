// tests/app/datos_modelo_test.cpp: the model data tables (123) and the data display options (202) run
// headless from their menu commands on the installed portal-frame example, whose data file gives the
// expected coordinates, restraints, material and section values.
#include <string>

#include "tests/app/tablas_prueba.h"

namespace {

using prueba::PruebaTablas;

constexpr int kNudos = 158, gNudos = 1369, kElementos = 159, gElementos = 1375, kMateriales = 162,
              gMateriales = 1388, kPropiedades = 163, gPropiedades = 1389, kPandeo = 144, gPandeo = 1392;

TEST_F(PruebaTablas, ModelDataTablesOfTheInstalledPortal) {
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    int vistas = 0;
    ejecuta(app::kOrdenDatosModelo, "redraw\nset 123 1379 2\nredraw\nset 123 1383 1\npush 1396 123\n", [&] {
        ++vistas;
        if (vistas == 2) {
            EXPECT_EQ(filas(kNudos, gNudos), 2);
            return;
        }
        ASSERT_EQ(filas(kNudos, gNudos), 4);
        EXPECT_EQ(columnas(kNudos, gNudos), 11);
        EXPECT_DOUBLE_EQ(celda(kNudos, gNudos, 3, 2), 4.0);  // node 2 at (0, H = 4)
        EXPECT_DOUBLE_EQ(celda(kNudos, gNudos, 2, 3), 6.0);  // node 3 at (LUZ = 6, 4)
        const char* const restricciones1[] = {"DX", "DY", "DZ", "GX", "GY", "GZ"};
        const char* const restricciones2[] = {"-", "-", "DZ", "GX", "GY", "-"};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(kit::texto_celda({kNudos, gNudos}, 5 + k, 1), restricciones1[k]);
            EXPECT_EQ(kit::texto_celda({kNudos, gNudos}, 5 + k, 2), restricciones2[k]);
        }
        EXPECT_EQ(kit::etiqueta_columna({kNudos, gNudos}, 11), "TipoNudo");
        ASSERT_EQ(filas(kElementos, gElementos), 3);
        EXPECT_EQ(kit::texto_celda({kElementos, gElementos}, 2, 1), "BNRE");
        EXPECT_EQ(entero(kElementos, gElementos, 4, 3), 4);  // element 3 from node 4 to node 3
        EXPECT_EQ(entero(kElementos, gElementos, 5, 3), 3);
        ASSERT_EQ(filas(kMateriales, gMateriales), 1);
        EXPECT_EQ(kit::etiqueta_columna({kMateriales, gMateriales}, 4), "E");
        EXPECT_DOUBLE_EQ(celda(kMateriales, gMateriales, 4, 1), 2.1e8);
        EXPECT_DOUBLE_EQ(celda(kMateriales, gMateriales, 5, 1), 8.1e7);
        ASSERT_EQ(filas(kPropiedades, gPropiedades), 1);
        EXPECT_EQ(kit::etiqueta_columna({kPropiedades, gPropiedades}, 5), "A");
        EXPECT_DOUBLE_EQ(celda(kPropiedades, gPropiedades, 5, 1), 28.5e-4);
        EXPECT_DOUBLE_EQ(celda(kPropiedades, gPropiedades, 9, 1), 1943e-8);  // Iy
        ASSERT_EQ(filas(kPandeo, gPandeo), 3);
        EXPECT_DOUBLE_EQ(celda(kPandeo, gPandeo, 4, 1), 4.0);  // the first pillar's length
        EXPECT_EQ(columnas(kPandeo, gPandeo), 16);
    });
    EXPECT_EQ(vistas, 2);
    const auto lineas = prueba::lee_lineas(app::ruta_tabla("Nudos", ".rst"));
    ASSERT_EQ(lineas.size(), 5u);  // the table, the model, header and the two nodes of the range
    EXPECT_EQ(lineas[0], "Tabla: Nudos");
    EXPECT_FALSE(kit::dialogo_cargado(123));
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << kit::sin_pantalla::errores().front();
}

// The installed panel of four plane elements: the tables open, each element a row of its kind and nodes
// as its data line gives them, the columns that only bars have (axis reference point, end releases)
// blank.
TEST_F(PruebaTablas, ModelDataTablesOfAPanelOfPlaneElements) {
    carga(ejemplo("panel.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    int vistas = 0;
    ejecuta(app::kOrdenDatosModelo, "redraw\n", [&] {
        ++vistas;
        ASSERT_EQ(filas(kElementos, gElementos), 4);
        EXPECT_EQ(kit::texto_celda({kElementos, gElementos}, 2, 3), "EPTP");
        EXPECT_EQ(entero(kElementos, gElementos, 4, 3), 4);  // element 3: nodes 4 5 8 7
        EXPECT_EQ(entero(kElementos, gElementos, 5, 3), 5);
        for (int c = 10; c <= 14; ++c) EXPECT_EQ(kit::texto_celda({kElementos, gElementos}, c, 3), "") << c;
    });
    EXPECT_GE(vistas, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_FALSE(kit::dialogo_cargado(123));
}

TEST_F(PruebaTablas, DisplayOptionsChangeTheColouredQuantity) {
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    int rehechos = 0;
    app::pendientes.PreprocesoModelo = [&] { ++rehechos; };
    ejecuta(app::kOrdenOpcionesDatos, "set 202 1076 1\nset 202 1083 2\npush 1081 202\n");
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "MATE");
    EXPECT_EQ(app::ajustes_dibujo.MagnitudModelo, "MATE");
    EXPECT_EQ(app::ajustes_dibujo.IndiceMaterial, 2);
    EXPECT_EQ(rehechos, 1);
    // A result word checks no button; "Cancelar" keeps it
    app::seleccion_raton.MagMostrada = "DESP";
    ejecuta(app::kOrdenOpcionesDatos, "push 2 202\n");
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "DESP");
    EXPECT_EQ(rehechos, 1);
    EXPECT_FALSE(kit::dialogo_cargado(202));
    app::pendientes.PreprocesoModelo = nullptr;
}

}  // namespace

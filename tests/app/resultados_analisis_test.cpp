// tests/app/resultados_analisis_test.cpp: the analysis results tables (dialog 130) run headless from
// their menu command on small models, against closed forms: a cantilever's tip deflection PL^3/3EI and
// rotation PL^2/2EI (any strength-of-materials text), nodal-force sums and reactions balancing the
// loads, a symmetric two-bar truss (N = P / (2 cos a) by the equilibrium of the loaded node), a simply
// supported beam under uniform load (M = qL^2/8, V = qL/2) and the stresses N/A +- M/W of a square bar.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/tablas_prueba.h"

namespace {

using prueba::PruebaTablas;

constexpr int kD = 130;
// Pages and grids: T1 displacements, T2 nodal forces, T3 reactions, T4 end forces, T5 displacements along
// elements, T6 force laws, T7 stress laws.
constexpr int P1 = 131, G1 = 1210, P2 = 132, G2 = 1215, P3 = 112, G3 = 1367, P4 = 133, G4 = 1221, P5 = 141,
              G5 = 1360, P6 = 120, G6 = 1357, P7 = 118, G7 = 1356;

// A plane truss of two pin-jointed bars from (-3, 0) and (3, 0) to (0, 4), loaded at the top by 16 kN
// down: each bar carries 16 / (2 x 0.8) = 10 kN of compression.
const std::string kCercha =
    prueba::modelo_lineal("CERCHA", "Cercha <de> dos barras & otra", "EP_NA_XY", R"(>COORDENADAS
1 -3 0 0
2 3 0 0
3 0 4 0
>RESTRICCIONES
TODO DZ GX GY GZ
1 DX DY
2 DX DY
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 1.0E-3
>ELEMENTOS
GRUPO 1 BNA
1 1 3 1 1
2 2 3 1 1
>CARGAS
ESTADO 1 "Arriba"
CARGAS EN NUDOS
3 0 -16
)");

// A simply supported plane beam of 4 m under 10 kN/m down.
const std::string kViga = prueba::modelo_lineal("VIGA", "Viga", "EP_NR_XY", R"(>COORDENADAS
1 0 0 0
2 4 0 0
>RESTRICCIONES
TODO DZ GX GY
1 DX DY
2 DY
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8
>ELEMENTOS
GRUPO 1 BNR
1 1 2 1 1
>CARGAS
ESTADO 1 "Uniforme"
CARGAS EN BARRAS
UNIF
1 0 -10.0
)");

// A plane cantilever of 2 m with a square 0.2 x 0.2 section (A = 0.04, I = 0.2^4 / 12, W = I / 0.1),
// pulled by 100 kN and loaded by 10 kN down at its tip: at the fixed end N = 100, M = 20.
const std::string kBarraCuadrada =
    prueba::modelo_lineal("CUADRADA", "Barra cuadrada", "EP_NR_XY", R"(>COORDENADAS
1 0 0 0
2 2 0 0
>RESTRICCIONES
TODO DZ GX GY
1 DX DY GZ
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 0.04 0 0 2.25E-4 1.33333333E-4 1.33333333E-4 0.2 0.2
>ELEMENTOS
GRUPO 1 BNR
1 1 2 1 1
>CARGAS
ESTADO 1 "Tiro y punta"
CARGAS EN NUDOS
2 100 -10
)");

// A chain of n rigid-jointed bars along X, fixed at its first node, loaded at its last.
std::string cadena(int n) {
    std::string t = std::string(prueba::kVoladizo.substr(0, prueba::kVoladizo.find(">COORDENADAS")));
    t += ">COORDENADAS\n";
    for (int i = 1; i <= n + 1; ++i) t += std::to_string(i) + " " + std::to_string(i - 1) + " 0 0\n";
    t += ">RESTRICCIONES\n1 DX DY DZ GX GY GZ\n>MATERIALES\n1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5\n";
    t += ">PROPIEDADES\n1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8\n>ELEMENTOS\nGRUPO 1 BNR\n";
    for (int i = 1; i <= n; ++i)
        t += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 1 1\n";
    t += ">CARGAS\nESTADO 1 \"Punta\"\nCARGAS EN NUDOS\n" + std::to_string(n + 1) + " 0 -10\n";
    t += ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
    return t;
}

constexpr double kE = 2.1e8, kI = 1943e-8, kL = 2.0, kP = 10.0;

TEST_F(PruebaTablas, CantileverTablesAgainstClosedForms) {
    ASSERT_TRUE(analiza("voladizo.ptk", prueba::kVoladizo));
    int vistas = 0;
    ejecuta(app::kOrdenTablasAnalisis, "redraw\n", [&] {
        ++vistas;
        // T1: ten columns; case 1, node 2 in row 2: DY = -PL^3/3EI, |GZ| = PL^2/2EI, |D| = |DY|
        EXPECT_EQ(columnas(P1, G1), 10);
        EXPECT_TRUE(kit::es_solo_lectura_rejilla({P1, G1}));
        ASSERT_EQ(filas(P1, G1), 4);
        EXPECT_EQ(entero(P1, G1, 1, 2), 1);
        EXPECT_EQ(entero(P1, G1, 2, 2), 2);
        const double dy = -kP * kL * kL * kL / (3 * kE * kI), gz = kP * kL * kL / (2 * kE * kI);
        EXPECT_NEAR(celda(P1, G1, 4, 2), dy, 1e-3 * std::abs(dy));
        EXPECT_NEAR(std::abs(celda(P1, G1, 9, 2)), gz, 1e-3 * gz);
        EXPECT_NEAR(celda(P1, G1, 6, 2), std::abs(dy), 1e-3 * std::abs(dy));
        // T2: a "SumFN" row closes each case, its forces about 0 and red
        ASSERT_EQ(filas(P2, G2), 6);
        for (const int fila : {3, 6}) {
            EXPECT_EQ(kit::etiqueta_fila({P2, G2}, fila), "SumFN");
            for (int c = 3; c <= 5; ++c) {
                EXPECT_NEAR(celda(P2, G2, c, fila), 0.0, 1e-9);
                EXPECT_EQ(kit::colores_celda({P2, G2}, c, fila).frente, app::kColorRojo);
            }
        }
        // T3: only the restrained node; "SumR" = minus the loads, red on blue
        ASSERT_EQ(filas(P3, G3), 4);
        EXPECT_EQ(entero(P3, G3, 2, 1), 1);
        EXPECT_EQ(entero(P3, G3, 2, 3), 1);
        EXPECT_EQ(kit::etiqueta_fila({P3, G3}, 2), "SumR");
        EXPECT_NEAR(celda(P3, G3, 4, 2), 10.0, 1e-9);
        EXPECT_NEAR(celda(P3, G3, 3, 4), -5.0, 1e-9);
        EXPECT_EQ(kit::colores_celda({P3, G3}, 4, 2).frente, app::kColorRojo);
        EXPECT_EQ(kit::colores_celda({P3, G3}, 4, 2).fondo, app::kColorAzul);
        // T4: node I then node J with the length; T6: 21 stations
        ASSERT_EQ(filas(P4, G4), 4);
        EXPECT_EQ(entero(P4, G4, 3, 2), 2);
        EXPECT_DOUBLE_EQ(celda(P4, G4, 4, 2), kL);
        EXPECT_EQ(filas(P6, G6), 2 * 21);
        EXPECT_EQ(filas(P7, G7), 2 * 21 * 4);
        EXPECT_EQ(filas(P5, G5), 4);
    });
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_FALSE(kit::dialogo_cargado(kD));
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << kit::sin_pantalla::errores().front();
}

TEST_F(PruebaTablas, TrussEndForcesAndColumnsWithoutRigidBars) {
    ASSERT_TRUE(analiza("cercha.ptk", kCercha));
    ejecuta(app::kOrdenTablasAnalisis, "redraw\nset 130 1347 1\nredraw\n", [&, vez = 0]() mutable {
        ++vez;
        for (const int fila : {1, 2, 3, 4}) EXPECT_NEAR(std::abs(celda(P4, G4, 5, fila)), 10.0, 1e-6);
        EXPECT_EQ(columnas(P1, G1), 10);
        for (const auto& [p, g] : {std::pair{P2, G2}, {P3, G3}, {P4, G4}, {P6, G6}})
            EXPECT_EQ(columnas(p, g), 5);
        EXPECT_EQ(columnas(P5, G5), 7);
        EXPECT_EQ(columnas(P7, G7), 8);
        EXPECT_EQ(kit::etiqueta_columna({P7, G7}, 8), "TEVM (kN/m2)");
        EXPECT_EQ(filas(P6, G6), 4);  // both ends of each bar
    });
    // T1 shows ten columns but saves five
    ejecuta(app::kOrdenTablasAnalisis, "set 130 1216 1\npush 1397 130\n");
    const auto lineas = prueba::lee_lineas(app::ruta_tabla("Desplazamientos", ".rst"));
    ASSERT_GE(lineas.size(), 4u);  // the table, the model, the case, the column labels
    EXPECT_NE(lineas[3].find("DZ"), std::string::npos);
    EXPECT_EQ(lineas[3].find("|D|"), std::string::npos);
}

// What a saved table is (the script's "push" of "Guardar" and "Guardar HTML", as a user's click): the
// text and the HTML page of the displacements and of the end forces of the truss (SISUNI mkN: m and kN)
// begin with the table's title, the model's title and the load case with its title ("Arriba"); each
// column's label carries its unit; the HTML page's title names the table and the model (escaped); the
// dialog's caption names the model.
TEST_F(PruebaTablas, SavedTablesCarryTheModelTheCaseAndTheUnits) {
    ASSERT_TRUE(analiza("cercha.ptk", kCercha));
    const std::string modelo = "Cercha <de> dos barras & otra";
    ejecuta(app::kOrdenTablasAnalisis, "set 130 1216 1\nset 130 1331 1\npush 1397 130\npush 1398 130\n");
    const std::string caption = "diálogo 130 título \"Resultados análisis - " + modelo + "\"";
    EXPECT_TRUE(std::ranges::any_of(kit::sin_pantalla::transcripcion(), [&](const std::string& l) {
        return l.find(caption) != std::string::npos;
    }));
    struct Caso {
        std::string archivo;
        std::vector<std::string> unidades;  // column labels with their units
    };
    for (const Caso& c : {Caso{"Desplazamientos", {"DX (m)", "DY (m)", "DZ (m)"}},
                          Caso{"FuerzasElementos", {"x (m)", "Nx (kN)"}}}) {
        SCOPED_TRACE(c.archivo);
        const std::string_view titulo =
            c.archivo == "Desplazamientos" ? "Desplazamientos" : "Fuerzas en elementos";
        const auto texto = prueba::lee_lineas(app::ruta_tabla(c.archivo, ".rst"));
        ASSERT_GE(texto.size(), 5u);
        EXPECT_EQ(texto[0], "Tabla: " + std::string(titulo));
        EXPECT_EQ(texto[1], "Modelo: " + modelo);
        EXPECT_EQ(texto[2], "Estado de carga: 1 - Arriba");
        for (const std::string& u : c.unidades) EXPECT_NE(texto[3].find(u), std::string::npos) << texto[3];
        const std::string html = prueba::lee_bytes(app::ruta_tabla(c.archivo, ".html"));
        const std::string escapado = "Cercha &lt;de&gt; dos barras &amp; otra";
        EXPECT_NE(html.find("<title>" + std::string(titulo) + " - " + escapado + "</title>"),
                  std::string::npos)
            << html.substr(0, 300);
        EXPECT_NE(html.find("<p>Modelo: " + escapado + "</p>"), std::string::npos);
        EXPECT_NE(html.find("<p>Estado de carga: 1 - Arriba</p>"), std::string::npos);
        for (const std::string& u : c.unidades)
            EXPECT_NE(html.find("<th>" + u + "</th>"), std::string::npos) << u;
        EXPECT_LT(html.find("<p>Estado de carga"), html.find("<table"));
    }
}

TEST_F(PruebaTablas, BeamForceLawsAndPointsAndRangeClamps) {
    ASSERT_TRUE(analiza("viga.ptk", kViga));
    std::vector<std::string> vistas;
    ejecuta(
        app::kOrdenTablasAnalisis, "redraw\nset 130 1347 1\nredraw\nset 130 1362 5\nredraw\n",
        [&, vez = 0]() mutable {
            ++vez;
            if (vez == 1) {
                ASSERT_EQ(filas(P6, G6), 21);
                EXPECT_NEAR(std::abs(celda(P6, G6, 10, 11)), 10.0 * 16 / 8, 1e-6);  // qL^2/8 at the middle
                EXPECT_NEAR(celda(P6, G6, 4, 11), 2.0, 1e-9);
                EXPECT_NEAR(std::abs(celda(P6, G6, 6, 1)), 20.0, 1e-6);  // qL/2 at both ends, opposite signs
                EXPECT_NEAR(celda(P6, G6, 6, 1), -celda(P6, G6, 6, 21), 1e-6);
                EXPECT_EQ(entero(P6, G6, 3, 21), 2);
            } else if (vez == 2) {
                EXPECT_EQ(filas(P6, G6), 2);  // "Puntos leyes" 1 lists both ends
                EXPECT_NEAR(celda(P6, G6, 4, 2), 4.0, 1e-9);
            } else {
                EXPECT_EQ(campo(kD, 1362), "2");  // the first node is brought down to the last
                EXPECT_EQ(filas(P1, G1), 1);
            }
        });
}

TEST_F(PruebaTablas, StressLawsAtTheExtremeFibres) {
    ASSERT_TRUE(analiza("cuadrada.ptk", kBarraCuadrada));
    ejecuta(
        app::kOrdenTablasAnalisis, "set 130 1363 2\nredraw\nset 130 1363 3\nredraw\n",
        [&, vez = 0]() mutable {
            ++vez;
            const double N = 100.0, M = 20.0, A = 0.04, W = 1.33333333e-4 / 0.1;
            if (vez == 1) {  // two sets per station: the largest and the smallest over the section's points
                ASSERT_EQ(filas(P7, G7), 21 * 2);
                EXPECT_NEAR(celda(P7, G7, 5, 1), N / A + M / W, 1e-3 * (N / A + M / W));
                EXPECT_NEAR(celda(P7, G7, 5, 2), N / A - M / W, 1e-3 * (M / W));
                EXPECT_NEAR(celda(P7, G7, 5, 41), N / A, 1e-3 * N / A);  // the free end: no moment
            } else {
                EXPECT_EQ(filas(P7, G7), 21 * 4);  // 3 points are taken as 4
            }
        });
}

TEST_F(PruebaTablas, SortsOnAColumnAndRestoresOnTheWholeGrid) {
    ASSERT_TRUE(analiza("voladizo.ptk", prueba::kVoladizo));
    std::vector<std::vector<double>> dy;
    const std::string guion =
        "select 131 1210 column 4\ntick\nredraw\nselect 131 1210 column 4\ntick\nredraw\n"
        "select 131 1210 all\ntick\nredraw\n";
    ejecuta(app::kOrdenTablasAnalisis, guion, [&] {
        std::vector<double> col;
        for (int f = 1; f <= 4; ++f) col.push_back(celda(P1, G1, 4, f));
        dy.push_back(col);
        EXPECT_EQ(kit::seleccion_rejilla({P1, G1}).primera_columna, 0);  // a sort acts once
    });
    ASSERT_EQ(dy.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(dy[0]));
    EXPECT_TRUE(std::ranges::is_sorted(dy[1], std::greater<>()));
    EXPECT_EQ(dy[2][1], std::ranges::min(dy[0]));                // case 1, node 2 back in row 2
    EXPECT_NE(std::ranges::find(esperas_, 50), esperas_.end());  // the poll pauses 0.05 s
}

TEST_F(PruebaTablas, RangesAreCutToTheRowsAGridHolds) {
    ASSERT_TRUE(analiza("cadena.ptk", cadena(600)));
    ejecuta(app::kOrdenTablasAnalisis, "redraw\n", [&] {
        EXPECT_LE(filas(P7, G7), 50000);
        EXPECT_EQ(filas(P7, G7), 50000 / 84 * 84);
        EXPECT_EQ(campo(kD, 1359), std::to_string(50000 / 84));
    });
    EXPECT_TRUE(hay_caja("Rango reducido para la tabla Leyes de tensiones: máximo de filas 50000"));
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << kit::sin_pantalla::errores().front();
}

// The whole program run headless with a script (PONTREK_GUION): the example portal frame loaded from the
// command line, analysed, its results tables opened from the menu, the reactions saved as text.
class TablasEnLote : public prueba::PruebaPrograma {};

TEST_F(TablasEnLote, ScriptOpensTheTablesAndSavesTheReactions) {
    const auto datos = en_raiz(u8"Datos");
    std::filesystem::copy_file(prueba::instalacion() / "Datos" / "portico.ptk", datos / "portico.ptk");
    const auto guion = en_raiz(u8"Temporales") / "tablas.guion";
    // The first message the program reads is taken at start-up; the commands come after it.
    prueba::escribe_archivo(guion,
                            "redraw\nmenu 40120\nmenu 40185\nset 130 1368 1\npush 1397 130\npush 1209 130\n");
    ASSERT_EQ(setenv("PONTREK_GUION", guion.string().c_str(), 1), 0);
    testing::internal::CaptureStderr();
    const int salida = ejecuta({(datos / "portico.ptk").string()});
    const std::string error = testing::internal::GetCapturedStderr();
    ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
    EXPECT_EQ(salida, store::kSalidaCorrecta) << error;
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << testing::PrintToString(kit::sin_pantalla::errores());
    const auto lineas = prueba::lee_lineas(en_raiz(u8"Resultados") / "PORTICO_Reacciones.rst");
    // table, model, cases and each case's title (those of portico.ptk), labels; per case the two supports
    // and "SumR"
    ASSERT_EQ(lineas.size(), 7u + 3 * 3);
    EXPECT_EQ(lineas[0], "Tabla: Reacciones");
    EXPECT_EQ(lineas[1], "Modelo: Pórtico simple de ejemplo");
    EXPECT_EQ(lineas[2], "Estados de carga: 1 a 3");
    EXPECT_EQ(lineas[3], "  1 - Viento");
    EXPECT_EQ(lineas[4], "  2 - Peso propio");
    EXPECT_EQ(lineas[5], "  3 - Mayorada");
    EXPECT_NE(lineas[6].find("FX (kN)"), std::string::npos) << lineas[6];
    EXPECT_NE(lineas[6].find("MZ (kN·m)"), std::string::npos) << lineas[6];
    EXPECT_EQ(prueba::cuenta(lineas, "SumR"), 3);
    // The sums of a direction without load are 0, not the round-off of the reactions' cancellation: no
    // vertical load in case 1 (wind, 10 kN along X: FX -10), no horizontal one in case 2 (self weight).
    std::vector<std::vector<std::string>> sumas;
    for (const std::string& l : lineas) {
        if (!l.starts_with("SumR")) continue;
        std::istringstream campos(l);
        std::vector<std::string> c{std::istream_iterator<std::string>(campos), {}};
        sumas.push_back(c);
    }
    ASSERT_EQ(sumas.size(), 3u);
    ASSERT_GE(sumas[1].size(), 3u);
    EXPECT_EQ(sumas[0][1], "-10.000E+00");
    EXPECT_EQ(sumas[0][2], "0.000E+00");
    EXPECT_EQ(sumas[1][1], "0.000E+00");
    EXPECT_NE(error.find("Guardado en: "), std::string::npos);
}

}  // namespace

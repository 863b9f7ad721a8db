// tests/app/resultados_nudos_elementos_test.cpp: the node results (127) and element results (126)
// dialogs run headless from their menu commands: reactions drawn blue by the restraint flags, the
// cantilever's tip values against PL^3/3EI and the fixed-end moment PL, the load-case kind at the
// simple, combined and envelope boundaries and the blank headings of a pin-jointed bar.
#include <cmath>
#include <string>

#include "analysis/results/resultados.h"
#include "tests/app/tablas_prueba.h"

namespace {

using prueba::PruebaTablas;

// A space frame of two bars along X, fixed at node 1, node 2 restrained in Z only, loaded at node 3.
const std::string kApoyoZ = prueba::modelo_lineal("APOYOZ", "Apoyo en Z", "EE_NR", R"(>COORDENADAS
1 0 0 0
2 2 0 0
3 4 0 0
>RESTRICCIONES
1 DX DY DZ GX GY GZ
2 DZ
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8
>ELEMENTOS
GRUPO 1 BNR
1 1 2 1 1
2 2 3 1 1
>CARGAS
ESTADO 1 "Punta"
CARGAS EN NUDOS
3 0 -5 -10
)");

// The colour last given to a field's text in the transcript (-2 when never).
int color_texto(int dialogo, int campo) {
    const std::string cabeza = "campo " + std::to_string(dialogo) + "/" + std::to_string(campo) + " colores ";
    const auto& t = kit::sin_pantalla::transcripcion();
    for (auto l = t.rbegin(); l != t.rend(); ++l)
        if (l->starts_with(cabeza)) return std::stoi(l->substr(cabeza.size()));
    return -2;
}

TEST_F(PruebaTablas, NodeResultsShowReactionsInBlue) {
    ASSERT_TRUE(analiza("apoyoz.ptk", kApoyoZ));
    int vistas = 0;
    ejecuta(app::kOrdenTablasNudos, "set 127 1127 2\nredraw\n", [&] {
        ++vistas;
        EXPECT_EQ(campo(127, 1127), "2");
        EXPECT_EQ(campo(127, 1188), "FZ");
        EXPECT_EQ(campo(127, 1194), "(kN)");
        EXPECT_EQ(color_texto(127, 1198), app::kColorAzul);  // FZ
        EXPECT_EQ(color_texto(127, 1183), app::kColorAzul);  // |F|
        for (const int negro : {1181, 1182, 1184, 1185, 10034, 10035})
            EXPECT_EQ(color_texto(127, negro), 0) << negro;
        EXPECT_NE(doble(127, 1198), 0.0);
    });
    EXPECT_EQ(vistas, 1);
    EXPECT_FALSE(kit::dialogo_cargado(127));
}

TEST_F(PruebaTablas, NodeResultsOfTheCantileverTip) {
    ASSERT_TRUE(analiza("voladizo.ptk", prueba::kVoladizo));
    app::ajustes_dibujo.CasoMostrado = 1;
    ejecuta(app::kOrdenTablasNudos, "set 127 1127 2\nredraw\n", [&] {
        const double dy = -10.0 * 8 / (3 * 2.1e8 * 1943e-8);
        EXPECT_NEAR(doble(127, 1169), dy, 1e-3 * std::abs(dy));  // shown with 3 decimals in en12.3
        EXPECT_EQ(campo(127, 1164), "DX");
        EXPECT_EQ(campo(127, 1172), "|D|");
        for (const int f : {1181, 1182, 1198, 1183}) EXPECT_EQ(color_texto(127, f), 0);
    });
}

TEST_F(PruebaTablas, ElementResultsCaseKindsAndFixedEndMoment) {
    ASSERT_TRUE(analiza("combinaciones.ptk", prueba::lee_bytes(fixture("combinaciones.ptk"))));
    std::vector<std::string> clases;
    ejecuta(app::kOrdenTablasElementos,
            "set 126 1130 3\nredraw\nset 126 1130 4\nredraw\nset 126 1130 5\nredraw\n", [&] {
                clases.push_back(campo(126, 1365));
                EXPECT_EQ(campo(126, 1366), "6");
                EXPECT_EQ(campo(126, 1145), "Vy");
                EXPECT_EQ(campo(126, 1297), "Txy");
                EXPECT_EQ(campo(126, 1321), "Tensiones_x");
                EXPECT_EQ(campo(126, 1133), "BNRE");
                EXPECT_EQ(campo(126, 1134), "1");
            });
    EXPECT_EQ(clases, (std::vector<std::string>{"EC (Simple)", "EC (Combinado)", "EC (Envolvente)"}));

    ASSERT_TRUE(analiza("voladizo.ptk", prueba::kVoladizo));
    ejecuta(app::kOrdenTablasElementos, "set 126 1130 1\nredraw\n", [&] {
        EXPECT_NEAR(std::abs(doble(126, 1140)), 20.0, 0.05);  // Mz at the fixed end: PL
        EXPECT_NEAR(std::abs(doble(126, 1136)), 10.0, 0.05);  // Vy
        EXPECT_EQ(campo(126, 1159), "1");
        EXPECT_EQ(campo(126, 1160), "2");
    });
}

TEST_F(PruebaTablas, ElementResultsOfAPinJointedBarLeaveBlanks) {
    ASSERT_TRUE(analiza("celosia.ptk", prueba::lee_bytes(fixture("celosia.ptk"))));
    ejecuta(app::kOrdenTablasElementos, "redraw\n", [&] {
        EXPECT_EQ(campo(126, 1141), "N");
        for (const int blanco : {1145, 1143, 1142, 1144, 1146, 1148, 1152, 1136, 1140, 1154, 1158, 1297, 1299,
                                 1316, 1315, 1310, 1309, 1306, 1305})
            EXPECT_EQ(campo(126, blanco), "") << blanco;
        EXPECT_EQ(campo(126, 1300), "TEVM");
        EXPECT_NE(campo(126, 1135), "");
        EXPECT_NE(campo(126, 1313), "");
    });
}

// The compressed diagonal 1-4 of the truss (run up 3 m over 2 m) under the two 20 kN loads: at node 1
// the reaction of 20 kN balances its vertical part, N = -20 kN * sqrt(13) / 3, shown tension positive on
// both ends' rows, as the listing gives it.
TEST_F(PruebaTablas, ElementResultsOfAPinJointedBarGiveNTensionPositive) {
    ASSERT_TRUE(analiza("celosia.ptk", prueba::lee_bytes(ejemplo("celosia.ptk"))));
    const double n = -20000.0 * std::sqrt(13.0) / 3.0;
    int vistas = 0;
    ejecuta(app::kOrdenTablasElementos, "set 126 1128 3\nset 126 1130 1\nredraw\n", [&] {
        if (campo(126, 1128) != "3" || campo(126, 1130) != "1") return;
        ++vistas;
        EXPECT_NEAR(doble(126, 1135), n, 1e-3 * std::abs(n));
        EXPECT_NEAR(doble(126, 1153), n, 1e-3 * std::abs(n));
    });
    EXPECT_GE(vistas, 1);
}

// The manual says which inertia a plane XY frame bends: a catalogue profile as written (its weak axis) or
// turned by Beta 90 (its strong axis). Each of the two property lines it quotes makes a cantilever column
// 5 m high, fixed at its foot and pushed by 5 kN at its head: the head sways PL^3 / (3 E I) with the
// catalogue's weak-axis inertia (603.8 cm4) or its strong-axis one (8356 cm4), within the shear
// deformation (1 % of the strong axis' sway).
TEST_F(PruebaTablas, APlaneFrameBendsTheInertiaTheManualNames) {
    const std::string manual =
        prueba::lee_bytes(prueba::instalacion() / "Ayuda" /
                          std::filesystem::path(u8"Análisis/ManualUsuario_Pontrek-Análisis.html"));
    for (const char8_t* f : {u8"Perfiles/IPE.PER", u8"Materiales/ACERO.BDM"})
        std::filesystem::copy_file(prueba::instalacion() / std::filesystem::path(f), en_raiz(f),
                                   std::filesystem::copy_options::overwrite_existing);
    struct Caso {
        const char* propiedad;
        double inercia;  // m4
    };
    for (const Caso& c : {Caso{"1 IPE IPE300", 603.8e-8}, Caso{"1 IPE IPE300 90", 8356e-8}}) {
        SCOPED_TRACE(c.propiedad);
        EXPECT_NE(manual.find("<code>" + std::string(c.propiedad) + "</code>"), std::string::npos);
        const std::string modelo =
            "*CONTROL DEL PROBLEMA\nIDPR = VOLADIZO\nTITU = \"Pilar\"\nIDPU = TOEF\nTIPEJ = AMEF\n"
            "TIPEST = EP_NR_XY\nPAEF = KORV\nSISUNI = mkN\n*PARAMETROS DE ANALISIS\n>COORDENADAS\n1 0 0 0\n"
            "2 0 5 0\n>RESTRICCIONES\nTODO DZ GX GY\n1 DX DY GZ\n>MATERIALES\n"
            "1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5\n>PROPIEDADES\n" +
            std::string(c.propiedad) +
            "\n>ELEMENTOS\nGRUPO 1 BNR\n1 1 2 1 1\n>CARGAS\nESTADO 1 \"Empuje\"\nCARGAS EN NUDOS\n2 5.0\n"
            ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
        ASSERT_TRUE(analiza("voladizo.ptk", modelo));
        std::array<double, 6> d{};
        std::int32_t estado = 0;
        ASSERT_EQ(analysis::inf_desp(2, 1, "DESN", estado, d), 0);
        const double esperado = 5.0 * 125.0 / (3.0 * 2.1e8 * c.inercia);
        EXPECT_NEAR(d[0], esperado, 0.02 * esperado);
    }
}

}  // namespace

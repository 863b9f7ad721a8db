// Tests of app/dialogos_analisis.cpp played by the headless script: the general parameters (128) listed
// by kind and sorted by a selected column, ascending then descending, back in parameter order when the
// whole grid is selected; the analysis types (139): the controls each type enables, the values read at
// a change kept by "Cancelar"; the summary (104) of a model whose sizes are counted by hand; the
// commands that open them.
#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "model/model.h"
#include "platform/os/os.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

class DialogosAnalisis : public PruebaCarga {
  protected:
    // The transcript lines from line `desde` on that hold a text.
    static int lineas_desde(std::size_t desde, std::string_view que) {
        const auto& t = kit::sin_pantalla::transcripcion();
        int n = 0;
        for (std::size_t i = desde; i < t.size(); ++i) n += t[i].find(que) != std::string::npos;
        return n;
    }
};

// One look at grid 1200: the rows' labels and cells, row by row ("label|c1|c2|c3|c4|c5").
std::vector<std::string> filas_parametros() {
    const kit::IdRejilla r{app::kDialogoParametrosGenerales, 1200};
    std::vector<std::string> filas;
    for (int i = 1; i <= kit::filas_rejilla(r); ++i) {
        std::string f = kit::etiqueta_fila(r, i);
        for (int c = 1; c <= 5; ++c) f += "|" + kit::texto_celda(r, c, i);
        filas.push_back(f);
    }
    return filas;
}

// Four parameters, one of each kind, not in name order. The grid is looked at in each poll of the
// selection (which pauses 0.05 s before it sorts): first as filled, then after the sort on the names
// (ascending), again (descending), and after the whole grid was selected (parameter order). A "DOBL" shows
// in "Doble" as (en13.3), a "REAL" as a 4-byte real in "Real" (en12.3), an "ENTE" truncated in "Entero",
// an "ALFA" only its name and kind.
TEST_F(DialogosAnalisis, GeneralParametersSortAndRestore) {
    ASSERT_EQ(input::anade_parametro("ZETA", "DOBL", 1.5), 0);
    ASSERT_EQ(input::anade_parametro("ALFA1", "ENTE", 7.9), 0);
    ASSERT_EQ(input::anade_parametro("MEDIO", "REAL", 0.25), 0);
    ASSERT_EQ(input::anade_parametro("NOMBRE", "ALFA", 0.0), 0);
    std::vector<std::vector<std::string>> vistas;
    std::vector<std::int64_t> pausas;
    os::fija_espera([&](std::int64_t ms) {
        pausas.push_back(ms);
        if (!kit::dialogo_cargado(app::kDialogoParametrosGenerales)) return;
        const auto f = filas_parametros();
        if (vistas.empty() || vistas.back() != f) vistas.push_back(f);
    });
    kit::sin_pantalla::guion(
        "select 128 1200 column 1\nredraw\nselect 128 1200 column 1\nredraw\nselect 128 1200 all\nredraw\n"
        "redraw\npush 1203 128\n");
    orden(app::kOrdenParametrosGenerales);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoParametrosGenerales));
    const std::vector<std::string> orden_parametros{"1|ZETA|1.500E+00|||DOBL", "2|ALFA1|||7|ENTE",
                                                    "3|MEDIO||250.000E-03||REAL", "4|NOMBRE||||ALFA"};
    const std::vector<std::string> ascendente{orden_parametros[1], orden_parametros[2], orden_parametros[3],
                                              orden_parametros[0]};
    const std::vector<std::string> descendente{orden_parametros[0], orden_parametros[3], orden_parametros[2],
                                               orden_parametros[1]};
    ASSERT_EQ(vistas.size(), 4u) << ::testing::PrintToString(vistas);
    EXPECT_EQ(vistas[0], orden_parametros);
    EXPECT_EQ(vistas[1], ascendente);
    EXPECT_EQ(vistas[2], descendente);
    EXPECT_EQ(vistas[3], orden_parametros);
    ASSERT_FALSE(pausas.empty());
    EXPECT_EQ(pausas.front(), 50);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty())
        << ::testing::PrintToString(kit::sin_pantalla::errores());
}

// The controls of dialog 139 by the analysis type: what is chosen or ticked and what is enabled, as the
// dialog shows it first ("  139/<field> = <value>" and " (desactivado)").
TEST_F(DialogosAnalisis, AnalysisTypesEnableTheControlsOfTheirType) {
    struct Caso {
        const char* id;
        const char *tipan, *metan, *gd, *gfa;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"LINE",
         "LINE",
         "INCR",
         "SI",
         "MRG",
         {"139/1266 = 1", "139/1268 = 0 (desactivado)", "139/1287 = 0 (desactivado)",
          "139/1288 = 0 (desactivado)", "139/1289 = 0 (desactivado)", "139/1285 = 0 (desactivado)",
          "139/1290 = \"1\" (desactivado)", "139/1269 = \"4\" (desactivado)",
          "139/1291 = \"     2.500\" (desactivado)", "139/1292 = \" 0.100E-02\" (desactivado)"}},
        {"NOLI without axial forces",
         "NOLI",
         "INCR",
         "SI",
         "NO",
         {"139/1267 = 1", "139/1268 = 1", "139/1287 = 0", "139/1288 = 0 (desactivado)", "139/1290 = \"1\"",
          "139/1269 = \"4\"", "139/1291 = \"     2.500\"", "139/1292 = \" 0.100E-02\""}},
        {"NOLI MRG",
         "NOLI",
         "INCR",
         "NO",
         "MRG",
         {"139/1267 = 1", "139/1268 = 0", "139/1287 = 1", "139/1288 = 0", "139/1289 = 1 (desactivado)"}},
        {"NOLI FEST",
         "NOLI",
         "INCR",
         "NO",
         "FEST",
         {"139/1287 = 1", "139/1288 = 1", "139/1289 = 0 (desactivado)"}},
        {"ESTG",
         "ESTG",
         "NOLI",
         "NO",
         "NO",
         {"139/1284 = 1 (desactivado)", "139/1285 = 0", "139/1286 = 1", "139/1268 = 0 (desactivado)",
          "139/1269 = \"4\" (desactivado)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const std::size_t desde = kit::sin_pantalla::transcripcion().size();
        store::ParamsAnalisis& p = store::params_analisis;
        p = {};
        p.TIPAN = c.tipan;
        p.METAN = c.metan;
        p.GD = c.gd;
        p.GFA = c.gfa;
        p.NINC = 4;
        p.FACM = 2.5;
        kit::sin_pantalla::guion("push 2 139\n");
        app::dia_TiposAnalisis();
        for (const std::string& l : c.lineas) EXPECT_EQ(lineas_desde(desde, "  " + l), 1) << l;
        EXPECT_EQ(p.TIPAN, c.tipan) << "\"Cancelar\" without a change keeps everything";
        EXPECT_EQ(p.GFA, c.gfa);
        EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoTiposAnalisis));
    }
}

// A change read in place stays in force after "Cancelar"; "Aceptar" reads every field. Unticking
// "Grandes fuerzas axiales" gives GFA "NO"; the load case is kept within 1..NECS (2 cases).
TEST_F(DialogosAnalisis, AnalysisTypesReadAtChangesAndAtAccept) {
    model::estado_modelo.NECS = 2;
    store::ParamsAnalisis& p = store::params_analisis;
    p.TIPAN = "NOLI";
    p.GFA = "FEST";
    kit::sin_pantalla::guion("set 139 1269 12\npush 2 139\n");
    orden(app::kOrdenTiposAnalisis);
    EXPECT_EQ(p.NINC, 12);
    EXPECT_GE(lineas_con("campo 139/1290 rango 1 2"), 1);
    kit::sin_pantalla::guion(
        "set 139 1287 0\nset 139 1268 1\nset 139 1290 2\nset 139 1292 0.5E-2\nset 139 1291 3.25\npush 1264 "
        "139\n");
    orden(app::kOrdenTiposAnalisis);
    EXPECT_EQ(p.GFA, "NO");
    EXPECT_EQ(p.GD, "SI");
    EXPECT_EQ(p.NEC, 2);
    EXPECT_EQ(p.TOLC, 0.005);
    EXPECT_EQ(p.FACM, 3.25);
    kit::sin_pantalla::guion("set 139 1266 1\npush 1264 139\n");
    orden(app::kOrdenTiposAnalisis);
    EXPECT_EQ(p.TIPAN, "LINE");
    EXPECT_TRUE(kit::sin_pantalla::errores().empty())
        << ::testing::PrintToString(kit::sin_pantalla::errores());
}

// The summary of a model counted by hand: four nodes (the highest number 4), all restrained in some
// direction, two materials, one property set, three bars in one group, two simple cases and one
// combination, no envelope; shown modal, centred across and 50 pixels below the client area's top.
TEST_F(DialogosAnalisis, SummaryShowsTheModelsCounts) {
    carga(escribe("resumen.ptk", R"(*CONTROL DEL PROBLEMA
IDPR = RESUMEN
TITU = "Resumen"
IDPU = TOEF
TIPEJ = AMEF
TIPEST = EP_NR_XY
PAEF = KORV
SISUNI = mkN
*PARAMETROS DE ANALISIS
>COORDENADAS
1 0 0 0
2 0 3 0
3 4 3 0
4 4 0 0
>RESTRICCIONES
TODO DZ GX GY
1 DX DY GZ
4 DX DY GZ
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
2 3.0E7 1.25E7 0.2 25.0 1.0E-5 2.5E4
>PROPIEDADES
1 28.5E-4 0 0 6.98E-8 1943E-8 142E-8 0.1 0.2
>ELEMENTOS
GRUPO 1 BNR
1 1 2 1 1
2 2 3 1 1
3 3 4 1 1
>CARGAS
ESTADO 1 "Viento"
CARGAS EN NUDOS
2 10.0
ESTADO 2 "Nieve"
CARGAS EN NUDOS
3 0 -20.0
>COMBINACIONES
ESTADO 3 "Total"
1 1.5 2 1.5
>ESCRITURA DATOS
>FIN
)"));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(cajas());
    orden(app::kOrdenResumenAnalisis);
    static_cast<void>(kit::selecciona_ventana(0));
    const int y = kit::medidas_ventana().arriba_cliente + 50;
    EXPECT_EQ(lineas_con("diálogo 104 mostrado modal en -1," + std::to_string(y)), 1);
    for (const char* l :
         {"  104/1115 = \"4\"", "  104/1116 = \"4\"", "  104/1117 = \"4\"", "  104/1118 = \"2\"",
          "  104/1119 = \"1\"", "  104/1120 = \"3\"", "  104/1121 = \"1\"", "  104/1122 = \"2\"",
          "  104/1123 = \"1\"", "  104/1124 = \"0\"", "  104/1341 = \"mkN\"", "  104/10021 = \"EP_NR_XY\""})
        EXPECT_EQ(lineas_con(l), 1) << l;
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoResumenAnalisis));
}

}  // namespace

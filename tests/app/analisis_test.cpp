// tests/app/analisis_test.cpp: the run commands: "Analizar" and the result it shows by the first
// group's kind, the stop command inside a running analysis, the genetic algorithm's run marked as a
// computation, the stress maps with laws, and the optimisation orders' items and evolution-graph switches.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "model/model.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

class Analisis : public PruebaCarga {};

TEST_F(Analisis, AnalysisShowsTheResultOfTheFirstGroupsKind) {
    struct Caso {
        const char* modelo;
        const char* magnitud;
        int esfuerzo, tension, solido;
    };
    const Caso casos[] = {
        {"celosia.ptk", "ESFU", 1, 1, 0}, {"marco3d.ptk", "ESFU", 6, 1, 0}, {"panel.ptk", "TENS", 1, 9, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        app::ajustes_dibujo.ComponenteEsfuerzos = 0;
        app::ajustes_dibujo.ComponenteTensiones = 0;
        app::seleccion_raton.solido = 0;
        carga(ejemplo(c.modelo));  // the load shows force and stress component 1
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        // the load leaves the display model of the geometry and a named view
        EXPECT_EQ(app::ajustes_dibujo.NPUN, model::estado_modelo.NU);
        EXPECT_NE(app::ajustes_dibujo.VistaActual.recortado(), "Vista???");
        orden(app::kOrdenAnalizar);
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        // the analysis leaves the display model of the result shown, coloured by its range
        EXPECT_EQ(app::ajustes_dibujo.NPUN, model::estado_modelo.NU);
        EXPECT_GT(app::ajustes_dibujo.NLIN + app::ajustes_dibujo.NPOL, 0);
        EXPECT_EQ(store::EXISTE_B(view3d::kVali) || store::EXISTE_B(view3d::kVapo), true);
        EXPECT_EQ(analysis::estado_analisis.HAYRES, 1);
        EXPECT_EQ(app::seleccion_raton.MagMostrada, c.magnitud);
        EXPECT_EQ(app::ajustes_dibujo.MagnitudModelo, c.magnitud);
        EXPECT_EQ(app::ajustes_dibujo.ComponenteEsfuerzos, c.esfuerzo);
        EXPECT_EQ(app::ajustes_dibujo.ComponenteTensiones, c.tension);
        EXPECT_EQ(app::seleccion_raton.solido, c.solido);
        EXPECT_EQ(app::ajustes_dibujo.VerRangoColores, 1);
        // "Analizar" greyed and released; the listing and evolution files can be opened
        EXPECT_EQ(activo(0, app::kOrdenAnalizar), 0);
        EXPECT_EQ(marcado(0, app::kOrdenAnalizar), 0);
        EXPECT_EQ(activo(0, 40092), 1);
        EXPECT_EQ(activo(0, 4008), 1);
        EXPECT_GE(prueba::cuenta(listado(), "D E S P L A Z A M I E N T O S"), 1);
    }
}

// "Analizar" on a model with a non-linear analysis block: the load steps run without a progress
// dialog in a batch run, the drawing shows the analysed case and the run reaches its largest factor.
TEST_F(Analisis, NonLinearAnalysisShowsItsCaseInTheDrawing) {
    std::ifstream archivo(prueba::instalacion() / "Datos" / "portico.ptk");
    std::string texto((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
    const std::size_t tipo = texto.find("TIPAN = LINE");
    ASSERT_NE(tipo, std::string::npos);
    texto.replace(tipo, 12, "TIPAN = NOLI METAN = INCR NEC = 2 NINC = 4 FACM = 1.5");
    app::ajustes_dibujo.CasoMostrado = 1;
    carga(escribe("noli.ptk", texto));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    orden(app::kOrdenAnalizar);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(app::ajustes_dibujo.CasoMostrado, 2);
    EXPECT_EQ(model::estado_no_lineal.NINCR, 4);
    EXPECT_DOUBLE_EQ(model::estado_no_lineal.fccrit, 1.5);
}

TEST_F(Analisis, StopCommandEndsARunningAnalysis) {
    carga(ejemplo("marco3d.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    std::vector<bool> permitidas;
    app::pendientes.KORVAN = [&](std::string_view modo) {
        for (const int id : {app::kOrdenFinalizar, 40124, app::kOrdenAnalizar, app::kOrdenCargarDatos, 40100})
            permitidas.push_back(kit::orden_permitida(id));
        analysis::KORVAN(modo);
    };
    kit::sin_pantalla::guion("menu 4001\n");  // chosen while the analysis runs
    orden(app::kOrdenAnalizar);
    EXPECT_TRUE(kit::sin_pantalla::guion_agotado());
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    EXPECT_TRUE(hay_caja("Proceso interrumpido"));
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
    EXPECT_EQ(app::estado_ejecucion.calculando, 0);
    // while it runs only the stop and the quit commands are accepted
    EXPECT_EQ(permitidas, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(kit::orden_permitida(app::kOrdenCargarDatos));
    // "Analizar" is released and stays enabled; no results were listed
    EXPECT_EQ(marcado(0, app::kOrdenAnalizar), 0);
    EXPECT_EQ(activo(0, app::kOrdenAnalizar), 1);
    EXPECT_EQ(prueba::cuenta(listado(), "D E S P L A Z A M I E N T O S"), 0);
}

// The genetic algorithm pumps the messages while it analyses, like "Analizar": while it runs only the
// stop and the quit commands are accepted and the run is marked as a computation, so no command starts
// inside it; afterwards every command is free again and the item is released.
TEST_F(Analisis, GeneticAlgorithmRunsAsAComputation) {
    carga(ejemplo("opt_genetico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    std::vector<bool> permitidas;
    int calculando = -1, marcado_durante = -1;
    app::conductores_optimizacion.nOptimAG = [&] {
        for (const int id : {app::kOrdenFinalizar, 40124, app::kOrdenAnalizar, app::kOrdenCargarDatos, 40121})
            permitidas.push_back(kit::orden_permitida(id));
        calculando = app::estado_ejecucion.calculando;
        marcado_durante = marcado(0, 40121);
    };
    orden(40121);
    EXPECT_EQ(permitidas, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(calculando, 1);
    EXPECT_EQ(marcado_durante, 1);
    EXPECT_EQ(app::estado_ejecucion.calculando, 0);
    EXPECT_TRUE(kit::orden_permitida(app::kOrdenCargarDatos));
    EXPECT_EQ(marcado(0, 40121), 0);
}

TEST_F(Analisis, StressMapsComputeTheLawsOnceAndCycleTheBucklingPlanes) {
    carga(ejemplo("marco3d.ptk"));
    std::vector<std::string> modos;
    app::pendientes.KORVAN = [&](std::string_view modo) {
        modos.emplace_back(modo);
        analysis::KORVAN(modo);
    };
    orden(40167);  // before any analysis
    EXPECT_TRUE(hay_caja("No hay resultados del análisis"));
    EXPECT_EQ(app::ajustes_dibujo.ComponenteTensiones, 1);
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "TENS");
    std::vector<int> componentes;
    for (int i = 0; i < 3; ++i) {
        orden(40219);
        componentes.push_back(app::ajustes_dibujo.ComponenteTensiones);
    }
    EXPECT_EQ(componentes, (std::vector<int>{3, 2, 3}));
    EXPECT_TRUE(modos.empty());
    orden(app::kOrdenAnalizar);
    ASSERT_EQ(analysis::estado_analisis.HAYRES, 1);
    EXPECT_EQ(model::estado_no_lineal.HAYLTEN, 1);  // the analysis computed the laws: a map only redraws
    orden(40167);
    model::estado_no_lineal.HAYLTEN = 0;  // as when the laws no longer belong to the solution
    modos.clear();
    orden(40169);
    EXPECT_EQ(app::ajustes_dibujo.ComponenteTensiones, 6);
    orden(40167);
    EXPECT_EQ(modos, (std::vector<std::string>{"CalcLTen"}));
    EXPECT_EQ(model::estado_no_lineal.HAYLTEN, 1);
}

TEST_F(Analisis, OptimisationOrdersCheckTheirItemAndSetTheGraphSwitches) {
    carga(ejemplo("celosia.ptk"));
    struct Caso {
        int orden;
        const char* palabra;
        int grafica;
        int grafica_despues;
    };
    namespace g = app::grafica;
    const Caso casos[] = {{40156, "CRIT_OPTI", g::kStressRatio, 0},
                          {40039, "SUPE_RESP", g::kSuperficies, 0},
                          {40040, "ESCA_DISE", g::kEscalado, 0},
                          {40041, "REDI", g::kRedimensionado, 1},
                          {40118, "AUTO", g::kAutomatico, 1}};
    app::ventanas_marco.n_funciones = 1;  // the function windows are laid out already
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        std::vector<std::string> palabras;
        int marcado_durante = -1, grafica_durante = -1;
        app::conductores_optimizacion.MP_OPTIM = [&](std::string_view palabra, std::int32_t&) {
            palabras.emplace_back(palabra);
            marcado_durante = marcado(0, c.orden);
            grafica_durante = app::estado_ejecucion.graficas[static_cast<std::size_t>(c.grafica)];
        };
        orden(c.orden);
        EXPECT_EQ(palabras, std::vector<std::string>{c.palabra});
        EXPECT_EQ(marcado_durante, 1);  // the problem is a finite-element one ("TOEF")
        EXPECT_EQ(grafica_durante, 1);
        EXPECT_EQ(marcado(0, c.orden), 0);
        EXPECT_EQ(app::estado_ejecucion.graficas[static_cast<std::size_t>(c.grafica)], c.grafica_despues);
    }
}

TEST_F(Analisis, DriversStillToComeSayTheyAreNotAvailable) {
    carga(ejemplo("celosia.ptk"));
    app::ventanas_marco.n_funciones = 1;
    // The mathematical-programming driver is there: on a model without a design problem it says so.
    orden(40042);
    EXPECT_FALSE(hay_caja("Orden no disponible todavía: MP_OPTIM"));
    EXPECT_TRUE(hay_caja("No hay datos de variables y restricciones"));
    store::estado_general.IESTADO = 0;
    orden(1355);  // the graphs window opens, and the frame's close request of the exhausted script ends it
    EXPECT_FALSE(hay_caja("Orden no disponible todavía: GraficosInteractivos"));
    EXPECT_EQ(graphs::ventana_graficos.ventana, -1);
    EXPECT_EQ(model::estado_modelo.HAYMODELO, 1);
}

}  // namespace

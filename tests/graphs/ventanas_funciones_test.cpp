// Tests of graphs/ventanas_funciones.cpp: the eight panels of a graph window worked out by hand, the
// number of graph windows and the genetic-algorithm slot tables for the run kinds, and the drawing pass
// that draws nothing without its layout switch, its run switches or an evaluation, and otherwise clears
// the windows on the model's first pass and leaves GRAFDIB set.
#include <gtest/gtest.h>

#include "graphs/graficas_aplazadas.h"
#include "optimisation/heuristic/heuristic.h"
#include "tests/graphs/evolucion_prueba.h"

namespace {

using graphs::paneles_funciones;
using graphs::ventanas_funciones;

// W = 1000, H = 803: half = int(0.98 * 500) = 490, right = 980, q = int(803 / 4) = 200; panel k of a
// column from 803 - 200 (k - 1) down to 803 - 200 k, panel 4 down to 0.
TEST(CoordVentanasFunciones, PanelsOfA1000By803Window) {
    prueba::reinicia_todo();
    graphs::CoordVentanasFunciones(1000, 803);
    const std::array<std::array<float, 4>, 8> esperados{{{803, 0, 603, 490},
                                                         {603, 0, 403, 490},
                                                         {403, 0, 203, 490},
                                                         {203, 0, 0, 490},
                                                         {803, 490, 603, 980},
                                                         {603, 490, 403, 980},
                                                         {403, 490, 203, 980},
                                                         {203, 490, 0, 980}}};
    for (std::size_t p = 0; p < 8; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(paneles_funciones.panel[p], esperados[p]);
    }
}

class DefVentanasFunciones : public prueba::ProblemaEvolucion {};

// Slot tables by hand from the rules: windows numbered in slot order, the generation graphs always,
// 11 and 12 sharing 9 and 10 when the windows run short, the penalty graph only with a penalty switch.
TEST_F(DefVentanasFunciones, WindowCountsAndGeneticSlots) {
    using Huecos = std::array<std::int32_t, 16>;
    struct Caso {
        const char* id;
        const char* modo;
        const char* tipej;
        const char* idpu;
        std::array<int, 5> cuentas;  // NVP, NVG, NRT, NRE, NRD (a user problem: variables, restrictions)
        bool penalizacion;
        int ventanas;
        Huecos huecos;
    };
    constexpr Huecos kNinguno{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const Caso casos[] = {
        {"isolineas", "ISO ", "AMEF", "TOEF", {}, false, 11, kNinguno},
        {"isolineas en AG", "ISO ", "OPT_AG", "TOEF", {}, false, 11, kNinguno},
        {"programacion matematica", "PMNL", "OPT_AG", "TOEF", {}, false, 1, kNinguno},
        {"AG sin OPT_AG", "AG  ", "AMEF", "TOEF", {}, false, 1, kNinguno},
        {"propiedades y tensiones",
         "AG  ",
         "OPT_AG",
         "TOEF",
         {3, 0, 5, 0, 0},
         false,
         11,
         {1, 2, -1, -1, 3, -1, -1, 4, 5, 6, 7, 8, -1, 9, 10, 11}},
        {"todo y penalizacion",
         "AG  ",
         "OPT_AG",
         "TOEF",
         {3, 2, 5, 4, 1},
         true,
         11,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10, 11, -1, -1, -1}},
        {"usuario",
         "AG  ",
         "OPT_AG",
         "CIM2",
         {7, 27, 0, 0, 0},
         false,
         11,
         {1, 2, -1, -1, 3, -1, -1, 4, 5, 6, 7, 8, -1, 9, 10, 11}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        graphs::reinicia_ventanas_funciones();
        store::control_problema.TIPEJ = c.tipej;
        store::control_problema.IDPU = c.idpu;
        heuristica::params_ag.PENCP = c.penalizacion ? 1 : 0;
        const auto& k = c.cuentas;
        escalar(problema::kVariablesPropiedad, k[0]);
        escalar(problema::kVariablesGeometria, k[1]);
        escalar(problema::kNumRT, k[2]);
        escalar(problema::kNumRE, k[3]);
        escalar(problema::kNumRD, k[4]);
        if (!store::EXISTE_B(design::kContadoresDiseno)) {
            ASSERT_EQ(store::crea<std::int32_t>(design::kContadoresDiseno, 6), 0);
        }
        const auto icpd = store::vista<std::int32_t>(design::kContadoresDiseno);
        icpd[0] = k[1], icpd[1] = 0, icpd[2] = k[0];
        graphs::DefVentanasFunciones(c.modo);
        EXPECT_EQ(ventanas_funciones.NVENTF, c.ventanas);
        EXPECT_EQ(ventanas_funciones.VentanasAG, c.huecos);
    }
}

// A count that cannot be read: ERRIRR and the block as it was.
TEST_F(DefVentanasFunciones, UnreadableCountLeavesTheWindows) {
    store::control_problema.TIPEJ = "OPT_AG";
    graphs::DefVentanasFunciones("ISO ");
    ASSERT_EQ(store::BORRA(problema::kNumRD), 0);
    graphs::DefVentanasFunciones("AG  ");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(ventanas_funciones.NVENTF, 11);
    EXPECT_EQ(ventanas_funciones.VentanasAG[0], -1);
}

class DIBFUNSG : public prueba::ProblemaEvolucion {};

// Without the layout switch, without a run switch or before the first evaluation (no FOBJ) nothing is
// recorded or drawn and the windows do not count as drawn.
TEST_F(DIBFUNSG, DrawsNothingWithoutLayoutRunOrEvaluation) {
    struct Caso {
        const char* id;
        int activas;
        bool ejecucion, evaluado;
    };
    for (const Caso& c : {Caso{"sin ventanas", 0, true, true}, Caso{"sin ejecucion", 1, false, true},
                          Caso{"sin FOBJ", 1, true, false}}) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        problema(2, 1);
        if (!c.evaluado) {
            ASSERT_EQ(store::BORRA(control::kValorObjetivo), 0);
        }
        etiqueta("IVF ");
        pasada(1, c.ejecucion, c.activas);
        EXPECT_EQ(store::estado_auxiliar.GRAFDIB, 0);
        EXPECT_EQ(store::estado_auxiliar.PRIDIB, 1);
        EXPECT_EQ(store::estado_auxiliar.NITREG, 0);
        EXPECT_FALSE(store::EXISTE_B(graphs::kEvObjetivo));
        EXPECT_TRUE(textos_.empty());
        EXPECT_EQ(refu(), "IVF ");
    }
}

// A genetic-algorithm run only redraws its result windows: no report (no evaluation), nothing recorded.
TEST_F(DIBFUNSG, GeneticRunOnlyRedrawsItsResults) {
    problema(2, 1);
    store::control_problema.TIPEJ = "OPT_AG";
    int evaluaciones = 0;
    graphs::servicios_ag.EvalIndivAG = [&](int, std::span<double>, double&, double&, double&, double&,
                                           double&, double&, std::int32_t&) { ++evaluaciones; };
    heuristica::params_ag.IGEN = 1;
    heuristica::params_ag.MAXGEN = 2;
    graphs::MemResultadosAG("CREA");
    etiqueta("IVF ");
    pasada(3);
    graphs::servicios_ag = {};
    graphs::reinicia_resultados_ag();
    EXPECT_EQ(evaluaciones, 0);
    EXPECT_EQ(heuristica::params_ag.NEVAG, 0);
    EXPECT_EQ(store::estado_auxiliar.NITREG, 0);
}

// The first pass of a model clears the window to the graph background and draws; PRIDIB is cleared and
// GRAFDIB set; the panels follow the window's size, also after a resize.
TEST_F(DIBFUNSG, FirstPassClearsAndDraws) {
    problema(2, 1);
    etiqueta("IVF ");
    pasada();
    EXPECT_EQ(store::estado_auxiliar.PRIDIB, 0);
    EXPECT_EQ(store::estado_auxiliar.GRAFDIB, 1);
    EXPECT_EQ(paneles_funciones.panel[0], (std::array<float, 4>{803, 0, 603, 490}));
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(ventana_, imagen), 0);
    // The top right corner lies in the empty strip beside the panels: the graph background.
    const prueba::Rgb fondo = prueba::rgb_paleta(view3d::paleta.FondoF.numero);
    const std::size_t esquina = 4 * static_cast<std::size_t>(kAncho - 2);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(imagen.rgba[esquina + c], fondo[c], 1) << c;
    EXPECT_EQ(paneles_de("Funcion Objetivo"), std::vector<int>{5});
    kit::cambia_tamano(ventana_, 600, 400);
    textos_.clear();
    pasada();
    EXPECT_EQ(paneles_funciones.panel[4], (std::array<float, 4>{400, 294, 300, 588}));
    EXPECT_EQ(paneles_de("Funcion Objetivo"), std::vector<int>{5});
}

// Headless, while the kit keeps off-screen frames until their pixels are read, the passes make no OpenGL
// context and draw nothing, but record every iteration; a picture read draws the graphs whole, each in
// its panel, on the graph background.
TEST_F(DIBFUNSG, HeadlessPassesRecordAndDrawOnlyWhenAPictureIsRead) {
    kit::aplaza_cuadros_gl(true);
    problema(2, 1);
    iteracion(5.0);
    iteracion(4.0);
    EXPECT_FALSE(kit::tiene_contexto_gl(ventana_));
    EXPECT_TRUE(textos_.empty());
    EXPECT_EQ(store::estado_auxiliar.NITREG, 2);
    EXPECT_EQ(registro(graphs::kEvObjetivo, 1), 5.0f);
    EXPECT_EQ(registro(graphs::kEvObjetivo, 2), 4.0f);
    graphs::CompletaGraficasAplazadas();
    ASSERT_TRUE(kit::tiene_contexto_gl(ventana_));
    EXPECT_EQ(paneles_de("Funcion Objetivo"), std::vector<int>{5});
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(ventana_, imagen), 0);
    const prueba::Rgb fondo = prueba::rgb_paleta(view3d::paleta.FondoF.numero);
    const std::size_t esquina = 4 * static_cast<std::size_t>(kAncho - 2);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(imagen.rgba[esquina + c], fondo[c], 1) << c;
    // nothing waits any more: a second completion draws nothing
    textos_.clear();
    graphs::CompletaGraficasAplazadas();
    EXPECT_TRUE(textos_.empty());
}

}  // namespace

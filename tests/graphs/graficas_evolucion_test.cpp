// Tests of graphs/graficas_evolucion.cpp and graphs/graficas_restricciones.cpp: the iteration axis and
// the markers row by row, the ordinate ranges of value graphs worked by hand (0.8 v and 1.2 v, widened
// only, negative values and empty ranges drawable) and their redraw flags, the fixed restriction range,
// the most critical user restriction, the restriction titles, the panel of the sensitivity bars, and
// the bar chart of restriction sensitivities without a positioned restriction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/graphs/evolucion_prueba.h"

namespace {

using graphs::Grafica;
using graphs::rango;
using graphs::rangos_evolucion;

class GraficasEvolucion : public prueba::ProblemaEvolucion {
  protected:
    void SetUp() override {
        ProblemaEvolucion::SetUp();
        problema(2, 4);
    }
};

// End of the axis: 10 at row 1, 5 more each time a new row reaches it (10 -> 15, 15 -> 20, ...; the full
// record of 100 rows ends at 105); markers of type 6 only at row 1. Repaints do not move the axis.
TEST_F(GraficasEvolucion, IterationAxisAndMarkers) {
    struct Paso {
        int fila, fin, marcador;
    };
    const Paso pasos[] = {{1, 10, 6},  {2, 10, 0},  {9, 10, 0},   {10, 15, 0},
                          {14, 15, 0}, {15, 20, 0}, {99, 100, 0}, {100, 105, 0}};
    int fila = 0;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.fila);
        if (p.fila == 99) {  // rows 16 to 98 taken as recorded: the axis grew by 5 at 20, 25, ..., 95
            fila = store::estado_auxiliar.NITREG = 98;
            rangos_evolucion.fin_iteraciones = 100;
        }
        while (fila < p.fila) iteracion(1.0 + ++fila);
        EXPECT_EQ(store::estado_auxiliar.NITREG, p.fila);
        EXPECT_EQ(rangos_evolucion.fin_iteraciones, p.fin);
        EXPECT_EQ(graphs::ajustes_grafica.TPFU, p.marcador);
        pasada();  // a repaint
        EXPECT_EQ(rangos_evolucion.fin_iteraciones, p.fin);
    }
    iteracion(7.0);
    EXPECT_EQ(store::estado_auxiliar.NITREG, 100);
    EXPECT_EQ(rangos_evolucion.fin_iteraciones, 105);
}

// A run of 125 iterations (the girder of va10.ptk runs so) keeps the first 100 in the records: every graph
// over the iterations says on its abscissa that it shows the first 100 of 125, in either language; up
// to the 100th the abscissa is the plain "Iteraciones".
TEST_F(GraficasEvolucion, PastTheHundredthIterationTheAxisSaysSo) {
    iteracion(1.0);
    store::estado_auxiliar.NITREG = 99;  // rows 2 to 99 taken as recorded
    rangos_evolucion.fin_iteraciones = 100;
    iteracion(2.0);
    ASSERT_EQ(store::estado_auxiliar.NITREG, 100);
    EXPECT_FALSE(paneles_de("Iteraciones").empty());
    textos_.clear();
    for (int k = 101; k <= 125; ++k) iteracion(1.0 + k);
    EXPECT_EQ(store::estado_auxiliar.NITREG, 100);
    EXPECT_TRUE(paneles_de("Iteraciones").empty());
    for (const char* texto : {"Iteraciones:", "las 100 primeras de 125"}) {
        SCOPED_TRACE(texto);
        const std::vector<int> nota = paneles_de(texto);
        EXPECT_NE(std::ranges::find(nota, 5), nota.end());  // the objective's panel
        EXPECT_NE(std::ranges::find(nota, 6), nota.end());  // the user restrictions' panel
    }
    store::configuracion.IDIOMA = 2;
    textos_.clear();
    pasada();
    EXPECT_FALSE(paneles_de("Iterations:").empty());
    EXPECT_FALSE(paneles_de("first 100 of 125").empty());
}

// Past the records' rows the abscissa's "Iteraciones:" and its note "las 100 primeras de 130" are two
// texts whose boxes (as the 2-D layer measures them, at the font each was drawn with) lie side by side on
// one row without touching, inside the graph's world window, at the graph windows' sizes: the test's own,
// the frame's headless layout (764 x 981), a 1600 x 1000 screen's (640 x 860) and the least frame's
// (256 x 350). Before, "Iteraciones: las 100 primeras de 130" was one text.
TEST_F(GraficasEvolucion, TheIterationAxisAndItsNoteNeverOverlap) {
    struct Caja {
        float x0, x1, y0, y1, mundo0, mundo1;
    };
    std::vector<Caja> titulos, notas;
    graphs::servicios_grafica.texto_dibujado = [&](float x, float y, std::string_view t) {
        std::array<float, 4> bx{}, by{};
        graphs::PkF_extension(x, y, t, bx, by, static_cast<int>(t.size()));
        const Caja c{bx[0], bx[1], by[0], by[2], graphs::ajustes_grafica.X1, graphs::ajustes_grafica.X2};
        if (t == "Iteraciones:") titulos.push_back(c);
        if (t == "las 100 primeras de 130") notas.push_back(c);
    };
    iteracion(1.0);
    store::estado_auxiliar.NITREG = 99;  // rows 2 to 99 taken as recorded
    rangos_evolucion.fin_iteraciones = 100;
    for (int k = 100; k <= 130; ++k) iteracion(1.0 + k);
    const std::array<int, 2> tamanos[] = {{kAncho, kAlto}, {764, 981}, {640, 860}, {256, 350}};
    for (const auto& [ancho, alto] : tamanos) {
        SCOPED_TRACE(std::to_string(ancho) + " x " + std::to_string(alto));
        titulos.clear();
        notas.clear();
        kit::cambia_tamano(ventana_, ancho, alto);
        pasada();  // a window of a new size is drawn anew
        ASSERT_FALSE(titulos.empty());
        ASSERT_EQ(titulos.size(), notas.size());
        for (std::size_t i = 0; i < titulos.size(); ++i) {
            const Caja &t = titulos[i], &n = notas[i];
            EXPECT_GT(t.x1, t.x0);
            EXPECT_GT(n.x1, n.x0);
            EXPECT_LT(t.x1, n.x0);  // the note starts past the title's right end
            EXPECT_FLOAT_EQ(t.y0, n.y0);
            EXPECT_GE(t.x0, t.mundo0);
            EXPECT_LE(n.x1, n.mundo1);
        }
    }
}

// A user problem shows in panel 3, under its variables, the legend of their curves (panels 1 and 4), and
// in panel 7 the legend of the user-restriction graph: "Var. 1", "Var. 2", and the restriction drawn,
// the least of 0.3, -0.2, -0.2, 0.5 (the first of equals): "Rest. 2". Each entry's line is drawn in its
// curve's colour; the first, ROJO-M (0.8, 0, 0), is 204, 0, 0 in the window's pixels. Before, both
// panels stayed empty.
TEST_F(GraficasEvolucion, AUserProblemShowsTheLegendsOfItsCurves) {
    diseno(1.0, {1.0, 2.0}, {0.5, -0.25}, {0.3, -0.2, -0.2, 0.5});
    etiqueta("IVFS");
    pasada();
    EXPECT_EQ(paneles_de("Var. 1"), std::vector<int>{3});
    EXPECT_EQ(paneles_de("Var. 2"), std::vector<int>{3});
    EXPECT_EQ(paneles_de("Rest. 2"), std::vector<int>{7});
    pasada();  // a repaint draws over the legends, which have not changed: not again
    EXPECT_EQ(paneles_de("Var. 1"), std::vector<int>{3});
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_pixeles_gl(ventana_, imagen), 0);
    ASSERT_EQ(imagen.ancho, kAncho);
    for (const int p : {3, 7}) {
        SCOPED_TRACE(p);
        const std::array<float, 4> v = vista_panel(p);
        int rojos = 0;
        for (int y = kAlto - static_cast<int>(v[3]); y < kAlto - static_cast<int>(v[2]); ++y)
            for (int x = static_cast<int>(v[0]); x < static_cast<int>(v[1]); ++x) {
                const std::size_t i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(kAncho) +
                                           static_cast<std::size_t>(x));
                rojos += imagen.rgba[i] == 204 && imagen.rgba[i + 1] == 0 && imagen.rgba[i + 2] == 0;
            }
        EXPECT_GT(rojos, 10);
    }
}

// The objective graph: 100 at row 1 gives 80..120; 130 widens it to 80..156; 90 leaves it (and, the
// axis still ending at 10, the graph is not redrawn); -100 at row 1 gives -120..-80.
TEST_F(GraficasEvolucion, ObjectiveRangeWidensOnly) {
    struct Paso {
        double f;
        float inferior, superior;
    };
    const Paso pasos[] = {{100.0, 80.0f, 120.0f}, {130.0, 80.0f, 156.0f}, {90.0, 80.0f, 156.0f}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.f);
        iteracion(p.f);
        EXPECT_FLOAT_EQ(rango(Grafica::fob).inferior, p.inferior);
        EXPECT_FLOAT_EQ(rango(Grafica::fob).superior, p.superior);
    }
    EXPECT_EQ(graphs::marca_redibujo(rango(Grafica::fob), {1.0f, 10.0f, 80.0f, 156.0f}), 0);
    store::estado_auxiliar.NITREG = 0;
    iteracion(-100.0);
    EXPECT_FLOAT_EQ(rango(Grafica::fob).inferior, -120.0f);
    EXPECT_FLOAT_EQ(rango(Grafica::fob).superior, -80.0f);
    EXPECT_EQ(paneles_de("Funcion Objetivo"), (std::vector<int>{5, 5, 5, 5}));
}

TEST(rango_valores, HandWorkedRanges) {
    struct Caso {
        const char* id;
        std::vector<double> primeros, despues;
        float escala, inferior, superior;
    };
    const Caso casos[] = {
        {"positivos", {2.0, 5.0}, {}, 1.0f, 1.6f, 6.0f},
        {"escalados", {0.005}, {}, 10000.0f, 40.0f, 60.0f},
        {"negativos", {-3.0, -1.0}, {}, 1.0f, -3.6f, -0.8f},
        {"ambos signos", {-1.0, 2.0}, {}, 1.0f, -1.2f, 2.4f},
        {"ceros", {0.0, 0.0}, {}, 1.0f, -1.0f, 1.0f},
        {"ensancha abajo", {10.0}, {5.0}, 1.0f, 4.0f, 12.0f},
        {"dentro", {10.0}, {9.0, 11.0}, 1.0f, 8.0f, 12.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        graphs::RangoGrafica r;
        graphs::rango_valores(r, c.primeros, c.escala, true);
        if (!c.despues.empty()) graphs::rango_valores(r, c.despues, c.escala, false);
        EXPECT_FLOAT_EQ(r.inferior, c.inferior);
        EXPECT_FLOAT_EQ(r.superior, c.superior);
    }
}

// The user restrictions 0.3, -0.2, -0.2, 0.5 with "RMV": only restriction 2 (the first of the least)
// is drawn, in panel 6 on the fixed range -1.01..1.01.
TEST_F(GraficasEvolucion, MostCriticalUserRestriction) {
    diseno(1.0, {1.0, 1.0}, {0.0, 0.0}, {0.3, -0.2, -0.2, 0.5});
    etiqueta("IVF ");
    pasada();
    EXPECT_EQ(store::vista<std::int32_t>(graphs::kListaFunciones)[0], 2);
    EXPECT_FLOAT_EQ(rango(Grafica::resgu).inferior, -1.01f);
    EXPECT_FLOAT_EQ(rango(Grafica::resgu).superior, 1.01f);
    EXPECT_EQ(paneles_de("Rests. Usuario"), std::vector<int>{6});
    // Later rows keep the range whatever the values.
    diseno(1.0, {1.0, 1.0}, {0.0, 0.0}, {-5.0, 3.0, 0.0, 0.0});
    etiqueta("IVF ");
    pasada();
    EXPECT_FLOAT_EQ(rango(Grafica::resgu).inferior, -1.01f);
    EXPECT_EQ(store::vista<std::int32_t>(graphs::kListaFunciones)[0], 1);
}

// The user variables in panel 1 with their range chart in panel 2; the sensitivities, once "S" comes,
// in panel 4 and, without global-stability restrictions, their bars in panel 8.
TEST_F(GraficasEvolucion, PanelsOfAUserProblem) {
    diseno(1.0, {1.0, 2.0}, {0.5, -0.25}, {0.5, 0.5, 0.5, 0.5});
    etiqueta("IVF ");
    pasada();
    etiqueta("   S");
    pasada();
    EXPECT_EQ(paneles_de("Vars. de Usuario"), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(paneles_de("Sensibilidades F.O."), (std::vector<int>{4, 8}));
    // The range record: bounds 0.1 and 10, least and largest value reached, current value twice.
    const auto L = store::vista<float>(graphs::kRangoVariables);
    EXPECT_EQ(std::vector<float>(L.begin(), L.end()),
              (std::vector<float>{0.1f, 0.1f, 10.0f, 10.0f, 1.0f, 2.0f, 1.0f, 2.0f, 1.0f, 2.0f, 1.0f, 2.0f}));
    // The sensitivity range: -0.25 and 0.5 give -0.3..0.6.
    EXPECT_FLOAT_EQ(rango(Grafica::sfo).inferior, -0.3f);
    EXPECT_FLOAT_EQ(rango(Grafica::sfo).superior, 0.6f);
}

// English texts with IDIOMA 2.
TEST_F(GraficasEvolucion, EnglishTexts) {
    store::configuracion.IDIOMA = 2;
    iteracion(3.0);
    EXPECT_EQ(paneles_de("Objective function"), std::vector<int>{5});
    EXPECT_EQ(paneles_de("User Constrai."), std::vector<int>{6});
    EXPECT_TRUE(paneles_de("Funcion Objetivo").empty());
}

TEST(titulo_tensiones, TitlesByKindAndMethod) {
    struct Caso {
        const char *clase, *metodo, *es, *en;
    };
    const Caso casos[] = {{"TENS", "", "   Rests.: TENSION   ", "   Const.: STRESS    "},
                          {"PAND", "ASCE", " Rests.: pandeo ASCE ", " Const.: ASCE buckling"},
                          {"PAND", "PANW", " Rests.: pandeo Omega", " Const.: Omega buckling"},
                          {"PAND", "PANE", " Rests.: pandeo Euler", " Const.: Euler buckling"},
                          {"TEVM", "", "     Rests.: TEVM     ", "     Const.: TEVM     "},
                          {"TO_H", "", "   Rests.: TORS_H    ", "   Const.: TORQ_H    "},
                          {"ESTG", "", "Rests.", "Const."},
                          {"PAND", "XXXX", "Rests.", "Const."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + c.metodo);
        const graphs::TituloGrafica t = graphs::titulo_tensiones(c.clase, c.metodo);
        EXPECT_EQ(t.es, c.es);
        EXPECT_EQ(t.en, c.en);
    }
    EXPECT_EQ(graphs::titulo_esbeltez("ASCE").es, "Rests. Esbeltez ASCE ");
    EXPECT_EQ(graphs::titulo_esbeltez("NORM").en, "   Slender Const.    ");
    EXPECT_EQ(graphs::titulo_esbeltez("OTRA").es, "Rests.");
}

// No restriction with a position: the two lines in the errors file and ERRIRR("REP_SER"), nothing drawn.
TEST_F(GraficasEvolucion, RestrictionSensitivitiesWithoutRestrictions) {
    prueba::CarpetaTemporal carpeta;
    ASSERT_EQ(fileio::abre(40, (carpeta.ruta() / "prueba.err").string(), fileio::Forma::formateado,
                           fileio::Estado::unknown),
              0);
    store::ficheros.IUERR = 40;
    graphs::REP_SER({}, 0, {}, 1, {}, 1, 2, 2, 1.0f, 8);
    ASSERT_EQ(fileio::cierra(40), 0);
    store::ficheros.IUERR = 0;
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto lineas = prueba::lee_lineas(carpeta.ruta() / "prueba.err");
    EXPECT_NE(std::ranges::find(lineas, " **ERROR**"), lineas.end());
    EXPECT_NE(std::ranges::find(lineas, "   No hay restricciones de optimizacion"), lineas.end());
    EXPECT_TRUE(textos_.empty());
}

}  // namespace

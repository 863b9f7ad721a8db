// tests/analysis/evolucion_nl_test.cpp: the evolution window of the non-linear analysis under the
// headless kit: the child window and its caption, the point table (the origin first, 100 rows at most,
// the newest point in the last row), the plot calls and the re-selection of the main drawing target.
#include "analysis/results/evolucion_nl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/no_lineal.h"
#include "model/model.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

// One call of graficosEvolucion as the window made it.
struct Grafico {
    std::vector<float> valores;
    int filas, puntos, columnas, curvas;
    std::string identificador, titulo, eje_x, eje_y;
};

// A clean program with a frame, the drawing hooks recording their calls.
class VentanaEvolucionNL : public ::testing::Test {
  protected:
    std::vector<Grafico> graficos;
    std::vector<int> destinos;  // IGrSelect calls

    VentanaEvolucionNL() {
        prueba::reinicia_todo();
        EXPECT_EQ(kit::abre_marco(kit::kEstiloMenuSistema, {0, 0, 800, 600}, 0, {}, "Marco"), 0);
        analysis::ganchos_no_lineal.graficosEvolucion =
            [this](std::span<const float> v, int filas, int puntos, int columnas, int curvas,
                   std::string_view id, std::string_view titulo, std::string_view x, std::string_view y) {
                graficos.push_back({{v.begin(), v.end()},
                                    filas,
                                    puntos,
                                    columnas,
                                    curvas,
                                    std::string(id),
                                    std::string(titulo),
                                    std::string(x),
                                    std::string(y)});
            };
        analysis::ganchos_no_lineal.IGrSelect = [this](int destino) { destinos.push_back(destino); };
    }
    static void punto(double facacu, double dfac) {
        model::estado_no_lineal.FACACU = facacu;
        model::estado_no_lineal.DFAC = dfac;
    }
    static float fila(int i, int columna) {
        return analysis::evolucion_nl
            .tabla[static_cast<std::size_t>((columna - 1) * analysis::kPuntosEvolucion + i - 1)];
    }
};

// "ABRIR": a child window of the frame with its caption, the open flag, no points counted and the
// origin drawn as the one point; the plot's texts padded to their lengths.
TEST_F(VentanaEvolucionNL, OpenShowsChildWithCaptionAndOrigin) {
    punto(3.0, 0.5);
    analysis::VentanaEvolucionNL("ABRIR");
    const analysis::EstadoEvolucionNL& v = analysis::evolucion_nl;
    ASSERT_GT(v.ventana, 0);
    EXPECT_EQ(v.abierta, 1);
    EXPECT_EQ(v.puntos, 0);
    EXPECT_TRUE(kit::existe_ventana(v.ventana));
    ASSERT_EQ(kit::selecciona_ventana(v.ventana), 0);
    EXPECT_EQ(kit::texto_titulo(), "Evolución Análisis No Lineal");
    ASSERT_EQ(graficos.size(), 1U);
    const Grafico& g = graficos[0];
    EXPECT_EQ(g.filas, 100);
    EXPECT_EQ(g.puntos, 1);
    EXPECT_EQ(g.columnas, 2);
    EXPECT_EQ(g.curvas, 2);
    EXPECT_EQ(g.valores.size(), 200U);
    EXPECT_EQ(g.valores[0], 0.0F);
    EXPECT_EQ(g.valores[100], 0.0F);
    EXPECT_EQ(g.identificador, "ANL ");
    EXPECT_EQ(g.titulo, store::rellena("Evolución análisis no lineal", 30));
    EXPECT_EQ(g.eje_x, store::rellena("Iteración", 20));
    EXPECT_EQ(g.eje_y, store::rellena("Factor de carga", 20));
}

// 150 "SEGUIR" calls leave 100 points: rows 1..99 hold calls 1..99, row 100 the 150th; the first call
// overwrites the origin; every call draws its count of points.
TEST_F(VentanaEvolucionNL, FollowKeepsHundredPointsNewestLast) {
    analysis::VentanaEvolucionNL("ABRIR");
    graficos.clear();
    for (int i = 1; i <= 150; ++i) {
        punto(0.25 * i, 1.0 / i);
        analysis::VentanaEvolucionNL("SEGUIR");
    }
    EXPECT_EQ(analysis::evolucion_nl.puntos, 100);
    const struct { int fila, llamada; } casos[] = {{1, 1}, {2, 2}, {99, 99}, {100, 150}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        EXPECT_EQ(fila(c.fila, 1), static_cast<float>(0.25 * c.llamada));
        EXPECT_EQ(fila(c.fila, 2), static_cast<float>(1.0 / c.llamada));
    }
    ASSERT_EQ(graficos.size(), 150U);
    EXPECT_EQ(graficos[0].puntos, 1);
    EXPECT_EQ(graficos[98].puntos, 99);
    EXPECT_EQ(graficos[99].puntos, 100);
    EXPECT_EQ(graficos[149].puntos, 100);
    EXPECT_EQ(graficos[149].valores[99], static_cast<float>(0.25 * 150));
    EXPECT_TRUE(destinos.empty());
}

// "CERRAR" and "SEGUIR" by the state of the window: an open window is closed (its table kept) and the
// main target selected; on a closed window both only select the main target and draw nothing.
TEST_F(VentanaEvolucionNL, CloseAndFollowByWindowState) {
    struct Caso {
        const char* id;
        bool abierta;
        const char* modo;
    };
    const Caso casos[] = {{"close open", true, "CERRAR"},
                          {"close closed", false, "CERRAR"},
                          {"follow closed", false, "SEGUIR"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        analysis::reinicia_evolucion_nl();
        int ventana = 0;
        if (c.abierta) {
            analysis::VentanaEvolucionNL("ABRIR");
            punto(1.5, 0.5);
            analysis::VentanaEvolucionNL("SEGUIR");
            ventana = analysis::evolucion_nl.ventana;
        }
        graficos.clear();
        destinos.clear();
        const analysis::EstadoEvolucionNL antes = analysis::evolucion_nl;
        analysis::VentanaEvolucionNL(c.modo);
        EXPECT_EQ(destinos, std::vector<int>{1});
        EXPECT_TRUE(graficos.empty());
        EXPECT_EQ(analysis::evolucion_nl.abierta, 0);
        EXPECT_EQ(analysis::evolucion_nl.ventana, 0);
        EXPECT_EQ(analysis::evolucion_nl.puntos, antes.puntos);
        EXPECT_EQ(analysis::evolucion_nl.tabla, antes.tabla);
        if (c.abierta) {
            EXPECT_FALSE(kit::existe_ventana(ventana));
        }
    }
}

// Without a frame the kit opens no child window: the window stays closed and nothing is drawn.
TEST_F(VentanaEvolucionNL, NoFrameNoWindow) {
    kit::cierra_marco();
    analysis::VentanaEvolucionNL("ABRIR");
    EXPECT_EQ(analysis::evolucion_nl.abierta, 0);
    EXPECT_EQ(analysis::evolucion_nl.ventana, 0);
    EXPECT_TRUE(graficos.empty());
}

}  // namespace

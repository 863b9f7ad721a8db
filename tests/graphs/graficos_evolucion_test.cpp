// Tests of graphs/graficos_evolucion.cpp: the line and stacked-bar evolution charts read back from the
// kit's log of presentation calls: ranges, scale suffixes and scaled values worked out by hand, the
// warning for too many series, the whole recorded call sequence of a small chart of each kind, and the
// chart drawn into a window (its pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "tests/support/soporte.h"
#include "tests/view3d/arnes_gl.h"
#include "view3d/view3d.h"

namespace {

namespace sp = kit::sin_pantalla;

class Evolucion : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
        prueba::reinicia_dibujo();
        kit::olvida_registro_pg();
    }
    void TearDown() override { sp::reinicia_graficos(); }
    // The log lines that start with a prefix.
    static std::vector<std::string> lineas(std::string_view prefijo) {
        std::vector<std::string> r;
        for (const std::string& l : kit::registro_pg())
            if (l.starts_with(prefijo)) r.push_back(l);
        return r;
    }
    static std::string una(std::string_view prefijo) {
        const auto r = lineas(prefijo);
        return r.empty() ? std::string() : r.back();
    }
};

// nSets series of nValues values, vals(mValues, *) by columns: value i of series c is f(c, i).
template <typename F>
std::vector<float> series(int mValues, int nSets, int nValues, F f) {
    std::vector<float> v(static_cast<std::size_t>(mValues * nSets), 0.0f);
    for (int c = 1; c <= nSets; ++c)
        for (int i = 1; i <= nValues; ++i) v[static_cast<std::size_t>((c - 1) * mValues + i - 1)] = f(c, i);
    return v;
}

TEST_F(Evolucion, graficosEvolucion_RangesAndScales) {
    struct Caso {
        const char* id;
        const char* nombre;
        float desde, hasta;  // values of one series, evenly from desde to hasta over 5 points
        const char* rangos;
        const char* titulo;
        const char* valores;  // the scaled series' first and last value
    };
    const Caso casos[] = {
        // m = 2500: f = 1000, -0.2 -> trunc(-0.2) / 1000 = 0, 2500 -> 2.5, 150 -> 0.15.
        {"VARS", "VARS", 150.0f, 2500.0f, "rangos x 1 5 y 0 2.5 z 0 1",
         "titulo principal \"Var/1.0E+03\" 0.5 \"C\"", "lineas 1 n 5 y 0.15 .. 2.5"},
        // m = 0.2: no scale, suffix three blanks (recortadas away).
        {"REST", "REST", 0.001f, 0.05f, "rangos x 1 5 y -0.2 0.05 z 0 1",
         "titulo principal \"Var\" 0.5 \"C\"", "lineas 1 n 5 y 0.001 .. 0.05"},
        // All zero: -1..1.
        {"cero", "FUNS", 0.0f, 0.0f, "rangos x 1 5 y -1 1 z 0 1", "titulo principal \"Var\" 0.5 \"C\"",
         "lineas 1 n 5 y 0 .. 0"},
        // Below -2: the bottom stays at -2; m = 2, no scale.
        {"negativo", "VARS", -50.0f, 1.0f, "rangos x 1 5 y -2 1 z 0 1", "titulo principal \"Var\" 0.5 \"C\"",
         "lineas 1 n 5 y -50 .. 1"},
        // m = 150000: f = 100000, suffix /1.0E+05.
        {"grande", "PENS", 1000.0f, 150000.0f, "rangos x 1 5 y 0 1.5 z 0 1",
         "titulo principal \"Var/1.0E+05\" 0.5 \"C\"", "lineas 1 n 5 y 0.01 .. 1.5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        kit::olvida_registro_pg();
        const auto v = series(8, 1, 5, [&](int, int i) {
            return c.desde + (c.hasta - c.desde) * static_cast<float>(i - 1) / 4.0f;
        });
        graphs::graficosEvolucion(v, 8, 5, 2, 1, c.nombre, "Var  ", "Iteración", "Valor");
        EXPECT_EQ(una("rangos"), c.rangos);
        EXPECT_EQ(una("titulo principal"), c.titulo);
        EXPECT_EQ(una("lineas"), c.valores);
    }
}

TEST_F(Evolucion, graficosEvolucion_TooManySeriesWarnsAndDrawsWhatFits) {
    const prueba::Registros registros;  // the warning (mode SEGUIR) goes to the warnings file
    const auto v = series(6, 12, 6, [](int c, int i) { return static_cast<float>(c * i); });
    graphs::graficosEvolucion(v, 6, 6, 10, 12, "VARS", "T", "x", "y");
    const auto recortadas =
        [](std::vector<std::string> l) {  // the record's leading blank and trailing ones off
            for (auto& x : l) x = std::string(store::recorta(x)).substr(x.empty() ? 0 : 1);
            return l;
        };
    const std::vector<std::string> aviso = recortadas(registros.avs());
    ASSERT_GE(aviso.size(), 3u);
    EXPECT_EQ(aviso[aviso.size() - 3], "¡ ATENCION ! En graficosEvolucion");
    EXPECT_EQ(aviso[aviso.size() - 2], "  nSets =   12 > mSets =   10");
    EXPECT_EQ(aviso[aviso.size() - 1], "  Se continua con nSets = mSets =   10");
    EXPECT_EQ(lineas("lineas").size(), 10u);
    EXPECT_EQ(una("lineas"), "lineas 10 n 6 y 10 .. 60");
    EXPECT_EQ(una("inicia"), "inicia tipo 4 estilo 0 conjuntos 10 nx 6 ny 1 2D opcion \"P\"");
    // Too many values: the two lines and mValues values.
    graphs::graficosEvolucion(v, 6, 9, 12, 1, "VARS", "T", "x", "y");
    const std::vector<std::string> otro = recortadas(registros.avs());
    ASSERT_EQ(otro.size(), aviso.size() + 2);
    EXPECT_EQ(otro.back(), "  nValues =    9 > mValues =    6");
    EXPECT_EQ(una("lineas"), "lineas 1 n 6 y 1 .. 6");
}

// The whole recorded call sequence of a small line chart (two series of three values) and of the
// non-linear analysis' empty chart (one value: no curves).
TEST_F(Evolucion, graficosEvolucion_RecordedCalls) {
    const auto v = series(4, 2, 3, [](int c, int i) { return static_cast<float>(c + i); });
    graphs::graficosEvolucion(v, 4, 3, 2, 2, "VARS", "Variables", "Generación", "Valor");
    const std::int32_t fondo = view3d::paleta.FondoF.compuesto;
    const std::int32_t rojo = view3d::color_de_numero(7), azul = view3d::color_de_numero(19);
    const std::vector<std::string> esperado = {"inicia tipo 4 estilo 0 conjuntos 2 nx 3 ny 1 2D opcion \"P\"",
                                               "borra " + std::to_string(fondo),
                                               "serie 1 linea -1 simbolo 1 color " + std::to_string(rojo),
                                               "serie 2 linea -1 simbolo 2 color " + std::to_string(azul),
                                               "rangos x 1 3 y -0.2 5 z 0 1",
                                               "area 0.14 0.975 0.2 0.85",
                                               "color black",
                                               "fuente 102",
                                               "caracteres 0.03 0.06",
                                               "titulo principal \"Variables\" 0.5 \"C\"",
                                               "caracteres 0.025 0.045",
                                               "titulo x \"Generación\" 0.7 \"C\"",
                                               "titulo y \"Valor\" 0.8 \"CV\"",
                                               "marco",
                                               "eje y \"N\": 0 2 4",
                                               "eje x \"N\": 1.0 1.5 2.0 2.5 3.0",
                                               "lineas 1 n 3 y 2 .. 4",
                                               "lineas 2 n 3 y 3 .. 5",
                                               "termina"};
    EXPECT_EQ(kit::registro_pg(), esperado);
    // The evolution window of the non-linear analysis opens with one value 0 of two series.
    kit::olvida_registro_pg();
    std::vector<float> anl(200, 0.0f);
    graphs::graficosEvolucion(anl, 100, 1, 2, 2, "ANL ", "Evolución análisis no lineal  ", "Iteración",
                              "Factor de carga");
    EXPECT_EQ(una("rangos"), "rangos x 1 1 y -1 1 z 0 1");
    EXPECT_EQ(una("titulo principal"), "titulo principal \"Evolución análisis no lineal\" 0.5 \"C\"");
    EXPECT_TRUE(lineas("lineas").empty());
    // Printing: no clear, a printed page instead of the window's frame.
    prueba::CarpetaTemporal carpeta;
    kit::fija_cola_impresion(carpeta.ruta().string());
    kit::olvida_registro_pg();
    graphs::impresion_graficos.imprimir = 1;
    graphs::graficosEvolucion(v, 4, 3, 2, 2, "VARS", "Variables", "Generación", "Valor");
    graphs::impresion_graficos.imprimir = 0;
    EXPECT_TRUE(lineas("borra").empty());
    EXPECT_EQ(kit::registro_pg().back(), "fin de pagina");
}

TEST_F(Evolucion, barrasEvolucion_ScalesAndRecordedCalls) {
    struct Caso {
        const char* id;
        float valor;  // every value of the two series of four
        float ytop;
        const char* rangos;
        const char* titulo;
    };
    const Caso casos[] = {
        // Totals 5e6: top 5.5e6, k = trunc(6.74 / 3) = 2, f = 1e6; bottom 0.9 x 2.5e6 / 1e6 = 2.25.
        {"millones", 2.5e6f, 0.0f, "rangos x 1 4 y 2.25 5.5 z 0 1",
         "titulo principal \"Pesos /1.0E+6\" 0.5 \"C\""},
        // Top 0.0005 given: k = trunc(-3.3 / 3) = -1, f = 1e-3, values x 1000.
        {"milesimas", 0.0002f, 0.0005f, "rangos x 1 4 y 0.18 0.5 z 0 1",
         "titulo principal \"Pesos /1.0E-3\" 0.5 \"C\""},
        // Between: no scale, no suffix.
        {"unidades", 3.0f, 0.0f, "rangos x 1 4 y 2.7 6.6 z 0 1", "titulo principal \"Pesos\" 0.5 \"C\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        kit::olvida_registro_pg();
        const auto v = series(5, 2, 4, [&](int, int) { return c.valor; });
        graphs::barrasEvolucion(v, 5, 4, 0, 2, "FUNS", "Pesos", "Generación", "Peso", c.ytop);
        EXPECT_EQ(una("rangos"), c.rangos);
        EXPECT_EQ(una("titulo principal"), c.titulo);
    }
    // The whole sequence of the last chart.
    const std::int32_t rojo = view3d::color_de_numero(7), verde = view3d::color_de_numero(13);
    const std::vector<std::string> esperado = {
        "inicia tipo 2 estilo 1024 conjuntos 2 nx 4 ny 1 2D opcion \"P\"",
        "borra " + std::to_string(view3d::paleta.FondoF.compuesto),
        "serie 1 linea -4 simbolo 0 color " + std::to_string(rojo),
        "serie 2 linea -4 simbolo 0 color " + std::to_string(verde),
        "rangos x 1 4 y 2.7 6.6 z 0 1",
        "area 0.125 0.975 0.2 0.85",
        "color black",
        "caracteres 0.03 0.06",
        "titulo principal \"Pesos\" 0.5 \"C\"",
        "caracteres 0.025 0.075",
        "titulo x \"Generación\" 0.7 \"C\"",
        "titulo y \"Peso\" 0.8 \"CV\"",
        "color " + std::to_string(view3d::color_de_numero(view3d::paleta.GrisO)),
        "marco",
        "caracteres 0.02 0.055",
        "color black",
        "eje x \"TN\": 1 2 3 4",
        "eje y \"N\": 3 4 5 6",
        "barras conjuntos 2 n 4",
        "termina"};
    EXPECT_EQ(kit::registro_pg(), esperado);
}

// Colours to a unit a channel (the kit composes a palette colour by truncation, the test rounds).
bool cerca(const prueba::Rgb& a, const prueba::Rgb& b) {
    for (std::size_t k = 0; k < 3; ++k)
        if (std::abs(static_cast<int>(a[k]) - static_cast<int>(b[k])) > 1) return false;
    return true;
}

// Drawn into a window: the curves in their colours inside the plotting area, the background around.
TEST_F(Evolucion, graficosEvolucion_DrawsIntoTheCurrentWindow) {
    ASSERT_EQ(kit::abre_marco(0, {0, 0, 900, 700}, 0, {}, "Marco"), 0);
    const int v = kit::abre_ventana(0, {10, 10, 500, 400}, 0, 0, "Evolución");
    ASSERT_EQ(kit::selecciona_ventana(v), 0);
    const auto vals = series(10, 2, 10, [](int c, int i) { return static_cast<float>(c * i * i); });
    graphs::graficosEvolucion(vals, 10, 10, 2, 2, "VARS", "Evolución", "Iteración", "Valor");
    kit::Imagen im;
    ASSERT_EQ(kit::imagen_ventana(v, im), 0);
    const prueba::Rgb fondo = prueba::rgb_paleta(view3d::paleta.FondoF.numero);
    const prueba::Rgb rojo = prueba::rgb_paleta(7), azul = prueba::rgb_paleta(19);
    int n_fondo = 0, n_rojo = 0, n_azul = 0, fuera = 0;
    for (int y = 0; y < im.alto; ++y)
        for (int x = 0; x < im.ancho; ++x) {
            const auto i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(im.ancho) +
                                static_cast<std::size_t>(x));
            const prueba::Rgb p{im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]};
            n_fondo += cerca(p, fondo);
            const bool curva = cerca(p, rojo) || cerca(p, azul);
            n_rojo += cerca(p, rojo);
            n_azul += cerca(p, azul);
            const double fx = static_cast<double>(x) / im.ancho, fy = 1.0 - static_cast<double>(y) / im.alto;
            if (curva && (fx < 0.13 || fx > 0.985 || fy < 0.19 || fy > 0.86)) ++fuera;
        }
    EXPECT_GT(n_fondo, im.ancho * im.alto / 2);
    EXPECT_GT(n_rojo, 100);
    EXPECT_GT(n_azul, 100);
    EXPECT_EQ(fuera, 0);
    kit::termina();
}

}  // namespace

// Tests of platform/kit/presentacion.cpp: the presentation graphics drawn off-screen into a window of
// the headless kit: axis numbering against steps worked out by hand, view angles, gridding of scattered
// points by hand, filled contours of the plane z = x (bands monotone in x, one colour a level), a 3-D
// surface inside its plotting area, the default palette, a chart saved as PNG and a printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;
constexpr std::int32_t kBlanco = 0xFFFFFF;

class Presentacion : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
        ASSERT_EQ(kit::abre_marco(0, {0, 0, 800, 600}, 0, {}, "Marco"), 0);
        ventana_ = kit::abre_ventana(0, {10, 10, 400, 300}, 0, 0, "Grafico");
        ASSERT_GT(ventana_, 0);
        ASSERT_EQ(kit::selecciona_ventana(ventana_), 0);
        const kit::Medidas m = kit::medidas_ventana();
        ancho_ = m.ancho;
        alto_ = m.alto;
        ASSERT_GT(ancho_, 100);
        ASSERT_GT(alto_, 100);
    }
    void TearDown() override {
        sp::reinicia_graficos();
        kit::termina();
    }
    // The window's pixels after the chart.
    void lee() {
        kit::termina_pg();
        ASSERT_EQ(kit::imagen_ventana(ventana_, imagen_), 0);
        ASSERT_EQ(imagen_.ancho, ancho_);
    }
    // Pixel at window fractions (x from the left, y from the bottom) as an RGB word.
    [[nodiscard]] std::int32_t en(int x, int y) const {
        const auto i = 4 * (static_cast<std::size_t>(alto_ - 1 - y) * static_cast<std::size_t>(ancho_) +
                            static_cast<std::size_t>(x));
        return imagen_.rgba[i] + 256 * imagen_.rgba[i + 1] + 65536 * imagen_.rgba[i + 2];
    }
    [[nodiscard]] std::string ultima() const { return kit::registro_pg().back(); }
    int ventana_ = 0, ancho_ = 0, alto_ = 0;
    kit::Imagen imagen_;
};

// Ticks every 1, 2 or 5 times a power of ten, the least step at least a fifth of the range.
TEST_F(Presentacion, eje_pg_NumberingWorkedOutByHand) {
    struct Caso {
        float a, b;
        const char* linea;
    };
    const Caso casos[] = {
        {0.0f, 2.5f, "eje y \"N\": 0.0 0.5 1.0 1.5 2.0 2.5"},              // range/5 = 0.5
        {-0.2f, 0.05f, "eje y \"N\": -0.20 -0.15 -0.10 -0.05 0.00 0.05"},  // 0.05
        {1.0f, 5.0f, "eje y \"N\": 1 2 3 4 5"},                            // 0.8 -> 1
        {0.0f, 123456.0f, "eje y \"N\": 0 50000 100000"},                  // 24691 -> 50000
        {-1.0f, 1.0f, "eje y \"N\": -1.0 -0.5 0.0 0.5 1.0"},               // 0.4 -> 0.5
        {3.0f, 3.0f, "eje y \"N\":"},                                      // empty range: no ticks
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        kit::inicia_pg({kit::TipoGrafico::lineas, 0, 1, 5, 1, false, "P"});
        kit::rangos_pg(1.0f, 5.0f, c.a, c.b);
        kit::eje_pg('y', "N");
        EXPECT_EQ(ultima(), c.linea);
    }
    // A bar chart numbers its categories: all up to 20, else the first and every nice step.
    kit::inicia_pg({kit::TipoGrafico::barras_apiladas, 1024, 2, 4, 1, false, "P"});
    kit::eje_pg('x', "TN");
    EXPECT_EQ(ultima(), "eje x \"TN\": 1 2 3 4");
    kit::inicia_pg({kit::TipoGrafico::barras, 0, 1, 45, 1, false, "P"});
    kit::eje_pg('x', "N");
    EXPECT_EQ(ultima(), "eje x \"N\": 1 10 20 30 40");
}

TEST_F(Presentacion, vista_pg_RotationAndElevationNormalised) {
    struct Caso {
        float r, e, r_esperada, e_esperada;
    };
    const Caso casos[] = {{0, 22.5f, 0, 22.5f}, {360, 50, 0, 45}, {-90, -5, 270, 0},
                          {-400, 10, 0, 10},    {725, 45, 0, 45}, {359, 30, 359, 30}};
    for (const Caso& c : casos) {
        kit::vista_pg(c.r, c.e);
        char b[80];
        std::snprintf(b, sizeof b, "vista %g %g", c.r_esperada, c.e_esperada);
        EXPECT_EQ(ultima(), b);
    }
}

// Three points onto a 3 x 3 grid over 0..2 x 0..2 with half-widths 1: weights 1 / (ux^2 + uy^2).
TEST_F(Presentacion, rejilla_pg_ByHand) {
    kit::inicia_pg({kit::TipoGrafico::superficie, 0, 1, 3, 3, false, "G"});
    kit::rangos_pg(0.0f, 2.0f, 0.0f, 2.0f);
    const std::array<float, 3> x{0, 1, 2}, y{0, 0, 2}, z{10, 20, 30};
    std::array<float, 9> g{};
    ASSERT_EQ(kit::rejilla_pg(x, y, z, 3, 3, 2.0f, 2.0f, g), 0);
    // (0,0) on point 1; (1,0) on point 2; (2,0) sees only point 2; (1,1): weights 0.5, 1, 0.5 ->
    // (5 + 20 + 15) / 2 = 20; (0,2) sees none: the nearest (point 1, first of a tie) gives 10.
    EXPECT_NEAR(g[0], 10.0f, 1e-4f);
    EXPECT_NEAR(g[1], 20.0f, 1e-4f);
    EXPECT_NEAR(g[2], 20.0f, 1e-4f);
    EXPECT_NEAR(g[4], 20.0f, 1e-4f);
    EXPECT_NEAR(g[6], 10.0f, 1e-4f);
    EXPECT_NEAR(g[8], 30.0f, 1e-4f);
    // (0,1): point 1 (0,-1) weight 1 and point 2 (1,-1) weight 0.5 -> (10 + 10) / 1.5.
    EXPECT_NEAR(g[3], 20.0f / 1.5f, 1e-4f);
    std::array<float, 9> intacta{};
    intacta.fill(-7.0f);
    EXPECT_EQ(kit::rejilla_pg({}, {}, {}, 3, 3, 2.0f, 2.0f, intacta), 1);
    EXPECT_EQ(kit::rejilla_pg(x, y, z, 1, 3, 2.0f, 2.0f, intacta), 1);
    EXPECT_EQ(intacta[0], -7.0f);
}

TEST_F(Presentacion, banda_pg_OneColourALevel) {
    const std::array<float, 3> n{1.0f, 2.0f, 3.0f};
    struct Caso {
        float v;
        int banda;
    };
    for (const Caso c :
         {Caso{0.0f, 1}, Caso{1.0f, 1}, Caso{1.99f, 1}, Caso{2.0f, 2}, Caso{3.0f, 3}, Caso{9.0f, 3}})
        EXPECT_EQ(kit::banda_pg(c.v, n), c.banda) << c.v;
}

// The plane z = x as filled contours with 30 levels zmin + k (zmax - zmin) / 31: along a row the
// colours follow the palette entries in rising order, and 30 of them show.
TEST_F(Presentacion, contornos_pg_PlaneGivesMonotoneBands) {
    std::vector<std::int32_t> colores;  // 31 distinct colours
    for (int k = 1; k <= kit::kColoresContorno; ++k)
        colores.push_back(8 * k + 256 * (255 - 8 * k) + 65536 * 40);
    kit::carga_paleta_pg(colores);
    EXPECT_EQ(ultima(), "paleta 31 colores");
    EXPECT_EQ(kit::color_paleta(31), colores.back());
    constexpr int nx = 31, ny = 2;
    std::vector<float> z(nx * ny);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) z[static_cast<std::size_t>(j * nx + i)] = static_cast<float>(i);
    std::vector<float> niveles;
    for (int k = 1; k <= 30; ++k) niveles.push_back(30.0f * static_cast<float>(k) / 31.0f);
    kit::inicia_pg({kit::TipoGrafico::superficie, 0, 1, nx, ny, false, "G"});
    kit::borra_pg(kBlanco);
    kit::area_pg(0.1f, 0.9f, 0.2f, 0.8f);
    kit::rangos_pg(0.0f, 30.0f, 0.0f, 1.0f);
    kit::contornos_pg(z, niveles, 4);
    lee();
    std::map<std::int32_t, int> entrada;  // colour -> palette entry
    for (int k = 1; k <= kit::kColoresContorno; ++k) entrada[kit::color_entrada_rgb(k)] = k;
    const int y = alto_ / 2;
    int anterior = 0;
    std::vector<int> vistas;
    for (int x = static_cast<int>(0.1 * ancho_) + 2; x < static_cast<int>(0.9 * ancho_) - 2; ++x) {
        const auto e = entrada.find(en(x, y));
        ASSERT_NE(e, entrada.end()) << "x " << x;
        EXPECT_GE(e->second, anterior) << "x " << x;
        if (e->second != anterior) vistas.push_back(e->second);
        anterior = e->second;
    }
    EXPECT_EQ(vistas.size(), 30u);
    EXPECT_EQ(vistas.front(), 1);
    EXPECT_EQ(vistas.back(), 30);
    EXPECT_EQ(en(5, y), kBlanco);  // outside the plotting area
    // The default palette again: entry i is the grey 255 - i.
    kit::restaura_paleta_pg();
    EXPECT_EQ(kit::color_paleta(31), -1);
    EXPECT_EQ(kit::color_entrada_rgb(255), 0);
    EXPECT_EQ(kit::color_entrada_rgb(240), 15 + 256 * 15 + 65536 * 15);
    EXPECT_EQ(kit::color_entrada_rgb(223), 32 + 256 * 32 + 65536 * 32);
}

// A 3-D surface lights pixels inside its plotting area only, and many of them.
TEST_F(Presentacion, superficie_pg_InsideItsArea) {
    constexpr int n = 20;
    std::vector<float> z(n * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            z[static_cast<std::size_t>(j * n + i)] = static_cast<float>((i - 10) * (j - 8));
    for (const float rotacion : {0.0f, 35.0f, 200.0f}) {
        SCOPED_TRACE(rotacion);
        kit::inicia_pg({kit::TipoGrafico::superficie, 513, 1, n, n, true, "G"});
        kit::borra_pg(kBlanco);
        kit::area_pg(0.3f, 0.7f, 0.25f, 0.75f);
        kit::rangos_pg(0.0f, 1.0f, 0.0f, 1.0f, -100.0f, 100.0f);
        kit::vista_pg(rotacion, 30.0f);
        kit::estilo_superficie_pg(4, 131 + 256 * 131 + 65536 * 131);
        kit::superficie_pg(z, {});
        lee();
        int dentro = 0, fuera = 0;
        for (int y = 0; y < alto_; ++y)
            for (int x = 0; x < ancho_; ++x) {
                if (en(x, y) == kBlanco) continue;
                const bool en_area =
                    x >= static_cast<int>(0.3 * ancho_) - 1 && x <= static_cast<int>(0.7 * ancho_) + 1 &&
                    y >= static_cast<int>(0.25 * alto_) - 1 && y <= static_cast<int>(0.75 * alto_) + 1;
                (en_area ? dentro : fuera) += 1;
            }
        EXPECT_EQ(fuera, 0);
        EXPECT_GT(dentro, ancho_ * alto_ / 20);
    }
}

// Coloured by contour levels: the quads take the colour sets of their bands, low ones at the low end.
TEST_F(Presentacion, superficie_pg_ContourColouring) {
    std::vector<std::int32_t> colores;
    for (int k = 1; k <= kit::kColoresContorno; ++k) colores.push_back(8 * k + 65536 * (255 - 8 * k));
    kit::carga_paleta_pg(colores);
    constexpr int n = 31;
    std::vector<float> z(n * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) z[static_cast<std::size_t>(j * n + i)] = static_cast<float>(i);
    std::vector<float> niveles;
    for (int k = 1; k <= 30; ++k) niveles.push_back(30.0f * static_cast<float>(k) / 31.0f);
    kit::inicia_pg({kit::TipoGrafico::superficie, 513, 1, n, n, true, "G"});
    kit::borra_pg(kBlanco);
    kit::area_pg(0.1f, 0.9f, 0.1f, 0.9f);
    kit::rangos_pg(0.0f, 30.0f, 0.0f, 30.0f, 0.0f, 30.0f);
    kit::vista_pg(0.0f, 45.0f);
    kit::superficie_pg(z, niveles);
    lee();
    std::map<std::int32_t, int> entrada;
    for (int k = 1; k <= kit::kColoresContorno; ++k) entrada[colores[static_cast<std::size_t>(k - 1)]] = k;
    std::map<int, int> vistas;  // entry -> count of pixels
    for (int y = 0; y < alto_; ++y)
        for (int x = 0; x < ancho_; ++x)
            if (const auto e = entrada.find(en(x, y)); e != entrada.end()) ++vistas[e->second];
    EXPECT_GE(vistas.size(), 25u);
    EXPECT_EQ(vistas.count(31), 0u);  // 30 levels, 30 colour sets
    // With the view turned 0 the low values are on the left: the first band left of the last.
    int x1 = ancho_, x30 = 0;
    for (int y = 0; y < alto_; ++y)
        for (int x = 0; x < ancho_; ++x) {
            if (en(x, y) == colores[0]) x1 = std::min(x1, x);
            if (en(x, y) == colores[29]) x30 = std::max(x30, x);
        }
    EXPECT_LT(x1, ancho_ / 3);
    EXPECT_GT(x30, 2 * ancho_ / 3);
}

// Texts, frame and axes of a line chart land in the window; the image saves as PNG and a printed
// chart becomes a spooled page.
TEST_F(Presentacion, ChartSavesAsPngAndPrints) {
    prueba::CarpetaTemporal carpeta;
    kit::fija_cola_impresion(carpeta.ruta().string());
    kit::inicia_pg({kit::TipoGrafico::lineas, 0, 1, 3, 1, false, "P"});
    kit::borra_pg(kBlanco);
    kit::area_pg(0.14f, 0.975f, 0.2f, 0.85f);
    kit::rangos_pg(1.0f, 3.0f, 0.0f, 2.0f);
    kit::color_nombre_pg("black");
    kit::caracteres_pg(0.03f, 0.06f);
    kit::titulo_pg(kit::TituloPg::principal, "Titulo", 0.5f, "C");
    kit::titulo_pg(kit::TituloPg::y, "Eje", 0.5f, "CV");
    kit::marco_pg();
    kit::eje_pg('x', "N");
    const std::array<float, 3> y{0.0f, 2.0f, 1.0f};
    kit::serie_pg(1, -1, 1, 0x0000FF);
    kit::lineas_pg(1, y);
    kit::texto_pg(0.8f, 0.04f, "libre");
    EXPECT_EQ(ultima(), "texto 0.8 0.04 \"libre\"");
    lee();
    int rojos = 0, negros_arriba = 0, negros_izquierda = 0;
    for (int yy = 0; yy < alto_; ++yy)
        for (int x = 0; x < ancho_; ++x) {
            const std::int32_t c = en(x, yy);
            rojos += c == 0x0000FF;
            negros_arriba += c == 0 && yy > static_cast<int>(0.86 * alto_);
            negros_izquierda += c == 0 && x < static_cast<int>(0.13 * ancho_);
        }
    EXPECT_GT(rojos, 50);
    EXPECT_GT(negros_arriba, 30);     // the title above the area
    EXPECT_GT(negros_izquierda, 30);  // the turned y title left of it
    int libre = 0;                    // the free text, below the x numbering
    for (int yy = 0; yy < static_cast<int>(0.09 * alto_); ++yy)
        for (int x = static_cast<int>(0.8 * ancho_); x < ancho_; ++x) libre += en(x, yy) == 0;
    EXPECT_GT(libre, 20);
    const std::string png = carpeta.archivo("grafico.png");
    ASSERT_EQ(kit::guarda_imagen_ventana(ventana_, png), 0);
    kit::Imagen leida;
    ASSERT_EQ(kit::lee_png(png, leida), 0);
    EXPECT_EQ(leida.ancho, ancho_);
    const int trabajos = kit::trabajos_impresos();
    EXPECT_EQ(kit::fin_pagina_pg(), 0);
    EXPECT_EQ(kit::trabajos_impresos(), trabajos + 1);
}

// A bold title narrowed to fit its window into cells narrower than 6 pixels is written in the regular
// weight (a bold "v" 5 pixels wide fused its arms into a bar, the "¥" of a genetic run's titles): its
// pixels are those of the same title in the regular face. At 7 pixels it stays bold. The cell width is
// 98 % of the window's width over the title's length, truncated: n = 0.98 w / 5 characters give 5 pixels,
// 0.98 w / 7 give 7.
TEST_F(Presentacion, NarrowBoldTitleIsWrittenRegular) {
    const auto titulo = [&](int fuente, int n) {
        kit::inicia_pg({kit::TipoGrafico::lineas, 0, 1, 3, 1, false, "P"});
        kit::borra_pg(kBlanco);
        kit::area_pg(0.14f, 0.975f, 0.2f, 0.85f);
        kit::color_nombre_pg("black");
        kit::fuente_pg(fuente);
        kit::caracteres_pg(0.03f, 0.06f);
        std::string t;
        for (int k = 0; k < n; ++k) t += k % 2 == 0 ? 'v' : 'V';
        kit::titulo_pg(kit::TituloPg::principal, t, 0.5f, "C");
        lee();
        return imagen_.rgba;
    };
    const int estrecho = static_cast<int>(0.98f * static_cast<float>(ancho_)) / 5,
              ancho = static_cast<int>(0.98f * static_cast<float>(ancho_)) / 7;
    ASSERT_EQ(static_cast<int>(0.98f * static_cast<float>(ancho_)) / estrecho, 5);
    ASSERT_EQ(static_cast<int>(0.98f * static_cast<float>(ancho_)) / ancho, 7);
    const auto regular = titulo(0, estrecho);
    ASSERT_NE(std::count(regular.begin(), regular.end(), 0), 0);  // something was written
    EXPECT_EQ(titulo(102, estrecho), regular);
    EXPECT_NE(titulo(102, ancho), titulo(0, ancho));
}

}  // namespace

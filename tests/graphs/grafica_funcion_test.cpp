// Tests of graphs/grafica_funcion.cpp: one function graph drawn off-screen into a panel of 490 x 200
// pixels (the first panel of a 1000 x 803 graph window): the 1-2-5 tick rule, the automatic and given
// ranges, the axis numbers recorded with their font and place, the power-of-ten form, the scale
// failure, bar widths read back from GL feedback, value labels, the deletion of the definition on
// every path, and an 800 x 800 PNG of a whole graph to look at.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "store/store.h"
#include "tests/view3d/arnes_gl.h"

namespace {

using graphs::ajustes_grafica;
using graphs::PkF_orden;
using prueba::ArnesGl;

constexpr store::Nombre kTabla{"TABLA"};

// A text the graph drew, with the font it was drawn in.
struct TextoDibujado {
    float x, y;
    std::string texto;
    int horizontal, vertical, angulo, alto, ancho, color;
};

bool contiene(const std::vector<std::string>& lineas, std::string_view texto) {
    return std::ranges::any_of(lineas,
                               [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

class GraficaFuncion : public ArnesGl {
  protected:
    // The first panel of CoordVentanasFunciones(1000, 803): upper 803, left 0, lower 603, right 490.
    static constexpr std::array<float, 4> kPanel{803.0f, 0.0f, 603.0f, 490.0f};

    void SetUp() override {
        ArnesGl::SetUp();
        graphs::reinicia_capa_2d();
        graphs::reinicia_ajustes_grafica();
        graphs::reinicia_paneles_funciones();
        graphs::paneles_funciones.panel[0] = kPanel;
        graphs::paneles_funciones.panel[1] = {800.0f, 0.0f, 0.0f, 800.0f};  // a whole 800 x 800 window
        graphs::IniAjustesGrafica("TODO");
        for (const char* o : {"EJES", "FUNC"}) PkF_orden(o, 0, {}, "SI", 2);
        PkF_orden("ETIQ", 0, {}, "NO", 2);
        PkF_orden("TTEJ", 2, {}, "", 0);
        PkF_orden("TLEJ", 1, {}, "", 0);
        PkF_orden("CLEJ", view3d::paleta.Negro, {}, "", 0);
        PkF_orden("CLGR", view3d::paleta.GrisB, {}, "", 0);
        PkF_orden("TPFU", 0, {}, "", 0);
        PkF_orden("TLFU", 1, {}, "", 0);
        PkF_orden("CLFU", -1, {}, "", 0);
        PkF_orden("CPFU", -1, {}, "", 0);
        graphs::servicios_grafica.texto_dibujado = [this](float x, float y, std::string_view t) {
            const graphs::EstadoCapa2D& e = graphs::estado_capa_2d;
            textos_.push_back(
                {x, y, std::string(t), e.horizontal, e.vertical, e.angulo, e.alto, e.ancho, e.color_texto});
        };
        abre(1000, 803);
    }
    void TearDown() override {
        graphs::servicios_grafica = {};
        ArnesGl::TearDown();
    }
    // A real table rows x columns, column by column.
    static void tabla(int filas, int columnas, const std::vector<float>& valores) {
        if (store::EXISTE_B(kTabla)) {
            ASSERT_EQ(store::BORRA(kTabla), 0);
        }
        ASSERT_EQ(store::crea<float>(kTabla, filas, columnas), 0);
        std::ranges::copy(valores, store::vista<float>(kTabla).begin());
    }
    // The graph of functions 1..NF, points 1..NPT of the VARFUN table, abscissae by order; the fallo flag.
    int grafica(int NF, int NPT, int panel = 1, int redibuja = 0) {
        std::vector<std::int32_t> f(static_cast<std::size_t>(NF)), p(static_cast<std::size_t>(NPT));
        for (int i = 0; i < NF; ++i) f[static_cast<std::size_t>(i)] = i + 1;
        for (int j = 0; j < NPT; ++j) p[static_cast<std::size_t>(j)] = j + 1;
        int fallo = -1;
        graphs::DibujaGrafica(kTabla, "VARFUN", NF, f, NPT, p, "ORDEN", panel, 1.0f, redibuja, fallo);
        return fallo;
    }
    // The recorded non-empty level texts of one alignment: (2, 1) the title and the x numbers, (3, 3)
    // the y numbers, (2, 5) the x title, (1, 5) the value labels, (1, 1) the y factor.
    [[nodiscard]] std::vector<TextoDibujado> con(int horizontal, int vertical) const {
        std::vector<TextoDibujado> r;
        for (const TextoDibujado& t : textos_)
            if (t.horizontal == horizontal && t.vertical == vertical && t.angulo == 0 && !t.texto.empty())
                r.push_back(t);
        return r;
    }
    [[nodiscard]] static std::vector<std::string> cadenas(const std::vector<TextoDibujado>& t) {
        std::vector<std::string> r;
        for (const TextoDibujado& x : t) r.push_back(x.texto);
        return r;
    }
    static bool definicion_borrada() {
        return std::ranges::none_of(
            std::array{graphs::kCoordenadasFuncion, graphs::kTiposPunto, graphs::kColoresPunto,
                       graphs::kEtiquetasPunto, graphs::kPuntosTabla, graphs::kLineasFuncion,
                       graphs::kBarrasFuncion, graphs::kXMundo, graphs::kYMundo},
            [](const store::Nombre& n) { return store::EXISTE_B(n); });
    }
    std::vector<TextoDibujado> textos_;
};

// The step of a tenth of a range: 1, 2 or 5 times a power of ten, not below it.
TEST(paso_escala, OneTwoFiveRule) {
    struct Caso {
        double w, paso;
    };
    constexpr Caso kCasos[] = {{1.9, 2.0},    {12345.6, 20000.0}, {0.3, 0.5},      {7.0, 10.0},
                               {1.0, 1.0},    {0.1f, 0.1},        {100.0, 100.0},  {0.0011, 0.002},
                               {4.9999, 5.0}, {1.0e-38, 1.0e-38}, {2.0e36, 2.0e36}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.w);
        EXPECT_NEAR(graphs::paso_escala(c.w), c.paso, 1.0e-9 * c.paso);
    }
}

// x from 1 to 20 given: sx = 2, numbers 2, 4, ... 20 as integers of width 2, centred below their
// ticks; no factor. The world window keeps x and y pixels equal.
TEST_F(GraficaFuncion, GivenXRangeGivesEvenIntegerTicks) {
    std::vector<float> v(20);
    for (int k = 0; k < 20; ++k) v[static_cast<std::size_t>(k)] = static_cast<float>(k % 7);
    tabla(20, 1, v);
    PkF_orden("RANX", 0, {1.0f, 20.0f}, "", 0);
    PkF_orden("RANY", 0, {0.0f, 10.0f}, "", 0);
    ASSERT_EQ(grafica(1, 20), 0);
    const auto& a = ajustes_grafica;
    EXPECT_EQ(a.sx, 2.0f);
    EXPECT_EQ(a.sy, 1.0f);
    EXPECT_FLOAT_EQ(a.bx, 4.75f);  // 0.5 x 19 / 2
    EXPECT_FLOAT_EQ(a.by, 1.75f);  // 0.35 x 10 / 2
    // B: 13.5 world units of y over 200 pixels, 28.5 / B over 490.
    EXPECT_FLOAT_EQ(a.B, 13.5f / 28.5f * 490.0f / 200.0f);
    EXPECT_FLOAT_EQ((a.X2 - a.X1) / 490.0f, (a.Y2 - a.Y1) / 200.0f);
    const auto x = con(2, 1);
    std::vector<std::string> esperados;
    for (int k = 2; k <= 20; k += 2)
        esperados.push_back(k < 10 ? " " + std::to_string(k) : std::to_string(k));
    ASSERT_EQ(cadenas(x), esperados);
    const float h = 0.06f * (a.Y2 - a.Y1);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_FLOAT_EQ(x[i].x, 2.0f * static_cast<float>(i + 1) * a.B);
        EXPECT_FLOAT_EQ(x[i].y, a.YMIN - 0.2f * h);
        EXPECT_EQ(x[i].alto, 12);  // trunc(200 x 0.06 + 0.5)
    }
    EXPECT_FALSE(contiene(cadenas(textos_), "*10"));
    // y numbers 0..10 right-aligned in the right border, vertically centred on their ticks.
    const auto y = con(3, 3);
    ASSERT_EQ(y.size(), 11u);
    EXPECT_EQ(y.front().texto, " 0");
    EXPECT_EQ(y.back().texto, "10");
    EXPECT_FLOAT_EQ(y.back().x, a.X2 - 0.4f * h);
    EXPECT_FLOAT_EQ(y.back().y, 10.0f);
    EXPECT_TRUE(definicion_borrada());
}

// y from 0 to 123456: sy = 20000, six digits, room for 9: integers in a field of 6.
TEST_F(GraficaFuncion, LargeIntegerTicksKeepTheirWidth) {
    tabla(2, 1, {0.0f, 123456.0f});
    PkF_orden("RANX", 0, {1.0f, 2.0f}, "", 0);
    PkF_orden("RANY", 0, {0.0f, 123456.0f}, "", 0);
    ASSERT_EQ(grafica(1, 2), 0);
    EXPECT_EQ(ajustes_grafica.sy, 20000.0f);
    EXPECT_EQ(cadenas(con(3, 3)), (std::vector<std::string>{"     0", " 20000", " 40000", " 60000", " 80000",
                                                            "100000", "120000"}));
    EXPECT_FALSE(contiene(cadenas(textos_), "*10"));
}

// Ticks that are not whole with nd + 2 >= L: divided by 10^nd, the factor drawn above the box's upper
// right corner. In the square panel the y border holds L = 5 characters; ticks 100.00..100.50 have
// nd = 3, so D = 0: power-of-ten form with 3 decimals.
TEST_F(GraficaFuncion, FractionalTicksWithoutRoomTakeThePowerOfTen) {
    tabla(2, 1, {100.0f, 100.5f});
    PkF_orden("RANX", 0, {1.0f, 2.0f}, "", 0);
    PkF_orden("RANY", 0, {100.0f, 100.5f}, "", 0);
    ASSERT_EQ(grafica(1, 2, 2), 0);
    const auto& a = ajustes_grafica;
    EXPECT_FLOAT_EQ(a.sy, 0.05f);
    const auto y = con(3, 3);
    ASSERT_EQ(y.size(), 11u);
    for (const TextoDibujado& t : y) EXPECT_EQ(t.texto, " .100");
    const auto factor = con(1, 1);
    ASSERT_EQ(factor.size(), 2u);
    const float hE = 0.05625f * (a.Y2 - a.Y1);
    EXPECT_EQ(factor[0].texto, "*10");
    EXPECT_FLOAT_EQ(factor[0].x, a.XMAX * a.B + 0.01f * hE);
    EXPECT_FLOAT_EQ(factor[0].y, a.YMAX + hE);
    EXPECT_EQ(factor[1].texto, "+3");
    EXPECT_FLOAT_EQ(factor[1].x, a.XMAX * a.B + 1.51f * hE);
}

// Range modes and intervals: INGX 0 gives one interval; all ordinates 5 automatic give -0.25..5.25;
// the reset pair INIC/AUTO leaves both ranges as given; an all-zero automatic range becomes -1..1;
// RANX then TR_X "AUTO" is automatic again.
TEST_F(GraficaFuncion, RangeModesAndIntervals) {
    struct Caso {
        const char* id;
        std::vector<float> valores;
        std::function<void()> ordenes;
        std::array<float, 4> rango;  // XMIN, XMAX, YMIN, YMAX after the drawing
        float sx;
        std::vector<std::string> numeros_x;
    };
    const std::vector<float> cincos(4, 5.0f), ceros(4, 0.0f);
    const Caso casos[] = {
        {"INGX 0",
         cincos,
         [] {
             PkF_orden("RANX", 0, {0.0f, 20.0f}, "", 0);
             PkF_orden("RANY", 0, {0.0f, 10.0f}, "", 0);
             PkF_orden("INGX", 0, {0.0f, 0.0f}, "", 0);
         },
         {0, 20, 0, 10},
         20.0f,
         {" 0", "20"}},
        {"cincos",
         cincos,
         [] {
             PkF_orden("RANX", 0, {0.0f, 5.0f}, "", 0);
         },
         {0, 5, -0.25f, 5.25f},
         0.5f,
         {}},
        {"INIC/AUTO", cincos, [] {}, {0, 20, 0, 10}, 2.0f, {}},
        {"ceros", ceros, [] { PkF_orden("TR_X", 0, {}, "AUTO", 4); }, {1, 4, -1, 1}, 0.5f, {}},
        {"RANX y AUTO",
         cincos,
         [] {
             PkF_orden("RANX", 0, {0.0f, 100.0f}, "", 0);
             PkF_orden("TR_X", 0, {}, "AUTO", 4);
             PkF_orden("RANY", 0, {0.0f, 10.0f}, "", 0);
         },
         {1, 4, 0, 10},
         0.5f,
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        graphs::IniAjustesGrafica("TODO");
        PkF_orden("TTEJ", 2, {}, "", 0);
        c.ordenes();
        tabla(4, 1, c.valores);
        textos_.clear();
        ASSERT_EQ(grafica(1, 4), 0);
        const auto& a = ajustes_grafica;
        EXPECT_EQ((std::array<float, 4>{a.XMIN, a.XMAX, a.YMIN, a.YMAX}), c.rango);
        EXPECT_FLOAT_EQ(a.sx, c.sx);
        if (!c.numeros_x.empty()) {
            EXPECT_EQ(cadenas(con(2, 1)), c.numeros_x);
        }
    }
}

// An unusable scale: reversed given x limits (with YMAX above or at 0) give the failure flag, the four
// errors-file lines and no drawing; the definition is deleted.
TEST_F(GraficaFuncion, ReversedLimitsGiveTheScaleFailure) {
    struct Caso {
        float ymin, ymax;
        const char* linea_y;
    };
    const prueba::Registros registros;
    for (const Caso& c :
         {Caso{0.0f, 10.0f, " fymax= 10.0   fymin= 0.0"}, Caso{-10.0f, 0.0f, " fymax= 0.0   fymin= -10.0"}}) {
        SCOPED_TRACE(c.ymax);
        tabla(3, 1, {1.0f, 2.0f, 3.0f});
        PkF_orden("RANX", 0, {20.0f, 1.0f}, "", 0);
        PkF_orden("RANY", 0, {c.ymin, c.ymax}, "", 0);
        textos_.clear();
        EXPECT_EQ(grafica(1, 3), 1);
        EXPECT_TRUE(textos_.empty());
        const std::vector<std::string> err = registros.err();
        EXPECT_TRUE(contiene(err, " **ERROR**. Factor de escala en x mal"));
        EXPECT_TRUE(contiene(err, " Funcion: *TABLA*"));
        EXPECT_TRUE(contiene(err, c.linea_y));
        EXPECT_TRUE(contiene(err, " fxmax= 1.0   fxmin= 20.0"));
        EXPECT_TRUE(definicion_borrada());
    }
    // Nothing to draw and no redraw: nothing at all, the flag untouched.
    for (const char* o : {"EJES", "FUNC", "ETIQ"}) PkF_orden(o, 0, {}, "NO", 2);
    EXPECT_EQ(grafica(1, 3), -1);
}

// Bars read back through GL feedback (no axes, no markers): one point of style 1 gives a bar
// 0.04 (XMAX - XMIN) B wide, 0.04 x 490 / 1.5 pixels; style 2 pairs functions 1 and 2, and the last
// function (3, or the only one) has no partner and draws no bars.
TEST_F(GraficaFuncion, BarWidthsAndRangeBarPairs) {
    PkF_orden("EJES", 0, {}, "NO", 2);
    PkF_orden("RANX", 0, {0.0f, 2.0f}, "", 0);
    PkF_orden("RANY", 0, {0.0f, 10.0f}, "", 0);
    PkF_orden("TBFU", 1, {}, "", 0);
    PkF_orden("CBFU", view3d::paleta.VerdeM, {}, "", 0);
    PkF_orden("CCFU", view3d::paleta.Negro, {}, "", 0);
    tabla(1, 1, {6.0f});
    const auto bar = primitivas([&] { static_cast<void>(grafica(1, 1)); }, true);
    std::vector<std::array<float, 3>> esquinas = prueba::vertices(bar, GL_POLYGON_TOKEN);
    ASSERT_FALSE(esquinas.empty());
    const auto [xmin, xmax] = std::ranges::minmax(esquinas, {}, [](const auto& v) { return v[0]; });
    const auto [ymin, ymax] = std::ranges::minmax(esquinas, {}, [](const auto& v) { return v[1]; });
    EXPECT_NEAR(xmax[0] - xmin[0], 0.04f * 490.0f / 1.5f, 0.01f);
    EXPECT_NEAR(ymax[1] - ymin[1], 6.0f * 200.0f / 13.5f, 0.01f);  // from the base 0 up to 6
    PkF_orden("TBFU", 2, {}, "", 0);
    PkF_orden("RANX", 0, {0.0f, 4.0f}, "", 0);
    std::array<int, 3> poligonos{};
    for (int NF = 1; NF <= 3; ++NF) {
        std::vector<float> v;
        for (int i = 0; i < NF; ++i)
            for (int k = 1; k <= 3; ++k) v.push_back(static_cast<float>(k + 2 * i));
        tabla(3, NF, v);
        const auto p = primitivas([&] { static_cast<void>(grafica(NF, 3)); }, true);
        poligonos[static_cast<std::size_t>(NF - 1)] = prueba::cuenta(p, GL_POLYGON_TOKEN);
    }
    EXPECT_EQ(poligonos[0], 0);
    EXPECT_GT(poligonos[1], 0);
    EXPECT_EQ(poligonos[2], poligonos[1]);
    EXPECT_TRUE(definicion_borrada());
}

// Value labels start at their point and stand above it; LIPU keeps the listed table indices only and
// is deleted; titles are centred at the top and on the bottom edge, the y title turned.
TEST_F(GraficaFuncion, LabelsTitlesAndMarkedPoints) {
    PkF_orden("ETIQ", 0, {}, "SI", 2);
    PkF_orden("ROTU", 0, {}, "Objetivo", 8);
    PkF_orden("EJEX", 0, {}, "Iteraciones", 11);
    PkF_orden("EJEY", 0, {}, "F", 1);
    PkF_orden("RANX", 0, {0.0f, 4.0f}, "", 0);
    PkF_orden("RANY", 0, {0.0f, 200.0f}, "", 0);
    tabla(3, 1, {0.5f, 123.4f, 7.0f});
    ASSERT_EQ(grafica(1, 3), 0);
    const auto& a = ajustes_grafica;
    const auto etiquetas = con(1, 5);
    ASSERT_EQ(cadenas(etiquetas), (std::vector<std::string>{"  .50000", "  123.40", "  7.0000"}));
    EXPECT_FLOAT_EQ(etiquetas[1].x, 2.0f * a.B);
    EXPECT_FLOAT_EQ(etiquetas[1].y, 123.4f);
    const auto titulo = con(2, 1);
    ASSERT_FALSE(titulo.empty());
    EXPECT_EQ(titulo.front().texto, "Objetivo");
    EXPECT_FLOAT_EQ(titulo.front().x, 2.0f * a.B);
    EXPECT_FLOAT_EQ(titulo.front().y, a.YMAX + a.by - 0.4f * 0.068f * (a.Y2 - a.Y1));
    EXPECT_EQ(titulo.front().alto, 14);  // trunc(200 x 0.068 + 0.5)
    EXPECT_EQ(titulo.front().color, view3d::paleta.Negro);
    EXPECT_EQ(cadenas(con(2, 5)), std::vector<std::string>{"Iteraciones"});
    const auto turnado =
        std::ranges::find_if(textos_, [](const TextoDibujado& t) { return t.angulo == 900; });
    ASSERT_NE(turnado, textos_.end());
    EXPECT_EQ(turnado->texto, "F");
    EXPECT_FLOAT_EQ(turnado->y, 100.0f);
    // Only table index 2 listed.
    ASSERT_EQ(store::crea<std::int32_t>(graphs::kPuntosMarcados, 1, 1), 0);
    store::vista<std::int32_t>(graphs::kPuntosMarcados)[0] = 2;
    textos_.clear();
    ASSERT_EQ(grafica(1, 3), 0);
    EXPECT_EQ(cadenas(con(1, 5)), std::vector<std::string>{"  123.40"});
    EXPECT_FALSE(store::EXISTE_B(graphs::kPuntosMarcados));
    EXPECT_TRUE(definicion_borrada());
}

// Titles longer than their panel is wide (the turned y title: high) are written smaller, whole within it:
// the longest legend of the isoline run's graphs ran off both sides of its window. Their characters are
// as large as lets them fit; a title that fits keeps its size (14 pixels, as above).
TEST_F(GraficaFuncion, LongTitlesAreWrittenWholeWithinTheirPanel) {
    const std::string titulo =
                          "TEVMMd*DespR*Vol (   0.123E+06) TEVMMd*DespR*Vol (   0.123E+06) y otra vez TEVMM",
                      eje_x =
                          "Iteracion de la optimizacion por isolineas sobre la energia de deformacion (N)",
                      eje_y = "Valor de la funcion de referencia en %";
    ASSERT_EQ(titulo.size(), 80u);
    PkF_orden("ROTU", 0, {}, titulo, 80);
    PkF_orden("EJEX", 0, {}, eje_x, static_cast<int>(eje_x.size()));
    PkF_orden("EJEY", 0, {}, eje_y, static_cast<int>(eje_y.size()));
    PkF_orden("RANX", 0, {0.0f, 4.0f}, "", 0);
    PkF_orden("RANY", 0, {0.0f, 200.0f}, "", 0);
    tabla(3, 1, {0.5f, 123.4f, 7.0f});
    graphs::paneles_funciones.panel[2] = {400.0f, 0.0f, 200.0f, 300.0f};  // 300 x 200 pixels
    ASSERT_EQ(grafica(1, 3, 3), 0);
    const float centro = (ajustes_grafica.X1 + ajustes_grafica.X2) / 2.0f;
    struct Caso {
        const char* que;
        std::string texto;
        int horizontal, vertical, angulo;
        float largo;  // the panel's side the text runs along, pixels
    };
    const Caso casos[] = {{"titulo", titulo, 2, 1, 0, 300.0f},
                          {"eje x", eje_x, 2, 5, 0, 300.0f},
                          {"eje y", eje_y, 2, 1, 900, 200.0f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const auto t = std::ranges::find_if(textos_, [&](const TextoDibujado& d) {
            return d.horizontal == c.horizontal && d.vertical == c.vertical && d.angulo == c.angulo;
        });
        ASSERT_NE(t, textos_.end());
        EXPECT_EQ(t->texto, c.texto);
        const auto n = static_cast<float>(c.texto.size());
        EXPECT_EQ(t->ancho, t->alto / 2);
        EXPECT_LE(n * static_cast<float>(t->ancho), c.largo);      // whole within the panel
        EXPECT_GT(n * static_cast<float>(t->ancho + 1), c.largo);  // and no smaller than that needs
        if (c.angulo == 0) {
            EXPECT_FLOAT_EQ(t->x, centro);  // centred: both ends inside
        }
    }
    textos_.clear();
    PkF_orden("ROTU", 0, {}, "Objetivo", 8);
    ASSERT_EQ(grafica(1, 3), 0);
    ASSERT_FALSE(con(2, 1).empty());
    EXPECT_EQ(con(2, 1).front().alto, 14);
}

// A table that cannot be used and a point list beyond the table: the definition is deleted, and the
// unusable table draws nothing.
TEST_F(GraficaFuncion, DefinitionIsDeletedOnEveryPath) {
    const prueba::Registros registros;
    EXPECT_EQ(grafica(1, 3), 0);  // no table: warnings, nothing drawn, flag 0
    EXPECT_TRUE(textos_.empty());
    EXPECT_TRUE(definicion_borrada());
    tabla(2, 1, {1.0f, 2.0f});
    EXPECT_EQ(grafica(1, 3), 0);  // point 3 beyond 2 rows
    EXPECT_TRUE(contiene(registros.err(), "(comprobacion 1 *VARFUN*)"));
    EXPECT_TRUE(definicion_borrada());
}

// An 800 x 800 picture of two curves (cycle colours), range bars between them, labels, titles and a
// grid: saved as a PNG (in PONTREK_CAPTURA_GRAFICOS when set) and checked for its colours.
TEST_F(GraficaFuncion, PictureOfAWholeGraph) {
    abre(800, 800);
    PkF_orden("ROTU", 0, {}, "Función objetivo", 16);
    PkF_orden("EJEX", 0, {}, "Iteración", 9);
    PkF_orden("EJEY", 0, {}, "Valor", 5);
    PkF_orden("TBFU", 2, {}, "", 0);
    PkF_orden("CBFU", view3d::paleta.OcreB, {}, "", 0);
    PkF_orden("CCFU", view3d::paleta.OcreO, {}, "", 0);
    PkF_orden("RANX", 0, {0.0f, 8.0f}, "", 0);  // room right of the last point for its label
    std::vector<float> v;
    for (int k = 1; k <= 6; ++k) v.push_back(200.0f + 50.0f * static_cast<float>(k));
    for (int k = 1; k <= 6; ++k) v.push_back(1500.0f / static_cast<float>(k) + 700.0f);
    tabla(6, 2, v);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(grafica(2, 6, 2, 1), 0);  // background, axes and range bars
    PkF_orden("EJES", 0, {}, "NO", 2);
    PkF_orden("ETIQ", 0, {}, "SI", 2);
    PkF_orden("TBFU", 0, {}, "", 0);
    PkF_orden("TPFU", 4, {}, "", 0);
    PkF_orden("TCFU", 1, {}, "", 0);
    PkF_orden("TR_Y", 0, {}, "DADO", 4);
    // Labels at alternate points of each curve: LIPU (3 x 2) lists table rows 2, 4, 6 and 1, 3, 5.
    ASSERT_EQ(store::crea<std::int32_t>(graphs::kPuntosMarcados, 3, 2), 0);
    std::ranges::copy(std::array<std::int32_t, 6>{2, 4, 6, 1, 3, 5},
                      store::vista<std::int32_t>(graphs::kPuntosMarcados).begin());
    ASSERT_EQ(grafica(2, 6, 2, 0), 0);  // curves, markers and labels over them, same scale
    EXPECT_EQ(cadenas(con(1, 5)), (std::vector<std::string>{"  300.00", "  400.00", "  500.00", "  2200.0",
                                                            "  1200.0", "  1000.0"}));
    kit::intercambia_gl(ventana_);
    ASSERT_EQ(kit::lee_pixeles_gl(ventana_, imagen_), 0);
    const std::string nombre = "grafica_funcion.png";
    const char* carpeta = std::getenv("PONTREK_CAPTURA_GRAFICOS");
    const prueba::CarpetaTemporal temporal;
    const std::string ruta = carpeta != nullptr && *carpeta != '\0'
                                 ? (std::filesystem::path(carpeta) / nombre).string()
                                 : temporal.archivo(nombre);
    EXPECT_EQ(kit::guarda_png(ruta, imagen_), 0);
    int fondo = 0, rojo = 0, magenta = 0, barras = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 800; ++x) {
            const prueba::Rgb p = pixel(x, y);
            const auto es = [&](int color) {
                const prueba::Rgb c = prueba::rgb_paleta(color);
                return std::abs(p[0] - c[0]) <= 1 && std::abs(p[1] - c[1]) <= 1 && std::abs(p[2] - c[2]) <= 1;
            };
            fondo += es(view3d::paleta.FondoF.numero);
            rojo += es(view3d::paleta.RojoM);
            magenta += es(view3d::paleta.MagenM);
            barras += es(view3d::paleta.OcreB);
        }
    EXPECT_GT(fondo, 800 * 800 / 3);
    EXPECT_GT(rojo, 200);
    EXPECT_GT(magenta, 200);
    EXPECT_GT(barras, 2000);
    // The title strip holds dark text pixels, the corners none.
    int oscuros = 0;
    for (int y = 730; y < 800; ++y)
        for (int x = 150; x < 650; ++x)
            oscuros += pixel(x, y)[0] < 60 && pixel(x, y)[1] < 60 && pixel(x, y)[2] < 60;
    EXPECT_GT(oscuros, 100);
    // The turned y title "Valor" stands in the left border, centred on the plot's height.
    int titulo_y = 0;
    for (int y = 300; y < 500; ++y)
        for (int x = 0; x < 60; ++x)
            titulo_y += pixel(x, y)[0] < 60 && pixel(x, y)[1] < 60 && pixel(x, y)[2] < 60;
    EXPECT_GT(titulo_y, 100);
}

}  // namespace

// The model window drawn off-screen: background, node pixels predicted from the coordinates and the
// framing, element colours and widths, a deformed cantilever against P L^3 / 3 E I, the legend's boxes
// and numbers, the title strip, node numbers at their nodes, the grid, picking passes, and the view
// navigation by keys, drags, wheel and zoom window against hand-computed view states and pixels.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "tests/view3d/modelo_gl.h"

namespace {

using prueba::Primitiva;
using prueba::Rgb;

constexpr int kAncho = 800, kAlto = 600;

class VentanaModelo : public prueba::ModeloGl {
  protected:
    void SetUp() override {
        prueba::ModeloGl::SetUp();
        view3d::dibujo_ventana = {};
        view3d::params_interaccion = {};
        view3d::ganchos_vista = {};
    }
    void TearDown() override {
        view3d::dibujo_ventana = {};
        view3d::ganchos_vista = {};
        prueba::ModeloGl::TearDown();
    }
    // A frame and its model window of about w x h pixels, adjusted as the frame does (context made).
    void ventana(int w, int h) {
        ASSERT_EQ(kit::abre_marco(0, {0, 0, w, h}, 0, {}, "Marco"), 0);
        const int v = kit::abre_ventana(kit::kEstiloHija, {0, 0, 9999, 9999}, 0, 0, "Modelo");
        ASSERT_GT(v, 0);
        view3d::ventanas_modelo.modelo[0] = v;
        view3d::ventanas_modelo.n_modelo = 1;
        view3d::AjustaVentanaModelo(1);
        ASSERT_TRUE(kit::tiene_contexto_gl(v));
        ventana_ = v;
        ancho_ = static_cast<int>(view3d::dibujo_ventana.AnchoVentana);
        alto_ = static_cast<int>(view3d::dibujo_ventana.AltoVentana);
    }
    void lee() { ASSERT_EQ(kit::lee_pixeles_gl(ventana_, imagen_), 0); }
    // The model list fed back under the current view (window coordinates).
    std::vector<Primitiva> modelo_realimentado() {
        return primitivas(
            [] {
                view3d::MatricesPicking();
                glCallList(view3d::kListaModelo);
            },
            true);
    }
    // The rectangle the model is framed in (X0, X1, Y0, Y1): the drawing rectangle less the margins the
    // last drawing took: the title lines or the logo letters at the top, whichever is higher, the footer
    // at the bottom and the legend at the right.
    [[nodiscard]] static std::array<double, 4> rectangulo() {
        const view3d::DibujoVentana& d = view3d::dibujo_ventana;
        const auto& r = d.MarcoDibujo;
        return {r[0], r[1] - d.AnchoLeyenda, r[2] + d.AltoPie, r[3] - std::max(d.AltoCabecera, d.AltoLogo)};
    }
    // The pixel of a model point (x, y) in the plane XY view: the box centre (xc, yc) at the model
    // rectangle's centre and the framed width W = 1.5 x the box width spread over the rectangle's width.
    [[nodiscard]] static std::array<double, 2> pixel_previsto(double x, double y, double xc, double yc,
                                                              double ancho_caja) {
        const auto r = rectangulo();
        const double w = r[1] - r[0], h = r[3] - r[2];
        const double ppu = w / (1.5 * ancho_caja);
        return {r[0] + w / 2.0 + (x - xc) * ppu, r[2] + h / 2.0 + (y - yc) * ppu};
    }
    // Colours equal to a unit of each channel (GL truncates where the palette's 8 bits round).
    static bool parecido(const Rgb& a, const Rgb& b) {
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(static_cast<int>(a[k]) - static_cast<int>(b[k])) > 1) return false;
        return true;
    }
    static std::vector<std::array<float, 3>> extremos(const std::vector<Primitiva>& p) {
        return prueba::vertices(p, GL_LINE_TOKEN);
    }
    static bool cerca(const std::array<float, 3>& v, const std::array<double, 2>& q, double tol) {
        return std::abs(v[0] - q[0]) <= tol && std::abs(v[1] - q[1]) <= tol;
    }
    static bool hay_vertice(const std::vector<std::array<float, 3>>& vs, const std::array<double, 2>& q,
                            double tol = 1.5) {
        for (const auto& v : vs)
            if (cerca(v, q, tol)) return true;
        return false;
    }
};

// The truss of cercha.ptk: nodes (0,0), (8,0), (4,3); box 8 x 3, centre (4, 1.5).
TEST_F(VentanaModelo, BackgroundNodesAndElementColours) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    // drawing rectangle from the client size: s = (w + h) 0.0005
    const double s = (ancho_ + alto_) * 0.0005;
    EXPECT_NEAR(view3d::dibujo_ventana.MarcoDibujo[0], s, 1e-4);
    EXPECT_NEAR(view3d::dibujo_ventana.MarcoDibujo[1], ancho_ - s, 1e-3);
    view3d::PreprocesoModelo();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 1);
    ASSERT_NO_FATAL_FAILURE(lee());
    EXPECT_TRUE(parecido(pixel(ancho_ / 2, alto_ / 8), prueba::rgb_paleta(view3d::paleta.FondoM.numero)));
    const auto vs = extremos(modelo_realimentado());
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{8.0, 0.0}, std::pair{4.0, 3.0}})
        EXPECT_TRUE(hay_vertice(vs, pixel_previsto(x, y, 4.0, 1.5, 8.0))) << x << ", " << y;
    // element colour at the middle of bar 1 ((0,0)-(4,3)); LongPorPixel = 12 / w
    const auto m = pixel_previsto(2.0, 1.5, 4.0, 1.5, 8.0);
    EXPECT_TRUE(parecido(pixel(static_cast<int>(m[0]), static_cast<int>(m[1])),
                         prueba::rgb_paleta(view3d::paleta.Elemento.numero)));
    const auto r = rectangulo();
    EXPECT_NEAR(view3d::ajustes_dibujo.LongPorPixel, 12.0 / (r[1] - r[0]), 1e-5);
}

// A selected element is drawn in ROJO-B and wider (1.75 against 1.4, times the profile size 4): a
// vertical scan through the middle of each bar counts its pixels.
TEST_F(VentanaModelo, SelectedElementWiderInRed) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::ajustes_dibujo.TamanoPerfiles = 4.0f;
    const std::int32_t uno[] = {1};
    view3d::actSelecElementos("ListaT", uno, 1);
    view3d::PreprocesoModelo();
    ASSERT_NO_FATAL_FAILURE(lee());
    auto cuenta = [&](double x, double y, const Rgb& color) {
        const auto p = pixel_previsto(x, y, 4.0, 1.5, 8.0);
        int n = 0;
        for (int dy = -15; dy <= 15; ++dy)
            n += parecido(pixel(static_cast<int>(p[0]), static_cast<int>(p[1]) + dy), color) ? 1 : 0;
        return n;
    };
    const int rojo = cuenta(2.0, 1.5, prueba::rgb_paleta(view3d::paleta.RojoB));
    const int verde = cuenta(6.0, 1.5, prueba::rgb_paleta(view3d::paleta.Elemento.numero));
    EXPECT_GT(verde, 4);
    EXPECT_GT(rojo, verde);
    EXPECT_NEAR(static_cast<double>(rojo) / verde, 1.75 / 1.4, 0.3);
}

// voladizo.ptk: L = 2 m along X, P = 10 kN, E I = 2100 kN m2: the tip moves P L^3 / 3 E I = 0.0126984 m
// down, times the amplification factor, divided by LongPorPixel in pixels. The undeformed line stays
// with NoDeformada, level with the clamped end. (The amplification factor's title line takes room from the
// model's rectangle, so the tip is measured against the undeformed line of the same picture.)
TEST_F(VentanaModelo, DeformedCantileverTipMovesByTheClosedForm) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("voladizo.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::PreprocesoModelo();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
    constexpr float kFactor = 50.0f;
    view3d::ajustes_dibujo.FactorDeformada = kFactor;
    view3d::ajustes_dibujo.NoDeformada = 1;
    view3d::DibujoModelo();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
    const double lpp = view3d::ajustes_dibujo.LongPorPixel;
    const double esperado = kFactor * 10.0 * 8.0 / (3.0 * 2.1e8 * 1.0e-5) / lpp;
    const auto despues = extremos(modelo_realimentado());
    ASSERT_FALSE(despues.empty());
    float xmin = 1e9f, xmax = -1e9f;
    for (const auto& v : despues) {
        xmin = std::min(xmin, v[0]);
        xmax = std::max(xmax, v[0]);
    }
    // the clamped end does not move: both lines start there, at one height
    float yraiz = 0.0f;
    for (const auto& v : despues)
        if (std::abs(v[0] - xmin) < 1.0f) yraiz = v[1];
    bool deformado = false, original = false;
    for (const auto& v : despues) {
        if (std::abs(v[0] - xmax) < 2.0f && std::abs((yraiz - v[1]) - esperado) < 1.5) deformado = true;
        if (std::abs(v[0] - xmax) < 2.0f && std::abs(v[1] - yraiz) < 1.0f) original = true;
    }
    EXPECT_TRUE(deformado) << "expected a drop of " << esperado << " px";
    EXPECT_TRUE(original);
    EXPECT_GT(esperado, 20.0);
}

// N = 75: 72 boxes from the top down in class order (pixel at each box's centre in ColorClase(i)),
// 10 labelled limits; the width 90 px (1.005 x) for a window narrower than 90 / 0.055.
TEST_F(VentanaModelo, LegendBoxesInClassOrderAndTenLabels) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::ajustes_dibujo.VerRangoColores = 1;
    view3d::ajustes_dibujo.TextosTrueType = 0;
    for (int k = 0; k < 73; ++k)
        view3d::ajustes_dibujo.LimitesClases[static_cast<std::size_t>(k)] = 100.0f * k;
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto p = primitivas([] { view3d::RangoCol(); }, true);
    EXPECT_EQ(prueba::cuenta(p, GL_POLYGON_TOKEN), 2 * 72);  // Mesa feeds quads back as two triangles
    EXPECT_EQ(prueba::cuenta(p, GL_BITMAP_TOKEN) > 0, true);
    const auto& r = view3d::dibujo_ventana.MarcoDibujo;
    EXPECT_FLOAT_EQ(view3d::dibujo_ventana.AnchoLeyenda, 1.005f * 90.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    view3d::RangoCol();
    ASSERT_NO_FATAL_FAILURE(lee());
    const float g = std::trunc(r[3] - r[2]);
    const float alto = 0.75f * g / 72.0f, x = r[1] - 63.0f - 0.11f * 90.0f;
    for (int i = 1; i <= 72; ++i) {
        const float y = r[3] - 0.15f * g - (static_cast<float>(i) - 0.5f) * alto;
        ASSERT_TRUE(
            parecido(pixel(static_cast<int>(x), static_cast<int>(y)),
                     prueba::rgb_paleta(view3d::ajustes_dibujo.ColorClase[static_cast<std::size_t>(i)])))
            << "box " << i;
    }
}

TEST(RangoCol, MultiplierAndDecimals) {
    struct Caso {
        double mayor, divisor;
        const char* texto;
    };
    const Caso casos[] = {{2500.0, 1000.0, "*1.0E+3 "}, {0.05, 0.001, "*1.0E-3 "}, {500.0, 1.0, "        "},
                          {1e-6, 1e-8, "*1.0E-8 "},     {2e13, 1e12, "*1.0E+12"},  {1e25, 1e30, "*1.0E+30"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mayor);
        double d = 0.0;
        store::Texto<8> t;
        view3d::divisor_leyenda(c.mayor, d, t);
        EXPECT_EQ(d, c.divisor);
        EXPECT_EQ(t.vista(), std::string_view(c.texto));
    }
    EXPECT_EQ(view3d::texto_limite(0.0005), " 0.00050");
    EXPECT_EQ(view3d::texto_limite(12.5), "   12.50");
    EXPECT_EQ(view3d::texto_limite(1500.0), "   1500.");
}

// The information lines: case 5 of 3 simple and 4 combined cases, the displacement modulus in metres,
// "tracción +" on axial forces only, a factor of 50 in 4 columns; and the title strip of 22.5 + 18 px
// per line drawn.
TEST_F(VentanaModelo, TitleLinesAndTitleStrip) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("voladizo.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    auto& a = view3d::ajustes_dibujo;
    auto& m = model::estado_modelo;
    const std::int32_t necs = m.NECS, necc = m.NECC;
    m.NECS = 3;
    m.NECC = 4;
    a.CasoMostrado = 5;
    view3d::TextoInfoModel("DESP");
    EXPECT_TRUE(a.LineasTitulo[0].recortado().starts_with("EC Combinado   5"))
        << a.LineasTitulo[0].recortado();
    a.CasoMostrado = 1;
    a.ComponenteDesplazamientos = 0;
    a.FactorDeformada = 50.0f;
    view3d::TextoInfoModel("DESP");
    EXPECT_EQ(a.LineasTitulo[1].recortado(), "Desplazamientos |D| (m)");
    EXPECT_EQ(a.LineasTitulo[2].recortado(), "Factor de amplificación de desplazamientos:   50");
    a.FactorDeformada = 0.0f;
    a.ComponenteEsfuerzos = 1;
    view3d::TextoInfoModel("ESFU");
    EXPECT_TRUE(a.LineasTitulo[1].recortado().ends_with(", tracción +)"));
    a.ComponenteEsfuerzos = 6;
    view3d::TextoInfoModel("ESFU");
    EXPECT_FALSE(a.LineasTitulo[1].recortado().ends_with(", tracción +)"));
    m.NECS = necs;
    m.NECC = necc;
    view3d::TextoInfoModel("GEOM");
    EXPECT_EQ(a.LineasTitulo[1].recortado(), "Geometría (m)");
    view3d::TituloModelo();
    EXPECT_FLOAT_EQ(view3d::dibujo_ventana.AltoCabecera, 22.5f + 2.0f * 18.0f);  // the case and "Geometría"
    ASSERT_EQ(kit::selecciona_ventana(ventana_), 0);
    EXPECT_NE(kit::texto_titulo().find("Modelo (v"), std::string::npos);
}

// The case shown is written over the model, not only in the title of a pane that no window manager
// shows: for each quantity and for a simple, a combined and an envelope case, the top row of text has one
// glyph per character of line 1, the quantity's line follows 18 pixels lower, and the title strip counts
// both. A special problem's drawing says "Geometría" whatever quantity was chosen.
TEST_F(VentanaModelo, CaseShownIsDrawnOverTheModel) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("voladizo.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    auto& a = view3d::ajustes_dibujo;
    auto& m = model::estado_modelo;
    const model::EstadoModelo guardado = m;
    m.NECS = 3;
    m.NECC = 4;
    m.NECE = 2;
    struct Caso {
        const char* magnitud;
        std::int32_t view3d::AjustesDibujo::*caso;
        int numero;
        const char* linea1;
    };
    const Caso casos[] = {
        {"GEOM", &view3d::AjustesDibujo::CasoMostrado, 1, "EC Simple   1"},
        {"DESP", &view3d::AjustesDibujo::CasoMostrado, 2, "EC Simple   2"},
        {"ESFU", &view3d::AjustesDibujo::CasoEsfuerzos, 5, "EC Combinado   5"},
        {"ESFU", &view3d::AjustesDibujo::CasoEsfuerzos, 9, "EC Envolvente   9"},
        {"TENS", &view3d::AjustesDibujo::CasoTensiones, 8, "EC Envolvente   8"},
        {"REAC", &view3d::AjustesDibujo::CasoMostrado, 7, "EC Combinado   7"},
    };
    a.VerCargas = 0;
    a.FactorDeformada = 0.0f;
    a.ComponenteDesplazamientos = a.ComponenteReacciones = a.ComponenteEsfuerzos = a.ComponenteTensiones = 1;
    a.CasoMostrado = a.CasoEsfuerzos = a.CasoTensiones = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.magnitud) + " " + c.linea1);
        view3d::seleccion_raton.MagMostrada = c.magnitud;
        a.*c.caso = c.numero;
        const auto p = primitivas([] { view3d::TituloModelo(); }, true);
        a.*c.caso = 1;
        EXPECT_EQ(a.LineasTitulo[0].recortado(), c.linea1);
        // glyphs by text row, from the top
        std::map<int, int, std::greater<>> filas;
        for (const auto& v : prueba::vertices(p, GL_BITMAP_TOKEN))
            ++filas[static_cast<int>(std::lround(v[1]))];
        ASSERT_EQ(filas.size(), 2U);
        EXPECT_EQ(filas.begin()->second, static_cast<int>(std::string_view(c.linea1).size()));
        EXPECT_NEAR(filas.begin()->first - std::next(filas.begin())->first, 18, 1);
        EXPECT_FLOAT_EQ(view3d::dibujo_ventana.AltoCabecera, 22.5f + 2.0f * 18.0f);
    }
    m = guardado;
    auto& idpu = store::control_problema.IDPU;
    idpu = "CIM5";
    a.LineasTitulo[0] = "Geometría";  // as the problem's drawing leaves it
    for (const char* magnitud : {"PROP", "MATE", "GEOM", "DESP"}) {
        view3d::seleccion_raton.MagMostrada = magnitud;
        view3d::TituloModelo();
        EXPECT_EQ(a.LineasTitulo[0].recortado(), "Geometría") << magnitud;
        EXPECT_TRUE(a.LineasTitulo[1].recortado().empty())
            << magnitud << ": " << a.LineasTitulo[1].recortado();
        EXPECT_FLOAT_EQ(view3d::dibujo_ventana.AltoCabecera, 22.5f + 18.0f) << magnitud;
    }
    idpu = "TOEF";
    ASSERT_EQ(kit::selecciona_ventana(ventana_), 0);
    EXPECT_NE(kit::texto_titulo().find(") - Geometría "), std::string::npos) << kit::texto_titulo();
}

// Node numbers: list 2304 holds one text per node at its node's pixel; "ULTI" with no list numbers
// nothing; an unknown kind is irrecoverable.
TEST_F(VentanaModelo, NodeNumbersBesideTheirNodes) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::ajustes_dibujo.NumerarNudos = 1;
    view3d::PreprocesoModelo();
    EXPECT_EQ(view3d::dibujo_ventana.ListaNumNudos, 1);
    const auto p = primitivas(
        [] {
            view3d::MatricesPicking();
            glCallList(view3d::kListaNumNudos);
        },
        true);
    const auto textos = prueba::vertices(p, GL_BITMAP_TOKEN);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{8.0, 0.0}, std::pair{4.0, 3.0}})
        EXPECT_TRUE(hay_vertice(textos, pixel_previsto(x, y, 4.0, 1.5, 8.0), 2.0)) << x << ", " << y;
    view3d::dibujo_ventana.ListaNumNudos = 0;
    view3d::MNUMPU("ULTI", "NUME");
    EXPECT_EQ(view3d::dibujo_ventana.ListaNumNudos, 0);
    view3d::MNUMPU("TODO", "XXXX");  // reported as irrecoverable; no list
    EXPECT_EQ(view3d::dibujo_ventana.ListaNumNudos, 0);
}

// The element number of a line whose first node has the larger x sits 60 % of the way from the end of
// smaller x.
TEST_F(VentanaModelo, ElementNumberAtSixtyPercentFromTheLeftEnd) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::PreprocesoModelo();
    view3d::MNUMEL("TODO", "NUME");
    EXPECT_EQ(view3d::dibujo_ventana.ListaNumElementos, 1);
    const auto p = primitivas(
        [] {
            view3d::MatricesPicking();
            glCallList(view3d::kListaNumLineas);
        },
        true);
    const auto textos = prueba::vertices(p, GL_BITMAP_TOKEN);
    // bar 2 runs from node 2 (8, 0) to node 3 (4, 3): from (4, 3), 60 % towards (8, 0) is (6.4, 1.2)
    EXPECT_TRUE(hay_vertice(textos, pixel_previsto(6.4, 1.2, 4.0, 1.5, 8.0), 2.0));
    EXPECT_TRUE(hay_vertice(textos, pixel_previsto(2.4, 1.8, 4.0, 1.5, 8.0), 2.0));
}

TEST(RejillaPuntos, SpacingAndCounts) {
    struct Caso {
        double lado;
        std::array<double, 3> lados;
        double paso;
        std::array<int, 3> cuentas;
    };
    const Caso casos[] = {{8.0, {8.0, 5.0, 0.0}, 0.8, {11, 11, 1}},
                          {45.0, {45.0, 20.0, 0.0}, 4.0, {11, 11, 0}},
                          {0.1, {0.1, 0.05, 0.0}, 0.0, {11, 11, 1}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lado);
        double s = -1.0;
        std::array<int, 3> n{};
        view3d::paso_rejilla(c.lado, c.lados, s, n);
        EXPECT_NEAR(s, c.paso, 1e-12);
        EXPECT_EQ(n, c.cuentas);
    }
}

// A picking pass draws no texts nor decorations: no title strip, no numbers, no legend width.
TEST_F(VentanaModelo, PickingPassDrawsNoDecorations) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::ajustes_dibujo.NumerarNudos = 1;
    view3d::ajustes_dibujo.VerRangoColores = 1;
    view3d::dibujo_ventana.PasadaSeleccion = 1;
    view3d::PreprocesoModelo();
    EXPECT_EQ(view3d::dibujo_ventana.AltoCabecera, 0.0f);
    EXPECT_EQ(view3d::dibujo_ventana.AnchoLeyenda, 0.0f);
    EXPECT_EQ(view3d::dibujo_ventana.AltoLogo, 0.0f);
    EXPECT_EQ(view3d::dibujo_ventana.ListaNumNudos, 0);
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 1);
}

// Points only (no lines, no polygons): nothing drawn, state word 1; no points: the message.
TEST_F(VentanaModelo, ModelWithOnlyPointsSetsTheStateWord) {
    ASSERT_NO_FATAL_FAILURE(abre(64, 64));
    view3d::mDiModel();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    store::estado_general.IESTADO = 0;
    int posicion = 0;
    ASSERT_EQ(store::CREA_C(view3d::kCpun, "R", 2, 3, 1, posicion), 0);
    view3d::mDiModel();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// Keys, drags and the zoom window change the view state as their cases say (the arrows turn the view in
// every mode but pan and, up and down, zoom); a 90-degree turn about Z
// by a drag moves a node's pixel as computed by hand. The window is square: the truss turned upright,
// 8 units at the width's 800 / 12 pixels a unit, fits below the title.
TEST_F(VentanaModelo, NavigationByKeysDragsWheelAndZoomWindow) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAncho));
    view3d::PreprocesoModelo();
    auto& p = view3d::params_interaccion;
    auto& v = p.vista;
    const view3d::EstadoVista inicial = v;
    EXPECT_NEAR(v.GiroZ, 0.0, 1e-9);  // plane XY view: camera above the target
    EXPECT_NEAR(v.GiroX, 0.0, 1e-9);
    auto tecla = [&](int codigo) {
        kit::Mensaje m;
        m.tipo = kit::kTecla;
        m.valor1 = codigo;
        m.ventana = ventana_;
        view3d::TeclaModelo(m);
    };
    p.ModoTeclas = 3;
    tecla(258);
    EXPECT_EQ(v.EscalaX, 1.0199999809265137);
    tecla(260);  // right in zoom mode: a turn, the scale kept
    EXPECT_EQ(v.EscalaX, 1.0199999809265137);
    EXPECT_NEAR(v.GiroZ, inicial.GiroZ + 1.0, 1e-12);
    tecla(259);
    EXPECT_NEAR(v.EscalaX, 1.0, 1e-7);
    EXPECT_EQ(view3d::ajustes_dibujo.MarcaRedibujo, 1);
    p.ModoTeclas = 1;
    tecla(261);
    tecla(259);
    EXPECT_NEAR(v.GiroZ, inicial.GiroZ, 1e-12);
    EXPECT_NEAR(v.GiroX, inicial.GiroX + 1.0, 1e-12);
    p.ModoTeclas = 0;  // no mode chosen: the arrows turn as in mode 1
    tecla(261);
    tecla(258);
    EXPECT_NEAR(v.GiroZ, inicial.GiroZ - 1.0, 1e-12);
    EXPECT_NEAR(v.GiroX, inicial.GiroX, 1e-12);
    p.ModoTeclas = 2;
    const double pan = v.TraslX;  // the turns moved the pan with the model's centre
    tecla(260);
    EXPECT_NEAR(v.TraslX, pan + 0.01 * 8.0, 1e-12);
    v = inicial;
    // drags: the right button alone changes nothing but its position
    auto raton = [&](int tipo, int boton, int x, int y) {
        kit::Mensaje m;
        m.tipo = tipo;
        m.valor1 = boton;
        m.valor2 = 0;
        m.x = x;
        m.y = y;
        m.ventana = ventana_;
        if (tipo == kit::kRatonMovido)
            view3d::MueveRaton(m);
        else
            view3d::BotonRaton(tipo, m);
    };
    raton(kit::kRatonPulsado, 3, 100, 100);
    raton(kit::kRatonMovido, 0, 130, 100);
    EXPECT_EQ(p.posicion[2][0], 130.0);
    EXPECT_EQ(v.GiroZ, inicial.GiroZ);
    raton(kit::kRatonSoltado, 3, 130, 100);
    // a zoom drag with no vertical motion keeps the scales
    p.ModoBoton1 = 3;
    raton(kit::kRatonPulsado, 1, 100, 100);
    raton(kit::kRatonMovido, 0, 150, 100);
    EXPECT_EQ(v.EscalaX, 1.0);
    raton(kit::kRatonMovido, 0, 150, 80);  // 20 px up: f = 1 / 1.1, scales / f
    EXPECT_NEAR(v.EscalaX, 1.1, 1e-12);
    raton(kit::kRatonSoltado, 1, 150, 80);
    v = inicial;
    // a 90-degree turn about Z by a rotation drag: node 3 (4, 3), 1.5 above the target (4, 1.5), goes to
    // 1.5 left of it
    p.ModoBoton1 = 1;
    raton(kit::kRatonPulsado, 1, 100, 100);
    raton(kit::kRatonMovido, 0, 190, 100);
    raton(kit::kRatonSoltado, 1, 190, 100);
    EXPECT_NEAR(v.GiroZ, inicial.GiroZ + 90.0, 1e-12);
    const auto vs = extremos(modelo_realimentado());
    EXPECT_TRUE(hay_vertice(vs, pixel_previsto(4.0 - 1.5, 1.5, 4.0, 1.5, 8.0)));
    EXPECT_TRUE(hay_vertice(vs, pixel_previsto(4.0 + 1.5, 1.5 + 4.0, 4.0, 1.5, 8.0)));  // node 1
    v = inicial;
    // the zoom window: a box of 200 x 100 px around the centre: f = min(W / 200, H / 100), W x H the
    // model's rectangle
    kit::sin_pantalla::guion("mouse move 1 300 250\nmouse up 1 500 350\n");
    kit::Mensaje m;
    m.tipo = kit::kRatonPulsado;
    m.valor1 = 1;
    m.x = 300;
    m.y = 250;
    m.ventana = ventana_;
    view3d::DibujaBandaElastica(kit::kRatonPulsado, m);
    const auto r = rectangulo();
    const double f =
        std::min(static_cast<float>(r[1] - r[0]) / 200.0f, static_cast<float>(r[3] - r[2]) / 100.0f);
    EXPECT_NEAR(v.EscalaX, f, 1e-6);
    // ended by anything but a release: nothing
    v = inicial;
    kit::sin_pantalla::guion("mouse move 1 300 250\nkey 27\n");
    view3d::DibujaBandaElastica(kit::kRatonPulsado, m);
    EXPECT_EQ(v.EscalaX, 1.0);
}

// "Ajustar a ventana" after turns, pans and zooms: at the initial angles it gives the initial view back;
// turned a quarter about Z (the 8 x 3 box stands 3 wide and 8 tall), and also flipped over, the three
// nodes span 8 / 1.5 of the model rectangle's height (the framing's margin) around its centre, whatever
// the pan and zoom before.
TEST_F(VentanaModelo, FitToWindowWhateverTheAngles) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::PreprocesoModelo();
    auto& v = view3d::params_interaccion.vista;
    const view3d::EstadoVista inicial = v;
    v.TraslX = 5.0;
    v.TraslY = -2.0;
    v.EscalaX = v.EscalaY = v.EscalaZ = 3.0;
    view3d::ajusta_vista_a_ventana();
    EXPECT_NEAR(v.EscalaX, 1.0, 1e-9);
    EXPECT_NEAR(v.TraslX, inicial.TraslX, 1e-9);
    EXPECT_NEAR(v.TraslY, inicial.TraslY, 1e-9);
    const auto r = rectangulo();
    const double w = r[1] - r[0], h = r[3] - r[2];
    struct Caso {
        const char* id;
        double giro_z, giro_x;
    };
    for (const Caso& c : {Caso{"cuarto de vuelta", 90.0, 0.0}, Caso{"volcado", 90.0, 180.0}}) {
        SCOPED_TRACE(c.id);
        v = inicial;
        v.GiroZ += c.giro_z;
        v.GiroX += c.giro_x;
        v.TraslX = 7.0;
        v.EscalaX = v.EscalaY = v.EscalaZ = 0.2;
        view3d::ajusta_vista_a_ventana();
        const auto vs = extremos(modelo_realimentado());
        ASSERT_FALSE(vs.empty());
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& p : vs) {
            x0 = std::min(x0, static_cast<double>(p[0]));
            x1 = std::max(x1, static_cast<double>(p[0]));
            y0 = std::min(y0, static_cast<double>(p[1]));
            y1 = std::max(y1, static_cast<double>(p[1]));
        }
        EXPECT_NEAR(y1 - y0, h / 1.5, 1.5);
        EXPECT_NEAR(x1 - x0, 3.0 / 8.0 * h / 1.5, 1.5);
        EXPECT_NEAR(0.5 * (x0 + x1), r[0] + w / 2.0, 1.5);
        EXPECT_NEAR(0.5 * (y0 + y1), r[2] + h / 2.0, 1.5);
    }
}

// A view nobody moved since its fit is fitted again when its window changes size; one the user zoomed
// keeps its zoom. cercha.ptk turned a quarter about Z stands 3 wide and 8 tall: fitted, its nodes span
// 8 / 1.5 of the model rectangle's height, in the 800 x 600 window and again once the window is 800 x 1000
// (the scales of the smaller window would fill about 531 / 928 of that).
TEST_F(VentanaModelo, AResizeFitsAnUntouchedViewAgainAndKeepsAZoom) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    ASSERT_NO_FATAL_FAILURE(ventana(kAncho, kAlto));
    view3d::PreprocesoModelo();
    auto& v = view3d::params_interaccion.vista;
    v.GiroZ += 90.0;
    view3d::ajusta_vista_a_ventana();
    const auto alto_nudos = [&] {
        const auto vs = extremos(modelo_realimentado());
        double y0 = 1e9, y1 = -1e9;
        for (const auto& p : vs) {
            y0 = std::min(y0, static_cast<double>(p[1]));
            y1 = std::max(y1, static_cast<double>(p[1]));
        }
        return y1 - y0;
    };
    const auto redimensiona = [&](int alto) {
        kit::cambia_tamano(ventana_, kAncho, alto);
        view3d::AjustaVentanaModelo(1);
        view3d::DibujoModelo();
    };
    view3d::DibujoModelo();
    const auto r = rectangulo();
    EXPECT_NEAR(alto_nudos(), (r[3] - r[2]) / 1.5, 1.5);
    redimensiona(1000);
    ASSERT_GT(view3d::dibujo_ventana.AltoVentana, static_cast<float>(alto_ + 300));
    const auto mayor = rectangulo();
    EXPECT_NEAR(alto_nudos(), (mayor[3] - mayor[2]) / 1.5, 1.5);
    view3d::rueda_vista(4);  // the user zooms in
    const view3d::EstadoVista movida = v;
    redimensiona(kAlto);
    EXPECT_EQ(v, movida);
}

TEST(AngulosVista, CameraCases) {
    struct Caso {
        const char* id;
        std::array<double, 3> camara, motivo;
        double giro_z, giro_x, trasl_z;
    };
    const Caso casos[] = {{"encima", {1, 2, 10}, {1, 2, 0}, 0.0, 0.0, -10.0},
                          {"igual", {1, 2, 3}, {1, 2, 3}, 0.0, 0.0, 0.0},
                          {"lado -Y", {0, -5, 0}, {0, 0, 0}, 0.0, -90.0, -5.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        auto cc = c.camara;
        auto mm = c.motivo;
        view3d::PKM_CAMARA("PONER", cc[0], cc[1], cc[2]);
        view3d::PKM_MOTIVO("PONER", mm[0], mm[1], mm[2]);
        view3d::AngulosVista();
        const auto& v = view3d::params_interaccion.vista;
        EXPECT_NEAR(v.GiroZ, c.giro_z, 1e-9);
        EXPECT_NEAR(v.GiroX, c.giro_x, 1e-9);
        EXPECT_NEAR(v.TraslZ, c.trasl_z, 1e-12);
        EXPECT_EQ(v.EscalaX, 1.0);
    }
    view3d::params_interaccion = {};
}

TEST(VistaGuardada, UnknownModeLeavesEveryCopy) {
    auto& p = view3d::params_interaccion;
    p = {};
    p.vista.GiroZ = 30.0;
    view3d::VistaGuardada("GuardarVistaInicial");
    view3d::VistaGuardada("Guardar");
    EXPECT_EQ(p.VistaSalvada.GiroZ, 0.0);
    EXPECT_EQ(p.VistaInicial.GiroZ, 30.0);
    p.vista.GiroZ = 0.0;
    view3d::VistaGuardada("RecuperarVistaInicial");
    EXPECT_EQ(p.vista.GiroZ, 30.0);
    p = {};
}

}  // namespace

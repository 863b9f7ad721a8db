// tests/view3d/ajustes_dibujo_test.cpp: the defaults of the drawing settings, the text heights from
// the attributes dialog's text size and the scale resets.
#include <string>

#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

using view3d::ajustes_dibujo;
using view3d::escalas_dibujo;
using A = view3d::AjustesDibujo;

// The settings, the scales and the palette are globals shared by the whole test process, so the
// fixture sets them before each test and empties the first two afterwards. The aliases below give
// this one fixture several suite names, each equal to the routine under test. Inside this
// namespace the bare name therefore means the fixture, and the routines must be called with
// view3d:: in front.
class PruebaAjustes : public ::testing::Test {
  protected:
    // The general reset runs first, then the palette is emptied and refilled, because the colour
    // test compares against palette numbers. The settings are only value-initialised here: a test
    // that wants the defaults calls IniAjustesDibujo itself.
    void SetUp() override {
        prueba::reinicia_todo();
        view3d::paleta = {};
        view3d::IniPaletas();
        ajustes_dibujo = {};
        escalas_dibujo = {};
    }
    void TearDown() override {
        ajustes_dibujo = {};
        escalas_dibujo = {};
    }
};

using IniAjustesDibujo = PruebaAjustes;
using TamanoFlechas = PruebaAjustes;

// Every field the display changes, with the value it takes.
void desordena(A& a) {
    // Each value written here differs from the default checked later (FactorEncuadre 3.0 against
    // 1.5, for example), so a field the reset forgets shows up. Keep that difference when a
    // default changes.
    a.VistaActual = "VistaXY";
    a.VistaInicial = "VistaXZ";
    // One mark is enough, since the test compares the whole array of six.
    a.MarcasVista[2] = 1;
    a.Ortogonal = 0;
    a.DimensionModelo = 12.0;
    a.TamanoModelo = 7.0;
    a.FactorEncuadre = 3.0;
    a.MagnitudModelo = "CARG";
    a.CasoMostrado = a.CasoEsfuerzos = a.CasoTensiones = 2;
    a.IndicePropiedad = 4;
    a.VerCargas = a.NumerarNudos = a.EstiloSolido = a.VerMalla = a.RangoGrises = 1;
    a.ApoyosSegunTipo = 0;
    a.TamanoPerfiles = 0.2326f;
    a.FondoColor = 0;
    a.NumeroColoresRango = 20;
    a.LineasTitulo[9] = "Pórtico";
    a.TamanoTextos = 24;
    a.AlturaTexto2 = 0.03f;
    a.ColorNumeros = 7;
    a.ColorNoDeformada = 1;
    a.ModoNudos = 0;
    a.Conmutador2 = 0;
}

// Fields that desordena leaves alone, such as GrosorElementos, arrive value-initialised from
// SetUp.
TEST_F(IniAjustesDibujo, EveryFieldTakesItsDefault) {
    desordena(ajustes_dibujo);
    view3d::IniAjustesDibujo();
    const A& a = ajustes_dibujo;
    // Both views are compared with the text as rellena gives it for 16, not with the bare eight
    // characters.
    EXPECT_EQ(a.VistaActual.vista(), store::rellena("Vista???", 16));
    EXPECT_EQ(a.VistaInicial.vista(), store::rellena("Vista???", 16));
    EXPECT_EQ(a.MarcasVista, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(a.Ortogonal, 1);
    EXPECT_EQ(a.DimensionModelo, 0.0);
    EXPECT_EQ(a.TamanoModelo, 0.0);
    EXPECT_EQ(a.FactorEncuadre, 1.5);
    EXPECT_EQ(a.FactorEncuadreInicial, 1.5);
    EXPECT_EQ(a.MagnitudModelo.vista(), "GEOM");
    // The zeros are checked as a sum: desordena left 2 + 2 + 2 + 4 = 10 in the first four, so a
    // skipped one moves the total off 0.
    EXPECT_EQ(a.CasoMostrado + a.CasoEsfuerzos + a.CasoTensiones + a.IndicePropiedad + a.IndiceMaterial, 0);
    EXPECT_EQ(a.VerCargas + a.NumerarNudos + a.EstiloSolido + a.VerMalla + a.RangoGrises, 0);
    EXPECT_EQ(a.ApoyosSegunTipo, 1);
    // 0.1 has no exact binary form, hence the comparison with a tolerance of a few units in the
    // last place; 1.5 above is exact.
    EXPECT_FLOAT_EQ(a.FactorImplosion, 0.1f);
    EXPECT_FLOAT_EQ(a.TamanoPerfiles, 1.0f);
    EXPECT_EQ(a.FondoColor, 1);
    EXPECT_EQ(a.FondoColorPrevio, 1);
    EXPECT_EQ(a.NumeroColoresRango, 75);
    for (const auto& l : a.LineasTitulo) EXPECT_EQ(l.recortado(), "");
    EXPECT_EQ(a.TamanoTextos, 12);
    EXPECT_EQ(a.TamanoTextosReferencia, 12);
    for (const float h :
         {a.AlturaTexto1, a.AlturaTexto2, a.AlturaTexto3, a.AlturaValoresCargas, a.AlturaValoresDiagramas})
        EXPECT_FLOAT_EQ(h, 0.015f);
    EXPECT_FLOAT_EQ(a.ParametroTexto, -1.0f);
    EXPECT_FLOAT_EQ(a.TamanoPuntos, 1.5f);
    EXPECT_FLOAT_EQ(a.RadioFlechaNudos, 1.5f);
    EXPECT_FLOAT_EQ(a.RadioFlechaElementos, 1.5f);
    EXPECT_FLOAT_EQ(a.GrosorElementos, 1.4f);
    EXPECT_FLOAT_EQ(a.GrosorNoDeformada, 1.4f);
    EXPECT_FLOAT_EQ(a.GrosorResaltado, 1.75f);
    EXPECT_FLOAT_EQ(a.GrosorLinea3, 1.75f);
    EXPECT_FLOAT_EQ(a.GrosorContorno, 0.42f);
    EXPECT_FLOAT_EQ(a.GrosorDiagrama, 2.8f);
    EXPECT_FLOAT_EQ(a.TamanoLeyenda, 0.055f);
    EXPECT_EQ(a.TipoLineaNoDeformada, 2);
    // Only the total of the three is fixed here, so a changed default among them changes the 9 as
    // well.
    EXPECT_EQ(a.FuenteNumeros + a.FuenteValores + a.FuenteLeyenda, 9);
    EXPECT_EQ(
        a.ModoColor + a.TipoLineaElementos + a.TipoLineaResaltado + a.Modo4 + a.Modo5 + a.Modo6 + a.Modo7, 7);
    EXPECT_EQ(a.Opcion1 + a.Opcion2 + a.Opcion3 + a.FuenteEnUso, 0);
    EXPECT_EQ(a.ModoNudos, 2);
    EXPECT_EQ(a.ModoProblema, 2);
    EXPECT_EQ(a.TipoTexto, -2);
    EXPECT_EQ(a.Conmutador1, 0);
    EXPECT_EQ(a.Conmutador2, 1);
    EXPECT_EQ(a.Conmutador3 + a.Conmutador4, 0);
}

TEST_F(IniAjustesDibujo, ColoursAreThePaletteNumbersOfTheirNames) {
    desordena(ajustes_dibujo);
    view3d::IniAjustesDibujo();
    const A& a = ajustes_dibujo;
    struct Caso {
        const char* campo;
        // A pointer to member lets one loop read a different field for each row.
        std::int32_t A::*color;
        // These numbers depend on the order in which IniPaletas enters the colours; reordering the
        // palette means updating the table.
        int numero;  // NEGRO 1, GRIS-O 5, ROJO-B 6, ROJO-M 7, VERDE-O 14, AZUL-B 18, AZUL-M 19, AZUL-O 20,
                     // Elemento 37
    };
    const Caso casos[] = {
        {"ColorTextoLeyenda", &A::ColorTextoLeyenda, 1},
        {"ColorCategoria1", &A::ColorCategoria1, 7},
        {"ColorCategoria2", &A::ColorCategoria2, 7},
        {"ColorPuntos", &A::ColorPuntos, 18},
        {"ColorLineas1", &A::ColorLineas1, 18},
        {"ColorResaltado", &A::ColorResaltado, 18},
        {"ColorNumeros", &A::ColorNumeros, 5},
        {"ColorFuente1", &A::ColorFuente1, 5},
        {"ColorFuente2", &A::ColorFuente2, 5},
        {"ColorRojo1", &A::ColorRojo1, 6},
        {"ColorRojo2", &A::ColorRojo2, 6},
        {"ColorVerde", &A::ColorVerde, 14},
        {"ColorAzul1", &A::ColorAzul1, 19},
        {"ColorAzul2", &A::ColorAzul2, 19},
        {"ColorValoresCargas", &A::ColorValoresCargas, 20},
        {"ColorValoresDiagramas", &A::ColorValoresDiagramas, 20},
        {"ColorElementos", &A::ColorElementos, 37},
        {"ColorElementos2", &A::ColorElementos2, 37},
        {"ColorNoDeformada", &A::ColorNoDeformada, 37},
    };
    // The field name is streamed so that a failure tells which row broke.
    for (const Caso& c : casos) EXPECT_EQ(a.*c.color, c.numero) << c.campo;
}

TEST_F(IniAjustesDibujo, InitialColoursKeepTheResultSelectionAndTheScales) {
    A& a = ajustes_dibujo;
    // The five selections are all different, so a value that ends up in another field is noticed
    // too.
    a.ComponenteDesplazamientos = 3;
    a.ComponenteFuerzasNudos = 2;
    a.ComponenteReacciones = 5;
    a.ComponenteEsfuerzos = 6;
    a.ComponenteTensiones = 9;
    a.FactorDeformada = 25.0f;
    escalas_dibujo.EscalaCargas = 1.25f;
    escalas_dibujo.EscalaDiagramas = 0.8f;
    escalas_dibujo.EscalaFuerzas = 1.5625f;
    view3d::IniPaletas();  // "Colores iniciales"
    view3d::IniAjustesDibujo();
    EXPECT_EQ(a.ComponenteDesplazamientos, 3);
    EXPECT_EQ(a.ComponenteFuerzasNudos, 2);
    EXPECT_EQ(a.ComponenteReacciones, 5);
    EXPECT_EQ(a.ComponenteEsfuerzos, 6);
    EXPECT_EQ(a.ComponenteTensiones, 9);
    // Exact equality is right for these floats: the same literal was stored and nothing may have
    // recomputed it.
    EXPECT_EQ(a.FactorDeformada, 25.0f);
    EXPECT_EQ(escalas_dibujo.EscalaCargas, 1.25f);
    EXPECT_EQ(escalas_dibujo.EscalaDiagramas, 0.8f);
    EXPECT_EQ(escalas_dibujo.EscalaFuerzas, 1.5625f);
}

TEST(IniEscalas, ModelAndResultResetsLeaveTheForceScale) {
    auto& e = escalas_dibujo;
    // Six distinct values, assigned by position, show which scales each reset touches. This test
    // has no fixture, so it empties the scales itself at the end; the checks are non-fatal, so
    // that line is reached even after a failure.
    e = {2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
    view3d::IniEscalaCargas();
    EXPECT_EQ(e.EscalaCargas, 1.0f);
    EXPECT_EQ(e.EscalaCargasInicial, 1.0f);
    // Checked between the two calls, to prove that the load reset alone leaves the diagrams at 4.
    EXPECT_EQ(e.EscalaDiagramas, 4.0f);
    view3d::IniEscalaDiagramas();
    EXPECT_EQ(e.EscalaDiagramas, 1.0f);
    EXPECT_EQ(e.EscalaDiagramasInicial, 1.0f);
    EXPECT_EQ(e.EscalaFuerzas, 6.0f);
    EXPECT_EQ(e.EscalaFuerzasInicial, 7.0f);
    e = {};
}

TEST_F(TamanoFlechas, TextHeightsFollowTheTextSize) {
    struct Caso {
        int tamano;
        float altura;  // size x 0.015 / 12
    };
    // The sizes run one after another without a reset, so each height must come from the size and
    // not from the previous height: 24 gives 24 x 0.015 / 12 = 0.03, and 6 must give 0.0075
    // although the 0 before it left every height at zero.
    const Caso casos[] = {{12, 0.015f}, {24, 0.03f}, {0, 0.0f}, {6, 0.0075f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamano);
        view3d::TamanoFlechas(c.tamano);
        const A& a = ajustes_dibujo;
        for (const float h : {a.AlturaTexto1, a.AlturaTexto2, a.AlturaTexto3, a.AlturaValoresCargas,
                              a.AlturaValoresDiagramas})
            EXPECT_FLOAT_EQ(h, c.altura);
        EXPECT_EQ(a.TamanoTextos, c.tamano);
        // The reference is the 12 of the formula and must not follow the chosen size.
        EXPECT_EQ(a.TamanoTextosReferencia, 12);
    }
}

}  // namespace

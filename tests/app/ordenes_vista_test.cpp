// Tests of app/ordenes_vista.cpp: the display and view commands run through the dispatcher on a loaded
// and analysed truss, by tables: the component cycles of the result maps by the element kinds, the load
// case cycles, the drawing modes and their re-dispatch, the diagram toggles, the loads switch and its
// quantity copy, the sizes of diagrams and profiles with the profile floor, and the refusal of result
// maps before an analysis.
#include <string>

#include "tests/app/carga_prueba.h"

namespace {

namespace v3 = view3d;

class OrdenesVista : public prueba::PruebaCarga {
  protected:
    void carga_fixture(std::string_view nombre, bool analizar = true) {
        carga(escribe(std::string(nombre),
                      prueba::lee_bytes(std::filesystem::path(PONTREK_FIXTURES) / "view3d" / nombre)));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        if (analizar) {
            orden(app::kOrdenAnalizar);
            ASSERT_EQ(store::estado_general.IESTADO, 0);
        }
    }
};

// With only pin-jointed bars the displacement map cycles 0, 1, 2, 3, 0 and the nodal-force and reaction
// maps 1, 2, 3, 1; with rigid-jointed bars the limit is 6.
TEST_F(OrdenesVista, ComponentCyclesFollowTheElementKinds) {
    struct Caso {
        const char* fixture;
        int orden;
        std::int32_t v3::AjustesDibujo::*componente;
        std::vector<int> esperados;
        const char* magnitud;
    };
    const Caso kCasos[] = {
        {"cercha.ptk", 40248, &v3::AjustesDibujo::ComponenteDesplazamientos, {0, 1, 2, 3, 0}, "DESP"},
        {"cercha.ptk", 40314, &v3::AjustesDibujo::ComponenteFuerzasNudos, {1, 2, 3, 1}, "FUNU"},
        {"cercha.ptk", 40313, &v3::AjustesDibujo::ComponenteReacciones, {1, 2, 3, 1}, "REAC"},
        {"voladizo.ptk", 40313, &v3::AjustesDibujo::ComponenteReacciones, {1, 2, 3, 4, 5, 6, 1}, "REAC"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.orden));
        ASSERT_NO_FATAL_FAILURE(carga_fixture(c.fixture));
        std::vector<int> vistos;
        for (std::size_t i = 0; i < c.esperados.size(); ++i) {
            orden(c.orden);
            vistos.push_back(app::ajustes_dibujo.*c.componente);
        }
        EXPECT_EQ(vistos, c.esperados);
        EXPECT_EQ(app::seleccion_raton.MagMostrada, c.magnitud);
        EXPECT_EQ(app::ajustes_dibujo.MagnitudModelo, c.magnitud);
    }
}

TEST_F(OrdenesVista, ResultMapsNeedAnAnalysis) {
    ASSERT_NO_FATAL_FAILURE(carga_fixture("cercha.ptk", false));
    orden(40132);
    EXPECT_TRUE(hay_caja("No hay resultados del análisis"));
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "ESFU");
    EXPECT_EQ(app::ajustes_dibujo.ComponenteEsfuerzos, 6);
}

// Load cases: 40206 adds 1 and wraps from n to 1, 40180 subtracts and wraps from 1 to n, 4024 goes to 1;
// with a single case nothing moves.
TEST_F(OrdenesVista, LoadCaseCycles) {
    std::string texto = prueba::lee_bytes(std::filesystem::path(PONTREK_FIXTURES) / "view3d" / "cercha.ptk");
    texto.replace(texto.find(">ESCRITURA DATOS"), 0,
                  "ESTADO 2\nCARGAS EN NUDOS\n3 100\n>COMBINACIONES\nESTADO 3\n1 1.5 2 1.0\n");
    carga(escribe("casos.ptk", texto));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    auto& a = app::ajustes_dibujo;
    a.CasoMostrado = 1;
    std::vector<int> vistos;
    for (const int id : {40206, 40206, 40206, 40180, 40180, 4024, 4024}) {
        orden(id);
        vistos.push_back(a.CasoMostrado);
        EXPECT_EQ(a.CasoEsfuerzos, a.CasoMostrado);
        EXPECT_EQ(a.CasoTensiones, a.CasoMostrado);
    }
    EXPECT_EQ(vistos, (std::vector<int>{2, 3, 1, 3, 2, 1, 1}));
}

TEST_F(OrdenesVista, SingleLoadCaseDoesNotMove) {
    ASSERT_NO_FATAL_FAILURE(carga_fixture("cercha.ptk", false));
    app::ajustes_dibujo.CasoMostrado = 1;
    for (const int id : {40206, 40180, 4024}) {
        orden(id);
        EXPECT_EQ(app::ajustes_dibujo.CasoMostrado, 1) << id;
    }
}

// The drawing modes from the linear model, command after command: (solid, edges, wire, points, linear).
TEST_F(OrdenesVista, DrawingModesAndTheirRedispatch) {
    ASSERT_NO_FATAL_FAILURE(carga_fixture("cercha.ptk"));
    struct Paso {
        int orden;
        std::array<int, 5> modo;
        int ocultas_luces;
    };
    constexpr Paso kPasos[] = {
        {40163, {0, 0, 0, 0, 1}, 0},  // already linear: nothing
        {40209, {1, 0, 0, 0, 0}, 1},  // solid, hidden parts and lighting on (bars present)
        {40209, {0, 0, 0, 0, 1}, 0},  // solid without edges again: back to linear
        {40237, {1, 1, 0, 0, 0}, 1},  // solid with edges
        {40209, {1, 0, 0, 0, 0}, 1},  // from solid with edges: plain solid
        {40237, {1, 1, 0, 0, 0}, 1}, {40237, {0, 0, 0, 0, 1}, 1},  // again: linear (40163 leaves the lights)
        {40162, {0, 0, 1, 0, 0}, 1},                               // wire frame
        {40162, {0, 0, 0, 0, 1}, 1},                               // again: linear
        {40152, {0, 0, 0, 1, 0}, 1},                               // points
        {40152, {0, 0, 1, 0, 0}, 1},                               // again: points off, then wire frame
    };
    const auto& s = app::seleccion_raton;
    for (const Paso& p : kPasos) {
        SCOPED_TRACE(p.orden);
        orden(p.orden);
        EXPECT_EQ((std::array<int, 5>{s.solido, app::ajustes_dibujo.SolidoConBordes, s.alambrico, s.puntos,
                                      s.lineal}),
                  p.modo);
        EXPECT_EQ(s.ocultas, p.ocultas_luces);
        EXPECT_EQ(s.iluminacion, p.ocultas_luces);
    }
}

// A diagram command switches its style on and the others off; pressed again it goes to geometry with
// every style off. Solid diagrams keep the hidden-parts switch as it was.
TEST_F(OrdenesVista, DiagramTogglesAndLoads) {
    ASSERT_NO_FATAL_FAILURE(carga_fixture("cercha.ptk"));
    auto& a = app::ajustes_dibujo;
    orden(40131);
    orden(40299);
    EXPECT_EQ((std::array<int, 3>{a.EstiloSolido, a.EstiloLineal, a.EstiloGraduado}),
              (std::array<int, 3>{0, 1, 0}));
    orden(40297);
    EXPECT_EQ((std::array<int, 3>{a.EstiloSolido, a.EstiloLineal, a.EstiloGraduado}),
              (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(app::seleccion_raton.ocultas, 0);
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "ESFU");
    orden(40297);
    EXPECT_EQ((std::array<int, 3>{a.EstiloSolido, a.EstiloLineal, a.EstiloGraduado}),
              (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "GEOM");
    // Loads: the quantity copy "CARG" while on, the shown quantity back when off.
    orden(40313);
    orden(40300);
    EXPECT_EQ(a.VerCargas, 1);
    EXPECT_EQ(a.MagnitudModelo, "CARG");
    orden(40300);
    EXPECT_EQ(a.VerCargas, 0);
    EXPECT_EQ(a.MagnitudModelo, "REAC");
}

// Sizes: the three scales move together by 1.25 and come back; the profile scale moves by 1.2 only in
// the solid, wire-frame and points models and never goes below 0.01.
TEST_F(OrdenesVista, SizesOfDiagramsAndProfiles) {
    ASSERT_NO_FATAL_FAILURE(carga_fixture("cercha.ptk"));
    const auto& e = v3::escalas_dibujo;
    orden(40320);
    orden(40320);
    EXPECT_FLOAT_EQ(e.EscalaDiagramas, 1.5625f * e.EscalaDiagramasInicial);
    EXPECT_FLOAT_EQ(e.EscalaCargas, 1.5625f * e.EscalaCargasInicial);
    EXPECT_FLOAT_EQ(e.EscalaFuerzas, 1.5625f * e.EscalaFuerzasInicial);
    orden(40319);
    EXPECT_FLOAT_EQ(e.EscalaFuerzas, 1.25f * e.EscalaFuerzasInicial);
    orden(40318);
    EXPECT_FLOAT_EQ(e.EscalaDiagramas, e.EscalaDiagramasInicial);
    float& perfiles = app::ajustes_dibujo.TamanoPerfiles;
    orden(40312);
    EXPECT_FLOAT_EQ(perfiles, 1.0f);  // linear model: nothing
    orden(40162);
    orden(40315);
    EXPECT_FLOAT_EQ(perfiles, 1.2f);
    for (int i = 0; i < 40; ++i) orden(40312);
    EXPECT_FLOAT_EQ(perfiles, 0.01f);
    orden(40334);
    EXPECT_FLOAT_EQ(perfiles, 1.0f);
}

// Switches toggle; node numbers switch node labels off and the reverse when labels come on.
TEST_F(OrdenesVista, NumberingSwitches) {
    ASSERT_NO_FATAL_FAILURE(carga_fixture("cercha.ptk"));
    const auto& a = app::ajustes_dibujo;
    orden(4010);
    orden(4005);
    EXPECT_EQ(a.NumerarNudos, 1);
    EXPECT_EQ(a.EtiquetarNudos, 0);
    orden(4010);
    EXPECT_EQ(a.EtiquetarNudos, 1);
    EXPECT_EQ(a.NumerarNudos, 0);
    orden(4006);
    EXPECT_EQ(a.NumerarElementos, 1);
    EXPECT_EQ(a.NumerarElementos2, 1);
    EXPECT_EQ(app::seleccion_raton.NumerarElementos, 1);
    orden(4025);  // "Limpiar modelo"
    EXPECT_EQ(a.NumerarElementos + a.NumerarElementos2 + a.EtiquetarNudos, 0);
    EXPECT_EQ(a.EstiloGraduado, 0);  // then geometry, every diagram off
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "GEOM");
}

}  // namespace

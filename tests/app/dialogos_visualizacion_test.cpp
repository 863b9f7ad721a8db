// Tests of app/dialogos_visualizacion.cpp played by the headless script: the deformed-shape dialog (124)
// applying each new value of the spinner or the track bar at once, "Cancelar" putting both factors back;
// the display-attributes dialog (168): "Aplicar" drawing with the switches set on its pages (text heights
// from the text size), "Cancelar" putting back what it found and staying open, the close box doing the
// same and ending, a move into a button pushing it.
#include <string>
#include <vector>

#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

class DialogosVisualizacion : public PruebaCarga {
  protected:
    void SetUp() override {
        PruebaCarga::SetUp();
        app::pendientes.PreprocesoModelo = [this] {
            dibujos_.push_back(app::ajustes_dibujo.FactorDeformada);
            deformada_abierta_.push_back(app::ajustes_dibujo.DialogoDeformada);
        };
    }
    std::vector<float> dibujos_;  // the deformed-shape factor at each rebuild of the model drawing
    std::vector<int> deformada_abierta_;
};

// From its command (DialogoDeformada 1 while it runs): the spinner typed to 50 moves the track bar
// there, the track bar moved to 120 sets the spinner; each draws at once. "Aceptar" keeps 120.
TEST_F(DialogosVisualizacion, DeformedShapeAppliesEachNewValue) {
    app::ajustes_dibujo.FactorDeformada = 7.6f;
    kit::sin_pantalla::guion("set 124 1015 50\nset 124 1017 120\npush 1352 124\n");
    orden(app::kOrdenDeformada);
    EXPECT_EQ(dibujos_, (std::vector<float>{50.0f, 120.0f}));
    EXPECT_EQ(deformada_abierta_, (std::vector<int>{1, 1}));
    EXPECT_EQ(app::ajustes_dibujo.DialogoDeformada, 0);
    EXPECT_EQ(app::ajustes_dibujo.FactorDeformada, 120.0f);
    EXPECT_EQ(lineas_con("  124/1017 = 7"), 1) << "the factor truncated on entry";
    EXPECT_EQ(lineas_con("campo 124/1017 rango 0 1000"), 1);
    EXPECT_EQ(lineas_con("campo 124/1017 = 50"), 1);
    EXPECT_EQ(lineas_con("campo 124/1015 = \"120\""), 1);
    EXPECT_EQ(lineas_con("diálogo 124 mostrado semimodal en -1,-1"), 1);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoDeformada));
    EXPECT_TRUE(kit::sin_pantalla::errores().empty())
        << ::testing::PrintToString(kit::sin_pantalla::errores());
}

TEST_F(DialogosVisualizacion, DeformedShapeCancelPutsBothFactorsBack) {
    app::ajustes_dibujo.FactorDeformada = 7.6f;
    app::ajustes_dibujo.TamanoPerfiles = 2.5f;
    kit::sin_pantalla::guion("set 124 1015 300\npush 2 124\n");
    app::dia_Deformada("DEFE", 0, 1000);
    EXPECT_EQ(dibujos_, (std::vector<float>{300.0f, 7.6f}));
    EXPECT_EQ(app::ajustes_dibujo.FactorDeformada, 7.6f);
    EXPECT_EQ(app::ajustes_dibujo.TamanoPerfiles, 2.5f);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoDeformada));
}

// The portal of the examples analysed and drawn undeformed: the deformed-shape dialog opens on the factor
// that draws the largest translation as a tenth of the model's size, and draws it at once. By hand: the
// model's size (6 + 4 + 0) / 3 = 10/3 m; the sway of the wind case, slope-deflection with the beam 2/3 as
// stiff as a column, 128 / (3 EI) = 0.1431 m (EI = 2.1E8 x 142E-8 kN m2 in the frame's plane, axial
// strain neglected), so (10/3) / 10 / 0.1431 = 2.33: 2. "Cancelar" draws it undeformed again.
class DeformadaAutomatica : public PruebaCarga {};

TEST_F(DeformadaAutomatica, DeformedShapeOpensOnTheAutomaticFactor) {
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    orden(app::kOrdenAnalizar);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    auto& a = app::ajustes_dibujo;
    ASSERT_EQ(a.FactorDeformada, 0.0f);
    EXPECT_NEAR(a.TamanoModelo, 10.0 / 3.0, 1e-6);
    constexpr double kSway = 128.0 / (3.0 * 2.1e8 * 142e-8);
    const int esperado = static_cast<int>(10.0 / 3.0 / 10.0 / kSway);
    ASSERT_EQ(esperado, 2);
    std::vector<float> dibujos;
    app::pendientes.PreprocesoModelo = [&] { dibujos.push_back(a.FactorDeformada); };
    kit::sin_pantalla::guion("push 1352 124\n");
    orden(app::kOrdenDeformada);
    EXPECT_EQ(a.FactorDeformada, static_cast<float>(esperado));
    EXPECT_EQ(dibujos, (std::vector<float>{static_cast<float>(esperado)}));
    EXPECT_EQ(lineas_con("  124/1017 = " + std::to_string(esperado)), 1);
    a.FactorDeformada = 0.0f;
    dibujos.clear();
    kit::sin_pantalla::guion("push 2 124\n");
    app::dia_Deformada("DEFE", 0, 1000);
    EXPECT_EQ(dibujos, (std::vector<float>{static_cast<float>(esperado), 0.0f}));
    EXPECT_EQ(a.FactorDeformada, 0.0f);
}

// "Aplicar" (reached by moving into it) with switches of three pages and the text size 24: the numbers
// of nodes in the shown quantity's block and in the drawing settings, the supports, the profile names
// (both copies), the property quantity 6 ("Iz") shown and copied to the drawing, the mesh (which sets the
// solid's edges too); the text heights 0.015 x 24 / 12 = 0.03; one rebuild. "Salir" ends.
TEST_F(DialogosVisualizacion, AttributesApply) {
    kit::sin_pantalla::guion(
        "tab 168 153\nset 153 1420 1\nset 153 1421 1\ntab 168 156\nset 156 1434 1\nset 156 1437 6\n"
        "set 156 1431 1\ntab 168 171\nset 171 1453 1\nset 168 1427 24\nfocus 168 1430\npush 1429 168\n");
    orden(app::kOrdenVisualizarAtributos);
    const auto& a = app::ajustes_dibujo;
    const auto& s = app::seleccion_raton;
    EXPECT_EQ(s.NumerarNudos, 1);
    EXPECT_EQ(a.NumerarNudos, 1);
    EXPECT_EQ(a.VerApoyos, 1);
    EXPECT_EQ(s.EtiquetarElementos, 1);
    EXPECT_EQ(a.EtiquetarElementos, 1);
    EXPECT_EQ(s.MagMostrada, "PROP");
    EXPECT_EQ(a.MagnitudModelo, "PROP");
    EXPECT_EQ(a.IndicePropiedad, 6);
    EXPECT_EQ(a.VerMalla, 1);
    EXPECT_EQ(a.SolidoConBordes, 1);
    EXPECT_EQ(a.TamanoTextos, 24);
    EXPECT_FLOAT_EQ(a.AlturaTexto2, 0.03f);
    EXPECT_EQ(dibujos_.size(), 1u);
    EXPECT_EQ(lineas_con("diálogo 168 mostrado sin modo en 50,200"), 1);
    EXPECT_EQ(lineas_con("campo 156/1437 activo 1"), 1) << "the list of the radio chosen";
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoVisualizarAtributos));
    EXPECT_TRUE(kit::sin_pantalla::errores().empty())
        << ::testing::PrintToString(kit::sin_pantalla::errores());
}

// "Cancelar" and the close box put back what the dialog found: the shown quantity and its switches, the
// numbering switches, supports, axes, loads, load values, spherical nodes and the text size; "Cancelar"
// shows the pages again and the dialog stays (a change after it is read), the close box ends it. Nothing
// is drawn.
TEST_F(DialogosVisualizacion, AttributesCancelAndCloseBoxPutBack) {
    struct Caso {
        const char* id;
        const char* fin;
        bool cargado_tras_cancelar;  // the change after "Cancelar" is read
    };
    const Caso casos[] = {{"Cancelar", "push 1428 168\nset 169 1440 1\npush 1429 168\n", true},
                          {"close box", "push 2 168\n", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        auto& a = app::ajustes_dibujo;
        auto& s = app::seleccion_raton;
        a = {};
        s.MagMostrada = "GEOM";
        s.NumerarNudos = 0;
        a.VerCargas = 0;
        kit::sin_pantalla::guion(
            std::string("set 153 1420 1\nset 153 1423 1\nset 170 10029 1\nset 169 1442 1\n"
                        "set 156 1435 1\nset 168 1427 30\n") +
            c.fin);
        app::dia_VisualizarAtributos();
        EXPECT_EQ(s.NumerarNudos, 0);
        EXPECT_EQ(a.NumerarNudos, 0);
        EXPECT_EQ(a.EjesGlobales, 0);
        EXPECT_EQ(a.Nudos3D, 0);
        EXPECT_EQ(a.ValoresCargas, 0);
        EXPECT_EQ(s.MagMostrada, "GEOM");
        EXPECT_EQ(a.TamanoTextos, 12);
        EXPECT_EQ(a.VerCargas, c.cargado_tras_cancelar ? 1 : 0);
        EXPECT_TRUE(dibujos_.empty());
        EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoVisualizarAtributos));
        EXPECT_TRUE(kit::sin_pantalla::errores().empty())
            << ::testing::PrintToString(kit::sin_pantalla::errores());
    }
}

}  // namespace

// Tests of view3d/seleccion_grafica.cpp: picking in the model window drawn off-screen. The pixels of
// nodes and element midpoints come from the view itself (gluProject through the window's matrices), the
// mouse from scripted messages: the pointer shows a node or an element in the status bar and a click
// selects it; windows dragged left to right keep only whole elements, right to left every element they
// cross; Shift adds, Ctrl toggles, nothing replaces; a plane-element model picks its elements by number
// and, drawn with node symbols, the nodes in a window whatever polygons are drawn there first.
#include <array>
#include <string>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "tests/support/pixel_modelo.h"
#include "tests/view3d/modelo_gl.h"

namespace {

constexpr int kAncho = 800, kAlto = 600;
constexpr int kMayus = 2, kCtrl = 1;  // state-word bits of the mouse messages

std::vector<int> seleccionados(const view3d::TablaSeleccion& t) {
    std::vector<int> r;
    for (int i = 1; i <= t.n(); ++i)
        if (t.fila(i)[view3d::kSeleccionado] == 1) r.push_back(i);
    return r;
}
std::vector<int> nudos() { return seleccionados(view3d::lista_seleccion.SelNudos); }
std::vector<int> elementos() { return seleccionados(view3d::lista_seleccion.SelElementos); }

class SeleccionGrafica : public prueba::ModeloGl {
  protected:
    void SetUp() override {
        prueba::ModeloGl::SetUp();
        view3d::dibujo_ventana = {};
        view3d::params_interaccion = {};
        view3d::ganchos_vista = {};
    }
    void TearDown() override {
        view3d::dibujo_ventana = {};
        prueba::ModeloGl::TearDown();
    }
    // The model read, analysed and drawn in a frame's model window of about 800 x 600 pixels.
    void dibuja(const std::string& ruta) {
        ASSERT_NO_FATAL_FAILURE(prepara(ruta));
        ASSERT_EQ(kit::abre_marco(0, {0, 0, kAncho, kAlto}, 0, {}, "Marco"), 0);
        ventana_ = kit::abre_ventana(kit::kEstiloHija, {0, 0, 9999, 9999}, 0, 0, "Modelo");
        ASSERT_GT(ventana_, 0);
        view3d::ventanas_modelo.modelo[0] = ventana_;
        view3d::AjustaVentanaModelo(1);
        view3d::PreprocesoModelo();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
    // The pixel (from the top left, as mouse messages count) of a model point under the current view.
    std::array<int, 2> pixel(double x, double y, double z = 0.0) const {
        return prueba::pixel_modelo(ventana_, x, y, z);
    }
    kit::Mensaje raton(int tipo, const std::array<int, 2>& p, int estado = 0) const {
        kit::Mensaje m;
        m.tipo = tipo;
        m.valor1 = tipo == kit::kRatonMovido ? 0 : 1;
        m.valor2 = estado;
        m.x = p[0];
        m.y = p[1];
        m.ventana = ventana_;
        return m;
    }
    // A window dragged from a to b (the release carries the state word too).
    void ventana_de(const std::array<int, 2>& a, const std::array<int, 2>& b, int estado = 0) const {
        kit::sin_pantalla::guion("mouse move 1 " + std::to_string((a[0] + b[0]) / 2) + " " +
                                 std::to_string((a[1] + b[1]) / 2) + "\nmouse up 1 " + std::to_string(b[0]) +
                                 " " + std::to_string(b[1]) + " " + std::to_string(estado) + "\n");
        view3d::SeleccionVentana(kit::kRatonPulsado, raton(kit::kRatonPulsado, a, estado));
    }
    void mueve(const std::array<int, 2>& p) const {
        view3d::SeleccionPuntero("Mostrar", raton(kit::kRatonMovido, p));
    }
    static std::string panel(int n) { return std::string(store::recorta(kit::sin_pantalla::texto_panel(n))); }

    int ventana_ = 0;
};

// The portal frame of portico.ptk: columns 1-2 (0,0)-(0,4) and 4-3 (6,0)-(6,4), beam 2-3 at y = 4.
TEST_F(SeleccionGrafica, PointerShowsAndClickSelectsNodesAndElements) {
    ASSERT_NO_FATAL_FAILURE(dibuja(prueba::ejemplo_instalado("portico.ptk")));
    auto& l = view3d::lista_seleccion;
    // Both pick switches off (as the frame leaves them): the first node hit, else the last element.
    // Node 2 under the pointer: shown and described in panel 4; a click selects it.
    mueve(pixel(0.0, 4.0));
    EXPECT_EQ(l.nudo_mostrado, 2);
    EXPECT_EQ(l.elemento_mostrado, 0);  // the node wins over the elements that meet there
    EXPECT_EQ(panel(view3d::kPanelNudo), store::recorta(view3d::descripcion_nudo(2)));
    view3d::SeleccionPuntero("Seleccionar", raton(kit::kRatonPulsado, pixel(0.0, 4.0)));
    EXPECT_EQ(nudos(), std::vector<int>{2});
    EXPECT_EQ(l.nudo_mostrado, 0);
    // The beam's midpoint (3, 4): element 2, panel 5; a Shift click adds it.
    mueve(pixel(3.0, 4.0));
    EXPECT_EQ(l.elemento_mostrado, 2);
    EXPECT_EQ(panel(view3d::kPanelElemento), store::recorta(view3d::descripcion_elemento(2)));
    view3d::SeleccionPuntero("Seleccionar", raton(kit::kRatonPulsado, pixel(3.0, 4.0), kMayus));
    EXPECT_EQ(elementos(), std::vector<int>{2});
    EXPECT_EQ(nudos(), std::vector<int>{2});  // the node selection is not touched by an element click
    // Onto a selected element: shown, but no highlight and no redraw; away to empty space: nothing
    // to take back, no redraw either. An unselected column highlighted, then left: one redraw.
    view3d::dibujo_ventana.ModeloDibujado = 0;
    mueve(pixel(3.0, 4.0 - 0.001));
    mueve(pixel(3.0, 2.0));
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 0);
    mueve(pixel(6.0, 2.0));
    EXPECT_EQ(l.elemento_mostrado, 3);
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 1);
    view3d::dibujo_ventana.ModeloDibujado = 0;
    mueve(pixel(3.0, 2.0));
    EXPECT_EQ(l.elemento_mostrado, 0);
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 1);
    view3d::dibujo_ventana.ModeloDibujado = 0;
    mueve(pixel(3.0, 1.0));
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 0);
    // With the node switch alone the elements under the pointer are ignored.
    view3d::dibujo_ventana.PickNudos = 1;
    mueve(pixel(6.0, 2.0));
    EXPECT_EQ(l.elemento_mostrado, 0);
    EXPECT_EQ(l.nudo_mostrado, 0);
    mueve(pixel(6.0, 4.0));
    EXPECT_EQ(l.nudo_mostrado, 3);
}

// A window around the beam (y from 3 to 5, x from -1 to 7) holds nodes 2 and 3 and crosses the columns.
TEST_F(SeleccionGrafica, WindowDirectionAndModifiers) {
    ASSERT_NO_FATAL_FAILURE(dibuja(prueba::ejemplo_instalado("portico.ptk")));
    const auto izq_arriba = pixel(-1.0, 5.0), der_abajo = pixel(7.0, 3.0);
    ventana_de(izq_arriba, der_abajo);  // left to right: only whole elements
    EXPECT_EQ(nudos(), (std::vector<int>{2, 3}));
    EXPECT_EQ(elementos(), std::vector<int>{2});
    EXPECT_EQ(view3d::seleccion_raton.SeleccionTodo, 0);
    ventana_de(der_abajo, izq_arriba);  // right to left: every element it crosses
    EXPECT_EQ(nudos(), (std::vector<int>{2, 3}));
    EXPECT_EQ(elementos(), (std::vector<int>{1, 2, 3}));
    // Around node 1 alone (no element lies wholly inside): Shift adds it, Ctrl toggles it away again,
    // no modifier replaces the selection with it.
    const auto a = pixel(-0.5, 0.5), b = pixel(0.5, -0.5);
    ventana_de(b, a, kMayus);
    EXPECT_EQ(nudos(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(elementos(), (std::vector<int>{1, 2, 3}));
    ventana_de(b, a, kCtrl);
    EXPECT_EQ(nudos(), (std::vector<int>{2, 3}));
    EXPECT_EQ(elementos(), (std::vector<int>{2, 3}));  // column 1 toggled off
    ventana_de(a, b);
    EXPECT_EQ(nudos(), std::vector<int>{1});
    EXPECT_EQ(elementos(), std::vector<int>{});
    // A window over nothing, a flat one and one ended by a key change nothing.
    const auto vacio1 = pixel(2.0, 1.0), vacio2 = pixel(4.0, 2.0);
    ventana_de(vacio1, vacio2);
    ventana_de(a, {b[0], a[1]});
    kit::sin_pantalla::guion("mouse move 1 10 10\nkey 27\n");
    view3d::SeleccionVentana(kit::kRatonPulsado, raton(kit::kRatonPulsado, a));
    EXPECT_EQ(nudos(), std::vector<int>{1});
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
}

// The four-element patch of parche.ptk (plane elements, middle node 5 at (1100, 900)).
TEST_F(SeleccionGrafica, PlaneElementsPickedByNumberAndNodesUnderPolygons) {
    ASSERT_NO_FATAL_FAILURE(dibuja(prueba::fixture_vista("parche.ptk")));
    auto& l = view3d::lista_seleccion;
    view3d::ajustes_dibujo.Nudos3D = 1;  // the nodes of a plane model are drawn as 3-D symbols only
    view3d::PreprocesoModelo();
    // The outlines of the elements (the linear drawing mode): an outer edge names its element.
    mueve(pixel(500.0, 0.0));
    EXPECT_EQ(l.elemento_mostrado, 1);
    mueve(pixel(1500.0, 2000.0));
    EXPECT_EQ(l.elemento_mostrado, 4);
    // A window around node 5 alone: the node is picked; left to right no element is whole, right to left
    // the four that meet at it.
    const auto a = pixel(1000.0, 1000.0), b = pixel(1200.0, 800.0);
    ventana_de(a, b);
    EXPECT_EQ(nudos(), std::vector<int>{5});
    EXPECT_EQ(elementos(), std::vector<int>{});
    ventana_de(b, a);
    EXPECT_EQ(nudos(), std::vector<int>{5});
    EXPECT_EQ(elementos(), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace

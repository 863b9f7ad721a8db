// Tests of app/disposicion_ventanas.cpp: every mosaic and optimisation layout of the frame's client area
// (1000 x 600 pixels) in pane rectangles worked out by hand (the first pane of a split is position x
// size / 9999 pixels of the part divided, integer division), the window counts and switches, the
// background colours and editor toolbars of the panes; "TMTTT" then "M" leaves no split; an unknown code
// warns and falls back to "M"; with the layout switch off nothing changes.
#include <string>
#include <vector>

#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

enum Tipo { kModelo, kTexto, kGrafico };
struct Panel {
    Tipo tipo;
    int numero;  // text 1..4, graph 1..11 (model: 1)
    kit::Rectangulo r;
};
struct Caso {
    const char* codigo;
    int textos, textos_activos, graficos, graficos_activos;
    std::vector<Panel> paneles;
};

// The height reserve of the frame: N = 4 + 23 + 20 + 26 = 73 pixels above its client area,
// b2 = int(0.345 x 73) = 25, 25 x 9999 / 600 = 416 units; so 5000 - 3 x 416 = 3752 and 7490 - 416 = 7074.
const Caso kCasos[] = {
    {"MVTM", 1, 1, 0, 0, {{kTexto, 1, {0, 0, 220, 600}}, {kModelo, 1, {220, 0, 780, 600}}}},
    {"MVT2M",
     2,
     1,
     0,
     0,  // 2200 -> 220; 3752 x 600 / 9999 = 225
     {{kTexto, 1, {0, 0, 220, 225}}, {kTexto, 2, {0, 225, 220, 375}}, {kModelo, 1, {220, 0, 780, 600}}}},
    {"MHMT", 1, 1, 0, 0, {{kModelo, 1, {0, 0, 1000, 420}}, {kTexto, 1, {0, 420, 1000, 180}}}},
    {"MHMT2",
     2,
     1,
     0,
     0,
     {{kModelo, 1, {0, 0, 1000, 420}}, {kTexto, 1, {0, 420, 500, 180}}, {kTexto, 2, {500, 420, 500, 180}}}},
    {"TMTTT",
     4,
     1,
     0,
     0,  // 8500 x 600 / 9999 = 510; U: 4000 -> 400, V (600 wide): 5000 -> 300
     {{kTexto, 1, {0, 0, 220, 510}},
      {kModelo, 1, {220, 0, 780, 510}},
      {kTexto, 2, {0, 510, 400, 90}},
      {kTexto, 3, {400, 510, 300, 90}},
      {kTexto, 4, {700, 510, 300, 90}}}},
    {"OPT_PMNL", 4, 0, 1, 1, {{kGrafico, 1, {0, 0, 400, 600}}, {kModelo, 1, {400, 0, 600, 600}}}},
    // L 400 wide -> 200 + 200; 600 high -> 300 + 300 -> 150 + 150; R: 7074 x 600 / 9999 = 424;
    // S (600 wide): 3333 x 600 / 9999 = 200 exactly; S2 (400 wide): 5000 x 400 / 9999 = 200.
    {"OPT_AG",
     4,
     0,
     11,
     1,
     {{kGrafico, 1, {0, 0, 200, 150}},
      {kGrafico, 2, {200, 0, 200, 150}},
      {kGrafico, 3, {0, 150, 200, 150}},
      {kGrafico, 4, {200, 150, 200, 150}},
      {kGrafico, 5, {0, 300, 200, 150}},
      {kGrafico, 6, {200, 300, 200, 150}},
      {kGrafico, 7, {0, 450, 200, 150}},
      {kGrafico, 8, {200, 450, 200, 150}},
      {kModelo, 1, {400, 0, 600, 424}},
      {kGrafico, 9, {400, 424, 200, 176}},
      {kGrafico, 10, {600, 424, 200, 176}},
      {kGrafico, 11, {800, 424, 200, 176}}}},
};

class Disposicion : public PruebaCarga {
  protected:
    void SetUp() override {
        PruebaCarga::SetUp();
        kit::cambia_tamano(0, 1000, 600);
        app::pendientes.CoordVentanasFunciones = [this](int ancho, int alto) { coord_ = {ancho, alto}; };
    }
    void TearDown() override {
        app::pendientes.CoordVentanasFunciones = nullptr;
        PruebaCarga::TearDown();
    }
    static void dispone(std::string_view codigo) {
        app::ventanas_marco.mosaico_actual = codigo;
        app::ConfVentanas_ZQJ();
    }
    static int handle(const Panel& p) {
        switch (p.tipo) {
            case kModelo:
                return app::ventanas_modelo.modelo[0];
            case kTexto:
                return app::ventanas_marco.textos[static_cast<std::size_t>(p.numero - 1)];
            case kGrafico:
                return app::ventanas_marco.funciones[static_cast<std::size_t>(p.numero - 1)];
        }
        return -1;
    }
    std::array<int, 2> coord_{-1, -1};
};

TEST_F(Disposicion, PanesCountsAndSwitchesOfEveryLayout) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.codigo);
        app::ventanas_marco.n_textos = 4;  // the optimisation layouts keep the count
        dispone(c.codigo);
        EXPECT_EQ(app::ventanas_marco.banda_superior_unidades, 416);
        const auto& v = app::ventanas_marco;
        EXPECT_EQ(v.n_textos, c.textos);
        EXPECT_EQ(v.textos_activos, c.textos_activos);
        EXPECT_EQ(v.n_funciones, c.graficos);
        EXPECT_EQ(v.funciones_activas, c.graficos_activos);
        EXPECT_EQ(app::ventanas_modelo.n_modelo, 1);
        EXPECT_EQ(app::ventanas_modelo.modelo_activas, 1);
        for (const Panel& p : c.paneles) {
            SCOPED_TRACE(std::to_string(p.tipo) + "." + std::to_string(p.numero));
            const int h = handle(p);
            ASSERT_TRUE(kit::existe_ventana(h));
            const kit::Rectangulo r = kit::rectangulo_panel(h);
            EXPECT_EQ(r.x, p.r.x);
            EXPECT_EQ(r.y, p.r.y);
            EXPECT_EQ(r.ancho, p.r.ancho);
            EXPECT_EQ(r.alto, p.r.alto);
            const app::Fondo fondo = p.tipo == kModelo  ? app::Fondo::modelo
                                     : p.tipo == kTexto ? app::Fondo::texto
                                                        : app::Fondo::funciones;
            kit::Imagen imagen;  // headless: the pane's clear colour (the model pane's are its GL pixels)
            ASSERT_EQ(kit::imagen_ventana(h, imagen), 0);
            const std::int32_t color = app::ColorFondo(fondo);
            if (p.tipo != kModelo) {
                EXPECT_EQ(imagen.rgba[0], color & 255);
                EXPECT_EQ(imagen.rgba[1], (color >> 8) & 255);
                EXPECT_EQ(imagen.rgba[2], (color >> 16) & 255);
            }
            // The editor toolbar on text 1 always, on the other texts beside the model (MVT2M, MHMT2),
            // never in TMTTT's bottom row; OPT_PMNL's model pane has the empty toolbar in slot 2.
            const bool tmttt = std::string_view(c.codigo) == "TMTTT";
            const bool con_barra = p.tipo == kTexto && (p.numero == 1 || !tmttt);
            const bool vacia = p.tipo == kModelo && std::string_view(c.codigo) == "OPT_PMNL";
            EXPECT_EQ(barra(h, 1), con_barra ? app::kBarraEditores : 0);
            EXPECT_EQ(barra(h, 2), vacia ? app::kBarraVacia : 0);
            ASSERT_EQ(kit::selecciona_ventana(h), 0);
            EXPECT_EQ(kit::medidas_ventana().alto, p.r.alto - (con_barra || vacia ? 26 : 0));
        }
        // The graph panels get the client size less the child borders.
        EXPECT_EQ(coord_[0], 1000 - v.borde_x);
        EXPECT_EQ(coord_[1], 600 - v.borde_y);
    }
    EXPECT_EQ(barra(app::ventanas_modelo.modelo[0], 1), 0);
}

TEST_F(Disposicion, BackToMUnknownCodeAndSwitchOff) {
    dispone("TMTTT");
    const std::vector<int> antes{app::ventanas_marco.textos[0], app::ventanas_marco.textos[3],
                                 app::ventanas_modelo.modelo[0]};
    dispone("M");
    EXPECT_EQ(kit::paneles(0).primero, -1);
    for (const int h : antes) EXPECT_FALSE(kit::existe_ventana(h));
    const int modelo = app::ventanas_modelo.modelo[0];
    ASSERT_TRUE(kit::existe_ventana(modelo));
    EXPECT_EQ(kit::panel_de(modelo), -1);
    ASSERT_EQ(kit::selecciona_ventana(modelo), 0);
    EXPECT_EQ(kit::medidas_ventana().izquierda_cliente - kit::medidas_ventana().izquierda, 4);  // a child
    EXPECT_EQ(app::ventanas_marco.textos_activos, 0);
    // An unknown code: the warning, then the "M" layout.
    dispone("MVXX");
    EXPECT_TRUE(hay_caja("** ERROR ** en ConfVentanas_ZQJ. Conf MVXX     no válida"));
    EXPECT_EQ(app::ventanas_marco.mosaico_actual, "M");
    EXPECT_TRUE(kit::existe_ventana(app::ventanas_modelo.modelo[0]));
    EXPECT_EQ(kit::paneles(0).primero, -1);
    // The layout switch off: nothing changes.
    const int m = app::ventanas_modelo.modelo[0];
    app::ventanas_marco.rutina_disposicion = 0;
    dispone("MVTM");
    EXPECT_EQ(app::ventanas_modelo.modelo[0], m);
    EXPECT_EQ(kit::paneles(0).primero, -1);
    app::ventanas_marco.rutina_disposicion = 1;
}

// The mosaic commands lay out their code; the current one chosen again leaves the windows as they are.
TEST_F(Disposicion, MosaicCommandsLayOutTheirCode) {
    kit::Mensaje m;
    m.valor1 = 4013;
    app::ProcesaMensajesMenu(m);
    EXPECT_EQ(app::ventanas_marco.mosaico_actual, "MVT2M");
    EXPECT_EQ(app::ventanas_marco.n_textos, 2);
    EXPECT_NE(kit::paneles(0).primero, -1);
    const int modelo = app::ventanas_modelo.modelo[0];
    EXPECT_EQ(kit::panel_de(modelo), 0);  // the right part of the one split
    app::ProcesaMensajesMenu(m);
    EXPECT_EQ(app::ventanas_modelo.modelo[0], modelo);
    m.valor1 = 20005;
    app::ProcesaMensajesMenu(m);
    EXPECT_EQ(app::ventanas_marco.mosaico_actual, "M");
    EXPECT_EQ(kit::paneles(0).primero, -1);
    EXPECT_FALSE(kit::existe_ventana(modelo));
}

}  // namespace

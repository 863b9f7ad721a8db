// Tests of platform/kit/ventanas.cpp: window units, the frame and its geometry on the headless screen
// (1920 x 1080, borders 4, caption 23, menu bar 20, toolbar row 26, status bar 22 pixels), child and
// owned windows, the current window, views, captions and resizes; panes (splits, their rectangles,
// undoing them).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;

constexpr int kMarco = 167;   // system menu, minimise, maximise, status bar, hidden
constexpr int kMedida = 151;  // hidden child for measuring
constexpr int kAvisos = 391;  // owned top-level window, hidden

constexpr kit::EntradaMenu kMenu[] = {{0, 0, "&Archivo"}, {1, 40145, "Cargar datos"}};
constexpr int kBarra[] = {20011, 0, 40073};

void registra() {
    kit::registra_menu(30006, kMenu);
    kit::registra_barra(30104, kBarra);
    kit::registra_barra(30109, {});
}

bool contiene(std::string_view linea) {
    for (const std::string& l : sp::transcripcion())
        if (l == linea) return true;
    return false;
}

TEST(posicion_en_pixeles, UnidadesDeVentana) {
    struct Caso {
        const char* id;
        int unidades, pixeles, posicion, tamano;
    };
    // pos u -> u (S - 1) / 9999, size u -> S u / 9999, size < 1 -> 8000 units (integer arithmetic).
    constexpr Caso kCasos[] = {
        {"cero", 0, 1000, 0, 800},
        {"mitad", 5000, 1000, 499, 500},
        {"todo", 9999, 1000, 999, 1000},
        {"todo 1912", 9999, 1912, 1911, 1912},
        {"8000 de 1912", 8000, 1912, 1528, 1529},
        {"negativo", -5, 1000, 0, 800},
        {"uno", 1, 9999, 0, 1},
        // large client sizes: the products pass an int (9999 x 2147483647). By hand: 5000 x 32766 / 9999
        // = 16384.6 -> 16384 and 5000 x 32767 / 9999 = 16385.1 -> 16385; 8000 x 32766 / 9999 = 26215.4
        // -> 26215 and 8000 x 32767 / 9999 = 26216.2 -> 26216
        {"lado mayor", 9999, 32767, 32766, 32767},
        {"mitad del mayor", 5000, 32767, 16384, 16385},
        {"8000 del mayor", 8000, 32767, 26215, 26216},
        {"int entero", 9999, 2147483647, 2147483646, 2147483647},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        if (c.unidades >= 0) {
            EXPECT_EQ(kit::posicion_en_pixeles(c.unidades, c.pixeles), c.posicion);
        }
        EXPECT_EQ(kit::tamano_en_pixeles(c.unidades, c.pixeles), c.tamano);
    }
}

TEST(abre_marco, MedidasYUnSoloMarco) {
    prueba::reinicia_todo();
    registra();
    EXPECT_EQ(kit::ancho_pantalla(), 1920);
    EXPECT_EQ(kit::alto_pantalla(), 1080);
    const std::array barras{30104, 30109, 30109, 0};
    ASSERT_EQ(kit::abre_marco(kMarco, {192, 54, 1536, 864}, 30006, barras, "Pontrek"), 0);
    EXPECT_EQ(kit::ventana_actual(), 0);
    EXPECT_EQ(kit::vista_ventana(), kit::Vista::oculta);
    // Normal view: client 1536 - 8 wide, 864 - (4 + 23 + 20 + 26) - (4 + 22) high.
    kit::muestra_ventana(kit::Vista::normal);
    kit::Medidas m = kit::medidas_ventana();
    EXPECT_EQ(m.ancho, 1528);
    EXPECT_EQ(m.alto, 765);
    EXPECT_EQ(m.izquierda, 192);
    EXPECT_EQ(m.arriba, 54);
    EXPECT_EQ(m.izquierda_cliente, 196);
    EXPECT_EQ(m.arriba_cliente, 127);
    // Maximised: the whole screen.
    kit::muestra_ventana(kit::Vista::maximizada);
    m = kit::medidas_ventana();
    EXPECT_EQ(m.ancho, 1912);
    EXPECT_EQ(m.alto, 981);
    EXPECT_EQ(m.izquierda_cliente, 4);
    EXPECT_EQ(m.arriba_cliente, 73);
    // A second frame is not opened; the first keeps its caption.
    EXPECT_EQ(kit::abre_marco(kMarco, {0, 0, 100, 100}, 0, {}, "Otro"), 1);
    EXPECT_EQ(kit::texto_titulo(), "Pontrek");
    EXPECT_TRUE(contiene("ventana 0 abierta: estilo 167, 192,54 1536x864, \"Pontrek\""));
    EXPECT_TRUE(contiene("ventana 0 barra 30104 en la posición 1"));
    EXPECT_TRUE(sp::errores().empty());
}

TEST(abre_marco, RecursoDesconocido) {
    prueba::reinicia_todo();
    registra();
    const std::array barras{30104, 777};
    EXPECT_EQ(kit::abre_marco(kMarco, {0, 0, 800, 600}, 30006, barras, "P"), 2);
    EXPECT_TRUE(kit::existe_ventana(0));
    EXPECT_EQ(kit::estado(40073, kit::kEstadoActivo), 1);  // what was known is installed
}

TEST(abre_ventana, HijaEnUnidadesYBordes) {
    prueba::reinicia_todo();
    registra();
    ASSERT_EQ(kit::abre_marco(kMarco, {192, 54, 1536, 864}, 30006, std::array{30104}, "P"), 0);
    kit::muestra_ventana(kit::Vista::maximizada);
    const kit::Medidas marco = kit::medidas_ventana();
    // The measuring child: (0, 0) and the default size, 8000 units of 1912 x 981.
    const int hija = kit::abre_ventana(kMedida, {0, 0, 0, 0}, 0, 0, "");
    ASSERT_EQ(hija, 1);
    EXPECT_EQ(kit::ventana_actual(), 0);  // opening does not select
    ASSERT_EQ(kit::selecciona_ventana(hija), 0);
    const kit::Medidas m = kit::medidas_ventana();
    EXPECT_EQ(m.izquierda, 4);
    EXPECT_EQ(m.arriba, 73);
    EXPECT_EQ(m.ancho, 1529 - 8);
    EXPECT_EQ(m.alto, 784 - 27 - 4);
    const int bx = m.izquierda_cliente - marco.izquierda_cliente - 1;
    const int by = (m.arriba_cliente - marco.arriba_cliente) + bx - 1;
    EXPECT_EQ(bx, 3);
    EXPECT_EQ(by, 29);
    kit::cierra_ventana(hija);
    EXPECT_FALSE(kit::existe_ventana(hija));
    EXPECT_EQ(kit::ventana_actual(), 0);  // the current window closed: the frame is current
    // Handles are never reused; an owned top-level window is placed in screen pixels.
    const int avisos = kit::abre_ventana(kAvisos, {10, 135, 700, 250}, 0, 0, "Avisos");
    EXPECT_EQ(avisos, 2);
    ASSERT_EQ(kit::selecciona_ventana(avisos), 0);
    EXPECT_EQ(kit::medidas_ventana().izquierda, 10);
    EXPECT_EQ(kit::medidas_ventana().ancho, 692);
    EXPECT_EQ(kit::vista_ventana(), kit::Vista::oculta);
    EXPECT_EQ(kit::selecciona_ventana(99), 1);
    EXPECT_EQ(kit::ventana_actual(), avisos);
}

TEST(abre_ventana, SinMarcoYCierreDeTodo) {
    prueba::reinicia_todo();
    EXPECT_EQ(kit::abre_ventana(kAvisos, {0, 0, 10, 10}, 0, 0, "x"), -1);
    EXPECT_EQ(kit::ventana_actual(), -1);
    kit::muestra_ventana(kit::Vista::normal);  // no window: nothing
    EXPECT_EQ(kit::medidas_ventana().ancho, 0);
    ASSERT_EQ(kit::abre_marco(kMarco, {0, 0, 800, 600}, 0, {}, "P"), 0);
    const int a = kit::abre_ventana(kAvisos, {0, 0, 10, 10}, 0, 0, "a");
    const int b = kit::abre_ventana(kMedida, {0, 0, 10, 10}, 0, 0, "b");
    kit::cierra_marco();
    EXPECT_FALSE(kit::existe_ventana(a));
    EXPECT_FALSE(kit::existe_ventana(b));
    EXPECT_FALSE(kit::existe_ventana(0));
    EXPECT_EQ(kit::ventana_actual(), -1);
    // The host of the start picture closed, the frame opens again.
    EXPECT_EQ(kit::abre_marco(kMarco, {0, 0, 800, 600}, 0, {}, "P"), 0);
}

TEST(titulo_ventana, TituloBorradoYTamano) {
    prueba::reinicia_todo();
    ASSERT_EQ(kit::abre_marco(kMarco, {0, 0, 800, 600}, 0, {}, "P"), 0);
    kit::titulo_ventana("Pontrek: - PORT - Pórtico", 2001);
    EXPECT_EQ(kit::texto_titulo(), "Pontrek: - PORT - P\xF3rtico");
    kit::borra_ventana(16771290);
    kit::muestra_ventana(kit::Vista::maximizada);
    kit::cambia_tamano(0, 1000, 700);
    EXPECT_EQ(kit::vista_ventana(), kit::Vista::normal);
    EXPECT_EQ(kit::medidas_ventana().ancho, 1000);
    EXPECT_EQ(kit::medidas_ventana().alto, 700);
    EXPECT_TRUE(contiene("ventana 0 título \"Pontrek: - PORT - P\xF3rtico\" icono 2001"));
    EXPECT_TRUE(contiene("ventana 0 borrada con el color 16771290"));
    EXPECT_TRUE(contiene("ventana 0 maximizada"));
    EXPECT_TRUE(contiene("ventana 0 tamaño 1000x700"));
    // a size beyond a window's largest side is brought to it
    kit::cambia_tamano(0, 999999999, -5);
    EXPECT_EQ(kit::medidas_ventana().ancho, 32767);
    EXPECT_EQ(kit::medidas_ventana().alto, 1);
}

// Panes of the maximised frame (client 1912 x 981 at (4, 73)). Expected sizes by hand: 2200 x 1912 /
// 9999 = 420.7 -> 420; 7000 x 981 / 9999 = 686.8 -> 686; 5000 x 1492 / 9999 = 746.1 -> 746.
TEST(divide_ventana, RectangulosDePanelesAnidados) {
    prueba::reinicia_todo();
    registra();
    ASSERT_EQ(kit::abre_marco(kMarco, {192, 54, 1536, 864}, 30006, std::array{30104}, "P"), 0);
    kit::muestra_ventana(kit::Vista::maximizada);
    kit::Paneles a, b;
    ASSERT_EQ(kit::divide_ventana(0, kit::Sentido::lado_a_lado, 2200, {kit::kPanelHundido, 255, 30104},
                                  {kit::kPanelRealzado, 65280, 0}, a),
              0);
    ASSERT_EQ(kit::divide_ventana(a.segundo, kit::Sentido::una_sobre_otra, 7000, {}, {}, b), 0);
    EXPECT_EQ(kit::ventana_actual(), 0);  // dividing does not select
    struct Caso {
        const char* id;
        int panel;
        kit::Rectangulo r;
        int ancho_cliente, alto_cliente;  // a toolbar row (26) comes off the first pane's height
    };
    const Caso casos[] = {{"izquierda", a.primero, {0, 0, 420, 981}, 420, 955},
                          {"derecha", a.segundo, {420, 0, 1492, 981}, 1492, 981},
                          {"arriba", b.primero, {420, 0, 1492, 686}, 1492, 686},
                          {"abajo", b.segundo, {420, 686, 1492, 295}, 1492, 295}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const kit::Rectangulo r = kit::rectangulo_panel(c.panel);
        EXPECT_EQ(r.x, c.r.x);
        EXPECT_EQ(r.y, c.r.y);
        EXPECT_EQ(r.ancho, c.r.ancho);
        EXPECT_EQ(r.alto, c.r.alto);
        ASSERT_EQ(kit::selecciona_ventana(c.panel), 0);
        const kit::Medidas m = kit::medidas_ventana();
        EXPECT_EQ(m.ancho, c.ancho_cliente);
        EXPECT_EQ(m.alto, c.alto_cliente);
        EXPECT_EQ(m.izquierda_cliente, 4 + c.r.x);
        EXPECT_EQ(m.arriba_cliente, 73 + c.r.y + c.r.alto - c.alto_cliente);
    }
    EXPECT_EQ(kit::paneles(0).primero, a.primero);
    EXPECT_EQ(kit::paneles(a.segundo).segundo, b.segundo);
    EXPECT_EQ(kit::panel_de(b.primero), a.segundo);
    EXPECT_EQ(kit::panel_de(0), -1);
    EXPECT_EQ(kit::estilo_panel(a.primero), kit::kPanelHundido);
    EXPECT_EQ(kit::estilo_panel(0), -1);
    EXPECT_TRUE(contiene("ventana 0 dividida lado a lado en 2200"));
    EXPECT_TRUE(contiene("ventana " + std::to_string(a.primero) + " barra 30104 en la posición 1"));
    // The panes follow their window: a frame 1000 wide gives the left pane 2200 x 1000 / 9999 = 220.
    kit::cambia_tamano(0, 1000, 500);
    EXPECT_EQ(kit::rectangulo_panel(a.primero).ancho, 220);
    EXPECT_EQ(kit::rectangulo_panel(b.segundo).alto, 500 - 7000 * 500 / 9999);
    EXPECT_TRUE(sp::errores().empty());
}

TEST(divide_ventana, ExtremosYErrores) {
    prueba::reinicia_todo();
    ASSERT_EQ(kit::abre_marco(kMarco, {0, 0, 808, 626}, 0, {}, "P"), 0);  // client 800 x 600
    kit::muestra_ventana(kit::Vista::normal);
    struct Caso {
        const char* id;
        int ventana, posicion, esperado, primero;  // primero: the first pane's width when done
    };
    constexpr Caso kCasos[] = {{"0", 0, 0, 0, 0},          {"9999", 0, 9999, 0, 800},
                               {"5000", 0, 5000, 0, 400},  {"-1", 0, -1, 3, -1},
                               {"10000", 0, 10000, 3, -1}, {"sin ventana", 77, 5000, 1, -1}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        kit::deshace_division(0);
        kit::Paneles p{-5, -5};
        EXPECT_EQ(kit::divide_ventana(c.ventana, kit::Sentido::lado_a_lado, c.posicion, {}, {}, p),
                  c.esperado);
        if (c.esperado != 0) {
            EXPECT_EQ(p.primero, -5);  // untouched
            EXPECT_EQ(kit::paneles(0).primero, -1);
            continue;
        }
        EXPECT_EQ(kit::rectangulo_panel(p.primero).ancho, c.primero);
        EXPECT_EQ(kit::rectangulo_panel(p.segundo).ancho, 800 - c.primero);
        EXPECT_EQ(kit::rectangulo_panel(p.segundo).x, c.primero);
    }
    kit::Paneles p;
    ASSERT_EQ(kit::divide_ventana(0, kit::Sentido::una_sobre_otra, 100, {}, {}, p), 0);
    EXPECT_EQ(kit::divide_ventana(0, kit::Sentido::una_sobre_otra, 100, {}, {}, p), 2);  // divided already
    EXPECT_EQ(kit::rectangulo_panel(0).ancho, 0);                                        // not a pane
}

TEST(deshace_division, CierraLosPanelesAnidadosYLosHuecos) {
    prueba::reinicia_todo();
    ASSERT_EQ(kit::abre_marco(kMarco, {0, 0, 808, 626}, 0, {}, "P"), 0);
    kit::muestra_ventana(kit::Vista::normal);
    // A child window divided 75 % / 25 % one above the other, its top divided again.
    const int hija = kit::abre_ventana(kit::kEstiloHija, {0, 0, 5000, 5000}, 0, 0, "G");
    kit::Paneles a, b;
    ASSERT_EQ(kit::divide_ventana(hija, kit::Sentido::una_sobre_otra, 7500, {}, {}, a), 0);
    ASSERT_EQ(kit::divide_ventana(a.primero, kit::Sentido::lado_a_lado, 5000, {}, {}, b), 0);
    ASSERT_EQ(kit::selecciona_ventana(hija), 0);
    const kit::Medidas m = kit::medidas_ventana();
    const kit::Rectangulo r = kit::rectangulo_panel(b.segundo);  // in the child's client area
    EXPECT_EQ(r.x, 5000 * m.ancho / 9999);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.alto, 7500 * m.alto / 9999);
    EXPECT_EQ(kit::rectangulo_panel(a.segundo).alto, m.alto - 7500 * m.alto / 9999);
    // Closing a pane leaves a hole; undoing closes the rest, nested panes first.
    kit::cierra_ventana(b.primero);
    EXPECT_EQ(kit::paneles(a.primero).primero, -1);
    EXPECT_EQ(kit::paneles(a.primero).segundo, b.segundo);
    ASSERT_EQ(kit::selecciona_ventana(b.segundo), 0);
    kit::deshace_division(hija);
    for (const int panel : {a.primero, a.segundo, b.primero, b.segundo})
        EXPECT_FALSE(kit::existe_ventana(panel));
    EXPECT_EQ(kit::ventana_actual(), 0);  // the current pane closed: the frame is current
    EXPECT_EQ(kit::paneles(hija).primero, -1);
    const auto& t = sp::transcripcion();
    const auto pos = [&](const std::string& linea) {
        return std::find(t.begin(), t.end(), linea) - t.begin();
    };
    const auto cerrada = [](int v) { return "ventana " + std::to_string(v) + " cerrada"; };
    EXPECT_LT(pos(cerrada(b.segundo)), pos(cerrada(a.primero)));
    EXPECT_LT(pos(cerrada(a.primero)), pos("ventana " + std::to_string(hija) + " sin división"));
    // Whole again, it can be divided anew; closing the divided window takes its panes along.
    ASSERT_EQ(kit::divide_ventana(hija, kit::Sentido::lado_a_lado, 3333, {}, {}, a), 0);
    kit::cierra_ventana(hija);
    EXPECT_FALSE(kit::existe_ventana(a.primero));
    EXPECT_FALSE(kit::existe_ventana(a.segundo));
}

}  // namespace

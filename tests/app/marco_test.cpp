// tests/app/marco_test.cpp: the frame and its child windows under the headless kit (screen 1920 x 1080;
// a frame border of 4 pixels, caption 23, menu 20, toolbar row 26, status bar 22): the frame's opening
// with the start menu, toolbars and status bar, the measurements, the first function window's size, the
// caption, the messages and surface windows and the closing by kind.
#include <string>
#include <vector>

#include "tests/app/ventanas_prueba.h"

namespace {

using prueba::PruebaMarco;

// The empty derived fixtures give GoogleTest one suite name per function under test, while the
// setup and helpers come from PruebaMarco. GoogleTest ties a suite name to a single fixture class,
// so a new group of tests needs its own line here.
class AbreVentanaMarco : public PruebaMarco {};
class TamanoVentanasHijas : public PruebaMarco {};
class SizeVentana : public PruebaMarco {};
class TitulosVentanas : public PruebaMarco {};
class AbreVentanaAvisos : public PruebaMarco {};
class CierraVentanas : public PruebaMarco {};

// A single call is checked from two sides: the kit's transcript for what was done once (opened,
// menu loaded, captioned, cleared) and the kit's state for what is left. The rectangle follows
// from the screen: 0.1 x 1920 = 192, 0.05 x 1080 = 54, 0.8 x 1920 = 1536, 0.8 x 1080 = 864.
TEST_F(AbreVentanaMarco, OpensWithStartMenuToolbarsAndSixPanels) {
    app::AbreVentanaMarco();
    // Restore rectangle (0.1 Ws, 0.05 Hs) 0.8 Ws x 0.8 Hs of the 1920 x 1080 screen, style 167.
    EXPECT_EQ(lineas_con("ventana 0 abierta: estilo 167, 192,54 1536x864"), 1);
    EXPECT_EQ(lineas_con("ventana 0 menú 30006"), 1);
    EXPECT_EQ(barra(0, 1), 30104);
    EXPECT_EQ(barra(0, 2), 30109);
    EXPECT_EQ(barra(0, 3), 30109);
    EXPECT_EQ(barra(0, 4), 0);
    // The view and caption queries below take no window argument and read the current window, so
    // the frame must be selected first; ASSERT stops the test if that fails.
    ASSERT_EQ(kit::selecciona_ventana(0), 0);
    EXPECT_EQ(kit::vista_ventana(), kit::Vista::maximizada);
    EXPECT_EQ(kit::texto_titulo(), "pontrek2024");
    EXPECT_EQ(lineas_con("ventana 0 título \"pontrek2024\" icono 2001"), 1);
    EXPECT_EQ(lineas_con("ventana 0 borrada con el color 16771290"), 1);
    EXPECT_EQ(kit::sin_pantalla::partes().size(), 6u);
    EXPECT_EQ(app::ventanas_marco.marco_abierto, 1);
    // The start menus: loading and windows enabled, the model items greyed, mosaic "M" pressed.
    EXPECT_TRUE(kit::orden_elegible(40145, 0));
    EXPECT_TRUE(kit::orden_elegible(40073, 0));
    EXPECT_TRUE(kit::orden_elegible(4016, 0));
    EXPECT_TRUE(kit::orden_elegible(40124, 0));
    EXPECT_FALSE(kit::orden_elegible(40081, 0));
    EXPECT_EQ(marcado(0, 20005), 1);
    EXPECT_EQ(activo(0, 40245), 0);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
}

// The open flag decides how much a repeated call does. At 1 only the menus are set back and the
// caption and view survive; at 0 the caption, maximised view and background are redone too. In
// both cases the frame window itself is kept.
TEST_F(AbreVentanaMarco, LaterCallsSetTheMenusAndReopenNoFrame) {
    app::AbreVentanaMarco();
    // Three things are moved away from their opening state: a menu item, the caption and the view.
    // The next call must undo only the first.
    kit::fija_estado(40081, kit::kEstadoActivo, 1);
    kit::titulo_ventana("pontrek2024: - PORTICO", app::kIconoMarco);
    kit::muestra_ventana(kit::Vista::normal);
    app::AbreVentanaMarco();  // open flag 1: only the menus
    EXPECT_EQ(activo(0, 40081), 0);
    EXPECT_EQ(kit::texto_titulo(), "pontrek2024: - PORTICO");
    EXPECT_EQ(kit::vista_ventana(), kit::Vista::normal);
    app::ventanas_marco.marco_abierto = 0;  // as a model load leaves it
    app::AbreVentanaMarco();
    // After three calls the transcript still holds one opening, so the third call reused window 0
    // although the flag was 0.
    EXPECT_EQ(lineas_con("ventana 0 abierta"), 1);
    EXPECT_EQ(kit::texto_titulo(), "pontrek2024");
    EXPECT_EQ(kit::vista_ventana(), kit::Vista::maximizada);
    // One clear comes from the opening and one from the call with the flag at 0; the call in
    // between added none.
    EXPECT_EQ(lineas_con("ventana 0 borrada con el color 16771290"), 2);
}

// ANAL greys 40120 and leaves 40118 alone, while DISE greys both. Both items are enabled by hand
// beforehand, so a 0 afterwards can only come from the call under test, and a 1 shows that it did
// not touch the item.
TEST_F(AbreVentanaMarco, WorkingModeGreysDataAndOptimisationItems) {
    struct Caso {
        const char* modo;
        int analizar, automatico;  // 40120 and 40118 afterwards (both set enabled before)
    };
    const Caso casos[] = {{"ANAL", 0, 1}, {"DISE", 0, 0}, {"", 1, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        reinicia_fila();
        app::AbreVentanaMarco();
        kit::fija_estado(40120, kit::kEstadoActivo, 1);
        kit::fija_estado(40118, kit::kEstadoActivo, 1);
        // The mode is set after the frame is open, so the second call, the one that only sets the
        // menus, has to apply it.
        store::estado_general.MODOTRAB = c.modo;
        app::AbreVentanaMarco();
        EXPECT_EQ(activo(0, 40120), c.analizar);
        EXPECT_EQ(activo(0, 40118), c.automatico);
    }
}

// Frame maximised: client 1912 x 981 at (4, 73); N = 73, B = 4; the measuring child has a caption and
// a border: its client at (8, 100).
TEST_F(TamanoVentanasHijas, MeasuresFrameAndChildBorders) {
    // The frame has to be open and maximised first, as the figures derive from its client area:
    // 1920 - 2 x 4 = 1912 wide, 4 + 23 + 20 + 26 = 73 from the top, and 1080 - 73 - 22 - 4 = 981
    // high.
    app::AbreVentanaMarco();
    const int hijas_antes = lineas_con("abierta: estilo 151");
    app::TamanoVentanasHijas();
    const auto& v = app::ventanas_marco;
    EXPECT_EQ(v.ancho_cliente, 1912);
    EXPECT_EQ(v.alto_cliente, 981);
    EXPECT_EQ(v.izquierda_cliente, 4);
    EXPECT_EQ(v.arriba_cliente, 73);
    // The results are cut, not rounded: 25.185 gives 25, 254.8 gives 254 and 15.69 gives 15. The
    // vertical border builds on the horizontal one, so a change to borde_x also moves borde_y.
    EXPECT_EQ(v.banda_superior, 25);            // int(0.345 x 73)
    EXPECT_EQ(v.banda_superior_unidades, 254);  // 25 x 9999 / 981
    EXPECT_EQ(v.desplazamiento_barra, -21);     // 4 - 25
    EXPECT_EQ(v.borde_x, 3);                    // 8 - 4 - 1
    EXPECT_EQ(v.borde_y, 29);                   // (100 - 73) + 3 - 1
    EXPECT_EQ(v.borde_x_unidades, 15);          // 3 x 9999 / 1912
    EXPECT_EQ(store::datos_ventanas.W1 + store::datos_ventanas.W2, 4);
    // The count is compared with the one taken before the call, which shows that measuring opens
    // exactly one child window.
    EXPECT_EQ(lineas_con("abierta: estilo 151"), hijas_antes + 1);
    EXPECT_EQ(lineas_con("cerrada"), 1);  // the measuring window is gone again
    EXPECT_EQ(kit::ventana_actual(), 0);
}

TEST_F(TamanoVentanasHijas, WithoutAFrameTheBordersAreZero) {
    // A stale 7 is planted so that the zero expected below must have been written by the call.
    app::ventanas_marco.borde_x = 7;
    app::TamanoVentanasHijas();
    EXPECT_EQ(app::ventanas_marco.borde_x, 0);
    EXPECT_EQ(app::ventanas_marco.borde_y, 0);
    EXPECT_EQ(app::ventanas_marco.borde_x_unidades, 0);
}

// The region is split by count: 1 takes it whole, 4 gives 764 / 2 = 382 by 980 / 2 = 490, 6 gives
// three rows of 980 / 3 = 326, and 7 and 11 give four rows of 245. Counts 0, 2, 3 and 5 still
// return 1 but leave the size alone; 12 returns 0 with an error box. With functions disabled the
// size becomes 0 x 0.
TEST_F(SizeVentana, FirstFunctionWindowByCount) {
    struct Caso {
        const char* id;
        int activas, n;
        int resultado, ancho, alto;  // w1, h1 afterwards (they start at 11, 22)
    };
    // Enabled: region x1 = int(0.4 x 1912) = 764, y1 = 980.
    const Caso casos[] = {
        {"una", 1, 1, 1, 764, 980},   {"cuatro", 1, 4, 1, 382, 490},   {"seis", 1, 6, 1, 382, 326},
        {"siete", 1, 7, 1, 382, 245}, {"once", 1, 11, 1, 382, 245},    {"cero", 1, 0, 1, 11, 22},
        {"dos", 1, 2, 1, 11, 22},     {"tres", 1, 3, 1, 11, 22},       {"cinco", 1, 5, 1, 11, 22},
        {"doce", 1, 12, 0, 11, 22},   {"desactivadas", 0, 1, 1, 0, 0},
    };
    app::AbreVentanaMarco();
    app::TamanoVentanasHijas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        auto& v = app::ventanas_marco;
        v.funciones_activas = c.activas;
        v.n_funciones = c.n;
        // The odd starting values 11 and 22 tell a size left untouched from one that was written.
        v.ancho_funcion1 = 11;
        v.alto_funcion1 = 22;
        v.fraccion_funciones = 0.0f;
        const std::size_t cajas_antes = kit::sin_pantalla::cajas().size();
        EXPECT_EQ(app::SizeVentana("TODO"), c.resultado);
        EXPECT_EQ(v.ancho_funcion1, c.ancho);
        EXPECT_EQ(v.alto_funcion1, c.alto);
        // The fraction depends on the enabled flag alone: it becomes 0.4 even for count 0 and for
        // the rejected 12.
        EXPECT_FLOAT_EQ(v.fraccion_funciones, c.activas != 0 ? 0.4f : 0.0f);
        const auto& cajas = kit::sin_pantalla::cajas();
        // ASSERT guards the back() calls below, which would be undefined on an empty list.
        ASSERT_EQ(cajas.size(), cajas_antes + (c.resultado == 0 ? 1 : 0));
        if (c.resultado == 0) {
            EXPECT_EQ(cajas.back().texto, "Fallo en SizeVentana, iFCount no valido");
            EXPECT_EQ(cajas.back().titulo, "Error");
            EXPECT_EQ(cajas.back().botones, kit::kBotonesAceptar);
            EXPECT_EQ(cajas.back().icono, kit::kIconoError);
        }
    }
}

// The limit applies to the text before the ellipsis: a file name of 68 gives 24 + 80 + 2 + 68 + 1
// = 175 and stays whole, while 69 gives 176, cut to 175 plus the four characters of " ...", so
// 179.
TEST_F(TitulosVentanas, CaptionOfTheModelCutAt175) {
    app::AbreVentanaMarco();
    auto& cp = store::control_problema;
    cp.IDPR = "PORTICO";
    cp.TITU = std::string(80, 'T');
    struct Caso {
        const char* id;
        std::size_t largo_archivo;  // "pontrek2024 - PORTICO - " 24, the title 80, " [" 2, this, "]" 1
        std::size_t largo_caption;  // as shown: the whole, or 175 + " ..."
        bool cortado;
    };
    const Caso casos[] = {{"corto", 18, 125, false},
                          {"175 justos", 68, 175, false},
                          {"176", 69, 179, true},
                          {"256 de sobra", 200, 179, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::ficheros.NFENT = std::string(c.largo_archivo, 'a');
        app::TitulosVentanas("vmarco");
        ASSERT_EQ(kit::selecciona_ventana(0), 0);
        const std::string t = kit::texto_titulo();
        EXPECT_EQ(t.size(), c.largo_caption);
        EXPECT_EQ(t.ends_with(" ..."), c.cortado);
        EXPECT_TRUE(t.starts_with("pontrek2024 - PORTICO - TTTT"));
    }
    cp.TITU = "Pórtico";
    store::ficheros.NFENT = "/datos/portico.ptk";
    // With -1 passed here, the caption must reach window 0 without the test having selected it.
    // The mode below also shows that trailing blanks are accepted, as lower case was above.
    static_cast<void>(kit::selecciona_ventana(-1));
    app::TitulosVentanas("VMARCO  ");
    ASSERT_EQ(kit::selecciona_ventana(0), 0);
    EXPECT_EQ(kit::texto_titulo(), "pontrek2024 - PORTICO - Pórtico [/datos/portico.ptk]");
    // An unknown mode leaves the caption as it was and reports itself in a box, the only one of
    // this test so far.
    app::TitulosVentanas("VENTANAS");
    EXPECT_EQ(kit::texto_titulo(), "pontrek2024 - PORTICO - Pórtico [/datos/portico.ptk]");
    EXPECT_EQ(cajas(), std::vector<std::string>{"En TitulosVentanas. Modo *VENTANAS* no válido"});
    // a problem without title: no empty part between dashes
    cp.TITU = "";
    app::TitulosVentanas("VMARCO");
    EXPECT_EQ(kit::texto_titulo(), "pontrek2024 - PORTICO [/datos/portico.ptk]");
}

// The wider of the two shares wins: 0.45 x 1912 = 860.4 beats 0.4 x 1912 = 764.8, so fractions 0
// and 0.4 both give int(860.4 - 9) = 851, while 0.5 gives 956 - 9 = 947. The borders come from
// TamanoVentanasHijas, which must run first.
TEST_F(AbreVentanaAvisos, PlacedByTheChildBordersAndTheFunctionFraction) {
    app::AbreVentanaMarco();
    app::TamanoVentanasHijas();
    struct Caso {
        const char* id;
        float fraccion;
        const char* linea;  // x = 15 - 3 + 10, y 135, width int(max(0.45 W, f W) - 3 bx), height 250
    };
    const Caso casos[] = {{"sin funciones", 0.0f, "abierta: estilo 391, 22,135 851x250, \"Avisos\""},
                          {"fracción 0.4", 0.4f, "abierta: estilo 391, 22,135 851x250, \"Avisos\""},
                          {"fracción 0.5", 0.5f, "abierta: estilo 391, 22,135 947x250, \"Avisos\""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        app::ventanas_marco.fraccion_funciones = c.fraccion;
        EXPECT_EQ(app::AbreVentanaAvisos(), 1);
        const int avisos = app::ventanas_marco.avisos;
        EXPECT_TRUE(kit::existe_ventana(avisos));
        // The handle is part of the searched text because the first two rows expect the same
        // rectangle; without it the second row would count two lines.
        EXPECT_EQ(lineas_con("ventana " + std::to_string(avisos) + " " + c.linea), 1);
        EXPECT_EQ(lineas_con("ventana " + std::to_string(avisos) + " borrada con el color 16777215"), 1);
        EXPECT_EQ(lineas_con("ventana " + std::to_string(avisos) + " título \"Avisos\" icono 2004"), 1);
        EXPECT_EQ(kit::ventana_actual(), 0);
    }
}

TEST_F(AbreVentanaAvisos, SurfaceWindowIsOnTopAndLeftCurrent) {
    app::AbreVentanaMarco();
    const int s = app::AbreVentanaSuperficie();
    EXPECT_GE(s, 1);
    EXPECT_EQ(kit::ventana_actual(), s);
    EXPECT_EQ(lineas_con("ventana " + std::to_string(s) +
                         " abierta: estilo 519, 50,100 700x700, \"Ventana de la superficie del problema\""),
              1);
    // The palette hook is replaced by a stub that knows only number 33, so the clear with 255
    // proves that the number was passed through it.
    app::pendientes.ColorPaleta = [](int numero) { return numero == 33 ? 255 : -1; };
    // The frame is made current so that the check below shows BorraVentanaGrafica selecting the
    // surface window itself.
    static_cast<void>(kit::selecciona_ventana(0));
    app::BorraVentanaGrafica(s, 33);
    EXPECT_EQ(kit::ventana_actual(), s);
    EXPECT_EQ(lineas_con("ventana " + std::to_string(s) + " borrada con el color 255"), 1);
}

// Closing sets a window's slot to -1 but leaves the counts as they were, so a count does not tell
// whether windows are open. Slots beyond the count are not visited: the third function window
// keeps its handle.
TEST_F(CierraVentanas, ClosesEachKindUpToItsCount) {
    app::AbreVentanaMarco();
    auto& v = app::ventanas_marco;
    auto abre = [] { return kit::abre_ventana(kit::kEstiloHija, {0, 0, 1000, 1000}, 0, 0, ""); };
    auto& vm = app::ventanas_modelo;
    vm.modelo[0] = abre();
    for (int k = 0; k < 3; ++k) v.funciones[static_cast<std::size_t>(k)] = abre();
    v.n_funciones = 2;  // the third is past the count
    v.textos[0] = abre();
    v.n_textos = 1;
    app::AbreVentanaAvisos();
    v.avisos_abierta = 1;
    // The handles are copied now because closing overwrites the slots, and the copies are needed
    // to ask the kit whether the windows still exist.
    const int tercera = v.funciones[2], avisos = v.avisos, modelo = vm.modelo[0];

    EXPECT_EQ(app::CierraVentanas("FUNC"), 1);
    EXPECT_EQ(v.funciones[0], -1);
    EXPECT_EQ(v.funciones[1], -1);
    EXPECT_EQ(v.funciones[2], tercera);
    EXPECT_TRUE(kit::existe_ventana(modelo));

    EXPECT_EQ(app::CierraVentanas("AVIS"), 1);
    EXPECT_EQ(v.avisos, -1);
    EXPECT_FALSE(kit::existe_ventana(avisos));
    EXPECT_EQ(v.avisos_abierta, 0);  // the next message opens it again
    // The transcript's length is kept to show that closing an already closed window does no logged
    // work at all.
    const std::size_t lineas = kit::sin_pantalla::transcripcion().size();
    EXPECT_EQ(app::CierraVentanas("AVIS"), 1);  // already closed: nothing
    EXPECT_EQ(kit::sin_pantalla::transcripcion().size(), lineas);

    EXPECT_EQ(app::CierraVentanas("TODO"), 1);
    EXPECT_EQ(vm.modelo[0], -1);
    EXPECT_EQ(v.textos[0], -1);
    EXPECT_FALSE(kit::existe_ventana(modelo));
    EXPECT_EQ(v.n_funciones, 2);
    EXPECT_EQ(v.n_textos, 1);
    EXPECT_EQ(v.mosaico_actual.recortado(), "M");

    // An unknown mode also returns 1, so the message box is the only sign of it; the return value
    // cannot be used to detect a wrong mode.
    EXPECT_EQ(app::CierraVentanas("OTRA"), 1);
    EXPECT_EQ(cajas(), std::vector<std::string>{"En CierraVentanas. Modo *OTRA* no válido"});
}

}  // namespace

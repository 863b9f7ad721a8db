// tests/app/mensajes_ventana_test.cpp: message handling: the time report, the wheel, drag and popup
// rules driven through the main loop, the window part and the messages window.
#include <cmath>
#include <string>
#include <vector>

#include "tests/app/entorno.h"

namespace {

using prueba::PruebaPrograma;

constexpr std::array<kit::EntradaMenu, 2> kMenuEmergente = {{{0, 0, "Vista"}, {1, 4003, "Numerar"}}};

std::string panel(int n) { return std::string(store::recorta(kit::sin_pantalla::texto_panel(n))); }

int cuenta(std::string_view que) {
    int n = 0;
    for (const std::string& l : kit::sin_pantalla::transcripcion()) n += l.find(que) != std::string::npos;
    return n;
}

class Mensajes : public PruebaPrograma {};

TEST_F(Mensajes, InformeTiemposShowsElapsedOnlyPast100msAndCpuEveryTime) {
    kit::inicia(kit::Backend::sin_pantalla);
    static_cast<void>(kit::abre_marco(0, {}, 0, {}, ""));
    double cpu = 0.0;
    os::fija_cpu([&] { return cpu; });
    std::int32_t h, mi, s, ms;
    store::CRONO("INICIO", h, mi, s, ms);
    struct Caso {
        const char* id;
        std::int64_t t;  // monotonic clock, ms
        double cpu;      // s since the stopwatch started
        const char* tt;  // panel 1 afterwards
        const char* cp;  // panel 2 afterwards
    };
    const Caso casos[] = {
        {"primer tic: empieza la cuenta", 86'399'000, 0.0, "", "CPU:    0: 0: 0.  0"},
        {"100 ms: nada en el panel 1", 86'399'100, 1.5, "", "CPU:    0: 0: 1.500"},
        {"101 ms", 86'399'101, 61.25, "TT:    0: 0: 0", "CPU:    0: 1: 1.250"},
        {"pasada la medianoche del reloj de pared", 86'399'000 + 3'723'000, 3723.5, "TT:    1: 2: 3",
         "CPU:    1: 2: 3.500"},
        {"50 ms despues", 86'399'000 + 3'723'050, 3723.5, "TT:    1: 2: 3", "CPU:    1: 2: 3.500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reloj_ms_ = c.t;
        cpu = c.cpu;
        kit::Mensaje m;
        m.valor1 = 1;
        int tipo = kit::kTemporizador;
        app::TrataMensaje(tipo, m, "ProcesarMensaje");
        EXPECT_EQ(panel(1), c.tt);
        EXPECT_EQ(panel(2), c.cp);
    }
    app::InformeTiempos("OTRO");
    EXPECT_EQ(panel(1), "TT:    1: 2: 3");
}

// A scripted session through the main loop: a timer tick, three wheel turns, a zoom drag, the
// popup menu on press and release of button 3, then the end of the script closes the frame.
TEST_F(Mensajes, ScriptDrivesTimerWheelDragPopupAndCloseThroughTheMainLoop) {
    kit::registra_menu(app::kMenuEmergente, kMenuEmergente);
    int redibujos = 0, pulsaciones = 0, movimientos = 0;
    std::vector<int> cursores_arrastre;
    app::pendientes.RedibujaGL = [&] { ++redibujos; };
    app::pendientes.BotonRaton = [&](int, const kit::Mensaje&) { ++pulsaciones; };
    app::pendientes.MueveRaton = [&](int, const kit::Mensaje&) {
        ++movimientos;
        cursores_arrastre.push_back(kit::cursor());
    };
    kit::sin_pantalla::guion(
        "redraw\n"
        "tick\n"
        "wheel up 3\n"
        "mouse down 2 10 10 1\n"
        "mouse move 2 20 20 1\n"
        "mouse move 2 30 30 1\n"
        "mouse up 2 30 30 1\n"
        "mouse down 3 40 50\n"
        "mouse up 3 40 50\n");
    EXPECT_EQ(ejecuta(), 0);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
    const auto& vista = view3d::params_interaccion.vista;
    for (const double e : {vista.EscalaX, vista.EscalaY, vista.EscalaZ})
        EXPECT_NEAR(e, 1.1 * 1.1 * 1.1, 1e-12);
    EXPECT_EQ(redibujos, 3);
    // The drag: the press and two moves go to the view (3), then the release (1) and button 3 twice.
    EXPECT_EQ(movimientos, 3);
    EXPECT_EQ(cursores_arrastre, std::vector<int>(3, app::kCursorZoom));
    EXPECT_EQ(pulsaciones, 3 + 1 + 1);
    EXPECT_EQ(app::seleccion_raton.modo_zoom, 1);
    EXPECT_EQ(view3d::params_interaccion.ModoBoton2, 3);
    EXPECT_EQ(cuenta("emergente 30002 en 40,50"), 2);
    EXPECT_NE(panel(2).find("CPU:"), std::string::npos);
}

TEST_F(Mensajes, DragKindFollowsTheStateBits) {
    struct Caso {
        const char* id;
        int estado;
        int cursor, modo;
        const std::int32_t app::SeleccionRaton::*conmutador;
    };
    const Caso casos[] = {
        {"bit 1: zoom", 1, app::kCursorZoom, 3, &app::SeleccionRaton::modo_zoom},
        {"bit 1 y 2: zoom", 3, app::kCursorZoom, 3, &app::SeleccionRaton::modo_zoom},
        {"bit 2: giro", 2, app::kCursorGiro, 1, &app::SeleccionRaton::modo_giro},
        {"ninguno: encuadre", 0, kit::kCursorCuatroFlechas, 2, &app::SeleccionRaton::modo_encuadre},
        {"sin estado: encuadre", -1, kit::kCursorCuatroFlechas, 2, &app::SeleccionRaton::modo_encuadre},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        static_cast<void>(kit::abre_marco(0, {}, 0, {}, ""));
        kit::activa_tipo(kit::kRatonSoltado, true);
        kit::fija_cursor(app::kCursorOcupado);
        std::vector<int> cursores;
        app::pendientes.MueveRaton = [&](int, const kit::Mensaje&) { cursores.push_back(kit::cursor()); };
        kit::sin_pantalla::guion("mouse move 2 5 5 " + std::to_string(c.estado) + "\nmouse up 2 5 5\n");
        kit::Mensaje m;
        m.valor1 = 2;
        m.valor2 = c.estado;
        int tipo = kit::kRatonPulsado;
        app::TrataMensaje(tipo, m, "ProcesarMensaje");
        EXPECT_EQ(cursores, std::vector<int>(2, c.cursor));
        EXPECT_EQ(view3d::params_interaccion.ModoBoton2, c.modo);
        EXPECT_EQ(app::seleccion_raton.*c.conmutador, 1);
        EXPECT_EQ(tipo, kit::kRatonSoltado);            // the message that ended the drag was handled
        EXPECT_EQ(kit::cursor(), app::kCursorOcupado);  // the cursor before the drag is back
    }
}

TEST_F(Mensajes, WindowPartByWindowAndKind) {
    static_cast<void>(kit::abre_marco(0, {}, 0, {}, ""));
    const int modelo = kit::abre_ventana(kit::kEstiloHija, {0, 0, 5000, 5000}, 0, 0, "Modelo");
    app::ventanas_modelo.modelo[0] = modelo;
    std::vector<int> ajustes;
    int dibujos = 0;
    app::pendientes.AjustaVentanaModelo = [&](int n) { ajustes.push_back(n); };
    app::pendientes.DibujoModelo = [&] { ++dibujos; };
    kit::Mensaje m;
    m.ventana = modelo;

    app::ventanas_modelo.modelo_activas = 0;  // a resize while model windows are disabled does nothing
    app::TrataMensajeVentanasHijas(m, kit::kTamano);
    EXPECT_TRUE(ajustes.empty());
    app::ventanas_modelo.modelo_activas = 1;
    app::estado_auxiliar_marco.modelo_dibujado = 1;
    app::TrataMensajeVentanasHijas(m, kit::kTamano);
    EXPECT_EQ(ajustes, std::vector<int>{1});
    EXPECT_EQ(dibujos, 1);
    app::TrataMensajeVentanasHijas(m, kit::kRedibujo);
    EXPECT_EQ(dibujos, 2);
    app::TrataMensajeVentanasHijas(m, kit::kCierre);
    EXPECT_FALSE(kit::existe_ventana(modelo));

    m.ventana = 0;  // a menu command reaching a dialog loop is no quit; a close request of the frame is
    app::TrataMensajeVentanasHijas(m, kit::kOrden);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    app::TrataMensajeVentanasHijas(m, kit::kCierre);
    EXPECT_EQ(store::estado_general.IESTADO, -1);
}

// A resize of the frame redraws the graph windows only once they have been drawn (GRAFDIB 1): before the
// first drawing pass of a model they are left alone.
TEST_F(Mensajes, FrameResizeRedrawsGraphsOnlyOnceDrawn) {
    static_cast<void>(kit::abre_marco(0, {}, 0, {}, ""));
    int graficos = 0;
    app::pendientes.ConfVentanas_ZQJ = [] {};
    app::pendientes.PreprocesoModelo = [] {};
    app::pendientes.DIBFUNSG = [&] { ++graficos; };
    kit::Mensaje m;
    m.ventana = 0;
    app::TrataMensajeVentanasHijas(m, kit::kTamano);
    EXPECT_EQ(graficos, 0);
    store::estado_auxiliar.GRAFDIB = 1;
    app::TrataMensajeVentanasHijas(m, kit::kTamano);
    EXPECT_EQ(graficos, 1);
}

TEST_F(Mensajes, PumpHandlesEveryQueuedMessageAndACloseStopsTheComputation) {
    static_cast<void>(kit::abre_marco(0, {}, 0, {}, ""));
    int teclas = 0;
    app::pendientes.TeclaModelo = [&](int, const kit::Mensaje&) { ++teclas; };
    kit::sin_pantalla::guion("key 27\nkey 258\nclose\n");
    app::ProcesaMensajesPendientes();
    EXPECT_EQ(teclas, 2);
    EXPECT_EQ(store::estado_general.IESTADO, -1);
    EXPECT_NE(panel(2).find("CPU:"), std::string::npos);
}

TEST_F(Mensajes, MessagesWindowReopensWithAFreshEditorAfterClose) {
    static_cast<void>(kit::abre_marco(0, {}, 0, {}, ""));
    kit::fija_estado(40103, kit::kEstadoMarcado, 1);
    app::EscribeVentanaAvisos("uno   ");
    app::EscribeVentanaAvisos("dos");
    EXPECT_EQ(store::recorta(app::editores.texto_avisos), "uno\r\ndos\r\n");
    EXPECT_EQ(app::editores.texto_avisos.size(), app::kLongitudTextoAvisos);
    EXPECT_EQ(kit::ventana_actual(), 0);  // the current window is given back
    const int primera = app::ventanas_marco.avisos;

    kit::Mensaje m;
    m.ventana = primera;
    app::TrataMensajeVentanasHijas(m, kit::kCierre);
    EXPECT_EQ(app::ventanas_marco.avisos_abierta, 0);
    EXPECT_EQ(kit::estado(40103, kit::kEstadoMarcado), 0);

    app::EscribeVentanaAvisos("tres");
    EXPECT_NE(app::ventanas_marco.avisos, primera);
    EXPECT_EQ(store::recorta(app::editores.texto_avisos), "tres\r\n");

    store::estado_auxiliar.ventana_avisos = 0;  // echo switch off: nothing
    app::EscribeVentanaAvisos("cuatro");
    EXPECT_EQ(store::recorta(app::editores.texto_avisos), "tres\r\n");
}

// The messages window that a run's traces open (a genetic run's report) would cover the graph panes the
// run draws in: opened during a computation it is minimised, with its lines; opened otherwise, and once
// the user has it on the screen, it shows normally.
TEST_F(Mensajes, MessagesWindowOpenedByARunIsMinimised) {
    static_cast<void>(kit::abre_marco(0, {}, 0, {}, ""));
    const auto vista = [] {
        EXPECT_EQ(kit::selecciona_ventana(app::ventanas_marco.avisos), 0);
        const kit::Vista v = kit::vista_ventana();
        static_cast<void>(kit::selecciona_ventana(0));
        return v;
    };
    app::estado_ejecucion.calculando = 1;
    app::EscribeVentanaAvisos("g=    1 Fo=  6.47");
    EXPECT_EQ(vista(), kit::Vista::minimizada);
    EXPECT_EQ(store::recorta(app::editores.texto_avisos), "g=    1 Fo=  6.47\r\n");
    ASSERT_EQ(kit::selecciona_ventana(app::ventanas_marco.avisos), 0);
    kit::muestra_ventana(kit::Vista::normal);  // the user restores it
    app::EscribeVentanaAvisos("g=    2 Fo=  6.47");
    EXPECT_EQ(vista(), kit::Vista::normal);
    app::estado_ejecucion.calculando = 0;

    kit::Mensaje m;
    m.ventana = app::ventanas_marco.avisos;
    app::TrataMensajeVentanasHijas(m, kit::kCierre);
    app::EscribeVentanaAvisos("Fin del análisis");
    EXPECT_EQ(vista(), kit::Vista::normal);
}

}  // namespace

// Tests of platform/kit/mensajes.cpp with the headless script: the message record of every scripted
// user action, the enabling of kinds, timers, and the policy of the main loop's wait when the script
// is exhausted (batch command, then the frame's close request).
#include <gtest/gtest.h>

#include <array>

#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;

// The first field is the depth: "&Archivo" at 0 is the heading, with command 0, and the two
// commands hang from it at 1.
constexpr kit::EntradaMenu kMenu[] = {{0, 0, "&Archivo"}, {1, 40120, "&Analizar"}, {1, 40124, "&Salir"}};

// Opens a frame, window 0, with one child that must receive number 1, since the scripts and the
// expected messages name the windows by those numbers. The base class supplies reinicia_fila for
// the test that runs several rows.
class Mensajes : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        kit::registra_menu(30001, kMenu);
        ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 30001, {}, "P"), 0);
        ASSERT_EQ(kit::abre_ventana(17, {0, 0, 5000, 5000}, 0, 0, "Modelo"), 1);
    }
};

// Eleven script lines give thirteen messages, because "wheel up 2" and "tick 2" each produce two.
// The expected table must keep the order of the script.
TEST_F(Mensajes, RegistroDeCadaAccion) {
    // Mouse moves and releases are off at start; without these two calls their script lines would
    // be discarded and the table would fall out of step.
    kit::activa_tipo(kit::kRatonSoltado, true);
    kit::activa_tipo(kit::kRatonMovido, true);
    // The "tick 2" line needs timer 1 running, or it would be recorded as an error.
    kit::inicia_temporizador(100, 1);
    // The mouse lines give the button, x, y, a value that arrives in valor2, and the window:
    // "mouse move 2 100 40 5 1" is read as valor1 2, x 100, y 40, valor2 5, ventana 1. A wheel
    // step arrives as a press with valor1 4 for up or 5 for down, and goes to the frame when no
    // window is given.
    sp::guion(
        "key 258 1\n"
        "mouse down 2 100 50 1 1   # zoom drag in the model window\n"
        "mouse move 2 100 40 5 1\n"
        "mouse up 2 100 40 0 1\n"
        "wheel up 2 1\n"
        "wheel down\n"
        "redraw 1\n"
        "resize frame 1000 700\n"
        "close 1\n"
        "tick 2\n"
        "menu 40120\n");
    struct Esperado {
        int tipo, valor1, valor2, x, y, ventana;
    };
    constexpr Esperado kEsperados[] = {
        {kit::kTecla, 258, 0, 0, 0, 1},        {kit::kRatonPulsado, 2, 1, 100, 50, 1},
        {kit::kRatonMovido, 2, 5, 100, 40, 1}, {kit::kRatonSoltado, 2, 0, 100, 40, 1},
        {kit::kRatonPulsado, 4, 0, 0, 0, 1},   {kit::kRatonPulsado, 4, 0, 0, 0, 1},
        {kit::kRatonPulsado, 5, 0, 0, 0, 0},   {kit::kRedibujo, 0, 0, 0, 0, 1},
        {kit::kTamano, 1000, 700, 0, 0, 0},    {kit::kCierre, 0, 0, 0, 0, 1},
        {kit::kTemporizador, 1, 0, 0, 0, 0},   {kit::kTemporizador, 1, 0, 0, 0, 0},
        {kit::kOrden, 40120, 0, 0, 0, 0},
    };
    for (const Esperado& e : kEsperados) {
        SCOPED_TRACE(::testing::Message() << "tipo " << e.tipo << " valor " << e.valor1);
        kit::Mensaje m;
        ASSERT_EQ(kit::lee_mensaje(m), e.tipo);
        EXPECT_EQ(m.tipo, e.tipo);
        EXPECT_EQ(m.valor1, e.valor1);
        EXPECT_EQ(m.valor2, e.valor2);
        EXPECT_EQ(m.x, e.x);
        EXPECT_EQ(m.y, e.y);
        EXPECT_EQ(m.ventana, e.ventana);
    }
    kit::Mensaje m;
    EXPECT_EQ(kit::lee_mensaje(m), 0);
    EXPECT_TRUE(sp::guion_agotado());
    EXPECT_TRUE(sp::errores().empty());
    // medidas_ventana measures the current window, so the frame is selected first.
    ASSERT_EQ(kit::selecciona_ventana(0), 0);
    EXPECT_EQ(kit::medidas_ventana().ancho, 1000);  // the resize changed the frame
}

TEST_F(Mensajes, TiposDesactivadosSeDescartan) {
    EXPECT_FALSE(kit::tipo_activo(kit::kRatonMovido));  // off at start: 5, 6, 10, 11
    EXPECT_FALSE(kit::tipo_activo(kit::kRatonSoltado));
    EXPECT_FALSE(kit::tipo_activo(kit::kCampoCambiado));
    EXPECT_FALSE(kit::tipo_activo(kit::kPestana));
    EXPECT_TRUE(kit::tipo_activo(kit::kTecla));
    kit::activa_tipo(kit::kCierre, false);  // the close request cannot be switched off
    EXPECT_TRUE(kit::tipo_activo(kit::kCierre));
    kit::activa_tipo(kit::kTecla, false);
    // One read skips both keys and the mouse move, as their kinds are off, and returns the redraw
    // behind them; discarded lines do not show up as a 0.
    sp::guion("key 27 1\nmouse move 0 5 5\nkey 13 1\nredraw\n");
    kit::Mensaje m;
    EXPECT_EQ(kit::lee_mensaje(m), kit::kRedibujo);
    kit::activa_tipo(kit::kTecla, true);
    sp::guion("key 27 1\n");
    EXPECT_EQ(kit::lee_mensaje(m), kit::kTecla);
}

TEST_F(Mensajes, Temporizadores) {
    EXPECT_FALSE(kit::temporizador_activo(1));
    // A bare "tick" means one tick of timer 1.
    sp::guion("tick\n");
    kit::Mensaje m;
    EXPECT_EQ(kit::lee_mensaje(m), 0);  // no timer: the tick is an error
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "guion, línea 1 (tick): el temporizador 1 no está en marcha");
    kit::inicia_temporizador(100, 1);
    kit::inicia_temporizador(250, 3);
    EXPECT_TRUE(kit::temporizador_activo(3));
    // The first number is the count and the second the timer, so "tick 1 3" is one tick of timer
    // 3, read as valor1 3.
    sp::guion("tick 1 3\ntick\n");
    EXPECT_EQ(kit::lee_mensaje(m), kit::kTemporizador);
    EXPECT_EQ(m.valor1, 3);
    EXPECT_EQ(kit::lee_mensaje(m), kit::kTemporizador);
    EXPECT_EQ(m.valor1, 1);
    kit::para_temporizador(1);
    EXPECT_FALSE(kit::temporizador_activo(1));
    const std::vector<std::string>& t = sp::transcripcion();
    EXPECT_NE(std::find(t.begin(), t.end(), "temporizador 1 cada 100 ms"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "temporizador 1 parado"), t.end());
}

TEST_F(Mensajes, GuionAgotadoCierraElMarco) {
    sp::guion("menu 40120\n");
    kit::Mensaje m;
    EXPECT_EQ(kit::espera_mensaje(m), kit::kOrden);
    // With the script exhausted, lee_mensaje reports 0 at once, while espera_mensaje has to return
    // something and so makes up the frame's close request.
    EXPECT_EQ(kit::lee_mensaje(m), 0);  // the pump finds nothing
    EXPECT_EQ(kit::espera_mensaje(m), kit::kCierre);
    EXPECT_EQ(m.ventana, 0);
    EXPECT_EQ(sp::transcripcion().back(), "política: cierre del marco");
    EXPECT_TRUE(sp::errores().empty());
    // This setting changes only the record: the wait still returns the close request, but now adds
    // an error. The earlier wait had left none.
    sp::agotamiento_es_error(true);
    EXPECT_EQ(kit::espera_mensaje(m), kit::kCierre);
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "el guion no dice nada: cierre del marco");
}

TEST_F(Mensajes, ModoLoteAnalizaYCierra) {
    struct Caso {
        const char* id;
        bool activa;  // "Analizar" enabled when the script runs out
        int primero;  // the first message of the exhausted wait
    };
    constexpr Caso kCasos[] = {{"analiza", true, kit::kOrden}, {"desactivada", false, kit::kCierre}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        // Starts the row afresh, so the command state and batch mode of the previous row do not
        // carry over.
        reinicia_fila();
        kit::fija_estado(40120, kit::kEstadoActivo, c.activa ? 1 : 0);
        sp::modo_lote(40120);
        kit::Mensaje m;
        // When the script is exhausted, batch mode issues its command first, but only if that
        // command is enabled; a disabled one goes straight to closing the frame.
        EXPECT_EQ(kit::espera_mensaje(m), c.primero);
        if (c.activa) {
            EXPECT_EQ(m.valor1, 40120);
            EXPECT_EQ(kit::espera_mensaje(m), kit::kCierre);  // once only
        }
        // Further waits keep returning the close request: the enabled row reads command, close,
        // close, and the disabled one close, close.
        EXPECT_EQ(kit::espera_mensaje(m), kit::kCierre);
        EXPECT_TRUE(sp::errores().empty());
    }
}

TEST_F(Mensajes, RespuestaSinCaja) {
    // An answer waits for its box while the program polls; a wait of the idle loop drops it.
    sp::guion("answer yes\nredraw\n");
    kit::Mensaje m;
    // The pending answer also holds back the redraw behind it, so polling finds nothing and
    // records no error yet.
    EXPECT_EQ(kit::lee_mensaje(m), 0);
    EXPECT_TRUE(sp::errores().empty());
    // The blocking wait drops the answer, records it as an error and goes on to the redraw in the
    // same call.
    EXPECT_EQ(kit::espera_mensaje(m), kit::kRedibujo);
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "guion, línea 1 (answer yes): no hay nada a lo que responder");
}

}  // namespace

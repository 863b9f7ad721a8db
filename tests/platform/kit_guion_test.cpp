// Tests of platform/kit/guion.cpp and headless.cpp: the script's lines and its errors, message boxes
// answered by the script and by default, the open-file, folder, colour and print dialogs, the script
// file named by PONTREK_GUION, and the transcript of a short session.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;

TEST(guion, LineasMalEscritasYComentarios) {
    prueba::reinicia_todo();
    sp::guion("# a whole comment\n\n   \nmenu\t40120   # after an action\nsaltar 3\r\nanswer yes\n");
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "guion, línea 5 (saltar 3): acción desconocida");
    EXPECT_FALSE(sp::guion_agotado());
    // Loading an empty script replaces the previous one, so the pending menu and answer actions
    // are gone.
    sp::guion("");
    EXPECT_TRUE(sp::guion_agotado());
}

// A bad line of a script file: one error naming the file and the line, the action not played (the
// frame's close request comes instead); counts and sizes far out of range are refused, not played (a
// billion wheel turns queued, a window side that overflows the unit arithmetic).
TEST(guion, LineasRechazadasNombranArchivoYLinea) {
    struct Caso {
        const char* linea;
        const char* error;
    };
    // The cases fail for different reasons but share one message shape: an unknown action, an
    // argument that is not a number or does not fit, a value outside its range, and "menu 40120",
    // which is well formed but names an order that this frame, opened with menu 0 and an empty
    // list, does not offer.
    const Caso kCasos[] = {
        {"saltar 3", "acción desconocida"},
        {"menu cuarenta", "menu <orden> [ventana]"},
        {"menu 99999999999", "menu <orden> [ventana]"},
        {"menu 40120", "la orden no está en los menús ni barras de la ventana"},
        {"resize frame 999999999 999999999", "resize <ventana> <ancho> <alto> (de 1 a 32767 píxeles)"},
        {"resize frame 800 0", "resize <ventana> <ancho> <alto> (de 1 a 32767 píxeles)"},
        {"wheel up 999999999", "wheel up|down [n [ventana]] (n de 1 a 1000)"},
        {"tick 999999999", "tick [n [temporizador]] (n de 1 a 1000)"},
        {"mouse down 1 99999 5",
         "mouse down|up|move <botón> <x> <y> [estado [ventana]] (x, y hasta 32767 píxeles)"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.linea);
        prueba::reinicia_todo();
        ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 0, {}, "Pontrek"), 0);
        // Measured before the script runs, so the last check shows that a refused resize left the
        // window as it was.
        const int ancho = kit::medidas_ventana().ancho;
        sp::guion(std::string("# un guion\n") + c.linea + "\n", "/datos/prueba.guion");
        kit::Mensaje m;
        EXPECT_EQ(kit::espera_mensaje(m), kit::kCierre);
        ASSERT_EQ(sp::errores().size(), 1u);
        EXPECT_EQ(sp::errores()[0],
                  std::string("guion /datos/prueba.guion, línea 2 (") + c.linea + "): " + c.error);
        EXPECT_EQ(kit::medidas_ventana().ancho, ancho);
    }
}

// With the echo on, each error of the script is printed on the standard error as well; those recorded
// before the echo went on are printed when it does.
TEST(guion, ErroresEnLaSalidaDeErrores) {
    prueba::reinicia_todo();
    // Capture has to start before the echo goes on, because turning it on prints the error already
    // recorded for "saltar 3".
    testing::internal::CaptureStderr();
    sp::guion("saltar 3\n", "g.guion");
    sp::eco(true);
    ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 0, {}, "Pontrek"), 0);
    sp::guion("wheel up cero\n", "g.guion");
    kit::Mensaje m;
    // Only the errors matter here, so the returned message is discarded; the wait gives the script
    // its chance to play.
    static_cast<void>(kit::espera_mensaje(m));
    sp::eco(false);
    // The stream is converted back from UTF-8 so that its accented letters compare equal to the
    // literals below.
    const std::string error = fileio::de_utf8(testing::internal::GetCapturedStderr());
    EXPECT_EQ(error,
              "guion g.guion, línea 1 (saltar 3): acción desconocida\n"
              "guion g.guion, línea 1 (wheel up cero): wheel up|down [n [ventana]] (n de 1 a 1000)\n");
}

// The result is the position of the pressed button, counted from 1, or 0 when the box is closed.
// The same word can therefore give different numbers: "answer cancel" is 2 with accept and cancel,
// but 3 with yes, no and cancel.
TEST(caja_mensaje, RespuestasDelGuion) {
    struct Caso {
        const char* id;
        const char* guion;
        int botones, defecto;
        int esperado;
        bool error;
    };
    // The default button answers when the script has nothing to say, without an error, and also
    // when the answer names a button the box lacks or an unknown word, this time with one error.
    // An answer is found even behind a pending menu action.
    constexpr Caso kCasos[] = {
        {"si", "answer yes", kit::kBotonesSiNo, 1, 1, false},
        {"no", "answer no", kit::kBotonesSiNo, 1, 2, false},
        {"cierre", "answer close", kit::kBotonesSiNo, 1, 0, false},
        {"aceptar", "answer ok", kit::kBotonesAceptar, 1, 1, false},
        {"cancelar", "answer cancel", kit::kBotonesAceptarCancelar, 1, 2, false},
        {"cancelar de tres", "answer cancel", kit::kBotonesSiNoCancelar, 1, 3, false},
        {"por defecto", "", kit::kBotonesSiNo, 2, 2, false},
        {"otra accion delante", "menu 40120\nanswer yes", kit::kBotonesSiNo, 1, 1, false},
        {"no encaja", "answer no", kit::kBotonesAceptar, 1, 1, true},
        {"palabra rara", "answer quizas", kit::kBotonesSiNo, 2, 2, true},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        sp::guion(c.guion);
        EXPECT_EQ(kit::caja_mensaje(c.botones, kit::kIconoPregunta, c.defecto, "¿Seguir?\r\nSí", "Pontrek"),
                  c.esperado);
        EXPECT_EQ(sp::errores().size(), c.error ? 1u : 0u);
        EXPECT_EQ(sp::cajas().size(), 1u);
        // The transcript keeps one byte per accented letter, and the line break inside the text
        // appears as a backslash and an n, so each box takes a single entry.
        EXPECT_EQ(sp::transcripcion().back(),
                  "caja \"Pontrek\" \"\xBFSeguir?\\nS\xED\" -> " + std::to_string(c.esperado));
    }
}

TEST(elige_archivo, RespuestasDelGuion) {
    struct Caso {
        const char* id;
        const char* guion;
        int esperado;
        const char* ruta;
    };
    // The path is the rest of the line, spaces included. An answer meant for the folder dialog
    // does not serve the file dialog, which is then cancelled.
    constexpr Caso kCasos[] = {
        {"elegido", "file-dialog ok /datos/Mis modelos/pórtico.ptk", kit::kElegido,
         "/datos/Mis modelos/p\xF3rtico.ptk"},
        {"cancelado", "file-dialog cancel", kit::kCancelado, "inicial"},
        {"fallido", "file-dialog fail", kit::kFallido, "inicial"},
        {"sin respuesta", "", kit::kCancelado, "inicial"},
        {"respuesta de otro dialogo", "folder-dialog ok /x", kit::kCancelado, "inicial"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        sp::guion(c.guion);
        // A recognisable starting value shows that the path is written only when a file is chosen;
        // cancelling or failing leaves it alone.
        std::string ruta = "inicial";
        EXPECT_EQ(kit::elige_archivo(2, "Datos Pontrek (*.ptk)|*.ptk||", "Selección de archivos", ruta),
                  c.esperado);
        EXPECT_EQ(ruta, c.ruta);
    }
    prueba::reinicia_todo();
    sp::guion("folder-dialog ok /trabajo/resultados\nfolder-dialog ok");
    std::string carpeta = "/inicial";
    EXPECT_EQ(kit::elige_carpeta(12, "Carpeta de trabajo", carpeta), kit::kElegido);
    EXPECT_EQ(carpeta, "/trabajo/resultados");
    EXPECT_EQ(kit::elige_carpeta(12, "Carpeta de trabajo", carpeta),
              kit::kCancelado);  // "ok" without a folder
    EXPECT_EQ(sp::errores().size(), 1u);
}

TEST(elige_color, RespuestasDelGuion) {
    prueba::reinicia_todo();
    sp::guion("colour ok 255 128 0\ncolour cancel\ncolour ok 256 0 0\n");
    std::int32_t color = 16777215;
    EXPECT_EQ(kit::elige_color("Color del fondo", color), kit::kElegido);
    // Red goes in the low byte and green in the next one: 255 + 256 * 128 = 33023, with blue 0
    // adding nothing.
    EXPECT_EQ(color, 255 + 256 * 128);
    EXPECT_EQ(kit::elige_color("Color del fondo", color), kit::kCancelado);
    // The third answer has a component of 256, so the dialog is cancelled and the error names its
    // title instead of a script line.
    EXPECT_EQ(kit::elige_color("Color del fondo", color), kit::kCancelado);
    EXPECT_EQ(kit::elige_color("Color del fondo", color), kit::kCancelado);  // nothing left
    // None of the three cancelled calls touched the colour chosen first.
    EXPECT_EQ(color, 255 + 256 * 128);
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "colour \"Color del fondo\": componentes fuera de 0..255, cancelado");
}

TEST(dialogo_impresion, RespuestasDelGuion) {
    prueba::reinicia_todo();
    // Accepting gives 1 and cancelling 0, unlike the file dialog, whose chosen result appears as 0
    // in the transcript of the short session below. Running out of answers is not an error.
    sp::guion("print-dialog ok\nprint-dialog cancel\n");
    EXPECT_EQ(kit::dialogo_impresion(), 1);
    EXPECT_EQ(kit::dialogo_impresion(), 0);
    EXPECT_EQ(kit::dialogo_impresion(), 0);  // nothing left: cancelled
    EXPECT_TRUE(sp::errores().empty());
}

TEST(inicia, GuionDelEntorno) {
    prueba::reinicia_todo();
    prueba::CarpetaTemporal carpeta;
    const std::string ruta = carpeta.archivo("guion.txt");
    prueba::escribe_archivo(ruta, "answer no   # respuesta a «¿Seguir?»\n");
    // The variable is set only around the start-up call, so it cannot leak into later tests. The
    // answer still arrives after it is removed, because the file was read during start-up.
    ASSERT_EQ(setenv("PONTREK_GUION", ruta.c_str(), 1), 0);
    kit::inicia(kit::Backend::sin_pantalla);
    ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
    // The default is button 1, so a result of 2 can only come from the script's "answer no".
    EXPECT_EQ(kit::caja_mensaje(kit::kBotonesSiNo, kit::kIconoPregunta, 1, "¿Seguir?", "Pontrek"), 2);
    EXPECT_TRUE(sp::guion_ilegible().archivo.empty());
    // a missing file and a folder (whose read threw before): kept with the system's reason, no script
    struct Caso {
        std::string ruta;
        const char* razon;
    };
    const Caso kCasos[] = {{carpeta.archivo("no_hay.txt"), "No such file or directory"},
                           {carpeta.ruta().string(), "Is a directory"}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.ruta);
        // Each case starts from a clean state, so the script and the failure seen before cannot
        // satisfy its checks.
        prueba::reinicia_todo();
        ASSERT_EQ(setenv("PONTREK_GUION", c.ruta.c_str(), 1), 0);
        kit::inicia(kit::Backend::sin_pantalla);
        ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
        EXPECT_EQ(sp::guion_ilegible().archivo, c.ruta);
        EXPECT_EQ(sp::guion_ilegible().razon, c.razon);
        EXPECT_TRUE(sp::guion_agotado());
    }
}

TEST(transcripcion, UnaSesionCorta) {
    prueba::reinicia_todo();
    // The order must be in a menu registered and given to the frame; otherwise "menu 40145" would
    // be refused like "menu 40120" above.
    constexpr kit::EntradaMenu kMenu[] = {{0, 40145, "Cargar"}};
    kit::registra_menu(30006, kMenu);
    ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 30006, {}, "Pontrek"), 0);
    sp::guion("menu 40145\nfile-dialog ok /m/a.ptk\n");
    kit::Mensaje m;
    // The wait plays the menu action and returns its order; the file-dialog answer stays queued
    // until the dialog asks for it.
    ASSERT_EQ(kit::espera_mensaje(m), kit::kOrden);
    kit::fija_cursor(2013);
    std::string ruta;
    EXPECT_EQ(kit::elige_archivo(2, "", "Selección de archivos", ruta), kit::kElegido);
    kit::barra_estado_texto(6, "Lectura de datos");
    kit::fija_cursor(kit::kCursorFlecha);
    // With the script used up, the wait returns the frame's close request, transcribed as
    // "política" rather than "guion".
    ASSERT_EQ(kit::espera_mensaje(m), kit::kCierre);
    // Entries follow the order of the calls, and a script action is written before its effect: the
    // file-dialog line comes just ahead of the dialog's result.
    const std::vector<std::string> esperadas{
        "ventana 0 abierta: estilo 167, 0,0 800x600, \"Pontrek\"",
        "ventana 0 menú 30006",
        "guion: menu 40145",
        "cursor 2013",
        "guion: file-dialog ok /m/a.ptk",
        "file-dialog \"Selecci\xF3n de archivos\" -> 0 \"/m/a.ptk\"",
        "panel 6: \"Lectura de datos\"",
        "cursor 0",
        "política: cierre del marco",
    };
    EXPECT_EQ(sp::transcripcion(), esperadas);
    EXPECT_EQ(sp::cursores(), (std::vector<int>{2013, 0}));
    EXPECT_EQ(kit::cursor(), kit::kCursorFlecha);
}

}  // namespace

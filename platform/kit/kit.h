// platform/kit/kit.h: the desktop GUI kit layer, as the program sees it.
// Texts are Windows-1252 on this side; the backends convert them for display. Two backends, chosen at
// start-up: real windows when a display is there, and a headless one for tests and batch runs, which
// never blocks: it records what would have been shown (tests read the record) and answers every box
// with its default button.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Icon codes of message boxes.
inline constexpr int kIconoError = 1;
inline constexpr int kIconoAtencion = 3;
inline constexpr int kIconoInformacion = 4;

// A window message as the main loop reads it: its kind and the values that kind carries.
struct Mensaje {
    int tipo = 0;     // message kind (key, menu, mouse, redraw, resize, close, timer, ...)
    int valor1 = 0;   // command identifier, key code or button
    int valor2 = 0;
    int x = 0, y = 0;  // mouse position
    int ventana = 0;   // window the message is for
};

enum class Backend { sin_pantalla, ventanas };

// --- kit.cpp ---
void inicia(Backend backend);
[[nodiscard]] Backend backend();
// Message box: botones is the button-set code (0: OK), icono one of kIcono*, defecto the default button;
// the text's lines are joined by CR LF. Returns the button chosen.
int caja_mensaje(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo);
// Status bar of the frame: text of panel `panel` (1-based); layout of n panels with widths in units of
// 1/9999 of the bar (-1: the rest) and a style code.
void barra_estado_texto(int panel, std::string_view texto);
void barra_estado_partes(std::span<const int> anchos, int estilo);
[[nodiscard]] int ancho_pantalla();  // screen width in pixels
void pitido();                       // the kit's beep

// --- headless.cpp: what the headless backend recorded ---
namespace sin_pantalla {
struct Caja {
    int botones, icono, defecto;
    std::string texto, titulo;  // Windows-1252, lines joined by CR LF
};
[[nodiscard]] const std::vector<Caja>& cajas();
[[nodiscard]] std::string texto_panel(int panel);  // current text of a status-bar panel
[[nodiscard]] const std::vector<int>& partes();    // current status-bar layout
[[nodiscard]] int pitidos();                       // beeps asked for
void reinicia();                                   // forgets everything recorded (the echo goes off)
void eco(bool activo);  // batch runs: also print each box to the standard error, in UTF-8
}  // namespace sin_pantalla

}  // namespace kit

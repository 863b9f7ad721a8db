// platform/kit/fltk.h: what the files of the real-window backend (FLTK 1.3) share, and what the kit's
// core (kit.cpp) and the tests that run under a display see of it.
// - fltk.cpp: the backend's table, the display, the message queue fed by FLTK's callbacks (Fl::wait for
//   the blocking wait, Fl::check for the pending-message pump), timers, message boxes, the common
//   dialogs and the window capture.
// - fltk_ventanas.cpp: the frame, child and owned windows with their menus, toolbars, status bar,
//   client areas and editors, rebuilt from the kit's state (Estado) when it changes.
// - fltk_dialogos.cpp: dialogs laid out from their resource tables, and their grids (Fl_Table).
// Every change the kit presents is also written to the transcript (transcripcion.cpp), and every
// message the user gives is a transcript line "mensaje <kind> <valor1> ventana <w>".
// Texts are Windows-1252 in the kit and UTF-8 in FLTK; a CR LF inside a kit text is a line end.
#pragma once

#include <string>
#include <string_view>

#include "platform/kit/internal.h"

class Fl_Window;

namespace kit::ventanas_reales {

extern const Operaciones operaciones;  // fltk.cpp
// Opens the display named by DISPLAY (once). Returns false when there is none or it cannot be opened.
[[nodiscard]] bool abre_pantalla();

// --- fltk.cpp ---
void encola(const Mensaje& mensaje);                     // a message the user gave
void vacia_cola();                                       // the frame closed: the messages waiting go with it
[[nodiscard]] std::string utf8(std::string_view texto);  // kit text -> FLTK (CR LF -> LF)
[[nodiscard]] std::string cp1252(std::string_view texto);  // FLTK text -> kit (LF -> CR LF)
// A modal loop: waits for events until *fin holds a value >= 0 or the window is hidden.
void bucle_modal(Fl_Window& ventana, const int* fin);
// The pixels of a window: the whole window with its menu bar, toolbars and status bar (completa), or
// its client area. false when the window is not shown.
[[nodiscard]] bool captura_ventana(int ventana, bool completa, Imagen& imagen);

// --- fltk_ventanas.cpp ---
void presenta_ventanas(const Suceso& suceso);  // windows, menus, toolbars, status bar, editors, ...
void actualiza_ventanas();  // rebuilds what changed since the last call; grids show their cells again
[[nodiscard]] Fl_Window* ventana_fl(int ventana);  // the FLTK window of a handle (nullptr: none)
// The client area of a window, in the coordinates of its FLTK window.
[[nodiscard]] Rectangulo cliente_fl(int ventana);
void cierra_todas();  // every FLTK window goes, and the messages waiting (the frame closed)

// --- fltk_dialogos.cpp ---
void presenta_dialogos(const Suceso& suceso);
int muestra_modal(int dialogo);
void actualiza_rejillas();                         // every grid shown takes the kit's grid again
[[nodiscard]] Fl_Window* dialogo_fl(int dialogo);  // the FLTK window of a shown or loaded dialog

}  // namespace kit::ventanas_reales

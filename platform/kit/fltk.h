// platform/kit/fltk.h: what the files of the real-window backend (FLTK 1.3) share, and what the tests that
// run under a display see of it. The backend is the module pontrek2024_ventanas.so (modulo.h): the kit's
// core reaches it only through the module's entry.
// - fltk.cpp: the backend's table, the display, the message queue fed by FLTK's callbacks (Fl::wait for
//   the blocking wait, Fl::check for the pending-message pump), timers, message boxes, the common
//   dialogs and the window capture.
// - fltk_ventanas.cpp: the frame, child and owned windows with their menus, toolbars, status bar,
//   client areas and editors, rebuilt from the kit's state (Estado) when it changes.
// - fltk_dialogos.cpp: dialogs laid out from their resource tables, and their grids (Fl_Table).
// - fltk_impresion.cpp: print jobs drawn by FLTK (Fl_Printer, or PostScript files of the spool).
// - fltk_gl.cpp: the OpenGL contexts of graphics windows: an Fl_Gl_Window over the client area, its GLX
//   context sharing display lists with every other one.
// Every change the kit presents is also written to the transcript (transcripcion.cpp), and every
// message the user gives is a transcript line "mensaje <kind> <valor1> ventana <w>".
// Texts are Windows-1252 in the kit and UTF-8 in FLTK; a CR LF inside a kit text is a line end.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"

class Fl_Widget;
class Fl_Window;

namespace kit::ventanas_reales {

extern const Operaciones operaciones;  // fltk.cpp
// Opens the display named by DISPLAY (once). Returns false when there is none or it cannot be opened.
[[nodiscard]] bool abre_pantalla();

// --- fltk.cpp ---
void encola(const Mensaje& mensaje);  // a message the user gave
void vacia_cola();                    // the frame closed: the messages waiting go with it
// Whether the program rests: it waits for the user's next message (espera_mensaje), none is queued and no
// modal window is up. Timers and events run inside that wait, so a scripted user can ask.
[[nodiscard]] bool en_reposo();
[[nodiscard]] std::string utf8(std::string_view texto);    // kit text -> FLTK (CR LF -> LF)
[[nodiscard]] std::string cp1252(std::string_view texto);  // FLTK text -> kit (LF -> CR LF)
// A modal loop: waits for events until *fin holds a value >= 0 or the window is hidden.
void bucle_modal(Fl_Window& ventana, const int* fin);
// The pixels of a window: the whole window with its menu bar, toolbars and status bar (completa; the
// frame with the windows and modeless dialogs over it), or its client area; every window nested in it
// (OpenGL or not, at any depth) at its own place, once. false when the window is not shown.
[[nodiscard]] bool captura_ventana(int ventana, bool completa, Imagen& imagen);
// What FLTK draws of a shown plain window by itself, without the windows nested in it (those are left
// as the window's background), whatever covers it on the screen. false when it cannot be read.
[[nodiscard]] bool dibuja_aparte(Fl_Window& w, Imagen& imagen);

// --- fltk_ventanas.cpp ---
void presenta_ventanas(const Suceso& suceso);  // windows, menus, toolbars, status bar, editors, ...
void actualiza_ventanas();  // rebuilds what changed since the last call; grids show their cells again
[[nodiscard]] Fl_Window* ventana_fl(int ventana);  // the FLTK window of a handle (nullptr: none)
// The client area of a window, in the coordinates of its FLTK window.
[[nodiscard]] Rectangulo cliente_fl(int ventana);
// Shows a top-level window other than the frame in front of the frame, transient for it (the window
// manager keeps it above the frame and gives it the focus); centra: centred on the frame.
void muestra_delante(Fl_Window& w, bool centra);
void cierra_todas();  // every FLTK window goes, and the messages waiting (the frame closed)
// The mouse and keys of a client area (area, whose top-left corner is (x0, y0) in the event's
// coordinates) as the kit's messages of the window; false when the event is none of them.
[[nodiscard]] bool mensaje_de_evento(int ventana, int evento, Fl_Widget& area, int x0, int y0);
// Installs the menus' handling of letters (a letter typed in an open menu is taken in either case by the
// innermost menu first): the menu items' label type and FLTK's dispatch of events. Once, with the display.
void instala_menus();

// --- fltk_impresion.cpp ---
// A print job drawn by FLTK: a text (titulo on every page, lineas) or, when imagen is given, that image as
// one page; onto the printer the environment names (PRINTER, LPDEST), else into the spool file archivo
// (PostScript). archivo comes back as what was printed on. Returns: the pages; 0 failed (an error).
[[nodiscard]] int imprime(std::string& archivo, std::string_view titulo, std::span<const std::string> lineas,
                          const Imagen* imagen);

// --- fltk_gl.cpp ---
extern const detalle::OperacionesGl operaciones_gl;
[[nodiscard]] bool es_ventana_gl(const Fl_Widget* w);  // an OpenGL window (a rebuild keeps it)
// The last frame an OpenGL window showed, read from its context (lee_pixeles_gl); false when w is no
// OpenGL window or nothing was drawn on it yet.
[[nodiscard]] bool lee_gl(const Fl_Widget* w, Imagen& imagen);
void coloca_gl(int ventana);  // the window's OpenGL window back at its client area's corner

// --- fltk_dialogos.cpp ---
void presenta_dialogos(const Suceso& suceso);
int ancho_dialogo(int dialogo);  // the laid-out window's width, pixels (0: not built)
int alto_dialogo(int dialogo);   // and its height
int muestra_modal(int dialogo);
void actualiza_rejillas();                                  // every grid shown takes the kit's grid again
[[nodiscard]] Fl_Window* dialogo_fl(int dialogo);           // the FLTK window of a shown or loaded dialog
[[nodiscard]] Fl_Widget* campo_fl(int dialogo, int campo);  // the widget showing a field (nullptr: none)

}  // namespace kit::ventanas_reales

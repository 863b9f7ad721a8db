// input/editor_ordenes.h: the command editor: a small window whose command line takes one line at a
// time; its text keeps every command and the answer to it. A few words are the editor's own, every
// other line is decoded as a data line of the input language. Included through input/input.h.
//
// Conventions
// - Commands are lowered (A-Z to a-z) before they are compared or decoded, so "AYUDA" is "ayuda" and a
//   line "X = 2.5" assigns the general parameter x (when assignments are on, ASIGACT 1).
// - The editor's own words, compared whole: "ayuda", "?", "a" the help text; "b" clears the history;
//   "salir", "s" leave. Any other line is answered "Comando a procesar" and decoded (its first 100
//   characters); then three fields with a first field beginning "vars" show "iX1 = " and field 2,
//   " iX2 = " and field 3 (I5 each) in a box (ATENCION_NoA), and a first field "axiles" or "n" runs
//   the menu command 40131 (axial forces) through the frame's dispatcher.
// - Each piece of history (the command, then the answer) is inserted one past the end of the editor's
//   text, followed by CR LF.
// - While it runs the editor reads the window messages itself: menu commands and mouse moves are
//   ignored, a close request of any window ends the editor (only the editor closes), a line entered
//   is a command, and every other message goes to the frame's handler (store::TrataMensaje).
#pragma once

#include <cstdint>
#include <string_view>

#include "store/texto.h"

namespace input {

inline constexpr int kOrdenAxiles = 40131;      // menu command "Esfuerzos axiales (N)"
inline constexpr int kEstiloEditorOrdenes = 1;  // a top-level window with its system menu
inline constexpr int kOpcionesEditorOrdenes = 12582960;
inline constexpr std::string_view kTituloEditorOrdenes = "Editor de comandos";
inline constexpr std::string_view kIndicadorOrden = "Comando";
inline constexpr std::string_view kRespuestaOrden = "Comando a procesar";
inline constexpr std::string_view kAyudaOrdenes =
    "Comandos:\r\n"
    "\tVars _iX1 _iX2\r\n"
    "\tayuda/?/a\tMostrar esta ayuda \r\n"
    "\tb\t\tBorrar historia de comandos.\r\n"
    "\tsalir/s\tSalir del editor de comandos.";

// The command editor's data while it runs.
struct EditorOrdenes {
    std::int32_t ventana = -1;     // its window (-1: not open)
    store::Texto<1024> orden;      // the command read from the command line
    store::Texto<1024> respuesta;  // the answer to it
    std::int32_t posicion = 0;     // where the next piece of history goes: the text's length + 1
};
extern EditorOrdenes editor_ordenes;

// --- editor_ordenes.cpp ---
// EditorComandos = EDITOR de COMANDOS: opens the command editor and runs it until the user leaves.
void EditorComandos();

}  // namespace input

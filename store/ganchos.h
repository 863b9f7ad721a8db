// store/ganchos.h: upcalls into the application frame and the one program-exit function.
// The store and the input language call the frame through this hook table, which the frame fills at
// start-up; an empty hook does nothing, so these libraries build and test alone. Hooks must not call
// the message routines (they are called from them).
#pragma once

#include <functional>
#include <string_view>

#include "platform/kit/kit.h"

namespace store {

struct Ganchos {
    std::function<void(std::string_view texto)> EscribeVentanaAvisos;
    std::function<void(int identificador, std::string_view estado)> ActElementosBH;
    std::function<void(const kit::Mensaje& mensaje)> ProcesaMensajesMenu;
    std::function<void(int tipo, const kit::Mensaje& mensaje, std::string_view modo)> TrataMensaje;
    std::function<void()> ProcesaMensajesPendientes;
    // Replaces the process exit (tests and headless runs throw FinPrograma from it).
    std::function<void(int estado)> fin_programa;
};
extern Ganchos ganchos;

// What a replaced exit throws; caught only by the program's main and by tests.
struct FinPrograma {
    int estado;
};

// EscribeVentanaAvisos = ESCRIBE en la VENTANA de AVISOS: appends the text, without its trailing
// blanks, to the messages window; nothing while the switch of EstadoAuxiliar is off.
void EscribeVentanaAvisos(std::string_view texto);
// ActElementosBH = ACTualiza ELEMENTOS de Barras y Herramientas: sets the state of a menu item and its
// toolbar button ("Activo", "Inactivo", "Pulsado", "NoPulsado", "InvertirActivo", "InvertirPulsado").
void ActElementosBH(int identificador, std::string_view estado);
// ProcesaMensajesMenu = PROCESA MENSAJES de MENU: runs the command in the message's value field.
void ProcesaMensajesMenu(const kit::Mensaje& mensaje);
// TrataMensaje = TRATA un MENSAJE: handles one window message of the main loop.
void TrataMensaje(int tipo, const kit::Mensaje& mensaje, std::string_view modo);

// ProcesaMensajesPendientes = PROCESA los MENSAJES PENDIENTES: lets the frame handle every waiting window
// message during a long computation; the stop command sets IESTADO to 10, which the caller tests after.
void ProcesaMensajesPendientes();

// fin_programa: ends the program: flushes and closes every file and leaves with `estado`.
[[noreturn]] void fin_programa(int estado);

}  // namespace store

// store/ganchos.cpp: the hook table of upcalls into the frame and the program-exit function.
#include "store/ganchos.h"

#include <cstdlib>

#include "platform/fileio/fileio.h"
#include "store/bloques.h"

namespace store {

Ganchos ganchos;

void EscribeVentanaAvisos(std::string_view texto) {
    // Calling an empty std::function throws std::bad_function_call, hence the test before the call
    // here and in the other wrappers.
    if (estado_auxiliar.ventana_avisos == 0 || !ganchos.EscribeVentanaAvisos) return;
    ganchos.EscribeVentanaAvisos(recorta(texto));
}

void ActElementosBH(int identificador, std::string_view estado) {
    if (ganchos.ActElementosBH) ganchos.ActElementosBH(identificador, estado);
}

void ProcesaMensajesMenu(const kit::Mensaje& mensaje) {
    if (ganchos.ProcesaMensajesMenu) ganchos.ProcesaMensajesMenu(mensaje);
}

void TrataMensaje(int tipo, const kit::Mensaje& mensaje, std::string_view modo) {
    if (ganchos.TrataMensaje) ganchos.TrataMensaje(tipo, mensaje, modo);
}

void ProcesaMensajesPendientes() {
    if (ganchos.ProcesaMensajesPendientes) ganchos.ProcesaMensajesPendientes();
}

void fin_programa(int estado) {
    // Comes before the hook because the hook may leave by throwing FinPrograma, and nothing after
    // it would then run.
    fileio::cierra_todo();
    if (ganchos.fin_programa) ganchos.fin_programa(estado);
    // Reached when the hook is empty or returns, which keeps the noreturn promise; unlike a throw,
    // std::exit does not destroy the callers' local objects.
    std::exit(estado);
}

}  // namespace store

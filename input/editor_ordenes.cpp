// input/editor_ordenes.cpp: the command editor (EditorComandos): its window with a text editor and a
// command line, its own message loop, and each command echoed, answered and, when it is no word of the
// editor's own, decoded as a data line. Called by the frame's menu command "Editor &Comandos"; calls
// the kit's windows and editors, the field decoder (DECLIN), the message routines and, through the
// store's hooks, the frame's message handler and menu dispatcher.
// Blocks: writes EditorOrdenes and the current line of LectorLineas (with every effect of decoding).
#include "input/editor_ordenes.h"

#include <algorithm>
#include <string>

#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "store/ganchos.h"
#include "store/mensajes.h"

namespace input {

EditorOrdenes editor_ordenes;

namespace {

constexpr kit::Rectangulo kRectEditor{200, 100, 400, 200};
constexpr std::string_view kFinLinea = "\r\n";

// Inserts a piece of history, without its trailing blanks, at the insertion position.
void inserta(std::string_view texto) {
    kit::inserta_texto_editor(std::string(store::recorta(texto)) + std::string(kFinLinea),
                              editor_ordenes.posicion);
}

void posicion_al_final() { editor_ordenes.posicion = kit::longitud_editor() + 1; }

// Decodes a command as a data line and acts on "vars" and "axiles"/"n".
void decodifica(std::string_view orden) {
    LectorLineas& ll = lector_lineas;
    ll.LINLEC = orden.substr(0, std::min<std::size_t>(orden.size(), kLongitudLinea));
    DECLIN();
    if (ll.NCAMPOS == 3 && store::iguales_k(ll.TXT80CAM(1).vista(), "vars", 4)) {
        store::AVISOS("ATENCION_NoA", "iX1 = " + fileio::edita_i(ll.IVALCAM(2), 5) +
                                          " iX2 = " + fileio::edita_i(ll.IVALCAM(3), 5));
    }
    if (ll.NCAMPOS >= 1 && (ll.TXT80CAM(1) == "axiles" || ll.TXT80CAM(1) == "n")) {
        kit::Mensaje m;
        m.tipo = kit::kOrden;
        m.valor1 = kOrdenAxiles;
        m.ventana = editor_ordenes.ventana;
        store::ProcesaMensajesMenu(m);
    }
}

// Handles the line entered in the command line; true when the user leaves the editor.
bool trata_orden() {
    EditorOrdenes& e = editor_ordenes;
    static_cast<void>(kit::selecciona_ventana(e.ventana));
    e.orden = kit::lee_orden();
    if (e.orden.recortado().empty()) return false;
    posicion_al_final();
    inserta(e.orden.vista());
    kit::pon_orden("");
    posicion_al_final();
    MINUS(e.orden.datos(), static_cast<int>(e.orden.size()));
    const std::string_view palabra = e.orden.recortado();
    e.respuesta = "";
    if (palabra == "b") {
        kit::pon_texto_editor("");
    } else if (palabra == "ayuda" || palabra == "?" || palabra == "a") {
        e.respuesta = kAyudaOrdenes;
    } else if (palabra == "salir" || palabra == "s") {
        return true;
    } else {
        e.respuesta = kRespuestaOrden;
        decodifica(palabra);
    }
    if (!e.respuesta.recortado().empty() && kit::selecciona_ventana(e.ventana) == 0)
        inserta(e.respuesta.vista());
    return false;
}

}  // namespace

// EditorComandos = EDITOR de COMANDOS: the command editor, modal.
// Blocks:  EditorOrdenes (the window while it runs, -1 after); LectorLineas through DECLIN.
// Notes:   the window (style 1) at (200, 100), 400 x 200, captioned "Editor de comandos", holds an empty
//          editor with the command line "Comando" showing "ayuda", so that Enter at once shows the help.
//          Each opening starts with an empty history. Returns when the user leaves ("salir", "s") or a
//          close request of any window arrives; the window that was current is current again. Without
//          a frame nothing opens.
void EditorComandos() {
    EditorOrdenes& e = editor_ordenes;
    const int anterior = kit::ventana_actual();
    e.ventana = kit::abre_ventana(kEstiloEditorOrdenes, kRectEditor, 0, 0, kTituloEditorOrdenes);
    if (e.ventana < 0 || kit::selecciona_ventana(e.ventana) != 0) return;
    kit::titulo_ventana(kTituloEditorOrdenes, 0);
    static_cast<void>(kit::edita_archivo(" ", 0, kOpcionesEditorOrdenes, ""));
    kit::indicador_orden(kIndicadorOrden);
    kit::pon_orden("ayuda");
    for (;;) {
        kit::Mensaje m;
        const int tipo = kit::espera_mensaje(m);
        if (tipo == kit::kOrden || tipo == kit::kRatonMovido) continue;
        if (tipo == kit::kCierre || (tipo == kit::kLineaOrden && trata_orden())) break;
        if (tipo != kit::kLineaOrden) store::TrataMensaje(tipo, m, "ProcesarMensaje");
    }
    kit::cierra_ventana(e.ventana);
    e.ventana = -1;
    if (anterior >= 0) static_cast<void>(kit::selecciona_ventana(anterior));
}

}  // namespace input

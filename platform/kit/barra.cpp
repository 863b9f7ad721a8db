// platform/kit/barra.cpp: the frame's status bar (panel texts and layout) and the kit's beep. Called
// by the store's status-bar service and the message routines. Touches Estado::paneles, partes.
#include "platform/kit/internal.h"

namespace kit {

void barra_estado_texto(int panel, std::string_view texto) {
    estado_kit.paneles[panel] = texto;
    presenta({.clase = Clase::panel, .id = panel, .texto = std::string(texto)});
}

void barra_estado_partes(std::span<const int> anchos, int estilo) {
    estado_kit.partes.assign(anchos.begin(), anchos.end());
    presenta({.clase = Clase::partes, .valor = estilo});
}

void pitido() { operaciones().pitido(); }

}  // namespace kit

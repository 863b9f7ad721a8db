// platform/kit/internal.h: what the files of platform/kit share: the table of operations by which
// kit.cpp dispatches every call to the backend chosen at start-up. A backend is one constant table;
// the real-window backend adds its own beside the headless one.
#pragma once

#include <span>
#include <string_view>

namespace kit {

struct Operaciones {
    int (*caja_mensaje)(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo);
    void (*barra_estado_texto)(int panel, std::string_view texto);
    void (*barra_estado_partes)(std::span<const int> anchos, int estilo);
    int (*ancho_pantalla)();
    void (*pitido)();
};

namespace sin_pantalla {
extern const Operaciones operaciones;  // headless.cpp
}  // namespace sin_pantalla

}  // namespace kit

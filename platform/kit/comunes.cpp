// platform/kit/comunes.cpp: message boxes and the common dialogs (open file, folder, colour), which the
// backend runs itself: real dialogs, or the headless script's answers. Called by the message routines,
// the frame's file and folder selection and the colour commands.
#include "platform/kit/internal.h"

namespace kit {

int caja_mensaje(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo,
                 std::string_view consola) {
    return operaciones().caja_mensaje(botones, icono, defecto, texto, titulo, consola);
}

int elige_archivo(int estilo, std::string_view filtro, std::string_view titulo, std::string& ruta) {
    return operaciones().elige_archivo(estilo, filtro, titulo, ruta);
}

int elige_carpeta(int estilo, std::string_view titulo, std::string& carpeta) {
    return operaciones().elige_carpeta(estilo, titulo, carpeta);
}

int elige_color(std::string_view titulo, std::int32_t& color) {
    return operaciones().elige_color(titulo, color);
}

}  // namespace kit

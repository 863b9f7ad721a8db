// platform/kit/cursores.cpp: the pointer's shape: the kit's own (arrow 0, four arrows 6) or a cursor
// resource of the program (busy, rotate, zoom, ...). Called by the frame and the view's mouse modes.
// Touches Estado::cursor.
#include "platform/kit/internal.h"

namespace kit {

void fija_cursor(int forma) {
    estado_kit.cursor = forma;
    presenta({.clase = Clase::cursor, .id = forma});
}

int cursor() { return estado_kit.cursor; }

}  // namespace kit

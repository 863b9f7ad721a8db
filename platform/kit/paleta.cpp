// platform/kit/paleta.cpp: the kit's own colour palette, which the presentation graphics of the graph
// windows draw with; the frame's colour ramps fill it ("ColoresW"). Touches Estado::paleta.
#include "platform/kit/internal.h"

namespace kit {

// fija_color_paleta = FIJA COLOR de la PALETA: entry `entrada` >= 1 takes `color`; the last entry of a
// series (sigue 0) shows the palette again, with as many entries as are set.
void fija_color_paleta(int entrada, std::int32_t color, int sigue) {
    if (entrada < 1) return;
    estado_kit.paleta[entrada] = color;
    if (sigue == 0) presenta({.clase = Clase::paleta, .id = static_cast<int>(estado_kit.paleta.size())});
}

std::int32_t color_paleta(int entrada) {
    const auto c = estado_kit.paleta.find(entrada);
    return c == estado_kit.paleta.end() ? -1 : c->second;
}

}  // namespace kit

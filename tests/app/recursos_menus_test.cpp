// tests/app/recursos_menus_test.cpp: the toolbars' buttons as the resources register them: each command
// has a pictogram of its own (the same on every toolbar that holds it, drawn on its group's tile, unlike
// every other command's), and a text for its tooltip from a menu item or the buttons' own texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/kit/internal.h"

namespace {

// Commands whose buttons no program state ever enables and that neither the menus nor the toolbar
// resources name (optimisation toolbar 30103 and toolbar 30110, which no state shows).
const std::set<int> kSinTexto = {40147, 40148, 40150, 40151, 40154, 40246, 4015,  4017, 4018,
                                 4019,  4020,  4021,  4022,  4023,  40178, 40179, 40215};

// The 16 x 16 pixels of button b of a registered strip, as XPM colour keys row after row.
std::string pictograma(const std::vector<std::string>& xpm, int b) {
    int ancho = 0, alto = 0, colores = 0, cpp = 0;
    EXPECT_EQ(std::sscanf(xpm[0].c_str(), "%d %d %d %d", &ancho, &alto, &colores, &cpp), 4);
    EXPECT_EQ(alto, 16);
    EXPECT_EQ(cpp, 1);
    std::string p;
    for (int fila = 0; fila < alto; ++fila)
        p +=
            xpm.at(static_cast<std::size_t>(1 + colores + fila)).substr(static_cast<std::size_t>(16 * b), 16);
    return p;
}

// Whether a command has a text in some registered menu or among the buttons' own texts.
bool tiene_texto(int orden) {
    for (const auto& [menu, entradas] : kit::recursos.menus)
        for (const auto& e : entradas)
            if (e.orden == orden && !e.texto.empty()) return true;
    return kit::recursos.textos_botones.contains(orden);
}

TEST(registra_recursos_menus, EachCommandHasItsOwnPictogramAndATooltip) {
    app::registra_recursos_menus();
    std::map<int, std::string> de_orden;   // the pictogram of each command
    std::map<std::string, int> de_imagen;  // the command of each pictogram
    int botones = 0;
    for (const auto& [barra, ordenes] : kit::recursos.barras) {
        SCOPED_TRACE("barra " + std::to_string(barra));
        if (ordenes.empty()) continue;
        const auto x = kit::recursos.imagenes_barras.find(barra);
        ASSERT_NE(x, kit::recursos.imagenes_barras.end());
        int b = 0;
        for (const int orden : ordenes) {
            if (orden == 0) continue;
            SCOPED_TRACE("orden " + std::to_string(orden));
            ++botones;
            const std::string p = pictograma(x->second, b++);
            // A tile of one colour (14 x 14 inside the border) with a pictogram of 5 pixels or more on it.
            const char tile = p[16 + 1];
            EXPECT_LE(std::count(p.begin(), p.end(), tile), 14 * 14 - 5);
            if (const auto o = de_orden.find(orden); o != de_orden.end()) {
                EXPECT_EQ(o->second, p) << "otra imagen del mismo botón en otra barra";
            }
            de_orden[orden] = p;
            const auto [i, nueva] = de_imagen.emplace(p, orden);
            if (!nueva) {
                EXPECT_EQ(i->second, orden) << "la misma imagen que el botón " << i->second;
            }
            if (!kSinTexto.contains(orden)) {
                EXPECT_TRUE(tiene_texto(orden)) << "sin texto para su consejo";
            }
        }
        EXPECT_EQ(std::stoi(x->second[0]) / 16, b) << "una imagen por botón";
    }
    EXPECT_GT(botones, 200);
    // The buttons of the same meaning on the toolbars of other model kinds read as their twins.
    EXPECT_EQ(kit::recursos.textos_botones.at(4006), "A/D numerar elementos");
    EXPECT_EQ(kit::recursos.textos_botones.at(4002), "Esfuerzos cortantes (Vy)");
}

}  // namespace

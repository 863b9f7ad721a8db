// tests/app/recursos_menus_test.cpp: the toolbars' buttons as the resources register them: each command
// has a pictogram of its own (the same on every toolbar that holds it, drawn on its group's tile, unlike
// every other command's), and a text for its tooltip from a menu item or the buttons' own texts; the
// menus' access letters: one per item, none repeated among the items of one menu.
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

// The access letter of a menu text ("&" before it; "&&" is an "&" shown), lower case; ' ' when it has
// none; '*' when it marks more than one.
char letra(std::string_view texto) {
    char l = ' ';
    for (std::size_t i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != '&') continue;
        if (texto[i + 1] == '&') {
            ++i;
            continue;
        }
        if (l != ' ') return '*';
        l = static_cast<char>(std::tolower(static_cast<unsigned char>(texto[i + 1])));
    }
    return l;
}

// The letters of every menu of a registered menu resource, in reading order: the menu bar's titles
// under "", each popup's items under the path of its titles ("Archivo/Cargar datos recientes").
struct Letras {
    std::map<std::string, std::string> letras;               // one per item (' ': none, '*': several)
    std::map<std::string, std::vector<std::string>> textos;  // the items' texts without their marks
};
Letras letras_de(int recurso) {
    std::map<std::string, std::string> letras;
    std::map<std::string, std::vector<std::string>> textos;
    std::vector<std::string> ruta;
    auto sin_marcas = [](std::string_view t) {
        std::string s(t);
        s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
        return s;
    };
    auto clave = [&](int nivel) {
        std::string c;
        for (int k = 0; k < nivel && k < static_cast<int>(ruta.size()); ++k)
            c += (k > 0 ? "/" : "") + ruta[static_cast<std::size_t>(k)];
        return c;
    };
    for (const auto& e : kit::recursos.menus.at(recurso)) {
        if (e.orden == 0 && e.texto.empty()) continue;  // a divider
        letras[clave(e.nivel)] += letra(e.texto);
        textos[clave(e.nivel)].push_back(sin_marcas(e.texto));
        if (e.orden == 0) {
            ruta.resize(static_cast<std::size_t>(e.nivel));
            ruta.push_back(sin_marcas(e.texto));
        }
    }
    return {letras, textos};
}

// Alt and a letter, then a letter, choose one item: each item of a menu (the recent files, which the
// program names at run time, apart) has one access letter, and no other item of the same menu has it;
// an item goes without only when every letter and figure of its text is another item's already. The
// letters of the file menus are those a user types (Alt+A, D: "Datos Modelo").
TEST(registra_recursos_menus, EachItemOfAMenuHasALetterOfItsOwn) {
    app::registra_recursos_menus();
    for (const int recurso :
         {app::kMenuCompleto, app::kMenuEmergente, app::kMenuEditor, app::kMenuGraficos, app::kMenuInicio}) {
        const Letras l = letras_de(recurso);
        for (const auto& [ruta, letras] : l.letras) {
            SCOPED_TRACE(std::to_string(recurso) + " " + ruta + ": " + letras);
            if (ruta.ends_with("recientes")) continue;
            EXPECT_EQ(letras.find('*'), std::string::npos) << "un elemento con dos letras";
            for (std::size_t i = 0; i < letras.size(); ++i) {
                if (letras[i] != ' ') continue;
                const std::string& texto = l.textos.at(ruta)[i];
                for (const char c : texto)
                    if (std::isalnum(static_cast<unsigned char>(c))) {
                        EXPECT_NE(letras.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c)))),
                                  std::string::npos)
                            << "\"" << texto << "\" sin letra, y la " << c << " está libre";
                    }
            }
            std::string ordenadas = letras;
            std::erase(ordenadas, ' ');
            std::sort(ordenadas.begin(), ordenadas.end());
            EXPECT_EQ(std::adjacent_find(ordenadas.begin(), ordenadas.end()), ordenadas.end())
                << "una letra repetida";
        }
    }
    struct Menu {
        int recurso;
        const char* ruta;
        const char* letras;
    };
    const Menu kMenus[] = {
        {app::kMenuCompleto, "Archivo", "jcrbdnioeafpgtmuvs"},
        {app::kMenuInicio, "Archivo", "jcrbs"},
        {app::kMenuEditor, "Archivo", "nagobcm"},
    };
    for (const Menu& m : kMenus) {
        SCOPED_TRACE(m.ruta);
        EXPECT_EQ(letras_de(m.recurso).letras[m.ruta], m.letras);
    }
}

}  // namespace

// Tests of app/ordenes_raton.cpp: the mouse modes (cursors, drag words, item checks, the saved pointer
// selection), the selection commands and the colour commands run through the dispatcher on a loaded
// truss, with the edge cases of their rules; a scripted colour dialog changes the pixels of the model
// window's background, a cancelled one changes nothing.
#include <array>
#include <map>
#include <string>

#include "tests/app/carga_prueba.h"

namespace {

namespace v3 = view3d;
using Rgb = std::array<int, 3>;

class OrdenesRaton : public prueba::PruebaCarga {
  protected:
    void SetUp() override {
        PruebaCarga::SetUp();
        carga(escribe("cercha.ptk",
                      prueba::lee_bytes(std::filesystem::path(PONTREK_FIXTURES) / "view3d" / "cercha.ptk")));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
    // The check of an item in the frame.
    static int marcado(int id) {
        const int actual = kit::ventana_actual();
        static_cast<void>(kit::selecciona_ventana(0));
        const int v = kit::estado(id, kit::kEstadoMarcado);
        static_cast<void>(kit::selecciona_ventana(actual));
        return v;
    }
    // The commonest colour of the model window's image: its background.
    static Rgb fondo_modelo() {
        kit::Imagen imagen;
        EXPECT_EQ(kit::imagen_ventana(app::ventanas_modelo.modelo[0], imagen), 0);
        std::map<Rgb, int> cuenta;
        for (std::size_t i = 0; i + 3 < imagen.rgba.size(); i += 4)
            ++cuenta[{imagen.rgba[i], imagen.rgba[i + 1], imagen.rgba[i + 2]}];
        Rgb mayor{};
        int n = -1;
        for (const auto& [c, k] : cuenta)
            if (k > n) mayor = c, n = k;
        return mayor;
    }
};

// Mouse modes, command after command: the switch of each mode, the cursor, the drag words of the mouse
// (ModoBoton1) and of the arrow keys (ModoTeclas), the item check, the pointer-selection switch.
TEST_F(OrdenesRaton, MouseModesCursorsAndDragWords) {
    auto& s = app::seleccion_raton;
    auto& p = v3::params_interaccion;
    auto& puntero = v3::lista_seleccion.seleccion_puntero;
    puntero = 1;
    struct Paso {
        int orden;
        int giro, zoom, cursor, boton, teclas, puntero;
    };
    constexpr Paso kPasos[] = {
        {40102, 1, 0, 2006, 1, 1, 0},  // rotation on: the pointer selection saved (1) and cleared
        {40104, 0, 1, 2008, 3, 3, 0},  // 3-D zoom: rotation off; the saved value becomes 0
        {40104, 0, 0, 0, 0, 3, 0},     // pressed again: no mode, the arrow keys still zoom
        {40106, 0, 0, 6, 2, 2, 0},     // pan
        {40106, 0, 0, 0, 0, 2, 0},
    };
    for (const Paso& q : kPasos) {
        SCOPED_TRACE(q.orden);
        orden(q.orden);
        EXPECT_EQ(s.modo_giro, q.giro);
        EXPECT_EQ(s.modo_zoom, q.zoom);
        EXPECT_EQ(kit::cursor(), q.cursor);
        EXPECT_EQ(p.ModoBoton1, q.boton);
        EXPECT_EQ(p.ModoTeclas, q.teclas);
        EXPECT_EQ(puntero, q.puntero);
        EXPECT_EQ(marcado(q.orden), s.modo_giro + s.modo_zoom + s.modo_encuadre);
    }
}

// The same drag mode pressed twice leaves the pointer selection as before the first press.
TEST_F(OrdenesRaton, DragModeTwiceRestoresThePointerSelection) {
    v3::lista_seleccion.seleccion_puntero = 1;
    orden(40102);
    orden(40102);
    EXPECT_EQ(v3::lista_seleccion.seleccion_puntero, 1);
    EXPECT_EQ(v3::params_interaccion.ModoTeclas, 1);
}

// The pointer mode survives a drag mode; switching it off clears the selections; the selection window
// switched off leaves the pointer selection at 1.
TEST_F(OrdenesRaton, PointerAndWindowSelectionModes) {
    auto& a = app::ajustes_dibujo;
    orden(40290);
    EXPECT_EQ(kit::cursor(), app::kCursorPuntero);
    EXPECT_EQ(a.PunteroMuestra + a.PunteroSelecciona + v3::lista_seleccion.seleccion_puntero, 3);
    orden(40102);
    EXPECT_EQ(app::seleccion_raton.muestra_puntero, 1);
    EXPECT_EQ(marcado(40290), 1);
    EXPECT_EQ(a.PunteroMuestra + a.PunteroSelecciona + v3::lista_seleccion.seleccion_puntero, 0);
    orden(40102);
    v3::actSelecNudos("SelT", {}, 0);
    orden(40290);
    EXPECT_EQ(app::seleccion_raton.muestra_puntero, 0);
    std::int32_t seleccionado = 1;
    v3::EstadoNudo("Seleccion", 1, seleccionado);
    EXPECT_EQ(seleccionado, 0);
    orden(40261);
    EXPECT_EQ(kit::cursor(), app::kCursorSeleccionVentana);
    EXPECT_EQ(v3::lista_seleccion.seleccion_puntero, 0);
    orden(40261);
    EXPECT_EQ(v3::lista_seleccion.seleccion_puntero, 1);
}

TEST_F(OrdenesRaton, SelectionCommands) {
    orden(40264);
    std::int32_t n = 0, e = 0;
    v3::EstadoNudo("Seleccion", 3, n);
    v3::EstadoElemento("Seleccion", 2, e);
    EXPECT_EQ(n + e, 2);
    orden(4014);
    v3::EstadoNudo("Seleccion", 3, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(marcado(4014) + marcado(40264), 0);
    orden(40294);
    EXPECT_TRUE(hay_caja("No hay elementos seleccionados"));
    orden(40289);
    EXPECT_EQ(std::string(app::seleccion_raton.forma_ventana.vista()), "Eliptica    ");
    EXPECT_EQ(marcado(40289), 1);
    EXPECT_EQ(marcado(40293), 0);
    orden(40293);
    EXPECT_EQ(std::string(app::seleccion_raton.forma_ventana.vista()), "Rectangular ");
    EXPECT_EQ(marcado(40289), 0);
}

// "Fondo blanco" twice gives back every colour it changed but ColorNumeros, which then holds the former
// colour of ColorCategoria1 (ROJO-M by default); the item text alternates.
TEST_F(OrdenesRaton, WhiteBackgroundTwice) {
    const auto& p = v3::paleta;
    const auto antes = app::ajustes_dibujo;
    const int fondo = p.FondoM.numero;
    orden(40260);
    EXPECT_EQ(p.FondoM.numero, p.Blanco);
    EXPECT_EQ(p.FondoF.numero, p.Blanco);
    EXPECT_EQ(app::ajustes_dibujo.ColorPuntos, p.AzulB);
    EXPECT_EQ(app::ajustes_dibujo.ColorTextoLeyenda, p.Negro);
    EXPECT_EQ(app::ajustes_dibujo.FondoColor, 0);
    EXPECT_EQ(kit::texto_menu(40260), "&Recuperar fondo");
    EXPECT_EQ(fondo_modelo(), (Rgb{255, 255, 255}));
    orden(40260);
    const auto& a = app::ajustes_dibujo;
    EXPECT_EQ(p.FondoM.numero, fondo);
    EXPECT_EQ(a.ColorPuntos, antes.ColorPuntos);
    EXPECT_EQ(a.ColorNoDeformada, antes.ColorNoDeformada);
    EXPECT_EQ(a.ColorAzul2, antes.ColorAzul2);
    EXPECT_EQ(a.ColorNumeros, p.RojoM);
    EXPECT_EQ(a.FondoColor, antes.FondoColor);
    EXPECT_EQ(kit::texto_menu(40260), "Fondo &blanco");
}

// With nothing saved yet and the background already white, "Fondo blanco" takes its first branch.
TEST_F(OrdenesRaton, WhiteBackgroundWithNothingSaved) {
    auto& p = v3::paleta;
    p.FondoM.numero = p.Blanco;
    orden(40260);
    EXPECT_EQ(p.FondoMGuardado, p.Blanco);
    EXPECT_EQ(app::ajustes_dibujo.ColorPuntos, p.AzulB);
    EXPECT_EQ(kit::texto_menu(40260), "&Recuperar fondo");
}

// A scripted colour dialog for the model windows' background: its colour fills the model window; a
// cancelled one changes no colour but still rebuilds.
TEST_F(OrdenesRaton, ModelBackgroundFromTheColourDialog) {
    orden(app::kOrdenAnalizar);
    kit::sin_pantalla::guion("colour ok 200 30 10\n");
    orden(40089);
    EXPECT_EQ(fondo_modelo(), (Rgb{200, 30, 10}));
    EXPECT_NEAR(v3::paleta.RojoColores(v3::paleta.FondoM.numero), 200.0f / 255.0f, 1e-6f);
    kit::sin_pantalla::guion("colour cancel\n");
    orden(40089);
    EXPECT_EQ(fondo_modelo(), (Rgb{200, 30, 10}));
    orden(40305);  // "Colores iniciales"
    EXPECT_NE(fondo_modelo(), (Rgb{200, 30, 10}));
}

}  // namespace

// app/ordenes_raton.cpp: the mouse modes of the model window (rotation, pan, 3-D zoom, zoom window,
// pointer, selection by window), the selection commands of the "Edición" menu and of the model window's
// popup, and the colour commands of "Herramientas/Colores" (nodes, elements, the four backgrounds,
// "Fondo blanco", "Colores iniciales"). Called by the dispatcher (the mouse group); calls the item
// states and cursors (estados_menu.cpp), the view's selection, palette and drawing, the kit's colour
// dialog and menu texts, and the part-selection dialog.
// Blocks: SeleccionRaton (mode switches, window shape, saved pointer selection), ParamsInteraccion
//         (drag words), ListaSeleccion (pointer selection), AjustesDibujo (pointer flags, colours),
//         Paleta, ColoresGuardados.
#include <array>
#include <cmath>

#include "app/app.h"

namespace app {

ColoresGuardados colores_guardados;

namespace {

constexpr int kGiro = 40102, kEncuadre = 40106, kZoom = 40104, kZoomVentana = 40070, kPuntero = 40290,
              kSeleccionVentana = 40261;
constexpr int kSeleccionarTodo = 40264, kAnularSeleccion = 4014, kRectangular = 40293, kEliptica = 40289;
constexpr int kFondoBlanco = 40260;
// the item's two texts, each with its access letter
constexpr std::string_view kTextoFondoBlanco = "Fondo &blanco", kTextoRecuperarFondo = "&Recuperar fondo";

// A mouse mode: its command, its switch, its cursor and its drag code (0 none).
struct ModoRaton {
    int orden;
    std::int32_t SeleccionRaton::*conmutador;
    int cursor;
    int arrastre;
};
constexpr std::array<ModoRaton, 6> kModos{
    {{kGiro, &SeleccionRaton::modo_giro, kCursorGiro, 1},
     {kEncuadre, &SeleccionRaton::modo_encuadre, kit::kCursorCuatroFlechas, 2},
     {kZoom, &SeleccionRaton::modo_zoom, kCursorZoom, 3},
     {kZoomVentana, &SeleccionRaton::zoom_ventana, kCursorZoomVentana, 0},
     {kPuntero, &SeleccionRaton::muestra_puntero, kCursorPuntero, 0},
     {kSeleccionVentana, &SeleccionRaton::seleccion_ventana, kCursorSeleccionVentana, 0}}};

void redibuja_ocupado(bool reconstruye) {
    const CursorOcupado cursor;
    if (reconstruye)
        PreprocesoModelo();
    else
        DibujoModelo();
    cursor.restaura();
}

void limpia_selecciones(bool elementos_primero) {
    if (elementos_primero) view3d::actSelecElementos("Sel0", {}, 0);
    view3d::actSelecNudos("Sel0", {}, 0);
    if (!elementos_primero) view3d::actSelecElementos("Sel0", {}, 0);
}

// A mouse-mode command: its mode on when it was off (with its cursor), off when it was on (the cursor
// of the modes still on).
void modo_raton(const ModoRaton& m) {
    SeleccionRaton& s = seleccion_raton;
    auto& p = view3d::params_interaccion;
    std::int32_t& puntero = view3d::lista_seleccion.seleccion_puntero;
    AjustesDibujo& a = ajustes_dibujo;
    if (s.*m.conmutador == 0) {
        kit::fija_cursor(m.cursor);
        actMenuBH_SelRaton("Ini+NoPulsado_Todo");
        ActElementosBH(m.orden, "Pulsado");
        s.*m.conmutador = 1;
        if (m.arrastre != 0) p.ModoBoton1 = p.ModoTeclas = m.arrastre;
        if (m.arrastre != 0 || m.orden == kZoomVentana) {
            s.seleccion_puntero_guardada = puntero;
            puntero = 0;
        } else if (m.orden == kPuntero) {
            puntero = a.PunteroMuestra = a.PunteroSelecciona = 1;
        } else {
            puntero = 0;
        }
    } else {
        ActElementosBH(m.orden, "NoPulsado");
        s.*m.conmutador = 0;
        if (m.arrastre != 0) p.ModoBoton1 = 0;
        if (m.arrastre != 0 || m.orden == kZoomVentana) {
            puntero = s.seleccion_puntero_guardada;
        } else if (m.orden == kPuntero) {
            puntero = a.PunteroMuestra = a.PunteroSelecciona = 0;
            limpia_selecciones(false);
        } else {
            puntero = 1;
        }
        RestauraCursor();
    }
}

// The palette entry of a colour number takes the kit colour (red + 256 green + 65536 blue).
void pon_color(int numero, std::int32_t kit_color, view3d::ColorVentana* ventana) {
    view3d::Paleta& p = view3d::paleta;
    const float r = static_cast<float>(kit_color & 0xFF) / 255.0f;
    const float g = static_cast<float>((kit_color >> 8) & 0xFF) / 255.0f;
    const float b = static_cast<float>((kit_color >> 16) & 0xFF) / 255.0f;
    p.RojoColores(numero) = r;
    p.VerdeColores(numero) = g;
    p.AzulColores(numero) = b;
    if (ventana != nullptr) ventana->compuesto = view3d::color_compuesto(r, g, b);
}

// The six colour dialogs.
struct DialogoColor {
    int orden;
    std::string_view titulo;
    std::int32_t ofrecido;  // kit colour offered first
    view3d::ColorVentana view3d::Paleta::*entrada;
};
constexpr std::int32_t kVerde = 255 * 256, kAzul = 255 * 65536, kBlanco = 255 + 255 * 256 + 255 * 65536;
constexpr std::array<DialogoColor, 6> kDialogosColor{{
    {20027, "Color de los nudos 3D", kVerde, &view3d::Paleta::Nudos},
    {20028, "Color de los elementos", kVerde, &view3d::Paleta::Elemento},
    {40089, "Color del fondo de las ventanas de Modelos", kAzul, &view3d::Paleta::FondoM},
    {40088, "Color del fondo de la ventana Marco", kAzul, &view3d::Paleta::FondoVM},
    {40087, "Color de fondo de las ventanas de textos", kBlanco, &view3d::Paleta::FondoT},
    {40172, "Color de fondo de las ventanas de funciones", kAzul, &view3d::Paleta::FondoF},
}};

void dialogo_color(const DialogoColor& d) {
    std::int32_t color = d.ofrecido;
    view3d::ColorVentana& entrada = view3d::paleta.*d.entrada;
    const bool confirmado = kit::elige_color(d.titulo, color) == kit::kElegido;
    if (confirmado) pon_color(entrada.numero, color, &entrada);
    switch (d.orden) {
        case 20027:
        case 20028:
        case 40088:
            if (confirmado && kit::selecciona_ventana(0) == 0) kit::borra_ventana(ColorFondo(Fondo::marco));
            return;
        case 40089:
            view3d::PaletaVacia();
            return redibuja_ocupado(true);
        case 40087: {
            view3d::PaletaVacia();
            const CursorOcupado cursor;
            RefrescaEditores();
            cursor.restaura();
            return;
        }
        default: {
            view3d::PaletaVacia();
            const CursorOcupado cursor;
            DIBFUNSG();
            cursor.restaura();
            return;
        }
    }
}

// The drawing colours "Fondo blanco" saves, in the order of ColoresGuardados.
std::array<std::int32_t*, 8> colores_dibujo() {
    AjustesDibujo& a = ajustes_dibujo;
    return {&a.ColorTextoLeyenda, &a.ColorFuente2, &a.ColorAzul1,       &a.ColorCategoria1,
            &a.ColorCategoria2,   &a.ColorAzul2,   &a.ColorNoDeformada, &a.ColorPuntos};
}

// The window colour takes a palette number (and its composed value).
void pon_numero(view3d::ColorVentana& c, std::int32_t numero) {
    c.numero = numero;
    c.compuesto = view3d::color_de_numero(numero);
}

// "Fondo blanco" and its second press "Recuperar fondo".
void fondo_blanco() {
    view3d::Paleta& p = view3d::paleta;
    AjustesDibujo& a = ajustes_dibujo;
    ColoresGuardados& g = colores_guardados;
    const bool nada_guardado = std::ranges::all_of(g.colores, [](std::int32_t c) { return c == 0; });
    const auto dibujo = colores_dibujo();
    if (p.FondoM.numero != p.Blanco || nada_guardado) {
        p.FondoMGuardado = p.FondoM.numero;
        p.FondoFGuardado = p.FondoF.numero;
        pon_numero(p.FondoM, p.Blanco);
        pon_numero(p.FondoF, p.Blanco);
        for (std::size_t k = 0; k < dibujo.size(); ++k) {
            g.colores[k] = *dibujo[k];
            *dibujo[k] = k + 1 < dibujo.size() ? p.Negro : p.AzulB;
        }
        a.ColorNumeros = p.Negro;
        kit::fija_texto_menu(kFondoBlanco, kTextoRecuperarFondo);
        a.FondoColorPrevio = a.FondoColor;
        a.FondoColor = 0;
    } else {
        pon_numero(p.FondoM, p.FondoMGuardado);
        pon_numero(p.FondoF, p.FondoFGuardado);
        for (std::size_t k = 0; k < dibujo.size(); ++k) *dibujo[k] = g.colores[k];
        a.ColorNumeros = g.colores[3];
        kit::fija_texto_menu(kFondoBlanco, kTextoFondoBlanco);
        a.FondoColor = a.FondoColorPrevio;
    }
    const CursorOcupado cursor;
    view3d::PaletaVacia();
    view3d::IniAtributosDibujo();
    DibujoModelo();
    DIBFUNSG();
    cursor.restaura();
}

// The selection commands.
void seleccion(int orden) {
    const auto marca = [&](int id, int v) { kit::fija_estado(id, kit::kEstadoMarcado, v); };
    switch (orden) {
        case kSeleccionarTodo:
        case kAnularSeleccion: {
            const CursorOcupado cursor;
            marca(orden, 1);
            if (orden == kSeleccionarTodo) {
                view3d::actSelecNudos("SelT", {}, 0);
                view3d::actSelecElementos("SelT", {}, 0);
                view3d::actSelecNudos("DibT", {}, 0);
                view3d::actSelecElementos("DibT", {}, 0);
            } else {
                limpia_selecciones(false);
            }
            DibujoModelo();
            cursor.restaura();
            marca(orden, 0);
            return;
        }
        case 40295:
        case 40287: {
            const std::string_view modo = orden == 40295 ? "InvertirSeleccion" : "SeleccionPrecedente";
            const CursorOcupado cursor;
            view3d::actSelecElementos(modo, {}, 0);
            view3d::actSelecNudos(modo, {}, 0);
            DibujoModelo();
            cursor.restaura();
            return;
        }
        case 40294: {
            if (view3d::lista_seleccion.hay_elementos == 0)
                return store::AVISOS("ATENCION_NoA", mensaje_raton::kNoHayElementos);
            const CursorOcupado cursor;
            view3d::SelecNudosDependientes();
            view3d::actSelecElementos("SeleccionADibujo", {}, 0);
            view3d::actSelecNudos("SeleccionADibujo", {}, 0);
            view3d::CreaModeloDibujo();
            limpia_selecciones(true);
            PreprocesoModelo();
            cursor.restaura();
            return;
        }
        case kRectangular:
        case kEliptica:
            seleccion_raton.forma_ventana = orden == kRectangular ? "Rectangular" : "Eliptica";
            marca(kRectangular, orden == kRectangular ? 1 : 0);
            marca(kEliptica, orden == kEliptica ? 1 : 0);
            return;
        case 40281:
            return CancelaSelRaton();
        case kOrdenSeleccionar:
            dia_SeleccionPartes();
            PreprocesoModelo();
            return;
        default:
            return;
    }
}

}  // namespace

// OrdenesRaton = ORDENES del RATON: the mouse-mode, selection and colour commands.
//   orden [in] 40102 40106 40104 40070 40290 40261 (modes), 40264 4014 40295 40287 40294 40293 40289
//              40281 40244 (selection), 20027 20028 40089 40088 40087 40172 40260 40305 (colours);
//              another id does nothing
// Blocks:  see the file's header.
// Notes:   a cancelled colour dialog changes no colour (the model, text and graph windows are still
//          refreshed). "Fondo blanco" with nothing saved yet takes its first branch, whatever the
//          background.
void OrdenesRaton(int orden) {
    if (const auto m = std::ranges::find(kModos, orden, &ModoRaton::orden); m != kModos.end())
        return modo_raton(*m);
    if (const auto d = std::ranges::find(kDialogosColor, orden, &DialogoColor::orden);
        d != kDialogosColor.end())
        return dialogo_color(*d);
    if (orden == kFondoBlanco) return fondo_blanco();
    if (orden == 40305) {
        const CursorOcupado cursor;
        IniPaletas();
        view3d::IniAjustesDibujo();
        view3d::IniAtributosDibujo();
        DibujoModelo();
        DIBFUNSG();
        cursor.restaura();
        return;
    }
    seleccion(orden);
}

}  // namespace app

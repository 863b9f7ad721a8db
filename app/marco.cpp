// app/marco.cpp: the frame and its child windows: the screen size, the frame's opening with the start
// menus, the measuring of the frame and of a child window's borders, the first function window's size,
// the frame caption, the messages and problem-surface windows, the clearing of graph windows and the
// closing of child windows by kind. Called by the main program, the start-up, the message handling,
// the dispatcher and the layout routine; calls the kit, the menu state codes and the status bar.
// Blocks: VentanasMarco (handles, counts, measurements), DatosVentanas (screen width, W1, W2),
// NombrePrograma, ControlProblema (IDPR, TITU), Ficheros (NFENT), EstadoGeneral (MODOTRAB).
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/app.h"

namespace app {

namespace {

constexpr int kMenuBarras[] = {kBarraArchivos, kBarraVacia, kBarraVacia, 0};  // the frame's toolbar list
constexpr int kUnidades = 9999;             // window units across the frame's client area
constexpr std::size_t kLargoTitulo = 256;   // characters of the caption text built
constexpr std::size_t kTituloMaximo = 175;  // the caption limit 180 less 5
constexpr std::string_view kFallaSize = "Fallo en SizeVentana, iFCount no valido";
constexpr int kMaxFunciones = 11;                 // function windows
constexpr int kAvisosY = 135, kAvisosAlto = 250;  // messages window, screen pixels
constexpr kit::Rectangulo kRectSuperficie{50, 100, 700, 700};

// The mode word as routines compare it: upper-cased, its first 8 characters, trailing blanks dropped.
std::string palabra_modo(std::string_view modo) {
    std::string m(modo.substr(0, std::min<std::size_t>(modo.size(), 8)));
    store::mayus(m);
    return std::string(store::recorta(m));
}

void modo_no_valido(std::string_view rutina, std::string_view modo) {
    store::AVISOS("ATENCION_NoA",
                  "En " + std::string(rutina) + ". Modo *" + std::string(modo) + "* no válido");
}

// Closes a window of the registry when it is open; its slot becomes -1.
void cierra(std::int32_t& ventana) {
    if (ventana < 0) return;
    kit::cierra_ventana(ventana);
    ventana = -1;
}

// Closes the first n slots of a kind.
void cierra_primeras(std::span<std::int32_t> ventanas, std::int32_t n) {
    const auto hasta =
        static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(ventanas.size())));
    for (std::int32_t& v : ventanas.first(hasta)) cierra(v);
}

}  // namespace

// EscalaPantalla = ESCALA de PANTALLA: the screen's width and height in pixels from the kit.
// Blocks:  writes DatosVentanas.ancho_pantalla, VentanasMarco.alto_pantalla.
void EscalaPantalla() {
    store::datos_ventanas.ancho_pantalla = kit::ancho_pantalla();
    ventanas_marco.alto_pantalla = kit::alto_pantalla();
}

// AbreVentanaMarco = ABRE la VENTANA MARCO: opens the frame unless it is open, then the start menus.
// Blocks:  reads the screen size, NOMPROG and MODOTRAB; writes VentanasMarco (marco_abierto := 1,
//          the frame's edges); DatosVentanas.num_paneles through the status-bar layout.
// Notes:   with the open flag at 0 the frame is opened at (0.1 Ws, 0.05 Hs) of 0.8 Ws x 0.8 Hs with style
//          167, menu 30006 and the toolbars 30104, 30109, 30109; a frame that already exists (the flag
//          was reset by a model load) is not opened again but maximised, cleared and captioned again.
//          Then the model menus ("DesactivarTodo", "ActivarMin", "Actualizar"), "Finalizar proceso
//          actual" (greyed until a computation runs) and, by the working mode, the data menus ("ANAL") or
//          the optimisation and data menus ("DISE") are greyed.
void AbreVentanaMarco() {
    auto& v = ventanas_marco;
    if (v.marco_abierto == 0) {
        const double ws = store::datos_ventanas.ancho_pantalla, hs = v.alto_pantalla;
        const kit::Rectangulo r{static_cast<int>(0.1 * ws), static_cast<int>(0.05 * hs),
                                static_cast<int>(0.8 * ws), static_cast<int>(0.8 * hs)};
        static_cast<void>(kit::abre_marco(kEstiloMarco, r, kMenuInicio, kMenuBarras, ""));
        static_cast<void>(kit::selecciona_ventana(0));
        kit::muestra_ventana(kit::Vista::maximizada);
        kit::borra_ventana(ColorFondo(Fondo::marco));
        kit::titulo_ventana(store::nombre_programa.NOMPROG.recortado(), kIconoMarco);
        const kit::Medidas m = kit::medidas_ventana();
        v.izquierda = m.izquierda;
        v.arriba = m.arriba;
    }
    ActMenusModelo("DesactivarTodo");
    ActMenusModelo("ActivarMin");
    ActMenusModelo("Actualizar");
    ActElementosBH(kOrdenFinalizar, "Inactivo");  // nothing runs: a computation enables it while it lasts
    const auto& modo = store::estado_general.MODOTRAB;
    if (modo == "ANAL") {
        ActMenusDatos("DesactivarTodo");
    } else if (modo == "DISE") {
        DesactivaMenus("DesactivarTodo");
        ActMenusDatos("DesactivarTodo");
    }
    store::ConfBarraEstado(1);
    v.marco_abierto = 1;
}

// TamanoVentanasHijas = TAMAÑO de las VENTANAS HIJAS: measures the frame and a child window's borders.
// Blocks:  writes VentanasMarco (client size W x H, edges, upper band b2 = int(0.345 N) and b2 9999 / H,
//          status-bar offset B - b2, child borders bx, by and bxu = bx 9999 / W) and DatosVentanas
//          (W1 := b2, W2 := B - b2, read by the status-bar layout); N and B are the frame's top and left
//          non-client sizes.
// Notes:   the borders come from a hidden child window (style 151) opened at (0, 0) with the kit's
//          default size and closed again; when it cannot be opened they are 0. The frame ends current.
void TamanoVentanasHijas() {
    auto& v = ventanas_marco;
    static_cast<void>(kit::selecciona_ventana(0));
    const kit::Medidas m = kit::medidas_ventana();
    v.ancho_cliente = m.ancho;
    v.alto_cliente = m.alto;
    v.izquierda = m.izquierda;
    v.arriba = m.arriba;
    v.izquierda_cliente = m.izquierda_cliente;
    v.arriba_cliente = m.arriba_cliente;
    const int N = m.arriba_cliente - m.arriba, B = m.izquierda_cliente - m.izquierda;
    v.banda_superior = static_cast<std::int32_t>(0.345 * N);
    v.banda_superior_unidades = m.alto > 0 ? v.banda_superior * kUnidades / m.alto : 0;
    v.desplazamiento_barra = B - v.banda_superior;
    store::datos_ventanas.W1 = v.banda_superior;
    store::datos_ventanas.W2 = v.desplazamiento_barra;
    v.borde_x = v.borde_y = v.borde_x_unidades = 0;
    const int hija = kit::abre_ventana(kEstiloMedida, {0, 0, 0, 0}, 0, 0, "");
    if (hija >= 1 && kit::selecciona_ventana(hija) == 0) {
        const kit::Medidas h = kit::medidas_ventana();
        v.borde_x = h.izquierda_cliente - m.izquierda_cliente - 1;
        v.borde_y = (h.arriba_cliente - m.arriba_cliente) + v.borde_x - 1;
        v.borde_x_unidades = m.ancho > 0 ? v.borde_x * kUnidades / m.ancho : 0;
    }
    if (hija >= 0) kit::cierra_ventana(hija);
    static_cast<void>(kit::selecciona_ventana(0));
}

// SizeVentana = SIZE de VENTANA: the function region and the size of the first function window.
//   tipo [in] window kind; "TODO" and "FUNC" (and any other) have the same effect
// Blocks:  reads VentanasMarco (W, H of the last measuring, funciones_activas, n_funciones); writes
//          region_funciones, fraccion_funciones (0.4 when enabled) and ancho_funcion1, alto_funcion1.
// Returns: 1 done; 0 more than 11 function windows (the box "Fallo en SizeVentana, iFCount no valido").
// Notes:   n = 1 the whole region; 4 two by two; 6 two by three; 7 to 11 two by four; 0, 2, 3 and 5
//          keep the size.
int SizeVentana(std::string_view /*tipo*/) {
    auto& v = ventanas_marco;
    auto& r = v.region_funciones;  // x0, x1, y0, y1
    if (v.funciones_activas != 0) {
        r = {0, static_cast<std::int32_t>(0.4 * v.ancho_cliente), 0, v.alto_cliente - 1};
        v.fraccion_funciones = 0.4f;
    } else {
        r = {};
    }
    const int ancho = r[1] - r[0], alto = r[3] - r[2];
    const int n = v.n_funciones;
    if (n > kMaxFunciones) {
        static_cast<void>(kit::caja_mensaje(kit::kBotonesAceptar, kit::kIconoError, 1, kFallaSize, "Error"));
        return 0;
    }
    if (n == 1) {
        v.ancho_funcion1 = ancho;
        v.alto_funcion1 = alto;
    } else if (n == 4) {
        v.ancho_funcion1 = static_cast<std::int32_t>(ancho * 0.5);
        v.alto_funcion1 = static_cast<std::int32_t>(alto * 0.5);
    } else if (n == 6) {
        v.ancho_funcion1 = static_cast<std::int32_t>(ancho * 0.5);
        v.alto_funcion1 = static_cast<std::int32_t>(alto / 3.0);
    } else if (n >= 7) {
        v.ancho_funcion1 = static_cast<std::int32_t>(ancho * 0.5);
        v.alto_funcion1 = static_cast<std::int32_t>(0.25 * alto);
    }
    return 1;
}

// Mp_Ventanas = MaPa de VENTANAS: hands every re-arrangement of the child windows to the layout routine.
//   tipo [in] "TODO", "MODE", "TEXT" or "MVTM" (the layout routine decides by the mosaic code)
// Returns: 1.
int Mp_Ventanas(std::string_view /*tipo*/) {
    ConfVentanas_ZQJ();
    return 1;
}

// TitulosVentanas = TITULOS de VENTANAS: "VMARCO" sets the frame caption: the program's name, the
// problem identifier IDPR and the title TITU, each trimmed and those not blank joined by " - ", then
// " [" + NFENT + "]" when a model file is named (at most 256 characters).
//   modo [in] upper-cased and compared on its first 8 characters; another word is reported
// Notes:   a caption above 175 characters shows its first 175 and " ..."; icon 2001.
void TitulosVentanas(std::string_view modo) {
    if (palabra_modo(modo) != "VMARCO") {
        modo_no_valido("TitulosVentanas", modo);
        return;
    }
    const auto& cp = store::control_problema;
    std::string titulo;
    for (const std::string_view parte :
         {store::nombre_programa.NOMPROG.recortado(), cp.IDPR.recortado(), cp.TITU.recortado()})
        if (!parte.empty()) titulo += (titulo.empty() ? "" : " - ") + std::string(parte);
    if (const std::string_view archivo = store::ficheros.NFENT.recortado(); !archivo.empty())
        titulo += (titulo.empty() ? "[" : " [") + std::string(archivo) + "]";
    titulo = std::string(
        store::recorta(std::string_view(titulo).substr(0, std::min(titulo.size(), kLargoTitulo))));
    if (titulo.empty()) return;
    if (titulo.size() > kTituloMaximo) titulo = titulo.substr(0, kTituloMaximo) + " ...";
    static_cast<void>(kit::selecciona_ventana(0));
    kit::titulo_ventana(titulo, kIconoMarco);
}

// AbreVentanaAvisos = ABRE la VENTANA de AVISOS: the messages window, owned by the frame (style 391).
// Blocks:  reads VentanasMarco (W, bx, bxu, fraccion_funciones); writes its handle `avisos`.
// Returns: 1.
// Notes:   at x = bxu - bx + 10, y = 135, width int(max(0.45 W, f W) - 3 bx), height 250; cleared to the
//          text background and captioned "Avisos" with icon 2004; the current window stays.
int AbreVentanaAvisos() {
    auto& v = ventanas_marco;
    const double W = v.ancho_cliente;
    const kit::Rectangulo r{v.borde_x_unidades - v.borde_x + 10, kAvisosY,
                            static_cast<int>(std::max(0.45 * W, v.fraccion_funciones * W) - 3 * v.borde_x),
                            kAvisosAlto};
    const VentanaRecordada recordada;
    v.avisos = kit::abre_ventana(kEstiloAvisos, r, 0, 0, "Avisos");
    if (kit::selecciona_ventana(v.avisos) == 0) {
        kit::borra_ventana(ColorFondo(Fondo::texto));
        kit::titulo_ventana("Avisos", kIconoTextos);
    }
    return 1;
}

// AbreVentanaSuperficie = ABRE la VENTANA de la SUPERFICIE: a top-level window always on top (style
// 519) at (50, 100), 700 x 700 pixels, cleared to the graph background; it is left current.
// Returns: its handle (-1 without a frame).
int AbreVentanaSuperficie() {
    const int ventana =
        kit::abre_ventana(kEstiloSuperficie, kRectSuperficie, 0, 0, "Ventana de la superficie del problema");
    if (kit::selecciona_ventana(ventana) == 0) kit::borra_ventana(ColorFondo(Fondo::funciones));
    return ventana;
}

// BorraVentanaGrafica = BORRA una VENTANA GRAFICA: selects the window and clears it to a palette colour.
//   ventana [in] kit handle; color [in] palette colour number
void BorraVentanaGrafica(int ventana, int color) {
    if (kit::selecciona_ventana(ventana) != 0) return;
    kit::borra_ventana(ColorPaleta(color));
}

// CierraVentanas = CIERRA las VENTANAS: closes every open window of a kind; its handles become -1.
//   tipo [in] "TODO", "MODE" (model windows), "FUNC" (function windows up to their count), "TEXT" (text
//             windows up to their count), "AVIS" (the messages window); another word is reported
// Blocks:  writes the handles of VentanasMarco (and avisos_abierta := 0, so that the next message opens
//          the messages window again); counts and mosaic codes stay.
// Returns: 1.
int CierraVentanas(std::string_view tipo) {
    auto& v = ventanas_marco;
    const bool todo = store::iguales(tipo, "TODO");
    if (!todo && !store::iguales(tipo, "MODE") && !store::iguales(tipo, "FUNC") &&
        !store::iguales(tipo, "TEXT") && !store::iguales(tipo, "AVIS")) {
        modo_no_valido("CierraVentanas", tipo);
        return 1;
    }
    if (todo || store::iguales(tipo, "MODE"))
        cierra_primeras(ventanas_modelo.modelo, static_cast<std::int32_t>(ventanas_modelo.modelo.size()));
    if (todo || store::iguales(tipo, "FUNC")) cierra_primeras(v.funciones, v.n_funciones);
    if (todo || store::iguales(tipo, "TEXT")) cierra_primeras(v.textos, v.n_textos);
    if (todo || store::iguales(tipo, "AVIS")) {
        if (v.avisos >= 0) v.avisos_abierta = 0;
        cierra(v.avisos);
    }
    return 1;
}

}  // namespace app

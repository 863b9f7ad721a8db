// platform/kit/internal.h: what the files of platform/kit share.
// - The state of the GUI (windows, item states, status bar, dialogs and their fields, editors): one
//   block, Estado, kept by the kit's core files, the same for both backends.
// - The registered resources (menus, toolbars, dialog templates), copied when registered.
// - The backend table: the few things a backend does itself (bring the user's messages, run a modal
//   dialog, boxes and the common dialogs, show every change); kit.cpp dispatches to the table of the
//   backend chosen at start-up. The real-window backend adds its table beside the headless one.
// The grids, images, printing and GL (graficos.h) keep their own state, told of dialog loads and
// unloads through their hooks (kit::detalle), and report what they show through presenta(Clase::otro).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kit/kit.h"

namespace kit {

// --- Registered resources (kit.cpp) ---
struct EntradaMenuPropia {
    int nivel, orden;
    std::string texto;
    bool activo, marcado;
};
struct CampoPropio {
    int id;
    Campo tipo;
    std::string texto;
    int minimo, maximo;
    std::string formato;
    int grupo;
    bool activo;
    std::vector<int> paginas;
    std::vector<std::string> elementos;
};
struct PlantillaPropia {
    std::string titulo;
    int ancho, alto;
    std::vector<CampoPropio> campos;
    std::vector<int> al_agotarse;
    int defecto = 0;  // PlantillaDialogo::defecto
};
struct Recursos {
    std::map<int, std::vector<EntradaMenuPropia>> menus;
    std::map<int, std::vector<int>> barras;
    std::map<int, PlantillaPropia> dialogos;
    std::map<int, std::vector<std::string>> imagenes_barras;  // XPM lines of a toolbar's button strip
    std::map<int, std::vector<std::string>> mapas_bits;       // XPM lines of a bitmap resource
    std::map<int, std::string> textos_botones;                // toolbar commands that no menu names
};
extern Recursos recursos;  // survives sin_pantalla::reinicia

// --- Decoration of a window, pixels: the same on every screen, so that the geometry the frame
// measures does not depend on the backend (ventanas.cpp computes it, the real windows are built to it).
inline constexpr int kBorde = 4;             // each side
inline constexpr int kTitulo = 23;           // caption bar, with a system menu
inline constexpr int kMenu = 20;             // menu bar, when a menu is installed
inline constexpr int kFilaBarras = 26;       // one row for the toolbars
inline constexpr int kBarraEstadoAlto = 22;  // status bar (style bit kEstiloBarraEstado)
// The largest side of a client area and the largest mouse coordinate, pixels (X11 windows stop there):
// sizes and positions a script gives stay within it, so that window units times pixels fit an int.
inline constexpr int kPixelesMaximos = 32767;

// --- The state of the GUI ---
struct Elemento {  // a menu item / toolbar button of one window
    bool activo = true;
    bool marcado = false;
    std::string texto;  // set by fija_texto_menu; empty: the resource's text
};
struct VentanaViva {
    int estilo = 0;
    Rectangulo exterior;  // screen pixels, outer rectangle (normal view)
    Vista vista = Vista::normal;
    std::string titulo;
    int icono = 0;
    std::int32_t fondo = -1;                     // last clear colour
    int menu = 0;                                // installed menu resource
    std::array<int, kPosicionesBarra> barras{};  // toolbar of slots 1..4
    std::map<int, Elemento> elementos;           // by command id
    int emergente = 0;                           // popup menu open at the moment (0 none)
    bool editor = false;                         // a text editor fills the window
    std::string archivo, texto;                  // editor's file name and text
    std::string tipos;                           // editor's file-type list for its own open and save commands
    std::string indicador, orden;                // command line's prompt and text
    // Panes (ventanas.cpp): the division of this window's client area, and for a pane its place.
    int posicion = -1;                       // split position, 0..9999 (-1: not divided)
    Sentido sentido = Sentido::lado_a_lado;  // of the split
    Paneles division;                        // the panes of the split (-1: closed)
    int padre = -1;                          // a pane: the window it divides (-1: not a pane)
    int parte = 0;                           // a pane: 1 the left/top part, 2 the right/bottom
    int estilo_panel = kPanelLiso;           // a pane: its Panel::estilo
};
struct CampoVivo {
    int id = 0;
    Campo tipo = Campo::etiqueta;
    std::string texto;  // shown text (edit fields, labels, captions, numbers as shown)
    int valor = 0;      // integers; 1/0 check box and radio; list item; tab page; picture
    int minimo = 0, maximo = 0;
    std::string formato;
    int grupo = 0;
    bool activo = true;
    std::vector<int> paginas;
    std::vector<std::string> elementos;  // list items; tree items as paths "branch/leaf"
    std::vector<int> ordenes;            // tree items' command ids (0: a branch), as elementos
    std::vector<int> hojas_inactivas;    // tree leaves greyed, by command id
    std::int32_t color_texto = -1, color_fondo = -1;
};
struct DialogoVivo {
    int id = 0;
    int padre = 0;  // a tab page: its dialog (0 for a dialog of its own)
    std::string titulo;
    int ancho = 0, alto = 0;
    std::vector<CampoVivo> campos;
    bool mostrado = false;
    Modo modo = Modo::sin_modo;
    int x = -1, y = -1;
    int foco = 0;
    std::vector<int> al_agotarse;
    int defecto = 0;                // the template's default push button (0: none named)
    bool respuesta_dada = false;    // the headless user answered this showing already
    int anfitrion = -1;             // the window (pane) whose client area it is shown over (-1: none)
    int ancho_px = 0, alto_px = 0;  // that client area's size, pixels
};
struct Estado {
    std::map<int, VentanaViva> ventanas;
    int actual = -1;    // current window
    int siguiente = 1;  // next child handle
    std::map<int, std::string> paneles;
    std::vector<int> partes;
    int cursor = kCursorFlecha;
    std::map<int, std::int32_t> paleta;  // colour by entry
    std::map<int, DialogoVivo> dialogos;
    int dialogo = 0;   // current dialog
    int sondeado = 0;  // dialog selected or shown since the last read (a loop polls it)
    std::array<bool, kTiposMensaje + 1> tipos{};
    std::array<int, 10> temporizadores{};  // interval in ms by number, 0 off
    std::vector<int> permitidas;           // commands allowed by the busy scopes
    int ocupado = 0;                       // depth of busy scopes
};
extern Estado estado_kit;
void reinicia_estado();  // kit.cpp: an empty GUI (kinds enabled as at start)

// Lookups in the state (nullptr when absent).
[[nodiscard]] VentanaViva* ventana_viva(int ventana);
[[nodiscard]] DialogoVivo* dialogo_vivo(int dialogo);
[[nodiscard]] CampoVivo* campo_vivo(DialogoVivo& dialogo, int campo);
[[nodiscard]] CampoVivo* campo_actual(int campo);  // a field of the current dialog
// Whether a command is in a window's menu, toolbars or open popup (whatever its state).
[[nodiscard]] bool orden_presente(int orden, int ventana);
// Whether a modal or semi-modeless dialog is shown (the other windows then take no command).
[[nodiscard]] bool dialogo_bloqueante();
// A text between double quotes, a CR LF inside it written \n (one transcript line).
[[nodiscard]] std::string comillas(std::string_view texto);
// The text of a real or double value through a format; the plain shortest form when it is not one.
[[nodiscard]] std::string texto_numero(double valor, std::string_view formato);
// dialogos.cpp: a value typed or chosen by the user in a field (headless script): sets its text or
// choice as the GUI would. Returns 0 done, 1 the field takes no typed value, 2 the value is not valid
// for it, 3 the field is disabled.
[[nodiscard]] int teclea_campo(DialogoVivo& dialogo, CampoVivo& campo, std::string_view valor);
// The value a field shows, as the transcript writes it: texts quoted, choices as numbers.
[[nodiscard]] std::string valor_mostrado(const CampoVivo& campo);
// editores.cpp: a whole text file (UTF-8 or Windows-1252 lines, read as fileio reads them) with its lines
// ended by fin; and the way back (written in UTF-8, CR LF or LF line ends taken as one). A path is
// Windows-1252. false when the file cannot be read or written.
[[nodiscard]] bool lee_archivo_texto(std::string_view ruta, std::string_view fin, std::string& texto);
[[nodiscard]] bool escribe_archivo_texto(std::string_view ruta, std::string_view texto);
// editores.cpp: the editor's own commands (32101..32162 in an editor window's menu and toolbar), which
// run inside the kit: false when `orden` is not one of them or the window holds no editor.
[[nodiscard]] bool orden_editor(int orden, int ventana);

// --- What a backend is told: one change of what is shown ---
enum class Clase {
    ventana_abierta,
    ventana_cerrada,
    ventana_vista,
    ventana_titulo,
    ventana_borrada,
    ventana_tamano,
    ventana_dividida,  // valor the split position, valor2 0 side by side / 1 one above the other
    division_deshecha,
    menu_instalado,
    barra_instalada,
    estado_elemento,
    texto_elemento,
    menu_emergente,
    panel,
    partes,
    cursor,
    paleta,
    dialogo_cargado,
    dialogo_mostrado,
    dialogo_oculto,
    dialogo_descargado,
    dialogo_titulo,
    dialogo_tamano,
    campo,
    campo_activo,
    campo_colores,
    campo_rango,
    campo_foco,
    editor,
    editor_guardado,
    linea_orden,
    temporizador,
    ocupado,
    otro,  // texto says it all (grids, images, printing)
};
struct Suceso {
    Clase clase = Clase::otro;
    int ventana = 0;
    int dialogo = 0;
    int id = 0;     // command, menu, toolbar, panel, field, cursor or timer number
    int valor = 0;  // state class, slot, colour, mode, ... by clase
    int valor2 = 0;
    std::string texto{};
};

// --- The backend table ---
struct Operaciones {
    // The next message the user gives: its kind; with esperar false 0 when none is waiting.
    int (*siguiente_mensaje)(Mensaje& mensaje, bool esperar);
    // Runs the current dialog modally (it is shown); returns the push button that ends it.
    int (*muestra_modal)(int dialogo);
    int (*caja_mensaje)(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo,
                        std::string_view consola);
    int (*elige_archivo)(int estilo, std::string_view filtro, std::string_view titulo, std::string& ruta);
    int (*elige_carpeta)(int estilo, std::string_view titulo, std::string& carpeta);
    int (*elige_color)(std::string_view titulo, std::int32_t& color);
    bool (*confirma_impresion)();  // the print-options dialog: true when the user confirms
    void (*presenta)(const Suceso& suceso);
    int (*ancho_pantalla)();
    int (*alto_pantalla)();
    void (*pitido)();
    // The client area's pixels as the screen shows them; false when the backend has none (the kit then
    // makes the image from the window's clear colour).
    bool (*captura)(int ventana, Imagen& imagen);
    // Sleeps while no message is waiting, until the user or a timer does something (bounded).
    void (*espera_actividad)();
    // The width in pixels a loaded dialog's fields are laid out in, margins included.
    int (*ancho_dialogo)(int dialogo);
    // The height in pixels of a loaded dialog's window, its caption left out.
    int (*alto_dialogo)(int dialogo);
};
[[nodiscard]] const Operaciones& operaciones();  // kit.cpp: the chosen backend's table
void presenta(Suceso suceso);                    // kit.cpp: operaciones().presenta

namespace sin_pantalla {
extern const Operaciones operaciones;  // headless.cpp
// guion.cpp: the script's part of the headless backend.
int siguiente_mensaje(Mensaje& mensaje, bool esperar);
int muestra_modal(int dialogo);
// The answer the script gives now to a box or common dialog ("answer", "file-dialog", ...): the
// words after the verb, or false when the next action is not an answer to `verbo` (nothing consumed).
[[nodiscard]] bool toma_respuesta(std::string_view verbo, std::vector<std::string>& palabras);
void reinicia_guion();
// A run of hours (an optimisation writes several status texts per analysis, and may show a box for each)
// would grow what the headless backend records without end: once a history holds twice kHistoria
// entries its oldest half goes, so it keeps at least the newest kHistoria, in order.
inline constexpr std::size_t kHistoria = std::size_t{1} << 16;
template <typename T>
void agrega_historia(std::vector<T>& historia, T valor) {
    if (historia.size() >= 2 * kHistoria)
        historia.erase(historia.begin(), historia.begin() + static_cast<std::ptrdiff_t>(kHistoria));
    historia.push_back(std::move(valor));
}
// transcripcion.cpp
void anota(std::string linea);  // one transcript line
void error(std::string texto);  // one error (also in the transcript and, echo on, on the standard error)
void transcribe(const Suceso& suceso);  // the transcript line of a change
void reinicia_transcripcion();
void guion_ilegible(std::string_view archivo, std::string_view razon);  // inicia: kept for the program
void politica(std::string_view que);  // a use of the exhaustion policy (an error when that is asked)
// headless.cpp: with the echo on, a box on the standard error in UTF-8 (its title between rules, then its
// lines); the headless boxes and the real windows' boxes both print through it.
void eco_caja(std::string_view titulo, std::string_view texto);
}  // namespace sin_pantalla

}  // namespace kit

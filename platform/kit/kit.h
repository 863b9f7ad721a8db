// platform/kit/kit.h: the desktop GUI kit layer, as the program sees it.
//
// Index
//   kit.h                  the kit as the program sees it: windows, menus, dialogs, editors, messages,
//                          the script and the transcript of the headless backend
//   graficos.h             grids, window images and image files, printing, OpenGL contexts (with kit.h)
//   presentacion.h         presentation graphics: charts, surfaces, contour maps, free texts
//   arboles.h              a dialog's tree views and a dialog shown over a pane
//   exportacion_rejillas.h the exports of a grid with lines that say what it is
//   internal.h             what the kit's files share: the state of every window, dialog and editor
//   graficos_internos.h    what the grids, images, printing and OpenGL files share
//   modulo.h               the module of the real windows and drawing libraries, loaded when first needed
//   sello_modulo.h         the module's stamp: what a module must be built with to be this program's
//   funciones_dibujo.h     the drawing libraries' functions (OpenGL, GLU, EGL, FreeType, libpng, libjpeg)
//                          called by name through the module's table (the list: funciones_dibujo.lst)
//   tabla_dibujo.h         that table of typed pointers, filled by the module
//   fltk.h                 what the real-window backend's files share (in the module)
//   fltk_rejillas.h        the real window of a grid inside a dialog (in the module)
//
// Conventions
// - Texts are Windows-1252 on this side (CR LF ends a line inside a multi-line text); the backends
//   convert them for display and back for input.
// - Two backends, chosen at start-up (inicia): real windows when a display is there, and a headless
//   one for tests and batch runs, which never blocks: a script plays the user (guion.cpp) and a
//   transcript records what would have been shown (transcripcion.cpp). The state of every window,
//   menu, dialog and editor lives here, the same for both backends; a backend only shows it and
//   brings the user's messages.
// - Windows are addressed by handle: 0 is the frame (the main window); child and owned windows get
//   1, 2, 3, ... in the order they are opened (a handle is never reused within a run). Operations on
//   "the current window" act on the one last selected (selecciona_ventana), as do menu states.
// - Window units: a child window (style bit kEstiloHija) is placed and sized in units 0..9999 of the
//   frame's client area of S pixels: position u -> u (S - 1) / 9999 px, size u -> S u / 9999 px
//   (integer arithmetic); a size below 1 stands for 8000 units. Other windows use screen pixels.
// - Colours are composed RGB values red + 256 green + 65536 blue (0..255 each); -1 is "the kit's
//   default colour".
// - Resources (menus, toolbars, dialogs) are tables in code that the program registers by number
//   before it uses them (registra_*); the kit finds them by that number.
// - Dialogs: fields are addressed by their number within the current dialog (selecciona_dialogo); the
//   pages of a tab control are dialogs of their own, loaded with their parent and selected by number.
//
// Message kinds (Mensaje::tipo), as the frame's message handling numbers them. The command editor's
// kind 14 (a line entered in its command line) is ours too: the frame's handler has no rule for it and
// ignores it, the command editor's loop acts on it; no other kind uses that number.
//    1 key pressed          valor1 key code (Esc 27, up 258, down 259, right 260, left 261)
//    2 menu/toolbar command valor1 command id
//    3 push button          valor1 button id (2 = the close box / cancel of a dialog; Enter in an
//                           edit field arrives as a push of that field), dialogo the dialog
//    4 mouse button down    valor1 button 1..3 (4, 5: the wheel away from / towards the user),
//    5 mouse button up      valor2 state word (1 Ctrl, 2 Shift, 4/8/16 left/middle/right button
//    6 mouse moved          held; -1 none), x, y pointer in pixels of the window (origin top left)
//    7 redraw               (window)
//    8 resize               valor1 new client width, valor2 new client height
//    9 close request        (window; 0 is the frame)
//   10 dialog field changed valor1 field left, valor2 field entered (equal when a value changed in
//                           place), dialogo the dialog (a page: the page's number)
//   11 tab page changed     valor1 the page's dialog number, valor2 the tab control, dialogo parent
//   12 other notification
//   13 timer tick           valor1 timer number
//   14 command line entered (the command editor's window)
// Kinds 5, 6, 10 and 11 start disabled (activa_tipo); messages of a disabled kind are dropped.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// --- Message kinds ---
inline constexpr int kTecla = 1;
inline constexpr int kOrden = 2;
inline constexpr int kBoton = 3;
inline constexpr int kRatonPulsado = 4;
inline constexpr int kRatonSoltado = 5;
inline constexpr int kRatonMovido = 6;
inline constexpr int kRedibujo = 7;
inline constexpr int kTamano = 8;
inline constexpr int kCierre = 9;
inline constexpr int kCampoCambiado = 10;
inline constexpr int kPestana = 11;
inline constexpr int kOtro = 12;
inline constexpr int kTemporizador = 13;
inline constexpr int kLineaOrden = 14;
inline constexpr int kTiposMensaje = 14;

inline constexpr int kBotonCerrar = 2;  // the close box / cancel button of every dialog

// Icon codes of message boxes.
inline constexpr int kIconoError = 1;
inline constexpr int kIconoPregunta = 2;
inline constexpr int kIconoAtencion = 3;
inline constexpr int kIconoInformacion = 4;

// Button sets of message boxes; the box answers the position of the button chosen (1, 2, 3), 0 for
// its close box.
inline constexpr int kBotonesAceptar = 0;          // Aceptar
inline constexpr int kBotonesAceptarCancelar = 1;  // Aceptar, Cancelar
inline constexpr int kBotonesSiNo = 3;             // Sí, No
inline constexpr int kBotonesSiNoCancelar = 4;     // Sí, No, Cancelar

// Window style flags (a sum of bits).
inline constexpr int kEstiloMenuSistema = 1;
inline constexpr int kEstiloMinimizar = 2;
inline constexpr int kEstiloMaximizar = 4;
inline constexpr int kEstiloMaximizada = 8;  // opened maximised
inline constexpr int kEstiloHija = 16;       // child of the frame, in window units
inline constexpr int kEstiloBarraEstado = 32;
inline constexpr int kEstiloTamanoFijo = 64;
inline constexpr int kEstiloOculta = 128;  // created hidden
inline constexpr int kEstiloPropia = 256;  // owned by the frame
inline constexpr int kEstiloEncima = 512;  // always on top

// Menu item state kinds and the four toolbar slots of a window.
inline constexpr int kEstadoActivo = 1;
inline constexpr int kEstadoMarcado = 2;
inline constexpr int kPosicionesBarra = 4;

// Cursor shapes of the kit; other numbers are the program's cursor resources.
inline constexpr int kCursorFlecha = 0;
inline constexpr int kCursorCuatroFlechas = 6;

// Results of the open-file, folder and colour dialogs (the program's state word takes them as they
// are: 0 chosen, 1 failed, 2 cancelled).
inline constexpr int kElegido = 0;
inline constexpr int kFallido = 1;
inline constexpr int kCancelado = 2;

// A window message as the loops read it: its kind and the values that kind carries.
struct Mensaje {
    int tipo = 0;      // message kind, 1..14 (0: none)
    int valor1 = 0;    // command, key, button, field left, new width, timer number
    int valor2 = 0;    // mouse state word, field entered, new height
    int x = 0, y = 0;  // mouse position, pixels in the window
    int ventana = 0;   // window the message is for (0: the frame)
    int dialogo = 0;   // dialog of kinds 3, 10, 11 (0: none)
};

enum class Backend { sin_pantalla, ventanas };

struct Rectangulo {
    int x = 0, y = 0;  // left, top
    int ancho = 0, alto = 0;
};

// --- Resources, registered by number ---
// A menu tree as a flat table in reading order: a popup's title at some nivel, its items at nivel + 1.
// An entry with orden 0 and texto "" is a separator; orden 0 with a text is a popup title.
struct EntradaMenu {
    int nivel = 0;             // 0 for the menu bar, 1 for the items of its popups, ...
    int orden = 0;             // command id (0: popup title or separator)
    std::string_view texto{};  // "&" marks the access key
    bool activo = true;        // initial state when the menu is installed
    bool marcado = false;
};

// Field kinds of a dialog.
enum class Campo {
    etiqueta,  // static text
    boton,     // push button
    entero,    // integer edit field
    real,      // 4-byte real edit field with a number format
    doble,     // 8-byte real edit field with a number format
    texto,     // single-line edit text
    texto_multilinea,
    casilla,     // check box (grupo other than 0: the boxes of a run that share it sit side by side)
    radio,       // radio button (grupo: the buttons of one group share a number)
    lista,       // drop-down list
    giratorio,   // spinner: integer field with arrows, within its range
    deslizador,  // track bar, within its range
    progreso,    // progress bar, within its range
    imagen,      // picture (a bitmap resource)
    pestanas,    // tab control (paginas: the page dialogs)
    rejilla,     // grid (maximo: rows it can hold; minimo: rows shown at once, the others scrolled, 0 about
                 // ten; grupo: its column-template resource)
    arbol,       // tree view of a menu resource's items (grupo: the menu): popup titles are branches,
                 // items leaves; its value is the command id of the leaf chosen (0: none)
};

struct CampoDialogo {
    int id = 0;
    Campo tipo = Campo::etiqueta;
    std::string_view texto{};        // caption, or the initial text of an edit field
    int minimo = 0, maximo = 0;      // range of integer fields, spinners, track bars, progress bars
    std::string_view formato{};      // number format of real and double fields, e.g. "(F10.3)"
    int grupo = 0;                   // radio group; grid column template; a row of text and number fields
    bool activo = true;              // initial state
    std::span<const int> paginas{};  // page dialogs of a tab control, in order
    std::span<const std::string_view> elementos{};  // initial items of a list
};

struct PlantillaDialogo {
    std::string_view titulo{};
    int ancho = 0, alto = 0;  // dialog units
    std::span<const CampoDialogo> campos{};
    // What the headless user pushes, in order, when the program waits on this dialog and the script
    // has nothing for it; empty: the close button 2. The progress dialog of the non-linear analysis
    // (140) carries {1461, 1283} so that a batch run goes on; the text dialog (107) {1271}.
    std::span<const int> al_agotarse{};
    // The push button that Return pushes when the field with the focus is not a push button (0: the
    // dialog's first active push button); see boton_defecto.
    int defecto = 0;
};

// --- kit.cpp: start, resources ---
// Starts the kit. Backend::ventanas gives real windows when a display can be opened (DISPLAY) and the
// environment variable PONTREK_SIN_PANTALLA is not set to a non-empty value other than "0"; otherwise
// the run is headless. A headless run also reads the script named by PONTREK_GUION.
void inicia(Backend backend);
[[nodiscard]] Backend backend();  // the backend in use
void termina();                   // closes every window and unloads every dialog
// A resource number registered again replaces the earlier table (tables are copied).
void registra_menu(int menu, std::span<const EntradaMenu> entradas);
void registra_barra(int barra, std::span<const int> botones);  // command ids in order, 0 a separator
// The button images of a toolbar: an XPM (its lines, as an XPM file's array holds them) of 16 x 16
// pixel images side by side, one per button in button order (separators have none).
void registra_imagenes_barra(int barra, std::span<const char* const> xpm);
// The text of a toolbar button whose command no menu item carries (its tooltip).
void registra_texto_boton(int orden, std::string_view texto);
// A bitmap resource that image fields show (pon_imagen): the lines of an XPM image (values, colours,
// pixel rows). Headless runs keep only the number a field shows.
void registra_mapa_bits(int recurso, std::span<const std::string> xpm);
void registra_dialogo(int dialogo, const PlantillaDialogo& plantilla);

// --- ventanas.cpp: frame, child and owned windows, panes, geometry ---
[[nodiscard]] int ancho_pantalla();  // screen size in pixels
[[nodiscard]] int alto_pantalla();
[[nodiscard]] int posicion_en_pixeles(int unidades, int pixeles_cliente);  // window units -> pixels
[[nodiscard]] int tamano_en_pixeles(int unidades, int pixeles_cliente);
// Opens the frame (window 0) with its style, restore rectangle (screen pixels), menu (0 none),
// toolbars for slots 1..4 (0 none) and caption; it becomes the current window. Nothing happens while
// a frame exists. Returns 0 opened, 1 already open, 2 an unknown menu or toolbar (frame opened without).
[[nodiscard]] int abre_marco(int estilo, const Rectangulo& r, int menu, std::span<const int> barras,
                             std::string_view titulo);
void cierra_marco();  // closes the frame and every other window
// Opens a child (kEstiloHija: r in window units) or top-level window (r in screen pixels) with a
// menu and one toolbar (slot 1); returns its handle (the current window stays), -1 without a frame.
[[nodiscard]] int abre_ventana(int estilo, const Rectangulo& r, int menu, int barra, std::string_view titulo);
void cierra_ventana(int ventana);                   // an unknown handle does nothing
[[nodiscard]] int selecciona_ventana(int ventana);  // 0 done, 1 no such window (the current one stays)
[[nodiscard]] int ventana_actual();                 // -1 when no window is open
[[nodiscard]] bool existe_ventana(int ventana);
// Of the current window:
enum class Vista { normal, maximizada, minimizada, oculta };
void muestra_ventana(Vista vista);
[[nodiscard]] Vista vista_ventana();
void titulo_ventana(std::string_view titulo, int icono);
[[nodiscard]] std::string texto_titulo();
void borra_ventana(std::int32_t color);  // clears the client area to the colour
struct Medidas {
    int ancho, alto;                        // client area, pixels
    int izquierda, arriba;                  // outer top-left corner on the screen
    int izquierda_cliente, arriba_cliente;  // client area's top-left corner on the screen
};
[[nodiscard]] Medidas medidas_ventana();
void cambia_tamano(int ventana, int ancho, int alto);  // new client size (a resize by the user)

// Panes: the client area of a window (the frame, a child window or a pane) divided in two by a split,
// side by side or one above the other; each part is a pane, a window of its own (a handle like a child
// window's: it can be selected, cleared, drawn in with OpenGL, hold an editor, carry a toolbar) with no
// caption, border or menu, and it can be divided again. A split at position p (0..9999) of a part S
// pixels wide (side by side) or high (one above the other) gives the first pane (left or top) p S / 9999
// pixels, integer arithmetic, and the second the rest; the panes follow their window when it changes
// size. A pane's client area is its rectangle less its toolbar row; its mouse and key messages are its
// own (window: the pane, pixels of its client area). Undoing a division closes its panes (and theirs);
// closing a pane leaves its part empty until the division is undone. A child window at a fraction of
// the frame's client area is abre_ventana's (kEstiloHija, window units); it can be divided like the
// frame. Real windows: each pane is a window nested in the one it divides.
enum class Sentido { lado_a_lado, una_sobre_otra };
// Pane looks (Panel::estilo): plain, a sunken edge (text panes), a raised edge (tiles of a group).
inline constexpr int kPanelLiso = 0;
inline constexpr int kPanelHundido = 32;
inline constexpr int kPanelRealzado = 1024;
struct Panel {
    int estilo = kPanelLiso;  // kPanel* look
    std::int32_t color = -1;  // background colour (-1: the kit's default)
    int barra = 0;            // toolbar resource of its slot 1 (0 none)
};
struct Paneles {
    int primero = -1, segundo = -1;  // handles of the left/top and right/bottom panes (-1: none)
};
// Divides a window's client area at `posicion` (units of 1/9999); the current window stays.
// Returns: 0 done (paneles: the new panes); 1 no such window; 2 it is divided already (undo it first);
//          3 posicion out of 0..9999. paneles is left as it was on a failure.
[[nodiscard]] int divide_ventana(int ventana, Sentido sentido, int posicion, const Panel& primero,
                                 const Panel& segundo, Paneles& paneles);
void deshace_division(int ventana);  // closes every pane of the window, nested ones first; whole again
[[nodiscard]] Paneles paneles(int ventana);   // the panes of a divided window ({-1, -1}: not divided)
[[nodiscard]] int panel_de(int ventana);      // the window a pane divides (-1: not a pane)
[[nodiscard]] int estilo_panel(int ventana);  // its Panel::estilo (-1: not a pane)
// A pane's rectangle in pixels of the client area of the window its division tree starts from (the
// frame, or the child window divided first); {0, 0, 0, 0} when `ventana` is not a pane.
[[nodiscard]] Rectangulo rectangulo_panel(int ventana);

// --- mensajes.cpp: the message loop ---
// Waits for the next message of an enabled kind and returns its kind; never 0.
int espera_mensaje(Mensaje& mensaje);
// The next message already waiting, without waiting: its kind, or 0 when none is waiting.
[[nodiscard]] int lee_mensaje(Mensaje& mensaje);
// For a loop that polls with lee_mensaje while it waits for the user (a dialog's loop): when no message
// is waiting, sleeps until the user or a timer does something, at most a quarter of a second, so that
// an idle loop costs no processor time. Headless it returns at once (the script never waits).
void espera_actividad();
// Kinds 1..14 but 9 (always on) can be switched; a disabled kind's messages are dropped.
void activa_tipo(int tipo, bool activo);
[[nodiscard]] bool tipo_activo(int tipo);
// A repeating timer (intervalo in ms) sends kind 13 with valor1 = numero; the headless one ticks when
// the script says so. numero 1..9.
void inicia_temporizador(int intervalo_ms, int numero);
void para_temporizador(int numero);
[[nodiscard]] bool temporizador_activo(int numero);
// A busy scope: while a long computation handles pending messages, only redraws, resizes, keys, mouse
// messages, timer ticks, dialog messages of shown dialogs, the frame's close request and the commands
// listed are accepted; every other menu and toolbar item is shown greyed (its own state is kept and
// shown again at the end). Nested scopes add their lists.
class Ocupado {
  public:
    explicit Ocupado(std::span<const int> ordenes_permitidas);
    ~Ocupado();
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

  private:
    std::size_t anadidas_;  // commands this scope added to the allowed list
};
[[nodiscard]] bool ocupado();
[[nodiscard]] bool orden_permitida(int orden);  // not busy, or listed by a busy scope

// --- menus.cpp: menus, toolbars, item states (in the current window) ---
[[nodiscard]] int instala_menu(int menu);  // 0 removes it; 0 done, 1 unknown menu (nothing changes)
// Installs a toolbar (0 removes) in slot 1..4 of a window; 0 done, 1 unknown toolbar, 2 no window,
// 3 slot out of range.
[[nodiscard]] int instala_barra(int barra, int ventana, int posicion);
// Item state of a command in the current window: clase kEstadoActivo or kEstadoMarcado, valor 1 on, 0 off.
// The item is the menu entry and the toolbar button of that command; both follow it.
void fija_estado(int orden, int clase, int valor);
[[nodiscard]] int estado(int orden, int clase);  // the state set, whatever a busy scope shows
void fija_texto_menu(int orden, std::string_view texto);
[[nodiscard]] std::string texto_menu(int orden);
// Shows a menu resource as a popup at (x, y) of the current window; the item chosen arrives later as a
// kind 2 message. 0 done, 1 unknown menu.
[[nodiscard]] int menu_emergente(int menu, int x, int y);
// Whether a command can be chosen in a window now: present in its menu, its toolbars or its open popup, and
// enabled (not greyed by its state, or the frame's when the window never set one, or by a busy scope).
[[nodiscard]] bool orden_elegible(int orden, int ventana);

// --- barra.cpp: the frame's status bar ---
// Text of panel `panel` (1-based); layout of n panels with widths in units of 1/9999 of the bar
// (-1: the rest) and a style code.
void barra_estado_texto(int panel, std::string_view texto);
void barra_estado_partes(std::span<const int> anchos, int estilo);
void pitido();  // the kit's beep

// --- cursores.cpp ---
void fija_cursor(int forma);  // kCursor* or a cursor resource
[[nodiscard]] int cursor();

// --- paleta.cpp: the kit's colour palette (presentation graphics) ---
// Entry `entrada` (1-based) takes a colour; sigue 1 when more entries of the same series follow, 0 for
// the last one, with which the palette is shown again.
void fija_color_paleta(int entrada, std::int32_t color, int sigue);
[[nodiscard]] std::int32_t color_paleta(int entrada);  // -1: never set

// --- dialogos.cpp: dialogs from their templates (fields of the current dialog) ---
enum class Modo { modal = 1, sin_modo = 2, semimodal = 3 };
// Loads a dialog (its pages too) with its template's values; it becomes the current dialog. A dialog
// loaded again starts afresh. 0 done, 1 unknown dialog.
[[nodiscard]] int carga_dialogo(int dialogo);
[[nodiscard]] int selecciona_dialogo(int dialogo);  // a loaded dialog or page: 0 done, 1 not loaded
[[nodiscard]] int dialogo_actual();                 // 0 when none is loaded
[[nodiscard]] bool dialogo_cargado(int dialogo);
// Shows the current dialog at (x, y) in screen pixels (-1: centred) with the focus on a field (0: the
// first). Modal: returns the push button that closed it (it stays loaded, hidden); the others return 0
// at once and report their buttons and field changes as messages. Semi-modeless: the other windows'
// menus and toolbars take no command while it is shown.
int muestra_dialogo(Modo modo, int x, int y, int foco);
// Shows the current dialog modeless over a window's client area (a pane): at its corner, as large,
// without a caption. 0 done, 1 no dialog is current or no such window.
[[nodiscard]] int muestra_dialogo_en(int ventana);
void oculta_dialogo();
void descarga_dialogo();  // the current dialog (and its pages); the current one becomes none
void titulo_dialogo(std::string_view titulo);
void tamano_dialogo(int ancho, int alto);  // dialog units; -1 keeps that side
// Field values. A put to a field that does not exist or does not take that kind of value does nothing;
// a get returns 0 done, 1 the field's text is not a number of that kind (valor unchanged), -1 no such
// field. Numbers are shown as their text: real and double fields through their format (the field's
// own when formato is empty; "(1PE12.3)" and the like).
// Integer fields, spinners, track bars and progress bars (the last three kept within their range):
void pon_entero(int campo, int valor);
[[nodiscard]] int lee_entero(int campo, int& valor);
void pon_real(int campo, float valor, std::string_view formato = {});
[[nodiscard]] int lee_real(int campo, float& valor);
void pon_doble(int campo, double valor, std::string_view formato = {});
[[nodiscard]] int lee_doble(int campo, double& valor);
void pon_texto(int campo, std::string_view texto);  // edit texts, labels, button captions
[[nodiscard]] int lee_texto(int campo, std::string& texto);
void pon_casilla(int campo, int marcada);  // check box: 1 ticked, 0 not
[[nodiscard]] int lee_casilla(int campo, int& marcada);
void pon_radio(int campo);                             // chooses that button of its group
[[nodiscard]] int lee_radio(int campo, int& elegido);  // the chosen button of campo's group (0: none)
void pon_lista(int campo, std::span<const std::string> elementos, int eleccion);  // eleccion 1-based, 0 none
void pon_eleccion(int campo, int eleccion);
[[nodiscard]] int lee_eleccion(int campo, int& eleccion);
void pon_imagen(int campo, int recurso);
// Tree views: the leaf of a command id chosen (an id that is no leaf of the tree: none chosen); the
// leaf chosen (0: none). lee_arbol returns 0 done, -1 no such tree.
void pon_arbol(int campo, int orden);
[[nodiscard]] int lee_arbol(int campo, int& orden);
void pon_pestana(int campo, int pagina);  // makes a page current (its dialog number)
[[nodiscard]] int lee_pestana(int campo, int& pagina);
void rango_campo(int campo, int minimo, int maximo);
void activa_campo(int campo, bool activo);
[[nodiscard]] bool campo_activo(int campo);
void colores_campo(int campo, std::int32_t texto, std::int32_t fondo);  // -1: the default colour
void limpia_campo(int campo);                                           // empty text, value 0, nothing chosen
void foco_campo(int campo);
// The default push button of a loaded dialog, the one Return pushes (shown as the default): the field
// with the focus when it is an active push button, else the template's `defecto` when it is one, else
// the dialog's first active push button; 0 when it has none.
[[nodiscard]] int boton_defecto(int dialogo);
[[nodiscard]] std::string texto_campo(int campo);  // the text shown ("" when none)

// --- editores.cpp: text editors in windows (the current window) ---
// Commands 32101..32162 of an editor window's menu and toolbar are the editor's own and run inside the
// kit (they reach the program as no message): 32101 new text, 32103 open a file, 32104 save, 32105
// save as; the others are only recorded.
inline constexpr int kOrdenEditorPrimera = 32101;
inline constexpr int kOrdenEditorUltima = 32162;
// Turns the current window into a text editor showing a file (a blank name: an empty, unnamed text).
// 0 done, 1 the file cannot be read (the window shows an empty text under that name).
[[nodiscard]] int edita_archivo(std::string_view archivo, int menu, int opciones, std::string_view tipos);
void pon_texto_editor(std::string_view texto);                    // replaces the whole text
void inserta_texto_editor(std::string_view texto, int posicion);  // 1-based; length + 1 appends
[[nodiscard]] std::string texto_editor();
[[nodiscard]] int longitud_editor();
[[nodiscard]] std::string archivo_editor();
[[nodiscard]] int guarda_editor();  // writes the text to its file: 0 done, 1 no file name, 2 write failed
// The command line under an editor (the command editor): its prompt and its text.
void indicador_orden(std::string_view indicador);
void pon_orden(std::string_view orden);
[[nodiscard]] std::string lee_orden();

// --- comunes.cpp: message boxes and the common dialogs ---
// Message box: botones kBotones*, icono kIcono*, defecto the default button's position; the text's
// lines are joined by CR LF; consola, when given, is what a batch run's echo prints for it (the lines
// unwrapped). Returns the position of the button chosen (0: closed by its close box).
int caja_mensaje(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo,
                 std::string_view consola = {});
// Open-file dialog: filtro "description|pattern|...||"; ruta in: initial folder, out: the path chosen
// (unchanged otherwise). Returns kElegido, kFallido or kCancelado.
int elige_archivo(int estilo, std::string_view filtro, std::string_view titulo, std::string& ruta);
int elige_carpeta(int estilo, std::string_view titulo, std::string& carpeta);
int elige_color(std::string_view titulo, std::int32_t& color);  // color in: offered, out: chosen

// --- headless.cpp, guion.cpp, transcripcion.cpp: what the headless backend was told and recorded ---
namespace sin_pantalla {
struct Caja {
    int botones, icono, defecto;
    std::string texto, titulo;  // Windows-1252, lines joined by CR LF
};
[[nodiscard]] const std::vector<Caja>& cajas();    // the boxes shown (the newest, bounded)
[[nodiscard]] std::string texto_panel(int panel);  // current text of a status-bar panel
[[nodiscard]] const std::vector<int>& partes();    // current status-bar layout
[[nodiscard]] int pitidos();                       // beeps asked for
// Forgets every window, dialog, state, script and record (the echo goes off); registered resources stay.
void reinicia();
// Batch runs and runs with a display: also print each box and each script error to the standard error,
// in UTF-8 (the errors recorded before the echo goes on are printed then).
void eco(bool activo);
// With the echo on: the lines of a message that shows in no box (the messages window's), on the
// standard error in UTF-8, trailing blanks dropped; nothing otherwise.
void eco_texto(std::string_view texto);

// The script: one action per line ("#" starts a comment), read from the file named by PONTREK_GUION at
// inicia or given here (replacing what is left). Actions, played when the program reads a message:
//   menu <id> [window]                  command from the window's menu, toolbar or open popup (kind 2)
//   push <id> [dialog]                  push button (kind 3); an edit field's id: Enter in that field
//   set <dialog> <field> <value...>     types a value (check box 0/1, radio 1, list: item number,
//                                       texts: the rest of the line, "\n" a line end); kind 10; in a
//                                       tree view chooses the leaf of a command id: kind 3 (valor1 the
//                                       tree's id), as a tree's selection arrives
//   focus <dialog> <field>              moves the focus (kind 10: field left, field entered)
//   tab <dialog> <page>                 chooses a page of the dialog's tab control (kind 11)
//   select <dialog> <grid> all|none|column <c>|cells <c1> <r1> <c2> <r2>   grid selection, no message
//   cell <dialog> <grid> <column> <row> <text>   types into a grid cell (kind 10)
//   key <code> [window]                 kind 1
//   mouse down|up|move <button> <x> <y> [state [window]]   kinds 4, 5, 6
//   wheel up|down [n [window]]          n wheel turns (kind 4, buttons 4 and 5)
//   redraw [window]  |  close [window]  |  resize <window> <width> <height>   kinds 7, 9, 8
//   tick [n [timer]]                    n ticks (kind 13) of the timer (1 when not named)
//   command <window> [text]             Enter in the window's command line (kind 14)
//   edit <window> text|append <text>    the user edits an editor's text
//   image <window> <file>               saves the window's image as it stands (PNG, or JPEG by name);
//                                       while a busy scope runs it waits for the scope's end
// Answers, taken when the program shows what they answer (each must come in its turn):
//   answer ok|yes|no|cancel|close       message box
//   file-dialog ok <path>|cancel|fail    folder-dialog ok <path>|cancel|fail
//   colour ok <r> <g> <b>|cancel         print-dialog ok|cancel
// Windows: a handle, or "frame" for 0. Policy when the script has nothing (more) to say: boxes take
// their default button; file, folder, colour and print dialogs are cancelled; a dialog the program
// waits on (a blocking wait, or three non-blocking reads in a row each after selecting it) gets its
// template's al_agotarse buttons once per showing (a modal one ends with the first); the main loop's
// wait gets the command set by modo_lote (once, when it can be chosen) and then the frame's close
// request (kind 9, window 0). Actions that a busy scope refuses wait in the script until it ends. An
// answer waits for what it answers, but a blocking wait of the idle program drops it as an error; a
// modal dialog takes only the actions addressed to it (another one ends it with its policy answer and
// is an error). Refused or malformed actions are errors (errores()) and are skipped; each error names
// the script's line (and its file, `archivo`, when given) and, with the echo on, is printed on the
// standard error too. Sizes and positions in pixels go up to 32767; wheel turns and ticks up to 1000.
void guion(std::string_view texto, std::string_view archivo = {});
// The script file named by PONTREK_GUION that inicia could not read (Windows-1252) and the system's
// reason, for the program to report; both empty when it was read or none was named.
struct GuionIlegible {
    std::string archivo, razon;
};
[[nodiscard]] const GuionIlegible& guion_ilegible();
[[nodiscard]] bool guion_agotado();
// The command the headless user chooses when the script is exhausted, before closing the frame
// (batch run: the analysis of the model loaded from the command line); 0: none.
void modo_lote(int orden);
void agotamiento_es_error(bool activo);  // tests: every use of the policy is also an error
[[nodiscard]] const std::vector<std::string>& transcripcion();  // one line per event (the newest, bounded)
[[nodiscard]] const std::vector<std::string>& errores();        // refused or malformed actions
[[nodiscard]] const std::vector<int>& cursores();               // the cursor shapes set (the newest, bounded)
}  // namespace sin_pantalla

}  // namespace kit

#include "platform/kit/graficos.h"

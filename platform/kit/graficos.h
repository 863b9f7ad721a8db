// platform/kit/graficos.h: the kit's grids, window images, printing and OpenGL contexts (included by
// kit.h; the other facilities of the kit are declared there).
//
// Conventions
// - A grid is a field of a dialog or tab page: it is named by the dialog number and the field id
//   (IdRejilla). Columns and rows are numbered from 1; a cell is addressed (column, row), as the
//   callers write it. The shown columns of a grid are a list of template columns (a template column
//   may be shown several times); a column number is a position in that list.
// - Texts are Windows-1252 on this side; files written here (text, HTML) are UTF-8. File names are
//   Windows-1252, trailing blanks dropped.
// - Colours are the kit's RGB words: red + 256 green + 65536 blue (255 is red); kColorDefecto
//   leaves the kit's own colour.
// - Images are RGBA, 8 bits a channel, rows from the top, no padding: pixel (x, y) of the window is at
//   4 (y ancho + x). Images are written opaque (the alpha channel is not saved).
// - Nothing here throws or ends the program: a call the grid cannot honour (a cell outside the grid,
//   an unknown grid) is ignored and recorded as an error (sin_pantalla::errores, also in the
//   transcript); operations that write files or need OpenGL return a status: 0 done, 1 failed
//   (recorded with the reason). A file the system refuses to write is not an error of the kit's: it is
//   kept with the system's reason among the failed writes (fileio), for the program to name once.
//   Files written, jobs printed and contexts made are transcript lines.
// - Headless: windows without an OpenGL context have no pixels; their image is their last clear
//   colour (white when never cleared) at their client size. OpenGL contexts are off-screen (Mesa's
//   EGL on the surfaceless platform, pbuffer surfaces), so drawing code runs and its pixels can be read.
//
//   grid of 3 shown columns over a template of 2 (shown list {1, 2, 2}):
//                 col 1 ("Nudo", I)  col 2 ("DX", D)  col 3 ("DX", D)
//     "1"   row 1        7              1.000E+00         ...
//     "SumFN" row 2      ...            (label set: moves with its row when sorted)
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

inline constexpr int kColorDefecto = -1;    // no colour of our own: the kit's
inline constexpr int kOrdenAscendente = 4;  // sort order codes, as the callers pass them
inline constexpr int kOrdenDescendente = 5;

// --- rejillas.cpp: grids ---
struct IdRejilla {
    int dialogo = 0;  // dialog or tab-page number that holds the grid
    int campo = 0;    // field id of the grid
};
enum class TipoCelda { entero, doble, texto };
// A column of a grid's template. A template is a resource: a table in code registered by number
// (registra_plantilla_rejilla), named by a dialog's grid field (CampoDialogo::grupo).
struct ColumnaPlantilla {
    std::string_view cabecera;  // header text
    TipoCelda tipo = TipoCelda::texto;
    int ancho = 0;             // width in dialog units
    std::string_view formato;  // default edit descriptor of double cells ("(en12.3)"); empty: kFormatoDoble
};
inline constexpr std::string_view kFormatoDoble = "(G13.5)";  // double cells without any format
// A rectangle of cells: columns and rows from first to last, both included. A selection of nothing is
// all zeros. The callers' information items 10, 11, 12 and 13 are primera_columna, primera_fila,
// ultima_columna and ultima_fila.
struct RangoRejilla {
    int primera_columna = 0, ultima_columna = 0;
    int primera_fila = 0, ultima_fila = 0;
};
struct ColoresCelda {
    int frente = kColorDefecto;  // text colour
    int fondo = kColorDefecto;   // background colour
};

// A template registered again replaces the earlier one (the table is copied).
void registra_plantilla_rejilla(int plantilla, std::span<const ColumnaPlantilla> columnas);
// Declares (or declares again, emptied) a grid of at most filas_maximas rows whose template is
// plantilla; it shows every template column once and has no rows. Returns 0; 1 with no template
// column or filas_maximas < 0 (nothing declared). Dialog loads do this for their grid fields.
[[nodiscard]] int crea_rejilla(IdRejilla id, int filas_maximas, std::span<const ColumnaPlantilla> plantilla);
[[nodiscard]] IdRejilla rejilla(int campo);  // the grid field of the current dialog
[[nodiscard]] bool existe_rejilla(IdRejilla id);
// Row count: rows added are empty, rows beyond the count are dropped; capped at the declared maximum.
void fija_filas_rejilla(IdRejilla id, int filas);
// Shown columns as template column numbers (1-based); cells keep their column positions, column
// labels go back to the template headers. A list naming no template column is refused.
void fija_columnas_rejilla(IdRejilla id, std::span<const int> columnas_plantilla);
void etiqueta_fila_rejilla(IdRejilla id, int fila, std::string_view texto);
void etiqueta_columna_rejilla(IdRejilla id, int columna, std::string_view texto);
void pon_celda_entero(IdRejilla id, int columna, int fila, std::int64_t valor);
// formato: an edit descriptor such as "(F10.3)", "(1PE12.3)", "(en12.3)"; empty: the column's default.
void pon_celda_doble(IdRejilla id, int columna, int fila, double valor, std::string_view formato = {});
void pon_celda_texto(IdRejilla id, int columna, int fila, std::string_view texto);
void colorea_celda(IdRejilla id, int columna, int fila, int frente, int fondo);
void limpia_rejilla(IdRejilla id);  // empties every cell and label, colours back to the kit's; keeps rows
void fija_solo_lectura_rejilla(IdRejilla id, bool solo_lectura);
// Sorts every row on a column (kOrdenAscendente, kOrdenDescendente): stable; row labels and colours
// move with their rows; whole-number and real columns compare numbers, text columns compare texts;
// empty cells go last in both orders.
void ordena_rejilla(IdRejilla id, int columna, int orden);
// Queries. A cell outside the grid or without a number: lee_celda_* return 1 (valor unchanged).
[[nodiscard]] int filas_rejilla(IdRejilla id);
// A count that grows with every change of what a grid shows (rows, columns, cells, labels, colours,
// selection); 0 for a grid that does not exist. A window redraws a grid only when it has moved on.
[[nodiscard]] std::uint64_t version_rejilla(IdRejilla id);
[[nodiscard]] int columnas_rejilla(IdRejilla id);
[[nodiscard]] int filas_maximas_rejilla(IdRejilla id);
[[nodiscard]] bool es_solo_lectura_rejilla(IdRejilla id);
[[nodiscard]] std::string texto_celda(IdRejilla id, int columna, int fila);  // as shown, no blanks around
[[nodiscard]] int lee_celda_entero(IdRejilla id, int columna, int fila, std::int64_t& valor);
[[nodiscard]] int lee_celda_doble(IdRejilla id, int columna, int fila, double& valor);
[[nodiscard]] ColoresCelda colores_celda(IdRejilla id, int columna, int fila);
[[nodiscard]] std::string etiqueta_fila(IdRejilla id, int fila);  // set label, else the row number
[[nodiscard]] std::string etiqueta_columna(IdRejilla id, int columna);
[[nodiscard]] RangoRejilla seleccion_rejilla(IdRejilla id);
void quita_seleccion_rejilla(
    IdRejilla id);  // ends the user's selection (a window shows it at its next refresh)
// Exports of a rectangle (cut to the grid; an empty rectangle fails). Text: a header line of column
// labels, then one line per row: its label and its cells, each column right-aligned to its widest
// text, two blanks between columns. HTML: a UTF-8 document titled titulo with one table of border
// borde; opcion 1 adds the column labels (first row) and the row labels (first column), 0 gives the
// cells alone; every text is escaped. Printing sends the text layout to the print spool.
[[nodiscard]] int guarda_rejilla(IdRejilla id, std::string_view ruta, RangoRejilla rango);
[[nodiscard]] int guarda_rejilla_html(IdRejilla id, std::string_view ruta, RangoRejilla rango, int opcion,
                                      std::string_view titulo, int borde);
[[nodiscard]] int imprime_rejilla(IdRejilla id, RangoRejilla rango);

// --- imagenes.cpp: images and image files ---
struct Imagen {
    int ancho = 0, alto = 0;         // pixels
    std::vector<std::uint8_t> rgba;  // 4 ancho alto bytes, rows from the top
};
[[nodiscard]] int guarda_png(std::string_view ruta, const Imagen& imagen);
[[nodiscard]] int lee_png(std::string_view ruta, Imagen& imagen);  // any PNG, as RGBA
[[nodiscard]] int guarda_jpeg(std::string_view ruta, const Imagen& imagen, int calidad = 90);  // 1..100
[[nodiscard]] int lee_jpeg(std::string_view ruta, Imagen& imagen);
// The image of a window: the pixels of its OpenGL context, or its client area in its last clear
// colour (white when never cleared).
[[nodiscard]] int imagen_ventana(int ventana, Imagen& imagen);
// Saves the image of a window: a ".jpg" or ".jpeg" name as JPEG, any other as PNG; a blank name puts
// it on the clipboard (kept by the kit: portapapeles()).
[[nodiscard]] int guarda_imagen_ventana(int ventana, std::string_view ruta);
[[nodiscard]] const Imagen& portapapeles();

// --- impresion.cpp: printing (headless: a spool folder of pages) ---
// Every job becomes one file of the spool folder, "trabajo_000001.ps" (texts: PostScript, A4,
// Courier) or "trabajo_000001.png" (images), numbered from the first number free under both extensions
// (a job of an earlier or a concurrent run is never overwritten), and one transcript line naming the
// file, its pages and the options in force. With real windows FLTK draws every job: on the printer that
// PRINTER or LPDEST names (the line names it), else as the spool's PostScript file "trabajo_000001.ps"
// (images too). A job that fails leaves no file.
void fija_cola_impresion(std::string_view carpeta);  // default: the system's temporary folder
                                                     // + "pontrek2024_impresion"
[[nodiscard]] std::string cola_impresion();
// The print-options dialog: 1 confirmed, 0 cancelled (headless: the script's "print-dialog" answer,
// else cancelled).
[[nodiscard]] int dialogo_impresion();
[[nodiscard]] bool impresion_confirmada();  // the answer of the last print-options dialog
// Options of the window-image print and of the hardcopy, by option number (values kept, recorded
// with each job; their meaning is the caller's layout wish, the spool keeps the window's pixels).
void opcion_imprime_imagen(int opcion, int valor);
void opcion_copia(int opcion, int valor);
[[nodiscard]] int imprime_imagen(int ventana);  // the window's image as one page
// Hardcopy: begun (with the hardcopy options in force), then its output: the window's image as one
// page, which ends it (an output without a hardcopy begun fails).
void inicia_copia();
[[nodiscard]] int salida_copia(int ventana);
// A text job: the lines on pages (a heading with the title on each).
[[nodiscard]] int imprime_texto(std::string_view titulo, std::span<const std::string> lineas);
[[nodiscard]] int trabajos_impresos();  // jobs spooled since the start (or the last reset)
// The file or printer ("impresora <name>") that received the last job (Windows-1252; empty: none yet).
[[nodiscard]] const std::string& destino_impresion();

// --- gl.cpp: an OpenGL context per graphics window ---
// Each context is a compatibility-profile context with RGBA 8-bit colour and a 24-bit depth buffer
// of the window's size; the contexts share their display lists (a list compiled while one window is
// selected draws in every other), which live until libera_gl_todo. Selecting a window makes its
// context current; selecting window 0 leaves none current. Release at shutdown with libera_gl_todo.
// With real windows the window must be on the screen: its client area shows the context's drawing
// (double buffered: intercambia_gl shows the frame) and its pixels are read from its back buffer.
[[nodiscard]] int crea_contexto_gl(int ventana, int ancho, int alto);  // 1: no OpenGL to be had
[[nodiscard]] int selecciona_gl(int ventana);
[[nodiscard]] int redimensiona_gl(int ventana, int ancho, int alto);  // keeps the display lists
[[nodiscard]] int lee_pixeles_gl(int ventana, Imagen& imagen);
void intercambia_gl(int ventana);  // ends the frame: everything drawn is in the pixels
// Frames drawn when their pixels are wanted. dibuja_cuadro_gl: the rest of a frame of the current window,
// dibujo making its GL calls under the state the caller left. A real window draws it now. Nobody sees
// an off-screen window's pixels until they are read, so it keeps the frame and draws it when
// lee_pixeles_gl reads them (its picture is out of date meanwhile; the GL state is the caller's until
// then): a frame kept replaces the one kept before, so it must cover every pixel the earlier one drew.
// descarta_cuadro_gl drops the kept frame of a window about to be cleared; a resize or a release drops
// it too. aplaza_cuadros_gl(false) draws off-screen frames at once as well (on by default, again after
// libera_gl_todo), for the drawing's benchmarks and for comparisons with the eager picture.
void dibuja_cuadro_gl(int ventana, std::function<void()> dibujo);
void descarta_cuadro_gl(int ventana);
[[nodiscard]] bool cuadro_pendiente_gl(int ventana);
void aplaza_cuadros_gl(bool activo);
// Whole drawings put off in the same way. cuadros_aplazados: true while off-screen frames are kept (the
// headless kit with aplaza_cuadros_gl on), so a drawing nobody sees yet may be left undone.
// prepara_lectura_gl: what must run before any window's pixels are read (the drawing left undone);
// lee_pixeles_gl and imagen_ventana call it first. It stays across libera_gl_todo; empty: nothing.
[[nodiscard]] bool cuadros_aplazados();
void prepara_lectura_gl(std::function<void()> preparacion);
void libera_gl(int ventana);
void libera_gl_todo();
[[nodiscard]] bool tiene_contexto_gl(int ventana);
[[nodiscard]] int ventana_gl_actual();  // 0: none
// Quick redraws straight to the window of the current context: while on, drawing goes on into the
// picture the window keeps (real windows: the back buffer, which holds the whole last frame; off-screen:
// its only buffer); off shows that picture whole at once (a copy of the back buffer to the front), so
// the window shows the same pixels, inside and outside what the quick redraw touched, as are read back.
void dibujo_directo_gl(bool activo);
// Rubber-band input over the current context's window: from the press point (x0, y0; pixels from the
// top left) the user drags a rectangle (forma 3) or an ellipse (forma 5), drawn in XOR straight to the
// window and erased at the end, until a message other than a mouse move arrives (moves and releases are
// enabled meanwhile); the moves are taken, the ending message is consumed. Returns its kind (5: a button
// release; 0 when none can come) and its position in fin_x, fin_y (the last move's while it carries none).
[[nodiscard]] int banda_elastica_gl(int forma, int x0, int y0, int& fin_x, int& fin_y);

// --- texto_gl.cpp: OpenGL text from FreeType glyphs, the same in both backends ---
// Glyphs of the character codes 32..255 (Windows-1252, codes it leaves undefined are blank glyphs that
// still advance) from the DejaVu faces of fonts-dejavu-core: face 1 Serif, 2 Sans Mono, 3 Sans, 4 Serif,
// bold the Bold files. Glyph lists lie at base + code - 32 and need a current context.
inline constexpr unsigned kPrimeraListaFija = 2302;  // the model view's fixed lists 2302..2312
inline constexpr unsigned kUltimaListaFija = 2312;
struct FuenteGl {
    int cara = 3;          // 1..4
    bool negrita = false;  // the Bold file of the face
    int alto = 0;          // character height, pixels (the em)
    int ancho = 0;         // average character width, pixels: the em is twice as wide (0: square em)
    int escape = 0;        // direction of the text, tenths of a degree counter-clockwise
};
// n consecutive new display lists that never take the fixed numbers: the first, or 0 none to be had.
// Lists are neither reserved nor built while a list is being compiled (0, or 2 for the glyph builds).
[[nodiscard]] unsigned reserva_listas_gl(int n);
// Bitmap glyphs (glBitmap at the raster position, which they advance). 0 built, 1 the face's file could
// not be opened, 2 a glyph could not be made (the lists before it are built). avances, when given (224
// entries), receives each glyph's advance along the text direction in pixels.
[[nodiscard]] int glifos_mapa_bits_gl(unsigned base, const FuenteGl& fuente, std::span<float> avances = {});
// Polygon glyphs one unit per em: the front face tessellated at z = 0, the back at z = -fondo, the sides
// between (a depth of 0 gives flat glyphs); each list ends translating by the glyph's advance along x.
// Returns as glifos_mapa_bits_gl.
[[nodiscard]] int glifos_contorno_gl(unsigned base, const FuenteGl& fuente, float fondo);
// The fonts' folder (fonts-dejavu-core), and the file of a face (empty for a face outside 1..4).
[[nodiscard]] std::string archivo_fuente_gl(int cara, bool negrita);
// The kit's own GL text: a text drawn with the polygon glyphs of the selected face, one unit high, its
// reference point at the origin of the current model-view matrix: justification 0 left, 1 centred,
// 2 right (by the sum of the advances). Bytes below 32 and 127 are blanks. Lists are made at the first
// use in a share group and again once the contexts that held them are gone.
void fuente_texto_gl(int cara, bool negrita);
void justifica_texto_gl(int justificacion);
void dibuja_texto_gl(std::string_view texto);

// --- Hooks for the rest of the kit (dialog loads and unloads, the headless script) ---
namespace detalle {
// A dialog's grid field loaded: the grid from its registered template. Returns 0; 1 unknown template
// (recorded; no grid).
[[nodiscard]] int carga_rejilla(IdRejilla id, int filas_maximas, int plantilla);
void descarta_rejillas(int dialogo);                        // the dialog was unloaded: its grids go
void selecciona_rejilla(IdRejilla id, RangoRejilla rango);  // the user's selection (cut to the grid)
// The user typed texto into a cell: refused (1) in a read-only grid or outside it; a number is taken
// as such in a whole-number or real column.
[[nodiscard]] int edita_celda(IdRejilla id, int columna, int fila, std::string_view texto);
}  // namespace detalle

namespace sin_pantalla {
// Forgets every grid (templates stay registered), the clipboard and the print state; releases every
// OpenGL context.
void reinicia_graficos();
}  // namespace sin_pantalla

}  // namespace kit

// input/archivos_texto.h: logical units and file opening; locating texts in data files; keyword blocks
// (their conventions stand with their routines, below).
//
// Conventions
// - Units (the one table is platform/fileio/fileio.h): 5 keyboard and 6 screen, the console, never
//   opened or closed here; 31..45 the pool of files opened by name (kPoolNombresPrimera..Ultima), handed
//   out lowest free unit first and marked taken until the file is closed by name. The job files' units
//   10..29 never come here.
// - Console names, each with its unit, in this order:
//     TECLADO 5, PANTALLA 6, teclado 5, pantalla 6, Teclado 5, Pantalla 6,
//     KEYBOARD 5, SCREEN 6, keyboard 5, screen 6, Keyboard 5, Screen 6.
//   A file name is a console name only when the whole name, trailing blanks dropped, is one of them:
//   "TECLADOS.DAT" is a file.
// - File names are texts of any length (the blocks hold them in 256 blank-padded characters); records
//   write them as the caller passes them.
// - Form word: its first character, "F" formatted (a text file of lines) or "U" unformatted (binary
//   records); nothing else is accepted, lower case neither.
// - Lines searched: each read takes one record as exactly 80 characters (cut or blank padded), in
//   Windows-1252 (platform/fileio decodes UTF-8 lines first and drops the CR of CR LF), so column rules
//   and headers with "Ñ" work on files in either encoding. Texts compare byte by byte, case counts.
// - Search text: up to 80 characters; trailing blanks ignored, leading blanks count.
// - Delimited text list: the first character is the delimiter; each later delimiter closes a piece; at
//   most 5 pieces of at most 40 characters; characters after the last delimiter are ignored; an empty
//   piece counts among the 5 but is never matched; a list with no non-empty piece is no list ("//").
//       "/A//B/"  ->  pieces "A", "", "B" (count 3, two searched)
//       ".*.>.EOF."  ->  "*", ">", "EOF"
// - Modes, for a window of columns s..e equal to the text:
//     TEXTO   any window
//     TEXTOC  a whole word: s = 1 or column s-1 blank, and e >= 79 or column e+1 blank; a failing window
//             lets the scan go on
//     LINEA   alone on its line: columns 1..s-1 separators (blank, comma, tab, NUL), and e >= 79 or
//             columns e+1..80 separators; a failing window gives the line up
//   (79, not 80: a text ending in column 79 or 80 needs nothing after it.) Any other mode word is an
//   error raised the first time a window equals the text.
// - Windows examined, in order of start column, e at most 80 (the line width):
//     the text (LOCTEX, LOCBUS)   the scan stops at the first start column that holds "!"
//     an initial text (LOCINI)    the scan stops at the first window whose last character is "!" or '"'
//     a final text                anywhere on the line
// - Found flag of LOCTEX: 0 found (the next line read is the one after it), 1 not found (the file at its
//   end, or at the line holding a final text), 2 none of the initial texts found.
// - Switch array: its first element is the warnings switch VA of ControlEjecucion (an empty span reads
//   as 0); when it is not 0 a text not found is reported in the errors file.
// - Results: 0 done, 1 failed; UNICON 1 for a console name; LOCINI and LOCBUS 0 found, 1 not found,
//   2 failed.
//
// Messages: records of the errors file (IUERR of Ficheros; nothing is written while it is 0 or less),
// each error opening with the header "** ERROR ** En unidades lógicas (nnnn)" (cabecera_ul) followed by
// the records listed in mensaje_ul below; names and texts as passed, numbers in the record layer's free
// format. The mode errors and the not-found warnings have no number.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/fileio/fileio.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace input {

inline constexpr int kUnidadesPool = fileio::kPoolNombresUltima - fileio::kPoolNombresPrimera + 1;  // 15
inline constexpr int kAnchoLinea = 80;           // characters of every line read by the text location
inline constexpr int kLongitudListaMaxima = 80;  // characters of a delimited text list, at least 2
inline constexpr int kTextosMaximos = 5;         // pieces taken from a list
inline constexpr int kLongitudTextoMaxima = 40;  // characters of one piece

// The pool of units of files opened by name.
struct PoolUnidades {
    std::array<std::int32_t, kUnidadesPool> tomada{};  // flag of unit 31 + i: 0 free, 1 taken
};
extern PoolUnidades pool_unidades;
// Frees every pool unit: at program start (and in tests); nothing resets the pool while the program runs.
void reinicia_pool_unidades();

// The pieces of a delimited text list.
struct TextosDelimitados {
    std::int32_t cuenta = 0;                                // pieces taken, 0..5, empty ones included
    std::array<std::int32_t, kTextosMaximos> longitudes{};  // length of each piece, 0..40 (0: empty)
    std::array<store::Texto<kLongitudTextoMaxima>, kTextosMaximos> textos;  // the pieces, blank padded
    bool no_vacia = false;                                                  // some piece is not empty
    // Piece i (0-based) without its padding.
    [[nodiscard]] std::string_view texto(int i) const {
        return textos[static_cast<std::size_t>(i)].vista().substr(0, static_cast<std::size_t>(longitudes[i]));
    }
};

// The numbers of the family's errors: the message index. After the header record each writes the records
// listed (parts of one record joined by "+").
namespace mensaje_ul {
// ABRARC: "   Fallo en open de" + name + " (" + status + ")"; none for a file the system refuses to write
// (the program names it).
inline constexpr int kFalloAperturaArc = 1000;
// ABRARC: "   Forma incorrecta (" + first character of the form + ") para el archivo " + name.
inline constexpr int kFormaArc = 1010;
// ABRARE: "   El archivo " + the first 55 characters of the name + " no existe".
inline constexpr int kNoExiste = 1100;
// ABRARE: "   Fallo en inquire de" + name + " (" + status + ")".
inline constexpr int kFalloConsultaAre = 1110;
// ABRARE: "   Fallo en open de" + name + " (" + status + ")".
inline constexpr int kFalloAperturaAre = 1120;
// ABRARE: "   Forma incorrecta (" + first character of the form + ") para el archivo " + name.
inline constexpr int kFormaAre = 1130;
// CIEARC, not a failure: the header and "   El archivo:" + name + " no existe" (the name whole, trailing
// blanks dropped), shown with SEGUIR_NoA 40 columns wide (warnings file only); IESTADO becomes 1.
inline constexpr int kCierraNoExiste = 1200;
// CIEARC: "   Fallo en inquire de" + name + " (" + status + ")".
inline constexpr int kFalloConsultaCie = 1210;
// CIEARC: "   Fallo en close de" + name + " (" + status + ")".
inline constexpr int kFalloCierre = 1220;
// LOCTEX, LOCBUS: "   Texto a localizar, muy largo:"; "  " + text.
inline constexpr int kTextoLargo = 1500;
// LOCTEX, LOCBUS: "   El texto a localizar es blanco".
inline constexpr int kTextoBlanco = 1540;
// List splitting: "   Subtexto" + number of the piece + " fuera de rango" (a piece over 40 characters).
inline constexpr int kSubtextoLargo = 1550;
// LOCINI: "   Fallo en lectura de " + name; "   Durante la localizacion de los textos iniciales"; texts.
inline constexpr int kLecturaIniciales = 1580;
// LOCINI, rewinding: "   Fallo en reposicionado de " + name; "   Durante la localizacion de los textos
// iniciales "; "  " + texts; "   (ios=" + status + ")".
inline constexpr int kRebobinaIniciales = 1581;
// LOCINI, backspacing: as 1581 with "   Tras la localizacion de los textos iniciales ".
inline constexpr int kRetrocedeIniciales = 1582;
// LOCTEX, LOCBUS: "   Fallo en lectura de " + name; "   Durante la localizacion de " + text.
inline constexpr int kLectura = 1590;
// LOCTEX, LOCBUS, rewinding: "   Fallo en reposicionado de " + name; "   Durante la localizacion de " +
// text; "   (ios=" + status + ")".
inline constexpr int kRebobina = 1591;
// LOCTEX, LOCBUS, backspacing: as 1591 with "   Tras la localizacion de " + text.
inline constexpr int kRetrocede = 1592;
// List splitting: "   Texto, fuera de rango:"; "  " + the list (a list shorter than 2 or over 80).
inline constexpr int kListaFueraDeRango = 1600;
// Taking a unit: "   No hay unidades libres" (ABRARC and ABRARE add "          Durante la apertura de " +
// name).
inline constexpr int kSinUnidades = 2000;
// Returning a unit: "   Unidad " + unit + " inexistente" (a unit outside 31..45).
inline constexpr int kUnidadInexistente = 2010;
// UNILOG: "   Operacion incorrecta para UNILOG: " + operation word.
inline constexpr int kOperacionUnilog = 2020;
}  // namespace mensaje_ul

// The header record of error `numero`: "** ERROR ** En unidades lógicas (numero)".
[[nodiscard]] std::string cabecera_ul(int numero);
// One list-directed record in the errors file (nothing while IUERR is 0 or less).
void registra_err(std::initializer_list<fileio::Elemento> elementos);
// The pieces of a delimited list for the records: each as its 40 characters followed by " , ".
[[nodiscard]] std::string lista_de(const TextosDelimitados& piezas);
// Whether the switch array asks for warnings (its first element, VA, is not 0; an empty array: no).
[[nodiscard]] bool avisos(std::span<const std::int32_t> interruptores);

// --- unidades.cpp ---
// ABRARC = ABRe un ARChivo: opens a file for writing (created when missing) on a pool unit.
[[nodiscard]] int ABRARC(std::string_view nombre, std::string_view forma, int& unidad);
// ABRARE = ABRe un ARchivo Existente: the unit an existing file is open on, or opens it on a pool unit.
[[nodiscard]] int ABRARE(std::string_view nombre, std::string_view forma, int& unidad,
                         fileio::Acceso acceso = fileio::Acceso::lectura_escritura);
// CIEARC = CIErra un ARChivo: closes a file by name (kept) and returns its unit to the pool.
[[nodiscard]] int CIEARC(std::string_view nombre);
// UNILOG = UNIdad LOGica: "ABRIR " takes the lowest free pool unit, "CERRAR" returns a unit to the pool.
[[nodiscard]] int UNILOG(std::string_view operacion, int& unidad);
// UNICON = UNIdad de CONsola: 1 and the console unit for a console name, 0 (unit untouched) otherwise.
[[nodiscard]] int UNICON(std::string_view nombre, int& unidad);

// --- localiza.cpp ---
// LOCTEX = LOCaliza un TEXto: positions a file after the first line that holds a text.
[[nodiscard]] int LOCTEX(std::string_view nombre, std::string_view texto, std::string_view iniciales,
                         std::string_view finales, std::string_view modo, int& unidad,
                         std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// LOCINI = LOCaliza los textos INIciales: positions a file after the first line holding one of them.
[[nodiscard]] int LOCINI(int unidad, int ancho, const TextosDelimitados& iniciales, std::string_view nombre,
                         std::string_view modo, std::span<const std::int32_t> interruptores,
                         std::int32_t& encontrado);
// LOCBUS = LOCaliza, BUSqueda: the search stage of LOCTEX on an open unit, with a line width.
[[nodiscard]] int LOCBUS(int unidad, std::string_view texto, int ancho, const TextosDelimitados& finales,
                         bool con_iniciales, std::string_view nombre, std::string_view modo,
                         std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// DIVTEX = DIVide un TEXto: splits a delimited text list into its pieces.
[[nodiscard]] int DIVTEX(std::string_view lista, TextosDelimitados& piezas);

// --- bloques_clave.cpp ---
// Keyword blocks: a header line followed by lines of items "identifier [=] value", several to a line,
// ended by the next header (or the end of the file). A reader copies the block once into BLOQUE, fetches
// each setting it knows by identifier, keeping its own default when none is delivered, and deletes it:
//     COPBLQ(archivo, "BLOQUE  ", ".>CHEQUEO DE DATOS.", ".*.>.EOF.", "LINEA", va, hallado);
//     if (hallado == 0) { VARBLQ_A("VA", va_txt, va, hallado); VARBLQ_A("ECO", eco_txt, va, hallado); ... }
//     BORBLQ(va, hallado);
// - Final texts: a piece whose first three characters are "EOF" or "eof" is not searched for; it says
//   that the end of the file ends the block too (QUIEOF). Any other piece ends the block at the first
//   line holding it in a window ending by column 79 and starting before any "!" or double quote of the
//   line; the mode applies to the initial texts only. Neither the initial nor the final line is copied;
//   the file is left on the final line (read next) or rewound when the file ended.
// - Items are found by the field decoder: "NINC 5", "NINC = 5" and "NINC= 5" are items, "NINC=5" is
//   one word. Identifiers are matched on their first 8 characters (keys: the identifier, and the
//   identifier with "=" after it when it is shorter than 8 and does not end in "="), only in fields
//   decoded as words: a general-parameter name, a saved list name or an expression is never found. The
//   first line, and in it the first field, holding the identifier decides.
// - Values by kind: E integer (ENTE), R single (REAL), D double (DOBL), A text (a word, or the characters
//   between quotes). VARBLQ_E takes E; VARBLQ_R and VARBLQ_D take R and D; VARBLQ_A takes A; VARBLQ_AF
//   takes all and tells which. A word goes into AVATO (width W, 1..12) blank padded; a quoted text
//   replaces the first min(n, W) characters of AVATO and leaves the rest.
// - Found flag: COPBLQ 0 copied (BLOQUE holds the lines, or does not exist when none was copied),
//   2 no initial text, 3 the file ended with final texts left and the end not accepted; look-ups 0 value
//   delivered, 1 none (absent, no value, unusable or refused value; also after a failure); BORBLQ and
//   LISBLQ 4 no BLOQUE, else 0.
// - Warnings (records of the errors file, only when the first switch VA is not 0) leave the result 0;
//   with ControlEjecucion.CHEDAT on, every value found is echoed to the evolution file (IUEVD):
//   " " + identifier right-aligned in 8 + "= " + value (I5, E15.8, D15.8 or A12) + "(D) " in column 30,
//   written before the type check, so also for a value then refused.
// - The look-ups decode each block line as the current line (LINLEC and the fields are overwritten) with
//   no parameter assignment and no list definition; SINASIG and the decoder's flags are as before after.

// The store array of the copied block: "BLOQUE  ", A80, lines x 1 x 1, under the prefix current at the
// copy; one at a time.
inline constexpr store::Nombre kBloque{"BLOQUE  "};
inline constexpr std::string_view kTipoBloque = "A80";
inline constexpr int kLineasTramoBloque = 100;  // lines BLOQUE is created with and grows by

namespace mensaje_ul {
// COPBLQ, reading: "   Fallo en lectura de " + file; "   Durante la copia en el archivo " + destination.
inline constexpr int kLecturaCopia = 1640;
// COPBLQ, writing to a file: "   Fallo en escritura de " + destination; "   Durante la copia del archivo " +
// file.
inline constexpr int kEscrituraCopia = 1650;
// COPBLQ, rewinding: "   Fallo en reposicionado de " + file; "   Durante la copia del archivo " +
// destination; "   ios=" + status + ")".
inline constexpr int kRebobinaCopia = 1651;
// COPBLQ, backspacing at a final text: "   Fallo en reposicionado de " + file; "   Tras la copia del
// archivo " + destination; "   (ios=" + status + ")".
inline constexpr int kRetrocedeCopia = 1652;
// Look-ups: "   El identificador de variable es blanco".
inline constexpr int kIdentificadorBlanco = 1700;
// Look-ups: "   Bloque alfanumerico " + "BLOQUE  " + " no definido".
inline constexpr int kBloqueNoDefinido = 1720;
// Unnumbered, VARBLQ_A and VARBLQ_AF on a word for a W outside 1..12:
// "**ERROR**. Longitud" + " de AVATO mal:" + W.
}  // namespace mensaje_ul

// COPBLQ = COPia un BLoQue: copies the lines between an initial and a final text into BLOQUE or a file.
[[nodiscard]] int COPBLQ(std::string_view nombre, std::string_view destino, std::string_view iniciales,
                         std::string_view finales, std::string_view modo,
                         std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// QUIEOF = QUIta EOF: removes the first final piece beginning "EOF" or "eof"; fin_aceptado tells it was.
void QUIEOF(TextosDelimitados& finales, bool& fin_aceptado);
// VARBLQ_E = VARiable del BLoQue, Entera: the integer written after an identifier in BLOQUE.
[[nodiscard]] int VARBLQ_E(std::string_view identificador, std::int32_t& valor,
                           std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// VARBLQ_R = VARiable del BLoQue, Real: the single real (of a real or double value).
[[nodiscard]] int VARBLQ_R(std::string_view identificador, float& valor,
                           std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// VARBLQ_D = VARiable del BLoQue, Doble: the double (of a real or double value).
[[nodiscard]] int VARBLQ_D(std::string_view identificador, double& valor,
                           std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// VARBLQ_A = VARiable del BLoQue, Alfanumerica: the text (a word or a quoted text) into AVATO.
[[nodiscard]] int VARBLQ_A(std::string_view identificador, std::span<char> avato,
                           std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// VARBLQ_AF = VARiable del BLoQue, Alfanumerica o Flotante: the value whatever its kind, and its letter.
[[nodiscard]] int VARBLQ_AF(std::string_view identificador, std::int32_t& entero, float& real, double& doble,
                            std::span<char> avato, char& tipo, std::span<const std::int32_t> interruptores,
                            std::int32_t& encontrado);
// BORBLQ = BORra el BLoQue: deletes BLOQUE.
[[nodiscard]] int BORBLQ(std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// LISBLQ = LISta el BLoQue: writes the lines of BLOQUE to the evolution file.
[[nodiscard]] int LISBLQ(std::span<const std::int32_t> interruptores, std::int32_t& encontrado);

}  // namespace input

// input/archivos_texto.h: logical units and file opening; locating texts in data files.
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
// ABRARC: "   Fallo en open de" + name + " (" + status + ")".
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
// CIEARC, not a failure: the header and "   El archivo:" + name + " no existe" (cut to 80) are lines 1-2
// of TextoMensajes, shown with SEGUIR_NoA 40 columns wide (warnings file only); IESTADO becomes 1.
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

// --- unidades.cpp ---
// ABRARC = ABRe un ARChivo: opens a file for writing (created when missing) on a pool unit.
[[nodiscard]] int ABRARC(std::string_view nombre, std::string_view forma, int& unidad);
// ABRARE = ABRe un ARchivo Existente: the unit an existing file is open on, or opens it on a pool unit.
[[nodiscard]] int ABRARE(std::string_view nombre, std::string_view forma, int& unidad);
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

}  // namespace input

// input/lenguaje.h: the input language of the text data files: the line reader and its control lines,
// the current line and its field decoder, integer lists and named lists, the general-parameter table,
// its block and assignments, and the arithmetic expression interpreter.
//
// Conventions
// - Texts are Windows-1252, one byte per character; columns and fields are numbered from 1. The
//   fixed arrays of the blocks are Tabla<T, N>, read as in the language: TIPCAM(k) is field k, 1..N.
// - A record of the model data file (unit IUENT of store::ficheros) is read as 150 characters; the
//   reader drops the comment (from the first "!"), puts blanks around "=" signs and keeps 100
//   characters: the current line LINLEC.
// - Fields: at most 30 per line, separated by blanks, commas, tabs and NUL characters; a quoted text
//   "..." and a list in braces {...} are one field each. Field kinds (TIPCAM, 4 characters):
//     ENTE integer   REAL single   DOBL double   (numbers, general parameters or expressions)
//     ALFA word      TIRA quoted text (RVALCAM = length + (first column inside + 0.5) / 100)
//     COMN blank line, or quotes with fewer than 2 characters inside
//     LISA list in braces   LIST saved named list, or field 1 of a list-definition line
//     blank: a word of 80 characters or more, and the fields beyond NCAMPOS
// - Number rule: without point and exponent letter an integer of magnitude up to 2147483647 is ENTE
//   (DVALCAM the exact integer); with exponent letter E it is REAL; with D, or with more than 8
//   significant digits, DOBL; a REAL whose decimal exponent passes +-37 is DOBL; a DOBL whose decimal
//   exponent passes +-307 is out of range (record on the errors file, DOBL with every value 0).
// - Control lines, upper case, compared on leading characters:
//     IF a op b THEN / ELSEIF a op b THEN / ELSE / ENDIF     (op: < = > >= <= /=, single precision)
//     IF a op b GOTO ...  skips every line up to the next line "-1 CONTINUE"
//     DO var i j [k] ... ENDDO   the body (at most 100 lines, control lines included) is recorded and
//                                then replayed with var = i, i+k, ... up to j (at least one pass);
//                                EXIT ends the loop and CYCLE the pass, inside a replayed body
//   IF blocks nest up to kMaxNivelesIf levels and each remembers whether a branch was taken; loops
//   nest up to kMaxBuclesDo levels. The loop variable is a general parameter of kind ENTE while the
//   loop runs. A refused loop (step 0, empty body, body over 100 lines, parameter table full, variable
//   already a parameter, malformed line, too deep) is skipped up to its ENDDO with a message and
//   IESTADO = 1.
// - Parameter names are case-sensitive (8 characters, trailing blanks ignored); function names of
//   expressions are not. Expressions: + - * / ** ^, brackets, the functions cos sin tan exp log log10
//   sqrt acos asin atan cosh sinh tanh nint int abs, numbers with exponent letters e E d D, and the
//   general parameters. Priorities ^ ** over * / over + -; all left-associative (2^3^2 = 64); a
//   leading sign applies to 0 (-2^2 = -4); a sign after an operator applies to the next operand
//   (2*-3 = -6, 2^-1 = 0.5).
// - Integer lists: the items in braces {...} (or the fields of a line from a given field): integers, a
//   range "i A j [SALTO k]" (a missing or zero step is 1, with a warning), or a first word beginning
//   with T (every integer between the reader's bounds). A word beginning with ":" or "&" goes on with
//   the fields of the next line; "{}" takes the next line. Numbers are clamped to the bounds and the list
//   is sorted ascending, duplicates kept:
//       {5 1 3 3} -> 1 3 3 5     {1 A 10 SALTO 4} -> 1 5 9     {10 A 1 SALTO -3} -> 1 4 7 10
//   Warning codes of the expanders (the last one set stays): 0 none; 2 step taken as 1; 3 range against
//   its step (dropped with its start); 4 range word without an integer before or after it; 5 item of
//   another kind (skipped); 6 list too long (the first elements stay, unsorted); and of MLISTA and
//   MLISTA_B: 7 the list was not defined (name refused, table full or a store failure; IESTADO = 1).
// - Named lists: a line "LISTxxxx {items}", or "name = {items}" where assignments are on, saves a list
//   under its first word; a later word equal to that name is a field of kind LIST, recalled by RECLIS.
//   A name may replace only a named list: a name that any other store array bears (under any owner
//   prefix) is refused.
// - Assignments (ASIGACT 1, SINASIG 0, outside skipped regions): a line "name = value" of three fields
//   changes an existing parameter (its kind stays) or defines a new variable of the value's kind;
//   reserved names (NombresReservados), names over 8 characters and a 101st entry are refused.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/texto.h"

namespace input {

// A fixed array numbered from 1, as the language numbers fields and entries: t(1) .. t(N).
template <typename T, std::size_t N>
struct Tabla {
    std::array<T, N> v{};
    [[nodiscard]] T& operator()(int k) {
        assert(k >= 1 && static_cast<std::size_t>(k) <= N);
        return v[static_cast<std::size_t>(k - 1)];
    }
    [[nodiscard]] const T& operator()(int k) const {
        assert(k >= 1 && static_cast<std::size_t>(k) <= N);
        return v[static_cast<std::size_t>(k - 1)];
    }
    [[nodiscard]] static constexpr int size() { return static_cast<int>(N); }
};

inline constexpr int kMaxCampos = 30;          // fields of a line
inline constexpr int kLongitudLinea = 100;     // characters of the current line
inline constexpr int kLongitudRegistro = 150;  // characters read from a record of the data file
inline constexpr int kMaxLisLec = 100'000;     // elements of the list buffer LISLEC
inline constexpr int kMaxParametros = 100;     // entries of the general-parameter table
inline constexpr int kMaxLineasDo = 100;       // lines of a recorded loop body
inline constexpr int kMaxNivelesIf = 10;       // nested IF blocks
inline constexpr int kMaxBuclesDo = 5;         // nested DO loops
inline constexpr int kMaxExpresion = 100;      // characters of an expression text (trailing blanks aside)
inline constexpr int kMaxListas = 100;         // entries of the table of named lists
inline constexpr std::int64_t kMaxPasadasDo = 1'000'000;      // passes of one DO loop
inline constexpr int kMaxElementosLista = 5000;               // elements of one named list
inline constexpr std::int32_t kMinEnteroLista = -2147483647;  // bounds of LECLISTA and MLISTA
inline constexpr std::int32_t kMaxEnteroLista = 2147483647;

// Field kinds.
inline constexpr std::string_view kEnte = "ENTE";
inline constexpr std::string_view kReal = "REAL";
inline constexpr std::string_view kDobl = "DOBL";
inline constexpr std::string_view kAlfa = "ALFA";
inline constexpr std::string_view kTira = "TIRA";
inline constexpr std::string_view kComn = "COMN";
inline constexpr std::string_view kLisa = "LISA";
inline constexpr std::string_view kList = "LIST";

// ---------------------------------------------------------------------------------------------------
// Data blocks

// The parts of the current line that ESTLIN saves and restores.
struct CamposLinea {
    store::Texto<100> LINLEC;                      // the current line
    Tabla<store::Texto<4>, kMaxCampos> TIPCAM;     // kind of field k (see Conventions)
    Tabla<std::int32_t, kMaxCampos> IVALCAM;       // integer value of field k
    Tabla<float, kMaxCampos> RVALCAM;              // single value of field k (TIRA: length.column)
    Tabla<double, kMaxCampos> DVALCAM;             // double value of field k
    Tabla<store::Texto<4>, kMaxCampos> CABCAM;     // first 4 characters of field k
    Tabla<store::Texto<8>, kMaxCampos> TXT8CAM;    // first 8, 12, 24, 48, 80 characters of field k,
    Tabla<store::Texto<12>, kMaxCampos> TXT12CAM;  // blank padded
    Tabla<store::Texto<24>, kMaxCampos> TXT24CAM;
    Tabla<store::Texto<48>, kMaxCampos> TXT48CAM;
    Tabla<store::Texto<80>, kMaxCampos> TXT80CAM;
    Tabla<std::int32_t, kMaxCampos> fuera_de_rango;  // 1 when field k is a number past the decoder's range
                                                     // (kind DOBL, value 0, recorded in the errors file)
    std::int32_t NLINEA = 0;  // number in its file of the record the current line came from (a line of
                              // a replayed loop body: the number of that body line); 0 when unknown
};

// LectorLineas: the current line, its fields and the decoder's switches.
struct LectorLineas : CamposLinea {
    std::int32_t NCAMPOS = 0;                // fields of the current line, 1..30 after a decode
    std::int32_t NLISLEC = 0;                // entries of LISLEC, 0..kMaxLisLec
    Tabla<std::int32_t, kMaxLisLec> LISLEC;  // list buffer of the list readers
    CamposLinea guardada;                    // the save area of ESTLIN
    std::int32_t LINCONS = 0;         // 1 when the decoder applied a parameter assignment on the current line
    std::int32_t ASIGACT = 0;         // 1 when the decoder may apply name = value assignments; 0 at start
    std::int32_t LINLIST = 0;         // 1 when the current line defines a named list
    std::int32_t SINASIG = 0;         // 1 while the block look-ups decode lines: no assignment is recognised
    std::int32_t fin_de_archivo = 0;  // 1 when the last LEELIN met the end of the file (LINLEC then holds
                                      // the last line read, which is no line of the failing request)
    std::int32_t en_region_saltada = 0;  // 1 while a line is decoded that must apply neither assignments
                                         // nor list definitions: a line of a region the reader skips,
                                         // the contents of braces, the texts of LEETEX
};
extern LectorLineas lector_lineas;
void reinicia_lector_lineas();

// ParamsLenguaje: the general parameters and variables of the model file (DO variables included).
struct ParamsLenguaje {
    std::int32_t NPARG = 0;                          // entries, 0..kMaxParametros
    Tabla<store::Texto<8>, kMaxParametros> NOMPARG;  // names; "*" first: a deleted entry
    Tabla<double, kMaxParametros> VALPARG;           // values (double whatever the kind)
    Tabla<store::Texto<4>, kMaxParametros> TIPPARG;  // kinds ENTE, REAL or DOBL
};
extern ParamsLenguaje params_lenguaje;
void reinicia_params_lenguaje();

// One open IF block.
struct NivelIf {
    std::int32_t padre_activo = 1;  // 1: lines were read where the IF stands
    std::int32_t activa = 0;        // 1: the lines of the current branch are read
    std::int32_t tomada = 0;        // 1: a branch was read already: later ELSEIF and ELSE branches are not
};

// One running DO loop: its body is lines inicio..fin of LINDO.
struct BucleDo {
    std::int32_t inicio = 1;      // first body line
    std::int32_t fin = 0;         // last body line
    std::int32_t ILINDO = 0;      // last body line taken; inicio - 1 at the start of a pass
    std::int32_t IVALDO = 0;      // value of the loop variable for the next pass
    std::int32_t IFINDO = 0;      // end value
    std::int32_t IPASDO = 1;      // step, never 0
    std::int32_t IVALPAS = 0;     // value of the pass being replayed
    std::int32_t IPARDO = 0;      // entry of the loop variable in ParamsLenguaje
    store::Texto<8> NOMDO;        // name of the loop variable
    std::int32_t niveles_if = 0;  // IF levels open when the loop started (the passes close the others)
};

// EstadoLector: the reader's control lines and loops. Reset at every model load (reinicia_estado_lector,
// through reinicia_lenguaje_modelo with INILIS; the loop variables it leaves in ParamsLenguaje go when the
// model load empties the table). The end of the file leaves it clean too, after warning of the blocks
// left open.
struct EstadoLector {
    std::int32_t LECACT = 1;             // 1 lines are delivered, 0 skipped (derived from the state below)
    std::int32_t salto_goto = 0;         // 1 while lines are skipped up to a -1 CONTINUE line
    std::int32_t nniveles_if = 0;        // open IF levels, 0..kMaxNivelesIf
    std::int32_t niveles_if_exceso = 0;  // IF blocks opened past the limit (their lines are skipped)
    std::array<NivelIf, kMaxNivelesIf> niveles_if;  // [0] the outermost
    std::int32_t GRABDO = 0;                        // 1 while the body of a DO loop is recorded
    std::int32_t descarta_do = 0;                   // 1 while the body of a refused loop is read and dropped
    std::int32_t do_grabados = 0;                   // DO lines recorded whose ENDDO is still to come
    std::int32_t REPDO = 0;                         // 1 while a recorded body is replayed
    Tabla<store::Texto<100>, kMaxLineasDo> LINDO;   // the recorded body
    Tabla<std::int32_t, kMaxLineasDo> NLINDO_ARCHIVO;  // the line number in the file of each body line
    std::int32_t NLINDO = 0;                           // recorded lines, 0..kMaxLineasDo
    std::int32_t nbucles = 0;                          // running loops, 0..kMaxBuclesDo
    std::array<BucleDo, kMaxBuclesDo> bucles;          // [0] the outermost
};
extern EstadoLector estado_lector;
void reinicia_estado_lector();

// TablaListas: the saved named lists. Entry i names a store array NOMLIS(i): type E, LONLIS(i) x 1 x 1,
// under the shared prefix "########" (so every owner finds it), holding the list's numbers sorted.
// Emptied by INILIS at start-up and at every model load; the arrays stay until redefined or the store
// is cleared. A name stands in the table once: a redefinition replaces its numbers and length.
struct TablaListas {
    std::int32_t NLISTAS = 0;                   // entries, 0..kMaxListas
    Tabla<store::Texto<8>, kMaxListas> NOMLIS;  // names, blank padded, compared without trailing blanks
    Tabla<std::int32_t, kMaxListas> LONLIS;     // elements of each list, 0 after an empty redefinition
};
extern TablaListas tabla_listas;

// ---------------------------------------------------------------------------------------------------
// Messages of the reader (AVISOSL mode SEGUIR, 80 columns, the current line below them; the "** ERROR **"
// ones set IESTADO to 1; each fits the 79 columns shown)
namespace mensaje_lenguaje {
inline constexpr std::string_view kDoPasoCero = "** ERROR ** DO con paso 0. Se omite el bucle";
inline constexpr std::string_view kDoVacio = "** ERROR ** DO sin líneas antes de ENDDO. Se omite el bucle";
inline constexpr std::string_view kDoLargo = "** ERROR ** DO de más de 100 líneas. Se omite el bucle";
inline constexpr std::string_view kDoTablaLlena =
    "** ERROR ** DO sin sitio para su variable (100 parámetros). Se omite el bucle";
inline constexpr std::string_view kDoVariableDefinida =
    "** ERROR ** Variable de DO ya definida como parámetro. Se omite el bucle";
inline constexpr std::string_view kDoMalFormado =
    "** ERROR ** DO mal formado (DO variable inicio fin [paso]). Se omite el bucle";
inline constexpr std::string_view kDoProfundo = "** ERROR ** Más de 5 DO anidados. Se omite el bucle";
inline constexpr std::string_view kDoPasadas = "** ERROR ** DO de más de 1000000 pasadas. Se omite el bucle";
inline constexpr std::string_view kEnddoSinDo = "** ERROR ** ENDDO sin DO. Se omite la línea";
inline constexpr std::string_view kIfProfundo = "** ERROR ** Más de 10 IF anidados. Se omite el bloque";
inline constexpr std::string_view kElseSinIf = "** ERROR ** ELSE o ELSEIF sin IF. Se omite la línea";
inline constexpr std::string_view kEndifSinIf = "** ERROR ** ENDIF sin IF. Se omite la línea";
inline constexpr std::string_view kIfAbiertoEnDo = "* ATENCION * IF sin ENDIF en el cuerpo de un DO";
inline constexpr std::string_view kFinEnIf = "* ATENCION * Fin de archivo dentro de un bloque IF sin ENDIF";
inline constexpr std::string_view kFinEnDo = "* ATENCION * Fin de archivo dentro de un DO sin ENDDO";
inline constexpr std::string_view kFinEnGoto =
    "* ATENCION * Fin de archivo dentro de un salto GOTO sin -1 CONTINUE";
inline constexpr std::string_view kPrefijoLinea = "Línea";  // second line of every message above: linea_leida
// A field that must be a number and is not (comprueba_numeros): "... campo K: text".
inline constexpr std::string_view kNoNumerico = "** ERROR ** Dato no numérico en el campo ";
inline constexpr std::string_view kFueraDeRango = "** ERROR ** Dato fuera de rango en el campo ";
// Shown in place of the current line once the file has ended (linea_leida): a section's reader asked
// for a line after the last one.
inline constexpr std::string_view kFinDentroDeSeccion =
    "** ERROR ** El archivo termina dentro de la sección: falta su línea de cierre";
// A number written against a comma and more digits (2,1E8): the comma separates two fields.
inline constexpr std::string_view kComaDecimal = "* ATENCION * ¿coma decimal? La coma separa datos, campo ";
}  // namespace mensaje_lenguaje

// Messages of the list readers. Warnings (shown only with the report switch "SI"; AVISOSL SEGUIR, the
// numbers right-aligned in the columns given):
//   5  "* ATENCION * Dato    (" kind ") no válido. Se omite." field in 18-20; "Línea: " line (60, 2)
//   4  "* ATENCION * Dato    no es entero" range word in 19-21 (40, 1): nothing before the word;
//      the same ending "no es entero." when nothing follows it (the start is taken back)
//   3  "* ATENCION * Datos contiguos del    mal" range word in 34-36 (50, 1)
//   6  "* ATENCION * Lista demasiado larga"; "  Solo caben       numeros" capacity in 14-19 (40, 2)
//   2  kSaltoUno (AVISOS SEGUIR)
// Errors, always shown (AVISOS SEGUIR, the list's name appended where the text ends in ":"); each sets
// IESTADO to 1:
namespace mensaje_listas {
inline constexpr std::string_view kSaltoUno = "* ATENCION * Se asigna Salto = 1";
inline constexpr std::string_view kExcesoListas = "** ERROR ** Número excesivo de listas";
inline constexpr std::string_view kNombreNoValido = "** ERROR ** Nombre de lista no válido:";
inline constexpr std::string_view kNombreOcupado = "** ERROR ** Nombre de lista usado por otra matriz:";
inline constexpr std::string_view kNoExiste = "No existe la lista:";
inline constexpr std::string_view kNoEsDeEnteros = "No es una lista de enteros:";
inline constexpr std::string_view kTamanoInsuficiente = "Tamaño insuficiente para la lista:";
inline constexpr std::string_view kErrorRecuperacion = "** ERROR ** En recuperación de listas";
inline constexpr std::string_view kListaVacia = "** ERROR ** Lista sin números:";  // then linea_leida
// A range e1 A e2 with e2 < e1 (SEGUIR, then linea_leida).
inline constexpr std::string_view kRangoAlReves = "** ERROR ** Rango al revés: el número tras A es menor";
}  // namespace mensaje_listas

// Messages of the general-parameter block (AVISOSL SEGUIR; desc is "Parámetro General" in mode INIP,
// "Variable" otherwise):
//   first field not a plain word (60, 3): "Error LecParamsG, en la lectura de " desc; "   Línea: " line;
//       "El nombre tiene que ser alfanumérico *" first 4 characters "*"          (the line is ignored)
//   a line of another form (50, 2): " Error en " desc ": " name; "   Línea: " line   (the block fails)
//   name over 8 characters (60, 3): "Excedido el máximo de caracteres de " desc; "Número máximo de
//       caracteres permitido" 8 ending in column 43; "   Línea: " line
//   reserved name (80, 7): " Nombre de " desc ":" name " reservado"; " Nombres reservados: "; the 36
//       names eight to a line, each line "   " and each name in 8 columns and a blank
//   table full (60, 2): "Excedido el número máximo de " desc; "Número máximo permitido: " 100 in I4
// then, for a failed block or definition, kFinParametros (AVISOS SEGUIR) and IESTADO = 1.
namespace mensaje_parametros {
inline constexpr std::string_view kFinParametros =
    "En lectura de Parámetros Generales y Variables (LecParamsG)";
}  // namespace mensaje_parametros

// NombresReservados: the words of the language itself (generation and load letters, degrees of freedom,
// control words, constant and exponent letters, function names), which no parameter may be called.
// Compared without trailing blanks, case kept.
inline constexpr std::array<std::string_view, 36> NombresReservados = {
    "L",   "P",    "A",     "a",   "CA",   "CAR",   "LIBE", "DX",   "DY",    "DZ",   "GX",   "GY",
    "GZ",  "DO",   "ENDDO", "IF",  "THEN", "ENDIF", "GOTO", "EXIT", "CYCLE", "e",    "d",    "sqrt",
    "int", "nint", "abs",   "sin", "cos",  "tan",   "sinh", "cosh", "tanh",  "asin", "acos", "atan"};

// ---------------------------------------------------------------------------------------------------
// --- parametros.cpp: the general-parameter table ---
// BusParamG = BUSca PARAMetro General: the first entry of a name (first 8 characters, case kept).
void BusParamG(std::string_view nombre, int& hallado, int& indice, store::Texto<4>& tipo, double& valor);
// BorParamG = BORra PARAMetro General: deletes the first entry of a name (last: shortens; else "*").
void BorParamG(std::string_view nombre);
// EscParamsG = ESCribe PARAMetroS Generales: lists the table on the listing file (IUSAL).
void EscParamsG();
// anade_parametro: appends an entry (name cut to 8, kind, value); 1 when the table is full.
[[nodiscard]] int anade_parametro(std::string_view nombre, std::string_view tipo, double valor);

// --- expresiones.cpp: the arithmetic expression interpreter ---
// InterpretaFuncs = INTERPRETA FUNCioneS: evaluates a text over the general parameters; ok 1 with the
// kind ENTE, REAL or DOBL, else ok 0 and ALFA; informe not 0 reports a failed evaluation.
void InterpretaFuncs(std::string_view texto, int& ok, store::Texto<4>& tipo, double& valor, int informe);
// EvaluaExpresion = EVALUA una EXPRESION: evaluates a text over the caller's names and values, without
// blank removal, length limit or kind rule; estado gets "OK" or the last error text.
[[nodiscard]] double EvaluaExpresion(std::string_view texto, std::span<const store::Texto<10>> nombres,
                                     std::span<const double> valores);
[[nodiscard]] double EvaluaExpresion(std::string_view texto, std::span<const store::Texto<10>> nombres,
                                     std::span<const double> valores, store::Texto<255>& estado);

// --- decodifica.cpp: the current line and its field decoder ---
// DECLIN = DECodifica la LINea: splits and decodes LINLEC into the fields; applies assignments and
// list definitions.
void DECLIN();
// ESTLIN = ESTado de la LINea: "GUARDAR" saves the current line and its fields, "RECUPERAR" restores
// them (not NCAMPOS, the flags or LISLEC); any other mode does nothing.
void ESTLIN(std::string_view modo);
// olvida_linea_actual: the current line becomes the one word "XXXX" (no line number): what every
// search of a text in the data file leaves, found or not, so that the line searched past is never
// taken for a section header.
void olvida_linea_actual();
// MAYUS = MAYUSculas, MINUS = MINUSculas: a-z to A-Z (A-Z to a-z) in the first `longitud` characters.
void MAYUS(std::span<char> texto, int longitud);
void MINUS(std::span<char> texto, int longitud);
// LEETEX = LEE TEXto: found 1 when the words of `referencia` begin with the words of `texto` (case
// ignored); result 1 on an error (texts over 100 characters, a word that is not ALFA).
[[nodiscard]] int LEETEX(std::string_view texto, std::string_view referencia, int& hallado);
// eco_valor: the CHEDAT echo of an identifier's value in the evolution file (nothing while CHEDAT is
// off or the file is closed): " ", the identifier in 8 columns, "= ", the value by its letter (E: I5, R:
// E15.8, D: D15.8, A: a 12-character text), blank padded to column 29, and "(D) ".
void eco_valor(std::string_view identificador, char letra, std::int32_t entero, float real, double doble,
               std::string_view texto);
// VARLIN = VARiable de la LINea: the value written after an identifier in the current line; tipo the
// letter E, R, D or A; informe "SI" reports warnings; error 1 on any failure; result 1 on a blank
// identifier or a text length outside 1..12. The typed forms accept the kinds of their letter.
[[nodiscard]] int VARLIN(std::string_view identificador, std::int32_t& ivalor, float& rvalor, double& dvalor,
                         std::span<char> avalor, char& tipo, std::string_view informe, int& error);
[[nodiscard]] int VARLIN_E(std::string_view identificador, std::int32_t& valor, std::string_view informe,
                           int& error);
[[nodiscard]] int VARLIN_R(std::string_view identificador, float& valor, std::string_view informe,
                           int& error);
[[nodiscard]] int VARLIN_D(std::string_view identificador, double& valor, std::string_view informe,
                           int& error);
[[nodiscard]] int VARLIN_A(std::string_view identificador, std::span<char> valor, std::string_view informe,
                           int& error);

// One field found by the splitter of DECLIN: columns primera..ultima of the line (1-based).
struct Campo {
    int primera = 0;
    int ultima = 0;
};
// divide_campos: the fields of the first 100 columns of a line as DECLIN splits them (at most 31,
// the 31st only telling that there are more than 30), without decoding them.
[[nodiscard]] std::vector<Campo> divide_campos(std::string_view linea);

// --- listas.cpp: integer lists and named lists ---
// INILIS = INIcializa LIStas: empties the table of named lists (their store arrays stay).
void INILIS();
// reinicia_lenguaje_modelo: what a model load resets in the input language: INILIS and the reader's
// control state (reinicia_estado_lector). The parameter table is emptied by LecParamsG("INIP").
void reinicia_lenguaje_modelo();
// LECLISTA = LEE LISTA: expands the first list in braces of the current line into LISLEC/NLISLEC.
void LECLISTA(int primero, std::string_view informe, int& error);
// DECLISTA = DECodifica LISTA: expands the current fields from field `primero` into a caller's array,
// every number clamped to [bajo, alto].
void DECLISTA(int primero, std::span<std::int32_t> lista, int& cuenta, std::int32_t bajo, std::int32_t alto,
              std::string_view informe, int& error);
// rechaza_rango_al_reves: a data reader's verdict on the warning code of an expander: a range written
// backwards (code 3, dropped by the expander) is refused: kRangoAlReves (SEGUIR) and IESTADO := 1, as
// comprueba_numeros, the caller's error path then showing the line; 1 then, 0 for any other code.
[[nodiscard]] int rechaza_rango_al_reves(int error);
// MLISTA = Memoriza LISTA: defines the named list of the current line (name: field 1) and lists it.
void MLISTA(std::string_view informe, int& error);
// MLISTA_B = Memoriza LISTA, forma B: defines a named list of a given name and bounds, not listed.
void MLISTA_B(int primero, std::string_view nombre, std::int32_t bajo, std::int32_t alto,
              std::string_view informe, int& error);
// BUSLIS = BUSca LISta: the first entry of the table with this name (8 characters, case kept).
void BUSLIS(std::string_view nombre, int& hallada, int& indice, int& longitud);
// RECLIS = RECupera LISta: copies a named list into a caller's array; 1 (and IESTADO = 1) on failure.
[[nodiscard]] int RECLIS(std::string_view nombre, std::span<std::int32_t> lista, int& cuenta);

// --- param_bloque.cpp: the general-parameter block and assignments ---
// LecParamsG = LEe PARAMetroS Generales: "INIP" empties the table and reads the block
// "*PARAMETROS_GENERALES" of the model file; "VARS" defines one variable (or named list) from the
// current line; any other word reads lines from the current position like "INIP".
void LecParamsG(std::string_view modo);

// --- lector.cpp: the line reader and its control lines ---
// LEELIN = LEE LINea: reads, prepares and decodes the next data line of the model file into the
// current line; 0 a data line stands in LINLEC, 1 end of file or read error.
[[nodiscard]] int LEELIN();
// linea_leida: the current line as the messages show it: "Línea N: " and the line without trailing
// blanks (N = NLINEA; "Línea: " when it is unknown); after LEELIN met the end of the file, the message
// kFinDentroDeSeccion instead, since a reader wanted a line the file does not have.
[[nodiscard]] std::string linea_leida();
// campo_no_numerico: the first field of desde..min(hasta, NCAMPOS) that is not a number (ENTE, REAL,
// DOBL: numbers, parameters and expressions), 0 when every one is.
[[nodiscard]] int campo_no_numerico(int desde, int hasta);
// comprueba_numeros: 0 when fields desde..min(hasta, NCAMPOS) are numbers within the decoder's range;
// else 1 after the message "** ERROR ** Dato no numérico en el campo K: <field>" (or "Dato fuera de
// rango") (SEGUIR) and IESTADO := 1; the caller's error path then shows the line (linea_leida).
//   mayor [in] the largest magnitude accepted (kMayorFactorizable where the analysis multiplies the value
//              with others of its kind: beyond it their products overflow)
[[nodiscard]] int comprueba_numeros(int desde, int hasta,
                                    double mayor = std::numeric_limits<double>::infinity());
// The largest magnitude of a stiffness datum (a material's moduli, a section's areas and inertias): the
// analysis multiplies two stiffnesses made of them when it factorises, and the square root of the largest
// double is 1.3E154, so a datum past 1E150 ends in an overflow, never in a result.
inline constexpr double kMayorFactorizable = 1e150;
// avisa_linea: a reader's warning on the current line: the lines given, then the line as read
// (linea_leida), one message in mode SEGUIR; nothing is refused.
void avisa_linea(std::initializer_list<std::string_view> lineas);
// rechaza_linea: a reader's refusal of the current line: the message as avisa_linea, and IESTADO := 1.
// Returns 1, the status the reader's failure road passes on.
[[nodiscard]] int rechaza_linea(std::initializer_list<std::string_view> lineas);

}  // namespace input

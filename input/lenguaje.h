// input/lenguaje.h: the input language of the text data files: the line reader and its control lines,
// the current line and its field decoder, the general-parameter table and the arithmetic expression
// interpreter.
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
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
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
};

// LectorLineas: the current line, its fields and the decoder's switches.
struct LectorLineas : CamposLinea {
    std::int32_t NCAMPOS = 0;                // fields of the current line, 1..30 after a decode
    std::int32_t NLISLEC = 0;                // entries of LISLEC, 0..kMaxLisLec
    Tabla<std::int32_t, kMaxLisLec> LISLEC;  // list buffer of the list readers
    CamposLinea guardada;                    // the save area of ESTLIN
    std::int32_t LINCONS = 0;  // 1 when the decoder applied a parameter assignment on the current line
    std::int32_t ASIGACT = 0;  // 1 when the decoder may apply name = value assignments; 0 at start
    std::int32_t LINLIST = 0;  // 1 when the current line defines a named list
    std::int32_t SINASIG = 0;  // 1 while the block look-ups decode lines: no assignment is recognised
    std::int32_t en_region_saltada = 0;  // 1 while the reader decodes a line of a region it skips: the
                                         // decoder then applies neither assignments nor list definitions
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
// called with INILIS; the loop variables it leaves in ParamsLenguaje go when the model load empties the
// table). The end of the file leaves it clean too, after warning of the blocks left open.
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
    std::int32_t NLINDO = 0;                        // recorded lines, 0..kMaxLineasDo
    std::int32_t nbucles = 0;                       // running loops, 0..kMaxBuclesDo
    std::array<BucleDo, kMaxBuclesDo> bucles;       // [0] the outermost
};
extern EstadoLector estado_lector;
void reinicia_estado_lector();

// Hooks into the named lists and the general-parameter block, whose modules fill them. An empty hook
// means: no word names a saved list (BUSLIS), a list-definition line defines nothing (MLISTA), and an
// assignment to a name that is not a parameter yet is not applied (LecParamsG).
struct GanchosLenguaje {
    // BUSLIS = BUScar LISta: found 1 when a saved named list has the name (8 characters), its entry
    // and its length.
    std::function<void(std::string_view nombre, int& hallada, int& indice, int& longitud)> BUSLIS;
    // MLISTA = Memoriza LISTA: defines the named list of the current line; error the expander's code.
    std::function<void(std::string_view informe, int& error)> MLISTA;
    // LecParamsG = LEe PARAMetroS Generales: with "VARS" defines one variable from the current line.
    std::function<void(std::string_view modo)> LecParamsG;
};
extern GanchosLenguaje ganchos_lenguaje;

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
inline constexpr std::string_view kEnddoSinDo = "** ERROR ** ENDDO sin DO. Se omite la línea";
inline constexpr std::string_view kIfProfundo = "** ERROR ** Más de 10 IF anidados. Se omite el bloque";
inline constexpr std::string_view kElseSinIf = "** ERROR ** ELSE o ELSEIF sin IF. Se omite la línea";
inline constexpr std::string_view kEndifSinIf = "** ERROR ** ENDIF sin IF. Se omite la línea";
inline constexpr std::string_view kIfAbiertoEnDo = "* ATENCION * IF sin ENDIF en el cuerpo de un DO";
inline constexpr std::string_view kFinEnIf = "* ATENCION * Fin de archivo dentro de un bloque IF sin ENDIF";
inline constexpr std::string_view kFinEnDo = "* ATENCION * Fin de archivo dentro de un DO sin ENDDO";
inline constexpr std::string_view kFinEnGoto =
    "* ATENCION * Fin de archivo dentro de un salto GOTO sin -1 CONTINUE";
inline constexpr std::string_view kPrefijoLinea = "Línea: ";  // second line of every message above
}  // namespace mensaje_lenguaje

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
// list definitions through the hooks.
void DECLIN();
// ESTLIN = ESTado de la LINea: "GUARDAR" saves the current line and its fields, "RECUPERAR" restores
// them (not NCAMPOS, the flags or LISLEC); any other mode does nothing.
void ESTLIN(std::string_view modo);
// MAYUS = MAYUSculas, MINUS = MINUSculas: a-z to A-Z (A-Z to a-z) in the first `longitud` characters.
void MAYUS(std::span<char> texto, int longitud);
void MINUS(std::span<char> texto, int longitud);
// LEETEX = LEE TEXto: found 1 when the words of `referencia` begin with the words of `texto` (case
// ignored); result 1 on an error (texts over 100 characters, a word that is not ALFA).
[[nodiscard]] int LEETEX(std::string_view texto, std::string_view referencia, int& hallado);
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

// --- lector.cpp: the line reader and its control lines ---
// LEELIN = LEE LINea: reads, prepares and decodes the next data line of the model file into the
// current line; 0 a data line stands in LINLEC, 1 end of file or read error.
[[nodiscard]] int LEELIN();

}  // namespace input

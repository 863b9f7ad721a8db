// platform/fileio/fileio.h: record-oriented file I/O by unit number.
//
// Conventions
// - A unit is any 32-bit integer chosen by the caller; one file per unit and one unit per file.
//   Units 5 (keyboard, stdin) and 6 (screen, stdout) are connected from the start and are never
//   opened or closed here.
// - Texts inside the program are Windows-1252 (one byte per character). File names are given in
//   Windows-1252, blank padded or not (trailing blanks are dropped), and converted to UTF-8 here.
// - Formatted files are line files: a record is one line. Written records are encoded to UTF-8;
//   a read record that is valid UTF-8 is decoded to Windows-1252, any other is taken as
//   Windows-1252 already. Lines end with LF, CR LF or a lone CR; a last line without a line end is
//   a record. Formatted records written wait in a buffer of the unit and reach the file when it fills,
//   before a read, rewind, backspace or close of the unit, on vacia or vacia_todo, and at every end of
//   the program (shutdown, program-exit function, INT/TERM/HUP signals once instala_salida_senales
//   ran); the unit of fija_unidad_inmediata (the errors file) and the console write each record at once.
// - Unformatted files hold records framed by a 4-byte little-endian length before and after the
//   data, so that BACKSPACE works on records of any length.
// - Stream files hold raw bytes, little-endian, with no record markers (whole-store file).
// - Every operation returns an I/O status: 0 done; -1 end of file (reads only); > 0 failure
//   (the kErr* numbers below).
// - Sequential access only: a write makes its record the last one of the file, so a write into a
//   file opened "UNKNOWN" at its start replaces its content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fileio {

// --- Unit numbers used by the program (the one table) ---
inline constexpr int kUnidadTrabajo = 1;         // shared scratch unit: file table, array transfers,
                                                 // whole-store file, configuration file
inline constexpr int kTeclado = 5;               // console input
inline constexpr int kPantalla = 6;              // console output
inline constexpr int kPoolArchivosPrimera = 10;  // file manager's pool of job files: 10..29
inline constexpr int kPoolArchivosUltima = 29;
inline constexpr int kPoolNombresPrimera = 31;  // pool of files opened by name: 31..45
inline constexpr int kPoolNombresUltima = 45;
inline constexpr int kUnidadMallado = 50;     // mesh generator file "fichgen.dat", held open
inline constexpr int kUnidadGrafica = 51;     // graph file "datosxyz.grf", held open
inline constexpr int kUnidadEcoMallado = 52;  // mesh generator echo "fichgen.rst", held open

// --- I/O statuses ---
inline constexpr int kFinFichero = -1;        // end of file on a read
inline constexpr int kErrNoExiste = 2;        // status OLD and the file does not exist
inline constexpr int kErrApertura = 3;        // the system refused to open or create the file
inline constexpr int kErrConectada = 4;       // the unit is connected already
inline constexpr int kErrNoConectada = 5;     // the unit is not connected
inline constexpr int kErrYaAbierto = 6;       // the file is open on another unit
inline constexpr int kErrForma = 7;           // operation of another form than the unit's
inline constexpr int kErrLectura = 8;         // the system failed to read
inline constexpr int kErrEscritura = 9;       // the system failed to write
inline constexpr int kErrRegistroCorto = 10;  // unformatted read asks more than the record holds
inline constexpr int kErrRegistroMalo = 11;   // unformatted framing broken (not such a file)
inline constexpr int kErrRecl = 12;           // record longer than the unit's RECL
inline constexpr int kErrCierre = 13;         // close or delete failed
inline constexpr int kErrPosicion = 14;       // rewind or backspace failed
inline constexpr int kErrCampo = 15;          // a fixed-column field cannot be read as asked
inline constexpr int kErrConsola = 16;        // units 5 and 6 are never opened or closed

enum class Forma { formateado, sin_formato, flujo };
enum class Estado { unknown, old };  // UNKNOWN: create when missing, open at its start; OLD: must exist
enum class Cierre { conservar, borrar };
enum class Acceso { lectura_escritura, lectura };  // lectura: data files that the program only reads

// --- fileio.cpp: connections ---
// Opens the file `nombre` on `unidad`. recl: maximum record length of an unformatted file in 4-byte
// units, 0 for none. A failed open leaves the unit unconnected and touches no other unit; a unit
// already connected is refused (kErrConectada), never silently reconnected; a file open on another
// unit is refused (kErrYaAbierto); units 5 and 6 are refused (kErrConsola). Acceso::lectura opens
// for reading only and never creates the file (a missing file is kErrNoExiste).
[[nodiscard]] int abre(int unidad, std::string_view nombre, Forma forma, Estado estado, int recl = 0,
                       Acceso acceso = Acceso::lectura_escritura);
// Closing a unit that is not connected does nothing (0); units 5 and 6: kErrConsola. A file a write failed on
// is deleted (escritura_incompleta).
[[nodiscard]] int cierra(int unidad, Cierre cierre = Cierre::conservar);
void cierra_todo();  // closes every unit (keep); used by the program-exit function and test resets
struct Consulta {
    bool existe = false;   // the file exists
    bool abierto = false;  // the file is connected to a unit
    int unidad = -1;       // that unit, -1 when not connected
    Forma forma = Forma::formateado;
};
// Inquire by name: the same-file test compares canonical paths.
[[nodiscard]] int consulta(std::string_view nombre, Consulta& respuesta);
[[nodiscard]] bool conectada(int unidad);
[[nodiscard]] int rebobina(int unidad);   // REWIND
[[nodiscard]] int retrocede(int unidad);  // BACKSPACE: before the last record read or written; at the start
                                          // nothing moves (0); right after an end of file the file stays at
                                          // its end (the next read gives -1 again)
// The number of the formatted record last read on a unit (1 the first line of the file; an open or a
// rewind starts the count again, a backspace takes one back); 0 when none or not connected.
[[nodiscard]] std::int64_t registro_leido(int unidad);
void vacia_todo();  // flushes every unit that is written (before any exit); unformatted and stream
                    // writes are buffered until then, or until a read, rewind, backspace or close

// --- pendientes.cpp: the buffered formatted records ---
[[nodiscard]] int vacia(int unidad);     // FLUSH of one unit: 0, kErrNoConectada or kErrEscritura
void fija_unidad_inmediata(int unidad);  // this formatted unit writes every record at once (errors file)
void instala_salida_senales();           // SIGINT, SIGTERM, SIGHUP write the pending records, then end

// --- formatted.cpp: formatted sequential records ---
// Reads the next record into `texto`: longer records cut, shorter ones blank padded.
[[nodiscard]] int lee_registro(int unidad, std::span<char> texto);
// Reads the next record whole (decoded to Windows-1252).
[[nodiscard]] int lee_linea(int unidad, std::string& linea);
// Writes one record of any length (Windows-1252 in, UTF-8 in the file).
[[nodiscard]] int escribe_registro(int unidad, std::string_view texto);

// List-directed output: a record begins with one blank, text items follow each other with nothing
// between them, and every number is written as one blank followed by its shortest exact form
// (integers in decimal; logicals " T" or " F"). A real is written with the fewest digits that read
// back to the same float or double, always with a point or an exponent: fixed notation for
// 1e-5 <= |x| < 1e16 and zero ("1.5", "0.1", "1.0", "-250.0", "0.0"), otherwise a mantissa with a
// point and the letter E with a sign and at least two digits ("1.0E+20", "1.5E-07", "1.0E+300");
// "NaN", "Inf", "-Inf" for the values that are not finite. A record that begins with a number thus
// begins with two blanks: texto_libre({"n =", 3}) is " n = 3", texto_libre({3}) is "  3".
// Counts of type std::size_t must be cast to std::int32_t or std::int64_t (they match no item type).
using Elemento = std::variant<std::string_view, std::int32_t, std::int64_t, float, double, bool>;
[[nodiscard]] std::string texto_libre(std::initializer_list<Elemento> elementos);
[[nodiscard]] int escribe_libre(int unidad, std::initializer_list<Elemento> elementos);

// --- edits.cpp: output edits and fixed-column input fields (one formatter for the whole program) ---
// Each edit returns exactly w characters, right-aligned; a value that does not fit fills the field with
// "*". Reals: Ew.d gives 0.ddddE+xx, Dw.d the same with D, ENw.d engineering (exponent a multiple of 3,
// 1 to 3 digits before the point), 1PEw.d one digit before the point, Gw.d as F(w-4).(d-s) and four
// blanks when the value rounded to d digits lies in [0.1, 10^d) or is zero, as Ew.d otherwise;
// Fw.d fixed point ("12." for F4.0). The leading "0" of "0.ddd" is dropped only when the field is one
// short for it (F3.2 of 0.5 gives ".50"). Exponents beyond 99 take three digits and no letter
// ("0.1000+101"). NaN and infinities are written "NaN", "Inf", "-Inf" right-aligned. Rounding is to the
// nearest (exact ties to even); a value that rounds to zero in Fw.d has no minus sign (the exponent
// edits keep the sign of -0.0, so that D25.18 reads back bit-exactly). Ew.d, Dw.d and Gw.d need
// d >= 1, the others d >= 0 ("*" fill otherwise); w <= 0 gives an empty text.
[[nodiscard]] std::string edita_i(std::int64_t valor, int w);
[[nodiscard]] std::string edita_f(double valor, int w, int d);
[[nodiscard]] std::string edita_e(double valor, int w, int d, char letra = 'E');
[[nodiscard]] std::string edita_d(double valor, int w, int d);
[[nodiscard]] std::string edita_en(double valor, int w, int d);
[[nodiscard]] std::string edita_1pe(double valor, int w, int d);
[[nodiscard]] std::string edita_g(double valor, int w, int d);
[[nodiscard]] std::string edita_l(bool valor, int w);
[[nodiscard]] std::string edita_a(std::string_view texto, int w);  // cut to w, or right-aligned
// Fixed-column input of one field (the caller cuts the record at its columns); a blank field reads 0,
// false or blanks; kErrCampo when the field holds something else.
// Blanks inside numeric fields are ignored. Reals: optional sign, digits with an optional point, then
// an optional exponent (E or D with an optional sign, or a sign alone as in "0.1+123"); a field
// without a point has no implied decimals; D25.18 fields read back bit-exactly.
[[nodiscard]] int lee_i(std::string_view campo, std::int32_t& valor);
[[nodiscard]] int lee_e(std::string_view campo, double& valor);  // Fw.d, Ew.d and Dw.d fields (E or D)
[[nodiscard]] int lee_l(std::string_view campo, bool& valor);    // T/F, .TRUE./.FALSE. (first letter)

// --- descriptores.cpp: edit descriptors given as text, as dialogs and grids receive number formats ---
// lee_descriptor reads Iw, Fw.d, Ew.d, Dw.d, ENw.d, ESw.d (taken as 1PEw.d), 1PEw.d and Gw.d, case and
// blanks ignored, with or without parentheses ("(F10.3)", "(1PE12.3)", "(en12.3)", "I6"); anything
// else is kErrCampo. edita writes a value by a descriptor through the edits above (Iw rounds to the
// nearest whole number).
enum class Edicion { i, f, e, d, en, pe, g };  // pe: 1PEw.d
struct Descriptor {
    Edicion edicion = Edicion::f;
    int w = 0;  // field width, 1..9999
    int d = 0;  // digits after the point (0 for Iw)
};
[[nodiscard]] int lee_descriptor(std::string_view texto, Descriptor& descriptor);
[[nodiscard]] std::string edita(double valor, const Descriptor& descriptor);
[[nodiscard]] int edita(double valor, std::string_view descriptor,
                        std::string& texto);  // kErrCampo: not read

// --- unformatted.cpp: unformatted sequential records ---
// Writes one record made of the items in order (raw bytes; texts are their bytes); a record longer
// than the unit's RECL is kErrRecl and nothing is written. A file of another kind read here fails with
// kErrRegistroMalo (the markers are checked against each other and against the file size).
[[nodiscard]] int escribe_sin_formato(int unidad, std::initializer_list<std::span<const std::byte>> items);
// Reads the next record into the items in order and skips the rest of the record; asking for more
// bytes than the record holds is kErrRegistroCorto (the file moves past the record all the same).
[[nodiscard]] int lee_sin_formato(int unidad, std::initializer_list<std::span<std::byte>> items);
// Gives back the disk and cache pages of the records already read from a job file that is read once, from
// the start to the whole pages before the current position; the file keeps its size and a record read
// there again reads zeros. A fresh page costs far more than a reused one on some machines, and the
// factorisation writes as many new pages as it reads. A file system that cannot do it is not an error.
[[nodiscard]] int libera_leido(int unidad);

// --- stream.cpp: binary stream files ---
[[nodiscard]] int escribe_flujo(int unidad, std::span<const std::byte> datos);
[[nodiscard]] int lee_flujo(int unidad, std::span<std::byte> datos);  // -1 when the file ends first

// --- encoding.cpp: Windows-1252 <-> UTF-8 ---
[[nodiscard]] std::string a_utf8(std::string_view cp1252);
// A text that is valid UTF-8 and representable in Windows-1252 is converted; any other is kept.
[[nodiscard]] std::string de_utf8(std::string_view texto);

// --- Test hook: the next operation of the kind fails with its status (kErrApertura, kErrLectura,
// kErrEscritura, kErrCierre), once. A failed close disconnects the unit and keeps the file. ---
enum class Fallo { ninguno, apertura, lectura, escritura, cierre };
void provoca_fallo(Fallo fallo);

// --- fileio.cpp: files that could not be written. Every open to write (Estado::unknown, read and write),
// write, flush or close of a file (the console aside) that the system refuses is kept, once per connection of
// the file, so that the program can name it; the test hook's write and close failures too. ---
struct EscrituraFallida {
    std::string archivo;  // the name as opened, Windows-1252
    std::string razon;    // the system's reason, Windows-1252
};
// The files kept since the last call, in the order they failed; the list is then empty.
[[nodiscard]] std::vector<EscrituraFallida> toma_escrituras_fallidas();
// A file written outside this layer (an image) that could not be written: kept the same way.
void anota_escritura_fallida(std::string_view archivo, std::string_view razon);
// Whether a failed write of the file (its name as opened, trailing blanks ignored), or of the file
// connected to the unit, is kept and not taken yet: its writer leaves the naming to the program.
[[nodiscard]] bool escritura_fallida(std::string_view archivo);
[[nodiscard]] bool escritura_fallida(int unidad);
// Whether a write or flush of the file connected to the unit has failed since it was opened (kept or taken
// already): the file is not what was written, and it is deleted when the unit is closed (cierra, cierra_todo;
// a regular file only), so that no empty or cut output is left as if written.
[[nodiscard]] bool escritura_incompleta(int unidad);

// --- lista.cpp: list-directed and namelist input, namelist output ---
// Values are split at blanks, commas and record ends; a value list may go on over several records.
// "r*value" stands for r equal values and "r*" for r null values; two commas with only blanks between
// (or a comma first) give a null value; a null value leaves its element as it was. Texts are written
// between apostrophes or quotation marks (a doubled delimiter inside stands for one) and must end on
// their record; an unquoted word is taken as a text too. "/" ends the read: the elements not reached
// keep their values. Integers are read as lee_i reads a field, reals as lee_e, logicals as lee_l
// (T, F, .TRUE., .FALSE. and words beginning so); a text longer than its element is cut, a shorter
// one blank padded.
// A namelist group: the read searches from the unit's position for the record that opens the group,
// "&" and its name as the first word, then reads items "name = values" or "name(i) = values" (values
// from element i on), separated by blanks, commas or record ends, up to "/" (or "&END"); "!" outside a
// text begins a comment that runs to the end of its record. Names are compared without regard to case.
// Items not named keep their values; on an error the items read before it keep what they got.
inline constexpr int kErrSintaxis = 17;  // a value that is not of its element's type, or an item malformed
inline constexpr int kErrIndice = 18;    // an index, or values (with their repeats), beyond the key's size
inline constexpr int kErrNombre = 19;    // a name that is not a key of the group
// A destination of values: consecutive elements of the caller's storage.
struct Enteros {
    std::span<std::int32_t> v;
};
struct Logicos {  // 32-bit logicals: 1 true, 0 false
    std::span<std::int32_t> v;
};
struct Reales {
    std::span<double> v;
};
struct Textos {  // v.size() / longitud texts of longitud characters, blank padded
    std::span<char> v;
    int longitud = 1;
};
using Destino = std::variant<Enteros, Logicos, Reales, Textos>;
struct Clave {                // one key of a namelist group
    std::string_view nombre;  // as written in the echo (upper case)
    Destino destino;
};
// lee_lista: one list-directed read from the next record on: values into the destinations in order.
//   leidos [out] elements that received a value or a null value before the read stopped (fewer than
//                the destinations hold when "/", the end of the file or a bad value stopped it; the
//                element at that count is the one a bad value was meant for)
// Returns: 0 done (all filled, or "/" met); kFinFichero when the file ends first (the values read so
// far stay); kErrSintaxis; a status of lee_linea. The rest of the last record read is skipped.
[[nodiscard]] int lee_lista(int unidad, std::span<const Destino> destinos, std::int64_t& leidos);
[[nodiscard]] int lee_lista(int unidad, std::span<const Destino> destinos);
// lee_grupo: reads the namelist group `grupo` from the unit's position on (the caller rewinds first).
//   dato [out] the item where the read stopped on an error ("PARMIN(70)", "NPOPSIS"), else empty
// Returns: 0 done; kFinFichero when the group is not found (or the file ends inside it); kErrSintaxis,
// kErrIndice, kErrNombre; a status of lee_linea.
[[nodiscard]] int lee_grupo(int unidad, std::string_view grupo, std::span<const Clave> claves,
                            std::string& dato);
// escribe_grupo: writes the group in namelist form: "&GRUPO", one record per key " NAME = values,"
// (numbers in the forms of texto_libre, runs of equal values as "r*value", texts between apostrophes
// with their trailing blanks dropped) and " /". Returns: as escribe_registro.
[[nodiscard]] int escribe_grupo(int unidad, std::string_view grupo, std::span<const Clave> claves);

}  // namespace fileio

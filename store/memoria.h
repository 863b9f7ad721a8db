// store/memoria.h: the named-array store ("MEMORIA DINAMICA").
//
// Conventions
// - One area of P words of 4 bytes, numbered from 1 (word 1 is the lowest address), 8-byte aligned, all
//   zeros after INICMD. Every word freed by a deletion is zero again. P is kPalabras (40,000,000) after
//   INICMD; when an array finds no room, the area grows (to twice its size, or to what the array needs)
//   in place: its first word never moves, so positions, views and pointers into it stay valid. The
//   area's address range is reserved once at start-up (kPalabrasMaximas words, or under an
//   address-space limit a quarter of the room the limit leaves, at least kPalabras words) and its pages
//   are had from the system as it grows. A growth the system refuses ends with std::bad_alloc.
// - Arrays grow upward from word 1; a directory of 9-word entries grows downward from the top:
//
//       word 1                                  L                      P - 9N + 1    P
//       | array 1 | gap | array 2 | ... | last |  free  ...    | entry N | ... | entry 1 |
//
//   Entry i has its top word t = P - 9(i - 1) (the directory moves up with the top when the area
//   grows); its words from t down:
//       t name 1-4 | t-1 name 5-8 | t-2 first word | t-3 nf | t-4 nc | t-5 np | t-6 type code |
//       t-7 prefix 1-4 | t-8 prefix 5-8            (texts: 4 bytes in character order, blank padded)
//   An entry whose name begins with "*" is a freed entry (a hole): type "E   ", nf its length in words,
//   nc = np = 1, blank prefix.
// - Type codes: a letter E, R, D, L or A and an optional element size in decimal digits (blanks ignored):
//   E/E4 int32, E2 int16, R/R4 float, D/D8 double, L/L4 logical (int32, 0 false, non-zero true),
//   A/A4, A8, A12, A40, A80 texts of that many characters. No digits, or digits making 0: size 8 for D,
//   4 for the others. An array of W = ceil(nf*nc*np*s/4) words.
// - Positions: the store is seen as a sequence of elements of each size s (2, 4, 8, 12, 40, 80 bytes),
//   numbered from 1 at word 1. An array with first word c has position 2c - 1 (s = 2), c (s = 4) or
//   (c - 1)/(s/4) + 1 (larger s). Element (i, j, k) is element position + (i-1) + (j-1)nf + (k-1)nf*nc
//   of its view (first index fastest). Accessors: E2, E, R, L, D, A4, A8, A12, A40, A80.
// - Alignment: a new array starts at the aligned start after x words: the first odd word for s = 2, 4;
//   q*ceil(x/q) + 1 with q = s/4 for larger sizes (so A12 arrays start on words 1, 4, 7, 10, ...).
// - Keys: a name of 1 to 8 characters (two 4-character halves) and the 8-character owner prefix current
//   at creation. The prefix "########" marks a shared array, found under every prefix; the entry named
//   exactly "TCF1" (the file table) is found by any name whose first half is "TCF1", under any prefix.
// - Statuses: 0 done, 1 failed (LOCAMD: 2 name refused). Diagnostics are list-directed records of the
//   errors file (the unit held in CTRLMD; nothing is written while it is 0 or less): the header
//   "***ERROR    En la gestión de MATRICES DINAMICAS.", the number text and the items. An operation
//   that fails because a step it called failed adds its trailer line "            Operacion X para Y".
//   With the trace switch on, every operation first writes " MEMORIA DINAMICA. Operacion X para Y".
// - Moving: AMPLIA and COMPAD move arrays, so positions and views taken before them are stale. A routine
//   that keeps positions between calls registers them (REGPMD); COMPAD marks every registered position
//   at or after the first word of an array it moves, and stops, leaving the store consistent, before
//   moving one past a position that carries the abort mark.
//
// Messages: every record is "header number-text items" (header above); the number texts are the
// constants of namespace store::mensaje_md below, the store's message index. Errors 10, 20, 30, 40, 45,
// 50, 100, 250-330, 550, 751-781, the transfer errors and 1001-1050 leave the store unchanged (after 1030
// and 1050 a result array made by the call stays, zero-filled); 3100 and 3110 mean an inconsistent
// store. The line of 150 goes to the warnings file only; 30 is also shown (SEGUIR) with the dump "TCM ";
// 750, and the lines of CREA_C and MEMDIS, are shown with SEGUIR only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "store/indice_directorio.h"
#include "store/texto.h"

namespace store {

inline constexpr std::int32_t kPalabras = 40'000'000;  // words of 4 bytes in the store after INICMD
// The most words the area may grow to: the 16-bit view numbers the elements of word 2^30 up to 2^31 - 1.
inline constexpr std::int32_t kPalabrasMaximas = std::int32_t{1} << 30;
inline constexpr std::int32_t kTamanoEntrada = 9;                   // words per directory entry
inline constexpr std::string_view kPrefijoCompartido = "########";  // prefix of shared arrays
inline constexpr std::int32_t kRegistrosPosicion = 10;              // slots of the position registry

// The control block of the store.
struct CTRLMD {
    Texto<8> prefijo_guardado;        // the caller's prefix while AMPLIA works under the array's own
    Texto<55> cabecera_error;         // "***ERROR    En la gestión de MATRICES DINAMICAS."
    std::int32_t unidad_errores = 0;  // unit of the errors file (IUERR of Ficheros); <= 0: no records
    std::int32_t tamano_entrada = kTamanoEntrada;  // words per directory entry: 9
    std::int32_t L = 0;                            // last occupied data word, 0 when empty
    std::int32_t N = 0;                            // number of directory entries, freed entries included
    std::int32_t longitud_carpeta = 0;             // length of the folder text of the whole-store file, 0..60
    std::int32_t traza = 0;       // trace switch: 0 off, else every operation writes a trace line
    Texto<4> prefijo1;            // current owner prefix, characters 1-4
    Texto<4> prefijo2;            // current owner prefix, characters 5-8
    Texto<55> cabecera_atencion;  // "** ATENCION En la gestion de MATRICES DINAMICAS."
    Texto<55> cabecera_aviso;     // "*  AVISO    En la gestion de MATRICES DINAMICAS."
    // Kept beside the control block:
    Texto<60> carpeta;                // folder of the whole-store file (first longitud_carpeta characters)
    std::int32_t factor_reserva = 2;  // directory reserve factor R read by CREA and HUECO
    IndiceDirectorio indice;          // the entries of each name, for LOCAMD (indice_directorio.h)
    std::uint64_t cambios = 0;        // changes of the directory so far (cambios_directorio)
};
extern CTRLMD ctrlmd;

// Positions that routines keep between calls, marked when a compaction moves arrays.
struct RegistroPosiciones {
    struct Registro {
        std::int32_t posicion = 0;  // registered store position, 1..P
        std::int32_t movida = 0;    // 1 once a compaction moved an array whose first word is not above it
        std::int32_t fija = 0;      // 1: a compaction that would move such an array fails
    };
    std::int32_t cuenta = 0;                             // registered entries, 0..10, in order
    std::array<Registro, kRegistrosPosicion> registros;  // entries 1..cuenta are registros[0..cuenta-1]
};
extern RegistroPosiciones registro_posiciones;

// What the memory probe MEMDIS last showed; 0 at program start and never reset, so that one probe
// result is shown once.
struct SondaMemoria {
    std::int64_t bytes_mostrados = 0;  // bytes of the last line shown
};
extern SondaMemoria sonda_memoria;

// The number texts of the store's records: the message index. Each record is the error header, the
// number text and the items listed (who writes it: items; when).
namespace mensaje_md {
// CREA: name, " ", prefix halves; an array of that name exists (own or shared).
inline constexpr std::string_view kExiste = " 10 ";
// CREA: name, nf, nc, np; a dimension below 1.
inline constexpr std::string_view kDimension = " 20 ";
// CREA: name, W, shortfall; no room. Then the three-line SEGUIR message and the "TCM " dump.
inline constexpr std::string_view kSinSitio = " 30 ";
// CREA: name; no directory slot for the rest of a split hole.
inline constexpr std::string_view kSinEntrada = "40 ";
// CREA_0: name, " ", prefix halves; then the records "nf=", nf, " nc=", nc, " np=", np, " tipo=", code
// passed and "kf=", " kc=", " kp=", " kipo=" with the stored ones; another code or shape.
inline constexpr std::string_view kOtraForma = " 45 ";
// BORRA: name, " ", prefix halves; no such array.
inline constexpr std::string_view kBorraAusente = " 50 ";
// LIMPIA: name, " ", prefix halves; no such array.
inline constexpr std::string_view kLimpiaAusente = "100 ";
// BUSCA, a line of the warnings file only: this text, name, " con prefijo ", the prefix; no such array.
inline constexpr std::string_view kBuscaAusente = "** ERROR (150). No existe ";
// AMPLIA: name, " ", prefix halves; no such array.
inline constexpr std::string_view kAmpliaAusente = "250 ";
// AMPLIA: name, dnf, dnc, dnp; an increment below 0.
inline constexpr std::string_view kIncrementoNegativo = "260 ";
// REDUCE: name, " ", prefix halves; no such array.
inline constexpr std::string_view kReduceAusente = "300 ";
// REDUCE: name, dnf, dnc, dnp; a decrement below 0.
inline constexpr std::string_view kDecrementoNegativo = "310 ";
// REDUCE: name, nf, nc, np, dnf, dnc, dnp; a decrement not smaller than its dimension.
inline constexpr std::string_view kDecrementoExcesivo = "320 ";
// REDUCE: name, " ", prefix halves; no directory slot for the freed tail (nothing changed).
inline constexpr std::string_view kReduceSinEntrada = "330 ";
// TAMANO: name, " ", prefix halves; no such array.
inline constexpr std::string_view kTamanoAusente = "350 ";
// NOMBRE: base, k, length of the name; no room left for digits.
inline constexpr std::string_view kSinCifras = "500 ";
// NOMBRE: n, " ", base; n negative or too large for the room.
inline constexpr std::string_view kNumeroFuera = "510 ";
// CAMBIA: old name, " ", prefix halves; no array of the old name (nothing deleted).
inline constexpr std::string_view kCambiaAusente = "550 ";
// COPIMD, a SEGUIR message (window and warnings file), nothing in the errors file: this text, source,
// " a ", target, ". No existe ", source, " con prefijo ", the prefix; no source array.
inline constexpr std::string_view kCopiaAusente = "***ERROR (750) Copia de ";
// COPISD: the array's name, i1, j1, k1, i2, j2, k2 (its own bounds); a lower bound above its upper
// bound, or a bound outside the array (nothing copied).
inline constexpr std::string_view kLimitesCopia = "751 ";
// COPIMD: source, " ", its code, " ", target, " ", its code; the codes differ.
inline constexpr std::string_view kCopiaOtroTipo = "760 ";
// COPISD: as 760.
inline constexpr std::string_view kCopisdOtroTipo = "761 ";
// COPIMD: source, " ", nf, nc, np, " ", target, " ", its nf, nc, np; the dimensions differ.
inline constexpr std::string_view kCopiaOtraForma = "770 ";
// COPISD: source, " ", target, " ", prefix halves; no source array.
inline constexpr std::string_view kCopisdSinOrigen = "771 ";
// COPISD: source, " ", target, " ", prefix halves; no target array.
inline constexpr std::string_view kCopisdSinDestino = "781 ";
// ESCMD*: name, " ", prefix halves; no such array.
inline constexpr std::string_view kEscribeAusente = "650 ";
// ESCMD*: name, " ", prefix halves, elements of the array, elements of the caller's buffer; the
// caller's buffer is smaller than the array.
inline constexpr std::string_view kEscribeCorto = "660 ";
// ESCMD*: name, " ", stored code, " ", the operation's kind (E4, E2, R4, D8, L4, A<m>); the element kind
// differs from the stored type.
inline constexpr std::string_view kEscribeClase = "661 ";
// LECMD*: as 650, 660 and 661 for a read.
inline constexpr std::string_view kLeeAusente = "700 ";
inline constexpr std::string_view kLeeCorto = "710 ";
inline constexpr std::string_view kLeeClase = "711 ";
// OPERMD: operation, " ", A, " ", B, " ", C; the operation word is none of SUMAMD, MULFAMD, MULTIMD.
inline constexpr std::string_view kOperacionDesconocida = " 1001 ";
// OPERMD: the operand's name (8 characters), " ", the prefix (8); an operand is absent.
inline constexpr std::string_view kOperandoAusente = " 1010 ";
// OPERMD: this record alone, then A, " ", prefix; "kf1=", nf, " kc1=", nc, " kp1=", np, " kipo1=",
// code; B, " ", prefix; "kf2=", ... " kipo2=", code; the operands do not agree (SUMAMD: shape and code;
// MULTIMD: planes and code, and A's columns equal to B's rows).
inline constexpr std::string_view kOperandosDistintos = " 1020 ";
// OPERMD: A, " ", B, " ", prefix; then "kipo1=", A's code, " kipo2=", B's code (blanks for MULFAMD);
// A's type has no kernel (L, A). The result array made for the call stays, zero-filled.
inline constexpr std::string_view kSinNucleo = " 1030 ";
// OPERMD: C, " ", A, " ", B, " ", prefix; the result of MULTIMD is named like an operand.
inline constexpr std::string_view kResultadoEsOperando = " 1040 ";
// OPERMD: operation, " ", A, " ", B, FA, FB; an integer kernel was given a factor that is not finite
// or whose truncation is outside the 32-bit integers. The result array made for the call stays,
// zero-filled; the operands are unchanged.
inline constexpr std::string_view kFactorEntero = " 1050 ";
// CREA_C, a SEGUIR message (window and warnings file): this text immediately followed by the name;
// the name, the stored code, BORRA or CREA failed (their records are in the errors file).
inline constexpr std::string_view kCreaCFallo = "Operacion CREA_C para:";
// MEMDIS, a SEGUIR message: this text, the bytes / 10^6 (I5), " MB ,", 4-byte elements / 10^6 (I5),
// "*10**6 E4, ", 8-byte elements / 10^6 (I5), "*10**6 R8".
inline constexpr std::string_view kMemoriaDisponible = "Memoria disponible >= ";
// Name check: name, " ", its length; a length not 1 to 8.
inline constexpr std::string_view kLongitudNombre = "3000 ";
// Name check: name; first half TODO, "TCM ", ENTE, REAL, DOBL, ALFA or LOGI.
inline constexpr std::string_view kNombreReservado = "3001 ";
// Type decoding: code, its length; PONPREF and COGPREF: the two texts; a length not 1 to 4.
inline constexpr std::string_view kLongitudTexto = "3010 ";
// Type decoding: code; first character not E, R, D, A, L.
inline constexpr std::string_view kLetra = "3011 ";
// Type decoding: code; a character after the letter neither digit nor blank.
inline constexpr std::string_view kCaracter = "3012 ";
// Type decoding: code, size; a size not allowed for the letter.
inline constexpr std::string_view kTamanoTipo = "3013 ";
// Aligned start: element size; 1, 3 or below 1.
inline constexpr std::string_view kTamanoElemento = "3020 ";
// ORDENMD: gap, entry number, name halves; more than 20 words before an array.
inline constexpr std::string_view kHuecoGrande = "3100 ";
// ORDENMD: last word of the last entry, L; the last entry does not end at L.
inline constexpr std::string_view kFinIncoherente = "3110 ";
// Text transfers: the caller's text length, " no definido"; a length not 4, 8, 12, 40, 80.
inline constexpr std::string_view kLongitudCaracteres = "8888 character*";
}  // namespace mensaje_md

// --- The area and its typed views (1-based positions; no checks: callers hold positions from lookups) ---
// The size of the area and of its reserved address range.
struct AreaAlmacen {
    std::int32_t palabras = 0;           // words in use now: P (kPalabras after INICMD, more once grown)
    std::int32_t reservadas = 0;         // words of the reserved address range: the most P may reach
    std::int32_t iniciales = kPalabras;  // P after INICMD (fija_palabras_iniciales)
};
extern AreaAlmacen area_almacen;
// The words of the area now: P.
[[nodiscard]] inline std::int32_t palabras_zona() { return area_almacen.palabras; }
// The area's size after INICMD, from the next INICMD on: kPalabras unless a test asks for a smaller area
// (at least 1,000 words, at most the reserved range), so that its models make the area grow.
void fija_palabras_iniciales(std::int32_t palabras);
struct DesmapeaZona {
    void operator()(std::byte* p) const noexcept;
};
struct LiberaZona {
    void operator()(std::byte* p) const noexcept { std::free(p); }
};
// The area's first byte, fixed for the program's life; null when the address range or the first
// kPalabras words could not be had at start-up.
extern const std::unique_ptr<std::byte[], DesmapeaZona> zona;

namespace detalle {
template <typename T, std::size_t Tamano>
[[nodiscard]] inline T& elemento(std::int64_t posicion) {
    return *reinterpret_cast<T*>(zona.get() + (posicion - 1) * static_cast<std::int64_t>(Tamano));
}
template <std::size_t N>
[[nodiscard]] inline std::span<char, N> texto(std::int64_t posicion) {
    return std::span<char, N>(&elemento<char, N>(posicion), N);
}
}  // namespace detalle

[[nodiscard]] inline std::int16_t& E2(std::int64_t p) { return detalle::elemento<std::int16_t, 2>(p); }
[[nodiscard]] inline std::int32_t& E(std::int64_t p) { return detalle::elemento<std::int32_t, 4>(p); }
[[nodiscard]] inline float& R(std::int64_t p) { return detalle::elemento<float, 4>(p); }
[[nodiscard]] inline std::int32_t& L(std::int64_t p) { return detalle::elemento<std::int32_t, 4>(p); }
[[nodiscard]] inline double& D(std::int64_t p) { return detalle::elemento<double, 8>(p); }
[[nodiscard]] inline std::span<char, 4> A4(std::int64_t p) { return detalle::texto<4>(p); }
[[nodiscard]] inline std::span<char, 8> A8(std::int64_t p) { return detalle::texto<8>(p); }
[[nodiscard]] inline std::span<char, 12> A12(std::int64_t p) { return detalle::texto<12>(p); }
[[nodiscard]] inline std::span<char, 40> A40(std::int64_t p) { return detalle::texto<40>(p); }
[[nodiscard]] inline std::span<char, 80> A80(std::int64_t p) { return detalle::texto<80>(p); }

// --- Names ---
inline constexpr std::array<std::string_view, 7> kPalabrasReservadas = {"TODO", "TCM ", "ENTE", "REAL",
                                                                        "DOBL", "ALFA", "LOGI"};
// A name the store accepts: 1 to 8 characters, its first half (blank padded) not a reserved word.
[[nodiscard]] constexpr bool longitud_nombre_valida(std::string_view nombre) {
    return !nombre.empty() && nombre.size() <= 8;
}
[[nodiscard]] constexpr bool primera_mitad_reservada(std::string_view nombre) {
    for (const std::string_view r : kPalabrasReservadas)
        if (iguales_k(nombre, r, 4)) return true;
    return false;
}

namespace detalle {
inline void nombre_rechazado_por_el_almacen() {}  // not constexpr: calling it stops a constant evaluation
}  // namespace detalle

// A store-array name checked when it is compiled: `inline constexpr store::Nombre kCoordenadas{"COOR"};`
class Nombre {
  public:
    consteval Nombre(std::string_view s) : n_(s.size()) {  // NOLINT: converts like a literal
        if (!longitud_nombre_valida(s) || primera_mitad_reservada(s))
            detalle::nombre_rechazado_por_el_almacen();
        for (std::size_t i = 0; i < n_; ++i) c_[i] = s[i];
    }
    [[nodiscard]] constexpr std::string_view vista() const { return {c_.data(), n_}; }
    [[nodiscard]] constexpr operator std::string_view() const { return vista(); }  // NOLINT
  private:
    std::array<char, 8> c_{};
    std::size_t n_;
};

// --- directorio.cpp: layout, names, types, lookup and queries ---
// INICMD = INICializa la Memoria Dinamica: empties and initialises the store.
void INICMD();
// UNIDMD = UNIDad de la Memoria Dinamica: copies the errors-file unit of Ficheros into CTRLMD.
void UNIDMD();
// VALNOM = VALida un NOMbre: checks a name and gives its two 4-character halves (3000, 3001).
[[nodiscard]] int VALNOM(std::string_view nombre, Texto<4>& mitad1, Texto<4>& mitad2);
// LOCAMD = LOCAliza en la Memoria Dinamica: top word of the first entry matching name and prefix.
[[nodiscard]] int LOCAMD(std::string_view prefijo1, std::string_view prefijo2, std::string_view nombre,
                         int tamano_entrada, int n, int& tope);
// TIPOMD = TIPO de la Memoria Dinamica: decodes a type code into its letter and element size in bytes.
[[nodiscard]] int TIPOMD(std::string_view tipo, char& letra, int& tamano);
// BUSCA: position of an array under the current prefix (absent: warnings-file line 150).
[[nodiscard]] int BUSCA(std::string_view nombre, int& posicion);
// EXISTE: whether an array exists under the current prefix (existe 1 or 0).
[[nodiscard]] int EXISTE(std::string_view nombre, int& existe);
// TAMANO: dimensions, type code and size in words of an array.
[[nodiscard]] int TAMANO(std::string_view nombre, int& nf, int& nc, int& np, Texto<4>& tipo,
                         std::int64_t& palabras);
// NOMBRE: composes base (up to its first blank) and n with leading zeros into the whole of `nombre`.
[[nodiscard]] int NOMBRE(std::string_view base, int n, std::span<char> nombre);

// One directory entry read by its top word (for the dumps).
struct DatosEntrada {
    Texto<4> nombre1, nombre2;  // name halves
    std::int32_t primera = 0;   // first word
    std::int32_t nf = 0, nc = 0, np = 0;
    Texto<4> tipo;                // type code as stored
    char letra = ' ';             // decoded letter
    int tamano = 0;               // decoded element size in bytes
    std::int32_t posicion = 0;    // position of the first word in the view of that size
    std::int64_t palabras = 0;    // size in words
    Texto<4> prefijo1, prefijo2;  // owner prefix halves
};
// lee_entrada: reads the entry with top word `tope`; a bad stored code is reported as by TIPOMD (1).
[[nodiscard]] int lee_entrada(int tope, DatosEntrada& datos);
// Top word of directory entry i (1-based), in the area as it is now.
[[nodiscard]] inline int tope_entrada(int i) { return palabras_zona() - kTamanoEntrada * (i - 1); }
// Number of elements nf*nc*np; partial products are held within +-2^31 elements (far beyond any store,
// so a size that large still fails every room test) and nothing overflows.
inline constexpr std::int64_t kLimiteElementos = std::int64_t{1} << 31;
[[nodiscard]] constexpr std::int64_t elementos_de(std::int64_t nf, std::int64_t nc, std::int64_t np) {
    const std::int64_t nfnc = std::clamp(nf * nc, -kLimiteElementos, kLimiteElementos);
    return std::clamp(nfnc * np, -kLimiteElementos, kLimiteElementos);
}
// Size in words of nf*nc*np elements of s bytes: ceil(nf*nc*np*s/4).
[[nodiscard]] constexpr std::int64_t palabras_de(std::int64_t nf, std::int64_t nc, std::int64_t np, int s) {
    return (elementos_de(nf, nc, np) * s + 3) / 4;
}
// Position of word c in the view of elements of s bytes.
[[nodiscard]] constexpr std::int32_t posicion_de(std::int64_t c, int s) {
    if (s == 2) return static_cast<std::int32_t>(2 * c - 1);
    if (s <= 4) return static_cast<std::int32_t>(c);
    return static_cast<std::int32_t>((c - 1) / (s / 4) + 1);
}

// --- crea.cpp: creation and deletion ---
// CREA: creates a zero array under the current prefix and gives its position.
[[nodiscard]] int CREA(std::string_view nombre, std::string_view tipo, int nf, int nc, int np, int& posicion);
// CREA_0 = CREA o acepta: the existing array when it has this code and shape, otherwise CREA.
[[nodiscard]] int CREA_0(std::string_view nombre, std::string_view tipo, int nf, int nc, int np,
                         int& posicion);
// HUECO: how many elements of a type an array may still have, and where it would start.
[[nodiscard]] int HUECO(std::string_view tipo, int& cuenta, int& posicion);
// BORRA: deletes an array (its words become zero).
[[nodiscard]] int BORRA(std::string_view nombre);
// CAMBIA: renames an array; an array bearing the new name is deleted when the rename succeeds.
[[nodiscard]] int CAMBIA(std::string_view viejo, std::string_view nuevo);
// LIMPIA: sets an array to zero, or with "TODO" empties the whole store.
[[nodiscard]] int LIMPIA(std::string_view nombre);
// ORDENMD = ORDENa la Memoria Dinamica: drops trailing holes, checks the layout, merges adjacent holes.
[[nodiscard]] int ORDENMD();
// inicio_alineado: the aligned start `a` after x words for elements of s bytes and its position (3020).
[[nodiscard]] int inicio_alineado(std::int64_t x, int s, std::int64_t& a, std::int32_t& posicion);

// --- vuelca.cpp: dumps ---
// VUELCA: writes "TODO" (every word), "TCM " (contents), "RTCM" (summary), a group word ENTE, REAL,
// DOBL, ALFA, LOGI (every array of that letter, holes left out) or the arrays of one name to a unit.
[[nodiscard]] int VUELCA(std::string_view modo, int unidad);

// --- prefijos.cpp: prefixes and typed whole-array transfers ---
// PONPREF = PONe el PREFijo: each text (1-4 characters) replaces the leading characters of its half.
[[nodiscard]] int PONPREF(std::string_view mitad1, std::string_view mitad2);
// COGPREF = COGe el PREFijo: each text (1-4 characters) receives the leading characters of its half.
[[nodiscard]] int COGPREF(std::span<char> mitad1, std::span<char> mitad2);
// PrefijoPrestado: the way a routine borrows an owner prefix. It saves the caller's prefix and, when
// given two halves, makes them current; the saved prefix is current again when it goes out of scope, on
// every way out. estado(): 0 done, 1 the store refused a half (then nothing was changed). The caller's
// halves are copied whole from and back to CTRLMD: what COGPREF and PONPREF do with texts of 4
// characters, which they never refuse, without their checks (the queries borrow a prefix per element).
class PrefijoPrestado {
  public:
    PrefijoPrestado() : mitad1_(ctrlmd.prefijo1), mitad2_(ctrlmd.prefijo2), estado_(0) {}
    PrefijoPrestado(std::string_view mitad1, std::string_view mitad2) : PrefijoPrestado() {
        estado_ = PONPREF(mitad1, mitad2);
    }
    ~PrefijoPrestado() {
        if (estado_ == 0) ctrlmd.prefijo1 = mitad1_, ctrlmd.prefijo2 = mitad2_;
    }
    PrefijoPrestado(const PrefijoPrestado&) = delete;
    PrefijoPrestado& operator=(const PrefijoPrestado&) = delete;
    [[nodiscard]] int estado() const { return estado_; }

  private:
    Texto<4> mitad1_, mitad2_;
    int estado_;
};

// Transfers move all nf*nc*np elements of the named array (found under the current prefix) in storage
// order. The element kind must match the stored code (ESCMDE/LECMDE: E, E4; ESCMDE2: E2; R: R, R4;
// D: D, D8; L: L, L4; texts: A codes of the caller's text length); an array form refuses a caller's
// buffer smaller than the array. A scalar write fills every element; a scalar read gives the first.
// Failures leave the store, and the caller's data (except LECMDL false, LECMDA blanks), unchanged.
[[nodiscard]] int ESCMDE(std::string_view nombre, std::int32_t valor);
[[nodiscard]] int ESCMDE_A(std::string_view nombre, std::span<const std::int32_t> valores);
[[nodiscard]] int ESCMDE2(std::string_view nombre, std::span<const std::int16_t> valores);
[[nodiscard]] int ESCMDR(std::string_view nombre, float valor);
[[nodiscard]] int ESCMDR_A(std::string_view nombre, std::span<const float> valores);
[[nodiscard]] int ESCMDD(std::string_view nombre, double valor);
[[nodiscard]] int ESCMDD_A(std::string_view nombre, std::span<const double> valores);
[[nodiscard]] int ESCMDL(std::string_view nombre, bool valor);
[[nodiscard]] int ESCMDL_A(std::string_view nombre, std::span<const std::int32_t> valores);  // 0 false
[[nodiscard]] int LECMDE(std::string_view nombre, std::int32_t& valor);
[[nodiscard]] int LECMDE_B(std::string_view nombre, std::span<std::int32_t> valores);
[[nodiscard]] int LECMDR(std::string_view nombre, float& valor);
[[nodiscard]] int LECMDR_B(std::string_view nombre, std::span<float> valores);
[[nodiscard]] int LECMDD(std::string_view nombre, double& valor);
[[nodiscard]] int LECMDD_B(std::string_view nombre, std::span<double> valores);
[[nodiscard]] int LECMDL(std::string_view nombre, bool& valor);
[[nodiscard]] int LECMDL_B(std::string_view nombre, std::span<std::int32_t> valores);
// Texts: m = the length of one text. ESCMDA with one text fills every element.
[[nodiscard]] int ESCMDA(std::string_view nombre, std::string_view texto);
[[nodiscard]] int ESCMDA(std::string_view nombre, std::span<const char> textos, int m);
[[nodiscard]] int LECMDA(std::string_view nombre, std::span<char> texto);
[[nodiscard]] int LECMDA_B(std::string_view nombre, std::span<char> textos, int m);
template <std::size_t M>
[[nodiscard]] int ESCMDA(std::string_view nombre, std::span<const Texto<M>> textos) {
    static_assert(sizeof(Texto<M>) == M);
    return ESCMDA(nombre,
                  std::span<const char>(textos.empty() ? nullptr : textos[0].c.data(), M * textos.size()),
                  static_cast<int>(M));
}
template <std::size_t M>
[[nodiscard]] int LECMDA_B(std::string_view nombre, std::span<Texto<M>> textos) {
    static_assert(sizeof(Texto<M>) == M);
    return LECMDA_B(nombre, std::span<char>(textos.empty() ? nullptr : textos[0].c.data(), M * textos.size()),
                    static_cast<int>(M));
}

// --- amplia.cpp: resizing, copying and compaction ---
// The temporary name of the old array while AMPLIA builds the larger one.
inline constexpr Nombre kViejaAmplia{"vieja***"};
// AMPLIA: enlarges an array by dnf, dnc, dnp (>= 0); new elements zero. May move arrays.
[[nodiscard]] int AMPLIA(std::string_view nombre, int dnf, int dnc, int dnp);
// REDUCE: shrinks an array in place by dnf, dnc, dnp (>= 0, below each dimension).
[[nodiscard]] int REDUCE(std::string_view nombre, int dnf, int dnc, int dnp);
// One block of elements (i1..i2, j1..j2, k1..k2), 1-based, of an array, for COPISD.
struct Subconjunto {
    int i1, i2, j1, j2, k1, k2;
};
// COPISD = COPIa un Subconjunto en la memoria Dinamica: a block of one array into another of the
// same type code, from element (i1', j1', k1'); the smaller range counts along each dimension.
[[nodiscard]] int COPISD(std::string_view origen, const Subconjunto& de, std::string_view destino,
                         const Subconjunto& a);
// COPIMD = COPIa en la Memoria Dinamica: a whole array onto another (created when absent).
[[nodiscard]] int COPIMD(std::string_view origen, std::string_view destino);
// COMPAD = COMPActa la memoria Dinamica: moves arrays down over all freed space. May move arrays.
[[nodiscard]] int COMPAD();

// --- registro.cpp: clean creation, position registry, memory probe ---
// CREA_C = CREA Con ceros: a zero-filled array of this code and shape, reusing or replacing one of
// this name.
[[nodiscard]] int CREA_C(std::string_view nombre, std::string_view tipo, int nf, int nc, int np,
                         int& posicion);
// REGPMD = REGistro de Posiciones de la Memoria Dinamica: orders PPMD (register), QPMD (remove), EMMD
// (is it registered), AERR (abort mark), IMMD (has it moved); answer 0 yes/done, 1 refused. Returns 0.
[[nodiscard]] int REGPMD(std::string_view etiqueta, std::string_view orden, int posicion, int& respuesta);
// MEMDIS = MEMoria DISponible: memory the process can still obtain, in steps of 10^8 words, in bytes
// ("B"), 4-byte ("E", "R") or 8-byte ("D") elements; shown once per result when informe is not 0.
void MEMDIS(std::int64_t& cantidad, std::string_view clase, int informe);
// EXISTE_B = EXISTE Booleano: whether an array exists under the current prefix (or shared).
[[nodiscard]] bool EXISTE_B(std::string_view nombre);
// cambios_directorio: how many times the directory has changed (an array created, deleted, renamed,
// moved, enlarged or reduced, the store emptied or read whole from a file). While it stays the same,
// every array is where a look-up found it, with the same shape: a position found once may be used again.
[[nodiscard]] inline std::uint64_t cambios_directorio() { return ctrlmd.cambios; }
// SelloVistas: what a kept view of an array under the current prefix depends on: the directory's changes
// and the prefix. vigente(): nothing of it changed since sella(), so a view taken then is still good.
struct SelloVistas {
    bool sellado = false;
    std::uint64_t cambios = 0;
    Texto<4> prefijo1, prefijo2;
    [[nodiscard]] bool vigente() const {
        return sellado && cambios == ctrlmd.cambios && prefijo1.c == ctrlmd.prefijo1.c &&
               prefijo2.c == ctrlmd.prefijo2.c;
    }
    void sella() {
        sellado = true;
        cambios = ctrlmd.cambios;
        prefijo1 = ctrlmd.prefijo1;
        prefijo2 = ctrlmd.prefijo2;
    }
};

// --- aritmetica.cpp: arithmetic on whole arrays (element kinds D, R, E, E2) ---
// SUMAMD = SUMA en la Memoria Dinamica: C = FA*A + FB*B, element by element (C may be A or B).
[[nodiscard]] int SUMAMD(double fa, std::string_view a, double fb, std::string_view b, std::string_view c);
// MULFAMD = MULtiplica por un FActor en la Memoria Dinamica: C = F*A (C may be A).
[[nodiscard]] int MULFAMD(double f, std::string_view a, std::string_view c);
// MULTIMD = MULTIplica en la Memoria Dinamica: C(.,.,k) = (FA*A(.,.,k)) (FB*B(.,.,k)), plane by plane.
[[nodiscard]] int MULTIMD(double fa, std::string_view a, double fb, std::string_view b, std::string_view c);
// OPERMD = OPERa en la Memoria Dinamica: the engine of the three ("SUMAMD", "MULFAMD", "MULTIMD").
[[nodiscard]] int OPERMD(std::string_view operacion, double fa, std::string_view a, double fb,
                         std::string_view b, std::string_view c);

// --- Typed access by name (caller bugs end in VERIFICA) ---
namespace detalle {
template <typename T>
struct Elemento;
template <>
struct Elemento<std::int16_t> {
    static constexpr std::string_view tipo = "E2";
};
template <>
struct Elemento<std::int32_t> {
    static constexpr std::string_view tipo = "E";
};  // also L
template <>
struct Elemento<float> {
    static constexpr std::string_view tipo = "R";
};
template <>
struct Elemento<double> {
    static constexpr std::string_view tipo = "D";
};
template <>
struct Elemento<Texto<4>> {
    static constexpr std::string_view tipo = "A4";
};
template <>
struct Elemento<Texto<8>> {
    static constexpr std::string_view tipo = "A8";
};
template <>
struct Elemento<Texto<12>> {
    static constexpr std::string_view tipo = "A12";
};
template <>
struct Elemento<Texto<40>> {
    static constexpr std::string_view tipo = "A40";
};
template <>
struct Elemento<Texto<80>> {
    static constexpr std::string_view tipo = "A80";
};
// The bytes of an existing array whose elements are of the code's letter and size (int32 views also
// serve L arrays).
[[nodiscard]] std::span<std::byte> bytes_de(std::string_view nombre, std::string_view tipo);
}  // namespace detalle

// vista: the elements of an existing array of T's kind, under the current prefix. A view is a loan:
// take it again after any call that may move arrays.
template <typename T>
[[nodiscard]] std::span<T> vista(std::string_view nombre) {
    const std::span<std::byte> b = detalle::bytes_de(nombre, detalle::Elemento<std::remove_cv_t<T>>::tipo);
    return {reinterpret_cast<T*>(b.data()), b.size() / sizeof(T)};
}
// crea: CREA with the type code of T (int32: "E").
template <typename T>
[[nodiscard]] int crea(std::string_view nombre, int nf, int nc = 1, int np = 1) {
    int posicion = 0;
    return CREA(nombre, detalle::Elemento<T>::tipo, nf, nc, np, posicion);
}

}  // namespace store

// store/internal.h: what the store's own files share: the message records, the directory entry by its
// top word, and the helpers of placement and dumps that the tests reach directly.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/fileio/fileio.h"
#include "store/memoria.h"

namespace store {

// --- Causes of warnings noted element by element (avisos_repetidos.cpp) ---
// olvida_avisos_repetidos: a new load: the causes noted and not summed up are forgotten.
void olvida_avisos_repetidos();

// --- Records of the errors file (nothing while the unit of CTRLMD is 0 or less) ---
void escribe_md(std::initializer_list<fileio::Elemento> elementos);
// The trace line " MEMORIA DINAMICA. Operacion <operacion> para <nombre>" when the trace switch is on.
void traza(std::string_view operacion, std::string_view nombre);
// The trace line " MEMORIA DINAMICA. Operacion <operacion>" of the operations without a name.
void traza_sin_nombre(std::string_view operacion);
// The trailer line "            Operacion <operacion> para <nombre>".
void cola(std::string_view operacion, std::string_view nombre);
// The error record: header, number text, the name, " " and the two halves of the current prefix.
void escribe_con_prefijo(std::string_view numero, std::string_view nombre);
[[nodiscard]] inline std::string_view cabecera() { return ctrlmd.cabecera_error.vista(); }

// The text of a store word (4 bytes in character order).
[[nodiscard]] inline std::string_view texto_palabra(std::int64_t c) { return {A4(c).data(), 4}; }
inline void pon_texto_palabra(std::int64_t c, std::string_view texto) { asigna(A4(c), texto); }

// One directory entry, by its top word t. Its words are written only through these methods, which keep
// the directory index (CTRLMD.indice) in step and count the change (CTRLMD.cambios).
struct Entrada {
    int t;
    [[nodiscard]] std::string_view nombre1() const { return texto_palabra(t); }
    [[nodiscard]] std::string_view nombre2() const { return texto_palabra(t - 1); }
    [[nodiscard]] std::int32_t primera() const { return E(t - 2); }
    [[nodiscard]] std::int32_t nf() const { return E(t - 3); }
    [[nodiscard]] std::int32_t nc() const { return E(t - 4); }
    [[nodiscard]] std::int32_t np() const { return E(t - 5); }
    [[nodiscard]] std::string_view tipo() const { return texto_palabra(t - 6); }
    [[nodiscard]] std::string_view prefijo1() const { return texto_palabra(t - 7); }
    [[nodiscard]] std::string_view prefijo2() const { return texto_palabra(t - 8); }
    [[nodiscard]] bool libre() const { return nombre1()[0] == '*'; }
    // Writes the name halves, the shape, the code and the prefix halves.
    void escribe(std::string_view n1, std::string_view n2, std::int64_t primera_palabra, std::int32_t f,
                 std::int32_t c, std::int32_t p, std::string_view codigo, std::string_view p1,
                 std::string_view p2) const;
    // Makes it a freed entry named `nombre` over `palabras` words from `primera_palabra`.
    void libera(std::string_view nombre, std::int64_t primera_palabra, std::int64_t palabras) const;
    // Gives it the name halves n1, n2 (its other words stay).
    void renombra(std::string_view n1, std::string_view n2) const;
    // Its array now starts at word primera_palabra (the caller moved the data).
    void mueve(std::int64_t primera_palabra) const;
    // Its array now has the shape f x c x p (the caller placed the data).
    void redimensiona(std::int32_t f, std::int32_t c, std::int32_t p) const;
    void borra() const;                        // clears its 9 words to zero
    void copia_de(const Entrada& otra) const;  // takes the 9 words of another entry
};
[[nodiscard]] inline Entrada entrada(int i) { return {tope_entrada(i)}; }
// Index (1-based) of the entry with top word t.
[[nodiscard]] inline int indice_de(int t) { return (palabras_zona() - t) / kTamanoEntrada + 1; }
// Makes the area `palabras` words (kPalabras..reservadas) large: pages are had from the system or given
// back, the directory moves to the new top and the words between stay zero. Only empty words above L are
// given back. Returns false, the area unchanged, when the system refuses the pages.
[[nodiscard]] bool redimensiona_zona(std::int64_t palabras);
// Grows the area so that it holds at least `palabras` words: to twice its size when the system gives it,
// else to `palabras`. Returns false, the area unchanged, when neither can be had (or the reserved range
// is too short).
[[nodiscard]] bool crece_zona(std::int64_t palabras);
// Makes room for an entry right after entry i: the entries after it move down one entry, N grows by 1.
void inserta_tras(int i);
// Removes entry i: the entries after it move up one entry, the vacated last entry is cleared, N - 1.
void suprime(int i);
// Whether the directory can take one more entry without reaching the data (its new lowest word above L).
[[nodiscard]] bool hay_sitio_en_directorio();
// The aligned start after x words for a valid element size s (see inicio_alineado).
[[nodiscard]] constexpr std::int64_t alinea(std::int64_t x, int s) {
    const std::int64_t q = s <= 4 ? 2 : s / 4;
    return q * ((x + q - 1) / q) + 1;
}

// Size in words and last word of an entry, decoding its stored code (its error record on failure: 1).
[[nodiscard]] int palabras_entrada(const Entrada& e, std::int64_t& palabras);
[[nodiscard]] int ultima_palabra(const Entrada& e, std::int64_t& ultima);
// Last word of the space of entry i - 1 (0 for entry 1).
[[nodiscard]] int fin_anterior(int i, std::int64_t& p);
// Sets words [primera, primera + n) to zero.
void anula(std::int64_t primera, std::int64_t n);
// Sets every used word (data and directory) to zero: free words are zero already. Counts a change of
// the directory.
void vacia_zona();
// Looks a name up under the current prefix (LOCAMD with the values of CTRLMD).
[[nodiscard]] int localiza(std::string_view nombre, int& tope);

// --- Position registry (registro.cpp) ---
// Before a compaction moves an array whose first word is `primera`: false when a registered position at
// or after it carries the abort mark (nothing marked then); otherwise every such position is marked
// moved and the answer is true.
[[nodiscard]] bool marca_movidas(std::int64_t primera);

// --- Arithmetic kernels (aritmetica.cpp), called only by OPERMD ---
// The rows, columns and planes by which a kernel addresses one array (first index fastest).
struct FormaMatriz {
    std::int32_t nf = 1, nc = 1, np = 1;
};
// OPERA_D, OPERA_R, OPERA_E, OPERA_E2 = OPERAcion sobre Doubles, Reales, Enteros, Enteros de 2 bytes:
// the element work of "SUMAMD" (c = a*fa + b*fb), "MULFAMD" (c = a*fa; b not read) and "MULTIMD" (c =
// 0, then c(i,j,k) += ((a(i,l,k)*fa)*fb)*b(l,j,k), l = 1..a's columns) over c's shape, each array by
// its own shape; c may be a or b except for MULTIMD. Integer kernels wrap modulo 2^32 or 2^16; the
// real ones round after every operation in their own precision.
// Returns: 0 done; 1 another operation word (record "            Operacion interna OPERA_x. Tipo de
//          operacion<word> no valido").
[[nodiscard]] int OPERA_D(std::span<double> c, double fa, std::span<const double> a, double fb,
                          std::span<const double> b, std::string_view operacion, const FormaMatriz& forma_c,
                          const FormaMatriz& forma_a, const FormaMatriz& forma_b);
[[nodiscard]] int OPERA_R(std::span<float> c, float fa, std::span<const float> a, float fb,
                          std::span<const float> b, std::string_view operacion, const FormaMatriz& forma_c,
                          const FormaMatriz& forma_a, const FormaMatriz& forma_b);
[[nodiscard]] int OPERA_E(std::span<std::int32_t> c, std::int32_t fa, std::span<const std::int32_t> a,
                          std::int32_t fb, std::span<const std::int32_t> b, std::string_view operacion,
                          const FormaMatriz& forma_c, const FormaMatriz& forma_a, const FormaMatriz& forma_b);
[[nodiscard]] int OPERA_E2(std::span<std::int16_t> c, std::int16_t fa, std::span<const std::int16_t> a,
                           std::int16_t fb, std::span<const std::int16_t> b, std::string_view operacion,
                           const FormaMatriz& forma_c, const FormaMatriz& forma_a,
                           const FormaMatriz& forma_b);

// --- File manager and whole-store file (archivos.cpp, transfiere.cpp, guarda.cpp) ---
// Closes a unit on every way out, keeping its file (or deleting it after borra_al_salir()), unless the
// caller closed it with cierra(). Made only after the unit was opened by its owner.
class UnidadAbierta {
  public:
    explicit UnidadAbierta(int unidad) : unidad_(unidad) {}
    ~UnidadAbierta() {
        // A close on a failure path has nothing more to report than the failure already reported.
        if (abierta_) static_cast<void>(fileio::cierra(unidad_, cierre_));
    }
    UnidadAbierta(const UnidadAbierta&) = delete;
    UnidadAbierta& operator=(const UnidadAbierta&) = delete;
    void borra_al_salir() { cierre_ = fileio::Cierre::borrar; }
    [[nodiscard]] int cierra(fileio::Cierre cierre) {
        abierta_ = false;
        return fileio::cierra(unidad_, cierre);
    }

  private:
    int unidad_;
    bool abierta_ = true;
    fileio::Cierre cierre_ = fileio::Cierre::conservar;
};

// Whether a text is made of letters and digits only (ASCII), and not empty.
[[nodiscard]] constexpr bool alfanumerico(std::string_view texto) {
    if (texto.empty()) return false;
    for (const char c : texto)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// A record of the file manager's errors file (nothing while its unit is 0 or less).
void escribe_fa(std::initializer_list<fileio::Elemento> elementos);
// The same record when the file manager's trace switch is on.
void traza_fa(std::initializer_list<fileio::Elemento> elementos);

// One row of the file table (see archivos.h): text cells by their first 4 characters, letters by the
// first character of their cell.
struct FilaTabla {
    Texto<4> nombre;
    char clase = ' ';                     // 'L' logical file, 'M' saved array
    std::int32_t unidad = 0;              // column 3
    std::int32_t c4 = 0, c5 = 0, c6 = 0;  // record length, 0, 0 (L) or nf, nc, np (M)
    Texto<4> tipo;                        // column 7: type code (M), blanks (L)
    char forma = ' ';                     // column 8: 'U' or 'F'
};
// TCF1 as found in the store: the cell of row r and column c is word primera + (r - 1) + filas (c - 1).
struct TablaArchivos {
    std::int64_t primera = 0;
    std::int32_t filas = 0;
    [[nodiscard]] std::int64_t palabra(int fila, int columna) const {
        return primera + (fila - 1) + static_cast<std::int64_t>(filas) * (columna - 1);
    }
    [[nodiscard]] std::int32_t& celda(int fila, int columna) const { return E(palabra(fila, columna)); }
    [[nodiscard]] FilaTabla lee(int fila) const;
    void escribe(int fila, const FilaTabla& f) const;
};
// busca_tabla: finds a table by name with BUSCA (its warnings line when absent); 0 found, 1 not.
[[nodiscard]] int busca_tabla(std::string_view nombre, int filas, TablaArchivos& tabla);
// NOMBREF = NOMBRE del Fichero: builds the job-file name of an element into GestionArchivos.nombre_fisico.
[[nodiscard]] int NOMBREF(std::string_view nombre);
// BUSCAF = BUSCA un Fichero: the row whose name is the first 4 characters of `nombre`; 0 found, 1 absent,
// 2 TCF1 not found.
[[nodiscard]] int BUSCAF(std::string_view nombre, int& fila);
// QUITAF = QUITA un Fichero: removes a row of TCF1 (later rows move up, the last used row becomes zero).
void QUITAF(int fila);
// LIBERAF = LIBERA un Fichero: makes the pool entry of the unit free again (a unit not in the pool: none).
void LIBERAF(int unidad);
// anade_fila: the row at the end of TCF1; the caller made sure there is a free row.
void anade_fila(const FilaTabla& f);
// tabla_llena: when no row is free, record 3100 ("TCF1", the rows in use) and true.
[[nodiscard]] bool tabla_llena();

// --- Dumps ---
// The two records of the word pair j, j + 1 of the whole-store dump.
[[nodiscard]] std::array<std::string, 2> registros_par(int j);

}  // namespace store

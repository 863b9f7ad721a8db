// store/internal.h: what the store's own files share: the message records, the directory entry by its
// top word, and the helpers of placement and dumps that the tests reach directly.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/fileio/fileio.h"
#include "store/memoria.h"

namespace store {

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

// One directory entry, by its top word t.
struct Entrada {
    int t;
    [[nodiscard]] std::string_view nombre1() const { return texto_palabra(t); }
    [[nodiscard]] std::string_view nombre2() const { return texto_palabra(t - 1); }
    [[nodiscard]] std::int32_t& primera() const { return E(t - 2); }
    [[nodiscard]] std::int32_t& nf() const { return E(t - 3); }
    [[nodiscard]] std::int32_t& nc() const { return E(t - 4); }
    [[nodiscard]] std::int32_t& np() const { return E(t - 5); }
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
    void borra() const;                        // clears its 9 words to zero
    void copia_de(const Entrada& otra) const;  // takes the 9 words of another entry
};
[[nodiscard]] inline Entrada entrada(int i) { return {tope_entrada(i)}; }

// Size in words and last word of an entry, decoding its stored code (its error record on failure: 1).
[[nodiscard]] int palabras_entrada(const Entrada& e, std::int64_t& palabras);
[[nodiscard]] int ultima_palabra(const Entrada& e, std::int64_t& ultima);
// Last word of the space of entry i - 1 (0 for entry 1).
[[nodiscard]] int fin_anterior(int i, std::int64_t& p);
// Sets words [primera, primera + n) to zero.
void anula(std::int64_t primera, std::int64_t n);
// Sets every used word (data and directory) to zero: free words are zero already.
void vacia_zona();
// Looks a name up under the current prefix (LOCAMD with the values of CTRLMD).
[[nodiscard]] int localiza(std::string_view nombre, int& tope);

// --- Dumps ---
// The two records of the word pair j, j + 1 of the whole-store dump.
[[nodiscard]] std::array<std::string, 2> registros_par(int j);

}  // namespace store

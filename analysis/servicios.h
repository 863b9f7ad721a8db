// analysis/servicios.h: what the engine and the results routines share, kept at the engine's level so that
// the results call the engine and never the reverse: switching owner prefixes, the records of the errors
// file, the names and sizes of the per-group and per-case array families, and the sharing of the
// per-element passes among the factorisation's threads.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

inline constexpr std::string_view kPrefijoPrograma1 = "Pont";  // the program's owner prefix, halves
inline constexpr std::string_view kPrefijoPrograma2 = "rek ";

inline constexpr int kMinNudosElemento = 2;  // nodes of an element: bars 2, plane elements 4 to 8
inline constexpr int kMaxNudosElemento = 8;

// Bases of the engine's per-group families (two-digit group number): IEnn, LNnn, CAnn
inline constexpr std::string_view kBaseElementos = "IE";
inline constexpr std::string_view kBaseLiberaciones = "LN";
inline constexpr std::string_view kBaseReferencias = "CA";
// Bases of the per-case families (two-digit case number)
inline constexpr std::string_view kBaseDesplazamientos = "DE";  // DEnn, D, NEQ
inline constexpr std::string_view kBaseFuerzasNodales = "FU";   // FUnn, D, NEQ + NR
inline constexpr std::string_view kBaseEsfuerzos = "ES";        // ESnn
inline constexpr std::string_view kBaseTensiones = "TE";        // TEnn
inline constexpr std::string_view kBaseTensionesNudos = "TN";   // TNnn
inline constexpr std::string_view kBaseReacciones = "RE";       // REnn, D, max(NR, 1)

// Rows of REnn: NR, at least 1 (a store array has no empty dimension).
[[nodiscard]] constexpr int filas_reacciones(int nr) { return nr > 0 ? nr : 1; }

// Sets the engine's prefix ("Korv90  "), the shared one ("########") or the program's ("Pontrek ").
[[nodiscard]] int prefijo_motor();
[[nodiscard]] int prefijo_compartido();
[[nodiscard]] int prefijo_programa();

// One list-directed record of the errors file (nothing while IUERR is not open).
void registro_errores(std::initializer_list<fileio::Elemento> elementos);
// One formatted record of the errors file, written as given.
void linea_errores(std::string_view texto);

// prepara_compartido: an nf x nc x 1 array of the type under the current prefix: the existing one when it
// has that shape (its values kept), else a new zero-filled one (CREA_C); 0 done, 1 the store failed.
// May move arrays.
[[nodiscard]] int prepara_compartido(std::string_view nombre, std::string_view tipo, int nf, int nc);

// nombre_grupo: the family name base + two-digit group number ("IE", 1 -> "IE01"); 0 done, 1 refused.
[[nodiscard]] int nombre_grupo(std::string_view base, int grupo, std::string& nombre);

// store::TAMANO without the type and size; 0 done, 1 the store failed.
struct Dimensiones {
    int nf = 0, nc = 0, np = 0;
};
[[nodiscard]] int dimensiones(std::string_view nombre, Dimensiones& d);
// The name of a per-case array: base + two-digit case number ("DE", 3 -> "DE03"); empty when refused.
[[nodiscard]] std::string nombre_caso(std::string_view base, int caso);
// An integer in 11 columns, for the errors-file lines.
[[nodiscard]] std::string entero11(std::int64_t valor);

// reparte_elementos: cuerpo(primero, ultimo) over consecutive ranges of elements that cover 1..ne once
// each, on the factorisation's threads (hilos_factorizacion; one thread for few elements). cuerpo must
// write only the rows of its own elements and ask nothing of the store: the results are then the same for
// any number of threads.
void reparte_elementos(int ne, const std::function<void(int primero, int ultimo)>& cuerpo);
// tramo_elementos: range t (0..tramos - 1) of elements 1..ne split into `tramos` consecutive ranges of
// sizes differing by at most one: {first, last} (last < first: empty).
[[nodiscard]] std::pair<int, int> tramo_elementos(int ne, int tramos, int t);

}  // namespace analysis

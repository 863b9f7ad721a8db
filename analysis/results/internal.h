// analysis/results/internal.h: what the files of the results folder share: the saved owner prefix and
// the records of the errors file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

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

// reparte_elementos: cuerpo(primero, ultimo) over consecutive ranges of elements that cover 1..ne once
// each, on the factorisation's threads (hilos_factorizacion; one thread for few elements). cuerpo must
// write only the rows of its own elements and ask nothing of the store: the results are then the same for
// any number of threads.
void reparte_elementos(int ne, const std::function<void(int primero, int ultimo)>& cuerpo);
// tramo_elementos: range t (0..tramos - 1) of elements 1..ne split into `tramos` consecutive ranges of
// sizes differing by at most one: {first, last} (last < first: empty).
[[nodiscard]] std::pair<int, int> tramo_elementos(int ne, int tramos, int t);

}  // namespace analysis

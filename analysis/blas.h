// analysis/blas.h: the dense linear algebra of the band factorisation and solution (OpenBLAS through its
// CBLAS routines, blas_rutinas.h), loaded by the program itself and given its work memory before a
// computation.
//
// Conventions
// - OpenBLAS is opened when first wanted, with its own thread pool off (the engine shares its work among
//   threads of its own, EquipoHilos): a pool started when the program loads would take about 100 MB of
//   address space per core, and a library that cannot get it waits for ever before the program starts.
// - Each call of dgemm or dtbsv takes one of OpenBLAS's work buffers (kBytesBufer of address space each,
//   kept to the end of the run and shared by every thread). OpenBLAS waits for ever when it cannot map a
//   new one, so `prepara` gets, before a computation, one buffer for each thread that will call it at the
//   same time, each after checking that its room is there; the computation then never asks for more.
#pragma once

#include <cstdint>
#include <string_view>

namespace analysis::blas {

inline constexpr std::int64_t kBytesBufer = std::int64_t{128} << 20;  // one work buffer of OpenBLAS

// prepara: OpenBLAS open and work memory for `hilos` calls at the same time.
//   hilos [in] the threads that will call BLAS together (the team of the computation), >= 1
// Returns: the threads whose work memory is there (1..hilos: a shortage gives fewer); 0 when there is
//          none (OpenBLAS could not be opened or there is no room for one buffer).
[[nodiscard]] int prepara(int hilos);

// hilos_con_memoria: prepara(hilos) for a computation that cannot go on without BLAS; with no work memory
// the lines kErrorAnalisis and `que` (mode SEGUIR; a third line gives the dynamic loader's reason when the
// library itself could not be opened), and the irrecoverable error of `rutina`.
// Returns: the threads to use; 0 after the error.
[[nodiscard]] int hilos_con_memoria(int hilos, std::string_view que, std::string_view rutina);

// buferes: the work buffers got so far (a test measures their room).
[[nodiscard]] int buferes();

}  // namespace analysis::blas

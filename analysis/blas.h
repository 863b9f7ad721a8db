// analysis/blas.h: the dense linear algebra of the band factorisation and solution: the four standard
// CBLAS routines (blas_rutinas.h) of the BLAS the program is linked with, the system's generic libblas.so.3
// (on Debian the alternative libblas.so.3-x86_64-linux-gnu: OpenBLAS when it is installed, else the
// reference BLAS or any other provider), and the work memory they need.
//
// Conventions
// - The library's own thread pool is off (its thread count is read from the environment before the program
//   starts, set by blas.cpp): the engine shares its work among threads of its own, EquipoHilos. A pool
//   started when the program loads would take about 100 MB of address space per core, and OpenBLAS waits
//   for ever when it cannot map it.
// - A provider may map work memory of its own for each thread that calls it at the same time (OpenBLAS:
//   131 MB, kept to the end of the run and shared by every thread; the reference BLAS: none), and OpenBLAS
//   waits for ever when it cannot map it. `inicia` measures it once at start-up with a first call, after
//   checking that the address space has room for it (kPrimeraLlamada); before a computation,
//   `hilos_con_memoria` gives only as many threads as the room measured then leaves work memory for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace analysis::blas {

// The library the program is linked with, as the dynamic loader names it.
inline constexpr std::string_view kNombreBlas = "libblas.so.3";

// A library without one of the routines (SEGUIR): kBibliotecaBlas + its file, then kSinRutina + the routine.
inline constexpr std::string_view kBibliotecaBlas = "   La biblioteca BLAS ";
inline constexpr std::string_view kSinRutina = "   no tiene la rutina ";

// The address space a first call may map: above the most a provider was measured to map (OpenBLAS 131 MB).
inline constexpr std::int64_t kPrimeraLlamada = std::int64_t{160} << 20;

// inicia: at start-up and once a run (later calls do nothing once it was done): the four routines looked
// for in the library, and, when the address space has room for kPrimeraLlamada, a first call of them whose
// mapped memory is the work memory of one thread. Without that room it is tried again by the next call.
void inicia();

// hilos_con_memoria: inicia, then the threads of a computation that cannot go on without BLAS.
//   hilos [in] the threads that will call BLAS together (the team of the computation), >= 1
// Returns: the threads whose work memory is there (1..hilos: a shortage gives fewer); 0 after the lines
//          kErrorAnalisis and `que` (mode SEGUIR; in place of `que` the library's file and a line naming the
//          routine it lacks, when it lacks one) and the irrecoverable error of `rutina`, when there is no
//          room for a first call or a routine is missing.
[[nodiscard]] int hilos_con_memoria(int hilos, std::string_view que, std::string_view rutina);

// biblioteca: the file of the library that holds the routines (empty when it lacks one).
[[nodiscard]] std::string biblioteca();

// trabajo_por_hilo: the work memory one calling thread maps, bytes, as inicia measured it (-1 not yet).
[[nodiscard]] std::int64_t trabajo_por_hilo();

}  // namespace analysis::blas

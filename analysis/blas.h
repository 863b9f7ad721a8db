// analysis/blas.h: the dense linear algebra of the band factorisation and solution: the four standard
// CBLAS routines (blas_rutinas.h) of the system's generic BLAS library, libblas.so.3 (on Debian the
// alternative libblas.so.3-x86_64-linux-gnu: OpenBLAS when it is installed, else the reference BLAS or any
// other provider), loaded when first needed, and the work memory they need.
//
// Conventions
// - The library is loaded by the program (dlopen), not by the dynamic loader at start: its routines are
//   typed pointers (Rutinas, as cblas.h declares them) filled when it loads, every one found or none kept.
// - The library's own thread pool is off: OPENBLAS_NUM_THREADS is set to 1 before the library is loaded,
//   unless the user set it (the user's value is kept). The engine shares its work among threads of its
//   own, EquipoHilos. A pool started when the library loads takes about 120 MB of address space per core.
// - A provider may map work memory of its own for each thread that calls it at the same time (OpenBLAS:
//   131 MB, kept to the end of the run and shared by every thread; the reference BLAS: none), and OpenBLAS
//   retries for ever a map the system refuses. `inicia` measures it once at start-up with a first call,
//   after checking that the address space has room for it (kPrimeraLlamada). Before a computation,
//   `hilos_con_memoria` has the library map the work memory of the threads the room leaves, by calls made
//   at once, and gives the computation only the threads whose work memory exists: no call of the
//   computation asks the library for more, whatever the computation's own memory takes afterwards.
#pragma once

#include <cblas.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace analysis::blas {

// The library the program loads, as the dynamic loader names it.
inline constexpr std::string_view kNombreBlas = "libblas.so.3";

// A library without one of the routines (SEGUIR): kBibliotecaBlas + its file, then kSinRutina + the routine;
// a library that cannot be loaded: kBibliotecaBlas + kNombreBlas, then kNoSeCarga + the loader's reason.
inline constexpr std::string_view kBibliotecaBlas = "   La biblioteca BLAS ";
inline constexpr std::string_view kSinRutina = "   no tiene la rutina ";
inline constexpr std::string_view kNoSeCarga = "   no se puede cargar: ";

// The address space a first call may map: above the most a provider was measured to map (OpenBLAS 131 MB).
inline constexpr std::int64_t kPrimeraLlamada = std::int64_t{160} << 20;
// The address space kept for each calling thread's stack while the work memory is mapped.
inline constexpr std::int64_t kPilaHilo = std::int64_t{16} << 20;

// The routines of the library (null until it is loaded, and when it lacks one of them).
struct Rutinas {
    decltype(cblas_dgemm)* dgemm = nullptr;
    decltype(cblas_dtbsv)* dtbsv = nullptr;
    decltype(cblas_daxpy)* daxpy = nullptr;
    decltype(cblas_ddot)* ddot = nullptr;
};

// inicia: at start-up and once a run (later calls do nothing once it was done): the library loaded and the
// four routines looked for, and, when the address space has room for kPrimeraLlamada, a first call of them
// whose mapped memory is the work memory of one thread. Without that room it is tried again by the next call.
void inicia();

// rutinas: the routines, the library loaded by the first caller. Called only once hilos_con_memoria gave a
// computation its threads (or biblioteca named the library): a routine is null where the library is missing.
[[nodiscard]] const Rutinas& rutinas();

// hilos_con_memoria: inicia, then the threads of a computation that cannot go on without BLAS, their work
// memory mapped now.
//   hilos [in] the threads that will call BLAS together (the team of the computation), >= 1
// Returns: the threads whose work memory is there (1..hilos: a shortage gives fewer); 0 after the lines
//          kErrorAnalisis and `que` (mode SEGUIR; in place of `que` the library's file and a line naming the
//          routine it lacks, or the library and the reason it cannot be loaded) and the irrecoverable error
//          of `rutina`, when there is no room for a first call or the routines cannot be had.
[[nodiscard]] int hilos_con_memoria(int hilos, std::string_view que, std::string_view rutina);

// biblioteca: the file of the library that holds the routines (empty when it lacks one or cannot be loaded).
[[nodiscard]] std::string biblioteca();

// trabajo_por_hilo: the work memory one calling thread maps, bytes, as inicia measured it (-1 not yet).
[[nodiscard]] std::int64_t trabajo_por_hilo();

}  // namespace analysis::blas

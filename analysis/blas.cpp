// analysis/blas.cpp: the library's own thread pool kept off, the routines looked for and the work memory of
// the BLAS the program is linked with, measured once and shared out before each computation. Used by
// factorizacion.cpp and solucion.cpp and the program's start-up; calls the address-space services of
// platform/os, the message routines and ERRIRR.
#include "analysis/blas.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include "analysis/banda.h"
#include "analysis/blas_rutinas.h"
#include "platform/os/espacio.h"
#include "store/store.h"

namespace analysis::blas {

namespace {

// The library's thread count set to one before any library of the program is initialised: OpenBLAS reads
// OPENBLAS_NUM_THREADS when it loads and starts its pool then. An entry of the program's pre-initialisation
// array runs before every initialiser, the C library's too, which then takes the environment the program
// was started with (what setenv would add is lost): a variable there is set in place. Without one, the
// entry "_" (the shell's name of the program, which no library reads while it starts) is lent to it
// until every library is initialised, then given back (an entry of the program's initialisation array,
// which runs after the libraries'), so that the program starts once. Without either, the program is
// started again, the same process, with the variable added (a program whose start cannot be repeated goes
// on with the library's own pool). Calls only what needs no initialised library.
char un_hilo[] = "OPENBLAS_NUM_THREADS=1";
std::array<char*, 4096> entorno_un_hilo;
char* prestada = nullptr;  // the entry "_" while un_hilo takes its place

void sin_hilos_propios(int /*argc*/, char** argv, char** envp) {
    const auto nombre = static_cast<std::size_t>(std::strchr(un_hilo, '=') - un_hilo + 1);
    std::size_t n = 0;
    for (; envp[n] != nullptr; ++n) {
        if (std::strncmp(envp[n], un_hilo, nombre) == 0) {
            envp[n] = un_hilo;
            return;
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (std::strncmp(envp[k], "_=", 2) == 0) {
            prestada = envp[k];
            envp[k] = un_hilo;
            return;
        }
    }
    if (n + 2 > entorno_un_hilo.size()) return;
    std::copy_n(envp, n, entorno_un_hilo.begin());
    entorno_un_hilo[n] = un_hilo;
    entorno_un_hilo[n + 1] = nullptr;
    execve("/proc/self/exe", argv, entorno_un_hilo.data());
}

// The lent entry given back, wherever the environment's array is now: a constructor of the program, run
// after those of the libraries.
[[gnu::constructor]] void devuelve_prestada() {
    if (prestada == nullptr) return;
    for (char** e = environ; *e != nullptr; ++e)
        if (*e == un_hilo) *e = prestada;
    prestada = nullptr;
}

}  // namespace

}  // namespace analysis::blas

// The entry, under a C name that the analysis library makes every program it is linked into take.
extern "C" {
extern void (*const pontrek_blas_sin_hilos)(int, char**, char**);
[[gnu::used, gnu::section(".preinit_array")]] void (*const pontrek_blas_sin_hilos)(int, char**, char**) =
    analysis::blas::sin_hilos_propios;
}

namespace analysis::blas {

namespace {

struct Estado {
    bool buscada = false;       // the routines were looked for
    std::string falta;          // the routine the library lacks, when it lacks one
    std::string archivo;        // the library that holds them
    std::int64_t trabajo = -1;  // work memory of one calling thread, bytes; -1 no first call yet
    int listos = 0;             // the threads given work memory so far (the library keeps it)
};

Estado estado;
std::mutex cerrojo;

// The routines looked for once: the library's file, or the first one missing.
void busca_rutinas(Estado& e) {
    if (e.buscada) return;
    e.buscada = true;
    const std::array<std::pair<const char*, const void*>, 4> rutinas = {{
        {"cblas_dgemm", reinterpret_cast<const void*>(&cblas_dgemm)},
        {"cblas_dtbsv", reinterpret_cast<const void*>(&cblas_dtbsv)},
        {"cblas_daxpy", reinterpret_cast<const void*>(&cblas_daxpy)},
        {"cblas_ddot", reinterpret_cast<const void*>(&cblas_ddot)},
    }};
    for (const auto& [nombre, direccion] : rutinas) {
        if (direccion == nullptr) {
            e.falta = nombre;
            continue;
        }
        if (e.archivo.empty()) e.archivo = os::archivo_de_direccion(direccion);
    }
}

// The first call of the routines that map work memory, on small data; the space it mapped is measured.
void primera_llamada(Estado& e) {
    const std::int64_t antes = os::espacio_usado();
    std::array<double, 4> a = {4.0, 1.0, 1.0, 3.0};
    std::array<double, 4> c{};
    cblas_dgemm(CblasColMajor, CblasNoTrans, CblasTrans, 2, 2, 2, 1.0, a.data(), 2, a.data(), 2, 0.0,
                c.data(), 2);
    std::array<double, 4> banda = {0.0, 1.0, 0.5, 1.0};
    std::array<double, 2> x = {1.0, 1.0};
    cblas_dtbsv(CblasColMajor, CblasLower, CblasNoTrans, CblasUnit, 2, 1, banda.data(), 2, x.data(), 1);
    e.trabajo = std::max<std::int64_t>(os::espacio_usado() - antes, 0);
    e.listos = 1;
}

}  // namespace

void inicia() {
    const std::scoped_lock bloqueo(cerrojo);
    Estado& e = estado;
    busca_rutinas(e);
    if (e.falta.empty() && e.trabajo < 0 && os::espacio_libre() >= kPrimeraLlamada) primera_llamada(e);
}

int hilos_con_memoria(int hilos, std::string_view que, std::string_view rutina) {
    inicia();
    std::string falta;
    std::string archivo;
    {
        const std::scoped_lock bloqueo(cerrojo);
        Estado& e = estado;
        if (e.falta.empty() && e.trabajo >= 0) {
            if (e.trabajo == 0) return hilos;
            const std::int64_t mas = os::espacio_libre() / e.trabajo;
            const int n = static_cast<int>(std::min<std::int64_t>(hilos, e.listos + mas));
            e.listos = std::max(e.listos, n);
            return n;
        }
        falta = e.falta;
        archivo = e.archivo;
    }
    auto& l = store::texto_mensajes.lineas;
    l[1] = mensaje_banda::kErrorAnalisis;
    if (archivo.empty()) archivo = kNombreBlas;
    const std::string biblioteca = std::string(kBibliotecaBlas) + archivo;
    const std::string sin_rutina = std::string(kSinRutina) + falta;
    l[2] = falta.empty() ? que : std::string_view(biblioteca);
    l[3] = sin_rutina;
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, falta.empty() ? 2 : 3);
    store::ERRIRR(rutina);
    return 0;
}

std::string biblioteca() {
    const std::scoped_lock bloqueo(cerrojo);
    busca_rutinas(estado);
    return estado.falta.empty() ? estado.archivo : std::string();
}

std::int64_t trabajo_por_hilo() {
    const std::scoped_lock bloqueo(cerrojo);
    return estado.trabajo;
}

}  // namespace analysis::blas

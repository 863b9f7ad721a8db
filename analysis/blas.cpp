// analysis/blas.cpp: OpenBLAS opened by the program with its thread pool off, its work buffers got before
// a computation (each after a check that its room is there), and the CBLAS routines the factorisation and
// the solution call. Used by factorizacion.cpp and solucion.cpp; calls the dynamic loader, the memory
// mapping of the system, the message routines and ERRIRR.
#include "analysis/blas.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/blas_rutinas.h"
#include "store/store.h"

namespace analysis::blas {

namespace {

// The routines of the library, found once; none when it could not be opened.
struct Biblioteca {
    bool abierta = false;
    decltype(&cblas_dgemm) dgemm = nullptr;
    decltype(&cblas_dtbsv) dtbsv = nullptr;
    decltype(&cblas_daxpy) daxpy = nullptr;
    decltype(&cblas_ddot) ddot = nullptr;
    std::string razon;                   // why the dynamic loader could not open it, when it could not
    void* (*toma_bufer)(int) = nullptr;  // blas_memory_alloc: a free buffer, a new one mapped if none is
    int (*suelta_bufer)(void*) = nullptr;
};

Biblioteca biblioteca;
std::mutex cerrojo;  // the opening and the count of buffers
int listos = 0;      // the buffers got (OpenBLAS keeps them to the end of the run)

template <typename F>
bool busca(void* h, const char* nombre, F& f) {
    f = reinterpret_cast<F>(dlsym(h, nombre));
    return f != nullptr;
}

// Opens the library (under cerrojo), until it is open: its thread count is read from the environment
// when it loads, and the engine's own threads do the sharing. A library that could not be mapped (no
// room) is tried again by the next computation.
const Biblioteca& abre() {
    Biblioteca& b = biblioteca;
    if (b.abierta) return b;
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
    void* h = dlopen(PONTREK_BLAS, RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
        const char* r = dlerror();
        b.razon = r != nullptr ? r : PONTREK_BLAS;
        return b;
    }
    b.abierta = busca(h, "cblas_dgemm", b.dgemm) && busca(h, "cblas_dtbsv", b.dtbsv) &&
                busca(h, "cblas_daxpy", b.daxpy) && busca(h, "cblas_ddot", b.ddot) &&
                busca(h, "blas_memory_alloc", b.toma_bufer) && busca(h, "blas_memory_free", b.suelta_bufer);
    return b;
}

// Whether the address space has room for one more buffer now (mapped and given back at once).
bool hay_sitio() {
    void* p = mmap(nullptr, static_cast<std::size_t>(kBytesBufer), PROT_NONE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    munmap(p, static_cast<std::size_t>(kBytesBufer));
    return true;
}

// The library a computation calls: prepara opened it before the computation began.
const Biblioteca& abierta() {
    VERIFICA(biblioteca.abierta, "BLAS opened by prepara before a computation");
    return biblioteca;
}

}  // namespace

int prepara(int hilos) {
    const std::scoped_lock bloqueo(cerrojo);
    const Biblioteca& b = abre();
    if (!b.abierta) return 0;
    // The buffers got so far held together, each further one taken is mapped anew; then all are free for
    // the computation's threads.
    std::vector<void*> tomados;
    if (listos < hilos) {
        for (int i = 0; i < listos; ++i) tomados.push_back(b.toma_bufer(0));
        for (; listos < hilos && hay_sitio(); ++listos) tomados.push_back(b.toma_bufer(0));
    }
    for (void* p : tomados) b.suelta_bufer(p);
    return std::min(hilos, listos);
}

int hilos_con_memoria(int hilos, std::string_view que, std::string_view rutina) {
    const int n = prepara(hilos);
    if (n > 0) return n;
    std::string razon;
    {
        const std::scoped_lock bloqueo(cerrojo);
        if (!biblioteca.abierta) razon = biblioteca.razon;
    }
    auto& l = store::texto_mensajes.lineas;
    l[1] = mensaje_banda::kErrorAnalisis;
    l[2] = que;
    l[3] = razon.empty() ? std::string() : "   " + razon;  // the library itself could not be opened
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, razon.empty() ? 2 : 3);
    store::ERRIRR(rutina);
    return 0;
}

int buferes() {
    const std::scoped_lock bloqueo(cerrojo);
    return listos;
}

void dgemm(CBLAS_TRANSPOSE ta, CBLAS_TRANSPOSE tb, int m, int n, int k, double alfa, const double* a, int lda,
           const double* b, int ldb, double beta, double* c, int ldc) {
    abierta().dgemm(CblasColMajor, ta, tb, m, n, k, alfa, a, lda, b, ldb, beta, c, ldc);
}

void dtbsv(CBLAS_UPLO uplo, CBLAS_TRANSPOSE t, CBLAS_DIAG diag, int n, int k, const double* a, int lda,
           double* x, int incx) {
    abierta().dtbsv(CblasColMajor, uplo, t, diag, n, k, a, lda, x, incx);
}

void daxpy(int n, double alfa, const double* x, int incx, double* y, int incy) {
    abierta().daxpy(n, alfa, x, incx, y, incy);
}

double ddot(int n, const double* x, int incx, const double* y, int incy) {
    return abierta().ddot(n, x, incx, y, incy);
}

}  // namespace analysis::blas

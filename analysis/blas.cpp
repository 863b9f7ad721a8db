// analysis/blas.cpp: the BLAS library loaded with its own thread pool kept off, its routines looked for,
// and the work memory it maps for its callers, measured once and made before each computation for the
// threads it will have. Used by factorizacion.cpp and solucion.cpp (through blas_rutinas.h) and the
// program's start-up; calls the dynamic loader, the address-space services of platform/os, the message
// routines and ERRIRR.
#include "analysis/blas.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <latch>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "analysis/banda.h"
#include "analysis/blas_rutinas.h"
#include "platform/os/espacio.h"
#include "store/store.h"

namespace analysis::blas {

namespace {

// The library's own thread pool: OpenBLAS reads OPENBLAS_NUM_THREADS when it is loaded and starts its pool
// then. The program loads it (dlopen) after setting the variable to 1 where the user set none; a value of
// the user's is kept (the README says how a user sets the threads).
constexpr const char* kVariableHilos = "OPENBLAS_NUM_THREADS";

struct Estado {
    bool buscada = false;       // the library was loaded and the routines looked for
    Rutinas rutinas;            // the routines, all of them or none
    std::string falta;          // the routine the library lacks, when it lacks one
    std::string razon;          // why the library could not be loaded, when it could not
    std::string archivo;        // the library that holds them
    std::int64_t trabajo = -1;  // work memory of one calling thread, bytes; -1 no first call yet
    int listos = 0;             // the threads whose work memory the library has mapped (it keeps it)
};

Estado estado;
std::mutex cerrojo;
std::once_flag cargada;  // rutinas: the library loaded by the first caller

// A routine of the library as the type cblas.h declares for it; null when the library lacks it.
template <typename Tipo>
Tipo* rutina(void* biblioteca, const char* nombre, std::string& falta) {
    void* direccion = dlsym(biblioteca, nombre);
    if (direccion == nullptr && falta.empty()) falta = nombre;
    return reinterpret_cast<Tipo*>(direccion);
}

// The library loaded once and its routines looked for: the library's file, or the reason it could not be
// loaded, or the first routine missing (then no routine is kept).
void busca_rutinas(Estado& e) {
    if (e.buscada) return;
    e.buscada = true;
    static_cast<void>(setenv(kVariableHilos, "1", 0));  // never over the user's value
    void* biblioteca = dlopen(kNombreBlas.data(), RTLD_NOW | RTLD_LOCAL);
    if (biblioteca == nullptr) {
        const char* razon = dlerror();
        e.razon = razon != nullptr ? razon : "dlopen";
        return;
    }
    Rutinas r;
    r.dgemm = rutina<decltype(cblas_dgemm)>(biblioteca, "cblas_dgemm", e.falta);
    r.dtbsv = rutina<decltype(cblas_dtbsv)>(biblioteca, "cblas_dtbsv", e.falta);
    r.daxpy = rutina<decltype(cblas_daxpy)>(biblioteca, "cblas_daxpy", e.falta);
    r.ddot = rutina<decltype(cblas_ddot)>(biblioteca, "cblas_ddot", e.falta);
    for (const void* direccion :
         {reinterpret_cast<const void*>(r.dgemm), reinterpret_cast<const void*>(r.dtbsv),
          reinterpret_cast<const void*>(r.daxpy), reinterpret_cast<const void*>(r.ddot)})
        if (direccion != nullptr && e.archivo.empty()) e.archivo = os::archivo_de_direccion(direccion);
    if (e.falta.empty()) e.rutinas = r;
}

// The first call of the routines that map work memory, on small data; the space it mapped is measured.
void primera_llamada(Estado& e) {
    const std::int64_t antes = os::espacio_usado();
    std::array<double, 4> a = {4.0, 1.0, 1.0, 3.0};
    std::array<double, 4> c{};
    e.rutinas.dgemm(CblasColMajor, CblasNoTrans, CblasTrans, 2, 2, 2, 1.0, a.data(), 2, a.data(), 2, 0.0,
                    c.data(), 2);
    std::array<double, 4> banda = {0.0, 1.0, 0.5, 1.0};
    std::array<double, 2> x = {1.0, 1.0};
    e.rutinas.dtbsv(CblasColMajor, CblasLower, CblasNoTrans, CblasUnit, 2, 1, banda.data(), 2, x.data(), 1);
    e.trabajo = std::max<std::int64_t>(os::espacio_usado() - antes, 0);
    e.listos = 1;
}

// The work memory of `hilos` calling threads mapped now, while the room is there: the threads call dgemm
// at once (each call holds its work memory to its end; data large enough for the calls to overlap). The
// space mapped by the calls, measured while the threads live (their stacks mapped before and after) and
// again once they ended (memory a library gives back when a thread ends does not count), adds its whole
// work memories to listos. Tried a few times; the threads are given their data before they start, so that
// they ask for no other memory. A thread that cannot be started ends the try.
void mapea_trabajo(Estado& e, int hilos) {
    constexpr int kLado = 320;  // 320^3 multiply-adds a call: tens of milliseconds
    constexpr std::size_t kValores = std::size_t{kLado} * kLado;
    const auto n = static_cast<std::size_t>(hilos);
    std::vector<double> a(kValores, 1.0), c(kValores * n, 0.0);
    for (int intento = 0; intento < 8 && e.listos < hilos; ++intento) {
        const std::int64_t previo = os::espacio_usado();
        std::latch arrancados(hilos + 1), adelante(1), hechos(hilos + 1);
        std::atomic<bool> abandona = false;
        std::int64_t vivos = 0;
        {
            std::vector<std::jthread> llamadas;
            try {
                for (std::size_t h = 0; h < n; ++h)
                    llamadas.emplace_back([&, h] {
                        arrancados.count_down();
                        adelante.wait();
                        if (!abandona)
                            e.rutinas.dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, kLado, kLado, kLado,
                                            1.0, a.data(), kLado, a.data(), kLado, 0.0,
                                            c.data() + h * kValores, kLado);
                        hechos.count_down();
                    });
            } catch (const std::system_error&) {
                abandona = true;  // the threads started end without a call (jthread joins them)
                adelante.count_down();
                return;
            }
            arrancados.arrive_and_wait();
            const std::int64_t antes = os::espacio_usado();
            adelante.count_down();
            hechos.arrive_and_wait();
            vivos = os::espacio_usado() - antes;
        }
        const std::int64_t mapeado = std::min(vivos, os::espacio_usado() - previo);
        e.listos += static_cast<int>(std::max<std::int64_t>(mapeado, 0) / e.trabajo);
    }
}

}  // namespace

void inicia() {
    const std::scoped_lock bloqueo(cerrojo);
    Estado& e = estado;
    busca_rutinas(e);
    if (e.falta.empty() && e.razon.empty() && e.trabajo < 0 && os::espacio_libre() >= kPrimeraLlamada)
        primera_llamada(e);
}

const Rutinas& rutinas() {
    std::call_once(cargada, [] {
        const std::scoped_lock bloqueo(cerrojo);
        busca_rutinas(estado);
    });
    return estado.rutinas;
}

int hilos_con_memoria(int hilos, std::string_view que, std::string_view rutina) {
    inicia();
    std::string falta, razon, archivo;
    {
        const std::scoped_lock bloqueo(cerrojo);
        Estado& e = estado;
        if (e.falta.empty() && e.razon.empty() && e.trabajo >= 0) {
            if (e.trabajo == 0) return hilos;
            // the threads without work memory get it now, where the room leaves it beside their stacks,
            // so that no call of the computation asks the library for more
            const std::int64_t libre = std::max<std::int64_t>(os::espacio_libre() - kPilaHilo * hilos, 0);
            const int n = static_cast<int>(std::min<std::int64_t>(hilos, e.listos + libre / e.trabajo));
            if (n > e.listos) mapea_trabajo(e, n);
            return std::min(n, e.listos);
        }
        falta = e.falta;
        razon = e.razon;
        archivo = e.archivo;
    }
    auto& l = store::texto_mensajes.lineas;
    l[1] = mensaje_banda::kErrorAnalisis;
    if (archivo.empty()) archivo = kNombreBlas;
    const std::string biblioteca = std::string(kBibliotecaBlas) + archivo;
    const std::string causa =
        falta.empty() ? std::string(kNoSeCarga) + razon : std::string(kSinRutina) + falta;
    const bool sin_biblioteca = !falta.empty() || !razon.empty();
    l[2] = sin_biblioteca ? std::string_view(biblioteca) : que;
    l[3] = causa;
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, sin_biblioteca ? 3 : 2);
    store::ERRIRR(rutina);
    return 0;
}

std::string biblioteca() {
    const std::scoped_lock bloqueo(cerrojo);
    busca_rutinas(estado);
    return estado.falta.empty() && estado.razon.empty() ? estado.archivo : std::string();
}

std::int64_t trabajo_por_hilo() {
    const std::scoped_lock bloqueo(cerrojo);
    return estado.trabajo;
}

}  // namespace analysis::blas

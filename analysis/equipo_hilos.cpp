// analysis/equipo_hilos.cpp: the team of worker threads of the band factorisation and the number of
// threads the configuration asks. Used by the assembly, the factorisation and the solution
// (ensamblaje.cpp, factorizacion.cpp, solucion.cpp); reads the block
// Configuracion (NHILOS). Calls the C++ thread library.
#include "analysis/equipo_hilos.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "store/store.h"

namespace analysis {

// hilos_factorizacion: Configuracion.NHILOS when it lies in 1..kMaxHilos, else the cores the process may
// run on (its affinity set: a run pinned to fewer cores than the machine has would otherwise start threads
// that only take turns), cut to kMaxHilos; 1 when unknown.
int hilos_factorizacion() {
    const std::int32_t pedidos = store::configuracion.NHILOS;
    if (pedidos >= 1 && pedidos <= kMaxHilos) return pedidos;
    cpu_set_t nucleos;
    if (sched_getaffinity(0, sizeof nucleos, &nucleos) != 0) return 1;
    return std::clamp(CPU_COUNT(&nucleos), 1, kMaxHilos);
}

EquipoHilos::EquipoHilos(int hilos) {
    // A thread the system cannot start (no room for its stack) leaves the work to those started: the
    // results do not depend on their number.
    try {
        for (int h = 1; h < std::clamp(hilos, 1, kMaxHilos); ++h)
            trabajadores_.emplace_back([this, h] { trabaja(h); });
    } catch (const std::system_error&) {
    }
}

EquipoHilos::~EquipoHilos() {
    {
        const std::scoped_lock bloqueo(cerrojo_);
        parar_ = true;
    }
    hay_trabajo_.notify_all();
    trabajadores_.clear();  // joins
}

// Takes tasks of the current call until none is left, or (hasta) none below that number is left; counts
// the first tasks done.
void EquipoHilos::toma_tareas(int hilo, int hasta) {
    for (;;) {
        int i = 0;
        {
            const std::scoped_lock bloqueo(cerrojo_);
            if (siguiente_ >= std::min(ntareas_, hasta)) return;
            i = siguiente_++;
        }
        try {
            (*tarea_)(i, hilo);
        } catch (...) {  // (no memory): the caller's thread raises it once every task is done
            const std::scoped_lock bloqueo(cerrojo_);
            if (!fallo_) fallo_ = std::current_exception();
        }
        if (i < previas_) {
            const std::scoped_lock bloqueo(cerrojo_);
            if (++previas_hechas_ == previas_) previas_listas_.notify_one();
        }
    }
}

void EquipoHilos::trabaja(int hilo) {
    std::int64_t vista = 0;
    for (;;) {
        {
            std::unique_lock bloqueo(cerrojo_);
            hay_trabajo_.wait(bloqueo, [&] { return parar_ || generacion_ != vista; });
            if (parar_) return;
            vista = generacion_;
        }
        toma_tareas(hilo, std::numeric_limits<int>::max());
        {
            const std::scoped_lock bloqueo(cerrojo_);
            if (--activos_ == 0) terminado_.notify_one();
        }
    }
}

namespace {

// The run's team with workers: its count and the process that started it. A process made by fork holds
// a copy of the object but none of the threads: it never stops that team (its lock may have been held by
// a thread of the parent at the fork), it leaves it and starts its own.
struct EquipoEjecucion {
    std::unique_ptr<EquipoHilos> equipo;
    int hilos = 0;
    pid_t proceso = 0;
    EquipoEjecucion() = default;
    EquipoEjecucion(const EquipoEjecucion&) = delete;
    EquipoEjecucion& operator=(const EquipoEjecucion&) = delete;
    ~EquipoEjecucion() {
        if (proceso != ::getpid()) static_cast<void>(equipo.release());  // (left: see above)
    }
};
EquipoEjecucion ejecucion;

}  // namespace

EquipoHilos& equipo_hilos(int hilos) {
    static EquipoHilos solo(1);  // no worker
    hilos = std::clamp(hilos, 1, kMaxHilos);
    if (hilos == 1) return solo;
    if (ejecucion.equipo && ejecucion.proceso != ::getpid())
        static_cast<void>(ejecucion.equipo.release());  // (left: see EquipoEjecucion)
    if (!ejecucion.equipo || ejecucion.hilos != hilos) {
        ejecucion.equipo.reset();
        ejecucion.equipo = std::make_unique<EquipoHilos>(hilos);
        ejecucion.hilos = hilos;
        ejecucion.proceso = ::getpid();
    }
    return *ejecucion.equipo;
}

void EquipoHilos::reparte(int ntareas, const std::function<void(int, int)>& tarea) {
    reparte(ntareas, tarea, 0, [] {});
}

void EquipoHilos::reparte(int ntareas, const std::function<void(int, int)>& tarea, int previas,
                          const std::function<void()>& entretanto) {
    previas = std::clamp(previas, 0, ntareas);
    const int despues = ntareas - previas;  // one task alone is not worth waking the workers
    if (trabajadores_.empty() || ntareas <= 1 || (previas == 0 && despues == 1)) {
        for (int i = 0; i < previas; ++i) tarea(i, 0);
        entretanto();
        for (int i = previas; i < ntareas; ++i) tarea(i, 0);
        return;
    }
    {
        const std::scoped_lock bloqueo(cerrojo_);
        tarea_ = &tarea;
        ntareas_ = ntareas;
        siguiente_ = 0;
        previas_ = previas;
        previas_hechas_ = 0;
        activos_ = static_cast<int>(trabajadores_.size());
        ++generacion_;
    }
    hay_trabajo_.notify_all();
    toma_tareas(0, previas);
    {
        std::unique_lock bloqueo(cerrojo_);
        previas_listas_.wait(bloqueo, [&] { return previas_hechas_ == previas_; });
    }
    try {
        entretanto();
    } catch (...) {  // the workers still hold the tasks: raised after them
        const std::scoped_lock bloqueo(cerrojo_);
        if (!fallo_) fallo_ = std::current_exception();
    }
    toma_tareas(0, ntareas);
    std::unique_lock bloqueo(cerrojo_);
    terminado_.wait(bloqueo, [&] { return activos_ == 0; });
    tarea_ = nullptr;
    if (fallo_) std::rethrow_exception(std::exchange(fallo_, nullptr));
}

}  // namespace analysis

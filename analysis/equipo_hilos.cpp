// analysis/equipo_hilos.cpp: the team of worker threads of the band factorisation and the number of
// threads the configuration asks. Used by the assembly, the factorisation and the solution
// (ensamblaje.cpp, factorizacion.cpp, solucion.cpp); reads the block
// Configuracion (NHILOS). Calls the C++ thread library and OpenBLAS's thread setting.
#include "analysis/equipo_hilos.h"

#include <cblas.h>
#include <sched.h>

#include <algorithm>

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
    openblas_set_num_threads(1);
    for (int h = 1; h < std::clamp(hilos, 1, kMaxHilos); ++h)
        trabajadores_.emplace_back([this, h] { trabaja(h); });
}

EquipoHilos::~EquipoHilos() {
    {
        const std::scoped_lock bloqueo(cerrojo_);
        parar_ = true;
    }
    hay_trabajo_.notify_all();
    trabajadores_.clear();  // joins
}

// Takes tasks of the current call until none is left.
void EquipoHilos::toma_tareas(int hilo) {
    for (;;) {
        int i = 0;
        {
            const std::scoped_lock bloqueo(cerrojo_);
            if (siguiente_ >= ntareas_) return;
            i = siguiente_++;
        }
        (*tarea_)(i, hilo);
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
        toma_tareas(hilo);
        {
            const std::scoped_lock bloqueo(cerrojo_);
            if (--activos_ == 0) terminado_.notify_one();
        }
    }
}

void EquipoHilos::reparte(int ntareas, const std::function<void(int, int)>& tarea) {
    reparte(ntareas, tarea, 0, [] {});
}

void EquipoHilos::reparte(int ntareas, const std::function<void(int, int)>& tarea, int propias,
                          const std::function<void()>& entretanto) {
    propias = std::clamp(propias, 0, ntareas);
    const int de_todos = ntareas - propias;  // one task alone is not worth waking the workers
    if (trabajadores_.empty() || de_todos == 0 || (propias == 0 && de_todos == 1)) {
        for (int i = 0; i < propias; ++i) tarea(i, 0);
        entretanto();
        for (int i = propias; i < ntareas; ++i) tarea(i, 0);
        return;
    }
    {
        const std::scoped_lock bloqueo(cerrojo_);
        tarea_ = &tarea;
        ntareas_ = ntareas;
        siguiente_ = propias;
        activos_ = static_cast<int>(trabajadores_.size());
        ++generacion_;
    }
    hay_trabajo_.notify_all();
    for (int i = 0; i < propias; ++i) tarea(i, 0);
    entretanto();
    toma_tareas(0);
    std::unique_lock bloqueo(cerrojo_);
    terminado_.wait(bloqueo, [&] { return activos_ == 0; });
    tarea_ = nullptr;
}

}  // namespace analysis

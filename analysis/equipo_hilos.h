// analysis/equipo_hilos.h: a team of worker threads that share the independent tasks of one step of the
// band factorisation (the tiles of one panel's update), of the assembly (the ranges of rows of a pass) and
// of the solution (the load cases solved together), and the number of threads the configuration asks.
//
// Conventions
// - The caller's thread works in the team: a team of n threads starts n - 1 workers; with n = 1 the tasks
//   run in order on the caller's thread and no thread is started.
// - The tasks of one call are numbered 0..ntareas - 1 and taken in that order, each by whichever thread
//   is free; a task must write only what no other task of the same call reads or writes, so that the
//   results do not depend on the number of threads.
// - OpenBLAS runs without threads of its own (blas.h): each task calls it single-threaded.
// - An exception a task raises (no memory) reaches the caller of reparte once every task of the call is
//   done, never ends a worker; a thread the system cannot start leaves the team smaller.
// - The steps take the run's team (equipo_hilos): its workers are started by the first step that shares
//   work and kept, waiting, for the next steps and analyses, and stopped when the program ends, so that an
//   optimisation's hundreds of analyses start no thread each.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace analysis {

inline constexpr int kMaxHilos = 8;  // threads of the factorisation at most

// hilos_factorizacion: the threads the factorisation uses: Configuracion.NHILOS when it is 1..8, else the
// machine's cores (at most 8); always at least 1.
[[nodiscard]] int hilos_factorizacion();

// The team. Not copied; its destructor stops and joins the workers.
class EquipoHilos {
  public:
    explicit EquipoHilos(int hilos);
    ~EquipoHilos();
    EquipoHilos(const EquipoHilos&) = delete;
    EquipoHilos& operator=(const EquipoHilos&) = delete;

    [[nodiscard]] int hilos() const { return static_cast<int>(trabajadores_.size()) + 1; }
    // reparte: runs tarea(i, hilo) for i = 0..ntareas - 1 (hilo: 0..hilos() - 1, the thread that runs it,
    // for per-thread work space) and returns when every task is done.
    void reparte(int ntareas, const std::function<void(int tarea, int hilo)>& tarea);
    // The same, with work of the caller's own that needs the first tasks done: once tasks 0..previas - 1
    // are done (the caller takes them with the others) the caller runs entretanto() while the workers go
    // on with the later tasks; then it takes tasks with them. entretanto must touch nothing that tasks
    // from previas on touch.
    void reparte(int ntareas, const std::function<void(int tarea, int hilo)>& tarea, int previas,
                 const std::function<void()>& entretanto);

  private:
    void trabaja(int hilo);
    void toma_tareas(int hilo, int hasta);

    std::vector<std::jthread> trabajadores_;
    std::mutex cerrojo_;
    std::condition_variable hay_trabajo_, terminado_, previas_listas_;
    const std::function<void(int, int)>* tarea_ = nullptr;
    int ntareas_ = 0;
    int siguiente_ = 0;  // the next task to hand out
    int previas_ = 0;    // the tasks the caller's own work waits for, and those done
    int previas_hechas_ = 0;
    int activos_ = 0;              // workers still inside the current call
    std::exception_ptr fallo_;     // the first exception a task of the current call raised
    std::int64_t generacion_ = 0;  // calls so far: a worker wakes for a new one
    bool parar_ = false;
};

// equipo_hilos: the run's team of `hilos` threads (1..kMaxHilos; 1: no worker, the tasks in order on the
// caller's thread). Kept from one call to the next; a call with another count stops it and starts one of
// that count. A process made by fork makes its own (its parent's workers are not in it). One step uses it
// at a time: the reference serves until the next call of equipo_hilos.
[[nodiscard]] EquipoHilos& equipo_hilos(int hilos);

}  // namespace analysis

// platform/os/clock.cpp: local date and time, process CPU time and the millisecond sleep.
// Called by the store's timers and page headers and by the frame's elapsed-time report. The clock, the
// CPU-time source, the monotonic clock and the sleep can be replaced by tests (fija_reloj, fija_cpu,
// fija_monotono, fija_espera); an empty replacement restores the system's.
#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/os/os.h"

namespace os {

namespace {

std::function<FechaHora()> reloj_sustituto;
std::function<double()> cpu_sustituto;
std::function<std::int64_t()> monotono_sustituto;
std::function<void(std::int64_t)> espera_sustituta;

FechaHora fecha_hora_sistema() {
    timespec ahora{};
    clock_gettime(CLOCK_REALTIME, &ahora);
    std::tm local{};
    localtime_r(&ahora.tv_sec, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(ahora.tv_nsec / 1'000'000)};
}

}  // namespace

// fecha_hora_local: the local date and time, to the millisecond (the replacement when one is set).
FechaHora fecha_hora_local() { return reloj_sustituto ? reloj_sustituto() : fecha_hora_sistema(); }

// tiempo_cpu: CPU time of the whole process (user + system, every thread), seconds.
double tiempo_cpu() {
    if (cpu_sustituto) return cpu_sustituto();
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// espera_ms: pauses the calling thread for ms milliseconds; 0 or less returns at once.
// A replaced sleep gets every call, also those of 0 ms or less.
void espera_ms(std::int64_t ms) {
    if (espera_sustituta) {
        espera_sustituta(ms);
        return;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// reloj_monotono_ms: milliseconds of the steady clock (never goes back; its origin means nothing).
std::int64_t reloj_monotono_ms() {
    if (monotono_sustituto) return monotono_sustituto();
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(ahora).count();
}

void fija_reloj(std::function<FechaHora()> reloj) { reloj_sustituto = std::move(reloj); }
void fija_cpu(std::function<double()> cpu) { cpu_sustituto = std::move(cpu); }
void fija_monotono(std::function<std::int64_t()> reloj) { monotono_sustituto = std::move(reloj); }
void fija_espera(std::function<void(std::int64_t)> espera) { espera_sustituta = std::move(espera); }

}  // namespace os

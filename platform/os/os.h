// platform/os/os.h: operating-system services: clock, CPU time, sleep, beep, memory, folders and files,
// the desktop's document opener.
// Texts (paths) are Windows-1252 here and converted to UTF-8 at the system boundary. The clock, the CPU
// time, the monotonic clock, the sleep and the available memory can be replaced in tests (fija_reloj,
// fija_cpu, fija_monotono, fija_espera, fija_memoria).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace os {

struct FechaHora {
    int anio, mes, dia, hora, minuto, segundo, milisegundo;
};

// --- clock.cpp ---
[[nodiscard]] FechaHora fecha_hora_local();
[[nodiscard]] double tiempo_cpu();               // process CPU time, user + system, in seconds
void espera_ms(std::int64_t ms);                 // sleep; 0 or less does not pause
[[nodiscard]] std::int64_t reloj_monotono_ms();  // a monotonic clock, ms from an arbitrary origin
// Test replacements; an empty function restores the real source (a replaced sleep does not pause).
void fija_reloj(std::function<FechaHora()> reloj);
void fija_cpu(std::function<double()> cpu);
void fija_monotono(std::function<std::int64_t()> reloj);
void fija_espera(std::function<void(std::int64_t ms)> espera);

// --- system.cpp ---
// Beep: the terminal bell, only when the standard error is a terminal (a bell has no frequency or
// duration, so they are not used); 0 done or nothing to ring, 1 the terminal refused it.
[[nodiscard]] int pitido(int frecuencia_hz, int duracion_ms);
// Memory the system can still give this process, in bytes (MemAvailable bounded by RLIMIT_AS); never
// found by allocating.
[[nodiscard]] std::int64_t memoria_disponible();
// Test replacement of memoria_disponible; an empty function restores the system's report.
void fija_memoria(std::function<std::int64_t()> memoria);
// reserva_paginas_grandes: memory for a large work buffer (bytes >= 2 MB: aligned to 2 MB and offered to
// the system's transparent huge pages, so that its first touch takes one page fault per 2 MB instead of
// one per 4 KB; smaller: plain). Freed with std::free. Throws std::bad_alloc when the system refuses.
[[nodiscard]] void* reserva_paginas_grandes(std::size_t bytes);
// AsignadorPaginasGrandes: the allocator of std::vector for such buffers (the band blocks of hundreds of MB,
// the law arrays). Growing a vector does not clear its new values (default-initialised): their owners
// clear or fill what they use, on the threads that use it, so the memory is touched once.
template <class T>
struct AsignadorPaginasGrandes {
    using value_type = T;
    AsignadorPaginasGrandes() = default;
    template <class U>
    explicit AsignadorPaginasGrandes(const AsignadorPaginasGrandes<U>& /*otro*/) noexcept {}
    [[nodiscard]] T* allocate(std::size_t n) {
        return static_cast<T*>(reserva_paginas_grandes(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t /*n*/) noexcept { std::free(p); }
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    friend bool operator==(const AsignadorPaginasGrandes&, const AsignadorPaginasGrandes&) { return true; }
};
[[nodiscard]] std::string nombre_usuario();

// --- files.cpp --- (0 done, 1 failed; trailing blanks of a path are dropped)
[[nodiscard]] bool existe(std::string_view ruta);
[[nodiscard]] bool es_carpeta(std::string_view ruta);
[[nodiscard]] int crea_carpeta(std::string_view ruta);  // with its parents; an existing folder is done
[[nodiscard]] int copia_archivo(std::string_view origen, std::string_view destino);  // replaces destino
[[nodiscard]] int borra_archivo(std::string_view ruta);  // a file; a folder or no file is 1
// Puts the file `origen` in the place of `destino` in one step (rename): a reader of `destino` opens the
// old file or the new one, whole, never a part. Both in one folder. 0 done, 1 failed (`origen` stays; a
// destination that cannot be written, such as a folder of its name, is kept among the failed writes with
// its reason, as copia_archivo does).
[[nodiscard]] int reemplaza_archivo(std::string_view origen, std::string_view destino);
[[nodiscard]] std::int64_t tamano_archivo(std::string_view ruta);  // bytes of a file; -1 when no file
// Deletes the folder `nombre` of `madre` with everything in it, only when it is a direct child of
// `madre` (nombre one plain component: not blank, ".", "..", nor holding "/"), is a folder and not a
// link. 0 done or nothing there, 1 refused or failed.
[[nodiscard]] int borra_carpeta_hija(std::string_view madre, std::string_view nombre);
[[nodiscard]] std::string carpeta_ejecutable();  // folder of the running program, ending in "/"
// Whether a program can write in a folder: the folder is created when missing, then a probe file is
// created in it and deleted. Empty when it can; otherwise the system's reason (Windows-1252).
[[nodiscard]] std::string razon_no_escribible(std::string_view carpeta);
// Whether a program can read a file: it is opened for reading and closed. Empty when it can; otherwise the
// system's reason (Windows-1252; a folder is refused as one).
[[nodiscard]] std::string razon_no_legible(std::string_view archivo);
// The path as the system resolves it from the current folder (Windows-1252); unchanged when it cannot.
[[nodiscard]] std::string ruta_absoluta(std::string_view ruta);
// The one path of a file or folder however it is reached (Windows-1252): absolute, its links resolved
// and "." and ".." taken out, as far as the path exists (the rest normalised as written); a trailing "/"
// kept. Unchanged when the system cannot tell it.
[[nodiscard]] std::string ruta_canonica(std::string_view ruta);
// The run's lock on its output files, one at a time: toma_cerrojo takes an exclusive lock on the lock file
// `ruta` (created when missing; a lock held under another path is released first) and writes
// "proceso <pid>: " + `dueno` in it.
// 0 taken (or held already); 1 another process holds it (`otro`: the line its holder wrote there); 2 the
// file cannot be created or locked (`otro`: the system's reason). suelta_cerrojo deletes the lock file and
// releases it (also done by the system when the process ends, the file then left behind).
[[nodiscard]] int toma_cerrojo(std::string_view ruta, std::string_view dueno, std::string& otro);
void suelta_cerrojo();

// --- documentos.cpp ---
inline constexpr std::string_view kAbridorDocumentos = "xdg-open";  // the desktop's opener, found in PATH
// Opens a document with the desktop's program: the opener started with {kAbridorDocumentos, ruta} (no shell),
// its answer waited for 3 s at most. 0 started (ended well or still running), 1 not started or ended with a
// failure.
[[nodiscard]] int abre_documento(std::string_view ruta);
// The documents (as given to abre_documento) whose opener failed after that wait, since the last call; never
// waits, so that the event loop can ask at every tick.
[[nodiscard]] std::vector<std::string> abridores_fallidos();
// Test replacement of the start: gets the argument vector (UTF-8) and returns the status; an empty
// function restores the real start.
void fija_abridor(std::function<int(std::span<const std::string>)> abridor);

}  // namespace os

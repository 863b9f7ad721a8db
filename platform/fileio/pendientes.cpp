// pendientes.cpp: the buffers of formatted records waiting to be written. A formatted unit collects its
// records in a buffer of its own (one of kRanuras slots of fixed capacity, in static storage), written
// out when it fills, before any other operation on the unit (read, rewind, backspace, close), on an
// explicit flush (vacia, vacia_todo) and at every end of the program: the normal shutdown and the
// program-exit function close every unit, the unit table's destructor flushes what is left, and a
// terminating signal (INT, TERM, HUP) writes the buffers with write(2), and a line saying the run was
// stopped at the end of every file a buffer is writing, before the signal ends the process. The unit named by
// fija_unidad_inmediata (the errors file) writes every record at once. Called by fileio.cpp and
// formatted.cpp; calls the C library and POSIX write/sigaction.
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/fileio/internal.h"

namespace fileio {

namespace detalle {

namespace {

constexpr std::size_t kCapacidad = 32 * 1024;  // bytes of one unit's buffer
constexpr int kRanuras = 24;                   // units buffered at once; the others write at once

// One slot: the descriptor it writes to (-1 free) and its bytes. usados grows only after the bytes are
// in place, so that a signal handler never writes a half-copied record.
struct Ranura {
    std::atomic<int> fd{-1};
    std::atomic<std::size_t> usados{0};
    std::array<char, kCapacidad> datos{};
};
std::array<Ranura, kRanuras> ranuras;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free,
              "the signal handler reads the slots: their counters must be lock-free");

// Writes n bytes with write(2), going on after interruptions; async-signal-safe.
void escribe_todo(int fd, const char* datos, std::size_t n) {
    while (n > 0) {
        const ssize_t hecho = ::write(fd, datos, n);
        if (hecho < 0 && errno == EINTR) continue;
        if (hecho <= 0) return;
        datos += hecho;
        n -= static_cast<std::size_t>(hecho);
    }
}

// The last line of a file the run was writing when a signal ended it (UTF-8).
constexpr std::u8string_view kLineaDetenida =
    u8" ** Ejecución detenida por una señal: este archivo está incompleto\n";

// The handler of a terminating signal: every buffer written out, then each file the run was writing ends
// with kLineaDetenida, so that no cut output looks whole; then the signal's own action (the handler was
// installed with SA_RESETHAND).
void al_recibir_senal(int senal) {
    const int guardado = errno;
    for (Ranura& r : ranuras) {
        const int fd = r.fd.load(std::memory_order_acquire);
        const std::size_t n = r.usados.load(std::memory_order_acquire);
        if (fd < 0) continue;
        if (n > 0) escribe_todo(fd, r.datos.data(), n);
        escribe_todo(fd, reinterpret_cast<const char*>(kLineaDetenida.data()), kLineaDetenida.size());
    }
    errno = guardado;
    ::raise(senal);
}

}  // namespace

int vacia_pendiente(Conexion& c) {
    if (c.ranura < 0) return 0;
    Ranura& r = ranuras[static_cast<std::size_t>(c.ranura)];
    const std::size_t n = r.usados.load(std::memory_order_relaxed);
    if (n == 0) return 0;
    std::FILE* f = c.archivo.get();
    const bool bien = std::fwrite(r.datos.data(), 1, n, f) == n && std::fflush(f) == 0;
    const int error = errno;
    r.usados.store(0, std::memory_order_release);
    anota_escritura(c);
    if (bien) return 0;
    descarta_no_escrito(f);
    return fallo_escritura(c, kErrEscritura, error);
}

void libera_pendiente(Conexion& c) {
    if (c.ranura < 0) return;
    static_cast<void>(vacia_pendiente(c));
    ranuras[static_cast<std::size_t>(c.ranura)].fd.store(-1, std::memory_order_release);
    c.ranura = -1;
}

int escribe_pendiente(int unidad, Conexion& c, std::string_view linea) {
    std::FILE* f = c.archivo.get();
    const bool inmediata = c.consola || unidad == tabla_unidades.unidad_inmediata;
    if (!inmediata && c.ranura < 0) {
        for (int i = 0; i < kRanuras; ++i) {
            int libre = -1;
            if (ranuras[static_cast<std::size_t>(i)].fd.compare_exchange_strong(libre, fileno(f))) {
                c.ranura = i;
                break;
            }
        }
    }
    if (inmediata || c.ranura < 0 || linea.size() > kCapacidad) {
        if (const int st = vacia_pendiente(c); st != 0) return st;
        const bool bien =
            std::fwrite(linea.data(), 1, linea.size(), f) == linea.size() && std::fflush(f) == 0;
        const int error = errno;
        anota_escritura(c);
        if (bien) return 0;
        descarta_no_escrito(f);
        return fallo_escritura(c, kErrEscritura, error);
    }
    Ranura& r = ranuras[static_cast<std::size_t>(c.ranura)];
    if (r.usados.load(std::memory_order_relaxed) + linea.size() > kCapacidad)
        if (const int st = vacia_pendiente(c); st != 0) return st;
    const std::size_t n = r.usados.load(std::memory_order_relaxed);
    std::memcpy(r.datos.data() + n, linea.data(), linea.size());
    r.usados.store(n + linea.size(), std::memory_order_release);
    return 0;
}

}  // namespace detalle

// fija_unidad_inmediata = FIJA la UNIDAD INMEDIATA: the formatted unit whose every record is written at
// once (one write per record), the errors file; any unit buffered before is flushed first.
void fija_unidad_inmediata(int unidad) {
    if (detalle::Conexion* c = detalle::busca(unidad); c != nullptr)
        static_cast<void>(detalle::vacia_pendiente(*c));
    detalle::tabla_unidades.unidad_inmediata = unidad;
}

// vacia = VACIA: writes out the records a unit holds (FLUSH).
// Returns: 0 done (also for a unit with nothing pending); kErrNoConectada; kErrEscritura.
int vacia(int unidad) {
    detalle::Conexion* c = detalle::busca(unidad);
    if (c == nullptr) return kErrNoConectada;
    if (const int st = detalle::vacia_pendiente(*c); st != 0) return st;
    if (!c->archivo) return 0;  // a memory file: nothing waits
    if (std::fflush(c->archivo.get()) == 0) return 0;
    const int error = errno;
    if (!c->consola) detalle::descarta_no_escrito(c->archivo.get());
    return detalle::fallo_escritura(*c, kErrEscritura, error);
}

// instala_salida_senales = INSTALA la SALIDA por SEÑALES: SIGINT, SIGTERM and SIGHUP write the pending
// records of every unit, and the stopped run's line at the end of each file a buffer writes, before they
// end the process as they would have (their default action).
void instala_salida_senales() {
    struct sigaction accion {};
    accion.sa_handler = detalle::al_recibir_senal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESETHAND;
    for (const int senal : {SIGINT, SIGTERM, SIGHUP}) sigaction(senal, &accion, nullptr);
}

}  // namespace fileio

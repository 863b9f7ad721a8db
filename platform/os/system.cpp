// platform/os/system.cpp: the beep, the memory and address space the process can still obtain and the user
// name.
// Called by the store's services (PITIDO, MEMDIS) and the application frame. Reads /proc and the
// password database; never allocates to probe memory.
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/os/espacio.h"
#include "platform/os/os.h"

namespace os {

namespace {

std::function<std::int64_t()> memoria_sustituta;

// The value of a "Nombre:   1234 kB" line of /proc/meminfo, in bytes; -1 when missing.
std::int64_t valor_meminfo(std::string_view nombre) {
    std::ifstream f("/proc/meminfo");
    std::string clave;
    std::int64_t kb = 0;
    std::string unidad;
    while (f >> clave >> kb) {
        std::getline(f, unidad);
        if (clave.size() == nombre.size() + 1 && clave.starts_with(nombre) && clave.back() == ':')
            return kb * 1024;
    }
    return -1;
}

// What the soft address-space limit leaves above the space used, bytes; INT64_MAX with no limit.
std::int64_t resto_limite() {
    rlimit limite{};
    if (getrlimit(RLIMIT_AS, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(limite.rlim_cur) - espacio_usado();
}

// Whether the system charges every writable private mapping against its commit limit.
bool sobrecompromiso_estricto() {
    std::ifstream f("/proc/sys/vm/overcommit_memory");
    int modo = 0;
    return f >> modo && modo == 2;
}

}  // namespace

// espacio_usado: the first field of /proc/self/statm (pages) in bytes.
std::int64_t espacio_usado() {
    std::ifstream f("/proc/self/statm");
    std::int64_t paginas = 0;
    f >> paginas;
    return paginas * sysconf(_SC_PAGESIZE);
}

// espacio_libre: the limit's room and, under strict overcommit, the commit room of /proc/meminfo; 0 when
// either is spent.
std::int64_t espacio_libre() {
    std::int64_t libre = resto_limite();
    if (sobrecompromiso_estricto()) {
        const std::int64_t limite = valor_meminfo("CommitLimit");
        const std::int64_t comprometido = valor_meminfo("Committed_AS");
        if (limite >= 0 && comprometido >= 0) libre = std::min(libre, limite - comprometido);
    }
    return std::max<std::int64_t>(libre, 0);
}

// pitido: rings the terminal bell when the standard error is a terminal; frequency and duration
// cannot be chosen for a bell and are not used. Returns 0 done (also when there is no terminal), 1 when
// the terminal refused the bell.
int pitido(int /*frecuencia_hz*/, int /*duracion_ms*/) {
    if (!isatty(STDERR_FILENO)) return 0;
    const int terminal = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return 1;
    const bool escrito = write(terminal, "\a", 1) == 1;
    close(terminal);
    return escrito ? 0 : 1;
}

// memoria_disponible: MemAvailable of /proc/meminfo (MemFree when the kernel lacks it), bounded by
// what the soft address-space limit leaves above the space already used; 0 when nothing is left. The
// replacement's answer when one is set.
std::int64_t memoria_disponible() {
    if (memoria_sustituta) return memoria_sustituta();
    std::int64_t libre = valor_meminfo("MemAvailable");
    if (libre < 0) libre = valor_meminfo("MemFree");
    if (libre < 0) libre = static_cast<std::int64_t>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    return std::max<std::int64_t>(std::min(libre, resto_limite()), 0);
}

void fija_memoria(std::function<std::int64_t()> memoria) { memoria_sustituta = std::move(memoria); }

// reserva_paginas_grandes: aligned_alloc of whole 2 MB pages and madvise(MADV_HUGEPAGE) for large
// requests (a refused advice leaves ordinary pages), malloc for small ones.
void* reserva_paginas_grandes(std::size_t bytes) {
    constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;
    if (bytes < kPaginaGrande) {
        void* p = std::malloc(std::max<std::size_t>(bytes, 1));
        if (p == nullptr) throw std::bad_alloc();
        return p;
    }
    const std::size_t redondeado = (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
    void* p = std::aligned_alloc(kPaginaGrande, redondeado);
    if (p == nullptr) throw std::bad_alloc();
    static_cast<void>(madvise(p, redondeado, MADV_HUGEPAGE));
    return p;
}

// nombre_usuario: the login name of the effective user (Windows-1252), from the password database,
// else from LOGNAME or USER; empty when none is known.
std::string nombre_usuario() {
    const long sugerido = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> memoria(sugerido > 0 ? static_cast<std::size_t>(sugerido) : 16384);
    passwd entrada{};
    passwd* encontrada = nullptr;
    if (getpwuid_r(geteuid(), &entrada, memoria.data(), memoria.size(), &encontrada) == 0 &&
        encontrada != nullptr && encontrada->pw_name != nullptr)
        return fileio::de_utf8(encontrada->pw_name);
    for (const char* variable : {"LOGNAME", "USER"})
        if (const char* valor = std::getenv(variable); valor != nullptr && *valor != '\0')
            return fileio::de_utf8(valor);
    return {};
}

// archivo_de_direccion: the object dladdr finds for the address.
std::string archivo_de_direccion(const void* direccion) {
    Dl_info info{};
    if (dladdr(direccion, &info) == 0 || info.dli_fname == nullptr) return {};
    return fileio::de_utf8(info.dli_fname);
}

}  // namespace os

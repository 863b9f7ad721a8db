// platform/os/bloque_paginas.cpp: the pages of the large blocks emptied between runs.
#include "platform/os/bloque_paginas.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace os {

namespace {

std::size_t en_paginas(std::size_t bytes) {
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (std::max<std::size_t>(bytes, 1) + pagina - 1) / pagina * pagina;
}

}  // namespace

void* reserva_bloque_paginas(std::size_t bytes) {
    const std::size_t n = en_paginas(bytes), guarda = en_paginas(1);
    void* const p = mmap(nullptr, n + guarda, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    if (mprotect(static_cast<std::byte*>(p) + n, guarda, PROT_NONE) != 0) {
        munmap(p, n + guarda);
        throw std::bad_alloc();
    }
    return p;
}

void vacia_bloque_paginas(void* bloque, std::size_t bytes) {
    // The pages in memory are cleared in place, so that a block written again and again is not faulted
    // in anew each time; the others (never touched, or swapped out) are given back, and read as zero at
    // their next touch. Without the system's answer the whole block is cleared.
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t n = en_paginas(bytes) / pagina;
    auto* const inicio = static_cast<std::byte*>(bloque);
    std::vector<unsigned char> en_memoria(n);
    if (mincore(bloque, n * pagina, en_memoria.data()) != 0) {
        std::memset(bloque, 0, bytes);
        return;
    }
    for (std::size_t i = 0; i < n;) {
        const bool residente = (en_memoria[i] & 1) != 0;
        std::size_t j = i + 1;
        while (j < n && ((en_memoria[j] & 1) != 0) == residente) ++j;
        std::byte* const tramo = inicio + i * pagina;
        const std::size_t largo = std::min(j * pagina, bytes) - i * pagina;
        if (residente || madvise(tramo, (j - i) * pagina, MADV_DONTNEED) != 0) std::memset(tramo, 0, largo);
        i = j;
    }
}

void vacia_memoria(void* inicio, std::size_t bytes) {
    // Below 16 pages the system calls would cost more than the writing.
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* const p = static_cast<std::byte*>(inicio);
    if (bytes < 16 * pagina) {
        std::memset(p, 0, bytes);
        return;
    }
    const auto direccion = reinterpret_cast<std::uintptr_t>(p);
    const std::size_t antes = (pagina - direccion % pagina) % pagina;
    const std::size_t enteras = (bytes - antes) / pagina * pagina;
    std::memset(p, 0, antes);
    vacia_bloque_paginas(p + antes, enteras);
    std::memset(p + antes + enteras, 0, bytes - antes - enteras);
}

}  // namespace os

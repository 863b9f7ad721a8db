// memoria.cpp: the memory files: unformatted sequential files whose records live in the program's memory
// instead of on disk (the band solver's job files when they fit the memory budget). The same records,
// positions and statuses as the framed records of unformatted.cpp; no system call and no page cache.
// Touches the block tabla_unidades (its memory files and their spare pieces).
#include "platform/fileio/memoria.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/fileio/internal.h"

namespace fileio {

namespace detalle {

namespace {

constexpr std::size_t kPagina = 4096;
constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

// New memory of n bytes, whole pages; from 2 MB on aligned to 2 MB and offered to the system's transparent
// huge pages, as the band buffers are (platform/os, which sits above this library): the first touch of a
// block of hundreds of MB then takes a page fault per 2 MB instead of one per 4 KB.
std::byte* memoria_nueva(std::size_t n) {
    const std::size_t alineacion = n >= kPaginaGrande ? kPaginaGrande : kPagina;
    void* p = std::aligned_alloc(alineacion, n);
    if (p == nullptr) throw std::bad_alloc();
    if (alineacion == kPaginaGrande) static_cast<void>(madvise(p, n, MADV_HUGEPAGE));
    return static_cast<std::byte*>(p);
}

// A piece of at least n bytes: the smallest spare one that holds them, else a new one with a sixteenth
// more room (rounded to whole pages, or to 2 MB), so that the slightly longer records that follow the
// records given back (a factor and its column tops after an assembled block) take the pieces those left.
// Its bytes are not cleared: every record written fills its length.
Pieza toma_pieza(std::size_t n) {
    std::vector<Pieza>& libres = tabla_unidades.piezas_libres;
    auto mejor = libres.end();
    for (auto it = libres.begin(); it != libres.end(); ++it)
        if (it->capacidad >= n && (mejor == libres.end() || it->capacidad < mejor->capacidad)) mejor = it;
    if (mejor != libres.end()) {
        Pieza p = std::move(*mejor);
        libres.erase(mejor);
        return p;
    }
    const std::size_t unidad = n + n / 16 >= kPaginaGrande ? kPaginaGrande : kPagina;
    const std::size_t capacidad = std::max((n + n / 16 + unidad - 1) / unidad * unidad, kPagina);
    Pieza p;
    p.datos.reset(memoria_nueva(capacidad));
    p.capacidad = capacidad;
    return p;
}

void devuelve_pieza(Pieza& p) {
    if (p.datos) tabla_unidades.piezas_libres.push_back(std::move(p));
    p = Pieza{};
}

}  // namespace

void LiberaPieza::operator()(std::byte* p) const { std::free(p); }

void corta_memoria(ArchivoMemoria& a, std::size_t desde) {
    for (std::size_t k = desde; k < a.registros.size(); ++k) devuelve_pieza(a.registros[k].pieza);
    if (desde < a.registros.size()) a.registros.resize(desde);
}

int escribe_memoria(Conexion& c, std::initializer_list<std::span<const std::byte>> items, std::size_t n) {
    ArchivoMemoria& a = *c.memoria;
    corta_memoria(a, c.registro);  // a write makes its record the last one
    RegistroMemoria r;
    r.bytes = n;
    try {
        r.pieza = toma_pieza(n);
    } catch (const std::bad_alloc&) {
        return kErrEscritura;
    }
    std::byte* destino = r.pieza.datos.get();
    for (const auto& item : items) {
        if (!item.empty()) std::memcpy(destino, item.data(), item.size());
        destino += item.size();
    }
    a.registros.push_back(std::move(r));
    c.registro = a.registros.size();
    c.tras_fin = false;
    return 0;
}

int lee_memoria(Conexion& c, std::initializer_list<std::span<std::byte>> items) {
    if (consume_fallo(Fallo::lectura)) return kErrLectura;
    const ArchivoMemoria& a = *c.memoria;
    if (c.registro >= a.registros.size()) {
        c.tras_fin = true;
        return kFinFichero;
    }
    const RegistroMemoria& r = a.registros[c.registro++];
    std::size_t pedido = 0;
    for (const auto& item : items) pedido += item.size();
    if (pedido > r.bytes) return kErrRegistroCorto;
    const std::byte* origen = r.pieza.datos.get();
    for (const auto& item : items) {
        if (item.empty()) continue;
        if (origen != nullptr) {
            std::memcpy(item.data(), origen, item.size());
            origen += item.size();
        } else {
            std::fill(item.begin(), item.end(), std::byte{0});
        }
    }
    return 0;
}

void libera_leido_memoria(Conexion& c) {
    ArchivoMemoria& a = *c.memoria;
    for (std::size_t k = 0; k < c.registro && k < a.registros.size(); ++k)
        devuelve_pieza(a.registros[k].pieza);
}

}  // namespace detalle

// suelta_memoria = SUELTA la MEMORIA: gives the spare pieces of the memory files back to the system.
void suelta_memoria() { detalle::tabla_unidades.piezas_libres.clear(); }

}  // namespace fileio

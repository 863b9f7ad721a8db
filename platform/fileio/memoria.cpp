// memoria.cpp: the memory files: unformatted sequential files whose records live in the program's memory
// instead of on disk (the band solver's job files when they fit the memory budget). The same records,
// positions and statuses as the framed records of unformatted.cpp; no system call and no page cache. The
// pieces of the records are handed over, taken out or read in place by callers that want no copy.
// Touches the block tabla_unidades (its memory files, their spare pieces and the count of their bytes).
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
// block of hundreds of MB then takes a page fault per 2 MB instead of one per 4 KB. Empty when the memory
// could not be had.
PiezaMemoria memoria_nueva(std::size_t n) {
    const std::size_t alineacion = n >= kPaginaGrande ? kPaginaGrande : kPagina;
    PiezaMemoria p;
    void* datos = std::aligned_alloc(alineacion, n);
    if (datos == nullptr) return p;
    if (alineacion == kPaginaGrande) static_cast<void>(madvise(datos, n, MADV_HUGEPAGE));
    p.datos.reset(static_cast<std::byte*>(datos));
    p.datos.get_deleter().bytes = n;
    BytesPiezas& b = tabla_unidades.bytes_piezas;
    b.vivos += n;
    b.pico = std::max(b.pico, b.vivos);
    return p;
}

// Makes the record `r` the next one of the file (cutting the records from the position on) and moves the
// position past it.
void anade_registro(Conexion& c, RegistroMemoria r) {
    ArchivoMemoria& a = *c.memoria;
    corta_memoria(a, c.registro);  // a write makes its record the last one
    a.registros.push_back(std::move(r));
    c.registro = a.registros.size();
    c.tras_fin = false;
}

// The next record of a memory file, the position moved past it; nullptr with the status (kFinFichero, or
// kErrLectura on the test hook). kErrRegistroCorto when it holds fewer than n bytes (the position moves all
// the same).
RegistroMemoria* siguiente_registro(Conexion& c, std::size_t n, int& estado) {
    estado = 0;
    if (consume_fallo(Fallo::lectura)) {
        estado = kErrLectura;
        return nullptr;
    }
    ArchivoMemoria& a = *c.memoria;
    if (c.registro >= a.registros.size()) {
        c.tras_fin = true;
        estado = kFinFichero;
        return nullptr;
    }
    RegistroMemoria& r = a.registros[c.registro++];
    if (n > r.bytes) {
        estado = kErrRegistroCorto;
        return nullptr;
    }
    return &r;
}

// The record's bytes from byte desde on into destino: zeros when its piece was given back.
void copia_registro(const RegistroMemoria& r, std::span<std::byte> destino, std::size_t desde = 0) {
    if (r.pieza.datos)
        std::memcpy(destino.data(), r.pieza.datos.get() + desde, destino.size());
    else
        std::fill(destino.begin(), destino.end(), std::byte{0});
}

// The caller's piece made to hold n bytes: kept when it does, else given back and replaced; false when the
// memory could not be had.
bool asegura_pieza(PiezaMemoria& pieza, std::size_t n) {
    if (pieza.capacidad() >= n && pieza.datos) return true;
    fileio::devuelve_pieza(pieza);
    pieza = pieza_libre(n);
    return static_cast<bool>(pieza.datos);
}

}  // namespace

void corta_memoria(ArchivoMemoria& a, std::size_t desde) {
    for (std::size_t k = desde; k < a.registros.size(); ++k) fileio::devuelve_pieza(a.registros[k].pieza);
    if (desde < a.registros.size()) a.registros.resize(desde);
}

int escribe_memoria(Conexion& c, std::initializer_list<std::span<const std::byte>> items, std::size_t n) {
    RegistroMemoria r;
    r.bytes = n;
    r.pieza = pieza_libre(n);
    if (!r.pieza.datos) return kErrEscritura;
    std::byte* destino = r.pieza.datos.get();
    for (const auto& item : items) {
        if (!item.empty()) std::memcpy(destino, item.data(), item.size());
        destino += item.size();
    }
    anade_registro(c, std::move(r));
    return 0;
}

int lee_memoria(Conexion& c, std::initializer_list<std::span<std::byte>> items) {
    std::size_t pedido = 0;
    for (const auto& item : items) pedido += item.size();
    int estado = 0;
    const RegistroMemoria* r = siguiente_registro(c, pedido, estado);
    if (r == nullptr) return estado;
    std::size_t desde = 0;
    for (const auto& item : items) {
        if (item.empty()) continue;
        copia_registro(*r, item, desde);
        desde += item.size();
    }
    return 0;
}

void libera_leido_memoria(Conexion& c) {
    ArchivoMemoria& a = *c.memoria;
    for (std::size_t k = 0; k < c.registro && k < a.registros.size(); ++k)
        fileio::devuelve_pieza(a.registros[k].pieza);
}

}  // namespace detalle

void LiberaPiezaMemoria::operator()(std::byte* p) const {
    std::free(p);
    detalle::tabla_unidades.bytes_piezas.vivos -= bytes;
}

// pieza_libre: the smallest spare piece that holds n bytes, else a new one with a sixteenth more room
// (rounded to whole pages, or to 2 MB), so that the slightly longer records that follow the records given
// back (a factor and its column tops after an assembled block) take the pieces those left. Its bytes are
// not cleared: every record written fills its length.
PiezaMemoria pieza_libre(std::size_t n) {
    std::vector<PiezaMemoria>& libres = detalle::tabla_unidades.piezas_libres;
    auto mejor = libres.end();
    for (auto it = libres.begin(); it != libres.end(); ++it)
        if (it->capacidad() >= n && (mejor == libres.end() || it->capacidad() < mejor->capacidad()))
            mejor = it;
    if (mejor != libres.end()) {
        PiezaMemoria p = std::move(*mejor);
        libres.erase(mejor);
        return p;
    }
    const std::size_t unidad =
        n + n / 16 >= detalle::kPaginaGrande ? detalle::kPaginaGrande : detalle::kPagina;
    return detalle::memoria_nueva(std::max((n + n / 16 + unidad - 1) / unidad * unidad, detalle::kPagina));
}

void devuelve_pieza(PiezaMemoria& pieza) {
    if (pieza.datos) detalle::tabla_unidades.piezas_libres.push_back(std::move(pieza));
    pieza = PiezaMemoria{};
}

// escribe_pieza: the piece's first n bytes as the next record (see memoria.h).
// Returns: the statuses of escribe_sin_formato; kErrEscritura also when n exceeds the piece.
int escribe_pieza(int unidad, PiezaMemoria& pieza, std::size_t n) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::sin_formato, c); st != 0) return st;
    if (n > pieza.capacidad() || (n > 0 && !pieza.datos)) return kErrEscritura;
    const auto bytes = pieza.como<const std::byte>(n);
    if (!c->memoria) {
        const int st = escribe_sin_formato(unidad, {bytes});
        if (st == 0) devuelve_pieza(pieza);
        return st;
    }
    if (const int st = detalle::admite_registro(*c, static_cast<std::int64_t>(n)); st != 0) return st;
    if (!c->admite_escritura) return kErrEscritura;
    detalle::RegistroMemoria r;
    r.bytes = n;
    r.pieza = std::move(pieza);
    pieza = PiezaMemoria{};
    detalle::anade_registro(*c, std::move(r));
    return 0;
}

// toma_registro: the next record's first n bytes in a piece of at least `capacidad` bytes (see memoria.h).
// Returns: the statuses of lee_sin_formato; kErrLectura also when the memory could not be had.
int toma_registro(int unidad, PiezaMemoria& pieza, std::size_t n, std::size_t capacidad) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::sin_formato, c); st != 0) return st;
    capacidad = std::max(capacidad, n);
    if (!c->memoria) {
        if (!detalle::asegura_pieza(pieza, capacidad)) return kErrLectura;
        return lee_sin_formato(unidad, {pieza.como<std::byte>(n)});
    }
    int estado = 0;
    detalle::RegistroMemoria* r = detalle::siguiente_registro(*c, n, estado);
    if (r == nullptr) return estado;
    if (r->pieza.capacidad() >= capacidad) {
        devuelve_pieza(pieza);
        pieza = std::move(r->pieza);
        r->pieza = PiezaMemoria{};
        return 0;
    }
    if (!detalle::asegura_pieza(pieza, capacidad)) return kErrLectura;
    detalle::copia_registro(*r, pieza.como<std::byte>(n));
    return 0;
}

// mira_registro: a view of the next record's first n bytes (see memoria.h).
// Returns: the statuses of lee_sin_formato; kErrLectura also when the memory could not be had.
int mira_registro(int unidad, std::size_t n, PiezaMemoria& reserva, std::span<const std::byte>& vista) {
    vista = {};
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::sin_formato, c); st != 0) return st;
    const bool en_su_sitio = c->memoria != nullptr;
    int estado = 0;
    const detalle::RegistroMemoria* r = nullptr;
    if (en_su_sitio) {
        r = detalle::siguiente_registro(*c, n, estado);
        if (r == nullptr) return estado;
        if (r->pieza.datos) {
            vista = {r->pieza.datos.get(), n};
            return 0;
        }
    }
    if (!detalle::asegura_pieza(reserva, n)) return kErrLectura;
    const auto destino = reserva.como<std::byte>(n);
    if (r != nullptr)
        detalle::copia_registro(*r, destino);  // a record given back: zeros
    else if (const int st = lee_sin_formato(unidad, {destino}); st != 0)
        return st;
    vista = destino;
    return 0;
}

BytesPiezas bytes_piezas() { return detalle::tabla_unidades.bytes_piezas; }

void reinicia_pico_piezas() {
    BytesPiezas& b = detalle::tabla_unidades.bytes_piezas;
    b.pico = b.vivos;
}

// suelta_memoria = SUELTA la MEMORIA: gives the spare pieces of the memory files back to the system.
void suelta_memoria() { detalle::tabla_unidades.piezas_libres.clear(); }

}  // namespace fileio

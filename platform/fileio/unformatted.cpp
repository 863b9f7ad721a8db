// unformatted.cpp: unformatted sequential records: the file manager's job files, array transfers and
// the band solver's scratch files. Calls the unit table of fileio.cpp (tabla_unidades).
// Record layout (all little-endian):
//     | n (int32) | n bytes: the items in order | n (int32) |
// The marker after the data lets BACKSPACE step over records of any length. A read checks both
// markers against each other and the leading one against the size of the file, so that a file
// that is not of this kind fails cleanly (kErrRegistroMalo).
#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "platform/fileio/internal.h"

namespace fileio {

namespace detalle {

int admite_registro(Conexion& c, std::int64_t n) {
    if (n > std::numeric_limits<std::int32_t>::max() || (c.recl_bytes > 0 && n > c.recl_bytes))
        return kErrRecl;
    if (consume_fallo(Fallo::escritura)) return fallo_escritura(c, kErrEscritura, EIO);
    return 0;
}

}  // namespace detalle

// escribe_sin_formato = ESCRIBE SIN FORMATO: writes one record made of the items in order. The record
// becomes the last of the file.
//   items [in] byte views of the data (std::as_bytes of spans of int32_t, double, char ...)
// Returns: 0 done; kErrNoConectada; kErrForma; kErrRecl longer than the unit's RECL or than 2^31-1
//          bytes (nothing written); kErrEscritura (also on the test hook).
int escribe_sin_formato(int unidad, std::initializer_list<std::span<const std::byte>> items) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::sin_formato, c); st != 0) return st;
    std::int64_t n = 0;
    for (const auto& item : items) n += static_cast<std::int64_t>(item.size());
    if (const int st = detalle::admite_registro(*c, n); st != 0) return st;
    if (c->memoria)
        return c->admite_escritura ? detalle::escribe_memoria(*c, items, static_cast<std::size_t>(n))
                                   : kErrEscritura;
    if (const int st = detalle::prepara_escritura(*c); st != 0) return st;
    std::FILE* f = c->archivo.get();
    const auto marca = static_cast<std::int32_t>(n);
    bool bien = std::fwrite(&marca, 4, 1, f) == 1;
    for (const auto& item : items)
        bien = bien && (item.empty() || std::fwrite(item.data(), 1, item.size(), f) == item.size());
    bien = bien && std::fwrite(&marca, 4, 1, f) == 1;
    const int error = errno;
    detalle::anota_escritura(*c);
    if (bien) return 0;
    detalle::descarta_no_escrito(f);
    return detalle::fallo_escritura(*c, kErrEscritura, error);
}

// lee_sin_formato = LEE SIN FORMATO: reads the next record into the items in order and skips the rest.
//   items [out] byte views to fill, in order
// Returns: 0 done; kFinFichero at end of file; kErrNoConectada; kErrForma; kErrRegistroCorto the items
//          ask for more bytes than the record holds (items untouched, the file moves past the record);
//          kErrRegistroMalo the markers are broken or run past the end of the file (the position is
//          left where it was); kErrLectura the system failed (also on the test hook).
int lee_sin_formato(int unidad, std::initializer_list<std::span<std::byte>> items) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::sin_formato, c); st != 0) return st;
    if (c->memoria) return detalle::lee_memoria(*c, items);
    if (const int st = detalle::prepara_lectura(*c); st != 0) return st;
    if (detalle::consume_fallo(Fallo::lectura)) return kErrLectura;
    std::FILE* f = c->archivo.get();
    const std::int64_t tamano = c->bytes;
    const off_t inicio = ftello(f);
    if (inicio < 0) return kErrLectura;
    if (inicio == tamano) {
        c->tras_fin = true;
        return kFinFichero;
    }
    std::int32_t n = 0, cola = 0;
    const auto falla = [&](int st) {
        std::clearerr(f);
        static_cast<void>(fseeko(f, inicio, SEEK_SET));
        return st;
    };
    if (!detalle::lee_bytes(f, &n, 4) || n < 0 || inicio + 8 + std::int64_t{n} > tamano)
        return falla(kErrRegistroMalo);
    if (fseeko(f, inicio + 4 + n, SEEK_SET) != 0 || !detalle::lee_bytes(f, &cola, 4))
        return falla(kErrLectura);
    if (cola != n) return falla(kErrRegistroMalo);
    std::int64_t pedido = 0;
    for (const auto& item : items) pedido += static_cast<std::int64_t>(item.size());
    const off_t fin = inicio + 8 + n;
    if (pedido > n) return fseeko(f, fin, SEEK_SET) == 0 ? kErrRegistroCorto : falla(kErrLectura);
    if (fseeko(f, inicio + 4, SEEK_SET) != 0) return falla(kErrLectura);
    for (const auto& item : items)
        if (!detalle::lee_bytes(f, item.data(), item.size())) return falla(kErrLectura);
    return fseeko(f, fin, SEEK_SET) == 0 ? 0 : falla(kErrLectura);
}

// libera_leido = LIBERA lo LEIDO: punches a hole over the whole pages before the current position.
// Returns: 0 done (also when the file system has no holes); kErrNoConectada; kErrForma; kErrEscritura the
//          system refused it otherwise.
int libera_leido(int unidad) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::sin_formato, c); st != 0) return st;
    if (c->memoria) {
        detalle::libera_leido_memoria(*c);
        return 0;
    }
    std::FILE* f = c->archivo.get();
    constexpr off_t kPagina = 4096;
    const off_t posicion = ftello(f);
    if (posicion < 0) return kErrEscritura;
    const off_t hasta = posicion / kPagina * kPagina;
    if (hasta == 0) return 0;
    if (fallocate(fileno(f), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, hasta) == 0) return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : kErrEscritura;
}

}  // namespace fileio

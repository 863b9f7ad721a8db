// stream.cpp: binary stream files: raw bytes with no record markers, little-endian (the whole-store
// file: a 20-byte header and the 160,000,000-byte area). Calls the unit table of fileio.cpp.
#include "platform/fileio/internal.h"

namespace fileio {

// escribe_flujo = ESCRIBE FLUJO: writes the bytes at the position; the file ends after them.
// Returns: 0 done; kErrNoConectada; kErrForma; kErrEscritura (also on the test hook).
int escribe_flujo(int unidad, std::span<const std::byte> datos) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::flujo, c); st != 0) return st;
    if (detalle::consume_fallo(Fallo::escritura)) return detalle::fallo_escritura(*c, kErrEscritura, EIO);
    if (const int st = detalle::prepara_escritura(*c); st != 0) return st;
    std::FILE* f = c->archivo.get();
    const bool bien = datos.empty() || std::fwrite(datos.data(), 1, datos.size(), f) == datos.size();
    const int error = errno;
    detalle::anota_escritura(*c);
    if (bien) return 0;
    detalle::descarta_no_escrito(f);
    return detalle::fallo_escritura(*c, kErrEscritura, error);
}

// lee_flujo = LEE FLUJO: reads datos.size() bytes from the position.
// Returns: 0 done; kFinFichero the file ended first (the bytes that were there are read and the file
//          is at its end); kErrNoConectada; kErrForma; kErrLectura (also on the test hook).
int lee_flujo(int unidad, std::span<std::byte> datos) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::flujo, c); st != 0) return st;
    if (const int st = detalle::prepara_lectura(*c); st != 0) return st;
    if (detalle::consume_fallo(Fallo::lectura)) return kErrLectura;
    std::FILE* f = c->archivo.get();
    if (detalle::lee_bytes(f, datos.data(), datos.size())) return 0;
    const bool error = std::ferror(f) != 0;
    std::clearerr(f);
    if (error) return kErrLectura;
    c->tras_fin = true;
    return kFinFichero;
}

}  // namespace fileio

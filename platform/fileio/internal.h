// platform/fileio/internal.h: what the files of platform/fileio share: the unit table (one block),
// the look-up of a connected unit by form, the test hook and the helpers that order reads and
// writes on one C stream (a write before the end of the file cuts the file there first).
#pragma once

#include <sys/types.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/fileio/memoria.h"

namespace fileio::detalle {

// Whether every byte of a text is below 0x80: its Windows-1252 and UTF-8 forms are then the same bytes.
[[nodiscard]] inline bool es_ascii(std::string_view texto) {
    for (const char c : texto)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

static_assert(std::endian::native == std::endian::little,
              "files are little-endian: this machine must be too");

// Closes a stream opened here; the console streams are left alone.
struct CierraArchivo {
    void operator()(std::FILE* f) const;
};

enum class Transferencia { ninguna, lectura, escritura };  // the last transfer on the stream

// Memory files (memoria.cpp). A record's bytes live in a piece of memory (PiezaMemoria, memoria.h) taken
// from the spare pieces when one is large enough, or handed over by escribe_pieza; a piece given back (a
// record given back by libera_leido, cut by a write or deleted with its file) waits in the spare pieces for
// the next record written.
struct RegistroMemoria {
    std::size_t bytes = 0;  // the record's length
    PiezaMemoria pieza;     // empty once given back: the record then reads as zeros
};
struct ArchivoMemoria {
    std::vector<RegistroMemoria> registros;
};

struct Conexion {
    std::unique_ptr<std::FILE, CierraArchivo> archivo;
    std::filesystem::path ruta;      // the name as opened (UTF-8), for DELETE
    std::filesystem::path canonica;  // weakly canonical path, for the same-file test
    Forma forma = Forma::formateado;
    std::int64_t recl_bytes = 0;  // maximum unformatted record in bytes, 0 for none
    std::int64_t bytes = 0;       // size of the file, kept up to date by the writes here
    bool consola = false;         // unit 5 or 6: never positioned, cut, opened or closed
    bool admite_lectura = true;
    bool admite_escritura = true;
    bool tras_fin = false;  // the last read gave end of file
    bool al_final = false;  // the position is known to be the end of the file (a write cuts nothing)
    std::int64_t registros_leidos = 0;  // formatted records read since the open or the last rewind,
                                        // less those moved back over
    Transferencia ultima = Transferencia::ninguna;
    int ranura = -1;  // formatted writes: the buffer slot of its pending records (pendientes.cpp), -1 none
    bool fallo_anotado = false;               // a failed write of this connection is kept already
    bool sin_escribir = false;                // a write or flush of this connection failed (not a close)
    std::shared_ptr<ArchivoMemoria> memoria;  // a memory file (no stream): its records
    std::size_t registro = 0;                 // a memory file: the index of the next record
};

// A folder's canonical path and the folder it named then (device and inode).
struct CarpetaCanonica {
    std::filesystem::path canonica;
    dev_t dispositivo = 0;
    ino_t nodo = 0;
};

// The unit table: every connected unit, with the console units 5 and 6 from the start.
struct TablaUnidades {
    TablaUnidades();
    ~TablaUnidades();          // writes out the pending records of every unit
    BytesPiezas bytes_piezas;  // first: the pieces of the other members count themselves out as they go
    std::map<int, Conexion> conexiones;
    Fallo fallo = Fallo::ninguno;  // the failure the test hook asked for, pending
    int unidad_inmediata = 0;      // the formatted unit that writes every record at once (errors file)
    std::vector<EscrituraFallida> fallidas;  // files that could not be written, not yet taken
    std::map<std::filesystem::path, std::shared_ptr<ArchivoMemoria>>
        en_memoria;                           // memory files by canonical path
    std::vector<PiezaMemoria> piezas_libres;  // spare pieces of memory files, kept until suelta_memoria
    std::map<std::string, CarpetaCanonica>
        carpetas;  // canonical paths of the files' folders, by the folder's path
};
extern TablaUnidades tabla_unidades;

// The connection of a unit, nullptr when it is not connected.
[[nodiscard]] Conexion* busca(int unidad);
// The connection of a unit of the form asked: 0, kErrNoConectada or kErrForma.
[[nodiscard]] int conexion_de(int unidad, Forma forma, Conexion*& c);
// True once when the test hook asked for this failure (the request is then spent).
[[nodiscard]] bool consume_fallo(Fallo fallo);
// Before a read: 0, or kErrLectura when the unit cannot be read or a pending write cannot be flushed.
[[nodiscard]] int prepara_lectura(Conexion& c);
// Before a write: 0, or kErrEscritura when the unit cannot be written or the file cannot be cut at
// the position (a write makes its record the last one of the file).
[[nodiscard]] int prepara_escritura(Conexion& c);
// The one place where a failed write, flush or close is kept (once per connection; the console never):
// the file's name with the system's reason for `error` (an errno value). Returns estado, for the
// caller to return.
[[nodiscard]] int fallo_escritura(Conexion& c, int estado, int error = errno);
// A connection written by this program on which a write or flush failed: its file holds less than
// was written (empty or cut), so that it is taken out when the unit is closed rather than left to pass for
// a good one. The console, memory files and files opened for reading only (their content is not ours) never.
[[nodiscard]] bool incompleto(const Conexion& c);
void quita_incompleto(const std::filesystem::path& ruta);  // deletes it when a regular file; a failure
                                                           // changes nothing
// After a write the system refused: the stream's error cleared and the bytes it still held dropped (they
// are lost), so that a later flush or close does not fail on them again.
void descarta_no_escrito(std::FILE* f);
// After a write that succeeded: the file may have grown.
void anota_escritura(Conexion& c);
// --- pendientes.cpp: the pending formatted records of a unit ---
// Writes one encoded record (its line end included): into the unit's buffer, or at once for the console,
// the unit of fija_unidad_inmediata, a record longer than a buffer, or when no slot is free. 0 or
// kErrEscritura.
[[nodiscard]] int escribe_pendiente(int unidad, Conexion& c, std::string_view linea);
// Writes out the unit's pending records; 0 or kErrEscritura.
[[nodiscard]] int vacia_pendiente(Conexion& c);
// Writes out the pending records and gives the slot back (before a close).
void libera_pendiente(Conexion& c);
// --- memoria.cpp: the memory files ---
// The unformatted record operations on a memory file (the same statuses as on a stream); the write gets
// the record's length n, already checked against RECL.
[[nodiscard]] int escribe_memoria(Conexion& c, std::initializer_list<std::span<const std::byte>> items,
                                  std::size_t n);
[[nodiscard]] int lee_memoria(Conexion& c, std::initializer_list<std::span<std::byte>> items);
// Before a write of an unformatted record of n bytes (a stream or a memory file): 0, or kErrRecl (longer
// than the unit's RECL or than 2^31-1 bytes), or kErrEscritura on the test hook (kept as a failed write).
[[nodiscard]] int admite_registro(Conexion& c, std::int64_t n);
void libera_leido_memoria(Conexion& c);
// The records of a memory file from `desde` on given back to the spare pieces and dropped.
void corta_memoria(ArchivoMemoria& a, std::size_t desde);
// Reads exactly n bytes: true when they all came.
[[nodiscard]] bool lee_bytes(std::FILE* f, void* destino, std::size_t n);

}  // namespace fileio::detalle

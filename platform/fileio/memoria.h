// platform/fileio/memoria.h: memory files, unformatted sequential files kept in the program's memory.
//
// Conventions
// - crea_en_memoria makes a name a memory file, empty (a file of that name on disk is deleted). Until it
//   is deleted (a close with Cierre::borrar) or the program ends, it is the file of that name: abre of the
//   name connects to it (at its start, whatever its status and form asked), consulta finds it. Its
//   records, positions and statuses are those of an unformatted file on disk (fileio.h); other forms of
//   operation on it are kErrForma. No disk and no page cache are used.
// - A record's bytes live in a piece of memory (PiezaMemoria): whole pages, aligned to 2 MB and offered
//   to the system's huge pages from 2 MB on, its bytes not cleared. The memory of the records a memory file
//   gives back (libera_leido, a write that cuts the file, its deletion) and of the pieces given back by
//   devuelve_pieza is kept for the next pieces taken, until suelta_memoria: a fresh page costs the system a
//   zeroing, a reused one nothing.
// - Records without copies: a caller fills a piece of its own and hands it over as the next record
//   (escribe_pieza), takes the piece of the next record out of the file (toma_registro: the record keeps
//   its place and length and reads as zeros afterwards, as one given back), or reads the next record's
//   bytes where they lie (mira_registro). On a file on disk the same calls write the piece's bytes (the
//   piece then goes to the spare pieces) or read the record into the caller's piece: one code for both.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace fileio {

struct LiberaPiezaMemoria {
    std::size_t bytes = 0;                // the piece's capacity, counted out when it is freed
    void operator()(std::byte* p) const;  // std::free
};
struct PiezaMemoria {
    std::unique_ptr<std::byte[], LiberaPiezaMemoria> datos;  // empty: no piece
    [[nodiscard]] std::size_t capacidad() const { return datos ? datos.get_deleter().bytes : 0; }
    // The first n values of type T held by the piece (n T within the capacity).
    template <class T>
    [[nodiscard]] std::span<T> como(std::size_t n) const {
        return {reinterpret_cast<T*>(datos.get()), n};
    }
};

// The memory of the pieces of memory files, in bytes: what is allocated now (records, spare pieces and the
// pieces callers hold) and the most since the last reinicia_pico_piezas.
struct BytesPiezas {
    std::size_t vivos = 0;
    std::size_t pico = 0;
};

// crea_en_memoria = CREA EN MEMORIA: the name becomes an empty memory file, not connected.
// Returns 0 done; kErrApertura an empty name or a path that cannot be resolved; kErrYaAbierto the name is
// connected to a unit.
[[nodiscard]] int crea_en_memoria(std::string_view nombre);
// suelta_memoria = SUELTA la MEMORIA: gives the kept memory of the memory files' records back to the system.
void suelta_memoria();
// pieza_libre: a piece of at least n bytes (its bytes not cleared), a spare one when one holds them; empty
// when the memory could not be had.
[[nodiscard]] PiezaMemoria pieza_libre(std::size_t n);
// devuelve_pieza: the piece to the spare pieces (an empty one: nothing); it is left empty.
void devuelve_pieza(PiezaMemoria& pieza);
// escribe_pieza: the first n bytes of the piece written as the next record of an unformatted unit, which
// it ends (as escribe_sin_formato, with its statuses). Done, the piece is the record's on a memory file and
// a spare piece on disk, and is left empty; on a failure the caller keeps it. n beyond the piece's capacity
// is kErrEscritura.
[[nodiscard]] int escribe_pieza(int unidad, PiezaMemoria& pieza, std::size_t n);
// toma_registro: the first n bytes of the next record into a piece of at least `capacidad` bytes (n or
// more), which the caller then holds (as lee_sin_formato, with its statuses). On a memory file the
// record's own piece is taken when it is large enough (the piece the caller held goes to the spare
// pieces), else the bytes are copied into the caller's piece or a new one.
[[nodiscard]] int toma_registro(int unidad, PiezaMemoria& pieza, std::size_t n, std::size_t capacidad);
// mira_registro: vista shows the first n bytes of the next record (as lee_sin_formato, with its statuses):
// on a memory file where they lie, valid until the record is written over, cut or given back; on disk they
// are read into the piece `reserva` (taken or grown as needed).
[[nodiscard]] int mira_registro(int unidad, std::size_t n, PiezaMemoria& reserva,
                                std::span<const std::byte>& vista);
// bytes_piezas: the memory of the pieces (see BytesPiezas); reinicia_pico_piezas: the peak set to what is
// allocated now.
[[nodiscard]] BytesPiezas bytes_piezas();
void reinicia_pico_piezas();

}  // namespace fileio

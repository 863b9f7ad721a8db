// Tests of platform/fileio/memoria.cpp: a memory file answers every unformatted operation as the same file
// on disk does (statuses and bytes read, over one script of writes, reads, short reads, backspaces,
// rewinds, cuts and RECL); it outlives its close, is found by name and by a later open, leaves nothing on
// disk, goes with a delete; and the records it gives back read as zeros. Records written from a caller's
// piece, taken out into one or read where they lie answer as on disk too, with no copy in memory, and the
// memory of the pieces is counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/fileio/memoria.h"
#include "tests/support/soporte.h"

namespace {

using fileio::Estado;
using fileio::Forma;

constexpr int kUnidad = 12;

class ArchivoMemoria : public prueba::PruebaConArchivos {
  protected:
    void TearDown() override {
        static_cast<void>(fileio::cierra(kUnidad, fileio::Cierre::borrar));
        fileio::suelta_memoria();
    }
    // A memory file (en_memoria) or the file on disk, at its start.
    int abre(bool en_memoria, int recl = 0) {
        if (en_memoria)
            if (const int st = fileio::crea_en_memoria(ruta_); st != 0) return st;
        return fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::unknown, recl);
    }
    std::string ruta_ = carpeta_.archivo("PONTRITB.");
};

// One step of the script: what it does and the record length it uses.
enum class Paso { escribe, lee, lee_demasiado, retrocede, rebobina };
struct Operacion {
    Paso paso;
    int n = 0;  // integers written, or asked for by a read
};

// Runs the script on the unit and returns, per step, its status and the integers read.
std::vector<std::vector<std::int32_t>> ejecuta(const std::vector<Operacion>& guion) {
    std::vector<std::vector<std::int32_t>> salida;
    int siguiente = 1;
    for (const Operacion& op : guion) {
        std::vector<std::int32_t> v(static_cast<std::size_t>(op.n), -1);
        int st = 0;
        switch (op.paso) {
            case Paso::escribe:
                for (auto& x : v) x = siguiente++;
                st = fileio::escribe_sin_formato(kUnidad, {std::as_bytes(std::span(v))});
                break;
            case Paso::lee:
            case Paso::lee_demasiado:
                st = fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(v))});
                break;
            case Paso::retrocede:
                st = fileio::retrocede(kUnidad);
                break;
            case Paso::rebobina:
                st = fileio::rebobina(kUnidad);
                break;
        }
        v.insert(v.begin(), st);
        salida.push_back(std::move(v));
    }
    return salida;
}

TEST_F(ArchivoMemoria, AnswersAsTheFileOnDisk) {
    using enum Paso;
    const std::vector<Operacion> guion = {
        {escribe, 3}, {escribe, 5}, {escribe, 0}, {escribe, 2},  // records of 3, 5, 0 and 2 integers
        {lee, 1},     {rebobina},   {lee, 3},     {lee, 2},     {lee_demasiado, 1}, {lee, 2},
        {lee, 1},     {lee, 1},     {retrocede},  {lee, 1},     {retrocede},        {retrocede},
        {lee, 2},     {rebobina},   {lee, 3},     {escribe, 4},  // a write after record 1 cuts the rest
        {lee, 1},     {retrocede},  {retrocede},  {lee, 4},     {lee_demasiado, 9}, {lee, 1},
        {rebobina},   {retrocede},  {lee, 3},     {escribe, 7},  // RECL 6 words: refused, nothing written
        {rebobina},   {lee, 3},     {lee, 4},     {lee, 1}};
    std::vector<std::vector<std::int32_t>> resultados[2];
    for (const bool en_memoria : {false, true}) {
        SCOPED_TRACE(en_memoria ? "memory" : "disk");
        ASSERT_EQ(abre(en_memoria, 6), 0);
        resultados[en_memoria ? 1 : 0] = ejecuta(guion);
        ASSERT_EQ(fileio::cierra(kUnidad, fileio::Cierre::borrar), 0);
        EXPECT_FALSE(std::filesystem::exists(ruta_));
    }
    ASSERT_EQ(resultados[0].size(), guion.size());
    for (std::size_t k = 0; k < guion.size(); ++k)
        EXPECT_EQ(resultados[1][k], resultados[0][k]) << "step " << k;
    // The script reaches the end of the file, a short read and the refused record.
    EXPECT_EQ(resultados[0][10][0], fileio::kFinFichero);
    EXPECT_EQ(resultados[0][8][0], fileio::kErrRegistroCorto);
    EXPECT_EQ(resultados[0][29][0], fileio::kErrRecl);
}

// A memory file outlives its close under its name (consulta, a later open), has no file on disk, replaces
// a file of its name on disk, cannot be made while the name is open, refuses formatted operations, and
// goes with a delete.
TEST_F(ArchivoMemoria, LivesUnderItsNameUntilDeleted) {
    prueba::escribe_archivo(ruta_, "una version anterior en disco");
    ASSERT_EQ(abre(true), 0);
    EXPECT_FALSE(std::filesystem::exists(ruta_));
    const std::vector<double> bloque = {1.5, -2.25, 3.0};
    ASSERT_EQ(fileio::escribe_sin_formato(kUnidad, {std::as_bytes(std::span(bloque))}), 0);
    EXPECT_EQ(fileio::escribe_registro(kUnidad, "texto"), fileio::kErrForma);
    EXPECT_EQ(fileio::crea_en_memoria(ruta_), fileio::kErrYaAbierto);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    EXPECT_FALSE(std::filesystem::exists(ruta_));
    fileio::Consulta c;
    ASSERT_EQ(fileio::consulta(ruta_, c), 0);
    EXPECT_TRUE(c.existe);
    EXPECT_FALSE(c.abierto);

    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::old), 0);
    ASSERT_EQ(fileio::consulta(ruta_, c), 0);
    EXPECT_EQ(c.unidad, kUnidad);
    std::vector<double> leido(3);
    ASSERT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(leido))}), 0);
    EXPECT_EQ(leido, bloque);
    ASSERT_EQ(fileio::cierra(kUnidad, fileio::Cierre::borrar), 0);
    ASSERT_EQ(fileio::consulta(ruta_, c), 0);
    EXPECT_FALSE(c.existe);
    EXPECT_EQ(fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::old), fileio::kErrNoExiste);
}

// Records given back by libera_leido keep their place and length and read as zeros afterwards.
TEST_F(ArchivoMemoria, RecordsGivenBackReadZeros) {
    ASSERT_EQ(abre(true), 0);
    std::vector<double> bloque(100'000, 7.0);
    for (int k = 0; k < 2; ++k)
        ASSERT_EQ(fileio::escribe_sin_formato(kUnidad, {std::as_bytes(std::span(bloque))}), 0);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    ASSERT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(bloque))}), 0);
    ASSERT_EQ(fileio::libera_leido(kUnidad), 0);
    ASSERT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(bloque))}), 0);
    EXPECT_EQ(bloque, std::vector<double>(100'000, 7.0));  // the second record was not given back
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    ASSERT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(bloque))}), 0);
    EXPECT_EQ(bloque, std::vector<double>(100'000, 0.0));
}

// A piece of n integers 1000 k + 1, 1000 k + 2, ...
fileio::PiezaMemoria pieza_con(int k, std::size_t n) {
    fileio::PiezaMemoria p = fileio::pieza_libre(n * 4);
    const auto v = p.como<std::int32_t>(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = 1000 * k + static_cast<std::int32_t>(i) + 1;
    return p;
}
std::vector<std::int32_t> enteros(std::span<const std::byte> bytes) {
    std::vector<std::int32_t> v(bytes.size() / 4);
    std::memcpy(v.data(), bytes.data(), v.size() * 4);
    return v;
}

// Records handed over as pieces, taken out and looked at in place give the statuses and the integers of
// the same calls on disk: a record longer than RECL is refused and the caller keeps its piece, a take or
// a look asking more than the record holds is a short record (the position moves past it), the end of
// the file is reported, backspaces before a look show the last record again.
TEST_F(ArchivoMemoria, PiecesAnswerAsTheFileOnDisk) {
    std::vector<std::vector<std::int32_t>> resultados[2];
    for (const bool en_memoria : {false, true}) {
        SCOPED_TRACE(en_memoria ? "memory" : "disk");
        ASSERT_EQ(abre(en_memoria, 10), 0);
        auto& r = resultados[en_memoria ? 1 : 0];
        for (int k = 1; k <= 3; ++k) {
            fileio::PiezaMemoria p = pieza_con(k, static_cast<std::size_t>(3 + k));
            ASSERT_EQ(fileio::escribe_pieza(kUnidad, p, static_cast<std::size_t>(3 + k) * 4), 0);
            EXPECT_FALSE(p.datos);  // handed over
        }
        fileio::PiezaMemoria larga = pieza_con(9, 11);
        EXPECT_EQ(fileio::escribe_pieza(kUnidad, larga, 44), fileio::kErrRecl);  // RECL 10 words
        EXPECT_TRUE(larga.datos);
        EXPECT_EQ(fileio::escribe_pieza(kUnidad, larga, larga.capacidad() + 1), fileio::kErrEscritura);
        ASSERT_EQ(fileio::rebobina(kUnidad), 0);
        fileio::PiezaMemoria tomada, reserva;
        std::span<const std::byte> vista;
        r.push_back({fileio::toma_registro(kUnidad, tomada, 16, 64)});
        EXPECT_GE(tomada.capacidad(), 64U);
        r.push_back(enteros(tomada.como<const std::byte>(16)));
        r.push_back({fileio::mira_registro(kUnidad, 12, reserva, vista)});
        r.push_back(enteros(vista));
        r.push_back({fileio::toma_registro(kUnidad, tomada, 40, 40)});  // record 3 holds 24 bytes
        r.push_back({fileio::toma_registro(kUnidad, tomada, 4, 4),
                     fileio::mira_registro(kUnidad, 4, reserva, vista)});
        ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // off the end of the file
        ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // before record 3
        r.push_back({fileio::mira_registro(kUnidad, 24, reserva, vista)});
        r.push_back(enteros(vista));
        std::vector<std::int32_t> uno(1);
        r.push_back({fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(uno))})});
        ASSERT_EQ(fileio::cierra(kUnidad, fileio::Cierre::borrar), 0);
        fileio::devuelve_pieza(tomada);
        fileio::devuelve_pieza(reserva);
    }
    EXPECT_EQ(resultados[1], resultados[0]);
    const std::vector<std::vector<std::int32_t>> esperado = {{0},
                                                             {1001, 1002, 1003, 1004},
                                                             {0},
                                                             {2001, 2002, 2003},
                                                             {fileio::kErrRegistroCorto},
                                                             {fileio::kFinFichero, fileio::kFinFichero},
                                                             {0},
                                                             {3001, 3002, 3003, 3004, 3005, 3006},
                                                             {fileio::kFinFichero}};
    EXPECT_EQ(resultados[0], esperado);
}

// In memory a record written from a piece is that piece: a look shows its bytes where they lie, a take
// hands the same memory back (the record then reads as zeros, keeping its place), and a piece given back
// serves the next piece asked for. The bytes of the pieces are counted while they live, and their peak.
TEST_F(ArchivoMemoria, PiecesMoveWithoutCopies) {
    fileio::suelta_memoria();
    const fileio::BytesPiezas antes = fileio::bytes_piezas();
    fileio::reinicia_pico_piezas();
    ASSERT_EQ(abre(true), 0);
    fileio::PiezaMemoria p = pieza_con(1, 300'000);
    const std::byte* memoria = p.datos.get();
    const std::size_t capacidad = p.capacidad();
    EXPECT_GE(capacidad, 1'200'000U);
    EXPECT_EQ(fileio::bytes_piezas().vivos, antes.vivos + capacidad);
    ASSERT_EQ(fileio::escribe_pieza(kUnidad, p, 1'200'000), 0);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    fileio::PiezaMemoria reserva;
    std::span<const std::byte> vista;
    ASSERT_EQ(fileio::mira_registro(kUnidad, 1'200'000, reserva, vista), 0);
    EXPECT_EQ(vista.data(), memoria);
    EXPECT_FALSE(reserva.datos);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    fileio::PiezaMemoria tomada;
    ASSERT_EQ(fileio::toma_registro(kUnidad, tomada, 1'200'000, capacidad), 0);
    EXPECT_EQ(tomada.datos.get(), memoria);
    EXPECT_EQ(tomada.como<std::int32_t>(300'000)[299'999], 301'000);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    std::vector<std::int32_t> leido(300'000, -1);
    ASSERT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(leido))}), 0);
    EXPECT_EQ(leido, std::vector<std::int32_t>(300'000, 0));
    // A take that asks for more room than the record's piece has copies into a piece of that room.
    ASSERT_EQ(fileio::escribe_pieza(kUnidad, tomada, 1'200'000), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::toma_registro(kUnidad, tomada, 1'200'000, 2 * capacidad), 0);
    EXPECT_NE(tomada.datos.get(), memoria);
    EXPECT_EQ(tomada.como<std::int32_t>(300'000)[0], 1001);
    const std::size_t pico = antes.vivos + capacidad + tomada.capacidad();
    fileio::devuelve_pieza(tomada);
    ASSERT_EQ(fileio::cierra(kUnidad, fileio::Cierre::borrar), 0);
    fileio::PiezaMemoria otra = fileio::pieza_libre(1'000'000);
    EXPECT_EQ(otra.datos.get(), memoria);  // the record's piece, given back with its file: the smallest spare
    EXPECT_EQ(fileio::bytes_piezas().pico, pico);
    otra = {};
    fileio::suelta_memoria();
    EXPECT_EQ(fileio::bytes_piezas().vivos, antes.vivos);
}

}  // namespace

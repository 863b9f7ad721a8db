// Tests of platform/fileio/unformatted.cpp: framed records of mixed items, partial reads, reads that
// ask too much, backspace over records of different lengths, RECL, and files of another kind.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/support/soporte.h"

namespace {

using namespace std::string_view_literals;
using fileio::Estado;
using fileio::Forma;
using fileio::kFinFichero;

constexpr int kUnidad = 12;

class SinFormato : public prueba::PruebaConArchivos {
  protected:
    void abre(int recl = 0) {
        ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::unknown, recl), 0);
    }
    // Writes one record of n 32-bit integers n, n+1, ...
    void escribe_enteros(int n) {
        std::vector<std::int32_t> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = n + i;
        ASSERT_EQ(fileio::escribe_sin_formato(kUnidad, {std::as_bytes(std::span(v))}), 0);
    }
    // Reads the first integer of the next record: the n of escribe_enteros.
    std::int32_t lee_primero() {
        std::int32_t x = -1;
        EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(&x, 1))}), 0);
        return x;
    }
    std::string ruta_ = carpeta_.archivo("trabajo.bin");
};

// The layout: a little-endian length before and after the data.
TEST_F(SinFormato, DisposicionEnElFichero) {
    abre();
    const std::int32_t siete = 7;
    const char texto[] = {'A', 'B'};
    ASSERT_EQ(fileio::escribe_sin_formato(
                  kUnidad, {std::as_bytes(std::span(&siete, 1)), std::as_bytes(std::span(texto))}),
              0);
    ASSERT_EQ(fileio::escribe_sin_formato(kUnidad, {}), 0);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    EXPECT_EQ(prueba::lee_bytes(ruta_),
              "\x06\0\0\0\x07\0\0\0AB\x06\0\0\0"
              "\0\0\0\0\0\0\0\0"sv);
}

TEST_F(SinFormato, ElementosMezcladosYLecturaParcial) {
    abre();
    const std::array<char, 4> nombre = {'R', 'I', 'G', 'I'};
    const std::array<std::int32_t, 3> enteros = {1, -2, 2147483647};
    const double x = 2.5;
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(fileio::escribe_sin_formato(
                      kUnidad, {std::as_bytes(std::span(nombre)), std::as_bytes(std::span(enteros)),
                                std::as_bytes(std::span(&x, 1))}),
                  0);
    escribe_enteros(3);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);

    std::array<char, 4> n{};
    std::array<std::int32_t, 3> e{};
    double y = 0;
    ASSERT_EQ(fileio::lee_sin_formato(
                  kUnidad, {std::as_writable_bytes(std::span(n)), std::as_writable_bytes(std::span(e)),
                            std::as_writable_bytes(std::span(&y, 1))}),
              0);
    EXPECT_EQ(n, nombre);
    EXPECT_EQ(e, enteros);
    EXPECT_EQ(y, 2.5);
    // Only the name: the rest of the record is skipped.
    n = {};
    ASSERT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(n))}), 0);
    EXPECT_EQ(n, nombre);
    EXPECT_EQ(lee_primero(), 3);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), kFinFichero);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), kFinFichero);
}

TEST_F(SinFormato, PedirMasDeLoQueHay) {
    abre();
    escribe_enteros(2);
    escribe_enteros(5);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    std::array<std::int32_t, 3> tres{};
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(tres))}),
              fileio::kErrRegistroCorto);
    EXPECT_EQ(tres, (std::array<std::int32_t, 3>{}));
    EXPECT_EQ(lee_primero(), 5);  // the file moved past the short record
}

// Backspace over records of different lengths, twice in a row, at the start and after end of file.
TEST_F(SinFormato, RetrocedeSobreRegistrosVariables) {
    abre();
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // empty file: nothing moves
    escribe_enteros(1);
    escribe_enteros(100);
    escribe_enteros(7);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // after a write: before that record
    EXPECT_EQ(lee_primero(), 7);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    EXPECT_EQ(lee_primero(), 100);
    EXPECT_EQ(lee_primero(), 7);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), kFinFichero);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // after end of file: stays at the end
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), kFinFichero);
    // Stays at the end again (the last read gave end of file), then back over 7, 100 and 1.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    EXPECT_EQ(lee_primero(), 1);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // at the start: nothing moves
    EXPECT_EQ(lee_primero(), 1);
}

// A write where the file does not end makes its record the last one.
TEST_F(SinFormato, EscribirCortaElFichero) {
    abre();
    for (const int n : {1, 2, 3}) escribe_enteros(n);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    EXPECT_EQ(lee_primero(), 1);
    escribe_enteros(9);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    EXPECT_EQ(lee_primero(), 1);
    EXPECT_EQ(lee_primero(), 9);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), kFinFichero);
    EXPECT_EQ(std::filesystem::file_size(ruta_), 2u * 8 + 4 + 9 * 4);
}

TEST_F(SinFormato, Recl) {
    abre(2);  // 8 bytes at most
    escribe_enteros(2);
    std::array<std::int32_t, 3> tres{};
    EXPECT_EQ(fileio::escribe_sin_formato(kUnidad, {std::as_bytes(std::span(tres))}), fileio::kErrRecl);
    fileio::vacia_todo();
    EXPECT_EQ(std::filesystem::file_size(ruta_), 16u);  // nothing written
}

// Files that are not unformatted fail cleanly and the position does not move.
TEST_F(SinFormato, FicheroDeOtraClase) {
    struct Caso {
        const char* id;
        std::string_view bytes;
    };
    const Caso casos[] = {
        {"texto", "Hola mundo, esto es texto\n"},
        {"marcas distintas", "\x04\0\0\0abcd\x05\0\0\0"sv},
        {"marca negativa", "\xFF\xFF\xFF\xFF\0\0\0\0"sv},
        {"corto", "\x04\0\0"sv},
        {"registro cortado", "\x10\0\0\0abcd\x10\0\0\0"sv},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::escribe_archivo(ruta_, c.bytes);
        ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::old), 0);
        std::array<char, 4> x{};
        EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(x))}),
                  fileio::kErrRegistroMalo);
        EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(x))}),
                  fileio::kErrRegistroMalo);
        ASSERT_EQ(fileio::cierra(kUnidad), 0);
    }
}

TEST_F(SinFormato, RetrocedeConMarcasRotas) {
    prueba::escribe_archivo(ruta_,
                            "\x04\0\0\0abcd\x04\0\0\0"
                            "\x02\0\0\0xy\x09\0\0\0"sv);
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::old), 0);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), 0);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), fileio::kErrRegistroMalo);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    std::array<char, 4> x{};
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(x))}), 0);
    EXPECT_EQ(std::string(x.data(), 4), "abcd");
}

TEST_F(SinFormato, EstadosYFallosProvocados) {
    EXPECT_EQ(fileio::escribe_sin_formato(kUnidad, {}), fileio::kErrNoConectada);
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::formateado, Estado::unknown), 0);
    EXPECT_EQ(fileio::escribe_sin_formato(kUnidad, {}), fileio::kErrForma);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), fileio::kErrForma);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    abre();
    fileio::provoca_fallo(fileio::Fallo::escritura);
    std::int32_t uno = 1;
    EXPECT_EQ(fileio::escribe_sin_formato(kUnidad, {std::as_bytes(std::span(&uno, 1))}),
              fileio::kErrEscritura);
    escribe_enteros(4);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    fileio::provoca_fallo(fileio::Fallo::lectura);
    EXPECT_EQ(fileio::lee_sin_formato(kUnidad, {}), fileio::kErrLectura);
    EXPECT_EQ(lee_primero(), 4);
}

}  // namespace

// A job file read once gives back the whole pages already read: the file keeps its size, the record
// under the current position reads whole, and the disk blocks before it are gone.
TEST_F(SinFormato, LiberaLoLeido) {
    abre();
    for (int i = 0; i < 3; ++i) escribe_enteros(3000);  // 12,008 bytes a record: three pages and more
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    EXPECT_EQ(fileio::libera_leido(kUnidad), 0);  // nothing read yet: nothing given back
    EXPECT_EQ(lee_primero(), 3000);
    EXPECT_EQ(lee_primero(), 3000);
    ASSERT_EQ(fileio::libera_leido(kUnidad), 0);
    std::vector<std::int32_t> v(3000);
    ASSERT_EQ(fileio::lee_sin_formato(kUnidad, {std::as_writable_bytes(std::span(v))}), 0);
    EXPECT_EQ(v.front(), 3000);
    EXPECT_EQ(v.back(), 5999);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    EXPECT_EQ(std::filesystem::file_size(ruta_), 3u * 12008u);
    // The first two records lie on holes now: they read as zeros.
    const std::string bytes = prueba::lee_bytes(ruta_);
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(20480 - 4, 4), std::string(4, '\0'));
    EXPECT_NE(bytes.substr(24016, 4), std::string(4, '\0'));
    EXPECT_EQ(fileio::libera_leido(kUnidad), fileio::kErrNoConectada);
}

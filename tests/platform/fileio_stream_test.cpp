// Tests of platform/fileio/stream.cpp: raw little-endian bytes without record markers.
#include <gtest/gtest.h>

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

constexpr int kUnidad = fileio::kUnidadTrabajo;

class Flujo : public prueba::PruebaConArchivos {
  protected:
    // Initialised during construction, before SetUp runs, so carpeta_ must already be usable once
    // the base class is constructed.
    std::string ruta_ = carpeta_.archivo("memoria.bin");
};

// The whole-store file's shape: a 20-byte header and a large block, read back whole.
TEST_F(Flujo, CabeceraYBloqueGrande) {
    const std::int32_t cabecera[5] = {0x01020304, -1, 9, 40000000, 7};
    std::vector<std::int32_t> bloque(2'000'000);
    // The cast keeps the low 32 bits of the product, so i = 1 gives -1640531535. The multiplier is
    // odd, so no two elements are equal and a shifted or repeated stretch of the block would show
    // in the comparison.
    for (std::size_t i = 0; i < bloque.size(); ++i) bloque[i] = static_cast<std::int32_t>(i * 2654435761u);
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::flujo, Estado::unknown), 0);
    ASSERT_EQ(fileio::escribe_flujo(kUnidad, std::as_bytes(std::span(cabecera))), 0);
    ASSERT_EQ(fileio::escribe_flujo(kUnidad, std::as_bytes(std::span(bloque))), 0);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    // 5 and 2,000,000 integers of 4 bytes each; a length marker around either write would make the
    // file larger.
    EXPECT_EQ(std::filesystem::file_size(ruta_), 20u + 8'000'000u);
    EXPECT_EQ(prueba::lee_bytes(ruta_).substr(0, 8), "\x04\x03\x02\x01\xFF\xFF\xFF\xFF"sv);  // little-endian

    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::flujo, Estado::old), 0);
    std::int32_t c[5] = {};
    std::vector<std::int32_t> b(bloque.size());
    // The file holds no lengths, so the size of each buffer decides how much is read, and the
    // reads must follow the order of the writes.
    ASSERT_EQ(fileio::lee_flujo(kUnidad, std::as_writable_bytes(std::span(c))), 0);
    ASSERT_EQ(fileio::lee_flujo(kUnidad, std::as_writable_bytes(std::span(b))), 0);
    EXPECT_TRUE(std::equal(std::begin(c), std::end(c), std::begin(cabecera)));
    EXPECT_TRUE(b == bloque);
    std::byte uno[1];
    // The two reads used up the file exactly, so even one more byte meets its end.
    EXPECT_EQ(fileio::lee_flujo(kUnidad, uno), fileio::kFinFichero);
}

TEST_F(Flujo, FicheroCorto) {
    prueba::escribe_archivo(ruta_, "0123456789");
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::flujo, Estado::old), 0);
    std::vector<std::byte> veinte(20);
    // Asking for 20 bytes where 10 remain reports end of file, not a short success.
    EXPECT_EQ(fileio::lee_flujo(kUnidad, veinte), fileio::kFinFichero);
    // Goes back to the start, so the next read does not depend on where the failed one left the
    // position.
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    std::vector<std::byte> diez(10);
    EXPECT_EQ(fileio::lee_flujo(kUnidad, diez), 0);
    EXPECT_EQ(static_cast<char>(diez[9]), '9');
}

TEST_F(Flujo, UnknownReemplazaElContenido) {
    prueba::escribe_archivo(ruta_, std::string(1000, 'v'));
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::flujo, Estado::unknown), 0);
    // The count of 5 leaves out the literal's terminating null, which would otherwise reach the
    // file.
    ASSERT_EQ(fileio::escribe_flujo(kUnidad, std::as_bytes(std::span("nuevo", 5))), 0);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    // Without truncation on opening, 995 of the old bytes would follow the new ones.
    EXPECT_EQ(prueba::lee_bytes(ruta_), "nuevo");
}

TEST_F(Flujo, EstadosYFallosProvocados) {
    std::byte b[4] = {};
    EXPECT_EQ(fileio::escribe_flujo(kUnidad, b), fileio::kErrNoConectada);
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::unknown), 0);
    EXPECT_EQ(fileio::escribe_flujo(kUnidad, b), fileio::kErrForma);
    EXPECT_EQ(fileio::lee_flujo(kUnidad, b), fileio::kErrForma);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::flujo, Estado::unknown), 0);
    // A stream has no record boundaries to step back over.
    EXPECT_EQ(fileio::retrocede(kUnidad), fileio::kErrForma);
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_EQ(fileio::escribe_flujo(kUnidad, b), fileio::kErrEscritura);
    // The provoked failure hits one write only. This one succeeds and leaves four bytes, without
    // which the last read would find end of file.
    EXPECT_EQ(fileio::escribe_flujo(kUnidad, b), 0);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    fileio::provoca_fallo(fileio::Fallo::lectura);
    EXPECT_EQ(fileio::lee_flujo(kUnidad, b), fileio::kErrLectura);
    EXPECT_EQ(fileio::lee_flujo(kUnidad, b), 0);
}

}  // namespace

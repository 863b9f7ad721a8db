// Tests of platform/fileio/memoria.cpp: a memory file answers every unformatted operation as the same file
// on disk does (statuses and bytes read, over one script of writes, reads, short reads, backspaces,
// rewinds, cuts and RECL); it outlives its close, is found by name and by a later open, leaves nothing on
// disk, goes with a delete; and the records it gives back read as zeros.
#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace

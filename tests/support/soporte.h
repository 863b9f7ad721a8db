// tests/support/soporte.h: what every test needs: a clean program state, temporary folders, the log
// files of a model opened on test units, and reading back what was written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace prueba {

// Resets every data block (store and input language), empties the store, closes every unit, forgets what the headless kit
// recorded and makes the program-exit function throw store::FinPrograma.
void reinicia_todo();

// A fresh temporary folder, removed with everything in it at the end of the scope.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    [[nodiscard]] const std::filesystem::path& ruta() const { return ruta_; }
    [[nodiscard]] std::string archivo(std::string_view nombre) const;  // path of a file inside it
private:
    std::filesystem::path ruta_;
};

// The records of a text file, decoded to Windows-1252 as the program reads them.
[[nodiscard]] std::vector<std::string> lee_lineas(const std::filesystem::path& ruta);
// The raw bytes of a file.
[[nodiscard]] std::string lee_bytes(const std::filesystem::path& ruta);
// Writes a file of raw bytes.
void escribe_archivo(const std::filesystem::path& ruta, std::string_view bytes);

// A test that works on files: every unit is closed before and after it, the failure hook is cleared
// after it, and it has a temporary folder of its own.
class PruebaConArchivos : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CarpetaTemporal carpeta_;
};

// The errors, warnings and evolution files of a model in a temporary folder, opened on the units
// kUnidadErr, kUnidadAvs, kUnidadEvd and set in store::ficheros (IUERR, IUAVS, IUEVD, NFERR).
class Registros {
public:
    static constexpr int kUnidadErr = 61, kUnidadAvs = 62, kUnidadEvd = 63;
    Registros();
    [[nodiscard]] std::vector<std::string> err() const;  // records written so far
    [[nodiscard]] std::vector<std::string> avs() const;
    [[nodiscard]] std::vector<std::string> evd() const;
    [[nodiscard]] const CarpetaTemporal& carpeta() const { return carpeta_; }
private:
    CarpetaTemporal carpeta_;
};

}  // namespace prueba

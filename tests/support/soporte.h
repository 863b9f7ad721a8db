// tests/support/soporte.h: what every test needs: a clean program state, temporary folders, the log
// files of a model opened on test units, and reading back what was written.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace prueba {

// Polls hecho() until it holds or plazo seconds have passed on a steady clock, running pausa() between two
// polls; true if it held. Every wait of the tests goes through it: measured in time, never in turns of a
// loop, so a loaded machine only makes it last longer.
template <class Condicion, class Pausa>
bool espera_con_plazo(Condicion&& hecho, double plazo, Pausa&& pausa) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::duration<double>(plazo);
    while (!hecho()) {
        if (std::chrono::steady_clock::now() >= limite) return false;
        pausa();
    }
    return true;
}

// The test command provides the X server of the window tests and says so with this environment
// variable: a window test that cannot open its display then fails instead of being skipped, so a broken
// display cannot pass as a run of skips.
inline constexpr const char* kExigePantalla = "PONTREK_EXIGE_PANTALLA";
[[nodiscard]] bool exige_pantalla();

// Ends the set-up of a window test that found no display: a failure where the display is required (see
// kExigePantalla), a skip elsewhere. A derived set-up returns when IsSkipped() or HasFatalFailure().
#define PRUEBA_SIN_PANTALLA_X()                                                                              \
    do {                                                                                                     \
        if (::prueba::exige_pantalla()) FAIL() << "no hay pantalla X; la pide " << ::prueba::kExigePantalla; \
        GTEST_SKIP() << "no hay pantalla X";                                                                 \
    } while (false)

// Resets every data block (store and input language), empties the store, closes every unit, forgets what the
// headless kit recorded and makes the program-exit function throw store::FinPrograma; the engine's module
// table holds the engine's and the results' routines, as after the program's start-up.
void reinicia_todo();

// True in a process run under AddressSanitizer, found at run time (the tests' own sources are compiled
// without the sanitizer's flags): its shadow reserves terabytes of address space, so no address-space
// limit can be set under it.
[[nodiscard]] bool con_sanitizador();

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
// The numbers of a listing's section: the first line whose text (leading blanks aside) begins with the
// title and has no letter after it but those of numbers; the numbers after the title on that line, or,
// when there are none, those of the next line that is not blank. Empty when no line is the title.
[[nodiscard]] std::vector<double> numeros_de_seccion(const std::vector<std::string>& lineas,
                                                     std::string_view titulo);
// With the environment variable PONTREK_REGENERA set, writes the expected file from the records obtained
// (UTF-8, one a line) and fails the test: a regenerated file is the program's own output until someone
// has read it, so a run that regenerates never passes; the comparison that follows reports as usual.
void regenera_si_se_pide(const std::vector<std::string>& lineas, const std::filesystem::path& esperado);

// The root of the fixtures whose tests run a table of cases: each row starts as a test starts, from the
// fixture torn down and set up again by reinicia_fila (the hooks of the test's own fixture, in the order
// the framework calls them), so that no test body calls the framework's hooks itself. entre runs
// between the two (a row that empties the test's folder before the set-up fills it again).
class PruebaPorFilas : public ::testing::Test {
  protected:
    void reinicia_fila(const std::function<void()>& entre = {}) {
        TearDown();
        if (entre) entre();
        SetUp();
    }
};

// A test that works on files: every unit is closed before and after it, the failure hook is cleared
// after it, and it has a temporary folder of its own.
class PruebaConArchivos : public PruebaPorFilas {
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

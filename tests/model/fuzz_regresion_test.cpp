// tests/model/fuzz_regresion_test.cpp: every fuzz input that once failed (tests/fixtures/fuzz) read
// again through the road it took: no crash, no sanitizer report, no failed VERIFICA.
#include <filesystem>
#include <vector>

#include "tests/support/entrada_fuzz.h"
#include "tests/support/soporte.h"

namespace {

TEST(RegresionFuzz, KeptInputsReadWithoutFault) {
    const std::filesystem::path carpeta = std::filesystem::path(PONTREK_FIXTURES) / "fuzz";
    prueba::CarpetaTemporal trabajo;
    int leidas = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
        if (!entrada.is_regular_file() || entrada.path().filename() == ".keep") continue;
        SCOPED_TRACE(entrada.path().filename().string());
        const std::string bytes = prueba::lee_bytes(entrada.path());
        const std::vector<std::uint8_t> datos(bytes.begin(), bytes.end());
        EXPECT_TRUE(prueba::lee_entrada_fuzz(datos, trabajo.ruta()));
        ++leidas;
    }
    EXPECT_GT(leidas, 0);
    prueba::reinicia_todo();
}

}  // namespace

// tests/fuzz/lector_fuzz.cpp: a libFuzzer target (built by scripts/fuzz.sh with clang, never by the
// test suite) over the text of a model data file, a script or a mesh data file, through one of the
// readers (the first byte chooses; the environment variable PONTREK_FUZZ_CAMINO, a digit 0-4, fixes the
// road whatever the first byte says). A crash, a sanitizer report, a hang or a failed VERIFICA is a
// finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/entrada_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static const std::filesystem::path carpeta = [] {
        std::filesystem::path c = "/tmp/pontrek_fuzz_" + std::to_string(::getpid());
        std::filesystem::create_directories(c);
        return c;
    }();
    static const int camino = [] {
        const char* const c = std::getenv("PONTREK_FUZZ_CAMINO");
        return c != nullptr && c[0] >= '0' && c[0] <= '4' && c[1] == '\0' ? c[0] - '0' : -1;
    }();
    std::vector<std::uint8_t> entrada(datos, datos + n);
    if (camino >= 0 && !entrada.empty()) entrada[0] = static_cast<std::uint8_t>(camino);
    if (!prueba::lee_entrada_fuzz(entrada, carpeta)) std::abort();
    return 0;
}

// tests/fuzz/lector_fuzz.cpp: a libFuzzer target (built by scripts/fuzz.sh with clang, never by the
// test suite) over the text of a model data file, through the line reader or the model reader (the
// first byte chooses). A crash, a sanitizer report, a hang or a failed VERIFICA is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/entrada_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static const std::filesystem::path carpeta = [] {
        std::filesystem::path c = "/tmp/pontrek_fuzz_" + std::to_string(::getpid());
        std::filesystem::create_directories(c);
        return c;
    }();
    if (!prueba::lee_entrada_fuzz({datos, n}, carpeta)) std::abort();
    return 0;
}

// tests/model/fuzz_regresion_test.cpp: every fuzz input that once failed (tests/fixtures/fuzz) read
// again through the road it took: no crash, no sanitizer report, no failed VERIFICA.
#include <algorithm>
#include <filesystem>
#include <string>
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

// The design road loads a design model as the frame does, past the first analysis of the model (which
// keeps its matrices among the job files) to the design data: a seed whose design coordinates or
// restriction lists are wrong is refused there, at its line, and the load never ends in an
// irrecoverable error.
TEST(RegresionFuzz, DesignRoadReachesTheDesignData) {
    const std::filesystem::path semillas =
        std::filesystem::path(PONTREK_FIXTURES).parent_path() / "fuzz" / "semillas";
    struct Caso {
        const char* semilla;
        const char* rechazo;  // in the errors file
    };
    const Caso casos[] = {{"mal_coordenadas_misma_recta.ptk", "Rectas de interseccion coincidentes"},
                          {"mal_restriccion_elemento0.ptk", "En lista INDL ( 0)"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.semilla);
        prueba::CarpetaTemporal trabajo;
        const std::string bytes = "\2" + prueba::lee_bytes(semillas / c.semilla);
        const std::vector<std::uint8_t> datos(bytes.begin(), bytes.end());
        EXPECT_TRUE(prueba::lee_entrada_fuzz(datos, trabajo.ruta()));
        const std::vector<std::string> errores = prueba::lee_lineas(trabajo.ruta() / "errores.err");
        const auto muestra = [&](std::string_view texto) {
            return std::ranges::any_of(
                errores, [&](const std::string& l) { return l.find(texto) != std::string::npos; });
        };
        EXPECT_TRUE(muestra(c.rechazo)) << ::testing::PrintToString(errores);
        EXPECT_FALSE(muestra("irrecuperable")) << ::testing::PrintToString(errores);
    }
    prueba::reinicia_todo();
}

}  // namespace

// tests/model/fuzz_regresion_test.cpp: every fuzz input that once failed (tests/fixtures/fuzz) read
// again through the road it took: no crash, no sanitizer report, no failed VERIFICA; the design and mesh
// roads reach what they read.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/model.h"
#include "store/store.h"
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

// The mesh road meshes the file into the model: the generator's file of the example shape design (four
// superelements of 6 x 7, 6 x 7, 6 x 6 and 6 x 4 cells cut into two triangles each, each after the first
// sharing a side of 7 nodes with the one before: 56 + 49 + 42 + 28 nodes and 84 + 84 + 72 + 48 elements) and
// a hand-made one of quadrilaterals and triangles (12 + 9 + 9 nodes, 6 + 12 + 6 elements); a file the
// mesh cannot be made of or held by the model is refused with its reason and nothing reaches the model.
TEST(RegresionFuzz, MeshRoadMeshesIntoTheModel) {
    const std::filesystem::path fixtures(PONTREK_FIXTURES);
    const std::filesystem::path semillas = fixtures.parent_path() / "fuzz" / "semillas";
    struct Caso {
        std::filesystem::path archivo;
        int nudos, elementos;  // in the model; 0 when refused
        const char* rechazo;   // in the errors file when refused
    };
    const Caso casos[] = {
        {fixtures / "design" / "fichgen_m1.dat", 175, 288, nullptr},
        {semillas / "malla_lineal.dat", 30, 24, nullptr},
        {semillas / "malla_tipos.dat", 0, 0, "INFE solo admite triangulos de 3 nudos y cuadrilateros de 4"},
        {semillas / "mal_malla_subdivisiones.dat", 0, 0, "NUMERO DE SUBDIVISIONES EN UN SUPERELEMENTO"},
        {semillas / "mal_malla_nudos.dat", 0, 0, "Numero de nodos generados"},
        {semillas / "mal_malla_elementos.dat", 0, 0, "Numero de elementos a generar"},
        {semillas / "mal_malla_vecinos.dat", 0, 0, "Numero de vecinos del nudo"},
        {semillas / "mal_malla_nsup.dat", 0, 0, "Numero de superelementos a generar (  21)"},
        {semillas / "mal_malla_tsal.dat", 0, 0, "Tipo de salida de datos LARG no valida"},
        {semillas / "mal_malla_vacia.dat", 0, 0, "La malla no tiene nudos o elementos"},
        {semillas / "mal_malla_registro_cortado.dat", 0, 0, "Fin inesperado de fichgen.dat en la linea   14"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo.filename().string());
        prueba::CarpetaTemporal trabajo;
        const std::string bytes = "\4" + prueba::lee_bytes(c.archivo);
        const std::vector<std::uint8_t> datos(bytes.begin(), bytes.end());
        EXPECT_TRUE(prueba::lee_entrada_fuzz(datos, trabajo.ruta()));
        const std::vector<std::string> errores = prueba::lee_lineas(trabajo.ruta() / "errores.err");
        EXPECT_EQ(model::estado_modelo.NU, c.nudos) << ::testing::PrintToString(errores);
        EXPECT_EQ(model::estado_modelo.NE, c.elementos);
        if (c.rechazo == nullptr) {
            EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(errores);
            continue;
        }
        EXPECT_TRUE(std::ranges::any_of(errores, [&](const std::string& l) {
            return l.find(c.rechazo) != std::string::npos;
        })) << ::testing::PrintToString(errores);
    }
    prueba::reinicia_todo();
}

}  // namespace

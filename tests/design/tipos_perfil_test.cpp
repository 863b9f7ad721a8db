// Tests of the split of profile type codes into catalogue range and design condition (CONDIS, ECONDIS).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "store/store.h"
#include "tests/design/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::contiene;

// All codes go into one array and a single CONDIS call converts them, so row i of each result
// belongs to code i of the table.
TEST(CONDIS, TableOfCodes) {
    struct Caso {
        const char* codigo;
        const char* gama;
        const char* condicion;
    };
    // The digits of LS and LC codes become a condition without their leading zero: LS05 gives .5
    // but LS10 gives .10. With 00 the condition is the range name itself. TUB4 and TUB8 share the
    // range TUBV and differ only in the condition, while a suffix without an entry of its own, as
    // in IPEA or HEB2, falls back to the plain family.
    const Caso casos[] = {
        {"LS00", "L", "L"},      {"LS05", "L", ".5"},      {"LS10", "L", ".10"},
        {"LS12", "L", ".12"},    {"LC00", "LC", "LC"},     {"LC08", "LC", ".8"},
        {"LC15", "LC", ".15"},   {"TUBV", "TUBV", "T"},    {"TUB4", "TUBV", "x4."},
        {"TUB8", "TUBV", "x8."}, {"MIPE", "MIPE", "MIPE"}, {"IPE ", "IPE", "IPE"},
        {"IPEA", "IPE", "IPE"},  {"IPND", "IPND", "IPND"}, {"IPNC", "IPNC", "IPNC"},
        {"IPN ", "IPN", "IPN"},  {"IPNX", "IPN", "IPN"},   {"HEB ", "HEB", "HEB"},
        {"HEB2", "HEB", "HEB"},  {"UPNC", "UPNC", "UPNC"}, {"UPNP", "UPNP", "UPNP"},
        {"UPN ", "UPN", "UPN"},  {"UPNX", "UPN", "UPN"},
    };
    prueba::reinicia_todo();
    prueba::prefijo_programa();
    std::vector<std::string> codigos;
    for (const Caso& c : casos) codigos.emplace_back(c.codigo);
    prueba::crea_textos<4>(catalogues::kTipoSeccion, codigos);
    design::CONDIS();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const auto gamas = prueba::lee_array<store::Texto<8>>(design::kGamaPropiedad);
    const auto condiciones = prueba::lee_array<store::Texto<12>>(design::kCondicionPropiedad);
    const auto elegidos = prueba::lee_array<store::Texto<12>>(design::kPerfilElegido);
    // The sizes are asserted before the loop because it indexes the results by the table's
    // positions.
    ASSERT_EQ(gamas.size(), std::size(casos));
    ASSERT_EQ(elegidos.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].codigo);
        // The stored texts have a fixed width and keep their trailing blanks, so the expected
        // value is padded to 8 or 12 characters before comparing.
        EXPECT_EQ(std::string(gamas[i].vista()), store::rellena(casos[i].gama, 8));
        EXPECT_EQ(std::string(condiciones[i].vista()), store::rellena(casos[i].condicion, 12));
    }
}

// The tube conditions pick the walls of their code in the installed TUBV catalogue.
TEST(CONDIS, TubeConditionSelectsTheWall) {
    prueba::reinicia_todo();
    // The directory is set after the reset and before PERFIL opens the catalogues.
    store::ficheros.DIRPERF =
        (std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation" / "Perfiles")
            .string() +
        "/";
    catalogues::PERFIL("ABRE");
    const std::array<store::Texto<8>, 1> gama{store::Texto<8>{"TUBV"}};
    const std::array<store::Texto<12>, 1> condicion{store::Texto<12>{"x4."}};
    const std::array<double, 1> valor{10.0};
    std::array<double, 1> area{};
    std::array<store::Texto<12>, 1> nombre{};
    // Asks for a TUBV section with an area A of at least 10, using the same condition text that
    // CONDIS gives for TUB4.
    ASSERT_EQ(catalogues::SELPRO(gama, condicion, 1, "PSUP", "A", valor, "cmkp", "A", area, "cmkp", nombre),
              0);
    // The chosen name must carry the condition text, which ties the table's x4. to the way the
    // catalogue names its sections.
    EXPECT_NE(std::string(nombre[0].vista()).find("x4."), std::string::npos) << nombre[0].vista();
    EXPECT_GE(area[0], 10.0);
}

TEST(CONDIS, RefusedCodesStopTheLoop) {
    for (const char* codigo : {"RECT", "I/A2", "SHC1", ""}) {
        SCOPED_TRACE(codigo);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        prueba::prefijo_programa();
        // The refused code sits between two valid ones: row 1 shows that earlier work is kept, and
        // row 3, which HEB would fill, stays blank because the loop has stopped.
        prueba::crea_textos<4>(catalogues::kTipoSeccion, {"IPE ", codigo, "HEB "});
        design::CONDIS();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const auto gamas = prueba::lee_array<store::Texto<8>>(design::kGamaPropiedad);
        EXPECT_EQ(gamas[0], "IPE");
        EXPECT_EQ(std::string(gamas[1].vista()), std::string(8, ' '));
        EXPECT_EQ(std::string(gamas[2].vista()), std::string(8, ' '));
        const auto err = registros.err();
        EXPECT_TRUE(contiene(err, " ** ERROR **"));
        // The message shows the code at its stored width, so the empty code appears as four blanks
        // between the asterisks.
        EXPECT_TRUE(contiene(err, "    Tipo de perfil *" + store::rellena(codigo, 4) + "* no valido"));
        EXPECT_TRUE(contiene(err, "    Propiedad de diseño =  2"));
        EXPECT_TRUE(contiene(err, "Detectado en: ECONDIS"));
    }
}

TEST(CONDIS, StoreFailuresAreIrrecoverable) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    prueba::prefijo_programa();
    design::CONDIS();  // no TIPP
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(contiene(registros.err(), "Detectado en: CONDIS"));
    // The error state persists between calls, so it is cleared by hand to let the next result be
    // read on its own.
    store::estado_general.IESTADO = 0;
    prueba::crea_textos<4>(catalogues::kTipoSeccion, {"IPE "});
    // Success here also shows that the failed call left no result array behind, since an existing
    // one makes CONDIS fail, as the next call checks.
    design::CONDIS();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    design::CONDIS();  // GAMAD exists already
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

}  // namespace

// The general-parameter table: look-up of the first entry of a name (case kept), deletion of the last
// and of an earlier entry, appending up to the limit, and the listing of EscParamsG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "tests/input/lenguaje_prueba.h"

namespace {

using input::params_lenguaje;

struct Busqueda {
    int hallado = -1, indice = -1;
    store::Texto<4> tipo{"????"};
    double valor = -1.0;
};

// Starts from a new Busqueda on each call, so nothing from an earlier search can pass for a result
// of this one.
Busqueda busca(std::string_view nombre) {
    Busqueda b;
    input::BusParamG(nombre, b.hallado, b.indice, b.tipo, b.valor);
    return b;
}

TEST(BusParamG, FirstEntryOfANameCaseKept) {
    prueba::reinicia_todo();
    Busqueda b = busca("LUZ");
    EXPECT_EQ(b.hallado, 0);
    EXPECT_EQ(b.valor, 0.0);
    EXPECT_EQ(b.tipo, "????");  // untouched when not found
    // The order of these calls fixes the indices: LUZ 1, N 2, LUZ 3. The two LUZ entries differ in
    // type and value, so the result shows which one was found.
    prueba::define("LUZ", "REAL", 12.5);
    prueba::define("N", "ENTE", 4);
    prueba::define("LUZ", "DOBL", 3.0);
    struct Caso {
        const char* nombre;
        int hallado, indice;
        const char* tipo;
        double valor;
    };
    // "LUZ" padded to eight characters still matches, so trailing blanks do not count. "LU" and
    // "NN" guard against matching by prefix in either direction: LU begins LUZ, and N begins NN.
    constexpr Caso casos[] = {
        {"LUZ", 1, 1, "REAL", 12.5}, {"LUZ     ", 1, 1, "REAL", 12.5}, {"N", 1, 2, "ENTE", 4.0},
        {"luz", 0, 0, "????", 0.0},  {"LU", 0, 0, "????", 0.0},        {"NN", 0, 0, "????", 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        b = busca(c.nombre);
        EXPECT_EQ(b.hallado, c.hallado);
        EXPECT_EQ(b.indice, c.indice);
        EXPECT_EQ(b.tipo, c.tipo);
        EXPECT_EQ(b.valor, c.valor);
    }
}

TEST(BusParamG, FirstEightCharactersCount) {
    prueba::reinicia_todo();
    prueba::define("ABCDEFGH", "ENTE", 1);
    // The entry fills all eight characters and the name searched for has ten; its last two, IJ,
    // take no part in the comparison.
    EXPECT_EQ(busca("ABCDEFGHIJ").hallado, 1);
}

TEST(BorParamG, LastEntryShortensEarlierEntryIsMarked) {
    prueba::reinicia_todo();
    prueba::define("A", "ENTE", 1);
    prueba::define("B", "ENTE", 2);
    prueba::define("C", "ENTE", 3);
    // C is entry 3 of 3, the last one, so it is dropped and NPARG falls to 2.
    input::BorParamG("C");
    EXPECT_EQ(params_lenguaje.NPARG, 2);
    EXPECT_EQ(busca("C").hallado, 0);
    // A is entry 1 of 2, so it keeps its place with "*" over the first character of its name.
    // Closing the gap instead would move B from index 2 to 1.
    input::BorParamG("A");
    EXPECT_EQ(params_lenguaje.NPARG, 2);
    EXPECT_EQ(params_lenguaje.NOMPARG(1), "*");
    EXPECT_EQ(busca("A").hallado, 0);
    EXPECT_EQ(busca("B").indice, 2);
    // Neither name is in the table, "b" because case counts, so both deletions must leave it
    // unchanged.
    input::BorParamG("X");
    input::BorParamG("b");
    EXPECT_EQ(params_lenguaje.NPARG, 2);
    EXPECT_EQ(busca("B").hallado, 1);
}

TEST(BorParamG, DeletesTheFirstOfTwoEntries) {
    prueba::reinicia_todo();
    prueba::define("I", "ENTE", 1);
    prueba::define("I", "ENTE", 2);
    input::BorParamG("I");
    EXPECT_EQ(params_lenguaje.NPARG, 2);
    // The search for the entry to delete runs from the front, so the mark falls on entry 1 and the
    // entry of value 2 stays.
    EXPECT_EQ(params_lenguaje.NOMPARG(1), "*");
    const Busqueda b = busca("I");  // the second entry comes to light
    EXPECT_EQ(b.indice, 2);
    EXPECT_EQ(b.valor, 2.0);
}

TEST(anade_parametro, UpToTheLimit) {
    prueba::reinicia_todo();
    // Entry i gets the name "P" plus i and the value i, so a later look-up can be checked by its
    // number alone.
    for (int i = 1; i <= input::kMaxParametros; ++i)
        EXPECT_EQ(input::anade_parametro("P" + std::to_string(i), "ENTE", i), 0);
    // A full table refuses the entry by returning 1 and keeps its count and contents.
    EXPECT_EQ(input::anade_parametro("OTRO", "ENTE", 0), 1);
    EXPECT_EQ(params_lenguaje.NPARG, input::kMaxParametros);
    EXPECT_EQ(busca("P100").valor, 100.0);
    EXPECT_EQ(busca("OTRO").hallado, 0);
    EXPECT_EQ(input::anade_parametro("NOMBRELARGO", "REAL", 0), 1);
    // The test relies on P100 being the last entry, that is, on a limit of 100. Deleting it
    // shortens the table to 99 and makes room for one more, which lands at index 100 with its name
    // cut to eight characters.
    input::BorParamG("P100");
    EXPECT_EQ(input::anade_parametro("NOMBRELARGO", "REAL", 0.5), 0);
    EXPECT_EQ(params_lenguaje.NOMPARG(100), "NOMBRELA");
}

class EscParamsG : public prueba::PruebaConArchivos {
  protected:
    static constexpr int kUnidadListado = 70;
    // The listing unit is opened after the reset because the reset closes every unit; IUSAL then
    // directs the listing to it.
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        ruta_ = carpeta_.archivo("listado.rst");
        ASSERT_EQ(fileio::abre(kUnidadListado, ruta_, fileio::Forma::formateado, fileio::Estado::unknown), 0);
        store::ficheros.IUSAL = kUnidadListado;
        // A fixed clock keeps the date and time the same from run to run.
        os::fija_reloj([] { return os::FechaHora{2024, 3, 7, 9, 5, 4, 321}; });
    }
    std::string ruta_;
};

TEST_F(EscParamsG, EmptyTableWritesNothing) {
    input::EscParamsG();
    EXPECT_TRUE(prueba::lee_lineas(ruta_).empty());
}

TEST_F(EscParamsG, Listing) {
    prueba::define("LUZ", "REAL", 12.5);
    // An ENTE entry is listed without its fraction: 4.7 appears as 4.
    prueba::define("N", "ENTE", 4.7);
    prueba::define("EPS", "DOBL", 1e-10);
    prueba::define("M", "ENTE", -3);
    // A type outside the three listed ones gives a blank line, not an error, so the entry still
    // takes up its row.
    prueba::define("RARO", "XXXX", 1);
    // LUZ is the first of five entries, so it is marked and not removed, and the listing shows it
    // as *UZ.
    input::BorParamG("LUZ");
    input::EscParamsG();
    const std::vector<std::string> r = prueba::lee_lineas(ruta_);
    // Three lines of page header, then seven of listing: title, underline and one line for each of
    // the five entries.
    ASSERT_EQ(r.size(), 3U + 7U);
    EXPECT_NE(r[0].find("Página     1"), std::string::npos);  // the page header, page 1
    EXPECT_EQ(r[2], "");
    const std::vector<std::string> esperado = {
        " PARÁMETROS GENERALES DEL PROBLEMA",
        " =================================",
        " *UZ      =  0.125000E+02    (REAL)",
        " N        =            4    (ENTE)",
        " EPS      =  0.100000D-09    (DOBL)",
        " M        =           -3    (ENTE)",
        " ",
    };
    for (std::size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(r[3 + i], esperado[i]) << i;
}

}  // namespace

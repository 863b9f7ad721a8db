// Dumps of the store: VUELCA on an empty store, "TCM " against a hand-written expected text, "RTCM",
// the contents of arrays by name and by group word in every element layout, a bad stored code, and the
// records of one word pair of the whole-store dump (never run whole in tests: 40,000,000 records).
#include <functional>
#include <string>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::kCabecera;

// Checks what VUELCA writes for a store whose contents are known. Each test builds an Entorno and
// fills the store through CREA; the tests of VUELCA itself then go through `vuelca`, which sends
// the dump to this unit on a text file and reads the records back. The results are mostly compared
// as whole lists, so a missing, extra or reordered record fails too. `almacen_pequeno` gives
// several tests the same arrays, and `cabeceras` cuts a dump down to its array titles. The last
// test takes the records of a word pair straight from `registros_par`, with no file between.
constexpr int kUnidadVolcado = 70;

// Dumps `modo` to a file of the test folder and gives its records.
std::vector<std::string> vuelca(const Entorno& entorno, std::string_view modo, int resultado = 0) {
    const std::string archivo = entorno.registros.carpeta().archivo("volcado.txt");
    EXPECT_EQ(fileio::abre(kUnidadVolcado, archivo, fileio::Forma::formateado, fileio::Estado::unknown), 0);
    EXPECT_EQ(store::VUELCA(modo, kUnidadVolcado), resultado);
    // Closed before reading, so that the records are on disk; the unit is then free for the next
    // call, which uses the same file name.
    EXPECT_EQ(fileio::cierra(kUnidadVolcado), 0);
    return prueba::lee_lineas(archivo);
}

// The small store of the expected table of contents: COOR D 3x2 at words 1-12, a hole where IGRU (E, 5
// words) was, NOMB A8 x2 at words 19-22, the shared NUDS E2 x3 at words 23-24.
void almacen_pequeno() {
    int p = 0;
    // 3x2 doubles take 12 words. IGRU follows at 13-17, and NOMB starts at 19, not 18, so one word
    // is left free before its 8-byte elements.
    ASSERT_EQ(store::CREA("COOR", "D", 3, 2, 1, p), 0);
    ASSERT_EQ(store::CREA("IGRU", "E", 5, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("NOMB", "A8", 2, 1, 1, p), 0);
    // NUDS alone is created under the shared prefix. The problem's own prefix must be back before
    // BORRA, since IGRU was created under it.
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::CREA("NUDS", "E2", 3, 1, 1, p), 0);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    // Deleted last, when the arrays behind it already have their places, so that its words remain
    // a hole in the table.
    ASSERT_EQ(store::BORRA("IGRU"), 0);
}

TEST(VUELCA, AlmacenVacio) {
    // The whole dump, both tables, a group word and an array name must all give the same three
    // records. Each turn has its own Entorno, so no turn sees the store or the file of another.
    for (const std::string_view modo : {"TODO", "TCM ", "RTCM", "ENTE", "COOR"}) {
        SCOPED_TRACE(modo);
        const Entorno entorno;
        EXPECT_EQ(vuelca(entorno, modo),
                  (std::vector<std::string>{" * ATENCION * MEMORIA VACIA", "   Numero de subtiras      = 0",
                                            "   Ultima posicion ocupada = 0"}));
    }
}

TEST(VUELCA, TablaDeContenidos) {
    const Entorno entorno;
    almacen_pequeno();
    EXPECT_EQ(vuelca(entorno, "TCM "),
              prueba::lee_lineas(std::string(PONTREK_FIXTURES) + "/store/tcm_pequena.txt"));
    // A mode shorter than four characters counts as if filled with blanks.
    EXPECT_EQ(vuelca(entorno, "TCM"), vuelca(entorno, "TCM "));
    EXPECT_TRUE(entorno.err().empty());
}

TEST(VUELCA, ResumenSolo) {
    const Entorno entorno;
    almacen_pequeno();
    auto esperado = prueba::lee_lineas(std::string(PONTREK_FIXTURES) + "/store/tcm_pequena.txt");
    // The summary is the first 13 records of the full table, with only the title and its underline
    // changed; the 44 underscores match the 44 characters of the title after its leading blank.
    esperado.resize(13);
    esperado[1] = " Resumen de Contenidos de la MEMORIA DINAMICA";
    esperado[2] = " " + std::string(44, '_');
    EXPECT_EQ(vuelca(entorno, "RTCM"), esperado);
}

TEST(VUELCA, NombreNoEncontrado) {
    const Entorno entorno;
    almacen_pequeno();
    // The name comes back filled with blanks to 8 characters inside the parentheses.
    EXPECT_EQ(vuelca(entorno, "XYZ"),
              std::vector<std::string>{" * ATENCION * No se ha encontrado la informacion pedida (XYZ     )"});
    EXPECT_EQ(vuelca(entorno, "IGRU"),  // deleted
              std::vector<std::string>{" * ATENCION * No se ha encontrado la informacion pedida (IGRU    )"});
}

// The first record of each array dumped.
std::vector<std::string> cabeceras(const std::vector<std::string>& registros) {
    // Keeps the order of the dump, so the tests also check the order in which the arrays come out.
    std::vector<std::string> r;
    for (const auto& l : registros)
        if (l.starts_with("1Contenido")) r.push_back(l);
    return r;
}

TEST(VUELCA, GruposYNombresBajoCualquierPrefijo) {
    const Entorno entorno;
    almacen_pequeno();
    int p = 0;
    // From here the prefix in force is neither that of the small store nor the shared one, yet the
    // dumps below still find arrays under all three.
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    ASSERT_EQ(store::CREA("COOR", "E", 1, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("VREAL", "R", 1, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("LOG", "L", 1, 1, 1, p), 0);
    // ENTE takes both integer widths: NUDS is E2 and the new COOR is E. The deleted IGRU, also E,
    // must not appear.
    EXPECT_EQ(
        cabeceras(vuelca(entorno, "ENTE")),
        (std::vector<std::string>{"1Contenido de la matriz     ####     #### NUDS    (    3,    1,    1)",
                                  "1Contenido de la matriz     Korv     90   COOR    (    1,    1,    1)"}));
    // The name alone decides: the D array and the E array called COOR both come out, each with its
    // own prefix.
    EXPECT_EQ(
        cabeceras(vuelca(entorno, "COOR")),
        (std::vector<std::string>{"1Contenido de la matriz     Pont     rek  COOR    (    3,    2,    1)",
                                  "1Contenido de la matriz     Korv     90   COOR    (    1,    1,    1)"}));
    const struct {
        std::string_view grupo, nombre;
    } grupos[] = {{"DOBL", "COOR    "}, {"ALFA", "NOMB    "}, {"REAL", "VREAL   "}, {"LOGI", "LOG     "}};
    for (const auto& g : grupos) {
        SCOPED_TRACE(g.grupo);
        const auto c = cabeceras(vuelca(entorno, g.grupo));
        ASSERT_EQ(c.size(), 1u);
        // In the title record the two prefix words fill columns 28-31 and 37-40, counted from 0,
        // so the 8-character name starts at 42.
        EXPECT_EQ(c[0].substr(42, 8), g.nombre);
    }
}

TEST(VUELCA, DisposicionPorTipo) {
    // One array layout: CREA makes "M" with `tipo` and the three sizes, `llena` writes its
    // elements, and `bloques` is what must be printed. `id` only names the case in a failure
    // message.
    struct Caso {
        const char* id;
        std::string_view tipo;
        int nf, nc, np;
        std::function<void()> llena;
        std::vector<std::string> bloques;  // the records after " Plano numero" of plane 1
    };
    const std::string a40 = "Cuarenta caracteres de texto en un campo";
    // The y is the 70th character, the last one the dump shows; any Z in the output would mean
    // that the cut came too late.
    const std::string a80 = std::string(69, 'x') + "yZZZZZZZZZZ";
    // A new array reads as zeros, which the L case relies on: only its first element is set, so
    // the second prints F. The lambdas that capture a40 and a80 by reference are called in this
    // same function, while both strings still exist.
    const Caso casos[] = {
        {"E2 en bloques de 10",
         "E2",
         1,
         12,
         1,
         [] {
             const auto v = store::vista<std::int16_t>("M");
             // Twelve columns do not fit in one block of 10, so columns 11 and 12 go to a second
             // block with its own heading.
             for (int k = 0; k < 12; ++k) v[k] = static_cast<std::int16_t>(k + 1);
         },
         {"", "   F/C      1      2      3      4      5      6      7      8      9     10",
          "     1      1      2      3      4      5      6      7      8      9     10", "",
          "   F/C     11     12", "     1     11     12"}},
        {"E en bloques de 5",
         "E",
         2,
         6,
         1,
         [] {
             const auto v = store::vista<std::int32_t>("M");
             // Elements lie column by column, so row i, column j is at (j-1)*2+(i-1). The value
             // 10*i+j names its place: row 2, column 6 is v[11] and prints 26, alone with 16 in
             // the second block.
             for (int j = 1; j <= 6; ++j)
                 for (int i = 1; i <= 2; ++i) v[(j - 1) * 2 + (i - 1)] = 10 * i + j;
         },
         {"", "   F/C           1           2           3           4           5",
          "     1          11          12          13          14          15",
          "     2          21          22          23          24          25", "", "   F/C           6",
          "     1          16", "     2          26"}},
        {"R",
         "R",
         1,
         2,
         1,
         [] {
             const auto v = store::vista<float>("M");
             v[0] = 1.5f;
             // The negative value fills its 15 characters, so it touches the number before it with
             // no blank between.
             v[1] = -0.25f;
         },
         {"", "   F/C          1              2    ", "     1 0.15000000E+01-0.25000000E+00"}},
        {"D",
         "D",
         1,
         1,
         1,
         [] { store::vista<double>("M")[0] = 2.5; },
         {"", "   F/C          1    ", "     1 0.25000000D+01"}},
        {"L",
         "L",
         1,
         2,
         1,
         [] { store::vista<std::int32_t>("M")[0] = 1; },
         {"", "   F/C   1   2", "     1   T   F"}},
        {"A4",
         "A4",
         1,
         2,
         1,
         [] {
             const auto v = store::vista<store::Texto<4>>("M");
             v[0] = "ABCD";
             // Shorter than its element, so it must print with two blanks after it.
             v[1] = "EF";
         },
         {"", "   F/C    1    2", "     1 ABCD EF  "}},
        {"A8 en un campo de 12",
         "A8",
         1,
         1,
         1,
         [] { store::vista<store::Texto<8>>("M")[0] = "ABCDEFGH"; },
         {"", "   F/C            1", "     1     ABCDEFGH"}},
        {"A12",
         "A12",
         1,
         1,
         1,
         [] { store::vista<store::Texto<12>>("M")[0] = "ABCDEFGHIJKL"; },
         {"", "   F/C            1", "     1 ABCDEFGHIJKL"}},
        {"A40",
         "A40",
         2,
         1,
         1,
         [&a40] {
             const auto v = store::vista<store::Texto<40>>("M");
             // An empty text still prints its row, as 40 blanks; the next element fills the field
             // to its last character.
             v[0] = "";
             v[1] = a40;
         },
         {"", "   F/C" + std::string(35, ' ') + "    1", "     1 " + std::string(40, ' '), "     2 " + a40}},
        {"A80 muestra 70",
         "A80",
         1,
         1,
         1,
         [&a80] { store::vista<store::Texto<80>>("M")[0] = a80; },
         {"", "   F/C" + std::string(35, ' ') + "    1", "     1 " + std::string(69, 'x') + "y"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        int p = 0;
        ASSERT_EQ(store::CREA("M", c.tipo, c.nf, c.nc, c.np, p), 0);
        c.llena();
        const auto r = vuelca(entorno, "M");
        // The records before the first block: the title with each size in 5 characters, two empty
        // records and the plane's own title. Comparing the full list also proves that nothing
        // follows the last block.
        std::vector<std::string> esperado{
            "1Contenido de la matriz     Pont     rek  M       (" + fileio::edita_i(c.nf, 5) + "," +
                fileio::edita_i(c.nc, 5) + "," + fileio::edita_i(c.np, 5) + ")",
            "", "", " Plano numero     1 de la matriz      Pont     rek  M       "};
        esperado.insert(esperado.end(), c.bloques.begin(), c.bloques.end());
        EXPECT_EQ(r, esperado);
    }
}

TEST(VUELCA, VariosPlanos) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("M", "E", 1, 1, 2, p), 0);
    // A plane of 1x1 integers is one word, so p is plane 1 and p + 1 is plane 2. Plane 1 stays at
    // 0, which shows that the planes are not mixed up.
    store::E(p + 1) = -7;
    EXPECT_EQ(
        vuelca(entorno, "M"),
        (std::vector<std::string>{"1Contenido de la matriz     Pont     rek  M       (    1,    1,    2)", "",
                                  "", " Plano numero     1 de la matriz      Pont     rek  M       ", "",
                                  "   F/C           1", "     1           0", "", "",
                                  " Plano numero     2 de la matriz      Pont     rek  M       ", "",
                                  "   F/C           1", "     1          -7"}));
}

TEST(VUELCA, CodigoGuardadoMalo) {
    const Entorno entorno;
    almacen_pequeno();
    // Spoils one word of the third entry of the table of arrays. The table and a group dump both
    // stop on it with result 1, and each leaves its own pair of records, message 3011 and the
    // operation, in the errors file.
    store::pon_texto_palabra(store::tope_entrada(3) - 6, "X");
    static_cast<void>(vuelca(entorno, "TCM ", 1));
    static_cast<void>(vuelca(entorno, "ALFA", 1));
    EXPECT_EQ(entorno.err(), (std::vector<std::string>{
                                 kCabecera + "3011 X   ", "             Operacion VUELCA para TCM     ",
                                 kCabecera + "3011 X   ", "             Operacion VUELCA para ALFA    "}));
}

// Word 1 holds the low half of the double 2.5 (0), word 2 its high half 0x40040000: as a float 2.0625,
// as 16-bit halves 0 and 0x4004 = 16388, as bytes 00 00 04 40.
TEST(VUELCA, RegistrosDeUnParDePalabras) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("PAR", "D", 1, 1, 1, p), 0);
    store::D(p) = 2.5;
    const auto r = store::registros_par(1);
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the expected string; a plain literal would end at the
    // first of them. F stands for the zero word.
    EXPECT_EQ(r[0], "      1      0      0           0  0.00000000E+00  0.25000000D+01  F \0\0\0\0"s);
    // The double belongs to the pair and is printed beside word 1 only, so here 16 blanks take its
    // place. Byte 0x40 shows as @.
    EXPECT_EQ(r[1],
              "      2      0  16388  1074003968  0.20625000E+01" + std::string(16, ' ') + "  T \0\0\x04@"s);
    const auto alto = store::registros_par(39'999'001);  // word numbers wider than 6 characters
    // An 8-digit word number prints as asterisks, and the columns after it keep their places.
    EXPECT_EQ(alto[0].substr(0, 36), " ******      0      0           0  0");
}

}  // namespace

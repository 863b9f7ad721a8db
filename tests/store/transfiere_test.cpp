// Named arrays to and from job files: GUARDA/COPIAF/REPONE/COPIAM in forms U and F with the exact file
// layouts (written here by hand from the layouts in archivos.h), doubles bit-exact through D25.18, files
// found unlisted, the table file with M rows, and every refusal, the store keeping its copy.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "tests/store/archivos_prueba.h"

namespace {

using prueba_archivos::filas;
using prueba_archivos::Gestor;
using prueba_archivos::kCabecera;
using prueba_archivos::registros_errio;
using prueba_memoria::Foto;
using Lineas = std::vector<std::string>;
namespace fs = std::filesystem;

// The bytes of an existing array.
std::string bytes_de(std::string_view nombre, std::string_view codigo) {
    // The result is a copy, so it stays valid for comparison after the array is erased or
    // replaced.
    const auto b = store::detalle::bytes_de(nombre, codigo);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// Creates an array and fills it with raw bytes.
void crea_con(std::string_view nombre, std::string_view codigo, int nf, int nc, int np,
              std::string_view bytes) {
    int p = 0;
    // A failed ASSERT returns from this helper only; the calling test goes on, so a bad creation
    // also shows up in its later checks.
    ASSERT_EQ(store::CREA(nombre, codigo, nf, nc, np, p), 0);
    const auto b = store::detalle::bytes_de(nombre, codigo);
    // The byte count has to match exactly before the copy: a 3 x 4 x 1 array of type D needs 12 *
    // 8 = 96 bytes.
    ASSERT_EQ(b.size(), bytes.size());
    std::memcpy(b.data(), bytes.data(), bytes.size());
}

// Raw memory image of the values in the machine's own byte order. T must have the element size of
// the array it fills: double for D, float for R, std::int32_t for E and L, std::int16_t for E2.
template <typename T>
std::string bytes_de_valores(std::initializer_list<T> valores) {
    std::string r(valores.size() * sizeof(T), '\0');
    std::memcpy(r.data(), std::data(valores), r.size());
    return r;
}

int existe(std::string_view nombre) {
    // Starts at a value that is neither 0 nor 1, so an EXISTE that leaves it unset cannot pass for
    // an answer.
    int e = -1;
    EXPECT_EQ(store::EXISTE(nombre, e), 0);
    return e;
}

// Line 1 of form F: " ", the name, nf, nc, np, W right-aligned in 11 columns, " ", the 4-character code.
std::string cabecera_f(std::string_view nombre, int nf, int nc, int np, int W, std::string_view codigo) {
    std::string r = " " + store::rellena(nombre, 4);
    for (const int v : {nf, nc, np, W}) {
        // An int takes at most 11 characters, "-2147483648", so the padding count below never goes
        // under zero. For 24 it adds nine blanks.
        const std::string n = std::to_string(v);
        r += std::string(11 - n.size(), ' ') + n;
    }
    return r + " " + store::rellena(codigo, 4);
}

// Follows one array through the whole cycle: GUARDA moves it from the store to a file, COPIAM
// reads it back and leaves the file, REPONE reads it again and removes the file. The same file
// serves both reads, so the order of the calls matters.
TEST(GUARDA, DobleEnFormaF) {
    const Gestor g;
    // Twelve values at three per line give the four value lines expected below. W in the header
    // counts 4-byte words: 12 doubles are 96 bytes, hence 24.
    crea_con(
        "DE01", "D", 3, 4, 1,
        bytes_de_valores<double>({1.5, -2.25, 0.5, 100.0, -0.125, 3.0, 1024.0, 0.0, -1.0, 2.5, 7.0, 0.75}));
    ASSERT_EQ(store::GUARDA("DE01", 'F'), 0);
    EXPECT_EQ(prueba::lee_lineas(g.ruta("DE01")),
              (Lineas{" DE01          3          4          1         24 D   ",
                      " 0.150000000000000000D+01-0.225000000000000000D+01 0.500000000000000000D+00",
                      " 0.100000000000000000D+03-0.125000000000000000D+00 0.300000000000000000D+01",
                      " 0.102400000000000000D+04 0.000000000000000000D+00-0.100000000000000000D+01",
                      " 0.250000000000000000D+01 0.700000000000000000D+01 0.750000000000000000D+00"}));
    // Once saved, the array is gone from the store and only its row in the table remembers it. The
    // row text ends with the type in four columns and the form.
    EXPECT_EQ(existe("DE01"), 0);
    EXPECT_EQ(filas(), (Lineas{"DE01 M 0 3 4 1 D    F"}));
    EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));

    int p = 0;
    ASSERT_EQ(store::COPIAM("DE01", p), 0);
    // COPIAM returns a position in D counted from 1, so an array starting at D(1) gives p = 1; the
    // pointer difference counts from 0 and needs the + 1.
    EXPECT_EQ(p, store::vista<double>("DE01").data() - &store::D(1) + 1);
    EXPECT_EQ(bytes_de("DE01", "D"), bytes_de_valores<double>({1.5, -2.25, 0.5, 100.0, -0.125, 3.0, 1024.0,
                                                               0.0, -1.0, 2.5, 7.0, 0.75}));
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t W = 0;
    // The shape has to come from the file, because GUARDA had already taken the array out of the
    // store.
    ASSERT_EQ(store::TAMANO("DE01", nf, nc, np, tipo, W), 0);
    EXPECT_EQ((std::array{nf, nc, np}), (std::array{3, 4, 1}));
    EXPECT_EQ(tipo.vista(), "D   ");
    EXPECT_TRUE(fs::exists(g.ruta("DE01")));  // COPIAM keeps the file and the row
    EXPECT_EQ(filas(), (Lineas{"DE01 M 0 3 4 1 D    F"}));
    EXPECT_EQ(existe("~DE01"), 0);

    ASSERT_EQ(store::REPONE("DE01", p), 0);  // replaces the store's copy; deletes the file and the row
    EXPECT_FALSE(fs::exists(g.ruta("DE01")));
    EXPECT_EQ(store::gestion_archivos.filas_uso, 0);
    // Index 11 is the last of the twelve values, so this also shows that the reading reached the
    // end of the file.
    EXPECT_EQ(store::vista<double>("DE01")[11], 0.75);
    EXPECT_TRUE(g.err().empty());
}

TEST(GUARDA, EnterosSieteValores) {
    const Gestor g;
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int.
    // Values take 12 columns, five per line, so seven values fill one line and leave two for the
    // next; the smallest int uses 11 columns and still keeps one blank.
    crea_con("IN01", "E", 7, 1, 1,
             bytes_de_valores<std::int32_t>({1, -2, 30, 400, -5000, 2147483647, -2147483647 - 1}));
    ASSERT_EQ(store::COPIAF("IN01", 'F'), 0);
    EXPECT_EQ(existe("IN01"), 1);  // COPIAF keeps the array
    EXPECT_EQ(
        prueba::lee_lineas(g.ruta("IN01")),
        (Lineas{" IN01          7          1          1          7 E   ",
                "           1          -2          30         400       -5000", "  2147483647 -2147483648"}));
    EXPECT_EQ(filas(), (Lineas{"IN01 M 0 7 1 1 E    F"}));
}

TEST(GUARDA, CadaTipoEnFormaF) {
    const Gestor g;
    // One save and one read back. The header line is built from nf, W and the code; nc and np are
    // 1 throughout.
    struct Caso {
        const char* id;
        std::string nombre, codigo;
        int nf, W;
        std::string bytes;
        Lineas valores;      // the value lines, by hand
        std::string vuelta;  // the bytes read back, when they differ
    };
    const std::string a40 = store::rellena("texto de cuarenta", 40),
                      a80 = store::rellena("una linea de ochenta", 80);
    // W is the size in 4-byte words rounded up: three E2 values are 6 bytes, so W is 2. Column
    // widths per value differ by type: 12 for E2, 15 for R, 10 for A8, 15 for A12 and 4 for L,
    // while A40 and A80 take a line per value. Two cases do not come back byte for byte: an L of 5
    // is written as T and read as 1, and NUL bytes are written as blanks and read as blanks.
    const Caso casos[] = {
        {"E2",
         "TE2",
         "E2",
         3,
         2,
         bytes_de_valores<std::int16_t>({1, -2, 3}),
         {"           1          -2           3"},
         ""},
        {"R",
         "TR",
         "R",
         2,
         2,
         bytes_de_valores<float>({1.5f, -0.25f}),
         {" 0.15000000E+01-0.25000000E+00"},
         ""},
        {"A8", "TA8", "A8", 2, 4, "ABCDEFGH12345678", {"  ABCDEFGH  12345678"}, ""},
        {"A12", "TA12", "A12", 1, 3, "UNO         ", {"   UNO         "}, ""},
        {"A40", "TA40", "A40", 2, 20, a40 + a40, {a40, a40}, ""},
        {"A80", "TA80", "A80", 1, 20, a80, {a80}, ""},
        {"L",
         "TL",
         "L",
         3,
         3,
         bytes_de_valores<std::int32_t>({1, 0, 5}),
         {"   T   F   T"},
         bytes_de_valores<std::int32_t>({1, 0, 1})},
        {"texto con ceros", "TA0", "A", 2, 2, std::string("AB\0\0CD\0\0", 8), {" AB   CD  "}, "AB  CD  "},
    };
    // The cases share one job folder and one table, and COPIAM leaves file and row behind, so the
    // names must differ from case to case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        crea_con(c.nombre, c.codigo, c.nf, 1, 1, c.bytes);
        ASSERT_EQ(store::GUARDA(c.nombre, 'F'), 0);
        Lineas esperado{cabecera_f(c.nombre, c.nf, 1, 1, c.W, c.codigo)};
        esperado.insert(esperado.end(), c.valores.begin(), c.valores.end());
        EXPECT_EQ(prueba::lee_lineas(g.ruta(c.nombre)), esperado);
        int p = 0;
        ASSERT_EQ(store::COPIAM(c.nombre, p), 0);
        // An empty vuelta means that the original bytes are expected back unchanged.
        EXPECT_EQ(bytes_de(c.nombre, c.codigo), c.vuelta.empty() ? c.bytes : c.vuelta);
    }
    // "A": 15 values of 5 columns per line.
    const std::string letras = "AB  CDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    // 64 characters make 16 elements of four, one more than a line holds, so the last one, "wxyz",
    // falls alone on a second line. The blanks inside "AB  " must survive the trip too.
    crea_con("TA", "A", 16, 1, 1, letras);
    ASSERT_EQ(store::GUARDA("TA", 'F'), 0);
    EXPECT_EQ(
        prueba::lee_lineas(g.ruta("TA")),
        (Lineas{cabecera_f("TA", 16, 1, 1, 16, "A"),
                " AB   CDEF GHIJ KLMN OPQR STUV WXYZ 0123 4567 89ab cdef ghij klmn opqr stuv", " wxyz"}));
    int p = 0;
    ASSERT_EQ(store::REPONE("TA", p), 0);
    EXPECT_EQ(bytes_de("TA", "A"), letras);
    EXPECT_TRUE(g.err().empty());
}

TEST(GUARDA, FormaUSinFormato) {
    const Gestor g;
    crea_con("TX01", "A4", 2, 1, 1, "ABCDEFGH");
    // The refusal must leave the array in the store and no file behind, since the same array is
    // saved in form U a few lines below.
    EXPECT_EQ(store::GUARDA("TX01", 'F'), 1);  // "A4" is not taken by form F
    EXPECT_EQ(g.err().back(), kCabecera + "2600 GUARDA TX01 A4  ");
    EXPECT_FALSE(fs::exists(g.ruta("TX01")));
    EXPECT_EQ(existe("TX01"), 1);
    ASSERT_EQ(store::GUARDA("TX01", 'U'), 0);
    // One record: the length 32, "TX01", nf 2, nc 1, np 1, W 2, "A4  ", the 8 bytes, the length again.
    const std::string registro =
        std::string("TX01") + bytes_de_valores<std::int32_t>({2, 1, 1, 2}) + "A4  ABCDEFGH";
    // The length covers the record without its two marks: 4 for the name, 16 for the four
    // integers, 4 for the code and 8 of data make 32.
    const std::string marca = bytes_de_valores<std::int32_t>({32});
    EXPECT_EQ(prueba::lee_bytes(g.ruta("TX01")), marca + registro + marca);
    EXPECT_EQ(filas(), (Lineas{"TX01 M 0 2 1 1 A4   U"}));
    int p = 0;
    ASSERT_EQ(store::COPIAM("TX01", p), 0);
    EXPECT_EQ(bytes_de("TX01", "A4"), "ABCDEFGH");
}

TEST(COPIAM, DoblesExactosBitABit) {
    const Gestor g;
    // Values at the edges of the format: the largest and smallest magnitudes, a denormal,
    // infinity, a negative zero and fractions with no exact binary form. A loss of digits in the
    // text form would change the last bits of some of them.
    const std::array<double, 12> v = {2.0 / 3.0,
                                      std::numbers::pi,
                                      1e-300,
                                      std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::denorm_min(),
                                      -0.0,
                                      0.1,
                                      -1.0 / 3.0,
                                      123456789.123456789,
                                      std::numeric_limits<double>::min(),
                                      std::numeric_limits<double>::infinity(),
                                      -9.87654321e+200};
    int p = 0;
    // 4 x 3 x 1 gives the twelve places that v fills.
    ASSERT_EQ(store::CREA("DX01", "D", 4, 3, 1, p), 0);
    ASSERT_EQ(store::ESCMDD_A("DX01", v), 0);
    ASSERT_EQ(store::GUARDA("DX01", 'F'), 0);
    ASSERT_EQ(store::COPIAM("DX01", p), 0);
    // The bits are compared instead of the values because == takes -0.0 and 0.0 as equal and would
    // miss a lost sign.
    const auto w = store::vista<double>("DX01");
    for (std::size_t k = 0; k < v.size(); ++k)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(w[k]), std::bit_cast<std::uint64_t>(v[k])) << k;
}

// --- Files that are not listed, the table file with M rows, a listed name saved again ---

TEST(COPIAM, ArchivoNoListadoYTablaConFilasM) {
    // One file of each form, so that both kinds of header have to be recognised without the help
    // of a row.
    const Gestor g;
    crea_con("UUUU", "E", 2, 1, 1, bytes_de_valores<std::int32_t>({7, 8}));
    crea_con("FFFF", "R", 1, 2, 1, bytes_de_valores<float>({0.5f, -4.0f}));
    ASSERT_EQ(store::GUARDA("UUUU", 'U'), 0);
    ASSERT_EQ(store::GUARDA("FFFF", 'F'), 0);
    ASSERT_EQ(store::INICIF("PONT", g.carpeta), 0);  // no table file: the rows are forgotten
    EXPECT_EQ(store::gestion_archivos.filas_uso, 0);
    int p = 0;
    ASSERT_EQ(store::COPIAM("FFFF", p), 0);  // recognised from its header and listed again
    ASSERT_EQ(store::COPIAM("UUUU", p), 0);
    // The rows follow the order of the COPIAM calls, not the order in which the files were saved:
    // UUUU was written first but is read second.
    EXPECT_EQ(filas(), (Lineas{"FFFF M 0 1 2 1 R    F", "UUUU M 0 2 1 1 E    U"}));
    EXPECT_EQ(bytes_de("UUUU", "E"), bytes_de_valores<std::int32_t>({7, 8}));
    EXPECT_EQ(bytes_de("FFFF", "R"), bytes_de_valores<float>({0.5f, -4.0f}));

    // ACABAF writes the table to TCF1. Nine lines come before the first row, so the two rows are
    // at indexes 9 and 10 of the eleven.
    ASSERT_EQ(store::ACABAF(), 0);
    const Lineas tabla = prueba::lee_lineas(g.ruta("TCF1"));
    ASSERT_EQ(tabla.size(), 11u);
    EXPECT_EQ(tabla[9], "    FFFF    M      0       1       2       1 R" + std::string(8, ' ') + "F");
    EXPECT_EQ(tabla[10], "    UUUU    M      0       2       1       1 E" + std::string(8, ' ') + "U");
    // This time the table file exists, so INICIF recovers the rows in the same order instead of
    // starting empty.
    ASSERT_EQ(store::INICIF("PONT", g.carpeta), 0);
    EXPECT_EQ(filas(), (Lineas{"FFFF M 0 1 2 1 R    F", "UUUU M 0 2 1 1 E    U"}));
    // REPONE removes the row of its own file and leaves the other one listed.
    ASSERT_EQ(store::REPONE("UUUU", p), 0);
    EXPECT_EQ(filas(), (Lineas{"FFFF M 0 1 2 1 R    F"}));
    EXPECT_TRUE(g.err().empty());
}

TEST(GUARDA, NombreListadoVaAlFinal) {
    const Gestor g;
    crea_con("AA", "E", 1, 1, 1, bytes_de_valores<std::int32_t>({1}));
    crea_con("BB", "E", 1, 1, 1, bytes_de_valores<std::int32_t>({2}));
    ASSERT_EQ(store::GUARDA("AA", 'F'), 0);
    ASSERT_EQ(store::GUARDA("BB", 'F'), 0);
    // The name can be created again because GUARDA took the first AA out of the store. The new one
    // has another size and goes out in another form, so leftovers of the old file or row would
    // show.
    crea_con("AA", "E", 2, 1, 1, bytes_de_valores<std::int32_t>({3, 4}));
    ASSERT_EQ(store::GUARDA("AA", 'U'), 0);
    // Saving a listed name drops its old row and adds the new one at the end: AA passes from first
    // to last, with nf 2 and form U.
    EXPECT_EQ(filas(), (Lineas{"BB   M 0 1 1 1 E    F", "AA   M 0 2 1 1 E    U"}));
    int p = 0;
    ASSERT_EQ(store::COPIAM("AA", p), 0);
    EXPECT_EQ(bytes_de("AA", "E"), bytes_de_valores<std::int32_t>({3, 4}));
}

// --- Refusals ---

TEST(GUARDA, Rechazos) {
    // DE01 serves three of the cases, which works only because a refused GUARDA keeps the array in
    // the store.
    const Gestor g;
    crea_con("DE01", "D", 1, 1, 1, bytes_de_valores<double>({1.0}));
    crea_con("EC01", "E4", 1, 1, 1, bytes_de_valores<std::int32_t>({1}));
    // An empty codigo marks the case whose array does not exist, and the check that it is still in
    // the store is skipped for it.
    struct Caso {
        const char* id;
        std::string nombre, codigo;
        char forma;
        std::function<void()> prepara;
        Lineas err;  // the last records of the errors file
    };
    const Caso casos[] = {
        {"forma X", "DE01", "D", 'X', [] {}, {kCabecera + "2602 GUARDA DE01 X"}},
        {"E4 en forma F", "EC01", "E4", 'F', [] {}, {kCabecera + "2600 GUARDA EC01 E4  "}},
        {"ausente", "NADA", "", 'F', [] {}, {" Operacion GUARDA"}},
        {"escritura",
         "DE01",
         "D",
         'U',
         [] { fileio::provoca_fallo(fileio::Fallo::escritura); },
         {" Operacion GUARDA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        c.prepara();
        EXPECT_EQ(store::GUARDA(c.nombre, c.forma), 1);
        const Lineas err = g.err();
        ASSERT_GE(err.size(), c.err.size());
        // Only the tail of the errors file is compared, as many records as the case lists; earlier
        // cases and longer reports leave others before it.
        EXPECT_EQ(Lineas(err.end() - static_cast<std::ptrdiff_t>(c.err.size()), err.end()), c.err);
        EXPECT_FALSE(fs::exists(g.ruta(c.nombre)));  // nothing written, or the partial file removed
        if (!c.codigo.empty()) {
            EXPECT_EQ(existe(c.nombre), 1);
        }
        EXPECT_EQ(store::gestion_archivos.filas_uso, 0);
        EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));
    }
    // the write the system refused is not shown: the program names the file
    EXPECT_EQ(prueba_archivos::rechazadas(), std::vector<std::string>{g.ruta("DE01")});
    EXPECT_TRUE(std::ranges::none_of(g.avs(), [](const std::string& l) { return l.find("3003") != l.npos; }));

    // A full table: checked before the file is written.
    store::FilaTabla f;
    f.clase = 'M';
    f.forma = 'F';
    // Rows are added straight to the table, without arrays or files behind them, until its 100
    // places are taken. DE01 has no row at this point, so saving it would need number 101.
    for (int k = 0; k < 100; ++k) {
        std::array<char, 4> nombre{};
        ASSERT_EQ(store::NOMBRE("M", k, nombre), 0);
        f.nombre = std::string_view(nombre.data(), 4);
        store::anade_fila(f);
    }
    EXPECT_EQ(store::GUARDA("DE01", 'F'), 1);
    EXPECT_FALSE(fs::exists(g.ruta("DE01")));
    EXPECT_EQ(existe("DE01"), 1);
    const Lineas err = g.err();
    // Two records are expected: the full table with its name and its limit, then the operation
    // that could not go on.
    EXPECT_EQ(Lineas(err.end() - 2, err.end()), (Lineas{kCabecera + "3100 TCF1  100", " Operacion GUARDA"}));
}

// Each refusal of COPIAM leaves the store exactly as it was: the array of the name keeps its values.
TEST(COPIAM, RechazosSinTocarLaMemoria) {
    const Gestor g;
    const std::string cabecera_d = " DE01          3          4          1         24 D   ";
    // One line of three values in 25 columns each. Four such lines make the 12 values that
    // cabecera_d announces.
    const std::string valores_d =
        " 0.150000000000000000D+01-0.225000000000000000D+01 0.500000000000000000D+00\n";
    // Writes DE01 by hand with the given header and number of value lines, so header and data can
    // disagree on purpose.
    const auto archivo_d = [&](const std::string& cabecera, int lineas) {
        std::string t = cabecera + "\n";
        for (int k = 0; k < lineas; ++k) t += valores_d;
        prueba::escribe_archivo(g.ruta("DE01"), t);
    };
    // Lists DE01 as a 3 x 4 x 1 array, as cabecera_d does; only the form and the type vary. A case
    // that does not call it leaves the file unlisted, to be recognised from its header.
    const auto fila_d = [](char forma, std::string_view tipo) {
        store::FilaTabla f;
        f.nombre = "DE01";
        f.clase = 'M';
        f.c4 = 3;
        f.c5 = 4;
        f.c6 = 1;
        f.tipo = tipo;
        f.forma = forma;
        store::anade_fila(f);
    };
    struct Caso {
        const char* id;
        std::function<void()> prepara;
        Lineas err;         // the last records of the errors file
        std::string errio;  // the number text ERRIOF shows, "" when none
        int ios;
    };
    // Each case is meant to break one thing only. Bad forms, codes and headers are reported in the
    // errors file alone; failures while reading the values also leave ERRIOF's records in the
    // warnings file, with the iostat.
    const Caso casos[] = {
        {"sin archivo", [] {}, {kCabecera + "2704 COPIAM DE01"}, "", 0},
        {"forma de la fila",
         [&] {
             // The file itself is good: the refusal comes from the form in the row.
             archivo_d(cabecera_d, 4);
             fila_d('X', "D");
         },
         {kCabecera + "2700 COPIAM DE01 X"},
         "",
         0},
        {"codigo no admitido en F",
         [&] {
             // Header and row agree on D8, so the code is the only reason for the refusal.
             archivo_d(" DE01          3          4          1         24 D8  ", 4);
             fila_d('F', "D8");
         },
         {kCabecera + "2702 COPIAM DE01 D8  "},
         "",
         0},
        {"cabecera distinta de la fila",
         [&] {
             // The header is consistent in itself, 5 x 4 doubles being 40 words, and seven lines
             // hold enough values for it. It fails only because the row says nf = 3.
             archivo_d(" DE01          5          4          1         40 D   ", 7);
             fila_d('F', "D");
         },
         {kCabecera + "2706 COPIAM DE01 nf= 5 nc= 4 np= 1 W= 40 tipo=D   "},
         "",
         0},
        {"W que no cuadra",
         [&] { archivo_d(" DE01          3          4          1         25 D   ", 4); },
         {kCabecera + "2706 COPIAM DE01 nf= 3 nc= 4 np= 1 W= 25 tipo=D   "},
         "",
         0},
        {"otro nombre en la cabecera",
         [&] { archivo_d(" DE02          3          4          1         24 D   ", 4); },
         {kCabecera + "2706 COPIAM DE01 nf= 3 nc= 4 np= 1 W= 24 tipo=D   "},
         "",
         0},
        {"ninguna forma",
         [&] { prueba::escribe_archivo(g.ruta("DE01"), "hola\n"); },
         {kCabecera + "2708 COPIAM DE01"},
         "",
         0},
        {"valor ilegible",
         [&] {
             std::string malo = valores_d;
             // The second value starts at index 25 and its exponent letter is 21 places further
             // on, after the blank, "0." and 18 digits: 25 + 21 = 46. The damaged line is the
             // second of four, so good values have been read before the failure.
             malo[46] = 'X';  // the exponent letter of the second value
             prueba::escribe_archivo(g.ruta("DE01"),
                                     cabecera_d + "\n" + valores_d + malo + valores_d + valores_d);
             fila_d('F', "D");
         },
         {" Operacion COPIAM (iostat= 15)"},
         "3002 ",
         fileio::kErrCampo},
        {"archivo corto",
         [&] {
             // Three lines carry 9 of the 12 values announced, and the reading meets the end of
             // the file.
             archivo_d(cabecera_d, 3);
             fila_d('F', "D");
         },
         {" Operacion COPIAM (iostat= -1)"},
         "3002 ",
         fileio::kFinFichero},
        {"lectura",
         [&] {
             // File and row are both correct; the provoked fault is the only cause of the error.
             archivo_d(cabecera_d, 4);
             fila_d('F', "D");
             fileio::provoca_fallo(fileio::Fallo::lectura);
         },
         {" Operacion COPIAM (iostat= 8)"},
         "3002 ",
         fileio::kErrLectura},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Forgets the rows of the previous case, then INICIF opens the same folder again.
        store::reinicia_gestion_archivos();
        ASSERT_EQ(store::INICIF("PONT", g.carpeta), 0);
        fs::remove(g.ruta("DE01"));
        // The result is dropped because the first case has no DE01 to erase yet.
        static_cast<void>(store::BORRA("DE01"));
        // The array in the store has another shape and other values than the file, so even a
        // partial replacement would be noticed.
        crea_con("DE01", "D", 2, 1, 1, bytes_de_valores<double>({-8.0, 9.0}));
        c.prepara();
        // Taken after the case is prepared and just before the call, so a difference can only come
        // from COPIAM.
        const Foto antes = Foto::toma();
        const std::size_t avisos = g.avs().size();
        // A value to recognise afterwards: a refused COPIAM must not write to p.
        int p = -3;
        EXPECT_EQ(store::COPIAM("DE01", p), 1);
        EXPECT_EQ(p, -3);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(bytes_de("DE01", "D"), bytes_de_valores<double>({-8.0, 9.0}));
        const Lineas err = g.err();
        ASSERT_GE(err.size(), c.err.size());
        EXPECT_EQ(Lineas(err.end() - static_cast<std::ptrdiff_t>(c.err.size()), err.end()), c.err);
        const Lineas avs = g.avs();
        // Keeps only the warnings added by this call, since the file accumulates those of the
        // earlier cases.
        const Lineas nuevos(avs.begin() + static_cast<std::ptrdiff_t>(avisos), avs.end());
        EXPECT_EQ(nuevos, c.errio.empty() ? Lineas{} : registros_errio(c.errio, g.ruta("DE01"), c.ios));
        EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));
    }
}

TEST(COPIAM, NombreEnBlancoYTablaLlena) {
    const Gestor g;
    int p = 0;
    // A name of blanks only is refused and reported as blanks between asterisks.
    EXPECT_EQ(store::COPIAM("  ", p), 1);
    const Lineas err = g.err();
    EXPECT_EQ(Lineas(err.end() - 2, err.end()),
              (Lineas{kCabecera + "3010  *  *", " Operacion COPIAM (iostat= 0)"}));
    // The content is irrelevant: the name is refused first, and the file must still be there
    // afterwards because a successful REPONE would have deleted it.
    prueba::escribe_archivo(g.ruta("TODO"), "x");
    EXPECT_EQ(store::REPONE("TODO", p), 1);  // a name the store refuses: refused before anything changes
    EXPECT_TRUE(fs::exists(g.ruta("TODO")));
    EXPECT_EQ(g.err().back(), " Operacion REPONE (iostat= 0)");
    EXPECT_EQ(*(g.err().end() - 2), prueba_memoria::kCabecera + "3001 TODO");

    crea_con("UUUU", "E", 1, 1, 1, bytes_de_valores<std::int32_t>({5}));
    ASSERT_EQ(store::GUARDA("UUUU", 'U'), 0);
    ASSERT_EQ(store::INICIF("PONT", g.carpeta), 0);  // the file is no longer listed
    store::FilaTabla f;
    f.clase = 'M';
    f.forma = 'F';
    for (int k = 0; k < 100; ++k) {
        std::array<char, 4> nombre{};
        ASSERT_EQ(store::NOMBRE("M", k, nombre), 0);
        f.nombre = std::string_view(nombre.data(), 4);
        store::anade_fila(f);
    }
    // Reading an unlisted file would add a row, and none is free. The refusal must come before the
    // array enters the store, as the next line checks.
    EXPECT_EQ(store::COPIAM("UUUU", p), 1);
    EXPECT_EQ(existe("UUUU"), 0);
    const Lineas err2 = g.err();
    EXPECT_EQ(Lineas(err2.end() - 2, err2.end()),
              (Lineas{kCabecera + "3100 TCF1  100", " Operacion COPIAM (iostat= 0)"}));
    ASSERT_EQ(store::REPONE("UUUU", p), 0);  // REPONE adds no row: the full table does not stop it
    EXPECT_EQ(store::vista<std::int32_t>("UUUU")[0], 5);
    EXPECT_FALSE(fs::exists(g.ruta("UUUU")));
}

TEST(GUARDA, Traza) {
    const Gestor g;
    crea_con("AA", "E", 1, 1, 1, bytes_de_valores<std::int32_t>({1}));
    ASSERT_EQ(store::TRAZAF("SI"), 0);
    ASSERT_EQ(store::GUARDA("AA", 'F'), 0);
    int p = 0;
    ASSERT_EQ(store::REPONE("AA", p), 0);
    // The whole errors file is compared, so with the trace on these two operations leave one line
    // each and nothing more.
    EXPECT_EQ(g.err(),
              (Lineas{"  Operacion GUARDA para el elemento AA", "  Operacion REPONE para el elemento AA"}));
}

}  // namespace

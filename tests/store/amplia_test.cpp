// Resizing, copying and compaction: AMPLIA (values kept, new elements zero, prefix kept and restored,
// failure keeps the array), REDUCE (repacking, freed words, freed entry, no directory slot), COPISD
// (counts, strides, whole elements, refused bounds), COPIMD and COMPAD (moves, alignment, registry
// marks and abort marks). Words and positions are worked out by hand from the layout rules.
#include <array>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::entrada;
using prueba_memoria::Foto;
using prueba_memoria::kCabecera;
using prueba_memoria::nombre_de;

const std::string kCola = "             Operacion ";  // a blank, then the 12 blanks of a trailer line
using Lineas = std::vector<std::string>;

// Creates an array and returns the position CREA gives it. A failed creation is recorded with
// EXPECT, which does not stop the test, so the caller then goes on with whatever p holds, 0 at the
// start.
int crea(std::string_view nombre, std::string_view tipo, int nf, int nc = 1, int np = 1) {
    int p = 0;
    EXPECT_EQ(store::CREA(nombre, tipo, nf, nc, np, p), 0) << nombre;
    return p;
}

// Joins the two four-character halves of the current prefix. The blank that ends the second half
// is kept, which is why the tests compare with "Pontrek " and not with "Pontrek".
std::string prefijo() {
    return std::string(store::ctrlmd.prefijo1.vista()) + std::string(store::ctrlmd.prefijo2.vista());
}

// Copies the elements out in storage order, with the first index running fastest: a 3 x 2 array
// gives its first column and then its second. Being a copy, the result does not depend on where
// the array lies afterwards.
std::vector<double> lee_d(std::string_view nombre) {
    const auto v = store::vista<double>(nombre);
    return {v.begin(), v.end()};
}
std::vector<std::int32_t> lee_e(std::string_view nombre) {
    const auto v = store::vista<std::int32_t>(nombre);
    return {v.begin(), v.end()};
}

bool existe(std::string_view nombre) {
    // Starts at -1, so an output that EXISTE left untouched would not be taken for either answer.
    int e = -1;
    EXPECT_EQ(store::EXISTE(nombre, e), 0);
    return e == 1;
}

// Whether the words [primera, ultima] are all zero.
bool ceros(std::int64_t primera, std::int64_t ultima) {
    // Both ends are included, and a range whose last word lies before its first counts as zero.
    for (std::int64_t c = primera; c <= ultima; ++c)
        if (store::E(c) != 0) return false;
    return true;
}

// --- AMPLIA ---

TEST(AMPLIA, ConservaValoresYAnulaLosNuevos) {
    const Entorno entorno;
    crea("ANTES", "E", 1);
    crea("D3", "D", 3, 2);
    crea("DESPUES", "E", 1);
    ASSERT_EQ(store::ESCMDD_A("D3", std::array<double, 6>{1, 2, 3, 4, 5, 6}), 0);
    // DESPUES lies right behind D3, so reading its 77 back later shows that the longer D3 was not
    // written over its neighbour.
    ASSERT_EQ(store::ESCMDE("DESPUES", 77), 0);
    ASSERT_EQ(store::AMPLIA("D3", 2, 0, 0), 0);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    ASSERT_EQ(store::TAMANO("D3", nf, nc, np, tipo, palabras), 0);
    EXPECT_EQ((std::array<int, 3>{nf, nc, np}), (std::array<int, 3>{5, 2, 1}));
    EXPECT_EQ(tipo.vista(), "D   ");
    // Growing the rows changes the column stride from 3 to 5, so the second column has to move
    // from offset 3 to offset 5. Appending four zeros at the end would give the right length with
    // the wrong elements.
    EXPECT_EQ(lee_d("D3"), (std::vector<double>{1, 2, 3, 0, 0, 4, 5, 6, 0, 0}));
    EXPECT_EQ(lee_e("DESPUES"), std::vector<std::int32_t>{77});
    // No array of this name may be left in the directory once the call returns. The test of the
    // failed enlargement checks the same, so neither outcome may leave it behind.
    EXPECT_FALSE(existe("vieja***"));
    EXPECT_EQ(prefijo(), "Pontrek ");
    EXPECT_EQ(store::ORDENMD(), 0);
    EXPECT_TRUE(entorno.err().empty());
}

TEST(AMPLIA, TresDimensiones) {
    const Entorno entorno;
    crea("M", "E2", 2, 2, 1);
    ASSERT_EQ(store::ESCMDE2("M", std::array<std::int16_t, 4>{11, 21, 12, 22}), 0);
    ASSERT_EQ(store::AMPLIA("M", 1, 1, 1), 0);  // 3 x 3 x 2
    const auto v = store::vista<std::int16_t>("M");
    // The offset of (i, j, k) in the 3 x 3 x 2 result is (i - 1) + 3 (j - 1) + 9 (k - 1). Element
    // (1,2,1) therefore goes from offset 2 in the 2 x 2 x 1 array to offset 3, and the new second
    // plane, offsets 9 to 17, is zero.
    std::vector<std::int16_t> esperado(18, 0);
    esperado[0] = 11;  // (1,1,1)
    esperado[1] = 21;  // (2,1,1)
    esperado[3] = 12;  // (1,2,1)
    esperado[4] = 22;  // (2,2,1)
    EXPECT_EQ(std::vector<std::int16_t>(v.begin(), v.end()), esperado);
}

TEST(AMPLIA, CompartidaSigueCompartidaYElPrefijoVuelve) {
    const Entorno entorno;
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    crea("COMUN", "E", 2);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    ASSERT_EQ(store::ESCMDE_A("COMUN", std::array<std::int32_t, 2>{5, 6}), 0);
    // The caller's prefix is Pontrek while the array belongs to "####". The enlarged array has to
    // keep its own prefix; if it took the caller's, the lookup under Korv90 below would no longer
    // find it.
    ASSERT_EQ(store::AMPLIA("COMUN", 1, 0, 0), 0);
    EXPECT_EQ(prefijo(), "Pontrek ");
    int tope = 0;
    ASSERT_EQ(store::localiza("COMUN", tope), 0);
    EXPECT_EQ(store::texto_palabra(tope - 7), "####");  // the prefix halves of its entry
    EXPECT_EQ(store::texto_palabra(tope - 8), "####");
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);  // found under any prefix
    EXPECT_EQ(lee_e("COMUN"), (std::vector<std::int32_t>{5, 6, 0}));
    EXPECT_TRUE(entorno.err().empty());
}

// An enlargement the area cannot grow for (2^28 + 3 rows of 2 doubles: 1,073,741,836 words, more than its
// whole range) throws std::bad_alloc, the array keeping its name, entry and data and the caller's prefix
// current again.
TEST(AMPLIA, SinSitioConservaLaMatrizYElPrefijo) {
    const Entorno entorno;
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    crea("X", "D", 3, 2);  // words 1-12
    // All the room CREA leaves with 1 entry: 40,000,001 - 13 - 2*9*1 = 39,999,970 words (L = 39,999,982).
    crea("GRANDE", "E", 39'999'970);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    ASSERT_EQ(store::ESCMDD_A("X", std::array<double, 6>{1, 2, 3, 4, 5, 6}), 0);
    const Foto antes = Foto::toma(100);
    // Room above the data: 40,000,001 - 39,999,983 - 2*9*2 = -18 words, so the array lacks W + 18.
    EXPECT_THROW(static_cast<void>(store::AMPLIA("X", 1 << 28, 0, 0)), std::bad_alloc);
    EXPECT_EQ(prefijo(), "Pontrek ");
    EXPECT_EQ(Foto::toma(100), antes);  // the array kept its name, entry and data
    EXPECT_EQ(lee_d("X"), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(existe("vieja***"));
    const Lineas err = entorno.err();
    // Only the first line is compared, so further lines may follow it. Its two numbers are the
    // words asked for, 1073741836, and the words lacking, 1073741854: the room was already 18
    // words below zero, and 1073741836 + 18 gives the second.
    ASSERT_GE(err.size(), 1u);
    EXPECT_EQ(err.front(), kCabecera + " 30 X 1073741836 1073741854");
}

// An enlargement beyond the area's room makes it grow: the array keeps its values and its prefix.
TEST(AMPLIA, MasAllaDelAreaLaHaceCrecer) {
    const Entorno entorno;
    crea("X", "D", 3, 2);  // words 1-12
    crea("GRANDE", "E", 39'999'970);
    ASSERT_EQ(store::ESCMDD_A("X", std::array<double, 6>{1, 2, 3, 4, 5, 6}), 0);
    // Five rows by two columns of doubles take 10 x 2 = 20 words. Unlike the previous test, this
    // request can be met by enlarging the area, so the call succeeds and writes no error line.
    ASSERT_EQ(store::AMPLIA("X", 2, 0, 0), 0);  // 20 words that do not fit in 40,000,000
    EXPECT_EQ(store::palabras_zona(), 80'000'000);
    // The lookup by name happens after the growth, so the values are read from where the array
    // lies now and not through a position obtained earlier.
    EXPECT_EQ(lee_d("X"), (std::vector<double>{1, 2, 3, 0, 0, 4, 5, 6, 0, 0}));
    EXPECT_EQ(prefijo(), "Pontrek ");
    EXPECT_TRUE(entorno.err().empty());
}

TEST(AMPLIA, Errores) {
    struct Caso {
        const char* id;
        std::string_view nombre;
        int dnf, dnc, dnp;
        int estado;
        Lineas err;
    };
    // Three zero increments succeed before the name is looked up, so an absent array gives no
    // error. One negative increment refuses the call even beside a positive one. The line for an
    // absent array ends with the prefix searched, trailing blank included, and a reserved name
    // adds a second line naming the operation.
    const Caso casos[] = {
        {"sin cambio", "X", 0, 0, 0, 0, {}},
        {"sin cambio ausente", "NADA", 0, 0, 0, 0, {}},  // nothing is looked up
        {"negativo", "X", 1, -1, 0, 1, {kCabecera + "260 X 1 -1 0"}},
        {"ausente", "NADA", 1, 0, 0, 1, {kCabecera + "250 NADA Pontrek "}},
        {"reservado", "TODOS", 1, 0, 0, 1, {kCabecera + "3001 TODOS", kCola + "AMPLIA para TODOS"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // A new environment for each case, so that the error lines compared below come from that
        // case alone and X starts out the same.
        const Entorno entorno;
        crea("X", "E", 3);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::AMPLIA(c.nombre, c.dnf, c.dnc, c.dnp), c.estado);
        // A call that is refused, or that has nothing to do, must leave the store as it was; the
        // prefix is compared on its own in the next line.
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(prefijo(), "Pontrek ");
        EXPECT_EQ(entorno.err(), c.err);
    }
}

// --- REDUCE ---

// A 10 x 3 "E" array holding 100 j + i at (i, j), optionally followed by another array.
void carga_diez_por_tres(bool con_siguiente) {
    crea("REDU", "E", 10, 3);  // words 1-30
    if (con_siguiente) {
        crea("SIGUE", "E", 2);  // words 31-32
        // A fatal assertion inside a helper ends the helper and not the test that called it; the
        // test goes on with the arrays as they stand.
        ASSERT_EQ(store::ESCMDE_A("SIGUE", std::array<std::int32_t, 2>{-1, -2}), 0);
    }
    // The values are listed column by column, 101 to 110, then 201 to 210 and 301 to 310, so that
    // each one tells the row and column it came from after the repacking.
    std::vector<std::int32_t> v;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 10; ++i) v.push_back(100 * j + i);
    ASSERT_EQ(store::ESCMDE_A("REDU", v), 0);
}

TEST(REDUCE, DiezPorTresMenosCuatroYUno) {
    for (const bool con_siguiente : {true, false}) {
        SCOPED_TRACE(con_siguiente ? "seguida de otra" : "la ultima");
        const Entorno entorno;
        carga_diez_por_tres(con_siguiente);
        // 10 x 3 less (4, 1) leaves 6 x 2 = 12 words. The first column stays in words 1-6, the
        // second moves from words 11-16 down to 7-12, and 30 - 12 = 18 words are freed.
        ASSERT_EQ(store::REDUCE("REDU", 4, 1, 0), 0);
        EXPECT_EQ(lee_e("REDU"),
                  (std::vector<std::int32_t>{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206}));
        EXPECT_EQ(entrada(1).primera, 1);
        EXPECT_TRUE(ceros(13, 30));  // the 18 freed words
        // With an array behind it, the freed tail needs an entry of its own, placed between the
        // two so that the directory stays in order of position: SIGUE goes from entry 2 to entry 3
        // but keeps words 31-32. When REDU is the last array, no entry is made and the last used
        // word L simply drops from 30 to 12.
        if (con_siguiente) {
            ASSERT_EQ(store::ctrlmd.N, 3);
            const store::DatosEntrada h = entrada(2);
            EXPECT_EQ(nombre_de(h), "*basura*");
            EXPECT_EQ(h.primera, 13);
            EXPECT_EQ(h.nf, 18);
            EXPECT_EQ(entrada(3).primera, 31);
            EXPECT_EQ(store::ctrlmd.L, 32);
            EXPECT_EQ(lee_e("SIGUE"), (std::vector<std::int32_t>{-1, -2}));
        } else {
            EXPECT_EQ(store::ctrlmd.N, 1);
            EXPECT_EQ(store::ctrlmd.L, 12);
        }
        EXPECT_EQ(store::ORDENMD(), 0);
        EXPECT_TRUE(entorno.err().empty());
    }
}

TEST(REDUCE, PlanosYMediaPalabra) {
    const Entorno entorno;
    crea("P", "E2", 3, 1, 2);  // 6 elements in words 1-3
    crea("SIGUE", "E", 1);     // word 5
    ASSERT_EQ(store::ESCMDE2("P", std::array<std::int16_t, 6>{1, 2, 3, 4, 5, 6}), 0);
    ASSERT_EQ(store::REDUCE("P", 1, 0, 1), 0);  // 2 x 1 x 1: one word, words 2-3 freed
    const auto v = store::vista<std::int16_t>("P");
    EXPECT_EQ(std::vector<std::int16_t>(v.begin(), v.end()), (std::vector<std::int16_t>{1, 2}));
    EXPECT_TRUE(ceros(2, 3));
    EXPECT_EQ(nombre_de(entrada(2)), "*basura*");
    // 2 x 1 x 1 "E2" to 1 x 1 x 1 keeps its one word: no freed entry, the second half-word zero.
    crea("Q", "E2", 2, 1, 1);
    ASSERT_EQ(store::ESCMDE2("Q", std::array<std::int16_t, 2>{7, 8}), 0);
    // FIN keeps Q from being the last array. For a last array the count of entries stays the same
    // even when words are freed, so without FIN the check on N below would prove nothing.
    crea("FIN", "E", 1);
    const int n = store::ctrlmd.N;
    ASSERT_EQ(store::REDUCE("Q", 1, 0, 0), 0);
    EXPECT_EQ(store::ctrlmd.N, n);
    // BUSCA gives the position counted in elements of the array's own type, so for "E2" p + 1 is
    // the other half of the same word.
    int p = 0;
    ASSERT_EQ(store::BUSCA("Q", p), 0);
    EXPECT_EQ(store::E2(p), 7);
    EXPECT_EQ(store::E2(p + 1), 0);
}

TEST(REDUCE, Errores) {
    struct Caso {
        const char* id;
        std::string_view nombre;
        int dnf, dnc, dnp;
        int estado;
        Lineas err;
    };
    // Each dimension must keep at least one element: taking 10 rows from 10 is refused just like
    // taking 2 planes from 1. The 320 line lists the three dimensions and then the three
    // reductions. As with AMPLIA, three zeros succeed without touching anything.
    const Caso casos[] = {
        {"sin cambio", "REDU", 0, 0, 0, 0, {}},
        {"negativo", "REDU", 0, 0, -1, 1, {kCabecera + "310 REDU 0 0 -1"}},
        {"ausente", "NADA", 1, 0, 0, 1, {kCabecera + "300 NADA Pontrek "}},
        {"toda la dimension", "REDU", 10, 0, 0, 1, {kCabecera + "320 REDU 10 3 1 10 0 0"}},
        {"mas que la dimension", "REDU", 0, 0, 2, 1, {kCabecera + "320 REDU 10 3 1 0 0 2"}},
        {"reservado", "ALFA1", 1, 0, 0, 1, {kCabecera + "3001 ALFA1", kCola + "REDUCE para ALFA1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        carga_diez_por_tres(true);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::REDUCE(c.nombre, c.dnf, c.dnc, c.dnp), c.estado);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(entorno.err(), c.err);
    }
}

TEST(REDUCE, SinEntradaParaLaColaNoCambiaNada) {
    const Entorno entorno;
    crea("R", "E", 10);  // words 1-10
    crea("S", "E", 1);   // word 11
    // All the room left with 2 entries: 40,000,001 - 13 - 2*9*2 = 39,999,952 words, so L = 39,999,964
    // and a fourth entry (lowest word 40,000,000 - 36 = 39,999,964) would reach the data.
    crea("GRANDE", "E", 39'999'952);
    ASSERT_EQ(store::ctrlmd.L, 39'999'964);
    ASSERT_EQ(store::ESCMDE_A("R", std::array<std::int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0);
    const Foto antes = Foto::toma(100);
    // Freeing words 6-10 in front of S would need a fourth directory entry, and there is no room
    // for it. The refusal has to come before any value is repacked or cleared, which the
    // comparison with the earlier snapshot shows.
    EXPECT_EQ(store::REDUCE("R", 5, 0, 0), 1);
    EXPECT_EQ(Foto::toma(100), antes);
    EXPECT_EQ(entorno.err(), Lineas{kCabecera + "330 R Pontrek "});
    EXPECT_EQ(store::REDUCE("GRANDE", 1, 0, 0), 0);  // the last array needs no entry
    // One word less at the end: L goes from 39,999,964 to 39,999,963. This works in the same full
    // store because cutting the last array only lowers L.
    EXPECT_EQ(store::ctrlmd.L, 39'999'963);
}

// --- COPISD ---

TEST(COPISD, CuentaElMenorDeLosRangos) {
    const Entorno entorno;
    crea("ORI", "E", 5);
    crea("DES", "E", 6);
    ASSERT_EQ(store::ESCMDE_A("ORI", std::array<std::int32_t, 5>{1, 2, 3, 4, 5}), 0);
    // The six bounds are first and last row, first and last column, first and last plane, ends
    // included. The source offers 5 rows and the destination 2, so 2 are copied: elements 1 and 2
    // land in rows 3 and 4. Ranges of different length are not an error.
    EXPECT_EQ(store::COPISD("ORI", {1, 5, 1, 1, 1, 1}, "DES", {3, 4, 1, 1, 1, 1}), 0);
    EXPECT_EQ(lee_e("DES"), (std::vector<std::int32_t>{0, 0, 1, 2, 0, 0}));
    EXPECT_TRUE(entorno.err().empty());
}

TEST(COPISD, BloqueConColumnasYPlanos) {
    const Entorno entorno;
    crea("A", "D", 3, 3, 2);
    crea("B", "D", 4, 4, 2);
    std::vector<double> v;  // 100 k + 10 j + i
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i) v.push_back(100 * k + 10 * j + i);
    ASSERT_EQ(store::ESCMDD_A("A", v), 0);
    // A(2..3, 1..2, 1..2) to B from (1, 3, 1).
    ASSERT_EQ(store::COPISD("A", {2, 3, 1, 2, 1, 2}, "B", {1, 4, 3, 4, 1, 2}), 0);
    const auto b = lee_d("B");
    // Reads B with its own strides, 4 per column and 16 per plane, while A has 3 and 9. A(3,2,1) =
    // 123 should land in B(2,4,1), offset 1 + 4 x 3 = 13, and a copy that used one stride for both
    // arrays would miss it.
    const auto en_b = [&](int i, int j, int k) {
        return b[static_cast<std::size_t>((i - 1) + 4 * (j - 1) + 16 * (k - 1))];
    };
    EXPECT_EQ(en_b(1, 3, 1), 112);
    EXPECT_EQ(en_b(2, 3, 1), 113);
    EXPECT_EQ(en_b(1, 4, 1), 122);
    EXPECT_EQ(en_b(2, 4, 1), 123);
    EXPECT_EQ(en_b(1, 3, 2), 212);
    EXPECT_EQ(en_b(2, 4, 2), 223);
    // B starts at zero and the copied values are positive, so one stray copy would raise the sum
    // above 1340. The sum also covers the two elements not checked one by one, 213 and 222.
    double suma = 0;
    for (const double x : b) suma += x;
    EXPECT_EQ(suma, 112 + 113 + 122 + 123 + 212 + 213 + 222 + 223);  // nothing else written
}

TEST(COPISD, TextosEnterosDe12) {
    const Entorno entorno;
    crea("T", "A12", 2);
    crea("U", "A12", 2);
    // "primero" is padded to 12 characters, and the span passed below stops after 24, so the
    // second element holds "segundo text" without its last letter.
    const std::string textos = "primero     segundo texto";
    ASSERT_EQ(store::ESCMDA("T", std::span<const char>(textos.data(), 24), 12), 0);
    ASSERT_EQ(store::COPISD("T", {2, 2, 1, 1, 1, 1}, "U", {1, 1, 1, 1, 1, 1}), 0);
    int p = 0;
    ASSERT_EQ(store::BUSCA("U", p), 0);
    EXPECT_EQ(std::string(store::A12(p).data(), 12), "segundo text");
    // The element that was not copied to still holds the zero bytes of a new array, not blanks.
    EXPECT_EQ(std::string(store::A12(p + 1).data(), 12), std::string(12, '\0'));
}

TEST(COPISD, Errores) {
    using S = store::Subconjunto;
    struct Caso {
        const char* id;
        std::string_view origen;
        S de;
        std::string_view destino;
        S a;
        Lineas err;
    };
    const S todo{1, 3, 1, 2, 1, 1};
    // The 751 line prints the bounds in another order than the call takes them: first the three
    // lower ones, then the three upper ones. So {2, 1, 1, 2, 1, 1} appears as "2 1 1 1 2 1". When
    // both arrays are given, only the one with the bad bounds is named.
    const Caso casos[] = {
        {"origen invertido", "ORI", {2, 1, 1, 2, 1, 1}, "DES", todo, {kCabecera + "751 ORI 2 1 1 1 2 1"}},
        {"destino invertido", "ORI", todo, "DES", {1, 3, 1, 2, 2, 1}, {kCabecera + "751 DES 1 1 2 3 2 1"}},
        {"origen fuera", "ORI", {1, 4, 1, 2, 1, 1}, "DES", todo, {kCabecera + "751 ORI 1 1 1 4 2 1"}},
        {"destino fuera", "ORI", todo, "DES", {0, 2, 1, 2, 1, 1}, {kCabecera + "751 DES 0 1 1 2 2 1"}},
        {"plano fuera", "ORI", todo, "DES", {1, 3, 1, 2, 1, 2}, {kCabecera + "751 DES 1 1 1 3 2 2"}},
        {"sin origen", "NADA", todo, "DES", todo, {kCabecera + "771 NADA DES Pontrek "}},
        {"sin destino", "ORI", todo, "NADA", todo, {kCabecera + "781 ORI NADA Pontrek "}},
        {"otro codigo", "ORI", todo, "OTRO", todo, {kCabecera + "761 ORI E    OTRO E4  "}},
        {"reservado", "ORI", todo, "TCM", todo, {kCabecera + "3001 TCM", kCola + "COPISD para ORI y TCM"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("ORI", "E", 3, 2);
        crea("DES", "E", 3, 2);
        crea("OTRO", "E4", 3, 2);  // the same element, another code
        // ORI is given nonzero values so that an unwanted copy into the zeroed DES or OTRO would
        // show up in the snapshot.
        ASSERT_EQ(store::ESCMDE("ORI", 9), 0);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::COPISD(c.origen, c.de, c.destino, c.a), 1);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(entorno.err(), c.err);
    }
}

// --- COPIMD ---

TEST(COPIMD, CreaOCopiaSobreLaExistente) {
    const Entorno entorno;
    crea("ORI", "D", 2, 2);
    ASSERT_EQ(store::ESCMDD_A("ORI", std::array<double, 4>{1.5, -2, 3, 4}), 0);
    // COPIA does not exist yet, so this call creates it with the code and shape of ORI. The second
    // call below finds it and only replaces its values, which the unchanged number of entries
    // confirms.
    ASSERT_EQ(store::COPIMD("ORI", "COPIA"), 0);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    ASSERT_EQ(store::TAMANO("COPIA", nf, nc, np, tipo, palabras), 0);
    EXPECT_EQ((std::array<int, 3>{nf, nc, np}), (std::array<int, 3>{2, 2, 1}));
    EXPECT_EQ(tipo.vista(), "D   ");
    EXPECT_EQ(lee_d("COPIA"), (std::vector<double>{1.5, -2, 3, 4}));
    // A single value given without a position fills the whole array, hence the four sevens
    // expected in the copy.
    ASSERT_EQ(store::ESCMDD("ORI", 7.0), 0);
    const int n = store::ctrlmd.N;
    ASSERT_EQ(store::COPIMD("ORI", "COPIA"), 0);  // the same code and shape: copied over
    EXPECT_EQ(store::ctrlmd.N, n);
    EXPECT_EQ(lee_d("COPIA"), (std::vector<double>{7, 7, 7, 7}));
    EXPECT_TRUE(entorno.err().empty());
}

TEST(COPIMD, Errores) {
    struct Caso {
        const char* id;
        std::string_view origen, destino;
        Lineas err, avs;
    };
    // FORMA holds 2 x 1 x 2 = 4 elements, as many as ORI, and is still refused: the three
    // dimensions must agree, not just the size. An absent source is the one case reported among
    // the warnings, with nothing on the error side.
    const Caso casos[] = {
        {"otro codigo", "ORI", "CODIGO", {kCabecera + "760 ORI D    CODIGO D8  "}, {}},
        {"otra forma", "ORI", "FORMA", {kCabecera + "770 ORI  2 2 1 FORMA  2 1 2"}, {}},
        {"sin origen",
         "NADA",
         "ORI",
         {},
         {" ***ERROR (750) Copia de NADA a ORI. No existe NADA con prefijo Pontrek"}},
        {"reservado", "ORI", "LOGICO", {kCabecera + "3001 LOGICO", kCola + "COPIMD para ORI y LOGICO"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("ORI", "D", 2, 2);
        crea("CODIGO", "D8", 2, 2);
        crea("FORMA", "D", 2, 1, 2);
        ASSERT_EQ(store::ESCMDD("ORI", 1.0), 0);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::COPIMD(c.origen, c.destino), 1);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(entorno.err(), c.err);
        Lineas avs = entorno.avs();
        // The warnings are trimmed before the comparison, so the expected text ends in "Pontrek"
        // without the blank that belongs to the prefix.
        for (std::string& l : avs) l = std::string(store::recorta(l));
        EXPECT_EQ(avs, c.avs);
    }
}

// --- COMPAD ---

TEST(COMPAD, SinHuecosNoCambiaNada) {
    const Entorno entorno;
    EXPECT_EQ(store::COMPAD(), 0);
    crea("A", "E", 3);
    crea("B", "D", 2);
    const Foto antes = Foto::toma();
    // A ends at word 3 and B starts at word 5, because its data begin on an odd word. The unused
    // word 4 comes from that alignment and has no freed entry, so there is nothing to compact.
    EXPECT_EQ(store::COMPAD(), 0);
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_TRUE(entorno.err().empty());
}

// A "E" 3 (words 1-3), H "E" 10 (5-14), C "D" 3 (15-20), D "E2" 5 (21-23), T "A80" 1 (41-60); H deleted:
// a freed entry over words 4-14.
void carga_con_hueco() {
    crea("A", "E", 3);
    crea("H", "E", 10);
    crea("C", "D", 3);
    crea("D", "E2", 5);
    crea("T", "A80", 1);
    ASSERT_EQ(store::ctrlmd.L, 60);
    ASSERT_EQ(store::ESCMDE_A("A", std::array<std::int32_t, 3>{1, 2, 3}), 0);
    ASSERT_EQ(store::ESCMDD_A("C", std::array<double, 3>{0.5, 1.5, 2.5}), 0);
    ASSERT_EQ(store::ESCMDE2("D", std::array<std::int16_t, 5>{-1, -2, -3, -4, -5}), 0);
    ASSERT_EQ(store::ESCMDA("T", store::rellena("ochenta", 80)), 0);
    // Deleting H leaves its entry in the directory as a freed one. It also takes in word 4, the
    // alignment gap in front of H, so it starts right after A.
    ASSERT_EQ(store::BORRA("H"), 0);
}

TEST(COMPAD, MueveAlineandoYMarcaElRegistro) {
    const Entorno entorno;
    carga_con_hueco();
    int r = -1;
    // One position for each situation: 3 inside A, which stays; 12 inside the hole; 15 the first
    // word of C, the first array to move; 50 inside T.
    for (const int posicion : {3, 12, 15, 50}) {
        ASSERT_EQ(store::REGPMD("PRUE", "PPMD", posicion, r), 0);
        ASSERT_EQ(r, 0);
    }
    ASSERT_EQ(store::COMPAD(), 0);
    // C to the first odd word after 3: 5-10; D after 10: 11-13; T after 13 on a multiple of 20 plus 1: 21-40.
    ASSERT_EQ(store::ctrlmd.N, 4);
    EXPECT_EQ(entrada(2).primera, 5);
    EXPECT_EQ(entrada(3).primera, 11);
    EXPECT_EQ(entrada(4).primera, 21);
    EXPECT_EQ(store::ctrlmd.L, 40);
    int p = 0;
    // Positions count elements of the array's own type, not words. C at word 5 is double (5 - 1) /
    // 2 + 1 = 3, D at word 11 is half-word (11 - 1) x 2 + 1 = 21, and T at word 21 is text (21 -
    // 1) / 20 + 1 = 2.
    ASSERT_EQ(store::BUSCA("C", p), 0);
    EXPECT_EQ(p, 3);
    ASSERT_EQ(store::BUSCA("D", p), 0);
    EXPECT_EQ(p, 21);
    ASSERT_EQ(store::BUSCA("T", p), 0);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(lee_e("A"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(lee_d("C"), (std::vector<double>{0.5, 1.5, 2.5}));
    const auto d = store::vista<std::int16_t>("D");
    EXPECT_EQ(std::vector<std::int16_t>(d.begin(), d.end()), (std::vector<std::int16_t>{-1, -2, -3, -4, -5}));
    EXPECT_EQ(std::string(store::A80(2).data(), 80), store::rellena("ochenta", 80));
    // What the moves leave behind must be cleared: word 4 is the gap before C, 14-20 the gap
    // before T together with C's old place, and 41-60 the old place of T.
    EXPECT_TRUE(ceros(4, 4));
    EXPECT_TRUE(ceros(14, 20));
    EXPECT_TRUE(ceros(41, 60));
    EXPECT_EQ(store::ORDENMD(), 0);
    // Positions at or after the first word of a moved array (15) are marked; those below it are not.
    for (const auto& [posicion, movida] : {std::pair{3, 0}, {12, 0}, {15, 1}, {50, 1}}) {
        SCOPED_TRACE(posicion);
        ASSERT_EQ(store::REGPMD("PRUE", "IMMD", posicion, r), 0);
        EXPECT_EQ(r, movida);
    }
    EXPECT_TRUE(entorno.err().empty());
}

TEST(COMPAD, HuecoMenorQueLaAlineacion) {
    const Entorno entorno;
    crea("A", "E", 3);                // 1-3
    crea("B", "E", 2);                // 5-6
    crea("T", "A80", 1);              // 21-40
    ASSERT_EQ(store::BORRA("B"), 0);  // freed 4-6: T cannot move below word 21
    EXPECT_EQ(store::COMPAD(), 0);
    // The freed entry disappears even though no array moved: N goes from 3 to 2 and L stays at 40.
    // Words 4-20 are then plain alignment gap in front of T.
    EXPECT_EQ(store::ctrlmd.N, 2);
    EXPECT_EQ(entrada(2).primera, 21);
    EXPECT_EQ(store::ctrlmd.L, 40);
    EXPECT_EQ(store::ORDENMD(), 0);
}

TEST(COMPAD, MarcaDeAbortoDejaElAlmacenCoherente) {
    const Entorno entorno;
    crea("A", "E", 3);   // 1-3
    crea("H1", "E", 4);  // 5-8
    crea("B", "E", 2);   // 9-10
    crea("H2", "E", 6);  // 11-16
    crea("C", "E", 2);   // 17-18
    ASSERT_EQ(store::ESCMDE_A("B", std::array<std::int32_t, 2>{91, 92}), 0);
    ASSERT_EQ(store::ESCMDE_A("C", std::array<std::int32_t, 2>{71, 72}), 0);
    ASSERT_EQ(store::BORRA("H1"), 0);
    ASSERT_EQ(store::BORRA("H2"), 0);
    int r = -1;
    // Position 9 is the first word of B. It is registered first and then given the mark that makes
    // COMPAD stop instead of moving what lies there.
    ASSERT_EQ(store::REGPMD("PRUE", "PPMD", 9, r), 0);
    ASSERT_EQ(store::REGPMD("PRUE", "AERR", 9, r), 0);
    ASSERT_EQ(r, 0);
    // The last hole goes first: C moves to 11-12. Then B would move over the first hole: stop.
    EXPECT_EQ(store::COMPAD(), 1);
    // The work done before the stop is kept. The second hole's entry is gone, and the directory
    // reads A 1-3, hole 4-8, B 9-10, C 11-12, with L lowered from 18 to 12. The status is 1, yet
    // no error line is written.
    ASSERT_EQ(store::ctrlmd.N, 4);
    const store::DatosEntrada h = entrada(2);
    EXPECT_EQ(h.nombre1.vista()[0], '*');
    EXPECT_EQ(h.primera, 4);
    EXPECT_EQ(h.nf, 5);
    EXPECT_EQ(entrada(3).primera, 9);
    EXPECT_EQ(entrada(4).primera, 11);
    EXPECT_EQ(store::ctrlmd.L, 12);
    EXPECT_EQ(lee_e("B"), (std::vector<std::int32_t>{91, 92}));
    EXPECT_EQ(lee_e("C"), (std::vector<std::int32_t>{71, 72}));
    EXPECT_TRUE(ceros(13, 18));
    EXPECT_EQ(store::ORDENMD(), 0);
    ASSERT_EQ(store::REGPMD("PRUE", "IMMD", 9, r), 0);
    EXPECT_EQ(r, 0);  // nothing at or below it moved
    EXPECT_TRUE(entorno.err().empty());
}

TEST(COMPAD, CodigoMaloNoMueveNada) {
    const Entorno entorno;
    carga_con_hueco();
    // The freed entry still counts, so the directory reads A, hole, C, D, T and D is entry 4.
    store::pon_texto_palabra(store::tope_entrada(4) - 6, "X   ");  // D's stored code
    const Foto antes = Foto::toma();
    EXPECT_EQ(store::COMPAD(), 1);
    // C comes before D and could have moved on its own. The unchanged snapshot shows that one
    // unreadable code stops the compaction before the first move.
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(entorno.err(), (Lineas{kCabecera + "3011 X   ", kCola + "COMPAD"}));
}

TEST(AMPLIA, LineasDeTraza) {
    struct Caso {
        const char* id;
        std::function<int()> llamada;
        std::string traza;
    };
    // Each call has nothing to do: zero increments, X copied onto itself, a store without holes.
    // They still return 0 and must still write their trace line, so the trace does not depend on
    // any change being made.
    const Caso casos[] = {
        {"AMPLIA", [] { return store::AMPLIA("X", 0, 0, 0); }, "  MEMORIA DINAMICA. Operacion AMPLIA para X"},
        {"REDUCE", [] { return store::REDUCE("X", 0, 0, 0); }, "  MEMORIA DINAMICA. Operacion REDUCE para X"},
        {"COPISD",
         [] {
             return store::COPISD("X", {1, 1, 1, 1, 1, 1}, "X", {1, 1, 1, 1, 1, 1});
         },
         "  MEMORIA DINAMICA. Operacion COPISD para X y X"},
        {"COPIMD", [] { return store::COPIMD("X", "X"); }, "  MEMORIA DINAMICA. Operacion COPIMD para X y X"},
        {"COMPAD", [] { return store::COMPAD(); }, "  MEMORIA DINAMICA. Operacion COMPAD"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("X", "E", 1);
        // Switched on after X has been created, so that the first line in the error output belongs
        // to the call under test and not to CREA.
        store::ctrlmd.traza = 1;
        EXPECT_EQ(c.llamada(), 0);
        store::ctrlmd.traza = 0;
        const Lineas err = entorno.err();
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err.front(), c.traza);
    }
}

}  // namespace

// Creating and deleting arrays: CREA (placement, holes, thresholds, full store), CREA_0, HUECO, BORRA,
// CAMBIA, LIMPIA, ORDENMD and the aligned start. Expected words and positions are worked out by hand
// from the layout rules (odd start for 2- and 4-byte elements, q*ceil(x/q) + 1 for q = s/4 words).
#include <new>
#include <string>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::entrada;
using prueba_memoria::Foto;
using prueba_memoria::kCabecera;
using prueba_memoria::nombre_de;

const std::string kCola = "             Operacion ";  // a blank, then the 12 blanks of a trailer line

void crea(std::string_view nombre, std::string_view tipo, int nf) {
    int p = 0;
    ASSERT_EQ(store::CREA(nombre, tipo, nf, 1, 1, p), 0) << nombre;
}

// A store whose end is full: "H1" (h1 words) at 1..h1, "S1" (1 word) at h1 + 1, "H2" (h2 words) at
// h1 + 3..1102, "S2" at 1103 and "GRANDE" from 1105 to 39,999,928: 40,000,001 - 1105 - 2*9*4 =
// 39,998,824 words, all the room CREA leaves with 4 entries. h1 + h2 = 1100, both even.
// With `huecos`, H1 and H2 are deleted: holes of h1 and h2 words of room for 4-byte elements.
constexpr int kGrande = 39'998'824;
constexpr int kUltimaLlena = 39'999'928;
void llena(int h1, int h2, bool huecos) {
    crea("H1", "E", h1);
    crea("S1", "E", 1);
    crea("H2", "E", h2);
    crea("S2", "E", 1);
    crea("GRANDE", "E", kGrande);
    ASSERT_EQ(store::ctrlmd.L, kUltimaLlena);
    if (!huecos) return;
    ASSERT_EQ(store::BORRA("H1"), 0);
    ASSERT_EQ(store::BORRA("H2"), 0);
}

void espera_hueco(int i, std::string_view nombre, int primera, int palabras) {
    const store::DatosEntrada d = entrada(i);
    EXPECT_EQ(nombre_de(d), store::rellena(nombre, 8));
    EXPECT_EQ(d.primera, primera);
    EXPECT_EQ(d.nf, palabras);
    EXPECT_EQ(d.nc, 1);
    EXPECT_EQ(d.np, 1);
    EXPECT_EQ(d.tipo.vista(), "E   ");
    EXPECT_EQ(d.prefijo1.vista(), "    ");
    EXPECT_EQ(d.prefijo2.vista(), "    ");
}

TEST(CREA, ColocacionAlFinal) {
    const Entorno entorno;
    int p1 = 0, p2 = 0, p3 = 0;
    ASSERT_EQ(store::CREA("D1", "D", 1, 1, 1, p1), 0);
    ASSERT_EQ(store::CREA("D2", "D", 1, 1, 1, p2), 0);
    ASSERT_EQ(store::CREA("CORTO", "E2", 3, 1, 1, p3), 0);
    EXPECT_EQ(p1, 1);
    EXPECT_EQ(p2, 2);
    EXPECT_EQ(p3, 9);
    EXPECT_EQ(entrada(1).primera, 1);
    EXPECT_EQ(entrada(2).primera, 3);
    EXPECT_EQ(entrada(3).primera, 5);
    EXPECT_EQ(store::ctrlmd.L, 6);
    EXPECT_EQ(store::ctrlmd.N, 3);
    const store::DatosEntrada d = entrada(3);
    EXPECT_EQ(nombre_de(d), "CORTO   ");
    EXPECT_EQ(d.tipo.vista(), "E2  ");
    EXPECT_EQ(d.prefijo1.vista(), "Pont");
    EXPECT_EQ(d.prefijo2.vista(), "rek ");
    EXPECT_TRUE(entorno.err().empty());
}

TEST(CREA, A12TrasLaUltimaPalabra7o9) {
    for (const int ultima : {7, 9}) {
        SCOPED_TRACE(ultima);
        const Entorno entorno;
        crea("ANTES", "E", ultima);
        int p = 0;
        ASSERT_EQ(store::CREA("TEXTO", "A12", 1, 1, 1, p), 0);
        EXPECT_EQ(entrada(2).primera, 10);
        EXPECT_EQ(p, 4);
        EXPECT_EQ(store::ctrlmd.L, 12);
    }
}

TEST(CREA, ErroresDejanElAlmacenIgual) {
    struct Caso {
        const char* id;
        std::string_view nombre, tipo;
        int nf, nc, np;
        std::string registro;  // after the header
        bool cola;             // followed by CREA's trailer line
    };
    const Caso casos[] = {
        {"existe", "X", "E", 1, 1, 1, " 10 X Pontrek ", false},
        {"existe compartida", "S", "D", 1, 1, 1, " 10 S Pontrek ", false},
        {"nf 0", "Y", "E", 0, 1, 1, " 20 Y 0 1 1", false},
        {"nc 0", "Y", "E", 1, 0, 1, " 20 Y 1 0 1", false},
        {"np negativo", "Y", "E", 1, 1, -1, " 20 Y 1 1 -1", false},
        {"tipo malo", "Y", "X", 1, 1, 1, "3011 X", true},
        {"tipo largo", "Y", "E1234", 1, 1, 1, "3010 E1234 5", true},
        {"nombre largo", "ABCDEFGHI", "E", 1, 1, 1, "3000 ABCDEFGHI  9", true},
        {"nombre reservado", "TODOS", "E", 1, 1, 1, "3001 TODOS", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("X", "E", 3);
        ASSERT_EQ(store::PONPREF("####", "####"), 0);
        crea("S", "E", 2);
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        const Foto antes = Foto::toma();
        int p = -3;
        EXPECT_EQ(store::CREA(c.nombre, c.tipo, c.nf, c.nc, c.np, p), 1);
        EXPECT_EQ(p, -3);
        EXPECT_EQ(Foto::toma(), antes);
        std::vector<std::string> esperado{kCabecera + c.registro};
        if (c.cola) esperado.push_back(kCola + "CREA para " + std::string(c.nombre));
        EXPECT_EQ(entorno.err(), esperado);
    }
}

TEST(CREA, HuecoExactoGanaAlFinal) {
    const Entorno entorno;
    crea("A", "E", 10);  // 1..10
    crea("B", "E", 5);   // 11..15
    crea("C", "E", 10);  // 17..26
    store::E(12) = 99;
    ASSERT_EQ(store::BORRA("B"), 0);
    EXPECT_EQ(store::E(12), 0);
    espera_hueco(2, "*", 11, 5);
    int p = 0;
    ASSERT_EQ(store::CREA("D", "E", 5, 1, 1, p), 0);  // exactly the hole's room
    EXPECT_EQ(p, 11);
    EXPECT_EQ(nombre_de(entrada(2)), "D       ");
    EXPECT_EQ(store::ctrlmd.N, 3);
    EXPECT_EQ(store::ctrlmd.L, 26);
    ASSERT_EQ(store::BORRA("D"), 0);
    ASSERT_EQ(store::CREA("E4", "E", 4, 1, 1, p), 0);  // no exact fit: appended after word 26
    EXPECT_EQ(p, 27);
    EXPECT_EQ(store::ctrlmd.L, 30);
}

TEST(CREA, UmbralesDeLlenado) {
    struct Caso {
        const char* id;
        int h1, h2, W;
        int entrada, primera;           // entry that receives the array and its first word
        int basura_primera, basura_nf;  // the rest of the hole in the next entry (0: none)
    };
    const Caso casos[] = {
        {"95 en el hueco de 100 (umbral 0.9)", 100, 1000, 95, 1, 1, 97, 4},
        {"550 en el hueco de 1000 (umbral 0.5)", 100, 1000, 550, 3, 103, 653, 450},
        {"95 pasa del de 1000 al de 100", 1000, 100, 95, 3, 1003, 1099, 4},
        {"1000 exacto, sin resto", 100, 1000, 1000, 3, 103, 0, 0},
        {"99 deja 1 palabra suelta", 100, 1000, 99, 1, 1, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        llena(c.h1, c.h2, true);
        ASSERT_EQ(store::ctrlmd.N, 5);
        int p = 0;
        ASSERT_EQ(store::CREA("NUEVA", "E", c.W, 1, 1, p), 0);
        EXPECT_EQ(p, c.primera);
        EXPECT_EQ(nombre_de(entrada(c.entrada)), "NUEVA   ");
        EXPECT_EQ(entrada(c.entrada).primera, c.primera);
        EXPECT_EQ(store::ctrlmd.L, kUltimaLlena);
        if (c.basura_nf > 0) {
            EXPECT_EQ(store::ctrlmd.N, 6);
            espera_hueco(c.entrada + 1, "*basura*", c.basura_primera, c.basura_nf);
        } else {
            EXPECT_EQ(store::ctrlmd.N, 5);
        }
        EXPECT_EQ(store::ORDENMD(), 0);
        EXPECT_TRUE(entorno.err().empty());
    }
}

// A full area grows in place to twice its size: 80,000,000 words. The new array goes at the end of the
// data, the directory moves to the new top (entry i at 80,000,000 - 9(i - 1)), the words the old
// directory held are zero again, and every array keeps its first word, its data and its address.
TEST(CREA, UnAreaLlenaCreceEnSuSitio) {
    const Entorno entorno;
    llena(100, 1000, false);
    store::E(kUltimaLlena) = 77;  // the last word of GRANDE
    const std::int32_t* const antes = &store::E(kUltimaLlena);
    int p = 0;
    // Room above the data: 40,000,001 - 39,999,929 - 2*9*5 = -18 words: none for 10 words.
    ASSERT_EQ(store::CREA("X", "E", 10, 1, 1, p), 0);
    EXPECT_EQ(store::palabras_zona(), 80'000'000);
    EXPECT_EQ(p, 39'999'929);  // the first odd word after L
    EXPECT_EQ(store::ctrlmd.L, 39'999'938);
    EXPECT_EQ(store::ctrlmd.N, 6);
    EXPECT_EQ(&store::E(kUltimaLlena), antes);
    EXPECT_EQ(store::E(kUltimaLlena), 77);
    EXPECT_EQ(store::tope_entrada(1), 80'000'000);
    const store::DatosEntrada grande = entrada(5), x = entrada(6);
    EXPECT_EQ(nombre_de(grande), "GRANDE  ");
    EXPECT_EQ(grande.primera, 1105);
    EXPECT_EQ(grande.nf, kGrande);
    EXPECT_EQ(nombre_de(x), "X       ");
    EXPECT_EQ(x.primera, 39'999'929);
    for (int c = 40'000'000 - 9 * 5 + 1; c <= 40'000'000; ++c) EXPECT_EQ(store::E(c), 0) << c;
    int q = 0;
    ASSERT_EQ(store::BUSCA("S2", q), 0);
    EXPECT_EQ(q, 1103);
    EXPECT_TRUE(entorno.err().empty());
    EXPECT_TRUE(entorno.avs().empty());
    // A new store has its first size again.
    store::INICMD();
    EXPECT_EQ(store::palabras_zona(), 40'000'000);
    EXPECT_EQ(store::E(kUltimaLlena), 0);
}

// An array the area cannot grow to hold (2^30 words: more than its whole range) finds no memory: record
// 30 with W and the shortfall, the message and the table of contents, the store unchanged, and the
// refusal thrown as std::bad_alloc for the program to end with status 5.
TEST(CREA, SinSitio30CuandoNoPuedeCrecer) {
    const Entorno entorno;
    llena(100, 1000, false);
    const Foto antes = Foto::toma(2000);
    int p = -3;
    // Room above the data: -18 words, so 1,073,741,824 words lack 1,073,741,842.
    EXPECT_THROW(static_cast<void>(store::CREA("X", "E", 1 << 30, 1, 1, p)), std::bad_alloc);
    EXPECT_EQ(p, -3);
    EXPECT_EQ(store::palabras_zona(), 40'000'000);
    EXPECT_EQ(Foto::toma(2000), antes);
    const auto err = entorno.err();
    ASSERT_EQ(err.size(), 1u + 13u + 5u + 5u);  // record, summary, table headings, 5 entries
    EXPECT_EQ(err[0], kCabecera + " 30 X 1073741824 1073741842");
    EXPECT_EQ(err[2], " Tabla de Contenidos de la MEMORIA DINAMICA");
    EXPECT_EQ(err[23].substr(0, 24), "     5 Pontrek  GRANDE  ");
    const auto avs = entorno.avs();
    ASSERT_EQ(avs.size(), 3u);
    EXPECT_EQ(store::recorta(avs[0]), " ***ERROR    En la gestión de MATRICES DINAMICAS.        (30)");
    EXPECT_EQ(store::recorta(avs[1]), "    Matriz:        X. Tipo:   E. Dims:********       1       1");
    EXPECT_EQ(store::recorta(avs[2]), "                 Tamaño:********, falta:********");
    EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);  // SEGUIR is not counted
}

TEST(CREA, DimensionesEnormesNoDesbordan) {
    const Entorno entorno;
    crea("A", "E", 1);
    const Foto antes = Foto::toma();
    int p = 0;
    EXPECT_THROW(static_cast<void>(store::CREA("G", "D", 100000, 100000, 100000, p)),
                 std::bad_alloc);  // 10^15 doubles
    EXPECT_EQ(Foto::toma(), antes);
    const auto err = entorno.err();
    ASSERT_FALSE(err.empty());
    EXPECT_TRUE(err[0].starts_with(kCabecera + " 30 G ")) << err[0];
}

TEST(CREA, SinEntradaDeDirectorio40) {
    const Entorno entorno;
    // "H1" 1..1000, "S" at 1001, "GRANDE" from 1003: 40,000,001 - 1003 - 2*9*2 = 39,998,962 words, so
    // L = 39,999,964 = 40,000,000 - 9*(3 + 1): no slot for a fourth entry.
    crea("H1", "E", 1000);
    crea("S", "E", 1);
    crea("GRANDE", "E", 39'998'962);
    ASSERT_EQ(store::ctrlmd.L, 39'999'964);
    ASSERT_EQ(store::BORRA("H1"), 0);
    const Foto antes = Foto::toma(2000);
    int p = 0;
    EXPECT_EQ(store::CREA("P", "E", 10, 1, 1, p), 1);  // would split the hole
    EXPECT_EQ(Foto::toma(2000), antes);
    EXPECT_EQ(entorno.err(), std::vector<std::string>{kCabecera + "40 P"});
    EXPECT_EQ(store::CREA("Q", "E", 1000, 1, 1, p), 0);  // the exact fit needs no slot
    EXPECT_EQ(p, 1);
}

TEST(CREA_0, AceptaLaExistenteORechaza) {
    const Entorno entorno;
    int p = 0, q = 0;
    ASSERT_EQ(store::CREA_0("DOB", "D", 3, 1, 1, p), 0);  // absent: created
    EXPECT_EQ(store::ctrlmd.N, 1);
    ASSERT_EQ(store::CREA_0("DOB", "D   ", 3, 1, 1, q), 0);  // same code blank padded and shape
    EXPECT_EQ(q, p);
    EXPECT_EQ(store::ctrlmd.N, 1);
    const Foto antes = Foto::toma();
    EXPECT_EQ(store::CREA_0("DOB", "D8", 3, 1, 1, q), 1);
    EXPECT_EQ(store::CREA_0("DOB", "D", 3, 2, 1, q), 1);
    EXPECT_EQ(store::CREA_0("TODOS", "D", 3, 2, 1, q), 1);
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + " 45 DOB Pontrek ", " nf= 3 nc= 1 np= 1 tipo=D8",
                                        " kf= 3 kc= 1 kp= 1 kipo=D   ", kCabecera + " 45 DOB Pontrek ",
                                        " nf= 3 nc= 2 np= 1 tipo=D", " kf= 3 kc= 1 kp= 1 kipo=D   ",
                                        kCabecera + "3001 TODOS", kCola + "CREA_0 para TODOS"}));
}

TEST(CREA_0, FalloDeCREA) {
    const Entorno entorno;
    int p = 0;
    EXPECT_EQ(store::CREA_0("M", "E", 0, 1, 1, p), 1);
    EXPECT_EQ(entorno.err(), (std::vector<std::string>{kCabecera + " 20 M 0 1 1", kCola + "CREA_0 para M"}));
}

TEST(HUECO, AlmacenVacio) {
    struct Caso {
        const char* id;
        std::string_view tipo;
        int cuenta;
    };
    // Words: 40,000,001 - 1 - (2*0 + 1)*9 = 39,999,991; 99 % of the elements, truncated.
    const Caso casos[] = {
        {"E", "E", 39'599'991}, {"D", "D", 19'799'995}, {"E2", "E2", 79'199'982}, {"A80", "A80", 1'979'999}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        int cuenta = 0, p = 0;
        EXPECT_EQ(store::HUECO(c.tipo, cuenta, p), 0);
        EXPECT_EQ(cuenta, c.cuenta);
        EXPECT_EQ(p, 1);
    }
}

TEST(HUECO, MayorHuecoYAlmacenLleno) {
    const Entorno entorno;
    llena(100, 1000, true);
    int cuenta = 0, p = 0;
    EXPECT_EQ(store::HUECO("E", cuenta, p), 0);  // the 1000-word hole at word 103
    EXPECT_EQ(cuenta, 990);
    EXPECT_EQ(p, 103);
    EXPECT_EQ(store::HUECO("D", cuenta, p), 0);  // 500 doubles from word 103
    EXPECT_EQ(cuenta, 495);
    EXPECT_EQ(p, 52);
    int q = 0;
    ASSERT_EQ(store::CREA("LLENA1", "E", 1000, 1, 1, q), 0);
    ASSERT_EQ(store::CREA("LLENA2", "E", 100, 1, 1, q), 0);
    // No hole left; above the data: 40,000,001 - 39,999,929 - (2*5 + 1)*9 = -27 words.
    EXPECT_EQ(store::HUECO("E", cuenta, p), 0);
    EXPECT_EQ(cuenta, -26);
    EXPECT_EQ(p, kUltimaLlena + 1);
    EXPECT_TRUE(entorno.err().empty());
}

TEST(HUECO, TipoMalo) {
    const Entorno entorno;
    int cuenta = 5, p = 0;
    EXPECT_EQ(store::HUECO("Q", cuenta, p), 1);
    EXPECT_EQ(cuenta, 0);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "3011 Q", "             Operacion HUECO"}));
}

TEST(BORRA, HuecosFusionYFinal) {
    const Entorno entorno;
    crea("PRIMERA", "E", 10);  // 1..10
    crea("BETA", "D", 3);      // 11..16
    crea("GAMMA", "A80", 1);   // 21..40
    crea("DELTA", "E", 2);     // 41..42
    store::E(15) = 4;
    store::E(30) = 5;
    ASSERT_EQ(store::BORRA("BETA"), 0);
    espera_hueco(2, "*ETA", 11, 6);
    EXPECT_EQ(store::E(15), 0);
    EXPECT_EQ(store::ctrlmd.L, 42);
    ASSERT_EQ(store::BORRA("GAMMA"), 0);  // its freed space merges with the hole before it
    EXPECT_EQ(store::E(30), 0);
    EXPECT_EQ(store::ctrlmd.N, 3);
    espera_hueco(2, "*basura*", 11, 30);
    EXPECT_EQ(nombre_de(entrada(3)), "DELTA   ");
    ASSERT_EQ(store::BORRA("DELTA"), 0);  // the last: the hole before it goes too
    EXPECT_EQ(store::ctrlmd.N, 1);
    EXPECT_EQ(store::ctrlmd.L, 10);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(store::E(store::kPalabras - 9 - k), 0);  // entries 2, 3 cleared
    EXPECT_TRUE(entorno.err().empty());
}

TEST(BORRA, AusenteYRechazado) {
    const Entorno entorno;
    crea("A", "E", 2);
    const Foto antes = Foto::toma();
    EXPECT_EQ(store::BORRA("NADA"), 1);
    EXPECT_EQ(store::BORRA("ABCDEFGHI"), 1);
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + " 50 NADA Pontrek ", kCabecera + "3000 ABCDEFGHI  9",
                                        kCola + "BORRA para ABCDEFGHI"}));
}

TEST(CAMBIA, RenombraConservandoDatosYPrefijo) {
    const Entorno entorno;
    int p = 0, q = 0, existe = 1;
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::CREA("VIEJA", "E", 2, 1, 1, p), 0);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    store::E(p + 1) = 6;
    EXPECT_EQ(store::CAMBIA("VIEJA", "NUEVA"), 0);
    EXPECT_EQ(store::BUSCA("NUEVA", q), 0);
    EXPECT_EQ(q, p);
    EXPECT_EQ(store::E(q + 1), 6);
    EXPECT_EQ(entrada(1).prefijo1.vista(), "####");  // still shared
    EXPECT_EQ(store::EXISTE("VIEJA", existe), 0);
    EXPECT_EQ(existe, 0);
}

TEST(CAMBIA, NombreNuevoExistente) {
    const Entorno entorno;
    crea("A", "E", 2);
    crea("OTRA", "E", 3);
    crea("VIEJA", "E", 4);
    int p = 0;
    ASSERT_EQ(store::BUSCA("VIEJA", p), 0);
    store::E(p) = 8;
    EXPECT_EQ(store::CAMBIA("VIEJA", "OTRA"), 0);
    int q = 0, nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::BUSCA("OTRA", q), 0);
    EXPECT_EQ(q, p);
    EXPECT_EQ(store::E(q), 8);
    EXPECT_EQ(store::TAMANO("OTRA", nf, nc, np, tipo, palabras), 0);
    EXPECT_EQ(nf, 4);
    EXPECT_EQ(nombre_de(entrada(2)), "*TRA    ");  // the deleted one left its hole
    EXPECT_EQ(store::ctrlmd.N, 3);
}

TEST(CAMBIA, FallosSinBorrarNada) {
    struct Caso {
        const char* id;
        std::string_view viejo, nuevo;
        int resultado;
        std::vector<std::string> registros;  // records after the header, then the trailer line
    };
    const Caso casos[] = {
        {"viejo ausente", "NADA", "OTRA", 1, {"550 NADA Pontrek "}},
        {"el mismo nombre", "VIEJA", "VIEJA", 0, {}},
        {"el mismo nombre con blancos", "VIEJA", "VIEJA   ", 0, {}},
        {"nuevo rechazado", "VIEJA", "ABCDEFGHI", 1, {"3000 ABCDEFGHI  9", "VIEJA ABCDEFGHI"}},
        {"viejo rechazado", "TODOS", "OTRA", 1, {"3001 TODOS", "TODOS OTRA"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("VIEJA", "E", 2);
        crea("OTRA", "E", 3);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::CAMBIA(c.viejo, c.nuevo), c.resultado);
        EXPECT_EQ(Foto::toma(), antes);
        std::vector<std::string> esperado;
        if (!c.registros.empty()) esperado.push_back(kCabecera + c.registros[0]);
        if (c.registros.size() > 1) esperado.push_back(kCola + "CAMBIA para " + c.registros[1]);
        EXPECT_EQ(entorno.err(), esperado);
    }
}

TEST(LIMPIA, UnaMatrizOTodo) {
    const Entorno entorno;
    crea("A", "E", 2);
    crea("B", "E", 3);
    store::E(1) = 1;
    store::E(4) = 2;
    EXPECT_EQ(store::LIMPIA("B"), 0);
    EXPECT_EQ(store::E(4), 0);
    EXPECT_EQ(store::E(1), 1);
    EXPECT_EQ(store::ctrlmd.N, 2);  // B keeps its entry
    const Foto antes = Foto::toma();
    EXPECT_EQ(store::LIMPIA("NADA"), 1);
    EXPECT_EQ(Foto::toma(), antes);
    EXPECT_EQ(store::LIMPIA("TODO"), 0);
    EXPECT_EQ(store::ctrlmd.N, 0);
    EXPECT_EQ(store::ctrlmd.L, 0);
    EXPECT_EQ(store::E(1), 0);
    EXPECT_EQ(store::E(store::kPalabras), 0);
    EXPECT_EQ(store::ctrlmd.prefijo1.vista(), "Pont");
    int existe = 1;
    EXPECT_EQ(store::EXISTE("A", existe), 0);
    EXPECT_EQ(existe, 0);
    EXPECT_EQ(entorno.err(), std::vector<std::string>{kCabecera + "100 NADA Pontrek "});
}

TEST(ORDENMD, HuecoGrandeYFinIncoherente) {
    const Entorno entorno;
    crea("A", "E", 10);  // 1..10
    crea("B", "E", 5);   // 11..15
    EXPECT_EQ(store::ORDENMD(), 0);
    store::E(store::tope_entrada(2) - 2) = 30;  // B moved to 30..34: a gap of 20 words is allowed
    store::ctrlmd.L = 34;
    EXPECT_EQ(store::ORDENMD(), 0);
    store::E(store::tope_entrada(2) - 2) = 32;  // a gap of 22 words
    EXPECT_EQ(store::ORDENMD(), 1);
    store::E(store::tope_entrada(2) - 2) = 11;
    store::ctrlmd.L = 20;  // the last entry ends at 15
    EXPECT_EQ(store::ORDENMD(), 1);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "3100  22 2B       ", kCabecera + "3110  15 20"}));
}

TEST(inicio_alineado, InicioYPosicion) {
    struct Caso {
        const char* id;
        std::int64_t x;
        int s;
        int resultado;
        std::int64_t a;
        std::int32_t posicion;
    };
    const Caso casos[] = {
        {"vacio E", 0, 4, 0, 1, 1},      {"E2 tras 6", 6, 2, 0, 7, 13},   {"E tras 5", 5, 4, 0, 7, 7},
        {"D tras 10", 10, 8, 0, 11, 6},  {"A12 tras 7", 7, 12, 0, 10, 4}, {"A12 tras 9", 9, 12, 0, 10, 4},
        {"A40 tras 1", 1, 40, 0, 11, 2}, {"A80 tras 5", 5, 80, 0, 21, 2}, {"A80 tras 20", 20, 80, 0, 21, 2},
        {"tamano 1", 0, 1, 1, 0, 0},     {"tamano 3", 0, 3, 1, 0, 0},     {"tamano 0", 0, 0, 1, 0, 0},
        {"tamano -4", 0, -4, 1, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        std::int64_t a = 0;
        std::int32_t posicion = 0;
        EXPECT_EQ(store::inicio_alineado(c.x, c.s, a, posicion), c.resultado);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(posicion, c.posicion);
        if (c.resultado != 0) {
            EXPECT_EQ(entorno.err(), std::vector<std::string>{kCabecera + "3020  " + std::to_string(c.s)});
        }
    }
}

}  // namespace

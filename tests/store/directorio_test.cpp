// The store's layout, names, type codes, lookup and queries: VALNOM, TIPOMD, LOCAMD (through BUSCA),
// BUSCA, EXISTE, TAMANO, NOMBRE, INICMD, positions and typed views, trace lines.
#include <array>
#include <string>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::kCabecera;

// Declared constexpr so that the checks below run while compiling: a broken Nombre constructor,
// the 8-letter limit or the reserved first halves stop the build before a test is run. The
// reserved check compares the whole blank-padded half, which is why TCM is reserved and TCMX is
// not.
constexpr store::Nombre kCoordenadas{"COOR"};
static_assert(kCoordenadas.vista() == "COOR");
static_assert(store::longitud_nombre_valida("ABCDEFGH") && !store::longitud_nombre_valida("ABCDEFGHI"));
static_assert(store::primera_mitad_reservada("TCM") && !store::primera_mitad_reservada("TCMX"));

TEST(VALNOM, NombresAceptadosYRechazados) {
    struct Caso {
        const char* id;
        std::string_view nombre;
        int resultado;
        std::string_view mitad1, mitad2;
        std::string registro;  // the error record after the header, empty when none
    };
    const Caso casos[] = {
        {"4 letras", "COOR", 0, "COOR", "    ", ""},
        {"8 letras", "ABCDEFGH", 0, "ABCD", "EFGH", ""},
        {"TCMX no es TCM", "TCMX", 0, "TCMX", "    ", ""},
        {"TOD no es TODO", "TOD", 0, "TOD ", "    ", ""},
        {"9 letras", "ABCDEFGHI", 1, "", "", "3000 ABCDEFGHI  9"},
        {"vacio", "", 1, "", "", "3000   0"},
        {"TODOS", "TODOS", 1, "", "", "3001 TODOS"},
        {"TCM", "TCM", 1, "", "", "3001 TCM"},
        {"ALFA1", "ALFA1", 1, "", "", "3001 ALFA1"},
        {"ENTERO", "ENTERO", 1, "", "", "3001 ENTERO"},
        {"LOGI", "LOGI", 1, "", "", "3001 LOGI"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        // The question marks make a half that was not written visible. This matters most for short
        // names, where success must also fill the second half with blanks.
        store::Texto<4> m1{"????"}, m2{"????"};
        EXPECT_EQ(store::VALNOM(c.nombre, m1, m2), c.resultado);
        if (c.resultado == 0) {
            EXPECT_EQ(m1.vista(), c.mitad1);
            EXPECT_EQ(m2.vista(), c.mitad2);
            EXPECT_TRUE(entorno.err().empty());
        } else {
            EXPECT_EQ(entorno.err(), std::vector<std::string>{kCabecera + c.registro});
        }
    }
}

TEST(TIPOMD, CodigosDeTipo) {
    struct Caso {
        const char* id;
        std::string_view tipo;
        int resultado;
        char letra;
        int tamano;
        std::string registro;
    };
    // The code is a letter with an optional size. Without a size, or with A00, the letter's
    // default applies: 4 bytes, or 8 for D. Blanks inside the code are skipped, so "E 2" equals
    // E2. The errors separate bad length (3010, empty or over 4 characters), unknown letter (3011,
    // lower case included), characters that are not a number after the letter (3012) and a size
    // the letter does not admit (3013, for example A16 or D4).
    const Caso casos[] = {
        {"E", "E", 0, 'E', 4, ""},
        {"E4", "E4", 0, 'E', 4, ""},
        {"E2", "E2", 0, 'E', 2, ""},
        {"E blanco 2", "E 2", 0, 'E', 2, ""},
        {"R", "R", 0, 'R', 4, ""},
        {"R4", "R4", 0, 'R', 4, ""},
        {"D", "D", 0, 'D', 8, ""},
        {"D8", "D8", 0, 'D', 8, ""},
        {"D guardado", "D   ", 0, 'D', 8, ""},
        {"L", "L", 0, 'L', 4, ""},
        {"L4", "L4", 0, 'L', 4, ""},
        {"A", "A", 0, 'A', 4, ""},
        {"A00", "A00", 0, 'A', 4, ""},
        {"A8", "A8", 0, 'A', 8, ""},
        {"A12", "A12", 0, 'A', 12, ""},
        {"A40", "A40", 0, 'A', 40, ""},
        {"A80", "A80", 0, 'A', 80, ""},
        {"vacio", "", 1, ' ', 0, "3010  0"},
        {"A1234", "A1234", 1, ' ', 0, "3010 A1234 5"},
        {"X", "X", 1, ' ', 0, "3011 X"},
        {"minuscula", "e", 1, ' ', 0, "3011 e"},
        {"D8X", "D8X", 1, ' ', 0, "3012 D8X"},
        {"E+2", "E+2", 1, ' ', 0, "3012 E+2"},
        {"A16", "A16", 1, ' ', 0, "3013 A16 16"},
        {"E8", "E8", 1, ' ', 0, "3013 E8 8"},
        {"R8", "R8", 1, ' ', 0, "3013 R8 8"},
        {"D4", "D4", 1, ' ', 0, "3013 D4 4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        char letra = ' ';
        int tamano = 0;
        EXPECT_EQ(store::TIPOMD(c.tipo, letra, tamano), c.resultado);
        EXPECT_EQ(letra, c.letra);
        EXPECT_EQ(tamano, c.tamano);
        if (c.resultado == 0) {
            EXPECT_TRUE(entorno.err().empty());
        } else {
            EXPECT_EQ(entorno.err(), std::vector<std::string>{kCabecera + c.registro});
        }
    }
}

// Positions of arrays whose first word is given by what was created before them.
TEST(BUSCA, PosicionSegunTamanoDeElemento) {
    struct Previa {
        std::string_view nombre, tipo;
        int nf;
    };
    struct Caso {
        const char* id;
        std::vector<Previa> antes;
        std::string_view tipo;
        int primera, posicion;
    };
    // A position counts elements of the array's own size from word 1, so position = (first word -
    // 1) * 4 / size + 1, and the first word must make that division exact. After five E words the
    // next free word is 6, but a D needs an odd word, so it starts at 7 and gets 6 * 4 / 8 + 1 =
    // 4. An A80 fits only at words 1, 21, 41 and so on, hence 21 after three words and position 80
    // / 80 + 1 = 2.
    const Caso casos[] = {
        {"D en la palabra 7", {{"E5", "E", 5}}, "D", 7, 4},
        {"E2 en la palabra 5", {{"D1", "D", 1}, {"D2", "D", 1}}, "E2", 5, 9},
        {"A12 en la palabra 4", {{"E3", "E", 3}}, "A12", 4, 2},
        {"A80 en la palabra 21", {{"E3", "E", 3}}, "A80", 21, 2},
        {"E en la palabra 1", {}, "E", 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        int p = 0;
        // These arrays exist only to push the free space to the wanted word; their positions are
        // overwritten in p and not used.
        for (const auto& a : c.antes) ASSERT_EQ(store::CREA(a.nombre, a.tipo, a.nf, 1, 1, p), 0);
        int creada = 0, hallada = 0;
        ASSERT_EQ(store::CREA("X", c.tipo, 1, 1, 1, creada), 0);
        EXPECT_EQ(store::BUSCA("X", hallada), 0);
        EXPECT_EQ(creada, c.posicion);
        EXPECT_EQ(hallada, c.posicion);
        // X is created last, so its directory entry follows those of the earlier arrays: with two
        // before it, it is entry 3.
        EXPECT_EQ(prueba_memoria::entrada(static_cast<int>(c.antes.size()) + 1).primera, c.primera);
    }
}

TEST(BUSCA, PrefijosYMatricesCompartidas) {
    const Entorno entorno;
    int p = 0;
    // Created under the prefix Entorno leaves in force, so the later change to Korv90 makes it
    // another owner's array.
    ASSERT_EQ(store::CREA("PROPIA", "E", 1, 1, 1, p), 0);
    // The prefix of four # in both halves marks what is created next as shared, which lets the
    // Korv90 lookup below reach COMUN.
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::CREA("COMUN", "E", 1, 1, 1, p), 0);
    const int comun = p;
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    EXPECT_EQ(store::BUSCA("COMUN", p), 0);  // shared: found under any prefix
    EXPECT_EQ(p, comun);
    EXPECT_EQ(store::BUSCA("PROPIA", p), 1);  // another owner's array is not found
    EXPECT_TRUE(entorno.err().empty());
    const auto avisos = entorno.avs();
    // An absent array makes BUSCA return 1 with a record in the notices, not in the errors file.
    // TAMANO treats the same situation differently and writes error 350 to the errors file.
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(store::recorta(avisos[0]), " ** ERROR (150). No existe PROPIA con prefijo Korv90");
}

TEST(BUSCA, LaPrimeraEntradaGana) {
    const Entorno entorno;
    int propia = 0, comun = 0, p = 0;
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    // This X becomes the first entry and the shared X the second. Under Korv90 both match, and the
    // search stops at the first in directory order, not at the better prefix match. Under Pontrek
    // the Korv90 entry does not match, so the shared one is returned.
    ASSERT_EQ(store::CREA("X", "E", 1, 1, 1, propia), 0);
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::CREA("X", "E", 1, 1, 1, comun), 0);  // no shared X yet, the Korv one is not seen
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    EXPECT_EQ(store::BUSCA("X", p), 0);
    EXPECT_EQ(p, propia);  // created first: its entry comes first
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    EXPECT_EQ(store::BUSCA("X", p), 0);
    EXPECT_EQ(p, comun);
}

TEST(BUSCA, TablaDeFicherosBajoCualquierPrefijo) {
    const Entorno entorno;
    int tabla = 0, p = 0;
    // Created under the ordinary prefix of Entorno, not the shared one, so finding it from Korv90
    // shows that the name TCF1 by itself lifts the owner check.
    ASSERT_EQ(store::CREA("TCF1", "E", 100, 8, 1, tabla), 0);
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    EXPECT_EQ(store::BUSCA("TCF1", p), 0);
    EXPECT_EQ(p, tabla);
    EXPECT_EQ(store::BUSCA("TCF1XY", p), 0);  // any name whose first half is TCF1
    EXPECT_EQ(p, tabla);
}

TEST(BUSCA, NombreRechazadoYCodigoGuardadoMalo) {
    const Entorno entorno;
    int p = -5;
    EXPECT_EQ(store::BUSCA("ABCDEFGHI", p), 1);
    ASSERT_EQ(store::CREA("MALA", "E", 1, 1, 1, p), 0);
    // Word 6 below the top of an entry holds its type code. The name still matches, so the lookup
    // gets as far as decoding the code and fails there: the 3011 record comes first and the line
    // naming the operation and the array follows it. The stored code is shown with its blanks, "X
    // ".
    store::pon_texto_palabra(store::tope_entrada(1) - 6, "X");  // the stored code becomes invalid
    EXPECT_EQ(store::BUSCA("MALA", p), 1);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "3000 ABCDEFGHI  9",
                                        "             Operacion BUSCA para ABCDEFGHI",
                                        kCabecera + "3011 X   ", "             Operacion BUSCA para MALA"}));
    EXPECT_TRUE(entorno.avs().empty());
}

TEST(EXISTE, PresenteAusenteYRechazado) {
    const Entorno entorno;
    // The 7 is neither of the two answers, 0 for absent and 1 for present, so it shows whether
    // EXISTE wrote its result. An absent array is a normal answer with return value 0; only a
    // refused name returns 1, and then the 7 must survive.
    int existe = 7, p = 0;
    EXPECT_EQ(store::EXISTE("TIHC", existe), 0);
    EXPECT_EQ(existe, 0);
    ASSERT_EQ(store::CREA("TIHC", "R", 2, 1, 1, p), 0);
    EXPECT_EQ(store::EXISTE("TIHC", existe), 0);
    EXPECT_EQ(existe, 1);
    existe = 7;
    EXPECT_EQ(store::EXISTE("TODO", existe), 1);
    EXPECT_EQ(existe, 7);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "3001 TODO", "             Operacion EXISTE para TODO"}));
    EXPECT_TRUE(entorno.avs().empty());
}

TEST(TAMANO, DimensionesYPalabras) {
    struct Caso {
        const char* id;
        std::string_view tipo;
        int nf, nc, np;
        std::int64_t palabras;
    };
    // Words are the total bytes rounded up to 4: E2 of 3x5x1 takes 15 * 2 = 30 bytes, so 8 words,
    // and a single E2 still takes 1 word.
    const Caso casos[] = {
        {"E2 3x5x1", "E2", 3, 5, 1, 8},  {"A80 3x1x1", "A80", 3, 1, 1, 60}, {"D 2x2x2", "D", 2, 2, 2, 16},
        {"E2 impar", "E 2", 1, 1, 1, 1}, {"A12 1x1x1", "A12", 1, 1, 1, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        int p = 0, nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        ASSERT_EQ(store::CREA("M", c.tipo, c.nf, c.nc, c.np, p), 0);
        EXPECT_EQ(store::TAMANO("M", nf, nc, np, tipo, palabras), 0);
        EXPECT_EQ(nf, c.nf);
        EXPECT_EQ(nc, c.nc);
        EXPECT_EQ(np, c.np);
        // The code comes back as it was given to CREA, filled to 4 characters and not normalized:
        // "E 2" returns as "E 2 ", not as "E2".
        EXPECT_EQ(tipo.vista(), store::rellena(c.tipo, 4));
        EXPECT_EQ(palabras, c.palabras);
    }
}

TEST(TAMANO, AusenteYRechazado) {
    const Entorno entorno;
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    // Both calls return 1 but leave different records: a valid name that is absent gives 350 with
    // the current prefix, and a refused name gives the 3000 record followed by the operation line.
    EXPECT_EQ(store::TAMANO("NADA", nf, nc, np, tipo, palabras), 1);
    EXPECT_EQ(store::TAMANO("ABCDEFGHI", nf, nc, np, tipo, palabras), 1);
    EXPECT_EQ(entorno.err(),
              (std::vector<std::string>{kCabecera + "350 NADA Pontrek ", kCabecera + "3000 ABCDEFGHI  9",
                                        "             Operacion TAMANO para ABCDEFGHI"}));
}

TEST(NOMBRE, NombresNumerados) {
    struct Caso {
        const char* id;
        std::string_view base;
        int n;
        std::size_t longitud;
        int resultado;
        std::string nombre;    // expected name (unchanged "????..." on failure)
        std::string registro;  // error record after the header
    };
    // The number replaces the base from its first blank to the end of the result, with leading
    // zeros. "DE" in 4 letters leaves two digits, so 5 gives DE05 and 100 is refused with 510;
    // negative numbers are refused too. A base that starts with a blank keeps none of its letters,
    // so " AB" gives 0005. A base that fills the result leaves no room for digits and gives 500.
    const Caso casos[] = {
        {"DE05", "DE  ", 5, 4, 0, "DE05", ""},
        {"DE99", "DE", 99, 4, 0, "DE99", ""},
        {"ocho letras", "VAREST  ", 7, 8, 0, "VAREST07", ""},
        {"blanco inicial", " AB", 5, 4, 0, "0005", ""},
        {"cero", "DE", 0, 4, 0, "DE00", ""},
        {"100 no cabe", "DE  ", 100, 4, 1, "????", "510  100 DE  "},
        {"negativo", "DE", -1, 4, 1, "????", "510  -1 DE"},
        {"base sin blanco", "ABCD", 1, 4, 1, "????", "500 ABCD 4 4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        // The length of this string tells NOMBRE how long the result must be, and the question
        // marks show that a refused call leaves it untouched.
        std::string nombre(c.longitud, '?');
        EXPECT_EQ(store::NOMBRE(c.base, c.n, nombre), c.resultado);
        EXPECT_EQ(nombre, c.nombre);
        if (c.resultado == 0) {
            EXPECT_TRUE(entorno.err().empty());
        } else {
            EXPECT_EQ(entorno.err(), std::vector<std::string>{kCabecera + c.registro});
        }
    }
}

TEST(INICMD, VaciaElAlmacenYReiniciaElControl) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("COOR", "D", 4, 1, 1, p), 0);
    // The last of the four doubles, words 7 and 8. From here to the call, data, control fields and
    // position records get values different from those expected afterwards, so that a field INICMD
    // forgets to reset is noticed.
    store::D(p + 3) = 7.5;
    store::ctrlmd.traza = 1;
    store::ctrlmd.longitud_carpeta = 11;
    store::ctrlmd.carpeta = "/tmp/algo/";
    store::ctrlmd.factor_reserva = 5;
    store::registro_posiciones.cuenta = 1;
    store::registro_posiciones.registros[0] = {40, 1, 1};
    // INICMD must copy this unit into the control block, as UNIDMD does, while it resets the rest.
    store::ficheros.IUERR = 77;
    store::INICMD();
    const auto& c = store::ctrlmd;
    EXPECT_EQ(c.N, 0);
    EXPECT_EQ(c.L, 0);
    EXPECT_EQ(c.unidad_errores, 77);
    EXPECT_EQ(c.tamano_entrada, 9);
    EXPECT_EQ(c.traza, 0);
    EXPECT_EQ(c.longitud_carpeta, 0);
    EXPECT_EQ(c.carpeta.vista(), std::string(60, ' '));
    EXPECT_EQ(c.factor_reserva, 2);
    EXPECT_EQ(c.prefijo1.vista(), "    ");
    EXPECT_EQ(c.prefijo2.vista(), "    ");
    // The stored heading lacks the first character of the expected record, so that character is
    // dropped before comparing.
    EXPECT_EQ(c.cabecera_error.vista(), kCabecera.substr(1));
    EXPECT_EQ(c.cabecera_atencion.vista(),
              store::rellena("** ATENCION En la gestion de MATRICES DINAMICAS.", 55));
    EXPECT_EQ(c.cabecera_aviso.vista(),
              store::rellena("*  AVISO    En la gestion de MATRICES DINAMICAS.", 55));
    EXPECT_EQ(store::registro_posiciones.cuenta, 0);
    EXPECT_EQ(store::registro_posiciones.registros[0].posicion, 0);
    EXPECT_EQ(store::registro_posiciones.registros[0].fija, 0);
    EXPECT_EQ(store::D(p + 3), 0.0);                                           // data words zero
    // The directory grows down from the last word of the store, so these are the 9 words of the
    // first entry, the one COOR had.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(store::E(store::kPalabras - k), 0);  // directory words zero
    int existe = 1;
    EXPECT_EQ(store::EXISTE("COOR", existe), 0);
    EXPECT_EQ(existe, 0);
}

TEST(UNIDMD, CopiaLaUnidadDeErrores) {
    const Entorno entorno;
    // Unit 0 stands for no errors file. TAMANO must still return 1 for the absent array, so
    // callers can rely on the return value when no record is written.
    store::ficheros.IUERR = 0;
    store::UNIDMD();
    EXPECT_EQ(store::ctrlmd.unidad_errores, 0);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::TAMANO("NADA", nf, nc, np, tipo, palabras), 1);  // no errors file: nothing written
    EXPECT_TRUE(entorno.err().empty());
}

TEST(Traza, LineasDeTraza) {
    const Entorno entorno;
    store::ctrlmd.traza = 1;
    int p = 0, cuenta = 0, existe = 0;
    std::string nombre(4, ' ');
    EXPECT_EQ(store::EXISTE("COOR", existe), 0);
    EXPECT_EQ(store::NOMBRE("DE  ", 5, nombre), 0);
    EXPECT_EQ(store::HUECO("E", cuenta, p), 0);
    // Trace lines go to the errors file through the same unit as the error records. The exact list
    // also shows that these operations trace once and do not trace others they may use inside.
    EXPECT_EQ(entorno.err(), (std::vector<std::string>{"  MEMORIA DINAMICA. Operacion EXISTE para COOR",
                                                       "  MEMORIA DINAMICA. Operacion NOMBRE para DE   y  5",
                                                       "  MEMORIA DINAMICA. Operacion HUECO"}));
}

TEST(lee_entrada, LeeLaEntradaPorSuPalabraSuperior) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::CREA("D1", "D", 1, 1, 1, p), 0);
    ASSERT_EQ(store::CREA("NOMBRES", "A8", 3, 2, 1, p), 0);
    store::DatosEntrada d;
    // Entries take 9 words from the top down, so the second one has its top word at kPalabras - 9.
    // D1 fills words 1 and 2, so NOMBRES starts at word 3: position 2 * 4 / 8 + 1 = 2, and 3 * 2
    // elements of 8 bytes make 12 words.
    ASSERT_EQ(store::lee_entrada(store::kPalabras - 9, d), 0);
    EXPECT_EQ(prueba_memoria::nombre_de(d), "NOMBRES ");
    EXPECT_EQ(d.primera, 3);
    EXPECT_EQ(d.nf, 3);
    EXPECT_EQ(d.nc, 2);
    EXPECT_EQ(d.np, 1);
    EXPECT_EQ(d.tipo.vista(), "A8  ");
    EXPECT_EQ(d.letra, 'A');
    EXPECT_EQ(d.tamano, 8);
    EXPECT_EQ(d.posicion, 2);
    EXPECT_EQ(d.palabras, 12);
    EXPECT_EQ(d.prefijo1.vista(), "Pont");
    EXPECT_EQ(d.prefijo2.vista(), "rek ");
}

// The typed views see the same bytes at the positions the lookups give.
TEST(Vistas, AccesoresPorPosicion) {
    const Entorno entorno;
    int pe = 0, pd = 0, p2 = 0, pa = 0;
    ASSERT_EQ(store::CREA("ENT1", "E", 1, 1, 1, pe), 0);     // word 1
    ASSERT_EQ(store::CREA("DOB2", "D", 2, 1, 1, pd), 0);     // words 3-6, position 2
    ASSERT_EQ(store::CREA("CORTO", "E2", 3, 1, 1, p2), 0);   // words 7-8, position 13
    // Word 9 is free but an A12 can start only at words 1, 4, 7, 10 and so on, so it goes to word
    // 10 and gets position 9 * 4 / 12 + 1 = 4.
    ASSERT_EQ(store::CREA("TEXTO", "A12", 2, 1, 1, pa), 0);  // words 10-15, position 4
    EXPECT_EQ(pd, 2);
    EXPECT_EQ(p2, 13);
    EXPECT_EQ(pa, 4);
    store::D(pd + 1) = 2.5;  // second double: words 5-6
    // The value depends on little-endian order: 2.5 is 0x4004000000000000, its low half, zero,
    // lies in word 5 and its high half in word 6.
    EXPECT_EQ(store::E(6), 0x40040000);
    store::E2(p2 + 1) = -2;  // second 16-bit element: upper half of word 7
    // Element 14 of the 16-bit view is the second half of word 7. The lower half stays zero
    // because nothing was written to the first element, so -2 (0xFFFE) gives 0xFFFE0000.
    EXPECT_EQ(store::E(7), static_cast<std::int32_t>(0xFFFE0000u));
    store::asigna(store::A12(pa + 1), "ABCDEFGHIJKL");  // second text: words 13-15
    EXPECT_EQ(store::texto_palabra(13), "ABCD");
    EXPECT_EQ(store::texto_palabra(15), "IJKL");
    const auto dobles = store::vista<double>("DOB2");
    ASSERT_EQ(dobles.size(), 2u);
    EXPECT_EQ(dobles[1], 2.5);
    const auto textos = store::vista<store::Texto<12>>("TEXTO");
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[1].vista(), "ABCDEFGHIJKL");
}

TEST(Vistas, VerificaNombreYTipo) {
    const Entorno entorno;
    int p = 0;
    ASSERT_EQ(store::crea<std::int32_t>("ENT1", 3), 0);
    ASSERT_EQ(store::CREA("LOG1", "L", 2, 1, 1, p), 0);
    EXPECT_EQ(store::vista<std::int32_t>("ENT1").size(), 3u);
    EXPECT_EQ(store::vista<std::int32_t>("LOG1").size(), 2u);  // logicals are 4-byte integers
    // A view has no return code to report a failure, so a wrong element type and an absent array
    // both end in the FinPrograma exception.
    EXPECT_THROW(static_cast<void>(store::vista<double>("ENT1")), store::FinPrograma);
    EXPECT_THROW(static_cast<void>(store::vista<float>("NADA")), store::FinPrograma);
}

}  // namespace

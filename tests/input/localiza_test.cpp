// Locating texts: the three modes and the column-79 rule, the "!" rule, the search from the current
// position with its second pass after a rewind, initial and final texts (backspace to a final text), the
// list splitting, the numbered errors, and the same model file in UTF-8, Windows-1252 and with CR LF.
// Each case checks the position by reading the next line after the search.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "tests/input/textos_prueba.h"
#include "tests/support/soporte.h"

namespace {

using Lineas = std::vector<std::string>;

// With 1, a search that finds nothing writes an "ATENCION" notice to the err log. With 0 it gives
// the same result code in silence. Numbered errors are logged even with 0, as the 81-character
// test shows.
constexpr std::array<std::int32_t, 1> kConAvisos{1};
constexpr std::array<std::int32_t, 1> kSinAvisos{0};
using prueba::kFin;

std::string cabecera(int numero) { return prueba::cabecera_ul(numero); }

// The tests use archivo() to write a model file from a list of lines, and siguiente() to read the
// next line of a unit, which gives kFin once the file is used up. The aliases below only give this
// one class several suite names, so a change here reaches all three suites.
class Localiza : public prueba::PruebaTextos {
  protected:
    // Opens the file and reads n lines, so the next search starts after them.
    [[nodiscard]] static int abre_y_avanza(const std::string& nombre, int n) {
        // EXPECT is used here because the ASSERT macros of GoogleTest return without a value,
        // which does not compile in a function returning int. A failed open is therefore reported
        // and the reading goes on.
        int u = 0;
        EXPECT_EQ(input::ABRARE(nombre, "F", u), 0);
        // The lines are read only to move the position. With n equal to the number of lines, the
        // next read is the one that meets the end of the file.
        for (int k = 0; k < n; ++k) static_cast<void>(siguiente(u));
        return u;
    }
};

// One suite per routine, all on the fixture above.
using LOCTEX = Localiza;
using LOCBUS = Localiza;
using LOCINI = Localiza;

// --- Modes and the windows of a line ---

TEST_F(LOCTEX, ModosYColumnas) {
    // ">CARGAS" has 7 characters, so 72 blanks put its end in column 72 + 7 = 79. The "X" in
    // column 80 must not count as a neighbour, so the text still stands as a whole word and alone
    // on its line.
    const std::string col79 = std::string(72, ' ') + ">CARGAS" + "X";   // ends in column 79, "X" in 80
    // One blank fewer ends the text in column 78 and puts "X" in column 79, which is still looked
    // at. TEXTOC and LINEA must then fail.
    const std::string col78 = std::string(71, ' ') + ">CARGAS" + "XY";  // ends in column 78
    struct Caso {
        const char* id;
        std::string linea;
        const char* texto;
        const char* modo;
        bool encontrado;
    };
    // TEXTO takes the text anywhere before a "!". TEXTOC also wants a blank or the edge of the
    // line on both sides, and a comma does not count as a blank. LINEA allows nothing but blanks,
    // commas and tabs around the text. Trailing blanks of the text and of the mode are dropped,
    // while leading blanks of the text must match.
    const Caso casos[] = {
        {"TEXTO dentro de una palabra mas larga", ">CARGAS DE VIENTO", ">CARGAS", "TEXTO", true},
        {"TEXTO tras blancos", "   >CARGAS", ">CARGAS", "TEXTO", true},
        {"TEXTO con blancos finales en el texto", ">CARGAS DE VIENTO", ">CARGAS     ", "TEXTO", true},
        {"los blancos iniciales cuentan", ">CARGAS", "  >CARGAS", "TEXTO", false},
        {"mayusculas y minusculas difieren", ">cargas", ">CARGAS", "TEXTO", false},
        {"TEXTO tras ! no", "x = 1 ! >CARGAS", ">CARGAS", "TEXTO", false},
        {"TEXTO antes de ! si", ">CARGAS ! comentario", ">CARGAS", "TEXTO", true},
        {"TEXTOC palabra entera", ">RENUMERACION SI", ">RENUMERACION", "TEXTOC", true},
        {"TEXTOC palabra mas larga no", ">RENUMERACIONES", ">RENUMERACION", "TEXTOC", false},
        {"TEXTOC sigue tras una ventana fallida", ">RENUMERACIONES >RENUMERACION", ">RENUMERACION", "TEXTOC",
         true},
        {"TEXTOC solo cuenta el blanco", ">RENUMERACION,SI", ">RENUMERACION", "TEXTOC", false},
        {"TEXTOC precedido de otra letra", "X>RENUMERACION", ">RENUMERACION", "TEXTOC", false},
        {"TEXTOC hasta la columna 79", col79, ">CARGAS", "TEXTOC", true},
        {"TEXTOC hasta la columna 78", col78, ">CARGAS", "TEXTOC", false},
        {"LINEA con coma", ">ENV,", ">ENV", "LINEA", true},
        {"LINEA con tabulador", ">ENV\t", ">ENV", "LINEA", true},
        {"LINEA con separadores delante", " ,\t>ENV", ">ENV", "LINEA", true},
        {"LINEA con otro campo", ">ENV 3", ">ENV", "LINEA", false},
        {"LINEA con algo delante", "A >ENV", ">ENV", "LINEA", false},
        {"LINEA hasta la columna 79", col79, ">CARGAS", "LINEA", true},
        {"LINEA hasta la columna 78", col78, ">CARGAS", "LINEA", false},
        {"modo con blancos finales", ">ENV", ">ENV", "LINEA ", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The line under test sits between two others so that the position tells the outcome: a
        // hit leaves "SIGUIENTE" as the next line, and a miss has read the whole file.
        const std::string nombre = archivo({"primera", c.linea, "SIGUIENTE"});
        int u = 0;
        // LOCTEX answers 0, 1 or 2 here, so -1 shows up if the call returns without setting the
        // result.
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::LOCTEX(nombre, c.texto, "//", "//", c.modo, u, kSinAvisos, encontrado), 0);
        // The code runs against the usual sense of a flag: 0 means found and 1 not found. The
        // return value checked just above is separate and tells only whether the call failed.
        EXPECT_EQ(encontrado, c.encontrado ? 0 : 1);
        EXPECT_EQ(siguiente(u), c.encontrado ? "SIGUIENTE" : kFin);
        ASSERT_EQ(input::CIEARC(nombre), 0);
    }
    EXPECT_TRUE(logs_->err().empty());
}

// A search, found or not, leaves the current line "XXXX" (one word, no line number): the line it went
// past is never taken for a header, whichever of its texts a reader looks at.
TEST_F(LOCTEX, MarcaElCampo1DelLector) {
    // The file holds only ">NUDOS", so the first text is found and the second is not. Both rounds
    // must leave the reader's state the same.
    for (const char* texto : {">NUDOS", ">BARRAS"}) {
        SCOPED_TRACE(texto);
        const std::string nombre = archivo({">NUDOS"});
        auto& ll = input::lector_lineas;
        // The shared reader is filled with a real header first. Without this, fields that were
        // blank or already "XXXX" from before could let the checks below pass with nothing
        // written.
        ll.LINLEC = ">FUNCION OBJETIVO";
        input::DECLIN();
        ll.NLINEA = 7;
        // Proves the starting state: the decode did put ">FUNCION" in field 1, so finding "XXXX"
        // there later means that the search replaced it.
        ASSERT_EQ(ll.TXT80CAM(1).recortado(), ">FUNCION");
        int u = 0;
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::LOCTEX(nombre, texto, "//", "//", "TEXTO", u, kSinAvisos, encontrado), 0);
        // The string_view makes this a comparison of characters. Comparing the two const char*
        // directly would compare addresses.
        EXPECT_EQ(encontrado, std::string_view(texto) == ">NUDOS" ? 0 : 1);
        EXPECT_EQ(ll.TIPCAM(1).vista(), "ALFA");
        EXPECT_EQ(ll.CABCAM(1).vista(), "XXXX");
        EXPECT_EQ(ll.TXT80CAM(1).recortado(), "XXXX");
        EXPECT_EQ(ll.TXT8CAM(1).recortado(), "XXXX");
        EXPECT_EQ(ll.NCAMPOS, 1);
        // Field 2 held "OBJETIVO" before the search, so it must be blanked as well as left out of
        // NCAMPOS.
        EXPECT_EQ(ll.TXT80CAM(2).recortado(), "");
        EXPECT_EQ(ll.LINLEC.recortado(), "XXXX");
        EXPECT_EQ(ll.NLINEA, 0);
        ASSERT_EQ(input::CIEARC(nombre), 0);
    }
}

// --- The search from the current position ---

TEST_F(LOCTEX, SegundaPasadaTrasRebobinar) {
    const std::string nombre =
        archivo({"! cabecera", ">NUDOS", "1 0 0", ">BARRAS", "1 1 2", ">NUDOS", "2 5 5", ">FIN"});
    struct Caso {
        const char* id;
        int leidas;  // lines read before the search
        const char* texto;
        std::string siguiente;
    };
    const Caso casos[] = {
        {"desde el principio, la primera vez", 0, ">NUDOS", "1 0 0"},
        {"tras la primera, la siguiente", 2, ">NUDOS", "2 5 5"},
        {"tras la ultima, segunda pasada", 6, ">NUDOS", "1 0 0"},
        {"encima de la posicion, segunda pasada", 5, ">BARRAS", "1 1 2"},
        {"al final del archivo", 8, ">BARRAS", "1 1 2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const int u = abre_y_avanza(nombre, c.leidas);
        // An impossible unit number, so that the check below proves LOCTEX hands back the unit on
        // which the file is already open. The search goes on from that unit's position.
        int unidad = -5;
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::LOCTEX(nombre, c.texto, "//", "//", "TEXTOC", unidad, kSinAvisos, encontrado), 0);
        EXPECT_EQ(unidad, u);
        EXPECT_EQ(encontrado, 0);
        EXPECT_EQ(siguiente(u), c.siguiente);
        ASSERT_EQ(input::CIEARC(nombre), 0);
    }
}

TEST_F(LOCTEX, NoEncontradoDejaElArchivoAlFinal) {
    const std::string nombre = archivo({">NUDOS", "1 0 0", ">FIN"});
    for (const bool avisa : {false, true}) {
        SCOPED_TRACE(avisa ? "con avisos" : "sin avisos");
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const int u = abre_y_avanza(nombre, 1);
        int unidad = 0;
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::LOCTEX(nombre, ">APOYOS  ", "//", "//", "TEXTO", unidad,
                                avisa ? kConAvisos : kSinAvisos, encontrado),
                  0);
        EXPECT_EQ(encontrado, 1);
        EXPECT_EQ(siguiente(u), kFin);
        // The notice prints the text as it was given. The three blanks after ">APOYOS" are the two
        // in the argument plus the one that starts " no encontrado".
        const Lineas aviso{"  * ATENCION * Texto >APOYOS   no encontrado en el archivo:", "   " + nombre};
        EXPECT_EQ(logs.err(), avisa ? aviso : Lineas{});
    }
}

// --- Initial and final texts ---

TEST_F(LOCTEX, TextosInicialesYFinales) {
    const std::string nombre =
        archivo({"*SECCION A", ">DATOS", "1", "*SECCION B", ">DATOS", "2", "*SECCION C",
                 "TITULO = \"*SECCION D\"", "1234567890! *SECCION E", "3"});
    struct Caso {
        const char* id;
        int leidas;
        const char* texto;
        const char* iniciales;
        const char* finales;
        // 0 is found, 1 is text not found, and 2 is none of the initial texts found, in which case
        // the text itself is never reached.
        std::int32_t encontrado;
        std::string siguiente;
    };
    const Caso casos[] = {
        {"tras el texto inicial", 0, ">DATOS", "/*SECCION B/", "/*/", 0, "2"},
        {"el inicial por encima: segunda pasada", 6, ">DATOS", "/*SECCION A/", "/*/", 0, "1"},
        {"lista /A//B/: busca A y B", 0, ">DATOS", "/*SECCION X//*SECCION B/", "//", 0, "2"},
        {"hasta un texto final: retrocede", 0, ">OTROS", "/*SECCION B/", "/*/", 1, "*SECCION C"},
        {"final en cualquier sitio de la linea", 0, ">OTROS", "/*SECCION C/", "/ D/", 1,
         "TITULO = \"*SECCION D\""},
        {"con iniciales no hay segunda pasada", 0, ">DATOS", "/*SECCION C/", "//", 1, kFin},
        {"sin iniciales, el final detiene la segunda pasada", 1, ">OTROS", "//", "/*/", 1, "*SECCION A"},
        {"inicial tras comillas no", 0, ">DATOS", "/*SECCION D/", "//", 2, kFin},
        {"inicial tras ! no", 0, ">DATOS", "/*SECCION E/", "//", 2, kFin},
        {"inicial inexistente", 0, ">DATOS", "/*SECCION Z/", "//", 2, kFin},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const int u = abre_y_avanza(nombre, c.leidas);
        int unidad = 0;
        std::int32_t encontrado = -1;
        ASSERT_EQ(
            input::LOCTEX(nombre, c.texto, c.iniciales, c.finales, "TEXTO", unidad, kSinAvisos, encontrado),
            0);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(siguiente(u), c.siguiente);
        ASSERT_EQ(input::CIEARC(nombre), 0);
    }
    EXPECT_TRUE(logs_->err().empty());
}

// The text exists in the file, yet the result is 2 and the notice speaks only of the initial
// texts, since neither of them is there.
TEST_F(LOCTEX, AvisoDeTextosInicialesNoEncontrados) {
    const std::string nombre = archivo({"*SECCION A", ">DATOS"});
    int u = 0;
    std::int32_t encontrado = -1;
    ASSERT_EQ(
        input::LOCTEX(nombre, ">DATOS", "/*SECCION Y//*SECCION Z/", "//", "TEXTO", u, kConAvisos, encontrado),
        0);
    EXPECT_EQ(encontrado, 2);
    // The "//" inside the list makes an empty middle piece, so three pieces are printed, not two.
    // Each is padded to 40 characters and followed by " , ", the last one included.
    const std::string lista = store::rellena("*SECCION Y", 40) + " , " + std::string(40, ' ') + " , " +
                              store::rellena("*SECCION Z", 40) + " , ";
    EXPECT_EQ(logs_->err(), (Lineas{"  * ATENCION * Textos iniciales no encontrados", "   " + lista,
                                    "    en el archivo " + nombre}));
}

// --- Errors ---

TEST_F(LOCTEX, TextoDe81CaracteresTrasLocalizarLosIniciales) {
    // The length of the text is checked only after the file is opened and the initial texts are
    // located. The error therefore leaves the position moved, and the test fixes that order.
    const std::string nombre = archivo({"*SECCION A", ">DATOS", "*SECCION B", ">DATOS"});
    // The parentheses matter: with braces this would be a string of two characters instead of 81
    // times "T".
    const std::string texto(81, 'T');
    for (const char* iniciales : {"//", "/*SECCION B/"}) {
        SCOPED_TRACE(iniciales);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        int u = 0;
        std::int32_t encontrado = -1;
        EXPECT_EQ(input::LOCTEX(nombre, texto, iniciales, "//", "TEXTO", u, kSinAvisos, encontrado), 1);
        // Both rounds expect the same unit number, which is why the pool of units is reset at the
        // end of each round.
        EXPECT_EQ(u, 31);  // opened first
        EXPECT_EQ(siguiente(u), iniciales[1] == '/' ? "*SECCION A" : ">DATOS");
        EXPECT_EQ(logs.err(), (Lineas{cabecera(1500), "    Texto a localizar, muy largo:", "   " + texto}));
        input::reinicia_pool_unidades();
    }
}

TEST_F(LOCTEX, Errores) {
    const std::string nombre = archivo({"*SECCION A", ">DATOS"});
    const std::string falta = carpeta_.archivo("no_esta.ptk");
    // 1 + 79 + 1 = 81 characters. Its only piece is also longer than 40, but the error expected is
    // 1600 and not 1550, so the length of the whole list is checked before its pieces.
    const std::string lista81 = "/" + std::string(79, 'L') + "/";
    struct Caso {
        const char* id;
        std::string archivo, texto, iniciales, finales, modo;
        fileio::Fallo fallo;
        Lineas registros;
    };
    // The two wrong-mode cases have different messages, with and without accents, because the mode
    // is checked in two places: while looking for the text and while looking for the initial
    // texts. Lower case "texto" is not a valid mode. The 1550 list is 45 characters long, short
    // enough to get as far as the check of its second piece.
    const Caso casos[] = {
        {"1100 archivo inexistente",
         falta,
         ">DATOS",
         "//",
         "//",
         "TEXTO",
         fileio::Fallo::ninguno,
         {cabecera(1100), "    El archivo " + falta + " no existe"}},
        {"1540 texto blanco",
         nombre,
         "    ",
         "//",
         "//",
         "TEXTO",
         fileio::Fallo::ninguno,
         {cabecera(1540), "    El texto a localizar es blanco"}},
        {"1600 lista inicial de 1 caracter",
         nombre,
         ">DATOS",
         "/",
         "//",
         "TEXTO",
         fileio::Fallo::ninguno,
         {cabecera(1600), "    Texto, fuera de rango:", "   /"}},
        {"1600 lista final de 81",
         nombre,
         ">DATOS",
         "//",
         lista81,
         "TEXTO",
         fileio::Fallo::ninguno,
         {cabecera(1600), "    Texto, fuera de rango:", "   " + lista81}},
        {"1550 segundo texto de 41",
         nombre,
         ">DATOS",
         "/A/" + std::string(41, 'B') + "/",
         "//",
         "TEXTO",
         fileio::Fallo::ninguno,
         {cabecera(1550), "    Subtexto 2 fuera de rango"}},
        {"1590 fallo de lectura",
         nombre,
         ">DATOS",
         "//",
         "//",
         "TEXTO",
         fileio::Fallo::lectura,
         {cabecera(1590), "    Fallo en lectura de " + nombre, "    Durante la localizacion de >DATOS"}},
        {"1580 fallo de lectura de los iniciales",
         nombre,
         ">DATOS",
         "/*SECCION A/",
         "//",
         "TEXTO",
         fileio::Fallo::lectura,
         {cabecera(1580), "    Fallo en lectura de " + nombre,
          "    Durante la localizacion de los textos iniciales",
          " " + store::rellena("*SECCION A", 40) + " , "}},
        {"modo incorrecto",
         nombre,
         ">DATOS",
         "//",
         "//",
         "TEXTOX",
         fileio::Fallo::ninguno,
         {" ** ERROR **. Parametro TEXTOX incorrecto.", "    Validos TEXTO, TEXTOC, LINEA"}},
        {"modo incorrecto en los iniciales",
         nombre,
         ">DATOS",
         "/*SECCION A/",
         "//",
         "texto",
         fileio::Fallo::ninguno,
         {" **ERROR**. Parámetro texto incorrecto.", "  Válidos TEXTO, TEXTOC LINEA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        int u = 0;
        ASSERT_EQ(input::ABRARE(nombre, "F", u), 0);  // open before the failure hook is armed
        // Cases that need no read failure pass ninguno. The others make the next reads fail, and
        // the error number tells which search was running: 1580 for the initial texts and 1590 for
        // the text.
        fileio::provoca_fallo(c.fallo);
        std::int32_t encontrado = -1;
        EXPECT_EQ(
            input::LOCTEX(c.archivo, c.texto, c.iniciales, c.finales, c.modo, u, kConAvisos, encontrado), 1);
        // The whole log is compared, so an extra line fails the case too. Notices are switched on
        // here, which shows that an error is not followed by a not-found notice.
        EXPECT_EQ(logs.err(), c.registros);
    }
}

// The mode is looked at only when a line holds the text. ">OTROS" is in no line, so the search
// ends as a plain miss. In the table above the same mode fails because ">DATOS" does occur.
TEST_F(LOCTEX, ModoIncorrectoPasaInadvertidoSiNoCoincide) {
    const std::string nombre = archivo({"*SECCION A", ">DATOS"});
    int u = 0;
    std::int32_t encontrado = -1;
    EXPECT_EQ(input::LOCTEX(nombre, ">OTROS", "//", "//", "TEXTOX", u, kSinAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 1);
    EXPECT_TRUE(logs_->err().empty());
}

// --- The list splitting ---

TEST(DIVTEX, Piezas) {
    struct Caso {
        std::string lista;
        std::int32_t cuenta;
        Lineas piezas;
        bool no_vacia;
    };
    // The first character of the list is its delimiter, whichever it is, so "AB" is split on "A"
    // and has no closed piece. Empty pieces are kept and counted, blanks inside a piece stay, and
    // pieces after the fifth are dropped. no_vacia is true as soon as one piece has text, so "//"
    // gives one piece and false.
    const Caso casos[] = {
        {"//", 1, {""}, false},
        {"/A//B/", 3, {"A", "", "B"}, true},
        {".*.>.EOF.", 3, {"*", ">", "EOF"}, true},
        {".*PARAMETROS_CONTROL_PROBLEMA.*CONTROL DEL PROBLEMA.",
         2,
         {"*PARAMETROS_CONTROL_PROBLEMA", "*CONTROL DEL PROBLEMA"},
         true},
        {"/A/B", 1, {"A"}, true},  // a last piece without its delimiter is ignored
        {"/1/2/3/4/5/6/", 5, {"1", "2", "3", "4", "5"}, true},
        {"/ A B /", 1, {" A B "}, true},
        {"/A/      ", 1, {"A"}, true},  // padding after the last delimiter
        {"/" + std::string(40, 'X') + "/", 1, {std::string(40, 'X')}, true},
        {"AB", 0, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        prueba::reinicia_todo();
        input::TextosDelimitados p;
        ASSERT_EQ(input::DIVTEX(c.lista, p), 0);
        EXPECT_EQ(p.cuenta, c.cuenta);
        Lineas piezas;
        for (int i = 0; i < p.cuenta; ++i) piezas.emplace_back(p.texto(i));
        EXPECT_EQ(piezas, c.piezas);
        EXPECT_EQ(p.no_vacia, c.no_vacia);
    }
}

TEST(DIVTEX, FueraDeRangoDejaLasPiezas) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    input::TextosDelimitados p;
    // A good split first, so that there are pieces to lose when the next two calls fail.
    ASSERT_EQ(input::DIVTEX("/A/", p), 0);
    EXPECT_EQ(input::DIVTEX("/" + std::string(41, 'X') + "/", p), 1);
    EXPECT_EQ(input::DIVTEX("", p), 1);
    EXPECT_EQ(p.cuenta, 1);
    EXPECT_EQ(p.texto(0), "A");
    // The errors come in the order of the calls. The empty list is printed as nothing after its
    // three blanks of margin.
    EXPECT_EQ(logs.err(), (Lineas{cabecera(1550), "    Subtexto 1 fuera de rango", cabecera(1600),
                                  "    Texto, fuera de rango:", "   "}));
}

// --- LOCBUS and LOCINI on their own ---

TEST_F(LOCBUS, AnchoDeLinea) {
    // Nine digits and a blank put ">CORTO" in columns 11 to 16. It fits a width of 16, but with 15
    // its last letter is cut off and the search misses it.
    const std::string nombre = archivo({"012345678 >CORTO", "ABCDEFGHIJ", "SIGUE"});
    input::TextosDelimitados sin_finales;
    struct Caso {
        const char* id;
        const char* texto;
        // Here the outcome is LOCBUS's return value: 0 found, 1 not found, 2 text longer than the
        // width. In the last case 10 characters are sought in a width of 9.
        int ancho, resultado;
    };
    const Caso casos[] = {
        {"dentro del ancho", ">CORTO", 16, 0},
        {"pasa del ancho", ">CORTO", 15, 1},
        {"texto mas largo que el ancho", "ABCDEFGHIJ", 9, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const int u = abre_y_avanza(nombre, 0);
        std::int32_t encontrado = -1;
        EXPECT_EQ(
            input::LOCBUS(u, c.texto, c.ancho, sin_finales, false, nombre, "TEXTOC", kSinAvisos, encontrado),
            c.resultado);
        // For a text that cannot fit, only the return value is fixed; the position is left open on
        // purpose by this check.
        if (c.resultado != 2) {
            EXPECT_EQ(siguiente(u), c.resultado == 0 ? "ABCDEFGHIJ" : kFin);
        }
        ASSERT_EQ(input::CIEARC(nombre), 0);
    }
}

TEST_F(LOCINI, PrimerTextoDeLaLista) {
    const std::string nombre = archivo({"*B", "uno", "*A", "dos"});
    input::TextosDelimitados iniciales;
    ASSERT_EQ(input::DIVTEX("/*A/*B/", iniciales), 0);
    const int u = abre_y_avanza(nombre, 0);
    std::int32_t encontrado = -1;
    EXPECT_EQ(input::LOCINI(u, 80, iniciales, nombre, "TEXTOC", kSinAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(siguiente(u), "uno");  // the first line holding any of them
    EXPECT_EQ(input::LOCINI(u, 80, iniciales, nombre, "TEXTOC", kSinAvisos, encontrado), 0);
    EXPECT_EQ(siguiente(u), "dos");
}

// --- One model file in three encodings ---

TEST_F(LOCTEX, ModeloEnUtf8Cp1252YCrLf) {
    struct Caso {
        const char* id;
        const char* texto;
        const char* modo;
        std::string siguiente;
    };
    // One set of expected results serves the three files. "Ñ" takes two bytes in UTF-8 and one in
    // Windows-1252, so the header that ends in column 79 comes out right in both only if columns
    // are counted in characters. "Ñ" is also no blank, so "*PARAMETROS DE DISE" is found as TEXTO
    // but not as TEXTOC.
    const Caso casos[] = {
        {"TEXTOC palabra entera", ">RENUMERACION", "TEXTOC", "   >CARGAS DE VIENTO"},
        {"TEXTO en palabra mas larga", ">RENUMERACION", "TEXTO", ">RENUMERACION SI"},
        {"TEXTO tras blancos", ">CARGAS", "TEXTO", "  1  2.5"},
        {"LINEA con coma al final", ">ENV", "LINEA", "x = 1 ! >APOYOS"},
        {"cabecera con Ñ hasta la columna 79, TEXTOC", "*PARAMETROS DE DISEÑO", "TEXTOC", "LUZ 12.5"},
        {"cabecera con Ñ hasta la columna 79, LINEA", "*PARAMETROS DE DISEÑO", "LINEA", "LUZ 12.5"},
        {"la parte antes de la Ñ", "*PARAMETROS DE DISE", "TEXTO", "LUZ 12.5"},
        {"la parte antes de la Ñ no es palabra entera", "*PARAMETROS DE DISE", "TEXTOC", kFin},
        {"tras ! no se encuentra", ">APOYOS", "TEXTO", kFin},
        {"con acento", "TITULO \"Pórtico", "TEXTO", ">RENUMERACIONES NO"},
    };
    for (const char* fichero : {"modelo_utf8.ptk", "modelo_cp1252.ptk", "modelo_crlf.ptk"}) {
        const std::string nombre = std::string(PONTREK_FIXTURES) + "/input/" + fichero;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(fichero) + ": " + c.id);
            int u = 0;
            std::int32_t encontrado = -1;
            ASSERT_EQ(input::LOCTEX(nombre, c.texto, "//", "//", c.modo, u, kSinAvisos, encontrado), 0);
            // kFin in the table stands for a miss, so the expected code is derived from it and
            // needs no field of its own.
            EXPECT_EQ(encontrado, c.siguiente == kFin ? 1 : 0);
            // The expected lines carry no carriage return, so this also checks that the CR LF file
            // is read without one.
            EXPECT_EQ(siguiente(u), c.siguiente);
            // Closing makes the next case start at the top of the file. Left open, the search
            // would go on from the current position and could find a later line.
            ASSERT_EQ(input::CIEARC(nombre), 0);
        }
    }
    EXPECT_TRUE(logs_->err().empty());
}

}  // namespace

// Keyword blocks: the copy of a block between its initial and final texts (the end-of-file rule, the
// final-text window, growth of BLOQUE by 100 lines, copies into a file, the position left for the next
// reader, the numbered errors), the look-ups by identifier (keys, item forms, kinds and widths, the first
// occurrence deciding, the warnings and the CHEDAT echo), and a model file whose ".>CHEQUEO DE DATOS."
// block sets the switches of ControlEjecucion.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/input/textos_prueba.h"
#include "tests/support/soporte.h"

namespace {

using Lineas = std::vector<std::string>;

// The warnings switch is handed to the block routines as an array of one integer. With 1, a
// missing identifier, a value of the wrong type or an absent block is reported in the error log.
constexpr std::array<std::int32_t, 1> kConAvisos{1};
// With 0 the warnings stay out of the log, but the numbered errors are written all the same: the
// error cases of the copy below pass this value and still expect their records.
constexpr std::array<std::int32_t, 1> kSinAvisos{0};
using prueba::kFin;
// The first character of a list is its separator, so this one splits into "*", ">" and "EOF". The
// last piece is not searched for in the lines; it makes the end of the file an accepted end of the
// block, giving 0 instead of 3.
const std::string kHasta = ".*.>.EOF.";  // the final list of the program's block readers

std::string cabecera(int numero) { return prueba::cabecera_ul(numero); }

// The line of an echo record: identifier and value as they stand in columns 1 to 29, then "(D) ".
std::string eco(const std::string& columnas) { return store::rellena(columnas, 29) + "(D) "; }

// Fixture of the block tests. A test either copies a file section into BLOQUE with COPBLQ or fills
// BLOQUE directly with pon_bloque, then runs a look-up and compares the returned values, the block
// and the captured logs. BLOQUE lives in the shared store, so a block stays there until it is
// deleted or replaced.
class Bloques : public prueba::PruebaTextos {
  protected:
    // The unit a file is open on (ABRARE finds it without moving it).
    [[nodiscard]] static int unidad_de(const std::string& nombre) {
        int u = 0;
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function that returns one.
        EXPECT_EQ(input::ABRARE(nombre, "F", u), 0);
        return u;
    }
    // The lines of BLOQUE without trailing blanks; nothing when it does not exist.
    [[nodiscard]] static std::optional<Lineas> bloque() {
        // Nothing is kept apart from an empty list because a copy that finds no lines leaves no
        // BLOQUE at all, and the tests must tell that from a block of blank lines.
        if (!store::EXISTE_B(input::kBloque)) return std::nullopt;
        Lineas r;
        // Each line fills 80 columns; cutting the trailing blanks lets the expected lines be
        // written at their natural length. Leading blanks stay and do count in the comparisons.
        for (const auto& l : store::vista<const store::Texto<80>>(input::kBloque))
            r.emplace_back(store::recorta(l.vista()));
        return r;
    }
    // Makes BLOQUE hold the lines, as a copy would.
    static void pon_bloque(const Lineas& lineas) {
        // The old block goes first because the new one is created with its own number of lines; a
        // shorter text would otherwise have lines of the old one behind it.
        if (store::EXISTE_B(input::kBloque)) {
            // A failed ASSERT leaves only this helper, not the test that called it, so the test
            // goes on and may report further failures that follow from this one.
            ASSERT_EQ(store::BORRA(input::kBloque), 0);
        }
        int posicion = 0;
        // One column, one plane and exactly as many lines as given, the shape a finished copy has
        // too.
        ASSERT_EQ(
            store::CREA(input::kBloque, input::kTipoBloque, static_cast<int>(lineas.size()), 1, 1, posicion),
            0);
        const auto v = store::vista<store::Texto<80>>(input::kBloque);
        for (std::size_t i = 0; i < lineas.size(); ++i) v[i] = lineas[i];
    }
};

// One suite per routine, all on the fixture above.
using COPBLQ = Bloques;
using QUIEOF = Bloques;
using VARBLQ_E = Bloques;
using VARBLQ_R = Bloques;
using VARBLQ_D = Bloques;
using VARBLQ_A = Bloques;
using VARBLQ_AF = Bloques;
using BORBLQ = Bloques;
using LISBLQ = Bloques;

// --- The end-of-file rule ---

TEST_F(QUIEOF, QuitaElPrimerEOF) {
    // One list with what is left of it after the rule: whether an end-of-file piece was found, the
    // remaining pieces and the flag that says whether one of them holds text.
    struct Caso {
        const char* lista;
        bool aceptado;
        Lineas quedan;  // the pieces left, in order
        bool no_vacia;
    };
    // ".*.EOF.eof." splits into three pieces; the first that begins with EOF or eof is taken out,
    // so "*" and "eof" are left. ".eof." goes from one piece to none and the flag drops to false,
    // while "//" keeps its single empty piece and is not accepted.
    const Caso casos[] = {
        {".*.>.EOF.", true, {"*", ">"}, true},
        {".EOF.*.", true, {"*"}, true},
        {".*.EOF.eof.", true, {"*", "eof"}, true},  // only the first goes
        {".eof.", true, {}, false},
        {".EOFX.*.", true, {"*"}, true},  // the first three characters count
        {".Eof.*.", false, {"Eof", "*"}, true},
        {".EO.*.", false, {"EO", "*"}, true},
        {".*.>.", false, {"*", ">"}, true},
        {"//", false, {""}, false},     // no list: nothing looked at
        {"/EOF//", true, {""}, false},  // only an empty piece is left
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        input::TextosDelimitados t;
        ASSERT_EQ(input::DIVTEX(c.lista, t), 0);
        // Starts as the opposite of the expected answer, so a case passes only if QUIEOF really
        // writes the flag, also when the answer is no.
        bool aceptado = !c.aceptado;
        input::QUIEOF(t, aceptado);
        EXPECT_EQ(aceptado, c.aceptado);
        Lineas quedan;
        for (int i = 0; i < t.cuenta; ++i) quedan.emplace_back(t.texto(i));
        EXPECT_EQ(quedan, c.quedan);
        EXPECT_EQ(t.no_vacia, c.no_vacia);
    }
}

// --- The copy ---

TEST_F(COPBLQ, LimitesDelBloqueYPosicion) {
    const std::string col79 = std::string(78, ' ') + "*";  // the final text ends in column 79
    const std::string col80 = std::string(79, ' ') + "*";  // ... in column 80: not recognised
    struct Caso {
        const char* id;
        Lineas archivo;
        const char* iniciales;
        const char* finales;
        const char* modo;
        // 0 when the block was found and properly ended, 2 when no initial text was found, 3 when
        // the file ran out and the final list had no end-of-file piece. With 3 the lines copied so
        // far are kept.
        std::int32_t encontrado;
        // Without a value no BLOQUE may exist after the copy; that is so for an absent header and
        // for a header with nothing under it.
        std::optional<Lineas> bloque;
        std::string siguiente;  // the line the next read gives
    };
    // The final texts are searched inside the line and not just at its start, so "TOLC = 2*B" ends
    // a block, unless the text stands after "!" or within quotes. They count only once the block
    // has begun: in the last case "*OTRA" comes before the header ">DOS" and is passed over. The
    // line that ends a block is left unread for the next reader; when the file runs out after the
    // header, with 0 or 3, the file goes back to its first line.
    const Caso casos[] = {
        {"cabecera seguida de otra: bloque vacio",
         {">A", ">B", "X 1"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         std::nullopt,
         ">B"},
        {"hasta la cabecera siguiente",
         {">A", "NINC 5", "FACM 1.0", ">B"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"NINC 5", "FACM 1.0"},
         ">B"},
        {"hasta el fin, aceptado: rebobina",
         {">A", "NINC 5"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"NINC 5"},
         ">A"},
        {"hasta el fin, eof en minusculas",
         {">A", "NINC 5"},
         ".>A.",
         ".*.eof.",
         "LINEA",
         0,
         Lineas{"NINC 5"},
         ">A"},
        {"hasta el fin, no aceptado: 3",
         {"X", ">A", "NINC 5"},
         ".>A.",
         ".*.>.",
         "LINEA",
         3,
         Lineas{"NINC 5"},
         "X"},
        {"cabecera ausente: 2, al final",
         {">A", "NINC 5"},
         ".>Z.",
         kHasta.c_str(),
         "LINEA",
         2,
         std::nullopt,
         kFin},
        {"LINEA: cabecera con algo mas no",
         {">A SI", "NINC 5"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         2,
         std::nullopt,
         kFin},
        {"TEXTO: cabecera con algo mas si",
         {">A SI", "NINC 5"},
         ".>A.",
         kHasta.c_str(),
         "TEXTO",
         0,
         Lineas{"NINC 5"},
         ">A SI"},
        {"un producto termina el bloque",
         {">A", "NINC 5", "TOLC = 2*B", "FACM 1.0"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"NINC 5"},
         "TOLC = 2*B"},
        {"tras ! no termina",
         {">A", "TOLC = 1 ! 2*B", "FACM 1.0"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"TOLC = 1 ! 2*B", "FACM 1.0"},
         ">A"},
        {"tras comillas no termina",
         {">A", "TITU = \"A > B\"", "*B"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"TITU = \"A > B\""},
         "*B"},
        {"final acabado en la columna 79",
         {">A", "X 1", col79, "Y 2"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"X 1"},
         col79},
        {"final acabado en la columna 80 no",
         {">A", "X 1", col80, "Y 2"},
         ".>A.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"X 1", col80, "Y 2"},
         ">A"},
        {"sin iniciales: desde la primera linea",
         {"X 1", "Y 2", ">B"},
         "//",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"X 1", "Y 2"},
         ">B"},
        {"sin finales: hasta el fin",
         {">A", "X 1", "*B"},
         ".>A.",
         "//",
         "LINEA",
         0,
         Lineas{"X 1", "*B"},
         ">A"},
        {"cabeceras alternativas",
         {"*OTRA", ">DOS", "X 1", ">UNO"},
         ".>UNO.>DOS.",
         kHasta.c_str(),
         "LINEA",
         0,
         Lineas{"X 1"},
         ">UNO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const std::string nombre = archivo(c.archivo);
        // No outcome uses -1, so a copy that forgot to set the result would show here.
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::COPBLQ(nombre, "BLOQUE  ", c.iniciales, c.finales, c.modo, kSinAvisos, encontrado),
                  0);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(bloque(), c.bloque);
        // This read must come before the file is closed, since it checks the position the copy
        // left. The expected line is trimmed to compare without trailing blanks.
        EXPECT_EQ(siguiente(unidad_de(nombre)), store::recorta(c.siguiente));
        // These two fields of the line reader must hold the same values after every case,
        // whichever way the block began or ended.
        EXPECT_EQ(input::lector_lineas.TIPCAM(1).vista(), "ALFA");
        EXPECT_EQ(input::lector_lineas.CABCAM(1).vista(), "XXXX");
        // The copy leaves its file open and positioned, so it is closed before the next case
        // writes its own lines.
        ASSERT_EQ(input::CIEARC(nombre), 0);
    }
    // Results 2 and 3 occur in the table, yet with the warnings off neither may leave a line in
    // the log.
    EXPECT_TRUE(logs_->err().empty());
}

TEST_F(COPBLQ, DesdeLaPosicionActual) {
    // With initial texts the search starts where the file stands; the section read before is skipped.
    const std::string nombre = archivo({">A", "X 1", ">A", "X 2", "*FIN"});
    std::int32_t encontrado = -1;
    // This copy stops at the second ">A", because ">" is a final text, and leaves that line
    // unread. The next call finds it as its own header; had the line been consumed, that call
    // would run to the end of the file and give 2.
    ASSERT_EQ(input::COPBLQ(nombre, "BLOQUE", ".>A.", kHasta, "LINEA", kSinAvisos, encontrado), 0);
    EXPECT_EQ(bloque(), (Lineas{"X 1"}));
    ASSERT_EQ(input::COPBLQ(nombre, "BLOQUE", ".>A.", kHasta, "LINEA", kSinAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(bloque(), (Lineas{"X 2"}));
    EXPECT_EQ(siguiente(unidad_de(nombre)), "*FIN");
}

TEST_F(COPBLQ, CreceDeCienEnCienLineas) {
    // The sizes lie around the growth step: 99 and 100 fit the first allotment, 101 needs one
    // extension, and 250 needs two, to 300 lines.
    for (const int n : {1, 99, 100, 101, 250}) {
        SCOPED_TRACE(n);
        Lineas lineas{">A"};
        for (int i = 1; i <= n; ++i) lineas.push_back("L " + std::to_string(i));
        lineas.push_back(">B");
        const std::string nombre = archivo(lineas);
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::COPBLQ(nombre, "BLOQUE  ", ".>A.", kHasta, "LINEA", kSinAvisos, encontrado), 0);
        EXPECT_EQ(encontrado, 0);
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        ASSERT_EQ(store::TAMANO(input::kBloque, nf, nc, np, tipo, palabras), 0);
        // The spare lines must be given back at the end: with 101 lines the block has grown to 200
        // but must finish with 101.
        EXPECT_EQ(nf, n);
        EXPECT_EQ(nc * np, 1);
        EXPECT_EQ(tipo.recortado(), "A80");
        // A line of 80 characters takes 20 words of 4 characters, so 250 lines take 5000 words.
        EXPECT_EQ(palabras, 20 * n);
        // The expected lines leave out the first and last of the file, the header and the text
        // that ends the block, as neither is copied.
        EXPECT_EQ(*bloque(), Lineas(lineas.begin() + 1, lineas.end() - 1));
        EXPECT_EQ(siguiente(unidad_de(nombre)), ">B");
        ASSERT_EQ(input::CIEARC(nombre), 0);
    }
}

TEST_F(COPBLQ, CadaCopiaBorraLaAnterior) {
    // Three old lines against one new one: if the copy wrote over the old block instead of
    // replacing it, two old lines would remain.
    pon_bloque({"VIEJA 1", "VIEJA 2", "VIEJA 3"});
    const std::string nombre = archivo({">A", "NUEVA 1", ">B", ">C"});
    std::int32_t encontrado = -1;
    ASSERT_EQ(input::COPBLQ(nombre, "BLOQUE  ", ".>A.", kHasta, "LINEA", kSinAvisos, encontrado), 0);
    EXPECT_EQ(bloque(), (Lineas{"NUEVA 1"}));
    // The file stands at ">B", and ">C" follows at once, so this block is empty. The copy still
    // succeeds with 0, and the block of the first copy must not survive it.
    ASSERT_EQ(input::COPBLQ(nombre, "BLOQUE  ", ".>B.", kHasta, "LINEA", kSinAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(bloque(), std::nullopt);
    // A block left empty is a missing block for the look-ups.
    std::int32_t valor = 7;
    // With no block the look-up itself fails and returns 1. An identifier missing from an existing
    // block is milder: the call returns 0 and only the found flag is 1.
    EXPECT_EQ(input::VARBLQ_E("NUEVA", valor, kConAvisos, encontrado), 1);
    EXPECT_EQ(valor, 7);
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(1720), "    Bloque alfanumerico BLOQUE   no definido"}));
}

TEST_F(COPBLQ, AvisoDeTextosFinalesNoEncontrados) {
    const std::string nombre = archivo({">A", "X 1"});
    for (const bool avisa : {false, true}) {
        SCOPED_TRACE(avisa ? "con avisos" : "sin avisos");
        // Each pass starts from a reset state with its own log capture, so the lines compared
        // below come from this pass alone.
        prueba::reinicia_todo();
        const prueba::Registros logs;
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::COPBLQ(nombre, "BLOQUE  ", ".>A.", ".*.>.", "LINEA", avisa ? kConAvisos : kSinAvisos,
                                encontrado),
                  0);
        EXPECT_EQ(encontrado, 3);
        EXPECT_EQ(bloque(), (Lineas{"X 1"}));
        // The warning prints the searched texts, each padded to 40 columns and followed by a
        // comma, and then the file name. Result 3 and the copied line are the same with the
        // warnings on or off.
        const Lineas aviso{"  * ATENCION * Textos finales no encontrados",
                           " " + store::rellena("*", 40) + " , " + store::rellena(">", 40) + " , ",
                           "   en el archivo " + nombre};
        EXPECT_EQ(logs.err(), avisa ? aviso : Lineas{});
    }
}

TEST_F(COPBLQ, AOtroArchivo) {
    const std::string nombre = archivo({">A", "NINC 5", "  TITU = \"Pórtico\"", ">B"});
    // The destination has to exist beforehand, as a missing one is an error. Its old line must be
    // gone after the copy.
    const std::string copia = archivo({"antiguo"}, "copia.txt");
    // A block put here first shows that a copy into a file goes past the store: the destination's
    // name alone decides where the lines end up.
    pon_bloque({"SIGUE"});
    std::int32_t encontrado = -1;
    ASSERT_EQ(input::COPBLQ(nombre, copia, ".>A.", kHasta, "LINEA", kSinAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(bloque(), (Lineas{"SIGUE"}));  // BLOQUE is not touched
    fileio::Consulta c;
    ASSERT_EQ(fileio::consulta(copia, c), 0);
    EXPECT_TRUE(c.abierto);  // the destination stays open
    // The lines are written 80 columns wide with their leading blanks, just as BLOQUE would hold
    // them.
    EXPECT_EQ(prueba::lee_lineas(copia),
              (Lineas{store::rellena("NINC 5", 80), store::rellena("  TITU = \"Pórtico\"", 80)}));
    EXPECT_EQ(siguiente(unidad_de(nombre)), ">B");
}

// Each case spoils one argument and keeps the others valid, so the record in the log can come only
// from that argument.
TEST_F(COPBLQ, Errores) {
    const std::string nombre = archivo({">A", "X 1", ">B"});
    const std::string falta = carpeta_.archivo("no_esta.ptk");
    // One character over the 40 that a piece of a list may have.
    const std::string pieza41 = "/" + std::string(41, 'P') + "/";
    struct Caso {
        const char* id;
        std::string archivo, destino, iniciales, finales;
        Lineas registros;
    };
    // The message shows only the first 55 characters of a file name, so the long path of the test
    // folder is cut in the same way here. The list "." is a lone separator with no text and no
    // closing mark.
    const Caso casos[] = {
        {"archivo inexistente",
         falta,
         "BLOQUE  ",
         ".>A.",
         kHasta,
         {cabecera(1100), "    El archivo " + falta.substr(0, 55) + " no existe"}},
        {"destino inexistente",
         nombre,
         falta,
         ".>A.",
         kHasta,
         {cabecera(1100), "    El archivo " + falta.substr(0, 55) + " no existe"}},
        {"lista inicial corta",
         nombre,
         "BLOQUE  ",
         ".",
         kHasta,
         {cabecera(1600), "    Texto, fuera de rango:", "   ."}},
        {"pieza final de 41",
         nombre,
         "BLOQUE  ",
         ".>A.",
         pieza41,
         {cabecera(1550), "    Subtexto 1 fuera de rango"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        // Put in after the reset, so that it is the block standing when the call is refused.
        pon_bloque({"ANTERIOR"});
        std::int32_t encontrado = -1;
        EXPECT_EQ(
            input::COPBLQ(c.archivo, c.destino, c.iniciales, c.finales, "LINEA", kSinAvisos, encontrado), 1);
        EXPECT_EQ(bloque(), (Lineas{"ANTERIOR"}));  // checked before BLOQUE changes
        EXPECT_EQ(logs.err(), c.registros);
    }
}

TEST_F(COPBLQ, FalloDeLecturaYDeEscritura) {
    const std::string nombre = archivo({"X 1", ">B"});
    std::int32_t encontrado = -1;
    // The fault is armed after the test file has been written, so that the read it hits is one
    // made by the copy.
    fileio::provoca_fallo(fileio::Fallo::lectura);
    // With the list "//" there is no header to search for, so the very first read already belongs
    // to the copy and fails with BLOQUE created but not yet filled.
    EXPECT_EQ(input::COPBLQ(nombre, "BLOQUE  ", "//", kHasta, "LINEA", kSinAvisos, encontrado), 1);
    // BLOQUE stays as the copy left it: created with 100 lines, none copied.
    EXPECT_EQ(bloque(), Lineas(100, ""));
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(1640), "    Fallo en lectura de " + nombre,
                                    "    Durante la copia en el archivo BLOQUE  "}));

    // The second half starts afresh with its own capture; otherwise the records of the read
    // failure would stand in front of those compared below.
    prueba::reinicia_todo();
    const prueba::Registros logs;
    const std::string copia = archivo({""}, "copia.txt");
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_EQ(input::COPBLQ(nombre, copia, "//", kHasta, "LINEA", kSinAvisos, encontrado), 1);
    EXPECT_EQ(logs.err(), (Lineas{cabecera(1650), "    Fallo en escritura de " + copia,
                                  "    Durante la copia del archivo " + nombre}));
}

// --- The look-ups ---

TEST_F(VARBLQ_E, FormasDeLosElementos) {
    const std::string aviso_ausente =
        " * ATENCION * Identificador de variable NINC no encontrado en el bloque alfanumericoBLOQUE  ";
    const std::string aviso_sin_valor = " * ATENCION * No hay variable asociada al identificador NINC";
    const std::string aviso_desconocido =
        " * ATENCION * Variable asociada al identificador NINC de tipo desconocido";
    // a number followed by another: not read as written (before, "NINC = 7, 9" and "NINC = 1,5" gave 7
    // and 1)
    const std::string aviso_no_leida =
        " * ATENCION * Variable asociada al identificador NINC no leida como se escribio";
    // The letter in brackets is the type found in the block: E integer, R single real, D double, A
    // text.
    auto aviso_tipo = [](char t) {
        return " * ATENCION * Variable asociada al identificador NINC de tipo incorrecto (" +
               std::string(1, t) + ")";
    };
    // One block with the result, the value and the single warning expected from looking up NINC as
    // an integer. An empty warning means that the value was taken.
    struct Caso {
        const char* id;
        Lineas bloque;
        std::int32_t encontrado, valor;  // valor: 99 when the default stays
        std::string aviso;
    };
    // The line is split into fields at blanks, commas and tabs. After the identifier a lone "=" is
    // skipped and the next field is the value, so "NINC= 5" works, "NINC=5" is one field that does
    // not match, and in "NINC =5" the value is the word "=5". The first match decides even when it
    // fails: "NINC" at the end of a line followed by "NINC 4" gives no value, not 4.
    const Caso casos[] = {
        {"sin igual", {"NINC 5"}, 0, 5, ""},
        {"con igual separado", {"NINC = 5"}, 0, 5, ""},
        {"con igual pegado al identificador", {"NINC= 5"}, 0, 5, ""},
        {"igual pegado a los dos: un solo campo", {"NINC=5"}, 1, 99, aviso_ausente},
        {"con comas y tabuladores", {"A 1,NINC,\t6"}, 0, 6, ""},
        {"varios en una linea", {"A 1 B = 2 NINC 3 C 4"}, 0, 3, ""},
        {"la primera linea decide", {"NINC 5", "NINC = 7"}, 0, 5, ""},
        {"dos numeros: ninguno", {"NINC = 7, 9"}, 1, 99, aviso_no_leida},
        {"coma decimal", {"NINC = 1,5"}, 1, 99, aviso_no_leida},
        {"expresion como valor", {"NINC = 2+3*4"}, 0, 14, ""},
        {"ausente", {"NINX 5", "XNINC 5"}, 1, 99, aviso_ausente},
        {"mayusculas y minusculas difieren", {"ninc 5"}, 1, 99, aviso_ausente},
        {"tras un comentario", {"A 1 ! NINC 5"}, 1, 99, aviso_ausente},
        {"sin valor al final de la linea", {"NINC", "NINC 4"}, 1, 99, aviso_sin_valor},
        {"solo un igual al final de la linea", {"NINC =", "NINC 4"}, 1, 99, aviso_desconocido},
        {"una lista", {"NINC {1 2}"}, 1, 99, aviso_desconocido},
        {"comillas vacias", {"NINC \"\""}, 1, 99, aviso_desconocido},
        {"real", {"NINC 2.5"}, 1, 99, aviso_tipo('R')},
        {"doble", {"NINC 2.5D0"}, 1, 99, aviso_tipo('D')},
        {"palabra", {"NINC SI"}, 1, 99, aviso_tipo('A')},
        {"texto entre comillas", {"NINC \"55\" NINC 4"}, 1, 99, aviso_tipo('A')},
        {"el valor de un igual pegado es una palabra", {"NINC =5"}, 1, 99, aviso_tipo('A')},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Every case runs twice, since the switch may change only the log and not the result or
        // the value.
        for (const bool avisa : {false, true}) {
            prueba::reinicia_todo();
            const prueba::Registros logs;
            pon_bloque(c.bloque);
            std::int32_t valor = 99, encontrado = -1;
            // The call returns 0 even when nothing usable was found: a missing or mistyped setting
            // is not an error, and the caller's default stays in place.
            EXPECT_EQ(input::VARBLQ_E("NINC", valor, avisa ? kConAvisos : kSinAvisos, encontrado), 0);
            EXPECT_EQ(encontrado, c.encontrado);
            EXPECT_EQ(valor, c.valor);
            EXPECT_EQ(logs.err(), avisa && !c.aviso.empty() ? Lineas{c.aviso} : Lineas{});
        }
    }
}

TEST_F(VARBLQ_E, Claves) {
    struct Caso {
        const char* identificador;
        const char* linea;
        std::int32_t encontrado, valor;
    };
    // Keys are compared on 8 characters. "ABCDEFG" with "=" added makes exactly 8 and matches
    // "ABCDEFG=". "ITERACIONES" is cut to "ITERACIO", which equals the first 8 of "ITERACIOX" but
    // not the 7 of "ITERACI".
    const Caso casos[] = {
        {"NINC    ", "NINC 5", 0, 5},       // trailing blanks of the identifier
        {"NINC=", "NINC= 5", 0, 5},         // an identifier ending in "="
        {"NINC=", "NINC 5", 1, 99},         // ... is not also looked for without it
        {"ABCDEFG", "ABCDEFG= 5", 0, 5},    // 7 characters: "=" added
        {"ABCDEFGH", "ABCDEFGH 5", 0, 5},   // 8 characters
        {"ABCDEFGH", "ABCDEFGH= 5", 0, 5},  // the field matches on its first 8 characters
        {"ITERACIONES", "ITERACIONES = 250", 0, 250},
        {"ITERACIONES", "ITERACIOX 7", 0, 7},  // longer identifiers: their first 8 characters
        {"ITERACIONES", "ITERACI 7", 1, 99},
        {" NINC", "NINC 5", 1, 99},  // leading blanks count
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.identificador) + " en " + c.linea);
        pon_bloque({c.linea});
        std::int32_t valor = 99, encontrado = -1;
        EXPECT_EQ(input::VARBLQ_E(c.identificador, valor, kSinAvisos, encontrado), 0);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(valor, c.valor);
    }
}

TEST_F(VARBLQ_E, NombresQueNoSonPalabras) {
    // A general parameter named like the identifier decodes as a number; an assignment line of the block
    // changes no parameter; a list-definition line defines nothing; the reader's own SINASIG survives.
    for (const std::int32_t sinasig : {0, 1}) {
        SCOPED_TRACE(sinasig);
        prueba::reinicia_todo();
        // With this parameter defined, NINC in the block line stands for the number 3 and is no
        // longer a word, so the look-up below cannot find it as an identifier.
        ASSERT_EQ(input::anade_parametro("NINC", "ENTE", 3.0), 0);
        ASSERT_EQ(input::anade_parametro("LUZ", "REAL", 12.5), 0);
        // Assignments are switched on for the reader, so the line "LUZ = 20" would change the
        // parameter if the look-up did not hold them back while it decodes the block.
        input::lector_lineas.ASIGACT = 1;
        input::lector_lineas.SINASIG = sinasig;
        pon_bloque({"NINC 5", "LUZ = 20", "LIST PARES {2 4 6}", "N = LUZ"});
        // Taken after the block is made and before the look-ups, so that the comparison below
        // covers the look-ups alone.
        const std::int32_t entradas = store::ctrlmd.N;
        std::int32_t valor = 99, encontrado = -1;
        EXPECT_EQ(input::VARBLQ_E("NINC", valor, kSinAvisos, encontrado), 0);
        EXPECT_EQ(encontrado, 1);
        EXPECT_EQ(valor, 99);
        double d = 0.0;
        EXPECT_EQ(input::VARBLQ_D("N", d, kSinAvisos, encontrado), 0);
        EXPECT_EQ(encontrado, 0);
        EXPECT_EQ(d, 12.5);  // LUZ kept its value
        // Still just NINC and LUZ: neither the list PARES nor the line "N = LUZ" has added a
        // parameter.
        EXPECT_EQ(input::params_lenguaje.NPARG, 2);
        EXPECT_EQ(store::ctrlmd.N, entradas);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        // Run with 0 and with 1, because a look-up that always left the same value behind would
        // pass with one of them by chance.
        EXPECT_EQ(input::lector_lineas.SINASIG, sinasig);
        EXPECT_EQ(input::lector_lineas.LINLIST, 0);
        // The current line is the last block line decoded.
        EXPECT_EQ(input::lector_lineas.LINLEC.recortado(), "N = LUZ");
    }
}

TEST_F(VARBLQ_E, Errores) {
    std::int32_t valor = 99, encontrado = -1;
    // No block has been made yet, so the call fails on the missing BLOQUE, and the flag is set to
    // 1 as well.
    EXPECT_EQ(input::VARBLQ_E("NINC", valor, kConAvisos, encontrado), 1);
    EXPECT_EQ(encontrado, 1);
    // The block now exists, which leaves the blank identifier as the only cause of the two errors
    // that follow. Eight blanks and an empty text count alike.
    pon_bloque({"NINC 5"});
    EXPECT_EQ(input::VARBLQ_E("        ", valor, kConAvisos, encontrado), 1);
    EXPECT_EQ(input::VARBLQ_E("", valor, kConAvisos, encontrado), 1);
    EXPECT_EQ(valor, 99);
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(1720), "    Bloque alfanumerico BLOQUE   no definido",
                                    cabecera(1700), "    El identificador de variable es blanco",
                                    cabecera(1700), "    El identificador de variable es blanco"}));
}

TEST_F(VARBLQ_D, RealesYDobles) {
    struct Caso {
        const char* linea;
        std::int32_t encontrado;
        double valor;  // -1 when the default stays
    };
    // The values would show a detour through single precision: 0.1 would come back as about
    // 0.1000000015, 123456789.5 as 123456792, and 1.0E-40 lies below the normal range of a single
    // and would lose digits.
    const Caso casos[] = {
        {"FACM = 1", 1, -1.0},                                   // an integer without a point is refused
        {"FACM = 1.0", 0, 1.0},         {"FACM = 0.1", 0, 0.1},  // a real's double is its decimal value
        {"FACM = 1.5D0", 0, 1.5},       {"FACM = 123456789.5", 0, 123456789.5},
        {"FACM = 1.0E-40", 0, 1.0e-40}, {"FACM = ACERO", 1, -1.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        pon_bloque({c.linea});
        double valor = -1.0;
        std::int32_t encontrado = -1;
        EXPECT_EQ(input::VARBLQ_D("FACM", valor, kSinAvisos, encontrado), 0);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(valor, c.valor);
    }
}

TEST_F(VARBLQ_D, AvisoDeTipoIncorrecto) {
    pon_bloque({"FACM = 1"});
    double valor = 2.0;
    std::int32_t encontrado = -1;
    // An integer where a real is wanted is only a warning: the call returns 0, the flag is 1 and
    // the default 2.0 stays.
    EXPECT_EQ(input::VARBLQ_D("FACM", valor, kConAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 1);
    EXPECT_EQ(valor, 2.0);
    EXPECT_EQ(logs_->err(),
              (Lineas{" * ATENCION * Variable asociada al identificador FACM de tipo incorrecto (E)"}));
}

TEST_F(VARBLQ_R, Simples) {
    struct Caso {
        const char* linea;
        std::int32_t encontrado;
        float valor;
    };
    // 1D300 is far above the largest single, about 3.4E38, and becomes infinity with its sign,
    // still counted as found. The integer 3 is refused, as it is for a double.
    const Caso casos[] = {
        {"X = 0.1", 0, 0.1F},
        {"X = 0.1D0", 0, 0.1F},  // a double rounded to single
        {"X = 1D300", 0, std::numeric_limits<float>::infinity()},
        {"X = -1D300", 0, -std::numeric_limits<float>::infinity()},
        {"X = 3", 1, -1.0F},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        pon_bloque({c.linea});
        float valor = -1.0F;
        std::int32_t encontrado = -1;
        EXPECT_EQ(input::VARBLQ_R("X", valor, kSinAvisos, encontrado), 0);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(valor, c.valor);
    }
}

TEST_F(VARBLQ_A, PalabrasYTextosEntreComillas) {
    struct Caso {
        const char* id;
        const char* linea;
        std::string previo;  // AVATO on entry; its length is W
        int resultado;
        std::int32_t encontrado;
        std::string despues;
    };
    // A word and a quoted text follow different rules. A word fills the whole destination, cut or
    // padded with blanks, and accepts widths 1 to 12 only. A quoted text overwrites just its own
    // characters, so "AB" in six columns gives "ABxxxx", and a width of 80 is allowed.
    const Caso casos[] = {
        {"palabra", "GD = SI", "xxxx", 0, 0, "SI  "},
        {"palabra cortada", "GD = ABCDEF", "xx", 0, 0, "AB"},
        {"palabra en 12", "GD = ABCDEFGHIJKLMN", std::string(12, 'x'), 0, 0, "ABCDEFGHIJKL"},
        {"palabra en 1", "GD = SI", "x", 0, 0, "S"},
        {"palabra en 13: error", "GD = SI", std::string(13, 'x'), 1, 1, std::string(13, 'x')},
        {"palabra en 80: error", "GD = SI", std::string(80, 'x'), 1, 1, std::string(80, 'x')},
        {"palabra en 0: error", "GD = SI", "", 1, 1, ""},
        {"comillas en 80: el resto queda", "GD = \"Pórtico de 2 vanos\"", std::string(80, 'x'), 0, 0,
         "Pórtico de 2 vanos" + std::string(62, 'x')},
        {"comillas cortadas", "GD = \"ABCDEFG\"", "xxxx", 0, 0, "ABCD"},
        {"comillas cortas", "GD = \"AB\"", "xxxxxx", 0, 0, "ABxxxx"},
        {"comillas con blancos y comas", "GD = \"A, B\" X", "xxxxxx", 0, 0, "A, Bxx"},
        {"igual pegado al identificador", "GD= \"A, B\"", "xxxxxx", 0, 0, "A, Bxx"},
        {"igual pegado a las comillas: otro campo", "GD=\"AB\"", "xxxxxx", 0, 1, "xxxxxx"},
        {"un numero se rechaza", "GD = 3", "xxxx", 0, 1, "xxxx"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        pon_bloque({c.linea});
        // The length of this string on entry is the width the look-up works with, so the x's serve
        // both to set the width and to show which columns were written.
        std::string avato = c.previo;
        std::int32_t encontrado = -1;
        EXPECT_EQ(input::VARBLQ_A("GD", avato, kSinAvisos, encontrado), c.resultado);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(avato, c.despues);
        // The width error is logged although the warnings are off. A refused number is only a
        // warning, so that case leaves the log empty.
        const Lineas error{" **ERROR**. Longitud de AVATO mal: " + std::to_string(c.previo.size())};
        EXPECT_EQ(logs.err(), c.resultado == 1 ? error : Lineas{});
    }
}

TEST_F(VARBLQ_AF, CualquierTipo) {
    struct Caso {
        const char* linea;
        char tipo;
        std::int32_t encontrado, entero;
        float real;
        double doble;
        std::string texto;
    };
    // Only the variables that fit the type found are written and the rest keep their marks. A real
    // and a double both fill the single and the double variable; the type letter alone tells them
    // apart. With no value found the type is a blank.
    const Caso casos[] = {
        {"NPATAS = 4", 'E', 0, 4, -1.0F, -1.0, "xxxxxxxx"},
        {"NPATAS = 2.5", 'R', 0, -1, 2.5F, 2.5, "xxxxxxxx"},
        {"NPATAS = 2.5D0", 'D', 0, -1, 2.5F, 2.5, "xxxxxxxx"},
        {"NPATAS = CUATRO", 'A', 0, -1, -1.0F, -1.0, "CUATRO  "},
        {"NPATAS = \"4 patas\"", 'A', 0, -1, -1.0F, -1.0, "4 patasx"},
        {"NPATAS", ' ', 1, -1, -1.0F, -1.0, "xxxxxxxx"},
        {"OTRA = 4", ' ', 1, -1, -1.0F, -1.0, "xxxxxxxx"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        pon_bloque({c.linea});
        std::int32_t entero = -1, encontrado = -1;
        float real = -1.0F;
        double doble = -1.0;
        std::string texto = "xxxxxxxx";
        // A mark that is never a valid answer, so the blank expected when nothing is found has to
        // be written by the call.
        char tipo = '?';
        EXPECT_EQ(input::VARBLQ_AF("NPATAS", entero, real, doble, texto, tipo, kSinAvisos, encontrado), 0);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(entero, c.entero);
        EXPECT_EQ(real, c.real);
        EXPECT_EQ(doble, c.doble);
        EXPECT_EQ(texto, c.texto);
    }
    // A word with a width outside 1..12 is an error here too.
    pon_bloque({"NPATAS = CUATRO"});
    std::int32_t entero = -1, encontrado = -1;
    float real = -1.0F;
    double doble = -1.0;
    std::string texto(13, 'x');
    char tipo = '?';
    EXPECT_EQ(input::VARBLQ_AF("NPATAS", entero, real, doble, texto, tipo, kSinAvisos, encontrado), 1);
    // The type is cleared even when the call fails, and the text is left as it came.
    EXPECT_EQ(tipo, ' ');
    EXPECT_EQ(texto, std::string(13, 'x'));
}

TEST_F(VARBLQ_E, EcoDeLosValores) {
    // This switch turns on the echo of each value found; the warnings switch has no part in it, as
    // the calls below pass 0.
    store::control_ejecucion.CHEDAT = 1;
    pon_bloque({"NINC = 5  TOLC = 0.25  FACM 1.5D0  FACN = 1", "TIPAN = LINE  TITU = \"Pórtico\"",
                "ITERACIONES -12345"});
    std::int32_t e = 0, encontrado = -1;
    double d = 0.0;
    std::string palabra(4, ' '), titulo(80, ' ');
    ASSERT_EQ(input::VARBLQ_E("NINC", e, kSinAvisos, encontrado), 0);
    ASSERT_EQ(input::VARBLQ_D("TOLC", d, kSinAvisos, encontrado), 0);
    ASSERT_EQ(input::VARBLQ_D("FACM", d, kSinAvisos, encontrado), 0);
    ASSERT_EQ(input::VARBLQ_D("FACN", d, kSinAvisos, encontrado), 0);  // refused, echoed all the same
    ASSERT_EQ(input::VARBLQ_A("TIPAN", palabra, kSinAvisos, encontrado), 0);
    ASSERT_EQ(input::VARBLQ_A("TITU", titulo, kSinAvisos, encontrado), 0);
    // The echo has five columns for an integer and -12345 needs six characters, so the record
    // shows asterisks. The name is cut to its first 8 characters.
    ASSERT_EQ(input::VARBLQ_E("ITERACIONES", e, kSinAvisos, encontrado), 0);
    ASSERT_EQ(input::VARBLQ_E("AUSENTE", e, kSinAvisos, encontrado), 0);  // nothing found, no echo
    // One record per look-up that found a value, in the order of the calls. Names are set to the
    // right before the "=". A real is written with E and a double with D, by the form in the block
    // and not by the variable that receives it: TOLC and FACM go into the same double.
    EXPECT_EQ(logs_->evd(), (Lineas{
                                eco("     NINC=     5"),
                                eco("     TOLC=  0.25000000E+00"),
                                eco("     FACM=  0.15000000D+01"),
                                eco("     FACN=     1"),
                                eco("    TIPAN= LINE        "),
                                eco("     TITU=      Pórtico"),
                                eco(" ITERACIO= *****"),
                            }));
}

// --- Deleting and listing ---

TEST_F(BORBLQ, BorraOAvisa) {
    pon_bloque({"X 1"});
    std::int32_t encontrado = -1;
    EXPECT_EQ(input::BORBLQ(kConAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(bloque(), std::nullopt);
    EXPECT_TRUE(logs_->err().empty());
    // Deleting a block that is not there gives 4 but still returns 0, so a caller may delete
    // without asking first whether the block exists.
    EXPECT_EQ(input::BORBLQ(kSinAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 4);
    EXPECT_TRUE(logs_->err().empty());
    EXPECT_EQ(input::BORBLQ(kConAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 4);
    EXPECT_EQ(logs_->err(), (Lineas{"  * ATENCION * Bloque no encontrado BLOQUE  "}));
}

TEST_F(LISBLQ, EscribeLasLineasEnElArchivoDeEvolucion) {
    std::int32_t encontrado = -1;
    // An absent block is treated as in the deletion: result 4, return value 0 and the same
    // warning.
    EXPECT_EQ(input::LISBLQ(kConAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 4);
    EXPECT_EQ(logs_->err(), (Lineas{"  * ATENCION * Bloque no encontrado BLOQUE  "}));
    pon_bloque({"NINC = 5", "  TITU = \"Pórtico\""});
    EXPECT_EQ(input::LISBLQ(kConAvisos, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    // Each line goes out in 80 columns behind one leading blank.
    EXPECT_EQ(logs_->evd(), (Lineas{" " + store::rellena("NINC = 5", 80),
                                    " " + store::rellena("  TITU = \"Pórtico\"", 80)}));
    EXPECT_EQ(bloque(), (Lineas{"NINC = 5", "  TITU = \"Pórtico\""}));  // still there
}

// --- A model file read by its block readers ---

TEST_F(COPBLQ, ChequeoDeDatosDeUnModelo) {
    const std::string modelo = carpeta_.archivo("control.ptk");
    // The readers work on a copy in the test's own folder, so the fixture itself is never opened
    // by them.
    std::filesystem::copy_file(std::filesystem::path(PONTREK_FIXTURES) / "input" / "bloques" / "control.ptk",
                               modelo);
    std::int32_t hallado = -1;

    // The problem-control block: the quoted title and the problem kind.
    ASSERT_EQ(input::COPBLQ(modelo, "BLOQUE  ", ".*PARAMETROS_CONTROL_PROBLEMA.*CONTROL DEL PROBLEMA.",
                            kHasta, "LINEA", kSinAvisos, hallado),
              0);
    ASSERT_EQ(hallado, 0);
    // The field of the store is passed directly, so its own length is the width and the title is
    // written in place.
    ASSERT_EQ(input::VARBLQ_A("TITU", store::control_problema.TITU.datos(), kSinAvisos, hallado), 0);
    ASSERT_EQ(input::VARBLQ_A("IDPU", store::control_problema.IDPU.datos(), kSinAvisos, hallado), 0);
    // The block is dropped as soon as its values are taken.
    ASSERT_EQ(input::BORBLQ(kSinAvisos, hallado), 0);
    EXPECT_EQ(store::control_problema.TITU.recortado(), "Pórtico de dos vanos");
    EXPECT_EQ(store::control_problema.IDPU.vista(), "TOEF");

    // ".>CHEQUEO DE DATOS.": its switches are read with the warnings off, as that block is being read.
    ASSERT_EQ(input::COPBLQ(modelo, "BLOQUE  ", ".>CHEQUEO DE DATOS.", kHasta, "LINEA", kSinAvisos, hallado),
              0);
    ASSERT_EQ(hallado, 0);
    // Pairs each identifier with the integer it sets, so that one loop turns the words SI and NO
    // into 1 and 0.
    struct Interruptor {
        const char* identificador;
        std::int32_t* destino;
    };
    const Interruptor interruptores[] = {{"VA", &store::control_ejecucion.VA},
                                         {"ECO", &store::control_ejecucion.ECO},
                                         {"CHEDAT", &store::control_ejecucion.CHEDAT}};
    for (const Interruptor& i : interruptores) {
        // Two columns hold either word, and starting with NO means that a switch is off unless the
        // block says SI.
        std::string si_no = "NO";
        ASSERT_EQ(input::VARBLQ_A(i.identificador, si_no, kSinAvisos, hallado), 0);
        EXPECT_EQ(hallado, 0) << i.identificador;
        *i.destino = si_no == "SI" ? 1 : 0;
    }
    ASSERT_EQ(input::BORBLQ(kSinAvisos, hallado), 0);
    EXPECT_EQ(store::control_ejecucion.VA, 1);
    EXPECT_EQ(store::control_ejecucion.ECO, 0);
    // CHEDAT is the last switch looked up and is set only after its own look-up, so none of the
    // three switches is echoed; the echo begins with the next block.
    EXPECT_EQ(store::control_ejecucion.CHEDAT, 1);

    // The next block is read with those switches: values echoed, a missing setting reported.
    const std::array<std::int32_t, 1> va{store::control_ejecucion.VA};
    ASSERT_EQ(input::COPBLQ(modelo, "BLOQUE  ", ".>METODO DE OPTIMIZACION.", kHasta, "LINEA", va, hallado),
              0);
    ASSERT_EQ(hallado, 0);
    std::string metodo(8, ' ');
    // Defaults that differ from the values in the file, except for SEMILLA, which the file does
    // not have and which must keep its 1.
    std::int32_t iteraciones = 100, semilla = 1;
    double tolerancia = 0.0, factor = 1.0;
    ASSERT_EQ(input::VARBLQ_A("METODO", metodo, va, hallado), 0);
    ASSERT_EQ(input::VARBLQ_E("ITERACIONES", iteraciones, va, hallado), 0);
    ASSERT_EQ(input::VARBLQ_D("TOLERANCIA", tolerancia, va, hallado), 0);
    ASSERT_EQ(input::VARBLQ_D("FACTOR", factor, va, hallado), 0);
    ASSERT_EQ(input::VARBLQ_E("SEMILLA", semilla, va, hallado), 0);
    // SEMILLA is absent: the look-up returns 0 and reports the absence through this flag. It is
    // checked before the deletion below overwrites it.
    EXPECT_EQ(hallado, 1);
    ASSERT_EQ(input::BORBLQ(va, hallado), 0);
    EXPECT_EQ(metodo, "SIMPLEX ");
    EXPECT_EQ(iteraciones, 250);
    EXPECT_EQ(tolerancia, 0.25);
    EXPECT_EQ(factor, 1.5);
    EXPECT_EQ(semilla, 1);
    // Four records for five look-ups, as a missing setting has no echo. ITERACIONES and TOLERANCIA
    // appear cut to 8 characters.
    EXPECT_EQ(logs_->evd(), (Lineas{eco("   METODO= SIMPLEX     "), eco(" ITERACIO=   250"),
                                    eco(" TOLERANC=  0.25000000E+00"), eco("   FACTOR=  0.15000000D+01")}));
    EXPECT_EQ(logs_->err(), (Lineas{" * ATENCION * Identificador de variable SEMILLA no encontrado en el "
                                    "bloque alfanumericoBLOQUE  "}));
    // The file stands at the header that ended the block, for the next section reader.
    EXPECT_EQ(siguiente(unidad_de(modelo)), "*COORDENADAS");
}

}  // namespace

// The line reader: comments, "=" spacing, over-long lines, the echo, the end of the file; the control
// lines (IF blocks with a branch-taken flag and nesting, IF..GOTO skips, DO loops with steps, EXIT,
// CYCLE, nested loops, control lines replayed on every pass) and their refusals and warnings; and a
// model file opened with ABRARE, positioned with LOCTEX and read with LEELIN, in two encodings.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "tests/input/lenguaje_prueba.h"

namespace {

using input::lector_lineas;
namespace msj = input::mensaje_lenguaje;

constexpr int kUnidad = 40;
constexpr int kMaxLineas = 10'000;  // a reader that never ends fails the test instead of hanging

// The fields of the current line in one text: integers by value, reals by their double, the rest as
// written; separated by one blank.
std::string resumen() {
    // Uses the evaluated value of a number, not its text, so a line "A I" read with I = 2 is
    // summarised as "A 2". That lets the tables show which pass of a loop delivered a line.
    std::string r;
    for (int k = 1; k <= lector_lineas.NCAMPOS; ++k) {
        if (k > 1) r += ' ';
        const store::Texto<4>& tipo = lector_lineas.TIPCAM(k);
        if (tipo == "ENTE") {
            r += std::to_string(lector_lineas.IVALCAM(k));
        } else if (tipo == "REAL" || tipo == "DOBL") {
            // The default stream format gives up to six significant digits and no trailing zeros,
            // so a field written 2.50 would appear as 2.5.
            std::ostringstream s;
            s << lector_lineas.DVALCAM(k);
            r += s.str();
        } else {
            r += lector_lineas.TXT80CAM(k).recortado();
        }
    }
    return r;
}

// An empty text gives no parts at all, which is how a case says that no line is delivered. Between
// two bars an empty part is kept, so "A||B" gives three records, the middle one blank.
std::vector<std::string> divide(std::string_view texto) {
    std::vector<std::string> partes;
    if (texto.empty()) return partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = texto.find('|', inicio);
        // On the last part the end is npos and the length comes out huge; substr cuts it to what
        // is left, so no separate branch is needed.
        partes.emplace_back(texto.substr(inicio, fin - inicio));
        if (fin == std::string_view::npos) return partes;
        inicio = fin + 1;
    }
}

class LEELIN : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        limpia();
    }
    // Also called between the rows of a table, so that parameters, reader state and error status
    // left by one case cannot reach the next.
    void limpia() {
        prueba::reinicia_todo();
        // Builds a new log record in place of the old one after the reset, so each case sees just
        // its own messages.
        logs_.emplace();
    }
    // Writes the records (joined by LF) to a file (in a sub-folder when given) and opens it as the model
    // data file.
    void abre(const std::vector<std::string>& registros, const std::string& subcarpeta = "") {
        // Each record gets its own line end, the last one included. The reader takes its input
        // from the unit in IUENT, and NFENT supplies the name shown in the end-of-file message, so
        // both are set once the file is open.
        std::string bytes;
        for (const std::string& r : registros) bytes += r + "\n";
        if (!subcarpeta.empty()) std::filesystem::create_directories(carpeta_.ruta() / subcarpeta);
        const std::string ruta =
            carpeta_.archivo(subcarpeta.empty() ? "modelo.ptk" : subcarpeta + "/modelo.ptk");
        // The same unit serves case after case, so the previous file is closed before the new one
        // is written and opened. The result is ignored because at the first call nothing may be
        // open.
        static_cast<void>(fileio::cierra(kUnidad));
        prueba::escribe_archivo(ruta, bytes);
        // A failed ASSERT leaves this helper but not the test that called it; the test would go on
        // with IUENT and NFENT not updated.
        ASSERT_EQ(fileio::abre(kUnidad, ruta, fileio::Forma::formateado, fileio::Estado::old), 0);
        store::ficheros.IUENT = kUnidad;
        store::ficheros.NFENT = ruta;
    }
    // Every line delivered up to the end of the file, summarised.
    static std::vector<std::string> lee_todo() {
        std::vector<std::string> lineas;
        // The count is tested before the call, so no line is read once the limit is reached. Any
        // nonzero result from the reader ends the loop.
        while (static_cast<int>(lineas.size()) < kMaxLineas && input::LEELIN() == 0)
            lineas.push_back(resumen());
        return lineas;
    }
    std::vector<std::string> lee(std::string_view registros) {
        abre(divide(registros));
        return lee_todo();
    }
    std::optional<prueba::Registros> logs_;
};

struct Caso {
    const char* id;
    const char* registros;  // records separated by "|"
    const char* esperado;   // summaries of the delivered lines separated by "|"
    int iestado;
    std::string_view mensaje;  // a text the warnings file must hold, or empty: no reader message
};

// Refused lines (group 5) set IESTADO to 1, while blocks left open at the end of the file (group
// 6) give a warning and leave it at 0. A refused DO takes its whole body with it. In 5.11 the
// sixth nested loop is refused: P is dropped with it, Q at the fifth level is delivered once, then
// Z.
const Caso kCasos[] = {
    // IF blocks
    {"1.1", "IF 1 > 2 THEN|A|ELSE|B|ENDIF|C", "B|C", 0, {}},
    {"1.2", "IF 2 > 1 THEN|A|ELSEIF 1 > 0 THEN|B|ELSE|C|ENDIF", "A", 0, {}},
    {"1.3", "IF 1 > 2 THEN|A|ELSEIF 1 > 0 THEN|B|ELSE|C|ENDIF", "B", 0, {}},
    {"1.4", "IF 1 > 2 THEN|A|ELSEIF 0 > 1 THEN|B|ELSE|C|ENDIF", "C", 0, {}},
    {"1.5", "IF 1 > 2 THEN|A|ELSEIF 2 > 1 THEN|B|ELSEIF 3 > 1 THEN|C|ELSE|D|ENDIF", "B", 0, {}},
    {"1.6", "IF 1 > 2 THEN|IF 2 > 1 THEN|A|ENDIF|B|ENDIF|C", "C", 0, {}},
    {"1.7", "IF 2 > 1 THEN|IF 1 > 2 THEN|A|ELSE|B|ENDIF|C|ENDIF|D", "B|C|D", 0, {}},
    {"1.8",
     "IF 3 >= 3 THEN|GE|ENDIF|IF 3 <= 2 THEN|LE|ENDIF|IF 3 /= 2 THEN|NE|ENDIF|IF 3 = 3 THEN|EQ|ENDIF|"
     "IF 2 < 3 THEN|LT|ENDIF|IF 3 ?? 3 THEN|X|ENDIF|IF 2 > 3 THEN|GT|ENDIF",
     "GE|NE|EQ|LT",
     0,
     {}},
    {"1.9", "IF 1 > 2", "IF 1 > 2", 0, {}},
    {"1.10", "IF 2.5 > 2 THEN|A|ENDIF|IF 1E3 = 1000 THEN|B|ENDIF", "A|B", 0, {}},
    // IF..GOTO skips
    {"2.1", "A|IF 3 > 2 GOTO 10|B|10 CONTINUE|C|-1 CONTINUE|D", "A|D", 0, {}},
    {"2.2", "IF 1 > 2 GOTO 10|B|-1 CONTINUE|C", "B|C", 0, {}},
    {"2.3", "IF 3 > 2 GOTO 1|IF 2 > 1 THEN|B|ENDIF|ENDIF|-1 CONTINUE|C", "C", 0, {}},
    {"2.4", "A|-1 CONTINUE|B", "A|B", 0, {}},
    {"2.5", "IF 1 > 2 THEN|-1 CONTINUE|A|ENDIF|B", "B", 0, {}},
    // DO loops
    {"3.1", "DO I 1 3|A I|B I|ENDDO|Z", "A 1|B 1|A 2|B 2|A 3|B 3|Z", 0, {}},
    {"3.2", "DO I 3 1|A I|ENDDO|Z", "A 3|Z", 0, {}},
    {"3.3", "DO I 1 10 4|A I|ENDDO|Z", "A 1|A 5|A 9|Z", 0, {}},
    {"3.4", "DO I 3 1 -1|A I|ENDDO", "A 3|A 2|A 1", 0, {}},
    {"3.5", "DO I 1 3|A I|EXIT|B I|ENDDO|Z", "A 1|Z", 0, {}},
    {"3.6", "DO I 1 5|IF I > 2 THEN|EXIT|ENDIF|A I|ENDDO|Z", "A 1|A 2|Z", 0, {}},
    {"3.7", "DO I 1 3|A I|IF I = 2 THEN|CYCLE|ENDIF|B I|ENDDO", "A 1|B 1|A 2|A 3|B 3", 0, {}},
    {"3.8", "DO I 1 3|IF I > 1 THEN|A I|ELSE|B I|ENDIF|ENDDO", "B 1|A 2|A 3", 0, {}},
    {"3.9", "DO I 1 2|DO J 1 2|P I J|ENDDO|ENDDO", "P 1 1|P 1 2|P 2 1|P 2 2", 0, {}},
    {"3.10", "DO I 1 3|DO J I 3|P I J|ENDDO|ENDDO", "P 1 1|P 1 2|P 1 3|P 2 2|P 2 3|P 3 3", 0, {}},
    {"3.11",
     "DO I 1 2|DO J 1 3|IF J > 1 THEN|EXIT|ENDIF|P I J|ENDDO|Q I|ENDDO",
     "P 1 1|Q 1|P 2 1|Q 2",
     0,
     {}},
    {"3.12", "DO I 1 2|A|ENDDO|I", "A|A|I", 0, {}},
    {"3.13", "DO I 1 2|LISTA {1 2}|A I|ENDDO", "A 1|A 2", 0, {}},
    {"3.14", "EXIT|CYCLE", "EXIT|CYCLE", 0, {}},
    {"3.15", "DO K 2*1 1+2|A K|ENDDO", "A 2|A 3", 0, {}},
    {"3.16", "IF 1 > 2 THEN|DO I 1 2|A I|ENDDO|ENDIF|B", "B", 0, {}},
    {"3.17", "DO I 1 2|IF I > 1 THEN|DO J 1 2|P I J|ENDDO|ENDIF|Q I|ENDDO", "Q 1|P 2 1|P 2 2|Q 2", 0, {}},
    {"3.18", "DO I 1 2|A I|DO J 1 1|B J|ENDDO|ENDDO|Z", "A 1|B 1|A 2|B 1|Z", 0, {}},
    {"3.19", "DO I 1 3|IF I = 2 GOTO 1|A I|-1 CONTINUE|B I|ENDDO", "A 1|B 1|B 2|A 3|B 3", 0, {}},
    {"3.20", "DO I 1 2|  ! comentario||\"\" 1|A I|ENDDO", "A 1|A 2", 0, {}},
    // comments, blank lines and "=" spacing
    {"4.1", "! comentario||   |\"\" 1 2|\"x\"|A ! B|!A", "A", 0, {}},
    {"4.2", "X=5 Y", "X = 5 Y", 0, {}},
    {"4.3", "A>=B|A<=B|A/=B|=5|A==B", "A>= B|A<= B|A/= B|= 5|A = = B", 0, {}},
    {"4.4", "A = B C ! C=D", "A = B C", 0, {}},
    // refused lines
    {"5.1", "DO I 1 3 0|A|ENDDO|Z", "Z", 1, msj::kDoPasoCero},
    {"5.2", "DO I 1 3|ENDDO|Z", "Z", 1, msj::kDoVacio},
    {"5.3", "A|ENDDO|B", "A|B", 1, msj::kEnddoSinDo},
    {"5.4", "DO I 1|A|ENDDO|Z", "Z", 1, msj::kDoMalFormado},
    {"5.5", "DO 5 1 2|A|ENDDO|Z", "Z", 1, msj::kDoMalFormado},
    {"5.6", "DO I X 2|A|ENDDO|Z", "Z", 1, msj::kDoMalFormado},
    {"5.7", "DO I 1 2 0|DO J 1 2|A|ENDDO|B|ENDDO|Z", "Z", 1, msj::kDoPasoCero},
    {"5.8", "ENDIF|A", "A", 1, msj::kEndifSinIf},
    {"5.9", "ELSE|A", "A", 1, msj::kElseSinIf},
    {"5.10", "DO I 1 2|DO J 1 2 0|A|ENDDO|B I|ENDDO", "B 1|B 2", 1, msj::kDoPasoCero},
    {"5.11",
     "DO A 1 1|DO B 1 1|DO C 1 1|DO D 1 1|DO E 1 1|DO F 1 1|P|ENDDO|Q|ENDDO|ENDDO|ENDDO|ENDDO|ENDDO|Z", "Q|Z",
     1, msj::kDoProfundo},
    {"5.12", "DO I 1 3|A|ENDDO|ENDDO|B", "A|A|A|B", 1, msj::kEnddoSinDo},
    {"5.13", "DO I 1 2|DO J 1 2|ENDDO|A|ENDDO", "A|A", 1, msj::kDoVacio},
    // end of the file with open blocks
    {"6.1", "IF 1 > 2 THEN|A", "", 0, msj::kFinEnIf},
    {"6.2", "IF 2 > 1 THEN|A", "A", 0, msj::kFinEnIf},
    {"6.3", "DO I 1 2|A", "", 0, msj::kFinEnDo},
    {"6.4", "IF 2 > 1 GOTO 5|A", "", 0, msj::kFinEnGoto},
    {"6.5", "DO I 1 2|IF 2 > 1 THEN|A I|ENDDO|B", "A 1|A 2|B", 0, msj::kIfAbiertoEnDo},
};

TEST_F(LEELIN, ControlLines) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        limpia();
        EXPECT_EQ(lee(c.registros), divide(c.esperado));
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        const std::vector<std::string> avs = logs_->avs();
        if (!c.mensaje.empty()) {
            EXPECT_TRUE(prueba::contiene(avs, c.mensaje));
        } else {
            // Checks for the error and warning headings rather than for an empty log, because
            // reaching the end of the file writes a message of its own.
            EXPECT_FALSE(prueba::contiene(avs, "** ERROR **"));
            EXPECT_FALSE(prueba::contiene(avs, "* ATENCION *"));
        }
        // after the end of the file the state is clean and every loop variable has gone
        EXPECT_EQ(input::estado_lector.LECACT, 1);
        // These checks apply to refused and unfinished blocks too. The parameter count must be 0
        // because no row defines a parameter that outlives its loop: "X=5 Y" in 4.2 has a field
        // too many to be an assignment and is delivered as a line.
        EXPECT_EQ(input::estado_lector.REPDO, 0);
        EXPECT_EQ(input::estado_lector.GRABDO, 0);
        EXPECT_EQ(input::estado_lector.nniveles_if, 0);
        EXPECT_EQ(input::params_lenguaje.NPARG, 0);
    }
}

// The first file ends inside a skipped branch that also holds an unfinished DO. There is no reset
// between the two reads, so B arrives only if the end of the file itself cleared the open IF.
TEST_F(LEELIN, StateAfterAnOpenBlockIsCleanForTheNextFile) {
    EXPECT_EQ(lee("IF 1 > 2 THEN|A|DO I 1 2"), std::vector<std::string>{});
    EXPECT_EQ(lee("B"), std::vector<std::string>{"B"});
}

// The reset comes in the middle of a replay, after the first A, with an IF also open. The file has
// already been read past ENDDO to collect the body, so the next line is B; without the reset the
// second pass would deliver A again.
TEST_F(LEELIN, ResetOfTheReaderState) {
    abre({"IF 2 > 1 THEN", "DO I 1 2", "A", "ENDDO", "B"});
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(resumen(), "A");
    input::reinicia_estado_lector();
    EXPECT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(resumen(), "B");
}

TEST_F(LEELIN, AssignmentsInTheBodyApplyOnEveryPass) {
    prueba::define("S", "ENTE", 99);
    EXPECT_EQ(lee("S = 0|DO I 1 4|S = S+I|ENDDO|TOTAL S"), std::vector<std::string>{"TOTAL 10"});
}

// An assignment in a branch not taken must leave the table alone. S = 5 is skipped and S = 7 is
// applied, so the last line shows 7 rather than 5 or the initial 1.
TEST_F(LEELIN, AssignmentsOnlyWhereLinesAreRead) {
    prueba::define("S", "ENTE", 1);
    EXPECT_EQ(lee("IF 1 > 2 THEN|S = 5|ELSE|S = 7|ENDIF|V S"), std::vector<std::string>{"V 7"});
}

TEST_F(LEELIN, LoopVariableAlreadyAParameter) {
    prueba::define("I", "ENTE", 9);
    EXPECT_EQ(lee("DO I 1 2|A I|ENDDO|Z I"), std::vector<std::string>{"Z 9"});
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(logs_->avs(), msj::kDoVariableDefinida));
    EXPECT_EQ(input::params_lenguaje.NPARG, 1);
}

// The loop variable needs a free place in the parameter table. With none left the loop is refused
// with its body, and the existing parameters stay in place.
TEST_F(LEELIN, FullParameterTable) {
    for (int i = 1; i <= input::kMaxParametros; ++i) prueba::define("P" + std::to_string(i), "ENTE", i);
    EXPECT_EQ(lee("DO I 1 2|A I|ENDDO|Z"), std::vector<std::string>{"Z"});
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(logs_->avs(), msj::kDoTablaLlena));
    EXPECT_EQ(input::params_lenguaje.NPARG, input::kMaxParametros);
}

// A body may hold 100 lines. Two passes of 100 plus Z make 201 lines, so index 99 is the last line
// of the first pass and 199 the last of the second. With 101 lines the loop is refused whole, not
// cut short, and its variable does not stay in the table.
TEST_F(LEELIN, BodyOfAHundredLines) {
    for (const int n : {100, 101}) {
        SCOPED_TRACE(n);
        limpia();
        std::vector<std::string> registros = {"DO I 1 2"};
        for (int k = 1; k <= n; ++k) registros.push_back("L" + std::to_string(k) + " I");
        registros.insert(registros.end(), {"ENDDO", "Z"});
        abre(registros);
        const std::vector<std::string> lineas = lee_todo();
        if (n == 100) {
            ASSERT_EQ(lineas.size(), 201U);
            EXPECT_EQ(lineas[0], "L1 1");
            EXPECT_EQ(lineas[99], "L100 1");
            EXPECT_EQ(lineas[199], "L100 2");
            EXPECT_EQ(store::estado_general.IESTADO, 0);
        } else {
            EXPECT_EQ(lineas, std::vector<std::string>{"Z"});
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            EXPECT_TRUE(prueba::contiene(logs_->avs(), msj::kDoLargo));
            EXPECT_EQ(input::params_lenguaje.NPARG, 0);
        }
    }
}

// Ten nested IF blocks are accepted and the eleventh is refused, although its condition is true.
// DENTRO is skipped up to the first ENDIF; NIVEL10 then belongs to the tenth level and is
// delivered, and the ten ENDIF lines that follow close the rest before FUERA.
TEST_F(LEELIN, IfNestingLimit) {
    std::vector<std::string> registros;
    for (int k = 1; k <= 11; ++k) registros.push_back("IF 2 > 1 THEN");
    registros.insert(registros.end(), {"DENTRO", "ENDIF", "NIVEL10"});
    for (int k = 1; k <= 10; ++k) registros.push_back("ENDIF");
    registros.push_back("FUERA");
    abre(registros);
    EXPECT_EQ(lee_todo(), (std::vector<std::string>{"NIVEL10", "FUERA"}));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(logs_->avs(), msj::kIfProfundo));
}

TEST_F(LEELIN, LongLines) {
    // 96 letters, a blank and three digits: exactly 100 characters, which must pass without a
    // warning.
    const std::string cien = std::string(96, 'a') + " 123";
    const std::string ciento_uno = std::string(96, 'b') + " 1234";
    // Only 99 characters as written. Setting "=" apart with blanks adds two, so the limit is
    // applied to the spaced line: the final 2 falls off and the fourth field reads 1 instead of
    // 12.
    const std::string espaciada = std::string(94, 'c') + " X=12";  // 101 characters after the spacing
    abre({cien, ciento_uno, espaciada});
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(lector_lineas.IVALCAM(2), 123);
    EXPECT_TRUE(logs_->avs().empty());
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(lector_lineas.IVALCAM(2), 123);  // the 101st character is lost
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), ciento_uno.substr(0, 100));
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(lector_lineas.NCAMPOS, 4);
    EXPECT_EQ(lector_lineas.IVALCAM(4), 1);
    const std::vector<std::string> avs = logs_->avs();
    // Two warnings of five lines each: two of heading, two for the 100 characters kept (79 and 21)
    // and one for what was lost. The lost part is "4" for the first line, at index 4, and "2" for
    // the second, at index 9.
    ASSERT_EQ(avs.size(), 10U);
    EXPECT_EQ(store::recorta(avs[0]), " Linea de más de 100 caracteres");
    EXPECT_EQ(store::recorta(avs[1]), " Se utilizan los 100 primeros:");
    // the 100 characters used, on two lines: none is lost
    EXPECT_EQ(store::recorta(avs[2]), " " + ciento_uno.substr(0, 79));
    EXPECT_EQ(store::recorta(avs[3]), " " + ciento_uno.substr(79, 21));
    EXPECT_EQ(store::recorta(avs[4]), " 4");
    EXPECT_EQ(store::recorta(avs[9]), " 2");
}

// With ECO on, the six records give six echo lines, including the comment and the B that the IF
// skips, although only two lines are delivered. An echo line is a leading blank and the record
// padded to 150 characters: "! nota" has 6, hence 144 blanks.
TEST_F(LEELIN, EchoOfEveryRecord) {
    store::control_ejecucion.ECO = 1;
    EXPECT_EQ(lee("! nota|A = 1 2|IF 1 > 2 THEN|B|ENDIF|C"), (std::vector<std::string>{"A = 1 2", "C"}));
    const std::vector<std::string> evd = logs_->evd();
    ASSERT_EQ(evd.size(), 6U);
    EXPECT_EQ(evd[0], " ! nota" + std::string(144, ' '));
    EXPECT_EQ(store::recorta(evd[3]), " B");
    // The control line is written to the warnings file as well as to the echo.
    EXPECT_TRUE(prueba::contiene(logs_->avs(), " IF 1 > 2 THEN"));
}

TEST_F(LEELIN, EndOfFileMessageAndUnitNotOpen) {
    abre({"A 1"});
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(input::LEELIN(), 1);
    const std::vector<std::string> avs = logs_->avs();
    ASSERT_EQ(avs.size(), 3U);
    EXPECT_EQ(store::recorta(avs[0]), " Fin de archivo de datos de lectura. Unidad:    40");
    // The label takes 10 characters with its blanks, which leaves 70 for the path on a line of 80.
    EXPECT_EQ(store::recorta(avs[1]),
              " archivo: " + std::string(store::ficheros.NFENT.recortado()).substr(0, 70));
    EXPECT_EQ(store::recorta(avs[2]), " Linea:   A 1");
    // Reading again after the end returns 1 once more instead of failing or starting over.
    EXPECT_EQ(input::LEELIN(), 1);

    limpia();
    // With no unit set the reader returns the same 1 as at the end of the file, but writes no
    // message.
    store::ficheros.IUENT = 0;
    EXPECT_EQ(input::LEELIN(), 1);
    EXPECT_TRUE(logs_->avs().empty());
}

// A path longer than a message line is shown whole, wrapped on the lines after "archivo:", never cut.
TEST_F(LEELIN, EndOfFileMessageShowsALongPathWhole) {
    // The two folder names and the file name come to 162 characters with their separators, so the
    // path exceeds two 80-character lines wherever the temporary folder is.
    abre({"A 1"}, std::string(90, 'c') + "/" + std::string(60, 'd'));
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(input::LEELIN(), 1);
    const std::vector<std::string> avs = logs_->avs();
    const std::string ruta(store::ficheros.NFENT.recortado());
    ASSERT_GT(ruta.size(), 160U);
    std::string mostrada;
    std::size_t i = 1;
    ASSERT_TRUE(avs.size() > 2 && store::recorta(avs[1]).starts_with(" archivo:"))
        << ::testing::PrintToString(avs);
    // Rebuilds the path from the log. The first piece is what follows the 9 characters of "
    // archivo:", which may be nothing; each further line loses its leading blank. The condition
    // advances the index before testing it, so the loop stops on the "Linea:" line or at the end
    // of the log.
    for (mostrada = std::string(store::recorta(store::recorta(avs[1]).substr(9)));
         ++i < avs.size() && !avs[i].starts_with(" Linea:");)
        mostrada += store::recorta(avs[i]).substr(1);
    EXPECT_EQ(mostrada, ruta);
    // The index is checked before use because the loop may also have stopped by running out of
    // lines.
    ASSERT_LT(i, avs.size());
    EXPECT_EQ(store::recorta(avs[i]), " Linea:   A 1");
}

// A model file found with ABRARE, positioned with LOCTEX, read with LEELIN: every field's kind and
// value, in UTF-8 with LF and in Windows-1252 with CR LF.
TEST_F(LEELIN, ModelFileBySections) {
    struct Campo {
        const char* tipo;
        double valor;  // DVALCAM, or RVALCAM of a TIRA
        const char* texto;
    };
    using Linea = std::vector<Campo>;
    // The text of a field stays as written while its value is evaluated. With LUZ = 6.5, "2*LUZ"
    // is 13 and "3*LUZ" is 19.5, and H gives the integer 3.
    const std::vector<Linea> nudos = {
        {{"ENTE", 1, "1"}, {"REAL", 0, "0.0"}, {"REAL", 0, "0.0"}},
        {{"ENTE", 2, "2"}, {"REAL", 6.5, "LUZ"}, {"REAL", 0, "0.0"}},
        {{"ENTE", 3, "3"}, {"REAL", 13, "2*LUZ"}, {"ENTE", 3, "H"}},
        {{"ENTE", 4, "4"}, {"REAL", 19.5, "3*LUZ"}, {"ENTE", 3, "H"}},
        {{"ALFA", 0, "*BARRAS"}},
    };
    const std::vector<Linea> barras = {
        {{"ENTE", 1, "I"}, {"ENTE", 1, "I"}, {"ENTE", 2, "I+1"}, {"TIRA", 5.155F, "\"Barra"}},
        {{"ENTE", 2, "I"}, {"ENTE", 2, "I"}, {"ENTE", 3, "I+1"}, {"TIRA", 5.155F, "\"Barra"}},
        {{"ALFA", 0, "*FIN"}},  // X=5 before it is an assignment: it defines X and is not delivered
    };
    auto comprueba = [](const std::vector<Linea>& lineas) {
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(input::LEELIN(), 0);
            // The field count must match before the loop starts, because it indexes the expected
            // fields by the count that was read.
            ASSERT_EQ(lector_lineas.NCAMPOS, static_cast<int>(lineas[i].size()));
            for (int k = 1; k <= lector_lineas.NCAMPOS; ++k) {
                const Campo& c = lineas[i][static_cast<std::size_t>(k - 1)];
                EXPECT_EQ(lector_lineas.TIPCAM(k), c.tipo) << k;
                EXPECT_EQ(lector_lineas.TXT80CAM(k), c.texto) << k;
                if (std::string_view(c.tipo) == "TIRA") {
                    // Both sides are compared as float. The expected number passed through a
                    // double, which holds a float exactly, so exact equality is sound here.
                    EXPECT_EQ(lector_lineas.RVALCAM(k), static_cast<float>(c.valor));
                } else {
                    EXPECT_EQ(lector_lineas.DVALCAM(k), c.valor) << k;
                }
            }
        }
    };
    constexpr std::array<std::int32_t, 1> kAvisos{1};
    for (const char* archivo : {"modelo.ptk", "modelo_cp1252_crlf.ptk"}) {
        SCOPED_TRACE(archivo);
        limpia();
        // The order of these definitions fixes the places in the table: LUZ, H and NV take 1 to 3,
        // so the X assigned in the file lands in place 4, which is checked below.
        prueba::define("LUZ", "REAL", 6.5);
        prueba::define("H", "ENTE", 3);
        prueba::define("NV", "ENTE", 2);
        const std::string nombre = std::string(PONTREK_FIXTURES) + "/input/lenguaje/" + archivo;
        int unidad = 0;
        ASSERT_EQ(input::ABRARE(nombre, "F", unidad), 0);
        // The unit number is chosen by ABRARE, so it must be handed to the reader before the first
        // LEELIN; the searches use the same unit.
        store::ficheros.IUENT = unidad;
        store::ficheros.NFENT = nombre;
        std::int32_t encontrado = -1;
        ASSERT_EQ(input::LOCTEX(nombre, "*NUDOS", "//", "//", "TEXTO", unidad, kAvisos, encontrado), 0);
        ASSERT_EQ(encontrado, 0);
        comprueba(nudos);
        // the file stands after *BARRAS: the search runs on to the end and again from the first line
        ASSERT_EQ(input::LOCTEX(nombre, "*BARRAS", "//", "//", "TEXTO", unidad, kAvisos, encontrado), 0);
        ASSERT_EQ(encontrado, 0);
        comprueba(barras);
        // *FIN was the last line, so the file is now at its end; the next search must still find
        // its section by starting again from the top.
        EXPECT_EQ(input::LEELIN(), 1);
        EXPECT_EQ(input::params_lenguaje.NPARG, 4);  // the loop variable has gone; X was added
        EXPECT_EQ(input::params_lenguaje.NOMPARG(4), "X");
        EXPECT_EQ(input::params_lenguaje.VALPARG(4), 5.0);
        ASSERT_EQ(input::LOCTEX(nombre, "*PARAMETROS_CONTROL_PROBLEMA", "//", "//", "TEXTOC", unidad, kAvisos,
                                encontrado),
                  0);
        ASSERT_EQ(encontrado, 0);
        ASSERT_EQ(input::LEELIN(), 0);
        EXPECT_EQ(lector_lineas.TIPCAM(2), "TIRA");
        // The length counts characters and not bytes: the accented letter takes two bytes in UTF-8
        // and one in Windows-1252, yet both files must give 20.
        EXPECT_EQ(lector_lineas.RVALCAM(2), 20.095F);  // "Pórtico de dos vanos": 20 characters from column 9
        EXPECT_EQ(lector_lineas.TXT24CAM(2), "\"Pórtico de dos vanos");
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

}  // namespace

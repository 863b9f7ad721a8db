// The general-parameter block and assignments: the block read from a model file (definitions, the
// decoder's assignments inside it, expressions, control lines, its end at the next "*" line, both
// header spellings, a missing block), its failures with their messages (reserved names, long names,
// lines of another form, a ">" line, the end of the file, a full table), and LecParamsG "VARS" on
// single lines (kinds and values, lists, names that are not plain words).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "tests/input/lenguaje_prueba.h"

namespace {

using input::lector_lineas;
using input::params_lenguaje;

// The closing message of a failed parameter block. It is taken from the program's own constant, so
// a change of its wording does not break these tests.
const std::string kFin(input::mensaje_parametros::kFinParametros);

// The generated comparison is exact, also for the double. Expected values must be written just as
// the table holds them, with no tolerance.
struct Parametro {
    std::string nombre;
    std::string tipo;
    double valor;
    bool operator==(const Parametro&) const = default;
};

// Copies the used part of the shared table, which counts from 1, in order of definition. Names and
// kinds are trimmed because the comparison is with plain strings.
std::vector<Parametro> tabla() {
    std::vector<Parametro> t;
    for (int i = 1; i <= params_lenguaje.NPARG; ++i)
        t.push_back({std::string(params_lenguaje.NOMPARG(i).recortado()),
                     std::string(params_lenguaje.TIPPARG(i).recortado()), params_lenguaje.VALPARG(i)});
    return t;
}

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as Parametro. Without it a failed comparison would print raw bytes.
void PrintTo(const Parametro& p, std::ostream* os) { *os << p.nombre << " " << p.tipo << " " << p.valor; }

class LecParamsG : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        limpia();
    }
    // Also called inside the loops, so that parameters, IESTADO and messages of one case do not
    // reach the next. emplace destroys the old log capture before it builds the new one.
    void limpia() {
        prueba::reinicia_todo();
        logs_.emplace();
    }
    // Needs logs_ to hold a value, which SetUp ensures through limpia.
    std::vector<std::string> avs() const { return logs_->avs(); }
    std::optional<prueba::Registros> logs_;
};

struct CasoBloque {
    const char* id;
    std::vector<std::string> registros;
    std::vector<Parametro> parametros;
    // 1 when an error was flagged. Some cases print a message and still expect 0.
    int iestado;
    std::vector<std::string> mostradas;  // lines the warnings file must show
    const char* linea;                   // the current line afterwards
};

// In case 1, H is 12.5 / 4 = 3.125. In case 4, 0.1 is kept in single precision and so expected as
// 0.1F, while 0.1D0 keeps double precision. In case 5, 1 > 2 is false, so only the ELSE value 8 is
// stored. Cases 6 to 9 flag an error but go on to read the rest of the block. Cases 11 and 12
// print a message and leave IESTADO at 0. In case 10 the last line read stays current.
const CasoBloque kBloques[] = {
    {"1 expression",
     {"*CONTROL", "*PARAMETROS_GENERALES", "LUZ = 12.5", "N = 4", "H = LUZ/N", "*NUDOS", "1 0 0"},
     {{"LUZ", "REAL", 12.5}, {"N", "ENTE", 4.0}, {"H", "REAL", 3.125}},
     0,
     {},
     "*NUDOS"},
    {"2 reassigned",
     {"*PARAMETROS_GENERALES", "LUZ = 12.5", "LUZ = 10", "*FIN"},
     {{"LUZ", "REAL", 10.0}},
     0,
     {},
     "*FIN"},
    {"3 header with a blank",
     {"*PARAMETROS GENERALES", "D1 = 1D0", "*FIN"},
     {{"D1", "DOBL", 1.0}},
     0,
     {},
     "*FIN"},
    {"4 kinds",
     {"*PARAMETROS_GENERALES", "R = 0.1", "D = 0.1D0", "E = 123456789", "LONGITU8=1", "*FIN"},
     {{"R", "REAL", static_cast<double>(0.1F)},
      {"D", "DOBL", 0.1},
      {"E", "ENTE", 123456789.0},
      {"LONGITU8", "ENTE", 1.0}},
     0,
     {},
     "*FIN"},
    {"5 control lines and comments",
     {"*PARAMETROS_GENERALES", "! comentario", "IF 1 > 2 THEN", "Z = 9", "ELSE", "Z = 8 ! otro", "ENDIF",
      "*FIN"},
     {{"Z", "ENTE", 8.0}},
     0,
     {},
     "*FIN"},
    {"6 reserved name",
     {"*PARAMETROS_GENERALES", "CA = 1", "B = 2", "*FIN"},
     {{"B", "ENTE", 2.0}},
     1,
     {" Nombre de Variable:CA reservado",
      " Nombres reservados:", "   L        P        A        a        CA       CAR      LIBE     DX",
      "   DY       DZ       GX       GY       GZ       DO       ENDDO    IF",
      "   THEN     ENDIF    GOTO     EXIT     CYCLE    e        d        sqrt",
      "   int      nint     abs      sin      cos      tan      sinh     cosh",
      "   tanh     asin     acos     atan", kFin},
     "*FIN"},
    {"7 name of 9 characters",
     {"*PARAMETROS_GENERALES", "LONGITUD9 = 1", "*FIN"},
     {},
     1,
     {"Excedido el máximo de caracteres de Variable", "Número máximo de caracteres permitido     8",
      "   Línea: LONGITUD9 = 1", kFin},
     "*FIN"},
    {"8 blanks around an operator",
     {"*PARAMETROS_GENERALES", "H = 2", "M = 2 * H", "Q = 2*H", "*FIN"},
     {{"H", "ENTE", 2.0}, {"Q", "ENTE", 4.0}},
     1,
     {" Error en Parámetro General: M", "   Línea: M = 2 * H", kFin},
     "*FIN"},
    {"9 a > line is no end",
     {"*PARAMETROS_GENERALES", "A1 = 1", ">NUDOS", "B = 2", "*FIN"},
     {{"A1", "ENTE", 1.0}, {"B", "ENTE", 2.0}},
     1,
     {" Error en Parámetro General: >NUDOS", kFin},
     "*FIN"},
    {"10 end of file", {"*PARAMETROS_GENERALES", "A1 = 1"}, {{"A1", "ENTE", 1.0}}, 1, {kFin}, "A1 = 1"},
    {"11 not a plain word",
     {"*PARAMETROS_GENERALES", "5 X", "A1 = 1", "*FIN"},
     {{"A1", "ENTE", 1.0}},
     0,
     {"Error LecParamsG, en la lectura de Parámetro General", "   Línea: 5 X",
      "El nombre tiene que ser alfanumérico *5   *"},
     "*FIN"},
    {"12 assignment to a number",
     {"*PARAMETROS_GENERALES", "5 = 3", "*FIN"},
     {},
     0,
     {"Error LecParamsG, en la lectura de Variable", "   Línea: 5 = 3",
      "El nombre tiene que ser alfanumérico *5   *"},
     "*FIN"},
};

TEST_F(LecParamsG, Block) {
    for (const CasoBloque& c : kBloques) {
        SCOPED_TRACE(c.id);
        limpia();
        prueba::abre_modelo(carpeta_, c.registros);
        input::LecParamsG("INIP");
        EXPECT_EQ(tabla(), c.parametros);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        // Assignments are left on whatever the outcome of the block, also after errors, so the
        // lines read later are applied too.
        EXPECT_EQ(lector_lineas.ASIGACT, 1);
        EXPECT_EQ(lector_lineas.LINLEC.recortado(), c.linea);
        // The local name hides the method, hence the this-> in the call.
        const std::vector<std::string> avs = this->avs();
        for (const std::string& m : c.mostradas) EXPECT_TRUE(prueba::muestra(avs, m)) << m;
        // The closing message and the error flag go together: a block that ends with IESTADO 0
        // must not show it.
        if (c.iestado == 0) {
            EXPECT_FALSE(prueba::muestra(avs, kFin));
        }
    }
}

TEST_F(LecParamsG, BlockReadAfterAssignmentsWereOn) {
    // the block's own lines are applied by the reader's decodes even when ASIGACT was 0 before
    prueba::abre_modelo(carpeta_,
                        {"*PARAMETROS_GENERALES", "A1 = 1", "*FIN", "A1 = 5", "B1 = 7", "DATO A1 B1"});
    input::LecParamsG("INIP");
    // One call passes over both assignments after the block, applies them, and stops at the first
    // line that is not an assignment.
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "DATO A1 B1");
    // Fields 2 and 3 were written as the names A1 and B1. They come out as numbers because the
    // decoder puts in the current values, 5 and not the block's 1 for A1.
    EXPECT_EQ(lector_lineas.IVALCAM(2), 5);
    EXPECT_EQ(lector_lineas.IVALCAM(3), 7);
    // A new value for a known name replaces the old one in its place, while a new name is added at
    // the end.
    EXPECT_EQ(tabla(), (std::vector<Parametro>{{"A1", "ENTE", 5.0}, {"B1", "ENTE", 7.0}}));
}

TEST_F(LecParamsG, MissingBlockEmptiesTheTable) {
    // Two old entries are needed first, or an empty table afterwards would prove nothing.
    prueba::define("VIEJO", "REAL", 1.5);
    prueba::define("OTRO", "ENTE", 2);
    prueba::abre_modelo(carpeta_, {"*CONTROL", "X = 1", "*NUDOS"});
    input::LecParamsG("INIP");
    EXPECT_EQ(params_lenguaje.NPARG, 0);
    // The slots themselves are cleared, not just the count: the first name is blank and the second
    // value is 0.
    EXPECT_EQ(params_lenguaje.NOMPARG(1).recortado(), "");
    EXPECT_EQ(params_lenguaje.VALPARG(2), 0.0);
    // A model without the block is valid: no error and no message. The "X = 1" under "*CONTROL" is
    // not taken as a parameter either.
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lector_lineas.ASIGACT, 1);
    EXPECT_TRUE(avs().empty());
}

TEST_F(LecParamsG, HundredAndFirstParameter) {
    std::vector<std::string> registros = {"*PARAMETROS_GENERALES"};
    // One assignment more than the table holds, P1 to P101 with the limit of 100 that the message
    // below shows.
    for (int i = 1; i <= input::kMaxParametros + 1; ++i)
        registros.push_back("P" + std::to_string(i) + " = " + std::to_string(i));
    registros.push_back("*FIN");
    prueba::abre_modelo(carpeta_, registros);
    input::LecParamsG("INIP");
    EXPECT_EQ(params_lenguaje.NPARG, input::kMaxParametros);
    // The last slot still holds P100, so the extra parameter is refused and does not overwrite an
    // earlier one.
    EXPECT_EQ(params_lenguaje.NOMPARG(input::kMaxParametros), "P100");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::muestra(avs(), "Excedido el número máximo de Variable"));
    EXPECT_TRUE(prueba::muestra(avs(), "Número máximo permitido:  100"));
    EXPECT_TRUE(prueba::muestra(avs(), kFin));
}

// With a mode other than "INIP" the table is not emptied and no header is looked for. P survives,
// Q is read from the current line onwards, and reading stops at "*FIN", so R is never defined.
TEST_F(LecParamsG, OtherModeReadsFromTheCurrentPosition) {
    prueba::define("P", "ENTE", 1);
    prueba::abre_modelo(carpeta_, {"Q = 2", "*FIN", "*PARAMETROS_GENERALES", "R = 3"});
    input::LecParamsG("OTRO");
    EXPECT_EQ(tabla(), (std::vector<Parametro>{{"P", "ENTE", 1.0}, {"Q", "ENTE", 2.0}}));
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "*FIN");
}

// --- VARS: one line ---

TEST_F(LecParamsG, VarsOnOneLine) {
    struct Caso {
        const char* id;
        const char* linea;
        std::vector<Parametro> parametros;
        int iestado;
        std::vector<std::string> mostradas;
    };
    // Present in every case, so a refused line can be seen to leave the existing table as it was.
    const Parametro p0{"P0", "ENTE", 1.0};
    // 3/2 gives 1.5 as REAL, not the integer 1. P0 is already a parameter, so on the left of "P0 =
    // Y" it no longer counts as a plain word: a message is printed but IESTADO stays 0. Y is
    // undefined, so "X = Y" has no value to store and is an error. The message shows the name in a
    // field of four characters, hence "*P0  *".
    const Caso casos[] = {
        {"integer", "X = 3", {p0, {"X", "ENTE", 3.0}}, 0, {}},
        {"expression", "X = 3/2", {p0, {"X", "REAL", 1.5}}, 0, {}},
        {"a parameter's name is no plain word",
         "P0 = Y",
         {p0},
         0,
         {"El nombre tiene que ser alfanumérico *P0  *"}},
        {"another form", "X = Y", {p0}, 1, {" Error en Variable: X", "   Línea: X = Y", kFin}},
        {"four fields", "X = 3 4", {p0}, 1, {" Error en Variable: X"}},
        {"12 characters",
         "ABCDEFGHIJKLMN = 1",
         {p0},
         1,
         {"Excedido el máximo de caracteres de Variable", "   Línea: ABCDEFGHIJKLMN = 1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        limpia();
        // This must follow limpia, which empties the table, and come before the decode, which
        // looks at the names already defined.
        prueba::define("P0", "ENTE", 1);
        prueba::decodifica(c.linea);  // ASIGACT 0: the decoder applies nothing
        input::LecParamsG("VARS");
        EXPECT_EQ(tabla(), c.parametros);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        EXPECT_EQ(lector_lineas.ASIGACT, 1);
        const std::vector<std::string> avs = this->avs();
        for (const std::string& m : c.mostradas) EXPECT_TRUE(prueba::muestra(avs, m)) << m;
    }
}

TEST_F(LecParamsG, ReservedNamesCaseKept) {
    // The loop runs over the program's own list, so a name added there is covered without a change
    // here.
    for (const std::string_view nombre : input::NombresReservados) {
        SCOPED_TRACE(nombre);
        limpia();
        prueba::decodifica(std::string(nombre) + " = 1");
        input::LecParamsG("VARS");
        EXPECT_EQ(params_lenguaje.NPARG, 0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::muestra(avs(), " Nombre de Variable:" + std::string(nombre) + " reservado"));
    }
    // These are accepted because the match takes the whole name and respects case: "Ca", "E" and
    // "SQRT" differ from reserved names only in case, while "LL" and "DOS" merely begin with one.
    for (const char* nombre : {"Ca", "E", "SQRT", "LL", "DOS"}) {
        SCOPED_TRACE(nombre);
        limpia();
        prueba::decodifica(std::string(nombre) + " = 1");
        input::LecParamsG("VARS");
        EXPECT_EQ(params_lenguaje.NPARG, 1);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

TEST_F(LecParamsG, VarsDefinesNamedLists) {
    prueba::decodifica("PILAS = {4 2}");
    input::LecParamsG("VARS");
    // A list is kept apart from the parameters, so the table stays empty and the list is found
    // through BUSLIS.
    EXPECT_EQ(params_lenguaje.NPARG, 0);
    int hallada = 0, indice = 0, longitud = 0;
    input::BUSLIS("PILAS", hallada, indice, longitud);
    EXPECT_EQ(hallada, 1);
    EXPECT_EQ(longitud, 2);
    // with assignments on, a saved list's name may be redefined by name = {items}
    lector_lineas.ASIGACT = 1;
    // No call to LecParamsG follows: with assignments on, the decoder itself redefines the list.
    // "1 A 5" is a range that expands to 1, 2, 3, 4, 5, so the length goes from 2 to 5.
    prueba::decodifica("PILAS = {1 A 5}");
    EXPECT_EQ(lector_lineas.LINCONS, 1);
    input::BUSLIS("PILAS", hallada, indice, longitud);
    EXPECT_EQ(longitud, 5);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // Checked before the next line is decoded, because that one does print a message.
    EXPECT_TRUE(avs().empty());
    // a LIST line with assignments on: the name must be a plain word, and the list is defined all
    // the same by the list-definition rule
    prueba::decodifica("LISTAPIL = {1 2}");
    // The message shows only the first four characters of "LISTAPIL". It is no more than a
    // message: the list is still stored with its 2 items and IESTADO stays 0.
    EXPECT_TRUE(prueba::muestra(avs(), "El nombre tiene que ser alfanumérico *LIST*"));
    input::BUSLIS("LISTAPIL", hallada, indice, longitud);
    EXPECT_EQ(longitud, 2);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lector_lineas.LINLIST, 1);
}

}  // namespace

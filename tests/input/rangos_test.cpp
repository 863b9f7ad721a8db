// The valid ranges of the settings groups (input/rangos.cpp): a value against its range on the edges,
// NaN and infinities; the refusal's text and line; bounds out of order; the words of a text setting;
// where a namelist group gives each key; a whole group checked with its words and the keys left out.
#include "input/rangos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

class Rangos : public prueba::PruebaConArchivos {
  protected:
    // The log files are opened last because the reset closes every unit; opened earlier, they
    // would not record the warnings under test.
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        logs_.emplace();
    }
    // The warnings shown so far, without the record's leading blank.
    [[nodiscard]] std::vector<std::string> mostradas() const {
        std::vector<std::string> r;
        // Drops the first character and then the trailing blanks of the record, so the expected
        // texts can be written without padding. A completely empty record would make substr throw.
        for (const std::string& s : logs_->avs())
            r.emplace_back(store::recorta(std::string_view(s).substr(1)));
        return r;
    }
    // Optional because it must be built in the middle of SetUp, after the reset, and not together
    // with the fixture.
    std::optional<prueba::Registros> logs_;
};

// The numbers are the lower and upper bounds, and a final `true` excludes the lower one. A bound
// of 1e300 stands for no limit in the refusal text: FACTOR is described as "> 0" and SUMA as any
// finite number, while NCUENTA and PROB show both bounds.
constexpr input::RangoAjuste kTabla[] = {
    {"NCUENTA", 1, 500}, {"FACTOR", 0, 1e300, true}, {"SUMA", -1e300, 1e300}, {"PROB", 0, 1}};

TEST_F(Rangos, ValoresEnLosBordesNaNEInfinitos) {
    struct Caso {
        const char* id;
        const char* clave;
        double valor;
        const char* rechazo;  // nullptr: accepted
    };
    // The NaN rows matter because NaN compares false with both bounds: a check that merely asked
    // whether the value lies below the minimum or above the maximum would accept it. The
    // infinities must be refused even where the text shows no upper limit. The value 2000000000
    // also checks that a large whole number is printed in full, without an exponent.
    const Caso casos[] = {
        {"1.1 minimo", "NCUENTA", 1, nullptr},
        {"1.2 maximo", "NCUENTA", 500, nullptr},
        {"1.3 bajo el minimo", "NCUENTA", 0, "** ERROR ** NCUENTA = 0 no válido (válido: [1, 500])"},
        {"1.4 sobre el maximo", "NCUENTA", 2000000000,
         "** ERROR ** NCUENTA = 2000000000 no válido (válido: [1, 500])"},
        {"1.5 negativo", "NCUENTA", -1, "** ERROR ** NCUENTA = -1 no válido (válido: [1, 500])"},
        {"2.1 minimo excluido", "FACTOR", 0, "** ERROR ** FACTOR = 0 no válido (válido: > 0)"},
        {"2.2 sobre el minimo", "FACTOR", 1e-300, nullptr},
        {"2.3 muy grande", "FACTOR", 1e299, nullptr},
        {"2.4 infinito", "FACTOR", kInf, "** ERROR ** FACTOR = Infinity no válido (válido: > 0)"},
        {"3.1 cualquiera", "SUMA", -3.5e12, nullptr},
        {"3.2 NaN", "SUMA", std::nan(""),
         "** ERROR ** SUMA = NaN no válido (válido: cualquier número finito)"},
        {"3.3 menos infinito", "SUMA", -kInf,
         "** ERROR ** SUMA = -Infinity no válido (válido: cualquier número finito)"},
        {"4.1 fraccion", "PROB", 1.5, "** ERROR ** PROB = 1.5 no válido (válido: [0, 1])"},
        {"4.2 NaN", "PROB", std::nan(""), "** ERROR ** PROB = NaN no válido (válido: [0, 1])"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The state has to be renewed for each row: `mostradas` returns all warnings so far, and
        // an accepted row expects none and IESTADO at 0 even right after a refused one.
        reinicia_fila();
        const int r = input::comprueba_ajuste(kTabla, c.clave, c.valor, "Línea 7: CLAVE = valor");
        EXPECT_EQ(r, c.rechazo ? 1 : 0);
        EXPECT_EQ(store::estado_general.IESTADO, c.rechazo ? 1 : 0);
        const std::vector<std::string> l = mostradas();
        if (c.rechazo) {
            // A refusal shows two warnings in this order: the reason, then the input line exactly
            // as the caller passed it.
            EXPECT_EQ(l, (std::vector<std::string>{c.rechazo, "Línea 7: CLAVE = valor"}));
        } else {
            EXPECT_TRUE(l.empty()) << testing::PrintToString(l);
        }
    }
}

TEST_F(Rangos, RechazoSinLineaYClaveSinFila) {
    // With an empty line text the refusal is a single warning; no blank second one follows it.
    EXPECT_EQ(input::comprueba_ajuste(kTabla, "PROB", -0.1, ""), 1);
    EXPECT_EQ(mostradas(), (std::vector<std::string>{"** ERROR ** PROB = -0.1 no válido (válido: [0, 1])"}));
    // A numeric setting without its row is a bug of the table: VERIFICA ends the program.
    EXPECT_THROW(static_cast<void>(input::comprueba_ajuste(kTabla, "OTRA", 1, "")), store::FinPrograma);
}

TEST_F(Rangos, LimitesFueraDeOrdenYPalabras) {
    // Equal bounds are in order: 0.6 and 0.6 pass, and the refusal needs a minimum strictly above
    // the maximum, such as 3.5 over 3.
    EXPECT_EQ(input::comprueba_orden("A1MIN", 0.6, "A1MAX", 0.6, "Línea 3: x"), 0);
    EXPECT_EQ(input::comprueba_orden("A1MIN", 3.5, "A1MAX", 3, "Línea 3: A1MAX= 3 A1MIN= 3.5"), 1);
    constexpr std::string_view kFormas[] = {"RepB", "Coef"};
    // Trailing blanks do not count when a word is compared, but case does: "Coef" padded to eight
    // passes and "coef" is refused.
    EXPECT_EQ(input::comprueba_palabra("TIPOFT", "Coef    ", kFormas, "Línea 4: x"), 0);
    EXPECT_EQ(input::comprueba_palabra("TIPOFT", "coef", kFormas, "Línea 4: TIPOFT = 'coef'"), 1);
    // There is no reset between the four calls, so the two refusals appear together in call order,
    // and the two accepted calls must have added nothing.
    EXPECT_EQ(mostradas(),
              (std::vector<std::string>{
                  "** ERROR ** A1MIN = 3.5 mayor que A1MAX = 3", "Línea 3: A1MAX= 3 A1MIN= 3.5",
                  "** ERROR ** TIPOFT = 'coef' no válido (válido: RepB, Coef)", "Línea 4: TIPOFT = 'coef'"}));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// A group over several lines, with a comment, a quoted text that looks like a key, a key given twice, an
// array element, another group before it and a key written after its end.
TEST_F(Rangos, LineasDeUnGrupoYSuComprobacion) {
    const std::string ruta = logs_->carpeta().archivo("grupo.ptk");
    prueba::escribe_archivo(ruta,
                            "&OTRO NCUENTA = 9 /\n"
                            "titulo\n"
                            "&grupo ncuenta = 600, ! FACTOR = 1\n"
                            "  NOMBRE = 'SUMA = 1', TABLA(2) = 5,\n"
                            "  NCUENTA= 7, FACTOR = -2 /\n"
                            "SUMA = 3\n");
    ASSERT_EQ(
        fileio::abre(40, ruta, fileio::Forma::formateado, fileio::Estado::old, 0, fileio::Acceso::lectura),
        0);
    // The array starts as 1, 0, 1, all within the range [0, 1] used below. TABLA(2) counts from 1
    // and changes the middle element, which makes 5 the one value out of range.
    std::int32_t ncuenta = 0, tabla[3] = {1, 0, 1};
    double factor = 1, suma = 0;
    store::Texto<8> nombre;
    // The keys refer to the local variables above and do not hold values of their own: `lee_grupo`
    // writes through them and `comprueba_grupo` later checks what was written. The variables must
    // therefore outlive this vector.
    const std::vector<fileio::Clave> claves = {{"NCUENTA", fileio::Enteros{std::span(&ncuenta, 1)}},
                                               {"FACTOR", fileio::Reales{std::span(&factor, 1)}},
                                               {"SUMA", fileio::Reales{std::span(&suma, 1)}},
                                               {"TABLA", fileio::Enteros{std::span(tabla)}},
                                               {"NOMBRE", fileio::Textos{nombre.datos(), 8}}};
    // The result has one text per key, in the order of `claves` and not of the file, with an empty
    // text for a key the group does not give. `comprueba_grupo` takes both lists, so they must
    // stay in step.
    const std::vector<std::string> lineas = input::lineas_grupo(40, "GRUPO", claves);
    EXPECT_EQ(lineas, (std::vector<std::string>{"Línea 5:   NCUENTA= 7, FACTOR = -2 /",
                                                "Línea 5:   NCUENTA= 7, FACTOR = -2 /", "",
                                                "Línea 4:   NOMBRE = 'SUMA = 1', TABLA(2) = 5,",
                                                "Línea 4:   NOMBRE = 'SUMA = 1', TABLA(2) = 5,"}));
    std::string dato;
    // Puts the unit back at its start, so the group is searched for from the first line wherever
    // the pass above left off.
    ASSERT_EQ(fileio::rebobina(40), 0);
    ASSERT_EQ(fileio::lee_grupo(40, "GRUPO", claves, dato), 0);
    // FACTOR was read as -2, below its minimum of 0, so its absence from the refusals below is due
    // to the list of omitted keys alone. NCUENTA = 7 is in range, and SUMA keeps its initial 0,
    // which is also allowed.
    constexpr input::RangoAjuste kRangosGrupo[] = {
        {"NCUENTA", 1, 500}, {"FACTOR", 0, 1e300}, {"SUMA", 0, 1}, {"TABLA", 0, 1}};
    constexpr std::string_view kNombres[] = {"UNO", "DOS"};
    const input::PalabrasAjuste palabras[] = {{"NOMBRE", kNombres}};
    // TABLA(2) = 5 refused once for the key; FACTOR left out; NOMBRE not among its words.
    const std::string_view omitidas[] = {"FACTOR"};
    // The result counts the refusals, here one for TABLA and one for NOMBRE. The key without a
    // range row, NOMBRE, is a text and is checked against its words instead.
    EXPECT_EQ(input::comprueba_grupo(claves, lineas, kRangosGrupo, palabras, omitidas), 2);
    EXPECT_EQ(mostradas(),
              (std::vector<std::string>{"** ERROR ** TABLA = 5 no válido (válido: [0, 1])",
                                        "Línea 4:   NOMBRE = 'SUMA = 1', TABLA(2) = 5,",
                                        "** ERROR ** NOMBRE = 'SUMA = 1' no válido (válido: UNO, DOS)",
                                        "Línea 4:   NOMBRE = 'SUMA = 1', TABLA(2) = 5,"}));
    // A group that is not in the file is no error here: the result still has one text per key, all
    // of them empty.
    EXPECT_EQ(input::lineas_grupo(40, "NINGUNO", claves), std::vector<std::string>(claves.size()));
}

}  // namespace

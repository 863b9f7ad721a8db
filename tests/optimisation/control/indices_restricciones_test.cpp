// tests/optimisation/control/indices_restricciones_test.cpp: the restriction index tables. MRESTI's marks
// for each order word and list (only 1s, never clearing), its error records; BUSRES's threshold on
// values whose counts are worked by hand (the reduction example: values 0.5, 0.01, -0.2, 0.04, 0.3, 0.02
// with target 3 give 0.02); RESTRE's flags and counts on values placed at fractions of the tolerance,
// and its summary compared byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "store/store.h"
#include "tests/optimisation/control/control_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba_control::crea_arreglo;
using prueba_control::lee;
using Flags = std::vector<std::int32_t>;

// Every expected row in the MRESTI tests is worked out for these two sizes, so changing either
// means reworking the tables.
constexpr int kNres = 6, kNr0 = 2;

// A design problem of six restrictions, the first two always evaluated, and IRES as given.
void prepara(const Flags& ires = Flags(kNres, 0)) {
    // The reset runs first, so each table row starts from an empty state; the program's prefix is
    // then made current before the arrays are created under it.
    prueba::reinicia_todo();
    prueba_control::prefijo_programa();
    crea_arreglo<std::int32_t>(design::kContadoresDiseno, {kNres, kNr0, 3}, 6);
    crea_arreglo<std::int32_t>(control::kEvaluarRestriccion, ires, kNres);
}

// Each row rebuilds the state, runs one order word and compares the whole of IRES, so a mark set
// or lost at an unexpected position also fails.
TEST(MRESTI, MarksByOrderWord) {
    struct Caso {
        const char* id;
        const char* orden;
        Flags antes;
        // Kept apart from irdc because having no list is a case of its own: with no IRDC at all,
        // "RESD" marks all six restrictions.
        bool con_irdc;
        Flags irdc;
        bool compartida;  // IRDC under the shared prefix
        // How many leading entries of indr count, stored as the first entry of mp::kControl. With
        // m = 2 and {5, 3, 1}, restrictions 5 and 3 are marked and 1 is not.
        int m;
        // Restriction numbers in indr start at 1. Where it is empty, neither it nor mp::kControl
        // is created, so the "RESD" rows also show that this order needs neither array.
        Flags indr, despues;
    };
    const Flags nada(kNres, 0);
    // In "RESD lista", {4, 6, 9} marks 4 and 6, passes over 9 because there are only six
    // restrictions, and still marks 1 and 2, which the list does not name: {1, 1, 0, 1, 0, 1}.
    const Caso casos[] = {
        {"RESD sin IRDC", "RESD", nada, false, {}, false, 0, {}, {1, 1, 1, 1, 1, 1}},
        {"RESD lista de NRES", "RESD", nada, true, {1, 1, 1, 1, 1, 1}, false, 0, {}, {1, 1, 1, 1, 1, 1}},
        // The store holds no array of first dimension 0 (the list reader makes none for an empty list):
        // a list naming none of the optional restrictions stands for it.
        {"RESD lista sin opcionales", "RESD", nada, true, {0}, false, 0, {}, {1, 1, 0, 0, 0, 0}},
        {"RESD lista", "RESD", nada, true, {4, 6, 9}, false, 0, {}, {1, 1, 0, 1, 0, 1}},
        {"RESD lista compartida", "RESD", nada, true, {5}, true, 0, {}, {1, 1, 0, 0, 1, 0}},
        {"RESD no borra", "RESD", {0, 0, 1, 0, 0, 0}, true, {5}, false, 0, {}, {1, 1, 1, 0, 1, 0}},
        {"RESO m = 0", "RESO", nada, false, {}, false, 0, {4}, nada},
        {"RESO", "RESO", {0, 1, 0, 0, 0, 0}, false, {}, false, 2, {5, 3, 1}, {0, 1, 1, 0, 1, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara(c.antes);
        if (c.con_irdc) {
            if (c.compartida) {
                ASSERT_EQ(store::PONPREF("####", "####"), 0);
            }
            crea_arreglo<std::int32_t>(control::kRestriccionesConsiderar, c.irdc,
                                       static_cast<int>(c.irdc.size()));
            // Puts the program's prefix back before the call, so in the shared row MRESTI has to
            // find under "####" a list that the current prefix does not hold.
            prueba_control::prefijo_programa();
        }
        if (!c.indr.empty()) {
            crea_arreglo<std::int32_t>(control::kRestriccionesOptimizador, c.indr,
                                       static_cast<int>(c.indr.size()));
            crea_arreglo<std::int32_t>(mp::kControl, {c.m, 0, 3, 0, 0, 0}, 6);
        }
        EXPECT_EQ(control::MRESTI(c.orden), 0);
        EXPECT_EQ(lee<std::int32_t>(control::kEvaluarRestriccion), c.despues);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

TEST(MRESTI, UnknownOrderWord) {
    // A mix of 0s and 1s shows both a wrongly set and a wrongly cleared mark. Even the first two
    // restrictions, which "RESD" always marks, must stay as they were.
    const Flags antes{0, 1, 0, 0, 1, 0};
    prepara(antes);
    prueba::Registros registros;
    EXPECT_EQ(control::MRESTI("REST"), 1);
    EXPECT_EQ(lee<std::int32_t>(control::kEvaluarRestriccion), antes);
    const auto err = registros.err();
    // Stops the test here if there are fewer than two records, since the next lines index err[0]
    // and err[1].
    ASSERT_GE(err.size(), 2u);
    EXPECT_EQ(err[0], " **ERROR**");
    EXPECT_EQ(err[1], " Operacion *REST* no valida");
    EXPECT_TRUE(prueba::irrecuperable(err, "ERESTI"));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

TEST(MRESTI, MissingArrays) {
    struct Caso {
        const char* orden;
        store::Nombre falta;
    };
    // The last row pairs an unknown word with a missing IRES. It expects the record under
    // "MRESTI", not the "ERESTI" of an unknown word, so the missing array is reported ahead of the
    // bad word.
    const Caso casos[] = {{"RESD", design::kContadoresDiseno},
                          {"RESD", control::kEvaluarRestriccion},
                          {"RESO", control::kRestriccionesOptimizador},
                          {"RESO", mp::kControl},
                          {"XXXX", control::kEvaluarRestriccion}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + std::string(c.falta.vista()));
        // Everything either order needs is created first and then one array is deleted, so that
        // array is the only possible cause of the failure.
        prepara();
        prueba::Registros registros;
        crea_arreglo<std::int32_t>(control::kRestriccionesOptimizador, {1}, 1);
        crea_arreglo<std::int32_t>(mp::kControl, {1, 0, 3, 0, 0, 0}, 6);
        ASSERT_EQ(store::BORRA(c.falta), 0);
        EXPECT_EQ(control::MRESTI(c.orden), 1);
        EXPECT_TRUE(prueba::irrecuperable(registros.err(), "MRESTI"));
        // IRES cannot be read in the rows that delete it. In the others it must still be all
        // zeros: a failed call leaves no partial marks.
        if (store::EXISTE_B(control::kEvaluarRestriccion)) {
            EXPECT_EQ(lee<std::int32_t>(control::kEvaluarRestriccion), Flags(kNres, 0));
        }
    }
}

// The values of the reduction example and what BUSRES makes of them.
TEST(BUSRES, ThresholdSearch) {
    // A candidate's count is the number of candidates with a value not above its own, itself
    // included. BUSRES returns the largest value whose count is within the limit, and that count
    // in ndebajo.
    const std::vector<double> v{0.5, 0.01, -0.2, 0.04, 0.3, 0.02};
    const Flags ninguna(6, 0);
    struct Caso {
        const char* id;
        int limite;
        // Positions in lista start at 1 and matter only when usa_lista is 1. The first nfijas
        // positions are neither candidates nor counted.
        Flags lista;
        int usa_lista, nfijas;
        Flags repetida;
        const char* texto;
        Flags excluida;
        double umbral;
        int ndebajo;
    };
    const Caso casos[] = {
        // counts: 0.5 6, 0.01 2, -0.2 1, 0.04 4, 0.3 5, 0.02 3
        {"ejemplo", 3, {}, 0, 0, ninguna, "NO", ninguna, 0.02, 3},
        {"limite 1: el menor", 1, {}, 0, 0, ninguna, "NO", ninguna, -0.2, 1},
        {"limite de todas", 6, {}, 0, 0, ninguna, "NO", ninguna, 0.5, 6},
        // candidates 3..6: -0.2 1, 0.04 3, 0.3 4, 0.02 2
        {"dos fijas", 3, {}, 0, 2, ninguna, "NO", ninguna, 0.04, 3},
        // without -0.2: 0.5 5, 0.01 1, 0.04 3, 0.3 4, 0.02 2
        {"excluida", 3, {}, 0, 0, ninguna, "NO", {0, 0, 1, 0, 0, 0}, 0.04, 3},
        // candidates 2, 4, 6: 0.01 1, 0.04 3, 0.02 2
        {"lista", 2, {2, 4, 6}, 1, 0, ninguna, "NO", ninguna, 0.02, 2},
        {"lista sin usar", 2, {2, 4, 6}, 0, 0, ninguna, "NO", ninguna, 0.01, 2},
        // 0.02 flagged: it counts for nobody and gets 0; 0.04 now has 3
        {"repetida con SI", 3, {}, 0, 0, {0, 0, 0, 0, 0, 1}, "SI", ninguna, 0.04, 3},
        {"repetida con NO", 3, {}, 0, 0, {0, 0, 0, 0, 0, 1}, "NO", ninguna, 0.02, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The starting values 99.0 and -1 match no expected result, so a pass proves that BUSRES
        // wrote both outputs.
        double umbral = 99.0, referencia = 0.7;
        int ndebajo = -1;
        control::BUSRES(v, c.limite, umbral, c.lista, static_cast<int>(c.lista.size()), c.usa_lista, c.nfijas,
                        6, ndebajo, referencia, c.repetida, c.texto, c.excluida);
        // Exact comparison is right here because the threshold is one of the input values, not a
        // computed number.
        EXPECT_EQ(umbral, c.umbral);
        EXPECT_EQ(ndebajo, c.ndebajo);
        EXPECT_EQ(referencia, 1.0e300);
    }
}

TEST(BUSRES, NoCandidateQualifies) {
    const std::vector<double> iguales(4, 0.5);
    const Flags ninguna(4, 0);
    struct Caso {
        const char* id;
        int limite, nfijas;
    };
    // Equal values give every candidate the count 4; a limit below it, or no candidate at all.
    for (const Caso& c : {Caso{"limite bajo", 3, 0}, Caso{"todas fijas", 4, 4}, Caso{"limite 0", 0, 0}}) {
        // A candidate counts itself, so its count is at least 1 and a limit of 0 can never be met.
        SCOPED_TRACE(c.id);
        double umbral = 99.0, referencia = 0.25;
        int ndebajo = -1;
        control::BUSRES(iguales, c.limite, umbral, {}, 0, 0, c.nfijas, 4, ndebajo, referencia, ninguna, "NO",
                        ninguna);
        // With no qualifying candidate the threshold falls just below the incoming referencia,
        // 0.25 - 1e-8, so referencia must be set before the call, which then overwrites it with
        // 1e300.
        EXPECT_EQ(umbral, 0.25 - 1.0e-8);
        EXPECT_EQ(ndebajo, 0);
        EXPECT_EQ(referencia, 1.0e300);
    }
}

// Values at a, a + 0.6 tol, a + 1.2 tol (+ a + 0.7 tol), tol = 0.01.
TEST(RESTRE, RepeatedValues) {
    struct Caso {
        const char* id;
        std::vector<double> v;
        double tol;
        Flags repetida;
        // T counts the unflagged values, W the unflagged values that have at least one repetition,
        // and R the matching pairs.
        int T, W, R;
    };
    // Values are compared only with earlier unflagged ones. 0.262 lies 0.006 from 0.256, but that
    // one is already flagged, and 0.012 from 0.25, so it stays independent. 0.257 then matches
    // both 0.25 and 0.262, which with the pair 0.25 and 0.256 gives R = 3 from two flagged values.
    const Caso casos[] = {
        {"tercera independiente", {0.25, 0.256, 0.262}, 0.01, {0, 1, 0}, 2, 1, 1},
        {"cuarta marcada dos veces", {0.25, 0.256, 0.262, 0.257}, 0.01, {0, 1, 0, 1}, 2, 2, 3},
        {"tolerancia 0", {1.0, 1.0, 1.0 + 1.0e-12, 2.0, 1.0}, 0.0, {0, 1, 0, 0, 1}, 3, 1, 2},
        {"ninguna", {}, 0.01, {}, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        prueba::CarpetaTemporal carpeta;
        prueba_control::prefijo_programa();
        prueba_control::crea_texto(control::kImprimeRepetidas, "SI");
        const int unidad = 50;
        ASSERT_EQ(fileio::abre(unidad, carpeta.archivo("resumen.rst"), fileio::Forma::formateado,
                               fileio::Estado::unknown),
                  0);
        const int n = static_cast<int>(c.v.size());
        // Filled with 7, which is no valid flag, so the comparison shows that RESTRE writes the 0s
        // as well as the 1s.
        Flags repetida(c.v.size(), 7);
        EXPECT_EQ(control::RESTRE(c.v, n, c.tol, repetida, unidad), 0);
        EXPECT_EQ(repetida, c.repetida);
        ASSERT_EQ(fileio::cierra(unidad), 0);
        // Right-aligns a count in four columns, so 3 gets three leading blanks. It accepts at most
        // four characters, because the subtraction is unsigned and would wrap for longer ones.
        const auto campo = [](int x) {
            const std::string s = std::to_string(x);
            return std::string(4 - s.size(), ' ') + s;
        };
        const std::vector<std::string> esperado = {"",
                                                   "",
                                                   " Restricciones independientes",
                                                   " ============================",
                                                   " Numero total de restricciones            " + campo(n),
                                                   " Numero de restricciones independientes   " + campo(c.T),
                                                   " Numero de restricciones con repeticion   " + campo(c.W),
                                                   " Numero total de repeticiones             " + campo(c.R),
                                                   ""};
        EXPECT_EQ(prueba::lee_lineas(carpeta.archivo("resumen.rst")), esperado);
    }
}

TEST(RESTRE, SummaryOnlyWhenAsked) {
    for (const char* imprin : {"NO", ""}) {
        SCOPED_TRACE(imprin);
        prueba::reinicia_todo();
        prueba::CarpetaTemporal carpeta;
        prueba_control::prefijo_programa();
        prueba_control::crea_texto(control::kImprimeRepetidas, imprin);
        ASSERT_EQ(fileio::abre(50, carpeta.archivo("resumen.rst"), fileio::Forma::formateado,
                               fileio::Estado::unknown),
                  0);
        Flags repetida(3, 0);
        EXPECT_EQ(control::RESTRE(std::vector<double>{1.0, 1.0, 3.0}, 3, 0.0, repetida, 50), 0);
        // The flags do not depend on the print switch: the second 1.0 is marked although no
        // summary is written.
        EXPECT_EQ(repetida, (Flags{0, 1, 0}));
        ASSERT_EQ(fileio::cierra(50), 0);
        EXPECT_TRUE(prueba::lee_lineas(carpeta.archivo("resumen.rst")).empty());
    }
}

// A count that does not fit four columns fills its field with "*".
TEST(RESTRE, CountTooWideForItsField) {
    prueba::reinicia_todo();
    prueba::CarpetaTemporal carpeta;
    prueba_control::prefijo_programa();
    prueba_control::crea_texto(control::kImprimeRepetidas, "SI");
    ASSERT_EQ(
        fileio::abre(50, carpeta.archivo("resumen.rst"), fileio::Forma::formateado, fileio::Estado::unknown),
        0);
    // 10000 is the smallest count with five digits, so the total overflows its field, while the
    // 9999 repetitions of the first value still fit theirs.
    const std::vector<double> v(10000, 1.0);
    Flags repetida(v.size(), 0);
    EXPECT_EQ(control::RESTRE(v, 10000, 0.0, repetida, 50), 0);
    ASSERT_EQ(fileio::cierra(50), 0);
    const auto lineas = prueba::lee_lineas(carpeta.archivo("resumen.rst"));
    ASSERT_EQ(lineas.size(), 9u);
    EXPECT_EQ(lineas[4], " Numero total de restricciones            ****");
    EXPECT_EQ(lineas[7], " Numero total de repeticiones             9999");
}

TEST(RESTRE, MissingPrintSwitch) {
    prueba::reinicia_todo();
    prueba::Registros registros;
    prueba_control::prefijo_programa();
    Flags repetida(2, 5);
    EXPECT_EQ(control::RESTRE(std::vector<double>{1.0, 1.0}, 2, 0.0, repetida, 0), 1);
    // The flags are already complete when the missing switch makes the call fail: the initial 5s
    // have become 0 and 1 despite the return value 1.
    EXPECT_EQ(repetida, (Flags{0, 1}));
    EXPECT_TRUE(prueba::irrecuperable(registros.err(), "RESTRE"));
}

}  // namespace

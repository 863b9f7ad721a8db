// Tests of the profile selection SELPRO: modes, ties, tolerance, conditions, units and failures.
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "catalogues/catalogues.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The final slash matters: prepara() appends "Perfiles/" with nothing in between.
const std::string kFixtures = std::string(PONTREK_FIXTURES) + "/catalogues/";

// Order matters: the reset comes first so that it cannot undo the folder, and DIRPERF is set
// before PERFIL("ABRE") so that the call already finds it.
void prepara() {
    prueba::reinicia_todo();
    store::ficheros.DIRPERF = kFixtures + "Perfiles/";
    catalogues::PERFIL("ABRE");
}

// Row 1 traced: 1.5 cm2 is 150 mm2, the smallest area not below it is 200 mm2, and P200a comes
// back as 2.0 cm2. P200a and P200b share that area but differ in Iy (0.2 and 0.25), so the tie
// rows ask for Iy to show which of the two was taken. A request of 3.0000001 exceeds P300 by about
// 3e-8 of its value and still selects it.
TEST(SELPRO, ChoosesByModeValueAndCondition) {
    struct Caso {
        const char* id;
        const char* gama;
        const char* condicion;
        const char* modo;
        const char* entrada;
        double valor;  // in the input system
        const char* sistema_entrada;
        const char* salida;
        // Independent of the input system: "PINF igual" asks for 1.0 in cmkp and reads the same
        // area as 100.0 in mmkN.
        const char* sistema_salida;
        int resultado;
        const char* etiqueta;
        // The rows with resultado 1 expect -1.0, the value salidas starts with, so they check that
        // a search without a match writes no output.
        double esperado;
    };
    // PRUEBA.PER is in mm2/mm4: 1 cm2 = 100 mm2, 1 mm4 = 1e-4 cm4.
    const Caso casos[] = {
        {"PSUP cmkp a mm2", "PRUEBA", "", "PSUP", "A", 1.5, "cmkp", "A", "cmkp", 0, "P200a", 2.0},
        {"PSUP igual", "PRUEBA", "", "PSUP", "A", 3.0, "cmkp", "Iy", "cmkp", 0, "P300", 0.3},
        {"PSUP dentro de tolerancia", "PRUEBA", "", "PSUP", "A", 3.0000001, "cmkp", "A", "cmkp", 0, "P300",
         3.0},
        {"PSUP empate: primero", "PRUEBA", "", "PSUP", "A", 2.0, "cmkp", "Iy", "cmkp", 0, "P200a", 0.2},
        {"PACT empate: ultimo", "PRUEBA", "", "PACT", "A", 2.0, "cmkp", "Iy", "cmkp", 0, "P200b", 0.25},
        {"PINF", "PRUEBA", "PRUEBA", "PINF", "A", 2.5, "cmkp", "Iy", "cmkp", 0, "P200a", 0.2},
        {"PINF igual", "PRUEBA", "", "PINF", "A", 1.0, "cmkp", "A", "mmkN", 0, "P100", 100.0},
        {"Aef por A", "PRUEBA", "", "PSUP", "Aef", 150e-6, "SI", "Aef", "SI", 0, "P200a", 200e-6},
        {"PSUP por encima", "PRUEBA", "", "PSUP", "A", 4.0, "cmkp", "A", "cmkp", 1, "", -1.0},
        {"PINF por debajo", "PRUEBA", "", "PINF", "A", 0.5, "cmkp", "A", "cmkp", 1, "", -1.0},
        {"PACT sin igual", "PRUEBA", "", "PACT", "A", 2.5, "cmkp", "A", "cmkp", 1, "", -1.0},
        {"condicion .5", "L", ".5", "PSUP", "A", 5.0, "cmkp", "Iy", "cmkp", 0, "60.5", 19.4},
        {"condicion .6", "L", ".6", "PINF", "A", 9.0, "cmkp", "A", "cmkp", 0, "50.6", 5.69},
        {"condicion 50", "L", "50", "PSUP", "A", 5.0, "cmkp", "A", "cmkp", 0, "50.6", 5.69},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Repeated for each case so that the state left by one search cannot reach the next.
        prepara();
        const prueba::Registros registros;
        const std::array<store::Texto<8>, 1> gamas{store::Texto<8>{c.gama}};
        const std::array<store::Texto<12>, 1> condiciones{store::Texto<12>{c.condicion}};
        const std::array<double, 1> valores{c.valor};
        std::array<double, 1> salidas{-1.0};
        std::array<store::Texto<12>, 1> etiquetas{};
        EXPECT_EQ(catalogues::SELPRO(gamas, condiciones, 1, c.modo, c.entrada, valores, c.sistema_entrada,
                                     c.salida, salidas, c.sistema_salida, etiquetas),
                  c.resultado);
        EXPECT_EQ(etiquetas[0], c.etiqueta);
        // Relative tolerance, so that 200e-6 is held as tightly as 100.0. The abs keeps the band
        // positive for the expected -1.0; a negative one would fail even on an exact match.
        EXPECT_NEAR(salidas[0], c.esperado, 1e-9 * std::abs(c.esperado));
        // Holds for the resultado 1 rows too: finding no profile is reported and returned, but
        // does not raise the error state.
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        if (c.resultado == 1) {
            // "igual" is padded to the eight characters of the other two words because the message
            // continues straight after it. The mode is wrapped in std::string since == on two
            // const char* would compare addresses.
            const std::string palabra = std::string(c.modo) == "PSUP"   ? "superior"
                                        : std::string(c.modo) == "PINF" ? "inferior"
                                                                        : "igual   ";
            EXPECT_THAT(registros.err(), Contains(HasSubstr(palabra + " al valor (")));
            // The literal "A" fits because the rows with resultado 1 all search by A; such a row
            // with another input property needs its own text.
            EXPECT_THAT(registros.err(),
                        Contains(HasSubstr(" No hay perfil con propiedad *A   * y condicion de diseno *")));
        }
    }
}

// The second range exists and P100 would satisfy its 1.0 cm2, yet its outputs stay as well: the
// missing first file ends the whole call. The return value is still 0, with only a notice in
// avs(), so 0 alone does not prove that the outputs were written.
TEST(SELPRO, MissingRangeFileLeavesEveryOutput) {
    prepara();
    const prueba::Registros registros;
    const std::array<store::Texto<8>, 2> gamas{store::Texto<8>{"NOHAY"}, store::Texto<8>{"PRUEBA"}};
    const std::array<store::Texto<12>, 2> condiciones{};
    const std::array<double, 2> valores{1.0, 1.0};
    std::array<double, 2> salidas{-1.0, -2.0};
    std::array<store::Texto<12>, 2> etiquetas{store::Texto<12>{"a"}, store::Texto<12>{"b"}};
    EXPECT_EQ(catalogues::SELPRO(gamas, condiciones, 2, "PSUP", "A", valores, "cmkp", "A", salidas, "cmkp",
                                 etiquetas),
              0);
    EXPECT_EQ(salidas[0], -1.0);
    EXPECT_EQ(salidas[1], -2.0);
    EXPECT_EQ(etiquetas[1], "b");
    EXPECT_THAT(registros.avs(),
                Contains(HasSubstr("* ATENCION * No existe el archivo de perfiles o materiales")));
}

// Unlike a search without a match, these cases return 1 and also set IESTADO to 1.
TEST(SELPRO, IrrecoverableFailures) {
    struct Caso {
        const char* id;
        const char* condicion;
        const char* entrada;
        const char* salida;
        const char* sistema;
        const char* err;  // errors-file line expected
    };
    const Caso casos[] = {
        {"entrada ausente", "", "Iz", "A", "cmkp", " Propiedad de entrada *Iz  * no incluida en archivo *"},
        {"salida a cero", "", "A", "Wy", "cmkp", " Propiedad de salida *Wy  * no incluida en archivo *"},
        {"sin magnitud", "", "A", "Iyz", "cmkp", "Detectado en: BUSPER"},
        {"condicion mas alla de 13-len", ".77", "A", "A", "cmkp", "    No hay perfiles con condicion *.77 "},
        {"condicion sin perfiles", "XYZ", "A", "A", "cmkp", "    No hay perfiles con condicion *XYZ"},
        {"sistema desconocido", "", "A", "A", "kkkk", "BUSPER"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        const prueba::Registros registros;
        // Conditions starting with a dot go to range L, the others to PRUEBA. An empty condition
        // is fine here, as its first character is the terminating null.
        const std::array<store::Texto<8>, 1> gamas{store::Texto<8>{*c.condicion == '.' ? "L" : "PRUEBA"}};
        const std::array<store::Texto<12>, 1> condiciones{store::Texto<12>{c.condicion}};
        // P100 meets this value in cmkp, so in the PRUEBA rows the failure comes from the
        // property, condition or system under test and not from the size asked for.
        const std::array<double, 1> valores{1.0};
        std::array<double, 1> salidas{-1.0};
        std::array<store::Texto<12>, 1> etiquetas{};
        EXPECT_EQ(catalogues::SELPRO(gamas, condiciones, 1, "PSUP", store::rellena(c.entrada, 4), valores,
                                     c.sistema, store::rellena(c.salida, 4), salidas, c.sistema, etiquetas),
                  1);
        EXPECT_EQ(salidas[0], -1.0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_THAT(registros.err(), Contains(HasSubstr(c.err)));
    }
}

}  // namespace

// Units of measure: factors between units and to a system's unit, the labels of the systems, the
// conversion of arrays, and the reports of unknown or over-long units, systems and magnitudes.
// Expected factors are the values listed with the unit definitions and ones worked by hand from the
// unit sizes (1 kp = 9.8 N, 1 in = 2.54 cm, 1 lb = 4.44822 N, six significant figures when inexact);
// the properties tests check every pair of the tables against reciprocity and the system labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "store/bloques.h"
#include "store/servicios.h"
#include "tests/store/servicios_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba_servicios::en_avisos;
using prueba_servicios::irrecuperable_en;
using prueba_servicios::Lineas;

std::string mayusculas(std::string_view s) {
    std::string r(s);
    store::mayus(r);
    return r;
}

// --- FACUNI ---

TEST(FACUNI, FactoresDeLasDefinicionesYAMano) {
    struct Caso {
        const char* entrada;
        const char* salida;
        double esperado;
    };
    const Caso casos[] = {
        // listed with the definitions
        {"cm", "in", 0.393701},
        {"in", "cm", 2.54},
        {"kp", "N", 9.8},
        {"N", "kp", 1.0 / 9.8},
        {"mm2", "m2", 0.000001},
        {"cm4", "in4", 0.0240251},
        {"t/m", "kN/m", 9.8},
        {"kN", "kN", 1.0},
        {"kN", "kp", 1000.0 / 9.8},
        {"N", "t", 0.001 / 9.8},
        {"kN/m2", "t/m2", 1.0 / 9.8},
        {"m", "in", 39.3701},
        {"m2", "in2", 1550.0},
        {"in4", "cm4", 41.6231},
        {"lb/in2", "N/m2", 6894.76},
        {"N/m2", "lb/in2", 0.000145038},
        // exact, by hand: 1 kp/cm2 = 9.8 N / 10^-4 m2; 1 t = 9800 N; 1 kN/cm = 10^5 N/m
        {"kp/cm2", "kN/m2", 98.0},
        {"t", "N", 9800.0},
        {"kN/cm", "N/m", 100000.0},
        {"m4", "mm4", 1.0e12},
        {"kp/cm3", "kN/m3", 9800.0},
        {"N/m3", "kp/cm3", 1.0e-6 / 9.8},  // the reciprocal of 9.8 x 10^6, not 1.02 x 10^-7
        // the centimetre kN system: kN/cm3 is 10^6 kN/m3 and 10^-3 kN/mm3
        {"kN/cm3", "kN/m3", 1.0e6},
        {"kN/mm3", "kN/cm3", 1000.0},
        // inexact, by hand to six figures: 9.8 / 4.44822 = 2.20313; 4.44822 / 0.0254 = 175.127
        {"kp", "lb", 2.20313},
        {"lb/in", "N/m", 175.127},
        // labels in any case, as some callers pass them
        {"KP", "n", 9.8},
        {"CM", "IN", 0.393701},
        {"kn/MM2", "Kn/M2", 1.0e6},
        // blank padded to 8 characters
        {"kN/m2   ", "N/m2    ", 1000.0},
        // equal texts give 1 without a look-up, even unknown or blank ones
        {"xyz", "XYZ", 1.0},
        {"", "        ", 1.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.entrada) + " -> " + c.salida);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        double factor = -1.0;
        EXPECT_EQ(store::FACUNI(c.entrada, c.salida, factor), 0);
        EXPECT_EQ(factor, c.esperado);
        EXPECT_TRUE(logs.err().empty());
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

TEST(FACUNI, FallosDejanElFactorYAcabanEnErrorIrrecuperable) {
    struct Caso {
        const char* id;
        const char* entrada;
        const char* salida;
        std::string registro;  // the second record of the errors file
    };
    const Caso casos[] = {
        {"entrada de 9 caracteres", "kN/m2    ", "N",
         "    En el identificador de la unidad de entrada (kN/m2    )"},
        {"salida de 10 caracteres", "N", "kilonewton",
         "    En el identificador de la unidad de salida (kilonewton)"},
        {"entrada en blanco", "", "N", "    Falta unidad de entrada"},
        {"salida en blanco", "N", "   ", "    Falta unidad de salida"},
        {"entrada desconocida", "kg", "N", "    Unidad de entrada *kg      * no definida"},
        {"salida desconocida", "N", "lbf", "    Unidad de salida *lbf     * no definida"},
        {"magnitudes distintas", "cm", "kN",
         "    Unidad de entrada *cm      *, no homogenea con unidad de salida *kN      *"},
        {"de longitud a area", "m", "m2",
         "    Unidad de entrada *m       *, no homogenea con unidad de salida *m2      *"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        double factor = 7.0;
        EXPECT_EQ(store::FACUNI(c.entrada, c.salida, factor), 1);
        EXPECT_EQ(factor, 7.0);
        const Lineas err = logs.err();
        ASSERT_GE(err.size(), 2u);
        EXPECT_EQ(err[0], " ** ERROR **");
        EXPECT_EQ(err[1], c.registro);
        EXPECT_TRUE(irrecuperable_en(err, "FACUNI"));
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
}

// Every pair of units of a magnitude has a factor, and going there and back gives 1 to the holding
// precision (six figures; a factor that divides by 9.8 is its exact reciprocal, not 0.102 whose product
// with 9.8 is 0.9996 and made a catalogue value 4e-4 smaller in kp than in N); a label in capitals
// gives the same factors.
TEST(FACUNI, TodasLasParejasSonReciprocas) {
    prueba::reinicia_todo();
    for (std::size_t m = 0; m < store::kMagnitudes.size(); ++m) {
        for (std::string_view a : store::kEtiquetasUnidades[m]) {
            for (std::string_view b : store::kEtiquetasUnidades[m]) {
                if (a.empty() || b.empty()) continue;
                SCOPED_TRACE(std::string(a) + " <-> " + std::string(b));
                double ida = 0.0, vuelta = 0.0, mayus = 0.0;
                ASSERT_EQ(store::FACUNI(a, b, ida), 0);
                ASSERT_EQ(store::FACUNI(b, a, vuelta), 0);
                ASSERT_EQ(store::FACUNI(mayusculas(a), b, mayus), 0);
                EXPECT_GT(ida, 0.0);
                EXPECT_NEAR(ida * vuelta, 1.0, 5e-6);
                EXPECT_EQ(mayus, ida);
            }
        }
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// --- FACSIS ---

TEST(FACSIS, FactorAlSistema) {
    struct Caso {
        const char* unidad;
        const char* sistema;
        double esperado;
    };
    const Caso casos[] = {
        {"m", "cmkp", 100.0},       {"m", "mmkN", 1000.0},      {"cm2", "US-B", 0.155}, {"lb", "SI", 4.44822},
        {"kN/m2", "mt", 1.0 / 9.8}, {"kN/mm3", "cmkN", 1000.0}, {"KP", "mkN", 0.0098},  {"CM", "cmkp", 1.0},
        {"m       ", "SI  ", 1.0},  {"kp/cm2", "mkp", 10000.0}, {"t", "cmkN", 9.8},     {"in", "SI", 0.0254},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.unidad) + " en " + c.sistema);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        double factor = -1.0;
        EXPECT_EQ(store::FACSIS(c.unidad, c.sistema, factor), 0);
        EXPECT_EQ(factor, c.esperado);
        EXPECT_TRUE(logs.err().empty());
    }
}

TEST(FACSIS, FallosDejanElFactorYAcabanEnErrorIrrecuperable) {
    struct Caso {
        const char* id;
        const char* unidad;
        const char* sistema;
        Lineas registros;  // the first two records of the errors file
    };
    const Caso casos[] = {
        {"unidad de 10 caracteres",
         "centimetro",
         "SI",
         {" **ERROR**", " Identificador de la unidad centimetro mal"}},
        {"sistema de 5 caracteres", "m", "SI   ", {" **ERROR**", " Identificador del sistema SI    mal"}},
        {"unidad desconocida", "kg", "SI", {" ** ERROR **", "    Unidad de entrada *kg      * no definida"}},
        {"unidad en blanco", "", "SI", {" ** ERROR **", "    Unidad de entrada *        * no definida"}},
        {"sistema desconocido", "m", "XY", {" **ERROR**", " Sistema XY   no definido"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        double factor = 7.0;
        EXPECT_EQ(store::FACSIS(c.unidad, c.sistema, factor), 1);
        EXPECT_EQ(factor, 7.0);
        const Lineas err = logs.err();
        ASSERT_GE(err.size(), 2u);
        EXPECT_EQ(Lineas(err.begin(), err.begin() + 2), c.registros);
        EXPECT_TRUE(irrecuperable_en(err, "FACSIS"));
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
}

// --- UNISIS ---

TEST(UNISIS, EtiquetaDeLaMagnitudEnElSistema) {
    struct Caso {
        const char* sistema;
        const char* magnitud;
        std::size_t longitud;  // of the output
        std::string esperada;
    };
    const Caso casos[] = {
        {"mt", "FUERZA", 8, "t       "},     {"cmkN", "TENSION", 8, "kN/cm2  "},
        {"cmkN", "PESO_ESP", 8, "kN/cm3  "}, {"mmkN", "LONGITUD", 8, "mm      "},
        {"cmkp", "PESO_UL", 8, "kp/cm   "},  {"US-B", "MOM_INER", 8, "in4     "},
        {"SI  ", "AREA    ", 8, "m2      "}, {"mkp", "FUERZA", 8, "kp      "},
        {"cmkp", "TENSION", 3, "kp/"},       {"SI", "TENSION", 12, "N/m2        "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sistema) + " " + c.magnitud);
        prueba::reinicia_todo();
        std::string unidad(c.longitud, '?');
        EXPECT_EQ(store::UNISIS(c.sistema, c.magnitud, unidad), 0);
        EXPECT_EQ(unidad, c.esperada);
    }
}

TEST(UNISIS, FallosConDosMensajesYSalidaSinCambio) {
    struct Caso {
        const char* id;
        const char* sistema;
        const char* magnitud;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"sistema de dos letras desconocido", "XY", "AREA", "Sistema XY   no definido"},
        {"sistema en otra caja", "si", "AREA", "Sistema si   no definido"},
        {"sistema con un blanco de mas", "SI   ", "AREA", "Identificador del sistema SI    mal"},
        {"magnitud desconocida", "SI", "PESO", "Magnitud PESO     no definida"},
        {"magnitud de 10 caracteres", "SI", "LONGITUDES", "Identificador de la magnitud LONGITUDES mal"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        std::string unidad(8, '?');
        EXPECT_EQ(store::UNISIS(c.sistema, c.magnitud, unidad), 1);
        EXPECT_EQ(unidad, std::string(8, '?'));
        EXPECT_EQ(logs.avs(), (Lineas{en_avisos(c.mensaje), en_avisos("En UNISIS")}));
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 1);  // SEGUIR is not counted, ATENCION_NoA is
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_TRUE(logs.err().empty());
    }
}

// The label UNISIS gives for a system is that system's own unit: FACSIS gives 1 from it, and a unit
// of another system converts to it with the factor FACUNI gives.
TEST(UNISIS, CoherenteConFACSIS) {
    prueba::reinicia_todo();
    for (std::string_view sistema : store::kSistemasUnidades) {
        for (std::string_view magnitud : store::kMagnitudes) {
            SCOPED_TRACE(std::string(sistema) + " " + std::string(magnitud));
            std::string propia(8, ' '), del_si(8, ' ');
            ASSERT_EQ(store::UNISIS(sistema, magnitud, propia), 0);
            ASSERT_EQ(store::UNISIS("SI", magnitud, del_si), 0);
            double f = 0.0, g = 0.0;
            ASSERT_EQ(store::FACSIS(propia, sistema, f), 0);
            EXPECT_EQ(f, 1.0);
            ASSERT_EQ(store::FACSIS(del_si, sistema, f), 0);
            ASSERT_EQ(store::FACUNI(del_si, propia, g), 0);
            EXPECT_EQ(f, g);
        }
    }
}

// --- CAMUNI ---

TEST(CAMUNI, ConvierteSoloFilasPorColumnas) {
    prueba::reinicia_todo();
    std::vector<double> v = {100.0, 250.0, -3.0, 0.0, 1.0e4, 7.0, 55.0};  // 2 x 3 and one more
    EXPECT_EQ(store::CAMUNI(v, 2, 3, "cm", "m"), 0);
    const std::vector<double> esperados = {1.0, 2.5, -0.03, 0.0, 100.0, 0.07};
    for (std::size_t i = 0; i < esperados.size(); ++i) EXPECT_DOUBLE_EQ(v[i], esperados[i]) << i;
    EXPECT_EQ(v[6], 55.0);
}

TEST(CAMUNI, FallosDejanLosValores) {
    struct Caso {
        const char* id;
        const char* entrada;
        const char* salida;
        const char* rutina;    // named by ERRIRR
        std::string registro;  // the second record of the errors file
    };
    const Caso casos[] = {
        {"entrada larga", "centimetros", "m", "CAMUNI", " Identificador de la unidad centimetros mal"},
        {"salida larga", "cm", "metros    ", "CAMUNI", " Identificador de la unidad metros     mal"},
        {"no homogeneas", "cm", "kN", "FACUNI",
         "    Unidad de entrada *cm      *, no homogenea con unidad de salida *kN      *"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        std::vector<double> v = {1.0, 2.0, 3.0, 4.0};
        EXPECT_EQ(store::CAMUNI(v, 2, 2, c.entrada, c.salida), 1);
        EXPECT_EQ(v, (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
        const Lineas err = logs.err();
        ASSERT_GE(err.size(), 2u);
        EXPECT_EQ(err[1], c.registro);
        EXPECT_TRUE(irrecuperable_en(err, c.rutina));
    }
}

}  // namespace

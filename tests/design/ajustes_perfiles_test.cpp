// Tests of the fitted section-property laws of profile families (COEFSA and its list form leyes_seccion):
// the stated coefficients, the fits against the installed IPE catalogue, the unit scaling and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "store/store.h"
#include "tests/design/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::contiene;

// Two parent_path() steps climb two levels from PONTREK_FIXTURES before "installation" is added: a
// value of root/tests/fixtures gives root/installation. A trailing slash in the macro would use up
// one of the steps, since parent_path() of "a/b/" is "a/b".
const std::filesystem::path kInstalacion =
    std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation";

// The result of one COEFSA call, for the law value = a + b x^c. The -1 start values mark what was
// not written: the refusal tests look for them after the call, and a state of -1 would mean that
// COEFSA gave none.
struct Ley {
    int estado = -1;
    double a = -1.0, b = -1.0, c = -1.0;
};

// COEFSA writes its three coefficients through references, so they go straight into the fresh Ley;
// a coefficient it does not touch comes back as -1. The size x is in the units of sistema and, for
// the tubes, also selects the thickness band.
Ley coefsa(std::string_view familia, std::string_view variable, std::string_view sistema, double x,
           std::string_view propiedad) {
    Ley l;
    l.estado = design::COEFSA(familia, variable, sistema, x, propiedad, l.a, l.b, l.c);
    return l;
}

TEST(COEFSA, StatedCoefficients) {
    struct Caso {
        const char* familia;
        const char* variable;
        const char* sistema;
        double x;
        const char* propiedad;
        double a, b, c;
    };
    // A length of 1 cm measures s in the new unit, so a scales by s^k and b by s^(k - 2c) for an
    // AREA law, while c has no unit. For Iy of IPE in SI, s = 0.01 and k = 4: a = 1e-8 and b =
    // 0.7882422 x 0.01^(4 - 4.642889) = 15.2208. The size x matters in the TUBV rows, where it
    // picks the band; the other rows just pass 1.
    const Caso casos[] = {
        {"IPE ", "AREA", "cmkp", 1.0, "Iy", 1.0, 0.7882422, 2.3214445},
        {"IPE ", "AREA", "SI", 1.0, "Iy", 1e-8, 15.2208071, 2.3214445},  // 0.7882422e-8 x 10000^2.3214445
        {"IPEA", "AREA", "cmkp", 1.0, "Im", 1.0, 0.7882422, 2.3214445},  // Im follows Iy, 3-character match
        {"IPE ", "AREA", "cmkp", 1.0, "It", 0.0, 0.5, 2.0},
        {"IPE ", "AREA", "cmkp", 1.0, "h1", 0.0, 1.6284857, 0.6590803},
        {"IPE ", "AREA", "cmkp", 1.0, "A", 0.0, 1.0, 1.0},
        {"HEB1", "AREA", "cmkp", 1.0, "In", 0.0, 0.4108058, 1.9299967},
        {"UPNP", "AREA", "cmkp", 1.0, "Wn", 0.0, 0.60074, 1.1994992},
        {"LC08", "AREA", "cmkp", 1.0, "Wz", 0.0, 0.068521247, 2.0090683},
        {"LC08", "AREA", "cmkp", 1.0, "Im", 0.0, 0.0, 0.0},  // not fitted
        {"LS05", "AREA", "cmkp", 1.0, "Iz", 1.0, 0.10489875, 2.96424364},
        {"LS00", "AREA", "cmkp", 1.0, "In", 0.0, 0.1990134, 1.9748646},
        {"TUB4", "AREA", "cmkp", 1.0, "De", 0.0, 0.7957748810157397, 1.0},
        {"TUB4", "AREA", "cmkp", 1.0, "Wy", 0.0, 2 * 0.081 / 0.7957748810157397, 1.9911},
        {"TUBV", "AREA", "cmkp", 10.0, "Iy", 0.0, 0.06847, 3.05466},     // 4 mm band
        {"TUBV", "AREA", "cmkp", 4.9001, "Iy", 0.0, 0.3162, 3.00179},    // 2 mm band, upper limit included
        {"TUBV", "AREA", "cmkp", 60.0, "It", 0.0, 2 * 0.0204, 2.99176},  // 8 mm band
        {"RECT", "AREA", "cmkp", 1.0, "b", 0.0, 1.0, 0.0},
        {"I4A2", "INER", "cmkp", 1.0, "A", 0.0, 0.5, 0.5},
        {"I/A2", "INER", "cmkp", 1.0, "A", 0.0, 1.0, 0.5},
        {"I4A2", "AREA", "cmkp", 1.0, "Iz", 0.0, 4.0, 2.0},
        {"RECT", "INER", "cmkp", 1.0, "Iz", 0.0, 1.0, 1.0},  // Iz follows Iy for INER
        {"HEB ", "AREA", "cmkp", 1.0, "Wx", 0.0, 0.0, 1.0},
        {"TUB2", "AREA", "cmkp", 1.0, "Beta", 0.0, 1.0, 1.0},
        {"TUB2", "AREA", "SI", 1.0, "Beta", 0.0, 1.0, 1.0},  // never converted
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.familia) + " " + c.variable + " " + c.sistema + " " + c.propiedad);
        // The general state is reset for each row, so that the IESTADO check at the end of the
        // loop speaks of this call alone.
        prueba::reinicia_todo();
        const Ley l = coefsa(c.familia, c.variable, c.sistema, c.x, c.propiedad);
        EXPECT_EQ(l.estado, 0);
        // The tolerance on a is absolute because a is often 0. Those on b and c are relative, so
        // an expected 0 must be met exactly, as for b and c of the LC08 "Im" row.
        EXPECT_NEAR(l.a, c.a, 1e-12);
        EXPECT_NEAR(l.b, c.b, 2e-7 * std::abs(c.b));
        EXPECT_NEAR(l.c, c.c, 1e-7 * std::abs(c.c));
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

// The "m" band choice: 0.001 m2 is 10 cm2, the 4 mm band.
TEST(COEFSA, TubeBandInMetres) {
    prueba::reinicia_todo();
    // Only the exponent is compared: it is the same in every unit system and differs between the
    // bands (3.05466 for 4 mm, 3.00179 for 2 mm), whereas b would have to be converted first. In
    // the second call 0.00049 m2 is 4.9 cm2, at the top of the 2 mm band.
    EXPECT_NEAR(coefsa("TUBV", "AREA", "SI", 0.001, "Iy").c, 3.05466, 1e-12);
    EXPECT_NEAR(coefsa("TUBV", "AREA", "SI", 0.00049, "Iy").c, 3.00179, 1e-12);
}

// The fits are rough: Iy and Wy of IPE 200 to 500 within 5 % of the installed catalogue.
TEST(COEFSA, IpeFitsAgainstTheInstalledCatalogue) {
    prueba::reinicia_todo();
    // The profile directory is set after the reset and before PERFIL("ABRE"), and ends in "/"
    // because it is kept as plain text and not as a path.
    store::ficheros.DIRPERF = (kInstalacion / "Perfiles").string() + "/";
    catalogues::PERFIL("ABRE");
    for (const char* perfil : {"IPE200", "IPE240", "IPE300", "IPE360", "IPE400", "IPE450", "IPE500"}) {
        SCOPED_TRACE(perfil);
        double area = 0.0;
        int estado = -1;
        // The area is read in cm2, the unit in which the "cmkp" law below expects its x; the
        // catalogue value is asked in the same system, so the two compare without conversion.
        catalogues::CARPRO("IPE", perfil, "A", "cmkp", "SI", estado, area, ".PER");
        ASSERT_EQ(estado, 0);
        for (const char* propiedad : {"Iy", "Wy"}) {
            double catalogo = 0.0;
            catalogues::CARPRO("IPE", perfil, propiedad, "cmkp", "SI", estado, catalogo, ".PER");
            ASSERT_EQ(estado, 0);
            const Ley l = coefsa("IPE ", "AREA", "cmkp", area, propiedad);
            ASSERT_EQ(l.estado, 0);
            EXPECT_NEAR(l.a + l.b * std::pow(area, l.c), catalogo, 0.05 * catalogo) << propiedad;
        }
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// How far each fitted family strays from its installed catalogue, profile by profile: (law(A) - catalogue
// value) / catalogue value in %, the smallest and largest over the range, as the optimisation manual gives
// them (worked out separately from the catalogue rows and the stated coefficients).
TEST(COEFSA, DesviacionesFrenteAlCatalogo) {
    // The limits are signed: a negative figure means that the law falls short of the catalogue.
    // For IPNC Iy both limits are negative (-47.8 and -34.5), so the law is low for the whole
    // range, while for IPNC Iz both are positive.
    struct Caso {
        const char* familia;
        const char* propiedad;
        double menor, mayor;  // %
    };
    const Caso casos[] = {
        {"IPE", "Iy", -4.6, 11.7},    {"IPE", "Iz", -16.8, 27.7},  {"IPE", "Wy", -2.6, 6.6},
        {"IPE", "Wz", -9.8, 15.0},    {"MIPE", "Iy", -5.0, 32.7},  {"MIPE", "Iz", -16.0, 27.6},
        {"MIPE", "Wy", -5.5, 7.5},    {"MIPE", "Wz", -9.3, 14.9},  {"IPN", "Iy", -5.0, 14.3},
        {"IPN", "Iz", -7.7, 9.1},     {"IPN", "Wy", -3.1, 7.3},    {"IPN", "Wz", -3.7, 3.7},
        {"IPNC", "Iy", -47.8, -34.5}, {"IPNC", "Iz", 27.0, 132.1}, {"IPNC", "Wy", -47.8, -38.5},
        {"IPNC", "Wz", 26.4, 56.1},   {"HEB", "Iy", -48.0, 17.3},  {"HEB", "Iz", -24.9, 165.4},
        {"HEB", "Wy", -22.7, 6.9},    {"HEB", "Wz", -14.8, 85.9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.familia) + " " + c.propiedad);
        prueba::reinicia_todo();
        store::ficheros.DIRPERF = (kInstalacion / "Perfiles").string() + "/";
        catalogues::PERFIL("ABRE");
        // the profiles: the lines that start with a label
        std::ifstream archivo(kInstalacion / "Perfiles" / (std::string(c.familia) + ".PER"));
        std::vector<std::string> perfiles;
        // What is left after the filter is taken as a profile row: blank lines, lines that start
        // with a space or "!", and the PERFIL and RELACIONES lines are passed over.
        for (std::string linea; std::getline(archivo, linea);) {
            if (linea.empty() || linea[0] == ' ' || linea[0] == '!' || linea.starts_with("PERFIL") ||
                linea.starts_with("RELACIONES"))
                continue;
            // The label runs up to the first space. With no space find() gives npos, and substr
            // then takes the whole line.
            perfiles.push_back(linea.substr(0, linea.find(' ')));
        }
        // An unopened file gives no lines and so an empty list; this stops the test there with a
        // clear count, before the limits are compared with their start values.
        ASSERT_GE(perfiles.size(), 18U);
        // Both start far outside the possible deviations, so the first profile sets the two of
        // them.
        double menor = 1e9, mayor = -1e9;
        for (const std::string& perfil : perfiles) {
            double area = 0.0, catalogo = 0.0;
            int estado = -1;
            catalogues::CARPRO(c.familia, perfil, "A", "cmkp", "SI", estado, area, ".PER");
            ASSERT_EQ(estado, 0) << perfil;
            catalogues::CARPRO(c.familia, perfil, c.propiedad, "cmkp", "SI", estado, catalogo, ".PER");
            ASSERT_EQ(estado, 0) << perfil;
            // COEFSA is given the family as four characters, so the short names are padded: "IPE"
            // becomes "IPE ", while "MIPE" keeps its four letters and loses the added spaces.
            // CARPRO above takes the name unpadded.
            const Ley l =
                coefsa((std::string(c.familia) + "   ").substr(0, 4), "AREA", "cmkp", area, c.propiedad);
            ASSERT_EQ(l.estado, 0);
            // The deviation is relative to the catalogue: a law value of 105 against a catalogue
            // value of 100 gives +5.
            const double d = 100.0 * (l.a + l.b * std::pow(area, l.c) - catalogo) / catalogo;
            menor = std::min(menor, d);
            mayor = std::max(mayor, d);
        }
        // The stated limits have one decimal, so 0.05 is just the rounding of the table.
        EXPECT_NEAR(menor, c.menor, 0.05);
        EXPECT_NEAR(mayor, c.mayor, 0.05);
    }
}

// A law in mm or in gives the cm value scaled: value(x in the unit) = value(x in cm) s^k, s the length
// of 1 cm in the unit, k the property's length power (x scaled by s^2 for AREA, s^4 for INER).
TEST(COEFSA, UnitsScaleTheCentimetreLaws) {
    // k is the length power of the property asked (1 for h and De, 2 for A, 3 for Wy and Wz, 4 for
    // Iy and Im), and x_cm is the size in cm2 for AREA or in cm4 for INER.
    struct Caso {
        const char* familia;
        const char* variable;
        const char* propiedad;
        int k;
        double x_cm;
    };
    const Caso casos[] = {
        {"IPE ", "AREA", "Iy", 4, 28.48}, {"IPE ", "AREA", "Wz", 3, 53.81}, {"IPE ", "AREA", "h", 1, 72.73},
        {"HEB ", "AREA", "A", 2, 78.1},   {"LS06", "AREA", "Im", 4, 12.0},  {"TUBV", "AREA", "De", 1, 10.0},
        {"TUBV", "AREA", "Wy", 3, 40.0},  {"I4A2", "INER", "A", 2, 2000.0}, {"RECT", "INER", "Iy", 4, 500.0}};
    // s is the length of 1 cm in each system: 10 mm, 1 cm, 1/2.54 in and 0.01 m. The "cmkN" row
    // has s = 1 and must give the same values as the "cmkp" reference.
    const struct {
        const char* sistema;
        double s;
    } unidades[] = {{"mmkN", 10.0}, {"cmkN", 1.0}, {"US-B", 1.0 / 2.54}, {"SI", 0.01}};
    for (const Caso& c : casos) {
        prueba::reinicia_todo();
        // The length power of x itself. The std::string is needed because == on two const char*
        // would compare addresses and not text.
        const double q = std::string(c.variable) == "INER" ? 4.0 : 2.0;
        const Ley cm = coefsa(c.familia, c.variable, "cmkp", c.x_cm, c.propiedad);
        const double valor_cm = cm.a + cm.b * std::pow(c.x_cm, cm.c);
        for (const auto& u : unidades) {
            SCOPED_TRACE(std::string(c.familia) + " " + c.propiedad + " " + u.sistema);
            // The same physical size in the new unit: 28.48 cm2 becomes 2848 for "mmkN" (s^2 =
            // 100) and 0.002848 for "SI". For TUBV this also shows that the band is chosen from
            // the physical size, since another band would give another law.
            const double x = c.x_cm * std::pow(u.s, q);
            const Ley l = coefsa(c.familia, c.variable, u.sistema, x, c.propiedad);
            ASSERT_EQ(l.estado, 0);
            const double esperado = valor_cm * std::pow(u.s, c.k);
            // The values are compared and not the coefficients, so the check holds however the
            // scaling is shared between a and b. For IPE Iy in mm the expected value is the cm
            // value times 10^4.
            EXPECT_NEAR(l.a + l.b * std::pow(x, l.c), esperado, 1e-9 * std::abs(esperado));
        }
    }
}

// Each refusal must return 1, raise the general state to 1 and leave a, b and c at the -1 they had
// before the call. The rows differ in where the refusal is reported: as a warning, as an error, or
// as an error that also names the routine that detected it.
TEST(COEFSA, RefusalsLeaveTheLawUnchanged) {
    struct Caso {
        const char* id;
        const char* familia;
        const char* variable;
        const char* propiedad;
        const char* aviso;          // in the warnings file ("" none)
        const char* error;          // in the errors file ("" none)
        const char* irrecuperable;  // ERRIRR routine ("" none)
    };
    const Caso casos[] = {
        {"unknown family", "XXXX", "AREA", "Iy", "    Tipo de perfil: XXXX, no válido", "", ""},
        {"blank family", "", "AREA", "Iy", "    Tipo de perfil: -, no válido", "", ""},
        {"IPN and another letter", "IPNX", "AREA", "Iy", "    Tipo de perfil: IPNX, no válido", "", ""},
        {"property without fit", "IPE ", "AREA", "Q", " Propiedad *Q    * sin ajuste", "", ""},
        {"IPE with INER", "IPE ", "INER", "Iy", "Variable: INER, no implementada", "", ""},
        {"IPNC with INER", "IPNC", "INER", "Iy", "    Variable: INER, no implementada", "", ""},
        {"HEB with INER", "HEB ", "INER", "Iy", "", " ** ERROR ** en ajustes perfiles (perfil_HEB)", ""},
        {"MIPE with INER", "MIPE", "INER", "Iy", "", " Variable *INER* no implementada", "PERFIL_MIPE"},
        {"IPND with INER", "IPND", "INER", "Iy", "", "    Variable: INER, no implementada", "PERFIL_IPND"},
        {"tube with INER", "TUB4", "INER", "Iy", "", "    Variable *INER* no implementada", "PERFIL_PHC"},
        {"RECT with ESP", "RECT", "ESP ", "Iy", "", " ** ERROR ** en ajustes perfiles (perfil_SREC)", ""},
        {"LS11", "LS11", "AREA", "Iy", "", " Tipo de perfil *LS11* no valido", "PERFIL_LS"},
        {"LS09 has no Iy law", "LS09", "AREA", "Iy", "", " Tipo de perfil *LS09* no valido", "PERFIL_LS"},
        {"LC07", "LC07", "AREA", "Iy", "", " Tipo de perfil *LC07* no valido", "PERFIL_LC"},
        {"TUB7", "TUB7", "AREA", "Iy", "", "    Tipo de perfil *TUB7* no válido", "PERFIL_PHC"},
        {"SHC code", "SHC1", "AREA", "Iy", "", "    Tipo de perfil *SHC1* no válido", "PERFIL_PHC"},
        {"unknown system", "IPE ", "AREA", "Iy", "En COEFSA", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        // The unit system is not a column of the table: the row is recognised by its id "unknown
        // system" and given "XX". If that id is reworded, this comparison must change with it, or
        // the row would ask for a valid law.
        const Ley l = coefsa(c.familia, c.variable, std::string(c.id) == "unknown system" ? "XX" : "cmkp",
                             1.0, c.propiedad);
        EXPECT_EQ(l.estado, 1);
        EXPECT_EQ(l.a, -1.0);
        EXPECT_EQ(l.b, -1.0);
        EXPECT_EQ(l.c, -1.0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const auto avs = registros.avs(), err = registros.err();
        if (*c.aviso != '\0') {
            EXPECT_TRUE(contiene(avs, c.aviso)) << ::testing::PrintToString(avs);
        }
        if (*c.error != '\0') {
            // The text is accepted in either file, so this column fixes the wording of the message
            // and not the file it goes to.
            EXPECT_TRUE(contiene(err, c.error) || contiene(avs, c.error));
        }
        if (*c.irrecuperable != '\0') {
            EXPECT_TRUE(contiene(err, std::string("Detectado en: ") + c.irrecuperable));
        } else {
            // A row with no routine name must not show this line at all, which separates the
            // ordinary refusals, such as HEB with INER, from the ones reported as irrecoverable.
            EXPECT_FALSE(contiene(err, "Detectado en:"));
        }
    }
}

// The IPN fit still gives its area laws after reporting a kind it does not implement.
TEST(COEFSA, IpnReportsButGivesItsAreaLaw) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    // Unlike the refusals above, a state of 1 here comes with coefficients written, so a caller
    // cannot take state 1 to mean that its values are unchanged. They are the AREA coefficients
    // for Wy, although INER was asked.
    const Ley l = coefsa("IPN ", "INER", "cmkp", 1.0, "Wy");
    EXPECT_EQ(l.estado, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_NEAR(l.b, 0.902561, 1e-12);
    EXPECT_NEAR(l.c, 1.550388, 1e-12);
    EXPECT_TRUE(contiene(registros.err(), " Variable *INER* no implementada"));
}

// The list form fits the family once for all the properties asked: each law as COEFSA states it (the
// coefficients of StatedCoefficients), a refusal of the family or kind reported once for the whole list,
// and an unknown property stopping the list there: the laws before it written, those after unchanged.
TEST(leyes_seccion, ListasDePropiedades) {
    using L = std::array<double, 3>;
    // The same -1 values that fill the list before each call, so a law equal to kSin is one that
    // leyes_seccion did not write.
    constexpr L kSin = {-1.0, -1.0, -1.0};  // unchanged
    struct Caso {
        const char* id;
        const char* familia;
        const char* variable;
        const char* sistema;
        std::vector<std::string_view> propiedades;
        int estado;
        std::vector<L> leyes;
        const char* mensaje;  // in the warnings or errors file, exactly once ("" none)
    };
    // In the row with "Q" in the middle, Iy is written, "Q" stops the list, and Wz stays at -1
    // although the family has a fit for it. The tube row has It with twice the coefficient of Iy
    // (2 x 0.06847) and the same exponent, both from the 4 mm band.
    const Caso casos[] = {
        {"IPE in SI",
         "IPE ",
         "AREA",
         "SI",
         {"A", "Iy", "Beta", "Ay", "Im"},
         0,
         {{0.0, 1.0, 1.0},
          {1e-8, 15.2208071, 2.3214445},
          {0.0, 1.0, 1.0},
          {0.0, 0.0, 1.0},
          {1e-8, 15.2208071, 2.3214445}},
         ""},
        {"tube band and angle laws",
         "TUBV",
         "AREA",
         "cmkp",
         {"Iy", "It", "Wx"},
         0,
         {{0.0, 0.06847, 3.05466}, {0.0, 2 * 0.06847, 3.05466}, {0.0, 0.0, 1.0}},
         ""},
        {"unknown property in the middle",
         "IPE ",
         "AREA",
         "cmkp",
         {"Iy", "Q", "Wz"},
         1,
         {{1.0, 0.7882422, 2.3214445}, kSin, kSin},
         " Propiedad *Q    * sin ajuste"},
        {"unknown family",
         "XXXX",
         "AREA",
         "cmkp",
         {"Iy", "Wy"},
         1,
         {kSin, kSin},
         "    Tipo de perfil: XXXX, no válido"},
        {"IPN reports once and gives its area laws",
         "IPN ",
         "INER",
         "cmkp",
         {"Wy", "A"},
         1,
         {{0.0, 0.902561, 1.550388}, {0.0, 1.0, 1.0}},
         " Variable *INER* no implementada"},
        {"empty list", "IPE ", "AREA", "cmkp", {}, 0, {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        // The caller sizes the results, one law for each property and in the same order; law j
        // answers propiedades[j]. The empty list gives an empty vector and must return 0.
        std::vector<design::Ajuste> leyes(c.propiedades.size(), design::Ajuste{-1.0, -1.0, -1.0});
        const double x = std::string_view(c.familia) == "TUBV" ? 10.0 : 1.0;  // TUBV: the 4 mm band
        EXPECT_EQ(design::leyes_seccion(c.familia, c.variable, c.sistema, x, c.propiedades, leyes), c.estado);
        // Compares the two lists of the table row, properties and expected laws; a row with
        // unequal lengths stops here, before the loop indexes both with the same j.
        ASSERT_EQ(leyes.size(), c.leyes.size());
        for (std::size_t j = 0; j < leyes.size(); ++j) {
            SCOPED_TRACE(c.propiedades[j]);
            EXPECT_NEAR(leyes[j].a, c.leyes[j][0], 1e-12);
            EXPECT_NEAR(leyes[j].b, c.leyes[j][1], 2e-7 * std::abs(c.leyes[j][1]));
            EXPECT_NEAR(leyes[j].c, c.leyes[j][2], 1e-7 * std::abs(c.leyes[j][2]));
        }
        EXPECT_EQ(store::estado_general.IESTADO, c.estado);
        if (*c.mensaje != '\0') {
            // The message may be in either file, so the records of both are joined before
            // counting. Exactly one may contain it: the "XXXX" row asks for two properties, and a
            // report made for each of them would count 2.
            std::vector<std::string> registrado = registros.avs();
            const std::vector<std::string> err = registros.err();
            registrado.insert(registrado.end(), err.begin(), err.end());
            EXPECT_EQ(
                std::ranges::count_if(
                    registrado, [&](const std::string& r) { return r.find(c.mensaje) != std::string::npos; }),
                1);
        }
    }
}

}  // namespace

// Tests of the parametric reinforced-concrete sections: EDATSEC_H's vectors and MPROE_H's rows of PROE.
// Expected values: the literal examples (rectangle 0.5 x 0.3, circle 0.6), closed forms of the rectangle
// (b h^3/12), the circle (pi D^4/64) and the ring of wall D/6 (pi (D^4 - d^4)/32) with pi = 3.14159265359,
// and a T beam 0.8 x 0.15 flange on a 0.3 x 0.45 web by parallel axes from the top face.
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "store/store.h"
#include "tests/catalogues/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::celda;
using ::testing::Contains;
using ::testing::HasSubstr;

TEST(EDATSEC_H, VectorsByType) {
    struct Caso {
        const char* tipp;
        std::vector<double> valores;
    } const casos[] = {{"VHSR", {0.5, 0.3, 1e-3, 2e-3, 5e-4}},
                       {"VHST", {0.6, 0.15, 0.8, 0.3, 1e-3, 2e-3, 5e-4}},
                       {"PHSR", {0.4, 0.3, 3e-3, 4e-4}},
                       {"PHSC", {0.6, 3e-3, 4e-4}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipp);
        prueba::reinicia_todo();
        std::vector<double> vdis;
        const auto t = prueba::terminos_simples(c.valores, vdis);
        prueba::crea_diseno({{"VARS", c.tipp, t}}, vdis);
        std::array<double, 7> v;
        v.fill(-1);
        EXPECT_EQ(catalogues::EDATSEC_H(1, v), 0);
        for (std::size_t j = 0; j < 7; ++j)
            EXPECT_EQ(v[j], j < c.valores.size() ? c.valores[j] : -1.0) << j;  // only the type's values
    }
    // A term with factor and exponent: 2 x 0.3^2.
    prueba::reinicia_todo();
    prueba::crea_diseno({{"PHSC", "PHSC", {{1, 2.0f, 2.0f}, {1, 0, 1}, {1, 0, 1}}}}, {0.3});
    std::array<double, 7> v{};
    EXPECT_EQ(catalogues::EDATSEC_H(1, v), 0);
    EXPECT_NEAR(v[0], 0.18, 1e-15);
}

TEST(EDATSEC_H, RefusedTypeAndDomain) {
    struct Caso {
        const char* id;
        const char* tipp;
        double variable;
        float exponente;
        const char* linea;
    } const casos[] = {
        {"steel type", "DTDS", 0.5, 1, "   (DTDS) no implementado incorrecto"},
        {"lower case", "vhsr", 0.5, 1, "   subrutina datsec_h con un tipo de perfil"},
        {"negative to 1.5", "PHSC", -0.5, 1.5f, " ** ERROR ** Término de la ley de propiedades"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        prueba::crea_diseno(
            {{"VARS", c.tipp, {{1, 1, c.exponente}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}},
            {c.variable});
        std::array<double, 7> v;
        v.fill(-1);
        EXPECT_EQ(catalogues::EDATSEC_H(1, v), 1);
        EXPECT_EQ(v[0], -1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_THAT(registros.err(), Contains(HasSubstr(c.linea)));
        EXPECT_THAT(registros.err(), Contains(HasSubstr("EDATSEC_H")));
    }
}

TEST(MPROE_H, PropertiesIntoPropertySets) {
    const double pi = 3.14159265359;
    struct Caso {
        const char* tipp;
        std::vector<double> valores;
        double A, Ix, Iy, Iz;
    } const casos[] = {
        // h 0.5, b 0.3: e = 0.05, Ix = 2 h^2 b^2 e/(h + b); Iy = h b^3/12, Iz = b h^3/12.
        {"VHSR", {0.5, 0.3, 1e-3, 1e-3, 1e-4}, 0.15, 0.0028125, 0.001125, 0.003125},
        // Sides 0.4 and 0.3: e = 0.05; Iy = s2 s1^3/12, Iz = s1 s2^3/12.
        {"PHSR",
         {0.4, 0.3, 1e-3, 1e-4},
         0.12,
         2 * 0.16 * 0.09 * 0.05 / 0.7,
         0.3 * 0.064 / 12,
         0.4 * 0.027 / 12},
        // D 0.6: A = 0.2827433388 (the literal example), Iy = Iz = pi D^4/64, Ix the ring of wall 0.1.
        {"PHSC",
         {0.6, 1e-3, 1e-4},
         0.2827433388231,
         pi * (0.1296 - 0.0256) / 32,
         pi * 0.1296 / 64,
         pi * 0.1296 / 64},
        // T: flange 0.8 x 0.15 on a web 0.3 wide, 0.6 deep in all; centroid 0.2 from the top face.
        {"VHST",
         {0.6, 0.15, 0.8, 0.3, 1e-3, 1e-3, 1e-4},
         0.255,
         0.003187894736842104,
         0.0074125000000000016,
         0.008220772058823529},
        // bf = bw: the rectangle 0.3 x 0.6 for A and Iz; Ix is still the sum of the two parts' values.
        {"VHST",
         {0.6, 0.15, 0.3, 0.3, 1e-3, 1e-3, 1e-4},
         0.18,
         0.002654999999999999,
         0.0013499999999999996,
         0.0053999999999999986}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipp);
        prueba::reinicia_todo();
        std::vector<double> vdis;
        const auto t = prueba::terminos_simples(c.valores, vdis);
        prueba::crea_diseno({{"VL_M", "DTDS", {}}, {"VARS", c.tipp, t}}, vdis);
        catalogues::MPROE_H();
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const double esperado[6] = {c.A, 0, 0, c.Ix, c.Iy, c.Iz};
        for (int k = 1; k <= 6; ++k) EXPECT_NEAR(celda("PROE", 2, 2, k), esperado[k - 1], 1e-12) << k;
        for (int k = 7; k <= 22; ++k) EXPECT_EQ(celda("PROE", 2, 2, k), -7) << k;
        for (int k = 1; k <= 22; ++k) EXPECT_EQ(celda("PROE", 2, 1, k), -7) << k;  // "VL_M" is not its kind
    }
}

TEST(MPROE_H, FailuresLeaveTheRowAndTheLoopGoesOn) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    std::vector<double> vdis;
    const auto malo = prueba::terminos_simples({0.5, 0.3, 0, 0, 0}, vdis);
    const auto bueno = prueba::terminos_simples({0.5, 0.3, 0, 0, 0}, vdis);
    auto negativo = prueba::terminos_simples({-0.5, 0.3, 0, 0, 0}, vdis);
    negativo[0].exponente = 0.5f;
    prueba::crea_diseno({{"VARS", "DTDS", malo}, {"VARS", "VHSR", bueno}, {"VARS", "VHSR", negativo}}, vdis);
    catalogues::MPROE_H();
    const auto err = registros.err();
    EXPECT_THAT(err, Contains(HasSubstr("   subrutina datsec_h con un tipo de perfil")));
    EXPECT_THAT(err, Contains(HasSubstr("   subrutina epprop_h con un tipo de perfil")));
    EXPECT_THAT(err, Contains(HasSubstr("EPPROP_H")));
    EXPECT_THAT(err, Contains(HasSubstr("Término de la ley de propiedades")));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(celda("PROE", 3, 1, k), -7) << k;  // unknown type: untouched
        EXPECT_EQ(celda("PROE", 3, 3, k), -7) << k;  // no real dimension: untouched, no stale values
    }
    EXPECT_NEAR(celda("PROE", 3, 2, 1), 0.15, 1e-15);  // the next property is done
}

TEST(MPROE_H, MissingArrays) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    catalogues::MPROE_H();  // no NPD
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_THAT(registros.err(), Contains(HasSubstr("MPROE_H")));

    prueba::reinicia_todo();
    const prueba::Registros otros;
    std::vector<double> vdis;
    const auto t = prueba::terminos_simples({0.5, 0.3, 0, 0, 0}, vdis);
    prueba::crea_diseno({{"VARS", "VHSR", t}}, vdis);
    {
        const store::PrefijoPrestado compartido("####", "####");
        ASSERT_EQ(store::BORRA(catalogues::kPropiedadesGeometricas), 0);
    }
    catalogues::MPROE_H();
    EXPECT_THAT(otros.err(), Contains(HasSubstr("MPPROP_H")));
}

}  // namespace

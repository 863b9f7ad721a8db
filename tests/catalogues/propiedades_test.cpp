// Tests of the profile polygons (DATPER) and of the section-property calculator (MPPROP, MPROEV, OPPROP)
// on design arrays made in the store. Expected values: the literal polygon of the "DTDS" type, closed forms
// of the thin-walled I (parallel axes; warping hc^2 tf b^3/24; torsion sum L t^3/3), of the monosymmetric I
// (shear centre hc I2/(I1 + I2) from flange 1, warping hc^2 I1 I2/(I1 + I2)), Mohr's circle for the Z, and
// the published IPE 200 table (A 28.5 cm2, Iy 1943 cm4, Iz 142.4 cm4, It 6.98 cm4, Iw 12.99e3 cm6).
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/catalogues/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::celda;
using prueba::existe;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr const char* kTrabajo[] = {"LONE", "AREE", "ALFE", "ASPE", "ASNP", "MESP",   "ORDE",  "INCO",
                                    "COPR", "COCE", "ESTN", "GRAD", "KNUD", "SOMN",   "KELE",  "PUNT",
                                    "TOCA", "CYOE", "CZOE", "CYES", "CZES", "PROPER", "PROPEC"};

void cerca(double valor, double esperado, double relativa, const char* que) {
    EXPECT_NEAR(valor, esperado, std::abs(esperado) * relativa) << que;
}

// One "VL_M" design property of type `tipp` with these dimensions.
void una_propiedad(const char* tipp, const std::vector<double>& dimensiones) {
    std::vector<double> vdis;
    auto t = prueba::dimensiones_perfil(dimensiones, vdis);
    prueba::crea_diseno({{"VL_M", tipp, t}}, vdis);
}

// Creates ORDPRO with these five words.
void ordenes(std::initializer_list<const char*> palabras) {
    ASSERT_EQ(store::crea<store::Texto<4>>(catalogues::kOrdenesPropiedades, 5), 0);
    auto o = store::vista<store::Texto<4>>(catalogues::kOrdenesPropiedades);
    std::size_t k = 0;
    for (const char* p : palabras) o[k++] = p;
}

TEST(DATPER, IShapeOfTheLiteralExample) {
    prueba::reinicia_todo();
    una_propiedad("DTDS", {0.30, 0.15, 0.01, 0.006});
    auto& b = catalogues::trabajo_secciones;
    b.ejes_calculo = {1, 2, 3, 4, 5, 6};
    catalogues::DATPER(1);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const double y[] = {0, 0.075, 0.15, 0, 0.075, 0.15}, z[] = {0, 0, 0, 0.29, 0.29, 0.29};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(b.y_punto[k], y[k], 1e-15) << k;
        EXPECT_NEAR(b.z_punto[k], z[k], 1e-15) << k;
    }
    EXPECT_EQ(b.inicio_placa, (std::array<std::int32_t, 5>{1, 2, 4, 5, 2}));
    EXPECT_EQ(b.fin_placa, (std::array<std::int32_t, 5>{2, 3, 5, 6, 5}));
    const double t[] = {0.01, 0.01, 0.01, 0.01, 0.006};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(b.espesor[i], t[i], 1e-15) << i;
    const double ty[] = {0, 0.15, 0, 0.15, 0.075, 0.075}, tz[] = {-0.005, -0.005, 0.295, 0.295, 0.005, 0.285};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(b.y_tension[k], ty[k], 1e-15) << k;
        EXPECT_NEAR(b.z_tension[k], tz[k], 1e-15) << k;
    }
    EXPECT_EQ(b.ejes_calculo, (std::array<double, 6>{0, 0, 0, 4, 5, 6}));  // centroid and BETA untouched
    EXPECT_EQ(b.ejes_puntos.vista(), "SEJREF  ");
}

TEST(DATPER, LawTerms) {
    // Dimension 1 of a "DTDS" as the mean of two variables (0.5 each); dimension 2 a term of exponent 0
    // (its factor, whatever the variable, 0^0 included); dimension 3 a square; dimension 4 a negative
    // variable with the integer exponent 2.
    prueba::reinicia_todo();
    const std::vector<double> vdis = {0.28, 0.32, 0.0, 0.1, -0.08};
    prueba::crea_diseno({{"VL_M",
                          "DTDS",
                          {{1, 0.5f, 1},
                           {2, 0.5f, 1},
                           {3, 0.15f, 0},
                           {1, 0, 1},
                           {4, 1, 2},
                           {1, 0, 1},
                           {5, 1, 2},
                           {1, 0, 1}}}},
                        vdis);
    catalogues::DATPER(1);
    const auto& b = catalogues::trabajo_secciones;
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_NEAR(b.espesor[0], 0.01, 1e-15);    // tf = 0.1^2
    EXPECT_NEAR(b.espesor[4], 0.0064, 1e-15);  // tw = (-0.08)^2
    EXPECT_NEAR(b.y_punto[2], 0.15, 1e-8);     // b = factor 0.15 (single precision)
    EXPECT_NEAR(b.z_punto[3], 0.30 - 0.01, 1e-15);
}

TEST(DATPER, RefusedTypesAndTerms) {
    struct Caso {
        const char* id;
        const char* tipp;
        std::vector<prueba::TerminoLey> terminos;
        std::vector<double> vdis;
        std::vector<std::string> lineas;
    };
    const std::vector<prueba::TerminoLey> ocho = {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1},
                                                  {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}};
    const Caso casos[] = {
        {"lower case",
         "dtds",
         ocho,
         {0.1},
         {" ** ERROR ** Se ha intentado acceder a la", "   subrutina DATPER con un tipo de perfil",
          "   (dtds) no implementado ó incorrecto"}},
        {"concrete type", "VHSR", ocho, {0.1}, {"   (VHSR) no implementado ó incorrecto"}},
        {"negative variable, exponent 0.5",
         "DTDS",
         {{1, 1, 0.5f}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}},
         {-0.1},
         {" ** ERROR ** Término de la ley de propiedades sin valor real"}},
        {"zero to a negative power",
         "DTDS",
         {{1, 1, -1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}},
         {0.0},
         {" ** ERROR ** Término de la ley de propiedades sin valor real"}},
        {"variable beyond VDIS",
         "DTDS",
         {{2, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 1}},
         {0.1},
         {" ** ERROR ** Término de la ley de propiedades sin valor real"}},
        {"too few terms", "DTAT", ocho, {0.1}, {" ** ERROR ** Faltan términos en la ley de la propiedad"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        prueba::crea_diseno({{"VL_M", c.tipp, c.terminos}}, c.vdis);
        catalogues::trabajo_secciones.y_punto[2] = 42;
        catalogues::DATPER(1);
        EXPECT_EQ(catalogues::trabajo_secciones.y_punto[2], 42);  // the block keeps the previous polygon
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const auto err = registros.err();
        for (const std::string& l : c.lineas) EXPECT_THAT(err, Contains(HasSubstr(l)));
        EXPECT_THAT(err, Contains(HasSubstr("DATPER")));
    }
}

TEST(DATPER, StressPointsOfOtherTypesStayInTheBlock) {
    prueba::reinicia_todo();
    std::vector<double> vdis;
    const auto z =
        prueba::dimensiones_perfil({0.1, 0.02, 0.2, 0.1, 0.02, 0.005, 0.004, 0.006, 0.005, 0.004}, vdis);
    const auto i = prueba::dimensiones_perfil({0.30, 0.15, 0.01, 0.006}, vdis);
    prueba::crea_diseno({{"VL_M", "ZETA", z}, {"VL_M", "DTDS", i}}, vdis);
    catalogues::DATPER(1);
    const auto& b = catalogues::trabajo_secciones;
    EXPECT_EQ(b.inicio_placa, (std::array<std::int32_t, 5>{1, 2, 1, 4, 5}));
    EXPECT_EQ(b.fin_placa, (std::array<std::int32_t, 5>{2, 3, 4, 5, 6}));
    EXPECT_NEAR(b.y_punto[5], -0.1, 1e-15);
    EXPECT_NEAR(b.z_punto[5], 0.18, 1e-15);
    EXPECT_NEAR(b.y_tension[9], -0.1 - 0.002, 1e-15);  // lip 2 tip, outer face
    EXPECT_NEAR(b.y_tension[0], 0.1 + 0.002, 1e-15);   // lip 1, half its thickness out
    catalogues::DATPER(2);
    EXPECT_NEAR(b.y_tension[9], -0.102, 1e-15);  // points 7 to 10 of the Z stay
    EXPECT_NEAR(b.y_tension[5], 0.075, 1e-15);
    EXPECT_NEAR(b.z_tension[5], 0.285, 1e-15);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// The "DTDS" of the literal example through MPROEV: A = 2 b tf + hc tw = 4.74e-3; centroid (0.075, 0.145);
// IYG = 2 b tf (hc/2)^2 + 2 b tf^3/12 + tw hc^3/12 = 7.52945e-5; IZG = 2 tf b^3/12 + hc tw^3/12 =
// 5.63022e-6; IX = (4 (b/2) tf^3 + hc tw^3)/3 = 1.2088e-7; outer fibres at z = +-0.15, y = +-0.075; warping
// hc^2 tf b^3/24 = 1.18266e-7.
TEST(MPROEV, IShapeIntoPropertySets) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    std::vector<double> vdis;
    const auto i = prueba::dimensiones_perfil({0.30, 0.15, 0.01, 0.006}, vdis);
    prueba::crea_diseno({{"VARS", "VHSR", {}}, {"VL_M", "DTDS", i}}, vdis);
    catalogues::MPROEV();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const double IY = 7.52945e-5, IZ = 5.63022e-6;
    // PROPEP row 2: principal axes (BETA 0: Y along Yg, the strong axis).
    cerca(celda("PROPEP", 2, 2, 1), 4.74e-3, 1e-12, "A");
    EXPECT_EQ(celda("PROPEP", 2, 2, 2), 0);
    cerca(celda("PROPEP", 2, 2, 4), 1.2088e-7, 1e-12, "IX");
    cerca(celda("PROPEP", 2, 2, 5), IY, 1e-6, "IY");
    cerca(celda("PROPEP", 2, 2, 6), IZ, 1e-6, "IZ");
    cerca(celda("PROPEP", 2, 2, 9), IY / 0.15, 1e-6, "WYPOS");
    cerca(celda("PROPEP", 2, 2, 10), -IY / 0.15, 1e-6, "WYNEG");
    cerca(celda("PROPEP", 2, 2, 11), IZ / 0.075, 1e-6, "WZPOS");
    cerca(celda("PROPEP", 2, 2, 12), -IZ / 0.075, 1e-6, "WZNEG");
    cerca(celda("PROPEP", 2, 2, 14), std::sqrt(IY / 4.74e-3), 1e-6, "radius about Y");
    EXPECT_NEAR(celda("PROPEP", 2, 2, 16), 0, 1e-12);  // shear centre at the centroid
    EXPECT_NEAR(celda("PROPEP", 2, 2, 17), 0, 1e-12);
    cerca(celda("PROPEG", 2, 2, 5), IY, 1e-6, "IYG");
    EXPECT_NEAR(celda("PROPEG", 2, 2, 7), 0, 1e-15);
    cerca(celda("PROAUX", 2, 2, 1), 0.075, 1e-12, "YGO");
    cerca(celda("PROAUX", 2, 2, 2), 0.145, 1e-12, "ZGO");
    cerca(celda("PROAUX", 2, 2, 5), 4.74e-3 * 0.145, 1e-12, "integral of z");
    cerca(celda("PROAUX", 2, 2, 6), 4.74e-3 * 0.075, 1e-12, "integral of y");
    EXPECT_EQ(celda("PROAUX", 2, 2, 7), 0);
    cerca(celda("PROAUX", 2, 2, 10), 1.1826562499999997e-07, 1e-9, "ISEC");
    // PROE: A, Ay, Az, the thin-walled It (the IX above, 1.2088e-7: flanges 2 b tf^3/3 = 1.0e-7, web
    // between the flange mid-lines hc tw^3/3 = 0.29 x 0.006^3/3 = 2.088e-8), Iy, Iz, Iyz 0 in the principal
    // axes, the smaller moduli as magnitudes; the rest kept; row 1 ("VARS") untouched.
    const double esperado[22] = {4.74e-3, 0,  0,  1.2088e-7, IY, IZ, 0,  -7, IY / 0.15, IZ / 0.075, -7,
                                 -7,      -7, -7, -7,        -7, -7, -7, -7, -7,        -7,         -7};
    for (int c = 1; c <= 22; ++c) {
        EXPECT_NEAR(celda("PROE", 2, 2, c), esperado[c - 1], 1e-6 * std::abs(esperado[c - 1])) << c;
        EXPECT_EQ(celda("PROE", 2, 1, c), -7) << c;
    }
    // The block keeps the centroid and BETA of the last section; the arrays of one run are gone.
    const auto& b = catalogues::trabajo_secciones;
    EXPECT_NEAR(b.ejes_calculo[3], 0.075, 1e-12);
    EXPECT_NEAR(b.ejes_calculo[4], 0.145, 1e-12);
    EXPECT_EQ(b.ejes_calculo[5], 0);
    for (const char* n : kTrabajo) EXPECT_FALSE(existe(n)) << n;
    EXPECT_FALSE(existe("ORDPRO"));

    // A second run gives the same values.
    const double a1 = celda("PROPEP", 2, 2, 5);
    catalogues::MPROEV();
    EXPECT_EQ(celda("PROPEP", 2, 2, 5), a1);
}

TEST(MPROEV, NoPropertyOfTheCalculatorKind) {
    prueba::reinicia_todo();
    prueba::crea_diseno({{"VARS", "VHSR", {}}}, {1.0});
    catalogues::MPROEV();
    EXPECT_FALSE(existe("ORDPRO"));
    EXPECT_FALSE(existe("PROPEP"));
    for (int c = 1; c <= 22; ++c) EXPECT_EQ(celda("PROE", 1, 1, c), -7);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// IPE 200 as the thin-walled "DTDS" h 200, b 100, tf 8.5, tw 5.6 mm (hc = 191.5). The polygon has no root
// fillets and counts the web between the flange mid-lines, so the table's area is A - tw tf + (4 - pi) r^2
// with r = 12 mm; Iz and Iw (= hc^2 tf b^3/24, the table's own formula) agree closely; Iy is 2.9 % below
// the table (fillets); It is the thin-walled sum (2 b tf^3 + hc tw^3)/3 = 5.215 cm4, below the table's 6.98
// cm4, which adds the fillets' and junctions' torsion.
TEST(MPROEV, IPE200AgainstThePublishedTable) {
    prueba::reinicia_todo();
    una_propiedad("DTDS", {200, 100, 8.5, 5.6});
    catalogues::MPROEV();
    const double A = celda("PROPEP", 1, 1, 1);
    cerca((A - 5.6 * 8.5 + (4 - catalogues::kPi) * 144) / 100, 28.5, 0.002, "A cm2");
    cerca(celda("PROPEP", 1, 1, 5) / 1e4, 1943, 0.035, "Iy cm4");
    cerca(celda("PROPEP", 1, 1, 5) / 1e4, 1887.3218408333332, 1e-6, "Iy thin-walled cm4");
    cerca(celda("PROPEP", 1, 1, 6) / 1e4, 142.4, 0.005, "Iz cm4");
    cerca(celda("PROPEP", 1, 1, 4) / 1e4, 5.215182133333332, 1e-9, "It thin-walled cm4");
    cerca(celda("PROAUX", 1, 1, 10) / 1e6, 12.99e3, 0.001, "Iw cm6");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// Monosymmetric I: flange 1 b1 0.2 x t1 0.02 at z = 0, flange 2 b2 0.1 x t2 0.01 at hc = 0.385. Shear
// centre at hc I2/(I1 + I2) = 0.0226471 above flange 1, warping hc^2 I1 I2/(I1 + I2) = 1.16255e-7
// (I1, I2 the flanges' moments about the web).
TEST(MPROEV, MonosymmetricIShearCentre) {
    prueba::reinicia_todo();
    una_propiedad("DTSS", {0.4, 0.1, 0.2, 0.01, 0.02, 0.008});
    catalogues::MPROEV();
    EXPECT_EQ(celda("PROAUX", 1, 1, 7), 0);  // symmetric about the web: principal axes parallel
    // Shear centre in reference axes: the centroid plus its offset in principal axes.
    EXPECT_NEAR(celda("PROAUX", 1, 1, 1) + celda("PROPEP", 1, 1, 16), 0.1, 1e-12);
    cerca(celda("PROAUX", 1, 1, 2) + celda("PROPEP", 1, 1, 17), 0.022647058823529412, 0.01, "shear centre z");
    cerca(celda("PROAUX", 1, 1, 10), 1.1625490196078434e-07, 0.01, "ISEC");
    EXPECT_NEAR(celda("PROPEG", 1, 1, 17), celda("PROPEP", 1, 1, 17), 1e-15);
}

// Z with lips of length 0 (flanges 0.1, web 0.2, all 0.005): IYG = 1.3335417e-5, IZG = 3.3354167e-6, IYZG =
// -5e-6 by parallel axes; Mohr: BETA = 0.5 atan(2 IYZG/(IZG - IYG)) = pi/8 (22.5 degrees), IY = 1.5406484e-5
// about that axis, IZ = 1.2643489e-6; point symmetry puts the shear centre at the centroid.
TEST(MPROEV, ZedPrincipalAxes) {
    prueba::reinicia_todo();
    una_propiedad("ZETA", {0.1, 0, 0.2, 0.1, 0, 0.005, 0.005, 0.005, 0.005, 0.005});
    catalogues::MPROEV();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    cerca(celda("PROAUX", 1, 1, 7), 0.39269908169872414, 1e-6, "BETA");
    cerca(celda("PROPEP", 1, 1, 5), 1.5406484478532143e-05, 1e-6, "IY");
    cerca(celda("PROPEP", 1, 1, 6), 1.2643488548011927e-06, 1e-6, "IZ");
    cerca(celda("PROPEG", 1, 1, 7), -5e-6, 1e-6, "IYZG");
    EXPECT_NEAR(celda("PROPEP", 1, 1, 16), 0, 1e-12);
    EXPECT_NEAR(celda("PROPEP", 1, 1, 17), 0, 1e-12);
    EXPECT_NEAR(celda("PROAUX", 1, 1, 1), 0, 1e-15);
    cerca(celda("PROAUX", 1, 1, 2), 0.1, 1e-12, "ZGO");
}

// Order words in ORDPRO as a caller leaves them (MPROEV writes "TODO" only into slot 1, so the cases call
// MPPROP directly).
TEST(MPPROP, OrderWords) {
    struct Caso {
        const char* id;
        std::vector<const char*> palabras;
        bool flexion, cortante, torsion;
        std::vector<std::string> err;
        bool vaciadas;  // ORDPRO refilled with "****"
    } const casos[] = {
        {"only empty slots",
         {"****", "****", "****", "****", "****"},
         false,
         false,
         false,
         {" **ERROR** ", "   No se ha dado ninguna orden"},
         false},
        {"flexure, a bad word, torsion",
         {"PROF", "XXXX", "PROT", "****", "****"},
         true,
         false,
         false,
         {"** ERROR **", "   Orden * XXXX * no definida"},
         false},
        {"BORR alone", {"BORR", "****", "****", "****", "****"}, false, false, false, {}, true},
        {"PROC and PROT", {"PROC", "PROT", "****", "****", "****"}, true, true, true, {}, false},
        {"TODO and BORR", {"TODO", "BORR", "****", "****", "****"}, true, true, true, {}, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        una_propiedad("DTDS", {0.30, 0.15, 0.01, 0.006});
        ASSERT_EQ(store::crea<store::Texto<4>>(catalogues::kOrdenesPropiedades, 5), 0);
        for (std::size_t k = 0; k < 5; ++k)
            store::vista<store::Texto<4>>(catalogues::kOrdenesPropiedades)[k] = c.palabras[k];
        catalogues::MPPROP(1);
        EXPECT_EQ(celda("PROPEP", 1, 1, 1) != 0, c.flexion);
        EXPECT_EQ(celda("PROPEP", 1, 1, 4) != 0, c.torsion);
        EXPECT_EQ(celda("PROAUX", 1, 1, 10) != 0, c.cortante);
        EXPECT_EQ(store::estado_general.IESTADO, c.err.empty() ? 0 : 1);
        const auto err = registros.err();
        for (const std::string& l : c.err) EXPECT_THAT(err, Contains(HasSubstr(l)));
        if (!c.err.empty()) {
            EXPECT_THAT(err, Contains(HasSubstr("OPPROP")));
        }
        const auto o = store::vista<store::Texto<4>>(catalogues::kOrdenesPropiedades);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(o[k].vista(), c.vaciadas ? std::string_view("****") : std::string_view(c.palabras[k]))
                << k;
        for (const char* n : kTrabajo) EXPECT_FALSE(existe(n)) << n;
    }
}

TEST(MPPROP, ListingOfTheThreeSteps) {
    prueba::reinicia_todo();
    const prueba::CarpetaTemporal carpeta;
    constexpr int kUnidad = 64;
    ASSERT_EQ(
        fileio::abre(kUnidad, carpeta.archivo("l.rst"), fileio::Forma::formateado, fileio::Estado::unknown),
        0);
    store::ficheros.IUSAL = kUnidad;
    una_propiedad("DTDS", {0.30, 0.15, 0.01, 0.006});
    ordenes({"TODO", "IMPR", "****", "****", "****"});
    catalogues::MPPROP(1);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    const auto l = prueba::lee_lineas(carpeta.archivo("l.rst"));
    const std::vector<std::string> exactas = {
        " " + std::string(30, '='),
        " = Características de flexión =",
        " AREA DE LA SECCION:",
        "     " + std::string(11, ' ') + "0.0047",
        "         YGO=" + std::string(7, ' ') + "0.07500000",
        "         BETA= 0.00000000E+00 (    0.00 º)",
        "         IY= 0.75294500E-04",
        " " + std::string(31, '='),
        " = Características de cortante =",
        " Elem        Som(nudoi)          Som(nudof)",
        " = Características de torsión =",
        " MOMENTO DE INERCIA DE TORSION PURA (\"IX\"):",
        " IX= 0.12088000E-06",
        "    1      0.00000000E+00"};  // point 1 is the origin of the sectorial coordinate
    for (const std::string& e : exactas) EXPECT_THAT(l, Contains(e));
    EXPECT_THAT(l, Contains(HasSubstr(" ISEC= 0.1182656")));
    EXPECT_THAT(l, Contains(HasSubstr("        WYPOS= 0.5019633")));
    EXPECT_THAT(l, Contains("     YCECO=  0.75000000E-01"));
}

}  // namespace

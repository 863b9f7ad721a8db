// Tests of the thin-walled polygon routines: TRCOOR, PROPIF (flexure) and PROPIC (shear centre and
// warping) on polygons given directly. Expected values are closed forms of the thin-walled model (each
// plate a rectangle t x L on its segment): parallel-axis sums by hand, Mohr's circle, and the textbook
// shear centre and warping constant of channels (Trahair, Flexural-Torsional Buckling of Structures,
// app. 6) and angles (shear centre at the legs' junction, no warping).
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

using catalogues::EjesCalculo;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A polygon with the work arrays of both routines, held in vectors.
struct Poligono {
    std::vector<double> y, z, t;
    std::vector<std::int32_t> ini, fin;
    std::vector<double> LONE, AREE, ALFE, COPR, CYOE, CZOE, CYES, CZES, COCE, ASPE, ASNP, SOMN, MESP;
    std::vector<std::int32_t> ESTN, TOCA, INCO, PUNT, ORDE, GRAD, KNUD, KELE;
    catalogues::PropiedadesFlexion f;
    catalogues::PropiedadesCortante c;

    Poligono(std::vector<double> y_, std::vector<double> z_, std::vector<std::int32_t> ini_,
             std::vector<std::int32_t> fin_, std::vector<double> t_)
        : y(std::move(y_)), z(std::move(z_)), t(std::move(t_)), ini(std::move(ini_)), fin(std::move(fin_)) {
        const std::size_t n = y.size(), m = t.size();
        for (auto* v : {&LONE, &AREE, &ALFE}) v->assign(m, 0.0);
        for (auto* v : {&ASPE, &ASNP, &SOMN}) v->assign(n, 0.0);
        for (auto* v : {&COPR, &COCE}) v->assign(2 * n, 0.0);
        for (auto* v : {&CYOE, &CZOE, &CYES, &CZES}) v->assign(4 * m, 0.0);
        MESP.assign(2 * m, 0.0);
        for (auto* v : {&ESTN, &GRAD, &KNUD}) v->assign(n, 0);
        for (auto* v : {&TOCA, &PUNT, &KELE}) v->assign(m, 0);
        for (auto* v : {&INCO, &ORDE}) v->assign(2 * m, 0);
    }
    catalogues::PoligonoSeccion poligono() const { return {y, z, ini, fin, t}; }
    int flexion(const EjesCalculo& e = {}, bool imprime = false) {
        return catalogues::PROPIF(poligono(), e, imprime, {LONE, AREE, ALFE, COPR, CYOE, CZOE, CYES, CZES},
                                  f);
    }
    int cortante(const EjesCalculo& e = {}) {
        return catalogues::PROPIC(
            poligono(), e, f, AREE, false,
            {COPR, COCE, ASPE, ASNP, SOMN, MESP, ESTN, TOCA, INCO, PUNT, ORDE, GRAD, KNUD, KELE}, c);
    }
};

// Channel, mid-line dimensions: flanges b = 0.1 (tf = 0.01) at z = 0 and z = h = 0.2, web tw = 0.006 at y =
// 0.
Poligono canal() { return {{0.1, 0, 0, 0.1}, {0, 0, 0.2, 0.2}, {1, 2, 3}, {2, 3, 4}, {0.01, 0.006, 0.01}}; }
// Unequal angle: leg 0.1 along y, leg 0.15 along z, t = 0.01, joined at the origin.
Poligono angular() { return {{0.1, 0, 0}, {0, 0, 0.15}, {1, 2}, {2, 3}, {0.01, 0.01}}; }

void cerca(double valor, double esperado, double relativa, const char* que) {
    EXPECT_NEAR(valor, esperado, std::abs(esperado) * relativa) << que;
}

TEST(TRCOOR, DirectAndInverse) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    struct Caso {
        const char* id;
        double a, y0, z0, yl, zl, y, z;  // inner point (yl, zl) is outer (y, z)
    } const casos[] = {{"identity", 0, 0, 0, 1.5, -2, 1.5, -2},
                       {"shift", 0, 1, 2, 1, 0, 2, 2},
                       {"quarter turn", catalogues::kMedioPi, 1, 2, 1, 0, 1, 3},
                       {"half turn", catalogues::kPi, 0, 0, 1, 2, -1, -2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        double y = 0, z = 0, yl = c.yl, zl = c.zl;
        catalogues::TRCOOR(y, z, c.a, c.y0, c.z0, yl, zl, "D");
        EXPECT_NEAR(y, c.y, 1e-11);
        EXPECT_NEAR(z, c.z, 1e-11);
        yl = zl = 0;
        catalogues::TRCOOR(y, z, c.a, c.y0, c.z0, yl, zl, "INVERSA");  // only the first character counts
        EXPECT_NEAR(yl, c.yl, 1e-11);
        EXPECT_NEAR(zl, c.zl, 1e-11);
    }
    EXPECT_THAT(registros.err(), Not(Contains(HasSubstr("Transformación"))));

    for (const char* direccion : {"X", "d", ""}) {
        SCOPED_TRACE(direccion);
        double y = 7, z = 8, yl = 9, zl = 10;
        catalogues::TRCOOR(y, z, 1, 0, 0, yl, zl, direccion);
        EXPECT_EQ(y, 7);
        EXPECT_EQ(z, 8);
        EXPECT_EQ(yl, 9);
        EXPECT_EQ(zl, 10);
    }
    const auto err = registros.err();
    ASSERT_GE(err.size(), 4u);
    EXPECT_THAT(err[err.size() - 4], HasSubstr(" ** ERROR ** Transformación de coordenadas."));
    EXPECT_THAT(err[err.size() - 3], HasSubstr("    Dirección de transformación incorrecta."));
    EXPECT_THAT(err[err.size() - 2], HasSubstr("    Valores posibles:    \"D\"  (directa)"));
    EXPECT_THAT(err[err.size() - 1], HasSubstr(std::string(25, ' ') + "\"I\"  (inversa)"));
    EXPECT_EQ(store::estado_general.IESTADO, 0);  // the program goes on
}

// One plate of 0.3 x 0.02 standing along z at y = 0.1: a rectangle (A = 0.006, I = t L^3/12 = 4.5e-5 about
// its strong axis, L t^3/12 = 2e-7 about the other), in reference axes and in calculation axes turned by
// a quarter turn, where the roles of the axes swap (Yc along +z, Zc along -y).
TEST(PROPIF, RectangleInReferenceAndTurnedCalculationAxes) {
    prueba::reinicia_todo();
    struct Caso {
        const char* id;
        EjesCalculo ejes;
        double YGC, ZGC, IYC, IZC, IYZC, IYG, IZG;
    } const casos[] = {
        {"reference", {0, 0, 0}, 0.1, 0.15, 1.8e-4, 6.02e-5, 9e-5, 4.5e-5, 2e-7},
        {"origin at the foot", {0.1, 0, 0}, 0, 0.15, 1.8e-4, 2e-7, 0, 4.5e-5, 2e-7},
        {"quarter turn", {0, 0, catalogues::kMedioPi}, 0.15, -0.1, 6.02e-5, 1.8e-4, -9e-5, 2e-7, 4.5e-5}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.id);
        Poligono p({0.1, 0.1}, {0, 0.3}, {1}, {2}, {0.02});
        ASSERT_EQ(p.flexion(k.ejes), 0);
        const auto& f = p.f;
        cerca(f.A, 0.006, 1e-12, "A");
        cerca(f.YGO, 0.1, 1e-12, "YGO");
        cerca(f.ZGO, 0.15, 1e-12, "ZGO");
        cerca(f.IYO, 1.8e-4, 1e-6, "IYO");
        cerca(f.IZO, 6.02e-5, 1e-6, "IZO");
        cerca(f.IYOZO, 9e-5, 1e-6, "IYOZO");
        EXPECT_NEAR(f.YGC, k.YGC, 1e-11);
        EXPECT_NEAR(f.ZGC, k.ZGC, 1e-11);
        EXPECT_NEAR(f.IYC, k.IYC, 1e-10);
        EXPECT_NEAR(f.IZC, k.IZC, 1e-10);
        EXPECT_NEAR(f.IYZC, k.IYZC, 1e-10);
        EXPECT_NEAR(f.IYG, k.IYG, 1e-11);
        EXPECT_NEAR(f.IZG, k.IZG, 1e-11);
        EXPECT_NEAR(f.IYZG, 0, 1e-12);
        // No product of inertia: the principal axes are the centroidal ones.
        EXPECT_EQ(f.BETA, 0);
        EXPECT_EQ(f.IY, f.IYG);
        EXPECT_EQ(f.IZ, f.IZG);
        cerca(f.RYG, std::sqrt(k.IYG / 0.006), 1e-7, "RYG");
        EXPECT_NEAR(p.LONE[0], 0.3, 1e-12);
        EXPECT_NEAR(p.ALFE[0], catalogues::kMedioPi, 1e-12);  // vertical, towards larger z
    }
    // Extreme fibres in reference-parallel principal axes: z = +-0.15, y = +-0.01.
    Poligono p({0.1, 0.1}, {0.3, 0}, {1}, {2}, {0.02});  // the same plate run downwards
    ASSERT_EQ(p.flexion(), 0);
    EXPECT_NEAR(p.ALFE[0], -catalogues::kMedioPi, 1e-12);
    cerca(p.f.WYPOS, 4.5e-5 / 0.15, 1e-6, "WYPOS");
    cerca(p.f.WYNEG, -4.5e-5 / 0.15, 1e-6, "WYNEG");
    cerca(p.f.WZPOS, 2e-7 / 0.01, 1e-6, "WZPOS");
    cerca(p.f.WZNEG, -2e-7 / 0.01, 1e-6, "WZNEG");
}

TEST(PROPIF, DegeneratePolygonsAreRefused) {
    struct Caso {
        const char* id;
        std::vector<double> y, z, t;
        std::vector<std::int32_t> ini, fin;
        std::vector<const char*> lineas;
    } const casos[] = {
        {"all y zero", {0, 0}, {0, 0.3}, {0.02}, {1}, {2}, {" ** ERROR **   Todos las coordenadas y cero"}},
        {"thickness and y zero",
         {0, 0},
         {0, 0.3},
         {0},
         {1},
         {2},
         {" ** ERROR **   Todos los espesores son cero", " ** ERROR **   Todos las coordenadas y cero"}},
        {"all z zero", {0, 0.3}, {0, 0}, {0.02}, {1}, {2}, {" ** ERROR **   Todos las coordenadas z cero"}},
        {"only thickness zero",
         {0.1, 0.1},
         {0, 0.3},
         {0},
         {1},
         {2},
         {" ** ERROR **   Todos los espesores son cero"}},
        {"start equals end",
         {0.1, 0.1},
         {0, 0.3},
         {0.02},
         {1},
         {1},
         {" ** ERROR ** Incidencias cero o iguales"}},
        {"point zero", {0.1, 0.1}, {0, 0.3}, {0.02}, {0}, {2}, {" ** ERROR ** Incidencias cero o iguales"}},
        {"point beyond n",
         {0.1, 0.1},
         {0, 0.3},
         {0.02},
         {1},
         {3},
         {" ** ERROR ** Incidencias cero o iguales"}},
        {"area below 1e-8", {0.1, 0.1}, {0, 1e-5}, {1e-4}, {1}, {2}, {"Error  **** Area nula *****"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        Poligono p(c.y, c.z, c.ini, c.fin, c.t);
        p.f.A = 99;
        p.f.IY = 98;
        EXPECT_EQ(p.flexion(), 1);
        EXPECT_EQ(p.f.A, 99);  // nothing computed stays as it was
        EXPECT_EQ(p.f.IY, 98);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const auto err = registros.err();
        for (const char* l : c.lineas) EXPECT_THAT(err, Contains(HasSubstr(l)));
        EXPECT_THAT(err, Contains(HasSubstr("PROPIF")));
    }
}

// Channel: A = 2 b tf + h tw = 0.0032; centroid y = b^2 tf / A = 0.03125, z = 0.1; IYG = 2 b tf (h/2)^2 +
// 2 b tf^3/12 + tw h^3/12; IZG = 2 (tf b^3/12 + b tf (b/2 - yG)^2) + h tw^3/12 + h tw yG^2. Shear centre at
// e = tf b^2 h^2 / (4 IYG) behind the web; warping constant tf b^3 h^2/12 (3 b tf + 2 h tw)/(6 b tf + h tw);
// normalised sectorial coordinates (h/2)(b - e) at the flange tips and (h/2) e at the web's ends, of
// opposite signs. The last two forms neglect the walls' own t^3 terms: 0.1 % here.
TEST(PROPIF, ChannelFlexure) {
    prueba::reinicia_todo();
    Poligono p = canal();
    ASSERT_EQ(p.flexion(), 0);
    const auto& f = p.f;
    cerca(f.A, 0.0032, 1e-12, "A");
    cerca(f.YGO, 0.03125, 1e-12, "YGO");
    cerca(f.ZGO, 0.1, 1e-12, "ZGO");
    cerca(f.IYG, 2.4016666666666673e-05, 1e-7, "IYG");
    cerca(f.IZG, 3.545266666666667e-06, 1e-7, "IZG");
    EXPECT_NEAR(f.IYZG, 0, 1e-15);
    EXPECT_EQ(f.BETA, 0);
    cerca(f.IY, 2.4016666666666673e-05, 1e-7, "IY");
    // Extreme fibres: the flange faces at z = +-(h + tf)/2, the flange tips at y = b - yG and the web's back
    // face at y = -yG - tw/2.
    cerca(f.WYPOS, 2.4016666666666673e-05 / 0.105, 1e-7, "WYPOS");
    cerca(f.WYNEG, -2.4016666666666673e-05 / 0.105, 1e-7, "WYNEG");
    cerca(f.WZPOS, 3.545266666666667e-06 / 0.06875, 1e-7, "WZPOS");
    cerca(f.WZNEG, -3.545266666666667e-06 / 0.03425, 1e-7, "WZNEG");
    cerca(f.SZ, 0.0032 * 0.03125, 1e-12, "integral of y");
    cerca(f.SY, 0.0032 * 0.1, 1e-12, "integral of z");
}

TEST(PROPIC, ChannelShearCentreAndWarping) {
    prueba::reinicia_todo();
    Poligono p = canal();
    ASSERT_EQ(p.flexion(), 0);
    ASSERT_EQ(p.cortante(), 0);
    const double e = 0.04163775156141568;
    cerca(p.c.YCECO, -e, 1e-3, "YCECO");
    EXPECT_NEAR(p.c.ZCECO, 0.1, 1e-12);
    cerca(p.c.YCEC, -e - 0.03125, 1e-3, "YCEC from G");
    EXPECT_NEAR(p.c.ZCEC, 0, 1e-12);
    EXPECT_NEAR(p.c.YCECG, p.c.YCEC, 1e-12);  // principal axes parallel to the reference ones
    EXPECT_NEAR(p.c.YCECC, p.c.YCECO, 1e-12);
    cerca(p.c.ISEC, 2.5e-8, 2e-3, "ISEC");
    // Normalised sectorial coordinates: antisymmetric about mid-height, of opposite signs at tip and web.
    cerca(std::abs(p.ASNP[0]), 0.1 * (0.1 - e), 2e-3, "tip");
    cerca(std::abs(p.ASNP[1]), 0.1 * e, 2e-3, "web end");
    EXPECT_LT(p.ASNP[0] * p.ASNP[1], 0);
    EXPECT_NEAR(p.ASNP[2], -p.ASNP[1], 1e-12);
    EXPECT_NEAR(p.ASNP[3], -p.ASNP[0], 1e-12);
    // Traversal from point 1 along the plates; static moments 0 at both free ends (the whole section's
    // sectorial static moment is 0 once omega is normalised).
    EXPECT_EQ(p.PUNT, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(p.MESP[0], 0);
    EXPECT_NEAR(p.MESP[2 + 3], 0, 1e-15);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// Unequal angle 0.1 x 0.15 x 0.01: A = 0.0025, centroid (0.02, 0.045), IYG = 6.195833e-6, IZG = 2.345833e-6,
// IYZG = -2.25e-6 by parallel axes; Mohr: principal 7.231935e-6 at BETA = 0.5 atan(2 IYZG/(IZG - IYG)) =
// 0.4315429 rad and 1.309731e-6. Shear centre at the legs' junction, warping constant 0 (thin walls).
TEST(PROPIF, AngleFlexureAndShearCentre) {
    prueba::reinicia_todo();
    Poligono p = angular();
    ASSERT_EQ(p.flexion(), 0);
    const auto& f = p.f;
    cerca(f.A, 0.0025, 1e-12, "A");
    cerca(f.YGO, 0.02, 1e-12, "YGO");
    cerca(f.ZGO, 0.045, 1e-12, "ZGO");
    cerca(f.IYG, 6.195833333333333e-06, 1e-7, "IYG");
    cerca(f.IZG, 2.345833333333334e-06, 1e-7, "IZG");
    cerca(f.IYZG, -2.25e-06, 1e-7, "IYZG");
    cerca(f.BETA, 0.4315429026634974, 1e-7, "BETA");
    cerca(f.IY, 7.231935324146888e-06, 1e-7, "IY about the axis at BETA");
    cerca(f.IZ, 1.3097313425197783e-06, 1e-7, "IZ");
    EXPECT_GT(f.WYPOS, 0);
    EXPECT_LT(f.WYNEG, 0);
    EXPECT_GT(f.WZPOS, 0);
    EXPECT_LT(f.WZNEG, 0);

    ASSERT_EQ(p.cortante(), 0);
    const double distancia = std::hypot(0.02, 0.045);  // centroid to junction
    EXPECT_LT(std::hypot(p.c.YCECO, p.c.ZCECO), 0.01 * distancia);
    // Nothing against a channel of the same legs (t b^3 h^2/12 = 1.9e-8).
    EXPECT_LT(std::abs(p.c.ISEC), 1e-4 * 0.01 * 0.001 * 0.0225 / 12);
}

// The I section of the profile type "DTDS" (h 0.30, b 0.15, tf 0.01, tw 0.006): plates 1-2, 2-3, 4-5, 5-6,
// 2-5, traversed 1, 2, 5, 3, 4 with plate 3 placed from point 5.
TEST(PROPIC, TraversalOfTheIShape) {
    prueba::reinicia_todo();
    Poligono p({0, 0.075, 0.15, 0, 0.075, 0.15}, {0, 0, 0, 0.29, 0.29, 0.29}, {1, 2, 4, 5, 2},
               {2, 3, 5, 6, 5}, {0.01, 0.01, 0.01, 0.01, 0.006});
    ASSERT_EQ(p.flexion(), 0);
    ASSERT_EQ(p.cortante(), 0);
    EXPECT_EQ(p.PUNT, (std::vector<std::int32_t>{1, 2, 5, 3, 4}));
    EXPECT_EQ(p.INCO[2], 5);  // plate 3 oriented 5 -> 4
    EXPECT_EQ(p.INCO[2 + 5], 4);
    EXPECT_EQ(p.ORDE[3], 5);  // 4th plate of the order
    EXPECT_EQ(p.ORDE[3 + 5], 4);
    EXPECT_NEAR(p.c.YCEC, 0, 1e-12);
    EXPECT_NEAR(p.c.ZCEC, 0, 1e-12);
    EXPECT_NEAR(p.c.YCECO, 0.075, 1e-12);
    EXPECT_NEAR(p.c.ZCECO, 0.145, 1e-12);
    cerca(p.c.ISEC, 1.1826562499999997e-07, 1e-9, "ISEC = hc^2 tf b^3 / 24");
    // Normalised sectorial coordinates: +-(b/2)(hc/2) at the flange tips, 0 on the web.
    for (const int k : {0, 2, 3, 5})
        cerca(std::abs(p.ASNP[static_cast<std::size_t>(k)]), 0.075 * 0.145, 1e-12, "tip");
    EXPECT_NEAR(p.ASNP[1], 0, 1e-15);
    EXPECT_NEAR(p.ASNP[4], 0, 1e-15);
}

TEST(PROPIC, PolygonsThatAreNoTree) {
    struct Caso {
        const char* id;
        std::vector<double> y, z;
        std::vector<std::int32_t> ini, fin;
        std::vector<double> t;
    } const casos[] = {
        {"closed cell", {0, 0.1, 0}, {0, 0, 0.1}, {1, 2, 3}, {2, 3, 1}, {0.01, 0.01, 0.01}},
        {"isolated point", {0, 0.1, 0.2, 0.5}, {0, 0.1, 0, 0.5}, {1, 2}, {2, 3}, {0.01, 0.01}},
        {"two pieces", {0, 0.1, 0, 0.1}, {0, 0, 0.1, 0.1}, {1, 3, 1}, {2, 4, 2}, {0.01, 0.01, 0.01}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        Poligono p(c.y, c.z, c.ini, c.fin, c.t);
        ASSERT_EQ(p.flexion(), 0);  // flexure needs no tree
        p.c.ISEC = 55;
        EXPECT_EQ(p.cortante(), 1);
        EXPECT_EQ(p.c.ISEC, 55);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_THAT(registros.err(), Contains(HasSubstr("no es un árbol de placas")));
    }
}

TEST(PROPIC, NoPlateGivesZeros) {
    prueba::reinicia_todo();
    Poligono p({0.1}, {0.2}, {}, {}, {});
    p.f.IY = p.f.IZ = 1;
    p.c.ISEC = p.c.ISECY = p.c.ISECZ = 9;
    ASSERT_EQ(p.cortante(), 0);
    EXPECT_EQ(p.c.ISECY, 0);
    EXPECT_EQ(p.c.ISECZ, 0);
    EXPECT_EQ(p.c.ISEC, 0);
}

}  // namespace

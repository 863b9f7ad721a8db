// Tests of the concrete design queries and restrictions on a frame of one VHSR beam, one VHST beam, one
// PHSR and one PHSC column: INF_E_H's orders, the cost objective FOBJ_H against the worked example by
// hand, C_REST against -(1/rho) ln sum exp(-rho g), and the bending, shear and torsion values against
// capacities from the strain-compatibility reference (oraculo.h) or from hand-set shear capacities.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "checks/checks.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/checks/hormigon_modelo.h"
#include "tests/checks/oraculo.h"

namespace {

using prueba_hormigon::Barra;
using prueba_hormigon::cerca;
using prueba_hormigon::kFck;
using prueba_hormigon::kFyk;
using prueba_hormigon::kGc;
using prueba_hormigon::kGs;
using prueba_hormigon::ks;

constexpr double kFcd = kFck / kGc, kFyd = kFyk / kGs;

const Barra kViga{2, "VHSR", {0.6, 0.3, 4.02e-4, 8.04e-4, 5e-4}, true, 5.0, 0.18, {}};
const Barra kVigaT{2, "VHST", {0.6, 0.10, 0.8, 0.3, 4.02e-4, 8.04e-4, 5e-4}, true, 5.0, 0.11, {}};
const Barra kPilar{2, "PHSR", {0.6, 0.3, 12.57e-4, 4e-4}, true, 3.0, 0.18, {}};
const Barra kCircular{2, "PHSC", {0.48, 16.08e-4, 4e-4}, true, 3.0, 0.181, {}};

class Hormigon : public prueba_hormigon::PruebaModeloHormigon {
  protected:
    // Whether one record holds all the texts.
    static bool registro_con(const prueba_hormigon::Lineas& registros,
                             std::initializer_list<std::string_view> textos) {
        return std::ranges::any_of(registros, [&](const std::string& r) {
            return std::ranges::all_of(textos,
                                       [&](std::string_view t) { return r.find(t) != std::string::npos; });
        });
    }
    void marco() {
        Barra ajena = kViga;
        ajena.de_diseno = false;
        Barra articulada = kViga;
        articulada.clase = 1;
        modelo({kViga, kVigaT, kPilar, kCircular, ajena, articulada});
    }
    static double dato(int e, std::string_view orden) {
        std::int32_t iaux = 9;
        double v = -99.0;
        store::Texto<4> t;
        EXPECT_EQ(checks::INF_E_H(e, orden, iaux, v, t), 0) << orden;
        EXPECT_EQ(iaux, 0);
        return v;
    }
};

TEST_F(Hormigon, ConsultaPorTipoDeSeccion) {
    marco();
    struct Caso {
        int e;
        const char* orden;
        double esperado;
    } const casos[] = {
        {1, "h   ", 0.6},      {1, "B   ", 0.3},     {1, "hf  ", 0.0},      {1, "as  ", 4.02e-4},
        {1, "ai  ", 8.04e-4},  {1, "at  ", 5e-4},    {1, "al  ", 0.0},      {1, "rec ", 0.025},
        {2, "H   ", 0.6},      {2, "B   ", 0.8},     {2, "HF  ", 0.10},     {2, "BW  ", 0.3},
        {2, "AS  ", 4.02e-4},  {2, "AI  ", 8.04e-4}, {2, "AT  ", 5e-4},     {2, "REC ", 0.025},
        {3, "H   ", 0.6},      {3, "B   ", 0.3},     {3, "AL  ", 12.57e-4}, {3, "AT  ", 4e-4},
        {3, "AS  ", 0.0},      {3, "REC ", 0.025},   {4, "H   ", 0.0},      {4, "D   ", 0.48},
        {4, "AL  ", 16.08e-4}, {4, "AT  ", 4e-4},    {4, "REC ", 0.04},     {-4, "d   ", 0.48},
        {1, "fck ", kFck},     {2, "FYK ", kFyk},    {3, "fykt", 4.1e7},    {-2, "FCK ", kFck},
        {0, "cmaX", 1.15},     {3, "CMA ", 1.15},    {0, "cmh ", 1.5},      {0, "CMC ", 1.6},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(dato(c.e, c.orden), c.esperado) << c.e << " " << c.orden;
    const char* tipos[] = {"VHSR", "VHST", "PHSR", "PHSC"};
    for (int e = 1; e <= 4; ++e) {
        std::int32_t iaux = 0;
        double v = 0;
        store::Texto<4> t;
        ASSERT_EQ(checks::INF_E_H(e, "tipp", iaux, v, t), 0);
        EXPECT_EQ(t.vista(), tipos[e - 1]);
    }
    espera_sin_fallo();
}

TEST_F(Hormigon, DensidadesPorSistemaDeUnidades) {
    marco();
    // 7820 and 2350 kp/m3 in each system's specific-weight unit, with 1 kp = 9.8 N, 1 lb = 4.4482216152605 N
    // and 1 in = 0.0254 m: N/m3 x 9.8; t/m3 / 1000; kp/cm3 and kN/cm3 x 1e-6 (the latter x 0.0098);
    // kN/m3 x 0.0098; kN/mm3 x 0.0098e-9; lb/in3 x 9.8 / 4.4482216152605 x 0.0254^3
    const double lb = 9.8 / 4.4482216152605 * 0.0254 * 0.0254 * 0.0254;
    struct Caso {
        const char* sistema;
        double factor;  // of kp/m3
    } const casos[] = {{"mkp", 1.0},      {"mt", 1e-3}, {"cmkp", 1e-6},   {"mkN", 9.8e-3},
                       {"mmkN", 9.8e-12}, {"SI", 9.8},  {"cmkN", 9.8e-9}, {"US-B", lb}};
    for (const auto& c : casos) {
        store::control_problema.SISUNI = c.sistema;
        EXPECT_NEAR(dato(0, "ROA "), 7820 * c.factor, 1e-5 * 7820 * c.factor) << c.sistema;
        EXPECT_NEAR(dato(7, "roh "), 2350 * c.factor, 1e-5 * 2350 * c.factor) << c.sistema;
    }
}

// The worked member (V 0.9 m3, p 1.5 m, WL 78.2 kp, WT 16.6175 kp at 7820 kp/m3: cost 334.8175) with its
// dimensions and unit costs written in each system's units costs the same in every system.
TEST_F(Hormigon, CosteIgualEnCadaSistemaDeUnidades) {
    struct Caso {
        const char* sistema;
        double longitud, fuerza;  // one m and one kp in the system's units
    } const casos[] = {{"mkp", 1, 1},         {"mt", 1, 1e-3},
                       {"cmkp", 100, 1},      {"mkN", 1, 9.8e-3},
                       {"cmkN", 100, 9.8e-3}, {"mmkN", 1000, 9.8e-3},
                       {"SI", 1, 9.8},        {"US-B", 1 / 0.0254, 9.8 / 4.4482216152605}};
    for (const auto& c : casos) {
        reinicia(c.sistema);
        checks::reinicia_cache_hormigon();
        const double l = c.longitud, a = l * l;
        // H, B and the length in lengths; AS, AI and A in areas; AT an area per length
        const Barra b{2,        "VHSR", {0.6 * l, 0.3 * l, 0.001 * a, 0.001 * a, 0.0005 * l}, true, 5.0 * l,
                      0.18 * a, {}};
        // per volume, per area (p L), per force, per force
        modelo({b}, {1, static_cast<float>(100 / (a * l)), static_cast<float>(20 / a),
                     static_cast<float>(1 / c.fuerza), static_cast<float>(1 / c.fuerza)});
        checks::FOBJ_H();
        EXPECT_NEAR(store::vista<double>("FOBJ")[0], 334.8175, 334.8175 * 1e-5) << c.sistema;
        espera_sin_fallo();
    }
}

TEST_F(Hormigon, ConsultaCacheYFallos) {
    marco();
    EXPECT_EQ(checks::cache_hormigon.registrada, 0);
    std::int32_t iaux = 5;
    double v = -3.0;
    store::Texto<4> t;
    ASSERT_EQ(checks::INF_E_H(0, "H   ", iaux, v, t), 0);  // no element: nothing written
    EXPECT_EQ(v, -3.0);
    EXPECT_NE(checks::cache_hormigon.registrada, 0);
    const checks::CacheHormigon antes = checks::cache_hormigon;
    EXPECT_DOUBLE_EQ(dato(1, "H   "), 0.6);  // from the kept positions
    EXPECT_EQ(checks::cache_hormigon.registrada, antes.registrada);
    ASSERT_EQ(checks::INF_E_H(0, "C_IM", iaux, v, t), 0);
    EXPECT_EQ(checks::cache_hormigon.registrada, 0);
    ASSERT_EQ(checks::INF_E_H(0, "A_IM", iaux, v, t), 0);
    EXPECT_EQ(checks::cache_hormigon.registrada, antes.registrada);
    // a compaction that moves the arrays: the registry reports it and the next query looks them up again
    {
        const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
        ASSERT_EQ(store::BORRA("COOR"), 0);
    }
    ASSERT_EQ(store::COMPAD(), 0);
    EXPECT_DOUBLE_EQ(dato(1, "AI  "), 8.04e-4);
    EXPECT_DOUBLE_EQ(dato(4, "FCK "), kFck);
    EXPECT_LT(checks::cache_hormigon.infe, antes.infe);
    EXPECT_LT(checks::cache_hormigon.registrada, antes.registrada);
    espera_sin_fallo();

    EXPECT_EQ(checks::INF_E_H(1, "XYZW", iaux, v, t), 1);
    EXPECT_TRUE(contiene_en_orden(err(), {"**ERROR**", "Orden *XYZW* no valida", "(INF_E_H)"}));
    // element 5: its property set is not a design property
    v = -3.0;
    EXPECT_EQ(checks::INF_E_H(5, "H   ", iaux, v, t), 1);
    EXPECT_EQ(v, -3.0);
    EXPECT_TRUE(contiene_en_orden(err(), {"**ERROR**", "Identificadores del elemento",
                                          "kpg=", "npm=", "Fallo en peticion de informacion (INF_E_H)"}));
    // a material number above NPM
    model::estado_modelo.NPM = 0;
    ASSERT_EQ(checks::INF_E_H(0, "A_IM", iaux, v, t), 0);
    EXPECT_EQ(checks::INF_E_H(1, "fck ", iaux, v, t), 1);
    EXPECT_EQ(v, -3.0);
}

TEST_F(Hormigon, CosteDelEjemplo) {
    Barra b{2, "VHSR", {0.6, 0.3, 0.001, 0.001, 0.0005}, true, 5.0, 0.18, {}};
    modelo({b});
    checks::FOBJ_H();
    // V = 0.18 x 5 = 0.9, p = 0.3 + 2 x 0.6 = 1.5, WL = 0.002 x 5 x 7820 = 78.2,
    // WT = 0.0005 x (0.9 - 0.05) x 7820 x 5 = 16.6175: 100 x 0.9 + 20 x 1.5 x 5 + 78.2 + 16.6175
    EXPECT_NEAR(store::vista<double>("FOBJ")[0], 334.8175, 1e-9);
    espera_sin_fallo();

    // the perimeter measure does not depend on which side is larger: without steel, concrete and surface
    // only, 100 x 0.9 + 20 x 1.5 x 5
    b.dimensiones = {0.3, 0.6, 0.0, 0.0, 0.0};
    reinicia("mkp");
    checks::reinicia_cache_hormigon();
    modelo({b});
    checks::FOBJ_H();
    EXPECT_NEAR(store::vista<double>("FOBJ")[0], 240.0, 1e-9);
}

TEST_F(Hormigon, CosteDeLosCuatroTiposYFallos) {
    modelo({kViga, kVigaT, kPilar, kCircular}, {2, 10, 1, 0.5, 0.25});
    checks::FOBJ_H();
    const double roa = 7820, pi = 3.14159265359;
    const auto coste = [](double V, double p, double L, double WL, double WT) {
        return 2 * (10 * V + 1 * p * L + 0.5 * WL + 0.25 * WT);
    };
    const double esperado =
        coste(0.9, 1.5, 5, 12.06e-4 * 5 * roa, 5e-4 * (0.9 - 0.05) * roa * 5) +
        coste(0.55, 2.0, 5, 12.06e-4 * 5 * roa, 5e-4 * (0.9 - 0.1) * roa * 5) +
        coste(0.54, 1.8, 3, 12.57e-4 * 3 * roa, 4e-4 * (0.9 - 0.05) * roa * 3) +
        coste(pi * 0.48 * 0.48 / 4 * 3, pi * 0.48, 3, 16.08e-4 * 3 * roa, 4e-4 * pi * 0.40 * roa * 3);
    EXPECT_NEAR(store::vista<double>("FOBJ")[0], esperado, 1e-9 * esperado);
    espera_sin_fallo();

    // an element without a design property stops the evaluation, leaving the partial sum
    reinicia("mkp");
    checks::reinicia_cache_hormigon();
    Barra ajena = kViga;
    ajena.de_diseno = false;
    modelo({kViga, ajena});
    checks::FOBJ_H();
    // 100 x 0.9 + 20 x 1.5 x 5 + 0.001206 x 5 x 7820 + 0.0005 x 0.85 x 7820 x 5
    EXPECT_NEAR(store::vista<double>("FOBJ")[0], 303.7721, 1e-9);
    espera_fallo("EFOBJ_H", {"Identificadores del elemento"});

    // an element of a type other than the four adds nothing; its section evaluation has reported it
    reinicia("mkp");
    checks::reinicia_cache_hormigon();
    Barra acero = kViga;
    acero.tipp = "DTDS";
    modelo({acero, kViga});
    checks::FOBJ_H();
    EXPECT_NEAR(store::vista<double>("FOBJ")[0], 303.7721, 1e-9);
    espera_fallo("EDATSEC_H", {"(DTDS)"});
}

TEST(C_REST, AgregadoYMinimo) {
    prueba::reinicia_todo();
    double rho = 0.0, v = 0.0;
    const std::array<double, 2> a = {0.5, 0.8};
    checks::C_REST("KRST", rho, a, v);
    EXPECT_EQ(rho, 10.0);
    EXPECT_NEAR(v, 0.495141, 5e-7);
    for (const int n : {1, 2, 4, 7}) {
        const std::vector<double> g(static_cast<std::size_t>(n), 0.3);
        rho = -1.0;
        checks::C_REST("KRST", rho, g, v);
        EXPECT_NEAR(v, 0.3 - std::log(n) / 10.0, 1e-12) << n;
    }
    rho = 10.0;
    const std::array<double, 2> hundida = {-50.0, 1.0};  // each exponent capped at 200
    checks::C_REST("KRST", rho, hundida, v);
    EXPECT_NEAR(v, -20.0, 1e-9);
    checks::C_REST("CRES", rho, a, v);
    EXPECT_EQ(v, 0.5);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    checks::C_REST("XXXX", rho, a, v);
    EXPECT_EQ(v, 0.5);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// Bending of the rectangular beam at both ends and both signs, against the reference's Mu.
TEST_F(Hormigon, FlexionVigaRectangular) {
    marco();
    const double r = 0.025, Amin = 0.04 * kFcd * 0.18 / kFyd;
    const auto mu = [&](double ancho, double canto, double traccion, double compresion) {
        return oraculo::flexion_simple(
                   oraculo::rectangulo(ancho, canto, r, {{canto - r, traccion}, {r, compresion}}))
            .Mu;
    };
    const double Ms = mu(0.3, 0.6, 4.02e-4, 8.04e-4), Mi = mu(0.3, 0.6, 8.04e-4, 4.02e-4);
    struct Caso {
        double mz1, mz2;
        double mu1, mu2, a1, a2;  // capacities and tension steel at each end
    } const casos[] = {
        {-30000, -20000, Mi, Ms, 8.04e-4, 4.02e-4},  // lower face, then upper face in tension
        {25000, 15000, Ms, Mi, 4.02e-4, 8.04e-4},
    };
    for (const Caso& c : casos) {
        fuerzas(1, {0, 0, 0, 0, 0, c.mz1, 0, 0, 0, 0, 0, c.mz2});
        double v = 7;
        checks::DTENN_H(1, 1, v);
        EXPECT_TRUE(cerca(
            v,
            ks({1 - std::abs(c.mz1) / c.mu1, 1 - std::abs(c.mz2) / c.mu2, 1 - Amin / c.a1, 1 - Amin / c.a2}),
            1e-6));
    }
    // MY alone above the threshold: the turned section (width 0.6, depth 0.3), each face with one corner
    // bar of each layer: (4.02 + 8.04) / 2 = 6.03 cm2 in tension and as much in compression
    fuerzas(1, {0, 0, 0, 0, -2500, 0, 0, 0, 0, 0, -2500, 0});
    double v = 7;
    checks::DTENN_H(1, 1, v);
    const double Mlat = mu(0.6, 0.3, 6.03e-4, 6.03e-4);
    EXPECT_TRUE(
        cerca(v, ks({1 - 2500 / Mlat, 1 - 2500 / Mlat, 1 - Amin / 6.03e-4, 1 - Amin / 6.03e-4}), 1e-6));
    // |MY| 1500 under "mkp ": not working, four values 1
    fuerzas(1, {0, 0, 0, 0, 1500, 0, 0, 0, 0, 0, 1500, 0});
    checks::DTENN_H(1, 1, v);
    EXPECT_NEAR(v, 1 - std::log(4.0) / 10, 1e-12);
    EXPECT_TRUE(registro_con(listado(), {"El elemento", " 1 ", "no trabaja"}));
    espera_sin_fallo();
}

TEST_F(Hormigon, ArmaduraMinimaReducidaYExcedida) {
    Barra b = kViga;
    b.dimensiones = {0.6, 0.3, 2e-4, 2e-4, 5e-4};
    b.fuerzas = {0, 0, 0, 0, 0, -12000, 0, 0, 0, 0, 0, 12000};
    modelo({b});
    const double r = 0.025, Ac = 0.18, Amin = 0.04 * kFcd * Ac / kFyd;
    ASSERT_LT(2e-4, Amin);
    const double Mu =
        oraculo::flexion_simple(oraculo::rectangulo(0.3, 0.6, r, {{0.575, 2e-4}, {r, 2e-4}})).Mu;
    const double q = 2 * 12000 / ((0.6 - r) * kFcd * Ac);
    const double a = (1 - std::sqrt(1 - q)) * kFcd * Ac / kFyd;
    const double R = a * (1.5 - 12.5 * a * kFyd / (kFcd * Ac));
    double v = 7;
    checks::DTENN_H(1, 1, v);
    EXPECT_TRUE(cerca(v, ks({1 - 12000 / Mu, 1 - 12000 / Mu, 1 - R / 2e-4, 1 - R / 2e-4}), 1e-6));
    espera_sin_fallo();
    // a moment the section cannot carry without compression steel: -1 and a warning, never NaN
    fuerzas(1, {0, 0, 0, 0, 0, -90000, 0, 0, 0, 0, 0, 90000});
    checks::DTENN_H(1, 1, v);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_LT(v, -1.0);
    EXPECT_TRUE(contiene_en_orden(err(), {"ATENCION", "90000"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(Hormigon, FlexionVigaEnT) {
    marco();
    const double r = 0.025;
    // flange compressed, block within the flange: the 0.8 x 0.6 rectangle with both steel layers
    const double Mt =
        oraculo::flexion_simple(oraculo::rectangulo(0.8, 0.6, r, {{0.575, 8.04e-4}, {r, 4.02e-4}})).Mu;
    // web compressed (inverted T): uniform block over the web, steel by strain compatibility
    oraculo::Seccion ti;
    ti.capas = {{0.0, 0.5, 0.3}, {0.5, 0.6, 0.8}};
    ti.canto = 0.6;
    ti.d = 0.575;
    ti.meseta = 0.85 * kFcd;
    ti.diagrama = oraculo::Diagrama::bloque;
    ti.barras = {{0.575, 4.02e-4}, {r, 8.04e-4}};
    const double Mti = oraculo::flexion_simple(ti).Mu;
    fuerzas(2, {0, 0, 0, 0, 0, -5000, 0, 0, 0, 0, 0, -4000});  // end 1 T, end 2 inverted T
    double v = 7;
    checks::DTENN_H(2, 1, v);
    EXPECT_TRUE(cerca(v, ks({1 - 5000 / Mt, 1 - 4000 / Mti}), 1e-6));
    fuerzas(2, {0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 10});  // end 1 inverted T, end 2 T
    checks::DTENN_H(2, 1, v);
    EXPECT_TRUE(cerca(v, ks({1 - 10 / Mti, 1 - 10 / Mt}), 1e-9));
    espera_sin_fallo();
    // without moments nothing is checked: both values 1, 1 - ln 2 / 10
    fuerzas(2, {});
    checks::DTENN_H(2, 1, v);
    EXPECT_NEAR(v, 1 - std::log(2.0) / 10, 1e-12);
    EXPECT_TRUE(registro_con(listado(), {"El elemento", " 2 ", "no trabaja"}));
}

// The T beam of FlexionVigaEnT (b 0.8, h 0.6, bw 0.3, hf 0.1, as 4.02, ai 8.04 cm2, r 0.025) bent about
// its axis of symmetry, integrated across its width by the reference: from the compressed flange tip the
// flange 0.1 thick over 0 - 0.25 and 0.55 - 0.8, the flange and web 0.6 deep over 0.25 - 0.55; half of each
// layer (6.03 cm2) 0.025 inside each web face, at 0.275 and 0.525 (the steel pivot); the 0.8 x block of
// 0.85 fcd. Both axes at once: the linear sum of the two uses at each end.
TEST_F(Hormigon, VigaEnTFlexionLateralYEsviada) {
    marco();
    const double r = 0.025;
    oraculo::Seccion lateral;
    lateral.capas = {{0.0, 0.25, 0.1}, {0.25, 0.55, 0.6}, {0.55, 0.8, 0.1}};
    lateral.canto = 0.8;
    lateral.d = 0.525;
    lateral.meseta = 0.85 * kFcd;
    lateral.diagrama = oraculo::Diagrama::bloque;
    lateral.barras = {{0.275, 6.03e-4}, {0.525, 6.03e-4}};
    const double Muy = oraculo::flexion_simple(lateral).Mu;
    // about 6.03e-4 x fyd x (0.525 - 0.09): 10000 to 13000 kp m
    EXPECT_GT(Muy, 10000);
    EXPECT_LT(Muy, 13000);
    const double Mt =
        oraculo::flexion_simple(oraculo::rectangulo(0.8, 0.6, r, {{0.575, 8.04e-4}, {r, 4.02e-4}})).Mu;
    oraculo::Seccion ti;
    ti.capas = {{0.0, 0.5, 0.3}, {0.5, 0.6, 0.8}};
    ti.canto = 0.6;
    ti.d = 0.575;
    ti.meseta = 0.85 * kFcd;
    ti.diagrama = oraculo::Diagrama::bloque;
    ti.barras = {{0.575, 4.02e-4}, {r, 8.04e-4}};
    const double Mti = oraculo::flexion_simple(ti).Mu;

    double Mu = 0;
    ASSERT_EQ(checks::CMFSTL(0.8, 0.6, 0.3, 0.1, r, kFyk, kGs, kFck, kGc, 4.02e-4, 8.04e-4, Mu), 0);
    EXPECT_TRUE(cerca(Mu, Muy, 1e-6));
    struct Caso {
        const char* que;
        std::array<double, 12> f;
        double esperado;
    } const casos[] = {
        // MY only, either sign: 1 - |MY| / Muy at each end
        {"MY", {0, 0, 0, 0, 3000, 0, 0, 0, 0, 0, -2000, 0}, ks({1 - 3000 / Muy, 1 - 2000 / Muy})},
        {"MY excedido", {0, 0, 0, 0, -9000, 0, 0, 0, 0, 0, 12000, 0}, ks({1 - 9000 / Muy, 1 - 12000 / Muy})},
        // end 1: MZ1 <= 0, flange compressed; end 2: MZ2 < 0, web compressed
        {"MY y MZ",
         {0, 0, 0, 0, 3000, -5000, 0, 0, 0, 0, 2000, -4000},
         ks({1 - 5000 / Mt - 3000 / Muy, 1 - 4000 / Mti - 2000 / Muy})},
    };
    for (const Caso& c : casos) {
        fuerzas(2, c.f);
        double v = 7;
        checks::DTENN_H(2, 1, v);
        EXPECT_TRUE(cerca(v, c.esperado, 1e-6)) << c.que << " " << v << " " << c.esperado;
    }
    espera_sin_fallo();
}

TEST_F(Hormigon, FlexionPilares) {
    marco();
    const double r = 0.025, N = 100000;
    const auto nu = [&](double ancho, double canto, double M) {
        return oraculo::axil_ultimo(
                   oraculo::rectangulo(ancho, canto, r, oraculo::barras_pilar(canto, r, 2, 2, 12.57e-4)),
                   M / N, canto / 2)
            .N;
    };
    // MY bends across h = 0.6; MZ, about the weak axis, the turned section 0.6 wide and 0.3 deep
    const double fuerte = nu(0.3, 0.6, 20000), debil = nu(0.6, 0.3, 20000);
    EXPECT_LT(debil, fuerte);
    double v = 7;
    fuerzas(3, {N, 0, 0, 0, 20000, 0, -N, 0, 0, 0, -20000, 0});
    checks::DTENN_H(3, 1, v);
    EXPECT_TRUE(cerca(v, ks({1 - N / fuerte, 1 - N / fuerte}), 1e-6));
    fuerzas(3, {N, 0, 0, 0, 0, 20000, -N, 0, 0, 0, 0, 20000});
    checks::DTENN_H(3, 1, v);
    EXPECT_TRUE(cerca(v, ks({1 - N / debil, 1 - N / debil}), 1e-6));
    // both axes: CMFESR with 3 + 3 bars, MY as its first moment
    fuerzas(3, {N, 0, 0, 0, 10000, 5000, -N, 0, 0, 0, 8000, 4000});
    double nu1 = 0, nu2 = 0;
    ASSERT_EQ(checks::CMFESR(0.3, 0.6, r, kFyk, kGs, kFck, kGc, 3, 3, 12.57e-4, N, 10000, 5000, nu1), 0);
    ASSERT_EQ(checks::CMFESR(0.3, 0.6, r, kFyk, kGs, kFck, kGc, 3, 3, 12.57e-4, N, 8000, 4000, nu2), 0);
    checks::DTENN_H(3, 1, v);
    EXPECT_NEAR(v, ks({1 - N / nu1, 1 - N / nu2}), 1e-12);
    // circle, one axis: 8 bars, plateau 0.85 fcd
    const double D = 0.48, rc = 0.04;
    const double nuc = oraculo::axil_ultimo(oraculo::circulo(D, rc, 8, 16.08e-4), 15000 / N, D / 2).N;
    fuerzas(4, {N, 0, 0, 0, 15000, 0, -N, 0, 0, 0, -15000, 0});
    checks::DTENN_H(4, 1, v);
    EXPECT_TRUE(cerca(v, ks({1 - N / nuc, 1 - N / nuc}), 1e-5));
    espera_sin_fallo();
    // both axes: the resultant moment, end 2 starting from end 1's neutral axis
    fuerzas(4, {N, 0, 0, 0, 9000, 12000, -N, 0, 0, 0, 9000, 12000});
    checks::DTENN_H(4, 1, v);
    EXPECT_TRUE(cerca(v, ks({1 - N / nuc, 1 - N / nuc}), 1e-5));
    espera_sin_fallo();
    // neither axial force nor moment: the bars carry nothing, two values 1
    fuerzas(4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    checks::DTENN_H(4, 1, v);
    EXPECT_NEAR(v, 1 - std::log(2.0) / 10, 1e-12);
    espera_sin_fallo();
}

TEST_F(Hormigon, FallosDeLaRestriccionNormal) {
    marco();
    double v = 7;
    checks::DTENN_H(6, 1, v);  // BNAE: no value, no failure
    EXPECT_EQ(v, 7);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    reinicia("mkp");
    checks::reinicia_cache_hormigon();
    Barra otro = kViga;
    otro.tipp = "DTDS";
    modelo({otro});
    checks::DTENN_H(1, 1, v);
    EXPECT_EQ(v, 7);
    espera_fallo("DTENN_H", {" **ERROR**", " Tipo de perfil "});
}

TEST_F(Hormigon, Cortante) {
    const double minima = 0.02 * kFcd * 0.3 / kFyd;  // at at the minimum for b = 0.3
    Barra b = kViga;
    b.dimensiones[4] = minima;
    modelo({b, kVigaT, kPilar, kCircular, kViga});
    double v = 7;
    checks::DTENT_H(1, 1, v);
    EXPECT_NEAR(v, -0.1 * std::log(2 * std::exp(-10.0) + 2), 1e-12);
    EXPECT_NEAR(v, -0.0693, 5e-5);

    // at four times the minimum, V = Vu/2 at both ends, split between y and z at end 2
    double vcu = 0, vsu = 0;
    ASSERT_EQ(checks::CMCSR(0.3, 0.6, 0.025, kFyk, kGs, kFck, kGc, 5e-4, vcu, vsu), 0);
    const double Vu = vcu + vsu;
    const double cuarta = 1 - 0.02 * 0.3 * (kFcd / kFyd) / 5e-4;  // 5e-4 is 4.43 x the minimum
    fuerzas(5, {0, Vu / 2, 0, 0, 0, 0, 0, 0.6 * Vu / 2, 0.8 * Vu / 2, 0, 0, 0});
    checks::DTENT_H(5, 1, v);
    EXPECT_NEAR(v, ks({0.5, cuarta, 0.5, cuarta}), 1e-12);
    EXPECT_NEAR(ks({0.5, 0.75, 0.5, 0.75}), 0.4228, 5e-5);

    // T beam: on the web; the flange width does not count
    fuerzas(2, {0, Vu / 2, 0, 0, 0, 0, 0, -Vu / 2, 0, 0, 0, 0});
    checks::DTENT_H(2, 1, v);
    EXPECT_NEAR(v, ks({0.5, cuarta, 0.5, cuarta}), 1e-12);

    // circle: the worse end
    ASSERT_EQ(checks::CMCSC(0.48, 0.04, kFck, kGc, kFyk, kGs, 4e-4, vcu, vsu), 0);
    fuerzas(4, {0, 0.3 * (vcu + vsu), 0, 0, 0, 0, 0, 0, 0.6 * (vcu + vsu), 0, 0, 0});
    checks::DTENT_H(4, 1, v);
    EXPECT_NEAR(v, 0.4, 1e-12);
    espera_sin_fallo();
}

TEST_F(Hormigon, Torsion) {
    marco();
    double he = 0, tu1 = 0, tu2 = 0, tu3 = 0;
    ASSERT_EQ(
        checks::CMTRVR(0.6, 0.3, 4.02e-4, 8.04e-4, 5e-4, he, 1.0, kFyk, kGs, kFck, kGc, 4.1e7, tu1, tu2, tu3),
        0);
    const double menor = std::min({tu1, tu2, tu3});
    double v = 7;
    checks::DTENTO_H(1, 1, v);
    EXPECT_EQ(v, 1.0);
    fuerzas(1, {0, 0, 0, -menor / 2, 0, 0, 0, 0, 0, menor / 4, 0, 0});
    checks::DTENTO_H(1, 1, v);
    EXPECT_NEAR(v, 0.5, 1e-12);
    double he2 = 0;
    ASSERT_EQ(checks::CMTRPC(0.48, 16.08e-4, 4e-4, he2, 1.0, kFyk, kGs, kFck, kGc, 4.1e7, tu1, tu2, tu3), 0);
    fuerzas(4, {0, 0, 0, 100, 0, 0, 0, 0, 0, -300, 0, 0});
    checks::DTENTO_H(4, 1, v);
    EXPECT_NEAR(v, 1 - 300 / std::min({tu1, tu2, tu3}), 1e-12);
    espera_sin_fallo();
}

TEST_F(Hormigon, FallosDeCortanteYTorsion) {
    marco();
    double v = 7;
    checks::DTENT_H(6, 1, v);
    EXPECT_EQ(v, 7);
    espera_fallo("DTENT_H", {" **ERROR**", " Tipo de Elemento "});
    reinicia("mkp");
    checks::reinicia_cache_hormigon();
    marco();
    checks::DTENTO_H(6, 1, v);
    EXPECT_EQ(v, 7);
    espera_fallo("DTENTO_H", {" Tipo de Elemento "});
}

// The circular column at two eccentricities, against the strain-compatibility reference (the
// parabola-rectangle block at 0.85 fcd integrated over the circle, 8 bars, cover D/12): D 0.5 with
// 30 cm2 under 240 t at e 0.10 carries 232.4 t (value -0.102; the block at fcd would carry 258.9 t and
// pass at +0.0036), and 100 t at e 0.25.
TEST_F(Hormigon, PilarCircularADosExcentricidades) {
    const double D = 0.5, al = 30e-4, r = D / 12;
    struct Caso {
        double N, M;
        double Nu_mano;  // worked apart, to four figures (0: the reference only)
    } const casos[] = {{240000, 24000, 232400}, {100000, 25000, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.M / c.N);
        reinicia("mkp");
        checks::reinicia_cache_hormigon();
        modelo(
            {{2, "PHSC", {D, al, 4e-4}, true, 3.0, 0.196, {c.N, 0, 0, 0, 0, c.M, -c.N, 0, 0, 0, 0, -c.M}}});
        const double Nu = oraculo::axil_ultimo(oraculo::circulo(D, r, 8, al), c.M / c.N, D / 2).N;
        if (c.Nu_mano > 0) {
            EXPECT_TRUE(cerca(Nu, c.Nu_mano, 3e-4));
        }
        double v = 7;
        checks::DTENN_H(1, 1, v);
        EXPECT_TRUE(cerca(v, ks({1 - c.N / Nu, 1 - c.N / Nu}), 1e-5));
        if (c.Nu_mano > 0) {
            EXPECT_NEAR(v, -0.102, 5e-4);
        }
        espera_sin_fallo();
    }
}

// Columns without bending moment. Compressed, at the minimum eccentricity 0.02 m (the reference's axial
// capacity at e = 0.02 about the centre: 0.4 x 0.4 with 2 + 2 bars of 24 cm2, cover 0.4/12, about
// 295 t, so +0.59 under 100 t and -0.42 under 400 t; the circle D 0.5 with 8 bars of 30 cm2). In
// tension, the bars alone: 1 - (T/As + bending stress of the most loaded bar) / fyd, the bending stress
// 2 M / (As z) for the 2 + 2 corner bars at the lever z = h - 2r (MY across h, MZ across b) and 2 M /
// (As rho) for 8 bars on the circle of radius rho = D/2 - r. Each end by its own sign.
TEST_F(Hormigon, PilaresSinMomentoYTraccionados) {
    const double h = 0.4, rr = h / 12, As = 24e-4, D = 0.5, rc = D / 12, Ac = 30e-4;
    const auto nu_r = [&](double N) {
        return 1 - N / oraculo::axil_ultimo(
                           oraculo::rectangulo(h, h, rr, oraculo::barras_pilar(h, rr, 2, 2, As)), 0.02, h / 2)
                           .N;
    };
    const auto nu_c = [&](double N) {
        return 1 - N / oraculo::axil_ultimo(oraculo::circulo(D, rc, 8, Ac), 0.02, D / 2).N;
    };
    const double z = h - 2 * rr, rho = D / 2 - rc;
    struct Caso {
        const char* id;
        bool circular;
        std::array<double, 12> f;
        double g1, g2;
    } const casos[] = {
        {"rectangular, 100 t",
         false,
         {100000, 0, 0, 0, 0, 0, -100000, 0, 0, 0, 0, 0},
         nu_r(100000),
         nu_r(100000)},
        {"rectangular, 400 t",
         false,
         {400000, 0, 0, 0, 0, 0, -400000, 0, 0, 0, 0, 0},
         nu_r(400000),
         nu_r(400000)},
        {"circular, 200 t",
         true,
         {200000, 0, 0, 0, 0, 0, -200000, 0, 0, 0, 0, 0},
         nu_c(200000),
         nu_c(200000)},
        {"rectangular en traccion",
         false,
         {-50000, 0, 0, 0, 0, 0, 50000, 0, 0, 0, 0, 0},
         1 - 50000 / (As * kFyd),
         1 - 50000 / (As * kFyd)},
        {"circular en traccion",
         true,
         {-50000, 0, 0, 0, 0, 0, 50000, 0, 0, 0, 0, 0},
         1 - 50000 / (Ac * kFyd),
         1 - 50000 / (Ac * kFyd)},
        {"rectangular en traccion con MY y MZ",
         false,
         {-20000, 0, 0, 0, 2000, 1000, 20000, 0, 0, 0, 0, 0},
         1 - (20000 / As + 2 * 2000 / (As * z) + 2 * 1000 / (As * z)) / kFyd,
         1 - 20000 / (As * kFyd)},
        {"circular en traccion con momento",
         true,
         {-20000, 0, 0, 0, 3000, 4000, 20000, 0, 0, 0, 0, 0},
         1 - (20000 / Ac + 2 * 5000 / (Ac * rho)) / kFyd,
         1 - 20000 / (Ac * kFyd)},
        {"rectangular: extremo 1 comprimido, extremo 2 traccionado",
         false,
         {100000, 0, 0, 0, 0, 0, 10000, 0, 0, 0, 0, 0},
         nu_r(100000),
         1 - 10000 / (As * kFyd)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        checks::reinicia_cache_hormigon();
        modelo({c.circular ? Barra{2, "PHSC", {D, Ac, 4e-4}, true, 3.0, 0.196, c.f}
                           : Barra{2, "PHSR", {h, h, As, 4e-4}, true, 3.0, 0.16, c.f}});
        double v = 7;
        checks::DTENN_H(1, 1, v);
        EXPECT_TRUE(cerca(v, ks({c.g1, c.g2}), 1e-5));
        espera_sin_fallo();
    }
    EXPECT_NEAR(ks({nu_r(100000), nu_r(100000)}), 0.59, 0.005);
    EXPECT_NEAR(ks({nu_r(400000), nu_r(400000)}), -0.42, 0.005);
}

// Stirrup shear by the truss model: Vu = Vcu + fyd A90 0.9 d (lever arm 0.9 d), on the web of a T. b (or
// bw) 0.3, h 0.5, cover 0.025 (d 0.475), 5 cm2/m, V 20 t at both ends: Vcu = 5500 sqrt(fcd/1e4) b d =
// 10118.2 kp, Vsu = 9479.3 kp, g = 1 - 20000/19597.5 = -0.0205, minimum stirrups 0.549: value -0.0902
// (-0.0384 with the full depth d).
TEST_F(Hormigon, CortanteDeEstribosConBrazo09d) {
    const double b = 0.3, h = 0.5, d = h - b / 12, at = 5e-4, V = 20000;
    const double Vu = 5500 * std::sqrt(kFcd / 1e4) * b * d + kFyd * at * 0.9 * d;
    const double minima = 1 - 0.02 * b * (kFcd / kFyd) / at;
    const std::array<double, 12> f = {0, V, 0, 0, 0, 0, 0, -V, 0, 0, 0, 0};
    const Barra casos[] = {{2, "VHSR", {h, b, 4e-4, 4e-4, at}, true, 5.0, 0.15, f},
                           {2, "VHST", {h, 0.1, 0.8, b, 4e-4, 4e-4, at}, true, 5.0, 0.17, f}};
    for (const Barra& c : casos) {
        SCOPED_TRACE(c.tipp);
        reinicia("mkp");
        checks::reinicia_cache_hormigon();
        modelo({c});
        double v = 7;
        checks::DTENT_H(1, 1, v);
        EXPECT_NEAR(v, ks({1 - V / Vu, minima, 1 - V / Vu, minima}), 1e-9);
        EXPECT_NEAR(v, -0.0902, 5e-5);
        espera_sin_fallo();
    }
}

// A rectangular beam bent about both axes, by the beta method with no axial force: omega = (as + ai)
// fyd / (fcd b h) = 0.178 < 0.2, so beta = 0.6 - 0.1 = 0.5. End 1, MZ -20000 and MY -5000: MZ/MY = 4 >=
// h/b = 2, M' = 20000 + 0.5 5000 2 = 25000 across h (0.3 x 0.6, lower face in tension). End 2, MZ -10000
// and MY 8000: 1.25 < 2, M' = 8000 + 0.5 10000 0.5 = 10500 across b (turned, 0.6 x 0.3, MY2 > 0 puts the
// lower steel in tension). Mu from the reference; minimum reinforcement 1 - As,min / ai at both ends.
TEST_F(Hormigon, VigaEnFlexionEsviada) {
    marco();
    const double r = 0.025, Amin = 0.04 * kFcd * 0.18 / kFyd;
    const auto mu = [&](double ancho, double canto, double traccion, double compresion) {
        return oraculo::flexion_simple(
                   oraculo::rectangulo(ancho, canto, r, {{canto - r, traccion}, {r, compresion}}))
            .Mu;
    };
    fuerzas(1, {0, 0, 0, 0, -5000, -20000, 0, 0, 0, 0, 8000, -10000});
    double v = 7;
    checks::DTENN_H(1, 1, v);
    // end 2 bends the turned section: half of each layer on each face, 6.03 cm2
    EXPECT_TRUE(
        cerca(v,
              ks({1 - 25000 / mu(0.3, 0.6, 8.04e-4, 4.02e-4), 1 - 10500 / mu(0.6, 0.3, 6.03e-4, 6.03e-4),
                  1 - Amin / 8.04e-4, 1 - Amin / 6.03e-4}),
              1e-6));
    espera_sin_fallo();
}

// The same beam in every unit system gives the same value: the beam of FlexionVigaRectangular under MZ
// -30000 and -20000 kp m, its lengths, areas, strengths and moments written in each system (1 kp = 9.8
// N, 1 in = 0.0254 m, 1 lb = 4.44822 N), against the value worked in kp and m.
TEST_F(Hormigon, LaMismaVigaEnCadaSistemaDeUnidades) {
    const double r = 0.025, Amin = 0.04 * kFcd * 0.18 / kFyd;
    const auto mu = [&](double traccion, double compresion) {
        return oraculo::flexion_simple(
                   oraculo::rectangulo(0.3, 0.6, r, {{0.6 - r, traccion}, {r, compresion}}))
            .Mu;
    };
    const double esperado = ks({1 - 30000 / mu(8.04e-4, 4.02e-4), 1 - 20000 / mu(4.02e-4, 8.04e-4),
                                1 - Amin / 8.04e-4, 1 - Amin / 4.02e-4});
    struct Sistema {
        const char* codigo;
        double longitud, fuerza;  // one m and one kp in the system's units
    } const sistemas[] = {
        {"mkp", 1, 1},    {"mt", 1, 1e-3},       {"SI", 1, 9.8},         {"mkN", 1, 9.8e-3},
        {"cmkp", 100, 1}, {"cmkN", 100, 9.8e-3}, {"mmkN", 1000, 9.8e-3}, {"US-B", 1 / 0.0254, 9.8 / 4.44822}};
    for (const Sistema& s : sistemas) {
        SCOPED_TRACE(s.codigo);
        reinicia(s.codigo);
        checks::reinicia_cache_hormigon();
        const double L = s.longitud, A = L * L, T = s.fuerza / A, M = s.fuerza * L;
        Barra viga = kViga;
        viga.dimensiones = {0.6 * L, 0.3 * L, 4.02e-4 * A, 8.04e-4 * A, 5e-4 * L};
        viga.fuerzas = {0, 0, 0, 0, 0, -30000 * M, 0, 0, 0, 0, 0, -20000 * M};
        modelo({viga});
        const store::PrefijoPrestado programa(model::kPrefijoPrograma1, model::kPrefijoPrograma2);
        const auto sigm = store::vista<float>(model::kSigm);
        sigm[0] = static_cast<float>(kFck * T);
        sigm[1] = static_cast<float>(kFyk * T);
        double v = 7;
        checks::DTENN_H(1, 1, v);
        EXPECT_NEAR(v, esperado, 1e-5);
        espera_sin_fallo();
    }
}

// The effective depth of a shear check by the standard method: the depth less the cover, or for a
// circle of diameter D, 0.5 D + 0.3 (D - 2 r).
double canto_util(double canto, double r, bool circular) {
    return circular ? 0.5 * canto + 0.3 * (canto - 2 * r) : canto - r;
}

}  // namespace

// The crushing of the web's struts (EH-91): V <= Vu1 = 0.30 fcd b0 d beside Vu2 = Vcu + Vsu, with so
// many stirrups (100 cm2/m) that Vu2 stands above 1.1 Vu1 in every section: the rectangular beam and
// column (b0 = b, d = h - r), the T beam's web (b0 = bw) and the circle (b0 = D, d = 0.5 D + 0.3 (D - 2r)),
// each at 0.9, 1.0 and 1.1 times Vu1, the shear along y at end 1 and along z at end 2.
TEST_F(Hormigon, AgotamientoDeLasBielasDelAlma) {
    const double at = 100e-4;
    struct Caso {
        const char* id;
        Barra barra;
        double b0, canto;  // width of the web and total depth (the diameter of a circle)
        bool circular;
    } const casos[] = {
        {"VHSR", {2, "VHSR", {0.6, 0.3, 4.02e-4, 8.04e-4, at}, true, 5.0, 0.18, {}}, 0.3, 0.6, false},
        {"VHST",
         {2, "VHST", {0.6, 0.10, 0.8, 0.3, 4.02e-4, 8.04e-4, at}, true, 5.0, 0.11, {}},
         0.3,
         0.6,
         false},
        {"PHSR", {2, "PHSR", {0.6, 0.3, 12.57e-4, at}, true, 3.0, 0.18, {}}, 0.3, 0.6, false},
        {"PHSC", {2, "PHSC", {0.48, 16.08e-4, at}, true, 3.0, 0.181, {}}, 0.48, 0.48, true},
    };
    for (const Caso& c : casos) {
        for (const double veces : {0.9, 1.0, 1.1}) {
            SCOPED_TRACE(std::string(c.id) + " x " + std::to_string(veces));
            reinicia("mkp");
            checks::reinicia_cache_hormigon();
            modelo({c.barra});
            const double r = dato(1, "rec ");
            const double d = canto_util(c.canto, r, c.circular);
            const double Vu1 = 0.30 * kFcd * c.b0 * d;
            // Vu2 above 1.1 Vu1: the struts govern
            const double Vu2 =
                c.circular ? 0.85 * 0.5 * std::sqrt(kFcd / 1e4) * 1e4 * c.b0 * d + 0.85 * d * kFyd * at
                           : 5500 * std::sqrt(kFcd / 1e4) * c.b0 * d + kFyd * at * 0.9 * d;
            ASSERT_GT(Vu2, 1.1 * Vu1);
            const double V = veces * Vu1;
            fuerzas(1, {0, V, 0, 0, 0, 0, 0, 0, -V, 0, 0, 0});
            double v = 7;
            checks::DTENT_H(1, 1, v);
            const double g = 1 - V / Vu1, minima = 1 - 0.02 * c.b0 * (kFcd / kFyd) / at;
            EXPECT_NEAR(v, c.circular ? g : ks({g, minima, g, minima}), 1e-9);
            if (veces > 1.0) {
                EXPECT_LT(v, -0.09);
            }
            espera_sin_fallo();
        }
    }
}

// Torsion with shear (EH-91): the struts of the hollow section fail when (T/Tu1)^beta + (V/Vu1)^beta > 1,
// beta = 2 (1 - he/b), he the wall (min(h, b)/6 of a rectangle, min(bw, h - hf)/6 of a T's web, D/6 of a
// circle) and b the width of the section (bw of a T, D of a circle). T and V in the proportion 0.7 Tu1 to
// 0.75 Vu1, scaled to 0.9, 1.0 and 1.1 times the load that meets the interaction: every torsion capacity
// alone and every shear alone holds there, the value is 1 - (the interaction)^(1/beta). Stirrups and
// longitudinal bars so large that the struts govern the torsion.
TEST_F(Hormigon, TorsionConCortanteEnLasBielas) {
    const double at = 100e-4, Al = 60e-4;
    struct Caso {
        const char* id;
        Barra barra;
        double ancho, canto, he;  // b (bw, D), total depth, wall
        bool circular;
    } const casos[] = {
        {"VHSR", {2, "VHSR", {0.6, 0.3, Al / 2, Al / 2, at}, true, 5.0, 0.18, {}}, 0.3, 0.6, 0.05, false},
        {"VHSR ancha",
         {2, "VHSR", {0.3, 0.6, Al / 2, Al / 2, at}, true, 5.0, 0.18, {}},
         0.6,
         0.3,
         0.05,
         false},
        {"VHST",
         {2, "VHST", {0.6, 0.10, 0.8, 0.3, Al / 2, Al / 2, at}, true, 5.0, 0.11, {}},
         0.3,
         0.6,
         0.05,
         false},
        {"PHSR", {2, "PHSR", {0.6, 0.3, Al, at}, true, 3.0, 0.18, {}}, 0.3, 0.6, 0.05, false},
        {"PHSC", {2, "PHSC", {0.48, Al, at}, true, 3.0, 0.181, {}}, 0.48, 0.48, 0.08, true},
    };
    for (const Caso& c : casos) {
        for (const double veces : {0.9, 1.0, 1.1}) {
            SCOPED_TRACE(std::string(c.id) + " x " + std::to_string(veces));
            reinicia("mkp");
            checks::reinicia_cache_hormigon();
            modelo({c.barra});
            const double r = dato(1, "rec ");
            const double d = canto_util(c.canto, r, c.circular);
            const double Vu1 = 0.30 * kFcd * c.ancho * d;
            double Tu1 = 0, Tu2 = 0, Tu3 = 0, he = 0, he2 = 0;
            if (c.circular) {
                ASSERT_EQ(
                    checks::CMTRPC(c.canto, Al, at, he, 1.0, kFyk, kGs, kFck, kGc, 4.1e7, Tu1, Tu2, Tu3), 0);
            } else if (c.barra.tipp == "VHST") {
                ASSERT_EQ(checks::CMTRVT(0.6, 0.1, 0.8, 0.3, Al / 2, Al / 2, at, he, he2, 1.0, kFyk, kGs,
                                         kFck, kGc, 4.1e7, Tu1, Tu2, Tu3),
                          0);
            } else {
                ASSERT_EQ(checks::CMTRPR(c.barra.dimensiones[0], c.barra.dimensiones[1], Al, at, he, 1.0,
                                         kFyk, kGs, kFck, kGc, 4.1e7, Tu1, Tu2, Tu3),
                          0);
            }
            ASSERT_LT(Tu1, std::min(Tu2, Tu3));
            EXPECT_NEAR(he, c.he, 1e-12);
            const double beta = 2 * (1 - c.he / c.ancho);
            const double limite = std::pow(std::pow(0.7, beta) + std::pow(0.75, beta), -1 / beta);
            const double T = veces * limite * 0.7 * Tu1, V = veces * limite * 0.75 * Vu1;
            const double interaccion = std::pow(T / Tu1, beta) + std::pow(V / Vu1, beta);
            fuerzas(1, {0, V, 0, T, 0, 0, 0, 0, V, -T, 0, 0});
            double v = 7;
            checks::DTENTO_H(1, 1, v);
            EXPECT_NEAR(v, 1 - std::pow(interaccion, 1 / beta), 1e-9);
            EXPECT_NEAR(v, 1 - veces, 1e-9);
            EXPECT_GT(1 - T / Tu1, 0.2);  // torsion alone holds
            espera_sin_fallo();
        }
    }
}

// tests/checks/pandeo_local_test.cpp: the plate-buckling restrictions (mrestpl_v, PLCOMP, PLFLEXP) and
// the plate reference stress. Expected values by hand, in kp and cm: the limit slenderness
// (b/t)_lim = k sqrt(sigma_ref/S1) of the web of the double T 200 x 10 / 400 x 8 (stiffening 20 + 20,
// r = 1.25, k = 40.78); the plate Euler stress sigma_E = pi^2 E / (12 (1 - nu^2)) (t/b)^2 with nu = 0.3
// (pi^2 E / 10.92 = 1,898,001 kp/cm2 for E = 2.1e6); the half flanges (outstands) at the slenderness
// (b/t)_lim = sqrt(k pi^2 E / (10.92 S)) where their elastic critical stress reaches S, with the usual
// outstand coefficients k = 0.425 (uniform compression) and 0.57 (free edge compressed, supported edge
// unstressed); the webs with sigma_vcr = k sigma_E under uniform compression (k = 8.4/2.1 = 4), one edge
// unstressed (k = 8.4/1.1) and pure bending (k = 23.9) at any stress level, and k_tau = 5.34 + 4/alpha^2;
// the reference stress 2400 kp/cm2 converted with 1 kp = 9.8 N, 1 t = 1000 kp, 1 lb/in2 = 6894.76 N/m2.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "catalogues/catalogues.h"
#include "checks/checks.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/catalogues/diseno_prueba.h"
#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::ModeloAcero;
using prueba::Seccion;

constexpr double kE = 2.1e6, kS1 = 2600.0, kS2 = 1600.0;

// Design properties "DTDS" (h, b, tf, tw in cm): 1 the double T 200 x 10 / 400 x 8; 2 the same with a
// web 2 cm thick; 3 flanges 200 x 20 and a slender web 400 x 4 (for the stresses of the end forces).
const std::vector<std::vector<double>> kSecciones = {{41, 20, 1, 0.8}, {41, 20, 1, 2.0}, {42, 20, 2, 0.4}};

// Makes the design arrays of the three sections and their properties (PROPEP, PROPEG, PROAUX).
void crea_secciones() {
    std::vector<double> vdis;
    std::vector<prueba::PropiedadDiseno> props;
    for (const auto& d : kSecciones) props.push_back({"VL_M", "DTDS", prueba::dimensiones_perfil(d, vdis)});
    prueba::crea_diseno(props, vdis);
    ASSERT_EQ(store::crea<store::Texto<4>>(catalogues::kOrdenesPropiedades, 5), 0);
    for (auto& o : store::vista<store::Texto<4>>(catalogues::kOrdenesPropiedades)) o = "****";
    store::vista<store::Texto<4>>(catalogues::kOrdenesPropiedades)[0] = "TODO";
    for (int d = 1; d <= 3; ++d) catalogues::MPPROP(d);
    ASSERT_EQ(store::BORRA(catalogues::kOrdenesPropiedades), 0);
}

TEST(tension_referencia_placas, EnCadaSistema) {
    struct Caso {
        const char* sistema;
        double esperado;
    };
    const double si = 2400.0 * 9.8 / 1.0e-4;  // N/m2
    const Caso casos[] = {{"cmkp", 2400.0},     {"mkp", 2.4e7},        {"mt", 24000.0},
                          {"SI", si},           {"mkN", si / 1000.0},  {"cmkN", si / 1000.0 / 1.0e4},
                          {"mmkN", si / 1.0e9}, {"US-B", si / 6894.76}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sistema);
        prueba::reinicia_todo();
        store::control_problema.SISUNI = c.sistema;
        double s = -1.0;
        EXPECT_EQ(checks::tension_referencia_placas(s), 0);
        EXPECT_NEAR(s, c.esperado, 1e-5 * c.esperado);
    }
    EXPECT_NEAR(si, 2.352e8, 1e3);
}

TEST(PLCOMP, AlmaYMedioAla) {
    struct Caso {
        const char* id;
        int seccion;
        double lambda, S1;
        double ala;  // the flanges' thickness made this (0: the section's own)
        double valor;
        int placa;
    };
    const Caso casos[] = {
        {"web governs", 1, 50.0, kS1, 0.0, -0.2761170878, 5},  // 1 - 50 / 39.18
        {"lambda 75: the lower formulas", 1, 75.0, kS1, 0.0, -0.2761170878, 5},
        {"lambda 100", 1, 100.0, kS1, 0.0, 0.0429121842, 5},  // k = 100 (0.7 - 0.1 r^2)
        // b/t = 10: 1 - 10 / sqrt(0.425 x 1,898,001 / 2600) = 1 - 10 / 17.614, first of four equal
        {"half flange governs", 2, 50.0, kS1, 0.0, 0.4322671708, 1},
        // b/t = 10 / 0.5 = 20 under 2400: it buckles at 0.425 x 1,898,001 / 400 = 2017 kp/cm2,
        // 1 - 20 / 18.333 (the web, r = 50 / 80, 1 - 50 / 49.57, does not govern)
        {"half flange b/t 20 under 2400", 1, 50.0, 2400.0, 0.5, -0.0909201176, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        crea_secciones();
        catalogues::DATPER(c.seccion);
        if (c.ala > 0.0)
            for (std::size_t i = 0; i < 4; ++i) catalogues::trabajo_secciones.espesor[i] = c.ala;
        double v = 0.0;
        int placa = 0;
        EXPECT_EQ(checks::PLCOMP(kE, c.S1, c.lambda, 2400.0, v, placa), 5);
        EXPECT_NEAR(v, c.valor, 1e-9);
        EXPECT_EQ(placa, c.placa);
    }
    // a plate of zero width: reported, the plates before it count
    prueba::reinicia_todo();
    prueba::Registros registros;
    crea_secciones();
    catalogues::DATPER(1);
    catalogues::trabajo_secciones.y_punto[2] = catalogues::trabajo_secciones.y_punto[1];  // plate 2: 0 wide
    double v = 0.0;
    int placa = 0;
    EXPECT_EQ(checks::PLCOMP(kE, kS1, 50.0, 2400.0, v, placa), 1);
    EXPECT_EQ(placa, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// A model of three bars of 300 cm with sections 1, 3 and 3, each its own macro-element, in two cases.
class PandeoLocal : public prueba::PruebaAcero {
  protected:
    void SetUp() override {
        PruebaAcero::SetUp();
        store::control_problema.SISUNI = "cmkp";
        m_.nudos = {{0, 0, 0}, {300, 0, 0}, {0, 100, 0}, {300, 100, 0}, {0, 200, 0}, {300, 200, 0}};
        m_.barras = {Barra{.n1 = 1, .n2 = 2, .conjunto = 1}, Barra{.n1 = 3, .n2 = 4, .conjunto = 3},
                     Barra{.n1 = 5, .n2 = 6, .conjunto = 3}};
        Seccion s{.E = kE, .sigt = kS1, .sigc = kS2, .sigp = 1.0e6, .tipp = "DTDS"};
        m_.secciones = {s, s, s};
        m_.secciones[0].sigp = 2400.0;
        m_.ncasos = 2;
        for (int c = 1; c <= 2; ++c)
            for (std::size_t b = 0; b < 3; ++b) m_.fuerza(b, c) = {.FX1 = -1000.0, .FX2 = 1000.0};  // tension
    }
    void escribe(std::vector<std::int32_t> filas) {
        ModeloAcero::prefijo("Pont", "rek ");
        crea_secciones();
        // the model's own NPD, TIPP and PROE replace those of the design arrays
        ASSERT_EQ(store::BORRA(catalogues::kNumeroPropiedadesDiseno), 0);
        ASSERT_EQ(store::BORRA(catalogues::kTipoSeccion), 0);
        ModeloAcero::prefijo("####", "####");
        ASSERT_EQ(store::BORRA(catalogues::kPropiedadesGeometricas), 0);
        m_.escribe();
        ModeloAcero::prefijo("Pont", "rek ");
        ModeloAcero::enteros(checks::kNcd, 1, 1, {0});
        ModeloAcero::enteros(checks::kIRpl, static_cast<int>(filas.size() / 4), 4, filas);
        ModeloAcero::prefijo("####", "####");
        ModeloAcero::enteros(model::kNmep, 1, 1, {3});
        ModeloAcero::enteros(model::kImep, 3, 1, {1, 2, 3});
        ASSERT_EQ(store::crea<float>(model::kBeta, 3, 2), 0);
        ASSERT_EQ(store::ESCMDR_A(model::kBeta, std::vector<float>(6, 1.0f)), 0);
        ModeloAcero::dobles(model::kLmep, 3, 1, {300.0, 300.0, 300.0});
        ModeloAcero::prefijo("Pont", "rek ");
    }
    int evalua(int nrpl) {
        valores_.assign(10, -99.0);
        desc_.assign(30, -1);
        int contador = 0;
        checks::mrestpl_v(checks::SalidaRestricciones{valores_, desc_, 10, contador}, nrpl);
        return contador;
    }
    // PLFLEXP on bar `e` (section 3) in case 1; the value and its plate.
    std::pair<double, int> flexion(int e) {
        catalogues::DATPER(3);
        double v = 0.0;
        int placa = 0;
        EXPECT_EQ(checks::PLFLEXP(1, 3, {e, e}, 300.0, kS1, kS2, kE, 1.0e6, v, placa), 5);
        return {v, placa};
    }
    ModeloAcero m_;
    std::vector<double> valores_;
    std::vector<std::int32_t> desc_;
};

TEST_F(PandeoLocal, FilasCompresionYTraccion) {
    // rows (bar 1, case 1) compressed, (bar 1, case 2) in tension, (bar 2, case 1) in tension
    m_.fuerza(0, 1) = {.FX1 = 1000.0, .FX2 = -1000.0};
    escribe({1, 1, 2, 1, 2, 1, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(evalua(3), 3);
    EXPECT_NEAR(valores_[0], -0.2761170878, 1e-9);  // PLCOMP, web (lambda = 300 / sqrt(Iz/A) = 69.7)
    EXPECT_DOUBLE_EQ(valores_[1], 1.0);             // no edge compressed
    EXPECT_DOUBLE_EQ(valores_[2], 1.0);
    const std::array<std::int32_t, 9> esperado = {5, 5, 5, 1, 2, 3, 1, 2, 1};  // kind, row, case by column
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(desc_[k], esperado[k]);
        EXPECT_EQ(desc_[10 + k], esperado[3 + k]);
        EXPECT_EQ(desc_[20 + k], esperado[6 + k]);
    }
    EXPECT_EQ(estado(), 0);
    // no row to evaluate: reported
    EXPECT_EQ(evalua(0), 0);
    EXPECT_TRUE(contiene(err(), "           pandeo local es  <=  cero"));
    EXPECT_EQ(estado(), 1);
}

TEST_F(PandeoLocal, TensionCriticaIndependienteDelNivel) {
    // section 3: A = 2 x 40 + 16 = 96 cm2, Iy = 34,160 cm4; the web 40 x 0.4 is an internal plate,
    // alpha = 300 / 40 = 7.5, sigma_E = pi^2 E / 10.92 (0.4/40)^2 = 189.80 kp/cm2
    const double sE = std::numbers::pi * std::numbers::pi * kE / (12.0 * (1.0 - 0.09)) * 0.01 * 0.01;
    EXPECT_NEAR(std::numbers::pi * std::numbers::pi * kE / (12.0 * (1.0 - 0.09)) / 2500.0, 759.2, 0.05);
    struct Caso {
        const char* id;
        double FX1, MY1;  // bar 2, end I (FX2 = -FX1, MY2 = -MY1: the same section forces at both ends)
        double sigma1;    // the web's larger edge compression by hand
        double k;
    };
    const Caso casos[] = {
        {"uniform compression, 500", 48000.0, 0.0, 500.0, 4.0},
        {"uniform compression, 750", 72000.0, 0.0, 750.0, 4.0},
        // N / A = 500 and M 20 / Iy = 500: the edges at 1000 and 0, psi = 0
        {"one edge unstressed, 1000", 48000.0, 500.0 * 34160.0 / 20.0, 1000.0, 8.4 / 1.1},
        {"pure bending, 4000", 0.0, 4000.0 * 34160.0 / 20.0, 4000.0, 23.9},
        {"pure bending, 4500", 0.0, 4500.0 * 34160.0 / 20.0, 4500.0, 23.9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        registros_.emplace();
        m_.fuerza(1, 1) = {.FX1 = c.FX1, .MY1 = c.MY1, .FX2 = -c.FX1, .MY2 = -c.MY1};
        escribe({1, 1, 0, 0, 0, 0, 0, 0});
        const auto [v, placa] = flexion(2);
        EXPECT_EQ(placa, 5);
        // value = (sigma_vcr - sigma_v) / S1 in the elastic range, sigma_v = sigma1 without shear
        EXPECT_NEAR(v * kS1 + c.sigma1, c.k * sE, 1e-4 * c.k * sE);
        EXPECT_EQ(estado(), 0);
    }
    // the half flanges of section 3 bent about the web: a moment alone leaves the junction unstressed
    // and compresses the tips on one side (k = 0.57): b/t = 10 / 2 = 5 under S2 = 1600 gives
    // 1 - 5 / sqrt(0.57 x 1,898,001 / 1600); under S2 = 2400 (22/5)^2 it stands as b/t = 22 under 2400,
    // which buckles at 0.57 x 1,898,001 / 22^2 = 2235 kp/cm2: 1 - 22 / 21.232
    struct Ala {
        const char* id;
        double S2;
        double valor;
    };
    const Ala alas[] = {
        {"b/t 5", kS2, 0.8077154603},
        {"as b/t 22 under 2400", 2400.0 * 22.0 * 22.0 / 25.0, -0.0361978169},
    };
    for (const Ala& a : alas) {
        SCOPED_TRACE(a.id);
        prueba::reinicia_todo();
        registros_.emplace();
        m_.fuerza(1, 1) = {.MZ1 = 1000.0 * 2666.88 / 10.0, .MZ2 = -1000.0 * 2666.88 / 10.0};
        escribe({1, 1, 0, 0, 0, 0, 0, 0});
        catalogues::DATPER(3);
        double v = 0.0;
        int placa = 0;
        EXPECT_EQ(checks::PLFLEXP(1, 3, {2, 2}, 300.0, kS1, a.S2, kE, 1.0e6, v, placa), 5);
        EXPECT_GE(placa, 1);
        EXPECT_LE(placa, 4);
        EXPECT_NEAR(v, a.valor, 1e-9);
        EXPECT_EQ(estado(), 0);
    }
    // a section wholly in tension gives 1
    prueba::reinicia_todo();
    registros_.emplace();
    m_.fuerza(1, 1) = {.FX1 = -48000.0, .FX2 = 48000.0};
    escribe({1, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(flexion(2).first, 1.0);
}

TEST_F(PandeoLocal, CompresionYCortante) {
    // section 3, web 40 x 0.4 with alpha = L/b = 1 (L = 40): k = 8.4 / (1 + 1.1) = 4 and k_tau = 9.34;
    // sigma = 48000 / 96 = 500 at both edges, tau at the junctions V Q / (Iy t) with Q = 40 x 20 = 800
    m_.fuerza(1, 1) = {.FX1 = 48000.0, .FX2 = -48000.0};
    escribe({1, 1, 0, 0, 0, 0, 0, 0});
    const double V = 5124.0;
    {
        const store::PrefijoPrestado compartido("####", "####");
        store::vista<double>(analysis::kEsf)[static_cast<std::size_t>(2 * 3 + 1)] = V;  // ESF(2, 3, 1): Vz
    }
    const double sE = std::numbers::pi * std::numbers::pi * kE / (12.0 * (1.0 - 0.09)) * 0.01 * 0.01;
    const double sigma = 500.0, tau = V * 800.0 / (34160.0 * 0.4);
    // DIN 4114 comparison stress: sigma_v / sigma_vcr = (1 + psi)/4 sigma/sigma_cr + sqrt(((3 - psi)/4
    // sigma/sigma_cr)^2 + (tau/tau_cr)^2) with sigma_cr = k sigma_E, psi = 1
    const double sv = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    const double svcr = sv / (0.5 * sigma / (4.0 * sE) + std::sqrt(std::pow(0.5 * sigma / (4.0 * sE), 2) +
                                                                   std::pow(tau / (9.34 * sE), 2)));
    catalogues::DATPER(3);
    double v = 0.0;
    int placa = 0;
    EXPECT_EQ(checks::PLFLEXP(1, 3, {2, 2}, 40.0, kS1, kS2, kE, 1.0e6, v, placa), 5);
    EXPECT_EQ(placa, 5);
    EXPECT_NEAR(v, (svcr - sv) / kS1, 1e-6);
    EXPECT_EQ(estado(), 0);
}

}  // namespace

// tests/checks/datos_pandeo_test.cpp: the buckling data of an element by order word: the Euler stress
// against pi^2 E / lambda^2, omega against the root of the Perry-Robertson equation, the documented
// defaults without design characteristics, macro-elements (lengths, a zero beta, an element outside
// every macro-element), plane codes, orders in any case and unknown orders, and an error met by many
// elements written once and summed up with their ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::ModeloAcero;
using prueba::Seccion;

constexpr double kE = 2.1e6;      // kp/cm2
constexpr double kSigE = 2400.0;  // elastic limit, kp/cm2

double omega_perry(double lambda) { return prueba::omega_perry(lambda, kE, kSigE); }

// Two collinear bars of 300 cm; set 1: A = 10, Iz = 90 (i = 3, lambda = 100), Iy = 250 (i = 5, lambda
// 60), In = 40, Im = 160.
class DatosPandeo : public prueba::PruebaAcero {
  protected:
    void SetUp() override {
        PruebaAcero::SetUp();
        m_.nudos = {{0, 0, 0}, {300, 0, 0}, {600, 0, 0}};
        m_.barras = {Barra{.n1 = 1, .n2 = 2}, Barra{.n1 = 2, .n2 = 3}};
        m_.secciones = {Seccion{.A = 10.0, .Iy = 250.0, .Iz = 90.0, .Im = 160.0, .In = 40.0, .E = kE}};
        m_.escribe();
        ModeloAcero::prefijo("####", "####");
        store::vista<double>(model::kProm)[5] = kSigE;
    }
    // Writes the design characteristics of both elements under the shared prefix.
    static void caracteristicas(std::int32_t nmep, std::vector<std::int32_t> imep, std::vector<float> beta,
                                std::vector<std::int32_t> planos) {
        ModeloAcero::prefijo("####", "####");
        ModeloAcero::enteros(model::kNmep, 1, 1, {nmep});
        ModeloAcero::enteros(model::kImep, 2, 1, imep);
        ModeloAcero::enteros(model::kPlanosp, 2, 2, planos);
        ASSERT_EQ(store::crea<float>(model::kBeta, 2, 2), 0);
        ASSERT_EQ(store::ESCMDR_A(model::kBeta, beta), 0);
        ASSERT_EQ(store::crea<float>(model::kEsbm, 2, 2), 0);
        ASSERT_EQ(store::ESCMDR_A(model::kEsbm, std::vector<float>{250.0f, 250.0f, 150.0f, 150.0f}), 0);
        ModeloAcero::dobles(model::kLmep, 2, 1, {600.0, 0.0});
    }
    struct Respuesta {
        int st = 0;
        std::int32_t ires = -1;
        double d = -1.0;
        std::string t;
    };
    static Respuesta pide(int e, std::string_view orden) {
        Respuesta r;
        store::Texto<4> t;
        r.st = checks::Inf_Pandeo(e, orden, r.ires, r.d, t);
        r.t = std::string(t.vista());
        return r;
    }
    ModeloAcero m_;
};

TEST_F(DatosPandeo, EulerYOmegaSinCaracteristicas) {
    const double scr = std::numbers::pi * std::numbers::pi * kE / 1.0e4;  // lambda 100
    EXPECT_NEAR(scr, 2072.6, 0.05);
    struct Caso {
        std::string_view orden;
        double esperado;
        double tolerancia;
    };
    for (const Caso& c : {Caso{"ESB1", 100.0, 1e-9}, Caso{"esb1", 100.0, 1e-9}, Caso{"ESB2", 60.0, 1e-9},
                          Caso{"RG1", 3.0, 1e-12}, Caso{"LMEP", 300.0, 1e-12}, Caso{"lp2 ", 300.0, 1e-12},
                          Caso{"BE1 ", 1.0, 0.0}, Caso{"ESBT", 300.0, 0.0}, Caso{"Esbc", 200.0, 0.0},
                          Caso{"SCR1", scr, 5e-3}, Caso{"scr2", scr * (100.0 / 60.0) * (100.0 / 60.0), 1e-2},
                          Caso{"W1", omega_perry(100.0), 1e-6}, Caso{"w2  ", omega_perry(60.0), 1e-6}}) {
        const Respuesta r = pide(2, c.orden);
        EXPECT_EQ(r.st, 0) << c.orden;
        EXPECT_EQ(r.ires, 0) << c.orden;
        EXPECT_NEAR(r.d, c.esperado, c.tolerancia) << c.orden;
    }
    EXPECT_EQ(pide(2, "KMEP").ires, 2);
    EXPECT_EQ(pide(1, "PP1").t, "PPXY");
    EXPECT_EQ(pide(1, "epp1").t, "Z   ");
    EXPECT_EQ(pide(1, "PP2 ").t, "PPXZ");
    EXPECT_EQ(pide(1, "EPP2").t, "Y   ");
    EXPECT_EQ(pide(1, "A_IM").st, 0);
    EXPECT_EQ(pide(1, "C_IM").st, 0);
    EXPECT_EQ(estado(), 0);
}

TEST_F(DatosPandeo, MacroelementosPlanosYLongitudNula) {
    // both bars form macro-element 1 (600 cm); plane 1 uses In (code 3), plane 2 has beta 0
    caracteristicas(1, {1, 1}, {0.5f, 0.5f, 0.0f, 0.0f}, {3, 3, 2, 2});
    EXPECT_EQ(pide(2, "KMEP").ires, 1);
    EXPECT_DOUBLE_EQ(pide(2, "LMEP").d, 600.0);
    EXPECT_DOUBLE_EQ(pide(2, "LP1 ").d, 300.0);
    EXPECT_EQ(pide(2, "PP1 ").t, "PPXM");
    EXPECT_EQ(pide(2, "EPP1").t, "N   ");
    EXPECT_NEAR(pide(2, "RG1 ").d, 2.0, 1e-12);
    EXPECT_NEAR(pide(2, "ESB1").d, 150.0, 1e-9);
    EXPECT_DOUBLE_EQ(pide(2, "ESBC").d, 150.0);
    EXPECT_DOUBLE_EQ(pide(2, "ESB2").d, 0.0);
    EXPECT_DOUBLE_EQ(pide(2, "SCR2").d, 1.0e12);
    EXPECT_DOUBLE_EQ(pide(2, "W2  ").d, 1.0);
    EXPECT_EQ(estado(), 0);
}

TEST_F(DatosPandeo, DatosNoValidos) {
    // element 2 outside every macro-element: a data error for every order
    caracteristicas(1, {1, 0}, {1.0f, 1.0f, 1.0f, 1.0f}, {1, 9, 2, 2});
    for (const std::string_view o : {"KMEP", "BE1 ", "ESB1"}) {
        const Respuesta r = pide(2, o);
        EXPECT_EQ(r.st, 0) << o;
        EXPECT_EQ(r.ires, 1) << o;
    }
    EXPECT_TRUE(contiene(err(), "Datos no validos. Orden"));
    EXPECT_TRUE(contiene(avs(), "En cálculos de pandeo (ev_Pandeo)"));
    // element 1 belongs to macro-element 1 and is answered; an element beyond the model is refused
    EXPECT_EQ(pide(1, "ESB1").ires, 0);
    EXPECT_EQ(pide(99, "ESB1").ires, 1);
    // an invalid element leaves the state word alone; an unknown order sets it
    EXPECT_EQ(estado(), 0);
    const Respuesta r = pide(1, "XYZ");
    EXPECT_EQ(r.st, 1);
    EXPECT_EQ(r.ires, 1);
    EXPECT_TRUE(contiene(err(), " Orden *XYZ * no valida"));
    EXPECT_TRUE(contiene(avs(), "Orden: XYZ  no válida"));
    EXPECT_TRUE(contiene(avs(), "** ERROR ** En Inf_Pandeo"));
    EXPECT_EQ(estado(), 1);
}

TEST_F(DatosPandeo, PlanoNoValidoYRadioNulo) {
    // no macro-elements: row ke of the per-element arrays; element 2 has plane code 9 in plane 1
    caracteristicas(0, {1, 2}, {0.7f, 0.7f, 1.0f, 1.0f}, {1, 9, 2, 2});
    const Respuesta r = pide(2, "ESB1");
    EXPECT_EQ(r.ires, 1);
    EXPECT_TRUE(contiene(avs(), "Indice de plano de pandeo no válido"));
    EXPECT_TRUE(contiene(avs(), "Índice:    2, plano de pandeo:    9"));
    // beta, the buckling length and the member length never read the plane code
    EXPECT_FLOAT_EQ(static_cast<float>(pide(2, "BE1 ").d), 0.7f);
    EXPECT_NEAR(pide(2, "LP1 ").d, 0.7 * 300.0, 1e-4);
    EXPECT_EQ(pide(2, "LMEP").ires, 0);
    // a section without inertia about z: the radius error
    ModeloAcero::prefijo("####", "####");
    store::vista<double>(model::kProe)[5] = 0.0;  // Iz of set 1
    EXPECT_EQ(pide(1, "W1  ").ires, 1);
    EXPECT_TRUE(contiene(avs(), "Radio de giro elemento      1 < 1.0d-15"));
    EXPECT_EQ(estado(), 0);
}

// Twelve bars of one section without inertia about z, each asked its buckling factor W1 twice, bars 6 and
// 7 left out: the radius error is written in full once, by bar 1, and summed up as it ends with the count
// and the ranges of the other bars: "(repetido en 10 elementos: 1-5, 8-12)". Before, every bar wrote its
// three lines at every query (60 lines).
class DatosPandeoDoceBarras : public DatosPandeo {
  protected:
    void SetUp() override {
        PruebaAcero::SetUp();
        for (int n = 0; n <= 12; ++n) m_.nudos.push_back({300.0 * n, 0, 0});
        for (int e = 1; e <= 12; ++e) m_.barras.push_back(Barra{.n1 = e, .n2 = e + 1});
        m_.secciones = {Seccion{.A = 10.0, .Iy = 250.0, .Iz = 0.0, .Im = 160.0, .In = 40.0, .E = kE}};
        m_.escribe();
        ModeloAcero::prefijo("####", "####");
    }
};

TEST_F(DatosPandeoDoceBarras, RadioNuloDeMuchosElementosResumido) {
    for (int vez = 0; vez < 2; ++vez)
        for (int e = 1; e <= 12; ++e)
            if (e != 6 && e != 7) {
                EXPECT_EQ(pide(e, "W1  ").ires, 1) << e;
            }
    store::resume_avisos_repetidos();
    const std::vector<std::string> a = avs();
    std::vector<std::string> recortadas;
    for (const std::string& l : a) recortadas.emplace_back(store::recorta(l));
    EXPECT_EQ(
        std::ranges::count_if(
            recortadas, [](const std::string& l) { return l.find("Radio de giro") != std::string::npos; }),
        2);
    EXPECT_TRUE(contiene(a, "Radio de giro elemento      1 < 1.0d-15"));
    EXPECT_FALSE(contiene(a, "Radio de giro elemento      2"));
    const auto resumen = std::ranges::find_if(recortadas, [](const std::string& l) {
        return l.find("Radio de giro < 1.0d-15 en cálculos de pandeo") != std::string::npos;
    });
    ASSERT_NE(resumen, recortadas.end());
    ASSERT_NE(resumen + 1, recortadas.end());
    EXPECT_TRUE(resumen[1].ends_with("   (repetido en 10 elementos: 1-5, 8-12)")) << resumen[1];
    EXPECT_LE(a.size(), 8u);
}

}  // namespace

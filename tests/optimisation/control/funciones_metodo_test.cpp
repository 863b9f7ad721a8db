// The evaluation of designs on the example design problem of the installation (plane truss of two bars,
// areas A1, A2 in cm2 the design variables): M_FUNCS, the processor, MPTOEF and OintAO end to end. By
// equilibrium of the loaded node the bars carry N1 = 2000 and N2 = 1300 kp (tension) whatever the areas;
// the lengths are 500 and 1300 cm and the allowed stress 1000 kp/cm2, so by hand
//     volume = 500 A1 + 1300 A2,   g1 = 1 - 2000 / (1000 A1),   g2 = 1 - 1300 / (1000 A2),
//     dg1/dA1 = 2 / A1^2, dg2/dA2 = 1.3 / A2^2 (N / (sigma A^2)), the cross terms 0.
// Then the "DUEX" guard, the redraw hooks under the headless kit and the final results.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "catalogues/catalogues.h"
#include "listings/listings.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "tests/optimisation/control/celosia_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;
using prueba_control::pon;

using prueba_control::Celosia;

TEST_F(Celosia, ObjetivoYRestriccionesAManoPorAreas) {
    control::M_FUNCS(1);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    // Both restrictions passed (NMINRO = NMAXRO = 2), each obligatory for its design property.
    EXPECT_EQ(lee<std::int32_t>(design::kControlOptimizador)[0], 2);
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionesOptimizador), (std::vector<std::int32_t>{1, 2}));
    EXPECT_NEAR(lee<double>(control::kValorObjetivo)[0], 1800.0, 1e-9);  // 500 + 1300
    EXPECT_NEAR(lee<double>(mp::kObjetivo)[0], 1.0, 1e-12);              // scaled by its own value
    const auto g = lee<double>(mp::kRestricciones);
    EXPECT_NEAR(g[0], -1.0, 1e-9);
    EXPECT_NEAR(g[1], -0.3, 1e-9);
    // A later evaluation at A = (2, 2): g1 = 0, g2 = 0.35, volume 3600 (scaled by the first call's 1800).
    areas(2.0, 2.0);
    control::M_FUNCS(0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_NEAR(lee<double>(mp::kObjetivo)[0], 2.0, 1e-12);
    EXPECT_NEAR(lee<double>(mp::kRestricciones)[0], 0.0, 1e-9);
    EXPECT_NEAR(lee<double>(mp::kRestricciones)[1], 0.35, 1e-9);
    EXPECT_NEAR(lee<double>(catalogues::kVariablesDiseno)[1], 2.0, 1e-15);
}

// A filled slot holding exactly 0.0 (an active restriction) is neither completed nor left out.
TEST_F(Celosia, RestriccionActivaSeConserva) {
    texto(problema::kAlgoritmo, "VF13");  // the completion runs (not for the direct method on NLPQL)
    areas(2.0, 2.0);
    control::ORDPRO("MPEFDA", "RESD", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionRellena), (std::vector<std::int32_t>{1, 1}));
    pon<double>(control::kValoresRestricciones, {0.0, 0.35});
    control::MPCOMR();
    control::MREDRE();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<double>(control::kValoresRestricciones), (std::vector<double>{0.0, 0.35}));
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionesOptimizador), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(lee<double>(control::kValoresConsiderados), (std::vector<double>{0.0, 0.35}));
    EXPECT_FALSE(prueba::contiene_texto(evd_ya(), "sin valor"));
}

// With automatic restriction scaling, DG formed from the closed-form DRES, transformed and scaled,
// equals central differences of the scaled G.
TEST_F(Celosia, DerivadasEscaladasComoDiferenciasCentrales) {
    texto(problema::kEscalaRestriccionesSi, "SI");
    pon<double>(catalogues::kVariablesDiseno, {1.5, 2.5});
    control::M_FUNCS(1);  // "OM1T": MTRS = diag(1.5, 2.5), VOPT = (1, 1); SCRE = |g| = (1/3, 0.48)
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const std::vector<double> a{1.5, 2.5}, n{2000.0, 1300.0};
    std::vector<double> dres(4, 0.0);
    for (std::size_t i = 0; i < 2; ++i) dres[i + 2 * i] = n[i] / (1000.0 * a[i] * a[i]);
    pon<double>(control::kDerivadasRestriccionesDiseno, dres);
    pon<std::int32_t>(control::kEstadoDerivadasRestricciones, {-1, -1, -1, -1});
    control::MTRSDA();
    control::MESFDA(0, 1);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const auto dg = lee<double>(mp::kDerivadasRestricciones);         // 2 x 3, leading dimension 2
    EXPECT_NEAR(dg[0], 2.0 / (1.5 * 1.5) * 1.5 / (1.0 / 3.0), 1e-9);  // dg1/dA1 dA1/dx1 / SCRE(1) = 4
    EXPECT_NEAR(dg[3], 1.3 / (2.5 * 2.5) * 2.5 / 0.48, 1e-9);         // 1.0833...
    const std::vector<double> x0 = lee<double>(design::kVariablesOptimizador);
    constexpr double h = 1.0e-4;
    for (int j = 0; j < 2; ++j) {
        std::vector<std::vector<double>> g(2);
        for (int s = 0; s < 2; ++s) {
            std::vector<double> x = x0;
            x[static_cast<std::size_t>(j)] += s == 0 ? h : -h;
            pon<double>(design::kVariablesOptimizador, x);
            control::M_FUNCS(0);
            ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
            g[static_cast<std::size_t>(s)] = lee<double>(mp::kRestricciones);
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
            const double diferencias =
                (g[0][static_cast<std::size_t>(i)] - g[1][static_cast<std::size_t>(i)]) / (2.0 * h);
            const double formado = dg[static_cast<std::size_t>(i + 2 * j)];
            EXPECT_NEAR(formado, diferencias, 1e-6 * std::max(std::fabs(diferencias), 1.0));
            if (i != j) {
                EXPECT_EQ(formado, 0.0);
            }
        }
    }
}

TEST_F(Celosia, MetodoNoValido) {
    texto(problema::kMetodo, "DUEX");
    control::M_FUNCS(1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "Método de optimización: DUEX no válido"));
    EXPECT_FALSE(store::EXISTE_B(mp::kObjetivo));
}

// The processor under the headless kit with the redraw hooks filled: state word 0 at the end, every hook
// called; then the final results re-analyse the design and list it.
TEST_F(Celosia, ProcesadorConRedibujoYResultadosFinales) {
    std::vector<std::string> llamadas;
    model::ganchos_modelo.PreprocesoModelo = [&] { llamadas.push_back("modelo"); };
    control::servicios_redibujo.MagMostrada = [&](std::string_view m) { llamadas.push_back(std::string(m)); };
    control::servicios_redibujo.DIBFUNSG = [&] { llamadas.push_back("graficos"); };
    control::servicios_redibujo.RefrescaEditores = [&] { llamadas.push_back("editores"); };
    control::M_FUNCS(1);
    control::RepMF();
    areas(2.0, 2.0);
    control::M_FUNCS(0);
    control::RepMF();
    EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(llamadas,
              (std::vector<std::string>{"modelo", "graficos", "editores", "modelo", "graficos", "editores"}));
    const std::size_t antes = rst().size();
    control::MP_RESU(0);
    EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const Lineas l = rst();
    const Lineas nuevas(l.begin() + static_cast<long>(antes), l.end());
    // The re-analysed design of areas 2: the same forces, stresses halved (1000 and 650 kp/cm2).
    EXPECT_TRUE(prueba::contiene_texto(nuevas, "I N F O R M A C I"));
    EXPECT_TRUE(prueba::contiene_texto(nuevas, "      1    1    3   2.000E+03"));  // N1 = 2000 kp, tension
    EXPECT_TRUE(prueba::contiene_texto(nuevas, "      1    1    3   1.000E+03   1.000E+03"));
    model::reinicia_ganchos_modelo();
}

TEST_F(Celosia, RedibujoPorIdentificador) {
    std::vector<std::string> llamadas;
    control::servicios_redibujo.MagMostrada = [&](std::string_view m) { llamadas.push_back(std::string(m)); };
    control::servicios_redibujo.DIBFUNSG = [&] { llamadas.push_back("graficos"); };
    struct Caso {
        const char* idpu;
        std::vector<std::string> llamadas;
        int estado;
    };
    const Caso casos[] = {{"INIC", {}, 0},
                          {"CIM2", {"GEOM", "graficos"}, 0},
                          {"VA10", {"GEOM", "graficos"}, 0},
                          {"XXXX", {}, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idpu);
        llamadas.clear();
        store::estado_general.IESTADO = 0;
        store::control_problema.IDPU = c.idpu;
        control::RepMF();
        EXPECT_EQ(llamadas, c.llamadas);
        EXPECT_EQ(store::estado_general.IESTADO, c.estado);
    }
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "  Identificativo XXXX no valido"));
}

// Back to continuous variables: DISCP false, the areas written into the property sets and VOPT from the
// design ("OM1T" at areas 1: MTRS = I).
TEST_F(Celosia, VariablesContinuas) {
    control::M_FUNCS(1);
    ASSERT_EQ(store::ESCMDL(design::kPerfilesDiscretos, true), 0);
    pon<double>(catalogues::kVariablesDiseno, {2.0, 3.0});
    control::M_VCONT();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    bool discp = true;
    ASSERT_EQ(store::LECMDL(design::kPerfilesDiscretos, discp), 0);
    EXPECT_FALSE(discp);
    EXPECT_EQ(lee<double>(design::kVariablesOptimizador), (std::vector<double>{2.0, 3.0}));
    const store::PrefijoPrestado compartido("####", "####");
    const auto proe = store::vista<double>("PROE");
    EXPECT_DOUBLE_EQ(proe[0], 2.0);
    EXPECT_DOUBLE_EQ(proe[1], 3.0);
}

}  // namespace

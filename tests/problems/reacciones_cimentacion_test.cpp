// Tests of problems/reacciones_cimentacion.cpp: the foundation-cost hooks of a tower optimisation: the
// reactions and their central differences kept by DREACS (n = 6: each derivative row written as one line
// of four values and one of two), the adjustment of DERCON with all coefficients 0 (DF unchanged, its
// first and third tables equal), the hooks without the tower's reactions (ERRIRR "DREACS", DERCON still
// writing its tables, never an exit), the flag of the derivative driver, and the reset at a model load.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/model.h"
#include "optimisation/mp/mp.h"
#include "tests/problems/cim5_prueba.h"

namespace {

using prueba::Lineas;

class ReaccionesCim : public prueba::PruebaDiseno {
  protected:
    void SetUp() override {
        prueba::PruebaDiseno::SetUp();
        problems::reinicia_modelo_cim();
        model::estado_modelo.NEQ = 2;
        ASSERT_EQ(store::crea<std::int32_t>(mp::kControl, 6), 0);
        store::vista<std::int32_t>(mp::kControl)[2] = kN;
    }
    // The tower's equation values and reactions: CR(NEQ + 1..4) = r1x, r1z, r2x, r2z.
    static void reacciones(const std::array<double, 4>& r) {
        if (!store::EXISTE_B("CR")) {
            ASSERT_EQ(store::crea<double>("CR", 6), 0);
        }
        const auto cr = store::vista<double>("CR");
        std::copy(r.begin(), r.end(), cr.begin() + 2);
    }
    static constexpr int kN = 6;
    // The lines of the evolution file that hold numbers of a table (five blanks, then the values).
    static std::vector<std::string> filas(const Lineas& l, std::string_view cabecera) {
        std::vector<std::string> r;
        auto it = std::find_if(l.begin(), l.end(),
                               [&](const std::string& s) { return s.find(cabecera) != std::string::npos; });
        if (it == l.end()) return r;
        for (it += 2; it != l.end() && it->starts_with("     ") && !it->starts_with("      Sen"); ++it)
            r.push_back(*it);
        return r;
    }
};

TEST_F(ReaccionesCim, DiferenciasCentralesDeLasReacciones) {
    const double factor = 1.0 / 0.02;
    for (int j = 1; j <= kN; ++j) {
        // r(x + h) and r(x - h) of variable j: the reactions move by +-j x 10 N per step.
        reacciones({100.0 + 10 * j, 200.0, 300.0, 400.0 - 10 * j});
        int variable = j;
        problems::DREACS(1, factor, variable, kN);
        reacciones({100.0 - 10 * j, 200.0, 300.0, 400.0 + 10 * j});
        problems::DREACS(2, factor, variable, kN);
        EXPECT_EQ(variable, j);
    }
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const problems::ReaccionesCim& r = problems::reacciones_cim;
    EXPECT_EQ(r.NREA, 4);
    EXPECT_EQ(r.NVAR, kN);
    // Rows f1x, f1z, f2x, f2z are CR(NEQ+3), CR(NEQ+4), CR(NEQ+1), CR(NEQ+2).
    for (int j = 1; j <= kN; ++j) {
        EXPECT_NEAR(r.REAC[static_cast<std::size_t>(j)][0], 0.0, 1e-9);
        EXPECT_NEAR(r.REAC[static_cast<std::size_t>(j)][1], -20.0 * j * factor, 1e-9);  // CR(NEQ+4)
        EXPECT_NEAR(r.REAC[static_cast<std::size_t>(j)][2], 20.0 * j * factor, 1e-9);   // CR(NEQ+1)
    }
    const auto l = filas(evd(), "Sensib. (X) Acciones sobre cim. (N) (");
    ASSERT_EQ(l.size(), 8u) << ::testing::PrintToString(evd());
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(l[k].size(), k % 2 == 0 ? 5u + 4 * 18 : 5u + 2 * 18) << l[k];
    EXPECT_TRUE(prueba::contiene_texto(evd(), " Acciones sobre la cimentación (N)"));
}

TEST_F(ReaccionesCim, SinCoeficientesDFNoCambia) {
    for (int j = 1; j <= kN; ++j) {
        reacciones({1.0 * j, 2.0, 3.0, 4.0});
        problems::DREACS(1, 1.0, j, kN);
        problems::DREACS(2, 1.0, j, kN);
    }
    ASSERT_EQ(store::crea<double>(mp::kDerivadaObjetivo, kN + 1), 0);
    ASSERT_EQ(store::crea<double>(problema::kEscalaObjetivo, 1), 0);
    store::vista<double>(problema::kEscalaObjetivo)[0] = 2.0;
    const std::vector<double> df{1, -2, 3, -4, 5, -6, 0};
    std::copy(df.begin(), df.end(), store::vista<double>(mp::kDerivadaObjetivo).begin());
    problems::DERCON();
    const auto nuevo = store::vista<const double>(mp::kDerivadaObjetivo);
    EXPECT_TRUE(std::equal(df.begin(), df.end(), nuevo.begin()));
    // The estimate needs the tower's analysis: the computation ends (never the program), tables written.
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "ESTFOB"));
    const Lineas e = evd();
    const auto torre = filas(e, "Sensibilidades (D) F. Obj. Torre  (");
    const auto conjunto = filas(e, "Sensibilidades (D) F. Obj. Conj. (");
    ASSERT_EQ(torre.size(), 2u) << ::testing::PrintToString(e);
    EXPECT_EQ(torre, conjunto);
    EXPECT_NE(torre[0].find(fileio::edita_e(2.0, 18, 10)), std::string::npos);  // DF(1) x s
}

TEST_F(ReaccionesCim, SinReaccionesDeLaTorre) {
    int variable = 1;
    problems::DREACS(1, 1.0, variable, kN);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "DREACS"));
    EXPECT_EQ(variable, 1);
    store::estado_general.IESTADO = 0;
    ASSERT_EQ(store::crea<double>(mp::kDerivadaObjetivo, kN + 1), 0);
    ASSERT_EQ(store::crea<double>(problema::kEscalaObjetivo, 1), 0);
    store::vista<double>(problema::kEscalaObjetivo)[0] = 1.0;
    problems::DERCON();
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "ESTFOB"));
    EXPECT_TRUE(prueba::contiene_texto(evd(), " **AVISO**, Hacen falta sensibilidades"));
    EXPECT_TRUE(prueba::contiene_texto(evd(), "Sensibilidades (D) F. Obj. Conj. ("));
}

TEST_F(ReaccionesCim, LaCargaDeUnModeloLasBorra) {
    reacciones({1, 2, 3, 4});
    problems::DREACS(1, 1.0, 1, kN);
    ASSERT_FALSE(problems::reacciones_cim.REAC.empty());
    problems::vistas_cim5.fijada = 1;
    problems::conecta_problemas();
    model::ganchos_modelo.levanta_modelo_nuevo();
    EXPECT_TRUE(problems::reacciones_cim.REAC.empty());
    EXPECT_EQ(problems::vistas_cim5.fijada, 0);
    // The derivative driver's hooks are these two once connected.
    EXPECT_TRUE(static_cast<bool>(mp::servicios_mp.DREACS));
    mp::servicios_mp.DREACS(1, 1.0, 1, kN);
    EXPECT_EQ(problems::reacciones_cim.NREA, 4);
    problema::reinicia_servicios_carga();
    control::reinicia_servicios_problemas();
    mp::reinicia_servicios_mp();
}

}  // namespace

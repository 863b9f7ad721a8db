// Tests of optimisation/heuristic/ga/ajuste_poblacion_ag.cpp: the penalty adjustment of a small
// population worked out by hand: failed designs made the worst, the mean of the good individuals and
// their share of penalty, the dynamic penalty with and without feasible individuals (1.2 and 1.1 x
// FREFAG), its "FObj" and "FMin" references, the relative penalty's factors, an invalid reference word;
// and the compliance of the truss (the load times the deflection of its loaded node).
#include <gtest/gtest.h>

#include <vector>

#include "optimisation/heuristic/heuristic.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using heuristica::estado_penal_ag;
using heuristica::params_ag;
using heuristica::poblacion_ag;

class ChkTiposAG : public prueba::PruebaProblema {
  protected:
    // Individuals (F, objective, feasible); the penalty is F - objective.
    void poblacion(const std::vector<std::array<double, 3>>& individuos) {
        params_ag.NPOPSIZ = static_cast<std::int32_t>(individuos.size());
        for (std::size_t j = 1; j <= individuos.size(); ++j) {
            const auto& [F, fobj, factible] = individuos[j - 1];
            poblacion_ag.APTI[j] = F;
            params_ag.FOBPOB[j] = F < 0 ? 0.0 : fobj;
            params_ag.PENPOB[j] = F - fobj;
            params_ag.FACTPOB[j] = factible != 0.0 ? 1 : 0;
        }
    }
    std::vector<double> F() const {
        return {poblacion_ag.APTI.begin() + 1, poblacion_ag.APTI.begin() + 1 + params_ag.NPOPSIZ};
    }
};

TEST_F(ChkTiposAG, FallidosYMediasSinPenalizacionesDePoblacion) {
    poblacion({{10.0, 10.0, 1}, {14.0, 8.0, 0}, {-1.0, 0.0, 0}, {12.0, 12.0, 1}, {30.0, 10.0, 0}});
    heuristica::ChkTiposAG();
    EXPECT_EQ(F(), (std::vector<double>{10.0, 14.0, 1.01 * 30.0, 12.0, 30.0}));
    EXPECT_EQ(params_ag.FOBPOB[3], 0.0);
    EXPECT_EQ(params_ag.PENPOB[3], 1.01 * 30.0);
    // The feasible mean is 11: the good ones are 10 (no penalty) only.
    EXPECT_EQ(estado_penal_ag.FMEDBUE, 10.0);
    EXPECT_EQ(estado_penal_ag.PORPENAG, 0.0);
}

TEST_F(ChkTiposAG, PenalizacionDinamica) {
    struct Caso {
        const char* id;
        const char* referencia;
        bool factibles;
        double d;  // added to every infeasible F, by hand
    };
    // FREFAG 20; with feasible ones Fmin_f 10, Fmax_f 12, Fm 11; without: 20, 24, 22. ALPHADNV 0.5.
    const Caso casos[] = {
        {"media", "LiMiMeFVxxxx", true, 0.5 * 10 + 0.5 * 11},
        {"maximo", "LiMiMaFVxxxx", true, 0.5 * 10 + 0.5 * 12},
        {"media sin factibles", "LiMiMeFVxxxx", false, 0.5 * 20 + 0.5 * 22},
        {"maximo sin factibles", "LiMiMaFVxxxx", false, 0.5 * 20 + 0.5 * 24},
        {"FObj", "LiMiMeFVFObj", true, 10.5 - 9.0},                 // the best feasible objective: 9
        {"FObj sin factibles", "LiMiMeFVFObj", false, 21.0 - 8.0},  // the smallest objective: 8
        {"FMin", "LiMiMaFVFMin", true, 11.0 - 10.0},                // Fmin = 10
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        params_ag.PENDNV = 1;
        params_ag.PENDDNV = 0;
        params_ag.ALPHADNV = 0.5;
        params_ag.COEFDNV = 1.0;
        params_ag.FREFAG = 20.0;
        params_ag.TIPOFUNREF = c.referencia;
        const double f = c.factibles ? 1.0 : 0.0;
        poblacion({{10.0, 9.0, f}, {14.0, 8.0, 0}, {12.0, 12.0, f}, {-1.0, 0.0, 0}});
        heuristica::ChkTiposAG();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        const std::vector<double> r = F();
        EXPECT_DOUBLE_EQ(r[1], 14.0 + c.d);
        EXPECT_DOUBLE_EQ(params_ag.PENPOB[2], 6.0 + c.d);
        EXPECT_DOUBLE_EQ(r[0], c.factibles ? 10.0 : 10.0 + c.d);
        EXPECT_DOUBLE_EQ(r[3],
                         1.01 * std::max(14.0 + c.d, c.factibles ? 12.0 : 12.0 + c.d));  // failed: worst
        EXPECT_DOUBLE_EQ(estado_penal_ag.PORDNVAG[0], c.d * 100.0 / 10.0);               // Fmin 10
    }
}

TEST_F(ChkTiposAG, PenalizacionRelativa) {
    params_ag.PENRP = 1;
    params_ag.MAXGEN = 10;
    params_ag.IGEN = 10;
    params_ag.ALPHARP0 = 0.1;
    params_ag.LANDARP = 1.0;
    params_ag.WRP = 0.5;
    params_ag.PORDVALRP = 50.0;
    params_ag.COEFRP = 2.0;  // the factor of the previous call
    params_ag.COEFRP1 = 1.0;
    params_ag.COEFRP2 = 1.0;
    // Individual 2 infeasible: penalty 4 x 2 = 8, F = 16; feasible mean 10: the good ones are 1 and 3.
    poblacion({{10.0, 10.0, 1}, {12.0, 8.0, 0}, {10.0, 5.0, 0}});
    heuristica::ChkTiposAG();
    // Individual 3 (F 10 -> 5 + 2 x 5 = 15) is no longer good: only individual 1, with no penalty: s = 0.
    // alpha = 0.1 / (1 x 1 + 1) = 0.05; COEFRP1 = ((0 - 0.05) 0.5 / 0.05 + 1) x 1 = 0.5.
    // v = 1 x 100 / 3 = 33.33 % feasible < 50: COEFRP2 = 1 - (33.33 - 50) 0.5 / 83.33 = 1.1.
    EXPECT_DOUBLE_EQ(params_ag.COEFRP1, 0.5);
    EXPECT_NEAR(params_ag.COEFRP2, 1.1, 1e-6);
    EXPECT_NEAR(params_ag.COEFRP, 0.55, 1e-6);
    EXPECT_NEAR(F()[1], 8.0 + 8.0 * 0.55, 1e-5);
    EXPECT_NEAR(F()[2], 5.0 + 10.0 * 0.55, 1e-5);
    EXPECT_EQ(F()[0], 10.0);
}

TEST_F(ChkTiposAG, ReferenciaNoValida) {
    params_ag.PENDNV = 1;
    params_ag.TIPOFUNREF = "LiMiXXFVFObj";
    poblacion({{10.0, 10.0, 1}, {-1.0, 0.0, 0}});
    heuristica::ChkTiposAG();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(F()[1], -1.0);  // the rest of the adjustment did not run
    fileio::vacia_todo();
    EXPECT_TRUE(prueba::muestra(avs(), "Tipo de función de referencia: LiMiXXFVFObj, no válida"));
}

// The truss of the design tests: 2100 kp down at node 3 carried by bar 1 (to node 1, L 500 cm) and bar 2
// (to node 2, L 1300 cm). Equilibrium of node 3: N2 (21/13) = 2100, N1 = 20/13 N2: N1 = 2000, N2 = 1300 kp.
// The work of the load equals the sum of N^2 L / (E A) = (2000^2 x 500 + 1300^2 x 1300) / 2.1e6.
class ValorCompliance : public prueba::PruebaDiseno {};

TEST_F(ValorCompliance, TrabajoDeLasCargas) {
    ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);  // the engine's job files
    lee_modelo(prueba::celosia({"*FIN"}));
    analysis::KORVAN("ANALISIS");
    int iavis = 1;
    analysis::KORVAN_EJEC(iavis);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    double c = 0.0;
    heuristica::ValorCompliance(c, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_NEAR(c, (2000.0 * 2000.0 * 500.0 + 1300.0 * 1300.0 * 1300.0) / 2.1e6, 1e-6 * c);
}

}  // namespace

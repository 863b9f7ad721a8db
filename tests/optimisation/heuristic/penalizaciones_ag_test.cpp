// Tests of optimisation/heuristic/ga/penalizaciones_ag.cpp: the amplified restriction values on each
// segment (and a zero-width one), the penalty laws of the forms "Coef", "Fobj", "Fopt" with the worst
// or the summed violation worked out by hand, invalid words, the generation, history and population
// factors, and the PENACEL factor over the generation bands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "optimisation/heuristic/internal.h"
#include "tests/optimisation/problema_prueba.h"

namespace {

using heuristica::estado_penal_ag;
using heuristica::params_ag;

class Penalizaciones : public prueba::PruebaProblema {
  protected:
    void SetUp() override {
        prueba::PruebaProblema::SetUp();
        params_ag.MAXGEN = 10;
        params_ag.IGEN = 10;  // a = 1 - IGEN/MAXGEN = 0: TOLDIN = TOL
        params_ag.TIPOFT = "Coef";
        params_ag.TIPORT = "RMV";
        params_ag.FACT = 10.0;
        params_ag.EXPF = 1.0;
        params_ag.EXPT = 2.0;
        params_ag.TOLT = 0.01;
        params_ag.ALFAT = 3.0;
        params_ag.TIPOPEN = -2;
        heuristica::salida_ag.SALIDAAG = 0;
    }
    // The penalty of kind T for these values.
    double penal(const std::vector<double>& R, double fobj = 3.0, int nueva = 0) {
        double P = -1.0;
        heuristica::ag_restX(heuristica::clase_ag(heuristica::kT), R, fobj, nueva, P, {});
        return P;
    }
    const std::vector<double> R_{0.5, -0.2, -0.05, 0.1, -0.005};
};

TEST_F(Penalizaciones, ValorModificado) {
    params_ag.FACCP1 = 2.0;
    params_ag.FACCP2 = 4.0;
    params_ag.TOLCP1 = 0.01;
    params_ag.TOLCP2 = 0.03;
    struct Caso {
        double r, tol, toldin, esperado;
    };
    const Caso casos[] = {
        {0.2, 0.001, 0.001, 0.2},          {-0.0005, 0.001, 0.001, -0.0005},  // not violated
        {-0.0055, 0.001, 0.001, -0.00825},  // c = 1 + (2 - 1)(0.0055 - 0.001)/(0.01 - 0.001) = 1.5
        {-0.01, 0.001, 0.001, -0.02},       // exactly -TOLCP1: c = FACCP1
        {-0.02, 0.001, 0.001, -0.06},       // c = 2 + (4 - 2)(0.02 - 0.01)/(0.03 - 0.01) = 3
        {-0.005, 0.001, 0.01, -0.01},       // TOLDIN = TOLCP1: a segment of no width takes FACCP1
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.r);
        EXPECT_NEAR(heuristica::valor_modificado(c.r, c.tol, c.toldin), c.esperado, 1e-15);
    }
    // With the defaults FACCP1 = FACCP2 = 1 nothing changes.
    params_ag.FACCP1 = params_ag.FACCP2 = 1.0;
    EXPECT_EQ(heuristica::valor_modificado(-0.5, 0.001, 0.001), -0.5);
}

TEST_F(Penalizaciones, LeyesDePenalizacion) {
    struct Caso {
        const char* id;
        const char* forma;
        const char* medida;
        int ley;
        double P;  // by hand: 10 x reference x (|measure|^2) or 10 x reference^2 x ...
    };
    // Violated (<= -0.01): -0.2 and -0.05; worst -0.2, sum -0.25; the objective 3, FOBJ5 7.
    const Caso casos[] = {
        {"Coef RMV", "Coef", "RMV", -2, 10.0 * 0.04},
        {"Coef SRV", "Coef", "SRV", -2, 10.0 * 0.0625},
        {"Fobj RMV", "Fobj", "RMV", -2, 10.0 * 3.0 * 0.04},
        {"Fobj ley -1", "Fobj", "RMV", -1, 10.0 * 9.0 * 0.04},
        {"Fopt", "Fopt", "SRV", -2, 10.0 * 7.0 * 0.0625},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        params_ag.TIPOFT = c.forma;
        params_ag.TIPORT = c.medida;
        params_ag.TIPOPEN = c.ley;
        estado_penal_ag.FOBJ5 = 7.0;
        EXPECT_NEAR(penal(R_), c.P, 1e-12);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const auto& k = estado_penal_ag.clase[heuristica::kT];
        EXPECT_EQ(estado_penal_ag.NVIOL[heuristica::kT], 2);
        EXPECT_EQ(k.peor, -0.2);
        EXPECT_EQ(k.posicion, 2);
        EXPECT_DOUBLE_EQ(k.suma, -0.255);  // every negative value
        EXPECT_EQ(k.TOLDIN, 0.01);
    }
    // DIVRESTT divides by the violations; the growth with the generation multiplies by
    // (1 + 5 x 1/10)^2 = 2.25 in generation 5 (where TOLDIN = exp(0.5 x 3) x 0.01 leaves the same two).
    params_ag.TIPOFT = "Coef";
    params_ag.TIPORT = "RMV";
    params_ag.TIPOPEN = -2;
    params_ag.DIVRESTT = 1;
    EXPECT_NEAR(penal(R_), 0.2, 1e-12);
    params_ag.DIVRESTT = 0;
    params_ag.PEND = 1;
    params_ag.COEFPD = 1.0;
    params_ag.EXPPD = 2.0;
    params_ag.IGEN = 5;
    EXPECT_NEAR(penal(R_), 0.4 * 2.25, 1e-12);
    EXPECT_NEAR(estado_penal_ag.clase[heuristica::kT].TOLDIN, std::exp(0.5 * 3.0) * 0.01, 1e-15);
    // No violation: the measure is -1e-12, a small positive penalty.
    params_ag.PEND = 0;
    EXPECT_NEAR(penal({0.5, 0.1}), 10.0 * 1e-24, 1e-30);
    EXPECT_GT(penal({0.5, 0.1}), 0.0);
}

TEST_F(Penalizaciones, PalabrasNoValidas) {
    params_ag.TIPOFT = "Xyzw";
    penal(R_);
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    fileio::vacia_todo();
    EXPECT_TRUE(prueba::muestra(avs(), "Tipo penalización *Xyzw* no válido"));
    reinicia_fila();
    params_ag.TIPOPEN = 3;
    penal(R_);
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    fileio::vacia_todo();
    EXPECT_TRUE(prueba::muestra(avs(), "En Ag_RestX. Tipo penalización 3 no válido"));
    // An unknown measure is reported and taken as -1e-12; the run goes on.
    reinicia_fila();
    params_ag.TIPORT = "";
    EXPECT_NEAR(penal(R_), 10.0 * 1e-24, 1e-30);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    fileio::vacia_todo();
    EXPECT_TRUE(prueba::muestra(avs(), "En Ag_RestX. Tipo restricción R      no válido"));
}

TEST_F(Penalizaciones, CoeficientesDeHistoriaYPoblacion) {
    // Generation 1: the history coefficient starts at CPINI; with DVINC 0 and a streak of 0 the increase
    // (x BETA1) and then the decrease (/ BETA2) both apply: 2 x 3 / 2 = 3.
    params_ag.IGEN = 1;
    params_ag.PENCP = 1;
    params_ag.CPINI = 2.0;
    params_ag.BETA1 = 3.0;
    params_ag.BETA2 = 2.0;
    params_ag.DVINC = 0;
    const double base = penal(R_, 3.0, 0);  // not a new generation: CPINI only
    EXPECT_EQ(estado_penal_ag.clase[heuristica::kT].COEFCP, 2.0);
    EXPECT_NEAR(penal(R_, 3.0, 1), base / 2.0 * 3.0, 1e-12);
    EXPECT_EQ(estado_penal_ag.clase[heuristica::kT].COEFCP, 3.0);
    // The population coefficient: 80 % violating is above 1 - PORINFVAL = 0.6: pressure 1 + 2 (0.8 - 0.6).
    params_ag.PENCP = 0;
    params_ag.PENCPP = 1;
    params_ag.IGEN = 2;
    params_ag.ALPHA0 = 2.0;
    estado_penal_ag.PORVIOL[heuristica::kT] = 80.0;
    estado_penal_ag.clase[heuristica::kT].COEFCPP = 1.5;
    const double p = penal(R_, 3.0, 1);
    EXPECT_NEAR(estado_penal_ag.clase[heuristica::kT].COEFCPP, 1.5 * 1.4, 1e-12);
    EXPECT_NEAR(p, 0.4 * 1.5 * 1.4, 1e-12);
    // With a moving target and the share within half the band of it, the coefficient falls to its lower
    // bound: the target at generation 5 of 10 is 100 - (0.4 + 0.5 x 0.2) = 99.5 % violating.
    params_ag.PORVALDIN = 1;
    params_ag.IGEN = 5;
    params_ag.COEFCPPMIN = 0.25;
    estado_penal_ag.PORVIOL[heuristica::kT] = 99.5;
    penal(R_, 3.0, 1);
    EXPECT_EQ(estado_penal_ag.clase[heuristica::kT].COEFCPP, 0.25);
}

TEST_F(Penalizaciones, FactorAcelerado) {
    const double esperado[] = {1.0, 1.25, 1.25, 1.25, 1.5, 1.5, 3.0, 3.0, 3.0, 3.0};  // generations 1..10
    for (int g = 1; g <= 10; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(heuristica::factor_acelerado(g, 10), esperado[g - 1]);
    }
}

}  // namespace

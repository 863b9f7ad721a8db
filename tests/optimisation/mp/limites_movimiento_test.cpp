// Tests of optimisation/mp/limites_movimiento.cpp: the move limits of one property variable x0 = 10 in
// [1, 101] with the fractions 0.2 of the value and 0.1 of the range, by hand: d = min(2, 10) = 2 ("VMIN"),
// max = 10 ("VMAX"), mean 6 ("VMED"); the smallest moves, the reduction over subproblems, LIMOV "NO", the
// listing, and the refusals (more than 100 variables, an expansion point outside its bounds, a rule).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/optimisation/mp/aproximado_prueba.h"

namespace {

using prueba::Lineas;

class Limites : public prueba_mp::Aproximacion {
  protected:
    void SetUp() override {
        Aproximacion::SetUp();
        prepara("DIAP", "SLA", 1, 1);
        a_.LIMOV = "SI";
        a_.TLIMS = a_.TLIMS2 = "VMIN";
        a_.INCV = a_.INCV2 = 0.2;
        a_.INCI = a_.INCI2 = 0.1;
    }
    // LIMVAR on x0 in [lo, up] for subproblem k: {XAMI, XAMA, XUMI, XUMA}; the return code in codigo_.
    std::vector<double> caja(double x0, int k = 1, double lo = 1.0, double up = 101.0) {
        std::vector<double> xo{x0}, xl{lo}, xu{up}, umi{-9.0}, uma{-9.0}, ami{-9.0}, ama{-9.0};
        codigo_ = mp::LIMVAR(a_, k, xo, xl, xu, umi, uma, ami, ama,
                             store::vista<const store::Texto<8>>(problema::kNombresVariables),
                             store::ficheros.IUSAL, store::ficheros.IUERR);
        return {ami[0], ama[0], umi[0], uma[0]};
    }
    mp::AjustesLimites a_;
    int codigo_ = -1;
};

TEST_F(Limites, BoxOfEachRuleAndSetting) {
    struct Caso {
        const char* id;
        const char* regla;
        double mini, mins;
        std::vector<double> caja;  // XAMI, XAMA (XUMI, XUMA the same: x0 inside)
    };
    const Caso casos[] = {
        {"VMIN", "VMIN", 0.0, 0.0, {8.0, 12.0}},
        {"VMAX: x0 - 10 = 0 clipped to the lower bound", "VMAX", 0.0, 0.0, {1.0, 20.0}},
        {"VMED", "VMED", 0.0, 0.0, {4.0, 16.0}},
        {"MINI 3 above d = 2", "VMIN", 3.0, 0.0, {7.0, 12.0}},
        {"MINS 5 above d = 2", "VMIN", 0.0, 5.0, {8.0, 15.0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        a_.TLIMS = c.regla;
        a_.MINI = c.mini;
        a_.MINS = c.mins;
        const std::vector<double> r = caja(10.0);
        ASSERT_EQ(codigo_, 0);
        EXPECT_DOUBLE_EQ(r[0], c.caja[0]);
        EXPECT_DOUBLE_EQ(r[1], c.caja[1]);
        EXPECT_DOUBLE_EQ(r[2], c.caja[0]);
        EXPECT_DOUBLE_EQ(r[3], c.caja[1]);
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(Limites, EachVariableShrinksByItsOwnTurns) {
    // FACLV 0.5: at subproblem 9 a variable that never turned back keeps d = min(0.2 x 10, 0.1 x 100) = 2,
    // one that turned twice has a quarter of the fractions, d = min(0.5, 2.5) = 0.5.
    a_.FACLV = 0.5;
    a_.EXPLV = 1.0;
    for (const auto& [vueltas, caja] :
         {std::pair{0, std::pair{8.0, 12.0}}, std::pair{2, std::pair{9.5, 10.5}}}) {
        SCOPED_TRACE(vueltas);
        const mp::AjustesLimites ajustes = a_;
        std::vector<double> xo{10.0}, xl{1.0}, xu{101.0}, umi(1), uma(1), ami(1), ama(1);
        const std::vector<int> reducciones{vueltas};
        ASSERT_EQ(mp::LIMVAR(a_, 9, xo, xl, xu, umi, uma, ami, ama,
                             store::vista<const store::Texto<8>>(problema::kNombresVariables),
                             store::ficheros.IUSAL, store::ficheros.IUERR, reducciones),
                  0);
        EXPECT_DOUBLE_EQ(ami[0], caja.first);
        EXPECT_DOUBLE_EQ(ama[0], caja.second);
        a_ = ajustes;
    }
}

TEST_F(Limites, FractionsShrinkFromOneSubproblemToTheNext) {
    // FACLV 0.5, EXPLV 1: halved at every subproblem, the third uses a quarter: d = min(0.5, 2.5).
    a_.FACLV = 0.5;
    a_.EXPLV = 1.0;
    std::vector<double> r = caja(10.0, 3);
    ASSERT_EQ(codigo_, 0);
    EXPECT_DOUBLE_EQ(a_.INCV, 0.05);
    EXPECT_DOUBLE_EQ(a_.INCI, 0.025);
    EXPECT_DOUBLE_EQ(a_.INCI2, 0.025);
    EXPECT_DOUBLE_EQ(r[0], 9.5);
    EXPECT_DOUBLE_EQ(r[1], 10.5);
    // FACLV 1, EXPLV 0.5: towards 1 by square roots; the first subproblem keeps the settings.
    a_.INCV = 0.2;
    a_.FACLV = 1.0;
    a_.EXPLV = 0.5;
    r = caja(10.0, 2);
    EXPECT_DOUBLE_EQ(a_.INCV, std::sqrt(0.2));
    a_.INCV = 0.2;
    r = caja(10.0, 1);
    EXPECT_DOUBLE_EQ(a_.INCV, 0.2);
}

TEST_F(Limites, WithoutMoveLimitsTheBoxIsTheBounds) {
    a_.LIMOV = "NO";
    a_.MINI = a_.MINS = 50.0;
    const std::vector<double> r = caja(10.0);
    ASSERT_EQ(codigo_, 0);
    EXPECT_EQ(r, (std::vector<double>{1.0, 101.0, 1.0, 101.0}));
}

TEST_F(Limites, ListingOfTheBox) {
    ASSERT_EQ(store::ESCMDA(problema::kImprimeLimites, "SI  "), 0);
    caja(10.0);
    ASSERT_EQ(codigo_, 0);
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Limites de las variables de optimizacion"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Incremento (tanto por uno valor variable)   "));
    EXPECT_TRUE(prueba::contiene_texto(l, "Var. Variable        vin!        xmin        xini        xmax"));
    EXPECT_TRUE(prueba::contiene_texto(l, "    1 X1      ")) << ::testing::PrintToString(l);
}

TEST_F(Limites, Refusals) {
    // 101 variables: nothing computed.
    std::vector<double> v(101, 10.0), w(101, -9.0);
    std::vector<double> a = w, b = w, c = w, d = w;
    EXPECT_EQ(mp::LIMVAR(a_, 1, v, v, v, a, b, c, d, {}, store::ficheros.IUSAL, store::ficheros.IUERR), 1);
    EXPECT_EQ(a, w);
    Lineas err = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(err, "  Dimension de VINC insuficiente"));
    EXPECT_TRUE(prueba::contiene_texto(err, "  Actual  100 necesaria  101")) << ::testing::PrintToString(err);
    EXPECT_TRUE(prueba::irrecuperable(err, "LIMVAR"));

    struct Caso {
        const char* id;
        double x0;
        const char* regla;
        const char* limov;
        const char* linea;
    };
    const Caso casos[] = {
        {"x0 above its upper bound", 200.0, "VMIN", "SI", " Valores no validos para variable  1"},
        {"another rule", 10.0, "VXXX", "SI", " Tipo de limites *VXXX* no validos"},
        {"another option", 10.0, "VMIN", "QQ", "   Opcion limites de movimiento *QQ  * no valida"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.id);
        reinicia_fila();
        a_.TLIMS = k.regla;
        a_.LIMOV = k.limov;
        caja(k.x0);
        EXPECT_EQ(codigo_, 1);
        err = err_ya();
        EXPECT_TRUE(prueba::contiene_texto(err, k.linea)) << ::testing::PrintToString(err);
        EXPECT_TRUE(prueba::irrecuperable(err, "LIMVAR"));
    }
}

}  // namespace

// Tests of optimisation/mp/dual.cpp: the dual of the hybrid approximation on one variable x0 = 2 in
// [0.5, 10] with F = 10, DF = 1, G = (0.5, -0.2), DG = (2, -1) at the multipliers (2, 1): by hand
// A = 4, B = 1, x = x0 sqrt(A / (d + B)) = 2 sqrt(2), and the dual function is the approximate Lagrangian
// there; B = 0 with d <= 0 puts the variable on its upper bound; a lower bound not positive takes the
// linear terms; the moving asymptotes at zero multipliers send each variable to the bound its gradient
// sign picks; request 1 leaves the dual values; another kind.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/optimisation/mp/aproximado_prueba.h"

namespace {

using prueba::Lineas;

class Dual : public prueba_mp::Aproximacion {
  protected:
    void hibrida(double df, const std::vector<double>& dg) {
        prepara("DUAP", "SHA", 1, 2);
        expansion({2.0}, 10.0, {0.5, -0.2}, {df}, {{dg[0]}, {dg[1]}});
        pon(mp::kMovimientoInferior, {0.5});
        pon(mp::kMovimientoSuperior, {10.0});
        pon(mp::kAsintotaInferior, {0.5});
        pon(mp::kAsintotaSuperior, {10.0});
        subproblema(1);
    }
    static double x() { return store::vista<const double>(mp::kVariables)[0]; }
};

TEST_F(Dual, HybridPrimalPointAndDualFunctionByHand) {
    hibrida(1.0, {2.0, -1.0});
    pon(mp::kMultiplicadoresDuales, {2.0, 1.0});
    ASSERT_EQ(mp::DUAPRO(0), 0);
    const double xs = 2.0 * std::sqrt(2.0);
    EXPECT_NEAR(x(), xs, 1e-12);
    // g1 reciprocal (DG > 0), g2 direct; objective direct (DF > 0).
    const double g1 = 0.5 + 2.0 * 2.0 * (xs - 2.0) / xs, g2 = -0.2 - (xs - 2.0), f = 10.0 + (xs - 2.0);
    const std::vector<double> dlg = lee<double>(mp::kGradienteDual);
    EXPECT_NEAR(dlg[0], -g1, 1e-12);
    EXPECT_NEAR(dlg[1], -g2, 1e-12);
    EXPECT_NEAR(store::vista<const double>(mp::kValorDual)[0], f - 2.0 * g1 - 1.0 * g2, 1e-12);
    // The point minimises the Lagrangian: its slope 1 - 2 * 2 * 4 / x^2 + 1 vanishes there.
    EXPECT_NEAR(1.0 - 2.0 * 2.0 * 4.0 / (xs * xs) + 1.0, 0.0, 1e-12);
}

TEST_F(Dual, HybridBoundsAndRequests) {
    // d <= 0 and B = 0: the upper bound.
    hibrida(-1.0, {2.0, 0.0});
    pon(mp::kMultiplicadoresDuales, {1.0, 1.0});
    ASSERT_EQ(mp::DUAPRO(0), 0);
    EXPECT_EQ(x(), 10.0);
    // d > 0 and A = 0: x = 0, raised to the lower bound.
    reinicia_fila();
    hibrida(1.0, {-2.0, -1.0});
    pon(mp::kMultiplicadoresDuales, {1.0, 1.0});
    ASSERT_EQ(mp::DUAPRO(0), 0);
    EXPECT_EQ(x(), 0.5);
    // Request 1: the point only.
    pon(mp::kValorDual, {-7.0});
    pon(mp::kGradienteDual, {-7.0, -7.0});
    pon(mp::kMultiplicadoresDuales, {0.0, 0.0});
    ASSERT_EQ(mp::DUAPRO(1), 0);
    EXPECT_EQ(x(), 0.5);
    EXPECT_EQ(store::vista<const double>(mp::kValorDual)[0], -7.0);
    EXPECT_EQ(lee<double>(mp::kGradienteDual), (std::vector<double>{-7.0, -7.0}));
    // A lower bound at zero: the linear Lagrangian 1 - 1 * (-2) - 1 * (-1) > 0 is least there; finite.
    pon(mp::kMovimientoInferior, {0.0});
    pon(mp::kMultiplicadoresDuales, {1.0, 1.0});
    ASSERT_EQ(mp::DUAPRO(0), 0);
    EXPECT_EQ(x(), 0.0);
    EXPECT_TRUE(std::isfinite(store::vista<const double>(mp::kValorDual)[0]));
    EXPECT_NEAR(lee<double>(mp::kGradienteDual)[0], -(0.5 - 2.0 * (0.0 - 2.0)), 1e-12);
    EXPECT_TRUE(prueba::contiene_texto(evd_ya(), " * ATENCION * Variable 1 fuera del dominio"));
}

TEST_F(Dual, MovingAsymptotesAtZeroMultipliers) {
    prepara("DUAP", "MMA", 3, 1);
    expansion({2.0, 3.0, 4.0}, 10.0, {0.5}, {1.5, -2.0, 0.0}, {{0.0, 0.0, 0.0}});
    pon(mp::kMovimientoInferior, {1.0, 1.0, 1.0});
    pon(mp::kMovimientoSuperior, {5.0, 5.0, 5.0});
    subproblema(1);
    pon(mp::kMultiplicadoresDuales, {0.0});
    ASSERT_EQ(mp::DUAPRO(0), 0);
    // Bounds: max(XUMI, 0.325 x0) and min(XUMA, 3.7 x0); no coefficient at all: the lower bound.
    EXPECT_EQ(lee<double>(mp::kVariables), (std::vector<double>{1.0, 5.0, 1.3}));
    EXPECT_EQ(lee<double>(control::kCombinadosP)[0], 1.5 * 6.0 * 6.0);  // p0 = d (U - x0)^2, U = 8
    // Zero multipliers: the dual function is the approximate objective there, r0 + p0/(U - x) + q0/(x - L).
    const double p0 = 1.5 * 36.0, q0 = 2.0 * 2.25 * 2.25, r0 = 10.0 - p0 / 6.0 - q0 / 2.25;
    EXPECT_NEAR(store::vista<const double>(mp::kValorDual)[0], r0 + p0 / 7.0 + q0 / (5.0 - 0.75), 1e-12);
    EXPECT_NEAR(lee<double>(mp::kGradienteDual)[0], -0.5, 1e-12);

    ASSERT_EQ(store::ESCMDA(problema::kAproximacion, "SLA "), 0);
    EXPECT_EQ(mp::DUAPRO(0), 1);
    const Lineas err = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(err, " Aproximacion SLA  no implementada."));
    EXPECT_TRUE(prueba::irrecuperable(err, "DUAPRO"));
}

}  // namespace

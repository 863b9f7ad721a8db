// Tests of optimisation/mp/aproximaciones.cpp: the explicit approximations on two variables and two
// restrictions at x0 = (2, 3), F = 10, G = (0.5, -0.2), DF = (1.5, -2), DG = ((1, -3), (-0.5, 2)): every kind
// reproduces F, G, DF, DG at x0; the power form with exponents 0, 2 and 1 equals the linear, the reciprocal
// (by hand at x = (3, 1.5): 14.5 and 17) and the logarithmic form; "GHA " 0/2 equals "SHA "; the moving
// asymptotes of subproblem 1 (L = x0/4, U = 4 x0, bounds 0.325 x0, 3.7 x0) and 3 (distances times or over
// 0.75), built once per subproblem; variables at or below zero; another kind.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/optimisation/mp/aproximado_prueba.h"

namespace {

using prueba::Lineas;

const std::vector<double> kX0{2.0, 3.0}, kG{0.5, -0.2}, kDF{1.5, -2.0};
const std::vector<std::vector<double>> kDG{{1.0, -3.0}, {-0.5, 2.0}};

// FA, GA, DFA, DGA after DIAPRO.
struct Valores {
    double fa;
    std::vector<double> ga, dfa, dga;
};

class Explicitas : public prueba_mp::Aproximacion {
  protected:
    void prepara_kind(std::string_view apro) {
        prepara("DIAP", apro, 2, 2);
        expansion(kX0, 10.0, kG, kDF, kDG);
        subproblema(1);
    }
    static Valores calcula(int req = 0) {
        EXPECT_EQ(mp::DIAPRO(req), 0) << req;
        return {store::vista<const double>(mp::kObjetivoAprox)[0], lee<double>(mp::kRestriccionesAprox),
                lee<double>(mp::kDerivadaObjetivoAprox), lee<double>(mp::kDerivadasRestriccionesAprox)};
    }
    static void iguales(const Valores& a, const Valores& b) {
        EXPECT_NEAR(a.fa, b.fa, 1e-12);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(a.ga[i], b.ga[i], 1e-12) << i;
            EXPECT_NEAR(a.dfa[i], b.dfa[i], 1e-12) << i;
        }
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(a.dga[i], b.dga[i], 1e-12) << i;
    }
};

TEST_F(Explicitas, EveryKindReproducesTheExpansionPoint) {
    for (const char* apro : {"SLA", "SIA", "SHA", "GPA", "GHA", "MMA"}) {
        SCOPED_TRACE(apro);
        reinicia_fila();
        prepara_kind(apro);
        ASSERT_EQ(store::ESCMDD(problema::kParametroGPA, 0.5), 0);
        const Valores v = calcula();
        EXPECT_NEAR(v.fa, 10.0, 1e-12);
        EXPECT_NEAR(v.ga[0], 0.5, 1e-12);
        EXPECT_NEAR(v.ga[1], -0.2, 1e-12);
        EXPECT_NEAR(v.dfa[0], 1.5, 1e-12);
        EXPECT_NEAR(v.dfa[1], -2.0, 1e-12);
        // DGA(j, i), variable first.
        EXPECT_NEAR(v.dga[0], 1.0, 1e-12);
        EXPECT_NEAR(v.dga[1], -3.0, 1e-12);
        EXPECT_NEAR(v.dga[2], -0.5, 1e-12);
        EXPECT_NEAR(v.dga[3], 2.0, 1e-12);
        EXPECT_TRUE(evd_ya().empty() || !prueba::contiene_texto(evd_ya(), "ATENCION"));
    }
}

TEST_F(Explicitas, PowerFormsAgainstTheLinearReciprocalAndLogarithmicOnes) {
    const std::vector<double> x{3.0, 1.5};
    const auto en = [&](std::string_view apro, double pgpa = 1.0, double pmin = 0.0, double pmax = 2.0) {
        reinicia_fila();
        prepara_kind(apro);
        EXPECT_EQ(store::ESCMDD(problema::kParametroGPA, pgpa), 0);
        EXPECT_EQ(store::ESCMDD(problema::kParametroPMIN, pmin), 0);
        EXPECT_EQ(store::ESCMDD(problema::kParametroPMAX, pmax), 0);
        pon(mp::kVariables, x);
        return calcula();
    };
    const Valores lineal = en("SLA"), reciproca = en("SIA"), hibrida = en("SHA");
    // By hand: 10 + 1.5 (3 - 2) - 2 (1.5 - 3) = 14.5; 10 + 1.5 * 2 * 1 / 3 - 2 * 3 * (-1.5) / 1.5 = 17.
    EXPECT_NEAR(lineal.fa, 14.5, 1e-12);
    EXPECT_NEAR(reciproca.fa, 17.0, 1e-12);
    // Reciprocal restriction 1: 0.5 + 1 * 2 * 1 / 3 - 3 * 3 * (-1.5) / 1.5; derivative d x0^2 / x^2.
    EXPECT_NEAR(reciproca.ga[0], 0.5 + 2.0 / 3.0 + 9.0, 1e-12);
    EXPECT_NEAR(reciproca.dga[1], -3.0 * 9.0 / 2.25, 1e-12);
    iguales(en("GPA", 0.0), lineal);
    iguales(en("GPA", 2.0), reciproca);
    const Valores log = en("GPA", 1.0);
    EXPECT_NEAR(log.fa, 10.0 + 1.5 * 2.0 * std::log(1.5) - 2.0 * 3.0 * std::log(0.5), 1e-12);
    EXPECT_NEAR(log.dfa[1], -2.0 * 3.0 / 1.5, 1e-12);
    iguales(en("GHA", 1.0, 0.0, 2.0), hibrida);
    // The hybrid form: objective term 1 direct (1.5 x > 0), term 2 reciprocal; restriction 1 term 1
    // reciprocal (1 * 3 > 0), term 2 direct.
    EXPECT_NEAR(hibrida.fa, 10.0 + 1.5 + 6.0, 1e-12);
    EXPECT_NEAR(hibrida.ga[0], 0.5 + 2.0 / 3.0 + 4.5, 1e-12);
}

TEST_F(Explicitas, MovingAsymptotesOfTheFirstAndThirdSubproblems) {
    prepara_kind("MMA");
    calcula();
    EXPECT_EQ(lee<double>(control::kAsintotaMMAInferior), (std::vector<double>{0.5, 0.75}));
    EXPECT_EQ(lee<double>(control::kAsintotaMMASuperior), (std::vector<double>{8.0, 12.0}));
    const std::vector<double> xami = lee<double>(mp::kAsintotaInferior),
                              xama = lee<double>(mp::kAsintotaSuperior);
    EXPECT_NEAR(xami[0], 0.65, 1e-14);
    EXPECT_NEAR(xami[1], 0.975, 1e-14);
    EXPECT_NEAR(xama[0], 7.4, 1e-14);
    EXPECT_NEAR(xama[1], 11.1, 1e-14);
    // Subproblem 2 at (3, 3); subproblem 3 at (2.5, 4): variable 1 went up then down (distances 0.75 times
    // the old ones: x0 - L = 0.75 (3 - 0.75), U - x0 = 0.75 (12 - 3)), variable 2 kept its direction
    // (distances over 0.75: 3 and 12).
    subproblema(2);
    expansion({3.0, 3.0}, 10.0, kG, kDF, kDG);
    calcula();
    subproblema(3);
    expansion({2.5, 4.0}, 10.0, kG, kDF, kDG);
    calcula();
    std::vector<double> L = lee<double>(control::kAsintotaMMAInferior),
                        U = lee<double>(control::kAsintotaMMASuperior);
    EXPECT_NEAR(L[0], 2.5 - 1.6875, 1e-12);
    EXPECT_NEAR(U[0], 2.5 + 6.75, 1e-12);
    EXPECT_NEAR(L[1], 1.0, 1e-12);
    EXPECT_NEAR(U[1], 16.0, 1e-12);
    // A second call of the same subproblem with ITEROPT still 0 builds nothing again.
    calcula();
    EXPECT_EQ(lee<double>(control::kAsintotaMMAInferior), L);
    EXPECT_EQ(lee<double>(control::kAsintotaMMASuperior), U);
    // The approximation at x: FA = r0 + p0/(U - x) + q0/(x - L), by hand from its coefficients.
    pon(mp::kVariables, {3.0, 3.0});
    const Valores v = calcula(1);
    const double p0 = 1.5 * (U[0] - 2.5) * (U[0] - 2.5), q0 = 2.0 * (4.0 - L[1]) * (4.0 - L[1]);
    const double r0 = 10.0 - p0 / (U[0] - 2.5) - q0 / (4.0 - L[1]);
    EXPECT_NEAR(v.fa, r0 + p0 / (U[0] - 3.0) + q0 / (3.0 - L[1]), 1e-12);
}

TEST_F(Explicitas, VariablesAtOrBelowZeroTakeTheLinearTerm) {
    for (const char* apro : {"SIA", "GPA", "MMA"}) {
        SCOPED_TRACE(apro);
        reinicia_fila();
        prepara_kind(apro);
        expansion({0.0, 3.0}, 10.0, kG, kDF, kDG);
        pon(mp::kAsintotaInferior, {-7.0, 0.1});
        pon(mp::kVariables, {0.5, 3.0});
        const Valores v = calcula();
        EXPECT_TRUE(std::isfinite(v.fa) && std::isfinite(v.ga[0]) && std::isfinite(v.ga[1]));
        EXPECT_NEAR(v.dfa[0], 1.5, 1e-12);  // the direct term's derivative
        EXPECT_NEAR(v.dga[0], 1.0, 1e-12);
        EXPECT_NEAR(v.fa - 10.0 - 1.5 * 0.5, 0.0, 1e-12);  // variable 2 at its expansion value adds nothing
        const Lineas evd = evd_ya();
        EXPECT_EQ(std::ranges::count(evd, std::string(" * ATENCION * Variable 1 fuera del dominio de la "
                                                      "aproximacion: termino lineal")),
                  1)
            << ::testing::PrintToString(evd);
        if (std::string_view(apro) == "MMA") {
            EXPECT_EQ(lee<double>(mp::kAsintotaInferior)[0], -7.0);  // no bound from asymptotes around 0
        }
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

TEST_F(Explicitas, RequestsAndAnotherKind) {
    prepara_kind("SLA");
    pon(mp::kVariables, {3.0, 1.5});
    pon(mp::kObjetivoAprox, {-1.0});
    pon(mp::kDerivadaObjetivoAprox, {-1.0, -1.0});
    calcula(2);
    EXPECT_EQ(store::vista<const double>(mp::kObjetivoAprox)[0], -1.0);  // values untouched
    EXPECT_EQ(lee<double>(mp::kDerivadaObjetivoAprox), kDF);
    pon(mp::kDerivadaObjetivoAprox, {-1.0, -1.0});
    calcula(1);
    EXPECT_NEAR(store::vista<const double>(mp::kObjetivoAprox)[0], 14.5, 1e-12);
    EXPECT_EQ(lee<double>(mp::kDerivadaObjetivoAprox), (std::vector<double>{-1.0, -1.0}));

    ASSERT_EQ(store::ESCMDA(problema::kAproximacion, "XXX "), 0);
    EXPECT_EQ(mp::DIAPRO(0), 1);
    const Lineas err = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(err, " ** ERROR **"));
    EXPECT_TRUE(prueba::contiene_texto(err, " Aproximacion XXX  no implementada."))
        << ::testing::PrintToString(err);
    EXPECT_TRUE(prueba::irrecuperable(err, "DIAPRO"));
}

TEST_F(Explicitas, AMissingArrayComputesNothing) {
    prepara_kind("SLA");
    ASSERT_EQ(store::BORRA(control::kPuntoExpansion), 0);
    pon(mp::kObjetivoAprox, {-1.0});
    EXPECT_EQ(mp::DIAPRO(0), 1);
    EXPECT_EQ(store::vista<const double>(mp::kObjetivoAprox)[0], -1.0);
    EXPECT_TRUE(prueba::irrecuperable(err_ya(), "ASMEDI"));
}

}  // namespace

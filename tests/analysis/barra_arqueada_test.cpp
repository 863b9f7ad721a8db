// tests/analysis/barra_arqueada_test.cpp: the bar on moved nodes with its bowing: the derivatives of the
// stability functions against the bowing functions of the stability-function beam-column (Chen and Lui,
// Stability Design of Steel Frames, 1991: b1 = c4 (c2 - 2) / (8 t), b2 = c2 / (8 c4) with
// c4 = c1 + c2, from the 40-digit values of coeficientes_estabilidad's test) and the cubic's 1/40, 1/24;
// the axial force of a bent bar against the shortening of its cubic shape; its tangent against the change of
// its forces.
#include "analysis/barra_arqueada.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/analysis.h"
#include "tests/model/modelo_prueba.h"

namespace {

// The bowing functions as derivatives: W = L (b1 (t1 + t2)^2 + b2 (t1 - t2)^2) = -L/2 (c1' (t1^2 + t2^2) +
// 2 c2' t1 t2) gives b1 = -(c1' + c2') / 4 and b2 = -(c1' - c2') / 4.
TEST(derivadas_estabilidad, BowingFunctionsOfTheBeamColumn) {
    prueba::reinicia_todo();
    const double pi = std::numbers::pi;
    struct Caso {
        const char* id;
        double t, c1, c2;  // t = phi^2 (compression) or -phi^2, and the 40-digit c1, c2
    };
    const Caso casos[] = {
        {"compression 0.49", 0.49 * 0.49, 3.9678854958477618088, 2.0080632168329699145},
        {"compression 0.51", 0.51 * 0.51, 3.9652012217008748862, 2.0087403153440080459},
        {"compression 1", 1.0, 3.8648827014824902856, 2.0343949797700383663},
        {"compression 3", 9.0, 2.6241992267607407535, 2.4114546938527834072},
        {"Euler's load", pi * pi, pi * pi / 4, pi * pi / 4},
        {"tension 0.49", -0.49 * 0.49, 4.0319131878292123403, 1.9920557445563571298},
        {"tension 0.51", -0.51 * 0.51, 4.0345625251806996113, 1.9913992911731232411},
        {"tension 2", -4.0, 4.5075633349646564173, 1.88149276396599381},
        {"tension 800", -640000.0, 801.0025062656641604, 1.002506265664160401},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        analysis::DerivadasEstabilidad d;
        ASSERT_EQ(analysis::derivadas_estabilidad(c.t, d), 0);
        EXPECT_NEAR(d.c1.v, c.c1, 1e-12 * c.c1);
        EXPECT_NEAR(d.c2.v, c.c2, 1e-12 * c.c1);
        const double c4 = c.c1 + c.c2;
        EXPECT_NEAR(-(d.c1.d + d.c2.d) / 4.0, c4 * (c.c2 - 2.0) / (8.0 * c.t), 1e-9 / 40.0);
        EXPECT_NEAR(-(d.c1.d - d.c2.d) / 4.0, c.c2 / (8.0 * c4), 1e-9 / 24.0);
    }
    // at Euler's load b2 = 1/16: d(c1 - c2)/dt = -1/4
    analysis::DerivadasEstabilidad e;
    ASSERT_EQ(analysis::derivadas_estabilidad(pi * pi, e), 0);
    EXPECT_NEAR(e.c1.d - e.c2.d, -0.25, 1e-13);
    // no axial force: the cubic's b1 = 1/40, b2 = 1/24, and the series' second derivatives
    analysis::DerivadasEstabilidad z;
    ASSERT_EQ(analysis::derivadas_estabilidad(0.0, z), 0);
    EXPECT_DOUBLE_EQ(-(z.c1.d + z.c2.d) / 4.0, 1.0 / 40.0);
    EXPECT_DOUBLE_EQ(-(z.c1.d - z.c2.d) / 4.0, 1.0 / 24.0);
    EXPECT_DOUBLE_EQ(z.c1.dd, -22.0 / 6300.0);
    EXPECT_DOUBLE_EQ(z.c2.dd, 26.0 / 12600.0);
    // the clamped bar's Euler load, t = 4 pi^2, is the pole
    EXPECT_EQ(analysis::derivadas_estabilidad(4.0 * pi * pi, z), 1);
}

// The second derivatives against central differences of the first ones, on both sides of the series'
// change and in both signs.
TEST(derivadas_estabilidad, SecondDerivativesAreTheChangeOfTheFirst) {
    prueba::reinicia_todo();
    for (const double t : {-30.0, -1.0, -0.3, -0.2, 0.2, 0.3, 1.0, 9.0, 30.0}) {
        SCOPED_TRACE(t);
        const double h = 1e-5 * std::max(1.0, std::abs(t));
        analysis::DerivadasEstabilidad d, mas, menos;
        ASSERT_EQ(analysis::derivadas_estabilidad(t, d), 0);
        ASSERT_EQ(analysis::derivadas_estabilidad(t + h, mas), 0);
        ASSERT_EQ(analysis::derivadas_estabilidad(t - h, menos), 0);
        EXPECT_NEAR(d.c1.d, (mas.c1.v - menos.c1.v) / (2 * h), 1e-7 * std::max(1.0, std::abs(d.c1.d)));
        EXPECT_NEAR(d.c2.d, (mas.c2.v - menos.c2.v) / (2 * h), 1e-7 * std::max(1.0, std::abs(d.c2.d)));
        EXPECT_NEAR(d.c1.dd, (mas.c1.d - menos.c1.d) / (2 * h), 1e-6 * std::max(1e-2, std::abs(d.c1.dd)));
        EXPECT_NEAR(d.c2.dd, (mas.c2.d - menos.c2.d) / (2 * h), 1e-6 * std::max(1e-2, std::abs(d.c2.dd)));
    }
}

// A bar of L = 2 bent into a symmetric arc (t1 = -t2 = 0.01) whose chord is shorter than the bar by the
// cubic's integral of v'^2 / 2, L t^2 / 6, less the stretch that its bending stiffness 4 E I / L over a
// longer axis gives back, t^T K t / (2 L EA / L) = 2 E I t^2 / (L EA), carries no axial force, and its end
// moments are 2 E I t / L. Stretched by 1e-4 more, N = 1e-4 / H: H = L / EA - W_N, W_N = (L^3 / E I) t^2
// (c1'' - c2'') at N = 0, the series' 2 (-11/6300) and 2 (13/12600) (within the change of c'' with N,
// t = -0.2, and the terms of W_N of the order of E I / (EA L^2) = 2.5e-4).
TEST(estado_arco, ChordShortenedByTheArcCarriesNoAxialForce) {
    prueba::reinicia_todo();
    constexpr double L = 2.0, EI = 1000.0, EA = 1e6, t = 0.01;
    const analysis::BarraArco barra{EA, L, {{analysis::PlanoArco{EI}, analysis::PlanoArco{0.5 * EI}}}};
    const std::array<std::array<double, 2>, 2> giros = {{{t, -t}, {0.0, 0.0}}};
    const double D = -L * t * t / 6.0 + 2.0 * EI * t * t / (L * EA);
    analysis::EstadoArco e;
    ASSERT_EQ(analysis::estado_arco(barra, D, giros, e), 0);
    EXPECT_NEAR(e.N, 0.0, 1e-9 * EA * t * t);
    EXPECT_NEAR(e.M[0][0], 2.0 * EI * t / L, 1e-12);
    EXPECT_NEAR(e.M[0][1], -2.0 * EI * t / L, 1e-12);
    EXPECT_EQ(e.M[1][0], 0.0);
    ASSERT_EQ(analysis::estado_arco(barra, D + 1e-4, giros, e), 0);
    const double W_N = L * L * L / EI * t * t * (-22.0 / 6300.0 - 26.0 / 12600.0);
    EXPECT_NEAR(e.N, 1e-4 / (L / EA - W_N), 1e-3 * EA * 1e-4 / L);
}

// The tangent of the basic forces, [K + G G^T / H, G / H; G^T / H, 1 / H], against central differences of
// the solved forces, for a bar in compression near its pinned Euler load, with shear deformation, and with
// its second end's rotation released.
TEST(estado_arco, TangentIsTheChangeOfTheForces) {
    prueba::reinicia_todo();
    constexpr double L = 3.0, EI = 298.2, EA = 598500.0;
    const double euler = std::numbers::pi * std::numbers::pi * EI / (L * L);
    struct Caso {
        const char* id;
        analysis::PlanoArco plano;
    };
    const Caso casos[] = {{"plain", {EI}}, {"shear", {EI, 0.05}}, {"released", {EI, 0.0, false, true}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const analysis::BarraArco barra{EA, L, {{c.plano, analysis::PlanoArco{2.0 * EI}}}};
        // compressed to about 0.9 of Euler's load, bent by end rotations of a few hundredths
        const double D0 = -0.9 * euler * L / EA;
        const std::array<double, 5> x0 = {0.03, 0.01, -0.02, 0.015, D0};  // z1, z2, y1, y2, D
        const auto estado = [&](const std::array<double, 5>& x) {
            analysis::EstadoArco e;
            EXPECT_EQ(analysis::estado_arco(barra, x[4], {{{x[0], x[1]}, {x[2], x[3]}}}, e), 0);
            return e;
        };
        const analysis::EstadoArco e = estado(x0);
        // the bowing softens the axial stiffness (both modes concave in t without shear deformation)
        EXPECT_GT(e.H, 0.0);
        if (c.plano.beta == 0.0) {
            EXPECT_GT(e.H, L / EA);
        }
        const std::array<double, 5> a = {e.G[0][0], e.G[0][1], e.G[1][0], e.G[1][1], 1.0};
        // T(i, j) = d(Mz1, Mz2, My1, My2, N)_i / dx_j by central differences
        std::array<std::array<double, 5>, 5> T{};
        for (std::size_t j = 0; j < 5; ++j) {
            std::array<double, 5> mas = x0, menos = x0;
            const double h = j < 4 ? 1e-6 : 1e-9;
            mas[j] += h;
            menos[j] -= h;
            const analysis::EstadoArco p = estado(mas), q = estado(menos);
            const std::array<double, 5> fp = {p.M[0][0], p.M[0][1], p.M[1][0], p.M[1][1], p.N};
            const std::array<double, 5> fq = {q.M[0][0], q.M[0][1], q.M[1][0], q.M[1][1], q.N};
            for (std::size_t i = 0; i < 5; ++i) T[i][j] = (fp[i] - fq[i]) / (2 * h);
        }
        for (std::size_t j = 0; j < 5; ++j) {
            SCOPED_TRACE(j);
            // dN/dx_j = a_j / H, and the tangent is symmetric (the forces derive from one potential)
            EXPECT_NEAR(T[4][j], a[j] / e.H, 1e-5 * std::abs(a[j] / e.H) + 1e-3);
            for (std::size_t i = 0; i < j; ++i)
                EXPECT_NEAR(T[i][j], T[j][i], 1e-5 * (std::abs(T[i][j]) + std::abs(T[j][i])) + 1e-3);
        }
    }
}

// A shear-flexible bar (Timoshenko's beam, shear strain Q / G As) bent by equal end rotations t, t relative
// to its chord and free of axial force: its end moments are the linear beam's 6 E I t / (L (1 + 12 beta)),
// beta = E I / (L^2 G As), and the moment falls linearly along it, so its axis's slope is the slender
// beam's under the same moment, (M / E I)(x - x^2 / L - L / 6), and the axis shortens its chord by
// W = (1/2) integral of the slope squared = M^2 L^3 / (360 E I^2) = L t^2 / (10 (1 + 12 beta)^2) (the slender
// bar's bowing function 1/40 at beta = 0). A chord shortened by that carries no axial force; the terms of
// the axis's stretch are of the order of 10 E I (1 + 12 beta) / (EA L^2) = 3.3e-8 of it at most. Its chord
// stretched to 0.9 of its pinned load (Engesser's P_E / (1 + P_E / G As)) and bent, the bowing takes a part
// of the chord's shortening (less compression) and softens its axial stiffness: H > L / EA.
// Before, the shear factor divided the bars' P-delta term too, and the solve found no axial force for the
// bent bar (status 1) with beta = 0.03 already.
TEST(estado_arco, ShearFlexibleArcShortensItsChordByItsAxisSlope) {
    prueba::reinicia_todo();
    constexpr double L = 2.0, EI = 1000.0, EA = 1e12, t = 0.01;
    for (const double beta : {0.03, 0.2, 1.0}) {
        SCOPED_TRACE(beta);
        const analysis::BarraArco barra{
            EA, L, {{analysis::PlanoArco{EI, beta}, analysis::PlanoArco{EI, beta}}}};
        const double W = L * t * t / (10.0 * (1.0 + 12.0 * beta) * (1.0 + 12.0 * beta));
        analysis::EstadoArco e;
        ASSERT_EQ(analysis::estado_arco(barra, -W, {{{t, t}, {0.0, 0.0}}}, e), 0);
        EXPECT_NEAR(e.N, 0.0, 1e-6 * EA * W / L);
        const double M = 6.0 * EI * t / (L * (1.0 + 12.0 * beta));
        EXPECT_NEAR(e.M[0][0], M, 1e-6 * M);
        EXPECT_NEAR(e.M[0][1], M, 1e-6 * M);

        const double euler = std::numbers::pi * std::numbers::pi * EI / (L * L), GAs = EI / (L * L * beta);
        const double engesser = euler / (1.0 + euler / GAs), EA_real = 598500.0;
        const analysis::BarraArco real{
            EA_real, L, {{analysis::PlanoArco{EI, beta}, analysis::PlanoArco{EI}}}};
        ASSERT_EQ(
            analysis::estado_arco(real, -0.9 * engesser * L / EA_real, {{{0.03, -0.02}, {0.01, 0.0}}}, e), 0);
        EXPECT_GT(e.N, -0.9 * engesser);
        EXPECT_GT(e.H, L / EA_real);
    }
}

// Input the solve cannot take is refused in its first block, each cause with its own status, and the
// state is left as it was: a bar without axial stiffness or length, a negative or undefined inertia or
// shear share, a stretch that is not a number or takes the whole chord, a rotation that is not finite.
// Before, EA = 0 divided by zero and a stretch or rotation that was not a number came back as a state.
TEST(estado_arco, RefusesWhatItCannotSolveWithItsOwnStatus) {
    prueba::reinicia_todo();
    constexpr double L = 2.0, EI = 1000.0, EA = 1e6, nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* id;
        double EA, L0, EI, beta, D, giro;
        int esperado;
    };
    const Caso casos[] = {
        {"EA 0", 0.0, L, EI, 0.0, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"EA negative", -EA, L, EI, 0.0, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"EA NaN", nan, L, EI, 0.0, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"L0 0", EA, 0.0, EI, 0.0, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"L0 infinite", EA, inf, EI, 0.0, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"EI negative", EA, L, -EI, 0.0, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"beta negative", EA, L, EI, -0.1, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"beta NaN", EA, L, EI, nan, 0.0, 0.01, analysis::kArcoBarraFuera},
        {"D NaN", EA, L, EI, 0.0, nan, 0.01, analysis::kArcoEstiramiento},
        {"D the whole chord", EA, L, EI, 0.0, -L, 0.01, analysis::kArcoEstiramiento},
        {"rotation NaN", EA, L, EI, 0.0, 0.0, nan, analysis::kArcoGiro},
        {"rotation infinite", EA, L, EI, 0.0, 0.0, -inf, analysis::kArcoGiro},
        {"sound", EA, L, EI, 0.1, -1e-5, 0.01, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const analysis::BarraArco barra{
            c.EA, c.L0, {{analysis::PlanoArco{c.EI, c.beta}, analysis::PlanoArco{EI}}}};
        analysis::EstadoArco e;
        e.N = 123.0;
        EXPECT_EQ(analysis::estado_arco(barra, c.D, {{{c.giro, 0.0}, {0.0, 0.0}}}, e), c.esperado);
        if (c.esperado != 0) {
            EXPECT_EQ(e.N, 123.0);
        } else {
            EXPECT_GT(e.H, 0.0);
        }
    }
}

// The functions' routines refuse an argument out of range with its own status and leave their output:
// a t that is not finite (before, it came back as functions that were not numbers, status 0) and a
// negative or undefined shear share.
TEST(derivadas_estabilidad, RefusesArgumentsOutOfRange) {
    prueba::reinicia_todo();
    analysis::DerivadasEstabilidad d;
    EXPECT_EQ(analysis::derivadas_estabilidad(std::numeric_limits<double>::quiet_NaN(), d), -1);
    EXPECT_EQ(analysis::derivadas_estabilidad(-std::numeric_limits<double>::infinity(), d), -1);
    EXPECT_EQ(d.c1.v, 0.0);
    ASSERT_EQ(analysis::derivadas_estabilidad(0.0, d), 0);
    analysis::DerivadasEstabilidad c;
    EXPECT_EQ(analysis::con_cortante(d, {-0.1}, c), -2);
    EXPECT_EQ(analysis::con_cortante(d, {std::numeric_limits<double>::quiet_NaN()}, c), -2);
    EXPECT_EQ(c.c1.v, 0.0);
    ASSERT_EQ(analysis::con_cortante(d, {0.0}, c), 0);
    EXPECT_EQ(c.c1.v, 4.0);
}

// The moving-node state handed to the element stage is one record: the analysis's reset (the start-up
// state) switches it off and forgets the bars' couplings, as its own reset does.
TEST(reinicia_estado_nudos_moviles, TheAnalysisResetClearsTheMovingNodeState) {
    prueba::reinicia_todo();
    for (const bool por_analisis : {true, false}) {
        SCOPED_TRACE(por_analisis ? "reinicia_estado_analisis" : "reinicia_estado_nudos_moviles");
        auto& m = analysis::estado_nudos_moviles;
        m.matrices = true;
        m.tangente_arco = true;
        m.acoplamientos.assign(3, analysis::AcoplamientoArco{true, {}, 1.0});
        if (por_analisis) {
            analysis::reinicia_estado_analisis();
        } else {
            analysis::reinicia_estado_nudos_moviles();
        }
        EXPECT_FALSE(m.matrices);
        EXPECT_FALSE(m.tangente_arco);
        EXPECT_TRUE(m.acoplamientos.empty());
    }
}

}  // namespace

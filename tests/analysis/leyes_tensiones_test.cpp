// tests/analysis/leyes_tensiones_test.cpp: the stress laws: the section points of rectangles and circles at
// beta = 0, +-90 and 180 under N = -100 on A = 10 and a bending moment (sigma = N / A -+ M c / I; a turned
// rectangle against M / W of its bent axis, W = b h^2 / 6 by hand), the
// buckling amplification with each bar's coefficients asked once, pin-jointed bars in tension, the
// once-only warnings, the per-element warnings written once per cause with a summary of its elements and
// a count of the repeats, TEnn from the nodal extremes, plane models left alone, and the laws marked invalid
// by a new solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/results/leyes.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/leyes_prueba.h"

namespace {

using prueba::tension;

constexpr double kTol = 1e-3;

// SxE at the four (reordered) section points, at every station.
void espera_sxe(int c, const std::array<double, 4>& esperado) {
    for (int i : {1, 11, 21})
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE("station " + std::to_string(i) + ", point " + std::to_string(p));
            EXPECT_NEAR(tension(1, c, 1, i, p), esperado[static_cast<std::size_t>(p - 1)], kTol);
            EXPECT_NEAR(tension(1, c, 6, i, p), std::abs(esperado[static_cast<std::size_t>(p - 1)]), kTol);
        }
}

// One rigid-jointed bar under N = -100 and a constant moment My = M (end forces F5 = M, G5 = -M) or Mz = M
// (F6 = -M, G6 = M); sections with b = 0.2, h = 0.4, Iy = 1e-3, Iz = 2e-3 or a circle De = 0.3.
TEST(CalculoLeyesTensiones, SectionPoints) {
    constexpr double M = 5.0, N = -100.0, A = 10.0, sN = N / A;
    const double Ry = 0.2 * M / 1e-3;  // h/2 My / Iy = 1000
    const double Rz = 0.1 * M / 1e-3;  // b/2 My / Iy (beta +-90: the width b lies along local z) = 500
    // A rectangle b x h = 0.2 x 0.6 turned by 90: its h along local y, its b along local z, its inertias
    // stored about the local axes; My bends it over b (W = h b^2 / 6), Mz over h (W = b h^2 / 6).
    constexpr double b = 0.2, h = 0.6;
    const double Rgy = M / (h * b * b / 6.0), Rgz = M / (b * h * h / 6.0);  // 1250, 416.7
    const prueba::SeccionLey girado{A, 0, 0, 0, h * b * b * b / 12.0, b * h * h * h / 12.0, b, h, 0, 90};
    const double Rc = 0.15 * M / 4e-4;  // R Mz / I of the circle = 1875
    struct Caso {
        const char* id;
        prueba::SeccionLey seccion;
        bool momento_y;             // My, else Mz
        double signo;               // sign of the moment
        std::array<double, 4> sxe;  // expected SxE at points 1..4
    };
    const Caso casos[] = {
        // beta 0: computed points at c1 = (h/2, -h/2, -h/2, h/2), turned by one place
        {"rectangle beta 0",
         {A, 0, 0, 0, 1e-3, 2e-3, 0.2, 0.4, 0, 0},
         true,
         1,
         {sN - Ry, sN - Ry, sN + Ry, sN + Ry}},
        {"rectangle beta 180",
         {A, 0, 0, 0, 1e-3, 2e-3, 0.2, 0.4, 0, 180},
         true,
         1,
         {sN - Ry, sN - Ry, sN + Ry, sN + Ry}},
        // beta 90: My still bends about local y by Iy, over the extent along z, which is b (c1 = b/2);
        // order kept
        {"rectangle beta 90",
         {A, 0, 0, 0, 1e-3, 2e-3, 0.2, 0.4, 0, 90},
         true,
         1,
         {sN - Rz, sN + Rz, sN + Rz, sN - Rz}},
        // beta -90: as 90 with points 1 <-> 3 and 2 <-> 4
        {"rectangle beta -90",
         {A, 0, 0, 0, 1e-3, 2e-3, 0.2, 0.4, 0, -90},
         true,
         1,
         {sN + Rz, sN - Rz, sN - Rz, sN + Rz}},
        {"turned rectangle My", girado, true, 1, {sN - Rgy, sN + Rgy, sN + Rgy, sN - Rgy}},
        {"turned rectangle Mz", girado, false, 1, {sN - Rgz, sN - Rgz, sN + Rgz, sN + Rgz}},
        // circle, Mz > 0: theta 0, computed point 1 at (0, R): -R Mz / I at points 1, 2; turned by one place
        {"circle Mz > 0",
         {A, 0, 0, 0, 4e-4, 4e-4, 0, 0, 0.3, 0},
         false,
         1,
         {sN + Rc, sN - Rc, sN - Rc, sN + Rc}},
        // circle, Mz < 0: theta pi, computed point 1 at (0, -R): the points follow the moment
        {"circle Mz < 0",
         {A, 0, 0, 0, 4e-4, 4e-4, 0, 0, 0.3, 0},
         false,
         -1,
         {sN + Rc, sN - Rc, sN - Rc, sN + Rc}},
        // circle, My > 0 (any beta): theta pi/2, computed point 1 at (z, y) = (R, 0); order kept at 90
        {"circle My > 0, beta 90",
         {A, 0, 0, 0, 4e-4, 4e-4, 0, 0, 0.3, 90},
         true,
         1,
         {sN - Rc, sN + Rc, sN + Rc, sN - Rc}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::EntornoLeyes entorno;
        entorno.barras(2, 1, 4.0, c.seccion);
        entorno.estados(1);
        const double m = c.signo * M;
        if (c.momento_y)
            prueba::EntornoLeyes::fuerzas(1, 1, {-N, 0, 0, 0, m, 0}, {N, 0, 0, 0, -m, 0});
        else
            prueba::EntornoLeyes::fuerzas(1, 1, {-N, 0, 0, 0, 0, -m}, {N, 0, 0, 0, 0, m});
        analysis::CalculoLeyesTensiones("Todos");
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(model::estado_no_lineal.HAYLTEN, 1);
        espera_sxe(1, c.sxe);
    }
}

// Compression and buckling: with coefficients 2 and 3 Pa1E = 2 sN + bending, Pa2E = 3 sN + bending; with
// no coefficient Pa1E is the bending part only and the warning names the element. Shear and torsion.
TEST(TensionesElemento, BucklingShearAndTorsion) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 4.0, {10, 2, 4, 0.5, 1e-3, 2e-3, 0.2, 0.4, 0, 0});
    entorno.estados(1);
    // N = -100, Vy = 6, Vz = 8, T = 3, My = 5
    prueba::EntornoLeyes::fuerzas(1, 1, {100, 6, 8, 3, 5, 0}, {-100, -6, -8, -3, -5, 0});
    analysis::CalculoLeyesEsfuerzos("Todos");
    std::array<double, 24> v{};
    analysis::TensionesElemento(1, 1, 11, v);
    // point 1 after the turn is computed point 4: c1 = h/2, bending -1000
    EXPECT_NEAR(v[0], -10.0 - 1000.0, kTol);
    EXPECT_NEAR(v[1], -1000.0, kTol);  // no coefficient: bending part only
    EXPECT_NEAR(v[2], -1000.0, kTol);
    const double tT = 3.0 / 0.5 * 0.4;  // |T / It| max(b/2, h)
    EXPECT_NEAR(v[3], tT + 6.0 / 2.0, kTol);
    EXPECT_NEAR(v[4], tT + 8.0 / 4.0, kTol);
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(),
                                 "No se pueden calcular los coeficientes de pandeo en el plano 1"));
    EXPECT_FALSE(prueba::contiene(entorno.registros.avs(), "ppp"));
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(), "   en el elemento:     1. Se ponen a cero"));

    analysis::ganchos_leyes.Inf_Pandeo = [](int, std::string_view orden, std::int32_t& no, double& w,
                                            store::Texto<4>&) {
        no = 0;
        w = orden == "W1  " ? 2.0 : 3.0;
    };
    analysis::TensionesElemento(1, 1, 11, v);
    EXPECT_NEAR(v[1], -20.0 - 1000.0, kTol);
    EXPECT_NEAR(v[2], -30.0 - 1000.0, kTol);
    EXPECT_NEAR(v[6 * 2 + 1], -20.0 + 1000.0, kTol);  // point 3
}

// Three rigid bars in pure compression (N = -100 on A = 10), two cases: each bar's buckling coefficients
// are asked once per bar and plane. Answered (w = bar + 0.25 in plane 1, bar + 0.5 in plane 2), every
// station of every case takes its own bar's: Pa1E = w1 sN, Pa2E = w2 sN. Failed (data that give no
// coefficient, a radius of gyration too small, which the query itself warns of each time it is asked),
// the failure is not asked again at every station of every case: its warning is written once per plane,
// by bar 1, and summed up for bars 1-3, and the stations take no buckling part (0 under pure compression).
TEST(CalculoLeyesTensiones, BucklingCoefficientsAskedOncePerBar) {
    static bool contesta = true;
    for (const bool responde : {true, false}) {
        SCOPED_TRACE(responde ? "respondida" : "fallida");
        contesta = responde;
        prueba::EntornoLeyes entorno;
        entorno.barras(2, 3, 2.0, {10, 2, 4, 0.5, 1e-3, 2e-3, 0.2, 0.4, 0, 0});
        entorno.estados(2);
        for (int e = 1; e <= 3; ++e)
            for (int c = 1; c <= 2; ++c)
                prueba::EntornoLeyes::fuerzas(e, c, {100, 0, 0, 0, 0, 0}, {-100, 0, 0, 0, 0, 0});
        static int preguntas = 0;
        preguntas = 0;
        analysis::ganchos_leyes.Inf_Pandeo = [](int e, std::string_view orden, std::int32_t& no, double& w,
                                                store::Texto<4>&) {
            ++preguntas;
            no = contesta ? 0 : 1;
            w = contesta ? e + (orden == "W1  " ? 0.25 : 0.5) : 0.0;
        };
        analysis::CalculoLeyesTensiones("Todos");
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(preguntas, 3 * 2);
        int avisos = 0;
        for (const std::string& l : entorno.registros.avs())
            avisos += l.find("No se pueden calcular los coeficientes de pandeo") != std::string::npos ? 1 : 0;
        // failed: each plane's warning in full by bar 1 and its summary "(repetido en 3 elementos: 1-3)"
        EXPECT_EQ(avisos, responde ? 0 : 2 * 2);
        EXPECT_EQ(std::ranges::count_if(entorno.registros.avs(),
                                        [](const std::string& l) {
                                            return l.find("(repetido en 3 elementos: 1-3)") !=
                                                   std::string::npos;
                                        }),
                  responde ? 0 : 2);
        for (int e = 1; e <= 3; ++e)
            for (int c = 1; c <= 2; ++c)
                for (int i : {1, 11, 21})
                    for (int p = 1; p <= 4; ++p) {
                        SCOPED_TRACE("bar " + std::to_string(e) + ", case " + std::to_string(c));
                        EXPECT_NEAR(tension(e, c, 2, i, p), responde ? -10.0 * (e + 0.25) : 0.0, kTol);
                        EXPECT_NEAR(tension(e, c, 3, i, p), responde ? -10.0 * (e + 0.5) : 0.0, kTol);
                    }
    }
}

// A pin-jointed bar in tension: SxE = Pa1E = Pa2E = N / A everywhere, no shear; TEnn holds N / A at both
// nodes; a section without Iy and Iz gives its warning once per computation.
TEST(CalculoLeyesTensiones, PinJointedBarsAndTEnn) {
    prueba::EntornoLeyes entorno;
    entorno.barras(1, 2, 3.0, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    entorno.estados(1);
    prueba::EntornoLeyes::fuerzas(1, 1, {-50, 0, 0, 0, 0, 0});
    prueba::EntornoLeyes::fuerzas(2, 1, {-30, 0, 0, 0, 0, 0});
    analysis::CalculoLeyesTensiones("Todos");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    for (int i : {1, 11, 21})
        for (int p = 1; p <= 4; ++p) {
            for (int k = 1; k <= 3; ++k) EXPECT_NEAR(tension(1, 1, k, i, p), 5.0, kTol);
            EXPECT_EQ(tension(1, 1, 4, i, p), 0.0f);
            EXPECT_EQ(tension(1, 1, 5, i, p), 0.0f);
            EXPECT_NEAR(tension(2, 1, 1, i, p), 3.0, kTol);
        }
    const auto te = prueba::dobles_de("TE01");
    ASSERT_EQ(te.size(), 6u * 2u * 2u);
    EXPECT_NEAR(te[0], 5.0, kTol);       // TE01(1, 1, 1)
    EXPECT_NEAR(te[6], 5.0, kTol);       // TE01(1, 2, 1)
    EXPECT_NEAR(te[12 + 6], 3.0, kTol);  // TE01(1, 2, 2)
    int avisos = 0;
    for (const auto& l : entorno.registros.avs())
        avisos += l.find("**AVISO** No hay datos suficientes") != std::string::npos;
    EXPECT_EQ(avisos, 1);
}

// Three rigid bars in compression whose section has Iy and Iz but neither b, h nor De, under My and Mz,
// two load cases, no buckling coefficients: each of the four causes (bending My, Mz, buckling planes 1,
// 2) is written in full once per computation, by bar 1, and summed up once as "repetido en 3 elementos:
// 1-3"; one closing line counts the 3 x (2 cases x 21 stations x 4 causes - 4) = 492 repeats of a bar
// and cause left out; a second computation writes them again.
TEST(CalculoLeyesTensiones, RepeatedWarningsOncePerElementAndCause) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 3, 2.0, {10, 0, 0, 0, 1e-3, 2e-3, 0, 0, 0, 0});
    entorno.estados(2);
    for (int e = 1; e <= 3; ++e)
        for (int c = 1; c <= 2; ++c)
            prueba::EntornoLeyes::fuerzas(e, c, {100, 0, 0, 0, 5, -4}, {-100, 0, 0, 0, -5, 4});
    const std::string cierre = "   Avisos repetidos (mismo elemento y causa) no escritos de nuevo:       492";
    for (const int vez : {1, 2}) {
        SCOPED_TRACE(vez);
        analysis::CalculoLeyesTensiones("Todos");
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const auto avs = entorno.registros.avs();
        auto cuenta = [&](std::string_view texto) {
            return std::ranges::count_if(
                avs, [&](const std::string& l) { return l.find(texto) != std::string::npos; });
        };
        // each cause: its full text and its summary
        EXPECT_EQ(cuenta("No se pueden calcular las tensiones normales de flexión (My)"), 2 * vez);
        EXPECT_EQ(cuenta("No se pueden calcular las tensiones normales de flexión (Mz)"), 2 * vez);
        EXPECT_EQ(cuenta("coeficientes de pandeo en el plano 1"), 2 * vez);
        EXPECT_EQ(cuenta("coeficientes de pandeo en el plano 2"), 2 * vez);
        EXPECT_EQ(cuenta("   en el elemento:     1"), 4 * vez);
        EXPECT_EQ(cuenta("   en el elemento:     2"), 0);
        EXPECT_EQ(cuenta("   en el elemento:     3"), 0);
        // the four causes and the missing b, h, De
        EXPECT_EQ(cuenta("   (repetido en 3 elementos: 1-3)"), 5 * vez);
        EXPECT_EQ(cuenta(cierre), vez);
        EXPECT_NE(avs.back().find(cierre), std::string::npos) << avs.back();
    }
}

// 200 rigid bars in tension whose section has Iy and Iz but neither b, h nor De: My on bars 1-10 and
// 21-200 (190 bars), Mz on the odd bars (100 bars). The warnings file says each cause once in full, by
// its first bar, then sums it up with the count and every bar, none cut: a few tens of lines where each
// bar writing its own warnings would take 3 lines per bar and cause (870 lines).
TEST(CalculoLeyesTensiones, CauseOfManyElementsSummedUpWithTheirRanges) {
    prueba::EntornoLeyes entorno;
    constexpr int kBarras = 200;
    entorno.barras(2, kBarras, 1.0, {10, 0, 0, 0, 1e-3, 2e-3, 0, 0, 0, 0});
    entorno.estados(1);
    for (int e = 1; e <= kBarras; ++e) {
        const double my = e <= 10 || e > 20 ? 5.0 : 0.0, mz = e % 2 == 1 ? 4.0 : 0.0;
        prueba::EntornoLeyes::fuerzas(e, 1, {-100, 0, 0, 0, my, -mz}, {100, 0, 0, 0, -my, mz});
    }
    analysis::CalculoLeyesTensiones("Todos");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const auto avs = entorno.registros.avs();
    EXPECT_LT(avs.size(), 40u);
    // The summary of a cause: its header line and the lines that follow it up to the closing ")".
    const auto resumen = [&](std::string_view causa) {
        for (std::size_t i = 0; i + 1 < avs.size(); ++i) {
            if (avs[i].find(causa) == std::string::npos ||
                avs[i + 1].find("(repetido en") == std::string::npos)
                continue;
            std::string texto;
            for (std::size_t j = i + 1; j < avs.size(); ++j) {
                const std::size_t inicio = avs[j].find_first_not_of(' '), fin = avs[j].find_last_not_of(' ');
                if (inicio == std::string::npos) continue;
                texto += (texto.empty() ? "" : " ") + avs[j].substr(inicio, fin + 1 - inicio);
                if (texto.back() == ')') break;
            }
            return texto;
        }
        return std::string();
    };
    std::string impares = "(repetido en 100 elementos: 1";
    for (int e = 3; e < kBarras; e += 2) impares += ", " + std::to_string(e);
    EXPECT_EQ(resumen("flexión (My)"), "(repetido en 190 elementos: 1-10, 21-200)");
    EXPECT_EQ(resumen("flexión (Mz)"), impares + ")");
    EXPECT_EQ(resumen("falta b y/o h y/o De"), "(repetido en 200 elementos: 1-200)");
    for (const auto& l : avs) EXPECT_LE(l.find_last_not_of(' ') + 1, 79u) << l;
    EXPECT_FALSE(prueba::contiene(avs, ",..."));
}

// A model with plane groups keeps its TEnn; the laws exist all the same.
TEST(CalculoLeyesTensiones, PlaneModelKeepsItsTEnn) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 4.0, {10, 0, 0, 0, 1e-3, 2e-3, 0.2, 0.4, 0, 0}, 1);
    entorno.estados(1);
    prueba::EntornoLeyes::fuerzas(1, 1, {-50, 0, 0, 0, 0, 0});
    ASSERT_EQ(store::crea<double>("TE01", 10, 9, 2), 0);
    store::vista<double>("TE01")[0] = 7.0;
    analysis::CalculoLeyesTensiones("Todos");
    EXPECT_NEAR(tension(1, 1, 1, 1, 1), 5.0, kTol);
    const auto te = prueba::dobles_de("TE01");
    ASSERT_EQ(te.size(), 10u * 9u * 2u);
    EXPECT_EQ(te[0], 7.0);
}

// Before any force law: the message, then the force laws computed first. A new solution marks the laws
// invalid: HAYLTEN 0 and the conversion no longer takes them.
TEST(CalculoLeyesTensiones, ForceLawsFirstAndInvalidation) {
    prueba::EntornoLeyes entorno;
    entorno.barras(1, 1, 3.0, {});
    entorno.estados(1);
    prueba::EntornoLeyes::fuerzas(1, 1, {-50, 0, 0, 0, 0, 0});
    analysis::CalculoLeyesTensiones("Todos");
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(), "Leyes de esfuerzos no calculadas. Se calculan"));
    EXPECT_TRUE(analysis::leyes_esfuerzos.hay_esfuerzos);
    EXPECT_EQ(model::estado_no_lineal.HAYLTEN, 1);
    const auto& g = analysis::ganchos_resultados;
    ASSERT_TRUE(g.hay_leyes_tensiones);
    EXPECT_TRUE(g.hay_leyes_tensiones());
    analysis::InvalidaLeyes();
    EXPECT_EQ(model::estado_no_lineal.HAYLTEN, 0);
    EXPECT_FALSE(g.hay_leyes_tensiones());
    // the next stress laws take the new solution's forces, not the old force laws
    prueba::EntornoLeyes::fuerzas(1, 1, {-80, 0, 0, 0, 0, 0});
    analysis::CalculoLeyesTensiones("Todos");
    EXPECT_NEAR(tension(1, 1, 1, 11, 2), 8.0, kTol);
    EXPECT_TRUE(g.hay_leyes_tensiones());
}

// Stress laws too large for the memory: the message, an irrecoverable error (the run's status 5; before,
// the analysis failed with status 4), no stress laws.
TEST(CalculoLeyesTensiones, NoMemoryEndsTheRunWithStatus5) {
    prueba::EntornoLeyes entorno;
    entorno.barras(2, 1, 4.0, {10, 2, 4, 0.5, 1e-3, 2e-3, 0.2, 0.4, 0, 0});
    entorno.estados(1);
    analysis::leyes_esfuerzos.maximo_valores = 2 * 6 * 21;  // the force laws fit, the stresses do not
    analysis::CalculoLeyesTensiones("Todos");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(store::estado_general.salida, store::kSalidaIrrecuperable);
    EXPECT_FALSE(analysis::leyes_esfuerzos.hay_tensiones);
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(), "No hay memoria para las leyes de tensiones"));
}

}  // namespace

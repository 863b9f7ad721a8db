// Tests of problems/va10_evaluacion.cpp: the worked girder (h 100, e 1, flanges 30 x 2, srt 250, span
// 1000, point loads 10000 kp at 300 and 700, 20 kp/cm, factors 1.5) against values derived here from
// textbook formulas (the I-section's area, centroid, inertia and first moment; the simply supported
// beam's reactions, moments and deflection; the plate's Euler stress); the edge cases of the panels, the
// lateral buckling and the flange; the report by print level; the evaluation through Efda_PU.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "tests/problems/va10_prueba.h"

namespace {

using prueba::Lineas;

constexpr double L = 1000, a = 300, q = 20, P = 10000, E = 2.1e6, Sigu = 2600;
constexpr double h = 100, e = 1, b = 30, t = 2;

class EV_VA10 : public prueba::PruebaVa10 {
  protected:
    // Reads the block (lines changed as given) and evaluates a design with every restriction wanted.
    void evalua(const Lineas& lineas, const std::vector<double>& diseno, int impresion = 0) {
        lee(lineas);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        orden_ = std::make_unique<prueba::Orden>(diseno, 35);
        orden_->e.impresion = impresion;
        orden_->e.unidad = kUnidadRst;
        problems::EV_VA10(orden_->e);
    }
    [[nodiscard]] double R(int k) const { return orden_->rest[static_cast<std::size_t>(k - 1)]; }
    std::unique_ptr<prueba::Orden> orden_;
};

TEST_F(EV_VA10, VigaResueltaAMano) {
    ASSERT_NO_FATAL_FAILURE(evalua(prueba::lineas_va10(), prueba::kDisenoVa10, 1));
    const problems::GeometriaVA10& g = problems::geometria_va10;
    // The doubly symmetric I: area, centroid at mid-height, I = (B H^3 - (B - e) h^3) / 12, first moment
    // of the half section b t (h + t) / 2 + e h^2 / 8.
    const double H = h + 2 * t;
    const double I = (b * H * H * H - (b - e) * h * h * h) / 12.0;
    EXPECT_DOUBLE_EQ(g.Ax, 2 * b * t + h * e);
    EXPECT_DOUBLE_EQ(g.ycg, H / 2);
    EXPECT_NEAR(g.Iy, I, 1e-8 * I);
    EXPECT_NEAR(g.Iy, 395493.333333, 1e-3);
    EXPECT_NEAR(g.Qz, b * t * (h + t) / 2 + e * h * h / 8, 1e-9);
    EXPECT_NEAR(g.Iz, 2 * t * b * b * b / 12 + h * e * e * e / 12, 1e-9);
    // Forces: R = 1.5 (q L / 2 + P), M = 1.5 (q L^2 / 8 + P a) at mid-span.
    double M = 0, V = 0;
    int indice = 0;
    problems::ESFVA10(1.5 * P, 1.5 * q, a, L - 2 * a, L, 0, 0, 0, M, V, indice, 0);
    EXPECT_DOUBLE_EQ(V, 1.5 * (q * L / 2 + P));
    EXPECT_DOUBLE_EQ(M, 1.5 * (q * L * L / 8 + P * a));
    EXPECT_EQ(indice, 5);  // j = 4: x = L / 2
    // Strength: the largest stress is the top fibre's at mid-span, where the moment peaks (no shear
    // there); the 60 equally spaced sections miss it (the nearest lie L/118 to either side).
    const double sigma = 1.5 * (q * L * L / 8 + P * a) * (H / 2) / I;
    EXPECT_NEAR(R(1), 1 - sigma / Sigu, 1e-9);
    EXPECT_NEAR(R(1), 0.582800, 1e-6);
    // Deflection at mid-span of two symmetric point loads, P a (3 L^2 - 4 a^2) / (24 E I).
    const double F = P * a * (3 * L * L - 4 * a * a) / (24 * E * I);
    EXPECT_NEAR(F, 0.397334, 1e-6);
    EXPECT_NEAR(R(2), 1 - F / (L / 500), 1e-9);
    EXPECT_NEAR(R(2), 0.801333, 1e-6);
    EXPECT_NEAR(R(3), 0.941323, 1e-6);
    EXPECT_NEAR(R(4), 1 - b / (30 * t * std::sqrt(2400 / Sigu)), 1e-12);
    EXPECT_NEAR(R(4), 0.479584, 1e-6);
    EXPECT_NEAR(R(5), 0.669556, 1e-6);
    // Four panels of 250 x 100, no longitudinal stiffener: two equal values each, the rest 1.
    for (int k = 6; k <= 13; k += 2) EXPECT_EQ(R(k), R(k + 1)) << k;
    // The panels by the plate coefficients of pure bending, k 23.9 and k_tau 5.34 + 4 / 2.5^2 (the method
    // the table of RecuadrosDelAlmaContraLaAbolladuraUsual checks against the standard buckling).
    EXPECT_NEAR(R(6), 0.610872, 1e-6);
    EXPECT_NEAR(R(8), 0.545344, 1e-6);
    for (int k = 14; k <= 35; ++k) EXPECT_EQ(R(k), 1.0) << k;
    // Weight: steel 0.00785 kp/cm3 of the plates and five stiffener pairs (width h / 20.74, thickness
    // a fifteenth of it, both sides); all cost coefficients 1, so the objective is the weight.
    const double bt = h / 20.74, area_par = 2 * bt * bt / 15;
    const double peso = 0.00785 * (L * (h * e + 2 * b * t) + h * 5 * area_par);
    EXPECT_NEAR(g.PESOVA, peso, 1e-9);
    EXPECT_NEAR(peso, 1739.166, 1e-3);
    EXPECT_DOUBLE_EQ(orden_->fobj[0], g.PESOVA);
    // The report: the web's Euler stress pi^2 E / (12 (1 - nu^2)) (e / h)^2 = 189.80 kp/cm2 is tenni / vk1.
    const Lineas r = rst();
    const int i = linea(r, "Recuadro     1-Tot.     Tipo = FSIM");
    ASSERT_GE(i, 0) << ::testing::PrintToString(r);
    const std::string vk1 = r[static_cast<std::size_t>(i + 4)];
    ASSERT_EQ(vk1.substr(0, 12), "    vk1 =   ");
    const double sigmaE = std::numbers::pi * std::numbers::pi * E / (12 * (1 - 0.09)) * (e / h) * (e / h);
    EXPECT_NEAR(sigmaE, 189.80, 0.005);
    EXPECT_NEAR(std::stod(vk1.substr(40)), std::stod(vk1.substr(12, 8)) * sigmaE, 0.5);
    for (const std::string_view texto :
         {"    Propiedades viga VA10",
          "    =====================", "    Area de la sección transversal (Ax)            220.00 cm2",
          "    Momento de inercia (Iy)                       395493. cm4",
          "    Momento estático respecto cdg (Qz)              4310. cm3",
          "    Peso total viga armada                1739.166 kg",
          "    Momento flector máximo                8250000. kg.cm ",
          "    Esfuerzo cortante máximo                30000. kg    ", "    rest(  2)=  0.80133",
          "    rest(  4) =  0.47958", "    Recuadro     4-Tot.     Tipo = FSIM",
          "    Condiciones de estabilidad del alma"})
        EXPECT_GE(linea(r, texto), 0) << texto << ::testing::PrintToString(r);
    EXPECT_EQ(linea(r, "Recuadro     5"), -1);
}

// The web panels against the standard elastic buckling of a plate supported on four edges (Klöppel's
// coefficients): k_sigma = 8.4/(psi + 1.1) for 0 <= psi <= 1, 23.9 in pure bending (15.87 + 1.87/alpha^2 +
// 8.6 alpha^2 below alpha 2/3), (1 + psi) 8.4/1.1 - 23.9 psi + 10 psi (1 + psi) between; k_tau = 5.34 +
// 4/alpha^2; sigma_E = pi^2 E/(12 (1 - nu^2)) (e/h)^2; the critical comparison stress sigma_v / ((1 + psi)/4
// sigma/sigma_cr + sqrt(((3 - psi)/4 sigma/sigma_cr)^2 + (tau/tau_cr)^2)). psi is the ratio of the bending
// stresses at the web's edges, from the section's own centroid (worked here by the statics of its three
// plates); sigma the top-fibre stress the girder takes, tau = V/(e h). The governing section is the
// largest of the mid and the two inner sections; the value (sigma_vcr - sigma_v of the fifth)/Sigu.
// Point loads only (no distributed load), web 0.6 cm thick so that every panel buckles elastically; each
// case at 0.9, 1.0 and 1.1 times the load factor at which its panel reaches the standard critical stress.
TEST_F(EV_VA10, RecuadrosDelAlmaContraLaAbolladuraUsual) {
    struct Caso {
        const char* id;
        std::vector<double> diseno;  // h e bs bi e1s e1i srt
        int recuadro;
    } const casos[] = {
        {"flexión pura, sección simétrica", {100, 0.6, 30, 30, 2, 2, 200}, 3},
        {"ala comprimida menor: psi -0.56", {100, 0.6, 20, 30, 1.5, 2.5, 200}, 3},
        {"recuadro de apoyo en cortante", {100, 0.6, 30, 30, 2, 2, 250}, 1},
        {"recuadros cortos, alpha 0.5", {100, 0.6, 30, 30, 2, 2, 50}, 9},
    };
    const double Pk = 10000, nu = 0.3;
    for (const Caso& c : casos) {
        const double hw = c.diseno[0], ew = c.diseno[1], bs = c.diseno[2], bi = c.diseno[3], ts = c.diseno[4],
                     ti = c.diseno[5], srt = c.diseno[6];
        // the section: centroid above the bottom, inertia, the web's edges from the centroid
        const double A1 = bi * ti, Aw = hw * ew, A2 = bs * ts;
        const double y1 = ti / 2, yw = ti + hw / 2, y2 = ti + hw + ts / 2;
        const double yg = (A1 * y1 + Aw * yw + A2 * y2) / (A1 + Aw + A2);
        const double I = bi * ti * ti * ti / 12 + A1 * (yg - y1) * (yg - y1) + ew * hw * hw * hw / 12 +
                         Aw * (yw - yg) * (yw - yg) + bs * ts * ts * ts / 12 + A2 * (y2 - yg) * (y2 - yg);
        const double ys = ti + hw + ts - yg;
        const double psi = -(yg - ti) / (ti + hw - yg);
        if (c.diseno[2] < c.diseno[3]) {
            EXPECT_NEAR(psi, -0.5608, 5e-5);
        }
        const double alpha = srt / hw, a2 = alpha * alpha;
        const double k_flexion = alpha < 2.0 / 3.0 ? 15.87 + 1.87 / a2 + 8.6 * a2 : 23.9;
        const double k_sigma =
            psi <= -1 ? k_flexion : (1 + psi) * 8.4 / 1.1 - k_flexion * psi + 10 * psi * (1 + psi);
        const double k_tau = alpha < 1 ? 4 + 5.34 / a2 : 5.34 + 4 / a2;
        const double sigma_E =
            std::numbers::pi * std::numbers::pi * E / (12 * (1 - nu * nu)) * (ew / hw) * (ew / hw);
        // sigma_v and sigma_vcr at section x under the factor f on the point loads
        struct Tensiones {
            double sv, svcr;
        };
        const auto en = [&](double x, double f) {
            const double M = f * Pk * std::min({x, a, L - x}), V = x <= a || x > L - a ? f * Pk : 0.0;
            const double s = M * ys / I, tau = V / (ew * hw);
            const double sv = std::sqrt(s * s + 3 * tau * tau);
            const double q = s / (4 * k_sigma * sigma_E), ct = tau / (k_tau * sigma_E);
            return Tensiones{sv, sv / ((1 + psi) * q + std::sqrt((3 - psi) * q * (3 - psi) * q + ct * ct))};
        };
        const double xit = (c.recuadro - 1) * srt, xft = xit + srt, mid = (xit + xft) / 2;
        const double quinta = std::max(xft - hw / 2, mid);
        const auto gobierna = [&](double f) {
            return std::max({en(mid, f).svcr, en(std::min(xit + hw / 2, mid), f).svcr, en(quinta, f).svcr});
        };
        const double svcr = gobierna(1.0);
        EXPECT_LT(svcr, 0.8 * Sigu);  // elastic
        const double limite = svcr / en(quinta, 1.0).sv;
        for (const double veces : {0.9, 1.0, 1.1}) {
            SCOPED_TRACE(std::string(c.id) + " x " + std::to_string(veces));
            reinicia_fila();
            Lineas l = prueba::lineas_va10();
            l[1] = "QREP= 0 PPUN= 10000";
            l[2] = "GAMG= 1.5 GAMQ= " + std::to_string(veces * limite);
            ASSERT_NO_FATAL_FAILURE(evalua(l, c.diseno));
            const double f = std::stod(std::to_string(veces * limite));
            const double esperado = (gobierna(f) - en(quinta, f).sv) / Sigu;
            const int k = 5 + 2 * c.recuadro - 1;
            // the girder's pi^2 is 9.8696003 (4e-7 below pi^2)
            EXPECT_NEAR(R(k), esperado, 1e-6);
            EXPECT_NEAR(R(k + 1), esperado, 1e-6);
            if (veces > 1.0) {
                EXPECT_LT(R(k), -0.03);
            }
            EXPECT_NEAR(esperado, (1 - veces) * svcr / Sigu, 1e-6);
        }
    }
}

// The weight counts whole stiffener pairs, as the drawing places them: round(L / srt) intervals and one
// pair more (9 pairs for 1000 / 120 = 8.33, 7 for 1000 / 180 = 5.56, 5 for 1000 / 250 = 4); the web
// panels of srt within the span are still checked (8, 5 and 4).
TEST_F(EV_VA10, PesoConParesEnterosDeRigidizadores) {
    struct Caso {
        double srt;
        int pares, recuadros;
    } const casos[] = {{120, 9, 8}, {180, 7, 5}, {250, 5, 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.srt);
        reinicia_fila();
        auto diseno = prueba::kDisenoVa10;
        diseno[6] = c.srt;
        ASSERT_NO_FATAL_FAILURE(evalua(prueba::lineas_va10(), diseno, 1));
        const double bt = h / 20.74, area_par = 2 * bt * bt / 15;
        EXPECT_NEAR(problems::geometria_va10.PESOVA,
                    0.00785 * (L * (h * e + 2 * b * t) + h * c.pares * area_par), 1e-9);
        EXPECT_DOUBLE_EQ(orden_->fobj[0], problems::geometria_va10.PESOVA);
        const Lineas r = rst();
        EXPECT_GE(linea(r, "Recuadro " + fileio::edita_i(c.recuadros, 5)), 0);
        EXPECT_EQ(linea(r, "Recuadro " + fileio::edita_i(c.recuadros + 1, 5)), -1);
    }
}

TEST_F(EV_VA10, CasosLimite) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;  // "n:text" replacing line n of the block
        std::vector<double> diseno;
        int recuadros;  // "Recuadro" headers of the report / 2
    };
    const std::vector<double> d = prueba::kDisenoVa10;
    auto con_srt = [&](double srt) {
        auto v = d;
        v[6] = srt;
        return v;
    };
    const Caso casos[] = {
        {"srt = L / 3: tres recuadros", {}, con_srt(L / 3), 3},
        {"L / srt >= 16: quince recuadros", {}, con_srt(60), 15},
        {"sin rigidizador longitudinal", {}, d, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        ASSERT_NO_FATAL_FAILURE(evalua(prueba::lineas_va10(), c.diseno, 1));
        const int ultimo = 5 + 2 * c.recuadros;
        for (int k = 6; k <= ultimo; ++k) {
            EXPECT_NE(R(k), -99.0) << k;
            EXPECT_TRUE(std::isfinite(R(k))) << k;
        }
        for (int k = 6; k <= ultimo; k += 2) EXPECT_EQ(R(k), R(k + 1)) << k;  // HRL 0: "Tot." twice
        for (int k = ultimo + 1; k <= 35; ++k) EXPECT_EQ(R(k), 1.0) << k;
        const Lineas r = rst();
        EXPECT_GE(linea(r, "Recuadro " + fileio::edita_i(c.recuadros, 5)), 0);
        EXPECT_EQ(linea(r, "Recuadro " + fileio::edita_i(c.recuadros + 1, 5)), -1);
    }
}

// A longitudinal stiffener at a quarter of the web along the whole span: every panel in two parts,
// "Inf." below it and "Sup." above, each with its own height.
TEST_F(EV_VA10, RecuadrosRigidizados) {
    Lineas l = prueba::lineas_va10();
    l[5] = "LRL= 1000";
    l[8] = "IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= 8 IVLRL= 0";
    auto diseno = prueba::kDisenoVa10;
    diseno.push_back(25);
    ASSERT_NO_FATAL_FAILURE(evalua(l, diseno, 3));
    EXPECT_DOUBLE_EQ(problems::geometria_va10.HRL, 25.0);
    EXPECT_GT(problems::geometria_va10.ARIGL, 0.0);
    const Lineas r = rst();
    const int i = linea(r, "Recuadro     1-Inf.     Tipo = FSPT");
    ASSERT_GE(i, 0) << ::testing::PrintToString(r);
    EXPECT_EQ(r[static_cast<std::size_t>(i + 2)], "    Drec =     250.0          Hrec =      75.0");
    EXPECT_GE(linea(r, "Recuadro     1-Sup.     Tipo = COMP"), 0);
    EXPECT_NE(R(6), R(7));
}

// A stiffener radicand 45 h e^3 (2.4 (srt/h)^2 - 0.13) below 0 (srt < 0.233 h): width 0, no NaN.
TEST_F(EV_VA10, RadicandoNegativoDelRigidizadorLongitudinal) {
    Lineas l = prueba::lineas_va10();
    l[8] = "IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= 8 IVLRL= 0";
    auto diseno = prueba::kDisenoVa10;
    diseno[6] = 20;
    diseno.push_back(25);
    ASSERT_NO_FATAL_FAILURE(evalua(l, diseno));
    EXPECT_EQ(problems::geometria_va10.BRIGL, 0.0);
    EXPECT_TRUE(std::isfinite(orden_->fobj[0]));
    for (int k = 1; k <= 35; ++k) EXPECT_TRUE(std::isfinite(R(k))) << k;
}

// Distributed load alone with braced points a quarter span apart: the moments at L/2 and L/4 are
// q L^2 / 8 and 3 q L^2 / 32, psi = 0.75, where both branches give zeta 1.141.
TEST_F(EV_VA10, ZetaEnPsiTresCuartos) {
    Lineas l = prueba::lineas_va10();
    l[1] = "QREP= 20 PPUN= 0";
    ASSERT_NO_FATAL_FAILURE(evalua(l, prueba::kDisenoVa10, 1));
    const Lineas r = rst();
    const int i = linea(r, "    Mzm =  ");
    ASSERT_GE(i, 0);
    EXPECT_NE(r[static_cast<std::size_t>(i)].find("zeta =  1.141000E+00"), std::string::npos)
        << r[static_cast<std::size_t>(i)];
}

TEST_F(EV_VA10, AlaSuperiorEnElLimiteYMarcasANull) {
    Lineas l = prueba::lineas_va10();
    l[3] = "EVIGA= 2.1E6 NUVIGA= 0.3 Sigu= 2400 PESA= 0.00785";
    auto diseno = prueba::kDisenoVa10;
    diseno[4] = 1.0;  // bs = 30 e1s sqrt(2400 / Sigu)
    ASSERT_NO_FATAL_FAILURE(evalua(l, diseno));
    EXPECT_EQ(R(4), 0.0);
    // No restriction wanted: the first is 1, those up to the last panel keep their values, the rest 1.
    std::fill(orden_->rest.begin(), orden_->rest.end(), -5.0);
    std::fill(orden_->ires.begin(), orden_->ires.end(), 0);
    problems::EV_VA10(orden_->e);
    EXPECT_EQ(R(1), 1.0);
    for (int k = 2; k <= 13; ++k) EXPECT_EQ(R(k), -5.0) << k;
    for (int k = 14; k <= 35; ++k) EXPECT_EQ(R(k), 1.0) << k;
}

TEST_F(EV_VA10, InformeSegunNivelDeImpresion) {
    for (const int nivel : {0, 1, 2, 3}) {
        SCOPED_TRACE(nivel);
        reinicia_fila();
        ASSERT_NO_FATAL_FAILURE(evalua(prueba::lineas_va10(), prueba::kDisenoVa10, nivel));
        EXPECT_EQ(linea(rst(), "Propiedades viga VA10") >= 0, nivel == 1 || nivel == 3);
    }
}

// The evaluation processor's entry of the special problems reaches the girder's.
TEST_F(EV_VA10, PorEfda_PU) {
    lee(prueba::lineas_va10());
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const store::PrefijoPrestado pk("Pont", "rek ");
    ASSERT_EQ(store::crea<double>(catalogues::kVariablesDiseno, 7), 0);
    ASSERT_EQ(store::ESCMDD_A(catalogues::kVariablesDiseno, prueba::kDisenoVa10), 0);
    // The processor's arrays: ICON (m, me, n), the objective, the restrictions all wanted, derivatives.
    ASSERT_EQ(store::crea<std::int32_t>(design::kControlOptimizador, 3), 0);
    ASSERT_EQ(store::ESCMDE_A(design::kControlOptimizador, std::vector<std::int32_t>{35, 0, 7}), 0);
    ASSERT_EQ(store::crea<double>(control::kValorObjetivo, 1), 0);
    ASSERT_EQ(store::crea<std::int32_t>(control::kMarcaObjetivo, 1), 0);
    ASSERT_EQ(store::crea<double>(control::kValoresRestricciones, 35), 0);
    ASSERT_EQ(store::crea<std::int32_t>(control::kEvaluarRestriccion, 35), 0);
    ASSERT_EQ(store::ESCMDE_A(control::kEvaluarRestriccion, std::vector<std::int32_t>(35, 1)), 0);
    ASSERT_EQ(store::crea<double>(control::kDerivadasObjetivo, 7), 0);
    ASSERT_EQ(store::crea<std::int32_t>(control::kEstadoDerivadasObjetivo, 7), 0);
    control::Efda_PU(1, 1, 0, 0, 1, 0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_NEAR(prueba::del_programa<double>(control::kValorObjetivo)[0], 1739.166, 1e-3);
    EXPECT_NEAR(prueba::del_programa<double>(control::kValoresRestricciones)[1], 0.801333, 1e-6);
}

}  // namespace

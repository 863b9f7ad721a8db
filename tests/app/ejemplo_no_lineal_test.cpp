// tests/app/ejemplo_no_lineal_test.cpp: the second-order example of the installation
// (Datos/pilar_no_lineal.ptk, the analysis manual's example 4: a pin-ended IPE 200 column of 6 m in two
// bars, buckling about its weak axis, under 200 kN at its top and 1 kN at mid-height) run headless by its
// script, and the manual's worked figures checked against the closed forms of the beam-column
// (Timoshenko & Gere, Theory of Elastic Stability, 1.11 and 2.1):
// - the critical factor, Euler's load over the top load: pi^2 E Iy / (H^2 P) = 0.40877; the run reports
//   its last accepted level, at most TOLC x the nominal step (0.001 x 0.2) below it;
// - with FACM = 0.3, below it, the mid-height moment of the column bent by Q = 0.3 kN under N = 60 kN:
//   M = Q tan(u) / (2k), k^2 = N / E Iy, u = k H / 2: 1.4603 kNm, 3.25 times the linear Q H / 4 = 0.45.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <string>

#include "analysis/results/leyes.h"
#include "tests/app/carga_prueba.h"

namespace {

constexpr double kE = 2.1e8, kIy = 142e-8, kH = 6.0, kP = 200.0;

// The factor of a report line "Factor de carga crítico...: f" of the text; NaN when there is none.
double factor_informado(const std::string& texto, const std::string& cabeza) {
    const std::regex patron(cabeza + R"(\s*([0-9.]+))");
    std::smatch m;
    return std::regex_search(texto, m, patron) ? std::stod(m[1]) : std::nan("");
}

class EjemploNoLineal : public prueba::PruebaEjemplo {};

TEST_F(EjemploNoLineal, CriticalFactorOfTheColumn) {
    EXPECT_EQ(ejecuta_ejemplo("pilar_no_lineal"), store::kSalidaCorrecta) << error_;
    const double euler = std::numbers::pi * std::numbers::pi * kE * kIy / (kH * kH) / kP;
    const double informado = factor_informado(fileio::de_utf8(error_), "Factor de carga crítico:");
    EXPECT_LE(informado, euler + 5e-7) << error_;  // printed with six decimals
    EXPECT_GE(informado, euler - 0.001 * 0.2 - 5e-7) << error_;
    // the listing says what the factor is before the results
    const auto listado = resultado("PILARNL.rst");
    EXPECT_EQ(prueba::cuenta(listado, "A N Á L I S I S   N O   L I N E A L"), 1);
    EXPECT_EQ(prueba::cuenta(listado, "Método METAN = INCR, GD = NO, GFA = FEST, NINC =    5, NEC =  1"), 1);
    std::string texto;
    for (const auto& l : listado) texto += l + "\n";
    EXPECT_EQ(factor_informado(texto, "Factor de carga crítico:"), informado);
}

TEST_F(EjemploNoLineal, SecondOrderMomentBelowTheCriticalLoad) {
    std::ifstream archivo(prueba::instalacion() / "Datos" / "pilar_no_lineal.ptk", std::ios::binary);
    std::string modelo((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
    const auto facm = modelo.find("FACM = 1.0");
    ASSERT_NE(facm, std::string::npos);
    modelo.replace(facm, 10, "FACM = 0.3");
    EXPECT_EQ(ejecuta_ejemplo("pilar_no_lineal", {}, modelo), store::kSalidaCorrecta) << error_;
    // stable up to FACM: a lower bound of the critical factor
    EXPECT_NE(fileio::de_utf8(error_).find("Factor de carga crítico >=   0.300000"), std::string::npos)
        << error_;
    const double N = 0.3 * kP, Q = 0.3 * 1.0, k = std::sqrt(N / (kE * kIy)), u = k * kH / 2;
    const double momento = Q * std::tan(u) / (2 * k);
    // the largest bending moment of the bars, at mid-height (the end of bar 1)
    double mayor = 0.0;
    for (int componente = 5; componente <= 6; ++componente) {
        std::array<double, 2> par{};
        analysis::CopiaLeyEsfuerzosElemento(1, 1, componente, par);
        mayor = std::max({mayor, std::abs(par[0]), std::abs(par[1])});
    }
    EXPECT_NEAR(mayor, momento, 1e-4 * momento);
    EXPECT_GT(mayor, 3.2 * Q * kH / 4);
}

}  // namespace

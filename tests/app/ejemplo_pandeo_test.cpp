// tests/app/ejemplo_pandeo_test.cpp: the example column of the installation (Datos/columna.ptk, a
// pin-ended IPE 200 column of 6 m in two bars under 200 kN, one buckling macro-element with beta 0.5 in
// plane XY) analysed headless by its script (Datos/columna.guion, "Analizar"). Its buckling stress law
// of plane 1 is omega |N| / A, omega the root of the Perry-Robertson equation at lambda = 0.5 x 6 /
// sqrt(Iz/A) with E = 2.1e8 and the elastic limit 2.75e5 kN/m2; the warnings file has no line saying
// the buckling coefficients cannot be computed.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "analysis/results/leyes.h"
#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

// omega = fy / s with s the smaller root of (fy - s)(sigma_cr - s) = 0.3 (fy / sigma_cr) sigma_cr s.
double omega_perry(double lambda, double E, double fy) {
    const double cr = std::numbers::pi * std::numbers::pi * E / (lambda * lambda);
    const auto f = [&](double s) { return (fy - s) * (cr - s) - 0.3 * fy * s; };
    double lo = 0.0, hi = std::min(fy, cr);
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        (f(m) > 0.0 ? lo : hi) = m;
    }
    return fy / lo;
}

class EjemploPandeo : public prueba::PruebaPrograma {};

TEST_F(EjemploPandeo, LeyDeTensionesDePandeoDelPilar) {
    const auto datos = en_raiz(u8"Datos");
    for (const char* archivo : {"columna.ptk", "columna.guion"})
        std::filesystem::copy_file(prueba::instalacion() / "Datos" / archivo, datos / archivo);
    const std::string guion = (datos / "columna.guion").string();
    ASSERT_EQ(setenv("PONTREK_GUION", guion.c_str(), 1), 0);
    testing::internal::CaptureStderr();
    const int salida = ejecuta({(datos / "columna.ptk").string()});
    const std::string error = testing::internal::GetCapturedStderr();
    ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
    EXPECT_EQ(salida, store::kSalidaCorrecta) << error;

    // the buckling stress law of plane 1 (component 2, "Pa1E") of both bars, at every station
    const double A = 28.5e-4, iz = std::sqrt(142e-8 / A);
    const double w = omega_perry(0.5 * 6.0 / iz, 2.1e8, 2.75e5);
    EXPECT_GT(w, 2.0);
    const auto& l = analysis::leyes_esfuerzos;
    ASSERT_TRUE(l.hay_tensiones);
    ASSERT_EQ(l.ne_tensiones, 2);
    for (int e = 1; e <= 2; ++e) {
        std::array<double, 2> par{};
        analysis::CopiaLeyTensionesElemento(e, 1, 2, par);
        EXPECT_NEAR(par[0], -w * 200.0 / A, 1e-4 * w * 200.0 / A) << e;
        EXPECT_NEAR(par[1], -w * 200.0 / A, 1e-4 * w * 200.0 / A) << e;
    }
    // no warning that the coefficients cannot be computed
    const std::filesystem::path avs = datos.parent_path() / "Resultados" / "COLUMNA.avs";
    ASSERT_TRUE(std::filesystem::exists(avs));
    const auto lineas = prueba::lee_lineas(avs);
    EXPECT_EQ(prueba::cuenta(lineas, "No se pueden calcular los coeficientes de pandeo"), 0);
    EXPECT_EQ(error.find("No se pueden calcular los coeficientes de pandeo"), std::string::npos);
}

}  // namespace

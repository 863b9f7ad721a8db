// tests/app/ejemplo_genetico_test.cpp: the genetic-algorithm examples of the installation run headless by
// their script (Datos/opt_genetico.guion, "Algoritmos genéticos"): the single run of opt_genetico.ptk
// leaves its generation lines and summary in the evolution file, datosxyz.grf with 30 x 20 records and
// an image per generation in its run folder, and reaches the discrete optimum of the five-bar truss
// (areas 1.0, 1.0, 1.5, 1.5, 2.0: 0.785 (4 + 3 sqrt 2) kp); the sweep of opt_genetico_barrido.ptk
// leaves six records in both graph files and an image per run.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "optimisation/heuristic/heuristic.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploGenetico : public prueba::PruebaPrograma {
  protected:
    // Runs the example headless with the script; the program's exit status.
    int ejecuta_ejemplo(const std::string& modelo) {
        const auto datos = en_raiz(u8"Datos");
        for (const std::string& archivo : {modelo, std::string("opt_genetico.guion")})
            std::filesystem::copy_file(prueba::instalacion() / "Datos" / archivo, datos / archivo);
        const std::string guion = (datos / "opt_genetico.guion").string();
        EXPECT_EQ(setenv("PONTREK_GUION", guion.c_str(), 1), 0);
        testing::internal::CaptureStderr();
        const int salida = ejecuta({(datos / modelo).string()});
        error_ = testing::internal::GetCapturedStderr();
        EXPECT_EQ(unsetenv("PONTREK_GUION"), 0);
        return salida;
    }
    static int imagenes(const std::filesystem::path& carpeta) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(carpeta)) n += e.path().extension() == ".png" ? 1 : 0;
        return n;
    }
    std::string error_;
};

TEST_F(EjemploGenetico, UnaEjecucion) {
    EXPECT_EQ(ejecuta_ejemplo("opt_genetico.ptk"), store::kSalidaCorrecta) << error_;
    const auto resultados = en_raiz(u8"Resultados");
    const auto evd = prueba::lee_lineas(resultados / "GENETICO.evd");
    EXPECT_EQ(prueba::cuenta(evd, "===================== Generación"), 30);
    EXPECT_EQ(prueba::cuenta(evd, "Resumen de resultados:"), 1);
    const auto traza = prueba::lee_lineas(resultados / "datosxyz.grf");
    ASSERT_EQ(traza.size(), 601u);
    EXPECT_EQ(traza[0], "  30 20 5");
    EXPECT_EQ(imagenes(en_raiz(u8"Imágenes") / "GENETICO"), 30);
    const double optimo = 7.85e-3 * 100.0 * (4.0 + 3.0 * std::sqrt(2.0));
    EXPECT_NEAR(heuristica::params_ag.FREFAG, optimo, 1e-9);
}

TEST_F(EjemploGenetico, Barrido) {
    EXPECT_EQ(ejecuta_ejemplo("opt_genetico_barrido.ptk"), store::kSalidaCorrecta) << error_;
    const auto resultados = en_raiz(u8"Resultados");
    const auto fvopt = prueba::lee_lineas(resultados / "PMPC.grf");
    ASSERT_EQ(fvopt.size(), 7u);
    EXPECT_TRUE(fvopt[0].starts_with("     6   1 2 'Mutation rate           ' 'Crossover rate          ' 'PMPC"));
    EXPECT_TRUE(fvopt[1].starts_with("   28    1    1          0.001          0.600"));  // 15 (2 - 1) + 13
    EXPECT_TRUE(fvopt[6].starts_with("   45    1    1          0.002          0.700"));
    EXPECT_EQ(prueba::lee_lineas(resultados / "VD-PMPC.grf").size(), 1u + 6u * 2u);
    EXPECT_EQ(imagenes(en_raiz(u8"Imágenes") / "GENBARR"), 6);
}

}  // namespace

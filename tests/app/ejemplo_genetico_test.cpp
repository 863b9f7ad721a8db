// tests/app/ejemplo_genetico_test.cpp: the genetic-algorithm examples of the installation run headless by
// their script (Datos/opt_genetico.guion, "Algoritmos genéticos"): the single run of opt_genetico.ptk
// leaves its generation lines and summary in the evolution file, datosxyz.grf with 30 x 20 records and
// an image per generation in its run folder, and reaches the discrete optimum of the five-bar truss
// (areas 1.0, 1.0, 1.5, 1.5, 2.0: 0.785 (4 + 3 sqrt 2) kp); the sweep of opt_genetico_barrido.ptk
// leaves six records in both graph files and an image per run. The single run also fills the eleven
// result windows after every generation (each saved as a PNG, not a blank picture) and writes its
// generation report and the results of the best valid design to the messages.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/app/carga_prueba.h"
#include "view3d/view3d.h"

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

TEST_F(EjemploGenetico, VentanasDeResultadosTrasCadaGeneracion) {
    const std::filesystem::path carpeta = en_raiz(u8"Resultados");
    const auto png = [&](int g, int n) { return carpeta / ("ag_" + std::to_string(g) + "_" + std::to_string(n) + ".png"); };
    // The run redraws the model after the report of every generation: each result window is saved then.
    app::pendientes.PreprocesoModelo = [&] {
        view3d::PreprocesoModelo();
        const app::VentanasMarco& v = app::ventanas_marco;
        for (int n = 1; n <= std::min<int>(v.n_funciones, 11); ++n)
            EXPECT_EQ(kit::guarda_imagen_ventana(v.funciones[static_cast<std::size_t>(n - 1)],
                                                 fileio::de_utf8(png(heuristica::params_ag.IGEN, n).string())),
                      0);
    };
    EXPECT_EQ(ejecuta_ejemplo("opt_genetico.ptk"), store::kSalidaCorrecta) << error_;
    app::pendientes.PreprocesoModelo = nullptr;
    EXPECT_EQ(app::ventanas_marco.n_funciones, 11);
    for (int g = 1; g <= 30; ++g)
        for (int n = 1; n <= 11; ++n) {
            SCOPED_TRACE(png(g, n).string());
            kit::Imagen imagen;
            ASSERT_EQ(kit::lee_png(fileio::de_utf8(png(g, n).string()), imagen), 0);
            if (n > 9) continue;  // windows 10 and 11 hold the last generation graphs
            int oscuros = 0;  // the charts' black texts and axes over the graph background
            for (std::size_t i = 0; i + 3 < imagen.rgba.size(); i += 4)
                oscuros += imagen.rgba[i] < 60 && imagen.rgba[i + 1] < 60 && imagen.rgba[i + 2] < 60;
            EXPECT_GT(oscuros, 50);
        }
    // The report: a line a generation, then the best valid design.
    EXPECT_NE(error_.find("g=   30 Fo="), std::string::npos);
    const std::u8string_view final = u8"Resultados del diseño óptimo válido";  // standard error is UTF-8
    EXPECT_NE(error_.find(std::string(final.begin(), final.end())), std::string::npos);
    EXPECT_EQ(graphs::resultados_ag.NGENRES, 30);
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

// tests/app/ejemplo_isolineas_test.cpp: the example plate of the installation (Datos/opt_isolineas.ptk, an
// "OPT_ISO" model) run headless with its script (Datos/opt_isolineas.guion, the command "Optimizar con
// isolíneas" 40329): exit status 0, the group OPTIMISO echoed to the evolution file, the step images in
// the images folder's child PONTREK, nothing of the run left active, and the colour map of the model
// window with its colour scale.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/elementos_planos.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploIsolineas : public prueba::PruebaPrograma {};

TEST_F(EjemploIsolineas, SeOptimizaSinPantallaConSuGuion) {
    const auto datos = en_raiz(u8"Datos");
    for (const char* f : {"opt_isolineas.ptk", "opt_isolineas.guion"})
        std::filesystem::copy_file(prueba::instalacion() / "Datos" / f, datos / f);
    ASSERT_EQ(setenv("PONTREK_GUION", (datos / "opt_isolineas.guion").c_str(), 1), 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int salida = ejecuta({(datos / "opt_isolineas.ptk").string()});
    const std::string error = testing::internal::GetCapturedStderr();
    const std::string salida_lote = testing::internal::GetCapturedStdout();
    unsetenv("PONTREK_GUION");
    EXPECT_EQ(salida, store::kSalidaCorrecta) << error;
    const auto evd = en_raiz(u8"Resultados") / "VOLADIZO.evd";
    ASSERT_TRUE(std::filesystem::exists(evd)) << error;
    const auto l = prueba::lee_lineas(evd);
    EXPECT_EQ(prueba::cuenta(l, "&OPTIMISO"), 1);
    EXPECT_EQ(prueba::cuenta(l, " MITER = 80,"), 1);
    // A "T-" image at iteration 1 and every 5 (INCREPVALS), an "M-" one every 5 settled iterations.
    const auto pasos = en_raiz(u8"Imágenes") / "PONTREK";
    ASSERT_TRUE(std::filesystem::is_directory(pasos)) << error;
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << testing::PrintToString(kit::sin_pantalla::errores());
    int t = 0, m = 0;
    for (const auto& f : std::filesystem::directory_iterator(pasos)) {
        const std::string n = f.path().filename().string();
        t += n.starts_with("PONTREK_Opt_T-");
        m += n.starts_with("PONTREK_Opt_M-");
    }
    // the run may end before its 80 iterations (the level held at the reference value changing nothing
    // more, or a step refused): a "T-" image for iteration 1 and one for every fifth iteration it made,
    // and its result line says why it ended and the volume left
    EXPECT_GE(t, 2);
    EXPECT_LE(t, 17);
    EXPECT_GE(m, 1);
    EXPECT_TRUE(std::filesystem::exists(pasos / "PONTREK_Opt_T-000001.png"));
    EXPECT_TRUE(std::filesystem::exists(pasos / "PONTREK_Opt_T-000005.png"));
    EXPECT_NE(fileio::de_utf8(salida_lote).find(" % del inicial, análisis: "), std::string::npos)
        << salida_lote;
    // A step that would change the volume by more than MAXINCREDV (5 %) after its retries is cut to that
    // change and the run goes on: this plate's load path holds to the end, so the run makes its 80
    // iterations (it stopped at iteration 39 of 80, refusing a step of 5.18 %), a "T-" image for
    // iteration 1 and for each fifth, 80 / 5 + 1 = 17, and 80 analyses and the closing one.
    EXPECT_EQ(t, 17);
    EXPECT_NE(
        fileio::de_utf8(salida_lote).find(" Optimización: límite de iteraciones (MITER), volumen final = "),
        std::string::npos)
        << salida_lote;
    EXPECT_NE(fileio::de_utf8(salida_lote).find(" % del inicial, análisis: 81"), std::string::npos)
        << salida_lote;
    // The listing keeps the run's report, why it ended, its iterations, the volumes and every element's
    // factors, and after it the results of the closing analysis: the initial volume is the whole plate,
    // 1200 x 600 x 10 mm = 7.2E6 mm3, all 72 elements of factor 1.
    const auto rst = prueba::lee_lineas(en_raiz(u8"Resultados") / "VOLADIZO.rst");
    const auto linea = [&](std::string_view texto) {
        const auto i = std::ranges::find_if(rst, [&](const std::string& l) { return l.starts_with(texto); });
        return i == rst.end() ? -1 : static_cast<int>(i - rst.begin());
    };
    const int fin = linea(" Fin: "), iteraciones = linea(" Iteraciones: "), v0 = linea(" Volumen inicial: "),
              vf = linea(" Volumen final:   "),
              factores = linea("  Elemento      Nudo 1      Nudo 2      Nudo 3      Nudo 4       Medio");
    ASSERT_GE(fin, 0) << testing::PrintToString(rst);
    EXPECT_GT(iteraciones, fin);
    ASSERT_GT(v0, iteraciones);
    EXPECT_NEAR(std::stod(rst[static_cast<std::size_t>(v0)].substr(18)), 7.2e6, 1.0);
    EXPECT_GT(vf, v0);
    ASSERT_GT(factores, vf);
    for (int e = 1; e <= 72; ++e) {  // one row per element, its number in 10 columns
        const std::string& r = rst[static_cast<std::size_t>(factores + e)];
        EXPECT_EQ(std::stoi(r.substr(0, 10)), e) << r;
    }
    const auto reacciones = std::ranges::find_if(
        rst, [](const std::string& l) { return l.find("R E A C C I O N E S") != std::string::npos; });
    EXPECT_GT(reacciones - rst.begin(), factores + 72);
    const auto& p = analysis::params_isolineas;
    EXPECT_EQ(p.ISOACTIVA, 0);
    EXPECT_TRUE(p.FACNODISO.empty());
    EXPECT_EQ(p.ITERISO, 80);
    EXPECT_EQ(error.find("ERROR"), std::string::npos) << error;
    // The strain-energy map the run leaves has its colour scale beside it.
    EXPECT_EQ(view3d::seleccion_raton.MagMostrada, "TENS");
    EXPECT_EQ(view3d::ajustes_dibujo.VerRangoColores, 1);
    EXPECT_GT(view3d::dibujo_ventana.AnchoLeyenda, 0.0f);
}

}  // namespace

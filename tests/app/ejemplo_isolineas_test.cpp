// tests/app/ejemplo_isolineas_test.cpp: the example plate of the installation (Datos/opt_isolineas.ptk, an
// "OPT_ISO" model) run headless with its script (Datos/opt_isolineas.guion, the command "Optimizar con
// isolíneas" 40329): exit status 0, the group OPTIMISO echoed to the evolution file, the step images in
// the images folder's child PONTREK, and nothing of the run left active.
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
    static_cast<void>(testing::internal::GetCapturedStdout());
    unsetenv("PONTREK_GUION");
    EXPECT_EQ(salida, store::kSalidaCorrecta) << error;
    const auto evd = en_raiz(u8"Resultados") / "VOLADIZO.evd";
    ASSERT_TRUE(std::filesystem::exists(evd)) << error;
    const auto l = prueba::lee_lineas(evd);
    EXPECT_EQ(prueba::cuenta(l, "&OPTIMISO"), 1);
    EXPECT_EQ(prueba::cuenta(l, " MITER = 40,"), 1);
    const auto pasos = en_raiz(u8"Imágenes") / "PONTREK";
    for (const char* f : {"PONTREK_Opt_T-000001.png", "PONTREK_Opt_T-000040.png", "PONTREK_Opt_M-000040.png"})
        EXPECT_TRUE(std::filesystem::exists(pasos / f)) << f;
    const auto& p = analysis::params_isolineas;
    EXPECT_EQ(p.ISOACTIVA, 0);
    EXPECT_TRUE(p.FACNODISO.empty());
    EXPECT_EQ(p.ITERISO, 40);
    EXPECT_EQ(error.find("ERROR"), std::string::npos) << error;
}

}  // namespace

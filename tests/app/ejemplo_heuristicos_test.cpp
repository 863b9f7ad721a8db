// tests/app/ejemplo_heuristicos_test.cpp: the heuristic design methods run headless by the installation's
// scripts on the example truss (Datos/celosia_diseno.ptk: two bars of 500 and 1300 cm carrying 2000 and
// 1300 kp whatever their areas, 1000 kp/cm2 allowed) and on its catalogue variant (celosia_vdisc.ptk: the
// areas from the equal-leg angles L): "Stress ratio" (40156), "&Escalado del diseño" (40040),
// "&Redimensionado" (40041) and "Opt. Variables &discretas" (40043). Exit status 0; the listing holds the
// factor tables with the hand factors, or the angles of the hand areas (the lightest with A >= N / 1000:
// L 30.4, 2.267 cm2, and L 25.3, 1.423 cm2); the evolution file the design results with the hand volume;
// the end messages on the standard error.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploHeuristicos : public prueba::PruebaPrograma {
  protected:
    // Runs the script on the model (both copied from the installation, with the range of angles L, the model
    // text changed by `cambia` when given); returns the exit status.
    int ejecuta_guion(const std::string& modelo, const std::string& guion,
                      const std::function<void(std::string&)>& cambia = {}) {
        const auto datos = en_raiz(u8"Datos");
        for (const std::string& archivo : {modelo + ".ptk", guion + ".guion"})
            std::filesystem::copy_file(prueba::instalacion() / "Datos" / archivo, datos / archivo,
                                       std::filesystem::copy_options::overwrite_existing);
        if (cambia) {
            std::string texto = prueba::lee_bytes(datos / (modelo + ".ptk"));
            cambia(texto);
            prueba::escribe_archivo(datos / (modelo + ".ptk"), texto);
        }
        std::filesystem::copy_file(prueba::instalacion() / "Perfiles" / "L.PER",
                                   en_raiz(u8"Perfiles") / "L.PER",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string ruta_guion = (datos / (guion + ".guion")).string();
        EXPECT_EQ(setenv("PONTREK_GUION", ruta_guion.c_str(), 1), 0);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int salida = ejecuta({(datos / (modelo + ".ptk")).string()});
        error_ = testing::internal::GetCapturedStderr();
        static_cast<void>(testing::internal::GetCapturedStdout());
        EXPECT_EQ(unsetenv("PONTREK_GUION"), 0);
        return salida;
    }
    [[nodiscard]] std::vector<std::string> resultados(const std::string& archivo) const {
        return prueba::lee_lineas(en_raiz(u8"Resultados") / archivo);
    }
    // The value after the last "Funcion Objetivo: " of the evolution file.
    static double ultimo_objetivo(const std::vector<std::string>& evd) {
        constexpr std::string_view kEtiqueta = "Funcion Objetivo: ";
        double v = NAN;
        for (const std::string& l : evd)
            if (const std::size_t i = l.find(kEtiqueta); i != std::string::npos) {
                std::string numero = l.substr(i + kEtiqueta.size());
                for (char& c : numero)
                    if (c == 'D') c = 'E';
                v = std::stod(numero);
            }
        return v;
    }
    std::string error_;
};

constexpr double kVolumenAngulares = 500.0 * 2.267 + 1300.0 * 1.423;

TEST_F(EjemploHeuristicos, StressRatioYEscalado) {
    struct Caso {
        const char* guion;
        std::vector<std::string> listado;
        double volumen;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"celosia_stress_ratio",
         {" Iteración Stress Ratio número    1", " Factores de Escalado. Método: srat Variables continuas",
          "   1   2.000   0.000   0.000   0.000   2.000   2.000",
          "   2   1.300   0.000   0.000   0.000   1.300   1.300", " Iteración Stress Ratio número    2",
          "   1   1.000   0.000   0.000   0.000   1.000   1.000"},
         2690.0,
         "Realizadas   2  iteraciones de Stress Ratio"},
        {"celosia_escalado",
         {" Factores de Escalado. Método: esca Variables continuas",
          "   1   2.000   0.000   0.000   0.000   2.000   2.000",
          "   2   1.300   0.000   0.000   0.000   2.000   2.000"},
         3600.0,
         "en  1 iteraciones de Escalado de Diseño"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guion);
        if (&c != casos) {
            reinicia_fila();
        }
        EXPECT_EQ(ejecuta_guion("celosia_diseno", c.guion), store::kSalidaCorrecta) << error_;
        const auto rst = resultados("CELODIS.rst");
        for (const std::string& l : c.listado) EXPECT_GE(prueba::cuenta(rst, l), 1) << l;
        EXPECT_NEAR(ultimo_objetivo(resultados("CELODIS.evd")), c.volumen, 1e-6);
        EXPECT_NE(fileio::de_utf8(error_).find(c.mensaje), std::string::npos) << error_;  // UTF-8 on stderr
        EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
    }
}

// The documented defaults of the reduction, NMINRO = NMAXRO = 1, on the two-bar truss, whose two
// restrictions are equal: no threshold gives one restriction alone, so both are taken (with a notice),
// and the stress ratio reaches its design. Before, the search gave up in an irrecoverable error (REDRES,
// status 5).
TEST_F(EjemploHeuristicos, UnaReduccionQueLosValoresIgualesNoPermitenTomaLosDos) {
    EXPECT_EQ(ejecuta_guion("celosia_diseno", "celosia_stress_ratio",
                            [](std::string& texto) {
                                for (const char* clave : {"NMINRO = ", "NMAXRO = "}) {
                                    const std::size_t i = texto.find(std::string(clave) + "2\n");
                                    ASSERT_NE(i, std::string::npos) << clave;
                                    texto[i + std::string_view(clave).size()] = '1';
                                }
                            }),
              store::kSalidaCorrecta)
        << error_;
    const auto evd = resultados("CELODIS.evd");
    EXPECT_NEAR(ultimo_objetivo(evd), 2690.0, 1e-6);
    EXPECT_GE(prueba::cuenta(evd, " * ATENCION * Restricciones de igual valor: se consideran 2 (NMAXRO = 1)"),
              1);
    EXPECT_EQ(error_.find("irrecuperable"), std::string::npos) << error_;
}

TEST_F(EjemploHeuristicos, RedimensionadoYVariablesDiscretas) {
    struct Caso {
        const char* guion;
        std::vector<std::string> listado;
    };
    const Caso casos[] = {
        {"celosia_redimensionado",
         {" REDIMENSIONADO. Iteracion numero    2", "   1    1  30.4         0.22670D+01",
          "   2    2  25.3         0.14230D+01"}},
        {"celosia_vdisc", {" Obtenida una posible solucion discreta", " Discretización:    1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guion);
        if (&c != casos) {
            reinicia_fila();
        }
        EXPECT_EQ(ejecuta_guion("celosia_vdisc", c.guion), store::kSalidaCorrecta) << error_;
        const auto rst = resultados("CELODISC.rst");
        for (const std::string& l : c.listado) EXPECT_GE(prueba::cuenta(rst, l), 1) << l;
        EXPECT_NEAR(ultimo_objetivo(resultados("CELODISC.evd")), kVolumenAngulares, 1e-3);
        EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
    }
}

}  // namespace

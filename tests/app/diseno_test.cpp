// tests/app/diseno_test.cpp: the example design problem of the installation (a plane truss whose bar
// areas are the design variables) loaded headless from the command line and by a script through the
// menu: exit status 0, and the listing holds the design echoes, the restriction summary and the bar
// forces of the first analysis, checked against the equilibrium of the loaded node.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/carga_prueba.h"

namespace {

class Diseno : public prueba::PruebaPrograma {
  protected:
    std::string copia_ejemplo() {
        const auto destino = en_raiz(u8"Datos") / "celosia_diseno.ptk";
        std::filesystem::copy_file(prueba::instalacion() / "Datos" / "celosia_diseno.ptk", destino,
                                   std::filesystem::copy_options::overwrite_existing);
        return destino.string();
    }
    // The checks on the listing of the run.
    void comprueba_listado() {
        const auto ruta = en_raiz(u8"Resultados") / "CELODIS.rst";
        ASSERT_TRUE(std::filesystem::exists(ruta)) << testing::PrintToString(prueba::PruebaCarga::cajas());
        const auto l = prueba::lee_lineas(ruta);
        for (const std::string_view texto :
             {" Variables de Diseno", "  1  AREA-1   0.10000000E+00   0.10000000E+01   0.10000000E+02    ACTIVA",
              " INTERFASE OPTIMIZACION/ANALISIS", " Relaciones Vars. Optimizacion/Vars. Propiedades",
              " Tipo de Funcion Objetivo              VOLU", " Restricciones de Tension/pandeo",
              " Resumen de Restricciones de diseño", " Numero total de restricciones          2",
              // Node 3 (0, 0) in equilibrium under 2100 kp downwards: bar 1-3 pulls along (-0.6, 0.8),
              // bar 2-3 along (12/13, 5/13): N1 = 2000 kp and N2 = 1300 kp, both in tension (end-1 force
              // -N), stresses 2000 and 1300 kp/cm2 on 1 cm2.
              "      1    1    3  -2.000E+03", "      2    2    3  -1.300E+03",
              "      1    1    3   2.000E+03   2.000E+03"})
            EXPECT_EQ(prueba::cuenta(l, texto), 1) << texto;
        EXPECT_EQ(prueba::cuenta(l, "I N F O R M A C I"), 1);
        for (const auto& caja : kit::sin_pantalla::cajas())
            EXPECT_EQ(caja.texto.find("ERROR"), std::string::npos) << caja.texto;
    }
};

TEST_F(Diseno, ExampleLoadsFromTheCommandLine) {
    const std::string ruta = copia_ejemplo();
    testing::internal::CaptureStdout();
    const int estado = ejecuta({ruta});
    static_cast<void>(testing::internal::GetCapturedStdout());
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(store::estado_general.MODOTRAB, "DISE");
    comprueba_listado();
}

TEST_F(Diseno, ExampleLoadsFromTheMenuByAScript) {
    const std::string ruta = copia_ejemplo();
    const auto guion = en_raiz(u8"Temporales") / "guion.txt";
    // The first message the program reads is taken at start-up; the command comes after it.
    prueba::escribe_archivo(guion, "redraw\nmenu 40145\nfile-dialog ok " + ruta + "\n");
    setenv("PONTREK_GUION", guion.string().c_str(), 1);
    testing::internal::CaptureStdout();
    const int estado = ejecuta();
    static_cast<void>(testing::internal::GetCapturedStdout());
    unsetenv("PONTREK_GUION");
    EXPECT_EQ(estado, 0);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << testing::PrintToString(kit::sin_pantalla::errores());
    comprueba_listado();
}

}  // namespace

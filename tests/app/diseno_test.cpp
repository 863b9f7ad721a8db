// tests/app/diseno_test.cpp: the example design problem of the installation (a plane truss whose bar
// areas are the design variables) loaded headless from the command line and by a script through the
// menu: exit status 0, and the listing holds the design echoes, the restriction summary and the bar
// forces of the first analysis, checked against the equilibrium of the loaded node.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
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
             {" Variables de Diseno",
              "  1  AREA-1   0.10000000E+00   0.10000000E+01   0.10000000E+02    ACTIVA",
              " INTERFASE OPTIMIZACION/ANALISIS", " Relaciones Vars. Optimizacion/Vars. Propiedades",
              " Tipo de Funcion Objetivo              VOLU", " Restricciones de Tension/pandeo",
              " Resumen de Restricciones de diseño", " Numero total de restricciones          2",
              // stresses 2000 and 1300 kp/cm2 on 1 cm2 (see the forces below).
              "      1    1    3   2.000E+03   2.000E+03"})
            EXPECT_EQ(prueba::cuenta(l, texto), 1) << texto;
        // Node 3 (0, 0) in equilibrium under 2100 kp downwards: bar 1-3 pulls along (-0.6, 0.8), bar 2-3
        // along (12/13, 5/13): N1 = 2000 kp and N2 = 1300 kp, both in tension (listed as N, tension
        // positive), the rows of the forces table whole.
        for (const char* fila : {"      1    1    3   2.000E+03", "      2    2    3   1.300E+03"})
            EXPECT_EQ(std::ranges::count(l, std::string(fila)), 1) << fila;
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

namespace {

class RestriccionesDiseno : public prueba::PruebaCarga {
  protected:
    // A display array of the model window (shared prefix).
    template <typename T>
    static std::vector<T> lee(std::string_view nombre) {
        const store::PrefijoPrestado compartido("####", "####");
        if (!store::EXISTE_B(nombre)) return {};
        const auto v = store::vista<T>(nombre);
        return {v.begin(), v.end()};
    }
};

// The restriction display of the example truss after the stress-ratio steps (its script's command):
// both bars are fully stressed, 2000 and 1300 kp on 2.0 and 1.3 cm2 with 1000 kp/cm2 allowed, so each
// bar shows its stress restriction active (solid line) with the value 1 - sigma / sigma_adm = 0, and
// the title names the stress restrictions; none shows "no act.". Before it, the areas shown after the load
// have their colour legend.
TEST_F(RestriccionesDiseno, StressRatioLeavesBothBarsFullyStressed) {
    carga(ejemplo("celosia_diseno.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // The bars coloured by their areas come with the colour legend.
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "PROP");
    EXPECT_EQ(app::ajustes_dibujo.VerRangoColores, 1);
    orden(40156);  // "Stress ratio"
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(cajas());
    ASSERT_TRUE(hay_caja("Realizadas   2  iteraciones de Stress Ratio")) << testing::PrintToString(cajas());
    app::seleccion_raton.MagMostrada = "REST";
    app::PreprocesoModelo();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lee<std::int32_t>(view3d::kItli), (std::vector<std::int32_t>{1, 1}));
    const auto elin = lee<store::Texto<8>>(view3d::kElin);
    ASSERT_EQ(elin.size(), 6u);  // by columns: the bars' numbers, the labels at end I, those at end J
    for (const auto& e : std::span(elin).subspan(2)) {
        SCOPED_TRACE(std::string(e.vista()));
        EXPECT_NE(e.vista().substr(0, 7), "no act.");
        EXPECT_NEAR(std::strtod(std::string(e.vista()).c_str(), nullptr), 0.0, 1e-5);
    }
    view3d::TextoInfoModel("REST");
    bool nombradas = false;
    for (const auto& l : app::ajustes_dibujo.LineasTitulo)
        nombradas = nombradas || l.vista().find("Restricciones de tensión") != std::string_view::npos;
    EXPECT_TRUE(nombradas);
}

}  // namespace

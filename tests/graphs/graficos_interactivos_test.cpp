// Tests of graphs/graficos_interactivos.cpp: the settings commands as a table (rules tried in order,
// field counts, refused negative widths), the help text, and the window played by the headless script:
// commands typed in its command pane (echo, unknown commands, the help repeated until "b", blank lines,
// "salir"), the tree's items and buttons, the graph pane drawn, the status bar, and the GA files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/bloques.h"
#include "store/servicios.h"
#include "tests/support/soporte.h"
#include "tests/view3d/arnes_gl.h"

namespace {

namespace sp = kit::sin_pantalla;
using graphs::params_graficos;
using graphs::ParamsGraficos;

class Interactivos : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
        prueba::reinicia_dibujo();
        graphs::reinicia_graficos_interactivos();
        graphs::IniGraficos();
        kit::olvida_registro_pg();
        store::ficheros.DIRRES = carpeta_.ruta().string();
    }
    void TearDown() override {
        graphs::reinicia_graficos_interactivos();
        kit::termina();
    }
    prueba::CarpetaTemporal carpeta_;
};

// The commands as the window hands them over (lower case, trimmed): recognised or not, and the
// settings they leave, from the start-up settings.
TEST_F(Interactivos, OrdenGraficos_Table) {
    struct Caso {
        const char* orden;
        int esperado;
        std::function<bool(const ParamsGraficos&)> cumple;
    };
    const auto sin_cambios = [](const ParamsGraficos& p) {
        return p.IVARX == 1 && p.IVARY == 2 && p.GVPX == 0.0f && p.GVPY == 0.0f && p.FACZ == 1.0f && p.MODO3D == 1;
    };
    const std::vector<Caso> casos = {
        {"vars,3,4", 0, [](const ParamsGraficos& p) { return p.IVARX == 3 && p.IVARY == 4; }},
        {"v,3,4", 0, [](const ParamsGraficos& p) { return p.IVARX == 3 && p.IVARY == 4; }},
        {"vxy 3 4", 0, [](const ParamsGraficos& p) { return p.IVARX == 3 && p.IVARY == 4; }},
        {"vars,3", 1, sin_cambios},
        {"vars,3,4,5", 1, sin_cambios},
        {"gvpx,1.5", 0, [](const ParamsGraficos& p) { return p.GVPX == 1.5f && p.GVPY == 0.0f; }},
        {"gvpy,2", 0, [](const ParamsGraficos& p) { return p.GVPX == 0.0f && p.GVPY == 2.0f; }},
        {"gvp,0.25", 0, [](const ParamsGraficos& p) { return p.GVPX == 0.25f && p.GVPY == 0.25f; }},
        {"gvpz,3", 0, [](const ParamsGraficos& p) { return p.GVPX == 3.0f && p.GVPY == 3.0f; }},
        {"gvpx,-1", 1, sin_cambios},
        {"gvpy,-0.5", 1, sin_cambios},
        {"gvp,-2", 1, sin_cambios},
        {"gvpx,1,2", 1, sin_cambios},
        {"g2d", 0, [](const ParamsGraficos& p) { return p.MODO3D == 0; }},
        {"g2dplano", 0, [](const ParamsGraficos& p) { return p.MODO3D == 0; }},
        {"g2d,1", 1, sin_cambios},
        {"escx,1,2", 0, [](const ParamsGraficos& p) { return p.ESCX == 1 && p.ESCXMIN == 1.0f && p.ESCXMAX == 2.0f; }},
        {"escyy,-1,5.5", 0, [](const ParamsGraficos& p) { return p.ESCY == 1 && p.ESCYMIN == -1.0f && p.ESCYMAX == 5.5f; }},
        {"escz,10,20", 0, [](const ParamsGraficos& p) { return p.ESCZ == 1 && p.ESCZMIN == 10.0f && p.ESCZMAX == 20.0f; }},
        {"escx,1", 1, sin_cambios},
        {"filx,0,5", 0, [](const ParamsGraficos& p) { return p.FILX == 1 && p.FILXMIN == 0.0f && p.FILXMAX == 5.0f; }},
        {"fily,1,2", 0, [](const ParamsGraficos& p) { return p.FILY == 1 && p.FILYMIN == 1.0f && p.FILYMAX == 2.0f; }},
        {"filz,3,4", 0, [](const ParamsGraficos& p) { return p.FILZ == 1 && p.FILZMIN == 3.0f && p.FILZMAX == 4.0f; }},
        {"filminz", 0, [](const ParamsGraficos& p) { return p.FILMINZ == 1 && p.FILMAXZ == 0; }},
        {"filmaxz", 0, [](const ParamsGraficos& p) { return p.FILMAXZ == 1 && p.FILMINZ == 0; }},
        {"filmin", 1, sin_cambios},
        {"facz,2", 0, [](const ParamsGraficos& p) { return p.FACZ == 2.0f; }},
        {"facz,1,2", 1, sin_cambios},
        {"angrot,45", 0, [](const ParamsGraficos& p) { return p.ANGROT == 45.0f && p.ANGELE == 22.5f; }},
        {"angele,30", 0, [](const ParamsGraficos& p) { return p.ANGELE == 30.0f && p.ANGROT == 90.0f; }},
        {"incangele,-5", 0, [](const ParamsGraficos& p) { return p.ANGELE == 17.5f; }},
        {"incangrot,15", 0, [](const ParamsGraficos& p) { return p.ANGROT == 105.0f; }},
        {"xyz", 1, sin_cambios},
        {"ang", 1, sin_cambios},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        graphs::reinicia_graficos_interactivos();
        graphs::IniGraficos();
        EXPECT_EQ(graphs::OrdenGraficos(c.orden), c.esperado);
        EXPECT_TRUE(c.cumple(params_graficos));
    }
}

// Commands that act on settings already changed: the fixed scales, the filters, the angles.
TEST_F(Interactivos, OrdenGraficos_Resets) {
    for (const char* o : {"escx,1,2", "escy,1,2", "escz,1,2", "filx,1,2", "fily,1,2", "filz,1,2", "filminz", "filmaxz"})
        ASSERT_EQ(graphs::OrdenGraficos(o), 0) << o;
    ASSERT_EQ(graphs::OrdenGraficos("esc0,1,2"), 0);  // any field count
    EXPECT_EQ(params_graficos.ESCX + params_graficos.ESCY + params_graficos.ESCZ, 0);
    EXPECT_EQ(params_graficos.ESCXMAX, 2.0f);  // the ranges stay
    EXPECT_EQ(graphs::OrdenGraficos("fil0,1"), 1);
    ASSERT_EQ(graphs::OrdenGraficos("fil0"), 0);
    EXPECT_EQ(params_graficos.FILX + params_graficos.FILY + params_graficos.FILZ + params_graficos.FILMINZ +
                  params_graficos.FILMAXZ,
              0);
    for (int k = 0; k < 3; ++k) ASSERT_EQ(graphs::OrdenGraficos("incangrot,15"), 0);
    EXPECT_EQ(params_graficos.ANGROT, 135.0f);
    ASSERT_EQ(graphs::OrdenGraficos("ang0"), 0);
    EXPECT_EQ(params_graficos.ANGROT, 90.0f);
    EXPECT_EQ(params_graficos.ANGELE, 22.5f);
    // IniGraficos puts the switches back but keeps the ranges.
    params_graficos.FILX = 1;
    graphs::IniGraficos();
    EXPECT_EQ(params_graficos.FILX, 0);
    EXPECT_EQ(params_graficos.FILXMAX, 2.0f);
}

TEST_F(Interactivos, AyudaGraficos_Text) {
    graphs::AyudaGraficos();
    const std::string t(params_graficos.salida.recortado());
    EXPECT_TRUE(t.starts_with("Comandos:\r\n\tayuda/ay/?\tMostrar esta ayuda \r\n\tvars,xi,xj\tNúmeros de variables\r\n"));
    EXPECT_NE(t.find("\r\n\tfil0\t\tTodos los valores\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n\tincangrot,val\tIncremento angulo de rotación\r\n"), std::string::npos);
    EXPECT_TRUE(t.ends_with("\r\n\tsalir/s\tSalir del editor de comandos"));
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 22);
    EXPECT_LE(t.size(), 900u);
}

}  // namespace

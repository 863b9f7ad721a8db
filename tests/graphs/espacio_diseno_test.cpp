// Tests of graphs/espacio_diseno.cpp on stand-in evaluations: the grid layout (X1 fastest, as the axis
// titles say), the cap of the objective, one computation kept for repaints with the pending messages
// handled meanwhile and the GA's counts put back, the refusal of a problem without 10 parameters, and
// the surface drawn into a window rising along X1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/ganchos.h"
#include "tests/support/soporte.h"
#include "tests/view3d/arnes_gl.h"

namespace {

namespace sp = kit::sin_pantalla;
using graphs::espacio_diseno_ag;

class Espacio : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
        prueba::reinicia_dibujo();
        heuristica::reinicia_ag();
        graphs::reinicia_espacio_diseno();
        kit::olvida_registro_pg();
        heuristica::params_ag.NPARAM = 10;
        funcion_ = [](std::span<double> VD) { return VD[0]; };  // f = X1
        graphs::servicios_ag.EvalIndivAG = [this](int j, std::span<double> VD, double& F, double&, double&,
                                                  double&, double&, double&, std::int32_t&) {
            ++evaluaciones_;
            individuos_.push_back(j);
            ++heuristica::params_ag.NEVAG;  // what an evaluation of the GA counts
            ++heuristica::estado_penal_ag.NEVALAG;
            heuristica::estado_penal_ag.NVIOL[0] = 9;
            disenos_.emplace_back(VD.begin(), VD.end());
            F = funcion_(VD);
        };
        store::ganchos.ProcesaMensajesPendientes = [this] { ++bombeos_; };
    }
    void TearDown() override {
        graphs::servicios_ag = {};
        store::ganchos.ProcesaMensajesPendientes = nullptr;
        sp::reinicia_graficos();
        kit::termina();
    }
    [[nodiscard]] static float z(int i, int j) {
        return espacio_diseno_ag.z[static_cast<std::size_t>((j - 1) * graphs::kLadoEspacio + i - 1)];
    }
    std::function<double(std::span<double>)> funcion_;
    int evaluaciones_ = 0, bombeos_ = 0;
    std::vector<int> individuos_;
    std::vector<std::vector<double>> disenos_;
};

TEST_F(Espacio, CalculaEspacioDiseno_GridOfXOneFastest) {
    ASSERT_EQ(graphs::CalculaEspacioDiseno(), 0);
    EXPECT_EQ(evaluaciones_, 10000);
    ASSERT_EQ(espacio_diseno_ag.z.size(), 10000u);
    struct Caso {
        int i, j;
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 1}, Caso{1, 2}, Caso{37, 80}, Caso{100, 3}, Caso{100, 100}})
        EXPECT_NEAR(z(c.i, c.j), 0.35f * static_cast<float>(c.i), 1e-4f) << c.i << "," << c.j;
    EXPECT_NEAR(espacio_diseno_ag.zmin, 0.35f, 1e-5f);
    EXPECT_NEAR(espacio_diseno_ag.zmax, 35.0f, 1e-4f);
    // The designs: five X1 then five X2; X1 runs in the outer loop, and the individual number is i.
    ASSERT_EQ(disenos_[101].size(), 10u);
    EXPECT_NEAR(disenos_[101][0], 0.70, 1e-12);  // i = 2, j = 2
    EXPECT_NEAR(disenos_[101][4], 0.70, 1e-12);
    EXPECT_NEAR(disenos_[102][5], 1.05, 1e-12);  // i = 2, j = 3
    EXPECT_NEAR(disenos_[102][9], 1.05, 1e-12);
    EXPECT_EQ(individuos_[102], 2);
    EXPECT_EQ(bombeos_, 100);  // pending messages after every row of 100 evaluations
    // The GA's counts are put back as they were.
    EXPECT_EQ(heuristica::params_ag.NEVAG, 0);
    EXPECT_EQ(heuristica::estado_penal_ag.NEVALAG, 0);
    EXPECT_EQ(heuristica::estado_penal_ag.NVIOL[0], 0);
}

TEST_F(Espacio, CalculaEspacioDiseno_ObjectiveMagnitudeCapped) {
    funcion_ = [](std::span<double> VD) { return VD[5] > 17.5 ? -1.0e6 : -VD[5]; };  // by X2
    ASSERT_EQ(graphs::CalculaEspacioDiseno(), 0);
    EXPECT_NEAR(z(1, 1), 0.35f, 1e-5f);
    EXPECT_NEAR(z(7, 50), 17.5f, 1e-4f);
    EXPECT_EQ(z(7, 51), 20000.0f);
    EXPECT_EQ(espacio_diseno_ag.zmax, 20000.0f);
}

TEST_F(Espacio, EspacioDiseno_RepaintEvaluatesNothingAndWrongSizeRefused) {
    graphs::EspacioDiseno();
    EXPECT_EQ(evaluaciones_, 10000);
    const std::size_t dibujos =
        std::count(kit::registro_pg().begin(), kit::registro_pg().end(), "superficie 100 x 100 niveles 0");
    EXPECT_EQ(dibujos, 1u);
    graphs::EspacioDiseno();  // a repaint
    EXPECT_EQ(evaluaciones_, 10000);
    EXPECT_EQ(
        std::count(kit::registro_pg().begin(), kit::registro_pg().end(), "superficie 100 x 100 niveles 0"),
        2);
    // A new request (a model load forgets the grid) evaluates again.
    graphs::reinicia_espacio_diseno();
    graphs::EspacioDiseno();
    EXPECT_EQ(evaluaciones_, 20000);
    // NPARAM other than 10: a message, no evaluation, no plot.
    for (const int n : {2, 9, 11}) {
        SCOPED_TRACE(n);
        graphs::reinicia_espacio_diseno();
        heuristica::params_ag.NPARAM = n;
        kit::olvida_registro_pg();
        const std::size_t cajas = sp::cajas().size();
        graphs::EspacioDiseno();
        EXPECT_EQ(evaluaciones_, 20000);
        EXPECT_TRUE(kit::registro_pg().empty());
        ASSERT_EQ(sp::cajas().size(), cajas + 1);
        EXPECT_NE(sp::cajas().back().texto.find(std::string(graphs::kEspacioParametros) + std::to_string(n)),
                  std::string::npos);
        EXPECT_EQ(espacio_diseno_ag.calculado, 0);
    }
}

// The recorded plot: a 3-D grid surface over 0..35 with the titles, the view and the numbering turned.
TEST_F(Espacio, DibEspacioDiseno_RecordedCalls) {
    std::vector<float> g(4, 1.0f);
    graphs::DibEspacioDiseno(g, 0.0f, 35.0f, 0.0f, 35.0f, 1.0f, 3.0f, 2, 2);
    const std::vector<std::string> esperado = {
        "inicia tipo 8 estilo 513 conjuntos 1 nx 2 ny 2 3D opcion \"G\"",
        "borra " + std::to_string(view3d::paleta.FondoF.compuesto),
        "rangos x 0 35 y 0 35 z 1 3",
        "area 0.1 0.9 0.1 0.9",
        "vista 0 22.5",
        "color entrada 255",
        "fuente 0",
        "titulo principal \"Espacio de diseño\" 0.5 \"C\"",
        "titulo x \"Variable X1\" 0.6 \"C\"",
        "titulo y \"Variable X2\" 0.6 \"C \"",
        "titulo z \"Función objetivo\" 0.8 \"CV\"",
        "superficie estilo 4 color " + std::to_string(131 + 256 * 131 + 65536 * 131),
        "color entrada 240",
        "marco",
        "numeracion -45 -45",
        "eje x \"NT\": 0 10 20 30",
        "numeracion 45 45",
        "eje y \"NT\": 0 10 20 30",
        "numeracion 0 0",
        "eje z \"NT\": 1.0 1.5 2.0 2.5 3.0",
        "superficie 2 x 2 niveles 0",
        "termina"};
    EXPECT_EQ(kit::registro_pg(), esperado);
}

// Drawn in a window with the view turned 0: the surface of f = X1 rises to the right.
TEST_F(Espacio, EspacioDiseno_SurfaceRisesAlongXOne) {
    ASSERT_EQ(kit::abre_marco(0, {0, 0, 900, 800}, 0, {}, "Marco"), 0);
    const int v = kit::abre_ventana(0, {50, 100, 600, 600}, 0, 0, "Espacio de diseño");
    ASSERT_EQ(kit::selecciona_ventana(v), 0);
    graphs::EspacioDiseno();
    kit::Imagen im;
    ASSERT_EQ(kit::imagen_ventana(v, im), 0);
    const prueba::Rgb gris{131, 131, 131};
    // The highest grey pixel (from the top) of a column near the left and one near the right end.
    const auto cima = [&](int x) {
        for (int y = 0; y < im.alto; ++y) {
            const auto i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(im.ancho) +
                                static_cast<std::size_t>(x));
            if (prueba::Rgb{im.rgba[i], im.rgba[i + 1], im.rgba[i + 2]} == gris) return y;
        }
        return im.alto;
    };
    const int izquierda = cima(im.ancho / 5), derecha = cima(4 * im.ancho / 5);
    ASSERT_LT(izquierda, im.alto);
    ASSERT_LT(derecha, im.alto);
    EXPECT_LT(derecha, izquierda - im.alto / 5);  // higher on the right, by much
    prueba::CarpetaTemporal carpeta;              // the window's image saves as a PNG of its size
    ASSERT_EQ(kit::guarda_imagen_ventana(v, carpeta.archivo("espacio.png")), 0);
    kit::Imagen leida;
    ASSERT_EQ(kit::lee_png(carpeta.archivo("espacio.png"), leida), 0);
    EXPECT_EQ(leida.ancho, im.ancho);
    EXPECT_EQ(leida.rgba, im.rgba);
}

}  // namespace

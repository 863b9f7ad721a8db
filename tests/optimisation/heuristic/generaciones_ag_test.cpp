// Tests of optimisation/heuristic/ga/generaciones_ag.cpp through single runs of the installation's
// example (Datos/opt_genetico.ptk: the five-bar truss with 8 discrete areas 0.25..2.0 per bar). The
// forces do not depend on the areas, so the discrete optimum follows by hand: each bar the smallest value
// >= |N| / 1000 (1.0, 1.0, 1.5, 1.5, 2.0 cm2). Checked: no feasible design of the run weighs less, the
// example's seeded settings reach it, the same seed gives the same evolution lines, datosxyz.grf and
// best design, the trace file's layout (header, G x P records) and the per-generation images, and a run
// stopped from the progress dialog, or by closing the frame during an evaluation, writes no summary and
// closes the trace file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "store/ganchos.h"
#include "tests/optimisation/heuristic/cinco_barras_prueba.h"

namespace {

using heuristica::params_ag;
using prueba::Lineas;

// 0.785 (1 + 1 + 1.5 sqrt 2 + 1.5 sqrt 2 + 2) kp.
const double kOptimoDiscreto = prueba_ag::peso({1.0, 1.0, 1.5, 1.5, 2.0});

class EjemploGenetico : public prueba_ag::CincoBarras {
  protected:
    void SetUp() override {
        carga(prueba_ag::ejemplo("opt_genetico.ptk"));
        resultados_ = carpeta_.ruta() / "Resultados";
        imagenes_ = carpeta_.ruta() / "Imagenes";
        std::filesystem::create_directories(resultados_);
        std::filesystem::create_directories(imagenes_);
        store::ficheros.DIRRES = resultados_.string() + "/";
        store::ficheros.DIRIMG = imagenes_.string() + "/";
        const int barras[] = {0, 0, 0, 0};
        ASSERT_EQ(kit::abre_marco(0, {10, 10, 200, 150}, 0, barras, "Marco"), 0);
    }
    void TearDown() override {
        kit::cierra_marco();
        prueba_ag::CincoBarras::TearDown();
    }
    struct Ejecucion {
        Lineas evolucion, traza;
        double frefag = 0.0;
        std::vector<double> mejor;
    };
    // One run through the driver; the evolution lines it added.
    Ejecucion ejecuta() {
        fileio::vacia_todo();
        const std::size_t antes = evd().size();
        heuristica::nOptimAG();
        EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
        fileio::vacia_todo();
        Ejecucion e;
        const Lineas l = evd();
        e.evolucion.assign(l.begin() + static_cast<std::ptrdiff_t>(antes), l.end());
        e.traza = prueba::lee_lineas(resultados_ / "datosxyz.grf");
        e.frefag = params_ag.FREFAG;
        e.mejor.assign(heuristica::poblacion_ag.VDIND.begin() + 1,
                       heuristica::poblacion_ag.VDIND.begin() + 6);
        return e;
    }
    std::filesystem::path resultados_, imagenes_;
};

TEST_F(EjemploGenetico, AlcanzaElOptimoDiscretoYSeRepite) {
    ASSERT_EQ(params_ag.NPOSIBL[1], 8);
    const Ejecucion a = ejecuta();
    EXPECT_EQ(params_ag.IGEN, params_ag.MAXGEN + 1);
    // No feasible design weighs less than the discrete optimum, and these settings reach it.
    EXPECT_GE(a.frefag, kOptimoDiscreto - 1e-9);
    EXPECT_NEAR(a.frefag, kOptimoDiscreto, 1e-9);
    EXPECT_EQ(a.mejor, (std::vector<double>{1.0, 1.0, 1.5, 1.5, 2.0}));
    // The evolution lines: a header per generation, the crossover counts, the summary of 30 rows.
    const auto cuenta = [&](std::string_view t) {
        return std::ranges::count_if(a.evolucion, [&](const std::string& r) { return r.starts_with(t); });
    };
    EXPECT_EQ(cuenta("===================== Generación"), 30);
    EXPECT_EQ(cuenta(" Número de cruces             "), 30);
    const auto resumen = std::ranges::find(a.evolucion, "Resumen de resultados:");
    ASSERT_NE(resumen, a.evolucion.end());
    ASSERT_EQ(a.evolucion.end() - resumen, 32);
    EXPECT_EQ(*(resumen + 1), "  Gener.  Evals. Ajuste medio  Mejor ajuste          Fobj");
    EXPECT_TRUE((resumen + 2)->starts_with("       1      20"));
    EXPECT_TRUE((resumen + 31)->starts_with("      30     600"));
    // datosxyz.grf: MAXGEN NPOPSIZ NPARAM, then one record per individual and generation.
    ASSERT_EQ(a.traza.size(), 1u + 30u * 20u);
    EXPECT_EQ(a.traza[0], "  30 20 5");
    EXPECT_TRUE(a.traza[600].starts_with("  600 "));
    EXPECT_FALSE(fileio::conectada(fileio::kUnidadGrafica));
    // An image of the frame per generation in the run folder.
    const auto carpeta = imagenes_ / "GENETICO";
    int pngs = 0;
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        pngs += f.path().extension() == ".png" ? 1 : 0;
    EXPECT_EQ(pngs, 30);
    EXPECT_TRUE(
        std::filesystem::exists(carpeta / "Celosia de cinco barras_ algoritmo genetico_000000_000030.png"));
    // The same seed: the same run, line by line.
    const Ejecucion b = ejecuta();
    EXPECT_EQ(b.evolucion, a.evolucion);
    EXPECT_EQ(b.traza, a.traza);
    EXPECT_EQ(b.frefag, a.frefag);
}

TEST_F(EjemploGenetico, ParadaDesdeElDialogo) {
    heuristica::ganchos_graficos_ag.dia_Progreso = [](int iteracion, int, float, float,
                                                      std::string_view etiqueta) {
        EXPECT_EQ(etiqueta, "Fp/Fv:  ");
        if (iteracion == 3) store::estado_general.IESTADO = 10;  // the stop button
    };
    fileio::vacia_todo();
    const std::size_t antes = evd().size();
    heuristica::nOptimAG();
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    EXPECT_EQ(params_ag.IGEN, 3);
    EXPECT_FALSE(fileio::conectada(fileio::kUnidadGrafica));
    fileio::vacia_todo();
    const Lineas l = evd();
    EXPECT_EQ(std::find(l.begin() + static_cast<std::ptrdiff_t>(antes), l.end(), "Resumen de resultados:"),
              l.end());
    EXPECT_EQ(prueba::lee_lineas(resultados_ / "datosxyz.grf").size(), 1u + 3u * 20u);
}

// The frame closed while an individual is evaluated (the state word -1, set as its messages are pumped):
// the run stops within that generation, writes no summary, and the word reaches the main loop, which
// ends the program.
TEST_F(EjemploGenetico, CierreDelMarcoDuranteUnaEvaluacion) {
    int bombeos = 0;
    store::ganchos.ProcesaMensajesPendientes = [&bombeos] {
        if (++bombeos == 40) store::estado_general.IESTADO = -1;
    };
    fileio::vacia_todo();
    const std::size_t antes = evd().size();
    heuristica::nOptimAG();
    store::ganchos.ProcesaMensajesPendientes = nullptr;
    ASSERT_GE(bombeos, 40);
    EXPECT_EQ(store::estado_general.IESTADO, -1);
    EXPECT_LT(params_ag.IGEN, params_ag.MAXGEN);
    fileio::vacia_todo();
    const Lineas l = evd();
    EXPECT_EQ(std::find(l.begin() + static_cast<std::ptrdiff_t>(antes), l.end(), "Resumen de resultados:"),
              l.end());
    EXPECT_FALSE(fileio::conectada(fileio::kUnidadGrafica));
}

}  // namespace

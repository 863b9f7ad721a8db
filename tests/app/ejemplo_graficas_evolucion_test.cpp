// tests/app/ejemplo_graficas_evolucion_test.cpp: the evolution graphs of the example five-bar truss
// (Datos/opt_directo_nlpq.ptk, the direct method with NLPQL) run headless by its script: after every
// drawing pass that records an iteration the graph window is saved (the picture a reader of the window
// gets mid-run), so there is one PNG per recorded iteration, each a picture of the graphs (the first and
// last copied beside PONTREK_CAPTURA when set); the objective record of every pass holds, row by row, the
// objective values the evolution file lists for the iterations. A script's "image" of the graph window
// written after the run's command saves the graphs the run drew (the girder of Datos/va10.ptk).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/kit/kit.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploGraficasEvolucion : public prueba::PruebaEjemplo {};

// The frame's drawing pass over its graph windows.
void pasada_marco() {
    const app::VentanasMarco& v = app::ventanas_marco;
    const auto& g = app::estado_ejecucion.graficas;
    graphs::DIBFUNSG({.ACTVFUN = v.funciones_activas,
                      .IDVENTF = std::span<const std::int32_t>(v.funciones)
                                     .first(static_cast<std::size_t>(std::max(v.n_funciones, 0))),
                      .hay_ejecucion = std::ranges::any_of(g, [](std::int32_t x) { return x != 0; })});
}

TEST_F(EjemploGraficasEvolucion, DirectNlpqlSavesTheGraphWindowAfterEveryIteration) {
    const std::filesystem::path imagenes = en_raiz(u8"Resultados");
    const auto png = [&](int k) { return imagenes / ("evolucion_" + std::to_string(k) + ".png"); };
    std::vector<float> objetivos;  // EVFOBJ rows 1..n at the last pass
    int filas = 0, pasadas = 0;
    // The frame's drawing pass; after a pass that recorded a row, the graph window is saved for every row
    // not saved yet.
    app::pendientes.DIBFUNSG = [&] {
        pasada_marco();
        const app::VentanasMarco& v = app::ventanas_marco;
        ++pasadas;
        const int n = store::estado_auxiliar.NITREG;
        if (n <= filas || !store::EXISTE_B(graphs::kEvObjetivo)) return;
        filas = n;
        const auto EV = store::vista<const float>(graphs::kEvObjetivo);
        objetivos.assign(EV.begin(), EV.begin() + n);
        for (int k = 1; k <= n; ++k) {
            if (!std::filesystem::exists(png(k))) {
                EXPECT_EQ(kit::guarda_imagen_ventana(v.funciones[0], fileio::de_utf8(png(k).string())), 0);
            }
        }
    };
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq"), store::kSalidaCorrecta) << error_;
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << testing::PrintToString(kit::sin_pantalla::errores());
    ASSERT_GE(filas, 3);
    EXPECT_GT(pasadas, filas);  // repaints and label-only passes drew without recording
    for (int k = 1; k <= filas; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(std::filesystem::exists(png(k)));
        kit::Imagen imagen;
        ASSERT_EQ(kit::lee_png(fileio::de_utf8(png(k).string()), imagen), 0);
        EXPECT_GT(imagen.ancho, 100);
        // Not a blank picture: the graphs drew dark texts and lines over the background.
        int oscuros = 0;
        for (std::size_t i = 0; i + 3 < imagen.rgba.size(); i += 4)
            oscuros += imagen.rgba[i] < 60 && imagen.rgba[i + 1] < 60 && imagen.rgba[i + 2] < 60;
        EXPECT_GT(oscuros, 500);
    }
    // The first and the last picture beside PONTREK_CAPTURA, when that is set, to be looked at.
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        for (const int k : {1, filas})
            std::filesystem::copy_file(png(k),
                                       std::string(copia) + "-evolucion_" + std::to_string(k) + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    // The evolution file's objective of each iteration, in order, is the record's row.
    std::vector<double> evd;
    for (const std::string& l : resultado("OPTNLPQ.evd"))
        if (const std::size_t i = l.find("Funcion Objetivo: "); i != std::string::npos)
            evd.push_back(prueba::numero(l.substr(i + 18)));
    ASSERT_GE(evd.size(), objetivos.size());
    for (std::size_t k = 0; k < objetivos.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(objetivos[k], evd[k], 1e-4 * std::fabs(evd[k]));
    }
}

// The girder's script saves the graph window right after the command that runs the optimisation: the
// picture is taken once the run has ended, and shows the objective's curve in its panel (5, the upper
// quarter of the right column: x from half to 0.98 of the width). Before, the action was played at the
// run's first read of a message, before any iteration was drawn, and the picture was blank.
TEST_F(EjemploGraficasEvolucion, AScriptsImageOfTheGraphWindowAfterTheRunShowsTheCurves) {
    constexpr int kVentanaGraficas = 5;  // the handle the frame gives the graph window of this layout
    const std::filesystem::path png = en_raiz(u8"Resultados") / "graficas.png";
    int ventana = -1;
    app::pendientes.DIBFUNSG = [&] {
        pasada_marco();
        ventana = app::ventanas_marco.funciones[0];
    };
    EXPECT_EQ(ejecuta_ejemplo("va10", "menu 40118\nimage " + std::to_string(kVentanaGraficas) + " " +
                                          png.string() + "\n"),
              store::kSalidaCorrecta)
        << error_;
    ASSERT_EQ(ventana, kVentanaGraficas);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << testing::PrintToString(kit::sin_pantalla::errores());
    kit::Imagen imagen;
    ASSERT_EQ(kit::lee_png(fileio::de_utf8(png.string()), imagen), 0);
    ASSERT_GT(imagen.ancho, 100);
    // The objective's curve is function 1: ROJO-M, (0.8, 0, 0) of full scale, 204 of 255.
    int curva = 0;
    const int mitad = static_cast<int>(0.98 * imagen.ancho * 0.5),
              derecha = static_cast<int>(0.98 * imagen.ancho);
    for (int y = 0; y < imagen.alto / 4; ++y)
        for (int x = mitad; x < derecha; ++x) {
            const std::size_t i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(imagen.ancho) +
                                       static_cast<std::size_t>(x));
            curva +=
                std::abs(imagen.rgba[i] - 204) <= 2 && imagen.rgba[i + 1] <= 2 && imagen.rgba[i + 2] <= 2;
        }
    EXPECT_GT(curva, 50);
}

}  // namespace

// bench/dibujo_bench.cpp: the model window's drawing, off-screen, on the generated building frame of
// 10,000 nodes (25 x 20 x 20) loaded and analysed by the program itself (headless, in this process):
// the display-model build alone (CreaModeloDibujo), the first drawing after the load (build, compile
// of the model list, decorations, swap: PreprocesoModelo) and one replay of the compiled lists under a
// changed view (the quick redraw of a key or a drag), each ended by glFinish, in a model window of
// 1280 x 1024 pixels. Every frame is drawn at once (an off-screen window would otherwise keep it until
// its pixels are read). Counters: display points and lines, the window's size.
// Run: build-*/bench/dibujo_bench (a Release build; a copy of the installation tree in $TMPDIR)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/generador_marcos.h"
#include "app/app.h"
#include "input/archivos_texto.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/kit.h"
#include "store/store.h"

namespace {

constexpr int kAncho = 1280, kAlto = 1024;

// The program started headless with the frame of the arguments loaded and analysed, its model window
// at 1280 x 1024 pixels; false (and the benchmark skipped) when that failed.
bool carga(benchmark::State& estado) {
    namespace fs = std::filesystem;
    const char* tmp = std::getenv("TMPDIR");
    const fs::path raiz = fs::path(tmp != nullptr ? tmp : "/tmp") / "pontrek_dibujo";
    fs::remove_all(raiz);
    fs::copy(fs::path(PONTREK_FUENTES) / "installation", raiz, fs::copy_options::recursive);
    const analysis::MarcoEspacial marco{.nx = static_cast<int>(estado.range(0)),
                                        .ny = static_cast<int>(estado.range(1)),
                                        .nz = static_cast<int>(estado.range(2)),
                                        .renumerar = true};
    const std::string modelo = (raiz / "Datos" / "marco.ptk").string();
    setenv("PONTREK_ROOT", raiz.c_str(), 1);
    setenv("PONTREK_SIN_PANTALLA", "1", 1);
    kit::inicia(kit::Backend::sin_pantalla);
    kit::sin_pantalla::reinicia();
    kit::aplaza_cuadros_gl(false);
    app::reinicia_marco();
    app::instala_ganchos();
    app::IniPontrek();
    app::AbreVentanaMarco();
    kit::sin_pantalla::guion("");
    if (analysis::escribe_marco(marco, modelo) != 0) {
        estado.SkipWithError("the model file could not be written");
        return false;
    }
    store::ficheros.NFCOM = modelo;
    store::estado_general.IESTADO = -5;
    kit::Mensaje m;
    m.valor1 = app::kOrdenCargarDatos;
    app::ProcesaMensajesMenu(m);
    const int ventana = view3d::ventanas_modelo.modelo[0];
    if (store::estado_general.IESTADO != 0 || ventana < 0) {
        estado.SkipWithError("the frame could not be loaded");
        return false;
    }
    kit::cambia_tamano(ventana, kAncho, kAlto);
    view3d::AjustaVentanaModelo(1);
    estado.counters["ancho"] = view3d::dibujo_ventana.AnchoVentana;
    estado.counters["alto"] = view3d::dibujo_ventana.AltoVentana;
    return true;
}

void termina(benchmark::State& estado) {
    estado.counters["puntos"] = view3d::ajustes_dibujo.NPUN;
    estado.counters["lineas"] = view3d::ajustes_dibujo.NLIN;
    kit::libera_gl_todo();
    kit::termina();
    // The next load starts a new program in this process: the model file must not stay connected to the
    // unit this one read it on (writing it again would go to that read-only unit), and the pool of units
    // must be whole again.
    fileio::cierra_todo();
    input::reinicia_pool_unidades();
}

void BM_ConstruccionModeloDibujo(benchmark::State& estado) {
    if (!carga(estado)) return;
    for (auto _ : estado) view3d::CreaModeloDibujo();
    termina(estado);
}

void BM_PrimerDibujo(benchmark::State& estado) {
    if (!carga(estado)) return;
    for (auto _ : estado) {
        view3d::seleccion_raton.ModeloNuevo = 1;
        view3d::PreprocesoModelo();
        glFinish();
    }
    termina(estado);
}

void BM_Reproduccion(benchmark::State& estado) {
    if (!carga(estado)) return;
    view3d::PreprocesoModelo();
    for (auto _ : estado) {
        view3d::params_interaccion.vista.GiroZ += 1.0;
        view3d::RedibujaGL(1, -1, 1);
        glFinish();
    }
    termina(estado);
}

BENCHMARK(BM_ConstruccionModeloDibujo)->Args({25, 20, 20})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrimerDibujo)->Args({25, 20, 20})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Reproduccion)->Args({25, 20, 20})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// bench/tablas_bench.cpp: filling the seven analysis results tables (dialog 130) of a generated space
// frame of 5,000 nodes (25 x 20 x 10), in the whole program run headless with a script: the model loaded
// from the command line and analysed, then the tables opened from the menu (the first 5,000 nodes, and
// the elements and cases that keep every grid within its 50,000 rows). The command is timed around its
// handler (the files group's hook), and the rows of each grid are read while the dialog is open (at the
// frame's redraw the script asks for). Counters: the CPU and wall time of the command (its loop included:
// three idle reads with their 0.05 s pauses before the script's user closes it), the rows of T1..T7.
// Run: build-*/bench/tablas_bench (a Release build; the installation copied under $TMPDIR)
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/generador_marcos.h"
#include "app/app.h"

namespace {

namespace fs = std::filesystem;

double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_TablasResultados(benchmark::State& estado) {
    const char* tmp = std::getenv("TMPDIR");
    const fs::path raiz = fs::path(tmp != nullptr ? tmp : "/tmp") / "pontrek_tablas";
    fs::remove_all(raiz);
    fs::copy(fs::path(PONTREK_FUENTES) / "installation", raiz, fs::copy_options::recursive);
    const analysis::MarcoEspacial marco{.nx = 25, .ny = 20, .nz = 10, .renumerar = true};
    const std::string modelo = (raiz / "Datos" / "marco.ptk").string();
    if (analysis::escribe_marco(marco, modelo) != 0) {
        estado.SkipWithError("the model file could not be written");
        return;
    }
    const fs::path guion = raiz / "tablas.guion";
    std::ofstream(guion) << "redraw\nmenu 40120\nmenu 40185\nredraw\n";
    setenv("PONTREK_ROOT", raiz.c_str(), 1);
    setenv("PONTREK_SIN_PANTALLA", "1", 1);
    setenv("PONTREK_GUION", guion.c_str(), 1);
    constexpr std::array<std::pair<int, int>, 7> kRejillas{
        {{131, 1210}, {132, 1215}, {112, 1367}, {133, 1221}, {141, 1360}, {120, 1357}, {118, 1356}}};
    double t_cpu = 0.0, t_real = 0.0;
    std::array<int, 7> filas{};
    int salida = 0;
    for (auto _ : estado) {
        app::pendientes.OrdenArchivos = [&](int orden) {
            const double c0 = cpu();
            const auto r0 = std::chrono::steady_clock::now();
            static_cast<void>(app::OrdenTablas(orden));
            t_cpu = cpu() - c0;
            t_real = std::chrono::duration<double>(std::chrono::steady_clock::now() - r0).count();
        };
        app::pendientes.ColorFondo = [&](int) {
            for (std::size_t k = 0; k < kRejillas.size(); ++k)
                if (kit::existe_rejilla({kRejillas[k].first, kRejillas[k].second}))
                    filas[k] = kit::filas_rejilla({kRejillas[k].first, kRejillas[k].second});
            return std::int32_t{-1};
        };
        const char* argv[] = {"pontrek2024", modelo.c_str()};
        salida = app::ProgramaPrincipal(2, argv);
        app::pendientes = {};
    }
    unsetenv("PONTREK_GUION");
    estado.counters["t_cpu_tablas"] = t_cpu;
    estado.counters["t_real_tablas"] = t_real;
    estado.counters["salida"] = salida;
    for (std::size_t k = 0; k < filas.size(); ++k)
        estado.counters["filas_T" + std::to_string(k + 1)] = filas[k];
}

}  // namespace

BENCHMARK(BM_TablasResultados)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// bench/tablas_bench.cpp: filling the seven analysis results tables (dialog 130) of a generated space
// frame of 5,000 nodes (25 x 20 x 10), in the whole program run headless: one run analyses the model, the
// other analyses it and opens the tables (the first 5,000 nodes and the elements and cases that keep every
// grid within its 50,000 rows), whose filling is the difference of their CPU times. Counters: both CPU
// times and their difference, and the exit status of the run with the tables.
// Run: build-*/bench/tablas_bench (a Release build; the installation copied under $TMPDIR)
#include <benchmark/benchmark.h>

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

// One headless run of the program on the model with a script; its CPU time, and its exit status.
double corre(const fs::path& raiz, const std::string& modelo, std::string_view guion, int& salida) {
    const fs::path archivo = raiz / "guion.txt";
    std::ofstream(archivo) << guion;
    setenv("PONTREK_GUION", archivo.c_str(), 1);
    const char* argv[] = {"pontrek2024", modelo.c_str()};
    const double t0 = cpu();
    salida = app::ProgramaPrincipal(2, argv);
    return cpu() - t0;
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
    setenv("PONTREK_ROOT", raiz.c_str(), 1);
    setenv("PONTREK_SIN_PANTALLA", "1", 1);
    double solo = 0.0, con = 0.0;
    int salida = 0, salida_sola = 0;
    for (auto _ : estado) {
        solo = corre(raiz, modelo, "menu 40120\n", salida_sola);
        con = corre(raiz, modelo, "menu 40120\nmenu 40185\n", salida);
    }
    unsetenv("PONTREK_GUION");
    estado.counters["t_cpu_analisis"] = solo;
    estado.counters["t_cpu_con_tablas"] = con;
    estado.counters["t_cpu_tablas"] = con - solo;
    estado.counters["salida"] = salida;
    estado.counters["salida_sin_tablas"] = salida_sola;
}

}  // namespace

BENCHMARK(BM_TablasResultados)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// bench/programa_bench.cpp: the program itself, started as its own process as a user starts it, headless
// (PONTREK_SIN_PANTALLA=1), in a fresh copy of the installation tree under $TMPDIR, on the classic 25-bar
// tower (bench/torre_25_barras.ptk, the primal of the moving asymptotes, about 130 analyses). Each
// iteration runs it twice, by two scripts: "redraw" alone (start-up, reading the model, its listing of
// data, shutdown: what the run spends outside the analyses and the optimiser) and "redraw", "menu 40118"
// (the same and the optimisation). Counters: the CPU time (user + system, from wait4) of each, the
// smallest and the median of the iterations, and the share of the first in the second (medians). The
// argument is the method: 0 the model as written (the primal of the moving asymptotes, about 130
// analyses), 1 the direct method with the same solver (NLPQL, about 560 analyses, the derivatives by
// finite differences).
// Run: build-bench/bench/programa_bench (a Release build; pin it with taskset for steadier figures);
// PONTREK_BENCH_PROGRAMA names another build of the program to run instead of this tree's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The CPU time of one run of the program in `datos` with the script `guion`, s; -1 when it failed.
double corre(const fs::path& datos, const char* guion) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        if (chdir(datos.c_str()) != 0) _exit(127);
        setenv("PONTREK_GUION", guion, 1);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
        const char* otro = std::getenv("PONTREK_BENCH_PROGRAMA");  // another build of the program, to compare
        execl(otro != nullptr ? otro : PONTREK_PROGRAMA, "pontrek2024", "torre_25_barras.ptk",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    if (hijo < 0 || wait4(hijo, &estado, 0, &uso) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return -1.0;
    const auto segundos = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
    return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

double mediana(std::vector<double> v) {
    std::ranges::sort(v);
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_TorreSinPantalla(benchmark::State& estado) {
    const char* tmp = std::getenv("TMPDIR");
    const bool directo = estado.range(0) == 1;
    const fs::path raiz = fs::path(tmp != nullptr ? tmp : "/tmp") /
                          (directo ? "pontrek_programa_torre_directo" : "pontrek_programa_torre");
    fs::remove_all(raiz);
    fs::copy(fs::path(PONTREK_FUENTES) / "installation", raiz, fs::copy_options::recursive);
    const fs::path datos = raiz / "Datos";
    {
        std::ifstream origen(fs::path(PONTREK_FUENTES) / "bench" / "torre_25_barras.ptk", std::ios::binary);
        std::string modelo((std::istreambuf_iterator<char>(origen)), std::istreambuf_iterator<char>());
        const std::string metodo = "METODO = DIAP";
        if (const auto p = modelo.find(metodo); directo && p != std::string::npos)
            modelo.replace(p, metodo.size(), "METODO = DIEX");
        std::ofstream(datos / "torre_25_barras.ptk", std::ios::binary) << modelo;
    }
    std::ofstream(datos / "carga.guion") << "redraw\n";
    std::ofstream(datos / "optimiza.guion") << "redraw\nmenu 40118\n";
    setenv("PONTREK_ROOT", raiz.c_str(), 1);
    setenv("PONTREK_SIN_PANTALLA", "1", 1);
    unsetenv("DISPLAY");
    std::vector<double> carga, optimizacion;
    for (auto _ : estado) {
        carga.push_back(corre(datos, "carga.guion"));
        optimizacion.push_back(corre(datos, "optimiza.guion"));
        if (carga.back() < 0.0 || optimizacion.back() < 0.0) return estado.SkipWithError("a run failed");
    }
    estado.counters["carga_min_s"] = *std::ranges::min_element(carga);
    estado.counters["carga_mediana_s"] = mediana(carga);
    estado.counters["optimizacion_min_s"] = *std::ranges::min_element(optimizacion);
    estado.counters["optimizacion_mediana_s"] = mediana(optimizacion);
    estado.counters["fuera_de_analisis"] = mediana(carga) / mediana(optimizacion);
}
BENCHMARK(BM_TorreSinPantalla)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

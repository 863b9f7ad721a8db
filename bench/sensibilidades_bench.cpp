// bench/sensibilidades_bench.cpp: the analytic design sensitivities of a generated plane Pratt truss (60
// panels: 241 bars, 122 nodes; 20 area variables, bars assigned to them in turn; stress restrictions of
// every bar and the midspan deflection, the 60 most critical passed to the optimiser) loaded headless
// through the program's own load command. Times one derivative evaluation by the direct method ("NORM",
// 20 solutions), by the adjoint method ("ADJU", 60 solutions), and by central differences of the design
// variables through the evaluation processor (41 analyses). Counters: bars, design variables, restrictions
// passed, and the largest difference between the analytic and the numerical derivatives relative to the
// largest derivative (the differences of bars without force are rounding noise of the analyses, ~1e-7).
// Run: build-*/bench/sensibilidades_bench (a Release build; the installation copied under $TMPDIR)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/modelos_diseno.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "store/store.h"

namespace {

constexpr int kPaneles = 60, kVariables = 20, kPasadas = 60;

// The program started headless, the truss loaded and evaluated as an optimiser's first call does; false
// when any step failed.
bool prepara() {
    static const bool hecho = bench_diseno::carga_diseno(bench_diseno::escribe_pratt(
        bench_diseno::raiz("pontrek_sensibilidades") / "Datos", kPaneles, kVariables, kPasadas));
    return hecho;
}

std::vector<double> dres() {
    const auto v = store::vista<const double>(control::kDerivadasRestriccionesDiseno);
    return {v.begin(), v.end()};
}

void contadores(benchmark::State& estado) {
    estado.counters["barras"] = 4 * kPaneles + 1;
    estado.counters["variables"] = kVariables;
    estado.counters["restricciones"] = store::vista<const std::int32_t>(design::kControlOptimizador)[0];
}

// One analytic derivative evaluation by the form of the argument (0 "NORM", 1 "ADJU"), and the largest
// difference from central differences of the same design, relative to the largest derivative.
void BM_Analiticas(benchmark::State& estado) {
    if (!prepara()) return estado.SkipWithError("the truss could not be loaded");
    const char* forma = estado.range(0) == 0 ? "NORM" : "ADJU";
    for (auto _ : estado) {
        bench_diseno::metodo("ANA ", "ANA ", forma);
        control::MDEREF();
        if (store::estado_general.IESTADO != 0) return estado.SkipWithError("MDEREF failed");
    }
    const std::vector<double> a = dres();
    bench_diseno::metodo("DFF ", "DFF ", "AUTO");
    control::servicios_derivadas.intDER();
    const std::vector<double> n = dres();
    double escala = 0.0, peor = 0.0;
    for (const double x : n) escala = std::max(escala, std::fabs(x));
    for (std::size_t i = 0; i < a.size(); ++i) peor = std::max(peor, std::fabs(a[i] - n[i]) / escala);
    estado.counters["dif_relativa"] = peor;
    contadores(estado);
}
BENCHMARK(BM_Analiticas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Central differences of every design variable through the processor (2 NVD + 1 analyses).
void BM_Diferencias(benchmark::State& estado) {
    if (!prepara()) return estado.SkipWithError("the truss could not be loaded");
    for (auto _ : estado) {
        bench_diseno::metodo("DFF ", "DFF ", "AUTO");
        control::servicios_derivadas.intDER();
        if (store::estado_general.IESTADO != 0) return estado.SkipWithError("the differences failed");
    }
    contadores(estado);
}
BENCHMARK(BM_Diferencias)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

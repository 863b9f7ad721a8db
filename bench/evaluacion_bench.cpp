// bench/evaluacion_bench.cpp: the evaluations of designs inside an optimisation, on a tower-sized space
// truss of 25 area groups (25 storeys, 325 bars, 104 nodes) and on a plane Pratt truss of 1,001 bars (250
// panels, 502 nodes, 20 area variables), both generated (bench/modelos_diseno.h) and loaded headless
// through the program's own load command. One iteration is a pass of central differences of every
// design variable through the evaluation processor: 2 NVD + 1 designs evaluated, each with its analysis
// (assembly, factorisation, solution, forces and stresses) and its restrictions. Counters: bars, design
// variables and the design evaluations (analyses) per second of CPU time. The second argument is the
// threads of the factorisation (Configuracion.NHILOS): 0 the configuration's default (the machine's
// cores, whatever core the run is pinned to), 1 one thread, the measure of one core.
// Run on one core: taskset -c 2 build-*/bench/evaluacion_bench (a Release build; the installation copied
// under $TMPDIR).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/modelos_diseno.h"
#include "optimisation/control/control.h"
#include "store/store.h"

namespace {

struct Caso {
    int barras, variables;
    std::string modelo;
};

// The truss of the argument (0 the tower, 1 the 1,001-bar Pratt truss), written once.
const Caso& caso(int cual) {
    static const Caso torre{
        325, 25, bench_diseno::escribe_torre(bench_diseno::raiz("pontrek_evaluacion") / "Datos", 25, 60)};
    static const Caso pratt{
        1001, 20,
        bench_diseno::escribe_pratt(bench_diseno::raiz("pontrek_evaluacion") / "Datos", 250, 20, 60)};
    return cual == 0 ? torre : pratt;
}

void BM_EvaluacionDisenos(benchmark::State& estado) {
    const Caso& c = caso(static_cast<int>(estado.range(0)));
    if (!bench_diseno::carga_diseno(c.modelo)) return estado.SkipWithError("the truss could not be loaded");
    bench_diseno::metodo("DFF ", "DFF ", "AUTO");
    store::configuracion.NHILOS = static_cast<std::int32_t>(estado.range(1));
    for (auto _ : estado) {
        control::servicios_derivadas.intDER();
        if (store::estado_general.IESTADO != 0) return estado.SkipWithError("an evaluation failed");
    }
    estado.counters["barras"] = c.barras;
    estado.counters["variables"] = c.variables;
    estado.counters["analisis_por_s"] =
        benchmark::Counter(2.0 * c.variables + 1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EvaluacionDisenos)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// bench/reinicio_ag_bench.cpp: the reset of the genetic algorithm's blocks between runs (reinicia_ag), whose
// population of 7.8 MB is emptied by clearing only the pages that runs have touched: after no run, after a
// run that wrote the chromosomes, fitness and values of n individuals (the population size) of 60
// parameters of 30 genes, and, for comparison, clearing the whole population by hand as every reset once
// did.
// Run: build-bench/bench/reinicio_ag_bench (a Release build)
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "optimisation/heuristic/heuristic.h"

namespace {

using heuristica::poblacion_ag;

void escribe_individuos(int n) {
    heuristica::PoblacionAG& q = poblacion_ag;
    for (int j = 1; j <= n; ++j) {
        for (int g = 1; g <= 60 * 30; ++g) q.GENPAD(g, j) = q.GENHIJ(g, j) = g % 2;
        for (int i = 1; i <= heuristica::kMaxParametros; ++i) q.VDPOB(i, j) = q.VDHIJ(i, j) = 1.0;
        q.APTI[j] = 1.0;
    }
}

void BM_ReiniciaAGTrasNEscritos(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        escribe_individuos(n);
        estado.ResumeTiming();
        heuristica::reinicia_ag();
    }
    benchmark::DoNotOptimize(poblacion_ag.GENPAD(1, 1));
}
BENCHMARK(BM_ReiniciaAGTrasNEscritos)->Arg(0)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

// The whole population cleared in place, whatever was written.
void BM_LimpiaPoblacionEntera(benchmark::State& estado) {
    const auto copia = std::make_unique<heuristica::PoblacionAG>();
    for (auto _ : estado) {
        std::memset(static_cast<void*>(copia.get()), 0, sizeof(heuristica::PoblacionAG));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LimpiaPoblacionEntera)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

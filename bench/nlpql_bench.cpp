// bench/nlpql_bench.cpp: the two SQP solvers on the Hock-Schittkowski table of the solver tests: NLPQL
// (NLPQL2, self-evaluating, ACC 1e-8) and VF13 (VF13AD by reverse communication, ACC 1e-8, free
// variables bounded by +-1000 as its drivers need; every request evaluates the values and all
// gradients, so evaluaciones_f = evaluaciones_g), and, when the build has PONTREK_BENCH_NLOPT=ON and
// Debian's libnlopt-dev, NLopt's SLSQP as a peer on the same problems, gradients, bounds and start points
// (ftol_rel 1e-8; NLopt refuses a start outside the bounds, so SLSQP starts from the start point projected
// onto them). Counters per problem: estado (NLPQL status, VF13 INF; for SLSQP 0 when NLopt reports
// success, else its code), iteraciones (SLSQP: its gradient evaluations), evaluaciones_f, evaluaciones_g,
// analisis (function evaluations + n x gradient evaluations), error |f - f*| / max(1, |f*|), violacion
// (largest violation of restrictions and bounds); the time is CPU time per solve.
// Run: build-bench/bench/nlpql_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "optimisation/mp/mp.h"
#include "store/store.h"
#include "tests/optimisation/mp/hock_schittkowski.h"

#ifdef PONTREK_CON_NLOPT
#include <nlopt.h>
#endif

namespace {

using prueba::hs::Problema;

constexpr double kACC = 1.0e-8;

void prepara_almacen() {
    static const bool hecho = [] {
        store::INICMD();
        return true;
    }();
    static_cast<void>(hecho);
}

void contadores(benchmark::State& state, const Problema& p, int estado, int iteraciones, int nf, int ng,
                double f, std::span<const double> x) {
    state.counters["estado"] = estado;
    state.counters["iteraciones"] = iteraciones;
    state.counters["evaluaciones_f"] = nf;
    state.counters["evaluaciones_g"] = ng;
    state.counters["analisis"] = nf + p.n * ng;
    state.counters["error"] = std::fabs(f - p.f_optimo) / std::max(1.0, std::fabs(p.f_optimo));
    state.counters["violacion"] = prueba::hs::violacion(p, x);
}

void BM_NLPQL2(benchmark::State& state, const Problema& p) {
    prepara_almacen();
    prueba::hs::Resultado r;
    for (auto _ : state) r = prueba::hs::resuelve_nlpql2(p, 0, kACC, 100, 10, 1.0);
    contadores(state, p, r.estado, r.iteraciones, r.evaluaciones_f, r.evaluaciones_g, r.f, r.x);
}

void BM_VF13AD(benchmark::State& state, const Problema& p) {
    prepara_almacen();
    prueba::hs::Resultado r;
    for (auto _ : state) r = prueba::hs::resuelve_vf13ad(p, kACC);
    contadores(state, p, r.estado, r.iteraciones, r.evaluaciones_f, r.evaluaciones_g, r.f, r.x);
}

#ifdef PONTREK_CON_NLOPT
struct Datos {
    const Problema* p;
    int nf = 0, ng = 0;
};

double objetivo(unsigned n, const double* x, double* grad, void* datos) {
    auto& d = *static_cast<Datos*>(datos);
    const std::span<const double> xs(x, n);
    double f = 0.0;
    std::vector<double> g(static_cast<std::size_t>(std::max(d.p->m, 1)));
    d.p->valores(xs, f, g);
    ++d.nf;
    if (grad != nullptr) {
        std::vector<double> dg(static_cast<std::size_t>(std::max(d.p->m, 1) * d.p->n));
        d.p->gradientes(xs, std::span<double>(grad, n), dg);
        ++d.ng;
    }
    return f;
}

// All restrictions at once, in NLopt's sense: c(x) <= 0 for inequalities (c = -g), c(x) = 0 for equalities.
struct Restricciones {
    const Problema* p;
    bool igualdades;
};

void restricciones(unsigned m, double* c, unsigned n, const double* x, double* grad, void* datos) {
    const auto& r = *static_cast<Restricciones*>(datos);
    const Problema& p = *r.p;
    const std::span<const double> xs(x, n);
    double f = 0.0;
    std::vector<double> g(static_cast<std::size_t>(std::max(p.m, 1))), df(n),
        dg(static_cast<std::size_t>(std::max(p.m, 1) * p.n));
    p.valores(xs, f, g);
    if (grad != nullptr) p.gradientes(xs, df, dg);
    const int inicio = r.igualdades ? 0 : p.me;
    const double signo = r.igualdades ? 1.0 : -1.0;
    for (unsigned k = 0; k < m; ++k) {
        const int j = inicio + static_cast<int>(k);
        c[k] = signo * g[static_cast<std::size_t>(j)];
        if (grad != nullptr)
            for (unsigned i = 0; i < n; ++i)
                grad[k * n + i] = signo * dg[static_cast<std::size_t>(j * p.n) + i];
    }
}

void BM_SLSQP(benchmark::State& state, const Problema& p) {
    Datos datos{&p};
    std::vector<double> x;
    double f = 0.0;
    nlopt_result resultado = NLOPT_SUCCESS;
    for (auto _ : state) {
        datos = {&p};
        Restricciones igualdades{&p, true}, desigualdades{&p, false};
        nlopt_opt opt = nlopt_create(NLOPT_LD_SLSQP, static_cast<unsigned>(p.n));
        nlopt_set_lower_bounds(opt, p.xl.data());
        nlopt_set_upper_bounds(opt, p.xu.data());
        nlopt_set_min_objective(opt, objetivo, &datos);
        const std::vector<double> tolerancias(static_cast<std::size_t>(std::max(p.m, 1)), kACC);
        if (p.me > 0)
            nlopt_add_equality_mconstraint(opt, static_cast<unsigned>(p.me), restricciones, &igualdades,
                                           tolerancias.data());
        if (p.m > p.me)
            nlopt_add_inequality_mconstraint(opt, static_cast<unsigned>(p.m - p.me), restricciones,
                                             &desigualdades, tolerancias.data());
        nlopt_set_ftol_rel(opt, kACC);
        nlopt_set_maxeval(opt, 1000);
        x = p.x0;
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = std::clamp(x[i], p.xl[i], p.xu[i]);
        resultado = nlopt_optimize(opt, x.data(), &f);
        nlopt_destroy(opt);
    }
    double fx = 0.0;
    std::vector<double> g(static_cast<std::size_t>(std::max(p.m, 1)));
    p.valores(x, fx, g);
    const bool resuelto = resultado >= NLOPT_SUCCESS && resultado <= NLOPT_XTOL_REACHED;
    contadores(state, p, resuelto ? 0 : static_cast<int>(resultado), datos.ng, datos.nf, datos.ng, fx, x);
}
#endif

const bool registrados = [] {
    for (const Problema& p : prueba::hs::problemas()) {
        benchmark::RegisterBenchmark((std::string("NLPQL2/") + p.id).c_str(), BM_NLPQL2, p)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("VF13AD/") + p.id).c_str(), BM_VF13AD, p)
            ->Unit(benchmark::kMicrosecond);
#ifdef PONTREK_CON_NLOPT
        benchmark::RegisterBenchmark((std::string("SLSQP/") + p.id).c_str(), BM_SLSQP, p)
            ->Unit(benchmark::kMicrosecond);
#endif
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();

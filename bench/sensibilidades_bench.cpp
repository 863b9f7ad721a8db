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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/carga_modelo.h"
#include "app/marco.h"
#include "app/programa.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "store/store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPaneles = 60, kVariables = 20, kPasadas = 60;

// The model file of the truss: bottom nodes 1..n+1 at (100 i, 0), top nodes n+2..2n+2 at (100 i, 150);
// chords, verticals and diagonals; pinned at node 1, on rollers at node n+1; 1000 kp down at every inner
// bottom node.
std::string escribe_modelo(const fs::path& carpeta) {
    const int n = kPaneles;
    std::ofstream f(carpeta / "pratt.ptk");
    f << "*CONTROL DEL PROBLEMA\nIDPR = PRATT\nIDPU = TOEF\nTIPEJ = OPTIM\nTIPEST = EP_NA_XY\nPAEF = KORV\n"
         "SISUNI = cmkp\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n";
    for (int i = 0; i <= n; ++i) f << i + 1 << ' ' << 100 * i << " 0 0\n";
    for (int i = 0; i <= n; ++i) f << n + 2 + i << ' ' << 100 * i << " 150 0\n";
    f << ">RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n" << n + 1 << " DY\n>MATERIALES\n"
      << "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n>PROPIEDADES\n";
    for (int k = 1; k <= kVariables; ++k) f << k << " 10.0\n";
    f << ">ELEMENTOS\nGRUPO 1 BNA\n";
    int e = 0;
    const auto barra = [&](int a, int b) { ++e, f << e << ' ' << a << ' ' << b << " 1 " << (e - 1) % kVariables + 1 << '\n'; };
    for (int i = 1; i <= n; ++i) barra(i, i + 1);                              // bottom chord
    for (int i = 1; i <= n; ++i) barra(n + 1 + i, n + 2 + i);                  // top chord
    for (int i = 1; i <= n + 1; ++i) barra(i, n + 1 + i);                      // verticals
    for (int i = 1; i <= n; ++i) barra(i <= n / 2 ? i + 1 : i, i <= n / 2 ? n + 1 + i : n + 2 + i);  // diagonals
    f << ">CARGAS\nESTADO 1 \"Nudos inferiores\"\nCARGAS EN NUDOS\n";
    for (int i = 2; i <= n; ++i) f << i << " 0 -1000\n";
    f << ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n>CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 A " << kVariables
      << " 1500.0 1200.0 1200.0\n*VARIABLES DE DISEÑO\n1 A " << kVariables << " AREA 1.0 10.0 100.0\nFIN\n"
      << ">REDUCCION DEL PROBLEMA DE DISEÑO\nNMINRO = " << kPasadas << "\nNMAXRO = " << kPasadas
      << "\nVMAXRO = 1.0E6\n>TRANSFORMACION DE VARIABLES\nTRSV = NULA\n>PROPIEDADES DE DISEÑO\n";
    for (int k = 1; k <= kVariables; ++k) f << k << ' ' << k << " IPE AREA 0.0 1\n1.0 1 " << k << " 1.0\n";
    f << "FIN\n>FUNCION OBJETIVO\nTIPFUN = PESO\n>RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n"
         "TIPO TENSION ELEMENTOS = 1 A "
      << e << "\n>RESTRICCIONES DE DESPLAZAMIENTO\n" << n / 2 + 1 << " 2 1.0 1.0\n*FIN\n";
    return (carpeta / "pratt.ptk").string();
}

// The program started headless, the truss loaded and evaluated as an optimiser's first call does; false
// when any step failed.
bool prepara() {
    static int hecho = 0;
    if (hecho != 0) return hecho == 1;
    hecho = 2;
    // The installation copied under $TMPDIR: the configuration, listings and job files stay there.
    const char* tmp = std::getenv("TMPDIR");
    const fs::path raiz = fs::path(tmp != nullptr ? tmp : "/tmp") / "pontrek_sensibilidades";
    fs::remove_all(raiz);
    fs::copy(fs::path(PONTREK_FUENTES) / "installation", raiz, fs::copy_options::recursive);
    const std::string modelo = escribe_modelo(raiz / "Datos");
    setenv("PONTREK_ROOT", raiz.c_str(), 1);
    kit::inicia(kit::Backend::sin_pantalla);
    app::registra_recursos_arranque();
    app::registra_recursos_menus();
    app::instala_ganchos();
    store::ganchos.fin_programa = [](int estado) { throw store::FinPrograma{estado}; };
    try {
        store::estado_general.IESTADO = 0;
        app::IniPontrek();
        app::AbreVentanaMarco();
        store::ficheros.NFCOM = modelo;
        store::estado_general.IESTADO = -5;
        app::CargaModelo(app::kOrdenCargarDatos);
        if (store::estado_general.IESTADO > 0) return false;
        store::estado_general.IESTADO = 0;
        if (store::PONPREF("Pont", "rek ") != 0) return false;
        control::ORDPRO("MPEFDA", "MDIN", "PO");
        control::MDEFDA();
        control::ORDPRO("MPEFDA", "MDIN", "AO");
        control::M_FUNCS(1);
    } catch (const store::FinPrograma&) {
        return false;
    }
    if (store::estado_general.IESTADO != 0) return false;
    hecho = 1;
    return true;
}

void metodo(std::string_view objetivo, std::string_view restricciones, std::string_view forma) {
    const store::PrefijoPrestado compartido("####", "####");
    const auto oder = store::vista<store::Texto<4>>(problema::kOrdenesDerivadas);
    oder[0] = objetivo, oder[1] = restricciones, oder[2] = forma;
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
        metodo("ANA ", "ANA ", forma);
        control::MDEREF();
        if (store::estado_general.IESTADO != 0) return estado.SkipWithError("MDEREF failed");
    }
    const std::vector<double> a = dres();
    metodo("DFF ", "DFF ", "AUTO");
    control::servicios_derivadas.intDER();
    const std::vector<double> n = dres();
    double escala = 0.0, peor = 0.0;
    for (const double x : n) escala = std::max(escala, std::fabs(x));
    for (std::size_t i = 0; i < a.size(); ++i)
        peor = std::max(peor, std::fabs(a[i] - n[i]) / escala);
    estado.counters["dif_relativa"] = peor;
    contadores(estado);
}
BENCHMARK(BM_Analiticas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Central differences of every design variable through the processor (2 NVD + 1 analyses).
void BM_Diferencias(benchmark::State& estado) {
    if (!prepara()) return estado.SkipWithError("the truss could not be loaded");
    for (auto _ : estado) {
        metodo("DFF ", "DFF ", "AUTO");
        control::servicios_derivadas.intDER();
        if (store::estado_general.IESTADO != 0) return estado.SkipWithError("the differences failed");
    }
    contadores(estado);
}
BENCHMARK(BM_Diferencias)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// bench/motor_bench.cpp: the first stages of the analysis engine on building frames of 10,000 nodes
// (25 x 20 x 20) and 100,000 nodes (100 x 50 x 20: twenty storeys), numbered level by level (the worst
// direction: columns join labels nx ny apart): equation numbering, node renumbering, band parameters and
// memory plan, and the three in a row. Counters: NEQ, the half band before and after the renumbering, the
// node bands of the renumbering (difNodInicial, difNodFinal) and the plan (NEQB, NBLOQS, NBLOX). The whole
// linear analysis of one load case (renumbering, numbering, plan, element matrices, load vectors, assembly,
// factorisation, solution) with the time of each stage, the factorisation's rate of floating-point work and
// the peak memory; and a dense kernel (an in-cache matrix product written in the same plain,
// compiler-vectorised style) whose rate the factorisation's is compared with. The machine's own dense matrix
// product (OpenBLAS dgemm, one thread) is measured in the same run as the analysis, and the factorisation's
// rate is given as a fraction of it. The whole program (read, renumber, analyse, results, listing) runs
// headless on the generated frames written as model files with
// ">RENUMERACION" (up to 34,000 nodes: 40 x 34 x 25): its CPU time, the size of its warnings file and what it
// left in "Temporales". Run: build-*/bench/motor_bench [--benchmark_filter=...] (a Release build; job files
// in $TMPDIR). The second-order analysis of a 1,000-node frame (10 x 10 x 10) in 20 increments: its CPU
// time and how many factorisations and solutions it took, by each method.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/blas_rutinas.h"
#include "analysis/ensamblaje.h"
#include "analysis/equipo_hilos.h"
#include "analysis/factorizacion.h"
#include "analysis/generador_marcos.h"
#include "analysis/matrices_elementos.h"
#include "analysis/motor.h"
#include "analysis/no_lineal.h"
#include "analysis/numeracion.h"
#include "analysis/renumeracion.h"
#include "analysis/results/resultados.h"
#include "analysis/solucion.h"
#include "analysis/vectores_carga.h"
#include "app/app.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "store/store.h"

namespace {

// A clean program state with the frame of the benchmark's arguments in the engine's arrays, under the
// engine's prefix; false (the benchmark skipped) when the store refused it.
bool prepara(benchmark::State& estado) {
    const analysis::MarcoEspacial marco{.nx = static_cast<int>(estado.range(0)),
                                        .ny = static_cast<int>(estado.range(1)),
                                        .nz = static_cast<int>(estado.range(2))};
    kit::inicia(kit::Backend::sin_pantalla);
    store::INICMD();
    store::reinicia_estado_general();
    model::IniCapacidades();
    model::IniEstadoModelo();
    analysis::reinicia_estado_analisis();
    analysis::reinicia_ajustes_plan();
    if (analysis::carga_marco(marco) == 0 &&
        store::PONPREF(model::kPrefijoMotor1, model::kPrefijoMotor2) == 0)
        return true;
    estado.SkipWithError("the frame does not fit the store");
    return false;
}

// Numbering and plan of the current numbering: NBANDA, or 0 when either failed.
std::int32_t numera_y_planea() {
    analysis::MCNECU();
    int iavis = 0;
    if (store::estado_general.IESTADO != 0 || analysis::MPARIG(iavis) != 0) return 0;
    return model::estado_modelo.NBANDA;
}

// The renumbering steps of RenumerarNudos, keeping the node bands; false when one failed.
bool renumera(int& dif_inicial, int& dif_final) {
    analysis::DatosRenumeracion datos;
    return analysis::MFOCON(analysis::kRanurasElemento, datos) == 0 &&
           analysis::construye_adyacencia(analysis::kRanurasElemento, datos) == 0 &&
           analysis::MRENU(dif_inicial, dif_final, datos) == 0 && analysis::MCAMNU(datos) == 0;
}

void cuenta_plan(benchmark::State& estado) {
    const model::EstadoModelo& m = model::estado_modelo;
    estado.counters["NEQ"] = m.NEQ;
    estado.counters["NBANDA"] = m.NBANDA;
    estado.counters["NEQB"] = m.NEQB;
    estado.counters["NBLOQS"] = m.NBLOQS;
    estado.counters["NBLOX"] = m.NBLOX;
}

void BM_Numeracion(benchmark::State& estado) {
    if (!prepara(estado)) return;
    for (auto _ : estado) analysis::MCNECU();
    estado.counters["NEQ"] = model::estado_modelo.NEQ;
}

void BM_Renumeracion(benchmark::State& estado) {
    if (!prepara(estado)) return;
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    const auto coor = store::vista<const double>(model::kCoor);
    const std::vector<std::int32_t> nudi_leido(nudi.begin(), nudi.end());
    const std::vector<double> coor_leido(coor.begin(), coor.end());
    int dif_inicial = 0, dif_final = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const bool repuesto =
            store::ESCMDE_A(model::kNudi, nudi_leido) == 0 && store::ESCMDD_A(model::kCoor, coor_leido) == 0;
        estado.ResumeTiming();
        if (!repuesto || !renumera(dif_inicial, dif_final)) {
            estado.SkipWithError("the renumbering failed");
            return;
        }
    }
    estado.counters["difNodInicial"] = dif_inicial;
    estado.counters["difNodFinal"] = dif_final;
}

void BM_Plan(benchmark::State& estado) {
    if (!prepara(estado)) return;
    analysis::MCNECU();
    for (auto _ : estado) {
        int iavis = 0;
        if (analysis::MPARIG(iavis) != 0) {
            estado.SkipWithError("the plan failed");
            return;
        }
    }
    cuenta_plan(estado);
}

// Numbering and plan as read, renumbering, numbering and plan again: the half band before and after.
void BM_NumeraRenumeraPlanea(benchmark::State& estado) {
    if (!prepara(estado)) return;
    const std::vector<std::int32_t> nudi_leido(store::vista<const std::int32_t>(model::kNudi).begin(),
                                               store::vista<const std::int32_t>(model::kNudi).end());
    std::int32_t antes = 0, despues = 0;
    int dif_inicial = 0, dif_final = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const bool repuesto = store::ESCMDE_A(model::kNudi, nudi_leido) == 0;
        estado.ResumeTiming();
        antes = numera_y_planea();
        if (!repuesto || antes == 0 || !renumera(dif_inicial, dif_final) ||
            (despues = numera_y_planea()) == 0) {
            estado.SkipWithError("a stage failed");
            return;
        }
    }
    cuenta_plan(estado);
    estado.counters["NBANDA_leida"] = antes;
    estado.counters["difNodInicial"] = dif_inicial;
    estado.counters["difNodFinal"] = dif_final;
    estado.counters["NBANDA_renumerada"] = despues;
    estado.counters["limite_6_ny_nz"] = 6.0 * static_cast<double>(estado.range(1) * estado.range(2));
}

// The reference points CA01 of the bars (off each bar's axis: +X for the columns, +Z for the beams) and
// their end releases LN01 (none), which the element stage of rigid-jointed bars reads.
bool pon_referencias(benchmark::State& estado) {
    const analysis::MarcoEspacial marco{.nx = static_cast<int>(estado.range(0)),
                                        .ny = static_cast<int>(estado.range(1)),
                                        .nz = static_cast<int>(estado.range(2))};
    const analysis::DescripcionMarco d = analysis::describe_marco(marco);
    const auto ne = static_cast<int>(d.barras.size());
    if (store::crea<double>("CA01", ne, 3) != 0 || store::crea<std::int32_t>("LN01", ne, 2) != 0) {
        estado.SkipWithError("the reference points do not fit the store");
        return false;
    }
    const auto ca = store::vista<double>("CA01");
    for (int e = 0; e < ne; ++e) {
        const auto& a = d.coordenadas[static_cast<std::size_t>(d.barras[static_cast<std::size_t>(e)][0] - 1)];
        const auto& b = d.coordenadas[static_cast<std::size_t>(d.barras[static_cast<std::size_t>(e)][1] - 1)];
        const bool columna = a[0] == b[0] && a[1] == b[1];
        for (int c = 0; c < 3; ++c)
            ca[static_cast<std::size_t>(c * ne + e)] =
                a[static_cast<std::size_t>(c)] + ((columna ? c == 0 : c == 2) ? 1.0 : 0.0);
    }
    return true;
}

// The file manager on a fresh folder of job files; false when it could not be started.
bool prepara_archivos(benchmark::State& estado) {
    const char* tmp = std::getenv("TMPDIR");
    const std::filesystem::path carpeta =
        std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / "pontrek_bench";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    store::ficheros.DIRTEMP = carpeta.string() + "/";
    constexpr int kUnidadErrores = 61;  // the errors file of the run, in the same folder
    if (fileio::abre(kUnidadErrores, (carpeta / "bench.err").string(), fileio::Forma::formateado,
                     fileio::Estado::unknown) == 0)
        store::ficheros.IUERR = kUnidadErrores;
    if (store::INICIF("PONT", store::ficheros.DIRTEMP.vista()) == 0) return true;
    estado.SkipWithError("the file manager did not start");
    return false;
}

// The process's CPU time, s (the machine may be shared: the stages are measured on one core by it).
double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The elapsed time since an arbitrary start, s.
double pared() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The machine's dense matrix product on one core: C += A B of order 2000 through the BLAS the program is
// linked with, on one thread, the best of three (the machine may be shared); GFLOP/s.
double tasa_dgemm() {
    analysis::blas::inicia();
    if (analysis::blas::trabajo_por_hilo() < 0) return 0.0;
    constexpr int n = 2000;
    std::vector<double> A(static_cast<std::size_t>(n) * n, 0.5), B(A.size(), 0.25), C(A.size(), 1.0);
    double mejor = 0.0;
    for (int vez = 0; vez < 4; ++vez) {
        const double t0 = cpu();
        analysis::blas::dgemm(CblasNoTrans, CblasNoTrans, n, n, n, 1.0, A.data(), n, B.data(), n, 1.0,
                              C.data(), n);
        const double t = cpu() - t0;
        if (vez > 0) mejor = std::max(mejor, 2.0 * n * n * static_cast<double>(n) / t * 1e-9);
    }
    benchmark::DoNotOptimize(C.data());
    return mejor;
}

// The analysis of the frame with its one load case, stage by stage; the CPU and elapsed times (s) in the
// counters.
// Floating-point work of the factorisation: NEQ x NBANDA x (NBANDA - 1) (a full band: every pivot row
// updates the triangle of the NBANDA - 1 rows below it with multiply-adds). Argument 4: the threads of
// the factorisation; with one, its rate over the dgemm rate measured in the same run
// (relacion_dgemm). Argument 5: 1 the blocks' job files as memory files when they fit (the program's rule),
// 0 on disk (a memory budget of one byte).
void BM_Analisis(benchmark::State& estado) {
    const double dgemm = estado.range(3) == 1 ? tasa_dgemm() : 0.0;
    store::configuracion.NHILOS = static_cast<std::int32_t>(estado.range(3));
    if (!prepara(estado) || !prepara_archivos(estado) || !pon_referencias(estado)) return;
    store::configuracion.NHILOS = static_cast<std::int32_t>(estado.range(3));
    analysis::ajustes_plan.memoria = estado.range(4) != 0 ? 0 : 1;
    const std::vector<std::int32_t> nudi_leido(store::vista<const std::int32_t>(model::kNudi).begin(),
                                               store::vista<const std::int32_t>(model::kNudi).end());
    const std::vector<double> coor_leido(store::vista<const double>(model::kCoor).begin(),
                                         store::vista<const double>(model::kCoor).end());
    double t[7] = {}, w[7] = {};  // CPU and elapsed time of each stage
    double c0 = 0.0, p0 = 0.0;
    const auto empieza = [&] {
        c0 = cpu();
        p0 = pared();
    };
    const auto termina = [&](int etapa) {
        t[etapa] = cpu() - c0;
        w[etapa] = pared() - p0;
    };
    for (auto _ : estado) {
        estado.PauseTiming();
        const bool repuesto =
            store::ESCMDE_A(model::kNudi, nudi_leido) == 0 && store::ESCMDD_A(model::kCoor, coor_leido) == 0;
        estado.ResumeTiming();
        int dif_inicial = 0, dif_final = 0, iavis = 1, exito = 1, situacion = 0;
        empieza();
        if (!repuesto || !renumera(dif_inicial, dif_final)) {
            estado.SkipWithError("the renumbering failed");
            return;
        }
        termina(0);
        analysis::MLONG();
        empieza();
        if (numera_y_planea() == 0) {
            estado.SkipWithError("the numbering or the plan failed");
            return;
        }
        termina(1);
        empieza();
        if (analysis::mrELEMS() != 0 || store::estado_general.IESTADO != 0) {
            estado.SkipWithError("the element matrices failed (see bench.err)");
            return;
        }
        termina(2);
        empieza();
        if (analysis::MCVCAR() != 0 || store::estado_general.IESTADO != 0) {
            estado.SkipWithError("the load vectors failed");
            return;
        }
        termina(3);
        empieza();
        analysis::mEnsamMRE(exito, iavis);
        termina(4);
        empieza();
        analysis::MTRIAN(model::estado_no_lineal.PivMin, exito, 1, situacion, 1);
        termina(5);
        empieza();
        analysis::MRESOL(exito, iavis);
        termina(6);
        if (exito == 0 || situacion != 0 || store::estado_general.IESTADO != 0) {
            estado.SkipWithError("the assembly, factorisation or solution failed");
            return;
        }
    }
    const model::EstadoModelo& m = model::estado_modelo;
    cuenta_plan(estado);
    const char* etapas[] = {"t_renumeracion", "t_numeracion_plan", "t_matrices", "t_cargas",
                            "t_ensamblaje",   "t_factorizacion",   "t_solucion"};
    for (int i = 0; i < 7; ++i) {
        estado.counters[etapas[i]] = t[i];
        estado.counters[std::string(etapas[i]) + "_pared"] = w[i];  // elapsed: with threads the CPU adds up
    }
    estado.counters["t_ensamblaje_a_solucion"] = t[4] + t[5] + t[6];
    estado.counters["t_ensamblaje_a_solucion_pared"] = w[4] + w[5] + w[6];
    const double trabajo = static_cast<double>(m.NEQ) * m.NBANDA * (m.NBANDA - 1.0);
    estado.counters["GFLOPs_factorizacion"] = trabajo / t[5] * 1e-9;
    estado.counters["hilos"] = static_cast<double>(estado.range(3));
    estado.counters["bloques_en_memoria"] = analysis::plan_memoria.en_memoria ? 1.0 : 0.0;
    estado.counters["GFLOPs_factorizacion_pared"] = trabajo / w[5] * 1e-9;
    if (dgemm > 0.0) {
        estado.counters["GFLOPs_dgemm_1_nucleo"] = dgemm;
        estado.counters["relacion_dgemm"] = trabajo / t[5] * 1e-9 / dgemm;
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    estado.counters["memoria_pico_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
    analysis::libera_buferes();
}

// The dense kernel: C -= A B with A, B, C of order n (n = 96: 216 KB, in the core's cache), the loops in
// the order i, k, j so that the inner loop runs along contiguous rows, as the compiler vectorises it.
void BM_NucleoDenso(benchmark::State& estado) {
    const auto n = static_cast<std::size_t>(estado.range(0));
    std::vector<double> A(n * n, 0.5), B(n * n, 0.25), C(n * n, 1.0);
    for (auto _ : estado) {
        for (std::size_t i = 0; i < n; ++i) {
            double* __restrict c = C.data() + i * n;
            for (std::size_t k = 0; k < n; ++k) {
                const double a = A[i * n + k];
                const double* __restrict b = B.data() + k * n;
                for (std::size_t j = 0; j < n; ++j) c[j] -= a * b[j];
            }
        }
        benchmark::DoNotOptimize(C.data());
        benchmark::ClobberMemory();
    }
    estado.counters["GFLOPs"] = benchmark::Counter(2.0 * static_cast<double>(n * n * n),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    estado.counters["GFLOPs"].value *= 1e-9;
}

// A fresh copy of the installation tree in $TMPDIR/carpeta, the frame of the arguments written into it
// as Datos/marco.ptk asking for the renumbering, and the program pointed at it headless; its root, or
// empty (the benchmark skipped) when the model file could not be written.
std::filesystem::path instalacion_con_marco(std::string_view carpeta, benchmark::State& estado) {
    namespace fs = std::filesystem;
    const char* tmp = std::getenv("TMPDIR");
    const fs::path raiz = fs::path(tmp != nullptr ? tmp : "/tmp") / carpeta;
    fs::remove_all(raiz);
    fs::copy(fs::path(PONTREK_FUENTES) / "installation", raiz, fs::copy_options::recursive);
    const analysis::MarcoEspacial marco{.nx = static_cast<int>(estado.range(0)),
                                        .ny = static_cast<int>(estado.range(1)),
                                        .nz = static_cast<int>(estado.range(2)),
                                        .renumerar = true};
    if (analysis::escribe_marco(marco, (raiz / "Datos" / "marco.ptk").string()) != 0) {
        estado.SkipWithError("the model file could not be written");
        return {};
    }
    setenv("PONTREK_ROOT", raiz.c_str(), 1);
    setenv("PONTREK_SIN_PANTALLA", "1", 1);
    return raiz;
}

// The whole program, headless, on the frame written as a model file asking for the renumbering, in a
// fresh copy of the installation tree: its CPU time (all threads), the size of the warnings file and the
// files left in "Temporales" after the normal end. Argument 4: the threads of the factorisation
// (written into the configuration file); argument 5: 1 the blocks in memory when they fit (line 18 of the
// configuration 0, the program's rule), 0 on disk (1 MB).
void BM_Programa(benchmark::State& estado) {
    namespace fs = std::filesystem;
    const fs::path raiz = instalacion_con_marco("pontrek_programa", estado);
    if (raiz.empty()) return;
    const std::string modelo = (raiz / "Datos" / "marco.ptk").string();
    double t = 0.0;
    int salida = 0;
    for (auto _ : estado) {
        store::configuracion.NHILOS = static_cast<std::int32_t>(estado.range(3));
        analysis::configuracion_bloques.MEMANAL = estado.range(4) != 0 ? 0 : 1;
        const char* argv[] = {"pontrek2024", modelo.c_str()};
        const double t0 = cpu();
        salida = app::ProgramaPrincipal(2, argv);
        t = cpu() - t0;
    }
    std::uintmax_t avisos = 0;
    for (const auto& archivo : fs::recursive_directory_iterator(raiz / "Resultados"))
        if (archivo.path().extension() == ".avs") avisos += archivo.file_size();
    const auto temporales =  // the installation's placeholder ".keep" is no file of the run
        std::ranges::count_if(fs::directory_iterator(raiz / "Temporales"), [](const fs::directory_entry& a) {
            return !a.path().filename().string().starts_with(".");
        });
    estado.counters["t_cpu_programa"] = t;
    estado.counters["salida"] = salida;
    estado.counters["avisos_MB"] = static_cast<double>(avisos) / 1e6;
    estado.counters["archivos_en_Temporales"] = static_cast<double>(temporales);
    estado.counters["hilos"] = static_cast<double>(estado.range(3));
}

// The second-order analysis (TIPAN "NOLI", GFA "FEST", up to FACM 1 in NINC 20 increments) of the frame
// written as a model file, run by the whole program headless (read, renumber, analyse, listing), and the
// same model analysed linearly for scale. Argument 4: GD (0 "NO", 1 "SI"); argument 5: METAN (0 "INCR",
// 1 "INC1", 2 "INC2"; these two move the nodes whatever GD). Counters: the CPU times and their ratio, the
// accepted levels, equilibrium iterations and factorisations of the levels (the run's own counts), the
// factorisations (each one an element stage, an assembly and a factorisation) and solutions of the whole
// run (the linear start included), and the factor reached.
void BM_SegundoOrden(benchmark::State& estado) {
    namespace fs = std::filesystem;
    const fs::path raiz = instalacion_con_marco("pontrek_segundo_orden", estado);
    if (raiz.empty()) return;
    const std::string lineal = (raiz / "Datos" / "marco.ptk").string();
    const std::string no_lineal = (raiz / "Datos" / "marco_nl.ptk").string();
    {
        std::ifstream entrada(lineal, std::ios::binary);
        std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
        const auto tipo = texto.find("TIPAN = LINE");
        if (tipo == std::string::npos) {
            estado.SkipWithError("the model file has no analysis type");
            return;
        }
        constexpr const char* kMetodos[] = {"INCR", "INC1", "INC2"};
        texto.replace(
            tipo, 12,
            std::string("TIPAN = NOLI\nMETAN = ") + kMetodos[estado.range(4)] +
                "\nGFA = FEST\nNINC = 20\nFACM = 1.0\nGD = " + (estado.range(3) != 0 ? "SI" : "NO"));
        texto.replace(texto.find("IDPR = "), 7, "IDPR = NL");
        std::ofstream salida(no_lineal, std::ios::binary);
        salida << texto;
    }
    int factorizaciones = 0, soluciones = 0;
    const auto factoriza = analysis::modulos_motor.MTRIAN;
    analysis::modulos_motor.MTRIAN = [&](double& pivmin, int& exito, int informe, int& situacion,
                                         int informe2) {
        ++factorizaciones;
        factoriza(pivmin, exito, informe, situacion, informe2);
    };
    const auto resuelve = analysis::modulos_motor.MRESOL;
    analysis::modulos_motor.MRESOL = [&](int& exito, int& iavis) {
        ++soluciones;
        resuelve(exito, iavis);
    };
    double t_lineal = 0.0, t = 0.0;
    int salida = 0;
    for (auto _ : estado) {
        const char* argv_lineal[] = {"pontrek2024", lineal.c_str()};
        double t0 = cpu();
        static_cast<void>(app::ProgramaPrincipal(2, argv_lineal));
        t_lineal = cpu() - t0;
        factorizaciones = soluciones = 0;
        const char* argv[] = {"pontrek2024", no_lineal.c_str()};
        t0 = cpu();
        salida = app::ProgramaPrincipal(2, argv);
        t = cpu() - t0;
    }
    analysis::modulos_motor.MTRIAN = factoriza;
    analysis::modulos_motor.MRESOL = resuelve;
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    estado.counters["t_cpu_segundo_orden"] = t;
    estado.counters["t_cpu_lineal"] = t_lineal;
    estado.counters["razon_al_lineal"] = t / t_lineal;
    estado.counters["salida"] = salida;
    const analysis::CuentasNoLineal& cuentas = analysis::cuentas_no_lineal;
    estado.counters["niveles_aceptados"] = cuentas.niveles;
    estado.counters["iter_equilibrio"] = cuentas.iteraciones;
    estado.counters["factorizaciones_niveles"] = cuentas.factorizaciones;
    estado.counters["factorizaciones"] = factorizaciones;
    estado.counters["soluciones"] = soluciones;
    estado.counters["fccrit"] = nl.fccrit;
}

void marcos(benchmark::internal::Benchmark* b) {
    b->Args({25, 20, 20})->Args({100, 50, 20})->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Numeracion)->Apply(marcos);
BENCHMARK(BM_Renumeracion)->Apply(marcos);
BENCHMARK(BM_Plan)->Apply(marcos);
BENCHMARK(BM_NumeraRenumeraPlanea)->Apply(marcos);
BENCHMARK(BM_Analisis)
    ->Args({20, 12, 12, 1, 1})
    ->Args({25, 20, 20, 1, 0})
    ->Args({25, 20, 20, 1, 1})
    ->Args({25, 20, 20, 4, 0})
    ->Args({25, 20, 20, 4, 1})
    ->Args({100, 50, 20, 1, 1})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_Programa)
    ->Args({15, 10, 20, 1, 1})
    ->Args({25, 20, 20, 1, 0})
    ->Args({25, 20, 20, 1, 1})
    ->Args({25, 20, 20, 4, 0})
    ->Args({25, 20, 20, 4, 1})
    ->Args({40, 34, 25, 1, 1})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_SegundoOrden)
    ->Args({10, 10, 10, 0, 0})
    ->Args({10, 10, 10, 1, 0})
    ->Args({10, 10, 10, 1, 1})
    ->Args({10, 10, 10, 1, 2})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_NucleoDenso)->Arg(96)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

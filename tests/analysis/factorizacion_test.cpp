// tests/analysis/factorizacion_test.cpp: the factorisation MTRIAN: the pivot reference (below it bad, at
// it accepted), the pivot reports naming the equation, its block, the node and the degree of freedom,
// their limit per block, PivMin of the last block, and the job files of a factorisation of several blocks;
// bands wider than a panel, irregular profiles and the engine's own frame solved in one block and in
// several, with 1 and 4 threads, against a dense reference solve.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <limits>
#include <mutex>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/ensamblaje.h"
#include "analysis/equipo_hilos.h"
#include "analysis/generador_marcos.h"
#include "analysis/motor.h"
#include "platform/fileio/memoria.h"
#include "tests/analysis/sistema_prueba.h"
#include "tests/model/modelo_prueba.h"

namespace {

// A diagonal system: one 1 x 1 element per equation of nodes 1..nu (all free), the given diagonal.
void pon_diagonal(const std::vector<double>& diagonal, int neqb) {
    const int nu = (static_cast<int>(diagonal.size()) + 5) / 6;
    prueba::pon_nudos_libres(nu);
    std::vector<prueba::ElementoSistema> elementos;
    for (std::size_t i = 0; i < diagonal.size(); ++i)
        elementos.push_back({{static_cast<std::int32_t>(i + 1)}, {diagonal[i]}});
    model::estado_modelo.NEQ = static_cast<int>(diagonal.size());
    prueba::pon_elementos(elementos, neqb);
}

int cuenta(const std::vector<std::string>& registros, std::string_view texto) {
    int n = 0;
    for (const std::string& r : registros) n += r.find(texto) != std::string::npos ? 1 : 0;
    return n;
}

struct Caso {
    const char* id;
    std::vector<double> diagonal;
    int neqb;
    int estado;            // MTRIAN's status
    double pivmin;         // expected PivMin
    int informes;          // "Pivote <= 0 (" reports
    const char* ecuacion;  // the equation line of the first report ("" none)
    const char* gdl;       // its node line
};

TEST(MTRIAN, PivotsAndReports) {
    const Caso casos[] = {
        {"1x1, a = 2", {2.0}, 0, 0, 2.0, 0, "", ""},
        {"1x1, a = 1e-15",
         {1e-15},
         0,
         2,
         1e-15,
         1,
         "   Ecuación     1 global. Ecuación     1 del bloque   1",
         "   Corresponde al GDL DX del nudo      1"},
        {"1x1, a = 1e-14 exactly", {1e-14}, 0, 0, 1e-14, 0, "", ""},
        {"zero pivot in a middle block",
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 11, 12},
         4,
         2,
         0.0,
         1,
         "   Ecuación     9 global. Ecuación     1 del bloque   3",
         "   Corresponde al GDL DZ del nudo      2"},
        {"negative last pivot",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1},
         4,
         2,
         -1.0,
         1,
         "   Ecuación    12 global. Ecuación     4 del bloque   3",
         "   Corresponde al GDL GZ del nudo      2"},
        {"PivMin of the last block", {0.5, 1, 1, 1, 3, 2, 4, 5}, 4, 0, 2.0, 0, "", ""},
        {"at most 20 reports per block", std::vector<double>(30, -1.0), 0, 2, -1.0, 20,
         "   Ecuación     1 global. Ecuación     1 del bloque   1",
         "   Corresponde al GDL DX del nudo      1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::EntornoSistema entorno;
        pon_diagonal(c.diagonal, c.neqb);
        double pivmin = 0.0;
        EXPECT_EQ(prueba::ensambla_y_factoriza(pivmin), c.estado);
        EXPECT_EQ(pivmin, c.pivmin);
        const auto avs = entorno.registros.avs();
        EXPECT_EQ(cuenta(avs, "   Pivote <= 0 ("), c.informes);
        if (c.informes == 0) continue;
        EXPECT_TRUE(prueba::contiene(avs, "** ERROR ** En la triangularización de la matriz de rigidez"));
        EXPECT_TRUE(prueba::contiene(avs, c.ecuacion));
        EXPECT_TRUE(prueba::contiene(avs, c.gdl));
    }
}

// A bad pivot reaches the later rows it couples with: each of them reports it again (the rows are reduced
// without it); with IMSAN1 off the reports go to the errors file only.
TEST(MTRIAN, BadPivotReportedForTheRowsItReaches) {
    prueba::EntornoSistema entorno;
    store::estado_auxiliar.IMSAN1 = 0;
    prueba::pon_nudos_libres(2);
    prueba::ElementoSistema el{{1, 2, 3}, {1e-15, 1, 1, 1, 5, 0, 1, 0, 5}};
    std::vector<prueba::ElementoSistema> elementos{el};
    for (int j = 4; j <= 12; ++j) elementos.push_back({{j, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}});
    prueba::pon_elementos(elementos, 0);
    double pivmin = 0.0;
    EXPECT_EQ(prueba::ensambla_y_factoriza(pivmin), 2);
    EXPECT_EQ(cuenta(entorno.registros.err(), "   Pivote <= 0 ("), 3);  // its own row, rows 2 and 3
    EXPECT_EQ(cuenta(entorno.registros.avs(), "   Pivote <= 0 ("), 0);
    EXPECT_EQ(analysis::estado_factorizacion.mensajes_errores, 3);
}

TEST(MTRIAN, JobFilesOfSeveralBlocks) {
    prueba::EntornoSistema entorno;
    prueba::pon_nudos_libres(10);
    prueba::pon_elementos(prueba::cadena(10, 3, 2), 10);  // NBANDA 24, e = 3
    int exito = 1, iavis = 1, estado = 0;
    analysis::mEnsamMRE(exito, iavis);
    EXPECT_TRUE(entorno.existe("RIBL"));
    double pivmin = 0.0;
    analysis::MTRIAN(pivmin, exito, 1, estado, 1);
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(exito, 1);
    for (const char* borrado : {"RIBL", "AUX1", "AUX2"}) EXPECT_FALSE(entorno.existe(borrado)) << borrado;
    EXPECT_TRUE(entorno.existe("RITB"));
    EXPECT_FALSE(store::EXISTE_B(analysis::kLoco));
    EXPECT_TRUE(analysis::buferes_banda.Kred.empty());
    // Without RIBL the factorisation of several blocks fails with its message.
    analysis::MTRIAN(pivmin, exito, 1, estado, 1);
    EXPECT_EQ(estado, 1);
    EXPECT_EQ(exito, 0);
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(), "   Falta la matriz de rigidez RIBL"));
    // A new assembly replaces the matrix: the factors of the one before go with it.
    EXPECT_TRUE(entorno.existe("RITB"));
    exito = 1;
    analysis::mEnsamMRE(exito, iavis);
    EXPECT_EQ(exito, 1);
    EXPECT_TRUE(entorno.existe("RIBL"));
    EXPECT_FALSE(entorno.existe("RITB"));
}

// Two-node elements joining node i to a node 1..salto_max further on, chosen at random: every node is
// reached, the profile of the rows varies along the band.
std::vector<prueba::ElementoSistema> cadena_irregular(int nu, int salto_max, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> salto(1, salto_max);
    std::vector<prueba::ElementoSistema> elementos;
    for (int i = 1; i < nu; ++i) {
        prueba::ElementoSistema el;
        for (const int nudo : {i, std::min(nu, i + salto(azar))})
            for (int j = 1; j <= 6; ++j) el.ecuaciones.push_back(6 * (nudo - 1) + j);
        el.K = prueba::matriz_definida(12, azar);
        elementos.push_back(std::move(el));
    }
    return elementos;
}

// Whether a job file of the element (the name's end, "RITB.") is on disk in the folder.
bool archivo_en_disco(std::string_view final, const std::filesystem::path& carpeta) {
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
        if (entrada.path().filename().string().ends_with(final)) return true;
    return false;
}

// Bands wider than a panel (so several panels and their updates of the rows below), regular and
// irregular profiles, one block and several (the following blocks in rgb, or through AUX1 and AUX2),
// with 1 and 4 threads, the job files of several blocks on disk and in memory, and three load cases
// (solved together by the threads): the displacements of every case equal a dense Gaussian elimination
// to 1e-12 relative, and neither the threads nor the road change anything at all.
TEST(MTRIAN, WideBandsAgreeWithDenseSolve) {
    constexpr int kCasos = 3;
    struct Plan {
        const char* id;
        int nu, salto;
        bool irregular;
        int neqb;  // 0: one block
    };
    const Plan planes[] = {
        {"band 186, one block", 60, 30, false, 0},
        {"band 186, e = 1", 60, 30, false, 200},
        {"band 186, e = 2", 60, 30, false, 100},
        {"band 186, e = 4, last block short", 60, 30, false, 55},
        {"irregular profile, one block", 70, 40, true, 0},
        {"irregular profile, e = 3", 70, 40, true, 110},
    };
    for (const Plan& p : planes) {
        std::vector<double> un_hilo;
        for (const auto& [hilos, en_memoria] : {std::pair{1, false}, {4, false}, {1, true}, {4, true}}) {
            SCOPED_TRACE(std::string(p.id) + ", threads " + std::to_string(hilos) +
                         (en_memoria ? ", memory" : ", disk"));
            prueba::EntornoSistema entorno;
            store::configuracion.NHILOS = hilos;
            prueba::pon_nudos_libres(p.nu);
            const auto elementos =
                p.irregular ? cadena_irregular(p.nu, p.salto, 5) : prueba::cadena(p.nu, p.salto, 3);
            prueba::pon_elementos(elementos, p.neqb);
            analysis::plan_memoria.en_memoria = en_memoria && model::estado_modelo.NBLOQS > 1;
            const int neq = model::estado_modelo.NEQ;
            ASSERT_GT(model::estado_modelo.NBANDA, analysis::kPanelPivotes);
            // three load cases, solved together by the threads: each against its own dense solve
            model::estado_modelo.NECS = kCasos;
            std::vector<std::vector<double>> f(kCasos, std::vector<double>(static_cast<std::size_t>(neq)));
            for (int c = 0; c < kCasos; ++c) {
                for (int i = 0; i < neq; ++i)
                    f[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] =
                        std::sin(0.37 * (c + 1) * i) + 0.1 * c;
                prueba::pon_carga(c + 1, f[static_cast<std::size_t>(c)]);
            }
            double pivmin = 0.0;
            ASSERT_EQ(prueba::ensambla_y_factoriza(pivmin), 0);
            int exito = 1, iavis = 1;
            analysis::MRESOL(exito, iavis);
            ASSERT_EQ(exito, 1);
            const auto K = prueba::matriz_densa(elementos, neq);
            std::vector<double> todos;
            for (int c = 0; c < kCasos; ++c) {
                const auto de = prueba::dobles("DE0" + std::to_string(c + 1));
                EXPECT_LT(prueba::diferencia_relativa(
                              de, prueba::resuelve_denso(K, f[static_cast<std::size_t>(c)])),
                          1e-12)
                    << c + 1;
                todos.insert(todos.end(), de.begin(), de.end());
            }
            if (un_hilo.empty())
                un_hilo = todos;
            else
                EXPECT_EQ(todos, un_hilo);
        }
    }
}

// A band so wide that each strip of a panel's update is cut into several pieces of rows (the threads share
// them): every load case solves K x = f to a residual at rounding level, with the same values for 1 and 4
// threads and on both roads. The residual is taken element by element (a dense solve of this order would
// take minutes).
TEST(MTRIAN, BandsWiderThanAPieceOfRowsSolveTheirSystem) {
    constexpr int kSalto = 140;  // band 6 x 141 = 846: strips of 128 columns reach 845 rows
    struct Plan {
        const char* id;
        int neqb;  // 0: one block
    };
    for (const Plan& p : {Plan{"one block", 0}, Plan{"e = 1", 900}, Plan{"e = 2, last block short", 500}}) {
        std::vector<double> un_hilo;
        for (const auto& [hilos, en_memoria] : {std::pair{1, false}, {4, false}, {1, true}, {4, true}}) {
            SCOPED_TRACE(std::string(p.id) + ", threads " + std::to_string(hilos) +
                         (en_memoria ? ", memory" : ", disk"));
            prueba::EntornoSistema entorno;
            store::configuracion.NHILOS = hilos;
            constexpr int kNudos = 3 * kSalto + 20;
            prueba::pon_nudos_libres(kNudos);
            const auto elementos = prueba::cadena(kNudos, kSalto, 11);
            prueba::pon_elementos(elementos, p.neqb);
            analysis::plan_memoria.en_memoria = en_memoria && model::estado_modelo.NBLOQS > 1;
            const int neq = model::estado_modelo.NEQ;
            ASSERT_GT(model::estado_modelo.NBANDA, analysis::kPanelPivotes + 512 + 128);
            model::estado_modelo.NECS = 1;
            std::vector<double> f(static_cast<std::size_t>(neq));
            for (int i = 0; i < neq; ++i) f[static_cast<std::size_t>(i)] = std::cos(0.23 * i) + 0.5;
            prueba::pon_carga(1, f);
            double pivmin = 0.0;
            ASSERT_EQ(prueba::ensambla_y_factoriza(pivmin), 0);
            int exito = 1, iavis = 1;
            analysis::MRESOL(exito, iavis);
            ASSERT_EQ(exito, 1);
            const auto x = prueba::dobles("DE01");
            ASSERT_EQ(std::ssize(x), neq);
            std::vector<double> Kx(static_cast<std::size_t>(neq), 0.0);
            for (const auto& el : elementos) {
                const auto n = el.ecuaciones.size();
                for (std::size_t k = 0; k < n; ++k)
                    for (std::size_t l = 0; l < n; ++l)
                        Kx[static_cast<std::size_t>(el.ecuaciones[k] - 1)] +=
                            el.K[k * n + l] * x[static_cast<std::size_t>(el.ecuaciones[l] - 1)];
            }
            EXPECT_LT(prueba::diferencia_relativa(Kx, f), 1e-12);
            if (un_hilo.empty())
                un_hilo = x;
            else
                EXPECT_EQ(x, un_hilo);
        }
    }
}

// A bad pivot inside a band wider than a panel, in the second panel of the second block: it is reported
// once (its row couples with nothing), at its own equation, with 1 and with 4 threads.
TEST(MTRIAN, BadPivotInAWideBandReportedAtItsEquation) {
    for (const int hilos : {1, 4}) {
        SCOPED_TRACE(hilos);
        prueba::EntornoSistema entorno;
        store::configuracion.NHILOS = hilos;
        constexpr int kMala = 430;  // block 2 of 300 equations, its row 130: the block's second panel
        prueba::pon_nudos_libres(100);
        auto elementos = prueba::cadena(100, 30, 9);
        for (auto& el : elementos)
            for (auto& ec : el.ecuaciones)
                if (ec == kMala) ec = 0;
        std::vector<double> K(144, 0.0);
        K[0] = 1e-15;
        std::vector<std::int32_t> sola(12, 0);
        sola[0] = kMala;
        elementos.push_back({sola, K});
        prueba::pon_elementos(elementos, 300);
        ASSERT_EQ(model::estado_modelo.NBLOQS, 2);
        double pivmin = 0.0;
        EXPECT_EQ(prueba::ensambla_y_factoriza(pivmin), 2);
        const auto avs = entorno.registros.avs();
        EXPECT_EQ(cuenta(avs, "   Pivote <= 0 ("), 1);
        EXPECT_TRUE(prueba::contiene(avs, "   Ecuación   430 global. Ecuación   130 del bloque   2"));
        EXPECT_TRUE(prueba::contiene(avs, "   Corresponde al GDL GX del nudo     72"));
    }
}

// The engine's own frame (5 x 5 x 3 nodes, half band 156: two panels) written as a model file, read by
// the model reader and analysed by the driver with the mode word, the plan's budget (0: the program's),
// the threads and the memory budget of the blocks (1 byte: their job files on disk). The program state is
// reset first (reinicia, before the run's records are opened).
void reinicia() {
    prueba::reinicia_todo();
    analysis::reinicia_estado_analisis();
    analysis::reinicia_ajustes_plan();
}
void analiza_marco(const prueba::Registros& registros, std::string_view modo, std::int64_t presupuesto,
                   int hilos, std::int64_t memoria, int casos = 1) {
    analysis::conecta_modelo();
    ASSERT_EQ(store::INICIF("PONT", registros.carpeta().ruta().string() + "/"), 0);
    const std::string ruta = registros.carpeta().archivo("marco.ptk");
    ASSERT_EQ(analysis::escribe_marco({.nx = 5, .ny = 5, .nz = 3, .casos = casos}, ruta), 0);
    prueba::abre_como_modelo(ruta);
    model::MLDATOS(0);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    store::configuracion.NHILOS = hilos;
    analysis::ajustes_plan.presupuesto = presupuesto;
    analysis::ajustes_plan.memoria = memoria;
    analysis::KORVAN(modo);
    int iavis = 1;
    analysis::KORVAN_EJEC(iavis);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(registros.avs());
    ASSERT_EQ(model::estado_modelo.NBANDA, 156);
    prueba::prefijo_motor();
}

constexpr std::int64_t kMemoriaAmplia = std::int64_t{1} << 30;  // bytes: the blocks always fit

// The frame analysed in one block, and with budgets that give blocks of 140 (3 blocks, e = 2) and 60
// (5 blocks, e = 3) equations, NEQB0 = trunc(0.4 B / (8 x 156)), with 1 and 4 threads, the job files of
// several blocks on disk and in memory: every run's displacements equal the dense solve of the assembled
// matrix (the one-block store copy Kred) with the load vector VC01, and the two roads give the same
// displacements to the bit. The memory road leaves no job file on disk. The memory of the band buffers
// goes back to the system at the end of each run.
TEST(MTRIAN, EngineFrameAgreesWithDenseSolve) {
    std::vector<double> K, f, en_disco;
    int neq = 0;
    for (const std::int64_t presupuesto : {std::int64_t{0}, std::int64_t{436800}, std::int64_t{187200}})
        for (const int hilos : {1, 4})
            for (const bool en_memoria : {false, true}) {
                SCOPED_TRACE("budget " + std::to_string(presupuesto) + ", threads " + std::to_string(hilos) +
                             (en_memoria ? ", blocks in memory" : ", blocks on disk"));
                reinicia();
                const prueba::Registros registros;
                analiza_marco(registros, "ANALISIS", presupuesto, hilos, en_memoria ? kMemoriaAmplia : 1);
                if (::testing::Test::HasFatalFailure()) return;
                const model::EstadoModelo& m = model::estado_modelo;
                EXPECT_EQ(m.NBLOQS, presupuesto == 0 ? 1 : presupuesto == 436800 ? 3 : 5);
                EXPECT_EQ(analysis::plan_memoria.en_memoria, en_memoria && m.NBLOQS > 1);
                int existe = 0;
                ASSERT_EQ(store::EXISTF(analysis::kArchivoRitb, existe), 0);
                EXPECT_EQ(existe, m.NBLOQS > 1 ? 1 : 0);
                EXPECT_EQ(archivo_en_disco("RITB.", registros.carpeta().ruta()), m.NBLOQS > 1 && !en_memoria);
                // The band buffers' memory is given back at the end; one block keeps its factorisation in
                // Kred.
                const auto& bf = analysis::buferes_banda;
                EXPECT_EQ(bf.Kred.capacity(), m.NBLOQS > 1 ? 0U : static_cast<std::size_t>(m.NEQ) * m.NBANDA);
                EXPECT_LE(bf.rgb.capacity(), 1U);
                if (presupuesto == 0 && hilos == 1) {
                    neq = m.NEQ;
                    const auto copia =
                        prueba::dobles(analysis::kKred);  // column c of the band: (c - 1) NEQ + r
                    ASSERT_EQ(copia.size(), static_cast<std::size_t>(neq) * m.NBANDA);
                    K.assign(static_cast<std::size_t>(neq) * neq, 0.0);
                    for (int r = 0; r < neq; ++r)
                        for (int c = 0; c < m.NBANDA && r + c < neq; ++c) {
                            const double a = copia[static_cast<std::size_t>(c) * neq + r];
                            K[static_cast<std::size_t>(r) * neq + r + c] =
                                K[static_cast<std::size_t>(r + c) * neq + r] = a;
                        }
                    f = prueba::dobles("VC01");
                }
                ASSERT_EQ(m.NEQ, neq);
                const std::vector<double> de = prueba::dobles("DE01");
                EXPECT_LT(prueba::diferencia_relativa(de, prueba::resuelve_denso(K, f)), 1e-12);
                if (!en_memoria)
                    en_disco = de;
                else
                    EXPECT_EQ(de, en_disco);
            }
}

// What an analysis of the frame leaves that must not depend on the threads: the assembled blocks (the
// frame assembled again after the analysis: the band buffer of one block, the records of RIBL of
// several), then per load case the displacements, nodal forces, reactions, element forces and stresses.
std::vector<std::vector<double>> resultados_marco(int casos) {
    std::vector<std::vector<double>> r;
    int exito = 1, iavis = 1;
    analysis::mEnsamMRE(exito, iavis);
    EXPECT_EQ(exito, 1);
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NBLOQS == 1) {
        r.emplace_back(analysis::buferes_banda.Kred.begin(), analysis::buferes_banda.Kred.end());
    } else {
        int unidad = 0;
        EXPECT_EQ(store::ABRE(analysis::kArchivoRibl, 'U', unidad), 0);
        for (int b = 1; b <= m.NBLOQS; ++b) {
            std::vector<double> bloque(static_cast<std::size_t>(m.NEQB) * m.NBANDA);
            EXPECT_EQ(fileio::lee_sin_formato(unidad, {std::as_writable_bytes(std::span(bloque))}), 0) << b;
            r.push_back(std::move(bloque));
        }
        EXPECT_EQ(store::CIERRA(analysis::kArchivoRibl), 0);
    }
    analysis::libera_buferes();
    for (int caso = 1; caso <= casos; ++caso)
        for (const char* base : {"DE", "FU", "RE", "ES", "TE"}) {
            std::string nombre = base;
            nombre += static_cast<char>('0' + caso / 10);
            nombre += static_cast<char>('0' + caso % 10);
            r.push_back(prueba::dobles(nombre));
            EXPECT_FALSE(r.back().empty()) << nombre;
        }
    return r;
}

// The frame with three load cases in one block and in five, with the blocks' job files on disk and in
// memory, analysed with 1, 2 and 4 threads: the assembled blocks and every result equal those of one
// thread to the bit. The threads share the assembly's rows in ranges (16 with 4 threads over rows of 156
// coefficients): a row lost or added twice at the edge of a range changes the blocks.
TEST(MTRIAN, EngineFrameTheSameWithAnyThreads) {
    constexpr int kCasos = 3;
    for (const std::int64_t presupuesto : {std::int64_t{0}, std::int64_t{187200}})
        for (const std::int64_t memoria : {std::int64_t{1}, kMemoriaAmplia}) {
            std::vector<std::vector<double>> un_hilo;
            for (const int hilos : {1, 2, 4}) {
                SCOPED_TRACE("budget " + std::to_string(presupuesto) + ", memory " + std::to_string(memoria) +
                             ", threads " + std::to_string(hilos));
                reinicia();
                const prueba::Registros registros;
                analiza_marco(registros, "ANALISIS", presupuesto, hilos, memoria, kCasos);
                if (::testing::Test::HasFatalFailure()) return;
                ASSERT_EQ(model::estado_modelo.NECS, kCasos);
                ASSERT_EQ(model::estado_modelo.NBLOQS, presupuesto == 0 ? 1 : 5);
                const auto r = resultados_marco(kCasos);
                if (hilos == 1) {
                    un_hilo = r;
                    continue;
                }
                ASSERT_EQ(r.size(), un_hilo.size());
                for (std::size_t i = 0; i < r.size(); ++i) EXPECT_TRUE(r[i] == un_hilo[i]) << "item " << i;
            }
        }
}

// The analyses of an optimiser's designs ("OPT_") keep the memory of the blocks for the next design, on
// both roads (five blocks here): the second design takes no memory that the first did not leave (the
// pieces of the job files' records, kept; no band buffer), and each gives the displacements of the analysis
// before them to the bit.
TEST(MTRIAN, DesignAnalysesKeepTheirMemory) {
    for (const std::int64_t memoria : {std::int64_t{1}, kMemoriaAmplia}) {
        SCOPED_TRACE(memoria);
        reinicia();
        const prueba::Registros registros;
        analiza_marco(registros, "ANALISIS", 187200, 1, memoria);
        if (::testing::Test::HasFatalFailure()) return;
        const model::EstadoModelo& m = model::estado_modelo;
        ASSERT_EQ(m.NBLOQS, 5);
        EXPECT_EQ(analysis::buferes_banda.Kred.capacity(), 0U);
        EXPECT_EQ(analysis::trabajo_factorizacion.ventana.capacity(), 0U);  // given back after an analysis
        const std::vector<double> analisis = prueba::dobles("DE01");
        // where the factorisation's work space lies: the same in every design's analysis
        const auto trabajo = [] {
            const analysis::TrabajoFactorizacion& t = analysis::trabajo_factorizacion;
            std::vector<std::pair<const double*, std::size_t>> donde;
            for (const auto* b : {&t.paneles[0], &t.paneles[1], &t.escalados[0], &t.escalados[1], &t.ventana})
                donde.emplace_back(b->data(), b->capacity());
            for (const auto& b : t.teselas) donde.emplace_back(b.data(), b.capacity());
            return donde;
        };
        decltype(trabajo()) primero;
        for (int diseno = 1; diseno <= 2; ++diseno) {
            const std::size_t vivos = fileio::bytes_piezas().vivos;
            fileio::reinicia_pico_piezas();
            ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
            analysis::KORVAN("OPT_");
            int iavis = 1;
            analysis::KORVAN_EJEC(iavis);
            ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(registros.avs());
            EXPECT_EQ(analysis::buferes_banda.Kred.capacity(), 0U);
            EXPECT_EQ(analysis::buferes_banda.rgb.capacity(), 0U);
            EXPECT_GE(fileio::bytes_piezas().vivos, 2 * analysis::bytes_ritb());
            EXPECT_GT(analysis::trabajo_factorizacion.ventana.capacity(), 0U);
            if (diseno == 1) primero = trabajo();
            if (diseno == 2) {
                EXPECT_EQ(fileio::bytes_piezas().pico, vivos);
                EXPECT_EQ(trabajo(), primero);
            }
            prueba::prefijo_motor();
            EXPECT_EQ(prueba::dobles("DE01"), analisis);
        }
    }
}

// The blocks of several live in the pieces of their job files' records and in nothing else: the frame
// assembled, factorised and solved again after its analysis (3 blocks, e = 2; 5 blocks, e = 3), on both
// roads, with 1 and 4 threads, keeps no band buffer at any stage, and the memory of the pieces stays within
// the blocks plus two: the job files in memory hold each block once, the disk road passes two pieces
// around. The displacements are those of the analysis to the
// bit.
TEST(MTRIAN, BlocksOfSeveralLiveInTheirRecordsOnly) {
    for (const std::int64_t presupuesto : {std::int64_t{436800}, std::int64_t{187200}})
        for (const std::int64_t memoria : {std::int64_t{1}, kMemoriaAmplia})
            for (const int hilos : {1, 4}) {
                SCOPED_TRACE("budget " + std::to_string(presupuesto) + ", memory " + std::to_string(memoria) +
                             ", threads " + std::to_string(hilos));
                reinicia();
                const prueba::Registros registros;
                analiza_marco(registros, "ANALISIS", presupuesto, hilos, memoria);
                if (::testing::Test::HasFatalFailure()) return;
                const model::EstadoModelo& m = model::estado_modelo;
                ASSERT_EQ(m.NBLOQS, presupuesto == 436800 ? 3 : 5);
                ASSERT_EQ(analysis::plan_memoria.en_memoria, memoria > 1);
                const std::vector<double> analisis = prueba::dobles("DE01");
                // the memory of the pieces from here on, without what memory files of other tests hold
                ASSERT_EQ(store::BORRAF(analysis::kArchivoRitb), 0);
                fileio::suelta_memoria();
                const std::size_t otros = fileio::bytes_piezas().vivos;
                fileio::reinicia_pico_piezas();
                std::size_t buferes = 0;  // the most the band buffers held after a stage, bytes
                const auto mide = [&] {
                    const auto& bf = analysis::buferes_banda;
                    buferes = std::max(buferes, (bf.Kred.capacity() + bf.rgb.capacity()) * sizeof(double));
                };
                int exito = 1, iavis = 1, estado = 0;
                double pivmin = 0.0;
                analysis::mEnsamMRE(exito, iavis);
                mide();
                analysis::MTRIAN(pivmin, exito, 1, estado, 1);
                mide();
                EXPECT_EQ(analysis::trabajo_factorizacion.ventana.capacity(),
                          0U);  // no design comes back for it
                analysis::MRESOL(exito, iavis);
                mide();
                ASSERT_EQ(exito, 1);
                ASSERT_EQ(estado, 0);
                EXPECT_EQ(buferes, 0U);
                const std::size_t bloques = static_cast<std::size_t>(m.NBLOQS + 2) * analysis::bytes_bloque();
                EXPECT_LE(fileio::bytes_piezas().pico - otros + buferes, bloques);
                EXPECT_EQ(prueba::dobles("DE01"), analisis);
            }
}

// The rows of a short last block past the matrix are left as the piece had them on the memory road (only
// a job file on disk has them cleared): nothing reads them. Every spare piece filled with NaN before the
// frame is assembled, factorised and solved again: the displacements are those of the analysis to the bit.
TEST(MTRIAN, RowsPastTheMatrixAreNeverRead) {
    for (const std::int64_t memoria : {std::int64_t{1}, kMemoriaAmplia})
        for (const int hilos : {1, 4}) {
            SCOPED_TRACE("memory " + std::to_string(memoria) + ", threads " + std::to_string(hilos));
            reinicia();
            const prueba::Registros registros;
            analiza_marco(registros, "ANALISIS", 436800, hilos, memoria);
            if (::testing::Test::HasFatalFailure()) return;
            const model::EstadoModelo& m = model::estado_modelo;
            ASSERT_EQ(m.NBLOQS, 3);
            ASSERT_NE(m.NEQ % m.NEQB, 0);  // a short last block
            const std::vector<double> analisis = prueba::dobles("DE01");
            ASSERT_EQ(store::BORRAF(analysis::kArchivoRitb), 0);
            std::vector<fileio::PiezaMemoria> envenenadas;
            for (int k = 0; k < m.NBLOQS + 2; ++k) {
                envenenadas.push_back(fileio::pieza_libre(analysis::bytes_ritb()));
                std::ranges::fill(envenenadas.back().como<double>(analysis::bytes_ritb() / sizeof(double)),
                                  std::numeric_limits<double>::quiet_NaN());
            }
            for (auto& pieza : envenenadas) fileio::devuelve_pieza(pieza);
            int exito = 1, iavis = 1, estado = 0;
            double pivmin = 0.0;
            analysis::mEnsamMRE(exito, iavis);
            analysis::MTRIAN(pivmin, exito, 1, estado, 1);
            analysis::MRESOL(exito, iavis);
            ASSERT_EQ(exito, 1);
            ASSERT_EQ(estado, 0);
            EXPECT_EQ(prueba::dobles("DE01"), analisis);
        }
}

// Without a thread count of its own the factorisation takes the cores the process may run on: a run
// pinned to one core starts no workers that would only take turns on it.
TEST(hilos_factorizacion, TheCoresTheProcessMayRunOn) {
    cpu_set_t antes;
    ASSERT_EQ(sched_getaffinity(0, sizeof antes, &antes), 0);
    int primero = 0;
    while (!CPU_ISSET(primero, &antes)) ++primero;
    const std::int32_t nhilos = store::configuracion.NHILOS;
    store::configuracion.NHILOS = 0;
    EXPECT_EQ(analysis::hilos_factorizacion(), std::clamp(CPU_COUNT(&antes), 1, analysis::kMaxHilos));
    cpu_set_t uno;
    CPU_ZERO(&uno);
    CPU_SET(primero, &uno);
    ASSERT_EQ(sched_setaffinity(0, sizeof uno, &uno), 0);
    EXPECT_EQ(analysis::hilos_factorizacion(), 1);
    store::configuracion.NHILOS = 3;
    EXPECT_EQ(analysis::hilos_factorizacion(), 3);  // a count of its own is kept
    ASSERT_EQ(sched_setaffinity(0, sizeof antes, &antes), 0);
    store::configuracion.NHILOS = nhilos;
}

// The caller's own work between the first tasks and the rest: it starts once tasks 0..previas - 1 are
// done, on the caller's thread, while the workers already go on with the later tasks; every task runs once.
TEST(EquipoHilos, TheCallersWorkRunsAfterTheFirstTasksWhileTheOthersGoOn) {
    for (const int hilos : {1, 2, 4})
        for (const auto& [ntareas, previas] : {std::pair{7, 0}, {7, 2}, {7, 6}, {7, 7}, {1, 1}, {2, 0}}) {
            SCOPED_TRACE(std::to_string(hilos) + " threads, " + std::to_string(ntareas) + " tasks, " +
                         std::to_string(previas) + " before the caller's work");
            analysis::EquipoHilos equipo(hilos);
            std::mutex cerrojo;
            std::condition_variable hecha;
            std::vector<int> veces(static_cast<std::size_t>(ntareas), 0);
            std::vector<int> orden;  // tasks in the order they ended; -1: the caller's work
            int tardias = 0;         // tasks from previas on already done
            std::thread::id quien;   // the thread of the caller's work
            equipo.reparte(
                ntareas,
                [&](int t, int) {
                    const std::scoped_lock bloqueo(cerrojo);
                    ++veces[static_cast<std::size_t>(t)];
                    orden.push_back(t);
                    if (t >= previas) ++tardias;
                    hecha.notify_all();
                },
                previas,
                [&] {
                    std::unique_lock bloqueo(cerrojo);
                    // with workers and two or more later tasks, one of them ends while the caller waits here
                    if (hilos > 1 && ntareas - previas >= 2) {
                        EXPECT_TRUE(
                            hecha.wait_for(bloqueo, std::chrono::seconds(20), [&] { return tardias > 0; }));
                    }
                    orden.push_back(-1);
                    quien = std::this_thread::get_id();
                });
            EXPECT_EQ(veces, std::vector<int>(veces.size(), 1));
            const auto suya = std::ranges::find(orden, -1);
            ASSERT_NE(suya, orden.end());
            for (int t = 0; t < previas; ++t) EXPECT_LT(std::ranges::find(orden, t), suya) << "task " << t;
            EXPECT_EQ(quien, std::this_thread::get_id());
        }
}

// A task that finds no memory, on a worker or on the caller's thread, or the caller's own work that does:
// the caller gets the exception once every other task has run (no thread ends the program), and the team
// serves the next call.
TEST(EquipoHilos, ATaskWithoutMemoryRaisesItInTheCallerAfterTheOthers) {
    for (const int hilos : {1, 2, 4})
        for (const int fallida : {0, 5, -1}) {  // -1: the caller's own work
            SCOPED_TRACE(std::to_string(hilos) + " threads, failing task " + std::to_string(fallida));
            analysis::EquipoHilos equipo(hilos);
            std::mutex cerrojo;
            std::vector<int> veces(8, 0);
            const auto tarea = [&](int t, int) {
                {
                    const std::scoped_lock bloqueo(cerrojo);
                    ++veces[static_cast<std::size_t>(t)];
                }
                if (t == fallida) throw std::bad_alloc();
            };
            EXPECT_THROW(equipo.reparte(8, tarea, 2,
                                        [&] {
                                            if (fallida < 0) throw std::bad_alloc();
                                        }),
                         std::bad_alloc);
            if (hilos > 1) {
                EXPECT_EQ(veces, std::vector<int>(8, 1));
            }
            int hechas = 0;
            equipo.reparte(8, [&](int, int) {
                const std::scoped_lock bloqueo(cerrojo);
                ++hechas;
            });
            EXPECT_EQ(hechas, 8);
        }
}

}  // namespace

// Tests of graphs/resultados_ag.cpp on stand-in evaluations: the store's creation, release and refusal
// (the run then ends at once), the report of a population without a valid individual (rows, lines,
// general-notation fields worked out by hand), the restriction rows at 998 and 999 values with the
// warning once, the status bar of generations 1 and 2, the messages switch, the running maxima over
// two runs, and the final report with and without a valid design.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "graphs/graphs.h"
#include "model/estado.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "store/ganchos.h"
#include "store/servicios.h"
#include "tests/design/diseno_prueba.h"
#include "tests/graphs/ag_prueba.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;
using heuristica::kD;
using heuristica::kT;
using heuristica::kU;

// Fixture for the genetic algorithm's report. SetUp gives a run of 3 generations, 4 individuals
// and 3 variables and then creates the result tables. Each test loads a user or finite-element
// problem, sets IGEN and calls InformeAG, then reads the tables, the printed lines in lineas_ and
// the evaluations logged in individuos_ and disenos_.
class Informe : public prueba::EvaluacionAG {
  protected:
    void SetUp() override {
        prueba::EvaluacionAG::SetUp();
        // Replaces the final results service with a counter, so a test can tell whether the final
        // report ran and how many times.
        graphs::servicios_ag.MP_RESU = [this] { ++resultados_finales_; };
        auto& p = heuristica::params_ag;
        // The sizes must be set before MemResultadosAG("CREA") below, which dimensions the tables
        // from them: a test that changes MAXGEN has to create the tables again.
        p.MAXGEN = 3;
        p.NPOPSIZ = 4;
        p.NPARAM = 3;
        p.JMEJOR = 3;
        p.FREFAG = 123.0;
        p.APTMED = 7.5;
        p.FMEDAG = 140.0;
        // The current individual is 0.5, 1.0, 1.5, indexed from 1. The tests look for these
        // numbers in the variable tables and in the logged designs.
        for (int j = 1; j <= 3; ++j) heuristica::poblacion_ag.VDIND[j] = 0.5 * j;
        graphs::MemResultadosAG("CREA");
    }
    void TearDown() override {
        prueba::EvaluacionAG::TearDown();
        // Drops the clock that BarraDeEstado installs, so that a fixed time does not reach later
        // tests, even when an assertion ends that test early.
        os::fija_cpu(nullptr);
    }
    // A user problem of 3 variables and 2 restrictions (0.3 and -0.2, the second violated).
    static void problema_usuario() {
        // Calls the base function of the same name, which this one hides, and then adds the
        // restriction figures.
        prueba::EvaluacionAG::problema_usuario();
        auto& e = heuristica::estado_penal_ag;
        // The fields must agree with each other, since the report prints them as given: a negative
        // value is a violation, so of 0.3 and -0.2 the worst is -0.2 at position 2, one is
        // violated and the violated sum is also -0.2.
        e.clase[kU].RMODAG[1] = 0.3;
        e.clase[kU].RMODAG[2] = -0.2;
        e.clase[kU].peor = -0.2;
        e.clase[kU].posicion = 2;
        e.clase[kU].suma = -0.2;
        e.NVIOL[kU] = 1;
        heuristica::params_ag.TOLU = 0.01;
    }
    // A finite-element problem of 2 property and 1 geometry variables.
    static void problema_toef() {
        store::control_problema.IDPU = "TOEF";
        prueba::prefijo_programa();
        // The split decides where the individual goes: with 2 property and 1 geometry variables,
        // 0.5 and 1.0 go to VPRAG and 1.5 to VGEAG.
        prueba::crea_array<std::int32_t>(problema::kVariablesPropiedad, {2}, 1);
        prueba::crea_array<std::int32_t>(problema::kVariablesGeometria, {1}, 1);
    }
    int resultados_finales_ = 0;
};

TEST_F(Informe, MemResultadosAG_CreaBorraYFalta) {
    const auto& r = graphs::resultados_ag;
    EXPECT_EQ(r.NGENRES, 3);
    EXPECT_EQ(r.POBAG.size(), 3u * 4u * 3u);
    // Restriction tables have 999 columns per generation whatever the problem's own count, while
    // POBAG follows the population and variable counts.
    EXPECT_EQ(r.RTEAG.size(), 3u * 999u);
    EXPECT_EQ(r.ESTAG.size(), 3u * 11u);
    // As many zeros as cells: every table starts cleared, so a generation not yet reported reads
    // as zeros.
    for (const auto* t : {&r.RTEAG, &r.RESAG, &r.RDEAG, &r.RUSAG})
        EXPECT_EQ(std::count(t->begin(), t->end(), 0.0f), 3 * 999);
    graphs::variables_ag(2, 4, std::vector<float>{1.0f, 2.0f, 3.0f});
    // The individual varies fastest, then the variable, then the generation: (i - 1) + (j - 1) x 4
    // + (g - 1) x 12, here 3 + 8 + 12 = 23 of 36 cells.
    EXPECT_EQ(r.POBAG[3 + 2 * 4 + 1 * 12], 3.0f);          // (g 2, i 4, j 3)
    graphs::variables_ag(4, 1, std::vector<float>{9.0f});  // beyond MAXGEN: not kept
    // An unknown mode leaves the tables as they were; only "BORRA" empties them and sets NGENRES
    // back to 0.
    graphs::MemResultadosAG("OTRA");
    EXPECT_EQ(r.NGENRES, 3);
    graphs::MemResultadosAG("BORRA");
    EXPECT_EQ(r.NGENRES, 0);
    EXPECT_TRUE(r.POBAG.empty() && r.ESTAG.empty());
    // No memory for the tables: a message, nothing kept, and the run that asked ends at once.
    heuristica::ganchos_graficos_ag.MemResultadosAG = [](std::string_view modo) {
        graphs::MemResultadosAG(modo);
    };
    heuristica::salida_ag.SALIDAAG = 0;
    // Makes the next creation fail as if memory had run out. The hook above is what takes
    // GeneracionesAG to this creation, and IESTADO = 1 then stops it before any individual is
    // evaluated.
    graphs::servicios_ag.falla_creacion = 1;
    const std::size_t cajas = sp::cajas().size();
    heuristica::GeneracionesAG();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(individuos_.empty());
    EXPECT_EQ(heuristica::params_ag.NEVAG, 0);
    EXPECT_EQ(r.NGENRES, 0);
    ASSERT_EQ(sp::cajas().size(), cajas + 1);
    EXPECT_NE(sp::cajas().back().texto.find("No hay memoria para los resultados"), std::string::npos);
}

TEST_F(Informe, SinIndividuoValido) {
    problema_usuario();
    heuristica::params_ag.IGEN = 1;
    heuristica::params_ag.FREFAG = 1.0e7;  // 5 x the first objective while nothing valid was found
    graphs::InformeAG();
    // The report evaluates its individual once more, numbered with a minus sign, and leaves that
    // number in INDACT.
    ASSERT_EQ(individuos_, std::vector<int>{-3});
    EXPECT_EQ(disenos_[0], (std::vector<double>{0.5, 1.0, 1.5}));
    EXPECT_EQ(heuristica::params_ag.INDACT, -3);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const auto& r = graphs::resultados_ag;
    // With no valid individual jDV ends one past the population: 4 + 1 = 5, and 100 x 5 / 4 = 125
    // per cent.
    EXPECT_FLOAT_EQ(celda(r.ESTAG, 1, 1), 125.0f);  // jDV = 5 of 4
    EXPECT_FLOAT_EQ(celda(r.ESTAG, 1, 2), 0.0f);
    EXPECT_FLOAT_EQ(celda(r.ESTAG, 1, 11), 1.0f);  // the report's evaluation counted
    const std::vector<float> funag = {7.5f, 100.0f, 150.0f, 1.0e7f, 140.0f, 0.0f};
    for (int c = 1; c <= 6; ++c)
        EXPECT_FLOAT_EQ(celda(r.FUNAG, 1, c), funag[static_cast<std::size_t>(c - 1)]) << c;
    for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(celda(r.VUSAG, 1, j), 0.5f * j);
    EXPECT_FLOAT_EQ(celda(r.RUSAG, 1, 1), 0.3f);
    EXPECT_FLOAT_EQ(celda(r.RUSAG, 1, 2), -0.2f);
    EXPECT_FLOAT_EQ(celda(r.RUSAG, 1, 3), -0.01f);  // the negated threshold, drawn as a curve
    // Two restrictions and the threshold curve, which takes the column after the last value.
    EXPECT_EQ(r.NCRU, 3);
    const std::vector<std::string> esperadas = {
        "g=    1 Fo=    100.00      Fp=    150.00      Fv=   0.10000E+008 (    0/    0)",
        "   RMVU(    2)=    -0.200 SRVU(    1)=    -0.200 PU=    50.000",
        "   jDV =  5, FDV =10000000.000, nDV =   0 (  0.0 %)"};
    EXPECT_EQ(lineas_, esperadas);
    EXPECT_EQ(resultados_finales_, 0);
    // The last generation, still without a valid design: the final report is the three lines.
    lineas_.clear();
    // IGEN equal to MAXGEN is what brings the final report.
    heuristica::params_ag.IGEN = 3;
    graphs::InformeAG();
    EXPECT_EQ(resultados_finales_, 1);
    ASSERT_GE(lineas_.size(), 3u);
    const std::vector<std::string> fin(lineas_.end() - 3, lineas_.end());
    EXPECT_EQ(fin, (std::vector<std::string>{"===========================", "No hay ningún diseño válido",
                                             "==========================="}));
    // Generation 0 (before the first): nothing.
    heuristica::params_ag.IGEN = 0;
    graphs::InformeAG();
    // Still two, one for each earlier report: the final report without a valid design evaluates
    // nothing more, and generation 0 returns before evaluating.
    EXPECT_EQ(individuos_.size(), 2u);
}

TEST_F(Informe, FilasDeRestricciones) {
    problema_toef();
    auto& p = heuristica::params_ag;
    auto& e = heuristica::estado_penal_ag;
    p.TOLT = 0.02;
    p.TIPOFD = "RepB";
    p.TOLD = 0.01;
    // Differs from TOLD = 0.01 on purpose: the threshold column checked below is -0.05, not -0.01,
    // which shows which tolerance was used.
    e.clase[kD].TOLDIN = 0.05;  // the "RepB" form applies the dynamic tolerance
    // Every value is different, 0.999 down to 0.001, so a cell tells which restriction it came
    // from: value 2 is 0.998, value 998 is 0.002.
    for (int i = 1; i <= 999; ++i) e.clase[kT].RMODAG[static_cast<std::size_t>(i)] = 1.0 - i / 1000.0;
    e.NRD = 3;
    for (int i = 1; i <= 3; ++i) e.clase[kD].RMODAG[static_cast<std::size_t>(i)] = -0.1 * i;
    model::estado_no_lineal.PivMin = 2.5e-3;
    model::estado_no_lineal.NumCon = 1000.0;
    const auto& r = graphs::resultados_ag;
    // The cases run in this order on the same state: the third expects no warning only because the
    // second has already given it. With 999 values the last one, 0.001, takes column 1 in place of
    // 0.999, which leaves column 999 for the threshold -0.02.
    struct Caso {
        int nrt, igen;
        bool aviso;
        float col1;
    };
    // 998 values: as they are; 999: compacted with a warning; 999 again: no second warning.
    for (const Caso c :
         {Caso{998, 1, false, 0.999f}, Caso{999, 2, true, 0.001f}, Caso{999, 3, false, 0.001f}}) {
        SCOPED_TRACE(c.igen);
        lineas_.clear();
        e.NRT = c.nrt;
        p.IGEN = c.igen;
        graphs::InformeAG();
        EXPECT_EQ(r.NCRT, 998);
        EXPECT_FLOAT_EQ(celda(r.RTEAG, c.igen, 1), c.col1);
        EXPECT_FLOAT_EQ(celda(r.RTEAG, c.igen, 2), 0.998f);
        EXPECT_FLOAT_EQ(celda(r.RTEAG, c.igen, 998), 0.002f);
        EXPECT_FLOAT_EQ(celda(r.RTEAG, c.igen, 999), -0.02f);
        EXPECT_EQ(std::count(lineas_.begin(), lineas_.end(), " nRT > maxRestT-1. Se corrige"),
                  c.aviso ? 1 : 0);
        EXPECT_FLOAT_EQ(celda(r.RDEAG, c.igen, 3), -0.3f);
        EXPECT_FLOAT_EQ(celda(r.RDEAG, c.igen, 4), -0.05f);
        EXPECT_EQ(r.NCRD, 4);
        EXPECT_FLOAT_EQ(celda(r.VPRAG, c.igen, 2), 1.0f);
        EXPECT_FLOAT_EQ(celda(r.VGEAG, c.igen, 1), 1.5f);
        ASSERT_GE(lineas_.size(), 2u);
        // log10(1000) = 3. The line stays second in all three cases, also in the one that adds the
        // warning.
        EXPECT_EQ(lineas_[1], "PivMin =    0.25000E-002, log10(NumCon)=    3.000");
    }
}

TEST_F(Informe, BarraDeEstado) {
    problema_usuario();
    std::int32_t h = 0, m = 0, s = 0, ms = 0;
    store::ConfBarraEstado(1);  // six panels
    // The clock must read 0 when CRONO starts and 65.25 afterwards, so the elapsed time is 0 h 1
    // min 5.250 s.
    os::fija_cpu([] { return 0.0; });
    store::CRONO("INICIO", h, m, s, ms);
    os::fija_cpu([] { return 65.25; });
    heuristica::params_ag.NEVAG = 16;
    heuristica::params_ag.IGEN = 1;
    graphs::InformeAG();
    // Generation 1: the panels cleared after the time text.
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(1)), "");
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(2)), "Fvi=   1.230E+02 Fpi=   1.500E+02");
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(3)),
              "Gen=    1 Fo=   1.000E+02 Fp=   1.500E+02 FpM=   1.400E+02");
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(4)),
              "RMVU=   -0.2000 SRVU=   -0.2000 PU=   50.0000");
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(5)), "iGv=    0 iPv=    0 Fv=   1.230000E+02");
    heuristica::params_ag.IGEN = 2;
    graphs::InformeAG();
    // NEVAG started at 16 and each of the two reports evaluates once, hence 18.
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(1)), "T-CPU:   0: 1: 5.250 (  0-    18)");
}

TEST_F(Informe, SinMensajes) {
    problema_toef();
    auto& p = heuristica::params_ag;
    p.PENZQJ = 1;
    p.FPENAG = 2.5;
    heuristica::estado_penal_ag.NRT = 999;
    // Silences the usual lines and the final report, although IGEN is the last generation. The
    // compaction warning and the CZQJ line are still printed, and the tables and status bar are
    // still filled.
    heuristica::salida_ag.MensajesAG = 0;
    p.IGEN = p.MAXGEN;
    graphs::InformeAG();
    EXPECT_EQ(lineas_, (std::vector<std::string>{" nRT > maxRestT-1. Se corrige",
                                                 "   CZQJ =   2.500, CZQJmax =   2.500"}));
    EXPECT_EQ(resultados_finales_, 0);                                 // no final report
    EXPECT_FLOAT_EQ(celda(graphs::resultados_ag.ESTAG, 3, 11), 1.0f);  // the rows still written
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(3)).substr(0, 9), "Gen=    3");
}

// The three steps share the maxima kept between calls, so their order matters. At the second
// generation 1 the maxima of CoefCPU and CZQJ restart from the current values, 2.0 and 0.5, while
// that of CoefCPPU keeps the 4.0 of the first run.
TEST_F(Informe, MaximosEntreEjecuciones) {
    problema_usuario();
    auto& p = heuristica::params_ag;
    auto& u = heuristica::estado_penal_ag.clase[kU];
    // These switches make the report print the three coefficient lines that the test looks for.
    p.PENCP = p.PENCPP = p.PENZQJ = 1;
    struct Paso {
        int igen;
        double cp, cpp, czqj;
        std::string_view cpu, cppu, zqj;
    };
    const Paso pasos[] = {
        {1, 5.0, 4.0, 3.0, "   CoefCPU =      5.000, CoefCPUmax =      5.000",
         "   CoefCPPU =     4.000, CoefCPPUmax =     4.000", "   CZQJ =   3.000, CZQJmax =   3.000"},
        {2, 3.0, 2.0, 1.0, "   CoefCPU =      3.000, CoefCPUmax =      5.000",
         "   CoefCPPU =     2.000, CoefCPPUmax =     4.000", "   CZQJ =   1.000, CZQJmax =   3.000"},
        // A second run: its generation 1 starts the run's maxima again, not the program's.
        {1, 2.0, 1.0, 0.5, "   CoefCPU =      2.000, CoefCPUmax =      2.000",
         "   CoefCPPU =     1.000, CoefCPPUmax =     4.000", "   CZQJ =   0.500, CZQJmax =   0.500"}};
    for (const Paso& s : pasos) {
        SCOPED_TRACE(s.cpu);
        lineas_.clear();
        p.IGEN = s.igen;
        u.COEFCP = s.cp;
        u.COEFCPP = s.cpp;
        p.FPENAG = s.czqj;
        graphs::InformeAG();
        EXPECT_EQ(std::count(lineas_.begin(), lineas_.end(), std::string(s.cpu)), 1);
        EXPECT_EQ(std::count(lineas_.begin(), lineas_.end(), std::string(s.cppu)), 1);
        EXPECT_EQ(std::count(lineas_.begin(), lineas_.end(), std::string(s.zqj)), 1);
        // The table takes the generation's own coefficient, not the running maximum: 3.0 in step
        // 2, where the printed maximum is 5.0.
        EXPECT_FLOAT_EQ(celda(graphs::resultados_ag.ESTAG, s.igen, 3), static_cast<float>(s.cp));
        EXPECT_FLOAT_EQ(celda(graphs::resultados_ag.ESTAG, s.igen, 4), static_cast<float>(s.cpp));
    }
}

TEST_F(Informe, InformeFinalDelMejorDisenoValido) {
    problema_usuario();
    prueba::crea_textos<8>(problema::kNombresVariables, {"B1", "H2", "T3"});
    prueba::crea_array<double>(catalogues::kVariablesDiseno, {1.5, 2.5, 3.5}, 3);
    auto& p = heuristica::params_ag;
    p.MAXGEN = 2;
    // Created again for the new MAXGEN, and before variables_ag, so that the row stored next goes
    // into the new tables.
    graphs::MemResultadosAG("CREA");
    // Generation 2, individual 3 is the place that IGENMEJ and IRANMEJ point to below. Its numbers
    // differ from the 0.5, 1.0, 1.5 of SetUp, so the two logged designs cannot be confused.
    graphs::variables_ag(2, 3, std::vector<float>{1.5f, 2.5f, 3.5f});
    p.IGENMEJ = 2;
    p.IRANMEJ = 3;
    p.FREFMED = 130.0;
    p.IGEN = 2;
    // Only position 2 is marked valid, which gives jDV = 2, FDV = 101.25 and nDV = 1, or 100 x 1 /
    // 4 = 25 per cent.
    p.FACTRAN[2] = 1;
    p.FOBRAN[2] = 101.25;
    graphs::InformeAG();
    ASSERT_EQ(individuos_, (std::vector<int>{-3, 2}));  // the report's individual, then the best valid one
    EXPECT_EQ(disenos_[1], (std::vector<double>{1.5, 2.5, 3.5}));
    EXPECT_EQ(resultados_finales_, 1);
    const std::vector<std::string> esperadas = {"   jDV =  2, FDV =     101.250, nDV =   1 ( 25.0 %)",
                                                "",
                                                "===================================",
                                                "Resultados del diseño óptimo válido",
                                                "===================================",
                                                "Generación:    2, individuo:    3",
                                                "Función objetivo=    100.000",
                                                "Media de Funciones objetivo=    130.000",
                                                "     RMVU = -0.200000 SRVU = -0.200000 PU =      50.000",
                                                "Fp =       150.000",
                                                "Fv =       123.000",
                                                "                    Variables de usuario",
                                                "====================",
                                                "   B1=     1.500   H2=     2.500   T3=     3.500"};
    // Only the tail of the output is compared. The size is asserted first because the iterator
    // arithmetic below would otherwise step before the beginning.
    ASSERT_GE(lineas_.size(), esperadas.size());
    EXPECT_EQ(std::vector<std::string>(lineas_.end() - static_cast<std::ptrdiff_t>(esperadas.size()),
                                       lineas_.end()),
              esperadas);
}

}  // namespace

// Tests of optimisation/mp/directo.cpp and conductor.cpp. The direct method on the statically determinate
// five-bar truss of the examples (directo_prueba.h) run by the driver's automatic order with NLPQL and
// VF13, forward and central differences and analytic sensitivities: with stress limits sigma = 1000 only,
// areas |N| / sigma and weight 4 rho P L / sigma = 6.28 kp; with the vertical deflection of the loaded node
// limited to delta = 0.1 cm, by Lagrange (by hand) areas proportional to |N| and W* = rho (sum L |N|)^2 / (P
// E delta) = 16 rho P L^2 / (E delta). Then the reactions to the solvers' statuses with scripted solver steps
// on a closed-form special problem: MAXI 0, NLPQL 3 with MODE 2 and 12, VF13 4, NRIT 0, the restart after a
// violated restriction, the stop button; and the driver's orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "catalogues/propiedades_seccion.h"
#include "listings/listings.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "tests/optimisation/mp/directo_prueba.h"

namespace {

using prueba::Lineas;

int cuenta(const Lineas& lineas, std::string_view texto) {
    return static_cast<int>(std::count(lineas.begin(), lineas.end(), std::string(texto)));
}

bool hay_caja(std::string_view texto) {
    for (const auto& caja : kit::sin_pantalla::cajas())
        if (caja.texto.find(texto) != std::string::npos) return true;
    return false;
}

using prueba_mp::kDelta, prueba_mp::kE, prueba_mp::kFuerzas, prueba_mp::kL, prueba_mp::kLongitudes,
    prueba_mp::kP, prueba_mp::kRho, prueba_mp::kSigma;

class CelosiaDirecta : public prueba_mp::Celosia {};

TEST_F(CelosiaDirecta, OptimumOfEachProblemWithEachSolverAndRule) {
    const std::filesystem::path fixtures = std::filesystem::path(PONTREK_FIXTURES) / "optimisation" / "mp";
    const std::filesystem::path datos =
        std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation" / "Datos";
    // Stress limits only: fully stressed.  Deflection: A_i = c |N_i| with delta = sum N_i^2 L_i / (P E A_i).
    std::vector<double> tensiones, flecha;
    double suma = 0.0;
    for (int i = 0; i < 5; ++i) suma += kLongitudes[i] * std::fabs(kFuerzas[i]);
    const double c = suma / (kP * kE * kDelta);
    for (int i = 0; i < 5; ++i) {
        tensiones.push_back(std::fabs(kFuerzas[i]) / kSigma);
        flecha.push_back(c * std::fabs(kFuerzas[i]));
    }
    struct Caso {
        std::filesystem::path archivo;
        const char* algo;
        const char* oder;
        const std::vector<double>* optimo;
        double peso;
    };
    const double w_tensiones = 4.0 * kRho * kP * kL / kSigma;
    const double w_flecha = 16.0 * kRho * kP * kL * kL / (kE * kDelta);
    const Caso casos[] = {
        {fixtures / "cinco_barras_tensiones.ptk", "NLPQ", "DFF ", &tensiones, w_tensiones},
        {fixtures / "cinco_barras_tensiones.ptk", "NLPQ", "DFC ", &tensiones, w_tensiones},
        {fixtures / "cinco_barras_tensiones.ptk", "VF13", "DFF ", &tensiones, w_tensiones},
        {fixtures / "cinco_barras_tensiones.ptk", "VF13", "DFC ", &tensiones, w_tensiones},
        {datos / "opt_directo_nlpq.ptk", "NLPQ", "DFF ", &flecha, w_flecha},
        {datos / "opt_directo_nlpq.ptk", "NLPQ", "DFC ", &flecha, w_flecha},
        {datos / "opt_directo_nlpq.ptk", "NLPQ", "ANA ", &flecha, w_flecha},  // analytic sensitivities
        {datos / "opt_directo_vf13.ptk", "VF13", "DFF ", &flecha, w_flecha},
        {datos / "opt_directo_vf13.ptk", "VF13", "DFC ", &flecha, w_flecha},
        {datos / "opt_directo_vf13.ptk", "VF13", "ANA ", &flecha, w_flecha},
        {fixtures / "cinco_barras_tensiones.ptk", "NLPQ", "ANA ", &tensiones, w_tensiones},
    };
    EXPECT_NEAR(w_tensiones, 6.28, 1e-12);
    EXPECT_NEAR(peso(flecha), w_flecha, 1e-9);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.archivo.filename().string() + " " + k.algo + " " + k.oder);
        if (&k != casos) {
            reinicia_fila();
        }
        carga(k.archivo, k.algo, k.oder);
        std::int32_t estado = 0;
        mp::MP_OPTIM("AUTO", estado);
        ASSERT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
        const std::vector<double> a = areas();
        EXPECT_NEAR(peso(a), k.peso, 1e-4);
        EXPECT_NEAR(store::vista<const double>(control::kValorObjetivo)[0], k.peso, 1e-4);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(a[i], (*k.optimo)[i], 1e-2) << i;
        double acc = 0.0;
        ASSERT_EQ(store::LECMDD(problema::kTolerancia, acc), 0);
        for (const double g : store::vista<const double>(control::kValoresRestricciones)) EXPECT_GE(g, -acc);
        EXPECT_EQ(store::tiempos_fases.n_fases, 0);  // every CPU phase closed
    }
}

// The closed-form problem of the scripted solvers: x in [0, 4] from 1; F = x; g1 = 2 - x, g2 = x - 0.9.
const prueba_mp::FormaCerrada kRecta{[](const std::vector<double>& x) { return x[0]; },
                                     [](const std::vector<double>& x) {
                                         return std::vector<double>{2.0 - x[0], x[0] - 0.9};
                                     }};

class Reacciones : public prueba_mp::ProblemaCerrado {
  protected:
    // The problem with nmaxro restrictions handed to the solver and the settings given.
    void prepara(std::string_view algo, int modo, int maxi, int nrit, int nmaxro = 2) {
        define({"1 X1 0.0 1.0 4.0"}, 2, kRecta,
               {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 1", "NMAXRO = " + std::to_string(nmaxro)});
        ASSERT_EQ(store::ESCMDA(problema::kAlgoritmo, algo), 0);
        ASSERT_EQ(store::ESCMDE(problema::kModoAlgoritmo, modo), 0);
        ASSERT_EQ(store::ESCMDE(problema::kMaxIteraciones, maxi), 0);
        ASSERT_EQ(store::ESCMDE(problema::kReduccionIteraciones, nrit), 0);
        pon_oder("DFF ", "DFF ");
        llamadas_ = 0;
        limites_.clear();
        const auto paso = [this](const char* nombre) {
            return [this, nombre] {
                ++llamadas_;
                const std::size_t k = std::min(guion_.size() - 1, static_cast<std::size_t>(llamadas_ - 1));
                const Paso& p = guion_[k];
                if (p.x >= 0.0) store::vista<double>(mp::kVariables)[0] = p.x;
                if (std::string_view(nombre) == "NLPQL")
                    store::vista<std::int32_t>(mp::kControl)[4] = p.estado;
                else
                    store::vista<std::int32_t>(mp::kEstadoVF13)[0] = p.estado;
                limites_.push_back(store::vista<const std::int32_t>(mp::kControl)[5]);
            };
        };
        mp::servicios_mp.NLPQL = paso("NLPQL");
        mp::servicios_mp.VF13 = paso("VF13");
    }
    struct Paso {
        std::int32_t estado;  // the status word returned
        double x = -1.0;      // the point it moves to (negative: stays)
    };
    std::vector<Paso> guion_;
    int llamadas_ = 0;
    std::vector<std::int32_t> limites_;  // ICON(6) at each call
};

TEST_F(Reacciones, ToEachStatusOfTheSolvers) {
    struct Caso {
        const char* id;
        const char* algo;
        int modo, maxi, nrit;
        std::vector<Paso> guion;
        int llamadas;
        Lineas en_evd;     // records of the evolution file (counted once each)
        bool error_block;  // "Índice de Error" written
        bool pregunta;
    };
    const Caso casos[] = {
        {"MAXI 0: no solver", "NLPQ", 12, 0, 10, {{0}}, 0, {}, false, false},
        {"NLPQL 3 with MODE 2 ends", "NLPQ", 2, 40, 10, {{3}}, 1, {}, false, false},
        {"NLPQL 3 with MODE 12 goes on",
         "NLPQ",
         12,
         40,
         10,
         {{3}, {0}},
         2,
         {" Índice de Error    3", " Continuación (Diseño inicial el último alcanzado)"},
         true,
         false},
        {"NLPQL steps then optimum", "NLPQ", 12, 40, 10, {{-1, 1.5}, {-2}, {9}, {0}}, 4, {}, false, false},
        {"VF13 4 ends silently", "VF13", 12, 40, 10, {{4}}, 1, {}, false, false},
        {"VF13 evaluates then converges", "VF13", 12, 40, 10, {{0, 1.5}, {1}}, 2, {}, false, false},
        {"VF13 2 with MODE 12 goes on",
         "VF13",
         12,
         40,
         10,
         {{2}, {1}},
         2,
         {" Índice de Error    2"},
         true,
         false},
        {"NRIT 0 still ends", "NLPQ", 12, 3, 0, {{3}}, 3, {}, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        if (&c != casos) {
            reinicia_fila();
        }
        prepara(c.algo, c.modo, c.maxi, c.nrit);
        guion_ = c.guion;
        mp::MP_OPTIM_DIRE();
        EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        EXPECT_EQ(llamadas_, c.llamadas);
        const Lineas evd = evd_ya();
        for (const std::string& l : c.en_evd) EXPECT_EQ(cuenta(evd, l), 1) << l;
        EXPECT_EQ(prueba::contiene_texto(evd, "Índice de Error"), c.error_block);
        EXPECT_EQ(prueba::contiene_texto(err_ya(), "Realizado el número máximo de iteraciones"), c.pregunta);
        EXPECT_EQ(hay_caja("¿Finalizar Si / No ?"), c.pregunta);
        EXPECT_EQ(store::tiempos_fases.n_fases, 0);  // the phase "MP_OPT_D" closed, after a Yes too
        const auto refu = store::vista<const store::Texto<4>>(control::kRefu)[0];
        if (c.llamadas == 0) {
            EXPECT_EQ(refu, " VFS");
        }
    }
}

TEST_F(Reacciones, AViolatedRestrictionNotHandedToTheSolverRestartsTheRun) {
    prepara("NLPQ", 12, 40, 10, 1);
    // g2 = x - 0.9 (0.1) is the one handed to the solver; the solver moves to x = 3, where g1 = -1.
    ASSERT_EQ(store::vista<const std::int32_t>(mp::kControl)[0], 1);
    ASSERT_EQ(store::vista<const std::int32_t>(control::kRestriccionesOptimizador)[0], 2);
    guion_ = {{-1, 3.0}, {0}, {-1, 1.5}, {0}};
    mp::MP_OPTIM_DIRE();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(llamadas_, 4);
    for (const Lineas& l : {evd_ya(), rst()}) {
        EXPECT_EQ(cuenta(l, " * ATENCION * Existe alguna restriccion violada"), 1);
        EXPECT_EQ(cuenta(l, " Se empieza de nuevo con el diseño último alcanzado"), 1);
    }
    // The new selection hands the violated restriction to the solver; the budget is charged NRIT.
    EXPECT_EQ(store::vista<const std::int32_t>(control::kRestriccionesOptimizador)[0], 1);
    EXPECT_EQ(limites_, (std::vector<std::int32_t>{40, 40, 30, 30}));
    EXPECT_NEAR(store::vista<const double>(mp::kVariables)[0], 1.5, 1e-12);
}

TEST_F(Reacciones, StopButtonEndsTheRunWithTheDesignReached) {
    prepara("NLPQ", 12, 40, 10);
    guion_ = {{-1, 1.5}, {9}, {-1, 1.7}, {9}, {-1, 1.9}, {9}, {0}};
    mp::servicios_mp.dia_Progreso = [](int iteracion, int, float, float, std::string_view) {
        if (iteracion == 2) store::estado_general.IESTADO = 10;  // the user pushes "stop" at iteration 2
    };
    // The fake solver advances ITEROPT at each finished iteration, as NLPQL does.
    const auto nlpql = mp::servicios_mp.NLPQL;
    mp::servicios_mp.NLPQL = [&] {
        nlpql();
        if (store::vista<const std::int32_t>(mp::kControl)[4] == mp::kIteracionHecha)
            ++store::contadores_optim.ITEROPT;
    };
    mp::MP_OPTIM_DIRE();
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    EXPECT_EQ(llamadas_, 4);
    EXPECT_NEAR(store::vista<const double>(mp::kVariables)[0], 1.7, 1e-12);
    EXPECT_EQ(store::tiempos_fases.n_fases, 0);
}

TEST_F(Reacciones, AnotherAlgorithmIsAnIrrecoverableError) {
    prepara("XXXX", 12, 40, 10);
    guion_ = {{0}};
    mp::MP_OPTIM_DIRE();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas err = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(err, "    Algoritmo de Optimización *XXXX* no válido"));
    EXPECT_TRUE(prueba::irrecuperable(err, "MP_OPTIM_DIR")) << ::testing::PrintToString(err);
}

}  // namespace

// Tests of optimisation/mp/aproximado.cpp: the sequential approximate method. The five-segment cantilever
// of the moving-asymptotes literature (min 0.0624 sum x s.t. sum a_i / x_i^3 <= 1, a = (61, 37, 19, 7, 1),
// x in [1, 10] from 5) on a closed-form evaluation: by Lagrange (by hand) x_i = k a_i^(1/4) with
// k = (sum a_i^(1/4))^(1/3) and f* = 0.0624 (sum a_i^(1/4))^(4/3) = 1.3399564, in the primal and the dual
// with both solvers and several approximations; the five-bar truss with the deflection limit through the
// real evaluation (the installation's examples) reaching 16 rho P L^2 / (E delta); and the run control
// with scripted solver steps: the subproblem limit and its question, solver failures, restarts, the
// oscillation control, the stress-ratio aid, a dual run with the wrong solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/optimisation/mp/aproximado_prueba.h"

namespace {

using prueba::Lineas;

const std::vector<double> kA{61.0, 37.0, 19.0, 7.0, 1.0};

double suma_raices() {
    double s = 0.0;
    for (const double a : kA) s += std::pow(a, 0.25);
    return s;
}

const prueba_mp::FormaCerrada kVoladizo{[](const std::vector<double>& x) {
                                            double s = 0.0;
                                            for (const double v : x) s += v;
                                            return 0.0624 * s;
                                        },
                                        [](const std::vector<double>& x) {
                                            double s = 0.0;
                                            for (std::size_t i = 0; i < 5; ++i)
                                                s += kA[i] / (x[i] * x[i] * x[i]);
                                            return std::vector<double>{1.0 - s};
                                        }};

class Secuencial : public prueba_mp::Aproximacion {
  protected:
    void TearDown() override {
        control::reinicia_servicios_oscilacion();
        mp::reinicia_servicios_mp();
        Aproximacion::TearDown();
    }
    static void ajustes(std::string_view algo, int maxs, double erva, double erfu) {
        ASSERT_EQ(store::ESCMDA(problema::kAlgoritmo, store::Texto<4>(algo).vista()), 0);
        ASSERT_EQ(store::ESCMDE(problema::kMaxSubproblemas, maxs), 0);
        ASSERT_EQ(store::ESCMDD(problema::kPrecisionVariables, erva), 0);
        ASSERT_EQ(store::ESCMDD(problema::kPrecisionFuncion, erfu), 0);
    }
    int contadas_ = 0;  // questions asked
};

TEST_F(Secuencial, CantileverInThePrimalAndTheDual) {
    const double k = std::cbrt(suma_raices()), f_optimo = 0.0624 * std::pow(suma_raices(), 4.0 / 3.0);
    EXPECT_NEAR(f_optimo, 1.3399564, 1e-7);
    struct Caso {
        const char *meto, *apro, *algo;
    };
    const Caso casos[] = {{"DIAP", "SIA", "NLPQ"}, {"DIAP", "SHA", "NLPQ"}, {"DIAP", "MMA", "NLPQ"},
                          {"DIAP", "SIA", "VF13"}, {"DIAP", "SHA", "VF13"}, {"DIAP", "MMA", "VF13"},
                          {"DUAP", "SHA", "VF13"}, {"DUAP", "MMA", "VF13"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.meto) + " " + c.apro + " " + c.algo);
        if (&c != casos) {
            reinicia_fila();
        }
        prepara(c.meto, c.apro, 5, 1, kVoladizo, "1.0 5.0 10.0");
        ajustes(c.algo, 200, 1e-7, 1e-10);
        ASSERT_EQ(store::ESCMDD(problema::kFactorLimites, 0.85), 0);
        ASSERT_EQ(store::ESCMDD(problema::kTolerancia, 1e-9), 0);
        ASSERT_EQ(store::ESCMDE(problema::kMaxIteraciones, 100), 0);
        ASSERT_EQ(store::ESCMDD(problema::kIncrementoValor, 0.3), 0);
        ASSERT_EQ(store::ESCMDD(problema::kIncrementoIntervalo, 0.3), 0);
        pon_oder("DFC ", "DFC ");
        // The reciprocal objective of "SIA " makes the subproblem concave: its optimum lies on the move
        // limits, which shrink by FACLV at every subproblem, and VF13 may stop on it (the question, answered
        // No: go on with the design reached). The oscillation control, off here, has its own test.
        ASSERT_EQ(store::ESCMDA(problema::kControlOscilaciones, "NO  "), 0);
        contadas_ = 0;
        control::servicios_oscilacion.PreguntaSiNo = [this](std::span<const std::string>, int, int,
                                                            std::int32_t& respuesta) {
            ++contadas_;
            respuesta = 0;
            return 0;
        };
        mp::MP_OPTIM_APRO();
        EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], 0);
        EXPECT_NEAR(store::vista<const double>(control::kValorObjetivo)[0], f_optimo, 1e-4);
        const std::vector<double> x = lee<double>(catalogues::kVariablesDiseno);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(x[i], k * std::pow(kA[i], 0.25), 1e-2) << i;
        EXPECT_EQ(store::tiempos_fases.n_fases, 0);  // the phase "MPAPRO  " closed
        EXPECT_EQ(store::vista<const store::Texto<4>>(control::kCabg)[0], "RFAP");
        if (std::string_view(c.apro) != "SIA") {
            EXPECT_EQ(contadas_, 0);
        }
    }
}

class CelosiaAproximada : public prueba_mp::Celosia {
  protected:
    void TearDown() override {
        control::reinicia_servicios_oscilacion();
        Celosia::TearDown();
    }
};

TEST_F(CelosiaAproximada, DeflectionLimitThroughTheRealEvaluation) {
    const double w = 16.0 * prueba_mp::kRho * prueba_mp::kP * prueba_mp::kL * prueba_mp::kL /
                     (prueba_mp::kE * prueba_mp::kDelta);
    struct Caso {
        const char *archivo, *meto, *apro, *algo;
        double acc = 0.0;  // the solver's accuracy, 0: the file's 1e-8
    };
    // The dual of the moving asymptotes keeps each variable's move limits while it does not turn back, so
    // its sequence settles only when each design x(lambda) is as accurate as the variables' tolerance 1e-5:
    // the multipliers to 1e-12 (with 1e-8 the designs stay about 1e-5 outside the restrictions).
    const Caso casos[] = {{"opt_aprox_primal.ptk", "DIAP", "SIA", "NLPQ"},
                          {"opt_aprox_primal.ptk", "DIAP", "SHA", "NLPQ"},
                          {"opt_aprox_primal.ptk", "DIAP", "MMA", "NLPQ"},
                          {"opt_aprox_primal.ptk", "DIAP", "SIA", "VF13"},
                          {"opt_aprox_dual.ptk", "DUAP", "SHA", "VF13"},
                          {"opt_aprox_dual.ptk", "DUAP", "MMA", "VF13", 1.0e-12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.archivo) + " " + c.apro + " " + c.algo);
        if (&c != casos) {
            reinicia_fila();
        }
        carga(datos() / c.archivo, c.algo, "DFC ");
        ASSERT_EQ(store::ESCMDA(problema::kMetodo, c.meto), 0);
        ASSERT_EQ(store::ESCMDA(problema::kAproximacion, store::Texto<4>(c.apro).vista()), 0);
        if (c.acc > 0.0) {
            ASSERT_EQ(store::ESCMDD(problema::kTolerancia, c.acc), 0);
        }
        // "SIA " approximates the weight by a concave function: its subproblems zig-zag between the move
        // limits, which the oscillation control would stop; VF13 may stop on such a subproblem (answered No).
        if (std::string_view(c.apro) == "SIA") {
            ASSERT_EQ(store::ESCMDA(problema::kControlOscilaciones, "NO  "), 0);
        }
        prueba_mp::responde_no_a_oscilaciones();
        std::int32_t estado = 0;
        mp::MP_OPTIM("AUTO", estado);
        ASSERT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
        EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], 0);
        EXPECT_NEAR(peso(areas()), w, 1e-4);
        EXPECT_NEAR(store::vista<const double>(control::kValorObjetivo)[0], w, 1e-4);
        EXPECT_EQ(store::tiempos_fases.n_fases, 0);
    }
    // The listing holds the move limits and the variable changes of the subproblems (IMPLV, IMPVV "SI").
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Limites de las variables de optimizacion"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Variaciones de las variables de optimizacion.Subp."));
    EXPECT_TRUE(prueba::contiene_texto(l, " Minimización de la función objetivo"));
}

// The run control on F = x, g = x - 0.5 (satisfied), x in [0.1, 100] from 1, with scripted solver steps.
class Control : public Secuencial {
  protected:
    struct Paso {
        std::int32_t estado;  // the status returned (ICON(5) for NLPQL, INF for VF13)
        double x = -1.0;      // the point it moves to (negative: stays)
    };
    void prepara_control(std::string_view meto, std::string_view algo, int maxs, std::vector<Paso> guion) {
        prepara(meto, "SLA", 1, 1,
                {[](const std::vector<double>& x) { return x[0]; },
                 [](const std::vector<double>& x) { return std::vector<double>{x[0] - 0.5}; }});
        ajustes(algo, maxs, 1e-6, 1e-8);
        // the scripted solver stands for subproblems solved at the accuracy a stopping design needs
        ASSERT_EQ(store::ESCMDD(problema::kTolerancia, 1e-8), 0);
        pon_oder("DFF ", "DFF ");
        guion_ = std::move(guion);
        llamadas_ = 0;
        preguntas_.clear();
        const auto paso = [this](bool nlpql) {
            return [this, nlpql] {
                const Paso& p = guion_[std::min(guion_.size() - 1, static_cast<std::size_t>(llamadas_))];
                ++llamadas_;
                if (p.x >= 0.0) store::vista<double>(mp::kVariables)[0] = p.x;
                if (nlpql)
                    store::vista<std::int32_t>(mp::kControl)[4] = p.estado;
                else
                    store::vista<std::int32_t>(mp::kEstadoVF13)[0] = p.estado;
            };
        };
        mp::servicios_mp.DIREQL = paso(true);
        mp::servicios_mp.DIREVF = paso(false);
        control::servicios_oscilacion.PreguntaSiNo = [this](std::span<const std::string> lineas, int, int,
                                                            std::int32_t& respuesta) {
            preguntas_.emplace_back(store::recorta(lineas[0]));
            respuesta = si_ ? 1 : 0;
            return 0;
        };
    }
    std::vector<Paso> guion_;
    int llamadas_ = 0;
    bool si_ = false;
    Lineas preguntas_;
};

TEST_F(Control, ReactionsToTheSolversAndTheSubproblemLimit) {
    struct Caso {
        const char *id, *meto, *algo;
        int maxs;
        std::vector<Paso> guion;
        bool si;
        int llamadas;
        std::int32_t icon5, iestado;
        int reinicios;         // restart blocks on the evolution file
        const char* pregunta;  // the first line of the question ("" none)
        const char* error;     // a record of the errors file ("" none)
        const char* rutina;    // the irrecoverable error ("" none)
    };
    const Caso casos[] = {
        // the subproblem limit asks nothing: the last design is the result, not converged (ICON(5) 1),
        // whatever the answer a question would get; it was the irrecoverable error on Yes
        {"MAXS 1 not converged",
         "DIAP",
         "NLPQ",
         1,
         {{0, 0.8}},
         false,
         1,
         1,
         0,
         0,
         "",
         " Numero maximo de subproblemas",
         ""},
        {"MAXS 1 not converged, Yes would be answered",
         "DIAP",
         "NLPQ",
         1,
         {{0, 0.8}},
         true,
         1,
         1,
         0,
         0,
         "",
         " Numero maximo de subproblemas",
         ""},
        // NLPQL failing ten times asks nothing: the expansion point is the answer, and the run ends at
        // its subproblem limit not converged, whatever the answer a question would get (it was the
        // irrecoverable error "PRIMAL" on Yes)
        {"NLPQL 4 ten times, No",
         "DIAP",
         "NLPQ",
         1,
         {{4}},
         false,
         10,
         1,
         0,
         9,
         "",
         "    Error * 4* en algoritmo NLPQL",
         ""},
        {"NLPQL 4 ten times, Yes would be answered",
         "DIAP",
         "NLPQ",
         1,
         {{4}},
         true,
         10,
         1,
         0,
         9,
         "",
         "    Error * 4* en algoritmo NLPQL",
         ""},
        {"NLPQL restart, evaluations, optimum",
         "DIAP",
         "NLPQ",
         40,
         {{4}, {-1, 0.9}, {-2}, {9}, {0}},
         false,
         6,
         0,
         0,
         1,
         "",
         "",
         ""},
        {"NLPQL another status, Yes would be answered",
         "DIAP",
         "NLPQ",
         1,
         {{8}},
         true,
         1,
         1,
         0,
         0,
         "",
         " optimizacion NLPQL",
         ""},
        // a VF13 failure, its call limit included, asks nothing either: the expansion point is the answer
        // (it was the irrecoverable error "PRIMAL" on Yes)
        {"VF13 iteration limit, Yes would be answered",
         "DIAP",
         "VF13",
         1,
         {{2}},
         true,
         1,
         1,
         0,
         0,
         "",
         "Numero maximo de iteraciones para el subproblema:",
         ""},
        {"VF13 another status, Yes would be answered",
         "DIAP",
         "VF13",
         1,
         {{5}},
         true,
         1,
         1,
         0,
         0,
         "",
         " optimizacion VF13",
         ""},
        {"VF13 evaluates then converges twice",
         "DIAP",
         "VF13",
         40,
         {{0, 0.9}, {1}, {1}},
         false,
         3,
         0,
         0,
         0,
         "",
         "",
         ""},
        {"DUAP with NLPQ",
         "DUAP",
         "NLPQ",
         40,
         {{0}},
         false,
         0,
         -5,
         1,
         0,
         "",
         "Algoritmo de Optimización no válido:NLPQ",
         "SUBPRO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        if (&c != casos) {
            reinicia_fila();
        }
        prepara_control(c.meto, c.algo, c.maxs, c.guion);
        si_ = c.si;
        mp::MP_OPTIM_APRO();
        const Lineas err = err_ya(), evd = evd_ya();
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado) << ::testing::PrintToString(err);
        EXPECT_EQ(llamadas_, c.llamadas);
        if (c.iestado == 0) {
            EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], c.icon5);
        }
        EXPECT_EQ(
            std::ranges::count(evd, std::string("     Continuacion (diseño inicial el último alcanzado)")),
            c.reinicios);
        if (*c.pregunta != '\0') {
            EXPECT_EQ(preguntas_, Lineas{c.pregunta});
        } else {
            EXPECT_TRUE(preguntas_.empty()) << ::testing::PrintToString(preguntas_);
        }
        if (*c.error != '\0') {
            EXPECT_TRUE(prueba::contiene_texto(err, c.error)) << ::testing::PrintToString(err);
        }
        if (*c.rutina != '\0') {
            EXPECT_TRUE(prueba::irrecuperable(err, c.rutina)) << ::testing::PrintToString(err);
        }
        EXPECT_EQ(store::tiempos_fases.n_fases, 0);
    }
}

// The solver evaluates x = 0.7 (valid: g = 0.2) and x = 0.3 (lighter but violated: g = -0.2), then fails
// in every subproblem: NLPQL ten times (the line-search limit), VF13 at once (its call limit, or another
// status). By hand: the best valid point of the first subproblem is 0.7 (F = x, the linear approximation
// exact; the start 1.0 is valid but heavier), the later subproblems, expanded at 0.7, find nothing better
// than their expansion point; no question, no irrecoverable error, and the run ends at its limit of three
// subproblems not converged (ICON(5) 1) with x = 0.7. Solver calls: NLPQL 2 + 3 x 10; VF13 3 + 1 + 1.
TEST_F(Control, ASolverFailureKeepsTheBestValidPointAndTheRunGoesOn) {
    struct Caso {
        const char* algo;
        std::vector<Paso> guion;
        int llamadas;
        const char* aviso;
    };
    const Caso casos[] = {
        {"NLPQ",
         {{-1, 0.7}, {-1, 0.3}, {4}},
         2 + 3 * 10,
         " ** AVISO ** Subproblema no resuelto por NLPQL: se toma su mejor punto valido"},
        {"VF13",
         {{0, 0.7}, {0, 0.3}, {2}},
         3 + 1 + 1,
         " ** AVISO ** Subproblema no resuelto por VF13: se toma su mejor punto valido"},
        {"VF13",
         {{0, 0.7}, {0, 0.3}, {5}},
         3 + 1 + 1,
         " ** AVISO ** Subproblema no resuelto por VF13: se toma su mejor punto valido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.algo) + " " + std::to_string(c.guion.back().estado));
        if (&c != casos) {
            reinicia_fila();
        }
        prepara_control("DIAP", c.algo, 3, c.guion);
        si_ = true;  // as a run without display answers
        mp::MP_OPTIM_APRO();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        EXPECT_TRUE(preguntas_.empty()) << ::testing::PrintToString(preguntas_);
        EXPECT_EQ(llamadas_, c.llamadas);
        EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], 1);
        EXPECT_EQ(store::contadores_optim.fin, store::kFinSubproblemas);
        EXPECT_DOUBLE_EQ(store::vista<const double>(mp::kVariables)[0], 0.7);
        for (const Lineas& l : {evd_ya(), rst()}) {
            EXPECT_TRUE(prueba::contiene_texto(l, c.aviso));
            EXPECT_TRUE(prueba::contiene_texto(
                l, " El ultimo diseño NO ha convergido: limite de subproblemas alcanzado"));
        }
        EXPECT_EQ(store::tiempos_fases.n_fases, 0);
    }
}

TEST_F(Control, ConvergenceOfTheVariables) {
    prepara_control("DIAP", "NLPQ", 40, {{0, 0.9}, {0}});
    mp::MP_OPTIM_APRO();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(store::contadores_optim.subproblema, 2);
    for (const Lineas& l : {evd_ya(), rst()})
        EXPECT_TRUE(prueba::contiene_texto(l, " Satisfecho el criterio de convergencia en las variables"));
    const Lineas evd = evd_ya();
    EXPECT_TRUE(prueba::contiene_texto(evd, " Subproblema    2"));
    EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], 0);
    EXPECT_EQ(store::vista<const store::Texto<4>>(control::kCabg)[0], "RFAP");
    EXPECT_EQ(store::vista<const store::Texto<4>>(control::kRefu)[0], "IVFS");
}

TEST_F(Control, OscillationEndsTheRun) {
    prepara_control("DIAP", "NLPQ", 40, {});
    guion_.clear();
    for (int i = 0; i < 20; ++i) guion_.push_back({0, i % 2 == 0 ? 1.5 : 1.0});
    mp::MP_OPTIM_APRO();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], -5);
    EXPECT_LT(store::contadores_optim.subproblema, 20);
    EXPECT_GE(store::contadores_optim.subproblema, 5);
}

TEST_F(Control, StressRatioStepsNeverInTheFirstSubproblem) {
    prepara_control("DIAP", "NLPQ", 40, {{0, 0.9}, {0, 0.8}, {0}});
    ASSERT_EQ(store::ESCMDD(problema::kViolacionSR, 1.0e9), 0);
    ASSERT_EQ(store::ESCMDE(problema::kCiclosSRIteracion, 2), 0);
    std::vector<int> pasos;
    mp::servicios_mp.StressRatio = [&](int, int, int n, int) { pasos.push_back(n); };
    mp::MP_OPTIM_APRO();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(store::contadores_optim.subproblema, 3);
    EXPECT_EQ(pasos, (std::vector<int>{2, 2}));  // subproblems 2 and 3
    EXPECT_EQ(store::vista<const store::Texto<4>>(control::kRefu)[0], "IVFS");
}

}  // namespace

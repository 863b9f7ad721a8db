// tests/app/ejemplo_opt_directo_test.cpp: the example five-bar trusses of the installation
// (Datos/opt_directo_nlpq.ptk and opt_directo_vf13.ptk: two panels of L = 100 cm, height L, P = 2000 kp at
// the middle lower node, the vertical deflection there limited to delta = 0.1 cm) optimised headless by
// their scripts ("&Automático", 40118) with the direct method: exit status 0, the evolution file's last
// objective and the listing's bar areas at the optimum worked by hand (Lagrange: areas proportional to
// |N|, W* = 16 rho P L^2 / (E delta)), the status bar with the iteration; and the run stopped by
// "Finalizar proceso actual" (4001) ending with the design reached.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/app/carga_prueba.h"

namespace {

constexpr double kRho = 7.85e-3, kP = 2000.0, kL = 100.0, kE = 2.1e6, kDelta = 0.1;
constexpr double kPesoOptimo = 16.0 * kRho * kP * kL * kL / (kE * kDelta);  // W*, worked by hand

class EjemploOptDirecto : public prueba::PruebaEjemplo {
  protected:
    // The section areas of the listing's table of geometric properties (" -  k  A  ..." rows), by k.
    static std::vector<double> areas(const std::vector<std::string>& lineas) {
        std::vector<double> a;
        for (const std::string& l : lineas) {
            int k = 0;
            double area = 0.0;
            if (std::sscanf(l.c_str(), " - %d %lf", &k, &area) == 2 && k == static_cast<int>(a.size()) + 1)
                a.push_back(area);
        }
        return a;
    }
    // Runs the NLPQL example with `texto` put into its model before the first `ancla`; the exit status.
    int ejecuta_con(std::string_view ancla, std::string_view texto) {
        std::string modelo = prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_directo_nlpq.ptk");
        const std::size_t i = modelo.find(ancla);
        EXPECT_NE(i, std::string::npos) << ancla;
        if (i != std::string::npos) modelo.insert(i, texto);
        return ejecuta_ejemplo("opt_directo_nlpq", {}, modelo);
    }
    // The run ended well on the optimum worked by hand (the last objective of the evolution file).
    void en_el_optimo() const {
        EXPECT_EQ(error_.find("irrecuperable"), std::string::npos) << error_;
        const auto evd = prueba::lee_lineas(en_raiz(u8"Resultados") / "OPTNLPQ.evd");
        EXPECT_NEAR(prueba::ultimo_valor(evd, "Funcion Objetivo: "), kPesoOptimo, 1e-4);
    }
};

TEST_F(EjemploOptDirecto, BothSolversReachTheOptimumByTheirScripts) {
    for (const char* nombre : {"opt_directo_nlpq", "opt_directo_vf13"}) {
        SCOPED_TRACE(nombre);
        if (std::string_view(nombre) != "opt_directo_nlpq") {
            reinicia_fila();
        }
        EXPECT_EQ(ejecuta_ejemplo(nombre), store::kSalidaCorrecta) << error_;
        const std::string idpr = std::string_view(nombre) == "opt_directo_nlpq" ? "OPTNLPQ" : "OPTVF13";
        const auto resultados = en_raiz(u8"Resultados");
        const auto evd = prueba::lee_lineas(resultados / (idpr + ".evd"));
        EXPECT_NEAR(prueba::ultimo_valor(evd, "Funcion Objetivo: "), kPesoOptimo, 1e-4);
        // Areas c |N| with c = sum L |N| / (P E delta): 1.9048, 1.9048, 2.6938, 2.6938, 3.8095 cm2 (the
        // weight is flat about the optimum, so the areas agree to less than the weight).
        const double c = (2.0 * kL * kP / 2.0 + 2.0 * kL * std::sqrt(2.0) * kP / std::sqrt(2.0) + kL * kP) /
                         (kP * kE * kDelta);
        const double fuerzas[] = {kP / 2.0, kP / 2.0, kP / std::sqrt(2.0), kP / std::sqrt(2.0), kP};
        const auto a = areas(prueba::lee_lineas(resultados / (idpr + ".rst")));
        ASSERT_EQ(a.size(), 5U);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(a[i], c * fuerzas[i], 2e-3) << i;
        EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
        // NLPQL's iterates are shown with their iteration (VF13's evaluations are redrawn without it).
        if (idpr == "OPTNLPQ") {
            EXPECT_NE(kit::sin_pantalla::texto_panel(3).find("Iter: "), std::string::npos);
        }
        EXPECT_NE(kit::sin_pantalla::texto_panel(1).find("T-CPU: "), std::string::npos);
    }
}

// Scale factors given with the design problem (SCBOU negative: the solver scales the objective and the
// restrictions by the factors read after it) change the solver's path, not the optimum. Before, a problem
// that gave no restriction factors had its restrictions scaled by 0, so that the solver saw none: weight
// 0.458 with the deflection 27 times its limit, and status 0; one that gave some had them collide with the
// solver's own array at its first step: an irrecoverable error, status 5; one without the objective's
// factor was scaled by 0 too (derivatives that were not finite, the iteration limit, a weight above the
// optimum, status 0). A missing objective factor, and a factor not above 0, are refused at their line.
TEST_F(EjemploOptDirecto, GivenScaleFactorsLeaveTheOptimumWhereItIs) {
    const std::string objetivo = "ESCALADO DE LA FUNCION OBJETIVO\n 1.0\n";
    struct Caso {
        const char* id;
        std::string factores;  // what follows the block
        const char* rechazo;   // the refusal and its line, or nullptr
    };
    const Caso casos[] = {
        {"ninguno", objetivo + "ESCALADO DE LAS RESTRICCIONES\n 0\n", nullptr},
        {"sin sección de restricciones", objetivo, nullptr},
        {"dos", objetivo + "ESCALADO DE LAS RESTRICCIONES\n 2\n 2.0 0.5\n", nullptr},
        {"uno por restricción", objetivo + "ESCALADO DE LAS RESTRICCIONES\n 6\n 2.0 0.5 1.0\n 1.0 3.0 1.0\n",
         nullptr},
        {"un cero", objetivo + "ESCALADO DE LAS RESTRICCIONES\n 2\n 1.0 0.0\n",
         "Dato no válido en el campo 2: 0.0"},
        {"sin factor del objetivo", "", "sin el factor del objetivo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        const int salida = ejecuta_con(">REDUCCION DEL PROBLEMA DE DISE",
                                       ">ESCALADO DE FUNCIONES\nSCBOU = -1.0\n" + c.factores);
        if (c.rechazo != nullptr) {
            EXPECT_EQ(salida, store::kSalidaLectura) << error_;
            EXPECT_NE(fileio::de_utf8(error_).find(c.rechazo), std::string::npos) << error_;
            EXPECT_EQ(error_.find("irrecuperable"), std::string::npos) << error_;
            continue;
        }
        EXPECT_EQ(salida, store::kSalidaCorrecta) << error_;
        en_el_optimo();
    }
}

// An irrecoverable error met by the solver ends the run with status 5 and no result: the standard output
// has no " Optimización:" line (it had the figures of the design last evaluated, as if they were the
// optimum).
TEST_F(EjemploOptDirecto, AnIrrecoverableErrorLeavesNoResultLine) {
    mp::servicios_mp.NLPQL = [] { store::ERRIRR("NLPQL"); };
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq"), store::kSalidaIrrecuperable) << error_;
    EXPECT_NE(error_.find("NLPQL"), std::string::npos) << error_;
    EXPECT_NE(salida_.find(" Archivo de evoluci"), std::string::npos) << salida_;
    EXPECT_EQ(salida_.find(" Optimizaci"), std::string::npos) << salida_;
}

// The derivative methods of the objective and of the restrictions (TIPDFO, TIPDRE) that cannot run
// together are refused when the model loads. Before, a pair of two rules or of a rule and "ANA" ended the
// run at its first derivatives in an irrecoverable error (status 5), and "ANA" for the objective alone
// gave the restrictions no derivatives at all: weight 7.55 with the deflection 15 times its limit, status
// 0. "ANA" for both reaches the optimum with the analytic sensitivities.
TEST_F(EjemploOptDirecto, DerivativeMethodsThatCannotRunTogetherAreRefusedAtTheLoad) {
    struct Caso {
        const char* bloque;  // after ">SENSIBILIDADES DEL DISEÑO"
        bool rechazado;
    };
    const Caso casos[] = {
        {"TIPDFO = DFC", true},
        {"TIPDRE = ANA", true},
        {"TIPDFO = ANA", true},
        {"TIPDFO = ANA\nTIPDRE = ANA", false},
        {"TIPDFO = DFC\nTIPDRE = DFC", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bloque);
        reinicia_fila();
        const int salida =
            ejecuta_con("*VARIABLES DE DISE", ">SENSIBILIDADES DEL DISEÑO\n" + std::string(c.bloque) + "\n");
        if (c.rechazado) {
            EXPECT_EQ(salida, store::kSalidaLectura) << error_;
            EXPECT_NE(error_.find("no se combinan"), std::string::npos) << error_;
            EXPECT_EQ(error_.find("irrecuperable"), std::string::npos) << error_;
            EXPECT_EQ(salida_.find(" Optimizaci"), std::string::npos) << salida_;
            continue;
        }
        EXPECT_EQ(salida, store::kSalidaCorrecta) << error_;
        en_el_optimo();
    }
}

// Near-equal restrictions left out of the optimiser (REDRI = SI): the symmetric truss's restrictions come in
// equal pairs, and fewer remain than NMINRO = 6 asks: all of them are taken, and the optimum is reached.
// Before, the threshold search gave up after its eleventh move in an irrecoverable error (REDRES, status 5).
TEST_F(EjemploOptDirecto, NearEqualRestrictionsLeftOutStillReachTheOptimum) {
    // at the end of the reduction block
    EXPECT_EQ(ejecuta_con(">TRANSFORMACION DE VARIABLES", "REDRI = SI\n"), store::kSalidaCorrecta) << error_;
    en_el_optimo();
}

// A reduction that leaves the deflection out of the optimiser (NMAXRO = 5: the five stress restrictions,
// one per bar, fill it): the direct method reaches the fully stressed design, and its convergence check
// evaluates every restriction, so the result line names the deflection as violated: with every bar at
// sigma = 1000, delta = sigma / E sum |N/P| L = 1000 / E 400 cm, and g = 1 - delta / 0.1 = -0.904762. Before,
// the restrictions not handed to the solver kept the placeholder 999 of a pass, and the run reported the
// design as satisfying every restriction ("restricción más violada 5 = -0.231272E-09").
TEST_F(EjemploOptDirecto, RestrictionsLeftOutOfTheOptimiserAreCheckedAtTheEnd) {
    std::string modelo = prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_directo_nlpq.ptk");
    for (const auto& [de, a] :
         {std::pair{"NMINRO = 6\n", "NMINRO = 1\n"}, {"NMAXRO = 6\n", "NMAXRO = 5\n"}}) {
        const std::size_t i = modelo.find(de);
        ASSERT_NE(i, std::string::npos) << de;
        modelo.replace(i, std::string_view(de).size(), a);
    }
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", {}, modelo), store::kSalidaCorrecta) << error_;
    const double g = 1.0 - 1000.0 / kE * 400.0 / kDelta;
    const std::string salida = fileio::de_utf8(salida_);
    const std::string_view etiqueta = "restricción más violada 6 = ";
    const std::size_t i = salida.find(etiqueta);
    ASSERT_NE(i, std::string::npos) << salida_;
    EXPECT_NEAR(std::stod(salida.substr(i + etiqueta.size())), g, 1e-5) << salida_;
}

// The evolution file's iteration 0 lists the restrictions of the start design (every area 1 cm2), as the
// listing does (six figures), worked by hand: the bars carry P/2, P/2, P/sqrt2, P/sqrt2 and P against 1000
// kp/cm2 (1 - N/1000: 0, 0, 1 - sqrt2, 1 - sqrt2, -1.0), and the deflection delta = sum N^2 L / (P E A) = (2
// (P/2)^2 L + 2 (P/sqrt2)^2 sqrt2 L + P^2 L) / (P E) = 0.27754 cm against 0.1 (1 - delta/0.1 = -1.7754), the
// most violated. Before, iteration 0 listed them all as 0.000000 (a violated start design read as feasible).
TEST_F(EjemploOptDirecto, IterationZeroListsTheStartDesignsRestrictions) {
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq"), store::kSalidaCorrecta) << error_;
    const auto evd = prueba::lee_lineas(en_raiz(u8"Resultados") / "OPTNLPQ.evd");
    const double r2 = std::sqrt(2.0);
    const double delta =
        (2.0 * (kP / 2) * (kP / 2) * kL + 2.0 * (kP / r2) * (kP / r2) * r2 * kL + kP * kP * kL) /
        (kP * kE * 1.0);
    const std::vector<double> esperado = {0.0, 0.0, 1.0 - r2, 1.0 - r2, -1.0, 1.0 - delta / kDelta};
    // the values of the records after " Restricciones:" of the first " Iteracion:   0" block
    const auto iteracion = std::ranges::find(evd, std::string(" Iteracion:   0"));
    ASSERT_NE(iteracion, evd.end());
    auto l = std::find(iteracion, evd.end(), std::string(" Restricciones:"));
    ASSERT_NE(l, evd.end());
    std::vector<double> valores;
    double mas_violada = 99.0;
    for (l += 2; l != evd.end(); ++l) {
        std::string linea = *l;
        std::ranges::replace(linea, 'D', 'E');
        if (linea.find("violada") != std::string::npos) {
            mas_violada = std::stod(linea.substr(linea.rfind(' ')));
            break;
        }
        std::istringstream campos(linea);
        int k = 0;
        double v = 0.0;
        while (campos >> k >> v) valores.push_back(v);
    }
    ASSERT_EQ(valores.size(), esperado.size()) << ::testing::PrintToString(valores);
    for (std::size_t k = 0; k < esperado.size(); ++k) EXPECT_NEAR(valores[k], esperado[k], 1e-5) << k + 1;
    EXPECT_NEAR(mas_violada, 1.0 - delta / kDelta, 1e-5);
}

TEST_F(EjemploOptDirecto, FinalizarStopsTheRunWithTheDesignReached) {
    // The command is taken during the first analysis of the run, which gives up: no iterate is reached,
    // and the run's status says it was stopped.
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", "redraw\nmenu 40118\nmenu 4001\n"),
              app::kSalidaInterrumpida)
        << error_;
    EXPECT_NE(error_.find("Proceso interrumpido"), std::string::npos) << error_;
    const auto evd = prueba::lee_lineas(en_raiz(u8"Resultados") / "OPTNLPQ.evd");
    EXPECT_TRUE(std::isnan(prueba::ultimo_valor(evd, "Funcion Objetivo: ")));
    EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
}

}  // namespace

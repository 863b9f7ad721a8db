// tests/app/ejemplo_aproximado_test.cpp: the example five-bar trusses of the installation solved by
// sequential approximations (Datos/opt_aprox_primal.ptk: moving asymptotes with NLPQ in the primal;
// opt_aprox_dual.ptk: the hybrid approximation with VF13 in the dual; two panels of L = 100 cm, height L,
// P = 2000 kp at the middle lower node, the vertical deflection there limited to delta = 0.1 cm) optimised
// headless by their scripts ("&Automático", 40118): exit status 0, convergence written to the listing, and
// the listing's bar areas at the optimum worked by hand (Lagrange: areas proportional to |N|,
// c = sum L |N| / (P E delta)).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"
#include "tests/app/modelos_malos.h"

namespace {

constexpr double kP = 2000.0, kL = 100.0, kE = 2.1e6, kDelta = 0.1;

class EjemploAproximado : public prueba::PruebaPrograma {};

TEST_F(EjemploAproximado, PrimalAndDualReachTheOptimumByTheirScripts) {
    const double c = (2.0 * kL * kP / 2.0 + 2.0 * kL * std::sqrt(2.0) * kP / std::sqrt(2.0) + kL * kP) /
                     (kP * kE * kDelta);
    const double fuerzas[] = {kP / 2.0, kP / 2.0, kP / std::sqrt(2.0), kP / std::sqrt(2.0), kP};
    for (const char* nombre : {"opt_aprox_primal", "opt_aprox_dual"}) {
        SCOPED_TRACE(nombre);
        if (std::string_view(nombre) != "opt_aprox_primal") {
            reinicia_fila();
        }
        const auto datos = en_raiz(u8"Datos");
        for (const std::string& archivo : {std::string(nombre) + ".ptk", std::string(nombre) + ".guion"})
            std::filesystem::copy_file(prueba::instalacion() / "Datos" / archivo, datos / archivo);
        const std::string guion = (datos / (std::string(nombre) + ".guion")).string();
        ASSERT_EQ(setenv("PONTREK_GUION", guion.c_str(), 1), 0);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int salida = ejecuta({(datos / (std::string(nombre) + ".ptk")).string()});
        const std::string error = testing::internal::GetCapturedStderr();
        static_cast<void>(testing::internal::GetCapturedStdout());
        ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
        EXPECT_EQ(salida, store::kSalidaCorrecta) << error;
        EXPECT_EQ(error.find("ERROR"), std::string::npos) << error;
        const std::string idpr = std::string_view(nombre) == "opt_aprox_primal" ? "OPTAPRO" : "OPTDUAL";
        const auto rst = prueba::lee_lineas(en_raiz(u8"Resultados") / (idpr + ".rst"));
        bool convergido = false;
        for (const std::string& l : rst)
            convergido = convergido || l.find("Satisfecho el criterio") != l.npos;
        EXPECT_TRUE(convergido);
        // The last table of geometric properties (" -  k  A  ..." rows) holds the final design.
        std::vector<double> a;
        for (const std::string& l : rst) {
            int k = 0;
            double area = 0.0;
            if (std::sscanf(l.c_str(), " - %d %lf", &k, &area) != 2) continue;
            if (k == 1) a.clear();
            if (k == static_cast<int>(a.size()) + 1) a.push_back(area);
        }
        ASSERT_EQ(a.size(), 5U);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(a[i], c * fuerzas[i], 2e-3) << i;
    }
}

// Settings the sequential approximate methods cannot run with are refused when the model loads (status 3),
// each with its reason. Before, the load took them and the run ended at its first subproblem in an
// irrecoverable error (status 5): "Algoritmo de Optimización no válido" (the dual subproblem has no
// NLPQL), "Aproximacion SLA no implementada" (no dual but those of SHA and MMA), "Modo 0 no valido para
// VF13", and a failed internal check in NLPQL, asked to evaluate the primal subproblem itself (MODO 0).
class AproximadoMalo : public prueba::PruebaEjemplo {};

TEST_F(AproximadoMalo, SettingsTheApproximateMethodsCannotRunWithAreRefusedAtTheLoad) {
    struct Caso {
        const char* ejemplo;
        const char* linea;    // of the example
        const char* cambio;   // what it becomes
        const char* rechazo;  // the refusal shown
    };
    const Caso casos[] = {
        {"opt_aprox_dual", "ALGO = VF13", "ALGO = NLPQ",
         "** ERROR ** METODO = DUAP se resuelve con ALGO = VF13 (ALGO = NLPQ)"},
        {"opt_aprox_dual", "ALGO = VF13", "",
         "** ERROR ** METODO = DUAP se resuelve con ALGO = VF13 (ALGO = NLPQ)"},
        {"opt_aprox_dual", "APRO = SHA", "APRO = SLA",
         "** ERROR ** METODO = DUAP admite APRO = SHA o MMA (APRO = SLA)"},
        {"opt_aprox_dual", "APRO = SHA", "APRO = GPA",
         "** ERROR ** METODO = DUAP admite APRO = SHA o MMA (APRO = GPA)"},
        {"opt_aprox_dual", "ALGO = VF13", "ALGO = VF13\nMODO = 0",
         "** ERROR ** MODO = 0 no válido con VF13 (válido: 2, 7, 12)"},
        {"opt_aprox_primal", "ALGO = NLPQ", "ALGO = NLPQ\nMODO = 0", "admite MODO = 2, 7, 12 o 17 (MODO ="},
        {"opt_aprox_primal", "ALGO = NLPQ", "ALGO = NLPQ\nMODO = 22", "admite MODO = 2, 7, 12 o 17 (MODO ="},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ejemplo) + ": " + c.cambio);
        reinicia_fila();
        const std::string original =
            prueba::lee_bytes(prueba::instalacion() / "Datos" / (std::string(c.ejemplo) + ".ptk"));
        EXPECT_EQ(ejecuta_ejemplo(c.ejemplo, {}, prueba::cambia_linea(original, c.linea, c.cambio)),
                  store::kSalidaLectura)
            << error_;
        EXPECT_NE(fileio::de_utf8(error_).find(c.rechazo), std::string::npos) << error_;
        EXPECT_EQ(error_.find("irrecuperable"), std::string::npos) << error_;
        EXPECT_EQ(salida_.find(" Optimizaci"), std::string::npos) << salida_;
    }
}

}  // namespace

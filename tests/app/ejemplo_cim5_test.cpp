// tests/app/ejemplo_cim5_test.cpp: the example tower-leg footings of the installation (Datos/cim5.ptk, the
// special design problem "CIM5") optimised headless by its script (Datos/cim5.guion, "&Automático" 40118):
// exit status 0, every restriction of the final design holds to the model's accuracy ACC, and the
// footings' report of the final design prices its quantities at the model's unit costs, four footings,
// and gives the final objective as "Coste Total Ponderado".
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploCim5 : public prueba::PruebaEjemplo {};

TEST_F(EjemploCim5, SeOptimizaSinPantallaConSuGuion) {
    EXPECT_EQ(ejecuta_ejemplo("cim5"), store::kSalidaCorrecta) << error_;
    EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
    EXPECT_EQ(error_.find("maximo de iteraciones"), std::string::npos) << error_;

    // The design results of the final design close the evolution file: its objective and its 73
    // restrictions (39 + 17 for each of its two records), each holding to the model's ACC (1.0E-6), and
    // the result line gives that design.
    const auto evd = resultado("CIM5EJ.evd");
    const double objetivo = prueba::ultimo_valor(evd, " Funcion Objetivo: ");
    const auto rest = prueba::ultimo_bloque(evd, " Restricciones:", prueba::kPatronRestricciones);
    ASSERT_EQ(rest.size(), 73U);
    constexpr double kAcc = 1e-6;
    for (std::size_t k = 0; k < rest.size(); ++k) EXPECT_GE(rest[k], -kAcc) << "restricción " << k + 1;
    const std::string linea = " Optimización: función objetivo = ";
    const std::size_t i = fileio::de_utf8(salida_).rfind(linea);
    ASSERT_NE(i, std::string::npos) << salida_;
    EXPECT_NEAR(std::strtod(fileio::de_utf8(salida_).c_str() + i + linea.size(), nullptr), objetivo, 0.01);
    EXPECT_LT(*std::ranges::min_element(rest), 1e-3);  // some restriction is active at the optimum
    EXPECT_LT(objetivo, 0.7 * 4069.452);               // the initial design's cost, worked by hand in
                                                       // tests/problems/ejemplo_cim5_test.cpp

    // The report of the final design: each quantity (three decimals) at its unit cost (CUHOR 60, CUEXC
    // 10, CUCOM 5, CUANC 20, CUENC 15, CUARL 1, CUART 1.2), costs printed to the unit; four footings make
    // the total, and FCOSTE 1 weights it into the objective the optimiser ended with.
    const auto listado = resultado("CIM5EJ.rst");
    EXPECT_EQ(prueba::cuenta(listado, "  RESULTADOS CIMENTACION FUSTE-PLACA (CIM5)"), 1);
    const struct {
        std::string_view cantidad, coste;
        double precio;
    } partidas[] = {{"Volumen de hormigón", "Coste del Hormigón", 60.0},
                    {"Volumen de excavación", "Coste de la excavación", 10.0},
                    {"Volumen de compactación", "Coste de la compactación", 5.0},
                    {"Metros de anclaje", "Coste del anclaje", 20.0},
                    {"Superficie de encofrado", "Coste del encofrado", 15.0},
                    {"Peso armaduras longitudinales", "Coste armaduras longitudinales", 1.0},
                    {"Peso armaduras transversales fuste", "Coste armaduras transversales", 1.2}};
    double suma = 0.0;
    for (const auto& p : partidas) {
        const double coste = prueba::ultimo_valor(listado, p.coste);
        EXPECT_NEAR(coste, p.precio * prueba::ultimo_valor(listado, p.cantidad), 0.5 + 5e-4 * p.precio)
            << p.coste;
        suma += coste;
    }
    const double total = prueba::ultimo_valor(listado, "Coste total (4 apoyos)");
    EXPECT_NEAR(total, 4.0 * suma, 4 * 7 * 0.5 + 0.5);
    EXPECT_NEAR(prueba::ultimo_valor(listado, "Coste Total Ponderado"), objetivo, 0.5);
    EXPECT_NEAR(prueba::ultimo_valor(listado, "Coste Total Ponderado"), total, 1e-9);
}

}  // namespace

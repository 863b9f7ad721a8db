// tests/app/ejemplo_cim2_test.cpp: the example stepped footing of the installation (Datos/cim2.ptk, a
// special design problem "CIM2") headless from the command line: loaded, exit status 0, the listing holds
// the echo of its design block and its seven design variables, and the loader declared its 27
// restrictions (23 + 4 for its one load case); optimised by its script (Datos/cim2.guion, "&Automático"
// 40118): every restriction of the final design holds to the model's accuracy ACC, and the footing's
// report of the final design prices its quantities at the model's unit costs and gives the final
// objective as "Coste Total Ponderado".
#include <algorithm>
#include <filesystem>
#include <string>

#include "design/design.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploCim2 : public prueba::PruebaEjemplo {};

TEST_F(EjemploCim2, SeCargaDesdeLaLineaDeOrdenes) {
    const auto datos = en_raiz(u8"Datos");
    std::filesystem::copy_file(prueba::instalacion() / "Datos" / "cim2.ptk", datos / "cim2.ptk");
    testing::internal::CaptureStdout();
    const int salida = ejecuta({(datos / "cim2.ptk").string()});
    static_cast<void>(testing::internal::GetCapturedStdout());
    EXPECT_EQ(salida, store::kSalidaCorrecta);
    EXPECT_EQ(store::estado_general.MODOTRAB, "DISE");
    const auto ruta = datos.parent_path() / "Resultados" / "CIM2EJ.rst";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const auto l = prueba::lee_lineas(ruta);
    for (const std::string_view texto :
         {"  Datos Cimentación Escalonada (CIM2)", "  Número de Estados de Carga                 1",
          "   1     1000.0        0.0    20000.0        0.0    10000.0        0.0",
          " Numero maximo de restricciones de optimizacion:      27",
          "   7  GIRO     0.50000000E-02   0.10000000E-01   0.20000000E-01  INACTIVA"})
        EXPECT_EQ(prueba::cuenta(l, texto), 1) << texto;
    for (const auto& caja : kit::sin_pantalla::cajas())
        EXPECT_EQ(caja.texto.find("ERROR"), std::string::npos) << caja.texto;
}

TEST_F(EjemploCim2, SeOptimizaSinPantallaConSuGuion) {
    EXPECT_EQ(ejecuta_ejemplo("cim2"), store::kSalidaCorrecta) << error_;
    EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
    EXPECT_EQ(error_.find("maximo de iteraciones"), std::string::npos) << error_;

    // The design results of the final design close the evolution file: its objective and its 27
    // restrictions, each holding to the model's ACC (1.0E-4).
    const auto evd = resultado("CIM2EJ.evd");
    const double objetivo = prueba::ultimo_valor(evd, " Funcion Objetivo: ");
    const auto rest = prueba::ultimo_bloque(evd, " Restricciones:", prueba::kPatronRestricciones);
    ASSERT_EQ(rest.size(), 27U);
    constexpr double kAcc = 1e-4;
    for (std::size_t k = 0; k < rest.size(); ++k) EXPECT_GE(rest[k], -kAcc) << "restricción " << k + 1;
    EXPECT_LT(*std::ranges::min_element(rest), 1e-3);  // some restriction is active at the optimum
    EXPECT_LT(objetivo, 0.8 * 487.192);                // the initial design's cost, ejemplo_cim2_test

    // The report of the final design: each quantity (printed to three decimals) at its unit cost
    // (CUHOR 100, CUEXC 10, CUANC 5, CUCOM 3, CUENC 20), their sum, and that sum weighted by FCOSTE 1 is
    // the objective the optimiser ended with.
    const auto listado = resultado("CIM2EJ.rst");
    EXPECT_EQ(prueba::cuenta(listado, "  RESULTADOS CIMENTACION ESCALONADA (CIM2)"), 1);
    // the footing's rotation is named by a letter the listing's code page holds (no character lost)
    EXPECT_EQ(prueba::cuenta(listado, "  Giro cimentación          (alfa)"), 1);
    const struct {
        std::string_view cantidad, coste;
        double precio;
    } partidas[] = {{"Volumen de hormigón", "Coste del Hormigón", 100.0},
                    {"Volumen de excavación", "Coste de la excavación", 10.0},
                    {"Metros de anclaje", "Coste del anclaje", 5.0},
                    {"Volumen de compactación", "Coste de la compactación", 3.0},
                    {"Superficie de encofrado", "Coste del encofrado", 20.0}};
    double suma = 0.0;
    for (const auto& p : partidas) {
        const double coste = prueba::ultimo_valor(listado, p.coste);
        EXPECT_NEAR(coste, p.precio * prueba::ultimo_valor(listado, p.cantidad), 5e-4 * (p.precio + 1.0))
            << p.coste;
        suma += coste;
    }
    const double total = prueba::ultimo_valor(listado, "Coste Total   ");
    EXPECT_NEAR(total, suma, 5 * 5e-4 + 5e-4);
    EXPECT_NEAR(prueba::ultimo_valor(listado, "Coste Total Ponderado"), objetivo, 5e-4 + 1e-5);
    EXPECT_NEAR(prueba::ultimo_valor(listado, "Coste Total Ponderado"), total, 1e-9);
}

}  // namespace

// tests/app/ejemplo_va10_test.cpp: the example plate girder of the installation (Datos/va10.ptk, a special
// design problem "VA10") headless from the command line: loaded, exit status 0, the listing holds the
// echo of its design block and its seven design variables, and the loader declared its 35 restrictions;
// optimised by its script (Datos/va10.guion, "&Automático" 40118): every restriction of the final design
// holds to the model's accuracy ACC, and the girder's report of the final design weighs what the plates
// and stiffeners of that design weigh, worked out here from the design variables.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "design/design.h"
#include "problems/problems.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploVa10 : public prueba::PruebaEjemplo {};

TEST_F(EjemploVa10, SeCargaDesdeLaLineaDeOrdenes) {
    const auto datos = en_raiz(u8"Datos");
    std::filesystem::copy_file(prueba::instalacion() / "Datos" / "va10.ptk", datos / "va10.ptk");
    testing::internal::CaptureStdout();
    const int salida = ejecuta({(datos / "va10.ptk").string()});
    static_cast<void>(testing::internal::GetCapturedStdout());
    EXPECT_EQ(salida, store::kSalidaCorrecta);
    EXPECT_EQ(store::estado_general.MODOTRAB, "DISE");
    const auto ruta = datos.parent_path() / "Resultados" / "VA10EJ.rst";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const auto l = prueba::lee_lineas(ruta);
    for (const std::string_view texto : {"    Datos del problema de Vigas Armadas VA10",
                                         "    Longitud de la viga                      1500. cm",
                                         "    Coef. de coste rigs. transversales       1.500",
                                         " Numero maximo de restricciones de optimizacion:      35"})
        EXPECT_EQ(prueba::cuenta(l, texto), 1) << texto;
    for (const auto& caja : kit::sin_pantalla::cajas())
        EXPECT_EQ(caja.texto.find("ERROR"), std::string::npos) << caja.texto;
}

TEST_F(EjemploVa10, SeOptimizaSinPantallaConSuGuion) {
    EXPECT_EQ(ejecuta_ejemplo("va10"), store::kSalidaCorrecta) << error_;
    EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
    EXPECT_EQ(error_.find("maximo de iteraciones"), std::string::npos) << error_;

    // The design results of the final design close the evolution file: its seven variables and its 35
    // restrictions, each holding to the model's ACC (1.0E-6).
    const auto evd = resultado("VA10EJ.evd");
    const auto variables = prueba::ultimo_bloque(evd, " Variables de Diseño:", prueba::kPatronVariables);
    const auto rest = prueba::ultimo_bloque(evd, " Restricciones:", prueba::kPatronRestricciones);
    ASSERT_EQ(variables.size(), 7U);
    ASSERT_EQ(rest.size(), 35U);
    constexpr double kAcc = 1e-6;
    for (std::size_t k = 0; k < rest.size(); ++k) EXPECT_GE(rest[k], -kAcc) << "restricción " << k + 1;
    EXPECT_LT(*std::ranges::min_element(rest), 1e-3);  // some restriction is active at the optimum

    // The girder of the last evaluation, the report's: the final design (to the six digits listed).
    const problems::GeometriaVA10& g = problems::geometria_va10;
    const double h = g.h, e = g.e, bs = g.bs, bi = g.bi, e1s = g.e1s, e1i = g.e1i, srt = g.srt;
    const double final[] = {h, e, bs, bi, e1s, e1i, srt};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(final[i], variables[i], 5e-6 * variables[i]) << i;
    // Its weight: span 1500 cm, steel 0.00785 kp/cm3; whole pairs of transverse stiffeners at both ends and
    // about every srt between them (round(L / srt) + 1 of them), each plate b = min(h / 20.74, min(bs, bi) -
    // e / 2) wide and b / 15 thick over the web height; no longitudinal stiffener (LRL 0).
    constexpr double L = 1500.0, rho = 0.00785;
    const double b = std::min(h / 20.74, std::min(bs, bi) - e / 2.0);
    const double pares = std::round(L / srt) + 1.0, area_par = 2.0 * b * b / 15.0;
    const double alma = rho * L * h * e, alas = rho * L * (bs * e1s + bi * e1i);
    const double rigidizadores = rho * h * pares * area_par;
    const double pesova = rho * (L * (h * e + bs * e1s + bi * e1i) + h * pares * area_par);
    EXPECT_LT(pesova, 0.95 * rho * L * (120 * 1 + 2 * 30 * 2));  // lighter than the initial plates alone

    const auto listado = resultado("VA10EJ.rst");
    EXPECT_EQ(prueba::cuenta(listado, "    Pesos Viga armada"), 1);  // the report of the final design only
    const struct {
        std::string_view etiqueta;
        double valor, tolerancia;  // half the last printed digit
    } casos[] = {{"Peso total viga armada", pesova, 5e-4},
                 {"Peso del alma", alma, 5e-4},
                 {"Peso de las alas", alas, 5e-4},
                 {"Peso rigidizadores transversales", rigidizadores, 5e-4},
                 {"Peso rigidizador longitudinal", 0.0, 0.0},
                 {"Altura del alma (h)", h, 0.05},
                 {"Separación rigidizadores transv. (srt)", srt, 0.05}};
    for (const auto& c : casos)
        EXPECT_NEAR(prueba::ultimo_valor(listado, c.etiqueta), c.valor, c.tolerancia * (1 + 1e-9))
            << c.etiqueta;
}

// Stress-ratio cycles asked of a special problem are refused when the model loads: the stress ratio resizes
// the sections of a finite-element model, and the girder has none. Before, "Automático" ran the first cycle
// and ended in an irrecoverable error (status 5) on an array only finite-element models have.
TEST_F(EjemploVa10, StressRatioCyclesAreRefusedAtTheLoad) {
    const std::string original = prueba::lee_bytes(prueba::instalacion() / "Datos" / "va10.ptk");
    const std::string antes = "*VARIABLES DE DISE";
    ASSERT_NE(original.find(antes), std::string::npos);
    for (const char* clave : {"NITSR0", "NITSR1"}) {
        SCOPED_TRACE(clave);
        reinicia_fila();
        std::string modelo = original;
        modelo.insert(modelo.find(antes), ">STRESS RATIO\n" + std::string(clave) + " = 2\n");
        EXPECT_EQ(ejecuta_ejemplo("va10", {}, modelo), store::kSalidaLectura) << error_;
        EXPECT_NE(
            error_.find(std::string("** ERROR ** ") + clave + " = 2: el stress ratio es de los modelos"),
            std::string::npos)
            << error_;
        EXPECT_EQ(error_.find("irrecuperable"), std::string::npos) << error_;
    }
}

}  // namespace

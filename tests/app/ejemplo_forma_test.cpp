// tests/app/ejemplo_forma_test.cpp: the example shape design of the installation (Datos/opt_forma.ptk, a
// bracket of 200 x 90 mm in plane stress whose upper right edge is the B-spline of shape model m1)
// optimised headless by its script (Datos/opt_forma.guion, "&Automático"): exit status 0; the model
// analysed is the mesh of the shape model (its node and element counts, and nodes the model's tables place
// by hand); the optimum meets the deflection limit and is lighter than the start.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

// The mesh of model 1: 4 superelements, 175 nodes and 288 triangles.
constexpr int kNudos = 175, kElementos = 288;

class EjemploForma : public prueba::PruebaEjemplo {};

// The number after a label on the first line that holds it (NAN when none does).
double primer_valor(const std::vector<std::string>& lineas, std::string_view etiqueta) {
    for (const std::string& l : lineas)
        if (const std::size_t i = l.find(etiqueta); i != std::string::npos)
            return prueba::numero(l.substr(i + etiqueta.size()));
    return NAN;
}

// The x and y of a node in the data listing's coordinates table (" node x y z" rows, in exponent form),
// NAN when absent.
std::pair<double, double> coordenadas(const std::vector<std::string>& lineas, int nudo) {
    for (const std::string& l : lineas) {
        int n = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        char resto = 0;
        if (l.find("E+") != std::string::npos &&
            std::sscanf(l.c_str(), " %d %lf %lf %lf %c", &n, &x, &y, &z, &resto) == 4 && n == nudo)
            return {x, y};
    }
    return {NAN, NAN};
}

TEST_F(EjemploForma, TheMeshIsAnalysedAndTheOptimumIsFeasibleAndLighter) {
    ASSERT_EQ(ejecuta_ejemplo("opt_forma"), store::kSalidaCorrecta) << error_;
    EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
    // The analysis model is the mesh: as many nodes and elements as the mesh has.
    const auto rst = prueba::lee_lineas(en_raiz(u8"Resultados") / "FORMA.rst");
    EXPECT_EQ(prueba::ultimo_valor(rst, "Número de nudos . . . . . . . . . . . . . . . "), kNudos);
    EXPECT_EQ(prueba::ultimo_valor(rst, "Número de elementos . . . . . . . . . . . . . "), kElementos);
    // Node 175 is the general point 2 (200, 0) of model 1, node 163 its dependent point 13, half way from
    // general point 2 to general point 3 (200, 45): (200, 22.5). Both stay where the shape does not move.
    const auto [x175, y175] = coordenadas(rst, 175);
    EXPECT_NEAR(x175, 200.0, 1e-3);
    EXPECT_NEAR(y175, 0.0, 1e-3);
    const auto [x163, y163] = coordenadas(rst, 163);
    EXPECT_NEAR(x163, 200.0, 1e-3);
    EXPECT_NEAR(y163, 22.5, 1e-3);
    // The optimum: every restriction met (g >= 0 up to the solver's tolerance) and less volume than at
    // the start.
    double f = 0.0, g = 0.0;
    int k = 0;
    const std::string salida = fileio::de_utf8(salida_);
    const std::size_t i = salida.find(" Optimización: función objetivo = ");
    ASSERT_NE(i, std::string::npos) << salida;
    ASSERT_EQ(
        std::sscanf(salida.c_str() + i,
                    " Optimización: función objetivo = %lf, restricción más violada %d = %lf", &f, &k, &g),
        3)
        << salida.substr(i);
    EXPECT_GE(g, -1e-3);
    const auto evd = prueba::lee_lineas(en_raiz(u8"Resultados") / "FORMA.evd");
    const double inicial = primer_valor(evd, "Funcion Objetivo: ");
    EXPECT_LT(f, 0.99 * inicial) << inicial;
    EXPECT_NEAR(prueba::ultimo_valor(evd, "Funcion Objetivo: "), f, 1e-5 * inicial);  // f has 6 figures
}

}  // namespace

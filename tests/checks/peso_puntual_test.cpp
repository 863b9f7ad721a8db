// tests/checks/peso_puntual_test.cpp: the stress of a weight at mid-length of a bar: P L / (4 W) across
// the bar (simply supported beam), P / (2 A) along it, both parts at other angles, any length and sign
// of the direction, and a zero direction or a missing weight reported.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::ModeloAcero;
using prueba::Seccion;

// A bar of 300 cm along x (A 10 cm2, Wy 50 cm3) under a weight of 1000 kp.
class RestPm : public prueba::PruebaAcero {
  protected:
    void modelo(const std::vector<double>& direccion, bool invertida = false) {
        m_.nudos = {{0, 0, 0}, {300, 0, 0}};
        Seccion s;
        s.A = 10.0, s.Wy = 50.0;
        m_.secciones = {s};
        m_.barras = {invertida ? Barra{2, 1} : Barra{1, 2}};
        m_.escribe();
        prueba::escribe_dobles(checks::kPesom, {1000.0});
        prueba::escribe_dobles(checks::kDirpm, direccion);
    }
    ModeloAcero m_;
};

TEST_F(RestPm, FlexionYAxil) {
    struct Caso {
        const char* id;
        std::vector<double> direccion;
        bool invertida;
        double esperado;
    };
    const double r = std::sqrt(0.5);
    const Caso casos[] = {
        {"transversal: P L / (4 W)", {0, -1, 0}, false, 1000.0 * 300.0 / (4.0 * 50.0)},
        {"transversal en z", {0, 0, 1}, false, 1500.0},
        {"axial: P / (2 A)", {1, 0, 0}, false, 1000.0 / (2.0 * 10.0)},
        {"axial, sin normalizar y opuesta", {-2, 0, 0}, false, 50.0},
        {"axial, nudos invertidos", {1, 0, 0}, true, 50.0},
        {"a 45 grados", {1, 1, 0}, false, r * 1500.0 + r * 50.0},
        {"modelo plano: dos componentes", {0, 5}, false, 1500.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        modelo(c.direccion, c.invertida);
        double s = -1.0;
        checks::REST_PM(1, s);
        EXPECT_NEAR(s, c.esperado, 1e-6);
        EXPECT_EQ(estado(), 0);
    }
}

TEST_F(RestPm, DireccionNulaYPesoAusente) {
    modelo({0, 0, 0});
    double s = -1.0;
    checks::REST_PM(1, s);
    EXPECT_EQ(s, -1.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "Direccion del peso puntual DIRPM nula"));
    EXPECT_TRUE(contiene(err(), "REST_PM"));
    reinicia_fila();
    modelo({0, 1, 0});
    ModeloAcero::prefijo("Pont", "rek ");
    ASSERT_EQ(store::BORRA(checks::kPesom), 0);
    checks::REST_PM(1, s);
    EXPECT_EQ(s, -1.0);
    EXPECT_EQ(estado(), 1);
}

}  // namespace

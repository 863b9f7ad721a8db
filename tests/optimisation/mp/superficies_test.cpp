// Tests of optimisation/mp/superficies.cpp: the response-surface search on one variable with a stand-in
// resizing that leaves a closed form of the variable in FOBJ. (x - 3)^2 over the bracket 1, 2, 5: by hand
// D = -12, A = 1, B = -6, the vertex 3 is evaluated, and the second fit through (2, 1), (3, 0), (5, 4) lands
// on it again and stops; collinear values (A = 0) go to the nearer bound; a starting value on a bound
// (D = 0) and equal values (A = B = 0) give the message without a value that is not finite. Then the
// height of the five-bar truss of the examples (opt_superficies.ptk) with the program's resizing on
// catalogue angles: the search ends inside [50, 250] with the design it evaluated last, whose weight is
// rho sum L_i(h) A_i by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "tests/optimisation/control/celosia_prueba.h"
#include "tests/optimisation/mp/directo_prueba.h"

namespace {

using prueba::Lineas;

class Superficies : public prueba_mp::ProblemaCerrado {
  protected:
    void TearDown() override {
        mp::reinicia_servicios_mp();
        store::contadores_optim.ITEROPT = 0;
        ProblemaCerrado::TearDown();
    }
    // One design variable "min initial max", the stand-in resizing f(VDIS(1)).
    void prepara(const std::string& limites, std::function<double(double)> f) {
        define({"1 H " + limites}, 1,
               {[](const std::vector<double>& x) { return x[0]; },
                [](const std::vector<double>&) { return std::vector<double>{0.5}; }});
        int posicion = 0;
        for (const auto& [nombre, valor] :
             {std::pair{problema::kVariablesPropiedad, 0}, std::pair{problema::kVariablesGeometria, 1}}) {
            if (!store::EXISTE_B(nombre)) {
                ASSERT_EQ(store::CREA_C(nombre, "E", 1, 1, 1, posicion), 0);
            }
            ASSERT_EQ(store::ESCMDE(nombre, valor), 0);
        }
        x_.clear();
        ultimas_.clear();
        contadores_.clear();
        mp::servicios_mp.MREDIM = [this, f](int, int, int ultima) {
            const double x = store::vista<const double>(catalogues::kVariablesDiseno)[0];
            x_.push_back(x);
            ultimas_.push_back(ultima);
            store::vista<double>(control::kValorObjetivo)[0] = f(x);
            contadores_.push_back(store::contadores_optim.ITEROPT);
        };
    }
    std::vector<double> x_;                 // the variable at each resizing
    std::vector<int> ultimas_;              // its third argument
    std::vector<std::int32_t> contadores_;  // ITEROPT at each resizing
};

TEST_F(Superficies, ParabolaThroughTheBracket) {
    prepara("1.0 2.0 5.0", [](double x) { return (x - 3.0) * (x - 3.0); });
    store::contadores_optim.ITEROPT = 7;
    mp::MOPT_SR();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(x_, (std::vector<double>{2.0, 1.0, 5.0, 3.0, 3.0}));
    EXPECT_EQ(ultimas_, (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(store::vista<const double>(catalogues::kVariablesDiseno)[0], 3.0);
    EXPECT_EQ(contadores_,
              (std::vector<std::int32_t>{0, 0, 0, 1, 2}));  // 0 on the bracket, then the iteration
    EXPECT_EQ(store::contadores_optim.ITEROPT, 7);          // given back
    EXPECT_EQ(lee<double>("VDIS1"), (std::vector<double>{2.0}));
    EXPECT_EQ(lee<double>("VDISO"), (std::vector<double>{2.0}));
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Iter= 1 xoptc= 3.0 xopt= 3.0 xmin= 1.0 xmax= 5.0"))
        << ::testing::PrintToString(l);
    EXPECT_TRUE(prueba::contiene_texto(l, " Iter= 1 fint= 1.0 fmin= 4.0 fmax= 4.0"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Iter= 2 xoptc= 3.0 xopt= 3.0 xmin= 2.0 xmax= 5.0"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Fin optimizacion con superficies de respuesta"));
    EXPECT_EQ(store::vista<const store::Texto<4>>(control::kCabg)[0], "SUPR");
}

TEST_F(Superficies, CollinearValuesGoToTheNearerBound) {
    struct Caso {
        const char* id;
        double pendiente;
        double x;
    };
    for (const Caso& c :
         {Caso{"rising: vertex at -infinity", 1.0, 1.0}, Caso{"falling: +infinity", -1.0, 5.0}}) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        prepara("1.0 2.0 5.0", [p = c.pendiente](double x) { return p * x; });
        mp::MOPT_SR();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(x_, (std::vector<double>{2.0, 1.0, 5.0, c.x}));
        EXPECT_EQ(store::vista<const double>(catalogues::kVariablesDiseno)[0], c.x);
    }
}

TEST_F(Superficies, NoVertexGivesTheMessage) {
    const std::string mensaje = " ** AVISO ** Superficie de respuesta sin vertice: fin de la busqueda";
    // Starting on the lower bound: two abscissae coincide (D = 0); nothing is resized.
    prepara("1.0 1.0 5.0", [](double x) { return x; });
    mp::MOPT_SR();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(x_.empty());
    EXPECT_EQ(store::vista<const double>(catalogues::kVariablesDiseno)[0], 1.0);
    EXPECT_TRUE(prueba::contiene_texto(rst(), mensaje));
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), mensaje));
    // Equal values (A = B = 0): the search ends after the bracket, the variable finite.
    reinicia_fila();
    prepara("1.0 2.0 5.0", [](double) { return 7.0; });
    mp::MOPT_SR();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(x_.size(), 3u);
    EXPECT_TRUE(std::isfinite(store::vista<const double>(catalogues::kVariablesDiseno)[0]));
    EXPECT_TRUE(prueba::contiene_texto(rst(), mensaje));
}

// The example as the load road loads it (catalogue profiles, execution "VDISC").
class SuperficiesCelosia : public prueba_control::Celosia {
  protected:
    [[nodiscard]] std::string_view archivo() const override { return "opt_superficies.ptk"; }
    [[nodiscard]] std::string_view tipo_ejecucion() const override { return "VDISC"; }
};

TEST_F(SuperficiesCelosia, HeightOfTheExampleTruss) {
    store::contadores_optim.ITEROPT = 3;
    std::int32_t estado = 0;
    mp::MP_OPTIM("SUPE_RESP", estado);
    ASSERT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(store::contadores_optim.ITEROPT, 3);
    // The design left is the one evaluated last: its weight, by hand from the bar lengths at its height.
    const auto vdis = store::vista<const double>(catalogues::kVariablesDiseno);
    const double h = vdis[5], diagonal = std::hypot(prueba_mp::kL, h);
    EXPECT_GT(h, 50.0);
    EXPECT_LT(h, 250.0);
    const double longitudes[] = {prueba_mp::kL, prueba_mp::kL, diagonal, diagonal, h};
    double peso = 0.0;
    for (std::size_t i = 0; i < 5; ++i) peso += prueba_mp::kRho * longitudes[i] * vdis[i];
    EXPECT_NEAR(store::vista<const double>(control::kValorObjetivo)[0], peso, 1e-6 * peso);
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Iter= 1 xoptc="));
    EXPECT_TRUE(prueba::contiene_texto(l, " Fin optimizacion con superficies de respuesta"));
}

}  // namespace

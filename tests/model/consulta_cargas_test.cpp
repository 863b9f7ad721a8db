// tests/model/consulta_cargas_test.cpp: the load-case query InfCargas on the fixture with every load kind
// (3 simple, 2 combined and 1 envelope case): every order with the answers worked out from the fixture's
// lines, orders on cases of the wrong kind, unknown orders, and a model without load cases.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

class InfCargas : public prueba::PruebaCargas {
  protected:
    void SetUp() override {
        PruebaCargas::SetUp();
        prueba::abre_como_modelo(prueba::fixture_modelo("cargas/completo.ptk"));
        lee();
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    }
    // Asks with every answer filled with markers; the failure flag is returned.
    std::int32_t pide(std::int32_t entidad, std::int32_t caso, std::int32_t item, std::string_view orden) {
        entero_.fill(-7);
        real_.fill(-7.0);
        texto_.fill(store::Texto<4>("????"));
        std::int32_t fallo = -1;
        model::InfCargas(entidad, caso, item, orden, entero_, real_, texto_, fallo);
        EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
        return fallo;
    }
    std::vector<double> reales(std::size_t n) const {
        return {real_.begin(), real_.begin() + static_cast<std::ptrdiff_t>(n)};
    }
    std::vector<std::int32_t> enteros(std::size_t n) const {
        return {entero_.begin(), entero_.begin() + static_cast<std::ptrdiff_t>(n)};
    }
    std::vector<std::string> textos(std::size_t n) const {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < n; ++i) r.emplace_back(texto_[i].recortado());
        return r;
    }
    std::array<std::int32_t, 8> entero_{};
    std::array<double, 12> real_{};
    std::array<store::Texto<4>, 20> texto_;
};

TEST_F(InfCargas, NumerosDeEstados) {
    const struct {
        const char* orden;
        std::int32_t esperado;
    } casos[] = {{"NECS", 3}, {"NECC", 2}, {"NECE", 1}, {"NHC", 6}, {"NECS    ", 3}, {"NHCX", 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        EXPECT_EQ(pide(1, 1, 1, c.orden), 0);
        EXPECT_EQ(entero_[0], c.esperado);
    }
}

TEST_F(InfCargas, TituloYGravedad) {
    EXPECT_EQ(pide(1, 4, 1, "TIHC"), 0);
    std::vector<std::string> t(20);
    t[0] = "Mayo";
    t[1] = "rada";
    EXPECT_EQ(textos(20), t);
    EXPECT_EQ(pide(1, 2, 1, "VGRA"), 0);
    EXPECT_EQ(reales(3), (std::vector<double>{0, -9.81, 0}));
    EXPECT_EQ(pide(1, 1, 1, "VGRA"), 0);
    EXPECT_EQ(reales(3), (std::vector<double>{0, 0, 0}));
}

TEST_F(InfCargas, CargasEnNudos) {
    EXPECT_EQ(pide(1, 1, 1, "NTCAN"), 0);
    EXPECT_EQ(entero_[0], 4);
    EXPECT_EQ(pide(1, 4, 1, "NTCAN"), 0);  // a combined case has no arrays of its own
    EXPECT_EQ(entero_[0], 0);
    EXPECT_EQ(pide(2, 1, 1, "DCAN"), 0);
    EXPECT_EQ(entero_[0], 1);
    EXPECT_EQ(reales(7), (std::vector<double>{11, 0, 0, 0, 0, 5, -7}));
    EXPECT_EQ(pide(6, 1, 1, "DCAN"), 0);  // a node without load in a case with loads on nodes
    EXPECT_EQ(entero_[0], 0);
    EXPECT_EQ(reales(6), std::vector<double>(6, 0.0));
    EXPECT_EQ(pide(2, 2, 1, "DCAN"), 0);  // a case without loads on nodes: the integer answer untouched
    EXPECT_EQ(entero_[0], -7);
    EXPECT_EQ(reales(6), std::vector<double>(6, 0.0));
}

TEST_F(InfCargas, CargasEnBarrasYTermicas) {
    const prueba::Registros registros;
    EXPECT_EQ(pide(1, 1, 1, "NTCAE"), 0);
    EXPECT_EQ(entero_[0], 4);
    EXPECT_EQ(pide(1, 5, 1, "NTCAE"), 0);
    EXPECT_EQ(entero_[0], 0);
    EXPECT_TRUE(prueba::muestra_linea(registros.avs(), "No hay NTCAE para Estados combinados o envolventes"));
    EXPECT_EQ(pide(3, 1, 1, "NCAE"), 0);
    EXPECT_EQ(entero_[0], 2);
    EXPECT_EQ(pide(4, 1, 1, "NCAE"), 0);
    EXPECT_EQ(entero_[0], 0);
    EXPECT_EQ(pide(3, 1, 2, "TDCAE"), 0);  // the second load of bar 3 in the case's order: the point load
    EXPECT_EQ(entero_[0], 1);
    EXPECT_EQ(reales(12), (std::vector<double>{0, -4, 0, 0, 0, 0, 0.5, 1.0, 0, 0, 0, 0}));
    EXPECT_EQ(pide(3, 1, 1, "TDCAE"), 0);
    EXPECT_EQ(entero_[0], 2);
    EXPECT_EQ(pide(3, 1, 3, "TDCAE"), 1);  // beyond the bar's loads
    EXPECT_EQ(pide(1, 2, 1, "NTCTE"), 0);
    EXPECT_EQ(entero_[0], 3);
    EXPECT_EQ(pide(4, 2, 1, "DCTE"), 0);
    EXPECT_EQ(real_[0], 15.0);
    EXPECT_EQ(entero_[0], -7);
    EXPECT_EQ(pide(5, 2, 1, "DCTE"), 0);
    EXPECT_EQ(real_[0], 0.0);
}

TEST_F(InfCargas, CombinadosYEnvolventes) {
    EXPECT_EQ(pide(1, 4, 1, "Combinaciones"), 0);
    EXPECT_EQ(reales(4), (std::vector<double>{2.0, 1.35, 1.0, -7}));
    EXPECT_EQ(pide(1, 5, 1, "Combinaciones"), 0);
    EXPECT_EQ(reales(3), (std::vector<double>{1.0, 0, 0}));
    EXPECT_EQ(pide(1, 1, 1, "Envolventes"), 0);
    EXPECT_EQ(entero_[0], 1);
    EXPECT_EQ(real_[0], 1.0);
    EXPECT_EQ(pide(1, 6, 1, "NECEE"), 0);
    EXPECT_EQ(entero_[0], 5);
    EXPECT_EQ(pide(1, 6, 1, "ECEE"), 0);
    EXPECT_EQ(enteros(6), (std::vector<std::int32_t>{1, 2, 3, 4, 5, -7}));
    EXPECT_EQ(pide(1, 6, 1, "CRIT"), 0);
    EXPECT_EQ(textos(13), (std::vector<std::string>{"MAXP", "MINP", "MAXI", "ABMA", "MAXA", "MINA", "", "",
                                                    "", "", "", "", "????"}));
}

// Unknown orders and orders on cases of the wrong kind: the two messages and the failure flag.
TEST_F(InfCargas, OrdenesNoValidas) {
    const struct {
        const char* id;
        std::int32_t caso;
        const char* orden;
    } casos[] = {{"1 minúsculas", 1, "necs"},
                 {"2 blanco delante", 1, " NECS"},
                 {"3 desconocida", 1, "XYZW"},
                 {"4 VGRA de un combinado", 4, "VGRA"},
                 {"5 Combinaciones de un simple", 2, "Combinaciones"},
                 {"6 CRIT de un combinado", 5, "CRIT"},
                 {"7 ECEE de un simple", 1, "ECEE"},
                 {"8 TIHC del caso 0", 0, "TIHC"}};
    const prueba::Registros registros;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const auto antes = static_cast<std::ptrdiff_t>(registros.avs().size());
        EXPECT_EQ(pide(1, c.caso, 1, c.orden), 1);
        const std::vector<std::string> todos = registros.avs();
        const std::vector<std::string> nuevos(todos.begin() + antes, todos.end());
        const std::string linea = "Orden: " + store::rellena(c.orden, 20) + " no válida";
        EXPECT_EQ(prueba::lineas_mostradas(nuevos),
                  (std::vector<std::string>{linea, "En Información de cargas (eInfCargas)"}));
    }
    // A case beyond the envelopes has no component list: the store's report, for every order.
    EXPECT_EQ(pide(1, 7, 1, "NECS"), 1);
    EXPECT_TRUE(prueba::muestra_linea(registros.avs(), "** ERROR (150). No existe LE07 con prefijo Korv90"));
}

// Without load cases TIHC and VGRA do not exist: every order fails with the store's report.
TEST(InfCargasSinCasos, FallaParaTodaOrden) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    std::array<std::int32_t, 1> entero{};
    std::array<double, 12> real{};
    std::array<store::Texto<4>, 20> texto;
    std::int32_t fallo = 0;
    model::InfCargas(1, 1, 1, "NECS", entero, real, texto, fallo);
    EXPECT_EQ(fallo, 1);
    const std::vector<std::string> avs = registros.avs();
    EXPECT_TRUE(std::ranges::any_of(
        avs, [](const std::string& l) { return l.find("No existe VGRA") != std::string::npos; }));
}

}  // namespace

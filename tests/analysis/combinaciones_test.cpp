// tests/analysis/combinaciones_test.cpp: the combined load states (COMBI): the
// factor sums of every array family value by value, zero factors never looked
// up, a second run that recreates instead of adding, the steps that do not run,
// the missing arrays with their messages, and a state number past 99.
#include "analysis/combinaciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/fuerzas_prueba.h"
#include "tests/support/soporte.h"

namespace {

using Valores = std::vector<double>;

// A clean program with its logs, the engine's prefix current and the sizes of a
// small model.
class COMBI : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
        prueba::prefijo_motor();
        auto& m = model::estado_modelo;
        m.NECS = 3;
        m.NECC = 2;
        m.NEQ = 2;
        m.NR = 1;
        m.NE = 1;
        m.HAYEPTP = 1;
        // ESCO(k, i): combined case 1 = 1.35 case 1 + 1.5 case 3; combined case 2
        // all zero
        pon(model::kEsco, {1.35, 0.0, 0.0, 0.0, 1.5, 0.0}, 2, 3);
        for (const int caso : {1, 3}) {
            const double f = caso == 1 ? 1.0 : 10.0;
            pon(nombre("DE", caso), {f, 2 * f}, 2);
            pon(nombre("ES", caso), {f, 2 * f, 3 * f, 4 * f}, 2, 2, 1);
            pon(nombre("TE", caso), {f, 2 * f, 3 * f}, 3);
            pon(nombre("FU", caso), {f, 2 * f, 3 * f}, 3);
            pon(nombre("RE", caso), {3 * f}, 1);
        }
    }
    static std::string nombre(std::string_view base, int caso) { return prueba::nombre_grupo(base, caso); }
    static void pon(std::string_view n, const Valores& v, int nf, int nc = 1, int np = 1) {
        if (store::EXISTE_B(n)) {
            ASSERT_EQ(store::BORRA(n), 0);
        }
        ASSERT_EQ(store::crea<double>(n, nf, nc, np), 0);
        std::ranges::copy(v, store::vista<double>(n).begin());
    }
    static Valores lee(std::string_view n) {
        if (!store::EXISTE_B(n)) return {};
        const auto v = store::vista<const double>(n);
        return {v.begin(), v.end()};
    }
    static void cerca(const Valores& a, const Valores& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-12) << i;
    }
    static void combina(int iavis = 1) { analysis::COMBI(iavis); }
    std::optional<prueba::Registros> registros_;
};

// State 4 = 1.35 case 1 + 1.5 case 3, value by value in every family (case 2,
// factor 0, has no arrays and is never looked up); state 5 (all factors 0) is
// all zero; a second run gives the same arrays.
TEST_F(COMBI, FactorSums) {
    for (int pasada = 1; pasada <= 2; ++pasada) {
        SCOPED_TRACE(pasada);
        combina();
        cerca(lee("DE04"), {16.35, 32.7});
        cerca(lee("ES04"), {16.35, 32.7, 49.05, 65.4});
        cerca(lee("TE04"), {16.35, 32.7, 49.05});
        cerca(lee("FU04"), {16.35, 32.7, 49.05});
        cerca(lee("RE04"), {49.05});
        for (const char* n : {"DE05", "ES05", "TE05", "FU05", "RE05"}) {
            const Valores v = lee(n);
            EXPECT_FALSE(v.empty()) << n;
            for (const double x : v) EXPECT_EQ(x, 0.0) << n;
        }
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        ASSERT_EQ(store::TAMANO("ES04", nf, nc, np, tipo, palabras), 0);
        EXPECT_EQ(nf * 100 + nc * 10 + np, 221) << "the shape of ES01";
    }
    EXPECT_TRUE(registros_->err().empty());
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
}

// No free equations: no DEnn; no ES01: the notice and no ESnn; no plane
// elements: no stress step even with TE01 there; the nodal forces are still
// combined.
TEST_F(COMBI, StepsThatDoNotRun) {
    auto& m = model::estado_modelo;
    m.NEQ = 0;
    m.HAYEPTP = 0;
    ASSERT_EQ(store::BORRA("ES01"), 0);
    combina();
    for (const char* n : {"DE04", "ES04", "TE04", "DE05"}) EXPECT_FALSE(store::EXISTE_B(n)) << n;
    cerca(lee("FU04"), {16.35});  // NEQ + NR = 1 value
    EXPECT_EQ(registros_->err(), (std::vector<std::string>{" * ATENCION * En estados combinados",
                                                           "   No hay informacion de esfuerzos"}));
}

TEST_F(COMBI, NoCombinedStates) {
    model::estado_modelo.NECC = 0;
    combina(0);
    EXPECT_TRUE(registros_->evd().empty());
    combina(1);
    EXPECT_EQ(registros_->evd(), std::vector<std::string>{" * ATENCION * No existen estados combinados"});
    EXPECT_FALSE(store::EXISTE_B("FU04"));
}

// A missing array: its message, the failure ends COMBI (the later steps do not
// run), and with IAVIS 0 the irrecoverable error "COMBI".
TEST_F(COMBI, MissingArrays) {
    struct Caso {
        const char* borrado;
        std::vector<std::string> lineas;
        const char* hecho;     // an array of state 4 the earlier steps made
        const char* no_hecho;  // one the failure left unmade
    };
    const std::string e = " ** ERROR ** En estados combinados";
    const Caso casos[] = {
        {"ESCO",
         {e, "    Falta informacion de coeficientes de ponderacion",
          "    durante el calculo de desplazamientos"},
         nullptr,
         "FU04"},
        {"DE03",
         {e, "    Falta informacion de desplazamientos", "    Para el estado          3", ""},
         nullptr,
         "ES04"},
        {"ES03",
         {e, "    Falta informacion de esfuerzos", "    Para el estado de cargas          3"},
         "DE04",
         "TE04"},
        {"TE03",
         {e, "    Falta informacion de tensiones", "    Para el estado de cargas          3"},
         "ES04",
         "FU04"},
        {"FU03",
         {e, "    Falta informacion de fuerzas en nudos", "    Para el estado          3"},
         "TE04",
         "FU05"},
        {"RE03", {e, "    Falta informacion de reacciones", "    Para el estado          3"}, "TE04", "FU05"},
    };
    for (const Caso& c : casos) {
        for (const int iavis : {1, 0}) {
            SCOPED_TRACE(std::string(c.borrado) + " iavis " + std::to_string(iavis));
            reinicia_fila();
            ASSERT_EQ(store::BORRA(c.borrado), 0);
            combina(iavis);
            const auto err = registros_->err();
            ASSERT_GE(err.size(), c.lineas.size());
            EXPECT_EQ(std::vector<std::string>(err.begin(),
                                               err.begin() + static_cast<std::ptrdiff_t>(c.lineas.size())),
                      c.lineas);
            if (c.hecho != nullptr) {
                EXPECT_TRUE(store::EXISTE_B(c.hecho));
            }
            EXPECT_FALSE(store::EXISTE_B(c.no_hecho));
            EXPECT_EQ(prueba::irrecuperable(err, "COMBI"), iavis == 0);
            EXPECT_EQ(store::estado_general.IESTADO, iavis == 0 ? 1 : 0);
        }
    }
}

// 98 simple cases and 2 combined: state 99 is complete, state 100 has no
// two-digit name, so every step ends there through the irrecoverable error with
// its name.
TEST_F(COMBI, StateNumberPast99) {
    auto& m = model::estado_modelo;
    m.NECS = 98;
    m.HAYEPTP = 0;
    ASSERT_EQ(store::BORRA("ES01"), 0);
    pon(model::kEsco, Valores(2 * 98, 1.0), 2, 98);
    for (int caso = 1; caso <= 98; ++caso) {
        pon(nombre("DE", caso), {1.0 * caso, 0.0}, 2);
        pon(nombre("FU", caso), {1.0 * caso, 0.0, 2.0 * caso}, 3);
        pon(nombre("RE", caso), {2.0 * caso}, 1);
    }
    combina();
    cerca(lee("DE99"), {4851.0, 0.0});
    cerca(lee("FU99"), {4851.0, 0.0, 9702.0});
    cerca(lee("RE99"), {9702.0});
    const auto err = registros_->err();
    EXPECT_TRUE(prueba::irrecuperable(err, "MSDESE"));
    EXPECT_TRUE(prueba::irrecuperable(err, "MSFNUE"));
    EXPECT_FALSE(prueba::irrecuperable(err, "COMBI"));
}

}  // namespace

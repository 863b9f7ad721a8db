// tests/analysis/envolventes_test.cpp: the envelope load states (ENVOL): the
// ten criteria over the value sequences of their definition, every array family
// with the criterion of each value's degree of freedom or component, the walk
// over a list of component states, the missing arrays with their messages, a
// criterion word that is none of the ten, the state word set before the run,
// and no envelopes at all.
#include "analysis/results/envolventes.h"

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

// Each criterion over a sequence of component states (the first one with the
// first-state flag), from a zero-filled envelope value.
TEST(aplica_criterio, Sequences) {
    struct Caso {
        const char* criterio;
        Valores x;
        double esperado;
    };
    const Caso casos[] = {
        {"MAXA", {0.004, -0.004}, 0.004},  // equal magnitudes keep the earlier
                                           // state
        {"MAXA", {-1.0, 3.0, -3.0}, 3.0},
        {"MINA", {-2.0, 1.0, -1.0}, 1.0},
        {"MINA", {-2.0, 3.0}, -2.0},
        {"MINP", {-3.0, -1.0, -2.0}, 0.0},
        {"MINP", {4.0, -1.0, 2.0}, 2.0},
        {"MAXN", {4.0, -3.0, -1.0}, -1.0},
        {"MAXN", {1.0, 2.0}, 0.0},
        {"MAXI", {-5.0, -7.0}, -5.0},
        {"MAXP", {-5.0, -7.0}, -5.0},
        {"ABMA", {-5.0, -7.0}, 7.0},
        {"ABMI", {-5.0, -7.0}, 5.0},
        {"MINI", {5.0, 7.0}, 5.0},
        {"MINN", {-5.0, 7.0}, -5.0},
        {"MAXI", {-5.0}, -5.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.criterio);
        double y = 0.0;
        bool primero = true;
        for (const double x : c.x) {
            EXPECT_TRUE(analysis::aplica_criterio(c.criterio, primero, x, y));
            primero = false;
        }
        EXPECT_EQ(y, c.esperado);
    }
    for (const char* malo : {"    ", "", "maxi", "MAX", "ABSO"}) {
        double y = 1.5;
        EXPECT_FALSE(analysis::aplica_criterio(malo, true, 3.0, y)) << malo;
        EXPECT_EQ(y, 1.5);
    }
}

// A model of two nodes (labels 1 and 3, label 2 unused), three simple cases,
// one combined case (state 4) and two envelopes (states 5 and 6). NECU by node:
//   label 1: DX 1, DY -1, DZ 2, GX -2, GY -3, GZ -4      label 3: DX 3, DY 4,
//   DZ -5, GX 5, GY 6, GZ -6
// so NEQ = 6, NR = 6; equation 1..6 has degree of freedom 1, 3, 1, 2, 4, 5 and
// reaction 1..6 has 2, 4, 5, 6, 3, 6.
class ENVOL : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
        prueba::prefijo_motor();
        auto& m = model::estado_modelo;
        m.NU = 2;
        m.NUMAX = 3;
        m.NGDL = 6;
        m.NECS = 3;
        m.NECC = 1;
        m.NECE = 2;
        m.NEQ = 6;
        m.NR = 6;
        m.NE = 1;
        m.HAYEPTP = 1;
        pon_enteros(model::kNudi, {1, 0, 2});
        pon_enteros(model::kNecu, {1, 3, -1, 4, 2, -5, -2, 5, -3, 6, -4, -6}, 2, 6);
        criterios(1, {"MAXI", "MINI", "MAXA", "MAXI", "MAXI", "MAXI"});
        criterios(2, std::vector<std::string>(12, "ABMA"));
        lista(5, {1, 2, 4});
        lista(6, {3, 1});
        // component states 1..4: DE, FU (DE then six reaction values), RE, ES (2 x
        // 2 x 1), TE (3 x 1 x 1)
        const Valores de[4] = {
            {1, 5, -2, 3, 0, 0}, {4, -1, 7, -6, 0, 0}, {100, 100, 100, 100, 100, 100}, {2, 2, 2, 2, 0, 0}};
        const double r[4] = {1.0, -3.0, 100.0, 2.0};
        const Valores es[4] = {{1, 2, 3, 4}, {-1, 5, 6, -7}, {100, 100, 100, 100}, {0, 0, 0, 0}};
        const Valores te[4] = {{1, 2, -3}, {-4, -1, 3}, {100, 100, 100}, {2, 2, 2}};
        for (int j = 1; j <= 4; ++j) {
            const auto i = static_cast<std::size_t>(j - 1);
            pon(nombre("DE", j), de[i], 6);
            Valores fu = de[i];
            fu.insert(fu.end(), 6, r[i]);
            pon(nombre("FU", j), fu, 12);
            pon(nombre("RE", j), Valores(6, r[i]), 6);
            pon(nombre("ES", j), es[i], 2, 2, 1);
            pon(nombre("TE", j), te[i], 3, 1, 1);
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
    static void pon_enteros(std::string_view n, const std::vector<std::int32_t>& v, int nf = 0, int nc = 1) {
        if (store::EXISTE_B(n)) {
            ASSERT_EQ(store::BORRA(n), 0);
        }
        ASSERT_EQ(store::crea<std::int32_t>(n, nf > 0 ? nf : static_cast<int>(v.size()), nc), 0);
        std::ranges::copy(v, store::vista<std::int32_t>(n).begin());
    }
    // CRIT(e, 1..) of envelope e (CRIT is NECE x 12, blank elsewhere).
    static void criterios(int e, const std::vector<std::string>& palabras) {
        if (!store::EXISTE_B(model::kCrit)) {
            int posicion = 0;
            ASSERT_EQ(store::CREA(model::kCrit, "A4", 2, 12, 1, posicion), 0);
            for (auto& t : store::vista<store::Texto<4>>(model::kCrit)) t = "    ";
        }
        const auto c = store::vista<store::Texto<4>>(model::kCrit);
        for (std::size_t k = 0; k < 12; ++k)
            c[2 * k + static_cast<std::size_t>(e - 1)] = k < palabras.size() ? palabras[k] : "";
    }
    static void lista(int estado, const std::vector<std::int32_t>& estados) {
        pon_enteros(nombre("LE", estado), estados);
    }
    static Valores lee(std::string_view n) {
        if (!store::EXISTE_B(n)) return {};
        const auto v = store::vista<const double>(n);
        return {v.begin(), v.end()};
    }
    static void envuelve(int iavis = 1) { analysis::ENVOL(iavis); }
    std::optional<prueba::Registros> registros_;
};

// Envelope 1 over states 1, 2 and the combined state 4 (state 3 is not in its
// list): each value follows the criterion of its degree of freedom (DE, FU, RE)
// or of its first index (ES, TE); restrained degrees of freedom have no
// displacement, their FU entry NEQ + r and reaction r follow the same
// criterion. Envelope 2 ("ABMA" everywhere, list (3, 1)) takes state 3 only.
TEST_F(ENVOL, EveryFamily) {
    envuelve();
    EXPECT_EQ(lee("DE05"), (Valores{4, 5, 7, -6, 0, 0}));
    EXPECT_EQ(lee("FU05"), (Valores{4, 5, 7, -6, 0, 0, -3, 2, 2, 2, -3, 2}));
    EXPECT_EQ(lee("RE05"), (Valores{-3, 2, 2, 2, -3, 2}));
    EXPECT_EQ(lee("ES05"), (Valores{1, 0, 6, -7}));
    EXPECT_EQ(lee("TE05"), (Valores{2, -1, -3}));
    EXPECT_EQ(lee("DE06"), Valores(6, 100));
    EXPECT_EQ(lee("FU06"), Valores(12, 100));
    EXPECT_EQ(lee("ES06"), Valores(4, 100));
    EXPECT_TRUE(registros_->err().empty());
    EXPECT_EQ(registros_->evd(), std::vector<std::string>{" * ATENCION * Envolventes de componentes "
                                                          "de fuerzas en nudos no implementada"});
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
    // a second run remakes the arrays from zero
    lista(6, {9});
    envuelve();
    EXPECT_EQ(lee("DE05"), (Valores{4, 5, 7, -6, 0, 0}));
    EXPECT_EQ(lee("DE06"), Valores(6, 0)) << "a list that matches nothing";
}

// The walk over a list moves on only at a match: "MINI" on values 4, 3, 2, 1 of
// states 1..4 shows which states were applied.
TEST_F(ENVOL, ListWalk) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> lista;
        double esperado;
    };
    const Caso casos[] = {
        {"(3, 1): state 3 only", {3, 1}, 2.0},     {"(1, 3, 3, 4): 1 and 3", {1, 3, 3, 4}, 2.0},
        {"(1, 5, 2): stops at 5", {1, 5, 2}, 4.0}, {"(1, 2, 3, 4)", {1, 2, 3, 4}, 1.0},
        {"(0, 1): nothing", {0, 1}, 0.0},          {"(9): nothing", {9}, 0.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        criterios(1, std::vector<std::string>(12, "MINI"));
        for (int j = 1; j <= 4; ++j) pon(nombre("DE", j), Valores(6, 5.0 - j), 6);
        lista(5, c.lista);
        envuelve();
        EXPECT_EQ(lee("DE05"), Valores(6, c.esperado));
    }
}

// Twelve values per element (rigid-jointed bars) under an envelope line with
// six criteria: the seventh value meets a blank criterion; ENVOL fails without
// the closing line.
TEST_F(ENVOL, BlankCriterionWhereAValueIsEnveloped) {
    for (int j = 1; j <= 4; ++j) pon(nombre("ES", j), Valores(24, 1.0), 12, 2, 1);
    envuelve();
    const auto avs = registros_->avs();
    EXPECT_TRUE(prueba::contiene(avs, "Criterio 7 del estado 1 incorrecto (    )"));
    EXPECT_TRUE(prueba::contiene(avs, "En ENEKH"));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_FALSE(store::EXISTE_B("TE05")) << "the later steps do not run";
    EXPECT_TRUE(registros_->evd().empty());
    // a bad stress criterion (component 7 of stresses of 7 values) goes to the
    // errors file only, IESTADO untouched; with IAVIS 0 the failure ends in the
    // irrecoverable error "ENVOL"
    const auto siete_componentes = [this] {
        reinicia_fila();
        criterios(1, {"MAXI", "MINI", "MAXA", "MAXI", "MAXI", "MAXI", "XXXX"});
        for (int j = 1; j <= 4; ++j) pon(nombre("TE", j), Valores(7, 1.0), 7, 1, 1);
    };
    siete_componentes();
    envuelve(1);
    EXPECT_EQ(registros_->err(),
              (std::vector<std::string>{" ** ERROR ** En estados envolventes",
                                        "    Criterio          7 del estado          1 incorrecto (XXXX)"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    siete_componentes();
    envuelve(0);
    EXPECT_TRUE(prueba::irrecuperable(registros_->err(), "ENVOL"));
}

TEST_F(ENVOL, MissingArrays) {
    struct Caso {
        const char* borrado;
        std::vector<std::string> lineas;
    };
    const std::string e = " ** ERROR ** En estados envolventes";
    const Caso casos[] = {
        {"CRIT", {e, "    Faltan datos (CRIT)    durante el calculo de desplazamientos"}},
        {"NECU", {e, "    Faltan datos (NECU)    durante el calculo de desplazamientos"}},
        {"LE05", {e, "    Faltan datos (LE05)    durante el calculo de desplazamientos"}},
        {"DE02", {e, "    Falta informacion de desplazamientos", "    Para el estado          2", ""}},
        {"ES02", {e, "    Falta informacion de esfuerzos", "    Para el estado de cargas          2"}},
        {"TE02", {e, "    Falta informacion de tensiones", "    Para el estado de cargas          2"}},
        {"FU02", {e, "    Faltan datos (FU02)    Durante el cálculo de fuerzas en nudos"}},
        {"RE04", {e, "    Faltan datos (RE04)    Durante el cálculo de fuerzas en nudos"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.borrado);
        reinicia_fila();
        ASSERT_EQ(store::BORRA(c.borrado), 0);
        envuelve();
        EXPECT_EQ(registros_->err(), c.lineas);
        EXPECT_TRUE(registros_->evd().empty());
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
    // without ES01 or TE01 the step is skipped with a notice; the other steps
    // still run
    reinicia_fila();
    ASSERT_EQ(store::BORRA("ES01"), 0);
    ASSERT_EQ(store::BORRA("TE01"), 0);
    envuelve();
    const std::vector<std::string> aviso = {" * ATENCION * En estados envolventes",
                                            "   No hay informacion de esfuerzos"};
    std::vector<std::string> dos = aviso;
    dos.insert(dos.end(), aviso.begin(), aviso.end());
    EXPECT_EQ(registros_->err(), dos);
    EXPECT_FALSE(store::EXISTE_B("ES05"));
    EXPECT_EQ(lee("RE05"), (Valores{-3, 2, 2, 2, -3, 2}));
}

// A state word already set: each displacement envelope takes its first
// component state only; the other envelopes are complete.
TEST_F(ENVOL, StateWordSetBeforehand) {
    store::estado_general.IESTADO = 1;
    envuelve();
    EXPECT_EQ(lee("DE05"), (Valores{1, 5, -2, 3, 0, 0}));
    EXPECT_EQ(lee("FU05"), (Valores{4, 5, 7, -6, 0, 0, -3, 2, 2, 2, -3, 2}));
}

TEST_F(ENVOL, NoEnvelopes) {
    model::estado_modelo.NECE = 0;
    envuelve(0);
    EXPECT_TRUE(registros_->evd().empty());
    envuelve(1);
    EXPECT_EQ(registros_->evd(), std::vector<std::string>{" * ATENCION * No existen estados envolventes"});
    EXPECT_FALSE(store::EXISTE_B("DE05"));
}

}  // namespace

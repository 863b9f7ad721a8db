// Tests of app/dialogos_optimizacion.cpp, played by the headless script from the menu commands: the
// stress-ratio settings of the example design truss (NITSR0 = 2 and EXPRT = 1 in its file, the others at
// their built-in values) kept by "Cancelar" and replaced by what was typed on "Aceptar"; the optimisation
// summary of that truss (two area variables, two bars under one load case with stress limits, volume) and
// of a special design problem; the replay of genetic-algorithm designs: ranges, pause, and every way out
// of a pause.
#include <string>
#include <tuple>
#include <vector>

#include "design/design.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

class DialogosOptimizacion : public PruebaCarga {
  protected:
    void carga_ejemplo(const std::string& modelo) {
        carga(ejemplo(modelo));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
    static bool muestra(std::string_view linea) { return lineas_con(linea) > 0; }
};

// The seven settings as the store holds them.
struct AjustesSR {
    std::int32_t nitsr0 = -1, nitsr1 = -1;
    double exprt = 0, expre = 0, exprd = 0, maxvsr = 0;
    bool srdisc = false;
    bool operator==(const AjustesSR&) const = default;
};
AjustesSR lee_ajustes() {
    AjustesSR a;
    EXPECT_EQ(store::LECMDE(problema::kCiclosSRInicio, a.nitsr0), 0);
    EXPECT_EQ(store::LECMDE(problema::kCiclosSRIteracion, a.nitsr1), 0);
    EXPECT_EQ(store::LECMDD(problema::kExponenteTension, a.exprt), 0);
    EXPECT_EQ(store::LECMDD(problema::kExponenteEsbeltez, a.expre), 0);
    EXPECT_EQ(store::LECMDD(problema::kExponenteDesplazamiento, a.exprd), 0);
    EXPECT_EQ(store::LECMDD(problema::kViolacionSR, a.maxvsr), 0);
    EXPECT_EQ(store::LECMDL(problema::kSRDiscreto, a.srdisc), 0);
    return a;
}

TEST_F(DialogosOptimizacion, StressRatioCancelKeepsAndAcceptWritesTheSevenSettings) {
    ASSERT_NO_FATAL_FAILURE(carga_ejemplo("celosia_diseno.ptk"));
    // The file's ">STRESS RATIO" block: NITSR0 = 2, EXPRT = 1.0; the others as the configuration left them.
    const AjustesSR fichero = lee_ajustes();
    ASSERT_EQ(fichero.nitsr0, 2);
    ASSERT_EQ(fichero.exprt, 1.0);
    const std::string tecleo =
        "set 109 1058 5\nset 109 1059 3\nset 109 1063 0.6\nset 109 1062 0.7\nset 109 1064 0.8\n"
        "set 109 1066 -0.25\nset 109 1067 1\n";
    struct Caso {
        const char* id;
        std::string guion;
        AjustesSR esperado;
    };
    const Caso casos[] = {
        {"Cancelar", tecleo + "push 2 109\n", fichero},
        {"Aceptar sin cambios", "push 1068 109\n", fichero},  // what it shows reads back unchanged
        {"Aceptar", tecleo + "push 1068 109\n", {5, 3, 0.6, 0.7, 0.8, -0.25, true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        kit::sin_pantalla::guion(c.guion);
        orden(app::kOrdenParametrosStressRatio);
        EXPECT_EQ(lee_ajustes(), c.esperado);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoStressRatio));
        EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << kit::sin_pantalla::errores().front();
    }
    // Shown again, the dialog holds the settings written last (lines of the dialog as shown).
    kit::sin_pantalla::guion("push 2 109\n");
    orden(app::kOrdenParametrosStressRatio);
    EXPECT_TRUE(muestra("  109/1058 = \"5\""));
    EXPECT_TRUE(muestra("  109/1059 = \"3\""));
    EXPECT_TRUE(muestra("  109/1067 = 1"));
    EXPECT_TRUE(muestra("\"Parámetros de Stress-Ratio\""));
}

TEST_F(DialogosOptimizacion, StressRatioUnreadableSettingEndsInTheIrrecoverableError) {
    ASSERT_NO_FATAL_FAILURE(carga_ejemplo("celosia_diseno.ptk"));
    ASSERT_EQ(store::BORRA(problema::kExponenteEsbeltez), 0);
    kit::sin_pantalla::guion("push 1068 109\n");
    orden(app::kOrdenParametrosStressRatio);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoStressRatio));
    EXPECT_EQ(lineas_con("diálogo 109 mostrado"), 0);
}

// The truss: IDPU TOEF, TIPEJ OPTIM, PAEF KORV, SISUNI cmkp from its control block, TIPP_OPT and ID_MOD
// not given (their built-in texts); two design properties on one variable each, no geometry or material
// variables; stresses restricted on elements 1 to 2 under its one load case; TIPFUN VOLU.
TEST_F(DialogosOptimizacion, SummaryOfAFiniteElementDesignProblem) {
    ASSERT_NO_FATAL_FAILURE(carga_ejemplo("celosia_diseno.ptk"));
    kit::sin_pantalla::guion("push 1126 122\n");
    orden(app::kOrdenDatosOptim);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoDatosOptim));
    for (const char* linea :
         {"122/1101 = \"TOEF\"", "122/1102 = \"PROP\"", "122/1103 = \"********\"", "122/1104 = \"OPTIM\"",
          "122/1105 = \"KORV\"", "122/1106 = \"cmkp\"", "122/1107 = \"VOLU\"", "122/1110 = \"2\"",
          "122/1108 = \"0\"", "122/1109 = \"0\"", "122/1342 = \"0\"", "122/1111 = \"2\"", "122/1112 = \"0\"",
          "122/1113 = \"0\"", "122/1114 = \"0\""}) {
        EXPECT_TRUE(muestra(linea)) << linea;
    }
}

// The stepped footing (IDPU CIM2): the user counts are words 3 and 1 of the design-problem counts; the
// six finite-element counts show 0.
TEST_F(DialogosOptimizacion, SummaryOfASpecialDesignProblem) {
    ASSERT_NO_FATAL_FAILURE(carga_ejemplo("cim2.ptk"));
    const auto icpd = store::vista<std::int32_t>(design::kContadoresDiseno);
    ASSERT_GE(icpd.size(), 3u);
    const std::int32_t variables = icpd[2], restricciones = icpd[0];
    EXPECT_EQ(variables,
              7);  // the two overhangs of the lower step, t1, the two half-sides above, t2, the turn
    kit::sin_pantalla::guion("push 1126 122\n");
    orden(app::kOrdenDatosOptim);
    EXPECT_TRUE(muestra("122/1101 = \"CIM2\""));
    EXPECT_TRUE(muestra("122/1342 = \"" + std::to_string(variables) + "\""));
    EXPECT_TRUE(muestra("122/1114 = \"" + std::to_string(restricciones) + "\""));
    for (const int campo : {1110, 1108, 1109, 1111, 1112, 1113})
        EXPECT_TRUE(muestra("122/" + std::to_string(campo) + " = \"0\"")) << campo;
}

// The replay: MAXGEN 3 generations of NPOPSIZ 4 individuals; the graphs window's replay is recorded.
class ModelosAG : public DialogosOptimizacion {
  protected:
    void SetUp() override {
        DialogosOptimizacion::SetUp();
        heuristica::params_ag.MAXGEN = 3;
        heuristica::params_ag.NPOPSIZ = 4;
        app::pendientes.RepModelosAG = [this](int g1, int g2, int i1, int i2, float pausa) {
            EXPECT_EQ(g1, g2);
            EXPECT_EQ(i1, i2);
            disenos_.emplace_back(g1, i1);
            pausas_.push_back(pausa);
            if (parar_en_ == static_cast<int>(disenos_.size())) store::estado_general.IESTADO = 10;
        };
    }
    void TearDown() override {
        heuristica::reinicia_ag();
        DialogosOptimizacion::TearDown();
    }
    std::vector<std::pair<int, int>> disenos_;  // (generation, individual) in the order replayed
    std::vector<float> pausas_;
    int parar_en_ = 0;  // the replay of this design sets the state word 10 (0: none)
};

std::vector<std::pair<int, int>> todos(int g1, int g2, int i1, int i2) {
    std::vector<std::pair<int, int>> r;
    for (int g = g1; g <= g2; ++g)
        for (int i = i1; i <= i2; ++i) r.emplace_back(g, i);
    return r;
}

TEST_F(ModelosAG, RangesPauseAndEveryWayOut) {
    struct Caso {
        const char* id;
        const char* guion;
        int parar_en;
        std::vector<std::pair<int, int>> disenos;
        float pausa;
        int estado;  // IESTADO afterwards
    };
    const Caso casos[] = {
        {"todas las generaciones e individuos", "push 1337 113\n", 0, todos(1, 3, 1, 4), 0.0f, 0},
        // the first generation above the last raises the last; the pause in tenths of a second
        {"rangos y pausa",
         "set 113 1333 1\nset 113 1332 2\nset 113 1335 3\nset 113 1334 2\nset 113 1338 5\npush 1337 113\n", 0,
         todos(2, 2, 2, 3), 0.5f, 0},
        {"última generación bajo la primera",
         "set 113 1332 2\nset 113 1333 1\npush 1337 113\n",
         0,
         {},
         0.0f,
         0},
        // Parar holds through a redraw until Continuar; the next design then takes Salir
        {"Parar y Continuar", "push 1337 113\npush 1339 113\nredraw frame\npush 1340 113\npush 1336 113\n", 0,
         todos(1, 1, 1, 2), 0.0f, 0},
        {"Salir en la pausa", "push 1337 113\npush 1339 113\npush 1336 113\n", 0, todos(1, 1, 1, 1), 0.0f, 0},
        {"cierre del diálogo en la pausa", "push 1337 113\npush 1339 113\npush 2 113\n", 0, todos(1, 1, 1, 1),
         0.0f, 0},
        {"cierre del marco en la pausa", "push 1337 113\npush 1339 113\nclose frame\n", 0, todos(1, 1, 1, 1),
         0.0f, -1},
        {"palabra de estado durante la representación", "push 1337 113\n", 2, todos(1, 1, 1, 2), 0.0f, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        disenos_.clear();
        pausas_.clear();
        parar_en_ = c.parar_en;
        store::estado_general.IESTADO = 0;
        kit::sin_pantalla::guion(c.guion);
        orden(app::kOrdenModelosAG);
        EXPECT_EQ(disenos_, c.disenos);
        for (const float p : pausas_) EXPECT_FLOAT_EQ(p, c.pausa);
        EXPECT_EQ(store::estado_general.IESTADO, c.estado);
        EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoModelosAG));
    }
    // The spinners' limits and starting values come from MAXGEN and NPOPSIZ.
    EXPECT_TRUE(muestra("campo 113/1332 rango 1 3"));
    EXPECT_TRUE(muestra("campo 113/1333 rango 1 3"));
    EXPECT_TRUE(muestra("campo 113/1334 rango 1 4"));
    EXPECT_TRUE(muestra("campo 113/1335 rango 1 4"));
    EXPECT_TRUE(muestra("113/1333 = \"3\""));
    EXPECT_TRUE(muestra("113/1335 = \"4\""));
}

}  // namespace

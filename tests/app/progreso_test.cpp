// Tests of app/progreso.cpp with the headless kit: dialog 148 opened by iteration 0 (its label replaced
// unless a single blank comes), the bar at i x 1000 / n by integer division (full at i = n), the
// iteration, the limit and the two values shown, closed by n + 1; a negative iteration does nothing; the
// genetic algorithm and the isoline method reach it through their hooks.
#include <functional>
#include <string>

#include "optimisation/heuristic/heuristic.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

constexpr int kDialogo = 148;

class Progreso : public PruebaCarga {
  protected:
    static int barra() {
        EXPECT_EQ(kit::selecciona_dialogo(kDialogo), 0);
        int v = -1;
        EXPECT_EQ(kit::lee_entero(1324, v), 0);
        return v;
    }
    static std::string campo(int id) {
        EXPECT_EQ(kit::selecciona_dialogo(kDialogo), 0);
        return std::string(store::recorta(kit::texto_campo(id)));
    }
};

TEST_F(Progreso, BarFieldsAndClosing) {
    app::dia_Progreso(-1, 10, 0.0f, 0.0f, "Iter:");
    EXPECT_FALSE(kit::dialogo_cargado(kDialogo));
    app::dia_Progreso(0, 8, 0.0f, 0.0f, "Iter:");
    ASSERT_TRUE(kit::dialogo_cargado(kDialogo));
    EXPECT_EQ(campo(1377), "Iter:");
    struct Caso {
        int i, n, barra;
    };
    // 1000 i / n rounded down: 3/8 -> 375, 1/3 -> 333, 2/3 -> 666, i = n -> full
    const Caso casos[] = {{3, 8, 375}, {1, 3, 333}, {2, 3, 666}, {8, 8, 1000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.i);
        app::dia_Progreso(c.i, c.n, 12345.678f, -0.5f, " ");
        EXPECT_EQ(barra(), c.barra);
        EXPECT_EQ(campo(1007), std::to_string(c.i));
        EXPECT_EQ(campo(1323), std::to_string(c.n));
    }
    EXPECT_EQ(campo(1006), "  12.346E+03");  // engineering notation, 12 wide, 3 decimals
    EXPECT_EQ(campo(1008), "-500.000E-03");
    app::dia_Progreso(9, 8, 0.0f, 0.0f, " ");
    EXPECT_FALSE(kit::dialogo_cargado(kDialogo));
    app::dia_Progreso(0, 5, 0.0f, 0.0f, " ");  // a single blank keeps the label
    EXPECT_EQ(campo(1377), "Fp/Fv:");
    EXPECT_GT(lineas_con("diálogo 148 mostrado sin modo"), 0);
}

// The genetic algorithm's and the isoline method's hooks, filled at start-up, open and close it.
TEST_F(Progreso, HeuristicOptimisersReachIt) {
    using Gancho = std::function<void(int, int, float, float, std::string_view)>;
    for (const Gancho* g :
         {&heuristica::ganchos_graficos_ag.dia_Progreso, &heuristica::ganchos_isolineas.dia_Progreso}) {
        ASSERT_TRUE(*g);
        (*g)(0, 4, 0.0f, 0.0f, "Gen:");
        EXPECT_TRUE(kit::dialogo_cargado(kDialogo));
        (*g)(4, 4, 1.0f, 2.0f, " ");
        EXPECT_EQ(barra(), 1000);
        (*g)(5, 4, 0.0f, 0.0f, " ");
        EXPECT_FALSE(kit::dialogo_cargado(kDialogo));
    }
}

}  // namespace

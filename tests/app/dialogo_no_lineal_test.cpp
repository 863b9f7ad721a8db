// Tests of app/dialogo_no_lineal.cpp: the progress dialog of the non-linear analysis (140) played by the
// headless script: a pinned column made non-linear in dialog 139 and analysed with the dialog answered
// "= max", "Analizar" reaches Euler's critical load; each button's answer in the state word and the
// limits of the run (the counters kept at "ABRIR" back after "Cancelar", also after several
// "Analizar"); the smallest pivot and the condition number white on red; the evolution graph it opens and
// closes.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "analysis/no_lineal.h"
#include "analysis/results/evolucion_nl.h"
#include "model/model.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

// A pin-ended column 6 m high in the plane XY, in three bars along Y (node labels 1, 2, 3, 4), pushed
// down at its top by 200 kN; its bars bend alike about both axes (Iy = Iz = 1943e-8 m4), E = 2.1e8 kN/m2.
// Linear analysis as read.
constexpr double kE = 2.1e8, kI = 1943e-8, kL = 6.0, kP = 200.0;
constexpr std::string_view kPilar = R"(*CONTROL DEL PROBLEMA
IDPR = PILAR
TITU = "Pilar biarticulado"
IDPU = TOEF
TIPEJ = AMEF
TIPEST = EP_NR_XY
PAEF = KORV
SISUNI = mkN
*PARAMETROS DE ANALISIS
>TIPO DE ANALISIS
TIPAN = LINE
>COORDENADAS
1 0 0 0
2 0 2 0
3 0 4 0
4 0 6 0
>RESTRICCIONES
TODO DZ GX GY
1 DX DY
4 DX
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8 0.1 0.2
>ELEMENTOS
GRUPO 1 BNR
1 1 2 1 1
2 2 3 1 1
3 3 4 1 1
>CARGAS
ESTADO 1 "Carga en cabeza"
CARGAS EN NUDOS
4 0 -200.0
>ESCRITURA DATOS
>ESCRITURA RESULTADOS
>FIN
)";

class DialogoNoLineal : public PruebaCarga {
  protected:
    // The last transcript line that starts with a text ("" when none does).
    static std::string ultima(std::string_view inicio) {
        std::string r;
        for (const std::string& l : kit::sin_pantalla::transcripcion())
            if (l.starts_with(inicio)) r = l;
        return r;
    }
    // The state of a run in its fifth iteration and third increment, of 8 increments; the dialog opened
    // at the first iteration and increment, with limits 2 and 1.
    static void abre() {
        store::params_analisis.TIPAN = "NOLI";
        store::params_analisis.NINC = 8;
        model::EstadoNoLineal& nl = model::estado_no_lineal;
        nl.MAXITER = 100;
        nl.NITER = 1;
        nl.NITLIM = 2;
        nl.NINCR = 0;
        nl.NINCLIM = 1;
        nl.PivMin = 1.0;
        nl.NumCon = 10.0;
        const int mostrado = lineas_con("diálogo 140 mostrado");
        ASSERT_EQ(app::dia_AnalisisNoLineal("ABRIR", "ANL"), 0);
        EXPECT_TRUE(kit::dialogo_cargado(app::kDialogoAnalisisNoLineal));
        EXPECT_EQ(lineas_con("diálogo 140 mostrado"), mostrado) << "ABRIR only loads it";
        nl.NITER = 5;
        nl.NINCR = 3;
    }
};

// Dialog 139 makes the column's analysis non-linear with the stability functions ("Grandes fuerzas
// axiales", "Funciones de estabilidad"), 8 increments up to the factor 8; "Analizar" runs it under dialog
// 140, whose first wait is answered "= max", "Analizar" (its closing wait takes the headless user's
// answer, as in a batch run). The critical
// load factor of the stability functions is exact: Euler's P_E = pi^2 EI / L^2 (Timoshenko & Gere,
// Theory of Elastic Stability, 2.1) over P = 200 kN, 5.593; the run ends when the bracket between the
// last accepted level and the first refused one is not wider than TOLC (0.001) x the nominal step 1, so
// the factor reached, the last accepted level, lies in [P_E / P - 0.001, P_E / P].
TEST_F(DialogoNoLineal, PinnedColumnReachesEulersLoad) {
    EXPECT_TRUE(static_cast<bool>(analysis::ganchos_no_lineal.dia_AnalisisNoLineal))
        << "installed at start-up";
    carga(escribe("pilar.ptk", kPilar));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    kit::sin_pantalla::guion(
        "set 139 1267 1\nset 139 1287 1\nset 139 1288 1\nset 139 1269 8\nset 139 1291 8\npush 1264 139\n");
    orden(app::kOrdenTiposAnalisis);
    const store::ParamsAnalisis& p = store::params_analisis;
    EXPECT_EQ(p.TIPAN, "NOLI");
    EXPECT_EQ(p.GFA, "FEST");
    EXPECT_EQ(p.GD, "NO");
    EXPECT_EQ(p.NINC, 8);
    EXPECT_EQ(p.FACM, 8.0);
    EXPECT_EQ(p.TOLC, 0.001);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoTiposAnalisis));

    std::vector<std::string> modos;
    const auto real = analysis::ganchos_no_lineal.dia_AnalisisNoLineal;
    analysis::ganchos_no_lineal.dia_AnalisisNoLineal = [&](std::string_view modo, std::string_view titulo) {
        if (modo == "ESPERAR" && std::ranges::count(modos, "ESPERAR") == 0)
            kit::sin_pantalla::guion("push 1461 140\npush 1283 140\n");
        modos.emplace_back(modo);
        real(modo, titulo);
    };
    orden(app::kOrdenAnalizar);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 1) << "the results of the run can be shown";
    EXPECT_FALSE(hay_caja("No hay resultados del análisis"));
    ASSERT_GE(modos.size(), 4u);
    EXPECT_EQ(modos.front(), "ABRIR");
    EXPECT_EQ(modos[1], "ESPERAR");
    EXPECT_EQ(modos.back(), "CERRAR-C");
    EXPECT_EQ(std::ranges::count(modos, "ESPERAR"), 1) << "after \"= max\" the run never stops";
    const double euler = std::numbers::pi * std::numbers::pi * kE * kI / (kL * kL) / kP;
    EXPECT_GE(model::estado_no_lineal.fccrit, euler - 0.001);
    EXPECT_LE(model::estado_no_lineal.fccrit, euler * (1 + 1e-9));
    EXPECT_EQ(model::estado_no_lineal.NINCLIM, 8);
    EXPECT_EQ(model::estado_no_lineal.NITLIM, 100);
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoAnalisisNoLineal));
    EXPECT_GT(lineas_con("diálogo 140 mostrado sin modo"), 0);
    EXPECT_GT(lineas_con("diálogo 140 título \"ANL: Grandes fuerzas axiales\""), 0);
    EXPECT_TRUE(hay_caja("Finalizado el análisis no lineal"));
    EXPECT_TRUE(kit::sin_pantalla::errores().empty())
        << ::testing::PrintToString(kit::sin_pantalla::errores());
}

// Every button of a wait: the state word, the limits of the run and whether the dialog stays. The run
// is in its fifth iteration and third increment of 8 (MAXITER 100) and the dialog was opened at the first
// iteration with limits 2 and 1: "Cancelar" and the close box put those four counters back, also after
// earlier waits answered "Analizar".
TEST_F(DialogoNoLineal, ButtonsAnswerThroughTheStateWord) {
    struct Caso {
        const char* id;
        std::vector<const char*> esperas;  // the script of each wait, in turn
        int iestado, ninclim, nitlim, niter, nincr;
        bool cargado;
    };
    const Caso casos[] = {
        {"Analizar", {"push 1283 140"}, 0, 1, 2, 5, 3, true},
        {"= nInc", {"push 1274 140\npush 1283 140"}, 0, 8, 2, 5, 3, true},
        {"= mIter", {"push 1460 140\npush 1283 140"}, 0, 1, 100, 5, 3, true},
        {"= max", {"push 1461 140\npush 1283 140"}, 0, 8, 100, 5, 3, true},
        {"typed limits", {"set 140 1282 6\nset 140 1457 40\npush 1283 140"}, 0, 6, 40, 5, 3, true},
        {"Salir", {"push 1461 140\npush 1265 140"}, -2, 8, 100, 5, 3, false},
        {"Acabar", {"push 1461 140\npush 1279 140"}, 1, 8, 100, 5, 3, false},
        {"Cancelar", {"push 1456 140"}, 3, 1, 2, 1, 0, false},
        {"Cancelar after Analizar",
         {"push 1461 140\npush 1283 140", "push 1283 140", "push 1456 140"},
         3,
         1,
         2,
         1,
         0,
         false},
        {"close box", {"push 1283 140", "push 2 140"}, 3, 1, 2, 1, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        ASSERT_NO_FATAL_FAILURE(abre());
        for (const char* guion : c.esperas) {
            kit::sin_pantalla::guion(guion);
            EXPECT_EQ(app::dia_AnalisisNoLineal("ESPERAR", "ANL"), 0);
        }
        const model::EstadoNoLineal& nl = model::estado_no_lineal;
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        EXPECT_EQ(nl.NINCLIM, c.ninclim);
        EXPECT_EQ(nl.NITLIM, c.nitlim);
        EXPECT_EQ(nl.NITER, c.niter);
        EXPECT_EQ(nl.NINCR, c.nincr);
        EXPECT_EQ(kit::dialogo_cargado(app::kDialogoAnalisisNoLineal), c.cargado);
        EXPECT_TRUE(kit::sin_pantalla::errores().empty())
            << ::testing::PrintToString(kit::sin_pantalla::errores());
        ASSERT_EQ(app::dia_AnalisisNoLineal("CERRAR", "ANL"), 0);
        EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoAnalisisNoLineal));
    }
}

// "SEGUIR" shows the counters and returns at once with the dialog open; "CERRAR-C" ends at any button,
// which then has no other effect. The fields: iteration 5 of 100, increment 3 of 8, the factors with six
// decimals, the spinners at the limits within 1..NINC and 1..MAXITER.
TEST_F(DialogoNoLineal, FollowAndClosingWait) {
    ASSERT_NO_FATAL_FAILURE(abre());
    model::estado_no_lineal.DFAC = 0.25;
    model::estado_no_lineal.FACACU = 1.5;
    kit::sin_pantalla::guion("");
    EXPECT_EQ(app::dia_AnalisisNoLineal("SEGUIR", "ANL: Grandes desplazamientos"), 0);
    EXPECT_TRUE(kit::dialogo_cargado(app::kDialogoAnalisisNoLineal));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    for (const char* l : {"  140/1458 = \"5\"", "  140/1459 = \"100\"", "  140/1275 = \"3\"",
                          "  140/1278 = \"8\"", "  140/1276 = \"    0.250000\"",
                          "  140/1277 = \"    1.500000\"", "  140/1282 = \"1\"", "  140/1457 = \"2\""})
        EXPECT_EQ(lineas_con(l), 1) << l;
    EXPECT_EQ(lineas_con("campo 140/1282 rango 1 8"), 1);
    EXPECT_EQ(lineas_con("campo 140/1457 rango 1 100"), 1);
    EXPECT_EQ(lineas_con("diálogo 140 título \"ANL: Grandes desplazamientos\""), 1);
    kit::sin_pantalla::guion("push 1279 140\n");
    EXPECT_EQ(app::dia_AnalisisNoLineal("CERRAR-C", "ANL"), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0) << "\"Acabar\" only closes the dialog here";
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoAnalisisNoLineal));
}

// White text on red (16777215, 255): the smallest pivot when it is 0 or below, the condition number
// when its base-10 logarithm exceeds the limit 14; the kit's colours (-1) otherwise.
TEST_F(DialogoNoLineal, AlarmingPivotAndConditionInRed) {
    struct Caso {
        double pivote, condicion;
        bool pivote_rojo, condicion_rojo;
    };
    const Caso casos[] = {{1e-3, 1e13, false, false},
                          {0.0, 1e13, true, false},
                          {-2.5, 1e15, true, true},
                          {5.0, 1.1e14, false, true}};
    ASSERT_NO_FATAL_FAILURE(abre());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pivote);
        model::estado_no_lineal.PivMin = c.pivote;
        model::estado_no_lineal.NumCon = c.condicion;
        kit::sin_pantalla::guion("");
        EXPECT_EQ(app::dia_AnalisisNoLineal("SEGUIR", "ANL"), 0);
        EXPECT_EQ(ultima("campo 140/1280 colores"),
                  c.pivote_rojo ? "campo 140/1280 colores 16777215 255" : "campo 140/1280 colores -1 -1");
        EXPECT_EQ(ultima("campo 140/1281 colores"),
                  c.condicion_rojo ? "campo 140/1281 colores 16777215 255" : "campo 140/1281 colores -1 -1");
    }
    EXPECT_GE(lineas_con("  140/1280 = \"  -2.500E+00\""), 1);
}

// "Gráfico" opens the evolution window and the following showings add a point for each new iteration;
// pressed again it closes the window; ending the dialog closes a window it opened.
TEST_F(DialogoNoLineal, EvolutionGraphOpensAndCloses) {
    ASSERT_NO_FATAL_FAILURE(abre());
    kit::sin_pantalla::guion("push 1326 140\npush 1283 140\n");
    EXPECT_EQ(app::dia_AnalisisNoLineal("ESPERAR", "ANL"), 0);
    EXPECT_EQ(analysis::evolucion_nl.abierta, 1);
    EXPECT_EQ(analysis::evolucion_nl.puntos, 1) << "the fifth iteration";
    model::estado_no_lineal.NITER = 6;
    kit::sin_pantalla::guion("");
    EXPECT_EQ(app::dia_AnalisisNoLineal("SEGUIR", "ANL"), 0);
    EXPECT_EQ(analysis::evolucion_nl.puntos, 2);
    EXPECT_EQ(app::dia_AnalisisNoLineal("SEGUIR", "ANL"), 0);
    EXPECT_EQ(analysis::evolucion_nl.puntos, 2) << "no new iteration, no new point";
    kit::sin_pantalla::guion("push 1326 140\npush 1326 140\npush 1283 140\n");
    EXPECT_EQ(app::dia_AnalisisNoLineal("ESPERAR", "ANL"), 0);
    EXPECT_EQ(analysis::evolucion_nl.abierta, 1) << "closed and opened again";
    ASSERT_EQ(app::dia_AnalisisNoLineal("CERRAR", "ANL"), 0);
    EXPECT_EQ(analysis::evolucion_nl.abierta, 0);
    EXPECT_EQ(analysis::evolucion_nl.ventana, 0);
}

}  // namespace

// tests/analysis/vectores_carga_test.cpp: the load-vector stage MCVCAR: nodal loads and lumped self
// weight against hand-computed load vectors, the reduced copy VCnnA, the insertion into the
// equivalent-load arrays, and every data error with its report.
#include "analysis/vectores_carga.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/analysis/cargas_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::CasoPrueba;

// Labels 7, 1, 3 in engine rows 1, 2, 3: label 7 at the origin fully restrained, label 1 at (4, 0, 0)
// free, label 3 at (4, 3, 0) free in its translations only. Equations: label 1 DX..GZ = 1..6, label 3
// DX, DY, DZ = 7, 8, 9. Group 1: a rigid-jointed bar 7-1 (L = 4, A = 0.01); group 2: a pin-jointed bar
// 1-3 (L = 3, A = 0.02). Rho = 78.5.
void modelo_pequeno(const std::vector<std::array<int, 6>>& restricciones = {
                        prueba::kEmpotrado, prueba::kLibre, prueba::kSoloTraslaciones}) {
    prueba::pon_nudos({{7, 0.0, 0.0, 0.0}, {1, 4.0, 0.0, 0.0}, {3, 4.0, 3.0, 0.0}});
    prueba::pon_grupos({{2, 2, {{7, 1, 1, 1}}, {{{0.0, 1.0, 0.0}}}, {{{0, 0}}}}, {1, 2, {{1, 3, 1, 2}}}});
    prueba::pon_secciones({{2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5}},
                          {{0.01, 0.0, 0.0, 1e-6, 1e-5, 2e-5}, {0.02, 0.0, 0.0, 0.0, 0.0, 0.0}});
    prueba::pon_ecuaciones(restricciones);
    model::estado_modelo.NBANDA = 9;
}

// Three cases: 1 nodal loads (some on restrained degrees of freedom, or zero), 2 self weight under
// gravity (0, 0, -1), 3 both, with gravity (2, 0, -1).
void casos_nudos_y_peso() {
    prueba::pon_casos({{{1, 0, 0, 0}, {0.0, 0.0, -1.0}},
                       {{0, 1, 0, 0}, {0.0, 0.0, -1.0}},
                       {{1, 1, 0, 0}, {2.0, 0.0, -1.0}}});
    prueba::pon_nodales(1, {{1, {10.0, 0.0, -5.0, 0.0, 0.0, 2.0}},
                            {3, {0.0, 4.0, 0.0, 1.0, 0.0, 0.0}},
                            {7, {100.0, 100.0, 100.0, 100.0, 100.0, 100.0}}});
    prueba::pon_nodales(3, {{1, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}}});
}

TEST(MCVCAR, NodalLoadsAndLumpedSelfWeight) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    modelo_pequeno();
    casos_nudos_y_peso();
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    EXPECT_EQ(analysis::MCVCAR(), 0);
    EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // Bar 7-1: W = 0.5 x 4 x 0.01 x 78.5 = 1.57 per end; bar 1-3: W = 0.5 x 3 x 0.02 x 78.5 = 2.355.
    const std::vector<std::vector<double>> esperado = {
        {10.0, 0.0, -5.0, 0.0, 0.0, 2.0, 0.0, 4.0, 0.0},
        {0.0, 0.0, -1.57 - 2.355, 0.0, 0.0, 0.0, 0.0, 0.0, -2.355},
        {1.0 + 2.0 * (1.57 + 2.355), 1.0, 1.0 - 1.57 - 2.355, 1.0, 1.0, 1.0, 2.0 * 2.355, 0.0, -2.355}};
    for (int caso = 1; caso <= 3; ++caso) {
        SCOPED_TRACE(caso);
        prueba::espera_cercanos(prueba::vector_carga(caso), esperado[static_cast<std::size_t>(caso - 1)]);
        EXPECT_EQ(prueba::del_motor<double>(prueba::nombre_caso("VC", caso) + "A"),
                  prueba::vector_carga(caso));
    }
    EXPECT_TRUE(prueba::barras_rigidas(1).empty());
    EXPECT_TRUE(prueba::barras_articuladas(1).empty());
    EXPECT_TRUE(registros.err().empty());
    EXPECT_EQ(
        kit::sin_pantalla::texto_panel(analysis::kPanelCargas).rfind("Fin cálculo vectores de carga", 0), 0U);
}

// The example of a bar of length 4, area 0.01 and Rho 78.5 under gravity (0, 0, -1): -1.57 on DZ of
// each free end and nothing on the rotations, for either bar kind.
TEST(MCVCAR, SelfWeightOfOneBar) {
    for (const int clase : {1, 2}) {
        SCOPED_TRACE(clase);
        prueba::reinicia_todo();
        prueba::pon_nudos({{1, 0.0, 0.0, 0.0}, {2, 0.0, 4.0, 0.0}});
        prueba::pon_grupos({{clase, 2, {{1, 2, 1, 1}}, {{{1.0, 0.0, 0.0}}}, {{{0, 0}}}}});
        prueba::pon_secciones({{2.1e8, 8.1e7, 0.3, 78.5, 0.0}}, {{0.01, 0.0, 0.0, 0.0, 0.0, 0.0}});
        prueba::pon_ecuaciones({prueba::kLibre, prueba::kLibre});
        prueba::pon_casos({{{0, 1, 0, 0}, {0.0, 0.0, -1.0}}});
        EXPECT_EQ(analysis::MCVCAR(), 0);
        std::vector<double> esperado(12, 0.0);
        esperado[2] = esperado[8] = -1.57;
        prueba::espera_cercanos(prueba::vector_carga(1), esperado);
    }
}

// VCnnA is kept while NEQ x NBANDA <= 60000 and is deleted by a run that does not keep it.
TEST(MCVCAR, ReducedCopyUpTo60000) {
    prueba::reinicia_todo();
    modelo_pequeno();
    casos_nudos_y_peso();
    model::estado_modelo.NEQ = 100;
    model::estado_modelo.NBANDA = 600;
    ASSERT_EQ(analysis::MCVCAR(), 0);
    EXPECT_EQ(prueba::vector_carga(1).size(), 100U);
    EXPECT_EQ(prueba::del_motor<double>("VC01A"), prueba::vector_carga(1));
    model::estado_modelo.NBANDA = 601;
    ASSERT_EQ(analysis::MCVCAR(), 0);
    EXPECT_EQ(prueba::vector_carga(1).size(), 100U);
    for (const char* nombre : {"VC01A", "VC02A", "VC03A"})
        EXPECT_TRUE(prueba::del_motor<double>(nombre).empty()) << nombre;
}

// No equations: every load vector has one entry, zero.
TEST(MCVCAR, NoEquations) {
    prueba::reinicia_todo();
    modelo_pequeno({prueba::kEmpotrado, prueba::kEmpotrado, prueba::kEmpotrado});
    casos_nudos_y_peso();
    EXPECT_EQ(analysis::MCVCAR(), 0);
    for (int caso = 1; caso <= 3; ++caso)
        EXPECT_EQ(prueba::vector_carga(caso), std::vector<double>{0.0}) << caso;
}

TEST(MCVCAR, NothingWhenAStopIsPending) {
    prueba::reinicia_todo();
    modelo_pequeno();
    casos_nudos_y_peso();
    store::estado_general.IESTADO = 10;
    EXPECT_EQ(analysis::MCVCAR(), 0);
    EXPECT_TRUE(prueba::vector_carga(1).empty());
}

// Data errors: the report in the errors file, result 1, IESTADO untouched, and the load vectors of the
// cases before the failing one kept.
TEST(MCVCAR, DataErrorsAreReported) {
    struct Caso {
        const char* id;
        void (*estropea)();
        std::vector<const char*> lineas;
        bool caso1_hecho;  // the failure is in case 2 or later: VC01 stays filled
    };
    const Caso casos[] = {
        {"TICA missing",
         [] { ASSERT_EQ(store::BORRA("TICA"), 0); },
         {" ** ERROR ** En datos para analisis", "    Falta informacion de estados de carga       "},
         false},
        {"NECU missing",
         [] { ASSERT_EQ(store::BORRA("NECU"), 0); },
         {"    Falta informacion de numeros de ecuaciones  "},
         false},
        {"NUDI missing",
         [] { ASSERT_EQ(store::BORRA("NUDI"), 0); },
         {"    Falta informacion de numeracion de nudos    "},
         false},
        {"FN03 missing",
         [] { ASSERT_EQ(store::BORRA("FN03"), 0); },
         {"    Falta informacion de fuerzas en nudos", "    Para el estado          3"},
         true},
        {"label without node",
         [] { store::vista<std::int32_t>("NC01")[1] = 5; },
         {"    Nudo cargado fuera de rango (          5)", "    Para el estado          1"},
         false},
        {"label beyond NUMAX",
         [] { store::vista<std::int32_t>("NC01")[0] = 99; },
         {"    Nudo cargado fuera de rango (         99)"},
         false},
        {"COOR missing",
         [] { ASSERT_EQ(store::BORRA("COOR"), 0); },
         {"    Falta informacion de coordenadas            "},
         true},
        {"IGRU missing",
         [] { ASSERT_EQ(store::BORRA("IGRU"), 0); },
         {"    Falta informacion de grupos de elementos    "},
         true},
        {"IE02 missing",
         [] { ASSERT_EQ(store::BORRA("IE02"), 0); },
         {" ** ERROR ** en datos para analisis",
          "    Falta informacion de los elementos del grupo          2",
          "    Para el estado de cargas          2"},
         true},
        {"plane group",
         [] { store::vista<std::int32_t>("IGRU")[4] = 3; },
         {" ** ERROR ** datos para analisis", "    La informacion de grupos",
          "    contiene un identificador desconocido (          3)", "    Para el grupo           2",
          "    Para el estado de cargas          2"},
         true},
        {"groups add up past NE",
         [] { model::estado_modelo.NE = 1; },
         {"    contiene un numero de elementos fuera de rango (          1)",
          "    Para el grupo           2"},
         true},
        {"empty group",
         [] { store::vista<std::int32_t>("IGRU")[1] = 0; },
         {"    contiene un numero de elementos fuera de rango (          0)",
          "    Para el grupo           1"},
         true},
        {"material beyond PROM",
         [] { store::vista<std::int32_t>("IE02")[2] = 2; },
         {" ** ERROR ** en datos para el analisis",
          "    Hay un número de grupo de material fuera de rango (2), ", "    para el elemento 2."},
         true},
        {"set beyond PROE",
         [] { store::vista<std::int32_t>("IE01")[3] = 3; },
         {"    Hay un número de grupo de propiedades fuera de rango (3), "},
         true},
        {"bar node without node",
         [] { store::vista<std::int32_t>("IE02")[1] = 2; },
         {"    Existe un elemento (2)", "    conectado a un nudo no definido: 2"},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        modelo_pequeno();
        casos_nudos_y_peso();
        prueba::prefijo_motor();
        c.estropea();
        EXPECT_EQ(analysis::MCVCAR(), 1);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const auto err = registros.err();
        for (const char* linea : c.lineas) EXPECT_TRUE(prueba::contiene(err, linea)) << linea;
        if (c.caso1_hecho) {
            EXPECT_EQ(prueba::vector_carga(1)[0], 10.0);
        }
    }
}

// The equivalent-load arrays: a thermal load on element 3 after bar loads on elements 5 and 8 becomes
// entry 1 and moves both columns up intact; a thermal and a bar load on the same bar share a column;
// the arrays shrink to their entries and TICA(6) counts them.
TEST(MCVCAR, EquivalentLoadColumnsStayInElementOrder) {
    prueba::reinicia_todo();
    std::vector<prueba::NudoMotor> nudos;
    std::vector<std::vector<std::int32_t>> barras;
    for (int i = 1; i <= 9; ++i) nudos.push_back({i, 2.0 * (i - 1), 0.0, 0.0});
    for (int i = 1; i <= 8; ++i) barras.push_back({i, i + 1, 1, 1});
    prueba::pon_nudos(nudos);
    prueba::pon_grupos({{2, 2, barras, std::vector<std::array<double, 3>>(8, {0.0, 1.0, 0.0}),
                         std::vector<std::array<std::int32_t, 2>>(8, {0, 0})}});
    prueba::pon_secciones({{2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5}}, {{0.001, 0.0, 0.0, 1e-6, 1e-5, 2e-5}});
    prueba::pon_ecuaciones(std::vector<std::array<int, 6>>(9, prueba::kLibre));
    prueba::pon_casos({{{0, 0, 2, 2}}});
    // A given fixed-end force 7 along the axis at end 1 of bar 5, a point load 10 along y at the middle
    // of bar 8
    prueba::pon_cargas_barras(1, {{5, 6, {7.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                  {8, 1, {0, 10.0, 0, 0, 0, 0, 1.0, 1.0, 0, 0, 0, 0}}});
    prueba::pon_termicas(1, {{3, 10.0}, {8, 10.0}});
    ASSERT_EQ(analysis::MCVCAR(), 0);
    EXPECT_EQ(prueba::barras_rigidas(1), (std::vector<std::int32_t>{3, 5, 8}));
    const double N = 2.1e8 * 0.001 * 1.2e-5 * 10.0;  // 25.2
    std::vector<double> esperado(36, 0.0);
    esperado[0] = N;  // bar 3, thermal
    esperado[6] = -N;
    esperado[12] = 7.0;    // bar 5, given
    esperado[24 + 0] = N;  // bar 8: point load at midspan of L = 2 (P/2, PL/8) plus thermal
    esperado[24 + 1] = -5.0;
    esperado[24 + 5] = -2.5;
    esperado[24 + 6] = -N;
    esperado[24 + 7] = -5.0;
    esperado[24 + 11] = 2.5;
    prueba::espera_cercanos(prueba::fuerzas_rigidas(1), esperado);
    const auto tica = prueba::del_motor<std::int32_t>(analysis::kTica);
    EXPECT_EQ(tica[4], 0);
    EXPECT_EQ(tica[5], 3);
}

// More loaded bars than the case's loads (TICA rows 3 and 4 too small) overflow the arrays.
TEST(MCVCAR, TooManyLoadedBars) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    prueba::pon_nudos({{1, 0.0, 0.0, 0.0}, {2, 2.0, 0.0, 0.0}, {3, 4.0, 0.0, 0.0}});
    prueba::pon_grupos({{1, 2, {{1, 2, 1, 1}, {2, 3, 1, 1}}}});
    prueba::pon_secciones({{2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5}}, {{0.001, 0.0, 0.0, 0.0, 0.0, 0.0}});
    prueba::pon_ecuaciones({prueba::kEmpotrado, prueba::kSoloTraslaciones, prueba::kEmpotrado});
    prueba::pon_casos({{{0, 0, 0, 1}}});
    prueba::pon_termicas(1, {{1, 10.0}, {2, 10.0}});
    EXPECT_EQ(analysis::MCVCAR(), 1);
    const auto err = registros.err();
    EXPECT_TRUE(
        prueba::contiene(err, "    Numero de barras articuladas cargadas fuera de rango (          2)"));
    EXPECT_TRUE(prueba::contiene(err, "    Para el estado           1 (con           1 cargas)"));
}

}  // namespace

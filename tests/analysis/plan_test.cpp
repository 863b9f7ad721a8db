// tests/analysis/plan_test.cpp: the band parameters and the memory plan: half band widths of small
// restrained models, one-block and several-block plans with the budget and the room injected, the divisor
// of the first element limit, the once-per-run summary, and every data error and plan failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/numeracion.h"
#include "model/model.h"
#include "platform/os/os.h"
#include "tests/analysis/motor_prueba.h"

namespace {

using prueba::ApoyoPrueba;
using prueba::GrupoContado;
using prueba::kFijo;

constexpr std::int64_t kSitioAmplio = 30'000'000;  // words: a room that never limits

// Nodes 1, 2, 3 on the X axis, a bar 1-2 of the kind, the restrained nodes given; numbered, one case.
void barra(int clase, const std::vector<ApoyoPrueba>& apoyos) {
    prueba::pon_nudos({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}});
    prueba::pon_grupos({{clase, 2, {{1, 2, 1, 1}}}});
    prueba::pon_apoyos(apoyos);
    prueba::pon_tica(1);
    analysis::MCNECU();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
}

TEST(MPARIG, HalfBandOfOneBar) {
    struct Caso {
        const char* id;
        int clase;
        std::vector<ApoyoPrueba> apoyos;
        int nbanda;
    };
    const Caso casos[] = {
        {"bar between two free nodes", 2, {{3, kFijo}}, 12},
        {"other node fully restrained", 2, {{1, kFijo}}, 6},
        {"pin-jointed bar, one free translation each",
         1,
         {{1, {0, 1, 1, 1, 1, 1}}, {2, {0, 1, 1, 1, 1, 1}}},
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        barra(c.clase, c.apoyos);
        int iavis = 1;
        EXPECT_EQ(analysis::MPARIG(iavis), 0);
        const model::EstadoModelo& m = model::estado_modelo;
        EXPECT_EQ(m.NBANDA, c.nbanda);
        EXPECT_EQ(m.NBLOQS, 1);  // a tiny system always fits one block
        EXPECT_EQ(m.NEQB, m.NEQ);
        EXPECT_EQ(m.NBLOX, 1);
        EXPECT_EQ(m.NDAC, c.clase == 1 ? 6 : 12);
        EXPECT_EQ(m.NRIGE, c.clase == 1 ? 21 : 78);
        EXPECT_EQ(prueba::panel_motor(), analysis::kEstadoFinParametros);
        EXPECT_TRUE(registros.err().empty());
    }
}

// MEMOAN on its own: the sizes set by hand, one group table and one load case.
void sistema(int neq, int nbanda, const std::vector<GrupoContado>& grupos) {
    prueba::pon_igru(grupos);
    prueba::pon_tica(1);
    model::estado_modelo.NEQ = neq;
    model::estado_modelo.NBANDA = nbanda;
}

// Budgets and rooms worked out by hand. NEQ 120, NBANDA 60, one case, two groups of one pin-jointed bar
// (w = 126 words, NBLOX 1 < NE): NEQB0 = trunc(0.4 B / 480), Rt = R - 2 NEQ - NBANDA + 1 = R - 299,
// Rs = R - 4 NEQ - NBANDA + 1 = R - 539, NEQB = min(Rt, Rs, NEQB0, NEQ).
TEST(MEMOAN, BlockPlans) {
    struct Caso {
        const char* id;
        int neq, nbanda;
        std::int64_t presupuesto, sitio;
        int neqb, nbloqs;
    };
    const Caso casos[] = {
        {"no equations: NEQB 1, no blocks", 0, 2, 0, kSitioAmplio, 1, 0},
        {"1000 x 1000 fits the small budget", 1000, 1000, 0, kSitioAmplio, 1000,
         1},  // 0.8 x 10,001,000 / 8000
        {"1001 x 999 too", 1001, 999, 0, kSitioAmplio, 1001, 1},
        {"budget 20000: NEQB0 16", 120, 60, 20'000, kSitioAmplio, 16, 8},
        {"budget 48000: NEQB0 40", 120, 60, 48'000, kSitioAmplio, 40, 3},
        {"budget 72000: one block", 120, 60, 72'000, kSitioAmplio, 120, 1},
        {"room 549: Rs 10", 120, 60, 20'000, 549, 10, 12},
        {"room 845 holds one block: Rs 306", 120, 60, 2'000'000, 845, 120, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        sistema(c.neq, c.nbanda, {{1, 1, 2}, {1, 1, 2}});
        analysis::ajustes_plan.presupuesto = c.presupuesto;
        ASSERT_EQ(analysis::MEMOAN(c.sitio), 0);
        const model::EstadoModelo& m = model::estado_modelo;
        EXPECT_EQ(m.NEQB, c.neqb);
        EXPECT_EQ(m.NBLOQS, c.nbloqs);
        EXPECT_EQ(m.NBLOX, 1);
        EXPECT_EQ(analysis::plan_memoria.presupuesto, c.presupuesto > 0 ? c.presupuesto : 10'001'000);
    }
}

// A band above 1e6 words plans with the memory the system reports (probe steps of 4e8 bytes), capped
// at 1e9 bytes.
TEST(MEMOAN, BigBandsAskTheSystem) {
    struct Caso {
        const char* id;
        std::int64_t disponible;  // bytes the system reports
        std::int64_t presupuesto;
        int nbloqs;
    };
    const Caso casos[] = {{"one probe step", 500'000'000, 400'000'000, 1},  // 0.8 x 4e8 / 8008 >= 1000
                          {"capped at 1e9", 8'000'000'000, 1'000'000'000, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        os::fija_memoria([&] { return c.disponible; });
        sistema(1000, 1001, {{1, 1, 2}, {1, 1, 2}});
        ASSERT_EQ(analysis::MEMOAN(kSitioAmplio), 0);
        EXPECT_EQ(analysis::plan_memoria.presupuesto, c.presupuesto);
        EXPECT_EQ(model::estado_modelo.NBLOQS, c.nbloqs);
    }
    os::fija_memoria({});
}

// nblox1 = min(0.2 B' / 834 with plane elements or / 630 for bars, the largest group): with B = 100,000
// bytes, 23 and 31; a group of 10 elements limits it to 10.
TEST(MEMOAN, FirstElementLimit) {
    struct Caso {
        const char* id;
        std::vector<GrupoContado> grupos;
        std::int64_t nblox1;
    };
    const Caso casos[] = {{"bars", {{2, 40, 2}}, 31},
                          {"plane elements", {{3, 40, 4}}, 23},
                          {"mixed, plane elements rule", {{2, 40, 2}, {3, 1, 4}}, 23},
                          {"a small group", {{1, 10, 2}}, 10}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        sistema(60, 12, c.grupos);
        analysis::ajustes_plan.presupuesto = 100'000;
        ASSERT_EQ(analysis::MEMOAN(kSitioAmplio), 0);
        EXPECT_EQ(analysis::plan_memoria.nblox[0], c.nblox1);
        EXPECT_LE(model::estado_modelo.NBLOX, c.nblox1);
    }
}

// Plans that cannot be fitted: a message with the line and the words, result 1, the parameters as they
// were (and IESTADO 1 only when the shrinking gives up).
TEST(MEMOAN, PlansThatDoNotFit) {
    struct Caso {
        const char* id;
        std::vector<GrupoContado> grupos;
        std::int64_t presupuesto, sitio;
        const char* linea;
        int iestado;
    };
    const Caso casos[] = {
        {"no room for the element matrices",
         {{1, 1, 2}, {1, 1, 2}},
         20'000,
         100,
         "   No hay memoria suficiente para calcular matrices de elementos",
         0},
        {"no room to factorise",
         {{1, 1, 2}, {1, 1, 2}},
         20'000,
         290,
         "   No hay memoria para triangularizar",
         0},
        {"no room for the displacements",
         {{1, 1, 2}, {1, 1, 2}},
         20'000,
         538,
         "   No hay memoria para calcular desplazamientos",
         0},
        {"one group in one block cannot shrink",
         {{1, 2, 2}},
         20'000,
         549,
         "** ERROR **. No se pueden ajustar los parámetros de análisis",
         1},
        {"unknown element kind",
         {{4, 2, 2}},
         20'000,
         kSitioAmplio,
         "   Elementos de tipo desconocido (          4)",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        sistema(120, 60, c.grupos);
        model::estado_modelo.NEQB = model::estado_modelo.NBLOQS = 7;
        analysis::ajustes_plan.presupuesto = c.presupuesto;
        EXPECT_EQ(analysis::MEMOAN(c.sitio), 1);
        EXPECT_TRUE(prueba::muestra_linea(registros.avs(), c.linea));
        EXPECT_EQ(model::estado_modelo.NEQB, 7);
        EXPECT_EQ(model::estado_modelo.NBLOQS, 7);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
    }
}

// NEQ = 3001 (a chain of 501 nodes, the last one free in DX only): the seven-line summary is shown by
// the first plan and never again; its values are the plan's.
TEST(MPARIG, SummaryOfBigSystemsShownOnce) {
    prueba::reinicia_motor();
    const prueba::Registros registros;
    std::vector<prueba::NudoMotor> nudos;
    std::vector<std::vector<std::int32_t>> barras;
    for (int l = 1; l <= 501; ++l) nudos.push_back({l, static_cast<double>(l), 0, 0});
    for (int l = 1; l < 501; ++l) barras.push_back({l, l + 1, 1, 1});
    prueba::pon_nudos(nudos);
    prueba::pon_grupos({{2, 2, barras}});
    prueba::pon_apoyos({{501, {0, 1, 1, 1, 1, 1}}});
    prueba::pon_tica(1);
    analysis::MCNECU();
    ASSERT_EQ(model::estado_modelo.NEQ, 3001);
    int iavis = 1;
    ASSERT_EQ(analysis::MPARIG(iavis), 0);
    ASSERT_EQ(analysis::MPARIG(iavis), 0);
    const auto avs = registros.avs();
    EXPECT_EQ(std::ranges::count(prueba::lineas_mostradas(avs), "** Información del sistema de ecuaciones"),
              1);
    EXPECT_TRUE(prueba::muestra_linea(avs, "   Número de ecuaciones           :    3001"));
    EXPECT_TRUE(prueba::muestra_linea(avs, "   Ancho de banda                 :      12"));
    EXPECT_TRUE(prueba::muestra_linea(avs, "   Número de elementos            :     500"));
}

// Missing arrays and group tables or elements out of range: errors-file lines, result 1.
TEST(MPARIG, DataErrors) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> igru;  // replaces IGRU when not empty (4 words a group)
        int ne;                          // NE, when IGRU is replaced
        std::string_view sin;            // array deleted before the plan
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"no NECU",
         {},
         0,
         "NECU",
         {" ** ERROR ** En Parámetros matriz de rigidez",
          "    Falta informacion de numeros de ecuaciones  "}},
        {"no TICA",
         {},
         0,
         "TICA",
         {" ** ERROR ** En Parámetros matriz de rigidez",
          "    Falta informacion de tipos de cargas        "}},
        {"no IGRU",
         {},
         0,
         "IGRU",
         {" ** ERROR ** En Parámetros matriz de rigidez",
          "    Falta informacion de grupos de elementos    "}},
        {"group of 0 elements",
         {2, 0, 0, 2},
         1,
         "",
         {" ** ERROR ** en datos para analisis", "    Hay un numero elemento  fuera de rango (          0)",
          "    para el grupo          1"}},
        {"counts above NE",
         {2, 1, 0, 2, 2, 1, 0, 2},
         1,
         "",
         {" ** ERROR ** en datos para analisis", "    Hay un numero elemento  fuera de rango (          1)",
          "    para el grupo          2"}},
        {"counts below NE",
         {2, 1, 0, 2},
         3,
         "",
         {" ** ERROR ** en datos para analisis", "    Hay un numero elemento  fuera de rango (          1)",
          "    para el grupo          1"}},
        {"one node per element",
         {2, 1, 0, 1},
         1,
         "",
         {" ** ERROR ** en datos para analisis",
          "    Hay un tipo de elementos con numero de nudos fuera de rango (          1)",
          "    para el grupo          1"}},
        {"nine nodes per element",
         {2, 1, 0, 9},
         1,
         "",
         {" ** ERROR ** en datos para analisis",
          "    Hay un tipo de elementos con numero de nudos fuera de rango (          9)",
          "    para el grupo          1"}},
        {"no element array",
         {},
         0,
         "IE01",
         {" ** ERROR ** en datos para analisis",
          "    Falta informacion de los elementos del grupo          1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        barra(2, {{3, kFijo}});
        if (!c.igru.empty()) {
            ASSERT_EQ(store::BORRA(model::kIgru), 0);
            ASSERT_EQ(store::crea<std::int32_t>(model::kIgru, 4, static_cast<int>(c.igru.size() / 4)), 0);
            std::ranges::copy(c.igru, store::vista<std::int32_t>(model::kIgru).begin());
            model::estado_modelo.NGE = static_cast<int>(c.igru.size() / 4);
            model::estado_modelo.NE = c.ne;
        }
        if (!c.sin.empty()) {
            if (c.sin == "TICA") prueba::prefijo_compartido();
            ASSERT_EQ(store::BORRA(c.sin), 0);
            prueba::prefijo_motor();
        }
        int iavis = 1;
        EXPECT_EQ(analysis::MPARIG(iavis), 1);
        EXPECT_EQ(registros.err(), c.lineas);
    }
}

// An element node whose label names no node, and a band out of range, in the errors file.
TEST(MPARIG, ElementNodeAndBandOutOfRange) {
    prueba::reinicia_motor();
    const prueba::Registros registros;
    barra(2, {{3, kFijo}});
    store::vista<std::int32_t>("IE01")[1] = 7;  // element 1 to label 7 (above NUMAX)
    int iavis = 1;
    EXPECT_EQ(analysis::MPARIG(iavis), 1);
    EXPECT_EQ(registros.err(),
              (std::vector<std::string>{" ** ERROR ** en datos para analisis",
                                        "    Hay un nudo conectado al elemento          1",
                                        "    cuya numeracion interna esta fuera de  rango (          0)"}));
    // A bar between two fixed nodes while node 3 is free: 1 - NEQ + 1 = -4 leaves NBANDA at 0.
    prueba::reinicia_motor();
    const prueba::Registros otros;
    barra(2, {{1, kFijo}, {2, kFijo}});
    EXPECT_EQ(analysis::MPARIG(iavis), 1);
    EXPECT_EQ(otros.err(), (std::vector<std::string>{" ** ERROR ** en datos para analisis",
                                                     "    Ancho de banda fuera de rango (          0)"}));
}

// The block layout, the record lengths of the job files and the buffer of one block follow the plan.
TEST(MPARIG, BlockLayoutAndRecordLengths) {
    prueba::reinicia_motor();
    model::EstadoModelo& m = model::estado_modelo;
    m.NEQB = 3;
    m.NBANDA = 3;
    EXPECT_EQ(analysis::indice_bloque(1, 1, 3), 0);
    EXPECT_EQ(analysis::indice_bloque(3, 1, 3), 6);
    EXPECT_EQ(analysis::indice_bloque(1, 2, 3), 1);
    EXPECT_EQ(analysis::indice_bloque(3, 3, 3), 8);
    EXPECT_EQ(analysis::bloque_de(3, 3), 1);
    EXPECT_EQ(analysis::bloque_de(4, 3), 2);
    EXPECT_EQ(analysis::longitud_registro_bloque(), 18);
    EXPECT_EQ(analysis::longitud_registro_ritb(), 23);
    m.NEQB = 40'000;
    m.NBANDA = 30'000;  // 2.4e9 words: beyond 32 bits
    EXPECT_EQ(analysis::longitud_registro_bloque(), 2'400'000'000);
    m.NEQ = 10;
    m.NEQB = 4;
    m.NBANDA = 5;
    m.NBLOQS = 3;  // the blocks travel in the pieces of the job files' records: a block and a record of RITB
    EXPECT_EQ(analysis::bytes_bloque(), 160U);
    EXPECT_EQ(analysis::bytes_ritb(), 192U);
    m.NBLOQS = 1;  // one block: the whole matrix in Kred
    ASSERT_EQ(analysis::reserva_buferes(), 0);
    EXPECT_EQ(analysis::buferes_banda.Kred.size(), 50U);
    EXPECT_EQ(analysis::buferes_banda.rgb.size(), 1U);
    analysis::libera_buferes();
    EXPECT_TRUE(analysis::buferes_banda.Kred.empty());
}

}  // namespace

// tests/analysis/renumeracion_test.cpp: the node renumbering: the neighbour lists and the breadth-first
// trials on small models worked out by hand, NUDI and COOR permuted together, every failure leaving them
// as read, the band of a building grid numbered level by level brought down, and the model reader's
// ">RENUMERACION" switch.
#include "analysis/renumeracion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/generador_marcos.h"
#include "analysis/numeracion.h"
#include "analysis/results/resultados.h"
#include "tests/analysis/motor_prueba.h"
#include "tests/model/modelo_prueba.h"

namespace {

using prueba::GrupoMotor;

// Nodes labelled 1..n in internal order, label l at (l, 10 l, 100 l), so that a row of COOR names its node.
std::vector<prueba::NudoMotor> nudos(int n) {
    std::vector<prueba::NudoMotor> r;
    for (int l = 1; l <= n; ++l) r.push_back({l, 1.0 * l, 10.0 * l, 100.0 * l});
    return r;
}

// One group of pin-jointed bars between the label pairs.
GrupoMotor barras(const std::vector<std::array<std::int32_t, 2>>& pares) {
    GrupoMotor g{1, 2, {}};
    for (const auto& p : pares) g.filas.push_back({p[0], p[1], 1, 1});
    return g;
}

// The "Renumeración: ..." line that RenumerarNudos shows when asked to.
std::string linea_diferencias(int inicial, int final) {
    return "Renumeración: difNodInicial = " + fileio::edita_i(inicial, 6) +
           ", difNodFinal = " + fileio::edita_i(final, 6);
}

// Bars 1-3, 3-2, 2-4: the lists in first-appearance order, initial band 2, the trial from node 1 kept.
TEST(RenumerarNudos, ListsTrialsAndPermutation) {
    prueba::reinicia_motor();
    const prueba::Registros registros;
    prueba::pon_nudos(nudos(4));
    prueba::pon_grupos({barras({{1, 3}, {3, 2}, {2, 4}})});
    analysis::DatosRenumeracion datos;
    ASSERT_EQ(analysis::MFOCON(analysis::kRanurasElemento, datos), 0);
    EXPECT_EQ(datos.conectividad, (std::vector<std::int32_t>{1, 3, 3, 3, 3, 3, 3, 3,  //
                                                             3, 2, 2, 2, 2, 2, 2, 2,  //
                                                             2, 4, 4, 4, 4, 4, 4, 4}));
    ASSERT_EQ(analysis::construye_adyacencia(analysis::kRanurasElemento, datos), 0);
    EXPECT_EQ(datos.punteros, (std::vector<std::int32_t>{1, 2, 4, 6, 7}));
    EXPECT_EQ(datos.adyacentes, (std::vector<std::int32_t>{3, 3, 4, 1, 2, 2}));
    int inicial = 0, final = 0;
    ASSERT_EQ(analysis::MRENU(inicial, final, datos), 0);
    EXPECT_EQ(inicial, 2);
    EXPECT_EQ(final, 1);
    EXPECT_EQ(datos.numeracion, (std::vector<std::int32_t>{1, 3, 2, 4}));

    int informe = 1;
    analysis::RenumerarNudos(informe);
    EXPECT_EQ(prueba::enteros_de(model::kNudi), (std::vector<std::int32_t>{1, 3, 2, 4}));
    EXPECT_EQ(prueba::dobles_de(model::kCoor),
              (std::vector<double>{1, 3, 2, 4, 10, 30, 20, 40, 100, 300, 200, 400}));
    for (int l = 1; l <= 4; ++l)
        EXPECT_EQ(prueba::coordenadas_de(l), (std::vector<double>{1.0 * l, 10.0 * l, 100.0 * l}));
    EXPECT_TRUE(prueba::muestra_linea(registros.avs(), linea_diferencias(2, 1)));
    EXPECT_EQ(prueba::panel_motor(), analysis::kEstadoFinRenumeracion);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(registros.err().empty());
}

TEST(RenumerarNudos, KeptNumberings) {
    struct Caso {
        const char* id;
        int n;
        std::vector<GrupoMotor> grupos;
        std::vector<std::int32_t> nudi;
        int inicial, final;
    };
    const Caso casos[] = {
        {"a chain numbered along its length stays",
         5,
         {barras({{1, 2}, {2, 3}, {3, 4}, {4, 5}})},
         {1, 2, 3, 4, 5},
         1,
         1},
        {"a scrambled chain is numbered along",
         5,
         {barras({{1, 4}, {4, 2}, {2, 5}, {5, 3}})},
         {1, 3, 5, 2, 4},
         3,
         1},
        {"one triangle element: no trial does better", 3, {{3, 4, {{1, 2, 2, 3, 1, 1}}}}, {1, 2, 3}, 2, 2},
        {"elements of two groups counted in order",
         4,
         {barras({{1, 4}}), barras({{4, 2}, {2, 3}})},
         {1, 3, 4, 2},
         3,
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        prueba::pon_nudos(nudos(c.n));
        prueba::pon_grupos(c.grupos);
        int informe = 1;
        analysis::RenumerarNudos(informe);
        EXPECT_EQ(prueba::enteros_de(model::kNudi), c.nudi);
        for (int l = 1; l <= c.n; ++l)
            EXPECT_EQ(prueba::coordenadas_de(l), (std::vector<double>{1.0 * l, 10.0 * l, 100.0 * l}));
        EXPECT_TRUE(prueba::muestra_linea(registros.avs(), linea_diferencias(c.inicial, c.final)));
    }
}

// Every failure leaves NUDI and COOR as read and IESTADO at 0; the reports go to the errors file, those
// the user must see to the messages.
TEST(RenumerarNudos, FailuresLeaveTheNumberingAsRead) {
    struct Caso {
        const char* id;
        int n;
        std::vector<GrupoMotor> grupos;
        std::function<void()> estropea;
        std::vector<std::string> err;  // in order, each a whole record
        std::vector<std::string> avs;  // shown lines, in order
    };
    const auto borra = [](std::string_view nombre) {
        return [nombre] { ASSERT_EQ(store::BORRA(nombre), 0); };
    };
    const auto igru = [](int palabra, std::int32_t valor) {
        return [=] { store::vista<std::int32_t>(model::kIgru)[static_cast<std::size_t>(palabra)] = valor; };
    };
    const std::string grupos = "    La informacion de grupos";
    const Caso casos[] = {
        {"two separate parts",
         4,
         {barras({{1, 3}, {2, 4}})},
         nullptr,
         {"", " ** ERROR ** en renumeracion",
          "    Incoherencia en la conexion de nudos:", "    Ultimo nudo renumerado =          3"},
         {}},
        {"three nodes without elements",
         5,
         {barras({{1, 2}})},
         nullptr,
         {},
         {"Nudo      3 no conectado a elementos", "Nudo      4 no conectado a elementos",
          "Nudo      5 no conectado a elementos", "No se renumeran los nudos de la estructura"}},
        {"a label above the highest",
         3,
         {barras({{1, 2}, {2, 9}})},
         nullptr,
         {"", " ** ERROR ** en renumeracion", "    El elemento           2",
          "    esta conectado a un nudo no definido           9"},
         {}},
        {"an unused label, element counted through the groups",
         4,
         {barras({{1, 2}}), barras({{2, 3}, {4, 1}})},
         [] { store::vista<std::int32_t>(model::kNudi)[3] = 0; },
         {"", " ** ERROR ** en renumeracion", "    El elemento           3",
          "    esta conectado a un nudo no definido           4"},
         {}},
        {"element counts above NE",
         3,
         {barras({{1, 2}}), barras({{2, 3}})},
         igru(5, 2),
         {" ** ERROR ** en renumeracion",
          grupos + "    contiene un numero de elementos fuera de rango (          2)",
          "    para el grupo           2"},
         {}},
        {"nine nodes per element",
         3,
         {barras({{1, 2}, {2, 3}})},
         igru(3, 9),
         {" ** ERROR ** en renumeracion",
          grupos + "    contiene un numero de nudos fuera de rango (          9)",
          "    para el grupo           1"},
         {}},
        {"no IGRU",
         3,
         {barras({{1, 2}, {2, 3}})},
         borra(model::kIgru),
         {" ** ERROR ** en renumeración", "    Falta información de grupos de elementos    "},
         {}},
        {"no element array",
         3,
         {barras({{1, 2}, {2, 3}})},
         borra("IE01"),
         {" ** ERROR ** en renumeración", "    Falta información de los elementos del grupo          1"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        prueba::pon_nudos(nudos(c.n));
        prueba::pon_grupos(c.grupos);
        if (c.estropea) c.estropea();
        const std::vector<std::int32_t> nudi = prueba::enteros_de(model::kNudi);
        const std::vector<double> coor = prueba::dobles_de(model::kCoor);
        int informe = 1;
        analysis::RenumerarNudos(informe);
        EXPECT_EQ(prueba::enteros_de(model::kNudi), nudi);
        EXPECT_EQ(prueba::dobles_de(model::kCoor), coor);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(prueba::panel_motor(), analysis::kEstadoFinRenumeracion);
        EXPECT_EQ(registros.err(), c.err);
        std::vector<std::string> mostradas = prueba::lineas_mostradas(registros.avs());
        EXPECT_EQ(mostradas, c.avs);
    }
}

// COOR missing when the numbering is applied: the kept numbering is not applied at all.
TEST(MCAMNU, MissingCoordinatesChangeNothing) {
    prueba::reinicia_motor();
    const prueba::Registros registros;
    prueba::pon_nudos(nudos(4));
    prueba::pon_grupos({barras({{1, 3}, {3, 2}, {2, 4}})});
    ASSERT_EQ(store::BORRA(model::kCoor), 0);
    int informe = 0;
    analysis::RenumerarNudos(informe);
    EXPECT_EQ(prueba::enteros_de(model::kNudi), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(registros.err(),
              (std::vector<std::string>{" ** ERROR ** en renumeracion",
                                        "    Falta información de coordenadas de nudos   "}));
    EXPECT_TRUE(registros.avs().empty());  // informe 0: no "Renumeración:" line
}

// NBANDA of the frame in the engine's arrays: numbered, then planned.
int banda_del_marco() {
    analysis::MCNECU();
    int iavis = 0;
    EXPECT_EQ(analysis::MPARIG(iavis), 0);
    return model::estado_modelo.NBANDA;
}

// A 10 x 8 x 8 building numbered level by level: columns join labels 80 apart, so NBANDA = 6 (80 + 1) =
// 486. Renumbered, the half band must come down to 6 x 8 x 8 = 384 equations or less (the frame's
// smallest cross-section), every label keeping its coordinates.
TEST(RenumerarNudos, BuildingGridBandComesDown) {
    prueba::reinicia_motor();
    const analysis::MarcoEspacial marco{.nx = 10, .ny = 8, .nz = 8};
    ASSERT_EQ(analysis::carga_marco(marco), 0);
    prueba::prefijo_motor();
    EXPECT_EQ(banda_del_marco(), 486);
    int informe = 0;
    analysis::RenumerarNudos(informe);
    const std::vector<std::int32_t> nudi = prueba::enteros_de(model::kNudi);
    std::vector<std::int32_t> ordenados = nudi;
    std::ranges::sort(ordenados);
    std::vector<std::int32_t> todos(640);
    std::iota(todos.begin(), todos.end(), 1);
    EXPECT_EQ(ordenados, todos);
    EXPECT_NE(nudi, todos);
    const analysis::DescripcionMarco d = analysis::describe_marco(marco);
    for (int l : {1, 81, 333, 640}) {
        const auto& c = d.coordenadas[static_cast<std::size_t>(l - 1)];
        EXPECT_EQ(prueba::coordenadas_de(l), (std::vector<double>{c[0], c[1], c[2]})) << l;
    }
    const int renumerada = banda_del_marco();
    EXPECT_LE(renumerada, 6 * 8 * 8);
}

// The model reader renumbers only a model file with ">RENUMERACION", through its hook.
TEST(RenumerarNudos, ModelReaderSwitch) {
    for (const bool renumerar : {false, true}) {
        SCOPED_TRACE(renumerar);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        analysis::conecta_modelo();
        const std::string ruta = registros.carpeta().archivo("marco.ptk");
        ASSERT_EQ(analysis::escribe_marco({.nx = 4, .ny = 3, .nz = 3, .renumerar = renumerar}, ruta), 0);
        prueba::abre_como_modelo(ruta);
        model::MLDATOS(0);
        ASSERT_EQ(store::estado_general.IESTADO, 0)
            << ::testing::PrintToString(registros.avs()) << ::testing::PrintToString(registros.err());
        prueba::prefijo_motor();
        EXPECT_EQ(model::estado_modelo.NU, 36);
        const std::vector<std::int32_t> nudi = prueba::enteros_de(model::kNudi);
        std::vector<std::int32_t> identidad(36);
        std::iota(identidad.begin(), identidad.end(), 1);
        EXPECT_EQ(nudi == identidad, !renumerar);
        EXPECT_EQ(prueba::coordenadas_de(36), (std::vector<double>{15.0, 10.0, 7.0}));
        EXPECT_EQ(banda_del_marco() < 6 * 13, renumerar);  // as read: columns 12 labels apart
    }
}

}  // namespace

// tests/analysis/componentes_nudos_test.cpp: the nodal force components of the
// pin-jointed bars (MCONU): the rows of bar ends and point loads with their
// values and unit directions, the stable order by node label (unfilled rows
// first), the records of other groups read past in file mode, a model without
// pin-jointed bars, and the failures with their errors-file lines. Element
// forces are written by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/results/fuerzas_nudos.h"
#include "platform/fileio/fileio.h"
#include "tests/analysis/fuerzas_prueba.h"

namespace {

using prueba::Codigos;
using prueba::EntornoFuerzas;
using prueba::GrupoMotor;
using prueba::NudoMotor;

constexpr Codigos kFijo = {1, 1, 1, 1, 1, 1};
constexpr Codigos kPlano = {0, 0, 1, 1, 1, 1};
const std::vector<NudoMotor> kNudos = {{1, -3.0, 0.0, 0.0}, {2, 3.0, 0.0, 0.0}, {3, 0.0, 4.0, 0.0}};
const std::vector<prueba::Material> kAcero = {{200.0, 80.0, 0.25}};
const std::vector<prueba::Propiedad> kSeccion = {{0.5, 0.0, 0.0, 0.01, 0.02, 0.03}};

// A row of NNnn and ENnn: label, element, value, direction.
struct Fila {
    std::int32_t etiqueta, elemento;
    double v, d1, d2, d3;
};

std::vector<Fila> filas(int caso) {
    const std::string en = prueba::nombre_grupo("EN", caso), nn = prueba::nombre_grupo("NN", caso);
    const auto e = store::vista<const double>(en);
    const auto n = store::vista<const std::int32_t>(nn);
    const std::size_t M = n.size() / 2;
    EXPECT_EQ(e.size(), 4 * M);
    std::vector<Fila> r;
    for (std::size_t i = 0; i < M; ++i)
        r.push_back({n[i], n[M + i], e[i], e[M + i], e[2 * M + i], e[3 * M + i]});
    return r;
}

void compara(const std::vector<Fila>& obtenidas, const std::vector<Fila>& esperadas) {
    ASSERT_EQ(obtenidas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Fila& a = obtenidas[i];
        const Fila& b = esperadas[i];
        EXPECT_EQ(a.etiqueta, b.etiqueta);
        EXPECT_EQ(a.elemento, b.elemento);
        EXPECT_NEAR(a.v, b.v, 1e-12);
        EXPECT_NEAR(a.d1, b.d1, 1e-12);
        EXPECT_NEAR(a.d2, b.d2, 1e-12);
        EXPECT_NEAR(a.d3, b.d3, 1e-12);
    }
}

int ejecuta(int iavis = 1) {
    int exito = 1;
    analysis::MCONU(exito, iavis);
    return exito;
}

// Three bars 1-3, 2-3, 1-2 (L 5, 5, 6) with ESnn(1, 1, e) = 1.5, -2.5, 0.5, and
// three point loads: node 3 (3, 4, 0) -> v = 5, direction (0.6, 0.8, 0); node 1
// (0, -2, 0, 0, 0, 7) -> 2, (0, -1, 0); node 2 a pure moment -> 0 with
// direction 0. M = 3 + 6 = 9. Each bar end points from its node to the other
// node; at every node the bar ends come first, in element order, then the
// loads.
TEST(MCONU, RowsSortedByNodeLabel) {
    for (const int nblox : {1, 4}) {
        SCOPED_TRACE(nblox);
        EntornoFuerzas x;
        x.prepara(kNudos, {{1, 2, {{1, 3, 1, 1}, {2, 3, 1, 1}, {1, 2, 1, 1}}}}, kAcero, kSeccion, nblox,
                  {{1, kFijo}, {2, kFijo}, {3, kPlano}});
        x.esfuerzos(1, 2, {{1.5}, {-2.5}, {0.5}});
        x.cargas(1, {{3, {3.0, 4.0, 0.0, 0.0, 0.0, 0.0}},
                     {1, {0.0, -2.0, 0.0, 0.0, 0.0, 7.0}},
                     {2, {0.0, 0.0, 0.0, 0.0, 0.0, 9.0}}});
        EXPECT_EQ(ejecuta(), 1);
        compara(filas(1), {{1, 1, 1.5, 0.6, 0.8, 0.0},
                           {1, 3, 0.5, 1.0, 0.0, 0.0},
                           {1, 0, 2.0, 0.0, -1.0, 0.0},
                           {2, 2, -2.5, -0.6, 0.8, 0.0},
                           {2, 3, 0.5, -1.0, 0.0, 0.0},
                           {2, 0, 0.0, 0.0, 0.0, 0.0},
                           {3, 1, 1.5, -0.6, -0.8, 0.0},
                           {3, 2, -2.5, 0.6, -0.8, 0.0},
                           {3, 0, 5.0, 0.6, 0.8, 0.0}});
        EXPECT_TRUE(x.registros.err().empty());
        EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
    }
}

// A rigid-jointed group before the pin-jointed one (file mode: its records are
// read past): M = 6, the two unfilled rows (label 0) come first; the bars are
// elements 2 and 3. Without pin-jointed bars no case keeps the arrays.
TEST(MCONU, OtherGroupsGiveNoRows) {
    const GrupoMotor rigida{2, 2, {{1, 2, 1, 1}}, {{0.0, 0.0, 1.0}}, {{0, 0}}};
    {
        EntornoFuerzas x;
        x.prepara(kNudos, {rigida, {1, 2, {{1, 3, 1, 1}, {2, 3, 1, 1}}}}, kAcero, kSeccion, 4,
                  {{1, kFijo}, {2, kFijo}});
        ASSERT_TRUE(x.hay_ieri());
        x.esfuerzos(1, 12, {{9.0}, {1.5}, {-2.5}});
        EXPECT_EQ(ejecuta(), 1);
        compara(filas(1), {{0, 0, 0.0, 0.0, 0.0, 0.0},
                           {0, 0, 0.0, 0.0, 0.0, 0.0},
                           {1, 2, 1.5, 0.6, 0.8, 0.0},
                           {2, 3, -2.5, -0.6, 0.8, 0.0},
                           {3, 2, 1.5, -0.6, -0.8, 0.0},
                           {3, 3, -2.5, 0.6, -0.8, 0.0}});
    }
    EntornoFuerzas x;
    x.prepara(kNudos, {rigida}, kAcero, kSeccion, 4, {{1, kFijo}}, 0.0, 2);
    x.esfuerzos(1, 12, {{9.0}});
    x.esfuerzos(2, 12, {{9.0}});
    EXPECT_EQ(ejecuta(), 1);
    for (const char* nombre : {"EN01", "NN01", "EN02", "NN02"})
        EXPECT_FALSE(store::EXISTE_B(nombre)) << nombre;
    EXPECT_TRUE(x.registros.err().empty());
}

TEST(MCONU, BadInput) {
    enum class Rotura { sin_igru, sin_ieri, sin_es, sin_ie, clase, etiqueta, lectura, sin_st };
    struct Caso {
        const char* id;
        Rotura rotura;
        int nblox;
        std::vector<std::string> lineas;
    };
    const std::string e = " ** ERROR ** En componentes de fuerzas en nudos";
    const Caso casos[] = {
        {"IGRU", Rotura::sin_igru, 4, {e, "    Falta informacion de parametros de los grupos de elementos"}},
        {"IERI", Rotura::sin_ieri, 1, {e, "    Falta informacion de matrices de rigidez de los elementos"}},
        {"ES01",
         Rotura::sin_es,
         4,
         {e, "    Falta informacion de esfuerzos en elementos", "    Para el estado de cargas           1"}},
        {"IE01", Rotura::sin_ie, 4, {e, "    Falta informacion de los elementos del grupo           1"}},
        {"kind",
         Rotura::clase,
         4,
         {e, "    La informacion de grupos", "    contiene un identificador desconocido (          7)",
          "    para el grupo           1"}},
        {"label",
         Rotura::etiqueta,
         4,
         {e, "    Existe informacion sobre una carga", "    (del estado de cargas           1)",
          "    en un nudo fuera de rango (          0)"}},
        {"read",
         Rotura::lectura,
         1,
         {e, "    Fallo en lectura del archivo IERI (unidad          10)",
          "    Para los elementos           1 a           1"}},
        {"ST",
         Rotura::sin_st,
         4,
         {" ** ERROR ** En componentes de fuerzas en elementos",
          "    Falta informacion de matrices de los elementos"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoFuerzas x;
        x.prepara(kNudos, {{1, 2, {{1, 3, 1, 1}, {2, 3, 1, 1}}}}, kAcero, kSeccion, c.nblox,
                  {{1, kFijo}, {2, kFijo}, {3, kPlano}});
        x.esfuerzos(1, 2, {{1.0}, {1.0}});
        switch (c.rotura) {
            case Rotura::sin_igru:
                ASSERT_EQ(store::BORRA(model::kIgru), 0);
                break;
            case Rotura::sin_ieri:
                ASSERT_EQ(store::BORRAF(analysis::kArchivoMatrices), 0);
                break;
            case Rotura::sin_es:
                ASSERT_EQ(store::BORRA("ES01"), 0);
                break;
            case Rotura::sin_ie:
                ASSERT_EQ(store::BORRA("IE01"), 0);
                break;
            case Rotura::clase:
                store::vista<std::int32_t>(model::kIgru)[0] = 7;
                break;
            case Rotura::etiqueta:
                x.cargas(1, {{0, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}}});
                break;
            case Rotura::lectura:
                fileio::provoca_fallo(fileio::Fallo::lectura);
                break;
            case Rotura::sin_st:
                ASSERT_EQ(store::BORRA(analysis::kSt), 0);
                break;
        }
        EXPECT_EQ(ejecuta(), 0);
        EXPECT_EQ(x.registros.err(), c.lineas);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
    }
    // with IAVIS 0 a failure ends in the irrecoverable error "MCONU"
    EntornoFuerzas x;
    x.prepara(kNudos, {{1, 2, {{1, 3, 1, 1}, {2, 3, 1, 1}}}}, kAcero, kSeccion, 4, {{1, kFijo}, {2, kFijo}});
    EXPECT_EQ(ejecuta(0), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::irrecuperable(x.registros.err(), "MCONU"));
}

}  // namespace

// tests/model/malla_generacion_test.cpp: the mesh of superelements put straight into DatosMalla: node
// numbering and element corners of hand-worked grids, shared sides (copied in either direction, or merged
// by coordinates), the diagonal rule, second-order elements, transition nodes, the renumbering, and the
// failures on every capacity and on a superelement that is its own neighbour.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/malla_prueba.h"

namespace {

using model::datos_malla;
using prueba::nudo_en;
using prueba::pon_superelemento;
using prueba::pon_supernudo;
using Elementos = std::vector<std::vector<int>>;

class MESH : public prueba::PruebaMalla {
  protected:
    // Super-nodes 2x + 1 at (x, 0) and 2x + 2 at (x, 1), x = 0..9 (see prueba::cuadrado).
    static void pon_nudos_de_cuadrados() {
        for (const prueba::Supernudo& s : prueba::nudos_de_cuadrados())
            pon_supernudo(s.numero, static_cast<float>(s.a), static_cast<float>(s.b));
    }
    // Superelement n: the unit square from x0 (corners only).
    static void pon_cuadrado(int n, int x0, int filas, int columnas, int tipo, int material = 1) {
        const std::vector<int> c = prueba::cuadrado(x0);
        pon_superelemento(n, filas, columnas, 2, {c[0], c[1], c[2], c[3]}, tipo, material);
    }
};

// A rectangle 3 x 2 of type 2, R 2, C 3, corners given at positions 7 (0,0), 5 (3,0), 3 (3,2), 1 (0,2):
// grid point (i, j) lies at (j - 1, i - 1), so node n = 4 (i - 1) + j, row by row from position 7.
TEST_F(MESH, RectanguloDeCuadrilateros) {
    pon_supernudo(1, 0, 2);
    pon_supernudo(2, 3, 2);
    pon_supernudo(3, 3, 0);
    pon_supernudo(4, 0, 0);
    pon_superelemento(1, 2, 3, 2, {1, 2, 3, 4}, 2, 7, 9);
    ASSERT_EQ(model::MESH(), 0);
    const model::DatosMalla& d = datos_malla;
    ASSERT_EQ(d.NN, 12);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FLOAT_EQ(d.x(n), static_cast<float>((n - 1) % 4));
        EXPECT_FLOAT_EQ(d.y(n), static_cast<float>((n - 1) / 4));
        EXPECT_EQ(d.z(n), 0.0F);
    }
    // cell (k, c): A (k+1, c), B (k+1, c+1), C (k, c+1), D (k, c)
    EXPECT_EQ(
        prueba::elementos_malla(),
        (Elementos{{5, 6, 2, 1}, {6, 7, 3, 2}, {7, 8, 4, 3}, {9, 10, 6, 5}, {10, 11, 7, 6}, {11, 12, 8, 7}}));
    for (int e = 1; e <= 6; ++e) {
        EXPECT_EQ(d.elementos(e).tipo, 2);
        EXPECT_EQ(d.elementos(e).material, 7);
        EXPECT_EQ(d.elementos(e).propiedad, 9);
        EXPECT_EQ(d.elementos(e).interfaz, 0);
    }
    EXPECT_EQ(d.diferencia, 5);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// Two superelements of the same type with a common side share its nodes: every element stays a cell of
// side 0.5 (a side copied in the wrong direction would join nodes 1 apart). "invertido": side 1 against
// side 1 (reversed copy); "recto": side 1 against side 3 (direct copy); "curvo": the second superelement
// has eight super-nodes with its side mid-point off the line x = 1, so its side points do not coincide
// with the first's and only the copy keeps them shared.
TEST_F(MESH, LadosCompartidos) {
    struct Caso {
        const char* id;
        bool invertido, curvo;
    };
    const Caso casos[] = {{"invertido", true, false}, {"recto", false, false}, {"curvo", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        pon_nudos_de_cuadrados();
        pon_cuadrado(1, 0, 2, 2, 1);
        if (c.invertido) {
            // positions 1 (1,1), 3 (1,0), 5 (2,0), 7 (2,1): side 1 runs down x = 1
            pon_superelemento(2, 2, 2, 2, {4, 3, 5, 6}, 1);
        } else if (c.curvo) {
            pon_supernudo(50, 1.1F, 0.5F);  // mid-point of side 3 (x = 1), off the line
            pon_supernudo(51, 1.5F, 1.0F);
            pon_supernudo(52, 2.0F, 0.5F);
            pon_supernudo(53, 1.5F, 0.0F);
            pon_superelemento(2, 2, 2, 1, {5, 52, 6, 51, 4, 50, 3, 53}, 1);
        } else {
            pon_cuadrado(2, 1, 2, 2, 1);
        }
        ASSERT_EQ(model::MESH(), 0);
        EXPECT_EQ(datos_malla.NN, 15);
        EXPECT_EQ(datos_malla.NE, 16);
        EXPECT_EQ(nudo_en(1.1F, 0.5F), 0);
        if (c.curvo) continue;  // its cells are not squares
        for (const std::vector<int>& el : prueba::elementos_malla()) {
            float x0 = 9, x1 = -9, y0 = 9, y1 = -9;
            for (const int n : el) {
                x0 = std::min(x0, datos_malla.x(n));
                x1 = std::max(x1, datos_malla.x(n));
                y0 = std::min(y0, datos_malla.y(n));
                y1 = std::max(y1, datos_malla.y(n));
            }
            EXPECT_FLOAT_EQ(x1 - x0, 0.5F);
            EXPECT_FLOAT_EQ(y1 - y0, 0.5F);
        }
    }
}

// Superelements of different types copy nothing: a type 3 side of 2n + 1 points and a type 1 side of
// n + 1 points share the n + 1 that coincide (n = 2: 25 + 9 - 3 nodes).
TEST_F(MESH, TiposDistintosSeFundenPorCoordenadas) {
    pon_nudos_de_cuadrados();
    pon_cuadrado(1, 0, 2, 2, 3);
    pon_cuadrado(2, 1, 2, 2, 1);
    ASSERT_EQ(model::MESH(), 0);
    EXPECT_EQ(datos_malla.NN, 31);
    EXPECT_EQ(datos_malla.NE, 16);
    EXPECT_EQ(datos_malla.vecino(2)(3), 1);
    for (const float y : {0.0F, 0.5F, 1.0F}) EXPECT_NE(nudo_en(1.0F, y), 0);
}

// A cell of type 1 is split along A-C when |AC| / |BD| <= 1.02, else along B-D. Parallelogram of
// corners 7 (0,0), 5 (1,0), 3 (1 + a, 1), 1 (a, 1): nodes 1 D, 2 C, 3 A, 4 B.
TEST_F(MESH, ReglaDeLaDiagonal) {
    struct Caso {
        const char* id;
        float a;  // shear
        Elementos esperado;
    };
    const Caso casos[] = {{"cuadrado, r = 1", 0.0F, {{3, 4, 2}, {3, 2, 1}}},
                          {"r = 1.0100", -0.01F, {{3, 4, 2}, {3, 2, 1}}},
                          {"r = 1.0305", -0.03F, {{3, 4, 1}, {4, 2, 1}}},
                          {"r = 0.62", 0.5F, {{3, 4, 2}, {3, 2, 1}}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        pon_supernudo(1, c.a, 1);
        pon_supernudo(2, 1 + c.a, 1);
        pon_supernudo(3, 1, 0);
        pon_supernudo(4, 0, 0);
        pon_superelemento(1, 1, 1, 2, {1, 2, 3, 4}, 1);
        ASSERT_EQ(model::MESH(), 0);
        EXPECT_EQ(prueba::elementos_malla(), c.esperado);
    }
}

// Second-order elements on a unit square (corners 7 (0,0), 5 (1,0), 3 (1,1), 1 (0,1)) whose side 2
// bulges to (1.2, 0.5): type 5 skips the cell centre; type 3 keeps the mid-side nodes on the curve; type
// 4 moves them to the midpoints of the corners (the centre too, on the diagonal A-C).
TEST_F(MESH, ElementosDeSegundoOrden) {
    struct Caso {
        const char* id;
        int tipo, nn;
        Elementos esperado;
        float x_lado, x_centro;  // node at y 0.5 on side 2, and the centre (-1: none)
    };
    const Caso casos[] = {
        {"tipo 5", 5, 8, {{6, 7, 8, 5, 3, 2, 1, 4}}, 1.2F, -1.0F},
        {"tipo 3", 3, 9, {{7, 9, 3, 8, 6, 5}, {3, 1, 7, 2, 4, 5}}, 1.2F, 0.6F},
        {"tipo 4", 4, 9, {{7, 9, 3, 8, 6, 5}, {3, 1, 7, 2, 4, 5}}, 1.0F, 0.5F},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        pon_supernudo(1, 0, 1);
        pon_supernudo(2, 0.5F, 1);
        pon_supernudo(3, 1, 1);
        pon_supernudo(4, 1.2F, 0.5F);
        pon_supernudo(5, 1, 0);
        pon_supernudo(6, 0.5F, 0);
        pon_supernudo(7, 0, 0);
        pon_supernudo(8, 0, 0.5F);
        pon_superelemento(1, 1, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8}, c.tipo);
        ASSERT_EQ(model::MESH(), 0);
        EXPECT_EQ(datos_malla.NN, c.nn);
        EXPECT_EQ(prueba::elementos_malla(), c.esperado);
        const int lado = c.tipo == 5 ? 5 : 6;
        EXPECT_NEAR(datos_malla.x(lado), c.x_lado, 1e-6);
        EXPECT_NEAR(datos_malla.y(lado), 0.5F, 1e-6);
        if (c.x_centro >= 0) {
            EXPECT_NEAR(datos_malla.x(5), c.x_centro, 1e-6);
            EXPECT_NEAR(datos_malla.y(5), 0.5F, 1e-6);
        }
    }
}

// With TIMP on, the mid-side node of an eight-node element goes into the quadrilateral beside it, after
// the corner where their common side starts in the quadrilateral, whichever is generated first.
TEST_F(MESH, NudosDeTransicion) {
    struct Caso {
        const char* id;
        int timp;
        bool cuadrilatero_primero;
        Elementos esperado;
    };
    const Caso casos[] = {
        {"sin transiciones", 0, false, {{6, 7, 8, 5, 3, 2, 1, 4}, {8, 6, 10, 9}}},
        {"con transiciones", 1, false, {{6, 7, 8, 5, 3, 2, 1, 4}, {8, 7, 6, 10, 9}}},
        {"cuadrilatero primero", 1, true, {{3, 10, 4, 2, 1}, {4, 10, 3, 9, 7, 6, 5, 8}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        pon_nudos_de_cuadrados();
        datos_malla.TIMP = c.timp;
        const int ocho = c.cuadrilatero_primero ? 2 : 1;
        pon_cuadrado(ocho, 0, 1, 1, 5);
        pon_superelemento(3 - ocho, 1, 1, 2, {4, 3, 5, 6}, 2);  // [1,2] x [0,1], side 1 down x = 1
        ASSERT_EQ(model::MESH(), 0);
        EXPECT_EQ(datos_malla.NN, 10);
        EXPECT_EQ(prueba::elementos_malla(), c.esperado);
        EXPECT_EQ(datos_malla.elementos(1).interfaz, 1);
        EXPECT_EQ(datos_malla.elementos(2).interfaz, 1);
    }
}

// A strip of five quadrilaterals numbered across (difference 7) is renumbered from node 1 breadth-first to
// a difference of 3. A single quadrilateral keeps its numbering (no start does better), and so do two
// such strips apart (a start numbers its own strip only).
TEST_F(MESH, Renumeracion) {
    // strip k: corners 1 (0, y + 1), 3 (5, y + 1), 5 (5, y), 7 (0, y), y = 5 (k - 1); R 1, C 5
    auto pon_tira = [](int k) {
        const auto y = static_cast<float>(5 * (k - 1));
        const int n = 4 * (k - 1);
        pon_supernudo(n + 1, 0, y + 1);
        pon_supernudo(n + 2, 5, y + 1);
        pon_supernudo(n + 3, 5, y);
        pon_supernudo(n + 4, 0, y);
        pon_superelemento(k, 1, 5, 2, {n + 1, n + 2, n + 3, n + 4}, 2);
    };
    pon_tira(1);
    datos_malla.OREN = 1;
    datos_malla.TSAL = "STAN";
    ASSERT_EQ(model::MESH(), 0);
    const model::DatosMalla& d = datos_malla;
    EXPECT_EQ(d.renumerada, 1);
    EXPECT_EQ(d.diferencia, 3);
    const std::vector<int> nuevo = {1, 4, 6, 8, 10, 12, 2, 3, 5, 7, 9, 11};
    const std::vector<int> viejo = {1, 7, 8, 2, 9, 3, 10, 4, 11, 5, 12, 6};
    EXPECT_EQ(std::vector<int>(d.nuevo.v.begin(), d.nuevo.v.begin() + 12), nuevo);
    EXPECT_EQ(std::vector<int>(d.viejo.v.begin(), d.viejo.v.begin() + 12), viejo);
    const std::vector<std::string> l = listado();
    EXPECT_TRUE(prueba::tiene_registro(l, " DIFERENCIA ENTRE NUDOS ORIGINAL:   7"));
    EXPECT_TRUE(prueba::tiene_registro(l, " DIFERENCIA ENTRE NUDOS DESPUES DE RENUMERAR:   3"));
    EXPECT_FALSE(prueba::contiene(l, "MANTENIDO"));

    struct Caso {
        const char* id;
        int tiras, diferencia;
    };
    for (const Caso& c : {Caso{"un cuadrilatero", 0, 3}, Caso{"dos tiras", 2, 7}}) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        if (c.tiras == 0) {
            pon_nudos_de_cuadrados();
            pon_cuadrado(1, 0, 1, 1, 2);
        }
        for (int k = 1; k <= c.tiras; ++k) pon_tira(k);
        datos_malla.OREN = 1;
        ASSERT_EQ(model::MESH(), 0);
        EXPECT_EQ(datos_malla.renumerada, 0);
        EXPECT_EQ(datos_malla.diferencia, c.diferencia);
        const std::vector<std::string> k = listado();
        EXPECT_EQ(std::vector<std::string>(k.end() - 4, k.end()),
                  (std::vector<std::string>{"", "     ESQUEMA DE NUMERACION ORIGINAL MANTENIDO",
                                            "     SEMIANCHO DE BANDA SE MANTIENE", ""}));
    }
}

// Five quadrilaterals around a centre: its node has ten neighbours, too many for the capacity 8 of a
// first-order mesh (the run fails) and within 24.
TEST_F(MESH, CapacidadDeVecinos) {
    constexpr float kPi = 3.14159265F;
    for (const int capacidad : {8, 24}) {
        SCOPED_TRACE(capacidad);
        reinicia_fila();
        pon_supernudo(1, 0, 0);
        for (int i = 1; i <= 5; ++i) {
            const float a = 2 * kPi * static_cast<float>(i - 1) / 5;
            pon_supernudo(1 + i, std::cos(a), std::sin(a));
            pon_supernudo(6 + i, std::cos(a + kPi / 5), std::sin(a + kPi / 5));
        }
        for (int i = 1; i <= 5; ++i) pon_superelemento(i, 1, 1, 2, {1 + i, 6 + i, 2 + i % 5, 1}, 2);
        datos_malla.OREN = 1;
        datos_malla.capacidad_vecinos = capacidad;
        if (capacidad == 24) {
            ASSERT_EQ(model::MESH(), 0);
            EXPECT_EQ(datos_malla.NN, 11);
            EXPECT_EQ(datos_malla.n_vecinos(1), 10);
            continue;
        }
        EXPECT_EQ(model::MESH(), 1);
        EXPECT_TRUE(irrecuperable("MESH"));
        EXPECT_TRUE(prueba::tiene_registro(
            listado(), " Numero de vecinos del nudo    1 superior al maximo permitido (   8)"));
    }
}

// The fixed tables: 21 node lines are accepted, 23 fail; the 1001st candidate node fails even where it
// would coincide with node 1; the 1001st element fails; a folded superelement is its own neighbour. Each
// writes its lines to the listing and ends with ERRIRR "MESH"; the counts keep what was made.
TEST_F(MESH, Capacidades) {
    struct Caso {
        const char* id;
        std::vector<std::array<int, 4>> superelementos;  // x0 of the square (or -1: folded), R, C, type
        int resultado, nn, ne;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"21 lineas", {{0, 20, 20, 1}}, 0, 441, 800, {}},
        {"23 lineas",
         {{0, 11, 1, 3}},
         1,
         0,
         0,
         {"", "", "     NUMERO DE SUBDIVISIONES EN UN SUPERELEMENTO",
          "      EXCEDE LO PERMITIDO. PROGRAMA TERMINADO"}},
        {"nudo 1001",
         {{0, 19, 20, 2}, {2, 19, 20, 2}, {4, 9, 15, 2}, {-2, 1, 1, 2}},
         1,
         1000,
         895,
         {" Numero de nodos generados    (1001)", " superior al maximo permitido (1000)"}},
        {"elemento 1001",
         {{0, 20, 20, 1}, {2, 20, 20, 1}},
         1,
         882,
         1000,
         {" Numero de elementos a generar (1001)", " superior al maximo permitido (1000)"}},
        {"su propio vecino",
         {{-1, 1, 1, 2}},
         1,
         0,
         0,
         {" ERROR EN LA CONECTIVIDAD INTRODUCIDA Programa terminado"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        pon_nudos_de_cuadrados();
        int n = 0;
        for (const auto& [x0, filas, columnas, tipo] : c.superelementos) {
            if (x0 == -1) {
                pon_superelemento(++n, filas, columnas, 2, {1, 2, 2, 1}, tipo);  // side 3 folds onto side 1
            } else if (x0 == -2) {
                pon_superelemento(++n, filas, columnas, 2, {19, 20, 18, 1}, tipo);  // position 7 at (0, 0)
            } else {
                pon_cuadrado(++n, x0, filas, columnas, tipo);
            }
        }
        EXPECT_EQ(model::MESH(), c.resultado);
        EXPECT_EQ(datos_malla.NN, c.nn);
        EXPECT_EQ(datos_malla.NE, c.ne);
        if (c.resultado == 0) continue;
        EXPECT_TRUE(irrecuperable("MESH"));
        const std::vector<std::string> l = listado();
        ASSERT_GE(l.size(), c.lineas.size());
        EXPECT_EQ(std::vector<std::string>(l.end() - static_cast<std::ptrdiff_t>(c.lineas.size()), l.end()),
                  c.lineas);
        for (const std::string& linea : c.lineas) EXPECT_TRUE(prueba::tiene_registro(err(), linea));
    }
}

}  // namespace

// tests/model/malla_modelo_test.cpp: the mesh of a "fichgen.dat" written into the model by SD_KORV:
// COOR and INFE of a rectangle and of a general quadrilateral region (quadrilaterals with their four
// corners), triangles, the order of generation, the renumbered mesh, the arrays found with another shape
// or shared, and every refusal, after which the model is as it was.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/malla_prueba.h"
#include "tests/model/modelo_prueba.h"

namespace {

using model::datos_malla;
using model::estado_modelo;
using prueba::FichGen;

std::vector<std::int32_t> enteros(std::string_view nombre) {
    const auto v = store::vista<std::int32_t>(nombre);
    return {v.begin(), v.end()};
}

std::array<int, 3> forma(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::TAMANO(nombre, nf, nc, np, tipo, palabras), 0);
    return {nf, nc, np};
}

// INFE of these rows (NE x 8, column-major) from its rows.
std::vector<std::int32_t> por_columnas(const std::vector<std::array<std::int32_t, 8>>& filas) {
    std::vector<std::int32_t> v;
    for (std::size_t k = 0; k < 8; ++k)
        for (const auto& f : filas) v.push_back(f[k]);
    return v;
}

class SD_KORV : public prueba::PruebaMalla {
  protected:
    // Corners 1 (x1, y1), 3, 5, 7 given in that order as super-nodes 1 to 4.
    static FichGen un_superelemento(const std::array<std::array<double, 2>, 4>& esquinas, int filas,
                                    int columnas, int tipo) {
        FichGen f;
        for (int k = 0; k < 4; ++k) f.supernudos.push_back({0, k + 1, esquinas[k][0], esquinas[k][1]});
        f.superelementos = {{1, filas, columnas, 2, {1, 2, 3, 4}, 5, 6, tipo}};
        return f;
    }
    // Squares of side 1 at these x0, of type 2, R = C = 1, superelement k of material k.
    static FichGen cuadrados(const std::vector<int>& x0, int tipo = 2) {
        FichGen f;
        f.supernudos = prueba::nudos_de_cuadrados();
        int k = 0;
        for (const int x : x0) {
            ++k;
            f.superelementos.push_back({k, 1, 1, 2, prueba::cuadrado(x), k, 1, tipo});
        }
        return f;
    }
    void genera(const FichGen& f) {
        prueba::abre_fichgen(carpeta_, f);
        model::SD_KORV();
    }
    // Checks COOR against these points (x, y; z 0) and INFE against these rows.
    static void comprueba(const std::vector<std::array<double, 2>>& puntos,
                          const std::vector<std::array<std::int32_t, 8>>& filas) {
        ASSERT_EQ(estado_modelo.NU, static_cast<std::int32_t>(puntos.size()));
        ASSERT_EQ(estado_modelo.NE, static_cast<std::int32_t>(filas.size()));
        EXPECT_EQ(forma(model::kCoor), (std::array<int, 3>{estado_modelo.NU, 3, 1}));
        EXPECT_EQ(forma(model::kInfe), (std::array<int, 3>{estado_modelo.NE, 8, 1}));
        const auto coor = store::vista<double>(model::kCoor);
        const std::size_t nu = puntos.size();
        for (std::size_t i = 0; i < nu; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(coor[i], puntos[i][0], 1e-6);
            EXPECT_NEAR(coor[nu + i], puntos[i][1], 1e-6);
            EXPECT_EQ(coor[2 * nu + i], 0.0);
        }
        EXPECT_EQ(enteros(model::kInfe), por_columnas(filas));
    }
};

// A rectangle 3 x 2 of quadrilaterals, R 2, C 3: nodes row by row from position 7, four corners per row
// of INFE, material and property set, columns 7 and 8 zero; COOR and INFE belong to "Pontrek " and the
// caller's prefix is current again.
TEST_F(SD_KORV, Rectangulo) {
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    genera(un_superelemento({{{0, 2}, {3, 2}, {3, 0}, {0, 0}}}, 2, 3, 2));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
    EXPECT_FALSE(store::EXISTE_B(model::kCoor));
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    std::vector<std::array<double, 2>> puntos;
    for (int n = 0; n < 12; ++n) puntos.push_back({static_cast<double>(n % 4), static_cast<double>(n / 4)});
    comprueba(puntos, {{5, 6, 2, 1, 5, 6, 0, 0},
                       {6, 7, 3, 2, 5, 6, 0, 0},
                       {7, 8, 4, 3, 5, 6, 0, 0},
                       {9, 10, 6, 5, 5, 6, 0, 0},
                       {10, 11, 7, 6, 5, 6, 0, 0},
                       {11, 12, 8, 7, 5, 6, 0, 0}});
}

// A trapezoid with corners 7 (0,0), 5 (4,0), 3 (3,2), 1 (1,2), R = C = 2: straight sides make the mapping
// bilinear, so the middle row of nodes lies at y = 1 halfway between the bottom and top rows. With "STAN"
// the listing gets the counts and the headings.
TEST_F(SD_KORV, RegionCuadrilatera) {
    FichGen f = un_superelemento({{{1, 2}, {3, 2}, {4, 0}, {0, 0}}}, 2, 2, 2);
    f.tsal = "STAN";
    genera(f);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    comprueba({{0, 0}, {2, 0}, {4, 0}, {0.5, 1}, {2, 1}, {3.5, 1}, {1, 2}, {2, 2}, {3, 2}},
              {{4, 5, 2, 1, 5, 6, 0, 0},
               {5, 6, 3, 2, 5, 6, 0, 0},
               {7, 8, 5, 4, 5, 6, 0, 0},
               {8, 9, 6, 5, 5, 6, 0, 0}});
    const std::vector<std::string> l = listado();
    const std::vector<std::string> cola = {
        " NUMERO DE NUDOS GENERADOS=    9",
        " NUMERO DE ELEMENTOS GENERADOS=    4",
        "1",
        "",
        "",
        "               ESQUEMA DE NUMERACION INICIAL",
        "      NODO       X-COORD        Y-COORD        Z-COORD",
        " Elemento                    Nudos               Material     Geom.",
        ""};
    ASSERT_GE(l.size(), cola.size());
    EXPECT_EQ(std::vector<std::string>(l.end() - static_cast<std::ptrdiff_t>(cola.size()), l.end()), cola);
    EXPECT_TRUE(prueba::tiene_registro(l, " DATOS DE CONECTIVIDAD INTRODUCIDOS"));
    EXPECT_TRUE(prueba::tiene_registro(
        l, "     1                  0         0         0         0"));  // no neighbours
    EXPECT_TRUE(prueba::tiene_registro(l, "   1      2      2     5       6      1   2   3   4"));
}

// Three-node triangles: the three corners and the first again.
TEST_F(SD_KORV, Triangulos) {
    genera(un_superelemento({{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, 1, 1, 1));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    comprueba({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{3, 4, 2, 3, 5, 6, 0, 0}, {3, 2, 1, 3, 5, 6, 0, 0}});
}

// Superelements are generated in an order in which each touches one before it: 1, 3, 2 when 1 touches 3
// and 3 touches 2; a region in two parts goes on with the lowest number left. Shared sides are copied, so
// the nodes are the same whatever the order; the elements (material k for superelement k) follow it.
TEST_F(SD_KORV, OrdenDeGeneracion) {
    struct Caso {
        const char* id;
        std::vector<int> x0;
        std::vector<std::array<double, 2>> puntos;
        std::vector<std::array<std::int32_t, 8>> filas;
    };
    const Caso casos[] = {
        {"1, 3, 2",
         {0, 2, 1},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}},
         {{3, 4, 2, 1, 1, 1, 0, 0}, {5, 6, 4, 3, 3, 1, 0, 0}, {7, 8, 6, 5, 2, 1, 0, 0}}},
        {"dos partes: 1, 4, 2, 3",
         {5, 0, 1, 6},
         {{5, 0}, {5, 1}, {6, 0}, {6, 1}, {7, 0}, {7, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}},
         {{3, 4, 2, 1, 1, 1, 0, 0},
          {5, 6, 4, 3, 4, 1, 0, 0},
          {9, 10, 8, 7, 2, 1, 0, 0},
          {11, 12, 10, 9, 3, 1, 0, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        genera(cuadrados(c.x0));
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        comprueba(c.puntos, c.filas);
    }
}

// A renumbered strip: row i of COOR is the node numbered i, and INFE holds the new numbers.
TEST_F(SD_KORV, MallaRenumerada) {
    FichGen f = un_superelemento({{{0, 1}, {5, 1}, {5, 0}, {0, 0}}}, 1, 5, 2);
    f.oren = 1;
    f.tsal = "STAN";
    genera(f);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    comprueba(
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 0}, {4, 1}, {4, 0}, {5, 1}, {5, 0}},
        {{2, 3, 4, 1, 5, 6, 0, 0},
         {3, 5, 6, 4, 5, 6, 0, 0},
         {5, 7, 8, 6, 5, 6, 0, 0},
         {7, 9, 10, 8, 5, 6, 0, 0},
         {9, 11, 12, 10, 5, 6, 0, 0}});
    EXPECT_TRUE(prueba::tiene_registro(listado(), "               ESQUEMA DE NUMERACION OPTIMA"));
}

// COOR and INFE found with another shape are made again at the mesh's, under their own owner (a shared
// COOR stays shared); found with the same shape they are reused in place.
TEST_F(SD_KORV, ArreglosExistentes) {
    {
        const store::PrefijoPrestado compartido("####", "####");
        ASSERT_EQ(store::crea<double>(model::kCoor, 2, 3), 0);
    }
    ASSERT_EQ(store::crea<std::int32_t>(model::kInfe, 3, 6), 0);
    store::vista<std::int32_t>(model::kInfe)[17] = 99;
    genera(cuadrados({0, 1}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const std::vector<std::array<double, 2>> puntos = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    const std::vector<std::array<std::int32_t, 8>> filas = {{3, 4, 2, 1, 1, 1, 0, 0},
                                                            {5, 6, 4, 3, 2, 1, 0, 0}};
    comprueba(puntos, filas);
    {
        const store::PrefijoPrestado motor("Korv", "90  ");
        EXPECT_TRUE(store::EXISTE_B(model::kCoor));
        EXPECT_FALSE(store::EXISTE_B(model::kInfe));
    }
    int coor = 0, infe = 0;
    ASSERT_EQ(store::BUSCA(model::kCoor, coor), 0);
    ASSERT_EQ(store::BUSCA(model::kInfe, infe), 0);
    genera(cuadrados({0, 1}));
    comprueba(puntos, filas);
    int coor2 = 0, infe2 = 0;
    ASSERT_EQ(store::BUSCA(model::kCoor, coor2), 0);
    ASSERT_EQ(store::BUSCA(model::kInfe, infe2), 0);
    EXPECT_EQ(coor2, coor);
    EXPECT_EQ(infe2, infe);
}

// A mesh INFE cannot hold, an empty mesh, or a failure of the reader or the generator leaves COOR, INFE,
// NU and NE as the previous mesh left them; the refusals of SD_KORV write their line and end with ERRIRR.
TEST_F(SD_KORV, RechazosSinTocarElModelo) {
    struct Caso {
        const char* id;
        FichGen fichero;
        const char* rutina;
        const char* linea;  // of the errors file; nullptr: written by the reader or the generator
    };
    FichGen transicion = cuadrados({0}, 5);
    transicion.superelementos.insert(transicion.superelementos.begin(), {1, 1, 1, 2, {4, 3, 5, 6}, 1, 1, 2});
    transicion.superelementos[1].numero = 2;
    transicion.timp = 1;
    FichGen sin_superelementos = cuadrados({});
    FichGen ilegible = cuadrados({0});
    ilegible.tsal = "NADA";
    FichGen grande = cuadrados({0, 2}, 1);
    for (auto& s : grande.superelementos) s.filas = s.columnas = 20;
    const Caso casos[] = {
        {"seis nudos", cuadrados({0}, 3), "SD_KORV",
         " Elemento    1 de tipo 3 con  6 nudos: INFE solo admite triangulos de 3 nudos y cuadrilateros de "
         "4"},
        {"ocho nudos", cuadrados({0}, 5), "SD_KORV",
         " Elemento    1 de tipo 5 con  8 nudos: INFE solo admite triangulos de 3 nudos y cuadrilateros de "
         "4"},
        {"nudo de transicion", transicion, "SD_KORV",
         " Elemento    1 de tipo 2 con  5 nudos: INFE solo admite triangulos de 3 nudos y cuadrilateros de "
         "4"},
        {"sin superelementos", sin_superelementos, "SD_KORV", " La malla no tiene nudos o elementos"},
        {"lectura", ilegible, "EDMALLA", nullptr},
        {"generacion", grande, "MESH", nullptr},
    };
    const std::vector<std::array<double, 2>> puntos = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    const std::vector<std::array<std::int32_t, 8>> filas = {{3, 4, 2, 1, 1, 1, 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        genera(cuadrados({0}));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        genera(c.fichero);
        EXPECT_TRUE(irrecuperable(c.rutina));
        if (c.linea != nullptr) {
            EXPECT_TRUE(prueba::tiene_registro(err(), c.linea));
        }
        comprueba(puntos, filas);
    }
}

}  // namespace

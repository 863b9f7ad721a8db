// tests/analysis/simplex_test.cpp: the dense simplex package: the starting basis of small tableaux solved
// by hand (Gauss-Jordan), its singular and almost singular stops, a small problem carried to its optimum
// with every report line, the iteration limit, and oversize tableaux refused.
#include "analysis/simplex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "store/store.h"
#include "tests/model/nudos_prueba.h"  // contiene
#include "tests/support/soporte.h"

namespace {

using analysis::tabla_simplex;

// The block with m rows given row by row, the right-hand side and the candidate columns.
void carga(int m, int n, const std::vector<float>& filas, const std::vector<float>& b,
           const std::vector<int>& candidatos) {
    analysis::reinicia_tabla_simplex();
    auto& t = tabla_simplex;
    t.m = m;
    t.n = n;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j)
            t.tabla[static_cast<std::size_t>(j * analysis::kFilasSimplex + i)] =
                filas[static_cast<std::size_t>(i * n + j)];
        t.valores[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)];
    }
    t.ncandidatos = static_cast<std::int32_t>(candidatos.size());
    for (std::size_t l = 0; l < candidatos.size(); ++l) t.candidatos[l] = candidatos[l];
}

float entrada(int i, int j) {
    return tabla_simplex.tabla[static_cast<std::size_t>((j - 1) * analysis::kFilasSimplex + (i - 1))];
}

// The console lines a call writes.
template <class F>
std::vector<std::string> lineas_de(F&& llamada) {
    testing::internal::CaptureStdout();
    llamada();
    const std::string salida = testing::internal::GetCapturedStdout();
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    for (std::size_t fin = salida.find('\n'); fin != std::string::npos; fin = salida.find('\n', inicio)) {
        lineas.push_back(salida.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return lineas;
}

// Starting bases worked out by hand: [2 1; 4 3] x = (3, 7) pivots first on the 4 (row 2), then on
// the -0.5 left in row 1, giving x1 = x2 = 1; the stops of a singular and an almost singular matrix.
TEST(SIMBAS, StartingBases) {
    prueba::reinicia_todo();
    struct Caso {
        const char* id;
        std::vector<float> filas, b;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"regular 2x2", {2, 1, 4, 3}, {3, 7}, {" Numerical pivotrange =  0.50000E+00 0.40000E+01"}},
        {"singular", {1, 2, 2, 4}, {1, 2}, {" *** Singular submatrix *** at M =    2"}},
        {"almost singular", {1, 0, 0, 1e-6f}, {1, 1}, {" *** Almost singular *** at M =    2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        carga(2, 2, c.filas, c.b, {1, 2});
        EXPECT_EQ(lineas_de([] { analysis::SIMBAS(); }), c.lineas);
    }
    // the regular case once more, for the basis it leaves
    carga(2, 2, {2, 1, 4, 3}, {3, 7}, {1, 2});
    static_cast<void>(lineas_de([] { analysis::SIMBAS(); }));
    const auto& t = tabla_simplex;
    EXPECT_EQ(t.basica[0], 2);
    EXPECT_EQ(t.basica[1], 1);
    EXPECT_FLOAT_EQ(t.valores[0], 1.0f);
    EXPECT_FLOAT_EQ(t.valores[1], 1.0f);
    EXPECT_EQ(t.estado_columna[0], 2);
    EXPECT_EQ(t.estado_columna[1], 1);
    EXPECT_EQ(t.candidatos[0], 0);
    EXPECT_EQ(t.candidatos[1], 0);
    EXPECT_FLOAT_EQ(t.tolerancia_valor, 7e-5f);
    EXPECT_FLOAT_EQ(t.tolerancia_coeficiente, 4e-5f);
    EXPECT_FLOAT_EQ(entrada(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(entrada(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(entrada(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(entrada(2, 2), 0.0f);
}

TEST(SIMBAS, NoRows) {
    prueba::reinicia_todo();
    carga(0, 3, {}, {}, {1});
    tabla_simplex.estado_columna[1] = 4;
    tabla_simplex.tolerancia_valor = 9.0f;
    EXPECT_EQ(lineas_de([] { analysis::SIMBAS(); }),
              std::vector<std::string>{" Numerical pivotrange =  0.00000E+00 0.00000E+00"});
    EXPECT_EQ(tabla_simplex.tolerancia_valor, 0.0f);
    EXPECT_EQ(tabla_simplex.estado_columna[1], 0);
}

// min x1 + 2 x2 + 3 x3 + 4 x4 with x1 + x3 = 4 and x2 + x4 = 6 from the basis (x3, x4): objective 36,
// x2 enters (change -12), then x1 (change -8); the optimum x1 = 4, x2 = 6 has objective 16.
TEST(SIMITE, SmallProblemToItsOptimum) {
    prueba::reinicia_todo();
    carga(2, 4, {1, 0, 1, 0, 0, 1, 0, 1}, {4, 6}, {3, 4});
    tabla_simplex.limite_iteraciones = 10;
    EXPECT_EQ(lineas_de([] { analysis::SIMBAS(); }),
              std::vector<std::string>{" Numerical pivotrange =  0.10000E+01 0.10000E+01"});
    const std::vector<std::string> esperadas = {
        "   1 . basis solution with objective value =  0.36000E+02",
        "      in:   2 out:   4 cost change  -0.1200E+02 value in =  0.6000E+01",
        "   2 . basis solution with objective value =  0.24000E+02",
        "      in:   1 out:   3 cost change  -0.8000E+01 value in =  0.4000E+01",
        "   3 . basis solution with objective value =  0.16000E+02",
        "   3 iterations and normal return",
    };
    EXPECT_EQ(lineas_de([] { analysis::SIMITE(); }), esperadas);
    const auto& t = tabla_simplex;
    EXPECT_EQ(t.basica[0], 1);
    EXPECT_EQ(t.basica[1], 2);
    EXPECT_FLOAT_EQ(t.valores[0], 4.0f);
    EXPECT_FLOAT_EQ(t.valores[1], 6.0f);
    EXPECT_EQ((std::vector<int>{t.estado_columna[0], t.estado_columna[1], t.estado_columna[2],
                                t.estado_columna[3]}),
              (std::vector<int>{1, 2, 0, 0}));
}

// The iteration limit: 0 (and below) writes only the closing line with 0; a limit of 1 stops the problem
// above after its first exchange.
TEST(SIMITE, IterationLimit) {
    prueba::reinicia_todo();
    struct Caso {
        int limite;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {0, {"   0  iterations is. max. iterations"}},
        {-3, {"   0  iterations is. max. iterations"}},
        {1,
         {"   1 . basis solution with objective value =  0.36000E+02",
          "      in:   2 out:   4 cost change  -0.1200E+02 value in =  0.6000E+01",
          "   1  iterations is. max. iterations"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.limite);
        carga(2, 4, {1, 0, 1, 0, 0, 1, 0, 1}, {4, 6}, {3, 4});
        static_cast<void>(lineas_de([] { analysis::SIMBAS(); }));
        tabla_simplex.limite_iteraciones = c.limite;
        EXPECT_EQ(lineas_de([] { analysis::SIMITE(); }), c.lineas);
    }
}

// Oversize blocks are refused with the message and left as they were; the pivot step and the cost.
TEST(SIMPIV, PivotCostAndRefusals) {
    prueba::reinicia_todo();
    carga(2, 2, {2, 1, 4, 3}, {3, 7}, {1, 2});
    int r = 1, c = 1;
    analysis::SIMPIV(r, c);
    EXPECT_FLOAT_EQ(entrada(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(entrada(2, 2), 1.0f);             // 3 - 0.5 x 4
    EXPECT_FLOAT_EQ(tabla_simplex.valores[1], 1.0f);  // 7 - 1.5 x 4
    EXPECT_EQ(tabla_simplex.basica[0], 0);
    int j = 7;
    float x = -1.5f;
    EXPECT_FLOAT_EQ(analysis::SIMCOS(j, x), -10.5f);

    struct Caso {
        const char* id;
        int m, n, ncandidatos, candidato;
    };
    const Caso casos[] = {
        {"151 rows", 151, 2, 1, 1},
        {"1376 columns", 2, 1376, 1, 1},
        {"1376 candidates", 2, 2, 1376, 1},
        {"candidate beyond n", 2, 2, 1, 3},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        carga(2, 2, {2, 1, 4, 3}, {3, 7}, {k.candidato});
        tabla_simplex.m = k.m;
        tabla_simplex.n = k.n;
        tabla_simplex.ncandidatos = k.ncandidatos;
        EXPECT_TRUE(lineas_de([] { analysis::SIMBAS(); }).empty());
        EXPECT_FLOAT_EQ(entrada(1, 1), 2.0f);
        EXPECT_FLOAT_EQ(tabla_simplex.valores[1], 7.0f);
        EXPECT_TRUE(prueba::contiene(registros.avs(), "SIMBAS: tabla del simplex fuera de capacidad"));
    }
    carga(2, 2, {2, 1, 4, 3}, {3, 7}, {1, 2});
    r = 3;
    analysis::SIMPIV(r, c);
    EXPECT_FLOAT_EQ(entrada(1, 1), 2.0f);
}

}  // namespace

// tests/analysis/ensamblaje_test.cpp: the assembly mEnsamMRE: the band of one block (through its store
// copy Kred) and the records of RIBL of several blocks against the dense matrix of the same elements
// (elements that span non-paired blocks included), the diagonal checks (non-positive terms, the
// conditioning error naming node and degree of freedom) and a missing source of element matrices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/analysis/matrices_prueba.h"  // registros_sin_formato
#include "tests/analysis/sistema_prueba.h"

namespace {

// Row r (1-based) of the band of the dense matrix: K(r, r .. r + nb - 1), zeros past the matrix.
std::vector<double> fila_banda(const std::vector<double>& K, int neq, int nb, int r) {
    std::vector<double> f(static_cast<std::size_t>(nb), 0.0);
    for (int c = 0; c < nb && r + c <= neq; ++c)
        f[static_cast<std::size_t>(c)] = K[static_cast<std::size_t>((r - 1) * neq + r - 1 + c)];
    return f;
}

TEST(mEnsamMRE, OneBlockStoreCopyIsTheBand) {
    prueba::EntornoSistema entorno;
    prueba::pon_nudos_libres(5);
    const auto elementos = prueba::cadena(5, 2, 3);
    prueba::pon_elementos(elementos, 0);
    int exito = 1, iavis = 1;
    analysis::mEnsamMRE(exito, iavis);
    ASSERT_EQ(exito, 1);
    const int neq = 30, nb = model::estado_modelo.NBANDA;
    ASSERT_EQ(nb, 18);
    const auto K = prueba::matriz_densa(elementos, neq);
    const auto copia = prueba::dobles(analysis::kKred);  // NEQ x NBANDA, column by column
    ASSERT_EQ(copia.size(), static_cast<std::size_t>(neq * nb));
    for (int r = 1; r <= neq; ++r) {
        const auto f = fila_banda(K, neq, nb, r);
        for (int c = 0; c < nb; ++c)
            EXPECT_EQ(copia[static_cast<std::size_t>(c * neq + r - 1)], f[static_cast<std::size_t>(c)])
                << r << " " << c;
    }
    EXPECT_FALSE(entorno.existe("RIBL"));
    // Diagonal figures kept for the messages: the smallest and largest diagonal terms and their equations.
    double menor = 1e300, mayor = -1e300;
    for (int r = 0; r < neq; ++r) {
        menor = std::min(menor, K[static_cast<std::size_t>(r * neq + r)]);
        mayor = std::max(mayor, K[static_cast<std::size_t>(r * neq + r)]);
    }
    EXPECT_EQ(model::estado_no_lineal.PivMin, menor);
    EXPECT_EQ(model::estado_no_lineal.PivMax, mayor);
}

// Several blocks: RIBL holds every block, row by row, in block order; the elements spanning blocks 2 and
// 3 (or 4 and 5) get their rows in two different passes.
TEST(mEnsamMRE, SeveralBlocksInRibl) {
    for (const int neqb : {7, 13}) {
        SCOPED_TRACE(neqb);
        prueba::EntornoSistema entorno;
        prueba::pon_nudos_libres(6);
        const auto elementos = prueba::cadena(6, 1, 4);
        prueba::pon_elementos(elementos, neqb);
        int exito = 1, iavis = 1;
        analysis::mEnsamMRE(exito, iavis);
        ASSERT_EQ(exito, 1);
        EXPECT_FALSE(store::EXISTE_B(analysis::kKred));
        const int neq = 36, nb = 12, nbloqs = model::estado_modelo.NBLOQS;
        const auto K = prueba::matriz_densa(elementos, neq);
        const auto registros = prueba::registros_sin_formato(entorno.temporales + "PONTRIBL.");
        ASSERT_EQ(static_cast<int>(registros.size()), nbloqs);
        for (int b = 1; b <= nbloqs; ++b) {
            const std::string& reg = registros[static_cast<std::size_t>(b - 1)];
            ASSERT_EQ(reg.size(), static_cast<std::size_t>(neqb * nb) * sizeof(double));
            std::vector<double> bloque(static_cast<std::size_t>(neqb * nb));
            std::memcpy(bloque.data(), reg.data(), reg.size());
            for (int i = 1; i <= neqb; ++i) {
                const int r = (b - 1) * neqb + i;
                const auto f = r <= neq ? fila_banda(K, neq, nb, r)
                                        : std::vector<double>(static_cast<std::size_t>(nb), 0.0);
                for (int c = 0; c < nb; ++c)
                    EXPECT_EQ(bloque[static_cast<std::size_t>((i - 1) * nb + c)],
                              f[static_cast<std::size_t>(c)])
                        << "block " << b << " row " << i << " coefficient " << c + 1;
            }
        }
    }
}

struct CasoDiagonal {
    const char* id;
    std::vector<double> diagonal;  // one 1 x 1 element per equation; NaN: no element on it
    int iavis;
    int rigidez;        // "Rigidez = " lines
    bool condicion;     // the conditioning error
    const char* linea;  // a line that must be shown ("" none)
};

TEST(mEnsamMRE, DiagonalChecks) {
    const double nada = std::nan("");
    const CasoDiagonal casos[] = {
        {"sound", {1, 2, 3, 4, 5, 6}, 1, 0, false, ""},
        // A negative smallest term counts as 1e-26 in the ratio: the conditioning error follows, also with
        // IAVIS 0, which only silences the line of the term itself.
        {"negative term shown",
         {1, 2, -3, 4, 5, 6},
         1,
         1,
         true,
         "Rigidez =  -3.0000E+00, ecuación =      3, bloque =    1"},
        {"negative term silent with IAVIS 0",
         {1, 2, -3, 4, 5, 6},
         0,
         0,
         true,
         "   PivMin  =  -3.000000E+00, gdlg =      3, nudo/gdll =     1/3)"},
        {"free degree of freedom without stiffness",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, nada},
         1,
         1,
         true,
         "   PivMin  =   0.000000E+00, gdlg =     12, nudo/gdll =     2/6)"},
        {"ratio above 1e14",
         {1e-3, 1, 1, 1, 1, 2e11, 1, 1, 1, 1, 1, 1},
         1,
         0,
         true,
         "   PivMax  =   2.000000E+11, gdlg =      6, nudo/gdll =     1/6)"},
    };
    for (const CasoDiagonal& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::EntornoSistema entorno;
        prueba::pon_nudos_libres(static_cast<int>(c.diagonal.size() + 5) / 6);
        std::vector<prueba::ElementoSistema> elementos;
        for (std::size_t i = 0; i < c.diagonal.size(); ++i)
            elementos.push_back({{std::isnan(c.diagonal[i]) ? 0 : static_cast<std::int32_t>(i + 1)},
                                 {std::isnan(c.diagonal[i]) ? 0.0 : c.diagonal[i]}});
        model::estado_modelo.NEQ = static_cast<int>(c.diagonal.size());
        prueba::pon_elementos(elementos, 0);
        int exito = 1, iavis = c.iavis;
        analysis::mEnsamMRE(exito, iavis);
        EXPECT_EQ(exito, 1);
        const auto avs = entorno.registros.avs();
        int rigidez = 0;
        for (const auto& r : avs) rigidez += r.find("Rigidez = ") != std::string::npos ? 1 : 0;
        EXPECT_EQ(rigidez, c.rigidez);
        EXPECT_EQ(store::estado_general.IESTADO, c.condicion ? 1 : 0);
        EXPECT_EQ(prueba::contiene(avs, "** ERROR ** En el ensamblaje de la Matriz de rigidez"), c.condicion);
        if (c.condicion) {
            EXPECT_TRUE(prueba::contiene(avs, "maxLog10(NúmCon) =   14.000"));
        }
        if (*c.linea != '\0') {
            EXPECT_TRUE(prueba::contiene(avs, c.linea));
        }
    }
}

TEST(mEnsamMRE, MissingElementMatrices) {
    prueba::EntornoSistema entorno;
    prueba::pon_nudos_libres(2);
    prueba::pon_elementos(prueba::cadena(2, 1, 1), 0);
    ASSERT_EQ(store::BORRA(analysis::kRig), 0);
    int exito = 1, iavis = 1;
    analysis::mEnsamMRE(exito, iavis);
    EXPECT_EQ(exito, 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(
        prueba::contiene(entorno.registros.avs(), "   No existen las matrices de rigidez de los elementos"));
}

}  // namespace

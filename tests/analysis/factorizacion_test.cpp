// tests/analysis/factorizacion_test.cpp: the factorisation MTRIAN: the pivot reference (below it bad, at
// it accepted), the pivot reports naming the equation, its block, the node and the degree of freedom,
// their limit per block, PivMin of the last block, and the job files of a factorisation of several blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/analysis/sistema_prueba.h"

namespace {

// A diagonal system: one 1 x 1 element per equation of nodes 1..nu (all free), the given diagonal.
void pon_diagonal(const std::vector<double>& diagonal, int neqb) {
    const int nu = (static_cast<int>(diagonal.size()) + 5) / 6;
    prueba::pon_nudos_libres(nu);
    std::vector<prueba::ElementoSistema> elementos;
    for (std::size_t i = 0; i < diagonal.size(); ++i)
        elementos.push_back({{static_cast<std::int32_t>(i + 1)}, {diagonal[i]}});
    model::estado_modelo.NEQ = static_cast<int>(diagonal.size());
    prueba::pon_elementos(elementos, neqb);
}

int cuenta(const std::vector<std::string>& registros, std::string_view texto) {
    int n = 0;
    for (const std::string& r : registros) n += r.find(texto) != std::string::npos ? 1 : 0;
    return n;
}

struct Caso {
    const char* id;
    std::vector<double> diagonal;
    int neqb;
    int estado;             // MTRIAN's status
    double pivmin;          // expected PivMin
    int informes;           // "Pivote <= 0 (" reports
    const char* ecuacion;   // the equation line of the first report ("" none)
    const char* gdl;        // its node line
};

TEST(MTRIAN, PivotsAndReports) {
    const Caso casos[] = {
        {"1x1, a = 2", {2.0}, 0, 0, 2.0, 0, "", ""},
        {"1x1, a = 1e-15", {1e-15}, 0, 2, 1e-15, 1, "   Ecuación     1 global. Ecuación     1 del bloque   1",
         "   Corresponde al GDL DX del nudo      1"},
        {"1x1, a = 1e-14 exactly", {1e-14}, 0, 0, 1e-14, 0, "", ""},
        {"zero pivot in a middle block", {1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 11, 12}, 4, 2, 0.0, 1,
         "   Ecuación     9 global. Ecuación     1 del bloque   3", "   Corresponde al GDL DZ del nudo      2"},
        {"negative last pivot", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1}, 4, 2, -1.0, 1,
         "   Ecuación    12 global. Ecuación     4 del bloque   3", "   Corresponde al GDL GZ del nudo      2"},
        {"PivMin of the last block", {0.5, 1, 1, 1, 3, 2, 4, 5}, 4, 0, 2.0, 0, "", ""},
        {"at most 20 reports per block", std::vector<double>(30, -1.0), 0, 2, -1.0, 20,
         "   Ecuación     1 global. Ecuación     1 del bloque   1", "   Corresponde al GDL DX del nudo      1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::EntornoSistema entorno;
        pon_diagonal(c.diagonal, c.neqb);
        double pivmin = 0.0;
        EXPECT_EQ(prueba::ensambla_y_factoriza(pivmin), c.estado);
        EXPECT_EQ(pivmin, c.pivmin);
        const auto avs = entorno.registros.avs();
        EXPECT_EQ(cuenta(avs, "   Pivote <= 0 ("), c.informes);
        if (c.informes == 0) continue;
        EXPECT_TRUE(prueba::contiene(avs, "** ERROR ** En la triangularización de la matriz de rigidez"));
        EXPECT_TRUE(prueba::contiene(avs, c.ecuacion));
        EXPECT_TRUE(prueba::contiene(avs, c.gdl));
    }
}

// A bad pivot reaches the later rows it couples with: each of them reports it again (the rows are reduced
// without it); with IMSAN1 off the reports go to the errors file only.
TEST(MTRIAN, BadPivotReportedForTheRowsItReaches) {
    prueba::EntornoSistema entorno;
    store::estado_auxiliar.IMSAN1 = 0;
    prueba::pon_nudos_libres(2);
    prueba::ElementoSistema el{{1, 2, 3}, {1e-15, 1, 1, 1, 5, 0, 1, 0, 5}};
    std::vector<prueba::ElementoSistema> elementos{el};
    for (int j = 4; j <= 12; ++j) elementos.push_back({{j, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}});
    prueba::pon_elementos(elementos, 0);
    double pivmin = 0.0;
    EXPECT_EQ(prueba::ensambla_y_factoriza(pivmin), 2);
    EXPECT_EQ(cuenta(entorno.registros.err(), "   Pivote <= 0 ("), 3);  // its own row, rows 2 and 3
    EXPECT_EQ(cuenta(entorno.registros.avs(), "   Pivote <= 0 ("), 0);
    EXPECT_EQ(analysis::estado_factorizacion.mensajes_errores, 3);
}

TEST(MTRIAN, JobFilesOfSeveralBlocks) {
    prueba::EntornoSistema entorno;
    prueba::pon_nudos_libres(10);
    prueba::pon_elementos(prueba::cadena(10, 3, 2), 10);  // NBANDA 24, e = 3
    int exito = 1, iavis = 1, estado = 0;
    analysis::mEnsamMRE(exito, iavis);
    EXPECT_TRUE(entorno.existe("RIBL"));
    double pivmin = 0.0;
    analysis::MTRIAN(pivmin, exito, 1, estado, 1);
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(exito, 1);
    for (const char* borrado : {"RIBL", "AUX1", "AUX2"}) EXPECT_FALSE(entorno.existe(borrado)) << borrado;
    EXPECT_TRUE(entorno.existe("RITB"));
    EXPECT_FALSE(store::EXISTE_B(analysis::kLoco));
    EXPECT_TRUE(analysis::buferes_banda.Kred.empty());
    // Without RIBL the factorisation of several blocks fails with its message.
    analysis::MTRIAN(pivmin, exito, 1, estado, 1);
    EXPECT_EQ(estado, 1);
    EXPECT_EQ(exito, 0);
    EXPECT_TRUE(prueba::contiene(entorno.registros.avs(), "   Falta la matriz de rigidez RIBL"));
}

}  // namespace

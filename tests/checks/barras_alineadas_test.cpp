// tests/checks/barras_alineadas_test.cpp: the aligned-bar and crossing searches on lattice fixtures:
// the member 1-2 with its aligned bar 2-3 and bracing bars through node 2 in every arrangement (found,
// none aligned, two aligned, no bracing, one bracing, bracing not in line), the direction tolerance
// (0.0009 agrees, 0.0011 does not), bars of another family, the refused end, the longest aligned bar
// of a straight chord, and the reports of each search.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::ModeloAcero;

// Nodes of the plane lattice: the chord x = 0 (1 to 3, and 7 beyond 3), the cross bars' ends 4 and 5
// beside node 2 and 6 above 5.
const std::vector<std::array<double, 3>> kNudos = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {-1, 1, 0},
                                                   {1, 1, 0}, {1, 2, 0}, {0, 3, 0}};

class Busquedas : public prueba::PruebaAcero {
  protected:
    // The model of the member 1-2 followed by these bars (node pairs), all of family 22.
    void modelo(const std::vector<std::pair<std::int32_t, std::int32_t>>& otras, std::int32_t tipo = 2211) {
        m_.nudos = kNudos;
        m_.barras = {Barra{1, 2, true, 1, tipo}};
        for (const auto& [a, b] : otras) m_.barras.push_back(Barra{a, b, true, 1, tipo});
        m_.escribe();
    }
    ModeloAcero m_;
};

TEST_F(Busquedas, CrucesEnElNudo) {
    struct Caso {
        const char* id;
        std::vector<std::pair<std::int32_t, std::int32_t>> otras;
        std::int32_t estado_cr;
        const char* informe_cr;    // a record of BARRAS_CR's report
        const char* informe_alin;  // a record of BARRAS_ALIN's report
    };
    const Caso casos[] = {
        {"encontrada", {{2, 3}, {4, 2}, {2, 5}}, 0, "", ""},
        {"sin alineada",
         {{4, 2}, {2, 5}},
         1,
         " No hay barra alineada con la barra  1",
         " No hay barra alineada con la barra 1"},
        {"dos alineadas",
         {{2, 3}, {2, 7}, {4, 2}},
         2,
         "  Primera barra: 2, Ultima: barra  3",
         "  Primera barra: 2, Ultima: barra 3"},
        {"sin arriostrantes", {{2, 3}}, 3, "   Barra  2 alineada con la  1", "   Barra 2 alineada con la 1"},
        {"una arriostrante",
         {{2, 3}, {4, 2}},
         4,
         "   Solo hay una barra arriostrantede la barra  1 ( 3)",
         "   Solo hay una barra arriostrantede la barra 1 ( 3)"},
        {"arriostrantes no alineadas",
         {{2, 3}, {4, 2}, {2, 6}},
         5,
         "   Las barras arriostrantes de la barra  1 no estan alineadas",
         "   Las barras arriostrantes de la barra 1 no estan alineadas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        modelo(c.otras);
        std::int32_t alineada = -1, estado_cr = -1;
        std::array<std::int32_t, 2> arriostrantes{-1, -1};
        checks::BARRAS_CR(1, alineada, arriostrantes, store::Texto<2>{"NO"}, estado_cr);
        EXPECT_EQ(estado_cr, c.estado_cr);
        EXPECT_TRUE(err().empty());  // no report without the flag
        checks::BARRAS_CR(1, alineada, arriostrantes, store::Texto<2>{"SI"}, estado_cr);
        double La = -1.0;
        std::int32_t kb = -1;
        const int st = checks::BARRAS_ALIN(1, La, kb);
        if (c.estado_cr == 0) {
            EXPECT_EQ(alineada, 2);
            EXPECT_EQ(arriostrantes, (std::array<std::int32_t, 2>{3, 4}));
            EXPECT_EQ(st, 0);
            EXPECT_EQ(kb, 2);  // the aligned bar, not a bracing bar
            EXPECT_DOUBLE_EQ(La, 1.0);
            EXPECT_TRUE(err().empty());
        } else {
            EXPECT_EQ(st, 1);
            EXPECT_TRUE(contiene(err(), c.informe_cr)) << c.informe_cr;
            EXPECT_TRUE(contiene(err(), c.informe_alin)) << c.informe_alin;
        }
        EXPECT_EQ(estado(), 0);
    }
}

TEST_F(Busquedas, ToleranciaDeDireccionYFamilias) {
    struct Caso {
        const char* id;
        double dx;               // x of the far end of the bar beyond node 2 (1 above it)
        std::int32_t tipo_otra;  // its structural type code
        std::int32_t estado;
    };
    const Caso casos[] = {
        {"0.0009 coincide", 0.0009, 21211, 0},   {"0.0011 no coincide", 0.0011, 21211, 1},
        {"-0.0009 coincide", -0.0009, 21211, 0}, {"otra subfamilia (tercera cifra)", 0.0, 21311, 1},
        {"otra familia", 0.0, 31211, 1},         {"misma familia, otras cifras 4 y 5", 0.0, 21222, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        m_.nudos = {{0, 0, 0}, {0, 1, 0}, {c.dx, 2, 0}};
        m_.barras = {Barra{1, 2, true, 1, 21211}, Barra{2, 3, false, 1, c.tipo_otra}};
        m_.escribe();
        store::Texto<2> bandera{"NO"};
        std::int32_t alineada = -1, estado = -1;
        checks::BARRAS_ALI(1, "f", alineada, estado, bandera);
        EXPECT_EQ(estado, c.estado);
        EXPECT_EQ(bandera.vista(), "SI");
        if (c.estado == 0) {
            EXPECT_EQ(alineada, 2);
        }
    }
}

TEST_F(Busquedas, ExtremosDeBarrasAli) {
    modelo({{2, 3}, {2, 7}});  // two aligned bars beyond node 2, none beyond node 1
    store::Texto<2> bandera{"SI"};
    std::int32_t alineada = -1, st = -1;
    checks::BARRAS_ALI(1, "f", alineada, st, bandera);
    EXPECT_EQ(st, 2);
    EXPECT_EQ(alineada, -1);
    EXPECT_TRUE(contiene(err(), " Hay mas de una barra alineada con la barra  1"));
    EXPECT_TRUE(contiene(err(), " (Barras alineadas: 2 3)"));
    bandera = "NO";
    checks::BARRAS_ALI(1, "f", alineada, st, bandera);
    EXPECT_EQ(st, 2);
    EXPECT_EQ(bandera.vista(), "NO");  // left as it was
    checks::BARRAS_ALI(1, "I", alineada, st, bandera);
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(contiene(err(), "(Por su extremo I)"));
    EXPECT_EQ(estado(), 0);
    // "F" is refused: only "I" and "f" name the ends
    checks::BARRAS_ALI(1, "F", alineada, st, bandera);
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(contiene(err(), " extremo F no valido"));
    EXPECT_EQ(estado(), 1);
}

TEST_F(Busquedas, CordonRectoYBarraMasLarga) {
    m_.nudos = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 4, 0}, {1, 4, 0}};
    m_.barras = {Barra{1, 2, true, 1, 2411}, Barra{2, 3, true, 1, 2411}, Barra{3, 4, true, 1, 2411},
                 Barra{4, 5, true, 1, 2411}};
    m_.escribe();
    double La = -1.0;
    checks::BARRAS_ALI_OLD(2, La);  // the middle bar: 1.0 below, 2.0 above
    EXPECT_DOUBLE_EQ(La, 2.0);
    checks::BARRAS_ALI_OLD(1, La);
    EXPECT_DOUBLE_EQ(La, 1.0);
    EXPECT_EQ(estado(), 0);
    checks::BARRAS_ALI_OLD(4, La);  // at right angles to the chord: none
    EXPECT_DOUBLE_EQ(La, 0.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), " No hay barra alineada con la barra 4"));
    EXPECT_TRUE(contiene(err(), "BARRAS_ALI_OLD"));
}

TEST_F(Busquedas, ConsultasFallidas) {
    modelo({{2, 3}});
    double La = 0.0;
    std::int32_t kb = 0, alineada = 0, estado_cr = 0;
    std::array<std::int32_t, 2> arriostrantes{};
    EXPECT_EQ(checks::BARRAS_ALIN(9, La, kb), 1);  // no element 9: 1 without a report of its own
    EXPECT_FALSE(contiene(err(), "No hay barra"));
    checks::BARRAS_CR(9, alineada, arriostrantes, store::Texto<2>{"SI"}, estado_cr);
    EXPECT_EQ(estado_cr, 1);
    EXPECT_TRUE(contiene(err(), "BARRAS_CR"));
    EXPECT_EQ(estado(), 1);
}

}  // namespace

// Tests of the node coordinates from the design variables (EACOOR) and the intersection of two lines
// (intERE): hand-worked intersections, direct, mirrored, interpolated and intersection nodes, chains that
// need several passes, and the errors, after which the generation data are left as they came.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "catalogues/catalogues.h"
#include "design/design.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/design/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::contiene;
using Punto = std::array<double, 3>;

TEST(intERE, HandWorkedLines) {
    struct Caso {
        const char* id;
        Punto P1, P2, P3, P4;
        int ndim, codigo;
        Punto punto;
        const char* linea;
    };
    const Caso casos[] = {
        {"crossing diagonals", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, 2, 0, {1, 1, 0}, ""},
        {"2-D ignores z", {0, 0, 5}, {2, 2, 7}, {0, 2, -1}, {2, 0, 3}, 2, 0, {1, 1, 0}, ""},
        {"meeting outside the segments", {0, 0, 0}, {1, 0, 0}, {3, 1, 0}, {3, 2, 0}, 2, 0, {3, 0, 0}, ""},
        {"same first point", {4, 5, 6}, {1, 0, 0}, {4, 5, 6}, {0, 1, 0}, 3, 0, {4, 5, 6}, ""},
        {"3-D lines that meet", {0, 0, 0}, {2, 2, 2}, {2, 0, 0}, {0, 2, 2}, 3, 0, {1, 1, 1}, ""},
        {"parallel",
         {0, 0, 0},
         {1, 0, 0},
         {0, 1, 0},
         {1, 1, 0},
         2,
         2,
         {0, 0, 0},
         "  Rectas paralelas o coincidentes"},
        {"coincident",
         {0, 0, 0},
         {1, 1, 0},
         {2, 2, 0},
         {3, 3, 0},
         2,
         2,
         {0, 0, 0},
         "  Rectas paralelas o coincidentes"},
        // the same line twice, and one line through the same first point: no single point in common
        {"a line with itself",
         {0, 0, 0},
         {2, 1, 0},
         {0, 0, 0},
         {2, 1, 0},
         2,
         2,
         {0, 0, 0},
         "  Rectas paralelas o coincidentes"},
        {"coincident from the same first point",
         {1, 1, 1},
         {2, 2, 2},
         {1, 1, 1},
         {4, 4, 4},
         3,
         2,
         {0, 0, 0},
         "  Rectas paralelas o coincidentes"},
        {"skew at distance 1",
         {0, 0, 0},
         {1, 0, 0},
         {0, 1, 1},
         {0, 2, 1},
         3,
         3,
         {0, 0, 0},
         "  minima distancia=  1.0"},
        {"line 1 of equal points",
         {1, 1, 0},
         {1, 1, 0},
         {0, 2, 0},
         {2, 0, 0},
         2,
         1,
         {0, 0, 0},
         "Recta  1 dada por dos puntos iguales"},
        {"line 2 of equal points",
         {0, 0, 0},
         {2, 2, 0},
         {3, 3, 3},
         {3, 3, 3},
         3,
         1,
         {0, 0, 0},
         "Recta  2 dada por dos puntos iguales"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        Punto p = {9, 9, 9};
        EXPECT_EQ(design::intERE(c.P1, c.P2, c.P3, c.P4, c.ndim, p), c.codigo);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(p[k], c.punto[k], 1e-12) << k;
        const auto err = registros.err();
        if (c.codigo == 0) {
            EXPECT_TRUE(err.empty());
        } else {
            EXPECT_TRUE(contiene(err, "**ERROR**"));
            EXPECT_TRUE(contiene(err, c.linea)) << ::testing::PrintToString(err);
        }
    }
}

// A node model with its coordinate law, generation codes and design variables.
struct Modelo {
    int NU, NDIM;
    std::vector<double> COOR;
    std::vector<std::int32_t> IVCN;
    std::vector<float> SUMC, FACC, EXVC;
    std::vector<std::int32_t> INVC;
    std::vector<double> VDIS, COORI;
    Modelo(int nu, int ndim)
        : NU(nu),
          NDIM(ndim),
          COOR(static_cast<std::size_t>(nu * ndim), 0.0),
          IVCN(static_cast<std::size_t>(nu * (ndim + 4)), 0) {}
    double& coor(int n, int d) { return COOR[static_cast<std::size_t>((n - 1) + (d - 1) * NU)]; }
    std::int32_t& ivcn(int n, int k) { return IVCN[static_cast<std::size_t>((n - 1) + (k - 1) * NU)]; }
    // The law: one term of one factor per design coordinate.
    void ley(std::vector<float> suma, std::vector<float> factor, std::vector<std::int32_t> variable,
             std::vector<float> exponente) {
        SUMC = std::move(suma), FACC = std::move(factor), INVC = std::move(variable),
        EXVC = std::move(exponente);
        COORI.assign(SUMC.size(), -99.0);
    }
    design::DatosCoordenadas datos() {
        const int ncd = static_cast<int>(SUMC.size());
        return {VDIS, COOR, NU, NDIM, design::Ley{SUMC, FACC, INVC, EXVC, ncd, 1, 1}, IVCN, COORI};
    }
    // Coordinate d of node n takes design coordinate j (negative: its negative).
    void directa(int n, int d, std::int32_t j) {
        std::int32_t e1 = 1, codigo = 0;
        ASSERT_EQ(store::CODI2E(e1, j, codigo, "COD_4"), 0);
        ivcn(n, d) = codigo;
    }
    void simetrica(int n, int d, int codigo, int referencia) {
        ivcn(n, d) = codigo;
        ivcn(n, NDIM + d) = referencia;
    }
    // t >= 0 packed, or a negative direction -j.
    void interpolada(int n, int d, int m1, int m2, double t, int direccion = 0) {
        ivcn(n, d) = 9;
        ivcn(n, NDIM + 1) = m1;
        ivcn(n, NDIM + 2) = m2;
        std::int32_t codigo = -direccion;
        if (direccion == 0) {
            ASSERT_EQ(store::CODIRE(t, codigo, "CODIF"), 0);
        }
        ivcn(n, NDIM + 3) = codigo;
    }
    void interseccion(int n, std::array<int, 4> r) {
        for (int d = 1; d <= NDIM; ++d) ivcn(n, d) = 10;
        for (int k = 0; k < 4; ++k) ivcn(n, NDIM + 1 + k) = r[static_cast<std::size_t>(k)];
    }
    void fija(int n, Punto p) {
        for (int d = 1; d <= NDIM; ++d) coor(n, d) = p[static_cast<std::size_t>(d - 1)];
    }
};

// 13 plane nodes: COORI(1) = 1 + 2 v1 = 7, COORI(2) = 0.5 + v2^2 = 1.5 with v2 = -1 <= 0 counting as 1.
Modelo modelo_plano() {
    Modelo m(13, 2);
    m.VDIS = {3.0, -1.0};
    m.ley({1.0f, 0.5f}, {2.0f, 1.0f}, {1, 2}, {1.0f, 2.0f});
    m.directa(1, 1, 1);
    m.directa(1, 2, -2);
    m.simetrica(2, 1, 4, 1);  // YZ plane: X negated, Y copied
    m.simetrica(2, 2, 4, 1);
    m.interpolada(3, 1, 1, 2, 0.25);
    m.fija(3, {0, 10});
    m.fija(4, {0, 0});
    m.fija(5, {2, 2});
    m.fija(6, {0, 2});
    m.fija(7, {2, 0});
    m.simetrica(8, 1, 8, 13);  // about the origin of the intersection node 13, listed before it
    m.simetrica(8, 2, 8, 13);
    m.fija(9, {0.5, 0});
    m.interpolada(9, 2, 4, 5, 0.0, 1);  // Y where the line 4-5 reaches node 9's X
    m.simetrica(10, 1, 5, 11);          // a reverse-ordered chain 10 <- 11 <- 12
    m.simetrica(10, 2, 5, 11);
    m.simetrica(11, 1, 3, 12);
    m.simetrica(11, 2, 3, 12);
    m.interpolada(12, 1, 1, 2, 0.5);
    m.ivcn(12, 2) = 9;  // the same line and parameter in Y
    m.interseccion(13, {4, 5, 6, 7});
    return m;
}

TEST(EACOOR, DirectMirroredInterpolatedAndIntersectionNodes) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    Modelo m = modelo_plano();
    const auto codigos = m.IVCN;
    design::EACOOR(m.datos());
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(registros.err().empty());
    EXPECT_EQ(m.COORI, (std::vector<double>{7.0, 1.5}));
    const std::vector<std::pair<int, Punto>> esperados = {
        {1, {7, -1.5}}, {2, {-7, -1.5}}, {3, {3.5, 10}}, {4, {0, 0}},     {5, {2, 2}},
        {6, {0, 2}},    {7, {2, 0}},     {8, {-1, -1}},  {9, {0.5, 0.5}}, {10, {0, -1.5}},
        {11, {0, 1.5}}, {12, {0, -1.5}}, {13, {1, 1}}};
    for (const auto& [n, p] : esperados) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(m.coor(n, 1), p[0], 1e-12);
        EXPECT_NEAR(m.coor(n, 2), p[1], 1e-12);
    }
    EXPECT_EQ(m.IVCN, codigos);  // no mark left
}

TEST(EACOOR, MirrorCodesInSpace) {
    prueba::reinicia_todo();
    Modelo m(8, 3);
    m.ley({}, {}, {}, {});
    m.fija(1, {1, 2, 3});
    for (int codigo = 2; codigo <= 8; ++codigo)
        for (int d = 1; d <= 3; ++d) m.simetrica(codigo, d, codigo, 1);
    design::EACOOR(m.datos());
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // XY, XZ, YZ planes; X, Y, Z axes; the origin.
    const std::array<Punto, 7> esperados = {
        {{1, 2, -3}, {1, -2, 3}, {-1, 2, 3}, {1, -2, -3}, {-1, 2, -3}, {-1, -2, 3}, {-1, -2, -3}}};
    for (int n = 2; n <= 8; ++n)
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(m.coor(n, d),
                      esperados[static_cast<std::size_t>(n - 2)][static_cast<std::size_t>(d - 1)])
                << n << " " << d;
}

TEST(EACOOR, MirrorCycleStopsAfterFiftyPassesAndLeavesNoMark) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    Modelo m(3, 2);
    m.VDIS = {4.0};
    m.ley({0.0f}, {1.0f}, {1}, {1.0f});
    m.simetrica(1, 1, 4, 2);  // 1 and 2 mirror each other
    m.simetrica(2, 1, 4, 1);
    m.directa(3, 1, 1);
    m.directa(3, 2, -1);
    const auto codigos = m.IVCN;
    design::EACOOR(m.datos());
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto err = registros.err();
    EXPECT_TRUE(contiene(err, "**ERROR** En generacion de coordenadas"));
    EXPECT_TRUE(contiene(err, "  Existen coordenadas no generables"));
    EXPECT_TRUE(contiene(err, "  Despues de  50 iteraciones"));
    EXPECT_TRUE(contiene(err, "  Falta nudo  2 dimension  1"));
    EXPECT_TRUE(contiene(err, "Detectado en: EACOOR"));
    EXPECT_EQ(m.IVCN, codigos);

    // The cycle broken (node 2 given) and a new design: the next evaluation succeeds.
    store::estado_general.IESTADO = 0;
    m.ivcn(2, 1) = 0;
    m.coor(2, 1) = 5.0;
    m.VDIS = {6.0};
    design::EACOOR(m.datos());
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(m.coor(1, 1), -5.0);
    EXPECT_EQ(m.coor(3, 1), 6.0);
    EXPECT_EQ(m.coor(3, 2), -6.0);
}

// Bad codes are data errors (irrecoverable: "Detectado en: EACOOR"). A design whose variables leave a
// node without a place (lines that do not meet, an interpolation between two nodes with the same value of
// the coordinate that places it) is no data error but a design with no structure to analyse: a failed
// analysis, shown with its node and lines, that an optimisation stops on as on a mechanism.
TEST(EACOOR, ErrorsReportAndLeaveTheCodes) {
    struct Caso {
        const char* id;
        void (*prepara)(Modelo&);
        std::vector<const char*> lineas;
        bool coordenadas_intactas;  // checked before anything is written
        std::string geometria{};    // a design without a geometry: the cause shown
    };
    const Caso casos[] = {
        {"direct reference beyond NCD",
         [](Modelo& m) { m.directa(3, 2, -2); },
         {" Coord. indep.  -2 no valida. Max.  1", " Nudo  3 dim.  2"},
         true},
        {"mirror of node 0",
         [](Modelo& m) { m.simetrica(2, 2, 3, 0); },
         {" Nudo de referencia  0 no valido. Max.  4", " Nudo  2 dim.  2"},
         true},
        {"interpolation beyond NU",
         [](Modelo& m) { m.interpolada(2, 1, 1, 5, 0.5); },
         {" Nudo de referencia  5 no valido. Max.  4"},
         true},
        {"interpolation by its own direction",
         [](Modelo& m) { m.interpolada(2, 1, 1, 4, 0.0, 1); },
         {" Coordenada de interpolacion  1 no valida. Max.  2"},
         true},
        {"intersection with node 0",
         [](Modelo& m) {
             m.interseccion(2, {1, 0, 3, 4});
         },
         {" Rectas para interseccion nudo  2 mal definidas", "kn...  1 0 3 4"},
         true},
        {"coincident lines",
         [](Modelo& m) {
             m.interseccion(2, {1, 3, 3, 1});
         },
         {"  Rectas paralelas o coincidentes", "Recta 1: ni= 1  nf= 3", "Recta 2: ni= 3  nf= 1",
          "Coords punto  3:  4.0 0.0 0.0"},
         false,
         "corte de las rectas 1-3 y 3-1, que son paralelas o coinciden"},
        {"line of one point once the design places its nodes",
         [](Modelo& m) {
             m.VDIS = {4.0};  // node 1 moves onto node 3
             m.interseccion(2, {1, 3, 4, 1});
         },
         {"Recta 1: ni= 1  nf= 3", "Recta  1 dada por dos puntos iguales"},
         false,
         "corte de las rectas 1-3 y 4-1, una de dos nudos en el mismo punto"},
        {"interpolation by ends of equal coordinate",
         [](Modelo& m) { m.interpolada(2, 1, 1, 3, 0.0, 2); },
         {" Interpolacion sin divisor en nudo  2 dim.  1", " Nudos  1  3 con igual coordenada  2"},
         false,
         "situado entre los nudos 1 y 3 por la coordenada 2, igual en los dos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        // Nodes 1 (0, 0), 3 (4, 0), 4 (0, 4) given; node 1 X also the design coordinate 1 (= 0).
        Modelo m(4, 2);
        m.VDIS = {0.0};
        m.ley({0.0f}, {1.0f}, {1}, {1.0f});
        m.directa(1, 1, 1);
        m.fija(3, {4, 0});
        m.fija(4, {0, 4});
        m.coor(2, 1) = m.coor(2, 2) = 77.0;
        c.prepara(m);
        const auto codigos = m.IVCN;
        const auto coordenadas = m.COOR;
        const std::int32_t fallidos = analysis::estado_analisis.fallidos;
        design::EACOOR(m.datos());
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const auto err = registros.err();
        for (const char* l : c.lineas) EXPECT_TRUE(contiene(err, l)) << l << ::testing::PrintToString(err);
        EXPECT_EQ(contiene(err, "Detectado en: EACOOR"), c.geometria.empty());
        EXPECT_EQ(store::estado_general.salida == store::kSalidaIrrecuperable, c.geometria.empty());
        EXPECT_EQ(analysis::estado_analisis.fallidos, fallidos + (c.geometria.empty() ? 0 : 1));
        if (!c.geometria.empty()) {
            const auto avs = registros.avs();
            EXPECT_TRUE(contiene(avs, "** ERROR ** Diseño sin geometría en el nudo 2:"))
                << ::testing::PrintToString(avs);
            EXPECT_TRUE(contiene(avs, "   " + c.geometria)) << ::testing::PrintToString(avs);
        }
        EXPECT_EQ(m.IVCN, codigos);
        if (c.coordenadas_intactas) {
            EXPECT_EQ(m.COOR, coordenadas);
        }
    }
}

// The arrays of the design-data reader found in the store: node 2 mirrors node 1, whose X is design
// coordinate 1 = 2 v1 (NCD 1, T 1, F 1).
TEST(EACOOR, FromTheStoreArrays) {
    prueba::reinicia_todo();
    prueba::prefijo_programa();
    Modelo m(2, 2);
    m.directa(1, 1, 1);
    m.simetrica(2, 1, 4, 1);
    prueba::crea_array<double>(catalogues::kVariablesDiseno, {1.25}, 1);
    prueba::crea_array<double>(model::kCoor, {0, 0, 3, 4}, 2, 2);
    prueba::crea_array<float>(design::kSumaCoordenada, {0.0f}, 1);
    prueba::crea_array<float>(design::kFactorCoordenada, {2.0f}, 1, 1);
    prueba::crea_array<std::int32_t>(design::kVariableCoordenada, {1}, 1, 1, 1);
    prueba::crea_array<float>(design::kExponenteCoordenada, {1.0f}, 1, 1, 1);
    prueba::crea_array<std::int32_t>(design::kGeneracionNudos, m.IVCN, 2, 6);
    prueba::crea_array<double>(design::kValorCoordenadas, {}, 1);
    design::DatosCoordenadas datos;
    ASSERT_EQ(design::busca_coordenadas(datos), 0);
    EXPECT_EQ(datos.NU, 2);
    EXPECT_EQ(datos.NDIM, 2);
    design::EACOOR(datos);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::lee_array<double>(model::kCoor), (std::vector<double>{2.5, -2.5, 3, 4}));
    EXPECT_EQ(prueba::lee_array<std::int32_t>(design::kGeneracionNudos), m.IVCN);
    ASSERT_EQ(store::BORRA(design::kValorCoordenadas), 0);
    EXPECT_EQ(design::busca_coordenadas(datos), 1);
}

}  // namespace

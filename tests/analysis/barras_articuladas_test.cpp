// tests/analysis/barras_articuladas_test.cpp: pin-jointed bar matrices (MRBNAE through the element-matrix
// stage) against the closed form of a 3-4-5 bar worked by hand: location column, direction row, axial-force
// row, local and global stiffness, the stored length, the geometric stiffness (N / L)(I - c c^T), and the
// warnings and refusals of bad data.
#include "analysis/barras_articuladas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/matrices_elementos.h"
#include "tests/analysis/matrices_prueba.h"

namespace {

using prueba::EntornoMatrices;
using prueba::GrupoMotor;
using prueba::NudoMotor;

// Node 1 at the origin (internal 1), node 2 at (3, 4, 0) (internal 2): D = 5, c = (X1 - X2)/D =
// (-0.6, -0.8, 0). E A = 200 x 0.5 = 100, L = 5: k = 20.
const std::vector<NudoMotor> kNudos = {{1, 0.0, 0.0, 0.0}, {2, 3.0, 4.0, 0.0}, {3, 3.0, 4.0, 0.0}};
const std::vector<prueba::Material> kMateriales = {{200.0, 80.0, 0.3}};
const std::vector<prueba::Propiedad> kPropiedades = {{0.5, 0.0, 0.0, 0.0, 0.0, 0.0}};

void barra(EntornoMatrices& x, std::vector<std::int32_t> fila,
           const std::vector<prueba::Material>& materiales = kMateriales,
           const std::vector<prueba::Propiedad>& propiedades = kPropiedades) {
    x.modelo(kNudos, {GrupoMotor{1, 2, {fila}}}, materiales, propiedades, 4);
}

TEST(MRBNAE, BarraTresCuatroCinco) {
    EntornoMatrices x;
    barra(x, {1, 2, 1, 1});
    ASSERT_EQ(analysis::mrELEMS(), 0);
    EXPECT_FALSE(x.hay_ieri());  // one group within one block: the matrices stay in the store
    EXPECT_EQ(prueba::arreglo<std::int32_t>(analysis::kMl).size(), 24U);  // 6 x NBLOX
    const auto ml = prueba::arreglo<std::int32_t>(analysis::kMl);
    EXPECT_EQ(std::vector<std::int32_t>(ml.begin(), ml.begin() + 6),
              (std::vector<std::int32_t>{1, 2, 3, 7, 8, 9}));
    const auto st = prueba::arreglo<double>(analysis::kSt);
    const double st_esperado[] = {-0.6, -0.8, 0.0, 0.6, 0.8, 0.0};
    const auto stri = prueba::arreglo<double>(analysis::kStri);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(st[i], st_esperado[i], 1e-15) << i;
        EXPECT_NEAR(stri[i], 20.0 * st_esperado[i], 1e-13) << i;
    }
    const auto ril = prueba::arreglo<double>(analysis::kRil);
    for (std::size_t i = 0; i < 21; ++i) {
        const double esperado = i == 0 || i == 15 ? 20.0 : i == 3 ? -20.0 : 0.0;
        EXPECT_DOUBLE_EQ(ril[i], esperado) << "RIL(" << i + 1 << ")";
    }
    // RIG = k [c c^T, -c c^T; -c c^T, c c^T]
    const auto rig = prueba::arreglo<double>(analysis::kRig);
    struct Entrada {
        int i, j;
        double valor;
    };
    const Entrada entradas[] = {{1, 1, 7.2},  {1, 2, 9.6},   {2, 2, 12.8}, {1, 4, -7.2}, {1, 5, -9.6},
                                {2, 4, -9.6}, {2, 5, -12.8}, {4, 4, 7.2},  {5, 5, 12.8}, {4, 5, 9.6},
                                {3, 3, 0.0},  {3, 6, 0.0},   {6, 6, 0.0}};
    for (const Entrada& en : entradas)
        EXPECT_NEAR(prueba::empaquetada(rig, 6, 1, en.i, en.j), en.valor, 1e-12) << en.i << "," << en.j;
    EXPECT_TRUE(x.registros.avs().empty());
    EXPECT_TRUE(x.registros.err().empty());
}

// The stiffness takes the stored length, the direction the coordinates.
TEST(MRBNAE, LongitudAlmacenada) {
    EntornoMatrices x;
    barra(x, {1, 2, 1, 1});
    EntornoMatrices::pon_longitud(1, 10.0);
    ASSERT_EQ(analysis::mrELEMS(), 0);
    EXPECT_DOUBLE_EQ(prueba::arreglo<double>(analysis::kRil)[0], 10.0);
    EXPECT_NEAR(prueba::arreglo<double>(analysis::kSt)[0], -0.6, 1e-15);
    EXPECT_NEAR(prueba::empaquetada(prueba::arreglo<double>(analysis::kRig), 6, 1, 1, 2), 4.8, 1e-12);
}

// A tension N = 10 adds (N / L)(I - c c^T) = 2 [0.64 -0.48 0; -0.48 0.36 0; 0 0 1] to the diagonal blocks
// and subtracts it from the off-diagonal block; N = 0 leaves the elastic matrix. ESF_A(1, 1, e) is the
// axial end force at the first end, minus the tension.
TEST(MRBNAE, RigidezGeometrica) {
    struct Caso {
        const char* id;
        const char* tipan;
        double esfuerzo;  // ESF_A(1, 1, 1)
        double g11, g12, g33;
    };
    const Caso casos[] = {{"tension", "NOLI", -10.0, 1.28, -0.96, 2.0},
                          {"compression", "ESTG", 10.0, -1.28, 0.96, -2.0},
                          {"N = 0", "NOLI", 0.0, 0.0, 0.0, 0.0},
                          {"linear analysis", "LINE", -10.0, 0.0, 0.0, 0.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        barra(x, {1, 2, 1, 1});
        EntornoMatrices::pon_esfuerzos(2, 2, {{c.esfuerzo}}, "FEST");
        store::params_analisis.TIPAN = c.tipan;
        ASSERT_EQ(analysis::mrELEMS(), 0);
        const auto rig = prueba::arreglo<double>(analysis::kRig);
        const auto en = [&](int i, int j) { return prueba::empaquetada(rig, 6, 1, i, j); };
        EXPECT_NEAR(en(1, 1), 7.2 + c.g11, 1e-12);
        EXPECT_NEAR(en(4, 4), 7.2 + c.g11, 1e-12);
        EXPECT_NEAR(en(1, 2), 9.6 + c.g12, 1e-12);
        EXPECT_NEAR(en(1, 4), -7.2 - c.g11, 1e-12);
        EXPECT_NEAR(en(1, 5), -9.6 - c.g12, 1e-12);
        EXPECT_NEAR(en(2, 4), -9.6 - c.g12, 1e-12);
        EXPECT_NEAR(en(3, 3), c.g33, 1e-12);
        EXPECT_NEAR(en(3, 6), -c.g33, 1e-12);
        EXPECT_NEAR(en(6, 6), c.g33, 1e-12);
        EXPECT_NEAR(en(3, 4), 0.0, 1e-12);
        EXPECT_DOUBLE_EQ(prueba::arreglo<double>(analysis::kRil)[0], 20.0);  // the local matrix stays elastic
    }
}

// A negative modulus and a zero area are warnings (SEGUIR) and the matrices follow the values as they
// stand; a negative area is an error box, and the bar is still formed.
TEST(MRBNAE, AvisosDeModuloYArea) {
    struct Caso {
        const char* id;
        double E, A;
        double k;
        std::vector<std::string> avs, err;
    };
    const Caso casos[] = {
        {"E < 0",
         -200.0,
         0.5,
         -20.0,
         {" * ATENCION * en datos para el analisis", "   Módulo elasticidad negativo         -200",
          "    Para el elemento (     1)"},
         {}},
        {"A = 0",
         200.0,
         0.0,
         0.0,
         {" * ATENCION * en datos para el analisis", "  Área cero o negativa       .000  )",
          "    Para el elemento (     1)"},
         {}},
        {"A < 0",
         200.0,
         -0.5,
         -20.0,
         {},
         {" * ATENCION * en datos para el analisis", "  Área cero o negativa      -.500  )",
          "    Para el elemento (     1)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        barra(x, {1, 2, 1, 1}, {{c.E, 80.0, 0.3}}, {{c.A, 0, 0, 0, 0, 0}});
        ASSERT_EQ(analysis::mrELEMS(), 0);
        EXPECT_DOUBLE_EQ(prueba::arreglo<double>(analysis::kRil)[0], c.k);
        EXPECT_NEAR(prueba::empaquetada(prueba::arreglo<double>(analysis::kRig), 6, 1, 1, 1), 0.36 * c.k,
                    1e-12);
        for (const std::string& l : c.avs)
            EXPECT_TRUE(prueba::contiene(x.registros.avs(), l))
                << l << testing::PrintToString(x.registros.avs());
        for (const std::string& l : c.err)
            EXPECT_TRUE(prueba::contiene(x.registros.err(), l))
                << l << testing::PrintToString(x.registros.err());
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

// Refused bars fail their group (and the stage): coincident nodes, a stored length about 0, an undefined
// node, a material or property set outside its table. Nothing is read outside PROM and PROE, and no
// stiffness of the bar is formed.
TEST(MRBNAE, BarrasRechazadas) {
    struct Caso {
        const char* id;
        std::vector<std::int32_t> fila;
        double longitud;  // LONG(1) put in after the model, or -1 to keep the distance
        bool en_errores;  // the lines go to the errors file (else to the warnings file)
        std::vector<std::string> lineas;
        int iestado;
    };
    const Caso casos[] = {
        {"coincident nodes",
         {2, 3, 1, 1},
         -1.0,
         false,
         {"  * AVISO* en datos para el analisis", "    Existe un elemento (     1 )",
          "    con nudos coincidentes o muy próximos", "    Longitud elemento= 0.00000E+00"},
         0},
        {"zero stored length",
         {1, 2, 1, 1},
         0.0,
         false,
         {"    Existe un elemento (     1 )", "    Longitud elemento= 0.00000E+00"},
         0},
        {"undefined node",
         {1, 9, 1, 1},
         -1.0,
         true,
         {" ** ERROR ** en datos para analisis", "    Hay un nudo conectado al elemento          1",
          "    cuya numeracion interna esta fuera de rango (          9)"},
         0},
        {"material 0",
         {1, 2, 0, 1},
         -1.0,
         true,
         {" ** ERROR ** en datos para el análisis", "    Material fuera de rango (     0)",
          "    Para el elemento (     1)", "ERROR FATAL. Fin del programa"},
         1},
        {"material beyond NPM", {1, 2, 2, 1}, -1.0, true, {"    Material fuera de rango (     2)"}, 1},
        {"property set beyond NPG",
         {1, 2, 1, 3},
         -1.0,
         true,
         {" ** ERROR ** en datos para el análisis", "    Propiedades fuera de rango (     3)",
          "    Para el elemento (     1)"},
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        barra(x, c.fila);
        if (c.longitud >= 0.0) EntornoMatrices::pon_longitud(1, c.longitud);
        EXPECT_EQ(analysis::mrELEMS(), 1);
        const auto registros = c.en_errores ? x.registros.err() : x.registros.avs();
        for (const std::string& l : c.lineas)
            EXPECT_TRUE(prueba::contiene(registros, l)) << l << testing::PrintToString(registros);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        for (const double v : prueba::arreglo<double>(analysis::kRig)) EXPECT_EQ(v, 0.0);
        EXPECT_EQ(kit::sin_pantalla::texto_panel(analysis::kPanelMotor),
                  store::rellena("Error (2) en cálculo matrices rigidez elementos", 80));
    }
}

}  // namespace

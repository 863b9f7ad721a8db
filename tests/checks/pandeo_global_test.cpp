// tests/checks/pandeo_global_test.cpp: the global-buckling restrictions of macro-elements (MRESTPG_V,
// PANDGE, ESFMEP). Expected values by hand: omega as the root of the Perry-Robertson equation, length-
// weighted means of the bars' properties, the buckling stress of each moment case, one value per row of
// I_RPG in row order; and the failures (no macro-elements, bad rows, chain order, no room).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "catalogues/catalogues.h"
#include "checks/checks.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::ModeloAcero;
using prueba::Seccion;

constexpr double kE = 2.1e6, kS2 = 1600.0, kS3 = 2400.0;  // kp/cm2

// Macro-element 1: bars 1 (200 cm, A 10) and 2 (400 cm, A 16) along x, rigid-jointed, beta 0.5 in both
// planes: plane 1 radius 5 (lambda 60), plane 2 radius 3 (lambda 100); mean A = (200 x 10 + 400 x 16)
// / 600 = 14. Moduli: Wy 20 for My <= 0 and 10 for My > 0, Wz 25 and 10. Macro-element 2: a pin-jointed
// bar of 300 cm (A 10), beta 1 (plane 1 lambda 60, plane 2 lambda 100).
class PandeoGlobal : public prueba::PruebaAcero {
  protected:
    void SetUp() override {
        PruebaAcero::SetUp();
        m_.nudos = {{0, 0, 0}, {200, 0, 0}, {600, 0, 0}, {0, 100, 0}, {300, 100, 0}};
        m_.barras = {Barra{.n1 = 1, .n2 = 2, .conjunto = 1}, Barra{.n1 = 2, .n2 = 3, .conjunto = 2},
                     Barra{.n1 = 4, .n2 = 5, .rigida = false, .conjunto = 1}};
        // PROE holds the same areas and radii (Iy = A 3^2, Iz = A 5^2) and one modulus of 10 per axis
        m_.secciones = {Seccion{.A = 10.0, .Iy = 90.0, .Iz = 250.0, .E = kE, .sigc = kS2, .sigp = kS3},
                        Seccion{.A = 16.0, .Iy = 144.0, .Iz = 400.0, .E = kE, .sigc = kS2, .sigp = kS3}};
        m_.ncasos = 2;
        for (int c = 1; c <= 2; ++c)
            for (std::size_t b = 0; b < 3; ++b) m_.fuerza(b, c) = {.FX1 = -100.0, .FX2 = 100.0};  // tension
    }
    // Writes the model, the law kind of each set (TIPV; none when `leyes` is empty), PROPEP (when
    // `con_propep`), the macro-elements (LMEP zero: recomputed) and the rows of I_RPG.
    void escribe(std::vector<std::int32_t> imep, std::vector<std::int32_t> filas,
                 std::vector<std::string_view> leyes = {"VL_M", "VL_M"}, bool con_propep = true) {
        m_.escribe();
        ModeloAcero::prefijo("Pont", "rek ");
        if (!leyes.empty())
            ModeloAcero::textos<4>(catalogues::kTipoLey, 2,
                                   std::vector<store::Texto<4>>(leyes.begin(), leyes.end()));
        std::vector<double> propep(2 * 17, 0.0);
        const auto pon = [&](int p, int c, double v) {
            propep[static_cast<std::size_t>((c - 1) * 2 + p - 1)] = v;
        };
        for (int p = 1; p <= 2; ++p) {
            pon(p, 1, p == 1 ? 10.0 : 16.0);
            pon(p, 9, 20.0), pon(p, 10, 10.0), pon(p, 11, 25.0), pon(p, 12, 10.0);
            pon(p, 14, 3.0), pon(p, 15, 5.0);
        }
        if (con_propep) ModeloAcero::dobles(catalogues::kPropiedadesPrincipales, 2, 17, propep);
        ModeloAcero::enteros(checks::kNcd, 1, 1, {0});
        ModeloAcero::enteros(checks::kIRpg, static_cast<int>(filas.size() / 2), 2, filas);
        ModeloAcero::prefijo("####", "####");
        ModeloAcero::enteros(model::kNmep, 1, 1, {*std::ranges::max_element(imep)});
        ModeloAcero::enteros(model::kImep, 3, 1, imep);
        ASSERT_EQ(store::crea<float>(model::kBeta, 3, 2), 0);
        ASSERT_EQ(store::ESCMDR_A(model::kBeta, std::vector<float>{0.5f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f}), 0);
        ModeloAcero::dobles(model::kLmep, 3, 1, {0.0, 0.0, 0.0});
        ModeloAcero::prefijo("Pont", "rek ");
    }
    // Runs MRESTPG_V over all rows with room for `capacidad` values.
    int evalua(int nrpg, int capacidad = 10) {
        valores_.assign(static_cast<std::size_t>(capacidad), -99.0);
        desc_.assign(static_cast<std::size_t>(3 * capacidad), -1);
        int contador = 0;
        checks::MRESTPG_V(checks::SalidaRestricciones{valores_, desc_, capacidad, contador}, nrpg);
        ld_ = capacidad;
        return contador;
    }
    [[nodiscard]] std::array<std::int32_t, 3> descriptor(int k) const {
        const auto i = static_cast<std::size_t>(k - 1), ld = static_cast<std::size_t>(ld_);
        return {desc_[i], desc_[i + ld], desc_[i + 2 * ld]};
    }
    static double omega(double lambda) { return prueba::omega_perry(lambda, kE, kS3); }
    ModeloAcero m_;
    std::vector<double> valores_;
    std::vector<std::int32_t> desc_;
    int ld_ = 0;
};

TEST_F(PandeoGlobal, CasosDeMomentos) {
    const double w60 = omega(60.0), w100 = omega(100.0);
    ASSERT_LT(w60, w100);
    // mean axial force of macro-element 1: bar 1 -5000, bar 2 -7000 -> -6000; mean A 14
    const double n = 6000.0 / 14.0;
    struct Caso {
        const char* id;
        double MY1, MZ1, MY2, MZ2;  // end moments of bar 1
        double s;                   // buckling stress by hand
    };
    const Caso casos[] = {
        {"no moment", 0, 0, 0, 0, w100 * n},
        {"about z only: omega1 with 0.9 Mz/Wz", 0, 10000, 0, 0,
         std::max(w60 * n + 0.9 * 10000 / 10, w100 * n)},
        {"about z, negative: Wz for Mz <= 0", 0, 0, 0, 10000, std::max(w60 * n + 0.9 * 10000 / 25, w100 * n)},
        {"about y only: omega2 with 0.9 My/Wy", -10000, 0, 0, 0,
         std::max(w100 * n + 0.9 * 10000 / 10, w100 * n)},
        {"about y, negative: Wy for My <= 0", 0, 0, -10000, 0,
         std::max(w100 * n + 0.9 * 10000 / 20, w100 * n)},
        {"both axes: no 0.9", -10000, 10000, 0, 0, w100 * n + 10000.0 / 10 + 10000.0 / 10},
        {"small moment: pure compression governs", 0, 100, 0, 0,
         std::max(w60 * n + 0.9 * 100 / 10, w100 * n)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        registros_.emplace();
        m_.fuerza(0, 1) = {
            .FX1 = 5000.0, .MY1 = c.MY1, .MZ1 = c.MZ1, .FX2 = -5000.0, .MY2 = c.MY2, .MZ2 = c.MZ2};
        m_.fuerza(1, 1) = {.FX1 = 7000.0, .FX2 = -7000.0};
        escribe({1, 1, 2}, {1, 1});
        ASSERT_EQ(evalua(1), 1);
        EXPECT_NEAR(valores_[0], 1.0 - c.s / kS2, 1e-7);
        EXPECT_EQ(descriptor(1), (std::array<std::int32_t, 3>{5, 1, 1}));
        EXPECT_EQ(estado(), 0);
    }
    // the lengths were recomputed from the bars: 600 and 300
    ModeloAcero::prefijo("####", "####");
    EXPECT_DOUBLE_EQ(store::vista<double>(model::kLmep)[0], 600.0);
    EXPECT_DOUBLE_EQ(store::vista<double>(model::kLmep)[1], 300.0);
}

// Sets whose section is not a thin-walled one (an area law, or no design law) are read from PROE: A,
// the radii sqrt(Iy/A) = 3 and sqrt(Iz/A) = 5, one modulus of 10 about each axis for either sign of the
// moment. A "VL_M" set keeps its PROPEP row (Wz 25 for Mz <= 0) beside an area-law set.
TEST_F(PandeoGlobal, SeccionesSinParedDelgada) {
    const double w60 = omega(60.0), w100 = omega(100.0);
    const double n = 6000.0 / 14.0;  // macro-element 1: mean N -6000, mean A 14
    struct Caso {
        const char* id;
        std::vector<std::string_view> leyes;  // TIPV of sets 1 and 2 (empty: no design law)
        bool con_propep;
        int macro;   // macro-element restricted in case 1
        double MZ1;  // end moment of bar 1 about z
        double s;    // buckling stress by hand
    };
    const Caso casos[] = {
        {"area laws, no PROPEP: pin-jointed bar, lambda 100",
         {"AREA", "AREA"},
         false,
         2,
         0,
         w100 * 2000.0 / 10.0},
        {"area laws, no PROPEP: Mz > 0 with Wz 10",
         {"AREA", "AREA"},
         false,
         1,
         10000,
         std::max(w60 * n + 0.9 * 10000 / 10, w100 * n)},
        {"area laws beside a PROPEP of other sets: Mz <= 0 with Wz 10",
         {"AREA", "AREA"},
         true,
         1,
         -10000,
         std::max(w60 * n + 0.9 * 10000 / 10, w100 * n)},
        {"no design law: PROE", {}, false, 1, -10000, std::max(w60 * n + 0.9 * 10000 / 10, w100 * n)},
        {"VL_M set 1 (Wz 25) and area-law set 2 (Wz 10): mean (200 x 25 + 400 x 10) / 600 = 15",
         {"VL_M", "AREA"},
         true,
         1,
         -10000,
         std::max(w60 * n + 0.9 * 10000 / 15, w100 * n)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        registros_.emplace();
        m_.fuerza(0, 1) = {.FX1 = 5000.0, .MZ1 = c.MZ1, .FX2 = -5000.0};
        m_.fuerza(1, 1) = {.FX1 = 7000.0, .FX2 = -7000.0};
        m_.fuerza(2, 1) = {.FX1 = 2000.0, .FX2 = -2000.0};
        escribe({1, 1, 2}, {c.macro, 1}, c.leyes, c.con_propep);
        ASSERT_EQ(evalua(1), 1);
        EXPECT_NEAR(valores_[0], 1.0 - c.s / kS2, 1e-7);
        EXPECT_EQ(descriptor(1), (std::array<std::int32_t, 3>{5, c.macro, 1}));
        EXPECT_EQ(estado(), 0);
    }
}

TEST_F(PandeoGlobal, UnValorPorFilaEnOrden) {
    // case 1: macro-element 1 in tension, 2 (pin-jointed) compressed with FX1 = 2000 (N = -2000); case 2
    // everything in tension. Rows name macro-elements 2 then 1, case 1 then case 2.
    m_.fuerza(2, 1) = {.FX1 = 2000.0, .FX2 = -2000.0};
    escribe({1, 1, 2}, {2, 1, 2, 1, 1, 1, 2, 2});
    ASSERT_EQ(evalua(4), 4);
    const double esperado[] = {1.0 - omega(100.0) * 2000.0 / 10.0 / kS2, 1.0, 1.0, 1.0};
    const std::array<std::int32_t, 3> desc[] = {{5, 2, 1}, {5, 1, 1}, {5, 2, 2}, {5, 1, 2}};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(valores_[static_cast<std::size_t>(k - 1)], esperado[k - 1], 1e-7);
        EXPECT_EQ(descriptor(k), desc[k - 1]);
    }
    EXPECT_EQ(valores_[4], -99.0);
    EXPECT_EQ(estado(), 0);
    // room for two values only: two written, the third reported
    EXPECT_EQ(evalua(4, 2), 2);
    EXPECT_TRUE(contiene(err(), "No caben más restricciones"));
    EXPECT_EQ(estado(), 1);
}

TEST_F(PandeoGlobal, Fallos) {
    // elements of macro-element 1 that do not form a chain in element order (bars 1 and 3 do not touch)
    escribe({1, 2, 1}, {1, 2, 3, 1, 1, 1, 1, 3});  // rows (1, 1), (2, 1), (3, 1), (1, 3)
    EXPECT_EQ(evalua(4), 1);                       // row 2 (macro-element 2) only
    EXPECT_EQ(descriptor(1), (std::array<std::int32_t, 3>{5, 2, 1}));
    EXPECT_TRUE(contiene(err(), "**ERROR** en detección de los"));
    EXPECT_TRUE(contiene(err(), "extremos del macroelemento"));
    EXPECT_TRUE(contiene(err(), "Fila de restricción de pandeo global"));  // rows 3 and 4
    EXPECT_EQ(estado(), 1);
    // no row to evaluate
    EXPECT_EQ(evalua(0), 0);
    EXPECT_TRUE(contiene(err(), "           pandeo global es  <=  cero"));
    EXPECT_EQ(estado(), 1);
    // no macro-element
    ModeloAcero::prefijo("####", "####");
    ASSERT_EQ(store::ESCMDE(model::kNmep, 0), 0);
    ModeloAcero::prefijo("Pont", "rek ");
    EXPECT_EQ(evalua(4), 0);
    EXPECT_TRUE(caja_con("Num. macroelementos pandeo <= 0"));
    EXPECT_EQ(estado(), 1);
}

}  // namespace

// tests/view3d/modelo_dibujo_test.cpp: the deletion of the display model, the model box and the value
// labels of the display items.
#include <string>
#include <vector>

#include "tests/support/soporte.h"
#include "tests/view3d/modelo_prueba.h"
#include "view3d/view3d.h"

namespace {

// Shared by the three suites below through aliases. The view's blocks are globals, so they are
// reset before each test and again after it; otherwise counts or a box set by one test would reach
// the next.
class PruebaArrays : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        prueba::reinicia_vista();
        ASSERT_EQ(store::PONPREF("####", "####"), 0);
    }
    void TearDown() override { prueba::reinicia_vista(); }
    // Values are copied in storage order, so they come grouped by coordinate: {2, 2, 3, 3, -1, -1}
    // gives n = 2 and twice the point (2, 3, -1). The length must be a multiple of 3, since n is
    // truncated while the copy takes every value.
    static void puntos(const std::vector<float>& xyz) {  // CPUN of n points, x column, y column, z column
        const int n = static_cast<int>(xyz.size() / 3);
        ASSERT_EQ(store::crea<float>(view3d::kCpun, n, 3), 0);
        const auto c = store::vista<float>(view3d::kCpun);
        std::copy(xyz.begin(), xyz.end(), c.begin());
    }
};

using BorraModelo = PruebaArrays;
using MCajaCentro = PruebaArrays;
using TextoValor = PruebaArrays;

TEST_F(BorraModelo, DeletesTheFourFamiliesOnly) {
    prueba::Registros registros;
    auto& a = view3d::ajustes_dibujo;
    // Counts set with no arrays behind them: they must return to zero even when there is nothing
    // to delete, and without an error line.
    a.NPUN = 3, a.NLIN = 2, a.NPOL = 1, a.NIPO = 4;
    view3d::BorraModelo();  // nothing to delete
    EXPECT_EQ(a.NPUN + a.NLIN + a.NPOL + a.NIPO, 0);
    EXPECT_TRUE(registros.err().empty());
    // The counts are still zero here, so the second call has to find the arrays by their
    // existence, not by the counts.
    ASSERT_EQ(store::crea<std::int32_t>(view3d::kNupu, 3), 0);
    ASSERT_EQ(store::crea<std::int32_t>(view3d::kNuli, 3), 0);
    ASSERT_EQ(store::crea<float>(view3d::kVapo, 1, 9), 0);
    ASSERT_EQ(store::crea<std::int32_t>(view3d::kInpe, 2, 6, 4), 0);
    ASSERT_EQ(store::crea<std::int32_t>(view3d::kEtpe, 2), 0);
    ASSERT_EQ(store::crea<std::int32_t>("OTRO", 2), 0);
    view3d::BorraModelo();
    for (const std::string_view n : {view3d::kNupu.vista(), view3d::kNuli.vista(), view3d::kVapo.vista(),
                                     view3d::kInpe.vista(), view3d::kEtpe.vista()})
        EXPECT_FALSE(store::EXISTE_B(n)) << n;
    EXPECT_TRUE(store::EXISTE_B("OTRO"));
}

TEST_F(MCajaCentro, BoxOfThePoints) {
    auto& a = view3d::ajustes_dibujo;
    view3d::MCajaCentro();  // no CPUN: the box stays
    EXPECT_EQ(a.Caja.LADMAX, 0.0);
    puntos({2, 2, 3, 3, -1, -1});  // two coincident points
    view3d::MCajaCentro();
    EXPECT_EQ(a.Caja.XCEN, 2.0);
    EXPECT_EQ(a.Caja.YCEN, 3.0);
    EXPECT_EQ(a.Caja.ZCEN, -1.0);
    EXPECT_EQ(a.Caja.LADMAX, 0.0);
    // Frees the name so that puntos can create it again, now with three rows instead of two.
    ASSERT_EQ(store::BORRA(view3d::kCpun), 0);
    puntos({0, 4, 1, -2, 1, 0, 0, 0, 6});  // x 0 4 1, y -2 1 0, z 0 0 6
    view3d::MCajaCentro();
    const auto& c = a.Caja;
    EXPECT_EQ((std::array<double, 6>{c.XMIN, c.XMAX, c.YMIN, c.YMAX, c.ZMIN, c.ZMAX}),
              (std::array<double, 6>{0, 4, -2, 1, 0, 6}));
    // The centre is midway between the extremes, not the mean of the points: x gives (0 + 4) / 2 =
    // 2, where the mean would be 5/3.
    EXPECT_EQ((std::array<double, 3>{c.XCEN, c.YCEN, c.ZCEN}), (std::array<double, 3>{2, -0.5, 3}));
    EXPECT_EQ((std::array<double, 3>{c.LADOX, c.LADOY, c.LADOZ}), (std::array<double, 3>{4, 3, 6}));
    EXPECT_EQ(c.LADMAX, 6.0);
    EXPECT_EQ(a.DimensionModelo, 6.0);
    // Mean of the three sides, (4 + 3 + 6) / 3.
    EXPECT_NEAR(a.TamanoModelo, 13.0 / 3.0, 1e-12);
}

// Labels: 6 decimals below 1, 3 below the limit (1000; 10000 for section properties), 1 above.
TEST_F(TextoValor, DecimalsByMagnitude) {
    struct Caso {
        float valor, limite;
        const char* texto;
    };
    // The magnitude decides, not the sign: -10000 gets one decimal and fills all eight characters.
    // The zero before the point is dropped, which lets -.250000 fit.
    const Caso casos[] = {{0.5f, 1000, ".500000 "},  {-0.25f, 1000, "-.250000"}, {2.5f, 1000, "2.500   "},
                          {5000, 1000, "5000.0  "},  {5000, 10000, "5000.000"},  {0, 1000, ".000000 "},
                          {-10000, 1000, "-10000.0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        store::Texto<8> t;
        ASSERT_EQ(view3d::texto_valor(c.valor, c.limite, t), 0);
        EXPECT_EQ(std::string(t.vista()), std::string(c.texto));
    }
    EXPECT_EQ(std::string(view3d::texto_entero(12).vista()), "12      ");
}

}  // namespace

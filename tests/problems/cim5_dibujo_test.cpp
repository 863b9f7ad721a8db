// Tests of problems/cim5_dibujo.cpp through mg_PU: the footing of the worked design drawn flat (63 points,
// 65 lines, no polygon, no solid) with its points against the design's dimensions; the layout kept for a
// second, larger design; a new model load framing the drawing anew; overhangs of zero drawing the
// outlines on top of each other.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogues/propiedades_seccion.h"
#include "model/model.h"
#include "tests/problems/cim5_prueba.h"
#include "tests/problems/dibujo_prueba.h"
#include "view3d/view3d.h"

namespace {

using prueba::compartido;
using prueba::forma;
using A = std::array<int, 3>;
using P = std::array<float, 3>;

class DIB_CIM5 : public prueba::PruebaCim5 {
  protected:
    void SetUp() override {
        prueba::PruebaCim5::SetUp();
        view3d::IniPaletas();
        lee(prueba::secciones_cim5());
        EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    // Writes the design into VDIS and draws it; mg_PU's status.
    static int dibuja(const std::vector<double>& diseno) {
        const store::PrefijoPrestado pk("Pont", "rek ");
        if (!store::EXISTE_B(catalogues::kVariablesDiseno)) {
            EXPECT_EQ(store::crea<double>(catalogues::kVariablesDiseno, static_cast<int>(diseno.size())), 0);
        }
        EXPECT_EQ(store::ESCMDD_A(catalogues::kVariablesDiseno, diseno), 0);
        return problems::mg_PU();
    }
    // Whether point p lies at q (the layout is kept in single precision).
    static ::testing::AssertionResult en(int p, const P& q) {
        const P a = punto(p);
        for (std::size_t i = 0; i < 3; ++i)
            if (std::fabs(a[i] - q[i]) > 1e-5f)
                return ::testing::AssertionFailure()
                       << "point " << p << " at " << a[0] << ", " << a[1] << ", " << a[2];
        return ::testing::AssertionSuccess();
    }
    static P punto(int p) {
        const auto c = compartido<float>(view3d::kCpun);
        const std::size_t n = c.size() / 3, i = static_cast<std::size_t>(p - 1);
        return {c[i], c[n + i], c[2 * n + i]};
    }
};

TEST_F(DIB_CIM5, PlantaYAlzadosDelDisenoDelEjemplo) {
    ASSERT_EQ(dibuja(prueba::diseno_cim5()), 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(forma(view3d::kCpun), (A{63, 3, 1}));
    EXPECT_EQ(forma(view3d::kLins)[0], 65);
    EXPECT_EQ(forma(view3d::kIpol), (A{0, 0, 0}));
    EXPECT_EQ(forma(view3d::kInpe), (A{0, 0, 0}));
    EXPECT_EQ(view3d::ajustes_dibujo.NPUN, 63);
    EXPECT_EQ(view3d::ajustes_dibujo.NLIN, 65);
    // G = a1 + b1 = 4.4: the plan centred at (1.1, 1.1), the elevations' base at 2.2 + 0.66 = 2.86.
    EXPECT_TRUE(en(1, P{0, 0, 0}));
    EXPECT_TRUE(en(12, P{2.2f, 2.2f, 0}));
    EXPECT_TRUE(en(5, P{0.8f, 0.8f, 0}));
    EXPECT_FLOAT_EQ(punto(18)[1], 2.86f);
    EXPECT_FLOAT_EQ(punto(28)[1], 2.86f + 0.4f + 0.3f + 2.0f);  // ground level: t1 + t2 + t3 above
    EXPECT_FLOAT_EQ(punto(32)[1], 2.86f + 2.7f + 0.3f + 0.2f);  // the pyramid's apex
    EXPECT_FLOAT_EQ(punto(35)[0], 2.2f + 0.66f);                // yz elevation beside the xz one
    EXPECT_FLOAT_EQ(punto(34)[1], punto(33)[1] - 1.5f);         // the anchor stub, LANCMIN, vertical
    EXPECT_TRUE(en(58, P{3.08f, 0, 0}));                        // frame box at 0.7 G
    EXPECT_FLOAT_EQ(punto(60)[0], 3.08f + 1.98f);
    const auto lins = compartido<std::int32_t>(view3d::kLins);
    const auto itli = compartido<std::int32_t>(view3d::kItli);
    const auto icli = compartido<std::int32_t>(view3d::kIcli);
    const std::size_t n = lins.size() / 3;
    const struct {
        int linea, p1, p2, tipo, color;
    } lineas[] = {{1, 1, 2, 1, 2},     {21, 6, 14, 1, 2},  {22, 18, 19, 1, 2}, {53, 48, 49, 1, 2},
                  {54, 28, 52, 1, 14}, {58, 33, 34, 4, 5}, {61, 17, 57, 3, 7}, {65, 61, 58, 1, 3}};
    for (const auto& l : lineas) {
        SCOPED_TRACE(l.linea);
        const auto i = static_cast<std::size_t>(l.linea - 1);
        EXPECT_EQ(lins[i], l.p1);
        EXPECT_EQ(lins[n + i], l.p2);
        EXPECT_EQ(itli[i], l.tipo);
        EXPECT_EQ(icli[i], l.color);
        EXPECT_EQ(icli[n + i], l.color);
    }
    const auto nupu = compartido<std::int32_t>(view3d::kNupu);
    EXPECT_EQ(nupu[62], 63);
}

TEST_F(DIB_CIM5, ElSegundoDisenoConservaLaDisposicionYUnModeloNuevoLaRehace) {
    ASSERT_EQ(dibuja(prueba::diseno_cim5()), 0);
    const P esquina = punto(62), marco = punto(58);
    auto grande = prueba::diseno_cim5();
    grande[0] = grande[1] = 1.0;  // a1 = b1 = 3.2
    ASSERT_EQ(dibuja(grande), 0);
    EXPECT_EQ(punto(62), esquina);
    EXPECT_EQ(punto(58), marco);
    EXPECT_TRUE(en(1, P{-0.5f, -0.5f, 0}));  // the plan keeps its centre (1.1, 1.1)
    // A model load (the new-model hook) frames the next drawing anew.
    model::ganchos_modelo.levanta_modelo_nuevo();
    ASSERT_EQ(dibuja(grande), 0);
    EXPECT_TRUE(en(1, P{0, 0, 0}));
    EXPECT_NE(punto(62), esquina);
}

TEST_F(DIB_CIM5, VuelosNulosSuperponenLosContornos) {
    auto x = prueba::diseno_cim5();
    x[0] = x[1] = x[3] = x[4] = 0.0;
    ASSERT_EQ(dibuja(x), 0);
    for (const int p : {1, 3, 5}) EXPECT_TRUE(en(p, P{0, 0, 0}));
    for (const int p : {12, 10, 8}) EXPECT_TRUE(en(p, P{0.6f, 0.6f, 0}));
}

}  // namespace

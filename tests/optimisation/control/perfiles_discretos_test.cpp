// The discrete profile design on the catalogue variant of the example truss (celosia_vdisc.ptk, areas
// from the equal-leg angles of Perfiles/L.PER): the continuous optimum (2.0 and 1.3 cm2, the fully
// stressed areas of the statically determinate truss) is turned into angles, each bar on the lightest angle
// whose area reaches N / sigma_a (read from the range file by the test). Then the rounding order of a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/control/celosia_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;

// The lightest area of the range L not below `minimo`, as the range file gives it.
double area_mas_ligera(double minimo) { return prueba_control::mas_ligero(minimo).area; }

class MVDISC : public prueba_control::CelosiaCatalogo {
  protected:
    void SetUp() override {
        CelosiaCatalogo::SetUp();
        ASSERT_EQ(store::ESCMDL(problema::kSRDiscreto, true), 0);
        ASSERT_EQ(store::ESCMDD(problema::kTolerancia, 1e-6), 0);
        // SRDISC as every redraw of the run finds it.
        control::servicios_redibujo.DIBFUNSG = [this] {
            bool v = false;
            static_cast<void>(store::LECMDL(problema::kSRDiscreto, v));
            srdisc_.push_back(v);
        };
    }
    void TearDown() override {
        control::reinicia_servicios_redibujo();
        CelosiaCatalogo::TearDown();
    }
    static bool logico(std::string_view nombre) {
        bool v = false;
        EXPECT_EQ(store::LECMDL(nombre, v), 0);
        return v;
    }
    std::vector<bool> srdisc_;
};

TEST_F(MVDISC, IterativoLlevaCadaBarraAlAngularMasLigero) {
    const std::size_t antes = rst().size();
    control::MVDISC(0, {mp::MPCONTI, mp::MPCONTI_PM});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], area_mas_ligera(2.0), 1e-9);
    EXPECT_NEAR(a[1], area_mas_ligera(1.3), 1e-9);
    // The model keeps its catalogue profiles; the lower bounds stay on them.
    EXPECT_TRUE(logico(design::kPerfilesDiscretos));
    EXPECT_EQ(lee<std::int32_t>(design::kCaminoPropiedad), (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(lee<double>(design::kMinimosDiseno), a);
    EXPECT_EQ(store::contadores_optim.diseno_discreto, 1);
    for (const store::Nombre& n :
         {control::kObjetivoContinuo, control::kDisenoContinuo, control::kOrdenDiscretas,
          control::kIncrementoEstimado, control::kNumeroDiscretas}) {
        EXPECT_FALSE(store::EXISTE_B(n)) << n.vista();
    }
    // The stress-ratio settings are off while the passes run and put back at the end.
    ASSERT_FALSE(srdisc_.empty());
    EXPECT_TRUE(srdisc_.front());  // the continuous optimisation
    EXPECT_NE(std::find(srdisc_.begin(), srdisc_.end(), false), srdisc_.end());  // the passes
    EXPECT_TRUE(logico(problema::kSRDiscreto));
    const Lineas l = rst_desde(antes);
    EXPECT_TRUE(prueba::contiene_texto(l, " Obtenida una posible solucion discreta"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Discretización:    1"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Numero de propiedades discretas                 2"));
    // The row of bar 1 ends its three values with v_disc. (D14.6), then the percentages and "discreta".
    const std::string v_disc = fileio::edita_d(area_mas_ligera(2.0), 14, 6);
    bool fila = false;
    for (const std::string& r : l)
        fila = fila || (r.starts_with("    1") && r.size() > 47 && r.substr(33, 14) == v_disc &&
                        r.find("discreta") != std::string::npos);
    EXPECT_TRUE(fila) << v_disc;
}

// The one-shot type rounds the continuous optimum up, dumps the property sets and leaves the stress-ratio
// settings as they were, also during the run. Its result is the rounded design: the volume 500 A1 + 1300 A2
// of the angles (not the continuous 2690).
TEST_F(MVDISC, UnaPasadaRedondeaHaciaArriba) {
    control::MVDISC(1, {mp::MPCONTI, mp::MPCONTI_PM});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], area_mas_ligera(2.0), 1e-9);
    EXPECT_NEAR(a[1], area_mas_ligera(1.3), 1e-9);
    const double volumen = 500.0 * area_mas_ligera(2.0) + 1300.0 * area_mas_ligera(1.3);
    EXPECT_GT(volumen, 2690.0 + 1.0);
    EXPECT_NEAR(lee<double>(control::kValorObjetivo)[0], volumen, 1e-9 * volumen);
    EXPECT_TRUE(logico(problema::kSRDiscreto));
    for (const bool v : srdisc_) EXPECT_TRUE(v);
    EXPECT_TRUE(prueba::contiene_texto(evd_ya(), " Discretización de Perfiles (RoundUp)"));
    EXPECT_FALSE(store::EXISTE_B(control::kPerfilSuperior));
}

// The order of the rounding: the continuous properties by ascending VINC, equal ones by kpd within one scan.
TEST(orden_redondeo, PorIncrementoEstimado) {
    struct Caso {
        const char* id;
        std::vector<double> vinc;
        std::vector<std::int32_t> indpd;
        int nfix;
        std::vector<int> orden;
        std::vector<std::int32_t> indpd_final;
    };
    const Caso casos[] = {
        {"4, 1, 1", {4.0, 1.0, 1.0}, {0, 0, 0}, 0, {2, 3, 1}, {3, 1, 2}},
        {"con una fija", {1.0, 0.5, 3.0, 2.0}, {0, 1, 0, 0}, 1, {1, 4, 3}, {2, 1, 4, 3}},
        {"todas fijas", {1.0, 2.0}, {1, 2}, 2, {}, {1, 2}},
        {"ninguna", {}, {}, 0, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        std::vector<std::int32_t> indpd = c.indpd;
        EXPECT_EQ(control::orden_redondeo(c.vinc, indpd, c.nfix), c.orden);
        EXPECT_EQ(indpd, c.indpd_final);
    }
}

}  // namespace

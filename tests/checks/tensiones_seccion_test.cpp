// tests/checks/tensiones_seccion_test.cpp: the stresses at points of a thin-walled section (CALTEN) and
// the driver that makes its work arrays (MPTENS). The section is the mid-line double T with flanges
// 200 x 10 and web 400 x 8 (mm, N): A = 7200 mm2, Iy = 2 (2000) 200^2 + 8 400^3/12 = 2.0267e8 mm4 (plus
// the flanges' own 2 x 200 x 10^3/12, since the section is made of rectangles on the mid-line),
// It = sum L t^3/3 = 201,600 mm4. References: Navier sigma = My z / Iy; Jourawski tau = V Q / (I t) with Q
// the static moment of the part cut off (web centre Q = 560,000, web at the junction 400,000, half flange
// at the junction 200,000 mm3); Saint-Venant tau = T t / It at the face of a plate of thickness t.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "checks/checks.h"
#include "store/store.h"
#include "tests/catalogues/diseno_prueba.h"
#include "tests/checks/acero_prueba.h"

namespace {

// Iy with the plates as rectangles t x L on the mid-line (the flanges' own 200 x 10^3 / 12 included)
constexpr double kIy =
    2.0 * (2000.0 * 200.0 * 200.0 + 200.0 * 1000.0 / 12.0) + 8.0 * 400.0 * 400.0 * 400.0 / 12.0;
constexpr double kIt = 4.0 * 100.0 * 1000.0 / 3.0 + 400.0 * 512.0 / 3.0;
constexpr double kV = 1.0e5;  // N

constexpr std::array<std::string_view, 15> kNombres = {"ORDTEN", "VECTEN", "POSPUN", "PUNT",  "LONGE",
                                                       "DIST",   "VLOC",   "AREAI",  "COORY", "COORZ",
                                                       "GRAFA",  "GRAFB",  "ESTNUD", "SYELE", "SZELE"};

// The double T as design property 1 ("DTDS": h 410, b 200, tf 10, tw 8) with its properties computed.
class Tensiones : public prueba::PruebaAcero {
  protected:
    void SetUp() override {
        PruebaAcero::SetUp();
        std::vector<double> vdis;
        auto t = prueba::dimensiones_perfil({410.0, 200.0, 10.0, 8.0}, vdis);
        prueba::crea_diseno({{"VL_M", "DTDS", t}}, vdis);
        ASSERT_EQ(store::crea<store::Texto<4>>(catalogues::kOrdenesPropiedades, 5), 0);
        for (auto& o : store::vista<store::Texto<4>>(catalogues::kOrdenesPropiedades)) o = "****";
        store::vista<store::Texto<4>>(catalogues::kOrdenesPropiedades)[0] = "TODO";
        catalogues::MPPROP(1);
        ASSERT_EQ(store::BORRA(catalogues::kOrdenesPropiedades), 0);
        ASSERT_EQ(estado(), 0);
        // the fixture itself against the hand values
        ASSERT_NEAR(prueba::celda("PROPEP", 1, 1, 1), 7200.0, 1e-9);
        ASSERT_NEAR(prueba::celda("PROPEP", 1, 1, 5), kIy, 1e-7 * kIy);  // 1/12 held in single precision
        ASSERT_NEAR(prueba::celda("PROPEP", 1, 1, 4), kIt, 1e-6);
    }
    // MPTENS at one point (reference axes) for forces N, Vy, Vz, T, My, Mz in principal axes.
    static std::array<double, 4> en(double y, double z, std::array<double, 6> f) {
        std::array<double, 4> t{-1, -1, -1, -1};
        checks::MPTENS(1, f, "SEJPRI", t, "PUNT", y, z, "SEJREF");
        return t;
    }
};

TEST_F(Tensiones, NavierJourawskiSaintVenant) {
    struct Caso {
        const char* id;
        double y, z;
        std::array<double, 6> f;
        int componente;  // 0 TNORM, 1 TCORT, 2 TTORS
        double esperado;
    };
    const Caso casos[] = {
        {"web centre, V", 100.0, 200.0, {0, 0, kV, 0, 0, 0}, 1, kV * 560000.0 / (kIy * 8.0)},
        {"web at the junction, V", 100.0, 0.0, {0, 0, kV, 0, 0, 0}, 1, kV * 400000.0 / (kIy * 8.0)},
        {"flange at the junction, V", 99.9999, 0.0, {0, 0, kV, 0, 0, 0}, 1, kV * 200000.0 / (kIy * 10.0)},
        {"top flange, My", 50.0, 400.0, {0, 0, 0, 0, 1.0e8, 0}, 0, 1.0e8 * 200.0 / kIy},
        {"bottom flange, My", 150.0, 0.0, {0, 0, 0, 0, 1.0e8, 0}, 0, -1.0e8 * 200.0 / kIy},
        {"axial force", 100.0, 300.0, {7200.0, 0, 0, 0, 0, 0}, 0, 1.0},
        {"web face, T", 104.0, 200.0, {0, 0, 0, 1.0e6, 0, 0}, 2, 1.0e6 * 8.0 / kIt},
        {"flange face, T", 30.0, 405.0, {0, 0, 0, 1.0e6, 0, 0}, 2, 1.0e6 * 10.0 / kIt},
        {"mid-line, T", 100.0, 250.0, {0, 0, 0, 1.0e6, 0, 0}, 2, 0.0},
    };
    EXPECT_NEAR(kV * 560000.0 / (kIy * 8.0), 34.54, 0.01);
    EXPECT_NEAR(kV * 400000.0 / (kIy * 8.0), 24.67, 0.01);
    EXPECT_NEAR(kV * 200000.0 / (kIy * 10.0), 9.87, 0.01);
    EXPECT_NEAR(1.0e8 * 200.0 / kIy, 98.68, 0.02);
    EXPECT_NEAR(1.0e6 * 8.0 / kIt, 39.68, 0.005);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const auto t = en(c.y, c.z, c.f);
        const auto k = static_cast<std::size_t>(c.componente);
        EXPECT_NEAR(c.componente == 0 ? t[k] : std::abs(t[k]), c.esperado,
                    1e-6 * std::max(1.0, c.esperado) + 1e-4);
        for (std::size_t j = 0; j < 3; ++j)
            if (j != k) {
                EXPECT_NEAR(t[j], 0.0, 1e-9);
            }
        EXPECT_NEAR(t[3], std::sqrt(t[0] * t[0] + 3.0 * (t[1] + t[2]) * (t[1] + t[2])), 1e-9);
    }
    // shear and bending together: TEVM = sqrt(sigma^2 + 3 tau^2) at the web just below the top flange
    const auto t = en(100.0, 300.0, {0, 0, kV, 0, 1.0e8, 0});
    const double s = 1.0e8 * 100.0 / kIy, q = 2000.0 * 200.0 + 8.0 * 100.0 * 150.0;
    EXPECT_NEAR(t[0], s, 1e-7 * s);
    EXPECT_NEAR(std::abs(t[1]), kV * q / (kIy * 8.0), 1e-6);
    EXPECT_NEAR(t[3], std::sqrt(t[0] * t[0] + 3.0 * t[1] * t[1]), 1e-9);
    // the shear stress keeps one sense along the web (from node 2 towards node 5)
    EXPECT_GT(en(100.0, 100.0, {0, 0, kV, 0, 0, 0})[1] * en(100.0, 300.0, {0, 0, kV, 0, 0, 0})[1], 0.0);
    EXPECT_EQ(estado(), 0);
    for (std::string_view n : kNombres) EXPECT_FALSE(prueba::existe(n)) << n;
}

TEST_F(Tensiones, SeccionEnteraYOrdenExistente) {
    // "SECC": the largest |sigma| over the type's stress points, at the outer flange faces (z = +-205)
    std::array<double, 4> t{};
    checks::MPTENS(1, std::array<double, 6>{0, 0, 0, 0, 1.0e8, 0}, "SEJPRI", t, "SECC", 0, 0, "SEJREF");
    EXPECT_NEAR(std::abs(t[0]), 1.0e8 * 205.0 / kIy, 1e-5);
    // an ORDTEN of the caller: slot 1 "TODO" for the call, then given back; its other words stay
    ASSERT_EQ(store::crea<store::Texto<4>>(checks::kOrdten, 3), 0);
    auto o = store::vista<store::Texto<4>>(checks::kOrdten);
    o[0] = "NORM";
    o[1] = "****";
    o[2] = "****";
    t = en(104.0, 200.0, {0, 0, 0, 1.0e6, 0, 0});
    EXPECT_NEAR(t[2], 1.0e6 * 8.0 / kIt, 1e-6);  // all kinds computed, torsion included
    ASSERT_TRUE(prueba::existe("ORDTEN"));
    EXPECT_EQ(store::vista<store::Texto<4>>(checks::kOrdten)[0], "NORM");
    EXPECT_EQ(estado(), 0);
    // a property set beyond PROPEP: reported, nothing made is left behind, the next call works
    std::array<double, 4> r{};
    ASSERT_EQ(store::BORRA(checks::kOrdten), 0);
    checks::MPTENS(2, std::array<double, 6>{}, "SEJPRI", r, "PUNT", 0, 0, "SEJREF");
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "Propiedad de diseño sin fila en PROPEP"));
    for (std::string_view n : kNombres) EXPECT_FALSE(prueba::existe(n)) << n;
    EXPECT_NEAR(en(100.0, 400.0, {0, 0, 0, 0, 1.0e8, 0})[0], 1.0e8 * 200.0 / kIy, 1e-5);
    EXPECT_EQ(estado(), 0);
}

// CALTEN on a test's own arrays: order words, control words, axes words and a closed cell.
class Calten : public prueba::PruebaAcero {
  protected:
    void SetUp() override {
        PruebaAcero::SetUp();
        auto& s = catalogues::trabajo_secciones;
        // a square cell 100 x 100 (plates 1-2, 2-3, 3-4, 4-1) with an outstand 3-5; thickness 10
        s.y_punto = {0, 100, 100, 0, 150, 0};
        s.z_punto = {0, 0, 100, 100, 100, 0};
        s.inicio_placa = {1, 2, 3, 4, 3};
        s.fin_placa = {2, 3, 4, 1, 5};
        s.espesor = {10, 10, 10, 10, 10};
        s.ejes_calculo = {0, 0, 0, 0, 0, 0};
        propep_[0] = 4000.0;              // A
        propep_[3] = 1.0e6;               // It
        propep_[4] = propep_[5] = 1.0e7;  // Iy, Iz
        propeg_ = propep_;
        proaux_[0] = proaux_[1] = 50.0;  // centroid
        for (auto& w : ordten_) w = "****";
    }
    std::array<double, 4> calcula(std::array<double, 6> f, std::string_view control, double y, double z,
                                  std::string_view sejpun = "SEJREF", std::string_view sejesf = "SEJCDG") {
        const checks::TrabajoTensiones w{ordten_, pospun_, punt_,  longe_,  dist_,  vloc_,  areai_, coory_,
                                         coorz_,  grafa_,  grafb_, estnud_, syele_, szele_, vecten_};
        const checks::PropiedadesTensiones p{propep_, propeg_, proaux_, 1};
        std::array<double, 4> t{-1, -1, -1, -1};
        checks::CALTEN(1, f, sejesf, p, w, t, control, y, z, sejpun);
        return t;
    }
    std::array<store::Texto<4>, 5> ordten_;
    std::array<double, 17> propep_{}, propeg_{};
    std::array<double, 10> proaux_{};
    std::array<double, 2> pospun_{};
    std::array<std::int32_t, 5> punt_{}, vloc_{}, grafa_{}, grafb_{};
    std::array<std::int32_t, 6> estnud_{};
    std::array<double, 5> longe_{}, dist_{}, areai_{}, syele_{}, szele_{};
    std::array<double, 6> coory_{}, coorz_{};
    std::array<double, 4> vecten_{};
};

TEST_F(Calten, OrdenesYPalabrasDeControl) {
    // "NORM" alone: the other kinds 0 (the cut of the closed cell fails: only the shear needs it)
    ordten_[0] = "NORM";
    auto t = calcula({4000.0, 0, 0, 1.0e6, 1.0e7, 0}, "PUNT", 50.0, 0.0);
    EXPECT_DOUBLE_EQ(t[0], 1.0 + 1.0e7 * (-50.0) / 1.0e7);
    EXPECT_EQ(t[1], 0.0);
    EXPECT_EQ(t[2], 0.0);
    EXPECT_EQ(t[3], 0.0);
    EXPECT_EQ(estado(), 1);
    // a closed cell: the cut reports the plate in neither part (plate 2 joins part B first, so plate 4
    // closes the cell); TCORT reported and 0
    ordten_[0] = "TODO";
    t = calcula({0, 0, 1.0e5, 0, 0, 0}, "PUNT", 50.0, 0.0);
    EXPECT_EQ(t[1], 0.0);
    EXPECT_TRUE(contiene(err(), "**ERROR** El elemento    4 no está"));
    EXPECT_TRUE(contiene(err(), "momentos estáticos"));
    EXPECT_TRUE(contiene(err(), "cial debida al cortante neto Vy"));
    EXPECT_EQ(estado(), 1);
    // "BORR": the orders act, then the list is empty; the same list again has no order
    ordten_[0] = "NORM";
    ordten_[1] = "BORR";
    t = calcula({4000.0, 0, 0, 0, 0, 0}, "PUNT", 0.0, 50.0);
    EXPECT_DOUBLE_EQ(t[0], 1.0);
    for (const auto& w : ordten_) EXPECT_EQ(w, "****");
    t = calcula({4000.0, 0, 0, 0, 0, 0}, "PUNT", 0.0, 50.0);
    EXPECT_EQ(t[0], 0.0);
    EXPECT_TRUE(contiene(err(), "   No se ha dado ninguna orden"));
    EXPECT_EQ(estado(), 1);
    // an unknown word: reported; the flags read before it act
    ordten_[0] = "NORM";
    ordten_[1] = "XXXX";
    t = calcula({4000.0, 0, 0, 0, 0, 0}, "PUNT", 0.0, 50.0);
    EXPECT_DOUBLE_EQ(t[0], 1.0);
    EXPECT_TRUE(contiene(err(), "  Orden * XXXX * no definida"));
    EXPECT_EQ(estado(), 1);
    // a control word other than SECC and PUNT: reported, nothing computed
    ordten_[1] = "****";
    t = calcula({4000.0, 0, 0, 0, 0, 0}, "NADA", 0.0, 50.0);
    EXPECT_EQ(t, (std::array<double, 4>{}));
    EXPECT_TRUE(contiene(err(), "**ERROR** Variable de control NADA"));
    EXPECT_EQ(estado(), 1);
    // a point in axes other than the reference ones, forces in unknown axes, a point outside the section
    t = calcula({4000.0, 0, 0, 0, 0, 0}, "PUNT", 0.0, 50.0, "SEJCDG");
    EXPECT_EQ(t[0], 0.0);
    EXPECT_TRUE(contiene(err(), "Descripción incorrecta del sist"));
    EXPECT_EQ(estado(), 1);
    t = calcula({4000.0, 0, 0, 0, 0, 0}, "PUNT", 0.0, 50.0, "SEJREF", "SEJXXX");
    EXPECT_EQ(t[0], 0.0);
    EXPECT_EQ(estado(), 1);
    t = calcula({4000.0, 0, 0, 0, 0, 0}, "PUNT", 50.0, 50.0);
    EXPECT_EQ(t, (std::array<double, 4>{}));
    EXPECT_EQ(estado(), 0);
}

}  // namespace

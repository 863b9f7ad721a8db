// Tests of problems/va10_dibujo.cpp through mg_PU: the worked girder drawn at the section scale 1 (145
// points, 13 lines, 14 boxes: web, flanges, longitudinal stiffener and five stiffener pairs; supports and
// braced points as typed points; the load arrows) with its coordinates against the girder's dimensions;
// the section scale 2; the data that leave no spacing; a girder that fills the capacities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalogues/propiedades_seccion.h"
#include "tests/problems/dibujo_prueba.h"
#include "tests/problems/va10_prueba.h"
#include "view3d/view3d.h"

namespace {

using prueba::compartido;
using prueba::forma;
using prueba::Lineas;
using A = std::array<int, 3>;

class DIB_VA10 : public prueba::PruebaVa10 {
  protected:
    void SetUp() override {
        prueba::PruebaVa10::SetUp();
        view3d::IniPaletas();
        view3d::ajustes_dibujo.TamanoPerfiles = 1.0f;
    }
    // Reads the block, writes the design into VDIS and draws it; mg_PU's status.
    int dibuja(const Lineas& lineas, const std::vector<double>& diseno) {
        lee(lineas);
        EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const store::PrefijoPrestado pk("Pont", "rek ");
        EXPECT_EQ(store::crea<double>(catalogues::kVariablesDiseno, static_cast<int>(diseno.size())), 0);
        EXPECT_EQ(store::ESCMDD_A(catalogues::kVariablesDiseno, diseno), 0);
        return problems::mg_PU();
    }
    // Point p of the drawing (1-based) as (x, y, z).
    static std::array<float, 3> punto(int p) {
        const auto c = compartido<float>(view3d::kCpun);
        const std::size_t n = c.size() / 3, i = static_cast<std::size_t>(p - 1);
        return {c[i], c[n + i], c[2 * n + i]};
    }
};

TEST_F(DIB_VA10, VigaDelEjemploAEscala1) {
    ASSERT_EQ(dibuja(prueba::lineas_va10(), prueba::kDisenoVa10), 0) << ::testing::PrintToString(err_ya());
    // nb = 1000 / 250 = 4 braced intervals, ns = 4 stiffener intervals, nq = 1000 / 100 = 10 arrows.
    EXPECT_EQ(forma(view3d::kCpun), (A{34 + 5 + 16 * 5 + 4 + 2 * 11, 3, 1}));
    EXPECT_EQ(forma(view3d::kLins)[0], 2 + 11);
    EXPECT_EQ(forma(view3d::kInpe), (A{4 + 2 * 5, 6, 4}));
    EXPECT_EQ(forma(view3d::kIpol), (A{0, 0, 0}));
    EXPECT_EQ(view3d::ajustes_dibujo.EjeVertical.vista(), "EjeY");
    EXPECT_EQ(view3d::seleccion_raton.ocultas, 0);
    // The end sections: bottom flange 30 x 2 under the web, top flange over it, at x = 0 and x = L.
    EXPECT_EQ(punto(1), (std::array<float, 3>{0, -52, -15}));
    EXPECT_EQ(punto(5), (std::array<float, 3>{0, -50, 0.5}));
    EXPECT_EQ(punto(16), (std::array<float, 3>{0, 52, 15}));
    EXPECT_EQ(punto(32), (std::array<float, 3>{1000, 52, 15}));
    // The longitudinal stiffener, LRL 500 centred on the span, on the +z face.
    EXPECT_EQ(punto(7)[0], 250.0f);
    EXPECT_EQ(punto(23)[0], 750.0f);
    EXPECT_EQ(punto(7)[2], 0.5f);
    // Supports and braced points.
    const auto itpu = compartido<std::int32_t>(view3d::kItpu);
    const auto icpu = compartido<std::int32_t>(view3d::kIcpu);
    EXPECT_EQ(itpu[32], 1111);
    EXPECT_EQ(itpu[33], 1011);
    EXPECT_EQ(punto(34), (std::array<float, 3>{1000, 0, 0}));
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(itpu[static_cast<std::size_t>(34 + k)], 1001);
        EXPECT_EQ(icpu[static_cast<std::size_t>(34 + k)], 4);
        EXPECT_EQ(punto(35 + k), (std::array<float, 3>{250.0f * k, 51, -15}));
    }
    EXPECT_EQ(itpu[0], 0);
    EXPECT_EQ(icpu[0], 1);
    // The first stiffener pair (points 40-55): 8 times as thick as the stiffener, h / 20.74 wide; the +z
    // box stops 2 ERIGT above the bottom of the web, the -z box half a drawn thickness further along.
    const double erigt = 100 / 20.74 / 15;
    const float tT = static_cast<float>(8 * erigt);
    EXPECT_NEAR(punto(40)[1], -50 + 2 * erigt, 1e-4);
    EXPECT_NEAR(punto(41)[2], 0.5 + 100 / 20.74, 1e-4);
    EXPECT_NEAR(punto(44)[0], tT, 1e-5);
    EXPECT_NEAR(punto(48)[0], tT / 2, 1e-5);
    EXPECT_NEAR(punto(48)[2], -0.5 - 100 / 20.74, 1e-4);
    EXPECT_NEAR(punto(48)[1], -50 + tT, 1e-4);
    // The last pair ends flush with the girder's end.
    EXPECT_NEAR(punto(40 + 4 * 16 + 4)[0], 1000.0f, 1e-3);
    // Arrows: the point loads 250 long, the distributed load 1000 s QREP / PPUN = 200.
    const auto lins = compartido<std::int32_t>(view3d::kLins);
    const auto itli = compartido<std::int32_t>(view3d::kItli);
    const auto icli = compartido<std::int32_t>(view3d::kIcli);
    const auto ieli = compartido<float>(view3d::kIeli);
    EXPECT_EQ(punto(lins[0]), (std::array<float, 3>{300, 300, 0}));
    EXPECT_EQ(punto(lins[13]), (std::array<float, 3>{300, 50, 0}));
    EXPECT_EQ(punto(lins[1])[0], 700.0f);
    EXPECT_EQ(punto(lins[2]), (std::array<float, 3>{0, 250, 0}));
    EXPECT_EQ(punto(lins[12])[0], 1000.0f);
    EXPECT_EQ(itli[0], 10);
    EXPECT_EQ(icli[0], 7);
    EXPECT_EQ(ieli[0], 20.0f);
    EXPECT_EQ(icli[12], 13);
    EXPECT_EQ(icli[13 + 12], 13);
    EXPECT_FLOAT_EQ(ieli[2], 20.0f);
    // Boxes: the bottom flange first, colour 20; the longitudinal stiffener and the pairs colour 5.
    const auto inpe = compartido<std::int32_t>(view3d::kInpe);
    const auto icpe = compartido<std::int32_t>(view3d::kIcpe);
    auto cara = [&](int s, int f) {
        std::array<int, 4> v{};
        for (int i = 0; i < 4; ++i)
            v[static_cast<std::size_t>(i)] = inpe[static_cast<std::size_t>((s - 1) + 14 * ((f - 1) + 6 * i))];
        return v;
    };
    EXPECT_EQ(cara(1, 1), (std::array<int, 4>{1, 2, 6, 3}));
    EXPECT_EQ(cara(1, 2), (std::array<int, 4>{2, 18, 22, 6}));
    EXPECT_EQ(cara(1, 6), (std::array<int, 4>{17, 19, 22, 18}));
    EXPECT_EQ(cara(5, 1), (std::array<int, 4>{40, 41, 43, 42}));
    EXPECT_EQ(icpe[0], 20);
    EXPECT_EQ(icpe[3], 5);
    EXPECT_EQ(icpe[13], 5);
    EXPECT_EQ(compartido<store::Texto<8>>(view3d::kEtpe)[0].vista(), "PE 00001");
}

// No longitudinal stiffener length: its box keeps its number but has no faces (no face of no area).
TEST_F(DIB_VA10, RigidizadorLongitudinalSinLongitud) {
    Lineas l = prueba::lineas_va10();
    l[5] = "LRL= 0";
    ASSERT_EQ(dibuja(l, prueba::kDisenoVa10), 0);
    EXPECT_EQ(forma(view3d::kInpe)[0], 14);
    const auto inpe = compartido<std::int32_t>(view3d::kInpe);
    EXPECT_EQ(inpe[3], 0);   // solid 4, face 1, vertex 1
    EXPECT_EQ(inpe[4], 40);  // solid 5: the first stiffener pair
}

TEST_F(DIB_VA10, SeccionAmpliadaYDimensionesIntactas) {
    view3d::ajustes_dibujo.TamanoPerfiles = 2.0f;
    ASSERT_EQ(dibuja(prueba::lineas_va10(), prueba::kDisenoVa10), 0);
    EXPECT_EQ(punto(16), (std::array<float, 3>{0, 104, 30}));
    // The stiffeners 8 sqrt(K) times as thick as they are.
    EXPECT_NEAR(punto(44)[0], 8 * std::sqrt(2.0) * 100 / 20.74 / 15, 1e-4);
    EXPECT_EQ(problems::geometria_va10.h, 100.0);
    EXPECT_EQ(problems::geometria_va10.bs, 30.0);
}

TEST_F(DIB_VA10, DatosSinSeparaciones) {
    struct Caso {
        const char* id;
        int fila;
        const char* texto;
        double srt;
        int puntos, lineas, solidos;
    } const casos[] = {
        // L 80: nq 0 (no distributed arrows); DARRI > L: braced points at the ends only; srt > L: ns 0,
        // stiffener pairs at the ends only.
        {"viga corta", 0, "LVIGA= 80 DCARGA= 20 DENTRE= 40 DARRI= 100", 250, 34 + 2 + 32 + 4, 2, 4 + 4},
        {"sin carga puntual", 1, "QREP= 20 PPUN= 0", 250, 34 + 5 + 80 + 4, 2, 14},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        Lineas l = prueba::lineas_va10();
        l[static_cast<std::size_t>(c.fila)] = c.texto;
        auto diseno = prueba::kDisenoVa10;
        diseno[6] = c.srt;
        ASSERT_EQ(dibuja(l, diseno), 0) << ::testing::PrintToString(err_ya());
        EXPECT_EQ(forma(view3d::kCpun)[0], c.puntos);
        EXPECT_EQ(forma(view3d::kLins)[0], c.lineas);
        EXPECT_EQ(forma(view3d::kInpe)[0], c.solidos);
        const auto c3 = compartido<float>(view3d::kCpun);
        for (const float v : c3) EXPECT_TRUE(std::isfinite(v));
    }
}

// Stiffeners 1 cm apart on a 10 m girder: the drawing stops at the capacities with one warning, and no
// line or face refers to a point that was not written.
TEST_F(DIB_VA10, CapacidadCompleta) {
    auto diseno = prueba::kDisenoVa10;
    diseno[6] = 1.0;
    ASSERT_EQ(dibuja(prueba::lineas_va10(), diseno), 0);
    const int npun = forma(view3d::kCpun)[0];
    EXPECT_EQ(npun, 1000);
    const Lineas avs = avs_ya();
    EXPECT_EQ(std::ranges::count_if(avs,
                                    [](const std::string& s) {
                                        return s.find("capacidad del modelo de dibujo") != std::string::npos;
                                    }),
              1)
        << ::testing::PrintToString(avs);
    for (const std::int32_t p : compartido<std::int32_t>(view3d::kInpe)) EXPECT_LE(p, npun);
    if (forma(view3d::kLins)[0] > 0) {
        for (const std::int32_t p : compartido<std::int32_t>(view3d::kLins)) EXPECT_LE(p, npun);
    }
}

}  // namespace

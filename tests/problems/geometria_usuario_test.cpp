// Tests of problems/geometria_usuario.cpp and problems/cim2_dibujo.cpp: the drawing "Geometría" of the
// stepped footing: the arrays cut to 49 points, 24 lines, no polygons and 4 solids; coordinates of the
// steps, the apex and the anchorage bars against the footing's dimensions; the view's title, switches
// and box; a drawing that reaches a capacity; an identifier without drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "tests/problems/cim2_prueba.h"
#include "tests/problems/dibujo_prueba.h"
#include "view3d/view3d.h"

namespace {

using prueba::compartido;
using prueba::forma;
using prueba::Lineas;

// Display arrays of the capacities given, in the test's own memory.
struct Arreglos {
    std::vector<float> cpun, iepu, ieli;
    std::vector<std::int32_t> nupu, itpu, icpu, lins, itli, icli, ipol, inpo, nupo, icpo, inpe, icpe;
    std::vector<store::Texto<8>> epun, elin, epol, etpe;
    problems::DibujoProblema d;
    Arreglos(int np, int nl, int npo, int nv, int ns)
        : cpun(3 * np),
          iepu(np),
          ieli(nl),
          nupu(np),
          itpu(np),
          icpu(np),
          lins(3 * nl),
          itli(nl),
          icli(2 * nl),
          ipol(nv),
          inpo(2 * npo),
          nupo(npo),
          icpo(4 * npo),
          inpe(24 * ns),
          icpe(24 * ns),
          epun(np),
          elin(nl),
          epol(npo),
          etpe(ns) {
        d.cap_puntos = np;
        d.cap_lineas = nl;
        d.cap_poligonos = npo;
        d.cap_vertices = nv;
        d.cap_solidos = ns;
        d.CPUN = cpun;
        d.NUPU = nupu;
        d.ITPU = itpu;
        d.ICPU = icpu;
        d.IEPU = iepu;
        d.EPUN = epun;
        d.LINS = lins;
        d.ITLI = itli;
        d.ICLI = icli;
        d.IELI = ieli;
        d.ELIN = elin;
        d.IPOL = ipol;
        d.INPO = inpo;
        d.NUPO = nupo;
        d.ICPO = icpo;
        d.EPOL = epol;
        d.INPE = inpe;
        d.ICPE = icpe;
        d.ETPE = etpe;
    }
    Arreglos(const Arreglos&) = delete;
};

// a1 1.6, b1 1.4, t1 0.5, a2 1.0, b2 0.8, t2 1.5 (the design variables of the footing).
const std::vector<double> kDiseno{0.3, 0.3, 0.5, 0.5, 0.4, 1.5, 0.01};

class mg_PU : public prueba::PruebaCim2 {
  protected:
    void SetUp() override {
        prueba::PruebaCim2::SetUp();
        view3d::IniPaletas();
        auto s = prueba::secciones_cim2();
        s[1][1] = "TANCL= TOTAL LANCMIN= 1.0";
        lee(s);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const store::PrefijoPrestado pk("Pont", "rek ");
        ASSERT_EQ(store::crea<double>(catalogues::kVariablesDiseno, 7), 0);
        ASSERT_EQ(store::ESCMDD_A(catalogues::kVariablesDiseno, kDiseno), 0);
    }
};

TEST_F(mg_PU, ZapataEscalonadaCortadaASusCuentas) {
    int r = 0;
    {
        const store::PrefijoPrestado pk("Pont", "rek ");
        r = problems::mg_PU();
    }
    ASSERT_EQ(r, 0) << ::testing::PrintToString(err_ya());
    using A = std::array<int, 3>;
    EXPECT_EQ(forma(view3d::kCpun), (A{49, 3, 1}));
    EXPECT_EQ(forma(view3d::kEpun), (A{49, 1, 1}));
    for (const std::string_view n :
         {view3d::kLins, view3d::kItli, view3d::kIcli, view3d::kIeli, view3d::kElin})
        EXPECT_EQ(forma(n)[0], 24) << n;
    for (const std::string_view n :
         {view3d::kIpol, view3d::kInpo, view3d::kNupo, view3d::kIcpo, view3d::kEpol})
        EXPECT_EQ(forma(n), (A{0, 0, 0})) << n;
    EXPECT_EQ(forma(view3d::kInpe), (A{4, 6, 4}));
    EXPECT_EQ(forma(view3d::kIcpe), (A{4, 6, 4}));
    EXPECT_EQ(forma(view3d::kEtpe), (A{4, 1, 1}));
    const view3d::AjustesDibujo& a = view3d::ajustes_dibujo;
    EXPECT_EQ(a.NPUN, 49);
    EXPECT_EQ(a.NLIN, 24);
    EXPECT_EQ(a.NPOL, 0);
    EXPECT_EQ(a.LineasTitulo[0].recortado(), "Geometría");
    EXPECT_EQ(a.VerRangoColores, 0);
    EXPECT_EQ(view3d::seleccion_raton.solido, 1);
    EXPECT_EQ(view3d::seleccion_raton.iluminacion, 1);
    EXPECT_EQ(view3d::seleccion_raton.transparencia, 1);
    EXPECT_EQ(view3d::seleccion_raton.ocultas, 1);

    // Coordinates, column after column, all lowered by HSOBRE + HPIR = 0.5 m.
    const auto c = compartido<float>(view3d::kCpun);
    auto x = [&](int p) { return c[static_cast<std::size_t>(p - 1)]; };
    auto y = [&](int p) { return c[static_cast<std::size_t>(49 + p - 1)]; };
    auto z = [&](int p) { return c[static_cast<std::size_t>(98 + p - 1)]; };
    EXPECT_FLOAT_EQ(z(21), 0.0f);           // the apex
    EXPECT_FLOAT_EQ(z(5), -(2.0f + 0.5f));  // base of the lower step: -(HT + HSOBRE + HPIR)
    EXPECT_FLOAT_EQ(x(8), 0.8f);            // (+a1/2, +b1/2)
    EXPECT_FLOAT_EQ(y(8), 0.7f);
    EXPECT_FLOAT_EQ(z(12), -1.5f - 0.5f);  // top of the lower step at -t2
    EXPECT_FLOAT_EQ(x(13), -0.5f);         // foot of the upper step (-a2/2, -b2/2)
    EXPECT_FLOAT_EQ(y(13), -0.4f);
    EXPECT_FLOAT_EQ(z(17), 0.2f - 0.5f);  // its top at HSOBRE
    EXPECT_FLOAT_EQ(x(4), 1.5f);          // largest excavation A1MAX x B1MAX at -TMAX
    EXPECT_FLOAT_EQ(y(4), 1.25f);
    EXPECT_FLOAT_EQ(z(1), -3.0f - 0.5f);
    EXPECT_FLOAT_EQ(z(25), -0.5f);  // ... and at the ground
    // The bars meet the top of the footing at the legs (+-SEPXZ/2, +-SEPYZ/2) whatever their length
    // (here through the footing: (0.2 + 2 - 0.1) / cos 0.1 / cos 0.05).
    const float bajada = 0.5f;
    const float sig[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int e = 0; e < 4; ++e) {
        EXPECT_NEAR(x(38 + e), sig[e][0] * 0.2f, 1e-6f) << e;
        EXPECT_NEAR(y(38 + e), sig[e][1] * 0.15f, 1e-6f) << e;
        EXPECT_NEAR(z(38 + e), 0.2f - bajada, 1e-6f) << e;
    }
    const double lanc = 2.1 / std::cos(0.1) / std::cos(0.05);
    EXPECT_NEAR(z(26), 0.2 - lanc * std::cos(0.1) * std::cos(0.05) - bajada, 1e-5);
    EXPECT_NEAR(x(27), 0.2 + lanc * std::sin(0.1), 1e-5);

    // Lines: 24 of type 11, width 0.07, both ends AZUL-M; the first closes the bars' ends.
    const auto lins = compartido<std::int32_t>(view3d::kLins);
    EXPECT_EQ(lins[0], 26);
    EXPECT_EQ(lins[24], 27);
    EXPECT_EQ(lins[23], 38);  // the last bracing piece 38-45
    EXPECT_EQ(lins[47], 45);
    for (const std::int32_t t : compartido<std::int32_t>(view3d::kItli)) EXPECT_EQ(t, 11);
    for (const std::int32_t k : compartido<std::int32_t>(view3d::kIcli)) EXPECT_EQ(k, view3d::paleta.AzulM);
    for (const float w : compartido<float>(view3d::kIeli)) EXPECT_FLOAT_EQ(w, 0.07f);
    // Solids: INPE(s, f, v) at (s-1) + 4 (f-1) + 24 (v-1); the pyramid's faces are triangles.
    const auto inpe = compartido<std::int32_t>(view3d::kInpe);
    const auto icpe = compartido<std::int32_t>(view3d::kIcpe);
    auto v = [&](int s, int f, int k) {
        return inpe[static_cast<std::size_t>((s - 1) + 4 * (f - 1) + 24 * (k - 1))];
    };
    EXPECT_EQ((std::array{v(1, 1, 1), v(1, 1, 2), v(1, 1, 3), v(1, 1, 4)}), (std::array{5, 7, 8, 6}));
    EXPECT_EQ((std::array{v(3, 2, 1), v(3, 2, 2), v(3, 2, 3), v(3, 2, 4)}), (std::array{18, 20, 21, 0}));
    EXPECT_EQ(v(2, 5, 1), 0);  // the upper step has side faces only
    EXPECT_EQ(icpe[0], view3d::paleta.GrisM);
    EXPECT_EQ(icpe[3], view3d::paleta.MarronO);
    // The box of the lowered points: from the excavation's bottom (-3.5) to the legs' points 5/3 of
    // the bars up from their ends, 2/3 x 2.1 m above the footing's top: 0.2 + 1.4 - 0.5.
    EXPECT_NEAR(a.Caja.ZMIN, -3.5, 1e-6);
    EXPECT_NEAR(a.Caja.ZMAX, 1.1, 1e-6);
}

TEST_F(mg_PU, ElDibujoNoDependeDeUnaEvaluacionAnterior) {
    problems::problema_cim2.a1 = 99.0;
    problems::problema_cim2.HT = 99.0;
    const store::PrefijoPrestado pk("Pont", "rek ");
    ASSERT_EQ(problems::Mp_Graficos_PU(), 0);
    const auto c = compartido<float>(view3d::kCpun);
    EXPECT_FLOAT_EQ(c[7], 0.8f);  // x of point 8: a1/2 from VDIS
}

TEST_F(mg_PU, CapacidadAlcanzadaAvisaUnaVez) {
    Arreglos a(10, 30, 10, 40, 10);
    problems::DibujoProblema& d = a.d;
    d.nvar = 7;
    d.VDIS = kDiseno;
    problems::DIB_CIM2(d);
    EXPECT_EQ(d.npun, 10);
    EXPECT_EQ(d.nlin, 24);
    EXPECT_TRUE(d.lleno);
    const Lineas avs = prueba::mostradas(avs_ya());
    EXPECT_EQ(std::count_if(avs.begin(), avs.end(),
                            [](const std::string& s) {
                                return s.find("capacidad del modelo de dibujo") != std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(avs);
}

// A member in elevation between (0, 0) and (0, 10), depth 2 with 0.25 of it on the first side: vertical,
// so n = (1, 0) within single precision; faces at x = 0.5 and x = -1.5, the inner line at 0.5 - 0.1.
TEST(DIBALZ, MiembroVerticalConCarasLineaInteriorYPoligono) {
    prueba::reinicia_todo();
    Arreglos a(20, 20, 5, 20, 1);
    problems::DibujoProblema& d = a.d;
    a.cpun[20 + 1] = 10.0f;  // point 2 at (0, 10): y is the second column
    d.npun = 2;
    EXPECT_EQ(problems::DIBALZ(2.0, 0.1, 0.25, 1, 2, "SEJE", 5, 6, 7, d), 4);
    EXPECT_EQ(d.nlin, 1);
    EXPECT_EQ(a.itli[0], 3);
    EXPECT_EQ(d.npol, 0);
    EXPECT_EQ(problems::DIBALZ(2.0, 0.1, 0.25, 1, 2, "EAIO", 5, 6, 7, d), 12);
    EXPECT_EQ(d.nlin, 7);
    EXPECT_EQ(d.npol, 1);
    EXPECT_EQ(d.nipo, 4);
    auto x = [&](int p) { return a.cpun[static_cast<std::size_t>(p - 1)]; };
    auto y = [&](int p) { return a.cpun[static_cast<std::size_t>(20 + p - 1)]; };
    EXPECT_NEAR(x(7), 0.5f, 1e-6f);  // first face start: E C = 0.5 across
    EXPECT_NEAR(y(8), 10.0f, 1e-6f);
    EXPECT_NEAR(x(9), -1.5f, 1e-6f);  // second face: (1 - E) C = 1.5 on the other side
    EXPECT_NEAR(x(11), 0.4f, 1e-6f);  // inner line at V - Y = 0.5 - 0.1
    EXPECT_EQ(a.itli[6], 4);          // "O": the inner line is of type 4
    EXPECT_EQ((std::vector<std::int32_t>(a.ipol.begin(), a.ipol.begin() + 4)),
              (std::vector<std::int32_t>{7, 8, 10, 9}));
    EXPECT_EQ(a.inpo[0], 4);
    EXPECT_EQ(a.inpo[5], 1);
    EXPECT_EQ(a.nupo[0], 1);
    EXPECT_EQ(a.icpo[15], 7);
    EXPECT_EQ(a.icli[20 + 3], 6);
    EXPECT_EQ(a.nupu[11], 12);
    EXPECT_EQ(a.itpu[11], 1);
    EXPECT_EQ(a.icpu[11], 5);
    EXPECT_EQ(problems::DIBALZ(2.0, 0.1, 0.25, 1, 2, "OTRO", 5, 6, 7, d), 12);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

TEST_F(mg_PU, IdentificadorSinDibujo) {
    store::control_problema.IDPU = "VA20";
    const store::PrefijoPrestado pk("Pont", "rek ");
    EXPECT_EQ(problems::Mp_Graficos_PU(), 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), " Tipo de viga armada *VA20* no válido"))
        << ::testing::PrintToString(err_ya());
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "D_Graficos_Cims"));
}

}  // namespace

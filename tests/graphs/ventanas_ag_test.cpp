// Tests of graphs/ventanas_ag.cpp in headless windows: nothing drawn before the first generation (every
// window cleared), a request for one window draws only its slots (two slots sharing it in turn), a user
// problem's slots, the objective chart limited at the first generation's best valid objective, the
// redraws that change nothing of the run, and the replay of individuals with its clipped ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/design.h"
#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/ganchos.h"
#include "tests/design/diseno_prueba.h"
#include "tests/graphs/ag_prueba.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

using heuristica::kU;

class VentanasAG : public prueba::EvaluacionAG {
  protected:
    void SetUp() override {
        prueba::EvaluacionAG::SetUp();
        kit::olvida_registro_pg();
        ASSERT_EQ(kit::abre_marco(0, {0, 0, 1200, 900}, 0, {}, "Marco"), 0);
        for (int n = 0; n < 12; ++n)
            ventanas_.push_back(kit::abre_ventana(0, {10, 10, 300, 240}, 0, 0, "Gráfica"));
        graphs::servicios_ag.ACTVFUN = [] { return true; };
        graphs::servicios_ag.IDVENTF = [this](int n) {
            return n >= 1 && n <= 11 ? ventanas_[static_cast<std::size_t>(n - 1)] : -1;
        };
        graphs::reinicia_ventanas_funciones();
        graphs::ventanas_funciones.NVENTF = 11;
        auto& p = heuristica::params_ag;
        p.MAXGEN = 3;
        p.NPOPSIZ = 4;
        p.NPARAM = 3;
        p.JMEJOR = 1;
        p.FREFAG = 9.0;
        p.FMIN1AG = 12.0;
        for (int j = 1; j <= 3; ++j) {
            heuristica::poblacion_ag.VDIND[j] = 0.5 * j;
            p.VDMINAG[j] = 0.1;
            p.VDMAXAG[j] = 5.0;
        }
        for (int i = 1; i <= 4; ++i) {
            heuristica::poblacion_ag.APTI[i] = 1.0 / i;
            p.FOBPOB[i] = 10.0 * i;
            p.PENPOB[i] = 1.0;
        }
        graphs::MemResultadosAG("CREA");
    }
    void TearDown() override {
        prueba::EvaluacionAG::TearDown();
        kit::termina();
    }
    // A user problem of 3 variables and 2 restrictions.
    static void problema_usuario() {
        prueba::EvaluacionAG::problema_usuario();
        graphs::ventanas_funciones.NVPAG = 3;  // the layout keeps a user problem's counts here
        graphs::ventanas_funciones.NRTAG = 2;
    }
    // The main titles of the charts drawn since the log was last forgotten.
    static std::vector<std::string> titulos() {
        std::vector<std::string> t;
        for (const std::string& l : kit::registro_pg())
            if (l.starts_with("titulo principal \"")) t.push_back(l.substr(18, l.find('"', 18) - 18));
        return t;
    }
    std::vector<int> ventanas_;
};

TEST_F(VentanasAG, SinGeneracionesLimpiaCadaVentana) {
    graphs::ventanas_funciones.VentanasAG = {1, 2, -1, -1, 3, -1, -1, 4, 5, 6, 7, 8, -1, 9, 10, 11};
    ASSERT_EQ(kit::selecciona_ventana(ventanas_[0]), 0);
    const std::array<float, 4> v = {1, 2, 3, 4};
    graphs::graficosEvolucion(v, 4, 4, 1, 1, "VARS", "algo", "x", "y");  // something on window 1
    kit::olvida_registro_pg();
    graphs::DibFunsAG(100, "actv");  // IGEN 0: G = 0
    EXPECT_TRUE(titulos().empty());
    kit::Imagen im;
    ASSERT_EQ(kit::imagen_ventana(ventanas_[0], im), 0);
    const std::int32_t fondo = view3d::paleta.FondoF.compuesto;
    int distintos = 0;
    for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4)
        distintos += im.rgba[i] != (fondo & 255) || im.rgba[i + 1] != ((fondo >> 8) & 255) ||
                     im.rgba[i + 2] != ((fondo >> 16) & 255);
    EXPECT_EQ(distintos, 0);
}

TEST_F(VentanasAG, UnaVentanaDibujaSoloSusRanuras) {
    // A finite-element problem with every count and a penalty switch: slots 1-10 in windows 1-10, slot
    // 11 shares window 9, slot 12 window 10, slot 13 window 11.
    prueba::prefijo_programa();
    prueba::crea_array<std::int32_t>(problema::kVariablesPropiedad, {2}, 1);
    prueba::crea_array<std::int32_t>(problema::kVariablesGeometria, {1}, 1);
    graphs::ventanas_funciones.NVPAG = 2;
    graphs::ventanas_funciones.NVGAG = 1;
    auto& e = heuristica::estado_penal_ag;
    e.NRT = e.NRE = e.NRD = 2;
    heuristica::params_ag.PENCP = 1;
    graphs::ventanas_funciones.VentanasAG = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10, 11, -1, -1, -1};
    heuristica::params_ag.IGEN = 1;
    graphs::InformeAG();  // the rows of generation 1
    auto& est = graphs::resultados_ag.ESTAG;
    celda(est, 1, 3) = 50.0f;
    celda(est, 1, 4) = 75.0f;
    celda(est, 1, 5) = 100.0f;
    kit::olvida_registro_pg();
    graphs::DibFunsAG(ventanas_[8], "rege");  // window 9: slots 9 and 11
    const std::vector<std::string> t = titulos();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[0].starts_with("medFuncVal("));
    EXPECT_EQ(t[1], "DVT( 50.0) DVE( 75.0) DVD(100.0) %");
    kit::olvida_registro_pg();
    graphs::DibFunsAG(ventanas_[11], "rege");  // a window of no slot
    EXPECT_TRUE(titulos().empty());
    kit::olvida_registro_pg();
    graphs::DibFunsAG(100, "rege");  // every window: 13 slots drawn
    EXPECT_EQ(titulos().size(), 13u);
    EXPECT_EQ(titulos()[12], "CoefCPT, CoefCPE, CoefCPD");
    ASSERT_EQ(kit::selecciona_ventana(ventanas_[9]), 0);
    EXPECT_EQ(kit::texto_titulo(), "Evolución");
    ASSERT_EQ(kit::selecciona_ventana(ventanas_[0]), 0);
    EXPECT_EQ(kit::texto_titulo(), "Variables");
}

TEST_F(VentanasAG, ProblemaDeUsuarioYLimiteDelObjetivo) {
    problema_usuario();
    graphs::ventanas_funciones.VentanasAG = {1, 2, -1, -1, 3, -1, -1, 4, 5, 6, 7, 8, -1, 9, 10, 11};
    auto& f = graphs::resultados_ag.FUNAG;
    const float filas[2][3] = {{10.0f, 12.0f, 9.0f}, {20.0f, 30.0f, 8.0f}};  // Fo, Fp, Fv by generation
    for (int g = 1; g <= 2; ++g)
        for (int c = 2; c <= 4; ++c) celda(f, g, c) = filas[g - 1][c - 2];
    graphs::resultados_ag.NCRU = 3;
    heuristica::params_ag.IGEN = 2;
    graphs::DibFunsAG(100, "actv");
    const std::vector<std::string> t = titulos();
    ASSERT_EQ(t.size(), 10u);  // slot 11 draws nothing: no stress, slenderness or displacement kind
    EXPECT_EQ(t[0], "Variables de usuario");
    EXPECT_EQ(t[1], "Variables de usuario");
    EXPECT_EQ(t[2], "Restricciones de usuario");
    EXPECT_EQ(t[3], "Fo(   2.000E+01) Fp(   3.000E+01) Fv(   8.000E+00)");
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) { return s.starts_with("DVT("); }),
              0);
    // Slot 8: every value limited at the first generation's best valid objective, 9.
    const auto& r = kit::registro_pg();
    const auto ini = std::find_if(
        r.begin(), r.end(), [](const std::string& l) { return l.starts_with("titulo principal \"Fo("); });
    ASSERT_NE(ini, r.end());
    std::vector<std::string> curvas;
    for (auto i = ini; i != r.end() && curvas.size() < 3; ++i)
        if (i->starts_with("lineas ")) curvas.push_back(*i);
    EXPECT_EQ(curvas, (std::vector<std::string>{"lineas 1 n 2 y 9 .. 9", "lineas 2 n 2 y 9 .. 9",
                                                "lineas 3 n 2 y 8 .. 9"}));
}

TEST_F(VentanasAG, LosRedibujosNoCambianLaEjecucion) {
    problema_usuario();
    graphs::ventanas_funciones.VentanasAG = {1, 2, -1, -1, 3, -1, -1, 4, 5, 6, 7, 8, 9, 10, 11, -1};
    auto& p = heuristica::params_ag;
    p.PENCPP = 1;
    heuristica::estado_penal_ag.clase[kU].COEFCPP = 2.0;
    p.IGEN = 1;
    graphs::InformeAG();
    const auto antes = graphs::resultados_ag.ESTAG;
    const auto funag = graphs::resultados_ag.FUNAG;
    const std::size_t lineas = lineas_.size();
    const int nevag = p.NEVAG;
    kit::olvida_registro_pg();
    for (int k = 0; k < 3; ++k) {
        graphs::DibFunsAG(100, "rege");
        graphs::DibFunsAG(ventanas_[3], "rege");
    }
    EXPECT_FALSE(titulos().empty());
    EXPECT_EQ(p.NEVAG, nevag);
    EXPECT_EQ(individuos_.size(), 1u);
    EXPECT_EQ(heuristica::estado_penal_ag.clase[kU].COEFCPP, 2.0);
    EXPECT_EQ(graphs::resultados_ag.ESTAG, antes);
    EXPECT_EQ(graphs::resultados_ag.FUNAG, funag);
    EXPECT_EQ(lineas_.size(), lineas);
}

TEST_F(VentanasAG, RepModelosAG) {
    problema_usuario();
    auto& p = heuristica::params_ag;
    p.MAXGEN = 2;
    p.NPOPSIZ = 3;
    graphs::MemResultadosAG("CREA");
    for (int g = 1; g <= 2; ++g)
        for (int i = 1; i <= 3; ++i)
            graphs::variables_ag(g, i,
                                 std::vector<float>{static_cast<float>(g), static_cast<float>(i), -1.0f});
    p.IGEN = 3;
    const auto vdind = heuristica::poblacion_ag.VDIND;
    // First above last: nothing.
    graphs::RepModelosAG(2, 1, 1, 3, 0.0f);
    graphs::RepModelosAG(1, 2, 3, 2, 0.0f);
    EXPECT_TRUE(individuos_.empty());
    EXPECT_TRUE(lineas_.empty());
    // Ranges beyond MAXGEN and NPOPSIZ are clipped.
    graphs::RepModelosAG(0, 99, -5, 99, 0.0f);
    EXPECT_EQ(individuos_, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    ASSERT_EQ(disenos_.size(), 6u);
    EXPECT_EQ(disenos_[4], (std::vector<double>{2.0, 2.0, 0.0001}));  // a variable below 0.0001 raised
    EXPECT_EQ(heuristica::poblacion_ag.VDIND, vdind);
    EXPECT_EQ(p.IGEN, 3);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(lineas_.size(), 6u);
    EXPECT_EQ(lineas_[0], "g=   1 i=   1 Fo=  100.0     Fp=  150.0     PU=  50.00");
}

}  // namespace

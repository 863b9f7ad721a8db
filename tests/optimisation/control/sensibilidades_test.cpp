// The analytic design sensitivities of pin-jointed trusses (MDEREF with MDCOOR, MDERAF, MDERAR, MDPGDU,
// MDFGDX, MDPGDX, and MP_COMPDER), end to end on design problems loaded, analysed and evaluated by
// M_FUNCS, against closed forms worked by hand and against central differences of the analysis formed
// here through the processor (M_FUNCS(0) at designs moved one variable at a time).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "listings/listings.h"
#include "model/nudos.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "tests/optimisation/control/evaluacion_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;
using prueba_control::pon;
using V = std::vector<double>;

// The design sections shared by the models below: the restriction reduction passing every restriction,
// the identity transformation and no automatic scaling of the restrictions.
Lineas comunes(int nrest) {
    return {">REDUCCION DEL PROBLEMA DE DISEÑO",
            "NMINRO = " + std::to_string(nrest),
            "NMAXRO = " + std::to_string(nrest),
            "VMAXRO = 1.0E6",
            ">TRANSFORMACION DE VARIABLES",
            "TRSV = NULA",
            ">ESCALADO DE FUNCIONES",
            "ESCF = SI",
            "ESCR = NO"};
}

// The plane truss of the examples (supports 1 (-300, 400), 2 (1200, 500); node 3 (0, 0) with 2100 kp
// downwards; E 2.1e6 kp/cm2), its areas A1, A2 the design variables at 1 cm2, the volume, the stresses
// of both bars (allowed 1000) and the vertical displacement of node 3 (DADM 0.5 upwards, 2.0 downwards).
Lineas celosia() {
    Lineas r{">ESCRITURA DATOS",
             ">ESCRITURA RESULTADOS",
             ">CARACTERISTICAS DE DISEÑO",
             "TENSIONES MAXIMAS",
             "1 A 2 1000.0 1000.0 1000.0",
             "*VARIABLES DE DISEÑO",
             "1 A 2 AREA 0.1 1.0 10.0",
             "FIN",
             ">PROPIEDADES DE DISEÑO",
             "1 1 IPE AREA 0.0 1",
             "1.0 1 1 1.0",
             "2 2 IPE AREA 0.0 1",
             "1.0 1 2 1.0",
             "FIN",
             ">FUNCION OBJETIVO",
             "TIPFUN = VOLU",
             ">RESTRICCIONES DE TENSION",
             "ELEMENTOS RESTRINGIDOS",
             "TIPO TENSION ELEMENTOS = 1 A 2",
             ">RESTRICCIONES DE DESPLAZAMIENTO",
             "3 2 0.5 2.0"};
    const Lineas c = comunes(3);
    r.insert(r.end(), c.begin(), c.end());
    r.push_back("*FIN");
    return prueba::celosia(r);
}

// Two collinear bars between fixed supports: 1 (0, 0) - 2 (100, 0) and 2 - 3 (300, 0), so L1 = 100 and
// L2 = 200 cm, areas 2 cm2 (IPE fits for the inertias), E 2.1e6 kp/cm2, 6000 kp along x at node 2. By
// compatibility sigma1 = P / (A1 + A2 L1 / L2) = 2000 (tension) and sigma2 = -sigma1 L1 / L2 = -1000.
// Restrictions: stress of bar 1 (allowed 3000), buckling ("PANW") and slenderness of the compressed bar 2.
Lineas colineales() {
    Lineas r{"*CONTROL DEL PROBLEMA",
             "IDPR = COLINEAL",
             "IDPU = TOEF",
             "TIPEJ = OPTIM",
             "TIPEST = EP_NA_XY",
             "PAEF = KORV",
             "SISUNI = cmkp",
             "*PARAMETROS DE ANALISIS",
             ">TIPO DE ANALISIS",
             "TIPAN = LINE",
             ">COORDENADAS",
             "1 0 0 0",
             "2 100 0 0",
             "3 300 0 0",
             ">RESTRICCIONES",
             "TODO DZ GX GY GZ",
             "1 DX DY",
             "2 DY",
             "3 DX DY",
             ">MATERIALES",
             "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0",
             ">PROPIEDADES",
             "1 2.0 0 0 1.0 1.0 1.0",
             "2 2.0 0 0 1.0 1.0 1.0",
             ">ELEMENTOS",
             "GRUPO 1 BNA",
             "1 1 2 1 1",
             "2 2 3 1 2",
             ">CARGAS",
             "ESTADO 1 \"Carga\"",
             "CARGAS EN NUDOS",
             "2 6000 0",
             ">ESCRITURA DATOS",
             ">ESCRITURA RESULTADOS",
             ">CARACTERISTICAS DE DISEÑO",
             "TENSIONES MAXIMAS",
             "1 A 2 3000.0 3000.0 3000.0",
             "*VARIABLES DE DISEÑO",
             "1 A 2 AREA 0.1 2.0 10.0",
             "FIN",
             ">PROPIEDADES DE DISEÑO",
             "1 1 IPE AREA 0.0 1",
             "1.0 1 1 1.0",
             "2 2 IPE AREA 0.0 1",
             "1.0 1 2 1.0",
             "FIN",
             ">FUNCION OBJETIVO",
             "TIPFUN = PESO",
             ">RESTRICCIONES DE TENSION",
             "ELEMENTOS RESTRINGIDOS",
             "TIPO TENSION ELEMENTOS = 1",
             "TIPO PANDEO_W ELEMENTOS = 2",
             ">RESTRICCIONES DE ESBELTEZ",
             "ELEMENTOS RESTRINGIDOS",
             "TIPO = NORM ELEMENTOS = 2"};
    const Lineas c = comunes(3);
    r.insert(r.end(), c.begin(), c.end());
    r.push_back("*FIN");
    return r;
}

// A two-bar apex: supports 1 (0, 0) and 2 (200, 0), apex 3 (100, y3) with y3 = -50 + x3 a design coordinate
// (x3 = 150 at the start: y3 = 100), 3000 kp downwards and 500 kp along x at node 3, so both bars are
// compressed; areas 10 cm2 (variables 1, 2). Weight objective; stress and buckling ("PANW") of both bars,
// slenderness of bar 1 and the vertical displacement of node 3; `pasadas` restrictions passed; a second
// load case (800 kp along -x, 2000 down) on request.
Lineas apice(int pasadas = 5, bool dos_casos = false) {
    Lineas r{"*CONTROL DEL PROBLEMA",
             "IDPR = APICE",
             "IDPU = TOEF",
             "TIPEJ = OPTIM",
             "TIPEST = EP_NA_XY",
             "PAEF = KORV",
             "SISUNI = cmkp",
             "*PARAMETROS DE ANALISIS",
             ">TIPO DE ANALISIS",
             "TIPAN = LINE",
             ">COORDENADAS",
             "1 0 0 0",
             "2 200 0 0",
             "3 100 100 0",
             ">RESTRICCIONES",
             "TODO DZ GX GY GZ",
             "1 DX DY",
             "2 DX DY",
             ">MATERIALES",
             "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0",
             ">PROPIEDADES",
             "1 10.0 0 0 1.0 1.0 1.0",
             "2 10.0 0 0 1.0 1.0 1.0",
             ">ELEMENTOS",
             "GRUPO 1 BNA",
             "1 1 3 1 1",
             "2 2 3 1 2",
             ">CARGAS",
             "ESTADO 1 \"Carga\"",
             "CARGAS EN NUDOS",
             "3 500 -3000"};
    if (dos_casos) r.insert(r.end(), {"ESTADO 2 \"Viento\"", "CARGAS EN NUDOS", "3 -800 -2000"});
    r.insert(r.end(), {">ESCRITURA DATOS",
                       ">ESCRITURA RESULTADOS",
                       ">CARACTERISTICAS DE DISEÑO",
                       "TENSIONES MAXIMAS",
                       "1 A 2 1500.0 1200.0 1200.0",
                       "*VARIABLES DE DISEÑO",
                       "1 A 2 AREA 1.0 10.0 50.0",
                       "3 X3 100.0 150.0 200.0",
                       "FIN",
                       ">PROPIEDADES DE DISEÑO",
                       "1 1 IPE AREA 0.0 1",
                       "1.0 1 1 1.0",
                       "2 2 IPE AREA 0.0 1",
                       "1.0 1 2 1.0",
                       "FIN",
                       ">COORDENADAS DE DISEÑO",
                       "1 -50.0 1",
                       "1.0 1 3 1.0",
                       "COORDENADAS DIRECTAS",
                       "3 Y 1",
                       "FIN",
                       ">FUNCION OBJETIVO",
                       "TIPFUN = PESO",
                       ">RESTRICCIONES DE TENSION",
                       "ELEMENTOS RESTRINGIDOS",
                       "TIPO TENSION ELEMENTOS = 1",
                       "TIPO PANDEO_W ELEMENTOS = 1 A 2",
                       ">RESTRICCIONES DE ESBELTEZ",
                       "ELEMENTOS RESTRINGIDOS",
                       "TIPO = NORM ELEMENTOS = 1",
                       ">RESTRICCIONES DE DESPLAZAMIENTO",
                       "3 2 0.5 0.05"});
    const Lineas c = comunes(pasadas);
    r.insert(r.end(), c.begin(), c.end());
    r.push_back("*FIN");
    return r;
}

class Sensibilidades : public prueba_control::PruebaEvaluacion {
  protected:
    void SetUp() override {
        PruebaEvaluacion::SetUp();
        problema::reinicia_servicios_carga();
        problema::servicios_carga.MTRSVO = control::MTRSVO;  // as the frame fills it at start-up
        analysis::conecta_modelo();
        listings::conecta_modelo();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        PruebaEvaluacion::TearDown();
    }
    // Loads, analyses and evaluates the problem as an optimiser's first call does.
    void carga(const Lineas& lineas) {
        modelo(lineas);
        store::control_problema.TIPEJ = "OPTIM";
        problema::datos_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        prueba_control::prefijo_programa();
        inicio();
        control::M_FUNCS(1);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        m_ = lee<std::int32_t>(design::kControlOptimizador)[0];
        nvd_ = lee<std::int32_t>(design::kContadoresDiseno)[2];
    }
    // ODER entries 1 to 3.
    static void metodo(std::string_view objetivo, std::string_view restricciones, std::string_view forma) {
        const store::PrefijoPrestado compartido("####", "####");
        const auto oder = store::vista<store::Texto<4>>(problema::kOrdenesDerivadas);
        oder[0] = objetivo, oder[1] = restricciones, oder[2] = forma;
    }
    // The analytic derivatives: DFOB and DRES after MDEREF by the form given.
    void analiticas(std::string_view forma, V& df, V& dg) {
        metodo("ANA ", "ANA ", forma);
        control::MDEREF();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        df = lee<double>(control::kDerivadasObjetivo);
        dg = lee<double>(control::kDerivadasRestriccionesDiseno);
    }
    // Central differences of FOBJ and of REST(INDR(i)) with respect to each design variable, step
    // 1e-4 max(|x|, 1); the design and its analysis put back afterwards.
    void diferencias(V& df, V& dg) {
        const V x0 = lee<double>(catalogues::kVariablesDiseno);
        const std::vector<std::int32_t> indr = lee<std::int32_t>(control::kRestriccionesOptimizador);
        df.assign(static_cast<std::size_t>(nvd_), 0.0);
        dg.assign(static_cast<std::size_t>(m_ * nvd_), 0.0);
        for (int j = 0; j < nvd_; ++j) {
            const double h = 1e-4 * std::max(std::fabs(x0[static_cast<std::size_t>(j)]), 1.0);
            V f(2);
            std::vector<V> g(2);
            for (int s = 0; s < 2; ++s) {
                V x = x0;
                x[static_cast<std::size_t>(j)] += s == 0 ? h : -h;
                disena(x);
                f[static_cast<std::size_t>(s)] = lee<double>(control::kValorObjetivo)[0];
                g[static_cast<std::size_t>(s)] = lee<double>(control::kValoresRestricciones);
            }
            df[static_cast<std::size_t>(j)] = (f[0] - f[1]) / (2 * h);
            for (int i = 0; i < m_; ++i) {
                const auto k = static_cast<std::size_t>(indr[static_cast<std::size_t>(i)] - 1);
                dg[static_cast<std::size_t>(i + j * m_)] = (g[0][k] - g[1][k]) / (2 * h);
            }
        }
        disena(x0);
    }
    // The design x evaluated through the processor.
    void disena(const V& x) {
        pon<double>(catalogues::kVariablesDiseno, x);
        design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
        control::M_FUNCS(0);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    // The optimiser restriction that carries design restriction k.
    int fila(int k) {
        const auto indr = lee<std::int32_t>(control::kRestriccionesOptimizador);
        return static_cast<int>(std::find(indr.begin(), indr.begin() + m_, k) - indr.begin());
    }
    // Analytic against numerical entry by entry, relative 1e-5 (of the largest entry of the row for the
    // entries that are zero).
    void compara(const V& a, const V& n, int filas) {
        for (int i = 0; i < filas; ++i) {
            double escala = 0.0;
            for (int j = 0; j < nvd_; ++j)
                escala = std::max(escala, std::fabs(n[static_cast<std::size_t>(i + j * filas)]));
            for (int j = 0; j < nvd_; ++j) {
                SCOPED_TRACE("fila " + std::to_string(i + 1) + ", variable " + std::to_string(j + 1));
                const double x = n[static_cast<std::size_t>(i + j * filas)];
                EXPECT_NEAR(a[static_cast<std::size_t>(i + j * filas)], x,
                            1e-5 * std::max(std::fabs(x), 1e-3 * escala));
            }
        }
    }
    // The words of the last "AUTO" report on the listing.
    Lineas cuentas_auto() {
        const Lineas l = rst();
        Lineas palabras;
        for (auto it = l.rbegin(); it != l.rend(); ++it)
            if (it->find("nvdisa=") != std::string::npos) {
                std::istringstream s(*it);
                for (std::string w; s >> w;) palabras.push_back(w);
                break;
            }
        return palabras;
    }
    // The three forms agree with the differences and direct and adjoint agree to 1e-10 relative.
    void tres_formas() {
        V dfn, dgn;
        diferencias(dfn, dgn);
        V df[3], dg[3];
        const char* formas[] = {"NORM", "ADJU", "AUTO"};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(formas[k]);
            analiticas(formas[k], df[k], dg[k]);
            compara(df[k], dfn, 1);
            compara(dg[k], dgn, m_);
        }
        for (std::size_t i = 0; i < dg[0].size(); ++i)
            EXPECT_NEAR(dg[0][i], dg[1][i], 1e-10 * std::max(std::fabs(dg[0][i]), 1.0));
    }
    int m_ = 0, nvd_ = 0;
};

// The determinate truss: the bar forces do not depend on the areas, so by hand dg/dA_i = N_i / (SIGT A_i^2)
// = 2.0 and 1.3, the cross terms 0; the volume 500 A1 + 1300 A2; the deflection of node 3 by virtual work
// (unit load downwards: n1 = 1/1.05, n2 = 0.65/1.05) delta = sum N n L / (E A), downwards, so with
// g = 1 - delta/2.0 the rates dg/dA_i = N_i n_i L_i / (2 E A_i^2): 1e6/1.05/4.2e6 = 0.2267574 and
// 1300 0.65 1300/1.05/4.2e6 = 0.2490930.
TEST_F(Sensibilidades, CelosiaIsostaticaFormasCerradas) {
    carga(celosia());
    ASSERT_EQ(m_, 3);
    tres_formas();
    V df, dg;
    analiticas("AUTO", df, dg);
    EXPECT_NEAR(df[0], 500.0, 1e-9);
    EXPECT_NEAR(df[1], 1300.0, 1e-9);
    const int t1 = fila(1), t2 = fila(2), d = fila(3);
    EXPECT_NEAR(dg[static_cast<std::size_t>(t1)], 2.0, 1e-9);
    EXPECT_NEAR(dg[static_cast<std::size_t>(t1 + 3)], 0.0, 1e-12);
    EXPECT_NEAR(dg[static_cast<std::size_t>(t2)], 0.0, 1e-12);
    EXPECT_NEAR(dg[static_cast<std::size_t>(t2 + 3)], 1.3, 1e-9);
    EXPECT_NEAR(dg[static_cast<std::size_t>(d)], 1.0e6 / 1.05 / 4.2e6, 1e-7);
    EXPECT_NEAR(dg[static_cast<std::size_t>(d + 3)], 1300.0 * 0.65 * 1300.0 / 1.05 / 4.2e6, 1e-7);
    // "AUTO" with NVD 2, one load case and 3 active restrictions: 2 <= 3, the direct method, reported.
    EXPECT_TRUE(prueba::contiene_texto(rst(), "nvdisa=")) << ::testing::PrintToString(rst());
    // DF and DG are the scaled transforms (identity transformation; objective scaled by its first value).
    const V dfs = lee<double>(mp::kDerivadaObjetivo);
    EXPECT_NEAR(dfs[0], 500.0 / 1800.0, 1e-12);
}

// The same truss without design characteristics: the allowable stresses are the material's (2600), and
// the analytic rates take them as the restriction values do (they read the table of the design
// characteristics, absent here, and the run crashed); by hand dg/dA_i = N_i / (2600 A_i^2).
TEST_F(Sensibilidades, TensionesAdmisiblesDelMaterial) {
    Lineas l = celosia();
    const auto caracteristicas = std::ranges::find(l, ">CARACTERISTICAS DE DISEÑO");
    ASSERT_NE(caracteristicas, l.end());
    l.erase(caracteristicas, caracteristicas + 3);
    carga(l);
    ASSERT_EQ(m_, 3);
    tres_formas();
    V df, dg;
    analiticas("AUTO", df, dg);
    EXPECT_NEAR(dg[static_cast<std::size_t>(fila(1))], 2000.0 / 2600.0, 1e-9);
    EXPECT_NEAR(dg[static_cast<std::size_t>(fila(2) + 3)], 1300.0 / 2600.0, 1e-9);
}

// The indeterminate pair: dsigma1/dA1 = -P / (A1 + A2/2)^2 = -666.667 and dsigma1/dA2 = -333.333, so
// dg1/dA = (666.667, 333.333) / 3000; the compressed bar's buckling (omega and stress both move) and
// slenderness against the differences.
TEST_F(Sensibilidades, BarrasColinealesHiperestaticas) {
    carga(colineales());
    ASSERT_EQ(m_, 3);
    const V rest = lee<double>(control::kValoresRestricciones);
    EXPECT_NEAR(rest[0], 1.0 - 2000.0 / 3000.0, 1e-9);
    tres_formas();
    V df, dg;
    analiticas("NORM", df, dg);
    const int t1 = fila(1);
    EXPECT_NEAR(dg[static_cast<std::size_t>(t1)], 6000.0 / 9.0 / 3000.0, 1e-9);
    EXPECT_NEAR(dg[static_cast<std::size_t>(t1 + 3)], 3000.0 / 9.0 / 3000.0, 1e-9);
    // Weight: rho L = 7.85e-3 x 100 and x 200.
    EXPECT_NEAR(df[0], 0.785, 1e-12);
    EXPECT_NEAR(df[1], 1.570, 1e-12);
}

// A node-coordinate variable: length rates dL/dx3 = (y3 / L) for both bars (L = sqrt(100^2 + 100^2)), the
// weight rate rho A sum dL, geometric pseudo-loads and the buckling factor's rate through the member
// length, all against the differences.
TEST_F(Sensibilidades, ApiceConCoordenadaDeDiseno) {
    carga(apice());
    ASSERT_EQ(m_, 5);
    tres_formas();
    V df, dg;
    analiticas("ADJU", df, dg);
    EXPECT_NEAR(df[2], 7.85e-3 * 10.0 * 2.0 * 100.0 / std::sqrt(2.0e4), 1e-12);
    const V dcoo = lee<double>(control::kTasasCoordenadas);  // 3 nodes x 3 directions x 1
    EXPECT_EQ(dcoo, (V{0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

// The objective kinds on the apex at its start (both bars L = 100 sqrt 2, A = 10, rho 7.85e-3 kp/cm3,
// dL/dx3 = 100 / L for each): property rates dF/dA = rho L, L, 0, 1 and the coordinate rate
// dF/dx3 = (rho A, A, 1, 0) x 2 x 100 / L for weight, volume, length and surface.
TEST_F(Sensibilidades, ClasesDeObjetivo) {
    carga(apice());
    const double L = 100.0 * std::sqrt(2.0), dl = 2.0 * 100.0 / L, rho = 7.85e-3;
    struct Caso {
        const char* tfun;
        V esperado;
    };
    const Caso casos[] = {{"PESO", {rho * L, rho * L, rho * 10.0 * dl}},
                          {"VOLU", {L, L, 10.0 * dl}},
                          {"LONG", {0.0, 0.0, dl}},
                          {"SUPE", {1.0, 1.0, 0.0}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tfun);
        ASSERT_EQ(store::ESCMDA(problema::kTipoObjetivo, store::Texto<4>{c.tfun}.vista()), 0);
        metodo("ANA ", "DFF ", "AUTO");
        control::MDEREF();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const V df = lee<double>(control::kDerivadasObjetivo);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(df[i], c.esperado[i], 1e-12 * std::max(1.0, c.esperado[i]));
    }
}

// D_AREA by the one-factor rule: FACP 2.5, exponent 2 on variable 2 at 4: 2.5 x 2 x 4 = 20.0, 0 for variable
// 1. Only the objective derivatives asked: IDFO marked fresh and scaled (0), IDRES left as it was.
TEST_F(Sensibilidades, TasasDePropiedadesYMarcas) {
    carga(celosia());
    pon<float>(catalogues::kFactoresLey, {2.5f, 1.0f});
    pon<float>(catalogues::kExponentesLey, {2.0f, 1.0f});
    pon<std::int32_t>(catalogues::kVariablesLey, {2, 2});
    pon<double>(catalogues::kVariablesDiseno, {1.0, 4.0});
    pon<std::int32_t>(control::kEstadoDerivadasObjetivo, {1, 1});
    const std::vector<std::int32_t> unos(6, 1);
    pon<std::int32_t>(control::kEstadoDerivadasRestricciones, unos);
    metodo("ANA ", "DFF ", "AUTO");
    control::MDEREF();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<double>(control::kTasasPropiedades), (V{0.0, 0.0, 20.0, 1.0}));
    EXPECT_NEAR(lee<double>(control::kDerivadasObjetivo)[1], 500.0 * 20.0 + 1300.0 * 1.0, 1e-9);
    EXPECT_EQ(lee<std::int32_t>(control::kEstadoDerivadasObjetivo), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(lee<std::int32_t>(control::kEstadoDerivadasRestricciones), unos);
}

// The comparison with numerical derivatives in force: the listing's blocks, differences near 0 %, the
// numerical derivatives and ODER left as they were, the work arrays gone.
TEST_F(Sensibilidades, ComparacionDeDerivadas) {
    carga(celosia());
    metodo("DFF ", "DFF ", "AUTO");
    control::servicios_derivadas.intDER();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const V dfn = lee<double>(control::kDerivadasObjetivo),
            dgn = lee<double>(control::kDerivadasRestriccionesDiseno);
    EXPECT_NEAR(dfn[0], 500.0, 1e-6);
    const std::size_t antes = rst().size();
    control::MP_COMPDER();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const Lineas l = rst();
    const Lineas nuevas(l.begin() + static_cast<long>(antes), l.end());
    const auto en = [&](std::string_view t) {
        return std::find(nuevas.begin(), nuevas.end(), t) - nuevas.begin();
    };
    const auto o = en(" Comparacion Derivadas Funcion Objetivo (%):");
    ASSERT_LT(o + 2, std::ssize(nuevas)) << ::testing::PrintToString(nuevas);
    EXPECT_EQ(nuevas[static_cast<std::size_t>(o + 1)], " " + std::string(44, '='));
    EXPECT_EQ(nuevas[static_cast<std::size_t>(o + 2)].size(), 2u + 2 * 16);
    EXPECT_EQ(nuevas[static_cast<std::size_t>(o + 2)].substr(0, 2), "  ");
    for (const double x : {std::stod(nuevas[static_cast<std::size_t>(o + 2)].substr(2, 16)),
                           std::stod(nuevas[static_cast<std::size_t>(o + 2)].substr(18, 16))})
        EXPECT_NEAR(x, 0.0, 1e-4);
    const auto r = en(" Comparacion Derivadas Restricciones (%):");
    ASSERT_LT(r + 4, std::ssize(nuevas));
    EXPECT_EQ(nuevas[static_cast<std::size_t>(r + 1)], " " + std::string(38, '='));
    for (int j = 1; j <= 3; ++j) {
        const std::string& linea = nuevas[static_cast<std::size_t>(r + 1 + j)];
        EXPECT_EQ(linea.substr(0, 13), "  Rest.: " + fileio::edita_i(j, 4));
        EXPECT_EQ(linea.size(), 13u + 2 * 16);
    }
    EXPECT_EQ(lee<double>(control::kDerivadasObjetivo), dfn);
    EXPECT_EQ(lee<double>(control::kDerivadasRestriccionesDiseno), dgn);
    {
        const store::PrefijoPrestado compartido("####", "####");
        const auto oder = store::vista<const store::Texto<4>>(problema::kOrdenesDerivadas);
        EXPECT_EQ(oder[0].recortado(), "DFF");
        EXPECT_EQ(oder[1].recortado(), "DFF");
    }
    for (const store::Nombre* n : {&control::kObjetivoAnalitico, &control::kObjetivoNumerico,
                                   &control::kRestriccionesAnaliticas, &control::kRestriccionesNumericas})
        EXPECT_FALSE(store::EXISTE_B(*n));
}

// Failures of the restriction road: an unknown form word, another analysis program, a law of two factors,
// a grouped stress set, stresses by the steel standard. Each is reported with its lines and the routine's
// name, and leaves no job file open.
struct CasoFallo {
    const char* id;
    std::string forma;
    std::string paef;
    bool dos_factores, agrupada;
    std::string norma;
    std::vector<std::string> lineas;
};

TEST_F(Sensibilidades, FallosDejanArchivosCerrados) {
    const CasoFallo casos[] = {
        {"forma", "XXXX", "KORV", false, false, "NO", {"Forma de calculo de derivadas erronea", "EDERAR"}},
        {"programa", "NORM", "OTRO", false, false, "NO", {"Programa de analisis *OTRO* no valido", "EDERAR"}},
        {"dos factores",
         "NORM",
         "KORV",
         true,
         false,
         "NO",
         {"Dependencia del area de varias variables", "EDFGDX"}},
        {"agrupadas", "ADJU", "KORV", false, true, "NO", {"agrupadas por propiedades", "MDERAR"}},
        {"norma", "AUTO", "KORV", false, false, "NBE-MV", {"por norma, ASCE o peso del montador", "MDERAR"}}};
    carga(celosia());
    for (const CasoFallo& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        store::control_problema.PAEF = c.paef;
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        ASSERT_EQ(store::TAMANO(catalogues::kVariablesLey, nf, nc, np, tipo, palabras), 0);
        if (c.dos_factores) {
            // A second factor slot in use is refused; make the laws one term of two factors.
            ASSERT_EQ(store::CREA_C(catalogues::kVariablesLey, "E", nf, 1, 2, np), 0);
            ASSERT_EQ(store::CREA_C(catalogues::kExponentesLey, "R", nf, 1, 2, np), 0);
            pon<std::int32_t>(catalogues::kVariablesLey, {1, 2, 2, 1});
            pon<float>(catalogues::kExponentesLey, {1.0f, 1.0f, 1.0f, 1.0f});
        }
        ASSERT_EQ(store::ESCMDL(problema::kAgrupaRT, c.agrupada), 0);
        ASSERT_EQ(store::ESCMDA(problema::kNorma, store::Texto<8>{c.norma}.vista()), 0);
        if (c.agrupada && !store::EXISTE_B(problema::kReducidaRT)) {
            ASSERT_EQ(store::CREA(problema::kReducidaRT, "E", 2, 1, 1, np), 0);
        }
        metodo("DFF ", "ANA ", c.forma);
        control::MDEREF();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const Lineas e = err_ya();
        for (const std::string& t : c.lineas)
            EXPECT_TRUE(prueba::contiene_texto(e, t)) << t << ::testing::PrintToString(e);
        for (const auto& f : std::filesystem::directory_iterator(carpeta_.ruta())) {
            fileio::Consulta q;
            ASSERT_EQ(fileio::consulta(f.path().string(), q), 0);
            const std::string nombre = f.path().filename().string();
            if (nombre.find("DGDU") != std::string::npos || nombre.find("DFDX") != std::string::npos ||
                nombre.find("DUDX") != std::string::npos || nombre.find("KIDG") != std::string::npos) {
                EXPECT_FALSE(q.abierto) << nombre;
            }
        }
        if (c.dos_factores) {
            ASSERT_EQ(store::CREA_C(catalogues::kVariablesLey, "E", nf, 1, 1, np), 0);
            ASSERT_EQ(store::CREA_C(catalogues::kExponentesLey, "R", nf, 1, 1, np), 0);
            pon<std::int32_t>(catalogues::kVariablesLey, {1, 2});
            pon<float>(catalogues::kExponentesLey, {1.0f, 1.0f});
        }
        store::control_problema.PAEF = "KORV";
        ASSERT_EQ(store::ESCMDL(problema::kAgrupaRT, false), 0);
        ASSERT_EQ(store::ESCMDA(problema::kNorma, store::Texto<8>{"NO"}.vista()), 0);
    }
}

}  // namespace

namespace {

// Two load cases on the apex (NVD 3, nhca 2): "AUTO" takes the direct method for nra 6 (6 solutions
// against 6) and the adjoint method for nra 5 (one active restriction fewer); the three forms agree with
// the differences over both cases.
TEST_F(Sensibilidades, AutoEligePorNumeroDeSoluciones) {
    carga(apice(6, true));
    ASSERT_EQ(m_, 6);
    tres_formas();
    V df, dg;
    analiticas("AUTO", df, dg);
    EXPECT_EQ(cuentas_auto(), (Lineas{"nvdisa=", "3", "nhca=", "2", "nra=", "6"}));
    // One restriction of the second case made inactive: nra 5 < 6, the adjoint method; the direct one
    // agrees with it, and the inactive row keeps its value.
    const std::vector<std::int32_t> i_rest = lee<std::int32_t>(problema::kTablaRestricciones);
    const int nrest = static_cast<int>(i_rest.size() / 4);
    int inactiva = 0;
    for (int k = nrest; k >= 1 && inactiva == 0; --k)
        if (i_rest[static_cast<std::size_t>(k - 1 + 2 * nrest)] == 2 &&
            i_rest[static_cast<std::size_t>(k - 1 + 3 * nrest)] > 0)
            inactiva = i_rest[static_cast<std::size_t>(k - 1 + 3 * nrest)];
    ASSERT_GT(inactiva, 0);
    std::vector<std::int32_t> acti = lee<std::int32_t>(mp::kActivas);
    acti[static_cast<std::size_t>(inactiva - 1)] = 0;
    pon<std::int32_t>(mp::kActivas, acti);
    V marcado = lee<double>(control::kDerivadasRestriccionesDiseno);
    for (int j = 0; j < nvd_; ++j) marcado[static_cast<std::size_t>(inactiva - 1 + j * m_)] = 7.0;
    V dfa, dga, dfd, dgd;
    pon<double>(control::kDerivadasRestriccionesDiseno, marcado);
    analiticas("AUTO", dfa, dga);
    EXPECT_EQ(cuentas_auto(), (Lineas{"nvdisa=", "3", "nhca=", "2", "nra=", "5"}));
    analiticas("NORM", dfd, dgd);
    for (std::size_t i = 0; i < dga.size(); ++i)
        EXPECT_NEAR(dga[i], dgd[i], 1e-10 * std::max(std::fabs(dgd[i]), 1.0));
    for (int j = 0; j < nvd_; ++j) EXPECT_EQ(dga[static_cast<std::size_t>(inactiva - 1 + j * m_)], 7.0);
}

// The node table of the apex rewritten, then MDCOOR alone: DCOO by direct, mirrored and interpolated
// nodes (COOR as given: 1 (0, 0), 2 (200, 40), 3 (100, 100); y3 follows the design coordinate, rate 1).
struct CasoCoordenadas {
    const char* id;
    std::vector<std::array<std::int32_t, 3>> codigos;  // (node, column of IVCN, value) besides y3's
    std::vector<std::array<double, 3>> tasas;          // expected (node, direction, rate) besides y3's 1
    std::string error;                                 // a text of the errors file, or none
};

TEST_F(Sensibilidades, TasasDeCoordenadasPorNudos) {
    carga(apice());
    const std::vector<std::int32_t> original = lee<std::int32_t>(design::kGeneracionNudos);  // 3 x 7
    const V coor0 = [] {
        const store::PrefijoPrestado compartido("####", "####");
        return lee<double>(model::kCoor);
    }();
    std::int32_t uno = 1, dos = 2, fuera = 0;
    ASSERT_EQ(store::CODI2E(uno, dos, fuera, "COD_4"), 0);  // design coordinate 2 of 1
    const CasoCoordenadas casos[] = {
        // node 1 mirrors node 2 (code 3: y negated), node 2 mirrors node 3: two passes.
        {"cadena de imagenes", {{1, 2, 3}, {1, 5, 2}, {2, 2, 3}, {2, 5, 3}}, {{1, 2, 1.0}, {2, 2, -1.0}}, ""},
        // y2 at t = 0.5 from node 1 to node 3: half the rate.
        {"interpolado", {{2, 2, 9}, {2, 4, 1}, {2, 5, 3}, {2, 6, 50'000'000}}, {{2, 2, 0.5}}, ""},
        // x2 = x1 + (y2 - y1) / (y3 - y1) (x3 - x1) with y2 fixed: dx2/dy3 = -40 x 100 / 100^2 = -0.4.
        {"razon de coordenadas", {{2, 1, 9}, {2, 4, 1}, {2, 5, 3}, {2, 6, -2}}, {{2, 1, -0.4}}, ""},
        {"ciclo", {{1, 2, 3}, {1, 5, 2}, {2, 2, 3}, {2, 5, 1}}, {}, "Falta derivar nudo"},
        {"interseccion", {{1, 1, 10}}, {}, "Nudo de interseccion de rectas"},
        {"coordenada fuera", {{1, 1, fuera}}, {}, "Coord. indep."}};
    for (const CasoCoordenadas& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        std::vector<std::int32_t> ivcn = original;
        for (const auto& [n, k, v] : c.codigos) ivcn[static_cast<std::size_t>((n - 1) + (k - 1) * 3)] = v;
        pon<std::int32_t>(design::kGeneracionNudos, ivcn);
        {
            const store::PrefijoPrestado compartido("####", "####");
            pon<double>(model::kCoor, {0.0, 200.0, 100.0, 0.0, 40.0, 100.0, 0.0, 0.0, 0.0});
        }
        control::MDCOOR();
        if (!c.error.empty()) {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            EXPECT_TRUE(prueba::contiene_texto(err_ya(), c.error)) << ::testing::PrintToString(err_ya());
        } else {
            ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
            V esperado(9, 0.0);
            esperado[5] = 1.0;
            for (const auto& [n, k, t] : c.tasas)
                esperado[static_cast<std::size_t>((n - 1) + (k - 1) * 3)] = t;
            const V dcoo = lee<double>(control::kTasasCoordenadas);
            for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(dcoo[i], esperado[i], 1e-12) << i;
        }
        EXPECT_EQ(lee<std::int32_t>(design::kGeneracionNudos), ivcn);  // the table is not touched
    }
    pon<std::int32_t>(design::kGeneracionNudos, original);
    const store::PrefijoPrestado compartido("####", "####");
    pon<double>(model::kCoor, coor0);
}

}  // namespace

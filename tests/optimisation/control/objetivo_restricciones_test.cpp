// The objective and restriction step after an analysis (OintAO, FOBVPC, ERESTS, ERESTT, TENART, ERESTE)
// on design problems loaded and analysed by datos_pk: the plane truss of the examples (statically
// determinate: bar forces 2000 and 1300 kp in tension by the equilibrium of node 3) and two collinear
// bars between fixed supports loaded at the middle node (one bar compressed, one stretched). Expected
// values come from hand computations written out in each test. And the slots of a pass when the arrays
// move between two slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "catalogues/catalogues.h"
#include "catalogues/propiedades_seccion.h"
#include "checks/checks.h"
#include "design/design.h"
#include "listings/listings.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "optimisation/control/control.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/control/control_prueba.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using prueba::Lineas;
using V = std::vector<std::int32_t>;

// The design lines of a problem whose bars 1 and 2 are design properties 1 and 2 (areas, 1 cm2 at the
// start), with the objective kind and restriction sections given.
Lineas diseno(const std::string& tensiones, const std::string& tfun, const Lineas& restricciones,
              int npd = 2) {
    Lineas r{">ESCRITURA DATOS",
             ">ESCRITURA RESULTADOS",
             ">CARACTERISTICAS DE DISEÑO",
             "TENSIONES MAXIMAS",
             tensiones,
             "*VARIABLES DE DISEÑO",
             "1 A 2 AREA 0.1 1.0 10.0",
             "FIN",
             ">PROPIEDADES DE DISEÑO",
             "1 1 IPE AREA 0.0 1",
             "1.0 1 1 1.0"};
    if (npd == 2) r.insert(r.end(), {"2 2 IPE AREA 0.0 1", "1.0 1 2 1.0"});
    r.insert(r.end(), {"FIN", ">FUNCION OBJETIVO", "TIPFUN = " + tfun});
    r.insert(r.end(), restricciones.begin(), restricciones.end());
    r.push_back("*FIN");
    return r;
}

// The plane truss of the examples (prueba::celosia) as that design problem; `casos` are further load-case
// lines placed after the truss's own case.
Lineas celosia_con(const std::string& tensiones, const std::string& tfun, const Lineas& restricciones,
                   const Lineas& casos = {}) {
    Lineas r = casos;
    const Lineas d = diseno(tensiones, tfun, restricciones);
    r.insert(r.end(), d.begin(), d.end());
    return prueba::celosia(r);
}

// Two collinear bars of 100 cm, 1 (nodes 1-2) and 2 (nodes 2-3), between fixed supports 1 (0, 0) and
// 3 (200, 0); node 2 free along x carries `carga` kp along x. E 1000 kp/cm2, A 1 cm2, Iy = Iz = 1 cm4.
// With equal stiffness each bar takes half the load: for carga < 0 bar 1 is compressed by |carga|/2 and
// bar 2 stretched by |carga|/2; node 2 moves u = carga L / (2 E A) = carga x 0.05 cm.
Lineas colineales(const std::string& carga, int conjunto2, const Lineas& resto,
                  const Lineas& analisis = {"TIPAN = LINE"}) {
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
             "3 200 0 0",
             ">RESTRICCIONES",
             "TODO DZ GX GY GZ",
             "1 DX DY",
             "2 DY",
             "3 DX DY",
             ">MATERIALES",
             "1 1000.0 400.0 0.3 0.0 0.0 2600.0",
             ">PROPIEDADES",
             "1 1.0 0 0 1.0 1.0 1.0",
             "2 1.0 0 0 1.0 1.0 1.0",
             ">ELEMENTOS",
             "GRUPO 1 BNA",
             "1 1 2 1 1",
             "2 2 3 1 " + std::to_string(conjunto2),
             ">CARGAS",
             "ESTADO 1 \"Carga\"",
             "CARGAS EN NUDOS",
             "2 " + carga + " 0"};
    r.insert(r.end(), resto.begin(), resto.end());
    r.insert(r.erase(std::ranges::find(r, "TIPAN = LINE")), analisis.begin(), analisis.end());
    return r;
}

inline constexpr store::Nombre kDelante{"DELANTE"};  // an array below the problem's, deleted to move them

class OintAOPrueba : public prueba::PruebaDiseno {
  protected:
    void SetUp() override {
        prueba::PruebaDiseno::SetUp();
        problema::reinicia_servicios_carga();
        problema::servicios_carga.MTRSVO = control::MTRSVO;  // as the frame fills it at start-up
        analysis::conecta_modelo();
        listings::conecta_modelo();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);
        problema::CONFOPT();
        store::control_problema.TIPEJ = "OPTIM";
        store::control_problema.SISUNI = "cmkp";  // the models here are in cm and kp
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        prueba::PruebaDiseno::TearDown();
    }
    // Loads and analyses the problem, then makes what the evaluation processor makes before a call:
    // FOBJ, REST, I_REST and IRES (every slot to be evaluated) under the program's prefix, and the
    // operations vector OIAO (15 free slots) under the shared prefix. delante: an array kDelante of the
    // program's prefix made before the problem's arrays, below them in the store.
    void carga(const Lineas& lineas, bool delante = false) {
        modelo(lineas);
        if (delante) {
            prueba_control::prefijo_programa();
            ASSERT_EQ(store::crea<double>(kDelante, 64), 0);
        }
        problema::datos_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        prueba_control::prefijo_programa();
        nrest_ = prueba::del_programa<std::int32_t>(problema::kNumRestricciones)[0];
        const int n = std::max(nrest_, 1);
        prueba_control::crea_arreglo<double>(control::kValorObjetivo, {-1.0}, 1);
        prueba_control::crea_arreglo<double>(control::kValoresRestricciones, std::vector<double>(n, 9.0), n);
        prueba_control::crea_arreglo<std::int32_t>(problema::kTablaRestricciones, {}, n, 4);
        prueba_control::crea_arreglo<std::int32_t>(problema::kEvaluaRestriccion,
                                                   std::vector<std::int32_t>(n, 1), n);
        {
            const store::PrefijoPrestado compartido("####", "####");
            int p = 0;
            ASSERT_EQ(store::CREA(control::kOrdenesEvaluacion, "A4", 15, 1, 1, p), 0);
            ASSERT_EQ(store::ESCMDA(control::kOrdenesEvaluacion, "****"), 0);
        }
    }
    // Writes the operation words from slot 1 on.
    void operaciones(const Lineas& palabras) {
        const auto v = store::vista<store::Texto<4>>(control::kOrdenesEvaluacion);
        for (std::size_t i = 0; i < palabras.size(); ++i) v[i] = palabras[i];
    }
    Lineas oiao() {
        Lineas r;
        for (const auto& w : store::vista<const store::Texto<4>>(control::kOrdenesEvaluacion))
            r.emplace_back(w.recortado());
        return r;
    }
    // The forces FX1 of the elements in a load case, written into ESF.
    void fuerzas(const std::vector<double>& fx1, int caso = 1) {
        const store::PrefijoPrestado compartido("####", "####");
        int ne = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t pal = 0;
        ASSERT_EQ(store::TAMANO(analysis::kEsf, ne, nc, np, tipo, pal), 0);
        const auto esf = store::vista<double>(analysis::kEsf);
        for (std::size_t e = 0; e < fx1.size(); ++e)
            esf[static_cast<std::size_t>((caso - 1) * ne * nc) + e] = fx1[e];
    }
    // Column c (1-based) of PROE for property set k.
    void propiedad(int k, int c, double v) {
        const store::PrefijoPrestado compartido("####", "####");
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t pal = 0;
        ASSERT_EQ(store::TAMANO(model::kProe, nf, nc, np, tipo, pal), 0);
        store::vista<double>(model::kProe)[static_cast<std::size_t>((c - 1) * nf + k - 1)] = v;
    }
    std::vector<double> rest() { return prueba_control::lee<double>(control::kValoresRestricciones); }
    V i_rest() { return prueba_control::lee<std::int32_t>(problema::kTablaRestricciones); }
    V rellenos() { return prueba_control::lee<std::int32_t>(control::kRestriccionRellena); }
    double fobj() { return prueba_control::lee<double>(control::kValorObjetivo)[0]; }
    int nrest_ = 0;
};

// The truss at its initial areas: volume 1 x 500 + 1 x 1300 = 1800 cm3 and weight 1800 x 7.85e-3 kp;
// stresses 2000 and 1300 kp/cm2 against 1000 give 1 - 2 = -1.0 and 1 - 1.3 = -0.3; the vertical
// displacement of node 3 by virtual work, unit load downwards at node 3 (n1 = 1/1.05, n2 = 0.65/1.05):
// sum N n L / (E A) = (2000 x 500 / 1.05 + 1300 x 0.65 x 1300 / 1.05) / 2.1e6 = 0.951701 cm down, so
// with DADM (0.5, 2.0) 1 - 0.951701 / 2.0 = 0.524150. The second displacement row is not to be
// evaluated: its slot is taken and stays unfilled.
TEST_F(OintAOPrueba, CelosiaVolumenTensionesYDesplazamiento) {
    carga(
        celosia_con("1 A 2 1000.0 1000.0 1000.0", "VOLU",
                    {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2",
                     ">RESTRICCIONES DE DESPLAZAMIENTO", "3 2 0.5 2.0", "3 1 1.0 1.0"}));
    ASSERT_EQ(nrest_, 4);
    prueba_control::pon<std::int32_t>(problema::kEvaluaRestriccion, {1, 1, 1, 0});
    operaciones({"FUNV", "RESV", "BORR"});
    control::OintAO();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_NEAR(fobj(), 1800.0, 1e-9);
    const std::vector<double> r = rest();
    EXPECT_NEAR(r[0], -1.0, 1e-9);
    EXPECT_NEAR(r[1], -0.3, 1e-9);
    EXPECT_NEAR(r[2], 1.0 - 0.951701 / 2.0, 1e-6);
    EXPECT_EQ(r[3], 0.0);
    // Slot order and descriptors: (kind, row, case) column by column.
    const V t = i_rest();
    EXPECT_EQ(V(t.begin(), t.begin() + 12), (V{1, 1, 4, 0, 1, 2, 1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(rellenos(), (V{1, 1, 1, 0}));
    EXPECT_EQ(oiao(), Lineas(15, "****"));
    // The weight with the material's specific weight 7.85e-3 kp/cm3.
    ASSERT_EQ(store::ESCMDA(problema::kTipoObjetivo, "PESO"), 0);
    operaciones({"FUND"});
    control::OintAO();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_NEAR(fobj(), 1800.0 * 7.85e-3, 1e-9);
}

// The operations vector: free slots between the words, "BORR" clearing it before the objective, a word
// that is no operation (reported, the scan stops: what came before is done, the vector not cleared),
// and a vector of free slots only (reported, nothing computed).
struct CasoOperaciones {
    const char* id;
    Lineas palabras;
    bool objetivo, restricciones, limpio;
    std::string error;
};

TEST_F(OintAOPrueba, VectorDeOperaciones) {
    carga(celosia_con(
        "1 A 2 1000.0 1000.0 1000.0", "VOLU",
        {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2"}));
    const CasoOperaciones casos[] = {
        {"libres entre medias", {"****", "RESV", "****", "FUNV"}, true, true, false, ""},
        {"borra antes", {"FUNV", "BORR"}, true, false, true, ""},
        {"palabra desconocida", {"RESV", "XXXX", "FUNV"}, false, true, false, "XXXX"},
        {"ninguna", {}, false, false, false, "No se ha pedido ninguna operacion"}};
    for (const CasoOperaciones& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        ASSERT_EQ(store::ESCMDA(control::kOrdenesEvaluacion, "****"), 0);
        prueba_control::pon<double>(control::kValorObjetivo, {-1.0});
        prueba_control::pon<double>(control::kValoresRestricciones, {9.0, 9.0});
        operaciones(c.palabras);
        Lineas antes = oiao();
        control::OintAO();
        EXPECT_EQ(fobj() == 1800.0, c.objetivo);
        EXPECT_EQ(std::fabs(rest()[0] + 1.0) < 1e-9, c.restricciones);
        EXPECT_EQ(oiao(), c.limpio ? Lineas(15, "****") : antes);
        EXPECT_EQ(store::estado_general.IESTADO, c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(prueba::contiene_texto(err_ya(), c.error));
            EXPECT_TRUE(prueba::irrecuperable(err_ya(), "OintAO"));
        }
    }
}

// Cost kinds on the truss: "CPUV" on bar 1 (A L c = 1 x 500 x 2.0) and "CPUL" on bar 2 (L c = 1300 x
// 3.0) sum to 4900; "COSC" stores the same sum and then reports that it is not implemented. A state word
// of 10 (interruption) after the objective leaves the restrictions as they were.
TEST_F(OintAOPrueba, CostesEInterrupcion) {
    carga(celosia_con(
        "1 A 2 1000.0 1000.0 1000.0", "VOLU",
        {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2"}));
    int p = 0;
    ASSERT_EQ(store::CREA(problema::kBaseCoste, "A4", 2, 1, 1, p), 0);
    prueba_control::pon<store::Texto<4>>(problema::kBaseCoste,
                                         {store::Texto<4>{"CPUV"}, store::Texto<4>{"CPUL"}});
    ASSERT_EQ(store::CREA(problema::kFactorCoste, "R", 2, 1, 1, p), 0);
    prueba_control::pon<float>(problema::kFactorCoste, {2.0f, 3.0f});
    for (const char* tfun : {"COST", "COSC"}) {
        SCOPED_TRACE(tfun);
        ASSERT_EQ(store::ESCMDA(problema::kTipoObjetivo, tfun), 0);
        operaciones({"FUNV"});
        control::OintAO();
        EXPECT_DOUBLE_EQ(fobj(), 4900.0);
    }
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "   Funcion objetivo COSC, no implementada"));
    EXPECT_TRUE(prueba::irrecuperable(err_ya(), "MFOBJ"));

    ASSERT_EQ(store::ESCMDA(problema::kTipoObjetivo, "VOLU"), 0);
    store::estado_general.IESTADO = 10;
    operaciones({"FUNV", "RESV"});
    control::OintAO();
    EXPECT_DOUBLE_EQ(fobj(), 1800.0);
    EXPECT_EQ(rest(), (std::vector<double>{9.0, 9.0}));
    EXPECT_EQ(store::estado_general.IESTADO, 10);
}

// The collinear bars with 0.4 kp towards -x at node 2: bar 1 compressed by 0.2 ("FX1 " +0.2), bar 2
// stretched by 0.2; SIGT 1.0, SIGC 0.5: 1 - 0.2/0.5 = 0.6 and 1 - 0.2/1.0 = 0.8. Slenderness 100/1 = 100
// in both planes (L 100, r = sqrt(I/A) = 1): compressed 1 - 100/200 ("ESBC") = 0.5, stretched
// 1 - 100/300 ("ESBT"). Node 2 moves u = -0.4 x 0.05 = -0.02 cm: with DADM (0.05, 0.01) 1 - 0.02/0.01 =
// -1.0. The critical load factor 1.25 gives 0.25 (the model's second-order analysis with geometric
// stiffness is the one that brackets such a factor; axial bars give it the linear forces).
TEST_F(OintAOPrueba, BarrasColinealesTraccionYCompresion) {
    carga(colineales(
        "-0.4", 2,
        diseno("1 A 2 1.0 0.5 0.5", "VOLU",
               {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2",
                ">RESTRICCIONES DE ESBELTEZ", "ELEMENTOS RESTRINGIDOS", "TIPO = NORM ELEMENTOS = 1 A 2",
                ">RESTRICCIONES DE DESPLAZAMIENTO", "2 1 0.05 0.01", ">RESTRICCIONES DE ESTABILIDAD GLOBAL",
                "ESTADOS 1"}),
        {"TIPAN = NOLI", "GFA = MRG"}));
    ASSERT_EQ(nrest_, 6);
    for (int k = 1; k <= 2; ++k) {
        propiedad(k, 5, 1.0);
        propiedad(k, 6, 1.0);
    }
    model::estado_no_lineal.fccrit = 1.25;
    operaciones({"RESV"});
    control::OintAO();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const std::vector<double> r = rest();
    const std::vector<double> esperado{0.6, 0.8, 0.5, 1.0 - 100.0 / 300.0, -1.0, 0.25};
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_NEAR(r[i], esperado[i], 1e-6) << i;  // DADM 4-byte
    const V t = i_rest();
    EXPECT_EQ(V(t.begin(), t.begin() + 18), (V{1, 1, 31, 31, 4, 9, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(rellenos(), V(6, 1));
    EXPECT_EQ(prueba_control::lee<std::int32_t>(problema::kListaRE), (V{1, 2, 1, 1, 31, 31}));
}

// Grouped stress and slenderness sets, both bars in property set 1 (slots 1 and 3; set 2 has no bar, its
// slots 2 and 4 stay unfilled): each slot keeps the least value and the element that gave it, also when
// the first value is exactly 0.0 (bar 1 compressed by 0.25 against SIGC 0.25) and a later one is larger.
// Stress: (a) bar 1 0.0, bar 2 stretched 1 - 0.2/1.0 = 0.8; (b) bar 1 stretched 1 - 0.5 = 0.5, bar 2
// compressed 1 - 0.2/0.25 = 0.2. Slenderness 100: compressed 1 - 100/200 = 0.5, stretched 1 - 100/300.
TEST_F(OintAOPrueba, ConjuntoAgrupadoGuardaElMinimo) {
    carga(colineales("-0.4", 1,
                     diseno("1 A 2 1.0 0.25 0.25", "VOLU",
                            {">RESTRICCIONES DE TENSION", "ARESTT si", "ELEMENTOS RESTRINGIDOS",
                             "TIPO TENSION ELEMENTOS = 1 A 2", ">RESTRICCIONES DE ESBELTEZ", "ARESTE si",
                             "ELEMENTOS RESTRINGIDOS", "TIPO = NORM ELEMENTOS = 1 A 2"},
                            1)));
    ASSERT_EQ(nrest_, 4);
    propiedad(1, 5, 1.0);
    propiedad(1, 6, 1.0);
    struct Caso {
        const char* id;
        std::vector<double> fx1;
        double tension;
        std::int32_t elemento_tension;
        std::int32_t elemento_esbeltez;
    };
    const Caso casos[] = {{"cero primero", {0.25, -0.2}, 0.0, 1, 1},
                          {"menor despues", {-0.5, 0.2}, 0.2, 2, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        fuerzas(c.fx1);
        operaciones({"RESV"});
        control::OintAO();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        EXPECT_NEAR(rest()[0], c.tension, 1e-12);
        EXPECT_NEAR(rest()[2], 0.5, 1e-12);
        EXPECT_EQ(rellenos(), (V{1, 0, 1, 0}));
        const V t = i_rest();
        EXPECT_EQ((V{t[0], t[4], t[8], t[2], t[6], t[10]}), (V{1, 1, 1, 31, 1, 1}));
        EXPECT_EQ(prueba_control::lee<std::int32_t>(problema::kReducidaRT)[0], c.elemento_tension);
        EXPECT_EQ(prueba_control::lee<std::int32_t>(problema::kReducidaRE)[0], c.elemento_esbeltez);
    }
}

// TENART's own cases: "FX1 " -100 (tension) on A 10 with SIGT 20 gives 1 - 10/20 = 0.5; +100
// (compression) with SIGC 25 gives 1 - 10/25 = 0.6. A "PAND" row in tension is the tension value; in
// compression "PANW" takes the larger buckling factor of the member checks, 1 - max(W1, W2) 10/25, and
// "PANE" the least of the Euler stresses and SIGC; another sub-kind is refused ("En TENART", state 1,
// no value).
TEST_F(OintAOPrueba, TenartTraccionCompresionYPandeo) {
    carga(celosia_con(
        "1 A 2 20.0 25.0 25.0", "VOLU",
        {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2"}));
    propiedad(1, 1, 10.0);
    auto pandeo = [](std::string_view orden) {
        std::int32_t ires = 0;
        double x = 0.0;
        store::Texto<4> w;
        EXPECT_EQ(checks::Inf_Pandeo(1, orden, ires, x, w), 0);
        EXPECT_EQ(ires, 0);
        return x;
    };
    const double w = std::max(pandeo("W1  "), pandeo("W2  "));
    const double scr = std::min({pandeo("SCR1"), pandeo("SCR2"), 25.0});
    ASSERT_GT(w, 1.0);
    struct Caso {
        const char* id;
        const char* tipo;
        const char* pandeo;
        double fx1, esperado;
    };
    const Caso casos[] = {{"traccion", "TENS", "PANO", -100.0, 0.5},
                          {"compresion", "TENS", "PANO", 100.0, 0.6},
                          {"pandeo en traccion", "PAND", "PANW", -100.0, 0.5},
                          {"PANW", "PAND", "PANW", 100.0, 1.0 - w * 10.0 / 25.0},
                          {"PANE", "PAND", "PANE", 100.0, 1.0 - 10.0 / scr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        fuerzas({c.fx1});
        double v = 0.0;
        control::TENART(1, 1, c.tipo, c.pandeo, v, false, false);
        EXPECT_NEAR(v, c.esperado, 1e-12);
    }
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    double v = 7.0;
    control::TENART(1, 1, "PAND", "XXXX", v, false, false);
    EXPECT_EQ(v, 7.0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), " Tipo de Pandeo "));
}

// The von Mises restriction of a pin-jointed bar: its stress is uniaxial, |N| / A, so "FX1 " -100 or +100
// on A 10 with SIGT 20 gives 1 - 10/20 = 0.5 either way (the bar's energy density sigma^2 / 2E, held beside
// its axial force, is no stress to compare with SIGT).
TEST_F(OintAOPrueba, VonMisesDeBarraArticulada) {
    carga(celosia_con(
        "1 A 2 20.0 25.0 25.0", "VOLU",
        {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2"}));
    propiedad(1, 1, 10.0);
    for (const double fx1 : {-100.0, 100.0}) {
        SCOPED_TRACE(fx1);
        fuerzas({fx1});
        double v = 0.0;
        control::dten_eb(1, 1, v);
        EXPECT_NEAR(v, 0.5, 1e-12);
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
}

// The rows of the stress restrictions are read through a view kept from row to row: when the arrays move
// between two rows (here while the refusal of row 1, bar 1 of area 0, is shown: an array below them all
// deleted and the store compacted), row 2 is still read where I_RT now is and gives bar 2's value,
// 1 - 1300/1000 (CelosiaVolumenTensionesYDesplazamiento), in its own slot; row 1's slot stays unfilled.
TEST_F(OintAOPrueba, FilasTrasMoverseLasMatrices) {
    carga(celosia_con(
              "1 A 2 1000.0 1000.0 1000.0", "VOLU",
              {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2"}),
          true);
    ASSERT_EQ(nrest_, 2);
    propiedad(1, 1, 0.0);
    int antes = 0, despues = 0;
    const auto gancho = store::ganchos.EscribeVentanaAvisos;
    store::ganchos.EscribeVentanaAvisos = [&](std::string_view) {
        if (antes != 0) return;
        const store::PrefijoPrestado programa("Pont", "rek ");
        ASSERT_EQ(store::BUSCA(problema::kListaRT, antes), 0);
        ASSERT_EQ(store::BORRA(kDelante), 0);
        ASSERT_EQ(store::COMPAD(), 0);
        ASSERT_EQ(store::BUSCA(problema::kListaRT, despues), 0);
    };
    store::estado_auxiliar.ventana_avisos = 1;
    operaciones({"RESV"});
    control::OintAO();
    store::ganchos.EscribeVentanaAvisos = gancho;
    EXPECT_LT(despues, antes);                    // I_RT did move
    EXPECT_EQ(store::estado_general.IESTADO, 1);  // row 1 refused
    EXPECT_NEAR(rest()[1], -0.3, 1e-9);
    const V t = i_rest();
    EXPECT_EQ((V{t[1], t[3], t[5]}), (V{1, 2, 1}));
    EXPECT_EQ(rellenos(), (V{0, 1}));
}

// A space cantilever of 100 cm along x (rigid-jointed bar, fixed at node 1) with 3 kp along x and
// -1 kp along y and z at its tip: end 1 carries N 3 (tension, "FX1 " -3) and moments of 100 kp cm about
// y and z, end 2 only N. With A 1, Wy = Wz = 50 and SIGT 10: I and H families add the bending stresses,
// 3 + 2 + 2 = 7, value 1 - 7/10 = 0.3; tubes combine them as a vector, 3 + sqrt(2^2 + 2^2), value
// 1 - 5.828427/10.
TEST_F(OintAOPrueba, BarraRigidaEspacialPorFamilia) {
    carga({"*CONTROL DEL PROBLEMA",
           "IDPR = MENSULA",
           "IDPU = TOEF",
           "TIPEJ = OPTIM",
           "TIPEST = EE_NR",
           "PAEF = KORV",
           "SISUNI = cmkp",
           "*PARAMETROS DE ANALISIS",
           ">TIPO DE ANALISIS",
           "TIPAN = LINE",
           ">COORDENADAS",
           "1 0 0 0",
           "2 100 0 0",
           ">RESTRICCIONES",
           "1 DX DY DZ GX GY GZ",
           ">MATERIALES",
           "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0",
           ">PROPIEDADES",
           "1 1.0 0 0 1.0 1.0 1.0",
           ">ELEMENTOS",
           "GRUPO 1 BNR",
           "1 1 2 1 1",
           ">CARGAS",
           "ESTADO 1 \"Punta\"",
           "CARGAS EN NUDOS",
           "2 3.0 -1.0 -1.0",
           ">ESCRITURA DATOS",
           ">ESCRITURA RESULTADOS",
           ">CARACTERISTICAS DE DISEÑO",
           "TENSIONES MAXIMAS",
           "1 10.0 10.0 10.0",
           "*VARIABLES DE DISEÑO",
           "1 AREA 0.1 1.0 10.0",
           "FIN",
           ">PROPIEDADES DE DISEÑO",
           "1 1 IPE AREA 0.0 1",
           "1.0 1 1 1.0",
           "FIN",
           ">FUNCION OBJETIVO",
           "TIPFUN = VOLU",
           ">RESTRICCIONES DE TENSION",
           "ELEMENTOS RESTRINGIDOS",
           "TIPO TENSION ELEMENTOS = 1",
           "*FIN"});
    ASSERT_EQ(nrest_, 1);
    propiedad(1, 1, 1.0);
    propiedad(1, 9, 50.0);
    propiedad(1, 10, 50.0);
    for (const auto& [familia, esperado] :
         {std::pair{"IPE ", 0.3}, {"TUBV", 1.0 - (3.0 + std::sqrt(8.0)) / 10.0}}) {
        SCOPED_TRACE(familia);
        prueba_control::pon<store::Texto<4>>(catalogues::kTipoSeccion, {store::Texto<4>{familia}});
        operaciones({"RESV"});
        control::OintAO();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        EXPECT_NEAR(rest()[0], esperado, 1e-9);
    }
    prueba_control::pon<store::Texto<4>>(catalogues::kTipoSeccion, {store::Texto<4>{"XXXX"}});
    control::OintAO();
    EXPECT_EQ(rellenos(), V{0});
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "** ERROR ** en tenrie"));
    EXPECT_TRUE(prueba::irrecuperable(err_ya(), "TENRIE"));
}

// Bolts by hand for an "ORD 4t" bolt in kp and cm (M = 2400): the area 10 cm2 selects angle L 60.8 of
// the condition ".8" (the largest area not above 10: 9.029), whose catalogue row gives d 16 mm (leg 60),
// e 8 mm and b 60 mm. Shear P = 1.6^2 x 0.785398 x 0.65 x 2400 = 3136.6, bearing Q = 1.6 x 0.8 x 2 x
// min(2600, 2400) = 6144, so N 7000 needs trunc(2.23) + 1 = 3 bolts, 4 when ind1 = 1 (even), an exact
// multiple 2 P still 3, and a case with 13000 (trunc(4.14) + 1 = 5) governs over one with 7000.
TEST_F(OintAOPrueba, TornillosPorCaso) {
    carga(
        celosia_con("1 A 2 1000.0 1000.0 1000.0", "VOLU",
                    {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2"},
                    {"ESTADO 2 \"Media\"", "CARGAS EN NUDOS", "3 0 -1050"}));
    const std::filesystem::path instalacion =
        std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation";
    store::ficheros.DIRPERF = fileio::de_utf8((instalacion / "Perfiles").string() + "/");
    catalogues::PERFIL("ABRE");
    int p = 0;
    for (const auto& [nombre, tipo] : {std::pair{&design::kGamaPropiedad, "A8"},
                                       {&design::kCondicionPropiedad, "A12"},
                                       {&model::kICard, "E"},
                                       {&model::kTiptor, "A8"}}) {
        if (store::EXISTE_B(*nombre)) {
            ASSERT_EQ(store::BORRA(*nombre), 0);
        }
        ASSERT_EQ(store::CREA(*nombre, tipo, nombre == &model::kTiptor ? 1 : 2, 1, 1, p), 0);
    }
    prueba_control::pon<store::Texto<8>>(design::kGamaPropiedad,
                                         {store::Texto<8>{"L"}, store::Texto<8>{"L"}});
    prueba_control::pon<store::Texto<12>>(design::kCondicionPropiedad,
                                          {store::Texto<12>{".8"}, store::Texto<12>{".8"}});
    propiedad(1, 1, 10.0);
    propiedad(2, 1, 10.0);
    prueba_control::pon<float>(model::kSigm, {2600.0f, 2600.0f});
    prueba_control::pon<std::int32_t>(model::kICard, {1, 1});
    ASSERT_EQ(store::ESCMDA(model::kTiptor, "ORD 4t  "), 0);
    {
        const store::PrefijoPrestado compartido("####", "####");
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t pal = 0;
        ASSERT_EQ(store::TAMANO(model::kInfe, nf, nc, np, tipo, pal), 0);
        const auto infe = store::vista<std::int32_t>(model::kInfe);
        infe[static_cast<std::size_t>(5 * nf)] = 1;  // design datum of element 1: I_CARD(1)
        infe[static_cast<std::size_t>(5 * nf + 1)] = 2;
    }
    control::MTORNIL();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const std::vector<double> dtor = prueba_control::lee<double>(model::kDtor);
    EXPECT_NEAR(dtor[0], 1.6, 1e-12);
    EXPECT_NEAR(prueba_control::lee<double>(model::kEper)[0], 0.8, 1e-12);
    EXPECT_NEAR(prueba_control::lee<double>(model::kBper)[0], 6.0, 1e-12);
    const double P = dtor[0] * dtor[0] * 0.785398 * 0.65 * 2400.0;
    struct Caso {
        const char* id;
        std::int32_t tipo;
        double caso1, caso2;
        std::int32_t tornillos;
    };
    const Caso casos[] = {{"7000", 1, 7000.0, 0.0, 3},
                          {"ind1 = 1", 1001, 7000.0, 0.0, 4},
                          {"multiplo exacto", 1, 2.0 * P, 0.0, 3},
                          {"caso mayor", 1, 7000.0, -13000.0, 5},
                          {"sin tipo", 0, 7000.0, 0.0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba_control::pon<std::int32_t>(model::kICard, {c.tipo});
        fuerzas({c.caso1}, 1);
        fuerzas({c.caso2}, 2);
        control::MTORNIL();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        EXPECT_EQ(prueba_control::lee<std::int32_t>(model::kNtor)[0], c.tornillos);
    }
    // Refusals: a bolt type not in the tables, a structural type with ind4 = 3, a bearing capacity of
    // zero (SIGT 0); each reported with "ETORNIL".
    struct Rechazo {
        const char* id;
        const char* tiptor;
        std::int32_t tipo;
        float sigt;
        std::string texto;
    };
    const Rechazo rechazos[] = {{"tipo de tornillo", "XXX 4t  ", 1, 2600.0f, "Tipo de tornillo *XXX 4t"},
                                {"ind4", "ORD 4t  ", 3, 2600.0f, "Tipo estructural: ind4="},
                                {"capacidad nula", "ORD 4t  ", 1, 0.0f, "Capacidad de tornillo nula"}};
    for (const Rechazo& r : rechazos) {
        SCOPED_TRACE(r.id);
        store::estado_general.IESTADO = 0;
        ASSERT_EQ(store::ESCMDA(model::kTiptor, r.tiptor), 0);
        prueba_control::pon<std::int32_t>(model::kICard, {r.tipo});
        prueba_control::pon<float>(model::kSigm, {r.sigt});
        control::MTORNIL();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::contiene_texto(err_ya(), r.texto));
        EXPECT_TRUE(prueba::irrecuperable(err_ya(), "ETORNIL"));
    }
    store::estado_general.IESTADO = 0;
    ASSERT_EQ(store::ESCMDA(model::kTiptor, "ORD 4t  "), 0);
    prueba_control::pon<float>(model::kSigm, {2600.0f});

    // Through OintAO: counted at the first restriction pass only (LTOR then false).
    ASSERT_EQ(store::ESCMDL(control::kComprobacionTornillos, true), 0);
    prueba_control::pon<std::int32_t>(model::kICard, {1});
    fuerzas({7000.0}, 1);
    fuerzas({0.0}, 2);
    operaciones({"RESV"});
    control::OintAO();
    EXPECT_EQ(prueba_control::lee<std::int32_t>(model::kNtor)[0], 3);
    fuerzas({-13000.0}, 2);
    control::OintAO();
    EXPECT_EQ(prueba_control::lee<std::int32_t>(model::kNtor)[0], 3);
    bool ltor = true;
    ASSERT_EQ(store::LECMDL(control::kComprobacionTornillos, ltor), 0);
    EXPECT_FALSE(ltor);
    catalogues::PERFIL("CIER");
}

// Refused data in the restriction pass: a slenderness kind code other than 31 and 32 ("ERESTE"; the
// slots of the case stay unfilled), and NREST one below the slots the lists need: nothing is stored
// beyond it and the count check reports the difference ("ERESTS").
class RechazosDelPase : public OintAOPrueba {
  protected:
    void comprueba(bool codigo_malo, const std::string& texto, const std::string& rutina,
                   const V& rellenos_esperados) {
        carga(colineales("-0.4", 2,
                         diseno("1 A 2 1.0 0.5 0.5", "VOLU",
                                {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS",
                                 "TIPO TENSION ELEMENTOS = 1 A 2", ">RESTRICCIONES DE ESBELTEZ",
                                 "ELEMENTOS RESTRINGIDOS", "TIPO = NORM ELEMENTOS = 1 A 2"})));
        ASSERT_EQ(nrest_, 4);
        if (codigo_malo) {
            prueba_control::pon<std::int32_t>(problema::kListaRE, {1, 2, 0, 0, 33, 31});
        } else {
            ASSERT_EQ(store::ESCMDE(problema::kNumRestricciones, 3), 0);
        }
        operaciones({"RESV"});
        control::OintAO();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::contiene_texto(err_ya(), texto));
        EXPECT_TRUE(prueba::irrecuperable(err_ya(), rutina));
        EXPECT_EQ(rellenos(), rellenos_esperados);
    }
};
TEST_F(RechazosDelPase, CodigoDeEsbeltez) {
    comprueba(true, " Indice de restriccion esbeltez mal", "ERESTE", {1, 1, 0, 0});
}
TEST_F(RechazosDelPase, CuentaDeHuecos) {
    comprueba(false, "Numero de restricciones calculadas (", "ERESTS", {1, 1, 1});
}

// FOBVPC on the plane-stress panel of the examples: four elements of 1000 x 500 mm, 10 mm thick; "CPUV"
// adds area x thickness x c = 4 x 5e5 x 10 x 2.0 = 4e7, "PESO" area x thickness x 7.85e-8 = 1.57; a
// cost basis not among the four is reported and leaves the value as it was.
TEST_F(OintAOPrueba, PanelPlanoPorComponentes) {
    const std::filesystem::path panel = std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() /
                                        "installation" / "Datos" / "panel.ptk";
    lee_modelo(prueba::lee_lineas(panel));
    struct Caso {
        const char* id;
        const char* tfun;
        const char* base;
        double esperado;
        int st;
    };
    const Caso casos[] = {{"CPUV", "COST", "CPUV", 4.0e7, 0},
                          {"PESO", "PESO", "CPUV", 1.57, 0},
                          {"base desconocida", "COST", "CPUX", -1.0, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        const std::vector<store::Texto<4>> tcos{store::Texto<4>{c.base}};
        const std::vector<float> cost{2.0f};
        double valor = -1.0;
        EXPECT_EQ(control::FOBVPC(tcos, cost, c.tfun, valor), c.st);
        EXPECT_NEAR(valor, c.esperado, 1e-9 * std::fabs(c.esperado));
    }
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), " Factor de coste CPUX no va lido"));
    EXPECT_TRUE(prueba::irrecuperable(err_ya(), "FOBVPC"));
}
}  // namespace

// The slots of a pass write through views kept between slots: when the arrays move between two slots
// (an array below them deleted and the store compacted, as a query may do), the next slot and the
// least-value slot go to the arrays where they now are, and the earlier slot moved with them.
TEST(Huecos, SiguenALasMatricesQueSeMueven) {
    prueba::reinicia_todo();
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    ASSERT_EQ(store::crea<double>("DELANTE", 500), 0);
    ASSERT_EQ(store::crea<double>(control::kValoresRestricciones, 3), 0);
    ASSERT_EQ(store::crea<std::int32_t>(problema::kTablaRestricciones, 3, 4), 0);
    control::Huecos h;
    ASSERT_EQ(control::huecos_del_pase(3, h), 0);
    ASSERT_TRUE(control::anota(h, 1, 0.5, 7, 11, 1));
    ASSERT_EQ(store::BORRA("DELANTE"), 0);
    ASSERT_EQ(store::COMPAD(), 0);
    ASSERT_TRUE(control::anota(h, 2, 0.25, 8, 12, 2));
    ASSERT_TRUE(control::anota_minimo(h, 3, 0.75, 9, 13, 1));
    ASSERT_TRUE(control::anota_minimo(h, 3, 0.125, 9, 14, 2));
    EXPECT_FALSE(control::anota_minimo(h, 3, 0.5, 9, 15, 3));
    EXPECT_FALSE(control::anota(h, 4, 1.0, 9, 16, 1));
    const auto rest = store::vista<const double>(control::kValoresRestricciones);
    EXPECT_EQ(std::vector<double>(rest.begin(), rest.end()), (std::vector<double>{0.5, 0.25, 0.125}));
    const auto i_rest = store::vista<const std::int32_t>(problema::kTablaRestricciones);
    EXPECT_EQ(V(i_rest.begin(), i_rest.begin() + 9), (V{7, 8, 9, 11, 12, 14, 1, 2, 2}));
    const auto irll = store::vista<const std::int32_t>(control::kRestriccionRellena);
    EXPECT_EQ(V(irll.begin(), irll.end()), (V{1, 1, 1}));
}

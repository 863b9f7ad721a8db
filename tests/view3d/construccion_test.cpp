// tests/view3d/construccion_test.cpp: the display model built from models read and analysed headless:
// the invariants of the arrays on every installed example, point types against restraints, the
// deformed cantilever, axial forces, bending moments and stresses against closed forms, the lists of
// shown nodes and elements, and the failures of the build with their messages.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "tests/view3d/modelo_prueba.h"

namespace {

using prueba::fila_punto;
using prueba::filas;
using prueba::lee;
using view3d::ajustes_dibujo;

class CreaModeloDibujo : public prueba::PruebaModeloDibujo {};
class PreparaModelo : public prueba::PruebaModeloDibujo {};

// Elements of the bar groups and of the plane groups of the model read.
std::pair<int, int> elementos_por_clase() {
    int barras = 0, planos = 0;
    const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
    const std::vector<std::int32_t> igru = lee<std::int32_t>(model::kIgru);
    for (std::size_t g = 0; g + 3 < igru.size(); g += 4) (igru[g] == 3 ? planos : barras) += igru[g + 1];
    return {barras, planos};
}

// The invariants of a display model in which every node and element is shown.
void comprueba_invariantes() {
    const auto& a = ajustes_dibujo;
    const auto& mo = model::estado_modelo;
    const auto [barras, planos] = elementos_por_clase();
    EXPECT_EQ(a.NPUN, mo.NU);
    EXPECT_EQ(a.NLIN, barras);
    EXPECT_EQ(a.NPOL, planos);
    for (const std::string_view n : {"NUPU", "CPUN", "COPC", "PUVI", "EPUN", "ITPU", "ICPU", "IEPU"})
        EXPECT_EQ(filas(n), a.NPUN) << n;
    for (const std::string_view n : {"LINS", "ELIN", "ITLI", "ICLI", "IELI", "VALI"})
        EXPECT_EQ(filas(n), a.NLIN) << n;
    for (const std::string_view n : {"INPO", "EPOL", "ICPO", "VAPO"}) EXPECT_EQ(filas(n), a.NPOL) << n;
    EXPECT_EQ(filas("IPOL"), a.NIPO);
    EXPECT_EQ(filas("NULI"), barras > 0 ? mo.NE : 0);
    EXPECT_EQ(filas("NUPO"), planos > 0 ? mo.NE : 0);
    const auto nupu = lee<std::int32_t>(view3d::kNupu);
    const auto epun = lee<store::Texto<8>>(view3d::kEpun);
    const auto cpun = lee<float>(view3d::kCpun);
    const auto copc = lee<float>(view3d::kCopc);
    EXPECT_EQ(cpun, copc);
    for (int p = 0; p < a.NPUN; ++p) {
        EXPECT_EQ(std::string(epun[static_cast<std::size_t>(p)].recortado()),
                  std::to_string(nupu[static_cast<std::size_t>(p)]));
        EXPECT_EQ(lee<std::int32_t>(view3d::kPuvi)[static_cast<std::size_t>(p)], 1);
    }
    const auto lins = lee<std::int32_t>(view3d::kLins);
    const auto nuli = lee<std::int32_t>(view3d::kNuli);
    const std::size_t nl = static_cast<std::size_t>(a.NLIN);
    for (std::size_t l = 0; l < nl; ++l) {
        EXPECT_GE(lins[l], 1);
        EXPECT_LE(lins[l], a.NPUN);
        EXPECT_GE(lins[nl + l], 1);
        EXPECT_LE(lins[nl + l], a.NPUN);
        const std::int32_t e = lins[2 * nl + l];
        ASSERT_GE(e, 1);
        ASSERT_LE(e, mo.NE);
        EXPECT_EQ(nuli[static_cast<std::size_t>(e - 1)], static_cast<std::int32_t>(l) + 1);
        EXPECT_EQ(std::string(lee<store::Texto<8>>(view3d::kElin)[l].recortado()), std::to_string(e));
    }
    const auto inpo = lee<std::int32_t>(view3d::kInpo);
    const auto ipol = lee<std::int32_t>(view3d::kIpol);
    const auto nupo = lee<std::int32_t>(view3d::kNupo);
    const auto epol = lee<store::Texto<8>>(view3d::kEpol);
    const std::size_t nq = static_cast<std::size_t>(a.NPOL);
    int siguiente = 1;
    for (std::size_t q = 0; q < nq; ++q) {
        const int n = inpo[q];
        EXPECT_GE(n, 4);
        EXPECT_LE(n, 8);
        EXPECT_EQ(inpo[nq + q], siguiente);
        siguiente += n;
        const int e = std::stoi(std::string(epol[q].recortado()));
        EXPECT_EQ(nupo[static_cast<std::size_t>(e - 1)], static_cast<std::int32_t>(q) + 1);
    }
    EXPECT_EQ(siguiente - 1, a.NIPO);
    ASSERT_EQ(std::ssize(ipol), a.NIPO);
    for (const std::int32_t v : ipol) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, a.NPUN);
    }
}

// Every installed example, loaded and analysed: the geometry and the result the frame shows after an
// analysis (the first group's kind: bar forces, plane stresses), and the displacements.
TEST_F(PreparaModelo, InstalledExamplesKeepTheInvariants) {
    struct Caso {
        const char* ejemplo;
        const char* magnitud;
        int esfuerzo, tension;
        const char* vista;
    };
    const Caso casos[] = {{"celosia.ptk", "ESFU", 1, 1, "VistaXY"},
                          {"marco3d.ptk", "ESFU", 6, 1, "VistaXYZ4"},
                          {"panel.ptk", "TENS", 1, 9, "VistaXY"},
                          {"portico.ptk", "ESFU", 6, 1, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ejemplo);
        reinicia_fila();
        ASSERT_NO_FATAL_FAILURE(prepara(prueba::ejemplo_instalado(c.ejemplo)));
        const auto& a = ajustes_dibujo;
        EXPECT_EQ(view3d::seleccion_raton.ModeloNuevo, 0);
        EXPECT_EQ(view3d::seleccion_raton.ReiniciarVista, 0);
        if (*c.vista != '\0') {
            EXPECT_EQ(a.VistaActual.recortado(), std::string_view(c.vista));
        }
        EXPECT_NE(a.VistaActual.recortado(), "Vista???");
        EXPECT_GT(a.Caja.LADMAX, 0.0);
        EXPECT_EQ(a.TipoRango.recortado(), "AUTO");
        comprueba_invariantes();
        view3d::ajustes_dibujo.ComponenteEsfuerzos = c.esfuerzo;
        view3d::ajustes_dibujo.ComponenteTensiones = c.tension;
        for (const char* magnitud : {c.magnitud, "DESP", "MATE", "PROP"}) {
            SCOPED_TRACE(magnitud);
            construye(magnitud);
            ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
            comprueba_invariantes();
        }
    }
}

// Point types 1000 k + 100 (rx + 2 gx) + 10 (ry + 2 gy) + (rz + 2 gz), k = 3 for rigid-jointed bars; a
// node with a restraint takes colour 0, a free one ColPunto (VERDE-O after a load).
TEST_F(CreaModeloDibujo, PointTypesFollowTheRestraints) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("tipos.ptk")));
    EXPECT_EQ(ajustes_dibujo.ModoNudos, 3);
    struct Caso {
        std::int32_t nudo, tipo, color;
    };
    const Caso casos[] = {{1, 3333, 0}, {2, 3000, view3d::paleta.VerdeO}, {3, 3102, 0}};
    const auto itpu = lee<std::int32_t>(view3d::kItpu);
    const auto icpu = lee<std::int32_t>(view3d::kIcpu);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nudo);
        const int p = fila_punto(c.nudo);
        ASSERT_GT(p, 0);
        EXPECT_EQ(itpu[static_cast<std::size_t>(p - 1)], c.tipo);
        EXPECT_EQ(icpu[static_cast<std::size_t>(p - 1)], c.color);
    }
    // The largest section area of the bars at each point (PROE column 1, 28.5E-4 m2)
    for (const float area : lee<float>(view3d::kIepu)) EXPECT_FLOAT_EQ(area, 28.5e-4f);
}

// Deformed by f: the free end of a cantilever lies f P L^3 / (3 E I) below its node (0.0126984 m for
// P = 10 kN, L = 2 m, E = 2.1E8 kN/m2, I = 1E-5 m4).
TEST_F(CreaModeloDibujo, DeformedCantileverTip) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("voladizo.ptk")));
    const double flecha = 10.0 * 8.0 / (3.0 * 2.1e8 * 1.0e-5);
    for (const float f : {0.0f, 1.0f, 50.0f}) {
        SCOPED_TRACE(f);
        ajustes_dibujo.FactorDeformada = f;
        construye("GEOM");
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        const auto cpun = lee<float>(view3d::kCpun);
        const std::size_t n = static_cast<std::size_t>(ajustes_dibujo.NPUN);
        const std::size_t punta = static_cast<std::size_t>(fila_punto(2) - 1),
                          base = static_cast<std::size_t>(fila_punto(1) - 1);
        EXPECT_NEAR(cpun[n + punta], -f * flecha, 1e-5 * f * flecha + 1e-7);
        EXPECT_NEAR(cpun[punta], 2.0f, 1e-6);
        EXPECT_EQ(cpun[n + base], 0.0f);
        EXPECT_EQ(lee<store::Texto<8>>(view3d::kEpun)[n + punta].recortado(), "-");
    }
    // The displacement label of the tip: DY (component 2) is -P L^3 / (3 E I)
    ajustes_dibujo.ComponenteDesplazamientos = 2;
    construye("DESP");
    const std::string etiqueta(
        lee<store::Texto<8>>(view3d::kEpun)[static_cast<std::size_t>(ajustes_dibujo.NPUN + fila_punto(2) - 1)]
            .recortado());
    EXPECT_NEAR(std::stod(etiqueta), -flecha, 2e-6);
}

// N = -P / (2 cos a) = -10000 N on both bars of the symmetric two-bar truss, pin-jointed and rigid-jointed.
TEST_F(CreaModeloDibujo, AxialForceOfTheTwoBarTruss) {
    for (const char* fixture : {"cercha.ptk", "cercha_rigida.ptk"}) {
        SCOPED_TRACE(fixture);
        reinicia_fila();
        ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista(fixture)));
        ajustes_dibujo.ComponenteEsfuerzos = 1;
        construye("ESFU");
        ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
        ASSERT_EQ(ajustes_dibujo.NLIN, 2);
        const auto vali = lee<float>(view3d::kVali);
        ASSERT_EQ(vali.size(), 4u);  // both ends of both bars
        for (const float n : vali) EXPECT_NEAR(n, -10000.0f, 0.05f);
        const auto elin = lee<store::Texto<8>>(view3d::kElin);
        for (std::size_t k = 2; k < 6; ++k)
            EXPECT_NEAR(std::stod(std::string(elin[k].recortado())), -10000.0, 0.2);
        // the automatic range collapses on the one value
        EXPECT_EQ(ajustes_dibujo.RangoUnico, 1);
        for (const std::int32_t c : lee<std::int32_t>(view3d::kIcli))
            EXPECT_EQ(c, ajustes_dibujo.ColorClase[1]);
    }
}

// The automatic "ESFU" range of Mz in a simply supported beam under q reaches q L^2 / 8 = 20 kN m (the
// law along the bar), while the end values are 0.
TEST_F(CreaModeloDibujo, AutomaticRangeOfBendingReachesQL2Over8) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("viga.ptk")));
    ajustes_dibujo.ComponenteEsfuerzos = 6;
    construye("ESFU");
    ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
    const auto& a = ajustes_dibujo;
    const double extremo = std::max(std::fabs(a.MaxRango[4]), std::fabs(a.MinRango[4]));  // ESFU is 5
    EXPECT_NEAR(extremo, 20.0, 1e-3);
    EXPECT_NEAR(std::max(std::fabs(a.LimitesClases[0]), std::fabs(a.LimitesClases[72])), 20.0f, 1e-3f);
    for (const float m : lee<float>(view3d::kVali)) EXPECT_NEAR(m, 0.0f, 1e-4f);
}

// The plane-stress patch test under a uniform sigma0 = -0.01 kN/mm2: sigma-x is sigma0 at every node
// (averaged) and centre, in one class.
TEST_F(CreaModeloDibujo, PatchTestIsOneClass) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("parche.ptk")));
    EXPECT_EQ(ajustes_dibujo.ModoNudos, 0);
    ajustes_dibujo.ComponenteTensiones = 1;
    construye("TENS");
    ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
    const auto& a = ajustes_dibujo;
    EXPECT_EQ(a.RangoUnico, 1);
    const auto epun = lee<store::Texto<8>>(view3d::kEpun);
    for (int p = 0; p < a.NPUN; ++p)
        EXPECT_NEAR(std::stod(std::string(epun[static_cast<std::size_t>(a.NPUN + p)].recortado())), -0.01,
                    2e-6);
    const auto vapo = lee<float>(view3d::kVapo);
    const auto icpo = lee<std::int32_t>(view3d::kIcpo);
    const std::size_t nq = static_cast<std::size_t>(a.NPOL);
    ASSERT_EQ(nq, 4u);
    for (std::size_t q = 0; q < nq; ++q)
        for (std::size_t k = 0; k < 5; ++k) {  // four nodes and the centre
            EXPECT_NEAR(vapo[k * nq + q], -0.01f, 1e-7f);
            EXPECT_EQ(icpo[k * nq + q], a.ColorClase[1]);
        }
    // The polygons' vertices are the element's nodes in order (4-node elements)
    const auto ipol = lee<std::int32_t>(view3d::kIpol);
    const auto nupu = lee<std::int32_t>(view3d::kNupu);
    EXPECT_EQ((std::vector<std::int32_t>{
                  nupu[static_cast<std::size_t>(ipol[0] - 1)], nupu[static_cast<std::size_t>(ipol[1] - 1)],
                  nupu[static_cast<std::size_t>(ipol[2] - 1)], nupu[static_cast<std::size_t>(ipol[3] - 1)]}),
              (std::vector<std::int32_t>{1, 2, 5, 4}));
}

// During an isoline run that draws its materials, "MATE" shows the shown material value times each
// node's modulus factor, in the material value's unit: E = 210 kN/mm2 of the patch and factors 0.5 at the
// corners of element 1 and 1 elsewhere give 105 at those corners and the centre, 210 at the others.
TEST_F(CreaModeloDibujo, IsolineRunShowsTheModulusTimesItsFactors) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("parche.ptk")));
    auto& iso = analysis::params_isolineas;
    const int ne = model::estado_modelo.NE;
    iso.DIBMATERIAL = 1;
    iso.FACNODISO.assign(static_cast<std::size_t>(4 * ne), 1.0);
    for (int k = 1; k <= 4; ++k) analysis::factor_nodal(iso.FACNODISO, ne, 1, k) = 0.5;
    ajustes_dibujo.IndiceMaterial = 1;
    construye("MATE");
    analysis::reinicia_params_isolineas();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
    const auto vapo = lee<float>(view3d::kVapo);
    const std::size_t nq = static_cast<std::size_t>(ajustes_dibujo.NPOL);
    ASSERT_EQ(nq, 4u);
    for (std::size_t q = 0; q < nq; ++q)
        for (std::size_t k = 0; k < 5; ++k)  // four nodes and the centre
            EXPECT_NEAR(vapo[k * nq + q], q == 0 ? 105.0f : 210.0f, 1e-3f) << q << " " << k;
}

// The lists of shown nodes and elements are sorted and freed of repeats; a bar on a node without a
// point is left out with its warning; "REST" without an active restriction shows "no act.", grey.
TEST_F(CreaModeloDibujo, ListsAndInactiveRestrictions) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("tipos.ptk")));
    auto pon_lista = [](std::string_view nombre, const std::vector<std::int32_t>& v) {
        const store::PrefijoPrestado compartido("####", "####");
        prueba::pon<std::int32_t>(nombre, static_cast<int>(v.size()), 1, v);
    };
    pon_lista(view3d::kLinu, {3, 2, 3});
    pon_lista(view3d::kLiel, {2, 2});
    construye("GEOM");
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lee<std::int32_t>(view3d::kNupu), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(ajustes_dibujo.NLIN, 1);
    EXPECT_EQ(lee<std::int32_t>(view3d::kLins), (std::vector<std::int32_t>{1, 2, 2}));
    EXPECT_EQ(lee<std::int32_t>(view3d::kNuli), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(lee<store::Texto<8>>(view3d::kElin)[1].recortado(), "-PERFIL");  // EPRE: "-" and "PERFIL"
    EXPECT_FALSE(store::EXISTE_B(view3d::kLinu));
    EXPECT_FALSE(store::EXISTE_B(view3d::kLiel));

    pon_lista(view3d::kLinu, {3, 1});
    construye("GEOM");
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(ajustes_dibujo.NLIN, 0);  // both bars touch node 2
    EXPECT_FALSE(store::EXISTE_B(view3d::kLins));
    EXPECT_TRUE(hay_mensaje("* ATENCION * Elemento     1   conectado"));
    EXPECT_TRUE(hay_mensaje("           a nudo no definido (       2)"));

    // The design problem's restriction query, as the frame gives it: no element has a restriction.
    view3d::ganchos_vista.inf_rests = [](std::int32_t, std::string_view, std::int32_t&, double&) {
        return 0;
    };
    construye("REST");
    view3d::ganchos_vista.inf_rests = nullptr;
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lee<std::int32_t>(view3d::kItli), (std::vector<std::int32_t>{3, 3}));
    const auto elin = lee<store::Texto<8>>(view3d::kElin);
    EXPECT_EQ(std::string(elin[2].vista()), "no act. ");
    for (const std::int32_t c : lee<std::int32_t>(view3d::kIcli)) EXPECT_EQ(c, view3d::paleta.GrisB);
}

// The failures of the build: each message as shown, IESTADO 1 and no display model left.
TEST_F(CreaModeloDibujo, FailuresOfBarModels) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    auto& a = ajustes_dibujo;
    const auto motor = [] { return store::PrefijoPrestado(model::kPrefijoMotor1, model::kPrefijoMotor2); };
    auto material = [&](std::int32_t m) {
        const store::PrefijoPrestado p(model::kPrefijoMotor1, model::kPrefijoMotor2);
        store::vista<std::int32_t>("IE01")[2 * 2] = m;  // column 3 (material) of element 1
    };
    auto propiedad = [&](std::int32_t m) {
        const store::PrefijoPrestado p(model::kPrefijoMotor1, model::kPrefijoMotor2);
        store::vista<std::int32_t>("IE01")[3 * 2] = m;  // column 4 (property set) of element 1
    };
    auto renombra = [&](std::string_view de, std::string_view a_) {
        const store::PrefijoPrestado p(model::kPrefijoMotor1, model::kPrefijoMotor2);
        ASSERT_EQ(store::CAMBIA(de, a_), 0);
    };
    static_cast<void>(motor);
    struct Caso {
        const char* id;
        const char* magnitud;
        std::function<void()> cambia, repone;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {"case 0",
         "DESP",
         [&] { a.CasoMostrado = 0; },
         [&] { a.CasoMostrado = 1; },
         {"Estado de cargas (   0) no definido."}},
        {"case above",
         "FUNU",
         [&] { a.CasoMostrado = 2; },
         [&] { a.CasoMostrado = 1; },
         {"Estado de cargas (   2) no definido."}},
        {"component -1",
         "GEOM",
         [&] { a.ComponenteDesplazamientos = -1; },
         [&] { a.ComponenteDesplazamientos = 3; },
         {"Grado de Libertad (-1 ) no valido."}},
        {"component 7",
         "DESP",
         [&] { a.ComponenteDesplazamientos = 7; },
         [&] { a.ComponenteDesplazamientos = 3; },
         {"Grado de Libertad ( 7 ) no valido."}},
        {"forces of a missing case",
         "ESFU",
         [&] { a.CasoEsfuerzos = 3; },
         [&] { a.CasoEsfuerzos = 1; },
         {"Falta información de esfuerzos (ES03)"}},
        {"stresses of a missing case",
         "TENS",
         [&] { a.CasoTensiones = 3; },
         [&] { a.CasoTensiones = 1; },
         {"Falta información de tensiones en elementos (TE03)"}},
        {"material column 0",
         "MATE",
         [&] { a.IndiceMaterial = 0; },
         [&] { a.IndiceMaterial = 1; },
         {"** ERROR ** en el material del elemento      1", "   Número de la propiedad mostrada:    0",
          "   inferior al número más bajo definido:    1"}},
        {"material column 9",
         "MATE",
         [&] { a.IndiceMaterial = 9; },
         [&] { a.IndiceMaterial = 1; },
         {"** ERROR ** en el material del elemento      1", "   Número de la propiedad mostrada:    9",
          "   superior al número más alto definido:    8"}},
        {"section column 0",
         "PROP",
         [&] { a.IndicePropiedad = 0; },
         [&] { a.IndicePropiedad = 1; },
         {"** ERROR ** en las propiedades del elemento      1", "   Número de la propiedad mostrada:    0",
          "   inferior al número más bajo definido:    1"}},
        {"section column 23",
         "PROP",
         [&] { a.IndicePropiedad = 23; },
         [&] { a.IndicePropiedad = 1; },
         {"** ERROR ** en las propiedades del elemento      1", "   Número de la propiedad mostrada:   23",
          "   superior al número más alto definido:   22"}},
        {"material 0",
         "GEOM",
         [&] { material(0); },
         [&] { material(1); },
         {"** ERROR ** en el material del elemento      1", "   Número del material:    0",
          "   inferior al número más bajo definido:    1"}},
        {"material above NPM",
         "GEOM",
         [&] { material(2); },
         [&] { material(1); },
         {"** ERROR ** en el material del elemento      1", "   Número del material:    2",
          "   superior al número más alto definido:    1"}},
        {"property set 0",
         "GEOM",
         [&] { propiedad(0); },
         [&] { propiedad(1); },
         {"** ERROR ** en las propiedades del elemento      1",
          "   Número de las propiedades geométricas:    0", "   inferior al número más bajo definido:    1"}},
        {"property set above NPG",
         "GEOM",
         [&] { propiedad(2); },
         [&] { propiedad(1); },
         {"** ERROR ** en las propiedades del elemento      1",
          "   Número de las propiedades geométricas:    2", "   superior al número más alto definido:    1"}},
        {"property set above NPG in the automatic range",
         "PROP",
         [&] { propiedad(2); },
         [&] { propiedad(1); },
         {"Número de propiedad geométrica (   2) del elemento     1",
          "Superior al máximo número de propiedades geométricas definidas    1",
          "En asignación colores rango automático (LeelK1)"}},
        {"no IGRU",
         "GEOM",
         [&] { renombra("IGRU", "IGRX"); },
         [&] { renombra("IGRX", "IGRU"); },
         {"Falta informacion de grupos de elementos (IGRU)"}},
        {"no element table",
         "GEOM",
         [&] { renombra("IE01", "IEXX"); },
         [&] { renombra("IEXX", "IE01"); },
         {"*ERROR* No hay grupo  1  de elementos"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        construye("GEOM");
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        ASSERT_GT(a.NPUN, 0);
        c.cambia();
        construye(c.magnitud);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(a.NPUN + a.NLIN + a.NPOL, 0);
        EXPECT_FALSE(store::EXISTE_B(view3d::kNupu));
        EXPECT_FALSE(store::EXISTE_B(view3d::kLins));
        for (const std::string& l : c.lineas) EXPECT_TRUE(hay_mensaje(l)) << l << muestra(mensajes());
        store::estado_general.IESTADO = 0;
        c.repone();
    }
}

// Results asked before an analysis: the message, and the display model already there stays.
TEST_F(CreaModeloDibujo, NoResultsBeforeAnAnalysis) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk"), false));
    const int puntos = ajustes_dibujo.NPUN;
    ASSERT_EQ(puntos, 3);
    for (const char* magnitud : {"DESP", "ESFU", "FUNU", "REAC", "TENS"}) {
        SCOPED_TRACE(magnitud);
        construye(magnitud);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(hay_mensaje("No hay resultados del análisis"));
        EXPECT_EQ(ajustes_dibujo.NPUN, puntos);
        EXPECT_EQ(filas(view3d::kNupu), puntos);
        store::estado_general.IESTADO = 0;
    }
}

// Plane models: stresses at the nodes missing, forces asked, a group of a node count not handled; a
// rigid-jointed force component out of range.
TEST_F(CreaModeloDibujo, FailuresOfPlaneModelsAndForceComponents) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("parche.ptk")));
    auto renombra = [](std::string_view de, std::string_view a_) {
        const store::PrefijoPrestado p(model::kPrefijoMotor1, model::kPrefijoMotor2);
        ASSERT_EQ(store::CAMBIA(de, a_), 0);
    };
    renombra("TN01", "TNXX");
    construye("TENS");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(hay_mensaje("Falta informacion de tensiones (TN01)"));
    renombra("TNXX", "TN01");
    store::estado_general.IESTADO = 0;
    construye("ESFU");  // a plane model has no element forces
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(hay_mensaje("Falta información de esfuerzos (ES01)"));
    store::estado_general.IESTADO = 0;
    {
        const store::PrefijoPrestado p(model::kPrefijoMotor1, model::kPrefijoMotor2);
        prueba::pon<double>("ES01", 1, 1, {0.0});
    }
    construye("ESFU");  // forces there, but no bar group
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(hay_mensaje("No hay esfuerzos para Elementos Planos."));
    store::estado_general.IESTADO = 0;
    {
        const store::PrefijoPrestado p(model::kPrefijoMotor1, model::kPrefijoMotor2);
        store::vista<std::int32_t>(model::kIgru)[3] = 9;
    }
    construye("GEOM");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(hay_mensaje("* ATENCION * Grupo    1 de elementos planos de    9 nudos"));
    EXPECT_TRUE(hay_mensaje("             (admitidos de 4 a 8 nudos)"));
    EXPECT_EQ(ajustes_dibujo.NPUN, 0);
    store::estado_general.IESTADO = 0;

    reinicia_fila();
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha_rigida.ptk")));
    ajustes_dibujo.ComponenteEsfuerzos = 13;
    construye("ESFU");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(hay_mensaje("Esfuerzo 13 no valido. (Elementos BNRE)"));
    EXPECT_EQ(ajustes_dibujo.NPUN, 0);
}

// The model reset puts the load-arrow scale back through the view's own routine.
TEST_F(PreparaModelo, ModelResetResetsTheLoadScale) {
    view3d::escalas_dibujo.EscalaCargas = 3.0f;
    view3d::escalas_dibujo.EscalaCargasInicial = 2.0f;
    model::IniEstadoModelo();
    EXPECT_EQ(view3d::escalas_dibujo.EscalaCargas, 1.0f);
    EXPECT_EQ(view3d::escalas_dibujo.EscalaCargasInicial, 1.0f);
}

}  // namespace

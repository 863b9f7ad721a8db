// The discrete profile design on the catalogue variant of the example truss (celosia_vdisc.ptk, areas
// from the equal-leg angles of Perfiles/L.PER): the continuous optimum (2.0 and 1.3 cm2, the fully
// stressed areas of the statically determinate truss) is turned into angles, each bar on the lightest angle
// whose area reaches N / sigma_a (read from the range file by the test). Then the rounding order of a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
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
    control::MVDISC(0, {mp::MPCONTI, mp::MPCONTI_PM, {}});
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
    control::MVDISC(1, {mp::MPCONTI, mp::MPCONTI_PM, {}});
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

// The model of a fan truss on the angles of range L: bar i joins support i, at (x_i, 100) cm, to the last
// node, at (0, 0), loaded with (px, py) kp; each bar is its own design variable, its area bounded below by
// cotas_i; least volume with 1000 kp/cm2 in tension and compression.
std::string modelo_abanico(const std::vector<double>& x, double px, double py,
                           const std::vector<double>& cotas) {
    const std::size_t n = x.size();
    std::ostringstream t;
    t << "*CONTROL DEL PROBLEMA\nIDPR = ABANICO\nIDPU = TOEF\nTIPEJ = VDISC\nTIPEST = EP_NA_XY\nPAEF = KORV\n"
         "SISUNI = cmkp\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n";
    for (std::size_t i = 0; i < n; ++i) t << i + 1 << " " << x[i] << " 100 0\n";
    t << n + 1 << " 0 0 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n";
    for (std::size_t i = 0; i < n; ++i) t << i + 1 << " DX DY\n";
    t << ">MATERIALES\n1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n>PROPIEDADES\n";
    for (std::size_t i = 0; i < n; ++i) t << i + 1 << " 1.0 0 0 0.5 1.8 0.16\n";
    t << ">ELEMENTOS\nGRUPO 1 BNA\n";
    for (std::size_t i = 0; i < n; ++i) t << i + 1 << " " << i + 1 << " " << n + 1 << " 1 " << i + 1 << "\n";
    t << ">CARGAS\nESTADO 1 \"Carga\"\nCARGAS EN NUDOS\n"
      << n + 1 << " " << px << " " << py << "\n>CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 A " << n
      << " 1000.0 1000.0 1000.0\n*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DIEX\n"
         ">PROGRAMACION MATEMATICA\nALGO = NLPQ\nACC = 1.0E-6\nMAXIT = 60\n*VARIABLES DE DISEÑO\n";
    for (std::size_t i = 0; i < n; ++i) t << i + 1 << " AREA" << i + 1 << " " << cotas[i] << " 3.0 50.0\n";
    t << "FIN\n>REDUCCION DEL PROBLEMA DE DISEÑO\nNMINRO = " << n << "\nNMAXRO = " << n
      << "\n>TRANSFORMACION DE VARIABLES\nTRSV = OM1T\n>ESCALADO DE FUNCIONES\nESCF = SI\nESCR = NO\n"
         ">PROPIEDADES DE DISEÑO\n";
    for (std::size_t i = 0; i < n; ++i)
        t << i + 1 << " " << i + 1 << " LS00 AREA 0.0 1\n1.0 1 " << i + 1 << " 1.0\n";
    t << "FIN\n>FUNCION OBJETIVO\nTIPFUN = VOLU\n>RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n"
         "TIPO TENSION ELEMENTOS = 1 A "
      << n << "\n*FIN\n";
    return t.str();
}

// A statically indeterminate truss of three bars on the same angles: the fan of supports 1 (-100, 100),
// 2 (0, 100) and 3 (100, 100) cm and node 4 (0, 0), loaded with P = 3000 kp downwards, each area at least
// `cotas`. The forces depend on the areas, so the discrete optimum is found here by enumerating every
// combination of angles, each analysed by the force method (below).
template <const std::array<double, 3>& cotas>
class TresBarrasConCotas : public MVDISC {
  protected:
    void modifica(std::string& texto) const override {
        texto = modelo_abanico({-100.0, 0.0, 100.0}, 0.0, -3000.0, {cotas.begin(), cotas.end()});
    }
};
constexpr std::array<double, 3> kCotasMinimas{0.1, 0.1, 0.1};
using TresBarras = TresBarrasConCotas<kCotasMinimas>;

// Bar forces of the three-bar truss by the force method, the force X of bar 2 the redundant. The unit
// vectors from node 4 to the supports are e1 = (-1, 1) / sqrt 2, e2 = (0, 1), e3 = (1, 1) / sqrt 2; the
// primary structure (bars 1 and 3) in equilibrium with P and X gives N1 = a1 + b X, N3 = a3 + b X with
// a1 = (Px - Py) / sqrt 2, a3 = -(Px + Py) / sqrt 2, b = -1 / sqrt 2; compatibility,
// sum N dN/dX L / (E A) = 0, gives X = -b (a1 f1 + a3 f3) / (f2 + b^2 (f1 + f3)) with f = L / A.
std::array<double, 3> fuerzas_tres_barras(const std::array<double, 3>& a) {
    const double r = std::sqrt(0.5), px = 0.0, py = -3000.0;
    const double l1 = 100.0 / r, l2 = 100.0, f1 = l1 / a[0], f2 = l2 / a[1], f3 = l1 / a[2];
    const double a1 = r * (px - py), a3 = -r * (px + py), b = -r;
    const double x = -b * (a1 * f1 + a3 * f3) / (f2 + b * b * (f1 + f3));
    return {a1 + b * x, x, a3 + b * x};
}

// The lightest combination of angles that keeps each |N| / A within 1000 kp/cm2, every area at least its
// lower bound: every combination enumerated.
struct Enumerado {
    double volumen = 1e300;
    std::array<double, 3> areas{};
};
Enumerado optimo_enumerado(const std::array<double, 3>& cotas) {
    const double l1 = 100.0 * std::sqrt(2.0);
    Enumerado mejor;
    const auto gama = prueba_control::angulares();
    for (const auto& p1 : gama)
        for (const auto& p2 : gama)
            for (const auto& p3 : gama) {
                const std::array<double, 3> a{p1.area, p2.area, p3.area};
                const auto n = fuerzas_tres_barras(a);
                bool cumple = true;
                for (std::size_t i = 0; i < 3; ++i)
                    cumple = cumple && std::abs(n[i]) <= 1000.0 * a[i] * (1 + 1e-9) && a[i] >= cotas[i];
                const double v = l1 * (a[0] + a[2]) + 100.0 * a[1];
                if (cumple && v < mejor.volumen) mejor = {v, a};
            }
    return mejor;
}

// The delivered design against the enumerated optimum under the same lower bounds.
void comprueba_optimo(const Enumerado& mejor, const std::array<double, 3>& cotas) {
    ASSERT_LT(mejor.volumen, 1e300);
    const double l1 = 100.0 * std::sqrt(2.0);
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    ASSERT_EQ(a.size(), 3U);
    const auto& o = mejor.areas;
    EXPECT_NEAR(l1 * (a[0] + a[2]) + 100.0 * a[1], mejor.volumen, 1e-6 * mejor.volumen)
        << a[0] << " " << a[1] << " " << a[2] << " / " << o[0] << " " << o[1] << " " << o[2];
    for (std::size_t i = 0; i < 3; ++i) EXPECT_GE(a[i], cotas[i]) << "bar " << i + 1;
    EXPECT_NEAR(lee<double>(control::kValorObjetivo)[0], mejor.volumen, 1e-6 * mejor.volumen);
}

TEST_F(TresBarras, IterativoLlegaAlOptimoEnumerado) {
    const Enumerado mejor = optimo_enumerado(kCotasMinimas);
    control::MVDISC(0, {mp::MPCONTI, mp::MPCONTI_PM, {}});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    comprueba_optimo(mejor, kCotasMinimas);
}

// The middle bar bounded below at 2.5 cm2: the angles of 2.267 cm2 (the middle bar of the lightest
// combination without the bound: 1.123, 2.267, 1.123, 544.33 cm3) and below are out of its reach, so the
// lightest allowed is 1.123, 2.667, 1.123 (584.33 cm3); the search below the rounded design stops at the
// bound instead of taking the middle bar to 2.267.
constexpr std::array<double, 3> kCotaCentral{0.1, 2.5, 0.1};
using TresBarrasAcotada = TresBarrasConCotas<kCotaCentral>;

TEST_F(TresBarrasAcotada, LaBusquedaNoBajaDeLaCotaDelUsuario) {
    const Enumerado mejor = optimo_enumerado(kCotaCentral);
    EXPECT_LT(optimo_enumerado(kCotasMinimas).areas[1], 2.5);  // the bound does cut the search
    control::MVDISC(0, {mp::MPCONTI, mp::MPCONTI_PM, {}});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    comprueba_optimo(mejor, kCotaCentral);
    EXPECT_GE(lee<double>(design::kMinimosDiseno)[1], 2.5);
}

// The outer bars bounded below by the first angle's area (1.123 cm2, 20.3): their continuous values sit
// on that profile, and the fixing keeps them there instead of rounding them up to the next (1.423 cm2);
// the delivered design is the enumerated optimum, 1.123, 2.267, 1.123.
constexpr std::array<double, 3> kCotaPrimerPerfil{1.123, 0.1, 1.123};
using TresBarrasEnElPrimerPerfil = TresBarrasConCotas<kCotaPrimerPerfil>;

TEST_F(TresBarrasEnElPrimerPerfil, UnValorSobreUnPerfilSeQuedaEnEl) {
    ASSERT_EQ(prueba_control::mas_ligero(0.0).area, 1.123);
    const Enumerado mejor = optimo_enumerado(kCotaPrimerPerfil);
    control::MVDISC(0, {mp::MPCONTI, mp::MPCONTI_PM, {}});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    comprueba_optimo(mejor, kCotaPrimerPerfil);
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_EQ(a[0], 1.123);
    EXPECT_EQ(a[2], 1.123);
}

// A fan of four bars on the same angles: supports 1 (-100, 100), 2 (-50, 100), 3 (50, 100) and 4 (100, 100)
// cm hold node 5 (0, 0), loaded with (1000, -3000) kp; each bar is its own design variable, bounded below by
// the first angle (1.123 cm2), least volume with 1000 kp/cm2 in tension and compression. The continuous
// optimum puts bars 1, 3 and 4 on their bound, the first angle, and bar 2 between two angles. Rounding bar 2
// up (2.267) with the others on the first angle is feasible, but lighter is bar 1 one angle up, which
// relieves bar 2 by two angles: 1.423, 1.737, 1.123, 1.123 (679.82 cm3, against 696.65 cm3). The optimum is
// found here by enumerating every combination of angles, each analysed by the displacement method (below).
class Abanico : public MVDISC {
  protected:
    void modifica(std::string& texto) const override {
        texto = modelo_abanico({-100.0, -50.0, 50.0, 100.0}, 1000.0, -3000.0, {1.123, 1.123, 1.123, 1.123});
    }
};

// Bar forces of the fan by the displacement method: bar i joins node 5 to its support along the unit
// vector e_i = (x_i, 100) / L_i and has stiffness k_i = E A_i / L_i; the node's displacement u solves
// (sum k_i e_i e_i^T) u = P, and the bar's force is N_i = -k_i e_i . u (tension positive).
std::array<double, 4> fuerzas_abanico(const std::array<double, 4>& a) {
    const std::array<double, 4> x{-100.0, -50.0, 50.0, 100.0};
    const double px = 1000.0, py = -3000.0;
    std::array<double, 4> ex{}, ey{}, k{};
    double k11 = 0.0, k12 = 0.0, k22 = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        const double l = std::hypot(x[i], 100.0);
        ex[i] = x[i] / l;
        ey[i] = 100.0 / l;
        k[i] = 2.1e6 * a[i] / l;
        k11 += k[i] * ex[i] * ex[i];
        k12 += k[i] * ex[i] * ey[i];
        k22 += k[i] * ey[i] * ey[i];
    }
    const double det = k11 * k22 - k12 * k12;
    const double ux = (k22 * px - k12 * py) / det, uy = (k11 * py - k12 * px) / det;
    std::array<double, 4> n{};
    for (std::size_t i = 0; i < 4; ++i) n[i] = -k[i] * (ex[i] * ux + ey[i] * uy);
    return n;
}

TEST_F(Abanico, UnaBarraEnElPrimerPerfilSubeSiAliviaALasDemas) {
    const std::array<double, 4> l{std::hypot(100.0, 100.0), std::hypot(50.0, 100.0), std::hypot(50.0, 100.0),
                                  std::hypot(100.0, 100.0)};
    const auto volumen = [&](const std::array<double, 4>& a) {
        return l[0] * a[0] + l[1] * a[1] + l[2] * a[2] + l[3] * a[3];
    };
    // every combination of angles at least the bound (the first angle, so all of them)
    const auto gama = prueba_control::angulares();
    ASSERT_EQ(prueba_control::mas_ligero(0.0).area, 1.123);
    double mejor = 1e300;
    std::array<double, 4> optimo{};
    for (const auto& p1 : gama)
        for (const auto& p2 : gama)
            for (const auto& p3 : gama)
                for (const auto& p4 : gama) {
                    const std::array<double, 4> a{p1.area, p2.area, p3.area, p4.area};
                    if (volumen(a) >= mejor) continue;
                    const auto n = fuerzas_abanico(a);
                    bool cumple = true;
                    for (std::size_t i = 0; i < 4; ++i)
                        cumple = cumple && std::abs(n[i]) <= 1000.0 * a[i] * (1 + 1e-9);
                    if (cumple) {
                        mejor = volumen(a);
                        optimo = a;
                    }
                }
    ASSERT_EQ(optimo, (std::array<double, 4>{1.423, 1.737, 1.123, 1.123}));
    const std::size_t antes = rst().size();
    control::MVDISC(0, {mp::MPCONTI, mp::MPCONTI_PM, {}});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    // the continuous value of bar 1 sits on the first angle
    const Lineas r = rst_desde(antes);
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const std::string& f) {
        return f.starts_with("    1") && f.substr(5, 14) == fileio::edita_d(1.123, 14, 6);
    }));
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    ASSERT_EQ(a.size(), 4U);
    const std::array<double, 4> entregado{a[0], a[1], a[2], a[3]};
    EXPECT_EQ(entregado, optimo);
    EXPECT_NEAR(lee<double>(control::kValorObjetivo)[0], mejor, 1e-6 * mejor);
    EXPECT_EQ(lee<double>(design::kMinimosDiseno), a);
}

// The search around the discrete solution of the fan, run through the optimisers' services with their
// progress dialog recorded. A stop the user asks is kept by the frame and given back in the state word (10)
// by the progress dialog, as the frame's dialog does: an evaluation since may have cleared it. The
// continuous optimisation shows its iterations in the same dialog (out of its MAXIT, 60); the search's
// dialog opens with the four properties, shows trials of properties 1 to 4 and closes on the enumerated
// optimum, the status bar naming the search; a stop asked at the first trial ends the run there, no further
// analysis made, where the run left alone goes on searching. Before, the search showed nothing and never
// looked at the stop.
TEST_F(Abanico, LaBusquedaMuestraSuProgresoYAtiendeLaParada) {
    struct Llamada {
        int paso, pasos;
        float valor;
    };
    struct Corrida {
        std::vector<Llamada> llamadas;
        int analisis = 0, en_la_parada = -1, estado = 0;
        std::string barra;
    };
    const auto corre = [](bool parar) {
        Corrida c;
        bool parada = false;
        const int inicio = control::estado_procesador.n_analisis;
        mp::servicios_mp.dia_Progreso = [&](int paso, int pasos, float v1, float, std::string_view) {
            if (pasos == 4) c.llamadas.push_back({paso, pasos, v1});
            if (pasos == 4 && paso >= 1 && paso <= pasos && c.en_la_parada < 0) {
                c.en_la_parada = control::estado_procesador.n_analisis - inicio;
                c.barra = std::string(store::recorta(kit::sin_pantalla::texto_panel(3)));
                parada = parar;
            }
            if (parada && store::estado_general.IESTADO == 0) store::estado_general.IESTADO = 10;
        };
        mp::servicios_mp.MVDISC(0);
        c.analisis = control::estado_procesador.n_analisis - inicio;
        c.estado = store::estado_general.IESTADO;
        mp::reinicia_servicios_mp();
        return c;
    };
    const Corrida libre = corre(false);
    ASSERT_EQ(libre.estado, 0) << ::testing::PrintToString(err_ya());
    ASSERT_GE(libre.llamadas.size(), 3U);
    EXPECT_EQ(libre.llamadas.front().paso, 0);
    EXPECT_EQ(libre.llamadas.back().paso, 5);
    const double l1 = std::hypot(100.0, 100.0), l2 = std::hypot(50.0, 100.0);
    const double optimo = l1 * (1.423 + 1.123) + l2 * (1.737 + 1.123);  // the enumerated optimum above
    EXPECT_NEAR(libre.llamadas.back().valor, optimo, 1e-5 * optimo);
    std::vector<int> propiedades;
    for (const Llamada& l : libre.llamadas)
        if (l.paso >= 1 && l.paso <= 4) propiedades.push_back(l.paso);
    std::ranges::sort(propiedades);
    propiedades.erase(std::unique(propiedades.begin(), propiedades.end()), propiedades.end());
    EXPECT_EQ(propiedades, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(libre.barra.starts_with("Búsqueda discreta: ronda    1, propiedad")) << libre.barra;
    ASSERT_GE(libre.en_la_parada, 1);
    EXPECT_GT(libre.analisis, libre.en_la_parada + 1);

    TearDown();
    SetUp();
    const Corrida parada = corre(true);
    EXPECT_EQ(parada.estado, 10);
    EXPECT_EQ(parada.en_la_parada, libre.en_la_parada);
    EXPECT_EQ(parada.analisis, parada.en_la_parada);
    ASSERT_FALSE(parada.llamadas.empty());
    EXPECT_EQ(parada.llamadas.back().paso, 5);  // the dialog closed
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

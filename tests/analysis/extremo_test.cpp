// tests/analysis/extremo_test.cpp: whole analyses, model file -> model reader -> KORVAN("ANALISIS") and
// KORVAN_EJEC, against closed forms: a cantilever (tip PL^3/3EI and PL^2/2EI, axial NL/EA), a simply
// supported beam under a uniform load (5qL^4/384EI), a symmetric two-bar truss, a bar restrained against
// a temperature rise (N = -E A alpha dT), a plane-stress patch under uniform stress (exact); a space
// frame analysed in one block and in several (an injected memory budget), with equal displacements; and
// on every road of the factorisation (one block and several, on disk and in memory, 1 and 4 threads)
// mechanisms refused at the node and degree of freedom of their bad pivot, whether their mode lies on the
// global axes or not, while stable models of large stiffness contrasts still solve to their closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/camino.h"
#include "analysis/generador_marcos.h"
#include "analysis/motor.h"
#include "analysis/results/resultados.h"
#include "tests/analysis/sistema_prueba.h"
#include "tests/model/modelo_prueba.h"

namespace {

constexpr double kE = 2.1e8, kNu = 0.3, kAlfa = 1.2e-5;  // steel: kN/m2, 1/K
const std::string kMaterial = ">MATERIALES\n1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5";

// A model read from its lines and analysed ("ANALISIS", IAVIS 1); the engine's prefix current after.
class Extremo : public ::testing::Test {
  protected:
    prueba::EntornoSistema entorno;

    void analiza(const std::string& texto) {
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        // the load section ends at a keyword
        prueba::abre_lineas(entorno.registros.carpeta(), {texto + "\n>ESCRITURA DATOS"});
        ejecuta();
    }
    void ejecuta() {
        lee();
        analiza_leido();
    }
    void lee() {
        model::ganchos_modelo.MLONG = [] { analysis::MLONG(); };
        model::ganchos_modelo.MCID_KVPK = [] { analysis::MCID_KVPK(); };
        store::estado_general.IESTADO = 0;
        model::MLDATOS(0);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << registros();
    }
    // The road of the model read; the displacements must be there (later modules may complain).
    void analiza_leido() {
        prueba::corre_analisis();
        ASSERT_EQ(model::estado_no_lineal.HAYDESP, 1) << registros();
    }
    // The model read, then analysed on every road of the factorisation: one block; several blocks (an
    // injected budget of 10000 bytes; not for a model with too few equations: `varios` false) on disk and in
    // memory; each with 1 and 4 threads. After each run `comprueba` sees the result (the engine's prefix
    // current, IESTADO as the road left it).
    void analiza_en_cada_camino(const std::string& texto, bool varios,
                                const std::function<void()>& comprueba) {
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        prueba::abre_lineas(entorno.registros.carpeta(), {texto + "\n>ESCRITURA DATOS"});
        lee();
        struct Camino {
            bool varios, en_memoria;
            int hilos;
        };
        for (const Camino c : {Camino{false, false, 1}, Camino{false, false, 4}, Camino{true, false, 1},
                               Camino{true, false, 4}, Camino{true, true, 1}, Camino{true, true, 4}}) {
            if (c.varios && !varios) continue;
            SCOPED_TRACE(
                std::string(c.varios ? (c.en_memoria ? "blocks in memory" : "blocks on disk") : "one block") +
                ", threads " + std::to_string(c.hilos));
            store::configuracion.NHILOS = c.hilos;
            analysis::ajustes_plan.presupuesto = c.varios ? 10000 : 0;
            analysis::ajustes_plan.memoria = c.en_memoria ? std::int64_t{1} << 30 : 1;
            prueba::corre_analisis();
            EXPECT_EQ(model::estado_modelo.NBLOQS > 1, c.varios);
            comprueba();
        }
    }
    // The warnings and errors written so far, to explain a failure.
    [[nodiscard]] std::string registros() const {
        std::string texto;
        for (const auto& l : entorno.registros.avs()) texto += l + "\n";
        for (const auto& l : entorno.registros.err()) texto += l + "\n";
        return texto;
    }
    // Displacement of degree of freedom j (1..6) of the node with this label in case c (0: restrained).
    static double desplazamiento(int c, int etiqueta, int j) {
        const auto nudi = store::vista<const std::int32_t>(model::kNudi);
        const auto necu = store::vista<const std::int32_t>(model::kNecu);
        const int nu = model::estado_modelo.NU;
        const int n = nudi[static_cast<std::size_t>(etiqueta - 1)];
        const int ecuacion = necu[static_cast<std::size_t>((j - 1) * nu + n - 1)];
        if (ecuacion <= 0) return 0.0;
        return prueba::dobles(prueba::nombre_grupo("DE", c)).at(static_cast<std::size_t>(ecuacion - 1));
    }
};

// Cantilever along X, L = 3, fixed at node 1, P = 10 along Y and N = 50 along X at the tip; Iy = Iz = I,
// no shear deformation (shear areas 0). Timoshenko & Gere, Mechanics of Materials, cantilever tables.
TEST_F(Extremo, CantileverTip) {
    const double L = 3.0, P = 10.0, N = 50.0, A = 28.5e-4, I = 1943e-8;
    analiza(
        ">COORDENADAS\n1 0 0 0\n2 3 0 0\n>RESTRICCIONES\n1 DX DY DZ GX GY GZ\n" + kMaterial +
        "\n>PROPIEDADES\n1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8 0.1 0.2\n>ELEMENTOS\nGRUPO 1 BNR\n1 1 2 1 1\n"
        ">CARGAS\nESTADO 1 \"Punta\"\nCARGAS EN NUDOS\n2 50.0 10.0 0 0 0 0");
    EXPECT_NEAR(desplazamiento(1, 2, 2), P * L * L * L / (3 * kE * I), 1e-12);
    EXPECT_NEAR(desplazamiento(1, 2, 6), P * L * L / (2 * kE * I), 1e-12);
    EXPECT_NEAR(desplazamiento(1, 2, 1), N * L / (kE * A), 1e-12);
    EXPECT_NEAR(desplazamiento(1, 2, 3), 0.0, 1e-15);
}

// Simply supported beam of span 4 in four bars, uniform load q = 2 (local y) over every bar: the
// midspan deflection 5 q L^4 / 384 E I (Roark, Formulas for Stress and Strain, table 8.1 case 2e).
TEST_F(Extremo, SimplySupportedBeamUniformLoad) {
    const double L = 4.0, q = 2.0, I = 1943e-8;
    analiza(
        ">COORDENADAS\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 3 0 0\n5 4 0 0\n>RESTRICCIONES\n1 DX DY DZ GX\n5 DY "
        "DZ\n" +
        kMaterial +
        "\n>PROPIEDADES\n1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8 0.1 0.2\n>ELEMENTOS\nGRUPO 1 BNR\n"
        "1 1 2 1 1\n2 2 3 1 1\n3 3 4 1 1\n4 4 5 1 1\n>CARGAS\nESTADO 1 \"Uniforme\"\nCARGAS EN BARRAS\n"
        "UNIF 0 0\n1 0 -2.0\n2 0 -2.0\n3 0 -2.0\n4 0 -2.0");
    const double v = std::hypot(desplazamiento(1, 3, 2), desplazamiento(1, 3, 3));
    EXPECT_NEAR(v, 5 * q * L * L * L * L / (384 * kE * I), 1e-12);
    // Symmetry: equal and opposite end rotations.
    const double g1 = std::hypot(desplazamiento(1, 1, 5), desplazamiento(1, 1, 6));
    EXPECT_NEAR(g1, q * L * L * L / (24 * kE * I), 1e-12);
}

// Two pin-jointed bars from the supports (-3, 0) and (3, 0) to the loaded node (0, -4), P = 100 down:
// each bar carries P / (2 sin t), the node drops P Lb^3 / (2 E A h^2) (Lb = 5, h = 4), no sideways move.
TEST_F(Extremo, SymmetricTwoBarTruss) {
    const double P = 100.0, A = 1e-3, Lb = 5.0, h = 4.0;
    analiza(
        ">COORDENADAS\n1 -3 0 0\n2 3 0 0\n3 0 -4 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n2 DX DY\n" +
        kMaterial +
        "\n>PROPIEDADES\n1 1E-3\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 3 1 1\n2 2 3 1 1\n"
        ">CARGAS\nESTADO 1 \"Carga\"\nCARGAS EN NUDOS\n3 0 -100.0");
    EXPECT_NEAR(desplazamiento(1, 3, 2), -P * Lb * Lb * Lb / (2 * kE * A * h * h), 1e-13);
    EXPECT_NEAR(desplazamiento(1, 3, 1), 0.0, 1e-15);
}

// A bar between fixed ends in two pin-jointed halves (node 2 free along X only). Case 1: both halves
// heated by dT = 10: node 2 stays, N = -E A alpha dT in each. Case 2: only the first half: node 2 moves
// alpha dT L / 2 (compatibility of the two equal halves), N = -E A alpha dT / 2.
TEST_F(Extremo, RestrainedBarUnderTemperature) {
    const double A = 1e-3, dT = 10.0, L = 2.0;
    analiza(
        ">COORDENADAS\n1 0 0 0\n2 2 0 0\n3 4 0 0\n>RESTRICCIONES\n1 DX DY DZ GX GY GZ\n2 DY DZ GX GY GZ\n"
        "3 DX DY DZ GX GY GZ\n" +
        kMaterial +
        "\n>PROPIEDADES\n1 1E-3\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 2 1 1\n2 2 3 1 1\n"
        ">CARGAS\nESTADO 1 \"Ambas\"\nCARGAS TERMICAS\n1 10.0\n2 10.0\n"
        "ESTADO 2 \"Una\"\nCARGAS TERMICAS\n1 10.0");
    EXPECT_NEAR(desplazamiento(1, 2, 1), 0.0, 1e-15);
    EXPECT_NEAR(desplazamiento(2, 2, 1), kAlfa * dT * L / 2, 1e-15);
    for (const auto& [caso, N] :
         {std::pair{1, -kE * A * kAlfa * dT}, std::pair{2, -kE * A * kAlfa * dT / 2}}) {
        SCOPED_TRACE(caso);
        const auto es = prueba::dobles(prueba::nombre_grupo("ES", caso));  // 2 x 2 x NE: (1, 2, e) = N
        ASSERT_EQ(es.size(), 8U);
        EXPECT_NEAR(es[2], N, 1e-9);
        EXPECT_NEAR(es[6], N, 1e-9);
    }
}

// Plane-stress patch: four quadrilaterals on the square [0, 2] x [0, 2], the inner node moved to
// (1.1, 0.9); the left edge held along X, node 1 along Y; the right edge loaded by the consistent nodal
// forces of a uniform stress s = 1000 (thickness 0.01). Exact: u = s x / E, v = -nu s y / E.
TEST_F(Extremo, PlaneStressPatch) {
    const double s = 1000.0;
    analiza(
        ">COORDENADAS\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1.1 0.9 0\n6 2 1 0\n7 0 2 0\n8 1 2 0\n9 2 2 0\n"
        ">RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n4 DX\n7 DX\n" +
        kMaterial +
        "\n>PROPIEDADES\n1 0.01\n>ELEMENTOS\nGRUPO 1 EPTP\n1 1 2 5 4 1 1\n2 2 3 6 5 1 1\n"
        "3 4 5 8 7 1 1\n4 5 6 9 8 1 1\n>CARGAS\nESTADO 1 \"Traccion\"\nCARGAS EN NUDOS\n"
        "3 5.0\n6 10.0\n9 5.0");
    const struct {
        int etiqueta;
        double x, y;
    } nudos[] = {{2, 1, 0}, {3, 2, 0}, {5, 1.1, 0.9}, {6, 2, 1}, {8, 1, 2}, {9, 2, 2}};
    for (const auto& n : nudos) {
        SCOPED_TRACE(n.etiqueta);
        EXPECT_NEAR(desplazamiento(1, n.etiqueta, 1), s * n.x / kE, 1e-15);
        EXPECT_NEAR(desplazamiento(1, n.etiqueta, 2), -kNu * s * n.y / kE, 1e-15);
    }
}

// A space frame written by the frame generator, analysed with the program's plan (one block) and with a
// small injected budget (several blocks, the following blocks through AUX1 and AUX2): the same
// displacements to 1e-12.
TEST_F(Extremo, FrameInOneBlockAndInSeveral) {
    const std::string ruta = entorno.registros.carpeta().archivo("marco.ptk");
    ASSERT_EQ(analysis::escribe_marco({.nx = 3, .ny = 3, .nz = 4}, ruta), 0);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    prueba::abre_como_modelo(ruta);
    lee();
    std::vector<double> referencia;
    for (const std::int64_t presupuesto : {0, 40'000, 16'000}) {
        SCOPED_TRACE(presupuesto);
        analysis::ajustes_plan.presupuesto = presupuesto;
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        analiza_leido();
        const auto de = prueba::dobles("DE01");
        ASSERT_FALSE(de.empty());
        if (presupuesto == 0) {
            EXPECT_EQ(model::estado_modelo.NBLOQS, 1);
            referencia = de;
            continue;
        }
        EXPECT_GT(model::estado_modelo.NBLOQS, 2);
        EXPECT_LT(prueba::diferencia_relativa(de, referencia), 1e-12);
    }
    const model::EstadoModelo& m = model::estado_modelo;
    EXPECT_GT((m.NBANDA - 2) / m.NEQB + 1, 1) << "NEQB " << m.NEQB << " NBANDA " << m.NBANDA;
}

// The lines of a model's nodes and elements: members divided into equal bars and rectangles meshed in
// quadrilaterals, so that the models have equations enough for several blocks of five equations or more.
class Malla {
  public:
    int nudo(double x, double y, double z = 0.0) {
        coordenadas_ += std::to_string(++nudos_) + " " + numero(x) + " " + numero(y) + " " + numero(z) + "\n";
        return nudos_;
    }
    // A member from node a (at pa) to pb in n bars of property p, ending at node b (0: a new node); a
    // member of one bar takes `extremos` (its releases) on its line. Returns the node at pb.
    int miembro(int a, std::array<double, 3> pa, std::array<double, 3> pb, int n, int p = 1, int b = 0,
                const std::string& extremos = "") {
        int anterior = a;
        for (int k = 1; k <= n; ++k) {
            const double t = static_cast<double>(k) / n;
            const int siguiente = k == n && b > 0
                                      ? b
                                      : nudo(pa[0] + t * (pb[0] - pa[0]), pa[1] + t * (pb[1] - pa[1]),
                                             pa[2] + t * (pb[2] - pa[2]));
            barra(anterior, siguiente, p, n == 1 ? extremos : "");
            anterior = siguiente;
        }
        return anterior;
    }
    void barra(int a, int b, int p = 1, const std::string& resto = "") {
        elementos_ += std::to_string(++elementos_n_) + " " + std::to_string(a) + " " + std::to_string(b) +
                      " 1 " + std::to_string(p) + (resto.empty() ? "" : " 0 0 " + resto) + "\n";
    }
    // Quadrilaterals over [0, lx] x [0, ly], nx by ny; returns the node labels by (i, j).
    std::vector<std::vector<int>> rectangulo(double lx, double ly, int nx, int ny) {
        std::vector<std::vector<int>> n(static_cast<std::size_t>(nx + 1),
                                        std::vector<int>(static_cast<std::size_t>(ny + 1)));
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j) n[i][j] = nudo(lx * i / nx, ly * j / ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                elementos_ += std::to_string(++elementos_n_) + " " + std::to_string(n[i][j]) + " " +
                              std::to_string(n[i + 1][j]) + " " + std::to_string(n[i + 1][j + 1]) + " " +
                              std::to_string(n[i][j + 1]) + " 1 1\n";
        return n;
    }
    [[nodiscard]] std::string coordenadas() const { return ">COORDENADAS\n" + coordenadas_; }
    [[nodiscard]] std::string elementos(std::string_view grupo) const {
        return ">ELEMENTOS\nGRUPO 1 " + std::string(grupo) + "\n" + elementos_;
    }

  private:
    static std::string numero(double v) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%.13g", v);
        return texto;
    }
    std::string coordenadas_, elementos_;
    int nudos_ = 0, elementos_n_ = 0;
};

const std::string kPropiedadesPortico =
    ">PROPIEDADES\n1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0\n";
const std::string kViento = ">CARGAS\nESTADO 1 \"Viento\"\nCARGAS EN NUDOS\n2 10.0";

// A truss of 40 square panels (chords, verticals and diagonals) whose last panel has no diagonal, pinned
// at its first bottom node and on a roller (global Y) at its last, turned by `giro` degrees.
std::string celosia_sin_diagonal(double giro) {
    const double c = std::cos(giro * std::numbers::pi / 180), s = std::sin(giro * std::numbers::pi / 180);
    Malla m;
    constexpr int kPaneles = 40;
    std::array<std::array<int, 2>, kPaneles + 1> n{};
    for (int i = 0; i <= kPaneles; ++i)
        for (int j = 0; j < 2; ++j) n[i][j] = m.nudo(c * i - s * j, s * i + c * j);
    for (int i = 0; i < kPaneles; ++i) {
        m.barra(n[i][0], n[i + 1][0]);
        m.barra(n[i][1], n[i + 1][1]);
        m.barra(n[i][0], n[i][1]);
        if (i + 1 < kPaneles) m.barra(n[i][0], n[i + 1][1]);
    }
    m.barra(n[kPaneles][0], n[kPaneles][1]);
    return m.coordenadas() + ">RESTRICCIONES\nTODO DZ GX GY GZ\n" + std::to_string(n[0][0]) + " DX DY\n" +
           std::to_string(n[kPaneles][0]) + " DY\n" + kMaterial + "\n>PROPIEDADES\n1 1E-3\n" +
           m.elementos("BNA") + ">CARGAS\nESTADO 1 \"Carga\"\nCARGAS EN NUDOS\n" +
           std::to_string(n[kPaneles][1]) + " 10.0";
}

// The portal of the examples (columns of 4 m, beam of 6 m, 20 bars each), its feet 1 and 2 held by
// `apoyo`, in the plane XY or (space frame) in XZ with the beam's ends released by `liberacion`.
std::string portico(const std::string& apoyo, bool espacial, const std::string& liberacion = "",
                    int nd = 20) {
    Malla m;
    const int pie1 = m.nudo(0, 0), pie2 = m.nudo(6, 0);
    const auto p = [&](double x, double h) {
        return espacial ? std::array{x, 0.0, h} : std::array{x, h, 0.0};
    };
    const int cabeza1 = m.miembro(pie1, p(0, 0), p(0, 4), nd);
    const int cabeza2 = m.miembro(pie2, p(6, 0), p(6, 4), nd);
    if (liberacion.empty()) {
        m.miembro(cabeza1, p(0, 4), p(6, 4), nd, 1, cabeza2);
    } else {  // the released ends: the first and the last bar of the beam
        const int a = m.miembro(cabeza1, p(0, 4), p(0.6, 4), 1, 1, 0, liberacion);
        const int b = m.miembro(a, p(0.6, 4), p(5.4, 4), 18);
        m.miembro(b, p(5.4, 4), p(6, 4), 1, 1, cabeza2, liberacion);
    }
    return m.coordenadas() + ">RESTRICCIONES\n" + (espacial ? "" : "TODO DZ GX GY\n") + "1 " + apoyo +
           "\n2 " + apoyo + "\n" + kMaterial + "\n" + kPropiedadesPortico + m.elementos("BNR") + kViento;
}

// Mechanisms: each is refused on every road (status 2 of the factorisation counted by kms, IESTADO 1,
// no displacements), its first bad pivot named by node and degree of freedom. On the axes (the truss, the
// column held in translation only) elimination leaves an exact 0; off them (the same truss turned by 30
// degrees, the portal sliding on its feet, the space frame swaying over pinned columns, the panel turning
// about its one held node) it leaves a rounding residue of the diagonal, which only the test against the
// equation's own diagonal finds.
struct Mecanismo {
    const char* id;
    std::function<std::string()> texto;
    const char* gdl;     // the node line of the first report, from "Corresponde"
    bool varios = true;  // it has equations enough for several blocks
};
void PrintTo(const Mecanismo& m, std::ostream* os) { *os << m.id; }
class Mecanismos : public Extremo, public ::testing::WithParamInterface<Mecanismo> {};

TEST_P(Mecanismos, RefusedOnEveryRoad) {
    int kms = analysis::estado_analisis.kms;
    std::size_t vistas = 0;  // the warnings' lines of the earlier roads
    analiza_en_cada_camino(GetParam().texto(), GetParam().varios, [&] {
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(analysis::estado_analisis.kms, ++kms);
        EXPECT_EQ(model::estado_no_lineal.HAYDESP, 0);
        auto avs = entorno.registros.avs();
        avs.erase(avs.begin(), avs.begin() + static_cast<std::ptrdiff_t>(std::min(vistas, avs.size())));
        vistas += avs.size();
        const auto linea = [&](std::string_view texto) {
            return std::ranges::find_if(
                avs, [&](const std::string& l) { return l.find(texto) != std::string::npos; });
        };
        EXPECT_NE(linea("** ERROR ** En la triangularizaci"), avs.end()) << registros();
        const auto gdl = linea("Corresponde al GDL");
        ASSERT_NE(gdl, avs.end()) << registros();
        EXPECT_EQ(store::recorta(gdl->substr(gdl->find("Corresponde"))), GetParam().gdl) << registros();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Extremo, Mecanismos,
    ::testing::Values(Mecanismo{"truss on the axes", [] { return celosia_sin_diagonal(0); },
                                "Corresponde al GDL DX del nudo     82"},
                      Mecanismo{"truss turned by 30 degrees", [] { return celosia_sin_diagonal(30); },
                                "Corresponde al GDL DY del nudo     82"},
                      Mecanismo{"the example portal sliding on its feet",
                                [] {
                                    return ">COORDENADAS\n1 0 0 0\n2 0 4 0\n3 6 4 0\n4 6 0 "
                                           "0\n>RESTRICCIONES\nTODO DZ GX GY\n1 DY GZ\n"
                                           "4 DY GZ\n" +
                                           kMaterial + "\n" + kPropiedadesPortico +
                                           ">ELEMENTOS\nGRUPO 1 BNR\n1 1 2 1 1\n2 2 3 1 1\n3 4 3 1 1\n" +
                                           kViento;
                                },
                                "Corresponde al GDL DX del nudo      4", false},
                      Mecanismo{"portal of 30 bars a member sliding on its feet",
                                [] { return portico("DY GZ", false, "", 30); },
                                "Corresponde al GDL DX del nudo     91"},
                      Mecanismo{"space frame: beam released at both ends over pinned columns",
                                [] { return portico("DX DY DZ GZ", true, "LIBE 56 56"); },
                                "Corresponde al GDL DX del nudo     61"},
                      Mecanismo{"space column held in translation only",
                                [] {
                                    Malla m;
                                    m.miembro(m.nudo(0, 0, 0), {0, 0, 0}, {0, 0, 4}, 40);
                                    return m.coordenadas() + ">RESTRICCIONES\n1 DX DY DZ\n" + kMaterial +
                                           "\n" + kPropiedadesPortico + m.elementos("BNR") + kViento;
                                },
                                "Corresponde al GDL GX del nudo     41"},
                      Mecanismo{"plane panel held at one node",
                                [] {
                                    Malla m;
                                    const auto n = m.rectangulo(2, 1, 20, 2);
                                    return m.coordenadas() + ">RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n" +
                                           kMaterial + "\n>PROPIEDADES\n1 0.01\n" + m.elementos("EPTP") +
                                           ">CARGAS\nESTADO 1 \"Traccion\"\nCARGAS EN NUDOS\n" +
                                           std::to_string(n[20][0]) + " 5.0";
                                },
                                "Corresponde al GDL DY del nudo     63"}),
    [](const ::testing::TestParamInfo<Mecanismo>& i) { return "caso" + std::to_string(i.index); });

// Stable models of large contrasts solve on every road to their closed forms: the relative pivot test
// raises no false alarm. Two-member cantilevers (members of 1 m and 2 m in 20 and 40 bars, P = 10 at the
// tip along Y) whose members differ a millionfold in stiffness either way: tip deflection
// P (19 / (3 E I1) + 8 / (3 E I2)) by the unit-load method (with the soft member first, the stiff one's
// bars turn as a body whose pivot keeps 1.3e-10 of its diagonal: the deflection keeps three digits, the
// largest loss of a stable model that the pivot test must let through); a member of 0.01 m and one of 10 m in
// one cantilever: P L^3 / (3 E I), L = 10.01; meshes of 20 x 2 quadrilaterals under a uniform stress s (exact
// for the bilinear element): near-incompressible plane strain (nu = 0.4999: u = s (1 - nu^2) x / E, v = -s nu
// (1 + nu) y / E) and a thin plane-stress strip of elements 0.1 x 0.01 (u = s x / E, v = -nu s y / E, to 1e-6
// of itself: 1e-10 of u).
struct Estable {
    const char* id;
    std::function<std::string()> texto;
    int nudo, gdl;
    double esperado;
    double tolerancia = 1e-8;  // relative
};
void PrintTo(const Estable& e, std::ostream* os) { *os << e.id; }
class Estables : public Extremo, public ::testing::WithParamInterface<Estable> {};

TEST_P(Estables, SolveToTheirClosedForms) {
    const Estable& c = GetParam();
    analiza_en_cada_camino(c.texto(), true, [&] {
        ASSERT_EQ(store::estado_general.IESTADO, 0) << registros();
        ASSERT_EQ(model::estado_no_lineal.HAYDESP, 1);
        EXPECT_NEAR(desplazamiento(1, c.nudo, c.gdl), c.esperado, c.tolerancia * std::abs(c.esperado));
    });
}

// A cantilever of two members (l1 in 20 bars of property 1, l2 in n2 bars of property 2), P = 10 at its tip
// (node 21 + n2) along Y.
std::string voladizo(const char* propiedades, double l1, double l2, int n2) {
    Malla m;
    const int b = m.miembro(m.nudo(0, 0), {0, 0, 0}, {l1, 0, 0}, 20, 1);
    m.miembro(b, {l1, 0, 0}, {l1 + l2, 0, 0}, n2, 2);
    return m.coordenadas() + ">RESTRICCIONES\nTODO DZ GX GY\n1 DX DY GZ\n" + kMaterial + "\n>PROPIEDADES\n" +
           propiedades + m.elementos("BNR") + ">CARGAS\nESTADO 1 \"Punta\"\nCARGAS EN NUDOS\n" +
           std::to_string(21 + n2) + " 0 10.0";
}

// 20 x 2 quadrilaterals over [0, 2] x [0, h], the left edge held along X (its bottom node along Y too), the
// right edge under the consistent nodal forces of a uniform stress kTension: thickness 0.01 in plane
// stress, a unit thickness in plane strain.
constexpr double kTension = 1000.0;
std::string parche(const char* grupo, const char* nu, double h) {
    Malla m;
    const auto n = m.rectangulo(2, h, 20, 2);
    const double t = std::string_view(grupo) == "EPDP" ? 1.0 : 0.01;
    const auto fuerza = [h, t](double f) { return std::to_string(kTension * t * h * f); };
    return m.coordenadas() + ">RESTRICCIONES\nTODO DZ GX GY GZ\n" + std::to_string(n[0][0]) + " DX DY\n" +
           std::to_string(n[0][1]) + " DX\n" + std::to_string(n[0][2]) + " DX\n>MATERIALES\n1 2.1E8 8.1E7 " +
           nu + " 78.5 1.2E-5 2.75E5\n>PROPIEDADES\n1 0.01\n" + m.elementos(grupo) +
           ">CARGAS\nESTADO 1 \"Traccion\"\nCARGAS EN NUDOS\n" + std::to_string(n[20][0]) + " " +
           fuerza(0.25) + "\n" + std::to_string(n[20][1]) + " " + fuerza(0.5) + "\n" +
           std::to_string(n[20][2]) + " " + fuerza(0.25);
}

constexpr double kP = 10.0, kI1 = 1.0, kI2 = 1e-6, kIc = 1943e-8, kL = 10.01, kNuCasi = 0.4999;
INSTANTIATE_TEST_SUITE_P(
    Extremo, Estables,
    ::testing::Values(
        Estable{"stiff member then soft",
                [] { return voladizo("1 1E-2 0 0 1 1 1\n2 1E-2 0 0 1E-6 1E-6 1E-6\n", 1, 2, 40); }, 61, 2,
                kP*(19 / (3 * kE * kI1) + 8 / (3 * kE * kI2))},
        Estable{"soft member then stiff",
                [] { return voladizo("1 1E-2 0 0 1E-6 1E-6 1E-6\n2 1E-2 0 0 1 1 1\n", 1, 2, 40); }, 61, 2,
                kP*(19 / (3 * kE * kI2) + 8 / (3 * kE * kI1)), 2e-3},
        Estable{"short member and long member",
                [] {
                    return voladizo(
                        "1 28.5E-4 0 0 1943E-8 1943E-8 1943E-8\n2 28.5E-4 0 0 1943E-8 1943E-8 1943E-8\n",
                        0.01, 10, 40);
                },
                61, 2, kP* kL* kL* kL / (3 * kE * kIc)},
        Estable{"near-incompressible plane strain, u", [] { return parche("EPDP", "0.4999", 2.0); }, 63, 1,
                kTension*(1 - kNuCasi * kNuCasi) * 2 / kE},
        Estable{"near-incompressible plane strain, v", [] { return parche("EPDP", "0.4999", 2.0); }, 63, 2,
                -kTension* kNuCasi*(1 + kNuCasi) * 2 / kE},
        Estable{"thin plane-stress strip, u", [] { return parche("EPTP", "0.3", 0.02); }, 63, 1,
                kTension * 2 / kE},
        Estable{"thin plane-stress strip, v", [] { return parche("EPTP", "0.3", 0.02); }, 63, 2,
                -kNu* kTension * 0.02 / kE, 1e-6}),
    [](const ::testing::TestParamInfo<Estable>& i) { return "caso" + std::to_string(i.index); });

}  // namespace

// tests/app/ejemplo_forma_test.cpp: the example shape design of the installation (Datos/opt_forma.ptk, a
// bracket of 200 x 90 mm in plane stress whose upper right edge is the B-spline of shape model m1)
// optimised headless by its script (Datos/opt_forma.guion, "&Automático"): exit status 0; the model
// analysed is the mesh of the shape model (its node and element counts, and nodes the model's tables place
// by hand), a node of the curved edge moved by the optimisation where the final design places it; the
// optimum meets the deflection limit and is lighter than the start. Without its finite-difference step the
// shape still reaches the optimum; a pinned design reports its own figures whatever the step; with a bound
// that lets the shape fold its mesh, every method keeps the mesh valid and reaches the bounded optimum.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

// The mesh of model 1: 4 superelements, 175 nodes and 288 triangles.
constexpr int kNudos = 175, kElementos = 288;

class EjemploForma : public prueba::PruebaEjemplo {};

// The number after a label on the first line that holds it (NAN when none does).
double primer_valor(const std::vector<std::string>& lineas, std::string_view etiqueta) {
    for (const std::string& l : lineas)
        if (const std::size_t i = l.find(etiqueta); i != std::string::npos)
            return prueba::numero(l.substr(i + etiqueta.size()));
    return NAN;
}

// The x and y of a node in the data listing's coordinates table (" node x y z" rows, in exponent form),
// NAN when absent.
std::pair<double, double> coordenadas(const std::vector<std::string>& lineas, int nudo) {
    for (const std::string& l : lineas) {
        int n = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        char resto = 0;
        if (l.find("E+") != std::string::npos &&
            std::sscanf(l.c_str(), " %d %lf %lf %lf %c", &n, &x, &y, &z, &resto) == 4 && n == nudo)
            return {x, y};
    }
    return {NAN, NAN};
}

// The value after a label on the last line that holds it, in the evolution file's D form (NAN when none).
double ultimo_d(const std::vector<std::string>& lineas, std::string_view etiqueta) {
    for (auto l = lineas.rbegin(); l != lineas.rend(); ++l)
        if (const std::size_t i = l->find(etiqueta); i != std::string::npos) {
            std::string valor = l->substr(i + etiqueta.size());
            for (char& c : valor)
                if (c == 'D') c = 'E';
            return std::strtod(valor.c_str(), nullptr);
        }
    return NAN;
}

// Node 60 of the mesh where the design variables DX and DY put it, worked by hand from the subdivision of
// superelement 2 of shape model 1.
// - The curved edge is the quadratic B-spline from general point 4 (155, 45) to general point 5 (90, 90)
//   through the control points P1 = (90 + DX, 45) and P2 = (90, 45 + DY): control polygon P0 = (155, 45),
//   P1, P2, P3 = (90, 90). With uniform intervals its knot steps are h = (0, 1, 1/2, 0, 0): span 1 has
//   alpha = 1, beta = 1/(1 + 1/2) = 2/3, span 2 alpha = (1/2)/(3/2) = 1/3, beta = 1, and on a span
//   B0 = alpha (1 - u)^2, B2 = beta u^2, B1 = 1 - B0 - B2 weigh its three control points.
// - Six samples per span: sample 5 is span 1 at u = 4/6, B = (1/9, 16/27, 8/27) on P0, P1, P2; sample 9
//   is span 2 at u = 2/6, B = (4/27, 20/27, 3/27) on P1, P2, P3.
// - Superelement 2's side 3 runs from sample 5 (its corner, node 63) through sample 9 (its mid-side
//   point) to general point 5 (its corner, node 8) in 7 divisions. Along a side the eight-node map is the
//   quadratic through its three points; node 60, the fourth point from node 63, lies at t = -1 + 3 (2/7)
//   = -1/7, where t(t - 1)/2 = 4/49, 1 - t^2 = 48/49 and t(t + 1)/2 = -3/49:
//   node 60 = (4 sample5 + 48 sample9 - 3 (90, 90)) / 49.
// With DX = 40 and DY = 30 this gives (98.3296, 69.6372), the node's place in the initial mesh of the
// model file.
std::pair<double, double> nudo_60(double DX, double DY) {
    const double P[4][2] = {{155.0, 45.0}, {90.0 + DX, 45.0}, {90.0, 45.0 + DY}, {90.0, 90.0}};
    double s5[2], s9[2], n60[2];
    for (int k = 0; k < 2; ++k) {
        s5[k] = P[0][k] / 9.0 + 16.0 * P[1][k] / 27.0 + 8.0 * P[2][k] / 27.0;
        s9[k] = 4.0 * P[1][k] / 27.0 + 20.0 * P[2][k] / 27.0 + 3.0 * P[3][k] / 27.0;
        n60[k] = (4.0 * s5[k] + 48.0 * s9[k] - 3.0 * P[3][k]) / 49.0;
    }
    return {n60[0], n60[1]};
}

// The objective and the most violated restriction of the result line of an optimisation run.
struct LineaResultado {
    double objetivo = NAN, restriccion = NAN;
};
LineaResultado linea_resultado(const std::string& salida_utf8) {
    LineaResultado r;
    const std::string salida = fileio::de_utf8(salida_utf8);
    const std::size_t i = salida.find(" Optimización: función objetivo = ");
    int k = 0;
    if (i == std::string::npos ||
        std::sscanf(salida.c_str() + i,
                    " Optimización: función objetivo = %lf, restricción más violada %d = %lf", &r.objetivo,
                    &k, &r.restriccion) != 3)
        return {};
    return r;
}

// The example's model text with a line replaced (or removed with an empty replacement).
std::string cambia(std::string texto, const std::string& linea, const std::string& nueva) {
    const std::size_t i = texto.find(linea + "\n");
    if (i == std::string::npos) return texto;
    return texto.replace(i, linea.size() + 1, nueva.empty() ? "" : nueva + "\n");
}

// The vertical displacement of node 175 (the loaded corner) in the listing's displacement table: the first
// row of six translations and rotations after the table's heading (NAN when absent).
double flecha_175(const std::vector<std::string>& lineas) {
    bool tabla = false;
    for (const std::string& l : lineas) {
        tabla = tabla || l.find("Traslaciones") != std::string::npos;
        int n = 0;
        double u[6] = {};
        if (tabla &&
            std::sscanf(l.c_str(), " %d %lf %lf %lf %lf %lf %lf", &n, &u[0], &u[1], &u[2], &u[3], &u[4],
                        &u[5]) == 7 &&
            n == 175)
            return u[1];
    }
    return NAN;
}

// With the built-in finite-difference step (its EPSD line removed) the shape still moves: the bracket
// reaches the optimum found by enumeration of its three variables, 93,091 (+- 0.1 %), every restriction
// met within ACC (1e-6). With the step too small to move a node of the single-precision mesh the run ended
// at the start shape, 104,000.
TEST_F(EjemploForma, TheBuiltInStepMovesTheShapeToTheOptimum) {
    const std::string modelo =
        cambia(prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_forma.ptk"), "EPSD = 1.0E-3", "");
    ASSERT_EQ(modelo.find("\nEPSD"), std::string::npos);
    ASSERT_EQ(ejecuta_ejemplo("opt_forma", {}, modelo), store::kSalidaCorrecta) << error_;
    const LineaResultado r = linea_resultado(salida_);
    EXPECT_NEAR(r.objetivo, 93091.0, 93.091) << salida_;
    EXPECT_GE(r.restriccion, -1e-6);
    EXPECT_EQ(error_.find("derivadas son nulas"), std::string::npos) << error_;
}

// The optimum's design pinned: its shape held at the upper bounds it reaches (DX 60, DY 40, each free
// 0.1 below) and the thickness started at the optimum's (6.51553, free between 6 and 7): the design
// delivered reports its own figures whatever the finite-difference step (one case per step, each run in a
// folder of its own): the restriction of the result line is that of its listing, 1 - |uy| / 0.5 with uy
// the deflection of node 175 listed (5 figures). The figures used to be those of the last design the
// differences evaluated (DY raised by the step: a margin of 2.2e-3 with EPSD 1e-2, 2.0e-4 with 1e-3).
class EjemploFormaPaso : public prueba::PruebaEjemplo, public testing::WithParamInterface<const char*> {};

TEST_P(EjemploFormaPaso, APinnedDesignReportsItsOwnFigures) {
    std::string modelo = prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_forma.ptk");
    modelo = cambia(modelo, "1 T 2.0 10.0 20.0", "1 T 6.0 6.51553 7.0");
    modelo = cambia(modelo, "2 DX 5.0 40.0 60.0", "2 DX 59.9 60.0 60.0");
    modelo = cambia(modelo, "3 DY 5.0 30.0 40.0", "3 DY 39.9 40.0 40.0");
    const std::string paso = GetParam();
    modelo = cambia(modelo, "EPSD = 1.0E-3", "EPSD = " + paso);
    ASSERT_NE(modelo.find("\nEPSD = " + paso), std::string::npos);
    ASSERT_EQ(ejecuta_ejemplo("opt_forma", {}, modelo), store::kSalidaCorrecta) << error_;
    const LineaResultado r = linea_resultado(salida_);
    const double uy = flecha_175(resultado("FORMA.rst"));
    ASSERT_FALSE(std::isnan(uy));
    EXPECT_NEAR(r.restriccion, 1.0 - std::abs(uy) / 0.5, 2e-5) << salida_;
}

// The smallest sine of the corner angles over the elements of the mesh the listing gives (its element table:
// element, material, property, axes, design, four nodes, a triangle repeating its first; its coordinates
// table), each corner measured counterclockwise as (next - corner) x (previous - corner) over the two
// lengths: below 0 an element folds over. NAN when the listing lacks an element or a node.
double seno_minimo_listado(const std::vector<std::string>& lineas) {
    std::vector<std::array<int, 4>> elementos(kElementos + 1, {0, 0, 0, 0});
    for (const std::string& l : lineas) {
        int e = 0, m = 0, p = 0, ej = 0, d = 0;
        std::array<int, 4> n{};
        char resto = 0;
        if (l.find_first_of(".E") == std::string::npos &&
            std::sscanf(l.c_str(), " %d %d %d %d %d %d %d %d %d %c", &e, &m, &p, &ej, &d, &n[0], &n[1], &n[2],
                        &n[3], &resto) == 9 &&
            e >= 1 && e <= kElementos && elementos[static_cast<std::size_t>(e)][0] == 0)
            elementos[static_cast<std::size_t>(e)] = n;
    }
    std::vector<std::pair<double, double>> nudos(kNudos + 1);
    for (int n = 1; n <= kNudos; ++n) nudos[static_cast<std::size_t>(n)] = coordenadas(lineas, n);
    double minimo = 1.0;
    for (int e = 1; e <= kElementos; ++e) {
        std::vector<std::pair<double, double>> esquinas;
        for (const int n : elementos[static_cast<std::size_t>(e)]) {
            if (n < 1 || n > kNudos || std::isnan(nudos[static_cast<std::size_t>(n)].first)) return NAN;
            const auto [x, y] = nudos[static_cast<std::size_t>(n)];
            if (esquinas.empty() || esquinas.back() != std::pair{x, y}) esquinas.emplace_back(x, y);
        }
        if (esquinas.size() > 1 && esquinas.front() == esquinas.back()) esquinas.pop_back();
        const std::size_t k = esquinas.size();
        for (std::size_t i = 0; i < k; ++i) {
            const auto [ax, ay] = esquinas[i];
            const auto [sx, sy] = esquinas[(i + 1) % k];
            const auto [px, py] = esquinas[(i + k - 1) % k];
            const double cruz = (sx - ax) * (py - ay) - (sy - ay) * (px - ax);
            minimo = std::min(minimo, cruz / (std::hypot(sx - ax, sy - ay) * std::hypot(px - ax, py - ay)));
        }
    }
    return minimo;
}

// A generous bound on the second control point (DY up to 80 on the 90 mm plate). As DY nears 45 the curved
// edge arrives at its upper end (90, 90) ever flatter against the side of the fixed block, and the triangle
// there (nodes 16, 57, 8) closes: its corner at node 8 reaches 0 degrees at DY = 45 and the mesh folds
// beyond. The mesh's validity is a restriction the solvers see (every corner of the mesh keeps a sine of
// 0.05 at least: restriction 2, after the deflection's), so each method stays within meshable shapes and
// reaches the optimum of the bounded problem, converged (status 0), its delivered mesh valid (checked on
// the listing's own mesh, every element). Before, the fold was no restriction: the trial steps reached past
// it, VF13 and the sequential primal method crept along it until their limits (status 7) and ended above
// this optimum.
//
// The optimum, found without the optimisers: for a fixed shape (DX, DY) the deflection is inversely
// proportional to the thickness, so the lightest thickness puts it at its 0.5 mm limit and
// V*(DX, DY) = V(T) |uy(T)| / 0.5 whatever T. Pinned shapes (DX and DY held at one value, the thickness
// alone designed, its deflection restriction met within 2e-9) gave V* and the mesh's smallest sine less
// 0.05, g:
//   DX = 60: DY 39.5 V* 93250.0 g  6.863e-3;  DY 40.0 V* 93091.2 g 1.046e-3;  DY 40.05 V* 93076.9 g 4.72e-4
//   DX = 59: DY 39.5 V* 93533.7 g  5.923e-3;  DY 40.0 V* 93372.8 g 1.15e-4;   DY 40.05 mesh restriction
//   violated DX = 58: DY 39.5 V* 93838.1 g  4.98e-3;   DY 40.0 mesh restriction violated DX = 55: DY 39.5 V*
//   94741.4 g  2.15e-3;   DY 40.0 mesh restriction violated
// V* falls as DY and DX grow, so the optimum sits at DX's bound 60 on the mesh restriction: g is linear in
// DY there (-0.011476 per mm between 40 and 40.05), 0 at DY = 40.05 + 4.72e-4 / 0.011476 = 40.091, and V*
// falls 286 per mm: V* = 93076.9 - 0.041 x 286 = 93065.1. Every method must end within 0.5 % of it.
constexpr double kOptimoAcotado = 93065.1;

struct CasoPliegue {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> cambios;
};

class EjemploFormaPliegue : public prueba::PruebaEjemplo, public testing::WithParamInterface<CasoPliegue> {};

TEST_P(EjemploFormaPliegue, TheMeshValidityKeepsTheRunWithinMeshableShapesToTheOptimum) {
    std::string modelo = cambia(prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_forma.ptk"),
                                "3 DY 5.0 30.0 40.0", "3 DY 5.0 30.0 80.0");
    for (const auto& [linea, nueva] : GetParam().cambios) {
        ASSERT_NE(modelo.find(linea + "\n"), std::string::npos) << linea;
        modelo = cambia(modelo, linea, nueva);
    }
    EXPECT_EQ(ejecuta_ejemplo("opt_forma", {}, modelo), store::kSalidaCorrecta) << error_;
    const LineaResultado r = linea_resultado(salida_);
    EXPECT_NEAR(r.objetivo, kOptimoAcotado, 0.005 * kOptimoAcotado) << salida_;
    EXPECT_GE(r.restriccion, -1e-6) << salida_;
    const auto rst = resultado("FORMA.rst");
    bool contada = false;
    for (const std::string& l : rst)
        contada = contada || l.find("de validez de la malla              1") != std::string::npos;
    EXPECT_TRUE(contada);
    EXPECT_GE(seno_minimo_listado(rst), 0.05 - 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Metodos, EjemploFormaPliegue,
    testing::Values(CasoPliegue{"NLPQL", {}}, CasoPliegue{"VF13", {{"ALGO = NLPQ", "ALGO = VF13"}}},
                    CasoPliegue{"PrimalMMA",
                                {{"METODO = DIEX", "METODO = DIAP"},
                                 {"MAXIT = 60",
                                  "MAXIT = 60\n>CONTROL DE LA OPTIMIZACION\nAPRO = MMA\nERRFUN = 1.0E-7\n"
                                  "ERRVAR = 1.0E-5\nMAXISU = 40\nLIMOV = SI\nTIPL = VMIN\nINCVAR = 0.5\n"
                                  "INCint = 0.5\nFACLV = 0.85"}}},
                    CasoPliegue{"PrimalMMA100Subproblemas",
                                {{"METODO = DIEX", "METODO = DIAP"},
                                 {"MAXIT = 60",
                                  "MAXIT = 60\n>CONTROL DE LA OPTIMIZACION\nAPRO = MMA\nERRFUN = 1.0E-7\n"
                                  "ERRVAR = 1.0E-5\nMAXISU = 100\nLIMOV = SI\nTIPL = VMIN\nINCVAR = 0.5\n"
                                  "INCint = 0.5\nFACLV = 0.85"}}}),
    [](const testing::TestParamInfo<CasoPliegue>& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(Pasos, EjemploFormaPaso, testing::Values("1.0E-4", "1.0E-3", "1.0E-2"));

TEST_F(EjemploForma, TheMeshIsAnalysedAndTheOptimumIsFeasibleAndLighter) {
    ASSERT_EQ(ejecuta_ejemplo("opt_forma"), store::kSalidaCorrecta) << error_;
    EXPECT_EQ(error_.find("ERROR"), std::string::npos) << error_;
    // The analysis model is the mesh: as many nodes and elements as the mesh has.
    const auto rst = prueba::lee_lineas(en_raiz(u8"Resultados") / "FORMA.rst");
    EXPECT_EQ(prueba::ultimo_valor(rst, "Número de nudos . . . . . . . . . . . . . . . "), kNudos);
    EXPECT_EQ(prueba::ultimo_valor(rst, "Número de elementos . . . . . . . . . . . . . "), kElementos);
    // Node 175 is the general point 2 (200, 0) of model 1, node 163 its dependent point 13, half way from
    // general point 2 to general point 3 (200, 45): (200, 22.5). Both stay where the shape does not move.
    const auto [x175, y175] = coordenadas(rst, 175);
    EXPECT_NEAR(x175, 200.0, 1e-3);
    EXPECT_NEAR(y175, 0.0, 1e-3);
    const auto [x163, y163] = coordenadas(rst, 163);
    EXPECT_NEAR(x163, 200.0, 1e-3);
    EXPECT_NEAR(y163, 22.5, 1e-3);
    // The shape moved: the optimum's control points (the last design variables of the evolution file) are
    // not the initial ones, and node 60 of the curved edge, listed at the optimum, stands where they put it.
    const auto evd = prueba::lee_lineas(en_raiz(u8"Resultados") / "FORMA.evd");
    const double DX = ultimo_d(evd, " DX "), DY = ultimo_d(evd, " DY ");
    EXPECT_TRUE(std::abs(DX - 40.0) > 1.0 || std::abs(DY - 30.0) > 1.0) << DX << " " << DY;
    const auto [x0, y0] = nudo_60(40.0, 30.0);
    EXPECT_NEAR(x0, 98.3296, 1e-3);  // the hand formula gives the initial mesh of the model file
    EXPECT_NEAR(y0, 69.6372, 1e-3);
    const auto [x60, y60] = coordenadas(rst, 60);
    const auto [xa, ya] = nudo_60(DX, DY);
    EXPECT_NEAR(x60, xa, 1e-3);
    EXPECT_NEAR(y60, ya, 1e-3);
    // The optimum: every restriction met (g >= 0 up to the solver's tolerance) and less volume than at
    // the start.
    double f = 0.0, g = 0.0;
    int k = 0;
    const std::string salida = fileio::de_utf8(salida_);
    const std::size_t i = salida.find(" Optimización: función objetivo = ");
    ASSERT_NE(i, std::string::npos) << salida;
    ASSERT_EQ(
        std::sscanf(salida.c_str() + i,
                    " Optimización: función objetivo = %lf, restricción más violada %d = %lf", &f, &k, &g),
        3)
        << salida.substr(i);
    EXPECT_GE(g, -1e-3);
    const double inicial = primer_valor(evd, "Funcion Objetivo: ");
    EXPECT_LT(f, 0.99 * inicial) << inicial;
    EXPECT_NEAR(prueba::ultimo_valor(evd, "Funcion Objetivo: "), f, 1e-5 * inicial);  // f has 6 figures
}

}  // namespace

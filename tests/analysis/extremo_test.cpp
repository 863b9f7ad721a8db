// tests/analysis/extremo_test.cpp: whole analyses, model file -> model reader -> KORVAN("ANALISIS") and
// KORVAN_EJEC, against closed forms: a cantilever (tip PL^3/3EI and PL^2/2EI, axial NL/EA), a simply
// supported beam under a uniform load (5qL^4/384EI), a symmetric two-bar truss, a bar restrained against
// a temperature rise (N = -E A alpha dT), a plane-stress patch under uniform stress (exact); and a space
// frame analysed in one block and in several (an injected memory budget), with equal displacements.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
        store::estado_general.IESTADO = 0;
        analysis::KORVAN("ANALISIS");
        int iavis = 1;
        analysis::KORVAN_EJEC(iavis);
        ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
        ASSERT_EQ(model::estado_no_lineal.HAYDESP, 1) << registros();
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
    analiza(">COORDENADAS\n1 0 0 0\n2 3 0 0\n>RESTRICCIONES\n1 DX DY DZ GX GY GZ\n" + kMaterial +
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
    analiza(">COORDENADAS\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 3 0 0\n5 4 0 0\n>RESTRICCIONES\n1 DX DY DZ GX\n5 DY DZ\n" +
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
    analiza(">COORDENADAS\n1 -3 0 0\n2 3 0 0\n3 0 -4 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n2 DX DY\n" +
            kMaterial + "\n>PROPIEDADES\n1 1E-3\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 3 1 1\n2 2 3 1 1\n"
                        ">CARGAS\nESTADO 1 \"Carga\"\nCARGAS EN NUDOS\n3 0 -100.0");
    EXPECT_NEAR(desplazamiento(1, 3, 2), -P * Lb * Lb * Lb / (2 * kE * A * h * h), 1e-13);
    EXPECT_NEAR(desplazamiento(1, 3, 1), 0.0, 1e-15);
}

// A bar between fixed ends in two pin-jointed halves (node 2 free along X only). Case 1: both halves
// heated by dT = 10: node 2 stays, N = -E A alpha dT in each. Case 2: only the first half: node 2 moves
// alpha dT L / 2 (compatibility of the two equal halves), N = -E A alpha dT / 2.
TEST_F(Extremo, RestrainedBarUnderTemperature) {
    const double A = 1e-3, dT = 10.0, L = 2.0;
    analiza(">COORDENADAS\n1 0 0 0\n2 2 0 0\n3 4 0 0\n>RESTRICCIONES\n1 DX DY DZ GX GY GZ\n2 DY DZ GX GY GZ\n"
            "3 DX DY DZ GX GY GZ\n" +
            kMaterial + "\n>PROPIEDADES\n1 1E-3\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 2 1 1\n2 2 3 1 1\n"
                        ">CARGAS\nESTADO 1 \"Ambas\"\nCARGAS TERMICAS\n1 10.0\n2 10.0\n"
                        "ESTADO 2 \"Una\"\nCARGAS TERMICAS\n1 10.0");
    EXPECT_NEAR(desplazamiento(1, 2, 1), 0.0, 1e-15);
    EXPECT_NEAR(desplazamiento(2, 2, 1), kAlfa * dT * L / 2, 1e-15);
    for (const auto& [caso, N] : {std::pair{1, -kE * A * kAlfa * dT}, std::pair{2, -kE * A * kAlfa * dT / 2}}) {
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
    analiza(">COORDENADAS\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1.1 0.9 0\n6 2 1 0\n7 0 2 0\n8 1 2 0\n9 2 2 0\n"
            ">RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n4 DX\n7 DX\n" +
            kMaterial + "\n>PROPIEDADES\n1 0.01\n>ELEMENTOS\nGRUPO 1 EPTP\n1 1 2 5 4 1 1\n2 2 3 6 5 1 1\n"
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

}  // namespace

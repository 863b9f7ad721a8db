// tests/listings/analisis_test.cpp: the listings of fixture models analysed by the engine, as "Analizar"
// leaves them: the data listing, then the displacement, element-force and element-stress tables of the
// results listing, against expected files whose numbers were checked against independent values.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/listings/listados_prueba.h"

namespace {

class Analisis : public prueba::PruebaListado {
  protected:
    // Loads, analyses and lists a fixture; the listing lines.
    std::vector<std::string> lista(const std::string& modelo) {
        carga_modelo(prueba::fixture_listado(modelo + ".ptk"));
        analiza();
        int lineas = 0;
        EXPECT_EQ(fileio::rebobina(prueba::kUnidadListado), 0);
        store::CABPAG(store::ficheros.IUSAL, lineas, 1);
        listings::KorvEscDatos();
        listings::OpcionesListado& o = listings::opciones_listado;
        o.LISRES = 0;
        o.LISDES = o.LISESF = o.LISTNS = 1;
        listings::KORVRE();
        return listado();
    }
    // Whether the listing holds this line.
    static bool tiene(const std::vector<std::string>& l, const std::string& linea) {
        return std::find(l.begin(), l.end(), linea) != l.end();
    }
};

// The plane truss (SI): free displacements from its 3 x 3 stiffness system solved by hand, u2x =
// 2.2222E-04 m, u3x = 3.9011E-04 m, u3y = -3.2207E-04 m; bar forces by the method of joints, N1 =
// 11 666.7 N (tension), N2 = -21 032.4 N, N3 = -3 004.6 N (compression), which the engine stores as the
// force at end I, -N.
TEST_F(Analisis, Celosia) {
    const std::vector<std::string> l = lista("celosia");
    EXPECT_TRUE(tiene(l, "      2  2.2222E-04  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    EXPECT_TRUE(tiene(l, "      3  3.9011E-04 -3.2207E-04  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    EXPECT_TRUE(tiene(l, "      1    1    2  -1.167E+04"));
    EXPECT_TRUE(tiene(l, "      2    2    3   2.103E+04"));
    EXPECT_TRUE(tiene(l, "      3    3    1   3.005E+03"));
    prueba::compara_con_esperado(l, prueba::fixture_listado("celosia_analisis.rst"));
}

// The plane-stress panel (mmkN) under uniform tension Sx = 100 kN / (1000 mm x 10 mm) = 1.0E-02 kN/mm2:
// the bilinear elements reproduce the uniform state exactly, u = Sx x / E (9.5238E-02 mm at x = 2000),
// v = -nu Sx y / E (-1.4286E-02 mm at y = 1000); Sigma 1 = von Mises = 1.0E-02, angle 0.
TEST_F(Analisis, Panel) {
    const std::vector<std::string> l = lista("panel");
    std::vector<std::string> r(l.size());
    std::transform(l.begin(), l.end(), r.begin(), prueba::sin_redondeo);
    EXPECT_TRUE(tiene(r, "      3  9.5238E-02 0  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    EXPECT_TRUE(tiene(r, "      6  9.5238E-02 -1.4286E-02  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    EXPECT_TRUE(tiene(r, "      1 M.  1.000E-02 0 0  1.000E-02  0.000E+00   0.0  1.000E-02"));
    prueba::compara_con_esperado(l, prueba::fixture_listado("panel_analisis.rst"));
}

// The space cantilever (mkN, L = 2 m, E = 2.1E8 kN/m2, Iz = 142E-8 m4), closed forms of a cantilever:
// case 1, uniform w = 10 kN/m: tip deflection wL^4/8EI = 6.7069E-02 m, tip rotation wL^3/6EI =
// 4.4713E-02 rad, at the support V = wL = 20 kN and M = wL^2/2 = 20 kN*m, at mid-span V = 10 kN and
// M = wL^2/8 = 5 kN*m; case 2, P = 10 kN at a = 1 m: deflection Pa^3/3EI = 1.1178E-02 m there and
// Pa^2(3L - a)/6EI = 2.7945E-02 m at the tip, rotation Pa^2/2EI = 1.6767E-02 rad beyond the load, at
// the support V = P and M = Pa = 10 kN*m.
TEST_F(Analisis, Voladizo3d) {
    const std::vector<std::string> l = lista("voladizo3d");
    std::vector<std::string> r(l.size());
    std::transform(l.begin(), l.end(), r.begin(), prueba::sin_redondeo);
    for (const char* fila :
         {"      3  0.0000E+00 -6.7069E-02  0.0000E+00  0.0000E+00  0.0000E+00 -4.4713E-02",
          "      2  0.0000E+00 -1.1178E-02  0.0000E+00  0.0000E+00  0.0000E+00 -1.6767E-02",
          "      3  0.0000E+00 -2.7945E-02  0.0000E+00  0.0000E+00  0.0000E+00 -1.6767E-02",
          "     1    1   0.000E+00  2.000E+01  0.000E+00   0.000E+00  0.000E+00  2.000E+01",
          "          2   0.000E+00 -1.000E+01  0.000E+00   0.000E+00  0.000E+00 -5.000E+00",
          "     1    1   0.000E+00  1.000E+01  0.000E+00   0.000E+00  0.000E+00  1.000E+01"})
        EXPECT_TRUE(tiene(r, fila)) << fila;
    prueba::compara_con_esperado(l, prueba::fixture_listado("voladizo3d_analisis.rst"));
}

}  // namespace

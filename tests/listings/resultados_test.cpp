// tests/listings/resultados_test.cpp: the results listing KORVRE and its tables (displacements, element
// forces and stresses, reactions, nodal forces, force components) from result arrays written into the
// store with hand-computed values.
#include <cmath>
#include <string>
#include <vector>

#include "tests/listings/listados_prueba.h"

namespace {

using prueba::pon;

// A cantilever of one rigid-jointed bar along X, L = 2 m, E = 2.1E8 kN/m2, Iz = 1943E-8 m4, P = 10 kN
// down (-Y) at the free end (node 2). Closed forms (Timoshenko, Strength of Materials I, cantilever):
// tip deflection PL^3/3EI = 6.5355E-03 m, tip rotation PL^2/2EI = 4.9016E-03 rad, support reactions
// FY = P = 10 kN and MZ = PL = 20 kN*m; bending stress at the support PL/Wz with Wz = Iz/0.1 m gives
// 1.0293E+05 kN/m2. Case 2 is the combination 1.5 x case 1.
constexpr double kFlecha = 6.5354671633621715e-03;
constexpr double kGiro = 4.901600372521629e-03;

class KORVRE : public prueba::PruebaListado {
  protected:
    // The cantilever's model and results; with todo false only the model arrays.
    void voladizo(bool todo = true) {
        prueba::prefijo_motor();
        model::EstadoModelo& m = model::estado_modelo;
        m.NU = m.NUMAX = 2;
        m.NEQ = m.NR = 6;
        m.NECS = m.NECC = 1;
        m.NGE = m.NE = 1;
        pon<std::int32_t>(model::kNudi, 2, 1, {1, 2});
        pon<std::int32_t>(model::kNecu, 2, 6, {-1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6});
        pon<std::int32_t>(model::kIgru, 4, 1, {2, 1, 0, 2});
        pon<std::int32_t>("IE01", 1, 6, {1, 2, 1, 1, 0, 0});
        prueba::pon_titulos({"Carga en punta", "Mayorada"});
        if (!todo) return;
        for (const int c : {1, 2}) {
            const double f = c == 1 ? 1.0 : 1.5;
            const std::string n = "0" + std::to_string(c);
            pon<double>("DE" + n, 6, 1, {0, -kFlecha * f, 0, 0, 0, -kGiro * f});
            pon<double>("RE" + n, 6, 1, {0, 10 * f, 0, 0, 0, 20 * f});
            pon<double>("FU" + n, 12, 1, {0, -10 * f, 0, 0, 0, 0, 0, 10 * f, 0, 0, 0, 20 * f});
            pon<double>("ES" + n, 12, 1, {0, 10 * f, 0, 0, 0, 20 * f, 0, -10 * f, 0, 0, 0, 0}, 1);
        }
        pon<double>("TE01", 6, 1, {1.0293360782295419e5, 0, 0, 0, 0, 1.0293360782295419e5});
        pon<std::int32_t>("NN01", 3, 2, {1, 2, 2, 1, 1, 0});
        pon<double>("EN01", 3, 4, {10, 10, 10, 0, 0, 0, -1, 1, -1, 0, 0, 0});
    }
};

// The whole results listing of the cantilever, components included, against its expected file.
TEST_F(KORVRE, ListadoDelVoladizo) {
    voladizo();
    listings::opciones_listado.LISRES = 1;
    listings::opciones_listado.LISCOF = 1;
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    listings::KORVRE();
    prueba::compara_con_esperado(listado(), prueba::fixture_listado("voladizo_resultados.rst"));
    const listings::OpcionesListado& o = listings::opciones_listado;
    EXPECT_EQ(o.LISRES + o.LISDES + o.LISESF + o.LISTNS + o.LISREA + o.LISFUE + o.LISCOF, 0);
    EXPECT_TRUE(err().empty()) << "with LISRES a case without stresses is skipped silently";
    EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    listings::KORVRE();  // the switches were cleared: nothing more
    prueba::compara_con_esperado(listado(), prueba::fixture_listado("voladizo_resultados.rst"));
}

// A fully restrained node shows six zeros; the page holds 47 rows and the 48th opens a new page that
// repeats the header, the case title and the heading.
TEST_F(KORVRE, PaginasDeDesplazamientos) {
    prueba::prefijo_motor();
    constexpr int kNudos = 49;
    model::EstadoModelo& m = model::estado_modelo;
    m.NU = m.NUMAX = kNudos;
    m.NEQ = 6 * (kNudos - 1);
    m.NR = 6;
    m.NECS = 1;
    std::vector<std::int32_t> nudi(kNudos), necu(6 * kNudos);
    std::vector<double> de(static_cast<std::size_t>(m.NEQ));
    for (int n = 1; n <= kNudos; ++n) {
        nudi[static_cast<std::size_t>(n - 1)] = n;
        for (int d = 1; d <= 6; ++d)
            necu[static_cast<std::size_t>((d - 1) * kNudos + n - 1)] = n == 1 ? -d : 6 * (n - 2) + d;
    }
    for (std::size_t i = 0; i < de.size(); ++i) de[i] = 1.0e-3 * static_cast<double>(i / 6 + 2);
    pon<std::int32_t>(model::kNudi, kNudos, 1, nudi);
    pon<std::int32_t>(model::kNecu, kNudos, 6, necu);
    prueba::pon_titulos({std::string(70, 'T')});
    pon<double>("DE01", m.NEQ, 1, de);
    listings::opciones_listado.LISDES = 1;
    listings::KORVRE();
    const std::vector<std::string> l = listado();
    // Page 1: 3 header lines, 2 title lines, 5 heading lines, 47 rows; page 2: 5 + 2 + 5 lines, 2 rows.
    ASSERT_EQ(l.size(), 3u + 7 + 47 + 5 + 7 + 2);
    EXPECT_EQ(l[3], " Estado de cargas  1: " + std::string(64, 'T'));
    EXPECT_EQ(l[4], std::string(22, ' ') + "D E S P L A Z A M I E N T O S (SCG)");
    EXPECT_EQ(l[8], "           (  m)       (  m)       (  m)       (rad)       (rad)       (rad)");
    EXPECT_EQ(l[10], "      1  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00");
    EXPECT_EQ(l[56], "     47  4.7000E-02  4.7000E-02  4.7000E-02  4.7000E-02  4.7000E-02  4.7000E-02");
    EXPECT_EQ(l[59], " pontrek2024" + std::string(59, ' ') + "Página     2");
    EXPECT_EQ(l[62], l[3]);
    EXPECT_EQ(l[69], "     48  4.8000E-02  4.8000E-02  4.8000E-02  4.8000E-02  4.8000E-02  4.8000E-02");
}

// Reactions: a restrained node whose reactions are all 0 has no row; a free direction of a listed node
// shows 0. Nodal forces: a restrained direction shows entry NEQ + reaction index.
TEST_F(KORVRE, ReaccionesYFuerzas) {
    voladizo(false);
    pon<double>("RE01", 6, 1, {0, 0, 0, 0, 0, 0});
    pon<double>("FU01", 12, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    model::estado_modelo.NECC = 0;
    listings::opciones_listado.LISREA = 1;
    listings::opciones_listado.LISFUE = 1;
    listings::KORVRE();
    const std::vector<std::string> l = listado();
    ASSERT_EQ(l.size(), 3u + 7 + 5 + 7 + 2);
    EXPECT_EQ(l[4], std::string(24, ' ') + "R E A C C I O N E S (SCG)");
    EXPECT_EQ(l[8], "           (kN    )    (kN    )    (kN    )    (kN*m  )    (kN*m  )    (kN*m  )");
    EXPECT_EQ(l[16], std::string(20, ' ') + "F U E R Z A S   E N   N U D O S (SCG)");
    EXPECT_EQ(l[22], "      1  7.0000E+00  8.0000E+00  9.0000E+00  1.0000E+01  1.1000E+01  1.2000E+01");
    EXPECT_EQ(l[23], "      2  1.0000E+00  2.0000E+00  3.0000E+00  4.0000E+00  5.0000E+00  6.0000E+00");
}

// Missing arrays: each table warns in its own words on the errors file; NEQ = 0 leaves the displacement
// table out without a message; a missing DEnn is an ERROR message and sets IESTADO.
TEST_F(KORVRE, DatosQueFaltan) {
    listings::opciones_listado.LISRES = 1;
    model::estado_modelo.NEQ = 0;
    listings::KORVRE();
    EXPECT_TRUE(listado().empty());
    const std::vector<std::string> esperado = {
        " * ATENCION * Falta informacion de titulos de los estados de carga",
        " * ATENCION * Falta informacion de titulos de los estados de carga",
        " * ATENCION * Falta informacion de titulos de los estados de carga",
        " * ATENCION * Falta informacion de titulos de los estados de carga",
    };
    EXPECT_EQ(err(), esperado);

    reinicia_fila();
    voladizo(false);
    listings::opciones_listado.LISDES = 1;
    listings::KORVRE();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(listado().empty());
    bool mensaje = false;
    for (const std::string& r : err())
        mensaje = mensaje || r.find("    del estado de carga:   1") != std::string::npos;
    EXPECT_TRUE(mensaje);
}

// Selection lists act only under a table's own word: NEST {2} and NUDS {2} give one row of case 2.
TEST_F(KORVRE, ListasDeSeleccion) {
    voladizo();
    pon<std::int32_t>(listings::kNest, 1, 1, {2});
    pon<std::int32_t>(listings::kNuds, 1, 1, {2});
    listings::opciones_listado.LISDES = 1;
    listings::KORVRE();
    const std::vector<std::string> l = listado();
    ASSERT_EQ(l.size(), 3u + 7 + 1);
    EXPECT_EQ(l[3].substr(0, 30), " Estado de cargas  2: Mayorada");
    EXPECT_EQ(l[10], "      2  0.0000E+00 -9.8032E-03  0.0000E+00  0.0000E+00  0.0000E+00 -7.3524E-03");
}

// Element tables: pin-jointed bar forces and stresses, and a plane element's stress block (centre, four
// Gauss points, own and averaged nodal values) under uniform tension Sx = 100 (Sigma 1 = 100, angle 0,
// von Mises 100).
TEST_F(KORVRE, TablasDeElementos) {
    prueba::prefijo_motor();
    model::EstadoModelo& m = model::estado_modelo;
    m.NU = m.NUMAX = 4;
    m.NECS = 1;
    m.NGE = 2;
    m.NE = 2;
    pon<std::int32_t>(model::kNudi, 4, 1, {1, 2, 3, 4});
    pon<std::int32_t>(model::kIgru, 4, 2, {1, 1, 0, 2, 3, 1, 1, 4});
    pon<std::int32_t>("IE01", 1, 6, {1, 2, 1, 1, 0, 0});
    pon<std::int32_t>("IE02", 1, 8, {1, 2, 3, 4, 1, 1, 0, 0});
    prueba::pon_titulos({"Traccion"});
    std::vector<double> es(9 * 9 * 2, 0.0), te(9 * 9 * 2, 0.0), tn(9 * 4, 0.0);
    es[0] = -1.0e5;  // end force of bar 1 at its node I, -N: a tension of 1.0e5, listed as N
    te[0] = 2.5e4;   // normal stress of bar 1 (station 1)
    te[5] = 2.5e4;   // its von Mises stress
    for (int s = 0; s < 9; ++s)
        for (const int k : {0, 3, 8}) te[static_cast<std::size_t>(81 + 9 * s + k)] = 100.0;
    for (int n = 0; n < 4; ++n)
        for (const int k : {0, 3, 8}) tn[static_cast<std::size_t>(9 * n + k)] = 100.0;
    pon<double>("ES01", 9, 9, es, 2);
    pon<double>("TE01", 9, 9, te, 2);
    pon<double>("TN01", 9, 4, tn);
    listings::opciones_listado.LISESF = 1;
    listings::opciones_listado.LISTNS = 1;
    listings::KORVRE();
    const std::vector<std::string> l = listado();
    // forces: bar group page (3 + 3 + 5 + 1); stresses: bar page (5 + 3 + 5 + 1), plane page (5 + 3 + 6
    // + 14).
    ASSERT_EQ(l.size(), 12u + 14 + 28);
    EXPECT_EQ(l[4], std::string(20, ' ') + "E S F U E R Z O S   E N   E L E M E N T O S (SCL)");
    EXPECT_EQ(l[5], " Grupo  1   Elementos Barra de Nudos Articulados");
    EXPECT_EQ(l[9], std::string(21, ' ') + "(kN    )");
    EXPECT_EQ(l[11], "      1    1    2   1.000E+05");
    EXPECT_EQ(l[25], "      1    1    2   2.500E+04   0.000E+00   0.000E+00   2.500E+04");
    EXPECT_EQ(l[33], " Grupo  2   Elementos a Tensión Plana");
    const std::string v = "  1.000E+02  0.000E+00  0.000E+00  1.000E+02  0.000E+00   0.0  1.000E+02";
    EXPECT_EQ(l[40], "      2 M." + v);
    EXPECT_EQ(l[41], "      G1" + v);
    EXPECT_EQ(l[45], "       1" + v);
    EXPECT_EQ(l[52], "       4" + v);
    EXPECT_EQ(l[53], "");
    const std::vector<std::string> e = err();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0], " * ATENCION * No hay esfuerzos para elementos EPTP o EPDP");
}

// METEN (no live caller): the averaged nodal stresses, seven components a line (five scientific, the
// angle in fixed point, von Mises), only for used and selected labels.
TEST(METEN, TensionesEnNudos) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    const prueba::CarpetaTemporal carpeta;
    ASSERT_EQ(fileio::abre(prueba::kUnidadListado, carpeta.archivo("m.rst"), fileio::Forma::formateado,
                           fileio::Estado::unknown),
              0);
    store::ficheros.IUSAL = prueba::kUnidadListado;
    os::fija_reloj(prueba::hora_fija);
    prueba::prefijo_motor();
    model::estado_modelo.NUMAX = 3;
    model::estado_modelo.NECS = 1;
    pon<std::int32_t>(model::kNudi, 3, 1, {1, 0, 2});
    prueba::pon_titulos({"Uno"});
    pon<double>("TN01", 7, 2, {1, 2, 3, 4, 5, 30.26, 6, -1, -2, -3, -4, -5, -45, 7});
    listings::METEN(1, listings::kLongitudPagina);
    os::fija_reloj({});
    const std::vector<std::string> l = prueba::lee_lineas(carpeta.archivo("m.rst"));
    ASSERT_EQ(l.size(), 3u + 7 + 2);
    EXPECT_EQ(l[4], std::string(20, ' ') + "T E N S I O N E S   E N   N O D O S (Tracción +)");
    EXPECT_EQ(l[10], "    1   1.000E+00  2.000E+00  3.000E+00  4.000E+00  5.000E+00  30.3  6.000E+00");
    EXPECT_EQ(l[11], "    3  -1.000E+00 -2.000E+00 -3.000E+00 -4.000E+00 -5.000E+00 -45.0  7.000E+00");
}

}  // namespace

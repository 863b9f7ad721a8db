// tests/checks/pandeo_esbeltez_test.cpp: the buckling coefficient against the root of the
// Perry-Robertson equation; the buckling-length factors of every family against the Euler buckling
// lengths of their end conditions (constant section, braced members from the axial forces of their
// aligned and bracing bars, non-sway and sway columns with the degree of fixity of their joints); the
// slenderness data by order word; invalid codes, unknown orders and failing queries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::ModeloAcero;
using prueba::Seccion;

constexpr double kE = 2.1e6;  // kp/cm2
constexpr double kSigma = 2600.0;

// omega = sigma_ref / sigma_k with sigma_k the smaller root of the Perry-Robertson equation
// (sigma_ref - s)(sigma_cr - s) = eta sigma_cr s, eta = 0.3 lambda_bar^2 = 0.3 sigma_ref / sigma_cr,
// solved by bisection (s between 0 and min(sigma_ref, sigma_cr), where the left side falls).
double omega_perry(double lambda) {
    const double pi = 3.14159265359;
    const double cr = pi * pi * kE / (lambda * lambda);
    const double eta = 0.3 * kSigma / cr;
    const auto f = [&](double s) { return (kSigma - s) * (cr - s) - eta * cr * s; };
    double lo = 0.0, hi = std::min(kSigma, cr);
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        (f(m) > 0.0 ? lo : hi) = m;
    }
    return kSigma / lo;
}

TEST(CoefPandeoOmega, RaizDePerryRobertson) {
    prueba::reinicia_todo();
    for (const double lambda : {20.0, 50.0, 80.0, 100.0, 150.0, 200.0}) {
        SCOPED_TRACE(lambda);
        EXPECT_NEAR(checks::CoefPandeoOmega(lambda, kE, kSigma, 3.14159265359), omega_perry(lambda), 1e-9);
    }
    EXPECT_NEAR(checks::CoefPandeoOmega(100.0, kE, kSigma, 3.14159265359), 2.0052, 5e-5);
    EXPECT_EQ(checks::CoefPandeoOmega(0.0, kE, kSigma, 3.14159265359), 1.0);
}

// A column of length 200 cm (A 20 cm2, I 80 cm4: radius 2 cm) from node 1 to node 2, its structural
// type code given; with `vigas`, two beams of 400 cm (same section) at each end, so that the beams'
// stiffness I/L equals the column's at both joints (degree of fixity 0.5).
class Esbeltez : public prueba::PruebaAcero {
  protected:
    void columna(std::int32_t tipo, bool vigas = false, Seccion s = seccion()) {
        m_.nudos = {{0, 0, 0}, {0, 200, 0}, {-400, 0, 0}, {400, 0, 0}, {-400, 200, 0}, {400, 200, 0}};
        m_.secciones = {s};
        m_.barras = {Barra{1, 2, true, 1, tipo, 0}};
        if (vigas) {
            for (const auto& [a, b] : {std::pair{3, 1}, {1, 4}, {5, 2}, {2, 6}})
                m_.barras.push_back(Barra{a, b});
        }
        m_.escribe();
    }
    static Seccion seccion() {
        Seccion s;
        s.A = 20.0, s.Iy = s.Iz = 80.0, s.E = kE, s.sigp = kSigma;
        return s;
    }
    double pide(std::string_view orden, int e = 1) {
        double r = -7.0;
        EXPECT_EQ(checks::Esbeltez(e, 1, orden, r), 0);
        return r;
    }
    ModeloAcero m_;
};

TEST_F(Esbeltez, FactoresSegunLasLongitudesDeEuler) {
    struct Caso {
        const char* id;
        std::int32_t tipo;
        bool vigas;
        double beta1, beta2;
    };
    const double rs18 = std::sqrt(1.8);
    const Caso casos[] = {
        {"sin codigo", 0, false, 1.0, 1.0},
        {"seccion constante biarticulada", 11111, false, 1.0, 1.0},
        {"seccion constante biempotrada", 11211, false, 0.5, 0.5},
        {"seccion constante empotrada-articulada", 11311, false, 0.7, 0.7},
        {"seccion constante en ménsula", 11511, false, 2.0, 2.0},
        {"arriostrada por sus barras, sin axiles", 21111, false, 1.0, 1.0},
        {"arriostrada, plano 1 0.8", 23311, false, 0.8, 1.0},
        {"arriostrada, plano 1 1.6, plano 2 2.0", 25611, false, 1.6, 2.0},
        {"pilar con beta 1", 41111, false, 1.0, 1.0},
        {"otra", 51111, false, 1.0, 1.0},
        {"intraslacional biempotrado", 42811, false, 0.5, 0.5},
        {"intraslacional articulado-empotrado", 42111, false, 0.7, 0.7},
        {"intraslacional empotrado-articulado", 42211, false, 0.7, 0.7},
        {"intraslacional biarticulado (nudo superior libre)", 42311, false, 1.0, 1.0},
        {"intraslacional, nudos con k = 0.5", 42711, true, 0.7777777777777778, 0.7777777777777778},
        {"traslacional biempotrado", 43811, false, 1.0, 1.0},
        {"traslacional empotrado-libre", 43211, false, 2.0, 2.0},
        {"traslacional, nudos con k = 0.5", 43711, true, rs18, rs18},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        columna(c.tipo, c.vigas);
        EXPECT_NEAR(pide("BE1 "), c.beta1, 1e-12);
        EXPECT_NEAR(pide("BE2 "), c.beta2, 1e-12);
        EXPECT_EQ(estado(), 0);
    }
}

TEST_F(Esbeltez, DatosDeEsbeltezPorOrden) {
    Seccion s = seccion();
    s.Iy = 20.0;  // radius 1 cm in plane 2
    columna(11211, false, s);
    EXPECT_DOUBLE_EQ(pide("LP1 "), 100.0);
    EXPECT_DOUBLE_EQ(pide("LP2 "), 100.0);
    EXPECT_DOUBLE_EQ(pide("RG1 "), 2.0);
    EXPECT_DOUBLE_EQ(pide("RG2 "), 1.0);
    EXPECT_DOUBLE_EQ(pide("ESB1"), 50.0);
    EXPECT_DOUBLE_EQ(pide("ESB2"), 100.0);
    EXPECT_NEAR(pide("W1  "), omega_perry(50.0), 1e-9);
    EXPECT_NEAR(pide("W2  "), omega_perry(100.0), 1e-9);
    EXPECT_NEAR(pide("WMAX"), omega_perry(100.0), 1e-9);
    EXPECT_EQ(estado(), 0);
    // "LS" profiles take the principal moments: In for plane 1, Im for plane 2
    reinicia_fila();
    s = seccion();
    s.tipp = "LS08";
    s.In = 5.0, s.Im = 320.0;  // radii 0.5 and 4 cm
    columna(0, false, s);
    EXPECT_DOUBLE_EQ(pide("RG1 "), 0.5);
    EXPECT_DOUBLE_EQ(pide("RG2 "), 4.0);
    EXPECT_NEAR(pide("WMAX"), omega_perry(400.0), 1e-9);
}

TEST_F(Esbeltez, GradoEmpotramientoDeLosNudos) {
    columna(0, true);
    double k1 = -1.0, k2 = -1.0;
    checks::GradoEmpotramiento(1, "I", k1, k2);
    EXPECT_DOUBLE_EQ(k1, 0.5);
    EXPECT_DOUBLE_EQ(k2, 0.5);
    // at a joint with the column above (aligned) and two beams, all with I/L = I/200: k = 2/4
    reinicia_fila();
    m_.nudos = {{0, 0, 0}, {0, 200, 0}, {0, 400, 0}, {-200, 200, 0}, {200, 200, 0}};
    m_.secciones = {seccion()};
    m_.barras = {Barra{1, 2, true, 1, 42711}, Barra{2, 3}, Barra{4, 2}, Barra{2, 5}};
    m_.escribe();
    checks::GradoEmpotramiento(1, "F", k1, k2);
    EXPECT_DOUBLE_EQ(k1, 0.5);
    checks::GradoEmpotramiento(1, "I", k1, k2);  // nothing at the lower joint
    EXPECT_DOUBLE_EQ(k1, 0.0);
    EXPECT_EQ(estado(), 0);
}

// A braced member 1-2 of 100 cm with its aligned bar 2-3 and, for the rule d3 = 4, the bracing bars
// 4-2 and 2-5 through node 2, all of one family; FX1 of each bar given (compression > 0).
class EsbeltezArriostrada : public Esbeltez {
  protected:
    void miembro(std::int32_t tipo, double c, double c_otra, bool arriostrantes = false) {
        m_.nudos = {{0, 0, 0}, {0, 100, 0}, {0, 200, 0}, {-100, 100, 0}, {100, 100, 0}};
        m_.secciones = {seccion()};
        m_.barras = {Barra{1, 2, true, 1, tipo}, Barra{2, 3, true, 1, tipo}};
        if (arriostrantes)
            m_.barras.insert(m_.barras.end(), {Barra{4, 2, true, 1, tipo}, Barra{2, 5, true, 1, tipo}});
        m_.fuerza(0).FX1 = c;
        m_.fuerza(arriostrantes ? 2 : 1).FX1 = c_otra;
        m_.escribe();
    }
};

TEST_F(EsbeltezArriostrada, FactorDelPlano2PorLosAxiles) {
    struct Caso {
        const char* id;
        std::int32_t tipo;
        double c, c_otra;
        bool arriostrantes;
        double beta2;
        const char* linea;  // a record expected in the errors file ("" none)
    };
    const Caso casos[] = {
        {"alineada con la mitad del axil", 21211, 2000.0, 1000.0, false, 0.875, ""},
        {"alineada con axil mayor", 21211, 1000.0, 2000.0, false, 0.875, ""},
        {"alineada traccionada, minimo 0.5", 21511, 2000.0, -3000.0, false, 0.5, ""},
        {"sin axiles: divisor nulo", 21211, 0.0, 0.0, false, 1.0, "Divisor nulo en beta"},
        {"arriostrantes: raiz de 0.7", 21411, 1000.0, 400.0, true, std::sqrt(0.7), ""},
        {"arriostrantes: minimo 0.5", 21411, 1000.0, 1000.0, true, 0.5, ""},
        {"miembro sin axil: divisor nulo", 21411, 0.0, 400.0, true, 1.0, "Divisor nulo en beta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        miembro(c.tipo, c.c, c.c_otra, c.arriostrantes);
        EXPECT_NEAR(pide("BE2 "), c.beta2, 1e-12);
        EXPECT_DOUBLE_EQ(pide("BE1 "), 1.0);
        EXPECT_EQ(estado(), 0);
        if (*c.linea != '\0') {
            EXPECT_TRUE(contiene(err(), c.linea));
        }
    }
    // a negative radicand: its line, the irrecoverable error and beta2 = 0
    reinicia_fila();
    miembro(21411, 1000.0, 2000.0, true);
    EXPECT_EQ(pide("BE2 "), 0.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "Raiz negativa:  -0.5"));
    EXPECT_TRUE(contiene(err(), "irrecuperable:     beta_bet"));
    // no aligned bar at either end: beta2 = 1.0 with the search's lines
    reinicia_fila();
    m_.nudos = {{0, 0, 0}, {0, 100, 0}};
    m_.barras = {Barra{1, 2, true, 1, 21211}};
    m_.secciones = {seccion()};
    m_.escribe();
    EXPECT_EQ(pide("BE2 "), 1.0);
    EXPECT_TRUE(contiene(err(), " No hay barra alineada con la barra  1"));
    EXPECT_TRUE(contiene(err(), "(Por su extremo f)"));
}

TEST_F(Esbeltez, MecanismoYCodigosNoValidos) {
    struct Caso {
        const char* id;
        std::int32_t tipo;
        double beta;        // BE1 (-7: not written)
        const char* texto;  // in the errors or warnings file
        const char* caja;   // in a box
    };
    const Caso casos[] = {
        {"soporte traslacional biarticulado", 43311, 0.0, "mecanismo", "Detectado en: beta_pil"},
        {"cuarta cifra 0: se informa y sigue", 11201, 0.5, "Tipo estructural NO VALIDO",
         "** ERROR ** en el chequeo del Tipo estructural"},
        {"extremos de seccion constante", 11611, 0.0, "Tipo estructural no valido",
         "Detectado en: beta_psc_ccu"},
        {"pilar con extremos no validos", 42911, 0.0, "Llega a la sub beta_pil un tipoes no valido",
         "Detectado en: beta_pil"},
        {"compresion variable", 12111, -7.0, "a  compresion variable no implementado",
         "Beta piezas seccion constante sometidas"},
        {"soportes porticados", 31111, -7.0, "de una altura no implementado", "En Inf_Pandeo"},
        {"familia fuera de 1 a 5", 61111, -7.0, "Tipo estructural:  6 no válido", "En Inf_Pandeo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        columna(c.tipo);
        EXPECT_EQ(pide("BE1 "), c.beta);
        EXPECT_EQ(estado(), 1);
        EXPECT_TRUE(contiene(err(), c.texto) || contiene(avs(), c.texto));
        EXPECT_TRUE(caja_con(c.caja)) << c.caja;
    }
    EXPECT_TRUE(contiene(err(), " int1=   6 int2=   1 int3=   1 int4=   1 int5=   1"));
}

TEST_F(Esbeltez, OrdenesYConsultasFallidas) {
    columna(0);
    EXPECT_EQ(pide("w1  "), -7.0);
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(avs(), "Argumento orden0 w1   no válido"));
    EXPECT_EQ(pide("BE1 ", 9), -7.0);  // no such element
    EXPECT_EQ(estado(), 1);
    // an area not above 0: radius 1e-30 with its message
    reinicia_fila();
    Seccion s = seccion();
    s.A = 0.0;
    columna(0, false, s);
    EXPECT_EQ(pide("RG1 "), 1.0e-30);
    EXPECT_TRUE(contiene(avs(), "Area <= cero en sub. Esbeltez"));
}

}  // namespace

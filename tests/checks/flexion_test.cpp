// tests/checks/flexion_test.cpp: the unit rule and the ultimate moments of rectangles, T and inverted-T
// sections under pure bending, against the strain-compatibility reference of oraculo.h (parabola-
// rectangle for rectangles, the 0.8 x block with both steel layers for the inverted T, the uniform block
// for the T decomposition), in both unit systems; invalid data and iteration limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checks/hormigon_prueba.h"

namespace {

using namespace prueba_hormigon;
using oraculo::Barra;

constexpr double kT = 1000.0;  // kp in one t

class Flexion : public PruebaHormigon {};

// CMFSSR against the parabola-rectangle section in equilibrium with yielding tension steel, in "mkp "
// and "mt  " (t/m2 in, t m out: the same figure over 1000).
TEST_F(Flexion, CMFSSRContraCompatibilidad) {
    struct Caso {
        const char* id;
        double b, h, r, Ast, Asc;
        double xi_esperado;   // the reference's x/d, where it gives one (0: not checked)
        double Mu_enunciado;  // the figure worked by hand beforehand (0: none)
    } const casos[] = {
        {"Ast 8.04", 0.30, 0.50, 0.04, 8.04e-4, 0.0, 0.2335, 14847.2},
        {"Ast 8.04 + Asc 4.02", 0.30, 0.50, 0.04, 8.04e-4, 4.02e-4, 0.0, 15163.7},
        {"parabola alone (xi < 1/6)", 0.30, 0.50, 0.04, 3.0e-4, 0.0, 0.0, 0.0},
        {"concrete pivot", 0.30, 0.50, 0.04, 20.0e-4, 0.0, 0.0, 0.0},
        {"concrete pivot, Asc yielding", 0.30, 0.50, 0.04, 24.0e-4, 6.0e-4, 0.0, 0.0},
        {"Asc below the neutral axis", 0.40, 0.50, 0.08, 3.0e-4, 6.0e-4, 0.0, 0.0},
        {"wide flat slab strip", 1.00, 0.20, 0.03, 5.0e-4, 0.0, 0.0, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        std::vector<Barra> barras = {{c.h - c.r, c.Ast}};
        if (c.Asc > 0.0) barras.push_back({c.r, c.Asc});
        const oraculo::Flexion ref = oraculo::flexion_simple(oraculo::rectangulo(c.b, c.h, c.r, barras));
        if (c.xi_esperado > 0.0) {
            EXPECT_TRUE(cerca(ref.x / (c.h - c.r), c.xi_esperado, 2e-4));
        }
        if (c.Mu_enunciado > 0.0) {
            EXPECT_TRUE(cerca(ref.Mu, c.Mu_enunciado, 1e-5));
        }

        reinicia("mkp");
        double Mu = kSinResultado;
        ASSERT_EQ(checks::CMFSSR(c.b, c.h, c.r, kFyk, kGs, kFck, kGc, c.Ast, c.Asc, Mu), 0);
        EXPECT_TRUE(cerca(Mu, ref.Mu, 1e-6));
        espera_sin_fallo();

        reinicia("mt");
        double Mu_t = kSinResultado;
        ASSERT_EQ(checks::CMFSSR(c.b, c.h, c.r, kFyk / kT, kGs, kFck / kT, kGc, c.Ast, c.Asc, Mu_t), 0);
        EXPECT_TRUE(cerca(Mu_t, Mu / kT, 1e-12));
    }
}

// With more tension steel than the limit depth 0.628 d can balance, CMFSSR gives the moment of the
// concrete block (and any compression steel) at x = 0.628 d about the tension steel. The full strain
// compatibility goes on to the equilibrium with elastic tension steel (x/d = 0.7205, 36,733 kp m): the
// check's answer is the lower, limit moment.
TEST_F(Flexion, CMFSSRMomentoLimite) {
    const double d = 0.46;
    for (const double Asc : {0.0, 4.02e-4}) {
        SCOPED_TRACE(Asc);
        std::vector<Barra> compresion;
        if (Asc > 0.0) compresion.push_back({0.04, Asc});
        const double limite =
            oraculo::resultante(oraculo::rectangulo(0.30, 0.50, 0.04, compresion), 0.628 * d, d).M;
        if (Asc == 0.0) {
            EXPECT_TRUE(cerca(limite, 33775.7, 1e-5));
        }
        double Mu = kSinResultado;
        ASSERT_EQ(checks::CMFSSR(0.30, 0.50, 0.04, kFyk, kGs, kFck, kGc, 40.0e-4, Asc, Mu), 0);
        EXPECT_TRUE(cerca(Mu, limite, 1e-6));
    }
    const oraculo::Flexion completa =
        oraculo::flexion_simple(oraculo::rectangulo(0.30, 0.50, 0.04, {{d, 40.0e-4}}));
    double Mu = 0.0;
    ASSERT_EQ(checks::CMFSSR(0.30, 0.50, 0.04, kFyk, kGs, kFck, kGc, 40.0e-4, 0.0, Mu), 0);
    EXPECT_GT(completa.x / d, 0.628);
    EXPECT_LT(Mu, completa.Mu);
}

// A T whose block stays in the flange is the rectangle b x h; deeper blocks follow the flange-and-web
// decomposition (uniform block 0.85 fcd over the T, yielding steel).
TEST_F(Flexion, CMFSSTBloqueEnAlaYAlma) {
    double Mu = kSinResultado, Mu_r = kSinResultado;
    ASSERT_EQ(checks::CMFSST(0.80, 0.60, 0.25, 0.10, 0.05, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0, Mu), 0);
    ASSERT_EQ(checks::CMFSSR(0.80, 0.60, 0.05, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0, Mu_r), 0);
    EXPECT_EQ(Mu, Mu_r);
    const oraculo::Flexion rect =
        oraculo::flexion_simple(oraculo::rectangulo(0.80, 0.60, 0.05, {{0.55, 8.04e-4}}));
    EXPECT_TRUE(cerca(Mu, rect.Mu, 1e-6));
    EXPECT_TRUE(cerca(rect.Mu, 18818.0, 1e-5));

    reinicia("mt");
    double Mu_t = kSinResultado;
    ASSERT_EQ(
        checks::CMFSST(0.80, 0.60, 0.25, 0.10, 0.05, kFyk / kT, kGs, kFck / kT, kGc, 8.04e-4, 0.0, Mu_t), 0);
    EXPECT_TRUE(cerca(Mu_t, Mu / kT, 1e-12));

    struct Caso {
        const char* id;
        double Ast, Asc;
        double Mu_enunciado;
    } const casos[] = {
        {"web block, Asc 0", 30.0e-4, 0.0, 64987.8},
        {"web block, Asc yielding", 40.0e-4, 5.0e-4, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        oraculo::Seccion t;
        t.capas = {{0.0, 0.10, 0.80}, {0.10, 0.60, 0.25}};
        t.canto = 0.60;
        t.d = 0.55;
        t.meseta = 0.85 * oraculo::kFcd;
        t.diagrama = oraculo::Diagrama::bloque;
        t.barras = {{0.55, c.Ast}};
        if (c.Asc > 0.0) t.barras.push_back({0.05, c.Asc});
        const oraculo::Flexion ref = oraculo::flexion_simple(t);
        if (c.Asc > 0.0) {  // the check takes the compression steel at yield: so does the reference here
            EXPECT_GE(oraculo::deformacion(t, ref.x, 0.05), oraculo::kFyd / oraculo::kEs);
        }
        if (c.Mu_enunciado > 0.0) {
            EXPECT_TRUE(cerca(ref.Mu, c.Mu_enunciado, 1e-5));
        }
        double M = kSinResultado;
        ASSERT_EQ(checks::CMFSST(0.80, 0.60, 0.25, 0.10, 0.05, kFyk, kGs, kFck, kGc, c.Ast, c.Asc, M), 0);
        EXPECT_TRUE(cerca(M, ref.Mu, 1e-6));
        espera_sin_fallo();
    }
}

// The inverted T: a uniform block 0.85 fcd over 0.8 x, both steel layers by strain compatibility.
TEST_F(Flexion, CMFSTIContraCompatibilidad) {
    struct Caso {
        const char* id;
        double b, h, bw, hf, r, Ast, Asc;
        double Mu_enunciado;
    } const casos[] = {
        {"block in the web", 0.80, 0.60, 0.30, 0.15, 0.05, 8.04e-4, 0.0, 18114.9},
        {"elastic compression steel", 0.80, 0.60, 0.30, 0.15, 0.05, 8.04e-4, 8.04e-4, 0.0},
        {"compression steel in tension", 0.80, 0.60, 0.30, 0.15, 0.12, 6.0e-4, 6.0e-4, 0.0},
        {"block into the flange", 0.80, 0.60, 0.20, 0.45, 0.05, 12.0e-4, 0.0, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        oraculo::Seccion t;
        t.capas = {{0.0, c.h - c.hf, c.bw}, {c.h - c.hf, c.h, c.b}};
        t.canto = c.h;
        t.d = c.h - c.r;
        t.meseta = 0.85 * oraculo::kFcd;
        t.diagrama = oraculo::Diagrama::bloque;
        t.barras = {{c.h - c.r, c.Ast}};
        if (c.Asc > 0.0) t.barras.push_back({c.r, c.Asc});
        const oraculo::Flexion ref = oraculo::flexion_simple(t);
        ASSERT_LT(0.8 * ref.x, t.d / 2.0);  // below the check's cap of the block at d/2
        if (c.Mu_enunciado > 0.0) {
            EXPECT_TRUE(cerca(ref.Mu, c.Mu_enunciado, 1e-5));
        }
        double Mu = kSinResultado;
        ASSERT_EQ(checks::CMFSTI(c.b, c.h, c.bw, c.hf, c.r, kFyk, kGs, kFck, kGc, c.Ast, c.Asc, Mu), 0);
        EXPECT_TRUE(cerca(Mu, ref.Mu, 1e-6));
        espera_sin_fallo();

        reinicia("mt");
        double Mu_t = kSinResultado;
        ASSERT_EQ(
            checks::CMFSTI(c.b, c.h, c.bw, c.hf, c.r, kFyk / kT, kGs, kFck / kT, kGc, c.Ast, c.Asc, Mu_t), 0);
        EXPECT_TRUE(cerca(Mu_t, Mu / kT, 1e-12));
    }
}

// Every rule of the data lists: the check's lines and ERRIRR under its name, no result, the program on.
TEST_F(Flexion, DatosNoValidos) {
    struct Caso {
        const char* id;
        double b, h, bw, hf, r, fyk, gs, fck, gc, Ast, Asc;
    };
    const Caso bueno = {"", 0.80, 0.60, 0.25, 0.10, 0.05, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0};
    auto con = [&](const char* id, auto cambia) {
        Caso c = bueno;
        c.id = id;
        cambia(c);
        return c;
    };
    // Rules of all three checks (bw and hf only reach the T sections).
    const std::vector<Caso> comunes = {
        con("b 0", [](Caso& c) { c.b = 0.0; }),     con("h 0", [](Caso& c) { c.h = 0.0; }),
        con("h - r 0", [](Caso& c) { c.r = c.h; }), con("r < 0", [](Caso& c) { c.r = -0.01; }),
        con("gc 0", [](Caso& c) { c.gc = 0.0; }),   con("gs 0", [](Caso& c) { c.gs = 0.0; }),
        con("fyk 0", [](Caso& c) { c.fyk = 0.0; }), con("fck 0", [](Caso& c) { c.fck = 0.0; }),
        con("Ast 0", [](Caso& c) { c.Ast = 0.0; }), con("Asc < 0", [](Caso& c) { c.Asc = -1e-4; }),
    };
    const std::vector<Caso> de_t = {
        con("bw 0", [](Caso& c) { c.bw = 0.0; }),
        con("hf < 0", [](Caso& c) { c.hf = -0.01; }),
        con("bw > b", [](Caso& c) { c.bw = 0.9; }),
        con("hf > h", [](Caso& c) { c.hf = 0.7; }),
    };
    for (const Caso& c : comunes) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        double Mu = kSinResultado;
        EXPECT_EQ(checks::CMFSSR(c.b, c.h, c.r, c.fyk, c.gs, c.fck, c.gc, c.Ast, c.Asc, Mu), 1);
        EXPECT_EQ(Mu, kSinResultado);
        espera_fallo("CMFSSR",
                     {"** ERROR ** en comprobación flexión simple", " b= ", " fyk= ", " fck= ", " Ast= "});
    }
    std::vector<Caso> t = comunes;
    t.insert(t.end(), de_t.begin(), de_t.end());
    for (const Caso& c : t) {
        SCOPED_TRACE(c.id);
        reinicia("mkp");
        double Mu = kSinResultado;
        EXPECT_EQ(checks::CMFSST(c.b, c.h, c.bw, c.hf, c.r, c.fyk, c.gs, c.fck, c.gc, c.Ast, c.Asc, Mu), 1);
        EXPECT_EQ(Mu, kSinResultado);
        espera_fallo("CMFSST", {"** ERROR ** en comp. flexion simple", "seccion en T normal",
                                " rec=", " bw= ", " fyk= ", " fck= ", " Ast= "});
        reinicia("mkp");
        EXPECT_EQ(checks::CMFSTI(c.b, c.h, c.bw, c.hf, c.r, c.fyk, c.gs, c.fck, c.gc, c.Ast, c.Asc, Mu), 1);
        EXPECT_EQ(Mu, kSinResultado);
        espera_fallo("CMFSTI", {"** ERROR ** en comp. flexion simple", "de seccion T invertida",
                                " bw= ", " fyk= ", " fck= ", " Ast= "});
    }
    // Zero compression steel, zero flange thickness and a web as wide as the flange are valid.
    reinicia("mkp");
    double Mu = 0.0;
    EXPECT_EQ(checks::CMFSSR(0.3, 0.5, 0.04, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0, Mu), 0);
    EXPECT_EQ(checks::CMFSST(0.8, 0.6, 0.25, 0.0, 0.05, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0, Mu), 0);
    EXPECT_EQ(checks::CMFSTI(0.8, 0.6, 0.8, 0.1, 0.05, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0, Mu), 0);
    espera_sin_fallo();
}

// A code outside the unit tables gives UNI_H's report.
TEST_F(Flexion, UnidadesNoValidas) {
    for (const char* sistema : {"XY", "MKP", ""}) {
        SCOPED_TRACE(sistema);
        reinicia(sistema);
        checks::FactoresUnidades f{2, 2, 2, 2, 2};
        EXPECT_EQ(checks::UNI_H(f), 1);
        EXPECT_EQ(f.fuerza, 2.0);
        const std::string unidades =
            "    unidades *" + std::string(store::control_problema.SISUNI.vista()) + " * no validas";
        espera_fallo("UNI_H", {"** ERROR **", unidades});
        reinicia(sistema);
        double Mu = kSinResultado;
        EXPECT_EQ(checks::CMFSSR(0.3, 0.5, 0.04, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0, Mu), 1);
        EXPECT_EQ(Mu, kSinResultado);
        espera_fallo("UNI_H", {"unidades *"});
    }
}

// Every unit system of the tables: the factors to m, kp, m2, kp/m2 and kp m of its units (1 kp = 9.8 N,
// 1 in = 0.0254 m, 1 lb = 4.44822 N, 1 lb/in2 = 6894.76 N/m2 as the tables hold it), and the same
// rectangle (0.3 x 0.5, cover 0.04, 8.04 cm2) written in each system gives the same ultimate moment.
TEST_F(Flexion, FactoresDeCadaSistemaDeUnidades) {
    constexpr double g = 9.8;
    struct Caso {
        const char* sistema;
        checks::FactoresUnidades f;
    } const casos[] = {
        {"mkp", {1, 1, 1, 1, 1}},
        {"mt", {1, 1000, 1, 1000, 1000}},
        {"SI", {1, 1 / g, 1, 1 / g, 1 / g}},
        {"mkN", {1, 1000 / g, 1, 1000 / g, 1000 / g}},
        {"cmkp", {0.01, 1, 1e-4, 1e4, 0.01}},
        {"cmkN", {0.01, 1000 / g, 1e-4, 1e7 / g, 10 / g}},
        {"mmkN", {1e-3, 1000 / g, 1e-6, 1e9 / g, 1 / g}},
        {"US-B", {0.0254, 4.44822 / g, 0.0254 * 0.0254, 6894.76 / g, 4.44822 * 0.0254 / g}},
    };
    reinicia("mkp");
    double Mu_mkp = 0.0;
    ASSERT_EQ(checks::CMFSSR(0.3, 0.5, 0.04, kFyk, kGs, kFck, kGc, 8.04e-4, 0.0, Mu_mkp), 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sistema);
        reinicia(c.sistema);
        checks::FactoresUnidades f{2, 2, 2, 2, 2};
        ASSERT_EQ(checks::UNI_H(f), 0);
        EXPECT_TRUE(cerca(f.longitud, c.f.longitud, 1e-12));
        EXPECT_TRUE(cerca(f.fuerza, c.f.fuerza, 1e-6));
        EXPECT_TRUE(cerca(f.area, c.f.area, 1e-12));
        EXPECT_TRUE(cerca(f.tension, c.f.tension, 1e-6));
        EXPECT_TRUE(cerca(f.momento, c.f.momento, 1e-6));
        const double L = 1 / f.longitud, A = 1 / f.area, T = 1 / f.tension;
        double Mu = 0.0;
        ASSERT_EQ(
            checks::CMFSSR(0.3 * L, 0.5 * L, 0.04 * L, kFyk * T, kGs, kFck * T, kGc, 8.04e-4 * A, 0.0, Mu),
            0);
        EXPECT_TRUE(cerca(Mu * f.momento, Mu_mkp, 1e-9));
        espera_sin_fallo();
    }
    reinicia("mt");
    checks::FactoresUnidades f;
    ASSERT_EQ(checks::UNI_H(f), 0);
    EXPECT_EQ(f.longitud, 1.0);
    EXPECT_EQ(f.fuerza, 1000.0);
    EXPECT_EQ(f.area, 1.0);
    EXPECT_EQ(f.tension, 1000.0);
    EXPECT_EQ(f.momento, 1000.0);
}

// The iteration limits end in their reports and no result: CMFSSR after 35 rounds, CMFSTI after 50
// counted rounds, those that restart from a negative depth included. A value that is not a number in
// the data keeps every residual undefined.
TEST_F(Flexion, LimitesDeIteraciones) {
    double Mu = kSinResultado;
    EXPECT_EQ(checks::CMFSSR(0.3, 0.5, 0.04, kFyk, kGs, kFck, kGc, kNaN, 0.0, Mu), 1);
    EXPECT_EQ(Mu, kSinResultado);
    espera_fallo("CMFSSR", {"** ERROR ** en CMFSSR", "realizadas  35 iteraciones",
                            "gi1= ", "dabs(axre2)=", " b= ", " fyk= ", " Ast= ", " Mult=  -12345.0 Gi= "});

    // A web block that would reach the flange with the tension steel below yield: the damped iteration
    // over the web alone swings between yielding and elastic steel and does not settle in 50 rounds.
    reinicia("mkp");
    EXPECT_EQ(checks::CMFSTI(0.8, 0.6, 0.2, 0.4, 0.05, kFyk, kGs, kFck, kGc, 20.0e-4, 0.0, Mu), 1);
    EXPECT_EQ(Mu, kSinResultado);
    espera_fallo("CMFSTI",
                 {"** ERROR ** en CMFSTI", "realizadas  50 iteraciones TI G", "y1= ", "dabs(y1-y0)="});
    EXPECT_TRUE(contiene_en_orden(listado(),
                                  {"   b  = ", "   bw = ", "   fyk= ", "   Aat= ", "   MULT =  -12345.0"}));

    // More compression steel than tension steel next to the compressed face of a thin web: both yield
    // at the first depth and again at one twentieth of it, so every depth comes out negative and the
    // iteration would stay on that point if those rounds were not counted.
    reinicia("mkp");
    EXPECT_EQ(checks::CMFSTI(0.8, 1.0, 0.02, 0.15, 0.005, kFyk, kGs, kFck, kGc, 20.0e-4, 30.0e-4, Mu), 1);
    EXPECT_EQ(Mu, kSinResultado);
    espera_fallo("CMFSTI", {"realizadas  50 iteraciones TI G"});
}

}  // namespace

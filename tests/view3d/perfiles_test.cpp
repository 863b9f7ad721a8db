// Tests of view3d/perfiles.cpp and view3d/cilindros.cpp. By GL feedback over analysed models: the
// outline an IPE 300 solid encloses against the catalogue's dimensions (2 b tf + tw (h - 2 tf) + 2 f^2 =
// 5638.06 mm2, f = 15 mm from h1, which is the catalogue area plus (pi - 2) r^2), rectangles by their
// dimensions and by their area alone, the section scale, stations along a stress law, the circular bar
// of a truss (diameter sqrt(20 A / pi), its pixel cap, the gaps of 3-D nodes), arrows and cylinders of
// display lines, and the messages of bad ends. Without GL: the outline builders' point counts, areas and
// the T and twin-IPN shapes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "model/estado.h"
#include "store/bloques.h"
#include "tests/view3d/modelo_gl.h"

namespace {

using prueba::Primitiva;
namespace sp = kit::sin_pantalla;
namespace v3 = view3d;

constexpr double kPiD = 3.14159265358979;

class Perfiles : public prueba::ModeloGl {
  protected:
    void SetUp() override {
        prueba::ModeloGl::SetUp();
        store::ficheros.DIRPERF = (std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() /
                                   "installation" / "Perfiles")
                                      .string() +
                                  "/";
    }
    void prepara_perfiles() {
        ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("perfiles.ptk")));
        prueba::reinicia_dibujo();
        v3::seleccion_raton.lineal = 0;
        v3::seleccion_raton.solido = 1;
        v3::seleccion_raton.MagMostrada = "GEOM";
        v3::ajustes_dibujo.LongPorPixel = 0.001f;
    }
    // The section of element e drawn from (0, 0, 0) to (1, 0, 0), seen along the element: the outline's
    // points in their order around it, in model units (window: the section's z across, its y up; 500 px/m).
    // Each side face (i, i + 1, n + i + 1, n + i) comes back as two triangles; the one with two vertices at x
    // = 0 (window depth 0.5) holds the edge i - (i + 1); the edges are chained into the closed outline.
    std::vector<std::array<double, 2>> contornos(std::int32_t e, float tamano = 0.0f) {
        abre(500, 500);
        proyeccion(-0.5, 0.5, -0.5, 0.5, 10.0);
        std::int32_t error = 9;
        const std::vector<Primitiva> p = primitivas([&] {
            glPushMatrix();
            glRotatef(-90, 0, 1, 0);  // x towards the viewer
            v3::RepElems3D(e, {0, 0, 0}, {1, 0, 0}, 1, tamano, {v3::paleta.RojoM, v3::paleta.RojoM}, {0, 0},
                           error);
            glPopMatrix();
        });
        EXPECT_EQ(error, 0);
        using Clave = std::pair<long, long>;
        auto clave = [](const std::array<float, 3>& v) {
            return Clave{std::lround(v[0] * 1000.0f), std::lround(v[1] * 1000.0f)};
        };
        std::map<Clave, std::array<double, 2>> punto;
        std::multimap<Clave, Clave> vecinos;
        for (const Primitiva& q : p) {
            if (q.tipo != GL_POLYGON_TOKEN) continue;
            std::vector<std::array<float, 3>> cero;
            for (const auto& v : q.v)
                if (std::fabs(v[2] - 0.5f) < 1e-5f) cero.push_back(v);
            if (cero.size() != 2 || q.v.size() != 3) continue;
            for (const auto& v : cero) punto[clave(v)] = {(v[0] - 250.0) / 500.0, (v[1] - 250.0) / 500.0};
            vecinos.emplace(clave(cero[0]), clave(cero[1]));
            vecinos.emplace(clave(cero[1]), clave(cero[0]));
        }
        std::vector<std::array<double, 2>> r;
        if (punto.empty()) return r;
        Clave previo{}, actual = punto.begin()->first;
        bool primero = true;
        do {
            r.push_back(punto[actual]);
            const auto [a, b] = vecinos.equal_range(actual);
            Clave siguiente = actual;
            for (auto k = a; k != b; ++k)
                if (primero || k->second != previo) siguiente = k->second;
            previo = actual;
            actual = siguiente;
            primero = false;
        } while (actual != punto.begin()->first && r.size() <= punto.size());
        return r;
    }
};

// The area a closed outline encloses (shoelace), and its extent.
double area(const std::vector<std::array<double, 2>>& c) {
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& p = c[i];
        const auto& q = c[(i + 1) % c.size()];
        a += p[0] * q[1] - q[0] * p[1];
    }
    return std::fabs(a) / 2.0;
}
std::array<double, 4> extension(const std::vector<std::array<double, 2>>& c) {
    std::array<double, 4> e{1e9, -1e9, 1e9, -1e9};
    for (const auto& p : c) {
        e[0] = std::min(e[0], p[0]);
        e[1] = std::max(e[1], p[0]);
        e[2] = std::min(e[2], p[1]);
        e[3] = std::max(e[3], p[1]);
    }
    return e;
}

TEST_F(Perfiles, IPE300_ContornoEncierraElAreaDelCatalogo) {
    ASSERT_NO_FATAL_FAILURE(prepara_perfiles());
    const auto c = contornos(1);
    ASSERT_EQ(c.size(), 16u);
    // IPE 300 of the catalogue (EN 10365): h 300, b 150, tw 7.1, tf 10.7, r 15, h1 248.6 mm; A 53.81 cm2.
    const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107, h1 = 0.2486, r = 0.015;
    const double f = (h - 2 * tf - h1) / 2;
    EXPECT_NEAR(f, 0.015, 1e-12);
    EXPECT_NEAR(area(c), 2 * b * tf + tw * (h - 2 * tf) + 2 * f * f, 0.05e-6);
    EXPECT_NEAR(area(c), 5638.06e-6, 0.05e-6);
    EXPECT_NEAR(area(c), 53.81e-4 + (kPiD - 2) * r * r, 0.5e-6);
    const auto e = extension(c);
    EXPECT_NEAR(e[1] - e[0], h, 1e-5);
    EXPECT_NEAR(e[3] - e[2], b, 1e-5);
    // The section scale doubles every dimension.
    v3::ajustes_dibujo.TamanoPerfiles = 2.0f;
    EXPECT_NEAR(area(contornos(1)), 4 * 5638.06e-6, 0.2e-6);
}

TEST_F(Perfiles, Rectangulos_PorDimensionesYPorArea) {
    ASSERT_NO_FATAL_FAILURE(prepara_perfiles());
    struct Caso {
        const char* id;
        std::int32_t elemento;
        float area_linea;
        double b, h;
    };
    for (const Caso& c :
         {Caso{"b = 0.2, h = 0.4", 2, 0.08f, 0.2, 0.4}, Caso{"solo A = 0.02: h = 2 b", 3, 0.02f, 0.1, 0.2}}) {
        SCOPED_TRACE(c.id);
        const auto k = contornos(c.elemento, c.area_linea);
        ASSERT_EQ(k.size(), 4u);  // "GEOM": the four corners
        EXPECT_NEAR(area(k), c.b * c.h, 1e-7);
        const auto e = extension(k);
        EXPECT_NEAR(e[1] - e[0], c.h, 1e-5);
        EXPECT_NEAR(e[3] - e[2], c.b, 1e-5);
    }
    // A section of area 0 without dimensions is drawn as a line.
    abre(50, 50);
    std::int32_t error = 9;
    const std::vector<Primitiva> p = primitivas([&] {
        v3::RepElems3D(3, {0, 0, 0}, {1, 0, 0}, 1, 0.0f, {v3::paleta.RojoM, v3::paleta.RojoM}, {0, 0}, error);
    });
    EXPECT_EQ(error, 0);
    EXPECT_EQ(prueba::cuenta(p, GL_POLYGON_TOKEN), 0);
    EXPECT_EQ(prueba::cuenta(p, GL_LINE_TOKEN), 1);
}

TEST_F(Perfiles, Estaciones_UnSegmentoEnGEOMYVeinteConLeyDeTensiones) {
    ASSERT_NO_FATAL_FAILURE(prepara_perfiles());
    abre(400, 100);
    proyeccion(-0.1, 1.1, -0.5, 0.5, 10.0);
    auto estaciones = [&] {
        std::set<int> xs;
        std::int32_t error = 0;
        for (const auto& v : prueba::vertices(primitivas([&] {
                 v3::RepElems3D(2, {0, 0, 0}, {1, 0, 0}, 1, 0.08f, {v3::paleta.RojoM, v3::paleta.AzulM},
                                {1, 2}, error);
             })))
            xs.insert(static_cast<int>(std::lround((v[0] / 400.0 * 1.2 - 0.1) * 1000)));
        return xs.size();
    };
    EXPECT_EQ(estaciones(), 2u);
    v3::seleccion_raton.MagMostrada = "TENS";
    v3::ajustes_dibujo.ComponenteTensiones = 6;  // TEVM
    v3::ajustes_dibujo.CasoMostrado = 1;
    v3::ajustes_dibujo.NumeroColoresRango = 75;
    v3::ajustes_dibujo.ColorClase.fill(v3::paleta.RojoM);
    EXPECT_EQ(estaciones(), 21u);  // 20 segments
}

TEST_F(Perfiles, RepElems3D_ExtremosNoNumericosYLongitudCero) {
    ASSERT_NO_FATAL_FAILURE(prepara_perfiles());
    abre(50, 50);
    const float nan = std::nanf("");
    struct Caso {
        const char* id;
        v3::Punto3 p2;
        std::int32_t tipo;
        int error;
        const char* mensaje;
    };
    const Caso kCasos[] = {{"NaN", {nan, 0, 0}, 1, 1, "En RepElems3D. Ver iferr"},
                           {"longitud cero", {0, 0, 0}, 1, 1, nullptr},
                           {"clase 5: nada", {1, 0, 0}, 5, 0, nullptr}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        const std::size_t antes = sp::cajas().size();
        std::int32_t error = 9;
        const std::vector<Primitiva> p = primitivas([&] {
            v3::RepElems3D(1, {0, 0, 0}, c.p2, c.tipo, 0.01f, {v3::paleta.RojoM, v3::paleta.RojoM}, {0, 0},
                           error);
        });
        EXPECT_TRUE(p.empty());
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(store::estado_general.IESTADO, c.error);
        if (c.mensaje == nullptr) {
            EXPECT_EQ(sp::cajas().size(), antes);  // SEGUIR: the warnings file only
            continue;
        }
        ASSERT_EQ(sp::cajas().size(), antes + 1);
        EXPECT_TRUE(store::recorta(sp::cajas().back().texto).starts_with(c.mensaje))
            << sp::cajas().back().texto;
    }
    EXPECT_TRUE(hay_mensaje("** ERROR ** Error en RepElems3D"));
    EXPECT_TRUE(hay_mensaje("   Longitud de la linea cero"));
    EXPECT_TRUE(hay_mensaje("   Linea =    1"));
    EXPECT_TRUE(hay_mensaje("   coorI =       0.0000      0.0000      0.0000"));
    // An earlier failure is not cleared by a line drawn well.
    store::estado_general.IESTADO = 1;
    std::int32_t error = 9;
    static_cast<void>(primitivas([&] {
        v3::RepElems3D(2, {0, 0, 0}, {1, 0, 0}, 1, 0.08f, {v3::paleta.RojoM, v3::paleta.RojoM}, {0, 0},
                       error);
    }));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

TEST_F(Perfiles, BarraCircular_DiametroDeLaCerchaYSusLimites) {
    ASSERT_NO_FATAL_FAILURE(prepara(prueba::fixture_vista("cercha.ptk")));
    prueba::reinicia_dibujo();
    v3::seleccion_raton.lineal = 0;
    v3::seleccion_raton.solido = 1;
    abre(400, 400);
    proyeccion(-1, 9, -1, 9, 10.0);  // 40 px per m
    // Element 1 runs from (0, 0) to (4, 3): A = 1e-3 m2, neither De nor b: D = sqrt(20 A / pi).
    auto radio_y_extremos = [&] {
        std::int32_t error = 0;
        double rmax = 0, smin = 1e9, smax = -1e9;
        for (const auto& v : prueba::vertices(primitivas([&] {
                 v3::RepElems3D(1, {0, 0, 0}, {4, 3, 0}, 1, 1e-3f, {v3::paleta.RojoM, v3::paleta.RojoM},
                                {0, 0}, error);
             }))) {
            const double x = (v[0] - 40.0) / 40.0, y = (v[1] - 40.0) / 40.0, z = (1.0 - 2.0 * v[2]) * 10.0;
            const double s = 0.8 * x + 0.6 * y;  // along the bar
            rmax = std::max(rmax, std::hypot(-0.6 * x + 0.8 * y, z));
            smin = std::min(smin, s);
            smax = std::max(smax, s);
        }
        return std::array<double, 3>{rmax, smin, smax};
    };
    const double D = std::sqrt(20 * 1e-3 / kPiD);
    struct Caso {
        const char* id;
        float lpp;
        int nudos3d;
        double radio, desde, hasta;  // -1: nothing drawn
    };
    const Caso kCasos[] = {{"sin tope", 0.01f, 0, D / 2, 0, 5},
                           {"tope de 30 pixeles", 0.001f, 0, 0.015, 0, 5},
                           {"menos de una milésima de pixel", 100.0f, 0, -1, 0, 0},
                           {"nudos 3D: huecos de r", 0.01f, 1, D / 2, D / 2, 5 - D / 2}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        v3::ajustes_dibujo.LongPorPixel = c.lpp;
        v3::ajustes_dibujo.Nudos3D = c.nudos3d;
        const auto r = radio_y_extremos();
        if (c.radio < 0) {
            EXPECT_EQ(r[0], 0.0);
            continue;
        }
        EXPECT_NEAR(r[0], c.radio, 2e-4);
        EXPECT_NEAR(r[1], c.desde, 2e-4);
        EXPECT_NEAR(r[2], c.hasta, 2e-4);
    }
}

TEST_F(Perfiles, FlechaYCilindro_DeLineasConLaEscalaDePerfiles) {
    abre(400, 400);
    proyeccion(-5, 15, -10, 10, 20.0);  // 20 px per unit
    v3::seleccion_raton.lineal = 0;
    v3::seleccion_raton.solido = 1;
    auto radio = [&](std::int32_t tipo, std::array<std::int32_t, 2> colores) {
        std::int32_t error = 0;
        double r = 0;
        for (const auto& v : prueba::vertices(primitivas([&] {
                 v3::RepElems3D(0, {0, 0, 0}, {10, 0, 0}, tipo, 1.0f, colores, {0, 0}, error);
             })))
            r = std::max(r, std::hypot((v[1] - 200.0) / 20.0, (1.0 - 2.0 * v[2]) * 20.0));
        return r;
    };
    const int c = v3::paleta.RojoM;
    // Kind 10: shaft r = EscalaPerfiles x size / 2, head 4 r (solid); kind 11: radius the size, unscaled.
    EXPECT_NEAR(radio(10, {c, c}), 4 * 0.5, 1e-3);
    EXPECT_NEAR(radio(11, {c, c}), 1.0, 1e-3);
    v3::ajustes_dibujo.TamanoPerfiles = 2.0f;
    EXPECT_NEAR(radio(10, {c, c}), 4 * 1.0, 1e-3);
    EXPECT_NEAR(radio(11, {c, c}), 1.0, 1e-3);
    // Two colours: a cylinder of min(facets, 40) faces of its own.
    std::int32_t error = 0;
    for (const auto& [caras, esperadas] : {std::pair{12, 12}, std::pair{50, 40}}) {
        SCOPED_TRACE(caras);
        v3::seleccion_raton.NCarasSolido = caras;
        const auto p = primitivas([&] {
            v3::RepElems3D(0, {0, 0, 0}, {10, 0, 0}, 11, 1.0f, {c, v3::paleta.AzulM}, {0, 0}, error);
        });
        EXPECT_EQ(prueba::cuenta(p, GL_POLYGON_TOKEN), 2 * esperadas);  // each fed back as two triangles
    }
}

TEST(ContornosDePerfiles, PuntosAreasYFormas) {
    struct Caso {
        const char* id;
        std::function<int(v3::Contornos&)> construye;
        std::vector<int> puntos;
    };
    const Caso kCasos[] = {
        {"IPE", [](v3::Contornos& c) { return v3::perfil_e("IPE", 150, 300, 248.6, 7.1, 10.7, 0, c); }, {16}},
        {"MIPE",
         [](v3::Contornos& c) { return v3::perfil_e("MIPE", 150, 150, 124.3, 7.1, 10.7, 30, c); },
         {10}},
        {"IPN",
         [](v3::Contornos& c) { return v3::perfil_ipn("IPN", 125, 300, 241, 10.8, 16.2, 8, 0, c); },
         {20}},
        {"MIPN",
         [](v3::Contornos& c) { return v3::perfil_ipn("MIPN", 125, 150, 120.5, 10.8, 16.2, 8, 40, c); },
         {12}},
        {"IPNC",
         [](v3::Contornos& c) { return v3::perfil_ipn("IPNC", 125, 300, 241, 10.8, 16.2, 8, 0, c); },
         {20, 20}},
        {"RECT 16", [](v3::Contornos& c) { return v3::PerfilRECT(2, 4, 4, c); }, {16}},
        {"RECT 4", [](v3::Contornos& c) { return v3::PerfilRECT4(2, 4, c); }, {4}},
        {"HC", [](v3::Contornos& c) { return v3::PerfilHC(1, 0.1, c); }, {12, 12}},
        {"SHR", [](v3::Contornos& c) { return v3::perfil_rectangular_hueco(2, 4, 0.2, c); }, {8, 8}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        v3::Contornos k;
        ASSERT_EQ(c.construye(k), 0);
        ASSERT_EQ(k.numero, static_cast<int>(c.puntos.size()));
        for (int o = 0; o < k.numero; ++o) {
            const auto uo = static_cast<std::size_t>(o);
            EXPECT_EQ(k.n[uo], c.puntos[uo]);
            double a = 0;  // counter-clockwise: positive signed area
            for (int i = 0; i < k.n[uo]; ++i) {
                const auto p = static_cast<std::size_t>(i), q = static_cast<std::size_t>((i + 1) % k.n[uo]);
                a += k.y[uo][p] * k.z[uo][q] - k.y[uo][q] * k.z[uo][p];
            }
            EXPECT_GT(a, 0.0) << o;
        }
    }
    // The T of MIPE: flange face at ez = 30 above the axis, cut 150 - 30 = 120 below it.
    v3::Contornos t;
    ASSERT_EQ(v3::perfil_e("MIPE", 150, 150, 124.3, 7.1, 10.7, 30, t), 0);
    EXPECT_FLOAT_EQ(*std::max_element(t.z[0].begin(), t.z[0].begin() + 10), 30.0f);
    EXPECT_FLOAT_EQ(*std::min_element(t.z[0].begin(), t.z[0].begin() + 10), -120.0f);
    // IPNC: two IPN touching at y = 0.
    v3::Contornos d;
    ASSERT_EQ(v3::perfil_ipn("IPNC", 125, 300, 241, 10.8, 16.2, 8, 0, d), 0);
    EXPECT_FLOAT_EQ(*std::min_element(d.y[0].begin(), d.y[0].begin() + 20), 0.0f);
    EXPECT_FLOAT_EQ(*std::max_element(d.y[1].begin(), d.y[1].begin() + 20), 0.0f);
    // Degenerate sections give no outline.
    v3::Contornos n;
    EXPECT_EQ(v3::PerfilRECT(0, 4, 4, n), 1);
    EXPECT_EQ(v3::PerfilHC(0, 0, n), 1);
    EXPECT_EQ(v3::perfil_e("IPE", 150, 0, 0, 7, 10, 0, n), 1);
}

}  // namespace

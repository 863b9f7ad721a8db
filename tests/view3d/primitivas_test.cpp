// Tests of view3d/primitivas.cpp, drawn off-screen: a point lights the pixel worked out by hand, a
// filled rectangle matches the image the test builds (edges within one pixel) in the palette's RGB, a
// stippled line shows its pattern bit by bit, the closing-vertex rule and the edge kinds by feedback,
// class bands of values, a polyline through the class limits (feedback and pixels), face normals against hand
// values, blended extruded faces, and the messages of bad input answered headless.
#include <algorithm>
#include <set>

#include "store/bloques.h"
#include "tests/view3d/arnes_gl.h"
#include "tests/view3d/casos_dibujo.h"
#include "tests/view3d/modelo_gl.h"

namespace {

using prueba::ArnesGl;
using prueba::Primitiva;
using prueba::Rgb;
namespace sp = kit::sin_pantalla;
namespace v3 = view3d;

class Primitivas : public ArnesGl {
  protected:
    void SetUp() override {
        ArnesGl::SetUp();
        v3::seleccion_raton.lineal = 0;
        v3::seleccion_raton.solido = 1;
        v3::seleccion_raton.AlfaTransparencia = 1.0f;
    }
    [[nodiscard]] static std::vector<std::string> mensajes(std::size_t desde) {
        std::vector<std::string> r;
        for (std::size_t i = desde; i < sp::cajas().size(); ++i)
            r.emplace_back(store::recorta(sp::cajas()[i].texto));
        return r;
    }
};

// A table of a polygon's vertices (leading dimension n).
std::vector<float> tabla(const std::vector<std::array<float, 3>>& p) {
    const std::size_t n = p.size();
    std::vector<float> t(3 * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t d = 0; d < 3; ++d) t[d * n + i] = p[i][d];
    return t;
}

TEST_F(Primitivas, SimboloPunto_EnciendeElPixelCalculadoAMano) { prueba::caso_punto(*this); }

TEST_F(Primitivas, PoligonosContorno_RectanguloRellenoComoSuImagen) { prueba::caso_rectangulo(*this); }

TEST_F(Primitivas, LineaPunteada3D_MuestraElPatronDeSuEstilo) { prueba::caso_punteado(*this); }

TEST_F(Primitivas, PoligonosContorno_VerticeRepetidoYClasesDeBordes) {
    abre(100, 100);
    const std::vector<float> cinco = tabla({{10, 10, 0}, {50, 10, 0}, {50, 50, 0}, {10, 50, 0}, {10, 10, 0}});
    const std::vector<std::int32_t> colores(5, v3::paleta.RojoM);
    // Filled with four vertices, its "peri" edges through all five: five segments (the last of zero length).
    std::vector<Primitiva> p = primitivas([&] { v3::PoligonosContorno(colores, cinco, 5, 5, 1, "peri"); });
    // Mesa feeds polygons back as triangles: n - 2 of them for n vertices.
    EXPECT_EQ(prueba::cuenta(p, GL_POLYGON_TOKEN), 2);
    EXPECT_EQ(prueba::cuenta(p, GL_LINE_TOKEN), 5);
    // Colour 0 everywhere: nothing filled, the edges still drawn; "long": segments 1-4 and 2-3.
    const std::vector<std::int32_t> nulos(5, 0);
    p = primitivas([&] { v3::PoligonosContorno(nulos, cinco, 5, 4, 1, "long"); });
    EXPECT_EQ(prueba::cuenta(p, GL_POLYGON_TOKEN), 0);
    ASSERT_EQ(prueba::cuenta(p, GL_LINE_TOKEN), 2);
    EXPECT_FLOAT_EQ(p[0].v[0][0], 10.0f);  // 1 -> 4 runs up the left side
    EXPECT_FLOAT_EQ(p[0].v[1][1], 50.0f);
    EXPECT_FLOAT_EQ(p[1].v[0][0], 50.0f);  // 2 -> 3 up the right side
    // Any other word draws no edges.
    p = primitivas([&] { v3::PoligonosContorno(nulos, cinco, 5, 4, 1, "otro"); });
    EXPECT_TRUE(p.empty());
}

TEST_F(Primitivas, PoligonosRelleno_GradoHastaUnTercioDeLasClasesYBandasPorEncima) {
    abre(100, 100);
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.NumeroColoresRango = 75;  // limits L(1..73) = 1..73: class k holds [k, k + 1)
    a.TolRango = 0.0f;
    a.RangoUnico = 0;
    a.ModoColor = 1;
    for (int k = 1; k <= 73; ++k) a.LimitesClases[static_cast<std::size_t>(k - 1)] = static_cast<float>(k);
    for (int k = 0; k <= 74; ++k) a.ColorClase[static_cast<std::size_t>(k)] = 1 + k % 30;
    const std::vector<float> xyz = tabla({{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}});
    struct Caso {
        float alto;  // value of vertices 2 and 3 (1 and 4 hold 3.5, class 3)
        bool bandas;
    };
    for (const Caso& c : {Caso{28.5f, false}, Caso{29.5f, true}}) {
        SCOPED_TRACE(c.alto);
        const std::vector<float> valores{3.5f, c.alto, c.alto, 3.5f};
        const std::vector<Primitiva> p = primitivas([&] { v3::PoligonosRelleno(valores, xyz, 4, 4, 0, ""); });
        std::set<long> xs;
        for (const auto& v : prueba::vertices(p, GL_POLYGON_TOKEN)) xs.insert(std::lround(v[0] * 1000.0f));
        // Graded: the corners alone. Bands: besides, the crossings of the limits L(4) .. L(29) along the
        // bottom and top edges, at x = 10 + 80 (L - 3.5) / 26.
        std::set<long> esperadas{10000, 90000};
        if (c.bandas)
            for (int k = 4; k <= 29; ++k)
                esperadas.insert(std::lround((10.0 + 80.0 * (k - 3.5) / 26.0) * 1000.0));
        EXPECT_EQ(xs, esperadas);
    }
}

TEST_F(Primitivas, PolilineaClases_PasaPorLosLimitesEntreLasClasesDeSusPuntos) {
    abre(100, 100);
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.NumeroColoresRango = 75;  // limits L(k) = k, class k holds [k, k + 1) in colour 1 + k % 30
    for (int k = 1; k <= 73; ++k) a.LimitesClases[static_cast<std::size_t>(k - 1)] = static_cast<float>(k);
    for (int k = 0; k <= 74; ++k) a.ColorClase[static_cast<std::size_t>(k)] = 1 + k % 30;
    // Points of classes 3, 6 and 4 (values 3, 6, 4): along the bottom the limits 4 and 5 fall at thirds
    // of 10..90, up the right side the limit 5 halfway between y = 50 and 90.
    const std::vector<float> xyz = tabla({{10, 50, 0}, {90, 50, 0}, {90, 90, 0}});
    const std::vector<std::int32_t> colores{4, 7, 5}, estilos{1, 1};
    const std::vector<float> anchos{5, 5};
    auto rutina = [&] {
        glShadeModel(GL_FLAT);  // each piece in the colour of its end
        v3::PolilineaClases(colores, xyz, 3, 3, estilos, anchos);
    };
    const std::vector<Primitiva> p = primitivas(rutina);
    ASSERT_EQ(prueba::cuenta(p, GL_LINE_TOKEN), 5);
    const float tercio = 80.0f / 3.0f;
    const float esperados[5][4] = {{10, 50, 10 + tercio, 50},
                                   {10 + tercio, 50, 10 + 2 * tercio, 50},
                                   {10 + 2 * tercio, 50, 90, 50},
                                   {90, 50, 90, 70},
                                   {90, 70, 90, 90}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(p[i].v[0][0], esperados[i][0], 1e-3f) << i;
        EXPECT_NEAR(p[i].v[0][1], esperados[i][1], 1e-3f) << i;
        EXPECT_NEAR(p[i].v[1][0], esperados[i][2], 1e-3f) << i;
        EXPECT_NEAR(p[i].v[1][1], esperados[i][3], 1e-3f) << i;
    }
    // Colours of the pieces: classes 4, 5 and the second point's along the bottom; class 5, then the
    // third point's up the side.
    // Smoothed lines round a channel by up to one unit.
    dibuja(rutina);
    const struct {
        int x, y, color;
    } kPixeles[] = {{20, 50, 5}, {50, 50, 6}, {80, 50, 7}, {90, 60, 6}, {90, 80, 5}};
    for (const auto& k : kPixeles) {
        const Rgb visto = pixel(k.x, k.y), esperado = prueba::rgb_paleta(k.color);
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(visto[c], esperado[c], 1) << k.x << ", " << k.y;
    }
    // The first two points in one colour: only the first segment, whole.
    const std::vector<std::int32_t> iguales{4, 4, 7};
    const std::vector<Primitiva> q =
        primitivas([&] { v3::PolilineaClases(iguales, xyz, 3, 3, estilos, anchos); });
    ASSERT_EQ(prueba::cuenta(q, GL_LINE_TOKEN), 1);
    EXPECT_FLOAT_EQ(q[0].v[1][0], 90.0f);
    EXPECT_FLOAT_EQ(q[0].v[1][1], 50.0f);
}

TEST_F(Primitivas, PoligonosContorno_SeleccionPorNombre) {
    abre(100, 100);
    const std::vector<float> izquierda = tabla({{10, 10, 0}, {40, 10, 0}, {40, 40, 0}, {10, 40, 0}});
    const std::vector<float> derecha = tabla({{60, 10, 0}, {90, 10, 0}, {90, 40, 0}, {60, 40, 0}});
    const std::vector<std::int32_t> colores(4, v3::paleta.RojoM);
    auto rutina = [&] {
        glLoadName(5);
        v3::PoligonosContorno(colores, izquierda, 4, 4, 0, "");
        glLoadName(9);
        v3::PoligonosContorno(colores, derecha, 4, 4, 0, "");
    };
    EXPECT_EQ(seleccion(rutina, 75, 25), std::vector<GLuint>{9});
    EXPECT_EQ(seleccion(rutina, 25, 25), std::vector<GLuint>{5});
    EXPECT_TRUE(seleccion(rutina, 50, 80).empty());
}

// The messages' lines are read back whole where the program's files are open.
class MensajesPrimitivas : public prueba::ModeloGl {};

TEST_F(MensajesPrimitivas, NormalCara_ValoresAMano) {
    struct Caso {
        const char* id;
        v3::Punto3 p0, p1, p2, esperada;
        bool mensaje;
    };
    const Caso kCasos[] = {
        {"plano xy", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false},
        {"plano xz", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, false},
        {"inclinada 3-4-5", {0, 0, 0}, {4, 0, 0}, {0, 3, 4}, {0, -0.8f, 0.6f}, false},
        {"alineados a una altura", {0, 0, 2}, {1, 1, 2}, {3, 3, 2}, {0, 0, 1}, false},
        {"alineados en vertical", {0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 1}, false},
        {"coincidentes", {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {9, 9, 9}, true},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const std::size_t antes = mensajes().size();
        v3::Punto3 n{9, 9, 9};
        v3::NormalCara(c.p0, c.p1, c.p2, n, 17);
        for (std::size_t d = 0; d < 3; ++d) EXPECT_NEAR(n[d], c.esperada[d], 1e-6f);
        const std::size_t lineas = mensajes().size() - antes;
        if (!c.mensaje) {
            EXPECT_EQ(lineas, 0u);
            continue;
        }
        ASSERT_TRUE(hay_mensaje("Error en ProdVec"));
        EXPECT_TRUE(hay_mensaje("Puntos no válidos para producto vectorial"));
        EXPECT_TRUE(hay_mensaje("Linea/polígono/cara =   17"));
        EXPECT_TRUE(hay_mensaje("cP0 =    1.000   2.000   3.000"));
        EXPECT_TRUE(hay_mensaje("v2  =    3.000   3.000   3.000"));
        EXPECT_EQ(lineas, 8u);
    }
}

TEST_F(Primitivas, PoligonosExtruidos_CaraNegativaMezcladaYAlfaDevuelto) {
    abre(40, 20);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    v3::seleccion_raton.AlfaTransparencia = 0.3f;
    // Two squares side by side: vertices 1..6 on a 2 x 1 grid of 20-pixel squares.
    const std::vector<float> xyz =
        tabla({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {40, 20, 0}, {20, 20, 0}, {0, 20, 0}});
    // Faces (caras x nv = 3 x 4, column-major): 1 2 5 6 blended red, 2 3 4 5 plain blue, then the end.
    const std::vector<std::int32_t> vertices{1, 2, 0, 2, 3, 0, 5, 4, 0, 6, 5, 0};
    const int r = v3::paleta.RojoM, b = v3::paleta.AzulM;
    const std::vector<std::int32_t> colores{-r, b, 0, r, b, 0, r, b, 0, r, b, 0};
    dibuja([&] { v3::PoligonosExtruidos(6, 3, 4, xyz, vertices, colores); });
    EXPECT_FLOAT_EQ(v3::seleccion_raton.AlfaTransparencia, 0.3f);
    // The red face over white at alpha 0.75: 0.75 red + 0.25 white; the blue face as it is.
    const Rgb rojo = prueba::rgb_paleta(r);
    const Rgb mezcla = pixel(10, 10);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(mezcla[c], 0.75 * rojo[c] + 0.25 * 255, 2.0) << c;
    EXPECT_EQ(pixel(30, 10), prueba::rgb_paleta(b));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(Primitivas, NingunModeloDeDibujo_AvisaYDibujaIgual) {
    abre(20, 20);
    v3::seleccion_raton.solido = 0;
    const std::vector<float> xyz = tabla({{2, 2, 0}, {18, 2, 0}, {18, 18, 0}, {2, 18, 0}});
    const std::vector<std::int32_t> colores(4, v3::paleta.RojoM);
    const std::size_t antes = sp::cajas().size();
    dibuja([&] { v3::PoligonosContorno(colores, xyz, 4, 4, 0, ""); });
    const std::vector<std::string> m = mensajes(antes);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Nada activado para polígonos");
    EXPECT_EQ(pixel(10, 10), prueba::rgb_paleta(v3::paleta.RojoM));
}

}  // namespace

// Tests of view3d/orientacion.cpp: an arrow's shaft and cone by GL feedback (length 10, head 0.25: 7.5
// and 2.5), a frustum's radii along its axis and its rings at 45 degrees, the element angles and frames of
// bars along +x, +z and at 45 degrees (hand values, and the element's x axis carried onto the bar by the
// rotations, read back by feedback), the zero-length and K-aligned reports with their count, and the axes
// glyphs (feedback, and the letters' pixels).
#include <algorithm>
#include <cmath>

#include "model/estado.h"
#include "store/bloques.h"
#include "tests/view3d/arnes_gl.h"
#include "tests/view3d/modelo_gl.h"

namespace {

using prueba::ArnesGl;
using prueba::Primitiva;
namespace sp = kit::sin_pantalla;
namespace v3 = view3d;

class Orientacion : public ArnesGl {
  protected:
    void SetUp() override {
        ArnesGl::SetUp();
        model::estado_modelo.HAYBNRE = 1;  // a bar model: elements have a roll
    }
    void TearDown() override {
        model::estado_modelo = {};
        ArnesGl::TearDown();
    }
};

// Distance of a feedback vertex from the line y = y0, z = 0 of the model, under a projection of depths
// -100..100 (window depth wz: z = (1 - 2 wz) 100).
float distancia_eje(const std::array<float, 3>& v, float y0) {
    return std::hypot(v[1] - y0, (1.0f - 2.0f * v[2]) * 100.0f);
}

TEST_F(Orientacion, Flecha3D_CanaYConoDeUnaFlechaDeLongitud10) {
    abre(200, 200);
    proyeccion(0, 200, 0, 200);
    struct Caso {
        const char* id;
        int solido, lineal;
        float tamano;      // the caller's size
        float radio_cana;  // EscalaPerfiles x size / 2 (size a third in the line model)
        float radio_cono;  // 2 r (solid), 4 r otherwise, times the width 1
    };
    const Caso kCasos[] = {{"sólido", 1, 0, 2.0f, 1.0f, 2.0f}, {"lineal", 0, 1, 6.0f, 1.0f, 4.0f}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        v3::seleccion_raton.solido = c.solido;
        v3::seleccion_raton.lineal = c.lineal;
        float tamano = c.tamano;
        const std::vector<Primitiva> p = primitivas([&] {
            v3::Flecha3D("3D", {50, 100, 0}, {60, 100, 0}, tamano, 0.25f, 1.0f, v3::paleta.RojoM);
        });
        EXPECT_FLOAT_EQ(tamano, c.lineal ? c.tamano / 3.0f : c.tamano);
        const auto v = prueba::vertices(p);
        ASSERT_FALSE(v.empty());
        float fin_cana = -1, base_cono = 1e9f, punta = -1, cola = 1e9f;
        for (const auto& q : v) {
            const float d = distancia_eje(q, 100);
            if (std::fabs(d - c.radio_cana) < 1e-3f) fin_cana = std::max(fin_cana, q[0]);
            if (std::fabs(d - c.radio_cono) < 1e-3f) base_cono = std::min(base_cono, q[0]);
            if (d < 1e-3f) punta = std::max(punta, q[0]);
            cola = std::min(cola, q[0]);
        }
        EXPECT_NEAR(cola, 50.0f, 1e-3f);
        EXPECT_NEAR(fin_cana - 50.0f, 7.5f, 1e-3f);  // shaft 7.5
        EXPECT_NEAR(base_cono, 57.5f, 1e-3f);
        EXPECT_NEAR(punta - base_cono, 2.5f, 1e-3f);  // cone 2.5
    }
    // Kind "L": one line from tail to tip.
    float ancho = 1.0f;
    const std::vector<Primitiva> l = primitivas([&] {
        v3::Flecha3D("L", {50, 100, 0}, {60, 120, 0}, ancho, 0.25f, 1.0f, v3::paleta.RojoM);
    });
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].tipo, GL_LINE_TOKEN);
    EXPECT_FLOAT_EQ(l[0].v[1][1], 120.0f);
}

TEST_F(Orientacion, TroncoCono3D_DeRadio10A20ConAnillosA45Grados) {
    abre(200, 200);
    proyeccion(0, 200, 0, 200);
    v3::seleccion_raton.solido = 1;
    v3::seleccion_raton.lineal = 0;
    // From x = 20 (radius 10) to x = 80 (radius 20) along y = 100, z = 0.
    const v3::Punto3 p1{20, 100, 0}, p2{80, 100, 0};
    struct Caso {
        const char* id;
        int c2;
    };
    for (const Caso& c : {Caso{"dos colores", v3::paleta.AzulM}, Caso{"un color", v3::paleta.RojoM}}) {
        SCOPED_TRACE(c.id);
        const bool propias = c.c2 != v3::paleta.RojoM;
        const std::vector<Primitiva> p =
            primitivas([&] { v3::TroncoCono3D(p1, p2, 10.0, 20.0, 4, 1, v3::paleta.RojoM, c.c2); });
        // Own faces: four quadrilaterals fed back as two triangles each.
        if (propias) {
            EXPECT_EQ(prueba::cuenta(p, GL_POLYGON_TOKEN), 8);
        }
        const auto v = prueba::vertices(p);
        ASSERT_FALSE(v.empty());
        float x0 = 1e9f, x1 = -1e9f;
        for (const auto& q : v) {
            x0 = std::min(x0, q[0]);
            x1 = std::max(x1, q[0]);
            // The radius grows linearly from 10 to 20 along the axis.
            EXPECT_NEAR(distancia_eje(q, 100), 10.0f + (q[0] - 20.0f) / 6.0f, 1e-3f);
            // The own rings start at 45 degrees: every corner lies off the planes y = 100 and z = 0,
            // at r / sqrt(2) from each.
            if (propias) {
                EXPECT_NEAR(std::fabs(q[1] - 100.0f), distancia_eje(q, 100) / std::sqrt(2.0f), 1e-3f);
            }
        }
        EXPECT_NEAR(x0, 20.0f, 1e-3f);
        EXPECT_NEAR(x1, 80.0f, 1e-3f);
    }
}

TEST_F(Orientacion, AngulosElemento_BarrasSegunXSegunZYA45Grados) {
    abre(200, 200);
    proyeccion(-2, 2, -2, 2);
    struct Caso {
        const char* id;
        v3::Punto3 p2, k;
        float giro_x, giro_y, giro_z;  // roll, elevation, azimuth (hand values)
        std::array<double, 3> e2;      // the element's y axis
    };
    const Caso kCasos[] = {
        {"+x sin K", {1, 0, 0}, {0, 0, 0}, 0, 0, 0, {0, 1, 0}},
        {"+z con K (1,0,0)", {0, 0, 1}, {1, 0, 0}, -90, -90, 0, {1, 0, 0}},
        {"+z sin K: eje Y global", {0, 0, 1}, {0, 0, 0}, 0, -90, 0, {0, 1, 0}},
        {"45 grados en xz", {1, 0, 1}, {0, 0, 0}, 0, -45, 0, {0, 1, 0}},
        {"45 grados en xy", {1, 1, 0}, {0, 0, 0}, 0, 0, 45, {-0.70710678, 0.70710678, 0}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const v3::Punto3 p1{0, 0, 0};
        float gx = 9, gy = 9, gz = 9;
        v3::AngulosElemento(p1, c.p2, c.k, 1, gx, gy, gz);
        EXPECT_NEAR(gx, c.giro_x, 1e-4f);
        EXPECT_NEAR(gy, c.giro_y, 1e-4f);
        EXPECT_NEAR(gz, c.giro_z, 1e-4f);
        for (const float a : {gx, gy, gz}) EXPECT_FALSE(std::isnan(a));
        // The rotations carry the element's x axis onto the bar and its y axis onto e2.
        const std::vector<Primitiva> p = primitivas([&] {
            glPushMatrix();
            glRotatef(gz, 0, 0, 1);
            glRotatef(gy, 0, 1, 0);
            glRotatef(gx, 1, 0, 0);
            glBegin(GL_LINES);
            glVertex3f(0, 0, 0);
            glVertex3f(std::hypot(c.p2[0], c.p2[1], c.p2[2]), 0, 0);
            glVertex3f(0, 0, 0);
            glVertex3f(0, 1, 0);
            glEnd();
            glPopMatrix();
        });
        ASSERT_EQ(p.size(), 2u);
        const float px = 50.0f;  // pixels per unit
        EXPECT_NEAR((p[0].v[1][0] - 100) / px, c.p2[0], 1e-3f);
        EXPECT_NEAR((p[0].v[1][1] - 100) / px, c.p2[1], 1e-3f);
        EXPECT_NEAR((p[1].v[1][0] - 100) / px, c.e2[0], 1e-3f);
        EXPECT_NEAR((p[1].v[1][1] - 100) / px, c.e2[1], 1e-3f);
    }
    // A model without bars: no roll.
    model::estado_modelo.HAYBNRE = 0;
    float gx = 9, gy = 9, gz = 9;
    v3::AngulosElemento({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1, gx, gy, gz);
    EXPECT_EQ(gx, 0.0f);
}

// The messages' lines are read back whole where the program's files are open.
class MensajesOrientacion : public prueba::ModeloGl {};

TEST_F(MensajesOrientacion, CosenosDirectores_MarcoConKYErrores) {
    model::estado_modelo.HAYBNRE = 1;
    std::array<std::array<double, 3>, 3> m{};
    float angulo = 0;
    v3::CosenosDirectores({0, 0, 0}, {0, 0, 2}, {1, 0, 0}, {0, 1, 0}, 1, angulo, m);
    EXPECT_EQ(m[2], (std::array<double, 3>{0, 1, 0}));  // e3
    EXPECT_EQ(m[1], (std::array<double, 3>{1, 0, 0}));  // e2
    EXPECT_FLOAT_EQ(angulo, 90.0f);                     // acos(e2y) = 90, e2x > 0
    // Coincident ends: the five lines (warnings file), every time; the frame stays zero.
    v3::CosenosDirectores({1, 2, 3}, {1, 2, 3}, {0, 0, 0}, {0, 1, 0}, 7, angulo, m);
    v3::CosenosDirectores({1, 2, 3}, {1, 2, 3}, {0, 0, 0}, {0, 1, 0}, 7, angulo, m);
    EXPECT_EQ(prueba::empiezan(*registros_, "Error en CosDir"), 2);
    EXPECT_TRUE(hay_mensaje("   En cálculo de cosenos directores eje x. Longitud cero"));
    EXPECT_TRUE(hay_mensaje("   Linea =    7"));
    EXPECT_TRUE(hay_mensaje("   coI =       1.0000      2.0000      3.0000"));
    EXPECT_EQ(m[0], (std::array<double, 3>{}));
    // K on the element's axis: every report counted; the excess line once, after the 31st.
    for (int i = 0; i < 33; ++i)
        v3::CosenosDirectores({0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {0, 1, 0}, 3, angulo, m);
    EXPECT_EQ(v3::errores_orientacion.k_alineado, 33);
    const std::vector<std::string> l = mensajes();
    int informes = 0, exceso_tras = -1;
    for (const std::string& t : l) {
        // the report's first line, wrapped in the box's 60 columns (its last word on the next line)
        informes += store::recorta(t).ends_with(v3::kErrorKAlineado.substr(0, v3::kErrorKAlineado.rfind(' ')))
                        ? 1
                        : 0;
        if (store::recorta(t).ends_with(v3::kExcesoErrores)) exceso_tras = informes;
    }
    EXPECT_EQ(informes, 33);
    EXPECT_EQ(exceso_tras, 31);
    EXPECT_TRUE(hay_mensaje("   coK   =      5.000      0.000      0.000"));
    EXPECT_TRUE(hay_mensaje("   dlony2 =   0.0000     <= topeR =  0.10000E-07"));
    EXPECT_FLOAT_EQ(angulo, 270.0f);  // a frame left zero
}

TEST_F(Orientacion, EjesModelo_EjesPorRealimentacionYLetrasEnPixeles) {
    abre(600, 600);  // letters 1.2 x 0.015 x 600 = 11 pixels high
    v3::ajustes_dibujo.LongPorPixel = 1.0f;
    // "Elementos": A = 65 / 2, cone 0.4 A long, radius half the cone; no letters, no list of its own.
    const std::vector<Primitiva> p = primitivas([] { v3::EjesModelo("Elementos"); });
    float xmax = 0, ymax = 0;
    for (const auto& v : prueba::vertices(p)) {
        xmax = std::max(xmax, v[0]);
        ymax = std::max(ymax, v[1]);
    }
    EXPECT_NEAR(xmax, 32.5f + 13.0f, 1e-3f);
    EXPECT_NEAR(ymax, 32.5f + 13.0f, 1e-3f);
    EXPECT_TRUE(primitivas([] { v3::EjesModelo("Otro"); }).empty());
    // "Modelo": list 2303 with the axes 65 pixels long and the letters at A + c = 84.5.
    v3::EjesModelo("Modelo");
    ASSERT_TRUE(glIsList(2303));
    proyeccion(0, 600, 0, 600);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glTranslatef(50, 50, 0);
    glCallList(2303);
    kit::intercambia_gl(kVentana);
    ASSERT_EQ(kit::lee_pixeles_gl(kVentana, imagen_), 0);
    EXPECT_EQ(pixel(50 + 40, 50), prueba::rgb_paleta(v3::paleta.RojoM));
    EXPECT_EQ(pixel(50, 50 + 40), prueba::rgb_paleta(v3::paleta.VerdeM));
    EXPECT_FALSE(encendido(50 + 90, 50 + 30));
    int letra = 0;  // pixels of the "X" beyond the cone's tip, in GRIS-O (within one level)
    const prueba::Rgb gris = prueba::rgb_paleta(v3::paleta.GrisO);
    for (int y = 45; y < 70; ++y)
        for (int x = 50 + 86; x < 50 + 100; ++x) {
            const prueba::Rgb p = pixel(x, y);
            bool igual = true;
            for (std::size_t c = 0; c < 3; ++c) igual = igual && std::abs(p[c] - gris[c]) <= 1;
            letra += igual ? 1 : 0;
        }
    EXPECT_GT(letra, 5);
}

}  // namespace

// Tests of view3d/apoyos.cpp: the table of support symbols by point code and structure type, the node
// symbol by code (point, sphere of the radius worked out by hand, nothing, the undefined-code message),
// a failed node-kind query, and where each support symbol stands (GL feedback: on the negative side of
// its axis, touching the node, from the slab at -1.6 b).
#include <algorithm>
#include <cmath>

#include "model/estado.h"
#include "store/bloques.h"
#include "tests/view3d/arnes_gl.h"

namespace {

using prueba::ArnesGl;
using prueba::Primitiva;
namespace sp = kit::sin_pantalla;
namespace v3 = view3d;

class Apoyos : public ArnesGl {
  protected:
    void SetUp() override {
        ArnesGl::SetUp();
        store::control_problema.IDPU = "CIM2";  // no node-kind query
        store::control_problema.TIPEST = "EE_NR";
        v3::ajustes_dibujo.LongPorPixel = 1.0f;
    }
    void TearDown() override {
        store::reinicia_control_problema();
        ArnesGl::TearDown();
    }
};

TEST(simbolos_apoyo, TablaDeCodigosYTiposDeEstructura) {
    struct Caso {
        const char* id;
        std::int32_t codigo;
        const char* tipest;
        std::vector<std::string_view> simbolos;
    };
    const Caso kCasos[] = {
        {"2111 pórtico espacial: pasador", 2111, "EE_NR", {"DXYZ"}},
        {"2333 pórtico plano: empotramiento", 2333, "EP_NR_XY", {"DGXYZ"}},
        {"2113 pórtico plano: rodillos x, y y placa z", 2113, "EP_NR_XY", {"DX", "DY", "GZ"}},
        {"2110 celosía plana: rodillos x, y", 2110, "EP_NA_XY", {"DX", "DY"}},
        {"999: nada", 999, "EE_NR", {}},
        {"2111 celosía espacial: pasador", 2111, "EE_NA", {"DXYZ"}},
        {"2111 elementos finitos: pasador", 2111, "EP_EF_XY", {"DXYZ"}},
        {"2100 rodillo x", 2100, "EE_NR", {"DX"}},
        {"2222 giros en celosía: nada", 2222, "EE_NA", {}},
        {"2330 emparrillado XY: giros x e y, z", 2330, "EM_NR_XY", {"GX", "GY"}},
        {"-2111 valor absoluto", -2111, "EE_NR", {"DXYZ"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(v3::simbolos_apoyo(c.codigo, c.tipest), c.simbolos);
    }
}

TEST_F(Apoyos, RepApoyos_SimboloDeNudoSegunCodigo) {
    abre(200, 200);
    proyeccion(0, 200, 0, 200);
    v3::seleccion_raton.lineal = 0;
    v3::seleccion_raton.solido = 1;
    struct Caso {
        const char* id;
        std::int32_t codigo;
        int nudos3d;
        int encendidos;  // lit pixels: -1 some (a sphere)
        bool mensaje;
    };
    const Caso kCasos[] = {{"2111 un punto de 2 x 2", 2111, 0, 4, false},
                           {"999 nada", 999, 0, 0, false},
                           {"2500 esfera", 2500, 0, -1, false},
                           {"4000 mensaje", 4000, 0, 0, true},
                           {"999 con Nudos3D: esfera", 999, 1, -1, false}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        v3::ajustes_dibujo.Nudos3D = c.nudos3d;
        const std::size_t antes = sp::cajas().size();
        glClear(GL_COLOR_BUFFER_BIT);
        // Points are counted in pixels: Mesa's feedback of sized points is not to be trusted.
        dibuja([&] { v3::RepApoyos(1, c.codigo, 0, 1.0f, 100, 100, 0); });
        int n = 0;
        for (int y = 90; y < 110; ++y)
            for (int x = 90; x < 110; ++x) n += encendido(x, y) ? 1 : 0;
        if (c.encendidos >= 0) {
            EXPECT_EQ(n, c.encendidos);
        } else {
            EXPECT_GT(n, 4);
        }
        ASSERT_EQ(sp::cajas().size(), antes + (c.mensaje ? 1u : 0u));
        if (c.mensaje) {
            EXPECT_EQ(store::recorta(sp::cajas().back().texto),
                      "* ATENCION * Tipo de punto 4000 no definido");
        }
    }
    // The sphere of code 2500: r = max(2 x 1 x sqrt(5 A / pi), 1 pixel) capped at 3 pixels; seen at 20
    // screen pixels per unit its lit span is 2 r x 20 within a pixel (Mesa's feedback of GLU spheres is
    // not to be trusted).
    v3::ajustes_dibujo.Nudos3D = 0;
    for (const auto& [area, radio] :
         {std::pair{0.1f, 1.0f}, std::pair{1.0f, 2.523133f}, std::pair{5.0f, 3.0f}}) {
        SCOPED_TRACE(area);
        proyeccion(95, 105, 95, 105);
        glClear(GL_COLOR_BUFFER_BIT);
        dibuja([&] { v3::RepApoyos(1, 2500, 0, area, 100, 100, 0); });
        int x0 = 1000, x1 = -1;
        for (int x = 0; x < 200; ++x)
            if (encendido(x, 100)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
            }
        EXPECT_NEAR(x1 - x0 + 1, 2.0f * radio * 20.0f, 1.5f);
    }
}

TEST_F(Apoyos, RepApoyos_TipoDeNudoQueFallaNoDibujaNada) {
    abre(50, 50);
    store::control_problema.IDPU = "TOEF";  // asks the node's kind: there is no model
    store::estado_general.IESTADO = 0;
    const std::vector<Primitiva> p = primitivas([] { v3::RepApoyos(1, 2111, 0, 0.01f, 25, 25, 0); });
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

TEST_F(Apoyos, SimboloApoyo_AlLadoNegativoDeSuEjeTocandoElNudo) {
    abre(400, 400);
    proyeccion(-100, 100, -100, 100);
    v3::seleccion_raton.lineal = 0;
    v3::seleccion_raton.solido = 1;
    const float b = 10.0f;
    struct Caso {
        const char* palabra;
        const char* eje_vertical;
        int eje;  // the axis on whose negative side the symbol lies
    };
    const Caso kCasos[] = {{"DX", "EjeZ", 0},   {"DY", "EjeZ", 1},   {"DZ", "EjeZ", 2},
                           {"DXYZ", "EjeZ", 2}, {"DXYZ", "EjeY", 1}, {"DGXYZ", "EjeZ", 2}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.palabra) + " " + c.eje_vertical);
        v3::ajustes_dibujo.EjeVertical = c.eje_vertical;
        // Depth in feedback is window z (0..1 over -100..100, towards the viewer smaller): read the axis
        // with the view turned so that it lies in the window's x.
        const std::vector<Primitiva> p = primitivas(
            [&] {
                glPushMatrix();
                if (c.eje == 1) glRotatef(-90, 0, 0, 1);  // y onto x
                if (c.eje == 2) glRotatef(90, 0, 1, 0);   // z onto x
                v3::SimboloApoyo(c.palabra, 0, 0, 0, b);
                glPopMatrix();
            },
            true);
        const auto v = prueba::vertices(p);
        ASSERT_FALSE(v.empty());
        float xmin = 1e9f, xmax = -1e9f;
        for (const auto& q : v) {
            const float x = (q[0] - 200.0f) / 2.0f;  // 2 pixels per unit
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
        }
        EXPECT_NEAR(xmax, 0.0f, 1e-3f);       // it touches the node
        EXPECT_NEAR(xmin, -1.6f * b, 1e-3f);  // down to the slab's bottom
    }
    EXPECT_TRUE(primitivas([] { v3::SimboloApoyo("DW", 0, 0, 0, 10); }).empty());
}

}  // namespace

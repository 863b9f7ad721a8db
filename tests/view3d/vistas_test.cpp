// tests/view3d/vistas_test.cpp: the named views chosen from the model's shape: the name, the up axis, the
// framed area and the camera placed at TamEncuadre x 0.5 / tan(0.5 degrees) from the box centre.
#include <array>
#include <cmath>
#include <string>

#include "tests/support/soporte.h"
#include "tests/view3d/modelo_prueba.h"
#include "view3d/view3d.h"

namespace {

class VistasPredefinidas : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        prueba::reinicia_vista();
    }
    void TearDown() override { prueba::reinicia_vista(); }
    // A model box from its extremes (the centre as the box routine makes it).
    static void caja(std::array<double, 6> e) {
        auto& c = view3d::ajustes_dibujo.Caja;
        c.XMIN = e[0], c.XMAX = e[1], c.YMIN = e[2], c.YMAX = e[3], c.ZMIN = e[4], c.ZMAX = e[5];
        c.XCEN = (e[0] + e[1]) / 2, c.YCEN = (e[2] + e[3]) / 2, c.ZCEN = (e[4] + e[5]) / 2;
    }
};

TEST_F(VistasPredefinidas, ViewChosenFromTheModelsShape) {
    const double distancia_por_tamano = 0.5 / std::tan(0.5 * 3.14159265359 / 180.0);  // 57.29 per unit
    struct Caso {
        const char* id;
        std::array<double, 6> caja;
        const char *vista, *eje;
        double ancho, alto;
        std::array<double, 3> direccion;  // (camera - centre) / D
        std::array<double, 3> arriba;
    };
    const double r3 = std::sqrt(3.0);
    // Oblique camera of VistaXYZ4: (1.5, -1.25, 0.5) r with r = D / sqrt(3)
    const Caso casos[] = {
        {"plane frame in XZ", {0, 10, 2, 2, 0, 6}, "VistaXZN", "EjeZ", 10, 6, {0, -1, 0}, {0, 0, 1}},
        {"space frame",
         {0, 4, 0, 3, 0, 5},
         "VistaXYZ4",
         "EjeZ",
         7 * 0.6495186,
         5,
         {1.5 / r3, -1.25 / r3, 0.5 / r3},
         {0, 0, 1}},
        {"bar along x", {1, 11, 0, 0, 0, 0}, "VistaXY", "EjeY", 10, 1, {0, 0, 1}, {0, 1, 0}},
        {"bar along y", {0, 0, 0, 20, 0, 0}, "VistaXY", "EjeY", 2, 20, {0, 0, 1}, {0, 1, 0}},
        {"bar along z", {0, 0, 0, 0, 0, 5}, "VistaYZ", "EjeZ", 0.5, 5, {1, 0, 0}, {0, 0, 1}},
        {"wall in YZ", {3, 3, 0, 8, 0, 4}, "VistaYZ", "EjeZ", 8, 4, {1, 0, 0}, {0, 0, 1}},
        {"plate 100 x 100 x 2 counts as flat",
         {0, 100, 0, 100, 0, 2},
         "VistaXY",
         "EjeY",
         100,
         100,
         {0, 0, 1},
         {0, 1, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_vista();
        caja(c.caja);
        view3d::VistasPredefinidas();
        const auto& a = view3d::ajustes_dibujo;
        EXPECT_EQ(a.VistaActual.recortado(), std::string_view(c.vista));
        EXPECT_EQ(a.EjeVertical.recortado(), std::string_view(c.eje));
        EXPECT_NEAR(a.AnchoEncuadre, c.ancho, 1e-5 * c.ancho);
        EXPECT_NEAR(a.AltoEncuadre, c.alto, 1e-9);
        EXPECT_DOUBLE_EQ(a.TamEncuadre, std::max(a.AnchoEncuadre, a.AltoEncuadre));
        double cx = 0, cy = 0, cz = 0, mx = 0, my = 0, mz = 0, ux = 0, uy = 0, uz = 0;
        view3d::PKM_CAMARA("COGER", cx, cy, cz);
        view3d::PKM_MOTIVO("COGER", mx, my, mz);
        view3d::PKM_UP("COGER", ux, uy, uz);
        EXPECT_DOUBLE_EQ(mx, a.Caja.XCEN);
        EXPECT_DOUBLE_EQ(mz, a.Caja.ZCEN);
        const double D = a.TamEncuadre * distancia_por_tamano;
        EXPECT_NEAR((cx - mx) / D, c.direccion[0], 1e-9);
        EXPECT_NEAR((cy - my) / D, c.direccion[1], 1e-9);
        EXPECT_NEAR((cz - mz) / D, c.direccion[2], 1e-9);
        EXPECT_EQ((std::array<double, 3>{ux, uy, uz}), c.arriba);
        double angulo = 0, zoom = 0;
        view3d::PKM_ANGULO("COGER", angulo);
        view3d::PKM_ZOOM("COGER", zoom);
        EXPECT_DOUBLE_EQ(angulo, 3.14159265359 / 180.0);
        EXPECT_DOUBLE_EQ(zoom, 1.0);
    }
}

// Points that all coincide: nothing chosen, 0 by 0, the camera at the target; a view chosen from the
// menu ("Vista XYZ-&2") keeps the up axis chosen at load.
TEST_F(VistasPredefinidas, CoincidentPointsAndAChosenView) {
    caja({2, 2, 3, 3, 4, 4});
    view3d::VistasPredefinidas();
    auto& a = view3d::ajustes_dibujo;
    EXPECT_EQ(a.VistaActual.recortado(), "Vista???");
    EXPECT_EQ(a.EjeVertical.recortado(), "????");
    EXPECT_EQ(a.TamEncuadre, 0.0);
    double cx = 0, cy = 0, cz = 0;
    view3d::PKM_CAMARA("COGER", cx, cy, cz);
    EXPECT_EQ((std::array<double, 3>{cx, cy, cz}), (std::array<double, 3>{2, 3, 4}));

    caja({0, 10, 0, 5, 0, 0});  // a plane model in XY: VistaXY, EjeY at load
    view3d::VistasPredefinidas();
    EXPECT_EQ(a.EjeVertical.recortado(), "EjeY");
    a.VistaActual = "VistaXYZ2";
    view3d::VistasPredefinidas();
    EXPECT_EQ(a.VistaActual.recortado(), "VistaXYZ2");
    EXPECT_EQ(a.EjeVertical.recortado(), "EjeY");
    double ux = 0, uy = 0, uz = 0, mx = 0, my = 0, mz = 0;
    view3d::PKM_UP("COGER", ux, uy, uz);
    EXPECT_EQ(uy, 1.0);
    view3d::PKM_CAMARA("COGER", cx, cy, cz);
    view3d::PKM_MOTIVO("COGER", mx, my, mz);
    EXPECT_LT(cx, mx);  // XYZ2: (-1.5, 1.25, 0.5) r
    EXPECT_GT(cy, my);
    EXPECT_GT(cz, mz);
}

}  // namespace

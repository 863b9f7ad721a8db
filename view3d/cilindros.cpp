// cilindros.cpp: the circular shapes of the solid drawing: the arrow and the cylinder of display lines of
// kinds 10 and 11, bars drawn as solid circular bars, and the cylinder primitive CilindroGLU (one colour:
// a GLU quadric; two colours: faces of its own graded from base to top). Called by RepElems3D
// (perfiles.cpp). Reads the drawing model, AlfaTransparencia, TamanoPerfiles, LongPorPixel, Nudos3D, the
// colour range; asks the element's auxiliary point.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/consultas.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/primitivas.h"

namespace view3d {

namespace {

constexpr int kMaxCarasPropias = 40;

// The direction angles of a line: rotating +z by angle_y about y, then by angle_z about z, brings it
// onto p2 - p1 (degrees).
void angulos_direccion(const Punto3& p1, const Punto3& p2, float& angulo_z, float& angulo_y) {
    const float dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    const float h = std::sqrt(dx * dx + dy * dy);
    angulo_z = (dx == 0.0f && dy == 0.0f) ? 0.0f : std::atan2(dy, dx) * kGrados;
    angulo_y = (h == 0.0f && dz == 0.0f) ? 0.0f : std::atan2(h, dz) * kGrados;
}

float longitud(const Punto3& p1, const Punto3& p2) {
    const float dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool modelo_lineal() {
    const SeleccionRaton& s = seleccion_raton;
    return s.solido == 0 && s.alambrico == 0 && s.puntos == 0;
}

}  // namespace

void linea_simple(const Punto3& p1, const Punto3& p2, std::array<std::int32_t, 2> colores) {
    glBegin(GL_LINES);
    color_gl3(colores[0]);
    glVertex3fv(p1.data());
    color_gl3(colores[1] != 0 ? colores[1] : colores[0]);
    glVertex3fv(p2.data());
    glEnd();
}

// FlechaLinea: the arrow of a display line: line quadrics of 6 facets, shaft radius EscalaPerfiles x
// size / 2 (a third of the size in the line model), head 4 r wide in the solid and wire-frame models
// (else 8 r) and L / 4 long, in the colour with AlfaTransparencia.
void FlechaLinea(const Punto3& p1, const Punto3& p2, float tamano, std::int32_t color) {
    const SeleccionRaton& s = seleccion_raton;
    const float t = modelo_lineal() ? tamano / 3.0f : tamano;
    const double r = static_cast<double>(ajustes_dibujo.TamanoPerfiles) * t / 2.0;
    const double R = (s.solido != 0 || s.alambrico != 0 ? 4.0 : 8.0) * r;
    const double L = longitud(p1, p2), c = L / 4.0;
    float az = 0.0f, ay = 0.0f;
    angulos_direccion(p1, p2, az, ay);
    color_gl(color, s.AlfaTransparencia);
    GLUquadric* q = gluNewQuadric();
    gluQuadricDrawStyle(q, GLU_LINE);
    glPushMatrix();
    glTranslatef(p1[0], p1[1], p1[2]);
    glRotatef(az, 0.0f, 0.0f, 1.0f);
    glRotatef(ay, 0.0f, 1.0f, 0.0f);
    gluCylinder(q, r, r, L - c, 6, 1);
    glTranslated(0.0, 0.0, L - c);
    gluCylinder(q, R, 0.0, c, 6, 1);
    glPopMatrix();
    gluDeleteQuadric(q);
}

// CilindroLinea: the cylinder of a display line, of radius the size (not scaled), from p1 to p2.
void CilindroLinea(const Punto3& p1, const Punto3& p2, float tamano, int caras, int pilas,
                   std::array<std::int32_t, 2> colores) {
    float az = 0.0f, ay = 0.0f;
    angulos_direccion(p1, p2, az, ay);
    glPushMatrix();
    glTranslatef(p1[0], p1[1], p1[2]);
    glRotatef(az, 0.0f, 0.0f, 1.0f);
    glRotatef(ay, 0.0f, 1.0f, 0.0f);
    CilindroGLU(tamano, tamano, longitud(p1, p2), caras, pilas, colores[0], colores[1]);
    glPopMatrix();
}

// RepBarraCircular = REPresenta una BARRA CIRCULAR: the bar as a solid circular bar along its axis.
//   elemento, tipo_grupo [in] element number and its group kind (1 pin-jointed bar)
//   p1, p2  [in] ends; area [in] section area A; De, et [in] outside diameter and wall (0 allowed)
//   caras, pilas [in] facets around and divisions along; colores, valores [in] of the line's two ends
// Blocks:  reads TamanoPerfiles, LongPorPixel, Nudos3D, the colour range.
// Notes:   D = De when De and et are not 0, else sqrt(20 A / pi) (a plain line when A <= 0); at most 30
//          pixels; nothing under a thousandth of a pixel. "ESFU" colours both ends by the first value
//          (negated for "N   "). A pin-jointed bar while Nudos3D is on leaves a gap r at each end.
void RepBarraCircular(std::int32_t elemento, std::int32_t tipo_grupo, const Punto3& p1, const Punto3& p2,
                      float area, float De, float et, int caras, int pilas,
                      std::array<std::int32_t, 2> colores, std::array<float, 2> valores) {
    const AjustesDibujo& a = ajustes_dibujo;
    store::Texto<4> magnitud, componente;
    char plano = 'y';
    int uniforme = 0;
    FactoresDiagramas(elemento, magnitud, componente, plano, uniforme);
    if (magnitud == "ESFU") {
        const float v = componente == "N   " ? -valores[0] : valores[0];
        std::int32_t color = 0, clase = 0;
        ClaseColor(v, color, clase, a.LimitesClases, a.ColorClase, a.NumeroColoresRango, a.ModoColor);
        colores = {color, color};
    }
    float D = De;
    if (De == 0.0f || et == 0.0f) {
        if (!(area > 0.0f)) return linea_simple(p1, p2, colores);
        D = std::sqrt(20.0f * area / kPi);
    }
    D = std::min(D, 30.0f * a.LongPorPixel);
    const double r = static_cast<double>(D) * a.TamanoPerfiles / 2.0;
    if (!(r > 0.0) || r < 0.001 * a.LongPorPixel) return;
    std::array<std::int32_t, 3> e{};
    std::array<double, 3> k{};
    std::array<store::Texto<4>, 3> t{};
    static_cast<void>(model::Inf_elems(elemento, "CKVP", e, k, t));
    const Punto3 K{static_cast<float>(k[0]), static_cast<float>(k[1]), static_cast<float>(k[2])};
    float gx = 0.0f, gy = 0.0f, gz = 0.0f;
    AngulosElemento(p1, p2, K, elemento, gx, gy, gz);
    const double L = longitud(p1, p2);
    glPushMatrix();
    glTranslatef(p1[0], p1[1], p1[2]);
    glRotatef(gz, 0.0f, 0.0f, 1.0f);
    glRotatef(gy, 0.0f, 1.0f, 0.0f);
    glRotatef(gx, 1.0f, 0.0f, 0.0f);
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    if (tipo_grupo == 1 && a.Nudos3D != 0) {
        glTranslated(0.0, 0.0, r);
        CilindroGLU(r / 2.0, r, r, caras, 1, colores[0], colores[0]);
        glTranslated(0.0, 0.0, r);
        CilindroGLU(r, r, L - 4.0 * r, caras, pilas, colores[0], colores[1]);
        glTranslated(0.0, 0.0, L - 4.0 * r);
        CilindroGLU(r, r / 2.0, r, caras, 1, colores[1], colores[1]);
    } else {
        CilindroGLU(r, r, L, caras, pilas, colores[0], colores[1]);
    }
    glPopMatrix();
}

// CilindroGLU: a cylinder or frustum standing on the origin along +z.
//   r1, r2, altura [in] base radius, top radius, height
//   caras, pilas   [in] facets and divisions (solid: divisions + 1; wire frame: 12 facets and divisions
//                       + 1; points: 12 and 4; the line model: as given)
//   c1, c2         [in] palette colours at the base and at the top
//   inicio         [in] angle of the first ring point of the own faces, degrees from +x
// Notes:   two colours: min(caras, 40) quadrilateral faces, each with the normal of its vertices 1, 2, 4
//          (NormalCara), drawn by PoligonosContorno ("long", no edges).
void CilindroGLU(double r1, double r2, double altura, int caras, int pilas, std::int32_t c1, std::int32_t c2,
                 double inicio) {
    const SeleccionRaton& s = seleccion_raton;
    GLenum estilo = GLU_SILHOUETTE;
    if (s.solido != 0) {
        pilas += 1;
        estilo = GLU_FILL;
    } else if (s.alambrico != 0) {
        caras = 12;
        pilas += 1;
        estilo = GLU_LINE;
    } else if (s.puntos != 0) {
        caras = 12;
        pilas = 4;
        estilo = GLU_POINT;
    }
    glEnable(GL_NORMALIZE);
    if (c1 == c2) {
        GLUquadric* q = gluNewQuadric();
        gluQuadricDrawStyle(q, estilo);
        color_gl(c1, s.AlfaTransparencia);
        gluCylinder(q, r1, r2, altura, caras, pilas);
        gluDeleteQuadric(q);
        return;
    }
    const int n = std::min(caras, kMaxCarasPropias);
    if (n < 1) return;
    auto anillo = [&](double r, double z, int k) {
        const double th = (inicio + (k % n) * 360.0 / n) / static_cast<double>(kGrados);
        return Punto3{static_cast<float>(r * std::cos(th)), static_cast<float>(r * std::sin(th)),
                      static_cast<float>(z)};
    };
    const std::array<std::int32_t, 4> colores{c1, c1, c2, c2};
    Punto3 normal{0.0f, 0.0f, 1.0f};
    std::array<float, 12> cara{};
    for (int k = 0; k < n; ++k) {
        const std::array<Punto3, 4> v{anillo(r1, 0.0, k), anillo(r1, 0.0, k + 1), anillo(r2, altura, k + 1),
                                      anillo(r2, altura, k)};
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t d = 0; d < 3; ++d) cara[d * 4 + i] = v[i][d];
        NormalCara(v[0], v[1], v[3], normal, 0);
        glNormal3fv(normal.data());
        PoligonosContorno(colores, cara, 4, 4, 0, "long");
    }
}

}  // namespace view3d

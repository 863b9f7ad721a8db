// orientacion.cpp: the three-dimensional glyphs built from GLU quadrics (arrows, frusta, the global axes
// of the model, the local axes of the elements) and the orientation of an element: its local frame from
// its two ends and its auxiliary point, and the angles about z, y and x that turn the model frame into it.
// Called by the drawing driver (model axes into list 2303), the display-model drawing (local axes), the
// load drawings (arrows) and the solid sections (angles). Reads the drawing model, EscalaPerfiles
// (TamanoPerfiles), LongPorPixel and the model's element-kind flags; asks the element and node queries.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/bloques.h"
#include "store/lineas_mensaje.h"
#include "store/mensajes.h"
#include "store/pi.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/paletas.h"
#include "view3d/primitivas.h"
#include "view3d/textos.h"

namespace view3d {

ErroresOrientacion errores_orientacion;

namespace {

constexpr double kMitadPi = 1.570796326795;
constexpr double kTopeLongitud = 1e-8;  // squared lengths at or below it are zero
constexpr int kAnchoAvisos = 60;

using Vector = std::array<double, 3>;

Vector resta(const Punto3& a, const Punto3& b) {
    return {static_cast<double>(a[0]) - b[0], static_cast<double>(a[1]) - b[1],
            static_cast<double>(a[2]) - b[2]};
}
Vector cruz(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double punto(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The K-aligned report: shown while the count is at most 30 (with the excess line at 30), then only
// written to the warnings file; the count goes up.
void informe_k_alineado(const Punto3& p1, const Punto3& p2, const Punto3& k, std::int32_t elemento,
                        double w2) {
    auto coordenadas = [](std::string_view t, const Punto3& p) {
        std::string l(t);
        for (const float v : p) l += con_reales(" ", std::span<const float>(&v, 1), 10, 3);
        return l;
    };
    const std::string linea = con_entero("   Linea = ", elemento, 12, 4);
    const std::string tope =
        "   dlony2 = " + fileio::edita_g(w2, 12, 5) + " <= topeR = " + fileio::edita_g(kTopeLongitud, 12, 5);
    const std::vector<std::string> t = {
        std::string(kErrorKAlineado),  std::string(kKAlineado),      linea, coordenadas("   coI   =", p1),
        coordenadas("   coJ   =", p2), coordenadas("   coK   =", k), tope};
    std::int32_t& cuenta = errores_orientacion.k_alineado;
    if (cuenta > kMaxErroresMostrados) {
        store::avisos_lineas("IFAVS", t, kAnchoAvisos);
    } else {
        store::avisos_lineas("SEGUIR", t, kAnchoAvisos);
        if (cuenta == kMaxErroresMostrados) store::AVISOS("SEGUIR", kExcesoErrores);
    }
    ++cuenta;
}

// A new quadric in a draw style; lit geometry keeps unit normals under scaled views.
GLUquadric* cuadrica(GLenum estilo) {
    GLUquadric* q = gluNewQuadric();
    gluQuadricDrawStyle(q, estilo);
    glEnable(GL_NORMALIZE);
    return q;
}

// One axis of the axes glyph along the quadric's z: shaft, then the cone at its end.
void eje(GLUquadric* q, double A, double c, double e, double s) {
    gluCylinder(q, s, s, A, 12, 1);
    glPushMatrix();
    glTranslated(0.0, 0.0, A);
    gluCylinder(q, e, 0.0, c, 12, 1);
    glPopMatrix();
}

// Moves the origin to p1 and turns the local z onto p2 - p1 (azimuth about z, then the polar angle about
// y; each 0 when its arguments are both 0); answers |p2 - p1|.
double orienta(const Punto3& p1, const Punto3& p2) {
    const Vector d = resta(p2, p1);
    const double horizontal = std::hypot(d[0], d[1]);
    const double azimut = (d[0] == 0.0 && d[1] == 0.0) ? 0.0 : std::atan2(d[1], d[0]) * 180.0 / store::kPi;
    const double polar =
        (horizontal == 0.0 && d[2] == 0.0) ? 0.0 : std::atan2(horizontal, d[2]) * 180.0 / store::kPi;
    glTranslatef(p1[0], p1[1], p1[2]);
    glRotated(azimut, 0.0, 0.0, 1.0);
    glRotated(polar, 0.0, 1.0, 0.0);
    return std::sqrt(punto(d, d));
}

}  // namespace

// Flecha3D = FLECHA 3D: an arrow from p1 (tail) to p2 (tip).
//   tipo   [in] "3D" quadrics in the style of the drawing model; "2D" line quadrics of 6 facets; "L" a line
//   tamano [in,out] shaft diameter (line width for "L"); divided by 3 in place in the line model
//   cabeza [in] head length as a fraction of the arrow's length (0 a cylinder, 1 a cone)
//   ancho  [in] head radius factor
//   color  [in] palette colour (with AlfaTransparencia; "L" without alpha)
void Flecha3D(std::string_view tipo, const Punto3& p1, const Punto3& p2, float& tamano, float cabeza,
              float ancho, std::int32_t color) {
    const SeleccionRaton& s = seleccion_raton;
    int caras = 6, pilas = 1;
    GLenum estilo = GLU_LINE;
    if (s.solido != 0) {
        caras = s.NCarasSolido;
        estilo = GLU_FILL;
    } else if (s.puntos != 0) {
        pilas = 4;
        estilo = GLU_POINT;
    } else if (s.alambrico == 0) {
        tamano /= 3.0f;
    }
    const bool plana = store::iguales(tipo, "2D");
    if (plana) {
        caras = 6;
        pilas = 1;
        estilo = GLU_LINE;
    }
    if (store::iguales(tipo, "L")) {
        color_gl3(color);
        glLineWidth(tamano);
        glBegin(GL_LINES);
        glVertex3fv(p1.data());
        glVertex3fv(p2.data());
        glEnd();
        return;
    }
    if (!plana && !store::iguales(tipo, "3D")) return;
    const double r = static_cast<double>(ajustes_dibujo.TamanoPerfiles) * tamano * 0.5;
    const double R = (s.solido != 0 || s.alambrico != 0 ? 2.0 : 4.0) * ancho * r;
    color_gl(color, s.AlfaTransparencia);
    GLUquadric* q = cuadrica(estilo);
    glPushMatrix();
    const double L = orienta(p1, p2), h = cabeza * L;
    gluCylinder(q, r, r, L - h, caras, pilas);
    glTranslated(0.0, 0.0, L - h);
    gluCylinder(q, R, 0.0, h, caras, pilas);
    glPopMatrix();
    gluDeleteQuadric(q);
}

// TroncoCono3D = TRONCO de CONO 3D: a cylinder or frustum along p1-p2.
//   p1, p2 [in] centres of the base and of the top; r1, r2 [in] their radii
//   caras, pilas [in] facets and divisions (by the drawing model as CilindroGLU)
//   c1, c2 [in] palette colours at p1 and at p2: equal, a GLU quadric; different, min(caras, 40) own faces
//               graded from p1 to p2, their rings starting at 45 degrees
void TroncoCono3D(const Punto3& p1, const Punto3& p2, double r1, double r2, int caras, int pilas,
                  std::int32_t c1, std::int32_t c2) {
    glPushMatrix();
    const double L = orienta(p1, p2);
    CilindroGLU(r1, r2, L, caras, pilas, c1, c2, 45.0);
    glPopMatrix();
}

// AngulosElemento = ANGULOS de un ELEMENTO: the rotations that turn the model frame into the element's.
//   p1, p2 [in] the element's ends; k [in] its auxiliary point (all below 1e-8: none)
//   giro_x [out] roll, about x: 0 in a model without bars, else from the frame (CosenosDirectores)
//   giro_y [out] elevation, about y: -atan2(dz, h); -90 or +90 for a vertical element of a bar model
//   giro_z [out] azimuth, about z: atan2(dy, dx); 0 when |dx| and |dy| are at most 1e-6
// Blocks:  reads EstadoModelo.HAYBNAE, HAYBNRE.
void AngulosElemento(const Punto3& p1, const Punto3& p2, const Punto3& k, std::int32_t elemento,
                     float& giro_x, float& giro_y, float& giro_z) {
    const float dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    const float h = std::sqrt(dx * dx + dy * dy);
    const bool vertical = std::fabs(dx) <= 1e-6f && std::fabs(dy) <= 1e-6f;
    giro_z = vertical ? 0.0f : std::atan2(dy, dx) * kGrados;
    giro_y = (std::fabs(dz) <= 1e-6f && h <= 1e-6f) ? 0.0f : -std::atan2(dz, h) * kGrados;
    giro_x = 0.0f;
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.HAYBNAE == 0 && m.HAYBNRE == 0) return;
    std::array<std::array<double, 3>, 3> marco{};
    if (vertical) {
        CosenosDirectores(p1, p2, k, {0.0, 1.0, 0.0}, elemento, giro_x, marco);
        giro_x = -giro_x;
        giro_y = dz >= 0.0f ? -90.0f : 90.0f;
        return;
    }
    const double a = giro_z / kGrados;
    CosenosDirectores(p1, p2, k, {std::cos(kMitadPi + a), std::cos(a), 0.0}, elemento, giro_x, marco);
}

// CosenosDirectores = COSENOS DIRECTORES: the element's local frame and the angle of its e2 axis.
//   p1, p2, k  [in]  ends and auxiliary point (all three below 1e-8 in magnitude: none)
//   referencia [in]  reference vector of the angle
//   elemento   [in]  number shown in the messages
//   angulo     [out] degrees: acos(e2 . referencia) (90 or 270 when that is exactly 0, by the sign of e2z);
//                    a vertical element: acos(e2y), negated when e2x < 0
//   marco      [out] columns e1, e2, e3; zero after a failure
// Notes:   coincident ends: the "Error en CosDir" lines (SEGUIR); K on the element's axis: the K-aligned
//          report (counted). Without K e2 is horizontal, and for a vertical element the global Y axis.
void CosenosDirectores(const Punto3& p1, const Punto3& p2, const Punto3& k,
                       const std::array<double, 3>& referencia, std::int32_t elemento, float& angulo,
                       std::array<std::array<double, 3>, 3>& marco) {
    marco = {};
    const Vector d = resta(p2, p1);
    const double l2 = punto(d, d);
    Vector& e1 = marco[0];
    Vector& e2 = marco[1];
    Vector& e3 = marco[2];
    if (l2 <= kTopeLongitud) {
        avisos("SEGUIR", {kErrorCosDir, kLongitudCeroCosDir, con_entero("   Linea = ", elemento, 12, 4),
                          con_reales("   coI = ", p1, 12, 4), con_reales("   coJ = ", p2, 12, 4)});
    } else {
        const double l = std::sqrt(l2);
        e1 = {d[0] / l, d[1] / l, d[2] / l};
        const bool sin_k = std::fabs(k[0]) < 1e-8f && std::fabs(k[1]) < 1e-8f && std::fabs(k[2]) < 1e-8f;
        const double C = std::hypot(e1[0], e1[1]);
        if (sin_k && C > 0.0) {
            e2 = {-e1[1] / C, e1[0] / C, 0.0};
            e3 = {-e1[0] * e1[2] / C, -e1[1] * e1[2] / C, C};
        } else {
            const Vector w = sin_k ? cruz(d, {0.0, 1.0, 0.0}) : cruz(d, resta(k, p1));
            const double w2 = punto(w, w);
            if (w2 <= kTopeLongitud || std::isnan(w2)) {
                informe_k_alineado(p1, p2, k, elemento, w2);
            } else {
                const double lw = std::sqrt(w2);
                e3 = {w[0] / lw, w[1] / lw, w[2] / lw};
                e2 = cruz(e3, e1);
            }
        }
    }
    const bool vertical = std::fabs(e1[0]) <= 1e-8 && std::fabs(e1[1]) <= 1e-8 && std::fabs(e1[2]) >= 1.0;
    if (vertical) {
        double a = std::acos(std::clamp(e2[1], -1.0, 1.0)) * 180.0 / store::kPi;
        if (e2[0] < 0.0) a = -a;
        angulo = static_cast<float>(a);
        return;
    }
    const double c = std::clamp(punto(e2, referencia), -1.0, 1.0);
    angulo =
        c == 0.0 ? (e2[2] > 0.0 ? 90.0f : 270.0f) : static_cast<float>(std::acos(c) * 180.0 / store::kPi);
}

// EjesModelo = EJES del MODELO: axes X (ROJO-M), Y (VERDE-M), Z (AZUL-M) of 65 pixels at the origin.
//   palabra [in] "Modelo": into display list 2303, with the letters X, Y, Z in bold Arial GRIS-O;
//                "Elementos": half as long, no letters, in the current frame and list; another: nothing
// Blocks:  reads LongPorPixel and AlturaTexto1 of AjustesDibujo.
// Notes:   the font (its glyph lists) is made before list 2303 is opened: no list is built while another
//          is being compiled.
void EjesModelo(std::string_view palabra) {
    const bool modelo = store::iguales(palabra, "Modelo");
    if (!modelo && !store::iguales(palabra, "Elementos")) return;
    const double b = 65.0 * ajustes_dibujo.LongPorPixel;
    const double A = modelo ? b : b / 2.0, c = (modelo ? 0.3 : 0.4) * A, e = (modelo ? 0.4 : 0.5) * c,
                 s = 0.35 * e;
    if (modelo) {
        PkM_creaFuente(30, paleta.GrisO, 1, 4, 0.0f, 1.2f * ajustes_dibujo.AlturaTexto1, 0.5f);
        glNewList(2303, GL_COMPILE);
    }
    GLUquadric* q = cuadrica(GLU_FILL);
    color_gl3(paleta.RojoM);
    glPushMatrix();
    glRotated(90.0, 0.0, 1.0, 0.0);
    eje(q, A, c, e, s);
    glPopMatrix();
    color_gl3(paleta.VerdeM);
    glPushMatrix();
    glRotated(-90.0, 1.0, 0.0, 0.0);
    eje(q, A, c, e, s);
    glPopMatrix();
    color_gl3(paleta.AzulM);
    eje(q, A, c, e, s);
    gluDeleteQuadric(q);
    if (!modelo) return;
    const auto d = static_cast<float>(A + c);
    TextoPunto3D(d, 0.0f, 0.0f, "X");
    TextoPunto3D(0.0f, d, 0.0f, "Y");
    TextoPunto3D(0.0f, 0.0f, d, "Z");
    glEndList();
}

// EjesElementos = EJES de los ELEMENTOS: the small axes of one element, 0.2 L along it from its first
// node, turned by its angles; on the deformed shape while a case is shown with a factor above 0.
// Blocks:  reads EjesLocales, CasoMostrado, FactorDeformada of AjustesDibujo.
// Notes:   a failed query: ERRIRR ("EjesElementos") and no axes.
void EjesElementos(std::int32_t elemento) {
    const AjustesDibujo& a = ajustes_dibujo;
    if (a.EjesLocales == 0) return;
    std::array<std::int32_t, 8> nudos{};
    std::array<double, 3> real{};
    std::array<store::Texto<4>, 3> texto{};
    const std::int32_t antes = store::estado_general.IESTADO;
    auto falla = [] { store::ERRIRR("EjesElementos"); };
    if (model::Inf_elems(elemento, "NUDS", nudos, real, texto) != 0 || store::estado_general.IESTADO != antes)
        return falla();
    std::array<Punto3, 2> p{};
    for (std::size_t i = 0; i < 2; ++i) {
        std::array<double, 3> c{};
        std::array<std::int32_t, 1> e{};
        if (model::InfNudos(nudos[i], "COOR", e, c, {}) != 0) return falla();
        if (a.CasoMostrado > 0 && a.FactorDeformada > 0.0f) {
            std::array<double, 6> u{};
            std::int32_t estado = 0;
            if (analysis::inf_desp(nudos[i], a.CasoMostrado, "DESN", estado, u) != 0) return falla();
            for (std::size_t k = 0; k < 3; ++k) c[k] += a.FactorDeformada * u[k];
        }
        p[i] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
    }
    if (model::Inf_elems(elemento, "CKVP", nudos, real, texto) != 0) return falla();
    const Punto3 k{static_cast<float>(real[0]), static_cast<float>(real[1]), static_cast<float>(real[2])};
    const Vector d = resta(p[1], p[0]);
    const double L = std::sqrt(punto(d, d));
    float gx = 0.0f, gy = 0.0f, gz = 0.0f;
    AngulosElemento(p[0], p[1], k, elemento, gx, gy, gz);
    glPushMatrix();
    glTranslatef(p[0][0], p[0][1], p[0][2]);
    glRotatef(gz, 0.0f, 0.0f, 1.0f);
    glRotatef(gy, 0.0f, 1.0f, 0.0f);
    glRotatef(gx, 1.0f, 0.0f, 0.0f);
    glTranslated(0.2 * L, 0.0, 0.0);
    EjesModelo("Elementos");
    glPopMatrix();
}

}  // namespace view3d

// apoyos.cpp: the node symbol of a display point (a point or a sphere sized from the bar sections at the
// node) and the symbols of its restraints (rollers, pins, clamps and rotation plates) built from 4-facet
// GLU quadrics. Called by the drawing of the display model once per point. Reads the drawing model,
// NCarasSolido, PilasEsferas, AlfaTransparencia, TamanoPerfiles, LongPorPixel, Nudos3D, VerApoyos,
// EjeVertical, the problem's IDPU and TIPEST and EstadoModelo.HAYBNRE; asks the node kind ("TIPN").
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/estado.h"
#include "model/nudos.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/bloques.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/paletas.h"
#include "view3d/primitivas.h"

namespace view3d {

namespace {

constexpr std::int32_t kCodigoEsfera = 2500;  // a point always drawn as a sphere

bool modelo_lineal() {
    const SeleccionRaton& s = seleccion_raton;
    return s.solido == 0 && s.alambrico == 0 && s.puntos == 0;
}

// A quadric of 4 facets turned 45 degrees, so that its sides run along the local x and y.
void prisma(GLUquadric* q, double radio_base, double radio_cima, double desde, double hasta) {
    glPushMatrix();
    glTranslated(0.0, 0.0, desde);
    glRotated(45.0, 0.0, 0.0, 1.0);
    gluCylinder(q, radio_base, radio_cima, hasta - desde, 4, 1);
    glPopMatrix();
}
// A square lid of half-diagonal r at height z, facing down (hacia_abajo) or up.
void tapa(GLUquadric* q, double r, double z, bool hacia_abajo) {
    glPushMatrix();
    glTranslated(0.0, 0.0, z);
    glRotated(45.0, 0.0, 0.0, 1.0);
    glNormal3f(0.0f, 0.0f, hacia_abajo ? -1.0f : 1.0f);
    gluQuadricOrientation(q, hacia_abajo ? GLU_INSIDE : GLU_OUTSIDE);
    gluDisk(q, 0.0, r, 4, 1);
    gluQuadricOrientation(q, GLU_OUTSIDE);
    glPopMatrix();
}
// A quadric drawn filled in one colour and its edges in lines of another.
void relleno_y_aristas(GLUquadric* q, std::int32_t relleno, std::int32_t aristas,
                       void (*forma)(GLUquadric*, double, double, double, double), double r1, double r2,
                       double z1, double z2) {
    gluQuadricDrawStyle(q, GLU_FILL);
    color_gl3(relleno);
    forma(q, r1, r2, z1, z2);
    gluQuadricDrawStyle(q, GLU_LINE);
    color_gl3(aristas);
    forma(q, r1, r2, z1, z2);
    gluQuadricDrawStyle(q, GLU_FILL);
}

// The rotation plate perpendicular to an axis (0 x, 1 y, 2 z): a square slab of half-diagonal w,
// 0.25 w thick, AZUL-M.
void placa_giro(int eje, float x, float y, float z, float w) {
    GLUquadric* q = gluNewQuadric();
    gluQuadricDrawStyle(q, GLU_FILL);
    glEnable(GL_NORMALIZE);
    color_gl3(paleta.AzulM);
    glPushMatrix();
    glTranslatef(x, y, z);
    if (eje == 0) glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
    if (eje == 1) glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    const double desde = eje == 2 ? 0.0 : -0.125 * w;
    prisma(q, w, w, desde, desde + 0.25 * w);
    tapa(q, w, desde, true);
    tapa(q, w, desde + 0.25 * w, false);
    glPopMatrix();
    gluDeleteQuadric(q);
}

}  // namespace

// grados_estructura: the degrees of freedom a structure type can move in.
//   tipest [in] the structure type (TIPEST): "EP_NA_pl" a plane truss (the translations of its plane
//               pl, "XY", "XZ" or "YZ"), "EP_NR_pl" a plane frame (those and the rotation about the
//               plane's normal), "EM_NR_pl" a grid (the translation along the normal and the rotations
//               of the plane), "EE_NA" a space truss, "EP_EF_XY" plane elements (DX, DY); any other all six
// Returns: DX, DY, DZ, GX, GY, GZ, each true when the structure can move in it.
std::array<bool, 6> grados_estructura(std::string_view tipest) {
    const std::string t(store::recorta(tipest));
    const std::string plano = t.size() >= 2 ? t.substr(t.size() - 2) : t;
    const int ejep = plano == "XY"   ? 2
                     : plano == "XZ" ? 1
                     : plano == "YZ" ? 0
                                     : -1;  // axis normal to the plane
    std::array<bool, 3> tr{true, true, true}, gi{true, true, true};
    if (t.starts_with("EP_NA_")) {
        gi = {};
        if (ejep >= 0) tr[static_cast<std::size_t>(ejep)] = false;
    } else if (t.starts_with("EP_NR_") && ejep >= 0) {
        tr[static_cast<std::size_t>(ejep)] = false;
        for (int i = 0; i < 3; ++i)
            if (i != ejep) gi[static_cast<std::size_t>(i)] = false;
    } else if (t.starts_with("EM_NR_") && ejep >= 0) {
        gi[static_cast<std::size_t>(ejep)] = false;
        for (int i = 0; i < 3; ++i)
            if (i != ejep) tr[static_cast<std::size_t>(i)] = false;
    } else if (t == "EE_NA") {
        gi = {};
    } else if (t == "EP_EF_XY") {
        tr[2] = false;
        gi = {};
    }
    return {tr[0], tr[1], tr[2], gi[0], gi[1], gi[2]};
}

// simbolos_apoyo: the support symbols of a point type code in a structure type.
//   codigo [in] point type code: its last three digits restrain x, y, z (1 translation, 2 rotation, 3 both)
//   tipest [in] the structure type (TIPEST): its plane clears what the structure cannot have
// Returns: the symbols in drawing order ("DGXYZ", "DXYZ", or "DX", "GX", "DY", "GY", "DZ", "GZ").
// Notes:   T and R count the restrained translations and rotations before the plane clears any.
std::vector<std::string_view> simbolos_apoyo(std::int32_t codigo, std::string_view tipest) {
    int digitos = std::abs(codigo) % 1000;
    std::array<bool, 3> tr{}, gi{};  // translations and rotations x, y, z
    for (int i = 2; i >= 0; --i, digitos /= 10) {
        const int d = digitos % 10;
        tr[static_cast<std::size_t>(i)] = d == 1 || d == 3;
        gi[static_cast<std::size_t>(i)] = d == 2 || d == 3;
    }
    const int T = static_cast<int>(std::ranges::count(tr, true)),
              R = static_cast<int>(std::ranges::count(gi, true));
    const std::string t(store::recorta(tipest));
    const std::string clase = t.size() >= 5 ? t.substr(3, 2) : "";
    const std::array<bool, 6> grados = grados_estructura(tipest);
    for (std::size_t i = 0; i < 3; ++i) {
        tr[i] = tr[i] && grados[i];
        gi[i] = gi[i] && grados[3 + i];
    }
    if (T + R == 6 && clase == "NR") return {"DGXYZ"};
    if (T == 3 && (clase == "NA" || clase == "EF")) return {"DXYZ"};
    if (T == 3 && clase == "NR" && std::ranges::none_of(gi, [](bool g) { return g; })) return {"DXYZ"};
    std::vector<std::string_view> r;
    constexpr std::array<std::string_view, 3> kRodillos = {"DX", "DY", "DZ"}, kPlacas = {"GX", "GY", "GZ"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (tr[i]) r.push_back(kRodillos[i]);
        if (gi[i]) r.push_back(kPlacas[i]);
    }
    return r;
}

// RepApoyos = REPresenta los APOYOS: the symbols of one display point.
//   nudo   [in] node label (asked for its kind only in "TOEF" problems)
//   codigo [in] point type code (ITPU): below 1000 no node symbol; 2500 a sphere; 1000..3999 a point of
//               size 2; 4000 and above nothing and the "Tipo de punto" line (ATENCION_NoA)
//   color  [in] palette colour of the node symbol (not above 0: Nudos)
//   area   [in] largest bar section area at the node, model units
//   x, y, z [in] the point
// Blocks:  see the file's header; IESTADO 1 when the node kind cannot be had (nothing drawn).
// Notes:   sphere radius max(2 EscalaPerfiles sqrt(5 area / pi), LongPorPixel), capped for nodes of kind
//          1 and for code 2500; supports (VerApoyos) of size 7 x 1.8 LongPorPixel.
void RepApoyos(std::int32_t nudo, std::int32_t codigo, std::int32_t color, float area, float x, float y,
               float z) {
    const SeleccionRaton& s = seleccion_raton;
    const AjustesDibujo& a = ajustes_dibujo;
    std::int32_t clase_nudo = 0;
    if (store::iguales(store::control_problema.IDPU.vista(), "TOEF")) {
        std::array<std::int32_t, 1> k{};
        std::array<double, 1> nada{};
        if (model::InfNudos(nudo, "TIPN", k, nada, {}) != 0) {
            store::estado_general.IESTADO = 1;
            return;
        }
        clase_nudo = k[0];
    }
    int caras = 12, pilas = 12;
    GLenum estilo = GLU_LINE;
    if (s.solido != 0) {
        caras = s.NCarasSolido;
        pilas = s.PilasEsferas;
        estilo = GLU_FILL;
    } else if (s.puntos != 0) {
        estilo = GLU_POINT;
    } else if (s.alambrico == 0) {
        caras = 6;
    }
    const float lpp = a.LongPorPixel, esc = a.TamanoPerfiles;
    float r = std::max(2.0f * esc * std::sqrt(5.0f * std::max(area, 0.0f) / kPi), lpp);
    if (clase_nudo == 1) r = std::min(r, model::estado_modelo.HAYBNRE == 0 ? 10.0f * lpp : 6.0f * lpp / esc);
    if (codigo == kCodigoEsfera) r = std::min(r, 3.0f * lpp / esc);
    color_gl(color > 0 ? color : paleta.Nudos.numero, s.AlfaTransparencia);
    auto esfera = [&] {
        GLUquadric* q = gluNewQuadric();
        gluQuadricDrawStyle(q, estilo);
        glEnable(GL_NORMALIZE);
        glPushMatrix();
        glTranslatef(x, y, z);
        gluSphere(q, r, caras, pilas);
        glPopMatrix();
        gluDeleteQuadric(q);
    };
    const std::int32_t c = std::abs(codigo);
    if (a.Nudos3D != 0) {
        if (modelo_lineal()) r = std::min(r, 3.0f * lpp / esc);
        esfera();
    } else if (c == kCodigoEsfera) {
        esfera();
    } else if (c >= 1000 && (c <= 3999 || modelo_lineal())) {
        glPointSize(2.0f);
        glBegin(GL_POINTS);
        glVertex3f(x, y, z);
        glEnd();
    } else if (c >= 4000) {
        avisos("ATENCION_NoA", {con_entero(kTipoPuntoApoyo, codigo, 28, 4) + std::string(kNoDefinidoApoyo)});
    }
    if (a.VerApoyos == 0) return;
    const float w = 7.0f * lpp * 1.8f;
    for (const std::string_view simbolo : simbolos_apoyo(codigo, store::control_problema.TIPEST.vista())) {
        if (simbolo.starts_with('G'))
            placa_giro(simbolo[1] - 'X', x, y, z, w);
        else
            SimboloApoyo(simbolo, x, y, z, w);
    }
}

// SimboloApoyo = SIMBOLO de APOYO: one support symbol standing on the negative side of its local z.
//   palabra [in] "DX", "DY", "DZ" roller on the -x, -y, -z side; "DXYZ" pin; "DGXYZ" clamp (their side
//                from EjeVertical and the structure's plane); another word nothing
//   tamano  [in] the size b: pyramid base half-diagonal, model units
void SimboloApoyo(std::string_view palabra, float x, float y, float z, float tamano) {
    const std::string p(store::recorta(palabra));
    const bool rodillo = p == "DX" || p == "DY" || p == "DZ", pasador = p == "DXYZ",
               empotramiento = p == "DGXYZ";
    if (!rodillo && !pasador && !empotramiento) return;
    const double b = tamano;
    const bool eje_y = store::iguales(ajustes_dibujo.EjeVertical.vista(), "EjeY");
    const std::string t(store::recorta(store::control_problema.TIPEST.vista()));
    const std::string plano = t.size() >= 2 ? t.substr(t.size() - 2) : t;
    GLUquadric* q = gluNewQuadric();
    gluQuadricDrawStyle(q, GLU_FILL);
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    glTranslatef(x, y, z);
    if (p == "DX") glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    if (p == "DY") glRotatef(90.0f, -1.0f, 0.0f, 0.0f);
    bool gira = pasador && eje_y;
    if (empotramiento) {
        const bool xy = plano == "XY" || t.ends_with("_X");
        const bool otro = plano == "XZ" || plano == "YZ" || t.ends_with("_Z") || t.ends_with("_Y");
        gira = xy || (!otro && eje_y);
    }
    if (gira) glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    if (rodillo || pasador) {
        relleno_y_aristas(q, paleta.CianoB, paleta.CianoM, prisma, b, 0.0, -b, 0.0);
        if (rodillo) {
            color_gl3(paleta.CianoO);
            tapa(q, b, -b, true);
            color_gl3(paleta.CianoM);
            for (const double sx : {-0.35, 0.35})
                for (const double sy : {-0.35, 0.35}) {
                    glPushMatrix();
                    glTranslated(sx * b, sy * b, -1.25 * b);
                    gluSphere(q, 0.25 * b, 8, 4);
                    glPopMatrix();
                }
        } else {
            relleno_y_aristas(q, paleta.CianoB, paleta.CianoM, prisma, b, b, -1.5 * b, -b);
        }
    } else {
        relleno_y_aristas(q, paleta.CianoB, paleta.CianoM, prisma, b, b, -1.5 * b, 0.0);
        color_gl3(paleta.CianoM);
        tapa(q, b, 0.0, false);
    }
    const double losa = pasador ? 1.5 * b : 1.25 * b;
    color_gl3(paleta.CianoO);
    prisma(q, losa, losa, -1.6 * b, -1.5 * b);
    tapa(q, losa, -1.6 * b, true);
    if (empotramiento) tapa(q, losa, -1.5 * b, false);
    glPopMatrix();
    gluDeleteQuadric(q);
}

}  // namespace view3d

// view3d/primitivas.h: the OpenGL primitives of the model window: points, stippled lines, polygons by
// colour or by value classes, face normals and extruded faces (primitivas.cpp); arrows, the model and
// element axes and the orientation of an element (orientacion.cpp); node and support symbols
// (apoyos.cpp); line arrows, cylinders and circular bars (cilindros.cpp); bars drawn as solids with their
// cross-sections (perfiles.cpp); the shown quantity and the laws of an element (leyes_dibujo.cpp);
// isolines over plane elements (isolineas.cpp). Included through view3d/view3d.h.
//
// Conventions
// - Everything draws into the current context, as a rule while a display list is being compiled, and
//   leaves the matrix stacks as it found them. Coordinates are 32-bit reals in model units, angles handed
//   to OpenGL in degrees, pi taken as 3.14159265359.
// - Colours are palette numbers (paletas.h), 0 no colour. Polygons and quadrics are drawn with the alpha
//   SeleccionRaton.AlfaTransparencia, points and lines without alpha.
// - Drawing model: exactly one of SeleccionRaton.solido, alambrico, puntos, lineal is on ("the line
//   model" below is any state without the other three); it chooses polygon modes, quadric styles and
//   facet counts.
// - A polygon's vertices are one table of leading dimension ld: x of vertex i at i - 1, y at ld + i - 1,
//   z at 2 ld + i - 1 (i = 1..n, n <= ld).
// - Element frame: e1 along the element from its first to its second end, e3 normal to the plane of the
//   element and its auxiliary point K, e2 = e3 x e1; a K with all three coordinates below 1e-8 in
//   magnitude is no K: e2 is then horizontal (e3 up), and for a vertical element e2 is the global Y axis
//   (e3 along e1 x Y). The angles turning the model frame into the element frame are
//   applied as rotations about z (azimuth), then y (elevation), then x (roll).
// - Section outlines: closed polygons of points (y, z) in the section's axes (y across, z up, origin on
//   the element axis), counter-clockwise, stored as a row of y and a row of z of ld entries each (point k
//   at k - 1). A section that cannot enclose an area (area <= 0, a zero side or diameter) is drawn as a
//   plain line along the element.
// - Failures set the state word IESTADO to 1 (the drawing code never clears it) and show their messages;
//   queries of the model that fail have reported themselves.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "store/pi.h"
#include "store/texto.h"

namespace view3d {

using Punto3 = std::array<float, 3>;

inline constexpr float kPi = static_cast<float>(store::kPi);
inline constexpr float kGrados = 180.0f / kPi;  // degrees per radian

// Line stipple patterns of the styles 1..4 (1 solid: no stipple).
inline constexpr std::array<std::uint16_t, 4> kPatronesLinea = {0xFFFF, 0xF0F0, 0xEBAE, 0xCCCC};

// Messages
inline constexpr std::string_view kTipoDePunto = "Tipo de punto: ";  // + kind (I4) + kNoDefinido
inline constexpr std::string_view kNoDefinido = "no definido";
inline constexpr std::string_view kNadaActivado = "Nada activado para polígonos";
inline constexpr std::string_view kErrorProdVec = "Error en ProdVec";
inline constexpr std::string_view kPuntosNoValidos = "Puntos no válidos para producto vectorial";
inline constexpr std::string_view kLineaPoligonoCara = "Linea/polígono/cara = ";
inline constexpr std::string_view kErrorCosDir = "Error en CosDir";
inline constexpr std::string_view kLongitudCeroCosDir =
    "   En cálculo de cosenos directores eje x. Longitud cero";
inline constexpr std::string_view kErrorKAlineado =
    "** ERROR ** En cálculo de cosenos directores de RepElementos3D";
inline constexpr std::string_view kKAlineado = "            Punto auxiliar K alineado con eje x del elemento";
inline constexpr std::string_view kExcesoErrores = "*** Número excesivo de errores. Ver archivo de avisos";
inline constexpr int kMaxErroresMostrados =
    30;  // K-aligned reports shown before the rest only go to the file
inline constexpr std::string_view kTipoPuntoApoyo = "* ATENCION * Tipo de punto ";  // + code cols 28-31
inline constexpr std::string_view kNoDefinidoApoyo = " no definido";
inline constexpr std::string_view kEnRepElems3D = "En RepElems3D. Ver iferr";
inline constexpr std::string_view kCoordenadasIJ = "coorI,coorJ= ";
inline constexpr std::string_view kErrorRepElems3D = "** ERROR ** Error en RepElems3D";
inline constexpr std::string_view kLongitudCero = "   Longitud de la linea cero";
inline constexpr std::string_view kElementoLongitudCero =
    "Elemento    con longitud cero";                            // number cols 10-13
inline constexpr std::string_view kElementoTubo = "Elemento:";  // + I6 + kTuboCero
inline constexpr std::string_view kTuboCero = " tiene longitud cero)";
inline constexpr std::string_view kCurvasNivel = "En Curvas de nivel. Valor de referencia: ";
inline constexpr std::string_view kNoValidoCurvas = " no válido";

// Count of K-aligned reports since the program started (never reset by the program).
struct ErroresOrientacion {
    std::int32_t k_alineado = 0;
};
extern ErroresOrientacion errores_orientacion;

// --- primitivas.cpp: points, lines, polygons, normals, extruded faces ---
// color_gl: the palette colour of a number with an alpha (glColor4f); nothing for a number outside the
// palette. color_gl3: the same without alpha (glColor3f).
void color_gl(std::int32_t color, float alfa);
void color_gl3(std::int32_t color);
// SimboloPunto = SIMBOLO de PUNTO: kinds 1001..1999 one point of the size (0 taken as 0.5); up to 1000
// nothing; 2000 and above nothing and the "Tipo de punto" message (ATENCION).
void SimboloPunto(std::int32_t tipo, std::int32_t color, float tamano, float x, float y, float z);
// LineaPunteada3D = LINEA PUNTEADA 3D: the segment p1-p2, style 1..4, width, a colour at each end.
void LineaPunteada3D(std::int32_t estilo, std::array<std::int32_t, 2> colores, const Punto3& p1,
                     const Punto3& p2, float ancho);
// PoligonosContorno = POLIGONOS por colores de CONTORNO: the polygon filled with a palette colour per
// vertex (nothing when every colour is 0), and its edges of the kind ("peri", "long") when bordes != 0.
void PoligonosContorno(std::span<const std::int32_t> colores, std::span<const float> xyz, int ld, int n,
                       std::int32_t bordes, std::string_view tipo_bordes);
// PoligonosRelleno = POLIGONOS de RELLENO: the polygon coloured by the colour classes of the values at its
// vertices (graded, or in class bands when their classes span more than a third of the classes).
void PoligonosRelleno(std::span<const float> valores, std::span<const float> xyz, int ld, int n,
                      std::int32_t bordes, std::string_view tipo_bordes);
// NormalCara = NORMAL de una CARA: the unit normal of the face p0, p1, p2; (0, 0, 1) for collinear points;
// unchanged, with the "Error en ProdVec" message (SEGUIR), when p1 or p2 coincides with p0.
void NormalCara(const Punto3& p0, const Punto3& p1, const Punto3& p2, Punto3& normal, std::int32_t numero);
// PoligonosExtruidos = POLIGONOS EXTRUIDOS: faces of an extruded body with alpha 0.75, each with its
// normal. vertices and colores are tables caras x nv (face f, entry i at (f - 1) + (i - 1) caras).
void PoligonosExtruidos(int ld, int caras, int nv, std::span<const float> xyz,
                        std::span<const std::int32_t> vertices, std::span<const std::int32_t> colores);
// PolilineaClases = POLILINEA por CLASES de color: a polyline whose points carry class colours, each
// segment graded through the class limits between its ends, in its own style and width.
void PolilineaClases(std::span<const std::int32_t> colores, std::span<const float> xyz, int ld, int n,
                     std::span<const std::int32_t> estilos, std::span<const float> anchos);

// --- orientacion.cpp: arrows, axes and element orientation ---
// Flecha3D = FLECHA 3D: an arrow from p1 (tail) to p2 (tip) of kind "3D", "2D" or "L"; cabeza the head
// length as a fraction of the length, ancho the head radius factor. In the line model tamano is divided
// by 3 in place.
void Flecha3D(std::string_view tipo, const Punto3& p1, const Punto3& p2, float& tamano, float cabeza,
              float ancho, std::int32_t color);
// AngulosElemento = ANGULOS de un ELEMENTO: roll (about x), elevation (about y) and azimuth (about z) that
// turn the model frame into the element's, degrees.
void AngulosElemento(const Punto3& p1, const Punto3& p2, const Punto3& k, std::int32_t elemento,
                     float& giro_x, float& giro_y, float& giro_z);
// CosenosDirectores = COSENOS DIRECTORES: the element frame (columns e1, e2, e3) and the angle of e2
// against the reference vector, degrees.
void CosenosDirectores(const Punto3& p1, const Punto3& p2, const Punto3& k,
                       const std::array<double, 3>& referencia, std::int32_t elemento, float& angulo,
                       std::array<std::array<double, 3>, 3>& marco);
// TroncoCono3D = TRONCO de CONO 3D: a cylinder or frustum from p1 (radius r1) to p2 (radius r2), oriented
// as the arrows; one colour a GLU quadric, two colours graded own faces whose rings start at 45 degrees.
void TroncoCono3D(const Punto3& p1, const Punto3& p2, double r1, double r2, int caras, int pilas,
                  std::int32_t c1, std::int32_t c2);
// EjesModelo = EJES del MODELO: "Modelo" the global axes with their letters into list 2303; "Elementos"
// the small unlabelled axes in the current frame; another word nothing.
void EjesModelo(std::string_view palabra);
// EjesElementos = EJES de los ELEMENTOS: the local axes of one element while EjesLocales is on.
void EjesElementos(std::int32_t elemento);

// --- apoyos.cpp: node and support symbols ---
// RepApoyos = REPresenta los APOYOS: the node symbol of a display point and, while VerApoyos is on, the
// symbols of its restraints.
void RepApoyos(std::int32_t nudo, std::int32_t codigo, std::int32_t color, float area, float x, float y,
               float z);
// SimboloApoyo = SIMBOLO de APOYO: "DX", "DY", "DZ" roller, "DXYZ" pin, "DGXYZ" clamp at the point.
void SimboloApoyo(std::string_view palabra, float x, float y, float z, float tamano);
// simbolos_apoyo: the symbols RepApoyos draws for a point type code in a structure type, in drawing
// order: "DGXYZ", "DXYZ", or rollers "DX", "DY", "DZ" and rotation plates "GX", "GY", "GZ".
[[nodiscard]] std::vector<std::string_view> simbolos_apoyo(std::int32_t codigo, std::string_view tipest);
// grados_estructura: the degrees of freedom DX, DY, DZ, GX, GY, GZ that a structure type (TIPEST) can
// move in: a plane type keeps those of its plane (a plane XY frame DX, DY and GZ).
[[nodiscard]] std::array<bool, 6> grados_estructura(std::string_view tipest);

// --- cilindros.cpp: line arrows, cylinders, circular bars ---
// FlechaLinea: the arrow of a display line of kind 10 (size its shaft diameter, colour its first colour).
void FlechaLinea(const Punto3& p1, const Punto3& p2, float tamano, std::int32_t color);
// CilindroLinea: the cylinder of a display line of kind 11 (radius the size, not scaled).
void CilindroLinea(const Punto3& p1, const Punto3& p2, float tamano, int caras, int pilas,
                   std::array<std::int32_t, 2> colores);
// RepBarraCircular = REPresenta una BARRA CIRCULAR: the bar as a solid circular bar of diameter De (or
// sqrt(20 A / pi) when De or et is 0, at most 30 pixels).
void RepBarraCircular(std::int32_t elemento, std::int32_t tipo_grupo, const Punto3& p1, const Punto3& p2,
                      float area, float De, float et, int caras, int pilas,
                      std::array<std::int32_t, 2> colores, std::array<float, 2> valores);
// CilindroGLU: a cylinder or frustum on the origin along +z; one colour a GLU quadric, two colours
// min(caras, 40) faces graded from the base colour to the top colour, their rings starting at the angle
// inicio (degrees from +x).
void CilindroGLU(double r1, double r2, double altura, int caras, int pilas, std::int32_t c1, std::int32_t c2,
                 double inicio = 0.0);
// linea_simple: a degenerate section: a plain line p1-p2 in the two colours.
void linea_simple(const Punto3& p1, const Punto3& p2, std::array<std::int32_t, 2> colores);

// --- perfiles.cpp: bars as solids with their cross-sections ---
inline constexpr int kLdPerfilesI = 36;  // leading dimension of I, H and T outlines
inline constexpr int kLdPerfiles = 32;   // of the other outlines
// An outline set: up to four outlines, of n[k] points each, in two rows y, z of leading dimension ld.
struct Contornos {
    int ld = kLdPerfiles;
    int numero = 0;                          // outlines used
    std::array<int, 4> n{};                  // points of each
    std::array<std::vector<float>, 4> y, z;  // ld entries each
    float W = 0.0f, H = 0.0f;                // bounding rectangle of the law's section points
};
// RepElems3D = REPresenta ELEMentos 3D: one display line: kind 1 an element with its section, 10 an
// arrow, 11 a cylinder. error 1 (and IESTADO 1) when the line cannot be drawn.
void RepElems3D(std::int32_t elemento, const Punto3& p1, const Punto3& p2, std::int32_t tipo, float tamano,
                std::array<std::int32_t, 2> colores, std::array<float, 2> valores, std::int32_t& error);
// The members of the family (see RepElems3D).
void RepPerfilesE(std::int32_t elemento, const Punto3& p1, const Punto3& p2,
                  std::array<std::int32_t, 2> colores, std::array<float, 2> valores, std::string_view gama);
void RepPerfilIPN(std::int32_t elemento, const Punto3& p1, const Punto3& p2,
                  std::array<std::int32_t, 2> colores, std::array<float, 2> valores, std::string_view gama);
void RepPerfilRECT(std::int32_t elemento, const Punto3& p1, const Punto3& p2, float area, float b, float h,
                   std::array<std::int32_t, 2> colores, std::array<float, 2> valores);
void RepPerfilesTubulares(std::int32_t elemento, const Punto3& p1, const Punto3& p2,
                          std::array<std::int32_t, 2> colores, std::array<float, 2> valores,
                          std::string_view gama);
// Outline builders: the I, H and T outline of an E range (dimensions already scaled; half profile when
// the range begins with "M"), the tapered IPN outlines ("IPNC" two, side by side), the rectangle of 4
// corners or of 16 points (sides cut in four), the two circles of a circular hollow section and the two
// outlines of a hollow rectangle. Each answers 0, or 1 for dimensions that enclose no area.
int perfil_e(std::string_view gama, double b, double h, double h1, double e, double e1, double ez,
             Contornos& c);
int perfil_ipn(std::string_view gama, double b, double h, double h1, double e, double e1, double e2,
               double ez, Contornos& c);
int PerfilRECT(float b, float h, int divisiones, Contornos& c);
int PerfilRECT4(float b, float h, Contornos& c);
int PerfilHC(double R, double et, Contornos& c);
int perfil_rectangular_hueco(double b, double h, double e, Contornos& c);
// RepPerfilExtruido = REPresenta un PERFIL EXTRUIDO: the prism of one outline between pa and pb turned by
// the element's angles and its Beta; colours and values per prism vertex (1..n at pa, n + 1..2n at pb).
void RepPerfilExtruido(const Punto3& pa, const Punto3& pb, const Punto3& k, std::span<const float> y,
                       std::span<const float> z, int n, std::span<const std::int32_t> colores,
                       std::span<const float> valores, std::int32_t elemento, bool cara_a, bool cara_b,
                       bool por_valor);

// --- leyes_dibujo.cpp: the shown quantity of an element and its laws ---
// FactoresDiagramas: the quantity of an element ("SELE" when it is selected or shown, else the shown
// quantity), the law of its diagram, its plane ('y' local xy, 'z' local xz, 'x' for "SELE") and whether
// the value is uniform along it; sets FactoresDiagrama.FactorElemento.
void FactoresDiagramas(std::int32_t elemento, store::Texto<4>& magnitud, store::Texto<4>& ley, char& plano,
                       int& uniforme);
// DatosLeyes: the values of a quantity's law along an element in a load case at npuntos equally spaced
// stations (stresses: section point 1..4, or 0 the larger extreme, -1 the maximum, -2 the minimum over
// the four points); 0 done, 1 no values to be had (zeros).
[[nodiscard]] int DatosLeyes(std::string_view magnitud, std::string_view ley, std::int32_t elemento,
                             std::int32_t caso, int npuntos, std::span<float> valores, int opcion);

// --- isolineas.cpp: isolines over plane elements ---
// CurvasNivel = CURVAS de NIVEL: the isoline of the level of a nodal function of load case 1 ("TEVM-VMN"
// von Mises stress, "EDN-VMN" strain-energy density) over the 4-node plane elements.
void CurvasNivel(std::string_view referencia, float nivel, std::int32_t color, float ancho);
// isolinea_elemento: the isoline of one 4-node element of corners P1..P4 and corner values (line strips
// through the four triangles about its centre).
void isolinea_elemento(const std::array<Punto3, 4>& esquinas, const std::array<float, 4>& valores,
                       float nivel);
// interpolacion_bilineal: the value of the corner values of a 4-node element at its natural coordinates
// (xi, eta), corners 1..4 at (-1, -1), (1, -1), (1, 1), (-1, 1).
[[nodiscard]] float interpolacion_bilineal(const std::array<float, 4>& valores, float xi, float eta);

}  // namespace view3d

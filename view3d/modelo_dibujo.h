// view3d/modelo_dibujo.h: the display model of the model window (points, lines and polygons with their
// labels, values and colours, the four counts and the model box), its build from the analysis model for
// the shown quantity, the element results it shows, the colour classes and value ranges, and the named
// views. Nothing here draws: the model window's drawing reads these arrays. Included through
// view3d/view3d.h.
//
// Conventions
// - Every display array is a named array of the store under the shared prefix "########" (found under
//   every owner prefix), column-major (row first), 1-based, created zero-filled. Type codes: E int32,
//   R float, L logical (int32 0/1), A8 text of 8 characters. Rows: p = 1..NPUN points, l = 1..NLIN
//   lines, q = 1..NPOL polygons (counts in AjustesDibujo); element numbers e = 1..NE run over the groups
//   in group order.
// - Points (one per shown node):
//       NUPU  E  NPUN       node label
//       CPUN  R  NPUN x 3   x y z drawn: COOR + FactorDeformada x (DX DY DZ) when the case has DEnn
//       COPC  R  NPUN x 3   copy of CPUN (numbering and supports read it)
//       PUVI  L  NPUN       visible (every built point true)
//       EPUN  A8 NPUN x 2   1 the label as text "7       ", 2 the value label ("-       " when none)
//       ITPU  E  NPUN       type 1000 k + 100 (rx + 2 gx) + 10 (ry + 2 gy) + (rz + 2 gz), k = ModoNudos,
//                           r/g 1 for a restrained translation/rotation (DX and GZ fixed: 1000 k + 102)
//       ICPU  E  NPUN       palette colour (0 for a restrained node unless DESP colours it)
//       IEPU  R  NPUN       largest section area of the bars ending there (0 none)
//   CPUN, seen as one column after another:
//       | x(1) x(2) .. x(NPUN) | y(1) .. y(NPUN) | z(1) .. z(NPUN) |      x(p) at CPUN[p - 1]
// - Lines (one per shown bar element):
//       LINS  E  NLIN x 3   1 point row of end I, 2 point row of end J, 3 element number e
//       ELIN  A8 NLIN x 3   1 e as text, 2 value label at end I, 3 at end J
//       ITLI  E  NLIN       1 ordinary, 3 restriction not active (coloured GRIS-B)
//       ICLI  E  NLIN x 2   colour at end I, end J
//       IELI  R  NLIN       section area (PROE column 1)
//       VALI  R  NLIN x 2   shown value at end I, end J (0 unless the quantity colours by value)
//       NULI  E  NE         line row of element e, 0 when the element has no line (not trimmed)
// - Polygons (one per shown plane element of n = 4..8 nodes) and the vertex list:
//       IPOL  E  NIPO       point rows of the boundary vertices of every polygon, one after another
//       INPO  E  NPOL x 6   1 n, 2 position in IPOL of the first vertex, 3..6 labels of nodes 1..4
//       EPOL  A8 NPOL x 2   1 e as text, 2 value label
//       ICPO  E  NPOL x 9   colour at node 1..n, column n + 1 at the centre
//       VAPO  R  NPOL x 9   value at node 1..n, column n + 1 at the centre
//       NUPO  E  NE         polygon row of element e, 0 none (not trimmed)
//   Boundary order of a polygon (node numbers of the element, corners 1-4, mid-sides 5-8):
//       4 ---- 7 ---- 3
//       |             |         IPOL(INPO(q,2) ..): 1, 5, 2, 6, 3, 7, 4, 8  (n = 8)
//       8             6                            1, 5, 2, 3, 4           (n = 5)
//       |             |                            1, 2, 3, 4              (n = 4)
//       1 ---- 5 ---- 2
// - Extruded solids (only the drawing of a special design problem makes them, with its points):
//       INPE  E  NSOL x caras x nv   point rows of the vertices of face f of solid s; a face ends at its
//                                    first entry below 1, a face whose first entry is below 1 ends the solid
//       ICPE  E  as INPE             palette colour of each vertex (negative first entry: blended face)
//       ETPE  A8 NSOL                label of each solid
//   That drawing also makes EPUN and ELIN with one column, INPO with two and no PUVI, VALI, VAPO, NULI,
//   NUPO: readers look an optional array or column up before using it.
// - A family whose count is 0 has no arrays; the arrays of a family have exactly count rows after a
//   build (IPOL NIPO entries). LINS(l,1..2) and IPOL hold rows 1..NPUN; NULI(LINS(l,3)) = l.
// - Labels: 8 characters, left-aligned; a number as store::eslir writes it with 6 decimals below 1 in
//   magnitude, 3 below 1000 (below 10000 for PROP) and 1 above, truncated, with no 0 before the point
//   (0.5 is ".500000", 2.5 "2.500", 5000 "5000.0").
// - Colour range: n = NumeroColoresRango classes 0..n - 1 over the n - 2 limits L(1) <= .. <= L(n - 2);
//   class 0 below the range, 1..n - 3 inside, n - 2 at least TolRango above the top (ascending sense);
//   ColorClase: class 0 BLANCO, k = 1..n - 3 palette entry 40 + k, n - 2 GRIS-B, n - 1 NEGRO.
//   Quantity indices of MaxRango and MinRango: 1 GEOM, 2 PROP, 3 MATE, 4 DESP, 5 ESFU, 6 FUNU, 7 REAC,
//   8 TENS, 9 CARG, 10 CATE, 11 REST.
// - Shown element values: the axial force N = -FX of end I (tension positive) for both bar kinds; the
//   other forces of a rigid-jointed bar in the sign of the force laws: (-R(c), +R(c + 6)) for c = 1, 4, 6
//   and (+R(c), -R(c + 6)) for c = 2, 3, 5, R the twelve end forces of ESnn.
// - Failures of the build are shown through store::AVISOS (modes ATENCION, ATENCION_NoA, SEGUIR, ERROR)
//   and leave IESTADO 1 with no display model; store failures go to store::ERRIRR with the routine name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "store/memoria.h"

namespace view3d {

// Display arrays (shared prefix)
inline constexpr store::Nombre kNupu{"NUPU"};
inline constexpr store::Nombre kCpun{"CPUN"};
inline constexpr store::Nombre kCopc{"COPC"};
inline constexpr store::Nombre kPuvi{"PUVI"};
inline constexpr store::Nombre kEpun{"EPUN"};
inline constexpr store::Nombre kItpu{"ITPU"};
inline constexpr store::Nombre kIcpu{"ICPU"};
inline constexpr store::Nombre kIepu{"IEPU"};
inline constexpr store::Nombre kLins{"LINS"};
inline constexpr store::Nombre kElin{"ELIN"};
inline constexpr store::Nombre kItli{"ITLI"};
inline constexpr store::Nombre kIcli{"ICLI"};
inline constexpr store::Nombre kIeli{"IELI"};
inline constexpr store::Nombre kVali{"VALI"};
inline constexpr store::Nombre kNuli{"NULI"};
inline constexpr store::Nombre kIpol{"IPOL"};
inline constexpr store::Nombre kInpo{"INPO"};
inline constexpr store::Nombre kEpol{"EPOL"};
inline constexpr store::Nombre kIcpo{"ICPO"};
inline constexpr store::Nombre kNupo{"NUPO"};
inline constexpr store::Nombre kVapo{"VAPO"};
inline constexpr store::Nombre kInpe{"INPE"};
inline constexpr store::Nombre kIcpe{"ICPE"};
inline constexpr store::Nombre kEtpe{"ETPE"};
// Optional lists of the build (integer, found under any prefix; deleted after one use): node labels and
// element numbers to show. They are sorted and freed of repeats before the walk.
inline constexpr store::Nombre kLinu{"LINU"};
inline constexpr store::Nombre kLiel{"LIEL"};

inline constexpr int kValoresElemento = 9;  // room for the values of one element (LEEKEL)
inline constexpr std::string_view kSinValor = "-       ";

// Messages (texts as shown; "+" marks where a number or name goes)
namespace mensaje_dibujo {
inline constexpr std::string_view kSinResultados = "No hay resultados del análisis";         // ATENCION_NoA
inline constexpr std::string_view kCasoNoDefinido = "Estado de cargas (    ) no definido.";  // case in 19-22
inline constexpr std::string_view kGdlNoValido = "Grado de Libertad (   ) no valido.";  // component in 20-21
inline constexpr std::string_view kFaltaCoor = "Falta información de nudos (COOR)";     // ATENCION_NoA
inline constexpr std::string_view kFaltaNudi = "Falta información de nudos (NUDI)";
inline constexpr std::string_view kFaltaTensiones = "Falta informacion de tensiones (";  // + name + ")   "
inline constexpr std::string_view kDemasiadosNudos = "* ATENCION * Demasiandos nudos (      ) ";  // 33-38
inline constexpr std::string_view kEnLineas = "En asignación de líneas a elementos (MElems)";  // ATENCION_NoA
inline constexpr std::string_view kSinNudos = "No hay nudos del modelo";
inline constexpr std::string_view kFaltaIgru = "Falta informacion de grupos de elementos (IGRU)";  // ERROR
inline constexpr std::string_view kFaltaEsfuerzos = "Falta información de esfuerzos (    )   ";    // SEGUIR
inline constexpr std::string_view kFaltaTensionesElementos =
    "Falta información de tensiones en elementos (";  // + name + ")   ", SEGUIR
inline constexpr std::string_view kFaltaTensionesNudos = "Falta informacion de tensiones en nudos (    )   ";
inline constexpr std::string_view kSinEsfuerzosPlanos = "No hay esfuerzos para Elementos Planos. ";  // SEGUIR
inline constexpr std::string_view kSinTensionesGrupos = "No hay tensiones para Elementos BNR.    ";  // SEGUIR
inline constexpr std::string_view kSinGrupo = "*ERROR* No hay grupo     de elementos    ";  // 21-23, ATENCION
// LEELKG, SEGUIR, three lines each: + e (I6), + M or P (I4), + NPM or NPG (I4)
inline constexpr std::string_view kErrorMaterial = "** ERROR ** en el material del elemento ";
inline constexpr std::string_view kNumeroMaterial = "   Número del material: ";
inline constexpr std::string_view kErrorPropiedades = "** ERROR ** en las propiedades del elemento ";
inline constexpr std::string_view kNumeroPropiedades = "   Número de las propiedades geométricas: ";
inline constexpr std::string_view kSuperior = "   superior al número más alto definido: ";
inline constexpr std::string_view kInferior = "   inferior al número más bajo definido: ";  // + 1 (I4)
// The shown material (CompMate outside 1..8) or section value (CompProp outside 1..22): the material or
// property line of the element, then this + c (I4), then kSuperior + 8 or 22, or kInferior + 1.
inline constexpr std::string_view kPropiedadMostrada = "   Número de la propiedad mostrada: ";
inline constexpr std::string_view kDemasiadasLineas = "Demasiados elementos (lineas)";  // ATENCION_NoA
inline constexpr std::string_view kDemasiadosPoligonos =
    "* ATENCION * Número de elementos (      )";  // 35-40
inline constexpr std::string_view kMaximoPoligonos =
    "             superior al máximo de polígonos (      )";  // 47-52
inline constexpr std::string_view kElementoSinPunto =
    "* ATENCION * Elemento         conectado  ";  // e in 22-27
inline constexpr std::string_view kNudoSinPunto =
    "           a nudo no definido (        ) ";  // label in 32-39
inline constexpr std::string_view kNudosPlano =
    "* ATENCION * Grupo      de elementos planos de      nudos";  // group in 20-23, nodes in 48-51
inline constexpr std::string_view kNudosPlano2 = "             (admitidos de 4 a 8 nudos)";
inline constexpr std::string_view kEnPropiedades =
    " En asignación de propiedades a elementos";  // ATENCION_NoA
// LeelK1, ATENCION_NoA
inline constexpr std::string_view kPropiedadElemento = "Número de propiedad geométrica (";  // + P (I4)
inline constexpr std::string_view kDelElemento = ") del elemento ";                         // + e (I5)
inline constexpr std::string_view kSuperiorMaximo =
    "Superior al máximo número de propiedades geométricas definidas ";  // + NPG (I4)
inline constexpr std::string_view kEnRangoAutomatico = "En asignación colores rango automático (LeelK1)";
// LEEKEL, ATENCION, once per build step
inline constexpr std::string_view kEsfuerzoBnre = "Esfuerzo    no valido. (Elementos BNRE) ";  // c in 9-11
inline constexpr std::string_view kTensionBnre = "Tension     no valida. (Elementos BNRE) ";   // c in 9-11
inline constexpr std::string_view kModoBnre = "Modo no valido. (Elementos BNRE) ";
inline constexpr std::string_view kEsfuerzosPlanos =
    "No hay esfuerzos para Elementos EPTP.   ";                   // + errors file
inline constexpr std::string_view kElementoErrores = "Elemento";  // errors file, list-directed, + NE
inline constexpr std::string_view kTensionPlano = "Tension ";     // + 8-character name + kNoValidaPlano
inline constexpr std::string_view kNoValidaPlano = " no valida. (Elementos EPTP) ";
// RangoUniforme, SEGUIR: kModo + word + kNoValidoRango
inline constexpr std::string_view kModo = "Modo (";
inline constexpr std::string_view kNoValidoRango = ") no válido para Rango Uniforme";
}  // namespace mensaje_dibujo

// The result arrays of one load case that LEEKEL reads (views of the engine's families; an empty span
// when the case has none), with their leading dimensions.
struct ResultadosDibujo {
    std::span<const double> es;  // ESnn, es_k x es_s x NE
    int es_k = 0, es_s = 0;
    std::span<const double> te;  // TEnn, te_k x te_s x NE
    int te_k = 0, te_s = 0;
    std::span<const double> tn;  // TNnn, tn_k x NU
    int tn_k = 0;
    std::span<const std::int32_t> nudi;  // NUDI, label -> internal node
};

// --- modelo_dibujo.cpp: the display arrays ---
// BorraModelo = BORRA el MODELO de dibujo: deletes the point, line, polygon and solid families, counts 0.
void BorraModelo();
// MCajaCentro = Modelo: CAJA y CENTRO: the model box from CPUN (nothing when CPUN does not exist).
void MCajaCentro();
// texto_entero: an integer left-aligned in 8 characters ("12      ").
[[nodiscard]] store::Texto<8> texto_entero(std::int32_t valor);
// texto_valor: a value label (6 decimals below 1, 3 below `limite`, 1 above); 1 when eslir failed.
[[nodiscard]] int texto_valor(float valor, float limite, store::Texto<8>& texto);

// --- rangos.cpp: colour classes and value ranges ---
// RangoUniforme = RANGO UNIFORME: the limits spread between two extremes, remembered per quantity, or
// restored with "Recu" + the quantity.
void RangoUniforme(double maximo, double minimo, double factor, std::string_view modo);
// ClaseColor = CLASE de COLOR: the class of a value and the palette colour of that class.
void ClaseColor(float valor, std::int32_t& color, std::int32_t& clase, std::span<const float> limites,
                std::span<const std::int32_t> colores, int n, int sentido);
// PaletaRangos = PALETA de RANGOS: palette entries 41.. and ColorClase from the colour or grey ramp.
void PaletaRangos();
// indice_magnitud: the quantity index 1..11 of a 4-character word, 0 for another word.
[[nodiscard]] int indice_magnitud(std::string_view magnitud);

// --- resultados_elementos.cpp: element results for display ---
// LEEKEL = LEE K ELemento: the shown force or stress values of element e at its ends, or at its nodes
// and centre; the extremes of its law along a bar when `leyes` is on.
void LEEKEL(std::string_view magnitud, const ResultadosDibujo& r, std::int32_t elemento, int clase,
            std::int32_t caso, int comp_esfu, int comp_tens, float factor, int& aviso,
            std::span<float> valores, int& cuenta, std::span<const std::int32_t> nudos, int leyes);

// --- construccion.cpp: the display model from the analysis model ---
// CreaModeloDibujo = CREA el MODELO de DIBUJO: the display model of the shown quantity; IESTADO 1 and no
// display model on failure.
void CreaModeloDibujo();

// --- vistas.cpp: named views ---
// VistasPredefinidas = VISTAS PREDEFINIDAS: the camera of the named view (chosen from the model's shape
// when none is set), the framed area and the view parameters.
void VistasPredefinidas();

// --- preparacion.cpp: the build half of the model drawing ---
// PreparaModelo = PREPARA el MODELO: the load-time defaults after a model load, the display model and
// the named view; nothing is drawn.
void PreparaModelo();
// AplazaModelo = APLAZA el MODELO: the part of PreparaModelo that cannot wait when the build is put off.
void AplazaModelo();
// conecta_modelo: fills the model reader's hooks of the view (IniEscalaCargas, levanta_modelo_nuevo).
void conecta_modelo();

}  // namespace view3d

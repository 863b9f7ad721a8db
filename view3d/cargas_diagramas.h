// view3d/cargas_diagramas.h: the loads of the shown case drawn into display list 2311 (cargas_dibujo.cpp),
// the reactions and nodal forces as arrows and arcs and the diagrams along the bars drawn into list
// 2312 (diagramas.cpp), with their scale factors. Included through view3d/view3d.h.
//
// Conventions
// - Every symbol is an arrow (Flecha3D, kind "3D") or an arc of 15 arrow segments; its length is the
//   value times the scale factor of its kind; the scale makes the largest symbol of a kind a fixed
//   fraction of TamanoModelo, and a shorter one is lengthened to stay visible at the drawing's view
//   (largo_visible). Loads, reactions and nodal forces take the load colour ColorCargas (their
//   magnitude is in their length); diagrams the classes of the shown quantity's range.
// - Component names: nodal loads (global axes) "FX" .. "MZ", element point loads (local axes) "Fx" ..
//   "Mz", distributed loads "qx" .. "mz", self weight "VGRA".
// - Arcs: angle step 0.3365992128846429 rad (135/7 degrees) times the sign of the value, from angle 0;
//   "MX" (and "Mx") points (0, r cos t, r sin t) with t decreasing, "MY" (r cos t, 0, r sin t) and "MZ"
//   (r cos t, r sin t, 0) with t increasing; segments 1..14 without head, 15 a cone only.
// - Diagrams: 21 stations per bar (2 for a uniform quantity drawn solid), in the element frame (x along
//   the bar from its first node); ordinates along local y, or along local z for the plane 'z'.
// - Element-load types: 1 point, 2 uniform, 3 rising, 4 falling, 5 trapezoidal (forces only), 6 a pair
//   of end values drawn 0.05 L inside the element.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace view3d {

// Scales of the load drawing (recomputed by every RepCargas; 1e20 for a kind without loads).
struct FactoresCargas {
    float FactorFuerzaNudo = 0.0f;        // "FX" "FY" "FZ": nodal forces
    float FactorMomentoNudo = 0.0f;       // "MX" "MY" "MZ": arc radius per unit of nodal moment
    float FactorFuerzaPuntual = 0.0f;     // "Fx" "Fy" "Fz": element point forces
    float FactorMomentoPuntual = 0.0f;    // "Mx" "My" "Mz": element point moments
    float MaximoRepartida = 0.0f;         // largest distributed force (offset of axial loads)
    float FactorRepartida = 0.0f;         // "qx" "qy" "qz": distributed forces
    float FactorMomentoRepartido = 0.0f;  // "mx" "my" "mz": distributed moments
    float FactorPesoPropio = 0.0f;        // "VGRA": self weight
    float FactorActual = 0.0f;            // the symbol being drawn: its scale times its case's factor
};
extern FactoresCargas factores_cargas;

// Scales of the reactions and nodal forces (recomputed at every drawing).
struct FactoresFuerzas {
    float FactorFuerzaNudos = 0.0f;   // force components
    float FactorMomentoNudos = 0.0f;  // moment components
    float UmbralFuerzas = 1e-6f;      // relative floor of the scale divisors
};
extern FactoresFuerzas factores_fuerzas;

// Ordinate factors of the diagrams.
struct FactoresDiagrama {
    float FactorDiagrama = 0.0f;  // of the current drawing
    float FactorElemento = 0.0f;  // of the element being drawn (FactorDiagrama times its drawing sign)
    float EscalaDibujada = 0.0f;  // FactorDiagrama when the last drawing drew ordinates (linear or solid
                                  // diagrams), else 0: the scale the model window's title states
};
extern FactoresDiagrama factores_diagrama;
// True when the diagrams of the next drawing ("Activos") draw ordinates, whose scale the title states.
bool diagramas_con_ordenadas();

// A value written on a diagram (ValoresDiagramas): its element, station (0 .. n - 1, kEstacionMedia for
// the one value of a constant law), the node of an end value (0 inside the bar), its place in model
// coordinates and its text.
struct RotuloDiagrama {
    std::int32_t elemento = 0;
    int estacion = 0;
    std::int32_t nudo = 0;
    std::array<float, 3> punto{};
    std::string texto;
};
// The values the last RepDiagramas wrote, in the order written.
extern std::vector<RotuloDiagrama> rotulos_diagramas;
inline constexpr int kEstacionMedia = -1;  // the middle of the bar

inline constexpr int kArcoSegmentos = 15;
inline constexpr double kPasoArco = 0.3365992128846429;  // rad
inline constexpr int kEstacionesDiagrama = 21;

namespace mensaje_diagramas {
inline constexpr std::string_view kEnValsExtsCN = "En ValsExtsCN";                // ATENCION_NoA, IESTADO 1
inline constexpr std::string_view kEnFactoresRepCargas = "En FactoresRepCargas";  // + component line
inline constexpr std::string_view kComponente = "   Componente: ";
inline constexpr std::string_view kTipoCarga = "Tipo de carga de elemento no válido: ";  // + type, SEGUIR
inline constexpr std::string_view kEnRepFuerzasNudos = "En RepFuerzasNudos";  // ATENCION_NoA, IESTADO 1
inline constexpr std::string_view kEnValsExtsFN = "En ValsExtsFN";            // ATENCION_NoA, IESTADO 1
inline constexpr std::string_view kErrorDiagramas = "** ERROR ** en representación de Diagramas";  // SEGUIR
inline constexpr std::string_view kEnFactoresDiagramas = "En FactoresDiagramas";              // ATENCION_NoA
inline constexpr std::string_view kTipoElemento = "Tipo de elemento sin tensiones: ";         // + kind word
inline constexpr std::string_view kMagnitudNoValida = "Magnitud no válida para diagramas: ";  // + quantity
inline constexpr std::string_view kLeyesNoCalculadas =
    "En DatosLeyes: Leyes de esfuerzos no calculadas. Se calculan";
inline constexpr std::string_view kTensionesNoCalculadas =
    "En Datos leyes; Tensiones no calculadas. Se calculan ahora";
inline constexpr std::string_view kEsfuerzosTipo = "En DatosLeyes. Leyes de esfuerzos tipo: ";  // + law +
inline constexpr std::string_view kTensionesTipo = "En Datos Leyes: Tensiones tipo: ";          // + law +
inline constexpr std::string_view kFuncionesTipo = "En DatosLeyes: Funciones tipo: ";  // + quantity +
inline constexpr std::string_view kNoImplementadas = " no implementadas";
}  // namespace mensaje_diagramas

// --- cargas_dibujo.cpp: loads ---
// RepCargas = REPresenta las CARGAS: the loads of CasoMostrado into list 2311 (a combined case as its
// simple cases times their factors; an envelope case empties the list); nothing while VerCargas is off.
void RepCargas();
// RepCargasNudos = REPresenta las CARGAS en NUDOS: the nodal load of one node in one simple case.
void RepCargasNudos(std::int32_t nudo, std::int32_t caso, double factor);
// RepCargasElementos = REPresenta las CARGAS en ELEMENTOS: the element loads of one element in one case.
void RepCargasElementos(std::int32_t elemento, std::int32_t caso, double factor);
// FactoresRepCargas: the scale and direction letter of a component name ("FX" .. "VGRA"); 1 for an
// unknown name (reported, the outputs unchanged).
[[nodiscard]] int FactoresRepCargas(std::string_view componente, float& factor, char& direccion);

// --- diagramas.cpp: diagrams, reactions and nodal forces ---
// RepDiagramas = REPresenta los DIAGRAMAS: the diagrams of the shown quantity in a style
// ("LineasGraduadas", "DiagramasLineales", "DiagramasSolidos" or "Activos") into list 2312; reactions
// and nodal forces for "REAC" and "FUNU". With ValoresDiagramas each bar's values at its ends and at the
// peaks of its law are written (estaciones_rotuladas), an end value once at a node where the bars
// meeting give the same text, and a value left out where it would overlap one written before
// (elements in order, in each the first end, the second, then the peaks).
void RepDiagramas(std::string_view estilo);
// estaciones_rotuladas: the stations of a law whose values are written: the first and the last, then
// each interior station where the law turns from rising to falling or back, in order; a constant law
// gives kEstacionMedia alone.
[[nodiscard]] std::vector<int> estaciones_rotuladas(std::span<const float> valores);
// texto_valor_diagrama: a diagram value as written: three significant figures ("12", "-8.5", "0.0105"), whole
// numbers from 1000 to 999999, an exponent beyond; "0" when its magnitude is at most a millionth of
// referencia.
[[nodiscard]] std::string texto_valor_diagrama(double valor, double referencia);
// factor_deformada_automatico: the whole amplification of the displacements that draws the largest
// translation of the drawn nodes in the case as a tenth of TamanoModelo, from 1 to maximo; 0 without
// results, when a node's displacements cannot be had or when no node moves.
[[nodiscard]] int factor_deformada_automatico(std::int32_t caso, int maximo);
// RepFuerzasNudos = REPresenta las FUERZAS en NUDOS: the chosen component of the reactions or nodal
// forces of one case at every drawn, unselected node, into the open list.
void RepFuerzasNudos(std::int32_t caso);

}  // namespace view3d

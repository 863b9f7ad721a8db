// catalogues/propiedades_seccion.h: cross-section properties computed from the design variables (thin-walled
// profile polygons with shear centre and warping, parametric reinforced-concrete sections). Included by
// catalogues/catalogues.h; other folders include that.
//
// Conventions
// - Plane axes y (across the section), z; angles counter-clockwise from y towards z, radians. Four axis
//   systems: reference (Yo, Zo), in which the polygon is given; calculation (Yc, Zc), origin (y0, z0) and
//   angle theta in reference axes; centroidal (Yg, Zg), parallel to the calculation axes; principal central
//   (Y, Z), at BETA from Yg. A second moment is named after the axis it is taken about: IYO = integral of
//   z^2 over the area, IZO = integral of y^2, IYOZO = integral of y z.
// - Thin-walled polygon: n points joined by m straight plates of constant thickness t, each a rectangle
//   t x L centred on its segment (nothing added at the joints). The profile polygons have 6 points and 5
//   plates. The shear-centre step needs a tree: plate points in 1..n, no plate from a point to itself,
//   m = n - 1 and every point reached (no closed cell, no isolated point).
// - Lengths are in the units of the design variables. Constants: pi = 3.14159265359, pi/2 =
//   1.570796326795, pi/4 = 0.7853981633975, the plate factor 1/12 taken as 0.0833333358168602, tolerance
//   1e-8 for lengths, areas and products of inertia.
// - Property-from-variable law of design property d, term j (design-problem arrays, program prefix):
//       t(j) = FACP(d, j) * VDIS(INVP(d, j)) ** EXVP(d, j)      in double precision
//   INVP, FACP, EXVP are (rows x columns), entry (d, j) at [(d - 1) + (j - 1) rows]. A term whose variable is
//   negative with a non-integer exponent, or whose value is not finite, is a domain error of the routine
//   (message and ERRIRR); a variable number outside VDIS is one too unless the factor is 0 (term 0).
// - Result rows (layout (row, column) at [(row - 1) + (column - 1) rows], rows = NPD of the first call):
//       column  PROPEP (Y,Z)  PROPEG (Yg,Zg)  PROPER (Yo,Zo)  PROPEC (Yc,Zc)
//        1      A             A               A               A
//        2, 3   shear areas: 0
//        4      IX            IX              IX              IX       (0 unless the torsion step runs)
//        5      IY            IYG             IYO             IYC
//        6      IZ            IZG             IZO             IZC
//        7      0             IYZG            IYOZO           IYZC
//        9..12  WYPOS WYNEG WZPOS WZNEG (PROPEP only, else 0); 8 and 13: 0
//        14,15  radii sqrt(I/A) of columns 5 and 6
//        16,17  shear centre (y, z) in that system (PROPEP: relative to G in principal axes)
//   PROAUX: 1-2 YGO, ZGO; 3-4 YGC, ZGC; 5 integral of z; 6 integral of y (reference axes); 7 BETA; 8 ISECY;
//   9 ISECZ; 10 ISEC. Columns of a step that was not ordered hold 0.
// - Principal axes: when |IYZG| <= 1e-8 BETA = 0, IY = IYG, IZ = IZG. A section modulus whose extreme
//   coordinate is within 1e-8 of 0 is 0; a shear-centre coordinate whose inertia is 0 is 0.
// - PROE (shared, NPG x 22) receives, for law kind "VL_M", A, Ay, Az, Iy, Iz from PROPEP and as Wy and Wz
//   the smaller magnitude of each pair of section moduli (positive); for "VARS" A, 0, 0, Ix, Iy, Iz.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "store/memoria.h"
#include "store/pi.h"
#include "store/texto.h"

namespace catalogues {

using store::kPi;                                       // pi of the section routines
inline constexpr double kMedioPi = 1.570796326795;      // pi/2
inline constexpr double kCuartoPi = 0.7853981633975;    // pi/4
inline constexpr double kDoceavo = 0.0833333358168602;  // 1/12 of the plate moments (single precision)
inline constexpr double kToleranciaSeccion = 1e-8;      // lengths, areas, products of inertia

inline constexpr int kPuntosPerfil = 6;            // points of a profile polygon
inline constexpr int kPlacasPerfil = 5;            // plates of a profile polygon
inline constexpr int kPuntosTension = 10;          // stress points of the work block
inline constexpr int kColumnasPropiedades = 17;    // columns of PROPEP, PROPEG, PROPER, PROPEC
inline constexpr int kColumnasAuxiliares = 10;     // columns of PROAUX
inline constexpr int kSlotsOrdenes = 5;            // slots of ORDPRO made by MPROEV
inline constexpr int kValoresSeccionHormigon = 7;  // capacity of EDATSEC_H's vector

// TrabajoSecciones: the thin-walled polygon of the design property last prepared by DATPER, read by the
// calculator and by the member checks. One instance; reinicia_trabajo_secciones sets it to zeros.
struct TrabajoSecciones {
    std::array<std::int32_t, kPlacasPerfil> inicio_placa{};  // point at which plate i starts, 1..6
    std::array<std::int32_t, kPlacasPerfil> fin_placa{};     // point at which plate i ends, 1..6
    std::array<double, kPuntosPerfil> y_punto{};             // y of points 1..6, reference axes
    std::array<double, kPuntosPerfil> z_punto{};             // z of points 1..6, reference axes
    std::array<double, kPlacasPerfil> espesor{};             // thickness of plates 1..5
    std::array<double, 6> ejes_calculo{};  // y0, z0, theta of the calculation axes (DATPER: 0, 0, 0), then
                                           // YGO, ZGO and BETA of the last section computed by MPPROP
    std::array<double, kPuntosTension> y_tension{};  // y of stress points 1..10, reference axes
    std::array<double, kPuntosTension> z_tension{};  // z of stress points 1..10 (6, 6, 8, 10 per type)
    store::Texto<8> ejes_puntos;                     // axis system of the stress points: "SEJREF  "
};
extern TrabajoSecciones trabajo_secciones;
void reinicia_trabajo_secciones();

// --- Store arrays ---
// Design problem (program prefix "Pontrek ", made by the design-problem reader)
inline constexpr store::Nombre kNumeroPropiedadesDiseno{"NPD"};  // E, 1: design properties
inline constexpr store::Nombre kTipoLey{"TIPV"};                 // A4, NPD: law kind ("VL_M", "VARS", ...)
inline constexpr store::Nombre kTipoSeccion{"TIPP"};             // A4, NPD: section type
inline constexpr store::Nombre kVariablesLey{"INVP"};            // E, rows x terms: variable of each term
inline constexpr store::Nombre kFactoresLey{"FACP"};             // R, as INVP: factor of each term
inline constexpr store::Nombre kExponentesLey{"EXVP"};           // R, as INVP: exponent of each term
inline constexpr store::Nombre kVariablesDiseno{"VDIS"};         // D, variables: the current design
// Property sets of the model (shared "########")
inline constexpr store::Nombre kPropiedadesGeometricas{"PROE"};  // D, NPG x 22
// Results of the calculator (current prefix, kept)
inline constexpr store::Nombre kPropiedadesPrincipales{"PROPEP"};  // D, NPD x 17: principal axes
inline constexpr store::Nombre kPropiedadesCentroide{"PROPEG"};    // D, NPD x 17: centroidal axes
inline constexpr store::Nombre kPropiedadesAuxiliares{"PROAUX"};   // D, NPD x 10
// Made and deleted by each MPPROP call
inline constexpr store::Nombre kPropiedadesReferencia{"PROPER"};  // D, 17: reference axes
inline constexpr store::Nombre kPropiedadesCalculo{"PROPEC"};     // D, 17: calculation axes
inline constexpr store::Nombre kOrdenesPropiedades{"ORDPRO"};     // A4, 5: order words (MPROEV's life)
// Work arrays of MPPROP, created in this order and deleted in the reverse one
inline constexpr store::Nombre kLongitudPlacas{"LONE"};  // D, m: plate lengths
inline constexpr store::Nombre kAreaPlacas{"AREE"};      // D, m: plate areas
inline constexpr store::Nombre kAnguloPlacas{"ALFE"};    // D, m: plate direction angles
inline constexpr store::Nombre kSectorialG{"ASPE"};      // D, n: sectorial coordinate, pole G, origin point 1
inline constexpr store::Nombre kSectorialNormal{"ASNP"};      // D, n: normalised sectorial coordinate
inline constexpr store::Nombre kMomentosSectoriales{"MESP"};  // D, m x 2: static moments at start, end
inline constexpr store::Nombre kOrdenPlacas{"ORDE"};          // E, m x 2: points of the k-th plate traversed
inline constexpr store::Nombre kIncidencias{"INCO"};          // E, m x 2: oriented points of each plate
inline constexpr store::Nombre kPuntosPrincipales{"COPR"};    // D, n x 2: points in principal axes
inline constexpr store::Nombre kPuntosCortante{"COCE"};       // D, n x 2: points from the shear centre
inline constexpr store::Nombre kPuntoAlcanzado{"ESTN"};       // E, n: 1 when reached
inline constexpr store::Nombre kGradoPunto{"GRAD"};           // E, n: plate ends at the point
inline constexpr store::Nombre kSumadasPunto{"KNUD"};         // E, n: plates summed at the point
inline constexpr store::Nombre kMomentoPunto{"SOMN"};         // D, n: static moment carried into the point
inline constexpr store::Nombre kPlacaSumada{"KELE"};          // E, m: 1 when summed
inline constexpr store::Nombre kOrdenRecorrido{"PUNT"};       // E, m: plate numbers in traversal order
inline constexpr store::Nombre kPlacaColocada{"TOCA"};        // L, m: placed by the traversal
inline constexpr store::Nombre kEsquinasYRef{"CYOE"};  // D, m x 2 x 2: corner y (plate, end, face), ref.
inline constexpr store::Nombre kEsquinasZRef{"CZOE"};  // D, m x 2 x 2: corner z, reference axes
inline constexpr store::Nombre kEsquinasYPri{"CYES"};  // D, m x 2 x 2: corner y, principal axes
inline constexpr store::Nombre kEsquinasZPri{"CZES"};  // D, m x 2 x 2: corner z, principal axes

// --- Messages (errors file unless said otherwise; the routines' headers say which and when) ---
namespace mensaje_sec {
// DATPER, EDATSEC_H, EPPROP_H: unknown section type, three lines (the third "   (" + type + the end).
inline constexpr std::string_view kTipoAcceso = " ** ERROR ** Se ha intentado acceder a la";
inline constexpr std::string_view kTipoDatper = "   subrutina DATPER con un tipo de perfil";
inline constexpr std::string_view kTipoDatsec = "   subrutina datsec_h con un tipo de perfil";
inline constexpr std::string_view kTipoEpprop = "   subrutina epprop_h con un tipo de perfil";
inline constexpr std::string_view kTipoAbre = "   (";
inline constexpr std::string_view kTipoFinDatper = ") no implementado ó incorrecto";
inline constexpr std::string_view kTipoFinHormigon = ") no implementado incorrecto";
// Law terms: kDominio; kTermino + property, term, variable number, value, exponent.
inline constexpr std::string_view kDominio = " ** ERROR ** Término de la ley de propiedades sin valor real";
inline constexpr std::string_view kTermino = "   Propiedad, término, variable, valor, exponente:";
// The law's arrays have fewer rows or terms than the section type needs: kLeyCorta + property, terms.
inline constexpr std::string_view kLeyCorta = " ** ERROR ** Faltan términos en la ley de la propiedad";
// PROPIF
inline constexpr std::string_view kIncidencias = " ** ERROR ** Incidencias cero o iguales";
inline constexpr std::string_view kEspesoresCero = " ** ERROR **   Todos los espesores son cero";
inline constexpr std::string_view kYCero = " ** ERROR **   Todos las coordenadas y cero";
inline constexpr std::string_view kZCero = " ** ERROR **   Todos las coordenadas z cero";
inline constexpr std::string_view kAreaNula = "Error  **** Area nula *****";
// PROPIC: the polygon is not a tree.
inline constexpr std::string_view kNoArbol =
    " ** ERROR ** La sección no es un árbol de placas (celda cerrada o punto aislado)";
// TRCOOR: four lines.
inline constexpr std::string_view kTransformacion = " ** ERROR ** Transformación de coordenadas.";
inline constexpr std::string_view kDireccion = "    Dirección de transformación incorrecta.";
inline constexpr std::string_view kPosiblesD = "    Valores posibles:    \"D\"  (directa)";
inline constexpr std::string_view kPosiblesI = "                         \"I\"  (inversa)";
// MPPROP order step (OPPROP): unknown word: kErrorOrden; kOrden + word + kNoDefinida. No order given:
// kErrorSinOrden; kSinOrden.
inline constexpr std::string_view kErrorOrden = "** ERROR **";
inline constexpr std::string_view kOrden = "   Orden * ";
inline constexpr std::string_view kNoDefinida = " * no definida";
inline constexpr std::string_view kErrorSinOrden = " **ERROR** ";
inline constexpr std::string_view kSinOrden = "   No se ha dado ninguna orden";
// MPROEV: the design arrays do not cover the property sets: kSinCobertura + NPG, entries of TIPV,
// rows of PROPEP.
inline constexpr std::string_view kSinCobertura = " ** ERROR ** Propiedades de diseño y conjuntos distintos:";
// MPPROP: a design property beyond the rows of PROPEP: kFueraDeResultados + property, rows.
inline constexpr std::string_view kFueraDeResultados = " ** ERROR ** Propiedad de diseño sin fila en PROPEP:";
// MPROE_H: a design property beyond the rows of PROE: kFueraDeProe + property, rows.
inline constexpr std::string_view kFueraDeProe = " ** ERROR ** Propiedad de diseño sin fila en PROE:";
}  // namespace mensaje_sec

// The polygon a routine works on (views of the caller's arrays; n = y.size(), m = espesor.size()).
struct PoligonoSeccion {
    std::span<const double> y, z;               // n point coordinates, reference axes
    std::span<const std::int32_t> inicio, fin;  // m plate start and end points, 1..n
    std::span<const double> espesor;            // m plate thicknesses
};
// poligono_trabajo: the polygon held in the work block.
[[nodiscard]] PoligonoSeccion poligono_trabajo(const TrabajoSecciones& t);

// The calculation axes in reference axes.
struct EjesCalculo {
    double y0 = 0, z0 = 0, theta = 0;  // origin and angle (radians)
};

// What PROPIF gives (doubles; meaning in Conventions).
struct PropiedadesFlexion {
    double A = 0;                                       // area
    double YGO = 0, ZGO = 0;                            // centroid, reference axes
    double IYO = 0, IZO = 0, IYOZO = 0;                 // about the reference axes
    double SY = 0, SZ = 0;                              // integral of z (about Yo) and of y (about Zo)
    double YGC = 0, ZGC = 0;                            // centroid, calculation axes
    double IYC = 0, IZC = 0, IYZC = 0;                  // about the calculation axes
    double IYG = 0, IZG = 0, IYZG = 0;                  // about the centroidal axes
    double IY = 0, IZ = 0, BETA = 0;                    // principal moments and angle of Y from Yg
    double WYPOS = 0, WYNEG = 0, WZPOS = 0, WZNEG = 0;  // principal section moduli
    double RY = 0, RZ = 0, RYO = 0, RZO = 0, RYC = 0, RZC = 0, RYG = 0, RZG = 0;  // radii of gyration
};
// PROPIF's work arrays (store views of MPPROP, or a test's own): m, n x 2 and m x 2 x 2 long.
struct TrabajoFlexion {
    std::span<double> LONE, AREE, ALFE;  // per plate: length, area, angle in [-pi/2, pi/2]
    std::span<double> COPR;              // points in principal axes, (point, y|z)
    std::span<double> CYOE, CZOE;        // plate face corners (plate, end, face), reference axes
    std::span<double> CYES, CZES;        // the same in principal axes
};

// What PROPIC gives.
struct PropiedadesCortante {
    double ISECY = 0, ISECZ = 0;  // integrals of omega y and omega z, pole G, principal axes
    double YCEC = 0, ZCEC = 0;    // shear centre, principal axes from G
    double YCECO = 0, ZCECO = 0;  // shear centre, reference axes
    double YCECC = 0, ZCECC = 0;  // shear centre, calculation axes
    double YCECG = 0, ZCECG = 0;  // shear centre, centroidal axes (Yg, Zg)
    double ISEC = 0;              // warping constant: integral of the normalised omega squared
};
// PROPIC's work arrays: n, n x 2, m and m x 2 long (int32 for E and L arrays).
struct TrabajoCortante {
    std::span<double> COPR, COCE, ASPE, ASNP, SOMN, MESP;
    std::span<std::int32_t> ESTN, TOCA, INCO, PUNT, ORDE, GRAD, KNUD, KELE;
};

// --- pared_delgada.cpp: coordinate transformation and flexural properties ---
// TRCOOR = TRansformación de COORdenadas: "D" (y, z) from (yl, zl) given in axes of origin (y0, z0) and
// angle a; "I" (yl, zl) from (y, z). Another first character: four lines, nothing changed.
void TRCOOR(double& y, double& z, double a, double y0, double z0, double& yl, double& zl,
            std::string_view direccion);
// PROPIF = PROPIedades de Flexión: area, centroid, moments in four axis systems, principal axes, face
// corners, section moduli and radii of a thin-walled polygon; listing on IUSAL when imprime.
[[nodiscard]] int PROPIF(const PoligonoSeccion& p, const EjesCalculo& ejes, bool imprime,
                         const TrabajoFlexion& w, PropiedadesFlexion& r);
// es_arbol: whether the polygon's plates join all its points into one tree.
[[nodiscard]] bool es_arbol(const PoligonoSeccion& p);

// --- pared_delgada_cortante.cpp: shear centre and warping ---
// PROPIC = PROPIedades de Cortante: sectorial coordinates, shear centre, warping constant and sectorial
// static moments of a tree polygon after PROPIF; listing on IUSAL when imprime.
[[nodiscard]] int PROPIC(const PoligonoSeccion& p, const EjesCalculo& ejes, const PropiedadesFlexion& f,
                         std::span<const double> AREE, bool imprime, const TrabajoCortante& w,
                         PropiedadesCortante& r);

// --- propiedades_perfiles.cpp: the law of the design problem and the profile polygons ---
// The law arrays found in the store (views: a loan until the next call that may move arrays).
struct LeyDiseno {
    std::span<const std::int32_t> INVP;
    std::span<const float> FACP, EXVP;
    std::span<const double> VDIS;
    std::span<const store::Texto<4>> TIPP;
    int filas = 0, terminos = 0;  // rows and columns of INVP (FACP and EXVP alike)
};
// busca_ley: finds INVP (and its shape), VDIS, FACP, EXVP and TIPP; 1 when one is missing (reported by
// the store).
[[nodiscard]] int busca_ley(LeyDiseno& ley);
// termino_ley: term j of design property d; 1 (message, no ERRIRR) for a domain error.
[[nodiscard]] int termino_ley(const LeyDiseno& ley, int d, int j, double& valor);
// DATPER = DATos de PERfil: the polygon, thicknesses and stress points of design property d in the work
// block, by its profile type ("DTDS", "DTSS", "DTAT", "ZETA").
void DATPER(int d);
// dimensiones_pared_delgada: the dimensions D(1)..D(n) of a section type (TIPP, compared exactly) that
// DATPER draws, two law terms each (DTDS 4, DTSS 6, DTAT and ZETA 10); 0 for any other type: the types a
// law "VL_M" may give dimensions to are those with dimensions.
[[nodiscard]] int dimensiones_pared_delgada(std::string_view tipo);

// --- propiedades.cpp: the section-property calculator ---
// The four flags of the order words.
struct OrdenesPropiedades {
    bool flexion = false, cortante = false, torsion = false, imprime = false;
};
// OPPROP = Ordenes de Propiedades: decodes the order words; 0 done, 1 unknown word or no order (reported).
[[nodiscard]] int OPPROP(std::span<store::Texto<4>> ordenes, OrdenesPropiedades& o);
// MPPROP = Memoria de PROPiedades: the properties of design property d by the words of ORDPRO into its
// rows of PROPEP, PROPEG and PROAUX.
void MPPROP(int d);
// MPROEV = Modifica PROE por Variables: every property set of law kind "VL_M" from its computed section.
void MPROEV();

// --- propiedades_hormigon.cpp: parametric reinforced-concrete sections ---
// EDATSEC_H = Entrada de DATos de SECción de Hormigón: the 5, 7, 4 or 3 values of design property d by its
// section type ("VHSR", "VHST", "PHSR", "PHSC"); 0 done, 1 failed (reported, vector unchanged).
[[nodiscard]] int EDATSEC_H(int d, std::span<double> valores);
// valores_hormigon: the values D(1)..D(n) of a section type (TIPP, compared exactly) that EDATSEC_H reads,
// one law term each (VHSR 5, VHST 7, PHSR 4, PHSC 3); 0 for any other type: the types a law "VARS" may
// give dimensions to are those with values.
[[nodiscard]] int valores_hormigon(std::string_view tipo);
// MPROE_H = Modifica PROE de Hormigón: A, Ix, Iy, Iz of every property set of law kind "VARS".
void MPROE_H();

}  // namespace catalogues

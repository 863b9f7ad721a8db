// checks/checks.h: member and section design checks (the header other folders include): restriction
// values of steel members and sections, their buckling data and the member and bolt resistance table;
// the capacities of reinforced-concrete sections: the ultimate moment of rectangular, T and inverted-T
// sections under bending, the ultimate axial force of rectangular sections under uniaxial or biaxial
// bending and of circular sections, and the shear, torsion and punching capacities; and, on them, the
// concrete design: the element data query INF_E_H, the cost objective FOBJ_H ("COSH") and the
// restrictions of concrete bars DTENN_H ("TENN_H"), DTENT_H ("TENT_H") and DTENTO_H ("TORS_H").
//
// Index
//   checks.h         the steel and concrete checks as other folders see them
//   internal.h       what this folder's files share: concrete constants, record writers, array tables
//   acero_interno.h  what the steel-member files share: queries, member geometry, slenderness rules
//
// Conventions of the steel checks
// - Restriction values follow 1 - demand / capacity: negative when violated.
// - Axial force of a bar: "FX1 " of the element-force query, FX1 > 0 is compression (N = -FX1) for
//   pin-jointed and rigid-jointed bars alike.
// - Structural type code (element query "TIPE", 0 for none): NBE-MV members five digits d1..d5 (codi5e
//   "DECO"); ASCE angle members four digits d1..d4 (CODI4E "DEC_1"). Bars of one family are those whose
//   codes agree in the first two fields of CODI4E "DEC_1" (code div 1000 and the hundreds digit).
// - Buckling planes: plane 1 bends about z (Iz, or In for profile types "LS.."), plane 2 about y (Iy, Im).
// - Directions of bars at a node agree when each of their NDIM components differs by 0.001 at most.
// - Failures: error lines (list-directed) to the errors file, then ERRIRR with the failing routine's
//   name (state word 1); the routine leaves its result unwritten unless its header says otherwise.
// - Files: trace records of the NBE-MV checks to the evolution file (IUEVD), the resistance table to the
//   listing file (IUSAL); exponent fields are written with the letter D ("0.12345D+03").
//
// Conventions of the concrete capacities
// - Units. Every concrete check works inside in metres, kiloponds, kp/m2 and kp m. Its inputs come in
//   the model's unit system (store::control_problema.SISUNI, any of the eight systems of the unit
//   tables) and are converted by the factors of UNI_H, the factors of the system's units of length,
//   force, area and stress (1 kp = 9.8 N); results are divided by the same factors, so each check
//   answers in the caller's units ("mt  ": t, t/m2, t m, factors 1, 1000, 1, 1000, 1000; "mkp ": all 1).
//   Another code is invalid: UNI_H reports it and the check gives no result.
//   The torsion capacities (CMTR*) take their values in the caller's units and convert nothing, except
//   the cap of the concrete-strut stress, 90 kp/cm2, which they give in the caller's stress unit.
// - Materials: characteristic strengths with their partial factors (fck, gc; fyk, gs), design
//   strengths fcd = fck/gc and fyd = fyk/gs formed inside. Steel modulus Es = 2.1e10 kp/m2, concrete
//   strains 0.002 (end of the parabola) and 0.0035 (ultimate), steel strain limit 0.01.
// - Concrete diagram: parabola-rectangle with its plateau at 0.85 fcd, in every section shape. Concrete is
// taken over the gross section (bars do not displace it).
// - Geometry. Depths are measured from the compressed face; r is the cover to the bar centres, so the
//   tension steel lies at d = h - r and the compression steel at r. Rectangular column bars (RESSR,
//   CMFRSR): y from mid-depth, positive towards the compressed face:
//         row 1      o  o  o  o      nrb bars at  h/2 - r
//         row i      o        o      2 bars at    y1 - (i - 1)(h - 2r)/(nrh - 1),  i = 2 .. nrh - 1
//         row nrh    o  o  o  o      nrb bars at  -(h/2 - r)
//   Circular bars (RESSC, CMFRSC): bar i at y = (D/2 - r) sin((i - 1) 2 pi/nrs + pi/2) from the centre;
//   bar 1 nearest the compressed fibre.
// - Signs: compression positive; moments and eccentricities are taken in absolute value.
// - Failures: a check that cannot give a result writes its lines as list-directed records to the
//   errors file (Ficheros.IUERR; CMFSTI's iteration report also to the listing file IUSAL, CMFRSR's to
//   the evolution file IUEVD), calls store::ERRIRR with its own name (IESTADO becomes 1) and returns 1,
//   its results unchanged. Nothing here writes to standard output or ends the program. Inputs are never
//   changed (they are passed by value), except the neutral-axis depths named [in,out].
// - Restriction values are formed by the callers (1 - demand/capacity); these routines give capacities.
//
// The concrete capacities use no blocks, store arrays or message numbers of their own; they read
// ControlProblema.SISUNI (CMFESR sets it to "mkp " for the length of its call and gives the caller's
// code back on every path).
//
// Kept though nothing in the program calls them yet, for the circular-section routines they serve: the
// integrals of the circular segment INTSC0, INTSC1, INTSC2 and INTSC3.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogues/propiedades_seccion.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace checks {

// Store arrays read by the steel checks (program prefix "Pontrek ")
inline constexpr store::Nombre kPesom{"PESOM"};         // D, 1: the point weight P
inline constexpr store::Nombre kDirpm{"DIRPM"};         // D, NDIM: its direction (normalised when read)
inline constexpr store::Nombre kEstcRtp{"ESTC_RTP"};    // E, NHC: 1 marks a load case whose resistance
                                                        // restrictions are checked
inline constexpr store::Nombre kValorObjetivo{"FOBJ"};  // D, 1: the objective of the last evaluation

// ================================================================================================
// Steel members (barras_alineadas.cpp, pandeo_esbeltez.cpp, restricciones_acero.cpp,
// angulares_asce.cpp, peso_puntual.cpp, resistencia_tornillos.cpp; shared: consultas_acero.cpp)
// ================================================================================================

// Messages of the aligned-bar searches (errors file)
namespace mensaje_barras {
inline constexpr std::string_view kErrorAsterisco = "*ERROR*";
inline constexpr std::string_view kErrorDoble = "**ERROR**";
inline constexpr std::string_view kErrorEspacio = " **ERROR**";
// BARRAS_ALI: kExtremo + end + kNoValido; kHayMasDeUna + kAlineadaConCr + member, then kBarrasAlineadas
// + first + new + kCierra; kNoHayAli + member, then kPorSuExtremo + end + kCierra
inline constexpr std::string_view kExtremo = "extremo ";
inline constexpr std::string_view kNoValido = " no valido";
inline constexpr std::string_view kHayMasDeUna = "Hay mas de una barra ";
inline constexpr std::string_view kBarrasAlineadas = "(Barras alineadas:";
inline constexpr std::string_view kNoHayAli = " No hay barra alineada con la barra ";
inline constexpr std::string_view kPorSuExtremo = " (Por su extremo ";
inline constexpr std::string_view kAbre = " (";
inline constexpr std::string_view kCierra = ")";
inline constexpr std::string_view kNoEstanAlineadas = " no estan alineadas";
inline constexpr std::string_view kPrimeraBarra = " Primera barra:";
// BARRAS_CR (flag "SI"), by status: 2 kErrorEspacio; kMasDeUnaCr + kAlineadaConCr + member; kPrimeraBarra
// + first + kUltimaCr + last. 1 kErrorAsterisco; kNoHayCr + member. 3 kErrorDoble; kSinArriostrarCr +
// member; kBarraEspacioCr + aligned + kAlineadaConLaCr + member. 4 kErrorDoble; kSoloUnaCr + kDeLaBarraCr
// + member + kAbre + b1 + kCierra; the aligned line. 5 kErrorDoble; kNoAlineadasCr + kBarraCr + member +
// kNoEstanAlineadas; kArriostrante1Cr + b1; kArriostrante2Cr + b2; the aligned line.
inline constexpr std::string_view kMasDeUnaCr = " Mas de una barra ";
inline constexpr std::string_view kAlineadaConCr = "alineada con la barra ";
inline constexpr std::string_view kUltimaCr = ", Ultima: barra ";
inline constexpr std::string_view kNoHayCr = "No hay barra alineada con la barra ";
inline constexpr std::string_view kSinArriostrarCr = "  No hay barras arriostrantes de la ";
inline constexpr std::string_view kSoloUnaCr = "  Solo hay una barra arriostrante";
inline constexpr std::string_view kDeLaBarraCr = "de la barra ";
inline constexpr std::string_view kNoAlineadasCr = "  Las barras arriostrantes de la ";
inline constexpr std::string_view kBarraCr = "barra ";
inline constexpr std::string_view kArriostrante1Cr = "  Barra arriost. 1= ";
inline constexpr std::string_view kArriostrante2Cr = "  Barra arriost. 2= ";
inline constexpr std::string_view kBarraEspacioCr = "  Barra ";
inline constexpr std::string_view kAlineadaConLaCr = " alineada con la ";
// BARRAS_ALIN (always) the same records with these texts; BARRAS_ALI_OLD kErrorAsterisco; kNoHayAlin +
// member.
inline constexpr std::string_view kMasDeUnaAlin = " Mas de una barra alineada";
inline constexpr std::string_view kConLaBarra = " con la barra";
inline constexpr std::string_view kUltimaAlin = ", Ultima: barra";
inline constexpr std::string_view kNoHayAlin = "No hay barra alineada con la barra";
inline constexpr std::string_view kSinArriostrarAlin = "  No hay barras arriostrantes de la";
inline constexpr std::string_view kDeLaBarraAlin = "de la barra";
inline constexpr std::string_view kNoAlineadasAlin = "  Las barras arriostrantes de la barra";
inline constexpr std::string_view kArriostrante1Alin = "  Barra arriost. 1=";
inline constexpr std::string_view kArriostrante2Alin = "  Barra arriost. 2=";
inline constexpr std::string_view kBarraAlin = "  Barra";
inline constexpr std::string_view kAlineadaConLaAlin = " alineada con la";
}  // namespace mensaje_barras

// Messages of the buckling data (boxes with their modes; the others to the errors file)
namespace mensaje_pandeo {
inline constexpr std::string_view kEnInfPandeo = "En Inf_Pandeo";  // ATENCION_NoA: closing failure
inline constexpr std::string_view kChequeoTipo =
    "** ERROR ** en el chequeo del Tipo estructural";  // ERROR_NoA
// invalid code: kTipoNoValido; kTipoIntroducido + code; " int1= " d1 .. " int5= " d5 (3 columns each)
inline constexpr std::string_view kTipoNoValido = "Tipo estructural NO VALIDO ";
inline constexpr std::string_view kTipoIntroducido = "Tipo introducido: ";
inline constexpr std::string_view kTipoEstructural = "Tipo estructural: ";  // + d1 (2) + kNoValido, SEGUIR
inline constexpr std::string_view kNoValido = " no válido";
inline constexpr std::string_view kSeccionConstante1 = "Beta piezas seccion constante sometidas";  // box
inline constexpr std::string_view kSeccionConstante2 = "a  compresion variable no implementado";
inline constexpr std::string_view kPorticados1 = "Beta estructuras de soportes porticados ";  // box
inline constexpr std::string_view kPorticados2 = "de una altura no implementado";
inline constexpr std::string_view kTipoNoValidoPsc = "Tipo estructural no valido ";  // then "beta_psc_ccu"
inline constexpr std::string_view kRaizNegativa = "Raiz negativa: ";                 // + r, then "beta_bet"
inline constexpr std::string_view kDivisorNulo = "Divisor nulo en beta (se toma 1.0), elemento: ";  // + e
inline constexpr std::string_view kCausaDivisorNulo = "Divisor nulo en beta (se toma 1.0)";    // its summary
inline constexpr std::string_view kTipoPilar = "Llega a la sub beta_pil un tipoes no valido";  // "beta_pil"
inline constexpr std::string_view kErrorCalculoPandeo = "** ERROR ** en cálculo de pandeo";    // SEGUIR
inline constexpr std::string_view kMecanismo =
    "Soporte traslacional articulado en ambos extremos (mecanismo), elemento: ";  // + e, then "beta_pil"
inline constexpr std::string_view kAreaNoPositiva =
    "Area <= cero en sub. Esbeltez";  // ATENCION_NoA, summed up
inline constexpr std::string_view kSigmaCritica = "SigmaCri <= 0.0 en CoefPandeoOmega";  // ATENCION_NoA
inline constexpr std::string_view kArgumentoOrden = "Argumento orden0 ";  // + order + kNoValido, ATENCION_NoA
}  // namespace mensaje_pandeo

// Messages of the steel-profile restrictions and the point weight (errors file; trace texts)
namespace mensaje_acero {
// a net area not above 0 (NBE-MV and ASCE tension): four lines, each text + its value
inline constexpr std::string_view kAreaNetaElemento = " Area neta negativa, elemento: ";
inline constexpr std::string_view kCausaAreaNeta = " Area neta negativa";  // the summary of the elements
inline constexpr std::string_view kAreaNetaValor = " Area neta negativa, area_neta: ";
inline constexpr std::string_view kAreaAgujero = " Area del agujero, areaa: ";
inline constexpr std::string_view kAreaPerfil = " Area del perfil, a_p: ";
inline constexpr std::string_view kVrest = "*** vrest=";  // record CE, line 3
inline constexpr std::string_view kDireccionNula = "Direccion del peso puntual DIRPM nula";  // then "REST_PM"
}  // namespace mensaje_acero

// Messages of the ASCE checks (errors file)
namespace mensaje_asce {
// CHECKTIPO: " " kTipoAsceNoValido; " " kTipoIntroducido code(4); " " kTiposDecodificados;
// "  ind1= " d1 " ind2= " d2 " ind3=" d3 " ind4= " d4 (1 column each)
inline constexpr std::string_view kTipoAsceNoValido = "Tipo estructural ASCE no valido";
inline constexpr std::string_view kTipoIntroducido = "Tipo introducido: ";
inline constexpr std::string_view kTiposDecodificados = "Tipos decodificados:";
// an invalid second digit: kErrorInd1 + d1; kIndiceInd2 + d2 + kNoValido
inline constexpr std::string_view kErrorInd1 = "**ERROR** en ind1= ";
inline constexpr std::string_view kIndiceInd2 = "  Indice ind2= ";
inline constexpr std::string_view kNoValido = " no valido";
// RESTT_ASCE: kErrorDoble; kTipoElemento + kind + kNoImplementado
inline constexpr std::string_view kErrorDoble = "**ERROR**";
inline constexpr std::string_view kTipoElemento = " Tipo de Elemento ";
inline constexpr std::string_view kNoImplementado = " no implementado";
// TENSIO_F_ASCE, a compression at or above an Euler load (value -1): kAxilEuler + e + kCaso + case
inline constexpr std::string_view kAxilEuler = "Axil igual o mayor que la carga de Euler, elemento: ";
inline constexpr std::string_view kCausaAxilEuler = "Axil igual o mayor que la carga de Euler";  // summary
inline constexpr std::string_view kCaso = " caso: ";
}  // namespace mensaje_asce

// Texts of the resistance table (listing file) and its messages (errors file)
namespace mensaje_tornillos {
inline constexpr std::string_view kCabecera1 =
    "  **********TRACCION***********  *************COMPRESION*************  ****TORNILLOS****";
inline constexpr std::string_view kCabecera2 =
    "Ele.  Nud1  Nud2  Tipo  Hi  S.net    C. MAX    C. RES  Hi   Long    Klr    C. MAX     C.RES  N°  Met"
    "    C. RES  C. SEG";
inline constexpr std::string_view kCabecera3 =
    "----  ----  ----  ----  --  -----  --------  --------  --  -----  -----  --------  --------  --  ---"
    "  --------  ------";
inline constexpr std::string_view kPropiedadDiseno = "Propiedad de Diseño";         // + i (4)
inline constexpr std::string_view kPropiedadGeometrica = ". Propiedad geometrica";  // + set (4)
inline constexpr std::string_view kPerfil = ". Perfil ";                            // + profile name (12)
inline constexpr std::string_view kErrorEspacio = " **ERROR**";
inline constexpr std::string_view kTipoTornillo = " Tipo de tornillo *";   // + TIPTOR + kNoValido
inline constexpr std::string_view kTipoInd4 = " Tipo estructural: ind4=";  // + d4 + kNoValido
inline constexpr std::string_view kNoValido = "* no valido";
}  // namespace mensaje_tornillos

// --- barras_alineadas.cpp ---
// BARRAS_ALI = BARRAS ALIneadas: the bar of the member's family aligned with it beyond end "I" or "f".
void BARRAS_ALI(int elemento, std::string_view extremo, std::int32_t& alineada, std::int32_t& estado,
                store::Texto<2>& bandera);
// BARRAS_CR = BARRAS que se CRuzan: the aligned bar and the two bracing bars through an end node.
void BARRAS_CR(int elemento, std::int32_t& alineada, std::array<std::int32_t, 2>& arriostrantes,
               const store::Texto<2>& bandera, std::int32_t& estado);
// BARRAS_ALIN = BARRAS ALINeadas: the aligned bar (and its length) at an end braced by a straight pair.
[[nodiscard]] int BARRAS_ALIN(int elemento, double& La, std::int32_t& alineada);
// BARRAS_ALI_OLD = BARRAS ALIneadas (búsqueda antigua): the length of the longest aligned bar.
void BARRAS_ALI_OLD(int elemento, double& La);

// --- pandeo_esbeltez.cpp ---
// CoefPandeoOmega = COEFiciente de PANDEO OMEGA: omega for a slenderness, E, reference stress and pi.
[[nodiscard]] double CoefPandeoOmega(double esbeltez, double E, double sigma_ref, double pi);
// GradoEmpotramiento: the degree of fixity of the element's joint at end "I" or "F", planes 1 and 2.
void GradoEmpotramiento(int elemento, std::string_view extremo, double& k1, double& k2);
// Esbeltez: beta, buckling length, radius of gyration, slenderness or omega of a bar, by order word.
int Esbeltez(int elemento, int caso, std::string_view orden, double& resultado);

// --- restricciones_acero.cpp ---
// REST_PM_TP = RESTricción de Perfiles Metálicos, Tracción y Pandeo: NBE-MV value of a member.
void REST_PM_TP(int ke, int khc, std::string_view clase, double& valor);
// rest_pm_ce = RESTricción de Perfiles Metálicos, Compresión y flExión.
void rest_pm_ce(int ke, int khc, std::string_view clase, double& valor);

// --- angulares_asce.cpp ---
// CHECKTIPO = CHEQUEO del TIPO estructural ASCE (reports an invalid code).
void CHECKTIPO(std::int32_t codigo);
// RESTT_ASCE = RESTricción de Tensión ASCE: the stress restriction of a member by its element kind.
void RESTT_ASCE(int ke, int khc, double& valor);
// TENSIO_ASCE = TENSIOn ASCE: tension on the net section.
void TENSIO_ASCE(int ke, int khc, double& valor);
// TENCR_ASCE = TENsión de Compresión ASCE: compression with the allowable stress of the slenderness.
void TENCR_ASCE(int ke, int khc, double& valor);
// TENSIO_F_ASCE = TENSIOn con Flexión ASCE: axial force with biaxial bending of an angle.
void TENSIO_F_ASCE(int ke, int khc, double& valor);
// RESTE_ASCE = RESTricción de Esbeltez ASCE: the slenderness restriction (limits esbt, esbc).
void RESTE_ASCE(int ke, int khc, float esbt, float esbc, double& valor);

// --- peso_puntual.cpp ---
// REST_PM = RESTricción de Peso en el Medio: the stress of the point weight at mid-length of a bar.
void REST_PM(int ke, double& s);

// --- resistencia_tornillos.cpp ---
// MRESB = Modelo: RESistencia de Barras y tornillos: the member and bolt resistance table.
void MRESB();
// ERESB = Elemento: RESistencia de Barra y tornillos: the table line of one member.
void ERESB(int ke, int nhc, int unidad, std::span<const std::int32_t> estc);

// ================================================================================================
// Reinforced-concrete section capacities (flexion.cpp, pilares_rectangulares.cpp, cortante_torsion.cpp,
// pilares_circulares.cpp)
// ================================================================================================
// Unit factors of UNI_H: a value in the caller's units times the factor is in m, kp, m2, kp/m2, kp m.
struct FactoresUnidades {
    double longitud = 1.0;
    double fuerza = 1.0;
    double area = 1.0;
    double tension = 1.0;
    double momento = 1.0;
};

inline constexpr int kMaxFilasRectangular = 9;  // bar rows of a rectangular column (nrh)
inline constexpr int kMaxBarrasCircular = 15;   // bars of a circular column (nrs)

// The bars of a rectangular column, rows 1..nrh in entries 0..nrh-1 (see the diagram above).
struct ArmaduraRectangular {
    int nrh = 0;                                     // rows, 2..kMaxFilasRectangular
    double area_barra = 0.0;                         // area of one bar, m2
    std::array<double, kMaxFilasRectangular> y{};    // row positions from mid-depth, m
    std::array<int, kMaxFilasRectangular> barras{};  // bars in each row
};

// --- flexion.cpp: pure bending of rectangular, T and inverted-T sections ---
// UNI_H = UNIdades Hormigon: the factors of SISUNI; 1 (reported) for a code outside the unit tables.
[[nodiscard]] int UNI_H(FactoresUnidades& f);
// CMFSSR = Comprueba Momento Flexion Simple Seccion Rectangular: Mu of a b x h rectangle.
[[nodiscard]] int CMFSSR(double b, double h, double r, double fyk, double gs, double fck, double gc,
                         double Ast, double Asc, double& Mu);
// CMFSST = Comprueba Momento Flexion Simple Seccion en T: Mu of a T with its flange compressed.
[[nodiscard]] int CMFSST(double b, double h, double bw, double hf, double r, double fyk, double gs,
                         double fck, double gc, double Ast, double Asc, double& Mu);
// CMFSTI = Comprueba Momento Flexion Simple T Invertida: Mu of a T with its web compressed.
[[nodiscard]] int CMFSTI(double b, double h, double bw, double hf, double r, double fyk, double gs,
                         double fck, double gc, double Ast, double Asc, double& Mu);
// CMFSTL = Comprueba Momento Flexion Seccion T Lateral: Mu of a T bent about its axis of symmetry.
[[nodiscard]] int CMFSTL(double b, double h, double bw, double hf, double r, double fyk, double gs,
                         double fck, double gc, double As, double Ai, double& Mu);

// --- pilares_rectangulares.cpp: axial force with uniaxial or biaxial bending of rectangles ---
// RESSR = RESultante Seccion Rectangular: N and M (about mid-depth) for a neutral-axis depth x.
void RESSR(double& x, double b, double h, double d, double fyd, double fcd,
           const ArmaduraRectangular& armadura, double& N, double& M);
// CMFRSR = Comprueba Momento Flexion Recta Seccion Rectangular: Nu at the eccentricity of Nd, Md.
[[nodiscard]] int CMFRSR(double b, double h, double r, double fyk, double gs, double fck, double gc, int nrb,
                         int nrh, double Aat, double Nd, double Md, double& Nu);
// CMFESR = Comprueba Momento Flexion Esviada Seccion Rectangular: Nu under Nd, Mx and My.
[[nodiscard]] int CMFESR(double b, double h, double r, double fyk, double gs, double fck, double gc, int nrb,
                         int nrh, double Aat, double Nd, double Mx, double My, double& Nu);

// --- cortante_torsion.cpp: shear, punching and torsion capacities ---
// CMCSR = Comprueba Cortante Seccion Rectangular: concrete and stirrup parts Vcu, Vsu.
[[nodiscard]] int CMCSR(double b, double h, double r, double fyk, double gs, double fck, double gc,
                        double A90, double& Vcu, double& Vsu);
// CMCSC = Comprueba Cortante Seccion Circular: Vcu, Vsu of a circle (ACI).
[[nodiscard]] int CMCSC(double D, double r, double fck, double gc, double fyk, double gs, double At,
                        double& Vcu, double& Vsu);
// agotamiento_bielas: the crushing limit of the web's struts Vu1 = 0.30 fcd b0 d.
[[nodiscard]] int agotamiento_bielas(double b0, double d, double fck, double gc, double& Vu1);
// CMPUNZ = Comprueba PUNZonamiento: punching capacity Vpu of a footing plate around a column.
[[nodiscard]] int CMPUNZ(double a2, double b2, double a1, double b1, double h, double r, double ha, double hb,
                         double fck, double gc, double& Vpu);
// ESPEQR = ESPesor EQuivalente Rectangular: wall he of a rectangle.
void ESPEQR(double& he, double lado1, double lado2);
// ESPEQT = ESPesor EQuivalente en T: walls of the flange and of the web of a T.
void ESPEQT(double& he_ala, double& he_alma, double h, double hf, double b, double bw);
// ESPEQC = ESPesor EQuivalente Circular: wall he of a circle.
void ESPEQC(double& he, double D);
// CMTRVR = Comprueba Torsion Viga Rectangular: Tu1 (struts), Tu2 (stirrups), Tu3 (longitudinal bars).
[[nodiscard]] int CMTRVR(double h, double b, double as, double ai, double at, double& he, double s,
                         double fyk, double gs, double fck, double gc, double fykt, double& Tu1, double& Tu2,
                         double& Tu3);
// CMTRVT = Comprueba Torsion Viga en T.
[[nodiscard]] int CMTRVT(double h, double hf, double b, double bw, double as, double ai, double at,
                         double& he_alma, double& he_ala, double s, double fyk, double gs, double fck,
                         double gc, double fykt, double& Tu1, double& Tu2, double& Tu3);
// CMTRPR = Comprueba Torsion Pilar Rectangular.
[[nodiscard]] int CMTRPR(double h, double b, double Al, double at, double& he, double s, double fyk,
                         double gs, double fck, double gc, double fykt, double& Tu1, double& Tu2,
                         double& Tu3);
// CMTRPC = Comprueba Torsion Pilar Circular.
[[nodiscard]] int CMTRPC(double D, double Al, double at, double& he, double s, double fyk, double gs,
                         double fck, double gc, double fykt, double& Tu1, double& Tu2, double& Tu3);

// --- pilares_circulares.cpp: axial force with bending of circles ---
// INTSC0..INTSC3 = INTegral Seccion Circular de orden k: the integral of z^k s(z) from z1 to z2, z the
// height above the neutral axis at depth x, s the half width of the circle of diameter D there.
[[nodiscard]] double INTSC0(double D, double x, double z1, double z2);
[[nodiscard]] double INTSC1(double D, double x, double z1, double z2);
[[nodiscard]] double INTSC2(double D, double x, double z1, double z2);
[[nodiscard]] double INTSC3(double D, double x, double z1, double z2);
// RESSC = RESultante Seccion Circular: N and M (about the centre) for a neutral-axis depth x.
void RESSC(double x, double D, double r, double fyk, double gs, double fck, double gc, double Aat,
           std::span<const double> y, double& N, double& M);
// CMFRSC = Comprueba Momento Flexion Recta Seccion Circular: Nu and the neutral-axis depth X.
[[nodiscard]] int CMFRSC(double D, double r, double fyk, double gs, double fck, double gc, int nrs,
                         double Aat, double Nd, double Md, double& Nu, double& X);

// --- datos_hormigon.cpp: the data query of concrete elements ---
// The store positions INF_E_H keeps between calls (4-byte words, PROE in 8-byte units), valid while the
// registry does not report a move of the registered position (0 when none is registered).
struct CacheHormigon {
    std::int32_t registrada = 0;
    std::int32_t infe = 0, filas_infe = 0, tipp = 0, sigm = 0, proe = 0, inpd = 0;
    std::int32_t nne = 0, npm = 0, npg = 0, nip = 0, npd = 0;
};
extern CacheHormigon cache_hormigon;
// Forgets the cached positions; called where the store is emptied (model load, tests).
void reinicia_cache_hormigon();
// INF_E_H = INFormación de Elementos de Hormigón: one datum of a concrete element (ident > 0) or design
// property (-ident) by order word, in any case; 0 done, 1 failed (reported).
[[nodiscard]] int INF_E_H(int ident, std::string_view orden, std::int32_t& iaux, double& valor,
                          store::Texto<4>& tvalor);

// --- coste_hormigon.cpp: the cost objective "COSH" ---
// FOBJ_H = Función OBJetivo de Hormigón: the cost of every concrete element into FOBJ.
void FOBJ_H();

// --- restricciones_hormigon.cpp: normal-stress restrictions and their combination ---
// C_REST = Combina RESTricciones: "CRES" the least value, "KRST" the Kreisselmeier-Steinhauser
// aggregate with rho (10 when rho <= 0, written back).
void C_REST(std::string_view modo, double& rho, std::span<const double> g, double& valor);
// DTENN_H = restricción de TENsiones Normales de Hormigón of element e in load case m; no value for the
// pin-jointed bar kinds; failures irrecoverable (ERRIRR), value unchanged.
void DTENN_H(int elemento, int caso, double& valor);
// TENN_H_PHSR, TENN_H_VHSR: the parts of the rectangular column and the rectangular beam.
void TENN_H_PHSR(int elemento, int caso, double& valor);
void TENN_H_VHSR(int elemento, int caso, double& valor);

// --- cortante_hormigon.cpp: shear and torsion restrictions ---
// DTENT_H = restricción de TENsiones Tangenciales de Hormigón: the shear value of element e in case m.
void DTENT_H(int elemento, int caso, double& valor);
// TENT_H_VHST: the shear part of the T beam.
void TENT_H_VHST(int elemento, int caso, double& valor);
// DTENTO_H = restricción de TOrsión de Hormigón: the torsion value of element e in case m.
void DTENTO_H(int elemento, int caso, double& valor);

// ================================================================================================
// Buckling data of elements (datos_pandeo.cpp)
// ================================================================================================

// Inf_Pandeo = INFormación de PANDEO: the buckling data of element ke by order word (any case): "KMEP"
// its macro-element (ires); "ESBT", "ESBC" maximum slenderness in tension and compression; "BE1 ",
// "BE2 " beta; "LMEP" member length; "LP1 ", "LP2 " buckling lengths; "RG1 ", "RG2 " radii of gyration;
// "ESB1", "ESB2" slenderness; "SCR1", "SCR2" Euler stress (1e12 for slenderness 0); "W1  ", "W2  "
// omega with the elastic limit SigE (dres); "PP1 ", "PP2 " plane words, "EPP1", "EPP2" their axis words
// (tres); "A_IM", "C_IM" nothing. ires 0 answered, 1 failed. Returns 1 only for an order not in the
// table (IESTADO 1). Without ESBM, BETA or PLANOSP: 300 and 200, beta 1.0, planes 1 and 2.
int Inf_Pandeo(int ke, std::string_view orden, std::int32_t& ires, double& dres, store::Texto<4>& tres);

// Messages of the buckling data
namespace mensaje_datos_pandeo {
inline constexpr std::string_view kErrorInfPandeo = "** ERROR ** En Inf_Pandeo";  // SEGUIR
inline constexpr std::string_view kOrdenAst = " Orden *";  // errors file: + order + kNoValidaAst
inline constexpr std::string_view kNoValidaAst = "* no valida";
inline constexpr std::string_view kOrdenCaja = "Orden: ";  // SEGUIR: + order + kNoValidaCaja
inline constexpr std::string_view kNoValidaCaja = " no válida";
inline constexpr std::string_view kDatosNoValidos = "  Datos no validos. Orden =";  // errors file
inline constexpr std::string_view kCausaDatosNoValidos =
    "  Datos no validos en cálculos de pandeo";                                            // summary
inline constexpr std::string_view kPlanoNoValido = "Indice de plano de pandeo no válido";  // SEGUIR, then
inline constexpr std::string_view kIndice = "Índice: ";  // + kpp (I4) + kPlano + code (I4)
inline constexpr std::string_view kPlano = ", plano de pandeo: ";
inline constexpr std::string_view kRadioGiro =
    "Radio de giro elemento ";  // warnings: + ke (I6) + kRadioMenor
inline constexpr std::string_view kRadioMenor = " < 1.0d-15";
inline constexpr std::string_view kCausaRadioGiro =
    "Radio de giro < 1.0d-15 en cálculos de pandeo";                                  // summary
inline constexpr std::string_view kEnCalculos = "En cálculos de pandeo (ev_Pandeo)";  // warnings, then
inline constexpr std::string_view kOrden = "   Orden: ";  // + order + kElemento + ke
inline constexpr std::string_view kElemento = ", elemento: ";
}  // namespace mensaje_datos_pandeo

// ================================================================================================
// Stresses at section points and buckling of members (tensiones_seccion.cpp, pandeo_global.cpp,
// pandeo_local.cpp)
// ================================================================================================
// Conventions
// - Section: the thin-walled polygon that catalogues::DATPER leaves in catalogues::trabajo_secciones
//   (6 nodes, 5 plates, 10 stress points, reference axes y, z). Its calculation-axis record holds the
//   reference-axis angle (entry 3) and, written by CALTEN before each point, the centroid YGO, ZGO
//   (entries 4, 5) and the principal angle (entry 6) from PROAUX columns 1, 2 and 7.
// - Forces at a section: N (tension positive), Vy, Vz, T, My, Mz in the axes of SEJESF: "SEJCDG"
//   centroidal axes parallel to the reference axes (moments of inertia from PROPEG), "SEJPRI" principal
//   axes (from PROPEP). Points are given in the reference axes, "SEJREF".
// - Section properties (catalogues' layout, row = property set = design property, NPD rows): column 1
//   A, 4 It, 5 Iy, 6 Iz, 7 Iyz, 9 and 10 the moduli Wy for My <= 0 and My > 0, 11 and 12 Wz likewise,
//   14 and 15 the radii of gyration of planes 2 and 1, 16 and 17 the shear centre from the centroid.
// - Stresses at a point of the plate from node NA to node NB:
//       TNORM = N/A + ((Iz zq - Iyz yq) My - (Iy yq - Iyz zq) Mz) / D           D = Iy Iz - Iyz^2
//       TCORT = sV (Iy SZPUN - Iyz SYPUN) Vy / (D t) + sW (Iz SYPUN - Iyz SZPUN) Vz / (D t)
//       TTORS = 2 SIGNAR (T + Vy zS - Vz yS) DISLMP / It                         (Saint-Venant)
//       TEVM  = sqrt(TNORM^2 + 3 (TCORT + TTORS)^2)
//   SYPUN, SZPUN the static moments of the part cut off at the point, sV, sW their senses; TCORT is
//   positive from NA towards NB; DISLMP the distance to the plate's mid-line, SIGNAR its side.
// - Buckling restrictions: one value per row of I_RPG (global) or I_RPL (local), in row order, each row
//   naming its macro-element and load case. Value 1 - demand/capacity (negative when violated), at row
//   k = counter + 1 of the caller's values and descriptor table (leading dimension ld): (k, 1) kind 5,
//   (k, 2) the macro-element (global) or the row of I_RPL (local), (k, 3) the load case.
// - Axial force of a member: the mean of its bars', N = -FX1 (tension positive, N < 0 compression).
// - Pi squared of the global-buckling omega 9.8696044; plate Euler stress pi^2 E / 10.92 (t/b)^2 with
//   pi^2 = 9.869604401090658; plate reference stress 2400 kp/cm2 in the model's stress unit.

// Store arrays of the design problem read by the buckling restrictions (program prefix)
inline constexpr store::Nombre kIRpg{"I_RPG"};  // E, NRPG x 2: macro-element, load case of each row
inline constexpr store::Nombre kIRpl{"I_RPL"};  // E, NRPL x 4: macro-element, load case of each row
inline constexpr store::Nombre kNcd{"NCD"};     // E, 1: number of design coordinates
// Work arrays of the section-point stresses (current prefix; made and deleted by each MPTENS call,
// ORDTEN only when it did not exist)
inline constexpr store::Nombre kOrdten{"ORDTEN"};  // A4, 5: order words of CALTEN
inline constexpr store::Nombre kVecten{"VECTEN"};  // D, 4: TNORM, TCORT, TTORS, TEVM of the point
inline constexpr store::Nombre kPospun{"POSPUN"};  // D, 2: y, z of the point
inline constexpr const store::Nombre& kPunt =
    catalogues::kOrdenRecorrido;                   // E, 5: plates that hold the point
inline constexpr store::Nombre kLonge{"LONGE"};    // D, 5: plate widths
inline constexpr store::Nombre kDist{"DIST"};      // D, 5: distance from the point to each mid-line
inline constexpr store::Nombre kVloc{"VLOC"};      // L, 5: the plate holds the point
inline constexpr store::Nombre kAreai{"AREAI"};    // D, 5: plate areas
inline constexpr store::Nombre kCoory{"COORY"};    // D, 6: node y from the centroid, forces' axes
inline constexpr store::Nombre kCoorz{"COORZ"};    // D, 6: node z from the centroid, forces' axes
inline constexpr store::Nombre kGrafa{"GRAFA"};    // L, 5: plate in part A of the cut section
inline constexpr store::Nombre kGrafb{"GRAFB"};    // L, 5: plate in part B
inline constexpr store::Nombre kEstnud{"ESTNUD"};  // E, 6: node in part A (1), B (-1), not yet (0)
inline constexpr store::Nombre kSyele{"SYELE"};    // D, 5: static moment of each plate about y
inline constexpr store::Nombre kSzele{"SZELE"};    // D, 5: static moment of each plate about z

// CALTEN's work arrays (store views made by MPTENS, or a test's own), sized as MPTENS makes them.
struct TrabajoTensiones {
    std::span<store::Texto<4>> ORDTEN;
    std::span<double> POSPUN;
    std::span<std::int32_t> PUNT;
    std::span<double> LONGE, DIST;
    std::span<std::int32_t> VLOC;
    std::span<double> AREAI, COORY, COORZ;
    std::span<std::int32_t> GRAFA, GRAFB, ESTNUD;
    std::span<double> SYELE, SZELE, VECTEN;
};
// The section properties CALTEN reads (views of PROPEP, PROPEG, PROAUX; `filas` their row count).
struct PropiedadesTensiones {
    std::span<const double> PROPEP, PROPEG, PROAUX;
    int filas = 0;
};

// Messages of the section-point stresses (errors file; the IMPR report goes to the listing file)
namespace mensaje_tensiones {
inline constexpr std::string_view kErrorDoble = "**ERROR**";
inline constexpr std::string_view kOrden = "  Orden * ";  // + word + kNoDefinida
inline constexpr std::string_view kNoDefinida = " * no definida";
inline constexpr std::string_view kErrorSinOrden = " **ERROR** ";
inline constexpr std::string_view kSinOrden = "   No se ha dado ninguna orden";
inline constexpr std::string_view kVariableControl = "**ERROR** Variable de control ";  // + word, then
inline constexpr std::string_view kDesconocida = "          desconocida. Valores posibles:";
inline constexpr std::string_view kSecc = "              - SECC,";
inline constexpr std::string_view kPunt = "              - PUNT.";
inline constexpr std::string_view kEjesPunto1 = " ** ERROR ** Descripción incorrecta del sist";
inline constexpr std::string_view kEjesPunto2 = "             de ejes de ref. del punto de   ";
inline constexpr std::string_view kEjesPunto3 = "             cálculo (SEJPUN).              ";
inline constexpr std::string_view kElemento = "**ERROR** El elemento ";  // + plate (I4) + kNoEsta, then
inline constexpr std::string_view kNoEsta = " no está";
inline constexpr std::string_view kContribuyendo = "          contribuyendo al cálculo de los";
inline constexpr std::string_view kMomentosEstaticos = "          momentos estáticos";
inline constexpr std::string_view kAsignacionSy = "** ERROR ** en la asignación de SYPUN.";  // then
inline constexpr std::string_view kSyDistinto = "   SYA Ø -SYB   ";  // then "   SYA= " v "   SYB= " v
inline constexpr std::string_view kAsignacionSz = "**ERROR** en la asignación de SZPUN.";
inline constexpr std::string_view kSzDistinto = "   SZA Ø -SZB   ";
// A shear term without its sense (after a failed cut): five lines, kSentidoVy (or kSentidoVz) second
inline constexpr std::string_view kSentido1 = "**ERROR** El sentido de la tensión tangen-";
inline constexpr std::string_view kSentidoVy = "          cial debida al cortante neto Vy ";
inline constexpr std::string_view kSentidoVz = "          cial debida al cortante neto Vz ";
inline constexpr std::string_view kSentido3 = "          es incorrecto.                  ";
inline constexpr std::string_view kSentido4 = "          Valores alfanuméricos posibles  ";
inline constexpr std::string_view kSentido5 = "          son:   AB ó BA                  ";
}  // namespace mensaje_tensiones

// --- tensiones_seccion.cpp ---
// CALTEN = CALcula TENsiones: the stresses of the forces at one point ("PUNT") of the section, or the
// largest of each kind over its stress points ("SECC"), by the order words of w.ORDTEN.
void CALTEN(int p, std::span<const double, 6> fuerzas, std::string_view SEJESF,
            const PropiedadesTensiones& prop, const TrabajoTensiones& w, std::span<double> TMAX,
            std::string_view control, double y, double z, std::string_view SEJPUN);
// MPTENS = Memoria Para TENSiones: the four stresses at a point of property set p (its work arrays made
// and deleted here, the section from DATPER).
void MPTENS(int p, std::span<const double, 6> fuerzas, std::string_view SEJESF, std::span<double, 4> TMAX,
            std::string_view control, double y, double z, std::string_view SEJPUN);

// The caller's arrays of the buckling restrictions: values (k), descriptors (k, 1..3) at
// [(k - 1) + (c - 1) ld], and the count of rows written (advanced by each value).
struct SalidaRestricciones {
    std::span<double> valores;
    std::span<std::int32_t> descriptores;
    int ld = 0;
    int& contador;
};
inline constexpr std::int32_t kClaseRestriccionPandeo = 5;  // kind code of global and local buckling

// The forces of a macro-element in a load case (ESFMEP).
struct EsfuerzosMacro {
    double N = 0.0;                  // mean axial force of its bars, tension positive
    double My = 0.0, Mz = 0.0;       // extreme end moments with their signs
    int primero = 0;                 // its first element in element order
    store::Texto<4> clase;           // that element's kind
    int extremo1 = 0, extremo2 = 0;  // the elements at its two open ends
};

// Messages of the global-buckling restrictions (errors file unless said)
namespace mensaje_pandeo_global {
inline constexpr std::string_view kSinMacroelementos = "Num. macroelementos pandeo <= 0";  // box, ERROR
inline constexpr std::string_view kNumeroRestricciones = " **ERROR** El número de restricciones de";
inline constexpr std::string_view kPandeoGlobalCero = "           pandeo global es  <=  cero";
inline constexpr std::string_view kFilaNoValida =  // + row, macro-element, load case
    " **ERROR** Fila de restricción de pandeo global con macroelemento o caso inexistente:";
inline constexpr std::string_view kErrorEspacio =
    " ** ERROR ** ";  // then kMacroelemento + imp, kSinElementos
inline constexpr std::string_view kMacroelemento = "    Macroelemento de pandeo ";
inline constexpr std::string_view kSinElementos = "    no contiene ningun elemento";
inline constexpr std::string_view kDeteccion = "**ERROR** en detección de los";  // then kExtremos + imp
inline constexpr std::string_view kExtremos = "extremos del macroelemento ";
inline constexpr std::string_view kTipoElemento = " Tipo de elemento ";  // + kind + kNoValido, then
inline constexpr std::string_view kNoValido = " no va lido";
inline constexpr std::string_view kTiposPosibles = " Tipos posibles: BNAE, BNRE";
inline constexpr std::string_view kDatosElemento =  // + element, property set, material
    " **ERROR** Elemento sin propiedades o material de pandeo (elemento, conjunto, material):";
inline constexpr std::string_view kSinSitio =  // + the row that did not fit
    " **ERROR** No caben más restricciones en las tablas del optimizador; fila:";
}  // namespace mensaje_pandeo_global

// Messages of the local-buckling restrictions (errors file unless said)
namespace mensaje_pandeo_local {
inline constexpr std::string_view kNoExisteNmep = " **ERROR** No existe NMEP.";
inline constexpr std::string_view kSinMacroelementos = "Núm. macroelementos pandeo cero";  // box, ERROR
inline constexpr std::string_view kPandeoLocalCero = "           pandeo local es  <=  cero";
inline constexpr std::string_view kFilaNoValida =  // + row, macro-element, load case
    " **ERROR** Fila de restricción de pandeo local con macroelemento o caso inexistente:";
inline constexpr std::string_view kElementoCon1 = " **ERROR** Elemento ";  // + plate + kElementoCon2, then
inline constexpr std::string_view kElementoCon2 = " con";
inline constexpr std::string_view kAncho = "   ancho= ";  // + width + kDemasiadoPequeno
inline constexpr std::string_view kDemasiadoPequeno = " demasiado pequeño";
inline constexpr std::string_view kAnchoFlexion = " **ERROR** Ancho ";  // + width + kDemasiado, then kPequeno
inline constexpr std::string_view kDemasiado = " demasiado";
inline constexpr std::string_view kPequeno = "           pequeño";
inline constexpr std::string_view kAmbosNudos = " **ERROR** Ambos nudos del elemento plano";  // then
inline constexpr std::string_view kSangria = "           ";  // + plate + kNoRigidizados
inline constexpr std::string_view kNoRigidizados = " no rigidizados";
inline constexpr std::string_view kCoseno = " Se tiene un COS(ALFA)= ";  // + value, then kSinAcos
inline constexpr std::string_view kSinAcos = "   No se puede sacar su ACOS";
}  // namespace mensaje_pandeo_local

// --- pandeo_global.cpp ---
// ESFMEP = ESFuerzos de un MacroElemento de Pandeo: mean axial force, extreme end moments, first and end
// elements of macro-element imp in load case ic; 0 done, 1 failed (reported, ERRIRR "ESFMEP").
[[nodiscard]] int ESFMEP(int ic, int imp, EsfuerzosMacro& r);
// PANDGE = PANDeo GEneral: 1 - s/S2 of macro-element imp in load case ic; 0 done, 1 nothing written.
[[nodiscard]] int PANDGE(int imp, int ic, double& valor);
// MRESTPG_V = Modelo: RESTricciones de Pandeo Global: one value per row 1..nrpg of I_RPG.
void MRESTPG_V(const SalidaRestricciones& salida, int nrpg);

// --- pandeo_local.cpp ---
// The elastic buckling coefficients of a plate supported on its four edges: sigma_1cr = k_sigma sigma_E,
// tau_cr = k_tau sigma_E.
struct CoeficientesAbolladura {
    double sigma = 0.0;  // k_sigma under sigma_1 and sigma_2 = psi sigma_1
    double tau = 0.0;    // k_tau under shear
};
// coeficientes_abolladura: k_sigma and k_tau of a plate of aspect ratio alpha = a/b under the ratio psi.
[[nodiscard]] CoeficientesAbolladura coeficientes_abolladura(double psi, double alpha);
// tension_comparacion_ideal: the ideal critical comparison stress under sigma_1, psi and tau.
[[nodiscard]] double tension_comparacion_ideal(double sigma1, double psi, double tau, double s1cr,
                                               double tau_cr);
// tension_comparacion_reducida: the critical comparison stress reduced beyond 0.8 S_limite.
[[nodiscard]] double tension_comparacion_reducida(double svcr, double S_limite, double S);
// tension_referencia_placas: 2400 kp/cm2 in the model's stress unit; 0 done, 1 unknown unit system.
[[nodiscard]] int tension_referencia_placas(double& sigma);
// PLCOMP = PLacas en COMPresión: the least plate value under uniform compression; the plates treated.
int PLCOMP(double E, double S1, double lambda, double sigma_ref, double& valor, int& placa);
// PLFLEXP = PLacas en FLEXión: the least plate value under the edge stresses of the end forces.
int PLFLEXP(int ic, int p, std::array<int, 2> extremos, double L, double S1, double S2, double E, double S3,
            double& valor, int& placa);
// mrestpl_v = Modelo: RESTricciones de Pandeo Local: one value per row 1..nrpl of I_RPL.
void mrestpl_v(const SalidaRestricciones& salida, int nrpl);

}  // namespace checks

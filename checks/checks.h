// checks/checks.h: member and section design checks (the header other folders include): restriction
// values of steel members and sections, their buckling data, and the member and bolt resistance table.
//
// Conventions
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
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "store/memoria.h"
#include "store/texto.h"

namespace checks {

// Store arrays read by the steel checks (program prefix "Pontrek ")
inline constexpr store::Nombre kPesom{"PESOM"};       // D, 1: the point weight P
inline constexpr store::Nombre kDirpm{"DIRPM"};       // D, NDIM: its direction (normalised when read)
inline constexpr store::Nombre kEstcRtp{"ESTC_RTP"};  // E, NHC: 1 marks a load case whose resistance
                                                      // restrictions are checked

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
inline constexpr std::string_view kTipoPilar = "Llega a la sub beta_pil un tipoes no valido";  // "beta_pil"
inline constexpr std::string_view kErrorCalculoPandeo = "** ERROR ** en cálculo de pandeo";    // SEGUIR
inline constexpr std::string_view kMecanismo =
    "Soporte traslacional articulado en ambos extremos (mecanismo), elemento: ";      // + e, then "beta_pil"
inline constexpr std::string_view kAreaNoPositiva = "Area <= cero en sub. Esbeltez";  // ATENCION_NoA
inline constexpr std::string_view kSigmaCritica = "SigmaCri <= 0.0 en CoefPandeoOmega";  // ATENCION_NoA
inline constexpr std::string_view kArgumentoOrden = "Argumento orden0 ";  // + order + kNoValido, ATENCION_NoA
}  // namespace mensaje_pandeo

// Messages of the steel-profile restrictions and the point weight (errors file; trace texts)
namespace mensaje_acero {
// a net area not above 0 (NBE-MV and ASCE tension): four lines, each text + its value
inline constexpr std::string_view kAreaNetaElemento = " Area neta negativa, elemento: ";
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

}  // namespace checks

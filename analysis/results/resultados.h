// analysis/results/resultados.h: the analysis results (the header other folders include): element lengths
// and areas, the conversion of the engine's model arrays to the program's side, the element forces and
// stresses after the solution, the conversion of the numbering and of the results, the result getters and
// the matrix tables.
//
// Conventions
// - Owner prefixes: the engine's arrays live under "Korv90  " (model::kPrefijoMotor1/2), the program's
//   under "Pontrek " (kPrefijoPrograma1/2), the arrays both sides read under the shared "########".
//   Every routine here saves the caller's prefix and sets it again on every way out.
// - Numberings: node labels 1..NUMAX, engine rows 1..NU through NUDI (0: label not used); row i of the
//   program's COOR holds label i. Elements run 1..NE over the groups in group order: element j of group
//   g is offset(g) + j, offset(g) the element counts of groups 1..g-1 (IGRU word 2).
// - Layouts, column-major, 1-based: engine COOR(P, d) at (d-1)*NU + P; IEnn(j, c) at (c-1)*n + j for
//   the n elements of group g; shared INFE(e, c) at (c-1)*NE + e with NIE = NNE + 4 columns, NNE the
//   largest node count of the groups (IGRU word 4), so that bar and plane groups share one table:
//       | node 1 .. node k | 0 .. 0 (up to NNE) | material | property set | local axes | design |
//   (the k nodes of the element's group, then its row's four data words in the last four columns).
//   CKVP(e, 1..3) and LIBE(e, 1..2) by element in the same way.
// - Failures: these routines return nothing; they set IESTADO of store::EstadoGeneral to 1 and report
//   through the errors file (IUERR), the messages (mode "SEGUIR") or ERRIRR with the step's name.
// - Per-case result families of the engine (two-digit case number nn, engine prefix), column-major:
//     ESnn  D, r x 2 x NE: element end forces. Pin-jointed bar: (1,1) -N at end I, (2,1) strain-energy
//           density w, (1,2) +N at end J. Rigid-jointed bar: (1..6,1) N Vy Vz T My Mz at end I,
//           (7..12,1) the same at end J, in local axes. r = 2 (pin-jointed bars only) or 12.
//     TEnn  D, 10 x P x NE for plane elements (P = 5 + the largest nodes per element): column 1 the
//           centre, 2..5 the Gauss points, 6..k+5 the nodes; rows:
//             1 sx | 2 sy | 3 txy | 4 s1 = c + R | 5 s2 = c - R | 6 sz | 7 R | 8 theta (deg) |
//             9 von Mises | 10 energy (s1^2 + s2^2 + sz^2) / (2E) x A t / 4       c = (sx + sy) / 2
//           (for bars the stress laws make it 6 x 2 x NE: component k at end I and end J)
//     TNnn  D, 10 x NU: the plane-element stresses averaged at each engine node, the rows of TEnn.
// - Shared tables over all NCAS = NECS + NECC + NECE cases ("########"): ESF(e, k, m), NE x NMES x NCAS;
//   TEN(e, k, m), NE x 2 NMTE x NCAS (end I in columns 1..NMTE, end J after them).
// - Getters: 0 done, 1 failed (message shown); orders are 4 characters, blank padded, case-sensitive.
//   "A_IM" looks the arrays up and registers the highest cached position with the store's position
//   registry; "C_IM" drops the registration.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "analysis/servicios.h"  // the program's prefix, the names of the group and case families
#include "store/memoria.h"

namespace analysis {

inline constexpr int kPanelResultados = 6;  // status-bar panel of the progress texts

// Shared arrays ("########") written here, named in model/consultas.h: model::kLong (D, NE: bar length or
// plane-element area, m or m2), model::kInfe, model::kCkvp, model::kLibe.

// Arrays of the results (names of the per-case families: base + two-digit case number)
inline constexpr store::Nombre kEsf{"ESF"};      // D, NE x NMES x NCAS, shared: element forces
inline constexpr store::Nombre kTen{"TEN"};      // D, NE x 2 NMTE x NCAS, shared: element end stresses
inline constexpr store::Nombre kDderiv{"DDES"};  // D, NGDL x NUMAX x variables, program: DDESPS's table
inline constexpr int kFilasTension = 10;         // rows of TEnn and TNnn of plane elements
inline constexpr int kMaxCasos = 100;            // cached case positions of a getter

// Messages and report lines (errors file unless said)
namespace mensaje_resultados {
// Lengths and areas
inline constexpr std::string_view kErrorLongitudes = " ** ERROR ** en calculo de longitudes";
inline constexpr std::string_view kErrorAreas = " ** ERROR ** en calculo de areas";
inline constexpr std::string_view kFaltaInformacion = "    Falta informacion de ";
inline constexpr std::string_view kFaltaCoordenadas = "coordenadas";
inline constexpr std::string_view kFaltaNumeracion = "numeracion de nudos";
inline constexpr std::string_view kFaltaGrupos = "grupos de elementos";
inline constexpr std::string_view kFaltaElementosGrupo = "    Falta informacion de elementos del grupo";
inline constexpr std::string_view kGruposInfo = "    La informacion de grupos";
inline constexpr std::string_view kIdentificador = "    contiene un identificador desconocido (";
inline constexpr std::string_view kParaGrupo = "    para el grupo ";
inline constexpr std::string_view kNudoNoDefinido =
    "Existe un elemento conectado a un nudo no definido";                                 // SEGUIR
inline constexpr std::string_view kEnElong = "En cálculo de longitudes y áreas (ELONG)";  // SEGUIR
inline constexpr std::string_view kExisteElemento = "    Existe un elemento (";
inline constexpr std::string_view kConectadoNoDefinido = "    conectado a un nudo no definido: ";
inline constexpr std::string_view kAtencion = " ** ATENCION ERROR**";
inline constexpr std::string_view kAreaElemento = "   Area elemento ";
inline constexpr std::string_view kNegativaCero = " negativa o cero";
// Model data conversion (SEGUIR messages, then the failure text of the step)
inline constexpr std::string_view kFaltanCoorNudi =
    "El modelo no tiene nudos: falta la instrucción >COORDENADAS";
inline constexpr std::string_view kFaltaIgru =
    "El modelo no tiene grupos de elementos: falta la instrucción >ELEMENTOS";
inline constexpr std::string_view kFaltaCoorPrograma = "El modelo no tiene coordenadas de los nudos";
inline constexpr std::string_view kFaltaCoorMotor = "El modelo de análisis no tiene nudos numerados";
inline constexpr std::string_view kEnMcid = "En la preparación de las coordenadas de los nudos";
inline constexpr std::string_view kEnElementos = "En la preparación de los elementos";
inline constexpr std::string_view kEnGrupos = "En la preparación de los grupos de elementos";
inline constexpr std::string_view kEnMcipk = "En el paso de las coordenadas del diseño al modelo de análisis";
// MCI_MALLA (SEGUIR, IESTADO 1): the analysis model of a shape design is not the mesh of its shape model.
// kMallaForma + NU + kNudosY + NE + kElementosModelo + nu + kNudosY + ne + kElementosPlanos
inline constexpr std::string_view kMallaForma =
    "** ERROR ** Diseño de forma: la malla del modelo de forma tiene ";
inline constexpr std::string_view kNudosY = " nudos y ";
inline constexpr std::string_view kElementosModelo = " elementos; el modelo de análisis, ";
inline constexpr std::string_view kElementosPlanos = " elementos";
inline constexpr std::string_view kUnGrupoPlano =
    "   El modelo de análisis de un diseño de forma es la malla del diseño inicial: un grupo de elementos "
    "planos de 4 nudos (un triángulo repite su primer nudo), con los nudos y elementos que da la malla";
// kElementoMalla + e + " (nudos ...)" + kMallaPlegada: a design whose mesh folds an element over
inline constexpr std::string_view kElementoMalla = "** ERROR ** Diseño de forma: el elemento ";
inline constexpr std::string_view kMallaPlegada =
    " de la malla queda plegado: el diseño no da una malla válida";
inline constexpr std::string_view kEnMcimalla = "En MCI_MALLA";
inline constexpr std::string_view kError = " **ERROR**";  // errors file, then one of these records
inline constexpr std::string_view kElementosGrupo = " Elementos del grupo";
inline constexpr std::string_view kDeTipo = " de tipo";
inline constexpr std::string_view kIncorrecto = " incorrecto (";
inline constexpr std::string_view kFaltanElementos = " Faltan los elementos del grupo";         // + group
inline constexpr std::string_view kFaltanReferencias = " Faltan los datos de barra del grupo";  // + group
}  // namespace mensaje_resultados

// Status texts (panel kPanelResultados)
namespace estado_resultados {
inline constexpr std::string_view kConversion = "Conversión de datos ...";
inline constexpr std::string_view kCoordenadas = "Conversión de Coordenadas ...";
inline constexpr std::string_view kElementos = "Conversión de elementos ...";
}  // namespace estado_resultados

// The position caches of the result getters (one per getter; see "A_IM"). reinicia_caches_resultados
// forgets every cached position; the frame calls it where it resets its auxiliary state (start-up and
// every model load), the store's initialisation having emptied the registry.
struct CacheGetter {
    std::int32_t registrada = 0;                  // the watched position registered with REGPMD, 0 when none
    std::int32_t ncas = 0;                        // NCAS at the last lookup
    std::int32_t necu = 0, nudi = 0;              // positions of NECU and NUDI (4-byte words)
    std::array<std::int32_t, kMaxCasos> casos{};  // positions of DEnn / FUnn (8-byte units)
    std::int32_t tabla = 0;                       // position of ESF / TEN (8-byte units)
    std::array<std::int32_t, 3> dimensiones{};    // its three dimensions
};
struct CachesResultados {
    CacheGetter desplazamientos;  // inf_desp ("DESP")
    CacheGetter fuerzas;          // inf_funu ("FUNU")
    CacheGetter esfuerzos;        // inf_esfs ("ESFS")
    CacheGetter tensiones;        // inf_Tens ("TENS")
};
extern CachesResultados caches_resultados;
void reinicia_caches_resultados();

// Calls of the results conversion into the stress laws, which later work builds. Empty: no stress laws.
struct GanchosResultados {
    std::function<bool()> hay_leyes_tensiones;  // the stress-law array is allocated
    // ExtremosTensionLey (element, case, component 1..6, value at the first station, at the last one)
    std::function<void(int, int, int, double&, double&)> ExtremosTensionLey;
};
extern GanchosResultados ganchos_resultados;

// --- longitudes.cpp: element lengths and areas ---
// MLONG = Modelo: LONGitudes: LONG(e) for every element from the engine's COOR, NUDI, IGRU and IEnn.
void MLONG();
// ELONKG = Elementos: LONgitudes por grupos (KG): the loop over the groups; 0 done, 1 stopped.
[[nodiscard]] int ELONKG();

// --- conversion.cpp: model data conversion ---
// MCID_KVPK = Modelo: Conversión de Información de Datos KorV -> PonteK: shared COOR, INFE, CKVP, LIBE.
void MCID_KVPK();
// MCI_PKKV = Modelo: Conversión de Información PonteK -> KorV: the program's COOR into the engine's.
void MCI_PKKV();
// MCI_MALLA = Modelo: Conversión de Información de la MALLA: the mesh of a shape design (the shared COOR and
// INFE, NU and NE that the mesh generator wrote) into the engine's COOR and its group of plane elements;
// 0 done, 1 refused (the model is not that mesh: message, IESTADO 1).
[[nodiscard]] int MCI_MALLA();
// conecta_motor: fills the result modules of the engine's module table (modulos_motor, analysis/camino.h:
// MCIA_KVPK, ESTE, MFUNU, MCONU, ENVOL, MCIR_KVPK, the laws, InvalidaLeyes, MCID_KVPK) with the results'
// routines. The program's start-up runs it before any analysis; the engine refuses to run without them.
void conecta_motor();
// conecta_modelo: fills the model reader's hooks MLONG and MCID_KVPK with the routines above, and
// RenumerarNudos with the engine's node renumbering.
void conecta_modelo();
// reinicia_resultados_modelo: the results' part of a model reset (the isoline reset ResetArrIso runs it):
// IniParamsNum, IniContadores twice, LiberarLeyes, the getters' positions and the kept factor buffers.
void reinicia_resultados_modelo();

// --- esfuerzos.cpp: element forces and stresses after the solution (driver modules "ESFU", "TENS") ---
// ESTE = ESfuerzos y TEnsiones: the force pass ("ESFU": ESnn of the bars; "ESFM" the same on moved nodes,
// of the bars' deformation) or the stress pass ("TENS": TEnn and TNnn of the plane elements) of every
// simple case; ok 0 when the pass failed.
void ESTE(std::string_view clase, int& ok, int& iavis);

// --- tensiones.cpp: stresses at a point of a plane element ---
// Values derived at one point from sx, sy, txy.
struct TensionesPunto {
    double s1 = 0.0, s2 = 0.0, sz = 0.0;  // principal stresses and the out-of-plane one
    double R = 0.0;                       // maximum in-plane shear stress
    double theta = 0.0;                   // principal angle, degrees
};
// TensionesPrincipales: s1, s2 = c +- R, sz (0 plane stress, nu (s1 + s2) plane strain), R, theta.
[[nodiscard]] TensionesPunto TensionesPrincipales(int subclase, double nu, double sx, double sy, double txy);
// TensionEquivalente: the equivalent stress of kind "TEVM-TP" (von Mises), 0 for any other kind.
[[nodiscard]] double TensionEquivalente(std::string_view clase, double s1, double s2, double sz);

// --- tensiones_nudos.cpp: nodal stresses of plane elements ---
// MTENU = Modelo: TENsiones en Nudos: TNnn of every simple case from the node columns of TEnn.
void MTENU(int& ok, int iavis);

// --- informacion.cpp: conversion of the numbering and of the results ---
// MCIA_KVPK = Modelo: Conversión de Información de Análisis KorV -> PonteK: NECU by label, VGRA of all cases.
void MCIA_KVPK();
// MCIR_KVPK = Modelo: Conversión de Información de Resultados KorV -> PonteK: ESF and TEN of all cases.
void MCIR_KVPK();

// --- consultas_nudos.cpp: getters of displacements and nodal forces ---
// inf_desp = INFormación de DESPlazamientos: "DESN", "DX  " .. "GZ  ", "A_IM", "C_IM".
[[nodiscard]] int inf_desp(std::int32_t nudo, std::int32_t caso, std::string_view orden, std::int32_t& estado,
                           std::span<double> valores);
// inf_funu = INFormación de FUerzas en NUdos: "FUNU", "REAC", "FX  " .. "MZ  ", "A_IM", "C_IM".
[[nodiscard]] int inf_funu(std::int32_t nudo, std::int32_t caso, std::string_view orden,
                           std::span<std::int32_t> banderas, std::span<double> valores);
// DDESPS = Derivadas de los DESPlazamientoS: finite-difference table of the displacements of case 1.
void DDESPS(int fase, double factor, int& variable, int nvariables, int fase_listado);

// --- consultas_elementos.cpp: getters of element forces and stresses ---
// inf_esfs = INFormación de ESFuerzoS: element forces of ESF by order ("ESFE", "ESF1", "Ni  ", ...).
[[nodiscard]] int inf_esfs(std::int32_t elemento, std::int32_t caso, std::string_view orden,
                           std::int32_t& cuenta, std::span<double> valores);
// inf_Tens = INFormación de TENSiones: end stresses of TEN and nodal stresses of TNnn by order.
[[nodiscard]] int inf_Tens(std::int32_t elemento, std::int32_t caso, std::string_view orden,
                           std::span<double> valores, std::string_view modo);
// hay_tabla_tensiones: whether inf_Tens has its table TEN (false until an analysis gave stresses); it
// writes no message.
[[nodiscard]] bool hay_tabla_tensiones();
// AvisoUnFccrit = AVISO de UN FCCRIT: the critical load factor of the last non-linear analysis.
void AvisoUnFccrit(std::int32_t caso, double& factor);

// --- matrices_tablas.cpp: matrix tables of the matrices dialog ---
// TablasMatrices: "kij", "Kij", "Rij" of an element, the leading block of "Kred", the load vectors "Pred".
void TablasMatrices(int elemento, std::string_view nombre, std::span<double> tabla, int filas, int columnas);

}  // namespace analysis

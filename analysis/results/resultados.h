// analysis/results/resultados.h: the analysis results (the header other folders include): element lengths
// and areas, and the conversion of the engine's model arrays to the program's side.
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
#pragma once

#include <string_view>

#include "store/memoria.h"

namespace analysis {

inline constexpr std::string_view kPrefijoPrograma1 = "Pont";  // the program's owner prefix, halves
inline constexpr std::string_view kPrefijoPrograma2 = "rek ";
inline constexpr int kPanelResultados = 6;  // status-bar panel of the progress texts

// Shared arrays ("########") written here, named in model/consultas.h: model::kLong (D, NE: bar length or
// plane-element area, m or m2), model::kInfe, model::kCkvp, model::kLibe.
// Bases of the engine's per-group families (two-digit group number): IEnn, LNnn, CAnn
inline constexpr std::string_view kBaseElementos = "IE";
inline constexpr std::string_view kBaseLiberaciones = "LN";
inline constexpr std::string_view kBaseReferencias = "CA";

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
inline constexpr std::string_view kFaltanCoorNudi = "Faltan COOR/NUDI de KORV para convertir a PONTREK";
inline constexpr std::string_view kFaltaIgru = "Faltan IGRU de KORV para convertir a PONTREK";
inline constexpr std::string_view kFaltaCoorPrograma = "Falta COOR de PONTREK para convertir PK->KV";
inline constexpr std::string_view kFaltaCoorMotor = "Falta COOR y/o NUDI de KORV para convertir PK->KV";
inline constexpr std::string_view kEnMcid = "En MCID_KVPK";
inline constexpr std::string_view kEnElementos = "En mcELEM_KVPK";
inline constexpr std::string_view kEnGrupos = "En ECID_MKG";
inline constexpr std::string_view kEnMcipk = "En MCI_PKKV";
inline constexpr std::string_view kError = " **ERROR**";  // errors file, then one of these records
inline constexpr std::string_view kElementosGrupo = " Elementos del grupo";
inline constexpr std::string_view kDeTipo = " de tipo";
inline constexpr std::string_view kIncorrecto = " incorrecto (";
inline constexpr std::string_view kFaltanDatos = " Faltan datos de KORV, para convertir";
inline constexpr std::string_view kADatos = " a datos de PONTREK";
}  // namespace mensaje_resultados

// Status texts (panel kPanelResultados)
namespace estado_resultados {
inline constexpr std::string_view kConversion = "Conversión de datos ...";
inline constexpr std::string_view kCoordenadas = "Conversión de Coordenadas ...";
inline constexpr std::string_view kElementos = "Conversión de elementos ...";
}  // namespace estado_resultados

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
// conecta_modelo: fills the model reader's hooks MLONG and MCID_KVPK with the routines above.
void conecta_modelo();

}  // namespace analysis

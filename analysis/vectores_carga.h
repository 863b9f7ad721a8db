// analysis/vectores_carga.h: the load-vector stage of the analysis engine: the load vector of every
// simple load case from its nodal loads, the self weight of its bars, its loads on bars
// (cargas_barras.h) and its thermal loads (cargas_termicas.h), and the element equivalent-load arrays
// that the last two fill.
//
// Conventions
// - Units of the model (kN, m, rad). Equations 1..NEQ as NECU gives them: NECU(n, j) of internal node n
//   and degree of freedom j (DX, DY, DZ, GX, GY, GZ) is an equation k > 0, or -r <= 0 for a restrained
//   one; loads on restrained degrees of freedom are dropped.
// - Arrays under the engine's prefix "Korv90  " (PROM and PROE shared), column-major, 1-based:
//     TICA(r, c)  E, 6 x NECS    per simple case c: r = 1 nodal loads (> 0), 2 self weight (> 0),
//                                3 loads on bars, 4 thermal loads, 5 entries of NAcc, 6 entries of NRcc
//     VGRA(c, d)  D, NECS x 3    gravity vector of case c along global axis d
//     NCnn(i)     E, n           label of loaded node i of case nn; FNnn(j, i) D, 6 x n its loads (global)
//     NBnn(1, i)  E, 2 x n       element of bar load i (ascending), NBnn(2, i) its type 1..6;
//     FBnn(., i)  D, 12 x n      its values (cargas_barras.h)
//     NTnn(i)     E, n           element of thermal load i (ascending); FTnn(1, i) D its temperature step
//   Made here, per simple case nn (two digits):
//     VCnn        D, max(NEQ, 1) the load vector, by equation
//     VCnnA       D, the same    a copy kept only while NEQ x NBANDA <= 60000 (the reduced load vector)
//     NAnn(p)     E, n           loaded pin-jointed bars, strictly ascending element numbers
//     FAnn(., p)  D, 2 x n       their fixed-end axial forces at ends 1 and 2, along the bar (1 -> 2)
//     NRnn(p)     E, n           loaded rigid-jointed bars, strictly ascending element numbers
//     FRnn(., p)  D, 12 x n      their fixed-end forces in local axes, end 1 then end 2, each end
//                                N, Vy, Vz, T, My, Mz, after the released ends were condensed
//   A fixed-end force is the force that the held ends exert on the loaded bar; the load vector receives
//   its opposite turned to global axes.
// - Elements are numbered 1..NE over the groups in group order (IGRU word 2 counts each group).
// - Failures: MCVCAR and the steps return 0 done, 1 data error (reported in the errors file, or with
//   mode "SEGUIR"/"ERROR" where said). A store failure calls ERRIRR with the routine's name (IESTADO 1)
//   and the routine returns 0: the stop travels through IESTADO.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/cargas.h"
#include "store/memoria.h"

namespace analysis {

inline constexpr int kPanelCargas = 6;                       // status-bar panel of the stage
inline constexpr std::int64_t kMaximoCopiaReducida = 60000;  // NEQ x NBANDA up to which VCnnA is kept

// Store arrays read (the model reader's TICA and VGRA) and the bases of the per-case families (two-digit
// case number)
using model::kTica;
using model::kVgra;
inline constexpr std::string_view kBaseVectorCarga = "VC";  // VCnn, and VCnnA with kSufijoReducido
inline constexpr std::string_view kSufijoReducido = "A";
inline constexpr std::string_view kBaseBarrasArticuladas = "NA";  // NAnn / FAnn
inline constexpr std::string_view kBaseFuerzasArticuladas = "FA";
inline constexpr std::string_view kBaseBarrasRigidas = "NR";  // NRnn / FRnn
inline constexpr std::string_view kBaseFuerzasRigidas = "FR";
// The model reader's load families: NCnn / FNnn, NBnn / FBnn, NTnn / FTnn
using model::kBaseBarrasCargadas;
using model::kBaseCargasBarras;
using model::kBaseCargasNudos;
using model::kBaseCargasTermicas;
using model::kBaseElementosTermicos;
using model::kBaseNudosCargados;

// Messages (errors file unless said); numbers follow in 11 columns unless said
namespace mensaje_cargas {
inline constexpr std::string_view kEnDatos = " ** ERROR ** En datos para analisis";
inline constexpr std::string_view kEnDatosMinusculas = " ** ERROR ** en datos para analisis";
inline constexpr std::string_view kDatosParaAnalisis = " ** ERROR ** datos para analisis";
inline constexpr std::string_view kFaltaInformacion = "    Falta informacion de ";  // + 23-column field
inline constexpr std::string_view kFaltaEstados = "estados de carga";               // TICA
inline constexpr std::string_view kFaltaEcuaciones = "numeros de ecuaciones";       // NECU
inline constexpr std::string_view kFaltaNumeracion = "numeracion de nudos";         // NUDI
inline constexpr std::string_view kFaltaCoordenadas = "coordenadas";                // COOR
inline constexpr std::string_view kFaltaMateriales = "props. de materiales";        // PROM
inline constexpr std::string_view kFaltaPropiedades = "props. de elementos";        // PROE
inline constexpr std::string_view kFaltaGrupos = "grupos de elementos";             // IGRU
inline constexpr int kAnchoFalta = 23;
// Nodal loads
inline constexpr std::string_view kFaltaFuerzasNudos = "    Falta informacion de fuerzas en nudos";
inline constexpr std::string_view kParaEstado = "    Para el estado";
inline constexpr std::string_view kNudoFueraRango = "    Nudo cargado fuera de rango (";
// Groups (self weight, and the walks of the thermal loads and loads on bars)
inline constexpr std::string_view kInformacionGrupos = "    La informacion de grupos";
inline constexpr std::string_view kElementosFueraRango = "    contiene un numero de elementos fuera de";
inline constexpr std::string_view kRango = " rango (";
inline constexpr std::string_view kParaGrupo = "    Para el grupo ";
inline constexpr std::string_view kParaEstadoCargas = "    Para el estado de cargas";
inline constexpr std::string_view kIdentificador = "    contiene un identificador desconocido (";
inline constexpr std::string_view kFaltaElementosGrupo = "    Falta informacion de los elementos del grupo";
inline constexpr std::string_view kFaltaElementos = "    Falta informacion de elementos";  // walks
// Insertion into NAnn/FAnn, NRnn/FRnn
inline constexpr std::string_view kArticuladasFueraRango = "    Numero de barras articuladas cargadas";
inline constexpr std::string_view kRigidasFueraRango = "    Numero de barras rigidas cargadas";
inline constexpr std::string_view kFueraRango = " fuera de rango (";
inline constexpr std::string_view kParaEstadoBlanco = "    Para el estado ";
inline constexpr std::string_view kCon = " (con ";
inline constexpr std::string_view kCargas = " cargas)";
// A loaded bar whose data cannot be used (nodes, material or property set, geometry)
inline constexpr std::string_view kEnDatosElAnalisis = " ** ERROR ** en datos para el analisis";
inline constexpr std::string_view kExisteElemento = "    Existe un elemento (";
inline constexpr std::string_view kNudoNoDefinido = "    conectado a un nudo no definido: ";
inline constexpr std::string_view kConectadoNudos = "    conectado a los nudos ";
inline constexpr std::string_view kCoincidentes = "    que son coincidentes o muy proximos";
inline constexpr std::string_view kPuntoAuxiliar = "    con problemas con el punto auxiliar";
inline constexpr std::string_view kMaterialFueraRango =
    "    Hay un número de grupo de material fuera de rango (";
inline constexpr std::string_view kPropiedadFueraRango =
    "    Hay un número de grupo de propiedades fuera de rango (";
inline constexpr std::string_view kParaElemento = "    para el elemento ";
}  // namespace mensaje_cargas

// Status texts (panel kPanelCargas)
namespace estado_cargas {
inline constexpr std::string_view kInicio = "Cálculo vectores de carga ...";
inline constexpr std::string_view kFin = "Fin cálculo vectores de carga";
}  // namespace estado_cargas

// The kind of a loaded bar, which chooses its equivalent-load arrays.
enum class ClaseBarra {
    articulada,  // pin-jointed bar (kind 1): NAnn / FAnn, 2 values per bar
    rigida,      // rigid-jointed bar (kind 2): NRnn / FRnn, 12 values per bar
};

// The equivalent-load arrays of one bar kind in the current case.
struct CuentaEquivalentes {
    std::int32_t usadas = 0;     // entries used
    std::int32_t capacidad = 0;  // entries the arrays were created with; 0 until the first loaded bar
};

// ContadoresCaso: what the steps of one simple case share while CVCAR builds its load vector.
struct ContadoresCaso {
    std::int32_t caso = 0;  // simple case, 1..NECS
    std::int32_t T = 0;     // capacity of the equivalent-load arrays: max(TICA(3), 0) + max(TICA(4), 0)
    CuentaEquivalentes articuladas;  // NAnn / FAnn
    CuentaEquivalentes rigidas;      // NRnn / FRnn
    CuentaEquivalentes& de(ClaseBarra clase) {
        return clase == ClaseBarra::articulada ? articuladas : rigidas;
    }
};

// --- vectores_carga.cpp ---
// MCVCAR = Modulo: Cálculo de VectoreS de CARga: VCnn (and VCnnA) of every simple case; 0 done, 1 failed.
[[nodiscard]] int MCVCAR();
// CVCAR = Cálculo del Vector de CARga: one case: nodal loads, self weight, bar loads, thermal loads.
[[nodiscard]] int CVCAR(int caso);
// MCOCP = Modulo: COnversión de Cargas Puntuales: the nodal loads of a case into VCnn.
[[nodiscard]] int MCOCP(int caso);
// MCPPRO = Modulo: Cargas de Peso PROpio: checks the model arrays, then MPPBAR.
[[nodiscard]] int MCPPRO(int caso);
// MPPBAR = Modulo: Peso Propio de BARras: half of each bar's weight at each end node, along gravity.
[[nodiscard]] int MPPBAR(int caso);
// columna_equivalente: the column p of an element in the case's NAnn/FAnn or NRnn/FRnn, made on demand;
// 0 done, 1 too many loaded bars (reported), 2 the store failed (the caller calls ERRIRR).
[[nodiscard]] int columna_equivalente(ContadoresCaso& cuenta, ClaseBarra clase, std::int32_t elemento,
                                      int& columna);

}  // namespace analysis

// model/estado.h: the state of the loaded model and the model data reader.
//
// Conventions
// - Nodes: a user label (1..MAXNUD) and an internal number 1..NU in ascending label order; NUDI(label)
//   gives the internal number (0 for an unused label). Element groups are numbered 1..NGE (at most
//   kMaxGrupos); TIPGRU(g) and SUBGRU(g) are read with the group number.
// - Owner prefixes: the reader makes "Korv90  " (kPrefijoMotor1, kPrefijoMotor2) current while it reads, so
// the section
//   arrays belong to the analysis engine; the shared arrays go under "########"; the caller's prefix is
//   current again when the reader returns.
// - Statuses: the reader and its section steps report failure through the state word IESTADO of
//   store::EstadoGeneral (0 read, 1 failed); our own helpers return 0 done, 1 failed.
// - Section headers: a header is recognised only when its words are the first fields of the line (the
//   first field is the whole header word) and the line does not go on with "DE DISE...":
//   ">COORDENADAS DE DISEÑO" is never taken for ">COORDENADAS". A header searched "alone"
//   (">RESTRICCIONES") must be the whole line. Headers are compared as written (case counts).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "input/lenguaje.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace model {

inline constexpr int kMaxGrupos = 99;  // element groups of a model, and entries of TIPGRU and SUBGRU
inline constexpr std::string_view kPrefijoMotor1 = "Korv";  // owner prefix of the analysis engine, halves
inline constexpr std::string_view kPrefijoMotor2 = "90  ";
inline constexpr int kPanelEstado = 6;  // status-bar panel of the reader's progress texts

// Store arrays of the reader (under the engine's prefix unless said otherwise)
inline constexpr store::Nombre kIgru{"IGRU"};  // E, 4 x NGE: per group kind, element count, sub-kind, nodes
inline constexpr const store::Nombre& kProe =
    catalogues::kPropiedadesGeometricas;       // D, NPG x NIP, shared ("########"): property-set values
inline constexpr store::Nombre kEpre{"EPRE"};  // A8, NPG x 2: range name and designation of each set

// ---------------------------------------------------------------------------------------------------
// Data blocks

// EstadoModelo: sizes and switches of the model currently loaded. Reset by IniEstadoModelo (no model).
struct EstadoModelo {
    // Model sizes (the section readers set each before they read)
    std::int32_t NU = 0;     // nodes (internal numbers 1..NU); coordinates section
    std::int32_t NUMAX = 0;  // highest node label used, length of NUDI; coordinates section
    std::int32_t NNR = 0;    // restrained nodes, entries of NUDR; restraints section
    std::int32_t NE = 0;     // elements of all groups; element-group section
    std::int32_t NPM = 0;    // materials; materials section
    std::int32_t NIM = 0;    // values per material, 8 once a materials section was found
    std::int32_t NPG = 0;    // geometric property sets; properties section
    std::int32_t NIP = 0;    // values per property set, 22 once a properties section was found
    std::int32_t NGE = 0;    // element groups, 0..kMaxGrupos
    input::Tabla<std::int32_t, kMaxGrupos> TIPGRU;  // kind of group g: 1 BNAE, 2 BNRE, 3 EPTD (0 none)
    input::Tabla<std::int32_t, kMaxGrupos> SUBGRU;  // plane sub-kind of group g: 1 stress, 2 strain, 0 bars
    std::int32_t NECS = 0;                          // simple load cases
    std::int32_t NECC = 0;                          // combined load cases
    std::int32_t NECE = 0;                          // envelope cases
    std::int32_t HAYBNAE = 0;                       // 1: a pin-jointed bar group exists
    std::int32_t HAYBNRE = 0;                       // 1: a rigid-jointed bar group exists
    std::int32_t HAYEPTP = 0;                       // 1: a plane-stress group exists (kind word EPTP)
    std::int32_t HAYEPDP = 0;                       // 1: a plane-strain group exists (kind word EPDP)
    std::int32_t MAXEGR = 0;                        // largest element count of one group
    // Equation system (the analysis engine fills it)
    std::int32_t NEQ = 0;     // equations
    std::int32_t NR = 0;      // restrained degrees of freedom
    std::int32_t NBANDA = 0;  // half band width: coefficients kept per matrix row
    std::int32_t NEQB = 0;    // equations per block of the band matrix
    std::int32_t NBLOQS = 0;  // blocks of the matrix
    std::int32_t NBLOX = 0;   // elements per block
    std::int32_t NDAC = 0;    // largest degrees of freedom of one element (rows of ML)
    std::int32_t NRIGE = 0;   // largest packed element stiffness length (rows of RIG)
    // Space and node dimensions (reset to these values, never zeroed)
    std::int32_t NDIM = 3;  // coordinates per node
    std::int32_t NGDL = 6;  // degrees of freedom per node: DX, DY, DZ, GX, GY, GZ
    // Flags, 0 or 1
    std::int32_t HAYMODELO = 0;  // a model has been read (the frame sets it after a good read)
    std::int32_t HAYELEM = 0;    // the element section was processed (also when absent)
    std::int32_t HAYNECU = 0;    // the equation numbers NECU exist
    // Node types, one per internal node (0, 1, 2, 12, 3, 4; see eDefTipoNudo); empty: not allocated
    std::vector<std::int32_t> TIPN;
};
extern EstadoModelo estado_modelo;

// EstadoNoLineal: the analysis state of the engine and of the incremental non-linear analysis.
struct EstadoNoLineal {
    // Step-done flags of the analysis driver, and the stress-laws flag (IniContadores)
    std::int32_t HAYDESP = 0;  // displacements computed
    std::int32_t HAYESFU = 0;  // element forces computed
    std::int32_t HAYFUNU = 0;  // nodal forces computed
    std::int32_t HAYTENS = 0;  // stresses computed
    std::int32_t HAYLTEN = 0;  // the stress laws of the model are complete
    // Counters, values and limits (IniParamsNum)
    std::int32_t NINCR = 0;          // load increments counted
    std::int32_t NINCLIM = 0;        // increment limit of the progress dialog
    std::int32_t NITER = 0;          // iteration counter
    std::int32_t NITLIM = 0;         // iteration limit of the progress dialog
    std::int32_t ieq_diag_min = 0;   // equation of the smallest diagonal coefficient of the assembly
    std::int32_t ieq_diag_max = 0;   // equation of the largest one
    double DFAC = 0.0;               // current step of the load factor
    double FACACU = 0.0;             // accumulated load factor
    double fccrit = 0.0;             // critical load factor of the last non-linear run
    double PivMin = 0.0;             // smallest pivot (or diagonal coefficient) of the last factorisation
    double PivMax = 0.0;             // largest diagonal coefficient of the assembly
    double NumCon = 0.0;             // running ratio largest / smallest diagonal coefficient
    std::int32_t MAXITER = 0;        // largest number of iterations of the incremental method
    double tol_pivote = 1.0e-14;     // absolute pivot floor: a factorisation pivot below it is bad (the
                                     //   assembly's diagonal ratio divides by no less than 1e-12 of it)
    double max_log10_numcon = 14.0;  // limit on log10 of the ratio of largest to smallest diagonal term
};
extern EstadoNoLineal estado_no_lineal;

// Capacidades: the capacities of the model tables (set by IniCapacidades at start-up and at every model
// load, before the model data file is read).
struct Capacidades {
    std::int32_t MAXNUD = 0;   // nodes (setting): node tables, labels and node lists
    std::int32_t MAXBNA = 0;   // pin-jointed bar elements (setting)
    std::int32_t MAXBNR = 0;   // rigid-jointed bar elements (setting)
    std::int32_t MAXEPT = 0;   // plane elements (setting)
    std::int32_t MAXBAR = 0;   // max(MAXBNA, MAXBNR): rows of bar groups and bar and thermal loads
    std::int32_t MAXPLA = 0;   // MAXEPT: rows of node-list groups
    std::int32_t MAXMAT = 0;   // min(MAXBAR, 1000): materials
    std::int32_t MAXPRO = 0;   // min(MAXBAR, 1000): property sets
    std::int32_t MAXCAS = 0;   // 99: load cases of all kinds together
    std::int32_t MAXBAR2 = 0;  // 2 MAXBAR: display lines of the bars
    std::int32_t MAXPLA2 = 0;  // 2 MAXEPT: display lines of the plane elements
    std::int32_t MAXVD = 0;    // 1000: design variables
    std::int32_t MAXRES = 0;   // 5000: restrictions
    std::int32_t MAXKRED = 0;  // 60000: band-matrix words held as one store array
};
extern Capacidades capacidades;
// The capacity settings of this program.
inline constexpr std::int32_t kMaxNudosAjuste = 100'000;
inline constexpr std::int32_t kMaxBarrasAjuste = 100'000;
inline constexpr std::int32_t kMaxPlanosAjuste = 100'000;

// GanchosModelo: the calls of the model into later subsystems (analysis engine, results, 3-D view,
// listings). The frame fills them at start-up; an empty hook does nothing and fails nothing.
// reinicia_ganchos_modelo puts back the stand-ins: all empty but ResetArrIso's, which runs IniParamsNum
// and IniContadores (twice), the part of the results reset that concerns this folder.
struct GanchosModelo {
    std::function<void()> IniEscalaCargas;    // 3-D view: load-arrow scale back to 1.0
    std::function<void()> ResetArrIso;        // results module reset (IniParamsNum, IniContadores x2, ...)
    std::function<void(int)> RenumerarNudos;  // engine: band-reducing node numbering (argument of MLDATOS)
    std::function<void()> MLONG;              // results: element lengths and areas LONG
    std::function<void()> MCID_KVPK;  // results: engine arrays to the program's COOR, INFE, CKVP, LIBE
    std::function<void()> levanta_modelo_nuevo;       // 3-D view: raise the new-model flag
    std::function<void()> PreprocesoModelo;           // 3-D view: build the display model
    std::function<void()> activa_listado_datos;       // listings: master switch of the data listing := 1
    std::function<void()> activa_listado_resultados;  // listings: master switch of the results listing := 1
};
extern GanchosModelo ganchos_modelo;

// ---------------------------------------------------------------------------------------------------
// Messages of the reader (AVISOS, mode SEGUIR)
namespace mensaje_modelo {
inline constexpr std::string_view kErrorLectura = "** ERROR ** En la lectura de datos de análisis";
inline constexpr std::string_view kErrorRestricciones =
    "** ERROR ** En lectura de restricciones de Puntos Nodales";
inline constexpr std::string_view kSinRestricciones = "No se ha encontrado la instrucción >RESTRICCIONES";
inline constexpr std::string_view kErrorMateriales = "** ERROR ** En lectura de materiales";
inline constexpr std::string_view kSinMateriales = "No se ha encontrado la instrucción >MATERIALES";
inline constexpr std::string_view kErrorPropiedades = "** ERROR ** En lectura de Propiedades Geométricas";
inline constexpr std::string_view kSinPropiedades = "No se ha encontrado la instrucción >PROPIEDADES";
inline constexpr std::string_view kNingunaPropiedad =
    "   No se han definido Propiedades Geométricas de elementos";
inline constexpr std::string_view kErrorElementos = "** ERROR ** En lectura de elementos";
inline constexpr std::string_view kSinElementos = "No se ha encontrado la instrucción >ELEMENTOS";
inline constexpr std::string_view kNingunElemento = "   No se han definido elementos";
inline constexpr std::string_view kNingunGrupo = "   No se han definido grupos de elementos";
inline constexpr std::string_view kErrorCombinaciones = "** ERROR ** En lectura de estados combinados";
// Existence checks, in the order they are made
inline constexpr std::string_view kFaltanNudos = "No se han definido Puntos Nodales";
inline constexpr std::string_view kFaltanRestricciones =
    "No se han definido restricciones de gdl de Puntos Nodales";
inline constexpr std::string_view kFaltanElementos = "No se han definido Elementos";
inline constexpr std::string_view kFaltanPropiedades =
    "No se han definido Propiedades Geométricas de Elementos";
inline constexpr std::string_view kFaltanMateriales = "No se han definido Materiales";
inline constexpr std::string_view kFaltanCargas = "No se han definido Estados de Carga Simples";
inline constexpr std::string_view kErrorMltipo = "** ERROR ** En MLTIPO";
// A non-linear analysis (TIPAN = NOLI) of a model with plane elements, refused with the line of TIPAN
inline constexpr std::string_view kNoLinealPlanos =
    "** ERROR ** El análisis no lineal (TIPAN = NOLI) no admite elementos planos: sus elementos no tienen "
    "esfuerzos axiles para la rigidez geométrica; analice el modelo con TIPAN = LINE";
}  // namespace mensaje_modelo

// Status texts of the reader (panel kPanelEstado)
namespace estado_lectura {
inline constexpr std::string_view kTipoAnalisis = "Tipo de análisis ...";
inline constexpr std::string_view kRestricciones = "Restricciones ...";
inline constexpr std::string_view kMateriales = "Leyendo Propiedades de materiales ...";
inline constexpr std::string_view kFinMateriales = "Fin de lectura de Propiedades de materiales";
inline constexpr std::string_view kPropiedades = "Leyendo Propiedades geométricas ...";
inline constexpr std::string_view kFinPropiedades = "Fin de lectura de Propiedades Geométricas";
inline constexpr std::string_view kElementos = "Elementos ...";
inline constexpr std::string_view kCombinaciones = "Combinaciones ...";
inline constexpr std::string_view kFinEntrada = "Fin de la entrada de datos";
}  // namespace estado_lectura

// How a header must stand on its line.
enum class ReglaCabecera {
    al_inicio,  // its words are the first fields of the line (searches TEXTO and TEXTOC)
    sola,       // its words are the only fields of the line (search LINEA)
};

// ---------------------------------------------------------------------------------------------------
// --- estado.cpp: resets ---
// IniEstadoModelo = INIcializa el ESTADO del MODELO: the state with no model (counts 0, NDIM 3, NGDL 6,
// no TIPN), then IniEscalaCargas and ResetArrIso.
void IniEstadoModelo();
// LibTablasNudos = LIBera las TABLAS de NUDOS: clears HAYMODELO, HAYELEM, HAYNECU and frees TIPN.
void LibTablasNudos();
// IniContadores = INIcializa CONTADORES: the step-done flags and HAYLTEN of EstadoNoLineal to 0.
void IniContadores();
// IniParamsNum = INIcializa PARAMetroS NUMéricos: counters and values to 0, tolerance 1e-14, limit 14.
void IniParamsNum();
// IniCapacidades = INIcializa CAPACIDADES: the settings and the values derived from them.
void IniCapacidades();
// reinicia_ganchos_modelo: every hook back to its stand-in.
void reinicia_ganchos_modelo();

// --- lector_modelo.cpp: the model data reader ---
// MLDATOS = Modelo: Lee los DATOS: reads the analysis model of the model data file into the store;
// IESTADO 0 read, 1 failed.
void MLDATOS(int renumeracion);
// MLTIPO = Modelo: Lee el TIPO de análisis: the ">TIPO DE ANALISIS" block into store::ParamsAnalisis.
void MLTIPO();
// seccion_del_modelo: the header of the analysis-model section that the line opens ("*PARAMETROS DE
// ANALISIS", ">COORDENADAS", ... ">ENV"), as its reader finds it, or an empty text. Each of these sections
// is read from the one block its header opens: a second block would never be read.
[[nodiscard]] std::string_view seccion_del_modelo(std::string_view linea);
// es_cabecera: whether a line (100 characters, as read) holds the header by the rule.
[[nodiscard]] bool es_cabecera(std::string_view linea, std::string_view cabecera, ReglaCabecera regla);
// es_cabecera_actual: whether the line reader's current line is the header (and was not searched past).
[[nodiscard]] bool es_cabecera_actual(std::string_view cabecera, ReglaCabecera regla);
// localiza_seccion: the current line when it is the header (con_atajo), else a search of the model file
// from its position, wrapping once; encontrado 0 found (the next line read follows the header), 1 not.
[[nodiscard]] int localiza_seccion(std::string_view cabecera, ReglaCabecera regla, bool con_atajo,
                                   std::int32_t& encontrado);

// The readers of the load section (MLCARG, MLCOMB, MLENVO) are declared in cargas.h; like the other
// section readers they start on the line after their header (MLCARG and MLENVO locate their own) and
// leave the line that ended the section current; failures of their lines set IESTADO to 1.

}  // namespace model

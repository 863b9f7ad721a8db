// analysis/banda.h: band parameters, the memory plan and the blocked band storage of the stiffness matrix
// (flag 1 of the road). Assembly, factorisation and solution share the storage described here.
//
// Conventions
// - Half band NBANDA: coefficients kept per matrix row, the diagonal and the NBANDA - 1 to its right.
// - Blocks: equations 1..NEQ are cut into NBLOQS = (NEQ - 1) / NEQB + 1 blocks of NEQB consecutive
//   equations; block b holds equations (b - 1) NEQB + 1 .. b NEQB (the last may hold fewer).
// - A block is NEQB x NBANDA doubles, row by row: entry (i, c) is the coefficient of row
//   r = (b - 1) NEQB + i and column r + c - 1 of the upper triangle; c = 1 is the diagonal. Entries
//   outside the matrix stay 0. For NEQB = 3, NBANDA = 3 (block 1):
//       c:   1     2     3              index (i - 1) NBANDA + (c - 1):   0  1  2
//       i=1  a11   a12   a13                                              3  4  5
//       i=2  a22   a23   a24                                              6  7  8
//       i=3  a33   a34   a35
//   The factorisation overwrites a block in place: the diagonal of row r becomes the pivot d(r), entry
//   (i, c > 1) the factor l(r + c - 1, r) of L D L^T, so that row r holds column r of L contiguously
//   (the factorisation's and the solution's inner loops run along rows).
// - One block: the matrix lives in the engine, not in the store, in the buffer Kred ("rga" in messages)
//   of BuferesBanda (NEQ x NBANDA; rgb a single value). Several blocks: no band buffer; each block is
//   assembled, factorised and solved in the piece of memory of its job-file record (fileio::PiezaMemoria,
//   platform/fileio/memoria.h): the assembly fills two pieces and hands them to RIBL, the factorisation
//   takes the pieces out of RIBL and AUX1 and hands them to AUX2 and RITB, the solution reads the blocks
//   of RITB where they lie; on disk the same pieces are written and read, two at a time. While it
//   factorises one block of several, the factorisation also keeps the updates that block makes to the
//   NBANDA - 1 equations after it in a work buffer of (NBANDA - 1) x NBANDA doubles, added to each
//   following block as it passes.
// - Job files (unformatted, sequential; record lengths in 4-byte units, 64-bit):
//       RIBL  assembly       one record per block: the assembled block        2 NEQB NBANDA
//       AUX1, AUX2  factorisation: following blocks partly reduced            2 NEQB NBANDA
//       RITB  factorisation  one per block: the factor, then its LOCO           2 NEQB NBANDA + NEQB + NBANDA
//       - 1
//   RIBL exists only with several blocks, from the assembly to the factorisation; AUX1 and AUX2 during one
//   factorisation; RITB from a factorisation to the next assembly or factorisation. When the plan's
//   blocks fit the memory budget (ConfiguracionBloques.MEMANAL MB, or half the physical memory, within
//   what the system has free), the four are memory files (platform/fileio/memoria.h): the same records,
//   in the program's memory instead of on disk, so that the results are the same to the bit on both roads.
// - LOCO (store, "E", NEQB + NBANDA - 1): for the window of one block (its NEQB equations and the next
//   NBANDA - 1), entry k is the block row (1-based) that holds the top of column k's profile.
// - Store copy Kred: the whole one-block matrix, only when NEQ x NBANDA <= Capacidades.MAXKRED (60000),
//   NEQ x NBANDA column by column (entry (r, c) at (c - 1) NEQ + r), as the matrices dialog reads it.
// - Sizes: NEQ x NBANDA, block sizes and record lengths are 64-bit; a plan whose block or record does not
//   fit the 32-bit record lengths of the job files fails with a message.
#pragma once

#include <array>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os/os.h"
#include "store/memoria.h"

namespace analysis {

// Store arrays of this Part (engine prefix unless said)
inline constexpr store::Nombre kLoco{"LOCO"};  // E, NEQB + NBANDA - 1: column-profile tops of a block window
inline constexpr store::Nombre kKred{"Kred"};  // D, NEQ x NBANDA: store copy of a one-block matrix
// Job files (logical files of the file manager)
inline constexpr std::string_view kArchivoRibl = "RIBL";  // assembled blocks
inline constexpr std::string_view kArchivoAux1 = "AUX1";  // partly reduced following blocks
inline constexpr std::string_view kArchivoAux2 = "AUX2";
inline constexpr std::string_view kArchivoRitb = "RITB";  // factorised blocks with their LOCO

// The band's buffers: their memory is offered to the system's huge pages (blocks of hundreds of MB, whose
// first touch would otherwise take a page fault per 4 KB). Growing a buffer does not clear its new values:
// the assembly clears the matrix it fills.
template <class T>
using AsignadorBanda = os::AsignadorPaginasGrandes<T>;
using BuferBanda = std::vector<double, AsignadorBanda<double>>;
struct BuferesBanda {
    BuferBanda Kred;  // "rga": the whole matrix of one block (empty with several)
    BuferBanda rgb;   // one value (one block; empty with several)
};
extern BuferesBanda buferes_banda;

// The factorisation's work space: the panels being factorised and their scaled copies (two of each: the
// next panel is factorised while the last one's update goes on), a tile per thread and the window of
// updates past the block. Kept from one factorisation to the next while an optimiser's designs are
// analysed, so that they touch no fresh memory for it; else given back once the factorisation ends (and
// always with the spare room, suelta_buferes).
struct TrabajoFactorizacion {
    std::array<BuferBanda, 2> paneles, escalados;
    std::vector<BuferBanda> teselas;
    BuferBanda ventana;
    BuferBanda diagonal;  // the assembled diagonal of every equation (relative pivot test)
};
extern TrabajoFactorizacion trabajo_factorizacion;

// Test settings of the memory plan: a value > 0 replaces what the plan would find, so that plans of
// several blocks, on disk or in memory, are reachable on small models. Reset (reinicia_ajustes_plan): all
// 0 (the program's rules), and the last plan (PlanMemoria) forgotten.
struct AjustesPlan {
    std::int64_t presupuesto = 0;  // bytes: the budget B of MEMOAN (before the 1e9 cap)
    std::int64_t sitio = 0;        // 4-byte words: the room R of MPARIG (70 % of the store's largest gap)
    std::int64_t memoria = 0;      // bytes: the memory budget of the blocks (before the configuration's)
};
extern AjustesPlan ajustes_plan;
void reinicia_ajustes_plan();

// What the last plan found (MEMOAN), for its report and for the tests.
struct PlanMemoria {
    std::int64_t presupuesto = 0;            // B' in bytes: min(B, 1e9)
    std::int64_t sitio = 0;                  // R in words
    std::int64_t neqb0 = 0;                  // equations per block the budget allows
    std::array<std::int64_t, 5> nblox{};     // element limits nblox1..nblox5
    std::int64_t sitio_triangulacion = 0;    // Rt of the accepted trial, words
    std::int64_t sitio_desplazamientos = 0;  // Rs, words
    std::int64_t necesidad_elemento = 0;     // largest element-stage need w, words
    std::int64_t memoria = 0;                // bytes the blocks may take in memory (several blocks)
    std::int64_t necesidad_memoria = 0;      // bytes the job files of several blocks take in memory
    bool en_memoria = false;                 // several blocks whose job files are memory files
};
extern PlanMemoria plan_memoria;

// Messages (errors file unless said)
namespace mensaje_banda {
inline constexpr std::string_view kErrorParametros = " ** ERROR ** En Parámetros matriz de rigidez";
inline constexpr std::string_view kFaltaInformacion = "    Falta informacion de ";  // + one of the four:
inline constexpr std::string_view kFaltaNecu = "numeros de ecuaciones  ";
inline constexpr std::string_view kFaltaNudi = "numeracion de nudos    ";
inline constexpr std::string_view kFaltaTica = "tipos de cargas        ";
inline constexpr std::string_view kFaltaIgru = "grupos de elementos    ";
inline constexpr std::string_view kErrorDatos = " ** ERROR ** en datos para analisis";
inline constexpr std::string_view kElementoFuera =
    "    Hay un numero elemento  fuera de";  // + " rango (" n ")"
inline constexpr std::string_view kRango = " rango (";
inline constexpr std::string_view kParaGrupo = "    para el grupo";  // + g (I11)
inline constexpr std::string_view kNudosFuera = "    Hay un tipo de elementos con numero de nudos";
inline constexpr std::string_view kFueraRango = " fuera de rango (";
inline constexpr std::string_view kFaltaGrupo = "    Falta informacion de los elementos del grupo";  // + g
inline constexpr std::string_view kNudoConectado = "    Hay un nudo conectado al elemento";          // + e
inline constexpr std::string_view kInternaFuera =
    "    cuya numeracion interna esta fuera de ";                                       // + kRango n ")"
inline constexpr std::string_view kBandaFuera = "    Ancho de banda fuera de rango (";  // + NBANDA ")"
// The seven-line summary (values in 8 columns), shown once per run for big systems (SEGUIR, 60 columns)
inline constexpr std::string_view kInformacion = "** Información del sistema de ecuaciones";
inline constexpr std::string_view kNumeroEcuaciones = "   Número de ecuaciones           :";
inline constexpr std::string_view kAnchoBanda = "   Ancho de banda                 :";
inline constexpr std::string_view kNumeroBloques = "   Número de bloques de la matriz :";
inline constexpr std::string_view kEcuacionesBloque = "   Número de ecuaciones por bloque:";
inline constexpr std::string_view kNumeroElementos = "   Número de elementos            :";
inline constexpr std::string_view kElementosBloque = "   Número de elementos por bloque :";
// Plan failures (SEGUIR): kErrorAnalisis, the line, then the available and the needed words
inline constexpr std::string_view kErrorAnalisis = "** ERROR ** en analisis";
inline constexpr std::string_view kTipoDesconocido = "   Elementos de tipo desconocido (";  // + kind ")"
inline constexpr std::string_view kParaGrupoElementos = "   para el grupo de elementos (";  // + g ")"
inline constexpr std::string_view kSinMemoriaMatrices =
    "   No hay memoria suficiente para calcular matrices de elementos";
inline constexpr std::string_view kSinMemoriaEnsamblar =
    "   No hay memoria para ensamblar la matriz de rigidez";
inline constexpr std::string_view kSinMemoriaTriangular = "   No hay memoria para triangularizar";
inline constexpr std::string_view kSinMemoriaDesplazamientos =
    "   No hay memoria para calcular desplazamientos";
inline constexpr std::string_view kBloqueGrande = "   Bloque de la matriz demasiado grande para los archivos";
inline constexpr std::string_view kDisponible = "   Memoria disponible (palabras): ";
inline constexpr std::string_view kNecesaria = "   Memoria necesaria (palabras) : ";
inline constexpr std::string_view kNoAjustable =
    "** ERROR **. No se pueden ajustar los parámetros de análisis";
// Buffers that could not be allocated (SEGUIR)
inline constexpr std::string_view kSinMemoriaBuferes = "** ERROR ** No hay memoria para la matriz de rigidez";
}  // namespace mensaje_banda

// Status texts (panel 6)
inline constexpr std::string_view kEstadoParametros = "Calculo párámetros matriz rigidez ...";
inline constexpr std::string_view kEstadoFinParametros = "Fin cálculo parámetros matriz rigidez";

// Block layout: the index in a block buffer of entry (i, c), 1-based (see the diagram).
[[nodiscard]] constexpr std::int64_t indice_bloque(int i, int c, int nbanda) {
    return static_cast<std::int64_t>(i - 1) * nbanda + (c - 1);
}
// The block (1-based) that holds equation `ecuacion`.
[[nodiscard]] constexpr int bloque_de(int ecuacion, int neqb) { return (ecuacion - 1) / neqb + 1; }
// Record lengths of the job files of the current plan, in 4-byte units.
[[nodiscard]] std::int64_t longitud_registro_bloque();  // RIBL, AUX1, AUX2
[[nodiscard]] std::int64_t longitud_registro_ritb();    // RITB
// The same in bytes: a block (RIBL, AUX1, AUX2 and the first part of RITB) and a record of RITB, the
// least capacity of the pieces that carry a block from the assembly to RITB.
[[nodiscard]] std::size_t bytes_bloque();
[[nodiscard]] std::size_t bytes_ritb();

// --- banda.cpp: band parameters and the block buffers ---
// MPARIG = Matriz: PARámetros de RIGidez: NBANDA from NECU and the elements, then the memory plan.
[[nodiscard]] int MPARIG(int& iavis);
// reserva_buferes: Kred and rgb of a one-block matrix (their values not cleared); 0 done, 1 no memory
// (message shown).
[[nodiscard]] int reserva_buferes();
// libera_buferes: empties both buffers at the end of a stage; their memory stays for the next stage of
// the same analysis (assembly, factorisation and solution take buffers of one size in turn, and a fresh
// block of hundreds of MB costs the system a zeroing of every page).
void libera_buferes();
// suelta_buferes: gives back the memory that no buffer in use holds (the end of an analysis): all of it
// with several blocks; with one block Kred keeps the factorisation and only rgb's room goes. The spare
// pieces of the job files and the factorisation's work space go too.
void suelta_buferes();

// The configuration's memory budget of the blocks (Pontconf.par, line 18).
struct ConfiguracionBloques {
    std::int32_t MEMANAL = 0;  // MB the blocks may take in memory; 0: half the physical memory
};
extern ConfiguracionBloques configuracion_bloques;
inline constexpr std::int32_t kMaxMemanal = 99'999'999;  // MB: the most line 18 holds (8 columns)

// crea_archivo_bloques: CREAF of a job file of the blocks (RIBL, AUX1, AUX2, RITB), unformatted, as a
// memory file when PlanMemoria.en_memoria (CREAFM); 0 done, 1 the file manager failed.
[[nodiscard]] int crea_archivo_bloques(std::string_view nombre, int& unidad, std::int64_t recl);

// --- plan.cpp: the memory plan ---
// MEMOAN = MEMOria del ANálisis: NEQB, NBLOQS, NBLOX, NDAC and NRIGE within the room R (words), and
// whether several blocks keep their job files in memory.
[[nodiscard]] int MEMOAN(std::int64_t sitio);

}  // namespace analysis

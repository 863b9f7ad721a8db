// analysis/factorizacion.h: factorisation of the blocked band stiffness matrix (flag 5 of the road) into
// L D L^T, its pivot reports, and what the assembly, the factorisation and the solution share: the
// equation -> node and degree-of-freedom search and the progress reports of their long loops.
//
// Conventions
// - Blocks and buffers as banda.h lays them out: a block is NEQB rows of NBANDA coefficients each, row
//   by row. On exit of the factorisation, row r holds d(r) in its first coefficient and l(r + c - 1, r)
//   = u(r, r + c - 1) / d(r) in coefficient c > 1: column r of the unit lower triangle L, contiguous.
// - Window of block b: its NEQB equations and the next NBANDA - 1; coupling e = (NBANDA - 2) / NEQB + 1
//   following blocks are reached by the band of one block.
// - LOCO(k), k = 1..NEQB + NBANDA - 1: the block row (1-based) that holds the top of the profile of the
//   window's column k: the first row i of the block with a non-zero a(i, k), never below min(k, rows).
// - A pivot is bad when it is below EstadoNoLineal.tol_pivote (1.0e-14, absolute; 1.0e-14 itself is
//   accepted), below kPerdidaPivote times its equation's assembled diagonal coefficient a(K, K), or not a
//   number. The relative test catches a mechanism whose mode does not lie on the global axes: elimination
//   then leaves, instead of an exact 0, the rounding residue of a(K, K) - sum of the products of its
//   column, about g eps a(K, K) (eps = 1.1e-16, g the products of the column and their growth through the
//   near-singular rows before it: 1e-16 to 3e-12 of the diagonal in the mechanisms of the tests), and a
//   division by it gives displacements of 1e11 m. A genuine pivot of that size keeps only what the
//   residue leaves of its digits: at 1e-11 of its diagonal, with g eps ~ 1e-13, two digits at most, so
//   below it the quotient means nothing. Stable models keep more: a millionfold contrast of stiffness
//   gives pivots down to 1.3e-10 of their diagonals (three digits left), above the threshold.
// - Method: right-looking, by panels of kPanelPivotes pivots. A panel (its columns of L over the rows
//   its profile reaches) is copied densely and factorised by halves, each half's update of the next
//   being one matrix product (BLAS dgemm); its update of the rows below it, T -= (L D) L^T, is a set
//   of matrix products over strips of columns, shared by the threads of the factorisation. In the band
//   the rows of one buffer form a dense matrix of leading dimension NBANDA - 1, so the products write
//   into the band in place. The rows of the window past a block take their updates in a buffer of
//   their own, added to each following block as it is read.
// - A bad pivot keeps its row as reduced (not divided by the pivot) and takes no part in any update.
#pragma once

#include <cstdint>
#include <string_view>

namespace analysis {

inline constexpr int kPanelPivotes = 128;        // pivots per panel of the factorisation
inline constexpr double kPerdidaPivote = 1e-11;  // a pivot below this fraction of its assembled diagonal: bad
inline constexpr int kIntervaloAvance = 5000;    // items between two progress reports (status bar, messages)

// The pivot messages written to the errors file only (IMSAN1 off) while the program runs.
struct EstadoFactorizacion {
    std::int32_t mensajes_errores = 0;  // pivot reports with mode IFERR so far; none after 100
    bool pivotes_callados = false;      // a non-linear run: a bad pivot refuses a level, which the run's
                                        // own reports account for; no pivot report is written
};
extern EstadoFactorizacion estado_factorizacion;
void reinicia_estado_factorizacion();
inline constexpr int kMaxMensajesPivoteErrores = 100;
inline constexpr int kMaxInformesPivoteBloque = 20;  // per block and phase

// Messages
namespace mensaje_factorizacion {
inline constexpr std::string_view kErrorTriangularizacion = "***ERROR () En triangularizacion";
inline constexpr std::string_view kFaltaRibl = "   Falta la matriz de rigidez RIBL";
inline constexpr std::string_view kCabecera = "** ERROR ** en la factorización de la matriz de rigidez";
inline constexpr std::string_view kLecturaRibl =
    "   Error en lectura del archivo RIBL (IOSTAT =";            // code ")"
inline constexpr std::string_view kUnidadBloque = "   Unidad:";  // unit (I4) + ", para el bloque:" b (I4)
inline constexpr std::string_view kParaBloque = ", para el bloque:";
inline constexpr std::string_view kLecturaAux =
    "   Error en lectura archivos AUX1 y AUX2 (IOSTAT =";       // code ")"
inline constexpr std::string_view kUnidades = "   Unidades: ";  // unit " y " unit
inline constexpr std::string_view kEscrituraRitb = "   Fallo en escritura del archivo RITB, para el bloque:";
inline constexpr std::string_view kUnidadIostat = "   (unidad:";  // unit ", IOSTAT =" code ")"
// Pivot report (mNudoGDLL): four lines of 80 characters
inline constexpr std::string_view kPivoteError =
    "** ERROR ** En la triangularización de la matriz de rigidez";
inline constexpr std::string_view kPivote = "   Pivote <= 0 (";                     // + 1PE12.3 + ")"
inline constexpr std::string_view kCasiNulo = " casi nulo frente a su diagonal (";  // + 1PE12.3 + ")"
inline constexpr std::string_view kEcuacion = "   Ecuación";                        // + I6 + kGlobal
inline constexpr std::string_view kGlobal = " global. Ecuación";                    // + I6 + kDelBloque + I4
inline constexpr std::string_view kDelBloque = " del bloque";
inline constexpr std::string_view kCorresponde = "   Corresponde al GDL ";  // + name + kDelNudo + I6
inline constexpr std::string_view kDelNudo = " del nudo ";
inline constexpr std::string_view kFaltaNudi = "Falta informacion de numeracion de nudos";
inline constexpr std::string_view kFaltaNecu = "Falta informacion de los números de ecuaciones";
inline constexpr std::string_view kEnMNudoGdll = "En mNudoGDLL";
}  // namespace mensaje_factorizacion

// The names of the six degrees of freedom of a node (1-based: kNombresGdl[n - 1]).
inline constexpr std::string_view kNombresGdl[6] = {"DX", "DY", "DZ", "GX", "GY", "GZ"};

// --- factorizacion.cpp ---
// MTRIAN = Matriz: TRIANgulariza: L D L^T of the assembled band matrix, one block or several.
void MTRIAN(double& pivmin, int& exito, int informe, int& estado, int informe2);
// FactorizarBloques: the kernel of MTRIAN over the buffers and the job files of the plan, its panels shared
// by `hilos` threads (BLAS's work memory got for them).
struct UnidadesFactorizacion {
    int ribl = 0, ritb = 0, aux1 = 0, aux2 = 0;  // units of the job files (several blocks only)
};
[[nodiscard]] int FactorizarBloques(UnidadesFactorizacion unidades, double referencia, double& pivmin,
                                    int& estado, int hilos);
// mNudoGDLL = Nudo y GDL Local: the four-line report of a bad pivot naming its node and degree of freedom;
// a diagonal > 0 says the pivot is almost zero against that assembled diagonal.
[[nodiscard]] int mNudoGDLL(double pivote, int ecuacion_bloque, int bloque, int ecuacion,
                            double diagonal = 0.0);
// nudo_gdl: the node label and the degree of freedom (1..6) of an equation; 0 and 0 when none has it;
// returns 0 done, 1 NUDI or NECU missing (nothing written).
[[nodiscard]] int nudo_gdl(int ecuacion, int& etiqueta, int& gdl);
// avance: writes a progress text into the engine's panel and handles the pending window messages;
// true when the state word then asks to stop.
[[nodiscard]] bool avance(std::string_view texto);

}  // namespace analysis

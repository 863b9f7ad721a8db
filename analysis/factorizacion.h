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
// - A pivot below EstadoNoLineal.tol_pivote (1.0e-14, absolute) is bad; 1.0e-14 itself is accepted.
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

inline constexpr int kPanelPivotes = 128;      // pivots per panel of the factorisation
inline constexpr int kIntervaloAvance = 5000;  // items between two progress reports (status bar, messages)

// The pivot messages written to the errors file only (IMSAN1 off) while the program runs.
struct EstadoFactorizacion {
    std::int32_t mensajes_errores = 0;  // pivot reports with mode IFERR so far; none after 100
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
inline constexpr std::string_view kLecturaRibl = "   Error en lectura del archivo RIBL (IOSTAT =";  // code ")"
inline constexpr std::string_view kUnidadBloque = "   Unidad:";      // unit (I4) + ", para el bloque:" b (I4)
inline constexpr std::string_view kParaBloque = ", para el bloque:";
inline constexpr std::string_view kLecturaAux = "   Error en lectura archivos AUX1 y AUX2 (IOSTAT =";  // code ")"
inline constexpr std::string_view kUnidades = "   Unidades: ";     // unit " y " unit
inline constexpr std::string_view kEscrituraRitb = "   Fallo en escritura del archivo RITB, para el bloque:";
inline constexpr std::string_view kUnidadIostat = "   (unidad:";     // unit ", IOSTAT =" code ")"
// Pivot report (mNudoGDLL): four lines of 80 characters
inline constexpr std::string_view kPivoteError = "** ERROR ** En la triangularización de la matriz de rigidez";
inline constexpr std::string_view kPivote = "   Pivote <= 0 (";                // + 1PE12.3 + ")"
inline constexpr std::string_view kEcuacion = "   Ecuación";                     // + I6 + kGlobal
inline constexpr std::string_view kGlobal = " global. Ecuación";              // + I6 + kDelBloque + I4
inline constexpr std::string_view kDelBloque = " del bloque";
inline constexpr std::string_view kCorresponde = "   Corresponde al GDL ";      // + name + kDelNudo + I6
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
// FactorizarBloques: the kernel of MTRIAN over the buffers and the job files of the plan.
struct UnidadesFactorizacion {
    int ribl = 0, ritb = 0, aux1 = 0, aux2 = 0;  // units of the job files (several blocks only)
};
[[nodiscard]] int FactorizarBloques(UnidadesFactorizacion unidades, double referencia, double& pivmin, int informe,
                                    int& estado);
// mNudoGDLL = Nudo y GDL Local: the four-line report of a bad pivot naming its node and degree of freedom.
[[nodiscard]] int mNudoGDLL(double pivote, int ecuacion_bloque, int bloque, int ecuacion);
// nudo_gdl: the node label and the degree of freedom (1..6) of an equation; 0 and 0 when none has it;
// returns 0 done, 1 NUDI or NECU missing (nothing written).
[[nodiscard]] int nudo_gdl(int ecuacion, int& etiqueta, int& gdl);
// avance: writes a progress text into the engine's panel and handles the pending window messages;
// true when the state word then asks to stop.
[[nodiscard]] bool avance(std::string_view texto);

}  // namespace analysis

// analysis/ensamblaje.h: assembly of the element stiffness matrices into the blocked band matrix
// (flag 4 of the road), with the check of its diagonal and of its conditioning.
//
// Conventions
// - Sources of the element matrices (matrices_elementos.h): the job file IERI when the model has several
//   groups or NBLOX < NE, else the store arrays ML (n x NE) and RIG (m x NE) of the one group.
// - Location: ML column e lists the equation of each of the element's n local degrees of freedom (<= 0:
//   restrained, skipped). RIG column e: the upper triangle of the element's matrix packed by rows.
// - Passes J = 1, 3, 5, ... each fill the buffers rga (block J) and rgb (block J + 1): coefficient (k, l)
//   of an element, with equations U <= V, goes into row U, coefficient V - U + 1, in the pass that holds
//   U's block. An element is done once none of its equations fell outside the pair of blocks.
// - Threads: with a band wider than a panel of the factorisation, its team (hilos_factorizacion) shares
//   each pass: the rows are cut into ranges, each cleared and filled by one thread that takes the
//   elements in element order, so every coefficient is summed in the same order for any number of threads.
// - Conditioning: Q = max over passes of largest / max(smallest, 1e-12 x tol_pivote) diagonal; log10 Q
//   above EstadoNoLineal.max_log10_numcon (14) is an error (IESTADO 1), the assembly goes on.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace analysis {

// Messages
namespace mensaje_ensamblaje {
inline constexpr std::string_view kErrorEnsamblaje = "** ERROR ** En ensamblaje";
inline constexpr std::string_view kSinArchivo =
    "   No existe el archivo de matrices de rigidez de los elementos";
inline constexpr std::string_view kSinMatrices = "   No existen las matrices de rigidez de los elementos";
inline constexpr std::string_view kLecturaIeri = "   Fallo en lectura del archivo IERI";
inline constexpr std::string_view kEscrituraRibl = "   Fallo en escritura de rga o rgb en el archivo RIBL";
inline constexpr std::string_view kUnidad =
    "   Unidad:";  // unit (I4) + ", para el elemento:" c (I6) + " iostat:" (I4)
inline constexpr std::string_view kParaElemento = ", para el elemento:";
inline constexpr std::string_view kParaBloque = ", para el bloque:";
inline constexpr std::string_view kIostat = " iostat:";
inline constexpr std::string_view kRigidez = "Rigidez = ";  // 1PE12.4 + ", ecuación = " I6 + ", bloque = " I4
inline constexpr std::string_view kEcuacion = ", ecuación = ";
inline constexpr std::string_view kBloque = ", bloque = ";
// Conditioning: five lines shown in 70 columns (SEGUIR) while IMSAN1 or IMSAN2, else to the errors file
// (IFERR)
inline constexpr std::string_view kErrorCondicion = "** ERROR ** En el ensamblaje de la Matriz de rigidez";
inline constexpr std::string_view kPivMin =
    "   PivMin  = ";  // 1PE14.6 + ", gdlg = " I6 + ", nudo/gdll =" I6 "/" I1 ")"
inline constexpr std::string_view kPivMax = "   PivMax  = ";
inline constexpr std::string_view kGdlg = ", gdlg = ";
inline constexpr std::string_view kNudoGdll = ", nudo/gdll =";
inline constexpr std::string_view kSumDiag = "   sumDiag = ";            // 1PE14.6
inline constexpr std::string_view kLog10 = "   Log10(NúmCon) = ";        // F8.3
inline constexpr std::string_view kMaxLog10 = " > maxLog10(NúmCon) = ";  // F8.3
}  // namespace mensaje_ensamblaje

// Status text (panel 6)
inline constexpr std::string_view kEstadoEnsamblaje = "mEnsamMRE ...";

// Where ENSAM takes the element matrices from.
struct FuenteMatrices {
    bool archivo = false;  // true: records of IERI; false: the store arrays ML and RIG
    int unidad = 0;        // unit of IERI (archivo)
    int ribl = 0;          // unit of RIBL (several blocks)
};

// --- ensamblaje.cpp ---
// mEnsamMRE = Montaje (ENSAMblaje) de la Matriz de Rigidez de la Estructura: the assembly module.
void mEnsamMRE(int& exito, int& iavis);
// ENSAM = ENSAMbla: the passes of the assembly into the buffers (and RIBL); 0 done or stopped, 1 a file
// error (reported).
[[nodiscard]] int ENSAM(const FuenteMatrices& fuente, std::span<std::int32_t> hechos, int iavis);

// producto_rigidez: f = K u over the free equations (NEQ values each), K the structure's stiffness as the
// element stage last formed it (IERI, or ML and RIG in the store), taken element by element without
// assembling it. Returns: 0 done; 1 the element matrices missing, or a record of IERI unreadable (the
// assembly's message).
[[nodiscard]] int producto_rigidez(std::span<const double> u, std::vector<double>& f);

// modo_avisos_analisis: the mode of the analysis's failure messages: "SEGUIR" (shown) while IMSAN1 or
// IMSAN2 is on, else "IFERR": the errors file alone, whence the failed analysis shows its cause
// (KORVAN_EJEC).
[[nodiscard]] std::string_view modo_avisos_analisis();

}  // namespace analysis

// analysis/simplex.h: the small dense simplex package of the engine, in single precision, on the one
// shared block TablaSimplex. Nothing in the program fills the block; whoever uses the package sets the
// sizes, the tableau, the right-hand side and the candidate list, then calls SIMBAS and SIMITE.
//
// Conventions
// - Rows 1..m (m <= 150), columns 1..n (n <= 1375), 1-based. The tableau is stored column by column,
//   150 entries per column whatever m is: entry (i, j) at (j - 1) * 150 + (i - 1).
// - The cost of column j is j itself: the objective of a basis is sum over i of basica(i) * valores(i).
// - Every report line goes to the console unit (fileio::kPantalla), in English, with the field widths
//   of the package's lines (I4 counts, E12.5 / E12.4 reals).
// - A block whose sizes exceed the fixed capacity (or a candidate outside 1..n) is refused with one
//   SEGUIR message naming the routine; the block is left as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace analysis {

inline constexpr int kFilasSimplex = 150;      // largest m
inline constexpr int kColumnasSimplex = 1375;  // largest n and candidate count

// TablaSimplex: the data of one simplex run (reset by reinicia_tabla_simplex).
struct TablaSimplex {
    std::int32_t limite_iteraciones = 0;               // iterations SIMITE may take; < 1 takes none
    std::int32_t m = 0;                                // rows, 0..kFilasSimplex
    std::int32_t n = 0;                                // columns, 0..kColumnasSimplex
    std::array<std::int32_t, kFilasSimplex> basica{};  // column basic in row i
    std::array<float, kFilasSimplex> valores{};        // value of row i (right-hand side on entry)
    std::array<std::int32_t, kColumnasSimplex> estado_columna{};  // 0 not basic, else its row
    std::array<float, kFilasSimplex * kColumnasSimplex> tabla{};  // tableau by columns
    float tolerancia_valor = 0.0f;                                // 1e-5 x the largest |row value| (SIMBAS)
    float tolerancia_coeficiente = 0.0f;                          // 1e-5 x |first pivot| (SIMBAS)
    std::array<float, kFilasSimplex> prueba{};                    // row values after a trial step
    std::array<std::int32_t, kColumnasSimplex> candidatos{};      // columns allowed into the starting basis
    std::int32_t ncandidatos = 0;  // entries of candidatos in use; an entry becomes 0 on entry
};
extern TablaSimplex tabla_simplex;
void reinicia_tabla_simplex();

// Report lines and the refusal message
namespace mensaje_simplex {
inline constexpr std::string_view kSingular = " *** Singular submatrix *** at M = ";   // + stage (I4)
inline constexpr std::string_view kCasiSingular = " *** Almost singular *** at M = ";  // + stage (I4)
inline constexpr std::string_view kRangoPivotes = " Numerical pivotrange = ";          // + min, max (E12.5)
inline constexpr std::string_view kSolucionBase =
    " . basis solution with objective value = ";                                            // I4 + .. + E12.5
inline constexpr std::string_view kRetornoNormal = " iterations and normal return";         // I4 + this
inline constexpr std::string_view kMaximoCeros = "  iterations and max. zeros";             // I4 + this
inline constexpr std::string_view kMaximoIteraciones = "  iterations is. max. iterations";  // I4 + this
inline constexpr std::string_view kEntra = "      in:";                                     // + column (I4)
inline constexpr std::string_view kSale = " out:";                                          // + column (I4)
inline constexpr std::string_view kCambioCoste = " cost change ";  // + change (E12.4)
inline constexpr std::string_view kValorEntrada = " value in =";   // + value (E12.4)
// SEGUIR: the routine's name, then this text
inline constexpr std::string_view kTablaExcesiva =
    ": tabla del simplex fuera de capacidad (filas <= 150, columnas y candidatos <= 1375)";
}  // namespace mensaje_simplex

// --- simplex.cpp ---
// SIMBAS = SIMplex: BASe inicial: Gauss-Jordan pivots among the candidate columns give the starting basis.
void SIMBAS();
// SIMITE = SIMplex: ITEraciones: exchange steps that lower the objective, up to the iteration limit.
void SIMITE();
// SIMPIV = SIMplex: PIVote: pivots the tableau and the row values on (r, c); basis unchanged.
void SIMPIV(int& r, int& c);
// SIMCOS = SIMplex: COSte: j x x, the cost of value x in column j.
[[nodiscard]] float SIMCOS(int& j, float& x);

}  // namespace analysis

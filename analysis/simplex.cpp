// analysis/simplex.cpp: the dense simplex package: starting basis by Gauss-Jordan elimination (SIMBAS),
// exchange steps (SIMITE), the pivot step (SIMPIV) and the cost of a value (SIMCOS), all on the block
// TablaSimplex in single precision. No part of the program calls it; its users fill the block.
// Calls the console unit of platform/fileio for its report lines and AVISOS for a refused block.
// Blocks: TablaSimplex (read and written). No store arrays.
#include "analysis/simplex.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/fileio/fileio.h"
#include "store/mensajes.h"

namespace analysis {

TablaSimplex tabla_simplex;

void reinicia_tabla_simplex() { tabla_simplex = TablaSimplex{}; }

namespace {

constexpr float kSinPaso = 1.0e30f;           // no step found
constexpr float kFactorTolerancia = 1.0e-5f;  // tolerances and the smallest pivot ratio
constexpr float kGananciaNula = 1.0e-7f;      // relative change below which a step gains nothing
constexpr int kMaximoPasosNulos = 5;          // steps that gain nothing before the stop

// tableau entry (i, j), 1-based, 150 entries per column
float& T(int i, int j) {
    return tabla_simplex
        .tabla[static_cast<std::size_t>(j - 1) * kFilasSimplex + static_cast<std::size_t>(i - 1)];
}
float& valor(int i) { return tabla_simplex.valores[static_cast<std::size_t>(i - 1)]; }
std::int32_t& basica(int i) { return tabla_simplex.basica[static_cast<std::size_t>(i - 1)]; }
std::int32_t& estado(int j) { return tabla_simplex.estado_columna[static_cast<std::size_t>(j - 1)]; }

void linea(const std::string& texto) {
    static_cast<void>(fileio::escribe_registro(fileio::kPantalla, texto));
}

// The sizes fit the block; otherwise the refusal message of the routine. Candidates only for SIMBAS.
bool tabla_cabe(std::string_view rutina, bool con_candidatos) {
    const auto& t = tabla_simplex;
    bool cabe = t.m >= 0 && t.m <= kFilasSimplex && t.n >= 0 && t.n <= kColumnasSimplex;
    if (cabe && con_candidatos) {
        cabe = t.ncandidatos >= 0 && t.ncandidatos <= kColumnasSimplex;
        for (int l = 0; cabe && l < t.ncandidatos; ++l) {
            const int c = t.candidatos[static_cast<std::size_t>(l)];
            cabe = c >= 0 && c <= t.n;
        }
    }
    if (!cabe) store::AVISOS("SEGUIR", std::string(rutina) + std::string(mensaje_simplex::kTablaExcesiva));
    return cabe;
}

// The pivot step on (r, c), shared by the three routines; the sizes are already checked.
void pivota(int r, int c) {
    auto& t = tabla_simplex;
    const float p = T(r, c);
    for (int j = 1; j <= t.n; ++j) T(r, j) /= p;
    valor(r) /= p;
    for (int i = 1; i <= t.m; ++i) {
        if (i == r) continue;
        const float f = T(i, c);
        if (f == 0.0f) continue;
        for (int j = 1; j <= t.n; ++j) {
            if (T(r, j) == 0.0f) continue;
            const float a = T(i, j) - T(r, j) * f;
            T(i, j) = std::abs(a) < t.tolerancia_coeficiente ? 0.0f : a;
        }
        const float v = valor(i) - valor(r) * f;
        valor(i) = std::abs(v) < t.tolerancia_valor ? 0.0f : v;
    }
}

float objetivo() {
    float suma = 0.0f;
    for (int i = 1; i <= tabla_simplex.m; ++i) suma += static_cast<float>(basica(i)) * valor(i);
    return suma;
}

}  // namespace

// SIMBAS = SIMplex: BASe inicial: m Gauss-Jordan stages; stage k pivots on the entry of largest magnitude
// over the rows not yet pivoted and the candidate columns still listed.
// Blocks:  reads m, n, tabla, valores, candidatos; writes both tolerances, estado_columna, basica, the
//          reduced tabla and valores; zeroes the candidates that entered.
// Notes:   a stage without a non-zero entry writes "Singular submatrix", pivots further apart than 1e5
//          write "Almost singular"; both stop with the stages done so far and no further line. Otherwise
//          " Numerical pivotrange = " with the smallest and largest pivot magnitudes. A block that does
//          not fit is refused (message) and left as it was.
void SIMBAS() {
    auto& t = tabla_simplex;
    if (!tabla_cabe("SIMBAS", true)) return;
    float mayor = 0.0f;
    for (int i = 1; i <= t.m; ++i) mayor = std::max(mayor, std::abs(valor(i)));
    t.tolerancia_valor = kFactorTolerancia * mayor;
    std::array<bool, kFilasSimplex> pivotada{};
    std::fill_n(t.estado_columna.begin(), t.n, 0);
    float pmin = 0.0f, pmax = 0.0f;
    for (int k = 1; k <= t.m; ++k) {
        float mejor = 0.0f;
        int fila = 0, lista = 0;
        for (int i = 1; i <= t.m; ++i) {
            if (pivotada[static_cast<std::size_t>(i - 1)]) continue;
            for (int l = 1; l <= t.ncandidatos; ++l) {
                const int c = t.candidatos[static_cast<std::size_t>(l - 1)];
                if (c == 0) continue;
                if (std::abs(T(i, c)) > mejor) {
                    mejor = std::abs(T(i, c));
                    fila = i;
                    lista = l;
                }
            }
        }
        if (mejor == 0.0f) {
            linea(std::string(mensaje_simplex::kSingular) + fileio::edita_i(k, 4));
            return;
        }
        if (k == 1) {
            t.tolerancia_coeficiente = kFactorTolerancia * mejor;
            pmin = pmax = mejor;
        } else {
            pmin = std::min(pmin, mejor);
            pmax = std::max(pmax, mejor);
            if (pmin / pmax < kFactorTolerancia) {
                linea(std::string(mensaje_simplex::kCasiSingular) + fileio::edita_i(k, 4));
                return;
            }
        }
        auto& candidato = t.candidatos[static_cast<std::size_t>(lista - 1)];
        const int c = candidato;
        pivota(fila, c);
        pivotada[static_cast<std::size_t>(fila - 1)] = true;
        basica(fila) = c;
        estado(c) = fila;
        candidato = 0;
    }
    linea(std::string(mensaje_simplex::kRangoPivotes) + fileio::edita_e(pmin, 12, 5) +
          fileio::edita_e(pmax, 12, 5));
}

// SIMITE = SIMplex: ITEraciones: from the basis of SIMBAS, each iteration tries every non-basic column j
// entering with the sign d = +1 and then d = -1 (the latter only when +1 found a limiting row), its step
// s from the smallest ratio |value / T(i, j)| over the rows whose value moves towards 0, and takes the
// column of the smallest change of the objective sum basica(i) x valores(i) + j s d.
// Blocks:  reads limite_iteraciones, m, n, the tolerances; changes tabla, valores, prueba, basica and
//          estado_columna.
// Notes:   stops with " iterations and normal return" when the best change is positive, with
//          "  iterations and max. zeros" at the sixth step that gains nothing (change above -1e-7 times
//          the objective), else with "  iterations is. max. iterations" after the limit. A row where the
//          last entering column is basic does not limit the last leaving column, so a step is never undone
//          at once. A block that does not fit is refused (message) and left as it was.
void SIMITE() {
    auto& t = tabla_simplex;
    if (!tabla_cabe("SIMITE", false)) return;
    int pasos_nulos = 0, ultima_entrada = 0, ultima_salida = 0;
    for (int it = 1; it <= t.limite_iteraciones; ++it) {
        const float z = objetivo();
        linea(fileio::edita_i(it, 4) + std::string(mensaje_simplex::kSolucionBase) +
              fileio::edita_e(z, 12, 5));
        float mejor = kSinPaso, valor_entrada = 0.0f;
        int entrada = 0, fila_pivote = 0;
        for (int j = 1; j <= t.n; ++j) {
            if (estado(j) != 0) continue;
            for (const float d : {1.0f, -1.0f}) {
                float s = kSinPaso;
                int fila = 0;
                for (int i = 1; i <= t.m; ++i) {
                    const float a = T(i, j);
                    if (a == 0.0f || a * valor(i) * d < 0.0f) continue;
                    if (j == ultima_salida && basica(i) == ultima_entrada) continue;
                    const float razon = valor(i) == 0.0f ? t.tolerancia_valor : std::abs(valor(i) / a);
                    if (razon < s) {
                        s = razon;
                        fila = i;
                    }
                }
                if (s == kSinPaso) break;
                float cambio = static_cast<float>(j) * s * d - z;
                for (int i = 1; i <= t.m; ++i) {
                    const float v = valor(i) - T(i, j) * s * d;
                    t.prueba[static_cast<std::size_t>(i - 1)] = std::abs(v) < t.tolerancia_valor ? 0.0f : v;
                    cambio += static_cast<float>(basica(i)) * t.prueba[static_cast<std::size_t>(i - 1)];
                }
                if (cambio < mejor) {
                    mejor = cambio;
                    entrada = j;
                    fila_pivote = fila;
                    valor_entrada = s * d;
                }
            }
        }
        if (mejor > 0.0f) {
            linea(fileio::edita_i(it, 4) + std::string(mensaje_simplex::kRetornoNormal));
            return;
        }
        if (mejor > -kGananciaNula * z && ++pasos_nulos > kMaximoPasosNulos) {
            linea(fileio::edita_i(it, 4) + std::string(mensaje_simplex::kMaximoCeros));
            return;
        }
        const int salida = basica(fila_pivote);
        estado(salida) = 0;
        pivota(fila_pivote, entrada);
        estado(entrada) = fila_pivote;
        basica(fila_pivote) = entrada;
        linea(std::string(mensaje_simplex::kEntra) + fileio::edita_i(entrada, 4) +
              std::string(mensaje_simplex::kSale) + fileio::edita_i(salida, 4) +
              std::string(mensaje_simplex::kCambioCoste) + fileio::edita_e(mejor, 12, 4) +
              std::string(mensaje_simplex::kValorEntrada) + fileio::edita_e(valor_entrada, 12, 4));
        ultima_entrada = entrada;
        ultima_salida = salida;
    }
    linea(fileio::edita_i(std::max(t.limite_iteraciones, 0), 4) +
          std::string(mensaje_simplex::kMaximoIteraciones));
}

// SIMPIV = SIMplex: PIVote: the pivot step on tableau entry (r, c) with the current tolerances.
//   r [in] pivot row, 1..m   c [in] pivot column, 1..n; T(r, c) must not be 0
// Blocks:  changes tabla and valores; basica and estado_columna are left alone.
// Notes:   a block that does not fit or a pivot outside the tableau is refused with the message.
void SIMPIV(int& r, int& c) {
    const auto& t = tabla_simplex;
    if (!tabla_cabe("SIMPIV", false)) return;
    if (r < 1 || r > t.m || c < 1 || c > t.n) {
        store::AVISOS("SEGUIR", std::string("SIMPIV") + std::string(mensaje_simplex::kTablaExcesiva));
        return;
    }
    pivota(r, c);
}

// SIMCOS = SIMplex: COSte: the cost j x x of value x in column j (single precision).
float SIMCOS(int& j, float& x) { return static_cast<float>(j) * x; }

}  // namespace analysis

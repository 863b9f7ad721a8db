// aleatorio_ag.cpp: the one random stream of the genetic algorithm, a subtractive generator (Knuth,
// The Art of Computer Programming vol. 2, sec. 3.2.2) over a table of 55 integers modulo 4,000,000.
// Called by the start of a run with the setting IDUM and by every operator with the seed 1.
// Blocks: EstadoAleatorioAG (table, cursors, set-up flag).
#include <cmath>
#include <cstdlib>

#include "optimisation/heuristic/heuristic.h"

namespace heuristica {

namespace {

constexpr std::int32_t kModulo = 4'000'000;
constexpr std::int32_t kSemillaBase = 1'618'033;
constexpr double kEscala = 2.5e-7;  // 1 / kModulo

}  // namespace

// AleatorioAG = ALEATORIO del AG: the next number of the program's one stream.
//   semilla [in,out] negative: set the table up again from it (also at the first call, whatever its
//                    value); then 1
//   x       [out]    the number, in [0, 1)
// Blocks:  EstadoAleatorioAG.
void AleatorioAG(std::int32_t& semilla, double& x) {
    EstadoAleatorioAG& e = estado_aleatorio_ag;
    auto& t = e.tabla;
    if (e.iniciado == 0 || semilla < 0) {
        e.iniciado = 1;
        std::int32_t a = static_cast<std::int32_t>(
            std::fmod(static_cast<double>(kSemillaBase) - std::fabs(static_cast<double>(semilla)), kModulo));
        if (a < 0) a += kModulo;  // seeds beyond 1,618,033 in magnitude: the table stays in [0, kModulo)
        t[55] = a;
        std::int32_t b = 1;
        for (int i = 1; i <= 54; ++i) {
            const int p = (21 * i) % 55;
            t[static_cast<std::size_t>(p)] = b;
            b = a - b;
            if (b < 0) b += kModulo;
            a = t[static_cast<std::size_t>(p)];
        }
        for (int ronda = 0; ronda < 4; ++ronda)
            for (int i = 1; i <= 55; ++i) {
                t[static_cast<std::size_t>(i)] -= t[static_cast<std::size_t>(1 + (i + 30) % 55)];
                if (t[static_cast<std::size_t>(i)] < 0) t[static_cast<std::size_t>(i)] += kModulo;
            }
        e.primero = 0;
        e.segundo = 31;
        semilla = 1;
    }
    if (++e.primero == 56) e.primero = 1;
    if (++e.segundo == 56) e.segundo = 1;
    std::int32_t d = t[static_cast<std::size_t>(e.primero)] - t[static_cast<std::size_t>(e.segundo)];
    if (d < 0) d += kModulo;
    t[static_cast<std::size_t>(e.primero)] = d;
    x = d * kEscala;
}

}  // namespace heuristica

// Tests of optimisation/heuristic/ga/aleatorio_ag.cpp: the one random stream: a negative seed starts it
// again (the same numbers), a non-negative one continues it, the first call starts it from any seed, a
// seed beyond the generator's constant still gives numbers in [0, 1), and 10^5 numbers have the mean
// (1/2) and variance (1/12) of the uniform distribution on [0, 1); the first numbers of three seeds are
// those of Knuth's subtractive generator (modulus 4,000,000, seed constant 1,618,033, lag 24 between the
// cursors started at 0 and 31), worked apart from the program's code.
#include <gtest/gtest.h>

#include <vector>

#include "optimisation/heuristic/heuristic.h"
#include "tests/support/soporte.h"

namespace {

// n numbers, the first drawn with the seed given; a negative seed is 1 afterwards, another is kept.
std::vector<double> numeros(std::int32_t semilla, int n) {
    std::vector<double> r;
    const std::int32_t inicial = semilla;
    for (int k = 0; k < n; ++k) {
        double x = -1.0;
        heuristica::AleatorioAG(semilla, x);
        if (inicial < 0) {
            EXPECT_EQ(semilla, 1);
        }
        r.push_back(x);
    }
    return r;
}

TEST(AleatorioAG, SemillaNegativaRepiteYNoNegativaContinua) {
    prueba::reinicia_todo();
    const std::vector<double> a = numeros(-5, 10);
    EXPECT_EQ(numeros(-5, 10), a);                     // started again
    const std::vector<double> resto = numeros(3, 10);  // continues
    EXPECT_NE(resto, a);
    EXPECT_EQ(numeros(-5, 20), [&] {
        std::vector<double> r = a;
        r.insert(r.end(), resto.begin(), resto.end());
        return r;
    }());
    EXPECT_NE(numeros(-6, 10), a);  // another seed, another stream
    // The first call of the program starts the stream from its seed whatever its sign.
    prueba::reinicia_todo();
    EXPECT_EQ(numeros(5, 10), a);
}

// The stream is pinned: a change of the generator changes every genetic run's designs, which a user
// compares from one version to the next with the same IDUM.
TEST(AleatorioAG, LosPrimerosNumerosSonLosDelGeneradorSustractivo) {
    struct Fila {
        std::int32_t semilla;
        std::vector<std::int32_t> enteros;  // the generator's integers; the numbers are these / 4,000,000
    };
    const std::vector<Fila> filas = {
        {-1, {134118, 927393, 3638192, 1542545, 3565914, 397567}},
        {-1000, {3328620, 3182028, 850063, 501452, 467088, 2007399}},
        {-123456, {479708, 2038468, 798887, 993860, 2959744, 1028007}},
    };
    prueba::reinicia_todo();
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.semilla);
        const std::vector<double> x = numeros(f.semilla, static_cast<int>(f.enteros.size()));
        for (std::size_t k = 0; k < x.size(); ++k) EXPECT_DOUBLE_EQ(x[k], f.enteros[k] / 4.0e6) << k;
    }
}

TEST(AleatorioAG, Uniforme) {
    prueba::reinicia_todo();
    for (const std::int32_t semilla : {-10000, -2'000'000'000}) {
        SCOPED_TRACE(semilla);
        const std::vector<double> x = numeros(semilla, 100'000);
        double suma = 0.0, suma2 = 0.0;
        for (const double v : x) {
            ASSERT_GE(v, 0.0);
            ASSERT_LT(v, 1.0);
            suma += v;
            suma2 += v * v;
        }
        const double media = suma / x.size();
        const double varianza = suma2 / x.size() - media * media;
        // Standard errors for 1e5 uniform numbers: mean 0.0009, variance 0.0003; five of them allowed.
        EXPECT_NEAR(media, 0.5, 0.0046);
        EXPECT_NEAR(varianza, 1.0 / 12.0, 0.0015);
    }
}

}  // namespace

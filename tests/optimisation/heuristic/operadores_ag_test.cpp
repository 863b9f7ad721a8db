// Tests of optimisation/heuristic/ga/operadores_ag.cpp and the generation steps of generaciones_ag.cpp
// on small populations whose chromosomes are laid out by hand: the tournament (a tie to the second, the
// first pick of a generation reshuffling chromosomes with their fitness), the number of pairs by NCHILD,
// single-point and uniform crossover, jump and creep mutation at the bounds, elitism, the micro-GA
// restart, niching by hand, the initial population with spare codes, and the filter's verdicts that need
// no evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "optimisation/heuristic/internal.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/problema_prueba.h"

namespace {

using heuristica::params_ag;
using heuristica::poblacion_ag;
using prueba::Lineas;

int cuenta(const Lineas& l, std::string_view texto) { return static_cast<int>(std::ranges::count(l, texto)); }
bool contiene(const Lineas& l, std::string_view texto) {
    return std::ranges::any_of(l, [&](const std::string& r) { return r.find(texto) != std::string::npos; });
}

class Operadores : public prueba::PruebaProblema {
  protected:
    void SetUp() override {
        PruebaProblema::SetUp();
        params_ag.NOWRITE = 1;
        params_ag.MITERFILTERI = params_ag.MITERFILTERC = params_ag.MITERFILTERM = 0;
        std::int32_t semilla = -321;
        double r = 0.0;
        heuristica::AleatorioAG(semilla, r);  // the stream started
    }
    // npop individuals of parameters with these NPOSIBL, continuous over [0, NPOSIBL - 1] (step 1).
    void poblacion(int npop, const std::vector<std::int32_t>& posibles) {
        params_ag.NPOPSIZ = npop;
        params_ag.NPARAM = static_cast<std::int32_t>(posibles.size());
        for (int i = 1; i <= params_ag.NPARAM; ++i) {
            params_ag.NPOSIBL[i] = posibles[static_cast<std::size_t>(i - 1)];
            params_ag.PARMIN[i] = 0.0;
            params_ag.PARMAX[i] = posibles[static_cast<std::size_t>(i - 1)] - 1.0;
            params_ag.TIPVAG[i] = "CONT";
        }
        ASSERT_EQ(heuristica::disposicion_ag(), 0);
    }
    static std::vector<int> genes(
        const heuristica::Matriz<std::int32_t, heuristica::kMaxGenes, heuristica::kMaxIndividuos>& m, int j) {
        const auto c = m.columna(j);
        return {c.begin(), c.begin() + params_ag.LONCROM};
    }
    static void pon(heuristica::Matriz<std::int32_t, heuristica::kMaxGenes, heuristica::kMaxIndividuos>& m,
                    int j, const std::vector<int>& g) {
        std::copy(g.begin(), g.end(), m.columna(j).begin());
    }
};

TEST_F(Operadores, TorneoEmpateAlSegundo) {
    poblacion(4, {4});
    struct Caso {
        const char* id;
        double a1, a2;
        int ganador;
    };
    const Caso casos[] = {
        {"empate", 1.0, 1.0, 2}, {"gana el primero", 2.0, 1.0, 1}, {"gana el segundo", 1.0, 2.0, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        poblacion_ag.APTI[1] = c.a1;
        poblacion_ag.APTI[2] = c.a2;
        int puntero = 1;  // below NPOPSIZ: no shuffle
        EXPECT_EQ(heuristica::selecciona_ag(puntero), c.ganador);
        EXPECT_EQ(puntero, 3);
    }
}

TEST_F(Operadores, PrimeraEleccionBaraja) {
    poblacion(8, {8});
    for (int j = 1; j <= 8; ++j) {
        heuristica::codifica_ag(poblacion_ag.GENPAD.columna(j), 1, j - 1.0);  // the code names the individual
        poblacion_ag.APTI[j] = 10.0 * j;
        poblacion_ag.VDPOB(1, j) = j;
    }
    int puntero = 8;  // the start of a generation
    static_cast<void>(heuristica::selecciona_ag(puntero));
    EXPECT_EQ(puntero, 3);
    std::set<int> vistos;
    bool movido = false;
    for (int j = 1; j <= 8; ++j) {
        const int c = heuristica::codigo_ag(poblacion_ag.GENPAD.columna(j), 1);
        EXPECT_EQ(poblacion_ag.APTI[j], 10.0 * (c + 1)) << j;  // chromosome and fitness moved together
        EXPECT_EQ(poblacion_ag.VDPOB(1, j), j);                // the decoded values stay
        vistos.insert(c);
        movido = movido || c != j - 1;
    }
    EXPECT_EQ(vistos.size(), 8u);  // a permutation
    EXPECT_TRUE(movido);
    // A population of 2 is reshuffled at every pick: the pointer is back at 3 each time.
    poblacion(2, {8});
    puntero = 2;
    for (int k = 0; k < 3; ++k) {
        static_cast<void>(heuristica::selecciona_ag(puntero));
        EXPECT_EQ(puntero, 3);
    }
}

TEST_F(Operadores, ParejasSegunNchild) {
    struct Caso {
        const char* id;
        int npop, nchild, parejas;
    };
    const Caso casos[] = {
        {"1 hijo", 6, 1, 6}, {"2 hijos", 6, 2, 3}, {"2 hijos impar", 5, 2, 3}, {"1 hijo impar", 5, 1, 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        poblacion(c.npop, {16, 16});
        params_ag.NCHILD = c.nchild;
        params_ag.PCROSS = 1.0;  // every pair crosses once (single point)
        params_ag.ISELECT = 1;
        for (int j = 1; j <= c.npop; ++j) poblacion_ag.APTI[j] = j;
        pon(poblacion_ag.GENHIJ, c.npop + 1, std::vector<int>(8, 7));  // the column past the population
        std::int32_t cruces = 0;
        heuristica::construye_hijos(cruces);
        EXPECT_EQ(cruces, c.parejas);
        EXPECT_EQ(genes(poblacion_ag.GENHIJ, c.npop + 1), std::vector<int>(8, 7));  // never written
    }
}

TEST_F(Operadores, CrucePorUnPunto) {
    poblacion(2, {16, 16, 16});  // 12 genes
    params_ag.PCROSS = 1.0;
    params_ag.NCHILD = 2;
    const std::vector<int> ceros(12, 0), unos(12, 1);
    pon(poblacion_ag.GENPAD, 1, ceros);
    pon(poblacion_ag.GENPAD, 2, unos);
    std::set<int> puntos;
    for (int k = 0; k < 200; ++k) {
        pon(poblacion_ag.GENHIJ, 1, ceros);
        pon(poblacion_ag.GENHIJ, 2, unos);
        std::int32_t cruces = 0, aceptado = 0;
        heuristica::crosovr(cruces, 1, 1, 2, aceptado);
        ASSERT_EQ(cruces, 1);
        EXPECT_EQ(aceptado, 1);
        const std::vector<int> h1 = genes(poblacion_ag.GENHIJ, 1), h2 = genes(poblacion_ag.GENHIJ, 2);
        // child 1: mate 1's genes up to c - 1, mate 2's from c on; child 2 the mirror; c >= 2
        const int c = static_cast<int>(std::find(h1.begin(), h1.end(), 1) - h1.begin()) + 1;
        ASSERT_GE(c, 2);
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(h1[static_cast<std::size_t>(n - 1)], n < c ? 0 : 1);
            EXPECT_EQ(h2[static_cast<std::size_t>(n - 1)], n < c ? 1 : 0);
        }
        puntos.insert(c);
    }
    EXPECT_EQ(*puntos.begin(), 2);
    EXPECT_EQ(*puntos.rbegin(), 12);
    // One gene: the crossing gene is 2, nothing changes, yet the crossover counts.
    poblacion(2, {2});
    ASSERT_EQ(params_ag.LONCROM, 1);
    pon(poblacion_ag.GENPAD, 1, {0});
    pon(poblacion_ag.GENPAD, 2, {1});
    pon(poblacion_ag.GENHIJ, 1, {0});
    pon(poblacion_ag.GENHIJ, 2, {1});
    std::int32_t cruces = 0, aceptado = 0;
    heuristica::crosovr(cruces, 1, 1, 2, aceptado);
    EXPECT_EQ(cruces, 1);
    EXPECT_EQ(genes(poblacion_ag.GENHIJ, 1), std::vector<int>{0});
    EXPECT_EQ(genes(poblacion_ag.GENHIJ, 2), std::vector<int>{1});
}

TEST_F(Operadores, CruceUniforme) {
    poblacion(2, {16, 16});
    params_ag.IUNIFRM = 1;
    params_ag.NCHILD = 2;
    const std::vector<int> ceros(8, 0), unos(8, 1);
    pon(poblacion_ag.GENPAD, 1, ceros);
    pon(poblacion_ag.GENPAD, 2, unos);
    for (const double pc : {0.0, 1.0}) {
        SCOPED_TRACE(pc);
        params_ag.PCROSS = pc;
        pon(poblacion_ag.GENHIJ, 1, ceros);
        pon(poblacion_ag.GENHIJ, 2, unos);
        std::int32_t cruces = 0, aceptado = 0;
        heuristica::crosovr(cruces, 1, 1, 2, aceptado);
        EXPECT_EQ(cruces, pc == 1.0 ? 8 : 0);  // one per gene exchanged
        EXPECT_EQ(genes(poblacion_ag.GENHIJ, 1), pc == 1.0 ? unos : ceros);
        EXPECT_EQ(genes(poblacion_ag.GENHIJ, 2), pc == 1.0 ? ceros : unos);
    }
}

TEST_F(Operadores, MutacionPorSaltoYReptacion) {
    poblacion(6, {8});  // values 0..7, step 1
    params_ag.NOWRITE = 0;
    // Jump mutation with probability 1 inverts every gene; the counts close the evolution lines.
    params_ag.PMUTATE = 1.0;
    for (int j = 1; j <= 6; ++j) pon(poblacion_ag.GENHIJ, j, {1, 0, 1});
    heuristica::mutate();
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(genes(poblacion_ag.GENHIJ, j), (std::vector<int>{0, 1, 0}));
    const Lineas l = [&] {
        fileio::vacia_todo();
        return evd();
    }();
    EXPECT_EQ(cuenta(l, "*** Jump mutation performed on individual     3, chromosome   2 ***"), 1);
    EXPECT_EQ(cuenta(l, "  Number of Jump Mutations  =   18"), 1);
    EXPECT_EQ(cuenta(l, "  Number of Creep Mutations =    0"), 1);
    // Creep from PARMAX lands on PARMAX - step whichever the direction, from PARMIN on PARMIN + step;
    // from the middle one step either way.
    params_ag.PMUTATE = 0.0;
    params_ag.ICREEP = 1;
    params_ag.PCREEP = 1.0;
    struct Caso {
        double desde;
        std::set<double> hacia;
    };
    const Caso casos[] = {{7.0, {6.0}}, {0.0, {1.0}}, {3.0, {2.0, 4.0}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        for (int j = 1; j <= 6; ++j) heuristica::codifica_ag(poblacion_ag.GENHIJ.columna(j), 1, c.desde);
        heuristica::mutate();
        for (int j = 1; j <= 6; ++j) {
            const double v = heuristica::decodifica_ag(poblacion_ag.GENHIJ.columna(j), 1);
            EXPECT_TRUE(c.hacia.contains(v)) << v;
            EXPECT_EQ(poblacion_ag.VDHIJ(1, j), v);
        }
    }
}

TEST_F(Operadores, ElitismoInsertaLoQueFalta) {
    poblacion(4, {16});
    const std::vector<int> mejor{1, 1, 1, 1}, factible{0, 1, 1, 0}, otro{0, 0, 0, 1};
    params_ag.JMEJOR = 2;
    params_ag.JMEJFAC = 3;
    const auto cuantos = [&](const std::vector<int>& g) {
        int n = 0;
        for (int j = 1; j <= 4; ++j) n += genes(poblacion_ag.GENPAD, j) == g ? 1 : 0;
        return n;
    };
    struct Caso {
        const char* id;
        int elite;
        bool con_mejor;          // the best among the children already
        int mejores, factibles;  // -1: not fixed (the feasible one may land on the best)
    };
    const Caso casos[] = {{"sin elitismo", 0, false, 0, 0}, {"1 falta", 1, false, 1, 0},
                          {"1 presente", 1, true, 1, 0},    {"2 falta", 2, false, 0, 1},
                          {"3 faltan", 3, false, 1, 1},     {"3 con el mejor", 3, true, -1, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        for (int j = 1; j <= 4; ++j) pon(poblacion_ag.GENHIJ, j, c.con_mejor && j == 4 ? mejor : otro);
        heuristica::NuevaGenAG(c.elite, 16.0, 16.0, mejor, factible);
        if (c.mejores >= 0) {
            EXPECT_EQ(cuantos(mejor), c.mejores);
        }
        EXPECT_EQ(cuantos(factible), c.factibles);
    }
}

TEST_F(Operadores, ReinicioMicroGA) {
    poblacion(5, {16, 16});
    params_ag.IGEN = 4;
    const std::vector<int> mejor(8, 1), factible{1, 0, 1, 0, 1, 0, 1, 0};
    for (int j = 1; j <= 5; ++j) pon(poblacion_ag.GENPAD, j, mejor);
    EXPECT_EQ(heuristica::fraccion_diferente(mejor), 0.0);  // converged
    heuristica::reinicia_microga(3, 32.0, 32.0, mejor, factible);
    EXPECT_EQ(genes(poblacion_ag.GENPAD, 1), factible);
    EXPECT_EQ(genes(poblacion_ag.GENPAD, 2), mejor);  // NPOPSIZ / 2 = 2
    EXPECT_GT(heuristica::fraccion_diferente(mejor), 0.05);
    fileio::vacia_todo();
    EXPECT_EQ(cuenta(evd(), "¡¡¡ Restart micro-population at generation    4 !!!"), 1);
    // One differing gene of one individual: 1 / ((5 - 1) x 8).
    for (int j = 1; j <= 5; ++j) pon(poblacion_ag.GENPAD, j, mejor);
    poblacion_ag.GENPAD(3, 5) = 0;
    EXPECT_DOUBLE_EQ(heuristica::fraccion_diferente(mejor), 1.0 / 32.0);
}

TEST_F(Operadores, NichosAMano) {
    poblacion(3, {11});  // range 10
    // 1 and 2 equal, 3 at distance 0.05 of 1: s = 0.5; niche counts (1 + 1 + 0.5) / 3, the same, (0.5 + 0.5 +
    // 1) / 3.
    poblacion_ag.VDPOB(1, 1) = poblacion_ag.VDPOB(1, 2) = 2.0;
    poblacion_ag.VDPOB(1, 3) = 2.5;
    for (int j = 1; j <= 3; ++j) poblacion_ag.APTI[j] = 1.0;
    heuristica::nichos_ag();
    EXPECT_DOUBLE_EQ(poblacion_ag.APTI[1], 3.0 / 2.5);
    EXPECT_DOUBLE_EQ(poblacion_ag.APTI[2], 3.0 / 2.5);
    EXPECT_DOUBLE_EQ(poblacion_ag.APTI[3], 3.0 / 2.0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // No flagged parameter: the message, IESTADO 1 and no sharing.
    params_ag.NICHFLG[1] = 0;
    heuristica::nichos_ag();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_DOUBLE_EQ(poblacion_ag.APTI[3], 3.0 / 2.0);
    fileio::vacia_todo();
    EXPECT_TRUE(contiene(avs(), "iniche= 1 y nichflag(:) = 0"));
}

TEST_F(Operadores, PoblacionInicialConCodigosSobrantes) {
    params_ag.IDUM = -55;
    poblacion(40, {5, 8});  // 3 + 3 genes; codes 5..7 of parameter 1 lie beyond PARMAX = 4
    double A = 0.0, B = 0.0;
    std::int32_t estado = 0;
    heuristica::iniciaAG(A, B, estado);
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(A, 13.0);
    EXPECT_EQ(B, 16.0);
    EXPECT_EQ(params_ag.IDUM, 1);  // the stream started again from it
    std::set<int> codigos;
    for (int j = 1; j <= 40; ++j) {
        const int c = heuristica::codigo_ag(poblacion_ag.GENPAD.columna(j), 1);
        EXPECT_LE(c, 4) << j;
        EXPECT_EQ(poblacion_ag.VDPOB(1, j), c);
        codigos.insert(c);
    }
    EXPECT_EQ(codigos.size(), 5u);
    // The same seed gives the same population.
    const auto primera = poblacion_ag.GENPAD.v;
    params_ag.IDUM = -55;
    heuristica::iniciaAG(A, B, estado);
    EXPECT_EQ(poblacion_ag.GENPAD.v, primera);
}

TEST_F(Operadores, FiltroSinEvaluacion) {
    poblacion(4, {8, 8});
    params_ag.FILTERI = 1;
    params_ag.MINVDP = 1.0;  // value 0 is an absent member
    std::int32_t resultado = 0;
    double r1 = 0.0, r2 = 0.0;
    // The count of property variables missing: not judged, the message, IESTADO 1.
    heuristica::FilterAG("iniciaAG", "TopValRep", 1, std::vector<std::int32_t>(6, 0), resultado, r1, r2);
    EXPECT_EQ(resultado, 3);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    store::estado_general.IESTADO = 0;
    int posicion = 0;
    ASSERT_EQ(store::CREA(problema::kVariablesPropiedad, "E", 1, 1, 1, posicion), 0);
    ASSERT_EQ(store::ESCMDE(problema::kVariablesPropiedad, 2), 0);
    params_ag.MINBARS = 3;  // more than the two members: rejected before any evaluation
    struct Caso {
        const char* id;
        std::string_view paso;
        int k;
        std::vector<std::int32_t> genes;
        int resultado;
    };
    const std::vector<std::int32_t> ausente_presente{0, 0, 0, 0, 0, 1};
    const Caso casos[] = {
        {"filtro apagado", "crosovr", 1, ausente_presente, 1},
        {"k = 1 nunca se repite", "iniciaAG", 1, ausente_presente, -1},
        {"k = 3 distinto", "iniciaAG", 3, {0, 0, 1, 0, 0, 0}, -1},  // row 3: present, absent
        {"k = 2 repite al 1", "iniciaAG", 2, ausente_presente, -2},
        {"k = 4 repite al 3", "iniciaAG", 4, {0, 1, 0, 0, 0, 0}, -2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        heuristica::FilterAG(c.paso, "TopValRep", c.k, c.genes, resultado, r1, r2);
        EXPECT_EQ(resultado, c.resultado);
    }
    EXPECT_EQ(poblacion_ag.TOPOAG(1, 1), 0);
    EXPECT_EQ(poblacion_ag.TOPOAG(1, 2), 1);
    EXPECT_EQ(params_ag.NFILTAG, 5);  // every judged call counts, the one switched off not
}

}  // namespace

// Tests of optimisation/heuristic/ga/decodificacion_ag.cpp: the chromosome layout (genes per parameter
// from NPOSIBL, steps), codes and values decoded by hand from given genes, recoding, the repair of codes
// beyond NPOSIBL, and ConvVB_VD on the catalogue tables in both modes, 1000/i, whole numbers, overflows
// and unknown kinds.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "optimisation/heuristic/heuristic.h"
#include "tests/optimisation/problema_prueba.h"

namespace {

using heuristica::params_ag;
using heuristica::poblacion_ag;

// The tests fill params_ag through parametros, whose layout then serves codigo_ag, decodifica_ag,
// codifica_ag and repara_ag. Parameters count from 1 and entry 0 of their tables is skipped, while
// genes, the one chromosome decoded here, counts from 0.
class Decodificacion : public prueba::PruebaProblema {
  protected:
    // Parameters with these NPOSIBL, bounds [0, 7 x (i)], continuous; the layout made.
    void parametros(const std::vector<std::int32_t>& posibles, std::string_view tipo = "CONT") {
        params_ag.NPARAM = static_cast<std::int32_t>(posibles.size());
        for (int i = 1; i <= params_ag.NPARAM; ++i) {
            params_ag.NPOSIBL[i] = posibles[static_cast<std::size_t>(i - 1)];
            params_ag.PARMIN[i] = 1.0;
            // The ranges differ so that a value read with the wrong index shows: 1..8 for
            // parameter 1, 1..15 for 2, 1..22 for 3. With 8 possible values the step is exactly i.
            params_ag.PARMAX[i] = 1.0 + 7.0 * i;
            params_ag.TIPVAG[i] = tipo;
        }
        // Bits, steps, ranges and minima are worked out here, so NPOSIBL and the bounds must be
        // set before. A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(heuristica::disposicion_ag(), 0);
    }
    std::array<std::int32_t, heuristica::kMaxGenes> genes{};
};

TEST_F(Decodificacion, GenesPorParametro) {
    // A parameter takes the fewest bits n with 2^n >= NPOSIBL: 8 fits 3 bits exactly, 9 already
    // needs 4, and 5 takes 3 with three codes to spare.
    parametros({8, 5, 2, 3, 9, 1 << 30});
    EXPECT_EQ((std::vector<std::int32_t>(poblacion_ag.NBITSAG.begin() + 1, poblacion_ag.NBITSAG.begin() + 7)),
              (std::vector<std::int32_t>{3, 3, 1, 2, 4, 30}));
    // 3 + 3 + 1 + 2 + 4 + 30 genes.
    EXPECT_EQ(params_ag.LONCROM, 43);
    EXPECT_EQ(poblacion_ag.PASOAG[1], 1.0);       // (8 - 1) / (8 - 1)
    EXPECT_EQ(poblacion_ag.PASOAG[2], 14.0 / 4);  // (15 - 1) / (5 - 1)
    // The width of the interval, 22 - 1, not its upper bound.
    EXPECT_EQ(poblacion_ag.RANGOAG[3], 21.0);
    EXPECT_EQ(poblacion_ag.PMINAG[4], 1.0);
    // 60 parameters of 2^30 values fill the 1800 genes.
    parametros(std::vector<std::int32_t>(60, 1 << 30));
    // 60 x 30 bits: a chromosome filled to the last gene is still accepted, and the new layout
    // replaces that of the six parameters.
    EXPECT_EQ(params_ag.LONCROM, 1800);
}

TEST_F(Decodificacion, CodigosYValoresAMano) {
    // Three genes each, the most significant first: parameter 1 in genes 0..2, parameter 2 in
    // 3..5, parameter 3 in 6..8. The steps are 1, 2 and 5.25.
    parametros({8, 8, 5});
    // Parameter 1: genes 1 0 1 = code 5, value 1 + 5 x 7/7 = 6. Parameter 2: 0 1 1 = 3, value 1 + 3 x 14/7.
    // Parameter 3: 1 0 0 = 4 = the last possible value: 1 + 4 x 21/4 = 22 = PARMAX.
    const std::array<std::int32_t, 9> g = {1, 0, 1, 0, 1, 1, 1, 0, 0};
    std::copy(g.begin(), g.end(), genes.begin());
    EXPECT_EQ(heuristica::codigo_ag(genes, 1), 5);
    EXPECT_EQ(heuristica::codigo_ag(genes, 2), 3);
    EXPECT_EQ(heuristica::codigo_ag(genes, 3), 4);
    EXPECT_DOUBLE_EQ(heuristica::decodifica_ag(genes, 1), 1.0 + 5.0 * (8.0 - 1.0) / 7.0);
    EXPECT_DOUBLE_EQ(heuristica::decodifica_ag(genes, 2), 1.0 + 3.0 * (15.0 - 1.0) / 7.0);
    EXPECT_DOUBLE_EQ(heuristica::decodifica_ag(genes, 3), 22.0);
    // Recoding gives the genes back; a value between codes takes the nearest (halves away from zero).
    std::array<std::int32_t, heuristica::kMaxGenes> otros{};
    // The whole arrays are compared afterwards, so codifica_ag must also leave alone the genes
    // outside its parameter.
    for (int i = 1; i <= 3; ++i) heuristica::codifica_ag(otros, i, heuristica::decodifica_ag(genes, i));
    EXPECT_EQ(otros, genes);
    // Both truncation and rounding halves to even would give 2, so this value tells the rounding
    // rule apart.
    heuristica::codifica_ag(otros, 1, 1.0 + 2.5);  // code 2.5 -> 3
    EXPECT_EQ(heuristica::codigo_ag(otros, 1), 3);
}

TEST_F(Decodificacion, CodigosSobrantesReparados) {
    parametros({5});  // 3 genes code 0..7; only 0..4 are possible values; step (8 - 1) / 4
    // Every pattern of the three genes is tried, those without a possible value included.
    for (std::int32_t c = 0; c <= 7; ++c) {
        SCOPED_TRACE(c);
        genes[0] = (c >> 2) & 1;
        genes[1] = (c >> 1) & 1;
        genes[2] = c & 1;
        double v = heuristica::decodifica_ag(genes, 1);
        // Decoding does not clamp: code 7 gives 1 + 7 x 1.75 = 13.25, beyond PARMAX = 8. Bringing
        // it back is left to repara_ag.
        EXPECT_DOUBLE_EQ(v, 1.0 + c * 7.0 / 4.0);
        // Value and genes are both changed in place. Which valid code replaces a spare one is not
        // fixed here, only that it is at most 4 and that the value matches it.
        const bool reparado = heuristica::repara_ag(v, genes, 1);
        EXPECT_EQ(reparado, c >= 5);
        const std::int32_t nuevo = heuristica::codigo_ag(genes, 1);
        EXPECT_LE(nuevo, 4);
        EXPECT_DOUBLE_EQ(v, 1.0 + nuevo * 7.0 / 4.0);  // value and genes agree
        if (!reparado) {
            // A code that was already possible must come through unchanged.
            EXPECT_EQ(nuevo, c);
        }
    }
}

TEST_F(Decodificacion, TiposDiscretos) {
    // 4 + 4 + 3 genes: parameter 1 in 0..3, parameter 2 in 4..7, parameter 3 in 8..10.
    parametros({16, 16, 8});
    params_ag.TIPVAG[1] = "Camp";
    params_ag.TIPVAG[2] = "Nope";  // a kind beginning "No" is continuous
    params_ag.TIPVAG[3] = "Camp";
    genes.fill(1);  // codes 15, 15, 7
    // The last of 16 codes picks the last table value, although PARMAX is 8: here the code chooses
    // the entry and the bounds play no part.
    EXPECT_EQ(heuristica::decodifica_ag(genes, 1), 33.5);
    // 1 + 15 x 14/15, the upper bound of parameter 2.
    EXPECT_EQ(heuristica::decodifica_ag(genes, 2), 15.0);
    // Mode "REAL": the continuous value 1 + 7 x 21/7 = 22 onto the table: 22.0.
    params_ag.TIPODISC = "REAL";
    EXPECT_EQ(heuristica::decodifica_ag(genes, 3), 22.0);
    // An unknown mode leaves the value ConvVB_VD starts from: the continuous one.
    params_ag.TIPODISC = "XXXX";
    EXPECT_EQ(heuristica::decodifica_ag(genes, 3), 22.0);
    // The least significant gene of parameter 3 goes to 0, so its code drops from 7 to 6 and the
    // value to 1 + 6 x 3 = 19.
    genes[10] = 0;  // code 6 of parameter 3 (genes 9..11)
    EXPECT_EQ(heuristica::decodifica_ag(genes, 3), 19.0);
}

TEST_F(Decodificacion, ConvVB_VD) {
    // codigo counts from 0. entrada is what valor holds before the call, so an expected -1 means
    // that ConvVB_VD left it untouched. mayor counts only on overflow, and mensaje tells whether a
    // warning is due.
    struct Caso {
        const char* id;
        std::int32_t codigo, posibles;
        const char* tipo;
        double real, entrada;
        const char* modo;
        double valor;
        std::int32_t desborde;
        double mayor;
        bool mensaje;
    };
    // In mode "REAL" a value goes up to the next table entry (3.5 to 3.55, 3.9 to 4.18) unless it
    // exceeds one by less than about a millionth. SRIG takes 260 to 1000/4 = 250, but 99 stays 99
    // instead of becoming 1000/10 or 1000/11. NENT cuts towards zero: -2.5 gives -2.
    const Caso casos[] = {
        {"Camp 64 primero", 0, 64, "Camp", 0, -1, "ENT ", 1.62, 0, 0, false},
        {"Camp 64 k+1", 17, 64, "Camp", 0, -1, "ENT ", 3.47, 0, 0, false},  // entry 18 repeats entry 12
        {"Camp 64 ultimo", 63, 64, "Camp", 0, -1, "ENT ", 33.5, 0, 0, false},
        {"Camp 16 ultimo", 15, 16, "Camp", 0, -1, "ENT ", 33.5, 0, 0, false},  // entry 47
        {"Camp 16 primero", 0, 16, "Camp", 0, -1, "ENT ", 1.99, 0, 0, false},  // entry 3
        {"Camp desborde", 64, 64, "Camp", 0, -1, "ENT ", -1, 1, 33.5, false},
        {"AISC 32", 2, 32, "AISC", 0, -1, "ENT ", 0.2, 0, 0, false},
        {"AISC desborde", 40, 32, "AISC", 0, -1, "ENT ", -1, 1, 3.4, false},
        {"ESP1 0", 0, 8, "ESP1", 0, -1, "ENT ", 0.6, 0, 0, false},
        {"ESP1 7", 7, 8, "ESP1", 0, -1, "ENT ", 3.0, 0, 0, false},
        {"ESP1 desborde", 8, 8, "ESP1", 0, -1, "ENT ", -1, 1, 3.0, true},
        {"Camp real 3.5", 0, 16, "Camp", 3.5, -1, "REAL", 3.55, 0, 0, false},
        {"Camp real 3.9", 0, 16, "Camp", 3.9, -1, "REAL", 4.18, 0, 0, false},
        {"Camp real tolerancia", 0, 16, "Camp", 3.55 * (1 + 0.9e-6), -1, "REAL", 3.55, 0, 0, false},
        {"Camp real 34", 0, 16, "Camp", 34.0, -1, "REAL", -1, 1, 33.5, false},
        {"modo otro", 0, 16, "Camp", 3.5, -1, "OTRO", -1, 0, 0, false},
        {"SRIG 260", 0, 0, "SRIG", 260, -1, "ENT ", 250, 0, 0, false},
        {"SRIG 1000", 0, 0, "SRIG", 1000, -1, "ENT ", 1000, 0, 0, false},
        {"SRIG 99", 0, 0, "SRIG", 99, 99.7, "ENT ", 99, 0, 0, false},
        {"NENT", 0, 0, "NENT", 7.9, -1, "ENT ", 7, 0, 0, false},
        {"NENT negativo", 0, 0, "NENT", -2.5, -1, "ENT ", -2, 0, 0, false},
        {"tipo otro", 0, 0, "ABCD", 5, -1, "ENT ", -1, 0, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Each case checks whether messages exist at all, so those of the case before must be
        // gone.
        reinicia_fila();
        double valor = c.entrada, mayor = 0.0;
        // Neither 0 nor 1, so a call that fails to write the flag is noticed.
        std::int32_t desborde = 7;
        heuristica::ConvVB_VD(c.codigo, c.posibles, c.tipo, c.real, valor, desborde, mayor, c.modo);
        EXPECT_EQ(valor, c.valor);
        EXPECT_EQ(desborde, c.desborde);
        if (c.desborde) {
            EXPECT_EQ(mayor, c.mayor);
        }
        // Messages are flushed before avs() reads them back.
        fileio::vacia_todo();
        // Overflow of Camp and AISC is silent and shows only in desborde; ESP1 also writes a
        // message.
        EXPECT_EQ(!avs().empty(), c.mensaje) << ::testing::PrintToString(avs());
    }
    reinicia_fila();
    double valor = 0.0, mayor = 0.0;
    std::int32_t desborde = 0;
    // The message numbers values from 1, so code 8 appears as 9, against 8 possible values.
    heuristica::ConvVB_VD(8, 8, "ESP1", 0, valor, desborde, mayor, "ENT ");
    fileio::vacia_todo();
    for (const char* l : {"En ConvVB_VD", "   No hay valor discreto == kVD=    9", "   Número máximo=   8",
                          "   Valor discreto máximo=    3.0000"})
        EXPECT_TRUE(prueba::muestra(avs(), l)) << l << ::testing::PrintToString(avs());
    // There is no reset in between: these lines join the earlier ones, and the checks look for
    // single lines among them.
    heuristica::ConvVB_VD(0, 0, "ABCD", 0, valor, desborde, mayor, "ENT ");
    fileio::vacia_todo();
    EXPECT_TRUE(prueba::muestra(avs(), "   Tipo de discretización no válida: ABCD"));
    EXPECT_TRUE(prueba::muestra(avs(), "   Tipos válidos: Camp, ESP1, NENT, SRIG"));
}

}  // namespace

// Tests of the transformation between optimiser and design variables (MTRSXD, MTRSDX, ETRSDX) on
// hand-worked linear cases.
#include <gtest/gtest.h>

#include <vector>

#include "design/design.h"
#include "store/store.h"
#include "tests/design/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::contiene;
using prueba::crea_array;

// NVD design variables, NVO optimiser variables; MTRS given NVD x NVO (stored NVD x NVD), states of
// I_VDIS column 3.
void crea_transformacion(const std::vector<double>& vdis, const std::vector<double>& vcd0,
                         const std::vector<double>& mtrs_nvd_x_nvo, const std::vector<double>& vopt,
                         const std::vector<std::int32_t>& estados) {
    // The counts come from the vector lengths, so an empty vopt is how a case asks for NVO = 0.
    const int nvd = static_cast<int>(vdis.size()), nvo = static_cast<int>(vopt.size());
    prueba::prefijo_programa();
    // NVO is the third entry of this array and NVD the third entry of the next one.
    crea_array<std::int32_t>(design::kControlOptimizador, {0, 0, nvo, 0, 0, 0}, 6);
    crea_array<std::int32_t>(design::kContadoresDiseno, {0, 0, nvd, 0, 0, 0}, 6);
    crea_array<double>("VDIS", vdis, nvd);
    crea_array<double>(design::kConstantesTransformacion, vcd0, nvd);
    crea_array<double>(design::kMatrizTransformacion, mtrs_nvd_x_nvo, nvd, nvd);
    // With NVO = 0 the array is still created, with one element, so that it exists when the
    // routines look for it.
    crea_array<double>(design::kVariablesOptimizador, vopt, std::max(nvo, 1));
    std::vector<std::int32_t> ivdis(static_cast<std::size_t>(4 * nvd), 0);
    // Storage is by columns, so column 3 starts after 2 NVD values: with NVD = 3 the states fill
    // positions 6 to 8, counted from 0.
    for (std::size_t i = 0; i < estados.size(); ++i)
        ivdis[i + 2 * static_cast<std::size_t>(nvd)] = estados[i];
    crea_array<std::int32_t>(design::kDescriptorVariables, ivdis, nvd, 4);
}

// The weights are listed by columns. In the two-variable case the columns are (1, 0, 1) and (0, 1,
// 1), so the third design variable is 1 + 2 + 5 = 8. The values are exact in binary, which allows
// comparison without a tolerance.
TEST(MTRSXD, LinearCases) {
    struct Caso {
        const char* id;
        std::vector<double> mtrs, vopt, esperado;
    };
    // VCD0 = (0, 0, 1); VDIS = VCD0 + MTRS VOPT, worked by hand.
    const Caso casos[] = {
        {"weights 1 2 0.5, VOPT 3", {1, 2, 0.5}, {3}, {3, 6, 2.5}},
        {"two optimiser variables", {1, 0, 1, 0, 1, 1}, {2, 5}, {2, 5, 8}},
        {"NVO = 0 gives VCD0", {}, {}, {0, 0, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        // VDIS starts at -9, a value no case expects, so an element left unwritten would show.
        crea_transformacion({-9, -9, -9}, {0, 0, 1}, c.mtrs, c.vopt, {1, 1, 1});
        design::MTRSXD();
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(prueba::lee_array<double>("VDIS"), c.esperado);
    }
}

TEST(MTRSXD, MissingArrayLeavesTheDesign) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    crea_transformacion({-9, -9, -9}, {0, 0, 1}, {1, 2, 0.5}, {3}, {1, 1, 1});
    // VOPT is removed after the full set is built, so its absence is the only cause of the
    // failure.
    ASSERT_EQ(store::BORRA(design::kVariablesOptimizador), 0);
    design::MTRSXD();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(contiene(registros.err(), "Detectado en: MTRSXD"));
    EXPECT_EQ(prueba::lee_array<double>("VDIS"), (std::vector<double>{-9, -9, -9}));
}

// Each case starts VOPT from negative values that differ from the computed ones, so an element
// that keeps its start value can be told from one that was set. In the case with two columns, row
// 1 gives 4/2 = 2, and row 2, the only one with a weight in column 2, is inactive, so -5 stays.
TEST(MTRSDX, ReverseCases) {
    struct Caso {
        const char* id;
        std::vector<double> vdis, mtrs, vopt;
        std::vector<std::int32_t> estados;
        std::vector<double> esperado;
    };
    const Caso casos[] = {
        // (3 - 0)/1 = 3, (7 - 0)/2 = 3.5, (2.5 - 1)/0.5 = 3: the last active row decides.
        {"last active row wins", {3, 7, 2.5}, {1, 2, 0.5}, {-1}, {1, 1, 1}, {3}},
        {"inactive last row skipped", {3, 7, 2.5}, {1, 2, 0.5}, {-1}, {1, 1, 0}, {3.5}},
        {"inactive zero row is no error", {3, 7, 2.5}, {1, 2, 0}, {-1}, {1, 1, 0}, {3.5}},
        {"tiny weight divides", {1e-300, 0, 1}, {1e-300, 0, 0}, {-1}, {1, 0, 0}, {1.0}},
        {"columns reached only by inactive rows keep theirs",
         {4, 6, 1},
         {2, 0, 0, 0, 3, 0},
         {-1, -5},
         {1, 0, 0},
         {2, -5}},
        {"NVO = 0 changes nothing", {3, 7, 2.5}, {}, {}, {1, 1, 1}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        crea_transformacion(c.vdis, {0, 0, 1}, c.mtrs, c.vopt, c.estados);
        design::MTRSDX("VDIS", "VOPT");
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        std::vector<double> vopt = prueba::lee_array<double>("VOPT");
        // Drops the extra element that the set-up creates when NVO = 0, so that case compares with
        // an empty vector.
        vopt.resize(c.vopt.size());
        EXPECT_EQ(vopt, c.esperado);
        EXPECT_TRUE(registros.err().empty());
    }
}

// A failure part way keeps what earlier rows wrote: VOPT(1) holds (5 - 0)/1 = 5, while VOPT(2)
// keeps its initial -2 because the pass ends at row 2.
TEST(MTRSDX, AllZeroActiveRowIsReportedAndStopsThePass) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    // Row 1 sets VOPT(1) = 5; row 2 is active with no weight; row 3 (VOPT(2) = 7) is not reached.
    crea_transformacion({5, 9, 7}, {0, 0, 0}, {1, 0, 0, 0, 0, 1}, {-1, -2}, {1, 1, 1});
    design::MTRSDX("VDIS", "VOPT");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(prueba::lee_array<double>("VOPT"), (std::vector<double>{5, -2}));
    const auto err = registros.err();
    EXPECT_TRUE(contiene(err, "***ERROR"));
    EXPECT_TRUE(contiene(err, " Transformacion de vars. no completa"));
    EXPECT_TRUE(contiene(err, " nvdis=  3 nvopt=  2"));
    // The report names the row that failed, and its ivopt equals NVO because both columns of that
    // row were searched without finding a weight.
    EXPECT_TRUE(contiene(err, " ivdis=  2 ivopt=  2"));
    EXPECT_TRUE(contiene(err, " Volcada MTRS en archivo *.evd"));
    EXPECT_TRUE(contiene(err, "Detectado en: ETRSDX"));
    EXPECT_TRUE(contiene(registros.evd(), "MTRS"));
}

// Unlike the zero row, which leaves a partial result, a missing array is found before VOPT is
// touched, so the initial -1 remains.
TEST(MTRSDX, MissingArrayChangesNothing) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    crea_transformacion({3, 7, 2.5}, {0, 0, 1}, {1, 2, 0.5}, {-1}, {1, 1, 1});
    ASSERT_EQ(store::BORRA(design::kDescriptorVariables), 0);
    design::MTRSDX("VDIS", "VOPT");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(contiene(registros.err(), "Detectado en: MTRSDX"));
    EXPECT_EQ(prueba::lee_array<double>("VOPT"), (std::vector<double>{-1}));
}

}  // namespace

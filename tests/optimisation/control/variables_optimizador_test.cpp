// The optimiser variables: MTRSVO on each transformation kind (values worked out by hand from the kind's
// definition), the bounds warning, an unknown kind, the "DATO" matrix rearranged once per loaded model,
// the listing; and ACUMPOS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/control/control_prueba.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::crea_arreglo;
using prueba_control::lee;

// Builds in the store the small design problem that MTRSVO reads, so a test only states bounds,
// values, states and a kind. A test calls variables(), runs control::MTRSVO() and reads back a
// transformation in which design value = constant + matrix * optimiser value, with the optimiser's
// bounds. variables() resets the store first, so one test can set up several cases in turn, while
// the logs go on gathering messages. The mark that a "DATO" matrix was already rearranged is not
// part of that reset and outlives variables().
class Mtrsvo : public prueba::PruebaDiseno {
  protected:
    // NVD design variables (bounds, values, states), the optimiser variables INDV, MTRS as read and VCD0.
    void variables(std::string_view tipo, const std::vector<double>& dmin, const std::vector<double>& vdis,
                   const std::vector<double>& dmax, const std::vector<std::int32_t>& estados,
                   const std::vector<std::int32_t>& indv, const std::vector<double>& mtrs = {},
                   const std::vector<double>& vcd0 = {}) {
        // Arrays left by an earlier call may have other sizes, so the reset must come before they
        // are created again.
        reinicia_todo_menos_logs();
        const int nvd = static_cast<int>(vdis.size()), nvo = static_cast<int>(indv.size());
        crea_arreglo<std::int32_t>(design::kContadoresDiseno, {0, 0, nvd}, 6);
        crea_arreglo<std::int32_t>(design::kControlOptimizador, {0, 0, nvo}, 6);
        crea_arreglo<double>(catalogues::kVariablesDiseno, vdis, nvd);
        crea_arreglo<double>(design::kMinimosDiseno, dmin, nvd);
        crea_arreglo<double>(design::kMaximosDiseno, dmax, nvd);
        crea_arreglo<double>(design::kConstantesTransformacion, vcd0, nvd);
        crea_arreglo<double>(design::kMatrizTransformacion, mtrs, nvd, nvd);
        crea_arreglo<std::int32_t>(design::kDisenoDeOptimizador, indv, nvo);
        std::vector<std::int32_t> ivdis(static_cast<std::size_t>(4 * nvd), 0);
        // The states form the third column of an array stored column by column: with nvd = 2 they
        // land at positions 4 and 5, counted from 0.
        for (int j = 0; j < nvd; ++j)
            ivdis[static_cast<std::size_t>(2 * nvd + j)] = estados[static_cast<std::size_t>(j)];
        crea_arreglo<std::int32_t>(design::kDescriptorVariables, ivdis, nvd, 4);
        for (const store::Nombre& n :
             {design::kVariablesOptimizador, problema::kLimiteInferiorOpt, problema::kLimiteSuperiorOpt})
            crea_arreglo<double>(n, {}, nvo);
        int posicion = 0;
        // A failed ASSERT in this helper leaves only variables(); the test that called it would
        // still go on.
        ASSERT_EQ(store::CREA(problema::kTipoTransformacion, "A8", 1, 1, 1, posicion), 0);
        ASSERT_EQ(store::ESCMDA(problema::kTipoTransformacion, store::Texto<8>{tipo}.vista()), 0);
        prueba_control::crea_texto(problema::kImprimeTransformacion, imprime_);
    }
    void reinicia_todo_menos_logs() {
        store::INICMD();
        // The tests judge MTRSVO by this word, so a 1 left by one case must not reach the next.
        store::estado_general.IESTADO = 0;
        prueba_control::prefijo_programa();
    }
    // variables() copies it to the store, so a test that wants the listing must change it before
    // that call.
    std::string imprime_ = "NO";
};

struct Caso {
    const char* id;
    const char* tipo;
    double dmin, vdis, dmax;
    // int01 maps the interval to 0..1: factor 6 - 2 = 4, constant 2, value (3 - 2) / 4 = 0.25.
    // OM1D0T maps it to -1..1: factor (6 - 2) / 2 = 2, constant (2 + 6) / 2 = 4, value (3 - 4) / 2
    // = -0.5. OM1T divides by the size of the value, so -2.5 gives factor 2.5 and value -1; a
    // value of 0 cannot be a divisor, and that row expects 2 instead.
    double mtrs, vcd0, vopt, xlv, xuv, vdis_final;
};
// One active variable carried by optimiser variable 1.
const Caso kCasos[] = {
    {"OM1T negativa", "OM1T", -5.0, -2.5, 5.0, 2.5, 0.0, -1.0, -2.0, 2.0, -2.5},
    {"OM1T nula", "OM1T", 0.0, 0.0, 4.0, 2.0, 0.0, 0.0, 0.0, 2.0, 0.0},
    {"int01", "int01", 2.0, 3.0, 6.0, 4.0, 2.0, 0.25, 0.0, 1.0, 3.0},
    {"OM1D0T sin intervalo", "OM1D0T", 5.0, 5.0, 5.0, 1.0, 5.0, 0.0, 0.0, 0.0, 5.0},
    {"OM1D0T", "OM1D0T", 2.0, 3.0, 6.0, 2.0, 4.0, -0.5, -1.0, 1.0, 3.0},
    {"NULA fuera de limites", "NULA", 1.0, 7.0, 6.0, 1.0, 0.0, 6.0, 1.0, 6.0, 6.0},
};

TEST_F(Mtrsvo, TiposDeTransformacion) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        variables(c.tipo, {c.dmin}, {c.vdis}, {c.dmax}, {1}, {1});
        control::MTRSVO();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        EXPECT_DOUBLE_EQ(lee<double>(design::kMatrizTransformacion)[0], c.mtrs);
        EXPECT_DOUBLE_EQ(lee<double>(design::kConstantesTransformacion)[0], c.vcd0);
        EXPECT_DOUBLE_EQ(lee<double>(design::kVariablesOptimizador)[0], c.vopt);
        EXPECT_DOUBLE_EQ(lee<double>(problema::kLimiteInferiorOpt)[0], c.xlv);
        EXPECT_DOUBLE_EQ(lee<double>(problema::kLimiteSuperiorOpt)[0], c.xuv);
        // Only the NULA row changes the design: 7 lies above the upper bound 6 and is brought back
        // to 6.
        EXPECT_DOUBLE_EQ(lee<double>(catalogues::kVariablesDiseno)[0], c.vdis_final);
        // The design comes back through the transformation.
        EXPECT_NEAR(c.vcd0 + c.mtrs * c.vopt, c.vdis_final, 1e-12);
    }
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "* ATENCION * Error en limites de variables"));
}

TEST_F(Mtrsvo, VariableFijaYReduccion) {
    // Variable 1 fixed (no optimiser variable), variable 2 carried by optimiser variable 1.
    variables("NULA", {1.0, 1.0}, {2.0, 3.0}, {4.0, 5.0}, {-1, 1}, {2}, std::vector<double>(4, 9.0));
    control::MTRSVO();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // The matrix goes in as 2 by 2, full of 9.0, and must come back with one column per optimiser
    // variable and none of the old entries.
    EXPECT_EQ(prueba_control::forma(design::kMatrizTransformacion), (std::vector<int>{2, 1}));
    EXPECT_EQ(lee<double>(design::kMatrizTransformacion), (std::vector<double>{0.0, 1.0}));
    // The fixed variable has a zero row, so its value lives in the constant: 2 + 0 * 3 = 2.
    // Variable 2 gives 0 + 1 * 3 = 3.
    EXPECT_EQ(lee<double>(design::kConstantesTransformacion), (std::vector<double>{2.0, 0.0}));
    EXPECT_EQ(lee<double>(design::kVariablesOptimizador), (std::vector<double>{3.0}));
}

TEST_F(Mtrsvo, TipoDesconocidoYFilaSinVariable) {
    variables("XXXX", {1.0}, {2.0}, {4.0}, {1}, {1});
    control::MTRSVO();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "  Transformacion *XXXX* no válida"));
    EXPECT_TRUE(prueba::irrecuperable(e, "ETRSVO"));
    // "DATO" with an active variable whose matrix row is zero.
    variables("DATO", {1.0}, {2.0}, {4.0}, {1}, {1});
    control::MTRSVO();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "  Transformacion de vars. no completa"));
    // ivo= 2 is one past the single optimiser variable: row 1 had no entry in any column.
    EXPECT_TRUE(prueba::contiene_texto(e, "  ivdis=  1 ivo= 2"));
}

// "DATO": the user's diagonal moved to the optimiser variable's column, a fixed variable's value added
// to its constant; once per loaded model.
TEST_F(Mtrsvo, DatoUnaVezPorModelo) {
    const auto dato = [&] {
        variables("DATO", {0.0, 1.0}, {4.0, 7.0}, {9.0, 13.0}, {-1, 1}, {2}, {0.5, 0.0, 0.0, 3.0},
                  {1.0, 1.0});
    };
    dato();
    control::MTRSVO();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    // The 3.0 of row 2, column 2 now stands in the only column, because optimiser variable 1
    // carries design variable 2. The fixed variable's 0.5 is dropped.
    EXPECT_EQ(lee<double>(design::kMatrizTransformacion), (std::vector<double>{0.0, 3.0}));
    EXPECT_EQ(lee<double>(design::kConstantesTransformacion), (std::vector<double>{5.0, 1.0}));
    EXPECT_DOUBLE_EQ(lee<double>(design::kVariablesOptimizador)[0], 2.0);  // (7 - 1) / 3
    EXPECT_DOUBLE_EQ(lee<double>(problema::kLimiteInferiorOpt)[0], 0.0);   // (1 - 1) / 3
    EXPECT_DOUBLE_EQ(lee<double>(problema::kLimiteSuperiorOpt)[0], 4.0);   // (13 - 1) / 3
    // The same model again: used as it stands.
    control::MTRSVO();
    EXPECT_EQ(lee<double>(design::kMatrizTransformacion), (std::vector<double>{0.0, 3.0}));
    // Rearranging again would add the fixed value 4 once more and turn the 5 into 9.
    EXPECT_EQ(lee<double>(design::kConstantesTransformacion), (std::vector<double>{5.0, 1.0}));
    // Without a model load a second "DATO" model is not rearranged (its row 2 holds no column-1 entry) ...
    dato();
    control::MTRSVO();
    // Column 1 of the fresh matrix holds 0.5 and 0.0, so active variable 2 finds no factor there
    // and the run is refused.
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    // ... and after one it is.
    control::reinicia_primeras_llamadas_control();
    dato();
    control::MTRSVO();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lee<double>(design::kMatrizTransformacion), (std::vector<double>{0.0, 3.0}));
}

TEST_F(Mtrsvo, Listado) {
    imprime_ = "SI";
    variables("int01", {2.0}, {3.0}, {6.0}, {1}, {1});
    control::MTRSVO();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Variables de Diseño"));
    EXPECT_TRUE(prueba::contiene_texto(l, "    1         2.00000000     3.00000000     6.00000000"));
    EXPECT_TRUE(prueba::contiene_texto(l, " Variables de Optimizacion"));
    EXPECT_TRUE(prueba::contiene_texto(l, "    1         0.00000000     0.25000000     1.00000000"));
}

// ACUMPOS clears the output before adding, so the 7.0 values vanish. Indices count from 1 and
// repeated ones add up: position 3 gets 1.5 + 2.0 = 3.5. An index of 0 means no destination, so
// 9.0 is left out.
TEST(ACUMPOS, SumaPorIndice) {
    std::vector<double> out(4, 7.0);
    const std::vector<std::int32_t> indice{3, 0, 3};
    const std::vector<double> valores{1.5, 9.0, 2.0};
    control::ACUMPOS(4, out, 3, indice, valores);
    EXPECT_EQ(out, (std::vector<double>{0.0, 0.0, 3.5, 0.0}));
}

}  // namespace

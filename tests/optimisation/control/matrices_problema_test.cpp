// tests/optimisation/control/matrices_problema_test.cpp: the problem arrays of the solvers. ASMEOP's sizes
// and zero fill for m = 0 and m > 0 (shapes worked from mm = max(m, 1)), ASMEAP's arrays for each method
// and approximation, what survives a call that starts no new sequence and what follows a change of m or
// n, OPER_SUB's switch, and the irrecoverable errors of missing items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "store/store.h"
#include "tests/optimisation/control/control_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba_control::crea_arreglo;
using prueba_control::forma;
using prueba_control::lee;
using prueba_control::pon;
using Forma = std::vector<int>;

// Resets everything first, so whatever a test wants to find already in the store must be made
// after this call. The program's prefix is set before the arrays are made, because the solvers
// look for them under it. The control array has six integers, with m in the first and n in the
// third.
void prepara(int m, int n, std::string_view meto = "DIAP", std::string_view apro = "SHA") {
    prueba::reinicia_todo();
    prueba_control::prefijo_programa();
    crea_arreglo<std::int32_t>(mp::kControl, {m, 0, n, 0, 0, 0}, 6);
    prueba_control::crea_texto(problema::kMetodo, meto);
    prueba_control::crea_texto(problema::kAproximacion, apro);
}

// Changes m and n in the existing control array without a reset, so the other arrays stay in the
// store and the next ASMEAP call meets them with their old sizes.
void pon_tamanos(int m, int n) { pon<std::int32_t>(mp::kControl, {m, 0, n}); }

// Runs ASMEOP over arrays left by an earlier run, to show that it corrects both their shape and
// their contents, whether or not there are restrictions.
TEST(ASMEOP, SizesAndActiveSwitches) {
    struct Caso {
        const char* id;
        int m, n;
        Forma g, df, dg, acti;
        int activas;
    };
    // Expected shapes follow from mm and n: G is mm x 1, the objective derivative n + 1 rows, DG
    // mm x (n + 1) and ACTI mm + 5 rows. For m = 4 and n = 2 that gives 4 x 1, 3 x 1, 4 x 3 and 9
    // x 1. For m = 0, mm is 1, so G keeps one row and ACTI has 6.
    const Caso casos[] = {
        {"sin restricciones", 0, 3, {1, 1}, {4, 1}, {1, 4}, {6, 1}, 0},
        {"m > n", 4, 2, {4, 1}, {3, 1}, {4, 3}, {9, 1}, 4},
        {"una y una", 1, 1, {1, 1}, {2, 1}, {1, 2}, {6, 1}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara(c.m, c.n);
        // Arrays of an earlier run: G of the same shape and full, DG of another shape, ACTI all true.
        const int mm = std::max(c.m, 1);
        // G already has the right shape here, so the zeros checked below can only come from ASMEOP
        // clearing an array that it had no need to resize.
        crea_arreglo<double>(mp::kRestricciones, std::vector<double>(mm, 7.0), mm);
        // 2 x 2 matches none of the DG shapes in the table, so an array left as it was would fail
        // in each case.
        crea_arreglo<double>(mp::kDerivadasRestricciones, std::vector<double>(4, 7.0), 2, 2);
        // With each switch true beforehand, the entries after m must be turned off by ASMEOP
        // itself; a fresh array of zeros would not show that.
        crea_arreglo<std::int32_t>(mp::kActivas, std::vector<std::int32_t>(mm + 5, 1), mm + 5, 1, "L");
        ASSERT_EQ(control::ASMEOP(), 0);
        EXPECT_EQ(forma(mp::kObjetivo), (Forma{1, 1}));
        EXPECT_EQ(forma(mp::kRestricciones), c.g);
        EXPECT_EQ(forma(mp::kDerivadaObjetivo), c.df);
        EXPECT_EQ(forma(mp::kDerivadasRestricciones), c.dg);
        EXPECT_EQ(forma(mp::kActivas), c.acti);
        for (const store::Nombre n :
             {mp::kObjetivo, mp::kRestricciones, mp::kDerivadaObjetivo, mp::kDerivadasRestricciones})
            for (const double x : lee<double>(n)) EXPECT_EQ(x, 0.0) << n.vista();
        const auto acti = lee<std::int32_t>(mp::kActivas);
        // The first m switches are on and the rest off. With m = 0 the row kept by mm = 1 must be
        // off too, so the limit is m and not mm.
        for (std::size_t j = 0; j < acti.size(); ++j)
            EXPECT_EQ(acti[j] != 0, static_cast<int>(j) < c.activas) << "ACTI(" << j + 1 << ")";
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

// Without the control array there are no sizes to work from: ASMEOP must return 1, set the state
// word and report an irrecoverable error under its own name, leaving no objective array behind.
TEST(ASMEOP, MissingControlArray) {
    prueba::reinicia_todo();
    prueba::Registros registros;
    prueba_control::prefijo_programa();
    EXPECT_EQ(control::ASMEOP(), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::irrecuperable(registros.err(), "ASMEOP"));
    EXPECT_FALSE(store::EXISTE_B(mp::kObjetivo));
}

// Which approximate arrays each method and approximation makes, and their shapes.
TEST(ASMEAP, ArraysOfEachMethod) {
    // With m = 5 and n = 2 the shapes in use differ from one another: 2 x 1, 5 x 1, 1 x 1, 2 x 5
    // and, for DG, 5 x 3. A swap of m and n therefore shows up as a wrong shape.
    const int m = 5, n = 2;  // more restrictions than variables
    struct Caso {
        const char* meto;
        const char* apro;
        std::vector<std::pair<store::Nombre, Forma>> hay;
        std::vector<store::Nombre> no_hay;
    };
    const Forma vn{n, 1}, vm{m, 1}, uno{1, 1}, nm{n, m};
    const std::vector<std::pair<store::Nombre, Forma>> comunes = {
        {control::kPuntoExpansion, vn}, {control::kObjetivoExpansion, uno},
        {mp::kMovimientoInferior, vn},  {mp::kMovimientoSuperior, vn},
        {mp::kAsintotaInferior, vn},    {mp::kAsintotaSuperior, vn},
        {mp::kRestricciones, vm},       {mp::kDerivadasRestricciones, {m, n + 1}}};
    // Takes the list by value, so each case gets its own copy with the common arrays added and the
    // shared list stays unchanged.
    const auto con = [&](std::vector<std::pair<store::Nombre, Forma>> mas) {
        mas.insert(mas.end(), comunes.begin(), comunes.end());
        return mas;
    };
    const std::vector<std::pair<store::Nombre, Forma>> mma = {
        {control::kAsintotaMMAInferior, vn}, {control::kAsintotaMMASuperior, vn},
        {control::kPuntoAnterior1, vn},      {control::kPuntoAnterior2, vn},
        {control::kCoeficientesPF, vn},      {control::kCoeficientesQF, vn},
        {control::kConstanteRF, uno},        {control::kCoeficientesPG, nm},
        {control::kCoeficientesQG, nm},      {control::kConstantesRG, vm},
        {control::kTrabajoMMA1, vn},         {control::kTrabajoMMA2, vn}};
    auto duap_mma = con({{control::kMultiplicadoresDuales, vm},
                         {control::kFuncionDual, uno},
                         {control::kGradienteDual, vm},
                         {control::kCombinadosP, vn},
                         {control::kCombinadosQ, vn}});
    duap_mma.insert(duap_mma.end(), mma.begin(), mma.end());
    // The approximate restriction derivatives are n x m, variables by rows, whereas DG is m x (n +
    // 1): transposed and with one more column.
    auto diap_mma = con({{mp::kObjetivoAprox, uno},
                         {mp::kDerivadaObjetivoAprox, vn},
                         {mp::kRestriccionesAprox, vm},
                         {mp::kDerivadasRestriccionesAprox, nm}});
    diap_mma.insert(diap_mma.end(), mma.begin(), mma.end());
    const Caso casos[] = {
        {"DIAP",
         "SHA",
         con({{mp::kObjetivoAprox, uno},
              {mp::kDerivadaObjetivoAprox, vn},
              {mp::kRestriccionesAprox, vm},
              {mp::kDerivadasRestriccionesAprox, nm}}),
         {control::kMultiplicadoresDuales, control::kAsintotaMMAInferior, control::kCoeficientesPF}},
        {"DUAP",
         "SHA",
         con({{control::kMultiplicadoresDuales, vm},
              {control::kFuncionDual, uno},
              {control::kGradienteDual, vm}}),
         {mp::kObjetivoAprox, control::kAsintotaMMAInferior, control::kCombinadosP}},
        {"DUAP", "MMA", duap_mma, {mp::kObjetivoAprox, mp::kRestriccionesAprox}},
        {"DIAP", "MMA", diap_mma, {control::kMultiplicadoresDuales, control::kCombinadosP}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.meto) + " " + c.apro);
        // Each case begins from a reset store. Otherwise arrays made for the previous method would
        // still exist and the checks on absent arrays would fail.
        prepara(m, n, c.meto, c.apro);
        ASSERT_EQ(control::ASMEAP(1), 0);
        for (const auto& [nombre, f] : c.hay) EXPECT_EQ(forma(nombre), f) << nombre.vista();
        for (const store::Nombre nombre : c.no_hay) EXPECT_FALSE(store::EXISTE_B(nombre)) << nombre.vista();
        // The same configuration again, within the sequence and anew, gives the same arrays.
        ASSERT_EQ(control::ASMEAP(0), 0);
        ASSERT_EQ(control::ASMEAP(1), 0);
        for (const auto& [nombre, f] : c.hay) EXPECT_EQ(forma(nombre), f) << nombre.vista();
    }
}

// A call that starts no new sequence keeps the multipliers and the history with their values and makes
// the other approximate arrays again.
TEST(ASMEAP, SameSequenceKeepsHistory) {
    // DUAP with MMA is the pairing that has both the dual multipliers and the asymptote and point
    // history, so one test can cover all the kept arrays.
    prepara(3, 2, "DUAP", "MMA");
    ASSERT_EQ(control::ASMEAP(1), 0);
    pon<double>(control::kMultiplicadoresDuales, {1.5, 2.5, 3.5});
    pon<double>(control::kAsintotaMMAInferior, {0.25, 0.5});
    pon<double>(control::kAsintotaMMASuperior, {4.0, 8.0});
    pon<double>(control::kPuntoAnterior1, {1.0, 2.0});
    pon<double>(control::kPuntoAnterior2, {3.0, 4.0});
    // The expansion point and the PF coefficients are filled with 9.0 as markers: unlike the
    // history they must be made again, and the zeros read after the next call prove it.
    pon<double>(control::kPuntoExpansion, {9.0, 9.0});
    pon<double>(control::kCoeficientesPF, {9.0, 9.0});
    ASSERT_EQ(control::ASMEAP(0), 0);
    EXPECT_EQ(lee<double>(control::kMultiplicadoresDuales), (std::vector<double>{1.5, 2.5, 3.5}));
    EXPECT_EQ(lee<double>(control::kAsintotaMMAInferior), (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(lee<double>(control::kAsintotaMMASuperior), (std::vector<double>{4.0, 8.0}));
    EXPECT_EQ(lee<double>(control::kPuntoAnterior1), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(lee<double>(control::kPuntoAnterior2), (std::vector<double>{3.0, 4.0}));
    EXPECT_EQ(lee<double>(control::kPuntoExpansion), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(lee<double>(control::kCoeficientesPF), (std::vector<double>{0.0, 0.0}));
    // A new sequence starts the history anew.
    ASSERT_EQ(control::ASMEAP(1), 0);
    EXPECT_EQ(lee<double>(control::kMultiplicadoresDuales), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(lee<double>(control::kAsintotaMMAInferior), (std::vector<double>{0.0, 0.0}));
}

// The restriction selection changes m (and a new problem n) between subproblems: the kept sets follow
// the sizes, the others keep their values while the sizes hold.
TEST(ASMEAP, KeptArraysFollowTheSizes) {
    prepara(3, 2, "DUAP", "MMA");
    ASSERT_EQ(control::ASMEAP(1), 0);
    pon<double>(control::kAsintotaMMAInferior, {0.25, 0.5});
    // Only m changes, from 3 to 5. Arrays sized by m must grow, while the asymptotes are sized by
    // n, still 2, and so must keep 0.25 and 0.5.
    pon_tamanos(5, 2);
    ASSERT_EQ(control::ASMEAP(0), 0);
    EXPECT_EQ(forma(control::kMultiplicadoresDuales), (Forma{5, 1}));
    EXPECT_EQ(forma(control::kGradienteDual), (Forma{5, 1}));
    EXPECT_EQ(forma(control::kFuncionDual), (Forma{1, 1}));
    EXPECT_EQ(forma(mp::kRestricciones), (Forma{5, 1}));
    EXPECT_EQ(forma(control::kCoeficientesPG), (Forma{2, 5}));
    EXPECT_EQ(lee<double>(control::kAsintotaMMAInferior), (std::vector<double>{0.25, 0.5}));  // n held
    // Now n changes from 2 to 3, so the history no longer fits and must be remade with three rows,
    // even though the call starts no new sequence.
    pon_tamanos(5, 3);
    ASSERT_EQ(control::ASMEAP(0), 0);
    for (const store::Nombre nombre : {control::kAsintotaMMAInferior, control::kAsintotaMMASuperior,
                                       control::kPuntoAnterior1, control::kPuntoAnterior2})
        EXPECT_EQ(forma(nombre), (Forma{3, 1})) << nombre.vista();
    // The history appears when the approximation becomes "MMA " within a sequence.
    prepara(2, 2, "DIAP", "SHA");
    ASSERT_EQ(control::ASMEAP(1), 0);
    // Under SHA no history was made, so the following ASMEAP(0) finds nothing to keep and has to
    // create it instead of relying on an earlier start of the sequence.
    ASSERT_EQ(store::ESCMDA(problema::kAproximacion, "MMA "), 0);
    ASSERT_EQ(control::ASMEAP(0), 0);
    EXPECT_EQ(forma(control::kAsintotaMMAInferior), (Forma{2, 1}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// m = 0 in a subproblem: the arrays sized by m keep one row, as G does.
TEST(ASMEAP, NoRestrictions) {
    prepara(0, 2, "DIAP", "MMA");
    ASSERT_EQ(control::ASMEAP(1), 0);
    EXPECT_EQ(forma(mp::kRestriccionesAprox), (Forma{1, 1}));
    EXPECT_EQ(forma(mp::kDerivadasRestriccionesAprox), (Forma{2, 1}));
    EXPECT_EQ(forma(control::kConstantesRG), (Forma{1, 1}));
    // ACTI has mm + 5 = 6 switches, all off. The test calls only ASMEAP, so that call must also
    // make the array.
    EXPECT_EQ(lee<std::int32_t>(mp::kActivas), (std::vector<std::int32_t>(6, 0)));
}

// Removes one required item at a time from an otherwise complete setup, so each error is due to
// that item alone. The missing expansion point shows that the refusal comes before that array is
// made.
TEST(ASMEAP, MissingItems) {
    for (const store::Nombre falta : {mp::kControl, problema::kMetodo, problema::kAproximacion}) {
        SCOPED_TRACE(falta.vista());
        prepara(2, 2);
        prueba::Registros registros;
        ASSERT_EQ(store::BORRA(falta), 0);
        EXPECT_EQ(control::ASMEAP(1), 1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::irrecuperable(registros.err(), "ASMEAP"));
        EXPECT_FALSE(store::EXISTE_B(control::kPuntoExpansion));
    }
}

// The bolt switch LTOR ends as its old value or LASCE: a true LASCE turns it on, while a false or
// absent one leaves it alone and does not clear it.
TEST(OPER_SUB, BoltSwitchFollowsSteelChecks) {
    struct Caso {
        const char* id;
        int lasce;  // -1: no LASCE
        bool ltor_antes, ltor_despues;
    };
    const Caso casos[] = {{"sin LASCE", -1, false, false},
                          {"LASCE falso", 0, false, false},
                          {"LASCE verdadero", 1, false, true},
                          {"LTOR ya verdadero", 0, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        prueba_control::prefijo_programa();
        crea_arreglo<std::int32_t>(control::kComprobacionTornillos, {c.ltor_antes ? 1 : 0}, 1, 1, "L");
        if (c.lasce >= 0) crea_arreglo<std::int32_t>(control::kComprobacionAcero, {c.lasce}, 1, 1, "L");
        EXPECT_EQ(control::OPER_SUB(), 0);
        // Starts as the opposite of the expected value, so a read that left the variable untouched
        // could not pass.
        bool ltor = !c.ltor_despues;
        ASSERT_EQ(store::LECMDL(control::kComprobacionTornillos, ltor), 0);
        EXPECT_EQ(ltor, c.ltor_despues);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

TEST(OPER_SUB, MissingBoltSwitch) {
    prueba::reinicia_todo();
    prueba::Registros registros;
    prueba_control::prefijo_programa();
    // LASCE is true, so OPER_SUB has to turn on a bolt switch that does not exist, which must end
    // in an irrecoverable error.
    crea_arreglo<std::int32_t>(control::kComprobacionAcero, {1}, 1, 1, "L");
    EXPECT_EQ(control::OPER_SUB(), 1);
    EXPECT_TRUE(prueba::irrecuperable(registros.err(), "OPER_SUB"));
}

}  // namespace

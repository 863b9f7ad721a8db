// Tests of optimisation/mp/derivadas.cpp and interfaz.cpp: the difference rules through intDER on a
// special problem of one variable whose objective and first restriction are e^x (second restriction
// 2 - x), at x = 1 with EPSD = 1e-3, against the truncation errors of the textbook series: forward
// e (h/2 + h^2/6), two-point central e h^2/6, five-point below 1e-12; the built-in steps of EPSD = 0 and
// the one-sided quotient at a bound read from the points the evaluation saw; a fixed variable; the
// combination of method words refused; the arrays as on entry; and MTRSDER against sums by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/mp/directo_prueba.h"

namespace {

using prueba::Lineas;

// The constants -1 and 2 cancel in a difference quotient, so the first restriction must give the
// same derivative as the objective, e^x, and the second exactly -1.
const prueba_mp::FormaCerrada kExponencial{[](const std::vector<double>& x) { return std::exp(x[0]); },
                                           [](const std::vector<double>& x) {
                                               return std::vector<double>{std::exp(x[0]) - 1.0, 2.0 - x[0]};
                                           }};

// Adds to the closed-form problem one call that sets up, differentiates and records. The results
// stay in the store's arrays and the points visited in puntos_, where the tests read them.
class Derivadas : public prueba_mp::ProblemaCerrado {
  protected:
    // One variable between xmin and xmax from x0; EPSD and the method words given; then intDER.
    void deriva(const std::string& variable, double epsd, std::string_view oder1, std::string_view oder2) {
        // define ends with an evaluation at x0 while registra_ is still off, so that base point
        // enters puntos_ only if intDER itself evaluates there again.
        define({variable}, 2, kExponencial,
               {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 2", "NMAXRO = 2"});
        ASSERT_EQ(store::ESCMDD(problema::kPerturbacionDiseno, epsd), 0);
        pon_oder(oder1, oder2);
        // The table tests call this several times on one fixture; without the clearing, the points
        // of the previous case would be counted in the next.
        puntos_.clear();
        registra_ = true;
        mp::intDER();
        registra_ = false;
    }
    // The distinct abscissae the evaluation saw.
    [[nodiscard]] std::set<double> abscisas() const {
        // The set sorts the points and merges those evaluated more than once, but only if they are
        // equal to the last bit: the same point reached with different rounding would count twice.
        std::set<double> s;
        for (const auto& p : puntos_) s.insert(p[0]);
        return s;
    }
};

TEST_F(Derivadas, TruncationErrorsOfTheThreeRules) {
    struct Caso {
        const char* palabra;
        double error;       // expected DF - e^x, from the series of the rule
        double tolerancia;  // next term of the series and rounding
    };
    // Here x0 = 1, so the step is EPSD itself. The expected errors are then about 1.3596e-3
    // forward and 4.53e-7 central; the five-point one, e h^4/30 or about 9e-14, is small enough to
    // be entered as 0.
    const double e = std::exp(1.0), h = 1.0e-3;
    const Caso casos[] = {
        {"DFF ", e * (h / 2.0 + h * h / 6.0), 1e-8}, {"DFC ", e * h * h / 6.0, 1e-9}, {"DFX ", 0.0, 1e-12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palabra);
        // Compares addresses: true for each case but the first, which runs on the state SetUp has
        // just left.
        if (&c != casos) {
            reinicia_fila();
        }
        deriva("1 X1 0.5 1.0 4.0", 1.0e-3, c.palabra, c.palabra);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const auto DF = lee<double>(mp::kDerivadaObjetivo);
        const auto DG = lee<double>(mp::kDerivadasRestricciones);  // 2 x 2, restriction index first
        EXPECT_NEAR(DF[0] - e, c.error, c.tolerancia);
        EXPECT_NEAR(DG[0] - e, c.error, c.tolerancia);
        // The second restriction is linear, so no rule has a truncation error on it and the
        // tolerance covers rounding alone.
        EXPECT_NEAR(DG[1], -1.0, 1e-9);
        // Unscaled (ESCF, ESCR "NO") and untransformed ("NULA"): DFOB and DRES are DF and DG.
        EXPECT_DOUBLE_EQ(lee<double>(control::kDerivadasObjetivo)[0], DF[0]);
        EXPECT_DOUBLE_EQ(lee<double>(control::kDerivadasRestriccionesDiseno)[1], DG[1]);
    }
}

TEST_F(Derivadas, StepsAndPointsOfEachRule) {
    struct Caso {
        const char* id;
        const char* variable;
        double epsd;
        const char* palabra;
        std::set<double> puntos;
    };
    // The expected points follow h = EPSD max(|x0|, 1): 1e-3 at 0.5, 2e-3 at 2, 4e-3 at 4. From
    // 3.999 with EPSD = 1e-2 the full step would reach 4.03899, so the forward rule stops at the
    // bound 4; from exactly 4 no room is left and it steps over, to 4.004. The central rule at a
    // bound uses x0 and the one inner point instead. With EPSD = 0 the steps at x0 = 1 are 1e-7
    // forward, 1e-4 central and 1e-5 five-point.
    const Caso casos[] = {
        {"forward, built-in step", "1 X1 0.5 1.0 4.0", 0.0, "DFF ", {1.0 + 1e-7}},
        {"central, built-in step", "1 X1 0.5 1.0 4.0", 0.0, "DFC ", {1.0 + 1e-4, 1.0 - 1e-4}},
        {"five-point, built-in step",
         "1 X1 0.5 1.0 4.0",
         0.0,
         "DFX ",
         {1.0 - 2e-5, 1.0 - 1e-5, 1.0 + 1e-5, 1.0 + 2e-5}},
        {"|x0| < 1 perturbed by e", "1 X1 0.1 0.5 4.0", 1e-3, "DFF ", {0.5 + 1e-3}},
        {"step relative to |x0|", "1 X1 0.5 2.0 4.0", 1e-3, "DFF ", {2.0 + 2e-3}},
        {"forward, shortened by the bound", "1 X1 0.5 3.999 4.0", 1e-2, "DFF ", {4.0}},
        {"forward above the upper bound", "1 X1 0.5 4.0 4.0", 1e-3, "DFF ", {4.0 + 4e-3}},
        {"central one-sided at the upper bound", "1 X1 0.5 4.0 4.0", 1e-3, "DFC ", {4.0, 4.0 - 4e-3}},
        {"central one-sided at the lower bound", "1 X1 0.5 0.5 4.0", 1e-3, "DFC ", {0.5, 0.5 + 1e-3}},
        {"five-point ignores the bounds",
         "1 X1 0.5 4.0 4.0",
         1e-3,
         "DFX ",
         {4.0 - 8e-3, 4.0 - 4e-3, 4.0 + 4e-3, 4.0 + 8e-3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        if (&c != casos) {
            reinicia_fila();
        }
        deriva(c.variable, c.epsd, c.palabra, c.palabra);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const std::set<double> vistos = abscisas();
        // Fatal on purpose: the loop below advances an iterator over the expected points once per
        // point seen, and would run past their end if more had been seen.
        ASSERT_EQ(vistos.size(), c.puntos.size());
        auto a = c.puntos.begin();
        // Both sets are in ascending order, so the points pair up whatever order the table lists
        // them in.
        for (const double x : vistos) EXPECT_NEAR(x, *a++, 1e-14);
    }
}

TEST_F(Derivadas, OneSidedQuotientAtABound) {
    // x0 = 4 on its upper bound, h = 4e-3: (e^4 - e^(4 - h)) / h = e^4 (1 - h/2 + h^2/6 - h^3/24 + ...).
    deriva("1 X1 0.5 4.0 4.0", 1e-3, "DFC ", "DFC ");
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const double e4 = std::exp(4.0), h = 4e-3;
    // About 54.4891, against 54.5983 for a two-sided quotient with the same h, so the tolerance
    // tells the two apart. The first term left out, e^4 h^4/120, is near 1.2e-10.
    EXPECT_NEAR(lee<double>(mp::kDerivadaObjetivo)[0], e4 * (1.0 - h / 2.0 + h * h / 6.0 - h * h * h / 24.0),
                1e-8);
}

TEST_F(Derivadas, AFixedVariableHasDerivativeZeroWithoutEvaluations) {
    // deriva cannot be used here, because the bounds have to be changed between the set-up and
    // intDER.
    define({"1 X1 0.5 1.0 4.0"}, 2, kExponencial,
           {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 2", "NMAXRO = 2"});
    ASSERT_EQ(store::ESCMDD(problema::kPerturbacionDiseno, 1e-3), 0);
    pon_oder("DFC ", "DFC ");
    // Both bounds of the optimiser variable on its value (the reader refuses such a design variable).
    store::vista<double>(mp::kLimiteInferior)[0] = 1.0;
    store::vista<double>(mp::kLimiteSuperior)[0] = 1.0;
    // A value no rule would give: the zero found afterwards must have been written by intDER and
    // not left over from the set-up.
    store::vista<double>(mp::kDerivadaObjetivo)[0] = 99.0;
    registra_ = true;
    mp::intDER();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_TRUE(puntos_.empty());
    EXPECT_EQ(lee<double>(mp::kDerivadaObjetivo)[0], 0.0);
    EXPECT_EQ(lee<double>(mp::kDerivadasRestricciones)[0], 0.0);
}

TEST_F(Derivadas, ArraysAsOnEntry) {
    define({"1 X1 0.5 1.0 4.0"}, 2, kExponencial,
           {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 2", "NMAXRO = 2"});
    ASSERT_EQ(store::ESCMDD(problema::kPerturbacionDiseno, 1e-3), 0);
    for (const char* palabra : {"DFF ", "DFC ", "DFX "}) {
        SCOPED_TRACE(palabra);
        pon_oder(palabra, palabra);
        // lee copies the arrays into vectors, so these stay as they were while intDER works on the
        // store.
        const auto vopt = lee<double>(mp::kVariables), f = lee<double>(mp::kObjetivo),
                   g = lee<double>(mp::kRestricciones), vdis = lee<double>(catalogues::kVariablesDiseno),
                   rest = lee<double>(control::kValoresRestricciones);
        mp::intDER();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        // Exact equality, so the saved values have to be put back as they were: subtracting the
        // step again could leave a rounding difference in the last bit. The next rule also starts
        // from what this one leaves.
        EXPECT_EQ(lee<double>(mp::kVariables), vopt);
        EXPECT_EQ(lee<double>(mp::kObjetivo), f);
        EXPECT_EQ(lee<double>(mp::kRestricciones), g);
        EXPECT_EQ(lee<double>(catalogues::kVariablesDiseno), vdis);
        EXPECT_EQ(lee<double>(control::kValoresRestricciones), rest);
    }
}

TEST_F(Derivadas, AFailedEvaluationPutsTheDesignBack) {
    define({"1 X1 0.5 1.0 4.0"}, 2, kExponencial,
           {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 2", "NMAXRO = 2"});
    ASSERT_EQ(store::ESCMDD(problema::kPerturbacionDiseno, 1e-3), 0);
    // Taken once, before the loop: each rule is held to the original design and not to what the
    // rule before it left.
    const auto vopt = lee<double>(mp::kVariables), f = lee<double>(mp::kObjetivo),
               g = lee<double>(mp::kRestricciones), vdis = lee<double>(catalogues::kVariablesDiseno),
               rest = lee<double>(control::kValoresRestricciones);
    for (const char* palabra : {"DFF ", "DFC ", "DFX "}) {
        SCOPED_TRACE(palabra);
        pon_oder(palabra, palabra);
        // The evaluation entry installed by define reads forma_ at each call, so replacing the
        // function here takes effect without defining the problem again. The comparison with 1.0
        // can be exact because x0 is exactly 1; any step away from it raises the error state.
        forma_.objetivo = [](const std::vector<double>& x) {
            if (x[0] != 1.0) store::estado_general.IESTADO = 1;  // the analysis of a perturbed design fails
            return std::exp(x[0]);
        };
        mp::intDER();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        // The third letter of the method word picks the name expected in the message: "DFF " gives
        // DPDFF, "DFC " gives DPDFC, "DFX " gives DPDFX.
        EXPECT_TRUE(prueba::irrecuperable(err_ya(), std::string("DP") + (palabra[2] == 'F'   ? "DFF"
                                                                         : palabra[2] == 'C' ? "DFC"
                                                                                             : "DFX")));
        EXPECT_EQ(lee<double>(mp::kVariables), vopt);
        EXPECT_EQ(lee<double>(mp::kObjetivo), f);
        EXPECT_EQ(lee<double>(mp::kRestricciones), g);
        EXPECT_EQ(lee<double>(catalogues::kVariablesDiseno), vdis);
        EXPECT_EQ(lee<double>(control::kValoresRestricciones), rest);
        // The error state outlives the call; left at 1, it would satisfy the check of the next
        // rule before that rule had failed at all.
        store::estado_general.IESTADO = 0;
    }
}

TEST_F(Derivadas, InactiveRestrictionKeepsItsRow) {
    define({"1 X1 0.5 1.0 4.0"}, 2, kExponencial,
           {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 2", "NMAXRO = 2"});
    ASSERT_EQ(store::ESCMDD(problema::kPerturbacionDiseno, 1e-3), 0);
    pon_oder("DFC ", "DFC ");
    // Switches off the second restriction. Its true derivative is -1, so 123 surviving in its row
    // shows that intDER did not write there, while the first restriction is still differentiated.
    store::vista<std::int32_t>(mp::kActivas)[1] = 0;
    store::vista<double>(mp::kDerivadasRestricciones)[1] = 123.0;
    mp::intDER();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<double>(mp::kDerivadasRestricciones)[1], 123.0);
    // The central error at this step is about 4.5e-7, within the tolerance; a forward quotient
    // would be off by 1.36e-3.
    EXPECT_NEAR(lee<double>(mp::kDerivadasRestricciones)[0], std::exp(1.0), 1e-6);
}

TEST_F(Derivadas, CombinationsOfMethodWords) {
    struct Caso {
        const char* objetivo;
        const char* restricciones;
        Lineas lineas;  // errors-file lines expected (none: accepted)
    };
    // Two different difference rules are refused together, and so is an unknown word, whether in
    // both places or only for the restrictions. An analytic word for the objective may go with a
    // difference rule for the restrictions.
    const Caso casos[] = {
        {"DFF ",
         "DFC ",
         {"  ** ERROR ** en derivadas (MP_EDER)", "     Combinación de derivadas de Función objetivo *DFF *",
          "     y de restricciones *DFC * no válida.",
          "     Combinaciones válidas: DFF - DFF, DFC - DFC, DFX - DFX"}},
        {"XXXX", "XXXX", {"  ** ERROR ** en derivadas (MP_EDER)"}},
        {"ANAF", "XXXX", {"  Tipo de derivadas de Rest. *XXXX* no válido"}},
        {"ANAC", "DFF ", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.objetivo) + "/" + c.restricciones);
        if (&c != casos) {
            reinicia_fila();
        }
        deriva("1 X1 0.5 1.0 4.0", 1e-3, c.objetivo, c.restricciones);
        const Lineas err = err_ya();
        if (c.lineas.empty()) {
            EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err);
            // The objective by the central rule, the restrictions forward (the entry gives no analytic ones).
            EXPECT_NEAR(lee<double>(mp::kDerivadaObjetivo)[0] - std::exp(1.0), std::exp(1.0) * 1e-6 / 6.0,
                        1e-9);
            // The forward error e h/2 is about 1.36e-3; the tolerance takes in the next term,
            // 4.5e-7. Were the two words exchanged, both this check and the one on the objective
            // would fail.
            EXPECT_NEAR(lee<double>(mp::kDerivadasRestricciones)[0] - std::exp(1.0), std::exp(1.0) * 5.0e-4,
                        1e-6);
        } else {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            EXPECT_TRUE(prueba::irrecuperable(err, "MP_EDER")) << ::testing::PrintToString(err);
            for (const std::string& l : c.lineas) EXPECT_TRUE(prueba::contiene_texto(err, l)) << l;
        }
    }
}

// MTRSDER on arrays made by hand: NVD = 2, n = 2, m = 1; MTRS = [2 0.5; 0 4] (rows design variables),
// DF = (6, 8), SCFO = 3: DFOB = 3 (6/2 + 8/0.5, 8/4) = (57, 6); DG = (1, 2), SCRE(INDR(1)) = SCRE(2) = 10:
// DRES = 10 (1/2 + 2/0.5, 2/4) = (45, 5).
TEST(MTRSDER, DividesByTheEntriesAndScalesBack) {
    prueba::reinicia_todo();
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    using prueba_control::crea_arreglo;
    crea_arreglo<std::int32_t>(mp::kControl, {1, 0, 2, 0, 0, 0}, 6);
    crea_arreglo<std::int32_t>(design::kContadoresDiseno, {2, 0, 2}, 6);
    // Stored by columns: (2, 0) is the first and (0.5, 4) the second. The zero entry must be
    // skipped and not divided by, or the second design variable would get an infinite term from
    // 6/0.
    crea_arreglo<double>(design::kMatrizTransformacion, {2.0, 0.0, 0.5, 4.0}, 2, 2);
    crea_arreglo<double>(mp::kDerivadaObjetivo, {6.0, 8.0, 0.0}, 3);
    crea_arreglo<double>(mp::kDerivadasRestricciones, {1.0, 2.0, 0.0}, 1, 3);
    crea_arreglo<double>(problema::kEscalaObjetivo, {3.0}, 1);
    // The two scales differ so that a wrong index shows: taking the first, 7, in place of the one
    // INDR points to would give (31.5, 3.5).
    crea_arreglo<double>(control::kEscalasRestricciones, {7.0, 10.0}, 2);
    crea_arreglo<std::int32_t>(control::kRestriccionesOptimizador, {2}, 1);
    crea_arreglo<double>(control::kDerivadasObjetivo, {0.0, 0.0}, 2);
    crea_arreglo<double>(control::kDerivadasRestriccionesDiseno, {0.0, 0.0}, 1, 2);
    mp::MTRSDER();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // Exact comparison is possible because the quotients, sums and products here are all exactly
    // representable in binary.
    EXPECT_EQ(prueba_control::lee<double>(control::kDerivadasObjetivo), (std::vector<double>{57.0, 6.0}));
    EXPECT_EQ(prueba_control::lee<double>(control::kDerivadasRestriccionesDiseno),
              (std::vector<double>{45.0, 5.0}));
}

}  // namespace

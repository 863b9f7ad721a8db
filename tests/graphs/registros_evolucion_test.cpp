// Tests of graphs/registros_evolucion.cpp: the labels' selection and rows (a row per "I", consumed
// once recorded, so repaints and further windows add none), the repeat flag, the full record, the
// column capacity and the restriction record of a finite-element problem, the first recording's
// scale, and the stress restrictions per property set of the two-bar truss (g1 = 1 - 2 / A1 by hand).
#include <gtest/gtest.h>

#include "tests/graphs/evolucion_prueba.h"
#include "tests/optimisation/control/celosia_prueba.h"

namespace {

using graphs::estado_evolucion;

class MFUNS : public prueba::ProblemaEvolucion {
  protected:
    void SetUp() override {
        ProblemaEvolucion::SetUp();
        problema(2, 3);
    }
};

TEST_F(MFUNS, LabelsSelectGraphsAndAddRows) {
    const auto& e = estado_evolucion;
    const auto& aux = store::estado_auxiliar;
    // Before the first "I" nothing is recorded or drawn.
    etiqueta(" VF ");
    pasada();
    EXPECT_EQ(aux.NITREG, 0);
    EXPECT_TRUE(textos_.empty());
    // "IVF ": a row, variables, objective and restrictions; its I consumed.
    iteracion(100.0);
    EXPECT_EQ(aux.NITREG, 1);
    EXPECT_EQ((std::array{e.VERVAR, e.VERFOB, e.VERRES, e.VERSEN}), (std::array{1, 1, 1, 0}));
    EXPECT_EQ(refu(), " VF ");
    EXPECT_FLOAT_EQ(registro(graphs::kEvObjetivo, 1), 100.0f);
    EXPECT_FALSE(paneles_de("Funcion Objetivo").empty());
    // A repaint, and a pass over three windows, add no row.
    pasada();
    pasada(3);
    EXPECT_EQ(aux.NITREG, 1);
    // "   S": the sensitivities with every family shown before, on the same row rewritten.
    store::vista<double>(control::kDerivadasObjetivo)[0] = 2.0;
    etiqueta("   S");
    pasada();
    EXPECT_EQ(aux.NITREG, 1);
    EXPECT_EQ((std::array{e.VERVAR, e.VERFOB, e.VERRES, e.VERSEN}), (std::array{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(registro(graphs::kEvSensibilidades, 1, 1), 2.0f);
    // While IREPIT is 1 a new-iteration label rewrites the last row.
    iteracion(90.0);
    EXPECT_EQ(aux.NITREG, 2);
    store::estado_auxiliar.IREPIT = 1;
    iteracion(80.0);
    EXPECT_EQ(aux.NITREG, 2);
    EXPECT_FLOAT_EQ(registro(graphs::kEvObjetivo, 2), 80.0f);
}

// The record keeps 100 rows: the 101st and later iterations, and the rewrites of their labels without
// "I", leave row 100 with the 100th iteration (rows 2 to 98 taken as recorded); the graphs are still
// drawn, from the recorded rows only (the objective's last point is the 100th iteration's 100, not a
// later value drawn at its place).
TEST_F(MFUNS, FullRecordKeepsItsRows) {
    iteracion(1.0);
    store::estado_auxiliar.NITREG = 98;
    for (int k = 99; k <= 101; ++k) iteracion(static_cast<double>(k));
    EXPECT_EQ(store::estado_auxiliar.NITREG, 100);
    EXPECT_FLOAT_EQ(registro(graphs::kEvObjetivo, 99), 99.0f);
    EXPECT_FLOAT_EQ(registro(graphs::kEvObjetivo, 100), 100.0f);
    iteracion(5.0);
    store::vista<double>(control::kDerivadasObjetivo)[0] = 2.0;
    doble(control::kValorObjetivo, {3.0});
    etiqueta("   S");
    textos_.clear();
    pasada();
    EXPECT_EQ(store::estado_auxiliar.NITREG, 100);
    EXPECT_FLOAT_EQ(registro(graphs::kEvObjetivo, 100), 100.0f);
    EXPECT_FALSE(paneles_de("Funcion Objetivo").empty());
}

// The user restrictions are kept clamped to -1..1; a user problem has no EVRESD or EVRESEG.
TEST_F(MFUNS, UserRestrictionsClamped) {
    diseno(5.0, {1.0, 2.0}, {0.0, 0.0}, {-3.0, 0.25, 7.0});
    etiqueta("IVF ");
    pasada();
    EXPECT_FLOAT_EQ(registro(graphs::kEvUsuario, 1, 1), -1.0f);
    EXPECT_FLOAT_EQ(registro(graphs::kEvUsuario, 1, 2), 0.25f);
    EXPECT_FLOAT_EQ(registro(graphs::kEvUsuario, 1, 3), 1.0f);
    EXPECT_FLOAT_EQ(registro(graphs::kEvVariables, 1, 2), 2.0f);
    for (const store::Nombre& n : {graphs::kEvDesplazamientos, graphs::kEvEstabilidad})
        EXPECT_FALSE(store::EXISTE_B(n)) << std::string_view(n);
}

// The first recording of the program run with VDIS(1) = 0.005 scales the property variables by 10000
// ("*10E+4") for the rest of the run, also when VDIS(1) is 1 at a later recording of another model.
TEST_F(MFUNS, FirstRecordingScaleLastsTheRun) {
    diseno(1.0, {0.005, 1.0}, {0.0, 0.0}, {0.5, 0.5, 0.5});
    etiqueta("IVF ");
    pasada();
    EXPECT_FLOAT_EQ(estado_evolucion.ESCVPR, 10000.0f);
    EXPECT_EQ(estado_evolucion.ETIVPR, "*10E+4");
    EXPECT_EQ(estado_evolucion.PRIMEV, 0);
    // Another model: the store emptied and laid out again, the evolution blocks kept.
    store::INICMD();
    store::reinicia_estado_auxiliar();
    ASSERT_EQ(store::PONPREF(problema::kPrefijo1, problema::kPrefijo2), 0);
    int posicion = 0;
    ASSERT_EQ(store::CREA_C(control::kRefu, "A", 1, 1, 1, posicion), 0);
    ASSERT_EQ(store::CREA(problema::kMetodo, "A4", 1, 1, 1, posicion), 0);
    for (const store::Nombre& n :
         {problema::kVariablesPropiedad, problema::kVariablesGeometria, problema::kVariablesMaterial,
          problema::kNumRT, problema::kNumRE, problema::kNumRD, problema::kNumREG})
        escalar(n, 0);
    problema(2, 3);
    iteracion(2.0);
    EXPECT_EQ(store::estado_auxiliar.NITREG, 1);
    EXPECT_FLOAT_EQ(estado_evolucion.ESCVPR, 10000.0f);
    EXPECT_EQ(estado_evolucion.ETIVPR, "*10E+4");
}

// NCOLEV = max(min(NREST + 5, 75), NPG + NVP); EVREST only when its NREST + 5 columns fit.
TEST_F(MFUNS, ColumnCapacityOfAFiniteElementProblem) {
    store::control_problema.IDPU = "TOEF";
    model::estado_modelo.NPG = 6;
    escalar(catalogues::kNumeroPropiedadesDiseno, 6);
    escalar(problema::kVariablesPropiedad, 4);
    for (const auto& [nrest, ncolev, iregres] :
         {std::array{80, 75, 0}, std::array{70, 75, 1}, std::array{2, 10, 1}}) {
        SCOPED_TRACE(nrest);
        escalar(problema::kNumRestricciones, nrest);
        graphs::CuentasEvolucion c;
        ASSERT_EQ(graphs::lee_cuentas_evolucion(c), 0);
        EXPECT_EQ(c.NCOLEV, ncolev);
        EXPECT_EQ(c.IREGRES, iregres);
        EXPECT_EQ(c.grupos, 6);
    }
}

// A missing design array: ERRIRR("MFUNS") and nothing recorded.
TEST_F(MFUNS, MissingArrayStopsTheRecording) {
    ASSERT_EQ(store::BORRA(design::kMaximosDiseno), 0);
    etiqueta("IVF ");
    pasada();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_FALSE(store::EXISTE_B(graphs::kEvObjetivo));
}

// The two-bar truss with only bar 1 restricted: EV_RTP holds g1 = 1 - 2 / A1 for property set 1 and 2.0
// for set 2, which has no stress restriction; EVREST holds g1 and the summary columns.
class EvolucionCelosia : public prueba_control::Celosia {
  protected:
    void modifica(std::string& texto) const override {
        reemplaza(texto, "TIPO TENSION ELEMENTOS = 1 A 2", "TIPO TENSION ELEMENTOS = 1");
    }
};

TEST_F(EvolucionCelosia, SetWithoutStressRestrictionsKeepsTwo) {
    graphs::reinicia_estado_evolucion();
    graphs::reinicia_rangos_evolucion();
    areas(4.0, 2.0);
    control::ORDPRO("MPEFDA", "FOBD", "PO");
    control::ORDPRO("MPEFDA", "RESD", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    if (!store::EXISTE_B(control::kDerivadasObjetivo)) {
        ASSERT_EQ(store::crea<double>(control::kDerivadasObjetivo, 2), 0);
    }
    graphs::CuentasEvolucion c;
    ASSERT_EQ(graphs::lee_cuentas_evolucion(c), 0);
    ASSERT_EQ(c.grupos, 2);
    ASSERT_EQ(store::crea<float>(graphs::kEvTensionesGrupo, graphs::kFilasEvolucion, 2), 0);
    ASSERT_EQ(store::crea<float>(graphs::kEvEsbeltezGrupo, graphs::kFilasEvolucion, 2), 0);
    ASSERT_EQ(store::crea<float>(graphs::kEvRestricciones, graphs::kFilasEvolucion, c.NCOLEV), 0);
    for (const store::Nombre& n : {graphs::kEvVariables, graphs::kEvSensibilidades})
        ASSERT_EQ(store::crea<float>(n, graphs::kFilasEvolucion, 2), 0);
    ASSERT_EQ(store::crea<float>(graphs::kEvObjetivo, graphs::kFilasEvolucion, 1), 0);
    graphs::AEV_FUNS(1, c);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto rtp = store::vista<float>(graphs::kEvTensionesGrupo);
    EXPECT_NEAR(rtp[0], 1.0 - 2.0 / 4.0, 1e-5);
    EXPECT_EQ(rtp[graphs::kFilasEvolucion], 2.0f);
    const auto rest = store::vista<float>(graphs::kEvRestricciones);
    EXPECT_NEAR(rest[0], 0.5, 1e-5);
    EXPECT_NEAR(rest[static_cast<std::size_t>(c.NREST) * graphs::kFilasEvolucion], 0.5, 1e-5);      // largest
    EXPECT_NEAR(rest[static_cast<std::size_t>(c.NREST + 1) * graphs::kFilasEvolucion], 0.5, 1e-5);  // least
    EXPECT_NEAR(store::vista<float>(graphs::kEvObjetivo)[0], 500.0 * 4.0 + 1300.0 * 2.0, 1e-2);
}

}  // namespace

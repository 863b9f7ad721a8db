// Tests of a trial design whose shape folds its mesh, on the installation's shape example (a plate whose
// curved edge is a B-spline moved by two control coordinates DX, DY, with the thickness T; variables
// T, DX, DY from 10, 40, 30) with the bound of DY raised to 80, the solvers' steps scripted. The mesh of
// the example folds at its upper corner: with DX = 40 between DY = 40 (meshes) and DY = 44 (folds), with
// DX = 60 between DY = 44.9 and 45.1 (the corner at node 8 closes at DY = 45). A folded trial design is a
// step too long: the direct method hands the solver values no step is accepted with (not finite), the
// finite differences retake a folded step the other way, the sequential method halves its step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/optimisation/mp/directo_prueba.h"

namespace {

using Diseno = std::array<double, 3>;  // T, DX, DY

class FormaPliegue : public prueba_mp::Celosia {
  protected:
    // The example with DY up to 80, loaded with the scripted solver's algorithm.
    void carga_forma(std::string_view algo) {
        std::ifstream f(datos() / "opt_forma.ptk", std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        std::string m = ss.str();
        const std::string viejo = "3 DY 5.0 30.0 40.0";
        const auto p = m.find(viejo);
        ASSERT_NE(p, std::string::npos);
        m.replace(p, viejo.size(), "3 DY 5.0 30.0 80.0");
        const auto fuente = carpeta_.ruta() / "fuente";
        std::filesystem::create_directories(fuente);
        std::ofstream(fuente / "opt_forma.ptk", std::ios::binary) << m;
        carga(fuente / "opt_forma.ptk", algo, "DFF ");
    }
    void TearDown() override {
        mp::reinicia_servicios_mp();
        control::reinicia_servicios_oscilacion();
        problema::reinicia_servicios_carga();
        Celosia::TearDown();
    }
    // One scripted solver call: the design it asks for (none: stays) and the status it returns.
    struct Llamada {
        std::int32_t estado;
        std::vector<double> x;
    };
    // The values each call of the scripted solver finds (those of the call before): F and the first G.
    struct Visto {
        double f, g;
        double df_dy;
    };
    std::function<void()> guion(std::vector<Llamada> llamadas, bool vf13) {
        return [this, llamadas = std::move(llamadas), vf13] {
            vistos_.push_back({store::vista<const double>(mp::kObjetivo)[0],
                               store::vista<const double>(mp::kRestricciones)[0],
                               store::vista<const double>(mp::kDerivadaObjetivo)[2]});
            const Llamada& l = llamadas[std::min(llamadas.size(), vistos_.size()) - 1];
            std::ranges::copy(l.x, store::vista<double>(mp::kVariables).begin());
            if (vf13)
                store::vista<std::int32_t>(mp::kEstadoVF13)[0] = l.estado;
            else
                store::vista<std::int32_t>(mp::kControl)[4] = l.estado;
        };
    }
    static Diseno diseno() {
        const auto v = store::vista<const double>(catalogues::kVariablesDiseno);
        return {v[0], v[1], v[2]};
    }
    [[nodiscard]] bool cortado() const {
        for (const std::string& l : evd())
            if (fileio::de_utf8(l).find("no da una malla válida: paso rechazado") != std::string::npos)
                return true;
        return false;
    }
    std::vector<Visto> vistos_;
};

// The direct method: the solver's trial design (10, 40, 60) folds. The solver finds values it accepts no
// step with (F and G not finite), the run goes on (no derivatives asked at the folded design) and ends
// where the solver goes back to, the start design, with status 0 and the step said cut. Without the cut
// the folded design is a failed evaluation that ends the run.
TEST_F(FormaPliegue, TheDirectMethodHandsTheSolverAFoldedTrialAsNotFinite) {
    struct Caso {
        const char* algo;
        bool vf13;
        std::vector<Llamada> llamadas;
    };
    const Caso casos[] = {
        {"NLPQ",
         false,
         {{mp::kEvaluaFunciones, {10.0, 40.0, 60.0}},
          {mp::kEvaluaFunciones, {10.0, 40.0, 30.0}},
          {mp::kOptimo, {}}}},
        {"VF13",
         true,
         {{mp::kVF13Evalua, {10.0, 40.0, 60.0}},
          {mp::kVF13Evalua, {10.0, 40.0, 30.0}},
          {mp::kVF13Convergido, {}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.algo);
        if (&c != casos) {
            reinicia_fila();
        }
        carga_forma(c.algo);
        vistos_.clear();
        (c.vf13 ? mp::servicios_mp.VF13 : mp::servicios_mp.NLPQL) = guion(c.llamadas, c.vf13);
        std::int32_t estado = 0;
        mp::MP_OPTIM("AUTO", estado);
        EXPECT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
        ASSERT_EQ(vistos_.size(), 3U);
        EXPECT_FALSE(std::isfinite(vistos_[1].f));
        EXPECT_FALSE(std::isfinite(vistos_[1].g));
        EXPECT_TRUE(std::isfinite(vistos_[2].f));
        EXPECT_EQ(diseno(), (Diseno{10.0, 40.0, 30.0}));
        EXPECT_TRUE(cortado());
    }
}

// The sequential primal method: its subproblem's step from the expansion point x0 = (10, 40, 30) to
// (12, 44, 62) folds, and so does its half (11, 42, 46); the quarter (10.5, 41, 38) meshes and is the
// subproblem's design: x0 + (x - x0) / 2^2. A step so cut is no optimum: with ERVA so wide that every
// design counts as stopped, and the design feasible, the run still ends at its one subproblem not converged
// (ICON(5) 1). Without the cut the folded design ends the run as a failed evaluation.
TEST_F(FormaPliegue, TheSequentialMethodHalvesAFoldedStepAndDoesNotCallItConverged) {
    carga_forma("NLPQ");
    ASSERT_EQ(store::ESCMDA(problema::kMetodo, "DIAP"), 0);
    ASSERT_EQ(store::ESCMDA(problema::kAproximacion, "SLA "), 0);
    ASSERT_EQ(store::ESCMDE(problema::kMaxSubproblemas, 1), 0);
    ASSERT_EQ(store::ESCMDD(problema::kPrecisionVariables, 10.0), 0);
    ASSERT_EQ(store::ESCMDD(problema::kPrecisionFuncion, 1e-8), 0);
    // the scripted solver stands for a subproblem solved at the accuracy a stopping design needs
    ASSERT_EQ(store::ESCMDD(problema::kTolerancia, 1e-8), 0);
    mp::servicios_mp.DIREQL = guion({{mp::kOptimo, {12.0, 44.0, 62.0}}}, false);
    prueba_mp::responde_no_a_oscilaciones();
    std::int32_t estado = 0;
    mp::MP_OPTIM("AUTO", estado);
    EXPECT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(vistos_.size(), 1U);
    const Diseno x = diseno();
    const Diseno esperado{10.5, 41.0, 38.0};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(x[i], esperado[i], 1e-12) << i;
    EXPECT_TRUE(std::isfinite(store::vista<const double>(control::kValorObjetivo)[0]));
    EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], 1);
    EXPECT_TRUE(cortado());
}

// The finite differences at (10, 60, 44.97): the forward step of DY (EPSD 1e-3, to 45.015) folds the mesh,
// and the difference is taken backwards. The volume is linear in DY (the area under a quadratic B-spline is
// linear in one control coordinate), so the derivative is the slope between two designs evaluated apart,
// DY = 40 and DY = 44.9. Without the retake the folded step ends the run as a failed evaluation.
TEST_F(FormaPliegue, AFoldedDifferenceStepIsRetakenTheOtherWay) {
    carga_forma("NLPQ");
    mp::servicios_mp.NLPQL = guion({{mp::kEvaluaFunciones, {10.0, 60.0, 40.0}},
                                    {mp::kEvaluaFunciones, {10.0, 60.0, 44.9}},
                                    {mp::kEvaluaFunciones, {10.0, 60.0, 44.97}},
                                    {mp::kEvaluaGradientes, {}},
                                    {mp::kOptimo, {}}},
                                   false);
    std::int32_t estado = 0;
    mp::MP_OPTIM("AUTO", estado);
    EXPECT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
    ASSERT_EQ(vistos_.size(), 5U);
    const double pendiente = (vistos_[2].f - vistos_[1].f) / 4.9;
    EXPECT_GT(pendiente, 0.0);
    EXPECT_NEAR(vistos_[4].df_dy, pendiente, 1e-3 * pendiente);
}

}  // namespace

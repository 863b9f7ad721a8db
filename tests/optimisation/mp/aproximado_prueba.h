// tests/optimisation/mp/aproximado_prueba.h: what the tests of the move limits, the approximations, the
// dual and the sequential approximate method share: a closed-form special problem set up for a method and
// an approximation, with the arrays of the approximate subproblem, and an expansion point written by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/mp/directo_prueba.h"

namespace prueba_mp {

class Aproximacion : public ProblemaCerrado {
  protected:
    void TearDown() override {
        mp::nuevo_subproblema_aproximado();
        store::contadores_optim.ITEROPT = 0;
        store::contadores_optim.subproblema = -1;
        ProblemaCerrado::TearDown();
    }
    // n variables ("min initial max", default in [0.1, 100] from 1) and m restrictions (all handed to the
    // solver) of the closed form, set up for the method and the approximation; the forms default to
    // F = sum x, g = 0.5.
    void prepara(std::string_view meto, std::string_view apro, int n, int m, FormaCerrada forma = {},
                 const std::string& limites = "0.1 1.0 100.0") {
        if (!forma.objetivo) {
            forma.objetivo = [](const std::vector<double>& x) {
                double s = 0.0;
                for (const double v : x) s += v;
                return s;
            };
            forma.restricciones = [m](const std::vector<double>&) {
                return std::vector<double>(static_cast<std::size_t>(m), 0.5);
            };
        }
        Lineas variables;
        for (int i = 1; i <= n; ++i)
            variables.push_back(std::to_string(i) + " X" + std::to_string(i) + " " + limites);
        define(variables, m, std::move(forma),
               {">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = " + std::to_string(m),
                "NMAXRO = " + std::to_string(m)});
        ASSERT_EQ(store::ESCMDA(problema::kMetodo, store::Texto<4>(meto).vista()), 0);
        ASSERT_EQ(store::ESCMDA(problema::kAproximacion, store::Texto<4>(apro).vista()), 0);
        control::M_FUNCS(1);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const auto icon = store::vista<const std::int32_t>(mp::kControl);
        ASSERT_EQ(icon[0], m);
        ASSERT_EQ(icon[2], n);
    }
    // The expansion point x0 (also the trial point), F, G, DF and DG (one row per restriction).
    static void expansion(const std::vector<double>& x0, double f, const std::vector<double>& g,
                          const std::vector<double>& df, const std::vector<std::vector<double>>& dg) {
        const std::size_t n = x0.size(), mm = std::max<std::size_t>(g.size(), 1);
        std::ranges::copy(x0, store::vista<double>(control::kPuntoExpansion).begin());
        std::ranges::copy(x0, store::vista<double>(mp::kVariables).begin());
        store::vista<double>(mp::kObjetivo)[0] = f;
        std::ranges::copy(g, store::vista<double>(mp::kRestricciones).begin());
        std::ranges::copy(df, store::vista<double>(mp::kDerivadaObjetivo).begin());
        const auto DG = store::vista<double>(mp::kDerivadasRestricciones);
        for (std::size_t i = 0; i < dg.size(); ++i)
            for (std::size_t j = 0; j < n; ++j) DG[i + j * mm] = dg[i][j];
    }
    static void pon(store::Nombre nombre, const std::vector<double>& v) {
        std::ranges::copy(v, store::vista<double>(nombre).begin());
    }
    // A new subproblem k, as the method starts it.
    static void subproblema(int k) {
        store::contadores_optim.subproblema = k;
        store::contadores_optim.ITEROPT = 0;
        mp::nuevo_subproblema_aproximado();
    }
};

}  // namespace prueba_mp

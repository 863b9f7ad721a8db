// tests/optimisation/mp/directo_prueba.h: what the tests of the derivatives and of the direct method
// share: a special problem ("CIM5") whose evaluation entry is a closed form given by the test, set up as
// the driver sets it (M_FUNCS with the full set-up), with the frame's shared arrays the optimisers write
// (CABG, REFU, OSIS, IMRO, IMRD) and the design variables of every evaluation recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "tests/optimisation/control/evaluacion_prueba.h"

namespace prueba_mp {

using prueba::Lineas;

// The closed form: the objective and the restriction values at the design variables x.
struct FormaCerrada {
    std::function<double(const std::vector<double>&)> objetivo;
    std::function<std::vector<double>(const std::vector<double>&)> restricciones;
};

class ProblemaCerrado : public prueba_control::PruebaEvaluacion {
  protected:
    void SetUp() override {
        PruebaEvaluacion::SetUp();
        prueba_control::arreglos_de_optimizadores();
    }
    void TearDown() override {
        control::reinicia_servicios_problemas();
        PruebaEvaluacion::TearDown();
    }
    // The problem: the variable lines ("k name min initial max"), nrest restrictions, the closed form and
    // further definition lines; then the optimiser variables and the first evaluation with the full set-up.
    void define(const Lineas& variables, int nrest, FormaCerrada forma, const Lineas& mas = {}) {
        forma_ = std::move(forma);
        Lineas d{"*VARIABLES DE DISEÑO"};
        d.insert(d.end(), variables.begin(), variables.end());
        d.insert(d.end(), {"FIN", ">TRANSFORMACION DE VARIABLES", "TRSV = NULA", ">ESCALADO DE FUNCIONES",
                           "ESCF = NO", "ESCR = NO"});
        d.insert(d.end(), mas.begin(), mas.end());
        problema_especial("CIM5", nrest, 0, d);
        control::servicios_problemas.EV_CIM5 = [this](control::EvaluacionProblema& e) {
            const std::vector<double> x(e.VDIS.begin(), e.VDIS.begin() + e.nvar);
            if (registra_) puntos_.push_back(x);
            if (e.objetivo) e.FOBJ[0] = forma_.objetivo(x);
            if (e.restricciones) {
                const std::vector<double> g = forma_.restricciones(x);
                std::copy(g.begin(), g.end(), e.REST.begin());
            }
        };
        inicio();
        control::M_FUNCS(1);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        store::estado_auxiliar.IPRIMEV = 1;
    }
    static void pon_oder(std::string_view objetivo, std::string_view restricciones) {
        const auto oder = store::vista<store::Texto<4>>(problema::kOrdenesDerivadas);
        oder[0] = objetivo;
        oder[1] = restricciones;
    }
    template <typename T>
    static std::vector<T> lee(std::string_view nombre) {
        const auto v = store::vista<const T>(nombre);
        return {v.begin(), v.end()};
    }
    FormaCerrada forma_;
    bool registra_ = false;  // record the design variables of each evaluation
    std::vector<std::vector<double>> puntos_;
};

}  // namespace prueba_mp

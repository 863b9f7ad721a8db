// tests/graphs/ag_prueba.h: the fixture of the genetic algorithm's result store and result windows on a
// stand-in evaluation: every individual gives the objective 100 and the penalty 50 and leaves the state
// word 1 (a failed analysis, which the report clears); the individuals evaluated, their designs and the
// lines of the messages window are recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "store/ganchos.h"
#include "tests/design/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace prueba {

class EvaluacionAG : public ::testing::Test {
  protected:
    void SetUp() override {
        reinicia_todo();
        registros_ = std::make_unique<Registros>();
        heuristica::reinicia_ag();
        graphs::reinicia_resultados_ag();
        graphs::servicios_ag = {};
        store::ganchos.EscribeVentanaAvisos = [this](std::string_view t) { lineas_.emplace_back(t); };
        graphs::servicios_ag.EvalIndivAG = [this](int j, std::span<double> VD, double& F, double& FOBJ,
                                                  double&, double&, double&, double& PU, std::int32_t&) {
            individuos_.push_back(j);
            disenos_.emplace_back(VD.begin(), VD.end());
            ++heuristica::params_ag.NEVAG;
            FOBJ = 100.0;
            PU = 50.0;
            F = 150.0;
            store::estado_general.IESTADO = 1;
        };
        graphs::servicios_ag.MP_RESU = [] {};
    }
    void TearDown() override {
        graphs::servicios_ag = {};
        store::ganchos.EscribeVentanaAvisos = nullptr;
    }
    // A user problem ("CIM2") of 3 variables and 2 restrictions, as the store and the penalty state count
    // them.
    static void problema_usuario() {
        store::control_problema.IDPU = "CIM2";
        prefijo_programa();
        crea_array<std::int32_t>(design::kContadoresDiseno, {2, 0, 3, 0, 0, 0}, 6);
        heuristica::estado_penal_ag.NRU = 2;
    }
    // Cell (generation g, column c) of a table of the result store.
    template <typename Tabla>  // std::vector<float>, const or not
    static auto& celda(Tabla& t, int g, int c) {
        return t[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(graphs::resultados_ag.NGENRES) +
                 static_cast<std::size_t>(g - 1)];
    }
    std::unique_ptr<Registros> registros_;  // the messages need the log files
    std::vector<std::string> lineas_;
    std::vector<int> individuos_;
    std::vector<std::vector<double>> disenos_;
};

}  // namespace prueba

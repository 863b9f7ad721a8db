// tests/optimisation/mp/directo_prueba.h: what the tests of the derivatives and of the direct method
// share: a special problem ("CIM5") whose evaluation entry is a closed form given by the test, set up as
// the driver sets it (M_FUNCS with the full set-up), with the frame's shared arrays the optimisers write
// (CABG, REFU, OSIS, IMRO, IMRD) and the design variables of every evaluation recorded; and the five-bar
// truss of the examples loaded from its model file (two panels of L = 100 cm, height L, P = 2000 kp at the
// middle lower node; forces P/2, P/2, -P/sqrt(2), -P/sqrt(2), P whatever the areas; rho = 7.85e-3 kp/cm3,
// E = 2.1e6 kp/cm2; stress limit 1000 kp/cm2, deflection limit 0.1 cm).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "catalogues/propiedades_seccion.h"
#include "listings/listings.h"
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

inline constexpr double kRho = 7.85e-3, kP = 2000.0, kL = 100.0, kE = 2.1e6, kSigma = 1000.0, kDelta = 0.1;
inline const double kRaiz2 = std::sqrt(2.0);
inline const double kLongitudes[] = {kL, kL, kL* kRaiz2, kL* kRaiz2, kL};
inline const double kFuerzas[] = {kP / 2, kP / 2, -kP / kRaiz2, -kP / kRaiz2, kP};

class Celosia : public ProblemaCerrado {
  protected:
    // Loads a model file of the fixtures or of the installation with the algorithm and the method words.
    void carga(const std::filesystem::path& origen, std::string_view algo, std::string_view oder) {
        problema::reinicia_servicios_carga();
        problema::servicios_carga.MTRSVO = control::MTRSVO;
        analysis::conecta_modelo();
        listings::conecta_modelo();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);
        const std::filesystem::path copia = carpeta_.ruta() / origen.filename();
        std::filesystem::copy_file(origen, copia, std::filesystem::copy_options::overwrite_existing);
        int error = 0;
        problema::marco_problema.ASIGES("NFENT", copia.string(), error);
        ASSERT_EQ(error, 0);
        // the problem-control block, read as the program reads it at load (a shape design names its model
        // there: TIPP_OPT, ID_MOD)
        ASSERT_EQ(fileio::rebobina(store::ficheros.IUENT), 0);
        problema::LecParamsCP();
        ASSERT_EQ(fileio::rebobina(store::ficheros.IUENT), 0);
        store::control_problema.TIPEJ = "OPTIM";
        problema::datos_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        prueba_control::prefijo_programa();
        ASSERT_EQ(store::ESCMDA(problema::kAlgoritmo, algo), 0);
        pon_oder(oder, oder);
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        ProblemaCerrado::TearDown();
    }
    static std::vector<double> areas() {
        const auto v = store::vista<const double>(catalogues::kVariablesDiseno);
        return {v.begin(), v.begin() + 5};
    }
    static double peso(const std::vector<double>& a) {
        double w = 0.0;
        for (std::size_t i = 0; i < 5; ++i) w += kRho * kLongitudes[i] * a[i];
        return w;
    }
    // The installation's example models.
    static std::filesystem::path datos() {
        return std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation" / "Datos";
    }
};

// The oscillation control's question (go on with the subproblems?) answered No, as a batch user does.
inline void responde_no_a_oscilaciones() {
    control::servicios_oscilacion.PreguntaSiNo = [](std::span<const std::string>, int, int,
                                                    std::int32_t& respuesta) {
        respuesta = 0;
        return 0;
    };
}

}  // namespace prueba_mp

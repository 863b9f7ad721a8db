// tests/optimisation/heuristic/cinco_barras_prueba.h: what the tests of the genetic algorithm on the
// five-bar truss share (two panels of 100 cm, height 100 cm, 2000 kp at the middle lower node; bars 1-2
// and 2-3 carry 1000 kp, the diagonals -1414.2 kp, the post 2-4 2000 kp whatever the areas, since the
// truss is isostatic; an area per bar, 1000 kp/cm2 allowed, weight = sum rho L A): the model of a given
// file loaded as an "OPT_AG" design problem with its group GA read, and the weight by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "listings/listings.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "tests/optimisation/control/evaluacion_prueba.h"

namespace prueba_ag {

inline constexpr double kRho = 7.85e-3;  // kp/cm3
inline const double kLongitudes[] = {100.0, 100.0, 100.0 * std::sqrt(2.0), 100.0 * std::sqrt(2.0), 100.0};

inline double peso(const std::vector<double>& areas) {
    double w = 0.0;
    for (std::size_t i = 0; i < areas.size(); ++i) w += kRho * kLongitudes[i] * areas[i];
    return w;
}

// The fixture's own truss (areas 0.1..10, 16 values each).
inline std::filesystem::path fixture_cinco_barras() {
    return std::filesystem::path(PONTREK_FIXTURES) / "optimisation" / "heuristic" / "cinco_barras_ag.ptk";
}
// The installation's example of the same truss with discrete areas.
inline std::filesystem::path ejemplo(std::string_view nombre) {
    return std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation" / "Datos" /
           nombre;
}

class CincoBarras : public prueba_control::PruebaEvaluacion {
  protected:
    void SetUp() override { carga(fixture_cinco_barras()); }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        PruebaEvaluacion::TearDown();
    }
    // The program state, then the model file copied into the temporary folder and loaded.
    void carga(const std::filesystem::path& origen) {
        PruebaEvaluacion::SetUp();
        problema::reinicia_servicios_carga();
        problema::servicios_carga.MTRSVO = control::MTRSVO;
        heuristica::conecta_carga();
        analysis::conecta_modelo();
        listings::conecta_modelo();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);
        const std::filesystem::path copia = carpeta_.ruta() / origen.filename();
        std::filesystem::copy_file(origen, copia, std::filesystem::copy_options::overwrite_existing);
        int error = 0;
        problema::marco_problema.ASIGES("NFENT", copia.string(), error);
        ASSERT_EQ(error, 0);
        store::control_problema.TIPEJ = "OPT_AG";
        problema::datos_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        prueba_control::prefijo_programa();
        ASSERT_EQ(heuristica::params_ag.NPARAM, 5);
        // The identifier and the title, which the frame's load takes from the control block (the run
        // folder and the images are named after them).
        for (const std::string& l : prueba::lee_lineas(copia)) {
            if (l.starts_with("IDPR = ")) store::control_problema.IDPR = std::string_view(l).substr(7);
            if (l.starts_with("TITU = \""))
                store::control_problema.TITU = std::string_view(l).substr(8, l.size() - 9);
        }
    }
};

}  // namespace prueba_ag

// tests/analysis/motor_prueba.h: what the tests of the engine's driver, numbering, plan and renumbering
// share: a clean engine, the restraint and load-kind arrays the model reader leaves, written straight into
// the store, and a model of element groups given by their counts only.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/motor.h"
#include "model/model.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/support/soporte.h"

namespace prueba {

inline constexpr std::array<std::int32_t, 6> kFijo = {1, 1, 1, 1, 1, 1};
inline constexpr std::array<std::int32_t, 6> kSuelto = {0, 0, 0, 0, 0, 0};

// Every block reset (the engine's modules and the results' in its table, the plan rules), a six-panel
// status bar.
inline void reinicia_motor() {
    reinicia_todo();
    store::ConfBarraEstado(1);
}

// The text of the engine's status-bar panel, without its trailing blanks.
inline std::string panel_motor() {
    return std::string(store::recorta(kit::sin_pantalla::texto_panel(analysis::kPanelMotor)));
}

// A restrained node: its label and its six restraint codes.
struct ApoyoPrueba {
    std::int32_t etiqueta;
    std::array<std::int32_t, 6> codigos;
};

// NUDR (1 x NNR) and IGDR (6 x NNR) under the engine's prefix; sets NNR.
inline void pon_apoyos(const std::vector<ApoyoPrueba>& apoyos) {
    prefijo_motor();
    const auto nnr = static_cast<int>(apoyos.size());
    ASSERT_EQ(store::crea<std::int32_t>(model::kNudr, 1, nnr), 0);
    ASSERT_EQ(store::crea<std::int32_t>(model::kIgdr, 6, nnr), 0);
    const auto nudr = store::vista<std::int32_t>(model::kNudr);
    const auto igdr = store::vista<std::int32_t>(model::kIgdr);
    for (std::size_t i = 0; i < apoyos.size(); ++i) {
        nudr[i] = apoyos[i].etiqueta;
        for (std::size_t j = 0; j < 6; ++j) igdr[6 * i + j] = apoyos[i].codigos[j];
    }
    model::estado_modelo.NNR = nnr;
}

// TICA (6 x necs, zero-filled) under the shared prefix; sets NECS.
inline void pon_tica(int necs) {
    prefijo_compartido();
    ASSERT_EQ(store::crea<std::int32_t>(model::kTica, 6, necs), 0);
    prefijo_motor();
    model::estado_modelo.NECS = necs;
}

// IGRU alone: per group its kind, element count and nodes per element; sets NE (the sum) and NGE.
struct GrupoContado {
    std::int32_t clase, nelg, k;
};
inline void pon_igru(const std::vector<GrupoContado>& grupos) {
    prefijo_motor();
    ASSERT_EQ(store::crea<std::int32_t>(model::kIgru, 4, static_cast<int>(grupos.size())), 0);
    const auto igru = store::vista<std::int32_t>(model::kIgru);
    model::estado_modelo.NE = 0;
    for (std::size_t g = 0; g < grupos.size(); ++g) {
        igru[4 * g] = grupos[g].clase;
        igru[4 * g + 1] = grupos[g].nelg;
        igru[4 * g + 3] = grupos[g].k;
        model::estado_modelo.NE += grupos[g].nelg;
    }
    model::estado_modelo.NGE = static_cast<int>(grupos.size());
}

}  // namespace prueba

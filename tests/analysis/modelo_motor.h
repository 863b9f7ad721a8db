// tests/analysis/modelo_motor.h: what the tests of the results folder share: a small analysis model
// written straight into the engine's arrays (COOR, NUDI, IGRU, IEnn, LNnn, CAnn) as the model reader
// leaves them, and reading shared arrays back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/model/nudos_prueba.h"  // prefijo_motor, prefijo_actual, contiene

namespace prueba {

// A node: its label and coordinates; its engine row is its place in the list given to pon_nudos.
struct NudoMotor {
    std::int32_t etiqueta;
    double x, y, z;
};

// An element group: kind (1 BNAE, 2 BNRE, 3 EPTD), nodes per element k, and per element its k node
// labels followed by material and property set; for bars a reference vector, for BNRE two release words.
struct GrupoMotor {
    std::int32_t clase;
    std::int32_t k;
    std::vector<std::vector<std::int32_t>> filas;             // k + 2 values each
    std::vector<std::array<double, 3>> referencias{};         // CAnn rows (bar groups)
    std::vector<std::array<std::int32_t, 2>> liberaciones{};  // LNnn rows (BNRE groups)
};

inline void prefijo_compartido() { ASSERT_EQ(store::PONPREF("####", "####"), 0); }

// The base up to its first blank, then the number in two digits (as the store composes names).
inline std::string nombre_grupo(std::string_view base, int g) {
    return std::string(base.substr(0, base.find(' '))) + (g < 10 ? "0" : "") + std::to_string(g);
}

// COOR (NU x 3) and NUDI (NUMAX) under the engine's prefix; sets NU and NUMAX.
inline void pon_nudos(const std::vector<NudoMotor>& nudos) {
    prefijo_motor();
    const auto nu = static_cast<int>(nudos.size());
    int numax = 0;
    for (const auto& n : nudos) numax = std::max(numax, n.etiqueta);
    ASSERT_EQ(store::crea<double>(model::kCoor, nu, 3), 0);
    ASSERT_EQ(store::crea<std::int32_t>(model::kNudi, numax), 0);
    const auto coor = store::vista<double>(model::kCoor);
    const auto nudi = store::vista<std::int32_t>(model::kNudi);
    for (int f = 0; f < nu; ++f) {
        const auto& n = nudos[static_cast<std::size_t>(f)];
        coor[static_cast<std::size_t>(f)] = n.x;
        coor[static_cast<std::size_t>(nu + f)] = n.y;
        coor[static_cast<std::size_t>(2 * nu + f)] = n.z;
        nudi[static_cast<std::size_t>(n.etiqueta - 1)] = f + 1;
    }
    model::estado_modelo.NU = nu;
    model::estado_modelo.NUMAX = numax;
}

// IGRU and the per-group arrays under the engine's prefix; sets NE, NGE and the bar flags.
inline void pon_grupos(const std::vector<GrupoMotor>& grupos) {
    prefijo_motor();
    auto& modelo = model::estado_modelo;
    modelo.NGE = static_cast<int>(grupos.size());
    ASSERT_EQ(store::crea<std::int32_t>(model::kIgru, 4, std::max(modelo.NGE, 1)), 0);
    modelo.NE = 0;
    for (int g = 1; g <= modelo.NGE; ++g) {
        const GrupoMotor& gr = grupos[static_cast<std::size_t>(g - 1)];
        const auto n = static_cast<int>(gr.filas.size());
        {
            const auto igru = store::vista<std::int32_t>(model::kIgru);
            igru[static_cast<std::size_t>(4 * (g - 1))] = gr.clase;
            igru[static_cast<std::size_t>(4 * (g - 1) + 1)] = n;
            igru[static_cast<std::size_t>(4 * (g - 1) + 3)] = gr.k;
        }
        modelo.NE += n;
        modelo.HAYBNAE |= gr.clase == 1 ? 1 : 0;
        modelo.HAYBNRE |= gr.clase == 2 ? 1 : 0;
        const std::string ie = nombre_grupo(analysis::kBaseElementos, g);
        ASSERT_EQ(store::crea<std::int32_t>(ie, n, gr.k + 4), 0);
        const auto v = store::vista<std::int32_t>(ie);
        for (int j = 0; j < n; ++j)
            for (int c = 0; c < gr.k + 2; ++c)
                v[static_cast<std::size_t>(c * n + j)] =
                    gr.filas[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
        if (!gr.referencias.empty()) {
            const std::string ca = nombre_grupo(analysis::kBaseReferencias, g);
            ASSERT_EQ(store::crea<double>(ca, n, 3), 0);
            const auto r = store::vista<double>(ca);
            for (int j = 0; j < n; ++j)
                for (int c = 0; c < 3; ++c)
                    r[static_cast<std::size_t>(c * n + j)] =
                        gr.referencias[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
        }
        if (!gr.liberaciones.empty()) {
            const std::string ln = nombre_grupo(analysis::kBaseLiberaciones, g);
            ASSERT_EQ(store::crea<std::int32_t>(ln, n, 2), 0);
            const auto l = store::vista<std::int32_t>(ln);
            for (int j = 0; j < n; ++j)
                for (int c = 0; c < 2; ++c)
                    l[static_cast<std::size_t>(c * n + j)] =
                        gr.liberaciones[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
        }
    }
}

// The elements of a shared array (empty when it does not exist).
template <typename T>
std::vector<T> compartido(std::string_view nombre) {
    EXPECT_EQ(store::PONPREF("####", "####"), 0);
    std::vector<T> valores;
    if (store::EXISTE_B(nombre)) {
        const auto v = store::vista<const T>(nombre);
        valores.assign(v.begin(), v.end());
    }
    EXPECT_EQ(store::PONPREF(model::kPrefijoMotor1, model::kPrefijoMotor2), 0);
    return valores;
}

}  // namespace prueba

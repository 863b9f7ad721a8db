// tests/analysis/cargas_prueba.h: what the tests of the load-vector stage share: the arrays the model
// reader and the equation numbering leave for it (PROM, PROE, NECU, TICA, VGRA and the per-case load
// lists), written straight into the store, and reading the stage's arrays back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/cargas_barras.h"
#include "analysis/cargas_termicas.h"
#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"

namespace prueba {

// A material: E, G, Poisson's ratio, Rho, Alfa (the strengths are not read by the loads).
struct MaterialPrueba {
    double E, G, nu, rho, alfa;
};
// A property set: A, Ay, Az, It, Iy, Iz.
struct SeccionPrueba {
    double A, Ay, Az, It, Iy, Iz;
};

// PROM (NPM x 8) and PROE (NPG x 22) under the shared prefix; sets NPM, NIM, NPG, NIP.
inline void pon_secciones(const std::vector<MaterialPrueba>& materiales,
                          const std::vector<SeccionPrueba>& secciones) {
    prefijo_compartido();
    const auto npm = static_cast<int>(materiales.size()), npg = static_cast<int>(secciones.size());
    ASSERT_EQ(store::crea<double>(model::kProm, npm, 8), 0);
    ASSERT_EQ(store::crea<double>(model::kProe, npg, 22), 0);
    const auto prom = store::vista<double>(model::kProm);
    for (int m = 0; m < npm; ++m) {
        const auto& x = materiales[static_cast<std::size_t>(m)];
        const std::array<double, 5> v = {x.E, x.G, x.nu, x.rho, x.alfa};
        for (int c = 0; c < 5; ++c)
            prom[static_cast<std::size_t>(c * npm + m)] = v[static_cast<std::size_t>(c)];
    }
    const auto proe = store::vista<double>(model::kProe);
    for (int p = 0; p < npg; ++p) {
        const auto& x = secciones[static_cast<std::size_t>(p)];
        const std::array<double, 6> v = {x.A, x.Ay, x.Az, x.It, x.Iy, x.Iz};
        for (int c = 0; c < 6; ++c)
            proe[static_cast<std::size_t>(c * npg + p)] = v[static_cast<std::size_t>(c)];
    }
    auto& modelo = model::estado_modelo;
    modelo.NPM = npm;
    modelo.NIM = 8;
    modelo.NPG = npg;
    modelo.NIP = 22;
    prefijo_motor();
}

// A fully free node, a fully restrained one, and one free only in its translations.
inline constexpr std::array<int, 6> kLibre = {0, 0, 0, 0, 0, 0};
inline constexpr std::array<int, 6> kEmpotrado = {1, 1, 1, 1, 1, 1};
inline constexpr std::array<int, 6> kSoloTraslaciones = {0, 0, 0, 1, 1, 1};

// NECU (NU x 6) from the restraints of each engine row (1 restrained): the free degrees of freedom are
// numbered 1, 2, ... node after node, the restrained ones -1, -2, ...; sets NEQ, NR and HAYNECU.
inline void pon_ecuaciones(const std::vector<std::array<int, 6>>& restricciones) {
    prefijo_motor();
    const auto nu = static_cast<int>(restricciones.size());
    ASSERT_EQ(store::crea<std::int32_t>(model::kNecu, nu, 6), 0);
    const auto necu = store::vista<std::int32_t>(model::kNecu);
    int libres = 0, restringidos = 0;
    for (int n = 0; n < nu; ++n)
        for (int j = 0; j < 6; ++j)
            necu[static_cast<std::size_t>(j * nu + n)] =
                restricciones[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] != 0 ? -++restringidos
                                                                                             : ++libres;
    model::estado_modelo.NEQ = libres;
    model::estado_modelo.NR = restringidos;
    model::estado_modelo.HAYNECU = 1;
}

// One simple case: the four words of TICA (nodal, self weight, bar loads, thermal loads) and gravity.
struct CasoPrueba {
    std::array<std::int32_t, 4> tica;
    std::array<double, 3> gravedad{};
};

// TICA (6 x NECS) and VGRA (NECS x 3); sets NECS.
inline void pon_casos(const std::vector<CasoPrueba>& casos) {
    prefijo_motor();
    const auto necs = static_cast<int>(casos.size());
    ASSERT_EQ(store::crea<std::int32_t>(analysis::kTica, 6, necs), 0);
    ASSERT_EQ(store::crea<double>(analysis::kVgra, necs, 3), 0);
    const auto tica = store::vista<std::int32_t>(analysis::kTica);
    const auto vgra = store::vista<double>(analysis::kVgra);
    for (int c = 0; c < necs; ++c) {
        const auto& caso = casos[static_cast<std::size_t>(c)];
        for (int r = 0; r < 4; ++r)
            tica[static_cast<std::size_t>(6 * c + r)] = caso.tica[static_cast<std::size_t>(r)];
        for (int d = 0; d < 3; ++d)
            vgra[static_cast<std::size_t>(d * necs + c)] = caso.gravedad[static_cast<std::size_t>(d)];
    }
    model::estado_modelo.NECS = necs;
}

inline std::string nombre_caso(std::string_view base, int caso) { return nombre_grupo(base, caso); }

// NCnn and FNnn of a case: node labels and their six global load values.
inline void pon_nodales(int caso, const std::vector<std::pair<std::int32_t, std::array<double, 6>>>& cargas) {
    prefijo_motor();
    const auto n = static_cast<int>(cargas.size());
    const std::string nc = nombre_caso(analysis::kBaseNudosCargados, caso);
    const std::string fn = nombre_caso(analysis::kBaseCargasNudos, caso);
    ASSERT_EQ(store::crea<std::int32_t>(nc, n), 0);
    ASSERT_EQ(store::crea<double>(fn, 6, n), 0);
    for (int i = 0; i < n; ++i) {
        store::vista<std::int32_t>(nc)[static_cast<std::size_t>(i)] =
            cargas[static_cast<std::size_t>(i)].first;
        for (int j = 0; j < 6; ++j)
            store::vista<double>(fn)[static_cast<std::size_t>(6 * i + j)] =
                cargas[static_cast<std::size_t>(i)].second[static_cast<std::size_t>(j)];
    }
}

// A load on a bar: element, type 1..6 and the 12 values of FBnn (rows 7 and 8: a and b).
struct CargaBarraPrueba {
    std::int32_t elemento;
    std::int32_t tipo;
    std::array<double, 12> valores;
};

// NBnn and FBnn of a case.
inline void pon_cargas_barras(int caso, const std::vector<CargaBarraPrueba>& cargas) {
    prefijo_motor();
    const auto n = static_cast<int>(cargas.size());
    const std::string nb = nombre_caso(analysis::kBaseBarrasCargadas, caso);
    const std::string fb = nombre_caso(analysis::kBaseCargasBarras, caso);
    ASSERT_EQ(store::crea<std::int32_t>(nb, 2, n), 0);
    ASSERT_EQ(store::crea<double>(fb, 12, n), 0);
    for (int i = 0; i < n; ++i) {
        const auto& c = cargas[static_cast<std::size_t>(i)];
        store::vista<std::int32_t>(nb)[static_cast<std::size_t>(2 * i)] = c.elemento;
        store::vista<std::int32_t>(nb)[static_cast<std::size_t>(2 * i + 1)] = c.tipo;
        for (int r = 0; r < 12; ++r)
            store::vista<double>(fb)[static_cast<std::size_t>(12 * i + r)] =
                c.valores[static_cast<std::size_t>(r)];
    }
}

// NTnn and FTnn (one row) of a case: element and temperature step of each thermal load.
inline void pon_termicas(int caso, const std::vector<std::pair<std::int32_t, double>>& cargas) {
    prefijo_motor();
    const auto n = static_cast<int>(cargas.size());
    const std::string nt = nombre_caso(analysis::kBaseElementosTermicos, caso);
    const std::string ft = nombre_caso(analysis::kBaseCargasTermicas, caso);
    ASSERT_EQ(store::crea<std::int32_t>(nt, n), 0);
    ASSERT_EQ(store::crea<double>(ft, 1, n), 0);
    for (int i = 0; i < n; ++i) {
        store::vista<std::int32_t>(nt)[static_cast<std::size_t>(i)] =
            cargas[static_cast<std::size_t>(i)].first;
        store::vista<double>(ft)[static_cast<std::size_t>(i)] = cargas[static_cast<std::size_t>(i)].second;
    }
}

// The elements of an engine array (empty when it does not exist).
template <typename T>
std::vector<T> del_motor(std::string_view nombre) {
    prefijo_motor();
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<const T>(nombre);
    return {v.begin(), v.end()};
}

// The per-case arrays of the stage.
inline std::vector<double> vector_carga(int caso) {
    return del_motor<double>(nombre_caso(analysis::kBaseVectorCarga, caso));
}
inline std::vector<std::int32_t> barras_rigidas(int caso) {
    return del_motor<std::int32_t>(nombre_caso(analysis::kBaseBarrasRigidas, caso));
}
inline std::vector<double> fuerzas_rigidas(int caso) {
    return del_motor<double>(nombre_caso(analysis::kBaseFuerzasRigidas, caso));
}
inline std::vector<std::int32_t> barras_articuladas(int caso) {
    return del_motor<std::int32_t>(nombre_caso(analysis::kBaseBarrasArticuladas, caso));
}
inline std::vector<double> fuerzas_articuladas(int caso) {
    return del_motor<double>(nombre_caso(analysis::kBaseFuerzasArticuladas, caso));
}

// An empty load vector of the case, as MCVCAR creates it before the steps run.
inline void pon_vector_vacio(int caso) {
    prefijo_motor();
    ASSERT_EQ(store::crea<double>(nombre_caso(analysis::kBaseVectorCarga, caso),
                                  std::max(model::estado_modelo.NEQ, 1)),
              0);
}

// Expects two vectors equal entry by entry within a tolerance relative to the largest expected value.
inline void espera_cercanos(const std::vector<double>& obtenido, const std::vector<double>& esperado,
                            double tolerancia = 1e-12) {
    ASSERT_EQ(obtenido.size(), esperado.size());
    double escala = 1.0;
    for (const double x : esperado) escala = std::max(escala, std::abs(x));
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_NEAR(obtenido[i], esperado[i], tolerancia * escala) << "entry " << i + 1;
}

}  // namespace prueba

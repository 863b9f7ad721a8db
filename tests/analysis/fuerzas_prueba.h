// tests/analysis/fuerzas_prueba.h: what the tests of the nodal forces, the combined and the envelope states
// share: a model written into the engine's arrays (through matrices_prueba.h) with restrained degrees of
// freedom, its element matrices made by the real element-matrix stage, and the per-case arrays a test
// writes by hand (element forces, displacements, point loads, gravity) from closed forms.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/matrices_elementos.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/matrices_prueba.h"

namespace prueba {

using Codigos = std::array<std::int32_t, 6>;  // 1 restrained, per degree of freedom DX .. GZ

// Whether the errors file holds the irrecoverable error of a routine.
inline bool irrecuperable(const std::vector<std::string>& err, std::string_view rutina) {
    return contiene(err, "irrecuperable: " + fileio::edita_a(rutina, 12));
}

class EntornoFuerzas : public EntornoMatrices {
  public:
    // The model with NECU numbered node by node in the order given: free degrees of freedom 1, 2, ...,
    // restrained ones -1, -2, ... (labels not in `apoyos` are free); NEQ, NR; density rho of every
    // material; the shared INFE and LONG; the element matrices; `necs` simple cases (VGRA zero, TIHC).
    void prepara(const std::vector<NudoMotor>& nudos, std::vector<GrupoMotor> grupos,
                 const std::vector<Material>& materiales, const std::vector<Propiedad>& propiedades,
                 int nblox, const std::map<std::int32_t, Codigos>& apoyos, double rho = 0.0, int necs = 1) {
        nudos_ = nudos;
        for (GrupoMotor& g : grupos)  // bars without reference points: (0, 0, 1), off every bar of the tests
            if (g.clase != 3 && g.referencias.empty()) g.referencias.assign(g.filas.size(), {0.0, 0.0, 1.0});
        modelo(nudos, grupos, materiales, propiedades, nblox);
        auto& m = model::estado_modelo;
        for (std::size_t g = 0; g < grupos.size(); ++g)
            if (grupos[g].clase == 3) {
                pon_clase_plana(static_cast<int>(g + 1), 1);
                m.HAYEPTP = 1;
            }
        const auto necu = store::vista<std::int32_t>(model::kNecu);
        int neq = 0, nr = 0;
        for (int n = 1; n <= m.NU; ++n) {
            const auto a = apoyos.find(nudos[static_cast<std::size_t>(n - 1)].etiqueta);
            for (int j = 1; j <= 6; ++j) {
                const bool fijo = a != apoyos.end() && a->second[static_cast<std::size_t>(j - 1)] != 0;
                necu[static_cast<std::size_t>((j - 1) * m.NU + n - 1)] = fijo ? -(++nr) : ++neq;
            }
        }
        m.NEQ = neq;
        m.NR = nr;
        m.NDAC = 24;
        prefijo_compartido();
        const auto prom = store::vista<double>(model::kProm);
        for (int k = 0; k < m.NPM; ++k) prom[static_cast<std::size_t>(3 * m.NPM + k)] = rho;
        prefijo_motor();
        analysis::MCID_KVPK();
        analysis::MLONG();
        prefijo_motor();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        ASSERT_EQ(analysis::mrELEMS(), 0);
        prefijo_motor();
        casos(necs);
    }

    // NECS simple cases: VGRA (NECS x 3, zero) and the shared titles TIHC.
    static void casos(int necs) {
        model::estado_modelo.NECS = necs;
        if (store::EXISTE_B(model::kVgra)) {
            ASSERT_EQ(store::BORRA(model::kVgra), 0);
        }
        ASSERT_EQ(store::crea<double>(model::kVgra, necs, 3), 0);
        prefijo_compartido();
        int posicion = 0;
        if (!store::EXISTE_B(model::kTihc)) {
            ASSERT_EQ(store::CREA(model::kTihc, "A4", necs, 20, 1, posicion), 0);
        }
        prefijo_motor();
    }
    // The gravity vector of a case.
    static void gravedad(int caso, const std::array<double, 3>& g) {
        const auto v = store::vista<double>(model::kVgra);
        for (std::size_t k = 0; k < 3; ++k)
            v[k * static_cast<std::size_t>(model::estado_modelo.NECS) + static_cast<std::size_t>(caso - 1)] =
                g[k];
    }
    // The point loads of a case: NCnn and FNnn (6 x n).
    struct Carga {
        std::int32_t etiqueta;
        std::array<double, 6> valores;
    };
    static void cargas(int caso, const std::vector<Carga>& cargas) {
        const auto n = static_cast<int>(cargas.size());
        const std::string nc = nombre_grupo("NC", caso), fn = nombre_grupo("FN", caso);
        ASSERT_EQ(store::crea<std::int32_t>(nc, 1, n), 0);
        ASSERT_EQ(store::crea<double>(fn, 6, n), 0);
        for (std::size_t j = 0; j < cargas.size(); ++j) {
            store::vista<std::int32_t>(nc)[j] = cargas[j].etiqueta;
            for (std::size_t k = 0; k < 6; ++k) store::vista<double>(fn)[6 * j + k] = cargas[j].valores[k];
        }
    }
    // ESnn (d1 x 2 x NE) with the given first column of each element.
    static void esfuerzos(int caso, int d1, const std::vector<std::vector<double>>& valores) {
        const std::string es = nombre_grupo("ES", caso);
        ASSERT_EQ(store::crea<double>(es, d1, 2, model::estado_modelo.NE), 0);
        const auto v = store::vista<double>(es);
        for (std::size_t e = 0; e < valores.size(); ++e)
            for (std::size_t i = 0; i < valores[e].size(); ++i)
                v[e * 2 * static_cast<std::size_t>(d1) + i] = valores[e][i];
    }
    // DEnn of a case from a displacement field at the nodes (restrained degrees of freedom left out).
    void desplazamientos(int caso,
                         const std::function<std::array<double, 6>(double, double, double)>& campo) const {
        const auto& m = model::estado_modelo;
        const std::string de = nombre_grupo("DE", caso);
        ASSERT_EQ(store::crea<double>(de, std::max(m.NEQ, 1)), 0);
        const auto v = store::vista<double>(de);
        const auto necu = store::vista<const std::int32_t>(model::kNecu);
        for (int n = 1; n <= m.NU; ++n) {
            const NudoMotor& x = nudos_[static_cast<std::size_t>(n - 1)];
            const auto u = campo(x.x, x.y, x.z);
            for (int j = 1; j <= 6; ++j) {
                const std::int32_t q = necu[static_cast<std::size_t>((j - 1) * m.NU + n - 1)];
                if (q > 0) v[static_cast<std::size_t>(q - 1)] = u[static_cast<std::size_t>(j - 1)];
            }
        }
    }
    // The code NECU of degree of freedom j (1..6) of the node labelled l.
    [[nodiscard]] std::int32_t codigo(std::int32_t etiqueta, int j) const {
        const auto& m = model::estado_modelo;
        for (int n = 1; n <= m.NU; ++n)
            if (nudos_[static_cast<std::size_t>(n - 1)].etiqueta == etiqueta)
                return store::vista<const std::int32_t>(
                    model::kNecu)[static_cast<std::size_t>((j - 1) * m.NU + n - 1)];
        return 0;
    }
    // The nodal force of a case at degree of freedom j of the node labelled l (FUnn by its code), and its
    // reaction (REnn; 0 for a free degree of freedom).
    [[nodiscard]] double fuerza(int caso, std::int32_t etiqueta, int j) const {
        const std::int32_t q = codigo(etiqueta, j);
        const auto fu = store::vista<const double>(nombre_grupo("FU", caso));
        return fu[static_cast<std::size_t>(q > 0 ? q - 1 : model::estado_modelo.NEQ - q - 1)];
    }
    [[nodiscard]] double reaccion(int caso, std::int32_t etiqueta, int j) const {
        const std::int32_t q = codigo(etiqueta, j);
        return q < 0 ? store::vista<const double>(nombre_grupo("RE", caso))[static_cast<std::size_t>(-q - 1)]
                     : 0.0;
    }
    [[nodiscard]] const std::vector<NudoMotor>& nudos() const { return nudos_; }

  private:
    std::vector<NudoMotor> nudos_;
};

}  // namespace prueba

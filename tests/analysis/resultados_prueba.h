// tests/analysis/resultados_prueba.h: what the tests of the element results, conversions and getters
// share: a model written into the engine's arrays (through matrices_prueba.h) whose element matrices the
// real element-matrix stage makes, every degree of freedom free (equation 6 (n - 1) + j for internal node n),
// and imposed displacement fields written straight into DEnn, so that the results are checked against
// closed forms without a solver.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/matrices_elementos.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/matrices_prueba.h"

namespace prueba {

// The six displacements of a node for a point (x, y, z).
using Campo = std::function<std::array<double, 6>(double x, double y, double z)>;

class EntornoResultados : public EntornoMatrices {
  public:
    // The model, its element matrices (mrELEMS), the shared INFE and COOR (MCID_KVPK), lengths and areas
    // (MLONG), NEQ = 6 NU and the element-kind flags.
    void prepara(const std::vector<NudoMotor>& nudos, const std::vector<GrupoMotor>& grupos,
                 const std::vector<Material>& materiales, const std::vector<Propiedad>& propiedades,
                 int nblox, int clase_plana = 1) {
        nudos_ = nudos;
        modelo(nudos, grupos, materiales, propiedades, nblox);
        auto& m = model::estado_modelo;
        for (std::size_t g = 0; g < grupos.size(); ++g)
            if (grupos[g].clase == 3) {
                pon_clase_plana(static_cast<int>(g + 1), clase_plana);
                (clase_plana == 1 ? m.HAYEPTP : m.HAYEPDP) = 1;
            }
        m.NEQ = 6 * m.NU;
        m.NDAC = 24;
        analysis::MCID_KVPK();
        analysis::MLONG();
        prefijo_motor();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        ASSERT_EQ(analysis::mrELEMS(), 0);
        prefijo_motor();
    }
    // DEnn of case nn from a displacement field at the nodes; NECS raised to nn.
    void desplazamientos(int caso, const Campo& campo) const {
        const auto& m = model::estado_modelo;
        const std::string nombre = nombre_grupo(analysis::kBaseDesplazamientos, caso);
        if (!store::EXISTE_B(nombre)) {
            ASSERT_EQ(store::crea<double>(nombre, std::max(m.NEQ, 1)), 0);
        }
        const auto de = store::vista<double>(nombre);
        const auto nudi = store::vista<const std::int32_t>(model::kNudi);
        for (const NudoMotor& n : nudos_) {
            const int fila = nudi[static_cast<std::size_t>(n.etiqueta - 1)];
            const auto u = campo(n.x, n.y, n.z);
            for (int j = 0; j < 6; ++j)
                de[static_cast<std::size_t>(6 * (fila - 1) + j)] = u[static_cast<std::size_t>(j)];
        }
        model::estado_modelo.NECS = std::max(model::estado_modelo.NECS, caso);
    }

  private:
    std::vector<NudoMotor> nudos_;
};

// Value (i, j, e) of a 3-D engine array of the current prefix with nf x nc values per element.
inline double valor3(std::string_view nombre, int i, int j, int e) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::TAMANO(nombre, nf, nc, np, tipo, palabras), 0) << nombre;
    const auto v = store::vista<const double>(nombre);
    return v[static_cast<std::size_t>(((e - 1) * nc + (j - 1)) * nf + (i - 1))];
}

// Runs one pass; returns ok.
inline int pasa(std::string_view clase, int iavis = 1) {
    int ok = 1;
    analysis::ESTE(clase, ok, iavis);
    return ok;
}

}  // namespace prueba

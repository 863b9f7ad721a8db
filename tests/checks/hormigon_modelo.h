// tests/checks/hormigon_modelo.h: a small frame of reinforced-concrete bars for the concrete design
// queries and restrictions: the elements written straight into the engine's arrays and converted, the
// design arrays (NPD, INPD, TIPP and the laws of the section dimensions, SIGM, COSH, FOBJ) made in the
// store as the design-data reader leaves them, and the end forces of one load case in ESF.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "checks/checks.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/catalogues/diseno_prueba.h"
#include "tests/checks/hormigon_prueba.h"

namespace prueba_hormigon {

// One bar: kind (1 BNAE, 2 BNRE), section type and dimensions in EDATSEC_H's order, whether its
// property set is a design property, its length, section area and the 12 end forces of load case 1
// (N Vy Vz T My Mz at end I, then at end J).
struct Barra {
    int clase = 2;
    std::string tipp;
    std::vector<double> dimensiones;
    bool de_diseno = true;
    double longitud = 5.0, area = 0.0;
    std::array<double, 12> fuerzas{};
};

class PruebaModeloHormigon : public PruebaHormigon {
  protected:
    void SetUp() override {
        PruebaHormigon::SetUp();
        checks::reinicia_cache_hormigon();
    }
    void TearDown() override {
        checks::reinicia_cache_hormigon();
        PruebaHormigon::TearDown();
    }

    // The frame: bar i from node i to node i + 1, property set i, material 1; one load case.
    void modelo(const std::vector<Barra>& barras, std::array<float, 5> costes = {1, 100, 20, 1, 1}) {
        const int ne = static_cast<int>(barras.size());
        std::vector<prueba::NudoMotor> nudos;
        for (int n = 1; n <= ne + 1; ++n) nudos.push_back({n, 5.0 * (n - 1), 0.0, 0.0});
        prueba::pon_nudos(nudos);
        std::vector<prueba::GrupoMotor> grupos;
        for (int i = 1; i <= ne; ++i) {
            const Barra& b = barras[static_cast<std::size_t>(i - 1)];
            prueba::GrupoMotor g{b.clase, 2, {{i, i + 1, 1, i}}, {{0, 0, 1}}};
            if (b.clase == 2) g.liberaciones = {{0, 0}};
            grupos.push_back(g);
        }
        prueba::pon_grupos(grupos);
        model::estado_modelo.NECS = 1;
        analysis::MCID_KVPK();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        model::estado_modelo.NPM = 1;
        model::estado_modelo.NPG = ne;

        ASSERT_EQ(store::PONPREF(model::kPrefijoPrograma1, model::kPrefijoPrograma2), 0);
        std::vector<double> vdis;
        std::vector<prueba::PropiedadDiseno> props;
        std::vector<std::int32_t> inpd;
        for (int i = 1; i <= ne; ++i) {
            const Barra& b = barras[static_cast<std::size_t>(i - 1)];
            if (!b.de_diseno) continue;
            props.push_back({"VARS", b.tipp, prueba::terminos_simples(b.dimensiones, vdis)});
            inpd.push_back(i);
        }
        prueba::crea_diseno(props, vdis);
        const int npd = static_cast<int>(props.size());
        ASSERT_EQ(store::crea<std::int32_t>(model::kInpd, std::max(npd, 1)), 0);
        std::ranges::copy(inpd, store::vista<std::int32_t>(model::kInpd).begin());
        ASSERT_EQ(store::crea<float>(model::kSigm, ne, 3), 0);
        for (int i = 0; i < ne; ++i) {
            const auto s = store::vista<float>(model::kSigm);
            s[static_cast<std::size_t>(i)] = static_cast<float>(kFck);
            s[static_cast<std::size_t>(ne + i)] = static_cast<float>(kFyk);
            s[static_cast<std::size_t>(2 * ne + i)] = kFykt;
        }
        ASSERT_EQ(store::crea<float>("COSH", std::max(npd, 1), 5), 0);
        for (int d = 0; d < npd; ++d)
            for (int c = 0; c < 5; ++c)
                store::vista<float>("COSH")[static_cast<std::size_t>(c * npd + d)] =
                    costes[static_cast<std::size_t>(c)];
        ASSERT_EQ(store::crea<double>("FOBJ", 1), 0);
        store::vista<double>("FOBJ")[0] = -1.0;

        const store::PrefijoPrestado compartido("####", "####");
        ASSERT_EQ(store::BORRA(model::kProe), 0);
        ASSERT_EQ(store::crea<double>(model::kProe, ne, 22), 0);
        ASSERT_EQ(store::crea<double>(model::kLong, ne), 0);
        ASSERT_EQ(store::crea<double>(analysis::kEsf, ne, 12, 1), 0);
        for (int i = 0; i < ne; ++i) {
            const Barra& b = barras[static_cast<std::size_t>(i)];
            store::vista<double>(model::kProe)[static_cast<std::size_t>(i)] = b.area;
            store::vista<double>(model::kLong)[static_cast<std::size_t>(i)] = b.longitud;
            for (int k = 0; k < 12; ++k)
                store::vista<double>(analysis::kEsf)[static_cast<std::size_t>(k * ne + i)] =
                    b.fuerzas[static_cast<std::size_t>(k)];
        }
    }

    // The end forces of bar e (1-based) in load case 1.
    static void fuerzas(int e, const std::array<double, 12>& f) {
        const store::PrefijoPrestado compartido("####", "####");
        const auto esf = store::vista<double>(analysis::kEsf);
        const std::size_t ne = esf.size() / 12;
        for (std::size_t k = 0; k < 12; ++k) esf[k * ne + static_cast<std::size_t>(e - 1)] = f[k];
    }

    static constexpr float kFykt = 4.1e7f;
};

// The Kreisselmeier-Steinhauser aggregate with rho = 10, written out for the expected values.
inline double ks(std::initializer_list<double> g) {
    double s = 0.0;
    for (const double v : g) s += std::exp(-10.0 * v);
    return -std::log(s) / 10.0;
}

}  // namespace prueba_hormigon

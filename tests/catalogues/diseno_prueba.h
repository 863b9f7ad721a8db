// tests/catalogues/diseno_prueba.h: the design-problem arrays a section-property test needs, made directly
// in the store (NPD, TIPV, TIPP, INVP, FACP, EXVP, VDIS under the current prefix, PROE shared).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "store/store.h"

namespace prueba {

// One design property: law kind, section type and its terms (variable number, factor, exponent).
struct TerminoLey {
    int variable;
    float factor, exponente;
};
struct PropiedadDiseno {
    std::string tipv, tipp;
    std::vector<TerminoLey> terminos;
};

// Each value as one term of its own variable (factor 1, exponent 1), appended to vdis.
inline std::vector<TerminoLey> terminos_simples(const std::vector<double>& valores,
                                                std::vector<double>& vdis) {
    std::vector<TerminoLey> t;
    for (const double v : valores) {
        vdis.push_back(v);
        t.push_back({static_cast<int>(vdis.size()), 1.0f, 1.0f});
    }
    return t;
}

// Each dimension as a term of its own variable and a second term of factor 0 (the profile types' law).
inline std::vector<TerminoLey> dimensiones_perfil(const std::vector<double>& dimensiones,
                                                  std::vector<double>& vdis) {
    std::vector<TerminoLey> t;
    for (const double v : dimensiones) {
        vdis.push_back(v);
        t.push_back({static_cast<int>(vdis.size()), 1.0f, 1.0f});
        t.push_back({1, 0.0f, 1.0f});
    }
    return t;
}

// Creates the design arrays and PROE (npg rows of 22 values, filled with `relleno`).
inline void crea_diseno(const std::vector<PropiedadDiseno>& props, const std::vector<double>& vdis,
                        double relleno = -7.0) {
    const int npd = static_cast<int>(props.size());
    std::size_t terminos = 1;
    for (const auto& p : props) terminos = std::max(terminos, p.terminos.size());
    const int nt = static_cast<int>(terminos);
    ASSERT_EQ(store::crea<std::int32_t>(catalogues::kNumeroPropiedadesDiseno, 1), 0);
    ASSERT_EQ(store::ESCMDE(catalogues::kNumeroPropiedadesDiseno, npd), 0);
    ASSERT_EQ(store::crea<store::Texto<4>>(catalogues::kTipoLey, npd), 0);
    ASSERT_EQ(store::crea<store::Texto<4>>(catalogues::kTipoSeccion, npd), 0);
    ASSERT_EQ(store::crea<std::int32_t>(catalogues::kVariablesLey, npd, nt), 0);
    ASSERT_EQ(store::crea<float>(catalogues::kFactoresLey, npd, nt), 0);
    ASSERT_EQ(store::crea<float>(catalogues::kExponentesLey, npd, nt), 0);
    ASSERT_EQ(
        store::crea<double>(catalogues::kVariablesDiseno, std::max<int>(1, static_cast<int>(vdis.size()))),
        0);
    std::ranges::copy(vdis, store::vista<double>(catalogues::kVariablesDiseno).begin());
    for (int d = 0; d < npd; ++d) {
        const auto& p = props[static_cast<std::size_t>(d)];
        store::vista<store::Texto<4>>(catalogues::kTipoLey)[static_cast<std::size_t>(d)] = p.tipv;
        store::vista<store::Texto<4>>(catalogues::kTipoSeccion)[static_cast<std::size_t>(d)] = p.tipp;
        for (std::size_t j = 0; j < p.terminos.size(); ++j) {
            const std::size_t k = static_cast<std::size_t>(d) + j * static_cast<std::size_t>(npd);
            store::vista<std::int32_t>(catalogues::kVariablesLey)[k] = p.terminos[j].variable;
            store::vista<float>(catalogues::kFactoresLey)[k] = p.terminos[j].factor;
            store::vista<float>(catalogues::kExponentesLey)[k] = p.terminos[j].exponente;
        }
    }
    const store::PrefijoPrestado compartido("####", "####");
    ASSERT_EQ(compartido.estado(), 0);
    ASSERT_EQ(store::crea<double>(catalogues::kPropiedadesGeometricas, npd, 22), 0);
    for (double& v : store::vista<double>(catalogues::kPropiedadesGeometricas)) v = relleno;
}

// Value (row d, column c), 1-based, of a double array of `filas` rows.
inline double celda(std::string_view nombre, int filas, int d, int c) {
    return store::vista<double>(nombre)[static_cast<std::size_t>((d - 1) + (c - 1) * filas)];
}

inline bool existe(std::string_view nombre) {
    int e = 0;
    EXPECT_EQ(store::EXISTE(nombre, e), 0);
    return e == 1;
}

}  // namespace prueba

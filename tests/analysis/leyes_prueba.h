// tests/analysis/leyes_prueba.h: what the tests of the force and stress laws share: a row of straight bars
// along x written into the engine's arrays (with the shared INFE, LONG and PROE the element queries read),
// the load-case arrays the load query reads, the program's element forces ESF written straight from
// closed forms, and reading the law arrays back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/cargas_prueba.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/support/soporte.h"

namespace prueba {

// A section: the values of PROE the stresses read, and the section angle beta (degrees).
struct SeccionLey {
    double A = 10.0, Ay = 0.0, Az = 0.0, It = 0.0, Iy = 0.0, Iz = 0.0, b = 0.0, h = 0.0, De = 0.0, beta = 0.0;
};

// The load states of the model: simple cases, combined states (factors per simple case) and envelopes
// (criterion word for all components, component states).
struct Envolvente {
    const char* criterio;
    std::vector<std::int32_t> estados;
};

// Everything reset before the log files of the environment are opened.
struct ReinicioLeyes {
    ReinicioLeyes() { reinicia_todo(); }
};

class EntornoLeyes {
    ReinicioLeyes reinicio_;

  public:
    Registros registros;

    EntornoLeyes() {
        analysis::LiberarLeyes();
        analysis::reinicia_caches_resultados();
        analysis::ganchos_leyes = {};
        analysis::leyes_esfuerzos = {};
    }
    ~EntornoLeyes() {
        analysis::LiberarLeyes();
        analysis::ganchos_leyes = {};
    }
    EntornoLeyes(const EntornoLeyes&) = delete;
    EntornoLeyes& operator=(const EntornoLeyes&) = delete;

    // n bars of kind clase (1 BNAE, 2 BNRE) and length L in a row along x, one section; then plane elements
    // after them when planos > 0 (a second group).
    void barras(int clase, int n, double L, const SeccionLey& s, int planos = 0) {
        std::vector<NudoMotor> nudos;
        for (int i = 0; i <= n; ++i) nudos.push_back({i + 1, i * L, 0.0, 0.0});
        GrupoMotor g{clase, 2, {}, {}, {}};
        for (int i = 1; i <= n; ++i) {
            g.filas.push_back({i, i + 1, 1, 1});
            g.referencias.push_back({0.0, 1.0, 0.0});
            if (clase == 2) g.liberaciones.push_back({0, 0});
        }
        std::vector<GrupoMotor> grupos{g};
        if (planos > 0) {
            nudos.push_back({n + 2, 0.0, 1.0, 0.0});
            nudos.push_back({n + 3, L, 1.0, 0.0});
            GrupoMotor p{3, 4, {}, {}, {}};
            for (int i = 0; i < planos; ++i) p.filas.push_back({1, 2, n + 3, n + 2, 1, 1});
            grupos.push_back(p);
        }
        pon_nudos(nudos);
        pon_grupos(grupos);
        pon_secciones({{2.1e8, 8.1e7, 0.3, 0.0, 0.0}}, {{s.A, s.Ay, s.Az, s.It, s.Iy, s.Iz}});
        prefijo_compartido();
        const auto proe = store::vista<double>(model::kProe);
        proe[12] = s.b;
        proe[13] = s.h;
        proe[14] = s.De;
        proe[21] = s.beta;
        prefijo_motor();
        if (planos > 0) {
            store::vista<std::int32_t>(model::kIgru)[6] = 1;
            model::estado_modelo.HAYEPTP = 1;
        }
        analysis::MCID_KVPK();
        analysis::MLONG();
        prefijo_motor();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }

    // The load states: VGRA, TICA, TIHC, ESCO, CRIT and LEnn; NECS, NECC, NECE; ESF zero-filled.
    void estados(int necs, const std::vector<std::vector<double>>& combinados = {},
                 const std::vector<Envolvente>& envolventes = {}) {
        pon_casos(std::vector<CasoPrueba>(static_cast<std::size_t>(necs), CasoPrueba{{0, 0, 0, 0}}));
        auto& m = model::estado_modelo;
        m.NECC = static_cast<int>(combinados.size());
        m.NECE = static_cast<int>(envolventes.size());
        const int nhc = m.NECS + m.NECC + m.NECE;
        prefijo_compartido();
        ASSERT_EQ(store::crea<store::Texto<4>>(model::kTihc, nhc, 20), 0);
        ASSERT_EQ(store::crea<double>(analysis::kEsf, m.NE, 12, nhc), 0);
        prefijo_motor();
        if (m.NECC > 0) {
            ASSERT_EQ(store::crea<double>(model::kEsco, m.NECC, necs), 0);
            const auto esco = store::vista<double>(model::kEsco);
            for (int k = 0; k < m.NECC; ++k)
                for (int s = 0; s < necs; ++s)
                    esco[static_cast<std::size_t>(s * m.NECC + k)] =
                        combinados[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)];
        }
        if (m.NECE > 0) {
            ASSERT_EQ(store::crea<store::Texto<4>>(model::kCrit, m.NECE, 12), 0);
            for (int v = 0; v < m.NECE; ++v) {
                const Envolvente& x = envolventes[static_cast<std::size_t>(v)];
                for (int k = 0; k < 12; ++k)
                    store::vista<store::Texto<4>>(model::kCrit)[static_cast<std::size_t>(k * m.NECE + v)] =
                        x.criterio;
                const std::string le = nombre_grupo("LE", necs + m.NECC + v + 1);
                ASSERT_EQ(store::crea<std::int32_t>(le, static_cast<int>(x.estados.size())), 0);
                std::ranges::copy(x.estados, store::vista<std::int32_t>(le).begin());
            }
        }
    }

    // The program's end forces of element e in state c: F at the first node, G at the second (ESF(e, 1..12,
    // c)); for a pin-jointed bar F[0] is -N and F[1] its energy density. ESF is made NE x 12 x NHC again
    // when the results conversion left it with another shape.
    static void fuerzas(int e, int c, const std::array<double, 6>& F, const std::array<double, 6>& G = {}) {
        const auto& m = model::estado_modelo;
        const int ne = m.NE, nhc = m.NECS + m.NECC + m.NECE;
        prefijo_compartido();
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        ASSERT_EQ(store::TAMANO(analysis::kEsf, nf, nc, np, tipo, palabras), 0);
        if (nf != ne || nc != 12 || np != nhc) {
            int posicion = 0;
            ASSERT_EQ(store::CREA_C(analysis::kEsf, "D", ne, 12, nhc, posicion), 0);
            analysis::reinicia_caches_resultados();
        }
        const auto esf = store::vista<double>(analysis::kEsf);
        for (std::size_t k = 0; k < 12; ++k)
            esf[(static_cast<std::size_t>(c - 1) * 12 + k) * static_cast<std::size_t>(ne) +
                static_cast<std::size_t>(e - 1)] = k < 6 ? F[k] : G[k - 6];
        prefijo_motor();
    }
};

// LEYESF(e, c, k, i) and LEYTEN(e, c, k, i, p) read back.
inline float ley(int e, int c, int k, int i) {
    const auto& l = analysis::leyes_esfuerzos;
    return l.LEYESF.at(
        (static_cast<std::size_t>((i - 1) * 6 + (k - 1)) * static_cast<std::size_t>(l.nhc_esfuerzos) +
         static_cast<std::size_t>(c - 1)) *
            static_cast<std::size_t>(l.ne_esfuerzos) +
        static_cast<std::size_t>(e - 1));
}
inline float tension(int e, int c, int k, int i, int p) {
    const auto& l = analysis::leyes_esfuerzos;
    return l.LEYTEN.at(((static_cast<std::size_t>(((p - 1) * 21 + (i - 1)) * 6 + (k - 1))) *
                            static_cast<std::size_t>(l.nhc_tensiones) +
                        static_cast<std::size_t>(c - 1)) *
                           static_cast<std::size_t>(l.ne_tensiones) +
                       static_cast<std::size_t>(e - 1));
}

// A bar load's 12 values: six components, a and b.
inline std::array<double, 12> carga(std::array<double, 6> v, double a, double b = 0.0) {
    return {v[0], v[1], v[2], v[3], v[4], v[5], a, b, 0, 0, 0, 0};
}

}  // namespace prueba
